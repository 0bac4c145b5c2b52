// The step loops of the runs allocate nothing: a run of ten times the steps
// asks the heap no more often than a short one. This program counts every
// allocation of the process through its own operator new.
#include <gtest/gtest.h>

#include <cmath>

#include "common/allokationen_zaehlen.hpp"
#include "core/simulation/simulation.hpp"
#include "core/simulation/simulation_niedrigschub.hpp"

namespace {

constexpr double GM_erde = 6.67408e-11 * 5.9722e24;

TEST(SimulationAllokation, SchrittschleifenAllozierenNicht)
{
    // Coast run of a probe on a circular orbit around the Earth.
    auto freiflug = [](int schritte) {
        return [schritte] {
            TSimType s;
            SimTypeVorbelegen(s);
            s.Masse = 5.9722e24;
            s.Step = 1;
            s.Maxzeit = schritte - 0.5;
            Himmelskoerper k;
            HimmelskoerperLeeren(k);
            k.Px = 7e6;
            k.vy = std::sqrt(GM_erde / 7e6);
            FreiflugSimulation(k, s);
        };
    };
    // n-body run of a sun and nine planets.
    auto nkoerper = [](int schritte) {
        return [schritte] {
            Koerperarray k(10);
            for (int i = 0; i < 10; ++i) {
                HimmelskoerperLeeren(k[i]);
                if (i == 0) {
                    k[i].Masse = 1.98892e30;
                    continue;
                }
                const double r = 5e10 * i, phi = i * 0.7;
                const double v = std::sqrt(6.67408e-11 * 1.98892e30 / r);
                k[i].Masse = 1e24 * i;
                k[i].Radius = 1e6;
                k[i].Px = r * std::cos(phi);
                k[i].Py = r * std::sin(phi);
                k[i].vx = -v * std::sin(phi);
                k[i].vy = v * std::cos(phi);
            }
            TSimType s;
            SimTypeVorbelegen(s);
            s.Step = 3600;
            s.Maxzeit = (schritte - 0.5) * 3600;
            s.IndexBody = 0;
            s.Indexobjekt = 3;
            NKoerperSimulation(k, s);
        };
    };
    // A first long run lets the point series reach their size; after it a
    // short and a ten times longer run allocate the same.
    zaehle(freiflug(20000));
    EXPECT_EQ(zaehle(freiflug(20000)), zaehle(freiflug(2000)));
    zaehle(nkoerper(5000));
    EXPECT_GT(zaehle(nkoerper(500)), 0);  // the body array itself: the count works
    EXPECT_EQ(zaehle(nkoerper(5000)), zaehle(nkoerper(500)));
}

TEST(SimulationAllokation, NeoSchrittschleifenAllozierenNicht)
{
    // The near-Earth-object comparison runs over 10 and 100 days with 60 s
    // steps: the daily samples get their room before the loop.
    constexpr double AE = 1.4959287e11;
    auto lauf = [](double tage, bool ionen) {
        return [tage, ionen] {
            TSimType s;
            SimTypeVorbelegen(s);
            s.Step = 60;
            s.Maxzeit = tage * 86400;
            Himmelskoerper a;
            HimmelskoerperLeeren(a);
            a.Px = 1.2 * AE;
            a.vy = std::sqrt(1.32742111936e20 / a.Px);
            Himmelskoerper b = a;
            TMesswerte werte;
            if (ionen) {
                s.Ionentriebwerk.Modul.Schub = 1;
                s.Ionentriebwerk.Modul.Gewicht = 1e10;
                s.Ionentriebwerk.Modul.Treibstoff = 1e9;
                s.Ionentriebwerk.Settings.EntfernungStart = 1e20;
                IonenantriebPropagieren(a, b, s, werte);
            } else {
                s.Masse = 1e-9;
                StrahlungsdruckPropagieren(a, b, s, werte);
            }
        };
    };
    for (bool ionen : {true, false}) {
        const long kurz = zaehle(lauf(10, ionen));
        EXPECT_EQ(zaehle(lauf(100, ionen)), kurz);
        EXPECT_LE(kurz, 2);
    }
    // The fly-by: its path series keeps its room from one run to the next.
    TMesswerte werte;
    auto vorbeiflug = [&werte](double tage) {
        return [&werte, tage] {
            TSimType s;
            SimTypeVorbelegen(s);
            s.Step = 60;
            s.Maxzeit = tage * 86400;
            s.Maxentfernung = 1e12;
            Himmelskoerper objekt, erde;
            HimmelskoerperLeeren(objekt);
            objekt.Px = 1.5e11;
            objekt.vy = 30000;
            erde = objekt;
            erde.Px = 1.5e11 + 1e7;  // close: every step records a point
            erde.Masse = 1;
            NEOVorbeiflugSimulation(objekt, erde, s, werte);
        };
    };
    zaehle(vorbeiflug(100));
    EXPECT_EQ(zaehle(vorbeiflug(100)), zaehle(vorbeiflug(10)));
    EXPECT_FALSE(werte.empty());
}

TEST(NiedrigschubAllokation, SchrittschleifenAllozierenNicht)
{
    // The four low-thrust runs with waypoints and orbit log, an engine
    // whose name is longer than a short string, and a record that holds a
    // fly-by list: nothing of it is copied per step.
    auto lauf = [](int art, int schritte) {
        return [art, schritte] {
            TSimType s;
            SimTypeVorbelegen(s);
            s.Masse = 5.9722e24;
            s.Radius = 6378100;
            s.Faktor = 1000;
            s.Step = 1;
            s.Maxzeit = schritte - 0.5;
            s.Maxentfernung = 1e9;
            s.Wegepunkte = true;
            s.Wegepunkteintervall = 10;
            s.Clearwegepunkte = true;
            s.Vobeiflugsdaten.resize(3);
            auto& it = s.Ionentriebwerk;
            it.Triebwerk = {0.1, 3e-6, 2500, 33000, 60, 9, "T6 BepiColombo High Thrust", true};
            it.Modul.Anzahl = 2;
            it.Modul.Stromversorgung = 6000;
            it.Modul.Maxwatt = 6000;
            it.Modul.SolareStromversorgung = true;
            it.Modul.Gewicht = 1000;
            it.Modul.Treibstoff = 300;
            it.BetriebBeiBerErde = true;
            it.Zwischenbahnen = true;
            it.ZwischenbahnenIntervall = 0;
            it.Settings.Coswinkel = 1;
            it.Settings.KeineDistanz = true;
            it.Settings.Abbruchbedingung = Zielfluchtv;
            s.Sonnensegel = {1000, 0.9, 100, 15, 150};
            Himmelskoerper k;
            HimmelskoerperLeeren(k);
            k.Px = 7e6;
            k.vy = std::sqrt(GM_erde / 7e6);
            if (art == 0) IonenantriebFlugSimulation(k, s);
            if (art == 1) SonnensegelFlugSimulation(k, s);
            if (art == 2) IonenSpiralSimulation(k, s);
            if (art == 3) {
                TNiedrigschubTriebwerk tw{1, 3000, 1.0 / 3000, 1000, 500, 1000, 1};
                TNiedrigschubBetrieb b;
                b.Modus = 2;
                b.ZielPeri = b.ZielApo = 1e5;
                b.AbstandPeri = b.AbstandApo = 50;
                BahnelementeAusHimmelskoerper(k, s.Startbahn, s.Masse);
                s.Endbahn = s.Startbahn;
                NiedrigschubSimulation(tw, b, k, s);
            }
        };
    };
    for (int art = 0; art < 4; ++art) {
        zaehle(lauf(art, 20000));
        EXPECT_EQ(zaehle(lauf(art, 20000)), zaehle(lauf(art, 2000))) << art;
    }
}

}  // namespace
