/*
 * Drives the vehicle list, the vehicle editor and the stage-list dialog as real widgets and
 * compares what they show with the global vehicle table, the global stage lists and the files on
 * disk. The editor would wait for a user, so tests replace the static hook EditorZeigen with a
 * function that fills in fields and returns a dialog result. The list's click methods then run
 * their normal course around it. Where a stage button opens its dialog itself, a zero timer queued
 * beforehand operates that dialog. Table and stage lists count from 1 while widget rows count from
 * 0, so row 1 in the list is Zorbelliste[2].
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <filesystem>

#include "common/test_env.hpp"
#include "core/keepalive.hpp"
#include "platform/atomic_save.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/editors/editors_menu_qt.hpp"
#include "vehicles/editors/stufenverwaltung_dialog.hpp"
#include "vehicles/model/vehicle_commands.hpp"
#include "vehicles/editors/zorbel_editor_dialog.hpp"
#include "vehicles/model/zorbeldatei.hpp"
#include "vehicles/model/zorbelnio.hpp"
#include "vehicles/model/zorbelordner.hpp"

namespace fs = std::filesystem;

namespace {

// Gives a test its own folder with copies of one vehicle file and the five stage lists, because
// saving and closing dialogs write to these files. The vehicle table, the stage lists and the
// application state are global, so SetUp loads or resets them before a test starts.
class EditorUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The trailing slash is needed: file names are appended to this string directly, here and
        // in the tests.
        ordner = testenv::make_temp_dir("editor") + "/";
        fs::copy_file(std::string(ZORBEL_TEST_DATA) + "/vehicles/befehle/Flotte_A.qivdat", ordner + "Flotte_A.qivdat");
        for (const char* f : {"Booster.stuf", "Erststufe.stuf", "Oberstufe.stuf", "Kickstufe.stuf", "gesamt.stuf"})
            fs::copy_file(std::string(ZORBEL_TEST_DATA) + "/vehicles/stufen/" + f, ordner + f);
        // The data folder comes first, because the steps after it work with the files in it and
        // the vehicle file is named without a path.
        SetzeZorbelDatenordner(ordner);
        ZorbelnioZuruecksetzen();
        ZorbelnioInitialisieren();
        ZorbeldateiLesen("Flotte_A.qivdat");
        // The state is replaced as a whole after reading, so Modified starts out false. Dateiname
        // must be set after this, since the assignment would wipe it; it is the path that saving
        // writes to.
        anwendung::Anwendungsdaten() = anwendung::Zustand{};
        anwendung::Anwendungsdaten().Dateiname = ordner + "Flotte_A.qivdat";
    }
    void TearDown() override
    {
        // The hook is static and outlives the test, while some replacements capture local
        // variables by reference. Putting the default back keeps a later test from calling into a
        // finished one.
        Tzorbelnauswahlformular::EditorZeigen() = [](Teingabeformular& e) { return e.Editshow(); };
        SetzeZorbelDatenordner("");
        ZorbelnioZuruecksetzen();
    }
    std::string ordner;
};

// Follows one change from the editor's fields through the table into the saved file, then shows
// that a refused change leaves table and list alone.
TEST_F(EditorUi, AendernUndSpeichernSchreibtDieDatei)
{
    auto* liste = new Tzorbelnauswahlformular;
    ASSERT_EQ(liste->liste->count(), 3);
    EXPECT_EQ(liste->liste->currentRow(), 0);
    liste->liste->setCurrentRow(1);
    liste->ListeClick();
    ASSERT_TRUE(liste->Viewer()->isVisible());
    EXPECT_EQ(liste->Viewer()->Qivname->text(), "Beta");

    // Stands in for the user: it types and reports Accepted without clicking "OK". Filling voll,
    // leer and impuls of stage 2 completes that stage, hence the stage count of 2 below.
    Tzorbelnauswahlformular::EditorZeigen() = [](Teingabeformular& e) {
        e.Qivname->setText("Beta Neu");
        e.nutzlast->setText("650");
        e.verluste->setText("99999");  // does not survive
        e.voll[2]->setText("8000,5");
        e.leer[2]->setText("900");
        e.impuls[2]->setText("4400");
        return static_cast<int>(QDialog::Accepted);
    };
    liste->AendernClick();
    EXPECT_EQ(liste->liste->item(1)->text(), "Beta Neu");
    EXPECT_TRUE(anwendung::Anwendungsdaten().Modified);
    EXPECT_EQ(Zorbelliste[2].Stufenzahl, 2);

    // Saving goes through the menu command's own function, and the file is read back as raw bytes,
    // so the decimal comma and the CR LF line ends are checked as well.
    fahrzeugbefehle::Rueckfragen r;
    fahrzeugbefehle::SpeichernClick(r);
    const std::string text = platform::read_file(ordner + "Flotte_A.qivdat").bytes;
    EXPECT_NE(text.find("Name=Beta Neu\r\n"), std::string::npos);
    EXPECT_NE(text.find("Nutzlast=650\r\n"), std::string::npos);
    EXPECT_NE(text.find("Vollmasse2=8000,5\r\n"), std::string::npos);
    // The line end belongs to the search text: "Name=Beta" alone would also be found in "Name=Beta
    // Neu", but with CR LF behind it only the old name matches.
    EXPECT_EQ(text.find("Name=Beta\r\n"), std::string::npos);
    EXPECT_EQ(text.find("99999"), std::string::npos);
    EXPECT_FALSE(anwendung::Anwendungsdaten().Modified);

    // A check that fails: message, vehicle and list entry unchanged.
    MeldungsFaenger faenger;
    // Returning Accepted without a click on "OK" bypasses the editor's own check, so the message
    // must come from the check AendernClick makes after the editor has returned.
    Tzorbelnauswahlformular::EditorZeigen() = [](Teingabeformular& e) {
        e.nutzlast->setText("0");
        e.Qivname->setText("Kaputt");
        return static_cast<int>(QDialog::Accepted);
    };
    liste->AendernClick();
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0], "Fehler: Keine Nutzlast angegeben !");
    EXPECT_EQ(liste->liste->item(1)->text(), "Beta Neu");
    EXPECT_EQ(Zorbelliste[2].Name, "Beta Neu");
    liste->close();
}

// The viewer beside the list shows its values readable: every field is
// read-only, none greyed out, the name included; typing changes nothing and
// its "OK" just closes it, without checks (the vehicle here has no payload,
// which the editor's check would refuse).
TEST_F(EditorUi, ViewerZeigtLesbarUndAendertNichts)
{
    Zorbelliste[2].Nutzlast = 0;
    Tzorbelnauswahlformular liste;
    liste.liste->setCurrentRow(1);
    liste.ListeClick();
    Teingabeformular* v = liste.Viewer();
    ASSERT_TRUE(v->isVisible());
    int felder = 0;
    for (QWidget* w : v->findChildren<QWidget*>()) {
        if (w->window() != v)
            continue;  // the stage-list editor's own window
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
            EXPECT_TRUE(e->isEnabled()) << e->objectName().toStdString();
            ++felder;
        } else if (auto* z = qobject_cast<QSpinBox*>(w)) {
            EXPECT_TRUE(z->isReadOnly()) << z->objectName().toStdString();
            EXPECT_TRUE(z->isEnabled()) << z->objectName().toStdString();
            ++felder;
        }
    }
    // One name, four values of the vehicle and four fields per stage. It is a lower bound because
    // a QSpinBox contains a QLineEdit of its own, which the loop counts too. Without the bound the
    // test would also pass if the loop found no fields.
    EXPECT_GE(felder, 1 + 4 + 4 * MaxStufen);

    QTest::keyClicks(v->Qivname, "X");
    QTest::keyClicks(v->voll[1], "9");
    EXPECT_EQ(v->Qivname->text(), "Beta");
    MeldungsFaenger faenger;
    v->OkButton->click();
    EXPECT_TRUE(faenger.texte.isEmpty());
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(Zorbelliste[2].Name, "Beta");
    EXPECT_FALSE(anwendung::Anwendungsdaten().Modified);
}

// The editor goes beside the list and covers none of its buttons, wherever
// on a 1366 x 768 screen the list stands: when there is no room to its
// right, the list moves left.
TEST_F(EditorUi, EditorNebenDerListeVerdecktKeinenKnopf)
{
    Tzorbelnauswahlformular liste;
    const QSize l = liste.size();
    const QSize e = liste.Viewer()->sizeHint();
    const QRect bild(0, 0, 1366, 768);
    // The list stands centred, in the top left corner, and flush with the right edge, where there
    // is no room beside it.
    for (const QPoint ort : {QPoint((1366 - l.width()) / 2, (768 - l.height()) / 2), QPoint(0, 0),
                             QPoint(1366 - l.width(), 300)}) {
        // The placement is computed from rectangles alone, so no window has to be shown and the
        // result does not depend on the real screen.
        const Nebeneinander p = NebeneinanderPlatzieren(QRect(ort, l), e, bild);
        const QRect listenrahmen(p.Liste, l);
        const QRect editor(p.Fenster, e);
        EXPECT_TRUE(bild.contains(listenrahmen)) << ort.x();
        EXPECT_TRUE(bild.contains(editor)) << ort.x();
        // QRect::right() is the last column inside the rectangle, so "greater" already means that
        // the two windows share no column.
        EXPECT_GT(editor.left(), listenrahmen.right()) << ort.x();
        // A button's position is mapped into the list's coordinates and then shifted by the list's
        // new place, not by where the list stood before.
        for (QPushButton* b : liste.findChildren<QPushButton*>())
            EXPECT_FALSE(editor.intersects(QRect(p.Liste + b->mapTo(&liste, QPoint()), b->size())))
                << b->text().toStdString() << " at " << ort.x();
    }
    // A list with room to its right stays where it is.
    const QRect links(20, 40, l.width(), l.height());
    EXPECT_EQ(NebeneinanderPlatzieren(links, e, bild).Liste, links.topLeft());
    // The gap is ten pixels. With a list 300 wide at x = 20, right() is 319 and the editor starts
    // at 330, leaving columns 320 to 329 free.
    EXPECT_EQ(NebeneinanderPlatzieren(links, e, bild).Fenster, QPoint(links.right() + 11, 40));
}

// "OK" checks before the editor closes: a failed check or a name another
// vehicle has keeps the editor open with what was typed.
TEST_F(EditorUi, OkPrueftVorDemSchliessen)
{
    Tzorbelnauswahlformular liste;
    liste.liste->setCurrentRow(1);
    liste.ListeClick();
    for (QPushButton* b : liste.Viewer()->Aenderungsknoepfe)
        EXPECT_FALSE(b->isEnabled()) << "the viewer changes no field";

    MeldungsFaenger faenger;
    std::vector<int> ergebnisse;
    // Clicks "OK" three times within one editor session and notes the result after each click. A
    // dialog's result is Rejected until it is accepted, so Rejected here means that the click did
    // not get through.
    Tzorbelnauswahlformular::EditorZeigen() = [&](Teingabeformular& e) {
        e.Qivname->setText("Alpha");  // the name of vehicle 1
        // The first attempt has two faults, a taken name and no payload, but yields one message,
        // the one about the payload. The field checks therefore run before the comparison with the
        // other names.
        e.nutzlast->setText("0");
        e.OkButton->click();
        ergebnisse.push_back(e.result());
        e.nutzlast->setText("650");
        e.OkButton->click();
        ergebnisse.push_back(e.result());
        EXPECT_EQ(e.nutzlast->text(), "650") << "the typed values stay";
        e.Qivname->setText("Beta 2");
        e.OkButton->click();
        ergebnisse.push_back(e.result());
        return e.result();
    };
    liste.AendernClick();
    EXPECT_EQ(ergebnisse, (std::vector<int>{QDialog::Rejected, QDialog::Rejected, QDialog::Accepted}));
    ASSERT_EQ(faenger.texte.size(), 2);
    EXPECT_EQ(faenger.texte[0], "Fehler: Keine Nutzlast angegeben !");
    EXPECT_EQ(faenger.texte[1], "Fehler: Eine Zorbel mit diesem Namen existiert bereits !");
    EXPECT_EQ(Zorbelliste[2].Name, "Beta 2");
    EXPECT_EQ(Zorbelliste[2].Nutzlast, 650);
    EXPECT_EQ(liste.liste->item(1)->text(), "Beta 2");

    // Keeping its own name is no clash.
    Tzorbelnauswahlformular::EditorZeigen() = [](Teingabeformular& e) {
        e.OkButton->click();
        return e.result();
    };
    liste.AendernClick();
    // The catcher is still the one from above, so an unchanged count of 2 means that no new
    // message came.
    EXPECT_EQ(faenger.texte.size(), 2);
    EXPECT_EQ(Zorbelliste[2].Name, "Beta 2");
}

// The list stays open beside the main window, whose commands change the
// vehicle table: on activation it shows the table as it is now.
TEST_F(EditorUi, ListeFolgtDerTabelleBeimAktivieren)
{
    Tzorbelnauswahlformular liste;
    ASSERT_EQ(liste.liste->count(), 3);
    fahrzeugbefehle::Neu1Click();
    // sendEvent delivers the event at once and without a window manager, so the test does not
    // depend on the window really getting the focus.
    QEvent aktiv(QEvent::WindowActivate);
    QApplication::sendEvent(&liste, &aktiv);
    EXPECT_EQ(liste.liste->count(), 0);
    EXPECT_FALSE(liste.AendernButton->isEnabled());
    EXPECT_FALSE(liste.LoeschenButton->isEnabled());

    ZorbeldateiLesen("Flotte_A.qivdat");
    QApplication::sendEvent(&liste, &aktiv);
    ASSERT_EQ(liste.liste->count(), 3);
    EXPECT_EQ(liste.liste->item(2)->text(), "Gamma");
    EXPECT_EQ(liste.liste->currentRow(), 0);
    EXPECT_TRUE(liste.LoeschenButton->isEnabled());
}

// The fields show one decimal; "OK" without a change keeps every digit.
TEST_F(EditorUi, OkOhneAenderungBehaeltAlleStellen)
{
    // A reference into the table, so the comparisons at the end see what the editor wrote back.
    // The copy in vorher is taken before the editor runs.
    Zorbelntyp& z = Zorbelliste[1];
    z.Vollmasse[1] = 123456.789;
    z.Leermasse[1] = 1234.567;
    z.Impuls[1] = 2691.93;
    z.Nutzlast = 1000.25;
    z.Verkleidung = 500.55;
    z.Geschwindigkeit = 7802.37;
    const Zorbelntyp vorher = z;
    Tzorbelnauswahlformular liste;
    liste.liste->setCurrentRow(0);
    Tzorbelnauswahlformular::EditorZeigen() = [](Teingabeformular& e) {
        // The shown text has lost a digit: 2691.93 reads "2691,9". Were the field parsed again on
        // "OK", 2691.9 would be stored, which is why the comparisons below are exact and allow no
        // tolerance.
        EXPECT_EQ(e.impuls[1]->text(), "2691,9");
        e.OkButton->click();
        return e.result();
    };
    liste.AendernClick();
    EXPECT_EQ(z.Vollmasse[1], vorher.Vollmasse[1]);
    EXPECT_EQ(z.Leermasse[1], vorher.Leermasse[1]);
    EXPECT_EQ(z.Impuls[1], vorher.Impuls[1]);
    EXPECT_EQ(z.Nutzlast, vorher.Nutzlast);
    EXPECT_EQ(z.Verkleidung, vorher.Verkleidung);
    EXPECT_EQ(z.Geschwindigkeit, vorher.Geschwindigkeit);
}

// A full table is refused before the editor opens, so nothing typed is lost.
TEST_F(EditorUi, AnfuegenAnEineVolleListe)
{
    // Fills the free places directly in the table. The count must be raised after the loop,
    // because the loop starts from the old one; raised before, it would leave these entries
    // without names.
    for (int i = Zorbelanzahl + 1; i <= MaxZorbeln; ++i)
        Zorbelliste[static_cast<std::size_t>(i)].Name = std::string("Z").append(std::to_string(i));
    Zorbelanzahl = MaxZorbeln;
    Tzorbelnauswahlformular liste;
    bool geoeffnet = false;
    Tzorbelnauswahlformular::EditorZeigen() = [&](Teingabeformular& e) {
        geoeffnet = true;
        return e.result();
    };
    MeldungsFaenger faenger;
    liste.AnfuegenClick();
    EXPECT_FALSE(geoeffnet);
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0].toStdString(), zorbeleditor::kListeVoll);
    EXPECT_EQ(Zorbelanzahl, MaxZorbeln);
}

// While a LaufSperre is held, the commands that change the table must answer with its message and
// do nothing. Three are called through the menu registry and three on the list itself.
TEST_F(EditorUi, WaehrendEinerBerechnungBleibtDieTabelleUnveraendert)
{
    menu::MenuRegistryLeeren();
    RegistriereEditors();
    const int anzahl = Zorbelanzahl;
    const std::string erster = Zorbelliste[1].Name;
    Tzorbelnauswahlformular liste;
    liste.liste->setCurrentRow(0);
    bool geoeffnet = false;
    Tzorbelnauswahlformular::EditorZeigen() = [&](Teingabeformular& e) {
        geoeffnet = true;
        return e.result();
    };
    MeldungsFaenger faenger;
    {
        // A loop over the vehicles keeps the windows alive: the commands
        // that change the table wait for it.
        LaufSperre lauf;
        // The lock has to be obtained, otherwise the refusals below would prove nothing. It is
        // released at the end of the block, after which the same menu command works again.
        ASSERT_TRUE(lauf);
        for (const char* id : {"Neu1Click", "SortierenmnuClick", "ZorbelnloeschenClick"})
            (*menu::MenuBefehl(id))(nullptr);
        liste.LoeschenClick();
        liste.AendernClick();
        liste.AnfuegenClick();
    }
    EXPECT_FALSE(geoeffnet);
    // Three menu commands and three list buttons give one message apiece. A seventh would mean
    // that a command had reported twice.
    ASSERT_EQ(faenger.texte.size(), 6);
    for (const QString& t : faenger.texte)
        EXPECT_EQ(t.toStdString(), LaufSperre::Meldung);
    EXPECT_EQ(Zorbelanzahl, anzahl);
    EXPECT_EQ(Zorbelliste[1].Name, erster);
    // Afterwards they act again.
    (*menu::MenuBefehl("Neu1Click"))(nullptr);
    EXPECT_EQ(Zorbelanzahl, 0);
    menu::MenuRegistryLeeren();
}

// Appends with an empty editor, then with a copy of the chosen vehicle, and finally deletes. The
// answer to the question is switched between the steps.
TEST_F(EditorUi, AnfuegenOhneVorbelegungUndDoppelterName)
{
    Tzorbelnauswahlformular liste;
    liste.liste->setCurrentRow(0);
    // The hook returns the number of the chosen button: 0 is Yes, 1 is No. The lambda holds this
    // variable by reference, so assigning to it later changes the answer without a new hook.
    int frage_antwort = 1;  // No: an empty editor
    QStringList fragen;
    Tzorbelnauswahlformular::Frage() = [&](QWidget*, const QString& t, bool) {
        fragen << t;
        return frage_antwort;
    };
    Tzorbelnauswahlformular::EditorZeigen() = [](Teingabeformular& e) {
        EXPECT_EQ(e.Qivname->text(), "");
        EXPECT_EQ(e.anzahl[3]->value(), 1);
        e.Qivname->setText("Neuling");
        e.nutzlast->setText("100");
        e.geschwindigkeit->setText("6000");
        e.voll[1]->setText("10000");
        e.leer[1]->setText("1000");
        e.impuls[1]->setText("3000");
        return static_cast<int>(QDialog::Accepted);
    };
    liste.AnfuegenClick();
    ASSERT_EQ(Zorbelanzahl, 4);
    // value(0) yields an empty string when no question was asked, so the test fails here instead
    // of reading past the end.
    EXPECT_EQ(fragen.value(0), "Soll die Zorbel mit den Werten der Alpha vorbelegt werden ?");
    EXPECT_EQ(Zorbelliste[4].Name, "Neuling");
    EXPECT_EQ(Zorbelliste[4].MasseHimmelskoerper, 0);
    EXPECT_EQ(Zorbelliste[4].Radiushimmelskoerper, 0);
    EXPECT_EQ(Zorbelliste[4].Rotationsgeschwindigkeit, 0);
    // The new vehicle becomes the selected one: table place 4 is row 3.
    EXPECT_EQ(liste.liste->currentRow(), 3);

    // Yes copies the chosen vehicle; its name is then refused.
    frage_antwort = 0;
    liste.liste->setCurrentRow(0);
    Tzorbelnauswahlformular::EditorZeigen() = [](Teingabeformular& e) {
        EXPECT_EQ(e.Qivname->text(), "Alpha");
        return static_cast<int>(QDialog::Accepted);
    };
    MeldungsFaenger faenger;
    liste.AnfuegenClick();
    ASSERT_EQ(faenger.texte.size(), 1);
    EXPECT_EQ(faenger.texte[0], "Fehler: Eine Zorbel mit diesem Namen existiert bereits !");
    EXPECT_EQ(Zorbelanzahl, 4);

    // Löschen with Yes.
    liste.liste->setCurrentRow(1);
    // Deletes Beta from place 2, the answer still being Yes. Gamma moves up into its place and the
    // selection stays on row 1, now showing Gamma.
    liste.LoeschenClick();
    EXPECT_EQ(fragen.last(), "Soll die Zorbel Beta gelöscht werden?");
    EXPECT_EQ(Zorbelanzahl, 3);
    EXPECT_EQ(liste.liste->item(1)->text(), "Gamma");
    EXPECT_EQ(liste.liste->currentRow(), 1);
    // TearDown restores only the editor hook, so this one is cleared here; its lambda refers to
    // local variables of this test.
    Tzorbelnauswahlformular::Frage() = nullptr;
}

// Sends a stage from the editor to the stage lists and fetches one back. The editor works with the
// masses of all units of a stage, the lists with those of a single unit, so the unit count divides
// on the way out and multiplies on the way in.
TEST_F(EditorUi, StufeAnDieStufenlisteUndZurueck)
{
    Teingabeformular e;
    e.Zorbel = Zorbelliste[1];
    e.Auslesen();
    e.anzahl[2]->setValue(2);
    Tstufenverwaltung* s = e.Stufenverwaltung();
    // Hand stage 2 (two units) over: the list editor gets one unit's masses.
    QTimer::singleShot(0, s, [s] {
        EXPECT_EQ(s->voll->Value(), 10000);
        EXPECT_EQ(s->leer->Value(), 1000);
        EXPECT_EQ(s->impuls->Value(), 4400);
        s->Stufennname->setText("Halbe");
        s->AddClick();  // no category: "gesamt.stuf"
        s->OkButton->click();
    });
    // Does not return until the dialog is closed. The timer queued above fires inside the dialog's
    // event loop, so it has to be set before this call.
    e.StufeAnListeClick(2);
    EXPECT_TRUE(s->Okay);
    EXPECT_EQ(Stufenlisten[5].Namen[2], "Halbe");
    // Closing wrote the changed list, and only that one.
    EXPECT_NE(platform::read_file(ordner + "gesamt.stuf").bytes.find("NAME=Halbe"), std::string::npos);
    // Compared byte for byte with the test data, so even rewriting the file with the same stages
    // in another layout would be noticed.
    EXPECT_EQ(platform::read_file(ordner + "Erststufe.stuf").bytes,
              platform::read_file(std::string(ZORBEL_TEST_DATA) + "/vehicles/stufen/Erststufe.stuf").bytes);

    // Take a stage from the lists into stage 1: masses times stage 1's count.
    e.anzahl[1]->setValue(3);
    QTimer::singleShot(0, s, [s] {
        // Category numbers start at 1 and the combo box at 0, so category 2 is index 1.
        EXPECT_EQ(s->Auswahl->currentIndex(), 1) << "two complete stages, stage 1 suggests category 2";
        ASSERT_EQ(s->Bezeichnung->count(), 3);
        s->NameClick(0);
        s->OkButton->click();
    });
    e.StufeAusListeClick(1);
    // One unit weighs 100000 full and 9000 empty; stage 1 has three units, giving 300000 and
    // 27000. The impulse is taken over as it is.
    EXPECT_EQ(e.voll[1]->Value(), 300000);
    EXPECT_EQ(e.leer[1]->Value(), 27000);
    EXPECT_EQ(e.impuls[1]->Value(), 3000);

    // Cancelled: stage 1 stays.
    QTimer::singleShot(0, s, [s] { s->AbbrechenButton->click(); });
    e.StufeAusListeClick(1);
    EXPECT_FALSE(s->Okay);
    EXPECT_EQ(e.voll[1]->Value(), 300000);
}

// Closing writes a changed list sorted by name; the reopened dialog must show
// that order and no stale selection, or "Edit" would overwrite another stage.
TEST_F(EditorUi, StufenverwaltungNachDemSchliessenWieDieSortierteListe)
{
    Tstufenverwaltung d;
    d.KategorieClick(1);  // "Erststufe.stuf"
    const int n = Stufenlisten[2].Anzahl;
    ASSERT_GE(n, 2);
    const std::string letzte = Stufenlisten[2].Namen[static_cast<std::size_t>(n)];
    d.Stufennname->setText("AAA Neu");
    d.voll->setText("1000");
    d.leer->setText("100");
    d.impuls->setText("3000");
    d.AddClick();
    ASSERT_EQ(Stufenlisten[2].Namen[static_cast<std::size_t>(n + 1)], "AAA Neu");
    // Cancelling does not undo the addition. Closing still sorts the changed list, which moves the
    // new stage from place n + 1 to place 1.
    d.AbbrechenButton->click();
    ASSERT_EQ(Stufenlisten[2].Namen[1], "AAA Neu") << "written sorted";

    ASSERT_EQ(d.Bezeichnung->count(), n + 1);
    for (int i = 0; i < n + 1; ++i)
        EXPECT_EQ(d.Bezeichnung->item(i)->text().toStdString(), Stufenlisten[2].Namen[static_cast<std::size_t>(i + 1)]);
    EXPECT_EQ(d.Bezeichnung->currentRow(), -1);
    EXPECT_FALSE(d.EditButton->isEnabled());
    // Called directly because a click on the disabled button would do nothing. Without a selection
    // the method itself must leave the list alone.
    d.EditClick();
    int neu = 0, alt = 0;
    for (int i = 1; i <= n + 1; ++i) {
        // The comparisons count as 0 or 1. An overwritten stage would show up as a second "AAA
        // Neu" or as a missing old name.
        neu += Stufenlisten[2].Namen[static_cast<std::size_t>(i)] == "AAA Neu";
        alt += Stufenlisten[2].Namen[static_cast<std::size_t>(i)] == letzte;
    }
    EXPECT_EQ(neu, 1);
    EXPECT_EQ(alt, 1) << "no stage overwritten";

    // Another instance saves a sorted list while this one shows a stage:
    // on activation this one follows and drops its selection.
    d.NameClick(static_cast<int>(n));  // the last stage
    ASSERT_TRUE(d.EditButton->isEnabled());
    Tstufenverwaltung andere;
    andere.KategorieClick(1);
    // The leading digit sorts before "AAA Neu", so every older stage moves down one place. A
    // selection kept by row in the first dialog would then point at a different stage.
    andere.Stufennname->setText("0 Erste");
    andere.AddClick();
    andere.OkButton->click();
    ASSERT_EQ(Stufenlisten[2].Namen[1], "0 Erste");
    QEvent aktiv(QEvent::WindowActivate);
    QApplication::sendEvent(&d, &aktiv);
    EXPECT_EQ(d.Bezeichnung->item(0)->text(), "0 Erste");
    EXPECT_FALSE(d.EditButton->isEnabled());
}

// Needs no files or vehicles and so does without the fixture. It checks that the names are known
// to the registry but runs none of the commands. The registry is global, hence the clearing before
// and after.
TEST(EditorRegistrierung, AlleBefehleSindRegistriert)
{
    menu::MenuRegistryLeeren();
    RegistriereEditors();
    for (const char* id : {"Neu1Click", "NeuOeffnen", "SpeichernClick", "Zorbelndatenspeichernunter1Click",
                           "ZorbelnexportierenClick", "Zorbelnverschieben1Click", "ZorbelnimportierenClick",
                           "ZorbelnloeschenClick", "ExportHTMLClick", "SortierenmnuClick", "StufenDatenbank1Click",
                           "BearbeitenClick", "Stufen1Click"})
        EXPECT_TRUE(menu::IstRegistriert(id)) << id;
    menu::MenuRegistryLeeren();
}

}  // namespace
