/*
 * Works out the speeds of a transfer through an apogee at or above geostationary height and
 * presents them in four ways. SupersynchronerTransfer does the orbit calculation for one apogee
 * and one plane change; all else here calls it repeatedly. Table and chart walk the same apogees
 * through ueber_apogaeen, while the two searches narrow in on a budget with ever smaller steps.
 * Each of these entry points first checks its inputs and throws on an error. Results go into the
 * table passed in or into the program's shared chart.
 */
#include "missions/transfer_costs/supersynchroner_gto.hpp"

#include <cmath>
#include <limits>

#include "charts/xygrafik.hpp"
#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"

Eingabefehler SupersynchronPruefen(const SupersynchronEingabe& e)
{
    using namespace eingabepruefung;
    if (Eingabefehler f = ErsterFehler({Zahl(e.startdist, "startdist", "Die Startdistanz"),
                                        Zahl(e.enddist, "enddist", "Die Enddistanz"),
                                        Positiv(e.step, "step", "Die Schrittweite"),
                                        Zahl(e.inklination, "inklination", "Die Inklination"),
                                        Zahl(e.perigaeumdist, "perigaeumdist", "Das Perigäum"),
                                        Zahl(e.deltav, "deltav", "Das delta-V")}))
        return f;
    // Uses the same start as ueber_apogaeen, so the count fits the loop that follows. With the
    // defaults, (65000 - 36000) / 1000 gives 29 values, 36000 to 64000. An end at or below the
    // start is accepted and simply yields no values.
    const double von = std::max(e.startdist, kGeoHoehe);
    if (e.enddist > von && (e.enddist - von) / e.step >= static_cast<double>(eingabe::kMaxWerte))
        return {zahlen::Format("Zu viele Werte: höchstens %d Schritte sind möglich!", {eingabe::kMaxWerte}), "step"};
    return {};
}

// Moves one Earth orbit object through the manoeuvres in sequence, reading speeds between the
// changes. Each reading depends on the orbit set just before it, so the statements cannot be
// reordered.
SupersynchronerTransferWerte SupersynchronerTransfer(double P, double B, double i)
{
    SupersynchronerTransferWerte w;
    Terde erde(true);
    // The standard transfer orbit comes first, only to obtain its perigee speed v0 as the
    // reference for gesamt.
    erde.Setapoperi(P, kGeoHoehe);
    const double v0 = erde.Ellipsengeschwindigkeit(P);
    erde.Setapoperi(P, B);
    w.vp = erde.Ellipsengeschwindigkeit(P);
    // Speed at B while the perigee is still at P; it has to be read before the perigee is raised
    // on the next line.
    const double vB = std::fabs(erde.Ellipsengeschwindigkeit(B));
    erde.Setperigaeum(kGeoHoehe);
    const double vB2 = erde.Ellipsengeschwindigkeit(B);
    w.dva = erde.Inklinationssumme(vB, vB2, i);
    // Works on the orbit left by the raise, 35786 km by B, and so covers the last step down to the
    // circular orbit.
    w.dvs = erde.Kreisbahndifferenz(kGeoHoehe);
    w.dvsat = w.dva + w.dvs;
    // For B = 35786 the two perigee speeds are equal and gesamt is just dvsat.
    w.gesamt = w.vp - v0 + w.dvsat;
    return w;
}

namespace {

// The apogees of table and chart: from max(startdist, 35786) by repeated
// addition while below enddist.
template <class F>
void ueber_apogaeen(const SupersynchronEingabe& e, F f)
{
    // Also keeps the loop finite: with a step of 0, B would never reach enddist.
    FehlerWerfen(SupersynchronPruefen(e));
    for (double B = std::max(e.startdist, kGeoHoehe); B < e.enddist; B += e.step)
        f(B, SupersynchronerTransfer(e.perigaeumdist, B, e.inklination));
}

// Writes the leading cells, then the five speeds in the order of kSpeeds; a change to one order
// needs the same change in the other.
void zeile(erg::TErgebnisTabelle& tab, const std::vector<zahlen::Wert>& vorne, const SupersynchronerTransferWerte& w)
{
    std::vector<zahlen::Wert> z = vorne;
    for (double x : {w.vp, w.dva, w.dvs, w.dvsat, w.gesamt})
        z.emplace_back(x);
    erg::AddGridRow(tab, z);
}

const std::vector<std::string> kSpeeds = {"Perigäumsgeschwindigkeit:", "Perigäumsanhebung:", "Apogäumsabsenkung:",
                                          "Summe für Satelliten", "Summe über GTO:"};

std::vector<std::string> kopf(std::vector<std::string> vorne)
{
    vorne.insert(vorne.end(), kSpeeds.begin(), kSpeeds.end());
    return vorne;
}

// A row across the table that says why there is no result.
void keine_loesung(erg::TErgebnisTabelle& tab, const std::string& text)
{
    erg::AddSpanTableEntry(tab, {text});
    erg::AdjustTableWidth(tab);
}

}  // namespace

void SupersynchronTabelle(const SupersynchronEingabe& e, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(SupersynchronPruefen(e));
    erg::SetGridHeader(tab, kopf({"Apogäum:"}));
    ueber_apogaeen(e, [&](double B, const SupersynchronerTransferWerte& w) { zeile(tab, {B}, w); });
    erg::AdjustTableWidth(tab);
}

double SupersynchronApogaeum(const SupersynchronEingabe& e, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(SupersynchronPruefen(e));
    constexpr double grenze = 1e6;
    double B = kGeoHoehe, schritt = 1000;
    // Tells a budget that was met at some tested apogee from a search that merely ran into the
    // limit.
    bool erreicht = false;
    // Coarse to fine: on from B while the sum stays at or above the budget;
    // then one step back below the apogee just computed, a tenth of the step.
    for (;;) {
        const double dvsat = SupersynchronerTransfer(e.perigaeumdist, B, e.inklination).dvsat;
        erreicht = erreicht || dvsat < e.deltav;
        B += schritt;
        // Example: if 40786 is the first hit in the 1000 km pass, B has already moved to 41786;
        // going back 2000 gives 39786, and the 100 km pass starts there. The limit ends a pass in
        // the same way when there is no hit.
        if (dvsat < e.deltav || B > grenze) {
            B -= 2 * schritt;
            schritt /= 10;
            // The 1 km pass is the last; after it the step is 0.1 and the search ends.
            if (schritt < 1)
                break;
        }
    }
    erg::SetGridHeader(tab, kopf({"Apogäum:", "Perigäum:", "Inklination"}));
    if (!erreicht) {
        keine_loesung(tab, zahlen::Format("Kein Apogäum bis %.0n km bringt die Summe für den Satelliten unter "
                                          "%.1n m/s.",
                                          {grenze, e.deltav}));
        return std::numeric_limits<double>::quiet_NaN();
    }
    zeile(tab, {B, e.perigaeumdist, e.inklination}, SupersynchronerTransfer(e.perigaeumdist, B, e.inklination));
    erg::AdjustTableWidth(tab);
    return B;
}

double SupersynchronInklination(const SupersynchronEingabe& e, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(SupersynchronPruefen(e));
    constexpr double grenze = 90;
    // The sum without any plane change decides below whether the budget can be met at all.
    const SupersynchronerTransferWerte ohne = SupersynchronerTransfer(e.perigaeumdist, kGeoHoehe, 0);
    double i = 0, schritt = 1;
    for (;;) {
        const double dvsat = SupersynchronerTransfer(e.perigaeumdist, kGeoHoehe, i).dvsat;
        i += schritt;
        // Example: if 19 degrees is the first to exceed the budget, i is already 20 and returns to
        // 18, where the 0.1 degree pass begins. If the budget is not exceeded up to 90 degrees,
        // the limit ends each pass and the result stays just under 90.
        if (dvsat > e.deltav || i > grenze) {
            i -= 2 * schritt;
            schritt /= 10;
            if (schritt < 0.01)
                break;
        }
    }
    erg::SetGridHeader(tab, kopf({"Inklination:", "Perigäum", "Apogäum"}));
    // Written as a negation so that a NaN sum also ends here. The i found above is then discarded.
    if (!(ohne.dvsat <= e.deltav)) {
        keine_loesung(tab, zahlen::Format("Schon ohne Inklinationsänderung braucht der Satellit %.1n m/s, mehr als "
                                          "das delta-V von %.1n m/s.",
                                          {ohne.dvsat, e.deltav}));
        return std::numeric_limits<double>::quiet_NaN();
    }
    zeile(tab, {i, e.perigaeumdist, kGeoHoehe}, SupersynchronerTransfer(e.perigaeumdist, kGeoHoehe, i));
    erg::AdjustTableWidth(tab);
    return i;
}

void SupersynchronGrafik(const SupersynchronEingabe& e)
{
    FehlerWerfen(SupersynchronPruefen(e));
    GrafikReset();
    // Perigee speed of the standard transfer orbit, the zero line of the "dV Zorbel" series. The
    // inclination passed has no influence on vp.
    const double vp0 = SupersynchronerTransfer(e.perigaeumdist, kGeoHoehe, e.inklination).vp;
    TMesswerte gesamt, satellit, inklination, zorbel, absenkung;
    // One walk fills all five series, so they share their apogees. At each of them gesamt is the
    // sum of satellit and zorbel.
    ueber_apogaeen(e, [&](double B, const SupersynchronerTransferWerte& w) {
        gesamt.push_back({B, w.gesamt, 0});
        satellit.push_back({B, w.dvsat, 0});
        inklination.push_back({B, w.dva, 0});
        zorbel.push_back({B, w.vp - vp0, 0});
        absenkung.push_back({B, w.dvs, 0});
    });
    GrafikAddSerie(std::move(gesamt), 0x008000, "Gesamt dV");
    GrafikAddSerie(std::move(satellit), 0x800000, "dV Satellit");
    GrafikAddSerie(std::move(inklination), 0x808000, "dV Inklinationsänderung");
    GrafikAddSerie(std::move(zorbel), 0x0000FF, "dV Zorbel");
    GrafikAddSerie(std::move(absenkung), 0x000080, "dV Perigäumsabsenkung");
    GrafikSetGroesse(700, 700, 2, 3, true);
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetRunden(true, true);
    GrafikSetNullpunkt(false, true);
    GrafikSetAspekt(0);
    GrafikSetLegendeUnten(false);
    GrafikSetTitel("Supersynchroner GTO", "km", "m/s");
}
