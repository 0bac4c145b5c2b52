// The insertion calculators. Reference values are worked by hand from
// vis-viva (G = 6.67408e-11; Mars 6.4191e23 kg, 3397 km from the planet
// table): a circular orbit 300 km above Mars has vk = 3404,14 m/s, the
// escape speed √2·vk = 4814,1 m/s; with v∞ = 2500 m/s the periapsis speed
// on the hyperbola is √(4814,1² + 2500²) = 5424,6 m/s. The Hohmann change
// to a 10 000 km circle costs 857,8 + 612,1 m/s.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "charts/xygrafik.hpp"
#include "common/zeile_nach_titel.hpp"
#include "core/planetentabelle.hpp"
#include "core/keepalive.hpp"
#include "core/rechenfehler.hpp"
#include "missions/insertion/einschwenken_verluste.hpp"
#include "missions/insertion/mondumlaufbahn.hpp"
#include "missions/insertion/planetenumlaufbahn.hpp"
#include "missions/tabellen_test_hilfe.hpp"

namespace {

using tabtest::Wert;

PlanetenUmlaufEingabe mars_300()
{
    PlanetenUmlaufEingabe e;
    e.Planet = static_cast<int>(Planetnamen::Mars);
    e.MitRadius = true;
    e.nah = 300;
    e.fern = 300;
    e.annaeherung = 2500;
    e.Art = Annaeherungsart::Geschwindigkeit;
    return e;
}

TEST(EinschwenkPlanetenumlauf, MarsAnfangsbahn)
{
    const PlanetenUmlaufEingabe e = mars_300();
    const PlanetenUmlaufWerte w = PlanetenumlaufBerechnung(e.Planet, true, 2500, 300, 300);
    EXPECT_NEAR(w.Vperi, 3404.14, 0.05);
    EXPECT_NEAR(w.Vannaeherung, 5424.61, 0.05);
    EXPECT_NEAR(w.Vbrems, 2020.47, 0.05);
    EXPECT_NEAR(w.c3Max, 17.838, 0.001);
    EXPECT_NEAR(w.vdiffflucht, 610.42, 0.05);
    // Period 2π √(r³/GM) with r = 3697 km.
    EXPECT_NEAR(w.Umlaufsdauer, 2 * M_PI * std::sqrt(std::pow(3697e3, 3) / (6.67408e-11 * 6.4191e23)), 0.01);

    erg::TErgebnisTabelle tab;
    AnfangsbahnBerichten(e.annaeherung, w, tab);
    EXPECT_EQ(tab.Cell(0, 0), "Parameter");
    EXPECT_EQ(tab.Cell(1, 1), "300,0 x 300,0 km ");
    EXPECT_EQ(tab.Cell(1, tab.RowCount() - 2), "2.020,5");
    EXPECT_EQ(tab.Cell(0, tab.RowCount() - 2), "Abzubremsende Geschwindigkeit");
    EXPECT_NEAR(Wert(tab, "c3"), 17.84, 0.005);
    EXPECT_EQ(Wert(tab, "Annäherunggeschwindigkeit:"), 2500);
    EXPECT_EQ(ZelleNachTitel(tab, "Annäherunggeschwindigkeit:", 2), "m/s");

    // Entered as c3 (6,25 km²/s² = 2500² m²/s²), the row keeps that unit.
    erg::TErgebnisTabelle c3;
    AnfangsbahnBerichten(6.25, w, c3, Annaeherungsart::C3);
    EXPECT_EQ(ZelleNachTitel(c3, "Annäherunggeschwindigkeit:", 2), "km²/s²");
}

// Each kind of approach value, entered as the program shows it for the same
// approach, gives the same v∞ of 2500 m/s.
TEST(EinschwenkPlanetenumlauf, FuenfAnnaeherungsarten)
{
    const struct {
        Annaeherungsart art;
        double wert;
    } faelle[] = {{Annaeherungsart::Geschwindigkeit, 2500},
                  {Annaeherungsart::C3, 6.25},
                  {Annaeherungsart::V200km, 5483.68},
                  {Annaeherungsart::VMinimaldistanz, 5424.61},
                  {Annaeherungsart::Ueberschuss, 610.42}};
    for (const auto& f : faelle) {
        PlanetenUmlaufEingabe e = mars_300();
        e.Art = f.art;
        e.annaeherung = f.wert;
        const double v = AnnaeherungAlsVunendlich(e);
        EXPECT_NEAR(v, 2500, 0.1) << static_cast<int>(f.art);
        EXPECT_NEAR(PlanetenumlaufBerechnung(e.Planet, true, v, 300, 300).Vbrems, 2020.47, 0.1);
    }
    PlanetenUmlaufEingabe e = mars_300();
    // "v in 200 km Distanz" counts from the surface also when the fields
    // count from the centre: v∞ = sqrt(v² - 2 G M / (3397 + 200 km)) =
    // sqrt(5483,68² - 2 × 6,67408e-11 × 6,4191e23 / 3,597e6) = 2500,003 m/s.
    e.MitRadius = false;
    e.nah = e.fern = 3697;
    e.Art = Annaeherungsart::V200km;
    e.annaeherung = 5483.68;
    EXPECT_NEAR(AnnaeherungAlsVunendlich(e), 2500, 0.1);
    e = mars_300();
    e.Art = Annaeherungsart::Keine;
    EXPECT_TRUE(std::isnan(AnnaeherungAlsVunendlich(e)));
    // A speed below the escape speed has no real v∞.
    e.Art = Annaeherungsart::VMinimaldistanz;
    e.annaeherung = 4000;
    EXPECT_TRUE(std::isnan(AnnaeherungAlsVunendlich(e)));
    // c3 = 0: the probe arrives with the escape speed.
    e.Art = Annaeherungsart::C3;
    e.annaeherung = 0;
    EXPECT_NEAR(PlanetenumlaufBerechnung(e.Planet, true, AnnaeherungAlsVunendlich(e), 300, 300).vdiffflucht, 0, 1e-9);
}

TEST(EinschwenkPlanetenumlauf, EndbahnHohmann)
{
    PlanetenUmlaufEingabe e = mars_300();
    e.EnddistPeri = 10000;
    e.EnddistApo = 10000;
    const PlanetenUmlaufWerte w = PlanetenumlaufBerechnung(e.Planet, true, 2500, 300, 300);
    erg::TErgebnisTabelle tab;
    AnfangsbahnBerichten(e.annaeherung, w, tab);
    const int vorher = tab.RowCount();
    const double dv = EndbahnBerichten(e, w, tab);
    EXPECT_NEAR(dv, 857.77 + 612.15, 0.1);
    // One empty row between the blocks, the first block kept whole.
    EXPECT_EQ(tab.Cell(0, vorher - 1), "Umlaufszeit Anfangsbahn:");
    EXPECT_TRUE(tab.ZeileLeer(vorher));
    EXPECT_NEAR(Wert(tab, "Δv Übergang Transferbahn:"), 857.8, 0.05);
    EXPECT_NEAR(Wert(tab, "Δv Übergang Endbahn:"), 612.1, 0.05);
    EXPECT_NEAR(Wert(tab, "Gesamt Δv:"), 3490.4, 0.05);
    EXPECT_EQ(tab.Cell(1, vorher + 1), "10.000,0 km ");
}

TEST(EinschwenkPlanetenumlauf, OrdnenUndPruefen)
{
    PlanetenUmlaufEingabe e;
    e.nah = 5000;
    e.fern = 300;
    e.EnddistPeri = 9;
    e.EnddistApo = 1;
    EXPECT_TRUE(EingabenOrdnen(e));
    EXPECT_EQ(e.nah, 300);
    EXPECT_EQ(e.fern, 5000);
    EXPECT_EQ(e.EnddistPeri, 1);
    EXPECT_EQ(e.EnddistApo, 9);
    EXPECT_FALSE(EingabenOrdnen(e));

    e.MitRadius = true;
    EXPECT_FALSE(PlanetenUmlaufPruefen(e));
    e.fern = NAN;
    EXPECT_EQ(PlanetenUmlaufPruefen(e).Feld, "fern");
    e.fern = 5000;
    e.Planet = 10;
    EXPECT_EQ(PlanetenUmlaufPruefen(e).Feld, "liste");
}

// An orbit distance inside the planet is refused at its field, and the
// message says what to enter: from the centre at least Mars's radius of
// 3397 km (the window's start values, 1000 km from the centre, lie inside
// every planet of its list), from the surface at least 0 km.
TEST(EinschwenkPlanetenumlauf, AbstaendeAusserhalbDesPlaneten)
{
    const std::string mittelpunkt = " liegt im Inneren des Zentralkörpers (Mars, Radius 3.397 km): die Abstände "
                                    "zählen vom Mittelpunkt. Bitte mindestens 3.397 km eingeben oder \"Entfernung "
                                    "von der Oberfläche aus\" ankreuzen.";
    const std::string oberflaeche = " liegt im Inneren des Zentralkörpers (Mars): die Abstände zählen von der "
                                    "Oberfläche. Bitte mindestens 0 km eingeben.";
    const struct {
        bool mitradius;
        double PlanetenUmlaufEingabe::*wert;
        double km;
        const char* feld;  // "": accepted
        std::string meldung;
    } faelle[] = {
        {false, &PlanetenUmlaufEingabe::nah, 1000, "nah", "Die Periastris der Anfangsbahn" + mittelpunkt},
        {false, &PlanetenUmlaufEingabe::fern, 0, "fern", "Die Apoastris der Anfangsbahn" + mittelpunkt},
        {false, &PlanetenUmlaufEingabe::EnddistPeri, 3396.9, "EnddistPeri", "Die Periastris der Endbahn" + mittelpunkt},
        {false, &PlanetenUmlaufEingabe::EnddistApo, -5, "EnddistApo", "Die Apoastris der Endbahn" + mittelpunkt},
        {false, &PlanetenUmlaufEingabe::EnddistPeri, 3397, "", ""},
        {true, &PlanetenUmlaufEingabe::EnddistPeri, 0, "", ""},
        {true, &PlanetenUmlaufEingabe::nah, -0.1, "nah", "Die Periastris der Anfangsbahn" + oberflaeche},
        {true, &PlanetenUmlaufEingabe::EnddistApo, -3397, "EnddistApo", "Die Apoastris der Endbahn" + oberflaeche},
    };
    for (const auto& f : faelle) {
        PlanetenUmlaufEingabe e = mars_300();
        e.MitRadius = f.mitradius;
        if (!f.mitradius)
            e.nah = e.fern = e.EnddistPeri = e.EnddistApo = 4000;
        e.*f.wert = f.km;
        const Eingabefehler fehler = PlanetenUmlaufPruefen(e);
        EXPECT_EQ(fehler.Feld, f.feld) << f.km;
        EXPECT_EQ(fehler.Meldung, f.meldung);
    }
    // The start values of the window, on its first planet (the Sun) and its
    // last (Pluto, 1152 km): the periapsis is refused.
    for (const Planetnamen p : {Planetnamen::TheSonne, Planetnamen::Pluto}) {
        PlanetenUmlaufEingabe e;
        e.Planet = static_cast<int>(p);
        EXPECT_EQ(PlanetenUmlaufPruefen(e).Feld, "nah");
    }

    // The distance tables start outside the planet as well.
    PlanetenUmlaufEingabe e = mars_300();
    e.MitRadius = false;
    e.nah = e.fern = 4000;
    e.EnddistPeri = e.EnddistApo = 10000;
    erg::TErgebnisTabelle tab;
    const auto meldung = [&](PlanetenTabelle t, double start, double ende) {
        try {
            PlanetenTabelleRechnen(e, t, start, ende, 1000, false, tab);
        } catch (const Rechenfehler& f) {
            return std::string(f.what());
        }
        return std::string();
    };
    EXPECT_EQ(meldung(PlanetenTabelle::Minimaldistanz, 3000, 6000), "Die Minimaldistanz" + mittelpunkt);
    EXPECT_EQ(meldung(PlanetenTabelle::Maximaldistanz, -1000, 8000), "Die Maximaldistanz" + mittelpunkt);
    PlanetenTabelleRechnen(e, PlanetenTabelle::Minimaldistanz, 4000, 7000, 1000, false, tab);
    EXPECT_EQ(tabtest::Zeilen(tab), 4);
    for (int r = 1; r <= 4; ++r)
        EXPECT_TRUE(std::isfinite(tabtest::Zahl(tab.Cell(1, r)))) << tab.Cell(1, r);
}

TEST(EinschwenkPlanetenumlauf, Tabellen)
{
    PlanetenUmlaufEingabe e = mars_300();
    e.EnddistPeri = e.EnddistApo = 10000;
    erg::TErgebnisTabelle tab;
    // Over v∞ 2000..3000 by 250: five rows; the row of 2500 as above.
    PlanetenTabelleRechnen(e, PlanetenTabelle::Annaeherung, 2000, 3000, 250, true, tab);
    EXPECT_EQ(tabtest::Zeilen(tab), 5);
    EXPECT_EQ(tab.ColCount(), 5);
    EXPECT_NEAR(Wert(tab, "2.500,0", 2), 2020.5, 0.05);
    EXPECT_NEAR(Wert(tab, "2.500,0", 4), 3490.4, 0.05);
    EXPECT_EQ(GrafikAnzahlSerien(), 4);

    // Over the periapsis: six columns, the period in the last; the row of
    // 300 km again.
    PlanetenTabelleRechnen(e, PlanetenTabelle::Minimaldistanz, 200, 400, 100, false, tab);
    EXPECT_EQ(tabtest::Zeilen(tab), 3);
    EXPECT_EQ(tab.ColCount(), 6);
    EXPECT_NEAR(Wert(tab, "300,00", 2), 2020.5, 0.05);
    EXPECT_FALSE(tab.Cell(5, 2).empty());

    // Over the apoapsis: from 300 (circle) outwards the braking shrinks.
    PlanetenTabelleRechnen(e, PlanetenTabelle::Maximaldistanz, 300, 30300, 10000, true, tab);
    EXPECT_EQ(tabtest::Zeilen(tab), 4);
    EXPECT_GT(tabtest::Zahl(tab.Cell(2, 1)), tabtest::Zahl(tab.Cell(2, 4)));
    EXPECT_EQ(GrafikAnzahlSerien(), 3);

    EXPECT_THROW(PlanetenTabelleRechnen(e, PlanetenTabelle::Annaeherung, 3000, 2000, 0, false, tab), Rechenfehler);

    const PlanetenTabellenVorgabe v = PlanetenTabellenvorgabe(e, PlanetenTabelle::Annaeherung);
    EXPECT_NEAR(v.start, 2500 * 2.0 / 3, 1e-9);
    EXPECT_EQ(v.ende, 3750);
    EXPECT_EQ(v.intervall, 250);
    EXPECT_EQ(v.Label1, "Startgeschwindigkeit");
}

TEST(EinschwenkPlanetenumlauf, MondlistenUndBeschreibung)
{
    const int mars = static_cast<int>(Planetnamen::Mars);
    const std::vector<int> monde = MondeDesPlaneten(mars);
    ASSERT_EQ(monde.size(), 2u);
    EXPECT_EQ(Mondtabelle[monde[0]].Bezeich, "Phobos");
    EXPECT_EQ(MondlistenDistanz(mars, monde[0], false), Mondtabelle[monde[0]].Abstand);
    EXPECT_EQ(MondlistenDistanz(mars, monde[0], true), Mondtabelle[monde[0]].Abstand - 3397);
    EXPECT_TRUE(MondeDesPlaneten(static_cast<int>(Planetnamen::Merkur)).empty());
    // Mars: 227,94 Mill km, e = 0,093389.
    EXPECT_EQ(PlanetBeschreibung(mars).substr(0, 49), "Die Bahn von Mars reicht von 206,7 bis 249,2 Mill");
}

// The Moon (7,38e22 kg, 1738 km): a 100 km circle has vk = 1637,0 m/s; an
// approach at 2000 m/s reaches √(2000² + 2 vk²) = 3059,3 m/s at the
// periapsis, so 1422,3 m/s are braked; the period is 2π √(r³/GM) = 7054,6 s.
TEST(EinschwenkMondumlauf, BerechnenUndRinge)
{
    MondumlaufEingabe e;
    ASSERT_FALSE(MondumlaufPruefen(e));
    erg::TErgebnisTabelle tab;
    const MondbahnWerte w = MondbahnBerechnenBerichten(e, tab);
    EXPECT_NEAR(w.Vdiff, 1422.34, 0.01);
    EXPECT_NEAR(Wert(tab, "Abzubremsende Geschwindigkeit "), 1422.3, 0.05);
    EXPECT_EQ(tab.Cell(1, 1), "Mond");
    EXPECT_EQ(tab.Cell(1, tab.RowCount() - 1), "1 Std. 57 Min. 34 Sec.");
    EXPECT_TRUE(tabtest::Enthaelt(tab, "Differenz zum Mond Mond"));

    // A ring row has no mass to orbit.
    e.Mond = static_cast<int>(Mondnamen::JRing_I);
    EXPECT_EQ(MondumlaufPruefen(e).Feld, "liste");
    e.Mond = 0;
    e.annaeherung = INFINITY;
    EXPECT_EQ(MondumlaufPruefen(e).Feld, "annaeherung");
}

// The chain around the Earth (5,9722e24 kg): a first orbit 6578 × 500000 km
// gets its periapsis raised to the Moon's 384400 km at the apoapsis
// (+688,57 m/s by vis-viva); at 384400 km the probe is then 64,51 m/s
// faster than the Moon's circle, and the Moon block brakes
// √(64,51² + 2 vk²) − vk = 678,97 m/s.
TEST(EinschwenkMondumlauf, Planetenkette)
{
    MondumlaufEingabe e;
    erg::TErgebnisTabelle tab;
    ErstePlanetenbahn p{6578, 500000, 3000, 3500};
    const double v = MondketteBerichten(e, p, tab);
    EXPECT_NEAR(v, 64.507, 0.001);
    EXPECT_NEAR(Wert(tab, "Abzubremsende Geschwindigkeit in der Apoapsis:"), 688.57, 0.005);
    EXPECT_NEAR(Wert(tab, "Abzubremsende Geschwindigkeit:"), 678.97, 0.005);
    EXPECT_EQ(Wert(tab, "Abzubremsende Geschwindigkeit für erste Planetenumlaufbahn:"), 3500);
    EXPECT_TRUE(tabtest::Enthaelt(tab, "Umlaufbahn um den Mond"));

    // A periapsis beyond the Moon: only the "zu hoch" row.
    p.Distanzperi = 400000;
    EXPECT_TRUE(std::isnan(MondketteBerichten(e, p, tab)));
    EXPECT_EQ(tabtest::Zeilen(tab), 1);
    EXPECT_EQ(tab.Cell(0, 1), "Periapsis der Umlaufbahn um den Erde zu hoch");
    // The window closed without computing: distances 0, apoapsis too small.
    EXPECT_TRUE(std::isnan(MondketteBerichten(e, ErstePlanetenbahn{}, tab)));
    EXPECT_EQ(tabtest::Zeilen(tab), 1);
    EXPECT_EQ(tab.Cell(0, 1).rfind("Apoapsis der Umlaufbahn um den Erde zu klein: 0,0", 0), 0u);
}

VerlusteEingabe erde_verluste()
{
    VerlusteEingabe e;
    e.KoerperMasse = 5.9722e24;
    e.KoerperRadius = 6378.1;
    return e;
}

// Design inputs around the Earth: 200 km periapsis, v∞ 2700 m/s:
// √(2 GM/r + v∞²) = 11334,76 m/s; the 200 × 60000 km target orbit has
// 10500,47 m/s there, 834,29 m/s less. The rocket equation with 3150 m/s
// burns 1047,06 kg of the 4500 kg for that, at 420/3150 kg/s 7852,98 s.
TEST(EinschwenkVerluste, Schaetzung)
{
    VerlusteEingabe e = erde_verluste();
    VerlusteWerte w = VerlusteWerteBerechnen(e);
    EXPECT_NEAR(w.Vmax, 11334.76, 0.01);
    EXPECT_NEAR(w.Vmax - w.vz, 834.285, 0.001);
    EXPECT_NEAR(w.Start, 7852.98 / 2, 0.01);
    EXPECT_NEAR(w.Brenndauer, 15000, 1e-6);
    e.Hinflug = true;
    EXPECT_NEAR(VerlusteWerteBerechnen(e).Start, 7852.98, 0.01);

    const struct {
        void (*setze)(VerlusteEingabe&);
        const char* feld;
    } faelle[] = {
        {[](VerlusteEingabe& x) { x.Schub = 0; }, "Schub"},
        {[](VerlusteEingabe& x) { x.simstep = 0; }, "simstep"},
        {[](VerlusteEingabe& x) { x.Leermasse = x.Startmasse; }, "Leermasse"},
        {[](VerlusteEingabe& x) { x.Anzahl = 0; }, "Anzahl"},
        {[](VerlusteEingabe& x) { x.VDiff = NAN; }, "VDiff"},
        // 500 kg of propellant last 3750 s, less than the half of the
        // impulsive burn the search with two burns starts from.
        {[](VerlusteEingabe& x) { x.Leermasse = 4000; }, "Startmasse"},
        {[](VerlusteEingabe& x) { x.KoerperMasse = 0; }, "KoerperButton"},
        // The approach would start 1 km below the surface.
        {[](VerlusteEingabe& x) { x.ZielPeri = -1; }, "ZielPeri"},
    };
    for (const auto& f : faelle) {
        VerlusteEingabe x = erde_verluste();
        f.setze(x);
        EXPECT_EQ(VerlustePruefen(x).Feld, f.feld);
    }
}

// The search with 1-s steps (the design's 0,1 s only in the benchmark): a
// finite burn needs more than the impulsive change, and it captures clear
// of the Earth. With two burns four design engines do; with one burn
// sixteen: an independent integration of the same model (semi-implicit
// Euler, 1-s steps, the thrust over the mean mass of a step) brings the
// apoapsis below 60000 km after 505 s with the periapsis 126,8 km above the
// surface.
TEST(EinschwenkVerluste, SucheEinUndZweiBraende)
{
    SimulationAbbruchZuruecksetzen();
    for (bool hinflug : {false, true}) {
        VerlusteEingabe e = erde_verluste();
        e.simstep = 1;
        e.Anzahl = hinflug ? 16 : 4;
        e.Hinflug = hinflug;
        erg::TErgebnisTabelle tab;
        ASSERT_EQ(BrenndauerSuchen(e, tab), VerlusteSuche::Gefunden) << hinflug;
        EXPECT_EQ(tab.Cell(1, 0), "wert");
        EXPECT_GE(Wert(tab, "Reale Geschwindigkeitsänderung:"), 834.3);
        const double apo = Wert(tab, "Erreichtes Apo:");
        EXPECT_GT(apo, 0);
        EXPECT_LT(apo, 60000);
        EXPECT_GT(Wert(tab, "Erreichtes Peri:"), 0);
        EXPECT_NEAR(Wert(tab, "Differenz zur Zielbahn:"), 834.3, 0.05);
        EXPECT_EQ(tabtest::Enthaelt(tab, "Brennzeit 2:"), !hinflug);
        EXPECT_EQ(tabtest::Enthaelt(tab, "Distanz Abbremsung 2:"), !hinflug);
        EXPECT_EQ(tabtest::Zeilen(tab), hinflug ? 18 : 20);
        // The burn is below the longest possible one and the mass follows
        // from it.
        const double x = Wert(tab, "Brenndauer:");
        EXPECT_LT(x, 15000 / e.Anzahl);
        EXPECT_NEAR(Wert(tab, "Aktuelle Masse:"), 4500 - e.Anzahl * 420.0 / 3150 * x, 0.05);
        if (hinflug) {
            EXPECT_NEAR(x, 505, 1);
            EXPECT_NEAR(Wert(tab, "Erreichtes Peri:"), 126.8, 0.5);
        }
    }
}

// Braking on the way out from the periapsis turns the orbit and lowers its
// periapsis. A burn counts only when the probe stays clear of the Earth
// (figures of an independent integration of the model, 1-s steps):
// - one burn of eight engines: the apoapsis falls below 60000 km after
//   1077 s with the periapsis 66,5 km below the surface, an impact, and
//   no shorter or longer burn is a capture either;
// - two burns of four engines: a first burn of 1500 s leaves the orbit
//   with its periapsis 43,4 km below the surface, which the probe does not
//   survive to its second burn, though the second one would end 159,5 km
//   above it; a first burn of 1100 s stays 90,0 km above it, and the
//   second ends 77,8 km above it;
// - a first burn that leaves the probe on an open orbit is no capture, it
//   does not come back for the second one: a thousand engines leave the
//   Earth on a hyperbola after 0,5 s.
TEST(EinschwenkVerluste, NurEinfangOhneAufschlag)
{
    SimulationAbbruchZuruecksetzen();
    VerlusteEingabe e = erde_verluste();
    e.simstep = 1;
    e.Anzahl = 8;
    e.Hinflug = true;
    VerlusteWerte w = VerlusteWerteBerechnen(e);
    const Bremsergebnis eins = Bremsversuch(w, e, w.Brenndauer);
    EXPECT_NEAR(eins.Gesamt, 1077, 1);
    EXPECT_GT(eins.EndApo, 0);
    EXPECT_LT(eins.EndApo, w.Apo);
    EXPECT_NEAR(eins.EndPeri / 1000 - 6378.1, -66.5, 0.5);
    EXPECT_FALSE(VerlusteEingefangen(eins, w, e));
    erg::TErgebnisTabelle tab;
    EXPECT_EQ(BrenndauerSuchen(e, tab), VerlusteSuche::KeineLoesung);
    EXPECT_EQ(tab.Cell(0, 1), "Keine Lösung gefunden");

    e.Anzahl = 4;
    e.Hinflug = false;
    w = VerlusteWerteBerechnen(e);
    const Bremsergebnis tief = Bremsversuch(w, e, 1500);
    ASSERT_TRUE(tief.zweiterBrand);
    EXPECT_NEAR(tief.Peri1 / 1000 - 6378.1, -43.4, 0.5);
    EXPECT_NEAR(tief.EndPeri / 1000 - 6378.1, 159.5, 0.5);
    EXPECT_FALSE(VerlusteEingefangen(tief, w, e));
    const Bremsergebnis hoch = Bremsversuch(w, e, 1100);
    ASSERT_TRUE(hoch.zweiterBrand);
    EXPECT_NEAR(hoch.Peri1 / 1000 - 6378.1, 90.0, 0.5);
    EXPECT_NEAR(hoch.EndPeri / 1000 - 6378.1, 77.8, 0.5);
    EXPECT_TRUE(VerlusteEingefangen(hoch, w, e));

    e.Anzahl = 1000;
    e.simstep = 0.1;
    w = VerlusteWerteBerechnen(e);
    const Bremsergebnis offen = Bremsversuch(w, e, 0.5);
    ASSERT_TRUE(offen.zweiterBrand);
    EXPECT_LT(offen.Apo1, 0);
    EXPECT_GT(offen.Peri1 / 1000 - 6378.1, 199);
    EXPECT_GT(offen.EndApo, 0);
    EXPECT_LT(offen.EndApo, w.Apo);
    EXPECT_GT(offen.EndPeri / 1000 - 6378.1, 199);
    EXPECT_FALSE(VerlusteEingefangen(offen, w, e));
}

TEST(EinschwenkVerluste, KeineLoesung)
{
    VerlusteEingabe e = erde_verluste();
    e.simstep = 1;
    e.Hinflug = true;
    erg::TErgebnisTabelle tab;
    EXPECT_EQ(BrenndauerSuchen(e, tab), VerlusteSuche::KeineLoesung);
    EXPECT_EQ(tabtest::Zeilen(tab), 1);
    EXPECT_EQ(tab.Cell(0, 1), "Keine Lösung gefunden");
}

// A range shorter than one time step is still searched. 420 kN at
// 3150 m/s burn 133,33 kg/s: the impulsive 1047,06 kg take 7,853 s, and an
// end mass of 3386,3 kg leaves propellant for 8,353 s (895,7 m/s), half a
// 1-s step more. Eight whole steps give 852,2 m/s, more than the 834,3 m/s
// the target orbit needs, so the search finds a burn between the two.
TEST(EinschwenkVerluste, SpanneKuerzerAlsEinSchritt)
{
    SimulationAbbruchZuruecksetzen();
    VerlusteEingabe e = erde_verluste();
    e.Schub = 420000;
    e.simstep = 1;
    e.Leermasse = 3386.3;
    e.Hinflug = true;
    const VerlusteWerte w = VerlusteWerteBerechnen(e);
    ASSERT_NEAR(w.Start, 7.853, 0.001);
    ASSERT_NEAR(w.Brenndauer, 8.3527, 0.001);
    erg::TErgebnisTabelle tab;
    ASSERT_EQ(BrenndauerSuchen(e, tab), VerlusteSuche::Gefunden);
    const double x = Wert(tab, "Brenndauer:");
    EXPECT_GE(x, 7.85);
    EXPECT_LE(x, 8.36);
    EXPECT_GE(Wert(tab, "Reale Geschwindigkeitsänderung:"), 834.3);
    const double apo = Wert(tab, "Erreichtes Apo:");
    EXPECT_GT(apo, 0);
    EXPECT_LT(apo, 60000);
}

TEST(EinschwenkVerluste, AngehaltenLaesstDieTabelle)
{
    VerlusteEingabe e = erde_verluste();
    erg::TErgebnisTabelle tab;
    erg::SetGridHeader(tab, {"vorher"});
    SimulationAnhalten();
    EXPECT_EQ(BrenndauerSuchen(e, tab), VerlusteSuche::Angehalten);
    SimulationAbbruchZuruecksetzen();
    EXPECT_EQ(tab.Cell(0, 0), "vorher");
}

}  // namespace
