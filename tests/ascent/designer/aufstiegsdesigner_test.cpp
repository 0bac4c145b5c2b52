// The ascent designer without its window: binding and write-back, the
// conversions and the start summary, the runs and their result tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "ascent/designer/aufstiegsdesigner.hpp"
#include "ascent/designer/aufstiegsdesigner_ausgabe.hpp"
#include "ascent/designer_test_hilfe.hpp"
#include "ascent/engine/aufstiegsvorbereitung.hpp"
#include "vehicles/editors/zorbel_editor.hpp"

using namespace designer_test;

namespace {

// A designer bound to vehicle n with mode `modus` (item index + 1).
TAufstiegsdesigner gebunden(int n, int modus = 4)
{
    TAufstiegsdesigner d;
    d.ZorbelAuswaehlen(n);
    d.Felder.Rechenmodus = modus - 1;
    return d;
}

}  // namespace

// ---------------------------------------------------------------------------
// Binding and write-back

TEST_F(DesignerTest, LadenZeigtSchubInKnUndLeereStufeMitAnzahlEinsUndSetztDieErde)
{
    // The record's own body is Mars: loading always flies from the Earth.
    Zorbelliste[kDreistufer].Radiushimmelskoerper = 3389500;
    Zorbelliste[kDreistufer].MasseHimmelskoerper = 6.417e23;
    Zorbelliste[kDreistufer].Rotationsgeschwindigkeit = 241;
    Zorbelliste[kDreistufer].Atmosphere = AtMars;
    TAufstiegsdesigner d;
    d.ZorbelAuswaehlen(kDreistufer);

    EXPECT_EQ(d.Bezeichnung, "Dreistufer");
    EXPECT_EQ(d.Zorbelnindex(), kDreistufer);
    EXPECT_NEAR(d.Felder.Schub[1], 4446.6666667, 1e-6);
    EXPECT_DOUBLE_EQ(d.Felder.Schubboden[1], 4002.0);
    EXPECT_DOUBLE_EQ(d.Felder.Schubboden[3], 105.6);
    // Stage 4 holds stray values in the file but has no full mass.
    EXPECT_EQ(d.Felder.Leermasse[4], 0.0);
    EXPECT_EQ(d.Felder.Impuls[4], 0.0);
    EXPECT_EQ(d.Felder.Schub[4], 0.0);
    EXPECT_EQ(d.Felder.Anzahl[4], 1.0);
    EXPECT_EQ(d.Modell.Stufenzahl, 3);
    EXPECT_EQ(d.Felder.Umlenkzeit[6], 150.0);
    EXPECT_EQ(d.Felder.Rechenmodus, 3);
    EXPECT_EQ(d.Vlabel, "1.500 m/s");
    EXPECT_EQ(Startvorgaben.VorgabeKoerperradius, 6378100.0);
    EXPECT_EQ(Startvorgaben.VorgabeKoerpermasse, 5.9722e24);
    EXPECT_EQ(Startvorgaben.VorgabeRotationsgeschwindigkeit, 465.1);
    EXPECT_EQ(Atmosphaerenwahl, AtErde);
    EXPECT_EQ(Startvorgaben.VorgabeStartwinkelkonstant, 10.0);
}

TEST_F(DesignerTest, ZurueckschreibenSpeichertNewtonUndGanzeAnzahlen)
{
    TAufstiegsdesigner d;
    EXPECT_EQ(d.SchreibenButonClick().Meldung, kNichtGebunden);
    EXPECT_FALSE(anwendung::Anwendungsdaten().Modified);

    d.ZorbelAuswaehlen(kEinstufer);
    d.Felder.Schub[1] = 2000.5;
    d.Felder.Schubboden[1] = 1700;
    d.Felder.Anzahl[1] = 2.7;
    d.Felder.Winkel[9] = 12;
    d.Felder.Umlenkzeit[9] = 300;
    ASSERT_FALSE(d.SchreibenButonClick());
    // Sorted: Dreistufer, Einstufer, Zweistufer.
    EXPECT_EQ(Zorbelliste[1].Name, "Dreistufer");
    const Zorbelntyp& z = Zorbelliste[static_cast<std::size_t>(d.Zorbelnindex())];
    EXPECT_EQ(z.Name, "Einstufer");
    EXPECT_DOUBLE_EQ(z.Schub[1], 2000500.0);
    EXPECT_DOUBLE_EQ(z.SchubBoden[1], 1700000.0);
    EXPECT_EQ(z.Anzahl[1], 2);
    EXPECT_EQ(z.Umlenkwinkel[9], 12.0);
    EXPECT_EQ(z.Calcmodus, TGeschwindigkeit);
    EXPECT_TRUE(z.StartAequator);
    EXPECT_TRUE(anwendung::Anwendungsdaten().Modified);
    // Outside C3 mode the write-back converts the target orbit into the
    // target speed ("Bahn in v") and stores no C3.
    EXPECT_NEAR(z.Geschwindigkeit, 8187.8, 1.0);
    EXPECT_EQ(z.ZielC3, 0.0);
}

TEST_F(DesignerTest, ZweitesZurueckschreibenNachDemSortierenAendertNurDieGebundeneZorbel)
{
    TAufstiegsdesigner d;
    d.ZorbelAuswaehlen(kZweistufer);  // number 1 of the unsorted table
    ASSERT_FALSE(d.SchreibenButonClick());
    ASSERT_EQ(Zorbelliste[1].Name, "Dreistufer");
    const Zorbelntyp dreistufer = Zorbelliste[1];
    d.Felder.Nutzlast = 777;
    ASSERT_FALSE(d.SchreibenButonClick());
    EXPECT_EQ(Zorbelliste[1].Nutzlast, dreistufer.Nutzlast);
    EXPECT_EQ(Zorbelliste[1].Vollmasse[3], dreistufer.Vollmasse[3]);
    EXPECT_EQ(Zorbelliste[3].Name, "Zweistufer");
    EXPECT_EQ(Zorbelliste[3].Nutzlast, 777.0);
}

TEST_F(DesignerTest, BindungUeberstehtSortierenUmbenennenUndLoeschenAndererFenster)
{
    TAufstiegsdesigner a, b;
    a.ZorbelAuswaehlen(kEinstufer);
    b.ZorbelAuswaehlen(kEinstufer);

    // The main window sorts: Einstufer stays number 2, Zweistufer moves.
    ZorbellisteSortieren(Zorbelliste, Zorbelanzahl);
    b.ZorbelAuswaehlen(3);
    ASSERT_EQ(b.Bezeichnung, "Zweistufer");
    // The other window renames its vehicle and deletes the first one.
    b.ZorbelUmbenennen("Aaa");
    EXPECT_EQ(Zorbelliste[1].Name, "Aaa");
    EXPECT_EQ(a.Zorbelnindex(), 3);
    a.BindungAktualisieren();
    EXPECT_EQ(a.Bezeichnung, "Einstufer");
    ZorbelLoeschen(1);
    EXPECT_EQ(a.Zorbelnindex(), 2);
    EXPECT_EQ(b.Zorbelnindex(), 0);
    b.BindungAktualisieren();
    EXPECT_EQ(b.Bezeichnung, "");
    EXPECT_EQ(b.SchreibenButonClick().Meldung, kNichtGebunden);
    // Reading another file unbinds: no record of it is the bound one.
    ASSERT_TRUE(ZorbeldateiLesen("Aufstieg.qivdat").ok);
    EXPECT_EQ(a.Zorbelnindex(), 0);
}

TEST_F(DesignerTest, KopieEinerZorbelLaesstDenDesignerAnSeinemOriginal)
{
    // A copy appended as a new vehicle, by the main window's editor
    // ("Anfügen" with "Vorbelegen") or by the designer's "Zorbel anfügen",
    // is a vehicle of its own, also when its name sorts before the
    // original's.
    struct Fall {
        bool editor;
        const char* name;
    };
    for (const Fall& f : {Fall{true, "Zweistufer B"}, Fall{true, "Aaa Kopie"}, Fall{false, "Zweistufer B"},
                          Fall{false, "Aaa Kopie"}}) {
        SCOPED_TRACE(std::string(f.editor ? "Editor " : "Designer ") + f.name);
        zuruecksetzen();
        fahrzeuge_laden();
        TAufstiegsdesigner a, b;
        a.ZorbelAuswaehlen(kZweistufer);
        if (f.editor) {
            Zorbelntyp kopie = Zorbelliste[kZweistufer];
            kopie.Name = f.name;
            ASSERT_FALSE(zorbeleditor::ZorbelAnfuegen(kopie));
            b.ZorbelAuswaehlen(4);
        } else {
            b.ZorbelAuswaehlen(kZweistufer);
            ASSERT_FALSE(b.ZorbelAnfuegen(f.name));
        }
        ASSERT_EQ(b.Bezeichnung, f.name);
        a.BindungAktualisieren();
        EXPECT_EQ(a.Bezeichnung, "Zweistufer");

        // Each window writes back into its own vehicle, before and after the
        // write-backs sort the table.
        for (int runde = 0; runde < 2; ++runde) {
            b.Felder.Nutzlast = 999 + runde;
            ASSERT_FALSE(b.SchreibenButonClick());
            a.Felder.Nutzlast = 555 + runde;
            ASSERT_FALSE(a.SchreibenButonClick());
            a.BindungAktualisieren();
            b.BindungAktualisieren();
            ASSERT_EQ(a.Bezeichnung, "Zweistufer");
            ASSERT_EQ(b.Bezeichnung, f.name);
            EXPECT_EQ(Zorbelliste[static_cast<std::size_t>(a.Zorbelnindex())].Nutzlast, 555.0 + runde);
            EXPECT_EQ(Zorbelliste[static_cast<std::size_t>(b.Zorbelnindex())].Nutzlast, 999.0 + runde);
        }
        EXPECT_EQ(Zorbelanzahl, 4);
    }
}

TEST_F(DesignerTest, ZurueckschreibenSpeichertDieInklinationDesEigenenLaufs)
{
    // The record's inclination comes from this window's last run of this
    // vehicle; the program-wide last run may be another window's.
    enum class Lauf { Keiner, AndererDesigner, Eigener };
    for (Lauf lauf : {Lauf::Keiner, Lauf::AndererDesigner, Lauf::Eigener}) {
        SCOPED_TRACE(static_cast<int>(lauf));
        zuruecksetzen();
        fahrzeuge_laden();
        Zorbelliste[kZweistufer].Bahninkl = 12.5;
        TAufstiegsdesigner d = gebunden(kZweistufer);
        if (lauf == Lauf::AndererDesigner) {
            TAufstiegsdesigner e = gebunden(kEinstufer);
            ASSERT_TRUE(e.NeuberechnenClick(false).gelaufen);
        } else if (lauf == Lauf::Eigener) {
            ASSERT_TRUE(d.NeuberechnenClick(false).gelaufen);
        }
        const double erwartet = lauf == Lauf::Eigener ? Aufstiegslauf.Aufstiegsergebnis.Bahn.Inklpi : 12.5;
        if (lauf != Lauf::Keiner) {
            ASSERT_GT(std::fabs(Aufstiegslauf.Aufstiegsergebnis.Bahn.Inklpi - 12.5), 1.0);
        }
        ASSERT_FALSE(d.SchreibenButonClick());
        EXPECT_EQ(Zorbelliste[static_cast<std::size_t>(d.Zorbelnindex())].Bahninkl, erwartet);
    }
}

// ---------------------------------------------------------------------------
// Fields, conversions, summary

TEST_F(DesignerTest, EingabefelderLoeschenSetztAllesAufNullUndAnzahlenAufEins)
{
    TAufstiegsdesigner d;
    d.ZorbelAuswaehlen(kDreistufer);
    d.EingabefelderLoeschenClick();
    for (const std::string& n : Feldnamen()) {
        const double erwartet = n.rfind("Anzahl", 0) == 0 ? 1.0 : 0.0;
        EXPECT_EQ(*FeldZeiger(d.Felder, n), erwartet) << n;
    }
    EXPECT_EQ(d.Felder.MaxG, 0.0);
    EXPECT_EQ(d.Felder.Nutzlast, 0.0);
    EXPECT_EQ(d.Felder.Perigaeum, 0.0);
    EXPECT_EQ(FeldZeiger(d.Felder, "Vollmasse7"), nullptr);
    EXPECT_EQ(FeldZeiger(d.Felder, "Winkel0"), nullptr);
    EXPECT_EQ(FeldZeiger(d.Felder, "Gibtsnicht"), nullptr);

    // No stage is left: a run says so, and the write-back stores no stage
    // count of the vehicle loaded before.
    d.Felder.Rechenmodus = TGeschwindigkeit - 1;
    try {
        d.NeuberechnenClick(false);
        ADD_FAILURE() << "nicht abgelehnt";
    } catch (const Rechenfehler& e) {
        EXPECT_STREQ(e.what(), "Keine Stufe hat eine Vollmasse größer als 0: es gibt kein Fahrzeug zu simulieren.");
    }
    ASSERT_FALSE(d.SchreibenButonClick());
    EXPECT_EQ(Zorbelliste[static_cast<std::size_t>(d.Zorbelnindex())].Stufenzahl, 0);
}

TEST_F(DesignerTest, StartsummeZaehltNurDenSchubDerBeiNullGezuendetenStufen)
{
    TDesignerFelder f;
    f.Nutzlast = 1000;
    f.Verkleidung = 500;
    f.Vollmasse[1] = 100000;
    f.Schubboden[1] = 1800;
    f.Anzahl[1] = 1;
    f.Vollmasse[2] = 20000;  // two boosters lit at 0 s
    f.Schubboden[2] = 300;
    f.Anzahl[2] = 2;
    f.Vollmasse[3] = 5000;  // a core stage lit at 0.01 s
    f.Schubboden[3] = 100;
    f.Zuendung[3] = 0.01;
    f.Anzahl[3] = 1;
    // m = 1500 + 100000 + 40000 + 5000 = 146500 kg, F = 1800 + 600 kN,
    // a = 2400000 / 146500 = 16.38 m/s^2.
    EXPECT_EQ(StartdatenText(f), "Startmasse: 146.500 kg, Schub: 2.400,00 kN, Beschleunigung: 16,38 m/s");
    // All fields cleared: no mass, no acceleration (not "NaN").
    EingabefelderLoeschen(f);
    EXPECT_EQ(StartdatenText(f), "Startmasse: 0 kg, Schub: 0,00 kN, Beschleunigung: 0,00 m/s");
}

TEST_F(DesignerTest, ZielumrechnungenGegenVisViva)
{
    TAufstiegsmodell m;
    // GM = 6.67408e-11 * 5.9722e24; r = 6378100 m + 200 km.
    m.PerigaeumWert = 200;
    m.ApogaeumWert = 200;
    m.GeschwWert = 11000;
    // C3 = v^2 - 2 GM / r = -186788.2 m^2/s^2.
    EXPECT_NEAR(InC3(m), -0.1867882, 1e-6);
    m.C3Wert = 10e6;  // v = sqrt(2 GM / r + C3) = 11453.68 m/s
    EXPECT_NEAR(InGeschw(m), 11453.68, 0.01);
    // 160.9 x 200 km orbit: perigee speed 7819.04 m/s, circularising at
    // 200 km 11.61 m/s, rotation term sin 61.2 cos 28.8 * 465.1 = 357.16 m/s
    // (table sine and cosine).
    EXPECT_NEAR(BahnInV(m), 8187.81, 0.5);
}

TEST_F(DesignerTest, UmrechnungenNehmenDieAktuellenFelderUndStartwerte)
{
    // The buttons convert what the fields hold now, with the start
    // conditions as they are now; only the converted field changes. Values
    // worked by hand as in ZielumrechnungenGegenVisViva (target 200 km).
    struct Fall {
        const char* knopf;
        std::function<void(TAufstiegsdesigner&)> eingeben, druecken;
        double TDesignerFelder::*ergebnis;
        double erwartet, toleranz;
    };
    const Fall faelle[] = {
        {"in C3", [](TAufstiegsdesigner& d) { d.Felder.Geschw = 11000; },
         [](TAufstiegsdesigner& d) { d.Button1Click(); }, &TDesignerFelder::c3input, -0.1867882, 1e-6},
        {"in Geschw", [](TAufstiegsdesigner& d) { d.Felder.c3input = 10; },
         [](TAufstiegsdesigner& d) { d.C3inVClick(); }, &TDesignerFelder::Geschw, 11453.68, 0.01},
        // Launch due east (azimuth 90 degrees): sin 0 drops the rotation
        // term, 7819.04 + 11.61 m/s remain.
        {"Bahn in v", [](TAufstiegsdesigner&) { Startvorgaben.VorgabeInklination = 90; },
         [](TAufstiegsdesigner& d) { d.BahninVClick(); }, &TDesignerFelder::Geschw, 7830.65, 0.5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        zuruecksetzen();
        TAufstiegsdesigner d;
        d.FelderLesen();  // an earlier reading with the start values
        f.eingeben(d);
        d.Felder.Nutzlast = 5000;
        d.Felder.Vollmasse[1] = 123456;
        d.Felder.Einfach = true;
        TDesignerFelder erwartet = d.Felder;
        f.druecken(d);
        EXPECT_NEAR(d.Felder.*f.ergebnis, f.erwartet, f.toleranz);
        erwartet.*f.ergebnis = d.Felder.*f.ergebnis;
        for (const std::string& n : Feldnamen())
            EXPECT_EQ(*FeldZeiger(d.Felder, n), *FeldZeiger(erwartet, n)) << n;
        EXPECT_TRUE(d.Felder.Einfach);
    }
}

// A value beyond the common input limit is refused at its field and leaves
// the converted field as it was ("in C3" of 1E308 m/s showed "INF").
TEST_F(DesignerTest, UmrechnungenWeisenZuGrosseWerteAb)
{
    TAufstiegsdesigner d;
    d.Felder.Geschw = 1e308;
    d.Felder.c3input = 5;
    const Eingabefehler f = d.Button1Click();
    EXPECT_EQ(f.Feld, "Geschw");
    EXPECT_EQ(f.Meldung, "Die Zielgeschwindigkeit darf höchstens 1.000.000.000.000 betragen.");
    EXPECT_EQ(d.Felder.c3input, 5);
    d.Felder.c3input = 1e308;
    EXPECT_EQ(d.C3inVClick().Feld, "c3input");
    d.Felder.Apogaeum = 1e13;
    EXPECT_EQ(d.BahninVClick().Feld, "Apogaeum");
    EXPECT_EQ(d.Felder.Geschw, 1e308);
}

TEST_F(DesignerTest, FeldNachkommastellenNachGroesse)
{
    EXPECT_EQ(FeldNachkommastellen(10000.5), 0);
    EXPECT_EQ(FeldNachkommastellen(10000), 1);
    EXPECT_EQ(FeldNachkommastellen(1000.5), 1);
    EXPECT_EQ(FeldNachkommastellen(1000), 2);
    EXPECT_EQ(StufeAusFeldname("Vollmasse3"), 3);
    EXPECT_EQ(StufeAusFeldname("Umlenkzeit9"), 9);
    EXPECT_EQ(StufeAusFeldname("Nutzlast"), 0);
}

// ---------------------------------------------------------------------------
// Runs

TEST_F(DesignerTest, NeuberechnenOhneModusOderOhneZorbel)
{
    TAufstiegsdesigner frei;
    erg::SetGridHeader(erg::ErgTab(), {"unberührt"});
    const TDurchfuehrung ohne_zorbel = frei.NeuberechnenClick(true);
    EXPECT_TRUE(ohne_zorbel.Meldung.empty());
    EXPECT_FALSE(ohne_zorbel.gelaufen);
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "unberührt");

    TAufstiegsdesigner d = gebunden(kZweistufer, 0);
    const TDurchfuehrung r = d.NeuberechnenClick(true);
    EXPECT_EQ(r.Meldung, "Wählen sie zuerst einen Modus aus!");
    EXPECT_FALSE(r.gelaufen);
}

TEST_F(DesignerTest, ZuSchnelleNeigungWirdAbgewiesenUndNichtsLaeuft)
{
    TAufstiegsdesigner d = gebunden(kZweistufer);
    Startvorgaben.VorgabeStartwinkel = 90;
    Startvorgaben.VorgabeStartwinkelkonstant = 5;
    d.Felder.Winkel[1] = 80;
    d.Felder.Umlenkzeit[1] = 20;
    d.Felder.Winkel[2] = 60;
    d.Felder.Umlenkzeit[2] = 30;
    const TDurchfuehrung r = d.NeuberechnenClick(true);
    // 20 degrees in 10 s is 2 degrees per second.
    EXPECT_EQ(r.Meldung, "Zeitintervall zwischen zwei Winkeln zu klein (20,0 und 30,0 s / 2,0 Grad/s)\r"
                         "Überschreitet maximalen Drehwinkel von 1,2 Grad");
    EXPECT_FALSE(r.gelaufen);
    EXPECT_TRUE(Aufstiegslauf.Aufstiegsdaten.empty());
    // "Keine Einschränkung der Neigungsrate" lets it run.
    d.Modell.NoRolllimit = true;
    EXPECT_TRUE(d.NeuberechnenClick(false).gelaufen);
}

TEST_F(DesignerTest, BeispielfahrzeugVerlusteUndRestmasse)
{
    TAufstiegsdesigner d = gebunden(kZweistufer);
    d.Felder.MaxG = 0;
    ASSERT_EQ(d.Felder.Geschw, 50000.0);
    ASSERT_TRUE(d.Felder.Einfach);
    const TDurchfuehrung r = d.NeuberechnenClick(true);
    ASSERT_TRUE(r.gelaufen);
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    // 3000 ln(121500 / 31500) + 4000 ln 7 = 11833.4 m/s (rocket equation).
    EXPECT_NEAR(wert(t, "Verluste:") + wert(t, "Bahnneigung / letzte Geschwindigkeit", 3), 11833.4, 10.0);
    // The payload plus at most one row (0.04 s) of stage 2's 45 kg/s.
    EXPECT_NEAR(wert(t, "Resttreibstoff / theoretische Nutzlast"), 1.8, 1.8);
    EXPECT_EQ(wert(t, "Resttreibstoff / theoretische Nutzlast", 3), 1000.0);
    // The transfer rows use the rest mass raised by stage 2's dry mass.
    EXPECT_NEAR(Aufstiegslauf.Aufstiegsergebnis.Restmasse, 3001.8, 1.8);
    // Per-stage run of stage 1 only.
    EXPECT_FALSE(std::isnan(wert(t, "Stufe 1 Maximalgeschwindigkeit")));
    EXPECT_TRUE(std::isnan(wert(t, "Stufe 2 Maximalgeschwindigkeit")));
    EXPECT_EQ(Stufenkurven.StufenHoehenkurven[1].size(), Aufstiegslauf.Aufstiegsdaten.size());
    // After a run the target speed follows the target orbit ("Bahn in v").
    EXPECT_NEAR(d.Felder.Geschw, 8187.8, 1.0);
    // The reserve: ideal speed with 1000 kg payload on both stages and the
    // 500 kg fairing on stage 1, 11833.42 m/s as above, less the target
    // speed. Payload and fairing swapped would give 3000 ln(121500 / 31500)
    // + 4000 ln(20500 / 2500) = 12466.32 m/s.
    EXPECT_EQ(d.Vlabel, VlabelText(11833.42 - d.Felder.Geschw));
    EXPECT_NE(d.Vlabel, VlabelText(12466.32 - d.Felder.Geschw));

    // "Einfach" unticked: the second engine's losses are the same sum, not 0.
    d.Felder.Einfach = false;
    d.Felder.Geschw = 50000;
    ASSERT_TRUE(d.NeuberechnenClick(true).gelaufen);
    EXPECT_NEAR(wert(t, "Verluste:") + wert(t, "Bahnneigung / letzte Geschwindigkeit", 3), 11833.4, 10.0);
}

TEST_F(DesignerTest, LeereStufeUnterEinerGefuelltenFliegtWieOhneSie)
{
    // The two-stage example with its upper stage moved to stage 3 (stage 2
    // empty) writes the example's table: stage 1's per-stage run and the
    // main run as before, no per-stage run of the empty stage. Stage 1's
    // peak speed stays below its rocket equation, 3000 ln(121500/31500) =
    // 4049.8 m/s.
    TAufstiegsdesigner a = gebunden(kZweistufer);
    a.Felder.MaxG = 0;
    ASSERT_TRUE(a.NeuberechnenClick(false).gelaufen);
    const erg::TErgebnisTabelle beispiel = erg::ErgTab();
    EXPECT_LT(wert(beispiel, "Stufe 1 Maximalgeschwindigkeit"), 4049.8);

    TAufstiegsdesigner b = gebunden(kZweistufer);
    b.Felder.MaxG = 0;
    stufe_verschieben(b.Felder, 2, 3);
    ASSERT_TRUE(b.NeuberechnenClick(false).gelaufen);
    EXPECT_EQ(b.Modell.Stufenzahl, 3);
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    ASSERT_EQ(beschriftungen(t), beschriftungen(beispiel));
    for (int z = 1; z < t.RowCount(); ++z)
        for (int c = 1; c < t.ColCount(); ++c)
            EXPECT_EQ(t.Cell(c, z), beispiel.Cell(c, z)) << t.Cell(0, z) << " " << c;
    EXPECT_TRUE(Stufenkurven.StufenHoehenkurven[2].empty());

    // A stage with propellant but no dry mass leaves nothing to fly once the
    // stage above it is spent (stage 2 of three, at 450 s): its per-stage
    // run is refused, naming the field.
    TAufstiegsdesigner c = gebunden(kDreistufer);
    c.Felder.Leermasse[1] = 0;
    try {
        c.NeuberechnenClick(false);
        ADD_FAILURE() << "nicht abgelehnt";
    } catch (const Rechenfehler& e) {
        EXPECT_EQ(e.Feld(), "Leermasse1");
    }
}

// The sum of the stages' rocket-equation speeds of a model, Impuls ln(m0 /
// m1) with the stages stacked one after the other on the payload and no
// fairing (a lighter stack only raises it), plus the Earth's rotation at the
// equator, 465,1 m/s: more than any flight of the model can reach.
double raketengleichung_grenze(const TAufstiegsmodell& m)
{
    double summe = 465.1;
    for (std::size_t k = 1; k <= static_cast<std::size_t>(m.Stufenzahl); ++k) {
        double m0 = m.NutzlastWert;
        for (std::size_t j = k; j <= static_cast<std::size_t>(m.Stufenzahl); ++j)
            m0 += m.Anzahl[j] * m.VollM[j];
        const double m1 = m0 - m.Anzahl[k] * (m.VollM[k] - m.LeerM[k]);
        summe += m.SpezImpuls[k] * std::log(m0 / m1);
    }
    return summe;
}

TEST_F(DesignerTest, MitgelieferteStufenBrennenIhreBrenndauerMitIhremTreibstoff)
{
    // Every stage of every shipped vehicle: its thrust over its burn time
    // needs no more propellant than it carries (within 2 %): the larger of
    // its two thrusts times the burn time at most 1,02 times the propellant,
    // Vollmasse - Leermasse, times the exhaust speed ("ImpulsVac"), all per
    // unit as the file holds them. So no stage stops before its burn time
    // is over, and the run's thrust lasts as the file's times say.
    ASSERT_NO_FATAL_FAILURE(mitgelieferte_zorbeln_laden());
    for (int nr = 1; nr <= Zorbelanzahl; ++nr) {
        const Zorbelntyp& z = Zorbelliste[static_cast<std::size_t>(nr)];
        for (std::size_t i = 1; i <= static_cast<std::size_t>(z.Stufenzahl); ++i) {
            SCOPED_TRACE(z.Name + ", Stufe " + std::to_string(i));
            const double treibstoff = z.Vollmasse[i] - z.Leermasse[i];
            ASSERT_GT(treibstoff, 0.0);
            ASSERT_GT(z.Impuls[i], 0.0);
            ASSERT_GT(z.Brennzeit[i], 0.0);
            EXPECT_LE(std::max(z.Schub[i], z.SchubBoden[i]) * z.Brennzeit[i], 1.02 * treibstoff * z.Impuls[i]);
            TAufstiegsdesigner d = gebunden(nr, 3);
            d.FelderLesen();
            EXPECT_EQ(Brenndauer(d.Modell, static_cast<int>(i)), z.Brennzeit[i]);
        }
    }
}

TEST_F(DesignerTest, MitgelieferteZorbelnFliegenNichtSchnellerAlsIhrTreibstoffErlaubt)
{
    // Every shipped vehicle, as shipped and with each of its stages emptied
    // (full mass = dry mass, thrust and burn time left as they are), with
    // either engine at 0,5-s steps, flown as shipped (straight up, mode "Apo
    // und Perigäum") and turned east from the equator (70 degrees at 25 s,
    // 40 at 60 s, 20 at 120 s, 5 at 200 s, 0 at 300 s) until its stages are
    // spent: no row of a run is faster than the sum of the rocket-equation
    // speeds of the vehicle flown (raketengleichung_grenze; an emptied stage
    // adds nothing to it, so emptying never raises it). (When a stage's
    // thrust did not end with its propellant, "Electron" turned east
    // reached 10 337 m/s against its 9 570,8.) An emptied stage flies
    // exactly as the same stage without engines.
    ASSERT_NO_FATAL_FAILURE(mitgelieferte_zorbeln_laden());
    constexpr double dt = 0.5;
    auto fliegen = [](const TAufstiegsmodell& m, TAufstiegslauf& lauf) {
        TUmlenkVorgabe programm;
        WinkelprogrammAufbauen(m, programm);
        AufstiegRechnen(m, lauf, programm, dt);
        double hoechste = 0;
        for (int j = 0; j <= lauf.Aufstiegsergebnis.Index; ++j)
            hoechste = std::max(hoechste, lauf.Aufstiegsdaten[static_cast<std::size_t>(j)].v);
        return hoechste;
    };
    for (int nr = 1; nr <= Zorbelanzahl; ++nr) {
        const Zorbelntyp& z = Zorbelliste[static_cast<std::size_t>(nr)];
        for (int leer = 0; leer <= z.Stufenzahl; ++leer)
            for (bool gedreht : {false, true})
                for (bool einfach : {false, true}) {
                    SCOPED_TRACE(z.Name + (leer ? ", Stufe " + std::to_string(leer) + " leer" : "") +
                                 (gedreht ? ", gedreht" : "") + (einfach ? ", Einfach" : ""));
                    TAufstiegsdesigner d = gebunden(nr, gedreht ? 4 : 3);
                    d.Felder.Einfach = einfach;
                    if (leer)
                        d.Felder.Vollmasse[static_cast<std::size_t>(leer)] =
                            d.Felder.Leermasse[static_cast<std::size_t>(leer)];
                    if (gedreht) {
                        const double t[] = {25, 60, 120, 200, 300}, w[] = {70, 40, 20, 5, 0};
                        for (std::size_t i = 0; i < 5; ++i) {
                            d.Felder.Umlenkzeit[i + 1] = t[i];
                            d.Felder.Winkel[i + 1] = w[i];
                        }
                        d.Felder.Geschw = 50000;
                        Startvorgaben.VorgabeGeoBreite = 0;
                        Startvorgaben.VorgabeInklination = 90;
                    }
                    d.FelderLesen();
                    TAufstiegslauf lauf;
                    EXPECT_LE(fliegen(d.Modell, lauf), raketengleichung_grenze(d.Modell));
                    EXPECT_LE(lauf.Aufstiegsergebnis.Geschwindigkeit, raketengleichung_grenze(d.Modell));
                    if (!leer || gedreht || einfach)
                        continue;
                    TAufstiegsmodell ohne_triebwerk = d.Modell;
                    const std::size_t k = static_cast<std::size_t>(leer);
                    ohne_triebwerk.Schub[k] = ohne_triebwerk.SchubV[k] = 0;
                    TAufstiegsmodell leer_mit_triebwerk = d.Modell;
                    ohne_triebwerk.MaxG = leer_mit_triebwerk.MaxG = 0;
                    TAufstiegslauf a, b;
                    EXPECT_EQ(fliegen(leer_mit_triebwerk, a), fliegen(ohne_triebwerk, b));
                    EXPECT_EQ(a.Aufstiegsergebnis.Index, b.Aufstiegsergebnis.Index);
                    EXPECT_EQ(a.Aufstiegsergebnis.Geschwindigkeit, b.Aufstiegsergebnis.Geschwindigkeit);
                }
    }
}

TEST_F(DesignerTest, MitgelieferteZorbelnMitEinerZusaetzlichenStufeFliegenIhreStufenPhysikalisch)
{
    // Each shipped vehicle with one of its empty stages filled as a user
    // types it: 1000 kg of full mass alone (never burning, gone after lift-
    // off), or a small stage of its own (1000/100 kg, 30 kN for 50 s from
    // lift-off, burning beside the first stage). Every per-stage run, with
    // either engine at 1-s steps, stays within what a launcher can reach
    // (a stage pushing a single dry mass reached 122 564 m/s): no peak speed
    // of 20 000 m/s, no height beyond 100 000 km, no periapsis below the
    // centre of the Earth; while its stages burn, a per-stage run carries
    // the masses of the whole vehicle's rows.
    ASSERT_NO_FATAL_FAILURE(mitgelieferte_zorbeln_laden());
    struct Fuellung {
        const char* name;
        double voll, leer, schub, dauer;
    } const fuellungen[] = {{"nur Vollmasse", 1000, 0, 0, 0}, {"kleine Stufe", 1000, 100, 30, 50}};
    for (int nr = 1; nr <= Zorbelanzahl; ++nr) {
        const std::string name = Zorbelliste[static_cast<std::size_t>(nr)].Name;
        for (std::size_t i = 1; i <= 6; ++i)
            for (const Fuellung& f : fuellungen)
                for (bool einfach : {true, false}) {
                    if (Zorbelliste[static_cast<std::size_t>(nr)].Vollmasse[i] != 0)
                        continue;
                    TAufstiegsdesigner d = gebunden(nr, 3);
                    SCOPED_TRACE(name + ", Stufe " + std::to_string(i) + ": " + f.name +
                                 (einfach ? ", Einfach" : ""));
                    d.Felder.Vollmasse[i] = f.voll;
                    d.Felder.Leermasse[i] = f.leer;
                    d.Felder.Schub[i] = d.Felder.Schubboden[i] = f.schub;
                    d.Felder.Dauer[i] = f.dauer;
                    d.Felder.Zuendung[i] = 0;
                    d.Felder.Anzahl[i] = 1;
                    d.Felder.Einfach = einfach;
                    d.FelderLesen();
                    const TAufstiegsmodell& m = d.Modell;
                    TUmlenkVorgabe programm;
                    WinkelprogrammAufbauen(m, programm);
                    TAufstiegslauf ganz, stufe;
                    AufstiegsdatenFuellen(m, ganz, m.Stufenzahl, 1.0);
                    int laeufe = 0;
                    for (int k = 1; k < m.Stufenzahl; ++k) {
                        if (!StufenbahnRechnen(m, stufe, programm, k, 1.0))
                            continue;
                        ++laeufe;
                        const TErgebnisRecord& e = stufe.Aufstiegsergebnis;
                        EXPECT_LT(e.Spitzengeschwindigkeit, 20000.0) << "Stufe " << k;
                        EXPECT_GT(e.Spitzengeschwindigkeit, 0.0) << "Stufe " << k;
                        EXPECT_LT(e.Maxhoehe, 100000.0) << "Stufe " << k;
                        EXPECT_GT(e.Bahn.Peri, -Startvorgaben.VorgabeKoerperradius / 1000.0) << "Stufe " << k;
                        const double t_ende = LetzterBrennschluss(m, stufe.Zeitplan, k);
                        ASSERT_EQ(stufe.Aufstiegsdaten.size(), ganz.Aufstiegsdaten.size());
                        for (std::size_t j = 0; j < ganz.Aufstiegsdaten.size() && ganz.Aufstiegsdaten[j].t <= t_ende;
                             ++j)
                            ASSERT_EQ(stufe.Aufstiegsdaten[j].Masse, ganz.Aufstiegsdaten[j].Masse)
                                << "Stufe " << k << ", " << ganz.Aufstiegsdaten[j].t << " s";
                    }
                    EXPECT_GT(laeufe, 0);
                }
    }
}

TEST_F(DesignerTest, DreistuferSchreibtStufenzeilenUndLangesFormatInReihenfolge)
{
    TAufstiegsdesigner d = gebunden(kDreistufer);
    Startvorgaben.FreiflugStartVorgabe.aktiv = false;
    ASSERT_TRUE(d.NeuberechnenClick(true).gelaufen);
    const std::vector<std::string> erwartet = {
        "Stufe 1 Maximalhöhe/Weite",
        "Stufe 1 Maximalgeschwindigkeit",
        "Stufe 1 Perigäum / Apogäum",
        "Stufe 2 Maximalhöhe/Weite",
        "Stufe 2 Maximalgeschwindigkeit",
        "Stufe 2 Perigäum / Apogäum",
        "Perigäum / Apogäum",
        "Bahnneigung / letzte Geschwindigkeit",
        "Zielgeschwindigkeit/Orbitgeschwindigkeit",
        "Zielperigäum / -apogäum",
        "Resttreibstoff / theoretische Nutzlast",
        "verbleibende Geschwindigkeitsänderung / Brennzeit",
        "dafür benötigter Treibstoff / Restmasse",
        "Brennzeit / Maximalzeit",
        "Freiflugphase / Missionszeit",
        "Maximale / letzte Höhe:",
        "Minimale Sattelhöhe / Brennschlussdistanz",
        "Luftwiderstand: / Höhe MaxQ",
        "MaxQ / Zeitpunkt:",
        "maximale Beschleunigung / Zeitpunkt:",
        "Startbeschleunigung:",
        "Verluste:",
    };
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    EXPECT_EQ(beschriftungen(t), erwartet);
    EXPECT_EQ(t.Cell(2, 18), "m/s");   // drag loss
    EXPECT_EQ(t.Cell(2, 19), "m/s²");  // MaxQ
    EXPECT_EQ(t.Cell(2, 22), "m/s");   // losses
    EXPECT_TRUE(t.ZelleAt(1, 7)->hervorgehoben);
    EXPECT_TRUE(t.ZelleAt(3, 7)->hervorgehoben);

    // The event table: 11 columns, one row per event below the header.
    const erg::TErgebnisTabelle& e = erg::Tabellenform().erg;
    EXPECT_EQ(e.ColCount(), 11);
    EXPECT_EQ(e.RowCount(), static_cast<int>(Aufstiegslauf.Aufstiegsergebnis.Umlenkpunkte.size()) + 1);
    EXPECT_EQ(e.Cell(10, 0), "a:");
    ASSERT_GT(e.RowCount(), 1);
    EXPECT_NE(e.Cell(1, 1).find(" s"), std::string::npos);

    // The pitch fields show the programme of the run.
    EXPECT_EQ(d.Felder.Umlenkzeit[6], 150.0);
    EXPECT_EQ(d.Felder.Umlenkzeit[7], 0.0);
}

TEST_F(DesignerTest, KurzesFormatC3UndLuftloserKoerper)
{
    {
        TAufstiegsdesigner d = gebunden(kDreistufer);
        d.Optionen.Shortformat = true;
        ASSERT_TRUE(d.NeuberechnenClick(false).gelaufen);
        const std::vector<std::string> kurz = {"Perigäum",       "Apogäum",      "Bahnneigung", "Minimale Sattelhöhe",
                                               "Maximale  Höhe", "Letzte Höhe", "Nutzlast"};
        std::vector<std::string> l = beschriftungen(erg::ErgTab());
        ASSERT_EQ(l.size(), 6u + 7u);
        EXPECT_EQ(std::vector<std::string>(l.begin() + 6, l.end()), kurz);
    }
    {
        TAufstiegsdesigner d = gebunden(kZweistufer, 6);
        d.Felder.c3input = 1;
        ASSERT_TRUE(d.NeuberechnenClick(false).gelaufen);
        const std::vector<std::string> l = beschriftungen(erg::ErgTab());
        auto hat = [&](const char* s) { return std::find(l.begin(), l.end(), s) != l.end(); };
        EXPECT_TRUE(hat("C3 / Ziel-C3"));
        EXPECT_TRUE(hat("Geschwindigkeit/Zielgeschwindigekeit"));
        EXPECT_FALSE(hat("Zielgeschwindigkeit/Orbitgeschwindigkeit"));
        EXPECT_FALSE(hat("verbleibende Geschwindigkeitsänderung / Brennzeit"));
        EXPECT_FALSE(hat("dafür benötigter Treibstoff / Restmasse"));
        EXPECT_EQ(wert(erg::ErgTab(), "C3 / Ziel-C3", 3), 1.0);
        EXPECT_TRUE(d.C3Modus());
    }
    {
        TAufstiegsdesigner d = gebunden(kZweistufer);
        d.FelderLesen();
        Atmosphaerenwahl = AnonAthmosphere;
        ASSERT_TRUE(d.SimulationDurchfuehren(true, false).gelaufen);
        const std::vector<std::string> l = beschriftungen(erg::ErgTab());
        EXPECT_EQ(std::count(l.begin(), l.end(), "Luftwiderstand: / Höhe MaxQ"), 0);
        EXPECT_EQ(std::count(l.begin(), l.end(), "MaxQ / Zeitpunkt:"), 0);
        EXPECT_EQ(std::count(l.begin(), l.end(), "Verluste:"), 1);
    }
}

TEST_F(DesignerTest, ZwischenbahnNurWennDieOrbitphaseLief)
{
    // Mode 8 ("Orbitsim Vorgabegeschwindigkeit") starts the orbit phase when
    // the speed passes "V-Übergang". The two-stage example reaches 1000 m/s:
    // the orbit it had then is reported, above the centre of the Earth. At
    // 50000 m/s no orbit phase starts: no orbit to report (the rows showed
    // the empty one, -6.378,1 km).
    for (const double v : {1000.0, 50000.0}) {
        SCOPED_TRACE(v);
        TAufstiegsdesigner d = gebunden(kZweistufer, 8);
        d.Felder.VUebergang = v;
        ASSERT_TRUE(d.NeuberechnenClick(false).gelaufen);
        const erg::TErgebnisTabelle& t = erg::ErgTab();
        const double peri = wert(t, "Zwischenperigäum 1 / Apogäum");
        if (v == 1000.0) {
            EXPECT_GT(peri, -6378.1);
            EXPECT_LT(peri, wert(t, "Zwischenperigäum 1 / Apogäum", 3));
            EXPECT_FALSE(std::isnan(wert(t, "Zwischenbahn Bahnneigung")));
        } else {
            EXPECT_TRUE(std::isnan(peri));
            EXPECT_TRUE(std::isnan(wert(t, "Zwischenbahn Bahnneigung")));
        }
    }
}

TEST_F(DesignerTest, EinstuferOhneStufenzeilenUndTransferzeilenOhneBrenndauerFehlen)
{
    TAufstiegsdesigner d = gebunden(kEinstufer);
    ASSERT_TRUE(d.NeuberechnenClick(false).gelaufen);
    std::vector<std::string> l = beschriftungen(erg::ErgTab());
    EXPECT_EQ(l.front(), "Perigäum / Apogäum");
    EXPECT_EQ(std::count(l.begin(), l.end(), "verbleibende Geschwindigkeitsänderung / Brennzeit"), 1);

    // The transfer rows divide by the last stage's burn time: with none they
    // are left out and the table goes on.
    TErgebnisRecord R = Aufstiegslauf.Aufstiegsergebnis;
    TAufstiegsmodell m = d.Modell;
    m.Dauer[1] = 0;
    erg::TErgebnisTabelle t;
    ErgebnisKopfSetzen(t);
    ErgebnisAusgeben(R, m, false, t);
    l = beschriftungen(t);
    EXPECT_EQ(std::count(l.begin(), l.end(), "verbleibende Geschwindigkeitsänderung / Brennzeit"), 0);
    EXPECT_EQ(std::count(l.begin(), l.end(), "dafür benötigter Treibstoff / Restmasse"), 0);
    EXPECT_EQ(l.back(), "Verluste:");
    // A last stage without impulse: neither format shows "NaN"; the short
    // one leaves out its payload row as the long one its transfer rows.
    m.Dauer[1] = d.Modell.Dauer[1];
    m.SpezImpuls[1] = 0;
    for (bool kurz : {false, true}) {
        TErgebnisRecord r = Aufstiegslauf.Aufstiegsergebnis;
        erg::TErgebnisTabelle u;
        ErgebnisKopfSetzen(u);
        ErgebnisAusgeben(r, m, kurz, u);
        for (int z = 1; z < u.RowCount(); ++z)
            for (int c = 1; c < u.ColCount(); ++c)
                EXPECT_EQ(u.Cell(c, z).find("NaN"), std::string::npos) << kurz << " " << u.Cell(0, z);
        l = beschriftungen(u);
        EXPECT_EQ(std::count(l.begin(), l.end(), kurz ? "Nutzlast" : "verbleibende Geschwindigkeitsänderung / Brennzeit"),
                  0);
        if (kurz) {
            EXPECT_EQ(l.size(), 6u);
        }
    }
    // Nothing at all before a mode was chosen.
    m.OptModus = TNoSelection;
    erg::TErgebnisTabelle leer;
    ErgebnisKopfSetzen(leer);
    ErgebnisAusgeben(R, m, false, leer);
    EXPECT_EQ(leer.RowCount(), 2);
}

TEST_F(DesignerTest, VergleichstabelleUeberDreiZorbelnUndAnhalten)
{
    TAufstiegsdesigner d;
    d.Felder.Rechenmodus = 3;
    int laeufe = 0;
    EXPECT_EQ(d.Vergleichstabelle(Vergleichsart::Bahnparameter, {1, 2, 3}, [&] { ++laeufe; }), 3);
    EXPECT_EQ(laeufe, 3);
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    EXPECT_EQ(beschriftungen(t), (std::vector<std::string>{"Zweistufer", "Einstufer", "Dreistufer"}));
    EXPECT_EQ(t.Cell(4, 0), "C3\rkm²/s²");
    // The last vehicle stays bound.
    EXPECT_EQ(d.Bezeichnung, "Dreistufer");

    // A stop between two runs ends the loop after the current one.
    laeufe = 0;
    EXPECT_EQ(d.Vergleichstabelle(Vergleichsart::Aufstiegsparameter, {1, 2, 3},
                                  [&] {
                                      ++laeufe;
                                      SimulationAnhalten();
                                  }),
              1);
    EXPECT_EQ(laeufe, 1);
    EXPECT_EQ(erg::ErgTab().Cell(1, 0), "Startbeschleunigung\rm/s²");
    EXPECT_EQ(beschriftungen(erg::ErgTab()), (std::vector<std::string>{"Zweistufer"}));
    // A stop during a run gives that vehicle no row.
    SimulationAnhalten();
    EXPECT_EQ(d.Vergleichstabelle(Vergleichsart::Aufstiegsparameter, {2, 3}), 0);
}
