#pragma once
// "&Optimieren" of the swing-by window: the value of one input (the
// along-track offset, or the start speed) that makes one result parameter
// of the run smallest, largest or closest to a target, by a scan in tenths
// of the range refined around the best run until the step falls below 10
// units. The scanned runs stay in TSwingby::Ergebnisse; the scan's chart is
// SwingbyOptimierungGrafik.

#include <functional>
#include <string>

#include "core/rechenfehler.hpp"
#include "missions/swingby/swingby.hpp"
#include "missions/swingby/swingby_tabellen.hpp"

// The dialog "Optimiern des Vorbeiflugs".
struct SwingbyOptVorgabe {
    int XAchse = 0;   // offset (0); any other choice varies the start speed
    int Art = -1;     // 0 minimum, 1 maximum, 2 nearest to Zielwert
    int Auswahl = -1; // result parameter 0 to 15
    double start = 0, ende = 1;
    double Zielwert = 0, Zielwert2 = 0;
};

// Checks the choices and the range (numbers; a range given in either order).
Eingabefehler SwingbyOptPruefen(const SwingbyOptVorgabe& o);

struct SwingbyOptErgebnis {
    bool Gefunden = false;  // a run was recorded: Bestx is its value
    double Bestx = 0;
    int Laeufe = 0;
    std::string Hinweis;  // stopped, nothing recorded, runs cut short, run limit
};

// One run of the scan from the state the scan set up; empty: the swing-by
// run without waypoints and report (TSwingby::SwingbyRechnen).
using SwingbyOptLauf = std::function<void(TSwingby&)>;

// The scan (steps 2 to 6 of the command); `dv` is the burn (dVWerte).
// Start = end makes one evaluation; the runs are bounded (a note says when
// the bound or a cap of a run ended something).
SwingbyOptErgebnis SwingbyOptimieren(TSwingby& s, const SwingbyEingabe& e, const TDVRecord& dv,
                                     const SwingbyOptVorgabe& o, const SwingbyTitel& titel,
                                     const SwingbyOptLauf& lauf = {});

// The chart of the scan (sorted by the varied value), drawn.
void SwingbyOptimierungGrafik(TSwingby& s, const SwingbyOptVorgabe& o);

// The messages of the command.
inline constexpr const char* kSwingbyOptNichts =
    "Kein Lauf der Optimierung kam dem Vorbeiflugkörper nahe: der Eingabewert bleibt unverändert.";
