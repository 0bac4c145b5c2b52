#include "charts/grafikauswahl.hpp"

#include "platform/ordner.hpp"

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
    if (wert < 100) return 2;
    if (wert < 1000) return 1;
    return 0;
}
