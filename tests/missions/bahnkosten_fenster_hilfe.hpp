#pragma once
// The fixture of the transfer calculators' window tests: Earth as the
// central body, the tables and charts reset, and the open plot windows.
#include <QApplication>
#include <QWidget>

#include "charts/bildfenster_window.hpp"
#include "charts/xygrafik.hpp"
#include "core/sincos_hoehe.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"
#include "shell/rechner_dialog_test.hpp"

struct BahnkostenFenster : RechnerDialogTest {
    void SetUp() override
    {
        RechnerDialogTest::SetUp();
        SinCosHoeheTabellenAufbauen();
        GrafikModulZuruecksetzen();
        ZentralkoerperMasse = 5.9722e24;
        ZentralkoerperRadius = 6378.1;
        ZentralkoerperRadiusMeter = 6378100;
        ZentralkoerperName = "Körper: Erde";
        ZentralkoerperArt = AErde;
        ZentralkoerperIndex = 3;
    }
    static int plotfenster()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Tshowimageform*>(w) && w->isVisible())
                ++n;
        return n;
    }
};
