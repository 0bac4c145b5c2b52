#pragma once
// How a satellite around the Earth sinks under air drag, with the thermosphere
// density law of core/thermosphaere.hpp (solar flux index F in SFU,
// geomagnetic index Ap): the days a circular orbit needs to sink by 1 km, the
// decay of a circular orbit in steps of 0.01 day or of 1 s, the decay of an
// elliptic orbit through the decay run of the simulation library, the lowest
// height at which drag stays below a force (solar sails) and the chart of a
// decay.
//
// Heights in km above the Earth's surface, areas in m^2, masses in kg, times
// in days unless a routine says otherwise. The circular routines take the
// Earth's radius as 6378000 m and let the period shrink by
//   dT = 3 pi (A/m) r rho(h) dt
// per step, the radius following the period (GM = 3.9858940576e14 m^3/s^2).
// They start at most 1200 km high (kDecayHoechsteHoehe): above that the
// lifetimes grow beyond any use (1200 km at SFU 70 takes 1.5e10 steps).
//
// Every loop calls KeepAlive(), ends when the stop flag SimulationAbbruch is
// set or after MaxSimulationsschritte() steps and then says so in its note;
// the rows written so far stay. Refused inputs throw Rechenfehler before
// anything is written.

#include <string>
#include <vector>

#include "core/messwerte.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// Highest start height of the circular routines and of the searches, km.
inline constexpr double kDecayHoechsteHoehe = 1200.0;
// Most rows a decay table gets; a longer table ends there with a note.
inline constexpr int kDecayMaxZeilen = 100000;
// Height at which the table per revolution ends, km.
inline constexpr double kDecayUmlaufEnde = 70.0;

// Point series of the last decay computation (what X and Y hold is said per
// routine); the routines that write rows clear and refill it.
inline TMesswerte Abstiegswerte;

// Force limit (N) of MinimaleSegelhoehe; the "Sonnensegel" command sets it
// (sail area * 5 / 10^6 / 2) before the call.
inline double Segelkraft = 0.0;

// The end of a decay loop: its value and, when it ended before its own end
// (stop command, step cap, row cap), a German note saying so.
struct ZerfallsErgebnis {
    double Wert = 0.0;
    std::string Hinweis;
};

// Height (km) the decay loop under way has reached; NaN before the first run.
// A window reads it while the loop lets it process its events.
double AbstiegHoeheJetzt();
// The simulated days of the day table, the table per revolution or the
// elliptic run under way (or of the last one), 0 before the first.
double AbstiegTageJetzt();

// Days a circular orbit at h needs to sink by 1 km: steps of 0.01 day until
// the height is more than 1 km below h; a multiple of 0.01, at least 0.01.
// Clears Abstiegswerte. NaN when the stop command or the step cap ended it.
double TageProKmAbstieg(double h, double F, double A, double m, double Ap);

// Days until a circular orbit from h0 falls below Stopkm (or, absurdly,
// rises above 600000 km), in steps of 0.01 day. With a table it clears
// Abstiegswerte and, each time the height has fallen by Stepkm more, writes a
// row (AbstiegZeileAusgeben) and appends (days, height); a closing row
// follows. Without a table Abstiegswerte stays as it is and Stepkm is unused.
ZerfallsErgebnis AbstiegUeberTage(erg::TErgebnisTabelle* tab, double h0, double F, double A, double m, double Ap,
                                 double Stepkm, double Stopkm);

// True when one step of dt seconds of the circular routines, taken at height
// h (km), would use up the whole period: the orbit would be gone within that
// step, which the model cannot follow (the height would come out as -inf).
// The loss per step grows as the orbit sinks, so the lowest height a run
// steps from decides.
bool ZerfaelltInEinemSchritt(double h, double F, double A, double m, double Ap, double dt);

// The row of the day table: "%4.1f" of t, "%.2f" of t/365, "%.1f" of h,
// "%.5f" of the sink rate (revolutions per day, per day), the circular-speed
// change dv from h_prev to h of the Earth object of the central-body classes
// ("%.5f", m/s), dv per year ("%.5f") and the days since the last row ("%.1f").
void AbstiegZeileAusgeben(erg::TErgebnisTabelle& tab, double t_prev, double h_prev, double rate, double t,
                          double h);

// Decay revolution by revolution in steps of 1 s: one row per revolution of
// the start period ("Umläufe": elapsed time / start period, "Tage", "Höhe
// [km]", "Sinkrate km/Umlauf": the height lost in it) and the point (height,
// height lost); below Stopkm one row per second, down to kDecayUmlaufEnde. Clears
// Abstiegswerte first. Value: the elapsed seconds.
ZerfallsErgebnis AbstiegProUmlauf(erg::TErgebnisTabelle& tab, double h0, double F, double A, double m, double Ap,
                                 double Stopkm);

// An elliptic orbit (perigee and apogee heights in either order) integrated by
// BahnzerfallSimulation with the step dt (s) until the perigee falls below
// Stopkm: the table "Zeitpunkt", "Perigäum [km]", "Apogäum [km]",
// "Halbachse [km]" with a row each time the perigee has fallen by more than
// Stepkm; Abstiegswerte and the chart (reset first) get the series "Perigäum"
// and "Apogäum" over days, Abstiegswerte ending with the apogee points. The
// simulated time is bounded by 2147483647 s. The note is empty unless the
// run ended before the perigee fell below Stopkm.
std::string AbstiegEllipse(erg::TErgebnisTabelle& tab, double h1, double h2, double F, double A, double m,
                           double Ap, double dt, double Stepkm, double Stopkm);

// The lowest height (km, in steps of 0.1 from 150.1 km) at which the drag
// 0.5 rho(h) (GM / r) A factor (Earth radius 6378100 m) is below `kraft` (N).
// h_start and m are not used. Refuses a force <= 0, and stops with a message
// when the drag is still larger at 1200 km.
double MinimaleSegelhoehe(double h_start, double F, double A, double m, double Ap, double kraft, double faktor);

// One curve of the decay chart: its points, colour and legend.
struct Abstiegskurve {
    TMesswerte Punkte;
    int Farbe = 255;
    std::string Legende;
};

// The two curves of the last AbstiegEllipse: "Perigäum" (colour 255) and
// "Apogäum" ($800000), each height over days.
std::vector<Abstiegskurve> AbstiegEllipsenkurven();

// Builds the chart of a decay anew on the chart module's chart: reset, the
// main window's chart defaults, the titles and the curves in their order.
// The decay window keeps its curves from one computation to the next, so
// they pile up on its chart; nothing of another calculator's chart stays.
void AbstiegGrafik(const std::vector<Abstiegskurve>& kurven, const std::string& y_titel,
                   const std::string& x_titel, const std::string& titel);
