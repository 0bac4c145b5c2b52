// The INI module on large files: listing 50,000 sections, a position save's
// work on such a settings file, and reading 20 MB of empty lines.
#include "platform/ini_datei.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string viele_sektionen(int anzahl)
{
    std::string t;
    for (int i = 0; i < anzahl; ++i)
        t.append("[Fenster").append(std::to_string(i)).append("]\r\nWidth=640\r\nHeight=480\r\nLeft=10\r\nTop=20\r\n");
    return t.append("[Check]\r\nOK=1\r\n");
}

void BM_IniReadSections(benchmark::State& state)
{
    const TIniDatei ini = TIniDatei::AusText(viele_sektionen(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(ini.ReadSections());
}
BENCHMARK(BM_IniReadSections)->Arg(50000)->Unit(benchmark::kMillisecond);

// Reading the text, writing a window's position into a new section, the
// marker check (two section lists) and the bytes to write.
void BM_IniPositionSpeichern(benchmark::State& state)
{
    const std::string text = viele_sektionen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TIniDatei ini = TIniDatei::AusText(std::string_view(text));
        for (const char* k : {"Width", "Height", "Left", "Top"})
            ini.WriteInteger("Neues Fenster", k, 100);
        benchmark::DoNotOptimize(ini.ReadSections());
        ini.EraseSection("Check");
        ini.WriteInteger("Check", "OK", 1);
        benchmark::DoNotOptimize(ini.ReadSections());
        benchmark::DoNotOptimize(ini.Bytes());
    }
}
BENCHMARK(BM_IniPositionSpeichern)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_IniLeereZeilen(benchmark::State& state)
{
    const std::string text = "[A]\r\n" + std::string(static_cast<std::size_t>(state.range(0)) << 20, '\n') + "k=1\r\n";
    for (auto _ : state) {
        const TIniDatei ini = TIniDatei::AusText(std::string_view(text));
        benchmark::DoNotOptimize(ini.ReadString("A", "k"));
    }
}
BENCHMARK(BM_IniLeereZeilen)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
