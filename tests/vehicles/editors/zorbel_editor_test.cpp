#include <gtest/gtest.h>

#include <cmath>

#include "core/eingabepruefung.hpp"
#include "shell/anwendung_dienste.hpp"
#include "vehicles/editors/zorbel_editor.hpp"

using namespace zorbeleditor;

namespace {
Felder einstufig()
{
    Felder f;
    f.Name = "Einstufer";
    f.Nutzlast = 100;
    f.Geschwindigkeit = 6000;
    f.Verluste = 1234;
    f.Voll[1] = 10000;
    f.Leer[1] = 1000;
    f.Impuls[1] = 3000;
    return f;
}
// Rocket equation by hand: 3000 * ln(10100 / 1100) = 6651.6757 m/s.
constexpr double kIdeal = 6651.675732128667;
}  // namespace

TEST(ZorbelEditor, PruefungenInIhrerReihenfolge)
{
    Felder f = einstufig();
    EXPECT_TRUE(Pruefen(f).ok);
    f.Voll[2] = 1000;
    f.Impuls[2] = 3000;  // dry mass 0: incomplete
    Pruefung p = Pruefen(f);
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.meldung, "Fehler: Daten von Stufe 2 unvollständig");
    EXPECT_EQ(p.feld, Feld::Voll);
    EXPECT_EQ(p.stufe, 2);
    f.Voll[2] = f.Impuls[2] = 0;
    f.Nutzlast = 0;
    f.Geschwindigkeit = 0;
    EXPECT_EQ(Pruefen(f).meldung, "Fehler: Keine Nutzlast angegeben !");
    f.Nutzlast = 1;
    EXPECT_EQ(Pruefen(f).meldung, "Fehler: Keine Geschwindigkeit angegeben !");
    EXPECT_EQ(Pruefen(f).feld, Feld::Geschwindigkeit);
}

// A value beyond the limit of typed numbers is refused before the other
// checks: the vehicle file's reader refuses such a vehicle, so "OK" must not
// put one into the list (a dry mass of 1E308 was taken and saved).
TEST(ZorbelEditor, WerteUeberDerGrenzeWerdenAbgewiesen)
{
    struct Fall {
        void (*setzen)(Felder&);
        const char* meldung;
        Feld feld;
        int stufe;
    } const faelle[] = {
        {[](Felder& f) { f.Leer[1] = 1e308; }, "Die Leermasse der Stufe 1 darf höchstens 1.000.000.000.000 betragen.",
         Feld::Leer, 1},
        {[](Felder& f) { f.Impuls[3] = -2e12; },
         "Der spezifische Impuls der Stufe 3 darf höchstens 1.000.000.000.000 betragen.", Feld::Impuls, 3},
        {[](Felder& f) { f.Nutzlast = 1.5e12; }, "Die Nutzlast darf höchstens 1.000.000.000.000 betragen.",
         Feld::Nutzlast, 0},
        {[](Felder& f) { f.Verkleidung = 1e300; }, "Die Verkleidung darf höchstens 1.000.000.000.000 betragen.",
         Feld::Verkleidung, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.meldung);
        Felder f = einstufig();
        fall.setzen(f);
        Zorbelntyp z = NeuerZorbel();
        const Pruefung p = Schreiben(f, z);
        EXPECT_FALSE(p.ok);
        EXPECT_EQ(p.meldung, fall.meldung);
        EXPECT_EQ(p.feld, fall.feld);
        EXPECT_EQ(p.stufe, fall.stufe);
        EXPECT_EQ(z.Name, NeuerZorbel().Name) << "nothing taken";
    }
    Felder f = einstufig();
    f.Voll[1] = kGroessterEingabewert;  // at the limit: taken
    EXPECT_TRUE(Pruefen(f).ok);
}

TEST(ZorbelEditor, SchreibenRechnetDieVerlusteNeu)
{
    Zorbelntyp z = NeuerZorbel();
    z.ZielApo = 777;  // a field the editor does not show
    const Felder f = einstufig();
    ASSERT_TRUE(Schreiben(f, z).ok);
    EXPECT_EQ(z.Name, "Einstufer");
    EXPECT_EQ(z.Stufenzahl, 1);
    EXPECT_NEAR(z.Verlust, kIdeal - 6000, 1e-6) << "the entered losses do not survive";
    EXPECT_EQ(z.ZielApo, 777);

    // A failing check leaves the record as it was.
    Felder schlecht = f;
    schlecht.Nutzlast = 0;
    schlecht.Name = "Anders";
    EXPECT_FALSE(Schreiben(schlecht, z).ok);
    EXPECT_EQ(z.Name, "Einstufer");

    // Auslesen shows the recomputed losses.
    z.Verlust = 0;
    const Felder g = Auslesen(z);
    EXPECT_NEAR(g.Verluste, kIdeal - 6000, 1e-6);
    EXPECT_EQ(g.Voll[1], 10000);
}

TEST(ZorbelEditor, Neuberechnen)
{
    Zorbelntyp z = NeuerZorbel();
    Felder f = einstufig();
    EXPECT_FALSE(NeuGeschwindigkeit(f, z).has_value());
    EXPECT_NEAR(f.Geschwindigkeit, kIdeal - 1234, 1e-6);
    f.Geschwindigkeit = 5000;
    NeuVerluste(f, z);
    EXPECT_NEAR(f.Verluste, kIdeal - 5000, 1e-6);
    // The payload for exactly the ideal velocity is the payload we started
    // from (the search stops within 1 m/s, a few grams here).
    f.Geschwindigkeit = kIdeal - f.Verluste;
    f.Nutzlast = 50;
    NeuNutzlast(f, z);
    EXPECT_NEAR(f.Nutzlast, 100, 0.05);
}

// Without payload a stage with no dry mass burns out at mass 0: the velocity
// cannot be computed, which is said, and the field keeps its value.
TEST(ZorbelEditor, NeuberechnenOhneBrennschlussmasse)
{
    Zorbelntyp z = NeuerZorbel();
    Felder f = einstufig();
    f.Nutzlast = 0;
    f.Voll[2] = 500;  // the top stage; stage 1 alone would give a partial sum
    f.Leer[2] = 0;
    f.Impuls[2] = 3000;
    EXPECT_EQ(NeuGeschwindigkeit(f, z), std::optional<std::string>("Gleitkommadivision durch Null"));
    EXPECT_EQ(f.Geschwindigkeit, 6000);
    const double verluste = f.Verluste;
    NeuVerluste(f, z);
    EXPECT_EQ(f.Verluste, verluste);
}

TEST(ZorbelEditor, Stufenknoepfe)
{
    Felder f;
    for (int n = 1; n <= 6; ++n) {
        f.Voll[n] = n * 1000;
        f.Leer[n] = n * 100;
        f.Impuls[n] = n * 10;
    }
    f.Anzahl[2] = 3;
    Felder g = f;
    StufeLoeschen(g, 2);
    EXPECT_EQ(g.Voll[2], 3000);
    EXPECT_EQ(g.Voll[5], 6000);
    EXPECT_EQ(g.Voll[6], 0);
    EXPECT_EQ(g.Anzahl[2], 3) << "the unit counts stay";

    g = f;
    StufeEinfuegen(g, 2);
    EXPECT_EQ(g.Voll[2], 0);
    EXPECT_EQ(g.Voll[3], 2000);
    EXPECT_EQ(g.Voll[6], 5000) << "the old stage 6 is lost";
    StufeEinfuegen(g, 6);  // not offered for stage 6
    EXPECT_EQ(g.Voll[6], 5000);

    g = f;
    StufeMultiplizieren(g, 2);
    EXPECT_EQ(g.Voll[2], 6000);
    EXPECT_EQ(g.Leer[2], 600);
    EXPECT_EQ(g.Impuls[2], 20);

    // Stage 2 with count 3 goes to the stage list per unit, and comes back times 3.
    const Listenstufe s = StufeFuerListe(f, 2);
    EXPECT_NEAR(s.Voll, 2000.0 / 3, 1e-9);
    EXPECT_EQ(StufeFuerListe(f, 1).Voll, 1000);
    g = f;
    StufeAusListe(g, 2, {500, 50, 4000});
    EXPECT_EQ(g.Voll[2], 1500);
    EXPECT_EQ(g.Leer[2], 150);
    EXPECT_EQ(g.Impuls[2], 4000);
}

TEST(ZorbelEditor, VorgeschlageneKategorie)
{
    Felder f;
    f.Voll[1] = f.Leer[1] = f.Impuls[1] = 1;
    EXPECT_EQ(VorgeschlageneKategorie(f, 3), 5);
    f.Voll[2] = f.Leer[2] = f.Impuls[2] = 1;
    EXPECT_EQ(VorgeschlageneKategorie(f, 1), 2);
    EXPECT_EQ(VorgeschlageneKategorie(f, 2), 3);
    EXPECT_EQ(VorgeschlageneKategorie(f, 4), 4);
    EXPECT_EQ(VorgeschlageneKategorie(f, 6), 0);
}

TEST(ZorbelEditor, AnfuegenUndAendernVerweigernVorhandeneNamen)
{
    ZorbeltabellenLeeren();
    anwendung::Anwendungsdaten().Modified = false;
    Zorbelntyp a = NeuerZorbel();
    a.Name = "Ariane";
    ASSERT_FALSE(ZorbelAnfuegen(a).has_value());
    EXPECT_TRUE(anwendung::Anwendungsdaten().Modified);
    Zorbelntyp b = NeuerZorbel();
    b.Name = "Vega";
    ASSERT_FALSE(ZorbelAnfuegen(b).has_value());
    EXPECT_EQ(ZorbelAnfuegen(a), std::optional<std::string>(kNameVorhanden));
    EXPECT_EQ(Zorbelanzahl, 2);

    // Renaming onto another vehicle's name is refused; keeping its own is fine.
    b.Name = "Ariane";
    EXPECT_EQ(ZorbelAendern(2, b), std::optional<std::string>(kNameVorhanden));
    EXPECT_EQ(Zorbelliste[2].Name, "Vega");
    b.Name = "Vega";
    b.Nutzlast = 1500;
    EXPECT_FALSE(ZorbelAendern(2, b).has_value());
    EXPECT_EQ(Zorbelliste[2].Nutzlast, 1500);

    // A full table refuses the next vehicle.
    for (int i = Zorbelanzahl; i < MaxZorbeln; ++i) {
        Zorbelntyp z = NeuerZorbel();
        z.Name = std::string("Z").append(std::to_string(i));
        ASSERT_FALSE(ZorbelAnfuegen(z).has_value());
    }
    Zorbelntyp zuviel = NeuerZorbel();
    zuviel.Name = "Zuviel";
    EXPECT_EQ(ZorbelAnfuegen(zuviel), std::optional<std::string>(zorbeleditor::kListeVoll));
    EXPECT_EQ(Zorbelanzahl, MaxZorbeln);

    ZorbelEntfernen(1);
    EXPECT_EQ(Zorbelliste[1].Name, "Vega");
    ZorbeltabellenLeeren();
}
