#pragma once
// The orbit commands of the ion-drive simulation window: continuing from a
// result ("Ergebnis -> Neue Vorgabe"), comparing two results ("Vergleiche
// mit aktueller Bahn"), and passing an orbit to and from the other windows
// through GespeicherteBahn ("&Speichere Bahn", "Lade Bahn").

#include "core/rechenfehler.hpp"
#include "lowthrust/ion/ionensimulation.hpp"

// The start of a run that continues from the result in `z`: the vis-viva
// speed of the end orbit at the end distance around the body's mass, and
// that distance above the surface in the display unit.
struct IonenNeueVorgabe {
    double startgeschwindigkeit = 0;
    double Startentfernung = 0;
};
IonenNeueVorgabe ErgebnisNeueVorgabe(const IonenLaufZustand& z, const IonenKoerper& k);
// Its check, before anything changes (fields, module, NoUpdate): refused
// when there is no result yet (no run has filled the record), and when the
// result gives no start the fields can take: a distance that is no number
// or lies below the surface, or a speed that is no number (the end orbit
// does not reach the end distance). The message names the field.
Eingabefehler ErgebnisNeueVorgabePruefen(const IonenLaufZustand& z, const IonenKoerper& k);

// "Parameter", "Erste Bahn", "Zweite Bahn": distance (each run record's, m),
// speed, perihelion and aphelion of the end orbits (m), the kept result
// first.
void BahnVergleich(const IonenLaufZustand& erste, const IonenLaufZustand& zweite, erg::TErgebnisTabelle& tab);

// The orbit of the probe's state after the last run.
TOrbitalelements BahnDesErgebnisses(const IonenLaufZustand& z);

// "Lade Bahn": the speed on `bahn` at the start distance x (display unit
// above the surface of the last run's body) around the last run's central
// mass. Refused when no orbit is kept or there was no run yet.
Eingabefehler LadeBahnPruefen(const TOrbitalelements& bahn, const TSimType& sim);
double LadeBahnGeschwindigkeit(const TOrbitalelements& bahn, const TSimType& sim, double x);
// The start distance x the user gave, before the fields change: a number
// as a run takes it (within kGroessterEingabewert, not negative) at which
// the kept orbit has a speed (it does not when the orbit does not reach x).
Eingabefehler LadeBahnStartPruefen(const TOrbitalelements& bahn, const TSimType& sim, double x);
