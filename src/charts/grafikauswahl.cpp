/*
 * Keeps the program-wide plot switches and can fill them from the stored plot options without
 * creating the dialog. Loading passes through three states: everything cleared, then the default
 * intervals, then the values of the file if there is one. The section and key names are the same
 * strings the dialog uses as object names, so both sides must stay in step.
 */
#include "charts/grafikauswahl.hpp"

#include <algorithm>

#include "platform/ordner.hpp"
#include "platform/werte_datei.hpp"

bool ZeichneAnfangsbahn = false;
bool ZeichneEndbahn = false;
bool ZeichneStartkreisbahn = false;
bool ZeichneEndkreisbahn = false;
bool ZeichneFreiflugbahn = false;
bool ZeichneZwischenbahnen = false;
bool ZeichneWegepunkte = false;
bool ZeichneZielbahn = false;
bool ZeichneHimmelskoerper = false;
bool ZeichneNachEinfangen = false;
// An interval rather than a count: the dialog labels it as the days between intermediate orbits.
int AnzahlZwischenbahnen = 0;
int Wegepunktintervall = 0;
int SwingbySekunden = 0;

void GrafikauswahlZuruecksetzen()
{
    ZeichneAnfangsbahn = ZeichneEndbahn = ZeichneStartkreisbahn = ZeichneEndkreisbahn = false;
    ZeichneFreiflugbahn = ZeichneZwischenbahnen = ZeichneWegepunkte = ZeichneZielbahn = false;
    ZeichneHimmelskoerper = ZeichneNachEinfangen = false;
    AnzahlZwischenbahnen = Wegepunktintervall = SwingbySekunden = 0;
}

std::string GrafikeinstellungenPfad()
{
    // Kept with the other settings rather than in whatever folder the
    // program happened to be started from.
    return EinstellungsOrdner() + "Grafikeinstellungen";
}

int GrenzenDezimalen(double wert)
{
    // The bounds are strict: 99.5 gets 2 decimals, 100 gets 1 and 1000 gets 0.
    if (wert < 100) return 2;
    if (wert < 1000) return 1;
    return 0;
}

void GrafikeinstellungenLaden()
{
    // The reset leaves the numbers at 0, which is no usable step, so the defaults are set before
    // the early return below can be taken.
    GrafikauswahlZuruecksetzen();
    AnzahlZwischenbahnen = 10;
    Wegepunktintervall = 10;
    SwingbySekunden = 1000;
    const WerteDatei d = WerteDateiOeffnen(GrafikeinstellungenPfad(), "GrafikeinstellungenIonenForm");
    if (!d.vorhanden) return;
    const auto& ini = d.ini;
    const std::string& s = d.sektion;
    ZeichneAnfangsbahn = ini.ReadBool(s, "anfangsbahnCheck", false);
    ZeichneEndbahn = ini.ReadBool(s, "EndbahnCheck", false);
    ZeichneStartkreisbahn = ini.ReadBool(s, "StartkreisCheck", false);
    ZeichneEndkreisbahn = ini.ReadBool(s, "Endkreischeck", false);
    ZeichneFreiflugbahn = ini.ReadBool(s, "FreiflugCheck", false);
    ZeichneZielbahn = ini.ReadBool(s, "ZeichneZielbahn", false);
    ZeichneZwischenbahnen = ini.ReadBool(s, "ZwischenbahnCheck", false);
    ZeichneHimmelskoerper = ini.ReadBool(s, "ZeichneHimmelskoerper", false);
    ZeichneWegepunkte = ini.ReadBool(s, "ZeichneWegepunkte", false);
    ZeichneNachEinfangen = ini.ReadBool(s, "ZeichneEinfangen", false);
    // at least 1, as the dialog allows: the charts step through time by them
    AnzahlZwischenbahnen = std::max(1, ini.ReadInteger(s, "AnzahlZwischenbahn", 10));
    // A stored 0 or -5 becomes 1.
    Wegepunktintervall = std::max(1, ini.ReadInteger(s, "Wegepunktintervall", 10));
    SwingbySekunden = std::max(1, ini.ReadInteger(s, "Swingbyseconds", 1000));
}
