#pragma once
// "Hyperbel zu einem Planet" (menu "&Bahnen im Sonnensystem"): the coast of
// a probe that leaves a start distance at right angles to the radius with a
// chosen speed, around the Earth ("Erde": distances in km above the surface)
// or the Sun ("Sonne": millions of km from the centre). Three computations:
// the time to a target distance, the distance after a time, and the start
// speed that reaches the target distance in a given time (a stepwise
// search); an optional burn (dVWerte) fired where the coast reaches the burn
// distance; a text and HTML report ("temp.html" in the settings folder); the
// orbit chart; the table of the orbit after the burn over its direction.
//
// The probe and the run settings are program-wide (HyperbelZustand): every
// hyperbola window shares them, so "&Bahn laden" goes on from the last run
// of any of them.

#include <functional>
#include <string>

#include "core/qivtypes.hpp"
#include "core/rechenfehler.hpp"
#include "core/simulation/simulation_bericht.hpp"
#include "core/umlaufbahnen.hpp"
#include "shell/ausgabe/tabellenform.hpp"

// The window's inputs.
struct HyperbelEingabe {
    double Startentfernung = 150;  // km height ("Erde") or Mill. km ("Sonne")
    double Zielentfernung = 3400;
    double startgeschwindigkeit = 42000;  // m/s
    double Simdauer = 2000;               // days
    double Schrittweite = 1000;           // s
    int Systemtyp = 1;                    // 0 "Erde", 1 "Sonne"
    bool HohmannTypIIBahn = false;        // coast out and back (FreiflugBisZieldistanz)
};

// Numbers, a positive step and time, start and target above the centre;
// around the Sun a start above its surface.
Eingabefehler HyperbelEingabePruefen(const HyperbelEingabe& e);

// The shared probe and settings.
struct HyperbelDaten {
    Himmelskoerper Sonde;      // relative to the central body; Radius = its radius
    Himmelskoerper Leersonde;  // a cleared probe, copied over Sonde to start afresh
    TSimType SimDaten;         // run settings and results (all zero at program start)
};
HyperbelDaten& HyperbelZustand();
// Back to the program start (tests): every record zero, the cleared probe
// too, until a window is created.
void HyperbelZustandZuruecksetzen();

// The highest start speed the search tries, m/s.
inline constexpr double kHyperbelMaxStartv = 1000000.0;

// What a command leaves for the window.
struct HyperbelErgebnis {
    TextListe Text;       // the report lines of the result box
    TextListe Html;       // the HTML lines ("temp.html")
    std::string Fehler;   // a refusal shown as an error box; nothing was computed
    std::string Hinweis;  // a note after the report (how the run or search ended)
    double Startgeschwindigkeit = 0;  // the speed field after the command
};

class THyperbel {
public:
    // The window's creation: the shared cleared probe (HimmelskoerperLeeren),
    // the orbit objects (the Sun without radius, the Earth with radius on a
    // 186 km circular orbit) and Fluchtgeschwindigkeit, the escape speed there.
    THyperbel();

    Tsonne Sonne{false};
    Terde Erde{true};
    double Startv = 0;
    double Fluchtgeschwindigkeit = 0;
    double Mindestv = 0;
    double KreisbahnV = 0;
    // True: a run starts from the inputs; false ("&Bahn laden"): from the end
    // of the previous run.
    bool vorgabeflag = true;
    // True when the last run ended on the central body's surface.
    bool Aufschlag = false;

    // Central mass, metres per display unit and central radius of a system
    // (the radius the distances count from: 0 around the Sun).
    static double Masse(int system);
    static double Faktor(int system);
    static double Radius(int system);
    // The radius of the central body's surface (m), where every coast ends:
    // the Earth's, or the Sun's of the planet table.
    static double Oberflaeche(int system);

    // The figure of the report line "Fluchtgeschwindigkeit Erde": the
    // escape speed 186 km above the Earth; for a start around the Sun at
    // the Earth's distance (strictly between 147,5 and 151,7 Mill. km from
    // its centre) the burn from that circular orbit that leaves the Earth
    // with the start speed Startv around the Sun:
    // sqrt(v_inf^2 + v_esc^2) - v_circ, v_inf = |Startv - circular speed
    // around the Sun at the start distance|. The preparation sets it.
    double Abflugzahl(const HyperbelEingabe& e) const;
    // Prepares probe and settings (the burn `dv` = dVWerte).
    void Vorbereiten(const HyperbelEingabe& e, const TDVRecord& dv);
    // One run: a coast, or two legs around the burn (the first ending at the
    // burn distance). Returns a note when the burn distance was not reached.
    // A coast that reaches the surface ends there (Aufschlag).
    std::string Rechnen(const HyperbelEingabe& e);
    // The report; writes "temp.html" (its failure is returned as the text).
    std::string Bericht(const HyperbelEingabe& e, TextListe& text, TextListe& html);
    // The orbit chart on the program-wide chart, drawn.
    void Grafik(const HyperbelEingabe& e);
    // Circular speed at the target distance; Mindestv := the periapsis
    // speed of the ellipse from the start to r_km (km from the centre).
    double ZielKreisbahngeschwindigkeit(const HyperbelEingabe& e, double r_km);

    // "Gegeben V,Dist, berechnet T" and "Gegeben V,T, berechnet Dist":
    // preparation, run, report (the chart is the caller's: Grafik).
    HyperbelErgebnis BerechneT(const HyperbelEingabe& e, const TDVRecord& dv);
    HyperbelErgebnis BerechneDist(const HyperbelEingabe& e, const TDVRecord& dv);
    // "Gegeben Dist, T, berechnet V": the search; `feld` shows each speed
    // tried. Ends on the stop flag or before a speed above kHyperbelMaxStartv
    // (the result then holds the last speed run). A run that ends on the
    // surface has not reached the target distance.
    HyperbelErgebnis BerechneV(const HyperbelEingabe& e, const TDVRecord& dv,
                               const std::function<void(double)>& feld = {});
    // "dV Änderungstabelle": 184 rows into `tab` (title row, angles -1 to 181).
    std::string DVTabelle(const HyperbelEingabe& e, const TDVRecord& dv, erg::TTabellenformDaten& tab);

private:
    HyperbelErgebnis berechne(const HyperbelEingabe& e, const TDVRecord& dv, Tabbruch kriterium);
    // The system's orbit object on the ellipse from the start distance to
    // `ziel` (display units of the system, or km from the centre when
    // `ziel_zentrum`); returns it.
    Tsonne& bahnobjekt(const HyperbelEingabe& e, double ziel, bool ziel_zentrum = false);
    void koerper_setzen(const HyperbelEingabe& e);
    bool kueste(const HyperbelEingabe& e);
};

// The HTML report's file: EinstellungsOrdner() + "temp.html".
std::string HyperbelHtmlPfad();
