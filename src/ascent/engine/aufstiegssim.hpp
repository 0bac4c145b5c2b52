#pragma once
// The two ascent engines and their continuations. Each works on the row
// table and result record of a run context (aufstiegsmodell.hpp), filled by
// AufstiegsdatenFuellen and SimulationVorbereiten (aufstiegsvorbereitung.hpp).
//
// Engine "Einfach" (AufstiegSimulieren, StufenbahnSimulieren): the start is
// moved to the equator of the thrust frame, gravity is capped at the
// surface value, one path point per simulated second. Second engine
// (AufstiegSimulierenAlt, StufenbahnSimulierenAlt): the vehicle waits on
// the pad until the thrust lifts it, no gravity cap, no fairing jettison in
// flight, drag loss summed in Aufstiegsergebnis.Luftwiderstand, a path
// point per row after lift-off, the powered loop ends on an open orbit
// unless the mode is C3.
//
// Both sum the losses alike: Verlust is the sum of the thrust accelerations
// times dt (the second engine's rows on the pad included) less the final
// speed, the total of gravity, drag and steering losses.
//
// Numerics of both: fixed step, semi-implicit Euler (velocity first, then
// the position with the new velocity), table sine and cosine, the thrust
// direction angle is the row's pitch angle plus the direction cosine taken
// as degrees, a fixed thrust frame split by the launch azimuth, the drag
// along the thrust with the scalar air speed vrelativ, the body's rotation
// only in the orbital elements, the ground measure (1 - cos) * R * pi.
// Thrust at pressure p: over the Earth F = Schub + (p(0) - p) * (SchubV -
// Schub); over other bodies F = Schub + (1 - p/p0) * (SchubV - Schub) with
// p0 the surface pressure, the vacuum thrust where there is no air.
//
// During the powered loop and the vacuum burns only the apsides of each
// row are computed; the full orbit where the record keeps one (start of an
// orbit phase or coast, burnout of a short run, the finished run).
//
// Every loop calls KeepAlive() and polls SimulationAbbruch between steps.
// A stopped run skips what would follow, finishes its record with what it
// has, returns false and sets lauf.Ende (Grund Laufende::Abbruch, German
// text). Otherwise lauf.Ende says Laufende::Kriterium. An empty row table or
// a step that is not a number above 0 is refused with a Rechenfehler.

#include <cmath>
#include <string>

#include "ascent/engine/aufstiegsmodell.hpp"

// Full run of the engine Einfach: powered ascent until a stop condition,
// the coast start or the end of the table; then orbit phase or coast phase
// where due; finishing; event list. True when a stop condition (or the
// crash below -1 m) ended the powered loop, or the result of the orbit
// phase's burn when one ran.
bool AufstiegSimulieren(TAufstiegslauf& lauf);
// Short powered run of a partial stack (per-stage trajectories): no events,
// no coast, no stop conditions; ends when the height falls below 0. Bahn and
// Spitzengeschwindigkeit are those of the last burnout (the row where sea-
// level and vacuum thrust both end), or of the last row flown when none came
// or the stages still burn there.
void StufenbahnSimulieren(TAufstiegslauf& lauf);
// The same two for the second engine.
bool AufstiegSimulierenAlt(TAufstiegslauf& lauf);
void StufenbahnSimulierenAlt(TAufstiegslauf& lauf);

// Finishes the result record from row Index: heights and apsides to km above
// the surface, inclinations to degrees, rest mass, times, losses, events
// (filled from the rows up to Index; those after it are dropped unfilled).
// The engines call it; after a continuation the caller calls it.
void ErgebnisUmrechnen(TAufstiegslauf& lauf);

// Sorts an event list by time, cuts it at the time mark Zeitmarke and drops
// the first of two entries with equal time.
void UmlenkpunkteBereinigen(TUmlenkarray& liste);

// Text of a stop mode; mode 8 shows the speed.
std::string AbbruchbedingungText(TVergleichsArt art, double geschwindigkeit);

// Continuations the designer calls after a run (always of the engine
// Einfach, whichever engine made the run; their points go to Bahnpunkte).
// Coast from row Index until the height exceeds Restartheight (while
// Freiflugstart.aktiv is off; otherwise by the coast end rule). True when
// the stop test fired; false when the 80 km floor or one orbital period
// (5400 s for an open orbit) ended it, or Index lies beyond the table. A
// coast that fired (this one and those of a run's coast phase) moves the
// rows from Index on later by its length, and with them the events still to
// be filled that those rows serve, so every event is filled from the row
// flown at its moment.
bool FreiflugBisRestarthoehe(TAufstiegslauf& lauf);
// Vacuum burn from row Index until the target test (mode 1: periapsis,
// mode 6: C3, else apoapsis above the target; with Freiflugstart.aktiv also
// when its time is passed). Index moves on; false at the end of the table,
// within 80 km of the body's centre (Index at the row before), and where
// the flight meets the body's surface: then Index is the first row below
// height 0, which ErgebnisUmrechnen puts on the surface, and no row before
// it lies below 0. A coast phase ends with a burn that met the surface.
bool AntriebBisZielbahn(TAufstiegslauf& lauf);
// Vacuum burn from row Index until the periapsis exceeds the target's; it
// ends as AntriebBisZielbahn does.
bool AntriebBisPerigaeum(TAufstiegslauf& lauf);

// The axes of a run's rows. x points east in both engines. The engine
// Einfach flies from the equator of its frame: y up at the start, z north.
// The second engine flies from the launch site itself, on the body's axes:
// z along the axis of rotation, the site at latitude phi in the y-z plane.
// The two differ by phi, turned about x. At latitude 0 they are the same.
struct TStartrahmen {
    double c = 1.0, s = 0.0;  // cosine and sine of the site's latitude
    bool amKoerper = false;   // the rows are on the body's axes
    // The frame of a site at (0, y, z) on the body's axes (its latitude
    // atan2(z, y)); latitude 0 where the point lies on the y axis or at 0.
    static TStartrahmen AmPunkt(double y, double z, bool amKoerper) {
        TStartrahmen r;
        r.amKoerper = amKoerper;
        const double l = std::sqrt(y * y + z * z);
        if (l > 0.0 && z != 0.0) {
            r.c = y / l;
            r.s = z / l;
        }
        return r;
    }
    // (y, z) of a row's vector on the site's axes at the start (up, north).
    void ZumStart(double& y, double& z) const {
        if (!amKoerper) return;
        const double a = y, b = z;
        y = a * c + b * s;
        z = b * c - a * s;
    }
    // Back from the site's axes at the start to the rows'.
    void VomStart(double& y, double& z) const {
        if (!amKoerper) return;
        const double a = y, b = z;
        y = a * c - b * s;
        z = a * s + b * c;
    }
    // (y, z) of a row's vector on the body's axes.
    void ZumKoerper(double& y, double& z) const {
        if (amKoerper) return;
        const double a = y, b = z;
        y = a * c - b * s;
        z = a * s + b * c;
    }
    // Back from the body's axes to the rows'.
    void VomKoerper(double& y, double& z) const {
        if (amKoerper) return;
        const double a = y, b = z;
        y = a * c + b * s;
        z = b * c - a * s;
    }
};
// The axes of the rows of the context's last run, from its start: the
// engine Einfach keeps the site's offset from the moved start (x0, y0, z0),
// the second engine's row 0 is the site.
TStartrahmen Startrahmen(const TAufstiegslauf& lauf);

// Apsides (distances from the centre, m) of the state around mu = |G M|,
// with the formulas of the full conversion BahnelementeAusZustand: a state
// without an orbit (no angular momentum, parabolic energy) leaves apo and
// peri unchanged, as that conversion does.
void AufstiegApsiden(double rx, double ry, double rz, double vx, double vy, double vz, double mu, double& apo,
                     double& peri);
