#pragma once
// The fixture of the ascent designer's window tests (the designer's own and
// its analysis menus'): every designer window is opened as a user opens it,
// through the program's menu command "Aufstiegsbahnen"; the windows a test
// opened (and what they opened) are deleted at its end. Each test starts
// without stored designer values and with a keep-alive that repaints at once.

#include <QApplication>
#include <QList>
#include <QWidget>

#include <chrono>
#include <cstdio>

#include "ascent/designer/aufstiegsdesigner_window.hpp"
#include "ascent/designer/designer_menu_qt.hpp"
#include "ascent/designer_test_hilfe.hpp"
#include "common/offene_fenster.hpp"
#include "platform/werte_datei.hpp"
#include "shell/menu_registry.hpp"

namespace designer_test {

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
    // test's end.
    TAufstiegsbahnEingabeForm& oeffnen()
    {
        const auto vorher = OffeneFenster<TAufstiegsbahnEingabeForm>();
        menuebefehl("Aufstiegsbahnen1Click");
        TAufstiegsbahnEingabeForm* neu = nullptr;
        for (TAufstiegsbahnEingabeForm* d : OffeneFenster<TAufstiegsbahnEingabeForm>())
            if (!vorher.contains(d))
                neu = d;
        EXPECT_NE(neu, nullptr);
        return *neu;
    }

    void SetUp() override
    {
        fenster_vorher_ = QApplication::topLevelWidgets();
        DesignerTest::SetUp();
        std::remove(IniDateiPfad().c_str());
        std::remove(BackupPfad(IniDateiPfad()).c_str());
        SetzeKeepAlive([] { QCoreApplication::processEvents(); });
        SetzeKeepAliveIntervall(std::chrono::milliseconds(1));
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
