// Body records <-> orbital elements, and the duration text of the reports,
// through the state conversion and the central-body classes of the core.

#include <cmath>

#include "core/ast2body.hpp"
#include "core/simulation/simulation.hpp"
#include "core/simulation/simulation_intern.hpp"
#include "core/umlaufbahnen.hpp"

namespace sim_intern {

void zustand_zu_elementen(double rx, double ry, double rz, double vx, double vy, double vz, double mu,
                          TOrbitalelements& e) {
    // The fourth component starts at 0 and VektorBetrag runs on both vectors before the conversion
    // reads them, so keep this order.
    Vektor4 r{rx, ry, rz, 0.0}, v{vx, vy, vz, 0.0};
    VektorBetrag(r);
    VektorBetrag(v);
    ZustandZuBahnelementen(r, v, mu, e);
}

void elemente_zu_zustand(TOrbitalelements& e, double mu, double r[3], double v[3]) {
    Vektor4 rv{}, vv{};
    BahnelementeRecordZuZustand(e, mu, rv, vv);
    // Only the first three components go out; the fourth of each Vektor4 is dropped.
    for (int i = 0; i < 3; ++i) {
        r[i] = rv[i];
        v[i] = vv[i];
    }
}

std::string dauer_text(double sekunden) { return Tsonne::Sectostr(sekunden, true); }

}  // namespace sim_intern

void BahnelementeAusZustand(const Himmelskoerper& k, TOrbitalelements& e, double M) {
    // The absolute value keeps mu from going negative, whatever the sign of M. Only position and
    // velocity of k enter, not its stored distance.
    sim_intern::zustand_zu_elementen(k.Px, k.Py, k.Pz, k.vx, k.vy, k.vz, std::fabs(SimG * M), e);
}

void BahnelementeAusZustand(double px, double py, double pz, double vx, double vy, double vz, TOrbitalelements& e,
                            double M) {
    sim_intern::zustand_zu_elementen(px, py, pz, vx, vy, vz, std::fabs(SimG * M), e);
}

void BahnelementeAusHimmelskoerper(const Himmelskoerper& k, TOrbitalelements& e, double M) {
    BahnelementeAusZustand(k, e, M);
}

// The elements come by value because the conversion takes them by non-const reference; the
// caller's record stays as it was.
void HimmelskoerperAusBahnelementen(TOrbitalelements e, Himmelskoerper& k, double M) {
    // Clearing must come first, since it would wipe the state written below.
    HimmelskoerperLeeren(k);
    double r[3], v[3];
    sim_intern::elemente_zu_zustand(e, M * SimG, r, v);
    k.vx = v[0];
    k.vy = v[1];
    k.vz = v[2];
    k.Px = r[0];
    k.Py = r[1];
    k.Pz = r[2];
    k.Currentdistance = Laenge3D(r[0], r[1], r[2]);
    // Radians to degrees: an Inklpi of 0.5 gives about 28.65.
    k.Inklination = e.Inklpi * 180.0 / M_PI;
}
