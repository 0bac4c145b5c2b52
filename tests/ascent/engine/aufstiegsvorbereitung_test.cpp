// Set-up of an ascent run: pitch programme, row table, acceleration limit,
// refused inputs, result settings and event list, against values worked by
// hand from the example vehicle.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "ascent/engine/aufstieg_test_hilfe.hpp"
#include "core/zahlenformat.hpp"

using Vorbereitung = AufstiegTest;

TEST_F(Vorbereitung, WinkelprogrammUndNeigungsrate) {
    // Pitch points at 0, 50, 30, 80 s: the one at 0 s is unused, the one at
    // 30 s is not later than 50 s and is dropped; a closing point keeps the
    // last angle at 100000 s.
    TAufstiegsmodell m;
    m.VorgabeStartwinkel = 90;
    m.VorgabeStartwinkelkonstant = 5;
    const double zeiten[] = {0, 50, 30, 80}, winkel[] = {85, 70, 75, 40};
    for (int i = 0; i < 4; ++i) {
        m.Umlenkzeit[static_cast<std::size_t>(i + 1)] = zeiten[i];
        m.Winkel[static_cast<std::size_t>(i + 1)] = winkel[i];
    }
    TUmlenkVorgabe p;
    WinkelprogrammAufbauen(m, p);
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[1].zeitpunkt, 5.0);
    EXPECT_EQ(p[1].Winkel, 90.0);
    EXPECT_EQ(p[2].zeitpunkt, 50.0);
    EXPECT_EQ(p[3].zeitpunkt, 80.0);
    EXPECT_EQ(p[4].zeitpunkt, 100000.0);
    EXPECT_EQ(p[4].Winkel, 40.0);

    // 90 degrees held 5 s, then (80, 20 s), (60, 30 s): 2 degrees per second
    // between the last two points exceeds 1.2.
    m.Umlenkzeit = {};
    m.Umlenkzeit[1] = 20;
    m.Winkel[1] = 80;
    m.Umlenkzeit[2] = 30;
    m.Winkel[2] = 60;
    WinkelprogrammAufbauen(m, p);
    int index = -1;
    EXPECT_FALSE(WinkelrateZulaessig(m, p, index));
    EXPECT_EQ(index, 2);
    m.NoRolllimit = true;
    EXPECT_TRUE(WinkelrateZulaessig(m, p, index));
}

TEST_F(Vorbereitung, Zeitschritt) {
    TAufstiegsmodell m;
    m.VorgabeStartv = 800;
    EXPECT_EQ(Zeitschritt(m), 0.01);
    m.VorgabeStartv = 799.9;
    EXPECT_EQ(Zeitschritt(m), 0.04);
}

TEST_F(Vorbereitung, ZeilenDesBeispielfahrzeugs) {
    // Rows 0..13749 (550 s / 0.04 s). Stage 1 with 600 kg/s, stage 2 with
    // 45 kg/s (1.8 kg per row). Stage masses and areas stay up to the row of
    // their burnout and are gone from the next one on; the fairing stays up
    // to its time; consumption starts with the first row after ignition.
    auto m = beispiel();
    m.Flaeche[1] = 10;
    m.Flaeche[2] = 5;
    m.SeitenflaecheVerkleidung = 18.6;
    TAufstiegslauf lauf;
    AufstiegsdatenFuellen(m, lauf, 2, 0.04);
    const auto& z = lauf.Aufstiegsdaten;
    ASSERT_EQ(z.size(), 13750u);
    struct Zeile {
        std::size_t j;
        double masse, schub, flaeche;
        int farbe;
    };
    const Zeile erwartet[] = {
        {0, 121500, 1.8e6, 33.6, 0x800000},
        {1, 121500 - 24, 1.8e6, 33.6, 0x800000},
        {3750, 31500, 1.98e6, 33.6, 0x006400},  // t = 150 s: both burn, stage 2 not yet using propellant
        {3751, 20998.2, 180e3, 5, 0x006400},    // stage 1 and fairing gone for good
        {13749, 3001.8, 180e3, 5, 0x006400},    // one row of stage-2 propellant left
    };
    for (const auto& e : erwartet) {
        SCOPED_TRACE(e.j);
        EXPECT_NEAR(z[e.j].Masse, e.masse, 1e-6);
        EXPECT_NEAR(z[e.j].Schub, e.schub, 1e-6);
        EXPECT_NEAR(z[e.j].SchubVakuum, e.schub, 1e-6);
        EXPECT_NEAR(z[e.j].Flaecheseite, e.flaeche, 1e-9);
        EXPECT_EQ(z[e.j].Farbe, e.farbe);
        EXPECT_EQ(z[e.j].FlaecheTop, 7.31);
    }
    for (std::size_t j = 3751; j < z.size(); ++j) ASSERT_LT(z[j].Masse, 21000.0) << j;
    EXPECT_EQ(lauf.Aufstiegsergebnis.Lastimpuls, 4000.0);

    // The per-stage fill of stage 1: after its burnout no thrust and no
    // consumption, the upper stack full.
    AufstiegsdatenFuellen(m, lauf, 1, 0.04);
    EXPECT_NEAR(z[3750].Masse, 31500, 1e-6);
    EXPECT_EQ(z[3751].Masse, 21000.0);
    EXPECT_EQ(z[3751].Schub, 0.0);
    EXPECT_EQ(z[3751].Farbe, 0);
}

TEST_F(Vorbereitung, SchubEndetWennDerTreibstoffVerbrauchtIst) {
    // Stage 2 of the example: 18000 kg of propellant at 4000 m/s feed
    // 180 kN for 18000 * 4000 / 180000 = 400 s (worked by hand).
    const struct {
        const char* name;
        void (*aendern)(TAufstiegsmodell&);
        double dauer;
    } faelle[] = {
        {"wie eingegeben", [](TAufstiegsmodell&) {}, 400},
        {"Treibstoff reicht länger", [](TAufstiegsmodell& m) { m.Dauer[2] = 300; }, 300},
        {"Schub länger als der Treibstoff", [](TAufstiegsmodell& m) { m.Dauer[2] = 600; }, 400},
        {"ohne Treibstoff", [](TAufstiegsmodell& m) { m.VollM[2] = m.LeerM[2]; }, 0},
        {"drei Einheiten", [](TAufstiegsmodell& m) { m.Dauer[2] = 600; m.Anzahl[2] = 3; }, 400},
        // The larger thrust draws the propellant: 18000 * 4000 / 360000.
        {"Bodenschub größer", [](TAufstiegsmodell& m) { m.Dauer[2] = 600; m.Schub[2] = 360; }, 200},
        {"ohne Schub", [](TAufstiegsmodell& m) { m.Dauer[2] = 600; m.Schub[2] = m.SchubV[2] = 0; }, 600},
        {"ohne spezifischen Impuls", [](TAufstiegsmodell& m) { m.Dauer[2] = 600; m.SpezImpuls[2] = 0; }, 600},
    };
    for (const auto& f : faelle) {
        auto m = beispiel();
        f.aendern(m);
        EXPECT_DOUBLE_EQ(Brenndauer(m, 2), f.dauer) << f.name;
    }

    // Entered 600 s: the thrust ends with the propellant at 150 + 400 =
    // 550 s; the empty stage (2000 kg) flies on with the payload without
    // thrust until its burn time is over at 750 s, the end of the table.
    auto m = beispiel();
    m.Dauer[2] = 600;
    TAufstiegslauf lauf;
    AufstiegsdatenFuellen(m, lauf, 2, 0.04);
    const auto& z = lauf.Aufstiegsdaten;
    ASSERT_EQ(z.size(), 18750u);  // 750 s / 0.04 s
    EXPECT_EQ(z[13750].SchubVakuum, 180e3);  // t = 550 s
    EXPECT_NEAR(z[13750].Masse, 3000.0, 1e-6);
    for (std::size_t j = 13751; j < z.size(); ++j) {
        ASSERT_EQ(z[j].SchubVakuum, 0.0) << j;
        ASSERT_EQ(z[j].Schub, 0.0) << j;
        ASSERT_NEAR(z[j].Masse, 3000.0, 1e-6) << j;
    }
    EXPECT_DOUBLE_EQ(lauf.Zeitplan.Schubende[2], 550.0);
    EXPECT_DOUBLE_EQ(lauf.Zeitplan.Brennschluss[2], 750.0);

    // A stage without propellant gives no thrust at all: after stage 1's
    // burnout at 150 s the stage's 2000 kg and the payload coast to 550 s.
    m = beispiel();
    m.VollM[2] = m.LeerM[2];
    AufstiegsdatenFuellen(m, lauf, 2, 0.04);
    ASSERT_EQ(z.size(), 13750u);
    EXPECT_EQ(z[3750].SchubVakuum, 1.8e6);  // t = 150 s: stage 1 alone
    for (std::size_t j = 3751; j < z.size(); ++j) {
        ASSERT_EQ(z[j].SchubVakuum, 0.0) << j;
        ASSERT_EQ(z[j].Masse, 3000.0) << j;
    }
}

TEST_F(Vorbereitung, KeineZeileUnterDerLeermasse) {
    // Stage 2 lit at 150,03 s, between two rows, burns to 550,06 s: its burn
    // window holds the 10001 rows from 150,04 to 550,04 s, one more than
    // 400,03 / 0,04, and the last would take 0,45 kg more than its 18000 kg.
    // (179,98 kN for 400,03 s need less than its propellant at 4000 m/s, so
    // the burn time stands.) A 100-kg stage without engine at 560 s keeps the
    // table going. The last burning row carries the dry stage 2 (2000 kg),
    // stage 3 and the payload: 3100 kg, no less.
    auto m = beispiel();
    m.Zuendzeiten[2] = 150.03;
    m.Dauer[2] = 400.03;
    m.Schub[2] = m.SchubV[2] = 179.98;
    m.Stufenzahl = 3;
    m.VollM[3] = m.LeerM[3] = 100;
    m.Zuendzeiten[3] = 560;
    m.Dauer[3] = 10;
    m.Anzahl[3] = 1;
    TAufstiegslauf lauf;
    AufstiegsdatenFuellen(m, lauf, 3, 0.04);
    const auto& z = lauf.Aufstiegsdaten;
    ASSERT_GT(z.size(), 13752u);
    EXPECT_NEAR(z[13751].t, 550.04, 1e-9);
    EXPECT_GT(z[13751].SchubVakuum, 0.0);
    EXPECT_GE(z[13751].Masse, 3100.0 - 1e-9);
    EXPECT_NEAR(z[13751].Masse, 3100.0, 1e-6);
}

TEST_F(Vorbereitung, LeermasseZwischenNullUndVollmasse) {
    // A dry mass above the full mass or below 0 would take the vehicle
    // below what it carries; a stage without propellant (dry = full) runs.
    const struct {
        void (*aendern)(TAufstiegsmodell&);
        const char* feld;
        const char* meldung;
    } faelle[] = {
        {[](TAufstiegsmodell& m) { m.LeerM[2] = 25000; }, "Leermasse2",
         "Die Leermasse der Stufe 2 (25.000,0 kg) darf nicht größer als ihre Vollmasse (20.000,0 kg) sein."},
        {[](TAufstiegsmodell& m) { m.LeerM[1] = -1; }, "Leermasse1",
         "Die Leermasse der Stufe 1 darf nicht negativ sein."},
        {[](TAufstiegsmodell& m) { m.LeerM[2] = m.VollM[2]; }, "", ""},
    };
    for (const auto& f : faelle) {
        auto m = beispiel();
        f.aendern(m);
        const Eingabefehler fehler = AufstiegsmodellPruefen(m);
        EXPECT_EQ(fehler.Feld, f.feld) << fehler.Meldung;
        EXPECT_EQ(fehler.Meldung, f.meldung);
        TAufstiegslauf lauf;
        if (*f.feld)
            EXPECT_THROW(AufstiegsdatenFuellen(m, lauf, 2, 0.04), Rechenfehler);
        else
            EXPECT_NO_THROW(AufstiegsdatenFuellen(m, lauf, 2, 0.04));
    }
}

TEST_F(Vorbereitung, TeilstapelTragenDieLeermasseDerStufeDarunter) {
    // Three stages in sequence; the per-stage fill of stage 1: from the
    // burnout of stage 2 on the rows carry stage 1's dry mass and area, from
    // that of stage 3 on stage 2's.
    auto m = beispiel();
    m.Stufenzahl = 3;
    m.VollM[3] = 5000;
    m.LeerM[3] = 500;
    m.Dauer[3] = 100;
    m.Zuendzeiten[3] = 550;
    m.Schub[3] = m.SchubV[3] = 50;
    m.Anzahl[3] = 1;
    m.Flaeche[1] = 10;
    m.Flaeche[2] = 5;
    TAufstiegslauf lauf;
    AufstiegsdatenFuellen(m, lauf, 1, 0.04);
    const auto& z = lauf.Aufstiegsdaten;
    ASSERT_EQ(z.size(), 16250u);  // 650 s / 0.04 s
    EXPECT_EQ(z[13749].Masse, 26000.0);  // t = 549.96: stages 2 and 3 full, payload
    EXPECT_EQ(z[13750].Masse, 10000.0);  // t = 550: stage 1's dry mass
    EXPECT_EQ(z[13750].Flaecheseite, 10.0);
    EXPECT_EQ(z[16249].Masse, 10000.0);  // stage 3's burnout (650 s) is past the table
}

TEST_F(Vorbereitung, BeschleunigungsgrenzeDehntDenZeitplan) {
    // Boosters (stage 1) and core (stage 2) lit together, an upper stage
    // after the core. A limit of 30 m/s^2 stretches the core's burn; the
    // boosters burning beside it keep their time, the upper stage ignites
    // later by the core's stretch; the rows stay within the limit.
    TAufstiegsmodell m;
    m.Stufenzahl = 3;
    const double voll[] = {0, 40000, 100000, 20000}, leer[] = {0, 4000, 8000, 2000};
    const double schub[] = {0, 1000, 2000, 200}, dauer[] = {0, 60, 200, 300}, zuend[] = {0, 0, 0, 200};
    for (std::size_t i = 1; i <= 3; ++i) {
        m.VollM[i] = voll[i];
        m.LeerM[i] = leer[i];
        m.Schub[i] = m.SchubV[i] = schub[i];
        m.Dauer[i] = dauer[i];
        m.Zuendzeiten[i] = zuend[i];
        m.Anzahl[i] = 1;
        m.SpezImpuls[i] = 3000;
    }
    m.Anzahl[1] = 2;
    m.NutzlastWert = 1000;
    m.MaxG = 30;
    TAufstiegslauf lauf;
    AufstiegsdatenFuellen(m, lauf, 3, 0.04);
    const auto& plan = lauf.Zeitplan;
    EXPECT_TRUE(plan.Gedrosselt);
    EXPECT_EQ(plan.Zuendung[2], 0.0);
    EXPECT_GT(plan.Brennschluss[2], 200.5);
    EXPECT_NEAR(plan.Zuendung[3] - 200.0, plan.Brennschluss[2] - 200.0, 1e-9);
    EXPECT_NEAR(lauf.Aufstiegsdaten.back().t, plan.Brennschluss[3], 0.08);
    for (const auto& z : lauf.Aufstiegsdaten) ASSERT_LE(z.SchubVakuum / z.Masse, 30.0 * 1.0001) << z.t;
    // The throttled core used its 92000 kg of propellant by its burnout row,
    // within a row (18.4 kg): core dry mass, upper stage, payload.
    const auto& z = lauf.Aufstiegsdaten;
    const std::size_t aus = static_cast<std::size_t>(plan.Brennschluss[2] / 0.04);
    EXPECT_NEAR(z[aus].Masse, 8000 + 20000 + 1000, 18.4);
    EXPECT_GE(z[aus].Masse, 8000 + 20000 + 1000 - 1e-6);
    // Without a limit the model's times stand.
    m.MaxG = 0;
    AufstiegsdatenFuellen(m, lauf, 3, 0.04);
    EXPECT_FALSE(lauf.Zeitplan.Gedrosselt);
    EXPECT_EQ(lauf.Zeitplan.Zuendung[3], 200.0);
    EXPECT_EQ(lauf.Zeitplan.Brennschluss[2], 200.0);
}

TEST_F(Vorbereitung, UngueltigeEingabenWerdenAbgelehnt) {
    struct Fall {
        const char* name;
        void (*aendern)(TAufstiegsmodell&);
        int n;
        double dt;
        const char* feld;
    };
    const Fall faelle[] = {
        {"keine Stufe", [](TAufstiegsmodell& m) { m.Stufenzahl = 0; }, 1, 0.04, "Vollmasse1"},
        {"sieben Stufen", [](TAufstiegsmodell& m) { m.Stufenzahl = 7; }, 1, 0.04, "Vollmasse1"},
        {"Masse NaN", [](TAufstiegsmodell& m) { m.VollM[2] = std::nan(""); }, 2, 0.04, "Vollmasse2"},
        {"Winkel unendlich", [](TAufstiegsmodell& m) { m.Winkel[4] = INFINITY; }, 2, 0.04, "Winkel4"},
        {"keine Brenndauer", [](TAufstiegsmodell& m) { m.Dauer[1] = m.Dauer[2] = 0; }, 2, 0.04, "Dauer1"},
        {"Brenndauer unter einem Schritt", [](TAufstiegsmodell& m) { m.Dauer[1] = 0.01; m.Dauer[2] = 0; m.Zuendzeiten[2] = 0; }, 2, 0.04, "Dauer1"},
        {"Masse negativ", [](TAufstiegsmodell& m) { m.NutzlastWert = -50000; }, 2, 0.04, "Vollmasse1"},
        {"Zeitschritt 0", [](TAufstiegsmodell&) {}, 2, 0.0, ""},
        {"Zeitschritt NaN", [](TAufstiegsmodell&) {}, 2, std::nan(""), ""},
        {"Teillauf 0", [](TAufstiegsmodell&) {}, 0, 0.04, ""},
        {"Teillauf 3", [](TAufstiegsmodell&) {}, 3, 0.04, ""},
        {"Radius 0", [](TAufstiegsmodell& m) { m.VorgabeKoerperradius = 0; }, 2, 0.04, ""},
        {"Modus 9", [](TAufstiegsmodell& m) { m.OptModus = static_cast<TVergleichsArt>(9); }, 2, 0.04, "Rechenmodus"},
        {"zu viele Zeilen", [](TAufstiegsmodell& m) { m.Dauer[2] = 1e6; }, 2, 0.04, "Dauer1"},
        {"Max-G dehnt endlos", [](TAufstiegsmodell& m) { m.MaxG = 1e-3; }, 2, 0.04, "Dauer1"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto m = beispiel();
        f.aendern(m);
        TAufstiegslauf lauf;
        try {
            AufstiegsdatenFuellen(m, lauf, f.n, f.dt);
            ADD_FAILURE() << "nicht abgelehnt";
        } catch (const Rechenfehler& e) {
            EXPECT_FALSE(std::string(e.what()).empty());
            EXPECT_EQ(e.Feld(), f.feld);
        }
    }
    // The check gives the same beforehand; a usable model passes.
    auto m = beispiel();
    EXPECT_FALSE(AufstiegsmodellPruefen(m));
    m.Stufenzahl = 0;
    EXPECT_EQ(AufstiegsmodellPruefen(m).Meldung,
              "Keine Stufe hat eine Vollmasse größer als 0: es gibt kein Fahrzeug zu simulieren.");
    m = beispiel();
    m.SpezImpuls[1] = std::nan("");
    EXPECT_EQ(AufstiegsmodellPruefen(m).Meldung, "Der spezifische Impuls der Stufe 1 ist keine gültige Zahl.");
    // An engine refuses an empty table.
    TAufstiegslauf leer;
    leer.Aufstiegsergebnis.dt = 0.04;
    EXPECT_THROW(AufstiegSimulieren(leer), Rechenfehler);
    EXPECT_THROW(ErgebnisUmrechnen(leer), Rechenfehler);
    EXPECT_FALSE(SimulationVorbereiten(beispiel(), leer, {}, TNoSelection));
}

// Entered values beyond the common input limit overflowed the run (a
// thrust of 1E308 gave NaN losses and speeds) and are refused at their
// field; the body's values from its table lie beyond it and pass.
TEST_F(Vorbereitung, WerteUeberDerEingabegrenzeWerdenAbgewiesen) {
    const struct {
        void (*aendern)(TAufstiegsmodell&);
        const char* feld;
        const char* meldung;
    } faelle[] = {
        {[](TAufstiegsmodell& m) { m.Schub[1] = 1e308; }, "Schubboden1",
         "Der Schub der Stufe 1 darf höchstens 1.000.000.000.000 betragen."},
        {[](TAufstiegsmodell& m) { m.LeerM[2] = 1e308; }, "Leermasse2",
         "Die Leermasse der Stufe 2 darf höchstens 1.000.000.000.000 betragen."},
        {[](TAufstiegsmodell& m) { m.FlaecheNutzlast = 1e308; }, "FlaecheNutzlast",
         "Die Kopffläche darf höchstens 1.000.000.000.000 betragen."},
        {[](TAufstiegsmodell& m) { m.PerigaeumWert = -1e308; }, "Perigaeum",
         "Das Perigäum darf höchstens 1.000.000.000.000 betragen."},
        {[](TAufstiegsmodell& m) { m.SattelWert = 1e308; }, "Sattel",
         "Die Sattelhöhe darf höchstens 1.000.000.000.000 betragen."},
        // C3 is entered in km²/s²: 10^12 of them pass, twice that does not.
        {[](TAufstiegsmodell& m) { m.C3Wert = 1e18; }, "", ""},
        {[](TAufstiegsmodell& m) { m.C3Wert = 2e18; }, "c3input", "C3 darf höchstens 1.000.000.000.000 betragen."},
        {[](TAufstiegsmodell& m) { m.VorgabeKoerpermasse = 1.9e27; }, "", ""},
    };
    for (const auto& f : faelle) {
        auto m = beispiel();
        f.aendern(m);
        const Eingabefehler fehler = AufstiegsmodellPruefen(m);
        EXPECT_EQ(fehler.Feld, f.feld) << fehler.Meldung;
        EXPECT_EQ(fehler.Meldung, f.meldung);
    }
}

TEST_F(Vorbereitung, ZeilengrenzeNenntDieBenoetigtenZeilen) {
    // Stage 1 alone (150 s at 1800 kN on 101000 kg) throttled from the first
    // row by a factor f = MaxG / a0: its burn would take 150 / f s, here
    // 1000000.25 rows of 0.04 s, a row table of 1000000 rows, which is
    // allowed. The burn stretches further as the mass goes, so the table is
    // refused, and the message names a count above the limit.
    auto m = beispiel();
    m.Stufenzahl = 1;
    m.VollM[2] = 0;
    m.Verkleidung = 0;
    const double a0 = 1800e3 / 101000.0;
    m.MaxG = a0 * 150.0 / (1000000.25 * 0.04);
    TAufstiegslauf lauf;
    try {
        AufstiegsdatenFuellen(m, lauf, 1, 0.04);
        ADD_FAILURE() << "nicht abgelehnt";
    } catch (const Rechenfehler& e) {
        const std::string text = e.what();
        const std::string vor = "Der Aufstieg bräuchte ";
        ASSERT_EQ(text.rfind(vor, 0), 0u) << text;
        double zeilen = 0;
        ASSERT_TRUE(zahlen::TextZuZahl(text.substr(vor.size(), text.find(' ', vor.size()) - vor.size()), zeilen, true))
            << text;
        EXPECT_GT(zeilen, MaxAufstiegszeilen) << text;
        EXPECT_LT(zeilen, 1000100.0) << text;
    }
}

TEST_F(Vorbereitung, StartzustandUndErgebniseinstellungen) {
    // Row 0 at latitude phi and height h: (R + h) (0, cos(phi), sin(phi)),
    // the start speed split by the start angle and the azimuth on the
    // site's own axes (up (0, cos phi, sin phi), east x, north (0, -sin phi,
    // cos phi)); targets as centre distances; the minimum search starts at
    // ten times the saddle height; g0 at the start height.
    auto m = beispiel();
    m.VorgabeGeoBreite = 30;
    m.VorgabeStarthoehe = 1000;
    m.VorgabeStartv = 100;
    m.VorgabeStartwinkel = 60;
    m.VorgabeInklination = 30;
    m.VorgabeRotationsgeschwindigkeit = 400;
    m.SattelWert = 150;
    m.PerigaeumWert = 200;
    m.ApogaeumWert = 300;
    TAufstiegslauf lauf;
    AufstiegsdatenFuellen(m, lauf, 2, 0.04);
    ASSERT_TRUE(SimulationVorbereiten(m, lauf, {{60, 0}, {60, 5}, {60, 100000}}, TGeschwindigkeit));
    const auto& z = lauf.Aufstiegsdaten[0];
    const auto& e = lauf.Aufstiegsergebnis;
    const double R = 6378100;
    EXPECT_NEAR(z.sy, std::cos(M_PI / 6) * (R + 1000), 1e-3);
    EXPECT_NEAR(z.sz, 0.5 * (R + 1000), 1e-3);
    // Horizontal 50 m/s (cos 60 * 100): 25 east, 43.301 north; vertical
    // 86.603 m/s. North at 30 degrees is (0, -0.5, 0.86603).
    EXPECT_NEAR(z.vx, 25.0, 1e-9);
    EXPECT_NEAR(z.vy, 86.60254 * 0.86603 - 43.30127 * 0.5, 1e-3);
    EXPECT_NEAR(z.vz, 86.60254 * 0.5 + 43.30127 * 0.86603, 1e-3);
    EXPECT_NEAR(e.Startvx, 400 * std::cos(M_PI / 6), 1e-9);
    EXPECT_EQ(e.Zielbahn.Peri, 200e3 + R);
    EXPECT_EQ(e.Zielbahn.apo, 300e3 + R);
    EXPECT_EQ(e.Sollminhoehe, 150e3);
    EXPECT_EQ(e.Minhoehe, 1500e3);
    EXPECT_NEAR(e.g0, 6.67408e-11 * 5.9722e24 / ((R + 1000) * (R + 1000)), 1e-12);
    EXPECT_EQ(e.ZielGeschwindigkeit, 50000.0);
    EXPECT_EQ(e.LetzteStufeTrockenmasse, 2000.0);
    EXPECT_EQ(e.Maxzeit, 13750 * 0.04);
    EXPECT_EQ(lauf.Aufstiegsdaten[100].Winkel, 60.0);
}

TEST_F(Vorbereitung, WinkelStehtInZeilenOhneSchub) {
    // The angle runs 90 -> 0 degrees over 0..100 s (0.9 degrees per second).
    // A gap without thrust from 50 to 60 s (stage 2 lit 10 s after stage
    // 1's burnout) holds the angle and delays the rest of the programme.
    auto m = beispiel();
    m.Dauer[1] = 50;
    m.Zuendzeiten[2] = 60;
    m.VorgabeStartwinkelkonstant = 0;
    TAufstiegslauf lauf;
    AufstiegsdatenFuellen(m, lauf, 2, 0.04);
    SimulationVorbereiten(m, lauf, {{90, 0}, {90, 0}, {0, 100}, {0, 100000}}, TGeschwindigkeit);
    const auto& z = lauf.Aufstiegsdaten;
    EXPECT_NEAR(z[1250].Winkel, 45.0, 1e-9);  // 50 s
    EXPECT_EQ(z[1400].Winkel, z[1251].Winkel);  // 56 s, in the gap
    EXPECT_EQ(z[1400].Sinwinkeldiff, 0.0);
    EXPECT_NEAR(z[1600].Winkel, 90.0 - 0.9 * (64.0 - 9.96), 1e-9);  // 64 s, 249 rows late
    EXPECT_NEAR(z[0].Sinwinkeldiff, SinGrad(z[1].Winkel) - SinGrad(90.0), 1e-15);

    // An upper stage with vacuum thrust alone burns: the programme runs on
    // through its burn. 90 -> 0 degrees over 0..300 s (0.3 degrees per
    // second), stage 2 (0 kN at sea level, 180 kN in vacuum) from 150 s: at
    // 200 s the angle is 30 degrees. (It stood at stage 2's ignition.)
    m = beispiel();
    m.Schub[2] = 0;
    m.VorgabeStartwinkelkonstant = 0;
    AufstiegsdatenFuellen(m, lauf, 2, 0.04);
    SimulationVorbereiten(m, lauf, {{90, 0}, {90, 0}, {0, 300}, {0, 100000}}, TGeschwindigkeit);
    EXPECT_NEAR(lauf.Aufstiegsdaten[5000].Winkel, 30.0, 1e-9);  // 200 s
    EXPECT_NEAR(lauf.Aufstiegsdaten[8000].Winkel, 0.0, 1e-9);   // 320 s
}

TEST_F(Vorbereitung, ErsteZeileEinesWinkelabschnitts) {
    // The first row at or after a segment's start time, with a step of
    // 0.25 s (exact in binary) over 100 rows (0 .. 24.75 s): a time after
    // the last row gives the end of the table, never a row beyond it.
    struct Fall {
        double t;
        std::size_t n, zeile;
    };
    const Fall faelle[] = {
        {0.0, 100, 0},     {-5.0, 100, 0},     {-1e300, 100, 0},  {1.0, 100, 4},
        {1.1, 100, 5},     {24.75, 100, 99},   {24.8, 100, 100},  {25.0, 100, 100},
        {1000.0, 100, 100}, {1e300, 100, 100}, {3.0, 0, 0},       {1000.0, 1, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.t);
        EXPECT_EQ(ErsteZeileAb(f.t, 0.25, f.n), f.zeile);
    }
}

TEST_F(Vorbereitung, WinkelprogrammUeberDasEndeDesLaufs) {
    // The example's rows end at 550 s. A start angle held 1000 s and a pitch
    // point at 2000 s lie past them: every row keeps the start angle and the
    // run goes through; so does a pitch point at 700 s after a short hold.
    auto m = beispiel();
    m.VorgabeStartwinkel = 88;
    m.VorgabeStartwinkelkonstant = 1000;
    m.Umlenkzeit[1] = 2000;
    m.Winkel[1] = 10;
    for (bool einfach : {true, false}) {
        SCOPED_TRACE(einfach);
        m.Einfach = einfach;
        TAufstiegslauf lauf;
        rechnen(m, lauf, 0.04);
        for (const auto& z : lauf.Aufstiegsdaten) ASSERT_EQ(z.Winkel, 88.0) << z.t;
    }
    m.VorgabeStartwinkelkonstant = 10;
    m.Umlenkzeit[1] = 700;
    TAufstiegslauf lauf;
    rechnen(m, lauf, 0.04);
    const auto& z = lauf.Aufstiegsdaten;
    EXPECT_NEAR(z.back().Winkel, 88.0 - 78.0 * (549.96 - 10.0) / 690.0, 1e-6);
}

TEST_F(Vorbereitung, Ereignisliste) {
    // The programme points ("Start", "Rollprogramm", "Winkelvorgabe"), the
    // burnouts of all stages, the ignitions after 0 s, the fairing by its
    // time; an event within one step of an earlier one is left out (stage
    // 2's ignition at stage 1's burnout).
    auto m = beispiel();
    m.Umlenkzeit[1] = 100;
    m.Winkel[1] = 80;
    m.IncludeBurnoutTimes = true;
    m.IncludeIgnitionTimes = true;
    m.Abwurfzeitpunkt = 120;
    TAufstiegslauf lauf;
    TUmlenkVorgabe p;
    WinkelprogrammAufbauen(m, p);
    AufstiegsdatenFuellen(m, lauf, 2, 0.04);
    SimulationVorbereiten(m, lauf, p, TGeschwindigkeit);
    auto namen = [&lauf] {
        std::vector<std::string> n;
        for (const auto& u : lauf.Aufstiegsergebnis.Umlenkpunkte) n.push_back(u.Bezeichnung);
        return n;
    };
    EXPECT_EQ(namen(), (std::vector<std::string>{"Start", "Rollprogramm", "Winkelvorgabe", "Verkleidung",
                                                 "Brennschluss 1", "Brennschluss 2"}));
    const auto& l = lauf.Aufstiegsergebnis.Umlenkpunkte;
    EXPECT_TRUE(std::all_of(l.begin(), l.end(), [](const TUmlenkpunktRecord& u) { return u.Hoehe == -1.0; }));

    // An ignition less than one step after a pitch point gets no entry of
    // its own; one exactly one step after it does (a step of 1/16 s, exact
    // in binary).
    m.IncludeBurnoutTimes = false;
    AufstiegsdatenFuellen(m, lauf, 2, 0.0625);
    for (const double t : {149.96875, 149.9375}) {
        m.Umlenkzeit[1] = t;
        WinkelprogrammAufbauen(m, p);
        SimulationVorbereiten(m, lauf, p, TGeschwindigkeit);
        EXPECT_EQ(ereignis(lauf, "Zündung 2") != nullptr, t == 149.9375) << t;
    }
    m.Umlenkzeit[1] = 100;

    // A run fills the entries from the rows it passes.
    m.IncludeBurnoutTimes = true;
    rechnen(m, lauf, 0.04);
    const auto* brennschluss = ereignis(lauf, "Brennschluss 1");
    ASSERT_NE(brennschluss, nullptr);
    EXPECT_GT(brennschluss->Hoehe, 10e3);
    EXPECT_GT(brennschluss->v, 1000.0);
}

TEST_F(Vorbereitung, VerkleidungNachMotor) {
    // Engine Einfach with the option: every row carries the fairing and the
    // engine drops it above 115 km. The second engine has no jettison in
    // flight: the option counts as off, the fairing leaves at its time.
    auto m = beispiel();
    m.DynamicHuel = true;
    m.Abwurfzeitpunkt = 100;
    TAufstiegslauf lauf;
    rechnen(m, lauf, 0.04);
    const auto* v = ereignis(lauf, "Verkleidung");
    ASSERT_NE(v, nullptr);
    EXPECT_GT(v->Hoehe, 115e3);
    EXPECT_TRUE(lauf.Aufstiegsergebnis.HuelleAbgetrennt);
    EXPECT_GT(v->zeitpunkt, 100.0);
    // The event shows the orbit of its row: an apoapsis not below the
    // height the vehicle has reached, a periapsis above the centre (-6378.1
    // km for both would be the orbit of a row not yet computed).
    EXPECT_GE(v->apo, v->Hoehe / 1000.0);
    EXPECT_GT(v->Peri, -6378.0);
    EXPECT_LT(v->Peri, v->apo);

    m.Einfach = false;
    AufstiegsdatenFuellen(m, lauf, 2, 0.04);
    EXPECT_FALSE(lauf.Aufstiegsergebnis.DynamicHuel);
    EXPECT_NEAR(lauf.Aufstiegsdaten[2500].Masse - lauf.Aufstiegsdaten[2501].Masse, 500 + 24, 1e-6);  // 100 s
    rechnen(m, lauf, 0.04);
    v = ereignis(lauf, "Verkleidung");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->zeitpunkt, 100.0);
}

TEST_F(Vorbereitung, NutzlastkorrekturNurInDerEinzelsimulation) {
    // EinzelSimulation subtracts the transfer propellant from the rest mass;
    // the designer's main run does not (its tables subtract it themselves).
    auto m = beispiel_stark();
    m.Umlenkzeit[3] = 250;
    m.Winkel[3] = 0;
    m.OptModus = TApoPeri;
    m.ApogaeumWert = 400;
    m.PerigaeumWert = 200;
    TUmlenkVorgabe p;
    WinkelprogrammAufbauen(m, p);
    TAufstiegslauf a, b;
    AufstiegRechnen(m, a, p, Zeitschritt(m));
    EinzelSimulation(m, b, p);
    EXPECT_EQ(b.difft, 0.04);
    auto korrigiert = a.Aufstiegsergebnis;
    ASSERT_TRUE(NutzlastNachHohmann(m, korrigiert));
    EXPECT_LT(korrigiert.Restmasse, a.Aufstiegsergebnis.Restmasse);
    EXPECT_EQ(b.Aufstiegsergebnis.Restmasse, korrigiert.Restmasse);
    EXPECT_EQ(b.Winkelprogramm.size(), p.size());
}

namespace {

bool bits_gleich(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Rows, record and path points of two contexts, bit for bit; the first
// difference named.
testing::AssertionResult laeufe_gleich(const TAufstiegslauf& a, const TAufstiegslauf& b) {
    if (a.Aufstiegsdaten.size() != b.Aufstiegsdaten.size()) return testing::AssertionFailure() << "Zeilenzahl";
    using Z = TAufstiegssimRecord;
    static constexpr double Z::*spalten[] = {
        &Z::Masse, &Z::Schub, &Z::SchubVakuum, &Z::Schubreal, &Z::Winkel, &Z::Sinwinkeldiff, &Z::FlaecheTop,
        &Z::Flaecheseite, &Z::a, &Z::ax, &Z::ay, &Z::az, &Z::v, &Z::vx, &Z::vy, &Z::vz, &Z::s, &Z::sx, &Z::sy,
        &Z::sz, &Z::vrelativ, &Z::sxunkorrigiert, &Z::Peri, &Z::apo, &Z::Hoehe, &Z::Luftwiderstand, &Z::t};
    for (std::size_t j = 0; j < a.Aufstiegsdaten.size(); ++j) {
        const auto& x = a.Aufstiegsdaten[j];
        const auto& y = b.Aufstiegsdaten[j];
        for (std::size_t k = 0; k < std::size(spalten); ++k)
            if (!bits_gleich(x.*spalten[k], y.*spalten[k]))
                return testing::AssertionFailure()
                       << "Zeile " << j << ", Spalte " << k << ": " << x.*spalten[k] << " / " << y.*spalten[k];
        if (x.Farbe != y.Farbe) return testing::AssertionFailure() << "Zeile " << j << ", Farbe";
    }
    const auto& e = a.Aufstiegsergebnis;
    const auto& f = b.Aufstiegsergebnis;
    const double werte_a[] = {e.Minhoehe, e.Maxhoehe, e.Distanz, e.Gesamtzeit, e.Geschwindigkeit,
                              e.Spitzengeschwindigkeit, e.c3, e.Restmasse, e.Maxzeit, e.Luftwiderstand,
                              e.Lasthoehe, e.Missionszeit, e.Freiflugphase, e.MaxBeschleunigung,
                              e.MaxBeschleunigungZeitpunkt, e.MaxQ, e.MaxQZeitpunkt, e.MaxQhoehe,
                              e.StartBeschleunigung, e.Verlust, e.Schub, e.x0, e.y0, e.z0, e.g0};
    const double werte_b[] = {f.Minhoehe, f.Maxhoehe, f.Distanz, f.Gesamtzeit, f.Geschwindigkeit,
                              f.Spitzengeschwindigkeit, f.c3, f.Restmasse, f.Maxzeit, f.Luftwiderstand,
                              f.Lasthoehe, f.Missionszeit, f.Freiflugphase, f.MaxBeschleunigung,
                              f.MaxBeschleunigungZeitpunkt, f.MaxQ, f.MaxQZeitpunkt, f.MaxQhoehe,
                              f.StartBeschleunigung, f.Verlust, f.Schub, f.x0, f.y0, f.z0, f.g0};
    for (std::size_t k = 0; k < std::size(werte_a); ++k)
        if (!bits_gleich(werte_a[k], werte_b[k])) return testing::AssertionFailure() << "Ergebniswert " << k;
    if (e.Index != f.Index || e.HuelleAbgetrennt != f.HuelleAbgetrennt || e.Freiflugstart.aktiv != f.Freiflugstart.aktiv)
        return testing::AssertionFailure() << "Index oder Schalter";
    const TOrbitalelements* bahnen_a[] = {&e.Bahn, &e.Zielbahn, &e.Zwischenbahn, &e.Freiflugphasenbahn};
    const TOrbitalelements* bahnen_b[] = {&f.Bahn, &f.Zielbahn, &f.Zwischenbahn, &f.Freiflugphasenbahn};
    for (std::size_t k = 0; k < 4; ++k)
        if (std::memcmp(bahnen_a[k], bahnen_b[k], sizeof(TOrbitalelements)) != 0)
            return testing::AssertionFailure() << "Bahn " << k;
    if (e.Umlenkpunkte.size() != f.Umlenkpunkte.size()) return testing::AssertionFailure() << "Ereigniszahl";
    for (std::size_t k = 0; k < e.Umlenkpunkte.size(); ++k) {
        const auto& u = e.Umlenkpunkte[k];
        const auto& w = f.Umlenkpunkte[k];
        if (u.Bezeichnung != w.Bezeichnung || !bits_gleich(u.zeitpunkt, w.zeitpunkt) || !bits_gleich(u.Hoehe, w.Hoehe) ||
            !bits_gleich(u.v, w.v) || !bits_gleich(u.a, w.a) || !bits_gleich(u.Dist, w.Dist) ||
            !bits_gleich(u.Peri, w.Peri) || !bits_gleich(u.apo, w.apo))
            return testing::AssertionFailure() << "Ereignis " << k << " " << u.Bezeichnung;
    }
    for (const auto liste : {&TAufstiegslauf::Bahnpunkte, &TAufstiegslauf::BahnpunkteAlt}) {
        const auto& p = a.*liste;
        const auto& q = b.*liste;
        if (p.size() != q.size()) return testing::AssertionFailure() << "Bahnpunktzahl";
        for (std::size_t k = 0; k < p.size(); ++k)
            if (!bits_gleich(p[k].t, q[k].t) || !bits_gleich(p[k].x, q[k].x) || !bits_gleich(p[k].y, q[k].y) ||
                !bits_gleich(p[k].z, q[k].z))
                return testing::AssertionFailure() << "Bahnpunkt " << k;
    }
    return testing::AssertionSuccess();
}

}  // namespace

TEST_F(Vorbereitung, ZeilenvorlageGibtDieLaeufeEinerFrischenFuellung) {
    // The rows filled once and put back for each run give, run after run,
    // the rows, record and path points of a fresh EinzelSimulation: after a
    // run that crashed early and one that flew every row, after the pad
    // hold of the second engine ended at other rows, after a fairing
    // jettison, a coast that moved the row times and a vacuum burn, and
    // with an ignition after 0 s (the engine Einfach writes its own times).
    struct Fall {
        const char* name;
        TAufstiegsmodell m;
    };
    auto haltend = beispiel();
    haltend.Einfach = false;
    haltend.Schub[1] = haltend.SchubV[1] = 1000;  // lifts off after about 32 s
    auto fortgesetzt = beispiel_stark();
    fortgesetzt.DynamicHuel = true;
    fortgesetzt.FreiflugStartVorgabe = {200, 0, true};
    fortgesetzt.FreiflugEndeVorgabe = {0, 0, false};
    auto spaet = beispiel();
    spaet.Zuendzeiten[1] = 3;
    spaet.Zuendzeiten[2] = 153;
    auto alt = fortgesetzt;
    alt.Einfach = false;
    const Fall faelle[] = {{"Einfach", beispiel()}, {"Rampe", haltend}, {"Freiflug", fortgesetzt},
                           {"Zuendung nach 0 s", spaet}, {"zweiter Motor mit Freiflug", alt}};
    const TUmlenkVorgabe programme[] = {
        {{90, 0}, {90, 5}, {70, 40}, {30, 150}, {30, 100000}},
        {{90, 0}, {90, 5}, {-30, 30}, {-30, 100000}},  // down again
        {{90, 0}, {90, 5}, {20, 20}, {5, 150}, {5, 100000}},
        {{90, 0}, {90, 5}, {70, 40}, {30, 150}, {30, 100000}},
    };
    bool freiflug = false;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TZeilenvorlage vorlage;
        TAufstiegslauf wieder;
        for (std::size_t k = 0; k < std::size(programme); ++k) {
            SCOPED_TRACE(k);
            TAufstiegslauf frisch;
            const bool ok = EinzelSimulation(f.m, frisch, programme[k]);
            EXPECT_EQ(EinzelSimulation(f.m, wieder, programme[k], vorlage), ok);
            EXPECT_TRUE(laeufe_gleich(wieder, frisch));
            freiflug = freiflug || frisch.Aufstiegsergebnis.Freiflugphase > 0;
        }
    }
    EXPECT_TRUE(freiflug);
}
