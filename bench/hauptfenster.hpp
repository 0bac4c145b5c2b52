#pragma once
// The program as it starts, for benchmarks of windows opened the way a user
// opens them: the subsystems' registration and start-up work (once per
// program), the main window with its menu and result table, and a command of
// its menu. Window-level benchmarks run with QtBenchmarkMain and give
// ProgrammBeenden as its `nachher`, so the start-up work's end runs while the
// application still exists.

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <string>

#include "registrierung.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/anwendung_window.hpp"

inline bool& programm_gestartet()
{
    static bool gestartet = false;
    return gestartet;
}

// Closes the message boxes that open while it lives: the start-up and
// shut-down work reports to the user, and a benchmark's fresh home folder
// (no stage lists yet) would leave it waiting for a click.
class MeldungenSchliessen {
public:
    MeldungenSchliessen()
    {
        takt_.setInterval(5);
        QObject::connect(&takt_, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->done(0);
        });
        takt_.start();
    }

private:
    QTimer takt_;
};

// Registration and start-up work, as the program's main does them.
inline void ProgrammStarten()
{
    if (programm_gestartet())
        return;
    programm_gestartet() = true;
    SubsystemeRegistrieren();
    MeldungenSchliessen schliessen;
    anwendung::InitialisierungenAusfuehren();
}

inline void ProgrammBeenden()
{
    if (programm_gestartet()) {
        MeldungenSchliessen schliessen;
        anwendung::FinalisierungenAusfuehren();
    }
}

// The main window, shown; freed at the end of the benchmark.
class Hauptfenster {
public:
    // The menu is built from the registered commands: they come first.
    Hauptfenster() : fenster_((ProgrammStarten(), std::make_unique<anwendung::TAnwendung>()))
    {
        fenster_->Speicherfrage = [] { return anwendung::Antwort::Nein; };
        fenster_->FormCreate({});
        fenster_->show();
        QApplication::processEvents();
    }

    anwendung::TAnwendung& operator*() const { return *fenster_; }
    anwendung::TAnwendung* operator->() const { return fenster_.get(); }

    // Triggers the menu command `id` and returns the visible window of type T
    // it opened (or showed).
    template <class T>
    T* Oeffnen(const std::string& id) const
    {
        QAction* a = fenster_->Aktion(id);
        if (!a || !a->isEnabled())
            throw std::runtime_error("Menübefehl fehlt: " + id);
        a->trigger();
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = dynamic_cast<T*>(w); t && t->isVisible())
                return t;
        for (T* t : fenster_->findChildren<T*>())
            if (t->isVisible())
                return t;
        throw std::runtime_error("Kein Fenster nach " + id);
    }

private:
    std::unique_ptr<anwendung::TAnwendung> fenster_;
};
