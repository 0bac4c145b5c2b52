#pragma once
// "Druckgeförderte Stufe einfach": first estimate of a stage whose
// propellants are pushed into the engine by helium pressure, from closed
// formulas: propellant volumes, spherical or cylindrical tanks, tank masses,
// the helium and its bottle, and total, burnout and dry mass.

#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

#include <array>

// The oxidiser and fuel lists in their order, with densities in g/cm³.
struct DruckStoff {
    const char* Name;
    double Dichte;
};
inline constexpr std::array<DruckStoff, 6> kDruckOxydatoren{{
    {"LOX", 1.14},
    {"H2O2", 1.45},
    {"NTO", 1.45},
    {"Salpetersäure", 1.51},
    {"FLOX", 1.505},
    {"Diflurooxid", 1.0},
}};
inline constexpr std::array<DruckStoff, 11> kDruckTreibstoffe{{
    {"LH2", 0.07},
    {"RP-1", 0.81},
    {"LNG", 0.42262},
    {"Ethanol", 0.789},
    {"Hydrazin", 1.021},
    {"MMH", 0.875},
    {"UDMH", 0.79},
    {"Aerozin", 0.903},
    {"UH25", 0.889},
    {"Ammoniak", 0.6819},
    {"Diboran", 0.421},
}};

struct DruckgefoerderteStufeEingabe {
    int oxydator = -1;              // row of kDruckOxydatoren; -1 = none chosen
    double masseoxid = 24000;       // kg
    int treibstoff = -1;            // row of kDruckTreibstoffe; -1 = none chosen
    double massefuel = 4000;        // kg
    double brennkammerdruck = 22;   // tank pressure, bar
    int Tankform = 0;               // 0 "Kugeltank", 1 "Zylindertank"
};

struct DruckgefoerderteStufeErgebnis {
    double DichteOx = 0, DichteTr = 0;          // g/cm³
    double VolumenOx = 0, VolumenTr = 0;        // m³
    double DurchmesserOx = 0, DurchmesserTr = 0;  // cm
    double LaengeOx = 0, LaengeTr = 0;          // cm (cylindrical tanks)
    double TankOx = 0, TankTr = 0;              // tank masses, kg
    double HeliumVolumen = 0;                   // m³ at 400 bar
    double Flasche = 0, Helium = 0;             // kg
    double DurchmesserFlasche = 0;              // cm
    double Gesamtmasse = 0, Brennschlussmasse = 0, Trockenmasse = 0;  // kg
};

// The German message and field of the first unusable input: no oxidiser or
// fuel chosen ("Bitte Treibstoff und Oxydator wählen!"), a mass below 0, a
// tank pressure not between 0 and 200 bar (the helium bottle holds 400 bar;
// at 200 bar and above the helium volume has no meaning).
Eingabefehler DruckgefoerderteStufePruefen(const DruckgefoerderteStufeEingabe& e);

// The formulas without output; throws Rechenfehler for refused inputs and
// for results that overflow.
DruckgefoerderteStufeErgebnis DruckgefoerderteStufeRechnen(const DruckgefoerderteStufeEingabe& e);

// "Berechne": the formulas, then clears `tab` and writes the rows.
DruckgefoerderteStufeErgebnis DruckgefoerderteStufeBerechnen(const DruckgefoerderteStufeEingabe& e,
                                                            erg::TErgebnisTabelle& tab);
