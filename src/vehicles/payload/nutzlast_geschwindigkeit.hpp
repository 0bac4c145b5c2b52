#pragma once
// "Nutzlast / Geschwindigkeit berechnen": one vehicle's velocity for a
// payload, its payload for a velocity, or the propellant left in its top
// stage on a parking orbit, each with the vehicle's stage table; tables of
// the payload or velocity of every vehicle with bar charts; and the
// conversion between C3 and velocity.

#include <string>

#include "charts/chartdaten.hpp"
#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "vehicles/model/zorbel_daten.hpp"

struct NutzlastGeschwindigkeitEingabe {
    int Zorbel = 0;  // "Zorbelnliste": vehicle number in Zorbelliste (1-based); 0 = none chosen
    double nutz = 5000;        // payload, kg
    double verkleidung = 0;    // fairing, kg
    double geschw = 7802;      // velocity, m/s
    double verluste = 1600;    // losses, m/s
    double c3 = 0;             // km²/s²
    double Minimum = 7802;     // smallest value listed in the tables, kg or m/s
    bool Grafikenanzeigen = false;
};

// The buttons; each checks only the fields it reads.
enum class NGAktion { Geschwindigkeit, Nutzlast, Parkorbit, TabelleGeschw, TabelleNutzl, C3ZuV, VZuC3 };

// Square of the velocity (m/s) that C3 = 0 stands for.
inline constexpr double kC3Konstante = 121655041.3;
// Smallest C3 that still gives a velocity, km²/s².
inline constexpr double kKleinstesC3 = -121.655;

// Vehicle click: the payload and velocity fields take the vehicle's values
// when they hold 0; losses and fairing always take the vehicle's.
void NGZorbelGewaehlt(NutzlastGeschwindigkeitEingabe& e, int zorbel);

Eingabefehler NutzlastGeschwindigkeitPruefen(const NutzlastGeschwindigkeitEingabe& e, NGAktion aktion);

// The vehicle's stage table: header "Trägerzorbel" and its name, payload,
// fairing, velocity, then one row per stage with the velocity gain `dv` of
// the stage and the gains summed up to it.
void NGStufentabelle(erg::TErgebnisTabelle& tab, int zorbel, double nutzlast, double verkleidung,
                     double geschwindigkeit, const Stufengeschwindigkeittyp& dv);

// "Geschwindigkeit", "Nutzlast", "Parkorbit": the computed value (velocity,
// payload, propellant left in kg) and its stage table. A button without a
// chosen vehicle does nothing and returns NaN. Throw Rechenfehler for
// refused inputs and failing evaluations (nothing written then).
double NGGeschwindigkeit(const NutzlastGeschwindigkeitEingabe& e, erg::TErgebnisTabelle& tab);
double NGNutzlast(const NutzlastGeschwindigkeitEingabe& e, erg::TErgebnisTabelle& tab);
double NGParkorbit(const NutzlastGeschwindigkeitEingabe& e, erg::TErgebnisTabelle& tab);

// "Tabelle Nutzl." and "Tabelle Geschw.": every vehicle's payload for the
// velocity (its own losses and fairing) or its velocity for the payload; the
// vehicles above the minimum are listed and get a bar (truncated to whole
// kg or m/s) in `balken`, to be shown with NGBalkendiagramm.
void NGTabelleNutzlast(const NutzlastGeschwindigkeitEingabe& e, erg::TErgebnisTabelle& tab, ChartSerie& balken);
void NGTabelleGeschwindigkeit(const NutzlastGeschwindigkeitEingabe& e, erg::TErgebnisTabelle& tab,
                              ChartSerie& balken);
// The chart of a table: title ("Nutzlastdiagramm", "Geschwindigkeitsdiagramm")
// and the bar series.
void NGBalkendiagramm(ChartDaten& chart, const std::string& titel, const ChartSerie& balken);

// "C3 → v" and "V → C3".
double C3ZuGeschwindigkeit(double c3);
double GeschwindigkeitZuC3(double v);
