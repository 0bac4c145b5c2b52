#pragma once
// The fixture of the transfer calculators' tests: a result table and the
// tables, charts and stop flag reset around each test.
#include <gtest/gtest.h>

#include <string>

#include "charts/xygrafik.hpp"
#include "core/keepalive.hpp"
#include "core/sincos_hoehe.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

struct Bahnkosten : ::testing::Test {
    erg::TErgebnisTabelle tab;
    void SetUp() override
    {
        SinCosHoeheTabellenAufbauen();
        GrafikModulZuruecksetzen();
        SimulationAbbruchZuruecksetzen();
    }
    void TearDown() override { SimulationAbbruchZuruecksetzen(); }
    // The text of the first row whose first cell contains `teil`.
    std::string zeile(const std::string& teil, int spalte = 1) const
    {
        for (int r = 0; r < tab.RowCount(); ++r)
            if (tab.Cell(0, r).find(teil) != std::string::npos)
                return tab.Cell(spalte, r);
        return "<keine Zeile>";
    }
};
