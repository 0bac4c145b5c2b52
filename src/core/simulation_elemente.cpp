// Body records <-> orbital elements, and the duration text of the reports.

#include <cmath>
#include <algorithm>
#include <limits>

#include "core/simulation.hpp"
#include "core/simulation_intern.hpp"

// TEMPORARY stand-in (ersatz_*) until the state/element conversion and the
// duration text of the central-body classes are available from the core
// module; then these forward to them.
namespace ersatz {

constexpr double nan_wert = std::numeric_limits<double>::quiet_NaN();

// Derives the elements from the angular momentum h, the eccentricity vector ev and the orbital
// energy xi. An element that has no meaning for the orbit at hand is set to NaN, which zustand_aus
// relies on when it reads the angles back.
void zustand(const double r[3], const double v[3], double mu, TOrbitalelements& e) {
    const double rb = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
    const double vb2 = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    const double h[3] = {r[1] * v[2] - r[2] * v[1], r[2] * v[0] - r[0] * v[2], r[0] * v[1] - r[1] * v[0]};
    const double hb = std::sqrt(h[0] * h[0] + h[1] * h[1] + h[2] * h[2]);
    // Without angular momentum (motion straight towards or away from the centre, or a zero
    // position) no orbital plane exists, and the quotients by hb below would be undefined.
    if (hb <= 1e-8) {
        e.KleineHalbachse = e.Halbachse = e.Exzentrizitaet = e.Inklpi = e.omegapi = e.ArgPi = e.TrueAnomalyPi =
            e.MeananomalyPi = e.ArgLat = e.Truelon = e.LonPer = nan_wert;
        return;
    }
    const double c1 = vb2 - mu / rb;
    const double rv = r[0] * v[0] + r[1] * v[1] + r[2] * v[2];
    double ev[3];
    // ev points to the periapsis and its length is the eccentricity. On a circular orbit vb2
    // equals mu / rb and rv is 0, so ev vanishes.
    for (int i = 0; i < 3; ++i) ev[i] = (c1 * r[i] - rv * v[i]) / mu;
    const double ecc = std::sqrt(ev[0] * ev[0] + ev[1] * ev[1] + ev[2] * ev[2]);
    const double xi = vb2 * 0.5 - mu / rb;
    // With mu = 1, distance 1 and speed 1 the energy is -0.5 and the half axis 1. Near zero energy
    // the orbit is parabolic and has no finite half axis; positive energy gives a negative one.
    e.Halbachse = std::fabs(xi) > 1e-8 ? -mu / (2.0 * xi) : nan_wert;
    e.Exzentrizitaet = ecc;
    // This field holds the semi-latus rectum h^2/mu, not the minor half axis; zustand_aus reads it
    // as p in the orbit equation.
    e.KleineHalbachse = hb * hb / mu;
    // Rounding can push the quotient slightly past 1, where acos would return NaN; the other
    // clamps serve the same purpose.
    e.Inklpi = std::acos(std::clamp(h[2] / hb, -1.0, 1.0));
    const double nb = std::sqrt(h[1] * h[1] + h[0] * h[0]);
    e.omegapi = nb > 1e-8 ? std::acos(std::clamp(-h[1] / nb, -1.0, 1.0)) : nan_wert;
    // acos only covers 0 to pi; a negative h[0] puts the ascending node in the other half turn.
    if (nb > 1e-8 && h[0] < 0) e.omegapi = 2 * M_PI - e.omegapi;
    e.ArgPi = nan_wert;
    if (ecc >= 1e-8) {
        double ta = std::acos(std::clamp((ev[0] * r[0] + ev[1] * r[1] + ev[2] * r[2]) / (ecc * rb), -1.0, 1.0));
        // A negative rv means the body is approaching the periapsis, so a raw angle of 90 degrees
        // becomes 270.
        if (rv < 0) ta = 2 * M_PI - ta;
        e.TrueAnomalyPi = ta;
    } else {
        e.TrueAnomalyPi = nan_wert;
    }
    if (!std::isnan(e.Halbachse)) {
        e.apo = e.Halbachse + e.Halbachse * ecc;
        // Holds for hyperbolas too: half axis -1 and eccentricity 2 give a periapsis distance of
        // 1.
        e.Peri = e.Halbachse - e.Halbachse * ecc;
        e.Periode = ecc < 1 ? 2 * M_PI * std::sqrt(e.Halbachse * e.Halbachse * e.Halbachse / mu) : nan_wert;
    }
}

// Builds position and velocity in the orbital plane with the periapsis on the x axis, then turns
// both into space. NaN angles count as 0 so they do not spread into the coordinates; the
// inclination has no such fallback.
void zustand_aus(TOrbitalelements& e, double mu, double r[3], double v[3]) {
    const double p = e.KleineHalbachse;
    const double ecc = e.Exzentrizitaet;
    const double nu = std::isnan(e.TrueAnomalyPi) ? 0.0 : e.TrueAnomalyPi;
    const double w = std::isnan(e.ArgPi) ? 0.0 : e.ArgPi;
    const double O = std::isnan(e.omegapi) ? 0.0 : e.omegapi;
    const double i = e.Inklpi;
    const double rr = p / (1 + ecc * std::cos(nu));
    double rp[3] = {rr * std::cos(nu), rr * std::sin(nu), 0};
    // The velocity divides by p, so a vanishing or NaN value is replaced here; the position above
    // still uses p itself.
    const double pp = (std::fabs(p) < 1e-4 || std::isnan(p)) ? 1e-4 : p;
    double vp[3] = {-std::sqrt(mu / pp) * std::sin(nu), std::sqrt(mu / pp) * (ecc + std::cos(nu)), 0};
    // The order matters: first the turn within the plane by w, then the tilt by i about the x
    // axis, then the turn by O about the z axis.
    auto drehe = [&](double q[3], double out[3]) {
        // R3(-O) R1(-i) R3(-w)
        const double cw = std::cos(w), sw = std::sin(w), ci = std::cos(i), si = std::sin(i), cO = std::cos(O),
                     sO = std::sin(O);
        const double x1 = q[0] * cw - q[1] * sw, y1 = q[0] * sw + q[1] * cw, z1 = q[2];
        const double x2 = x1, y2 = y1 * ci - z1 * si, z2 = y1 * si + z1 * ci;
        out[0] = x2 * cO - y2 * sO;
        out[1] = x2 * sO + y2 * cO;
        out[2] = z2;
    };
    drehe(rp, r);
    drehe(vp, v);
}

// Writes at most two of the larger units, skipping those that are zero: 90061 s gives "1 d 1 h "
// and 86460 s gives "1 d 1 m ". The sign is dropped, and a year counts 365 days.
std::string sectostr(double secs) {
    if (std::isnan(secs)) return {};
    double s = std::fabs(secs);
    std::string t;
    int n = 0;
    auto teil = [&](double einheit, const char* text) {
        const double k = std::trunc(s / einheit);
        if (k > 0) {
            t += std::to_string(static_cast<long long>(k)) + text;
            ++n;
            s -= k * einheit;
        }
    };
    teil(86400.0 * 365.0, " J ");
    teil(86400.0, " d ");
    if (n >= 2) return t;
    teil(3600.0, " h ");
    if (n >= 2) return t;
    teil(60.0, " m ");
    if (n >= 2) return t;
    if (s > 1) t += std::to_string(static_cast<long long>(std::trunc(s))) + " s";
    return t;
}

}  // namespace ersatz

namespace sim_intern {

void zustand_zu_elementen(double rx, double ry, double rz, double vx, double vy, double vz, double mu,
                          TOrbitalelements& e) {
    const double r[3] = {rx, ry, rz}, v[3] = {vx, vy, vz};
    ersatz::zustand(r, v, mu, e);
}

void elemente_zu_zustand(TOrbitalelements& e, double mu, double r[3], double v[3]) { ersatz::zustand_aus(e, mu, r, v); }

std::string dauer_text(double sekunden) { return ersatz::sectostr(sekunden); }

}  // namespace sim_intern

// Position and velocity are used as they stand, so they must be relative to the central body of
// mass M.
void BahnelementeAusZustand(const Himmelskoerper& k, TOrbitalelements& e, double M) {
    sim_intern::zustand_zu_elementen(k.Px, k.Py, k.Pz, k.vx, k.vy, k.vz, std::fabs(SimG * M), e);
}

void BahnelementeAusHimmelskoerper(const Himmelskoerper& k, TOrbitalelements& e, double M) {
    BahnelementeAusZustand(k, e, M);
}

// Takes the elements by value because the conversion expects a modifiable reference; the caller's
// copy stays untouched.
void HimmelskoerperAusBahnelementen(TOrbitalelements e, Himmelskoerper& k, double M) {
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
    k.Inklination = e.Inklpi * 180.0 / M_PI;
}
