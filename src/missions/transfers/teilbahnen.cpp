/*
 * Computes how long a body on an elliptic or hyperbolic orbit takes between two heights, and
 * inversely which height it reaches after a given time. Heights come in the unit of the
 * Bahnkoerper, and its Skalfaktor converts them for the orbit object. The single result and the
 * table both take period and segment times from TeilbahnZeiten and derive the remaining spans by
 * symmetry about the line of apsides. The entry points that compute check their input first and
 * throw on an error, while the chart function draws what it is given.
 */
#include "missions/transfers/teilbahnen.hpp"

#include <cmath>

#include "charts/bahnplots.hpp"
#include "charts/xygrafik.hpp"
#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ausgabe_bloecke.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"

using zahlen::Format;

// Returns the first error found, or an empty one if the input is usable. Whether the positions lie
// on the orbit is left to TeilbahnPositionenPruefen, because the table and the ΔT search use this
// check alone.
Eingabefehler TeilbahnPruefen(const TeilbahnEingabe& e, const Bahnkoerper& k)
{
    using namespace eingabepruefung;
    if (Eingabefehler f = ErsterFehler({BahnkoerperPruefen(k), Zahl(e.peristart, "peristart", "Die Periapsis"),
                                        Zahl(e.apostart, "apostart", "Die Apoapsis"),
                                        Zahl(e.position1, "position1", "Die Position 1"),
                                        Zahl(e.position2, "position2", "Die Position 2")}))
        return f;
    // A negative apoapsis marks a hyperbola, which has conditions of its own.
    if (e.apostart < 0)
        return HyperbelPruefen(e.peristart, e.apostart, k, "apostart");
    return {};
}

Eingabefehler TeilbahnPositionenPruefen(const TeilbahnEingabe& e)
{
    // Both ends of the orbit count as on it. A hyperbola has no upper limit, so only the periapsis
    // bounds it.
    auto auf_der_bahn = [&](double p) {
        return p >= e.peristart && (e.apostart < 0 || p <= e.apostart);
    };
    if (!auf_der_bahn(e.position1) || !auf_der_bahn(e.position2))
        return {"Positionen müssen zwischen dem Peri und Apo liegen!", "position1"};
    return {};
}

// Puts the lower position first and reports whether it swapped; equal positions stay as they are.
// TeilbahnBerechnen does not sort, so with unsorted positions its "Zwischen" time would be
// negative.
bool TeilbahnOrdnen(TeilbahnEingabe& e)
{
    if (!(e.position2 < e.position1))
        return false;
    std::swap(e.position1, e.position2);
    return true;
}

TeilbahnZeitwerte TeilbahnZeiten(const TeilbahnEingabe& e, const Bahnkoerper& k)
{
    TPlanet koerper = BahnkoerperObjekt(k);
    const double f = k.Skalfaktor;
    // The orbit must be set before the period and the segment times are asked for. Both times
    // count from the periapsis.
    koerper.Setapoperi(e.peristart * f, e.apostart * f);
    return {koerper.Umlaufszeit(), koerper.SegmentzeitGeprueft(e.position1 * f),
            koerper.SegmentzeitGeprueft(e.position2 * f)};
}

void TeilbahnBerechnen(const TeilbahnEingabe& e, const Bahnkoerper& k, const std::string& name,
                       erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(TeilbahnPruefen(e, k));
    FehlerWerfen(TeilbahnPositionenPruefen(e));
    const TeilbahnZeitwerte z = TeilbahnZeiten(e, k);
    const double P = z.P, t1 = z.t1, t2 = z.t2;
    const std::string& u = k.Dimension;
    const double p1 = e.position1, p2 = e.position2;
    // Three columns: the first row holds the name, the orbit and its period.
    erg::SetGridHeader(tab, {"Bahn", "Umlaufdauer", ""});
    erg::AddGridRow(tab, {name, Format("%.2n %s × %.2n %s × %.2n °", {e.peristart, u, e.apostart, u, 0.0}),
                          Tsonne::Sectostr(P, true)});
    // With P = 100 min, t1 = 20 and t2 = 35, position 1 is 80 min before the next periapsis and 30
    // before the apoapsis, the stretch between the positions takes 15, and the body spends 60 min
    // above position 1 and 40 below it.
    const std::pair<std::string, double> zeilen[] = {
        {"Ausgangsbahn", P},
        {Format("Peri bis %g %s", {p1, u}), t1},
        {Format("Peri bis %g %s", {p2, u}), t2},
        {Format("Ab %g %s bis Peri", {p1, u}), P - t1},
        {Format("Ab %g %s bis Peri", {p2, u}), P - t2},
        {Format("Ab %g %s bis Apo", {p1, u}), P / 2 - t1},
        {Format("Ab %g %s bis Apo", {p2, u}), P / 2 - t2},
        {Format("Zwischen %g und %g %s", {p1, p2, u}), t2 - t1},
        {Format("Oberhalb %g %s", {p1, u}), P - 2 * t1},
        {Format("Oberhalb %g %s", {p2, u}), P - 2 * t2},
        {Format("Unterhalb %g %s", {p1, u}), 2 * t1},
        {Format("Unterhalb %g %s", {p2, u}), 2 * t2},
    };
    // Times that do not exist are NaN and get no row. If only P is NaN, the rows built from t1 and
    // t2 alone remain.
    for (const auto& [label, t] : zeilen)
        if (!std::isnan(t))
            erg::AddGridRow(tab, {"Umlaufdauer " + label, Tsonne::Sectostr(t, true)});
    erg::AdjustTableWidth(tab);
}

void TeilbahnTabelle(const TeilbahnEingabe& e, const Bahnkoerper& k, int option, double start, double ende,
                     double schritt, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(TeilbahnPruefen(e, k));
    if (auto f = eingabe::BereichFehler(start, ende, schritt))
        throw Rechenfehler(*f);
    const std::string& u = k.Dimension;
    erg::SetGridHeader(tab, {"Umlaufbahn", "Position 1/Peri\r" + u, "Position 2/Apo\r" + u, "Peri -> Position 1",
                             "Peri -> Position 2", "Position 1 -> Position 2", "Position 1 bis Peri",
                             "Position 2 bis Peri", "Position 1 bis Apo", "Position 2 bis Apo", "oberhalb Position 1",
                             "oberhalb Position 2", "unterhalb Position 1", "unterhalb Position 2"});
    // The first row puts periapsis and apoapsis into the two position columns, hence their double
    // headings.
    erg::AddGridRow(tab, {"Ausgangsbahn", e.peristart, e.apostart});
    TeilbahnEingabe w = e;
    int n = 0;
    for (const double x : eingabe::BereichsWerte(start, ende, schritt)) {
        (option == 0 ? w.position1 : w.position2) = x;
        const TeilbahnZeitwerte z = TeilbahnZeiten(w, k);
        const double P = z.P, t1 = z.t1, t2 = z.t2;
        std::vector<zahlen::Wert> zeile = {++n, w.position1, w.position2};
        // The order must follow the headings: three leading cells and these eleven times make up
        // the 14 columns.
        for (double t : {t1, t2, t2 - t1, P - t1, P - t2, P / 2 - t1, P / 2 - t2, P - 2 * t1, P - 2 * t2, 2 * t1,
                         2 * t2})
            zeile.emplace_back(Tsonne::Sectostr(t, true));
        erg::AddGridRow(tab, zeile);
    }
    erg::AdjustTableWidth(tab);
}

// Finds the height reached dt after position 1 by stepping outward from the periapsis. The search
// stops at the apoapsis, so a longer dt yields a height close to it.
double TeilbahnDeltaT(const TeilbahnEingabe& e, const Bahnkoerper& k, double dt)
{
    FehlerWerfen(TeilbahnPruefen(e, k));
    if (e.apostart < 0)
        throw Rechenfehler("ΔT sucht die Position bis zur Apoapsis: die Bahn muss eine Ellipse sein.", "apostart");
    FehlerWerfen(eingabepruefung::Endlich(dt, "", "Die Zeitdifferenz"));
    const double f = k.Skalfaktor;
    const double peri = e.peristart * f, apo = e.apostart * f;
    TPlanet koerper = BahnkoerperObjekt(k);
    koerper.Setapoperi(peri, apo);
    const double ziel = koerper.Segmentzeit(e.position1 * f) + dt;
    // Coarse to fine from the periapsis, ending below 0.1 km. The first
    // step is 1000 km, or a power of ten times it that crosses the orbit
    // in at most 10000 steps: every later pass steps as from 1000 km.
    double schritt = 1000;
    // For a span of 50,000,000 km, steps of 1000 would be 50,000, so the step becomes 10,000 and
    // 5000 are enough.
    while ((apo - peri) / schritt > 10000)
        schritt *= 10;
    double x = peri;
    for (;;) {
        x += schritt;
        if (x <= apo && koerper.Segmentzeit(x) <= ziel)
            continue;
        // Steps back to the last height that was still in time, then goes on from there with a
        // tenth of the step.
        x -= schritt;
        schritt /= 10;
        if (schritt < 0.1)
            break;
    }
    // The last pass used steps of 0.1 and schritt is now 0.01, so five of them add 0.05, the
    // middle of the final interval. The division returns to the unit of the input.
    return (x + 5 * schritt) / f;
}

void TeilbahnGrafik(const TeilbahnEingabe& e, const Bahnkoerper& k, const std::string& name)
{
    GrafikReset();
    Grafikvorgaben(true, true);
    const double R = k.Radius;
    const double peri = e.peristart * k.Skalfaktor, apo = e.apostart * k.Skalfaktor;
    // Heights count from the surface, so the radius is added at both ends. With R = 6378, peri =
    // 200 and apo = 35800, a is 24378 and ex is 1 - 6578 / 24378, about 0.73. When a hyperbola
    // makes a negative, ex comes out above 1.
    const double a = (peri + apo + 2 * R) / 2;
    const double ex = 1 - (peri + R) / a;
    AddKegelschnittSerie("Umlaufbahn", 0xFF0000, a, ex, 1);
    GrafikSetTitel("Simulation: " + name, k.Dimension, k.Dimension);
    GrafikZeichnenAspekt();
    ZeichnePlanetenscheibe(name, 0x808080, R, 1);
}
