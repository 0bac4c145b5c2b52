/*
 * Compares the average launch cost for several reuse counts. WiederverwendungRechnen checks the
 * inputs and builds one running-average series per reuse level; WiederverwendungBerechnen picks
 * the table's columns out of these series, and WiederverwendungGrafik draws the same result. The
 * level table kWiederverwendungStufen serves both as reuse counts for the rows and as launch
 * counts for the columns.
 */
#include "vehicles/stages/wiederverwendung.hpp"

#include "charts/xygrafik.hpp"
#include "core/ganzzahl.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"
#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

// Counting works as an index limit because the levels ascend: 10 gives 4 (1, 2, 5, 10) and 7 gives
// 3. Zero or a negative x still gives 1, so there is at least one row and one column.
int WiederverwendungStufenBis(double x)
{
    int n = 0;
    for (int stufe : kWiederverwendungStufen)
        if (stufe <= x)
            ++n;
    return n > 0 ? n : 1;
}

// Keeps a running total and stores total / n after each launch. k must be at least 1, since it is
// a divisor. For k = 2, launches 1 and 3 each need a new reusable part and are followed by a
// recovery, while launch 2 flies the recovered part and pays for neither. With k = 1 every launch
// builds a new part and no recovery is paid.
TMesswerte WiederverwendungReihe(const WiederverwendungEingabe& e, int k)
{
    const double g = e.GesamtkostenEdit, w = e.WiederverwendungEdit, f = e.ErfahrungskurveEdit;
    const double einweg = g - w;
    // The check admits 1 … kMaxWerte launches; anything else gives no points.
    const long long n_max = std::clamp<long long>(Trunc(e.AnzahkStartsEdit), 0, eingabe::kMaxWerte);
    TMesswerte reihe;
    reihe.reserve(static_cast<size_t>(n_max));
    double summe = 0;
    long long gebaut = 0;  // reusable parts produced so far
    for (long long n = 1; n <= n_max; ++n) {
        if (n % k != 0)
            summe += e.BergungEdit;
        if ((n - 1) % k == 0) {
            ++gebaut;
            // The cost of unit m is the growth of m^F: with F = 0.75 the second unit costs 2^0.75
            // - 1 = 0.68 of the first. Reusable parts count by gebaut, not by launches, so they
            // move along the curve more slowly when k is larger.
            summe += w * (std::pow(static_cast<double>(gebaut), f) - std::pow(static_cast<double>(gebaut - 1), f));
        }
        summe += einweg * (std::pow(static_cast<double>(n), f) - std::pow(static_cast<double>(n - 1), f)) +
                 e.StartkostenEdit;
        // With the default costs and k = 10 the first entry is 3.1 + 33.48 + 22.32 + 6.2 = 65.1.
        reihe.push_back({static_cast<double>(n), summe / static_cast<double>(n), 0});
    }
    return reihe;
}

Eingabefehler WiederverwendungPruefen(const WiederverwendungEingabe& e)
{
    using namespace eingabepruefung;
    Eingabefehler f = ErsterFehler({
        Zahl(e.GesamtkostenEdit, "GesamtkostenEdit", "Die Gesamtproduktionskosten"),
        Zahl(e.WiederverwendungEdit, "WiederverwendungEdit", "Der wiederverwendbare Anteil"),
        Zahl(e.StartkostenEdit, "StartkostenEdit", "Der Aufwand für den Start"),
        Zahl(e.BergungEdit, "BergungEdit", "Der Aufwand für die Bergung"),
        Zahl(e.ErfahrungskurveEdit, "ErfahrungskurveEdit", "Der Faktor der Erfahrungskurve"),
    });
    if (f)
        return f;
    // The production cost of n units together grows as n^F: F <= 0 gives
    // units of no or negative cost, F > 1 makes every unit dearer than the
    // one before (and overflows soon).
    if (!(e.ErfahrungskurveEdit > 0 && e.ErfahrungskurveEdit <= 1))
        return {"Der Faktor der Erfahrungskurve muss größer als 0 und höchstens 1 sein.", "ErfahrungskurveEdit"};
    const double n = e.AnzahkStartsEdit;
    // The condition is written as a negated "in range", so that NaN, for which every comparison is
    // false, is refused too. The same holds for the reuse count below.
    if (!(n >= 1 && n <= static_cast<double>(eingabe::kMaxWerte) && n == std::floor(n)))
        return {zahlen::Format("Bitte für „Anzahl der Starts“ eine ganze Zahl von 1 bis %d eingeben!",
                               {static_cast<long long>(eingabe::kMaxWerte)}),
                "AnzahkStartsEdit"};
    const double k = e.AnzahlWiederVerwendungEdit;
    constexpr double int_max = std::numeric_limits<int>::max();
    // Zero and negative whole numbers pass here; WiederverwendungStufenBis then yields the single
    // level 1.
    if (!(std::fabs(k) <= int_max && k == std::floor(k)))
        return {"Bitte für „Max. wiederverwendet“ eine ganze Zahl eingeben!", "AnzahlWiederVerwendungEdit"};
    return {};
}

WiederverwendungErgebnis WiederverwendungRechnen(const WiederverwendungEingabe& e)
{
    if (const Eingabefehler f = WiederverwendungPruefen(e))
        throw Rechenfehler(f);
    WiederverwendungErgebnis r;
    const int stufen = WiederverwendungStufenBis(e.AnzahlWiederVerwendungEdit);
    for (int j = 0; j < stufen; ++j) {
        const int k = kWiederverwendungStufen[static_cast<size_t>(j)];
        r.Stufen.push_back(k);
        r.Serien.push_back(WiederverwendungReihe(e, k));
        // Checking the last average is enough: once the running total has become infinite or NaN,
        // it never returns to a finite value. The series is not empty, because the check requires
        // at least one launch.
        UeberlaufPruefen({r.Serien.back().back().Y});
    }
    return r;
}

WiederverwendungErgebnis WiederverwendungBerechnen(const WiederverwendungEingabe& e, erg::TErgebnisTabelle& tab)
{
    // Calculated before the header is set, so that an exception leaves the table unchanged.
    WiederverwendungErgebnis r = WiederverwendungRechnen(e);
    // Only levels up to the number of launches become columns; 30 launches give 1, 2, 5, 10 and
    // 25. This keeps the index starts - 1 below within each series.
    const int spalten = WiederverwendungStufenBis(e.AnzahkStartsEdit);
    std::vector<std::string> kopf{""};
    for (int i = 0; i < spalten; ++i)
        kopf.push_back(zahlen::Format("%d Starts", {kWiederverwendungStufen[static_cast<size_t>(i)]}));
    erg::SetGridHeader(tab, kopf);
    for (size_t j = 0; j < r.Serien.size(); ++j) {
        std::vector<std::string> zeile{zahlen::Format("Wiederverwendung: %d", {r.Stufen[j]})};
        for (int i = 0; i < spalten; ++i) {
            const int starts = kWiederverwendungStufen[static_cast<size_t>(i)];
            zeile.push_back(zahlen::Format("%f", {r.Serien[j][static_cast<size_t>(starts - 1)].Y}));
        }
        erg::AddGridRowStrings(tab, zeile);
    }
    erg::AdjustTableWidth(tab);
    return r;
}

void WiederverwendungGrafik(const WiederverwendungErgebnis& r)
{
    // The chart is shared by the whole program, so the reset comes before the settings and series
    // of this one.
    GrafikReset();
    GrafikSetRunden(true, true);
    GrafikSetNullpunkt(true, true);
    GrafikSetAspekt(0);
    GrafikSetZeitachse(false);
    GrafikSetGroesse(800, 600, 2, 2, true);
    GrafikSetFormat("%.0n", "%.0n");
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetTitel("Wiederverwendung", "Anzahl Starts", "Kosten");
    GrafikSetLegendeUnten(true);
    GrafikSetSpline(false);
    for (size_t j = 0; j < r.Serien.size(); ++j) {
        // Works on a copy, because r is const and its series must stay as calculated. Index j
        // stays within the ten colours, as there are at most ten levels.
        TMesswerte s = r.Serien[j];
        GrafikAddSerie(s, kWiederverwendungFarben[j], zahlen::Format("Wiederverwendung: %d", {r.Stufen[j]}));
    }
}
