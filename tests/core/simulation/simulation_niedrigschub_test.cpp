// Low-thrust models and runs against values worked by hand, the rocket
// equation, Edelbaum's law of a slow tangential spiral and the two-body
// orbit.

#include <cmath>
#include <functional>
#include <string>

#include "core/simulation/simulation_bericht.hpp"
#include "core/simulation/simulation_niedrigschub.hpp"
#include "core/simulation/simulation_test_hilfe.hpp"

namespace {

constexpr double G = 6.67408e-11;
constexpr double M_sonne = 1.98892e30;
constexpr double mu_sonne = G * M_sonne;
constexpr double M_erde = 5.9722e24;
constexpr double kMuErde = G * M_erde;
// The true astronomical unit (on purpose not the program's 1.4959287e11).
constexpr double r0 = 1.4959787e11;

// One engine of 1 N and 1e-5 kg/s (exhaust velocity 1e5 m/s) on 1000 kg
// with a constant supply of ample power.
TSimType ionenlauf(double step, double maxzeit) {
    TSimType s;
    SimTypeVorbelegen(s);
    s.Step = step;
    s.Maxzeit = maxzeit;
    s.Masse = M_sonne;
    auto& it = s.Ionentriebwerk;
    it.Triebwerk.SchubTriebwerk = 1.0;
    it.Triebwerk.Treibstoffverbrauchtriebwerk = 1e-5;
    it.Triebwerk.StromTriebwerk = 1000;
    it.Modul.Anzahl = 1;
    it.Modul.Stromversorgung = 1e6;
    it.Modul.Maxwatt = 1e6;
    it.Modul.SolareStromversorgung = false;
    it.Modul.Gewicht = 1000;
    it.Modul.Treibstoff = 500;
    it.Settings.Coswinkel = 1;  // along the velocity
    it.Settings.KeineDistanz = true;
    it.Settings.Abbruchbedingung = ZielSimdauer;
    s.Wegepunkteintervall = 3600;
    return s;
}

// A sail of 1e6 m^2, reflectivity 1, 1000 kg: 8.9e-3 m/s^2 at 1 AU.
TSimType segellauf(double step, double maxzeit) {
    TSimType s = ionenlauf(step, maxzeit);
    s.Sonnensegel.Flache = 1e6;
    s.Sonnensegel.Reflexion = 1;
    s.Sonnensegel.Masse = 1000;
    return s;
}

double kreisgeschw(double mu, double r) { return std::sqrt(mu / r); }

// A case of the stop tables of the ion and sail flights: the stop value, the
// thrust along (+1) or against (-1) the velocity from the circle at r0 at
// start_v times the circular speed, what the case sets, and what holds at
// the end.
struct Abbruchfall {
    TIonentriebwerkAbbruch wert;
    double richtung;
    double start_v;
    bool nach_innen;
    std::function<void(TSimType&)> setzen;
    std::function<bool(const TSimType&)> erreicht;  // empty: only the time limit ends the run
};

// Puts the case into the run's record.
void abbruch_vorbereiten(const Abbruchfall& f, TSimType& s) {
    s.Ionentriebwerk.Settings.Abbruchbedingung = f.wert;
    s.Ionentriebwerk.Settings.Coswinkel = f.richtung;
    s.NachInnen = f.nach_innen;
    f.setzen(s);
}

}  // namespace

// ---------------------------------------------------------------------------
// Models

using NiedrigschubModelle = SimTest;

TEST_F(NiedrigschubModelle, VerfuegbareLeistung) {
    // 20000 W at 1 AU, capped at 30000 W, 500 W own use: 19500 W at 1 AU,
    // 80000 -> 30000 -> 29500 W at 0.5 AU, 5000 -> 4500 W at 2 AU.
    TIonentriebwerksModul m;
    m.Stromversorgung = 20000;
    m.Maxwatt = 30000;
    m.Eigenstromversorgung = 500;
    m.SolareStromversorgung = true;
    EXPECT_NEAR(VerfuegbareLeistung(m, NiedrigschubAE), 19500, 1e-9);
    EXPECT_NEAR(VerfuegbareLeistung(m, 0.5 * NiedrigschubAE), 29500, 1e-9);
    EXPECT_NEAR(VerfuegbareLeistung(m, 2 * NiedrigschubAE), 4500, 1e-9);
    m.SolareStromversorgung = false;
    for (double r : {0.3, 1.0, 5.0}) EXPECT_EQ(VerfuegbareLeistung(m, r * NiedrigschubAE), 19500) << r;
}

TEST_F(NiedrigschubModelle, TriebwerkszahlUndBuchfuehrung) {
    // 2500 W for engines of 1000 W (4 on board): two whole engines, or 2.5
    // with a reduced thrust; 0.1 N and 1e-6 kg/s each, 10-s steps, 1000 kg.
    TSimType s = ionenlauf(10, 100);
    auto& it = s.Ionentriebwerk;
    it.Triebwerk = {0.1, 1e-6, 1000, 1e5, 50, 8, "T", false};
    it.Modul.Anzahl = 4;
    it.Modul.Stromversorgung = 3000;
    it.Modul.Eigenstromversorgung = 500;
    it.Modul.Maxwatt = 1e9;
    it.Modul.SolareStromversorgung = true;
    it.Modul.Abnahme = 1e-6;
    s.Currentdistance = NiedrigschubAE;
    Himmelskoerper k = koerper(NiedrigschubAE, 0, 0, 1);

    struct Fall {
        bool reduktion, einfang;
        double n, faktor;
    };
    for (const Fall f : {Fall{false, false, 2, 1}, Fall{true, false, 2.5, 1}, Fall{false, true, 2, 2}}) {
        TSimType t = s;
        t.Ionentriebwerk.Triebwerk.ErlaubeSchubreduktion = f.reduktion;
        t.Ionentriebwerk.Settings.Einfangsimulation = f.einfang;
        const double dm = f.n * 1e-6 * 10;
        const double a = IonenschubSolar(k, t);
        EXPECT_NEAR(a, f.faktor * f.n * 0.1 / (1000 - dm), 1e-15) << f.n;
        EXPECT_NEAR(t.Ionentriebwerk.Modul.Gewicht, 1000 - dm, 1e-12);
        EXPECT_NEAR(t.Ionentriebwerk.Modul.Treibstoff, 500 - dm, 1e-12);  // the capture doubles no propellant
        EXPECT_EQ(t.Ionentriebwerk.Betriebszeit, 10);
        EXPECT_NEAR(t.Ionentriebwerk.Modul.Stromversorgung, 3000 * (1 - 1e-6 * 10), 1e-9);
    }

    // No power at all: a reduced thrust still runs 0.2 engines.
    TSimType t = s;
    t.Ionentriebwerk.Modul.Stromversorgung = 0;
    t.Ionentriebwerk.Triebwerk.ErlaubeSchubreduktion = true;
    EXPECT_NEAR(IonenschubSolar(k, t), 0.2 * 0.1 / (1000 - 0.2e-5), 1e-15);

    // Too little power for one whole engine: no thrust, no propellant, yet
    // the step counts operating time and ages the supply.
    t = s;
    t.Ionentriebwerk.Modul.Stromversorgung = 1400;  // 900 W left
    t.Ionentriebwerk.Betriebszeit = 3000000000LL;   // beyond a 32-bit count
    EXPECT_EQ(IonenschubKonstant(k, t), 0.0);
    EXPECT_EQ(t.Ionentriebwerk.Modul.Gewicht, 1000);
    EXPECT_EQ(t.Ionentriebwerk.Betriebszeit, 3000000010LL);
    EXPECT_LT(t.Ionentriebwerk.Modul.Stromversorgung, 1400);

    // The spiral runs every engine without a power check, twice the
    // acceleration whatever the capture flag says, and ages nothing.
    for (bool einfang : {false, true}) {
        t = s;
        t.Ionentriebwerk.Modul.Stromversorgung = 100;  // too little for one engine
        t.Ionentriebwerk.Settings.Einfangsimulation = einfang;
        EXPECT_NEAR(SpiralSchub(k, t), 2 * 4 * 0.1 / (1000 - 4e-5), 1e-15);
        EXPECT_NEAR(t.Ionentriebwerk.Modul.Treibstoff, 500 - 4e-5, 1e-12);
        EXPECT_EQ(t.Ionentriebwerk.Modul.Stromversorgung, 100);
    }

    // Off: nothing at all.
    t = s;
    EXPECT_EQ(IonenschubAus(k, t), 0.0);
    EXPECT_EQ(t.Ionentriebwerk.Modul.Gewicht, 1000);
    EXPECT_EQ(t.Ionentriebwerk.Betriebszeit, 0);
}

TEST_F(NiedrigschubModelle, SchattenDerErde) {
    // Earth radius 6378 km, the Sun far away in +x: (-7000, 0) km is behind
    // the Earth, (-7000, 6400) km in the light.
    TSimType s = ionenlauf(10, 100);
    s.Radius = 6378e3;
    Himmelskoerper schatten = koerper(-7000e3, 0, 0, 7500);
    EXPECT_EQ(IonenschubSchatten(schatten, s), 0.0);
    EXPECT_EQ(s.Ionentriebwerk.Modul.Gewicht, 1000);
    EXPECT_EQ(s.Ionentriebwerk.Betriebszeit, 0);
    Himmelskoerper licht = koerper(-7000e3, 6400e3, 0, 7500);
    EXPECT_NEAR(IonenschubSchatten(licht, s), 1.0 / (1000 - 1e-4), 1e-15);
    EXPECT_EQ(s.Ionentriebwerk.Betriebszeit, 10);
}

TEST_F(NiedrigschubModelle, WiderstandUndSegel) {
    // rho(175 km) = 6e-10 kg/m^3 for F = 70, Ap = 0; D = rho v^2 A / 4.
    EXPECT_NEAR(ThermosphaerenWiderstand(175, 70, 1, 0, 1000), 1.5e-4, 1e-16);
    // Above 1312.5 km the density keeps its value there.
    EXPECT_EQ(ThermosphaerenWiderstand(3000, 150, 1, 15, 7000), ThermosphaerenWiderstand(1312.5, 150, 1, 15, 7000));

    // 20000 m^2 * 0.9 * 8.9e-6 N/m^2 / 1000 kg = 1.602e-4 m/s^2 at 1 AU, a
    // quarter at 2 AU.
    TSimType s;
    s.Sonnensegel = {20000, 0.9, 1000, 0, 70};
    EXPECT_NEAR(SonnensegelBeschleunigung(s, 1.4959287e11), 1.602e-4, 1e-15);
    EXPECT_NEAR(SonnensegelBeschleunigung(s, 2 * 1.4959287e11), 1.602e-4 / 4, 1e-15);
    // Near the Earth at 175 km and 1000 m/s the drag of 6e-10 * 1e6 * 20000 / 4
    // = 3 N outweighs the light pressure: the acceleration turns negative.
    s.Ionentriebwerk.BetriebBeiBerErde = true;
    s.CurrentVelocity = 1000;
    EXPECT_NEAR(SonnensegelBeschleunigung(s, (6378.1 + 175) * 1000), 1.602e-4 - 3.0 / 1000, 1e-12);
}

// ---------------------------------------------------------------------------
// The common step: a circle without thrust in each of the four runs

using NiedrigschubKreisbahn = SimTest;

TEST_F(NiedrigschubKreisbahn, ZurueckNachEinemUmlauf) {
    // Period 2 pi sqrt(r0^3 / mu) = 365.216 d, flown in 31555 steps of about
    // 1000 s: the probe is back at its start within 1e-6 r0, and the radius
    // keeps within the scheme's band of about omega h = 2e-4. The orbit
    // change, which ends beyond 1e9 m, flies a circle of 7000 km around the
    // Earth in as many steps.
    const double T = 2 * M_PI * std::sqrt(r0 * r0 * r0 / mu_sonne);
    ASSERT_NEAR(T / 86400, 365.216, 1e-3);

    const std::function<void(Himmelskoerper&, TSimType&)> laeufe[] = {
        [](Himmelskoerper& k, TSimType& s) { IonenSpiralSimulation(k, s); },
        [](Himmelskoerper& k, TSimType& s) { IonenantriebFlugSimulation(k, s); },
        [](Himmelskoerper& k, TSimType& s) { SonnensegelFlugSimulation(k, s); },
        [](Himmelskoerper& k, TSimType& s) {
            TNiedrigschubTriebwerk tw{0, 3000, 0, 1000, 500, 1000, 0};
            TNiedrigschubBetrieb b;
            b.Modus = 3;
            s.Faktor = 1000;
            s.Endbahn.apo = 7e6;
            NiedrigschubSimulation(tw, b, k, s);
        },
    };
    int nr = 0;
    for (const auto& lauf : laeufe) {
        const bool erde = nr == 3;
        const double r = erde ? 7e6 : r0, mu = erde ? kMuErde : mu_sonne;
        const double periode = 2 * M_PI * std::sqrt(r * r * r / mu);
        const double h = periode / 31555;
        TSimType s = segellauf(h, periode - h / 2);
        s.Masse = erde ? M_erde : M_sonne;
        s.Ionentriebwerk.Modul.Anzahl = 0;  // no thrust in the ion runs
        s.Sonnensegel.Flache = 0;
        s.Maxentfernung = 1e13;
        Himmelskoerper k = koerper(r, 0, 0, kreisgeschw(mu, r));
        k.Maximum = 0;
        lauf(k, s);
        const double z = nr == 0 ? 1000 : 1;  // the spiral gives its extremes in km
        EXPECT_NEAR(s.Abbruchzeit, periode, 1e-3) << nr;
        EXPECT_LT(std::hypot(k.Px - r, k.Py), 1e-6 * r) << nr;
        EXPECT_LT(std::fabs(k.Minimum * z - r), 2e-4 * r) << nr;
        if (!erde) {  // the orbit change keeps no maximum
            EXPECT_LT(std::fabs(k.Maximum * z - r), 2e-4 * r) << nr;
        }
        // The record's end distance and speed are where the last step put
        // the probe, not the state before its move (some 3 km and 2e-8 of
        // the speed apart on this circle).
        EXPECT_NEAR(s.Currentdistance, std::hypot(k.Px, k.Py), 1e-9 * r) << nr;
        EXPECT_NEAR(s.CurrentVelocity, std::hypot(k.vx, k.vy), 1e-13 * kreisgeschw(mu, r)) << nr;
        ++nr;
    }
}

// ---------------------------------------------------------------------------
// Ion flight

using NiedrigschubIonenflug = SimTest;

TEST_F(NiedrigschubIonenflug, EdelbaumUndRaketengleichung) {
    // One NSTAR (92.7 mN, 3.02e-6 kg/s) on 2000 kg, constant power, from the
    // circle at r0 around 1.98892e30 kg until the periapsis exceeds 1.3 r0.
    // A slow tangential spiral between circles needs (Edelbaum)
    // dv = sqrt(mu/r0) - sqrt(mu/a); here 3927 m/s, and the rocket equation
    // gives v_e ln(m0/m) = 3923 m/s.
    TSimType s = ionenlauf(1000, 3e9);
    auto& it = s.Ionentriebwerk;
    it.Triebwerk.SchubTriebwerk = 0.0927;
    it.Triebwerk.Treibstoffverbrauchtriebwerk = 3.02e-6;
    it.Triebwerk.StromTriebwerk = 2567;
    it.Modul.Stromversorgung = 3000;
    it.Modul.Gewicht = 2000;
    it.Settings.Abbruchbedingung = ZielPeriueber;
    it.Settings.Perihel = 1.3 * r0;
    s.Wegepunkteintervall = 36000;
    Himmelskoerper k = koerper(r0, 0, 0, kreisgeschw(mu_sonne, r0));
    IonenantriebFlugSimulation(k, s);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Kriterium);
    EXPECT_GT(s.Endbahn.Peri, 1.3 * r0);

    const double ve = 0.0927 / 3.02e-6;
    const double m = it.Modul.Gewicht;
    const double dv_rakete = ve * std::log(2000 / m);
    const double dv_edelbaum = kreisgeschw(mu_sonne, r0) - kreisgeschw(mu_sonne, s.Endbahn.Halbachse);
    EXPECT_NEAR(dv_rakete, dv_edelbaum, 0.005 * dv_edelbaum);
    EXPECT_NEAR(dv_rakete, 3923, 5);

    // Every step was powered: the sum of the accelerations F/m over the
    // masses m0 - j mdot dt is the rocket equation's velocity change.
    const long long n = it.Betriebszeit / 1000;
    EXPECT_EQ(n * 1000.0, s.Abbruchzeit);
    EXPECT_NEAR(m, 2000 - n * 3.02e-6 * 1000, 1e-6);
    double summe = 0;
    for (long long j = 1; j <= n; ++j) summe += 0.0927 / (2000 - j * 3.02e-3) * 1000;
    EXPECT_NEAR(summe, dv_rakete, 2e-6 * dv_rakete);
}

TEST_F(NiedrigschubIonenflug, Abbruchbedingungen) {
    // From the circle at r0 (speed v0) with 1e-3 m/s^2 along (+1) or against
    // (-1) the velocity, 1000-s steps, 1-h waypoints. Each stop value ends the
    // run by its own test, which holds at the end (the apsides are those of
    // the last waypoint, the end state).
    const double v0 = kreisgeschw(mu_sonne, r0);
    const auto c3 = [](const TSimType& s) {
        return s.CurrentVelocity * s.CurrentVelocity - 2 * mu_sonne / s.Currentdistance;
    };
    const Abbruchfall faelle[] = {
        {ZielPeriunter, -1, 1, false, [](TSimType& s) { s.Ionentriebwerk.Settings.Perihel = 0.99 * r0; },
         [](const TSimType& s) { return s.Endbahn.Peri < 0.99 * r0; }},
        {ZielPeriueber, 1, 1, false, [](TSimType& s) { s.Ionentriebwerk.Settings.Perihel = 1.01 * r0; },
         [](const TSimType& s) { return s.Endbahn.Peri > 1.01 * r0; }},
        {ZielApoueber, 1, 1, false, [](TSimType& s) { s.Ionentriebwerk.Settings.Aphel = 1.01 * r0; },
         [](const TSimType& s) { return s.Endbahn.apo > 1.01 * r0; }},
        {Zielapounter, -1, 1, false, [](TSimType& s) { s.Ionentriebwerk.Settings.Aphel = 0.99 * r0; },
         [](const TSimType& s) { return s.Endbahn.apo < 0.99 * r0 && s.Endbahn.apo > 0; }},
        {Zielvset, -1, 1, false, [v0](TSimType& s) { s.Ionentriebwerk.Settings.Zielv = v0 + 100; },
         [v0](const TSimType& s) { return s.CurrentVelocity > v0 + 100; }},
        {Zieldisterreicht, 1, 1, false, [](TSimType& s) { s.zielentfernung = 1.01 * r0; },
         [](const TSimType& s) { return s.Currentdistance > 1.01 * r0; }},
        {Zieldisterreicht, -1, 1, true, [](TSimType& s) { s.zielentfernung = 0.99 * r0; },
         [](const TSimType& s) { return s.Currentdistance < 0.99 * r0; }},
        {ZielResttreibstoff, 1, 1, false, [](TSimType& s) { s.Ionentriebwerk.Settings.Resttreibstoff = 499; },
         [](const TSimType& s) { return s.Ionentriebwerk.Modul.Treibstoff < 499; }},
        {Zielfluchtv, 1, 1.4, false, [](TSimType&) {}, [c3](const TSimType& s) { return c3(s) >= 0; }},
        {ZielC3, 1, 1.4, false, [](TSimType& s) { s.Ionentriebwerk.Settings.c3 = 1e6; },
         [c3](const TSimType& s) { return c3(s) >= 1e6; }},
    };
    for (const Abbruchfall& f : faelle) {
        TSimType s = ionenlauf(1000, 1e8);
        abbruch_vorbereiten(f, s);
        Himmelskoerper k = koerper(r0, 0, 0, f.start_v * v0);
        IonenantriebFlugSimulation(k, s);
        EXPECT_EQ(LetzterLauf().Grund, Laufende::Kriterium) << int(f.wert);
        EXPECT_LT(s.Abbruchzeit, 1e8) << int(f.wert);
        EXPECT_GT(s.Abbruchzeit, 1000) << int(f.wert);
        EXPECT_TRUE(f.erreicht(s)) << int(f.wert);
    }

    // Only the time limit: the run ends at Maxzeit.
    TSimType s = ionenlauf(1000, 50000);
    Himmelskoerper k = koerper(r0, 0, 0, v0);
    IonenantriebFlugSimulation(k, s);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Zeitlimit);
    EXPECT_EQ(s.Abbruchzeit, 50000);

    // The apsides start as those of the start orbit: a periapsis already
    // below the target ends the run after its first step.
    s = ionenlauf(1000, 1e8);
    s.Ionentriebwerk.Settings.Abbruchbedingung = ZielPeriunter;
    s.Ionentriebwerk.Settings.Perihel = 1.5 * r0;
    k = koerper(r0, 0, 0, v0);
    IonenantriebFlugSimulation(k, s);
    EXPECT_EQ(s.Abbruchzeit, 1000);
}

TEST_F(NiedrigschubIonenflug, TreibstoffMasseUndStillstand) {
    // 2.5 steps' worth of propellant: the third step runs and the run ends
    // after it, the propellant half a step below zero.
    TSimType s = ionenlauf(1000, 1e8);
    s.Ionentriebwerk.Modul.Treibstoff = 2.5 * 1e-2;
    Himmelskoerper k = koerper(r0, 0, 0, kreisgeschw(mu_sonne, r0));
    IonenantriebFlugSimulation(k, s);
    EXPECT_EQ(s.Abbruchzeit, 3000);
    EXPECT_NEAR(s.Ionentriebwerk.Modul.Treibstoff, -0.5e-2, 1e-12);
    EXPECT_EQ(LetzterLauf().Meldung, "Der Treibstoff ist aufgebraucht.");

    // A powered step cut short at the surface books only its share: 1e-5
    // kg/s over the time flown, the operating time that time, never more
    // than the flight's. The probe falls from 1000 km above the surface at
    // 5000 m/s, so the first 1000-s step meets it after about 200 s.
    for (int lauf = 0; lauf < 2; ++lauf) {
        s = ionenlauf(1000, 1e8);
        s.Radius = r0 - 1e6;
        k = koerper(r0, 0, -5000, 10);
        if (lauf == 0) IonenantriebFlugSimulation(k, s);
        if (lauf == 1) IonenSpiralSimulation(k, s);
        EXPECT_EQ(LetzterLauf().Grund, Laufende::Aufschlag) << lauf;
        ASSERT_GT(s.Abbruchzeit, 150) << lauf;
        ASSERT_LT(s.Abbruchzeit, 250) << lauf;
        EXPECT_LE(static_cast<double>(s.Ionentriebwerk.Betriebszeit), s.Abbruchzeit) << lauf;
        EXPECT_GT(static_cast<double>(s.Ionentriebwerk.Betriebszeit), s.Abbruchzeit - 1) << lauf;
        EXPECT_NEAR(s.Ionentriebwerk.Modul.Treibstoff, 500 - 1e-5 * s.Abbruchzeit, 1e-9) << lauf;
        EXPECT_NEAR(s.Ionentriebwerk.Modul.Gewicht, 1000 - 1e-5 * s.Abbruchzeit, 1e-9) << lauf;
    }

    // A mass that runs out before the propellant ends the flight too.
    s = ionenlauf(1000, 1e8);
    s.Ionentriebwerk.Modul.Gewicht = 0.025;
    s.Ionentriebwerk.Modul.Treibstoff = 1;
    k = koerper(r0, 0, 0, kreisgeschw(mu_sonne, r0));
    IonenantriebFlugSimulation(k, s);
    EXPECT_EQ(s.Abbruchzeit, 3000);
    EXPECT_EQ(LetzterLauf().Meldung, "Die Masse der Raumsonde ist nicht mehr größer als 0.");
    EXPECT_TRUE(std::isfinite(k.Px) && std::isfinite(k.vx));

    // At rest the first step has no direction of flight: no thrust, nothing
    // booked; the probe falls straight toward the Sun.
    for (int lauf = 0; lauf < 3; ++lauf) {
        s = segellauf(1000, 1000);
        k = koerper(r0, 0, 0, 0);
        if (lauf == 0) IonenantriebFlugSimulation(k, s);
        if (lauf == 1) SonnensegelFlugSimulation(k, s);
        if (lauf == 2) IonenSpiralSimulation(k, s);
        EXPECT_EQ(s.Abbruchzeit, 1000) << lauf;
        EXPECT_EQ(s.Ionentriebwerk.Modul.Gewicht, 1000) << lauf;
        EXPECT_EQ(s.Ionentriebwerk.Betriebszeit, 0) << lauf;
        EXPECT_EQ(k.vy, 0) << lauf;
        EXPECT_NEAR(k.vx, -mu_sonne / (r0 * r0) * 1000, 1e-12) << lauf;
    }
}

TEST_F(NiedrigschubIonenflug, RichtungWegpunkteUndBahnprotokoll) {
    // An ellipse entered at its apoapsis (0.9 of the circular speed) with
    // thrust only while rising: each path point is green exactly when the
    // distance grew in the step before it; the first step always fires.
    TSimType s = ionenlauf(1000, 1000);
    s.Ionentriebwerk.Settings.Richtung = TIonentriebwerkRichtung::NachAussen;
    Himmelskoerper k = koerper(r0, 0, 0, 0.9 * kreisgeschw(mu_sonne, r0));
    const Himmelskoerper start = k;
    IonenantriebFlugSimulation(k, s);
    EXPECT_EQ(s.Ionentriebwerk.Betriebszeit, 1000);

    s = ionenlauf(1000, 3.2e7);
    s.Ionentriebwerk.Settings.Richtung = TIonentriebwerkRichtung::NachAussen;
    s.Wegepunkte = true;
    s.Wegepunkteintervall = 1;  // a point after every step but the first
    k = start;
    IonenantriebFlugSimulation(k, s);
    ASSERT_EQ(SondenBahnpunkte.size(), 31999u);
    int gruen = 0;
    for (std::size_t j = 2; j < SondenBahnpunkte.size(); ++j) {
        const auto& p = SondenBahnpunkte;
        const bool stieg = std::hypot(p[j - 1].X, p[j - 1].Y) > std::hypot(p[j - 2].X, p[j - 2].Y);
        ASSERT_EQ(p[j].Farbe, stieg ? 0x008000 : 0x0000FF) << j;
        gruen += stieg;
    }
    EXPECT_GT(gruen, 10000);
    EXPECT_LT(gruen, 22000);

    // Waypoints every 3600 s with 1000-s steps fall on the steps that begin
    // at 1000, 4000, 8000 and 11000 s: the first step after each boundary.
    SimulationsdatenZuruecksetzen();
    s = ionenlauf(1000, 12000);
    s.Wegepunkte = true;
    s.Ionentriebwerk.Modul.Anzahl = 0;
    k = koerper(r0, 0, 0, kreisgeschw(mu_sonne, r0));
    IonenantriebFlugSimulation(k, s);
    ASSERT_EQ(SondenBahnpunkte.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const double nach[] = {2000, 5000, 9000, 12000};
        TSimType t = ionenlauf(1000, nach[i]);
        t.Ionentriebwerk.Modul.Anzahl = 0;
        Himmelskoerper kk = koerper(r0, 0, 0, kreisgeschw(mu_sonne, r0));
        IonenantriebFlugSimulation(kk, t);
        EXPECT_EQ(SondenBahnpunkte[i].X, kk.Px) << i;
        EXPECT_EQ(SondenBahnpunkte[i].Farbe, 0x0000FF) << i;  // no thrust
    }

    // The orbit log every day of 10 days; a run with Clearwegepunkte empties
    // it first, one without appends.
    Zwischenbahnenliste.assign(3, TOrbitalelements{});
    s = ionenlauf(1000, 864000);
    s.Ionentriebwerk.Zwischenbahnen = true;
    s.Ionentriebwerk.ZwischenbahnenIntervall = 1;
    k = koerper(r0, 0, 0, kreisgeschw(mu_sonne, r0));
    IonenantriebFlugSimulation(k, s);
    EXPECT_EQ(Zwischenbahnenliste.size(), 13u);
    s.Clearwegepunkte = true;
    k = koerper(r0, 0, 0, kreisgeschw(mu_sonne, r0));
    IonenantriebFlugSimulation(k, s);
    EXPECT_EQ(Zwischenbahnenliste.size(), 10u);
    EXPECT_NEAR(Zwischenbahnenliste[0].Halbachse, r0, 1e-3 * r0);

    // Both logs keep within the cap.
    SetzeMaxBahnpunkte(100);
    s.Wegepunkte = true;
    s.Wegepunkteintervall = 1;
    s.Ionentriebwerk.ZwischenbahnenIntervall = 0;  // an orbit every step
    k = koerper(r0, 0, 0, kreisgeschw(mu_sonne, r0));
    IonenantriebFlugSimulation(k, s);
    EXPECT_LE(SondenBahnpunkte.size(), 100u);
    EXPECT_GE(SondenBahnpunkte.size(), 50u);
    EXPECT_LE(Zwischenbahnenliste.size(), 100u);
    EXPECT_GE(Zwischenbahnenliste.size(), 50u);
}

TEST_F(NiedrigschubIonenflug, SchattenImErdorbit) {
    // Near the Earth with its shadow: no powered point behind the Earth, and
    // the powered points are many.
    TSimType s = ionenlauf(10, 6 * 5828.0);
    s.Masse = M_erde;
    s.Radius = 6378100;
    s.Ionentriebwerk.BetriebBeiBerErde = true;
    s.Ionentriebwerk.Modul.SolareStromversorgung = true;
    s.Ionentriebwerk.Triebwerk.SchubTriebwerk = 0.01;
    s.Wegepunkte = true;
    s.Wegepunkteintervall = 60;
    Himmelskoerper k = koerper(7e6, 0, 0, kreisgeschw(kMuErde, 7e6));
    IonenantriebFlugSimulation(k, s);
    // Behind the Earth lies the arc of +-asin(R/r) around -x: a share of
    // asin(6378.1/7000)/pi = 0.364 of the orbit.
    int gruen = 0, rot = 0;
    for (const auto& p : SondenBahnpunkte) {
        // The colour belongs to the step before the point, 10 s and at most
        // 80 km earlier.
        const bool tief_im_schatten = p.X < -100e3 && std::fabs(p.Y) < 6378100 - 100e3;
        const bool hell = p.X > 100e3 || std::fabs(p.Y) > 6378100 + 100e3;
        if (tief_im_schatten) {
            EXPECT_EQ(p.Farbe, 0x0000FF);
        }
        if (hell) {
            EXPECT_EQ(p.Farbe, 0x008000);
        }
        (p.Farbe == 0x008000 ? gruen : rot)++;
    }
    EXPECT_NEAR(double(rot) / (gruen + rot), std::asin(6378.1 / 7000) / M_PI, 0.02);
}

// ---------------------------------------------------------------------------
// Sail flight and spiral

using NiedrigschubSegelflug = SimTest;

TEST_F(NiedrigschubSegelflug, Abbruchbedingungen) {
    // From the circle at r0 (speed v0) with the sail's 8.9e-3 m/s^2 along
    // (+1) or against (-1) the velocity, 1000-s steps, 1-h waypoints. Each
    // stop value ends the run by its own test, which holds at the end. The
    // escape ends when the osculating orbit opens; the C3 target is not a
    // sail's, so only the time limit ends that run, as it does with
    // ZielSimdauer. The sail books no propellant: a remainder wanted above
    // the 500 kg on board ends the run after its first step.
    const double v0 = kreisgeschw(mu_sonne, r0);
    const double a_segel = 8.9e-3 * (NiedrigschubAE / r0) * (NiedrigschubAE / r0);
    const auto nichts = [](TSimType&) {};
    const Abbruchfall faelle[] = {
        {ZielPeriunter, -1, 1, false, [](TSimType& s) { s.Ionentriebwerk.Settings.Perihel = 0.99 * r0; },
         [](const TSimType& s) { return s.Endbahn.Peri < 0.99 * r0; }},
        {ZielPeriueber, 1, 1, false,
         [](TSimType& s) {
             s.Ionentriebwerk.Settings.Perihel = 1.01 * r0;
             s.Ionentriebwerk.Settings.Sinwinkel = std::sin(0.6);  // the sail's usual tilt
             s.Ionentriebwerk.Settings.Coswinkel = std::cos(0.6);
         },
         [](const TSimType& s) { return s.Endbahn.Peri > 1.01 * r0; }},
        {ZielApoueber, 1, 1, false, [](TSimType& s) { s.Ionentriebwerk.Settings.Aphel = 1.01 * r0; },
         [](const TSimType& s) { return s.Endbahn.apo > 1.01 * r0; }},
        {Zielapounter, -1, 1, false, [](TSimType& s) { s.Ionentriebwerk.Settings.Aphel = 0.99 * r0; },
         [](const TSimType& s) { return s.Endbahn.apo < 0.99 * r0 && s.Endbahn.apo > 0; }},
        // Along the velocity of a circle the speed grows by a_segel per second
        // at first: 100 m/s more after about 11,240 s (the test reads the
        // speed before the step's move).
        {Zielvset, 1, 1, false, [v0](TSimType& s) { s.Ionentriebwerk.Settings.Zielv = v0 + 100; },
         [v0, a_segel](const TSimType& s) {
             return s.CurrentVelocity > v0 + 100 && std::fabs(s.Abbruchzeit - 100 / a_segel) < 2000;
         }},
        {Zieldisterreicht, 1, 1, false, [](TSimType& s) { s.zielentfernung = 1.01 * r0; },
         [](const TSimType& s) { return s.Currentdistance > 1.01 * r0; }},
        {Zieldisterreicht, -1, 1, true, [](TSimType& s) { s.zielentfernung = 0.99 * r0; },
         [](const TSimType& s) { return s.Currentdistance < 0.99 * r0; }},
        {ZielResttreibstoff, 1, 1, false, [](TSimType& s) { s.Ionentriebwerk.Settings.Resttreibstoff = 501; },
         [](const TSimType& s) { return s.Abbruchzeit == 1000; }},
        {Zielfluchtv, 1, 1.4, false, nichts, [](const TSimType& s) { return s.Endbahn.apo < 0; }},
        {ZielC3, 1, 1.4, false, [](TSimType& s) { s.Ionentriebwerk.Settings.c3 = 0; }, {}},
        {ZielSimdauer, 1, 1, false, nichts, {}},
    };
    for (const Abbruchfall& f : faelle) {
        TSimType s = segellauf(1000, f.erreicht ? 1e8 : 2e6);
        abbruch_vorbereiten(f, s);
        Himmelskoerper k = koerper(r0, 0, 0, f.start_v * v0);
        SonnensegelFlugSimulation(k, s);
        if (f.erreicht) {
            EXPECT_EQ(LetzterLauf().Grund, Laufende::Kriterium) << int(f.wert);
            EXPECT_LT(s.Abbruchzeit, 1e8) << int(f.wert);
            EXPECT_TRUE(f.erreicht(s)) << int(f.wert) << ": " << s.Abbruchzeit;
        } else {
            EXPECT_EQ(LetzterLauf().Grund, Laufende::Zeitlimit) << int(f.wert);
            EXPECT_EQ(s.Abbruchzeit, 2e6) << int(f.wert);
        }
        // The sail books no propellant; its least and greatest distance
        // take in the start.
        EXPECT_EQ(s.Ionentriebwerk.Modul.Treibstoff, 500) << int(f.wert);
        EXPECT_LE(s.Mindist, r0) << int(f.wert);
        EXPECT_GE(s.Maxentfernung, r0) << int(f.wert);
    }

    // Thrust only inside the distance band: a band the probe starts outside
    // of gives the first step alone.
    TSimType s = segellauf(1000, 1e6);
    s.Ionentriebwerk.Settings.KeineDistanz = false;
    s.Ionentriebwerk.Settings.EntfernungStart = 2 * r0;
    s.Ionentriebwerk.Settings.EntfernungEnde = 3 * r0;
    s.Wegepunkte = true;
    s.Wegepunkteintervall = 1;
    Himmelskoerper k = koerper(r0, 0, 0, v0);
    SonnensegelFlugSimulation(k, s);
    for (const auto& p : SondenBahnpunkte) EXPECT_EQ(p.Farbe, 0x0000FF);
}

TEST_F(NiedrigschubSegelflug, KleinsteUndGroessteEntfernungFuerDenBericht) {
    // A sail without area coasts from the aphelion r0 at 0.8 times the
    // circular speed for three quarters of the orbit. Vis-viva and the
    // angular momentum give the perihelion: a = 1 / (2 / r0 - v^2 / mu),
    // r_p = 2a - r0 = 7.0399e10 m, v_p = v r0 / r_p = 50 639.6 m/s, reached
    // after half the period, pi sqrt(a^3 / mu) = 115.1 days. The greatest
    // distance is the start itself.
    const double v = 0.8 * kreisgeschw(mu_sonne, r0);
    const double a = 1 / (2 / r0 - v * v / mu_sonne);
    const double rp = 2 * a - r0, vp = v * r0 / rp;
    const double halbe_periode = M_PI * std::sqrt(a * a * a / mu_sonne);
    ASSERT_NEAR(rp, 7.0399e10, 1e6);
    ASSERT_NEAR(vp, 50639.6, 0.1);
    TSimType s = segellauf(1000, 1.5 * halbe_periode);
    s.Sonnensegel.Flache = 0;
    // What an earlier run left in the record does not count.
    s.Mindist = 0;
    s.MindistV = 0;
    s.Maxentfernung = 0;
    Himmelskoerper k = koerper(r0, 0, 0, v);
    SonnensegelFlugSimulation(k, s);
    ASSERT_EQ(LetzterLauf().Grund, Laufende::Zeitlimit);
    EXPECT_NEAR(s.Mindist, rp, 1e-6 * rp);
    EXPECT_NEAR(s.MindistV, vp, 0.1);
    EXPECT_NEAR(s.Reisedauerplanet, halbe_periode, 2 * s.Step);
    // Escape speed at the perihelion less the speed there: 10 769.9 m/s.
    EXPECT_NEAR(s.MindVFlucht, std::sqrt(2 * mu_sonne / rp) - vp, 0.1);
    EXPECT_EQ(s.Maxentfernung, r0);

    // The report: the distances from the centre (no radius, "Mill. km"),
    // and no impact for a flight that stayed far from the Sun's surface.
    s.Radius = 696265e3;
    s.Faktor = 1e9;
    TextListe l, w;
    SimulationsBericht(l, w, s);
    const auto zeile = [&](const std::string& label) {
        for (std::size_t i = 0; i < l.size(); ++i)
            if (l[i] == label) return w[i];
        return std::string("<fehlt>");
    };
    EXPECT_EQ(zeile("Minimaldistanz:"), "69,7 Mill. km");
    EXPECT_EQ(zeile("Maximaldistanz:"), "148,9 Mill. km");
    EXPECT_EQ(zeile("Raumsonde schlägt auf dem Planeten auf!"), "<fehlt>");
}

TEST_F(NiedrigschubSegelflug, SpiralBremstAuchBeiNegativemVy) {
    // A clockwise circle around the Earth (vy < 0 at +x): the spiral works
    // against the motion, so the orbital energy falls below that of the same
    // circle without thrust; the run continues the caller's time.
    const double r = 7e6, v = kreisgeschw(kMuErde, r);
    const auto energie = [](const Himmelskoerper& k) {
        return 0.5 * (k.vx * k.vx + k.vy * k.vy) - kMuErde / std::hypot(k.Px, k.Py);
    };
    TSimType s = ionenlauf(1, 6000);
    s.Masse = M_erde;
    s.Abbruchzeit = 5000;
    s.Maxentfernung = 1e9;
    Himmelskoerper k = koerper(r, 0, 0, -v);
    k.Radius = 6378100;
    const double e0 = energie(k);
    IonenSpiralSimulation(k, s);
    EXPECT_EQ(s.Abbruchzeit, 6001);
    EXPECT_EQ(s.Ionentriebwerk.Betriebszeit, 1001);
    // Loss = 2 F/m * v * t for the 1001 s of braking, to 1 %.
    EXPECT_NEAR(e0 - energie(k), 2 * 1.0 / 1000 * v * 1001, 0.01 * 2 * v * 1.001);
    EXPECT_NEAR(k.Currentdistance, (std::hypot(k.Px, k.Py) - 6378100) / 1000, 1e-9);  // a height in km

    // The spiral ends once the probe is beyond Maxentfernung.
    s = ionenlauf(1, 1e6);
    s.Masse = M_erde;
    s.Maxentfernung = r + 1000;
    s.Ionentriebwerk.Modul.Anzahl = 0;
    k = koerper(r, 0, 0, 1.2 * v);
    IonenSpiralSimulation(k, s);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Kriterium);
    EXPECT_GT(k.Currentdistance * 1000, r + 1000);
    EXPECT_LT(s.Abbruchzeit, 1e4);
}

// ---------------------------------------------------------------------------
// Low-thrust orbit change

using NiedrigschubBahnaenderung = SimTest;

namespace {

// The window's set-up: Earth (radius 6378.1 km), heights in km, a probe at
// the periapsis of a start orbit, one engine of `schub` N at 3000 m/s.
struct Erdbahn {
    TNiedrigschubTriebwerk tw;
    TNiedrigschubBetrieb b;
    Himmelskoerper k;
    TSimType s;
    Erdbahn(double peri_km, double apo_km, double schub, std::uint8_t modus) {
        SimTypeVorbelegen(s);
        s.Masse = M_erde;
        s.Radius = 6378100;
        s.Faktor = 1000;
        s.Step = 1;
        s.Maxzeit = 1e6;
        s.Wegepunkte = true;
        s.Abbruchzeit = 0;
        tw = {schub, 3000, schub / 3000, 1000, 500, 1000, 1};
        b.Modus = modus;
        b.AbstandPeri = b.AbstandApo = 500;
        const double rp = (peri_km + 6378.1) * 1000, ra = (apo_km + 6378.1) * 1000;
        HimmelskoerperLeeren(k);
        k.Px = rp;
        k.vy = std::sqrt(kMuErde * 2 * ra / (rp * (rp + ra)));
        k.Radius = 6378.1;
        k.Maximum = rp;
        BahnelementeAusHimmelskoerper(k, s.Startbahn, M_erde);
    }
    double hoehe(double abstand) const { return abstand / 1000 - 6378.1; }
};

}  // namespace

TEST_F(NiedrigschubBahnaenderung, ZieleDerModi) {
    // 40 N on 1000 kg from 300 x 1000 km, windows of 100 km. Raising at the
    // periapsis lifts the apoapsis while the periapsis rises by a fraction
    // of that (the burn arc lies a little past it); at the apoapsis the other
    // way round; near both it lifts both; braking at the periapsis lowers the
    // apoapsis. Each run ends by its target; propellant and powered time
    // agree with the thrust.
    struct Fall {
        std::uint8_t modus;
        double schub, ziel_peri, ziel_apo;
        std::function<bool(double hp, double ha)> erreicht;
    };
    const Fall faelle[] = {
        {0, 40, 0, 3000, [](double hp, double ha) { return ha > 3000 && std::fabs(hp - 300) < 50; }},
        {1, 40, 900, 0, [](double hp, double ha) { return hp > 900 && std::fabs(ha - 1000) < 150; }},
        {2, 40, 700, 2000, [](double hp, double ha) { return hp > 700 && ha > 2000; }},
        {0, -40, 0, 700, [](double hp, double ha) { return ha < 700 && hp < 300 && hp > 200; }},
    };
    for (const Fall& f : faelle) {
        Erdbahn e(300, 1000, f.schub, f.modus);
        e.b.AbstandPeri = e.b.AbstandApo = 100;
        e.b.ZielPeri = f.ziel_peri;
        e.b.ZielApo = f.ziel_apo;
        EXPECT_TRUE(NiedrigschubSimulation(e.tw, e.b, e.k, e.s)) << int(f.modus);
        EXPECT_EQ(LetzterLauf().Grund, Laufende::Kriterium);
        const double hp = e.hoehe(e.s.Endbahn.Peri), ha = e.hoehe(e.s.Endbahn.apo);
        EXPECT_TRUE(f.erreicht(hp, ha)) << int(f.modus) << ": " << hp << " x " << ha;
        EXPECT_GT(e.s.Gesamtzeit, 0);
        EXPECT_NEAR(e.tw.Masse, 1000 - e.s.Gesamtzeit * 40.0 / 3000, 1e-6);
        if (f.modus != 2) {  // thrust near one apsis only
            EXPECT_GT(e.s.Abbruchzeit, 2 * e.s.Gesamtzeit);
        }
    }
}

TEST_F(NiedrigschubBahnaenderung, FensterFolgenNurDemBahnprotokoll) {
    // The thrust windows start at the heights of Startbahn and follow only
    // the logged orbits. With a Startbahn of 5000 x 6000 km for a probe on
    // 300 x 1000 km, a run without logging never fires; with logging the
    // windows move to the probe's orbit after the first log (one period of
    // Startbahn, 12,880 s), and it fires; the next log follows one period of
    // the probe's orbit (5,864 s) later.
    for (bool protokoll : {false, true}) {
        Zwischenbahnenliste.clear();
        Erdbahn e(300, 1000, 40, 0);
        const Erdbahn fremd(5000, 6000, 0, 0);
        e.s.Startbahn = fremd.s.Startbahn;
        e.s.Wegepunkte = protokoll;
        e.b.ZielApo = 3000;
        e.s.Maxzeit = 20000;
        EXPECT_FALSE(NiedrigschubSimulation(e.tw, e.b, e.k, e.s)) << protokoll;
        EXPECT_EQ(LetzterLauf().Grund, Laufende::Zeitlimit);
        if (protokoll) {
            EXPECT_EQ(Zwischenbahnenliste.size(), 2u);
            EXPECT_GT(e.s.Gesamtzeit, 100);
        } else {
            EXPECT_TRUE(Zwischenbahnenliste.empty());
            EXPECT_EQ(e.s.Gesamtzeit, 0);
        }
    }

    // With logging about one orbit per period is appended to what the list
    // held (a 300 x 1000 km orbit lasts about 6.0e3 s).
    Zwischenbahnenliste.assign(2, TOrbitalelements{});
    Erdbahn f(300, 1000, 0, 3);  // no thrust
    f.b.ZielApo = 1e9;
    f.s.Maxzeit = 60000;
    EXPECT_FALSE(NiedrigschubSimulation(f.tw, f.b, f.k, f.s));
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Zeitlimit);
    const double T = 2 * M_PI * std::sqrt(std::pow((650 + 6378.1) * 1000, 3) / kMuErde);
    EXPECT_EQ(Zwischenbahnenliste.size(), 2 + static_cast<std::size_t>(60000 / T));
}

TEST_F(NiedrigschubBahnaenderung, C3UndGrenzen) {
    // C3 mode from 300 x 1000 km with continuous thrust and the target C3 of
    // 1 km^2/s^2: the thrust goes on after the orbit has opened, and the run
    // ends when the periapsis speed exceeds sqrt(v_esc^2 + C3), that is when
    // the orbit's own C3 = -mu/a passes the target.
    Erdbahn e(300, 1000, 2000, 3);
    e.b.C3Modus = true;
    e.b.ZielC3 = 1;
    e.tw.Durchsatz = 2000.0 / 30000;
    EXPECT_TRUE(NiedrigschubSimulation(e.tw, e.b, e.k, e.s));
    EXPECT_LT(e.s.Endbahn.apo, 0);
    const double c3 = -kMuErde / e.s.Endbahn.Halbachse;
    EXPECT_GT(c3, 1e6);
    EXPECT_LT(c3, 1e6 + 2 * 2000.0 / e.tw.Masse * e.s.CurrentVelocity * 1.0 + 1e3);  // within a step

    // Without C3 mode an open orbit ends the run at once.
    Erdbahn f(300, 1000, 0, 3);
    f.k.vy = 12000;  // hyperbolic
    EXPECT_TRUE(NiedrigschubSimulation(f.tw, f.b, f.k, f.s));
    EXPECT_EQ(f.s.Abbruchzeit, 1);

    // Beyond 1e9 m from the centre: a long ellipse ends in the step whose
    // distance before the move passed it. The record's end distance and
    // speed are those of the end state, after that step's move: within two
    // steps' flight of the limit.
    Erdbahn g(300, 2e6, 0, 3);
    g.b.ZielApo = 1e9;
    g.s.Step = 10;
    g.s.Maxzeit = 1e7;
    EXPECT_FALSE(NiedrigschubSimulation(g.tw, g.b, g.k, g.s));
    EXPECT_DOUBLE_EQ(g.s.Currentdistance, std::hypot(g.k.Px, g.k.Py));
    EXPECT_DOUBLE_EQ(g.s.CurrentVelocity, std::hypot(g.k.vx, g.k.vy));
    EXPECT_GT(g.s.Currentdistance, 1e9);
    EXPECT_LT(g.s.Currentdistance, 1e9 + 2 * 10 * g.s.CurrentVelocity);

    // Down to the dry mass.
    Erdbahn h(300, 1000, 400, 3);
    h.b.ZielApo = 1e9;
    h.tw.Leermasse = 990;
    EXPECT_FALSE(NiedrigschubSimulation(h.tw, h.b, h.k, h.s));
    EXPECT_LT(h.tw.Masse, 990);
    EXPECT_NEAR(h.s.Gesamtzeit, 10 * 3000 / 400.0, 1.0);

    // A radial flight has no apsides (no angular momentum), so no target can
    // be told met or missed: the run ends after its first step with a note
    // instead of flying on, in every mode and in C3 mode.
    for (int art = 0; art < 4; ++art) {
        Erdbahn radial(300, 1000, 40, static_cast<std::uint8_t>(art));
        radial.b.C3Modus = art == 3;
        radial.b.ZielApo = radial.b.ZielPeri = 1e9;
        radial.k.vy = 0;
        radial.k.vx = 5000;  // straight up, below the escape speed
        EXPECT_FALSE(NiedrigschubSimulation(radial.tw, radial.b, radial.k, radial.s)) << art;
        EXPECT_EQ(radial.s.Abbruchzeit, 1) << art;
        EXPECT_EQ(LetzterLauf().Grund, Laufende::Kriterium) << art;
        EXPECT_NE(LetzterLauf().Meldung.find("keine bestimmbaren Apsiden"), std::string::npos) << art;
    }

    // The stop command: the target test answers true.
    Erdbahn i(300, 1000, 1, 3);
    i.b.ZielApo = 1e9;
    SetzeKeepAlive([] { SimulationAnhalten(); });
    SetzeKeepAliveTakt(1);
    EXPECT_TRUE(NiedrigschubSimulation(i.tw, i.b, i.k, i.s));
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Abbruch);
    EXPECT_TRUE(SimulationAbgebrochen());  // the run leaves the flag alone
}

// ---------------------------------------------------------------------------
// Refused inputs and the stop command

using NiedrigschubEingaben = SimTest;

TEST_F(NiedrigschubEingaben, UnbrauchbareEingabenLaufenNicht) {
    const double v0 = kreisgeschw(mu_sonne, r0);
    struct Fall {
        const char* was;
        std::function<void(TSimType&, Himmelskoerper&)> setzen;
    };
    const Fall faelle[] = {
        {"Schritt 0", [](TSimType& s, Himmelskoerper&) { s.Step = 0; }},
        {"Schritt NaN", [](TSimType& s, Himmelskoerper&) { s.Step = NAN; }},
        {"Dauer unendlich", [](TSimType& s, Himmelskoerper&) { s.Maxzeit = INFINITY; }},
        {"Mittelpunkt", [](TSimType&, Himmelskoerper& k) { k.Px = 0; }},
        {"Ort NaN", [](TSimType&, Himmelskoerper& k) { k.Py = NAN; }},
        {"Segelmasse 0", [](TSimType& s, Himmelskoerper&) { s.Sonnensegel.Masse = 0; }},
        {"negative Triebwerkszahl", [](TSimType& s, Himmelskoerper&) { s.Ionentriebwerk.Modul.Anzahl = -1; }},
    };
    for (const Fall& f : faelle) {
        for (int lauf = 0; lauf < 4; ++lauf) {
            TSimType s = segellauf(1000, 1e6);
            s.Abbruchzeit = 7;
            Himmelskoerper k = koerper(r0, 0, 0, v0);
            f.setzen(s, k);
            const bool segel = std::string(f.was) == "Segelmasse 0";
            const bool ionen = std::string(f.was) == "negative Triebwerkszahl";
            if ((segel && lauf != 2) || (ionen && lauf > 1)) continue;
            const Himmelskoerper vorher = k;
            if (lauf == 0) IonenSpiralSimulation(k, s);
            if (lauf == 1) IonenantriebFlugSimulation(k, s);
            if (lauf == 2) SonnensegelFlugSimulation(k, s);
            if (lauf == 3) {
                TNiedrigschubTriebwerk tw{1, 3000, 1.0 / 3000, 1000, 500, 1000, 1};
                TNiedrigschubBetrieb b;
                s.Faktor = 1000;
                EXPECT_FALSE(NiedrigschubSimulation(tw, b, k, s));
            }
            EXPECT_EQ(LetzterLauf().Grund, Laufende::Eingabefehler) << f.was << " " << lauf;
            EXPECT_FALSE(LetzterLauf().Meldung.empty());
            EXPECT_EQ(s.Abbruchzeit, 7) << f.was << " " << lauf;
            EXPECT_EQ(k.vy, vorher.vy) << f.was << " " << lauf;
        }
    }
    // The orbit change refuses a mass that is not above 0.
    Erdbahn e(300, 1000, 400, 3);
    e.tw.Masse = 0;
    EXPECT_FALSE(NiedrigschubSimulation(e.tw, e.b, e.k, e.s));
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Eingabefehler);
}

TEST_F(NiedrigschubEingaben, StoppbefehlBeendetJedenLauf) {
    // The stop flag, set during the run (from the keep-alive), ends each run
    // within the step; the runs never clear it.
    const double v0 = kreisgeschw(mu_sonne, r0);
    for (int lauf = 0; lauf < 3; ++lauf) {
        SimulationAbbruchZuruecksetzen();
        KeepAliveZuruecksetzen();
        SetzeKeepAlive([] { SimulationAnhalten(); });
        SetzeKeepAliveTakt(1);
        TSimType s = segellauf(1, 1e12);
        s.Maxentfernung = 1e13;
        Himmelskoerper k = koerper(r0, 0, 0, v0);
        if (lauf == 0) IonenSpiralSimulation(k, s);
        if (lauf == 1) IonenantriebFlugSimulation(k, s);
        if (lauf == 2) SonnensegelFlugSimulation(k, s);
        EXPECT_EQ(LetzterLauf().Grund, Laufende::Abbruch) << lauf;
        EXPECT_LT(s.Abbruchzeit, 1e9) << lauf;
        EXPECT_TRUE(SimulationAbgebrochen());
    }
}
