#pragma once
// Shared machinery of the two ascent engines (not for callers): the engine
// variant, the orbit of a row, events, finishing, the orbit and coast
// phases, the vacuum burns, the bounded path recorder and the stop polling.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "ascent/engine/aufstiegsmodell.hpp"
#include "core/astmath.hpp"
#include "core/keepalive.hpp"
#include "core/konstanten.hpp"

namespace aufstieg_intern {

inline constexpr double G = konst::G;
inline constexpr double Pi = konst::Pi;
inline constexpr double GradProRad = astmath::GradProRad;
inline constexpr double Boden = 80000.0;        // floor of coasts and vacuum burns, m
inline constexpr double Huellenhoehe = 115000.0; // fairing jettison height, m

// What differs between the engines in the shared routines: where path
// points go, the drift term of the ground measure in vacuum burns (vx0 for
// the engine Einfach, Startvx for the second engine), the axes of the rows
// (the orbit of a row, the event's velocity and the coast rules that refer
// to the body's equator take the row's vectors onto the body's axes or the
// site's), and whether events carry the acceleration.
struct Variante {
    TAufstiegsBahnpunkte* liste;
    double drift;
    TStartrahmen rahmen;
    bool alt;
};
Variante Einfach(TAufstiegslauf& lauf);
Variante Alt(TAufstiegslauf& lauf);

// Cosine of the angle between two vectors of the given lengths; 0 when
// either has length 0.
inline double kosinus(double ax, double ay, double az, double la, double bx, double by, double bz, double lb) {
    const double n = la * lb;
    if (!(n > 0.0)) return 0.0;
    return (ax * bx + ay * by + az * bz) / n;
}
inline double kosinus(double ax, double ay, double az, double la, double bx, double by, double bz) {
    if (!(la > 0.0)) return 0.0;
    return kosinus(ax, ay, az, la, bx, by, bz, std::sqrt(bx * bx + by * by + bz * bz));
}

// The semi-implicit Euler step from row P to row C with C's acceleration:
// velocity (and speed) first, then the position with the new velocity.
inline void EulerSchritt(const TAufstiegssimRecord& P, TAufstiegssimRecord& C, double dt) {
    C.vx = P.vx + C.ax * dt;
    C.vy = P.vy + C.ay * dt;
    C.vz = P.vz + C.az * dt;
    C.v = std::sqrt(C.vx * C.vx + C.vy * C.vy + C.vz * C.vz);
    C.sx = P.sx + C.vx * dt;
    C.sy = P.sy + C.vy * dt;
    C.sz = P.sz + C.vz * dt;
}

// Orbit of row j (velocity + Startvx on x, position + the variant's offset)
// into Aufstiegsergebnis.Bahn: all elements, or only the apsides.
void ZeilenBahnelemente(TAufstiegslauf& lauf, const Variante& v, int j);
void ZeilenApsiden(TAufstiegslauf& lauf, const Variante& v, int j);

// Appends the event `name` at row j (clamped into the table).
void EreignisEintragen(TAufstiegslauf& lauf, const Variante& v, int j, const char* name);
// The rows that serve the entries of an event list, walked together in
// list order: an entry is served by the first row after the one that served
// the entry before whose time lies less than one step before the entry's
// time (a row at the entry's time serves it, whatever the rounding of the
// two times), so by the row flying at that moment. Only the rows 0 to n - 1
// serve. Calls dienen(entry, row) for each entry served and returns the
// position of the first entry none of them serves: it and the entries after
// it lie after row n - 1.
template <class Dienen>
std::size_t ZeilenZuordnen(TUmlenkarray& liste, const TAufstiegssimArray& zeilen, std::size_t n, double dt,
                           Dienen dienen) {
    n = std::min(n, zeilen.size());
    std::size_t i = 0, j = 0;
    for (; i < liste.size(); ++i) {
        while (j < n && !(liste[i].zeitpunkt - zeilen[j].t < dt * (1.0 - 1e-9))) ++j;
        if (j >= n) break;
        dienen(liste[i], j);
        ++j;
    }
    return i;
}
// Fills the prefilled events from the rows flown (0 to Index); the unfilled
// ones after the end of the run are dropped.
void UmlenkpunkteAusfuellen(TAufstiegslauf& lauf, const Variante& v);
// Finishing of the result record.
void Umrechnen(TAufstiegslauf& lauf, const Variante& v);

// Orbit phase: event "Orbitsim", the orbit kept as Zwischenbahn, then the
// burn to the target orbit; its result.
bool OrbitsimStarten(TAufstiegslauf& lauf, const Variante& v);
// Coast phase after the powered loop (coast, then burn; mode 3 twice).
void FreiflugphaseAusfuehren(TAufstiegslauf& lauf, const Variante& v);
// The vacuum burns of the two target tests.
bool AntriebZielbahn(TAufstiegslauf& lauf, const Variante& v);
bool AntriebPerigaeum(TAufstiegslauf& lauf, const Variante& v);

// Validates the context before an engine touches its rows; throws
// Rechenfehler (empty table, step not a number above 0, body not finite).
void LaufPruefen(const TAufstiegslauf& lauf);
// Starts the stop report of a run.
void LaufBeginnen(TAufstiegslauf& lauf);

// Between two steps: keeps the window alive and polls the stop flag. True
// when the run must end (then lauf.Ende says so).
inline bool Anhalten(TAufstiegslauf& lauf) {
    ++lauf.Ende.Schritte;
    KeepAlive();
    if (!SimulationAbgebrochen()) return false;
    if (lauf.Ende.Grund != Laufende::Abbruch) {
        lauf.Ende.Grund = Laufende::Abbruch;
        lauf.Ende.Meldung = LaufendeText(Laufende::Abbruch);
    }
    return true;
}
inline bool Angehalten(const TAufstiegslauf& lauf) { return lauf.Ende.Grund == Laufende::Abbruch; }

// Rows per simulated second, at least 1.
int ZeilenProSekunde(double dt);

// Records path points into a list holding at most MaxBahnpunkte(): when it
// is full, every other point of the list is dropped and from then on only
// every second candidate (then fourth, ...) is kept.
class Bahnschreiber {
public:
    explicit Bahnschreiber(TAufstiegsBahnpunkte& ziel);
    void add(double t, double x, double y, double z) {
        if (zaehler_++ % schritt_ != 0) return;
        if (ziel_.size() >= grenze_) ausduennen();
        ziel_.push_back(TAufstiegsBahnpunkt{t, x, y, z});
    }

private:
    void ausduennen();
    TAufstiegsBahnpunkte& ziel_;
    std::size_t grenze_;
    unsigned long long zaehler_ = 0;
    unsigned long long schritt_ = 1;
};

}  // namespace aufstieg_intern
