#pragma once
// The inputs of the swing-by window "Gravity Assist Eingaben" as a record,
// and how the window stores them. The swing-by wing runs them; the insertion
// window takes a stored set over ("Berechnen mit Bshn aus Swingby").
//
// Units: the distances are millions of km from the central body's centre,
// the offset and the detail chart km, speeds m/s, the time limit days, the
// integration step s.

#include <string>

class TIniDatei;

// The window's inputs (the names of its controls).
struct SwingbyEingabe {
    double Startentfernung = 150;         // Mill. km
    double Zielentfernung = 778.34;       // Mill. km: orbital radius of the fly-by body
    double startgeschwindigkeit = 42000;  // m/s, perpendicular to the start radius
    double winkelkorrektur = 100000;      // km: along-track offset of the fly-by body ("Distanzkorrektur:")
    double Masse = 1.9e27;                // kg: the fly-by body
    int Liste = 0;                        // central body: planet-table row 0 (Sonne) .. 9
    int Mondliste = 4;                    // position in the fly-by list (Jupiter at the Sun); -1 none
    double Ausschnitt = 1000000;          // km: half-width of the detail chart
    double Simdauer = 1000;               // days
    double SimMaxEntfernung = 1000;       // Mill. km
    double Genauigkeit = 1000;            // integration step, whole seconds
    int Abbruchkriterium = 0;             // index of Tabbruch
    bool HohmannTypIIBahn = false;        // coast out and back (FreiflugBisZieldistanz)
};

// Reads the inputs as the window stores them in `sektion` of a settings or
// input-value file (keys = the control names; missing keys keep `e`'s
// values). For windows that take over the stored swing-by inputs.
void SwingbyEingabeLesen(const TIniDatei& ini, const std::string& sektion, SwingbyEingabe& e);
