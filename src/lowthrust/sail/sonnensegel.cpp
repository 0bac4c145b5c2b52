/*
 * Sizes a square sail for a given mass and compares the light force on it with the air drag.
 * SegelGroesseBerechnen is the main path: it checks the input, gets the side from SegelSeite,
 * derives area and forces, and searches upwards for the lowest workable height.
 * SegelGroesseTabelle turns that result into text rows. The two text lists at the end serve the
 * sweep's option dialog and take no part in the calculation.
 */
#include "lowthrust/sail/sonnensegel.hpp"

#include <cmath>

#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation_niedrigschub.hpp"
#include "core/zahlenformat.hpp"

using zahlen::Format;

// Returns the first problem found, or an empty error. The foil weight must be above 0 because
// SegelSeite divides by it. A total mass of 0 or less passes here and leads to a side of 0.
Eingabefehler SegelGroessePruefen(const SegelGroesseEingabe& e)
{
    if (Eingabefehler f = eingabepruefung::Zahlen(
            {e.flaechengewicht, e.stangengewicht, e.masse, e.SFU, e.AP, e.Startv, e.Starthoehe},
            "Alle Eingaben müssen gültige Zahlen sein."))
        return f;
    if (!(e.flaechengewicht > 0))
        return {"Die Masse des Sonnensegels pro m² muss größer als 0 sein.", "flaechengewicht"};
    if (!(e.stangengewicht > 0))
        return {"Die Masse der Stangen pro m muss größer als 0 sein.", "stangengewicht"};
    return {};
}

// Each boom is a diagonal of length sqrt(2) * s, and the division by 1000 turns grams into
// kilograms. At 10 g/m² and 70 g/m, a side of 10 m weighs 1.00 + 1.98 = 2.98 kg.
double SegelMasse(double s, double flaechengewicht, double stangengewicht)
{
    return s * s * flaechengewicht / 1000.0 + 2.0 * std::sqrt(2.0) * s * stangengewicht / 1000.0;
}

double SegelSeite(double masse, double flaechengewicht, double stangengewicht)
{
    // The mass grows with the side, so the coarse-to-fine search (10 m, 1 m,
    // 0.1 m) ends on the largest 0.1-m multiple within the budget. That value
    // is found directly from the root of the quadratic, then checked on the
    // grid, so a huge budget costs no long walk.
    if (!(masse > 0))
        return 0.0;
    const double a = flaechengewicht / 1000.0;
    const double b = 2.0 * std::sqrt(2.0) * stangengewicht / 1000.0;
    // Positive root of a*s² + b*s = masse. With 10 g/m², 70 g/m and 1000 kg, a is 0.01 and b about
    // 0.198, so s is about 306.48 m and n starts at 3064. 306.4 m weighs about 999.5 kg and 306.5
    // m about 1000.1 kg, so the result is 306.4.
    const double s = (-b + std::sqrt(b * b + 4.0 * a * masse)) / (2.0 * a);
    double n = std::floor(s * 10.0);
    const auto passt = [&](double zehntel) { return SegelMasse(zehntel / 10.0, flaechengewicht, stangengewicht) <= masse; };
    // Both loops correct rounding in the root, first down, then up. The limit of four steps also
    // ends them when n is infinite or so large that adding or subtracting 1 no longer changes it.
    for (int i = 0; i < 4 && n > 0 && !passt(n); ++i)
        n -= 1.0;
    for (int i = 0; i < 4 && passt(n + 1.0); ++i)
        n += 1.0;
    return n > 0 ? n / 10.0 : 0.0;
}

SegelGroesseErgebnis SegelGroesseBerechnen(const SegelGroesseEingabe& e)
{
    // Throws on refused input, so the code below can rely on weights above 0.
    FehlerWerfen(SegelGroessePruefen(e));
    SegelGroesseErgebnis r;
    r.Seite = SegelSeite(e.masse, e.flaechengewicht, e.stangengewicht);
    r.flaeche = r.Seite * r.Seite;
    // A mass near the largest number gives a side or an area beyond it, which
    // "&ok" would put into the sail window's area field.
    FehlerWerfen(eingabepruefung::Zahl(r.flaeche, {"Die Segelfläche für diese Gesamtmasse ist keine gültige Zahl; "
                                                   "bitte prüfen Sie die Gesamtmasse und die Massen von Segel und "
                                                   "Stangen.",
                                                   "masse"}));
    r.Kraft = r.flaeche * kSegelLichtdruck;
    r.Widerstand = ThermosphaerenWiderstand(e.Starthoehe, e.SFU, r.flaeche, e.AP, e.Startv);
    // Raised before the first test, so heights run from 176 km in steps of 1 km. The light force
    // stays fixed while the drag is computed anew. If it never wins up to 1000 km, the loop stops
    // at 1001, which therefore means that no height was found.
    double h = 175.0;
    for (;;) {
        h += 1.0;
        if (h > 1000.0 || r.Kraft - ThermosphaerenWiderstand(h, e.SFU, r.flaeche, e.AP, e.Startv) > 0)
            break;
    }
    r.Mindesthoehe = h;
    return r;
}

// SetCell takes the column first, then the row. Row 0 is the fixed heading, and the size 6 must
// match the array.
void SegelGroesseTabelle(const SegelGroesseErgebnis& r, erg::TErgebnisTabelle& tab)
{
    erg::ClearGrid(tab);
    tab.SetColCount(2);
    tab.SetRowCount(6);
    tab.SetFixedRows(1);
    tab.SetFixedCols(0);
    const std::string zeilen[6][2] = {
        {"Parameter", "Wert"},
        {"Fläche Segels:", Format("%.0f m²", {r.flaeche})},
        {"Seitenlänge Segel:", Format("%.0f m", {r.Seite})},
        {"Beschleunigung:", Format("%.4g N", {r.Kraft})},
        {"Abbremsung durch Atmosphäre:", Format("%.4g N", {r.Widerstand})},
        {"Mindeststarthöhe:", Format("%.0f km", {r.Mindesthoehe})},
    };
    for (int i = 0; i < 6; ++i) {
        tab.SetCell(0, i, zeilen[i][0]);
        tab.SetCell(1, i, zeilen[i][1]);
    }
    erg::AutoSizeGridColumns(tab);
}

// The order counts: the option dialog builds its selection list from these texts and passes the
// choice on as a row number.
const std::vector<std::string>& SegelParameterTexte()
{
    static const std::vector<std::string> t = {"Fläche",
                                               "Startgeschwindigkeit",
                                               "Startentfernung",
                                               "Zielentfernung",
                                               "Minimalbetriebsentfernung",
                                               "Maximalbetriebsentfernung",
                                               "Zielbahn Peri",
                                               "Zielbahn Apo"};
    return t;
}

// The order counts here too: TSonnenSegelOptForm::Ausgaben() returns one flag per text, in this
// sequence.
const std::vector<std::string>& SegelAusgabeTexte()
{
    static const std::vector<std::string> t = {"Simulationszeit",
                                               "Simulationszeit mit Freiflugphase",
                                               "Endefntfernung bei Sim-Ende",
                                               "Geschwindigkeit bei Sim-Ende",
                                               "Zielbahn Perihel",
                                               "Zielbahn Aphel",
                                               "Geschwindigkeitsdifferenz Kreisbahn",
                                               "Halbachse"};
    return t;
}
