// The ascent designer's window and its small dialogs: the menu command,
// binding and write-back through the window, messages, stage commands by
// the focused field, the busy guard of the comparison tables (repaint, Esc,
// closing during the loop), settings, and the sub-dialogs' rules.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <map>

#include "ascent/designer/aufstiegsdesigner_window.hpp"
#include "ascent/designer/datenbankstufe_waehlen_dialog.hpp"
#include "ascent/designer/datenbankstufen_loeschen_dialog.hpp"
#include "ascent/designer/freiflugphasen_dialog.hpp"
#include "ascent/designer/startbedingungen_dialog.hpp"
#include "ascent/designer/stufenteilung_dialog.hpp"
#include "ascent/designer/zuendzeitpunkt_dialog.hpp"
#include "ascent/designer/designer_menu_qt.hpp"
#include "ascent/designer_fenster_hilfe.hpp"
#include "common/modal_faenger.hpp"
#include "platform/ini_datei.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/menu_registry.hpp"
#include "shell/settings_store.hpp"
#include "shell/tabellenform_window.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/model/startplaetze.hpp"
#include "vehicles/editors/zorbel_editor.hpp"
#include "common/offene_fenster.hpp"

using namespace designer_test;

namespace {

// Answers the next modal dialog with `antwort` once it is open.
void beim_naechsten_dialog(std::function<void(QWidget*)> antwort)
{
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, antwort] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || qobject_cast<QMessageBox*>(w))
            return;
        t->stop();
        t->deleteLater();
        antwort(w);
    });
    t->start();
}


// Runs the designer's menu command `aktion` and returns the window of type
// T it opened (the non-modal dialogs).
template <class T>
T* ueber_menue(TAufstiegsbahnEingabeForm& d, const char* aktion)
{
    d.Aktion(QString::fromLatin1(aktion))->trigger();
    const auto fenster = OffeneFenster<T>();
    EXPECT_EQ(fenster.size(), 1) << aktion;
    return fenster.size() == 1 ? fenster.front() : nullptr;
}

void waehlen(TAufstiegsbahnEingabeForm& d, int nummer)
{
    d.Zorbelnliste->setCurrentRow(nummer - 1, QItemSelectionModel::ClearAndSelect);
}

double feld(const TAufstiegsbahnEingabeForm& d, const char* name) { return d.Feld(QString::fromLatin1(name))->Value(); }

TEST_F(DesignerFenster, MenuOeffnetJedesMalEinenNeuenDesignerMitZorbelliste)
{
    RegistriereDesigner();
    const menu::Fabrik* f = menu::MenuBefehl("Aufstiegsbahnen1Click");
    ASSERT_NE(f, nullptr);
    ASSERT_NE(menu::MenuBefehl("DelStufenfromDatabaseClick"), nullptr);
    QWidget haupt;
    (*f)(&haupt);
    (*f)(&haupt);
    const auto fenster = OffeneFenster<TAufstiegsbahnEingabeForm>();
    ASSERT_EQ(fenster.size(), 2);
    for (TAufstiegsbahnEingabeForm* d : fenster) {
        EXPECT_TRUE(d->isVisible());
        EXPECT_FALSE(d->isModal());
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Aufsteigsbahnvorgaben"));
        ASSERT_EQ(d->Zorbelnliste->count(), 3);
        EXPECT_EQ(d->Zorbelnliste->item(2)->text(), QStringLiteral("Dreistufer"));
        EXPECT_EQ(d->Designer.Zorbelnindex(), 0);
        d->close();
    }
    QCoreApplication::processEvents();
}

TEST_F(DesignerFenster, AuswahlZeigtZorbelUndZurueckschreibenUeberDasMenu)
{
    TAufstiegsbahnEingabeForm& d = oeffnen();
    aktiv_zeigen(d);
    MeldungsFaenger meldungen;
    d.Aktion(QStringLiteral("SchreibenButon"))->trigger();
    ASSERT_EQ(meldungen.texte.size(), 1);
    EXPECT_EQ(meldungen.texte[0], QString::fromUtf8(kNichtGebunden));
    EXPECT_EQ(meldungen.arten[0], QMessageBox::Critical);

    waehlen(d, kDreistufer);
    EXPECT_EQ(d.Bezeichnung->title(), QStringLiteral("Dreistufer"));
    EXPECT_NEAR(feld(d, "Schub1"), 4446.6667, 1e-3);
    EXPECT_EQ(d.Feld(QStringLiteral("Schubboden1"))->text(), QStringLiteral("4002,0"));
    EXPECT_EQ(feld(d, "Anzahl4"), 1.0);
    EXPECT_EQ(RadioIndex(d.Rechenmodus), 3);
    EXPECT_EQ(d.Vlabel->text(), QStringLiteral("1.500 m/s"));
    EXPECT_TRUE(d.GroupBox1->title().startsWith(QStringLiteral("Startmasse: 331.000 kg")));

    d.Feld(QStringLiteral("Anzahl2"))->setText(QStringLiteral("2,7"));
    d.Feld(QStringLiteral("Schub2"))->setText(QStringLiteral("700"));
    aktiv_zeigen(d);  // again after the message box
    QTest::keyClick(&d, Qt::Key_S, Qt::ControlModifier);
    const int n = d.Designer.Zorbelnindex();
    ASSERT_EQ(n, 1);  // sorted by name
    EXPECT_EQ(Zorbelliste[1].Anzahl[2], 2);
    EXPECT_EQ(Zorbelliste[1].Schub[2], 700000.0);
    EXPECT_EQ(d.Zorbelnliste->currentRow(), 0);
    EXPECT_EQ(meldungen.texte.size(), 1);
    // The controls are stored in the section "Aufstiegsbahn".
    const TIniDatei ini(IniDateiPfad());
    EXPECT_EQ(ini.ReadFloat("Aufstiegsbahn", "Schub2", 0, true), 700.0);
}

TEST_F(DesignerFenster, BindungUndListeFolgenAnderenFenstern)
{
    TAufstiegsbahnEingabeForm& a = oeffnen();
    TAufstiegsbahnEingabeForm& b = oeffnen();
    waehlen(a, kEinstufer);
    waehlen(b, kZweistufer);
    ASSERT_TRUE(b.FelderLesen());
    bool ok = false;
    beim_naechsten_dialog([](QWidget* w) {
        auto* e = w->findChild<QLineEdit*>();
        e->setText(QStringLiteral("Aaa"));
        QTest::keyClick(e, Qt::Key_Return);
    });
    b.ZorbelumbenennenClick();
    ok = Zorbelliste[1].Name == "Aaa";
    EXPECT_TRUE(ok);
    // Window a's list follows the sorted table and still shows its vehicle.
    EXPECT_EQ(a.Zorbelnliste->item(0)->text(), QStringLiteral("Aaa"));
    EXPECT_EQ(a.Zorbelnliste->currentRow(), a.Designer.Zorbelnindex() - 1);
    EXPECT_EQ(a.Zorbelnliste->currentItem()->text(), QStringLiteral("Einstufer"));
    EXPECT_EQ(b.Bezeichnung->title(), QStringLiteral("Aaa"));
    // The main window deletes window a's vehicle: a is unbound.
    ZorbelLoeschen(a.Designer.Zorbelnindex());
    anwendung::Liste_Aktualisieren();
    EXPECT_EQ(a.Designer.Zorbelnindex(), 0);
    EXPECT_TRUE(a.Zorbelnliste->selectedItems().isEmpty());
    EXPECT_EQ(a.Bezeichnung->title(), QString());
}

TEST_F(DesignerFenster, NeuberechnenMeldungenUndErgebnis)
{
    erg::TTabellenform tabelle;
    TAufstiegsbahnEingabeForm& d = oeffnen();
    aktiv_zeigen(d);
    MeldungsFaenger meldungen;
    // Nothing without a vehicle, not even a message.
    d.Aktion(QStringLiteral("Neuberechnen"))->trigger();
    EXPECT_TRUE(meldungen.texte.isEmpty());

    waehlen(d, kZweistufer);
    d.FelderAnzeigen();
    d.Designer.Felder.Rechenmodus = -1;
    d.FelderAnzeigen();
    ASSERT_EQ(RadioIndex(d.Rechenmodus), -1);
    d.Aktion(QStringLiteral("Neuberechnen"))->trigger();
    ASSERT_EQ(meldungen.texte.size(), 1);
    EXPECT_EQ(meldungen.texte[0], QStringLiteral("Wählen sie zuerst einen Modus aus!"));

    RadioSetzen(d.Rechenmodus, 3);
    d.Feld(QStringLiteral("Winkel1"))->setText(QStringLiteral("80"));
    d.Feld(QStringLiteral("Umlenkzeit1"))->setText(QStringLiteral("20"));
    d.Feld(QStringLiteral("Winkel2"))->setText(QStringLiteral("60"));
    d.Feld(QStringLiteral("Umlenkzeit2"))->setText(QStringLiteral("30"));
    d.NeuberechnenClick();
    ASSERT_EQ(meldungen.texte.size(), 2);
    EXPECT_EQ(meldungen.texte[1], QStringLiteral("Zeitintervall zwischen zwei Winkeln zu klein (20,0 und 30,0 s / "
                                                 "2,0 Grad/s)\nÜberschreitet maximalen Drehwinkel von 1,2 Grad"));
    // Both refusals are errors.
    EXPECT_EQ(meldungen.arten[0], QMessageBox::Critical);
    EXPECT_EQ(meldungen.arten[1], QMessageBox::Critical);
    EXPECT_TRUE(Aufstiegslauf.Aufstiegsdaten.empty());

    d.Feld(QStringLiteral("Winkel2"))->setText(QStringLiteral("70"));
    d.Feld(QStringLiteral("MaxG"))->setText(QStringLiteral("0"));
    aktiv_zeigen(d);
    QTest::keyClick(&d, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(meldungen.texte.size(), 2);
    EXPECT_FALSE(std::isnan(wert(erg::ErgTab(), "Verluste:")));
    EXPECT_TRUE(tabelle.isVisible());
    EXPECT_EQ(erg::Tabellenform().erg.ColCount(), 11);
    EXPECT_NE(d.Vlabel->text(), QStringLiteral("1.600 m/s"));
    // A value that is no number stops the command with its message.
    d.Feld(QStringLiteral("Nutzlast"))->setText(QStringLiteral("x"));
    d.NeuberechnenClick();
    ASSERT_EQ(meldungen.texte.size(), 3);
    EXPECT_TRUE(meldungen.texte[2].startsWith(QStringLiteral("Ungültiger Wert")));
}

TEST_F(DesignerFenster, StufenbefehleWirkenAufDieStufeDesFokussiertenFeldes)
{
    TAufstiegsbahnEingabeForm& d = oeffnen();
    waehlen(d, kDreistufer);
    d.Feld(QStringLiteral("Dauer2"))->setFocus();
    d.Aktion(QStringLiteral("NeueStufe"))->trigger();
    EXPECT_EQ(feld(d, "Vollmasse2"), 60000.0);
    EXPECT_EQ(feld(d, "Vollmasse3"), 60000.0);
    EXPECT_EQ(feld(d, "Vollmasse4"), 15000.0);
    // Focus outside the numeric fields: nothing happens.
    d.Zorbelnliste->setFocus();
    d.Aktion(QStringLiteral("DelStufe"))->trigger();
    EXPECT_EQ(feld(d, "Vollmasse4"), 15000.0);
    d.Feld(QStringLiteral("Winkel1"))->setFocus();
    d.Aktion(QStringLiteral("DelStufe"))->trigger();
    EXPECT_EQ(feld(d, "Vollmasse1"), 60000.0);

    // Ignition times through their dialog.
    beim_naechsten_dialog([](QWidget* w) {
        auto* z = qobject_cast<TZuendzeitpunktformular*>(w);
        ASSERT_NE(z, nullptr);
        z->Stufenzahl->setValue(0);
        z->AbStufe->setValue(1);
        z->Zeitversatz->setText(QStringLiteral("5"));
        z->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    d.Aktion(QStringLiteral("ZuendungsZeitpunktCalc"))->trigger();
    // Stage 1 (the old stage 2) burns from 150 s to 450 s.
    EXPECT_EQ(feld(d, "Zuendung2"), 455.0);
    EXPECT_EQ(feld(d, "Zuendung3"), 760.0);

    // Pitch points: insert in front of point 2, refused when all nine are
    // in use.
    d.Aktion(QStringLiteral("IP2"))->trigger();
    EXPECT_EQ(feld(d, "Umlenkzeit2"), 22.5);
    EXPECT_EQ(feld(d, "Winkel2"), 80.0);
    MeldungsFaenger meldungen;
    d.Aktion(QStringLiteral("IP2"))->trigger();
    d.Aktion(QStringLiteral("IP2"))->trigger();
    EXPECT_EQ(feld(d, "Umlenkzeit9"), 150.0);
    d.Aktion(QStringLiteral("IP2"))->trigger();
    ASSERT_EQ(meldungen.texte.size(), 1);
    EXPECT_EQ(meldungen.texte[0], QString::fromUtf8(kZehnterPunkt));
    EXPECT_EQ(feld(d, "Umlenkzeit9"), 150.0);
}

TEST_F(DesignerFenster, KeinBefehlSchreibtNaNOderINFInEinFeld)
{
    // A value "Neuberechnen" refuses is refused by the calculators with the
    // same message; a computed value that is no number or beyond what a run
    // accepts (1E12) is refused too, naming the field it would go to, which
    // keeps its value.
    TAufstiegsbahnEingabeForm& d = oeffnen();
    aktiv_zeigen(d);
    waehlen(d, kZweistufer);
    RadioSetzen(d.Rechenmodus, 2);
    MeldungsFaenger meldungen;
    d.Feld(QStringLiteral("Vollmasse1"))->setText(QStringLiteral("1E308"));
    d.Aktion(QStringLiteral("Neuberechnen"))->trigger();
    ASSERT_EQ(meldungen.texte.size(), 1);
    EXPECT_EQ(meldungen.texte[0],
              QStringLiteral("Die Vollmasse der Stufe 1 darf höchstens 1.000.000.000.000 betragen."));
    const QString dauer1 = d.Feld(QStringLiteral("Dauer1"))->text();
    d.Aktion(QStringLiteral("BrenndauerausSchuberrechnen"))->trigger();
    ASSERT_EQ(meldungen.texte.size(), 2);
    EXPECT_EQ(meldungen.texte[1], meldungen.texte[0]);
    EXPECT_EQ(d.Feld(QStringLiteral("Dauer1"))->text(), dauer1);
    d.Feld(QStringLiteral("Vollmasse1"))->setText(QStringLiteral("100000"));

    struct Fall {
        const char* feld;     // typed
        const char* eingabe;
        std::function<void()> befehl;
        const char* ziel;     // the field the command would write
        const char* meldung;
    };
    auto aktion = [&d](const char* name) { return [&d, name] { d.Aktion(QString::fromLatin1(name))->trigger(); }; };
    const Fall faelle[] = {
        {"Schub1", "1E-300", aktion("BrenndauerausSchuberrechnen"), "Dauer1",
         "Die errechnete Brenndauer der Stufe 1 ist keine gültige Zahl."},
        {"Dauer1", "1E-300", aktion("SchubausBrenndauererrechnen1"), "Schub1",
         "Der errechnete Vakuumschub der Stufe 1 ist keine gültige Zahl."},
        {"Impuls1", "1E-300", aktion("Treibstoffberechnen1"), "Vollmasse1",
         "Die errechnete Vollmasse der Stufe 1 ist keine gültige Zahl."},
        // 150 s x 1800 kN / 1,5E-11 kg of propellant.
        {"Leermasse1", "99999,999999999985", aktion("SpezifischenImpulsberechnen1"), "Impuls1",
         "Der errechnete spezifische Impuls der Stufe 1 darf höchstens 1.000.000.000.000 betragen."},
        // A perigee at the centre of the Earth has no C3, a C3 below
        // -2 GM / r no speed, a perigee below the centre no transfer.
        {"Perigaeum", "-6378,1", [&d] { d.Button1->click(); }, "c3input",
         "Das errechnete C3 ist keine gültige Zahl. Prüfen Sie Perigäum und Zielgeschwindigkeit."},
        {"c3input", "-1000", [&d] { d.C3inV->click(); }, "Geschw",
         "Die errechnete Zielgeschwindigkeit ist keine gültige Zahl. Prüfen Sie Perigäum und C3."},
        {"Perigaeum", "-7000", [&d] { d.BahnInVButton->click(); }, "Geschw",
         "Die errechnete Zielgeschwindigkeit ist keine gültige Zahl. Prüfen Sie Perigäum und Apogäum."},
        // Stage 2 burns out at 550 s; 1E12 s later is beyond the limit.
        {"Umlenkzeit1", "0",
         [&d] {
             beim_naechsten_dialog([](QWidget* w) {
                 auto* z = qobject_cast<TZuendzeitpunktformular*>(w);
                 ASSERT_NE(z, nullptr);
                 z->Stufenzahl->setValue(1);
                 z->AbStufe->setValue(1);
                 z->Zeitversatz->setText(QStringLiteral("1E12"));
                 z->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
             });
             d.Feld(QStringLiteral("Vollmasse3"))->setText(QStringLiteral("100"));
             d.Feld(QStringLiteral("Leermasse3"))->setText(QStringLiteral("100"));
             d.Aktion(QStringLiteral("ZuendungsZeitpunktCalc"))->trigger();
             d.Feld(QStringLiteral("Vollmasse3"))->setText(QStringLiteral("0"));
         },
         "Zuendung3", "Der errechnete Zündzeitpunkt der Stufe 3 darf höchstens 1.000.000.000.000 betragen."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        TZahlenEdit* feld = d.Feld(QString::fromLatin1(f.feld));
        const QString vorher = feld->text();
        const QString ziel = d.Feld(QString::fromLatin1(f.ziel))->text();
        feld->setText(QString::fromLatin1(f.eingabe));
        const qsizetype n = meldungen.texte.size();
        f.befehl();
        ASSERT_EQ(meldungen.texte.size(), n + 1);
        EXPECT_EQ(meldungen.texte.back(), QString::fromUtf8(f.meldung));
        EXPECT_EQ(d.Feld(QString::fromLatin1(f.ziel))->text(), ziel);
        feld->setText(vorher);
    }

    // A run and the write-back convert the targets on their own: with a
    // perigee below the centre of the Earth the target speed stays as
    // typed, in the field and in the vehicle.
    d.Feld(QStringLiteral("Perigaeum"))->setText(QStringLiteral("-7000"));
    const double geschw = feld(d, "Geschw");
    d.Aktion(QStringLiteral("Neuberechnen"))->trigger();
    EXPECT_EQ(feld(d, "Geschw"), geschw);
    d.Aktion(QStringLiteral("SchreibenButon"))->trigger();
    EXPECT_EQ(Zorbelliste[static_cast<std::size_t>(d.Designer.Zorbelnindex())].Geschwindigkeit, geschw);
    d.Feld(QStringLiteral("Perigaeum"))->setText(QStringLiteral("200"));

    // A pitch point between two far ones lies halfway, not at "INF".
    d.Feld(QStringLiteral("Umlenkzeit1"))->setText(QStringLiteral("1,5E308"));
    d.Feld(QStringLiteral("Umlenkzeit2"))->setText(QStringLiteral("1,7E308"));
    d.Aktion(QStringLiteral("IP2"))->trigger();
    EXPECT_DOUBLE_EQ(feld(d, "Umlenkzeit2"), 1.6e308);
    for (TZahlenEdit* e : d.findChildren<TZahlenEdit*>()) {
        EXPECT_FALSE(e->text().contains(QStringLiteral("INF"))) << e->objectName().toStdString();
        EXPECT_FALSE(e->text().contains(QStringLiteral("NaN"))) << e->objectName().toStdString();
    }
    d.close();
}

TEST_F(DesignerFenster, EingabefelderLoeschenUndEinstellungenBleiben)
{
    {
        TAufstiegsbahnEingabeForm& d = oeffnen();
        waehlen(d, kZweistufer);
        d.Aktion(QStringLiteral("Shortformat"))->setChecked(true);
        d.Aktion(QStringLiteral("ChangeZeit"))->setChecked(true);
        EXPECT_FALSE(d.Aktion(QStringLiteral("ChangeWinkel"))->isChecked());
        EXPECT_FALSE(d.Designer.Optionen.Winkelchange);
        d.Aktion(QStringLiteral("EingabefelderLoeschen"))->trigger();
        EXPECT_EQ(feld(d, "MaxG"), 0.0);
        EXPECT_EQ(feld(d, "Nutzlast"), 0.0);
        EXPECT_EQ(feld(d, "Perigaeum"), 0.0);
        EXPECT_EQ(feld(d, "Anzahl5"), 1.0);
        d.Feld(QStringLiteral("Nutzlast"))->setText(QStringLiteral("1234"));
        d.close();
    }
    TAufstiegsbahnEingabeForm& neu = oeffnen();
    EXPECT_EQ(feld(neu, "Nutzlast"), 1234.0);
    EXPECT_TRUE(neu.Aktion(QStringLiteral("Shortformat"))->isChecked());
    EXPECT_TRUE(neu.Designer.Optionen.Shortformat);
    EXPECT_FALSE(neu.Designer.Optionen.Winkelchange);
    EXPECT_EQ(neu.Designer.Modell.OptModus, TNoSelection);
    EXPECT_EQ(neu.Designer.Zorbelnindex(), 0);
}

TEST_F(DesignerFenster, UmrechnenLoeschenUndZorbelLoeschenBehaltenDieEingaben)
{
    TAufstiegsbahnEingabeForm& d = oeffnen();
    waehlen(d, kZweistufer);
    auto tippen = [&] {
        d.Feld(QStringLiteral("Nutzlast"))->setText(QStringLiteral("5000"));
        d.Feld(QStringLiteral("Vollmasse1"))->setText(QStringLiteral("123456"));
        d.Einfach->setChecked(false);
    };
    auto behalten = [&](const char* schritt) {
        SCOPED_TRACE(schritt);
        EXPECT_EQ(feld(d, "Nutzlast"), 5000.0);
        EXPECT_EQ(feld(d, "Vollmasse1"), 123456.0);
        EXPECT_FALSE(d.Einfach->isChecked());
    };
    for (QPushButton* knopf : {d.Button1, d.C3inV, d.BahnInVButton}) {
        tippen();
        knopf->click();
        behalten(knopf->text().toUtf8().constData());
    }
    // "Bahn in v" after the start conditions changed the azimuth to 90
    // degrees: no rotation term, 7819.04 + 11.61 m/s (worked by hand, see
    // ZielumrechnungenGegenVisViva).
    auto* start = ueber_menue<TAufstiegsbahnStartbedingungenForm>(d, "Startbedingungensetzen1");
    ASSERT_NE(start, nullptr);
    start->Inklination->setText(QStringLiteral("90"));
    start->OkButton->click();
    d.BahnInVButton->click();
    EXPECT_NEAR(feld(d, "Geschw"), 7830.65, 0.5);

    // "Eingabefelder löschen" keeps the mode and "Einfach".
    RadioSetzen(d.Rechenmodus, 0);
    d.Aktion(QStringLiteral("EingabefelderLoeschen"))->trigger();
    EXPECT_EQ(RadioIndex(d.Rechenmodus), 0);
    EXPECT_FALSE(d.Einfach->isChecked());
    EXPECT_EQ(feld(d, "Nutzlast"), 0.0);

    // "Zorbel(n) löschen", cancelled and then deleting the bound vehicle:
    // the fields stay.
    tippen();
    beim_naechsten_dialog([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    d.Aktion(QStringLiteral("ZorbelLoeschen"))->trigger();
    behalten("abgebrochen");
    EXPECT_EQ(d.Designer.Zorbelnindex(), kZweistufer);
    beim_naechsten_dialog([](QWidget* w) {
        auto* liste = w->findChild<QListWidget*>();
        liste->findItems(QStringLiteral("Zweistufer"), Qt::MatchExactly).at(0)->setCheckState(Qt::Checked);
        static_cast<QDialog*>(w)->accept();
    });
    d.Aktion(QStringLiteral("ZorbelLoeschen"))->trigger();
    ASSERT_EQ(Zorbelanzahl, 2);
    behalten("gebundene gelöscht");
    EXPECT_EQ(d.Designer.Zorbelnindex(), 0);
}

TEST_F(DesignerFenster, VorhandenerNameWirdMitFehlermeldungAbgewiesen)
{
    for (const char* befehl : {"ZorbelAnfuegen", "Zorbelumbenennen"}) {
        SCOPED_TRACE(befehl);
        TAufstiegsbahnEingabeForm& d = oeffnen();
        waehlen(d, kEinstufer);
        MeldungsFaenger meldungen;
        beim_naechsten_dialog([](QWidget* w) {
            auto* e = w->findChild<QLineEdit*>();
            e->setText(QStringLiteral("Dreistufer"));
            QTest::keyClick(e, Qt::Key_Return);
        });
        d.Aktion(QString::fromLatin1(befehl))->trigger();
        ASSERT_EQ(meldungen.texte.size(), 1);
        EXPECT_EQ(meldungen.texte[0], QString::fromUtf8(zorbeleditor::kNameVorhanden));
        EXPECT_EQ(meldungen.arten[0], QMessageBox::Critical);
        EXPECT_EQ(Zorbelanzahl, 3);
        EXPECT_EQ(d.Bezeichnung->title(), QStringLiteral("Einstufer"));
        EXPECT_EQ(Zorbelliste[static_cast<std::size_t>(d.Designer.Zorbelnindex())].Name, "Einstufer");
    }
}

TEST_F(DesignerFenster, VolleTabelleWirdVorDerNamensfrageAbgewiesen)
{
    for (int i = Zorbelanzahl + 1; i <= MaxZorbeln; ++i)
        Zorbelliste[static_cast<std::size_t>(i)].Name = std::string("Z").append(std::to_string(i));
    Zorbelanzahl = MaxZorbeln;
    TAufstiegsbahnEingabeForm& d = oeffnen();
    // A name question, if one came, would be answered with Cancel.
    bool gefragt = false;
    ModalBeantworter<QInputDialog> frage([&](QInputDialog* w) {
        gefragt = true;
        w->reject();
    });
    MeldungsFaenger meldungen;
    d.Aktion(QStringLiteral("ZorbelAnfuegen"))->trigger();
    EXPECT_FALSE(gefragt);
    ASSERT_EQ(meldungen.texte.size(), 1);
    EXPECT_EQ(meldungen.texte[0], QString::fromUtf8(zorbeleditor::kListeVoll));
    EXPECT_EQ(Zorbelanzahl, MaxZorbeln);
}

TEST_F(DesignerFenster, MenuekuerzelGehenDenTastenDesFeldesVor)
{
    // Ctrl+Z is also a field's undo: in the designer the menu's "Verändere
    // Zeit" wins, and the field keeps what was typed.
    TAufstiegsbahnEingabeForm& d = oeffnen();
    aktiv_zeigen(d);
    TZahlenEdit* nutzlast = d.Feld(QStringLiteral("Nutzlast"));
    const std::pair<Qt::Key, const char*> faelle[] = {{Qt::Key_Z, "ChangeZeit"}, {Qt::Key_W, "ChangeWinkel"}};
    for (const auto& [taste, aktion] : faelle) {
        SCOPED_TRACE(aktion);
        nutzlast->setFocus();
        QTest::keyClicks(nutzlast, QStringLiteral("12"));
        const QString text = nutzlast->text();
        QTest::keyClick(nutzlast, taste, Qt::ControlModifier);
        EXPECT_TRUE(d.Aktion(QString::fromLatin1(aktion))->isChecked());
        EXPECT_EQ(nutzlast->text(), text);
    }
    EXPECT_TRUE(d.Designer.Optionen.Winkelchange);
}

TEST_F(DesignerFenster, EingabeFrageMitFragezeichen)
{
    TAufstiegsbahnEingabeForm& d = oeffnen();
    bool symbol = false;
    beim_naechsten_dialog([&](QWidget* w) {
        const auto* l = w->findChild<QLabel*>(QStringLiteral("Symbol"));
        symbol = l && !l->pixmap().isNull();
        static_cast<QDialog*>(w)->reject();
    });
    EXPECT_FALSE(d.EingabeFrage(QStringLiteral("Titel"), QStringLiteral("Frage?")).has_value());
    EXPECT_TRUE(symbol);
}

TEST(Ereignistabelle, LiegtNebenDemDesignerUndNichtUeberDerZorbelliste)
{
    // Designer frame 800 x 560 with the vehicle list at its right side.
    struct Fall {
        const char* fall;
        QRect designer, flaeche;
        QSize tabelle;
        QPoint erwartet;
    };
    const Fall faelle[] = {
        {"rechts frei", {100, 100, 800, 560}, {0, 0, 1920, 1080}, {700, 400}, {910, 100}},
        {"links frei", {1100, 100, 800, 560}, {0, 0, 1920, 1080}, {700, 400}, {390, 100}},
        // No free side: the screen's lower right corner, below the list.
        {"untere rechte Ecke", {0, 0, 800, 560}, {0, 0, 1000, 700}, {500, 300}, {500, 400}},
        // The lower right corner would cover the list, the lower left not.
        {"untere linke Ecke", {0, 0, 800, 560}, {0, 0, 1000, 700}, {500, 400}, {0, 300}},
        // Too large to leave the list free anywhere: the lower right corner.
        {"zu gross", {0, 0, 800, 560}, {0, 0, 1000, 700}, {900, 650}, {100, 50}},
    };
    for (const Fall& f : faelle) {
        const QRect liste(f.designer.left() + 620, f.designer.top() + 60, 170, 300);
        EXPECT_EQ(EreignistabellePosition(f.designer, liste, f.tabelle, f.flaeche), f.erwartet) << f.fall;
    }
}

TEST_F(DesignerFenster, VergleichstabelleUnterDerBeschaeftigtSperre)
{
    TAufstiegsbahnEingabeForm& a = oeffnen();
    TAufstiegsbahnEingabeForm& b = oeffnen();
    bool gesperrt = false, anhalten_an = false;
    int aufrufe = 0;
    SetzeKeepAlive([&] {
        ++aufrufe;
        gesperrt = !b.Aktion(QStringLiteral("Neuberechnen"))->isEnabled() && !b.Zorbelnliste->isEnabled();
        anhalten_an = b.Aktion(QStringLiteral("Anhalten"))->isEnabled();
        QCoreApplication::processEvents();
    });
    a.Vergleichstabelle(Vergleichsart::Bahnparameter, {1, 2, 3});
    EXPECT_GT(aufrufe, 0);
    EXPECT_TRUE(gesperrt);
    EXPECT_TRUE(anhalten_an);
    EXPECT_EQ(beschriftungen(erg::ErgTab()), (std::vector<std::string>{"Zweistufer", "Einstufer", "Dreistufer"}));
    EXPECT_TRUE(b.Aktion(QStringLiteral("Neuberechnen"))->isEnabled());
    EXPECT_FALSE(b.Aktion(QStringLiteral("Anhalten"))->isEnabled());
    EXPECT_FALSE(TAufstiegsbahnEingabeForm::DesignerBeschaeftigt());
    // The list shows the vehicle bound last.
    EXPECT_EQ(a.Zorbelnliste->currentItem()->text(), QStringLiteral("Dreistufer"));

    // Esc in the other window during the first run stops the loop.
    bool gedrueckt = false;
    SetzeKeepAlive([&] {
        if (!gedrueckt) {
            gedrueckt = true;
            QTest::keyClick(&b, Qt::Key_Escape);
        }
        QCoreApplication::processEvents();
    });
    a.Vergleichstabelle(Vergleichsart::Aufstiegsparameter, {1, 2, 3});
    EXPECT_TRUE(gedrueckt);
    EXPECT_TRUE(beschriftungen(erg::ErgTab()).empty());
    EXPECT_TRUE(b.isVisible());  // Esc stops, it does not close
}

TEST_F(DesignerFenster, SchliessenWaehrendDerSchleifeSchliesstDanach)
{
    auto* d = &oeffnen();
    QPointer<TAufstiegsbahnEingabeForm> p(d);
    bool geschlossen = false;
    SetzeKeepAlive([&] {
        if (!geschlossen && p) {
            geschlossen = true;
            p->close();
            EXPECT_TRUE(p->isVisible());
        }
        QCoreApplication::processEvents();
    });
    d->Vergleichstabelle(Vergleichsart::Bahnparameter, {1, 2, 3});
    EXPECT_TRUE(geschlossen);
    EXPECT_FALSE(LaufSperre::LaufAktiv());
    for (int i = 0; i < 20 && p; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(p.isNull());
}

TEST_F(DesignerFenster, ErweiterungBekommtMenuesUndWirdGesperrt)
{
    QAction* fremd = nullptr;
    RegistriereDesignerErweiterung([&](TAufstiegsbahnEingabeForm& d) {
        fremd = d.Menue(QStringLiteral("Grafik"))->addAction(QStringLiteral("Höhe/Zeit"));
        d.Menue(QStringLiteral("Datei"))->addAction(QStringLiteral("HTML Export"));
    });
    TAufstiegsbahnEingabeForm& d = oeffnen();
    ASSERT_NE(fremd, nullptr);
    EXPECT_EQ(d.Menue(QStringLiteral("&Datei")), d.Menue(QStringLiteral("Datei")));
    bool gesperrt = false;
    d.Schleife([&] { gesperrt = !fremd->isEnabled(); });
    EXPECT_TRUE(gesperrt);
    EXPECT_TRUE(fremd->isEnabled());
}

TEST_F(DesignerFenster, FensterDasWaehrendDerSchleifeAufgehtIstGesperrt)
{
    // The designers share their data: one opened during another's loop is
    // locked with it and free again afterwards, its "Anhalten" armed.
    TAufstiegsbahnEingabeForm& a = oeffnen();
    TAufstiegsbahnEingabeForm* b = nullptr;
    bool gesperrt = false;
    ASSERT_TRUE(a.Schleife([&] {
        b = &oeffnen();
        gesperrt = !b->Aktion(QStringLiteral("Neuberechnen"))->isEnabled() && !b->Zorbelnliste->isEnabled() &&
                   b->Aktion(QStringLiteral("Anhalten"))->isEnabled() &&
                   b->Aktion(QStringLiteral("Schliessen"))->isEnabled();
    }));
    EXPECT_TRUE(gesperrt);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->Aktion(QStringLiteral("Neuberechnen"))->isEnabled());
    EXPECT_TRUE(b->Zorbelnliste->isEnabled());
    EXPECT_FALSE(b->Aktion(QStringLiteral("Anhalten"))->isEnabled());
}

// ---------------------------------------------------------------------------
// Sub-dialogs

TEST_F(DesignerFenster, StartbedingungenSealaunchOkUndSchliessen)
{
    TAufstiegsbahnEingabeForm& d = oeffnen();
    auto* s = ueber_menue<TAufstiegsbahnStartbedingungenForm>(d, "Startbedingungensetzen1");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Startvorgaben (Erde)"));
    const auto treffer = s->SpacEPorts->findItems(QStringLiteral("Äquator (Sealaunch)"), Qt::MatchExactly);
    ASSERT_EQ(treffer.size(), 1);
    s->Starthoehe->setText(QStringLiteral("100"));
    QTest::mouseClick(s->SpacEPorts->viewport(), Qt::LeftButton, {},
                      s->SpacEPorts->visualItemRect(treffer[0]).center());
    EXPECT_EQ(s->GeoBreite->Value(), 0.0);
    EXPECT_EQ(s->Starthoehe->Value(), 0.0);
    // The close box keeps the values the runs read.
    s->close();
    EXPECT_EQ(Startvorgaben.VorgabeGeoBreite, 28.8);

    auto* t = ueber_menue<TAufstiegsbahnStartbedingungenForm>(d, "Startbedingungensetzen1");
    ASSERT_NE(t, nullptr);
    t->Startwinkel->setText(QStringLiteral("85"));
    t->OkButton->click();
    EXPECT_EQ(Startvorgaben.VorgabeStartwinkel, 85.0);
}

TEST_F(DesignerFenster, FreiflugphaseModusUndZiellabel)
{
    Startvorgaben.FreiflugEndeVorgabe.art = 2;
    TAufstiegsbahnEingabeForm& d = oeffnen();
    auto* f = ueber_menue<TFreiflugphasenform>(d, "EinstellungenParkbahn1");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Ziellabel->text(), QStringLiteral("Nach ... Sekunden"));
    EXPECT_TRUE(f->WertEnde->isEnabled());
    f->OptionStart->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).at(1)->click();
    EXPECT_EQ(RadioIndex(f->OptionEnde), 1);
    EXPECT_EQ(f->Ziellabel->text(), QStringLiteral("Zielwert (inaktiv)"));
    EXPECT_FALSE(f->WertEnde->isEnabled());
    f->aktiv->setChecked(true);
    f->WertStart->setText(QStringLiteral("600"));
    f->close();
    EXPECT_EQ(Startvorgaben.FreiflugStartVorgabe.art, 1);
    EXPECT_EQ(Startvorgaben.FreiflugEndeVorgabe.art, 1);
    EXPECT_EQ(Startvorgaben.FreiflugStartVorgabe.Wert, 600.0);
    EXPECT_TRUE(Startvorgaben.FreiflugStartVorgabe.aktiv);
}

TEST_F(DesignerFenster, StufenteilerZuendungUndNullschub)
{
    // "Stufe teilen" on stage 2 of "Zweistufer" (20000/2000 kg, 180 kN at
    // sea level and in vacuum, 4000 m/s, 400 s from 150 s), cancelled.
    TAufstiegsbahnEingabeForm& d = oeffnen();
    waehlen(d, kZweistufer);
    d.Feld(QStringLiteral("Vollmasse2"))->setFocus();
    bool geprueft = false;
    beim_naechsten_dialog([&geprueft](QWidget* w) {
        [&] {
            auto* f = qobject_cast<TStufenteilungsFormular*>(w);
            ASSERT_NE(f, nullptr);
            EXPECT_DOUBLE_EQ(f->Feld("Zuendung2")->Value(), 150 + 400 + 0.04);
            f->Feld("Zuendung2")->setText(QStringLiteral("0"));
            f->findChild<QPushButton*>(QStringLiteral("Zuendungszeitpunkt"))->click();
            EXPECT_DOUBLE_EQ(f->Feld("Zuendung2")->Value(), 150 + 400 + 0.04);
            // Part 2 has no thrust yet: its burn time is refused, nothing changes.
            MeldungsFaenger meldungen;
            f->findChild<QPushButton*>(QStringLiteral("Spezimpuls2Calc"))->click();
            ASSERT_EQ(meldungen.texte.size(), 1);
            EXPECT_EQ(f->Feld("Dauer2")->Value(), 0.0);
            // Typing part 1's full mass gives part 2 the rest.
            QTest::keyClicks(f->Feld("Vollmasse1"), QStringLiteral("0"));
            EXPECT_EQ(f->Feld("Vollmasse1")->Value(), 200000.0);
            f->Feld("Vollmasse1")->setText(QStringLiteral("1200"));
            QTest::keyClicks(f->Feld("Vollmasse1"), QStringLiteral("0"));
            EXPECT_EQ(f->Feld("Vollmasse2")->Value(), 8000.0);
            geprueft = true;
        }();
        static_cast<QDialog*>(w)->reject();
    });
    d.Aktion(QStringLiteral("Stufeteilen1"))->trigger();
    EXPECT_TRUE(geprueft);
}

TEST_F(DesignerFenster, DatenbankstufenLoeschenUndWaehlen)
{
    for (const char* n : {"D", "C", "B", "A"}) {
        Stufentyp s;
        s.Name = n;
        s.Vollmasse = 1000;
        s.Schub = 20000;
        Stufendatenbank.push_back(s);
    }
    // Sorted first; ticking the first two of four leaves the third and fourth.
    beim_naechsten_dialog([](QWidget* w) {
        auto* a = qobject_cast<TStufenauswahlForm*>(w);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->liste->item(0)->text(), QStringLiteral("A"));
        a->liste->item(0)->setCheckState(Qt::Checked);
        a->liste->item(1)->setCheckState(Qt::Checked);
        a->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    menuebefehl("DelStufenfromDatabaseClick");
    ASSERT_EQ(Stufendatenbank.size(), 2u);
    EXPECT_EQ(Stufendatenbank[0].Name, "C");
    EXPECT_EQ(Stufendatenbank[1].Name, "D");

    // Picking a stage fills the clipboard, not the fields.
    TAufstiegsbahnEingabeForm& d = oeffnen();
    beim_naechsten_dialog([](QWidget* w) {
        auto* l = qobject_cast<TStufenlistenForm*>(w);
        ASSERT_NE(l, nullptr);
        l->Liste->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
        l->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    d.Aktion(QStringLiteral("StufeausDatenbankinZwischenablage1"))->trigger();
    EXPECT_TRUE(anwendung::Anwendungsdaten().Sicherungstufeaktiv);
    EXPECT_EQ(anwendung::Anwendungsdaten().Sicherungstufe.SchubVakuum, 20.0);
    EXPECT_EQ(feld(d, "Vollmasse1"), 0.0);

    // A stage whose burn time (propellant x impulse / thrust) is no number
    // does not go to the clipboard, so no paste writes "INF" into a field:
    // 1000 kg x 3000 m/s / 1E-310 N.
    Stufendatenbank[0].Impuls = 3000;
    Stufendatenbank[0].Schub = 1e-310;
    MeldungsFaenger meldungen;
    beim_naechsten_dialog([](QWidget* w) {
        auto* l = qobject_cast<TStufenlistenForm*>(w);
        ASSERT_NE(l, nullptr);
        l->Liste->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        l->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    d.Aktion(QStringLiteral("StufeausDatenbankinZwischenablage1"))->trigger();
    ASSERT_EQ(meldungen.texte.size(), 1);
    EXPECT_EQ(meldungen.texte[0],
              QStringLiteral("Die errechnete Brenndauer der gewählten Datenbankstufe ist keine gültige Zahl."));
    EXPECT_EQ(anwendung::Anwendungsdaten().Sicherungstufe.SchubVakuum, 20.0);
}

TEST_F(DesignerFenster, StufenzeilenMitMasseUeberEinerLeerenStufeFolgenDerRaketengleichung)
{
    // "Electron" (stage 1: 10200/950 kg, 159,087/185,602 kN over 152 s,
    // 3049,9 m/s; stage 2: 2300/250 kg, 0/17,238 kN for 400 s from 155 s,
    // 3363,7 m/s; payload 300 kg, fairing 50 kg; vertical flight) with
    // 1000 kg typed into stage 4's full mass and stage 3 left empty, run
    // through the window as a user does it.
    // Stage 1's thrust needs 185602 / 3049,9 = 60,855 kg/s: its 9250 kg
    // last its 152 s. Its thrust lies between the sea-level 159,087 kN and
    // 159,087 + 1,0135 * 26,515 = 185,96 kN, so its exhaust speed between
    // 2614,2 and 3055,8 m/s. The stack of stage 1 weighs 10200 + 2300 + 300
    // (+ 50 fairing) kg, 9250 kg less at burnout:
    //   peak speed <= 3055,8 ln(12850 / 3550) = 3930,9 m/s,
    //   peak speed >= 2614,2 ln(12800 / 3600) - 9,798 m/s^2 * 152 s
    //   = 1826,8 m/s less its drag, at most the full run's largest drag
    //   deceleration ("MaxQ", the same flight up to stage 1's burnout) over
    //   152 s.
    // Stage 2: exhaust speed at most 1,0135 * 3363,7 = 3409,1 m/s:
    //   peak speed <= 3930,9 + 3409,1 ln(2650 / 550) = 9291,4 m/s.
    // Stage 1 climbs at most 3930,9 m/s * 152 s = 597,5 km while it burns
    // and then coasts up from there with at most 3930,9 m/s: by the energy,
    // below 1689 km; its orbit, with at most the 465,1 m/s of the Earth's
    // rotation added, reaches below 2018 km.
    TAufstiegsbahnEingabeForm& d = mit_mitgeliefertem("Electron");
    MeldungsFaenger meldungen;
    d.Feld(QStringLiteral("Vollmasse4"))->setText(QStringLiteral("1000"));
    RadioSetzen(d.Rechenmodus, 2);  // "Apo und Perigäum"
    d.Einfach->setChecked(true);
    d.Aktion(QStringLiteral("Neuberechnen"))->trigger();
    EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.value(0).toStdString();

    const erg::TErgebnisTabelle mit_stufe_4 = erg::ErgTab();
    const double v1 = wert(mit_stufe_4, "Stufe 1 Maximalgeschwindigkeit");
    const double v2 = wert(mit_stufe_4, "Stufe 2 Maximalgeschwindigkeit");
    EXPECT_LE(v1, 3930.9);
    const double max_q = wert(mit_stufe_4, "MaxQ / Zeitpunkt:");
    ASSERT_GT(max_q, 0.0);
    EXPECT_GE(v1, 1826.8 - max_q * 152.0);
    EXPECT_GT(v2, v1);
    EXPECT_LE(v2, 9291.4);
    // The empty stage 3 flies no run of its own: it has no rows, and no
    // cell of the report is not a number.
    for (const std::string& b : beschriftungen(mit_stufe_4))
        EXPECT_NE(b.rfind("Stufe 3 ", 0), 0u) << b;
    for (int r = 0; r < mit_stufe_4.RowCount(); ++r)
        for (int c = 0; c < mit_stufe_4.ColCount(); ++c)
            EXPECT_EQ(mit_stufe_4.Cell(c, r).find("NaN"), std::string::npos)
                << mit_stufe_4.Cell(0, r) << ": " << mit_stufe_4.Cell(c, r);
    const double h1 = wert(mit_stufe_4, "Stufe 1 Maximalhöhe/Weite");
    EXPECT_GT(h1, 0.0);
    EXPECT_LT(h1, 1689.0);
    // Stage 1 falls back (suborbital): its orbit at burnout dips below the
    // surface, never below the centre of the Earth, and reaches no higher
    // than the energy allows.
    const double peri1 = wert(mit_stufe_4, "Stufe 1 Perigäum / Apogäum");
    const double apo1 = wert(mit_stufe_4, "Stufe 1 Perigäum / Apogäum", 3);
    EXPECT_GT(peri1, -6378.1);
    EXPECT_LT(peri1, 0.0);
    EXPECT_GT(apo1, 0.0);
    EXPECT_LT(apo1, 2018.0);
    // Stage 2, the last that burns, burns to the end of the table as in the
    // full run, with the site's surface speed as the full run has it (465,1
    // cos 39,26 = 360,0 m/s; the per-stage runs took the equator's 465,1):
    // its orbit is the one the full run ends on, to the display's last
    // digit. (Not the orbit at stage 1's burnout, before the 3-s coast.)
    const double peri = wert(mit_stufe_4, "Perigäum / Apogäum");
    const double apo = wert(mit_stufe_4, "Perigäum / Apogäum", 3);
    EXPECT_NEAR(wert(mit_stufe_4, "Stufe 2 Perigäum / Apogäum"), peri, std::fabs(peri) * 1e-4);
    EXPECT_NEAR(wert(mit_stufe_4, "Stufe 2 Perigäum / Apogäum", 3), apo, std::fabs(apo) * 1e-4);

    // The 1000 kg of stage 4, which never burns, leave with the first row:
    // stage 1 flies as without them.
    d.Feld(QStringLiteral("Vollmasse4"))->setText(QStringLiteral("0"));
    d.Aktion(QStringLiteral("Neuberechnen"))->trigger();
    EXPECT_NEAR(wert(erg::ErgTab(), "Stufe 1 Maximalgeschwindigkeit"), v1, 1.0);
    EXPECT_NEAR(wert(erg::ErgTab(), "Stufe 1 Maximalhöhe/Weite"), h1, 1.0);
    EXPECT_TRUE(meldungen.texte.isEmpty());
    d.close();
}

TEST_F(DesignerFenster, StufeOhneTreibstoffSchiebtNicht)
{
    // "Electron" through the window, mode "Apo und Perigäum", "Neuberechnen";
    // then stage 2's full mass set to its dry mass, 250 kg, its thrust and
    // burn time left as they are. Without propellant stage 2 gives no thrust:
    // the vehicle is no faster than stage 1's propellant makes it with the
    // empty stage 2 and the payload on top, 9250 kg at 185,602 kN / 3049,9
    // m/s (60,855 kg/s), the thrust at most 159,087 + 1,0135 * 26,515 =
    // 185,96 kN, so the exhaust speed at most 3055,8 m/s (fairing left out):
    //   3055,8 ln((10200 + 250 + 300) / (950 + 250 + 300)) = 6018,2 m/s,
    // plus the Earth's rotation, 465,1 m/s: 6483,3 m/s, and slower than the
    // vehicle as shipped. (It reached 10 451,2 m/s, on an escape orbit.)
    TAufstiegsbahnEingabeForm& d = mit_mitgeliefertem("Electron");
    MeldungsFaenger meldungen;
    RadioSetzen(d.Rechenmodus, 2);  // "Apo und Perigäum"
    d.Aktion(QStringLiteral("Neuberechnen"))->trigger();
    const double wie_geliefert = wert(erg::ErgTab(), "Bahnneigung / letzte Geschwindigkeit", 3);
    ASSERT_GT(wie_geliefert, 0.0);

    ASSERT_EQ(feld(d, "Leermasse2"), 250.0);
    d.Feld(QStringLiteral("Vollmasse2"))->setText(QStringLiteral("250"));
    d.Aktion(QStringLiteral("Neuberechnen"))->trigger();
    EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.value(0).toStdString();
    const double leer = wert(erg::ErgTab(), "Bahnneigung / letzte Geschwindigkeit", 3);
    EXPECT_GT(leer, 0.0);
    EXPECT_LE(leer, 6483.3);
    EXPECT_LT(leer, wie_geliefert);
    d.close();
}

// Start acceleration of the shipped vehicle `name` at lift-off, worked from
// its file: the sea-level thrust of the stages lit at 0 s over the whole
// mass with the payload, less the gravity at the start height. The shipped
// fairings leave at 0 s: the first step's mean mass holds half of it.
double startbeschleunigung(const std::string& name)
{
    const Zorbelntyp& z = Zorbelliste[static_cast<std::size_t>(zorbel_nummer(name))];
    EXPECT_EQ(z.VerkleidungAbwurfzeitpunkt, 0.0);
    double schub = 0, masse = z.Nutzlast + z.Verkleidung / 2.0;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(z.Stufenzahl); ++i) {
        masse += z.Anzahl[i] * z.Vollmasse[i];
        if (z.Zuendungszeit[i] <= 0)
            schub += z.Anzahl[i] * z.SchubBoden[i];
    }
    const double r = 6378100.0 + z.Hoehe;
    return schub / masse - 6.67408e-11 * 5.9722e24 / (r * r);
}

TEST_F(DesignerFenster, FernVomAequatorHebtDasFahrzeugAb)
{
    // "Sojus-2.1b" from its site at 46 degrees and "Ariane 5 ECA" with the
    // latitude 60 typed into "Startbedingungen", both as shipped ("Einfach"
    // unchecked, straight up, "Apo und Perigäum"): their thrust points up at
    // the site, so they climb with the start acceleration worked from their
    // files (thrust over mass less gravity) past 100 km. (With the thrust on
    // the frame's y axis only cos 46 of it pointed up: the Sojus ended after
    // 5,6 s at 0,007 km.) Straight up, the orbit's plane holds the site's
    // vertical and the eastward speed of the Earth's rotation: its
    // inclination is the latitude.
    mitgelieferte_zorbeln_laden();
    TAufstiegsbahnEingabeForm& d = oeffnen();
    aktiv_zeigen(d);
    MeldungsFaenger meldungen;
    struct Fall {
        const char* name;
        double breite;  // typed into "Startbedingungen"; 0: the site's
    };
    for (const Fall f : {Fall{"Sojus-2.1b", 0}, Fall{"Ariane 5 ECA", 60}}) {
        SCOPED_TRACE(f.name);
        waehlen(d, zorbel_nummer(f.name));
        ASSERT_EQ(d.Bezeichnung->title(), QString::fromUtf8(f.name));
        ASSERT_FALSE(d.Einfach->isChecked());
        double breite = Zorbelliste[static_cast<std::size_t>(zorbel_nummer(f.name))].Startinkl;
        if (f.breite != 0) {
            auto* start = ueber_menue<TAufstiegsbahnStartbedingungenForm>(d, "Startbedingungensetzen1");
            ASSERT_NE(start, nullptr);
            start->GeoBreite->setText(QStringLiteral("60"));
            start->OkButton->click();
            breite = f.breite;
        }
        RadioSetzen(d.Rechenmodus, 2);  // "Apo und Perigäum"
        d.Aktion(QStringLiteral("Neuberechnen"))->trigger();
        EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.value(0).toStdString();
        const erg::TErgebnisTabelle& t = erg::ErgTab();
        EXPECT_NEAR(wert(t, "Startbeschleunigung:"), startbeschleunigung(f.name), 0.01);
        EXPECT_GT(wert(t, "Maximale / letzte Höhe:"), 100.0);
        EXPECT_NEAR(wert(t, "Bahnneigung / letzte Geschwindigkeit"), breite, 0.05);
    }
}

// The time of the event `name` in the table window's grid ("355,0 s");
// NaN without it.
double ereigniszeit(const std::string& name)
{
    const erg::TErgebnisTabelle& t = erg::Tabellenform().erg;
    for (int r = 1; r < t.RowCount(); ++r)
        if (t.Cell(0, r) == name) {
            const std::string z = t.Cell(1, r);
            return zahl(z.substr(0, z.find(' ')));
        }
    return std::nan("");
}

TEST_F(DesignerFenster, BerichtZaehltJedeZeitAufDerUhrDerZeilen)
{
    // "Electron" (stage 1 from 0 s for 152 s, stage 2 from 155 s for 400 s)
    // on the pitch programme of data/shipped/QUELLEN.txt with 280 kg,
    // "Apo und Perigäum", with a coast phase typed into "Einstellungen
    // Parkbahn ..." ("Apogäumsanhebung (Freiflug bis Apo)" from 300 s,
    // "Wenn Apogäum erreicht"); then the same with both ignitions, the
    // fairing's jettison and the coast's start 10 s later: the same flight,
    // 10 s later (the pitch programme counts from the first ignition). By
    // hand: the maximum time is the table's, from the first ignition to the
    // last burnout, 155 + 400 - 0 = 165 + 400 - 10 = 555 s; the burn after
    // the coast ends the run with thrust, so the mission time is the burn
    // time plus the coast; the mission lasts from the event "Start" (at
    // the first ignition) to "Sim End"; every span of the report is that of
    // the flight lit at 0, every moment (events, MaxQ) 10 s later. (With
    // the first ignition at 10 s the burn time read the moment 564,96 s
    // against 555,00 s of maximum and 554,96 s of mission time, and a coast
    // went into the burn time but not into the mission time.)
    TAufstiegsbahnEingabeForm& d = mit_mitgeliefertem("Electron");
    MeldungsFaenger meldungen;
    const double zeiten[] = {14, 36.6, 80, 130, 200, 300.4, 450, 599, 800},
                 winkel[] = {79.5, 68.4, 52, 35, 21, 13.8, -1, -11.9, -10};
    for (int i = 0; i < 9; ++i) {
        d.Feld(QStringLiteral("Umlenkzeit%1").arg(i + 1))->SetValue(zeiten[i]);
        d.Feld(QStringLiteral("Winkel%1").arg(i + 1))->SetValue(winkel[i]);
    }
    d.Feld(QStringLiteral("Nutzlast"))->SetValue(280);
    RadioSetzen(d.Rechenmodus, 2);  // "Apo und Perigäum"
    struct Bericht {
        double brenn = 0, max = 0, frei = 0, mission = 0, maxq = 0, start = 0, ende = 0;
    };
    auto fliegen = [&](double spaeter) {
        d.Feld(QStringLiteral("Zuendung1"))->SetValue(spaeter);
        d.Feld(QStringLiteral("Zuendung2"))->SetValue(155 + spaeter);
        d.Feld(QStringLiteral("Abwurfzeitpunkt"))->SetValue(spaeter);
        Bericht b;
        auto* f = ueber_menue<TFreiflugphasenform>(d, "EinstellungenParkbahn1");
        if (!f)
            return b;
        RadioSetzen(f->OptionStart, 0);
        RadioSetzen(f->OptionEnde, 0);
        f->WertStart->SetValue(300 + spaeter);
        f->aktiv->setChecked(true);
        f->OkButton->click();
        d.Aktion(QStringLiteral("Neuberechnen"))->trigger();
        EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.value(0).toStdString();
        const erg::TErgebnisTabelle& t = erg::ErgTab();
        b.brenn = wert(t, "Brennzeit / Maximalzeit");
        b.max = wert(t, "Brennzeit / Maximalzeit", 3);
        b.frei = wert(t, "Freiflugphase / Missionszeit");
        b.mission = wert(t, "Freiflugphase / Missionszeit", 3);
        b.maxq = wert(t, "MaxQ / Zeitpunkt:", 3);
        b.start = ereigniszeit("Start");
        b.ende = ereigniszeit("Sim End");
        return b;
    };
    const Bericht a = fliegen(0), b = fliegen(10);
    for (const Bericht* r : {&a, &b}) {
        SCOPED_TRACE(r == &a ? "Zündung bei 0 s" : "Zündung bei 10 s");
        EXPECT_EQ(r->max, 555.0);
        EXPECT_LE(r->brenn, r->max);
        EXPECT_GT(r->frei, 1.0);
        EXPECT_NEAR(r->mission, r->brenn + r->frei, 0.011);  // cells of 2 and 3 decimals
        EXPECT_NEAR(r->ende - r->start, r->mission, 0.06);   // events of 1 decimal
    }
    EXPECT_EQ(a.start, 0.0);
    EXPECT_EQ(b.start, 10.0);
    EXPECT_EQ(b.brenn, a.brenn);
    EXPECT_EQ(b.max, a.max);
    EXPECT_EQ(b.frei, a.frei);
    EXPECT_EQ(b.mission, a.mission);
    EXPECT_NEAR(b.ende, a.ende + 10.0, 1e-9);
    EXPECT_NEAR(b.maxq, a.maxq + 10.0, 1e-9);
}

TEST_F(DesignerFenster, EreignisseNachDerFreiflugphaseStehenAufDerGeflogenenBahn)
{
    // "Electron" (stage 1 from 0 s for 152 s; stage 2 from 155 s, 17,238 kN
    // at 3363,7 m/s) without a pitch programme (it climbs steeply: above
    // 80 km before stage 1's burnout), with half of stage 2's propellant
    // (full mass 250 + 1025 kg: its thrust ends 1025 * 3363,7 / 17238 =
    // 200,01 s after its ignition), without the acceleration limit (which
    // would stretch stage 1's burn), with the stages' burnouts and ignitions
    // in the event list, "Apo und Perigäum", and a coast typed into
    // "Einstellungen Parkbahn ...": "Apogäumsanhebung (Freiflug bis Apo)"
    // from 145 s, "Wenn Apogäum erreicht". The coast starts at the first row
    // after 145 s, 145,04 s, and lasts c s (the report's "Freiflugphase");
    // the burns after it are flown c s later than the stages' times: by hand
    // "Brennschluss 1" at 152 + c, "Zündung 2" at 155 + c and "Brennschluss
    // 2" at 155 + c + 200,01 s. Every event is a state of the flight: its
    // height is not below 0, and its height, speed and distance are those of
    // the row flying at its moment (the row at or last before it). The
    // coast's start "Freiflugphase" has no row of its own (its row holds the
    // coast's end, "Antriebsphase"): its height lies within one step's climb
    // of the row before. Both engines. (The events after the coast took the
    // rows flown a coast's length before them: "Zündung 2" at 155 s showed
    // the coast's end, "Brennschluss 2" a row 35 s before the burnout.)
    TAufstiegsbahnEingabeForm& d = mit_mitgeliefertem("Electron");
    MeldungsFaenger meldungen;
    ASSERT_EQ(feld(d, "Umlenkzeit1"), 0.0);
    ASSERT_EQ(feld(d, "Zuendung2"), 155.0);
    d.Feld(QStringLiteral("Vollmasse2"))->setText(QStringLiteral("1275"));
    d.Feld(QStringLiteral("MaxG"))->setText(QStringLiteral("0"));
    d.Aktion(QStringLiteral("IncludeBurnoutTimes"))->trigger();
    d.Aktion(QStringLiteral("IncludeIgnitionTimes"))->trigger();
    RadioSetzen(d.Rechenmodus, 2);  // "Apo und Perigäum"
    auto* f = ueber_menue<TFreiflugphasenform>(d, "EinstellungenParkbahn1");
    ASSERT_NE(f, nullptr);
    RadioSetzen(f->OptionStart, 0);
    RadioSetzen(f->OptionEnde, 0);
    f->WertStart->SetValue(145);
    f->aktiv->setChecked(true);
    f->OkButton->click();

    const double brenndauer2 = 1025.0 * 3363.7 / 17238.0;
    for (bool einfach : {false, true}) {
        SCOPED_TRACE(einfach ? "Einfach" : "zweites Verfahren");
        d.Einfach->setChecked(einfach);
        d.Aktion(QStringLiteral("Neuberechnen"))->trigger();
        EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.value(0).toStdString();
        const TAufstiegslauf& l = *d.Designer.Lauf;
        const TErgebnisRecord& R = l.Aufstiegsergebnis;
        const double c = R.Freiflugphase;
        ASSERT_GT(c, 1.0);
        EXPECT_NEAR(wert(erg::ErgTab(), "Freiflugphase / Missionszeit"), c, 0.005);
        // The row flying at moment t: the last one at or before it.
        auto zeile_bei = [&l, &R](double t) -> const TAufstiegssimRecord* {
            for (int j = R.Index; j >= 0; --j)
                if (l.Aufstiegsdaten[static_cast<std::size_t>(j)].t <= t + 1e-6)
                    return &l.Aufstiegsdaten[static_cast<std::size_t>(j)];
            return nullptr;
        };
        std::map<std::string, double> zeiten;
        for (const TUmlenkpunktRecord& u : R.Umlenkpunkte) {
            SCOPED_TRACE(u.Bezeichnung);
            zeiten[u.Bezeichnung] = u.zeitpunkt;
            EXPECT_GE(u.Hoehe, 0.0);
            const TAufstiegssimRecord* z = zeile_bei(u.zeitpunkt);
            ASSERT_NE(z, nullptr);
            if (u.Bezeichnung == "Freiflugphase") {
                EXPECT_NEAR(u.zeitpunkt, 145.04, 1e-9);
                EXPECT_NEAR(z->t, 145.0, 1e-9);
                EXPECT_NEAR(u.Hoehe, z->Hoehe, z->v * R.dt);
                continue;
            }
            EXPECT_LT(u.zeitpunkt - z->t, R.dt);
            EXPECT_EQ(u.Hoehe, z->Hoehe);
            EXPECT_EQ(u.v, z->v);
            EXPECT_EQ(u.Dist, z->sxunkorrigiert);
        }
        EXPECT_NEAR(zeiten["Antriebsphase"], 145.04 + c, 1e-6);
        EXPECT_NEAR(zeiten["Brennschluss 1"], 152.0 + c, 1e-6);
        EXPECT_NEAR(zeiten["Zündung 2"], 155.0 + c, 1e-6);
        EXPECT_NEAR(zeiten["Brennschluss 2"], 155.0 + c + brenndauer2, 1e-6);
        // The table window shows the burnout at that moment.
        EXPECT_NEAR(ereigniszeit("Brennschluss 2"), 155.0 + c + brenndauer2, 0.05);
    }
}

TEST_F(DesignerFenster, BrennenNachDerFreiflugphaseEndetAnDerOberflaeche)
{
    // "H-IIA 202" as shipped, "Apo und Perigäum", the stages' ignitions and
    // burnouts in the event list, with a coast typed into "Einstellungen
    // Parkbahn ...", from 150 s, "Wenn Apogäum erreicht": at 150 s it climbs nearly
    // straight up at 1200 m/s, coasts to its highest point near 181 km, and
    // the burn after the coast pushes along the velocity as it falls back
    // (with "LEO → GEO Transfer" the second burn). The flight meets the
    // surface and the run ends there: no row up to the last one and no event
    // lies below the surface, the last row and "Sim End" are on it, and the
    // report shows a flight that reached no orbit: the last height 0, a
    // perigee below the surface and the target's, a last speed below the
    // escape speed at the surface, sqrt(2 G M / R) = 11.179,8 m/s. Both
    // engines. (The burn flew on through the Earth until 80 km from its
    // centre: rows down to -6.294 km, "Sim End" at 100.237 m/s.)
    TAufstiegsbahnEingabeForm& d = mit_mitgeliefertem("H-IIA 202");
    MeldungsFaenger meldungen;
    d.Aktion(QStringLiteral("IncludeBurnoutTimes"))->trigger();
    d.Aktion(QStringLiteral("IncludeIgnitionTimes"))->trigger();
    RadioSetzen(d.Rechenmodus, 2);  // "Apo und Perigäum"
    const double flucht = std::sqrt(2.0 * 6.67408e-11 * 5.9722e24 / 6378100.0);
    for (const int modus : {0, 3}) {  // "Apogäumsanhebung", "LEO → GEO Transfer"
        auto* f = ueber_menue<TFreiflugphasenform>(d, "EinstellungenParkbahn1");
        ASSERT_NE(f, nullptr);
        RadioSetzen(f->OptionStart, modus);
        RadioSetzen(f->OptionEnde, 0);
        f->WertStart->SetValue(150);
        f->aktiv->setChecked(true);
        f->OkButton->click();
        for (bool einfach : {false, true}) {
            SCOPED_TRACE(testing::Message() << "Modus " << modus << (einfach ? " Einfach" : " zweites Verfahren"));
            d.Einfach->setChecked(einfach);
            d.Aktion(QStringLiteral("Neuberechnen"))->trigger();
            EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.value(0).toStdString();
            const TAufstiegslauf& l = *d.Designer.Lauf;
            const TErgebnisRecord& R = l.Aufstiegsergebnis;
            ASSERT_GT(R.Freiflugphase, 0.0);  // the coasts ran
            for (int j = 0; j <= R.Index; ++j)
                ASSERT_GE(l.Aufstiegsdaten[static_cast<std::size_t>(j)].Hoehe, 0.0) << j;
            EXPECT_EQ(l.Aufstiegsdaten[static_cast<std::size_t>(R.Index)].Hoehe, 0.0);
            for (const TUmlenkpunktRecord& u : R.Umlenkpunkte)
                EXPECT_GE(u.Hoehe, 0.0) << u.Bezeichnung;
            ASSERT_FALSE(R.Umlenkpunkte.empty());
            EXPECT_EQ(R.Umlenkpunkte.back().Bezeichnung, "Sim End");
            EXPECT_EQ(R.Umlenkpunkte.back().Hoehe, 0.0);
            const erg::TErgebnisTabelle& t = erg::ErgTab();
            EXPECT_GT(wert(t, "Maximale / letzte Höhe:"), 150.0);
            EXPECT_EQ(wert(t, "Maximale / letzte Höhe:", 3), 0.0);
            EXPECT_LT(wert(t, "Perigäum / Apogäum"), 0.0);
            EXPECT_LT(wert(t, "Perigäum / Apogäum"), wert(t, "Zielperigäum / -apogäum"));
            EXPECT_LT(wert(t, "Bahnneigung / letzte Geschwindigkeit", 3), flucht);
            // The least height is the contact, not the start of the row
            // that met the surface.
            EXPECT_EQ(wert(t, "Minimale Sattelhöhe / Brennschlussdistanz"), 0.0);
        }
    }
}

TEST_F(DesignerFenster, StufeOhneTreibstoffVorIhremBrennschlussMeldetIhrEnde)
{
    // "Electron" with half of stage 2's propellant (full mass 250 + 1025 kg),
    // its burn time of 400 s from 155 s left as entered, without the
    // acceleration limit ("Max-G" 0, which would stretch stage 1's burn),
    // with the stage burnouts in the event list: its 17,238 kN at 3363,7 m/s
    // use 5,125 kg/s, so the 1025 kg last 200,0 s. "Brennschluss 2" stands at 155 + 200 =
    // 355,0 s, the burn time ("Brennzeit / Maximalzeit") is that moment, and
    // the report says that stage 2 ran dry after 200,0 s of its 400,0 s.
    // (The burn time counted the 133 s of flight without thrust, and the
    // event list had no "Brennschluss 2".)
    TAufstiegsbahnEingabeForm& d = mit_mitgeliefertem("Electron");
    MeldungsFaenger meldungen;
    ASSERT_EQ(feld(d, "Leermasse2"), 250.0);
    ASSERT_NEAR(feld(d, "Schub2"), 17.238, 0.01);
    d.Feld(QStringLiteral("Vollmasse2"))->setText(QStringLiteral("1275"));
    d.Feld(QStringLiteral("MaxG"))->setText(QStringLiteral("0"));
    d.Aktion(QStringLiteral("IncludeBurnoutTimes"))->trigger();
    RadioSetzen(d.Rechenmodus, 2);  // "Apo und Perigäum"
    d.Aktion(QStringLiteral("Neuberechnen"))->trigger();
    EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.value(0).toStdString();

    const double aus = 155.0 + 1025.0 * 3363.7 / 17238.0;
    const erg::TErgebnisTabelle& ereignisse = erg::Tabellenform().erg;
    int zeile = -1;
    for (int r = 1; r < ereignisse.RowCount(); ++r)
        if (ereignisse.Cell(0, r) == "Brennschluss 2")
            zeile = r;
    ASSERT_GT(zeile, 0);
    const std::string zeitpunkt = ereignisse.Cell(1, zeile);  // "355,0 s"
    EXPECT_NEAR(zahl(zeitpunkt.substr(0, zeitpunkt.find(' '))), aus, 0.05);
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    EXPECT_NEAR(wert(t, "Brennzeit / Maximalzeit"), aus, 0.05);
    EXPECT_NEAR(wert(t, "Stufe 2 Treibstoff verbraucht nach / eingegebene Brenndauer"), aus - 155.0, 0.05);
    EXPECT_EQ(wert(t, "Stufe 2 Treibstoff verbraucht nach / eingegebene Brenndauer", 3), 400.0);
    // The shipped stages burn as long as their propellant lasts: no such row.
    d.Feld(QStringLiteral("Vollmasse2"))->setText(QStringLiteral("2300"));
    d.Aktion(QStringLiteral("Neuberechnen"))->trigger();
    for (const std::string& b : beschriftungen(erg::ErgTab()))
        EXPECT_EQ(b.find("Treibstoff verbraucht"), std::string::npos) << b;
}

}  // namespace
