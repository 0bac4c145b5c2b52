// The step loops of the ascent allocate nothing: a run of many more rows or
// coast steps asks the heap no more often than a short one. This program
// counts every allocation of the process through its own operator new.
#include "ascent/engine/aufstieg_test_hilfe.hpp"
#include "common/allokationen_zaehlen.hpp"

using Allokation = AufstiegTest;

TEST_F(Allokation, SchrittschleifenAllozierenNicht) {
    // Whole runs of both engines with a coast phase and a burn: the second
    // stage burns 40 s or ten times as long. A first long run lets the
    // context's tables reach their size; then a short and a long run
    // allocate the same.
    for (bool einfach : {true, false}) {
        SCOPED_TRACE(einfach);
        TAufstiegslauf kontext;
        auto lauf = [&kontext, einfach](double dauer2) {
            return [&kontext, einfach, dauer2] {
                auto m = beispiel();
                m.Einfach = einfach;
                m.Dauer[2] = dauer2;
                m.Umlenkzeit[1] = 40;
                m.Winkel[1] = 60;
                m.FreiflugStartVorgabe = {100, 0, true};
                m.FreiflugEndeVorgabe = {0, 0, false};
                TUmlenkVorgabe p;
                WinkelprogrammAufbauen(m, p);
                EinzelSimulation(m, kontext, p);
            };
        };
        zaehle(lauf(400));
        const long kurz = zaehle(lauf(40));
        EXPECT_GT(kurz, 0);  // the counter works: the event list is built anew
        EXPECT_EQ(zaehle(lauf(400)), kurz);
    }

    // A coast over one period of a circular orbit of 7000 or 20000 km
    // (5800 or 28000 s).
    TAufstiegslauf kontext;
    auto freiflug = [&kontext](double r) {
        return [&kontext, r] {
            kontext.Aufstiegsdaten.assign(2, TAufstiegssimRecord{});
            auto& z = kontext.Aufstiegsdaten[0];
            z.sy = r;
            z.vx = std::sqrt(6.67408e-11 * 5.9722e24 / r);
            auto& e = kontext.Aufstiegsergebnis;
            e.dt = 0.1;
            e.Index = 0;
            e.RadiusKoerper = 6378100;
            e.MasseKoerper = 5.9722e24;
            e.Restartheight = 1e12;
            kontext.Bahnpunkte.clear();
            FreiflugBisRestarthoehe(kontext);
        };
    };
    zaehle(freiflug(20000e3));
    EXPECT_EQ(zaehle(freiflug(20000e3)), zaehle(freiflug(7000e3)));
}
