/*
 * Pins the main menu's contents and the behaviour of its command registry. The first test compares
 * the flat command list with a literal copy, position by position, so a reordered, added or
 * renamed entry fails here until both sides agree. The second walks the raw table, where menu
 * headings and commands are mixed, and checks the headings' order and that no id occurs twice. The
 * third fills the registry with its own entries and looks them up again; the registry outlives a
 * single call, so that test empties it before and after use.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shell/menu_registry.hpp"
#include "shell/menu_tabelle.hpp"

namespace {
struct Erwartet {
    // Compared character for character, with the "&" mnemonic marks and the spelling as it stands,
    // so a label changed in the menu has to be changed here too.
    const char* text;
    // An empty string stands for a command without a shortcut.
    const char* kurz;
};
// The 97 commands of the main menu in order, with their shortcuts.
const Erwartet kBefehle[] = {
    {"&Neu", ""}, {"&Zorbelndaten öffnen", "Ctrl+O"}, {"&Zorbelndaten Speichern", "Ctrl+S"},
    {"Zorbelndaten speichern unter ....", "Ctrl+U"}, {"Zorbeln in andere Datei &kopieren", ""},
    {"Zorbeln aus einer Datei &importieren", ""}, {"Zorbeln in eine andere Datei &verschieben", ""},
    {"Zorbeln löschen", ""}, {"&HTML-Listing", "Ctrl+H"}, {"Beenden", "Alt+F4"},
    {"&Lösche Verlauf", ""}, {"&Lösche fehlende", ""},
    {"&Zorbeln", "Ctrl+R"}, {"&Stufen", ""}, {"S&ortieren", ""}, {"Stufen Datenbank - Stufen hinzufügen", ""},
    {"Stufen Datenbank - Stufen löschen", ""}, {"Zorbeln&konstruktion einfach", ""},
    {"Zorbelnkonstruktion genau", ""}, {"S&tufenkonstruktion", ""}, {"Stufenabmessungen", ""},
    {"Tankberechnungen", ""}, {"Stufenleermasse ermitteln", ""}, {"Stufe anhand Strukturfaktor berechnen", ""},
    {"Druckgeförderte Stufe einfach", ""}, {"Druckgefördetrte Stufe Komplex", ""}, {"Beste Oberstufe finden", ""},
    {"Spezifischer Impuls Meereshöhe/Vakuum", ""}, {"NORAD TLE", ""},
    {"Start von der &Erde", ""}, {"&Nutzlast oder Geschwindigkeit", ""}, {"Mehrere Umlaufbahnen", ""},
    {"Niedrigschubbahnen", ""}, {"Aufstiegsbahnen", ""}, {"Berechne Verluste beim Einschwenken", ""},
    {"Bahn zu den Planeten", ""}, {"Einschwenken in eine &Umlaufbahn um Planet", ""}, {"Swingby", "Ctrl+Alt+S"},
    {"ΔV Manöver bei SwingBy", ""}, {"Mondumlaufbahn", ""}, {"Hyperbolische Annäherung", ""},
    {"Hohmann Bahnberechnungen", ""}, {"Einen Bahnpunkt ändern", ""}, {"Zeit in Teilumlaufbahn", ""},
    {"Bahnänderungen an beliebiger Position", ""}, {"Shuttle Service", ""}, {"Lebensdauer im Orbit", ""},
    {"&Aerobraking", ""}, {"Sonnensynchroner Orbit", ""}, {"Supersynchroner GTO", ""},
    {"GTO mit hohem Perigäum", ""}, {"Reichweite ICBM", ""},
    {"Geschwindigkeitsänderung bei opt impuls finden", ""}, {"Nutzlast bei opt Impuls finden", ""},
    {"Betriebsdauer bei opt Impuls finden", ""}, {"Simulation", "Ctrl+I"}, {"Sonnensegelsimulation", ""},
    {"Inklinationsänderung", ""}, {"Nutzlast Ionentriebwerke", ""}, {"Bahnhöhe - Abbremsung", ""},
    {"Nutzlast über Geschwindigkeit", ""}, {"Nutzlast über Orbithöhe", ""}, {"optimale Stufung zwei Stufen", ""},
    {"&Bahnen im Sonnensystem", ""}, {"Sonnensegel", ""}, {"FCEA - eine Kurve", ""}, {"Abstand Merkur- Erde", ""},
    {"Abstand Venus - Erde", ""}, {"Abstand Erde - Mars", ""},
    {"Erde → Mond", ""}, {"Sonnensystemsimulator", ""}, {"NEO Bahnänderung Impuls", ""},
    {"NEO Bahnänderung Reflexion", ""}, {"NEO Bahnänderung Ionentriebwerk", ""},
    {"Stabilitär von Umlaufbhnen in Mondnähe", ""}, {"Zorbel suborbital", ""}, {"Kanonenschuss", ""},
    {"Landung mit Abbremsung im Vakuum", ""}, {"Triebwekszündung", ""}, {"Fallschirmabbremsung", ""},
    {"Gleiter", ""}, {"Perioden", ""}, {"Wiederverwendung", ""},
    {"Datenrate...", ""}, {"Datenrate über abnehmende Distanz", ""}, {"Kamerdaten....", ""}, {"Vorbeiflug....", ""},
    {"Breite eines Streifens", ""}, {"Überflugszeit", ""},
    {"Bahndiagramme", ""}, {"CSS Editor", ""},
    {"&Hilfe", "F1"}, {"&Info", "Ctrl+F1"},
    {"Breite anpassen", ""}, {"Export HTML", ""}, {"Export CSV", ""}, {"HTML in die Zwischenablage", ""},
};

}  // namespace

TEST(Menu, CommandsInOrderWithTextsAndShortcuts)
{
    const auto befehle = menu::Befehle();
    ASSERT_EQ(std::size(kBefehle), 97u);
    // Has to stop the test on a mismatch: the loop below runs to the size of befehle and would
    // otherwise index past the end of kBefehle.
    ASSERT_EQ(befehle.size(), std::size(kBefehle));
    for (size_t i = 0; i < befehle.size(); ++i) {
        EXPECT_STREQ(befehle[i].text, kBefehle[i].text) << i;
        // Compares the characters, not the pointers. A null pointer does not equal "", so a
        // command without a shortcut must still supply an empty string. The index printed on
        // failure counts from 0.
        EXPECT_STREQ(befehle[i].kurzwahl, kBefehle[i].kurz) << i;
    }
}

// That each id is the one its subsystem registers under is checked with the
// program's own registration (tests/app/registrierung_uitest.cpp).
TEST(Menu, ElevenMenusAndUniqueIds)
{
    std::vector<std::string> menues;
    std::set<std::string> ids;
    int ohne_id = 0;
    for (const auto& e : menu::MenuTabelle()) {
        if (e.art == menu::Art::Menue)
            menues.push_back(e.text);
        if (e.art == menu::Art::Befehl) {
            // Reads the first character, so an id may be empty but not null. Empty ids are counted
            // rather than inserted; for the others, insert reports false on a repeat and the
            // failure names the id.
            if (*e.id == 0)
                ++ohne_id;
            else
                EXPECT_TRUE(ids.insert(e.id).second) << e.id;
        }
    }
    // The parentheses around the vector keep the macro from taking the commas in its braces as
    // argument separators.
    EXPECT_EQ(menues, (std::vector<std::string>{"&Datei", "B&earbeiten", "Nutzlastberechnung", "&Bahnberechnung",
                                                "Ionentriebwerke", "Diagramme", "Simulation", "Kartierungen",
                                                "Einstellungen", "&Hilfe", "Tabelle"}));
    EXPECT_EQ(ohne_id, 1);  // "Stabilitär von Umlaufbhnen in Mondnähe" does nothing
}

TEST(Menu, RegistryFindsRegisteredFactoriesOnly)
{
    // Entries left from earlier registrations would break the comparison with the complete id list
    // below.
    menu::MenuRegistryLeeren();
    int aufrufe = 0;
    menu::RegistriereMenuBefehl("Start1Click", [&](QWidget*) { ++aufrufe; });
    // Registering under an empty id leaves no entry: the lookup and the id list below both show it
    // missing.
    menu::RegistriereMenuBefehl("", [&](QWidget*) { ++aufrufe; });
    // Ends the test if the entry is missing, because the result of MenuBefehl is dereferenced
    // further down.
    ASSERT_TRUE(menu::IstRegistriert("Start1Click"));
    EXPECT_FALSE(menu::IstRegistriert("PlanetenClick"));
    EXPECT_FALSE(menu::IstRegistriert(""));
    EXPECT_EQ(menu::RegistrierteIds(), std::vector<std::string>{"Start1Click"});
    (*menu::MenuBefehl("Start1Click"))(nullptr);
    // Registering runs nothing; the count goes from 0 to 1 through the explicit call alone.
    EXPECT_EQ(aufrufe, 1);
    // The stored lambdas hold a reference to the local aufrufe, so they must not stay registered
    // once this test returns.
    menu::MenuRegistryLeeren();
}
