/*
 * Designs a pressure-fed stage and tabulates either one design or a sweep over one input.
 * DruckStufeBerechnen runs auslegung for tanks, helium and engine masses, then asks the passed-in
 * punkt function for the specific impulses; blowdown adds a second operating point and, below the
 * minimum thrust, another pass with a stronger engine. The input struct is also an output: masses,
 * tank dimensions, thrust and engine mass are written back into it, and the table writers read
 * them there. The Pruefen functions belong before the design, since auslegung indexes and divides
 * without checks.
 */
#include "vehicles/stages/druckstufe_komplex.hpp"

#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

#include "core/keepalive.hpp"
#include "core/konstanten.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"
#include "vehicles/stages/tankmodell.hpp"

namespace {

// The propellant fills 99 % of a tank outside blowdown operation.
constexpr double kFuellgrad = 0.99;
// Rescales of the thrust to the minimum blowdown thrust, and the tolerance
// within which the minimum counts as reached.
constexpr int kMaxNachregelungen = 10;
// Relative to the minimum: for 50 kN, a blowdown thrust of 49.95 kN already ends the rescaling.
constexpr double kMinschubToleranz = 0.001;

constexpr const char* kOxidatormengeNull = "Die Oxidatormenge muss größer als 0 sein!";
constexpr const char* kTreibstoffmengeNull = "Die Treibstoffmenge muss größer als 0 sein!";

// The filled share of the tanks as a fraction: 60 % gives 0.6, which leaves 0.4 as the helium's
// starting volume.
double fuellung(const DruckStufeEingabe& e) { return e.Blowdownprozent / 100; }

// Diameter (cm) of a sphere of volume V (m³).
double kugeldurchmesser(double V) { return 100 * KugeldurchmesserAusVolumen(V); }

// Chamber diameter (cm) from thrust (kN) and chamber pressure (bar).
double brennkammerdurchmesser(double schub, double druck) { return 2 * std::sqrt(schub * 100 / druck / konst::Pi); }

// Volume (m³) of a propellant mass (kg) of density rho (g/cm³).
double volumen(const DruckStufeEingabe& e, double masse, double rho)
{
    // Mass over density gives litres, hence the 1000. 1140 kg at 1.14 g/cm³ are 1000 l, which need
    // 1.01 m³ of tank at 99 % filling, but 2 m³ in blowdown at 50 %, where the rest of the tank
    // holds the helium.
    return e.Blowdown ? masse / rho / fuellung(e) / 1000 : masse / rho / kFuellgrad / 1000;
}

// The shape of a tank for a given volume: the diameter of a sphere, of an
// ideal cylinder (length twice the diameter, half-sphere ends) with its
// length, or the cylinder length for a given diameter. A given diameter
// whose sphere already holds the volume gives a sphere of its own diameter.
void tankform(int& form, double& D, double& L, double V)
{
    // Works in place on the caller's input. V is in m³ while D and L are in cm, which explains the
    // factors of 100 below.
    switch (form) {
    case IdealerZylinder: {
        // Solves V = π/6·D³ + π/4·D²·2D for D, the two half-spheres forming one full sphere. A
        // volume of 2.094 m³ gives s = 1, so D = 100 cm and L = 200 cm.
        const double s = std::cbrt(V / (konst::Pi / 6 + konst::Pi / 2));
        D = 100 * s;
        L = 200 * s;
        break;
    }
    case DurchmesserGegeben: {
        // The volume left for the cylinder once the two ends are taken off. For V = 2 m³ and D =
        // 100 cm the ends hold 0.524 m³, so 1.476 m³ remain, and at 0.785 m³ per metre of cylinder
        // L becomes 188 cm.
        const double rest = V - Kugelvolumen(D / 100);
        if (rest <= 0) {
            // The changed form reaches the caller's input too, so the wall calculation, the height
            // and the table rows that follow treat this tank as a sphere.
            form = Kugeltank;
            D = kugeldurchmesser(V);
            L = 0;
        } else {
            L = 100 * rest / Zylindervolumen(1, D / 100);
        }
        break;
    }
    // L keeps whatever the input held, so a sphere may carry a meaningless cylinder length. Code
    // that uses L has to ask hat_zylinder first, or know that the form is not a sphere.
    default:
        D = kugeldurchmesser(V);
        break;
    }
}

// The single place that decides whether a form has a cylindrical part; the volume, wall, height
// and input checks all rely on it.
bool hat_zylinder(int form) { return form == IdealerZylinder || form == DurchmesserGegeben; }

// Propellant mass (kg) of a tank of known dimensions.
double tankinhalt(int form, double D, double L, double rho)
{
    // Decimetres make the volume come out in litres, and litres times g/cm³ are kilograms. A
    // sphere of 100 cm holds 523.6 l; filled to 99 % with a density of 1.14 g/cm³ that is about
    // 591 kg.
    double liter = Kugelvolumen(D / 10);  // in dm
    if (hat_zylinder(form))
        liter += Zylindervolumen(L / 10, D / 10);
    return kFuellgrad * liter * rho;
}

// Walls (mm) and mass (kg) of a tank.
void tankwand(const DruckStufeEingabe& e, int form, double D, double L, double& ende, double& zylinder,
              double& masse)
{
    // The strength counts four times here and twice for the cylinder below, because a sphere under
    // pressure carries half the hoop stress of a cylinder of equal diameter. With D = 100 cm, 25
    // bar burst pressure, 20 bar tank pressure and a strength value of 500, the ends get 1.24 mm
    // and the cylinder 2.45 mm.
    ende = D * e.Berstdruck / (4 * e.Festigkeitskennwert + e.Tankdruck);
    // Dividing by 10 turns the wall from mm into cm, so that cm² · cm · g/cm³ gives grams. The
    // thickness is small against the diameter, so surface times thickness serves as the wall
    // volume.
    double gramm = Kugeloberflaeche(D) * ende / 10 * e.Dichte;
    // A sphere reports a cylinder wall of 0 and not a value left from before.
    zylinder = 0;
    if (hat_zylinder(form)) {
        zylinder = D * e.Berstdruck / (2 * e.Festigkeitskennwert + e.Tankdruck);
        gramm += Zylinderoberflaeche(L, D) * zylinder / 10 * e.Dichte;
    }
    masse = gramm / 1000;
}

// Everything up to the engine chemistry.
void auslegung(DruckStufeEingabe& e, DruckStufeErgebnis& r)
{
    // Plain array accesses: both rows must have passed treibstoffe_pruefen, since -1 would become
    // a huge index in the cast.
    const double rho_ox = OxidatorDichte[static_cast<std::size_t>(e.Oxlist)];
    const double rho_fu = BrennstoffDichte[static_cast<std::size_t>(e.Fuellist)];
    // The modes run in opposite directions. With known dimensions the masses are computed first
    // and the tank shape stays as entered; otherwise the masses are given and tankform derives the
    // shape from the volumes. Either way, both masses and both volumes are set before the walls
    // are calculated.
    if (e.Modus == TankabmessungenBekannt) {
        e.Oxidatormenge = tankinhalt(e.OxChoice, e.Oxdurchmesser, e.oxZylinderlaenge, rho_ox);
        e.Fuelmasse = tankinhalt(e.FuelChoice, e.Fueldurchmesser, e.FuelZylinderlaenge, rho_fu);
    }
    r.VolumenOx = volumen(e, e.Oxidatormenge, rho_ox);
    r.VolumenFuel = volumen(e, e.Fuelmasse, rho_fu);
    if (e.Modus != TankabmessungenBekannt) {
        tankform(e.OxChoice, e.Oxdurchmesser, e.oxZylinderlaenge, r.VolumenOx);
        tankform(e.FuelChoice, e.Fueldurchmesser, e.FuelZylinderlaenge, r.VolumenFuel);
    }
    tankwand(e, e.OxChoice, e.Oxdurchmesser, e.oxZylinderlaenge, r.WandOxEnde, r.WandOxZylinder, r.MasseOxTank);
    tankwand(e, e.FuelChoice, e.Fueldurchmesser, e.FuelZylinderlaenge, r.WandFuelEnde, r.WandFuelZylinder,
             r.MasseFuelTank);

    // Helium, at 400 bar in a bottle, or in the tanks' free volume.
    r.HeliumProdukt = (r.VolumenOx + r.VolumenFuel) * e.Tankdruck;
    const double P = r.HeliumProdukt;
    // In blowdown the helium sits in the tanks from the start, so there is no bottle and only the
    // free share counts. Otherwise, 10 m³ at 20 bar give P = 200, which leads to 35.7 kg of helium
    // and a bottle of 190 kg.
    if (e.Blowdown) {
        r.Flaschenmasse = 0;
        r.Heliummasse = 21.4 * (1 - fuellung(e)) * P / 120000 * 1000;
    } else {
        r.Flaschenmasse = P / 120000 * 1000 * 114;
        r.Heliummasse = 21.4 * P / 120000 * 1000;
    }
    // Pressure times volume is kept: P = 200 m³·bar shrinks to 0.5 m³ at 400 bar, a sphere of
    // about 98 cm. It is set in blowdown as well, where the table does not show it.
    r.Flaschendurchmesser = kugeldurchmesser(P / 400);  // the helium at 400 bar
    r.Strukturmasse = r.MasseFuelTank + r.MasseOxTank + r.Flaschenmasse + r.Heliummasse;

    // Engine.
    const double dE = e.Duesendurchmesser;
    // Thrust over pressure is taken as the chamber's cross-section. 100 kN at 10 bar give 1000 cm²
    // and a diameter of 35.7 cm. Both inputs must be above 0, because the pressure divides here
    // and the diameter divides below.
    const double dC = brennkammerdurchmesser(e.Schub, e.Brennkammerdruck);
    r.Brennkammerdurchmesser = dC;
    r.Duesenlaenge = dE / dC / 11.044 * 217;
    r.Duesenmasse = r.Duesenlaenge * dE / 210 / 217 * 461;
    r.Brennkammermasse = e.Brennkammerdruck / 118 * (dC / 72.8) * 860;
    r.Schubrahmen = (r.Duesenmasse + r.Brennkammermasse) / 3;
    // A mass entered by the user is kept; otherwise the sum of the three parts replaces the field.
    // The parts are calculated in both cases, but enter the stage mass only in the second.
    if (!e.Triebwerkcheck)
        e.Massetriebwerk = r.Schubrahmen + r.Brennkammermasse + r.Duesenmasse;
    r.Triebwerksmasse = e.Massetriebwerk;
    // The helium is part of the structure mass and so counts as still on board at burnout; start
    // and burnout mass differ by the two propellants alone.
    r.Brennschlussmasse = r.Strukturmasse + e.Massetriebwerk;
    r.Startmasse = r.Brennschlussmasse + e.Oxidatormenge + e.Fuelmasse;
    // The area ratio is the square of the diameter ratio, measured against the chamber: 100 cm
    // over 50 cm gives 4.
    r.Expansionsverhaeltnis = (dE / dC) * (dE / dC);
}

// One operating point into three results; the status when the design cannot
// go on (stopped, or no result).
std::optional<DruckStufeStatus> punkt_rechnen(const CEAPunktFunktion& punkt, const CEABetriebspunkt& p, double& isl,
                                              double& ivac, double& pe)
{
    const std::optional<CEAErgebnis> w = punkt(p);
    KeepAlive();
    // The stop is asked for before the result is looked at, so a run stopped by the user counts as
    // Abgebrochen even if punkt returned nothing. The three outputs are written only on success.
    if (SimulationAbgebrochen())
        return DruckStufeStatus::Abgebrochen;
    if (!w)
        return DruckStufeStatus::NichtBerechenbar;
    isl = w->ImpulsSL;
    ivac = w->ImpulsVakuum;
    pe = w->Muendungsdruck;
    return std::nullopt;
}

// Guards the table accesses by Oxlist and Fuellist, and therefore runs before the other input
// checks.
Eingabefehler treibstoffe_pruefen(const DruckStufeEingabe& e)
{
    if (e.Oxlist < 0 || e.Oxlist >= kOxidatorAnzahl)
        return {kMeldungTreibstoffWaehlen, "Oxlist"};
    if (e.Fuellist < 0 || e.Fuellist >= kBrennstoffAnzahl)
        return {kMeldungTreibstoffWaehlen, "Fuellist"};
    return {};
}

// The engine's operating point as the program gets it: the area ratio
// (dE/dC)² must stay above 1 in its two decimals, so a nozzle only just
// wider than the chamber is refused too, with the diameter it needs at
// least (√1.01 · dC, rounded up to a millimetre). The other two numbers
// through the interface's check.
Eingabefehler betriebspunkt_pruefen(const DruckStufeEingabe& e, const CEABetriebspunkt& p, double dC)
{
    constexpr const char* feld = "Duesendurchmesser";
    // Written as a negated comparison so that NaN is refused too; the other checks here follow the
    // same pattern.
    if (!(e.Duesendurchmesser > dC))
        return {zahlen::Format("Der Düsendurchmesser muss größer als der Brennkammerdurchmesser (%.1f cm) sein!", {dC}),
                feld};
    // An area ratio of 1.004 is above 1 but reads 1.00 in two decimals and is refused. For dC =
    // 35.7 cm the message then asks for 35.9 cm, as 35.7 · √1.01 = 35.88 is rounded up.
    if (!(CEAWertImEingabeText(p.Flaechenverhaeltnis) > 1))
        return {zahlen::Format("Der Düsendurchmesser muss mindestens %.1f cm betragen "
                               "(Expansionsverhältnis mindestens 1,01)!",
                               {std::ceil(dC * std::sqrt(1.01) * 10) / 10}),
                feld};
    // An unusable mixture ratio is blamed on a field the user can edit in the current mode: the
    // diameter when the masses are computed from it, the mass otherwise.
    const char* mengen = e.Modus == TankabmessungenBekannt ? "Oxdurchmesser" : "Oxidatormenge";
    return CEAPunktPruefen(p, {mengen, "Brennkammerdruck", feld});
}

}  // namespace

// Returns the first fault found, with the field to correct, or an empty result. The order matters:
// thrust, masses and chamber pressure are confirmed as positive before the lines at the end divide
// by them.
Eingabefehler DruckStufePruefen(const DruckStufeEingabe& e)
{
    if (Eingabefehler f = treibstoffe_pruefen(e))
        return f;
    // Both ends are excluded: at 0 % volumen would divide by zero, and at 100 % no room would be
    // left for the helium and the end pressure would be 0.
    if (e.Blowdown && !(e.Blowdownprozent > 0 && e.Blowdownprozent < 100))
        return {"Die Füllung muss größer als 0 % und kleiner als 100 % sein!", "Blowdownprozent"};
    if (!(e.Schub > 0))
        return {"Der Schub muss größer als 0 sein!", "Schub"};
    if (e.Modus == TankabmessungenBekannt) {
        if (!(e.Oxdurchmesser > 0))
            return {"Der Tankdurchmesser muss größer als 0 sein!", "Oxdurchmesser"};
        if (!(e.Fueldurchmesser > 0))
            return {"Der Tankdurchmesser muss größer als 0 sein!", "Fueldurchmesser"};
        if (hat_zylinder(e.OxChoice) && !(e.oxZylinderlaenge >= 0))
            return {"Die Zylinderlänge darf nicht negativ sein!", "oxZylinderlaenge"};
        if (hat_zylinder(e.FuelChoice) && !(e.FuelZylinderlaenge >= 0))
            return {"Die Zylinderlänge darf nicht negativ sein!", "FuelZylinderlaenge"};
    } else {
        if (!(e.Oxidatormenge > 0))
            return {kOxidatormengeNull, "Oxidatormenge"};
        if (!(e.Fuelmasse > 0))
            return {kTreibstoffmengeNull, "Fuelmasse"};
        // Only this form takes the diameter as input; for the sphere and the ideal cylinder
        // tankform overwrites it, so an unusable entry there does no harm.
        if (e.OxChoice == DurchmesserGegeben && !(e.Oxdurchmesser > 0))
            return {"Der Tankdurchmesser muss größer als 0 sein!", "Oxdurchmesser"};
        if (e.FuelChoice == DurchmesserGegeben && !(e.Fueldurchmesser > 0))
            return {"Der Tankdurchmesser muss größer als 0 sein!", "Fueldurchmesser"};
    }
    if (!(e.Tankdruck >= 0))
        return {"Der Tankdruck darf nicht negativ sein!", "Tankdruck"};
    if (!(e.Berstdruck >= 0))
        return {"Der Berstdruck darf nicht negativ sein!", "Berstdruck"};
    if (!(e.Brennkammerdruck > 0))
        return {kMeldungBrennkammerdruck, "Brennkammerdruck"};
    // The wall formulas divide by a multiple of this value plus the tank pressure, which may
    // itself be 0, so the strength has to keep the divisor positive.
    if (!(e.Festigkeitskennwert > 0))
        return {"Der Festigkeitskennwert muss größer als 0 sein!", "Festigkeitskennwert"};
    if (!(e.Dichte > 0))
        return {"Die Dichte der Tankwand muss größer als 0 sein!", "Dichte"};
    if (e.Triebwerkcheck && !(e.Massetriebwerk > 0))
        return {"Die Triebwerksmasse muss größer als 0 sein!", "Massetriebwerk"};
    // The mixture ratio is known before the design only when the masses
    // are given; the design checks the computed one.
    const double dC = brennkammerdurchmesser(e.Schub, e.Brennkammerdruck);
    const double of = e.Modus == TankabmessungenBekannt ? 1 : e.Oxidatormenge / e.Fuelmasse;
    const double dE_dC = e.Duesendurchmesser / dC;
    if (Eingabefehler f = betriebspunkt_pruefen(e, {e.Oxlist, e.Fuellist, of, e.Brennkammerdruck, dE_dC * dE_dC}, dC))
        return f;
    // The second operating point runs at this lower pressure, which must survive rounding to two
    // decimals. 22 bar at 99.98 % filling would leave 0.0044 bar, which reads 0.00.
    if (e.Blowdown && !(CEAWertImEingabeText((1 - fuellung(e)) * e.Brennkammerdruck) > 0))
        return {"Der Brennkammerdruck am Ende des Blowdown, (1 − Füllung) · Brennkammerdruck, muss mindestens "
                "0,01 bar sein!",
                "Blowdownprozent"};
    return {};
}

std::string DruckStufeNichtBerechenbarMeldung()
{
    return "FCEA2 lieferte für den Betriebspunkt des Triebwerks kein Ergebnis.\r"
           "Bitte Mischungsverhältnis, Brennkammerdruck oder Düse ändern.";
}

// Designs the stage, repeating with a scaled engine when blowdown ends below the minimum thrust.
// The caller's e carries the changes from pass to pass, so pass a copy if the entered values are
// still needed. Unless the status is Fertig, r is only partly filled; an operating point that
// turns out unusable throws Rechenfehler.
DruckStufeStatus DruckStufeBerechnen(DruckStufeEingabe& e, DruckStufeErgebnis& r, const CEAPunktFunktion& punkt)
{
    const double f = fuellung(e);
    for (int nachregelung = 0;; ++nachregelung) {
        // Starts each pass from zeros, so no blowdown or impulse value of the previous engine
        // survives.
        r = DruckStufeErgebnis{};
        auslegung(e, r);
        // Must follow auslegung, which first computes both masses when the tank dimensions are the
        // input.
        const double masse = e.Oxidatormenge + e.Fuelmasse;
        CEABetriebspunkt p{e.Oxlist, e.Fuellist, e.Oxidatormenge / e.Fuelmasse, e.Brennkammerdruck,
                           r.Expansionsverhaeltnis};
        // A raised thrust widens the chamber; computed masses set the ratio.
        if (Eingabefehler fehler = betriebspunkt_pruefen(e, p, r.Brennkammerdurchmesser))
            throw Rechenfehler(fehler);
        if (const auto s = punkt_rechnen(punkt, p, r.ImpulsSL, r.ImpulsVak, r.Muendungsdruck))
            return *s;
        // The mass flow is the same at sea level and in vacuum, so thrust follows the impulse: 100
        // kN with 2500 m/s at sea level and 3000 m/s in vacuum gives 120 kN. Burning 28000 kg then
        // takes 28000 · 3000 / 120 / 1000 = 700 s.
        r.Vakuumschub = e.Schub * r.ImpulsVak / r.ImpulsSL;
        // Both propellants burn for the whole time.
        r.Brenndauer = masse * r.ImpulsVak / r.Vakuumschub / 1000;
        if (!e.Blowdown)
            return DruckStufeStatus::Fertig;

        // Blowdown: the end of the burn, at the chamber pressure the
        // helium's expansion leaves.
        p.Brennkammerdruck = (1 - f) * e.Brennkammerdruck;
        if (const auto s = punkt_rechnen(punkt, p, r.BlowdownImpulsSL, r.BlowdownImpulsVak, r.BlowdownMuendungsdruck))
            return *s;
        // The mass flow falls with the chamber pressure and the impulse changes with it, hence
        // both factors. The punkt calls for start and end must both have succeeded by now.
        r.BlowdownSchubSL = (1 - f) * e.Schub * r.BlowdownImpulsSL / r.ImpulsSL;
        r.BlowdownSchubVak = (1 - f) * r.Vakuumschub * r.BlowdownImpulsVak / r.ImpulsVak;
        // The mean of the times at full and at final mass flow. With 700 s at the start and 0.4 of
        // the flow at the end, the second time is 1750 s and the result 1225 s.
        r.Brenndauer = (r.Brenndauer + masse * r.BlowdownImpulsVak / r.BlowdownSchubVak / 1000) / 2;
        // Below the minimum thrust the engine is scaled up, and designed
        // again, until the minimum is reached within the tolerance.
        if (r.BlowdownSchubVak >= e.Minschub * (1 - kMinschubToleranz) || nachregelung >= kMaxNachregelungen)
            return DruckStufeStatus::Fertig;
        // A minimum of 50 kN against 40 kN gives k = 1.25. One pass may not be enough: more thrust
        // widens the chamber while the nozzle diameter stays, so the area ratio and with it the
        // impulse shift.
        const double k = e.Minschub / r.BlowdownSchubVak;
        // Matters for an engine mass entered by the user, which auslegung keeps; a computed one is
        // replaced in the next pass.
        e.Massetriebwerk *= k;
        e.Schub *= k;
    }
}

// Expects e as DruckStufeBerechnen left it, together with the matching r: dimensions, masses and
// the possibly raised thrust are read from e, not from the fields as entered.
void DruckStufeTabelleSchreiben(const DruckStufeEingabe& e, const DruckStufeErgebnis& r, erg::TErgebnisTabelle& tab)
{
    using erg::AddGridRow;
    tab.UnmergeAll();
    erg::SetGridHeader(tab, {"Druckgeförderte Stufe", "Parameter", "Einheit"});
    const std::string ox = Oxidatortabelle[static_cast<std::size_t>(e.Oxlist)];
    const std::string fu = Brennstofftabelle[static_cast<std::size_t>(e.Fuellist)];
    AddGridRow(tab, {"Tankvolumen Oxidator:", r.VolumenOx, "m³"});
    AddGridRow(tab, {"Oxidator:", ox, ""});
    AddGridRow(tab, {"Oxidatormenge:", e.Oxidatormenge, "kg"});
    AddGridRow(tab, {"Tankvolumen Treibstoff:", r.VolumenFuel, "m³"});
    AddGridRow(tab, {"Treibstoffmenge:", e.Fuelmasse, "kg"});
    AddGridRow(tab, {"Treibstoff:", fu, ""});
    // The form may differ from the one chosen, since tankform turns a given diameter that is too
    // large into a sphere.
    if (e.OxChoice == Kugeltank) {
        AddGridRow(tab, {"Kugeltankdurchmesser Oxidator:", e.Oxdurchmesser, "cm"});
        AddGridRow(tab, {"Dicke Wand Oxidator-Kugeltank:", r.WandOxEnde, "mm"});
    } else {
        AddGridRow(tab, {"Durchmesser Oxidatortank:", e.Oxdurchmesser, "cm"});
        AddGridRow(tab, {"Zylindrische Länge Oxidatortank:", e.oxZylinderlaenge, "cm"});
        AddGridRow(tab, {"Dicke Wand Oxidator-Kugelabschluss:", r.WandOxEnde, "mm"});
        AddGridRow(tab, {"Dicke Wand Oxidator Zylinder:", r.WandOxZylinder, "mm"});
    }
    if (e.FuelChoice == Kugeltank) {
        AddGridRow(tab, {"Kugeltankdurchmesser Treibstoff:", e.Fueldurchmesser, "cm"});
        AddGridRow(tab, {"Dicke Wand Treibstoffkugeltank", r.WandFuelEnde, "mm"});
    } else {
        AddGridRow(tab, {"Durchmesser Treibstofftank:", e.Fueldurchmesser, "cm"});
        AddGridRow(tab, {"Zylindrische Länge Treibstofftank:", e.FuelZylinderlaenge, "cm"});
        AddGridRow(tab, {"Dicke Wand Treibstoff Kugelabschluss:", r.WandFuelEnde, "mm"});
        AddGridRow(tab, {"Dicke Wand Treibstoff Zylinder:", r.WandFuelZylinder, "mm"});
    }
    // The tanks are stacked, each adding one diameter for its two half-sphere ends plus its
    // cylinder. The form is asked first because a sphere's length field may hold an old value.
    const double hoehe = e.Oxdurchmesser + (hat_zylinder(e.OxChoice) ? e.oxZylinderlaenge : 0) + e.Fueldurchmesser +
                         (hat_zylinder(e.FuelChoice) ? e.FuelZylinderlaenge : 0);
    AddGridRow(tab, {"Höhe beide Treibstoftanks kombiniert", hoehe, "cm"});
    AddGridRow(tab, {"Masse Treibstofftank:", r.MasseFuelTank, "kg"});
    AddGridRow(tab, {"Masse Oxidatortank:", r.MasseOxTank, "kg"});
    AddGridRow(tab, {"Oxidator/Treibstoffverhältnis:", e.Oxidatormenge / e.Fuelmasse});
    AddGridRow(tab, {"Heliummenge:", r.Heliummasse, "kg"});
    if (!e.Blowdown) {
        AddGridRow(tab, {"Durchmesser Heliumflasche:", r.Flaschendurchmesser, "cm"});
        AddGridRow(tab, {"Flaschengewicht:", r.Flaschenmasse, "kg"});
    }
    // With an entered engine mass the estimated parts do not add up to the mass shown, so they are
    // left out.
    if (!e.Triebwerkcheck) {
        AddGridRow(tab, {"Brennkammerdurchmesser:", r.Brennkammerdurchmesser, "cm"});
        AddGridRow(tab, {"Brennkammergewicht:", r.Brennkammermasse, "kg"});
        AddGridRow(tab, {"Düsenlänge:", r.Duesenlaenge, "cm"});
        AddGridRow(tab, {"Düsendurchmesser:", e.Duesendurchmesser, "cm"});
        AddGridRow(tab, {"Düsengewicht:", r.Duesenmasse, "kg"});
        AddGridRow(tab, {"Schubrahmen:", r.Schubrahmen, "kg"});
    }
    AddGridRow(tab, {"Expansionsverhältnis:", r.Expansionsverhaeltnis, ""});
    AddGridRow(tab, {"Düsenmündungsdruck:", r.Muendungsdruck, "bar"});
    AddGridRow(tab, {"Triebwerksmasse:", r.Triebwerksmasse, "kg"});
    AddGridRow(tab, {"Spez. Impuls Vakuum:", r.ImpulsVak, "m/s"});
    AddGridRow(tab, {"Spez. Impuls Meereshöhe:", r.ImpulsSL, "m/s"});
    AddGridRow(tab, {"Schub Meereshöhe:", e.Schub, "kN"});
    AddGridRow(tab, {"Schub Vakuum:", r.Vakuumschub, "kN"});
    if (e.Blowdown) {
        AddGridRow(tab, {"Blowdown Füllung:", e.Blowdownprozent, "Prozent"});
        AddGridRow(tab, {"Blowdown Impuls Vakuum:", r.BlowdownImpulsVak, "m/s"});
        AddGridRow(tab, {"Blowdown Impuls Meereshöhe:", r.BlowdownImpulsSL, "m/s"});
        AddGridRow(tab, {"Schub Blowdown Meereshöhe:", r.BlowdownSchubSL, "kN"});
        AddGridRow(tab, {"Schub Blowdown Vakuum:", r.BlowdownSchubVak, "kN"});
        AddGridRow(tab, {"Blowdown Düsenmündungsdruck:", r.BlowdownMuendungsdruck, "bar"});
    }
    AddGridRow(tab, {"Brenndauer:", r.Brenndauer, "sec"});
    AddGridRow(tab, {"Startgewicht:", r.Startmasse, "kg"});
    AddGridRow(tab, {"Brennschlussgewicht:", r.Brennschlussmasse, "kg"});
    AddGridRow(tab, {"Voll-/Leermasse:", r.Startmasse / r.Brennschlussmasse});
    erg::AdjustTableWidth(tab);
}

namespace {

using Art = DruckStufeTabellenArt;

// The design input of one table row.
DruckStufeEingabe zeilen_eingabe(Art art, const DruckStufeEingabe& e, double x)
{
    // Each row starts from a fresh copy of the fields, so nothing a previous row wrote back can
    // leak into the next.
    DruckStufeEingabe z = e;
    const double verhaeltnis = e.Oxidatormenge / e.Fuelmasse;
    switch (art) {
    // The three pressures move together in fixed proportion: 25 bar in the tank means 20 bar in
    // the chamber and 31.25 bar burst pressure, whatever the fields hold.
    case Art::Tankdruck:
        z.Tankdruck = x;
        z.Brennkammerdruck = 0.8 * x;
        z.Berstdruck = 1.25 * x;
        break;
    case Art::Schub:
        z.Schub = x;
        break;
    case Art::Treibstoff:
        z.Oxidatormenge = x;
        // Keeps the mixture ratio of the fields: with 24000 kg and 4000 kg it is 6, so 12000 kg of
        // oxidiser get 2000 kg of fuel.
        z.Fuelmasse = x / verhaeltnis;
        z.Modus = TreibstoffmengeBekannt;
        // With a fixed diameter only the length would grow with the propellant; as an ideal
        // cylinder the whole tank scales. Spheres do so already and stay.
        for (int* form : {&z.OxChoice, &z.FuelChoice})
            if (*form == DurchmesserGegeben)
                *form = IdealerZylinder;
        break;
    case Art::Duese:
        z.Duesendurchmesser = x;
        break;
    case Art::Durchmesser:
        z.Oxdurchmesser = x;
        // Volume grows with the cube of the diameter, hence the cube root: at a ratio of 6 and 300
        // cm the fuel tank gets 165 cm. The mode then makes auslegung compute both masses from
        // these tanks.
        z.Fueldurchmesser = x / std::cbrt(verhaeltnis);
        z.Modus = TankabmessungenBekannt;
        break;
    case Art::Fuellung:
        z.Blowdownprozent = x;
        break;
    }
    return z;
}

// A column of a table: heading, unit and the value of a row.
struct Spalte {
    const char* name;
    const char* einheit;
    // A plain function pointer, so a column cannot hold state of its own; everything it shows must
    // come from the row's input and result.
    double (*wert)(const DruckStufeEingabe&, const DruckStufeErgebnis&);
};

// Builds a column from an expression in e and r. The lambda captures nothing, which is what lets
// it convert to the pointer in Spalte, so the expression must not use local variables of the
// enclosing function.
#define SPALTE(name, einheit, ausdruck) \
    Spalte                                                                                                  \
    {                                                                                                       \
        name, einheit,                                                                                      \
            []([[maybe_unused]] const DruckStufeEingabe& e, [[maybe_unused]] const DruckStufeErgebnis& r) { \
                return static_cast<double>(ausdruck);                                                        \
            }                                                                                               \
    }

double geschwindigkeit(const DruckStufeEingabe& e, const DruckStufeErgebnis& r)
{
    const double impuls = e.Blowdown ? (r.ImpulsVak + r.BlowdownImpulsVak) / 2 : r.ImpulsVak;
    return std::log(r.Startmasse / r.Brennschlussmasse) * impuls;
}

// Fixes which columns a sweep shows and in what order, the swept quantity first. Headings and
// values both come from this one list, so they cannot drift apart.
std::vector<Spalte> spalten(Art art, bool blowdown)
{
    const Spalte voll_leer = SPALTE("Voll/Leermasse", "", r.Startmasse / r.Brennschlussmasse);
    const Spalte v = SPALTE("v", "[m/s]", geschwindigkeit(e, r));
    const Spalte ox_d = SPALTE("Durchmesser Oxidatortank", "cm", e.Oxdurchmesser);
    const Spalte fu_d = SPALTE("Durchmesser Treibstofftank", "cm", e.Fueldurchmesser);
    const Spalte ox_m = SPALTE("Oxidatormenge", "kg", e.Oxidatormenge);
    const Spalte fu_m = SPALTE("Treibstoffmenge", "kg", e.Fuelmasse);
    const Spalte fu_tank = SPALTE("Gewicht Treibstofftank", "kg", r.MasseFuelTank);
    const Spalte ox_tank = SPALTE("Gewicht Oxidatortank", "kg", r.MasseOxTank);
    const Spalte helium = SPALTE("Gewicht Helium", "kg", r.Heliummasse);
    const Spalte flasche = SPALTE("Gewicht Heliumflasche", "kg", r.Flaschenmasse);
    // The columns from the tank masses on of the pressure and filling tables.
    const std::vector<Spalte> betrieb = {
        SPALTE("Treibstofftank", "kg", r.MasseFuelTank), SPALTE("Oxidatortank", "kg", r.MasseOxTank),
        SPALTE("Helium", "kg", r.Heliummasse),          SPALTE("Expansionsverhältnis", "", r.Expansionsverhaeltnis),
        SPALTE("Triebwerk", "kg", r.Triebwerksmasse),   voll_leer,
        SPALTE("Impuls Vac", "m/s", r.ImpulsVak),       SPALTE("Impuls SL", "m/s", r.ImpulsSL),
        SPALTE("P exit", "mbar", r.Muendungsdruck * 1000), SPALTE("Brenndauer", "sec", r.Brenndauer)};
    const Spalte duese_kammer[] = {SPALTE("Expansionsverhältnis", "", r.Expansionsverhaeltnis),
                                   SPALTE("Gewicht Brennkammer", "kg", r.Brennkammermasse),
                                   SPALTE("Gewicht Düse", "kg", r.Duesenmasse), voll_leer};
    const Spalte impuls_vac = SPALTE("Impuls Vac", "", r.ImpulsVak);
    const Spalte impuls_sl = SPALTE("Impuls SL", "", r.ImpulsSL);
    const Spalte p_exit = SPALTE("P exit", "", r.Muendungsdruck);

    std::vector<Spalte> s;
    switch (art) {
    case Art::Treibstoff:
        s = {ox_m, fu_m, ox_d, fu_d, fu_tank, ox_tank, helium, flasche, voll_leer};
        break;
    case Art::Durchmesser:
        s = {ox_d, fu_d, ox_m, fu_m, ox_tank, fu_tank, helium, flasche, voll_leer};
        break;
    case Art::Tankdruck:
        s = {SPALTE("Tankdruck", "bar", e.Tankdruck), SPALTE("Berstdruck", "bar", e.Berstdruck),
             SPALTE("Brennkammerdruck", "bar", e.Brennkammerdruck)};
        s.insert(s.end(), betrieb.begin(), betrieb.end());
        s.push_back(blowdown ? SPALTE("Schub Vac", "kN", r.Vakuumschub) : SPALTE("Schub Vac", "kn", r.Vakuumschub));
        s.push_back(v);
        // The bottle mass is 0 in blowdown, so its column goes to the final thrust instead.
        s.push_back(blowdown ? SPALTE("Schub Blowdown Vac", "kN", r.BlowdownSchubVak)
                             : SPALTE("Heliumflasche", "kg", r.Flaschenmasse));
        break;
    case Art::Fuellung:
        s = {SPALTE("Füllung", "Prozent", e.Blowdownprozent)};
        s.insert(s.end(), betrieb.begin(), betrieb.end());
        s.push_back(SPALTE("Schub Blowdown", "kN", r.BlowdownSchubVak));
        s.push_back(v);
        s.push_back(SPALTE("Startmasse", "kg", r.Startmasse));
        s.push_back(SPALTE("Leermasse", "kg", r.Brennschlussmasse));
        break;
    case Art::Duese:
        s = {SPALTE("Düsendurchmesser", "cm", e.Duesendurchmesser)};
        s.insert(s.end(), std::begin(duese_kammer), std::end(duese_kammer));
        s.insert(s.end(), {impuls_vac, impuls_sl, p_exit});
        break;
    case Art::Schub:
        s = {SPALTE("Schub", "kN", e.Schub)};
        s.insert(s.end(), std::begin(duese_kammer), std::end(duese_kammer));
        s.insert(s.end(), {impuls_sl, impuls_vac, p_exit});
        break;
    }
    return s;
}

#undef SPALTE

}  // namespace

// Checks what does not depend on a range, so it can run before start, end and step are known.
Eingabefehler DruckStufeTabelleVorpruefen(Art art, const DruckStufeEingabe& e)
{
    if (Eingabefehler f = treibstoffe_pruefen(e))
        return f;
    if (art == Art::Fuellung && !e.Blowdown)
        return {"Blowdownmode muss aktiv sein!", "Blowdown"};
    // The swept values need the fields' mixture ratio.
    if (art == Art::Treibstoff || art == Art::Durchmesser) {
        // zeilen_eingabe divides by the fuel mass and then by the ratio itself, so both must be
        // positive even when the sweep replaces them.
        if (!(e.Oxidatormenge > 0))
            return {kOxidatormengeNull, "Oxidatormenge"};
        if (!(e.Fuelmasse > 0))
            return {kTreibstoffmengeNull, "Fuelmasse"};
    }
    return {};
}

// Tests the whole sweep before any row is calculated, so a bad value near the end is found at
// once. A mixture ratio computed from tank dimensions is checked only in the design, which can
// still throw.
Eingabefehler DruckStufeTabellePruefen(Art art, const DruckStufeEingabe& e, double start, double ende, double schritt)
{
    // Has to precede BereichsWerte, which is given the same three numbers. The error names no
    // input field, because it concerns the range itself.
    if (const auto f = eingabe::BereichFehler(start, ende, schritt))
        return {*f, {}};
    if (Eingabefehler f = DruckStufeTabelleVorpruefen(art, e))
        return f;
    for (double x : eingabe::BereichsWerte(start, ende, schritt)) {
        Eingabefehler f = DruckStufePruefen(zeilen_eingabe(art, e, x));
        if (f) {
            // Adds the swept value to the message, since the field it names may hold something
            // else.
            f.Meldung += zahlen::Format("\r(Tabellenwert %g)", {x});
            return f;
        }
    }
    return {};
}

// Calculates all rows first and writes the table only afterwards. A stop or an exception on the
// way therefore leaves the table's earlier contents as they were.
DruckStufeTabellenErgebnis DruckStufeTabelle(Art art, const DruckStufeEingabe& e, double start, double ende,
                                             double schritt, const CEAPunktFunktion& punkt,
                                             erg::TErgebnisTabelle& tab,
                                             const std::function<void(const std::string&)>& fortschritt)
{
    const std::vector<double> werte = eingabe::BereichsWerte(start, ende, schritt);
    const std::vector<Spalte> s = spalten(art, e.Blowdown);
    // Keeps the input beside the result because many columns read values that the design wrote
    // back into it.
    struct Zeile {
        DruckStufeEingabe e;
        DruckStufeErgebnis r;
    };
    std::vector<Zeile> zeilen;
    zeilen.reserve(werte.size());
    DruckStufeTabellenErgebnis t;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        if (fortschritt)
            fortschritt(zahlen::Format("Zeile %d von %d", {static_cast<long long>(i + 1),
                                                           static_cast<long long>(werte.size())}));
        Zeile z{zeilen_eingabe(art, e, werte[i]), {}};
        const DruckStufeStatus status = DruckStufeBerechnen(z.e, z.r, punkt);
        if (status == DruckStufeStatus::Abgebrochen) {
            t.Abgebrochen = true;
            return t;
        }
        // One failed operating point costs only its own row; the sweep goes on and the count tells
        // the caller. After a full run, Zeilen and Ausgelassen add up to the number of values.
        if (status == DruckStufeStatus::NichtBerechenbar) {
            ++t.Ausgelassen;
            continue;
        }
        zeilen.push_back(std::move(z));
    }
    std::vector<std::string> kopf;
    // The unit goes on a second heading line; an empty one adds no line break.
    for (const Spalte& sp : s)
        kopf.push_back(*sp.einheit ? std::string(sp.name) + "<br>" + sp.einheit : std::string(sp.name));
    tab.UnmergeAll();
    erg::SetGridHeader(tab, kopf);
    for (const Zeile& z : zeilen) {
        std::vector<zahlen::Wert> w;
        w.reserve(s.size());
        for (const Spalte& sp : s)
            w.emplace_back(sp.wert(z.e, z.r));
        erg::AddGridRow(tab, w);
    }
    erg::AdjustTableWidth(tab);
    t.Zeilen = static_cast<int>(zeilen.size());
    return t;
}
