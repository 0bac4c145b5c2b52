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
#include "ascent/engine/beispielfahrzeug.hpp"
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

    // The two-stage example vehicle (beispielfahrzeug.hpp).
    static TAufstiegsmodell beispiel() { return Beispielfahrzeug(); }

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

    // The strong example launched due east from latitude `breite` with the
    // given engine and equatorial rotation speed.
    static TAufstiegsmodell ostwaerts_von(double breite, bool einfach, double rotation) {
        auto m = beispiel_stark();
        m.Einfach = einfach;
        m.VorgabeGeoBreite = breite;
        m.VorgabeRotationsgeschwindigkeit = rotation;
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
