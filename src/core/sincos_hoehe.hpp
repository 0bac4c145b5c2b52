#pragma once
// Table-based sine and cosine of an angle in degrees (0.01-degree steps) and
// air pressure and density at a height for the selected atmosphere.
//
// The tables are built once, on first use or by SinCosHoeheTabellenAufbauen()
// at program start (cheap to call again); afterwards every Earth lookup is a
// single indexed read and the degree functions never call the platform's
// sine or cosine.

#include <array>
#include <cstdint>

inline constexpr int SinCosTabellenLaenge = 36001;   // index 0 .. 36000 (0.01 deg)
inline constexpr int HoehenTabellenLaenge = 100001;  // index 0 .. 100000 (1 m)

// Atmosphere model of the three atmosphere routines.
enum TAthmosphere : std::uint8_t { AtErde, AtMars, AtVenus, AtTitan, AnonAthmosphere };

// The selected atmosphere (program-wide; AtErde after start). Whoever last
// chose a central body decides the atmosphere of every later drag computation.
inline TAthmosphere Atmosphaerenwahl = AtErde;

// Builds the tables if not yet built and sets Atmosphaerenwahl to AtErde.
void SinCosHoeheTabellenAufbauen();

// The tables (built on first call).
const std::array<double, SinCosTabellenLaenge>& SinusTabelle();
const std::array<double, SinCosTabellenLaenge>& CosinusTabelle();
// Earth air pressure in bar / density in kg/m^3 at height index metres.
const std::array<double, HoehenTabellenLaenge>& LuftdruckTabelle();
const std::array<double, HoehenTabellenLaenge>& LuftdichteTabelle();

// Sine / cosine of an angle in degrees: the tabulated value at or below the
// angle (truncated to the 0.01-degree step). Magnitudes above 360 are reduced
// by whole turns first. NaN and infinite angles give NaN.
double SinGrad(double grad);
double CosGrad(double grad);

// Pressure in bar by the exponential model of the selected atmosphere; below
// 0 m the surface pressure; 0 without atmosphere; NaN for a NaN height.
double LuftdruckFormel(double hoehe);
// Pressure in bar; Earth from the table (below 0 m the first entry, above
// 100,000 m zero), other bodies by LuftdruckFormel. NaN for a NaN height.
double LuftdruckBeiHoehe(double hoehe);
// Density in kg/m^3; Earth from the table (below 0 m the first entry, above
// 100,000 m zero), other bodies LuftdruckFormel times their density factor,
// 0 without atmosphere. NaN for a NaN height.
double LuftdichteBeiHoehe(double hoehe);
