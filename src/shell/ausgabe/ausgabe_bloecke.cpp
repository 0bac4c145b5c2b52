/*
 * Turns orbit, body and simulation records into table rows of label, value and unit, and sets the
 * defaults of a chart. The table functions append through AddGridRow, so the order of the
 * statements is the order of the rows. A block picks its distance unit once, from one leading
 * distance, and the rows that share it stay comparable with each other. Lengths held in metres are
 * scaled just before output, while fields already in the shown unit go in as they are.
 */
#include "shell/ausgabe/ausgabe_bloecke.hpp"

#include <cmath>

#include "charts/xygrafik.hpp"
#include "core/konstanten.hpp"
#include "core/simulation/simulation_bericht.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"

using erg::AddGridRow;
using zahlen::Format;

namespace {

// `teiler` is the number of metres in one `text` unit; the two must be used together, or the
// figure and its label disagree.
struct Einheit {
    const char* text;
    double teiler;
};

Einheit einheit_fuer(double entfernung)
{
    // The comparison is strict: exactly 1e9 m still gives 1000000 km. 1.5e11 m becomes 150 Mill.
    // km, 4e8 m becomes 400000 km.
    return entfernung > 1e9 ? Einheit{"Mill. km", 1e9} : Einheit{"km", 1000.0};
}

// A duration row: the short text and the seconds.
void dauer(erg::TErgebnisTabelle& grid, const char* label, double sekunden)
{
    AddGridRow(grid, {label, Tsonne::Sectostr(sekunden, true), Format("%.0n s", {sekunden})});
}

double laenge(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

}  // namespace

// Bahn.Peri and Bahn.apo count from the centre, so Radius is taken off for the height: a Peri of
// 6778000 m over a Radius of 6378000 m shows as 400 km.
void AddOrbitalElementsShort(erg::TErgebnisTabelle& grid, const TOrbitalelements& Bahn, double Radius)
{
    // The unit follows the distance from the centre, not the height.
    const Einheit e = einheit_fuer(Bahn.Peri);
    AddGridRow(grid, {"Periapsis", (Bahn.Peri - Radius) / e.teiler, e.text});
    // Uses the unit of the periapsis even when the apoapsis is far larger, so both heights can be
    // compared directly.
    AddGridRow(grid, {"Apoapsis", (Bahn.apo - Radius) / e.teiler, e.text});
    // Inklpi is in radians; Pi / 2 shows as 90 Grad.
    AddGridRow(grid, {"Inklination", Bahn.Inklpi * 180.0 / konst::Pi, "Grad"});
    // From an eccentricity of 1 on, the path is a parabola or hyperbola and never returns, so
    // there is no period to show.
    if (Bahn.Exzentrizitaet < 1)
        dauer(grid, "Umlaufszeit", Bahn.Periode);
}

// Forwards to the short form, so a row added there appears in both.
void AddOrbitalElements(erg::TErgebnisTabelle& grid, const TOrbitalelements& Bahn, double Radius)
{
    AddOrbitalElementsShort(grid, Bahn, Radius);
}

void AddKoeperShort(erg::TErgebnisTabelle& grid, const Himmelskoerper& Koeper)
{
    // The largest distance chooses the unit for all three rows: with a Maximum of 1.2e9 m, a
    // Minimum of 0.9e9 m shows as 0.9 Mill. km, not as 900000 km.
    const Einheit e = einheit_fuer(Koeper.Maximum);
    AddGridRow(grid, {"Minimale Entfernung", Koeper.Minimum / e.teiler, e.text});
    AddGridRow(grid, {"Maximale Entfernung", Koeper.Maximum / e.teiler, e.text});
    // Position and velocity are vectors; their lengths give the distance from the origin of the
    // coordinates and the speed.
    AddGridRow(grid, {"Aktuelle Entfernung", laenge(Koeper.Px, Koeper.Py, Koeper.Pz) / e.teiler, e.text});
    AddGridRow(grid, {"Aktuelle Geschwindigkeit", laenge(Koeper.vx, Koeper.vy, Koeper.vz), "m/s"});
}

void AddSimrecordShort(erg::TErgebnisTabelle& grid, const TSimType& s, bool bis_zuendung)
{
    // When Maxentfernung is 0 its row is left out, and the unit used for the current distance
    // falls back to km.
    const Einheit e = einheit_fuer(s.Maxentfernung);
    if (s.Maxentfernung > 0)
        AddGridRow(grid, {"Maximale Entfernung", (s.Maxentfernung - s.Radius) / e.teiler, e.text});
    AddGridRow(grid, {"Aktuelle Entfernung", s.Currentdistance / e.teiler, e.text});
    AddGridRow(grid, {"Aktuelle Geschwindigkeit", s.CurrentVelocity, "m/s"});
    if (s.Maxzeit > 0)
        dauer(grid, "Maximale Simulationsdauer", s.Maxzeit);
    dauer(grid, "Simulationszeit", s.Abbruchzeit);
    // The optional rows treat zero or less as "no value" and leave the row out, so the number of
    // rows differs from run to run.
    if (s.Gesamtzeit > 0)
        dauer(grid, "Davon angetrieben", s.Gesamtzeit);
    AddGridRow(grid, {"Schrittweite", s.Step, "sec"});
    // Divided by Faktor, so in Faktor's unit (the rows above use the unit of
    // Maxentfernung with their own divisor).
    AddGridRow(grid, {"Entfernung bei Sim-Ende:", (s.Currentdistance - s.Radius) / s.Faktor, FaktorEinheit(s.Faktor)});
    AddGridRow(grid, {"Geschwindigkeit bei Sim-Ende:", s.CurrentVelocity, "m/s"});
    if (s.Startgeschwindigkeit > 0)
        AddGridRow(grid, {"Startgeschwindigkeit:", s.Startgeschwindigkeit, "m/s"});
    if (s.Winkel > 0)
        AddGridRow(grid, {"Winkel zwischen den Bahnen bei Erreichen der Einflussphäre:", s.Winkel, "Grad"});
    if (s.AusgabeWinkel > 0)
        AddGridRow(grid, {"Winkel zwischen den Bahnen bei Verlassen der Einflussphäre:", s.AusgabeWinkel, "Grad"});
    // Opens the approach rows as a group: at 5e10 or more, or with NaN, none of them is written,
    // even if the other approach fields hold values.
    if (s.Mindist < 5e10) {
        // Zero or less means an impact, so the message replaces the distance; the rows below still
        // follow if they have values.
        if (s.Mindist <= 0)
            AddGridRow(grid, {"Raumsonde schlägt auf dem Ziel auf!"});
        else if (bis_zuendung)
            AddGridRow(grid, {"Minimaldistanz Annäherung bis zur Zündung:", s.Mindist, "km"});
        else
            AddGridRow(grid, {"Minimaldistanz Annäherung:", s.Mindist, "km"});
        // NaN marks a missing value here, because 0 is a valid speed difference and must be shown.
        if (!std::isnan(s.MindVFlucht))
            AddGridRow(grid, {bis_zuendung ? "Differenz zur Fluchtgeschwindigkeit nach der Zündung:"
                                           : "Maximale Differenz zur Fluchtgeschwindigkeit:",
                              s.MindVFlucht, "m/s"});
        if (!std::isnan(s.MindistV)) {
            if (bis_zuendung)
                AddGridRow(grid, {"Geschwindigkeit relativ zum Planeten nach der Zündung:", s.MindistV, "m/s"});
            else
                AddGridRow(grid, {"Solare Maximalgeschwindigkeit bei der Annäherung:", s.MindistV});
        }
        if (!std::isnan(s.Reisedauerplanet))
            AddGridRow(grid, {bis_zuendung ? "Flugzeit bis zur Zündung:" : "Flugzeit is zum Ziel:",
                              Tsonne::Sectostr(s.Reisedauerplanet, true), s.Reisedauerplanet});
    }
    // Counts from 1, both for the label and so that it equals size() exactly at the last pass.
    int nr = 1;
    for (const TVobeiflugsdaten& v : s.Vobeiflugsdaten) {
        // The pass the burn ended is the last one.
        const bool bis_hier = bis_zuendung && nr == static_cast<int>(s.Vobeiflugsdaten.size());
        AddGridRow(grid, {Format("Vorbeiflug %d:", {nr})});
        AddGridRow(grid, {bis_hier ? "Distanz bis zur Zündung:" : "Distanz:", Format("%.1n km", {v.Abstand})});
        AddGridRow(grid, {"Geschwindigkeit:", Format("%.1n m/s", {v.Geschwindigkeit})});
        AddGridRow(grid, {"Zeitpunkt:", Tsonne::Sectostr(v.zeitpunkt, true)});
        ++nr;
    }
    if (s.Einflussphaereerreicht) {
        AddGridRow(grid, {"Aufenthaltsdauer in der Einflussphäre:", Tsonne::Sectostr(s.Einflussphaeredate, true)});
        // A run that ended with its burn inside the sphere of influence
        // gives the change of the speed relative to the planet from the
        // sphere's edge up to the burn.
        AddGridRow(grid, {bis_zuendung ? "Geschwindigkeitsdifferenz in der Einflussphäre bis zur Zündung:"
                                       : "Geschwindigkeitsdifferenz am Rand der Einflußphäre:",
                          s.Einflussphaeredv, "m/s"});
    }
    // The burn block: a burn planned or made, of any non-zero amount (a
    // braking burn is negative).
    const TDVRecord& dv = s.Geschwindigkeitsaenderung;
    if ((dv.AenderungDV || dv.Aernderungerfolgt) && dv.Aenderungsbetrag != 0) {
        AddGridRow(grid, {"Zündung erfolgte:", dv.Aernderungerfolgt});
        AddGridRow(grid, {"ΔV-Änderungen"});
        // Always in km, whatever unit `e` holds, with the distance again turned into a height
        // above Radius.
        AddGridRow(grid, {"Distanz des ΔV-Manövers:", (dv.AenderungsDistanz - s.Radius) / 1000.0, "km"});
        AddGridRow(grid, {"ΔV-Manöver:", dv.Aenderungsbetrag, "m/s"});
        std::string richtung;
        // There is no default branch: for another value `richtung` stays empty and its row is
        // written without a direction.
        switch (dv.ChangeSpeedvektor) {
            case paralelldv: richtung = "Parallel zur Raumsondenbahn"; break;
            case paralelldiffplanet: richtung = "Palell zum Differenzvektor"; break;
            case paralellplanet: richtung = "Paralell zum Planeten"; break;
            case winkelvorgabe: richtung = Format("Winkel %.1n Grad zum Bewegungsvektor", {dv.Aenderungswinkel}); break;
        }
        AddGridRow(grid, {"Schubvektorrichtung:", richtung});
        AddGridRow(grid, {"Raumsonde trat in einen Orbit ein:", s.eingefangen});
    }
}

// The settings live in the chart module and overwrite what was set before, so a diagram that needs
// other values must set them after this call.
void Grafikvorgaben(bool keepaspekt, bool rundenx)
{
    GrafikSetRunden(rundenx, true);
    GrafikSetAspekt(keepaspekt ? 1 : 0);
    GrafikSetZeitachse(false);
    GrafikSetGroesse(800, 600, 2, 2, true);
    GrafikSetFormat("%.0n", "%.0n");
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetLegendeUnten(true);
    GrafikSetSpline(false);
    GrafikSetNullpunkt(false, false);
}
