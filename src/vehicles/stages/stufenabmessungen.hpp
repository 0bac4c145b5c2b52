#pragma once
// "Stufenabmessungen": sizes the oxidiser and the fuel tank of a stage for a
// propellant mass and mixture ratio over a range of tank diameters, reports
// the diameters of smallest surface and smallest mass, and draws surface and
// mass over the diameter (two charts). The tank model is tankmodell.hpp.

#include "core/messwerte.hpp"
#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

struct StufenabmessungenEingabe {
    int OxydatorCombo = 0;          // row of the oxidisers of kTankInhalte ("LOX"); name only
    double DichteOxy = 1.141;       // kg/l
    double MischungOx = 6.0;        // oxidiser / fuel
    double Tankabschluss = 4;       // cap height = diameter / Tankabschluss
    bool Integraltank = false;      // the larger tank has one cap (common bulkhead)
    int TreibstoffCombo = 0;        // row of the fuels of kTankInhalte ("LH2"); name only
    double DichteTr = 0.068;        // kg/l
    double Menge = 150000;          // total propellant, kg
    double Berstdruck = 6.0;        // bar
    int WerkstoffCombo = -1;        // row of kTankWerkstoffe; its density is used
    double ZugfestigkeitEdit = 6.0; // N/mm²
    double Zuschlag = 0.1;          // wall allowance, mm
    double StartEdit = 1.0;         // diameters, m
    double EndeEdit = 5.0;
    double StepEdit = 0.1;
};

// One remembered minimum: the value, the diameter it occurred at and (for
// surfaces) the cylinder length of the tank (for the total both lengths).
struct StufenabmessungenMinimum {
    double Wert = 0;
    double Durchmesser = 0;
    double Laenge = 0;
};

struct StufenabmessungenErgebnis {
    double MasseOxydator = 0, MasseTreibstoff = 0;      // kg
    double VolumenOxydator = 0, VolumenTreibstoff = 0;  // litres
    StufenabmessungenMinimum OberflaecheOx, OberflaecheTr, OberflaecheGesamt;  // m²
    StufenabmessungenMinimum GewichtOx, GewichtTr, GewichtGesamt;              // kg
    // Chart series: each tank over its own diameter (a tank that became a
    // sphere stands at the sphere's diameter), the sums over the loop's.
    TMesswerte FlaecheOx, FlaecheTr, FlaecheGesamt;
    TMesswerte MasseOx, MasseTr, MasseGesamt;
};

// The German message and field of the first unusable input (diameter range
// through BereichFehler).
Eingabefehler StufenabmessungenPruefen(const StufenabmessungenEingabe& e);

// The sweep without output. Throws Rechenfehler for inputs the check refuses
// and for results that overflow.
StufenabmessungenErgebnis StufenabmessungenRechnen(const StufenabmessungenEingabe& e);

// "Berechnen": the sweep, then clears `tab` and writes the rows.
StufenabmessungenErgebnis StufenabmessungenBerechnen(const StufenabmessungenEingabe& e,
                                                     erg::TErgebnisTabelle& tab);

// Builds the program-wide chart of the surfaces (`masse` false) or the tank
// masses (true) over the diameter, ready to be drawn.
void StufenabmessungenGrafik(const StufenabmessungenErgebnis& r, bool masse);
