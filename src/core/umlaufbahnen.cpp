#include "core/umlaufbahnen.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "core/astmath.hpp"
#include "core/konstanten.hpp"
#include "core/zahlenformat.hpp"

namespace {

constexpr double kZweiPi = 6.283185307179586;
// Tolerance for a cosine argument that rounding pushed just past +-1.
constexpr double kCosRand = 1e-9;
// Upper bound of the hyperbola search; a converging search needs about a
// hundred steps.
constexpr int kMaxSuchschritte = 2000;

using astmath::frac;

// Whole-number text of a non-negative value (already truncated).
std::string ganzzahl_text(double x) {
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 0);
    return std::string(buf, res.ptr);
}

// Arccosine for an argument within rounding of [-1, 1]; NaN beyond.
double arccos_geklemmt(double x) {
    if (std::isnan(x) || std::fabs(x) > 1.0 + kCosRand) return konst::NaN;
    if (x >= 1.0) return 0.0;
    if (x <= -1.0) return konst::Pi;
    return std::acos(x);
}

}  // namespace

// ---------------------------------------------------------------------------
// Tsonne: construction and properties

Tsonne::Tsonne(bool Ohneradius) : Mymasse(Sonnenmasse), Withradius(Ohneradius) {}

double Tsonne::zentrumsabstand(double Abstand) const {
    return 1000.0 * Abstand + (Withradius ? Myradius : 0.0);
}

double Tsonne::peri_km() const { return (Myperi - (Withradius ? Myradius : 0.0)) / 1000.0; }
double Tsonne::apo_km() const { return (Myapo - (Withradius ? Myradius : 0.0)) / 1000.0; }

void Tsonne::bahn_aktualisieren() {
    Myhalbachse = (Myapo + Myperi) / 2.0;
    Bahn.Halbachse = Myhalbachse;
    const double e = Exzent();
    Bahn.Exzentrizitaet = e;
    const double t = 1.0 - e * e;
    Bahn.KleineHalbachse = t < 0.0 ? konst::NaN : t * Myhalbachse;
}

void Tsonne::Setperigaeum(double km) {
    Myperi = zentrumsabstand(km);
    Bahn.Peri = Myperi;
    bahn_aktualisieren();
}

void Tsonne::Setapogaeum(double km) {
    Myapo = zentrumsabstand(km);
    Bahn.apo = Myapo;
    bahn_aktualisieren();
}

double Tsonne::Exzent() const { return (Apo() - Peri()) / (Apo() + Peri()); }

double Tsonne::KleineHalbachseMeter() const {
    const double e = Exzent();
    const double t = 1.0 - e * e;
    return t <= 0.0 ? konst::NaN : t * Myhalbachse;
}

// ---------------------------------------------------------------------------
// Class-level methods

double Tsonne::KreisbahnGeschw(double Masse, double Abstand) {
    const double q = G * Masse / Abstand;
    return q < 0.0 ? konst::NaN : std::sqrt(q);
}

double Tsonne::Getc3(double Masse, double Abstand, double Geschwindigkeit) {
    const double vk = KreisbahnGeschw(Masse, Abstand);
    return Geschwindigkeit * Geschwindigkeit - 2.0 * vk * vk;
}

double Tsonne::GetGeschwindigkeitFromc3(double Masse, double Abstand, double c3) {
    const double vk = KreisbahnGeschw(Masse, Abstand);
    return std::sqrt(2.0 * vk * vk + c3);
}

double Tsonne::Ellipsengeschwindigkeit(double Masse, double Peri, double Apo, double Abstand) {
    const double a = (Apo + Peri) / 2.0;
    const double q = G * Masse * (2.0 / Abstand - 1.0 / a);
    return q < 0.0 ? konst::NaN : std::sqrt(q);
}

double Tsonne::TrueAnomalyFromAbstand(double Abstand, double Halbachse, double Exzentrizitaet) {
    const double a = Halbachse;
    const double e = Exzentrizitaet;
    const double x = (a - a * e * e - Abstand) / (e * Abstand);
    if (std::isnan(x)) return konst::NaN;
    // Exactly at (or rounding just past) the periapsis or the apoapsis.
    if (std::fabs(x) >= 1.0 && std::fabs(x) <= 1.0 + kCosRand) return x > 0.0 ? 0.0 : konst::Pi;
    if (std::fabs(x) < 1.0) return std::fabs(std::acos(x));
    // Outside the orbit: the fractional part keeps the argument in (-1, 1),
    // so callers still get a defined angle.
    return std::fabs(std::acos(frac(x)));
}

double Tsonne::FlugzeitHyperbel(double Peri, double Apo, double Abstand, double Masse,
                                TOrbitalelements& Bahn) {
    Bahn.Peri = Peri;
    Bahn.apo = Apo;
    const double a = (Peri + Apo) / 2.0;
    Bahn.Halbachse = a;
    const double e = 1.0 - Peri / a;
    Bahn.Exzentrizitaet = e;
    const double p = (1.0 - e * e) * a;
    Bahn.KleineHalbachse = p;

    const double x = (p - Abstand) / (e * Abstand);
    Bahn.TrueAnomalyPi = (x > -1.0 && x < 1.0) ? std::acos(x) : 0.0;

    // Search the true anomaly at which the distance is reached: walk forward
    // while the distance is still below the target, step back and refine the
    // step by ten when it is passed (or within 1000 m). A point at or beyond
    // the asymptote (1 + e cos nu <= 0) is beyond reach and counts as passed;
    // without that rule the walk could jump over the narrow region before the
    // asymptote and circle for ever.
    double s = 0.6283185307179586;
    double nu = -s;
    int schritte = 0;
    bool gefunden = false;
    while (schritte < kMaxSuchschritte) {
        ++schritte;
        nu += s;
        const double nenner = 1.0 + e * std::cos(nu);
        bool weiter = false;
        if (nenner > 0.0) {
            const double r = std::fabs(p / nenner);
            weiter = r <= Abstand && std::fabs(r - Abstand) >= 1000.0;
        }
        if (!weiter) {
            nu -= s;
            s /= 10.0;
        }
        if (s < 1e-8) {
            gefunden = true;
            break;
        }
    }
    if (!gefunden || std::isnan(Abstand)) {
        Bahn.MeananomalyPi = konst::NaN;
        return konst::NaN;
    }
    // The walk failed at its very first point, the periapsis itself: the
    // distance lies within the search's 1000 m of the periapsis or inside
    // it. Stepping back from there would leave the angle at -pi/5 and give
    // the time to +pi/5 instead; the point is the periapsis (as the true
    // anomaly above already says), reached at time 0.
    if (nu < 0.0) nu = 0.0;

    const double cn = std::cos(nu);
    const double F = std::acosh(std::fabs((cn + e) / (1.0 + e * cn)));
    const double M = e * std::sinh(F) - F;
    Bahn.MeananomalyPi = M;
    return std::sqrt(std::pow(-a, 3.0) / (G * Masse)) * M;
}

void Tsonne::EncodeTime(double Umlaufszeit, double& Jahre, double& Tage, double& Stunden,
                        double& Minuten, double& Sekunden) {
    constexpr double jahr = 365.2422 * 86400.0;  // 31556926.08 s
    double rest = Umlaufszeit;
    Jahre = std::trunc(rest / jahr);
    rest -= Jahre * jahr;
    Tage = std::trunc(rest / 86400.0);
    rest -= Tage * 86400.0;
    Stunden = std::trunc(rest / 3600.0);
    rest -= Stunden * 3600.0;
    Minuten = std::trunc(rest / 60.0);
    rest -= Minuten * 60.0;
    Sekunden = rest;
}

std::string Tsonne::Sectostr(double secs, bool shortformat) {
    if (!std::isfinite(secs)) return {};
    double s = std::fabs(secs);
    // No whole unit to count: the seconds themselves, so a short duration
    // does not read as none.
    if (s <= 1.0) return zahlen::Format("%.3g s", {s});
    std::string text;
    int einheiten = 0;

    const double jahre = std::trunc(s / 86400.0 / 365.0);
    if (jahre > 0.0) {
        text += ganzzahl_text(jahre) + " J ";
        ++einheiten;
    }
    s -= jahre * 365.0 * 86400.0;

    struct Teil {
        double sekunden;
        const char* zeichen;
    };
    for (const Teil teil : {Teil{86400.0, " d "}, Teil{3600.0, " h "}, Teil{60.0, " m "}}) {
        const double n = std::trunc(s / teil.sekunden);
        if (n > 0.0) {
            text += ganzzahl_text(n) + teil.zeichen;
            ++einheiten;
            if (shortformat && einheiten >= 2) return text;
        }
        s -= n * teil.sekunden;
    }
    // A whole second left over counts as well (61 s is "1 m 1 s", not "1 m").
    if (s >= 1.0) text += ganzzahl_text(std::trunc(s)) + " s";
    return text;
}

// ---------------------------------------------------------------------------
// Transfers

namespace {

// Cost of the plane change split between two burns. Burn 1 goes from speed
// a1 to b1, burn 2 from a2 to b2; the plane turns by f*delta at the first and
// (1-f)*delta at the second burn, each burn paying by the law of cosines.
// Chooses f in [0, 1] that minimises the total; returns the extra cost over
// the pure speed changes and the inclination after the first burn.
struct Aufteilung {
    double vinkl;
    double Inklz;
};

Aufteilung teile_ebenenwechsel(const Tsonne& k, double a1, double b1, double a2, double b2,
                               double inkl1, double inkl2) {
    const double delta = inkl1 - inkl2;
    // Without a plane change there is nothing to split; the law of cosines
    // would only add rounding noise of either sign to the pure speed changes.
    if (delta == 0.0) return {0.0, inkl1};
    auto extra = [&](double f) {
        return k.Inklinationsdifferenz(a1, b1, f * delta) +
               k.Inklinationsdifferenz(a2, b2, (1.0 - f) * delta);
    };
    // Coarse scan (the total need not be unimodal), then a golden-section
    // refinement around the best sample.
    constexpr int kRaster = 100;
    double best_f = 0.0;
    double best = extra(0.0);
    for (int i = 1; i <= kRaster; ++i) {
        const double f = static_cast<double>(i) / kRaster;
        const double w = extra(f);
        if (w < best || (std::isnan(best) && !std::isnan(w))) {
            best = w;
            best_f = f;
        }
    }
    if (!std::isnan(best)) {
        double lo = std::max(0.0, best_f - 1.0 / kRaster);
        double hi = std::min(1.0, best_f + 1.0 / kRaster);
        constexpr double g = 0.6180339887498949;
        double x1 = hi - g * (hi - lo);
        double x2 = lo + g * (hi - lo);
        double w1 = extra(x1);
        double w2 = extra(x2);
        for (int i = 0; i < 60; ++i) {
            if (w1 <= w2) {
                hi = x2;
                x2 = x1;
                w2 = w1;
                x1 = hi - g * (hi - lo);
                w1 = extra(x1);
            } else {
                lo = x1;
                x1 = x2;
                w1 = w2;
                x2 = lo + g * (hi - lo);
                w2 = extra(x2);
            }
        }
        const double f = (lo + hi) / 2.0;
        const double w = extra(f);
        if (w < best) {
            best = w;
            best_f = f;
        }
    }
    return {best, inkl1 - best_f * delta};
}

void setze_transferspeeds(Tsonne& k, double abstand1, double abstand2, OutputRec& a) {
    a.vkreispt = k.Kreisbahngeschwindigkeit(abstand1);
    a.vkreisat = k.Kreisbahngeschwindigkeit(abstand2);
    const double c = k.Ellipsengeschwindigkeit(abstand1);
    const double d = k.Ellipsengeschwindigkeit(abstand2);
    if (std::isnan(c) || std::isnan(d)) {
        a.vrealpt = 0.0;
        a.vrealat = 0.0;
    } else {
        a.vrealpt = MaximumReal(c, d);
        a.vrealat = MinimumReal(c, d);
    }
}

// The transfer orbit's speeds at the two burn points, by the distances
// themselves. The transfer's faster and slower apsis (vrealpt, vrealat) are
// not enough: whenever the first burn point lies above the second, the
// faster apsis is the second burn point, and pairing by speed would compare
// speeds at two different places.
struct Brennpunkte {
    double v1;  // transfer speed at the first burn
    double v2;  // transfer speed at the second burn (Apo2)
};

// Cost of both burns with the plane change: start speed vs1 and target
// speed vz2 at the burn points. With `mit_summe` (first burn at the start
// orbit's apoapsis) turning the plane in the first burn by the law of
// cosines is one more option.
double burnkosten(const InputRec& e, OutputRec& a, const Tsonne& k, double vs1, const Brennpunkte& t, double vz2,
                  bool mit_summe) {
    a.vdiff1 = std::fabs(t.v1 - vs1);
    a.vdiff2 = std::fabs(vz2 - t.v2);
    const double delta = e.inkl1 - e.inkl2;
    if (e.UseOpt) {
        const auto teil = teile_ebenenwechsel(k, vs1, t.v1, t.v2, vz2, e.inkl1, e.inkl2);
        a.Inklz = teil.Inklz;
        a.vinkl = teil.vinkl;
    } else {
        a.Inklz = e.inkl1;
        double v = k.Inklinationsaenderung(MinimumReal(vs1, t.v1), delta);
        if (mit_summe) v = MinimumReal(k.Inklinationsdifferenz(vs1, t.v1, delta), v);
        a.vinkl = MinimumReal(v, k.Inklinationsaenderung(MinimumReal(vz2, t.v2), delta));
    }
    return a.vdiff1 + a.vdiff2 + a.vinkl;
}

// Apoapsis changed first: first burn at the start orbit's periapsis (Peri1),
// second at the target's apoapsis (Apo2).
double variante_a(const InputRec& e, OutputRec& a, Tsonne& k) {
    k.Setapoperi(e.Peri1, e.Apo2);
    setze_transferspeeds(k, e.Peri1, e.Apo2, a);
    const Brennpunkte t{k.Ellipsengeschwindigkeit(e.Peri1), k.Ellipsengeschwindigkeit(e.Apo2)};
    return burnkosten(e, a, k, a.vrealp1, t, a.vreala2, false);
}

// Periapsis changed first: first burn at the start orbit's apoapsis (Apo1),
// second at the target's apoapsis (Apo2).
double variante_b(const InputRec& e, OutputRec& a, Tsonne& k) {
    k.Setapoperi(e.Apo1, e.Apo2);
    setze_transferspeeds(k, e.Apo1, e.Apo2, a);
    const Brennpunkte t{k.Ellipsengeschwindigkeit(e.Apo1), k.Ellipsengeschwindigkeit(e.Apo2)};
    return burnkosten(e, a, k, a.vreala1, t, a.vreala2, true);
}

void start_und_zielbahn(const InputRec& e, OutputRec& a, Tsonne& k) {
    k.Setapoperi(e.Peri1, e.Apo1);
    a.vkreisp1 = k.Kreisbahngeschwindigkeit(e.Peri1);
    a.vkreisa1 = k.Kreisbahngeschwindigkeit(e.Apo1);
    a.vrealp1 = k.Ellipsengeschwindigkeit(e.Peri1);
    a.vreala1 = k.Ellipsengeschwindigkeit(e.Apo1);
    a.Zeit1 = k.Umlaufszeit();

    k.Setapoperi(e.Peri2, e.Apo2);
    a.vkreisp2 = k.Kreisbahngeschwindigkeit(e.Peri2);
    a.vkreisa2 = k.Kreisbahngeschwindigkeit(e.Apo2);
    a.vrealp2 = k.Ellipsengeschwindigkeit(e.Peri2);
    a.vreala2 = k.Ellipsengeschwindigkeit(e.Apo2);
    a.zeit2 = k.Umlaufszeit();
}

}  // namespace

double Tsonne::Hohmanntransfer(const InputRec& Eingabe, OutputRec& Ausgabe, Tsonne& Koerper) {
    start_und_zielbahn(Eingabe, Ausgabe, Koerper);
    const double kosten_a = variante_a(Eingabe, Ausgabe, Koerper);
    const double kosten_b = variante_b(Eingabe, Ausgabe, Koerper);
    double kosten;
    if (kosten_b >= kosten_a) {
        kosten = variante_a(Eingabe, Ausgabe, Koerper);
        Ausgabe.zuerstApoaendern = true;
    } else {
        kosten = variante_b(Eingabe, Ausgabe, Koerper);
        Ausgabe.zuerstApoaendern = false;
    }
    Ausgabe.zeitt = Koerper.Umlaufszeit();
    return kosten;
}

double Tsonne::Hohmanntransfer(const InputRec& Eingabe, OutputRec& Ausgabe) {
    return Hohmanntransfer(Eingabe, Ausgabe, *this);
}

double Tsonne::EinBahnpunktaendern(InputRec& Eingabe, OutputRec& Ausgabe, Tsonne& Koerper) {
    if (Eingabe.Apo1 < Eingabe.Peri1) std::swap(Eingabe.Peri1, Eingabe.Apo1);
    if (Eingabe.Apo2 < Eingabe.Peri2) std::swap(Eingabe.Peri2, Eingabe.Apo2);
    start_und_zielbahn(Eingabe, Ausgabe, Koerper);
    // One burn changes the orbit at a point both orbits pass: the apsis they
    // share. The kept apsis can be the start orbit's apoapsis and the new
    // orbit's periapsis (or the other way round) when the new opposite apsis
    // crosses it; the speeds are then compared at that point, not at the two
    // periapsides. Orbits that share no apsis burn at the periapsides.
    const InputRec& e = Eingabe;
    double vakt = Ausgabe.vrealp1;
    double vend = Ausgabe.vrealp2;
    if (e.Apo2 == e.Apo1) {
        vakt = Ausgabe.vreala1;
        vend = Ausgabe.vreala2;
    } else if (e.Peri2 != e.Peri1) {
        if (e.Peri2 == e.Apo1)
            vakt = Ausgabe.vreala1;
        else if (e.Apo2 == e.Peri1)
            vend = Ausgabe.vreala2;
    }
    Ausgabe.zuerstApoaendern = e.Apo2 != e.Apo1;
    Ausgabe.vdiff1 = std::fabs(vend - vakt);
    const double s = Koerper.Inklinationssumme(vakt, vend, Eingabe.inkl1 - Eingabe.inkl2);
    Ausgabe.vinkl = s - Ausgabe.vdiff1;
    return s;
}

// ---------------------------------------------------------------------------
// Instance methods

void Tsonne::Setapoperi(double fPeri, double fApo) {
    Setperigaeum(fPeri);
    Setapogaeum(fApo);
    Myhalbachse = (Myapo + Myperi) / 2.0;
}

void Tsonne::Setexzentrizitaet(double Abstand, double Extzent) {
    Myapo = 1000.0 * Abstand * (1.0 + Extzent);
    Myperi = 1000.0 * Abstand * (1.0 - Extzent);
    Myhalbachse = (Myapo + Myperi) / 2.0;
}

double Tsonne::Kreisbahngeschwindigkeit(double Abstand) const {
    const double q = G * Mymasse / zentrumsabstand(Abstand);
    return q < 0.0 ? konst::NaN : std::sqrt(q);
}

double Tsonne::Ellipsengeschwindigkeit(double Abstand) const {
    const double q = (2.0 / zentrumsabstand(Abstand) - 1.0 / Myhalbachse) * G * Mymasse;
    return q < 0.0 ? konst::NaN : std::sqrt(q);
}

double Tsonne::Ellipsengeschwindigkeit(double Peri, double Apo, double Abstand) const {
    const double q = (2.0 / Abstand - 2.0 / (Peri + Apo)) * G * Mymasse * 0.001;
    return q < 0.0 ? konst::NaN : std::sqrt(q);
}

double Tsonne::Kreisbahndifferenz(double Abstand) const {
    return Ellipsengeschwindigkeit(Abstand) - Kreisbahngeschwindigkeit(Abstand);
}

double Tsonne::Perigeschwindigkeit() const { return Ellipsengeschwindigkeit(peri_km()); }

double Tsonne::Apogeschwindigkeit() const { return Ellipsengeschwindigkeit(apo_km()); }

double Tsonne::Umlaufszeit() const {
    if (!(Apo() > 0.0)) return konst::NaN;
    if (Withradius) {
        return kZweiPi * Myhalbachse / Kreisbahngeschwindigkeit((Myhalbachse - Myradius) / 1000.0);
    }
    return Halbachse() * 6283.185307179586 / Kreisbahngeschwindigkeit(Halbachse());
}

double Tsonne::Transferbahnzeit() const { return Umlaufszeit() / 2.0; }

double Tsonne::Segmentzeit(double Abstand) {
    if (!(Apo() > 0.0)) {
        return FlugzeitHyperbel(Myperi, Myapo, zentrumsabstand(Abstand), Mymasse, Bahn);
    }
    return Transferbahnzeit() * Segment(Abstand);
}

double Tsonne::SegmentzeitGeprueft(double Abstand) {
    const double r = zentrumsabstand(Abstand);
    if (std::isnan(r)) return konst::NaN;
    const double unten = std::min(Myperi, Myapo > 0.0 ? Myapo : Myperi);
    const double oben = Myapo > 0.0 ? std::max(Myperi, Myapo) : std::numeric_limits<double>::infinity();
    // Rounding of the apsides (a(1 - e), a(1 + e)) may put an apsis a few
    // ulps beside a distance that means it.
    const double toleranz = 1e-9 * std::max(std::fabs(unten), std::fabs(r));
    if (r < unten - toleranz || r > oben + toleranz) return konst::NaN;
    return Segmentzeit(Abstand);
}

double Tsonne::Segment(double Abstand) const {
    const double r = zentrumsabstand(Abstand);
    double E = arccos_geklemmt((Myperi + Myapo - 2.0 * r) / (Myapo - Myperi));
    if (std::isnan(E)) E = konst::Pi / 2.0;  // circular orbit or a distance outside the orbit
    const double e = Exzent();
    return (E - e * std::sin(E)) / konst::Pi;
}

double Tsonne::Winkelstart(double Abstand) {
    if (!(Myapo > 0.0)) {
        FlugzeitHyperbel(Myperi, Myapo, 1000.0 * Abstand, Mymasse, Bahn);
        return Bahn.MeananomalyPi * 180.0 / konst::Pi;
    }
    return Segmentzeit(Abstand) * 360.0 / Umlaufszeit();
}

double Tsonne::Berechneter_Abstand(double Zeit) const {
    const double v = Zeit / Umlaufszeit();
    const double q = std::pow(v * v, 1.0 / 3.0);
    if (Withradius) return (q * Myhalbachse - Myradius) / 1000.0;
    return q * Halbachse();
}

double Tsonne::Berechnete_Halbachse(double V, double Abstand) const {
    return Abstand * G * Mymasse / (1.334816e-10 * Mymasse - Abstand * V * V);
}

double Tsonne::Berechnetes_Apogaeum(double V) const {
    return (2.0 * Berechnete_Halbachse(V, Myperi) - Myperi - (Withradius ? Myradius : 0.0)) / 1000.0;
}

double Tsonne::Berechnetes_Perigaeum(double V) const {
    return (2.0 * Berechnete_Halbachse(V, Myapo) - Myapo - (Withradius ? Myradius : 0.0)) / 1000.0;
}

double Tsonne::Inklinationsaenderung(double V, double Inklination) const {
    return 2.0 * V * std::sin(std::fabs(Inklination) / 2.0 * astmath::RadProGrad);
}

double Tsonne::Inklinationssumme(double Vakt, double Vend, double Inklination) const {
    // Law of cosines v1^2 + v2^2 - 2 v1 v2 cos i, written as
    // (v1 - v2)^2 + 4 v1 v2 sin^2(i/2): the same value, but without the
    // cancellation of the first form, so that without a turn the result is
    // exactly |v2 - v1| and never a rounded-below-zero radicand.
    const double d = Vakt - Vend;
    const double h = std::sin(Inklination * astmath::RadProGrad / 2.0);
    const double q = d * d + 4.0 * Vakt * Vend * h * h;
    return q < 0.0 ? konst::NaN : std::sqrt(q);
}

double Tsonne::Inklinationsdifferenz(double vstart, double vende, double Inklination) const {
    return std::fabs(Inklinationssumme(vstart, vende, Inklination)) - std::fabs(vende - vstart);
}

double Tsonne::c3() const {
    const double vp = Ellipsengeschwindigkeit(peri_km());
    const double vk = Kreisbahngeschwindigkeit(peri_km());
    return vp * vp - 2.0 * vk * vk;
}

double Tsonne::Getvfromc3(double Abstand, double C3inkm2) const {
    const double vk = Kreisbahngeschwindigkeit(Abstand);
    return std::sqrt(C3inkm2 * 1e6 + 2.0 * vk * vk);
}

double Tsonne::GetHoeheFromDistanceMeter(double Abstand) const {
    if (Withradius) return Abstand / 1000.0;
    return (Abstand - Myradius) / 1000.0;
}

// ---------------------------------------------------------------------------
// Terde and TPlanet

Terde::Terde(bool Mitradius) : Tsonne(Mitradius) {
    Mymasse = Erdmasse;
    Myradius = Mitradius ? Erdradius : 0.0;
    Withradius = Mitradius;
}

double Terde::Fluchtgeschwindigkeit() const {
    return std::sqrt(2.0) * Kreisbahngeschwindigkeit(peri_km());
}

double Terde::C3Geschwindigkeit(double Transfergeschwindigkeit) const {
    const double vf = Fluchtgeschwindigkeit();
    return std::sqrt(vf * vf + Transfergeschwindigkeit * Transfergeschwindigkeit);
}

double Terde::Maximalgeschwindigkeit(double Transfergeschwindigkeit) const {
    return C3Geschwindigkeit(Transfergeschwindigkeit);
}

void Terde::OrbitalElements2PeriApo(const TOrbitalelements& Elements, double& Peri, double& Apo) const {
    Peri = (Elements.Peri - Myradius) / 1000.0;
    Apo = (Elements.apo - Myradius) / 1000.0;
}

TPlanet::TPlanet(double fRadius, double fMasse) : Terde(true) {
    Myradius = 1000.0 * fRadius;
    Mymasse = fMasse;
    Withradius = true;
}
