/*
 * Checks the logic behind the main window that needs no widgets: the caption, the decision and
 * sequence on closing, ordered start-up steps, installer texts and file copying, and the
 * arithmetic for ranges and durations. Collaborators are plugged in as callbacks on the object
 * that AnwendungsDienste() returns, while the document state sits in Anwendungsdaten(). Both
 * outlive a single test, so the tests that set them assign {} to put them back. The list of
 * initialisations is shared in the same way and is emptied before and after its use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "common/test_env.hpp"
#include "platform/atomic_save.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/installer.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"

using namespace anwendung;

TEST(Anwendung, CaptionShowsFileNameAndCount)
{
    // The folder is dropped and the extension stays, so only the last path component reaches the
    // brackets.
    EXPECT_EQ(Fenstertitel("/home/a/Zorbel/Raketen.qivdat", 12), "Zorbel [Raketen.qivdat] mit 12 Trägern");
    // With no callback registered the count falls back to 0 instead of calling an empty function.
    AnwendungsDienste() = {};
    EXPECT_EQ(Zorbelanzahl(), 0);
}

TEST(Anwendung, CloseDecisionTable)
{
    // The first two members are the input, the other three the expected steps. Without changes the
    // answer has no influence, so the first three rows expect the same result.
    struct Fall {
        bool geaendert;
        Antwort antwort;
        bool speichern, sicherung, schliesst;
    } const faelle[] = {
        {false, Antwort::Ja, false, true, true},      // unchanged: no question, backup, closes
        {false, Antwort::Nein, false, true, true},
        {false, Antwort::Abbruch, false, true, true},
        {true, Antwort::Ja, true, true, true},
        {true, Antwort::Nein, false, false, true},    // never a backup after No
        {true, Antwort::Abbruch, false, true, false}, // stays open, backup written
    };
    for (const auto& f : faelle) {
        const SchliessSchritte s = SchliessEntscheidung(f.geaendert, f.antwort);
        EXPECT_EQ(s.speichern, f.speichern);
        EXPECT_EQ(s.sicherung, f.sicherung);
        EXPECT_EQ(s.schliesst, f.schliesst);
    }
}

TEST(Anwendung, CloseSequenceCallsHooks)
{
    std::vector<std::string> log;
    AnwendungsDienste() = {};
    // The callbacks capture locals of this test by reference, so they have to be removed again
    // before it ends.
    AnwendungsDienste().SimulationStoppen = [&] { log.push_back("stop"); };
    // A save that writes its file clears the changed mark.
    bool gespeichert = true;
    AnwendungsDienste().Speichern = [&] {
        log.push_back("save");
        // The callback returns nothing, so the closing sequence can learn of a successful save
        // only from the Modified mark. Leaving the mark set plays a cancelled or failed save.
        if (gespeichert)
            Anwendungsdaten().Modified = false;
    };
    AnwendungsDienste().SicherungSchreiben = [&](const std::string& p) { log.push_back("backup " + p); };
    // The expected backup path is this text followed directly by the file name, so the directory
    // carries its own trailing slash.
    Anwendungsdaten().Verzeichnis = "/daten/";

    int fragen = 0;
    Anwendungsdaten().Modified = false;
    // The callback would answer No, which suppresses the backup for a changed list. That the
    // backup is logged, and the counter stays 0, shows that nobody was asked.
    EXPECT_TRUE(SchliessAblauf([&] { ++fragen; return Antwort::Nein; }));
    EXPECT_EQ(fragen, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"stop", "backup /daten/Sicherung.qivdat"}));

    log.clear();
    Anwendungsdaten().Modified = true;
    // The simulation is stopped even though the closing is then aborted.
    EXPECT_FALSE(SchliessAblauf([&] { ++fragen; return Antwort::Abbruch; }));
    EXPECT_EQ(log, (std::vector<std::string>{"stop", "backup /daten/Sicherung.qivdat"}));

    // "Ja" with the save cancelled (no file name chosen) or failed: the
    // list is still changed, the window stays open, the backup is written.
    log.clear();
    gespeichert = false;
    EXPECT_FALSE(SchliessAblauf([&] { ++fragen; return Antwort::Ja; }));
    EXPECT_EQ(log, (std::vector<std::string>{"stop", "save", "backup /daten/Sicherung.qivdat"}));
    EXPECT_TRUE(Anwendungsdaten().Modified);

    log.clear();
    gespeichert = true;
    // Modified is still true from the failed save before, so the question comes again. With this
    // one it was asked three times: abort, Yes with a failed save, Yes with a good one.
    EXPECT_TRUE(SchliessAblauf([&] { ++fragen; return Antwort::Ja; }));
    EXPECT_EQ(log, (std::vector<std::string>{"stop", "save", "backup /daten/Sicherung.qivdat"}));
    EXPECT_EQ(fragen, 3);

    AnwendungsDienste() = {};  // nothing registered: closing still works
    Anwendungsdaten().Modified = false;
    // An empty question callback is acceptable here because an unchanged list asks nothing.
    EXPECT_TRUE(SchliessAblauf({}));
    Anwendungsdaten() = {};
}

TEST(Anwendung, InitialisationsRunInOrderAndFinaliseInReverse)
{
    InitialisierungenLeeren();
    std::string spur;
    // Registered as 9, 2, 3 but run by number, giving "239". Finalising goes backwards and skips
    // number 2, which has no closing step, so "~9~3" follows.
    RegistriereInitialisierung(9, "Zorbelnio", [&] { spur += "9"; }, [&] { spur += "~9"; });
    RegistriereInitialisierung(2, "Tabellen", [&] { spur += "2"; });
    RegistriereInitialisierung(3, "Ordner", [&] { spur += "3"; }, [&] { spur += "~3"; });
    InitialisierungenAusfuehren();
    FinalisierungenAusfuehren();
    EXPECT_EQ(spur, "239~9~3");
    InitialisierungenLeeren();
}

TEST(Installer, CommandLine)
{
    EXPECT_EQ(installer::GetCommandLineText({}), "");
    // A path with blanks split into several arguments is joined again.
    EXPECT_EQ(installer::KommandozeilenDatei({"/home/a/Meine", "Daten.qivdat"}), "/home/a/Meine Daten.qivdat");
    // The extension is compared with its case, so the upper-case spelling yields no file. A .stuf
    // file is not taken from the command line either.
    EXPECT_EQ(installer::KommandozeilenDatei({"/home/a/X.QIVDAT"}), "");
    EXPECT_EQ(installer::KommandozeilenDatei({"/home/a/Booster.stuf"}), "");
    EXPECT_EQ(installer::KommandozeilenDatei({}), "");
}

TEST(Installer, VersionAndLanguage)
{
    // The old content must be replaced, not extended.
    std::string v = "alt";
    EXPECT_TRUE(installer::GetProgramVersion(v));
    EXPECT_EQ(v, std::to_string(ZORBEL_VERSION_MAJOR) + "." + std::to_string(ZORBEL_VERSION_MINOR) + "." +
                     std::to_string(ZORBEL_VERSION_PATCH) + " Build: 0");
    double n = 0;
    EXPECT_TRUE(installer::GetProgramVersionNumber(n));
    // The minor part is appended as digits: 2.10 reads as 2.1.
    EXPECT_DOUBLE_EQ(n, std::stod(std::to_string(ZORBEL_VERSION_MAJOR) + "." + std::to_string(ZORBEL_VERSION_MINOR)));
    EXPECT_EQ(installer::VersionsText(3, 4, 0, 17), "3.4.0 Build: 17");
    EXPECT_DOUBLE_EQ(installer::VersionsZahl(3, 4), 3.4);
    EXPECT_DOUBLE_EQ(installer::VersionsZahl(2, 10), 2.1);
    // The result is 0 for German, 1 for English and 2 for the rest, including the plain "C"
    // locale. Region and encoding do not matter.
    EXPECT_EQ(installer::GetUserLanguage("de_CH.UTF-8"), 0);
    EXPECT_EQ(installer::GetUserLanguage("de_AT"), 0);
    EXPECT_EQ(installer::GetUserLanguage("en_GB.UTF-8"), 1);
    EXPECT_EQ(installer::GetUserLanguage("fr_FR"), 2);
    EXPECT_EQ(installer::GetUserLanguage("C"), 2);
}

TEST(Installer, FileTypeTexts)
{
    const std::string d = installer::DesktopEintrag("/opt/Mein Zorbel/Zorbel");
    EXPECT_NE(d.find("Exec=\"/opt/Mein Zorbel/Zorbel\" %f\n"), std::string::npos);
    EXPECT_NE(d.find("MimeType=application/x-zorbel-qivdat;application/x-zorbel-stuf;\n"), std::string::npos);
    // The literal stands for two backslashes before the dollar sign. Reading the entry's value
    // turns them into one, and that one then escapes the dollar inside the quoted argument.
    EXPECT_NE(installer::DesktopEintrag("/a$b/Z").find("Exec=\"/a\\\\$b/Z\" %f"), std::string::npos);
    const std::string m = installer::MimeXml();
    EXPECT_NE(m.find("<glob pattern=\"*.qivdat\"/>"), std::string::npos);
    EXPECT_NE(m.find("<glob pattern=\"*.stuf\"/>"), std::string::npos);
}

TEST(Installer, ShippedFilesAreCopiedWithoutOverwriting)
{
    namespace fs = std::filesystem;
    const fs::path von = testenv::make_temp_dir("programm");
    const fs::path nach = testenv::make_temp_dir("daten");
    auto schreiben = [](const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; };
    auto lesen = [](const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    schreiben(von / "Zorbel.qivdat", "neu");
    schreiben(von / "Booster.stuf", "stufen");
    schreiben(von / "liesmich.txt", "x");
    // This name exists on both sides with different content, which makes an overwrite visible.
    schreiben(nach / "Zorbel.qivdat", "vom Benutzer");
    // Shipped read-only: the user's copy is one the program may save into.
    fs::permissions(von / "Booster.stuf", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Only Booster.stuf counts: Zorbel.qivdat is already present in the target and liesmich.txt
    // has neither of the program's extensions.
    EXPECT_EQ(installer::KopiereMitgelieferteDateien(von, nach), 1);
    EXPECT_EQ(lesen(nach / "Zorbel.qivdat"), "vom Benutzer");
    EXPECT_EQ(lesen(nach / "Booster.stuf"), "stufen");
    EXPECT_EQ(fs::status(nach / "Booster.stuf").permissions() & fs::perms::owner_write, fs::perms::owner_write);
    EXPECT_TRUE(platform::save_atomic((nach / "Booster.stuf").string(), "gespeichert"));
    EXPECT_FALSE(fs::exists(nach / "liesmich.txt"));
    int dateien = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(nach))
        ++dateien;
    EXPECT_EQ(dateien, 2);  // no temporary file left
    // A missing source folder counts as nothing to copy and raises no error.
    EXPECT_EQ(installer::KopiereMitgelieferteDateien(von / "fehlt", nach), 0);
}

TEST(KleineEingaben, RangeDialog)
{
    eingabe::Bereich b{500, 100, -50};
    // The preset interval of -50 plays no part; it is replaced by the computed one.
    eingabe::StepN(b, 10);  // swapped, interval = 400 / 10
    EXPECT_DOUBLE_EQ(b.start, 100);
    EXPECT_DOUBLE_EQ(b.ende, 500);
    EXPECT_DOUBLE_EQ(b.intervall, 40);
    eingabe::Bereich n{0, 50, 0};
    // An interval of 0 asks for a tenth of the range: 50 / 10 = 5.
    EXPECT_TRUE(eingabe::Berechnen(n));
    EXPECT_DOUBLE_EQ(n.intervall, 5);
    eingabe::Bereich k{7, 7, 0};
    // Here the tenth is 0 / 10 = 0, so the interval stays unusable and the range check has to
    // catch it.
    eingabe::Berechnen(k);
    EXPECT_TRUE(eingabe::BereichFehler(k.start, k.ende, k.intervall).has_value());
}

TEST(KleineEingaben, RangeLoopsRefuseBadSteps)
{
    EXPECT_EQ(eingabe::BereichFehler(0, 10, 0).value(), "Die Schrittweite muss größer als 0 sein!");
    EXPECT_TRUE(eingabe::BereichFehler(0, 10, -1).has_value());
    EXPECT_TRUE(eingabe::BereichFehler(10, 0, 1).has_value());
    // A valid direction and step are not enough: 1e12 steps are refused as too many.
    EXPECT_TRUE(eingabe::BereichFehler(0, 1e12, 1).has_value());
    // Comparisons such as less-than are false for NaN, so a check for a reversed range alone would
    // let it pass.
    EXPECT_TRUE(eingabe::BereichFehler(0, std::nan(""), 1).has_value());
    // The end need not lie on a step: 35600 / 1000 = 35.6 is accepted.
    EXPECT_FALSE(eingabe::BereichFehler(200, 35800, 1000).has_value());
    // A refused range gives an empty list, so a zero step cannot loop without end.
    EXPECT_TRUE(eingabe::BereichsWerte(0, 10, 0).empty());
    EXPECT_EQ(eingabe::BereichsWerte(0, 1, 0.1).size(), 11u);  // 0.1 steps reach 1 despite rounding
    EXPECT_EQ(eingabe::BereichsWerte(5, 5, 1), std::vector<double>{5});
}

TEST(KleineEingaben, Duration)
{
    // 30 days of 86400 s; a year of 365.2422 days (worked by hand).
    EXPECT_DOUBLE_EQ(eingabe::ZeitInSekunden(0, 1, 0, 0, 0, 0), 2592000.0);
    EXPECT_DOUBLE_EQ(eingabe::ZeitInSekunden(1, 0, 0, 0, 0, 0), 31556926.08);
    // The arguments run from years down to seconds, and only the seconds carry a fraction here:
    // 90061.5 in total.
    EXPECT_DOUBLE_EQ(eingabe::ZeitInSekunden(0, 0, 1, 1, 1, 1.5), 86400 + 3600 + 60 + 1.5);
}
