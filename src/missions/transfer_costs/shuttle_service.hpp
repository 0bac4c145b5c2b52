#pragma once
// "Nutzlast absetzen und zurückkehren" (menu "Shuttle Service"): a reusable
// transfer stage carries a payload P with the speed change Δv to a target
// orbit, releases it, takes the mass B on board and returns with the same
// Δv, optionally with drop tanks that feed the outbound leg. The smallest
// stage mass for both legs, and tables with charts over the payload, Δv,
// the specific impulse and the structure factors. The rocket equation
// Δv = v_e ln(m_start / m_end) is the only physics. Masses kg, speeds m/s.

#include <string>

#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

struct ShuttleEingabe {
    double Nutzlast = 7000;             // P, taken up
    double Bergungsmasse = 0;           // B, brought back
    double Geschwindigkeit = 2500;      // Δv of each leg
    double SpezifischerImpuls = 3100;   // v_e
    double Strukturfaktor = 10;         // s, full/empty ratio of the stage
    double Abwurftanks = 20;            // h, full/empty ratio of the drop tanks; 0: none
    double FesterAnteil = 400;          // F, fixed part of the dry mass
};

// Numbers; v_e and s above 0; h not 1 (the drop tanks would hold nothing).
Eingabefehler ShuttlePruefen(const ShuttleEingabe& e);

// The search: M from 1000 kg in steps of 1000, 100, 10, 1 kg while the
// capability for both legs stays at most 2 Δv (at most 200000 kg); the
// reported M is one step below the first mass whose capability exceeds
// it, the other masses those of the last evaluated mass. With h = 0 the
// stage has no drop tanks (their masses 0).
enum class StufenSuche { Gefunden, ZuHoch, Ungueltig };
struct ShuttleStufe {
    StufenSuche Ergebnis = StufenSuche::ZuHoch;
    double M = 0;       // stage mass (propellant and structure)
    double Leer = 0;    // dry mass
    double q = 0;       // after the outbound burn (without drop tanks: payload released, B on board)
    double Tleer = 0, Tvoll = 0;  // empty and full drop tanks
};
ShuttleStufe StufenmasseMitAbwurftanks(double ve, double h, double F, double s, double B, double P, double dv);
// The German text of an Ungueltig search.
extern const char* const kShuttleUngueltig;

// "Berechnen": the rows of the inputs and of the stage (h <= 0: without
// drop tanks), or "Geschwindigkeitsänderung zu hoch!".
ShuttleStufe ShuttleBerechnen(const ShuttleEingabe& e, erg::TErgebnisTabelle& tab);

// The four tables with their chart.
enum class ShuttleTabelle { Upmass, Dv, Impuls, VollLeer };
struct ShuttleVorgabe {
    double start = 0, ende = 0, intervall = 0;
    int stellen = 0;                   // decimals of the range dialog
    const char* Labels[3] = {};        // the range dialog's labels
};
ShuttleVorgabe ShuttleTabellenvorgabe(const ShuttleEingabe& e, ShuttleTabelle t);
// Rows of the three series (failing values give neither row nor point)
// and the chart (drawn). Returns a note on values without a valid stage.
std::string ShuttleTabelleRechnen(const ShuttleEingabe& e, ShuttleTabelle t, double start, double ende,
                                  double intervall, erg::TErgebnisTabelle& tab);
