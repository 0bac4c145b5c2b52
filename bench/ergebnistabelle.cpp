// Writing and sorting a long result table, as a simulation that writes one
// row per step does.
#include <benchmark/benchmark.h>

#include "shell/ausgabe/ergebnis_export.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

// Times a result table in two stages: filling a new one with header, rows and column widths in
// each iteration, and sorting and exporting a prepared one.
static void ZeilenSchreiben(benchmark::State& state)
{
    for (auto _ : state) {
        erg::TErgebnisTabelle t;
        erg::SetGridHeader(t, {"Zeit", "Höhe", "Geschwindigkeit", "Masse", "Einheit"});
        for (int i = 0; i < state.range(0); ++i)
            erg::AddGridRow(t, {i * 0.5, 1000.0 + i * 3.25, 7800.0 - i, 5.0e5 - i * 12.5, "m"});
        erg::AdjustTableWidth(t);
        benchmark::DoNotOptimize(t.RowCount());
    }
}
BENCHMARK(ZeilenSchreiben)->Arg(1000)->Arg(5000);

static void SortierenUndExportieren(benchmark::State& state)
{
    erg::TErgebnisTabelle basis;
    erg::SetGridHeader(basis, {"Nr", "Wert"});
    // The keys are scrambled and repeat every 1000 rows: rows 0, 1, 2 get 0, 1378.5, 1257, and
    // 5000 rows hold each key five times.
    for (int i = 0; i < state.range(0); ++i)
        erg::AddGridRow(basis, {i, ((i * 7919) % 1000) * 1.5});
    for (auto _ : state) {
        // Sorting works on a fresh copy, since a table kept between iterations would already be in
        // order; the copy is part of the measured time.
        erg::TErgebnisTabelle t = basis;
        erg::SortGridByColumn(t, 1);
        benchmark::DoNotOptimize(erg::ExportCsvText(t).size());
    }
}
BENCHMARK(SortierenUndExportieren)->Arg(5000);
