// The run scope of the dialog kit (TLaufrahmen, TRechnerDialog::Lauf,
// BefehlLauf): what a run locks and arms, and that everything is as it was
// afterwards -- each widget's and command's own earlier state, the cursor,
// the focus -- when the run ends, throws or is stopped; Esc as the stop key;
// one run at a time.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include "common/bis_es_kommt.hpp"
#include "common/modal_faenger.hpp"
#include "core/keepalive.hpp"
#include "core/rechenfehler.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/rechner/befehlslauf_qt.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/laufanzeige_widget.hpp"
#include "shell/rechner/menueleiste_qt.hpp"
#include "shell/rechner/rechner_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner_dialog_test.hpp"

namespace {

// A window with everything a run locks or arms, some of it disabled before.
class TLaufFenster : public TRechnerDialog {
public:
    TLaufFenster() : TRechnerDialog(nullptr, QStringLiteral("LaufFenster"), QStringLiteral("Lauf"))
    {
        auto* g = new QGridLayout(this);
        feld = Zahlfeld("Masse", 100);
        feld_aus = Zahlfeld("Flaeche", 1);
        feld_aus->setEnabled(false);
        wahl = new QCheckBox(QStringLiteral("Grafik"), this);
        gruppe = Radiogruppe(this, "Modus", QStringLiteral("Modus"), {"a", "b"}, 0);
        liste = new QListWidget(this);
        liste->addItems({QStringLiteral("x"), QStringLiteral("y")});
        // A group disabled before the run with a field that is not itself.
        rahmen = new QGroupBox(QStringLiteral("aus"), this);
        innen = Zahlfeld("Innen", 2, rahmen);
        rahmen->setEnabled(false);
        start = Knopf(this, "Start", QStringLiteral("Berechnen"), false);
        weiter = Knopf(this, "Weiter", QStringLiteral("Weiter"), false);
        weiter->setEnabled(false);
        halt = Knopf(this, "Halt", QStringLiteral("Abbrechen"), false);
        halt->setEnabled(false);
        connect(halt, &QPushButton::clicked, this, [] { SimulationAnhalten(); });
        anzeige = new TLaufanzeige(this, [] { return TLaufanzeige::Stand{0.25, QStringLiteral("Viertel")}; });
        for (QWidget* w : std::initializer_list<QWidget*>{feld, feld_aus, wahl, gruppe, liste, rahmen, start, weiter,
                                                          halt, anzeige})
            g->addWidget(w, g->rowCount(), 0);
        leiste = Menueleiste(this);
        QMenu* datei = Menue(leiste, QStringLiteral("&Datei"));
        rechnen = Menuebefehl(datei, "Rechnen1", QStringLiteral("&Rechnen"), [] {});
        leer = Menuebefehl(datei, "Leer1", QStringLiteral("Leer"), [] {});
        leer->setEnabled(false);
        beenden = Menuebefehl(datei, "Beenden1", QStringLiteral("&Beenden"), [] {});
        abbrechen = Leistenbefehl(leiste, "Abbrechen1", QStringLiteral("Abbrechen"), [] { SimulationAnhalten(); });
        abbrechen->setEnabled(false);
    }
    // Everything at once.
    Laufvorgaben alles()
    {
        return {.sperren = {start, weiter},
                .leisten = {leiste},
                .menues_offen = true,
                .offen = {beenden},
                .halt = {halt, abbrechen},
                .felder = true,
                .anzeige = anzeige};
    }
    TZahlenEdit *feld, *feld_aus, *innen;
    QCheckBox* wahl;
    QGroupBox *gruppe, *rahmen;
    QListWidget* liste;
    QPushButton *start, *weiter, *halt;
    TLaufanzeige* anzeige;
    QMenuBar* leiste;
    QAction *rechnen, *leer, *beenden, *abbrechen;
};

struct Laufrahmen : RechnerDialogTest {
    void SetUp() override
    {
        RechnerDialogTest::SetUp();
        SetzeKeepAliveIntervall(std::chrono::milliseconds(1));
    }
};

// What the window's run scope touches, as a row of states.
struct Blick {
    bool start, weiter, feld, feld_aus, wahl, gruppe, liste, halt, rechnen, leer, datei, beenden, abbrechen,
        anhalten;
    bool operator==(const Blick&) const = default;
};

Blick blick(const TLaufFenster& f)
{
    return {f.start->isEnabled(),   f.weiter->isEnabled(),  f.feld->isEnabled(),    f.feld_aus->isEnabled(),
            f.wahl->isEnabled(),    f.gruppe->isEnabled(),  f.liste->isEnabled(),   f.halt->isEnabled(),
            f.rechnen->isEnabled(), f.leer->isEnabled(),    f.leiste->actions().front()->isEnabled(),
            f.beenden->isEnabled(), f.abbrechen->isEnabled(), f.anzeige->Anhalten->isEnabled()};
}

TEST_F(Laufrahmen, SperrtUndStelltJedenFrueherenZustandWiederHer)
{
    TLaufFenster f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(BisAktiv(f));
    f.setCursor(Qt::CrossCursor);
    f.start->setFocus();
    const Blick vorher = blick(f);

    Blick innen{};
    Qt::CursorShape zeiger = Qt::ArrowCursor, halt_zeiger = Qt::BusyCursor;
    bool fortschritt = false, fokus_weg = false;
    ASSERT_TRUE(f.Lauf(f.alles(), [&] {
        innen = blick(f);
        zeiger = f.cursor().shape();
        halt_zeiger = f.halt->cursor().shape();
        fortschritt = f.anzeige->Balken->isTextVisible();
        fokus_weg = f.focusWidget() != f.start;
    }));
    // During the run: the commands, the inputs and the menu's commands are
    // off; the menus, "Beenden" and every stop are on; the busy cursor, the
    // arrow over the stop, the progress running.
    const Blick erwartet{.start = false,
                         .weiter = false,
                         .feld = false,
                         .feld_aus = false,
                         .wahl = false,
                         .gruppe = false,
                         .liste = false,
                         .halt = true,
                         .rechnen = false,
                         .leer = false,
                         .datei = true,
                         .beenden = true,
                         .abbrechen = true,
                         .anhalten = true};
    EXPECT_EQ(innen, erwartet);
    EXPECT_EQ(zeiger, Qt::BusyCursor);
    EXPECT_EQ(halt_zeiger, Qt::ArrowCursor);
    EXPECT_TRUE(fortschritt);
    EXPECT_TRUE(fokus_weg);

    // Afterwards each is as it was, those disabled before included.
    EXPECT_EQ(blick(f), vorher);
    EXPECT_FALSE(f.weiter->isEnabled());
    EXPECT_FALSE(f.halt->isEnabled());
    EXPECT_EQ(f.cursor().shape(), Qt::CrossCursor);
    EXPECT_FALSE(f.halt->testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(f.anzeige->Balken->isTextVisible());
    EXPECT_EQ(f.focusWidget(), f.start);
    // A field in a group disabled before is not disabled itself: it follows
    // its group again.
    f.rahmen->setEnabled(true);
    EXPECT_TRUE(f.innen->isEnabled());
    f.close();
}

TEST_F(Laufrahmen, WurfUndAnhaltenStellenAllesWiederHer)
{
    TLaufFenster f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(BisAktiv(f));
    const Blick vorher = blick(f);

    // A refused computation: its message comes once the window is back,
    // the focus on the field it names.
    bool frei_bei_meldung = false;
    QString text;
    ModalBeantworter<QMessageBox> faenger([&](QMessageBox* m) {
        frei_bei_meldung = f.start->isEnabled() && f.feld->isEnabled() && !f.halt->isEnabled();
        text = m->text();
        m->accept();
    });
    EXPECT_FALSE(f.Lauf(f.alles(), [] { throw Rechenfehler("Die Masse muss größer 0 sein.", "Masse"); }));
    faenger.Anhalten();
    EXPECT_EQ(text, QStringLiteral("Die Masse muss größer 0 sein."));
    EXPECT_TRUE(frei_bei_meldung);
    EXPECT_EQ(f.focusWidget(), f.feld);
    EXPECT_EQ(blick(f), vorher);
    EXPECT_FALSE(f.LaeuftGerade());

    // Whatever escapes the scope: it is ended on the way out and the run
    // lock is free.
    EXPECT_THROW(
        {
            TLaufrahmen r(&f, f.alles());
            ASSERT_TRUE(r);
            throw 42;
        },
        int);
    EXPECT_EQ(blick(f), vorher);
    EXPECT_FALSE(LaufSperre::LaufAktiv());
    EXPECT_EQ(f.cursor().shape(), Qt::ArrowCursor);

    // The stop button, clicked in the window's first turn of a run that
    // would go on forever, ends it at that step; it ran through.
    SetzeKeepAlive([&] {
        if (f.halt->isEnabled())
            f.halt->click();
        QCoreApplication::processEvents();
    });
    SetzeKeepAliveTakt(3);
    long long schritte = 0;
    EXPECT_TRUE(f.Lauf(f.alles(), [&] {
        while (!SimulationAbgebrochen()) {
            ++schritte;
            KeepAlive();
        }
    }));
    EXPECT_EQ(schritte, 3);
    EXPECT_EQ(blick(f), vorher);
    f.close();
}

TEST_F(Laufrahmen, EscHaeltDenLaufSeinerFensterAn)
{
    TLaufFenster f, gesperrt;
    QLineEdit fremd;
    for (QWidget* w : std::initializer_list<QWidget*>{&f, &gesperrt, &fremd})
        w->show();
    Laufvorgaben v = f.alles();
    // The commands of a second window are locked too: Esc there stops it.
    v.leisten << gesperrt.leiste;
    bool im_fenster = false, im_gesperrten = false, woanders = true;
    ASSERT_TRUE(f.Lauf(v, [&] {
        QTest::keyClick(f.feld, Qt::Key_Escape);
        im_fenster = SimulationAbgebrochen();
        SimulationAbbruchZuruecksetzen();
        QTest::keyClick(gesperrt.feld, Qt::Key_Escape);
        im_gesperrten = SimulationAbgebrochen();
        SimulationAbbruchZuruecksetzen();
        QTest::keyClick(&fremd, Qt::Key_Escape);
        woanders = SimulationAbgebrochen();
    }));
    EXPECT_TRUE(im_fenster);
    EXPECT_TRUE(im_gesperrten);
    EXPECT_FALSE(woanders);
    // Esc closed nothing; after the run it is the window's key again.
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(gesperrt.isVisible());
    QTest::keyClick(f.feld, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(SimulationAbgebrochen());

    // A menu command's run has no window of its own: Esc anywhere stops it.
    bool angehalten = false;
    EXPECT_TRUE(BefehlLauf(&fremd, [&] {
        QTest::keyClick(&fremd, Qt::Key_Escape);
        angehalten = SimulationAbgebrochen();
    }));
    EXPECT_TRUE(angehalten);
    gesperrt.close();
}

TEST_F(Laufrahmen, ZweiterLaufWirdAbgewiesenOhneEtwasAnzufassen)
{
    TLaufFenster f, g;
    f.show();
    g.show();
    MeldungsFaenger faenger;
    bool zweiter = true, befehl = true, g_frei = false, f_gesperrt = false, halt_bleibt = false,
         laufender_bleibt = false;
    TLaufrahmen* laufender = nullptr;
    ASSERT_TRUE(f.Lauf(f.alles(), [&] {
        laufender = TLaufrahmen::Laufender();
        SimulationAnhalten();
        zweiter = g.Lauf(g.alles(), [] {});
        befehl = BefehlLauf(&g, [] {});
        // The refused runs locked nothing, freed nothing and kept the stop.
        g_frei = g.start->isEnabled() && g.feld->isEnabled() && !g.halt->isEnabled();
        f_gesperrt = !f.start->isEnabled() && !f.feld->isEnabled() && f.halt->isEnabled();
        halt_bleibt = SimulationAbgebrochen();
        laufender_bleibt = TLaufrahmen::Laufender() == laufender;
    }));
    EXPECT_NE(laufender, nullptr);
    EXPECT_EQ(TLaufrahmen::Laufender(), nullptr);
    EXPECT_FALSE(zweiter);
    EXPECT_FALSE(befehl);
    EXPECT_TRUE(g_frei);
    EXPECT_TRUE(f_gesperrt);
    EXPECT_TRUE(halt_bleibt);
    EXPECT_TRUE(laufender_bleibt);
    ASSERT_EQ(faenger.texte.size(), 2);
    for (const QString& t : faenger.texte)
        EXPECT_EQ(t, QString::fromUtf8(LaufSperre::Meldung));
    EXPECT_TRUE(f.start->isEnabled());
    f.close();
    g.close();
}

TEST_F(Laufrahmen, FensterDasWaehrendDesLaufsAufgehtWirdMitGesperrt)
{
    // As a designer window opened while another designer runs.
    TLaufFenster f;
    f.show();
    TLaufFenster* neu = nullptr;
    bool gesperrt = false, esc = false;
    ASSERT_TRUE(f.Lauf(f.alles(), [&] {
        neu = new TLaufFenster;
        neu->show();
        TLaufrahmen::Laufender()->Dazu({.sperren = {neu->start}, .leisten = {neu->leiste}, .halt = {neu->halt}});
        gesperrt = !neu->start->isEnabled() && !neu->rechnen->isEnabled() && neu->halt->isEnabled();
        QTest::keyClick(neu->feld, Qt::Key_Escape);
        esc = SimulationAbgebrochen();
    }));
    EXPECT_TRUE(gesperrt);
    EXPECT_TRUE(esc);
    EXPECT_TRUE(neu->start->isEnabled());
    EXPECT_TRUE(neu->rechnen->isEnabled());
    EXPECT_FALSE(neu->halt->isEnabled());
    delete neu;
    f.close();
}

// A run that has handed control to the windows gives them one more turn at
// its end, still locked, so the stretch since its last keep-alive does not add
// up with what follows it; a short run that never handed over gets none.
TEST_F(Laufrahmen, LangerLaufGibtAmEndeNochEinenGesperrtenZug)
{
    TLaufFenster f;
    f.show();
    std::vector<bool> gesperrt;  // the start button locked, at each turn
    SetzeKeepAlive([&] { gesperrt.push_back(!f.start->isEnabled()); });

    ASSERT_TRUE(f.Lauf(f.start, [] {}));
    EXPECT_TRUE(gesperrt.empty());

    ASSERT_TRUE(f.Lauf(f.start, [] { KeepAliveJetzt(); }));
    EXPECT_EQ(gesperrt, (std::vector<bool>{true, true}));
    EXPECT_TRUE(f.start->isEnabled());

    // Also when the run throws; its message comes after that.
    gesperrt.clear();
    MeldungsFaenger faenger;
    EXPECT_FALSE(f.Lauf(f.start, [] {
        KeepAliveJetzt();
        throw Rechenfehler("kaputt");
    }));
    EXPECT_EQ(gesperrt.size(), 2u);
    EXPECT_EQ(faenger.texte, QStringList{QStringLiteral("kaputt")});
}

}  // namespace
