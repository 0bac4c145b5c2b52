/*
 * Turns orbital elements and recorded flight paths into curve points and puts them on the one
 * shared chart. The point functions only fill a TMesswerte, the Add functions hand such a series
 * to the chart, and the Zeichne functions compose whole pictures from both. A picture is reset and
 * set up first, then gets its series, is drawn, and receives the disc of the central body last, as
 * lines on the finished chart. Distances are divided by `scale` on the way, so limits such as
 * maxdist stay in the unit of the elements.
 */
#include "charts/bahnplots.hpp"

#include <algorithm>
#include <cmath>

#include "charts/farbtabelle.hpp"
#include "charts/grafikauswahl.hpp"
#include "charts/xygrafik.hpp"
#include "core/konstanten.hpp"
#include "core/planetentabelle.hpp"
#include "core/simulation/simulation.hpp"
#include "core/sincos_hoehe.hpp"

namespace {
constexpr double kPi = 3.14159265358979323846;
// Radians per degree.
constexpr double kGradZuRad = kPi / 180.0;

void serie_hinzufuegen(TMesswerte s, int farbe, const std::string& name) { GrafikAddSerie(s, farbe, name); }

bool gueltiger_planet(int p) { return p >= 0 && p < static_cast<int>(Planetentabelle.size()); }
bool gueltiger_mond(int m) { return m >= 0 && m < static_cast<int>(Mondtabelle.size()); }
}  // namespace

// KleineHalbachse takes a * (1 - e²), the semi-latus rectum, and not the minor semi-axis;
// HalbeNebenachse relies on that. For a = 100 and e = 0.5 it is 75, with apo 150 and Peri 50.
TOrbitalelements bahn_aus_tabelle(double a, double e, double perihel_grad)
{
    TOrbitalelements b;
    b.Halbachse = a;
    b.Exzentrizitaet = e;
    b.KleineHalbachse = a * (1 - e * e);
    b.apo = a * (1 + e);
    b.Peri = a * (1 - e);
    b.ArgPi = perihel_grad * kGradZuRad;
    b.LonPer = b.ArgPi;
    return b;
}

// With p = b² / a the minor semi-axis is sqrt(a * p): 100 and 75 give 86.6. Negative or non-finite
// input, as from a hyperbola with its negative a, gives NaN, on which the outline functions leave
// their series empty.
double HalbeNebenachse(double a, double p)
{
    if (!std::isfinite(a) || !std::isfinite(p) || a < 0 || p < 0)
        return std::nan("");
    return std::sqrt(a * p);
}

double HalbeNebenachse(const TOrbitalelements& bahn) { return HalbeNebenachse(bahn.Halbachse, bahn.KleineHalbachse); }

// An ellipse about its centre, with 361 points so that the last one closes the curve. x_offset is
// subtracted after the division and is therefore in chart units.
void BahnEllipsePunkte(const TOrbitalelements& bahn, TMesswerte& serie, double scale, double x_offset)
{
    serie.clear();
    const double b = HalbeNebenachse(bahn);
    if (std::isnan(b))
        return;
    serie.reserve(361);
    for (int i = 0; i <= 360; ++i)
        serie.push_back({SinGrad(i) * bahn.Halbachse / scale - x_offset, CosGrad(i) * b / scale, 0});
}

namespace {

// The angle of outline point i, degrees in radians rounded to single
// precision as the outlines take it.
double umriss_winkel(int i)
{
    // The product is formed in double and only the result is rounded; moving a cast shifts the
    // points in their last digits.
    return static_cast<double>(static_cast<float>(static_cast<double>(static_cast<float>(i)) * kPi / 180.0));
}

}  // namespace

// The outline is shifted by a - Peri, which puts a focus at the origin: with a = 100 and Peri =
// 50, X runs from -50 to 150. The 360 points do not repeat the first one, so the curve is not
// closed.
void Ellipsenpunkte(const TOrbitalelements& bahn, TMesswerte& serie, double scale)
{
    serie.clear();
    const double b = HalbeNebenachse(bahn);
    if (std::isnan(b))
        return;
    const double a = bahn.Halbachse;
    serie.resize(360);
    for (int i = 0; i < 360; ++i) {
        const double t = umriss_winkel(i);
        serie[i].X = std::sin(t) * a / scale + (a - bahn.Peri) / scale;
        serie[i].Y = std::cos(t) * b / scale;
    }
}

// Uses the same angles as Ellipsenpunkte, so points of equal index lie in the same direction from
// the centre of their outline.
void Kreispunkte(TMesswerte& serie, double radius, double scale)
{
    const double r = radius / scale;
    serie.assign(360, TMessrecord{});
    for (int i = 0; i < 360; ++i) {
        const double t = umriss_winkel(i);
        serie[i].X = std::sin(t) * r;
        serie[i].Y = std::cos(t) * r;
    }
}

// Steps the true anomaly by one degree, starting at -179 because v is raised before its first use.
// A closed orbit runs to 180; one with negative apo, a hyperbola, ends at 90. Points that are
// undefined or farther out than maxdist are left out, so the series may be shorter or empty.
void HelioBahnPunkte(const TOrbitalelements& bahn, TMesswerte& serie, double scale, double maxdist)
{
    serie.clear();
    const double ende = bahn.apo < 0 ? 90.0 : 180.0;
    double v = -180.0;
    for (int n = 0; n < 361 && v < ende; ++n) {
        v += 1.0;
        TOrbitalelements b = bahn;
        b.TrueAnomalyPi = v * kGradZuRad;
        // A circular orbit has no periapsis: the conversion takes its point
        // from the true longitude (in the plane) or the argument of latitude.
        b.Truelon = b.ArgLat = b.TrueAnomalyPi;
        // beyond the asymptotes of an open orbit the point is undefined
        if (1.0 + b.Exzentrizitaet * std::cos(b.TrueAnomalyPi) <= 0.0) continue;
        // The Sun's mass also serves for orbits round planets: only the position is read from k,
        // and for given elements the central mass affects the speed, not the place.
        Himmelskoerper k;
        HimmelskoerperAusBahnelementen(b, k, konst::Sonnenmasse);
        if (std::isnan(k.Px) || std::isnan(k.Py)) continue;
        if (std::hypot(k.Px, k.Py) > maxdist) continue;
        serie.push_back({k.Px / scale, k.Py / scale, 0});
    }
}

// Polar equation with the focus at the origin and the periapsis on the positive x axis: a = 100
// and e = 0.5 give r = 50 at 0 degrees and 150 at 180. The range -1 to 358 covers each degree once
// without closing the curve.
void KegelschnittPunkte(TMesswerte& serie, double a, double e, double scale)
{
    serie.clear();
    serie.reserve(360);
    for (int i = -1; i <= 358; ++i) {
        const double v = i * kGradZuRad;
        // For e > 1 the denominator turns negative beyond the asymptotes; fabs keeps r positive
        // there.
        const double r = std::fabs(a * (1 - e * e) / (1 + e * std::cos(v)));
        serie.push_back({r * std::cos(v) / scale, r * std::sin(v) / scale, 0});
    }
}

void AddHelioBahnSerie(const TOrbitalelements& bahn, const std::string& name, int farbe, double scale, double maxdist)
{
    TMesswerte s;
    HelioBahnPunkte(bahn, s, scale, maxdist);
    GrafikAddSerie(s, farbe, name);
}

void AddKegelschnittSerie(const std::string& name, int farbe, double a, double e, double scale)
{
    TMesswerte s;
    KegelschnittPunkte(s, a, e, scale);
    GrafikAddSerie(s, farbe, name);
}

// Only size and shape are taken over; the direction of the periapsis in `bahn` has no effect,
// unlike in AddHelioBahnSerie.
void AddKegelschnittSerie(const TOrbitalelements& bahn, const std::string& name, int farbe, double scale)
{
    AddKegelschnittSerie(name, farbe, bahn.Halbachse, bahn.Exzentrizitaet, scale);
}

// With e = 0 the polar equation gives r = radius in every direction.
void AddKreisbahnSerie(const std::string& name, int farbe, double radius, double scale)
{
    AddKegelschnittSerie(name, farbe, radius, 0.0, scale);
}

// Fills the disc with horizontal chords. The callers here do this after drawing the chart, and the
// name is not used.
void ZeichnePlanetenscheibe(const std::string& /*name*/, int farbe, double radius, double scale)
{
    const double R = radius / scale;
    if (!std::isfinite(R)) return;
    // t in radians: the chords fall at scattered heights over the whole disc
    for (int n = 0; n <= 1000; ++n) {
        // About 35 chords make one turn, but 0.18 does not divide the turn evenly, so each of the
        // roughly 28 turns falls between the chords of the earlier ones.
        const double t = n * 0.18;
        if (t > 180.0) break;
        GrafikLinie(farbe, StiftDurchgezogen, R * std::cos(t), R * std::sin(t), -R * std::cos(t), R * std::sin(t));
    }
}

namespace {

// The planetocentric chart: set-up, the moons of `planet` within range
// (none for planet -1), the paths, drawn.
void planetozentrisch_zeichnen(int planet, const TOrbitalelements& bahn, const TMesswerte& weg1, double distanz,
                               const TMesswerte& weg2)
{
    GrafikReset();
    GrafikSetGroesse(700, 700, 2, 3, true);
    GrafikSetAspekt(1);
    GrafikSetFont("Arial Narrow", 14);
    GrafikSetRunden(true, true);
    GrafikSetFormat("%.0n", "%.0n");
    GrafikSetTitel("Simulation Planetozentrisch", "km", "km");
    // distanz and apo are in metres, the moon table in km; the limit is converted so that both can
    // be compared and the moons added with scale 1.
    const double grenze = std::max(distanz, bahn.apo) / 1000.0;
    for (int i = 0; i < static_cast<int>(Mondtabelle.size()); ++i) {
        const auto& m = Mondtabelle[i];
        if (static_cast<int>(m.Planet) == planet && m.Abstand < grenze)
            AddKegelschnittSerie(std::string(m.Bezeich), Farbtabelle[i], m.Abstand, m.Exzent, 1);
    }
    // Paths of fewer than three points are not shown. The second is compared by address: a caller
    // with one path can pass the same object twice without getting it drawn twice.
    if (weg1.size() > 2) serie_hinzufuegen(weg1, 0x0000FF, "Weg Sonde");
    if (weg2.size() > 2 && &weg2 != &weg1) serie_hinzufuegen(weg2, 0x800000, "Weg Sonde 2");
    GrafikZeichnen();
}

}  // namespace

void ZeichnePlanetozentrischeSimulation(int planet, const TOrbitalelements& bahn, const TMesswerte& weg1,
                                        double distanz, const TMesswerte& weg2)
{
    planetozentrisch_zeichnen(planet, bahn, weg1, distanz, weg2);
    if (gueltiger_planet(planet))
        ZeichnePlanetenscheibe(std::string(Planetentabelle[planet].Name), 0x808080, Planetentabelle[planet].Radius, 1);
}

// Planet -1 matches no moon, so just the paths appear around the moon's disc.
void ZeichneMondzentrischeSimulation(int mond, const TOrbitalelements& bahn, const TMesswerte& weg1, double distanz,
                                     const TMesswerte& weg2)
{
    planetozentrisch_zeichnen(-1, bahn, weg1, distanz, weg2);
    if (gueltiger_mond(mond))
        ZeichnePlanetenscheibe(std::string(Mondtabelle[mond].Bezeich), 0x808080, Mondtabelle[mond].Radius, 1);
}

void ZeichneHeliozentrischeSimulation(const TOrbitalelements& ohne_swingby, const TOrbitalelements& mit_manoever,
                                      const TOrbitalelements& nach_swingby, int planet, double zielabstand,
                                      const std::string& nach_swingby_name)
{
    GrafikReset();
    GrafikSetGroesse(700, 700, 2, 3, true);
    GrafikSetFont("Arial Narrow", 14);
    GrafikSetRunden(true, true);
    GrafikSetFormat("%.0n", "%.0n");
    GrafikSetTitel("Simulation Heliozentrisch", "Mill. km", "Mill. km");
    GrafikSetAspekt(1);
    GrafikeinstellungenLaden();

    const auto& erde = Planetentabelle[Planetnamen::Erde];
    const TOrbitalelements erdbahn = bahn_aus_tabelle(erde.Abstand, erde.Exzentrizitaet, erde.Perihellaenge);
    // For an invalid planet index these elements keep their defaults and the name stays empty.
    TOrbitalelements planetbahn;
    std::string planetname;
    if (gueltiger_planet(planet)) {
        const auto& p = Planetentabelle[planet];
        planetbahn = bahn_aus_tabelle(p.Abstand, p.Exzentrizitaet, p.Perihellaenge);
        planetname = std::string(p.Name);
    }
    // The 0.0 keeps the negative apo of open orbits from becoming the limit.
    double w = std::max({0.0, ohne_swingby.apo, mit_manoever.apo, nach_swingby.apo, erdbahn.apo, planetbahn.apo});

    // Besides adding the path this raises w to its largest coordinate, so the paths must come
    // before the orbits, which are cut at w. A hyperbola is thereby shown as far out as the flight
    // went. Non-finite coordinates do not touch w.
    auto weg = [&](const TMesswerte& quelle, int farbe, const std::string& name) {
        TMesswerte s;
        s.reserve(quelle.size());
        for (const auto& p : quelle) {
            s.push_back({p.X / 1e9, p.Y / 1e9, farbe});
            if (std::isfinite(p.X)) w = std::max(w, std::fabs(p.X));
            if (std::isfinite(p.Y)) w = std::max(w, std::fabs(p.Y));
        }
        GrafikAddSerie(s, farbe, name);
    };
    if (ZeichneWegepunkte) weg(SondenBahnpunkte, 0x0000FF, "Weg Sonde");
    if (ZeichneFreiflugbahn) weg(PlanetenBahnpunkte, 0x808000, "Weg " + planetname);
    // Only an apo of exactly 0 counts as no orbit; a negative one belongs to an open orbit and is
    // drawn.
    if (ZeichneAnfangsbahn && ohne_swingby.apo != 0)
        AddHelioBahnSerie(ohne_swingby, "Bahn ohne Swingby", 0xFF0000, 1e9, w);
    if (ZeichneEndbahn && nach_swingby.apo != 0) AddHelioBahnSerie(nach_swingby, nach_swingby_name, 0x800080, 1e9, w);
    if (ZeichneZielbahn) AddKreisbahnSerie("Zielabstand", 0x808000, zielabstand, 1e9);
    if (ZeichneNachEinfangen) AddHelioBahnSerie(mit_manoever, "Bahn mit ΔV-Manöver", 0x800000, 1e9, w);
    // The table orbits are in km and the flight's own in metres, so 1e6 here and 1e9 above both
    // lead to million km.
    if (ZeichneStartkreisbahn && erdbahn.apo != 0) AddHelioBahnSerie(erdbahn, "Erde", 0x008000, 1e6, w);
    if (ZeichneEndkreisbahn && planetbahn.apo != 0) AddHelioBahnSerie(planetbahn, planetname, 0x00FF00, 1e6, w);
    if (ZeichneHimmelskoerper) AddKreisbahnSerie("Sonne", 0x000080, 6.96265e8, 1e9);
    GrafikSetAspekt(1);
    GrafikZeichnenAspekt();
}

namespace {

// Common body of the transfer charts. `transfer` may be null and is read only when `skaliert` is
// false; the scaled chart shows start and end orbit alone.
void transfer_zeichnen(const TOrbitalelements& start, const TOrbitalelements* transfer, const TOrbitalelements& ende,
                       const TCalcRecord& zk, bool skaliert)
{
    GrafikReset();
    GrafikSetGroesse(700, 700, 2, 3, true);
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetRunden(true, true);
    GrafikSetFormat("%.1n", "%.1n");
    if (!skaliert) GrafikSetLegendeUnten(true);
    // Faktor is both the divisor of the points and the choice of the axis unit: above 1000 the
    // axes read million km.
    const double F = zk.Faktor;
    if (F > 1000)
        GrafikSetTitel("Simulation Heliozentrisch", "Mill. km", "Mill. km");
    else if (skaliert)
        GrafikSetTitel("Simulation Planetozentrisch", "1000 km", "1000 km");
    else
        GrafikSetTitel("Simulation Planetozentrisch", "km", "km");

    double w = 0;
    if (skaliert) {
        w = std::max({0.0, start.apo, ende.apo});
    } else {
        // The farthest distance is worked out from the elements instead of taken from apo: a =
        // 10000 and e = 0.5 give 15000. A hyperbola gives a negative value and leaves w to the
        // other orbits.
        w = std::max({0.0, (start.Exzentrizitaet + 1) * start.Halbachse, (ende.Exzentrizitaet + 1) * ende.Halbachse});
        if (transfer) w = std::max(w, (transfer->Exzentrizitaet + 1) * transfer->Halbachse);
    }
    // The farthest orbit itself must stay in: its points, computed from the
    // elements, lie at that distance only to rounding (a circle would lose
    // about half of them).
    w *= 1 + 1e-9;

    AddHelioBahnSerie(start, "Startbahn", 0xFF0000, F, w);
    if (skaliert) {
        AddHelioBahnSerie(ende, "Endbahn", 0x800000, F, w);
    } else {
        AddHelioBahnSerie(ende, "Endbahn", 0x800080, F, w);
        if (transfer) AddHelioBahnSerie(*transfer, "Übergangsbahn", 0x800000, F, w);
    }

    int index = zk.Index;
    Arttype art = zk.art;
    // The Earth is treated as a planet from here on, so it gets its moons now and its disc after
    // drawing through the same branches.
    if (art == AErde) {
        index = static_cast<int>(Planetnamen::Erde);
        art = APlanet;
    }
    if (art == APlanet && gueltiger_planet(index)) {
        // Takes back the legend position set above, even if no moon turns out to lie within w.
        if (!skaliert) GrafikSetLegendeUnten(false);
        for (int i = 0; i < static_cast<int>(Mondtabelle.size()); ++i) {
            const auto& m = Mondtabelle[i];
            if (static_cast<int>(m.Planet) != index) continue;
            if (skaliert) {
                // The scaled chart tests the mean distance and draws the whole orbit; the other
                // one tests the farthest distance.
                if (m.Abstand < w) AddKegelschnittSerie(std::string(m.Bezeich), Farbtabelle[i], m.Abstand, m.Exzent, F);
            } else if ((m.Exzent + 1) * m.Abstand < w) {
                AddHelioBahnSerie(bahn_aus_tabelle(m.Abstand, m.Exzent), std::string(m.Bezeich), Farbtabelle[i], F, w);
            }
        }
    } else if (art == ASonneInKM) {
        if (!skaliert) GrafikSetLegendeUnten(false);
        for (int j = skaliert ? 0 : 1; j <= 10; ++j) {
            const auto& p = Planetentabelle[j];
            // Here the scaled chart is the stricter one: a planet must fit with its aphelion.
            // Otherwise the mean distance decides, and the part of the orbit beyond w is left out
            // by HelioBahnPunkte.
            const double d = skaliert ? (p.Exzentrizitaet + 1) * p.Abstand : p.Abstand;
            if (d < w)
                AddHelioBahnSerie(bahn_aus_tabelle(p.Abstand, p.Exzentrizitaet, p.Perihellaenge), std::string(p.Name),
                                  Farbtabelle[j], F, w);
        }
    }
    GrafikSetAspekt(1);
    GrafikZeichnenAspekt();

    // Uses the index and kind as changed above. The disc takes the same divisor F as the orbits,
    // so it appears in true proportion to them.
    if (art == APlanet && gueltiger_planet(index))
        ZeichnePlanetenscheibe(std::string(Planetentabelle[index].Name), 0x808080, Planetentabelle[index].Radius, F);
    else if (art == AMond && gueltiger_mond(index))
        ZeichnePlanetenscheibe(std::string(Mondtabelle[index].Bezeich), 0x808080, Mondtabelle[index].Radius, F);
    else if (art == ASonneInKM && !skaliert)
        ZeichnePlanetenscheibe("Sonne", 0x808080, Planetentabelle[Planetnamen::TheSonne].Radius, F);
}

}  // namespace

void ZeichneTransferbahnen(const TOrbitalelements& start, const TOrbitalelements& transfer, const TOrbitalelements& ende,
                           const TCalcRecord& zentralkoerper)
{
    transfer_zeichnen(start, &transfer, ende, zentralkoerper, false);
}

void ZeichneTransferbahnenSkaliert(const TOrbitalelements& start, const TOrbitalelements& ende,
                                   const TCalcRecord& zentralkoerper)
{
    transfer_zeichnen(start, nullptr, ende, zentralkoerper, true);
}

// Accepts a transfer orbit but ignores it; the picture is the same as from the version without
// one.
void ZeichneTransferbahnenSkaliert(const TOrbitalelements& start, const TOrbitalelements& /*transfer*/,
                                   const TOrbitalelements& ende, const TCalcRecord& zentralkoerper)
{
    transfer_zeichnen(start, nullptr, ende, zentralkoerper, true);
}
