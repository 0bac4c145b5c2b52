/*
 * Turns a position and velocity into orbital elements and back. The forward path derives angular
 * momentum, node vector and eccentricity vector, classifies the orbit shape from them and fills
 * just the angles that shape defines, then passes the true anomaly to AnomalieAusWahrer. The
 * reverse path repeats the shape test on the stored elements, swaps in the substitute angles,
 * builds the state in the orbit plane and rotates it into the reference frame. Both directions
 * must use the same tolerance and equatorial test, or NaN angles would reach the rotations.
 */
#include "core/ast2body.hpp"

#include <cmath>

#include "core/konstanten.hpp"

namespace {

constexpr double kTol = 1e-8;

enum class Bahntyp { EI, EE, CI, CE };

// The clamp absorbs rounding such as 1.0000000000000002, for which acos gives NaN; a NaN argument
// passes both comparisons and stays NaN.
double arccos_begrenzt(double x) {
    if (x > 1.0) x = 1.0;
    if (x < -1.0) x = -1.0;
    return std::acos(x);
}

// VektorWinkel with its "undefined" marker turned into NaN.
double winkel(const Vektor4& a, const Vektor4& b) {
    const double w = VektorWinkel(a, b);
    return w == astmath::UndefinierterWinkel ? konst::NaN : w;
}

bool ist_aequatorial(double i) { return i < kTol || std::fabs(i - konst::Pi) < kTol; }

}  // namespace

void ZustandZuBahnelementen(const Vektor4& r_in, const Vektor4& v_in, double mu,
                            TOrbitalelements& el) {
    // Magnitudes are recomputed on copies, so callers need not set [3] of the inputs.
    Vektor4 r = r_in;
    Vektor4 v = v_in;
    VektorBetrag(r);
    VektorBetrag(v);
    Vektor4 h;
    Kreuzprodukt(r, v, h);

    // VektorBetrag stores 0 for lengths below 1e-6 and for NaN components, so radial motion, a
    // zero vector and a NaN state all end here.
    if (h[3] <= kTol) {
        el.KleineHalbachse = el.Halbachse = el.Exzentrizitaet = konst::NaN;
        el.Inklpi = el.omegapi = el.ArgPi = el.TrueAnomalyPi = el.MeananomalyPi = konst::NaN;
        el.ArgLat = el.Truelon = el.LonPer = konst::NaN;
    } else {
        // The node vector is the z axis crossed with h; it vanishes when h is parallel to z, which
        // leaves the node undefined.
        Vektor4 n{-h[1], h[0], 0.0, 0.0};
        VektorBetrag(n);
        const double c1 = v[3] * v[3] - mu / r[3];
        const double rv = Skalarprodukt(r, v);
        Vektor4 evec;
        for (int i = 0; i < 3; ++i) evec[i] = (c1 * r[i] - rv * v[i]) / mu;
        evec[3] = 0.0;
        VektorBetrag(evec);
        // Because of the cutoff in VektorBetrag, e is either 0 or at least 1e-6: a true value of
        // 5e-7 is recorded as 0 and counts as circular.
        const double e = evec[3];

        // Specific orbital energy: with mu = 1, r = 1 and v = 1 it is -0.5, giving a = 1.
        // Hyperbolas give a negative a, and near zero energy a has no finite value.
        const double xi = v[3] * v[3] * 0.5 - mu / r[3];
        el.Halbachse = std::fabs(xi) > kTol ? -mu / (2.0 * xi) : konst::NaN;
        el.Exzentrizitaet = e;
        el.KleineHalbachse = h[3] * h[3] / mu;

        double cosi = h[2] / h[3];
        // Snapping makes the inclination exactly 0 or pi. A cosine within 1e-8 of 1 covers tilts
        // up to about 1.4e-4 rad, so those count as equatorial too.
        if (std::fabs(std::fabs(cosi) - 1.0) < kTol && h[2] != 0.0) cosi = Vorzeichen(cosi);
        const double inkl = ArcCosGeprueft(cosi);
        el.Inklpi = inkl;

        Bahntyp typ = Bahntyp::EI;
        if (e >= kTol && ist_aequatorial(inkl)) typ = Bahntyp::EE;
        if (e < kTol) typ = ist_aequatorial(inkl) ? Bahntyp::CE : Bahntyp::CI;

        if (n[3] > kTol) {
            double w = arccos_begrenzt(n[0] / n[3]);
            // acos covers just 0 to pi, so the sign of a second component picks the half turn: n
            // along -y gives pi/2, corrected to 3*pi/2. The angles below follow the same pattern.
            if (n[1] < 0.0) w = 2.0 * konst::Pi - w;
            el.omegapi = w;
        } else {
            el.omegapi = konst::NaN;
        }

        if (typ == Bahntyp::EI) {
            double w = winkel(n, evec);
            if (evec[2] < 0.0) w = 2.0 * konst::Pi - w;
            el.ArgPi = w;
        } else {
            el.ArgPi = konst::NaN;
        }

        if (typ == Bahntyp::EI || typ == Bahntyp::EE) {
            double w = winkel(evec, r);
            // A negative r.v means the body is approaching periapsis, so the true anomaly lies
            // between pi and 2*pi.
            if (rv < 0.0) w = 2.0 * konst::Pi - w;
            el.TrueAnomalyPi = w;
        } else {
            el.TrueAnomalyPi = konst::NaN;
        }

        if (typ == Bahntyp::CI) {
            double w = winkel(n, r);
            if (r[2] < 0.0) w = 2.0 * konst::Pi - w;
            el.ArgLat = w;
        } else {
            el.ArgLat = konst::NaN;
        }

        if (e > kTol && typ == Bahntyp::EE) {
            double w = arccos_begrenzt(evec[0] / e);
            if (evec[1] < 0.0) w = 2.0 * konst::Pi - w;
            // For retrograde orbits the angle is stored mirrored, because the tilt by pi in the
            // reverse conversion flips y. A periapsis along +y is stored as 3*pi/2 and comes back
            // to +y.
            if (inkl > konst::Pi / 2.0) w = 2.0 * konst::Pi - w;
            el.LonPer = w;
        } else {
            el.LonPer = konst::NaN;
        }

        if (r[3] > kTol && typ == Bahntyp::CE) {
            double w = arccos_begrenzt(r[0] / r[3]);
            if (r[1] < 0.0) w = 2.0 * konst::Pi - w;
            if (inkl > konst::Pi / 2.0) w = 2.0 * konst::Pi - w;
            el.Truelon = w;
        } else {
            el.Truelon = konst::NaN;
        }

        double E0 = konst::NaN;
        double M = konst::NaN;
        AnomalieAusWahrer(el.TrueAnomalyPi, e, E0, M);
        el.MeananomalyPi = M;
    }

    const double a = el.Halbachse;
    const double e = el.Exzentrizitaet;
    // A hyperbola has a < 0: a = -2 and e = 1.5 give Peri = 1 and apo = -5.
    if (!std::isnan(a)) {
        el.apo = a + a * e;
        el.Peri = a - a * e;
    }
    el.Periode = (!std::isnan(a) && e < 1.0) ? 2.0 * konst::Pi * std::sqrt(a * a * a / mu) : konst::NaN;
}

void BahnelementeRecordZuZustand(TOrbitalelements& el, double mu, Vektor4& r, Vektor4& v) {
    const double e = el.Exzentrizitaet;
    const bool kreis = e < kTol;
    const bool aequatorial = ist_aequatorial(el.Inklpi);
    // The forward conversion leaves angles that are undefined for the shape as NaN; they must be
    // replaced before use, since one NaN would spread through the rotations.
    if (!kreis && aequatorial) {
        el.ArgPi = el.LonPer;
        el.omegapi = 0.0;
    } else if (kreis && aequatorial) {
        el.TrueAnomalyPi = el.Truelon;
        el.ArgPi = 0.0;
        el.omegapi = 0.0;
    } else if (kreis) {
        el.TrueAnomalyPi = el.ArgLat;
        el.ArgPi = 0.0;
    }

    const double nu = el.TrueAnomalyPi;
    const double p = el.KleineHalbachse;
    const double cn = std::cos(nu);
    const double sn = std::sin(nu);
    const double rbetrag = p / (1.0 + e * cn);
    Vektor4 rp{rbetrag * cn, rbetrag * sn, 0.0, 0.0};

    double p_strich = p;
    // The floor keeps mu / p_strich from dividing by zero; the position above was already formed
    // from p as given.
    if (std::isnan(p) || std::fabs(p) < 1e-4) {
        p_strich = 1e-4;
        el.KleineHalbachse = 1e-4;
    }
    const double f = std::sqrt(mu / p_strich);
    Vektor4 vp{-sn * f, (e + cn) * f, 0.0, 0.0};
    // Magnitudes must be set before the rotations, which merely copy [3].
    VektorBetrag(rp);
    VektorBetrag(vp);

    // The order is fixed: periapsis within the plane, then tilt, then node. Rotations about
    // different axes do not commute.
    DreheUmZAchse(rp, -el.ArgPi, rp);
    DreheUmXAchse(rp, -el.Inklpi, rp);
    DreheUmZAchse(rp, -el.omegapi, r);
    DreheUmZAchse(vp, -el.ArgPi, vp);
    DreheUmXAchse(vp, -el.Inklpi, vp);
    DreheUmZAchse(vp, -el.omegapi, v);
}

void AnomalieAusWahrer(double nu, double e, double& E0, double& M) {
    E0 = konst::NaN;
    M = konst::NaN;
    if (std::fabs(e) < 1e-6) {
        E0 = nu;
        M = nu;
    } else if (e < 0.999) {
        // Example: e = 0.5 and nu = pi/2 give sinE = 0.8660 and cosE = 0.5, so E0 = 1.0472 and M =
        // 0.6142.
        const double nenner = 1.0 + e * std::cos(nu);
        const double sinE = std::sqrt(1.0 - e * e) * std::sin(nu) / nenner;
        const double cosE = (e + std::cos(nu)) / nenner;
        E0 = ArcTanQuadrant(sinE, cosE);
        M = E0 - e * std::sin(E0);
    } else if (e <= 1.0001) {
        // Open conics: an approaching branch may come as nu in (pi, 2*pi);
        // it is the same point as nu - 2*pi, before the periapsis.
        if (nu > konst::Pi) nu -= 2.0 * konst::Pi;
        // The bound keeps nu away from pi, where tan(nu / 2) grows without limit; beyond it both
        // results stay NaN.
        if (std::fabs(nu) < 2.9321531184321079143) {
            E0 = std::tan(nu / 2.0);
            M = E0 + E0 * E0 * E0 / 3.0;
        }
    } else {
        if (nu > konst::Pi) nu -= 2.0 * konst::Pi;
        // A hyperbola reaches its asymptote at pi - acos(1/e), for e = 2 at 2.0944, where the
        // denominator below becomes zero; the margin stays short of it.
        if (std::fabs(nu) + 1e-5 < konst::Pi - std::acos(1.0 / e)) {
            const double sinhE = std::sqrt(e * e - 1.0) * std::sin(nu) / (1.0 + e * std::cos(nu));
            E0 = AreaSinusHyperbolicus(sinhE);
            M = e * std::sinh(E0) - E0;
        }
    }
    if (e < 1.0) {
        // M is lifted to a non-negative angle while E0 keeps its sign: nu = -0.5 with e = 0 gives
        // M = 5.7832 and E0 = -0.5.
        M = ReduziereWinkel(M, 2.0 * konst::Pi);
        if (M < 0.0) M += 2.0 * konst::Pi;
        E0 = ReduziereWinkel(E0, 2.0 * konst::Pi);
    }
}
