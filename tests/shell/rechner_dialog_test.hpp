#pragma once
// The fixture of calculator dialog tests: a fresh settings file (without the
// backup it would come back from), a quick keep-alive, the stop flag clear,
// a result table with a header "vorher"; afterwards no plot window, menu
// command, central body, keep-alive or stop flag is left over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <functional>
#include <utility>

#include "charts/bildfenster_window.hpp"
#include "core/keepalive.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"
#include "shell/menu_registry.hpp"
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
        QTimer::singleShot(0, [aktion = std::move(aktion)] {
            QTimer* t = new QTimer;
            t->setInterval(5);
            QObject::connect(t, &QTimer::timeout, [t, aktion] {
                if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
                    t->stop();
                    t->deleteLater();
                    aktion(d);
                }
            });
            t->start();
        });
    }
};
