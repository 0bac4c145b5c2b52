// Braking, orbit-decay and Earth-Moon runs (the near-Earth-object runs are in
// simulation_neo.cpp).

#include <cmath>
#include <string>
#include <vector>

#include "core/ganzzahl.hpp"
#include "core/simulation/simulation.hpp"
#include "core/simulation/simulation_intern.hpp"
#include "core/thermosphaere.hpp"

using sim_intern::Aufzeichner;
using sim_intern::Laufwaechter;
using sim_intern::setze_ende;

// ---------------------------------------------------------------------------
// Braking into an orbit around a planet

namespace {

// The apoapsis distance of the osculating orbit (m) from vis-viva and the
// angular momentum: a(1 + e), not above 0 for an open orbit, as the full
// element conversion gives it. The capture test runs every step, where the
// full conversion would cost several times the step itself.
double apoapsis(const Himmelskoerper& k, double mu) {
    const double r = std::sqrt(k.Px * k.Px + k.Py * k.Py + k.Pz * k.Pz);
    const double v2 = k.vx * k.vx + k.vy * k.vy + k.vz * k.vz;
    const double kehrwert_a = 2.0 / r - v2 / mu;
    if (!(kehrwert_a > 0.0)) return -1.0;  // parabola or hyperbola
    const double a = 1.0 / kehrwert_a;
    const double hx = k.Py * k.vz - k.Pz * k.vy, hy = k.Pz * k.vx - k.Px * k.vz, hz = k.Px * k.vy - k.Py * k.vx;
    const double e2 = 1.0 - (hx * hx + hy * hy + hz * hz) / (mu * a);
    return a * (1.0 + std::sqrt(e2 > 0.0 ? e2 : 0.0));
}

}  // namespace

bool PlanetenumlaufSimulation(Himmelskoerper& k, TSimType& sim, TBremsschub& brems) {
    if (!sim_intern::pruefe_sim(sim, true) || !sim_intern::pruefe_koerper(k, "der Raumsonde") ||
        !sim_intern::pruefe_abstand_planar(k, "der Raumsonde"))
        return false;
    const double GM = -std::fabs(SimG * sim.Masse);
    k.Maximum = -1e30;
    k.Minimum = 1e30;
    long long zaehler = 0;
    SondenBahnpunkte.clear();
    Aufzeichner bahn(SondenBahnpunkte);
    const long long intervall = sim.Wegepunkteintervall > 0 ? sim.Wegepunkteintervall : 1;
    const double h = sim.Step;
    bool ergebnis = true;
    Laufwaechter waechter;
    Laufende grund = Laufende::Kriterium;
    for (;;) {
        sim.CurrentVelocity = Laenge2D(k.vx, k.vy);
        const double r = Laenge2D(k.Px, k.Py);
        sim.Currentdistance = r;
        if (r < sim.Radius) {
            ergebnis = false;
            grund = Laufende::Aufschlag;
            break;
        }
        double aT = 0.0;
        if (brems.Masse > brems.Endmasse) {
            brems.Masse -= brems.Massenabnahme;
            aT = brems.Schub / (brems.Massenabnahme * 0.5 + brems.Masse);  // mean mass over the step
        }
        if (r > k.Maximum) k.Maximum = r;
        if (r < k.Minimum) k.Minimum = r;
        const double f = GM / (r * r);
        double ax = f * k.Px / r;
        double ay = f * k.Py / r;
        if (sim.CurrentVelocity > 0.0) {  // thrust against the direction of flight
            ax -= aT * k.vx / sim.CurrentVelocity;
            ay -= aT * k.vy / sim.CurrentVelocity;
        }
        sim_intern::euler_planar(k, ax, ay, h);
        sim.Abbruchzeit += h;
        if (++zaehler % intervall == 0) bahn.add(k.Px, k.Py, 0xFF00FF);
        const double apo = apoapsis(k, -GM);

        const bool nicht_eingefangen = apo <= 0 || apo >= sim.Maxentfernung;
        if (!nicht_eingefangen) {
            grund = Laufende::Kriterium;
            break;
        }
        if (sim.Abbruchzeit > sim.Maxzeit) {
            grund = Laufende::Zeitlimit;
            break;
        }
        if (brems.Masse < brems.Endmasse || sim.Currentdistance > sim.Maxentfernung) {
            grund = Laufende::Kriterium;
            break;
        }
        if (waechter.schritt(grund)) break;
    }
    BahnelementeAusHimmelskoerper(k, sim.Endbahn, sim.Masse);
    setze_ende(grund, waechter.gemacht());
    return ergebnis;
}

// ---------------------------------------------------------------------------
// Orbit decay

double ZerfallFaktor(double h_km, double F, double A, double m, double Ap) {
    const double k = 0.5 * A * ThermosphaerenDichte(h_km, F, Ap) / 2.0;
    return -k / m;
}

bool BahnzerfallSimulation(Himmelskoerper& k, TSimType& sim, double F, double A, double m, double Ap) {
    if (!sim_intern::pruefe_sim(sim, false) || !sim_intern::pruefe_koerper(k, "des Satelliten") ||
        !sim_intern::pruefe_abstand_planar(k, "des Satelliten"))
        return true;
    if (!std::isfinite(F) || !std::isfinite(A) || !std::isfinite(m) || !std::isfinite(Ap) || m <= 0 || A < 0) {
        setze_ende(Laufende::Eingabefehler, 0,
                   "Masse, Fläche, Sonnenfluss und Ap-Index müssen gültige Zahlen sein (Masse größer als 0).");
        return true;
    }
    // Drag table: the density model once per run, one look-up per step.
    std::vector<double> tabelle(ZerfallTabelleMax + 1, 0.0);
    for (int i = ZerfallTabelleMin; i <= ZerfallTabelleMax; ++i)
        tabelle[i] = ZerfallFaktor(i / 10.0, F, A, m, Ap);

    BahnelementeAusHimmelskoerper(k, sim.Startbahn, SimErdmasse);
    const double schritt_m = sim.Wegepunkteintervall;
    double marke = std::sqrt(k.Px * k.Px + k.Py * k.Py) - schritt_m;
    double t = 0.0;
    SondenBahnpunkte.clear();
    Aufzeichner bahn(SondenBahnpunkte);
    const double h = sim.Step;
    const bool zeitgrenze = sim.Maxzeit > 0;
    // Without drag the orbit keeps its shape: when no step within two periods
    // of the start orbit (and one step more) met the atmosphere, none ever
    // will, and the run ends there instead of at a distant cap.
    const double ohne_widerstand_grenze =
        (std::isfinite(sim.Startbahn.Periode) && sim.Startbahn.Periode > 0 && sim.Startbahn.Exzentrizitaet < 1)
            ? 2.0 * sim.Startbahn.Periode + h
            : HUGE_VAL;
    bool widerstand = false;
    Laufwaechter waechter;
    Laufende grund = Laufende::Kriterium;
    std::string meldung;
    for (;;) {
        const double v = Laenge2D(k.vx, k.vy);
        sim.CurrentVelocity = v;
        const double r = Laenge2D(k.Px, k.Py);
        sim.Currentdistance = r;
        const double hoehe = r - SimErdradius;
        double kw = 0.0;
        if (hoehe / 100.0 < ZerfallTabelleGelesen + 1.0) {
            const int i = TruncInt(hoehe / 100.0);
            // Below 80 km the table has no entry: the model itself is used.
            const double faktor = i >= ZerfallTabelleMin ? tabelle[i] : ZerfallFaktor(hoehe / 1000.0, F, A, m, Ap);
            kw = v * v * faktor;
            widerstand = true;
        }
        const double f = SimErdeGM / (r * r);
        double ax = f * k.Px / r;
        double ay = f * k.Py / r;
        if (v > 0.0) {
            ax += kw * k.vx / v;
            ay += kw * k.vy / v;
        }
        sim_intern::euler_planar(k, ax, ay, h);
        t += h;
        if (sim.Currentdistance < marke) {
            BahnelementeAusHimmelskoerper(k, sim.Endbahn, SimErdmasse);
            bahn.add((sim.Endbahn.Peri - SimErdradius) / 1000.0, (sim.Endbahn.apo - SimErdradius) / 1000.0,
                     TruncInt(t));
            marke -= schritt_m;
        }
        if (!(sim.Currentdistance >= sim.Mindist)) {
            grund = Laufende::Kriterium;
            break;
        }
        if (zeitgrenze && t > sim.Maxzeit) {
            grund = Laufende::Zeitlimit;
            break;
        }
        if (!widerstand && t > ohne_widerstand_grenze) {
            grund = Laufende::Zeitlimit;
            meldung = "Die Bahn verläuft ganz oberhalb der Atmosphäre und sinkt nicht. Die Endhöhe wird nie erreicht.";
            break;
        }
        if (waechter.schritt(grund)) break;
    }
    setze_ende(grund, waechter.gemacht(), meldung);
    return true;
}

// ---------------------------------------------------------------------------
// Earth-Moon run

bool ErdeMondSimulation(Himmelskoerper& sonde, Himmelskoerper& mond, TSimType& sim) {
    if (!sim_intern::pruefe_sim(sim, sim.Abbruchkriterium != DistanzErreicht) ||
        !sim_intern::pruefe_koerper(sonde, "der Raumsonde") || !sim_intern::pruefe_koerper(mond, "des Mondes") ||
        !sim_intern::pruefe_abstand_planar(sonde, "der Raumsonde") ||
        !sim_intern::pruefe_abstand_planar(mond, "des Mondes"))
        return true;
    BahnelementeAusHimmelskoerper(sonde, sim.Startbahn, sim.Masse);
    const double GME = -std::fabs(SimG * sim.Masse);
    const double GMM = -std::fabs(SimG * mond.Masse);
    sim.MindistV = 1e30;
    long long zaehler = 0;
    double naechster_wegpunkt = 0.0;
    int c = 0;
    SondenWegpunkte.clear();
    PlanetenWegpunkte.clear();
    SondenBahnpunkte.clear();
    PlanetenBahnpunkte.clear();
    Aufzeichner sonden_weg(SondenWegpunkte), mond_weg(PlanetenWegpunkte);
    Aufzeichner sonden_bahn(SondenBahnpunkte), mond_bahn(PlanetenBahnpunkte);
    const long long intervall = sim.Wegepunkteintervall > 0 ? sim.Wegepunkteintervall : 1;
    const double h = sim.Step;
    // Under "distance reached" a bound probe never ends the run by itself;
    // Maxzeit (when given) and the step cap bound it.
    const bool zeitgrenze = sim.Abbruchkriterium != DistanzErreicht || sim.Maxzeit > 0;
    Laufwaechter waechter;
    Laufende grund = Laufende::Kriterium;
    bool auf_der_erde = false;  // the run ended on the Earth's surface
    bool auf_dem_mond = false;  // the run ended on the Moon's surface
    // The least distance to the Moon with the values that go with it: the
    // speed relative to the Earth, the margin over the Moon's escape speed
    // and the time.
    const auto annaeherung = [&](double d) {
        sim.Mindist = d;
        sim.MindVFlucht = Laenge2D(mond.vx - sonde.vx, mond.vy - sonde.vy) - Fluchtgeschwindigkeit(d, SimMondmasse);
        sim.MindistV = Laenge2D(sonde.vx, sonde.vy);
        sim.Reisedauerplanet = sim.Abbruchzeit;
    };
    // A step that ends below a surface ends at the part s of the step where
    // the move meets it: the probe's position there, its velocity at that
    // moment (the step's change of speed in proportion), and the Moon moved
    // by the same part of its step, so the end state is one state. A probe
    // that starts on the surface stays where it is (s = 0).
    const auto teilschritt = [&](double s, double x0, double y0, double vx0, double vy0, double amx, double amy,
                                 double mx1, double my1) {
        sonde.Px = x0 + s * (sonde.Px - x0);
        sonde.Py = y0 + s * (sonde.Py - y0);
        sonde.vx = vx0 + s * (sonde.vx - vx0);
        sonde.vy = vy0 + s * (sonde.vy - vy0);
        mond.ax = amx;
        mond.ay = amy;
        mond.vx += s * amx * h;
        mond.vy += s * amy * h;
        mond.Px += s * (mx1 - mond.Px);
        mond.Py += s * (my1 - mond.Py);
        sim.Abbruchzeit += s * h;
    };
    for (;;) {
        sim.CurrentVelocity = Laenge2D(sonde.vx, sonde.vy);
        const double r = Laenge2D(sonde.Px, sonde.Py);
        sim.Currentdistance = r;
        if (r < sim.Radius) {
            grund = Laufende::Aufschlag;
            break;
        }

        const double f = GME / (r * r);
        double ax = f * sonde.Px / r;
        double ay = f * sonde.Py / r;
        const double dx = sonde.Px - mond.Px;
        const double dy = sonde.Py - mond.Py;
        const double d = Laenge2D(dx, dy);
        sonde.Currentdistance = d;
        // The greatest distance to the Moon of this run: its own steps (the
        // start included), not a distance kept from before it.
        if (d > sim.Maxentfernung) sim.Maxentfernung = d;
        if (d > sonde.Maximum) sonde.Maximum = d;
        if (d < sonde.Minimum) sonde.Minimum = d;
        if (d > 0.0) {
            const double fm = GMM / (d * d);
            ax += fm * dx / d;
            ay += fm * dy / d;
        }
        const double x0 = sonde.Px, y0 = sonde.Py, vx0 = sonde.vx, vy0 = sonde.vy;
        sim_intern::euler_planar(sonde, ax, ay, h);

        // The Moon's move of this step, under the Earth alone (made below,
        // after the least distance): the surface test needs where the Moon
        // is at the step's end, not where it was.
        const double rm = Laenge2D(mond.Px, mond.Py);
        const double fmo = GME / (rm * rm);
        const double amx = fmo * mond.Px / rm, amy = fmo * mond.Py / rm;
        const double mvx = mond.vx + amx * h, mvy = mond.vy + amy * h;
        const double mx1 = mond.Px + mvx * h, my1 = mond.Py + mvy * h;

        // A step that takes the probe below the Moon's or the Earth's
        // surface ends where it meets the surface: the run stops there, so
        // no report shows a distance below the surface. Against the Moon the
        // move that counts is the one relative to it (both bodies moved).
        if (Laenge2D(sonde.Px - mx1, sonde.Py - my1) < mond.Radius) {
            const double s = sim_intern::anteil_bis_oberflaeche(x0 - mond.Px, y0 - mond.Py, sonde.Px - mx1,
                                                                sonde.Py - my1, mond.Radius);
            teilschritt(s, x0, y0, vx0, vy0, amx, amy, mx1, my1);
            sonde.Currentdistance = mond.Radius;
            sonde.Minimum = std::fmin(sonde.Minimum, mond.Radius);
            annaeherung(mond.Radius);
            auf_dem_mond = true;
            grund = Laufende::Aufschlag;
            break;
        }
        if (sim.Radius > 0 && Laenge2D(sonde.Px, sonde.Py) < sim.Radius) {
            const double s = sim_intern::anteil_bis_oberflaeche(x0, y0, sonde.Px, sonde.Py, sim.Radius);
            teilschritt(s, x0, y0, vx0, vy0, amx, amy, mx1, my1);
            auf_der_erde = true;
            grund = Laufende::Aufschlag;
            break;
        }
        sim.Abbruchzeit += h;

        // The values at the least distance go with the state before the
        // move, as the distance does.
        if (d < sim.Mindist) {
            sim.Mindist = d;
            sim.MindVFlucht = Laenge2D(mond.vx - vx0, mond.vy - vy0) - Fluchtgeschwindigkeit(d, SimMondmasse);
            sim.MindistV = sim.CurrentVelocity;
            sim.Reisedauerplanet = sim.Abbruchzeit;
            if (sim.Mindist - mond.Radius < 0) {
                grund = Laufende::Aufschlag;
                break;
            }
        }

        // The Moon under the Earth alone (the move worked out above).
        sim_intern::euler_planar(mond, amx, amy, h);

        // Colour: blue falls and red rises with each step, green counts the hours.
        const int stunden = static_cast<int>(Trunc(sim.Abbruchzeit / 3600.0) % 256);
        c = (c + 1) % 256;
        const int farbe = 0xFF0000 - c * 0x10000 + stunden * 0x100 + c;

        if (sim.Wegepunkte && sim.Abbruchzeit > naechster_wegpunkt && d < 35000000.0) {
            sonden_weg.add(sonde.Px, sonde.Py, farbe);
            mond_weg.add(mond.Px, mond.Py, 0xFF0000);
            naechster_wegpunkt = sim.Abbruchzeit + 100.0;
        }
        if (++zaehler % intervall == 0) {
            sonden_bahn.add(sonde.Px, sonde.Py, farbe);
            mond_bahn.add(mond.Px, mond.Py, 0xFF0000);
        }

        if (sim.Abbruchkriterium == DistanzErreicht && sim.Currentdistance > sim.zielentfernung) {
            grund = Laufende::Kriterium;
            break;
        }
        if (zeitgrenze && sim.Abbruchzeit > sim.Maxzeit) {
            grund = Laufende::Zeitlimit;
            break;
        }
        if (waechter.schritt(grund)) break;
    }
    // The stop tests and the values at the least distance go by the state
    // before each step's move; once the run has ended the record's distance
    // from the Earth and speed are those after the last step, the state the
    // end orbit is taken from, and the distance to the Moon there counts
    // among the run's least and greatest (a probe on the Earth's surface
    // has its radius as its distance, one on the Moon's the Moon's radius).
    sim.Currentdistance = auf_der_erde ? sim.Radius : Laenge2D(sonde.Px, sonde.Py);
    sim.CurrentVelocity = Laenge2D(sonde.vx, sonde.vy);
    if (!auf_dem_mond) {
        const double d = std::fmax(Laenge2D(sonde.Px - mond.Px, sonde.Py - mond.Py), mond.Radius);
        sonde.Currentdistance = d;
        if (d > sim.Maxentfernung) sim.Maxentfernung = d;
        if (d > sonde.Maximum) sonde.Maximum = d;
        if (d < sonde.Minimum) sonde.Minimum = d;
        if (d < sim.Mindist) annaeherung(d);
    }
    BahnelementeAusHimmelskoerper(sonde, sim.Endbahn, sim.Masse);
    setze_ende(grund, waechter.gemacht());
    return true;
}
