/*
 * Turns the inputs of one tank, given in mm, into a checked calculation and a result table.
 * TankTabelleBerechnen drives the work: it refuses bad inputs, converts them into the model's
 * record in metres, runs the model, turns the masses into kg and only then writes rows. The order
 * matters, because a failure must leave the table as it was and because the rows are labelled in
 * kg. Cylinder and cap rows appear only for a tank that is not a sphere.
 */
#include "vehicles/stages/tankberechnung.hpp"

#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"

#include <string>

namespace {
// Contents per kg of wall; empty for a part without wall (a cylinder of
// length 0), which holds nothing either.
zahlen::Wert je_leermasse(double inhalt, double masse)
{
    if (masse > 0)
        return inhalt / masse;
    return std::string();
}
}  // namespace

// Returns the first problem found, or an empty Eingabefehler when the inputs are usable. The
// contents row is not checked, since it only supplies a name; the material row is, since the wall
// density is taken from it.
Eingabefehler TankPruefen(const TankEingabe& e)
{
    using namespace eingabepruefung;
    // This also catches the index -1 that a combo box reports when nothing is selected.
    if (e.WerkstoffCombo < 0 || e.WerkstoffCombo >= static_cast<int>(kTankWerkstoffe.size()))
        return {"Bitte einen Werkstoff wählen!", "WerkstoffCombo"};
    Eingabefehler f = ErsterFehler({
        Positiv(e.Durchmesser, "Durchmesser", "Der Durchmesser"),
        Positiv(e.Zugfestigkeit, "Zugfestigkeit", "Die Zugfestigkeit"),
        NichtNegativ(e.Berstdruck, "Berstdruck", "Der Berstdruck"),
        NichtNegativ(e.Zuschlag, "Zuschlag", "Der Zuschlag zur Wanddicke"),
        NichtNegativ(e.Dichte, "Dichte", "Die Dichte"),
    });
    if (f)
        return f;
    // Without pressure and allowance the wall would be 0 mm thick: a tank of
    // no mass.
    if (e.Berstdruck == 0 && e.Zuschlag == 0)
        return {"Ohne Berstdruck und ohne Zuschlag hätte der Tank keine Wand: bitte einen der beiden Werte größer als 0 "
                "eingeben!",
                "Berstdruck"};
    // Length and cap divisor are left unchecked for a sphere because the model never reads them in
    // that case.
    if (e.KugeltankCheckBox)
        return {};
    return ErsterFehler({
        NichtNegativ(e.Laenge, "Laenge", "Die Zylinderlänge"),
        Positiv(e.Tankabschluss, "Tankabschluss", "Der Teiler der Tankabschlüsse"),
    });
}

// Does no checking of its own, so TankPruefen has to come first. A material row outside the table
// would leave the wall density at 0 and with it the tank mass.
TTankInputRec TankAusEingabe(const TankEingabe& e)
{
    TTankInputRec t;
    t.Durchmesser = e.Durchmesser / 1000;
    t.Laenge = e.Laenge / 1000;
    // Uses the diameter already converted to metres: 1000 mm with divisor 4 gives 1 / 4 = 0.25 m.
    // Divisor 2 makes each cap a hemisphere.
    t.HoeheKalotten = t.Durchmesser / e.Tankabschluss;
    t.Berstdruck = e.Berstdruck;
    t.Wandzuschlag = e.Zuschlag / 1000;
    t.DichteTreibstoff = e.Dichte;
    t.Zugfestigkeit = e.Zugfestigkeit;
    t.Kugeltank = e.KugeltankCheckBox;
    // With this false the model counts two caps for every tank calculated here that is not a
    // sphere.
    t.Integraltank = false;
    if (e.Treibstoff >= 0 && e.Treibstoff < static_cast<int>(kTankInhalte.size()))
        t.Name = kTankInhalte[static_cast<size_t>(e.Treibstoff)].Name;
    if (e.WerkstoffCombo >= 0 && e.WerkstoffCombo < static_cast<int>(kTankWerkstoffe.size())) {
        const TankWerkstoff& w = kTankWerkstoffe[static_cast<size_t>(e.WerkstoffCombo)];
        t.Werkstoffname = w.Name;
        t.DichteWandMaterial = w.Dichte;
    }
    return t;
}

TankErgebnis TankTabelleBerechnen(const TankEingabe& e, erg::TErgebnisTabelle& tab)
{
    if (const Eingabefehler f = TankPruefen(e))
        throw Rechenfehler(f);
    const TTankInputRec t = TankAusEingabe(e);
    TankErgebnis r;
    TankBerechnen(t, r);
    // Must run exactly once and before the rows are written; the ratios per part below also divide
    // kg by kg.
    TankmassenInKg(r);
    // Stands before the first write to the table, so that an overflow leaves the old contents in
    // place. The ratio is listed separately because it can overflow although both masses are
    // finite.
    UeberlaufPruefen({r.Oberflaeche, r.Volumen, r.MasseTank, r.MasseTreibstoff, r.MasseTreibstoff / r.MasseTank});

    using erg::AddGridRow;
    auto jaNein = [](bool b) { return std::string(b ? "ja" : "Nein"); };
    erg::SetGridHeader(tab, {"Parameter", "Wert", "Einheit"});
    AddGridRow(tab, {"  ", "Vorgaben"});
    AddGridRow(tab, {"Inhalt:", t.Name});
    AddGridRow(tab, {"Dichte Inhalt:", t.DichteTreibstoff, "kg/l"});
    AddGridRow(tab, {"Durchmesser:", e.Durchmesser, "mm"});
    AddGridRow(tab, {"Berstdruck:", t.Berstdruck, "bar"});
    AddGridRow(tab, {"Tankmaterial:", t.Werkstoffname});
    AddGridRow(tab, {"Dichte Tankmaterial:", t.DichteWandMaterial, "kg/liter"});
    AddGridRow(tab, {"Zugfestigkeit:", t.Zugfestigkeit, "N/mm²"});
    AddGridRow(tab, {"Zuschlag Wandstärke:", e.Zuschlag, "mm"});
    AddGridRow(tab, {"Kugeltank:", jaNein(t.Kugeltank)});
    AddGridRow(tab, {"Integraltank:", jaNein(t.Integraltank)});
    if (!t.Kugeltank) {
        AddGridRow(tab, {"Länge Zylinder:", t.Laenge * 1000, "mm"});
        AddGridRow(tab, {"Länge Kugelsegment:", t.HoeheKalotten * 1000, "mm"});
    }
    AddGridRow(tab, {"  ", "Berechnete Werte"});
    AddGridRow(tab, {"Oberfläche:", r.Oberflaeche, "m²"});
    AddGridRow(tab, {"Volumen:", r.Volumen, "m³"});
    AddGridRow(tab, {"Masse Tank:", r.MasseTank, "kg"});
    AddGridRow(tab, {"Wandstärke Kugel(segment):", r.WandKalotte * 1000, "mm"});
    AddGridRow(tab, {"Masse Treibstoff:", r.MasseTreibstoff, "kg"});
    AddGridRow(tab, {"Voll-/Leermasse:", r.MasseTreibstoff / r.MasseTank});
    if (!t.Kugeltank) {
        // m³ times 1000 gives litres, and litres times kg/l give kg. A cylinder 3 m long and 1 m
        // wide holds 2.356 m³, which is about 2688 kg of LOX at 1.141 kg/l.
        const double inhaltKalotten = r.VolumenKalotten * 1000 * t.DichteTreibstoff;
        const double inhaltZylinder = r.VolumenZylinder * 1000 * t.DichteTreibstoff;
        AddGridRow(tab, {"Gesamtlänge:", r.Gesamtlaenge * 1000, "mm"});
        AddGridRow(tab, {"Wandstärke Zylinder:", r.WandZylinder * 1000, "mm"});
        AddGridRow(tab, {"Oberfläche Abschlüsse:", r.OberflaecheKalotten, "m²"});
        AddGridRow(tab, {"Oberfläche Zylinder:", r.OberflaecheZylinder, "m²"});
        AddGridRow(tab, {"Volumen Abschlüsse:", r.VolumenKalotten, "m³"});
        AddGridRow(tab, {"Volumen Zylinder:", r.VolumenZylinder, "m³"});
        AddGridRow(tab, {"Masse Abschlüsse:", r.MasseKalotten, "kg"});
        AddGridRow(tab, {"Masse Zylinder:", r.MasseZylinder, "kg"});
        AddGridRow(tab, {"Treibstoff Abschlüsse:", inhaltKalotten, "kg"});
        AddGridRow(tab, {"Treibstoff Zylinder:", inhaltZylinder, "kg"});
        AddGridRow(tab, {"Treibstoff/Leermasse Abschlüsse:", je_leermasse(inhaltKalotten, r.MasseKalotten)});
        AddGridRow(tab, {"Treibstoff/Leermasse Zylinder:", je_leermasse(inhaltZylinder, r.MasseZylinder)});
    }
    erg::AutoSizeGridColumns(tab);
    return r;
}
