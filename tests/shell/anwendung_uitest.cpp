/*
 * Drives the real Qt windows and dialogs and reads back what they show: the main window with its
 * menu and result table, the guard against a second running copy, the small input dialogs, the
 * info dialog and the table window. Callbacks, document data, the menu registry and the result
 * table from erg::ErgTab() are shared by the process, so tests restore or clear them. A message
 * box blocks its caller, so its closing is arranged before the call that opens it. For the
 * instance guard a sender runs beside this thread, or the built program is started as separate
 * processes.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLockFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "common/bis_es_kommt.hpp"
#include "common/modal_faenger.hpp"
#include "common/test_env.hpp"
#include "platform/ini_datei.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/anwendung_window.hpp"
#include "shell/einzelinstanz_qt.hpp"
#include "shell/ergebnis_ansicht_widget.hpp"
#include "shell/info_dialog.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/menu_registry.hpp"
#include "shell/menu_tabelle.hpp"
#include "shell/settings_store.hpp"
#include "shell/settings_store_qt.hpp"
#include "shell/tabellenform_window.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

using namespace anwendung;

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to live in the namespace of
// QString. The macros open that namespace when Qt was built with one. Failures then print the text
// itself.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {
void ereignisse()
{
    // Handling an event can post another, such as a layout request after a model change. Further
    // passes let these follow-ups run before a test looks at the result.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Closes the next message box that opens and returns its text through `text`.
void naechsteMeldungSchliessen(QString* text)
{
    // Call this before the action that opens the box, since that action does not return until the
    // box is closed. A null `text` just closes it.
    BeimNaechstenModalen<QMessageBox>([text](QMessageBox* box) {
        if (text)
            *text = box->text();
        box->done(0);
    });
}

// Resets the shared state on both sides of a test, so leftovers of an earlier one do no harm.
// Tests declare it first, and so it is destroyed last, after their windows are gone.
struct Sauber {
    Sauber()
    {
        AnwendungsDienste() = {};
        Anwendungsdaten() = {};
        menu::MenuRegistryLeeren();
    }
    ~Sauber()
    {
        AnwendungsDienste() = {};
        Anwendungsdaten() = {};
        menu::MenuRegistryLeeren();
    }
};
}  // namespace

TEST(Hauptfenster, CaptionAndCommandLineFile)
{
    Sauber s;
    std::vector<std::string> gelesen;
    AnwendungsDienste().Zorbelanzahl = [] { return 3; };
    // Records the path and reports success without touching the disk, so the files named below
    // need not exist.
    AnwendungsDienste().ZorbeldateiLesen = [&](const std::string& p) {
        gelesen.push_back(p);
        return true;
    };
    {
        // The inner blocks destroy the first window before the second is built.
        TAnwendung w;
        w.FormCreate({});
        EXPECT_EQ(w.windowTitle(), "Zorbel");
        // FormCreate sets the data directory, creates it and writes the two files that register
        // the file types. They all lie below the test home, not the user's own.
        EXPECT_EQ(Anwendungsdaten().Verzeichnis, testenv::home() + "/Documents/Zorbel/");
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(Anwendungsdaten().Verzeichnis)));
        EXPECT_TRUE(QFile::exists(QString::fromStdString(testenv::home() + "/data/mime/packages/zorbel.xml")));
        EXPECT_TRUE(QFile::exists(QString::fromStdString(testenv::home() + "/data/applications/zorbel.desktop")));
        // The count and the default file name enter the caption only with this update; after
        // FormCreate alone it was the bare program name.
        Liste_Aktualisieren();
        EXPECT_EQ(w.windowTitle(), "Zorbel [Zorbel.qivdat] mit 3 Trägern");
        // Has an answer ready, so that a question on closing would not open a box that nobody
        // answers.
        w.Speicherfrage = [] { return Antwort::Nein; };
    }
    {
        TAnwendung w;
        // The upper-case extension is not accepted, so nothing is read and the caption stays bare.
        // The next call joins its two arguments with a blank, reads the file and updates the
        // caption by itself.
        w.FormCreate({"/home/a/Meine", "Raketen.QIVDAT"});
        EXPECT_EQ(w.windowTitle(), "Zorbel");
        w.FormCreate({"/home/a/Meine", "Raketen.qivdat"});
        EXPECT_EQ(w.windowTitle(), "Zorbel [Meine Raketen.qivdat] mit 3 Trägern");
        // Exactly one entry proves that the refused name did not reach the reading callback.
        EXPECT_EQ(gelesen, std::vector<std::string>{"/home/a/Meine Raketen.qivdat"});
        // Loading a file does not count as a change, otherwise closing straight afterwards would
        // ask.
        EXPECT_FALSE(Anwendungsdaten().Modified);
        w.Speicherfrage = [] { return Antwort::Nein; };
    }
}

TEST(Hauptfenster, MenuFromTableWithRegisteredCommandsEnabled)
{
    Sauber s;
    int geoeffnet = 0;
    QWidget* eltern = nullptr;
    // Registered before the window is built, because a menu item is enabled according to whether
    // its id has a handler. The handler receives the window as parent for what it opens.
    menu::RegistriereMenuBefehl("Start1Click", [&](QWidget* p) {
        ++geoeffnet;
        eltern = p;
    });
    TAnwendung w;
    QStringList menues;
    for (QAction* a : w.menuBar()->actions())
        menues << a->text();
    EXPECT_EQ(menues, QStringList({"&Datei", "B&earbeiten", "Nutzlastberechnung", "&Bahnberechnung", "Ionentriebwerke",
                                   "Diagramme", "Simulation", "Kartierungen", "Einstellungen", "&Hilfe", "Tabelle"}));
    int befehle = 0;
    for (const auto& e : menu::Befehle()) {
        // Entries with an empty id have no action to look up.
        if (!*e.id)
            continue;
        QAction* a = w.Aktion(e.id);
        ASSERT_NE(a, nullptr) << e.id;
        EXPECT_EQ(a->text(), QString::fromUtf8(e.text));
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(e.kurzwahl)));
        ++befehle;
    }
    EXPECT_EQ(befehle, 96);  // and the one item that does nothing
    EXPECT_TRUE(w.Aktion("Start1Click")->isEnabled());
    // Nothing is registered under this id, so the item is present but disabled. Export and quit
    // below are enabled although the test registers no handler for them.
    EXPECT_FALSE(w.Aktion("PlanetenClick")->isEnabled());
    EXPECT_TRUE(w.Aktion(menu::kExportCsv)->isEnabled());
    EXPECT_TRUE(w.Aktion(menu::kBeenden)->isEnabled());
    w.Aktion("Start1Click")->trigger();
    w.Aktion("Start1Click")->trigger();
    EXPECT_EQ(geoeffnet, 2);
    EXPECT_EQ(eltern, &w);
}

TEST(Hauptfenster, CloseAskedOnlyWhenChangedAndAbortKeepsWindowOpen)
{
    Sauber s;
    std::vector<std::string> log;
    AnwendungsDienste().Speichern = [&] { log.push_back("save"); };
    AnwendungsDienste().SicherungSchreiben = [&](const std::string& p) {
        // Logs only the file name, since the folder depends on the test home.
        log.push_back(QFileInfo(QString::fromStdString(p)).fileName().toStdString());
    };
    TAnwendung w;
    w.FormCreate({});
    // The window must be shown first, otherwise the check that it is invisible after closing would
    // prove nothing.
    w.show();
    Anwendungsdaten().Modified = true;
    w.Speicherfrage = [] { return Antwort::Abbruch; };
    w.close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(log, std::vector<std::string>{"Sicherung.qivdat"});
    log.clear();
    // The list is still marked as changed because nothing was saved. No closes the window without
    // saving or a backup, so the log stays empty.
    w.Speicherfrage = [] { return Antwort::Nein; };
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(log.empty());
}

TEST(Hauptfenster, ResultTableViewShowsTitlesMarkupAndHighlightAndSortsOnHeaderClick)
{
    Sauber s;
    TAnwendung w;
    // This is the shared table that the window's view displays. It is cleared at the end so that
    // later tests start without these rows.
    erg::TErgebnisTabelle& t = erg::ErgTab();
    erg::SetGridHeader(t, {"Parameter", "Wert", "Einheit"});
    erg::AddGridRow(t, {"<b>Bahnen</b>", 2.0, "km"});
    // Called between the two rows, so the mark belongs to the value just added; the colour is
    // expected in row 0, column 1.
    erg::HervorhebenZelle(t, 1);
    erg::AddGridRow(t, {"v<sub>1</sub>", 1.0, "m/s"});
    erg::AdjustTableWidth(t);
    ereignisse();
    QAbstractItemModel* m = w.ErgTabAnsicht()->model();
    // The header row is not counted, so model row 0 is the first data row.
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Wert");
    EXPECT_EQ(m->index(0, 0).data().toString(), "Bahnen");
    // Numbers appear with a decimal comma and three places, whatever the double held.
    EXPECT_EQ(m->index(0, 1).data().toString(), "2,000");
    EXPECT_EQ(m->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 153));
    // The role may hold a vertical flag as well, so only the bit for the right edge is compared.
    EXPECT_EQ(m->index(0, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_GT(w.ErgTabAnsicht()->columnWidth(0), 20);
    // The sort direction is remembered between clicks. After the reset the first click sorts
    // ascending, which moves 1.0 above 2.0.
    erg::ErgTabSortierrichtungZuruecksetzen();
    // Emitting the signal directly stands in for a mouse click and needs no pixel position of the
    // header.
    emit w.ErgTabAnsicht()->horizontalHeader()->sectionClicked(1);
    ereignisse();
    EXPECT_EQ(m->index(0, 1).data().toString(), "1,000");
    erg::ClearGrid(t);
}

TEST(Hauptfenster, FirstStartShowsFifteenRowsAtTheDesignedWidthAndAStoredSizeWins)
{
    Sauber s;
    {
        // Removing the stored section makes this a first start. The change has to be written to
        // the file before FormCreate looks for a stored size.
        TIniDatei ini(IniDateiPfad());
        ini.EraseSection("Anwendung");
        ASSERT_TRUE(ini.UpdateFile().ok);
    }
    TAnwendung w;
    w.Speicherfrage = [] { return Antwort::Nein; };
    w.FormCreate({});
    erg::TErgebnisTabelle& t = erg::ErgTab();
    erg::SetGridHeader(t, {"Parameter", "Wert", "Einheit"});
    for (int i = 0; i < TAnwendung::kErsteZeilen; ++i)
        erg::AddGridRow(t, {"Zeile", double(i), "m/s"});
    erg::AdjustTableWidth(t);
    w.show();
    ereignisse();
    EXPECT_EQ(w.width(), TAnwendung::kEntwurfsbreite);
    const erg::ErgebnisAnsicht* a = w.ErgTabAnsicht();
    const QRect letzte = a->visualRect(a->model()->index(TAnwendung::kErsteZeilen - 1, 0));
    // An index that is not shown gives an empty rectangle whose bottom is -1, which would pass the
    // next check by accident. The height rules that out.
    EXPECT_GT(letzte.height(), 0);
    EXPECT_LT(letzte.bottom(), a->viewport()->height()) << "the 15th row is wholly visible";

    // A stored size wins at the next start, also a smaller one.
    w.resize(TAnwendung::kEntwurfsbreite, 200);
    // Writes the size to the settings, from where the FormCreate of the second window picks it up.
    // 200 is expected back unchanged, without growing to the fifteen rows.
    ASSERT_TRUE(SaveFormPosition(&w));
    TAnwendung w2;
    w2.Speicherfrage = [] { return Antwort::Nein; };
    w2.FormCreate({});
    EXPECT_EQ(w2.height(), 200);
    erg::ClearGrid(t);
}

TEST(Hauptfenster, ColumnTitlesRenderTheirMarkup)
{
    // The same title once with a superscript, once as plain text: the
    // superscript must not be drawn as the plain "m2" (nor as its tags).
    auto kopfbild = [](const std::string& titel) {
        // The table is declared before the view that refers to it, so it is destroyed after the
        // view.
        erg::TErgebnisTabelle t;
        erg::SetGridHeader(t, {"Fläche", titel});
        erg::AddGridRow(t, {"a", 1.0});
        erg::ErgebnisAnsicht v(t);
        v.resize(300, 120);
        v.show();
        ereignisse();
        return v.horizontalHeader()->grab().toImage();
    };
    const QImage hoch = kopfbild("m<sup>2</sup>");
    const QImage flach = kopfbild("m2");
    // Images of different size are unequal as well, so without this check the comparison below
    // could succeed for the wrong reason.
    ASSERT_EQ(hoch.size(), flach.size());
    EXPECT_NE(hoch, flach);
}

TEST(Hauptfenster, ATitleAcrossTheColumnsIsTheFirstRow)
{
    // A header section cannot span columns: a table whose row 0 is merged
    // shows it as the first row, centred, with its headings below; a click
    // on a fixed row's cell counts as a click on a column title.
    erg::TErgebnisTabelle t;
    // Cells are addressed by column first, then row. Two of the three rows are fixed: the merged
    // title and the headings; the third holds data.
    t.SetColCount(3);
    t.SetRowCount(3);
    t.SetFixedRows(2);
    t.SetCell(0, 0, "Titel über alles");
    t.MergeCells(0, 0, 3);
    for (int c = 0; c < 3; ++c) {
        t.SetCell(c, 1, "Spalte " + std::to_string(c));
        t.SetCell(c, 2, std::to_string(c));
    }
    erg::ErgebnisAnsicht v(t);
    std::vector<int> klicks;
    v.kopfKlick = [&](int c) { klicks.push_back(c); };
    v.resize(400, 200);
    v.show();
    ereignisse();
    const QAbstractItemModel* m = v.model();
    EXPECT_FALSE(v.horizontalHeader()->isVisible());
    // All three table rows appear as model rows, because the title no longer occupies the hidden
    // header.
    ASSERT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("Titel über alles"));
    EXPECT_EQ(v.columnSpan(0, 0), 3);
    EXPECT_EQ(m->index(0, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_EQ(m->index(1, 2).data().toString(), QStringLiteral("Spalte 2"));
    // Only the merged title is centred; the headings below keep another alignment.
    EXPECT_NE(m->index(1, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, v.visualRect(m->index(1, 2)).center());
    // The second click lands on the data row and must not be reported, so the list holds only
    // column 2 from the click on the heading.
    QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, v.visualRect(m->index(2, 1)).center());
    EXPECT_EQ(klicks, std::vector<int>{2});

    // Without the merge row 0 is the header again.
    t.UnmergeAll();
    // Tells the view about the change; the view is examined after its events have run.
    t.Geaendert();
    ereignisse();
    EXPECT_TRUE(v.horizontalHeader()->isVisible());
    // Row 0 has moved into the header, which leaves the former headings and the data row as two
    // model rows.
    EXPECT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Titel über alles"));
}

TEST(Hauptfenster, ExportsWriteFilesAndReportFailures)
{
    Sauber s;
    TAnwendung w;
    erg::SetGridHeader(erg::ErgTab(), {"A", "B"});
    erg::AddGridRow(erg::ErgTab(), {"x", 1.5});
    const QString ordner = QString::fromStdString(testenv::make_temp_dir("export"));
    // The second argument keeps the export silent. The failing call with it runs with no box
    // closer arranged, whereas the one without it reports its error in a message box.
    ASSERT_TRUE(w.ExportCSVNach(ordner + "/t.csv", true));
    QFile f(ordner + "/t.csv");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A byte order mark, semicolons, decimal commas and CRLF line ends are expected. The literal
    // is split after \xBF because the letter A would otherwise be read as a further hexadecimal
    // digit.
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF" "A;B\r\nx;1,500\r\n;\r\n"));
    EXPECT_FALSE(w.ExportHTMLNach(ordner + "/fehlt/t.html", true));
    EXPECT_FALSE(QFile::exists(ordner + "/fehlt/t.html"));
    QString meldung;
    naechsteMeldungSchliessen(&meldung);
    EXPECT_FALSE(w.ExportHTMLNach(ordner + "/fehlt/t.html"));
    // One sentence, the path named once.
    EXPECT_EQ(meldung, "Die Datei \"" + ordner +
                           "/fehlt/t.html\" konnte nicht gespeichert werden: Der Ordner oder die Datei existiert nicht.");
    // The markup is placed on the clipboard as plain text, so it can be pasted as source.
    w.HtmlInZwischenablage();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("<table border=\"1\">\r\n  <tr>\r\n    <th>A</th>"));
    erg::ClearGrid(erg::ErgTab());
}

TEST(Einzelinstanz, LaterStartIsRefusedAndHandsOverItsCommandLine)
{
    // The server name is derived from the program path, so a made-up path keeps this test apart
    // from a copy of the program that is really running.
    const QString programm = QString::fromStdString(testenv::home() + "/bin/Zorbel");
    TEinzelinstanz erste(programm);
    QStringList erhalten;
    quint32 erhaltene_pid = 0;
    erste.OnNewInstance = [&](quint32 pid, const QStringList& params) {
        erhalten = params;
        erhaltene_pid = pid;
        // Returning false refuses the later start; the sender receives that as kAbgewiesen.
        return false;
    };
    ASSERT_EQ(erste.Pruefen({programm}), TEinzelinstanz::Ergebnis::Erste);
    // Within one process a second object for the same program is an error and throws; it does not
    // come back as a refusal.
    EXPECT_THROW(TEinzelinstanz zweite(programm), std::runtime_error);

    // The later start waits for the answer as long as it takes; this thread
    // answers it from its event loop meanwhile.
    quint32 antwort = 0;
    ImNebenlauf([&] {
        antwort = TEinzelinstanz::Senden(TEinzelinstanz::ServerName(programm), 4711,
                                         {programm, "/home/a/Meine Raketen.qivdat"}, kHaengtNachMs);
    });
    EXPECT_EQ(antwort, TEinzelinstanz::kAbgewiesen);
    EXPECT_EQ(erhaltene_pid, 4711u);
    EXPECT_EQ(erhalten, QStringList({programm, "/home/a/Meine Raketen.qivdat"}));
    // Another program file has its own name.
    EXPECT_NE(TEinzelinstanz::ServerName(programm), TEinzelinstanz::ServerName(programm + "2"));
}

TEST(Einzelinstanz, StartDuringStartUpIsAnsweredOnceTheWindowExistsAndNeverRunsBeside)
{
    const QString programm = QString::fromStdString(testenv::home() + "/bin2/Zorbel");
    const QStringList zweite_zeile{programm, "/home/a/Flotte.qivdat"};
    {
        // The block ends the life of this first copy, which frees its lock for the foreign lock
        // taken further down.
        TEinzelinstanz erste(programm);
        ASSERT_EQ(erste.Pruefen({programm}), TEinzelinstanz::Ergebnis::Erste);
        // No handler yet (the first copy is still starting): no answer, in
        // particular no "accepted" that would let a second copy run. The
        // later start gives up after its 300 ms; its request was handed over
        // (written to the connected socket) whatever the machine's speed.
        quint32 antwort = 1;
        bool zugestellt = false;
        ImNebenlauf([&] {
            antwort = TEinzelinstanz::Senden(TEinzelinstanz::ServerName(programm), 4711, zweite_zeile, 300,
                                             &zugestellt);
        });
        // 0 means that no answer arrived in time, which is distinct from a refusal. The separate
        // flag tells that the request was delivered all the same.
        EXPECT_EQ(antwort, 0u);
        EXPECT_TRUE(zugestellt);
        // The window exists: the waiting start's command line reaches it
        // (at once when this copy has read it already, else when it reads it).
        QList<QStringList> erhalten;
        erste.SetzeOnNewInstance([&](quint32, const QStringList& params) {
            erhalten << params;
            return false;
        });
        EXPECT_TRUE(BisEsKommt([&] { return !erhalten.isEmpty(); }));
        // The waiting command line arrives exactly once, even though it was sent before the
        // handler was set.
        EXPECT_EQ(erhalten, QList<QStringList>{zweite_zeile});
        // At the end later starts find nobody to talk to and wait for the lock.
        erste.Beenden();
        // Starts as true so that the false expected below must have been written by the call.
        bool z = true;
        EXPECT_EQ(TEinzelinstanz::Senden(TEinzelinstanz::ServerName(programm), 4712, zweite_zeile, 300, &z), 0u);
        EXPECT_FALSE(z);
    }
    // A copy holds the lock but never answers: this start does not run.
    QLockFile fremd(TEinzelinstanz::LockPfad(programm));
    // A wait of 0 returns at once, so the test fails immediately if the lock is not free.
    ASSERT_TRUE(fremd.tryLock(0));
    TEinzelinstanz spaetere(programm);
    // After waiting 200 ms for the lock the result is a refusal. Treating the silence as
    // permission would let two copies run side by side.
    EXPECT_EQ(spaetere.Pruefen({programm}, 200), TEinzelinstanz::Ergebnis::Abgewiesen);
}

TEST(Einzelinstanz, SecondStartOfTheProgramEnds)
{
    // canonicalFilePath returns an empty string for a file that does not exist, which leads to the
    // skip below.
    const QString programm = QFileInfo(QCoreApplication::applicationDirPath() + "/../bin/Zorbel").canonicalFilePath();
    if (programm.isEmpty())
        GTEST_SKIP() << "program not built";
    QProcess erste;
    erste.start(programm, {});
    ASSERT_TRUE(erste.waitForStarted(kHaengtNachMs));
    // The first copy listens once it has started up.
    const QString sock = TEinzelinstanz::ServerName(programm);
    // Also stops waiting when the first process has ended, so a crash on start-up does not use up
    // the whole timeout. The next check tells the two cases apart.
    ASSERT_TRUE(BisEsKommt([&] { return QFileInfo::exists(sock) || erste.state() != QProcess::Running; }));
    ASSERT_TRUE(QFileInfo::exists(sock));
    // The second start gets a home of its own (the same runtime folder, so
    // it finds the first): ending, it writes nothing there.
    const QString heim = QString::fromStdString(testenv::make_temp_dir("zweiter-start"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", heim);
    env.insert("XDG_CONFIG_HOME", heim + "/config");
    env.insert("XDG_DATA_HOME", heim + "/data");
    env.insert("XDG_CACHE_HOME", heim + "/cache");
    env.insert("XDG_DOCUMENTS_DIR", heim + "/Documents");
    QProcess zweite;
    zweite.setProcessEnvironment(env);
    zweite.start(programm, {"/home/a/x.qivdat"});
    EXPECT_TRUE(zweite.waitForFinished(kHaengtNachMs));
    EXPECT_EQ(zweite.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zweite.exitCode(), 0);
    EXPECT_EQ(erste.state(), QProcess::Running);
    // Hidden entries are included, since settings and caches are often kept under names beginning
    // with a dot. The folder's contents are printed on failure.
    EXPECT_TRUE(QDir(heim).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << QDir(heim).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(' ').toStdString();
    erste.kill();
    erste.waitForFinished(kHaengtNachMs);
}

TEST(Einzelinstanz, TwoStartsAtTheSameMomentLeaveOneRunning)
{
    const QString programm = QFileInfo(QCoreApplication::applicationDirPath() + "/../bin/Zorbel").canonicalFilePath();
    if (programm.isEmpty())
        GTEST_SKIP() << "program not built";
    QProcess a, b;
    a.start(programm, {});
    b.start(programm, {"/home/a/x.qivdat"});
    ASSERT_TRUE(a.waitForStarted(kHaengtNachMs));
    ASSERT_TRUE(b.waitForStarted(kHaengtNachMs));
    auto laufend = [&] { return int(a.state() == QProcess::Running) + int(b.state() == QProcess::Running); };
    // One of them finds the lock taken and ends.
    ASSERT_TRUE(BisEsKommt([&] { return laufend() < 2; }));
    // Which process wins is open, so the two references are chosen by state: if a is running, b is
    // the one that ended, and otherwise the reverse.
    QProcess& beendet = a.state() == QProcess::Running ? b : a;
    QProcess& bleibt = &beendet == &a ? b : a;
    EXPECT_EQ(beendet.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(beendet.exitCode(), 0);
    // The other holds the lock and runs as the first copy: a later start gets
    // its answer (once that copy listens and its window exists), and it goes
    // on running.
    quint32 antwort = 0;
    // Senden returns 0 as long as the survivor does not listen or answer, so it is repeated. The
    // loop also ends if the survivor dies, and the state check below then fails.
    EXPECT_TRUE(BisEsKommt([&] {
        antwort = TEinzelinstanz::Senden(TEinzelinstanz::ServerName(programm), 4711, {programm}, kHaengtNachMs);
        return antwort != 0 || bleibt.state() != QProcess::Running;
    }));
    EXPECT_EQ(antwort, TEinzelinstanz::kAbgewiesen);
    EXPECT_EQ(bleibt.state(), QProcess::Running);
    EXPECT_EQ(laufend(), 1);
    for (QProcess* p : {&a, &b}) {
        p->kill();
        p->waitForFinished(kHaengtNachMs);
    }
}

TEST(KleineDialoge, RangeDialogStepsAndRemembersItsValues)
{
    {
        TTabelleneingabe d;
        d.start->SetValue(500);
        d.ende->SetValue(100);
        d.intervall->SetValue(-50);
        // The ends are swapped and the interval becomes (500 - 100) / 10 = 40; the preset -50 is
        // dropped.
        d.Step10Click();
        EXPECT_DOUBLE_EQ(d.start->Value(), 100);
        EXPECT_DOUBLE_EQ(d.ende->Value(), 500);
        EXPECT_DOUBLE_EQ(d.intervall->Value(), 40);
        // With an interval of 0 the calculation fills in a tenth of the range, again 40, and then
        // accepts the dialog.
        d.intervall->SetValue(0);
        d.BerechnenClick();
        EXPECT_EQ(d.intervall->text(), "40,000");
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    {
        TTabelleneingabe d;  // values come back from the settings file
        EXPECT_DOUBLE_EQ(d.ende->Value(), 500);
        d.start->SetValue(7);
        d.ende->SetValue(7);
        d.intervall->SetValue(0);
        QString meldung;
        naechsteMeldungSchliessen(&meldung);
        // Equal ends make the computed interval 0 as well, so the range is refused and the dialog
        // is not accepted.
        d.BerechnenClick();
        EXPECT_EQ(meldung, "Die Schrittweite muss größer als 0 sein!");
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
}

// In whole numbers the range is the whole numbers shown, whether the
// caller presets the fields before or after switching, through the steps,
// "Berechnen" and the next opening; with decimals the fields keep the
// preset whole behind the rounded display.
TEST(KleineDialoge, RangeDialogInWholeNumbersHoldsWhatItShows)
{
    const auto texte = [](const TTabelleneingabe& d) {
        return QStringList{d.start->text(), d.ende->text(), d.intervall->text()};
    };
    // Both orders have to agree: switching to whole numbers must round values already present as
    // well as those set later.
    for (const bool vorher : {true, false}) {
        TTabelleneingabe d;
        if (!vorher)
            d.Digits_0();
        d.start->SetValue(259 / 1.5);
        d.ende->SetValue(259);
        d.intervall->SetValue(259 / 30.0);
        if (vorher)
            d.Digits_0();
        // 259 / 1.5 = 172.67 is shown as 173, and 259 / 30 = 8.63 as 9.
        EXPECT_EQ(texte(d), QStringList({"173", "259", "9"}));
        const eingabe::Bereich b = d.Werte();
        // Exact comparison is intended: a hidden 172.67 behind the displayed 173 would fail here.
        EXPECT_EQ(b.start, 173);
        EXPECT_EQ(b.ende, 259);
        EXPECT_EQ(b.intervall, 9);
        d.Step10Click();  // (259 - 173) / 10 = 8,6
        EXPECT_EQ(d.intervall->text(), "9");
        EXPECT_EQ(d.Werte().intervall, 9);
        d.BerechnenClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(d.Werte().start, 173);
    }
    {
        TTabelleneingabe d;  // the values come back as they were shown
        EXPECT_EQ(d.start->Value(), 173);
        EXPECT_EQ(d.intervall->Value(), 9);
        d.Digits_2();
        d.start->SetValue(259 / 1.5);
        EXPECT_EQ(d.start->text(), "172,67");
        // With decimals only the display is rounded, so the caller gets the value with its full
        // precision.
        EXPECT_DOUBLE_EQ(d.Werte().start, 259 / 1.5);
    }
}

// No step writes a number that is none into a field: a range too wide for
// a number gives no interval; the message names it by its label, and the
// fields keep what they held. A duration too long for a number is refused.
TEST(KleineDialoge, RangeAndDurationRefuseWhatIsNoNumber)
{
    {
        TTabelleneingabe d;
        // The message quotes this label, so a caller that renames the field also changes the text
        // of the error.
        d.Label3->setText("Schrittweite (Tage)");
        // Each end is a valid double, but their distance of 2e308 exceeds the largest one, about
        // 1.8e308, and becomes infinite.
        d.start->SetValue(-1e308);
        d.ende->SetValue(1e308);
        d.intervall->SetValue(0);
        const QString vorher = d.intervall->text();
        const QString erwartet = QString::fromUtf8(
            "„Schrittweite (Tage)“ lässt sich nicht berechnen: der Bereich vom Start- bis zum Endwert ist zu groß.");
        QString meldung;
        naechsteMeldungSchliessen(&meldung);
        d.Step10Click();
        EXPECT_EQ(meldung, erwartet);
        EXPECT_EQ(d.intervall->text(), vorher);
        meldung.clear();
        // The closer serves a single box, so it has to be arranged again for the second message.
        naechsteMeldungSchliessen(&meldung);
        d.BerechnenClick();
        EXPECT_EQ(meldung, erwartet);
        EXPECT_EQ(d.intervall->text(), vorher);
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
    TZeitEingabeForm z;
    // 1e305 years are a finite input, but multiplied by about 3.2e7 seconds per year they exceed
    // the range of a double.
    z.Jahre->SetValue(1e305);
    QString meldung;
    naechsteMeldungSchliessen(&meldung);
    z.OkClick();
    EXPECT_EQ(meldung, QString::fromUtf8("Die Zeitdauer aus Jahren, Monaten, Tagen, Stunden, Minuten und Sekunden ist "
                                         "zu groß für eine Zahl."));
    EXPECT_NE(z.result(), QDialog::Accepted);
    z.Jahre->SetValue(0);  // the dialog keeps its fields for the next test
}

TEST(KleineDialoge, DurationStartEndStepDateAndChoice)
{
    {
        TZeitEingabeForm z;
        z.Monate->SetValue(1);
        z.OkClick();
        EXPECT_DOUBLE_EQ(z.zeit, 2592000.0);  // 30 days
    }
    {
        TDateneingabeFormular d;
        EXPECT_DOUBLE_EQ(d.Ende->Value(), 35800);
        EXPECT_EQ(d.OptionIndex(), 0);
        d.Schrittweite->SetValue(-1);
        QString meldung;
        // A negative step gets the same message as a step of 0.
        naechsteMeldungSchliessen(&meldung);
        d.OkClick();
        EXPECT_EQ(meldung, "Die Schrittweite muss größer als 0 sein!");
    }
    TDatumswahlDialog dd;
    EXPECT_EQ(dd.Datum->date(), QDate::currentDate());
    TAuswahlformular a;
    // The second argument ticks the entry from the start; without it the entry begins unticked.
    // Inverting therefore leaves only the other one marked.
    a.EintragHinzufuegen("Ariane", true);
    a.EintragHinzufuegen("Sojus");
    a.UmkehrenClick();
    EXPECT_EQ(a.Markierte(), QStringList({"Sojus"}));
    a.AlleClick();
    EXPECT_EQ(a.Markierte().size(), 2);
}

TEST(KleineDialoge, DurationAndStartEndStepComeBackAtTheNextOpening)
{
    {
        TZeitEingabeForm z;
        z.Jahre->SetValue(1);
        // The fields return with the values of the last opening, so the months are set to 0
        // explicitly. A remembered month would add 2592000 s to the sum.
        z.Monate->SetValue(0);
        z.Sekunden->SetValue(12.5);
        z.Kreisbahncheck->setChecked(true);
        z.OkClick();
        EXPECT_DOUBLE_EQ(z.zeit, 31556926.08 + 12.5);  // a year of 365.2422 days
    }
    {
        // A new object shows the old values, so they must have been kept outside the dialog when
        // OK was pressed.
        TZeitEingabeForm z;
        EXPECT_DOUBLE_EQ(z.Jahre->Value(), 1);
        EXPECT_DOUBLE_EQ(z.Sekunden->Value(), 12.5);
        EXPECT_TRUE(z.Kreisbahncheck->isChecked());
    }
    {
        TDateneingabeFormular d;
        d.Start->SetValue(300);
        d.Ende->SetValue(900);
        d.Schrittweite->SetValue(50);
        // The option is remembered by its id in the button group, which OptionIndex() reports as 2
        // at the next opening.
        d.OptionGruppe->button(2)->setChecked(true);
        d.OkClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TDateneingabeFormular d;
    EXPECT_DOUBLE_EQ(d.Start->Value(), 300);
    EXPECT_DOUBLE_EQ(d.Ende->Value(), 900);
    EXPECT_DOUBLE_EQ(d.Schrittweite->Value(), 50);
    EXPECT_EQ(d.OptionIndex(), 2);
    // An empty range is refused with a message and the dialog stays open.
    d.Ende->SetValue(100);
    QString meldung;
    naechsteMeldungSchliessen(&meldung);
    // The range from 300 to 100 is refused here, whereas the steps of the range dialog swap
    // reversed ends.
    d.OkClick();
    EXPECT_EQ(meldung, QString::fromUtf8("Der Bereich ist leer: der Endwert ist kleiner als der Startwert!"));
    EXPECT_NE(d.result(), QDialog::Accepted);
}

TEST(InfoDialog, LanguageOfTexts)
{
    // The second argument selects the language: 1 gives the English texts and 0 the German ones.
    Tinfodialog en(nullptr, 1);
    en.show();
    EXPECT_TRUE(en.windowTitle().startsWith("Info about ")) << en.windowTitle().toStdString();
    EXPECT_TRUE(en.Datumlabel->text().startsWith("from : "));
    EXPECT_EQ(en.Emailbut->text(), "&Email");
    Tinfodialog de(nullptr, 0);
    de.show();
    EXPECT_EQ(de.windowTitle(), QString::fromUtf8("Info über Zorbeln- und Bahnberechnungen"));
    EXPECT_TRUE(de.Datumlabel->text().startsWith("vom "));
    EXPECT_TRUE(de.Versionlabel->text().startsWith("Version : "));
    EXPECT_EQ(de.Emailbut->text(), "&Mail");
    EXPECT_EQ(de.SpendenButton->text(), "Spenden");

    // Balloon hints: title and text.
    const struct {
        const char* name;
        const char* titel;
        const char* text;
    } hinweise[] = {
        {"Copyrightlabel", "Urheber", "Der Programmierer dieses Programmes"},
        {"Homepagelabel", "Homepage", "Die Homepage mit interessanten Themen"},
        {"Datumlabel", "Erstelldatum", "Speicherdatum dieser Version"},
        {"Versionlabel", "Version", "Geben Sie diese Informationen bei Kontaktaufnahme an"},
        {"Statusbar", "Status", "Fortschritt des Downloads"},
        {"Okbut", "Ok", "Schließt diesen Dialog"},
        {"Homepagebut", "Homepage", "Ruft den Webbrowser mit der Homepage des Autors auf"},
        {"Emailbut", "E-Mail", "Startet ihr Mailprogramm zum schreiben einer Mail an den Autor"},
    };
    for (const auto& h : hinweise) {
        auto* w = de.findChild<QWidget*>(QString::fromLatin1(h.name));
        ASSERT_NE(w, nullptr) << h.name;
        // The title stands in bold above the text, as rich text within a single tool tip.
        EXPECT_EQ(w->toolTip(), QStringLiteral("<b>%1</b><br>%2").arg(QString::fromUtf8(h.titel), QString::fromUtf8(h.text)))
            << h.name;
        EXPECT_EQ(w->toolTipDuration(), 5000) << h.name;
    }
}

TEST(Tabellenfenster, ShowsNumbersInItsFormat)
{
    erg::TTabellenformDaten daten;
    // The form keeps a pointer to the data, so the data is declared first and outlives it.
    erg::TTabellenform f(nullptr, &daten);
    daten.SetTableHeaders({"Zeit", "Höhe"});
    daten.AddTableEntry({1, 12345.678});
    ereignisse();
    QAbstractItemModel* m = f.erg()->model();
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Höhe"));
    // Grouped with a dot, with a decimal comma and one place, so 12345.678 is rounded to 12.345,7.
    EXPECT_EQ(m->index(0, 1).data().toString(), "12.345,7");
    // The window is opened through the data object, so the link between data and form works in
    // both directions.
    daten.Zeigen();
    EXPECT_TRUE(f.isVisible());
}

// A long table scrolls inside a window that stays on the screen.
TEST(Tabellenfenster, HeightFollowsTheRowsWithinTheScreen)
{
    erg::TTabellenformDaten daten;
    erg::TTabellenform f(nullptr, &daten);
    daten.SetTableHeaders({"Zeit", "Höhe"});
    for (int i = 0; i < 3; ++i)
        daten.AddTableEntry({i, 1.0});
    // The height is fitted only on this call, so it is repeated after more rows have been added.
    f.HeightAdjust();
    const int kurz = f.height();
    EXPECT_GE(kurz, daten.erg.RowCount() * f.erg()->Zeilenhoehe());
    for (int i = 0; i < 500; ++i)
        daten.AddTableEntry({i, 1.0});
    f.HeightAdjust();
    // With 503 entries the window has to grow beyond its height for three, but the space available
    // on the screen limits it.
    EXPECT_GT(f.height(), kurz);
    EXPECT_LE(f.height(), QGuiApplication::primaryScreen()->availableSize().height());
}
