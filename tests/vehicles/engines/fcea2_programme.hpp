#pragma once
// Programs for the FCEA2 exchange in the tests and benchmarks: a copy of the
// stand-in built beside the program, and a program that never ends; and the
// engine-curve dialog as the menu opens it.
#include "common/test_env.hpp"
#include "platform/ordner.hpp"
#include "vehicles/engines/fcea_kurve_dialog.hpp"

#include <QComboBox>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/types.h>

// Notes its process id in "pid.txt" and sleeps.
inline constexpr const char* kFCEA2Haengt = "#!/bin/sh\n"
                                            "echo $$ > pid.txt\n"
                                            "exec sleep 60\n";

// Copies the stand-in (bin/FCEA2 of the build folder, beside the folder of
// the running test or benchmark) into `ordner` and links its data files
// there, so the exchange files of the build folder stay untouched. False
// when the stand-in was not built.
inline bool ErsatzprogrammKopieren(const std::string& ordner)
{
    namespace fs = std::filesystem;
    const std::string bin = ProgrammOrdner() + "../bin/";
    if (!fs::exists(bin + "FCEA2"))
        return false;
    fs::copy_file(bin + "FCEA2", ordner + "FCEA2");
    for (const char* daten : {"thermo.lib", "trans.lib"})
        fs::create_symlink(bin + daten, ordner + daten);
    return true;
}

// The process id in "pid.txt" of `ordner`, 0 when there is none.
inline pid_t PidLesen(const std::string& ordner)
{
    const std::string text = testenv::read_file(ordner + "pid.txt");
    return text.empty() ? 0 : static_cast<pid_t>(std::stol(text));
}

// A shown engine-curve dialog that frees itself when closed, with
// O2(L)/H2(L) chosen.
inline TFCEAFormOneCalc* KurvendialogOeffnen()
{
    auto* d = new TFCEAFormOneCalc;
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
    d->Oxydator->setCurrentIndex(0);
    d->Brennstoffe->setCurrentIndex(1);
    return d;
}

// True while the process exists, a zombie included.
inline bool ProzessLebt(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }
