#pragma once
// The run settings of an ion-drive or solar-sail flight: what the settings
// dialog ("Ionentriebwerk Simulationseinstellungen",
// shell/rechner/simeinstellungen_dialog.hpp) shows, in display units, and
// the record `Simeinstellungen` the simulation windows copy into their runs.
// Qt-free; the dialog only shows SimEinstellungsFelder.
//
// Distances are entered above the surface in the display unit of the chosen
// central body: F metres per unit, R its radius in m; the record holds
// centre distances in m.

#include <string>

#include "core/qivtypes.hpp"
#include "core/rechenfehler.hpp"

// The stop item "Apogäum und Perigäum (dauert lange)": stored as is in
// Abbruchbedingung, one beyond the conditions of the flight models, so such
// a flight ends only by its general limits.
inline constexpr int kApsidenAbbruch = 10;

// The dialog's fields with their start values.
struct SimEinstellungsFelder {
    int Betriebsmode = 0;          // "Dauernd", "Wenn Distanz sinkt", "Wenn Distanz steigt"
    int Abbruchmode = 1;           // 0..10, the stop items
    double Minimaldistanz = 0;     // display unit
    double Maximaldistanz = 0;     // display unit
    bool DistanzChecked = true;    // "Keine Distanz vorgegeben"
    double Perihel = 0;            // display unit
    double Aphel = 300;            // display unit
    double ZielV = 0;              // m/s
    bool FreiflugCheck = false;    // "Freiflugphase bis Zielentfernung"
    double Winkel = 0;             // degrees, -180 .. 360
    double Resttreibstoff = 0;     // kg
    double Zielc3 = 0;             // km^2/s^2
    bool Einfangsimulation = false;
};

// The settings of the last dialog that was created, confirmed or read
// before a run.
inline TIonentriebwerkSimEinstellungen Simeinstellungen;

// The record of the fields ("SimWerteSetzen"): distances value * F + R,
// the angle with its sine and cosine, c3 in m^2/s^2.
TIonentriebwerkSimEinstellungen SimWerteAusFeldern(const SimEinstellungsFelder& f, double F, double R);

// Refuses an angle outside -180 .. 360 degrees (field "Winkel").
Eingabefehler SimEinstellungenPruefen(const SimEinstellungsFelder& f);

// Which edits a stop item enables, and whether the group "Vorgaben Zielbahn /
// Geschwindigkeit" is enabled (items 0 to 3, 5 and 10).
struct AbbruchFreigabe {
    bool ZielV = false, Perihel = false, Aphel = false, Resttreibstoff = false, Zielc3 = false;
    bool Zielgruppe = false;
};
AbbruchFreigabe AbbruchFreigabeFuer(int abbruchmode);

// The unit of the four distance labels: "km" for F = 1000, "AE" for the Sun
// in astronomical units, else "Mill. km".
std::string SimMasseinheit(double F, Arttype art);
