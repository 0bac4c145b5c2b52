/*
 * Computes the bit rate of a radio link from its antennas, power, frequency and distance, converts
 * between diameter, gain and beam width of an antenna, and moves the link settings to and from the
 * settings file. The computing functions take their values as arguments; AktuelleDatenrate alone
 * reads the program-wide settings. An undefined rate comes back as an empty optional, while the
 * antenna conversions check nothing and leave that to the caller.
 */
#include "missions/satellites/datenrate.hpp"

#include <cmath>

#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"
#include "core/zahlenformat.hpp"
#include "platform/ini_datei.hpp"

namespace {

constexpr double kLichtgeschwindigkeit = 299792458.0;
// Energy per received bit of a receiver with gain factor 1, J.
constexpr double kEnergieProBit = 5.5e-19;
// (D/lambda)^2 of an omnidirectional antenna.
constexpr double kOmni = 0.2;

constexpr const char* kSektion = "Datenrate";

}  // namespace

// 8418 MHz gives 299792458 / 8.418e9 = about 0.0356 m.
double Wellenlaenge(double frequenz_mhz) { return kLichtgeschwindigkeit / (frequenz_mhz * 1e6); }

// Bits per second the power could pay for, times both antenna ratios, times (lambda / distance)^2.
// Example: 20 W, gain factor 1, 4 m to 64 m at 8418 MHz over 1e12 m gives about 1880 bit/s; twice
// the distance gives a quarter of that.
std::optional<double> Datenratemodell(bool OmniSender, bool OmniEmpfang, double Frequenz, double Sendeantenne,
                                      double Empfangsantenne, double Entfernung, double Sendeleistung,
                                      double Gewinnfaktor)
{
    if (!AlleEndlich({Frequenz, Sendeantenne, Empfangsantenne, Entfernung, Sendeleistung, Gewinnfaktor}))
        return std::nullopt;
    // A power or diameter of 0 is allowed and leads to rate 0. A negative diameter is refused even
    // when the antenna is marked omnidirectional and its diameter does not enter the product.
    if (!(Frequenz > 0) || !(Gewinnfaktor > 0) || Sendeleistung < 0 || Sendeantenne < 0 || Empfangsantenne < 0)
        return std::nullopt;
    const double lambda = Wellenlaenge(Frequenz);
    const double empfang = OmniEmpfang ? kOmni : (Empfangsantenne / lambda) * (Empfangsantenne / lambda);
    // Must come before the division by the distance, but after the checks, so undefined inputs
    // still give no rate.
    if (Entfernung == 0)
        return 0.0;
    const double b = (lambda / Entfernung) * (lambda / Entfernung);
    const double energie = Sendeleistung / (kEnergieProBit / Gewinnfaktor);
    double rate;
    if (OmniSender) {
        rate = energie * empfang * kOmni * b;
    } else {
        const double sender = (Sendeantenne / lambda) * (Sendeantenne / lambda);
        // Truncated in double, because a conversion to an integer type would be undefined for
        // rates beyond its range. The omnidirectional branch keeps its fraction.
        rate = std::trunc(energie * empfang * sender * b);
    }
    // Catches NaN as well, which an infinite factor times 0 produces.
    if (!std::isfinite(rate))
        return 1.0;
    return rate;
}

std::optional<double> Datenratemodell(const TDatenrateparameter& p)
{
    return Datenratemodell(p.OmniSender, p.OmniEmpfang, p.Frequenz, p.Sendeantenne, p.Empfangsantenne, p.Entfernung,
                           p.Sendeleistung, p.Gewinnfaktor);
}

std::optional<double> AktuelleDatenrate() { return Datenratemodell(Datenrateparameter); }

std::string DatenrateHinweis(double rate) { return zahlen::Format("%g bit/s", {rate}); }

double Oeffnungswinkel(double durchmesser, double lambda) { return 75.0 * lambda / durchmesser; }

// 4 m at 8418 MHz gives about 48 dB, and Oeffnungswinkel about 0.67 degrees. A diameter of 0 gives
// minus infinity here and an infinite angle there.
double AntennengewinnDb(double durchmesser, double lambda)
{
    return 10.0 * std::log10(5.0 * (durchmesser / lambda) * (durchmesser / lambda));
}

double DurchmesserAusGewinn(double gewinn_db, double lambda)
{
    return std::sqrt(std::pow(10.0, gewinn_db / 10.0) / 5.0) * lambda;
}

double DurchmesserAusWinkel(double winkel, double lambda) { return 75.0 * lambda / winkel; }

double DistanzFaktor(int index)
{
    switch (index) {
    case 1: return 1e6;
    case 2: return 1e9;
    default: return 1000.0;
    }
}

// The indices follow the order of the dialog's radio buttons; -1, no choice, gives no frequency.
std::optional<double> BandFrequenz(int band)
{
    switch (band) {
    case 0: return 2219.0;
    case 1: return 8418.0;
    case 2: return 32000.0;
    case 3: return 960.0;
    default: return std::nullopt;
    }
}

namespace {
// A stored value as a typed one would pass (a number within the input
// limit); "NaN", "INF" or 1E308 in the file give the default.
double gelesen(const TIniDatei& ini, const char* key, double vorgabe)
{
    const double v = ini.ReadFloat(kSektion, key, vorgabe);
    return std::isfinite(v) && std::fabs(v) <= kGroessterEingabewert ? v : vorgabe;
}
}  // namespace

// The key names must stay the same as in DatenrateEinstellungenSchreiben, odd spellings included,
// or stored values would be replaced by the defaults. Band and Entfernungsindex come back without
// a range check.
void DatenrateEinstellungenLesen(const TIniDatei& ini, TDatenrateparameter& p, DatenrateAuswahl& a)
{
    p.Datenrate = gelesen(ini, "Datenrate", 100000);
    p.Sendeantenne = gelesen(ini, "Sendeantenne", 4);
    p.Empfangsantenne = gelesen(ini, "Empfangsantenne", 64);
    p.Frequenz = gelesen(ini, "Sendefrequenz", 8418);
    p.Sendeleistung = gelesen(ini, "SendeLeistung", 20);
    p.Gewinnfaktor = gelesen(ini, "Faktor", 1);
    p.OmniSender = ini.ReadBool(kSektion, "Omnisemdeantenne", false);
    p.OmniEmpfang = ini.ReadBool(kSektion, "Omniempfangsantenne", false);
    a.Gekuehlt = ini.ReadBool(kSektion, "Cooled", true);
    a.Band = ini.ReadInteger(kSektion, "Band", -1);
    p.Entfernung = gelesen(ini, "Entfernung", 930);
    a.Entfernungsindex = ini.ReadInteger(kSektion, "Entfernungsindex", 2);
}

void DatenrateEinstellungenSchreiben(TIniDatei& ini, const TDatenrateparameter& p, const DatenrateAuswahl& a)
{
    ini.WriteFloat(kSektion, "Datenrate", p.Datenrate);
    ini.WriteFloat(kSektion, "Sendeantenne", p.Sendeantenne);
    ini.WriteFloat(kSektion, "Empfangsantenne", p.Empfangsantenne);
    ini.WriteFloat(kSektion, "Sendefrequenz", p.Frequenz);
    ini.WriteFloat(kSektion, "SendeLeistung", p.Sendeleistung);
    ini.WriteFloat(kSektion, "Faktor", p.Gewinnfaktor);
    // Written in metres whatever unit is chosen; Entfernungsindex only selects how the dialog
    // shows it.
    ini.WriteFloat(kSektion, "Entfernung", p.Entfernung);
    ini.WriteBool(kSektion, "Omniempfangsantenne", p.OmniEmpfang);
    ini.WriteBool(kSektion, "Omnisemdeantenne", p.OmniSender);
    ini.WriteBool(kSektion, "Cooled", a.Gekuehlt);
    ini.WriteInteger(kSektion, "Band", a.Band);
    ini.WriteInteger(kSektion, "Entfernungsindex", a.Entfernungsindex);
}
