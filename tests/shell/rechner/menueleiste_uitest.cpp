// The menu bar of the calculator windows with menus: object names, the
// commands' shortcuts against the keys of a field, the lock of the commands
// during a run (MenueLauf, and the run scope over a whole bar) and Esc as the
// stop key of the window's run.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <utility>

#include "common/bis_es_kommt.hpp"
#include "core/keepalive.hpp"
#include "core/rechenfehler.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/rechner/menueleiste_qt.hpp"
#include "shell/rechner/rechner_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner_dialog_test.hpp"

namespace {

class TMenueFenster : public TRechnerDialog {
public:
    TMenueFenster() : TRechnerDialog(nullptr, QStringLiteral("MenueFenster"), QStringLiteral("Menü"))
    {
        auto* l = new QVBoxLayout(this);
        feld = Zahlfeld("Feld", 34);
        l->addWidget(feld);
        leiste = Menueleiste(this);
        QMenu* datei = Menue(leiste, QStringLiteral("&Datei"));
        rechnen = Menuebefehl(datei, "Rechnen1", QStringLiteral("&Rechnen"), [this] { ++gerufen; });
        // Keys a line edit keeps for itself: paste, end of line, undo.
        for (const auto& b : {std::pair{"Vorgaben1", Qt::Key_V}, std::pair{"Einschwenken1", Qt::Key_E},
                              std::pair{"Zeit1", Qt::Key_Z}}) {
            const char* name = b.first;
            Menuebefehl(datei, name, QString::fromLatin1(name), [this, name] { kuerzel << QString::fromLatin1(name); },
                        QKeySequence(Qt::CTRL | b.second));
        }
        leer = Menuebefehl(datei, "Leer1", QStringLiteral("Leer"), [] {});
        leer->setEnabled(false);
        beenden = Menuebefehl(datei, "Beenden1", QStringLiteral("&Beenden"), [] {});
        option = Menueoption(datei, "Option1", QStringLiteral("Option"));
        halt = Leistenbefehl(leiste, "Abbrechen1", QStringLiteral("Abbrechen"), [this] { ++gestoppt; });
    }
    bool lauf(const std::function<void()>& schleife) { return Lauf(MenueLauf(leiste, halt), schleife); }
    TZahlenEdit* feld;
    QMenuBar* leiste;
    QAction *rechnen, *leer, *beenden, *option, *halt;
    int gerufen = 0, gestoppt = 0;
    QStringList kuerzel;  // the commands their shortcuts ran
};

// Claims every key for the widget it watches before any shortcut is looked
// at, as a line edit does with Ctrl+E (end of line) under the X11 key scheme;
// the offscreen platform's scheme lets a line edit claim only Ctrl+V and
// Ctrl+Z of the keys below.
class NimmtJedeTaste : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::ShortcutOverride)
            return false;
        e->accept();
        return true;
    }
};

struct MenueleisteKit : RechnerDialogTest {};

TEST_F(MenueleisteKit, NamenUndBefehle)
{
    TMenueFenster f;
    EXPECT_EQ(f.leiste->objectName(), QStringLiteral("MainMenu1"));
    EXPECT_EQ(f.layout()->menuBar(), f.leiste);
    ASSERT_NE(f.leiste->findChild<QMenu*>(QStringLiteral("Datei")), nullptr);
    EXPECT_EQ(f.findChild<QAction*>(QStringLiteral("Rechnen1")), f.rechnen);
    EXPECT_TRUE(f.option->isCheckable());
    EXPECT_FALSE(f.rechnen->isCheckable());
    f.rechnen->trigger();
    f.halt->trigger();
    EXPECT_EQ(f.gerufen, 1);
    EXPECT_EQ(f.gestoppt, 1);
}

TEST_F(MenueleisteKit, KuerzelDerBefehleGehenDenTastenDesFeldesVor)
{
    // With the focus in a number field, Ctrl+V, Ctrl+E and Ctrl+Z run the
    // window's commands instead of pasting, moving the cursor or undoing;
    // keys no command has stay the field's.
    TMenueFenster f;
    NimmtJedeTaste nimmt;
    f.feld->installEventFilter(&nimmt);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(BisAktiv(f));
    f.feld->setFocus();
    f.feld->setText(QStringLiteral("34"));
    QTest::keyClicks(f.feld, QStringLiteral("5"));
    f.feld->setCursorPosition(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("00"));
    for (const Qt::Key taste : {Qt::Key_V, Qt::Key_E, Qt::Key_Z})
        QTest::keyClick(f.feld, taste, Qt::ControlModifier);
    EXPECT_EQ(f.kuerzel, QStringList({"Vorgaben1", "Einschwenken1", "Zeit1"}));
    EXPECT_EQ(f.feld->text(), QStringLiteral("345"));
    EXPECT_EQ(f.feld->cursorPosition(), 1);
    QTest::keyClick(f.feld, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(f.feld->text(), QStringLiteral("30045"));

    // While a run locks the commands, their keys are the field's again.
    f.lauf([&] {
        for (const Qt::Key taste : {Qt::Key_V, Qt::Key_E})
            QTest::keyClick(f.feld, taste, Qt::ControlModifier);
    });
    EXPECT_EQ(f.feld->text(), QStringLiteral("3000045"));
    EXPECT_EQ(f.kuerzel.size(), 3);
}

TEST_F(MenueleisteKit, StrgABleibtDemTextfeldUndIstSonstDerBefehl)
{
    // A command with Ctrl+A: in a number field or a spin box the key selects
    // the text, as in every window, and runs nothing; on a widget without
    // text (a button) it runs the command.
    TMenueFenster f;
    auto* spin = new QSpinBox(&f);
    spin->setValue(42);
    auto* knopf = new QPushButton(QStringLiteral("Knopf"), &f);
    f.layout()->addWidget(spin);
    f.layout()->addWidget(knopf);
    int alle = 0;
    Menuebefehl(f.leiste->findChild<QMenu*>(QStringLiteral("Datei")), "Alle1", QStringLiteral("Alle"),
                [&alle] { ++alle; }, QKeySequence(Qt::CTRL | Qt::Key_A));
    f.show();
    f.activateWindow();
    ASSERT_TRUE(BisAktiv(f));
    f.feld->setFocus();
    f.feld->setText(QStringLiteral("34"));
    QTest::keyClick(f.feld, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(f.feld->selectedText(), QStringLiteral("34"));
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(spin->findChild<QLineEdit*>()->selectedText(), QStringLiteral("42"));
    EXPECT_EQ(alle, 0);
    knopf->setFocus();
    QTest::keyClick(knopf, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(alle, 1);
}

TEST_F(MenueleisteKit, LaufSperrtDieBefehleAufJedemWeg)
{
    TMenueFenster f;
    f.show();
    bool rechnen = true, option = true, beenden = false, halt = false;
    EXPECT_TRUE(f.lauf([&] {
        rechnen = f.rechnen->isEnabled();
        option = f.option->isEnabled();
        beenden = f.beenden->isEnabled();
        halt = f.halt->isEnabled();
    }));
    EXPECT_FALSE(rechnen);
    EXPECT_FALSE(option);
    EXPECT_TRUE(beenden);
    EXPECT_TRUE(halt);
    EXPECT_TRUE(f.rechnen->isEnabled());
    EXPECT_TRUE(f.option->isEnabled());
    // A command without an action stays disabled after the run.
    EXPECT_FALSE(f.leer->isEnabled());

    // A failing run enables the commands again too.
    MeldungsFaenger faenger;
    EXPECT_FALSE(f.lauf([] { throw Rechenfehler("Fehler"); }));
    EXPECT_TRUE(f.rechnen->isEnabled());
    EXPECT_FALSE(f.leer->isEnabled());
    f.close();
}

TEST_F(MenueleisteKit, GanzeSperreSchliesstMenuesBeendenUndWidgetsEin)
{
    TMenueFenster f;
    QWidget an(&f), aus(&f);
    aus.setEnabled(false);
    QAction* datei = f.leiste->actions().front();
    {
        const TLaufrahmen sperre(&f, {.sperren = {&an, &aus}, .leisten = {f.leiste}, .halt = {f.halt}});
        EXPECT_FALSE(datei->isEnabled());
        EXPECT_FALSE(f.beenden->isEnabled());
        EXPECT_FALSE(f.rechnen->isEnabled());
        EXPECT_TRUE(f.halt->isEnabled());
        EXPECT_FALSE(an.isEnabled());
    }
    // Only what the lock disabled comes back.
    EXPECT_TRUE(datei->isEnabled());
    EXPECT_TRUE(f.beenden->isEnabled());
    EXPECT_TRUE(f.rechnen->isEnabled());
    EXPECT_FALSE(f.leer->isEnabled());
    EXPECT_TRUE(an.isEnabled());
    EXPECT_FALSE(aus.isEnabled());
}

TEST_F(MenueleisteKit, EscHaeltNurDenEigenenLaufAn)
{
    TMenueFenster f;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Without a run Esc is taken but stops nothing.
    esc.ignore();
    EXPECT_TRUE(EscHaeltEigenenLaufAn(f, &esc));
    EXPECT_TRUE(esc.isAccepted());
    EXPECT_FALSE(SimulationAbgebrochen());
    EXPECT_FALSE(EscHaeltEigenenLaufAn(f, &enter));

    bool angehalten = false;
    f.lauf([&] {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        EXPECT_TRUE(EscHaeltEigenenLaufAn(f, &e));
        angehalten = SimulationAbgebrochen();
    });
    EXPECT_TRUE(angehalten);
    SimulationAbbruchZuruecksetzen();

    // The run of another window is not this window's to stop.
    TMenueFenster andere;
    andere.lauf([&] {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        EXPECT_TRUE(EscHaeltEigenenLaufAn(f, &e));
        angehalten = SimulationAbgebrochen();
    });
    EXPECT_FALSE(angehalten);
}

}  // namespace
