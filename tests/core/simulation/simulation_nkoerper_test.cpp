// N-body, swing-by and capture runs.

#include <cmath>
#include <string>

#include "core/ephemeris.hpp"
#include "core/simulation/simulation_test_hilfe.hpp"

namespace {

std::string datei(const char* name) { return std::string(ZORBEL_TEST_DATA) + "/core/" + name; }

double energie(const Koerperarray& k) {
    double e = 0;
    for (std::size_t i = 0; i < k.size(); ++i) {
        e += 0.5 * k[i].Masse * (k[i].vx * k[i].vx + k[i].vy * k[i].vy + k[i].vz * k[i].vz);
        for (std::size_t j = i + 1; j < k.size(); ++j)
            e -= 6.67408e-11 * k[i].Masse * k[j].Masse /
                 Laenge3D(k[i].Px - k[j].Px, k[i].Py - k[j].Py, k[i].Pz - k[j].Pz);
    }
    return e;
}

}  // namespace

using NKoerper = SimTest;

TEST_F(NKoerper, EnergieBleibtUeberJahreBeschraenkt) {
    // Sun and Earth from the hand-made ephemeris files; three years in steps
    // of one hour. The scheme is symplectic: the total energy oscillates
    // within a band of relative width ~ omega*h = 2e-7 * 3600 = 7e-4 and
    // does not drift.
    Koerperarray k(2);
    ASSERT_TRUE(EphemeridenDateiLesen(datei("ephemeris_sonne.txt"), k[0]));
    ASSERT_TRUE(EphemeridenDateiLesen(datei("ephemeris_planet.txt"), k[1]));
    TSimType s;
    SimTypeVorbelegen(s);
    s.Step = 3600;
    s.Maxzeit = 3 * 365.25 * 86400;
    s.Indexobjekt = 1;
    const double e0 = energie(k);
    double max_abw = 0;
    long long schritte = 0;
    // The body at IndexBody feels no pull; a massless third body far away
    // takes that role so that Sun and Earth pull on each other.
    k.push_back(Himmelskoerper{});
    k[2].Px = 1e15;
    s.IndexBody = 2;
    NKoerperSimulation(k, s, [&](Koerperarray& kk, TSimType&) {
        ++schritte;
        max_abw = std::max(max_abw, std::fabs((energie(kk) - e0) / e0));
        return true;
    });
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Zeitlimit);
    EXPECT_EQ(schritte, static_cast<long long>(std::floor(s.Maxzeit / 3600)) + 1);
    EXPECT_LT(max_abw, 1e-3);
    // Three years bring the Earth back near its start (period 365.25 d):
    // within a few days' travel (30 km/s * 3 d = 8e9 m).
    EXPECT_LT(Laenge3D(k[1].Px - k[0].Px - 1.4959787e11, k[1].Py - k[0].Py, 0), 1e10);
    EXPECT_NEAR(s.Endbahn.Halbachse, s.Startbahn.Halbachse, s.Startbahn.Halbachse * 1e-3);
    EXPECT_GT(k[1].Minimum, 1.4e11);  // surface distances
}

TEST_F(NKoerper, EinSchrittInDerVorgeschriebenenReihenfolge) {
    // Three bodies on the x axis, one step of h = 1000 s worked by hand:
    // body 0 (IndexBody) feels no pull; body 1 is pulled by 0 and by 2 at its
    // old place, takes v = a h first and then moves by the new v h; body 2 is
    // pulled by 0 and by body 1 at its new place.
    const double G = 6.67408e-11, h = 1000;
    const double M0 = 1e20, M1 = 1e20, M2 = 5e19;
    Koerperarray k(3);
    for (auto& b : k) HimmelskoerperLeeren(b);
    k[0].Masse = M0;
    k[1].Masse = M1;
    k[1].Px = 1e6;
    k[2].Masse = M2;
    k[2].Px = 2e6;
    TSimType s;
    SimTypeVorbelegen(s);
    s.Step = h;
    s.Maxzeit = h / 2;  // one step
    s.IndexBody = 0;
    s.Indexobjekt = 1;
    NKoerperSimulation(k, s);

    const double a1 = -G * M0 / 1e12 + G * M2 / 1e12;
    const double v1 = a1 * h, x1 = 1e6 + v1 * h;
    const double d21 = 2e6 - x1;
    const double a2 = -G * M0 / 4e12 - G * M1 / (d21 * d21);
    const double v2 = a2 * h, x2 = 2e6 + v2 * h;
    EXPECT_EQ(k[0].Px, 0.0);
    EXPECT_EQ(k[0].vx, 0.0);
    EXPECT_NEAR(k[1].vx, v1, std::fabs(v1) * 1e-12);
    EXPECT_NEAR(k[1].Px, x1, 1e-6);
    EXPECT_NEAR(k[2].vx, v2, std::fabs(v2) * 1e-12);
    EXPECT_NEAR(k[2].Px, x2, 1e-6);
    EXPECT_NEAR(k[2].ax, a2, std::fabs(a2) * 1e-12);
    EXPECT_EQ(k[1].Py, 0.0);
    // GM with the negative sign; surface distances (radii 0) seen by body 2.
    EXPECT_DOUBLE_EQ(k[2].GM, -G * M2);
    EXPECT_NEAR(k[2].Minimum, d21, 1e-6);
    EXPECT_EQ(k[2].Maximum, 2e6);
    EXPECT_EQ(s.Abbruchzeit, h);
}

TEST_F(NKoerper, FreierKoerperUndRueckruf) {
    // IndexBody = the Sun: it drifts with its own velocity.
    Koerperarray k(2);
    HimmelskoerperLeeren(k[0]);
    k[0].Masse = 1.98892e30;
    k[0].vx = 10;
    HimmelskoerperLeeren(k[1]);
    k[1].Masse = 5.9722e24;
    k[1].Px = 1.5e11;
    k[1].vy = 29780;
    TSimType s;
    SimTypeVorbelegen(s);
    s.Step = 1000;
    s.Maxzeit = 1e5;
    s.IndexBody = 0;
    s.Indexobjekt = 1;
    NKoerperSimulation(k, s);
    EXPECT_DOUBLE_EQ(k[0].Px, 10.0 * s.Abbruchzeit);
    EXPECT_EQ(k[0].Minimum, 1e20);
    EXPECT_EQ(k[0].Maximum, -1e20);

    // A callback returning false ends the run after one step with Endbahn filled.
    TSimType s2;
    SimTypeVorbelegen(s2);
    s2.Maxzeit = 1e9;
    s2.Indexobjekt = 1;
    int aufrufe = 0;
    NKoerperSimulation(k, s2, [&](Koerperarray&, TSimType&) { return ++aufrufe < 1; });
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(s2.Abbruchzeit, 1000.0);
    EXPECT_GT(s2.Endbahn.Halbachse, 1e11);
}

TEST_F(NKoerper, KollisionUndStopWerdenUnterschieden) {
    Koerperarray k(2);
    HimmelskoerperLeeren(k[0]);
    HimmelskoerperLeeren(k[1]);
    k[0].Masse = k[1].Masse = 1e20;
    k[0].Radius = k[1].Radius = 1000;
    k[1].Px = 1500;  // radii overlap at the start
    TSimType s;
    SimTypeVorbelegen(s);
    s.Maxzeit = 1e9;
    s.IndexBody = 1;
    int aufrufe = 0;
    NKoerperSimulation(k, s, [&](Koerperarray&, TSimType&) { return ++aufrufe > 0; });
    EXPECT_TRUE(SimulationAbgebrochen());
    EXPECT_EQ(aufrufe, 1);  // the callback still runs once
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Kollision);
    EXPECT_LT(k[0].Minimum, 0.0);

    // A user stop is no collision.
    k[1].Px = 1e9;
    SetzeKeepAliveTakt(1);
    SetzeKeepAlive([] { SimulationAnhalten(); });
    TSimType s2;
    SimTypeVorbelegen(s2);
    s2.Maxzeit = 1e12;
    NKoerperSimulation(k, s2);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Abbruch);
}

// ---------------------------------------------------------------------------
// Swing-by

namespace {

constexpr double mu_planet = 6.67408e-11 * 5.9722e24;

// A planet at rest far from a light central body (its pull is negligible and
// its sphere of influence covers the whole pass, so the step is Step/1000 =
// 1 s near the planet), a probe coming in along +x with impact parameter b.
struct Vorbeiflug {
    Himmelskoerper sonde, planet;
    TSimType sim;
};

Vorbeiflug vorbeiflug(double b, double v0, double start, double dauer) {
    Vorbeiflug f;
    HimmelskoerperLeeren(f.planet);
    f.planet.Px = 1e10;
    f.planet.Masse = 5.9722e24;
    f.planet.Radius = 6378100;
    HimmelskoerperLeeren(f.sonde);
    f.sonde.Px = 1e10 - start;
    f.sonde.Py = b;
    f.sonde.vx = v0;
    SimTypeVorbelegen(f.sim);
    f.sim.Masse = 1e20;
    f.sim.Step = 1000;
    f.sim.Maxzeit = dauer;
    return f;
}

}  // namespace

using SwingBy = SimTest;

TEST_F(SwingBy, AblenkungWieDieHyperbel) {
    // Hyperbolic turn: from energy and angular momentum of the start state,
    // e = sqrt(1 + 2 eps h^2 / mu^2); the velocity turns by 2 asin(1/e)
    // between the asymptotes; at 8e9 m the remaining turn is about
    // mu/(d v^2) = 8e-4 rad per side. Periapsis a(1 - e) with a = -mu/(2 eps).
    const double b = 1.9e7, v0 = 8000, start = 8e9;
    Vorbeiflug f = vorbeiflug(b, v0, start, 2e6);
    const double eps = v0 * v0 / 2 - mu_planet / Laenge2D(start, b);
    const double h = start * 0.0 + b * v0;  // |r x v| = b v0 for a velocity along x
    const double e = std::sqrt(1 + 2 * eps * h * h / (mu_planet * mu_planet));
    const double a = -mu_planet / (2 * eps);
    const double rp = a * (1 - e);
    SwingBySimulation(f.sonde, f.planet, f.sim);

    const double ablenkung = std::atan2(f.sonde.vy, f.sonde.vx);
    EXPECT_NEAR(std::fabs(ablenkung), 2 * std::asin(1 / e), 4e-3);
    // Mindist: least height above the surface in km.
    EXPECT_NEAR(f.sim.Mindist, (rp - 6378100) / 1000, rp / 1000 * 2e-3);
    ASSERT_EQ(f.sim.Vobeiflugsdaten.size(), 1u);  // one pass through the sphere of influence
    // The row of the pass is refreshed at most once per simulated day while
    // the probe stays inside: its time lies within the last day of the run,
    // its distance is the least height of the pass.
    const auto& zeile = f.sim.Vobeiflugsdaten[0];
    EXPECT_GT(zeile.zeitpunkt, f.sim.Abbruchzeit - 86400 - 1000);
    EXPECT_LE(zeile.zeitpunkt, f.sim.Abbruchzeit);
    EXPECT_EQ(zeile.Abstand, f.sim.Mindist);
    EXPECT_TRUE(f.sim.Einflussphaereerreicht);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Zeitlimit);
    EXPECT_TRUE(std::isfinite(f.sim.Endbahn.Exzentrizitaet));
}

TEST_F(SwingBy, BrennmanoeverUndAbbruchkriterien) {
    // The burn armed below the periapsis (about 1.3e7 m) never fires.
    Vorbeiflug f = vorbeiflug(1.9e7, 8000, 1e9, 4e5);
    f.sim.Geschwindigkeitsaenderung.AenderungDV = true;
    f.sim.Geschwindigkeitsaenderung.AenderungsDistanz = 1e7;
    f.sim.Geschwindigkeitsaenderung.Aenderungsbetrag = -1000;
    SwingBySimulation(f.sonde, f.planet, f.sim);
    EXPECT_FALSE(f.sim.Geschwindigkeitsaenderung.Aernderungerfolgt);
    EXPECT_TRUE(f.sim.Geschwindigkeitsaenderung.AenderungDV);

    // Armed above it: a braking burn along the probe's velocity relative to
    // the planet fires once and rewrites the distance as a height; with
    // Burnerfolgt the run ends with the burn, right after it or at the
    // closest approach after it.
    const auto gezuendet = [] {
        Vorbeiflug g = vorbeiflug(1.9e7, 8000, 1e9, 4e5);
        auto& dv = g.sim.Geschwindigkeitsaenderung;
        dv.AenderungDV = true;
        dv.AenderungsDistanz = 1.5e7;
        dv.Aenderungsbetrag = -5000;
        dv.ChangeSpeedvektor = paralelldiffplanet;
        g.sim.Abbruchkriterium = Burnerfolgt;
        return g;
    };
    // The approach hyperbola (energy of the start state) gives the speed at
    // a distance r; the burn takes 5000 m/s from it.
    const double eps0 = 8000.0 * 8000.0 / 2 - mu_planet / std::hypot(1e9, 1.9e7);
    const auto v_anflug = [eps0](double r) { return std::sqrt(2 * (eps0 + mu_planet / r)); };

    // Right after the burn: the probe at the burn's distance, which is the
    // least distance, with the speed after the burn (vis-viva less
    // 5000 m/s), at the time of that least distance; its end orbit is the
    // orbit right after the burn.
    {
        Vorbeiflug g = gezuendet();
        SwingBySimulation(g.sonde, g.planet, g.sim, 0.0, NachDerZuendung::Ende);
        const auto& dv = g.sim.Geschwindigkeitsaenderung;
        EXPECT_TRUE(dv.Aernderungerfolgt);
        EXPECT_EQ(LetzterLauf().Grund, Laufende::Kriterium);
        const double x = g.sonde.Px - g.planet.Px, y = g.sonde.Py - g.planet.Py;
        const double vx = g.sonde.vx - g.planet.vx, vy = g.sonde.vy - g.planet.vy;
        const double rb = std::hypot(x, y);
        EXPECT_NEAR(rb - 6378100, dv.AenderungsDistanz, 1e-6);
        EXPECT_NEAR(g.sim.Mindist, dv.AenderungsDistanz / 1000, 1e-9);
        EXPECT_GT(rb, 1.5e7 - 11000);  // the first 1-s step below 1.5e7 m, at under 11 km/s
        // Within the energy error of 1-s Euler steps (h a / 2 there, 0,9 m/s).
        EXPECT_NEAR(std::hypot(vx, vy), v_anflug(rb) - 5000, 3.0);
        EXPECT_EQ(g.sim.MindistV, std::hypot(vx, vy));
        EXPECT_EQ(g.sim.CurrentVelocity, std::hypot(g.sonde.vx, g.sonde.vy));
        EXPECT_LT(x * vx + y * vy, 0);  // still approaching: the periapsis lies ahead
        EXPECT_EQ(g.sim.Abbruchzeit, g.sim.Reisedauerplanet);
        TOrbitalelements nach;
        BahnelementeAusHimmelskoerper(g.sonde, nach, g.sim.Masse);
        EXPECT_EQ(g.sim.Endbahn.Peri, nach.Peri);
        ASSERT_EQ(g.sim.Vobeiflugsdaten.size(), 1u);
        EXPECT_EQ(g.sim.Vobeiflugsdaten[0].Abstand, g.sim.Mindist);
        EXPECT_EQ(g.sim.Vobeiflugsdaten[0].zeitpunkt, g.sim.Abbruchzeit);
    }

    // Flown on to the closest approach after the burn (the capture run as
    // the insertion window flies it).
    Vorbeiflug g = gezuendet();
    auto& dv = g.sim.Geschwindigkeitsaenderung;
    EinschwenkSimulation(g.sonde, g.planet, g.sim, NachDerZuendung::BisZurAnnaeherung);
    EXPECT_TRUE(dv.Aernderungerfolgt);
    EXPECT_FALSE(dv.AenderungDV);
    EXPECT_LT(dv.AenderungsDistanz, 1.5e7 - 6378100);
    EXPECT_TRUE(g.sim.eingefangen);  // 8000 + gain - 5000 m/s is below the escape speed there
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Kriterium);
    // The reference: the approach hyperbola (energy and angular momentum of
    // the start state) gives the speed at the burn's distance r_b; braking
    // 5000 m/s along the velocity scales it and the angular momentum alike,
    // and the ellipse after the burn has its periapsis at
    // r_p = h^2 / (mu (1 + e)). The run's least distance is that periapsis
    // within the error of the 10-s steps of a captured probe (0.3 % of r_p).
    {
        const double rb = dv.AenderungsDistanz + 6378100;
        const double vb = v_anflug(rb);
        const double vn = vb - 5000;
        const double h = 1.9e7 * 8000 * vn / vb;
        const double eps = vn * vn / 2 - mu_planet / rb;
        const double e = std::sqrt(1 + 2 * eps * h * h / (mu_planet * mu_planet));
        const double rp = h * h / (mu_planet * (1 + e));
        EXPECT_NEAR(g.sim.Mindist, (rp - 6378100) / 1000, 0.003 * rp / 1000);
        EXPECT_LT(g.sim.Mindist * 1000, dv.AenderungsDistanz - 1e5);
    }
    // The run's end state is that approach: the probe at the least
    // distance, moving across the radius (within the angle a 10-s step
    // turns near the periapsis), at the time of the least distance.
    {
        const double x = g.sonde.Px - g.planet.Px, y = g.sonde.Py - g.planet.Py;
        const double vx = g.sonde.vx - g.planet.vx, vy = g.sonde.vy - g.planet.vy;
        EXPECT_NEAR((std::hypot(x, y) - 6378100) / 1000, g.sim.Mindist, 1e-6);
        EXPECT_LT(std::fabs(x * vx + y * vy) / (std::hypot(x, y) * std::hypot(vx, vy)), 5e-3);
        EXPECT_EQ(g.sim.Abbruchzeit, g.sim.Reisedauerplanet);
    }

    // An impact ends the run on the surface: the least height is 0, in the
    // run and in its fly-by row, not that of the step below the surface.
    Vorbeiflug t = vorbeiflug(0, 8000, 1e9, 4e5);
    SwingBySimulation(t.sonde, t.planet, t.sim);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Aufschlag);
    EXPECT_EQ(t.sim.Mindist, 0.0);
    ASSERT_EQ(t.sim.Vobeiflugsdaten.size(), 1u);
    EXPECT_EQ(t.sim.Vobeiflugsdaten[0].Abstand, 0.0);
}

TEST_F(SwingBy, BrennrichtungOhneLaengeBleibtDefiniert) {
    // Along the planet's velocity with the planet at rest: no direction, no
    // change, no NaN.
    TSimType s;
    SimTypeVorbelegen(s);
    s.Geschwindigkeitsaenderung.Aenderungsbetrag = 100;
    s.Geschwindigkeitsaenderung.ChangeSpeedvektor = paralellplanet;
    Himmelskoerper sonde = koerper(1, 0, 5, 0), planet = koerper(0, 0, 0, 0);
    DeltaVManoeverAnwenden(s, sonde, planet);
    EXPECT_EQ(sonde.vx, 5.0);
    EXPECT_EQ(sonde.vy, 0.0);
    EXPECT_FALSE(s.Geschwindigkeitsaenderung.Aernderungerfolgt);
    EXPECT_TRUE(std::isfinite(s.CurrentVelocity));

    // With an angle: the change turned by 90 degrees from the velocity.
    s.Geschwindigkeitsaenderung.ChangeSpeedvektor = winkelvorgabe;
    s.Geschwindigkeitsaenderung.Aenderungswinkel = 90;
    DeltaVManoeverAnwenden(s, sonde, planet);
    EXPECT_NEAR(sonde.vx, 5.0, 1e-12);
    EXPECT_NEAR(sonde.vy, 100.0, 1e-12);
    EXPECT_TRUE(s.Geschwindigkeitsaenderung.Aernderungerfolgt);
}

TEST_F(SwingBy, PunktreihenUndVerlassenDerEinflusssphaere) {
    // A real Sun, the Earth at 1 AU on its circle, a probe passing outside
    // the Earth's sphere of influence (9.2e8 m) at 2e9 m: no pass recorded.
    Himmelskoerper erde = koerper(1.4959787e11, 0, 0, 29784);
    erde.Masse = 5.9722e24;
    erde.Radius = 6378100;
    Himmelskoerper sonde = koerper(1.4959787e11 + 2e9, 0, 0, 29784);
    TSimType s;
    SimTypeVorbelegen(s);
    s.Step = 3600;
    s.Maxzeit = 30 * 86400;
    s.Wegepunkte = true;
    s.Fenster = 1e12;
    s.SwingbyWegepunkteintervall = 86400;
    SwingBySimulation(sonde, erde, s);
    EXPECT_TRUE(s.Vobeiflugsdaten.empty());
    EXPECT_EQ(SondenBahnpunkte.size(), PlanetenBahnpunkte.size());
    EXPECT_EQ(SondenBahnpunkte.size(), static_cast<std::size_t>(LetzterLauf().Schritte));
    EXPECT_EQ(SondenBahnpunkte[0].Farbe, 0x606000);
    EXPECT_EQ(PlanetenBahnpunkte[0].Farbe, 0x8020);
    // Waypoints: when the time exceeds 0, then once a day: about 30.
    EXPECT_GE(SondenWegpunkte.size(), 29u);
    EXPECT_LE(SondenWegpunkte.size(), 31u);
    EXPECT_GT(s.Mindist, 1e5);  // km above the surface

    // Entering and leaving: a probe crossing the Earth's sphere of influence
    // at 8 km/s relative speed, impact parameter 5e7 m, with
    // VerlasseEinflussphaere ends at the exit; the time inside is about
    // 2 * 9.2e8 / 8000 = 2.3e5 s.
    Himmelskoerper erde2 = erde;
    erde2.Px = 1.4959787e11;
    erde2.Py = 0;
    erde2.vx = 0;
    erde2.vy = 29784;
    Himmelskoerper sonde2 = koerper(1.4959787e11 + 5e7, -3e9, 0, 29784 + 8000);
    TSimType s2;
    SimTypeVorbelegen(s2);
    s2.Maxzeit = 1e6;
    s2.Abbruchkriterium = VerlasseEinflussphaere;
    SwingBySimulation(sonde2, erde2, s2);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Kriterium);
    EXPECT_EQ(s2.Vobeiflugsdaten.size(), 1u);
    EXPECT_NEAR(s2.Einflussphaeredate, 2.3e5, 0.3e5);
    EXPECT_TRUE(s2.Einflussphaereerreicht);
    EXPECT_NEAR(s2.Winkel, s2.AusgabeWinkel, 5.0);  // a wide pass turns the probe only a little
    EXPECT_GT(s2.Winkel, 0.0);
}

namespace {

// A radial fall onto a body of pull parameter mu and radius R, in the
// body's frame: its speed and time at the surface from a state at distance
// r with speed v towards the centre. Speed by energy conservation,
// v_R^2 = v^2 + 2 mu (1/R - 1/r); time by a Runge-Kutta integration of
// r'' = -mu/r^2 in steps of 1 ms, the last one cut linearly at R.
struct Kontakt {
    double v, t;
};

Kontakt radialer_fall(double mu, double R, double r, double v) {
    Kontakt k{std::sqrt(v * v + 2 * mu * (1 / R - 1 / r)), 0.0};
    const double dt = 1e-3;
    double x = r, u = -v;
    const auto a = [mu](double q) { return -mu / (q * q); };
    while (true) {
        const double k1x = u, k1u = a(x);
        const double k2x = u + dt / 2 * k1u, k2u = a(x + dt / 2 * k1x);
        const double k3x = u + dt / 2 * k2u, k3u = a(x + dt / 2 * k2x);
        const double k4x = u + dt * k3u, k4u = a(x + dt * k3x);
        const double xn = x + dt / 6 * (k1x + 2 * k2x + 2 * k3x + k4x);
        const double un = u + dt / 6 * (k1u + 2 * k2u + 2 * k3u + k4u);
        if (xn <= R) return {k.v, k.t + dt * (x - R) / (x - xn)};
        x = xn;
        u = un;
        k.t += dt;
    }
}

// Planet impact: a planet like the Earth moving uniformly at 30 km/s (the
// central body's pull is negligible), a probe falling straight at it from
// 30 000 km at 3 km/s, braked by 1 km/s at once, so that it is captured and
// every step takes 10 s.
Vorbeiflug sturz_auf_planet() {
    Vorbeiflug f = vorbeiflug(0, 3000, 3e7, 1e5);
    f.planet.vy = f.sonde.vy = 30000;
    f.sim.Step = 10;
    auto& dv = f.sim.Geschwindigkeitsaenderung;
    dv.AenderungDV = true;
    dv.AenderungsDistanz = 1e9;
    dv.Aenderungsbetrag = -1000;
    dv.ChangeSpeedvektor = paralelldiffplanet;
    return f;
}

// Central-body impact: a probe falling straight at a central body like the
// Earth from 30 000 km at 2 km/s, a light planet far away; every step takes
// 10 s.
Vorbeiflug sturz_auf_zentralkoerper() {
    Vorbeiflug f;
    HimmelskoerperLeeren(f.planet);
    f.planet.Py = 1e10;
    f.planet.vx = -200;
    f.planet.Masse = 1e10;
    f.planet.Radius = 1000;
    HimmelskoerperLeeren(f.sonde);
    f.sonde.Px = 3e7;
    f.sonde.vx = -2000;
    SimTypeVorbelegen(f.sim);
    f.sim.Masse = 5.9722e24;
    f.sim.Step = 10;
    f.sim.Maxzeit = 1e5;
    return f;
}

}  // namespace

TEST_F(SwingBy, AufschlagEndetImAugenblickDerBeruehrung) {
    // The reference: the state of the last step before the surface (the same
    // run ended by its time limit after that step) and from there the fall
    // to the surface worked out on its own. The run's end state, least
    // distance and time are those of the contact; its speeds gain no more
    // than that fall gives (the step that went below the surface gave up to
    // a step's acceleration, 98 m/s, more, and ended up to 10 s later).
    constexpr double Rz = 6378100;
    struct Fall {
        const char* name;
        Vorbeiflug (*start)();
        bool einschwenken;   // the capture run instead of the swing-by run
        bool zentralkoerper;  // the fall is onto the central body
    };
    const Fall faelle[] = {
        {"Planet, Swing-by", sturz_auf_planet, false, false},
        {"Planet, Einschwenken", sturz_auf_planet, true, false},
        {"Zentralkoerper", sturz_auf_zentralkoerper, false, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto lauf = [&](Vorbeiflug& f) {
            if (fall.einschwenken) EinschwenkSimulation(f.sonde, f.planet, f.sim);
            else SwingBySimulation(f.sonde, f.planet, f.sim, fall.zentralkoerper ? Rz : 0.0);
        };
        Vorbeiflug f = fall.start();
        lauf(f);
        ASSERT_EQ(LetzterLauf().Grund, Laufende::Aufschlag);
        const double h = 10, ende = f.sim.Abbruchzeit;

        Vorbeiflug g = fall.start();
        g.sim.Maxzeit = std::ceil(ende / h) * h - 1.5 * h;
        lauf(g);
        ASSERT_EQ(LetzterLauf().Grund, Laufende::Zeitlimit);
        // The probe relative to the body it falls onto.
        const double mu = fall.zentralkoerper ? 6.67408e-11 * f.sim.Masse : mu_planet;
        const double R = fall.zentralkoerper ? Rz : f.planet.Radius;
        const Himmelskoerper& k = fall.zentralkoerper ? koerper(0, 0, 0, 0) : g.planet;
        const double r = Laenge2D(g.sonde.Px - k.Px, g.sonde.Py - k.Py);
        const double v = Laenge2D(g.sonde.vx - k.vx, g.sonde.vy - k.vy);
        ASSERT_GT(r, R);
        const Kontakt c = radialer_fall(mu, R, r, v);

        // The end state on the surface, at the speed of the contact (the
        // scheme's own error over the last part of a 10-s step is some 2 m/s
        // and 0.1 s).
        const Himmelskoerper& z = fall.zentralkoerper ? koerper(0, 0, 0, 0) : f.planet;
        EXPECT_NEAR(Laenge2D(f.sonde.Px - z.Px, f.sonde.Py - z.Py), R, 1e-3);
        EXPECT_NEAR(Laenge2D(f.sonde.vx - z.vx, f.sonde.vy - z.vy), c.v, 3);
        EXPECT_NEAR(f.sim.CurrentVelocity, Laenge2D(f.sonde.vx, f.sonde.vy), 1e-9);
        EXPECT_NEAR(ende, g.sim.Abbruchzeit + c.t, 0.2);
        if (fall.zentralkoerper) {
            EXPECT_EQ(f.sim.Currentdistance, Rz);
            continue;
        }
        // The planet moved on uniformly up to that moment.
        EXPECT_NEAR(f.planet.Py, 30000 * ende, 1e-3);
        // The least distance is the contact: height 0, the speed there and
        // its margin below the escape speed, at the end time.
        EXPECT_EQ(f.sim.Mindist, 0.0);
        EXPECT_NEAR(f.sim.MindistV, c.v, 3);
        EXPECT_NEAR(f.sim.MindVFlucht, std::sqrt(2 * mu / R) - c.v, 3);
        EXPECT_EQ(f.sim.Reisedauerplanet, ende);
        EXPECT_NEAR(f.sim.Currentdistance, Laenge2D(f.sonde.Px, f.sonde.Py), 1e-3);
        if (!fall.einschwenken) {
            ASSERT_EQ(f.sim.Vobeiflugsdaten.size(), 1u);
            EXPECT_EQ(f.sim.Vobeiflugsdaten[0].Abstand, 0.0);
            EXPECT_EQ(f.sim.Vobeiflugsdaten[0].Geschwindigkeit, f.sim.MindVFlucht);
        }
    }
}
