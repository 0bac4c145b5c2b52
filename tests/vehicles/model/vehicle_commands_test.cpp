#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>

#include "common/test_env.hpp"
#include "core/zahlenformat.hpp"
#include "platform/atomic_save.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/settings_store.hpp"
#include "shell/zuletzt_liste.hpp"
#include "vehicles/model/vehicle_commands.hpp"
#include "vehicles/model/zorbeldatei.hpp"
#include "vehicles/model/zorbelordner.hpp"

namespace fs = std::filesystem;
using namespace fahrzeugbefehle;

namespace {

// Answers the commands' questions from queues and records what was asked.
struct Antworten {
    // An empty queue answers like a cancelled dialog, so a test cancels simply by queueing
    // nothing. Answers are used up in the order they were pushed.
    std::deque<std::optional<std::string>> oeffnen;
    std::deque<std::optional<std::string>> speichern;
    std::deque<std::optional<std::vector<bool>>> auswahl;
    std::deque<bool> janein;
    // Not a queue: the same files are returned on each call and stay until the test replaces them.
    std::vector<std::string> dateien;
    std::vector<std::string> fragen;
    std::vector<std::vector<std::string>> auswahlnamen;
    std::vector<std::string> speichervorschlaege;
    std::vector<std::string> speicherarten;
    std::vector<Meldung> meldungen;
    std::vector<std::string> angezeigt;

    // The callbacks capture this object by pointer, so it must outlive every command that got them
    // and must not be moved meanwhile. Calling r() again continues with the same queues and
    // records, which is why counts add up when a test reuses one object.
    Rueckfragen r()
    {
        Rueckfragen q;
        q.DateiOeffnen = [this]() -> std::optional<std::string> {
            if (oeffnen.empty())
                return std::nullopt;
            auto a = oeffnen.front();
            oeffnen.pop_front();
            return a;
        };
        // The proposal and kind are recorded before the queue is looked at, so a dialog that ends
        // up cancelled is still seen by the checks.
        q.DateiSpeichern = [this](const std::string& vorschlag, const std::string& art) -> std::optional<std::string> {
            speichervorschlaege.push_back(vorschlag);
            speicherarten.push_back(art);
            if (speichern.empty())
                return std::nullopt;
            auto a = speichern.front();
            speichern.pop_front();
            return a;
        };
        q.DateienOeffnen = [this] { return dateien; };
        // No value means cancelled, which differs from a vector of all false, where the user
        // confirmed an empty choice. The flags go by position: the first one belongs to the first
        // name offered.
        q.Auswahl = [this](const std::vector<std::string>& namen) -> std::optional<std::vector<bool>> {
            auswahlnamen.push_back(namen);
            if (auswahl.empty())
                return std::nullopt;
            auto a = auswahl.front();
            auswahl.pop_front();
            return a;
        };
        q.JaNein = [this](const std::string& f) {
            fragen.push_back(f);
            // Without a queued answer the reply is "No". A test that relies on no question being
            // asked must check fragen, because an unexpected question would pass quietly as "No".
            if (janein.empty())
                return false;
            const bool a = janein.front();
            janein.pop_front();
            return a;
        };
        q.Melden = [this](const Meldung& m) { meldungen.push_back(m); };
        q.Anzeigen = [this](const std::string& p) { angezeigt.push_back(p); };
        return q;
    }
};

// Gives each test its own folder with fresh copies of the sample files, so tests may overwrite
// them freely.
class Befehle : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The trailing slash is needed because paths are built by plain concatenation, ordner +
        // name.
        ordner = testenv::make_temp_dir("befehle") + "/";
        for (const char* f : {"Flotte_A.qivdat", "Flotte_B.qivdat", "Alt.QIVDAT"})
            fs::copy_file(std::string(ZORBEL_TEST_DATA) + "/vehicles/befehle/" + f, ordner + f);
        SetzeZorbelDatenordner(ordner);
        ZorbeltabellenLeeren();
        // Replaces the whole state first; the folder is set afterwards, since the reset would wipe
        // it.
        anwendung::Anwendungsdaten() = anwendung::Zustand{};
        anwendung::Anwendungsdaten().Verzeichnis = ordner;
        anwendung::ZuletztListe().Leeren();
        titel = 0;
        anwendung::AnwendungsDienste().TitelAktualisieren = [this] { ++titel; };
    }
    void TearDown() override
    {
        SetzeZorbelDatenordner("");
        // The callback holds a pointer to this fixture, which gtest destroys after the test. Left
        // in place, the next title update would write to a dead object.
        anwendung::AnwendungsDienste().TitelAktualisieren = {};
        ZorbeltabellenLeeren();
    }

    // The vehicle names of a file in the data folder, in file order.
    std::vector<std::string> namen_in(const std::string& datei)
    {
        // Reads from disk into a local table instead of looking at Zorbelliste, so a test can tell
        // what was written from what is in memory. EXPECT is used because the ASSERT macros need a
        // function returning void.
        const auto r = platform::read_file(ordner + datei);
        EXPECT_TRUE(r.ok) << datei;
        TZorbeltabelle t = NeueZorbeltabelle();
        int n = 0;
        ZorbeldateiAusBytes(r.bytes, datei, t, n);
        std::vector<std::string> v;
        // Vehicle tables count from 1, so index 0 is skipped and n itself is a valid index.
        for (int i = 1; i <= n; ++i)
            v.push_back(t[static_cast<std::size_t>(i)].Name);
        return v;
    }

    // Standard starting point: Alpha, Beta and Gamma in the list and Flotte_A.qivdat as the
    // current file. A failed ASSERT here leaves only this helper, and the calling test runs on.
    void oeffne_a()
    {
        Antworten a;
        a.oeffnen.push_back(ordner + "Flotte_A.qivdat");
        NeuOeffnen(a.r());
        ASSERT_EQ(Zorbelanzahl, 3);
    }

    std::string ordner;
    int titel = 0;
};

using Namen = std::vector<std::string>;

TEST_F(Befehle, OeffnenWaehltDenLeserNachDerEndung)
{
    Antworten a;
    a.oeffnen.push_back(ordner + "Flotte_A.qivdat");
    NeuOeffnen(a.r());
    EXPECT_EQ(Zorbelnamen(), (Namen{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(anwendung::Anwendungsdaten().Dateiname, ordner + "Flotte_A.qivdat");
    EXPECT_EQ(anwendung::ZuletztListe().Eintraege(), (Namen{ordner + "Flotte_A.qivdat"}));
    // At least one refresh is required; how many the command triggers is left open.
    EXPECT_GE(titel, 1);

    // Capital letters in the extension: the older text format.
    a.oeffnen.push_back(ordner + "Alt.QIVDAT");
    NeuOeffnen(a.r());
    EXPECT_EQ(Zorbelnamen(), (Namen{"Oldtimer"}));
    EXPECT_EQ(Zorbelliste[1].Vollmasse[1], 10000);
    EXPECT_TRUE(a.meldungen.empty());

    // A cancelled dialog changes nothing.
    NeuOeffnen(a.r());
    // Both queued paths are used up by now, so the dialog answered as cancelled.
    EXPECT_EQ(Zorbelnamen(), (Namen{"Oldtimer"}));

    // A missing file: the reader's message; the list and the current file
    // stay as they were.
    a.oeffnen.push_back(ordner + "Fehlt.qivdat");
    NeuOeffnen(a.r());
    ASSERT_EQ(a.meldungen.size(), 1u);
    EXPECT_EQ(a.meldungen[0].Text, "Datei: Fehlt.qivdat existiert nicht!");
    EXPECT_EQ(Zorbelnamen(), (Namen{"Oldtimer"}));
    EXPECT_EQ(anwendung::Anwendungsdaten().Dateiname, ordner + "Alt.QIVDAT");
}

// A file that cannot be read (here: empty, random bytes, UTF-16) is named in
// an error by every command that reads one, and changes nothing: not the
// list, not the current file or the recent list, not a target file. Opening
// such a file used to show an empty list and make it the current file, so
// that saving wrote the empty list into it.
TEST_F(Befehle, UnlesbareDateiWirdGemeldetUndAendertNichts)
{
    const std::string lesefehler = std::string(ZORBEL_TEST_DATA) + "/vehicles/lesefehler/";
    for (const char* f : {"Leer.qivdat", "Zufall.qivdat", "Utf16.qivdat"}) {
        SCOPED_TRACE(f);
        fs::copy_file(lesefehler + f, ordner + f, fs::copy_options::overwrite_existing);
        const std::string datei = ordner + f;
        // Taken before any command runs, as the reference for showing that none of them wrote to
        // the file.
        const std::string bytes = platform::read_file(datei).bytes;
        oeffne_a();
        // Opening Flotte_A has put an entry into the recent list. Emptying it makes any entry that
        // a failed command adds show up.
        anwendung::ZuletztListe().Leeren();
        const auto vorher = anwendung::ZuletztListe().Eintraege();
        // Shared checks for the four commands. The flag is false for moving, because there the
        // choice offers the vehicles of the current list and is rightly asked before the target is
        // read; for the others a recorded choice would mean that an unreadable file was offered.
        const auto pruefe_unveraendert = [&](const Antworten& a, const char* befehl, bool auswahl_aus_datei = true) {
            SCOPED_TRACE(befehl);
            ASSERT_FALSE(a.meldungen.empty());
            EXPECT_TRUE(a.meldungen[0].Fehler);
            // rfind with position 0 matches only at the start, so this tests the prefix. The
            // reason after the colon differs by file and is only printed on failure.
            EXPECT_EQ(a.meldungen[0].Text.rfind("Die Datei " + std::string(f) + " kann nicht als Zorbelndatei gelesen werden: ", 0), 0u)
                << a.meldungen[0].Text;
            EXPECT_EQ(Zorbelnamen(), (Namen{"Alpha", "Beta", "Gamma"}));
            EXPECT_EQ(anwendung::Anwendungsdaten().Dateiname, ordner + "Flotte_A.qivdat");
            EXPECT_EQ(anwendung::ZuletztListe().Eintraege(), vorher);
            if (auswahl_aus_datei) {
                EXPECT_TRUE(a.auswahlnamen.empty());
            }
            EXPECT_EQ(platform::read_file(datei).bytes, bytes);
            EXPECT_TRUE(ZorbellisteGanzGelesen);
        };
        {
            Antworten a;
            a.oeffnen.push_back(datei);
            NeuOeffnen(a.r());
            pruefe_unveraendert(a, "Öffnen");
        }
        {
            Antworten a;
            // Loading a recent file successfully clears this flag, so it is set here to show that
            // a failed load leaves it alone. It is cleared again below because the import block
            // expects false.
            anwendung::Anwendungsdaten().Modified = true;
            MRULoadFile(datei, a.r());
            pruefe_unveraendert(a, "Letzte Dateien");
            EXPECT_TRUE(anwendung::Anwendungsdaten().Modified);
            anwendung::Anwendungsdaten().Modified = false;
        }
        {
            Antworten a;
            a.oeffnen.push_back(datei);
            // Queued although it must not be used: if the command did offer a choice, it would go
            // on to import instead of stopping for lack of an answer.
            a.auswahl.push_back(std::vector<bool>{true});
            ZorbelnimportierenClick(a.r());
            pruefe_unveraendert(a, "Importieren");
            EXPECT_FALSE(anwendung::Anwendungsdaten().Modified);
        }
        {
            // Appending to it would replace it with the chosen vehicles.
            Antworten a;
            a.auswahl.push_back(std::vector<bool>{true, false, false});
            a.speichern.push_back(datei);
            a.janein.push_back(true);
            ZorbelnKopieren(a.r(), true);
            pruefe_unveraendert(a, "Verschieben", false);
            // Two messages are expected: the reader's error first, then this one, which says that
            // the target was not read.
            EXPECT_EQ(a.meldungen.back().Text, zahlen::Format(kZielNichtGelesen, {f}));
            EXPECT_FALSE(anwendung::Anwendungsdaten().Modified);
        }
    }
}

// Opening a file with values that were not taken shows all its vehicles
// (those values at their defaults); the list then counts as not read whole,
// which keeps the exit from writing it into the backup, until a file is
// read whole.
TEST_F(Befehle, TeilweiseGelesenesBehaeltDieSicherung)
{
    fs::copy_file(std::string(ZORBEL_TEST_DATA) + "/vehicles/lesefehler/Zahlen.qivdat", ordner + "Zahlen.qivdat");
    Antworten a;
    a.oeffnen.push_back(ordner + "Zahlen.qivdat");
    NeuOeffnen(a.r());
    EXPECT_EQ(Zorbelnamen(),
              (Namen{"Erste", "Nan", "Unendlich", "Riesig", "Zwei Vorzeichen", "Schwerer Koerper", "Letzte"}));
    EXPECT_EQ(anwendung::Anwendungsdaten().Dateiname, ordner + "Zahlen.qivdat");
    ASSERT_EQ(a.meldungen.size(), 1u);
    EXPECT_TRUE(a.meldungen[0].Fehler);
    EXPECT_FALSE(ZorbellisteGanzGelesen);
    Neu1Click();  // a new list does not make the list one that was read
    EXPECT_FALSE(ZorbellisteGanzGelesen);
    // The same command that fails on unreadable files sets the flag back here, since Flotte_A is
    // read completely.
    MRULoadFile(ordner + "Flotte_A.qivdat", a.r());
    EXPECT_TRUE(ZorbellisteGanzGelesen);
}

TEST_F(Befehle, NeuUndSpeichernFragtNachDemNamen)
{
    oeffne_a();
    anwendung::Anwendungsdaten().Modified = true;
    Neu1Click();
    EXPECT_EQ(Zorbelanzahl, 0);
    EXPECT_EQ(anwendung::Anwendungsdaten().Dateiname, "");
    EXPECT_TRUE(anwendung::Anwendungsdaten().Modified) << "\"Neu\" keeps the flag";

    // Builds a list by hand: the first vehicle goes to index 1, and Zorbelanzahl must be set as
    // well, or the entry does not count.
    Zorbelliste[1] = NeuerZorbel();
    Zorbelliste[1].Name = "Neuling";
    Zorbelanzahl = 1;
    Antworten a;
    a.speichern.push_back(ordner + "Neu.qivdat");
    SpeichernClick(a.r());
    ASSERT_EQ(a.speichervorschlaege.size(), 1u) << "no file name yet: save as";
    EXPECT_EQ(namen_in("Neu.qivdat"), (Namen{"Neuling"}));
    EXPECT_EQ(anwendung::Anwendungsdaten().Dateiname, ordner + "Neu.qivdat");
    EXPECT_FALSE(anwendung::Anwendungsdaten().Modified);

    // With a file name, save writes without asking.
    Zorbelliste[1].Nutzlast = 4321;
    anwendung::Anwendungsdaten().Modified = true;
    SpeichernClick(a.r());
    // Still one proposal from the first save, so the second one opened no dialog.
    EXPECT_EQ(a.speichervorschlaege.size(), 1u);
    EXPECT_FALSE(anwendung::Anwendungsdaten().Modified);
    const auto r = platform::read_file(ordner + "Neu.qivdat");
    EXPECT_NE(r.bytes.find("Nutzlast=4321"), std::string::npos);
}

TEST_F(Befehle, SpeichernFehlgeschlagenBleibtGeaendert)
{
    oeffne_a();
    anwendung::Anwendungsdaten().Modified = true;
    // The data folder is gone: the write fails and is reported.
    SetzeZorbelDatenordner(ordner + "gibtsnicht/");
    Antworten a;
    // Dateiname still holds a full path into the existing folder. That the write fails all the
    // same shows that saving goes by the data folder and not by the path in Dateiname.
    SpeichernClick(a.r());
    EXPECT_FALSE(a.meldungen.empty());
    EXPECT_TRUE(anwendung::Anwendungsdaten().Modified);
}

TEST_F(Befehle, KopierenAnhaengenBehaeltUngespeicherteAenderungen)
{
    oeffne_a();
    // An unsaved change of the current list.
    Zorbelliste[1].Nutzlast = 9999;
    anwendung::Anwendungsdaten().Modified = true;

    Antworten a;
    // Picks Alpha and Gamma by position and leaves out Beta.
    a.auswahl.push_back(std::vector<bool>{true, false, true});
    a.speichern.push_back(ordner + "Flotte_B.qivdat");
    a.janein.push_back(true);
    ZorbelnKopieren(a.r(), false);
    EXPECT_EQ(a.fragen, (Namen{kAnhaengenFrage}));
    // The file dialog must leave the question about an existing file to us.
    EXPECT_EQ(a.speicherarten, (Namen{kArtZiel}));
    EXPECT_EQ(a.speichervorschlaege, (Namen{""})) << "the current file is no target to propose";
    // Flotte_B held beta and Delta; Alpha and Gamma are added and the result is written sorted.
    // The order is by character code, with capitals before small letters, which puts "beta" last.
    EXPECT_EQ(namen_in("Flotte_B.qivdat"), (Namen{"Alpha", "Delta", "Gamma", "beta"}));
    // The current list and its file name are as they were, the change included.
    EXPECT_EQ(Zorbelnamen(), (Namen{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(Zorbelliste[1].Nutzlast, 9999);
    EXPECT_TRUE(anwendung::Anwendungsdaten().Modified);
    EXPECT_EQ(anwendung::Anwendungsdaten().Dateiname, ordner + "Flotte_A.qivdat");
    EXPECT_EQ(namen_in("Flotte_A.qivdat"), (Namen{"Alpha", "Beta", "Gamma"}));
    // No helper file may be left behind in the user's folder.
    EXPECT_FALSE(fs::exists(ordner + "temp.qivdat"));

    // "No": the file holds the chosen vehicles only.
    a.auswahl.push_back(std::vector<bool>{false, true, false});
    a.speichern.push_back(ordner + "Flotte_B.qivdat");
    a.janein.push_back(false);
    ZorbelnKopieren(a.r(), false);
    EXPECT_EQ(namen_in("Flotte_B.qivdat"), (Namen{"Beta"}));

    // A new file, in another folder as chosen: only the file name counts.
    a.auswahl.push_back(std::vector<bool>{true, true, false});
    a.speichern.push_back("/anderswo/Neu.qivdat");
    ZorbelnKopieren(a.r(), false);
    EXPECT_EQ(namen_in("Neu.qivdat"), (Namen{"Alpha", "Beta"}));
    EXPECT_EQ(a.fragen.size(), 2u) << "no question for a new file";

    // Cancelled choice or file dialog: nothing written.
    const auto vorher = platform::read_file(ordner + "Neu.qivdat").bytes;
    // Two different cancellations: here the choice queue is empty, so the command stops at the
    // choice; the second call gets a choice but no target file.
    ZorbelnKopieren(a.r(), false);
    a.auswahl.push_back(std::vector<bool>{true, true, true});
    ZorbelnKopieren(a.r(), false);
    EXPECT_EQ(platform::read_file(ordner + "Neu.qivdat").bytes, vorher);
    EXPECT_EQ(Zorbelanzahl, 3);
}

TEST_F(Befehle, KopierenInDieEigeneDateiWirdAbgewiesen)
{
    oeffne_a();
    const auto vorher = platform::read_file(ordner + "Flotte_A.qivdat").bytes;
    Antworten a;
    a.auswahl.push_back(std::vector<bool>{true, false, false});
    // Another folder but the same file name. Since only the name counts, this is the current file
    // and must be refused.
    a.speichern.push_back("/irgendwo/Flotte_A.qivdat");
    // If the question were asked, this "No" would replace the file with Alpha alone. The empty
    // fragen below shows that the refusal comes before the question.
    a.janein.push_back(false);
    ZorbelnKopieren(a.r(), true);
    ASSERT_EQ(a.meldungen.size(), 1u);
    EXPECT_EQ(a.meldungen[0].Text, kZielIstAktuelleDatei);
    EXPECT_TRUE(a.fragen.empty());
    EXPECT_EQ(platform::read_file(ordner + "Flotte_A.qivdat").bytes, vorher);
    EXPECT_EQ(Zorbelanzahl, 3);
}

TEST_F(Befehle, VerschiebenEntferntNurAusDemSpeicher)
{
    oeffne_a();
    Antworten a;
    a.auswahl.push_back(std::vector<bool>{true, false, false});
    a.speichern.push_back(ordner + "Ziel.qivdat");
    // The second argument chooses moving (true) over copying (false). The target does not exist
    // yet, so no answer about appending is queued.
    ZorbelnKopieren(a.r(), true);
    EXPECT_EQ(namen_in("Ziel.qivdat"), (Namen{"Alpha"}));
    EXPECT_EQ(Zorbelnamen(), (Namen{"Beta", "Gamma"}));
    EXPECT_EQ(namen_in("Flotte_A.qivdat"), (Namen{"Alpha", "Beta", "Gamma"})) << "the current file keeps them";
    EXPECT_TRUE(anwendung::Anwendungsdaten().Modified) << "the list differs from its file";

    // Appending to a file that has "beta" already: "Beta" is not written
    // there, so it stays in the list instead of being lost.
    a.auswahl.push_back(std::vector<bool>{true, true});
    a.speichern.push_back(ordner + "Flotte_B.qivdat");
    a.janein.push_back(true);
    ZorbelnKopieren(a.r(), true);
    // Only Gamma was added. "Beta" counts as the same name as "beta", so names are compared
    // without regard to case, while the sorting does tell the two apart.
    EXPECT_EQ(namen_in("Flotte_B.qivdat"), (Namen{"Delta", "Gamma", "beta"}));
    EXPECT_EQ(Zorbelnamen(), (Namen{"Beta"}));
    ASSERT_EQ(a.meldungen.size(), 1u);
    EXPECT_EQ(a.meldungen[0].Text, "Die Zielliste hat schon eine Zorbel namens Beta; diese Zorbel bleibt in der Liste.");

    // A target the user made read-only is refused by name; nothing moves.
    const std::string fest = ordner + "Fest.qivdat";
    fs::copy_file(ordner + "Flotte_B.qivdat", fest);
    // fs::permissions replaces the mode by default, so this takes away every write permission.
    fs::permissions(fest, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string vorher = platform::read_file(fest).bytes;
    a.meldungen.clear();
    a.auswahl.push_back(std::vector<bool>{true});
    a.speichern.push_back(fest);
    a.janein.push_back(false);  // not appended: the file would be replaced
    ZorbelnKopieren(a.r(), true);
    ASSERT_EQ(a.meldungen.size(), 1u);
    EXPECT_TRUE(a.meldungen[0].Fehler);
    EXPECT_EQ(a.meldungen[0].Text, "Die Datei \"" + fest + "\" ist schreibgeschützt und bleibt unverändert.");
    EXPECT_EQ(platform::read_file(fest).bytes, vorher);
    EXPECT_EQ(Zorbelnamen(), (Namen{"Beta"}));
}

TEST_F(Befehle, ImportierenOhneDieDateiZuUeberschreiben)
{
    oeffne_a();
    Zorbelliste[2].Nutzlast = 1234;  // unsaved change
    const auto vorher = platform::read_file(ordner + "Flotte_A.qivdat").bytes;

    Antworten a;
    a.oeffnen.push_back(ordner + "Flotte_B.qivdat");
    a.auswahl.push_back(std::vector<bool>{true, true});
    ZorbelnimportierenClick(a.r());
    ASSERT_EQ(a.auswahlnamen.size(), 1u);
    // The choice offers the names in file order, including "beta", which the list already has; the
    // duplicate is dropped only after the choice.
    EXPECT_EQ(a.auswahlnamen[0], (Namen{"beta", "Delta"}));
    // "beta" is there as "Beta" already; "Delta" is appended.
    EXPECT_EQ(Zorbelnamen(), (Namen{"Alpha", "Beta", "Gamma", "Delta"}));
    // Index 2 is Beta, the very vehicle whose name collides. Its unsaved value shows that the
    // list's own entry wins over the one from the file.
    EXPECT_EQ(Zorbelliste[2].Nutzlast, 1234);
    EXPECT_TRUE(anwendung::Anwendungsdaten().Modified);
    EXPECT_EQ(platform::read_file(ordner + "Flotte_A.qivdat").bytes, vorher) << "the user's file is not written";
    EXPECT_EQ(anwendung::Anwendungsdaten().Dateiname, ordner + "Flotte_A.qivdat");

    // Choice cancelled: list, flag and file name as they were.
    anwendung::Anwendungsdaten().Modified = false;
    a.oeffnen.push_back(ordner + "Flotte_B.qivdat");
    // The earlier choice is used up, so the file dialog is answered but the choice is cancelled.
    ZorbelnimportierenClick(a.r());
    EXPECT_EQ(Zorbelnamen(), (Namen{"Alpha", "Beta", "Gamma", "Delta"}));
    EXPECT_FALSE(anwendung::Anwendungsdaten().Modified);
    EXPECT_EQ(anwendung::Anwendungsdaten().Dateiname, ordner + "Flotte_A.qivdat");

    // From an older text file.
    a.oeffnen.push_back(ordner + "Alt.QIVDAT");
    a.auswahl.push_back(std::vector<bool>{true});
    ZorbelnimportierenClick(a.r());
    EXPECT_EQ(Zorbelnamen(), (Namen{"Alpha", "Beta", "Gamma", "Delta", "Oldtimer"}));

    // A file missing from the data folder (in either format): its message,
    // and no empty choice offered.
    for (const char* fehlt : {"/anderswo/Fehlt.qivdat", "/anderswo/Fehlt.txt"}) {
        SCOPED_TRACE(fehlt);
        // A fresh object for each file, so that the sizes checked below count one import only.
        Antworten b;
        b.oeffnen.push_back(fehlt);
        ZorbelnimportierenClick(b.r());
        ASSERT_EQ(b.meldungen.size(), 1u);
        EXPECT_TRUE(b.meldungen[0].Fehler);
        EXPECT_EQ(b.meldungen[0].Text, "Datei: " + DateinamenTeil(fehlt) + " existiert nicht!");
        EXPECT_TRUE(b.auswahlnamen.empty());
        EXPECT_EQ(Zorbelanzahl, 5);
    }
}

TEST_F(Befehle, LoeschenErsteUndLetzte)
{
    oeffne_a();
    Antworten a;
    // Deleting the first vehicle moves the others up: Gamma goes from 3 to 2. The third flag must
    // still hit Gamma, so the flags have to be matched with the positions before the deletion.
    a.auswahl.push_back(std::vector<bool>{true, false, true});
    ZorbelnloeschenClick(a.r());
    EXPECT_EQ(Zorbelanzahl, 1);
    EXPECT_EQ(Zorbelliste[1].Name, "Beta");
    EXPECT_TRUE(anwendung::Anwendungsdaten().Modified);

    anwendung::Anwendungsdaten().Modified = false;
    ZorbelnloeschenClick(a.r());  // cancelled
    EXPECT_EQ(Zorbelanzahl, 1);
    EXPECT_FALSE(anwendung::Anwendungsdaten().Modified);
}

TEST_F(Befehle, SortierenNachNamen)
{
    oeffne_a();
    // Gives Gamma, Beta, Alpha, an order that sorting has to change.
    std::swap(Zorbelliste[1], Zorbelliste[3]);
    SortierenmnuClick();
    EXPECT_EQ(Zorbelnamen(), (Namen{"Alpha", "Beta", "Gamma"}));
    EXPECT_TRUE(anwendung::Anwendungsdaten().Modified);
}

TEST_F(Befehle, HtmlListingInDenGewaehltenOrdner)
{
    oeffne_a();
    // A folder apart from the data folder: unlike vehicle files, the listing goes where the user
    // chose.
    const std::string html_ordner = testenv::make_temp_dir("listing") + "/";
    Antworten a;
    // The wrong extension is deliberate; the command must replace .txt with .html, as the
    // displayed path shows.
    a.speichern.push_back(html_ordner + "Liste.txt");
    a.auswahl.push_back(std::vector<bool>{false, true, true});
    ExportHTMLClick(a.r());
    EXPECT_EQ(a.speichervorschlaege, (Namen{"Flotte_A.html"}));
    ASSERT_EQ(a.angezeigt, (Namen{html_ordner + "Liste.html"}));
    const std::string text = platform::read_file(html_ordner + "Liste.html").bytes;
    EXPECT_EQ(text.find("Zorbel: Alpha"), std::string::npos);
    EXPECT_NE(text.find("Zorbel: Beta"), std::string::npos);
    EXPECT_NE(text.find("Zorbel: Gamma"), std::string::npos);
    ASSERT_EQ(a.meldungen.size(), 1u);
    EXPECT_EQ(a.meldungen[0].Text, "2 Zorbeln gelistet");
    EXPECT_FALSE(a.meldungen[0].Fehler);
}

TEST_F(Befehle, StufendatenbankAusDateienListeAusDemSpeicher)
{
    oeffne_a();
    Zorbelliste[1].Nutzlast = 5555;  // unsaved change survives
    Antworten a;
    a.janein.push_back(true);
    a.dateien = {ordner + "Flotte_A.qivdat", ordner + "Flotte_B.qivdat"};
    StufenDatenbank1Click(a.r());
    EXPECT_EQ(a.fragen, (Namen{kDatenbankFrage}));
    // Flotte_A: 2 + 1 + 3 stages, Flotte_B: 1 + 2; "beta" repeats Beta's stage.
    ASSERT_FALSE(a.meldungen.empty());
    // 6 stages from Flotte_A and 3 from Flotte_B make 9 read; the repeated one is left out, which
    // gives 8.
    EXPECT_EQ(a.meldungen.back().Text, "8 von 9 Stufen angefügt");
    EXPECT_EQ(Stufendatenbank.size(), 8u);
    EXPECT_EQ(Zorbelnamen(), (Namen{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(Zorbelliste[1].Nutzlast, 5555);
    EXPECT_FALSE(fs::exists(ordner + "Sicherung.qivdat"));

    // "No" does nothing.
    a.meldungen.clear();
    StufenDatenbank1Click(a.r());
    EXPECT_TRUE(a.meldungen.empty());
}

TEST_F(Befehle, DatenbankStufennameKuerztAuf26Zeichen)
{
    // The first 26 characters end with the space after "langen", and the suffix brings its own
    // space, hence the two before the bracket. "Ä" counts as one character: a cut after 26 bytes
    // of UTF-8 would end at "langen" and leave a single space.
    EXPECT_EQ(DatenbankStufenname("Ärger mit der sehr langen Zorbelbezeichnung", 2), "Ärger mit der sehr langen  [2]");
    EXPECT_EQ(DatenbankStufenname("Kurz", 1), "Kurz [1]");
}

TEST_F(Befehle, ZuletztListeHaeltZehnUndLoeschtFehlende)
{
    // Twelve opened files: the newest ten stay, newest first.
    for (int i = 0; i < 12; ++i) {
        const std::string p = ordner + "F" + std::to_string(i) + ".qivdat";
        fs::copy_file(ordner + "Flotte_A.qivdat", p);
        Antworten a;
        a.oeffnen.push_back(p);
        NeuOeffnen(a.r());
    }
    const auto& e = anwendung::ZuletztListe().Eintraege();
    ASSERT_EQ(e.size(), 10u);
    EXPECT_EQ(e.front(), ordner + "F11.qivdat");
    // F0 to F11 were opened; with ten places, F0 and F1 have dropped out.
    EXPECT_EQ(e.back(), ordner + "F2.qivdat");

    // Kept in the settings file.
    anwendung::TZuletztListe geladen;
    // A separate list object filled only from the settings file, so equality shows that the
    // entries were stored by the opening itself, without an explicit save in the test.
    geladen.Laden(IniDateiPfad());
    EXPECT_EQ(geladen.Eintraege(), e);

    // One entry from the middle and the newest one: ten become eight, and F10 moves to the front.
    fs::remove(ordner + "F5.qivdat");
    fs::remove(ordner + "F11.qivdat");
    anwendung::ZuletztListe().FehlendeEntfernen([](const std::string& p) { return platform::file_exists(p); });
    EXPECT_EQ(anwendung::ZuletztListe().Eintraege().size(), 8u);
    EXPECT_EQ(anwendung::ZuletztListe().Eintraege().front(), ordner + "F10.qivdat");

    // A recent entry opens the file and counts as unchanged.
    anwendung::Anwendungsdaten().Modified = true;
    Antworten a;
    MRULoadFile(ordner + "F3.qivdat", a.r());
    EXPECT_EQ(Zorbelanzahl, 3);
    EXPECT_EQ(anwendung::Anwendungsdaten().Dateiname, ordner + "F3.qivdat");
    EXPECT_FALSE(anwendung::Anwendungsdaten().Modified);
}

}  // namespace
