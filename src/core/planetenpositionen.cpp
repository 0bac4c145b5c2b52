/*
 * Turns a planet number and a date into an orbit and from that into a state around the Sun. The
 * date becomes Julian centuries T, setze evaluates the planet's linear element row at T, and
 * PlanetBahnelemente converts the angles to radians, derives the remaining fields and solves
 * Kepler's equation for the true anomaly. PlanetPosition hands the finished orbit on for position
 * and velocity, then adds the mass.
 */
#include "core/planetenpositionen.hpp"

#include <cmath>

#include "core/ast2body.hpp"
#include "core/astmath.hpp"
#include "core/konstanten.hpp"
#include "core/planetentabelle.hpp"
#include "core/simulation/simulation.hpp"
#include "core/umlaufbahnen.hpp"

namespace {

// Value at J2000.0 and change per Julian century of each element.
struct Zeile {
    double a, da;  // AU
    double e, de;
    double i, di;  // degrees
    // The rate counts full turns: Mercury's 149472.67 degrees per century are about 415.2
    // revolutions, one in roughly 88 days.
    double L, dL;
    double w, dw;  // longitude of perihelion
    double O, dO;  // longitude of the ascending node
};

constexpr Zeile kMerkur{0.38709927, 0.00000037, 0.20563593, 0.00001906, 7.00497902, -0.00594749,
                        252.2503235, 149472.67411175, 77.45779628, 0.16047689, 48.33076593, -0.12534081};
constexpr Zeile kVenus{0.72333566, 0.0000039, 0.00677672, -0.00004107, 3.39467605, -0.0007889,
                       181.9790995, 58517.81538729, 131.60246718, 0.00268329, 76.67984255, -0.27769418};
// With the node fixed at 0, the Earth's ArgPi comes out equal to its LonPer.
constexpr Zeile kErde{1.00000261, 0.00000562, 0.01671123, -0.00004392, -0.00001531, -0.01294668,
                      100.46457166, 35999.37244981, 102.93768193, 0.32327364, 0.0, 0.0};
constexpr Zeile kMars{1.52371034, 0.00001847, 0.0933941, 0.00007882, 1.84969142, -0.00813131,
                      -4.55343205, 19140.30268499, -23.94362959, 0.44441088, 49.55953891, -0.29257343};
constexpr Zeile kJupiter{5.202887, -0.00011607, 0.04838624, -0.00013253, 1.30439695, -0.00183714,
                         34.39644051, 3034.74612775, 14.72847983, 0.21252668, 100.47390909, 0.20469106};

double setze(const Zeile& z, TOrbitalelements& el, double T) {
    el = TOrbitalelements{};
    el.Exzentrizitaet = z.e + z.de * T;
    el.Halbachse = (z.a + z.da * T) * PlanetenAE;
    el.Inklpi = z.i + z.di * T;
    el.omegapi = z.O + z.dO * T;
    el.LonPer = z.w + z.dw * T;
    return z.L + z.dL * T;
}

using astmath::frac;

}  // namespace

double MerkurBahnelemente(TOrbitalelements& el, double T) { return setze(kMerkur, el, T); }
double VenusBahnelemente(TOrbitalelements& el, double T) { return setze(kVenus, el, T); }
double ErdeBahnelemente(TOrbitalelements& el, double T) { return setze(kErde, el, T); }
double MarsBahnelemente(TOrbitalelements& el, double T) { return setze(kMars, el, T); }
double JupiterBahnelemente(TOrbitalelements& el, double T) { return setze(kJupiter, el, T); }

double KeplerNewton(double e, double M, int stellen) {
    const double toleranz = std::pow(10.0, -static_cast<double>(stellen));
    double E = e < 0.8 ? M : konst::Pi;
    double F = E - e * std::sin(M) - M;
    int schritte = 0;
    // At 15 digits the tolerance of 1e-15 is close to the spacing of doubles near 2 pi (about
    // 9e-16), so rounding can keep F above it; the step limit then ends the loop.
    while (std::fabs(F) > toleranz && schritte < 30) {
        E = E - F / (1.0 - e * std::cos(E));
        F = E - e * std::sin(E) - M;
        ++schritte;
    }
    return E;
}

// atan2 keeps the quadrant and gives -pi to pi, so the second half of the orbit is negative. E =
// pi/2 with e = 0.2 gives atan2(0.98, -0.2), about 1.77 rad.
double WahreAnomalieAusExzentrischer(double E, double e) {
    return std::atan2(std::sqrt(1.0 - e * e) * std::sin(E), std::cos(E) - e);
}

void PlanetBahnelemente(int planet, TOrbitalelements& el, double datum) {
    // Julian centuries since the epoch of the element table, J2000.0 at
    // 12:00 (counting from 00:00 would put every planet half a day of
    // motion off).
    const double T = (datum - J2000Datum) / 36525.0;
    double L;
    switch (planet) {
        case 1: L = MerkurBahnelemente(el, T); break;
        case 2: L = VenusBahnelemente(el, T); break;
        case 3: L = ErdeBahnelemente(el, T); break;
        case 4: L = MarsBahnelemente(el, T); break;
        case 5: L = JupiterBahnelemente(el, T); break;
        // Returns before the derivations below, since L has no value here.
        default: {
            el = TOrbitalelements{};
            const double n = konst::NaN;
            el.Exzentrizitaet = el.Halbachse = el.Inklpi = el.omegapi = el.ArgPi = n;
            el.TrueAnomalyPi = el.MeananomalyPi = el.EccentricAnomaly = el.KleineHalbachse = n;
            el.Periode = el.apo = el.Peri = el.LonPer = n;
            return;
        }
    }
    // Kept in degrees because L is in degrees too, while el.LonPer is converted just below.
    const double lonper_grad = el.LonPer;
    el.Inklpi *= astmath::RadProGrad;
    el.omegapi *= astmath::RadProGrad;
    el.LonPer *= astmath::RadProGrad;

    const double e = el.Exzentrizitaet;
    const double a = el.Halbachse;
    // Whole turns drop out. Mars at T = 0: -4.553 + 23.944 = 19.390 degrees, a fraction of
    // 0.05386, or 0.338 rad.
    el.MeananomalyPi = frac((L - lonper_grad) / 360.0) * 2.0 * konst::Pi;
    el.ArgPi = el.LonPer - el.omegapi;
    el.KleineHalbachse = (1.0 - e * e) * a;
    el.apo = a * (1.0 + e);
    el.Peri = a * (1.0 - e);
    // An ellipse has the same period as a circle whose radius is its semi-major axis, so
    // circumference over circular speed suffices.
    el.Periode = 2.0 * konst::Pi * a / Tsonne::KreisbahnGeschw(konst::Sonnenmasse, a);

    const double E = KeplerNewton(e, el.MeananomalyPi, 15);
    el.TrueAnomalyPi = WahreAnomalieAusExzentrischer(E, e);
}

void PlanetPosition(int planet, Himmelskoerper& k, double datum) {
    TOrbitalelements el;
    PlanetBahnelemente(planet, el, datum);

    HimmelskoerperAusBahnelementen(el, k, konst::Sonnenmasse);
    // The range test comes first because the table's index operator does not check bounds.
    k.Masse = (planet >= 1 && planet <= 5) ? Planetentabelle[planet].Masse : konst::NaN;
}
