// The ascent designer's analysis menus in the window: the menus and their
// shortcuts, a search answered "Ja", Esc during a search, a sweep through its
// dialogs (cancelled and answered), closing the window during a sweep, the
// charts in plot windows and the HTML report written and opened; the
// parameter-search dialog's variants and range.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <cmath>
#include <deque>
#include <functional>
#include <utility>

#include "ascent/analysis/aufstiegsanalyse_window.hpp"
#include "ascent/analysis/parametersuche_dialog.hpp"
#include "ascent/designer/aufstiegsdesigner_window.hpp"
#include "ascent/designer/freiflugphasen_dialog.hpp"
#include "charts/bildfenster_window.hpp"
#include "ascent/designer_fenster_hilfe.hpp"
#include "common/modal_faenger.hpp"
#include "platform/atomic_save.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/settings_store.hpp"
#include "shell/tabellenform_window.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "ascent/analysis/analysis_menu_qt.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"

using namespace designer_test;

// Opening a written report goes to this catcher instead of a program.
class BerichtOeffner : public QObject {
    Q_OBJECT
public:
    QStringList pfade;
public slots:
    void oeffnen(const QUrl& url) { pfade << url.toLocalFile(); }
};

namespace {

// Answers the modal dialogs as they come: each answer waits for a dialog
// of its object name (or a message box for "QMessageBox").
class Antworten {
public:
    void dann(const QString& name, std::function<void(QWidget*)> f) { liste_.emplace_back(name, std::move(f)); }
    bool alle_beantwortet() const { return liste_.empty(); }

private:
    std::deque<std::pair<QString, std::function<void(QWidget*)>>> liste_;
    ModalBeantworter<QWidget> beantworter_{[this](QWidget* w) {
        if (liste_.empty())
            return;
        const bool box = qobject_cast<QMessageBox*>(w) != nullptr;
        const QString& name = liste_.front().first;
        const bool passt = name == QLatin1String("QMessageBox")
                               ? box
                               : w->objectName() == name || QLatin1String(w->metaObject()->className()) == name;
        if (!passt)
            return;
        auto f = liste_.front().second;
        liste_.pop_front();
        f(w);
    }};
};

// Clicks the button of a message box with that text; keeps the box's text.
std::function<void(QWidget*)> knopf_druecken(const QString& text, QString* inhalt = nullptr)
{
    return [text, inhalt](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (inhalt)
            *inhalt = box->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == text) {
                b->click();
                return;
            }
        box->reject();
    };
}

// The final question of a sweep: the answer typed and "Ok", or "Cancel".
std::function<void(QWidget*)> antwort_eingeben(const QString& text, bool ok = true)
{
    return [text, ok](QWidget* w) {
        w->findChild<QLineEdit*>(QStringLiteral("Eingabe"))->setText(text);
        for (QAbstractButton* b : w->findChild<QDialogButtonBox*>()->buttons())
            if (b->text() == (ok ? QStringLiteral("Ok") : QStringLiteral("Cancel"))) {
                b->click();
                return;
            }
    };
}

// The parameter-search dialog filled and confirmed.
std::function<void(QWidget*)> suchbereich(double start, double ende, double schritt, int stufe = 1,
                                          std::initializer_list<int> grafiken_liste = {})
{
    const std::vector<int> grafiken(grafiken_liste);
    return [=](QWidget* w) {
        auto* f = qobject_cast<TFreiflugphaseForm*>(w);
        ASSERT_NE(f, nullptr);
        f->Startsec->SetValue(start);
        f->Endsec->SetValue(ende);
        f->Schrittweite->SetValue(schritt);
        f->Stage->setValue(stufe);
        for (int i = 0; i < f->Options->count(); ++i)
            f->Options->item(i)->setCheckState(Qt::Unchecked);
        for (int i : grafiken)
            f->Options->item(i)->setCheckState(Qt::Checked);
        f->OkClick();
    };
}

std::vector<Tshowimageform*> bildfenster()
{
    std::vector<Tshowimageform*> v;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<Tshowimageform*>(w); b && b->isVisible())
            v.push_back(b);
    return v;
}

class AnalyseFenster : public DesignerFenster {
protected:
    void SetUp() override
    {
        DesignerFenster::SetUp();
        RegistriereAnalysis();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &oeffner, "oeffnen");
    }
    void TearDown() override
    {
        BerichtDateiWaehlen = dateiwahl;
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        BildfensterAlleFreigeben();
        DesignerFenster::TearDown();
    }

    // Bound to vehicle n and run once ("Neuberechnen ohne Tabelle").
    static void gerechnet(TAufstiegsbahnEingabeForm& d, int n)
    {
        d.Zorbelnliste->setCurrentRow(n - 1, QItemSelectionModel::ClearAndSelect);
        d.NeuberechnenohneTabelleClick();
        ASSERT_NE(d.Designer.Modell.OptModus, TNoSelection);
    }
    static void punkte(TAufstiegsbahnEingabeForm& d)
    {
        const double z[] = {20, 60, 120}, w[] = {80, 60, 40};
        for (int i = 0; i < 3; ++i) {
            d.Feld(QStringLiteral("Umlenkzeit%1").arg(i + 1))->SetValue(z[i]);
            d.Feld(QStringLiteral("Winkel%1").arg(i + 1))->SetValue(w[i]);
        }
    }
    static int schrittzeilen()
    {
        const erg::TErgebnisTabelle& t = erg::Tabellenform().erg;
        int n = 0;
        for (int r = 1; r < t.RowCount(); ++r)
            n += !t.ZeileLeer(r);
        return n;
    }

    BerichtOeffner oeffner;
    std::function<QString(QWidget*, const QString&)> dateiwahl = BerichtDateiWaehlen;
};

TEST_F(AnalyseFenster, MenuesInJedemDesigner)
{
    TAufstiegsbahnEingabeForm& d = oeffnen();
    ASSERT_NE(TAufstiegsanalyse::Von(d), nullptr);
    const struct {
        const char* name;
        const char* taste;
    } befehle[] = {{"HTMLExport1", "Ctrl+Alt+H"}, {"Perigaeumgraph", "Ctrl+P"}, {"OptApoPeri", "Ctrl+A"},
                   {"OptimierenApogaeum", ""},    {"OptimiereC3", ""},        {"LetzteStufeteilbefuellen", ""},
                   {"DistanzApoOpt", ""},         {"HoeheZeit", "Ctrl+H"},    {"Perigum1", "Ctrl+Alt+P"},
                   {"Apogum1", "Ctrl+Alt+A"},     {"BahnneigungAzimut1", ""}, {"Nutzlasten1", ""},
                   {"Aufsteigsprofil1", ""}};
    for (const auto& b : befehle) {
        QAction* a = d.Aktion(QString::fromLatin1(b.name));
        ASSERT_NE(a, nullptr) << b.name;
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(b.taste))) << b.name;
    }
    EXPECT_EQ(d.Menue(QStringLiteral("Parameter verändern"))->actions().size(), 17);
    EXPECT_EQ(d.Menue(QStringLiteral("Vergleichsgrafik"))->actions().size(), 8);
    // "HTML Export" in "Datei", before the closing command.
    const QList<QAction*> datei = d.Menue(QStringLiteral("Datei"))->actions();
    const auto html = std::find(datei.begin(), datei.end(), d.Aktion(QStringLiteral("HTMLExport1")));
    const auto schliessen = std::find(datei.begin(), datei.end(), d.Aktion(QStringLiteral("Schliessen")));
    EXPECT_LT(html, schliessen);
    // Opening "Vergleichsgrafik": the comparison runs are no full runs.
    d.Designer.ShowTabwindow = true;
    emit d.Menue(QStringLiteral("Vergleichsgrafik"))->aboutToShow();
    EXPECT_FALSE(d.Designer.ShowTabwindow);
    // The busy guard covers the new commands.
    bool gesperrt = false;
    d.Schleife([&] { gesperrt = !d.Aktion(QStringLiteral("Azimutverndern1"))->isEnabled(); });
    EXPECT_TRUE(gesperrt);

    // Before the window's first run every command refuses.
    MeldungsFaenger meldungen;
    d.Aktion(QStringLiteral("Perigaeumgraph"))->trigger();
    d.Aktion(QStringLiteral("Azimutverndern1"))->trigger();
    ASSERT_EQ(meldungen.texte.size(), 2);
    EXPECT_EQ(meldungen.texte[1], QString::fromUtf8(kErstSimulieren));
}

TEST_F(AnalyseFenster, StrgAWaehltImFeldDenTextUndOptimiertSonst)
{
    // Ctrl+A is "Optimieren Perigäum/Apogäum". With the focus in a field of
    // the designer the key selects the field's text, as in every other
    // window, and starts nothing; with the focus on the vehicle list it runs
    // the command, which before the window's first run refuses with its
    // message.
    TAufstiegsbahnEingabeForm& d = oeffnen();
    aktiv_zeigen(d);
    MeldungsFaenger meldungen;
    TZahlenEdit* feld = d.Feld(QStringLiteral("Nutzlast"));
    feld->setFocus();
    feld->setText(QStringLiteral("1234"));
    ASSERT_FALSE(feld->hasSelectedText());
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(feld->selectedText(), QStringLiteral("1234"));
    EXPECT_TRUE(meldungen.texte.isEmpty());

    d.Zorbelnliste->setFocus();
    QTest::keyClick(d.Zorbelnliste, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(meldungen.texte.size(), 1);
    EXPECT_EQ(meldungen.texte[0], QString::fromUtf8(kErstSimulieren));
    EXPECT_EQ(feld->text(), QStringLiteral("1234"));
}

TEST_F(AnalyseFenster, SucheJaUebernimmtDasBesteProgrammUndRechnetNeu)
{
    TAufstiegsbahnEingabeForm& d = oeffnen();
    gerechnet(d, kZweistufer);
    punkte(d);
    d.Aktion(QStringLiteral("NoRolllimit"))->setChecked(true);
    erg::SetGridHeader(erg::ErgTab(), {"vorher"});
    Antworten a;
    QString frage;
    int zeilen = 0;
    a.dann(QStringLiteral("QMessageBox"), [&](QWidget* w) {
        zeilen = schrittzeilen();
        knopf_druecken(QStringLiteral("&Ja"), &frage)(w);
    });
    d.Aktion(QStringLiteral("OptimierenApogaeum"))->trigger();
    ASSERT_TRUE(a.alle_beantwortet());
    EXPECT_EQ(zeilen, 126);
    EXPECT_TRUE(frage.startsWith(QStringLiteral("Alte Nutzlast"))) << frage.toStdString();
    const TOptimierungszustand& o = Aufstiegslauf.Optimierung;
    ASSERT_TRUE(o.BestGefunden);
    // The best programme in the fields, and the run made with it.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_DOUBLE_EQ(d.Feld(QStringLiteral("Winkel%1").arg(i))->Value(), o.WinkelprogrammBest[i + 1].Winkel);
        EXPECT_DOUBLE_EQ(Aufstiegslauf.Winkelprogramm[i + 1].Winkel, o.WinkelprogrammBest[i + 1].Winkel);
    }
    EXPECT_FALSE(std::isnan(wert(erg::ErgTab(), "Perigäum / Apogäum")));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Optimierung beendet"));
    EXPECT_TRUE(erg::TabellenformFenster() == nullptr || erg::TabellenformFenster()->isVisible());
}

TEST_F(AnalyseFenster, EscHaeltDieSucheNachDemLaufanUndNeinLaesstDieFelder)
{
    TAufstiegsbahnEingabeForm& d = oeffnen();
    gerechnet(d, kZweistufer);
    punkte(d);
    d.Aktion(QStringLiteral("NoRolllimit"))->setChecked(true);
    // Esc in the window's first turn (every 100 steps) once 30 of the 126
    // runs have written their rows.
    int zeilen_bei_esc = -1;
    SetzeKeepAliveTakt(100);
    SetzeKeepAlive([&] {
        if (LaufSperre::LaufAktiv() && zeilen_bei_esc < 0 && schrittzeilen() >= 30) {
            zeilen_bei_esc = schrittzeilen();
            QTest::keyClick(&d, Qt::Key_Escape);
        }
        QCoreApplication::processEvents();
    });
    Antworten a;
    QString frage;
    a.dann(QStringLiteral("QMessageBox"), knopf_druecken(QStringLiteral("&Nein"), &frage));
    d.Aktion(QStringLiteral("Perigaeumgraph"))->trigger();
    ASSERT_TRUE(a.alle_beantwortet());
    ASSERT_GE(zeilen_bei_esc, 30);
    // The run under way when Esc came is not written; nothing after it ran.
    EXPECT_EQ(schrittzeilen(), zeilen_bei_esc);
    EXPECT_LT(schrittzeilen(), 126);
    EXPECT_FALSE(frage.isEmpty());
    EXPECT_TRUE(d.isVisible());  // Esc stops, it does not close
    EXPECT_EQ(d.Feld(QStringLiteral("Winkel1"))->Value(), 80.0);
    EXPECT_TRUE(d.Aktion(QStringLiteral("Perigaeumgraph"))->isEnabled());
}

TEST_F(AnalyseFenster, SweepUeberDieDialogeAbbrechenUndUebernehmen)
{
    TAufstiegsbahnEingabeForm& d = oeffnen();
    gerechnet(d, kEinstufer);
    Antworten a;
    QString erweitert;
    a.dann(QStringLiteral("FreiflugphaseForm"), suchbereich(80, 100, 10, 1, {3, 4}));
    a.dann(QStringLiteral("InputDialog"), [&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Startazimut anpassen"));
        antwort_eingeben(QString(), false)(w);
    });
    d.Aktion(QStringLiteral("Azimutverndern1"))->trigger();
    ASSERT_TRUE(a.alle_beantwortet());
    EXPECT_EQ(d.Designer.Modell.VorgabeInklination, 28.8);
    EXPECT_EQ(Startvorgaben.VorgabeInklination, 28.8);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Aufstiegssimulation"));
    // Both charts asked for stay open: the heights and the payload.
    const std::vector<Tshowimageform*> fenster = bildfenster();
    ASSERT_EQ(fenster.size(), 2u);
    std::vector<std::string> legenden;
    for (Tshowimageform* f : fenster)
        legenden.push_back(f->Grafik().legenden.back());
    std::sort(legenden.begin(), legenden.end());
    EXPECT_EQ(legenden, (std::vector<std::string>{"Azimut 100,0 Grad", "Nutzlast"}));

    a.dann(QStringLiteral("FreiflugphaseForm"), suchbereich(80, 100, 10));
    a.dann(QStringLiteral("InputDialog"), antwort_eingeben(QStringLiteral("45")));
    d.Aktion(QStringLiteral("Azimutverndern1"))->trigger();
    ASSERT_TRUE(a.alle_beantwortet());
    EXPECT_EQ(Startvorgaben.VorgabeInklination, 45.0);
    EXPECT_TRUE(bildfenster().empty() || bildfenster().size() == 2u);

    // Stage 7 of the booster sweep: refused with a message, nothing runs.
    MeldungsFaenger meldungen;
    erg::SetGridHeader(erg::ErgTab(), {"vorher"});
    a.dann(QStringLiteral("FreiflugphaseForm"), suchbereich(0, 10, 5, 7));
    d.Aktion(QStringLiteral("ZndungszeitpunkteinesBoostersanpassen1"))->trigger();
    ASSERT_TRUE(a.alle_beantwortet());
    ASSERT_EQ(meldungen.texte.size(), 1);
    EXPECT_EQ(meldungen.texte[0], QStringLiteral("Die Stufennummer muss zwischen 1 und 6 liegen."));
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
}

TEST_F(AnalyseFenster, FensterReagierenZwischenDenGrafikenEinesSweeps)
{
    // The charts of a sweep are drawn after its last run, one after the
    // other: the windows react with the first one shown, before the second
    // one is drawn, not only once all are done.
    TAufstiegsbahnEingabeForm& d = oeffnen();
    gerechnet(d, kEinstufer);
    std::vector<std::size_t> fenster_je_aufruf;
    SetzeKeepAlive([&] {
        fenster_je_aufruf.push_back(bildfenster().size());
        QCoreApplication::processEvents();
    });
    Antworten a;
    a.dann(QStringLiteral("FreiflugphaseForm"), suchbereich(80, 100, 10, 1, {3, 4}));
    a.dann(QStringLiteral("InputDialog"), antwort_eingeben(QString(), false));
    d.Aktion(QStringLiteral("Azimutverndern1"))->trigger();
    ASSERT_TRUE(a.alle_beantwortet());
    ASSERT_EQ(bildfenster().size(), 2u);
    EXPECT_NE(std::find(fenster_je_aufruf.begin(), fenster_je_aufruf.end(), 1u), fenster_je_aufruf.end());
}

TEST_F(AnalyseFenster, SchliessenWaehrendDesSweepsSchliesstDanachOhneFrage)
{
    auto* d = &oeffnen();
    gerechnet(*d, kZweistufer);
    QPointer<TAufstiegsbahnEingabeForm> p(d);
    bool geschlossen = false, gefragt = false;
    // Closed in the window's first turn of the sweep (after 100 steps).
    SetzeKeepAliveTakt(100);
    SetzeKeepAlive([&] {
        if (!geschlossen && p && LaufSperre::LaufAktiv()) {
            geschlossen = true;
            p->close();
            EXPECT_TRUE(p->isVisible());
        }
        QCoreApplication::processEvents();
    });
    Antworten a;
    a.dann(QStringLiteral("FreiflugphaseForm"), suchbereich(0, 20000, 1000, 1, {4}));
    a.dann(QStringLiteral("InputDialog"), [&](QWidget* w) {
        gefragt = true;
        antwort_eingeben(QString(), false)(w);
    });
    d->Aktion(QStringLiteral("Nutzlast1"))->trigger();
    EXPECT_TRUE(geschlossen);
    EXPECT_FALSE(LaufSperre::LaufAktiv());
    for (int i = 0; i < 20 && p; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(p.isNull());
    EXPECT_FALSE(gefragt);
    // The loop ended after the run under way: far fewer than 21 values.
    EXPECT_LT(beschriftungen(erg::ErgTab()).size(), 5u);
}

TEST_F(AnalyseFenster, GrafikenOeffnenPlotfenster)
{
    TAufstiegsbahnEingabeForm& d = oeffnen();
    gerechnet(d, kZweistufer);
    d.Aktion(QStringLiteral("HoeheZeit"))->trigger();
    ASSERT_EQ(bildfenster().size(), 1u);
    EXPECT_EQ(ShowImageForm->Grafik().titel, "Höhen Zweistufer");
    // Every chart replaces the windows of the one before.
    d.Aktion(QStringLiteral("Luftwiderstand1"))->trigger();
    ASSERT_EQ(bildfenster().size(), 1u);
    EXPECT_EQ(ShowImageForm->Grafik().y_format, "%.2n");

    // Inclination over azimuth through its range dialog (no option group).
    Antworten a;
    a.dann(QStringLiteral("DateneingabeFormular"), [](QWidget* w) {
        auto* f = qobject_cast<anwendung::TDateneingabeFormular*>(w);
        EXPECT_FALSE(f->Option->isVisible());
        f->Start->SetValue(0);
        f->Ende->SetValue(100);
        f->Schrittweite->SetValue(30);
        f->OkClick();
    });
    d.Aktion(QStringLiteral("BahnneigungAzimut1"))->trigger();
    ASSERT_TRUE(a.alle_beantwortet());
    ASSERT_EQ(bildfenster().size(), 1u);
    ASSERT_EQ(ShowImageForm->Grafik().serien.size(), 1u);
    EXPECT_EQ(ShowImageForm->Grafik().serien[0].size(), 4u);

    // A comparison over two vehicles leaves the last one bound and listed.
    a.dann(QStringLiteral("Auswahlformular"), [](QWidget* w) {
        auto* f = qobject_cast<anwendung::TAuswahlformular*>(w);
        f->liste->item(kEinstufer - 1)->setCheckState(Qt::Checked);
        f->liste->item(kDreistufer - 1)->setCheckState(Qt::Checked);
        f->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    d.Aktion(QStringLiteral("VergleichHoehe"))->trigger();
    ASSERT_TRUE(a.alle_beantwortet());
    EXPECT_EQ(ShowImageForm->Grafik().legenden, (std::vector<std::string>{"Einstufer", "Dreistufer"}));
    EXPECT_EQ(d.Bezeichnung->title(), QStringLiteral("Dreistufer"));
    EXPECT_EQ(d.Zorbelnliste->currentItem()->text(), QStringLiteral("Dreistufer"));

    // "Nutzlasten": ten payloads from the field's value down to the answer;
    // the field shows its value again.
    d.Feld(QStringLiteral("Nutzlast"))->SetValue(1000);
    a.dann(QStringLiteral("QInputDialog"), [](QWidget* w) {
        auto* f = qobject_cast<QInputDialog*>(w);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Bis zu welcher Nutzlast?"));
        EXPECT_EQ(f->labelText(), QStringLiteral("Minimale Nutzlast"));
        f->setTextValue(QStringLiteral("0"));
        f->accept();
    });
    d.Aktion(QStringLiteral("Nutzlasten1"))->trigger();
    ASSERT_TRUE(a.alle_beantwortet());
    ASSERT_EQ(ShowImageForm->Grafik().legenden.size(), 10u);
    EXPECT_EQ(ShowImageForm->Grafik().legenden[9], "Nutzlast: 100");
    EXPECT_EQ(d.Feld(QStringLiteral("Nutzlast"))->Value(), 1000.0);
}

TEST_F(AnalyseFenster, HtmlExportSchreibtUtf8MitDreiBildernUndOeffnetIhn)
{
    Zorbelliste[kZweistufer].Name = "Falcon.9";
    const std::string ordner = testenv::make_temp_dir("html");
    QString vorgeschlagen;
    BerichtDateiWaehlen = [&](QWidget*, const QString& vorschlag) {
        vorgeschlagen = vorschlag;
        return QString::fromStdString(ordner + "/Bericht.html");
    };
    TAufstiegsbahnEingabeForm& d = oeffnen();
    gerechnet(d, kZweistufer);
    Antworten a;
    a.dann(QStringLiteral("Auswahlformular"), [](QWidget* w) {
        auto* f = qobject_cast<anwendung::TAuswahlformular*>(w);
        EXPECT_EQ(f->liste->count(), 7);
        EXPECT_EQ(f->Markierte().size(), 7);  // all ticked
        f->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    d.Aktion(QStringLiteral("HTMLExport1"))->trigger();
    ASSERT_TRUE(a.alle_beantwortet());
    EXPECT_TRUE(vorgeschlagen.endsWith(QStringLiteral("/Falcon.html"))) << vorgeschlagen.toStdString();
    const platform::ReadResult r = platform::read_file(ordner + "/Bericht.html");
    ASSERT_TRUE(r.ok);
    // UTF-8 text.
    EXPECT_EQ(QString::fromUtf8(r.bytes).toUtf8().toStdString(), r.bytes);
    EXPECT_NE(r.bytes.find("<h4>H\xc3\xb6he/Zeit Diagramm</h4>"), std::string::npos);
    // Three images that decode as 800 x 600 PNG.
    const std::string marke = "data:image/png;base64,";
    int bilder = 0;
    for (std::size_t p = r.bytes.find(marke); p != std::string::npos; p = r.bytes.find(marke, p + 1)) {
        const std::size_t a0 = p + marke.size(), e = r.bytes.find('"', a0);
        const QByteArray png = QByteArray::fromBase64(QByteArray::fromStdString(r.bytes.substr(a0, e - a0)));
        EXPECT_TRUE(png.startsWith("\x89PNG"));
        QImage bild;
        ASSERT_TRUE(bild.loadFromData(png, "PNG"));
        EXPECT_EQ(bild.size(), QSize(800, 600));
        ++bilder;
    }
    EXPECT_EQ(bilder, 3);
    ASSERT_EQ(oeffner.pfade.size(), 1);
    EXPECT_EQ(oeffner.pfade[0].toStdString(), ordner + "/Bericht.html");
    EXPECT_EQ(erg::Tabellenform().erg.ColCount(), 11);

    // Cancelled choice of sections: nothing is written or opened.
    a.dann(QStringLiteral("Auswahlformular"), [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    vorgeschlagen.clear();
    d.Aktion(QStringLiteral("HTMLExport1"))->trigger();
    ASSERT_TRUE(a.alle_beantwortet());
    EXPECT_TRUE(vorgeschlagen.isEmpty());
    EXPECT_EQ(oeffner.pfade.size(), 1);
}

TEST_F(AnalyseFenster, ZeitlinienUeberspannenDieZeilenDesLaufs)
{
    // "Electron" lit 10 s later than shipped (ignitions at 10 s and 165 s),
    // without a pitch programme, "Apo und Perigäum" (never met by its steep
    // climb: the run flies the whole table), with a coast typed into
    // "Einstellungen Parkbahn ...": "Apogäumsanhebung (Freiflug bis Apo)"
    // from 155 s, "Wenn Apogäum erreicht", c s long. The rows run from the
    // first ignition, 10 s, to the last row flown: the table holds
    // trunc((165 + 400 - 10) / 0,04) = 13875 rows, the last flown 13874 steps
    // and the coast later, at 10 + 554,96 + c s. The line "1 g" of "Alle
    // Beschleunigungen" and the line "Minimalhöhe" of the report's height
    // chart span the rows' times from the first row to the last. (They ran
    // from 0 to 554,96 s: 10 s early, and without the coast.)
    TAufstiegsbahnEingabeForm& d = mit_mitgeliefertem("Electron");
    MeldungsFaenger meldungen;
    ASSERT_EQ(d.Feld(QStringLiteral("Umlenkzeit1"))->Value(), 0.0);
    d.Feld(QStringLiteral("Zuendung1"))->SetValue(10);
    d.Feld(QStringLiteral("Zuendung2"))->SetValue(165);
    RadioSetzen(d.Rechenmodus, 2);  // "Apo und Perigäum"
    d.Aktion(QStringLiteral("EinstellungenParkbahn1"))->trigger();
    const auto dialoge = OffeneFenster<TFreiflugphasenform>();
    ASSERT_EQ(dialoge.size(), 1);
    TFreiflugphasenform* f = dialoge.front();
    RadioSetzen(f->OptionStart, 0);
    RadioSetzen(f->OptionEnde, 0);
    f->WertStart->SetValue(155);
    f->aktiv->setChecked(true);
    f->OkButton->click();
    d.Aktion(QStringLiteral("Neuberechnen"))->trigger();
    EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.value(0).toStdString();

    const TAufstiegslauf& l = *d.Designer.Lauf;
    const double c = l.Aufstiegsergebnis.Freiflugphase;
    ASSERT_GT(c, 1.0);
    ASSERT_EQ(l.Aufstiegsergebnis.Index, 13874);
    const double erste = l.Aufstiegsdaten.front().t, letzte = l.Aufstiegsdaten[13874].t;
    EXPECT_EQ(erste, 10.0);
    EXPECT_NEAR(letzte, 10.0 + 554.96 + c, 1e-6);
    // The two ends of the line with the legend `legende` in chart g.
    auto enden = [](const XYGrafik& g, const std::string& legende) {
        for (std::size_t s = 0; s < g.legenden.size(); ++s)
            if (g.legenden[s] == legende && g.serien[s].size() == 2)
                return std::pair(g.serien[s][0].X, g.serien[s][1].X);
        ADD_FAILURE() << "no line " << legende;
        return std::pair(0.0, 0.0);
    };

    d.Aktion(QStringLiteral("AlleBeschleunigungen1"))->trigger();
    ASSERT_EQ(bildfenster().size(), 1u);
    EXPECT_EQ(enden(ShowImageForm->Grafik(), "1 g"), std::pair(erste, letzte));

    // The report with its height chart alone ("Diagramm Höhe/Zeit").
    BerichtDateiWaehlen = [ordner = testenv::make_temp_dir("html")](QWidget*, const QString&) {
        return QString::fromStdString(ordner + "/Bericht.html");
    };
    Antworten a;
    a.dann(QStringLiteral("Auswahlformular"), [](QWidget* w) {
        auto* f = qobject_cast<anwendung::TAuswahlformular*>(w);
        for (int i = 0; i < f->liste->count(); ++i)
            f->liste->item(i)->setCheckState(i == 4 ? Qt::Checked : Qt::Unchecked);
        f->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    d.Aktion(QStringLiteral("HTMLExport1"))->trigger();
    ASSERT_TRUE(a.alle_beantwortet());
    EXPECT_EQ(GrafikAktuell().x_titel, "Zeit [sec]");
    EXPECT_EQ(enden(GrafikAktuell(), "Minimalhöhe"), std::pair(erste, letzte));
}

// ---------------------------------------------------------------------------
// Dialogs

TEST_F(AnalyseFenster, ParametersucheBereichUndVarianten)
{
    TFreiflugphaseForm f;
    f.Einrichten(Suchvariante::Zeitdauer);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Zeitdauer verändern"));
    EXPECT_EQ(f.Stufenlabel->text(), QStringLiteral("Umlenkpunkt Nr."));
    EXPECT_FALSE(f.Options->item(5)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(f.Options->item(5)->text(), QStringLiteral("Inklination"));
    f.Einrichten(Suchvariante::Startwinkel);
    EXPECT_TRUE(f.Options->item(5)->flags() & Qt::ItemIsEnabled);
    EXPECT_TRUE(f.Stage->isHidden());
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Startwinkel von ..."));
    EXPECT_EQ(f.Label7->text(), QStringLiteral("Grad"));
    f.Startsec->setText(QStringLiteral("10"));
    f.Endsec->setText(QStringLiteral("0"));
    f.Schrittweite->setText(QStringLiteral("-3"));
    f.OkClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.Startsec->Value(), 0.0);
    EXPECT_EQ(f.Endsec->Value(), 10.0);
    EXPECT_EQ(f.Schrittweite->Value(), 3.0);
}

}  // namespace

#include "aufstiegsanalyse_uitest.moc"
