/*
 * Fills a result table with one row per stage of a launch vehicle, followed by spanning rows for
 * the whole vehicle. The loop adds up the full masses on the way, and the closing rows need that
 * sum.
 */
#include "vehicles/model/ausgabe_mainform.hpp"

#include <algorithm>

#include "core/zahlenformat.hpp"

using zahlen::Format;

void AusgabeMainform(erg::TErgebnisTabelle& grid, const Zorbelntyp& z, const Stufengeschwindigkeittyp& V)
{
    erg::SetGridHeader(grid, {"Stufe", "Vollmasse", "Leermasse", "spez. Impuls", "Strukturfaktor", "Geschwindigkeit"});
    double summe = 0;
    // Keeps the index inside the stage arrays: a negative count gives no stage rows, one above
    // MaxStufen is cut to it.
    const int stufen = std::clamp(z.Stufenzahl, 0, MaxStufen);
    for (int i = 1; i <= stufen; ++i) {
        // The arrays of z are read from index 1, V from index 0, hence i - 1.
        erg::AddGridRow(grid, {i, Format("%.1n kg", {z.Vollmasse[i]}), Format("%.1n kg", {z.Leermasse[i]}),
                               Format("%.1f m/s", {z.Impuls[i]}), Format("%.2g", {z.Vollmasse[i] / z.Leermasse[i]}),
                               Format("%.1f m/s", {V[static_cast<std::size_t>(i - 1)]})});
        summe += z.Vollmasse[i];
    }
    // Stages of 100000 and 20000 kg with a payload of 2000 kg give 122000 kg here, but a share of
    // 2000 * 100 / 120000 = 1.7 below.
    erg::AddSpanTableEntry(grid, {"Gesamtstartmasse:", Format("%.1n kg", {summe + z.Nutzlast})});
    erg::AddSpanTableEntry(grid, {"Nutzlast:", Format("%.1n kg", {z.Nutzlast})});
    // Relative to the stages' full masses, the payload not included.
    erg::AddSpanTableEntry(grid, {"Prozent der Startmasse:", Format("%.1f", {z.Nutzlast * 100 / summe})});
    grid.SetAutoNumAlign(false);
    erg::AdjustTableWidth(grid);
}
