#pragma once
// What the three near-Earth-object windows share: the object loaded from an
// ephemeris file and its loading table, its orbit around the Sun, the range
// of distances from the Sun it reaches, the comparison rows of the orbits
// before and after a change, the progress of a run and the notes of the
// simulation library's runs.
//
// Orbits around the Sun use its mass konst::Sonnenmasse (1.98892e30 kg); distances are given in millions
// of km where the windows show them so, position differences are taken as
// after minus before, element differences as before minus after.

#include <initializer_list>
#include <string>

#include "core/qivtypes.hpp"
#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// The message of every computing command while no object is loaded.
inline constexpr const char* NeoNichtGeladen = "Erst eine CSV-Datei von New Horizons einladen!";

// A distance in metres as the NEO tables show it: "x Mill. km", three
// significant digits.
std::string MioKmText(double meter);

// The object of a window: loaded from `Dateiname`, or nothing yet.
struct NeoObjekt {
    Himmelskoerper Koerper;
    std::string Dateiname;
    bool loaded = false;
};

// Reads the ephemeris file into `objekt` (EphemeridenDateiLesen) and writes
// the loading table: "Parameter" / "Wert" and fourteen rows. A file the
// reader refuses leaves `objekt` and the table as they were and throws the
// reader's message.
void NeoObjektLaden(const std::string& pfad, NeoObjekt& objekt, erg::TErgebnisTabelle& tab);
// The loading table of a body.
void NeoLadetabelle(const Himmelskoerper& k, erg::TErgebnisTabelle& tab);
// A body read from an ephemeris file into a cleared record; throws the
// reader's message for a file it refuses.
Himmelskoerper NeoKoerperLesen(const std::string& pfad);

// The orbit of a body around the Sun.
TOrbitalelements NeoBahn(const Himmelskoerper& k);
// Throws the German message for an orbit that is no finite ellipse or
// hyperbola (what a non-finite state would give): `was` names it, e.g.
// "Die Bahn des Objekts".
void NeoBahnPruefen(const TOrbitalelements& bahn, const std::string& was);
// True when the orbit reaches the distance (m) from the Sun: between its
// perihelion and aphelion (an open orbit has no aphelion).
bool NeoErreicht(const TOrbitalelements& bahn, double abstand_m);
// The message for a distance (millions of km) the object's orbit does not
// reach, with the field concerned; empty when it reaches it.
Eingabefehler NeoAbstandPruefen(const TOrbitalelements& bahn, double abstand_mio_km, const std::string& was,
                                const std::string& feld);

// The comparison table of the orbits before and after a change: the header
// of four cells (empty, "Bahn vorher", "Bahn nachher", "Einheit").
void NeoVergleichKopf(erg::TErgebnisTabelle& tab);
// Its rows "Perigäum" to "Differenz Inklination" of the two orbits.
void NeoBahnvergleich(erg::TErgebnisTabelle& tab, const TOrbitalelements& vorher, const TOrbitalelements& nachher);
// Its rows "Positionsdifferenz X", "... Y", "... Z" and "Positionsdifferenz"
// (after minus before, km).
void NeoPositionsdifferenz(erg::TErgebnisTabelle& tab, const Himmelskoerper& vorher, const Himmelskoerper& nachher);
// Distance between two bodies, m.
double NeoAbstand(const Himmelskoerper& a, const Himmelskoerper& b);

// Gets the chart ready to be shown (the chart display of the windows): the
// defaults of a new diagram with equal axis scaling when `keepaspekt`, the
// X range not rounded, the Y range always holding zero, and axis labels
// with the decimals a narrow range needs. The window then draws it into a
// new plot window.
void NeoGrafikVorgaben(bool keepaspekt);

// A comparison run of two copies of the object (ion drive, radiation
// pressure): the bodies without and with the extra push after it, its
// settings (Abbruchzeit, what the drive used), the velocity change of the
// push and the daily distance samples.
struct NeoVergleichslauf {
    Himmelskoerper Ohne;
    Himmelskoerper Mit;
    TSimType Sim;
    double dv = 0;
    TMesswerte werte;
};

// A field of a check: its value, its name and the subject of the message.
struct NeoFeldwert {
    double wert;
    const char* name;
    const char* was;
};
// The first field that holds no finite number ("... ist keine gültige
// Zahl."), or an empty Eingabefehler.
Eingabefehler NeoZahlenPruefen(std::initializer_list<NeoFeldwert> felder);

// Progress of a command, read by the window while it runs: part `teil` of
// `teile` (a table point, a search run), within it the run `lauf` under way
// (its Abbruchzeit of Maxzeit), and a text.
struct NeoFortschritt {
    const TSimType* lauf = nullptr;
    int teil = 0;
    int teile = 1;
    std::string text;
    // The window's caption while the run lasts, when a run changes it
    // (empty: it stays); the window's title comes back after the run.
    std::string fenstertitel;
    // The share done, 0..1.
    double Anteil() const;
};

// Notes of a command's runs: after each run of the simulation library,
// Pruefen() throws the run's message when its inputs were refused and keeps
// the message of an end the user should know of (stopped, a cap, a
// collision, a target not reached); an end by the run's own duration or
// criterion adds nothing. The notes are shown after the results.
struct NeoHinweise {
    std::string Text;
    void Pruefen(bool zeitlimit_ist_ende = true);
    void Hinzufuegen(const std::string& meldung);
};
