#pragma once
// Approximate heliocentric orbits and states of Mercury, Venus, the Earth
// (Earth-Moon barycentre), Mars and Jupiter from linearly changing Keplerian
// elements (mean elements valid from 1800 to 2050, ecliptic and equinox
// J2000). Dates are date-time values in days since 1899-12-30 00:00; the
// elements refer to their own epoch J2000.0, 2000-01-01 12:00.
//
// Planet numbers are the rows of Planetentabelle: 1 Mercury ... 5 Jupiter.
// Other numbers give NaN elements and a NaN state.

#include "core/qivtypes.hpp"

// Date-time value of the epoch J2000.0 (2000-01-01 12:00).
inline constexpr double J2000Datum = 36526.5;
// Metres per astronomical unit used by the element table.
inline constexpr double PlanetenAE = 1.4959287e11;

// The planet's orbit at the date: Exzentrizitaet, Halbachse (m), Inklpi,
// omegapi, LonPer, ArgPi, MeananomalyPi, TrueAnomalyPi (rad), KleineHalbachse
// (a(1-e^2)), apo, Peri (m), Periode (s); other fields 0.
void PlanetBahnelemente(int planet, TOrbitalelements& elemente, double datum);

// The planet's state at the date around the Sun (1.98892e30 kg): position
// (m), velocity (m/s), Currentdistance, Inklination (degrees) and Masse from
// the planet table; Minimum 1e20, everything else cleared.
void PlanetPosition(int planet, Himmelskoerper& koerper, double datum);

// Eccentric anomaly of Kepler's equation E - e sin E = M by Newton's method
// to 10^-stellen, at most 30 steps.
double KeplerNewton(double e, double M, int stellen);

// True anomaly of the eccentric anomaly E.
double WahreAnomalieAusExzentrischer(double E, double e);

// One element row each, at T Julian centuries after J2000.0. The record is
// cleared first; Inklpi, omegapi, LonPer are set in degrees here and the
// mean longitude L is returned (degrees).
double MerkurBahnelemente(TOrbitalelements& elemente, double T);
double VenusBahnelemente(TOrbitalelements& elemente, double T);
double ErdeBahnelemente(TOrbitalelements& elemente, double T);
double MarsBahnelemente(TOrbitalelements& elemente, double T);
double JupiterBahnelemente(TOrbitalelements& elemente, double T);
