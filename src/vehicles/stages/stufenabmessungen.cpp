/*
 * Sizes two tanks at each diameter of a range and keeps the smallest surfaces and masses together
 * with the curves over the diameter. The input check runs first, then the propellant is split into
 * two masses and volumes, and the sweep models both tanks per diameter and feeds the series and
 * the minima. The table writer runs this sweep itself and returns its result, which the chart
 * builder takes, so plotting needs no second sweep. Units change on the way: volumes are held in
 * litres and the wall allowance in millimetres, but the tank model is fed cubic metres and metres.
 */
#include "vehicles/stages/stufenabmessungen.hpp"

#include "charts/xygrafik.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ausgabe_bloecke.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"
#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"
#include "vehicles/stages/tankmodell.hpp"

#include <limits>
#include <string>

namespace {

// Half-open range: `bis` itself is refused, and so is the -1 of a combo box without a selection.
bool zeile_gueltig(int zeile, int von, int bis) { return zeile >= von && zeile < bis; }

// One tank of the stage at the loop's diameter `d`: a cylinder with caps of
// height d / Tankabschluss whose length gives it the volume, or the sphere
// of that volume when the caps alone hold more.
struct Tank {
    TTankInputRec t;
    TankErgebnis r;
};

// Fills the model input for one tank, fits its shape to the volume and then computes it. The
// caller must take the diameter from the returned `t`, not from `d`, because the sphere case
// replaces it.
Tank tank_fuer(const StufenabmessungenEingabe& e, double d, double dichte, double volumenLiter, bool integral,
               double werkstoffDichte)
{
    Tank k;
    k.t.Durchmesser = d;
    k.t.HoeheKalotten = d / e.Tankabschluss;
    k.t.Berstdruck = e.Berstdruck;
    // Millimetres to metres: the default 0.1 mm becomes 0.0001 m.
    k.t.Wandzuschlag = e.Zuschlag / 1000;
    k.t.Zugfestigkeit = e.ZugfestigkeitEdit;
    k.t.DichteTreibstoff = dichte;
    k.t.DichteWandMaterial = werkstoffDichte;
    k.t.Integraltank = integral;
    // Litres to cubic metres. When no cylinder length fits, the length is set to 0 and the
    // diameter is chosen from the volume instead; both must be settled before TankBerechnen reads
    // the record.
    if (!ZylinderlaengeFuerVolumen(k.t, volumenLiter / 1000)) {
        k.t.Laenge = 0;
        KugeldurchmesserFuerVolumen(k.t, volumenLiter / 1000);
    }
    TankBerechnen(k.t, k.r);
    // Has to follow TankBerechnen, since it converts the masses that call has just stored in `r`.
    TankmassenInKg(k.r);
    return k;
}

// Strictly smaller replaces: of equal values the first diameter stays.
void merken(StufenabmessungenMinimum& m, double wert, double d, double laenge)
{
    // A NaN compares false and so never displaces a remembered minimum.
    if (wert < m.Wert)
        m = {wert, d, laenge};
}

}  // namespace

Eingabefehler StufenabmessungenPruefen(const StufenabmessungenEingabe& e)
{
    using namespace eingabepruefung;
    // The material row is later used as a table index without another test, so it must be bounded
    // here; the initial -1 is refused. The two propellant rows are not checked because they supply
    // nothing but names.
    if (!zeile_gueltig(e.WerkstoffCombo, 0, static_cast<int>(kTankWerkstoffe.size())))
        return {"Bitte einen Werkstoff wählen!", "WerkstoffCombo"};
    Eingabefehler f = ErsterFehler({
        Positiv(e.DichteOxy, "DichteOxy", "Die Dichte des Oxydators"),
        Positiv(e.MischungOx, "MischungOx", "Das Mischungsverhältnis"),
        Positiv(e.Tankabschluss, "Tankabschluss", "Der Teiler der Tankabschlüsse"),
        Positiv(e.DichteTr, "DichteTr", "Die Dichte des Treibstoffs"),
        Positiv(e.Menge, "Menge", "Die Treibstoffmenge"),
        NichtNegativ(e.Berstdruck, "Berstdruck", "Der Berstdruck"),
        Positiv(e.ZugfestigkeitEdit, "ZugfestigkeitEdit", "Die Zugfestigkeit"),
        NichtNegativ(e.Zuschlag, "Zuschlag", "Der Zuschlag zur Wanddicke"),
        Positiv(e.StartEdit, "StartEdit", "Der kleinste Durchmesser"),
        Zahl(e.EndeEdit, "EndeEdit", "Der größte Durchmesser"),
        Zahl(e.StepEdit, "StepEdit", "Die Schrittweite"),
    });
    if (f)
        return f;
    if (const auto bereich = eingabe::BereichFehler(e.StartEdit, e.EndeEdit, e.StepEdit))
        return {*bereich, e.StepEdit > 0 && e.EndeEdit < e.StartEdit ? "EndeEdit" : "StepEdit"};
    return {};
}

StufenabmessungenErgebnis StufenabmessungenRechnen(const StufenabmessungenEingabe& e)
{
    if (const Eingabefehler f = StufenabmessungenPruefen(e))
        throw Rechenfehler(f);
    const double werkstoffDichte = kTankWerkstoffe[static_cast<size_t>(e.WerkstoffCombo)].Dichte;
    StufenabmessungenErgebnis r;
    const double m = e.Menge, v = e.MischungOx;
    // The mixture ratio is oxidiser to fuel, so the fuel is one part of v + 1. With the defaults,
    // 150000 kg at 6 gives 21429 kg of fuel and 128571 kg of oxidiser, or about 315126 and 112683
    // litres. The densities are in kg/l, hence litres.
    r.MasseTreibstoff = m / (v + 1);
    r.MasseOxydator = v * m / (v + 1);
    r.VolumenOxydator = r.MasseOxydator / e.DichteOxy;
    r.VolumenTreibstoff = r.MasseTreibstoff / e.DichteTr;
    const double vo = r.VolumenOxydator, vf = r.VolumenTreibstoff;
    // With a common bulkhead the larger tank has the one cap.
    const bool oxIntegral = e.Integraltank && vo > vf;
    // With the default values the fuel volume is the larger one, so the fuel tank gets the flag.
    // At equal volumes both flags stay false.
    const bool trIntegral = e.Integraltank && vo < vf;

    // The minima start at infinity so that the first finite value replaces them; from their
    // default of 0 no positive surface or mass could ever be smaller.
    constexpr double unendlich = std::numeric_limits<double>::infinity();
    for (StufenabmessungenMinimum* mi : {&r.OberflaecheOx, &r.OberflaecheTr, &r.OberflaecheGesamt, &r.GewichtOx,
                                         &r.GewichtTr, &r.GewichtGesamt})
        mi->Wert = unendlich;

    const std::vector<double> durchmesser = eingabe::BereichsWerte(e.StartEdit, e.EndeEdit, e.StepEdit);
    for (TMesswerte* s : {&r.FlaecheOx, &r.FlaecheTr, &r.FlaecheGesamt, &r.MasseOx, &r.MasseTr, &r.MasseGesamt})
        s->reserve(durchmesser.size());
    // Both tanks are modelled at the same `d`, but either may come back as a sphere with another
    // diameter. The per-tank points and minima therefore use the tank's own diameter, whereas the
    // sums belong to `d`.
    for (const double d : durchmesser) {
        const Tank ox = tank_fuer(e, d, e.DichteOxy, vo, oxIntegral, werkstoffDichte);
        const Tank tr = tank_fuer(e, d, e.DichteTr, vf, trIntegral, werkstoffDichte);
        const double flaeche = ox.r.Oberflaeche + tr.r.Oberflaeche;
        const double masse = ox.r.MasseTank + tr.r.MasseTank;
        r.FlaecheOx.push_back({ox.t.Durchmesser, ox.r.Oberflaeche, 0});
        r.MasseOx.push_back({ox.t.Durchmesser, ox.r.MasseTank, 0});
        r.FlaecheTr.push_back({tr.t.Durchmesser, tr.r.Oberflaeche, 0});
        r.MasseTr.push_back({tr.t.Durchmesser, tr.r.MasseTank, 0});
        r.FlaecheGesamt.push_back({d, flaeche, 0});
        r.MasseGesamt.push_back({d, masse, 0});
        merken(r.OberflaecheOx, ox.r.Oberflaeche, ox.t.Durchmesser, ox.t.Laenge);
        merken(r.OberflaecheTr, tr.r.Oberflaeche, tr.t.Durchmesser, tr.t.Laenge);
        // The length is the sum of the two cylinder parts without their caps; a tank that became a
        // sphere adds 0.
        merken(r.OberflaecheGesamt, flaeche, d, ox.t.Laenge + tr.t.Laenge);
        merken(r.GewichtOx, ox.r.MasseTank, ox.t.Durchmesser, ox.t.Laenge);
        merken(r.GewichtTr, tr.r.MasseTank, tr.t.Durchmesser, tr.t.Laenge);
        merken(r.GewichtGesamt, masse, d, ox.t.Laenge + tr.t.Laenge);
    }
    // Testing the two totals covers the single tanks as well: a finite total means both of its
    // summands were finite at that diameter, so their own minima are finite too.
    UeberlaufPruefen({r.VolumenOxydator, r.VolumenTreibstoff, r.OberflaecheGesamt.Wert, r.GewichtGesamt.Wert});
    return r;
}

StufenabmessungenErgebnis StufenabmessungenBerechnen(const StufenabmessungenEingabe& e, erg::TErgebnisTabelle& tab)
{
    // Runs before the first write to `tab`, so a thrown Rechenfehler leaves the earlier table
    // standing.
    const StufenabmessungenErgebnis r = StufenabmessungenRechnen(e);
    // Turns a combo row into a name from the shared table, where the oxidisers come first and the
    // fuels follow. Fuel row 0 is therefore entry kTankOxidatoren; a row outside its block gives
    // an empty name.
    const auto name = [](int zeile, int von, int bis) {
        return zeile_gueltig(zeile, 0, bis - von) ? std::string(kTankInhalte[static_cast<size_t>(von + zeile)].Name)
                                                  : std::string();
    };
    constexpr int inhalte = static_cast<int>(kTankInhalte.size());
    using erg::AddGridRow;
    erg::SetGridHeader(tab, {"Parameter", "Wert", "Einheit"});
    AddGridRow(tab, {"Oxydator:", name(e.OxydatorCombo, 0, kTankOxidatoren)});
    AddGridRow(tab, {"Treibstoff:", name(e.TreibstoffCombo, kTankOxidatoren, inhalte)});
    AddGridRow(tab, {"Mischungsverhältnis:", zahlen::VarRecToText(e.MischungOx) + "/1", "Oxidator/Treibstoff"});
    AddGridRow(tab, {"Gesamtmenge:", e.Menge, "kg"});
    AddGridRow(tab, {"Masse Oxydator", r.MasseOxydator, "kg"});
    AddGridRow(tab, {"Masse Treibstoff", r.MasseTreibstoff, "kg"});
    AddGridRow(tab, {"Volumen Oxydator", r.VolumenOxydator, "liter"});
    AddGridRow(tab, {"Volumen Treibstoff", r.VolumenTreibstoff, "liter"});
    // The cap length is not stored with the minimum but derived again from its diameter: 2 m with
    // a divisor of 4 gives 0.5 m.
    const auto flaeche = [&](const char* text, const StufenabmessungenMinimum& m) {
        AddGridRow(tab, {text, m.Wert, "m²"});
        AddGridRow(tab, {"Bei Durchmesser", m.Durchmesser, "meter"});
        AddGridRow(tab, {"Tanklänge", m.Laenge, "meter"});
        AddGridRow(tab, {"Länge Tankabschluss", m.Durchmesser / e.Tankabschluss, "meter"});
    };
    flaeche("Minimale Oberfläche Oxydator", r.OberflaecheOx);
    flaeche("Minimale Oberfläche Treibstoff", r.OberflaecheTr);
    flaeche("Minimale Gesamtoberfläche", r.OberflaecheGesamt);
    AddGridRow(tab, {"Material:", kTankWerkstoffe[static_cast<size_t>(e.WerkstoffCombo)].Name});
    AddGridRow(tab, {"Zugfestigkeit:", e.ZugfestigkeitEdit, "N/mm²"});
    const auto gewicht = [&](const char* text, const StufenabmessungenMinimum& m) {
        AddGridRow(tab, {text, m.Wert, "kg"});
        AddGridRow(tab, {"Bei Durchmesser", m.Durchmesser, "meter"});
    };
    gewicht("Minimales Treibstofftankgewicht", r.GewichtTr);
    gewicht("Minimales Oxydatortankgewicht", r.GewichtOx);
    gewicht("Minimales Gesamtgewicht", r.GewichtGesamt);
    erg::AutoSizeGridColumns(tab);
    return r;
}

// Works on the program-wide chart, so a second call replaces what the first one built. The reset
// must come before the settings, titles and series.
void StufenabmessungenGrafik(const StufenabmessungenErgebnis& r, bool masse)
{
    GrafikReset();
    Grafikvorgaben(false, false);
    GrafikSetNullpunkt(false, true);
    GrafikSetFormat("%.1f", "%.0n");
    if (masse)
        GrafikSetTitel("Gewicht Tanks", "Durchmesser [m]", "Masse [kg]");
    else
        GrafikSetTitel("Oberfläche Tanks", "Durchmesser [m]", "Oberfläche [m²]");
    // Copies are handed to the chart, not the series inside the const result, so the same result
    // can serve both the surface and the mass chart.
    TMesswerte ox = masse ? r.MasseOx : r.FlaecheOx;
    TMesswerte tr = masse ? r.MasseTr : r.FlaecheTr;
    TMesswerte gesamt = masse ? r.MasseGesamt : r.FlaecheGesamt;
    GrafikAddSerie(ox, 0x800000, "Oxidator");
    GrafikAddSerie(tr, 0xFF0000, "Treibstoff");
    GrafikAddSerie(gesamt, 0x0000FF, "Gesamt");
}
