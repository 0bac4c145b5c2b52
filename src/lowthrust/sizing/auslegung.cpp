/*
 * Shared helpers for sizing a propulsion system: they collect mass shares, turn them into charts,
 * check inputs and fill table cells. A caller adds one point at a time to Massenreihen and passes
 * the whole to MassenaufteilungDiagramm. The checks return the first error found, or an empty
 * Eingabefehler when the input is acceptable.
 */
#include "lowthrust/sizing/auslegung.hpp"

#include <cmath>

#include "core/eingabepruefung.hpp"
#include "core/ganzzahl.hpp"
#include "core/pruefung.hpp"
#include "core/zahlenformat.hpp"

namespace ionen {

// All six vectors are emptied together, since an index must mean the same point in each of them.
void Massenreihen::Leeren()
{
    for (auto* r : {&X, &Treibstoff, &Tank, &Strom, &Triebwerk, &Gesamt})
        r->clear();
}

// All six parameters are doubles, so the compiler does not notice swapped arguments; strom comes
// before tank here.
void Massenreihen::Anhaengen(double x, double treibstoff, double strom, double tank, double triebwerk, double gesamt)
{
    X.push_back(x);
    Treibstoff.push_back(treibstoff);
    Strom.push_back(strom);
    Tank.push_back(tank);
    Triebwerk.push_back(triebwerk);
    Gesamt.push_back(gesamt);
}

namespace {

ChartSerie balken(const char* titel, const std::vector<double>& x, const std::vector<double>& y)
{
    ChartSerie s;
    s.art = ChartSerienArt::Balken;
    s.titel = titel;
    s.marken_sichtbar = false;
    // Stops at the shorter vector, so unequal lengths lose the surplus values instead of reading
    // past the end.
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i)
        s.AddXY(x[i], y[i]);
    return s;
}

void titel_setzen(ChartDaten& chart, const std::string& titel, const std::string& untertitel)
{
    chart.ansicht3d = false;
    chart.SetTitel(titel);
    chart.titel_groesse = 16;
    chart.SetUntertitel(untertitel);
    chart.untertitel_groesse = 12;
}

}  // namespace

void MassenaufteilungDiagramm(ChartDaten& chart, const Massenreihen& r, const std::string& titel,
                              const std::string& untertitel, FuenfteReihe fuenfte)
{
    chart.serien.clear();
    ChartSerie strom = balken("Stromversorgung", r.X, r.Strom);
    // One stacked series stacks all bars of the chart.
    strom.anordnung = BalkenAnordnung::Gestapelt;
    chart.serien.push_back(std::move(strom));
    chart.serien.push_back(balken("Treibstoff", r.X, r.Treibstoff));
    chart.serien.push_back(balken("Tanks", r.X, r.Tank));
    chart.serien.push_back(balken("Triebwerke", r.X, r.Triebwerk));
    // Gesamt holds the payload or the total mass, depending on fuenfte. The payload is drawn in
    // any case, the total only if its first value is above 0. The count is tested first because
    // front() needs a non-empty vector.
    if (fuenfte == FuenfteReihe::Nutzlast)
        chart.serien.push_back(balken("Nutzlast", r.X, r.Gesamt));
    else if (r.Anzahl() > 0 && r.Gesamt.front() > 0)
        chart.serien.push_back(balken("Gesamtmasse", r.X, r.Gesamt));
    titel_setzen(chart, titel, untertitel);
    chart.legende_sichtbar = true;
    chart.legende = LegendenAusrichtung::Unten;
}

void VerlaufDiagramm(ChartDaten& chart, const ChartSerie& linie, const std::string& titel,
                     const std::string& untertitel)
{
    // Replaces whatever series the chart held by a single copy of linie.
    chart.serien.assign(1, linie);
    chart.legende_sichtbar = false;
    titel_setzen(chart, titel, untertitel);
}

ChartSerie Linienserie()
{
    ChartSerie s;
    s.art = ChartSerienArt::Linie;
    s.stiftbreite = 2;
    return s;
}

bool Vielfaches(double x, std::int64_t n) { return n != 0 && Trunc(x) % n == 0; }

Eingabefehler SchrittzahlPruefen(double start, double ende, double schritt, const std::string& feld,
                                 const std::string& was)
{
    // Has to precede the division, because a comparison with NaN is false and would let the range
    // pass.
    if (Eingabefehler f =
            ErsterFehler({eingabepruefung::Endlich(start, feld, was), eingabepruefung::Endlich(ende, feld, was)}))
        return f;
    // schritt must be positive. Exactly kMaxSchritte steps still pass, as does an end below the
    // start, whose quotient is negative.
    if ((ende - start) / schritt > static_cast<double>(kMaxSchritte))
        return {zahlen::Format("%s umfasst zu viele Werte: höchstens %.0n Schritte zu je %g sind möglich.",
                               {was, static_cast<double>(kMaxSchritte), schritt}),
                feld};
    return {};
}

Eingabefehler AntriebPruefen(double w_pro_kg, double wirkungsgrad, double start, double ende, double tankanteil,
                             double kg_pro_newton)
{
    using namespace eingabepruefung;
    if (Eingabefehler f = ErsterFehler(
            {Positiv(w_pro_kg, "StromversrogungEdit", "Die Leistung der Stromversorgung (Watt/kg)"),
             Positiv(wirkungsgrad, "WirkungsgradEdit", "Der Wirkungsgrad"),
             Positiv(start, "StartImpulsEdit", "Der spezifische Impuls am Start"),
             Zahl(ende, "EndImpulsEdit", "Der spezifische Impuls am Ende"),
             NichtNegativ(tankanteil, "TankanteilEdit", "Der Tankanteil"),
             NichtNegativ(kg_pro_newton, "GewichtSchub", "Das Gewicht je Newton Schub")}))
        return f;
    // The value is a fraction: 1 is accepted, while 85 meant as a percentage is refused.
    if (wirkungsgrad > 1)
        return {"Der Wirkungsgrad muss zwischen 0 und 1 liegen.", "WirkungsgradEdit"};
    return SchrittzahlPruefen(start, ende, kImpulsSchritt, "EndImpulsEdit", "Der Bereich des spezifischen Impulses");
}

Eingabefehler TabellenbereichPruefen(const eingabe::Bereich& b)
{
    if (Eingabefehler f = eingabepruefung::Bereichszahlen(b.start, b.ende, b.intervall, "Intervall"))
        return f;
    // The test for a positive interval prevents a division by 0. Unlike in SchrittzahlPruefen,
    // exactly kMaxSchritte is already refused, and the error names no field.
    if (b.intervall > 0 && (b.ende - b.start) / b.intervall >= static_cast<double>(kMaxSchritte))
        return {zahlen::Format("Zu viele Werte: höchstens %d Schritte sind möglich!", {kMaxSchritte}), {}};
    return {};
}

// Enlarges the table as needed and never shrinks it. Indices start at 0, so column 5 in a table of
// five columns raises the count to 6.
void Zelle(erg::TErgebnisTabelle& tab, int spalte, int zeile, std::string text)
{
    if (spalte >= tab.ColCount())
        tab.SetColCount(spalte + 1);
    if (zeile >= tab.RowCount())
        tab.SetRowCount(zeile + 1);
    tab.SetCell(spalte, zeile, std::move(text));
}

// Formats the double directly, so large values need no integer conversion that could overflow.
std::string Ganzzahl(double x) { return zahlen::Format("%.0n", {x}); }

}  // namespace ionen
