/*
 * Provides angle, power and vector routines that answer bad arguments with a fallback value
 * instead of throwing. Arcsine and arccosine absorb small overshoots past 1; what they or the
 * power routine cannot handle goes through melde to a replaceable sink. That sink and its line
 * counter are the shared state here. The vector routines work on stored magnitudes: Kreuzprodukt
 * sets one through VektorBetrag, the rotations copy it and VektorWinkel divides by it, so a
 * magnitude must be current before those calls.
 */
#include "core/astmath.hpp"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/ganzzahl.hpp"

namespace {

// The function-local static is constructed on first use, so a message during static initialisation
// finds it ready. Access to it is not locked, so install a sink before other threads can report.
std::function<void(const std::string&)>& meldungsausgabe() {
    static std::function<void(const std::string&)> ausgabe;
    return ausgabe;
}

std::atomic<int> geschriebene_zeilen{0};

void melde(const std::string& zeile) {
    auto& ausgabe = meldungsausgabe();
    if (ausgabe) {
        // The load stops the counter from growing once the limit is reached; fetch_add settles
        // races. At 99 two threads may both pass the load, but one draws 99 and writes while the
        // other draws 100 and drops its line.
        ausgabe(zeile);
    } else if (geschriebene_zeilen.load() < astmath::MaxMeldungszeilen &&
               geschriebene_zeilen.fetch_add(1) < astmath::MaxMeldungszeilen) {
        std::fputs(zeile.c_str(), stdout);
        std::fputc('\n', stdout);
    }
}

using astmath::frac;

}  // namespace

namespace astmath {

void SetzeMeldungsausgabe(std::function<void(const std::string&)> ausgabe) {
    meldungsausgabe() = std::move(ausgabe);
}

void MeldungszaehlerZuruecksetzen() { geschriebene_zeilen = 0; }

std::string ZahlText(double x) {
    // NaN and infinity leave first, because their text has no exponent to split at.
    if (std::isnan(x)) return " NAN";
    if (std::isinf(x)) return x > 0 ? " +INF" : "-INF";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    std::string s(buf, res.ptr);
    // to_chars writes "8.00000000000000e+00"; the library wrote a leading
    // blank for positive numbers and a four-digit exponent.
    const auto epos = s.find('e');
    // Example: -12.5 arrives as "-1.25000000000000e+01" and leaves as "-1.25000000000000E+0001".
    std::string mantisse = s.substr(0, epos);
    const char vz = s[epos + 1];
    std::string exponent = s.substr(epos + 2);
    while (exponent.size() < 4) exponent.insert(exponent.begin(), '0');
    if (mantisse[0] != '-') mantisse.insert(mantisse.begin(), ' ');
    return mantisse + "E" + vz + exponent;
}

}  // namespace astmath

// NaN fails the comparison and yields +1.
double Vorzeichen(double x) { return x <= 0.0 ? -1.0 : 1.0; }

double ReduziereWinkel(double x, double m) {
    if (std::fabs(x) > m) return x - m * std::trunc(x / m);
    return x;
}

bool IstGanzzahl(double x) {
    const double f = frac(x);
    // Three tests are needed because a value just below a whole number has a fraction near 1, or
    // near -1 when negative: 2.9999999999999 counts as whole.
    const bool nahe = std::fabs(f) < 1e-11 || std::fabs(f - 1.0) < 1e-11 || std::fabs(f + 1.0) < 1e-11;
    return nahe && std::fabs(x) < 2147483647.0;
}

// The remainder of a negative odd n is -1, so the test is against 0 and not for 1.
double VorzeichenPotenz(std::int64_t n) { return (n % 2 != 0) ? -1.0 : 1.0; }

double RealPotenz(double base, double exponent) {
    constexpr double tol = 1e-11;
    // The base is tested before the exponent, so 0 to the power 0 gives 0.
    if (std::fabs(base) <= tol) return 0.0;
    if (std::fabs(exponent) <= tol) return 1.0;
    if (base > 0.0) return std::exp(exponent * std::log(base));
    if (base < 0.0) {
        const double betrag = std::exp(exponent * std::log(std::fabs(base)));
        if (IstGanzzahl(exponent)) return betrag * VorzeichenPotenz(Round(exponent));
        // An odd whole reciprocal marks an odd root: -8 with exponent 1/3 has reciprocal 3 and
        // gives -2. Exponent 2/3 has reciprocal 1.5 and ends in the message.
        const double kehrwert = 1.0 / exponent;
        const double ganz = std::round(kehrwert);
        if (std::fabs(kehrwert - ganz) < 1e-6 && std::fmod(ganz, 2.0) != 0.0) return -betrag;
    }
    melde("Error in POWER with base = " + astmath::ZahlText(base) +
          " and Pwr = " + astmath::ZahlText(exponent));
    return 0.0;
}

double MinimumReal(double a, double b) { return b < a ? b : a; }
double MaximumReal(double a, double b) { return b > a ? b : a; }

double ArcTanQuadrant(double s, double c) {
    // No angle from a NaN part (the rounding rules below would make one up).
    if (std::isnan(s) || std::isnan(c)) return std::numeric_limits<double>::quiet_NaN();
    int quadrant = 0;
    // The parts must be a true sine and cosine, not just in proportion: 3 and 4 match no quadrant
    // and end at 0.
    if (s > 0.0 && s < 1.0 && c > 0.0 && c < 1.0) quadrant = 1;
    else if (s > 0.0 && s < 1.0 && c > -1.0 && c < 0.0) quadrant = 2;
    else if (s > -1.0 && s < 0.0 && c > -1.0 && c < 0.0) quadrant = 3;
    else if (s > -1.0 && s < 0.0 && c > 0.0 && c < 1.0) quadrant = 4;

    if (quadrant != 0) {
        // atan covers just -pi/2 to pi/2, so the quadrant supplies the offset: s = 0.5 and c =
        // -0.8660 give -0.5236 + pi = 2.6180.
        const double t = std::atan(s / c);
        switch (quadrant) {
            case 1: return t;
            case 2:
            case 3: return t + 3.14159265358979323846;
            default: return t + astmath::ZweiPi;
        }
    }
    // Axis case by the rounded values.
    const auto rs = Round(s);
    if (rs == 1) return astmath::HalbPi;
    if (rs == -1) return astmath::DreiHalbePi;
    if (rs == 0) return Round(c) <= 0 ? 3.14159265358979323846 : 0.0;
    return 0.0;
}

double ArcSinGeprueft(double x) {
    if (std::isnan(x)) return x;
    const double b = std::fabs(x);
    // With |x| below 1 the root is positive, so the division is defined. Beyond the tolerance the
    // argument itself is returned, whereas ArcCosGeprueft returns 0.
    if (b < 1.0) return std::atan(x / std::sqrt(1.0 - x * x));
    if (b < 1.0 + 1e-6) return x > 0.0 ? astmath::HalbPi : -astmath::HalbPi;
    melde("Error in ASIN argument = " + astmath::ZahlText(x));
    return x;
}

double ArcCosGeprueft(double x) {
    if (std::isnan(x)) return x;
    const double b = std::fabs(x);
    if (b < 1.0) {
        // The root yields the acute angle for |x|, mirrored when x is negative: -0.5 gives 1.0472,
        // then pi - 1.0472 = 2.0944.
        const double a = ArcSinGeprueft(std::sqrt(1.0 - x * x));
        return x < 0.0 ? 3.14159265358979323846 - a : a;
    }
    if (b < 1.0 + 1e-6) return x <= 0.0 ? 3.14159265358979323846 : 0.0;
    melde("Error in ACOS argument = " + astmath::ZahlText(x));
    return 0.0;
}

double SinusHyperbolicus(double x) { return (std::exp(x) - std::exp(-x)) / 2.0; }

double AreaSinusHyperbolicus(double x) {
    // x + sqrt(x^2 + 1) cancels for negative x (to 0 below about -1e8); the
    // function is odd, so take it from |x|.
    const double b = std::fabs(x);
    const double w = std::log(b + std::sqrt(b * b + 1.0));
    return x < 0.0 ? -w : w;
}

double Skalarprodukt(const Vektor4& a, const Vektor4& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void Kreuzprodukt(const Vektor4& a, const Vektor4& b, Vektor4& out) {
    // Built in a local so that out may be the same vector as a or b; the rotations do likewise.
    Vektor4 r;
    r[0] = a[1] * b[2] - a[2] * b[1];
    r[1] = a[2] * b[0] - a[0] * b[2];
    r[2] = a[0] * b[1] - a[1] * b[0];
    r[3] = 0.0;
    VektorBetrag(r);
    out = r;
}

void VektorBetrag(Vektor4& v) {
    const double q = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    // Storing 0 for NaN lets callers catch it with a plain tolerance test, which a NaN magnitude
    // would slip past.
    v[3] = (std::isnan(q) || q < 1e-12) ? 0.0 : std::sqrt(q);
}

void DreheUmXAchse(const Vektor4& v, double winkel, Vektor4& out) {
    const double c = std::cos(winkel);
    const double s = std::sin(winkel);
    // The axes turn, not the vector: (0, 1, 0) with pi/2 becomes (0, 0, -1).
    const Vektor4 r{v[0], v[1] * c + v[2] * s, v[2] * c - v[1] * s, v[3]};
    out = r;
}

void DreheUmZAchse(const Vektor4& v, double winkel, Vektor4& out) {
    const double c = std::cos(winkel);
    const double s = std::sin(winkel);
    const Vektor4 r{v[0] * c + v[1] * s, v[1] * c - v[0] * s, v[2], v[3]};
    out = r;
}

double VektorWinkel(const Vektor4& a, const Vektor4& b) {
    const double produkt = a[3] * b[3];
    // This guards the division below. The result otherwise spans 0 to pi without a direction, so
    // callers that need a full turn choose the half themselves.
    if (std::fabs(produkt) <= 1e-12) return astmath::UndefinierterWinkel;
    double c = Skalarprodukt(a, b) / produkt;
    // Rounding can push the cosine of parallel vectors past 1; the clamp keeps that from being
    // reported as an error.
    if (std::fabs(c) > 1.0) c = Vorzeichen(c);
    return ArcCosGeprueft(c);
}
