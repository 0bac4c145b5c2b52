#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <thread>

#include "common/test_env.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/anwendung_window.hpp"
#include "shell/einzelinstanz_qt.hpp"
#include "shell/ergebnis_ansicht_widget.hpp"
#include "shell/info_dialog.hpp"
#include "shell/kleine_dialoge_dialog.hpp"
#include "shell/menu_registry.hpp"
#include "shell/menu_tabelle.hpp"
#include "shell/tabellenform_window.hpp"
#include "shell/zahlen_edit_widget.hpp"

using namespace anwendung;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {
void ereignisse()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Closes the next message box that opens and returns its text through `text`.
void naechsteMeldungSchliessen(QString* text)
{
    QTimer::singleShot(0, [text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (text)
                *text = box->text();
            box->done(0);
        }
    });
}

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
    AnwendungsDienste().ZorbeldateiLesen = [&](const std::string& p) { gelesen.push_back(p); };
    {
        TAnwendung w;
        w.FormCreate({});
        EXPECT_EQ(w.windowTitle(), "Zorbel");
        EXPECT_EQ(Anwendungsdaten().Verzeichnis, testenv::home() + "/Documents/Zorbel/");
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(Anwendungsdaten().Verzeichnis)));
        EXPECT_TRUE(QFile::exists(QString::fromStdString(testenv::home() + "/data/mime/packages/zorbel.xml")));
        EXPECT_TRUE(QFile::exists(QString::fromStdString(testenv::home() + "/data/applications/zorbel.desktop")));
        Liste_Aktualisieren();
        EXPECT_EQ(w.windowTitle(), "Zorbel [Zorbel.qivdat] mit 3 Trägern");
        w.Speicherfrage = [] { return Antwort::Nein; };
    }
    {
        TAnwendung w;
        w.FormCreate({"/home/a/Meine", "Raketen.QIVDAT"});
        EXPECT_EQ(w.windowTitle(), "Zorbel");
        w.FormCreate({"/home/a/Meine", "Raketen.qivdat"});
        EXPECT_EQ(w.windowTitle(), "Zorbel [Meine Raketen.qivdat] mit 3 Trägern");
        EXPECT_EQ(gelesen, std::vector<std::string>{"/home/a/Meine Raketen.qivdat"});
        EXPECT_FALSE(Anwendungsdaten().Modified);
        w.Speicherfrage = [] { return Antwort::Nein; };
    }
}

TEST(Hauptfenster, MenuFromTableWithRegisteredCommandsEnabled)
{
    Sauber s;
    int geoeffnet = 0;
    QWidget* eltern = nullptr;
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
        log.push_back(QFileInfo(QString::fromStdString(p)).fileName().toStdString());
    };
    TAnwendung w;
    w.FormCreate({});
    w.show();
    Anwendungsdaten().Modified = true;
    w.Speicherfrage = [] { return Antwort::Abbruch; };
    w.close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(log, std::vector<std::string>{"Sicherung.qivdat"});
    log.clear();
    w.Speicherfrage = [] { return Antwort::Nein; };
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(log.empty());
}

TEST(Hauptfenster, ResultTableViewShowsTitlesMarkupAndHighlightAndSortsOnHeaderClick)
{
    Sauber s;
    TAnwendung w;
    erg::TErgebnisTabelle& t = erg::ErgTab();
    erg::SetGridHeader(t, {"Parameter", "Wert", "Einheit"});
    erg::AddGridRow(t, {"<b>Bahnen</b>", 2.0, "km"});
    erg::HervorhebenZelle(t, 1);
    erg::AddGridRow(t, {"v<sub>1</sub>", 1.0, "m/s"});
    erg::AdjustTableWidth(t);
    ereignisse();
    QAbstractItemModel* m = w.ErgTabAnsicht()->model();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Wert");
    EXPECT_EQ(m->index(0, 0).data().toString(), "Bahnen");
    EXPECT_EQ(m->index(0, 1).data().toString(), "2,000");
    EXPECT_EQ(m->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 153));
    EXPECT_EQ(m->index(0, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_GT(w.ErgTabAnsicht()->columnWidth(0), 20);
    erg::ErgTabSortierrichtungZuruecksetzen();
    emit w.ErgTabAnsicht()->horizontalHeader()->sectionClicked(1);
    ereignisse();
    EXPECT_EQ(m->index(0, 1).data().toString(), "1,000");
    erg::ClearGrid(t);
}

TEST(Hauptfenster, ExportsWriteFilesAndReportFailures)
{
    Sauber s;
    TAnwendung w;
    erg::SetGridHeader(erg::ErgTab(), {"A", "B"});
    erg::AddGridRow(erg::ErgTab(), {"x", 1.5});
    const QString ordner = QString::fromStdString(testenv::make_temp_dir("export"));
    ASSERT_TRUE(w.ExportCSVNach(ordner + "/t.csv", true));
    QFile f(ordner + "/t.csv");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF" "A;B\r\nx;1,500\r\n;\r\n"));
    EXPECT_FALSE(w.ExportHTMLNach(ordner + "/fehlt/t.html", true));
    EXPECT_FALSE(QFile::exists(ordner + "/fehlt/t.html"));
    QString meldung;
    naechsteMeldungSchliessen(&meldung);
    EXPECT_FALSE(w.ExportHTMLNach(ordner + "/fehlt/t.html"));
    EXPECT_TRUE(meldung.startsWith("Die Datei")) << meldung.toStdString();
    w.HtmlInZwischenablage();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("<table border=\"1\">\r\n  <tr>\r\n    <th>A</th>"));
    erg::ClearGrid(erg::ErgTab());
}

TEST(Einzelinstanz, LaterStartIsRefusedAndHandsOverItsCommandLine)
{
    const QString programm = QString::fromStdString(testenv::home() + "/bin/Zorbel");
    TEinzelinstanz erste(programm);
    QStringList erhalten;
    quint32 erhaltene_pid = 0;
    erste.OnNewInstance = [&](quint32 pid, const QStringList& params) {
        erhalten = params;
        erhaltene_pid = pid;
        return false;
    };
    ASSERT_EQ(erste.Pruefen({programm}), TEinzelinstanz::Ergebnis::Erste);
    EXPECT_THROW(TEinzelinstanz zweite(programm), std::runtime_error);

    std::atomic<quint32> antwort{0};
    std::atomic<bool> fertig{false};
    std::thread spaeter([&] {
        antwort = TEinzelinstanz::Senden(TEinzelinstanz::ServerName(programm), 4711,
                                         {programm, "/home/a/Meine Raketen.qivdat"}, 5000);
        fertig = true;
    });
    for (int i = 0; i < 500 && !fertig; ++i) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    spaeter.join();
    EXPECT_EQ(antwort, TEinzelinstanz::kAbgewiesen);
    EXPECT_EQ(erhaltene_pid, 4711u);
    EXPECT_EQ(erhalten, QStringList({programm, "/home/a/Meine Raketen.qivdat"}));
    // Another program file has its own name.
    EXPECT_NE(TEinzelinstanz::ServerName(programm), TEinzelinstanz::ServerName(programm + "2"));
}

TEST(Einzelinstanz, SecondStartOfTheProgramEnds)
{
    const QString programm = QFileInfo(QCoreApplication::applicationDirPath() + "/../bin/Zorbel").canonicalFilePath();
    if (programm.isEmpty())
        GTEST_SKIP() << "program not built";
    QProcess erste;
    erste.start(programm, {});
    ASSERT_TRUE(erste.waitForStarted(5000));
    const QString sock = TEinzelinstanz::ServerName(programm);
    for (int i = 0; i < 100 && !QFileInfo::exists(sock); ++i)
        QThread::msleep(50);
    ASSERT_TRUE(QFileInfo::exists(sock));
    QProcess zweite;
    zweite.start(programm, {"/home/a/x.qivdat"});
    EXPECT_TRUE(zweite.waitForFinished(10000));
    EXPECT_EQ(zweite.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zweite.exitCode(), 0);
    EXPECT_EQ(erste.state(), QProcess::Running);
    erste.kill();
    erste.waitForFinished(5000);
}

TEST(KleineDialoge, RangeDialogStepsAndRemembersItsValues)
{
    {
        TTabelleneingabe d;
        d.start->SetValue(500);
        d.ende->SetValue(100);
        d.intervall->SetValue(-50);
        d.Step10Click();
        EXPECT_DOUBLE_EQ(d.start->Value(), 100);
        EXPECT_DOUBLE_EQ(d.ende->Value(), 500);
        EXPECT_DOUBLE_EQ(d.intervall->Value(), 40);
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
        d.BerechnenClick();
        EXPECT_EQ(meldung, "Die Schrittweite muss größer als 0 sein!");
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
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
        naechsteMeldungSchliessen(&meldung);
        d.OkClick();
        EXPECT_EQ(meldung, "Die Schrittweite muss größer als 0 sein!");
    }
    TDatumswahlDialog dd;
    EXPECT_EQ(dd.Datum->date(), QDate::currentDate());
    TAuswahlformular a;
    a.EintragHinzufuegen("Ariane", true);
    a.EintragHinzufuegen("Sojus");
    a.UmkehrenClick();
    EXPECT_EQ(a.Markierte(), QStringList({"Sojus"}));
    a.AlleClick();
    EXPECT_EQ(a.Markierte().size(), 2);
}

TEST(InfoDialog, LanguageOfTexts)
{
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
}

TEST(Tabellenfenster, ShowsNumbersInItsFormat)
{
    erg::TTabellenformDaten daten;
    erg::TTabellenform f(nullptr, &daten);
    daten.SetTableHeaders({"Zeit", "Höhe"});
    daten.AddTableEntry({1, 12345.678});
    ereignisse();
    QAbstractItemModel* m = f.erg()->model();
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Höhe"));
    EXPECT_EQ(m->index(0, 1).data().toString(), "12.345,7");
    daten.Zeigen();
    EXPECT_TRUE(f.isVisible());
}
