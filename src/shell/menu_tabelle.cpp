/*
 * Holds the menu as one flat list whose order alone carries the structure: an entry belongs to the
 * last menu begun above it, and to a sub-menu as long as that has not been closed. Small helpers
 * build the common kinds of entry, and the rarer kinds are written out in braces. MenuTabelle()
 * hands out the one shared list, and Befehle() filters a new list of commands from it. The id of a
 * command is the key under which the menu registry finds its factory, so table and registration
 * must spell it exactly alike.
 */
#include "shell/menu_tabelle.hpp"

namespace menu {

namespace {
// A menu heading has neither shortcut nor id, since it only opens the group of entries that
// follows it.
constexpr Eintrag M(const char* t) { return {Art::Menue, t, "", ""}; }
// The parameters come as text, id, shortcut, but Eintrag stores the shortcut before the id, so the
// braces swap them: B("&Hilfe", kHilfe, "F1") becomes {Befehl, "&Hilfe", "F1", kHilfe}. Both are
// plain strings, so a mix-up would compile without complaint. Without a third argument the
// shortcut is "" and not null.
constexpr Eintrag B(const char* t, const char* id, const char* k = "") { return {Art::Befehl, t, k, id}; }
constexpr Eintrag T() { return {Art::Trenner, "-", "", ""}; }
}  // namespace

// The reference stays valid until the program ends. The entries hold bare pointers to string
// literals and own nothing, so a text put together at run time would need storage that lasts as
// long as the table.
const std::vector<Eintrag>& MenuTabelle()
{
    // Built once, on the first call. A new entry goes below the heading of its menu, and a
    // sub-menu must be closed before the next heading; what follows the close, such as "Perioden",
    // belongs to the surrounding menu again. The Verlauf entry has no text because it only marks a
    // place. An entry with the id "" can never get a factory, as the registry ignores empty ids.
    // "ExportHTMLClick" and kExportHtml ("ExportHTML1Click") differ by one digit but are two
    // separate commands.
    static const std::vector<Eintrag> tabelle = {
        M("&Datei"),
        B("&Neu", "Neu1Click"),
        B("&Zorbelndaten öffnen", "NeuOeffnen", "Ctrl+O"),
        B("&Zorbelndaten Speichern", "SpeichernClick", "Ctrl+S"),
        B("Zorbelndaten speichern unter ....", "Zorbelndatenspeichernunter1Click", "Ctrl+U"),
        B("Zorbeln in andere Datei &kopieren", "ZorbelnexportierenClick"),
        B("Zorbeln aus einer Datei &importieren", "ZorbelnimportierenClick"),
        B("Zorbeln in eine andere Datei &verschieben", "Zorbelnverschieben1Click"),
        B("Zorbeln löschen", "ZorbelnloeschenClick"),
        B("&HTML-Listing", "ExportHTMLClick", "Ctrl+H"),
        T(),
        B("Beenden", kBeenden, "Alt+F4"),
        {Art::UntermenueAnfang, "Letzte Dateien...", "", ""},
        {Art::Verlauf, "", "", ""},
        T(),
        B("&Lösche Verlauf", kVerlaufLoeschen),
        B("&Lösche fehlende", kVerlaufFehlendeLoeschen),
        {Art::UntermenueEnde, "", "", ""},

        M("B&earbeiten"),
        B("&Zorbeln", "BearbeitenClick", "Ctrl+R"),
        B("&Stufen", "Stufen1Click"),
        B("S&ortieren", "SortierenmnuClick"),
        B("Stufen Datenbank - Stufen hinzufügen", "StufenDatenbank1Click"),
        B("Stufen Datenbank - Stufen löschen", "DelStufenfromDatabaseClick"),
        T(),
        B("Zorbeln&konstruktion einfach", "Zorbelnkonstruktion1Click"),
        B("Zorbelnkonstruktion genau", "Zorbelnkonstruktiongenau1Click"),
        B("S&tufenkonstruktion", "Stufenkonstruktion1Click"),
        B("Stufenabmessungen", "Stufenabmessungen1Click"),
        B("Tankberechnungen", "ankberechnungen1Click"),
        B("Stufenleermasse ermitteln", "Stufenleermasseermitteln1Click"),
        B("Stufe anhand Strukturfaktor berechnen", "Stufeanhandvonstrukturfaktorberechnen1Click"),
        B("Druckgeförderte Stufe einfach", "pressurefed_stageClick"),
        B("Druckgefördetrte Stufe Komplex", "DruckgefrdetrteStufeKomplex1Click"),
        B("Beste Oberstufe finden", "BesteOberstufefinden1Click"),
        B("Spezifischer Impuls Meereshöhe/Vakuum", "SpezifishcerImpulsMeereshheVakuum1Click"),
        B("NORAD TLE", "NORADTLE1Click"),

        M("Nutzlastberechnung"),
        B("Start von der &Erde", "Start1Click"),
        B("&Nutzlast oder Geschwindigkeit", "Geschwindigkeit1Click"),
        B("Mehrere Umlaufbahnen", "MehrereUmlaufbahnen1Click"),
        B("Niedrigschubbahnen", "Niedrigschubbahnen1Click"),
        B("Aufstiegsbahnen", "Aufstiegsbahnen1Click"),
        B("Berechne Verluste beim Einschwenken", "VerlusteEinschwenkenClick"),

        M("&Bahnberechnung"),
        B("Bahn zu den Planeten", "PlanetenClick"),
        B("Einschwenken in eine &Umlaufbahn um Planet", "UmlaufbahnumPlanet1Click"),
        B("Swingby", "Swingby1Click", "Ctrl+Alt+S"),
        B("ΔV Manöver bei SwingBy", "DVManverbeiSwingBy1Click"),
        B("Mondumlaufbahn", "Mondumlaufbahn1Click"),
        B("Hyperbolische Annäherung", "HyperbolischeAnnherung1Click"),
        T(),
        B("Hohmann Bahnberechnungen", "Bahnberechnungen1Click"),
        B("Einen Bahnpunkt ändern", "EinenBahnpunktndern1Click"),
        B("Zeit in Teilumlaufbahn", "ZeitinTeilumlaufbahn1Click"),
        B("Bahnänderungen an beliebiger Position", "PositionsaendungClick"),
        B("Shuttle Service", "AbsetzenundRckkehr1Click"),
        B("Lebensdauer im Orbit", "LebensdauerimOrbit1Click"),
        T(),
        B("&Aerobraking", "Aerobraking1Click"),
        B("Sonnensynchroner Orbit", "SSO1Click"),
        B("Supersynchroner GTO", "SupersynchronerGTO1Click"),
        B("GTO mit hohem Perigäum", "GTOmithohemPerigum1Click"),
        B("Reichweite ICBM", "ReichweiteICBM1Click"),

        M("Ionentriebwerke"),
        B("Geschwindigkeitsänderung bei opt impuls finden", "SpezImpulsfinden1Click"),
        B("Nutzlast bei opt Impuls finden", "MaxNutzlastfinden1Click"),
        B("Betriebsdauer bei opt Impuls finden", "BetreinsdauerbeioptImpulsfinden1Click"),
        B("Simulation", "Simulation1Click", "Ctrl+I"),
        B("Sonnensegelsimulation", "Sonnensegelsimulation1Click"),

        M("Diagramme"),
        B("Inklinationsänderung", "Inklinationsnderung1Click"),
        B("Nutzlast Ionentriebwerke", "IonentriebwerkeDiagrammeClick"),
        B("Bahnhöhe - Abbremsung", "Bahnhhe1Click"),
        B("Nutzlast über Geschwindigkeit", "NutzlastberGeschwindigkeit1Click"),
        B("Nutzlast über Orbithöhe", "NutzlastberOrbithhe1Click"),
        B("optimale Stufung zwei Stufen", "optiamleStufungzweiStufen1Click"),
        B("&Bahnen im Sonnensystem", "Hyperbel1Click"),
        B("Sonnensegel", "est1Click"),
        B("FCEA - eine Kurve", "FCEAeineKurve1Click"),
        B("Abstand Merkur- Erde", "AbstandMerkurErde1Click"),
        B("Abstand Venus - Erde", "AbstandErdeVenusClick"),
        B("Abstand Erde - Mars", "AbstandErdeMars1Click"),

        M("Simulation"),
        B("Erde → Mond", "ErdeMond1Click"),
        B("Sonnensystemsimulator", "Sonnensystemsimulator1Click"),
        T(),
        B("NEO Bahnänderung Impuls", "NEOBahnnderungenClick"),
        B("NEO Bahnänderung Reflexion", "NEOBahnnderungReflexion1Click"),
        B("NEO Bahnänderung Ionentriebwerk", "NEOBahnnderungIonentriebwerk1Click"),
        T(),
        B("Stabilitär von Umlaufbhnen in Mondnähe", ""),
        B("Zorbel suborbital", "ZorbelSuborbitalClick"),
        B("Kanonenschuss", "Kanonenschuss1Click"),
        B("Landung mit Abbremsung im Vakuum", "LandungaufdemMond1Click"),
        {Art::UntermenueAnfang, "Landung in Atmosphäre", "", ""},
        // One handler for all three; the id carries the landing mode (tag).
        B("Triebwekszündung", "LandingAthmosphreClick_1"),
        B("Fallschirmabbremsung", "LandingAthmosphreClick_0"),
        B("Gleiter", "LandingAthmosphreClick_2"),
        {Art::UntermenueEnde, "", "", ""},
        B("Perioden", "Perioden1Click"),
        B("Wiederverwendung", "Wiederverwendung1Click"),

        M("Kartierungen"),
        B("Datenrate...", "Datenratebestimmen1Click"),
        B("Datenrate über abnehmende Distanz", "DatenrateberabnehmendeDistanz1Click"),
        B("Kamerdaten....", "Kamerdaten1Click"),
        B("Vorbeiflug....", "Vorbeiflug1Click"),
        B("Breite eines Streifens", "BreiteeinesStreifens1Click"),
        B("Überflugszeit", "berflugszeit1Click"),

        M("Einstellungen"),
        B("Bahndiagramme", "Bahndiagramme1Click"),
        B("CSS Editor", "CSSEDitor1Click"),

        M("&Hilfe"),
        B("&Hilfe", kHilfe, "F1"),
        B("&Info", kInfo, "Ctrl+F1"),

        M("Tabelle"),
        B("Breite anpassen", kBreiteAnpassen),
        B("Export HTML", kExportHtml),
        B("Export CSV", kExportCsv),
        B("HTML in die Zwischenablage", kHtmlZwischenablage),
    };
    return tabelle;
}

// Returns a new vector that the caller may change without touching the table; its strings are
// still the table's literals. Which menu or sub-menu a command came from is lost here.
std::vector<Eintrag> Befehle()
{
    std::vector<Eintrag> b;
    // Only the kind is tested, so the command with the empty id is included too. Of the 18 entries
    // of "&Datei" 12 pass: ten before the sub-menu and two inside it.
    for (const auto& e : MenuTabelle())
        if (e.art == Art::Befehl)
            b.push_back(e);
    return b;
}

}  // namespace menu
