#pragma once
// The fixture of the ion-drive window's tests: the program-wide engine,
// module and run records start empty, and the window and the shared
// dialogs it opens are gone after each test.
#include "common/offene_fenster.hpp"
#include "core/simulation/simulation.hpp"
#include "lowthrust/ion/ionensimulation_dialog.hpp"
#include "lowthrust/ion/modulwahl.hpp"
#include "lowthrust/ion/modulwahl_dialog.hpp"
#include "lowthrust/ion/triebwerkswahl.hpp"
#include "lowthrust/ion/triebwerkswahl_dialog.hpp"
#include "shell/rechner/simeinstellungen_dialog.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"
#include "shell/rechner_dialog_test.hpp"

struct IonenfensterTest : RechnerDialogTest {
    void SetUp() override
    {
        RechnerDialogTest::SetUp();
        SimulationsdatenZuruecksetzen();
        Ionentriebwerk = {};
        Ionentriebwerksmodul = {};
    }
    void TearDown() override
    {
        for (auto* f : OffeneFenster<TIonentriebwerkSimform>())
            delete f;
        IonentriebwerksSelectFormFreigeben();
        IonenantriebaufteilungFormFreigeben();
        IonentriebwerkSimSettingsFormFreigeben();
        HimmelskoerperEingabeFormFreigeben();
        Ionentriebwerk = {};
        Ionentriebwerksmodul = {};
        SimulationsdatenZuruecksetzen();
        RechnerDialogTest::TearDown();
    }
};
