/*
 * Computes the Earth's distance to Mercury, Venus or Mars day by day and turns it into table rows,
 * a line chart and bin counts for a histogram. Both modes look up the planet's constants first.
 * The date mode steps through calendar days and samples approximate positions; the simulation
 * integrates Sun, Earth and planet and collects its statistics in a callback. Each returns the
 * days per bin, which AbstandHistogramm later draws with the same planet's parameters. Distances
 * are computed in metres and divided by 1e9 for output. The date functions work on whole days and
 * carry the date mode's month arithmetic.
 */
#include "missions/planets/planetenabstand.hpp"

#include <cmath>
#include <utility>

#include "charts/xygrafik.hpp"
#include "core/eingabepruefung.hpp"
#include "core/ganzzahl.hpp"
#include "core/messwerte.hpp"
#include "core/planetenpositionen.hpp"
#include "core/rechenfehler.hpp"
#include "core/simulation/simulation.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ausgabe_bloecke.hpp"

using zahlen::Format;

namespace {

constexpr double kTag = 86400.0;
// The days of the date mode: from the first of a month to the first of the
// month after this many days later.
constexpr double kDatumsmodusTage = 780;
// Days between 01.03.0000 (proleptic Gregorian) and 30.12.1899.
constexpr long long kTageBis1899 = 693899;

// The planet number of the Earth for PlanetPosition.
constexpr int kErde = 3;

// The initialisers follow the member order of AbstandParameter. Here 51840000 s are 600 days,
// which a step of 10 s covers in 5184000 steps; bins 8 to 22 become bars at 80 to 220 million km.
const AbstandParameter kMerkur{1,
                               false,
                               10,
                               51840000,
                               "Abstand Erde-Merkur",
                               "",
                               8,
                               22,
                               "Abstände Merkur - Erde",
                               "Merkur: Verteilung der Tage nach Distanz",
                               {-5.638022e10, -2.984971e10, 2.773187e9, 12547.442889, -41028.111541, -4504.635430,
                                3.285e23}};
// 50284800 s are 582 days, simulated only when no date was chosen.
const AbstandParameter kVenus{2,
                              true,
                              30,
                              50284800,
                              "Abstand Erde-Venus",
                              "Abstand Venus",
                              4,
                              26,
                              "Abstände Venus - Erde",
                              "Venus: Verteilung der Tage nach Distanz",
                              {-9.224554e10, 5.432072e10, 6.088137e9, -17948.429273, -30320.112977, 618.647138,
                               4.87e24}};
// 475200000 s are 5500 days, so this run covers far more time than the 780-odd days of the date
// mode.
const AbstandParameter kMars{4,
                             true,
                             30,
                             475200000,
                             "Abstand Erde-Mars",
                             "Abstand Mars",
                             6,
                             41,
                             "Abstände Mars - Erde",
                             "Mars: Verteilung der Tage nach Distanz",
                             {-1.403358e11, 2.009973e11, 7.668116e9, -18951.320127, -11797.655728, 217.116252,
                              6.419e23}};

// Counts one distance (millions of km) in its bin ⌈d / 10⌉; a distance
// that is not a number, or below zero, counts nowhere.
void zaehlen(std::vector<int>& tage, double d)
{
    // This test has to come before Trunc, because an infinite or undefined value has no integer
    // bin.
    if (!(d >= 0) || !std::isfinite(d))
        return;
    // Rounding up puts the upper edge into the bin: 78.3 and 80 both give bin 8, 80.1 gives bin 9.
    // Only a distance of exactly 0 lands in bin 0.
    const long long bin = Trunc(std::ceil(d / 10));
    // Far beyond any planet: a bin that large would only waste memory.
    if (bin > 100000)
        return;
    // The vector grows only as far as the largest bin seen, so readers must check its size before
    // indexing.
    if (static_cast<std::size_t>(bin) >= tage.size())
        tage.resize(static_cast<std::size_t>(bin) + 1, 0);
    ++tage[static_cast<std::size_t>(bin)];
}

// Clears the body first, so that fields the start state doesn't supply don't reach the simulation
// uninitialised.
Himmelskoerper koerper(const AbstandStartzustand& s)
{
    Himmelskoerper k;
    HimmelskoerperLeeren(k);
    k.Px = s.x;
    k.Py = s.y;
    k.Pz = s.z;
    k.vx = s.vx;
    k.vy = s.vy;
    k.vz = s.vz;
    k.Masse = s.Masse;
    return k;
}

double abstand(const Himmelskoerper& a, const Himmelskoerper& b)
{
    return Laenge3D(a.Px - b.Px, a.Py - b.Py, a.Pz - b.Pz);
}

// Expects millions of km; callers holding metres divide by 1e9 first.
std::string mill_km(double d) { return Format("%.5g Mill. km", {d}); }

}  // namespace

// The reference points to a constant that lives as long as the program, so callers may keep it.
// Mars leaves the switch and takes the last return, which gives every path a result.
const AbstandParameter& AbstandParameterVon(AbstandPlanet p)
{
    switch (p) {
    case AbstandPlanet::Merkur:
        return kMerkur;
    case AbstandPlanet::Venus:
        return kVenus;
    case AbstandPlanet::Mars:
        break;
    }
    return kMars;
}

// The year is counted from March, so January and February belong to the year before and a leap day
// falls at its end. For 30.12.1899 the era is 4 and the day within it 109511: 4 * 146097 + 109511
// - 693899 = 0, the zero point of the date values. The arguments are not checked for being a real
// date.
double DatumWert(int jahr, int monat, int tag)
{
    // Days from civil (H. Hinnant), counted from 01.03.0000.
    const long long y = monat <= 2 ? jahr - 1 : jahr;
    // Integer division rounds towards zero, so negative years are shifted by 399 first to round
    // down; year -1 then gives era -1 and yoe 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long m = monat;
    // The formula yields the days before the month, counted from March: 0 for March, (153 + 2) / 5
    // = 31 for April.
    const long long doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + tag - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<double>(era * 146097 + doe - kTageBis1899);
}

// Inverse of DatumWert. A time of day is dropped by the floor, which also rounds downwards for
// dates before 1899.
void DatumTeile(double datum, int& jahr, int& monat, int& tag)
{
    const long long z = Trunc(std::floor(datum)) + kTageBis1899;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // The correction terms take out the leap days before dividing by 365. On the last day of an
    // era, 146096, they give 145999 / 365 = 399; without them the result would be 400, a year
    // outside the era.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    tag = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    monat = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    jahr = static_cast<int>(yoe + era * 400 + (monat <= 2 ? 1 : 0));
}

std::string DatumText(double datum)
{
    int j = 0, m = 0, t = 0;
    DatumTeile(datum, j, m, t);
    return Format("%.2d.%.2d.%.4d", {t, m, j});
}

double Monatserster(double datum)
{
    int j = 0, m = 0, t = 0;
    DatumTeile(datum, j, m, t);
    return DatumWert(j, m, 1);
}

// The result always lies after d0 + 780 days, even if that day is itself the first of a month.
// From 01.01.2020 the 780 days lead to 19.02.2022, so the end is 01.03.2022; December moves on to
// January of the next year.
double AbstandEnddatum(double d0)
{
    int j = 0, m = 0, t = 0;
    DatumTeile(d0 + kDatumsmodusTage, j, m, t);
    return m == 12 ? DatumWert(j + 1, 1, 1) : DatumWert(j, m + 1, 1);
}

AbstandErgebnis AbstandDatumsmodus(AbstandPlanet p, double datum, erg::TErgebnisTabelle& tab)
{
    const AbstandParameter& par = AbstandParameterVon(p);
    if (!par.Datumsmodus)
        throw Rechenfehler("Für diesen Planeten gibt es nur die Simulation.");
    // Checked before Monatserster, which converts the value to an integer.
    if (Eingabefehler f = eingabepruefung::Zahl(datum, {"Ungültiges Datum."}))
        throw Rechenfehler(f);
    const double d0 = Monatserster(datum);
    const double d1 = AbstandEnddatum(d0);

    AbstandErgebnis r;
    TMesswerte erdserie, planetenserie, abstandsserie;
    double minimum = 1e20, maximum = 0, summe = 0, quadratsumme = 0;
    double am_minimum = d0, am_maximum = d0;
    long long tage = 0;
    Himmelskoerper erde, planet;
    // Both ends are included: 01.01.2020 to 01.03.2022 gives 791 samples. The date values are
    // whole numbers, which a double steps through exactly, so the last day isn't lost to rounding.
    for (double t = d0; t <= d1; t += 1, ++tage) {
        PlanetPosition(kErde, erde, t);
        PlanetPosition(par.Planetennummer, planet, t);
        const double j = static_cast<double>(tage);
        const double d = abstand(erde, planet) / 1e9;
        erdserie.push_back({j, Laenge3D(erde.Px, erde.Py, erde.Pz) / 1e9, 0});
        planetenserie.push_back({j, Laenge3D(planet.Px, planet.Py, planet.Pz) / 1e9, 0});
        abstandsserie.push_back({j, d, 0});
        zaehlen(r.Tage, d);
        // The strict comparisons keep the earliest day when several share the same extreme. The
        // start values 0 and 1e20 make the first day set both.
        if (d > maximum) {
            maximum = d;
            am_maximum = t;
        }
        if (d < minimum) {
            minimum = d;
            am_minimum = t;
        }
        summe += d;
        quadratsumme += d * d;
    }

    erg::SetGridHeader(tab, {"Parameter", "Wert"});
    const double n = static_cast<double>(tage);
    erg::AddGridRow(tab, {"Minimaler Abstand", mill_km(minimum)});
    erg::AddGridRow(tab, {"Maximaler Abstand", mill_km(maximum)});
    erg::AddGridRow(tab, {"Minimaler Abstand am", DatumText(am_minimum)});
    erg::AddGridRow(tab, {"Maximaler Abstand am", DatumText(am_maximum)});
    erg::AddGridRow(tab, {"Mittlerer Abstand", mill_km(summe / n)});
    erg::AddGridRow(tab, {"Mittlerer Quadratischer Abstand", mill_km(std::sqrt(quadratsumme / n))});
    erg::AdjustTableWidth(tab);

    GrafikReset();
    GrafikSetTitel("Abstandsdiagramm", "Tage vom " + DatumText(d0), "Abstand [Mill. km]");
    GrafikAddSerie(std::move(abstandsserie), 0x008000, par.Abstandsserie);
    GrafikAddSerie(std::move(planetenserie), 0x0000FF, par.Planetenserie);
    GrafikAddSerie(std::move(erdserie), 0x800000, "Abstand Erde");
    return r;
}

// The array order is fixed: 0 is the Sun, 1 the Earth, 2 the planet. The callback and the indices
// in sim rely on it.
AbstandErgebnis AbstandSimulation(AbstandPlanet p, erg::TErgebnisTabelle& tab)
{
    const AbstandParameter& par = AbstandParameterVon(p);
    Koerperarray k(3);
    HimmelskoerperLeeren(k[0]);
    k[0].Masse = kAbstandSonnenmasse;
    k[1] = koerper(kAbstandErdeStart);
    k[2] = koerper(par.Planet);

    TSimType sim;
    SimTypeVorbelegen(sim);
    sim.Step = par.Step;
    sim.Maxzeit = par.Maxzeit;
    sim.Abbruchkriterium = Zeitdauererreicht;
    sim.Faktor = 1e6;
    sim.Indexobjekt = 1;
    sim.IndexBody = 0;
    // Fenster and Distoffset serve as accumulators in this run: the sum of the squared distances
    // and the number of samples. Currentdistance takes the plain sum. Mindist and Maxentfernung
    // hold the extremes, all in metres.
    sim.Fenster = 0;
    sim.Distoffset = 0;

    // One point a day: (whole days, distance in millions of km).
    TMesswerte abstandswerte;
    abstandswerte.reserve(static_cast<std::size_t>(par.Maxzeit / kTag) + 2);
    double tageszaehler = 0;
    NKoerperSimulation(k, sim, [&](Koerperarray& b, TSimType& s) {
        // A time within the first step marks the beginning of a run, where the day counter has to
        // start from 0.
        if (s.Abbruchzeit <= s.Step)
            tageszaehler = 0;
        const double d = abstand(b[1], b[2]);
        if (d < s.Mindist)
            s.Mindist = d;
        if (d > s.Maxentfernung)
            s.Maxentfernung = d;
        s.Fenster += d * d;
        s.Distoffset += 1;
        s.Currentdistance += d;
        // The statistics above take in every call, but the series takes only the first call past
        // each day boundary. With a step of 10 s these are 10 s (day 0), then 86410 s (day 1), and
        // so on.
        if (s.Abbruchzeit > tageszaehler) {
            abstandswerte.push_back({std::floor(s.Abbruchzeit / kTag), d / 1e9, 0});
            tageszaehler += kTag;
        }
        // True lets the run go on; the callback itself never asks for an end.
        return true;
    });
    const Laufergebnis& ende = LetzterLauf();
    // Rejected input stops here, before any row is written or the chart is reset. Other early ends
    // still produce output for the time reached.
    if (ende.Grund == Laufende::Eingabefehler)
        throw Rechenfehler(ende.Meldung);

    AbstandErgebnis r;
    if (ende.Grund != Laufende::Zeitlimit)
        r.Hinweis = ende.Meldung;
    // The histogram uses the daily points rather than every step, so its bars count days.
    for (const TMessrecord& w : abstandswerte)
        zaehlen(r.Tage, w.Y);

    erg::SetGridHeader(tab, {"Parameter", "Wert"});
    erg::AddGridRow(tab, {"Simulationsdauer", Tsonne::Sectostr(sim.Abbruchzeit, true)});
    erg::AddGridRow(tab, {"Minimaler Abstand", mill_km(sim.Mindist / 1e9)});
    erg::AddGridRow(tab, {"Maximaler Abstand", mill_km(sim.Maxentfernung / 1e9)});
    // Distoffset is the sample count here, so this is the mean over all steps, not over the daily
    // points.
    erg::AddGridRow(tab, {"Mittlerer Abstand", mill_km(sim.Currentdistance / sim.Distoffset / 1e9)});
    erg::AddGridRow(tab, {"Quadrierter Mittlerer Abstand", mill_km(std::sqrt(sim.Fenster / sim.Distoffset) / 1e9)});
    erg::AdjustTableWidth(tab);

    GrafikReset();
    GrafikAddSerie(std::move(abstandswerte), 0x0000FF, par.Abstandsserie);
    GrafikSetTitel("Abstandsdiagramm", "Tage", "Abstand [Mill. km]");
    return r;
}

// Must follow the mode, since both modes call GrafikReset and that would undo these settings.
void AbstandGrafikFertig()
{
    Grafikvorgaben(false, false);
    GrafikSetLegendeUnten(true);
}

// Draws only the bins BalkenVon to BalkenBis; days in other bins stay in r.Tage but get no bar.
// The bar at x = 60 stands for distances above 50 and up to 60 million km.
void AbstandHistogramm(AbstandPlanet p, const AbstandErgebnis& r, ChartDaten& chart)
{
    const AbstandParameter& par = AbstandParameterVon(p);
    chart.serien.clear();
    ChartSerie balken;
    balken.art = ChartSerienArt::Balken;
    balken.titel = par.Balkentitel;
    for (int bin = par.BalkenVon; bin <= par.BalkenBis; ++bin) {
        const auto i = static_cast<std::size_t>(bin);
        // Bins beyond the largest distance counted don't exist in the vector and show as 0.
        balken.AddXY(bin * 10.0, i < r.Tage.size() ? r.Tage[i] : 0);
    }
    chart.serien.push_back(std::move(balken));
    chart.SetTitel(par.Diagrammtitel);
    chart.titel_groesse = 15;
    chart.unten.schriftgroesse = 12;
    chart.links.schriftgroesse = 12;
    chart.unten.titel = "Abstand [Mill.km]";
    chart.links.titel = "Tage";
    chart.legende_groesse = 14;
    chart.legende = LegendenAusrichtung::Unten;
    chart.legende_sichtbar = false;
}
