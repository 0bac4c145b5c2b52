// Zero, negative and huge inputs of the stage-design calculators: each
// computation comes back (a huge range or count is refused before any work
// grows with it), with its German message where the value cannot be used,
// and writes nothing then.
#include "common/sonderwerte.hpp"
#include "vehicles/stages/druckgefoerderte_stufe.hpp"
#include "vehicles/stages/stufe_strukturfaktor.hpp"
#include "vehicles/stages/stufenabmessungen.hpp"
#include "vehicles/stages/stufenkonstruktion.hpp"
#include "vehicles/stages/tankberechnung.hpp"
#include "vehicles/stages/wiederverwendung.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

// The largest finite double: neither infinity nor NaN, so a range check has to catch it. Most rows
// that use it expect kHoechstens; the launch and reuse counts answer with their own message.
constexpr double kRiesig = std::numeric_limits<double>::max();

// One row of the table: a calculation with its input already bound, and the outcome expected of
// it. An empty meldung means that the run must succeed; feld is then not looked at.
struct Fall {
    const char* name;
    // Takes just the result table, because the input sits inside the closure. The loop can
    // therefore hand each row a table of its own.
    std::function<void(erg::TErgebnisTabelle&)> rechnung;
    const char* meldung;  // part of the expected message; "" = computes
    // Compared as a whole, unlike meldung. An empty string beside a message demands an error that
    // names no field, as in "Stufe Dichte winzig".
    const char* feld;     // field the message names
};

// Builds a row's calculation: sets one member of the input and binds the result to the calculator.
// The input comes in by value, so the caller's object stays as it was. A row that needs two
// changed members has to prepare the other one first, as ohne_treibstoff() and ohne_wand() do.
template <class E, class F, class M>
std::function<void(erg::TErgebnisTabelle&)> mit(E e, M E::*feld, double wert, F berechnen)
{
    // The assignment converts the double to the member's own type, so the same parameter also
    // serves list indexes such as WerkstoffCombo and the check box KugeltankCheckBox.
    e.*feld = wert;
    // Both captures are copies, because the closure is called in the loop long after this
    // function's parameters are gone.
    return [e, berechnen](erg::TErgebnisTabelle& tab) { berechnen(e, tab); };
}

// Input with a material chosen. Index -1 is refused in "Stufe ohne Werkstoff", so without a valid
// index here the other rows could stop at that check and not at their own field.
StufenabmessungenEingabe stufe()
{
    StufenabmessungenEingabe e;
    e.WerkstoffCombo = 0;
    return e;
}
// Input that computes as it stands: the mass ratio is R = e^(4000/3000) = 3.79, and the structure
// factor 10 lies above it. With the factor at 0 the same R appears in the expected text
// "mindestens 3,79".
StrukturfaktorEingabe struktur()
{
    StrukturfaktorEingabe e;
    e.Struktur = 10;
    e.zielv = 4000;
    e.spez = 3000;
    return e;
}
// Input with both propellant lists set, so that a row fails on the quantity it changes and not on
// a missing choice.
DruckgefoerderteStufeEingabe druck()
{
    DruckgefoerderteStufeEingabe e;
    e.oxydator = 0;
    e.treibstoff = 1;
    return e;
}

// The fuel mass is already 0 here; the row then sets the oxidiser mass to 0 through mit(). Both
// must be 0 for the refusal, since "Druck Oxidator 0" alone computes.
DruckgefoerderteStufeEingabe ohne_treibstoff()
{
    DruckgefoerderteStufeEingabe e = druck();
    e.massefuel = 0;
    return e;
}
// Surcharge and burst pressure are both 0, which leaves no wall thickness. A burst pressure of 0
// alone still computes, as "Tank Berstdruck 0" shows. The cylinder row sets the pressure to 0
// again without effect; the sphere row changes the check box.
TankEingabe ohne_wand()
{
    TankEingabe e;
    e.Zuschlag = 0;
    e.Berstdruck = 0;
    return e;
}

// This wrapper and the five after it give the calculators one shape, input and table in and
// nothing out, which is what mit() stores in its closure. A Rechenfehler passes through them to
// the loop.
const auto konstruktion = [](const StufenkonstruktionEingabe& e, erg::TErgebnisTabelle& t) {
    StufenkonstruktionBerechnen(e, t);
};
const auto strukturfaktor = [](const StrukturfaktorEingabe& e, erg::TErgebnisTabelle& t) {
    StrukturfaktorBerechnen(e, t);
};
const auto druckstufe = [](const DruckgefoerderteStufeEingabe& e, erg::TErgebnisTabelle& t) {
    DruckgefoerderteStufeBerechnen(e, t);
};
const auto tank = [](const TankEingabe& e, erg::TErgebnisTabelle& t) { TankTabelleBerechnen(e, t); };
const auto abmessungen = [](const StufenabmessungenEingabe& e, erg::TErgebnisTabelle& t) {
    StufenabmessungenBerechnen(e, t);
};
const auto reuse = [](const WiederverwendungEingabe& e, erg::TErgebnisTabelle& t) {
    WiederverwendungBerechnen(e, t);
};

// These are fragments, not whole messages: the words in front name the quantity, as in "Der
// Durchmesser muss größer als 0 sein.", and the loop looks for the fragment anywhere in the text.
constexpr const char* kGroesser0 = "muss größer als 0 sein.";
constexpr const char* kMindestens0 = "darf nicht negativ sein.";
// The limit itself is allowed: a structure factor of exactly 1e12 computes, and a target speed of
// 1e12 passes this check and fails a later one.
constexpr const char* kHoechstens = "darf höchstens 1.000.000.000.000 betragen.";
// Expected where every single field is acceptable but the arithmetic leaves the range of double. A
// density of 5e-324 is greater than 0, so kGroesser0 does not apply, yet dividing an ordinary mass
// by it gives infinity.
constexpr const char* kUeberlauf = "Gleitkommaüberlauf";
// Expected when R = e^(zielv/spez) grows beyond any permitted structure factor. With spez 1 the
// exponent is 4000, with zielv 1e12 about 3.3e8. The error names zielv in both cases, even where
// the row changed spez.
constexpr const char* kImpulsZuKlein = "Zielgeschwindigkeit zu hoch für diesen spezifischen Impuls!";
// The range is open at 0 and closed at 1: the rows with 1 and 1e-300 compute, those with 0 and
// 1.01 are refused.
constexpr const char* kErfahrung = "Der Faktor der Erfahrungskurve muss größer als 0 und höchstens 1 sein.";

// Runs every row through the same checks. A refused input must give its message, name its field
// and leave the table alone; an accepted one must replace the table's old content.
TEST(StufenbauEingaben, NullNegativRiesig)
{
    using SK = StufenkonstruktionEingabe;
    using SF = StrukturfaktorEingabe;
    using DS = DruckgefoerderteStufeEingabe;
    using TE = TankEingabe;
    using SA = StufenabmessungenEingabe;
    using WV = WiederverwendungEingabe;
    // Building the array only binds inputs; nothing is calculated before the loop. Several rows
    // also fix the order of checks: a tank pressure of 250 gets the "200 bar" message, but kRiesig
    // gets kHoechstens, so the general limit is tested first. An end value of 1e12 passes that
    // limit and is then refused for the number of steps, with StepEdit as the field.
    const Fall faelle[] = {
        {"Konstruktion Treibstoff 0", mit(SK{}, &SK::treibstoff, 0, konstruktion), "", ""},
        {"Konstruktion Treibstoff < 0", mit(SK{}, &SK::treibstoff, -1, konstruktion), kMindestens0, "treibstoff"},
        {"Konstruktion Schub < 0", mit(SK{}, &SK::schub, -1, konstruktion), kMindestens0, "schub"},
        {"Konstruktion Treibstoff riesig", mit(SK{}, &SK::treibstoff, kRiesig, konstruktion), kHoechstens, "treibstoff"},
        {"Konstruktion Oberstufen NaN", mit(SK{}, &SK::oberstufen, kNaN, konstruktion), "keine gültige Zahl",
         "oberstufen"},
        {"Strukturfaktor Nutzlast 0", mit(struktur(), &SF::Voll, 0, strukturfaktor), kGroesser0, "Voll"},
        {"Strukturfaktor Nutzlast < 0", mit(struktur(), &SF::Voll, -1, strukturfaktor), kGroesser0, "Voll"},
        {"Strukturfaktor Nutzlast riesig", mit(struktur(), &SF::Voll, kRiesig, strukturfaktor), kHoechstens, "Voll"},
        {"Strukturfaktor Impuls 0", mit(struktur(), &SF::spez, 0, strukturfaktor), kGroesser0, "spez"},
        {"Strukturfaktor Impuls < 0", mit(struktur(), &SF::spez, -3000, strukturfaktor), kGroesser0, "spez"},
        {"Strukturfaktor 0", mit(struktur(), &SF::Struktur, 0, strukturfaktor), "mindestens 3,79", "Struktur"},
        {"Strukturfaktor riesig", mit(struktur(), &SF::Struktur, kRiesig, strukturfaktor), kHoechstens, "Struktur"},
        {"Strukturfaktor 1e12", mit(struktur(), &SF::Struktur, 1e12, strukturfaktor), "", ""},
        {"Strukturfaktor v 0", mit(struktur(), &SF::zielv, 0, strukturfaktor), "", ""},
        {"Strukturfaktor v < 0", mit(struktur(), &SF::zielv, -1, strukturfaktor), kMindestens0, "zielv"},
        {"Strukturfaktor v riesig", mit(struktur(), &SF::zielv, kRiesig, strukturfaktor), kHoechstens, "zielv"},
        {"Strukturfaktor v 1e12", mit(struktur(), &SF::zielv, 1e12, strukturfaktor), kImpulsZuKlein, "zielv"},
        {"Strukturfaktor Impuls 1", mit(struktur(), &SF::spez, 1, strukturfaktor), kImpulsZuKlein, "zielv"},
        // R = e^27.6 = 9.7e11 is still below the largest structure factor.
        {"Strukturfaktor R knapp unter 1e12", mit(struktur(), &SF::spez, 4000 / 27.6, strukturfaktor),
         "Strukturfaktor muss mindestens", "Struktur"},
        {"Strukturfaktor Zielmasse < 0", mit(struktur(), &SF::Zielmasse, -1, strukturfaktor), kMindestens0,
         "Zielmasse"},
        {"Druck Oxidator 0", mit(druck(), &DS::masseoxid, 0, druckstufe), "", ""},
        {"Druck ohne Treibstoff", mit(ohne_treibstoff(), &DS::masseoxid, 0, druckstufe),
         "Bitte eine Oxydator- oder Treibstoffmenge eingeben!", "masseoxid"},
        {"Druck Oxidator < 0", mit(druck(), &DS::masseoxid, -1, druckstufe), kMindestens0, "masseoxid"},
        {"Druck Treibstoff riesig", mit(druck(), &DS::massefuel, kRiesig, druckstufe), kHoechstens, "massefuel"},
        {"Druck Tankdruck 0", mit(druck(), &DS::brennkammerdruck, 0, druckstufe), "200 bar", "brennkammerdruck"},
        {"Druck Tankdruck riesig", mit(druck(), &DS::brennkammerdruck, kRiesig, druckstufe), kHoechstens,
         "brennkammerdruck"},
        {"Druck Tankdruck 250", mit(druck(), &DS::brennkammerdruck, 250, druckstufe), "200 bar", "brennkammerdruck"},
        {"Tank Durchmesser 0", mit(TE{}, &TE::Durchmesser, 0, tank), kGroesser0, "Durchmesser"},
        {"Tank Durchmesser < 0", mit(TE{}, &TE::Durchmesser, -1, tank), kGroesser0, "Durchmesser"},
        {"Tank Durchmesser riesig", mit(TE{}, &TE::Durchmesser, kRiesig, tank), kHoechstens, "Durchmesser"},
        {"Tank Zugfestigkeit 0", mit(TE{}, &TE::Zugfestigkeit, 0, tank), kGroesser0, "Zugfestigkeit"},
        {"Tank Abschluss 0", mit(TE{}, &TE::Tankabschluss, 0, tank), kGroesser0, "Tankabschluss"},
        {"Tank Abschluss < 0", mit(TE{}, &TE::Tankabschluss, -4, tank), kGroesser0, "Tankabschluss"},
        {"Tank Laenge 0", mit(TE{}, &TE::Laenge, 0, tank), "", ""},
        {"Tank Berstdruck < 0", mit(TE{}, &TE::Berstdruck, -6, tank), kMindestens0, "Berstdruck"},
        {"Tank Berstdruck 0", mit(TE{}, &TE::Berstdruck, 0, tank), "", ""},
        {"Tank ohne Wand", mit(ohne_wand(), &TE::Berstdruck, 0, tank), "keine Wand", "Berstdruck"},
        {"Kugeltank ohne Wand", mit(ohne_wand(), &TE::KugeltankCheckBox, true, tank), "keine Wand",
         "Berstdruck"},
        {"Tank Zuschlag riesig", mit(TE{}, &TE::Zuschlag, kRiesig, tank), kHoechstens, "Zuschlag"},
        {"Stufe Zugfestigkeit 0", mit(stufe(), &SA::ZugfestigkeitEdit, 0, abmessungen), kGroesser0,
         "ZugfestigkeitEdit"},
        {"Stufe Abschluss 0", mit(stufe(), &SA::Tankabschluss, 0, abmessungen), kGroesser0, "Tankabschluss"},
        {"Stufe Start 0", mit(stufe(), &SA::StartEdit, 0, abmessungen), kGroesser0, "StartEdit"},
        {"Stufe Start < 0", mit(stufe(), &SA::StartEdit, -1, abmessungen), kGroesser0, "StartEdit"},
        {"Stufe Schritt 0", mit(stufe(), &SA::StepEdit, 0, abmessungen), "Schrittweite", "StepEdit"},
        {"Stufe Schritt < 0", mit(stufe(), &SA::StepEdit, -0.1, abmessungen), "Schrittweite", "StepEdit"},
        {"Stufe Ende < Start", mit(stufe(), &SA::EndeEdit, 0.5, abmessungen), "Bereich ist leer", "EndeEdit"},
        {"Stufe Ende riesig", mit(stufe(), &SA::EndeEdit, kRiesig, abmessungen), kHoechstens, "EndeEdit"},
        {"Stufe Ende 1e12", mit(stufe(), &SA::EndeEdit, 1e12, abmessungen), "Zu viele Werte", "StepEdit"},
        {"Stufe Menge 0", mit(stufe(), &SA::Menge, 0, abmessungen), kGroesser0, "Menge"},
        {"Stufe Menge riesig", mit(stufe(), &SA::Menge, kRiesig, abmessungen), kHoechstens, "Menge"},
        {"Stufe Dichte winzig", mit(stufe(), &SA::DichteTr, 5e-324, abmessungen), kUeberlauf, ""},
        {"Stufe Mischung 0", mit(stufe(), &SA::MischungOx, 0, abmessungen), kGroesser0, "MischungOx"},
        {"Stufe Dichte 0", mit(stufe(), &SA::DichteTr, 0, abmessungen), kGroesser0, "DichteTr"},
        {"Stufe ohne Werkstoff", mit(stufe(), &SA::WerkstoffCombo, -1, abmessungen), "Werkstoff",
         "WerkstoffCombo"},
        {"Reuse Starts 0", mit(WV{}, &WV::AnzahkStartsEdit, 0, reuse), "von 1 bis 100000", "AnzahkStartsEdit"},
        {"Reuse Starts < 0", mit(WV{}, &WV::AnzahkStartsEdit, -1, reuse), "von 1 bis 100000", "AnzahkStartsEdit"},
        {"Reuse Starts riesig", mit(WV{}, &WV::AnzahkStartsEdit, kRiesig, reuse), "von 1 bis 100000",
         "AnzahkStartsEdit"},
        {"Reuse Starts 100001", mit(WV{}, &WV::AnzahkStartsEdit, 100001, reuse), "von 1 bis 100000",
         "AnzahkStartsEdit"},
        {"Reuse Starts 2,5", mit(WV{}, &WV::AnzahkStartsEdit, 2.5, reuse), "ganze Zahl", "AnzahkStartsEdit"},
        {"Reuse Wiederverwendung 0", mit(WV{}, &WV::AnzahlWiederVerwendungEdit, 0, reuse), "", ""},
        {"Reuse Wiederverwendung riesig", mit(WV{}, &WV::AnzahlWiederVerwendungEdit, kRiesig, reuse),
         "ganze Zahl", "AnzahlWiederVerwendungEdit"},
        {"Reuse Kosten riesig", mit(WV{}, &WV::GesamtkostenEdit, kRiesig, reuse), kHoechstens, "GesamtkostenEdit"},
        {"Reuse Erfahrungskurve 200", mit(WV{}, &WV::ErfahrungskurveEdit, 200, reuse), kErfahrung,
         "ErfahrungskurveEdit"},
        {"Reuse Erfahrungskurve 1,01", mit(WV{}, &WV::ErfahrungskurveEdit, 1.01, reuse), kErfahrung,
         "ErfahrungskurveEdit"},
        {"Reuse Erfahrungskurve 0", mit(WV{}, &WV::ErfahrungskurveEdit, 0, reuse), kErfahrung, "ErfahrungskurveEdit"},
        {"Reuse Erfahrungskurve < 0", mit(WV{}, &WV::ErfahrungskurveEdit, -0.5, reuse), kErfahrung,
         "ErfahrungskurveEdit"},
        {"Reuse Erfahrungskurve 1", mit(WV{}, &WV::ErfahrungskurveEdit, 1, reuse), "", ""},
        {"Reuse Erfahrungskurve winzig", mit(WV{}, &WV::ErfahrungskurveEdit, 1e-300, reuse), "", ""},
        {"Reuse Kosten 0", mit(WV{}, &WV::GesamtkostenEdit, 0, reuse), "", ""},
    };
    for (const Fall& f : faelle) {
        // A fresh table for each row, so that neither output nor a marker from the row before can
        // influence the checks.
        erg::TErgebnisTabelle tab;
        // The marker "vorher" shows whether the calculation wrote: it must be gone after success
        // and still be there after a refusal.
        erg::SetGridHeader(tab, {"vorher"});
        std::string meldung, feld;
        // Only Rechenfehler counts as a refusal. Any other exception leaves the loop and fails the
        // test, and the remaining rows are then not run.
        try {
            f.rechnung(tab);
        } catch (const Rechenfehler& x) {
            // The text is copied into a string because the exception object ends with this
            // handler.
            meldung = x.what();
            feld = x.Feld();
        }
        // Success needs a branch of its own: find("") matches at position 0 of any text, so the
        // check further down would accept any message for such a row.
        if (*f.meldung == '\0') {
            // Comparing with "" instead of testing empty() makes a failure print the message that
            // came unexpectedly.
            EXPECT_EQ(meldung, "") << f.name;
            EXPECT_NE(tab.Cell(0, 0), "vorher") << f.name;
            continue;
        }
        // The full message is added to the output, since the fragment alone would not show what
        // the calculator said instead.
        EXPECT_NE(meldung.find(f.meldung), std::string::npos) << f.name << ": " << meldung;
        EXPECT_EQ(feld, f.feld) << f.name;
        EXPECT_EQ(tab.Cell(0, 0), "vorher") << f.name;  // nothing written
        // Two rows are what SetGridHeader left behind. The count also catches rows appended below
        // an untouched heading.
        EXPECT_EQ(tab.RowCount(), 2) << f.name;
    }
}

}  // namespace
