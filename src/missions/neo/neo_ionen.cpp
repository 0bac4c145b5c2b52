/*
 * Computes how far an ion drive shifts an object's orbit by comparing a driven copy with an
 * undriven one. Input fields are checked first, then turned into run settings in SI units, from
 * which the simulation yields the two end states, the speed change and the distance samples. A
 * single calculation adds a coasting phase after the powered one, while the comparison charts two
 * powered runs, fixed and solar, without coasting. Stop state and the coasting samples come from
 * the simulation library's shared state, so the coasting samples are copied right after the run
 * that fills them.
 */
#include "missions/neo/neo_ionen.hpp"

#include <cmath>

#include "charts/xygrafik.hpp"
#include "core/ganzzahl.hpp"
#include "core/keepalive.hpp"
#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"

using erg::AddGridRow;
using zahlen::Format;

namespace {

constexpr int farbe_angetrieben = 0x800000;
// Serves two charts: the coasting samples of a single calculation and the solar series of the
// comparison, so a change here shows in both.
constexpr int farbe_freiflug = 0x8000;

// One run of the drive from fresh copies of the object.
NeoIonenLauf ionenlauf(const NeoObjekt& o, const NeoIonenEingabe& e, bool solar, NeoHinweise& hinweise,
                       NeoFortschritt* f)
{
    NeoIonenLauf l;
    l.Ohne = o.Koerper;
    // The mass field replaces the loaded mass before the copy is made, so both bodies start
    // identical and differ only through the drive.
    l.Ohne.Masse = e.Masse;
    l.Mit = l.Ohne;
    l.Sim = NeoIonenEinstellungen(e, solar);
    if (f)
        f->lauf = &l.Sim;
    l.dv = IonenantriebPropagieren(l.Ohne, l.Mit, l.Sim, l.werte);
    hinweise.Pruefen(false);
    return l;
}

// The format takes a whole number of days, so a duration of 10.5 appears as 10 in the title; the
// run itself uses the full value.
void diagramm_titel(double dv, const NeoIonenEingabe& e)
{
    GrafikSetTitel(Format("NEO Bahnänderung %.5g m/s über %d Tage", {dv, Trunc(e.Simdauer)}), "Jahre",
                   "Δ-Position [km]");
}

}  // namespace

// Only these three fields are written; the rest of `e` keeps its values. Dividing by 1e9 turns
// metres into millions of km, so an aphelion of 1.5e11 m gives 150.
void NeoIonenNachLaden(const Himmelskoerper& k, NeoIonenEingabe& e)
{
    const TOrbitalelements bahn = NeoBahn(k);
    e.Masse = k.Masse;
    e.Distanz1 = bahn.apo / 1e9;
    e.Distanz2 = bahn.Peri / 1e9;
}

// Reports the first problem found, paired with the name of the field it belongs to. The order
// matters: the specific impulse must be known to be above 0 before thrust and flow are derived,
// since both divide by it. Propellant, power and efficiency may be 0.
Eingabefehler NeoIonenPruefen(const NeoObjekt& o, const NeoIonenEingabe& e)
{
    if (!o.loaded)
        return {NeoNichtGeladen, ""};
    if (Eingabefehler f = NeoZahlenPruefen({{e.Masse, "Masse", "Die Masse des Körpers"},
                                            {e.Spezimpuls, "Spezimpuls", "Der spezifische Impuls"},
                                            {e.Treibstoff, "Treibstoff", "Die Treibstoffmenge"},
                                            {e.Leistung, "Leistung", "Die Leistung der Stromquelle"},
                                            {e.Wirkungsgrad, "Wirkungsgrad", "Der Wirkungsgrad"},
                                            {e.Simdauer, "Simdauer", "Die Simulationsdauer"},
                                            {e.Schrittweite, "Schrittweite", "Die Schrittweite"},
                                            {e.Distanz1, "Distanz1", "Die Grenze „Betrieb unterhalb“"},
                                            {e.Distanz2, "Distanz2", "Die Grenze „Betrieb oberhalb“"}}))
        return f;
    if (Eingabefehler f = eingabepruefung::Zahl(e.Simdauer, "Simdauer", "Die Simulationsdauer"))
        return f;
    // Written as a negated comparison so that a NaN would be refused as well; `e.Masse <= 0` would
    // let it through.
    if (!(e.Masse > 0))
        return {"Die Masse des Körpers muss größer als 0 sein.", "Masse"};
    if (!(e.Spezimpuls > 0))
        return {"Der spezifische Impuls muss größer als 0 sein.", "Spezimpuls"};
    if (e.Treibstoff < 0)
        return {"Die Treibstoffmenge darf nicht negativ sein.", "Treibstoff"};
    if (e.Leistung < 0)
        return {"Die Leistung der Stromquelle darf nicht negativ sein.", "Leistung"};
    if (e.Wirkungsgrad < 0)
        return {"Der Wirkungsgrad darf nicht negativ sein.", "Wirkungsgrad"};
    // Fields that are fine one by one can still overflow together: a power of 1e306 kW times 2000
    // is already infinite.
    return eingabepruefung::Zahlen({NeoIonenSchub(e), NeoIonenVerbrauch(e)},
                                   "Schub und Treibstoffverbrauch sind für diese Werte nicht berechenbar.", "Leistung");
}

// The 2000 is the 2 of the formula times 1000 W per kW, and the 100 turns percent into a fraction.
// The start values give 1000 * 2000 * 60 / 100 / 45000, about 26.7 N.
double NeoIonenSchub(const NeoIonenEingabe& e) { return e.Leistung * 2000 * e.Wirkungsgrad / 100 / e.Spezimpuls; }

// With the start values this is 26.7 / 45000, about 0.00059 kg/s, so 5000 kg would last roughly 98
// days at full thrust.
double NeoIonenVerbrauch(const NeoIonenEingabe& e) { return NeoIonenSchub(e) / e.Spezimpuls; }

// Power type comes from `solar`, not from `e.SolarEcheck`, so the comparison can build both
// variants from the same input.
TSimType NeoIonenEinstellungen(const NeoIonenEingabe& e, bool solar)
{
    TSimType sim;
    // The presets come first because the lines below overwrite some of them.
    SimTypeVorbelegen(sim);
    sim.Step = e.Schrittweite;
    sim.Maxzeit = e.Simdauer * 86400;
    sim.Wegepunkte = true;
    TIonentriebwerkType& t = sim.Ionentriebwerk;
    // The cast to double comes before the division; whole numbers divided by 100 would give 0 for
    // 60 percent instead of 0.6.
    t.Triebwerk.Effizienz = static_cast<double>(Trunc(e.Wirkungsgrad)) / 100;
    t.Triebwerk.SpezifischerImpuls = e.Spezimpuls;
    t.Modul.Starttreibstoff = e.Treibstoff;
    t.Modul.Treibstoff = e.Treibstoff;
    t.Modul.Stromversorgung = e.Leistung;
    t.Modul.SolareStromversorgung = solar;
    t.Modul.Schub = NeoIonenSchub(e);
    t.Modul.Abnahme = NeoIonenVerbrauch(e);
    t.Modul.Gewicht = e.Masse;
    // "Start" receives the upper limit (works below) and "Ende" the lower one (works above), both
    // converted from millions of km to metres.
    t.Settings.EntfernungStart = e.Distanz1 * 1e9;
    t.Settings.EntfernungEnde = e.Distanz2 * 1e9;
    return sim;
}

// Needs the settings as the run left them, because stop time and remaining propellant are read
// from `l.Sim`, not from the input.
void NeoIonenTabelle(const NeoIonenLauf& l, const NeoIonenEingabe& e, erg::TErgebnisTabelle& tab)
{
    const TOrbitalelements vorher = NeoBahn(l.Ohne);
    const TOrbitalelements nachher = NeoBahn(l.Mit);
    // Both orbits are checked before the first row is added, so an exception here leaves no
    // half-written report of this run.
    NeoBahnPruefen(vorher, "Die Bahn ohne Antrieb");
    NeoBahnPruefen(nachher, "Die Bahn mit Antrieb");
    const TIonentriebwerksModul& m = l.Sim.Ionentriebwerk.Modul;
    NeoBahnvergleich(tab, vorher, nachher);
    NeoPositionsdifferenz(tab, l.Ohne, l.Mit);
    AddGridRow(tab, {"dv:", l.dv, "m/s"});
    AddGridRow(tab, {"Simulationsdauer:", Tsonne::Sectostr(l.Sim.Abbruchzeit, true)});
    AddGridRow(tab, {"Masse NEO:", l.Ohne.Masse, "kg"});
    AddGridRow(tab, {"Betrieb unterhalb", e.Distanz1, "Mill. km"});
    AddGridRow(tab, {"Betrieb oberhalb", e.Distanz2, "Mill. km"});
    AddGridRow(tab, {"Treibstoff Start:", m.Starttreibstoff, "kg"});
    AddGridRow(tab, {"Treibstoff Ende:", m.Treibstoff, "kg"});
    AddGridRow(tab, {"Schub:", m.Schub, "Newton"});
    AddGridRow(tab, {"Spezifischer Impuls:", e.Spezimpuls, "m/s"});
    AddGridRow(tab, {"Wirkungsgrad:", e.Wirkungsgrad, "Prozent"});
    AddGridRow(tab, {"Leistung:", m.Stromversorgung, "kW"});
    AddGridRow(tab, {"Solare Stromversorgung:", m.SolareStromversorgung ? "Ja" : "Nein"});
}

NeoIonenLauf NeoIonenBerechnen(const NeoObjekt& o, const NeoIonenEingabe& e, erg::TErgebnisTabelle& tab,
                               std::string& hinweis, NeoFortschritt* f)
{
    FehlerWerfen(NeoIonenPruefen(o, e));
    NeoHinweise hinweise;
    NeoIonenLauf l = ionenlauf(o, e, e.SolarEcheck, hinweise, f);
    // Both bodies coast on to the end of the duration (one step when the
    // drive worked all the time); those samples follow in green.
    if (!SimulationAbgebrochen()) {
        // Continues from the end states of the powered run with the same settings, and leaves its
        // samples in NEODistanzVerlauf.
        NEOAnnaeherungSimulation(l.Ohne, l.Mit, l.Sim);
        hinweise.Pruefen(true);
        l.werte.reserve(l.werte.size() + NEODistanzVerlauf.size());
        // Each sample is taken by value, so recolouring it does not alter the shared list.
        for (TMessrecord p : NEODistanzVerlauf) {
            p.Farbe = farbe_freiflug;
            l.werte.push_back(p);
        }
    }
    if (f)
        f->lauf = nullptr;

    GrafikReset();
    // The chart gets a copy, which keeps the samples in `l` intact for the caller.
    TMesswerte serie = l.werte;
    GrafikAddSerie(serie, farbe_angetrieben, "Positionsdifferenz");
    diagramm_titel(l.dv, e);
    NeoVergleichKopf(tab);
    NeoIonenTabelle(l, e, tab);
    erg::AdjustTableWidth(tab);
    hinweis = hinweise.Text;
    return l;
}

// Ignores `e.SolarEcheck`, as both kinds of power are run. Each run starts from fresh copies of
// the object, so the second does not build on the first.
void NeoIonenSolarVergleich(const NeoObjekt& o, const NeoIonenEingabe& e, erg::TErgebnisTabelle& tab,
                            std::string& hinweis, NeoFortschritt* f)
{
    FehlerWerfen(NeoIonenPruefen(o, e));
    NeoHinweise hinweise;
    if (f) {
        // Progress is split into two parts, 0 for the fixed and 1 for the solar run.
        f->teil = 0;
        f->teile = 2;
    }
    NeoIonenLauf fest = ionenlauf(o, e, false, hinweise, f);
    // With only the first run there is nothing to compare, so a stop ends the calculation before
    // the chart is reset or a row is written.
    if (SimulationAbgebrochen())
        throw Rechenfehler(LaufendeText(Laufende::Abbruch));
    if (f)
        f->teil = 1;
    NeoIonenLauf solar = ionenlauf(o, e, true, hinweise, f);
    if (f)
        f->lauf = nullptr;

    GrafikReset();
    GrafikAddSerie(fest.werte, farbe_angetrieben, "Positionsdifferenz feste Leistung");
    GrafikAddSerie(solar.werte, farbe_freiflug, "Positionsdifferenz Solar");
    GrafikSetTitel("Vergleich Solar / Nicht Solar", "Jahre", "Δ-Position [km]");
    NeoVergleichKopf(tab);
    NeoIonenTabelle(fest, e, tab);
    NeoIonenTabelle(solar, e, tab);
    erg::AdjustTableWidth(tab);
    hinweis = hinweise.Text;
}
