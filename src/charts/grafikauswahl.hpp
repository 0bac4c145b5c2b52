#pragma once
// The plot switches of the trajectory charts: which parts a chart draws.
// Program-wide; set only by the plot-options dialog
// (TGrafikeinstellungenIonenForm::SetValues).

#include <string>

extern bool ZeichneAnfangsbahn;
extern bool ZeichneEndbahn;
extern bool ZeichneStartkreisbahn;
extern bool ZeichneEndkreisbahn;
extern bool ZeichneFreiflugbahn;
extern bool ZeichneZwischenbahnen;
extern bool ZeichneWegepunkte;
extern bool ZeichneZielbahn;
extern bool ZeichneHimmelskoerper;
extern bool ZeichneNachEinfangen;
extern int AnzahlZwischenbahnen;
extern int Wegepunktintervall;
extern int SwingbySekunden;

// All switches off, all numbers 0 (program start; for tests).
void GrafikauswahlZuruecksetzen();

// The plot-options file "Grafikeinstellungen" in the settings folder.
std::string GrafikeinstellungenPfad();

// Decimals the axis-limits dialog shows for a value: 2 below 100, 1 below
// 1000, else 0.
int GrenzenDezimalen(double wert);

// Loads the switches from the plot-options file as the plot-options dialog
// does when it is created (its defaults where the file has no value: all off,
// 10 days, 10 hours, 1000 s).
void GrafikeinstellungenLaden();
