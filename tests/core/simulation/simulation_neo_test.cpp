// The near-Earth-object runs: flight to a distance from the Sun, the plane
// fly-by at the Earth, and the two comparison runs with an ion drive or the
// push of sunlight. Reference values are worked from the formulas by hand.

#include <cmath>

#include "core/simulation/simulation_test_hilfe.hpp"

namespace {

constexpr double mu = 1.32742111936e20;  // G * 1.98892e30
constexpr double AE = 1.4959287e11;

// A body at (x, y, z) with velocity (vx, vy, vz).
Himmelskoerper k3(double x, double y, double z, double vx, double vy, double vz)
{
    Himmelskoerper k;
    HimmelskoerperLeeren(k);
    k.Px = x, k.Py = y, k.Pz = z;
    k.vx = vx, k.vy = vy, k.vz = vz;
    return k;
}

// The ion-drive settings: thrust F on mass m, flow q, propellant p; the
// drive works everywhere.
TSimType ionen(double F, double m, double q, double p, bool solar, double dauer, double schritt)
{
    TSimType s;
    SimTypeVorbelegen(s);
    s.Step = schritt;
    s.Maxzeit = dauer;
    auto& modul = s.Ionentriebwerk.Modul;
    modul.Schub = F;
    modul.Gewicht = m;
    modul.Abnahme = q;
    modul.Treibstoff = modul.Starttreibstoff = p;
    modul.SolareStromversorgung = solar;
    s.Ionentriebwerk.Settings.EntfernungStart = 1e20;
    s.Ionentriebwerk.Settings.EntfernungEnde = 1e20;
    return s;
}

}  // namespace

using NeoLaeufe = SimTest;

TEST_F(NeoLaeufe, BisErdabstandWieDieKeplergleichung)
{
    // From perihelion 1.5e11 m (speed 31000 m/s) to 1.6e11 m: a = 1/(2/rp -
    // v^2/mu) = 1.64154e11 m, e = 1 - rp/a = 0.086224; E = acos((1 - r/a)/e)
    // = 0.29768 rad, t = sqrt(a^3/mu) (E - e sin E) = 6.8723e6 s (Kepler's
    // equation worked by hand); the 10 s steps meet it within 2e-5.
    const double rp = 1.5e11, v = 31000;
    const double a = 1 / (2 / rp - v * v / mu), e = 1 - rp / a, r = 1.6e11;
    const double E = std::acos((1 - r / a) / e);
    const double t = std::sqrt(a * a * a / mu) * (E - e * std::sin(E));
    Himmelskoerper k = koerper(-rp, 0, 0, v);
    TSimType s = vorbelegt();
    s.Step = 10;
    s.zielentfernung = r;
    ASSERT_TRUE(NEOBisErdabstand(k, s));
    EXPECT_NEAR(s.Abbruchzeit, t, t * 2e-5);
    EXPECT_GT(k.Currentdistance, r);

    // Beyond the aphelion (1.78e11 m): one period at most, then the message.
    k = koerper(-rp, 0, 0, v);
    s.zielentfernung = 1.8e11;
    s.Step = 3600;
    EXPECT_FALSE(NEOBisErdabstand(k, s));
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Zeitlimit);
    EXPECT_EQ(LetzterLauf().Meldung, "Das Objekt erreicht den Abstand von der Sonne innerhalb eines Umlaufs nicht.");
    const double periode = 2 * M_PI * std::sqrt(a * a * a / mu);
    EXPECT_LE(s.Abbruchzeit, periode + 3600);
}

TEST_F(NeoLaeufe, VorbeiflugTrifftOderZuendetEinmal)
{
    // The Earth right ahead of the object on its path: a hit ends the run,
    // the closest approach above the surface is negative (km).
    const double r = 1.5e11, v = std::sqrt(mu / r);
    Himmelskoerper objekt = koerper(r, 0, 0, v);
    Himmelskoerper erde = koerper(r, 2e8, 0, v);
    erde.Masse = 5.9722e24;
    TSimType s = vorbelegt();
    s.Step = 10;
    s.Maxzeit = 1e6;
    s.Maxentfernung = 2 * r;
    TMesswerte werte;
    NEOVorbeiflugSimulation(objekt, erde, s, werte);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Aufschlag);
    EXPECT_LT(s.Mindist, 0);
    EXPECT_FALSE(werte.empty());
    EXPECT_LT(std::hypot(werte.back().X, werte.back().Y), 6378.1);

    // Without the Earth's mass the burn fires once, at the first step beyond
    // AenderungsDistanz: 100 m/s along the flight at r gives the orbit
    // a = 1/(2/r - (v + 100)^2/mu) (vis-viva).
    objekt = koerper(r, 0, 0, v);
    erde = koerper(-r, 0, 0, -v);
    erde.Masse = 0;
    s = vorbelegt();
    s.Step = 10;
    s.Maxzeit = 100;
    s.Maxentfernung = 2 * r;
    s.Geschwindigkeitsaenderung.AenderungDV = true;
    s.Geschwindigkeitsaenderung.Aenderungsbetrag = 100;
    s.Geschwindigkeitsaenderung.AenderungsDistanz = 0;
    NEOVorbeiflugSimulation(objekt, erde, s, werte);
    EXPECT_TRUE(s.Geschwindigkeitsaenderung.Aernderungerfolgt);
    EXPECT_NEAR(s.Startbahn.Halbachse, r, r * 1e-6);
    EXPECT_NEAR(s.Endbahn.Halbachse, 1 / (2 / r - (v + 100) * (v + 100) / mu), r * 1e-5);
    EXPECT_TRUE(werte.empty());
}

TEST_F(NeoLaeufe, IonenantriebSchiebtNachAussen)
{
    // At 2 AU with solar power the thrust is a quarter: one step of 1 s gives
    // body 2 the extra speed F/m/4 away from the Sun, uses q/4 kg and counts
    // one second of operation; body 1 feels the Sun alone.
    const double F = 26.67, m = 1e10, q = 5.926e-4;
    const double r = 2 * AE, v = std::sqrt(mu / r);
    Himmelskoerper ohne = k3(r, 0, 0, 0, v, 0), mit = ohne;
    TSimType s = ionen(F, m, q, 100, true, 0.5, 1);
    TMesswerte werte;
    const double dv = IonenantriebPropagieren(ohne, mit, s, werte);
    EXPECT_NEAR(dv, F / m / 4, 1e-15);
    EXPECT_NEAR(mit.vx - ohne.vx, F / m / 4, 1e-15);
    EXPECT_NEAR(s.Ionentriebwerk.Modul.Treibstoff, 100 - q / 4, 1e-12);
    EXPECT_EQ(s.Ionentriebwerk.Betriebszeit, 1);

    // Inside the band (EntfernungStart <= r <= EntfernungEnde) it stays off.
    ohne = mit = k3(r, 0, 0, 0, v, 0);
    s = ionen(F, m, q, 100, true, 100, 1);
    s.Ionentriebwerk.Settings.EntfernungStart = AE;
    s.Ionentriebwerk.Settings.EntfernungEnde = 3 * AE;
    EXPECT_EQ(IonenantriebPropagieren(ohne, mit, s, werte), 0.0);
    EXPECT_EQ(mit.Px, ohne.Px);
    EXPECT_EQ(s.Ionentriebwerk.Betriebszeit, 0);
}

TEST_F(NeoLaeufe, IonenantriebOhneTreibstoffBleibtStehen)
{
    // Propellant for two steps: the third step uses it up and is made without
    // thrust (both bodies one step further, the rest slightly negative); the
    // run ends there.
    const double F = 10, m = 1e9, q = 1;
    const double r = 1.2 * AE, v = std::sqrt(mu / r);
    Himmelskoerper ohne = k3(r, 0, 0, 0, v, 0), mit = ohne;
    TSimType s = ionen(F, m, q, 2.5, false, 1e6, 1);
    TMesswerte werte;
    EXPECT_NEAR(IonenantriebPropagieren(ohne, mit, s, werte), 2 * F / m, 1e-15);
    EXPECT_EQ(s.Abbruchzeit, 3);
    EXPECT_DOUBLE_EQ(s.Ionentriebwerk.Modul.Treibstoff, -0.5);

    // No propellant at all: not a millimetre apart.
    ohne = mit = k3(r, 0, 0, 0, v, 0);
    s = ionen(F, m, q, 0, false, 1e6, 1);
    EXPECT_EQ(IonenantriebPropagieren(ohne, mit, s, werte), 0.0);
    EXPECT_EQ(mit.Px, ohne.Px);
    EXPECT_EQ(mit.Py, ohne.Py);
    EXPECT_EQ(mit.vy, ohne.vy);
}

TEST_F(NeoLaeufe, StrahlungsdruckRadialOderNurInZ)
{
    // a1 = 1e-6 m/s^2 at 1 AU; at 1.01 AU one step of 10 s: 1e-5 / 1.01^2
    // m/s outwards (outside 1 AU, so the run to 1 AU after it takes one step).
    const double r = 1.01 * AE, v = std::sqrt(mu / r), dv = 1e-5 / (1.01 * 1.01);
    Himmelskoerper ohne = k3(r, 0, 0, 0, v, 0), mit = ohne;
    TSimType s = vorbelegt();
    s.Step = 10;
    s.Maxzeit = 5;
    s.Masse = 1e-6;
    TMesswerte werte;
    EXPECT_NEAR(StrahlungsdruckPropagieren(ohne, mit, s, werte), dv, 1e-15);
    EXPECT_NEAR(mit.vx - ohne.vx, dv, 1e-12);

    // Only along z, in the direction of the Sun's pull there: below the
    // plane upwards; in the plane z = 0 there is no push at all.
    ohne = mit = k3(r, 0, -1e9, 0, v, 0);
    s.NachInnen = true;
    StrahlungsdruckPropagieren(ohne, mit, s, werte);
    EXPECT_NEAR(mit.vz - ohne.vz, dv, 1e-9);
    EXPECT_NEAR(mit.vx, ohne.vx, 1e-12);
    ohne = mit = k3(r, 0, 0, 0, v, 0);
    StrahlungsdruckPropagieren(ohne, mit, s, werte);
    EXPECT_EQ(mit.Pz, ohne.Pz);
    EXPECT_EQ(mit.Px, ohne.Px);
}

TEST_F(NeoLaeufe, VergleichslaeufeWeisenDauerUndSchrittAb)
{
    // Steps and durations of 0 or less, and a drive without mass, are
    // refused with the run's message; nothing moves.
    struct Fall {
        double dauer, schritt, masse;
        const char* meldung;
    };
    const Fall faelle[] = {
        {0, 1, 1e10, "Die Simulationsdauer muss größer als 0 sein."},
        {-5, 1, 1e10, "Die maximale Simulationsdauer muss eine Zahl größer oder gleich 0 sein."},
        {100, 0, 1e10, "Die Schrittweite muss eine Zahl größer als 0 sein."},
        {100, 1, 0, "Die Masse des Körpers muss größer als 0 sein."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        Himmelskoerper a = k3(AE, 0, 0, 0, 30000, 0), b = a;
        TSimType s = ionen(1, f.masse, 1e-5, 10, false, f.dauer, f.schritt);
        TMesswerte werte;
        IonenantriebPropagieren(a, b, s, werte);
        EXPECT_EQ(LetzterLauf().Grund, Laufende::Eingabefehler);
        EXPECT_EQ(LetzterLauf().Meldung, f.meldung);
        EXPECT_EQ(b.Px, AE);
        if (f.masse > 0) {
            s.Masse = 1e-6;
            StrahlungsdruckPropagieren(a, b, s, werte);
            EXPECT_EQ(LetzterLauf().Meldung, f.meldung);
        }
    }
}

TEST_F(NeoLaeufe, AnhaltenEndetDenVergleichslauf)
{
    // The stop flag ends the run at its next step; the 1-AU run after it does
    // not start.
    Himmelskoerper a = k3(1.2 * AE, 0, 0, 0, 30000, 0), b = a;
    TSimType s = ionen(1, 1e10, 1e-5, 10, false, 1e9, 1);
    TMesswerte werte;
    SimulationAnhalten();
    IonenantriebPropagieren(a, b, s, werte);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Abbruch);
    EXPECT_LE(LetzterLauf().Schritte, 2);
}
