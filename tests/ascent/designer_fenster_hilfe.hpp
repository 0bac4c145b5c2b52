#pragma once
// The fixture of the ascent designer's window tests (the designer's own and
// its analysis menus'): every designer window is opened as a user opens it,
// through the program's menu command "Aufstiegsbahnen"; the windows a test
// opened (and what they opened) are deleted at its end. Each test starts
// without stored designer values and with a keep-alive that repaints at once.

#include <QApplication>
#include <QGroupBox>
#include <QList>
#include <QListWidget>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "ascent/designer/aufstiegsdesigner_window.hpp"
#include "ascent/designer/designer_menu_qt.hpp"
#include "ascent/designer_test_hilfe.hpp"
#include "common/bis_es_kommt.hpp"
#include "common/offene_fenster.hpp"
#include "platform/werte_datei.hpp"
#include "shell/menu_registry.hpp"

namespace designer_test {

// Shows the window as the active one (the menu shortcuts need it).
inline void aktiv_zeigen(QWidget& w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(BisAktiv(w));
}

class DesignerFenster : public DesignerTest {
protected:
    // Runs the main window's menu command `id` of the designer wing
    // ("Aufstiegsbahnen1Click", "DelStufenfromDatabaseClick").
    void menuebefehl(const char* id)
    {
        RegistriereDesigner();
        const menu::Fabrik* befehl = menu::MenuBefehl(id);
        ASSERT_NE(befehl, nullptr) << id;
        (*befehl)(&haupt_);
    }

    // Opens a new designer through the menu command and returns it. It is
    // deleted when closed (as every window the command opens), else at the
    // test's end. When the command opens none, the test fails here with a
    // message (an exception the test framework reports; there is no window
    // to go on with).
    TAufstiegsbahnEingabeForm& oeffnen()
    {
        const auto vorher = OffeneFenster<TAufstiegsbahnEingabeForm>();
        menuebefehl("Aufstiegsbahnen1Click");
        for (TAufstiegsbahnEingabeForm* d : OffeneFenster<TAufstiegsbahnEingabeForm>())
            if (!vorher.contains(d))
                return *d;
        throw std::runtime_error("the menu command \"Aufstiegsbahnen1Click\" opened no new designer window");
    }

    // The shipped vehicles in the list, a designer opened through the menu
    // and shown as the active window, the vehicle `name` chosen in its list
    // as a user chooses it.
    TAufstiegsbahnEingabeForm& mit_mitgeliefertem(const std::string& name)
    {
        mitgelieferte_zorbeln_laden();
        TAufstiegsbahnEingabeForm& d = oeffnen();
        aktiv_zeigen(d);
        const int nummer = zorbel_nummer(name);
        EXPECT_GT(nummer, 0) << name;
        d.Zorbelnliste->setCurrentRow(nummer - 1, QItemSelectionModel::ClearAndSelect);
        EXPECT_EQ(d.Bezeichnung->title(), QString::fromStdString(name));
        return d;
    }

    void SetUp() override
    {
        fenster_vorher_ = QApplication::topLevelWidgets();
        DesignerTest::SetUp();
        std::remove(IniDateiPfad().c_str());
        std::remove(BackupPfad(IniDateiPfad()).c_str());
        SetzeKeepAlive([] { QCoreApplication::processEvents(); });
        // The windows get a turn every 100 steps of a run, on any machine.
        SetzeKeepAliveTakt(100);
    }
    void TearDown() override
    {
        NeueFensterLoeschen(fenster_vorher_);
        menu::MenuRegistryLeeren();
        DesignerErweiterungenLeeren();
        DesignerTest::TearDown();
    }

private:
    QList<QWidget*> fenster_vorher_;
    QWidget haupt_;  // the main window the menu commands get as parent
};

}  // namespace designer_test
