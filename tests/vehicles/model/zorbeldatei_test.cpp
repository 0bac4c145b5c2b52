// The vehicle file ".qivdat" and the older text format.
#include "vehicles/model/raketengleichung.hpp"
#include "vehicles/model/zorbeldatei.hpp"
#include "vehicles/model/zorbelordner.hpp"

#include "common/speicher_zaehler.hpp"
#include "core/eingabepruefung.hpp"
#include "common/test_env.hpp"
#include "platform/atomic_save.hpp"
#include "platform/ini_datei.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <unistd.h>
#include <fstream>

namespace {

struct Zorbeldatei : ::testing::Test {
    std::string ordner;
    void SetUp() override
    {
        ordner = testenv::make_temp_dir("qivdat") + "/";
        SetzeZorbelDatenordner(ordner);
        ZorbeltabellenLeeren();
    }
    void TearDown() override
    {
        SetzeZorbelDatenordner("");
        ZorbeltabellenLeeren();
    }
    void schreibe(const std::string& name, const std::string& bytes)
    {
        std::ofstream(ordner + name, std::ios::binary) << bytes;
    }
    void fixture(const std::string& name = "Testflotte.qivdat")
    {
        std::filesystem::copy_file(std::string(ZORBEL_TEST_DATA) + "/vehicles/Testflotte.qivdat", ordner + name);
    }
    std::string lies(const std::string& name) { return platform::read_file(ordner + name).bytes; }
    static void namen(TZorbeltabelle& t, int& n, std::initializer_list<const char*> liste)
    {
        n = 0;
        for (const char* s : liste) {
            t[++n] = NeuerZorbel();
            t[n].Name = s;
        }
    }
};

TEST_F(Zorbeldatei, FixtureLesen)
{
    fixture();
    // Only the file-name part counts, and its extension becomes ".qivdat".
    const Dateiergebnis r = ZorbeldateiLesen("/ganz/woanders/Testflotte.txt");
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.Meldungen.empty());
    ASSERT_EQ(Zorbelanzahl, 2);
    const Zorbelntyp& a = Zorbelliste[1];
    EXPECT_EQ(a.Name, "Höhenrakete");
    EXPECT_EQ(a.Verkleidung, 450.5);
    EXPECT_EQ(a.Nutzlast, 1200.25);
    EXPECT_EQ(a.Kosten, 1.5);  // decimal point accepted
    EXPECT_EQ(a.Startinkl, 5.23);
    EXPECT_EQ(a.MasseHimmelskoerper, 5.9722e24);
    EXPECT_EQ(a.Calcmodus, TC3);
    EXPECT_EQ(a.Atmosphere, AtMars);
    EXPECT_TRUE(a.Freiflugbahnaktiv);
    EXPECT_EQ(a.Stufenzahl, 2);
    EXPECT_EQ(a.Brennzeit[1], 150.5);
    EXPECT_EQ(a.SchubVerlauf[1], (std::vector<double>{100, 80.5, 100}));
    EXPECT_EQ(a.SchubZeitpunkt[1], (std::vector<double>{0, 60, 150.5}));
    // Schubpunkte 0 with a burn time: two points at 100 %.
    EXPECT_EQ(a.SchubVerlauf[2], (std::vector<double>{100, 100}));
    EXPECT_EQ(a.SchubZeitpunkt[2], (std::vector<double>{0, 400}));
    EXPECT_EQ(a.Umlenkzeitraum[1], 12.5);
    EXPECT_EQ(a.Umlenkwinkel[1], 3.25);
    EXPECT_EQ(a.Verlust, 1600);  // missing key: default
    EXPECT_EQ(a.Anzahl[3], 1);

    const Zorbelntyp& b = Zorbelliste[2];
    EXPECT_EQ(b.Name, "Nur Name");
    EXPECT_EQ(b.Verkleidung, 500);
    EXPECT_EQ(b.Geschwindigkeit, 7802);
    EXPECT_EQ(b.Transfergeschwindigkeit, 7000);
    EXPECT_EQ(b.Verlust, 1600);
    EXPECT_EQ(b.ZielApo, 200);
    EXPECT_EQ(b.ZielPeri, 200);
    EXPECT_EQ(b.Zielinkl, 90);
    EXPECT_EQ(b.Startinkl, 28.8);
    EXPECT_EQ(b.Hoehe, 10);
    EXPECT_EQ(b.Sattelpunkt, 130);
    EXPECT_EQ(b.Startwinkel, 90);
    EXPECT_EQ(b.Startwinkelkonstant, 5);
    EXPECT_EQ(b.freiflugbahnstartart, 1);
    EXPECT_EQ(b.freiflugbahnstartwert, 7700);
    EXPECT_EQ(b.WinkelStartzeitpunkt, 10);
    EXPECT_EQ(b.WinkelEndzeitpunkt, 200);
    EXPECT_EQ(b.WinkelRate, 0.4);
    EXPECT_EQ(b.MasseHimmelskoerper, 5.976e24);
    EXPECT_EQ(b.Radiushimmelskoerper, 6378000);
    EXPECT_EQ(b.Rotationsgeschwindigkeit, 463.1);
    EXPECT_EQ(b.Stufenzahl, 0);
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(b.Anzahl[n], 1);
        EXPECT_EQ(b.SchubVerlauf[n], (std::vector<double>{100, 100}));
        EXPECT_EQ(b.SchubZeitpunkt[n], (std::vector<double>{0, 0}));
    }
}

TEST_F(Zorbeldatei, FehlendeDateiMeldetUndLaesstTabelle)
{
    namen(Zorbelliste, Zorbelanzahl, {"Bleibt"});
    const Dateiergebnis r = ZorbeldateiLesen("Fehlt.qivdat");
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.Meldungen.size(), 1u);
    EXPECT_TRUE(r.Meldungen[0].Fehler);
    EXPECT_EQ(r.Meldungen[0].Text, "Datei: Fehlt.qivdat existiert nicht!");
    EXPECT_EQ(Zorbelanzahl, 1);

    // A list saved empty reads as an empty list.
    schreibe("Leer.qivdat", "[Basisdaten]\r\nAnzahl=0\r\n");
    const Dateiergebnis leer = ZorbeldateiLesen("Leer.qivdat");
    EXPECT_TRUE(leer.ok);
    EXPECT_TRUE(leer.Vollstaendig);
    EXPECT_TRUE(leer.Meldungen.empty());
    EXPECT_EQ(Zorbelanzahl, 0);
}

// A vehicle file that cannot be read (here a folder of that name): the
// message is the read error, which names the path once and says why, and
// the table stays as it was.
TEST_F(Zorbeldatei, UnlesbareDateiNenntIhrenPfadEinmal)
{
    std::filesystem::create_directory(ordner + "Ordner.qivdat");
    const std::string lesefehler =
        "Die Datei \"" + ordner + "Ordner.qivdat\" konnte nicht gelesen werden: Der Pfad ist ein Ordner.";
    const struct {
        const char* leser;
        Dateiergebnis (*lesen)(const std::string&);
        std::string meldung;
    } faelle[] = {
        {"ZorbeldateiLesen", [](const std::string& d) { return ZorbeldateiLesen(d); },
         lesefehler + " " + kListeBleibt},
        {"AlteZorbeldateiLesen", AlteZorbeldateiLesen, lesefehler},
    };
    for (const auto& f : faelle) {
        namen(Zorbelliste, Zorbelanzahl, {"Bleibt"});
        const Dateiergebnis r = f.lesen("Ordner.qivdat");
        EXPECT_FALSE(r.ok) << f.leser;
        ASSERT_EQ(r.Meldungen.size(), 1u) << f.leser;
        EXPECT_TRUE(r.Meldungen[0].Fehler) << f.leser;
        EXPECT_EQ(r.Meldungen[0].Text, f.meldung) << f.leser;
        EXPECT_EQ(Zorbelanzahl, 1) << f.leser;
    }
}

// A file that is no vehicle file (empty, random bytes, UTF-16, without the
// vehicle count, a negative count) used to read as an empty list without a
// word, which the exit then wrote into the backup. It is refused with a
// message naming it, and the table stays as it was.
TEST_F(Zorbeldatei, KeineZorbeldateiLaesstTabelleUndWirdGemeldet)
{
    struct Fall {
        std::string datei;
        std::string grund;
    };
    const std::string lesefehler = std::string(ZORBEL_TEST_DATA) + "/vehicles/lesefehler/";
    for (const char* f : {"Leer.qivdat", "Zufall.qivdat", "Utf16.qivdat"})
        std::filesystem::copy_file(lesefehler + f, ordner + f);
    schreibe("OhneAnzahl.qivdat", "[Basisdaten]\r\n[Zorbel1]\r\nName=A\r\n");
    schreibe("Negativ.qivdat", "[Basisdaten]\r\nAnzahl=-4\r\n");
    schreibe("Text.qivdat", "Anzahl=2\r\nName=A\r\n");
    const std::string kein = "ihr fehlt der Abschnitt [Basisdaten] mit der Anzahl der Zorbeln";
    const Fall faelle[] = {
        {"Leer.qivdat", "sie ist leer"},
        {"Zufall.qivdat", kein},
        {"Utf16.qivdat", "sie ist in UTF-16 gespeichert (Zorbelndateien sind Windows-1252 oder UTF-8)"},
        {"OhneAnzahl.qivdat", kein},
        {"Negativ.qivdat", kein},
        {"Text.qivdat", kein},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        namen(Zorbelliste, Zorbelanzahl, {"Bleibt", "Auch"});
        const Dateiergebnis r = ZorbeldateiLesen(f.datei);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.Vollstaendig);
        ASSERT_EQ(r.Meldungen.size(), 1u);
        EXPECT_TRUE(r.Meldungen[0].Fehler);
        EXPECT_EQ(r.Meldungen[0].Text, "Die Datei " + f.datei + " kann nicht als Zorbelndatei gelesen werden: " +
                                           f.grund + ". Die Liste bleibt, wie sie ist.");
        ASSERT_EQ(Zorbelanzahl, 2);
        EXPECT_EQ(Zorbelliste[1].Name, "Bleibt");
        // The import refuses it alike and appends nothing.
        const Dateiergebnis i = ZorbeldateiImportieren(f.datei);
        EXPECT_FALSE(i.ok);
        EXPECT_EQ(i.Meldungen.size(), 1u);
        EXPECT_EQ(Zorbelanzahl, 2);
    }
}

// Numbers pass the checks typed numbers pass: NaN, INF, 1E308 or a second
// sign in a field used to load silently (and showed "NaN" in the HTML
// listing, ended "Start von der Erde" in a bare floating-point error). Such
// a value is not taken: the field gets its key's default, as a value that
// does not convert does, and the vehicle stays in the list (it was once left
// out, and the next save deleted it from the user's file). One message names
// the file, each vehicle and each key.
TEST_F(Zorbeldatei, UngueltigeZahlenGebenDenVorgabewertUndDieZorbelBleibt)
{
    std::filesystem::copy_file(std::string(ZORBEL_TEST_DATA) + "/vehicles/lesefehler/Zahlen.qivdat",
                               ordner + "Zahlen.qivdat");
    const Dateiergebnis r = ZorbeldateiLesen("Zahlen.qivdat");
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(r.Vollstaendig);
    EXPECT_EQ(r.Abgewiesen, 5);
    ASSERT_EQ(Zorbelanzahl, 7);
    const char* const namen_erwartet[] = {"Erste", "Nan", "Unendlich", "Riesig", "Zwei Vorzeichen", "Schwerer Koerper",
                                          "Letzte"};
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        const Zorbelntyp& z = Zorbelliste[static_cast<std::size_t>(i)];
        EXPECT_EQ(z.Name, namen_erwartet[i - 1]);
        // The values beside the refused one are read as they stand.
        EXPECT_EQ(z.Nutzlast, 1000);
        EXPECT_EQ(z.Vollmasse[1], 50000);
        EXPECT_EQ(z.Impuls[1], 3000);
    }
    // The defaults of the vehicle file's key table.
    EXPECT_EQ(Zorbelliste[2].Geschwindigkeit, 7802);
    EXPECT_EQ(Zorbelliste[3].Schub[1], 0);
    EXPECT_EQ(Zorbelliste[4].Verkleidung, 500);
    EXPECT_EQ(Zorbelliste[5].Kosten, 0);
    EXPECT_EQ(Zorbelliste[6].MasseHimmelskoerper, 5.976e24);
    // Pitch points need only be finite (as the designer's fields); C3 is held
    // in m²/s², its limit 1E12 km²/s².
    EXPECT_EQ(Zorbelliste[6].Umlenkwinkel[2], -1e308);
    EXPECT_EQ(Zorbelliste[7].Umlenkwinkel[3], 1e300);
    EXPECT_EQ(Zorbelliste[7].ZielC3, 1e17);
    ASSERT_EQ(r.Meldungen.size(), 1u);
    EXPECT_TRUE(r.Meldungen[0].Fehler);
    EXPECT_EQ(r.Meldungen[0].Text,
              "Aus der Datei Zahlen.qivdat wurden diese Werte nicht übernommen:\r"
              "Zorbel 2 (Nan): Der Wert von Geschwindigkeit (\"NaN\") ist keine gültige Zahl. Stattdessen gilt der "
              "Vorgabewert 7802.\r"
              "Zorbel 3 (Unendlich): Der Wert von Schub1 (\"INF\") ist keine gültige Zahl. Stattdessen gilt der "
              "Vorgabewert 0.\r"
              "Zorbel 4 (Riesig): Der Wert von Verkleidung darf höchstens 1.000.000.000.000 betragen. Stattdessen gilt "
              "der Vorgabewert 500.\r"
              "Zorbel 5 (Zwei Vorzeichen): Der Wert von Kosten (\"+-1,5E+08\") ist keine gültige Zahl. Stattdessen gilt "
              "der Vorgabewert 0.\r"
              "Zorbel 6 (Schwerer Koerper): Der Wert von MasseHimmelskoerper darf höchstens 1E32 betragen. Stattdessen "
              "gilt der Vorgabewert 5,976E24.\r"
              "Die Datei bleibt unverändert, solange die Liste nicht gespeichert wird.");
    // Saved, every vehicle is in the file, and it reads back whole.
    ASSERT_TRUE(ZorbeldateiSchreiben("Zahlen.qivdat", Zorbelliste, Zorbelanzahl).ok);
    ZorbeltabellenLeeren();
    const Dateiergebnis zurueck = ZorbeldateiLesen("Zahlen.qivdat");
    EXPECT_TRUE(zurueck.Vollstaendig);
    EXPECT_TRUE(zurueck.Meldungen.empty());
    EXPECT_EQ(Zorbelanzahl, 7);

    // Many refused values, also of whole-number keys: the first ten are
    // named, the rest counted.
    std::string viele = "[Basisdaten]\r\nAnzahl=1\r\n[Zorbel1]\r\nName=V\r\nAnzahl1=x\r\nFreiflugAktiv=ja\r\n";
    for (int n = 1; n <= 6; ++n)
        viele += "Leermasse" + std::to_string(n) + "=NaN\r\nFlaeche" + std::to_string(n) + "=-INF\r\n";
    schreibe("Viele.qivdat", viele);
    const Dateiergebnis v = ZorbeldateiLesen("Viele.qivdat");
    ASSERT_EQ(Zorbelanzahl, 1);
    EXPECT_EQ(v.Abgewiesen, 14);
    EXPECT_EQ(Zorbelliste[1].Anzahl[1], 1);
    EXPECT_FALSE(Zorbelliste[1].Freiflugbahnaktiv);
    ASSERT_EQ(v.Meldungen.size(), 1u);
    EXPECT_NE(v.Meldungen[0].Text.find("\rZorbel 1 (V): Der Wert von Anzahl1 (\"x\") ist keine gültige Zahl. "
                                       "Stattdessen gilt der Vorgabewert 1.\r"),
              std::string::npos)
        << v.Meldungen[0].Text;
    EXPECT_NE(v.Meldungen[0].Text.find("\r... und 4 weitere Werte.\rDie Datei bleibt"), std::string::npos)
        << v.Meldungen[0].Text;

    // The older text format: a line with such a value is without effect
    // (the field stays 0, the stage count is not raised); a line without a
    // value does nothing.
    std::filesystem::copy_file(std::string(ZORBEL_TEST_DATA) + "/vehicles/lesefehler/Zahlen.txt", ordner + "Zahlen.txt");
    const Dateiergebnis a = AlteZorbeldateiLesen("Zahlen.txt");
    EXPECT_TRUE(a.ok);
    EXPECT_FALSE(a.Vollstaendig);
    EXPECT_EQ(a.Abgewiesen, 3);
    ASSERT_EQ(Zorbelanzahl, 5);
    EXPECT_EQ(Zorbelliste[1].Name, "Gut");
    EXPECT_EQ(Zorbelliste[2].Name, "Nan");
    EXPECT_EQ(Zorbelliste[2].Vollmasse[1], 0);
    EXPECT_EQ(Zorbelliste[2].Stufenzahl, 0);
    EXPECT_EQ(Zorbelliste[3].Name, "Riesig");
    EXPECT_EQ(Zorbelliste[3].Nutzlast, 0);
    EXPECT_EQ(Zorbelliste[4].Name, "Zwei Vorzeichen");
    EXPECT_EQ(Zorbelliste[4].Impuls[1], 0);
    EXPECT_EQ(Zorbelliste[5].Name, "Kein Wert");
    EXPECT_EQ(Zorbelliste[5].Vollmasse[1], 7000);
    EXPECT_EQ(Zorbelliste[5].Leermasse[1], 0);
    ASSERT_EQ(a.Meldungen.size(), 1u);
    EXPECT_EQ(a.Meldungen[0].Text,
              "Aus der Datei Zahlen.txt wurden diese Werte nicht übernommen:\r"
              "Zorbel 2 (Nan): Der Wert von VOLL1 (\"NaN\") ist keine gültige Zahl. Die Zeile bleibt ohne Wirkung.\r"
              "Zorbel 3 (Riesig): Der Wert von NUTZLAST darf höchstens 1.000.000.000.000 betragen. Die Zeile bleibt "
              "ohne Wirkung.\r"
              "Zorbel 4 (Zwei Vorzeichen): Der Wert von IMPULS1 (\"+-1.5E+08\") ist keine gültige Zahl. Die Zeile "
              "bleibt ohne Wirkung.\r"
              "Die Datei bleibt unverändert, solange die Liste nicht gespeichert wird.");
}

// A vehicle section the count announces but the file lacks (a cut file) is
// left out, not loaded as a vehicle of defaults.
TEST_F(Zorbeldatei, FehlenderAbschnittWirdNichtZurLeerenZorbel)
{
    schreibe("Kurz.qivdat", "[Basisdaten]\r\nAnzahl=3\r\n[Zorbel1]\r\nName=A\r\n[Zorbel3]\r\nName=C\r\n");
    const Dateiergebnis r = ZorbeldateiLesen("Kurz.qivdat");
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(r.Vollstaendig);
    ASSERT_EQ(Zorbelanzahl, 2);
    EXPECT_EQ(Zorbelliste[2].Name, "C");
    ASSERT_EQ(r.Meldungen.size(), 1u);
    EXPECT_NE(r.Meldungen[0].Text.find("\rZorbel 2: Der Abschnitt [Zorbel2] fehlt.\r"), std::string::npos)
        << r.Meldungen[0].Text;
}

TEST_F(Zorbeldatei, NamenOhneGrossKleinschreibung)
{
    // Sections and keys in any case, blanks around "=", LF line ends, a
    // comment, a repeated section (the first counts) and a UTF-8 file with
    // byte-order mark.
    schreibe("Klein.qivdat",
             "\xEF\xBB\xBF; Kommentar\n[BASISDATEN]\nanzahl = 2\n[zorbel2]\nNAME=Zwei\n[ZORBEL1]\n"
             "name = Ü-Eins\nvollmasse1=5,5\n[Zorbel1]\nName=Doppelt\n");
    ASSERT_TRUE(ZorbeldateiLesen("Klein.qivdat").ok);
    ASSERT_EQ(Zorbelanzahl, 2);
    EXPECT_EQ(Zorbelliste[1].Name, "Ü-Eins");
    EXPECT_EQ(Zorbelliste[1].Vollmasse[1], 5.5);
    EXPECT_EQ(Zorbelliste[2].Name, "Zwei");
}

TEST_F(Zorbeldatei, NamenMitRaendernWerdenWieInDerDateiGespeichert)
{
    // A name with blanks or line breaks around it (typed, or from the older
    // text format) is saved as the file can hold it, and the table in memory
    // says the same: "Alpha " and "Alpha" are then one vehicle, as after a read.
    namen(Zorbelliste, Zorbelanzahl, {"Alpha ", "\tBeta\r\r", "Alpha", "Gam\rma"});
    ASSERT_TRUE(ZorbeldateiSchreiben("Raender.qivdat", Zorbelliste, Zorbelanzahl).ok);
    ASSERT_EQ(Zorbelanzahl, 3);
    EXPECT_EQ(Zorbelliste[1].Name, "Alpha");
    EXPECT_EQ(Zorbelliste[2].Name, "Beta");
    EXPECT_EQ(Zorbelliste[3].Name, "Gam ma");
    const std::string geschrieben = ZorbeldateiText(Zorbelliste, Zorbelanzahl);
    ASSERT_TRUE(ZorbeldateiLesen("Raender.qivdat").ok);
    EXPECT_EQ(ZorbeldateiText(Zorbelliste, Zorbelanzahl), geschrieben);
}

TEST_F(Zorbeldatei, BeschaedigteDateiWirdBegrenzt)
{
    schreibe("Kaputt.qivdat",
             "[Basisdaten]\r\nAnzahl=5000\r\n[Zorbel1]\r\nName=X\r\nStufenzahl=9\r\nCalcmodus=77\r\n"
             "Atmosphere=-3\r\nSchubpunkte1=2000000000\r\nAnzahl2=-2\r\n");
    const Dateiergebnis r = ZorbeldateiLesen("Kaputt.qivdat");
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(r.Vollstaendig);
    // Of the 200 vehicles read, only the first has a section.
    EXPECT_EQ(Zorbelanzahl, 1);
    EXPECT_EQ(r.Fehlend, 199);
    EXPECT_EQ(r.Abgewiesen, 0);
    EXPECT_EQ(Zorbelliste[1].Stufenzahl, 6);
    EXPECT_EQ(Zorbelliste[1].Calcmodus, TNoSelection);
    EXPECT_EQ(Zorbelliste[1].Atmosphere, AtErde);
    EXPECT_EQ(Zorbelliste[1].Anzahl[2], 0);  // negative units: none
    EXPECT_EQ(Zorbelliste[1].SchubVerlauf[1].size(), static_cast<size_t>(MaxSchubpunkte));
    // One note for the count, one listing the damaged places, one the
    // vehicles left out.
    ASSERT_EQ(r.Meldungen.size(), 3u);
    EXPECT_EQ(r.Meldungen[0].Text, "Die Datei Kaputt.qivdat nennt 5000 Zorbeln; nur die ersten 200 werden gelesen.");
    EXPECT_EQ(r.Meldungen[1].Text,
              "Die Datei Kaputt.qivdat ist beschädigt:\r"
              "Zorbel 1 (X) hat 9 Stufen; höchstens 6 werden verwendet.\r"
              "Zorbel 1 (X), Stufe 1: 2000000000 Schubpunkte; nur die ersten 1000 werden gelesen.");
    EXPECT_NE(r.Meldungen[2].Text.find("Zorbel 2: Der Abschnitt [Zorbel2] fehlt.\r"), std::string::npos);
    EXPECT_NE(r.Meldungen[2].Text.find("\r... und 194 weitere Zorbeln.\r"), std::string::npos);

    // Every stage of 200 vehicles damaged: still one note (not 1200 boxes
    // at start-up), and the table holds a bounded number of points.
    std::string viele = "[Basisdaten]\r\nAnzahl=200\r\n";
    for (int i = 1; i <= 200; ++i) {
        viele += "[Zorbel" + std::to_string(i) + "]\r\nName=Z" + std::to_string(i) + "\r\n";
        for (int n = 1; n <= 6; ++n)
            viele += "Schubpunkte" + std::to_string(n) + "=2000000000\r\n";
    }
    schreibe("Viele.qivdat", viele);
    const Dateiergebnis v = ZorbeldateiLesen("Viele.qivdat");
    ASSERT_EQ(v.Meldungen.size(), 1u);
    EXPECT_NE(v.Meldungen[0].Text.find("\r... und 1195 weitere Stellen."), std::string::npos);
    EXPECT_EQ(Zorbelliste[200].SchubVerlauf[6].size(), 1000u);
}

TEST_F(Zorbeldatei, SchreibenUndLesenGebenDieselbenFelder)
{
    fixture();
    ASSERT_TRUE(ZorbeldateiLesen("Testflotte.qivdat").ok);
    Zorbelliste[1].Zuendungszeit[2] = 155.25;
    Zorbelliste[1].SchubBoden[1] = 1.5e6;
    Zorbelliste[1].Umlenkwinkel[6] = -2.5;
    const TZorbeltabelle vorher = Zorbelliste;
    ASSERT_TRUE(ZorbeldateiSchreiben("Kopie.qivdat", Zorbelliste, Zorbelanzahl).ok);
    ZorbeltabellenLeeren();
    ASSERT_TRUE(ZorbeldateiLesen("Kopie.qivdat").ok);
    ASSERT_EQ(Zorbelanzahl, 2);
    for (int i = 1; i <= 2; ++i) {
        const Zorbelntyp& a = vorher[i];
        const Zorbelntyp& b = Zorbelliste[i];
        EXPECT_EQ(a.Name, b.Name);
        EXPECT_EQ(a.Nutzlast, b.Nutzlast);
        EXPECT_EQ(a.Verkleidung, b.Verkleidung);
        EXPECT_EQ(a.Kosten, b.Kosten);
        EXPECT_EQ(a.MasseHimmelskoerper, b.MasseHimmelskoerper);
        EXPECT_EQ(a.Calcmodus, b.Calcmodus);
        EXPECT_EQ(a.Atmosphere, b.Atmosphere);
        EXPECT_EQ(a.Freiflugbahnaktiv, b.Freiflugbahnaktiv);
        EXPECT_EQ(a.Startinkl, b.Startinkl);
        EXPECT_EQ(a.Stufenzahl, b.Stufenzahl);
        EXPECT_EQ(a.Vollmasse, b.Vollmasse);
        EXPECT_EQ(a.Leermasse, b.Leermasse);
        EXPECT_EQ(a.Impuls, b.Impuls);
        EXPECT_EQ(a.Brennzeit, b.Brennzeit);
        EXPECT_EQ(a.Zuendungszeit, b.Zuendungszeit);
        EXPECT_EQ(a.SchubBoden, b.SchubBoden);
        EXPECT_EQ(a.Anzahl, b.Anzahl);
        EXPECT_EQ(a.Umlenkzeitraum, b.Umlenkzeitraum);
        EXPECT_EQ(a.Umlenkwinkel, b.Umlenkwinkel);
        for (int n = 1; n <= 6; ++n) {
            EXPECT_EQ(a.SchubVerlauf[n], b.SchubVerlauf[n]) << i << " " << n;
            EXPECT_EQ(a.SchubZeitpunkt[n], b.SchubZeitpunkt[n]) << i << " " << n;
        }
    }
    // The written losses are ideal velocity minus Geschwindigkeit (by hand:
    // stage 1 100000/10000 kg, 3000 m/s; stage 2 20000/2000 kg, 4000 m/s;
    // payload 1200.25 kg, fairing 450.5 kg, Geschwindigkeit 7800 m/s).
    const double s2 = 21200.25, b2 = 3200.25;
    const double ideal = 3000 * std::log((100000 + s2 + 450.5) / (10000 + s2 + 450.5)) + 4000 * std::log(s2 / b2);
    EXPECT_NEAR(Zorbelliste[1].Verlust, ideal - 7800, 1e-6);
    EXPECT_NEAR(vorher[1].Verlust, 1600, 0);  // the table was updated by the writer, not this copy
    EXPECT_EQ(Zorbelliste[2].Verlust, -7802);  // no stages: ideal velocity 0
}

// Values at the limits of what a vehicle may hold survive a save: the
// limit of typed numbers (the central body's mass: 1E32 kg, C3 in m²/s²),
// the smallest double, the pitch points' whole double range. (The largest
// double was once written as "1,79769313486232E308", above it, and read
// back as 0.)
TEST_F(Zorbeldatei, WerteAnDenGrenzenLesenSichZurueck)
{
    constexpr double max = std::numeric_limits<double>::max();
    namen(Zorbelliste, Zorbelanzahl, {"Rand"});
    Zorbelntyp& z = Zorbelliste[1];
    z.Nutzlast = kGroessterEingabewert;
    z.Kosten = -kGroessterEingabewert;
    z.MasseHimmelskoerper = 1e32;
    z.Geschwindigkeit = -(kGroessterEingabewert - 0.5);  // Verlust = 0 - Geschwindigkeit
    z.Verkleidung = std::numeric_limits<double>::denorm_min();
    z.ZielC3 = 1e18;
    z.Umlenkwinkel[1] = max;
    z.Umlenkzeitraum[6] = -1.797693134862315e308;
    const Zorbelntyp vorher = z;
    ASSERT_TRUE(ZorbeldateiSchreiben("Rand.qivdat", Zorbelliste, Zorbelanzahl).ok);
    ZorbeltabellenLeeren();
    const Dateiergebnis r = ZorbeldateiLesen("Rand.qivdat");
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.Meldungen.empty()) << r.Meldungen[0].Text;
    ASSERT_EQ(Zorbelanzahl, 1);
    const Zorbelntyp& b = Zorbelliste[1];
    EXPECT_EQ(b.Nutzlast, vorher.Nutzlast);
    EXPECT_EQ(b.Kosten, vorher.Kosten);
    EXPECT_EQ(b.MasseHimmelskoerper, vorher.MasseHimmelskoerper);
    EXPECT_EQ(b.Geschwindigkeit, vorher.Geschwindigkeit);
    EXPECT_EQ(b.Verlust, -vorher.Geschwindigkeit);
    EXPECT_EQ(b.Verkleidung, vorher.Verkleidung);
    EXPECT_EQ(b.ZielC3, vorher.ZielC3);
    EXPECT_EQ(b.Umlenkwinkel[1], max);
    EXPECT_EQ(b.Umlenkzeitraum[6], vorher.Umlenkzeitraum[6]);
}

// Reading a vehicle file keeps at most four times its size: the reader
// used to keep about 210 bytes per line (20 MB of empty lines took 4.4 GB).
TEST_F(Zorbeldatei, LesenBrauchtHoechstensDasVierfacheDerDatei)
{
    std::string bytes = "[Basisdaten]\r\nAnzahl=1\r\n[Zorbel1]\r\n";
    for (int i = 0; i < 500000; ++i)
        bytes += "\r\n";
    bytes += "Name=Leer\r\nStufenzahl=1\r\n";
    schreibe("Leer.qivdat", bytes);
    const std::size_t spitze = speicher::Spitzenbedarf([] { EXPECT_TRUE(ZorbeldateiLesen("Leer.qivdat").ok); });
    EXPECT_LE(spitze, 4 * bytes.size()) << static_cast<double>(spitze) / 500000 << " Bytes je Zeile";
    EXPECT_EQ(Zorbelanzahl, 1);
    EXPECT_EQ(Zorbelliste[1].Name, "Leer");
    EXPECT_EQ(Zorbelliste[1].Stufenzahl, 1);

    // So does a file whose letters take three bytes in memory ("€" is one
    // byte on disk).
    std::string euro = "[Basisdaten]\r\nAnzahl=1\r\n[Zorbel1]\r\n";
    for (int i = 0; i < 200000; ++i)
        euro += "\x80=\n";
    schreibe("Euro.qivdat", euro);
    EXPECT_LE(speicher::Spitzenbedarf([] { EXPECT_TRUE(ZorbeldateiLesen("Euro.qivdat").ok); }), 4 * euro.size());
}

namespace {
// A vehicle with everything the reader takes at its largest: six stages of
// 1000 thrust points, every number in its longest text (23 characters) and
// a name of 32767 characters of three UTF-8 bytes (a line edit's limit).
Zorbelntyp groesster_zorbel()
{
    constexpr double lang = -1.7976931348623157e308;  // "-1,7976931348623157E308"
    Zorbelntyp z = NeuerZorbel();
    z.Name.clear();
    for (int k = 0; k < 32767; ++k)
        z.Name += "€";
    z.Stufenzahl = MaxStufen;
    for (double* w : {&z.Verkleidung, &z.Verkleidungflaeche, &z.VerkleidungflaecheSeite, &z.VerkleidungAbwurfzeitpunkt,
                      &z.Geschwindigkeit, &z.Transfergeschwindigkeit, &z.Nutzlast, &z.Verlust, &z.Kosten, &z.ZielApo,
                      &z.ZielPeri, &z.Zielinkl, &z.Bahninkl, &z.Startinkl, &z.Hoehe, &z.Sattelpunkt, &z.Startv,
                      &z.Startwinkel, &z.Startwinkelkonstant, &z.freiflugbahnstartwert, &z.freiflugbahnEndewert,
                      &z.WinkelStartzeitpunkt, &z.WinkelEndzeitpunkt, &z.WinkelRate, &z.ZielC3,
                      &z.MasseHimmelskoerper, &z.Radiushimmelskoerper, &z.Rotationsgeschwindigkeit})
        *w = lang;
    z.freiflugbahnstartart = z.freiflugbahnEndeart = std::numeric_limits<int>::min();
    for (int n = 1; n <= MaxStufen; ++n) {
        for (double* w : {&z.Vollmasse[n], &z.Leermasse[n], &z.Impuls[n], &z.Flaeche[n], &z.Brennzeit[n],
                          &z.Zuendungszeit[n], &z.Schub[n], &z.SchubBoden[n], &z.Umlenkzeitraum[n], &z.Umlenkwinkel[n]})
            *w = lang;
        z.Anzahl[n] = std::numeric_limits<int>::min();
        z.SchubVerlauf[n].assign(MaxSchubpunkte, lang);
        z.SchubZeitpunkt[n].assign(MaxSchubpunkte, lang);
    }
    return z;
}
}  // namespace

// Every file the writer writes reads back: the largest file for a table
// within the reader's caps stays below the reader's size limit. The blocks of
// the 200 vehicles differ only in the digits of their number, so one block
// (numbered 1, two digits short of "Zorbel200") bounds all of them.
TEST_F(Zorbeldatei, LesegrenzeLiegtUeberDerGroesstenSchreibbarenDatei)
{
    TZorbeltabelle t = NeueZorbeltabelle();
    t[1] = groesster_zorbel();
    const std::size_t kopf = ZorbeldateiText(t, 0).size();
    const std::size_t block = ZorbeldateiText(t, 1).size() - kopf + 2;
    const std::size_t groesste = 3 + kopf + 1 + MaxZorbeln * block;  // byte-order mark, "Anzahl=200"
    EXPECT_GT(groesste, std::size_t{64} << 20);  // the reader's limit used to be 64 MB
    EXPECT_LE(groesste, MaxZorbeldateiBytes);
}

// The fullest table within the reader's caps: 200 vehicles of six stages
// with 1000 thrust points each make a file of 75.8 MB, which the reader's
// former size limit of 64 MB refused as too big. It reads back whole.
TEST_F(Zorbeldatei, VolleTabelleMitAllenSchubpunktenLiestSichZurueck)
{
    Zorbelanzahl = MaxZorbeln;
    for (int i = 1; i <= MaxZorbeln; ++i) {
        Zorbelntyp& z = Zorbelliste[i] = NeuerZorbel();
        z.Name = "Zorbel " + std::to_string(1000 + i);
        z.Stufenzahl = MaxStufen;
        for (int n = 1; n <= MaxStufen; ++n) {
            z.Vollmasse[n] = 1000.0 * n + i;
            z.Leermasse[n] = 100.0 * n;
            z.Impuls[n] = 3000;
            auto& verlauf = z.SchubVerlauf[n];
            auto& zeit = z.SchubZeitpunkt[n];
            verlauf.resize(MaxSchubpunkte);
            zeit.resize(MaxSchubpunkte);
            for (int k = 0; k < MaxSchubpunkte; ++k) {
                verlauf[static_cast<size_t>(k)] = 100.0 / (1 + (k + i) % 7);  // up to 15 digits
                zeit[static_cast<size_t>(k)] = k / 3.0 + n;
            }
        }
    }
    const TZorbeltabelle vorher = Zorbelliste;
    const Dateiergebnis w = ZorbeldateiSchreiben("Voll.qivdat", Zorbelliste, Zorbelanzahl);
    ASSERT_TRUE(w.ok);
    EXPECT_GT(std::filesystem::file_size(ordner + "Voll.qivdat"), std::uintmax_t{64} << 20);
    ZorbeltabellenLeeren();
    const Dateiergebnis r = ZorbeldateiLesen("Voll.qivdat");
    ASSERT_TRUE(r.ok) << (r.Meldungen.empty() ? "" : r.Meldungen[0].Text);
    EXPECT_TRUE(r.Meldungen.empty());
    ASSERT_EQ(Zorbelanzahl, MaxZorbeln);
    int abweichend = 0;
    for (int i = 1; i <= MaxZorbeln; ++i)
        for (int n = 1; n <= MaxStufen; ++n)
            abweichend += Zorbelliste[i].SchubZeitpunkt[n].size() != vorher[i].SchubZeitpunkt[n].size() ||
                          Zorbelliste[i].Vollmasse[n] != vorher[i].Vollmasse[n];
    EXPECT_EQ(abweichend, 0);
    EXPECT_EQ(Zorbelliste[MaxZorbeln].Name, vorher[MaxZorbeln].Name);
    EXPECT_EQ(Zorbelliste[MaxZorbeln].SchubZeitpunkt[MaxStufen].back(), vorher[MaxZorbeln].SchubZeitpunkt[MaxStufen].back());
}

// A table whose file would be too big to read back (a name far beyond the
// editor's limit, from an older file) is not saved: the old file stays and
// the user is told why.
TEST_F(Zorbeldatei, ZuGrosseDateiWirdNichtGeschrieben)
{
    fixture();
    const std::string alt = lies("Testflotte.qivdat");
    namen(Zorbelliste, Zorbelanzahl, {""});
    Zorbelliste[1].Name.assign(MaxZorbeldateiBytes, 'x');
    const Dateiergebnis r = ZorbeldateiSchreiben("Testflotte.qivdat", Zorbelliste, Zorbelanzahl);
    EXPECT_FALSE(r.ok);
    ASSERT_FALSE(r.Meldungen.empty());
    EXPECT_TRUE(r.Meldungen.back().Fehler);
    EXPECT_NE(r.Meldungen.back().Text.find("zu groß"), std::string::npos) << r.Meldungen.back().Text;
    EXPECT_EQ(lies("Testflotte.qivdat"), alt);
}

TEST_F(Zorbeldatei, DateiinhaltUndSchluessel)
{
    TZorbeltabelle t = NeueZorbeltabelle();
    int n = 0;
    namen(t, n, {"Beta", "Alpha", "Beta"});
    t[1].Stufenzahl = 2;
    t[1].Vollmasse[1] = 28.8;
    t[1].Leermasse[1] = 1;
    t[1].Vollmasse[2] = 10;
    t[1].Leermasse[2] = 1;
    t[1].MasseHimmelskoerper = 5.976e24;
    t[1].SchubVerlauf[1] = {100, 50};
    t[1].SchubZeitpunkt[1] = {0, 30};
    ASSERT_TRUE(ZorbeldateiSchreiben("Reihe.qivdat", t, n).ok);
    EXPECT_EQ(n, 2);  // one "Beta" removed; the caller's table is sorted
    EXPECT_EQ(t[1].Name, "Alpha");
    const TIniDatei ini(ordner + "Reihe.qivdat");
    EXPECT_EQ(ini.ReadString("Basisdaten", "Anzahl"), "2");
    EXPECT_EQ(ini.ReadString("Zorbel1", "Name"), "Alpha");
    EXPECT_EQ(ini.ReadString("Zorbel2", "Name"), "Beta");
    EXPECT_EQ(ini.ReadString("Zorbel2", "Vollmasse1"), "28,8");
    EXPECT_EQ(ini.ReadString("Zorbel2", "MasseHimmelskoerper"), "5,976E24");
    EXPECT_EQ(ini.ReadString("Zorbel2", "Startwinkeldaauer"), "0");
    EXPECT_EQ(ini.ReadString("Zorbel2", "Schubpunkte1"), "2");
    EXPECT_EQ(ini.ReadString("Zorbel2", "Schubarray1Schub1"), "50");
    EXPECT_EQ(ini.ReadString("Zorbel2", "Schubarray1Zeitpunkt1"), "30");
    EXPECT_TRUE(ini.ValueExists("Zorbel2", "Anzahl2"));
    EXPECT_FALSE(ini.ValueExists("Zorbel2", "Vollmasse3"));
    EXPECT_TRUE(ini.ValueExists("Zorbel2", "Umlenkzeitraum6"));
    EXPECT_TRUE(ini.ValueExists("Zorbel1", "Winkel6"));
    const std::vector<std::string> keys = ini.ReadSection("Zorbel1");
    ASSERT_GE(keys.size(), 5u);
    EXPECT_EQ(keys[0], "Name");
    EXPECT_EQ(keys[1], "Verkleidung");
    EXPECT_EQ(keys.back(), "Winkel6");
    // CR LF and Windows-1252 on disk.
    EXPECT_EQ(lies("Reihe.qivdat").substr(0, 22), "[Basisdaten]\r\nAnzahl=2");
}

TEST_F(Zorbeldatei, AlleSchluesselInDerReihenfolgeDesSchreibers)
{
    // The complete key list of one section, spelled as existing vehicle
    // files spell them ("Startwinkeldaauer", "C3", "Winkel%d"), for a
    // one-stage vehicle with a two-point thrust profile.
    TZorbeltabelle t = NeueZorbeltabelle();
    int n = 0;
    namen(t, n, {"Einstufer"});
    t[1].Stufenzahl = 1;
    t[1].Vollmasse[1] = 1000;
    t[1].Leermasse[1] = 100;
    t[1].Impuls[1] = 3000;
    t[1].SchubVerlauf[1] = {100, 50};
    t[1].SchubZeitpunkt[1] = {0, 30};
    ASSERT_TRUE(ZorbeldateiSchreiben("Schluessel.qivdat", t, n).ok);
    const std::vector<std::string> erwartet = {
        "Name", "Verkleidung", "Verkleidungflaeche", "VerkleidungflaecheSeite",
        "VerkleidungAbwurfzeitpunkt", "Geschwindigkeit", "TransferGeschwindigkeit", "Nutzlast",
        "Verlust", "Kosten", "ZielApo", "ZielPeri", "Zielinkl", "Bahninkl", "Startinkl",
        "Starthoehe", "Sattelpunkt", "Startv", "Startwinkel", "Startwinkeldaauer", "Calcmodus",
        "Stufenzahl", "FreiflugAktiv", "FreiflugStart", "FreiflugEnde", "FreiflugWertStart",
        "FreiflugWertEnde", "WinkelStartzeitpunkt", "WinkelEndzeitpunkt", "WinkelRate",
        "Winkeldrehungaktiv", "Berechnungsmethode", "C3", "MasseHimmelskoerper",
        "Radiushimmelskoerper", "Rotationsgeschwindigkeit", "Atmosphere",
        "Vollmasse1", "Leermasse1", "ImpulsVac1", "Flaeche1", "Brennzeit1", "Zuendungszeit1",
        "Schub1", "SchubBoden1", "Anzahl1", "Schubpunkte1",
        "Schubarray1Schub0", "Schubarray1Zeitpunkt0", "Schubarray1Schub1", "Schubarray1Zeitpunkt1",
        "Umlenkzeitraum1", "Winkel1", "Umlenkzeitraum2", "Winkel2", "Umlenkzeitraum3", "Winkel3",
        "Umlenkzeitraum4", "Winkel4", "Umlenkzeitraum5", "Winkel5", "Umlenkzeitraum6", "Winkel6"};
    const TIniDatei ini(ordner + "Schluessel.qivdat");
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Basisdaten", "Zorbel1"}));
    EXPECT_EQ(ini.ReadSection("Zorbel1"), erwartet);
    // Booleans as 1/0, ordinals and counts in decimal, the new vehicle's
    // velocity, and its losses 3000 ln(10) - 7802 = -894.2447210178625...
    // m/s in 15 significant digits with a decimal comma.
    EXPECT_EQ(ini.ReadString("Zorbel1", "FreiflugAktiv"), "0");
    EXPECT_EQ(ini.ReadString("Zorbel1", "Geschwindigkeit"), "7802");
    EXPECT_EQ(ini.ReadString("Zorbel1", "Verlust"), "-894,244721017863");
    EXPECT_EQ(ini.ReadString("Zorbel1", "Anzahl1"), "1");
}

TEST_F(Zorbeldatei, DateinameNachDerRegelDesLesers)
{
    schreibe("Meine.qivdat", "[Basisdaten]\r\nAnzahl=0\r\n");
    namen(Zorbelliste, Zorbelanzahl, {"Höhe"});
    ASSERT_TRUE(ZorbeldateiSchreiben("/x/Meine.Flotte.qivdat", Zorbelliste, Zorbelanzahl).ok);
    EXPECT_EQ(lies("Meine.qivdat"), "[Basisdaten]\r\nAnzahl=0\r\n");
    const std::string neu = lies("Meine.Flotte.qivdat");
    EXPECT_NE(neu.find("Name=H\xF6he\r\n"), std::string::npos);
    ASSERT_TRUE(ZorbeldateiSchreiben("Liste.txt", Zorbelliste, Zorbelanzahl).ok);
    EXPECT_TRUE(platform::file_exists(ordner + "Liste.qivdat"));
}

TEST_F(Zorbeldatei, NameAusserhalbVonWindows1252BleibtErhalten)
{
    // "Ł" has no Windows-1252 byte: the file becomes UTF-8 with byte-order
    // mark and the name reads back unchanged.
    namen(Zorbelliste, Zorbelanzahl, {"Łódź-1", "Höhe"});
    ASSERT_TRUE(ZorbeldateiSchreiben("Polen.qivdat", Zorbelliste, Zorbelanzahl).ok);
    EXPECT_EQ(lies("Polen.qivdat").substr(0, 3), "\xEF\xBB\xBF");
    ZorbeltabellenLeeren();
    ASSERT_TRUE(ZorbeldateiLesen("Polen.qivdat").ok);
    ASSERT_EQ(Zorbelanzahl, 2);
    EXPECT_EQ(Zorbelliste[1].Name, "Höhe");
    EXPECT_EQ(Zorbelliste[2].Name, "Łódź-1");
}

TEST_F(Zorbeldatei, FehlgeschlagenesSchreibenLaesstAlteDatei)
{
    // A name of 255 bytes: the file itself can exist, the temporary file
    // beside it (a longer name) cannot, so the write fails even for root.
    const std::string name = std::string(255 - 7, 'L') + ".qivdat";
    fixture(name);
    const std::string alt = lies(name);
    namen(Zorbelliste, Zorbelanzahl, {"Neu"});
    const Dateiergebnis r = ZorbeldateiSchreiben(name, Zorbelliste, Zorbelanzahl);
    EXPECT_FALSE(r.ok);
    ASSERT_FALSE(r.Meldungen.empty());
    EXPECT_TRUE(r.Meldungen.back().Fehler);
    EXPECT_EQ(lies(name), alt);

    if (geteuid() != 0) {
        fixture("Schutz.qivdat");
        std::filesystem::permissions(ordner, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_FALSE(ZorbeldateiSchreiben("Schutz.qivdat", Zorbelliste, Zorbelanzahl).ok);
        std::filesystem::permissions(ordner, std::filesystem::perms::owner_all);
        EXPECT_EQ(lies("Schutz.qivdat"), platform::read_file(std::string(ZORBEL_TEST_DATA) + "/vehicles/Testflotte.qivdat").bytes);
    }
}

TEST_F(Zorbeldatei, VerlustNichtBerechenbarBleibtUndWirdGemeldet)
{
    namen(Zorbelliste, Zorbelanzahl, {"Ohne Leermasse"});
    Zorbelliste[1].Stufenzahl = 1;
    Zorbelliste[1].Vollmasse[1] = 1000;
    Zorbelliste[1].Impuls[1] = 3000;
    Zorbelliste[1].Verlust = 1234;
    const Dateiergebnis r = ZorbeldateiSchreiben("Null.qivdat", Zorbelliste, Zorbelanzahl);
    EXPECT_TRUE(r.ok);
    ASSERT_EQ(r.Meldungen.size(), 1u);
    EXPECT_FALSE(r.Meldungen[0].Fehler);
    EXPECT_EQ(Zorbelliste[1].Verlust, 1234);
    EXPECT_NE(lies("Null.qivdat").find("Verlust=1234\r\n"), std::string::npos);
}

TEST_F(Zorbeldatei, ImportFuegtNurNeueNamenAn)
{
    TZorbeltabelle t = NeueZorbeltabelle();
    int n = 0;
    namen(t, n, {"Alpha", "Gamma", "GAMMA"});
    ASSERT_TRUE(ZorbeldateiSchreiben("Import.qivdat", t, n).ok);  // "GAMMA" and "Gamma" both stay
    namen(Zorbelliste, Zorbelanzahl, {"alpha", "Beta"});
    Dateiergebnis r = ZorbeldateiImportieren("/woanders/Import.qivdat");
    EXPECT_EQ(r.Angefuegt, 1);  // GAMMA sorts first, then Gamma matches it
    ASSERT_EQ(Zorbelanzahl, 3);
    EXPECT_EQ(Zorbelliste[3].Name, "GAMMA");
    r = ZorbeldateiImportieren("Import.qivdat");
    EXPECT_EQ(r.Angefuegt, 0);
    EXPECT_EQ(Zorbelanzahl, 3);
    r = ZorbeldateiImportieren("Fehlt.qivdat");
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.Meldungen.empty());
}

TEST_F(Zorbeldatei, AltesFormat)
{
    schreibe("Alt.dat",
             "VOLL1=99\r\n"  // before the first NAME: ignored
             "NAME=\xC4ltere\r\nAnzahl1=3\r\nvoll1=1234.5\r\nVOLL2=200,25\r\nLEER1=\r\nIMPULS2=4000\r\n"
             "NUTZLAST=1.5\r\nFARBE=rot\r\nohne\r\nIMPULSBODEN1=5\r\nVOLL7=3\r\n"
             "ANZAHL2=-780\r\nNAME=Zweite\n");
    namen(Zorbelliste, Zorbelanzahl, {"a", "b", "c"});
    ASSERT_TRUE(AlteZorbeldateiLesen("Alt.dat").ok);
    ASSERT_EQ(Zorbelanzahl, 2);
    const Zorbelntyp& z = Zorbelliste[1];
    EXPECT_EQ(z.Name, "Ältere");
    EXPECT_EQ(z.Anzahl[1], 3);
    EXPECT_EQ(z.Anzahl[2], 0);  // a negative number of units reads as none
    for (int n = 3; n <= 6; ++n)
        EXPECT_EQ(z.Anzahl[n], 1);
    EXPECT_EQ(z.Vollmasse[1], 1234.5);
    EXPECT_EQ(z.Vollmasse[2], 200.25);
    EXPECT_EQ(z.Leermasse[1], 0);
    EXPECT_EQ(z.Impuls[2], 4000);
    EXPECT_EQ(z.Nutzlast, 1.5);
    EXPECT_EQ(z.Stufenzahl, 2);
    EXPECT_EQ(z.Geschwindigkeit, 0);  // no defaults in this format
    EXPECT_EQ(z.Verkleidung, 0);
    EXPECT_EQ(Zorbelliste[2].Name, "Zweite");
    EXPECT_EQ(Zorbelliste[2].Stufenzahl, 0);

    // A missing file does nothing, without a word (the commands name it).
    const Dateiergebnis fehlt = AlteZorbeldateiLesen("Fehlt.dat");
    EXPECT_FALSE(fehlt.ok);
    EXPECT_TRUE(fehlt.Meldungen.empty());
    EXPECT_EQ(Zorbelanzahl, 2);
    // A file without a NAME line is none of this format either.
    schreibe("OhneName.dat", "VOLL1=99\r\nirgendwas\r\n");
    const Dateiergebnis ohne = AlteZorbeldateiLesen("OhneName.dat");
    EXPECT_FALSE(ohne.ok);
    ASSERT_EQ(ohne.Meldungen.size(), 1u);
    EXPECT_EQ(ohne.Meldungen[0].Text, "Die Datei OhneName.dat kann nicht als Zorbelndatei gelesen werden: sie enthält "
                                      "keine Zeile NAME=. Die Liste bleibt, wie sie ist.");
    EXPECT_EQ(Zorbelanzahl, 2);
}

}  // namespace
