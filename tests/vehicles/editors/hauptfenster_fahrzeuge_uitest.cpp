// The main window together with the vehicle module, on a data folder of its
// own: caption, the close sequence with the real vehicle files, and a later
// start handing over its vehicle file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "common/modal_faenger.hpp"
#include "common/test_env.hpp"
#include "shell/meldung_faenger.hpp"
#include "platform/atomic_save.hpp"
#include "platform/ordner.hpp"
#include "platform/werte_datei.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/anwendung_window.hpp"
#include "shell/menu_registry.hpp"
#include "shell/menu_tabelle.hpp"
#include "shell/zuletzt_liste.hpp"
#include "shell/shell_menu_qt.hpp"
#include "vehicles/vehicles_menu_qt.hpp"
#include "vehicles/model/zorbel_daten.hpp"
#include "vehicles/model/zorbelnio.hpp"
#include "vehicles/model/zorbelordner.hpp"

using anwendung::Antwort;
using anwendung::AnwendungsDienste;
using anwendung::Anwendungsdaten;
using anwendung::TAnwendung;
namespace fs = std::filesystem;

namespace {
const std::string kFlotte = std::string(ZORBEL_TEST_DATA) + "/vehicles/Testflotte.qivdat";

std::string lesen(const std::string& pfad)
{
    return platform::read_file(pfad).bytes;
}

// The "Anzahl=" line of a vehicle file's [Basisdaten] section, or "" when
// the file is missing.
std::string anzahl_zeile(const std::string& pfad)
{
    const std::string t = lesen(pfad);
    const size_t p = t.find("Anzahl=");
    if (p == std::string::npos)
        return {};
    return t.substr(p, t.find_first_of("\r\n", p) - p);
}

// What stands by the default file's name: a copy of the given file, a link
// to a file on a share not mounted, a folder, or a copy without read
// permission.
enum class Eintrag { Kopie, LinkInsLeere, Ordner, OhneLeserecht };

// A documents folder of its own with "Zorbel/Zorbel.qivdat" (the two-vehicle
// test fleet, or the file given, or the entry asked for) and, when asked,
// the fleet as the backup "Sicherung.qivdat", the vehicle module registered
// and its start-up work run, as the program does.
struct Programm {
    MeldungsFaenger meldungen;  // a message box must not hold the test up
    std::string alt_dokumente;
    std::string daten;

    explicit Programm(const std::string& standarddatei = kFlotte, bool mit_sicherung = false,
                      Eintrag eintrag = Eintrag::Kopie)
    {
        if (const char* d = std::getenv("XDG_DOCUMENTS_DIR"))
            alt_dokumente = d;
        const std::string dokumente = testenv::make_temp_dir("dokumente");
        setenv("XDG_DOCUMENTS_DIR", dokumente.c_str(), 1);
        daten = DatenOrdner();
        fs::create_directories(daten);
        const std::string standard = daten + "Zorbel.qivdat";
        switch (eintrag) {
            case Eintrag::Kopie:
            case Eintrag::OhneLeserecht:
                fs::copy_file(standarddatei, standard);
                if (eintrag == Eintrag::OhneLeserecht)
                    fs::permissions(standard, fs::perms::none);
                break;
            case Eintrag::LinkInsLeere:
                fs::create_symlink(testenv::make_temp_dir("freigabe") + "/nicht eingehaengt/Zorbel.qivdat", standard);
                break;
            case Eintrag::Ordner:
                fs::create_directory(standard);
                break;
        }
        if (mit_sicherung)
            fs::copy_file(kFlotte, daten + "Sicherung.qivdat");
        SetzeZorbelDatenordner("");
        AnwendungsDienste() = {};
        Anwendungsdaten() = {};
        menu::MenuRegistryLeeren();
        anwendung::InitialisierungenLeeren();
        ZorbelnioZuruecksetzen();
        ZorbelZuruecksetzen(1);
        ZorbelZuruecksetzen(2);
        Zorbelanzahl = 0;
        RegistriereShell();
        RegistriereVehicles();
        anwendung::InitialisierungenAusfuehren();
    }
    ~Programm()
    {
        anwendung::InitialisierungenLeeren();  // the stage tables are not written back here
        ZorbelnioZuruecksetzen();
        Zorbelanzahl = 0;
        AnwendungsDienste() = {};
        Anwendungsdaten() = {};
        menu::MenuRegistryLeeren();
        setenv("XDG_DOCUMENTS_DIR", alt_dokumente.c_str(), 1);
    }
};
}  // namespace

TEST(HauptfensterMitZorbeln, CaptionShowsTheFileReadFromTheCommandLine)
{
    Programm p;
    ASSERT_EQ(Zorbelanzahl, 2);  // the fleet file says "Anzahl=2"
    // The vehicle files lie in the data folder.
    const std::string eigene = p.daten + "Meine Flotte.qivdat";
    fs::copy_file(kFlotte, eigene);
    Zorbelanzahl = 0;
    TAnwendung w;
    // A path with a blank arrives as two arguments.
    const QString pfad = QString::fromStdString(eigene);
    w.FormCreate(pfad.split(QLatin1Char(' ')));
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Zorbel [Meine Flotte.qivdat] mit 2 Trägern"));
    EXPECT_EQ(Anwendungsdaten().Dateiname, eigene);
    EXPECT_EQ(Anwendungsdaten().Verzeichnis, p.daten);
    EXPECT_TRUE(p.meldungen.texte.isEmpty()) << p.meldungen.texte.join(" | ").toStdString();
    w.Speicherfrage = [] { return Antwort::Nein; };
}

TEST(HauptfensterMitZorbeln, CloseSequenceOnTheDataFolder)
{
    // Expected steps by the rules of the close sequence: only a changed list
    // is asked about; Yes saves; the backup follows Yes, Abort and an
    // unchanged list, never No; only Abort keeps the window open.
    struct Fall {
        bool geaendert;
        Antwort antwort;
        bool gespeichert, sicherung, offen;
    } const faelle[] = {
        {false, Antwort::Ja, false, true, false},     {false, Antwort::Nein, false, true, false},
        {false, Antwort::Abbruch, false, true, false}, {true, Antwort::Ja, true, true, false},
        {true, Antwort::Nein, false, false, false},   {true, Antwort::Abbruch, false, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.geaendert) + "/" + std::to_string(static_cast<int>(f.antwort)));
        Programm p;
        const std::string datei = p.daten + "Zorbel.qivdat";
        const std::string sicherung = p.daten + "Sicherung.qivdat";
        const std::string vorher = lesen(datei);
        TAnwendung w;
        w.FormCreate({});
        w.show();
        ASSERT_EQ(Zorbelanzahl, 2);
        if (f.geaendert) {  // the second vehicle deleted
            Zorbelanzahl = 1;
            Anwendungsdaten().Modified = true;
        }
        int gefragt = 0;
        w.Speicherfrage = [&] {
            ++gefragt;
            return f.antwort;
        };
        MeldungsFaenger meldungen;
        anwendung::ZuletztListe().Leeren();
        w.close();
        QApplication::processEvents();
        EXPECT_EQ(gefragt, f.geaendert ? 1 : 0);
        // Saving after "Ja" is the menu command's save: the file joins the recent list.
        EXPECT_EQ(anwendung::ZuletztListe().Eintraege().size(), f.gespeichert ? 1u : 0u);
        EXPECT_EQ(w.isVisible(), f.offen);
        if (f.gespeichert) {
            EXPECT_EQ(anzahl_zeile(datei), "Anzahl=1");
        } else {
            EXPECT_EQ(lesen(datei), vorher);
        }
        EXPECT_EQ(fs::exists(sicherung), f.sicherung);
        if (f.sicherung) {  // the list as it is when closing
            EXPECT_EQ(anzahl_zeile(sicherung), f.geaendert ? "Anzahl=1" : "Anzahl=2");
        }
        EXPECT_EQ(Anwendungsdaten().Modified, f.geaendert && f.antwort != Antwort::Ja);
        EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.join(" | ").toStdString();
        if (w.isVisible()) {
            fs::remove(sicherung);
            w.Speicherfrage = [] { return Antwort::Nein; };
            w.close();
            EXPECT_FALSE(w.isVisible());
            EXPECT_FALSE(fs::exists(sicherung));
        }
    }
}

TEST(HauptfensterMitZorbeln, LaterStartIsRefusedAndItsVehicleFileOpened)
{
    Programm p;
    const std::string eigene = p.daten + "Zweite Flotte.qivdat";
    fs::copy_file(kFlotte, eigene);
    TAnwendung w;
    w.FormCreate({});
    w.showMinimized();
    Zorbelanzahl = 0;
    // As the guard passes it on: the program path, then the arguments.
    EXPECT_FALSE(w.InstanceCheck1NewInstance(4711, QStringList{"/opt/zorbel/Zorbel"} +
                                                       QString::fromStdString(eigene).split(QLatin1Char(' '))));
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_FALSE(w.isMinimized());
    EXPECT_EQ(Zorbelanzahl, 2);
    EXPECT_EQ(Anwendungsdaten().Dateiname, eigene);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Zorbel [Zweite Flotte.qivdat] mit 2 Trägern"));

    // A stage list or any other file on a later command line is not opened.
    Zorbelanzahl = 0;
    EXPECT_FALSE(w.InstanceCheck1NewInstance(4712, {"/opt/zorbel/Zorbel", "/tmp/Booster.stuf"}));
    QApplication::processEvents();
    EXPECT_EQ(Zorbelanzahl, 0);
    EXPECT_EQ(Anwendungsdaten().Dateiname, eigene);
    w.Speicherfrage = [] { return Antwort::Nein; };
    Anwendungsdaten().Modified = true;  // closes without writing anything
}

// An empty, random or UTF-16 default vehicle file (the last perhaps the
// user's own vehicles in another encoding) is named at the start and, as a
// file "Öffnen" cannot read, is not the current file: "Speichern" and the
// exit's "Ja" ask for a name (here: cancelled) instead of writing the empty
// list over it ("Ja" used to write "Anzahl=0" into it), and the exit never
// writes that list into the backup, the only other copy of the user's
// vehicles (it used to be replaced by an empty list of 24 bytes).
TEST(HauptfensterMitZorbeln, UnreadableDefaultFileIsNeitherSavedOverNorBackedUp)
{
    const std::string lesefehler = std::string(ZORBEL_TEST_DATA) + "/vehicles/lesefehler/";
    const std::string flotte = lesen(kFlotte);
    struct Fall {
        const char* datei;
        const char* meldung;  // the start's message about the file begins so
    } const faelle[] = {
        {"Leer.qivdat", "Die Datei Zorbel.qivdat kann nicht als Zorbelndatei gelesen werden: sie ist leer."},
        {"Zufall.qivdat", "Die Datei Zorbel.qivdat kann nicht als Zorbelndatei gelesen werden: ihr fehlt"},
        {"Utf16.qivdat", "Die Datei Zorbel.qivdat kann nicht als Zorbelndatei gelesen werden: sie ist in UTF-16"},
    };
    for (const Fall& f : faelle) {
        for (const Antwort antwort : {Antwort::Ja, Antwort::Abbruch}) {
            SCOPED_TRACE(std::string(f.datei) + (antwort == Antwort::Ja ? " Ja" : " Abbruch"));
            Programm p(lesefehler + f.datei, true);
            const std::string datei = p.daten + "Zorbel.qivdat";
            const std::string sicherung = p.daten + "Sicherung.qivdat";
            const std::string bytes = lesen(datei);
            // One message: the file, why, and what becomes of it and the backup.
            ASSERT_EQ(p.meldungen.texte.size(), 1);
            const QString meldung = p.meldungen.texte[0];
            EXPECT_TRUE(meldung.startsWith(QString::fromUtf8(f.meldung))) << meldung.toStdString();
            EXPECT_TRUE(meldung.contains(QString::fromUtf8(
                "Die Datei wird nicht überschrieben: Sie ist nicht die geöffnete Datei, beim Speichern wird nach "
                "einem Dateinamen gefragt.")))
                << meldung.toStdString();
            EXPECT_TRUE(meldung.contains(QString::fromUtf8(
                "Die Sicherung Sicherung.qivdat im Datenordner wird beim Beenden nicht überschrieben.")));
            EXPECT_EQ(p.meldungen.arten[0], QMessageBox::Critical);
            p.meldungen.texte.clear();
            // The save dialog, cancelled each time it opens.
            int dialoge = 0;
            ModalBeantworter<QFileDialog> speichern_unter([&](QFileDialog* d) {
                ++dialoge;
                d->reject();
            });

            TAnwendung w;
            w.FormCreate({});
            w.show();
            EXPECT_EQ(Zorbelanzahl, 0);
            EXPECT_EQ(Anwendungsdaten().Dateiname, "");
            // An unchanged list closes without a question and keeps the backup.
            int gefragt = 0;
            w.Speicherfrage = [&] {
                ++gefragt;
                return antwort;
            };
            w.close();
            QApplication::processEvents();
            EXPECT_EQ(gefragt, 0);
            EXPECT_FALSE(w.isVisible());
            EXPECT_EQ(lesen(sicherung), flotte);

            // Changed: "Speichern" asks for a name; the answer to the exit's
            // question then: "Ja" asks for a name too and, with that cancelled,
            // keeps the window open like "Abbruch". Neither file changes.
            TAnwendung w2;
            w2.FormCreate({});
            w2.show();
            Anwendungsdaten().Modified = true;
            ASSERT_NE(w2.Aktion("SpeichernClick"), nullptr);
            w2.Aktion("SpeichernClick")->trigger();
            EXPECT_EQ(dialoge, 1);
            EXPECT_EQ(lesen(datei), bytes);
            w2.Speicherfrage = [&] {
                ++gefragt;
                return antwort;
            };
            w2.close();
            QApplication::processEvents();
            EXPECT_EQ(gefragt, 1);
            EXPECT_EQ(dialoge, antwort == Antwort::Ja ? 2 : 1);
            EXPECT_EQ(lesen(datei), bytes);
            EXPECT_EQ(lesen(sicherung), flotte);
            {
                EXPECT_TRUE(w2.isVisible());
                w2.Speicherfrage = [] { return Antwort::Nein; };
                w2.close();
            }
            EXPECT_FALSE(w2.isVisible());
            EXPECT_TRUE(p.meldungen.texte.isEmpty()) << p.meldungen.texte.join(" | ").toStdString();
        }
    }
}

// After a default file that could not be read (empty; a link to a file on
// a share not mounted, a folder or a file without read permission by its
// name) or was read only in part (values not taken), the backup may be the
// user's only readable copy: the exit keeps it for the whole session, also
// when another file is then read whole, whether through "Zorbelndaten
// öffnen", the command line or the recent-file list. (Opening one used to
// let the exit write that file's one vehicle over the backup; a link to
// nothing used to count as no file at all.) With a default file read
// whole, the same steps write the opened list into the backup.
TEST(HauptfensterMitZorbeln, BackupStaysForTheSessionAfterADefaultFileNotReadWhole)
{
    const std::string lesefehler = std::string(ZORBEL_TEST_DATA) + "/vehicles/lesefehler/";
    const std::string flotte = lesen(kFlotte);
    enum class Weg { Oeffnen, Kommandozeile, Verlauf };
    struct Fall {
        std::string standarddatei;
        Weg weg;
        bool sicherung_bleibt;
        Eintrag eintrag = Eintrag::Kopie;
    } const faelle[] = {
        {lesefehler + "Leer.qivdat", Weg::Oeffnen, true},
        {lesefehler + "Leer.qivdat", Weg::Kommandozeile, true},
        {lesefehler + "Leer.qivdat", Weg::Verlauf, true},
        {lesefehler + "Zahlen.qivdat", Weg::Oeffnen, true},
        {lesefehler + "Zahlen.qivdat", Weg::Verlauf, true},
        {"", Weg::Oeffnen, true, Eintrag::LinkInsLeere},
        {"", Weg::Kommandozeile, true, Eintrag::LinkInsLeere},
        {"", Weg::Verlauf, true, Eintrag::Ordner},
        // Root reads it all the same: then it is a file read whole.
        {kFlotte, Weg::Oeffnen, ::geteuid() != 0, Eintrag::OhneLeserecht},
        {kFlotte, Weg::Oeffnen, false},
        {kFlotte, Weg::Verlauf, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.standarddatei + " " + std::to_string(static_cast<int>(f.weg)) + " " +
                     std::to_string(static_cast<int>(f.eintrag)));
        Programm p(f.standarddatei, true, f.eintrag);
        EXPECT_EQ(SicherungGesperrt(), f.sicherung_bleibt);
        p.meldungen.texte.clear();
        const std::string sicherung = p.daten + "Sicherung.qivdat";
        // A whole file of one vehicle of its own.
        const std::string andere = p.daten + "andere.qivdat";
        const std::string eine = "[Basisdaten]\r\nAnzahl=1\r\n\r\n[Zorbel1]\r\nName=Andere\r\n";
        ASSERT_TRUE(platform::save_atomic(andere, eine));
        anwendung::ZuletztListe().Leeren();
        anwendung::ZuletztListe().Speichern(IniDateiPfad());

        TAnwendung w;
        w.FormCreate(f.weg == Weg::Kommandozeile ? QStringList{QString::fromStdString(andere)} : QStringList{});
        w.show();
        if (f.weg == Weg::Oeffnen) {
            ModalBeantworter<QFileDialog> oeffnen([&](QFileDialog* d) {
                d->selectFile(QString::fromStdString(andere));
                static_cast<QDialog*>(d)->accept();  // QFileDialog::accept: the file chosen
            });
            ASSERT_NE(w.Aktion("NeuOeffnen"), nullptr);
            w.Aktion("NeuOeffnen")->trigger();
        } else if (f.weg == Weg::Verlauf) {
            anwendung::ZuletztListe().Hinzufuegen(andere);
            QMenu* verlauf = nullptr;
            for (QMenu* m : w.menuBar()->findChildren<QMenu*>())
                if (m->title() == QStringLiteral("Letzte Dateien..."))
                    verlauf = m;
            ASSERT_NE(verlauf, nullptr);
            emit verlauf->aboutToShow();
            QAction* eintrag = nullptr;
            for (QAction* a : verlauf->actions())
                if (a->text() == QStringLiteral("&1 andere.qivdat"))
                    eintrag = a;
            ASSERT_NE(eintrag, nullptr);
            eintrag->trigger();
        }
        EXPECT_EQ(Zorbelanzahl, 1);
        EXPECT_EQ(Anwendungsdaten().Dateiname, andere);
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Zorbel [andere.qivdat] mit 1 Trägern"));
        // "Beenden" with the list unchanged: no question, the backup step.
        int gefragt = 0;
        w.Speicherfrage = [&] {
            ++gefragt;
            return Antwort::Nein;
        };
        w.Aktion(menu::kBeenden)->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(gefragt, 0);
        if (f.sicherung_bleibt) {
            EXPECT_EQ(lesen(sicherung), flotte);
        } else {
            EXPECT_EQ(anzahl_zeile(sicherung), "Anzahl=1");
        }
        EXPECT_EQ(lesen(andere), eine);  // the opened file is not written
        EXPECT_TRUE(p.meldungen.texte.isEmpty()) << p.meldungen.texte.join(" | ").toStdString();
    }
}

// A vehicle file the user made read-only is not replaced: "Zorbelndaten
// Speichern" and the exit's "Ja" are refused with a message that names it,
// the file stays as it was, the list stays changed (so the exit after "Ja"
// keeps the window open rather than losing the changes). Both used to write
// a new file in its place without a word. (Also as root, whom the system
// lets write anything: a file without its owner's write permission counts
// as read-only.)
TEST(HauptfensterMitZorbeln, ReadOnlyVehicleFileIsNotReplaced)
{
    Programm p;
    p.meldungen.texte.clear();
    const std::string datei = p.daten + "Zorbel.qivdat";
    const std::string vorher = lesen(datei);
    fs::permissions(datei, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const QString meldung =
        QString::fromUtf8("Die Datei \"") + QString::fromStdString(datei) + QString::fromUtf8("\" ist schreibgeschützt und bleibt unverändert.");
    TAnwendung w;
    w.FormCreate({});
    w.show();
    ASSERT_EQ(Zorbelanzahl, 2);
    Zorbelanzahl = 1;  // the second vehicle deleted
    Anwendungsdaten().Modified = true;
    w.Aktion("SpeichernClick")->trigger();
    ASSERT_EQ(p.meldungen.texte.size(), 1);
    EXPECT_EQ(p.meldungen.texte[0], meldung);
    EXPECT_EQ(p.meldungen.arten[0], QMessageBox::Critical);
    EXPECT_EQ(lesen(datei), vorher);
    EXPECT_TRUE(Anwendungsdaten().Modified);

    w.Speicherfrage = [] { return Antwort::Ja; };
    w.Aktion(menu::kBeenden)->trigger();
    QApplication::processEvents();
    ASSERT_EQ(p.meldungen.texte.size(), 2);
    EXPECT_EQ(p.meldungen.texte[1], meldung);
    EXPECT_EQ(lesen(datei), vorher);
    EXPECT_TRUE(w.isVisible());
    w.Speicherfrage = [] { return Antwort::Nein; };
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(lesen(datei), vorher);
}

// A default vehicle file with values that are no usable numbers is read
// whole but for those values (their defaults hold): it stays the current
// file, so "Ja" saves every vehicle into it as the user asks, while the exit
// keeps the backup for the whole session.
TEST(HauptfensterMitZorbeln, DefaultFileWithRefusedValuesKeepsItsVehiclesAndTheBackup)
{
    Programm p(std::string(ZORBEL_TEST_DATA) + "/vehicles/lesefehler/Zahlen.qivdat", true);
    const std::string sicherung = p.daten + "Sicherung.qivdat";
    const std::string flotte = lesen(kFlotte);
    ASSERT_EQ(p.meldungen.texte.size(), 2);
    EXPECT_TRUE(p.meldungen.texte[0].startsWith(
        QString::fromUtf8("Aus der Datei Zorbel.qivdat wurden diese Werte nicht übernommen:")))
        << p.meldungen.texte[0].toStdString();
    EXPECT_EQ(p.meldungen.arten[0], QMessageBox::Critical);
    EXPECT_TRUE(p.meldungen.texte[1].contains(QStringLiteral("Sicherung.qivdat")));
    p.meldungen.texte.clear();
    TAnwendung w;
    w.FormCreate({});
    w.show();
    EXPECT_EQ(Zorbelanzahl, 7);
    EXPECT_EQ(Anwendungsdaten().Dateiname, p.daten + "Zorbel.qivdat");
    Anwendungsdaten().Modified = true;
    w.Speicherfrage = [] { return Antwort::Ja; };
    w.close();
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(anzahl_zeile(p.daten + "Zorbel.qivdat"), "Anzahl=7");
    EXPECT_EQ(lesen(sicherung), flotte);
    EXPECT_TRUE(p.meldungen.texte.isEmpty()) << p.meldungen.texte.join(" | ").toStdString();
}

// A vehicle file on the command line that cannot be read is named; the list
// read at the start and its file stay the current ones, and the exit writes
// that list (which was read whole) into the backup.
TEST(HauptfensterMitZorbeln, UnreadableCommandLineFileKeepsTheListAndItsFile)
{
    Programm p;
    fs::copy_file(std::string(ZORBEL_TEST_DATA) + "/vehicles/lesefehler/Utf16.qivdat", p.daten + "Fremd.qivdat");
    p.meldungen.texte.clear();
    TAnwendung w;
    w.FormCreate({QString::fromStdString(p.daten + "Fremd.qivdat")});
    EXPECT_EQ(p.meldungen.texte.size(), 1);
    EXPECT_TRUE(p.meldungen.texte.value(0).startsWith(
        QStringLiteral("Die Datei Fremd.qivdat kann nicht als Zorbelndatei gelesen werden")));
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Zorbel [Zorbel.qivdat] mit 2 Trägern"));
    EXPECT_EQ(Anwendungsdaten().Dateiname, p.daten + "Zorbel.qivdat");
    for (const std::string& e : anwendung::ZuletztListe().Eintraege())
        EXPECT_EQ(e.find("Fremd.qivdat"), std::string::npos) << e;
    w.Speicherfrage = [] { return Antwort::Nein; };
    w.close();
    QApplication::processEvents();
    EXPECT_EQ(anzahl_zeile(p.daten + "Sicherung.qivdat"), "Anzahl=2");
}

// A list the user saved empty is a list that was read: no message at the
// start, and the exit writes it into the backup as before.
TEST(HauptfensterMitZorbeln, EmptyListSavedByTheUserIsReadAndBackedUp)
{
    Programm p(std::string(ZORBEL_TEST_DATA) + "/vehicles/lesefehler/LeereListe.qivdat", true);
    EXPECT_TRUE(p.meldungen.texte.isEmpty()) << p.meldungen.texte.join(" | ").toStdString();
    EXPECT_EQ(Zorbelanzahl, 0);
    TAnwendung w;
    w.FormCreate({});
    w.show();
    w.Speicherfrage = [] { return Antwort::Nein; };
    w.close();
    QApplication::processEvents();
    EXPECT_EQ(lesen(p.daten + "Sicherung.qivdat"), "[Basisdaten]\r\nAnzahl=0\r\n");
}
