/*
 * Estimates the masses and sizes of a pressure-fed stage from its propellant masses, tank pressure
 * and tank shape. DruckgefoerderteStufeRechnen validates the input, then goes from densities to
 * volumes, tanks, helium and bottle, and finally to the mass totals.
 * DruckgefoerderteStufeBerechnen calls it before touching the table, so refused input or an
 * overflow leaves the old rows in place.
 */
#include "vehicles/stages/druckgefoerderte_stufe.hpp"

#include "core/eingabepruefung.hpp"
#include "core/konstanten.hpp"
#include "core/pruefung.hpp"
#include "vehicles/stages/tankmodell.hpp"

#include <cmath>

namespace {
// Helium bottle pressure, bar.
constexpr double kFlaschendruck = 400;
// Bottle mass per litre of helium at bottle pressure, kg.
constexpr double kFlascheProLiter = 0.31;

// Each tank is sized for 1.1 times its propellant's volume.
struct TankMasse {
    // Diameter and length in cm, mass in kg. The length stays 0 for a spherical tank.
    double durchmesser = 0, laenge = 0, masse = 0;
};
// Takes the propellant volume v in m³ and the pressure p in bar. The allowance of 1.1 enters only
// the dimensions; the mass is proportional to p and to v itself. For 1 m³ at 20 bar a cylinder
// weighs 43.2 kg and a sphere 47.2 kg.
TankMasse tank_fuer(double v, double p, bool zylinder)
{
    TankMasse t;
    if (zylinder) {
        // The cube root scales a fixed shape, so length and diameter keep the ratio 1.475. A
        // volume of about 1.318 m³ gives k = 1 and a tank of 114.1 by 168.3 cm.
        const double k = std::cbrt(1.1 * v / 1.45);
        t.durchmesser = 114.1 * k;
        t.laenge = 168.3 * k;
        t.masse = p * 2.16 * v;
    } else {
        // Sphere radius in metres times 200 is the diameter in cm: 1 m³ of propellant gives about
        // 128 cm.
        t.durchmesser = 200 * std::cbrt(3 * 1.1 * v / (4 * konst::Pi));
        t.masse = p * 2.36 * v;
    }
    return t;
}
}  // namespace

Eingabefehler DruckgefoerderteStufePruefen(const DruckgefoerderteStufeEingabe& e)
{
    using namespace eingabepruefung;
    // These bounds also protect the density lookups in DruckgefoerderteStufeRechnen, which index
    // the arrays directly.
    if (e.oxydator < 0 || e.oxydator >= static_cast<int>(kDruckOxydatoren.size()))
        return {"Bitte Treibstoff und Oxydator wählen!", "oxydator"};
    if (e.treibstoff < 0 || e.treibstoff >= static_cast<int>(kDruckTreibstoffe.size()))
        return {"Bitte Treibstoff und Oxydator wählen!", "treibstoff"};
    Eingabefehler f = ErsterFehler({
        NichtNegativ(e.masseoxid, "masseoxid", "Die Oxydatormenge"),
        NichtNegativ(e.massefuel, "massefuel", "Die Treibstoffmenge"),
        Zahl(e.brennkammerdruck, "brennkammerdruck", "Der Tankdruck"),
    });
    if (f)
        return f;
    // A stage without propellant has no structure factors (0 / 0).
    if (e.masseoxid == 0 && e.massefuel == 0)
        return {"Bitte eine Oxydator- oder Treibstoffmenge eingeben!", "masseoxid"};
    // The helium formula divides by 400 - 2p, which reaches 0 at 200 bar and turns negative above
    // it.
    if (!(e.brennkammerdruck > 0 && e.brennkammerdruck < kFlaschendruck / 2))
        return {"Der Tankdruck muss größer als 0 und kleiner als 200 bar sein!", "brennkammerdruck"};
    return {};
}

DruckgefoerderteStufeErgebnis DruckgefoerderteStufeRechnen(const DruckgefoerderteStufeEingabe& e)
{
    if (const Eingabefehler f = DruckgefoerderteStufePruefen(e))
        throw Rechenfehler(f);
    DruckgefoerderteStufeErgebnis r;
    const double p = e.brennkammerdruck;
    const bool zylinder = e.Tankform == 1;
    r.DichteOx = kDruckOxydatoren[static_cast<size_t>(e.oxydator)].Dichte;
    r.DichteTr = kDruckTreibstoffe[static_cast<size_t>(e.treibstoff)].Dichte;
    // Mass in kg over 1000 gives tonnes, and tonnes over g/cm³ give m³: 1200 kg at a density of
    // 1.2 fill 1 m³. A mass of 0 is allowed for one of the two and yields a tank of size and mass
    // 0.
    r.VolumenOx = e.masseoxid / 1000 / r.DichteOx;
    r.VolumenTr = e.massefuel / 1000 / r.DichteTr;
    const TankMasse ox = tank_fuer(r.VolumenOx, p, zylinder);
    const TankMasse tr = tank_fuer(r.VolumenTr, p, zylinder);
    r.DurchmesserOx = ox.durchmesser;
    r.LaengeOx = ox.laenge;
    r.TankOx = ox.masse;
    r.DurchmesserTr = tr.durchmesser;
    r.LaengeTr = tr.laenge;
    r.TankTr = tr.masse;
    // Helium volume at bottle pressure that the estimate takes for pressing
    // both tanks at p.
    r.HeliumVolumen = p * r.VolumenOx / (kFlaschendruck - 2 * p) + p * r.VolumenTr / (kFlaschendruck - 2 * p);
    // The factor 1000 turns m³ into litres; 0.111 m³ gives a bottle of about 34.4 kg, and the next
    // step about 7.9 kg of helium.
    r.Flasche = kFlascheProLiter * r.HeliumVolumen * 1000;
    // Moles at 400 bar (22.4 l per mole at 1 bar, as estimated), 4 g each.
    r.Helium = r.HeliumVolumen * kFlaschendruck / 0.0224 * 4 / 1000;
    r.DurchmesserFlasche = 100 * KugeldurchmesserAusVolumen(r.HeliumVolumen);
    r.Gesamtmasse = e.masseoxid + r.TankOx + r.TankTr + e.massefuel + r.Flasche + r.Helium;
    // Helium still counts at burnout and is taken off only for the dry mass, which therefore
    // consists of the two tanks and the bottle.
    r.Brennschlussmasse = r.Gesamtmasse - (e.massefuel + e.masseoxid);
    r.Trockenmasse = r.Brennschlussmasse - r.Helium;
    // The two ratios are tested along with the masses because the table prints them as structure
    // factors.
    UeberlaufPruefen({r.Gesamtmasse, r.Brennschlussmasse, r.Gesamtmasse / r.Trockenmasse,
                      r.Gesamtmasse / r.Brennschlussmasse});
    return r;
}

DruckgefoerderteStufeErgebnis DruckgefoerderteStufeBerechnen(const DruckgefoerderteStufeEingabe& e,
                                                            erg::TErgebnisTabelle& tab)
{
    const DruckgefoerderteStufeErgebnis r = DruckgefoerderteStufeRechnen(e);
    using erg::AddGridRow;
    erg::SetGridHeader(tab, {"Druckgeförderte Stufe", "  ", "  "});
    AddGridRow(tab, {"Dichte Treibstoff:", r.DichteTr, "g/cm³"});
    AddGridRow(tab, {"Dichte Oxidator:", r.DichteOx, "g/cm³"});
    AddGridRow(tab, {"Volumen Treibstoff:", r.VolumenTr, "m³"});
    AddGridRow(tab, {"Volumen Oxidator:", r.VolumenOx, "m³"});
    // Spherical tanks have no length, so these rows appear for the cylinder only.
    if (e.Tankform == 1) {
        AddGridRow(tab, {"Länge Treibstofftank:", r.LaengeTr, "cm"});
        AddGridRow(tab, {"Länge Oxydatortank:", r.LaengeOx, "cm"});
    }
    AddGridRow(tab, {"Durchmesser Treibstofftank", r.DurchmesserTr, "cm"});
    AddGridRow(tab, {"Durchmesser Oxydatortank", r.DurchmesserOx, "cm"});
    AddGridRow(tab, {"Masse Oxydatortank:", r.TankOx, "kg"});
    AddGridRow(tab, {"Masse Treibstofftank:", r.TankTr, "kg"});
    AddGridRow(tab, {"Brennkammerdruck:", e.brennkammerdruck, "bar"});
    AddGridRow(tab, {"Heliumflasche:", r.Flasche, "kg"});
    AddGridRow(tab, {"Helium:", r.Helium, "kg"});
    AddGridRow(tab, {"Durchmesser Heliumflasche:", r.DurchmesserFlasche, "cm"});
    AddGridRow(tab, {"Gesamtmasse:", r.Gesamtmasse, "kg"});
    AddGridRow(tab, {"Brennschlussmasse:", r.Brennschlussmasse, "kg"});
    AddGridRow(tab, {"Trockenmasse:", r.Trockenmasse, "kg"});
    AddGridRow(tab, {"Strukturfaktor Trockenmasse:", r.Gesamtmasse / r.Trockenmasse});
    AddGridRow(tab, {"Strukturfaktor Brennschlussmasse:", r.Gesamtmasse / r.Brennschlussmasse});
    erg::AdjustTableWidth(tab);
    return r;
}
