// The shared base of the calculator dialogs: fields, messages, settings,
// runs under the run lock, closing during a run, menu registration.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHash>
#include <QListWidget>
#include <QMoveEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>

#include "common/fensteruhr_schritt.hpp"
#include "common/modal_faenger.hpp"
#include "core/keepalive.hpp"
#include "platform/ini_datei.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/fensterplatz_qt.hpp"
#include "shell/rechner/rechner_dialog.hpp"
#include "shell/settings_store.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "common/offene_fenster.hpp"

namespace {

class TTestRechner : public TRechnerDialog {
public:
    explicit TTestRechner(QWidget* parent = nullptr, Einstellungen e = Einstellungen::WerteUndPosition)
        : TRechnerDialog(parent, QStringLiteral("TestRechner_1"), QStringLiteral("Test"), e)
    {
        auto* g = new QGridLayout(this);
        masse = Zahlfeld("Masse", 1000);
        hoehe = Zahlfeld("Hoehe", 200);
        Feldzeile(g, QStringLiteral("Masse:"), masse, QStringLiteral("kg"));
        Feldzeile(g, QStringLiteral("Höhe:"), hoehe, QStringLiteral("km"));
        start = new QPushButton(QStringLiteral("Berechnen"), this);
        g->addWidget(start, g->rowCount(), 0);
        liste = new QListWidget(this);
        liste->addItems({QStringLiteral("a"), QStringLiteral("b")});
        g->addWidget(liste, g->rowCount(), 0);
    }
    TZahlenEdit* masse;
    TZahlenEdit* hoehe;
    QPushButton* start;
    QListWidget* liste;
};

// Where a dialog goes beside or over a window: frame rectangles on a
// 1366 x 768 screen, worked out by hand.
struct Platzfall {
    QRect fenster;
    QSize dialog;
    QPoint erwartet;
};

template <std::size_t N>
void PlaetzePruefen(QPoint (*platz)(const QRect&, const QSize&, const QRect&), const Platzfall (&faelle)[N])
{
    const QRect schirm(0, 0, 1366, 768);
    for (const Platzfall& f : faelle)
        EXPECT_EQ(platz(f.fenster, f.dialog, schirm), f.erwartet) << f.fenster.x() << "," << f.fenster.y();
}

struct RechnerDialog : ::testing::Test {
    void SetUp() override
    {
        KeepAliveZuruecksetzen();
        SetzeKeepAlive([] { QCoreApplication::processEvents(); });
        SetzeKeepAliveIntervall(std::chrono::milliseconds(1));
        SimulationAbbruchZuruecksetzen();
    }
    void TearDown() override
    {
        KeepAliveZuruecksetzen();
        SimulationAbbruchZuruecksetzen();
        menu::MenuRegistryLeeren();
    }
};

TEST_F(RechnerDialog, FelderLesenUndMeldungenSetzenDenFokus)
{
    TTestRechner d;
    d.show();
    double m = 0, h = 0;
    ASSERT_TRUE(d.FelderLesen({{d.masse, &m}, {d.hoehe, &h}}));
    EXPECT_EQ(m, 1000);
    EXPECT_EQ(h, 200);

    MeldungsFaenger faenger;
    d.hoehe->setText(QStringLiteral("2.5"));
    EXPECT_FALSE(d.FelderLesen({{d.masse, &m}, {d.hoehe, &h}}));
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0], QStringLiteral("Ungültiger Wert\nVerwenden Sie das Komma als Dezimaltrennzeichen!"));
    EXPECT_EQ(d.focusWidget(), d.hoehe);

    // The check's message puts the focus on the field it names; an empty
    // check shows nothing.
    EXPECT_FALSE(d.Meldung(Eingabefehler{}));
    EXPECT_TRUE(d.Meldung(Eingabefehler{"Die Masse muss größer als 0 sein.", "Masse"}));
    ASSERT_EQ(faenger.texte.size(), 2);
    EXPECT_EQ(faenger.texte[1], QStringLiteral("Die Masse muss größer als 0 sein."));
    EXPECT_EQ(d.focusWidget(), d.masse);

    // A computation's error is shown, with its line break.
    EXPECT_FALSE(d.Rechnen([] { throw Rechenfehler("Keine Lösung\rBitte prüfen", "Hoehe"); }));
    ASSERT_EQ(faenger.texte.size(), 3);
    EXPECT_EQ(faenger.texte[2], QStringLiteral("Keine Lösung\nBitte prüfen"));
    EXPECT_EQ(d.focusWidget(), d.hoehe);
    EXPECT_TRUE(d.Rechnen([] {}));

    // Warnings unless the calculator asks for an error box, with the same focus.
    EXPECT_EQ(faenger.arten, QList<QMessageBox::Icon>(3, QMessageBox::Warning));
    EXPECT_TRUE(d.Meldung(Eingabefehler{"Keine Masse", "Masse"}, TRechnerDialog::Meldungsart::Fehler));
    ASSERT_EQ(faenger.arten.size(), 4);
    EXPECT_EQ(faenger.arten[3], QMessageBox::Critical);
    EXPECT_EQ(d.focusWidget(), d.masse);
    d.close();
}

TEST_F(RechnerDialog, NurEineAuswahlZaehlt)
{
    TTestRechner d;
    d.show();
    d.liste->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    EXPECT_EQ(TRechnerDialog::GewaehlteZeile(d.liste), -1);
    d.liste->item(1)->setSelected(true);
    EXPECT_EQ(TRechnerDialog::GewaehlteZeile(d.liste), 1);
    EXPECT_EQ(TRechnerDialog::GewaehlteZeile(nullptr), -1);
    d.close();
}

TEST_F(RechnerDialog, TastenUndKlickWaehlenEinmal)
{
    struct Waehler : TTestRechner {
        int gewaehlt = 0;
        Waehler() { BeiWahl(liste, [this] { ++gewaehlt; }); }
        // The program's own choice while the dialog is shown.
        void BeimZeigen() override { liste->setCurrentRow(0); }
    } d;
    d.show();
    EXPECT_EQ(d.gewaehlt, 0);
    EXPECT_EQ(TRechnerDialog::GewaehlteZeile(d.liste), 0);
    auto klick = [&](int zeile, Qt::KeyboardModifiers tasten = {}) {
        QTest::mouseClick(d.liste->viewport(), Qt::LeftButton, tasten,
                          d.liste->visualItemRect(d.liste->item(zeile)).center());
    };
    const struct {
        const char* was;
        std::function<void()> tun;
        int aufrufe;  // handler calls it causes
        int zeile;    // chosen row afterwards
    } faelle[] = {
        {"Pfeil nach unten", [&] { QTest::keyClick(d.liste, Qt::Key_Down); }, 1, 1},
        {"Klick auf eine andere Zeile", [&] { klick(0); }, 1, 0},
        {"Klick auf die gewählte Zeile", [&] { klick(0); }, 1, 0},
        {"Strg-Klick hebt die Wahl auf", [&] { klick(0, Qt::ControlModifier); }, 0, -1},
        {"Pfeil nach unten ohne Wahl", [&] { QTest::keyClick(d.liste, Qt::Key_Down); }, 1, 1},
        {"KeineWahl", [&] { TRechnerDialog::KeineWahl(d.liste); }, 0, -1},
    };
    for (const auto& f : faelle) {
        const int vorher = d.gewaehlt;
        f.tun();
        EXPECT_EQ(d.gewaehlt - vorher, f.aufrufe) << f.was;
        EXPECT_EQ(TRechnerDialog::GewaehlteZeile(d.liste), f.zeile) << f.was;
    }
    EXPECT_EQ(d.liste->currentRow(), -1);
    d.close();
}

TEST_F(RechnerDialog, WerteUndPositionUeberlebenDasSchliessen)
{
    {
        TTestRechner d;
        d.show();
        d.masse->setText(QStringLiteral("2500,5"));
        d.move(40, 50);
        d.close();
    }
    {
        TTestRechner d;
        d.show();
        EXPECT_EQ(d.masse->Value(), 2500.5);
        d.close();
    }
    // The values go to the section up to the first "_", the position to the
    // full name.
    TIniDatei ini(IniDateiPfad());
    EXPECT_EQ(ini.ReadString("TestRechner", "Masse", ""), "2500,5");
    EXPECT_TRUE(ini.ValueExists("TestRechner_1", "Left"));

    // A dialog that keeps nothing starts with its start values.
    TTestRechner k(nullptr, TRechnerDialog::Einstellungen::Keine);
    k.show();
    EXPECT_EQ(k.masse->Value(), 1000);
    k.close();
}

TEST_F(RechnerDialog, LaufSperrtKnopfUndZweitenLauf)
{
    TTestRechner d;
    d.show();
    MeldungsFaenger faenger;
    bool innen_gesperrt = false, zweiter = true;
    const bool ok = d.Lauf(d.start, [&] {
        innen_gesperrt = !d.start->isEnabled() && d.LaeuftGerade();
        // A second run (say from an event handled inside the first) is refused.
        zweiter = d.Lauf(nullptr, [] {});
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(innen_gesperrt);
    EXPECT_FALSE(zweiter);
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0], QString::fromUtf8(LaufSperre::Meldung));
    EXPECT_TRUE(d.start->isEnabled());
    EXPECT_FALSE(d.LaeuftGerade());

    // A failure inside the run is shown and releases the lock.
    EXPECT_FALSE(d.Lauf(d.start, [] { throw Rechenfehler("Abbruch"); }));
    EXPECT_FALSE(LaufSperre::LaufAktiv());
    EXPECT_TRUE(d.start->isEnabled());
    d.close();
}

TEST_F(RechnerDialog, SchliessenWaehrendDesLaufsHaeltAnUndSchliesstDanach)
{
    QPointer<TTestRechner> d = new TTestRechner;
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
    int schritte = 0;
    bool noch_da_nach_schliessen = false;
    // The window gets its turn at every step.
    SetzeKeepAliveTakt(1);
    d->Lauf(d->start, [&] {
        // A long run: the close box is pressed in the window's turn of step 10.
        for (schritte = 0; schritte < 100000 && !SimulationAbgebrochen(); ++schritte) {
            if (schritte == 10) {
                QTimer::singleShot(0, d, [&] { d->close(); });
            }
            KeepAlive();
            if (SimulationAbgebrochen())
                noch_da_nach_schliessen = !d.isNull() && d->isVisible();
        }
    });
    EXPECT_EQ(schritte, 11);  // stopped by the close: no step after the one it came in
    EXPECT_TRUE(noch_da_nach_schliessen);
    ASSERT_FALSE(d.isNull());
    // Closed, and freed, once the run has ended: the close follows from the
    // event loop, the deletion after it.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());

    // Esc during a run stops it and keeps the dialog open.
    TTestRechner e;
    e.show();
    e.Lauf(e.start, [&] {
        e.reject();
        EXPECT_TRUE(SimulationAbgebrochen());
    });
    EXPECT_TRUE(e.isVisible());
    e.close();
}

TEST_F(RechnerDialog, KleinerDialogIstBreitGenugFuerSeinenTitel)
{
    TTestRechner d(nullptr, TRechnerDialog::Einstellungen::Keine);
    const QString titel = QStringLiteral("Einsparungen durch Wiederverwendung und Erfahrungskurve");
    d.setWindowTitle(titel);
    d.show();
    QFont fett = d.font();
    fett.setBold(true);
    EXPECT_GT(d.width(), QFontMetrics(fett).horizontalAdvance(titel));
    d.close();
}

TEST_F(RechnerDialog, OhneGespeichertePositionNebenDemHauptfenster)
{
    const Platzfall faelle[] = {
        {QRect(0, 0, 901, 300), QSize(400, 300), QPoint(911, 0)},       // right of it
        {QRect(900, 50, 400, 300), QSize(400, 300), QPoint(490, 50)},   // left of it
        {QRect(100, 100, 900, 300), QSize(600, 300), QPoint(100, 410)},  // below it
        {QRect(100, 100, 900, 500), QSize(400, 300), QPoint(966, 468)},  // no free side: lower right
        {QRect(180, 259, 901, 430), QSize(544, 419), QPoint(822, 349)},  // first start on 1366 x 768
        {QRect(100, 400, 900, 300), QSize(400, 500), QPoint(966, 268)},  // top kept on the screen
        {QRect(0, 600, 901, 168), QSize(400, 300), QPoint(911, 468)},   // top kept on the screen
    };
    PlaetzePruefen(NebenDemFenster, faelle);

    // A dialog of the main window that keeps no position opens beside it.
    QWidget haupt;
    haupt.setGeometry(0, 0, 300, 200);
    haupt.show();
    TTestRechner d(&haupt, TRechnerDialog::Einstellungen::Keine);
    d.show();
    EXPECT_FALSE(d.frameGeometry().intersects(haupt.frameGeometry()));
    d.close();
}

TEST_F(RechnerDialog, MittigUeberDemBesitzer)
{
    const Platzfall faelle[] = {
        {QRect(100, 100, 600, 400), QSize(200, 100), QPoint(300, 250)},   // centred
        {QRect(1000, 50, 366, 300), QSize(500, 200), QPoint(866, 100)},   // kept left of the right edge
        {QRect(0, 600, 400, 168), QSize(200, 300), QPoint(100, 468)},     // kept above the bottom
        {QRect(0, 0, 200, 100), QSize(400, 300), QPoint(0, 0)},           // kept right of and below the top left
        {QRect(100, 100, 600, 400), QSize(1500, 900), QPoint(0, 0)},      // larger than the screen
    };
    PlaetzePruefen(MittigUeberDemFenster, faelle);

    // A dialog that asks for it opens centred on its owner's window.
    QWidget besitzer;
    besitzer.setGeometry(100, 100, 600, 400);
    besitzer.show();
    TTestRechner d(&besitzer, TRechnerDialog::Einstellungen::Keine);
    d.MittigUeberDemBesitzer();
    d.show();
    const QPoint abstand = d.frameGeometry().center() - besitzer.frameGeometry().center();
    EXPECT_LE(abstand.manhattanLength(), 2) << abstand.x() << "," << abstand.y();
    d.close();
}

TEST_F(RechnerDialog, WiederherstellenNachMinimierenFuelltNichtsNeu)
{
    struct Zaehler : TTestRechner {
        int gezeigt = 0;
        void BeimZeigen() override { ++gezeigt; }
    } d;
    d.show();
    EXPECT_EQ(d.gezeigt, 1);
    // The window system's show after a minimise is spontaneous.
    QShowEvent wieder;
    QSpontaneKeyEvent::setSpontaneous(&wieder);
    qApp->notify(&d, &wieder);
    EXPECT_EQ(d.gezeigt, 1);
    d.hide();
    d.show();
    EXPECT_EQ(d.gezeigt, 2);
    d.close();
}

TEST_F(RechnerDialog, MenuBefehlOeffnetNeuesFenster)
{
    RegistriereRechner<TTestRechner>("TestClick");
    const menu::Fabrik* f = menu::MenuBefehl("TestClick");
    ASSERT_NE(f, nullptr);
    QWidget haupt;
    (*f)(&haupt);
    (*f)(&haupt);
    const QList<TTestRechner*> offen = OffeneFenster<TTestRechner>();
    ASSERT_EQ(offen.size(), 2);
    for (TTestRechner* d : offen) {
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->testAttribute(Qt::WA_DeleteOnClose));
        // A window of its own, not kept above the main window: no parent,
        // the type of a normal window (a dialog type would be kept on top).
        EXPECT_EQ(d->parentWidget(), nullptr);
        EXPECT_EQ(d->windowType(), Qt::Window);
        EXPECT_FALSE(d->isModal());
    }
    EXPECT_TRUE(haupt.findChildren<TTestRechner*>().isEmpty());
    QPointer<TTestRechner> erstes = offen[0];
    erstes->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(erstes.isNull());
    // What is still open at the end goes with the application, without its
    // close handler (which would save its settings).
    QPointer<TTestRechner> zweites = offen[1];
    EXPECT_TRUE(Anwendungsfenster().contains(zweites.data()));
    AnwendungsfensterFreigeben();
    EXPECT_TRUE(zweites.isNull());
    EXPECT_TRUE(Anwendungsfenster().isEmpty());
}

TEST_F(RechnerDialog, ModalerMenuBefehlBleibtUeberSeinemFenster)
{
    RegistriereRechner<TTestRechner>("TestModalClick", Anzeige::Modal);
    QWidget haupt;
    haupt.show();
    QWidget* eltern = nullptr;
    Qt::WindowType art = Qt::Widget;
    BeimNaechstenModalen<QWidget>([&](QWidget* w) {
        if (auto* d = dynamic_cast<TTestRechner*>(w)) {
            eltern = d->parentWidget();
            art = d->windowType();
            d->close();
        }
    });
    (*menu::MenuBefehl("TestModalClick"))(&haupt);
    EXPECT_EQ(eltern, &haupt);
    EXPECT_EQ(art, Qt::Dialog);
}

// A window is moved, frame included, onto the screen's free area, and
// shrunk where it is larger; one inside stays where it is. The rectangles
// below are frames.
TEST_F(RechnerDialog, FensterBleibtAufDemBildschirm)
{
    QWidget w;
    w.show();
    const QRect f = w.screen()->availableGeometry();
    const QRect g = w.geometry(), r = w.frameGeometry();
    const QMargins rahmen(g.left() - r.left(), g.top() - r.top(), r.right() - g.right(), r.bottom() - g.bottom());
    struct Fall {
        QRect vorher, nachher;
    };
    const Fall faelle[] = {
        // 15 pixels below the bottom edge: moved up by 15
        {QRect(f.left() + 10, f.bottom() + 1 - 200 + 15, 300, 200), QRect(f.left() + 10, f.bottom() + 1 - 200, 300, 200)},
        // beyond the right edge and above the top
        {QRect(f.right() - 100, f.top() - 50, 300, 200), QRect(f.right() + 1 - 300, f.top(), 300, 200)},
        // inside: unchanged
        {QRect(f.left() + 40, f.top() + 40, 300, 200), QRect(f.left() + 40, f.top() + 40, 300, 200)},
        // larger than the area: it fills it
        {QRect(f.left() - 10, f.top(), f.width() + 100, f.height() + 100), f},
    };
    for (const Fall& fall : faelle) {
        w.setGeometry(fall.vorher.marginsRemoved(rahmen));
        AufDenBildschirm(&w);
        EXPECT_EQ(w.frameGeometry(), fall.nachher) << fall.vorher.x() << "," << fall.vorher.y();
    }
}

// Windows that are not calculator dialogs (editors, table and chart
// windows) come back onto the screen once shown, when the application keeps
// all its windows there.
TEST_F(RechnerDialog, JedesFensterKommtAufDenBildschirm)
{
    SchrittFensteruhr uhr;
    AlleFensterAufDemBildschirm();
    AlleFensterAufDemBildschirm();  // a second call installs nothing more
    QWidget w;
    w.resize(300, 200);
    const QRect f = QGuiApplication::primaryScreen()->availableGeometry();
    w.move(f.right() + 500, f.bottom() + 500);
    w.show();
    EXPECT_TRUE(uhr.VorstellenBis([&] { return f.contains(w.frameGeometry()); }, 5000));
    EXPECT_EQ(w.size(), QSize(300, 200));
}

// Plays the window manager in the window-place tests: the frame it reports
// of each window (GemeldeterRahmen). A window not in the table gets
// `sonst`; by default it is not framed yet and reported as X11 reports such
// a window: no title bar, only the difference between two sizes.
struct Fenstermanager {
    QHash<const QWidget*, QMargins> rahmen;
    QMargins sonst = QMargins(0, 0, 40, 0);
    std::function<QMargins(const QWidget*)> vorher = GemeldeterRahmen;
    Fenstermanager()
    {
        GemeldeterRahmen = [this](const QWidget* w) { return rahmen.value(w, sonst); };
    }
    ~Fenstermanager() { GemeldeterRahmen = vorher; }
    Fenstermanager(const Fenstermanager&) = delete;
    Fenstermanager& operator=(const Fenstermanager&) = delete;
};

// The stored place of the test calculator (Left, Top: its frame's corner).
void PlatzSpeichern(const QPoint& p)
{
    TIniDatei ini(IniDateiPfad());
    ini.WriteInteger("TestRechner_1", "Left", p.x());
    ini.WriteInteger("TestRechner_1", "Top", p.y());
    ASSERT_TRUE(ini.UpdateFile());
}

QPoint GespeicherterPlatz()
{
    const TIniDatei ini(IniDateiPfad());
    return QPoint(ini.ReadInteger("TestRechner_1", "Left", -1), ini.ReadInteger("TestRechner_1", "Top", -1));
}

TTestRechner* UeberDasMenuOeffnen(QWidget* haupt)
{
    (*menu::MenuBefehl("TestClick"))(haupt);
    const QList<TTestRechner*> offen = OffeneFenster<TTestRechner>();
    return offen.size() == 1 ? offen[0] : nullptr;
}

void Schliessen(TTestRechner* d)
{
    d->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A window's stored place does not depend on when the window manager tells
// its frame. The main window is framed (title bar 20, border 1); the
// calculator, opened through its menu command at its stored place, is
// closed before its frame is known, or framed like the main window, or
// framed unlike it (title bar 30, border 4) only after its first two
// seconds. Until its frame is known its client area lies inside a frame
// like the main window's; once it is known, the frame stands at the stored
// corner; and closed at any moment, the window is stored at that corner.
TEST_F(RechnerDialog, FensterplatzHaengtNichtVomRahmenAb)
{
    RegistriereRechner<TTestRechner>("TestClick");
    SchrittFensteruhr uhr;
    Fenstermanager wm;
    QWidget haupt;
    haupt.show();
    wm.rahmen[&haupt] = QMargins(1, 20, 1, 1);
    const QPoint platz(300, 200);
    PlatzSpeichern(platz);
    struct Fall {
        int gerahmt_ms;  // the frame is told after this time; -1: not before closing
        QMargins rahmen;
        int offen_ms;  // closed after this time
    };
    const Fall faelle[] = {
        {-1, {}, 0},                        // closed at once
        {-1, {}, 350},                      // closed once its place has been checked with an estimated frame
        {0, QMargins(1, 20, 1, 1), 150},    // framed like the main window
        {2100, QMargins(4, 30, 4, 4), 0},   // framed otherwise, late
    };
    for (const Fall& f : faelle) {
        TTestRechner* d = UeberDasMenuOeffnen(&haupt);
        ASSERT_NE(d, nullptr);
        const qint64 geoeffnet = uhr.Jetzt();
        if (f.gerahmt_ms >= 0) {
            uhr.Vorstellen(f.gerahmt_ms);
            wm.rahmen[d] = f.rahmen;
        }
        const QMargins erwartet = f.gerahmt_ms >= 0 ? f.rahmen : QMargins(1, 20, 1, 1);
        const QPoint innen = platz + QPoint(erwartet.left(), erwartet.top());
        EXPECT_TRUE(uhr.VorstellenBis([&] { return d->geometry().topLeft() == innen; }, 1000)) << f.gerahmt_ms;
        uhr.Vorstellen(f.offen_ms - (uhr.Jetzt() - geoeffnet));
        EXPECT_EQ(d->geometry().topLeft(), innen) << f.gerahmt_ms;
        Schliessen(d);
        EXPECT_EQ(GespeicherterPlatz(), platz) << f.gerahmt_ms << " " << f.offen_ms;
    }
}

// While a window opens, the window manager may report it, in passing, at
// the screen's corner (X11: the place of the frame before the window
// manager moves the frame where the window was asked to go). The window
// goes back to its place, not into the corner. A window the window manager
// (or the user) puts elsewhere on the screen stays there and is stored
// there.
TEST_F(RechnerDialog, ZwischenplatzDesFenstermanagersVerschiebtKeinFenster)
{
    RegistriereRechner<TTestRechner>("TestClick");
    SchrittFensteruhr uhr;
    Fenstermanager wm;
    wm.sonst = QMargins(1, 20, 1, 1);
    QWidget haupt;
    haupt.show();
    const QPoint platz(300, 200), innen(301, 220);
    PlatzSpeichern(platz);
    TTestRechner* d = UeberDasMenuOeffnen(&haupt);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->geometry().topLeft(), innen);
    const auto gemeldet = [d](const QPoint& p) {
        const QPoint alt = d->pos();
        d->setGeometry(QRect(p, d->size()));
        QMoveEvent e(d->pos(), alt);
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(d, &e);
    };
    uhr.Vorstellen(100);
    gemeldet(QPoint(0, 0));
    EXPECT_TRUE(uhr.VorstellenBis([&] { return d->geometry().topLeft() == innen; }, 1000));
    gemeldet(QPoint(200, 150));
    uhr.Vorstellen(300);
    EXPECT_EQ(d->geometry().topLeft(), QPoint(200, 150));
    Schliessen(d);
    EXPECT_EQ(GespeicherterPlatz(), QPoint(199, 130));
}

}  // namespace
