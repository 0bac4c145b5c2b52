#pragma once
// The fixture of the flight and landing dialog tests: that of every
// calculator dialog test (a fresh settings file, a quick keep-alive, an
// empty result table, nothing left over) and the lookup tables.
#include "core/sincos_hoehe.hpp"
#include "shell/rechner_dialog_test.hpp"

struct Flugdialoge : RechnerDialogTest {
    void SetUp() override
    {
        RechnerDialogTest::SetUp();
        SinCosHoeheTabellenAufbauen();
    }
};
