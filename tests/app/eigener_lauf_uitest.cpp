// Esc in the windows that run long simulations (and the stop command of the
// ion-drive and solar-sail windows), each opened through the program's own
// registration: the stop flag is the program's one, so a key or command in
// one window must not end the run another window started; Esc in the run's
// own window ends it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QStringList>
#include <QTest>

#include <functional>
#include <vector>

#include "common/offene_fenster.hpp"
#include "core/keepalive.hpp"
#include "core/simulation/simulation.hpp"
#include "lowthrust/ion/ionensimulation_dialog.hpp"
#include "lowthrust/ion/modulwahl_dialog.hpp"
#include "lowthrust/ion/triebwerkswahl_dialog.hpp"
#include "lowthrust/sail/sonnensegel_dialog.hpp"
#include "lowthrust/sail/sonnensegelsim_dialog.hpp"
#include "lowthrust/sail/sonnensegelsim.hpp"
#include "registrierung.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/simeinstellungen_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"
#include "shell/rechner_dialog_test.hpp"

namespace {

// The windows whose Esc stops a run: ion drive, solar sail, ascent designer,
// "ΔV Manöver bei SwingBy", swing-by and "&Bahnen im Sonnensystem"; and the
// other windows with a stop command of their own: Earth-Moon, the capture
// losses, low-thrust orbits, the solar-system simulator, orbit decay.
const std::vector<const char*> kFenster{"Simulation1Click",         "Sonnensegelsimulation1Click",
                                        "Aufstiegsbahnen1Click",    "DVManverbeiSwingBy1Click",
                                        "Swingby1Click",            "Hyperbel1Click",
                                        "ErdeMond1Click",           "VerlusteEinschwenkenClick",
                                        "Niedrigschubbahnen1Click", "Sonnensystemsimulator1Click",
                                        "LebensdauerimOrbit1Click"};

constexpr std::size_t kMitEsc = 6;

// The stop commands of those windows, menu entries and buttons.
const QStringList kHaltbefehle{QStringLiteral("Abbruch1"),     QStringLiteral("Abbrechen1"),
                               QStringLiteral("Abbrechen2"),   QStringLiteral("AbbrechenClick"),
                               QStringLiteral("Abbrechenbut"), QStringLiteral("Abbrechen"),
                               QStringLiteral("Anhaltenbut"),  QStringLiteral("Abbruchbut"),
                               QStringLiteral("Button3")};

// Gives every stop command of `fenster` (an enabled one does something) and
// tells which of them set the stop flag.
QStringList halt_befehle_geben(QWidget* fenster)
{
    QStringList gesetzt;
    for (const QString& name : kHaltbefehle) {
        for (QAction* a : fenster->findChildren<QAction*>(name))
            a->trigger();
        for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>(name))
            if (name != QStringLiteral("Button3") || b->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Abbr")))
                b->click();
        if (SimulationAbgebrochen())
            gesetzt << fenster->objectName() + QStringLiteral(" ") + name;
        SimulationAbbruchZuruecksetzen();
    }
    return gesetzt;
}

struct EigenerLauf : RechnerDialogTest {
    void SetUp() override
    {
        RechnerDialogTest::SetUp();
        SimulationsdatenZuruecksetzen();
        SegelZustandGlobal() = SegelZustand{};
        for (QWidget* w : QApplication::topLevelWidgets())
            vorher_ << w;
        SubsystemeRegistrieren();
        // Every window from its menu command, as the main window opens it.
        for (const char* id : kFenster) {
            const QList<QWidget*> davor = sichtbare();
            const menu::Fabrik* f = menu::MenuBefehl(id);
            ASSERT_NE(f, nullptr) << id;
            (*f)(&haupt_);
            QList<QWidget*> neu;
            for (QWidget* w : sichtbare())
                if (!davor.contains(w))
                    neu << w;
            ASSERT_EQ(neu.size(), 1) << id;
            fenster_.push_back(neu.front());
        }
        ion_ = qobject_cast<TIonentriebwerkSimform*>(fenster_[0]);
        segel_ = qobject_cast<TSonnensegelSimForm*>(fenster_[1]);
        ASSERT_TRUE(ion_ && segel_);
    }
    void TearDown() override
    {
        // The windows and what they made (the shared dialogs among it).
        NeueFensterLoeschen(vorher_);
        // A shared dialog a window's end asked for again.
        IonentriebwerksSelectFormFreigeben();
        IonenantriebaufteilungFormFreigeben();
        IonentriebwerkSimSettingsFormFreigeben();
        SonnenSegelOptFormFreigeben();
        HimmelskoerperEingabeFormFreigeben();
        SegelZustandGlobal() = SegelZustand{};
        SimulationsdatenZuruecksetzen();
        anwendung::InitialisierungenLeeren();
        anwendung::AnwendungsDienste() = {};
        RechnerDialogTest::TearDown();
    }
    static QList<QWidget*> sichtbare()
    {
        QList<QWidget*> r;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                r << w;
        return r;
    }
    // A number field of the window: the key goes where the user types.
    static QWidget* feld(QWidget* fenster)
    {
        auto* f = fenster->findChild<TZahlenEdit*>();
        return f ? f : fenster;
    }
    // Around the Sun in 1-s steps to a time limit of 2000 days: a run that
    // only a stop ends within the test.
    void langer_lauf_vorbereiten()
    {
        THimmelskoerperEingabeForm* k = HimmelskoerperEingabeForm();
        k->SetAuswahl(ASonneInKM);
        k->SetValues();
        RadioSetzen(IonentriebwerkSimSettingsForm()->Abbruchmode, ZielSimdauer);
        TIonentriebwerksSelectForm* t = IonentriebwerksSelectForm();
        t->Liste->setCurrentIndex(5);
        emit t->Liste->activated(5);
        ion_->ZeigeGrafik1->setChecked(false);
        for (TZahlenEdit* s : {ion_->setpvalue, segel_->setpvalue})
            s->SetValue(1);
        for (TZahlenEdit* d : {ion_->Simdauer, segel_->Simdauer})
            d->SetValue(2000);
        ion_->startgeschwindigkeit->SetValue(29700);
        segel_->startgeschwindigkeit->SetValue(29700);
    }

    QWidget haupt_;
    QList<QWidget*> vorher_;
    std::vector<QWidget*> fenster_;
    TIonentriebwerkSimform* ion_ = nullptr;
    TSonnensegelSimForm* segel_ = nullptr;
};

TEST_F(EigenerLauf, EscInEinemAnderenFensterHaeltDenLaufNichtAn)
{
    langer_lauf_vorbereiten();
    const struct {
        QWidget* fenster;
        std::function<void()> starten;
    } laeufe[] = {{ion_, [this] { ion_->Simulation1->trigger(); }},
                  {segel_, [this] { segel_->Basisberechnung1->trigger(); }}};
    for (const auto& l : laeufe) {
        SCOPED_TRACE(l.fenster->objectName().toStdString());
        bool lief = false, eigenes = false, gegeben = false;
        long long bei_esc = -1;
        QStringList angehalten, geschlossen;
        // In the run's first turn of the windows (every 1000 steps).
        SetzeKeepAliveTakt(1000);
        SetzeKeepAlive([&] {
            QCoreApplication::processEvents();
            if (gegeben)
                return;
            gegeben = true;
            lief = LaufSperre::LaufAktiv();
            // Esc in every other window that takes it as a stop command and
            // the stop commands of every other window: the run goes on, no
            // window closes.
            for (std::size_t i = 0; i < fenster_.size(); ++i) {
                QWidget* w = fenster_[i];
                if (w == l.fenster)
                    continue;
                if (i < kMitEsc) {
                    QTest::keyClick(feld(w), Qt::Key_Escape);
                    if (SimulationAbgebrochen())
                        angehalten << w->objectName();
                    SimulationAbbruchZuruecksetzen();
                }
                angehalten << halt_befehle_geben(w);
                if (!w->isVisible())
                    geschlossen << w->objectName();
                SimulationAbbruchZuruecksetzen();
            }
            // Esc in the run's own window ends it, at the step it came in.
            QTest::keyClick(feld(l.fenster), Qt::Key_Escape);
            eigenes = SimulationAbgebrochen();
            bei_esc = KeepAliveSchritte();
        });
        l.starten();
        SetzeKeepAlive([] { QCoreApplication::processEvents(); });
        EXPECT_EQ(KeepAliveSchritte() - bei_esc, 0);
        EXPECT_TRUE(gegeben);
        EXPECT_TRUE(lief);
        EXPECT_TRUE(angehalten.isEmpty()) << angehalten.join(", ").toStdString();
        EXPECT_TRUE(geschlossen.isEmpty()) << geschlossen.join(", ").toStdString();
        EXPECT_TRUE(eigenes);
        EXPECT_EQ(LetzterLauf().Grund, Laufende::Abbruch);
        EXPECT_TRUE(l.fenster->isVisible());
    }
}

}  // namespace
