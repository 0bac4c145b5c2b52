// "Erde → Mond": the needed start speed, the settings and start states, the
// Moon's placement, a run with its report, the offset iteration and the
// table. References by vis-viva and the circle geometry worked by hand
// (G = 6.67408e-11; the window's Earth 5.9722e24 kg, 6378.1 km; the orbit
// classes' Earth 5.976e24 kg). Runs use steps of 5 to 20 s.
#include "common/zeile_nach_titel.hpp"
#include "missions/earth_moon/erde_mond.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/keepalive.hpp"
#include "core/simulation/simulation.hpp"
#include "missions/tabellen_test_hilfe.hpp"

namespace {

using tabtest::Wert;
using tabtest::Zahl;

constexpr double kG = 6.67408e-11;
constexpr double kMuFenster = kG * 5.9722e24;
constexpr double kMuKlassen = kG * 5.976e24;
constexpr double kR = 6378100;

struct ErdeMondRechnung : ::testing::Test {
    erg::TErgebnisTabelle tab;
    ErdeMondZustand z;
    ErdeMondEingabe e;
    void SetUp() override
    {
        SimulationAbbruchZuruecksetzen();
        SimulationsdatenZuruecksetzen();
        e.Schrittweite = 10;
    }
    void TearDown() override { SimulationAbbruchZuruecksetzen(); }
    // The text of the row `label`, or "<keine Zeile>".
    std::string zeile(const std::string& label) const
    {
        return ZelleNachTitel(tab, label, 1, "<keine Zeile>");
    }
};

TEST_F(ErdeMondRechnung, BenoetigteStartgeschwindigkeitUndFrage)
{
    // Perigee 250 km, apogee 400000 km above the surface of the orbit
    // classes' Earth: vis-viva at the perigee, rounded up to whole m/s.
    const double rp = 6378100 + 250e3, ra = 6378100 + 400000e3;
    const double v = std::sqrt(kMuKlassen * (2 / rp - 2 / (rp + ra)));
    EXPECT_EQ(BenoetigteStartgeschwindigkeit(400000, 250), std::trunc(v + 1));
    EXPECT_EQ(BenoetigteStartgeschwindigkeit(400000, 250), 10882);

    // At the defaults (11000 m/s) nothing is asked, nor without item 0.
    e.Simtyp = 0;
    EXPECT_EQ(StartgeschwindigkeitFrage(e), "");
    e.StartV = 10000;
    EXPECT_EQ(StartgeschwindigkeitFrage(e),
              "Die Startgeschwindigkeit 10.000,00 m/s ist kleiner als die benötigte Startgeschwindigkeit "
              "10.882,00 m/s.\rSoll sie angepasst werden?");
    e.Simtyp = 1;
    EXPECT_EQ(StartgeschwindigkeitFrage(e), "");
}

TEST_F(ErdeMondRechnung, PruefungenWeisenAb)
{
    EXPECT_FALSE(ErdeMondPruefen(e));
    // Every run must end within its duration: no duration or step of 0.
    struct Fall {
        double ErdeMondEingabe::*feld;
        double wert;
        const char* name;
    };
    for (const Fall& f : {Fall{&ErdeMondEingabe::Simdauer, 0, "Simdauer"},
                          Fall{&ErdeMondEingabe::Schrittweite, -1, "Schrittweite"},
                          Fall{&ErdeMondEingabe::Monddistanz, NAN, "Monddistanz"},
                          Fall{&ErdeMondEingabe::StartV, INFINITY, "StartV"}}) {
        ErdeMondEingabe w = e;
        w.*f.feld = f.wert;
        EXPECT_EQ(ErdeMondPruefen(w).Feld, f.name);
        EXPECT_THROW(ErdeMondBerechnen(w, z, tab), Rechenfehler) << f.name;
    }
    e.Simtyp = 2;
    EXPECT_EQ(ZieldistanzPruefen(e).Meldung, "Simulationstyp muss Vorbeiflug sein, Bahn muss Mond erreichen!");
    e.Simtyp = 0;
    EXPECT_FALSE(ZieldistanzPruefen(e));

    // "Abbruch wenn Zieldistanz erreicht" needs an end distance beyond the
    // start, 250 km above 6378,1 km: 6628,1 km from the centre. The Moon's
    // circle needs it under every run type that places the Moon: "Berechnen"
    // and "Zieldistanz" refuse it also after the time; "Simulation ohne
    // Vorbeiflug" leaves the Moon at its own start and refuses only a
    // distance inside the Earth (its preset height would lie below 0).
    for (const double ende : {6628.1, 5000.0}) {
        ErdeMondEingabe w = e;
        w.Enddistanz = ende;
        EXPECT_EQ(EnddistanzPruefen(w, 6628.1e3).Feld, "Enddistanz") << ende;
        EXPECT_THROW(ErdeMondBerechnen(w, z, tab), Rechenfehler) << ende;
        w.Simtyp = 1;
        EXPECT_FALSE(EnddistanzPruefen(w, 6628.1e3)) << ende;
        EXPECT_EQ(MondkreisPruefen(w).Feld, "Enddistanz") << ende;
        EXPECT_THROW(ErdeMondBerechnen(w, z, tab), Rechenfehler) << ende;
        EXPECT_THROW(OffsetIteration(w, z, 15000, 120), Rechenfehler) << ende;
        w.Simtyp = 2;
        EXPECT_EQ(static_cast<bool>(ErdeMondBerechnenPruefen(w)), ende < 6378.1) << ende;
    }
    e.Enddistanz = 6628.2;
    EXPECT_FALSE(EnddistanzPruefen(e, 6628.1e3));
    EXPECT_NEAR(ErdeMondStartabstand(e), 6628.1e3, 1e-6);
}

TEST_F(ErdeMondRechnung, VorgabenUndStartzustaende)
{
    for (const auto& [simtyp, kriterium] : {std::pair{0, DistanzErreicht}, std::pair{1, Zeitdauererreicht},
                                            std::pair{2, Zeitdauererreicht}, std::pair{-1, Zeitdauererreicht}}) {
        e.Simtyp = simtyp;
        ErdeMondVorgaben(e, z);
        EXPECT_EQ(z.MondSim.Abbruchkriterium, kriterium) << simtyp;
    }
    const TSimType& s = z.MondSim;
    EXPECT_EQ(s.Maxzeit, 4 * 86400);
    EXPECT_EQ(s.Step, 10);
    EXPECT_EQ(s.Mindist, 384403e3);
    EXPECT_EQ(s.zielentfernung, 400000e3);
    // The offset counts from the Moon's surface (1738 km of the moon table).
    EXPECT_EQ(s.Distoffset, (15000 + 1738) * 1e3);
    EXPECT_EQ(s.Wegepunkteintervall, 100);

    SondeStartzustand(e, z);
    EXPECT_EQ(z.MondSonde.Px, -(kR + 250e3));
    EXPECT_EQ(z.MondSonde.vy, 11000);
    MondStartzustand(z);
    // The Moon on the probe's side, at the circular speed 384403 km above
    // the orbit classes' Earth.
    EXPECT_EQ(z.Mondkoerper.Px, -(kR + 384403e3));
    EXPECT_NEAR(z.Mondkoerper.vy, std::sqrt(kMuKlassen / (kR + 384403e3)), 1e-9);
    EXPECT_EQ(z.Mondkoerper.Radius, 1738e3);
    EXPECT_EQ(z.Mondkoerper.Masse, 7.38e22);
}

TEST_F(ErdeMondRechnung, MondWirdAufDerSondenbahnPlatziert)
{
    e.Simtyp = 0;
    ErdeMondVorgaben(e, z);
    SondeStartzustand(e, z);
    MondStartzustand(z);
    MondPlatzieren(z);
    const double t = z.MondSim.Abbruchzeit;
    const double r = 400000e3;
    // The coasted probe crossed 400000 km within one step.
    const double rs = std::hypot(z.MondSonde.Px, z.MondSonde.Py);
    EXPECT_GT(rs, r);
    EXPECT_LT(rs - r, 10 * 11000);
    // The Moon on the circle of the end distance, its direction the probe's
    // turned by the phase it covers in t, plus the offset's angle.
    const Himmelskoerper& m = z.Mondkoerper;
    EXPECT_NEAR(std::hypot(m.Px, m.Py), r, 1e-3);
    const double T = 2 * M_PI * std::sqrt(r * r * r / kMuKlassen);
    const double phi = z.MondSim.Distoffset / r / (2 * M_PI) + t * 2 * M_PI / T;
    const double winkel = std::atan2(m.Py, m.Px) - std::atan2(z.MondSonde.Py, z.MondSonde.Px);
    EXPECT_NEAR(std::remainder(winkel - phi, 2 * M_PI), 0, 1e-9);
    // Circular speed, moving the way the probe goes (clockwise).
    EXPECT_NEAR(std::hypot(m.vx, m.vy), std::sqrt(kMuKlassen / r), 1e-6);
    EXPECT_LT(m.Px * m.vy - m.Py * m.vx, 0);

    // A coast longer than the duration leaves the Moon at its start.
    e.Simdauer = 0.5;
    ErdeMondVorgaben(e, z);
    SondeStartzustand(e, z);
    MondStartzustand(z);
    MondPlatzieren(z);
    EXPECT_EQ(z.Mondkoerper.Px, -(kR + 384403e3));
    EXPECT_EQ(z.Mondkoerper.Py, 0);
}

TEST_F(ErdeMondRechnung, BerechnenBerichtetVorbeiflug)
{
    e.Simtyp = 0;
    ASSERT_EQ(ErdeMondBerechnen(e, z, tab), "");
    EXPECT_EQ(tab.Cell(0, 0), "Bahn bei Simulationsbeginn:");
    EXPECT_EQ(zeile("Perihel/Perigäum:"), "250,00 km");
    EXPECT_EQ(zeile("Bahnform"), "Bahn ist eine Hyperbel");
    // The run ended beyond the end distance (the report counts from the
    // Moon's surface there).
    EXPECT_GT(z.MondSim.Currentdistance, 400000e3);
    // Placed for the passage, the Moon comes near: within a few thousand km.
    const double nah = Wert(tab, "Minimaldistanz Mond:");
    EXPECT_LT(nah, 30000);
    EXPECT_NEAR(nah, (z.MondSim.Mindist - 1738e3) / 1000, 0.05);
    // C3 of the open start orbit: v² − 2μ/r at the perigee.
    const double c3 = (11000.0 * 11000 - 2 * kMuFenster / (kR + 250e3)) / 1e6;
    EXPECT_NEAR(Zahl(zeile("Solares C3 Startbahn:").substr(1)), c3, 0.05);
    // Open end orbit: no ratio to the Moon's period.
    if (z.MondSim.Endbahn.apo < 0) {
        EXPECT_EQ(zeile("Teiler zur Mondumlaufbahn"), "<keine Zeile>");
    }

    // Without the fly-by the Moon stays at its start, far from the probe.
    e.Simtyp = 2;
    ErdeMondBerechnen(e, z, tab);
    EXPECT_GT(Wert(tab, "Minimaldistanz Mond:"), 100000);
}

TEST_F(ErdeMondRechnung, AufschlagEndetAufDerOberflaeche)
{
    // The window's start values (no simulation kind chosen, 1-s steps): the
    // Moon is placed for the passage and the probe meets it. The run ends
    // on the surface, so the least distance is 0 and never below it.
    e.Schrittweite = 1;
    ASSERT_EQ(ErdeMondBerechnen(e, z, tab), "");
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Aufschlag);
    EXPECT_EQ(zeile("Minimaldistanz Mond:"), "0,0 km");
    EXPECT_EQ(zeile("Minimaldistanz Mond in diesem Lauf:"), "0,0 km");
    EXPECT_EQ(zeile("Raumsonde schlägt auf dem Planeten auf!"), "");
    const Himmelskoerper& s = z.MondSonde;
    const Himmelskoerper& m = z.Mondkoerper;
    EXPECT_NEAR(std::hypot(s.Px - m.Px, s.Py - m.Py), 1738e3, 1);

    // 7000 m/s from 250 km: an ellipse with its apogee far below the Moon's
    // orbit (vis-viva: about 4 800 km high) falls back onto the Earth.
    e.StartV = 7000;
    e.Simtyp = 1;
    e.Simdauer = 1;
    e.Schrittweite = 10;
    EXPECT_EQ(ErdeMondBerechnen(e, z, tab), "Die Raumsonde schlägt auf der Erde auf.");
    EXPECT_NEAR(std::hypot(z.MondSonde.Px, z.MondSonde.Py), kR, 1);
}

TEST_F(ErdeMondRechnung, GebundeneBahnUndWeiterRechnen)
{
    // 10800 m/s: a bound ellipse; after half a day the probe has not met
    // the Moon, the end orbit is the start orbit.
    e.StartV = 10800;
    e.Simtyp = 1;
    e.Simdauer = 0.5;
    ASSERT_EQ(ErdeMondBerechnen(e, z, tab), "");
    const double rp = kR + 250e3;
    const double a = 1 / (2 / rp - 10800.0 * 10800 / kMuFenster);
    EXPECT_NEAR(Zahl(zeile("Aphel/Apogäum:")), (2 * a - rp - kR) / 1000, 0.5);
    EXPECT_EQ(zeile("Bahnform"), "Bahn ist eine Ellipse");
    ASSERT_GT(z.MondSim.Endbahn.apo, 0);
    const double P = z.MondSim.Endbahn.Periode;
    EXPECT_NEAR(P, 2 * M_PI * std::sqrt(a * a * a / kMuFenster), 0.01 * P);
    EXPECT_NEAR(Zahl(zeile("Teiler zur Mondumlaufbahn")), P > 2369629.8 ? P / 2369629.8 : 2369629.8 / P, 1e-4);

    // "Weiter Rechnen" goes on from where the run ended: its start orbit is
    // the last end orbit, and the probe is half a day further.
    const double x = z.MondSonde.Px, y = z.MondSonde.Py;
    ErdeMondBerichten(e, z, tab);
    EXPECT_NEAR(z.MondSim.Startbahn.Halbachse, a, 0.01 * a);
    EXPECT_NE(z.MondSonde.Px, x);
    EXPECT_NE(z.MondSonde.Py, y);
    EXPECT_EQ(z.MondSim.Abbruchzeit, 0.5 * 86400 + 10);

    // The duration runs out before the end distance: a note says so.
    e.Simtyp = 0;
    EXPECT_EQ(ErdeMondBerechnen(e, z, tab),
              "Die Simulationsdauer ist abgelaufen, bevor die Raumsonde die Simulationsdistanz erreicht hat.");
}

TEST_F(ErdeMondRechnung, OffsetIteration)
{
    e.Simtyp = 0;
    e.Schrittweite = 5;
    const OffsetErgebnis r = OffsetIteration(e, z, e.Monddistanz, e.Zieldistanz);
    ASSERT_TRUE(r.Gefunden);
    EXPECT_EQ(r.Hinweis, "");
    EXPECT_LE(r.Durchgaenge, 11);
    // The offset found gives the wanted approach, 120 km above the Moon.
    ErdeMondEingabe w = e;
    w.Monddistanz = r.Offset;
    ErdeMondBerechnen(w, z, tab);
    EXPECT_NEAR((z.MondSim.Mindist - 1738e3) / 1000, 120, 0.1);

    // An approach no offset gives (inside the Moon): the trials that aim
    // there end on the surface, both with the same approach, so the
    // iteration stops with a finite offset and says why.
    const OffsetErgebnis innen = OffsetIteration(e, z, e.Monddistanz, -3000);
    EXPECT_LT(innen.Durchgaenge, 11);
    EXPECT_TRUE(std::isfinite(innen.Offset));
    EXPECT_NE(innen.Hinweis.find("keine Steigung"), std::string::npos);

    // The coast outlasts the duration: both trials give the same approach,
    // no slope; the offset stays and a note says why.
    e.Simdauer = 0.5;
    const OffsetErgebnis flach = OffsetIteration(e, z, 15000, 120);
    EXPECT_EQ(flach.Durchgaenge, 1);
    EXPECT_EQ(flach.Offset, 15000);
    EXPECT_FALSE(flach.Gefunden);
    EXPECT_NE(flach.Hinweis.find("keine Steigung"), std::string::npos);

    // The stop command: nothing changes.
    e.Simdauer = 4;
    SimulationAnhalten();
    const OffsetErgebnis halt = OffsetIteration(e, z, 15000, 120);
    EXPECT_EQ(halt.Offset, 15000);
    EXPECT_FALSE(halt.Gefunden);
    EXPECT_EQ(halt.Hinweis, "Die Iteration wurde abgebrochen; der Offset bleibt unverändert.");
}

TEST_F(ErdeMondRechnung, Tabelle)
{
    e.Simtyp = 1;
    e.Simdauer = 0.2;
    e.Schrittweite = 20;
    ErdeMondTabellenwahl w;
    w.Parameter = 0;
    w.Ausgaben = std::vector<bool>(11, false);
    w.Ausgaben[0] = w.Ausgaben[10] = true;
    w.Startwert = 10000;
    w.Endwert = 10900;
    w.stepwert = 100;
    // The start speed is raised to the needed one, and the sweep goes on
    // from there: 10982 is beyond the end, one row.
    EXPECT_EQ(ErdeMondTabelle(e, z, w, tab), "");
    ASSERT_EQ(tab.ColCount(), 3);
    EXPECT_EQ(tab.Cell(0, 0), "Startgeschwindigkeit");
    EXPECT_EQ(tab.Cell(1, 0), "Altes\rApogäum");
    EXPECT_EQ(tab.Cell(2, 0), "Zeit bis Mond");
    EXPECT_EQ(tabtest::Zeilen(tab), 1);
    EXPECT_EQ(tab.Cell(0, 1), "10.882 m/s");
    EXPECT_EQ(tab.Cell(2, 1), "4 h 48 m ");
    // The old apogee of 10882 m/s at 250 km by vis-viva.
    const double rp = kR + 250e3;
    const double a = 1 / (2 / rp - 10882.0 * 10882 / kMuFenster);
    EXPECT_NEAR(Zahl(tab.Cell(1, 1)), (2 * a - rp - kR) / 1000, 1);

    // Durations in days; a range the loop cannot run and a duration of 0
    // are refused before anything runs.
    w.Parameter = 3;
    w.Startwert = 0.1;
    w.Endwert = 0.3;
    w.stepwert = 0.1;
    std::vector<std::string> titel;
    ErdeMondTabelle(e, z, w, tab, [&](const std::string& t) { titel.push_back(t); });
    EXPECT_EQ(titel, (std::vector<std::string>{"Rechne mit 0,1 Tage", "Rechne mit 0,2 Tage", "Rechne mit 0,3 Tage"}));
    EXPECT_EQ(tabtest::Zeilen(tab), 3);
    w.Startwert = 0;
    EXPECT_EQ(ErdeMondTabellePruefen(e, w).Feld, "Startwert");
    w.Startwert = 0.5;
    EXPECT_TRUE(ErdeMondTabellePruefen(e, w));
    w.Startwert = 0.1;
    w.stepwert = 0;
    EXPECT_TRUE(ErdeMondTabellePruefen(e, w));
    w.stepwert = 0.1;
    w.Parameter = -1;
    EXPECT_EQ(ErdeMondTabellePruefen(e, w).Feld, "Selektionsliste");

    // "Minimaldistanz" while the coast outlasts the duration: no offset
    // iteration finds a slope; every row is still computed, with the
    // offset of the field, and one note after the table names the values.
    ErdeMondEingabe kurz = e;
    kurz.Simdauer = 0.5;
    ErdeMondTabellenwahl m = w;
    m.Parameter = 5;
    m.Ausgaben = std::vector<bool>(11, false);
    m.Ausgaben[2] = true;
    m.Startwert = 100;
    m.Endwert = 120;
    m.stepwert = 10;
    EXPECT_EQ(ErdeMondTabelle(kurz, z, m, tab),
              "Für 3 Werte (100,0 km, 110,0 km, 120,0 km) fand die Offset-Iteration keine Steigung: beide "
              "Versuche ergaben dieselbe Minimaldistanz zum Mond. Diese Zeilen sind mit dem letzten gültigen "
              "Offset gerechnet.");
    EXPECT_EQ(tabtest::Zeilen(tab), 3);
    EXPECT_EQ(tab.Cell(0, 3), "120,0 km");
    EXPECT_NE(tab.Cell(1, 3), "");
    EXPECT_EQ(z.MondSim.Distoffset, (kurz.Monddistanz + 1738) * 1000);

    // The stop command ends the table; the rows before stay.
    w.Parameter = 2;
    w.Startwert = 0;
    w.Endwert = 19000;
    w.stepwert = 1000;
    int n = 0;
    const std::string hinweis = ErdeMondTabelle(e, z, w, tab, [&](const std::string&) {
        if (++n == 3)
            SimulationAnhalten();
    });
    EXPECT_EQ(hinweis, "Die Tabelle wurde abgebrochen; die Zeilen bis dahin sind erhalten.");
    EXPECT_EQ(tabtest::Zeilen(tab), 2);
    EXPECT_EQ(tab.Cell(0, 2), "1.000 km");
}

}  // namespace
