// The program's own registration: after the same registration as the
// program's start, the main window serves every command of its menu table,
// the commands windows open one another through are there, and no subsystem
// registers a command under any other id.
#include <gtest/gtest.h>

#include <QAction>

#include <set>
#include <string>

#include "core/keepalive.hpp"
#include "core/transferuebergabe.hpp"
#include "missions/insertion/einschwenken.hpp"
#include "registrierung.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/anwendung_window.hpp"
#include "shell/menu_registry.hpp"
#include "shell/menu_tabelle.hpp"

namespace {

struct Leer {
    Leer() { leeren(); }
    ~Leer() { leeren(); }
    static void leeren()
    {
        menu::MenuRegistryLeeren();
        anwendung::InitialisierungenLeeren();
        anwendung::AnwendungsDienste() = {};
        KeepAliveZuruecksetzen();
    }
};

TEST(Registrierung, JederBefehlDerMenuetabelleIstFreigegeben)
{
    const Leer leer;
    SubsystemeRegistrieren();
    anwendung::TAnwendung w;
    std::set<std::string> tabelle;
    for (const menu::Eintrag& e : menu::Befehle()) {
        if (!*e.id)
            continue;  // "Stabilitär von Umlaufbhnen in Mondnähe" has no command
        tabelle.insert(e.id);
        const QAction* a = w.Aktion(e.id);
        ASSERT_NE(a, nullptr) << e.id;
        EXPECT_TRUE(a->isEnabled()) << e.text << " (" << e.id << ")";
    }
    EXPECT_EQ(tabelle.size(), 96u);
    // "Einschwenken in eine Umlaufbahn um Planet" opens these two; without
    // them its buttons stay disabled.
    const std::set<std::string> fensterbefehle{kPlanetentransferModal, kEinschwenkenModal};
    for (const std::string& id : fensterbefehle)
        EXPECT_TRUE(menu::IstRegistriert(id)) << id;
    // A command registered under a misspelt id would leave its menu item
    // disabled and itself unreachable.
    for (const std::string& id : menu::RegistrierteIds())
        EXPECT_TRUE(tabelle.count(id) || fensterbefehle.count(id)) << id;
}

}  // namespace
