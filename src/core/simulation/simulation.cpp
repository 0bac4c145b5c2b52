/*
 * Keeps the end record and the caps of the simulation runs and supplies their input checks and
 * small geometry helpers. The checks in sim_intern write a refusal through setze_ende into one
 * file-wide record; LetzterLauf hands that record out by reference, so the next recorded end
 * changes what a caller holds. The step and point caps are file-wide too and stay in force until
 * they are set again. Probe placement chains the helpers: kreis gives speed and period for a
 * radius, the period turns simulated time into a phase, and platziere writes position and
 * velocity.
 */
#include "core/simulation/simulation.hpp"

#include <cmath>
#include <limits>

#include "core/konstanten.hpp"
#include "core/planetentabelle.hpp"
#include "core/simulation/simulation_intern.hpp"
#include "core/umlaufbahnen.hpp"

namespace {

constexpr long long standard_max_schritte = 2000000000LL;
constexpr std::size_t standard_max_punkte = 250000;

// The current caps are kept apart from the defaults so that the setters can go back to them.
long long max_schritte = standard_max_schritte;
std::size_t max_punkte = standard_max_punkte;
Laufergebnis letzter_lauf;

// Sun radius of the planet table (km) in metres.
constexpr double sonnenradius_m = Planetentabelle[Planetnamen::TheSonne].Radius * 1000.0;

// All four lengths are equal, which makes the orbit a circle at the Sun's surface; the other
// elements keep the values of a fresh record.
TOrbitalelements mache_leere_bahn() {
    TOrbitalelements e;
    e.Halbachse = sonnenradius_m;
    e.KleineHalbachse = sonnenradius_m;
    e.apo = sonnenradius_m;
    e.Peri = sonnenradius_m;
    return e;
}

double vorzeichen(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

}  // namespace

const TOrbitalelements LeereBahn = mache_leere_bahn();

// Zerfallsliste and NEODistanzVerlauf are references to SondenBahnpunkte, so they are emptied with
// it. The two caps are not touched: a test that changed them must restore them itself.
void SimulationsdatenZuruecksetzen() {
    SondenBahnpunkte.clear();
    PlanetenBahnpunkte.clear();
    SondenWegpunkte.clear();
    PlanetenWegpunkte.clear();
    Zwischenbahnenliste.clear();
    GespeicherteBahn = TOrbitalelements{};
    letzter_lauf = Laufergebnis{};
}

// ---------------------------------------------------------------------------
// End of a run, caps

const Laufergebnis& LetzterLauf() { return letzter_lauf; }

std::string LaufendeText(Laufende grund) {
    switch (grund) {
    case Laufende::Kriterium: return "Die Simulation hat ihr Abbruchkriterium erreicht.";
    case Laufende::Zeitlimit: return "Die Simulation endete mit Erreichen der maximalen Simulationsdauer.";
    case Laufende::Schrittlimit:
        return "Die Simulation wurde nach der Höchstzahl an Rechenschritten beendet. Das Ziel wurde nicht erreicht.";
    case Laufende::Rechenzeit:
        return "Die Simulation wurde nach Ablauf der erlaubten Rechenzeit beendet. Das Ziel wurde nicht erreicht.";
    case Laufende::Abbruch: return "Die Simulation wurde abgebrochen.";
    case Laufende::Kollision: return "Die Simulation endete durch den Zusammenstoß zweier Körper.";
    case Laufende::Aufschlag: return "Die Raumsonde schlägt auf dem Himmelskörper auf.";
    case Laufende::Eingabefehler: return "Die Eingaben der Simulation sind ungültig.";
    }
    // Reached only by a value outside the enumeration, since each named end returns above.
    return {};
}

// Negative values restore the default just as 0 does, so the cap is at least 1 and cannot be
// switched off.
void SetzeMaxSimulationsschritte(long long n) { max_schritte = n > 0 ? n : standard_max_schritte; }
long long MaxSimulationsschritte() { return max_schritte; }
void SetzeMaxBahnpunkte(std::size_t n) { max_punkte = n > 0 ? n : standard_max_punkte; }
std::size_t MaxBahnpunkte() { return max_punkte; }

namespace sim_intern {

// An empty meldung selects the standard text of the end; the input checks pass their own text,
// which names the faulty value.
void setze_ende(Laufende grund, long long schritte, std::string meldung) {
    letzter_lauf.Grund = grund;
    letzter_lauf.Schritte = schritte;
    letzter_lauf.Meldung = meldung.empty() ? LaufendeText(grund) : std::move(meldung);
}

// Stops at the first unusable value, so one message is reported even if several are wrong. Success
// leaves the end record alone: it still describes the previous run until setze_ende is called
// again.
bool pruefe_sim(const TSimType& sim, bool zeit_noetig) {
    if (!std::isfinite(sim.Step) || sim.Step <= 0) {
        setze_ende(Laufende::Eingabefehler, 0, "Die Schrittweite muss eine Zahl größer als 0 sein.");
        return false;
    }
    // NaN needs its own test because NaN < 0 is false. An infinite Maxzeit passes unless
    // zeit_noetig is set, for callers that can do without a time limit.
    if (std::isnan(sim.Maxzeit) || sim.Maxzeit < 0 || (zeit_noetig && !std::isfinite(sim.Maxzeit))) {
        setze_ende(Laufende::Eingabefehler, 0,
                   "Die maximale Simulationsdauer muss eine Zahl größer oder gleich 0 sein.");
        return false;
    }
    if (!std::isfinite(sim.Masse)) {
        setze_ende(Laufende::Eingabefehler, 0, "Die Masse des Zentralkörpers ist keine gültige Zahl.");
        return false;
    }
    return true;
}

// wer lands in the middle of a German sentence, so it must fit grammatically after
// "Geschwindigkeit".
bool pruefe_koerper(const Himmelskoerper& k, const char* wer) {
    const double w[] = {k.Px, k.Py, k.Pz, k.vx, k.vy, k.vz};
    for (double x : w) {
        if (!std::isfinite(x)) {
            setze_ende(Laufende::Eingabefehler, 0,
                       std::string("Position oder Geschwindigkeit ") + wer + " ist keine gültige Zahl.");
            return false;
        }
    }
    return true;
}

bool pruefe_abstand_planar(const Himmelskoerper& k, const char* wer) {
    // Pz is ignored on purpose of the planar view: a body on the z axis counts as being at the
    // centre. The comparison is exact, so even a tiny offset passes.
    if (k.Px == 0.0 && k.Py == 0.0) {
        setze_ende(Laufende::Eingabefehler, 0,
                   std::string("Die Startposition ") + wer + " liegt im Mittelpunkt des Zentralkörpers.");
        return false;
    }
    return true;
}

}  // namespace sim_intern

// ---------------------------------------------------------------------------
// Settings record and small helpers

void SimTypeVorbelegen(TSimType& sim) {
    // Must come first, since it would wipe the defaults set below.
    sim = TSimType{};
    sim.Mindist = 1e20;
    sim.MindistV = std::numeric_limits<double>::quiet_NaN();
    sim.Fenster = 1000000.0;
    sim.Step = 1000.0;
    sim.Masse = konst::Sonnenmasse;
    sim.Faktor = 1e9;
    sim.Abbruchkriterium = Zeitdauererreicht;
    sim.Wegepunkteintervall = 3600;
}

// Without the Radius > 0 test, a record with no surface and a Mindist of 0 would count as a hit.
// The comparison includes equality because a run stopped on the surface leaves exactly the radius.
bool OberflaecheErreicht(const TSimType& sim) { return sim.Radius > 0 && sim.Mindist <= sim.Radius; }

void HimmelskoerperLeeren(Himmelskoerper& k) {
    k = Himmelskoerper{};
    k.Minimum = 1e20;
}

double Laenge2D(double x, double y) { return std::sqrt(x * x + y * y); }
double Laenge3D(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

void Drehen2D(double& x, double& y, double winkel) {
    const double c = std::cos(winkel), s = std::sin(winkel);
    // Both results are computed before either is stored, because ny still needs the old x.
    const double nx = x * c - y * s;
    const double ny = x * s + y * c;
    x = nx;
    y = ny;
}

void Drehen2DAufruf(double& x, double& y, double /*unbenutzt*/, double winkel) { Drehen2D(x, y, winkel); }

// The result has the unit of a. A mass ratio of 1e-5 gives 0.01 a, since 1e-5 to the power 0.4 is
// 1e-2.
double Einflussradius(double m, double M, double a) { return a * std::pow(m / M, 0.4); }
double HillRadius(double m, double M, double a) { return a * std::cbrt(m / (3.0 * M)); }
double Fluchtgeschwindigkeit(double r, double M) { return std::sqrt(Sim2G * M / r); }

// Note the argument order: both x values, then both y values. For (0, 100) and (10, 200) the slope
// is 10 and the intercept 100, so y = 150 gives x = 5. Values beyond the two points are
// extrapolated: y = 250 gives 15.
double LineareUmkehrinterpolation(double x1, double x2, double y1, double y2, double y) {
    if (x1 == x2 || y1 == y2) return std::numeric_limits<double>::quiet_NaN();
    const double s = (y1 - y2) / (x1 - x2);
    const double b = y1 - s * x1;
    return (y - b) / s;
}

double KreisbahnDifferenzKomponenten(const Himmelskoerper& k, double v, double& KreisX, double& KreisY,
                                     double& DiffX, double& DiffY) {
    const double r2 = k.Px * k.Px + k.Py * k.Py;
    if (r2 == 0.0) {
        KreisX = KreisY = 0.0;  // no position, no circle through it
    } else {
        // KreisX and KreisY are magnitudes without sign; the caller supplies the direction. At
        // position (3, 4) with v = 10 they are 8 and 6, the components of a vector perpendicular
        // to the radius.
        KreisX = std::sqrt(v * v * k.Py * k.Py / r2);
        KreisY = std::sqrt(v * v * k.Px * k.Px / r2);
    }
    DiffX = KreisX - std::fabs(k.vx);
    DiffY = KreisY - std::fabs(k.vy);
    return Laenge2D(DiffX, DiffY);
}

namespace {

// Common part of the two placements: phase phi, direction scaled by skala.
void platziere(Himmelskoerper& sonde, const Himmelskoerper& bezug, double radius, double skala, double phi,
               double v) {
    // skala must be the wanted radius divided by the planar length of bezug. For bezug (3e10,
    // 4e10) and a radius of 1e11 it is 2, giving (6e10, 8e10), which has length 1e11.
    const double X = skala * bezug.Px;
    const double Y = skala * bezug.Py;
    const double c = std::cos(phi), s = std::sin(phi);
    sonde.Px = X * c - Y * s;
    sonde.Py = X * s + Y * c;
    (void)radius;
    double kx, ky, dx, dy;
    KreisbahnDifferenzKomponenten(sonde, v, kx, ky, dx, dy);
    // These signs make the motion clockwise: at (3, 4) with v = 10 the velocity is (8, -6). Pz and
    // vz of the probe are left as they were.
    sonde.vx = vorzeichen(sonde.Py) * kx;
    sonde.vy = vorzeichen(-sonde.Px) * ky;
}

// Circular speed at the start circle and period of the central-body object
// (distances from the centre), as the placement uses them.
void kreis(Tsonne& koerper, double radius_m, double& v, double& T) {
    // The body object takes kilometres, the simulation works in metres. Umlaufszeit has no radius
    // argument, so the circle is set on the object first.
    koerper.Setapoperi(radius_m / 1000.0, radius_m / 1000.0);
    v = koerper.Kreisbahngeschwindigkeit(radius_m / 1000.0);
    T = koerper.Umlaufszeit();
}

}  // namespace

// The direction of the reference body is scaled by the length of its own
// planar position, so the probe lands on the circle whatever the reference
// body's Currentdistance holds (a coast leaves there the distance before its
// last move, a three-dimensional run the distance with z, a fresh record 0).
bool SondeInKreisbahnSetzen(Himmelskoerper& sonde, const Himmelskoerper& bezug, const TSimType& sim) {
    return SondeInKreisbahnSetzen(sonde, bezug, sim, Tsonne::Sonnenmasse);
}

bool SondeInKreisbahnSetzen(Himmelskoerper& sonde, const Himmelskoerper& bezug, const TSimType& sim,
                            double zentralmasse) {
    // Written before the checks, so a refused call still changes Currentdistance, while position
    // and velocity stay as they were.
    sonde.Currentdistance = sim.zielentfernung;
    if (sim.Abbruchzeit > sim.Maxzeit) return false;
    const double laenge = Laenge2D(bezug.Px, bezug.Py);
    // Also protects the division by laenge below.
    if (laenge == 0.0) return false;  // no direction to place the probe in
    double v, T;
    Tsonne sonne(false);
    sonne.SetMasse(zentralmasse);
    kreis(sonne, sim.zielentfernung, v, T);
    const double pi2 = 2.0 * M_PI;
    const double phi = sim.Abbruchzeit * pi2 / T + sim.Distoffset * 1000.0 / sim.zielentfernung / pi2;
    platziere(sonde, bezug, sim.zielentfernung, sim.zielentfernung / laenge, phi, v);
    return true;
}

// Unlike the Sun version, this one leaves the probe's Currentdistance alone.
bool SondeInErdKreisbahnSetzen(Himmelskoerper& sonde, const Himmelskoerper& bezug, const TSimType& sim) {
    if (sim.Abbruchzeit > sim.Maxzeit) return false;
    if (Laenge2D(bezug.Px, bezug.Py) == 0.0) return false;
    double v, T;
    Terde erde(false);
    kreis(erde, sim.zielentfernung, v, T);
    const double pi2 = 2.0 * M_PI;
    const double phi = sim.Abbruchzeit * pi2 / T + sim.Distoffset / sim.zielentfernung / pi2;
    platziere(sonde, bezug, sim.zielentfernung, sim.zielentfernung / Laenge2D(bezug.Px, bezug.Py), phi, v);
    return true;
}

void SchubRichtungGedreht(const Himmelskoerper& k, const TSimType& sim, double& Fx, double& Fy, double a) {
    // NaN would pass the comparison with 0, hence the extra isfinite test.
    if (sim.CurrentVelocity == 0.0 || !std::isfinite(sim.CurrentVelocity)) {
        Fx = Fy = 0.0;  // no direction of flight
        return;
    }
    // The speed is read from sim, not computed from k, so CurrentVelocity must be up to date for
    // the result to have length a. With velocity (3, 4), speed 5 and a = 10 this gives (6, 8); a
    // thrust angle of 90 degrees turns it into (-8, 6).
    const double ux = a * k.vx / sim.CurrentVelocity;
    const double uy = a * k.vy / sim.CurrentVelocity;
    const double c = sim.Ionentriebwerk.Settings.Coswinkel;
    const double s = sim.Ionentriebwerk.Settings.Sinwinkel;
    Fx = c * ux - s * uy;
    Fy = s * ux + c * uy;
}

double WinkelZwischenBahnen(const Himmelskoerper& a, const Himmelskoerper& b) {
    const double dot = a.vx * b.vx + a.vy * b.vy + a.vz * b.vz;
    const double prod = Laenge3D(a.vx, a.vy, a.vz) * Laenge3D(b.vx, b.vy, b.vz);
    // A body at rest would cause a division by zero; exactly parallel velocities need no acos.
    if (prod == 0.0 || prod == dot) return 0.0;
    double c = dot / prod;
    // Rounding can push the quotient slightly past 1 or -1, where acos would return NaN.
    if (c > 1.0) c = 1.0;  // rounding of parallel vectors
    if (c < -1.0) c = -1.0;
    return std::acos(c) * 180.0 / M_PI;
}
