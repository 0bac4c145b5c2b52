#pragma once
// The radio link between a transmitting antenna on a probe and a receiving
// antenna on the ground: the rate it carries falls with the square of the
// distance. The link settings are program-wide (Datenrateparameter): the
// data-rate dialog writes them, the approach window and the camera dialog
// read them.
//
// An antenna of diameter D at the wavelength lambda = c / f counts with the
// ratio (D/lambda)^2; an omnidirectional antenna (on either side) counts
// with 0.2 instead. The energy per received bit is 5.5e-19 J, reduced by
// the receiver's gain factor.

#include <optional>
#include <string>

class TIniDatei;

// The link settings.
struct TDatenrateparameter {
    double Sendeantenne = 0;     // diameter of the transmitting antenna, m
    double Empfangsantenne = 0;  // diameter of the receiving antenna, m
    double Sendeleistung = 0;    // transmitter power, W
    double Frequenz = 0;         // carrier frequency, MHz
    double Entfernung = 0;       // distance between the antennas, m
    double Datenrate = 0;        // last computed rate, bit/s
    double Gewinnfaktor = 0;     // gain factor of the receiver (142.6 cooled, 1 otherwise)
    bool OmniEmpfang = false;    // the receiving antenna is omnidirectional
    bool OmniSender = false;     // the transmitting antenna is omnidirectional
};

// The program-wide link settings: all zero until a data-rate dialog or
// DatenrateEinstellungenLesen filled them.
inline TDatenrateparameter Datenrateparameter;

// The wavelength in m of a frequency in MHz.
double Wellenlaenge(double frequenz_mhz);

// The rate in bit/s the link carries. A distance of 0 gives 0; a product
// beyond the range of double gives 1. With a directional transmitter the
// rate is truncated to a whole number (in double: it may be far beyond the
// 64-bit range at short distances). Inputs whose rate is not defined (a
// frequency or gain factor of 0 or less, a negative power or diameter, a
// value that is no number) give no rate.
std::optional<double> Datenratemodell(bool OmniSender, bool OmniEmpfang, double Frequenz, double Sendeantenne,
                                      double Empfangsantenne, double Entfernung, double Sendeleistung,
                                      double Gewinnfaktor);
std::optional<double> Datenratemodell(const TDatenrateparameter& p);
// The model applied to the program-wide link settings.
std::optional<double> AktuelleDatenrate();

// The hint of the rate field: "%g bit/s" of the rate.
std::string DatenrateHinweis(double rate);

// The beam width (degrees) and gain (dB) of an antenna of diameter D, and
// back: 75 * lambda / D, 10 * log10(5 * (D/lambda)^2).
double Oeffnungswinkel(double durchmesser, double lambda);
double AntennengewinnDb(double durchmesser, double lambda);
double DurchmesserAusGewinn(double gewinn_db, double lambda);
double DurchmesserAusWinkel(double winkel, double lambda);

// Metres per distance unit of the dialog's unit list: 0 "km", 1 "1000 km",
// 2 "Mill km"; any other index counts as km.
double DistanzFaktor(int index);

// Gain factor of a cooled receiver and of an uncooled one.
inline constexpr double kGewinnGekuehlt = 142.6;
inline constexpr double kGewinnUngekuehlt = 1;

// Frequencies (MHz) of the band choices "S Band", "X Band", "Ka Band",
// "L Band"; none for another index.
std::optional<double> BandFrequenz(int band);

// What the settings file keeps of the dialog besides the link settings.
struct DatenrateAuswahl {
    bool Gekuehlt = true;    // "gekühlte Empfänger"
    int Band = -1;           // the band choice, -1 none
    int Entfernungsindex = 2;  // the distance unit
};

// Section "Datenrate" of the settings file: reads the link settings and the
// choices (missing or unreadable keys give their defaults) ...
void DatenrateEinstellungenLesen(const TIniDatei& ini, TDatenrateparameter& p, DatenrateAuswahl& a);
// ... and writes them back.
void DatenrateEinstellungenSchreiben(TIniDatei& ini, const TDatenrateparameter& p, const DatenrateAuswahl& a);
