#include "core/keepalive.hpp"

#include <algorithm>
#include <utility>

namespace {

using Uhr = std::chrono::steady_clock;

constexpr std::chrono::milliseconds standard_intervall{50};
// The clock is read about every millisecond of work: the number of calls
// between two readings adapts to the cost of the caller's steps.
constexpr auto ziel_abstand = std::chrono::microseconds(1000);
constexpr int max_schritte = 1 << 16;

std::function<void()> rueckruf;
std::chrono::milliseconds intervall = standard_intervall;
Uhr::time_point letzter_aufruf = Uhr::now();
Uhr::time_point letzte_pruefung = Uhr::now();
int schritte = 1;  // calls between two clock readings
bool im_rueckruf = false;
long long aufrufe = 0;
int takt = 0;               // tests: the callback every takt-th call, 0 = by the clock
long long takt_schritte = 0;  // KeepAlive() calls counted while a takt is set
std::function<Uhr::time_point()> testuhr;

Uhr::time_point jetzt_() { return testuhr ? testuhr() : Uhr::now(); }

std::atomic<bool> lauf_aktiv{false};

// Calls the callback (unless there is none or it is running) and starts the
// next interval.
void rufe_zurueck(Uhr::time_point jetzt) {
    letzter_aufruf = jetzt;
    if (!rueckruf || im_rueckruf) return;
    im_rueckruf = true;
    ++aufrufe;
    try {
        rueckruf();
    } catch (...) {
        im_rueckruf = false;
        throw;
    }
    im_rueckruf = false;
    // The callback may have taken long (a dialog, event processing): start
    // the next interval and measurement from now.
    letzter_aufruf = letzte_pruefung = jetzt_();
}

}  // namespace

void SetzeKeepAlive(std::function<void()> callback) {
    rueckruf = std::move(callback);
    keepalive_detail::countdown = 1;
}

void SetzeKeepAliveIntervall(std::chrono::milliseconds neu) {
    intervall = neu.count() > 0 ? neu : standard_intervall;
}

long long KeepAliveAufrufe() { return aufrufe; }

void SetzeKeepAliveTakt(int neu) {
    takt = std::max(0, neu);
    takt_schritte = 0;
    schritte = 1;
    keepalive_detail::countdown = 1;
}

long long KeepAliveSchritte() { return takt_schritte; }

void SetzeKeepAliveUhr(std::function<Uhr::time_point()> uhr) {
    testuhr = std::move(uhr);
    schritte = 1;
    keepalive_detail::countdown = 1;
    letzter_aufruf = letzte_pruefung = jetzt_();
}

void KeepAliveZuruecksetzen() {
    rueckruf = nullptr;
    intervall = standard_intervall;
    takt = 0;
    takt_schritte = 0;
    testuhr = nullptr;
    schritte = 1;
    keepalive_detail::countdown = 1;
    aufrufe = 0;
    letzter_aufruf = letzte_pruefung = Uhr::now();
}

void keepalive_detail::neu_einmessen() {
    schritte = 1;
    countdown = 1;
    letzte_pruefung = jetzt_();
}

void keepalive_detail::pruefe_uhr() {
    if (takt > 0) {
        // Every call comes here (the stride stays 1); the clock is not read.
        countdown = 1;
        if (++takt_schritte % takt == 0) rufe_zurueck(jetzt_());
        return;
    }
    const auto jetzt = jetzt_();
    // Adapt the number of calls between clock readings: double it while the
    // readings come faster than the target; when they come slower, scale it
    // down by the ratio at once (a sudden slow-down must not wait for many
    // halvings, each one a long stretch without a look at the clock).
    const auto seit_pruefung = jetzt - letzte_pruefung;
    if (seit_pruefung < ziel_abstand / 2) {
        if (schritte < max_schritte) schritte *= 2;
    } else if (seit_pruefung > ziel_abstand * 2) {
        const double verhaeltnis = std::chrono::duration<double>(ziel_abstand) / seit_pruefung;
        schritte = std::max(1, static_cast<int>(schritte * verhaeltnis));
    }
    letzte_pruefung = jetzt;
    countdown = schritte;

    if (jetzt - letzter_aufruf < intervall) return;
    rufe_zurueck(jetzt);
}

void KeepAliveJetzt() { rufe_zurueck(jetzt_()); }

LaufSperre::LaufSperre() {
    bool erwartet = false;
    aktiv_ = lauf_aktiv.compare_exchange_strong(erwartet, true);
    // A new run starts without the stop command of an earlier one.
    if (aktiv_) SimulationAbbruchZuruecksetzen();
}

LaufSperre::~LaufSperre() {
    if (aktiv_) lauf_aktiv.store(false);
}

bool LaufSperre::LaufAktiv() { return lauf_aktiv.load(); }
