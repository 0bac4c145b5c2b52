#pragma once
// The fixture of the near-Earth-object tests: the objects of
// tests/data/missions/ (A: 1.5e8 km from the Sun at 31 km/s with 0.5 km/s
// out of the plane; Atira: 1e8 km at 37 km/s, inside the Earth's orbit),
// a fresh chart and run state, and reading a result table by its row labels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "charts/xygrafik.hpp"
#include "common/zeile_nach_titel.hpp"
#include "core/keepalive.hpp"
#include "core/simulation/simulation.hpp"
#include "core/zahlenformat.hpp"
#include "missions/neo/neo_impuls.hpp"

struct NeoTest : ::testing::Test {
    void SetUp() override { zuruecksetzen(); }
    void TearDown() override { zuruecksetzen(); }
    static void zuruecksetzen()
    {
        SimulationsdatenZuruecksetzen();
        KeepAliveZuruecksetzen();
        SimulationAbbruchZuruecksetzen();
        GrafikModulZuruecksetzen();
    }

    static std::string datei(const std::string& name) { return std::string(ZORBEL_TEST_DATA) + "/missions/" + name; }
    static NeoObjekt laden(const std::string& name)
    {
        NeoObjekt o;
        erg::TErgebnisTabelle t;
        NeoObjektLaden(datei(name), o, t);
        return o;
    }
    static NeoObjekt objekt_a() { return laden("horizons_result_objekt_a.txt"); }
    static NeoObjekt atira() { return laden("horizons_result_atira.txt"); }
    // The impulse of the reference case: 1.2 m/s along the flight at 151
    // million km, passage at 160 million km.
    static NeoImpulsEingabe referenz()
    {
        NeoImpulsEingabe e;
        e.dV = 1.2;
        e.Winkelaenderung = 0;
        e.Zuendungsentfernung = 151;
        e.Erdpassage = 160;
        return e;
    }

    erg::TErgebnisTabelle tab;

    // The row (below the header) whose first cell is `titel`; -1 when none.
    int zeile(const std::string& titel, int ab = 1) const
    {
        return ZeileNachTitel(tab, titel, ab);
    }
    std::string zelle(const std::string& titel, int spalte = 1) const
    {
        const int r = zeile(titel);
        return r < 0 ? "(keine Zeile " + titel + ")" : tab.Cell(spalte, r);
    }
    // The number a cell shows (German format), NaN when it shows none.
    static double zahl(const std::string& text)
    {
        double x = NAN;
        if (!zahlen::TextZuZahl(text, x, true))
            return NAN;
        return x;
    }
    double wert(const std::string& titel, int spalte = 1) const { return zahl(zelle(titel, spalte)); }
};
