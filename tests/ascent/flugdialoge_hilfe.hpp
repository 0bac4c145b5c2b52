#pragma once
// The fixture of the flight and landing dialog tests: a fresh settings file,
// the lookup tables, a quick keep-alive, an empty result table; afterwards
// no plot window, menu command or central body is left over.
#include <gtest/gtest.h>

#include <QApplication>

#include <chrono>
#include <filesystem>
#include <functional>
#include <utility>

#include "charts/bildfenster_window.hpp"
#include "core/keepalive.hpp"
#include "core/sincos_hoehe.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"
#include "shell/menu_registry.hpp"
#include "shell/modal_faenger.hpp"
#include "shell/settings_store.hpp"

struct Flugdialoge : ::testing::Test {
    void SetUp() override
    {
        std::filesystem::remove(IniDateiPfad());
        SinCosHoeheTabellenAufbauen();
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
    // Runs `aktion` on the modal dialog that opens next.
    template <class D>
    static void beim_naechsten_modalen(std::function<void(D*)> aktion)
    {
        BeimNaechstenModalen<D>(std::move(aktion));
    }
};
