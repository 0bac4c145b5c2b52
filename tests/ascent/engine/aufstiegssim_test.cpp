// The two ascent engines and their continuations against the rocket
// equation, an independent integration and two-body formulas worked by hand.

#include <algorithm>
#include <array>
#include <vector>
#include <cmath>

#include "ascent/engine/aufstieg_test_hilfe.hpp"

namespace {

constexpr double G = 6.67408e-11;
constexpr double M_erde = 5.9722e24;
constexpr double R_erde = 6378100.0;
constexpr double mu_erde = G * M_erde;

// Sum of the thrust accelerations times dt of the run.
double schubsumme(const TErgebnisRecord& e) { return e.Verlust + e.Geschwindigkeit; }

// A context of two rows for the continuations and single steps: row 0 at
// height h above the equator of the frame, with velocity (vx, vy, vz).
TAufstiegslauf handlauf(double h, double vx, double vy, double vz, double dt, int zeilen = 2) {
    TAufstiegslauf l;
    l.Aufstiegsdaten.resize(static_cast<std::size_t>(zeilen));
    for (int j = 0; j < zeilen; ++j) {
        auto& z = l.Aufstiegsdaten[static_cast<std::size_t>(j)];
        z.Masse = 1000;
        z.t = j * dt;
    }
    auto& z0 = l.Aufstiegsdaten[0];
    z0.sy = R_erde + h;
    z0.s = R_erde + h;
    z0.vx = vx;
    z0.vy = vy;
    z0.vz = vz;
    z0.v = std::sqrt(vx * vx + vy * vy + vz * vz);
    z0.Hoehe = h;
    auto& e = l.Aufstiegsergebnis;
    e.dt = dt;
    e.RadiusKoerper = R_erde;
    e.MasseKoerper = M_erde;
    e.Hoehe = h;
    e.Lasthoehe = h;
    e.g0 = mu_erde / (R_erde * R_erde);
    e.Minhoehe = 1e12;
    return l;
}

}  // namespace

using Aufstieg = AufstiegTest;

TEST_F(Aufstieg, BeispielfahrzeugFliegtDieRaketengleichung) {
    // Rocket equation of the example: 3000 ln(121500/31500) + 4000 ln 7 =
    // 11833.4 m/s (stack masses worked by hand). The sum of the thrust
    // accelerations times dt is Verlust + final speed, for both engines. The
    // run ends at the last row, where one row of stage-2 propellant
    // (45 kg/s * dt) is left.
    for (bool einfach : {true, false})
    for (double dt : {0.04, 0.01}) {
        SCOPED_TRACE(testing::Message() << "Einfach " << einfach << ", dt " << dt);
        TAufstiegslauf lauf;
        auto m = beispiel();
        m.Einfach = einfach;
        rechnen(m, lauf, dt);
        const auto& e = lauf.Aufstiegsergebnis;
        EXPECT_NEAR(schubsumme(e), 11833.4, 10.0);
        EXPECT_EQ(e.Index, static_cast<int>(lauf.Aufstiegsdaten.size()) - 1);
        EXPECT_GE(e.Restmasse, 1000.0 - 1e-6);
        EXPECT_LE(e.Restmasse, 1000.0 + 45.0 * dt + 1e-6);
        EXPECT_EQ(lauf.Ende.Grund, Laufende::Kriterium);
    }
}

TEST_F(Aufstieg, MaxGDrosseltSchubUndVerbrauchGemeinsam) {
    // With a limit of 40 m/s^2 both stages are throttled near burnout
    // (nominal 57 and 60 m/s^2): the impulse sum stays that of the rocket
    // equation, no row accelerates beyond the limit, the stages burn longer,
    // the model keeps its times and a second run gives the same rows.
    auto m = beispiel();
    m.MaxG = 40;
    for (double dt : {0.04, 0.01}) {
        SCOPED_TRACE(dt);
        TAufstiegslauf a, b;
        rechnen(m, a, dt);
        EXPECT_NEAR(schubsumme(a.Aufstiegsergebnis), 11833.4, 10.0);
        double max_beschl = 0;
        for (const auto& z : a.Aufstiegsdaten) max_beschl = std::max(max_beschl, z.SchubVakuum / z.Masse);
        EXPECT_LE(max_beschl, 40.04);
        EXPECT_GT(max_beschl, 39.9);
        EXPECT_TRUE(a.Zeitplan.Gedrosselt);
        EXPECT_GT(a.Zeitplan.Zuendung[2], 150.5);  // stage 2 waits for stage 1's longer burn
        EXPECT_GT(a.Zeitplan.Brennschluss[2], 551.0);
        EXPECT_GE(a.Aufstiegsergebnis.Restmasse, 1000.0 - 1e-6);
        EXPECT_LE(a.Aufstiegsergebnis.Restmasse, 1000.0 + 45.0 * dt + 1e-6);
        EXPECT_EQ(m.Zuendzeiten[2], 150.0);
        EXPECT_EQ(m.Dauer[1], 150.0);

        rechnen(m, b, dt);
        ASSERT_EQ(a.Aufstiegsdaten.size(), b.Aufstiegsdaten.size());
        for (std::size_t j = 0; j < a.Aufstiegsdaten.size(); ++j) {
            ASSERT_EQ(a.Aufstiegsdaten[j].Masse, b.Aufstiegsdaten[j].Masse);
            ASSERT_EQ(a.Aufstiegsdaten[j].v, b.Aufstiegsdaten[j].v);
        }
        EXPECT_EQ(a.Aufstiegsergebnis.Verlust, b.Aufstiegsergebnis.Verlust);
    }
}

TEST_F(Aufstieg, SenkrechterFlugOhneAtmosphaereWieRungeKutta) {
    // One stage 100000/10000 kg, 3000 m/s, 150 s (1800 kN), payload 1000 kg,
    // straight up from the equator without air or rotation. An independent
    // fourth-order Runge-Kutta integration of dv/dt = F/m(t) - GM/r^2 gives
    // at 149.96 s 5200.8 m/s and 218.4 km.
    const TAufstiegsmodell m = einstufig_ohne_luft();
    TAufstiegslauf lauf;
    rechnen(m, lauf, 0.04);
    const auto& z = lauf.Aufstiegsdaten.back();
    EXPECT_NEAR(z.t, 149.96, 1e-9);
    EXPECT_NEAR(z.v, 5200.8, 5200.8 * 0.003);
    EXPECT_NEAR(z.Hoehe, 218.4e3, 218.4e3 * 0.003);
}

TEST_F(Aufstieg, KreisbahnFreiflugHaeltDieApsiden) {
    // A circular coast at 300 km (v = sqrt(mu/r)) over one period at 0.04 s:
    // the semi-implicit Euler scheme keeps both apsides within 1 km.
    const double r = R_erde + 300e3;
    auto lauf = handlauf(300e3, std::sqrt(mu_erde / r), 0, 0, 0.04);
    lauf.Aufstiegsergebnis.Restartheight = 1e12;  // never reached: one period
    EXPECT_FALSE(FreiflugBisRestarthoehe(lauf));
    const auto& z = lauf.Aufstiegsdaten[0];
    TOrbitalelements b;
    BahnelementeAusZustand(z.sx, z.sy, z.sz, z.vx, z.vy, z.vz, b, M_erde);
    EXPECT_NEAR(b.apo, r, 1000.0);
    EXPECT_NEAR(b.Peri, r, 1000.0);
    // One point per simulated second of the 5431-s period.
    EXPECT_NEAR(static_cast<double>(lauf.Bahnpunkte.size()), 2.0 * M_PI * std::sqrt(r * r * r / mu_erde), 2.0);
}

TEST_F(Aufstieg, InklinationNachAzimut) {
    // Rotation 0 from the equator: due east the orbit lies in the equator,
    // due north it is polar; for both engines.
    struct Fall {
        double azimut, inklination, toleranz;
    };
    for (bool einfach : {true, false})
        for (const Fall f : {Fall{90, 0, 0.01}, Fall{0, 90, 0.1}}) {
            SCOPED_TRACE(testing::Message() << "Einfach " << einfach << ", Azimut " << f.azimut);
            auto m = beispiel();
            m.Einfach = einfach;
            m.VorgabeGeoBreite = 0;
            m.VorgabeRotationsgeschwindigkeit = 0;
            m.VorgabeInklination = f.azimut;
            m.Umlenkzeit[1] = 60;
            m.Winkel[1] = 45;
            m.Umlenkzeit[2] = 300;
            m.Winkel[2] = 5;
            TAufstiegslauf lauf;
            rechnen(m, lauf, 0.04);
            EXPECT_NEAR(lauf.Aufstiegsergebnis.Bahn.Inklpi, f.inklination, f.toleranz);
        }
}

TEST_F(Aufstieg, RichtungstermDesErstenSchritts) {
    // Engine Einfach from latitude phi: the reference vector is the offset
    // between the real and the moved start, the first direction term
    // -sin(phi/2) = -0.2462 at 28.5 degrees (worked by hand). It is added to
    // the pitch angle as degrees and read through the 0.01-degree table, so
    // start angles of 0.7455 and 0.7465 degrees bracket it: the first thrust
    // angle falls below 0.50 in one run and not in the other.
    auto erster_winkel = [](double startwinkel, double breite) {
        auto m = beispiel();
        m.VorgabeGeoBreite = breite;
        m.VorgabeStartwinkel = startwinkel;
        m.VorgabeInklination = 90;
        TAufstiegslauf lauf;
        rechnen(m, lauf, 0.04);
        const auto& z = lauf.Aufstiegsdaten[1];
        const double g = G * M_erde / (z.s * z.s);
        // ay + g = sin(theta) * (a + g) along the vertical of the frame.
        return std::asin((z.ay + g) / (z.a + g)) * 180.0 / M_PI;
    };
    EXPECT_NEAR(erster_winkel(0.7465, 28.5), 0.50, 1e-6);
    EXPECT_NEAR(erster_winkel(0.7455, 28.5), 0.49, 1e-6);
    // At latitude 0 the reference vector has length 0: the term is 0.
    EXPECT_NEAR(erster_winkel(0.7465, 0.0), 0.74, 1e-6);
}

TEST_F(Aufstieg, SchubNachLuftdruckDesKoerpers) {
    // One step from row 0 at height h with 100 kN at sea level and 200 kN in
    // vacuum. Earth: 100 + (1.0135 - p) * 100 kN (the Earth law as it was,
    // a little above the vacuum thrust in vacuum); other bodies: 100 + (1 -
    // p/p0) * 100 kN; the vacuum thrust where there is no air.
    struct Fall {
        TAthmosphere atmosphaere;
        double hoehe;
        double erwartet;  // kN
    };
    const double venus_p = 92.0 * std::exp(-20000.0 / 15900.0);  // bar at 20 km
    const Fall faelle[] = {
        {AtErde, 0, 100.0},
        {AtErde, 150e3, 201.35},
        {AtMars, 0, 100.0},
        {AtVenus, 20e3, 100.0 + (1.0 - venus_p / 92.0) * 100.0},
        {AnonAthmosphere, 0, 200.0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.atmosphaere));
        Atmosphaerenwahl = f.atmosphaere;
        auto lauf = handlauf(f.hoehe, 0, 0, 0, 0.04);
        lauf.Aufstiegsdaten[0].Schub = 100e3;
        lauf.Aufstiegsdaten[0].SchubVakuum = 200e3;
        StufenbahnSimulieren(lauf);
        EXPECT_NEAR(lauf.Aufstiegsdaten[1].Schubreal / 1000.0, f.erwartet, 1e-6);
    }
}

TEST_F(Aufstieg, Bahnpunkte) {
    // Powered flight: one point per simulated second, rows 1, 1 + n, ... with
    // n = round(1/dt) rows per second (33 at 0.03 s; 67 at 0.015 s, where
    // 1/dt = 66.7); every row when 1/dt rounds to 1 or 0; the second engine:
    // every row after lift-off.
    struct Fall {
        double dt;
        int n;
    };
    for (const Fall f : {Fall{0.04, 25}, Fall{0.01, 100}, Fall{0.03, 33}, Fall{0.015, 67}, Fall{1.5, 1},
                         Fall{3.0, 1}}) {
        SCOPED_TRACE(f.dt);
        TAufstiegslauf lauf;
        rechnen(beispiel(), lauf, f.dt);
        ASSERT_GT(lauf.Bahnpunkte.size(), 2u);
        EXPECT_NEAR(lauf.Bahnpunkte[0].t, f.dt, 1e-9);
        EXPECT_NEAR(lauf.Bahnpunkte[1].t, (1 + f.n) * f.dt, 1e-9);
        EXPECT_EQ(lauf.Bahnpunkte.size(), static_cast<std::size_t>((lauf.Aufstiegsergebnis.Index - 1) / f.n + 1));
    }
    auto m = beispiel();
    m.Einfach = false;
    TAufstiegslauf lauf;
    rechnen(m, lauf, 0.04);
    ASSERT_FALSE(lauf.BahnpunkteAlt.empty());
    EXPECT_TRUE(lauf.LetzterLaufAlt);
    EXPECT_EQ(lauf.BahnpunkteAlt.size(), static_cast<std::size_t>(lauf.Aufstiegsergebnis.Index));

    // The cap: at most MaxBahnpunkte() points, still spread over the run.
    SetzeMaxBahnpunkte(100);
    rechnen(m, lauf, 0.04);
    EXPECT_LE(lauf.BahnpunkteAlt.size(), 100u);
    EXPECT_GT(lauf.BahnpunkteAlt.back().t, 500.0);
}

TEST_F(Aufstieg, ZweiterMotorWartetAufDerRampe) {
    // Stage 1 at 1000 kN against 1.19e6 N of weight at the equator: no
    // upward acceleration until (121500 - 600 t) * 9.798 < 1000e3, i.e.
    // after about 32 s. Until then the rows keep the start state; the first
    // path point is the first row after lift-off; StartBeschleunigung is
    // that row's acceleration.
    auto m = beispiel();
    m.Einfach = false;
    m.VorgabeGeoBreite = 0;
    m.Schub[1] = m.SchubV[1] = 1000;
    TAufstiegslauf lauf;
    rechnen(m, lauf, 0.04);
    const auto& z = lauf.Aufstiegsdaten;
    std::size_t ab = 1;
    while (ab < z.size() && !(z[ab].ay > 0)) ++ab;
    ASSERT_LT(ab, z.size());
    EXPECT_NEAR(z[ab].t, 32.0, 2.0);
    EXPECT_EQ(z[ab - 1].sy, z[0].sy);
    EXPECT_EQ(z[ab - 1].v, 0.0);
    EXPECT_EQ(lauf.Aufstiegsergebnis.StartBeschleunigung, z[ab].a);
    EXPECT_EQ(lauf.BahnpunkteAlt.front().y, z[ab].sy);
    // The losses count the thrust on the pad too: 1000 kN on 600 kg/s for
    // 150 s, 180 kN on 45 kg/s for 400 s give 1666.7 ln(121500/31500) +
    // 4000 ln 7 = 10033.5 m/s of thrust accelerations; the drag loss is
    // summed apart.
    EXPECT_NEAR(schubsumme(lauf.Aufstiegsergebnis), 10033.5, 10.0);
    EXPECT_GT(lauf.Aufstiegsergebnis.Luftwiderstand, 0.0);
    EXPECT_LT(lauf.Aufstiegsergebnis.Luftwiderstand, lauf.Aufstiegsergebnis.Verlust);
}

TEST_F(Aufstieg, AbbruchbedingungenDesAntriebs) {
    // Mode 0 ("Kein Abbruch") still ends when both apsides exceed the target.
    auto m = beispiel();
    m.Umlenkzeit[1] = 60;
    m.Winkel[1] = 30;
    m.Umlenkzeit[2] = 200;
    m.Winkel[2] = 0;
    m.PerigaeumWert = -6378.0;  // 100 m from the centre: any orbit passes
    m.ApogaeumWert = -6378.0;
    TAufstiegslauf lauf;
    m.OptModus = TNoSelection;
    EXPECT_TRUE(rechnen(m, lauf, 0.04));
    EXPECT_EQ(lauf.Aufstiegsergebnis.Index, 1);

    auto hat_ereignis = [](const TAufstiegslauf& l, const char* name) -> const TUmlenkpunktRecord* {
        for (const auto& u : l.Aufstiegsergebnis.Umlenkpunkte)
            if (u.Bezeichnung == name) return &u;
        return nullptr;
    };
    // Mode 6 (C3): the engine Einfach starts the orbit phase at circular
    // speed (C3 = -v_k^2, about -6e7 m^2/s^2) and burns until C3 exceeds
    // the target; without SimpleCalc it never ends the powered flight.
    m.OptModus = TC3;
    m.C3Wert = -5e7;
    m.Umlenkzeit[1] = 30;
    m.Winkel[1] = 60;
    EXPECT_TRUE(rechnen(m, lauf, 0.04));
    EXPECT_NE(hat_ereignis(lauf, "Orbitsim"), nullptr);
    EXPECT_GT(lauf.Aufstiegsergebnis.c3, -5e7);
    EXPECT_LT(lauf.Aufstiegsergebnis.c3, -4e7);
    EXPECT_LT(lauf.Aufstiegsergebnis.Index, static_cast<int>(lauf.Aufstiegsdaten.size()) - 1);
    AufstiegsdatenFuellen(m, lauf, 2, 0.04);
    SimulationVorbereiten(m, lauf, lauf.Winkelprogramm, TC3);
    lauf.Aufstiegsergebnis.SimpleCalc = false;
    EXPECT_FALSE(AufstiegSimulieren(lauf));
    EXPECT_EQ(hat_ereignis(lauf, "Orbitsim"), nullptr);
    EXPECT_EQ(lauf.Aufstiegsergebnis.Index, static_cast<int>(lauf.Aufstiegsdaten.size()) - 1);

    // Mode 7 starts the orbit phase at the first row with pitch angle 0.
    m.OptModus = TZeroWinkel;
    m.PerigaeumWert = m.ApogaeumWert = 1e6;  // unreachable
    rechnen(m, lauf, 0.04);
    const auto* orbitsim = hat_ereignis(lauf, "Orbitsim");
    ASSERT_NE(orbitsim, nullptr);
    EXPECT_NEAR(orbitsim->zeitpunkt, 200.0, 0.05);
    EXPECT_NE(lauf.Aufstiegsergebnis.Zwischenbahn.Inklpi, 180.0);  // the orbit phase kept its start orbit
}

TEST_F(Aufstieg, AbbruchbedingungText) {
    EXPECT_EQ(AbbruchbedingungText(TNoSelection, 0), "Kein Abbruch");
    EXPECT_EQ(AbbruchbedingungText(TC3, 0), "Abbruch wenn Ziel-C3 überschritten");
    EXPECT_EQ(AbbruchbedingungText(static_cast<TVergleichsArt>(42), 0), "Kein Abbruch");
    EXPECT_EQ(AbbruchbedingungText(TPredefGeschwindigkeit, 7812.6),
              "Abbruch wenn ZielApo überschritten, Orbitsim wenn Geschwindigkeit > 7.813 m/s");
}

TEST_F(Aufstieg, EreignislisteBereinigen) {
    // Sorted by time, cut at the time mark 100000 s with all after it, the
    // first of two entries with equal time dropped.
    auto eintrag = [](const char* n, double t) {
        TUmlenkpunktRecord u;
        u.Bezeichnung = n;
        u.zeitpunkt = t;
        return u;
    };
    TUmlenkarray l = {eintrag("c", 30), eintrag("m", 100000), eintrag("a", 10), eintrag("x", 200000),
                      eintrag("b1", 20), eintrag("b2", 20), eintrag("b3", 20)};
    UmlenkpunkteBereinigen(l);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].Bezeichnung, "a");
    EXPECT_EQ(l[1].zeitpunkt, 20.0);
    EXPECT_EQ(l[2].Bezeichnung, "c");
}

TEST_F(Aufstieg, ApsidenWieDieVolleUmrechnung) {
    // The per-row apsides are those of the full conversion, to the bit, also
    // where it has no orbit (radial state: the values stay).
    struct Zustand {
        double r[3], v[3];
    };
    const double r0 = R_erde + 200e3, vk = std::sqrt(mu_erde / r0);
    const Zustand faelle[] = {
        {{0, r0, 0}, {vk, 0, 0}},
        {{1e5, r0, 3e5}, {vk * 1.1, 300, -50}},
        {{0, r0, 0}, {vk * 1.6, 100, 20}},  // hyperbola
        {{0, r0, 0}, {0, 2000, 0}},         // radial
        {{0, r0, 0}, {0, 0, 0}},            // at rest
    };
    for (const auto& f : faelle) {
        TOrbitalelements voll;
        voll.apo = 1.5;
        voll.Peri = 2.5;
        BahnelementeAusZustand(f.r[0], f.r[1], f.r[2], f.v[0], f.v[1], f.v[2], voll, M_erde);
        double apo = 1.5, peri = 2.5;
        AufstiegApsiden(f.r[0], f.r[1], f.r[2], f.v[0], f.v[1], f.v[2], mu_erde, apo, peri);
        EXPECT_EQ(apo, voll.apo);
        EXPECT_EQ(peri, voll.Peri);
    }
}

TEST_F(Aufstieg, VakuumbrennenOhneGeschwindigkeitUndAmBoden) {
    // A burn from rest pushes radially on its first step; a burn that comes
    // within 80 km of the centre (a body of 50 km radius) ends at the last
    // integrated row.
    auto lauf = handlauf(1000e3, 0, 0, 0, 1.0, 5);
    for (auto& z : lauf.Aufstiegsdaten) z.SchubVakuum = 50e3;  // 50 m/s^2 on 1000 kg
    lauf.Aufstiegsergebnis.Zielbahn.apo = 1e12;
    EXPECT_FALSE(AntriebBisZielbahn(lauf));
    const auto& z1 = lauf.Aufstiegsdaten[1];
    EXPECT_EQ(z1.ax, 0.0);
    EXPECT_EQ(z1.az, 0.0);
    EXPECT_GT(z1.ay, 40.0);
    EXPECT_EQ(lauf.Aufstiegsergebnis.Index, 4);

    auto klein = handlauf(0, 0, -30e3, 0, 1.0, 5);
    klein.Aufstiegsdaten[0].sy = 100e3;  // 100 km from the centre, falling at 30 km/s
    for (auto& z : klein.Aufstiegsdaten) z.SchubVakuum = 50e3;
    klein.Aufstiegsergebnis.RadiusKoerper = 50e3;
    klein.Aufstiegsergebnis.MasseKoerper = 1e15;  // gravity 7e-6 m/s^2 at 100 km
    klein.Aufstiegsergebnis.Zielbahn.apo = 1e12;
    EXPECT_FALSE(AntriebBisZielbahn(klein));
    EXPECT_EQ(klein.Aufstiegsergebnis.Index, 1);  // row 2 would start at 70 km
    EXPECT_NEAR(klein.Aufstiegsdaten[1].sy, 100e3 - 30050.0, 1.0);
}

TEST_F(Aufstieg, VakuumbrennenEndetAnDerOberflaeche) {
    // A probe 10 km above a body of 1000 km radius and 1e15 kg (gravity
    // 7e-8 m/s^2: it moves the probe by less than 1 mm in 40 s), falling at
    // 100 m/s and burning 10 m/s^2 along its velocity, down. Step k of 1 s
    // makes the speed 100 + 10 k and the drop 100 k + 5 k (k + 1): 9800 m
    // after 35 steps, 10260 m after 36 (by hand; the flight meets the surface
    // at 35,8 s, 10 km = 100 t + 5 t^2). A row's height is that of the
    // position it starts from, so row 36 stands at 200 m and row 37 is the
    // first below the surface (-260 m): the burn ends there, 37 s after the
    // start, at 470 m/s, without its target, and the finishing puts the row
    // on the surface. (The burn flew on through the body until 80 km from
    // its centre or the end of the table.) Both burns alike.
    using Antrieb = bool (*)(TAufstiegslauf&);
    for (const Antrieb antrieb : {Antrieb{AntriebBisZielbahn}, Antrieb{AntriebBisPerigaeum}}) {
        const double R = 1000e3;
        auto lauf = handlauf(10e3, 0, -100, 0, 1.0, 100);
        lauf.Aufstiegsdaten[0].sy = R + 10e3;
        lauf.Aufstiegsdaten[0].s = R + 10e3;
        for (auto& z : lauf.Aufstiegsdaten) z.SchubVakuum = 10e3;  // 10 m/s^2 on 1000 kg
        auto& e = lauf.Aufstiegsergebnis;
        e.RadiusKoerper = R;
        e.MasseKoerper = 1e15;
        e.Zielbahn.apo = e.Zielbahn.Peri = 1e12;
        EXPECT_FALSE(antrieb(lauf));
        ASSERT_EQ(e.Index, 37);
        for (int j = 0; j < 37; ++j) EXPECT_GE(lauf.Aufstiegsdaten[static_cast<std::size_t>(j)].Hoehe, 0.0) << j;
        EXPECT_NEAR(lauf.Aufstiegsdaten[36].Hoehe, 200.0, 0.01);
        EXPECT_NEAR(lauf.Aufstiegsdaten[37].Hoehe, -260.0, 0.01);
        ErgebnisUmrechnen(lauf);
        EXPECT_EQ(lauf.Aufstiegsdaten[37].Hoehe, 0.0);
        EXPECT_EQ(e.Lasthoehe, 0.0);
        EXPECT_EQ(e.Gesamtzeit, 37.0);
        EXPECT_NEAR(e.Geschwindigkeit, 470.0, 1e-3);
    }
}

TEST_F(Aufstieg, FreiflugphaseEndetNachRegel) {
    // Coast end rule 2 counts (Index + steps) * dt from the launch: from row
    // 2 at 1 s per step and 10 s it stops after 9 steps, and the rows from
    // Index on move later by them. Rule 1 from z = 0 stops at the first
    // step whose new z is not 0.
    const double r = R_erde + 300e3, vk = std::sqrt(mu_erde / r);
    auto lauf = handlauf(300e3, vk, 0, 0, 1.0, 4);
    lauf.Aufstiegsdaten[2] = lauf.Aufstiegsdaten[0];
    lauf.Aufstiegsdaten[2].t = 2.0;
    lauf.Aufstiegsdaten[3].t = 3.0;
    auto& e = lauf.Aufstiegsergebnis;
    e.Index = 2;
    e.Freiflugstart.aktiv = true;
    e.FreiflugEnde.art = 2;
    e.FreiflugEnde.Wert = 10;
    EXPECT_TRUE(FreiflugBisRestarthoehe(lauf));
    EXPECT_EQ(e.Freiflugphase, 9.0);
    EXPECT_EQ(lauf.Aufstiegsdaten[3].t, 12.0);
    EXPECT_EQ(lauf.Aufstiegsdaten[1].t, 1.0);

    auto aequator = handlauf(300e3, vk * 0.8, 0, 100, 1.0);
    aequator.Aufstiegsergebnis.Freiflugstart.aktiv = true;
    aequator.Aufstiegsergebnis.FreiflugEnde.art = 1;
    EXPECT_TRUE(FreiflugBisRestarthoehe(aequator));
    EXPECT_EQ(aequator.Aufstiegsergebnis.Freiflugphase, 1.0);

    // The engine Einfach from latitude 30: its rows fly from the equator of
    // its frame, the site's offset kept (y0, z0). A circular orbit due east
    // from there (inclination 30, the site at its northernmost point)
    // reaches the body's equator a quarter period later, 2 pi sqrt(r^3 /
    // mu) / 4 = 1357,7 s; z of the rows' own frame stays 0 all the way.
    auto breite = handlauf(300e3, vk, 0, 0, 1.0);
    auto& eb = breite.Aufstiegsergebnis;
    eb.Starthoehe = 300e3;
    eb.y0 = r * (std::cos(M_PI / 6.0) - 1.0);
    eb.z0 = r * 0.5;
    eb.Freiflugstart.aktiv = true;
    eb.FreiflugEnde.art = 1;
    EXPECT_TRUE(FreiflugBisRestarthoehe(breite));
    EXPECT_NEAR(eb.Freiflugphase, 0.5 * M_PI * std::sqrt(r * r * r / mu_erde), 2.0);

    // Beyond the table: nothing happens.
    auto jenseits = handlauf(300e3, vk, 0, 0, 1.0);
    jenseits.Aufstiegsergebnis.Index = 5;
    EXPECT_FALSE(FreiflugBisRestarthoehe(jenseits));
    EXPECT_EQ(jenseits.Aufstiegsdaten[0].vx, vk);
}

TEST_F(Aufstieg, FreiflugphaseLeoNachGeo) {
    // Coast mode 3 of a full run: the powered flight ends at an apogee of
    // 400 km, a coast to it, a burn (its periapsis target is passed at once),
    // a coast to the apoapsis again, a burn by the periapsis test: two
    // "Antriebsphase" events after the "Freiflugphase".
    auto m = beispiel_stark();
    m.OptModus = TNurApo;
    m.ApogaeumWert = 400;
    m.PerigaeumWert = -6000;
    m.FreiflugStartVorgabe = {0, 3, true};
    m.FreiflugEndeVorgabe = {0, 0, false};
    TAufstiegslauf lauf;
    rechnen(m, lauf, 0.04);
    std::vector<double> antrieb;
    double freiflug = -1;
    for (const auto& u : lauf.Aufstiegsergebnis.Umlenkpunkte) {
        if (u.Bezeichnung == "Antriebsphase") antrieb.push_back(u.zeitpunkt);
        if (u.Bezeichnung == "Freiflugphase") freiflug = u.zeitpunkt;
    }
    ASSERT_EQ(antrieb.size(), 2u);
    EXPECT_GT(antrieb[0], freiflug + 100.0);  // the first coast rose from 86 km to 400 km
    EXPECT_GT(antrieb[1], antrieb[0]);
    EXPECT_GT(lauf.Aufstiegsergebnis.Freiflugphase, 0.0);
}

TEST_F(Aufstieg, FreiflugphaseEndetMitDemBrennenDasDieOberflaecheErreicht) {
    // Coast mode 3 of the example flying straight up without air (stage 2
    // too weak to lift it): the coast from 140 s rises to the highest point,
    // about 370 km, where the first burn pushes along the velocity, down, and
    // meets the surface. The flight ends there, without its target: one
    // "Antriebsphase", the last row and "Sim End" on the surface, no row and
    // no event below it, and no coast after that burn (one coast step from
    // the row below the surface replaced that row, and the coast's orbit
    // became the one of that row, 897 km high).
    for (const bool einfach : {true, false}) {
        SCOPED_TRACE(einfach ? "Einfach" : "zweites Verfahren");
        auto m = einstufig_ohne_luft();
        m.Stufenzahl = 2;
        m.VollM[2] = beispiel().VollM[2];
        m.Einfach = einfach;
        m.OptModus = TNurApo;
        m.ApogaeumWert = 1e6;  // km: never reached
        m.FreiflugStartVorgabe = {140, 3, true};
        m.FreiflugEndeVorgabe = {0, 0, false};
        TAufstiegslauf lauf;
        EXPECT_FALSE(rechnen(m, lauf, 0.04));
        const auto& e = lauf.Aufstiegsergebnis;
        int antrieb = 0;
        for (const auto& u : e.Umlenkpunkte) {
            SCOPED_TRACE(u.Bezeichnung);
            EXPECT_GE(u.Hoehe, 0.0);
            antrieb += u.Bezeichnung == "Antriebsphase";
        }
        EXPECT_EQ(antrieb, 1);
        ASSERT_NE(ereignis(lauf, "Sim End"), nullptr);
        EXPECT_EQ(ereignis(lauf, "Sim End")->Hoehe, 0.0);
        for (int j = 0; j <= e.Index; ++j)
            ASSERT_GE(lauf.Aufstiegsdaten[static_cast<std::size_t>(j)].Hoehe, 0.0) << j;
        EXPECT_EQ(lauf.Aufstiegsdaten[static_cast<std::size_t>(e.Index)].Hoehe, 0.0);
        // The coast's orbit is the first coast's: its apoapsis is the
        // highest point of the flight, where that coast ended.
        EXPECT_FALSE(e.Freiflugstart.aktiv);
        EXPECT_GT(e.Maxhoehe, 300.0);
        EXPECT_NEAR(e.Freiflugphasenbahn.apo, e.Maxhoehe, 1.0);
    }
}

TEST_F(Aufstieg, AnhaltenBeendetEinenLangenFreiflug) {
    // A coast on an orbit of about 10 days at 0.01 s would take 86 million
    // steps. The keep-alive callback gives the stop command in the window's
    // first turn (the 1000th keep-alive); the coast ends at that step and
    // says so: no further step, no further keep-alive.
    const double rp = R_erde + 300e3, ra = 400000e3;
    const double vp = std::sqrt(mu_erde * 2 * ra / (rp * (rp + ra)));  // vis-viva at the periapsis
    auto lauf = handlauf(300e3, vp, 0, 0, 0.01);
    lauf.Aufstiegsergebnis.Restartheight = 1e12;
    SetzeKeepAliveTakt(1000);
    long long beim_halt = -1;
    SetzeKeepAlive([&beim_halt] {
        if (!SimulationAbgebrochen()) beim_halt = KeepAliveSchritte();
        SimulationAnhalten();
    });
    EXPECT_FALSE(FreiflugBisRestarthoehe(lauf));
    EXPECT_EQ(lauf.Ende.Grund, Laufende::Abbruch);
    EXPECT_EQ(lauf.Ende.Meldung, "Die Simulation wurde abgebrochen.");
    EXPECT_EQ(beim_halt, 1000);
    EXPECT_EQ(KeepAliveSchritte(), beim_halt);
    EXPECT_EQ(KeepAliveAufrufe(), 1);
    EXPECT_EQ(lauf.Ende.Schritte, 1000);
}

TEST_F(Aufstieg, AngehaltenerAufstiegIstAbgeschlossen) {
    // Stopped during the powered flight: no coast phase follows, the record
    // is finished from the last row flown, the result is false.
    auto m = beispiel();
    m.FreiflugStartVorgabe = {100, 0, true};
    SimulationAnhalten();
    TAufstiegslauf lauf;
    EXPECT_FALSE(rechnen(m, lauf, 0.04));
    EXPECT_EQ(lauf.Ende.Grund, Laufende::Abbruch);
    EXPECT_EQ(lauf.Aufstiegsergebnis.Index, 1);
    EXPECT_EQ(lauf.Aufstiegsergebnis.Gesamtzeit, 0.04);
    EXPECT_EQ(lauf.Aufstiegsergebnis.Freiflugphase, 0.0);
    const auto& ereignisse = lauf.Aufstiegsergebnis.Umlenkpunkte;
    EXPECT_TRUE(std::any_of(ereignisse.begin(), ereignisse.end(),
                            [](const TUmlenkpunktRecord& u) { return u.Bezeichnung == "Sim End"; }));
}

TEST_F(Aufstieg, StufenbahnEndetAmBoden) {
    // The short run of stage 1 of the example on a flat path: after its
    // burnout the stack keeps no thrust, falls back and the run ends at the
    // ground before the table ends; the peak speed is that of the burnout
    // row.
    auto m = beispiel();
    m.VorgabeGeoBreite = 0;
    m.Umlenkzeit[1] = 30;
    m.Winkel[1] = 60;
    m.Umlenkzeit[2] = 100;
    m.Winkel[2] = 20;
    TUmlenkVorgabe p;
    WinkelprogrammAufbauen(m, p);
    for (bool einfach : {true, false}) {
        SCOPED_TRACE(einfach);
        auto mm = m;
        mm.Einfach = einfach;
        TAufstiegslauf lauf;
        ASSERT_TRUE(StufenbahnRechnen(mm, lauf, p, 1, 0.04));
        const auto& e = lauf.Aufstiegsergebnis;
        const auto& z = lauf.Aufstiegsdaten;
        std::size_t aus = 1;
        while (!(z[aus].Schub == 0 && z[aus - 1].Schub > 0)) ++aus;
        EXPECT_NEAR(z[aus].t, 150.04, 1e-6);
        EXPECT_EQ(e.Spitzengeschwindigkeit, z[aus].v);
        EXPECT_LT(e.Index, static_cast<int>(z.size()) - 1);  // it came down before the end
        EXPECT_GT(e.Maxhoehe, 50.0);                         // km
    }
}

TEST_F(Aufstieg, StufenbahnNimmtDenBrennschlussIhrerLetztenStufe) {
    // The per-stage run of stage 2 reports the orbit and speed at the end of
    // stage 2's burn, also when that stage has no sea-level thrust (an upper
    // stage burning on its vacuum thrust alone) and when it burns to the
    // end of the table (the stage above it never burns). Both follow a coast
    // after stage 1, whose burnout row must not stand for stage 2's. From the
    // equator the orbit belongs to the row's position and its velocity with
    // the surface speed added to x (no offset); worked here from the energy
    // and angular momentum of that state.
    struct Fall {
        const char* name;
        void (*aendern)(TAufstiegsmodell&);
        double t_aus;  // time of the row whose orbit is reported
    };
    const Fall faelle[] = {
        {"Oberstufe ohne Bodenschub",
         [](TAufstiegsmodell& m) {
             m.Schub[2] = 0;  // vacuum thrust 180 kN
             m.Zuendzeiten[2] = 155;
             m.Stufenzahl = 3;
             m.VollM[3] = 5000;
             m.LeerM[3] = 500;
             m.Dauer[3] = 100;
             m.Zuendzeiten[3] = 560;
             m.Schub[3] = m.SchubV[3] = 50;
             m.Anzahl[3] = 1;
         },
         555.04},
        {"Stufe brennt bis zum Tabellenende",
         [](TAufstiegsmodell& m) {
             m.Zuendzeiten[2] = 155;
             m.Stufenzahl = 3;
             m.VollM[3] = 1000;  // never burns
             m.Anzahl[3] = 1;
         },
         554.96},
    };
    for (const Fall& f : faelle)
        for (bool einfach : {true, false}) {
            SCOPED_TRACE(std::string(f.name) + (einfach ? ", Einfach" : ""));
            auto m = beispiel();
            m.VorgabeGeoBreite = 0;
            m.Einfach = einfach;
            f.aendern(m);
            TUmlenkVorgabe p;
            WinkelprogrammAufbauen(m, p);
            TAufstiegslauf lauf;
            ASSERT_TRUE(StufenbahnRechnen(m, lauf, p, 2, 0.04));
            const auto& e = lauf.Aufstiegsergebnis;
            const auto& z = lauf.Aufstiegsdaten;
            const std::size_t j = static_cast<std::size_t>(std::lround(f.t_aus / 0.04));
            ASSERT_LE(j, static_cast<std::size_t>(e.Index));
            ASSERT_NEAR(z[j].t, f.t_aus, 1e-6);
            EXPECT_EQ(e.Spitzengeschwindigkeit, z[j].v);
            const double mu = 6.67408e-11 * m.VorgabeKoerpermasse;
            const double rx = z[j].sx, ry = z[j].sy, rz = z[j].sz;
            const double vx = z[j].vx + m.VorgabeStartv + m.VorgabeRotationsgeschwindigkeit, vy = z[j].vy,
                         vz = z[j].vz;
            const double r = std::sqrt(rx * rx + ry * ry + rz * rz);
            const double energie = (vx * vx + vy * vy + vz * vz) / 2 - mu / r;
            const double hx = ry * vz - rz * vy, hy = rz * vx - rx * vz, hz = rx * vy - ry * vx;
            const double h2 = hx * hx + hy * hy + hz * hz;
            const double a = -mu / (2 * energie);
            const double ex = std::sqrt(1 + 2 * energie * h2 / (mu * mu));
            const double R = m.VorgabeKoerperradius;
            EXPECT_NEAR(e.Bahn.Peri, (a * (1 - ex) - R) / 1000.0, 0.01);
            EXPECT_NEAR(e.Bahn.apo, (a * (1 + ex) - R) / 1000.0, 0.01);
        }
}

TEST_F(Aufstieg, EntarteteLaeufeBleibenDefiniert) {
    // Contexts no designer would make, through every entry point: one row,
    // an Index outside the table, the vehicle at the body's centre, rows of
    // mass 0, positions that are no numbers. Nothing may index outside the
    // table or convert a non-number to an integer (the sanitizer build runs
    // this); a refused context throws Rechenfehler.
    using Kontext = TAufstiegslauf (*)();
    const Kontext kontexte[] = {
        [] { return handlauf(0, 0, 0, 0, 0.04, 1); },
        [] {
            auto l = handlauf(300e3, 7700, 0, 0, 0.04, 3);
            l.Aufstiegsergebnis.Index = -5;
            return l;
        },
        [] {
            auto l = handlauf(300e3, 7700, 0, 0, 0.04, 3);
            l.Aufstiegsergebnis.Index = 99;
            return l;
        },
        [] {
            auto l = handlauf(0, 0, 0, 0, 0.04, 4);
            l.Aufstiegsdaten[0].sy = 0;  // at the centre
            l.Aufstiegsdaten[0].s = 0;
            return l;
        },
        [] {
            auto l = handlauf(0, 0, 0, 0, 0.04, 4);
            for (auto& z : l.Aufstiegsdaten) {
                z.Masse = 0;
                z.Schub = z.SchubVakuum = 1e6;
            }
            return l;
        },
        [] {
            auto l = handlauf(0, 0, 0, 0, 0.04, 4);
            l.Aufstiegsdaten[0].sx = std::nan("");
            l.Aufstiegsdaten[0].Winkel = INFINITY;
            l.Aufstiegsergebnis.Freiflugstart.aktiv = true;
            return l;
        },
    };
    using Eingang = void (*)(TAufstiegslauf&);
    const Eingang eingaenge[] = {
        [](TAufstiegslauf& l) { AufstiegSimulieren(l); },
        [](TAufstiegslauf& l) { AufstiegSimulierenAlt(l); },
        [](TAufstiegslauf& l) { StufenbahnSimulieren(l); },
        [](TAufstiegslauf& l) { StufenbahnSimulierenAlt(l); },
        [](TAufstiegslauf& l) { FreiflugBisRestarthoehe(l); },
        [](TAufstiegslauf& l) { AntriebBisZielbahn(l); },
        [](TAufstiegslauf& l) { AntriebBisPerigaeum(l); },
        [](TAufstiegslauf& l) { ErgebnisUmrechnen(l); },
    };
    for (std::size_t k = 0; k < std::size(kontexte); ++k)
        for (std::size_t e = 0; e < std::size(eingaenge); ++e) {
            SCOPED_TRACE(testing::Message() << "Kontext " << k << ", Eingang " << e);
            auto l = kontexte[k]();
            l.Aufstiegsergebnis.Restartheight = 1e12;
            const int vorher = l.Aufstiegsergebnis.Index;
            EXPECT_NO_THROW(eingaenge[e](l));
            const int i = l.Aufstiegsergebnis.Index;
            EXPECT_TRUE(i == vorher || (i >= 0 && i < static_cast<int>(l.Aufstiegsdaten.size()))) << i;
        }
    // The step must be a number above 0.
    for (double dt : {0.0, -1.0, std::nan("")}) {
        auto l = handlauf(0, 0, 0, 0, 0.04, 3);
        l.Aufstiegsergebnis.dt = dt;
        EXPECT_THROW(AufstiegSimulieren(l), Rechenfehler);
        EXPECT_THROW(FreiflugBisRestarthoehe(l), Rechenfehler);
    }
}

TEST_F(Aufstieg, SchubrichtungImVakuum) {
    // The thrust of a vacuum burn points along the velocity of the row before
    // divided by that row's stored speed v. A coast leaves in its end row the
    // speed before its last step beside the new velocity; here the row says
    // 200 m/s beside a velocity of 100 m/s along x: the first step pushes with
    // half of the 50 m/s^2, 25 m/s^2 along x (gravity has no x part at x = 0).
    auto lauf = handlauf(1000e3, 100, 0, 0, 1.0, 3);
    lauf.Aufstiegsdaten[0].v = 200;
    for (auto& z : lauf.Aufstiegsdaten) z.SchubVakuum = 50e3;
    lauf.Aufstiegsergebnis.Zielbahn.apo = 1e12;
    AntriebBisZielbahn(lauf);
    EXPECT_EQ(lauf.Aufstiegsdaten[1].ax, 25.0);

    // Rising at exactly the speed that gravity less 1 m/s^2 of thrust takes
    // away in one step of 1 s: row 1 is at rest, and the second step keeps
    // the first step's direction, radially up (dividing by the speed 0 would
    // give no number). The start speed is formed as the step forms its
    // acceleration, so that it cancels to 0.
    const double r0 = R_erde + 1000e3;
    const double vy0 = -(-mu_erde / (r0 * r0) * r0 / r0 + 1.0);
    auto ruhe = handlauf(1000e3, 0, vy0, 0, 1.0, 3);
    for (auto& z : ruhe.Aufstiegsdaten) z.SchubVakuum = 1e3;  // 1 m/s^2 on 1000 kg
    ruhe.Aufstiegsergebnis.Zielbahn.apo = 1e12;
    AntriebBisZielbahn(ruhe);
    const auto& z1 = ruhe.Aufstiegsdaten[1];
    const auto& z2 = ruhe.Aufstiegsdaten[2];
    ASSERT_EQ(z1.v, 0.0);
    EXPECT_NEAR(z2.ay, -mu_erde / (z1.sy * z1.sy) + 1.0, 1e-9);
    EXPECT_EQ(z2.ax, 0.0);
    EXPECT_EQ(ruhe.Aufstiegsergebnis.Index, 2);
}

TEST_F(Aufstieg, SchwereUnterDerOberflaeche) {
    // Started 10 km below the surface radius (no air, vacuum thrust): the
    // engine Einfach holds gravity at its surface value mu/R^2, so the first
    // row accelerates as from the surface; the second engine takes mu/r^2,
    // mu/(R - 10 km)^2 - mu/R^2 = 0.0308 m/s^2 more (worked by hand).
    auto erste_beschleunigung = [](bool einfach, double h) {
        auto m = einstufig_ohne_luft();
        m.Einfach = einfach;
        m.VorgabeStarthoehe = h;
        TAufstiegslauf lauf;
        rechnen(m, lauf, 0.04);
        return lauf.Aufstiegsdaten[1].a;
    };
    const double r = R_erde - 10e3;
    EXPECT_NEAR(erste_beschleunigung(true, -10e3), erste_beschleunigung(true, 0), 1e-12);
    EXPECT_NEAR(erste_beschleunigung(false, 0) - erste_beschleunigung(false, -10e3),
                mu_erde / (r * r) - mu_erde / (R_erde * R_erde), 1e-9);
}

TEST_F(Aufstieg, BodenmassDesAntriebs) {
    // The ground measure of a row is (1 - cos phi) * R * pi with phi the angle
    // between the start position and the row's position, not R * phi: a
    // due-east flight from the equator without rotation against the angle
    // taken by atan2.
    TAufstiegslauf lauf;
    rechnen(ostwaerts(beispiel_stark()), lauf, 0.04);
    const int ende = lauf.Aufstiegsergebnis.Index;
    ASSERT_GT(ende, 5000);
    for (const int j : {1000, 5000, ende}) {
        SCOPED_TRACE(j);
        const auto& z = lauf.Aufstiegsdaten[static_cast<std::size_t>(j)];
        const double phi = std::atan2(std::hypot(z.sx, z.sz), z.sy);
        ASSERT_GT(phi, 1e-4);
        const double mass = (1.0 - std::cos(phi)) * R_erde * M_PI;
        EXPECT_NEAR(z.sxunkorrigiert, mass, 1e-9 * mass + 1e-6);
    }
}

TEST_F(Aufstieg, LuftwiderstandLaengsDesSchubsAusVrelativ) {
    // Straight up from the equator with 300 m/s due east already at the start.
    // The air speed of the drag is the scalar vrelativ, which starts at 0 and
    // sums the accelerations along the thrust: the first row has no drag
    // although the vehicle moves at 300 m/s. The drag acts along the thrust
    // (up), so the east speed changes only by gravity's east part g x / r
    // with x = 300 t: 300 - g 300 t^2 / (2 R) at t = 30 s (worked by hand).
    // Drag along the velocity would take more than 1 m/s more from it.
    const auto m = ostwaerts(beispiel());
    TAufstiegslauf lauf;
    TUmlenkVorgabe p;
    WinkelprogrammAufbauen(m, p);
    AufstiegsdatenFuellen(m, lauf, m.Stufenzahl, 0.04);
    SimulationVorbereiten(m, lauf, p, m.OptModus);
    auto& z = lauf.Aufstiegsdaten;
    z[0].vx = 300;
    z[0].v = 300;
    AufstiegSimulieren(lauf);
    EXPECT_EQ(z[1].Luftwiderstand, 0.0);
    const std::size_t j30 = 750;  // 30 s
    double laengs_v = 0;          // what drag along the velocity would take from vx
    for (std::size_t j = 1; j <= j30; ++j) laengs_v += z[j].Luftwiderstand * 0.04 * z[j].vx / z[j].v;
    EXPECT_GT(laengs_v, 1.0);
    const double g = mu_erde / (R_erde * R_erde);
    EXPECT_NEAR(z[j30].vx, 300.0 - g * 300.0 * 30.0 * 30.0 / (2.0 * R_erde), 0.02);
}

TEST_F(Aufstieg, FallendesFahrzeugWirdVonDerLuftGebremst) {
    // Stage 1 of the example with 30000 kg of propellant (1800 kN for
    // 30000 * 3000 / 1800000 = 50 s) lifts a 2000-kg stage without engine
    // (burn time to 450 s, so the table runs on) and 1000 kg straight up;
    // it reaches about 18 km and falls back through the air. Without thrust
    // the air only takes energy: the energy per kg, v^2/2 - GM/r, never
    // rises after burnout (within the integration's own drift, a few J/kg
    // over the fall). Drag pushing along the thrust while the vehicle falls
    // would add tens of kJ/kg.
    for (bool einfach : {true, false}) {
        SCOPED_TRACE(einfach);
        auto m = ostwaerts(beispiel());
        m.VorgabeInklination = 0;
        m.Einfach = einfach;
        m.LeerM[1] = 70000;
        m.Dauer[1] = 50;
        m.VollM[2] = m.LeerM[2] = 2000;
        m.Schub[2] = m.SchubV[2] = 0;
        m.Zuendzeiten[2] = 50;
        m.Dauer[2] = 400;
        m.Verkleidung = 0;
        TAufstiegslauf lauf;
        rechnen(m, lauf, 0.04);
        const auto& z = lauf.Aufstiegsdaten;
        const auto& e = lauf.Aufstiegsergebnis;
        auto energie = [](const TAufstiegssimRecord& r) {
            return r.v * r.v / 2.0 - mu_erde / std::sqrt(r.sx * r.sx + r.sy * r.sy + r.sz * r.sz);
        };
        const std::size_t aus = 1251;  // 50,04 s: the first row without thrust
        ASSERT_GT(e.Index, 2000);
        ASSERT_LT(e.Index, static_cast<int>(z.size()) - 1);  // it came down before 450 s
        EXPECT_GT(e.Maxhoehe, 15.0);
        double steigt = 0;
        for (std::size_t j = aus; j <= static_cast<std::size_t>(e.Index); ++j)
            steigt = std::max(steigt, energie(z[j]) - energie(z[aus]));
        EXPECT_LT(steigt, 100.0);
    }
}

TEST_F(Aufstieg, RotationNurInDenBahnelementen) {
    // The body's rotation does not enter the rows: straight up from the
    // equator without air (the vehicle of the Runge-Kutta test) the rows are
    // the same with 465.1 m/s of rotation as without. The orbit of the last
    // row adds it across: vis-viva with the radial speed vy and 465.1 m/s
    // horizontal (worked by hand) gives its apsides.
    TAufstiegsmodell m = einstufig_ohne_luft();
    TAufstiegslauf ohne, mit;
    rechnen(m, ohne, 0.04);
    m.VorgabeRotationsgeschwindigkeit = 465.1;
    rechnen(m, mit, 0.04);
    ASSERT_EQ(ohne.Aufstiegsdaten.size(), mit.Aufstiegsdaten.size());
    for (std::size_t j = 0; j < mit.Aufstiegsdaten.size(); ++j) {
        const auto &a = ohne.Aufstiegsdaten[j], &b = mit.Aufstiegsdaten[j];
        ASSERT_EQ(a.sy, b.sy) << j;
        ASSERT_EQ(a.vx, b.vx) << j;
        ASSERT_EQ(a.vy, b.vy) << j;
    }
    const auto& z = mit.Aufstiegsdaten.back();
    const double r = std::sqrt(z.sx * z.sx + z.sy * z.sy + z.sz * z.sz), vq = 465.1;
    const double energie = (z.vy * z.vy + vq * vq) / 2.0 - mu_erde / r;
    const double drall = r * vq;
    const double ex = std::sqrt(1.0 + 2.0 * energie * drall * drall / (mu_erde * mu_erde));
    const double a = -mu_erde / (2.0 * energie);
    EXPECT_NEAR(mit.Aufstiegsergebnis.Bahn.apo, (a * (1.0 + ex) - R_erde) / 1000.0, 1e-3);
    EXPECT_NEAR(mit.Aufstiegsergebnis.Bahn.Peri, (a * (1.0 - ex) - R_erde) / 1000.0, 1e-3);
}

TEST_F(Aufstieg, ZweiterMotorEndetAufOffenerBahn) {
    // One stage 100000/5000 kg, 4500 m/s, 150 s (2850 kN), no payload, no air,
    // pitched over to 10 degrees by 100 s: 4500 ln 20 = 13.5 km/s of ideal
    // speed, enough to escape. The second engine ends its powered flight at
    // the first row whose orbit is open: the energy v^2/2 - mu/r (vis-viva)
    // is negative in the row before and positive in that row. The engine
    // Einfach flies on to the end of the table.
    TAufstiegsmodell m = ostwaerts(einstufig_ohne_luft());
    m.LeerM[1] = 5000;
    m.SpezImpuls[1] = 4500;
    m.Schub[1] = m.SchubV[1] = 2850;
    m.NutzlastWert = 0;
    m.Umlenkzeit[1] = 100;
    m.Winkel[1] = 10;
    m.OptModus = TNoSelection;
    m.PerigaeumWert = m.ApogaeumWert = 1e9;  // unreachable
    auto energie = [](const TAufstiegssimRecord& z) {
        return z.v * z.v / 2.0 - mu_erde / std::sqrt(z.sx * z.sx + z.sy * z.sy + z.sz * z.sz);
    };
    m.Einfach = false;
    TAufstiegslauf alt;
    rechnen(m, alt, 0.04);
    const auto i = static_cast<std::size_t>(alt.Aufstiegsergebnis.Index);
    ASSERT_LT(i + 1, alt.Aufstiegsdaten.size());
    EXPECT_GT(energie(alt.Aufstiegsdaten[i]), 0.0);
    EXPECT_LT(energie(alt.Aufstiegsdaten[i - 1]), 0.0);

    m.Einfach = true;
    TAufstiegslauf einfach;
    rechnen(m, einfach, 0.04);
    EXPECT_EQ(einfach.Aufstiegsergebnis.Index, static_cast<int>(einfach.Aufstiegsdaten.size()) - 1);
}

TEST_F(Aufstieg, EreignisseNachDemEndeFallenWeg) {
    // The example stops at 500 m/s (after about 63 s by the rocket equation
    // less 9.8 m/s^2 of gravity); its pitch point at 100 s and stage 1's
    // burnout at 150 s were never flown: they leave the list rather than show
    // zeros. The roll programme at 5 s is filled from its row; "Sim End" is
    // the last entry.
    auto m = beispiel();
    m.GeschwWert = 500;
    m.IncludeBurnoutTimes = true;
    m.Umlenkzeit[1] = 100;
    m.Winkel[1] = 80;
    TAufstiegslauf lauf;
    rechnen(m, lauf, 0.04);
    const auto& l = lauf.Aufstiegsergebnis.Umlenkpunkte;
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.back().Bezeichnung, "Sim End");
    EXPECT_NEAR(l.back().zeitpunkt, 63.0, 3.0);
    EXPECT_EQ(ereignis(lauf, "Winkelvorgabe"), nullptr);
    EXPECT_EQ(ereignis(lauf, "Brennschluss 1"), nullptr);
    const auto* roll = ereignis(lauf, "Rollprogramm");
    ASSERT_NE(roll, nullptr);
    EXPECT_GT(roll->Hoehe, 10.0);
}

TEST_F(Aufstieg, FreiflugEndeZeigtDieBodenstrecke) {
    // A quarter of a 300-km circular orbit (end rule 2, steps of 0.04 s): the
    // end row holds the ground measure (1 - cos phi) * R * pi of the angle
    // flown, phi = 2 pi t / T, not the 6678 km from the centre; with no burn
    // after it, the result shows it as the distance.
    const double r = R_erde + 300e3, vk = std::sqrt(mu_erde / r);
    const double T = 2.0 * M_PI * std::sqrt(r * r * r / mu_erde);
    auto lauf = handlauf(300e3, vk, 0, 0, 0.04);
    lauf.Aufstiegsdaten[1] = lauf.Aufstiegsdaten[0];  // the coast starts at row 1, over row 0
    auto& e = lauf.Aufstiegsergebnis;
    e.Index = 1;
    e.Freiflugstart.aktiv = true;
    e.FreiflugEnde.art = 2;
    e.FreiflugEnde.Wert = T / 4.0;
    ASSERT_TRUE(FreiflugBisRestarthoehe(lauf));
    const double phi = 2.0 * M_PI * e.Freiflugphase / T;
    ErgebnisUmrechnen(lauf);
    EXPECT_NEAR(e.Distanz, (1.0 - std::cos(phi)) * R_erde * M_PI, 2e3);
}

TEST_F(Aufstieg, ZweiterMotorFliegtVonJederBreiteWieVomAequator) {
    // Without the body's rotation the Earth looks alike from every latitude
    // (gravity and air depend on the height alone): a flight due east from
    // latitude phi is the flight from the equator turned by phi about the
    // east axis. Every row has the same height, speed and apsides, its
    // position is the equator's turned, and the orbit's inclination is phi
    // (0 from the equator). The second engine stood still at 46 degrees,
    // its thrust on the frame's y axis, cos 46 = 0.69 of it upward.
    auto m = ostwaerts_von(0, false, 0);
    TAufstiegslauf aequator;
    rechnen(m, aequator, 0.04);
    const auto& a = aequator.Aufstiegsdaten;
    const int n = aequator.Aufstiegsergebnis.Index;
    ASSERT_GT(aequator.Aufstiegsergebnis.Maxhoehe, 100.0);
    EXPECT_NEAR(aequator.Aufstiegsergebnis.Bahn.Inklpi, 0.0, 1e-6);
    for (const double breite : {46.0, -39.26, 60.0, 89.0}) {
        SCOPED_TRACE(breite);
        m.VorgabeGeoBreite = breite;
        TAufstiegslauf lauf;
        rechnen(m, lauf, 0.04);
        const auto& z = lauf.Aufstiegsdaten;
        ASSERT_EQ(lauf.Aufstiegsergebnis.Index, n);
        const double c = std::cos(breite * M_PI / 180.0), s = std::sin(breite * M_PI / 180.0);
        for (int j = 0; j <= n; j += 97) {
            const auto &p = a[static_cast<std::size_t>(j)], &q = z[static_cast<std::size_t>(j)];
            ASSERT_NEAR(q.Hoehe, p.Hoehe, 1e-6 * (1.0 + std::fabs(p.Hoehe))) << j;
            ASSERT_NEAR(q.v, p.v, 1e-8 * (1.0 + p.v)) << j;
            ASSERT_NEAR(q.apo, p.apo, 1e-6 * std::fabs(p.apo)) << j;
            ASSERT_NEAR(q.Peri, p.Peri, 1e-6 * std::fabs(p.Peri)) << j;
            ASSERT_NEAR(q.sx, p.sx, 1e-3) << j;
            ASSERT_NEAR(q.sy, p.sy * c, 1e-3) << j;
            ASSERT_NEAR(q.sz, p.sy * s, 1e-3) << j;
        }
        const auto& e = lauf.Aufstiegsergebnis;
        EXPECT_NEAR(e.Bahn.Inklpi, std::fabs(breite), 1e-6);
        EXPECT_NEAR(e.Maxhoehe, aequator.Aufstiegsergebnis.Maxhoehe, 1e-6);
        EXPECT_NEAR(e.StartBeschleunigung, aequator.Aufstiegsergebnis.StartBeschleunigung, 1e-9);
    }
}

TEST_F(Aufstieg, OstwaertsVonDerBreiteGibtDieBreiteAlsInklination) {
    // Due east from latitude phi with the Earth's rotation (465.1 m/s at
    // the equator, cos phi of it at the site, eastward too): the motion
    // stays in the plane through the site, east and the centre, so the
    // orbit's inclination is |phi|. Both engines, the sites of the shipped
    // vehicles and 60 degrees.
    for (bool einfach : {true, false})
        for (const double breite : {0.0, 5.23, 28.5, 46.0, -39.26, 60.0}) {
            SCOPED_TRACE(testing::Message() << "Einfach " << einfach << ", Breite " << breite);
            TAufstiegslauf lauf;
            rechnen(ostwaerts_von(breite, einfach, 465.1), lauf, 0.04);
            const auto& e = lauf.Aufstiegsergebnis;
            EXPECT_GT(e.Maxhoehe, 100.0);
            EXPECT_NEAR(e.Bahn.Inklpi, std::fabs(breite), 1e-6);
            EXPECT_NEAR(e.Startvx, 465.1 * std::cos(breite * M_PI / 180.0), 1e-6);
        }
}

TEST_F(Aufstieg, AzimutAbseitsDesAequators) {
    // From latitude phi at azimuth A (from north) without the body's
    // rotation the flight stays in the plane through the centre, the site
    // and the heading, a great circle; spherical trigonometry gives its
    // inclination, cos i = cos phi sin A (46 degrees at 30: 69,68 degrees;
    // -39,26 at 30: 67,23), and the latitude phi' of a point delta further
    // along it, sin phi' = sin phi cos delta + cos phi sin delta cos A. A
    // and 180 - A give the same inclination; the latitude tells them apart:
    // north-east the flight goes north, south-east south (a north axis
    // turned the wrong way flies one as the other). delta is the angle
    // between the start and the last position flown, both on the body's
    // axes (the engine Einfach flies from the equator of its frame: its
    // rows turned about the east axis by phi). Both engines.
    for (bool einfach : {true, false})
        for (const double breite : {46.0, -39.26})
            for (const double azimut : {30.0, 150.0}) {
                SCOPED_TRACE(testing::Message() << "Einfach " << einfach << ", Breite " << breite << ", Azimut "
                                                << azimut);
                auto m = ostwaerts_von(breite, einfach, 0);
                m.VorgabeInklination = azimut;
                TAufstiegslauf lauf;
                rechnen(m, lauf, 0.04);
                const auto& e = lauf.Aufstiegsergebnis;
                ASSERT_GT(e.Maxhoehe, 100.0);
                const double grad = M_PI / 180.0, phi = breite * grad, A = azimut * grad;
                EXPECT_NEAR(e.Bahn.Inklpi, std::acos(std::cos(phi) * std::sin(A)) / grad, 1e-6);

                auto auf_koerper = [&](const TAufstiegssimRecord& z) {
                    const double c = einfach ? std::cos(phi) : 1.0, s = einfach ? std::sin(phi) : 0.0;
                    return std::array<double, 3>{z.sx, z.sy * c - z.sz * s, z.sy * s + z.sz * c};
                };
                const auto p0 = auf_koerper(lauf.Aufstiegsdaten[0]);
                const auto p1 = auf_koerper(lauf.Aufstiegsdaten[static_cast<std::size_t>(e.Index)]);
                const double r0 = std::hypot(p0[0], p0[1], p0[2]), r1 = std::hypot(p1[0], p1[1], p1[2]);
                EXPECT_NEAR(std::asin(p0[2] / r0), phi, 1e-12);
                const double delta = std::acos((p0[0] * p1[0] + p0[1] * p1[1] + p0[2] * p1[2]) / (r0 * r1));
                ASSERT_GT(delta, 5.0 * grad);  // far enough for the latitude to tell
                const double erwartet =
                    std::asin(std::sin(phi) * std::cos(delta) + std::cos(phi) * std::sin(delta) * std::cos(A));
                EXPECT_NEAR(std::asin(p1[2] / r1), erwartet, 1e-6);
                EXPECT_EQ(std::asin(p1[2] / r1) > phi, azimut < 90.0);
            }
}

TEST_F(Aufstieg, EinfachVonDerBreiteGibtDieApsidenDesGeflogenenZustands) {
    // The engine Einfach flies from the equator of its frame and turns the
    // state onto the site for the orbit: the apsides are those of the state
    // as flown, by vis-viva (worked here from the last row), whatever the
    // latitude. (Adding the site's offset to the position, as it was done,
    // put a vertical climb of h at a height of about h cos phi.)
    TAufstiegslauf lauf;
    rechnen(ostwaerts_von(60, true, 0), lauf, 0.04);
    const auto& z = lauf.Aufstiegsdaten[static_cast<std::size_t>(lauf.Aufstiegsergebnis.Index)];
    const double r = std::sqrt(z.sx * z.sx + z.sy * z.sy + z.sz * z.sz);
    const double v2 = z.vx * z.vx + z.vy * z.vy + z.vz * z.vz;
    const double energie = v2 / 2.0 - mu_erde / r;
    const double hx = z.sy * z.vz - z.sz * z.vy, hy = z.sz * z.vx - z.sx * z.vz, hz = z.sx * z.vy - z.sy * z.vx;
    const double drall2 = hx * hx + hy * hy + hz * hz;
    const double ex = std::sqrt(1.0 + 2.0 * energie * drall2 / (mu_erde * mu_erde));
    const double a = -mu_erde / (2.0 * energie);
    EXPECT_NEAR(lauf.Aufstiegsergebnis.Bahn.apo, (a * (1.0 + ex) - R_erde) / 1000.0, 1e-3);
    EXPECT_NEAR(lauf.Aufstiegsergebnis.Bahn.Peri, (a * (1.0 - ex) - R_erde) / 1000.0, 1e-3);
    EXPECT_NEAR(lauf.Aufstiegsergebnis.Bahn.Inklpi, 60.0, 1e-6);
    // The last height is that of the position the last step started from.
    const auto& p = lauf.Aufstiegsdaten[static_cast<std::size_t>(lauf.Aufstiegsergebnis.Index - 1)];
    EXPECT_NEAR(lauf.Aufstiegsergebnis.Lasthoehe,
                (std::sqrt(p.sx * p.sx + p.sy * p.sy + p.sz * p.sz) - R_erde) / 1000.0, 1e-6);
}

TEST_F(Aufstieg, SpaetereZuendungVerschiebtNurDieUhr) {
    // Every stage lit 10 s later (and the fairing dropped 10 s later): the
    // flight is the same, only its clock runs 10 s later. Row j holds the
    // same state at 10 s more; the rows end at the last burnout (the table
    // ran 10 s past it, carrying the payload without the last stage: a
    // rest mass below the payload); each event stands 10 s later with the
    // same state. The spans of the run count on that clock from row 0 (the
    // first ignition), so they are those of the flight lit at 0: the table
    // lasts from the first ignition to the last burnout, 300 s; the stop
    // mode is never met, so the run flies to the table's last row, 7499
    // steps of 0,04 s: burn and mission time 299,96 s. With a coast phase
    // ("LEO -> GTO", from 200 s to 300 s on the rows' clock, 210 s to 310 s
    // for the later flight, then the burn to the table's end) the coast
    // lasts 100 s in both, the burn time is that of the rows flown (the
    // coast is one of them) and the mission time adds the coast. Both
    // engines, with pitch points and the burnouts as events.
    for (bool einfach : {true, false})
        for (bool freiflug : {false, true}) {
            SCOPED_TRACE(testing::Message() << (einfach ? "Einfach" : "zweiter Motor")
                                            << (freiflug ? ", Freiflug" : ""));
            auto m = beispiel_stark();
            m.Einfach = einfach;
            m.IncludeBurnoutTimes = true;
            m.IncludeIgnitionTimes = true;
            m.OptModus = TApoPeri;
            m.PerigaeumWert = m.ApogaeumWert = 100000;  // never reached
            m.Abwurfzeitpunkt = 120;
            m.Umlenkzeit[2] = 140;  // not at stage 1's burnout (150 s)
            if (freiflug) {
                m.FreiflugStartVorgabe = {200, 1, true};
                m.FreiflugEndeVorgabe = {300, 2, false};  // "Nach ... Sekunden"
            }
            TAufstiegslauf frueh, spaet;
            rechnen(m, frueh, 0.04);
            for (int i = 1; i <= 2; ++i) m.Zuendzeiten[i] += 10;
            m.Abwurfzeitpunkt += 10;
            m.FreiflugStartVorgabe.Wert += 10;
            m.FreiflugEndeVorgabe.Wert += 10;
            rechnen(m, spaet, 0.04);
            const auto &a = frueh.Aufstiegsergebnis, &b = spaet.Aufstiegsergebnis;
            ASSERT_EQ(frueh.Aufstiegsdaten.size(), spaet.Aufstiegsdaten.size());
            ASSERT_EQ(a.Index, b.Index);
            for (int j = 0; j <= a.Index; j += 53) {
                const auto &p = frueh.Aufstiegsdaten[static_cast<std::size_t>(j)],
                           &q = spaet.Aufstiegsdaten[static_cast<std::size_t>(j)];
                ASSERT_NEAR(q.t, p.t + 10.0, 1e-6) << j;
                ASSERT_EQ(q.Masse, p.Masse) << j;
                ASSERT_EQ(q.sy, p.sy) << j;
                ASSERT_EQ(q.v, p.v) << j;
            }
            EXPECT_NEAR(b.Restmasse, a.Restmasse, 1e-6);
            EXPECT_GT(b.Restmasse, m.NutzlastWert);
            ASSERT_EQ(a.Umlenkpunkte.size(), b.Umlenkpunkte.size());
            for (std::size_t k = 0; k < a.Umlenkpunkte.size(); ++k) {
                const auto &u = a.Umlenkpunkte[k], &w = b.Umlenkpunkte[k];
                SCOPED_TRACE(u.Bezeichnung);
                EXPECT_EQ(u.Bezeichnung, w.Bezeichnung);
                EXPECT_NEAR(w.zeitpunkt, u.zeitpunkt + 10.0, 1e-6);
                EXPECT_EQ(w.Hoehe, u.Hoehe);
                EXPECT_EQ(w.v, u.v);
            }
            ASSERT_NE(ereignis(spaet, "Brennschluss 1"), nullptr);
            EXPECT_NEAR(ereignis(spaet, "Brennschluss 1")->zeitpunkt, 160.0, 1e-9);

            for (const TErgebnisRecord* e : {&a, &b}) {
                EXPECT_NEAR(e->Maxzeit, 300.0, 1e-9);
                EXPECT_NEAR(e->Brennzeit, 299.96, 1e-9);
                EXPECT_NEAR(e->Freiflugphase, freiflug ? 100.0 : 0.0, 0.04 + 1e-9);
                EXPECT_NEAR(e->Missionszeit, e->Brennzeit + e->Freiflugphase, 1e-9);
            }
            EXPECT_EQ(b.Freiflugphase, a.Freiflugphase);
            // The mission ends with the event "Sim End", that long after the
            // first ignition.
            ASSERT_NE(ereignis(spaet, "Sim End"), nullptr);
            EXPECT_NEAR(ereignis(spaet, "Sim End")->zeitpunkt, 10.0 + b.Missionszeit, 1e-6);
        }
}
