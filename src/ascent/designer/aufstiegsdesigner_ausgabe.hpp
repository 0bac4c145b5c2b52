#pragma once
// The designer's result tables: the rows of a run in the main window's
// result table (long and short format), the event table of the table
// window, the comparison tables over several vehicles, and the message of
// the pitch-rate check. Used by TAufstiegsdesigner (aufstiegsdesigner.hpp).

#include <string>

#include "ascent/designer/aufstiegsdesigner.hpp"

namespace erg {
class TErgebnisTabelle;
class TTabellenformDaten;
}  // namespace erg

// "Parameter", "Wert", "Einheit", "Wert", "Einheit".
void ErgebnisKopfSetzen(erg::TErgebnisTabelle& tab);

// The result rows of the run in R for the model m (nothing while
// m.OptModus is 0). The transfer from the orbit reached to the target orbit
// decides the propellant rows; in the long format outside C3 mode R's
// Restmasse is raised by the last stage's dry mass first (the record keeps
// the raised value) and the two transfer rows are left out where their
// arithmetic divides by 0 or overflows. With the run's context `lauf`, a
// row for each stage whose propellant was used up, in the time the run
// flew, before its entered burn time was over (the stage flies on without
// thrust): its burn until then and the entered burn time. Ends with
// AdjustTableWidth.
void ErgebnisAusgeben(TErgebnisRecord& R, const TAufstiegsmodell& m, bool kurz, erg::TErgebnisTabelle& tab,
                      const TAufstiegslauf* lauf = nullptr);

// The event list of R as the 11-column table of the table window.
void UmlenkpunktTabelle(const TErgebnisRecord& R, erg::TTabellenformDaten& tabelle);

// The message of a pitch programme that turns too fast between its points
// k and k + 1.
std::string WinkelrateMeldung(const TUmlenkVorgabe& programm, int k);

// Header of a comparison table, and one vehicle's row from its run.
void VergleichstabelleKopf(Vergleichsart art, erg::TErgebnisTabelle& tab);
void VergleichstabelleZeile(Vergleichsart art, const std::string& name, const TErgebnisRecord& R,
                            erg::TErgebnisTabelle& tab);
