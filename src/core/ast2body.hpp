#pragma once
// Conversion between a position/velocity pair and the classical orbital
// elements, and the eccentric and mean anomaly of a true anomaly.
//
// Length and time units follow the inputs (m, m/s and m^3/s^2 give metres and
// seconds; km, km/s and km^3/s^2 give kilometres). Angles are radians. No
// routine throws for an orbit shape: angles that are undefined for the shape
// come back as NaN, a state without angular momentum as NaN elements.
//
// Orbit types: "EI" elliptic (or hyperbolic) inclined, "EE" elliptic
// equatorial, "CI" circular inclined, "CE" circular equatorial; circular when
// e < 1e-8, equatorial when i < 1e-8 or |i - pi| < 1e-8.

#include "core/astmath.hpp"
#include "core/qivtypes.hpp"

// State to elements. Fills every field but EccentricAnomaly and Zeit, which
// keep their contents; apo and Peri also keep theirs when the semi-major axis
// is undefined (parabola, no angular momentum).
void ZustandZuBahnelementen(const Vektor4& r, const Vektor4& v, double mu, TOrbitalelements& elemente);

// Elements to state around mu from KleineHalbachse (semi-latus rectum),
// eccentricity, inclination, node, argument of periapsis and true anomaly
// (or argument of latitude, true longitude, longitude of periapsis for the
// special shapes, whose substitutions are written into the record). r and v
// get their magnitudes in [3].
void BahnelementeRecordZuZustand(TOrbitalelements& elemente, double mu, Vektor4& r, Vektor4& v);

// Eccentric (parabolic, hyperbolic) anomaly E0 and mean anomaly M of the true
// anomaly nu; NaN where the conic does not reach nu.
void AnomalieAusWahrer(double nu, double e, double& E0, double& M);
