#pragma once
// The ion-drive simulation window's runs ("Ionentriebwerke" → "Simulation",
// ionensimulation_dialog.hpp): a probe with the engine `Ionentriebwerk`, the
// module `Ionentriebwerksmodul` and the run settings `Simeinstellungen`
// flies around the chosen central body from a start distance and speed to
// its stop condition, optionally coasts on to the target distance, and the
// report goes into a result table.
//
// Distances are entered above the surface in the display unit of the
// central body (F metres per unit, R its radius in m); the run works in m
// around the body at the origin, the probe starting on the negative x axis
// with its speed along +y.

#include <string>

#include "core/messwerte.hpp"
#include "core/qivtypes.hpp"
#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// The window's fields with their start values.
struct IonenSimEingabe {
    double Startentfernung = 150;         // display unit, above the surface
    double startgeschwindigkeit = 42000;  // m/s
    double Zielentfernung = 3400;         // display unit, above the surface
    double Simdauer = 2000;               // days
    double setpvalue = 1000;              // integration step, s
};

// The chosen central body as the runs need it.
struct IonenKoerper {
    double F = 1000;            // m per display unit
    double R = 0;               // radius, m
    double Masse = 0;           // kg
    double AbstandMeter = 0;    // distance from the Sun (or its planet), m
    Arttype Art = AFreieEingabe;

    // The program-wide choice of the central-body dialog.
    static IonenKoerper Aktuell();
    // Sun or Earth as the buttons "Sonne" and "Erde" choose them.
    bool IstSonne() const { return Art == ASonneInKM || Art == ASonneInAE; }
};

// What the runs read besides the fields: the plot options that log orbits
// and waypoints.
struct IonenProtokoll {
    bool Zwischenbahnen = false;
    int ZwischenbahnenIntervall = 0;  // days
    int Wegepunktintervall = 0;       // hours
    // The plot switches of the plot-options dialog.
    static IonenProtokoll Aktuell();
};

// A step that is not above 0, a negative duration or start distance (the
// start would lie inside the body) or a field that is no finite number or,
// except the duration, beyond kGroessterEingabewert is refused (the message
// names the field).
Eingabefehler IonenSimPruefen(const IonenSimEingabe& e);

// The state of one window's runs: the probe and the run record of the last
// run, the powered path kept for the chart, and whether the next run keeps
// the module record ("Ergebnis -> Neue Vorgabe").
struct IonenLaufZustand {
    Himmelskoerper Raumsonde;
    TSimType Simrecord;
    TMesswerte AngetriebenerWeg;
    bool NoUpdate = false;
    // Stage 1 of the two-stage optimisation, once saved.
    bool zweitestufe = false;
    TSimType Stufe1Simrecord;
    Himmelskoerper Stufe1Raumsonde;
};

// A central body without a positive mass or with a unit or radius that is
// no number is refused.
Eingabefehler IonenKoerperPruefen(const IonenKoerper& k);

// The coast after a powered run in `z`: on to the centre distance `ziel`
// (m; the window's Zielentfernung * F + R, the target counted from the
// surface as in the powered phase), path points into SondenBahnpunkte;
// Gesamtzeit becomes the whole time, Abbruchzeit and Startbahn stay those
// of the powered run. The coast ends on the body's surface (sim.Radius:
// the probe is put on it, Currentdistance is the radius), and Mindist takes
// in its least distance; after a powered flight that ended on the surface
// (OberflaecheErreicht) there is no coast.
void IonenFreiflug(IonenLaufZustand& z, double ziel);
// The centre distance of the target field.
inline double Zielabstand(const IonenSimEingabe& e, const IonenKoerper& k) { return e.Zielentfernung * k.F + k.R; }

// The run record for a run (`SimdatenSetzen`): body, step, speeds, target
// distance value * F + R, time limit, engine, module, settings; the total
// time is kept only with NoUpdate. Path points are not switched on.
void SimdatenSetzen(const IonenSimEingabe& e, const IonenKoerper& k, const TIonentriebwerk& triebwerk,
                    const TIonentriebwerksModul& modul, const TIonentriebwerkSimEinstellungen& settings,
                    const IonenProtokoll& protokoll, bool NoUpdate, TSimType& sim);
// The probe at the start (`SondeSetzen`): x = -(Startentfernung * F + R),
// velocity (0, startgeschwindigkeit).
void SondeSetzen(const IonenSimEingabe& e, const TSimType& sim, Himmelskoerper& sonde);

// The run of "Simulation" with its report (table cleared first); with
// stop item 10 ("Apogäum und Perigäum (dauert lange)") the powered path is
// not recorded. A refused field or a central body without mass throws
// Rechenfehler with its message before the table changes; a flight the
// integrator refuses throws its message too. The engine, module and
// settings are copied in.
void IonenLauf(IonenLaufZustand& z, const IonenSimEingabe& e, const IonenKoerper& k,
               const TIonentriebwerk& triebwerk, const TIonentriebwerksModul& modul,
               const TIonentriebwerkSimEinstellungen& settings, const IonenProtokoll& protokoll,
               erg::TErgebnisTabelle& tab);

// "Gesamte Geschwindigkeitsänderung": ln(Startgewicht / Gewicht) * v_e; NaN
// when the mass is not above 0.
double GesamteGeschwindigkeitsaenderung(const TIonentriebwerksModul& m, const TIonentriebwerk& t);

// "v Kreis": the circular speed at Startentfernung * F + R around the body.
double KreisgeschwindigkeitStart(const IonenSimEingabe& e, const IonenKoerper& k);
// Its check, before anything is written into the speed field: the start
// distance as a run checks it (a number within kGroessterEingabewert, not
// negative), a central body with a mass, and a speed that is a number above
// 0 (a start at the centre of a body without radius has none). The
// message names the field Startentfernung.
Eingabefehler KreisgeschwindigkeitPruefen(const IonenSimEingabe& e, const IonenKoerper& k);
// "Einflussphäre": the body's sphere of influence around the Sun, in the
// display unit.
double EinflussphaereZiel(const IonenKoerper& k);
// Its check, before the target field or the stop item change: a central
// body with a mass and a sphere of influence that is a number (the message
// names the field Zielentfernung).
Eingabefehler EinflussphaerePruefen(const IonenKoerper& k);
