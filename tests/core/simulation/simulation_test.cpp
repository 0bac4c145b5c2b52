// Settings record, shared helpers, input checks, caps and the stop flag of
// every run.

#include <cmath>
#include <functional>
#include <string>

#include "core/simulation/simulation.hpp"
#include "core/simulation/simulation_test_hilfe.hpp"

using Simulation = SimTest;

TEST_F(Simulation, VorbelegenSetztAllesZurueck) {
    TSimType s;
    s.Step = 5;
    s.Gesamtzeit = 9;
    s.Wegepunkte = true;
    s.Vobeiflugsdaten.resize(3);
    s.Geschwindigkeitsaenderung.AenderungDV = true;
    s.Endbahn.apo = 4;
    SimTypeVorbelegen(s);
    EXPECT_EQ(s.Step, 1000.0);
    EXPECT_EQ(s.Fenster, 1e6);
    EXPECT_EQ(s.Masse, 1.98892e30);
    EXPECT_EQ(s.Faktor, 1e9);
    EXPECT_EQ(s.Mindist, 1e20);
    EXPECT_TRUE(std::isnan(s.MindistV));
    EXPECT_EQ(s.Wegepunkteintervall, 3600);
    EXPECT_EQ(s.Abbruchkriterium, Zeitdauererreicht);
    EXPECT_EQ(s.Gesamtzeit, 0.0);
    EXPECT_FALSE(s.Wegepunkte);
    EXPECT_TRUE(s.Vobeiflugsdaten.empty());
    EXPECT_FALSE(s.Geschwindigkeitsaenderung.AenderungDV);
    EXPECT_EQ(s.Endbahn.apo, 0.0);

    Himmelskoerper k;
    k.Maximum = 9;
    k.Name = "x";
    HimmelskoerperLeeren(k);
    EXPECT_EQ(k.Minimum, 1e20);
    EXPECT_EQ(k.Maximum, 0.0);
    EXPECT_EQ(k.Name, "");
}

TEST_F(Simulation, KleineHelfer) {
    double x = 1, y = 0;
    Drehen2D(x, y, M_PI / 2);
    EXPECT_NEAR(x, 0.0, 1e-15);
    EXPECT_NEAR(y, 1.0, 1e-15);
    EXPECT_DOUBLE_EQ(Laenge3D(2, 3, 6), 7.0);
    // Line through (0, 0) and (2, 4) reaches 3 at x = 1.5.
    EXPECT_DOUBLE_EQ(LineareUmkehrinterpolation(0, 2, 0, 4, 3), 1.5);
    EXPECT_TRUE(std::isnan(LineareUmkehrinterpolation(1, 1, 0, 4, 3)));
    // Earth around the Sun at 1 AU: 1.4959787e11 * (5.9722e24/1.98892e30)^0.4
    // = 1.4959787e11 * exp(0.4 * ln 3.00273e-6) ~ 9.24e8 m (worked by hand).
    EXPECT_NEAR(Einflussradius(5.9722e24, 1.98892e30, 1.4959787e11), 9.24e8, 0.01e8);
    // Escape speed at the Earth's surface: sqrt(2 * 3.986e14 / 6378100) ~ 11180 m/s.
    EXPECT_NEAR(Fluchtgeschwindigkeit(6378100, 5.9722e24), 11180, 1);

    const Himmelskoerper ruhe = koerper(1, 2, 0, 0);
    const Himmelskoerper b = koerper(0, 0, 0, 5);
    const Himmelskoerper c = koerper(0, 0, 3, 0);
    EXPECT_EQ(WinkelZwischenBahnen(ruhe, b), 0.0);
    EXPECT_NEAR(WinkelZwischenBahnen(b, c), 90.0, 1e-12);
    EXPECT_EQ(WinkelZwischenBahnen(b, b), 0.0);  // parallel: exactly 0, never NaN

    // Body at (r, 0) moving (0, -v): already on the circle.
    double kx, ky, dx, dy;
    EXPECT_NEAR(KreisbahnDifferenzKomponenten(koerper(7e6, 0, 0, -7500), 7500, kx, ky, dx, dy), 0.0, 1e-9);
    EXPECT_NEAR(ky, 7500, 1e-9);

    TSimType s = vorbelegt();
    s.CurrentVelocity = 0;
    double fx = 1, fy = 1;
    SchubRichtungGedreht(koerper(1, 0, 0, 0), s, fx, fy, 2.0);  // no direction of flight
    EXPECT_EQ(fx, 0.0);
    EXPECT_EQ(fy, 0.0);
}

TEST_F(Simulation, SondeInKreisbahn) {
    TSimType s = vorbelegt();
    s.zielentfernung = 1.5e11;
    s.Maxzeit = 100;
    Himmelskoerper bezug = koerper(1.4e11, 0, 0, 0);
    bezug.Currentdistance = 1.4e11;
    Himmelskoerper sonde = koerper(0, 0, 0, 0);
    ASSERT_TRUE(SondeInKreisbahnSetzen(sonde, bezug, s));
    // Circular speed around the central-body classes' Sun, sqrt(G * 1.9891e30 / r).
    const double v = std::sqrt(6.67408e-11 * 1.9891e30 / 1.5e11);
    EXPECT_NEAR(sonde.Px, 1.5e11, 1e-3);
    EXPECT_NEAR(sonde.Py, 0.0, 1e-3);
    EXPECT_NEAR(sonde.vx, 0.0, 1e-9);
    EXPECT_NEAR(sonde.vy, -v, 1e-9);

    s.Abbruchzeit = 200;  // beyond Maxzeit: nothing placed, distance already set
    Himmelskoerper sonde2 = koerper(1, 2, 3, 4);
    EXPECT_FALSE(SondeInKreisbahnSetzen(sonde2, bezug, s));
    EXPECT_EQ(sonde2.Px, 1.0);
    EXPECT_EQ(sonde2.Currentdistance, 1.5e11);
    Himmelskoerper sonde3 = koerper(1, 2, 3, 4);
    EXPECT_FALSE(SondeInErdKreisbahnSetzen(sonde3, bezug, s));
    EXPECT_EQ(sonde3.Currentdistance, 0.0);
}

TEST_F(Simulation, SondeInKreisbahnPhaseUndVersatz) {
    // Phase phi = Abbruchzeit 2 pi / T + Distoffset * 1000 / r / (2 pi):
    // Distoffset in km, divided by 2 pi after the radius (the placement the
    // near-Earth-object window relies on). T = 2 pi sqrt(r^3 / (G M)) of the
    // central-body classes' Sun, 1.9891e30 kg. Here T/8 and 1e8 km give
    // phi = pi/4 + 1e11 / 1.5e11 / (2 pi) = 0.785398 + 0.106103.
    const double G = 6.67408e-11, r = 1.5e11;
    const double v = std::sqrt(G * 1.9891e30 / r), T = 2 * M_PI * std::sqrt(r * r * r / (G * 1.9891e30));
    TSimType s = vorbelegt();
    s.zielentfernung = r;
    s.Maxzeit = 1e10;
    s.Abbruchzeit = T / 8;
    s.Distoffset = 1e8;
    Himmelskoerper bezug = koerper(1.4e11, 0, 0, 0);
    bezug.Currentdistance = 1.4e11;
    Himmelskoerper sonde = koerper(0, 0, 0, 0);
    sonde.Pz = 5;
    ASSERT_TRUE(SondeInKreisbahnSetzen(sonde, bezug, s));
    const double phi = M_PI / 4 + 1e11 / r / (2 * M_PI);
    EXPECT_NEAR(sonde.Px, r * std::cos(phi), 1.0);
    EXPECT_NEAR(sonde.Py, r * std::sin(phi), 1.0);
    // Clockwise: velocity (v sin phi, -v cos phi).
    EXPECT_NEAR(sonde.vx, v * std::sin(phi), 1e-6);
    EXPECT_NEAR(sonde.vy, -v * std::cos(phi), 1e-6);
    EXPECT_EQ(sonde.Pz, 5.0);  // z is not touched

    // The probe lands on the circle even when the reference body's
    // Currentdistance is not the length of its planar position (a coast
    // leaves the distance before its last move there, a 3-D run includes z).
    s.Abbruchzeit = 0;
    s.Distoffset = 0;
    Himmelskoerper schief = koerper(1.2e11, 0.9e11, 0, 0);
    schief.Pz = 4e10;
    schief.Currentdistance = Laenge3D(1.2e11, 0.9e11, 4e10);
    ASSERT_TRUE(SondeInKreisbahnSetzen(sonde, schief, s));
    EXPECT_NEAR(sonde.Px, r * 0.8, 1.0);  // direction (0.8, 0.6)
    EXPECT_NEAR(sonde.Py, r * 0.6, 1.0);
    // A reference body at the centre gives no direction: nothing is placed.
    Himmelskoerper mitte = koerper(0, 0, 0, 0);
    Himmelskoerper sonde3 = koerper(1, 2, 3, 4);
    EXPECT_FALSE(SondeInKreisbahnSetzen(sonde3, mitte, s));
    EXPECT_FALSE(SondeInErdKreisbahnSetzen(sonde3, mitte, s));
    EXPECT_EQ(sonde3.Px, 1.0);
    EXPECT_EQ(sonde3.vx, 3.0);

    // Around the Earth (5.976e24 kg): Distoffset in m, no factor 1000, and the
    // direction scaled by the reference body's planar length (its
    // Currentdistance is not read): phi = 1e7 / 4.2e7 / (2 pi) = 0.0378940.
    const double rE = 4.2e7, vE = std::sqrt(G * 5.976e24 / rE);
    TSimType e = vorbelegt();
    e.zielentfernung = rE;
    e.Maxzeit = 1;
    e.Distoffset = 1e7;
    Himmelskoerper mond = koerper(0, -3.8e8, 0, 0);
    mond.Currentdistance = 1.0;
    Himmelskoerper sonde2 = koerper(0, 0, 0, 0);
    ASSERT_TRUE(SondeInErdKreisbahnSetzen(sonde2, mond, e));
    const double phiE = 1e7 / rE / (2 * M_PI);
    // (0, -rE) turned counter-clockwise by phiE.
    EXPECT_NEAR(sonde2.Px, rE * std::sin(phiE), 1e-3);
    EXPECT_NEAR(sonde2.Py, -rE * std::cos(phiE), 1e-3);
    EXPECT_NEAR(sonde2.vx, -vE * std::cos(phiE), 1e-6);
    EXPECT_NEAR(sonde2.vy, -vE * std::sin(phiE), 1e-6);
}

TEST_F(Simulation, BahnelementeHinUndZurueck) {
    // Circle of radius 7000 km around the Earth: a = r, e = 0, period 2 pi sqrt(r^3/mu).
    const double mu = 6.67408e-11 * 5.9722e24;
    const double r = 7e6, v = std::sqrt(mu / r);
    TOrbitalelements e;
    BahnelementeAusHimmelskoerper(koerper(r, 0, 0, v), e, 5.9722e24);
    EXPECT_NEAR(e.Halbachse, r, 1e-3);
    EXPECT_NEAR(e.Exzentrizitaet, 0.0, 1e-12);
    EXPECT_NEAR(e.Periode, 2 * M_PI * std::sqrt(r * r * r / mu), 1e-6);
    TOrbitalelements e2;
    BahnelementeAusZustand(r, 0, 0, 0, v, 0, e2, 5.9722e24);
    EXPECT_EQ(e2.Halbachse, e.Halbachse);
    Himmelskoerper k;
    e.TrueAnomalyPi = 0;
    HimmelskoerperAusBahnelementen(e, k, 5.9722e24);
    EXPECT_NEAR(k.Currentdistance, r, 1e-3);
    EXPECT_NEAR(Laenge3D(k.vx, k.vy, k.vz), v, 1e-6);
    EXPECT_EQ(k.Minimum, 1e20);
}

// ---------------------------------------------------------------------------
// Every run: refused inputs, caps, stop flag.

namespace {

struct Lauf {
    const char* name;
    std::function<void(TSimType&)> starten;
};

// Probe on a circular low Earth orbit, a planet far away; each run gets what it needs.
std::vector<Lauf> alle_laeufe() {
    auto leo = [] {
        const double r = 7e6, v = std::sqrt(6.67408e-11 * 5.9722e24 / r);
        Himmelskoerper k;
        HimmelskoerperLeeren(k);
        k.Px = r;
        k.vy = v;
        k.Currentdistance = r;
        return k;
    };
    auto erdsim = [](TSimType& s) {
        s.Masse = 5.9722e24;
        s.Step = 1;
    };
    return {
        {"NKoerperSimulation",
         [=](TSimType& s) {
             erdsim(s);
             Koerperarray k(2);
             HimmelskoerperLeeren(k[0]);
             k[0].Masse = 5.9722e24;
             k[1] = leo();
             s.Indexobjekt = 1;
             NKoerperSimulation(k, s);
         }},
        {"SwingBySimulation",
         [=](TSimType& s) {
             Himmelskoerper sonde = leo(), planet = leo();
             planet.Px = 1e11;
             planet.Masse = 1e20;
             s.Masse = 5.9722e24;
             SwingBySimulation(sonde, planet, s);
         }},
        {"EinschwenkSimulation",
         [=](TSimType& s) {
             Himmelskoerper sonde = leo(), planet = leo();
             planet.Px = 1e11;
             planet.Masse = 1e20;
             s.Masse = 5.9722e24;
             EinschwenkSimulation(sonde, planet, s);
         }},
        {"FreiflugSimulation",
         [=](TSimType& s) {
             erdsim(s);
             Himmelskoerper k = leo();
             FreiflugSimulation(k, s);
         }},
        {"FreiflugBisZieldistanz",
         [=](TSimType& s) {
             erdsim(s);
             s.Abbruchkriterium = DistanzErreicht;
             s.Maxentfernung = 1e9;
             Himmelskoerper k = leo();
             FreiflugBisZieldistanz(k, s);
         }},
        {"PropagiereBisDistanz",
         [=](TSimType& s) {
             erdsim(s);
             s.zielentfernung = 1e9;
             Himmelskoerper k = leo(), kopie;
             PropagiereBisDistanz(k, s, kopie, 1e9);
         }},
        {"PropagiereBisAbbruch",
         [=](TSimType& s) {
             erdsim(s);
             s.Maxentfernung = 1e9;
             Himmelskoerper k = leo(), kopie;
             PropagiereBisAbbruch(k, s, kopie, 1e9);
         }},
        {"ZeitBisAbstand",
         [=](TSimType& s) {
             erdsim(s);
             s.zielentfernung = 1e9;
             Himmelskoerper k = leo();
             ZeitBisAbstand(k, s);
         }},
        {"PlanetenumlaufSimulation",
         [=](TSimType& s) {
             erdsim(s);
             s.Maxentfernung = 1e12;  // leaves on a hyperbola: never captured below it
             TBremsschub b;
             Himmelskoerper k = leo();
             k.vy = 12000;
             PlanetenumlaufSimulation(k, s, b);
         }},
        {"BahnzerfallSimulation",
         [=](TSimType& s) {
             erdsim(s);
             s.Mindist = 6378100 + 80000;  // 900 km and 1e9 kg: sinks far too slowly to get there
             Himmelskoerper k = leo();
             k.Px = 6378100 + 900000;
             k.vy = std::sqrt(3.9858940576e14 / k.Px);
             BahnzerfallSimulation(k, s, 150, 10, 1e9, 15);
         }},
        {"ErdeMondSimulation",
         [=](TSimType& s) {
             erdsim(s);
             s.Abbruchkriterium = DistanzErreicht;  // the probe stays bound
             s.zielentfernung = 1e10;
             Himmelskoerper k = leo(), mond = leo();
             mond.Px = 3.84e8;
             mond.vy = 1022;
             mond.Masse = 7.342e22;
             mond.Radius = 1737400;
             ErdeMondSimulation(k, mond, s);
         }},
        {"ZweiKoerperBisEineAE",
         [=](TSimType& s) {
             Himmelskoerper a = leo(), b = leo();
             b.Px = 1.2e11;  // 0.8 AU on a circle: never passes 1 AU
             b.vy = std::sqrt(1.32742111936e20 / 1.2e11);
             a.Px = 1.5e11;
             a.vy = std::sqrt(1.32742111936e20 / 1.5e11);
             s.Step = 10;
             ZweiKoerperBisEineAE(a, b, s);
         }},
        {"NEOAnnaeherungSimulation",
         [=](TSimType& s) {
             Himmelskoerper a = leo(), b = leo();
             a.Px = 1.5e11;
             a.vy = 29000;
             b.Px = 1.2e11;
             b.vy = 33000;
             NEOAnnaeherungSimulation(a, b, s);
         }},
    };
}

}  // namespace

TEST_F(Simulation, EinSchrittJedesLaufsGeschwindigkeitZuerst) {
    // One step of h = 10 s from (r, 0) with velocity (0, v0) around the Earth,
    // worked by hand for the semi-implicit Euler scheme: the pull -mu/r^2
    // along x raises the velocity first, vx = -mu/r^2 h, and the position
    // moves with the new velocity, P = (r + vx h, v0 h). (Position first, or
    // the old velocity, would give P = (r, v0 h).)
    const double mu = 6.67408e-11 * 5.9722e24, r = 7e6, v0 = 7000, h = 10;
    const double vx = -mu / (r * r) * h;
    struct Fall {
        const char* name;
        std::function<Himmelskoerper(TSimType&, Himmelskoerper)> lauf;
    };
    const Fall faelle[] = {
        {"FreiflugSimulation", [](TSimType& s, Himmelskoerper k) { FreiflugSimulation(k, s); return k; }},
        {"FreiflugBisZieldistanz", [](TSimType& s, Himmelskoerper k) { FreiflugBisZieldistanz(k, s); return k; }},
        {"PropagiereBisDistanz",
         [](TSimType& s, Himmelskoerper k) {
             Himmelskoerper kopie;
             s.zielentfernung = 1e12;
             PropagiereBisDistanz(k, s, kopie, 1e12);
             return k;
         }},
        {"PropagiereBisAbbruch",
         [](TSimType& s, Himmelskoerper k) {
             Himmelskoerper kopie;
             s.Maxentfernung = 1e12;
             PropagiereBisAbbruch(k, s, kopie, 1.0);
             return k;
         }},
        {"ZeitBisAbstand",
         [](TSimType& s, Himmelskoerper k) {
             s.zielentfernung = 1e12;
             ZeitBisAbstand(k, s);
             return k;
         }},
        {"PlanetenumlaufSimulation",
         [](TSimType& s, Himmelskoerper k) {
             TBremsschub ohne_schub;
             s.Maxentfernung = 1e12;
             PlanetenumlaufSimulation(k, s, ohne_schub);
             return k;
         }},
        {"SwingBySimulation (masseloser Planet)",
         [](TSimType& s, Himmelskoerper k) {
             Himmelskoerper planet;
             HimmelskoerperLeeren(planet);
             planet.Px = 1e11;
             SwingBySimulation(k, planet, s);
             return k;
         }},
        {"EinschwenkSimulation (masseloser Planet)",
         [](TSimType& s, Himmelskoerper k) {
             Himmelskoerper planet;
             HimmelskoerperLeeren(planet);
             planet.Px = 1e11;
             EinschwenkSimulation(k, planet, s);
             return k;
         }},
        {"ErdeMondSimulation (masseloser Mond)",
         [](TSimType& s, Himmelskoerper k) {
             Himmelskoerper mond;
             HimmelskoerperLeeren(mond);
             mond.Px = 3.844e8;
             ErdeMondSimulation(k, mond, s);
             return k;
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TSimType s = vorbelegt();
        s.Masse = 5.9722e24;
        s.Step = h;
        s.Maxzeit = h / 2;  // ends after the first step
        const Himmelskoerper k = f.lauf(s, koerper(r, 0, 0, v0));
        EXPECT_EQ(LetzterLauf().Schritte, 1);
        EXPECT_NEAR(k.vx, vx, std::fabs(vx) * 1e-12);
        EXPECT_NEAR(k.vy, v0, 1e-9);
        EXPECT_NEAR(k.Px, r + vx * h, 1e-6);
        EXPECT_NEAR(k.Py, v0 * h, 1e-9);
    }

    // The near-Earth-object runs in three dimensions around the Sun
    // (mu = 1.32742111936e20): each body on its own, the same step.
    const double muS = 1.32742111936e20, rS = 1.5e11, vS = 30000, hS = 1000;
    const double vxS = -muS / (rS * rS) * hS;
    TSimType s = vorbelegt();
    s.Step = hS;
    s.Maxzeit = hS / 2;
    Himmelskoerper a = koerper(rS, 0, 0, vS), b = koerper(0, 0, 0, 0);
    b.Pz = rS;
    b.vy = vS;
    NEOAnnaeherungSimulation(a, b, s);
    EXPECT_NEAR(a.vx, vxS, std::fabs(vxS) * 1e-12);
    EXPECT_NEAR(a.Px, rS + vxS * hS, 1e-3);
    EXPECT_NEAR(a.Py, vS * hS, 1e-6);
    EXPECT_NEAR(b.vz, vxS, std::fabs(vxS) * 1e-12);
    EXPECT_NEAR(b.Pz, rS + vxS * hS, 1e-3);
}

TEST_F(Simulation, UngueltigeEingabenWerdenAbgewiesen) {
    const double schlecht_step[] = {0.0, -1.0, NAN, INFINITY};
    // Step and time limit are checked before anything moves.
    for (double step : schlecht_step) {
        TSimType s = vorbelegt();
        s.Step = step;
        s.Maxzeit = 100;
        Himmelskoerper k = koerper(7e6, 0, 0, 7500);
        const Himmelskoerper vorher = k;
        EXPECT_FALSE(FreiflugSimulation(k, s));
        EXPECT_EQ(LetzterLauf().Grund, Laufende::Eingabefehler);
        EXPECT_EQ(LetzterLauf().Meldung, "Die Schrittweite muss eine Zahl größer als 0 sein.");
        EXPECT_EQ(k.Px, vorher.Px);
    }
    const double schlecht_zeit[] = {-1.0, NAN};
    for (double zeit : schlecht_zeit) {
        TSimType s = vorbelegt();
        s.Maxzeit = zeit;
        Himmelskoerper a = koerper(1.5e11, 0, 0, 29000), b = koerper(1.2e11, 0, 0, 33000);
        NEOAnnaeherungSimulation(a, b, s);
        EXPECT_EQ(LetzterLauf().Grund, Laufende::Eingabefehler);
        EXPECT_EQ(a.Px, 1.5e11);
        Koerperarray leer;
        NKoerperSimulation(leer, s);
        EXPECT_EQ(LetzterLauf().Grund, Laufende::Eingabefehler);
    }
    // A body at the centre has no direction of pull.
    TSimType s = vorbelegt();
    Himmelskoerper mitte = koerper(0, 0, 0, 100);
    EXPECT_FALSE(FreiflugSimulation(mitte, s));
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Eingabefehler);
}

TEST_F(Simulation, JederLaufEndetAmSchrittlimit) {
    // Targets that are never reached and time limits far away: every run ends
    // by the step cap and says so.
    SetzeMaxSimulationsschritte(2000);
    for (const auto& lauf : alle_laeufe()) {
        SCOPED_TRACE(lauf.name);
        TSimType s = vorbelegt();
        s.Maxzeit = 1e15;
        lauf.starten(s);
        EXPECT_EQ(LetzterLauf().Grund, Laufende::Schrittlimit) << LetzterLauf().Meldung;
        EXPECT_EQ(LetzterLauf().Schritte, 2000);
    }
}

TEST_F(Simulation, StopBefehlBeendetJedenLaufImNaechstenIntervall) {
    // The keep-alive callback stands for the window: at its first call (the
    // 50th keep-alive of the run) the user presses "stop". The run must end
    // at once, telling a stop: not one keep-alive call, so not one step,
    // follows the stop.
    for (const auto& lauf : alle_laeufe()) {
        SCOPED_TRACE(lauf.name);
        SimulationAbbruchZuruecksetzen();
        KeepAliveZuruecksetzen();
        SetzeKeepAliveTakt(50);
        int aufrufe = 0;
        long long beim_halt = -1;
        SetzeKeepAlive([&] {
            ++aufrufe;
            beim_halt = KeepAliveSchritte();
            SimulationAnhalten();
        });
        TSimType s = vorbelegt();
        s.Maxzeit = 1e15;
        lauf.starten(s);
        EXPECT_EQ(LetzterLauf().Grund, Laufende::Abbruch) << LetzterLauf().Meldung;
        EXPECT_EQ(aufrufe, 1);
        EXPECT_EQ(beim_halt, 50);
        EXPECT_EQ(KeepAliveSchritte(), beim_halt);
    }
}

TEST_F(Simulation, PunktreihenBleibenBegrenzt) {
    SetzeMaxBahnpunkte(100);
    SondenBahnpunkte.push_back(TMessrecord{-1, -1, 7});  // an older point stays
    TSimType s = vorbelegt();
    s.Masse = 5.9722e24;
    s.Step = 1;
    s.Maxzeit = 5000;
    s.Wegepunkte = true;
    s.Wegepunkteintervall = 0;  // a point every step
    Himmelskoerper k = koerper(7e6, 0, 0, std::sqrt(6.67408e-11 * 5.9722e24 / 7e6));
    FreiflugSimulation(k, s);
    ASSERT_GE(SondenBahnpunkte.size(), 51u);
    EXPECT_LE(SondenBahnpunkte.size(), 101u);
    EXPECT_EQ(SondenBahnpunkte[0].Farbe, 7);
    // The kept points still span the whole run: the last lies near the end.
    const auto& letzter = SondenBahnpunkte.back();
    EXPECT_LT(Laenge2D(letzter.X - k.Px, letzter.Y - k.Py), 7500.0 * 64);
}
