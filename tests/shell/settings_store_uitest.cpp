/*
 * Sends the values and the place of Qt windows through settings files and checks what comes back.
 * A form is built with known design values, changed, saved, and then loaded into a newly built
 * form, so a changed value found there can only come from the file. Other tests write the file
 * themselves, to feed in unreadable entries or indices out of range, or cut it short to force a
 * restore from the backup. The fixture gives each of its tests a settings file of its own.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <filesystem>
#include <fstream>
#include <memory>

#include "common/fensteruhr_schritt.hpp"
#include "common/test_env.hpp"
#include "platform/ini_datei.hpp"
#include "platform/ordner.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/settings_store.hpp"
#include "shell/settings_store_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

namespace fs = std::filesystem;

namespace {

// A dialog with one control of every stored kind, plus a memo and a child
// window whose controls belong to that window.
struct Dialog {
    // Owns the form and with it every control below, which hangs on it directly or through a menu,
    // box or child window. The plain pointers are valid only as long as the form lives.
    std::unique_ptr<QDialog> form;
    TZahlenEdit* zahl;
    QPlainTextEdit* memo;
    QTextEdit* rich;
    QLineEdit* edit;
    QDateEdit* datum;
    QComboBox* combo;
    QComboBox* auswahl;
    QAction* menue;
    QDateTimeEdit* zeitpunkt;
    QSlider* regler;
    QSpinBox* ganz;
    QDoubleSpinBox* reell;
    QCheckBox* haken;
    QButtonGroup* gruppe;
    QGroupBox* radiogruppe;
    QRadioButton* einzeln_a;
    QRadioButton* einzeln_b;
    QListWidget* liste;
    QListWidget* checkliste;
    QLineEdit* fremd;  // in a child window

    // The default name carries a suffix on purpose: the values of "Tanks_2" must land in section
    // "Tanks".
    explicit Dialog(const QString& name = QStringLiteral("Tanks_2"))
    {
        form = std::make_unique<QDialog>();
        QDialog* f = form.get();
        f->setObjectName(name);
        // Names a control and hands it back with its own type. The object name becomes the key in
        // the file, so the tests look for exactly these names.
        auto neu = [](auto* w, const char* n) {
            w->setObjectName(QString::fromLatin1(n));
            return w;
        };
        zahl = neu(new TZahlenEdit(1.0, f), "Druck");
        memo = neu(new QPlainTextEdit(QStringLiteral("Notiz"), f), "Memo1");
        rich = neu(new QTextEdit(QStringLiteral("Text"), f), "RichEdit1");
        edit = neu(new QLineEdit(QStringLiteral("Träger"), f), "Name");
        datum = neu(new QDateEdit(QDate(2000, 1, 1), f), "Startdatum");
        combo = neu(new QComboBox(f), "Treibstoff");
        // Only an editable box can show a text that is none of its items; "Koerper" below stays a
        // fixed list, so both ways of restoring are covered.
        combo->setEditable(true);
        combo->addItems({QStringLiteral("LOX/LH2"), QStringLiteral("LOX/RP1"), QStringLiteral("NTO/UDMH")});
        auswahl = neu(new QComboBox(f), "Koerper");
        auswahl->addItems({QStringLiteral("Erde"), QStringLiteral("Mond"), QStringLiteral("Mars")});
        auto* menu = new QMenu(f);
        menue = neu(menu->addAction(QStringLiteral("Gitter")), "Gitter1");
        menue->setCheckable(true);
        neu(menu->addAction(QStringLiteral("Drucken")), "Drucken1");  // not checkable: not stored
        zeitpunkt = neu(new QDateTimeEdit(QDateTime(QDate(2000, 1, 1), QTime(0, 0)), f), "Zeitpunkt");
        regler = neu(new QSlider(f), "TrackBar1");
        regler->setRange(0, 100);
        ganz = neu(new QSpinBox(f), "Stufen");
        // The range lifts the spin box from 0 to 1, which is therefore its design value.
        ganz->setRange(1, 9);
        reell = neu(new QDoubleSpinBox(f), "Winkel");
        reell->setRange(-90, 90);
        // Three decimals are needed for the test value -28.125; with Qt's default of two it would
        // be rounded before it was ever saved.
        reell->setDecimals(3);
        haken = neu(new QCheckBox(f), "Luftwiderstand");
        gruppe = neu(new QButtonGroup(f), "Richtung");
        for (int i = 0; i < 3; ++i)
            gruppe->addButton(new QRadioButton(f));
        // The buttons are reached by position, because addButton without an id hands out negative
        // ids.
        gruppe->buttons()[0]->setChecked(true);
        radiogruppe = neu(new QGroupBox(f), "RadioGroup1");
        for (int i = 0; i < 3; ++i)
            neu(new QRadioButton(radiogruppe), i == 0 ? "rb0" : i == 1 ? "rb1" : "rb2");
        radiogruppe->findChild<QRadioButton*>(QStringLiteral("rb0"))->setChecked(true);
        // Radio buttons exclude each other among those with the same parent. The container of
        // their own keeps this pair apart from the other buttons, so checking one clears just its
        // partner.
        auto* tafel = new QWidget(f);  // unnamed container: looked into
        einzeln_a = neu(new QRadioButton(tafel), "Einzeln_A");
        einzeln_b = neu(new QRadioButton(tafel), "Einzeln_B");
        einzeln_a->setChecked(true);
        liste = neu(new QListWidget(f), "ListBox1");
        liste->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        checkliste = neu(new QListWidget(f), "CheckListBox1");
        for (int i = 0; i < 5; ++i) {
            auto* it = new QListWidgetItem(QStringLiteral("Stufe %1").arg(i + 1), checkliste);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
        }
        // A child of the form as an object but a window of its own. A plain search through all
        // children would find the field in it, so saving and loading have to stop at such a
        // window.
        auto* kind = new QDialog(f);
        kind->setObjectName(QStringLiteral("Kindfenster"));
        fremd = neu(new QLineEdit(QStringLiteral("fremd"), kind), "Fremd");
    }

    // Position of the checked button within the box, in the order of creation, or -1 when none is
    // checked.
    int radio_index() const
    {
        const auto l = radiogruppe->findChildren<QRadioButton*>();
        for (int i = 0; i < l.size(); ++i)
            if (l[i]->isChecked())
                return i;
        return -1;
    }

    // Sets every stored control to a value other than its design value.
    void aendern()
    {
        zahl->SetValue(5.976e24);
        // Not a stored control: it is changed so that a load giving "Notiz" again proves that the
        // text was not saved. The field in the child window is changed for the same reason.
        memo->setPlainText(QStringLiteral("geändert"));
        edit->setText(QStringLiteral("Große Rakete"));
        datum->setDate(QDate(2026, 12, 12));
        // The index has to come first: choosing item 2 puts "NTO/UDMH" into the edit field, and
        // the text set afterwards replaces it while the index stays 2.
        combo->setCurrentIndex(2);
        combo->setEditText(QStringLiteral("eigene Mischung"));
        auswahl->setCurrentIndex(2);
        menue->setChecked(true);
        zeitpunkt->setDateTime(QDateTime(QDate(1969, 7, 20), QTime(20, 17, 40)));
        regler->setValue(42);
        ganz->setValue(3);
        reell->setValue(-28.125);
        haken->setChecked(true);
        gruppe->buttons()[2]->setChecked(true);
        radiogruppe->findChild<QRadioButton*>(QStringLiteral("rb1"))->setChecked(true);
        einzeln_b->setChecked(true);
        liste->setCurrentRow(1);
        // Rows 1 and 4 of 0 to 4: the last row is included, so a loop that ends one too early is
        // noticed.
        checkliste->item(1)->setCheckState(Qt::Checked);
        checkliste->item(4)->setCheckState(Qt::Checked);
        fremd->setText(QStringLiteral("nicht speichern"));
    }
};

class SettingsStoreUi : public ::testing::Test {
protected:
    // The counter makes the names "Ui1", "Ui2" and so on. The path contains the program name, so
    // it can be asked for only after the name is set.
    void SetUp() override
    {
        static int n = 0;
        SetProgrammName("Ui" + std::to_string(++n));
        pfad = IniDateiPfad();
    }
    void TearDown() override { SetProgrammName(""); }
    std::string pfad;
};

TEST_F(SettingsStoreUi, EveryControlKindRoundTrips)
{
    {
        // The block destroys the changed dialog before anything is read back.
        Dialog d;
        d.aendern();
        EXPECT_TRUE(SaveFormValuesIni(d.form.get()));
    }
    const TIniDatei ini(pfad);
    // Values of "Tanks_2" go to section "Tanks", which begins with the presence key.
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Tanks", "Check"}));
    EXPECT_EQ(ini.ReadSection("Tanks").front(), "SektionVorhanden");
    // Numbers are written with a decimal comma and an exponent without a plus sign.
    EXPECT_EQ(ini.ReadString("Tanks", "Druck"), "5,976E24");
    EXPECT_EQ(ini.ReadString("Tanks", "Startdatum"), "12.12.2026");
    // A combo box uses two keys: its text under the plain name and its index under the name with
    // "I" added.
    EXPECT_EQ(ini.ReadString("Tanks", "TreibstoffI"), "2");
    // The plain name holds the number of items, and each state follows under the name plus its row
    // from 0. "CheckListBox14" is thus row 4 of "CheckListBox1", not a fourteenth list.
    EXPECT_EQ(ini.ReadString("Tanks", "CheckListBox1"), "5");
    EXPECT_EQ(ini.ReadString("Tanks", "CheckListBox14"), "1");
    // 20.07.1969 20:17:40 = day 25404 since 30.12.1899 plus 73060 s of 86400 (worked by hand).
    EXPECT_NEAR(ini.ReadFloat("Tanks", "Zeitpunkt", 0), 25404 + 73060.0 / 86400.0, 1e-9);
    // Left out for different reasons: multi-line texts, a field of another window, an action that
    // cannot be checked, a radio button stored through its box, and the child window itself.
    for (const char* nicht : {"Memo1", "RichEdit1", "Fremd", "Drucken1", "rb0", "Kindfenster"})
        EXPECT_FALSE(ini.ValueExists("Tanks", nicht)) << nicht;
    // Qt gives inner parts of its controls, such as the edit field of a spin box, names that begin
    // with "qt_". Being children of the form too, they must not turn into keys.
    EXPECT_EQ(testenv::read_file(pfad).find("qt_"), std::string::npos);

    Dialog d;
    EXPECT_TRUE(LoadFormValuesIni(d.form.get()));
    EXPECT_EQ(d.zahl->Value(), 5.976e24);
    EXPECT_EQ(d.memo->toPlainText(), QStringLiteral("Notiz"));
    EXPECT_EQ(d.edit->text(), QStringLiteral("Große Rakete"));
    EXPECT_EQ(d.datum->date(), QDate(2026, 12, 12));
    EXPECT_EQ(d.combo->currentIndex(), 2);
    // Index 2 alone would show "NTO/UDMH", so the stored text has to be applied after the index.
    EXPECT_EQ(d.combo->currentText(), QStringLiteral("eigene Mischung"));
    EXPECT_EQ(d.auswahl->currentIndex(), 2);
    EXPECT_TRUE(d.menue->isChecked());
    EXPECT_EQ(d.zeitpunkt->dateTime(), QDateTime(QDate(1969, 7, 20), QTime(20, 17, 40)));
    EXPECT_EQ(d.regler->value(), 42);
    EXPECT_EQ(d.ganz->value(), 3);
    EXPECT_DOUBLE_EQ(d.reell->value(), -28.125);
    EXPECT_TRUE(d.haken->isChecked());
    EXPECT_TRUE(d.gruppe->buttons()[2]->isChecked());
    EXPECT_EQ(d.radio_index(), 1);
    EXPECT_TRUE(d.einzeln_b->isChecked());
    EXPECT_FALSE(d.einzeln_a->isChecked());
    EXPECT_EQ(d.liste->currentRow(), 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(d.checkliste->item(i)->checkState(), (i == 1 || i == 4) ? Qt::Checked : Qt::Unchecked) << i;
    EXPECT_EQ(d.fremd->text(), QStringLiteral("fremd"));
}

TEST_F(SettingsStoreUi, UnreadableValuesAndBadIndicesKeepTheControls)
{
    // Written by hand with presence key and marker, so that the file counts as sound and each bad
    // value reaches its control instead of setting off a restore.
    TIniDatei ini(pfad);
    ini.WriteString("Tanks", "SektionVorhanden", "1");
    ini.WriteString("Tanks", "Druck", "viel");
    ini.WriteString("Tanks", "Startdatum", "morgen");
    ini.WriteString("Tanks", "KoerperI", "7");
    ini.WriteString("Tanks", "Zeitpunkt", "x");
    // A number, but not a whole one: the slider must neither round it nor cut it to 1.
    ini.WriteString("Tanks", "TrackBar1", "1,5");
    ini.WriteString("Tanks", "Winkel", "");
    ini.WriteString("Tanks", "Luftwiderstand", "ja");
    // The group has three buttons, 0 to 2, so 3 is the first index beyond the end; -5 below tries
    // the other side.
    ini.WriteString("Tanks", "Richtung", "3");
    ini.WriteString("Tanks", "RadioGroup1", "-5");
    ini.WriteString("Tanks", "ListBox1", "99");
    ini.WriteString("Check", "WroteSuccesful", "1");
    ASSERT_TRUE(ini.UpdateFile());

    Dialog d;
    // Row 2 and 12.5 are not the design values, which shows that a rejected entry leaves a control
    // as it stands instead of resetting it.
    d.liste->setCurrentRow(2);
    d.reell->setValue(12.5);
    // Rejected values do not make the load as a whole fail.
    EXPECT_TRUE(LoadFormValuesIni(d.form.get()));
    EXPECT_EQ(d.zahl->Value(), 1.0);
    EXPECT_EQ(d.datum->date(), QDate(2000, 1, 1));
    EXPECT_EQ(d.auswahl->currentIndex(), 0);
    EXPECT_EQ(d.zeitpunkt->date(), QDate(2000, 1, 1));
    EXPECT_EQ(d.regler->value(), 0);
    EXPECT_DOUBLE_EQ(d.reell->value(), 12.5);
    EXPECT_FALSE(d.haken->isChecked());
    EXPECT_TRUE(d.gruppe->buttons()[0]->isChecked());
    EXPECT_EQ(d.radio_index(), 0);
    EXPECT_EQ(d.liste->currentRow(), 2);
    EXPECT_EQ(d.edit->text(), QStringLiteral("Träger"));  // key missing

    // A value written with a decimal point is read too.
    ini.WriteString("Tanks", "Druck", "28.8");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_TRUE(LoadFormValuesIni(d.form.get()));
    EXPECT_DOUBLE_EQ(d.zahl->Value(), 28.8);
}

TEST_F(SettingsStoreUi, ComboTextNotAmongItemsAndCheckListCounts)
{
    TIniDatei ini(pfad);
    ini.WriteString("Tanks", "SektionVorhanden", "1");
    // "Methan" is no item, while index 1 is "LOX/RP1". The editable box takes the index and then
    // shows the stored text; the fixed list cannot show "Venus" and stays on item 1, "Mond".
    ini.WriteString("Tanks", "Treibstoff", "Methan");
    ini.WriteString("Tanks", "TreibstoffI", "1");
    ini.WriteString("Tanks", "Koerper", "Venus");
    ini.WriteString("Tanks", "KoerperI", "1");
    // The count limits what is read: with 3 stored, rows 3 and 4 stay unchecked although their
    // keys say true. The smaller of stored count and existing items decides, 3 of 5 here and 5 of
    // 8 below.
    ini.WriteString("Tanks", "CheckListBox1", "3");
    for (int i = 0; i < 5; ++i)
        ini.WriteBool("Tanks", "CheckListBox1" + std::to_string(i), true);
    ini.WriteString("Check", "WroteSuccesful", "1");
    ASSERT_TRUE(ini.UpdateFile());

    Dialog d;
    EXPECT_TRUE(LoadFormValuesIni(d.form.get()));
    EXPECT_EQ(d.combo->currentIndex(), 1);
    EXPECT_EQ(d.combo->currentText(), QStringLiteral("Methan"));
    EXPECT_EQ(d.auswahl->currentIndex(), 1);  // a fixed list keeps the stored index
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(d.checkliste->item(i)->checkState(), i < 3 ? Qt::Checked : Qt::Unchecked) << i;

    // A stored count of 8 restores the 5 items there are.
    ini.WriteString("Tanks", "CheckListBox1", "8");
    ASSERT_TRUE(ini.UpdateFile());
    Dialog d2;
    EXPECT_TRUE(LoadFormValuesIni(d2.form.get()));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(d2.checkliste->item(i)->checkState(), Qt::Checked) << i;
}

TEST_F(SettingsStoreUi, FirstStartAndDamagedSettingsFile)
{
    Dialog d;
    // A load without a file returns false, leaves the design values and creates nothing, not even
    // a backup.
    EXPECT_FALSE(LoadFormValuesIni(d.form.get()));  // no file yet
    EXPECT_EQ(d.edit->text(), QStringLiteral("Träger"));
    EXPECT_FALSE(fs::exists(BackupPfad(pfad)));

    d.aendern();
    ASSERT_TRUE(SaveFormValuesIni(d.form.get()));
    Dialog d2;
    EXPECT_TRUE(LoadFormValuesIni(d2.form.get()));  // sound: backup written
    EXPECT_TRUE(fs::exists(BackupPfad(pfad)));

    // The file is cut off: restored from the backup without a message.
    const std::string voll = testenv::read_file(pfad);
    // The marker stands at the end, so half a file has lost it and counts as damaged. The stream
    // is a temporary and closes with this statement, before the load reads the file.
    std::ofstream(pfad, std::ios::binary) << voll.substr(0, voll.size() / 2);
    MeldungsFaenger f;
    Dialog d3;
    EXPECT_TRUE(LoadFormValuesIni(d3.form.get()));
    EXPECT_EQ(d3.edit->text(), QStringLiteral("Große Rakete"));
    EXPECT_EQ(testenv::read_file(pfad), voll);
    EXPECT_TRUE(fs::exists(BeschaedigtPfad(pfad)));
    EXPECT_TRUE(f.texte.isEmpty());
}

TEST_F(SettingsStoreUi, UserChosenFile)
{
    // The extension is not ".ini"; the backup takes its place, so "flug.cam" is backed up as
    // "flug.bak" in the same folder.
    const QString datei = QString::fromStdString(testenv::make_temp_dir("eingaben") + "/flug.cam");
    Dialog d;
    d.aendern();
    EXPECT_TRUE(SaveFormValuesFile(d.form.get(), datei));
    const std::string voll = testenv::read_file(datei.toStdString());
    EXPECT_NE(voll.find("[Check]\r\nWroteSuccesful=1\r\n"), std::string::npos);

    Dialog d2;
    EXPECT_TRUE(LoadFormValuesFile(d2.form.get(), datei));
    EXPECT_EQ(d2.edit->text(), QStringLiteral("Große Rakete"));

    // Damaged: restored from the backup the sound load wrote, with a note.
    const std::string teil = voll.substr(0, voll.find("Startdatum"));
    std::ofstream(datei.toStdString(), std::ios::binary) << teil;
    MeldungsFaenger f;
    Dialog d3;
    EXPECT_TRUE(LoadFormValuesFile(d3.form.get(), datei));
    ASSERT_EQ(f.texte.size(), 1);
    EXPECT_TRUE(f.texte[0].contains(QStringLiteral("wiederhergestellt")));
    EXPECT_EQ(testenv::read_file(datei.toStdString()), voll);
    EXPECT_EQ(d3.edit->text(), QStringLiteral("Große Rakete"));
    EXPECT_EQ(d3.datum->date(), QDate(2026, 12, 12));

    // A failed save of a chosen file is reported; of the settings file it is not.
    const QString ordner = QString::fromStdString(testenv::make_temp_dir("ordner"));
    EXPECT_FALSE(SaveFormValuesFile(d.form.get(), ordner));
    // The list still holds the note of the restore, so the new message is the second one.
    ASSERT_EQ(f.texte.size(), 2);
    EXPECT_TRUE(f.texte[1].contains(QStringLiteral("konnte nicht gespeichert werden: Der Pfad ist ein Ordner")))
        << f.texte[1].toStdString();
    // The path has to be free for the folder; remove does not throw when there is nothing to
    // delete. A folder in the place of the file makes the write fail.
    fs::remove(pfad);
    fs::create_directory(pfad);
    EXPECT_FALSE(SaveFormValuesIni(d.form.get()));
    EXPECT_EQ(f.texte.size(), 2);
    fs::remove(pfad);
}

TEST_F(SettingsStoreUi, FormPositionKeptOnScreen)
{
    // Read at run time, because the limits expected below depend on the screen the tests run on.
    const QSize bild = QGuiApplication::primaryScreen()->geometry().size();
    QWidget w;
    w.setObjectName(QStringLiteral("Plotfenster_1"));
    w.resize(300, 200);
    w.move(40, 50);
    ASSERT_TRUE(SaveFormPosition(&w));
    TIniDatei ini(pfad);
    // The position keeps the full window name as its section, while values drop the suffix, so
    // numbered windows each have their own place.
    EXPECT_EQ(ini.ReadInteger("Plotfenster_1", "Width", 0), 300);
    EXPECT_EQ(ini.ReadInteger("Plotfenster_1", "Left", 0), 40);

    QWidget w2;
    w2.setObjectName(QStringLiteral("Plotfenster_1"));
    // The size before the load serves as the design size, below which a stored size does not
    // shrink the window.
    w2.resize(250, 150);
    LoadFormPosition(&w2);
    EXPECT_EQ(w2.size(), QSize(300, 200));
    EXPECT_EQ(w2.pos(), QPoint(40, 50));

    // On a screen of 1920 x 1080 these values would become width 1888 and top 1048, each 32 less
    // than the screen; height 100 rises to the design height 150 and left -200 to 0.
    ini.WriteInteger("Plotfenster_1", "Width", 5000);
    ini.WriteInteger("Plotfenster_1", "Height", 100);
    ini.WriteInteger("Plotfenster_1", "Left", -200);
    ini.WriteInteger("Plotfenster_1", "Top", 5000);
    ASSERT_TRUE(ini.UpdateFile());
    QWidget w3;
    w3.setObjectName(QStringLiteral("Plotfenster_1"));
    w3.resize(250, 150);
    LoadFormPosition(&w3);
    EXPECT_EQ(w3.width(), bild.width() - 32);
    EXPECT_EQ(w3.height(), 150);  // not below the design height
    EXPECT_EQ(w3.pos(), QPoint(0, bild.height() - 32));

    QString fehler;
    fs::remove(pfad);
    fs::create_directory(pfad);
    EXPECT_FALSE(SaveFormPosition(&w, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    fs::remove(pfad);
}

// Left and Top are the frame's corner, stored and restored as such. A
// window restores its place once it exists on the screen but before the
// window manager has framed it (a dialog in its show event); it still goes
// back where its frame stood, however often it is opened again.
TEST_F(SettingsStoreUi, FormPositionIsTheFrameCorner)
{
    SchrittFensteruhr uhr;
    QWidget haupt;
    haupt.show();
    const QPoint platz(100, 80);
    // Round 0 sets the place by hand; rounds 1 to 5 take it from what the round before saved. An
    // error of one frame height would add up: with a title bar of 20 pixels the top would go 80,
    // 100, 120 and so on.
    for (int i = 0; i <= 5; ++i) {
        QWidget w;
        w.setObjectName(QStringLiteral("Positionsfenster"));
        w.resize(300, 200);
        if (i == 0) {
            w.move(platz);
        } else {
            w.winId();  // created, not shown, not framed
            ASSERT_TRUE(LoadFormPosition(&w));
        }
        w.show();
        uhr.Vorstellen(50);
        EXPECT_EQ(w.frameGeometry().topLeft(), platz) << i;
        EXPECT_EQ(w.size(), QSize(300, 200)) << i;
        ASSERT_TRUE(SaveFormPosition(&w));
        // Opened anew in each round to see what was just saved. The default -1 differs from every
        // expected value, so a missing key cannot pass.
        TIniDatei ini(pfad);
        EXPECT_EQ(ini.ReadInteger("Positionsfenster", "Left", -1), platz.x()) << i;
        EXPECT_EQ(ini.ReadInteger("Positionsfenster", "Top", -1), platz.y()) << i;
        EXPECT_EQ(ini.ReadInteger("Positionsfenster", "Width", -1), 300) << i;
    }
}

namespace zorbel_test {
// Q_OBJECT gives the class a class name of its own at run time; without it Qt would report
// "QDialog". FormName drops the namespace and the leading "T" from it.
class THimmelskoerperEingabeForm : public QDialog {
    Q_OBJECT
};
}  // namespace zorbel_test

// A window without an object name must not share a section with every other
// unnamed window: it is stored under its class name, or not at all.
TEST_F(SettingsStoreUi, UnnamedWindows)
{
    zorbel_test::THimmelskoerperEingabeForm koerper;
    EXPECT_EQ(FormName(&koerper), QStringLiteral("HimmelskoerperEingabeForm"));
    auto* masse = new TZahlenEdit(4.87e24, &koerper);
    masse->setObjectName(QStringLiteral("Masse"));
    EXPECT_TRUE(SaveFormValuesIni(&koerper));
    EXPECT_TRUE(SaveFormPosition(&koerper));

    // A plain QDialog has neither an object name nor a class name of its own. Its field is called
    // "Masse" like the one above, so a shared section would show up as 4.87e24 instead of 1.0.
    QDialog namenlos;
    auto* feld = new TZahlenEdit(1.0, &namenlos);
    feld->setObjectName(QStringLiteral("Masse"));
    EXPECT_EQ(FormName(&namenlos), QString());
    EXPECT_FALSE(SaveFormValuesIni(&namenlos));
    EXPECT_FALSE(SaveFormPosition(&namenlos));
    EXPECT_FALSE(LoadFormValuesIni(&namenlos));
    EXPECT_DOUBLE_EQ(feld->Value(), 1.0);

    const TIniDatei ini(pfad);
    EXPECT_EQ(ini.ReadSections(),
              (std::vector<std::string>{"HimmelskoerperEingabeForm", "Check"}));
    EXPECT_EQ(ini.ReadString("HimmelskoerperEingabeForm", "Masse"), "4,87E24");
    EXPECT_TRUE(ini.ValueExists("HimmelskoerperEingabeForm", "Width"));
}

TEST(SetDefaultFontUi, WindowsTakeTheApplicationFont)
{
    // The application font holds for the whole process and is put back at the end for the tests
    // that follow.
    const QFont alt = QApplication::font();
    QWidget w;
    // A font set on the widget itself normally wins over the application font, so this window
    // changes only if SetDefaultFont reaches it as well.
    w.setFont(QFont(QStringLiteral("Courier"), 8));
    SetDefaultFont(QStringLiteral("DejaVu Sans"), 14);
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(QApplication::font().pointSize(), 14);
    EXPECT_EQ(w.font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(w.font().pointSize(), 14);
    QApplication::setFont(alt);
}

}  // namespace

#include "settings_store_uitest.moc"
