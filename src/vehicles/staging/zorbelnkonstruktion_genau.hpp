#pragma once
// "Zorbelnberechnung" (modelled): the best grading of two to five stages
// whose masses come from the stage-structure mass model. The given quantity
// is the propellant mass of stage 1; divider d(j) = propellant of stage j /
// propellant of stage j+1. Each stage is sized by StufenstrukturBerechnen
// from its propellant, an estimated thrust, the mass it carries and whether
// it is hydrogen-propelled (impulse above 3900 m/s) or pressure-fed; the
// payload is iterated together with the stage masses. The search walks the
// dividers in steps of 0.5, narrows four times and walks a fifth pass in
// the last window; the report adds the structure table of every stage.

#include <array>
#include <string>

#include "core/rechenfehler.hpp"
#include "vehicles/model/raketengleichung.hpp"
#include "vehicles/staging/zorbelnkonstruktion.hpp"

struct ZorbelnkonstruktionGenauEingabe {
    int Stufenzahl = 1;         // item of the radio group: 0 = two stages ... 3 = five
    double Startmasse = 200000;  // propellant of stage 1, kg
    std::array<double, 4> kteiler{2, 2, 2, 2};
    std::array<double, 4> gteiler{8, 6, 4, 4};
    std::array<double, 5> impuls{3000, 4350, 4350, 4450, 4560};  // m/s
    std::array<bool, 5> druck{};  // pressure-fed
    double geschwindigkeit = 9400;  // target ideal velocity, m/s

    int Stufen() const { return Stufenzahl + 2; }
};

inline constexpr const char* kMindestensTreibstoff = "Mindestens 1000 kg Treibstoff für Berechnung notwendig!";
// Most evaluations the first pass (steps of 0.5 across the given bounds) may take.
inline constexpr long long kMaxErsterDurchlauf = 200000;

extern const StufungBerichtFormate kBerichtGenau;

Eingabefehler ZorbelnkonstruktionGenauPruefen(const ZorbelnkonstruktionGenauEingabe& e);

// Evaluations of the first pass: the product over the pairs in use of the
// number of dividers from the lower bound below the upper one in steps of
// 0.5 (at least the largest single count, since the loops run even when an
// inner one is empty).
double ErsterDurchlaufAuswertungen(const ZorbelnkonstruktionGenauEingabe& e);

// The structure model of the whole vehicle for the dividers `d` and the
// payload z.Nutzlast, top stage first: fills the stage masses and the
// fairing (z.Verkleidung) of `z`, using `s` for every stage. With
// `tabellen` each stage's structure table is appended, top stage first.
void StufungModellieren(const ZorbelnkonstruktionGenauEingabe& e, const std::array<double, 4>& d, Zorbelntyp& z,
                        Stufenstrukturtyp& s, std::string* tabellen);

// One split: payload and stage masses iterated together (tolerance 1 kg and
// at most 7 passes for two or three stages, 10 kg and 7 passes for four,
// 10 kg and 6 passes for five), then the model once more with the final
// payload. Returns the payload that entered the last correction (the
// search's measure); `v` holds the stage velocities of the last pass.
double ZorbelnkonstruktionGenauAuswerten(const ZorbelnkonstruktionGenauEingabe& e, const std::array<double, 4>& d,
                                         Zorbelntyp& z, Stufengeschwindigkeittyp& v, std::string* tabellen);

// The whole search (four passes with narrowing, a fifth in the last window,
// the final evaluation at the best split with the structure tables). Throws
// Rechenfehler for refused inputs, a failing evaluation, or when stopped.
StufungErgebnis ZorbelnkonstruktionGenauBerechnen(const ZorbelnkonstruktionGenauEingabe& e);
