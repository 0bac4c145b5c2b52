/*
 * Finds by trial the first-burn limit that captures the probe with the least total burn time.
 * VerlustePruefen screens the input, and VerlusteWerteBerechnen turns it into SI values and an
 * impulsive estimate where the search starts. BrenndauerSuchen then feeds burn limits to
 * Bremsversuch, which simulates one or two burns, and VerlusteEingefangen decides whether the
 * result counts. Stop requests come through the program-wide SimulationAbgebrochen, which has to
 * be asked after each simulation before its result is used.
 */
#include "missions/insertion/einschwenken_verluste.hpp"

#include <algorithm>
#include <cmath>

#include "core/eingabepruefung.hpp"
#include "core/keepalive.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"

namespace {

TPlanet koerper(const VerlusteEingabe& e)
{
    TPlanet p(e.KoerperRadius, e.KoerperMasse);
    // The callers pass centre distances in km that already contain the body radius, such as w.Peri
    // / 1000, so it must not be added again.
    p.Withradius = false;
    return p;
}

// The run record of one burn.
TSimType simrecord(const VerlusteWerte& w, const VerlusteEingabe& e, double maxzeit)
{
    TSimType sim;
    SimTypeVorbelegen(sim);
    sim.Masse = e.KoerperMasse;
    sim.Radius = e.KoerperRadius * 1000;
    sim.Maxentfernung = w.Apo;
    sim.Maxzeit = maxzeit;
    sim.Step = w.dt;
    return sim;
}

// Decides only whether a second burn is needed and ignores the periapsis; VerlusteEingefangen
// makes the full test. An open orbit has an apoapsis not above 0, hence the lower bound.
bool eingefangen(const TOrbitalelements& b, double apo) { return b.apo > 0 && b.apo < apo; }

}  // namespace

Eingabefehler VerlustePruefen(const VerlusteEingabe& e)
{
    using namespace eingabepruefung;
    if (Eingabefehler f = ErsterFehler(
            {Zahl(e.VDiff, "VDiff", "Die Annäherungsgeschwindigkeit"), Positiv(e.Schub, "Schub", "Der Schub"),
             Zahl(e.Anzahl, "Anzahl", "Die Anzahl der Triebwerke"),
             Positiv(e.spezifischertImpuls, "spezifischertImpuls", "Der spezifische Impuls"),
             Positiv(e.simstep, "simstep", "Die Schrittweite"), Zahl(e.ZielPeri, "ZielPeri", "Der minimale Abstand"),
             Zahl(e.ZielApo, "ZielApo", "Das Apozentrum der Zielbahn"),
             Positiv(e.Startmasse, "Startmasse", "Die Startmasse"),
             Positiv(e.Leermasse, "Leermasse", "Die Endmasse")}))
        return f;
    const Meldung kein_koerper{"Bitte mit \"Körper\" einen Zentralkörper mit Masse wählen.", "KoerperButton"};
    if (Eingabefehler f =
            ErsterFehler({Positiv(e.KoerperMasse, kein_koerper), NichtNegativ(e.KoerperRadius, kein_koerper)}))
        return f;
    if (e.Anzahl < 1 || e.Anzahl != std::floor(e.Anzahl))
        return {"Die Anzahl der Triebwerke muss eine ganze Zahl ab 1 sein.", "Anzahl"};
    if (!(e.Leermasse < e.Startmasse))
        return {"Die Endmasse muss kleiner als die Startmasse sein.", "Leermasse"};
    // The approach's periapsis, where the burn starts, counts from the
    // surface: below 0 the probe would start inside the body.
    if (Eingabefehler f = NichtNegativ(
            e.ZielPeri, {"Der minimale Abstand darf nicht negativ sein (er zählt von der Oberfläche des Körpers).",
                         "ZielPeri"}))
        return f;
    if (!(e.ZielApo >= e.ZielPeri))
        return {"Das Apozentrum der Zielbahn darf nicht unter dem minimalen Abstand liegen.", "ZielApo"};
    // Computed only now because the formulas divide by the exhaust velocity and the propellant per
    // step, which the checks above have shown to be positive.
    const VerlusteWerte w = VerlusteWerteBerechnen(e);
    if (Eingabefehler f = NichtNegativ(w.Start, {"Die Zielbahn ist mit dieser Annäherung nicht erreichbar.", "VDiff"}))
        return f;
    // Start and Brenndauer become the two ends of the search range, so this keeps the range from
    // running backwards. Equal values pass and lead to a single evaluation.
    if (w.Start > w.Brenndauer)
        return {zahlen::Format("Schon der Impulsbrand bis zur Zielbahn dauert %.1n s, der Treibstoff reicht aber nur "
                               "für %.1n s.",
                               {w.Start, w.Brenndauer}),
                "Startmasse"};
    return {};
}

VerlusteWerte VerlusteWerteBerechnen(const VerlusteEingabe& e)
{
    VerlusteWerte w;
    w.Thrust = e.Anzahl * e.Schub;
    w.SpezImpuls = e.spezifischertImpuls;
    w.v0 = e.VDiff;
    w.Peri = (e.ZielPeri + e.KoerperRadius) * 1000;
    w.Apo = (e.ZielApo + e.KoerperRadius) * 1000;
    w.VollM = e.Startmasse;
    w.LeerM = e.Leermasse;
    w.dt = e.simstep;
    // With the default input 420 / 3150 * 0.1 gives about 0.0133 kg per step, and the 2000 kg of
    // propellant then last 15000 s. The step length cancels out of that duration.
    w.dm = w.Thrust / w.SpezImpuls * w.dt;
    const double vk = Tsonne::KreisbahnGeschw(e.KoerperMasse, w.Peri);
    // Energy conservation: the squared escape speed, which is twice the squared circular speed,
    // plus the squared excess speed. The sign of VDiff therefore has no effect.
    w.Vmax = std::sqrt(2 * vk * vk + w.v0 * w.v0);
    w.Brenndauer = (w.VollM - w.LeerM) / w.dm * w.dt;
    w.OnlyHinflug = e.Hinflug;
    TPlanet p = koerper(e);
    w.vz = p.Ellipsengeschwindigkeit(w.Peri / 1000, w.Apo / 1000, w.Peri / 1000);
    // Rocket equation solved for the mass after an impulsive burn. With the default masses, a
    // speed change of 630 m/s leaves 4500 / exp(0.2) = 3684 kg, so Start is about 6118 s, or 3059
    // s when the braking is split over two burns.
    const double m1 = w.VollM / std::exp((w.Vmax - w.vz) / w.SpezImpuls);
    w.Start = (w.VollM - m1) / w.dm * w.dt;
    if (!w.OnlyHinflug)
        w.Start /= 2;
    return w;
}

Bremsergebnis Bremsversuch(const VerlusteWerte& w, const VerlusteEingabe& e, double t)
{
    // Set up once for both burns; nothing here resets the mass before the second one.
    TBremsschub brems;
    brems.Schub = w.Thrust;
    brems.SpezImpuls = w.SpezImpuls;
    brems.Massenabnahme = w.dm;
    brems.Endmasse = w.LeerM;
    brems.Masse = w.VollM;

    TSimType sim = simrecord(w, e, t);
    Himmelskoerper sonde;
    // Position on the x axis and speed along y are at right angles, so the run begins exactly at
    // the periapsis.
    sonde.Px = -w.Peri;
    sonde.vy = w.Vmax;
    Bremsergebnis r;
    r.Aufschlag = !PlanetenumlaufSimulation(sonde, sim, brems);
    r.Brennzeit1 = sim.Abbruchzeit;
    r.Distanz1 = sim.Currentdistance;
    // Filled in as if one burn were enough. A second burn overwrites the end values, while Peri1
    // and Apo1 keep the orbit in between for VerlusteEingefangen.
    r.Gesamt = r.Brennzeit1;
    r.Distanz2 = r.Distanz1;
    r.EndPeri = sim.Endbahn.Peri;
    r.EndApo = sim.Endbahn.apo;
    r.Peri1 = r.EndPeri;
    r.Apo1 = r.EndApo;
    // An impact or an open orbit after the first burn can also enter this branch;
    // VerlusteEingefangen rejects such results afterwards.
    if (!w.OnlyHinflug && !eingefangen(sim.Endbahn, w.Apo) && !SimulationAbgebrochen()) {
        // The second burn at the next periapsis of the orbit the first
        // one left.
        const double p = sim.Endbahn.Peri, a = sim.Endbahn.apo;
        TPlanet k = koerper(e);
        // The smaller distance forms the ellipse and the larger one is where the speed is read. If
        // the first burn lowered the periapsis from 6578 to 6000 km, the ellipse starts at 6000 km
        // and the speed is taken at 6578 km, where the second run begins.
        k.Setapoperi(std::min(p, w.Peri) / 1000, a / 1000);
        const double v = k.Ellipsengeschwindigkeit(std::max(p, w.Peri) / 1000);
        // The second limit is what remains of the longest burn after the limit t, not after the
        // measured Brennzeit1.
        TSimType sim2 = simrecord(w, e, w.Brenndauer - t);
        Himmelskoerper s2;
        s2.Px = -w.Peri;
        s2.vy = v;
        // Only ever sets the flag, so an impact during the first burn is not lost.
        if (!PlanetenumlaufSimulation(s2, sim2, brems))
            r.Aufschlag = true;
        r.zweiterBrand = true;
        r.Gesamt += sim2.Abbruchzeit;
        r.Distanz2 = sim2.Currentdistance;
        r.EndPeri = sim2.Endbahn.Peri;
        r.EndApo = sim2.Endbahn.apo;
    }
    return r;
}

bool VerlusteEingefangen(const Bremsergebnis& r, const VerlusteWerte& w, const VerlusteEingabe& e)
{
    const double oberflaeche = e.KoerperRadius * 1000;
    // With a second burn the probe first coasts on the orbit the first one
    // left, out to its apoapsis and back to the periapsis where the second
    // burn starts: that orbit must be closed (on an open one the probe
    // never comes back) and its periapsis above the surface (else it hits
    // the body before the second burn).
    return r.EndApo > 0 && r.EndApo < w.Apo && !r.Aufschlag && r.EndPeri > oberflaeche &&
           (!r.zweiterBrand || (r.Apo1 > 0 && r.Peri1 > oberflaeche));
}

VerlusteSuche BrenndauerSuchen(const VerlusteEingabe& e, erg::TErgebnisTabelle& tab,
                               const std::function<void(double)>& fortschritt)
{
    if (const Eingabefehler f = VerlustePruefen(e))
        throw Rechenfehler(f.Meldung, f.Feld);
    const VerlusteWerte w = VerlusteWerteBerechnen(e);
    // One second above the longest burn, so that a capture using all the propellant still beats
    // the starting value. Until a capture is found, `fortschritt` receives this placeholder.
    double B = w.Brenndauer + 1, T = w.Brenndauer;
    double t = w.Start, E = w.Brenndauer, h = (E - t) / 10;
    Bremsergebnis best;
    bool gefunden = false;
    // An estimate equal to the longest burn leaves nothing to search but
    // that one burn: one evaluation.
    if (!(h > 0))
        h = w.dt / 10;
    // The first pass over the range always runs, however short the range
    // is; the search ends only after a narrowing has made the step finer
    // than a tenth of the time step. A step too small to move t on counts
    // as the end of the range, so the narrowing cannot stall.
    for (bool weiter = true; weiter;) {
        if (fortschritt)
            fortschritt(B);
        const Bremsergebnis r = Bremsversuch(w, e, t);
        // Comes before the result is judged, since an interrupted run must not become the best
        // one.
        if (SimulationAbgebrochen())
            return VerlusteSuche::Angehalten;
        // The strict comparison keeps the earlier limit when two totals are equal.
        if (r.Gesamt < B && VerlusteEingefangen(r, w, e)) {
            B = r.Gesamt;
            T = t;
            best = r;
            gefunden = true;
        }
        const double vorher = t;
        t += h;
        if (t > E || t == vorher) {
            // Narrows to one old step on either side of the best limit, with a step ten times
            // finer. A range of 3000 to 15000 s starts with steps of 1200 s; a best limit of 5400
            // s leads to 4200 to 6600 s in steps of 120 s. At dt = 0.1 the last pass uses 0.012 s.
            // Without any capture so far, T is still the longest burn and the search narrows
            // there.
            t = T - h;
            E = T + h;
            h /= 10;
            weiter = h >= w.dt / 10;
        }
    }
    if (!gefunden) {
        erg::ClearGrid(tab);
        erg::SetGridHeader(tab, {"Parameter", "wert", "Einheit"});
        erg::AddGridRow(tab, {"Keine Lösung gefunden"});
        erg::AdjustTableWidth(tab);
        return VerlusteSuche::KeineLoesung;
    }
    // Supplies the total time and the reached orbit for the report; the split into two burns comes
    // from `best`, recorded at the same limit T.
    const Bremsergebnis x = Bremsversuch(w, e, T);
    if (SimulationAbgebrochen())
        return VerlusteSuche::Angehalten;

    // Mass flow times burn time: at 0.1333 kg/s, 6000 s use 800 kg and leave 3700 of 4500 kg.
    const double m = w.VollM - w.dm / w.dt * x.Gesamt;
    const double R = e.KoerperRadius;
    erg::ClearGrid(tab);
    erg::SetGridHeader(tab, {"Parameter", "wert", "Einheit"});
    erg::AddGridRow(tab, {"Startmasse:", w.VollM, "kg"});
    erg::AddGridRow(tab, {"Leermasse:", w.LeerM, "kg"});
    erg::AddGridRow(tab, {"Schub:", w.Thrust, "Newton"});
    erg::AddGridRow(tab, {"Spez. Impuls;", w.SpezImpuls, "m/s"});
    erg::AddGridRow(tab, {"Annäherungsgeschwindigkeit;", w.v0, "m/s"});
    erg::AddGridRow(tab, {"Perizentrum:", e.ZielPeri, "km"});
    erg::AddGridRow(tab, {"Apozentrum:", e.ZielApo, "km"});
    erg::AddGridRow(tab, {"Max. Geschwindigkeit:", w.Vmax, "m/s"});
    erg::AddGridRow(tab, {"Max. Brenndauer:", w.Brenndauer, "sec"});
    erg::AddGridRow(tab, {"Brenndauer:", x.Gesamt, "sec"});
    erg::AddGridRow(tab, {"Aktuelle Masse:", m, "kg"});
    erg::AddGridRow(tab, {"Differenz zur Zielbahn:", w.Vmax - w.vz, "m/s"});
    // The rocket equation applied to the propellant really used, to be read against the impulsive
    // need in the row before. 4500 kg down to 3700 kg at 3150 m/s gives about 617 m/s.
    erg::AddGridRow(tab, {"Reale Geschwindigkeitsänderung:", std::log(w.VollM / m) * w.SpezImpuls, "m/s"});
    erg::AddGridRow(tab, {"Erreichtes Peri:", x.EndPeri / 1000 - R, "km"});
    erg::AddGridRow(tab, {"Erreichtes Apo:", x.EndApo / 1000 - R, "km"});
    erg::AddGridRow(tab, {"Zeitauflösung:", w.dt, "sec"});
    erg::AddGridRow(tab, {"Distanz Abbremsung 1:", best.Distanz1 / 1000 - R, "km"});
    // Depends on the input, not on whether a second burn took place: if the first burn sufficed,
    // this row repeats the first distance and Brennzeit 2 shows 0.
    if (!w.OnlyHinflug)
        erg::AddGridRow(tab, {"Distanz Abbremsung 2:", best.Distanz2 / 1000 - R, "km"});
    erg::AddGridRow(tab, {"Brennzeit 1:", best.Brennzeit1, "sec"});
    if (!w.OnlyHinflug)
        erg::AddGridRow(tab, {"Brennzeit 2:", best.Gesamt - best.Brennzeit1, "sec"});
    erg::AdjustTableWidth(tab);
    return VerlusteSuche::Gefunden;
}
