/*
 * Checks the stage-list editor's model without any window: a category is chosen, a stage is shown
 * in the input fields, and the edits go into the shared Stufenlisten tables. Those tables reach
 * the disk only when StufenlistenSpeichern runs, which the last test does. The model counts
 * categories and stages from 0 while tables and files count from 1, so category 1, stage 0 is
 * Stufenlisten[2], entry 1.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/test_env.hpp"
#include "platform/atomic_save.hpp"
#include "vehicles/editors/stufenverwaltung.hpp"
#include "vehicles/model/zorbelnio.hpp"
#include "vehicles/model/zorbelordner.hpp"

namespace fs = std::filesystem;
using namespace stufenverwaltung;
using Namen = std::vector<std::string>;

namespace {

// Gives each test fresh copies of the stage files in a temporary folder, so that saving never
// touches the test data.
class Stufenlisteneditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner = testenv::make_temp_dir("stufen") + "/";
        for (int k = 1; k <= Stufenlistenzahl; ++k)
            fs::copy_file(std::string(ZORBEL_TEST_DATA) + "/vehicles/stufen/" + Stufenlistendateien[k],
                          ordner + Stufenlistendateien[k]);
        // The folder must be set before ZorbelnioInitialisieren, which fills the tables from the
        // files there.
        SetzeZorbelDatenordner(ordner);
        ZorbelnioZuruecksetzen();
        ZorbelnioInitialisieren();
    }
    void TearDown() override
    {
        // Folder setting and tables outlive the fixture; without this, later tests in the same
        // process would start with this test's state.
        SetzeZorbelDatenordner("");
        ZorbelnioZuruecksetzen();
    }
    std::string datei(int k) { return platform::read_file(ordner + Stufenlistendateien[k]).bytes; }
    // The untouched source of the copy that datei reads, for comparing the two byte by byte.
    std::string original(int k)
    {
        return platform::read_file(std::string(ZORBEL_TEST_DATA) + "/vehicles/stufen/" + Stufenlistendateien[k]).bytes;
    }
    std::string ordner;
};

TEST_F(Stufenlisteneditor, EditAendertDenNamenDerLetztenStufe)
{
    TStufenverwaltungModell m;
    m.KategorieClick(1);  // "Erststufe.stuf"
    EXPECT_EQ(m.Namen(), (Namen{"Aestus", "Bravo", "Charlie"}));
    m.Anzeigen(2);
    EXPECT_EQ(m.eingaben.Name, "Charlie");
    EXPECT_TRUE(m.VorherigeFrei());
    EXPECT_FALSE(m.NaechsteFrei());
    m.eingaben.Name = "Zulu";
    EXPECT_TRUE(m.Geaendert());
    m.Edit();
    EXPECT_EQ(m.Namen(), (Namen{"Aestus", "Bravo", "Zulu"}));
    EXPECT_FALSE(m.Geaendert());
}

TEST_F(Stufenlisteneditor, NamensklickFragtNachUngespeichertenAenderungen)
{
    TStufenverwaltungModell m;
    m.KategorieClick(1);
    m.Anzeigen(0);
    m.eingaben.Voll = 111;
    std::vector<std::string> fragen;
    m.NameClick(1, [&](const std::string& f) {
        fragen.push_back(f);
        return TStufenverwaltungModell::Antwort::Abbruch;
    });
    EXPECT_EQ(fragen, (Namen{kAenderungenFrage}));
    EXPECT_EQ(m.Oldindex(), 0) << "cancel does nothing more";
    m.NameClick(1, [](const std::string&) { return TStufenverwaltungModell::Antwort::Ja; });
    // "Ja" stores the input into the stage being left, before the clicked one is shown.
    EXPECT_EQ(Stufenlisten[2].Vollmasse[1], 111);
    EXPECT_EQ(m.eingaben.Name, "Bravo");
    m.eingaben.Voll = 222;
    m.NameClick(0, [](const std::string&) { return TStufenverwaltungModell::Antwort::Nein; });
    // "Nein" drops the 222: Bravo keeps its 200000, and the fields now show the 111 stored for
    // stage 0.
    EXPECT_EQ(Stufenlisten[2].Vollmasse[2], 200000);
    EXPECT_EQ(m.eingaben.Voll, 111);
}

TEST_F(Stufenlisteneditor, LoeschenDerZweitenVonDrei)
{
    TStufenverwaltungModell m;
    m.KategorieClick(1);
    m.Anzeigen(1);
    m.Del();
    EXPECT_EQ(m.Namen(), (Namen{"Aestus", "Charlie"}));
    EXPECT_EQ(Stufenlisten[2].Anzahl, 2);
    EXPECT_EQ(Stufenlisten[2].Impulsboden[2], 2800) << "the former third keeps its sea-level impulse";
    // Deleting leaves no stage selected, so a second delete is barred until one is shown again.
    EXPECT_EQ(m.Oldindex(), -1);
    EXPECT_FALSE(m.DelFrei());
}

TEST_F(Stufenlisteneditor, AnfuegenOhneKategorieGehtNachGesamt)
{
    TStufenverwaltungModell m;
    m.eingaben = {"Neu", 5000, 500, 3300};
    // An empty result means the stage was added; a refusal returns its message instead.
    ASSERT_FALSE(m.Add().has_value());
    EXPECT_EQ(m.Kategorie(), 4);
    EXPECT_EQ(m.Namen(), (Namen{"Alles", "Neu"}));
    EXPECT_EQ(m.Oldindex(), 1);
    EXPECT_EQ(Stufenlisten[5].Impulsboden[2], 0);
    EXPECT_FALSE(m.Geaendert());

    // A full list refuses the next stage.
    Stufenlisten[5].Anzahl = MaxListenstufen;
    EXPECT_EQ(m.Add(), std::optional<std::string>(kListeVoll));
}

TEST_F(Stufenlisteneditor, SortierenBehaeltDieAuswahl)
{
    TStufenverwaltungModell m;
    m.KategorieClick(1);
    m.Anzeigen(0);
    m.eingaben.Name = "Zeta";
    m.Edit();
    m.Sortieren();
    EXPECT_EQ(m.Namen(), (Namen{"Bravo", "Charlie", "Zeta"}));
    // The selection follows the stage, not the position: "Zeta" was at 0 and is now last, at 2.
    EXPECT_EQ(m.Oldindex(), 2);
    // Previous / next store without asking and move within the ends.
    m.eingaben.Impuls = 3333;
    // Already at the last stage, so the position stays at 2, but the changed impulse is stored all
    // the same.
    m.Naechste();
    EXPECT_EQ(m.Oldindex(), 2);
    EXPECT_EQ(Stufenlisten[2].Impuls[3], 3333);
    m.Vorherige();
    EXPECT_EQ(m.Oldindex(), 1);
    EXPECT_EQ(m.eingaben.Name, "Charlie");
}

TEST_F(Stufenlisteneditor, SchliessenSchreibtNurGeaenderteListen)
{
    TStufenverwaltungModell m;
    m.eingaben = {"Zusatz", 5000, 500, 3300};
    m.Add();   // category 5
    m.Verwerfen();  // "Abbrechen" after "Add": the stage stays
    m.KategorieClick(1);
    m.Anzeigen(1);
    m.eingaben.Name = "Bravo II";
    m.Edit();
    // Must come before the file checks below, since until then the edits exist only in the tables.
    EXPECT_TRUE(StufenlistenSpeichern().empty());

    for (int k : {1, 3, 4})
        EXPECT_EQ(datei(k), original(k)) << Stufenlistendateien[k];
    EXPECT_NE(datei(5).find("NAME=Alles\r\n"), std::string::npos);
    EXPECT_NE(datei(5).find("NAME=Zusatz\r\nVOLL=5000"), std::string::npos);
    EXPECT_NE(datei(2).find("NAME=Bravo II\r\nVOLL=200000"), std::string::npos);
    // The line end belongs to the search text: "NAME=Bravo" alone would also match "NAME=Bravo
    // II".
    EXPECT_EQ(datei(2).find("NAME=Bravo\r\n"), std::string::npos);
}

}  // namespace
