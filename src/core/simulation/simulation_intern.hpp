#pragma once
// Shared machinery of the integrators (not for callers): input checks, the
// end record, the step budget and the bounded path-point recorder.

#include <cmath>
#include <cstddef>
#include <string>

#include "core/simulation/simulation.hpp"

namespace sim_intern {

// State vector -> orbital elements around mu (fills the fields the
// conversion of the core fills; EccentricAnomaly and Zeit keep their values).
void zustand_zu_elementen(double rx, double ry, double rz, double vx, double vy, double vz, double mu,
                          TOrbitalelements& e);
// Orbital elements -> state vector around mu.
void elemente_zu_zustand(TOrbitalelements& e, double mu, double r[3], double v[3]);
// Duration text of the central-body classes (short form).
std::string dauer_text(double sekunden);

// Records the end of the run in LetzterLauf().
void setze_ende(Laufende grund, long long schritte, std::string meldung = {});

// Checks the step and time limit of a run. zeit_noetig: the run ends by
// Maxzeit, which must be a finite number >= 0; otherwise Maxzeit 0 means
// "no time limit" and NaN or a negative value is refused all the same.
// Returns false (and records the refusal) when the inputs are unusable.
bool pruefe_sim(const TSimType& sim, bool zeit_noetig);
// Checks that position and velocity of a body are finite numbers.
bool pruefe_koerper(const Himmelskoerper& k, const char* wer);
// Refuses a planar run whose body sits at the centre (no direction of pull).
bool pruefe_abstand_planar(const Himmelskoerper& k, const char* wer);

inline bool endlich(double x) { return std::isfinite(x); }

// The Euler step of the integrators: the acceleration is stored, the
// velocity moves first, then the position with the new velocity.
inline void euler_planar(Himmelskoerper& k, double ax, double ay, double h) {
    k.ax = ax;
    k.ay = ay;
    k.vx += ax * h;
    k.vy += ay * h;
    k.Px += k.vx * h;
    k.Py += k.vy * h;
}
inline void euler_raeumlich(Himmelskoerper& k, double ax, double ay, double az, double h) {
    k.ax = ax;
    k.ay = ay;
    k.az = az;
    k.vx += ax * h;
    k.vy += ay * h;
    k.vz += az * h;
    k.Px += k.vx * h;
    k.Py += k.vy * h;
    k.Pz += k.vz * h;
}

// The part of a straight move from (x0, y0) to (x1, y1) (relative to a
// body's centre) after which it first meets the surface radius R (0 to 1);
// a move that starts on or below the surface gives 0.
inline double anteil_bis_oberflaeche(double x0, double y0, double x1, double y1, double R) {
    const double dx = x1 - x0, dy = y1 - y0;
    // |P0 + s d|^2 = R^2: a s^2 + b s + c = 0 with c > 0 above the surface;
    // the move ends below it, so b < 0 and the smaller root is c / q.
    const double a = dx * dx + dy * dy;
    const double b = 2.0 * (x0 * dx + y0 * dy);
    const double c = x0 * x0 + y0 * y0 - R * R;
    double s = 0.0;
    if (c > 0.0 && a > 0.0) {
        const double q = 0.5 * (-b + std::sqrt(std::fmax(b * b - 4.0 * a * c, 0.0)));
        s = q > 0.0 ? std::fmin(std::fmax(c / q, 0.0), 1.0) : 0.0;
    }
    return s;
}

// After a step that moved the body in a straight line from (x0, y0) to a
// point below the surface radius R: puts it where that move first meets the
// surface and returns the part of the step that took (0 to 1). A body that
// started on or below the surface stays at (x0, y0) with 0.
inline double auf_oberflaeche(Himmelskoerper& k, double x0, double y0, double R) {
    const double s = anteil_bis_oberflaeche(x0, y0, k.Px, k.Py, R);
    k.Px = x0 + s * (k.Px - x0);
    k.Py = y0 + s * (k.Py - y0);
    return s;
}

// auf_oberflaeche after an Euler step of length h (euler_planar, the step's
// acceleration in ax, ay): the velocity is also that of the moment the move
// meets the surface, the step's change of velocity taken in proportion, so
// the probe does not land with the speed it would have had at the step's end.
inline double auf_oberflaeche_nach_schritt(Himmelskoerper& k, double x0, double y0, double R, double h) {
    const double s = auf_oberflaeche(k, x0, y0, R);
    k.vx -= (1.0 - s) * k.ax * h;
    k.vy -= (1.0 - s) * k.ay * h;
    return s;
}

// Keeps a bounded number of the entries a run appends to a list: every call
// is a candidate; a candidate is kept when the call count is a multiple of
// the stride. When the run has appended the cap (MaxBahnpunkte()), every
// other entry of this run is dropped and the stride doubled. Entries that the
// list held before the run stay.
template <class Liste>
class Begrenzer {
public:
    explicit Begrenzer(Liste& ziel) : ziel_(ziel), start_(ziel.size()), grenze_(MaxBahnpunkte()) {}
    void add(const typename Liste::value_type& eintrag) {
        if (zaehler_++ % schritt_ != 0) return;
        if (ziel_.size() - start_ >= grenze_) ausduennen();
        ziel_.push_back(eintrag);
    }

private:
    void ausduennen() {
        // Keep the run's entries with an even index (those whose call count
        // is a multiple of the doubled stride).
        std::size_t schreib = start_;
        for (std::size_t i = start_; i < ziel_.size(); i += 2) ziel_[schreib++] = ziel_[i];
        ziel_.resize(schreib);
        schritt_ *= 2;
    }
    Liste& ziel_;
    std::size_t start_;
    std::size_t grenze_;
    unsigned long long zaehler_ = 0;
    unsigned long long schritt_ = 1;
};

// Records path points with a bounded count (the rule of Begrenzer).
class Aufzeichner : public Begrenzer<TMesswerte> {
public:
    using Begrenzer::Begrenzer;
    void add(double x, double y, int farbe) { Begrenzer::add(TMessrecord{x, y, farbe}); }
};

// Step budget and stop polling of a run loop.
class Laufwaechter {
public:
    Laufwaechter() : grenze_(MaxSimulationsschritte()) { KeepAliveSofortPruefen(); }
    // Counts a step, lets the UI breathe; true when the run must end now
    // (stop flag or step cap); the reason is then in grund().
    bool schritt() {
        ++schritte_;
        KeepAlive();
        if (SimulationAbgebrochen()) {
            grund_ = Laufende::Abbruch;
            beendet_ = true;
        } else if (schritte_ >= grenze_) {
            grund_ = Laufende::Schrittlimit;
            beendet_ = true;
        }
        return beendet_;
    }
    // The same, with the reason written to `grund` when the run must end.
    bool schritt(Laufende& grund) {
        if (!schritt()) return false;
        grund = grund_;
        return true;
    }
    long long schritte() const { return schritte_; }
    // Steps made: a run that ended by its own test before calling schritt()
    // in that step made one more than were counted.
    long long gemacht() const { return beendet_ ? schritte_ : schritte_ + 1; }
    Laufende grund() const { return grund_; }

private:
    long long schritte_ = 0;
    long long grenze_;
    Laufende grund_ = Laufende::Kriterium;
    bool beendet_ = false;
};

}  // namespace sim_intern
