#pragma once
// What the stage splitter (stufenteilung_dialog.hpp) computes, without its
// window: the arithmetic of its buttons.

#include <array>
#include <string>

#include "ascent/designer/aufstiegsdesigner.hpp"
#include "core/rechenfehler.hpp"

// The stage splitter: the whole stage (set by the designer) and the two
// parts of the dialog (Teile[1], Teile[2]; the fields "Vollmasse1",
// "Vollmasse2", ...). Each button either changes the parts or, when it would
// divide by 0 or write a value that is no number or beyond the limit a run
// accepts for a stage (kGroessterEingabewert), returns the German message
// naming the field and changes nothing.
struct TStufenteilung {
    using Teil = TAufstiegsdesigner::Teilstufe;

    // The whole stage.
    double Vollm = 0, leerm = 0, zuendung = 0, brenndauer = 0;
    double schubSL = 0, Schubvac = 0, SpezImpuls = 0, Flaeche = 0;
    // The two parts; index 0 is not used.
    std::array<Teil, 3> Teile{};
    double zeitdiff = 0.04;

    // Part 1 = the whole stage, part 2 empty but for its impulse and an
    // ignition 0.04 s after part 1's burnout.
    void InitFields();
    // "Calc" beside an impulse: the part's burn time from its propellant,
    // impulse and vacuum thrust.
    Eingabefehler SpezImpulsCalc(int teil);
    // Vacuum thrust of both parts from their burn times, sea-level thrust by
    // the whole stage's ratio.
    Eingabefehler BrenndauerCalc();
    // Vacuum thrust from sea-level thrust by the ratio, burn times, ignition.
    Eingabefehler SchubbodenCalc();
    // Sea-level thrust from vacuum thrust by the ratio, burn times, ignition.
    Eingabefehler SchubVakuumCalc();
    // Part 2 ignites 0.04 s after part 1 burns out.
    Eingabefehler Zuendungszeitpunkt();
    // Part 2 gets the rest of the area, of the dry mass and of the propellant.
    Eingabefehler FlaecheCalc();
    Eingabefehler LeermasseCalc();
    Eingabefehler VollmasseChange();
};
