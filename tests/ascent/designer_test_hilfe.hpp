#pragma once
// Shared set-up of the ascent designer's tests: the test vehicle file
// (tests/data/ascent/Aufstieg.qivdat, read in a data folder of the test's
// own) and every program-wide value the designer touches back at its start.
//
// The file holds, in this (unsorted) order:
//  1. "Zweistufer": the two-stage example vehicle of the rocket-equation
//     helpers (stage 1 100000/10000 kg, 3000 m/s, 150 s, 1800 kN; stage 2
//     20000/2000 kg, 4000 m/s, 400 s from 150 s, 180 kN; payload 1000 kg;
//     fairing 500 kg off at 150 s), engine "Einfach", mode 4 with 50000 m/s;
//  2. "Einstufer": its first stage alone;
//  3. "Dreistufer": three stages in sequence (150 s, 300 s, 450 s; sea-level
//     thrust 90 % and 80 % of the vacuum thrust) with six pitch points and an
//     empty stage 4 holding stray values; second engine, mode 4.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ascent/designer/aufstiegsdesigner.hpp"
#include "common/test_env.hpp"
#include "common/zeile_nach_titel.hpp"
#include "core/keepalive.hpp"
#include "core/simulation/simulation.hpp"
#include "core/sincos_hoehe.hpp"
#include "core/zahlenformat.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/tabellenform.hpp"
#include "vehicles/model/zorbeldatei.hpp"
#include "vehicles/model/zorbelordner.hpp"

namespace designer_test {

inline constexpr int kZweistufer = 1, kEinstufer = 2, kDreistufer = 3;

// A curve of the run `lauf` kept for a chart of `spalten` pixel columns:
// at most two points a column, not one a row; it starts and ends with the
// run's first and last row and reaches the highest `wert` of its rows.
template <class Wert>
void ErwarteSpaltenkurve(const TMesswerte& k, const TAufstiegslauf& lauf, int spalten, Wert wert)
{
    const auto& zeilen = lauf.Aufstiegsdaten;
    const std::size_t n = static_cast<std::size_t>(lauf.Aufstiegsergebnis.Index);
    const std::size_t hoechstens = 2 * static_cast<std::size_t>(spalten) + 2;
    ASSERT_GT(n, hoechstens);
    ASSERT_FALSE(k.empty());
    EXPECT_LE(k.size(), hoechstens);
    EXPECT_EQ(k.front().X, zeilen[0].t);
    EXPECT_EQ(k.back().X, zeilen[n - 1].t);
    double hoechste_zeile = wert(zeilen[0]), hoechster_punkt = k.front().Y;
    for (std::size_t r = 0; r < n; ++r)
        hoechste_zeile = std::max(hoechste_zeile, wert(zeilen[r]));
    for (const TMessrecord& p : k)
        hoechster_punkt = std::max(hoechster_punkt, p.Y);
    EXPECT_EQ(hoechster_punkt, hoechste_zeile);
}

// Everything the designer shares with the rest of the program, as at start.
inline void zuruecksetzen()
{
    AufstiegsdesignerZuruecksetzen();
    Atmosphaerenwahl = AtErde;
    KeepAliveZuruecksetzen();
    SimulationAbbruchZuruecksetzen();
    anwendung::Anwendungsdaten() = anwendung::Zustand{};
    ZorbeltabellenLeeren();
    erg::ErgTab() = erg::TErgebnisTabelle{};
    erg::Tabellenform().erg = erg::TErgebnisTabelle{};
}

// Reads the test vehicle file into Zorbelliste from a fresh data folder.
inline void fahrzeuge_laden()
{
    const std::string ordner = testenv::make_temp_dir("aufstieg") + "/";
    SetzeZorbelDatenordner(ordner);
    testenv::write_file(ordner + "Aufstieg.qivdat",
                        testenv::read_file(std::string(ZORBEL_TEST_DATA) + "/ascent/Aufstieg.qivdat"));
    const Dateiergebnis e = ZorbeldateiLesen("Aufstieg.qivdat");
    ASSERT_TRUE(e.ok);
    ASSERT_EQ(Zorbelanzahl, 3);
}

// The vehicles shipped with the program (data/shipped/Zorbel.qivdat) in
// Zorbelliste; the data folder afterwards is the test's own.
inline void mitgelieferte_zorbeln_laden()
{
    SetzeZorbelDatenordner(std::string(ZORBEL_TEST_DATA) + "/../../data/shipped/");
    const Dateiergebnis e = ZorbeldateiLesen("Zorbel.qivdat");
    SetzeZorbelDatenordner(testenv::make_temp_dir("aufstieg") + "/");
    ASSERT_TRUE(e.ok);
}

// The number of the vehicle `name` in Zorbelliste; 0 without one.
inline int zorbel_nummer(const std::string& name)
{
    for (int i = 1; i <= Zorbelanzahl; ++i)
        if (Zorbelliste[static_cast<std::size_t>(i)].Name == name)
            return i;
    return 0;
}

// The number in a result-table cell ("11.833,4" -> 11833.4); NaN when the
// cell holds none.
inline double zahl(const std::string& text)
{
    double v = 0;
    return zahlen::TextZuZahl(text, v, true) ? v : std::nan("");
}

// Column `spalte` of the first row labelled `label`; NaN without that row.
inline double wert(const erg::TErgebnisTabelle& t, const std::string& label, int spalte = 1)
{
    const int r = ZeileNachTitel(t, label, 1);
    return r < 0 ? std::nan("") : zahl(t.Cell(spalte, r));
}

// The labels of column 0 below the header.
inline std::vector<std::string> beschriftungen(const erg::TErgebnisTabelle& t)
{
    std::vector<std::string> v;
    for (int r = 1; r < t.RowCount(); ++r)
        v.push_back(t.Cell(0, r));
    return v;
}

// Moves the fields of stage `von` to stage `nach` and leaves `von` empty (0,
// count 1), as a user who skips a stage types it.
inline void stufe_verschieben(TDesignerFelder& f, std::size_t von, std::size_t nach)
{
    for (const TStufenreihe& r : Stufenreihen) {
        TArray6& w = f.*r.werte;
        w[nach] = w[von];
        w[von] = r.werte == &TDesignerFelder::Anzahl ? 1.0 : 0.0;
    }
}

class DesignerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zuruecksetzen();
        fahrzeuge_laden();
    }
    void TearDown() override
    {
        zuruecksetzen();
        SetzeZorbelDatenordner("");
    }
};

}  // namespace designer_test
