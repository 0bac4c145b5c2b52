/*
 * Flies the capture of a probe by an ion drive backwards, from the closest approach outward, and
 * writes either one report or a table with a row per value of one input. Einschwenken checks the
 * body and the fields, turns heights in the display unit into distances from the centre and passes
 * each case to SpiralEinschwenken. That fills the run record, places the probe and runs the
 * spiral; the report or row is then read from the IonenLaufZustand it leaves behind. Refused input
 * and a run that ends with an input error leave as Rechenfehler.
 */
#include "lowthrust/ion/einschwenken.hpp"

#include <cmath>

#include "core/eingabepruefung.hpp"
#include "core/keepalive.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "core/simulation/simulation_niedrigschub.hpp"
#include "core/umlaufbahnen.hpp"
#include "shell/ausgabe/ausgabe_bloecke.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"

namespace {

// Rocket equation: SpezifischerImpuls is multiplied directly, so it is an exhaust velocity in m/s.
// With 1000 kg at the start, 900 kg left and 30000 m/s this gives ln(1.111) * 30000, about 3161
// m/s. Startgewicht must be the mass at the start of this spiral.
double dv(const TSimType& s)
{
    const auto& m = s.Ionentriebwerk.Modul;
    return std::log(m.Startgewicht / m.Gewicht) * s.Ionentriebwerk.Triebwerk.SpezifischerImpuls;
}

double treibstoff(const TSimType& s)
{
    return s.Ionentriebwerk.Modul.Starttreibstoff - s.Ionentriebwerk.Modul.Treibstoff;
}

}  // namespace

// Energy at the periapsis, where 2 vc^2 is the square of the escape speed. The sign of vinf only
// selects the branch: with vc = 5000, +2000 gives 7348 m/s and -2000 gives 6782 m/s. An excess
// speed of 0 gives the escape speed itself. Below -sqrt(2) vc the root has no real value, so
// EinschwenkenPruefen has to come first.
double EinschwenkStartgeschwindigkeit(double vc, double vinf)
{
    return vinf > 0 ? std::sqrt(2 * vc * vc + vinf * vinf) : std::sqrt(2 * vc * vc - vinf * vinf);
}

Eingabefehler EinschwenkenPruefen(const EinschwenkEingabe& ein, const IonenKoerper& k)
{
    namespace p = eingabepruefung;
    // Comes first because comparisons with NaN are false: a NaN would slip through both limits
    // below.
    if (Eingabefehler f = ErsterFehler({p::Endlich(ein.Startdistanz, "Startdistanz", "Die Startdistanz"),
                                        p::Endlich(ein.MinimalAbstand, "MinimalAbstand", "Die Minimaldistanz"),
                                        p::Endlich(ein.V_Unendlich, "V_Unendlich", "Die Überschussgeschwindigkeit")}))
        return f;
    // The closest approach counts from the surface: below 0 the probe would
    // start inside the body.
    if (ein.MinimalAbstand < 0)
        return {kMinimaldistanzNegativ, "MinimalAbstand"};
    // The same conversion as for d in Einschwenken, so the check and the run use the same circular
    // speed.
    const double vc = Tsonne::KreisbahnGeschw(k.Masse, ein.MinimalAbstand * k.F + k.R);
    if (ein.V_Unendlich < -std::sqrt(2.0) * vc)
        return {"Eine negative Überschussgeschwindigkeit darf dem Betrag nach nicht größer sein als die "
                "Fluchtgeschwindigkeit in der Minimaldistanz.",
                "V_Unendlich"};
    return {};
}

void SpiralVorbereiten(TSimType& sim, const SpiralVorgaben& v, double geschwindigkeit, double S)
{
    sim.Faktor = v.k.F;
    sim.Masse = v.k.Masse;
    sim.Radius = v.k.R;
    sim.Step = 1;
    sim.Startgeschwindigkeit = geschwindigkeit;
    sim.Maxentfernung = S;
    // Days to seconds: 2000 days become 172,800,000 s.
    sim.Maxzeit = v.Simdauer * 86400;
    // Each insertion counts its time from 0, so an earlier run neither adds
    // to the operating time nor uses up the time limit.
    sim.Abbruchzeit = 0;
    sim.Clearwegepunkte = true;
    sim.Wegepunkte = false;
    sim.Wegepunkteintervall = v.Protokoll.Wegepunktintervall * 3600;
    TIonentriebwerkType& it = sim.Ionentriebwerk;
    // An exact comparison: a mass that differs in any digit leaves the flag false.
    it.BetriebBeiBerErde = v.k.Masse == 5.9722e24 || v.k.Masse == 7.342e22;
    it.AbstandvonSonne = v.k.AbstandMeter;
    it.Triebwerk = v.Triebwerk;
    it.Modul = v.Modul;
    // Engines the available power can feed, at most those installed. It needs the distance, engine
    // and module set just above. With 10 engines, 12000 available and 2500 per engine the quotient
    // is 4.8, so 4 run. Only the record's copy of the module is reduced, so the next table row
    // starts again from the full number in v.
    const double n = std::min(static_cast<double>(it.Modul.Anzahl),
                              VerfuegbareLeistung(it.Modul, it.AbstandvonSonne) / it.Triebwerk.StromTriebwerk);
    it.Modul.Anzahl = std::isfinite(n) && n > 0 ? static_cast<int>(std::trunc(n)) : 0;
    it.Settings = v.Settings;
    it.Betriebszeit = 0;
    it.Zwischenbahnen = v.Protokoll.Zwischenbahnen;
    it.ZwischenbahnenIntervall = v.Protokoll.ZwischenbahnenIntervall;
}

void SpiralEinschwenken(IonenLaufZustand& z, const SpiralVorgaben& v, double geschwindigkeit, double d, double S)
{
    TSimType& sim = z.Simrecord;
    SpiralVorbereiten(sim, v, geschwindigkeit, S);
    Himmelskoerper& k = z.Raumsonde;
    // Clearing has to come before the radius, position and speed are set, or it would wipe them.
    HimmelskoerperLeeren(k);
    k.Radius = v.k.R;
    k.Px = -d;
    k.vy = geschwindigkeit;
    auto& m = sim.Ionentriebwerk.Modul;
    // Mass and propellant at the start are the base for dv() and treibstoff(), so they are taken
    // after SpiralVorbereiten has copied the module and before the run consumes anything.
    m.Startgewicht = m.Gewicht;
    m.Starttreibstoff = m.Treibstoff;
    IonenSpiralSimulation(k, sim);
    // The run reports refused input through LetzterLauf; throwing here keeps such a run out of the
    // report and the table.
    if (LetzterLauf().Grund == Laufende::Eingabefehler)
        throw Rechenfehler(LetzterLauf().Meldung);
}

void EinschwenkBericht(const IonenLaufZustand& z, erg::TErgebnisTabelle& tab)
{
    const TSimType& s = z.Simrecord;
    const Himmelskoerper& k = z.Raumsonde;
    erg::SetGridHeader(tab, {"Parameter", "Wert", "Einheit"});
    erg::AddGridRow(tab, {"Ausgangsbahn"});
    AddOrbitalElementsShort(tab, s.Startbahn, s.Radius);
    erg::AddGridRow(tab, {"Bahn nach Bremsmanöver"});
    AddOrbitalElementsShort(tab, s.Endbahn, s.Radius);
    erg::AddGridRow(tab, {"Betriebszeit", s.Abbruchzeit, Tsonne::Sectostr(s.Abbruchzeit, true)});
    erg::AddGridRow(tab, {"Enddistanz:", k.Currentdistance, "km"});
    erg::AddGridRow(tab, {"Minimaldistanz:", k.Minimum, "km"});
    erg::AddGridRow(tab, {"Maximaldistanz:", k.Maximum, "km"});
    // The spiral ends on the surface, at height 0, only when it hit the body.
    if (s.Radius > 0 && k.Currentdistance <= 0)
        erg::AddGridRow(tab, {"Raumsonde schlägt auf dem Planeten auf!"});
    erg::AddGridRow(tab, {"Verbrauchter Treibstoff:", treibstoff(s), "kg"});
    erg::AddGridRow(tab, {"dV Änderung:", dv(s), "m/s"});
    erg::AdjustTableWidth(tab);
}

void Einschwenken(TEinschwenkcalcMode mode, IonenLaufZustand& z, const SpiralVorgaben& v,
                  const EinschwenkEingabe& ein, double start, double ende, double step, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(IonenKoerperPruefen(v.k));
    FehlerWerfen(EinschwenkenPruefen(ein, v.k));
    const double F = v.k.F, R = v.k.R;
    const double S = ein.Startdistanz * F + R;
    const double d = ein.MinimalAbstand * F + R;
    const double vc = Tsonne::KreisbahnGeschw(v.k.Masse, d);
    const double geschw = EinschwenkStartgeschwindigkeit(vc, ein.V_Unendlich);
    if (mode == tnormal) {
        SpiralEinschwenken(z, v, geschw, d, S);
        EinschwenkBericht(z, tab);
        return;
    }
    // Checked only for tables: a single insertion has returned above and does not use the range.
    if (auto f = eingabe::BereichFehler(start, ende, step))
        throw Rechenfehler(*f);
    // Testing the start is enough, as later values are larger. The call repeats the same
    // comparison with `start` as excess speed and so yields its message.
    if (mode == tdv && start < -std::sqrt(2.0) * vc)
        throw Rechenfehler(EinschwenkenPruefen({ein.Startdistanz, ein.MinimalAbstand, start}, v.k).Meldung);
    if (mode == tmindist && start < 0)
        throw Rechenfehler(kMinimaldistanzNegativ);
    const char* erste = mode == tmaxdist ? "Enddistanz" : mode == tmindist ? "Startdistanz" : "Geschw.";
    erg::SetGridHeader(tab, {erste, "Peri", "Apo", "dv", "Treibstoff", "Betriebszeit"});
    // Taken before the first row and restored before each one, so that mass, propellant and orbit
    // of one row do not carry over into the next. After the loop z holds the last row computed.
    const IonenLaufZustand vorher = z;
    for (double x : eingabe::BereichsWerte(start, ende, step)) {
        KeepAlive();
        if (SimulationAbgebrochen())
            break;
        z = vorher;
        switch (mode) {
            case tmaxdist: SpiralEinschwenken(z, v, geschw, d, x * F + R); break;
            case tmindist: SpiralEinschwenken(z, v, geschw, x * F + R, S); break;
            default: SpiralEinschwenken(z, v, EinschwenkStartgeschwindigkeit(vc, x), d, S); break;
        }
        // Apsides become heights in the display unit: with R = 6,378,000 and F = 1000 a Peri of
        // 6,578,000 is shown as 200.
        const TSimType& s = z.Simrecord;
        erg::AddGridRow(tab, {x, (s.Endbahn.Peri - R) / F, (s.Endbahn.apo - R) / F, dv(s), treibstoff(s),
                              s.Abbruchzeit});
    }
}
