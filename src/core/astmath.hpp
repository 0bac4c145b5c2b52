#pragma once
// Vector and angle maths: real power with sign rules, quadrant-correct
// arctangent, argument-checked arcsine and arccosine, hyperbolic helpers,
// 3-vector operations, frame rotations and the angle between two vectors.
//
// Invalid arguments of the power, arcsine and arccosine routines are reported
// as one diagnostic line (English, as the numerical library always wrote
// them) to the diagnostic sink, which writes to standard output unless a
// caller or a test replaces it; the routine then goes on with its fallback.
// The lines are for developers, not for the user: the standard-output sink
// writes at most MaxMeldungszeilen of them per run, so a loop that keeps
// passing a bad argument cannot flood the console.

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

// Three components and the magnitude: [0] = x, [1] = y, [2] = z,
// [3] = magnitude. Routines that build a vector store its magnitude with
// VektorBetrag; routines that read a magnitude take [3] without recomputing
// it, so a caller sets it first.
using Vektor4 = std::array<double, 4>;

namespace astmath {
inline constexpr double ZweiPi = 6.283185307179586;
inline constexpr double HalbPi = 1.5707963267948966;
inline constexpr double DreiHalbePi = 4.71238898038469;
inline constexpr double GradProRad = 57.29577951308232;
inline constexpr double RadProGrad = 0.017453292519943295769;
// Fractional part with the sign of x (x - trunc(x)).
inline double frac(double x) { return x - std::trunc(x); }
// Marks an angle that is undefined (VektorWinkel of a zero vector).
inline constexpr double UndefinierterWinkel = 999999.1;

// Receiver of the diagnostic lines (without line end). Replace it to capture
// or silence the lines; an empty function restores standard output.
void SetzeMeldungsausgabe(std::function<void(const std::string&)> ausgabe);

// Most lines the standard-output sink writes in one run; later ones are
// dropped (a replaced sink receives every line).
inline constexpr int MaxMeldungszeilen = 100;
// Lets the standard-output sink write MaxMeldungszeilen lines again (tests).
void MeldungszaehlerZuruecksetzen();

// Number text as the numerical library wrote it: " 8.00000000000000E+0000".
std::string ZahlText(double x);
}  // namespace astmath

// -1 when x <= 0, otherwise +1.
double Vorzeichen(double x);
// Removes whole multiples of m from x when |x| > m (sign of x kept).
double ReduziereWinkel(double x, double m);
// True when x is within 1e-11 of a whole number and |x| < 2147483647.
bool IstGanzzahl(double x);
// -1 for odd n, +1 for even n.
double VorzeichenPotenz(std::int64_t n);
// base^exponent with the sign rules for negative bases (odd roots, whole
// exponents); 0 with a diagnostic line for anything else.
double RealPotenz(double base, double exponent);
// The smaller / larger value, the first one on a tie.
double MinimumReal(double a, double b);
double MaximumReal(double a, double b);
// Angle in [0, 2*pi) from a sine part s and a cosine part c; NaN when
// either is NaN.
double ArcTanQuadrant(double s, double c);
// Arcsine / arccosine that accept arguments rounding pushed just past +-1.
double ArcSinGeprueft(double x);
double ArcCosGeprueft(double x);
double SinusHyperbolicus(double x);
// ln(x + sqrt(x^2 + 1)), evaluated for negative x as -ln(-x + sqrt(x^2 + 1))
// so that large negative arguments keep their precision.
double AreaSinusHyperbolicus(double x);

// a . b over the first three components.
double Skalarprodukt(const Vektor4& a, const Vektor4& b);
// out := a x b with its magnitude.
void Kreuzprodukt(const Vektor4& a, const Vektor4& b, Vektor4& out);
// Stores the magnitude in [3]; 0 when the squared length is NaN or < 1e-12.
void VektorBetrag(Vektor4& v);
// Rotation of the frame about the first / third axis by `winkel` radians
// (a negative angle turns a vector from an orbit frame into the reference
// frame); the magnitude is copied.
void DreheUmXAchse(const Vektor4& v, double winkel, Vektor4& out);
void DreheUmZAchse(const Vektor4& v, double winkel, Vektor4& out);
// Angle between a and b in radians from their stored magnitudes;
// astmath::UndefinierterWinkel when |a|*|b| <= 1e-12.
double VektorWinkel(const Vektor4& a, const Vektor4& b);
