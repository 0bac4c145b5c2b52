/*
 * Computes what a speed change at a chosen height does to an orbit. The start orbit is converted
 * to a position and velocity at the burn point, the velocity is changed, and the new orbit is
 * derived from the result. `ImpulsAnBahnpunkt` does this for the single computation and for each
 * table row, and the chart takes its result. Inputs are heights in display units and degrees,
 * while the orbit records hold metres from the centre and radians, so most conversions sit at
 * these borders.
 */
#include "missions/transfers/impuls_an_bahnpunkt.hpp"

#include <algorithm>
#include <cmath>

#include "charts/bahnplots.hpp"
#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "core/simulation/simulation_bericht.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ausgabe_bloecke.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"

using zahlen::Format;

namespace {

// Radians per degree.
constexpr double kGradZuRad = M_PI / 180;

// Written as a negation so that 0 counts as open, just like a negative apoapsis.
bool offen(const BahnpunktImpulsEingabe& e) { return !(e.apostart > 0); }

// Heights (km) of an orbit record's apsides.
double hoehe_km(double m, const Bahnkoerper& k) { return m / 1000 - k.Radius; }

}  // namespace

Eingabefehler BahnpunktImpulsPruefen(const BahnpunktImpulsEingabe& e, const Bahnkoerper& k)
{
    using namespace eingabepruefung;
    if (Eingabefehler f = ErsterFehler(
            {BahnkoerperPruefen(k), Zahl(e.peristart, "peristart", "Die Periapsis"),
             Zahl(e.apostart, "apostart", "Die Apoapsis"), Zahl(e.Inklination, "Inklination", "Die Inklination"),
             Zahl(e.Aenderungpos, "Aenderungpos", "Die Position"),
             Zahl(e.dvchange, "dvchange", "Die Geschwindigkeitsänderung"),
             Zahl(e.Winkelaenderung, "Winkelaenderung", "Der Winkel")}))
        return f;
    // The open case has to come first: its apoapsis is 0 or less, so the ellipse test below would
    // refuse it for any positive periapsis.
    if (offen(e)) {
        if (Eingabefehler f = HyperbelPruefen(e.peristart, e.apostart, k, "apostart"))
            return f;
        if (e.Aenderungpos < e.peristart)
            return {"Die Position der Änderung darf auf einer Hyperbel nicht unter der Periapsis liegen.",
                    "Aenderungpos"};
        return {};
    }
    if (e.peristart > e.apostart)
        return {"Die Periapsis darf nicht über der Apoapsis liegen.", "peristart"};
    // Both ends are allowed, so on a circle exactly one height passes, the orbit's own.
    if (e.Aenderungpos < e.peristart || e.Aenderungpos > e.apostart)
        return {"Die Position der Änderung muss zwischen Periapsis und Apoapsis liegen.", "Aenderungpos"};
    return {};
}

BahnpunktImpuls ImpulsAnBahnpunkt(const BahnpunktImpulsEingabe& e, const Bahnkoerper& k)
{
    // Everything below relies on a valid orbit and on a burn point that lies on it, so bad input
    // ends here with an exception.
    FehlerWerfen(BahnpunktImpulsPruefen(e, k));
    BahnpunktImpuls r;
    const double f = k.Skalfaktor;
    TPlanet koerper = BahnkoerperObjekt(k);
    koerper.Setapoperi(e.peristart * f, e.apostart * f);
    // `s` is a reference: what is written to it lands in the returned start orbit.
    TOrbitalelements& s = r.Start;
    s.Inklpi = e.Inklination * kGradZuRad;
    s.Exzentrizitaet = koerper.Exzent();
    s.Halbachse = koerper.HalbachseMeter();
    // The semi-latus rectum a(1 − e²), of a hyperbola too.
    s.KleineHalbachse = (1 - s.Exzentrizitaet * s.Exzentrizitaet) * s.Halbachse;
    s.apo = koerper.ApoMeter();
    s.Peri = koerper.PeriMeter();
    // The report shows the start orbit's period beside the new one's.
    if (s.Exzentrizitaet < 1)
        s.Periode = koerper.Umlaufszeit();

    // Height to distance from the centre in metres: 200 km above a radius of 6378 km gives
    // 6,578,000 m.
    const double abstand = (e.Aenderungpos * f + k.Radius) * 1000;
    // With one distance all round, the distance cannot tell the angle, so the circle needs its own
    // branch.
    if (s.Exzentrizitaet == 0) {
        // On a circle every point is a periapsis.
        r.t = 0;
        s.TrueAnomalyPi = 0;
    } else {
        // The two time functions take different inputs: the open orbit a distance in metres, the
        // ellipse a height in km.
        r.t = offen(e) ? FlugzeitBisAbstand(s, abstand, k.Masse) : koerper.Segmentzeit(e.Aenderungpos * f);
        // Has to be set before the conversion below, which places the body at this angle.
        s.TrueAnomalyPi = Tsonne::TrueAnomalyFromAbstand(abstand, s.Halbachse, s.Exzentrizitaet);
    }

    Himmelskoerper z;
    HimmelskoerperAusBahnelementen(s, z, k.Masse);
    if (e.NurZAenderung) {
        // The change works against the present z speed: with 100 m/s, -300 becomes -200, and 60
        // becomes -40. Without z speed there is no direction to work against, and the orbit stays
        // as it is. The angle is not used in this mode.
        if (z.vz != 0)
            z.vz -= std::copysign(e.dvchange, z.vz);
    } else {
        // The change starts out along the motion: for a velocity of (3000, 4000, 0), `v` is 5000,
        // and 100 m/s splits into (60, 80, 0). All three parts are computed before the velocity is
        // altered.
        const double v = Laenge3D(z.vx, z.vy, z.vz);
        double dx = z.vx / v * e.dvchange, dy = z.vy / v * e.dvchange;
        const double dz = z.vz / v * e.dvchange;
        // Only the x and y parts are turned, about the z axis; the z part stays as computed.
        Drehen2D(dx, dy, e.Winkelaenderung * kGradZuRad);
        z.vx += dx;
        z.vy += dy;
        z.vz += dz;
    }
    BahnelementeAusHimmelskoerper(z, r.Neu, k.Masse);
    return r;
}

BahnpunktImpuls BahnpunktImpulsBerechnen(const BahnpunktImpulsEingabe& e, const Bahnkoerper& k,
                                         erg::TErgebnisTabelle& tab)
{
    // Computed before the table is touched, so refused input leaves the earlier rows in place.
    const BahnpunktImpuls r = ImpulsAnBahnpunkt(e, k);
    const double radius = k.Radius * 1000;
    erg::SetGridHeader(tab, {"Parameter", "Wert", "Einheit"});
    erg::AddGridRow(tab, {"Alte Bahn:"});
    AddOrbitalElementsShort(tab, r.Start, radius);
    erg::AddGridRow(tab, {"Flugzeit bis zum Punkt:", r.t, "sec"});
    erg::AddGridRow(tab, {"Änderung bei:", e.Aenderungpos, "km"});
    erg::AddGridRow(tab, {"Geschwindigkeitsänderung:", e.dvchange, "m/s"});
    erg::AddGridRow(tab, {"Winkel zum Bewegungsvektor:", e.Winkelaenderung, "Grad"});
    erg::AddGridRow(tab, {"Neue Bahn:"});
    AddOrbitalElementsShort(tab, r.Neu, radius);
    erg::AdjustTableWidth(tab);
    return r;
}

ImpulsTabellenvorgabe BahnpunktImpulsVorgabe(const BahnpunktImpulsEingabe& e, ImpulsGroesse g)
{
    switch (g) {
    case ImpulsGroesse::Winkel: return {0, 360, 10, "Winkel", "Grad"};
    // The step follows the entered value: 100 m/s gives 0 to 200 in steps of 20.
    case ImpulsGroesse::Dv: return {0, 2 * e.dvchange, e.dvchange / 5, "dv", "m/s"};
    default:
        // The apoapsis bounds the positions of an ellipse; the (negative)
        // apoapsis of a hyperbola bounds nothing and would put the end
        // below the start.
        return {e.Aenderungpos, offen(e) ? 2 * e.Aenderungpos : std::min(e.apostart, 2 * e.Aenderungpos),
                e.Aenderungpos / 5, "Position", "km"};
    }
}

// Each row is a separate computation with one value replaced. Start, end and step come from the
// caller; the preset is used only for its label and unit.
void BahnpunktImpulsTabelle(const BahnpunktImpulsEingabe& e, const Bahnkoerper& k, ImpulsGroesse g, double start,
                            double ende, double intervall, erg::TErgebnisTabelle& tab)
{
    // Checked up front because a bad body would fail the check of each row and leave nothing but
    // empty rows.
    if (Eingabefehler f = BahnkoerperPruefen(k))
        throw Rechenfehler(f);
    if (auto f = eingabe::BereichFehler(start, ende, intervall))
        throw Rechenfehler(*f);
    const ImpulsTabellenvorgabe v = BahnpunktImpulsVorgabe(e, g);
    erg::SetGridHeader(tab, {v.Label, "Periapsis", "Apoapsis", "Inklination", "Omega", "Arg Periapsis",
                             "Wahre Anomaly", "Umlaufszeit"});
    const std::string& u = k.Dimension;
    for (const double x : eingabe::BereichsWerte(start, ende, intervall)) {
        // A fresh copy per row, so nothing carries over from one row to the next.
        BahnpunktImpulsEingabe w = e;
        (g == ImpulsGroesse::Winkel ? w.Winkelaenderung : g == ImpulsGroesse::Dv ? w.dvchange : w.Aenderungpos) = x;
        std::vector<std::string> zeile = {Format("%1n %s", {x, v.Einheit})};
        // Checking first keeps one impossible value from ending the whole table through an
        // exception: with an apoapsis of 250, position 300 just shows its value.
        if (!BahnpunktImpulsPruefen(w, k)) {
            const BahnpunktImpuls r = ImpulsAnBahnpunkt(w, k);
            const TOrbitalelements& n = r.Neu;
            // From metres to a height in km, then to the display unit.
            zeile.push_back(Format("%.1n %s", {hoehe_km(n.Peri, k) / k.Skalfaktor, u}));
            zeile.push_back(Format("%.1n %s", {hoehe_km(n.apo, k) / k.Skalfaktor, u}));
            for (double winkel : {n.Inklpi, n.omegapi, n.ArgPi, n.TrueAnomalyPi})
                zeile.push_back(Format("%.1n Grad", {winkel / kGradZuRad}));
            zeile.push_back(Format("%.1n Sekunden", {r.t}));
        }
        erg::AddGridRowStrings(tab, zeile);
    }
    erg::AdjustTableWidth(tab);
}

void BahnpunktImpulsGrafik(const BahnpunktImpulsEingabe& e, const Bahnkoerper& k, const BahnpunktImpuls& r)
{
    const double f = k.Skalfaktor;
    const TOrbitalelements alt = Diagrammbahn(e.peristart * f, e.apostart * f, k);
    // `Diagrammbahn` adds the radius itself, so the distances go in as heights: 6,578,000 m with a
    // radius of 6378 km goes in as 200.
    const TOrbitalelements neu = Diagrammbahn(hoehe_km(r.Neu.Peri, k), hoehe_km(r.Neu.apo, k), k);
    ZeichneTransferbahnenSkaliert(alt, neu, Diagrammkoerper(k, true));
}
