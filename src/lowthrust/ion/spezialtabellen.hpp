#pragma once
// The eight "Spezialtabellen" of the ion-drive simulation window: each row
// is one heliocentric run after the propulsion module was re-sized for one
// value of a design variable (duration, payload, specific impulse, power,
// engine count, specific power of the supply) or for each engine of the
// engine table. Each table is one entry of {kind, head of its first column,
// the columns after it, the row}: the head and the rows come from the same
// columns. The rows go into the table window's data
// (shell/ausgabe/tabellenform.hpp). The stop command ends a table after the
// row in progress; the rows so far stay.

#include <functional>
#include <string>
#include <vector>

#include "lowthrust/ion/ionensimulation.hpp"
#include "shell/ausgabe/tabellenform.hpp"

enum class Spezialtabelle {
    Ionentriebwerke,       // "Ionentriebwerke"
    IonentriebwerkeDauer,  // "Ionentriebwerke, Dauer konstant"
    Nutzlast,              // "Nutzlast"
    Stromversorgung,       // "Stromversorgung"
    WKg,                   // "W/kg"
    SpezImpuls,            // "Spez. impuls"
    Dauer,                 // "Dauer"
    Triebwerksanzahl,      // "Triebwerksanzahl"
};

// What every row starts from: the window's fields, the body, the module
// (the dialog's record) and the settings, the engine dialog's engine.
struct SpezialVorgaben {
    IonenSimEingabe e;
    IonenKoerper k;
    TIonentriebwerk Triebwerk;  // the engine dialog's engine
    TIonentriebwerksModul Modul;
    TIonentriebwerkSimEinstellungen Settings;
    IonenProtokoll Protokoll;
};

// The table head of `art`: its first column and the columns of its rows.
void SpezialtabelleKopf(Spezialtabelle art, erg::TTabellenformDaten& t);

// Refuses a range a table cannot run (a step not above 0, a value that is
// no number, too many rows) with the range message, and a duration that is
// not above 0 for the duration tables.
Eingabefehler SpezialBereichPruefen(double start, double ende, double schritt);
Eingabefehler SpezialDauerPruefen(double tage);

// The table: `werte` the values of the design variable (ignored by the two
// engine sweeps), `dauer` the target duration in days of "Ionentriebwerke,
// Dauer konstant". `triebwerk` is the program's engine record, which the
// specific-impulse table re-rates and the engine sweeps overwrite (it holds
// the last row's engine afterwards). `fortschritt` gets the caption of each
// row. Throws Rechenfehler for refused inputs (message of the run, an
// engine without power, a supply of 0 W/kg).
void SpezialtabelleBerechnen(Spezialtabelle art, IonenLaufZustand& z, const SpezialVorgaben& v,
                             TIonentriebwerk& triebwerk, const std::vector<double>& werte, double dauer,
                             erg::TTabellenformDaten& t,
                             const std::function<void(const std::string&)>& fortschritt = {});

// The window caption after the table.
std::string SpezialtabelleEndtitel(Spezialtabelle art);

// The engine-count sizing of "Triebwerksanzahl" on the run's module: false
// ("keine Lösung") when (k - 1) Tankanteil is not below 1 or 1000 passes do
// not settle within 1 kg.
bool TriebwerkszahlAuslegen(TIonentriebwerksModul& M, const TIonentriebwerk& tw, double n);
