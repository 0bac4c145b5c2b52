#pragma once
// The fixture of calculator dialog tests: a fresh settings file (without the
// backup it would come back from), a quick keep-alive, the stop flag clear,
// a result table with a header "vorher"; afterwards no plot window, menu
// command, central body, keep-alive or stop flag is left over.
#include <gtest/gtest.h>

#include <QApplication>

#include <chrono>
#include <filesystem>
#include <functional>
#include <utility>

#include "charts/bildfenster_window.hpp"
#include "core/keepalive.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"
#include "shell/menu_registry.hpp"
#include "common/modal_faenger.hpp"
#include "shell/settings_store.hpp"

struct RechnerDialogTest : ::testing::Test {
    void SetUp() override
    {
        std::filesystem::remove(IniDateiPfad());
        std::filesystem::remove(BackupPfad(IniDateiPfad()));
        KeepAliveZuruecksetzen();
        SetzeKeepAlive([] { QCoreApplication::processEvents(); });
        SetzeKeepAliveIntervall(std::chrono::milliseconds(5));
        SimulationAbbruchZuruecksetzen();
        erg::SetGridHeader(erg::ErgTab(), {"vorher"});
    }
    void TearDown() override
    {
        BildfensterAlleFreigeben();
        KeepAliveZuruecksetzen();
        SimulationAbbruchZuruecksetzen();
        menu::MenuRegistryLeeren();
        ZentralkoerperZuruecksetzen();
    }
    // Runs `aktion` on the modal dialog of type D that opens next (set it up
    // before the click that opens it).
    template <class D>
    static void beim_naechsten_modalen(std::function<void(D*)> aktion)
    {
        BeimNaechstenModalen<D>(std::move(aktion));
    }
};
