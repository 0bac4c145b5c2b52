#pragma once
// A small model of a propellant tank: a sphere, or a cylinder closed by two
// spherical caps (domes), or by one cap when it shares a common bulkhead with
// its neighbour ("Integraltank"). The walls are sized from the burst pressure
// and the tensile strength of the material (thin-walled vessel: cap and
// sphere p·D/(4σ), cylinder p·D/(2σ)), plus a fixed allowance.
//
// Units: lengths in m, volumes in m³, pressures in bar, strengths in N/mm²,
// densities in kg/l (= t/m³). The wall formulas convert bar to N/mm² (÷ 10).
// TankBerechnen gives masses in tonnes; TankmassenInKg turns them into kg.

#include <array>
#include <string>

struct TTankInputRec {
    double Durchmesser = 0;         // m
    double Laenge = 0;              // length of the cylinder, m
    double HoeheKalotten = 0;       // height of one cap, m
    double Berstdruck = 0;          // bar
    double Wandzuschlag = 0;        // wall allowance, m
    double DichteTreibstoff = 0;    // kg/l
    double DichteWandMaterial = 0;  // kg/l
    double Zugfestigkeit = 0;       // N/mm²
    bool Kugeltank = false;
    bool Integraltank = false;      // one cap only (common bulkhead)
    std::string Name;               // propellant
    std::string Werkstoffname;      // material
};

struct TankErgebnis {
    double WandKalotte = 0;          // wall of the caps or the sphere, m
    double WandZylinder = 0;         // m
    double MasseTank = 0;            // t (kg after TankmassenInKg)
    double MasseKalotten = 0;        // t
    double MasseZylinder = 0;        // t
    double OberflaecheKalotten = 0;  // m²
    double OberflaecheZylinder = 0;  // m²
    double Oberflaeche = 0;          // m²
    double Volumen = 0;              // m³
    double VolumenKalotten = 0;      // m³
    double VolumenZylinder = 0;      // m³
    double MasseTreibstoff = 0;      // t (kg after TankmassenInKg)
    double Gesamtlaenge = 0;         // m
};

// Geometry (h cap height, r radius, D diameter, L cylinder length).
double Kalottenvolumen(double h, double r);
double Kalottenoberflaeche(double h, double r);
double Kugelvolumen(double d);
double Kugeloberflaeche(double d);
double Zylindervolumen(double l, double d);
double Zylinderoberflaeche(double l, double d);
// Diameter of the sphere of volume v (in the length unit of v's cube root).
double KugeldurchmesserAusVolumen(double v);
// Wall thickness in the unit of `d` for a pressure in bar and a strength in
// N/mm².
double WandKalotte(double zugfestigkeit, double druckBar, double d);
double WandZylinder(double zugfestigkeit, double druckBar, double d);

// Cylinder length that gives the tank the volume `v` with its caps (one cap
// for an integral tank, else two). Sets Laenge and Kugeltank (Laenge < 0);
// true when the length is positive.
bool ZylinderlaengeFuerVolumen(TTankInputRec& tank, double v);
// Makes the tank the sphere of volume `v`; true when its diameter is positive.
bool KugeldurchmesserFuerVolumen(TTankInputRec& tank, double v);

// Dimensions, volumes, surfaces and masses of the tank (masses in tonnes).
void TankBerechnen(const TTankInputRec& tank, TankErgebnis& ergebnis);
// Tank, caps, cylinder and propellant mass from tonnes to kg.
void TankmassenInKg(TankErgebnis& ergebnis);

// Tank contents and wall materials offered by the dialogs.
struct TankInhalt {
    const char* Name;
    double Dichte;  // kg/l
};
struct TankWerkstoff {
    const char* Name;
    double Zugfestigkeit;  // N/mm²
    double Dichte;         // kg/l
};
// "LOX" … "H2O2" are the oxidisers (the first kTankOxidatoren entries),
// "LH2" … "Ethanol" the fuels.
inline constexpr std::array<TankInhalt, 13> kTankInhalte{{
    {"LOX", 1.141},
    {"NTO", 1.44},
    {"HMO3", 1.49},
    {"FLOX", 1.2},
    {"Fluor", 1.505},
    {"H2O2", 1.45},
    {"LH2", 0.068},
    {"RP-1", 0.82},
    {"Hydrazin", 1.01},
    {"MMH", 0.88},
    {"UDMH", 0.903},
    {"Methan", 0.42},
    {"Ethanol", 0.86},
}};
inline constexpr int kTankOxidatoren = 6;
inline constexpr std::array<TankWerkstoff, 8> kTankWerkstoffe{{
    {"Edelstahl", 520, 8.19},
    {"Glasfaser", 720, 2.1},
    {"CFK", 920, 1.5},
    {"Al 2014-T6", 414, 2.8},
    {"Al-2195", 600, 3.0},
    {"Al 2219", 170, 2.84},
    {"Al 7065-T6", 430, 2.79},
    {"Titan", 800, 4.5},
}};
