// Coast runs and distance searches: one body around sim.Masse at the origin,
// planar, no other force.

#include <chrono>
#include <cmath>

#include "core/simulation/simulation.hpp"
#include "core/simulation/simulation_intern.hpp"

using sim_intern::Aufzeichner;
using sim_intern::Laufwaechter;
using sim_intern::setze_ende;

namespace {

// The common step: r from the position before the move, pull GM/r^2 along
// the position, velocity first, then the position with the new velocity.
// Returns r.
inline double freiflug_schritt(Himmelskoerper& k, double GM, double h) {
    const double r2 = k.Px * k.Px + k.Py * k.Py;
    const double r = std::sqrt(r2);
    const double f = GM / r2;
    sim_intern::euler_planar(k, f * k.Px / r, f * k.Py / r, h);
    return r;
}

bool pruefe(const Himmelskoerper& k, const TSimType& sim) {
    return sim_intern::pruefe_sim(sim, true) && sim_intern::pruefe_koerper(k, "des Körpers") &&
           sim_intern::pruefe_abstand_planar(k, "des Körpers");
}

// The surface test of Oberflaechenstopp::AufDerOberflaeche after the step
// from (x0, y0) whose distance before the move was r: true (the coast ends)
// when the move took the body below the surface; it is then put on it, with
// its velocity at that moment, its time, distances and last path point.
bool auf_der_oberflaeche(Himmelskoerper& k, TSimType& sim, double oberflaeche, double x0, double y0, double r,
                         double h, Aufzeichner& bahn, int farbe) {
    if (!(Laenge2D(k.Px, k.Py) < oberflaeche)) return false;
    const double s = sim_intern::auf_oberflaeche_nach_schritt(k, x0, y0, oberflaeche, h);
    // Below the surface only a body that started there.
    const double r_ende = std::fmin(r, oberflaeche);
    sim.Currentdistance = k.Currentdistance = r_ende;
    sim.CurrentVelocity = Laenge2D(k.vx, k.vy);
    if (r_ende < k.Minimum) k.Minimum = r_ende;
    if (sim.Wegepunkte) bahn.add(k.Px, k.Py, farbe);
    sim.Abbruchzeit += s * h;
    return true;
}

// The end of a coast: its distances go by the position before each step's
// move (the stop tests are made on them), so the position the last move
// reached is in none of them. Once the loop has ended the body's and the
// record's Currentdistance take that position, the distance after the last
// step (its speed is the one after the move already), and the greatest and
// least distance take it in: every report row of the end distance, and the
// extremes beside it, read one end state. (A coast that ended on the
// surface put the body there and set all of them already.)
void endlage_uebernehmen(Himmelskoerper& k, TSimType& sim, Laufende grund) {
    if (grund == Laufende::Aufschlag) return;
    const double r = Laenge2D(k.Px, k.Py);
    sim.Currentdistance = k.Currentdistance = r;
    if (r > k.Maximum) k.Maximum = r;
    if (r < k.Minimum) k.Minimum = r;
}

// Computing-time cap of FreiflugBisZieldistanz.
constexpr auto standard_rechenzeit = std::chrono::milliseconds(5000);
std::chrono::milliseconds rechenzeit_grenze = standard_rechenzeit;

}  // namespace

void SetzeFreiflugRechenzeit(long long millisekunden) {
    rechenzeit_grenze = millisekunden > 0 ? std::chrono::milliseconds(millisekunden) : standard_rechenzeit;
}

bool FreiflugSimulation(Himmelskoerper& k, TSimType& sim, double oberflaeche, Oberflaechenstopp art) {
    if (!pruefe(k, sim)) return false;
    sim.Abbruchzeit = 0.0;
    BahnelementeAusHimmelskoerper(k, sim.Startbahn, sim.Masse);
    double naechster_punkt = 0.0;
    if (sim.Clearwegepunkte) SondenBahnpunkte.clear();
    Aufzeichner bahn(SondenBahnpunkte);

    const double GM = -std::fabs(SimG * sim.Masse);
    const double h = sim.Step;
    Laufwaechter waechter;
    bool ergebnis = false;
    Laufende grund = Laufende::Zeitlimit;
    const bool auf_oberflaeche = oberflaeche > 0 && art == Oberflaechenstopp::AufDerOberflaeche;
    for (;;) {
        const double x0 = k.Px, y0 = k.Py;
        const double r = freiflug_schritt(k, GM, h);  // the distance before the move
        sim.Currentdistance = r;
        sim.CurrentVelocity = Laenge2D(k.vx, k.vy);
        k.Currentdistance = r;
        if (r > k.Maximum) k.Maximum = r;
        if (r < k.Minimum) k.Minimum = r;
        if (auf_oberflaeche && auf_der_oberflaeche(k, sim, oberflaeche, x0, y0, r, h, bahn, 255)) {
            grund = Laufende::Aufschlag;
            break;
        }
        if (sim.Abbruchzeit > naechster_punkt) {
            if (sim.Wegepunkte) bahn.add(k.Px, k.Py, 255);
            naechster_punkt += sim.Wegepunkteintervall;
        }
        sim.Abbruchzeit += h;

        // The surface: the coast ends where it hits the body instead of
        // flying on through it.
        if (oberflaeche > 0 && !auf_oberflaeche) {
            const double r_neu = Laenge2D(k.Px, k.Py);
            if (r_neu < oberflaeche) {
                sim.Currentdistance = k.Currentdistance = r_neu;
                if (r_neu < k.Minimum) k.Minimum = r_neu;
                grund = Laufende::Aufschlag;
                break;
            }
        }

        bool test = false;
        if (sim.Abbruchkriterium == DistanzErreicht)
            test = sim.NachInnen ? r < sim.Maxentfernung : r > sim.Maxentfernung;
        else if (sim.Abbruchkriterium == Zeitdauererreicht)
            test = sim.Abbruchzeit > sim.Maxzeit;
        if (test) {
            ergebnis = true;
            grund = sim.Abbruchkriterium == Zeitdauererreicht ? Laufende::Zeitlimit : Laufende::Kriterium;
            break;
        }
        if (sim.Abbruchzeit > sim.Maxzeit) break;
        if (waechter.schritt(grund)) break;  // the stop command is no "target reached"
    }
    endlage_uebernehmen(k, sim, grund);
    BahnelementeAusHimmelskoerper(k, sim.Endbahn, sim.Masse);
    setze_ende(grund, waechter.gemacht());
    return ergebnis;
}

bool FreiflugBisZieldistanz(Himmelskoerper& k, TSimType& sim, double oberflaeche, Oberflaechenstopp art) {
    if (!pruefe(k, sim)) return false;
    sim.Abbruchzeit = 0.0;
    BahnelementeAusHimmelskoerper(k, sim.Startbahn, sim.Masse);
    double naechster_punkt = 0.0;
    if (sim.Clearwegepunkte) SondenBahnpunkte.clear();
    Aufzeichner bahn(SondenBahnpunkte);
    sim.hohmanntyp2flag = false;
    const double vz = sim.NachInnen ? -1.0 : 1.0;

    const double GM = -std::fabs(SimG * sim.Masse);
    const double h = sim.Step;
    const auto start = std::chrono::steady_clock::now();
    // The computing time is looked at every 1024 steps, independent of the
    // path-point interval.
    int uhr_countdown = 1024;
    Laufwaechter waechter;
    bool ergebnis = false;
    Laufende grund = Laufende::Zeitlimit;
    const bool auf_oberflaeche = oberflaeche > 0 && art == Oberflaechenstopp::AufDerOberflaeche;
    for (;;) {
        const double x0 = k.Px, y0 = k.Py;
        const double r = freiflug_schritt(k, GM, h);  // the distance before the move
        sim.Currentdistance = r;
        k.Currentdistance = r;
        sim.CurrentVelocity = Laenge2D(k.vx, k.vy);
        if (r > k.Maximum) k.Maximum = r;
        if (r < k.Minimum) k.Minimum = r;
        if (auf_oberflaeche && auf_der_oberflaeche(k, sim, oberflaeche, x0, y0, r, h, bahn, 0)) {
            grund = Laufende::Aufschlag;
            break;
        }
        if (sim.Abbruchzeit > naechster_punkt) {
            if (sim.Wegepunkte) bahn.add(k.Px, k.Py, 0);
            naechster_punkt += sim.Wegepunkteintervall;
        }
        if (--uhr_countdown <= 0) {
            uhr_countdown = 1024;
            if (std::chrono::steady_clock::now() - start > rechenzeit_grenze) {
                grund = Laufende::Rechenzeit;
                break;
            }
        }
        sim.Abbruchzeit += h;
        if (oberflaeche > 0 && !auf_oberflaeche && Laenge2D(k.Px, k.Py) < oberflaeche) {
            const double r_neu = Laenge2D(k.Px, k.Py);
            sim.Currentdistance = k.Currentdistance = r_neu;
            if (r_neu < k.Minimum) k.Minimum = r_neu;
            grund = Laufende::Aufschlag;
            break;
        }
        if (!sim.hohmanntyp2flag && (sim.Maxentfernung - r) * vz < 0) sim.hohmanntyp2flag = true;

        bool test = false;
        if (sim.Abbruchkriterium == DistanzErreicht)
            test = sim.hohmanntyp2flag && (sim.Maxentfernung - r) * vz > 0;
        else if (sim.Abbruchkriterium == Zeitdauererreicht)
            test = sim.Abbruchzeit > sim.Maxzeit;
        if (test) {
            ergebnis = true;
            grund = sim.Abbruchkriterium == Zeitdauererreicht ? Laufende::Zeitlimit : Laufende::Kriterium;
            break;
        }
        if (sim.Abbruchzeit > sim.Maxzeit) break;
        if (waechter.schritt(grund)) break;
    }
    endlage_uebernehmen(k, sim, grund);
    BahnelementeAusHimmelskoerper(k, sim.Endbahn, sim.Masse);
    setze_ende(grund, waechter.gemacht());
    return ergebnis;
}

void PropagiereBisDistanz(Himmelskoerper& k, TSimType& sim, Himmelskoerper& kopie, double x) {
    kopie = Himmelskoerper{};
    if (!pruefe(k, sim)) return;
    sim.Abbruchzeit = 0.0;
    BahnelementeAusHimmelskoerper(k, sim.Startbahn, sim.Masse);
    const double GM = -std::fabs(SimG * sim.Masse);
    const double h = sim.Step;
    Laufwaechter waechter;
    Laufende grund = Laufende::Zeitlimit;
    for (;;) {
        if (!sim.Einflussphaereerreicht &&
            (sim.NachInnen ? k.Currentdistance < x : k.Currentdistance > x)) {
            sim.Einflussphaereerreicht = true;
            kopie = k;
            kopie.Zeit = sim.Abbruchzeit;
        }
        k.Currentdistance = freiflug_schritt(k, GM, h);
        sim.Abbruchzeit += h;
        if (sim.NachInnen ? k.Currentdistance < sim.zielentfernung : k.Currentdistance > sim.zielentfernung) {
            grund = Laufende::Kriterium;
            break;
        }
        if (sim.Abbruchzeit > sim.Maxzeit) break;
        if (waechter.schritt(grund)) break;
    }
    sim.Currentdistance = k.Currentdistance;
    BahnelementeAusHimmelskoerper(k, sim.Endbahn, sim.Masse);
    setze_ende(grund, waechter.gemacht());
}

void PropagiereBisAbbruch(Himmelskoerper& k, TSimType& sim, Himmelskoerper& kopie, double x) {
    kopie = Himmelskoerper{};
    if (!pruefe(k, sim)) return;
    sim.Abbruchzeit = 0.0;
    BahnelementeAusHimmelskoerper(k, sim.Startbahn, sim.Masse);
    sim.hohmanntyp2flag = false;
    const double vz = sim.NachInnen ? -1.0 : 1.0;
    const double GM = -std::fabs(SimG * sim.Masse);
    const double h = sim.Step;
    Laufwaechter waechter;
    Laufende grund = Laufende::Zeitlimit;
    for (;;) {
        const double r = std::sqrt(k.Px * k.Px + k.Py * k.Py);
        k.Currentdistance = r;
        if (!sim.Einflussphaereerreicht && (sim.NachInnen ? r > x : r < x)) {
            sim.Einflussphaereerreicht = true;
            kopie = k;
            kopie.Zeit = sim.Abbruchzeit;
        }
        freiflug_schritt(k, GM, h);
        sim.Abbruchzeit += h;
        if (!sim.hohmanntyp2flag && (sim.Maxentfernung - k.Currentdistance) * vz < 0) sim.hohmanntyp2flag = true;
        if (sim.hohmanntyp2flag && (sim.Maxentfernung - k.Currentdistance) * vz > 0) {
            grund = Laufende::Kriterium;
            break;
        }
        if (sim.Abbruchzeit > sim.Maxzeit) break;
        if (waechter.schritt(grund)) break;
    }
    BahnelementeAusHimmelskoerper(k, sim.Endbahn, sim.Masse);
    sim.Currentdistance = k.Currentdistance;
    setze_ende(grund, waechter.gemacht());
}

double ZeitBisAbstand(Himmelskoerper& k, TSimType& sim) {
    if (!pruefe(k, sim)) return std::nan("");
    const double GM = -std::fabs(SimG * sim.Masse);
    const double h = sim.Step;
    double t = 0.0;
    Laufwaechter waechter;
    Laufende grund = Laufende::Zeitlimit;
    for (;;) {
        k.Currentdistance = freiflug_schritt(k, GM, h);
        t += h;
        if (k.Currentdistance > sim.zielentfernung) {
            grund = Laufende::Kriterium;
            break;
        }
        if (t > sim.Maxzeit) break;
        if (waechter.schritt(grund)) break;
    }
    setze_ende(grund, waechter.gemacht());
    return t;
}
