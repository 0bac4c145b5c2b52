#pragma once
// The fixture of the satellite and satellite-orbit dialogs' tests.
#include <QGroupBox>
#include <QRadioButton>
#include <QString>
#include <QWidget>

#include <functional>

#include "missions/satellites/datenrate.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner_dialog_test.hpp"

// Besides the common fixture: no link settings, the file choices restored.
struct SatellitDialoge : RechnerDialogTest {
    void SetUp() override
    {
        RechnerDialogTest::SetUp();
        Datenrateparameter = {};
        oeffnen_ = DateiOeffnenWaehlen;
        speichern_ = DateiSpeichernWaehlen;
    }
    void TearDown() override
    {
        DateiOeffnenWaehlen = oeffnen_;
        DateiSpeichernWaehlen = speichern_;
        RechnerDialogTest::TearDown();
    }
    static void radio(QGroupBox* g, int i) { g->findChildren<QRadioButton*>()[i]->click(); }

    std::function<QString(QWidget*, const QString&)> oeffnen_;
    std::function<QString(QWidget*, const QString&, const QString&)> speichern_;
};
