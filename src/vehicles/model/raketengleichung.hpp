#pragma once
// Performance routines shared by the vehicle calculators: stack masses,
// ideal velocity by the rocket equation (Impuls is an effective exhaust
// velocity in m/s: a stage adds Impuls * ln(m0/m1), no g0 factor), payload
// for a required velocity, extra dry mass, second payload, surface speed of
// the Earth, duration text and an empirical stage mass model.
//
// Masses kg, velocities m/s, angles degrees. The top stage S of a vehicle is
// stage Stufenzahl.

#include "vehicles/model/zorbel_daten.hpp"

#include <array>
#include <string>

// Stack masses of a vehicle for one payload and fairing mass.
struct Stufenmassentyp {
    double Nutzlast = 0;
    double Geschwindigkeit = 0;
    double Verlust = 0;
    double Verkleidung = 0;
    int Stufenzahl = 0;  // counted with StufenzahlErmitteln
    Stufenwerte Startmasse{};         // whole stack at ignition of stage j
    Stufenwerte Brennschlussmasse{};  // whole stack at burnout of stage j
    Stufenwerte Impuls{};
};

// Input and output of the empirical stage mass model.
struct Stufenstrukturtyp {
    bool Wasserstoff = false;       // in
    bool LetzteStufe = false;       // in
    bool Druckfoerderung = false;   // in
    bool GetrennteTanks = false;    // in
    double Schub = 0;               // in, kN
    double Treibstoff = 0;          // in, kg
    double Tanks = 0;
    double Treibstoffreste = 0;
    double Adapter = 0;
    double Struktur = 0;
    double Triebwerk = 0;
    double Nutzlastspitze = 0;      // in, kg
    double Lenkung = 0;
    double Zwischentanksektion = 0;
    double Druckgas = 0;
    double Gesamtmasse = 0;
    double Brennschlussmasse = 0;
    double Leermasse = 0;
    double Nutzlasthuelle = 0;
};

// The fairing rides on stage 1 of a two- or three-stage vehicle and on
// stages 1 and 2 of one with four or more; a one-stage vehicle carries none.
void StufenmassenBerechnen(const Zorbelntyp& z, Stufenmassentyp& m, double nutzlast,
                           double verkleidung);

// Sum of the stage terms. A stage whose term cannot be computed (burnout
// mass 0, non-positive mass ratio) ends the summation: the stages summed so
// far are the result.
double Idealgeschwindigkeit(const Zorbelntyp& z, Stufengeschwindigkeittyp& v, double nutzlast,
                            double verkleidung);
// The same for vehicle n of Zorbelliste (0 outside the table); a stage term
// that cannot be computed throws ZorbelRechenfehler.
double IdealgeschwindigkeitNr(int n, Stufengeschwindigkeittyp& v, double nutzlast,
                              double verkleidung);

// The evaluation of IdealgeschwindigkeitNr for a record: throws
// ZorbelRechenfehler where a stage term cannot be computed.
double IdealgeschwindigkeitStreng(const Zorbelntyp& z, Stufengeschwindigkeittyp& v, double nutzlast,
                                  double verkleidung);

// Payload with which the vehicle reaches `vErforderlich` (callers pass the
// target velocity plus the vehicle's losses). Starts from the stored payload
// and corrects it at most ten times; not clamped (negative when the vehicle
// cannot reach the velocity). 0 for a vehicle without a top stage.
// The record version throws ZorbelRechenfehler when the correction fails.
double NutzlastFuerGeschwindigkeit(const Zorbelntyp& z, Stufengeschwindigkeittyp& v,
                                   double vErforderlich, double verkleidung);
// Vehicle n of Zorbelliste; 0 outside the table or when the correction
// fails; a failing ideal-velocity evaluation throws ZorbelRechenfehler.
double NutzlastFuerGeschwindigkeitNr(int n, Stufengeschwindigkeittyp& v, double vErforderlich,
                                     double verkleidung);
// The computation of NutzlastFuerGeschwindigkeitNr for a record (a copy of
// a table entry): top-stage mass without Anzahl, 0 when the correction
// fails, a failing ideal-velocity evaluation throws ZorbelRechenfehler.
double NutzlastFuerGeschwindigkeitStreng(const Zorbelntyp& z, Stufengeschwindigkeittyp& v, double vErforderlich,
                                         double verkleidung);

// Added top-stage dry mass, whole kg, at which the ideal velocity first
// falls below `zielgeschwindigkeit`; 0 when the vehicle misses the target
// already. Works on a copy (the table is never changed). Throws
// ZorbelRechenfehler for a target <= 0 or not finite, and when the search
// passes its step limit.
double MaxZusatzleermasse(int n, Stufengeschwindigkeittyp& v, double nutzlast, double verkleidung,
                          double zielgeschwindigkeit);
inline constexpr long long MaxZusatzleermasseSchritte = 10000000;

// Second payload, whole kg, that the top stage carries on to `vB` after
// releasing `p1` at `vA`. 0 outside the table or when none fits.
double ZweiteNutzlast(int n, Stufengeschwindigkeittyp& v, double vA, double p1, double vB,
                      double verkleidung);

// Rotation speed of the Earth's surface at a latitude (table cosine).
double Oberflaechengeschwindigkeit(double breiteGrad);

// Duration as "1 Jahre 2 Tage 3 Std. 4 Min. 5 Sec." (parts that are zero
// left out); appends to `text` after replacing it when years are present.
void SekundenAlsText(std::string& text, double sekunden);
// The same text, returned (empty for NaN).
std::string SekundenAlsText(double sekunden);

void StufenstrukturBerechnen(Stufenstrukturtyp& s);
