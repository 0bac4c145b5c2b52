#pragma once
// "Druckgefördetrte Stufe Komplex": the detailed design of a pressure-fed
// stage. Tank volumes and shapes (sphere, ideal cylinder, cylinder of given
// diameter), wall thicknesses from the burst pressure and the wall material,
// tank masses, the helium with its bottle or in the tanks' free volume
// ("Blowdown"), chamber, nozzle and thrust frame of the engine, and the
// engine's performance at its chamber pressure and area ratio from the
// chemical-equilibrium program, down to thrust, burn time, start and burnout
// mass. Either the propellant masses or the tank dimensions are given. Six
// tables run the design over a range of one input.
//
// Units: volumes m³ (in litres where stated), diameters and lengths cm, wall
// thicknesses mm, masses kg, pressures bar, thrust kN, strength N/mm²,
// densities g/cm³.

#include <functional>
#include <string>

#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "vehicles/model/fcea.hpp"

// Tank shapes (the radio groups "Oxidatotank" and "Treibstofftank").
enum DruckTankform : int { Kugeltank = 0, IdealerZylinder = 1, DurchmesserGegeben = 2 };
// What is given (radio group "Modus").
enum DruckModus : int { TreibstoffmengeBekannt = 0, TankabmessungenBekannt = 1 };

// The dialog's inputs; a design writes back what it computes (dimensions or
// masses, shapes, a raised thrust, the engine mass).
struct DruckStufeEingabe {
    double Oxidatormenge = 10000;  // kg
    int Oxlist = -1;               // oxidiser index; -1: none chosen
    double Oxdurchmesser = 300;
    int OxChoice = Kugeltank;
    double oxZylinderlaenge = 300;
    int FuelChoice = Kugeltank;
    int Fuellist = -1;             // fuel index; -1: none chosen
    double Fueldurchmesser = 300;
    double FuelZylinderlaenge = 300;
    double Fuelmasse = 10000;      // kg
    double Tankdruck = 12.5;
    double Berstdruck = 15;
    double Brennkammerdruck = 12.5;
    double Schub = 30.0;           // sea-level thrust
    double Duesendurchmesser = 200;  // nozzle exit diameter
    double Festigkeitskennwert = 300;
    double Dichte = 2.8;           // wall density
    int Modus = TreibstoffmengeBekannt;
    bool Blowdown = false;
    double Blowdownprozent = 66;   // filling of the tanks in blowdown operation, percent
    double Minschub = 200;         // minimum blowdown vacuum thrust
    bool Triebwerkcheck = false;   // the engine mass is given
    double Massetriebwerk = 66;
};

struct DruckStufeErgebnis {
    double VolumenOx = 0, VolumenFuel = 0;  // m³
    double HeliumProdukt = 0;               // pT·V, bar·m³
    double Duesenlaenge = 0;
    double Flaschenmasse = 0;
    double WandOxEnde = 0, WandOxZylinder = 0, WandFuelEnde = 0, WandFuelZylinder = 0;
    double MasseOxTank = 0, MasseFuelTank = 0;
    double Strukturmasse = 0, Startmasse = 0, Brennschlussmasse = 0;
    double Brennkammerdurchmesser = 0, Brennkammermasse = 0, Duesenmasse = 0, Schubrahmen = 0;
    double Triebwerksmasse = 0;
    double Expansionsverhaeltnis = 0;
    double Heliummasse = 0, Flaschendurchmesser = 0;
    double ImpulsSL = 0, ImpulsVak = 0, Muendungsdruck = 0;
    double Vakuumschub = 0;
    double BlowdownImpulsSL = 0, BlowdownImpulsVak = 0, BlowdownMuendungsdruck = 0;
    double BlowdownSchubSL = 0, BlowdownSchubVak = 0;
    double Brenndauer = 0;  // s
};

// Refused: no propellant chosen, a blowdown filling outside 0 … 100 %
// (exclusive), a thrust, mass (the engine's where it is given), strength,
// wall density, chamber pressure or needed tank diameter of 0 or less, a
// negative pressure or cylinder length, a nozzle diameter not above the
// chamber diameter; and an operating point the program would get as
// refused numbers in its two decimals (area ratio, mixture ratio, chamber
// pressure, also at the end of the blowdown). Empty when usable.
Eingabefehler DruckStufePruefen(const DruckStufeEingabe& e);

enum class DruckStufeStatus {
    Fertig,            // designed
    NichtBerechenbar,  // an operating point gave no result
    Abgebrochen,       // stopped (SimulationAbbruch)
};

// One design. Works on `e` (the write-back) and fills `r`; expects a checked
// input. On a status other than Fertig, `e` and `r` must be dropped. Throws
// Rechenfehler when a raised thrust makes the nozzle too small or computed
// masses give a mixture ratio the program cannot get.
DruckStufeStatus DruckStufeBerechnen(DruckStufeEingabe& e, DruckStufeErgebnis& r, const CEAPunktFunktion& punkt);

// The message of a design whose operating point gave no result.
std::string DruckStufeNichtBerechenbarMeldung();

// The rows of one design (the table is cleared first).
void DruckStufeTabelleSchreiben(const DruckStufeEingabe& e, const DruckStufeErgebnis& r, erg::TErgebnisTabelle& tab);

// The six tables over one input.
enum class DruckStufeTabellenArt { Tankdruck, Schub, Treibstoff, Duese, Durchmesser, Fuellung };

// What a table needs before its range is asked for: both propellants
// chosen, blowdown for the filling table ("Blowdownmode muss aktiv sein!"),
// the fields' masses for the two tables that keep their ratio.
Eingabefehler DruckStufeTabelleVorpruefen(DruckStufeTabellenArt art, const DruckStufeEingabe& e);

// Refuses a range a table loop cannot run (BereichFehler), what
// DruckStufeTabelleVorpruefen refuses and any row whose design input fails
// DruckStufePruefen (the message names the value).
Eingabefehler DruckStufeTabellePruefen(DruckStufeTabellenArt art, const DruckStufeEingabe& e, double start,
                                       double ende, double schritt);

struct DruckStufeTabellenErgebnis {
    int Zeilen = 0;        // rows written
    int Ausgelassen = 0;   // values whose operating point gave no result
    bool Abgebrochen = false;  // stopped: nothing was written
};

// Runs the design for x = start, start + step, … up to end and writes the
// table (cleared first); the input `e` is not changed. Expects a checked
// range. `fortschritt` gets "Zeile k von n".
DruckStufeTabellenErgebnis DruckStufeTabelle(DruckStufeTabellenArt art, const DruckStufeEingabe& e, double start,
                                             double ende, double schritt, const CEAPunktFunktion& punkt,
                                             erg::TErgebnisTabelle& tab,
                                             const std::function<void(const std::string&)>& fortschritt = {});
