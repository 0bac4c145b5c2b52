// Number display in result tables: long runs write thousands of rows of six
// or more values each, every one through VarRecToText or Format.
#include <benchmark/benchmark.h>

#include "core/zahlenformat.hpp"

static void BM_VarRecToText(benchmark::State& state)
{
    double x = 0.123456;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zahlen::VarRecToText(x));
        x = x * 1.37 + 0.5;
        if (x > 1e9)
            x = 0.123456;
    }
}
BENCHMARK(BM_VarRecToText);

static void BM_FormatZeile(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(zahlen::Format("%.1n kg|%.2f %%|%d|%e", {123456.789, 12.3456, 42, 5.976e24}));
}
BENCHMARK(BM_FormatZeile);
