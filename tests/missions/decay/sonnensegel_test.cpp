// "Sonnensegel": the lowest sail height for the orbit-decay window's inputs.

#include <gtest/gtest.h>

#include "core/rechenfehler.hpp"
#include "missions/decay/sonnensegel.hpp"
#include "missions/decay/zerfallsmodell.hpp"

TEST(HauptrechnungSonnensegel, SFU150Ap15GibtUeberall639Kilometer)
{
    // The search worked by hand: the drag 0.5 ρ (GM/r) A 1.17 first falls
    // below A 5/10⁶/2 at 639.1 km; the area cancels, the mass is unused.
    for (const auto& [flaeche, masse] : {std::pair{1.0, 100.0}, {40.0, 5.0}, {20000.0, 1e6}, {0.01, 0.0}}) {
        BahnzerfallEingabe e;
        e.SFU = 150;
        e.apflux = 15;
        e.Oberflaeche = flaeche;
        e.Masse = masse;
        EXPECT_EQ(SonnensegelText(Sonnensegelhoehe(e)), "639,1") << flaeche;
        EXPECT_DOUBLE_EQ(Segelkraft, flaeche * 2.5e-6);
    }
}

TEST(HauptrechnungSonnensegel, KeineHoeheGibtDieMeldungDesModells)
{
    BahnzerfallEingabe e;
    for (double flaeche : {0.0, -3.0}) {
        e.Oberflaeche = flaeche;
        try {
            Sonnensegelhoehe(e);
            ADD_FAILURE() << flaeche;
        } catch (const Rechenfehler& f) {
            EXPECT_STREQ(f.what(), "Die Oberfläche muss größer als 0 sein.");
            EXPECT_EQ(f.Feld(), "Oberflaeche");
        }
    }
    // SFU 400: at 1200 km the drag is still above the light force.
    e.Oberflaeche = 1;
    e.SFU = 400;
    try {
        Sonnensegelhoehe(e);
        ADD_FAILURE();
    } catch (const Rechenfehler& f) {
        EXPECT_STREQ(f.what(), "Der Luftwiderstand ist bis 1.200 km Höhe größer als die Segelkraft.");
    }
}
