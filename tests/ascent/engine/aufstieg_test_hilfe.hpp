#pragma once
// Shared set-up of the ascent tests: every test starts with the Earth's
// atmosphere, no keep-alive callback, a clear stop flag and the default
// caps, and has the two-stage example vehicle at hand.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ascent/engine/aufstiegskriterien.hpp"
#include "ascent/engine/aufstiegsmodell.hpp"
#include "ascent/engine/aufstiegssim.hpp"
#include "ascent/engine/aufstiegsvorbereitung.hpp"
#include "core/keepalive.hpp"
#include "core/simulation/simulation.hpp"
#include "core/sincos_hoehe.hpp"

class AufstiegTest : public ::testing::Test {
protected:
    void SetUp() override { zuruecksetzen(); }
    void TearDown() override { zuruecksetzen(); }
    static void zuruecksetzen() {
        Atmosphaerenwahl = AtErde;
        KeepAliveZuruecksetzen();
        SimulationAbbruchZuruecksetzen();
        SetzeMaxSimulationsschritte(0);
        SetzeMaxBahnpunkte(0);
    }

    // The two-stage example vehicle of the rocket-equation helpers:
    // stage 1 100000/10000 kg, impulse 3000 m/s, 150 s; stage 2 20000/2000
    // kg, 4000 m/s, 400 s from 150 s; thrust = propellant * impulse / burn
    // time, the same at sea level and in vacuum (1800 kN, 180 kN); payload
    // 1000 kg; fairing 500 kg off at 150 s; engine Einfach; start angle 90
    // degrees without pitch points; stop mode "Zielgeschwindigkeit erreicht"
    // with an unreachable 50000 m/s; no acceleration limit.
    static TAufstiegsmodell beispiel() {
        TAufstiegsmodell m;
        m.Stufenzahl = 2;
        m.VollM[1] = 100000;
        m.LeerM[1] = 10000;
        m.SpezImpuls[1] = 3000;
        m.Dauer[1] = 150;
        m.Schub[1] = m.SchubV[1] = 1800;
        m.VollM[2] = 20000;
        m.LeerM[2] = 2000;
        m.SpezImpuls[2] = 4000;
        m.Dauer[2] = 400;
        m.Zuendzeiten[2] = 150;
        m.Schub[2] = m.SchubV[2] = 180;
        m.Anzahl[1] = m.Anzahl[2] = 1;
        m.NutzlastWert = 1000;
        m.Verkleidung = 500;
        m.Abwurfzeitpunkt = 150;
        m.MaxG = 0;
        m.Einfach = true;
        m.OptModus = TGeschwindigkeit;
        m.GeschwWert = 50000;
        return m;
    }

    // The example with a stronger second stage (150 s at 480 kN) on a
    // pitch programme that climbs above the atmosphere: 70 degrees at 40 s,
    // 30 degrees at 150 s; its powered flight reaches orbital heights.
    static TAufstiegsmodell beispiel_stark() {
        auto m = beispiel();
        m.Dauer[2] = 150;
        m.Schub[2] = m.SchubV[2] = 480;
        m.Umlenkzeit[1] = 40;
        m.Winkel[1] = 70;
        m.Umlenkzeit[2] = 150;
        m.Winkel[2] = 30;
        return m;
    }

    // Stage 1 of the example alone (payload 1000 kg, no fairing), straight
    // up from the equator without air or rotation.
    static TAufstiegsmodell einstufig_ohne_luft() {
        auto m = beispiel();
        m.Stufenzahl = 1;
        m.VollM[2] = 0;
        m.Verkleidung = 0;
        m.VorgabeGeoBreite = 0;
        m.VorgabeRotationsgeschwindigkeit = 0;
        m.Atmosphaere = AnonAthmosphere;
        return m;
    }

    // The model launched due east from the equator without rotation.
    static TAufstiegsmodell ostwaerts(TAufstiegsmodell m) {
        m.VorgabeGeoBreite = 0;
        m.VorgabeRotationsgeschwindigkeit = 0;
        m.VorgabeInklination = 90;
        return m;
    }

    // The first event of that name, or nullptr.
    static const TUmlenkpunktRecord* ereignis(const TAufstiegslauf& l, const std::string& name) {
        for (const auto& u : l.Aufstiegsergebnis.Umlenkpunkte)
            if (u.Bezeichnung == name) return &u;
        return nullptr;
    }

    // Main run of the model with step dt; the programme from the model.
    static bool rechnen(const TAufstiegsmodell& m, TAufstiegslauf& lauf, double dt) {
        TUmlenkVorgabe p;
        WinkelprogrammAufbauen(m, p);
        return AufstiegRechnen(m, lauf, p, dt);
    }
};
