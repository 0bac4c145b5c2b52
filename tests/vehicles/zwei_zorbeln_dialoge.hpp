#pragma once
// The fixture of the payload and staging dialog tests: two two-stage
// vehicles "Alpha" and "Beta" (Beta's second stage heavier), a fresh
// settings file, the keep-alive of the tests; afterwards no vehicle and no
// menu command is left over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>

#include <filesystem>

#include "core/keepalive.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/menu_registry.hpp"
#include "shell/settings_store.hpp"
#include "vehicles/model/zorbel_daten.hpp"
#include "vehicles/zweistufer.hpp"

struct ZweiZorbelnDialoge : ::testing::Test {
    void SetUp() override
    {
        std::filesystem::remove(IniDateiPfad());
        ZorbeltabellenLeeren();
        Zorbelliste[1] = TestZweistufer("Alpha");
        Zorbelliste[2] = TestZweistufer("Beta");
        Zorbelliste[2].Vollmasse[2] = 40000;
        Zorbelanzahl = 2;
        anwendung::Anwendungsdaten().Modified = false;
        KeepAliveZuruecksetzen();
        SetzeKeepAlive([] { QCoreApplication::processEvents(); });
        SimulationAbbruchZuruecksetzen();
    }
    void TearDown() override
    {
        KeepAliveZuruecksetzen();
        SimulationAbbruchZuruecksetzen();
        ZorbeltabellenLeeren();
        anwendung::Anwendungsdaten().Modified = false;
        menu::MenuRegistryLeeren();
    }
    static void waehlen(QListWidget* l, int zeile)
    {
        l->setCurrentRow(zeile, QItemSelectionModel::ClearAndSelect);
        emit l->itemClicked(l->item(zeile));
    }
    static const erg::TErgebnisTabelle& tab() { return erg::ErgTab(); }
};
