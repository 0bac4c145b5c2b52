/*
 * Answers gun questions with two models. Without air, closed formulas fill a table of two columns;
 * with air, the inputs are checked, converted to a WurfEingabe and flown by SchraegerWurfBahn. The
 * single run, the angle search and the sweep share that path and differ in what they do with the
 * result. KanonenschussZustand carries the curves, the next colour and the table marker from one
 * call to the next, while the chart itself is program-wide.
 */
#include "ascent/flights/kanonenschuss.hpp"

#include <algorithm>
#include <cmath>

#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"
#include "charts/farbtabelle.hpp"
#include "charts/xygrafik.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"

namespace {

constexpr double kG = 9.80665;           // m/s^2

using zahlen::Format;

// Speed of a circular orbit h_km above the ground. KreisbahnGeschw gets the distance from the
// Earth's centre in metres, so 200 km becomes 200000 plus the Earth's radius.
double kreisbahn(double h_km)
{
    return Tsonne::KreisbahnGeschw(konst::Erdmasse, h_km * 1000 + konst::Erdradius);
}

// Every input a finite number.
Eingabefehler alle_zahlen(const KanonenschussEingabe& e)
{
    return eingabepruefung::Zahlen(
        {e.MuendungsV, e.Neigungswinkel, e.OrbitHoehe, e.dV, e.CW_Wert, e.Durchmesser, e.Masse, e.Hoehe, e.Normdistanz},
        flug::KeineZahl);
}

// Beyond the common input limit the shot through the air overflows (a mass
// of 1E308 gave "INF J" rows). The shot without air refuses the results
// that overflow instead, naming the largest input.
Eingabefehler zu_gross(const KanonenschussEingabe& e)
{
    using eingabepruefung::Zahl;
    return ErsterFehler({Zahl(e.MuendungsV, "MuendungsV", "Die Mündungsgeschwindigkeit"),
                         Zahl(e.Neigungswinkel, "Neigungswinkel", "Der Neigungswinkel"),
                         Zahl(e.OrbitHoehe, "OrbitHoehe", "Die Orbithöhe"),
                         Zahl(e.dV, "dV", "Die Differenz zur Orbitgeschwindigkeit"),
                         Zahl(e.CW_Wert, "CW_Wert", "Der cw-Wert"),
                         Zahl(e.Durchmesser, "Durchmesser", "Der Durchmesser"),
                         Zahl(e.Masse, "Masse", "Die Masse"), Zahl(e.Hoehe, "Hoehe", "Die Höhe über dem Erdboden"),
                         Zahl(e.Normdistanz, "Normdistanz", "Die Zieldistanz")});
}

}  // namespace

// Only the diameter changes its unit, 380 mm becoming 0.38 m; spalte multiplies by 1000 again for
// display. OrbitHoehe and dV are not passed on, so the runs through air do not depend on them.
WurfEingabe KanonenWurfEingabe(const KanonenschussEingabe& e)
{
    WurfEingabe w;
    w.Muendungsgeschwindigkeit = e.MuendungsV;
    w.Abschusswinkel = e.Neigungswinkel;
    w.GeschossMasse = e.Masse;
    w.Kaliber = e.Durchmesser / 1000;
    w.CwWert = e.CW_Wert;
    w.AbschussHoehe = e.Hoehe;
    w.Referenzdistanz = e.Normdistanz;
    w.Diagrammart = e.Option;
    return w;
}

namespace {

// Formats one run as 24 cells. The order must match KanonenschussZeilentitel entry by entry, since
// nothing but the position ties a value to its label.
std::vector<zahlen::Wert> spalte(const WurfEingabe& w, const WurfErgebnis& r)
{
    return {Format("%.2f mm", {w.Kaliber * 1000}),
            Format("%.3f kg", {w.GeschossMasse}),
            Format("%.3f", {w.CwWert}),
            Format("%.0f m", {w.AbschussHoehe}),
            Format("%.1f m/s", {w.Muendungsgeschwindigkeit}),
            Format("%.1f J", {r.Muendungsenergie}),
            Format("%.1f km", {r.Gipfelhoehe / 1000}),
            Format("%.1f km", {r.Reichweite / 1000}),
            Format("%.1f °", {w.Abschusswinkel}),
            Format("%.0f m/s", {r.AuftreffGeschwindigkeit}),
            Format("%.0f m/s", {r.GipfelGeschwindigkeit}),
            Format("%.1f s", {r.GesamtFlugzeit}),
            Format("%.1f Grad", {r.Auftreffwinkel}),
            Format("%.0f m/s", {r.AuftreffVx}),
            Format("%.0f m/s", {r.AuftreffVy}),
            Format("%.1f J", {r.Auftreffenergie}),
            Format("%.2f sec", {r.GipfelZeit}),
            Format("%.1f Pa", {r.Druck}),
            Format("%f m", {w.Referenzdistanz}),
            Format("%.1f m/s", {r.NormGeschwindigkeit}),
            Format("%.1f Grad", {r.NormWinkel}),
            Format("%.0f mm", {r.NormDurchschlag}),
            Format("%.1f m", {r.NormHoehe}),
            Format("%.1f s", {r.NormZeit})};
}

// Whether the table still holds this calculator's columns: another
// calculator may have written the main window's table since.
bool tabelle_ist_unsere(const erg::TErgebnisTabelle& tab)
{
    const auto& titel = KanonenschussZeilentitel();
    // Cell takes the column first, then the row. The heading row and 24 labels make at least 25
    // rows; a table with more is accepted.
    if (tab.Cell(0, 0) != "Parameter" || tab.RowCount() < static_cast<int>(titel.size()) + 1)
        return false;
    for (std::size_t i = 0; i < titel.size(); ++i)
        if (tab.Cell(0, static_cast<int>(i) + 1) != titel[i])
            return false;
    return true;
}

// Starts the column table when there is none yet, and also when another
// calculator wrote the table since: appending columns of runs to its rows
// would garble its output.
void tabelle_vorbereiten(KanonenschussZustand& z, erg::TErgebnisTabelle& tab)
{
    // Spaltenzahl only marks that a table was started and is not raised for later columns. Both
    // conditions are needed: after KanonenschussGrafikLoeschen the labels can still match, yet a
    // new table is due.
    if (z.Spaltenzahl != 0 && tabelle_ist_unsere(tab))
        return;
    erg::SetGridHeader(tab, {"Parameter"});
    erg::SetGridFirstColumn(tab, KanonenschussZeilentitel());
    z.Spaltenzahl = tab.ColCount();
}

// Appends the column of a run (the table started when it is due).
void spalte_anfuegen(const WurfEingabe& w, const WurfErgebnis& r, KanonenschussZustand& z,
                     erg::TErgebnisTabelle& tab)
{
    tabelle_vorbereiten(z, tab);
    erg::AddGridColumn(tab, spalte(w, r));
    erg::AdjustTableWidth(tab);
}

// The chart settings of the form.
void grafik_grundeinstellung()
{
    GrafikReset();
    GrafikSetRunden(true, true);
    GrafikSetAspekt(0);
    GrafikSetZeitachse(false);
    GrafikSetGroesse(800, 400, 2, 2, true);
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetLegendeUnten(false);
    GrafikSetSpline(false);
    GrafikSetNullpunkt(true, true);
}

// Rebuilds the chart from all stored series, so the newest run appears beside the earlier ones.
// Even modes put distance on the X axis, odd ones time: mode 5 gives 5 % 2 = 1, speed over time.
void einzelgrafik(const KanonenschussZustand& z, int modus)
{
    static const char* const x_titel[] = {"Distanz [km]", "Zeit [s]"};
    static const char* const y_titel[] = {"Höhe [km]", "Höhe [km]", "Luftwiderstand",
                                          "Luftwiderstand", "Geschwindigkeit [m/s]", "Geschwindigkeit [m/s]"};
    modus = std::clamp(modus, 0, 5);
    grafik_grundeinstellung();
    for (const KanonenSerie& s : z.Serien) {
        // Passes a copy, so the stored points stay untouched for the next rebuild.
        TMesswerte p = s.Punkte;
        GrafikAddSerie(p, s.Farbe, s.Legende);
    }
    GrafikSetTitel("Geschosskurve", x_titel[modus % 2], y_titel[modus]);
    if (modus == 2 || modus == 3)
        GrafikSetFormat("%.1n", "%.2n");
    else
        GrafikSetFormat("%.1n", "%.1n");
    GrafikAutoGrenzen();
}

}  // namespace

// Flat-Earth throw with constant gravity: vh does not change and vv is used up at the top, so h =
// vv^2 / (2 g). The mode decides which parameters are inputs; the others are overwritten. dV is
// the circular speed at the top minus vh.
void SchussOhneLuftwiderstand(double& winkel, double& h, double& vkreis, double& vh, double& vv, double& v,
                              double& dV, int modus)
{
    switch (modus) {
    case 0:
        vkreis = kreisbahn(h);
        vh = vkreis - dV;
        // Equals sqrt(2 g h) with h in metres: 200 km needs 1980.6 m/s upwards. With a circular
        // speed of 7784 m/s and dV = 5000, vh is 2784, v about 3417 and the angle about 35.4
        // degrees.
        vv = std::sqrt(2 * h * 1000 / kG) * kG;
        v = std::sqrt(vv * vv + vh * vh);
        winkel = std::acos(vh / v) * flug::GradProRad;
        break;
    case 1:
        vkreis = kreisbahn(h);
        vv = std::sqrt(2 * h * 1000 / kG) * kG;
        // A shell too slow for the height gets the least speed that reaches it, which also keeps
        // the root below from a negative argument. For 200 km, 1000 m/s becomes 1980.6 at 90
        // degrees; 2500 m/s stays and gives 52.4 degrees.
        if (vv > v)
            v = vv;
        vh = std::sqrt(v * v - vv * vv);
        winkel = std::acos(vh / v) * flug::GradProRad;
        dV = vkreis - vh;
        break;
    case 2:
        // With 2500 m/s at 30 degrees vv is 1250 m/s, which gives a height of 79.7 km. The
        // circular speed can be taken only after h is known.
        vv = v * std::sin(winkel * flug::RadProGrad);
        vh = v * std::cos(winkel * flug::RadProGrad);
        h = (vv / kG) * (vv / kG) * 0.5 * kG / 1000;
        vkreis = kreisbahn(h);
        dV = vkreis - vh;
        break;
    default:
        break;
    }
}

// All inputs must be finite; the further tests depend on the question. They also refuse v = 0 for
// items 0 and 1, where the angle would come from 0 / 0.
Eingabefehler KanonenschussPruefenOhneLuft(const KanonenschussEingabe& e)
{
    if (Eingabefehler f = alle_zahlen(e))
        return f;
    const int modus = e.RadioGroup1;
    if ((modus == 0 || modus == 1) && e.OrbitHoehe < 0)
        return {"Die Orbithöhe darf nicht negativ sein!", "OrbitHoehe"};
    if ((modus == 1 || modus == 2) && e.MuendungsV < 0)
        return {"Die Mündungsgeschwindigkeit darf nicht negativ sein!", "MuendungsV"};
    // A shell without speed has no elevation: at height 0 nothing raises
    // the speed (item 1), and a difference equal to the circular speed
    // leaves none (item 0).
    if (modus == 1 && e.MuendungsV == 0 && e.OrbitHoehe == 0)
        return {"Bei Orbithöhe 0 muss die Mündungsgeschwindigkeit größer als 0 sein!", "MuendungsV"};
    if (modus == 0 && e.OrbitHoehe == 0 && e.dV == kreisbahn(0))
        return {"Bei Orbithöhe 0 darf die Differenz nicht gleich der Kreisbahngeschwindigkeit sein: die "
                "Mündungsgeschwindigkeit wäre 0!",
                "dV"};
    // Below 0 or above 180 degrees the shell would be fired downwards and
    // never rise.
    if (modus == 2 && !(e.Neigungswinkel >= 0 && e.Neigungswinkel <= 180))
        return {"Der Neigungswinkel muss zwischen 0 und 180 Grad liegen!", "Neigungswinkel"};
    return {};
}

// Mass and diameter must be above 0, because the drag deceleration is divided by the mass and the
// sweep divides by the cube of the diameter.
Eingabefehler KanonenschussPruefenMitLuft(const KanonenschussEingabe& e)
{
    if (Eingabefehler f = alle_zahlen(e))
        return f;
    if (Eingabefehler f = zu_gross(e))
        return f;
    if (!(e.Masse > 0))
        return {"Die Masse des Geschosses muss größer als 0 sein!", "Masse"};
    if (!(e.Durchmesser > 0))
        return {"Der Durchmesser des Geschosses muss größer als 0 sein!", "Durchmesser"};
    if (e.CW_Wert < 0)
        return {"Der cw-Wert darf nicht negativ sein!", "CW_Wert"};
    return {};
}

void KanonenschussOhneLuftwiderstand(const KanonenschussEingabe& e, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(KanonenschussPruefenOhneLuft(e));
    const int modus = e.RadioGroup1;
    // Item 3 and a missing choice end here; eingaben below is indexed by modus and has three rows.
    if (modus < 0 || modus > 2)
        return;
    double winkel = 0, h = 0, vkreis = 0, vh = 0, vv = 0, v = 0, dv = 0;
    if (modus == 0) {
        winkel = e.Neigungswinkel;
        dv = e.dV;
        h = e.OrbitHoehe;
    } else if (modus == 1) {
        v = e.MuendungsV;
        dv = e.dV;
        h = e.OrbitHoehe;
    } else {
        v = e.MuendungsV;
        winkel = e.Neigungswinkel;
    }
    // Fills in what the mode did not get. The distance formed next is the time to the top, 2 h /
    // vv, times vh, so it ends below the top of the path: 276 km for 2500 m/s at 30 degrees.
    SchussOhneLuftwiderstand(winkel, h, vkreis, vh, vv, v, dv, modus);
    // Without vertical speed the top of the path is the muzzle: no distance
    // is covered up to it (the formula would divide 0 by 0).
    const double reichweite = vv != 0 ? 2 * h * vh / vv : 0;
    // Only inputs far beyond any gun overflow a result: the larger of the
    // mode's two inputs is named.
    using Eingabe = std::pair<double, const char*>;
    const Eingabe eingaben[3][2] = {
        {{e.OrbitHoehe, "OrbitHoehe"}, {e.dV, "dV"}},
        {{e.MuendungsV, "MuendungsV"}, {e.OrbitHoehe, "OrbitHoehe"}},
        {{e.MuendungsV, "MuendungsV"}, {e.Neigungswinkel, "Neigungswinkel"}},
    };
    const auto& [a, b] = eingaben[modus];
    // Tested before the table is begun, so a refusal leaves the old table in place. With equal
    // magnitudes the first of the two inputs is named.
    FehlerWerfen(eingabepruefung::Zahlen({winkel, h, vkreis, vh, vv, v, dv, reichweite},
                                         "Die Eingaben sind zu groß: die Ergebnisse sind keine darstellbaren Zahlen "
                                         "mehr!",
                                         std::fabs(a.first) >= std::fabs(b.first) ? a.second : b.second));
    erg::SetGridHeader(tab, {"Parameter", "Wert"});
    erg::AddGridRow(tab, {"Mündungsgeschwindigkeit:", Format("%.1f m/s", {v})});
    erg::AddGridRow(tab, {"Gipfelhöhe:", Format("%.0f km", {h})});
    erg::AddGridRow(tab, {"Reichweite:", Format("%.0f km", {reichweite})});
    erg::AddGridRow(tab, {"Neigungswinkel:", Format("%.1f °", {winkel})});
    erg::AddGridRow(tab, {"dV:", Format("%.0f m/s", {dv})});
    erg::AddGridRow(tab, {"Kreisbahngeschwindigkeit:", Format("%.0f m/s", {vkreis})});
    erg::AddGridRow(tab, {"Horizontale Geschwindigkeit:", Format("%.0f m/s", {vh})});
    erg::AddGridRow(tab, {"Vertikale Geschwindigkeit:", Format("%.0f m/s", {vv})});
    erg::AdjustTableWidth(tab);
}

// The labels have a second role: tabelle_ist_unsere compares them with column 0 to recognise the
// table, so their texts count as well as their order.
const std::vector<std::string>& KanonenschussZeilentitel()
{
    static const std::vector<std::string> titel = {"Geschossdurchmesser:",
                                                   "Geschossgewicht:",
                                                   "Geschoss-Cw Wert:",
                                                   "Starthöhe:",
                                                   "Mündungsgeschwindigkeit:",
                                                   "Mündungsenergie:",
                                                   "Gipfelhöhe:",
                                                   "Reichweite:",
                                                   "Neigungswinkel:",
                                                   "Auftreffgeschwindigkeit:",
                                                   "Geschwindigkeit im Gipfelpunkt:",
                                                   "Flugzeit:",
                                                   "Auftreffwinkel:",
                                                   "Geschwindigkeit horizontal:",
                                                   "Geschwindigkeit vertikal;",
                                                   "Energie:",
                                                   "Flugzeit Gipfel",
                                                   "Druck:",
                                                   "Stopdistanz:",
                                                   "Geschwindigkeit Stopdistanz",
                                                   "Winkel horizontal Stopdidtanz",
                                                   "Penentration 90 Grad Stopdistanz",
                                                   "Höhe nach Stopdistanz",
                                                   "Flugzeit bis Stopdistanz"};
    return titel;
}

// A refused input or a stop throws before the table and z are touched. A flight that escapes or
// hits the time limit still gets its column and, if asked for, its curve.
KanonenLauf KanonenschussLauf(const KanonenschussEingabe& e, KanonenschussZustand& z, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(KanonenschussPruefenMitLuft(e));
    const WurfEingabe w = KanonenWurfEingabe(e);
    KanonenLauf l;
    TMesswerte punkte;
    SchraegerWurfBahn(w, punkte, l.Ergebnis);
    flug::AbbruchWerfen(l.Ergebnis.Ende);
    l.Hinweis = flug::FlugEndeText(l.Ergebnis.Ende);
    spalte_anfuegen(w, l.Ergebnis, z, tab);
    if (e.Grafikausgabe) {
        KanonenSerie s;
        s.Punkte = std::move(punkte);
        // Farbindex is used first and advanced after, staying within 0 to 15: a seventeenth curve
        // takes the first colour again.
        s.Farbe = Serienfarben[static_cast<std::size_t>(z.Farbindex)];
        s.Legende = Format("%f mm, %f m/s %f Grad", {e.Durchmesser, e.MuendungsV, e.Neigungswinkel});
        z.Serien.push_back(std::move(s));
        z.Farbindex = (z.Farbindex + 1) % 16;
        einzelgrafik(z, e.Option);
        l.Grafik = true;
    }
    return l;
}

// Setting Spaltenzahl to 0 makes the next run begin a new table; the present table is not touched
// here.
void KanonenschussGrafikLoeschen(KanonenschussZustand& z)
{
    GrafikReset();
    z.Serien.clear();
    z.Spaltenzahl = 0;
    z.Farbindex = 0;
}

// Searches by halving steps, on the flat branch below 45 degrees or the steep one above it. This
// relies on the range growing towards 45 degrees on either branch.
KanonenWinkelsuche KanonenschussWinkelFuerDistanz(const KanonenschussEingabe& e, KanonenschussZustand& z,
                                                  erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(KanonenschussPruefenMitLuft(e));
    WurfEingabe w = KanonenWurfEingabe(e);
    w.Diagrammart = -1;
    w.Abschusswinkel = 45;
    KanonenWinkelsuche s;
    TMesswerte punkte;
    WurfErgebnis r;
    // Flies w with the angle set last and leaves the outcome in r. A note from one run stays, even
    // if later runs land.
    auto lauf = [&] {
        SchraegerWurfBahn(w, punkte, r);
        ++s.Laeufe;
        flug::AbbruchWerfen(r.Ende);
        if (r.Ende != flug::FlugEnde::Gelandet)
            s.Hinweis = flug::FlugEndeText(r.Ende);
    };
    lauf();
    if (r.Reichweite < e.Normdistanz) {
        s.Fehler = {"Normdistanz ist größer als Distanz bei 45 Grad!\rReduzieren sie die Normdistanzt!",
                    "Normdistanz"};
        return s;
    }
    double schritt = 22.5;
    double winkel = e.Winkelsetting ? 22.5 : 67.5;
    // k flips the corrections for the steep branch, where a larger angle shortens the range.
    const double k = e.Winkelsetting ? 1 : -1;
    do {
        w.Abschusswinkel = winkel;
        lauf();
        // Too far moves away from 45 degrees, too short towards it. On the flat branch 22.5
        // becomes 11.25 or 33.75 first; the eighth correction is 0.088, after which schritt is
        // below 0.1.
        if (r.Reichweite >= e.Normdistanz)
            winkel -= k * schritt / 2;
        else
            winkel += k * schritt / 2;
        schritt /= 2;
    } while (!(schritt < 0.1));
    s.Winkel = winkel;
    // The column belongs to the angle flown last, while s.Winkel already holds the correction
    // after it, so the two differ by about 0.09 degrees.
    spalte_anfuegen(w, r, z, tab);
    return s;
}

KanonenVergleichVorgabe KanonenschussVergleichVorgabe(int optionX)
{
    switch (optionX) {
    case 1:
        return {{0, 2500, 50}, 0, "Mündungsgeschwindigkeit [m/s]", "%.0n"};
    // The sweep takes metres here, although the form's field is in millimetres.
    case 2:
        return {{0.075, 0.45, 0.025}, 3, "Durchmesser [m]", "%.3n"};
    case 3:
        return {{0.08, 0.32, 0.01}, 2, "CW-Wert", "%.2n"};
    case 4:
        return {{0, 4000, 100}, 0, "Starthöhe [m]", "%.0n"};
    default:
        return {{0, 90, 1}, 0, "Winkel [Grad]", "%.0n"};
    }
}

std::string KanonenschussVergleich(const KanonenschussEingabe& e, const eingabe::Bereich& b,
                                   KanonenschussZustand& z, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(KanonenschussPruefenMitLuft(e));
    if (auto f = eingabe::BereichFehler(b.start, b.ende, b.intervall))
        throw Rechenfehler(*f, "intervall");
    const int x_art = (e.OptionX >= 0 && e.OptionX <= 4) ? e.OptionX : 0;
    // Testing the start is enough, as it is the smallest value of the range.
    if (x_art == 2 && !(b.start > 0))
        throw Rechenfehler("Der Durchmesser des Geschosses muss größer als 0 sein!", "start");
    if (x_art == 3 && b.start < 0)
        throw Rechenfehler("Der cw-Wert darf nicht negativ sein!", "start");
    const KanonenVergleichVorgabe v = KanonenschussVergleichVorgabe(x_art);

    WurfEingabe w = KanonenWurfEingabe(e);
    w.Diagrammart = -1;
    // Mass per cube of the diameter, taken before the loop changes w. It lets a swept diameter
    // carry a matching mass: 800 kg at 0.38 m become 100 kg at 0.19 m.
    const double dichte = w.GeschossMasse / (w.Kaliber * w.Kaliber * w.Kaliber);

    const int y_art = std::clamp(e.OptionY, 0, 4);
    static const char* const y_titel[] = {"[m]", "[m/s]", "[s]", "[Grad]", "[mm]"};
    static const char* const name1[] = {"Reichweite", "Spitzengeschwindigkeit", "Flugzeit", "Auftreffwinkel",
                                        "Durschlag"};
    std::string name2;
    switch (y_art) {
    case 0: name2 = "Gipfelhöhe"; break;
    case 1: name2 = "Endgeschwindigkeit"; break;
    case 2: name2 = "Reichweite"; break;
    case 3: name2 = Format("Auftreffwinkel %n m Distanz", {e.Normdistanz}); break;
    default: name2 = Format("Durschlag %n m Distanz", {e.Normdistanz}); break;
    }
    // This heading replaces "Parameter" in the first cell, which is how the next single run
    // notices that its column table is gone.
    if (e.Tabellenausgabe)
        erg::SetGridHeader(tab, {v.XTitel, name1[y_art], name2});

    TMesswerte serie1, serie2, punkte;
    WurfErgebnis r;
    std::string note;
    for (double x : eingabe::BereichsWerte(b.start, b.ende, b.intervall)) {
        switch (x_art) {
        case 1: w.Muendungsgeschwindigkeit = x; break;
        case 2:
            w.Kaliber = x;
            w.GeschossMasse = x * x * x * dichte;
            break;
        case 3: w.CwWert = x; break;
        case 4: w.AbschussHoehe = x; break;
        default: w.Abschusswinkel = x; break;
        }
        SchraegerWurfBahn(w, punkte, r);
        // A stop leaves the rows written so far in the table and the chart as it was.
        flug::AbbruchWerfen(r.Ende);
        if (r.Ende != flug::FlugEnde::Gelandet)
            note = flug::FlugEndeText(r.Ende);
        double y1 = 0, y2 = 0;
        switch (y_art) {
        case 0: y1 = r.Reichweite; y2 = r.Gipfelhoehe; break;
        case 1: y1 = r.GipfelGeschwindigkeit; y2 = r.AuftreffGeschwindigkeit; break;
        case 2: y1 = r.GesamtFlugzeit; y2 = r.Reichweite; break;
        case 3: y1 = r.Auftreffwinkel; y2 = r.NormWinkel; break;
        default: y1 = r.Durchschlag; y2 = r.NormDurchschlag; break;
        }
        serie1.push_back({x, y1, 0});
        serie2.push_back({x, y2, 0});
        if (e.Tabellenausgabe)
            erg::AddGridRow(tab, {x, y1, y2});
    }
    // The table is left as written (its empty last row too), the columns
    // fitted to their titles.
    if (e.Tabellenausgabe)
        erg::AutoSizeGridColumns(tab);

    // The stored curves go, since the sweep takes over the chart; a later single run starts its
    // comparison anew.
    z.Serien.clear();
    grafik_grundeinstellung();
    GrafikAddSerie(serie1, 0x800000, name1[y_art]);
    // For flight time the second value is a distance in metres, which does not fit the axis in
    // seconds; it appears in the table only.
    if (y_art != 2)
        GrafikAddSerie(serie2, 0x008000, name2);
    GrafikSetTitel("Geschosskurve", v.XTitel, y_titel[y_art]);
    // Overrides the rounding set by grafik_grundeinstellung, so it must come after that call.
    GrafikSetRunden(false, true);
    GrafikSetFormat(v.XFormat, "%.0n");
    return note;
}
