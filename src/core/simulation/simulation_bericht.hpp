#pragma once
// Reports of finished runs (label-value lists, text lines, HTML table
// lines), a few orbit utilities the calculators combine with the runs, and
// the difference of two point series. Numbers go through the German number
// display (zahlen::Format); durations through the duration text of the
// central-body classes.

#include <string>
#include <vector>

#include "core/messwerte.hpp"
#include "core/qivtypes.hpp"

using TextListe = std::vector<std::string>;

// The unit text of a distance shown divided by `faktor` metres (a run
// record's Faktor): "Mill. km" for 1e9, "AE" for an astronomical unit (the
// central-body choice "Sonne (AE)"), "km" for 1000. Every distance row of
// the reports below that divides by Faktor takes its unit from here, so
// value and unit agree whatever the central body.
std::string FaktorEinheit(double faktor);

// Label-value reports: one entry in each list per row; a heading has an empty value.
void IonenantriebBericht(TextListe& labels, TextListe& werte, const TSimType& sim);
void DVAenderungBericht(TextListe& labels, TextListe& werte, const TDVRecord& dv, double bezugsradius);
// The two run reports show "Raumsonde schlägt auf dem Planeten auf!" when
// the least distance reached the surface (OberflaecheErreicht: a run that
// ended on it leaves exactly the radius there).
void SimulationsBericht(TextListe& labels, TextListe& werte, const TSimType& sim);
void SimulationsBerichtKurz(TextListe& labels, TextListe& werte, const TSimType& sim);
// ausrichten: a row left out (NaN element, no period) becomes an empty pair.
void BahnBericht(TextListe& labels, TextListe& werte, const TOrbitalelements& e, bool ausrichten, double radius);
void BahnBerichtKurz(TextListe& labels, TextListe& werte, const TOrbitalelements& e, bool ausrichten,
                     double radius);

// Line reports. The fly-by reports show "Raumsonde schlägt auf dem Planeten
// auf!" when Mindist < 0 or when the caller says the run ended on the
// surface (`aufschlag`).
void VorbeiflugBerichtText(TextListe& zeilen, const TSimType& sim, bool aufschlag = false);
void BahnBerichtText(TextListe& zeilen, const TOrbitalelements& e, double radius);
// The end-state blocks: distances above the body's Radius (the surface its
// window counts from; the least distance never below it), the position
// from the centre.
void EndzustandBerichtText(TextListe& zeilen, const Himmelskoerper& k, double kreisgeschwindigkeit);
// HTML table lines.
void VorbeiflugBerichtHTML(TextListe& zeilen, const TSimType& sim, bool aufschlag = false);
void EndzustandBerichtHTML(TextListe& zeilen, const Himmelskoerper& k, double kreisgeschwindigkeit);
// The HTML slot of the orbit block: writes nothing.
void BerichtLeer(TextListe& zeilen, const TOrbitalelements& e, double a, double b);

// Elements of body a relative to body b, around b's mass.
void RelativeBahnelemente(const Himmelskoerper& a, const Himmelskoerper& b, TOrbitalelements& e);
// Mean-anomaly term at distance r of the conic (e sinh H - H for a
// hyperbola, e sin E - E for an ellipse), taken on the outbound branch from
// the periapsis (0 at the periapsis); NaN when the conic never reaches r
// (nearer than the periapsis, or beyond the apoapsis of an ellipse).
double AnomalieFuerAbstand(const TOrbitalelements& e, double r, double masse = 0.0);
// Time of flight from periapsis to distance r on a hyperbola, s.
double FlugzeitBisAbstand(const TOrbitalelements& e, double r, double M);
// Point-by-point difference of two series in km (the shorter length).
void PunktlistenDifferenz(const TMesswerte& a, const TMesswerte& b, TMesswerte& ergebnis);
