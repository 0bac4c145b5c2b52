#pragma once
// "Zorbelnberechnung" (simple): the best grading of the full masses of two to
// five stacked stages with fixed full/empty ratios. Given the full mass of
// stage 1, the full/empty ratio and specific impulse of every stage and a
// target velocity, the dividers d(j) = full mass of stage j / full mass of
// stage j+1 are searched on a grid refined four times; the best split is the
// one with the largest payload per sum of the stage full masses among those
// whose ideal velocity meets the target within 10 m/s. The result is the
// optimised vehicle, an HTML report ("Ergebnis.html") and the stage table.

#include <array>
#include <string>

#include "core/rechenfehler.hpp"
#include "vehicles/staging/teilersuche.hpp"
#include "vehicles/model/zorbel_daten.hpp"

// The dialog's fields; arrays hold the numbered controls (verhaeltnis1 is
// verhaeltnis[0]).
struct ZorbelnkonstruktionEingabe {
    int Stufenzahl = -1;  // item of the radio group: 0 = two stages ... 3 = five; -1 none chosen
    double Startmasse = 0;  // full mass of stage 1, kg
    std::array<double, 5> verhaeltnis{20, 14, 10, 8, 8};  // full mass / empty mass
    std::array<double, 4> kteiler{2, 2, 2, 2};            // lower bound of divider j
    std::array<double, 4> gteiler{8, 6, 4, 4};            // upper bound (strict)
    std::array<double, 5> impuls{3000, 4350, 4350, 4450, 4560};  // m/s
    double geschwindigkeit = 9400;  // target ideal velocity, m/s

    int Stufen() const { return Stufenzahl + 2; }
};

// The optimised vehicle of a split optimiser.
struct StufungErgebnis {
    Zorbelntyp Zorbel;             // stages, payload; evaluated at the best split
    Stufengeschwindigkeittyp V{};  // velocity gain of each stage
    std::array<double, 4> Teiler{};  // the best split found (dividers in use)
    bool Gefunden = false;         // some split met the target velocity
    std::string Bericht;           // the HTML report, lines separated by CR
};

// Shown when no split meets the target with a payload: the result is then
// the split at the lower bounds of the dividers.
inline constexpr const char* kKeineStufungGefunden =
    "Keine Aufteilung erreicht die Zielgeschwindigkeit auf 10 m/s genau mit einer Nutzlast über 0 kg. "
    "Gezeigt wird die Aufteilung an den kleinsten Teilern.";

// The fields in use (those of the chosen stage count) must be usable.
Eingabefehler ZorbelnkonstruktionPruefen(const ZorbelnkonstruktionEingabe& e);

// The checks both optimisers share: the specific impulses of stages 1 ... n
// and the divider bounds of the pairs in use must be above 0.
Eingabefehler ImpulseUndTeilerPruefen(int n, const std::array<double, 5>& impuls, const std::array<double, 4>& kteiler,
                                      const std::array<double, 4>& gteiler);

// The vehicle for one split (d[0] = divider 1/2 ...): full masses from the
// start mass and the dividers, empty masses from the ratios, payload for the
// target velocity (fairing 0), which also fills `v`.
void ZorbelnkonstruktionAuswerten(const ZorbelnkonstruktionEingabe& e, const std::array<double, 4>& d,
                                  Zorbelntyp& z, Stufengeschwindigkeittyp& v);

// The test of a split: valid when the stage velocities add up to the target
// within 10 m/s; measure `nutzlast` per sum of the stage full masses.
TeilerBewertung StufungBewerten(const Zorbelntyp& z, const Stufengeschwindigkeittyp& v, double nutzlast,
                                double zielgeschwindigkeit);

// The whole search. Throws Rechenfehler for refused inputs (the check's
// message), a failing evaluation, or when stopped (kTeilersucheAbgebrochen).
StufungErgebnis ZorbelnkonstruktionBerechnen(const ZorbelnkonstruktionEingabe& e);

// Formats of the report's lines, which differ between the two optimisers.
struct StufungBerichtFormate {
    const char* Stufe;     // full, empty mass, impulse, velocity, full/empty ratio
    const char* Gesamt;    // lift-off mass: stage full masses plus payload
    const char* Nutzlast;  // payload and its percentage of the stage full masses
};
extern const StufungBerichtFormate kBerichtEinfach;

// The report of an optimised vehicle: document head, the stage table, the
// note kKeineStufungGefunden when no split met the target, `anhang` (the
// modelled optimiser's stage-structure tables), document tail.
std::string StufungBericht(const Zorbelntyp& z, const Stufengeschwindigkeittyp& v, bool gefunden,
                           const StufungBerichtFormate& formate, const std::string& anhang = {});

