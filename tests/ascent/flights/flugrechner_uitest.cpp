// The flight calculators' dialogs: menu commands, modes and settings of the
// landing windows, restored labels, stopping a search, the gun's runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <filesystem>

#include "ascent/flights/ballistischer_aufstieg_dialog.hpp"
#include "ascent/flights/flights_menu_qt.hpp"
#include "ascent/landing/landing_menu_qt.hpp"
#include "ascent/flights/kanonenschuss_dialog.hpp"
#include "ascent/landing/landung_atmosphaere_dialog.hpp"
#include "ascent/landing/landung_vakuum_dialog.hpp"
#include "ascent/flights/reichweite_icbm_dialog.hpp"
#include "charts/bildfenster_window.hpp"
#include "core/keepalive.hpp"
#include "core/sincos_hoehe.hpp"
#include "platform/ini_datei.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/menu_registry.hpp"
#include "shell/settings_store.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"

namespace {

struct Flugdialoge : ::testing::Test {
    void SetUp() override
    {
        std::filesystem::remove(IniDateiPfad());
        SinCosHoeheTabellenAufbauen();
        KeepAliveZuruecksetzen();
        SetzeKeepAlive([] { QCoreApplication::processEvents(); });
        SetzeKeepAliveIntervall(std::chrono::milliseconds(5));
        SimulationAbbruchZuruecksetzen();
        erg::SetGridHeader(erg::ErgTab(), {"vorher"});
    }
    void TearDown() override
    {
        BildfensterAlleFreigeben();
        KeepAliveZuruecksetzen();
        SimulationAbbruchZuruecksetzen();
        menu::MenuRegistryLeeren();
        ZentralkoerperZuruecksetzen();
    }
    // Runs `aktion` on the modal dialog that opens next.
    template <class D>
    static void beim_naechsten_modalen(std::function<void(D*)> aktion)
    {
        QTimer::singleShot(0, [aktion] {
            QTimer* t = new QTimer;
            t->setInterval(5);
            QObject::connect(t, &QTimer::timeout, [t, aktion] {
                if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
                    t->stop();
                    t->deleteLater();
                    aktion(d);
                }
            });
            t->start();
        });
    }
};

TEST_F(Flugdialoge, MenuBefehleOeffnenIhreFenster)
{
    RegistriereFlights();
    RegistriereLanding();
    QWidget haupt;
    for (const char* id : {"ZorbelSuborbitalClick", "ReichweiteICBM1Click", "LandungaufdemMond1Click",
                           "LandingAthmosphreClick_0", "LandingAthmosphreClick_1", "LandingAthmosphreClick_2"}) {
        const menu::Fabrik* f = menu::MenuBefehl(id);
        ASSERT_NE(f, nullptr) << id;
        (*f)(&haupt);
    }
    EXPECT_EQ(haupt.findChildren<Tgipfehoehenberechnung*>().size(), 1);
    EXPECT_EQ(haupt.findChildren<TICBMFormularForm*>().size(), 1);
    EXPECT_EQ(haupt.findChildren<TLandeformular*>().size(), 1);
    const QList<TLandungAtmosphereForm*> landungen = haupt.findChildren<TLandungAtmosphereForm*>();
    ASSERT_EQ(landungen.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(static_cast<int>(landungen[i]->Modus()), i);
        EXPECT_EQ(landungen[i]->objectName(), QStringLiteral("LandungAtmosphere%1").arg(i));
        EXPECT_TRUE(landungen[i]->isVisible());
    }
    EXPECT_EQ(haupt.findChild<TICBMFormularForm*>()->windowTitle(), QStringLiteral("ICBM berechnen"));

    // "Kanonenschuss" is modal.
    bool gesehen = false;
    beim_naechsten_modalen<TSchraegerSchussForm>([&](TSchraegerSchussForm* d) {
        gesehen = d->windowTitle() == QStringLiteral("Schräger Schuss");
        d->close();
    });
    (*menu::MenuBefehl("Kanonenschuss1Click"))(&haupt);
    EXPECT_TRUE(gesehen);
    for (QWidget* w : haupt.findChildren<TRechnerDialog*>())
        w->close();
}

TEST_F(Flugdialoge, LandefensterBehaltenIhrenModus)
{
    {
        TLandungAtmosphereForm fallschirm(nullptr, Landemodus::Fallschirm);
        TLandungAtmosphereForm triebwerk(nullptr, Landemodus::Triebwerk);
        TLandungAtmosphereForm gleiter(nullptr, Landemodus::Gleiter);
        for (TLandungAtmosphereForm* d : {&fallschirm, &triebwerk, &gleiter})
            d->show();
        // The glider has no engine fields; its hidden fields hold -1 and 0.
        EXPECT_FALSE(gleiter.SchubKn->isVisible());
        EXPECT_EQ(gleiter.SchubKn->Value(), -1);
        EXPECT_EQ(gleiter.Treibstoffmasse->Value(), 0);
        EXPECT_TRUE(fallschirm.SchubKn->isVisible());
        // Without those rows the glider's window is lower.
        EXPECT_LT(gleiter.height(), fallschirm.height());
        gleiter.MasseEdit->setText(QStringLiteral("5000"));
        triebwerk.cwValue->setText(QStringLiteral("0,5"));
        fallschirm.ImpulsEdit->setText(QStringLiteral("2"));

        // The parachute window computes a parachute descent, whichever
        // window was opened last.
        ASSERT_TRUE(fallschirm.BerechnenButtonClick());
        LandungAtmosphaereEingabe e;
        e.ImpulsEdit = 2;
        LandungAtmosphaereZustand z;
        erg::TErgebnisTabelle t;
        const double v = LandungAtmosphaereBerechnen(e, Landemodus::Fallschirm, z, t).Abstieg.Landegeschwindigkeit;
        EXPECT_EQ(erg::ErgTab().Cell(1, 1), zahlen::VarRecToText(v));
        for (TLandungAtmosphereForm* d : {&fallschirm, &triebwerk, &gleiter})
            d->close();
    }
    // Each window saved into its own mode's section.
    TIniDatei ini(IniDateiPfad());
    EXPECT_EQ(ini.ReadString("LandungAtmosphere2", "MasseEdit", ""), "5000");
    EXPECT_EQ(ini.ReadString("LandungAtmosphere0", "MasseEdit", ""), "22000");
    EXPECT_EQ(ini.ReadString("LandungAtmosphere0", "ImpulsEdit", ""), "2");
    // The engine window starts with cw 0.99 whatever was saved.
    TLandungAtmosphereForm triebwerk(nullptr, Landemodus::Triebwerk);
    triebwerk.show();
    EXPECT_EQ(triebwerk.cwValue->Value(), 0.99);
    triebwerk.close();
}

TEST_F(Flugdialoge, HoehentabelleNachDemAbstieg)
{
    TLandungAtmosphereForm d(nullptr, Landemodus::Gleiter);
    d.show();
    ASSERT_TRUE(d.BerechnenButtonClick());
    // The range dialog opens with 100000 / 0 / 10000; "Berechnen" swaps them.
    beim_naechsten_modalen<anwendung::TTabelleneingabe>([](anwendung::TTabelleneingabe* t) { t->BerechnenClick(); });
    ASSERT_TRUE(d.HoehentabelleClick());
    const erg::TErgebnisTabelle& tab = erg::ErgTab();
    EXPECT_EQ(tab.Cell(0, 0), QStringLiteral("Höhe [m]").toStdString());
    EXPECT_GE(tab.RowCount(), 10);
    d.close();
}

TEST_F(Flugdialoge, SchubwahlBeschriftungNachDemWiederherstellen)
{
    {
        Tgipfehoehenberechnung d;
        d.show();
        EXPECT_EQ(d.BrennzeitLabel->text(), QStringLiteral("Brennzeit:"));
        d.Schucbwahl->click();
        EXPECT_EQ(d.BrennzeitLabel->text(), QStringLiteral("Schub (SL):"));
        d.brennzeit->setText(QStringLiteral("2000000"));
        d.close();
    }
    Tgipfehoehenberechnung d;
    d.show();
    EXPECT_TRUE(d.Schucbwahl->isChecked());
    EXPECT_EQ(d.BrennzeitLabel->text(), QStringLiteral("Schub (SL):"));
    EXPECT_EQ(d.BrennzeitEinheit->text(), QStringLiteral("N"));
    d.Schucbwahl->click();
    EXPECT_EQ(d.BrennzeitLabel->text(), QStringLiteral("Brenndauer:"));
    EXPECT_EQ(d.BrennzeitEinheit->text(), QStringLiteral("s"));
    d.close();
}

TEST_F(Flugdialoge, EscHaeltDieEndwinkelsucheAn)
{
    Tgipfehoehenberechnung d;
    d.show();
    QTimer::singleShot(100, &d, [&] { d.reject(); });
    d.OptimalerEndwinkelClick();
    EXPECT_TRUE(d.isVisible());
    // Stopped after a few of the 29 runs: no result rows.
    EXPECT_LT(erg::ErgTab().RowCount(), 20);
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "Winkel");
    EXPECT_TRUE(d.OptButton->isEnabled());
    d.close();
}

TEST_F(Flugdialoge, VakuumTabelleAbbrechenEndetDenBefehl)
{
    ZentralkoerperMasse = 7.342e22;
    ZentralkoerperRadiusMeter = 1737400;
    ZentralkoerperName = "Körper: Mond";
    TLandeformular d;
    d.show();
    EXPECT_EQ(d.Koerperlabel->text(), QStringLiteral("Körper: Mond"));
    beim_naechsten_modalen<anwendung::TDateneingabeFormular>([](anwendung::TDateneingabeFormular* f) {
        EXPECT_FALSE(f->Option->isVisible());
        f->reject();
    });
    EXPECT_FALSE(d.TabelleClick());
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");

    beim_naechsten_modalen<anwendung::TDateneingabeFormular>([](anwendung::TDateneingabeFormular* f) {
        f->Start->SetValue(20000);
        f->Ende->SetValue(60000);
        f->Schrittweite->SetValue(20000);
        f->OkClick();
    });
    EXPECT_TRUE(d.TabelleClick());
    EXPECT_EQ(erg::ErgTab().Cell(1, 0), "Brennschlusshöhe");
    EXPECT_EQ(erg::ErgTab().RowCount(), 4);

    // "spez. Impuls" relabels the field.
    d.Angabe->findChildren<QRadioButton*>()[1]->click();
    EXPECT_EQ(d.DauerLabel->text(), QStringLiteral("Spez. Impuls"));
    d.close();
}

TEST_F(Flugdialoge, KanoneFreigabenUndEinzellauf)
{
    TSchraegerSchussForm d;
    d.show();
    // A fixed dialog.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    d.RadioGroup1->findChildren<QRadioButton*>()[1]->click();
    EXPECT_TRUE(d.MuendungsV->isEnabled());
    EXPECT_TRUE(d.OrbitHoehe->isEnabled());
    EXPECT_FALSE(d.dV->isEnabled());
    EXPECT_FALSE(d.Masse->isEnabled());
    d.RadioGroup1->findChildren<QRadioButton*>()[0]->click();
    ASSERT_TRUE(d.BerechnenClick());
    EXPECT_EQ(erg::ErgTab().Cell(1, 1), "3416,8 m/s");

    // The simulation item: a column, a chart in a plot window of this form.
    d.RadioGroup1->findChildren<QRadioButton*>()[3]->click();
    EXPECT_FALSE(d.dV->isEnabled());
    EXPECT_TRUE(d.Masse->isEnabled());
    d.Grafikausgabe->setChecked(true);
    ASSERT_TRUE(d.BerechnenClick());
    EXPECT_EQ(erg::ErgTab().Cell(0, 1), "Geschossdurchmesser:");
    ASSERT_FALSE(ShowImageForm.isNull());
    EXPECT_EQ(ShowImageForm->parent(), &d);
    EXPECT_EQ(d.Zustand.Farbindex, 1);
    d.Button1->click();
    EXPECT_EQ(d.Zustand.Farbindex, 0);
    EXPECT_TRUE(ShowImageForm.isNull());
    d.close();
}

TEST_F(Flugdialoge, FehlermeldungenInFehlerboxen)
{
    MeldungsFaenger faenger;
    // The start acceleration too small for the angle.
    Tgipfehoehenberechnung g;
    g.show();
    g.Winkel->setText(QStringLiteral("5"));
    EXPECT_FALSE(g.BerechnenClick());
    // The reference distance beyond the 45-degree range.
    TSchraegerSchussForm k;
    k.show();
    k.Normdistanz->SetValue(1e7);
    EXPECT_FALSE(k.WinkelcalcClick());
    EXPECT_EQ(k.focusWidget(), k.Normdistanz);
    // No body chosen.
    TLandungAtmosphereForm l(nullptr, Landemodus::Gleiter);
    l.show();
    TRechnerDialog::KeineWahl(l.Koerper);
    EXPECT_FALSE(l.BerechnenButtonClick());
    ASSERT_EQ(faenger.texte.size(), 3);
    EXPECT_TRUE(faenger.texte[0].contains(QStringLiteral("zu klein für gewählten Winkel!")));
    EXPECT_EQ(faenger.texte[1], QStringLiteral("Normdistanz ist größer als Distanz bei 45 Grad!\nReduzieren sie die "
                                               "Normdistanzt!"));
    EXPECT_EQ(faenger.texte[2], QStringLiteral("Wählen sie einen Körper aus!"));
    EXPECT_EQ(faenger.arten, QList<QMessageBox::Icon>(3, QMessageBox::Critical));
    for (QDialog* d : std::initializer_list<QDialog*>{&g, &k, &l})
        d->close();
}

TEST_F(Flugdialoge, IcbmMeldungen)
{
    TICBMFormularForm d;
    d.show();
    // A fixed dialog.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    MeldungsFaenger faenger;
    EXPECT_FALSE(d.Button1Click());  // the fields start empty
    d.V->SetValue(7000);
    d.Winkel->SetValue(30);
    EXPECT_TRUE(d.Button1Click());
    d.Start->SetValue(5000);
    d.Ende->SetValue(5000);
    EXPECT_FALSE(d.Button2Click());
    ASSERT_EQ(faenger.texte.size(), 2);
    EXPECT_EQ(faenger.texte[1], QStringLiteral("Start und Ende müssen verschieden sein!"));
    EXPECT_EQ(faenger.arten[1], QMessageBox::Warning);
    EXPECT_EQ(d.focusWidget(), d.Ende);
    d.Ende->SetValue(9000);
    EXPECT_TRUE(d.Button2Click());
    EXPECT_FALSE(ShowImageForm.isNull());
    d.close();
}

}  // namespace
