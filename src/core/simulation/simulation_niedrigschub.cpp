// Low-thrust runs: the ion-thrust, sail and drag models and the four
// integrators of simulation_niedrigschub.hpp.

#include "core/simulation/simulation_niedrigschub.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/ganzzahl.hpp"
#include "core/simulation/simulation.hpp"
#include "core/simulation/simulation_intern.hpp"
#include "core/thermosphaere.hpp"
#include "core/umlaufbahnen.hpp"

using sim_intern::Aufzeichner;
using sim_intern::Laufwaechter;
using sim_intern::setze_ende;

namespace {

// Colours of the path points ($BBGGRR, as the charts take them): a powered
// step green, an unpowered one red.
constexpr int kFarbeSchub = 0x008000;
constexpr int kFarbeFrei = 0x0000FF;

// The square of the astronomical unit of the sail's pressure law, m^2.
constexpr double kAEQuadrat = 2.23780267548369e22;
// Light pressure on a fully reflecting sail at 1 AU, uN/m^2.
constexpr double kLichtdruck = 8.9;
// Earth radius of the near-Earth sail's height, km.
constexpr double kErdradiusKm = 6378.1;
// Distance from the centre beyond which a low-thrust orbit change ends, m.
constexpr double kNiedrigschubGrenze = 1e9;
// Fewest engines a reduced thrust runs.
constexpr double kMindestTriebwerke = 0.2;

// Logged orbits of a run, bounded as the path points are.
using Bahnprotokoll = sim_intern::Begrenzer<std::vector<TOrbitalelements>>;

// A run of instants: a step is one when the simulated time before it is
// advanced lies beyond the next instant, which then moves on by the interval.
struct Takt {
    double naechster;
    double intervall;
    bool faellig(double t) {
        if (!(t > naechster)) return false;
        naechster += intervall;
        return true;
    }
};

// Thrust over mass; no acceleration from a mass that is gone or no number.
double beschleunigung(double schub, double masse) { return masse > 0 && std::isfinite(masse) ? schub / masse : 0.0; }

// Whole engines the power P runs; an engine without a power rating runs none.
// Power for every engine (the usual case) is told without the division, so
// the step's thrust does not wait for it.
double ganze_triebwerke(double P, const TIonentriebwerk& tw, int anzahl) {
    if (!(tw.StromTriebwerk > 0) || !(P >= tw.StromTriebwerk)) return 0.0;
    if (anzahl > 0 && P >= anzahl * tw.StromTriebwerk) return anzahl;
    return static_cast<double>(Trunc(std::min(static_cast<double>(anzahl), P / tw.StromTriebwerk)));
}

// A reduced thrust: any share of the engines, never below 0.2.
double reduzierte_triebwerke(double P, const TIonentriebwerk& tw, int anzahl) {
    const double anteil = tw.StromTriebwerk > 0 ? P / tw.StromTriebwerk : 0.0;
    return std::max(std::min(static_cast<double>(anzahl), anteil), kMindestTriebwerke);
}

// Books one step of n engines: propellant from mass and tank, operating
// time, ageing of the supply; the acceleration with the lowered mass,
// doubled for a capture.
double aktiver_schritt(TSimType& sim, double n) {
    TIonentriebwerkType& it = sim.Ionentriebwerk;
    TIonentriebwerksModul& m = it.Modul;
    const double dm = n * it.Triebwerk.Treibstoffverbrauchtriebwerk * sim.Step;
    m.Gewicht -= dm;
    it.Betriebszeit = Trunc(static_cast<double>(it.Betriebszeit) + sim.Step);
    m.Stromversorgung -= m.Stromversorgung * m.Abnahme * sim.Step;
    m.Treibstoff -= dm;
    double a = beschleunigung(n * it.Triebwerk.SchubTriebwerk, m.Gewicht);
    if (it.Settings.Einfangsimulation) a *= 2.0;
    return a;
}

// What a powered step books: operating time, masses, the supply.
struct Schubbuchung {
    double betriebszeit, gewicht, treibstoff, strom;
    static Schubbuchung von(const TIonentriebwerkType& it) {
        return {static_cast<double>(it.Betriebszeit), it.Modul.Gewicht, it.Modul.Treibstoff,
                it.Modul.Stromversorgung};
    }
};

// A step cut short at the surface after the share `anteil` of it: the
// engines ran that share, so the operating time, the propellant and the
// supply's ageing booked for the whole step are cut to it, and the powered
// time never exceeds the flight's.
void teilschritt_buchen(TIonentriebwerkType& it, const Schubbuchung& vorher, double anteil) {
    const auto teil = [anteil](double v0, double v1) { return v0 + anteil * (v1 - v0); };
    it.Betriebszeit = Trunc(teil(vorher.betriebszeit, static_cast<double>(it.Betriebszeit)));
    it.Modul.Gewicht = teil(vorher.gewicht, it.Modul.Gewicht);
    it.Modul.Treibstoff = teil(vorher.treibstoff, it.Modul.Treibstoff);
    it.Modul.Stromversorgung = teil(vorher.strom, it.Modul.Stromversorgung);
}

// Periapsis and apoapsis of a planar state around mu as the element
// conversion gives them: a(1 - e) and a(1 + e), the apoapsis negative for an
// open orbit; NaN without angular momentum or on the parabola.
void planare_apsiden(const Himmelskoerper& k, double mu, double& peri, double& apo) {
    const double r = std::sqrt(k.Px * k.Px + k.Py * k.Py);
    const double v2 = k.vx * k.vx + k.vy * k.vy;
    const double xi = v2 * 0.5 - mu / r;
    if (!(std::fabs(k.Px * k.vy - k.Py * k.vx) > 1e-8) || !(std::fabs(xi) > 1e-8)) {
        peri = apo = std::nan("");
        return;
    }
    const double c1 = v2 - mu / r;
    const double rv = k.Px * k.vx + k.Py * k.vy;
    const double ex = (c1 * k.Px - rv * k.vx) / mu;
    const double ey = (c1 * k.Py - rv * k.vy) / mu;
    const double q = ex * ex + ey * ey;
    const double e = q < 1e-12 ? 0.0 : std::sqrt(q);
    const double a = -mu / (2.0 * xi);
    apo = a + a * e;
    peri = a - a * e;
}

// The checks every low-thrust run makes first.
bool pruefe_lauf(const Himmelskoerper& k, const TSimType& sim) {
    return sim_intern::pruefe_sim(sim, true) && sim_intern::pruefe_koerper(k, "der Raumsonde") &&
           sim_intern::pruefe_abstand_planar(k, "der Raumsonde");
}

bool pruefe_ionenlauf(const Himmelskoerper& k, const TSimType& sim) {
    if (!pruefe_lauf(k, sim)) return false;
    if (sim.Ionentriebwerk.Modul.Anzahl < 0) {
        setze_ende(Laufende::Eingabefehler, 0, "Die Zahl der Triebwerke darf nicht negativ sein.");
        return false;
    }
    return true;
}

constexpr const char* kTreibstoffAufgebraucht = "Der Treibstoff ist aufgebraucht.";
constexpr const char* kMasseVerbraucht = "Die Masse der Raumsonde ist nicht mehr größer als 0.";
constexpr const char* kOrtUngueltig = "Der Ort der Raumsonde ist keine gültige Zahl mehr; die Simulation endet.";
constexpr const char* kApsidenUnbestimmt =
    "Die Bahn hat keine bestimmbaren Apsiden (radiale oder parabolische Bahn); die Simulation endet.";

// The stop test of the ion and sail flights after a step: true while the
// run goes on; otherwise the reason (and a text of its own, if any). Each
// condition reads "go on while it holds", so a NaN ends the run.
bool flug_weiter(const Himmelskoerper& k, const TSimType& sim, bool segel, Laufende& grund,
                 const char*& meldung) {
    grund = Laufende::Kriterium;
    if (!(sim.Abbruchzeit < sim.Maxzeit)) {
        grund = Laufende::Zeitlimit;
        return false;
    }
    const TIonentriebwerkType& it = sim.Ionentriebwerk;
    if (!segel) {
        if (!(it.Modul.Treibstoff >= 0)) {
            meldung = kTreibstoffAufgebraucht;
            return false;
        }
        if (!(it.Modul.Gewicht > 0) || !std::isfinite(it.Modul.Gewicht)) {
            meldung = kMasseVerbraucht;
            return false;
        }
    }
    if (!std::isfinite(sim.Currentdistance)) {
        meldung = kOrtUngueltig;
        return false;
    }
    const TIonentriebwerkSimEinstellungen& s = it.Settings;
    const TOrbitalelements& bahn = sim.Endbahn;
    const auto c3 = [&] {
        const double vc = Tsonne::KreisbahnGeschw(sim.Masse, sim.Currentdistance);
        return sim.CurrentVelocity * sim.CurrentVelocity - 2.0 * vc * vc;
    };
    switch (s.Abbruchbedingung) {
    case ZielPeriunter: return bahn.Peri >= s.Perihel;
    case ZielPeriueber: return bahn.Peri <= s.Perihel;
    case ZielApoueber: return bahn.apo <= s.Aphel;
    case Zielapounter: return bahn.apo >= s.Aphel;
    case Zielvset: return sim.CurrentVelocity <= s.Zielv;
    case Zieldisterreicht:
        return sim.NachInnen ? sim.Currentdistance >= sim.zielentfernung : sim.Currentdistance <= sim.zielentfernung;
    case ZielResttreibstoff: return it.Modul.Treibstoff >= s.Resttreibstoff;
    case Zielfluchtv:
        if (segel) {
            double peri, apo;
            planare_apsiden(k, std::fabs(SimG * sim.Masse), peri, apo);
            return apo > 0;
        }
        return c3() < 0;
    case ZielC3: return segel || c3() < s.c3;
    case ZielSimdauer:
    default: return true;  // only the time limit (also the apsis run's value 10)
    }
}

// The thrust switch of the next step: off while the motion goes the wrong
// way (inward or outward as Richtung asks) or outside the distance band.
bool schub_erlaubt(const TIonentriebwerkSimEinstellungen& s, double r_vorher, double r) {
    if (s.Richtung == TIonentriebwerkRichtung::NachInnen && r > r_vorher) return false;
    if (s.Richtung == TIonentriebwerkRichtung::NachAussen && r < r_vorher) return false;
    if (!s.KeineDistanz && (r < s.EntfernungStart || r > s.EntfernungEnde)) return false;
    return true;
}

// Gravity toward the origin plus the thrust (tx, ty), then the Euler move;
// r is the distance before the move. Returns the distance after it.
double schritt(Himmelskoerper& k, double GM, double r, double tx, double ty, double h) {
    const double g = GM / (r * r);
    sim_intern::euler_planar(k, g * k.Px / r + tx, g * k.Py / r + ty, h);
    return std::sqrt(k.Px * k.Px + k.Py * k.Py);
}

// What the ion flight and the sail flight share: the start, the step with
// the thrust along the turned velocity, the extremes, the waypoints and the
// orbit log, the stop test and the end. `beschleunigung_von(k, sim, r, v)`
// gives the acceleration of the step (0 when unpowered); `nach_dem_schritt(r
// before, r after, time of the step)` sets the thrust switch of the next
// step.
//
// A step that takes the probe below the central body's surface (sim.Radius,
// when above 0) ends the flight on it, as Oberflaechenstopp::AufDerOberflaeche
// ends a coast: the probe is put where the step's straight move meets the
// surface, with its velocity of that moment, the step counts that part of its time only, the distance after it
// is the surface (the extremes and the report's least distance with it), and
// with path points that point ends the path. The flight would otherwise go
// on through the body (and the sail's thermosphere grows without bound
// below the surface).
template <class Schub, class Weiterschalten>
void flug(Himmelskoerper& k, TSimType& sim, bool segel, bool extreme_kopieren, Schub&& beschleunigung_von,
          Weiterschalten&& nach_dem_schritt) {
    TIonentriebwerkType& it = sim.Ionentriebwerk;
    sim.Abbruchzeit = 0.0;
    Takt wegpunkt{0.0, static_cast<double>(sim.Wegepunkteintervall)};
    Takt bahnlog{0.0, it.ZwischenbahnenIntervall * 86400.0};
    if (sim.Clearwegepunkte) {
        SondenBahnpunkte.clear();
        Zwischenbahnenliste.clear();
    }
    Aufzeichner bahn(SondenBahnpunkte);
    Bahnprotokoll protokoll(Zwischenbahnenliste);
    BahnelementeAusHimmelskoerper(k, sim.Startbahn, sim.Masse);
    sim.Endbahn = sim.Startbahn;

    const double GM = -std::fabs(SimG * sim.Masse);
    const double h = sim.Step;
    Laufwaechter waechter;
    Laufende grund = Laufende::Zeitlimit;
    const char* meldung = nullptr;
    for (;;) {
        const double r = std::sqrt(k.Px * k.Px + k.Py * k.Py);
        sim.Currentdistance = r;
        const double v = std::sqrt(k.vx * k.vx + k.vy * k.vy);
        sim.CurrentVelocity = v;
        const Schubbuchung vor_dem_schub = Schubbuchung::von(sim.Ionentriebwerk);
        const double a = v > 0 ? beschleunigung_von(k, sim, r) : 0.0;
        double tx = 0.0, ty = 0.0;
        if (a != 0.0) SchubRichtungGedreht(k, sim, tx, ty, a);
        const double x0 = k.Px, y0 = k.Py;
        double r_neu = schritt(k, GM, r, tx, ty, h);
        double dt = h;
        const bool aufschlag = sim.Radius > 0 && r_neu < sim.Radius;
        if (aufschlag) {
            dt = sim_intern::auf_oberflaeche_nach_schritt(k, x0, y0, sim.Radius, h) * h;
            teilschritt_buchen(sim.Ionentriebwerk, vor_dem_schub, dt / h);
            // Below the surface only a probe that started there.
            r_neu = std::fmin(r, sim.Radius);
        }
        sim.Currentdistance = r_neu;
        if (r_neu > k.Maximum) k.Maximum = r_neu;
        if (r_neu < k.Minimum) k.Minimum = r_neu;
        if (extreme_kopieren) {
            sim.Maxentfernung = k.Maximum;
            sim.Mindist = k.Minimum;
        }
        nach_dem_schritt(r, r_neu, dt);
        const bool punkt = wegpunkt.faellig(sim.Abbruchzeit);
        if (punkt || aufschlag) {
            if (sim.Wegepunkte) bahn.add(k.Px, k.Py, a != 0.0 ? kFarbeSchub : kFarbeFrei);
            BahnelementeAusHimmelskoerper(k, sim.Endbahn, sim.Masse);
        }
        if (it.Zwischenbahnen && bahnlog.faellig(sim.Abbruchzeit)) {
            TOrbitalelements e;
            BahnelementeAusHimmelskoerper(k, e, sim.Masse);
            protokoll.add(e);
        }
        sim.Abbruchzeit += dt;
        if (aufschlag) {
            grund = Laufende::Aufschlag;
            break;
        }
        if (!flug_weiter(k, sim, segel, grund, meldung)) break;
        if (waechter.schritt(grund)) break;
    }
    // The thrust and the stop test go by the speed before each step's move;
    // once the flight has ended the record's speed is that after the last
    // step, of the state its end distance and end orbit belong to.
    sim.CurrentVelocity = std::sqrt(k.vx * k.vx + k.vy * k.vy);
    BahnelementeAusHimmelskoerper(k, sim.Endbahn, sim.Masse);
    setze_ende(grund, waechter.gemacht(), meldung ? meldung : "");
}

// The low-thrust orbit change: its thrust windows and target test over the
// apsides of the current orbit.
class Bahnaenderung {
public:
    Bahnaenderung(TNiedrigschubTriebwerk& tw, TNiedrigschubBetrieb& b, const Himmelskoerper& k, TSimType& sim)
        : tw_(tw),
          b_(b),
          sim_(sim),
          planet_(sim.Radius / 1000.0, sim.Masse),
          mu_(std::fabs(SimG * sim.Masse)),
          hA_((sim.Startbahn.apo - sim.Radius) / sim.Faktor),
          hP_((sim.Startbahn.Peri - sim.Radius) / sim.Faktor),
          RA_((b.ZielApo + k.Radius) * 1000.0),
          RP_((b.ZielPeri + k.Radius) * 1000.0),
          dm_(std::fabs(tw.Anzahl * tw.Durchsatz * sim.Step)),
          peri_(sim.Endbahn.Peri),
          apo_(sim.Endbahn.apo) {
        planet_.Withradius = false;  // centre distances
    }

    // The thrust acceleration of the step (negative when braking).
    double schub() {
        const double h = hoehe(sim_.Currentdistance);
        if (b_.C3Modus && apo_ < 0) return anwenden();
        const bool heben = tw_.Schub > 0;
        switch (b_.Modus) {
        case 0: return std::fabs(h - hP_) > b_.AbstandPeri ? 0.0 : anwenden();
        case 1: return std::fabs(hA_ - h) > b_.AbstandApo ? 0.0 : anwenden();
        case 2: {
            const double h_apo = hoehe(apo_);
            const double h_peri = hoehe(peri_);
            if (std::fabs(h - hP_) < b_.AbstandPeri) {
                if (heben ? h_apo > b_.ZielApo || h_apo < 0 : h_apo < b_.ZielApo || h_apo < 0) return 0.0;
            }
            if (std::fabs(hA_ - h) < b_.AbstandApo) {
                if (heben ? h_peri > b_.ZielPeri : h_peri < b_.ZielPeri) return 0.0;
            }
            return anwenden();
        }
        default: return anwenden();
        }
    }

    // A logged orbit: the heights of the thrust windows follow it.
    void bahn_geloggt(const TOrbitalelements& e) {
        hA_ = hoehe(e.apo);
        hP_ = hoehe(e.Peri);
    }

    // The target test on the state after the move: true = stop; also true
    // when the stop command was given. Apsides that are no numbers meet no
    // target (see apsiden_bestimmt).
    bool ziel_erreicht(const Himmelskoerper& k) {
        planare_apsiden(k, mu_, peri_, apo_);
        bool stop = false;
        if (b_.C3Modus) {
            planet_.Setperigaeum(peri_ / 1000.0);
            planet_.Setapogaeum(apo_ / 1000.0);
            const double v_esc = planet_.Fluchtgeschwindigkeit();
            const double v_t = std::sqrt(v_esc * v_esc + b_.ZielC3 * 1e6);
            stop = planet_.Ellipsengeschwindigkeit(planet_.Perigaeum(), planet_.Apogaeum(), planet_.Perigaeum()) > v_t;
        } else if (apo_ < 0) {
            stop = true;
        } else if (tw_.Schub > 0) {
            stop = b_.Modus == 0 ? apo_ > RA_
                 : b_.Modus == 1 ? peri_ > RP_
                 : b_.Modus == 2 ? apo_ > RA_ && peri_ > RP_
                                 : false;
        } else {
            stop = b_.Modus == 0 ? apo_ < RA_
                 : b_.Modus == 1 ? peri_ < RP_
                 : b_.Modus == 2 ? apo_ < RA_ && peri_ < RP_
                                 : false;
        }
        return stop || SimulationAbgebrochen();
    }

    // False when the last target test saw no numbers for the apsides (a
    // radial or exactly parabolic state): every comparison of the test fails
    // then, so the run ends instead of going on blind.
    bool apsiden_bestimmt() const { return std::isfinite(peri_) && std::isfinite(apo_); }

private:
    double hoehe(double abstand) const { return (abstand - sim_.Radius) / sim_.Faktor; }
    double anwenden() {
        const double a = beschleunigung(tw_.Anzahl * tw_.Schub, tw_.Masse);
        sim_.Gesamtzeit += sim_.Step;
        tw_.Masse -= dm_;
        return a;
    }

    TNiedrigschubTriebwerk& tw_;
    const TNiedrigschubBetrieb& b_;
    TSimType& sim_;
    TPlanet planet_;
    double mu_;
    double hA_, hP_;  // heights of the thrust windows, km
    double RA_, RP_;  // target apsides, m
    double dm_;       // propellant per powered step, kg
    double peri_, apo_;  // apsides of the orbit the tests see, m
};

}  // namespace

// ---------------------------------------------------------------------------
// Power and thrust models

double VerfuegbareLeistung(const TIonentriebwerksModul& modul, double r) {
    double P = modul.Stromversorgung;
    if (modul.SolareStromversorgung) {
        const double q = NiedrigschubAE / r;
        P = modul.Stromversorgung * q * q;
    }
    if (modul.Maxwatt < P) P = modul.Maxwatt;
    return P - modul.Eigenstromversorgung;
}

double IonenschubSolar(Himmelskoerper& /*sonde*/, TSimType& sim) {
    const TIonentriebwerkType& it = sim.Ionentriebwerk;
    const double P = VerfuegbareLeistung(it.Modul, sim.Currentdistance);
    const double n = it.Triebwerk.ErlaubeSchubreduktion ? reduzierte_triebwerke(P, it.Triebwerk, it.Modul.Anzahl)
                                                         : ganze_triebwerke(P, it.Triebwerk, it.Modul.Anzahl);
    return aktiver_schritt(sim, n);
}

double IonenschubKonstant(Himmelskoerper& /*sonde*/, TSimType& sim) {
    const TIonentriebwerkType& it = sim.Ionentriebwerk;
    const double P = it.Modul.Stromversorgung - it.Modul.Eigenstromversorgung;
    return aktiver_schritt(sim, ganze_triebwerke(P, it.Triebwerk, it.Modul.Anzahl));
}

double IonenschubSchatten(Himmelskoerper& sonde, TSimType& sim) {
    if (sonde.Px < 0 && std::fabs(sonde.Py) < sim.Radius) return 0.0;  // behind the planet
    const TIonentriebwerkType& it = sim.Ionentriebwerk;
    const double P = std::min(it.Modul.Stromversorgung, it.Modul.Maxwatt);
    return aktiver_schritt(sim, ganze_triebwerke(P, it.Triebwerk, it.Modul.Anzahl));
}

double IonenschubAus(Himmelskoerper& /*sonde*/, TSimType& /*sim*/) { return 0.0; }

double SpiralSchub(Himmelskoerper& /*sonde*/, TSimType& sim) {
    TIonentriebwerkType& it = sim.Ionentriebwerk;
    TIonentriebwerksModul& m = it.Modul;
    const double n = m.Anzahl;
    const double dm = n * it.Triebwerk.Treibstoffverbrauchtriebwerk * sim.Step;
    m.Gewicht -= dm;
    it.Betriebszeit = Trunc(static_cast<double>(it.Betriebszeit) + sim.Step);
    m.Treibstoff -= dm;
    return 2.0 * beschleunigung(n * it.Triebwerk.SchubTriebwerk, m.Gewicht);
}

// ---------------------------------------------------------------------------
// Sail and drag

double ThermosphaerenWiderstand(double h, double F, double A, double Ap, double v) {
    return v * v * 0.5 * A * ThermosphaerenDichte(h, F, Ap) / 2.0;
}

double SonnensegelBeschleunigung(const TSimType& sim, double r) {
    const TSonnensegeltyp& s = sim.Sonnensegel;
    const double flaeche = s.Flache * s.Reflexion / 1000000.0;
    if (!sim.Ionentriebwerk.BetriebBeiBerErde) return flaeche * (kAEQuadrat / (r * r)) * kLichtdruck / s.Masse;
    const double D = ThermosphaerenWiderstand(r / 1000.0 - kErdradiusKm, s.SFU, s.Flache, s.Ap, sim.CurrentVelocity);
    return flaeche * kLichtdruck / s.Masse - D / s.Masse;
}

// ---------------------------------------------------------------------------
// Integrators

void IonenSpiralSimulation(Himmelskoerper& k, TSimType& sim) {
    if (!pruefe_ionenlauf(k, sim)) return;
    if (sim.Clearwegepunkte) SondenBahnpunkte.clear();
    Aufzeichner bahn(SondenBahnpunkte);
    BahnelementeAusHimmelskoerper(k, sim.Startbahn, sim.Masse);
    Takt wegpunkt{0.0, static_cast<double>(sim.Wegepunkteintervall)};
    const TIonentriebwerksModul& modul = sim.Ionentriebwerk.Modul;

    const double GM = -std::fabs(SimG * sim.Masse);
    const double h = sim.Step;
    Laufwaechter waechter;
    Laufende grund = Laufende::Zeitlimit;
    const char* meldung = nullptr;
    for (;;) {
        const double r = std::sqrt(k.Px * k.Px + k.Py * k.Py);
        k.Currentdistance = r;
        sim.Currentdistance = r;
        const double v = std::sqrt(k.vx * k.vx + k.vy * k.vy);
        sim.CurrentVelocity = v;
        // Against the direction of flight: the spiral brakes.
        const Schubbuchung vor_dem_schub = Schubbuchung::von(sim.Ionentriebwerk);
        const double a = v > 0 ? SpiralSchub(k, sim) : 0.0;
        const double tx = a != 0.0 ? -k.vx * a / v : 0.0;
        const double ty = a != 0.0 ? -k.vy * a / v : 0.0;
        const double x0 = k.Px, y0 = k.Py;
        const double r_neu = schritt(k, GM, r, tx, ty, h);
        // The surface (sim.Radius): the probe stops where its move meets it
        // instead of spiralling on through the body.
        if (sim.Radius > 0 && r_neu < sim.Radius) {
            const double s = sim_intern::auf_oberflaeche_nach_schritt(k, x0, y0, sim.Radius, h);
            teilschritt_buchen(sim.Ionentriebwerk, vor_dem_schub, s);
            const double r_ende = std::fmin(r, sim.Radius);
            k.Currentdistance = sim.Currentdistance = r_ende;
            if (r_ende < k.Minimum) k.Minimum = r_ende;
            if (sim.Wegepunkte) bahn.add(k.Px, k.Py, 0);
            sim.Abbruchzeit += s * h;
            grund = Laufende::Aufschlag;
            break;
        }
        k.Currentdistance = r_neu;
        if (r_neu > k.Maximum) k.Maximum = r_neu;
        if (r_neu < k.Minimum) k.Minimum = r_neu;
        if (wegpunkt.faellig(sim.Abbruchzeit) && sim.Wegepunkte) bahn.add(k.Px, k.Py, 0);
        sim.Abbruchzeit += h;

        grund = Laufende::Kriterium;
        if (!(modul.Treibstoff >= 0)) {
            meldung = kTreibstoffAufgebraucht;
            break;
        }
        if (!(modul.Gewicht > 0) || !std::isfinite(modul.Gewicht)) {
            meldung = kMasseVerbraucht;
            break;
        }
        if (!std::isfinite(r_neu)) {
            meldung = kOrtUngueltig;
            break;
        }
        if (!(r_neu < sim.Maxentfernung)) break;
        if (!(sim.Abbruchzeit <= sim.Maxzeit)) {
            grund = Laufende::Zeitlimit;
            break;
        }
        if (waechter.schritt(grund)) break;
    }
    // The record's distance and speed go by the state before each step's
    // move; once the spiral has ended they are those after the last step,
    // as the probe's end distance and the end orbit are (a spiral that hit
    // the surface set its distance there).
    if (grund != Laufende::Aufschlag) sim.Currentdistance = k.Currentdistance;
    sim.CurrentVelocity = std::sqrt(k.vx * k.vx + k.vy * k.vy);
    BahnelementeAusHimmelskoerper(k, sim.Endbahn, sim.Masse);
    k.Currentdistance = (k.Currentdistance - k.Radius) / 1000.0;
    k.Maximum = (k.Maximum - k.Radius) / 1000.0;
    k.Minimum = HoeheUeberOberflaeche(k.Minimum, k.Radius) / 1000.0;
    setze_ende(grund, waechter.gemacht(), meldung ? meldung : "");
}

void IonenantriebFlugSimulation(Himmelskoerper& k, TSimType& sim) {
    if (!pruefe_ionenlauf(k, sim)) return;
    const TIonentriebwerkType& it = sim.Ionentriebwerk;
    TSchubFunktion gewaehlt = it.BetriebBeiBerErde ? IonenschubSchatten : IonenschubSolar;
    if (!it.Modul.SolareStromversorgung) gewaehlt = IonenschubKonstant;
    TSchubFunktion aktiv = gewaehlt;
    flug(
        k, sim, false, true, [&aktiv](Himmelskoerper& sonde, TSimType& s, double) { return aktiv(sonde, s); },
        [&](double r_vorher, double r, double) {
            aktiv = schub_erlaubt(it.Settings, r_vorher, r) ? gewaehlt : IonenschubAus;
        });
}

void SonnensegelFlugSimulation(Himmelskoerper& k, TSimType& sim) {
    if (!pruefe_lauf(k, sim)) return;
    const TSonnensegeltyp& s = sim.Sonnensegel;
    if (!std::isfinite(s.Flache) || !std::isfinite(s.Reflexion) || !std::isfinite(s.SFU) || !std::isfinite(s.Ap)) {
        setze_ende(Laufende::Eingabefehler, 0,
                   "Fläche, Reflexion, Sonnenfluss und Ap-Index des Sonnensegels müssen gültige Zahlen sein.");
        return;
    }
    if (!(s.Masse > 0) || !std::isfinite(s.Masse)) {
        setze_ende(Laufende::Eingabefehler, 0, "Die Masse des Sonnensegels muss eine Zahl größer als 0 sein.");
        return;
    }
    // The least and greatest distance of the flight, its start included,
    // for the run report: the least with the speed, the time and the margin
    // below the escape speed there. (The probe's own Minimum and Maximum
    // follow the common step.) Without them the report would read the
    // record's earlier values, 0 in a fresh one: a least distance at the
    // centre and an impact on a flight that never came near the surface.
    const auto annaeherung = [&sim](double r, double v, double t) {
        sim.Mindist = r;
        sim.MindistV = v;
        sim.Reisedauerplanet = t;
        sim.MindVFlucht = Fluchtgeschwindigkeit(r, sim.Masse) - v;
    };
    const double r0 = Laenge2D(k.Px, k.Py);
    annaeherung(r0, Laenge2D(k.vx, k.vy), 0.0);
    sim.Maxentfernung = r0;
    bool an = true;
    flug(
        k, sim, true, false,
        [&an](Himmelskoerper&, TSimType& sim_, double r) { return an ? SonnensegelBeschleunigung(sim_, r) : 0.0; },
        [&](double r_vorher, double r, double dt) {
            an = schub_erlaubt(sim.Ionentriebwerk.Settings, r_vorher, r);
            if (r < sim.Mindist) annaeherung(r, Laenge2D(k.vx, k.vy), sim.Abbruchzeit + dt);
            if (r > sim.Maxentfernung) sim.Maxentfernung = r;
        });
}

bool NiedrigschubSimulation(TNiedrigschubTriebwerk& tw, TNiedrigschubBetrieb& b, Himmelskoerper& k, TSimType& sim) {
    if (!pruefe_lauf(k, sim)) return false;
    if (!(tw.Masse > 0) || !std::isfinite(tw.Masse) || !std::isfinite(tw.Leermasse) || !std::isfinite(tw.Schub) ||
        !std::isfinite(tw.Durchsatz) || tw.Anzahl < 0) {
        setze_ende(Laufende::Eingabefehler, 0,
                   "Schub, Durchsatz, Masse und Leermasse müssen gültige Zahlen sein, die Masse größer als 0, die "
                   "Zahl der Triebwerke nicht negativ.");
        return false;
    }
    if (!(sim.Faktor > 0) || !std::isfinite(sim.Faktor) || !std::isfinite(sim.Radius)) {
        setze_ende(Laufende::Eingabefehler, 0, "Radius und Maßstab des Zentralkörpers müssen gültige Zahlen sein.");
        return false;
    }
    Bahnaenderung lauf(tw, b, k, sim);
    Bahnprotokoll protokoll(Zwischenbahnenliste);
    double periode = sim.Startbahn.Periode;  // about one orbit between two logs
    double seit_log = 0.0;

    const double GM = -std::fabs(SimG * sim.Masse);
    const double h = sim.Step;
    Laufwaechter waechter;
    Laufende grund = Laufende::Kriterium;
    const char* meldung = nullptr;
    bool stop = false;
    for (;;) {
        const double r = std::sqrt(k.Px * k.Px + k.Py * k.Py);
        sim.Currentdistance = r;
        const double v = std::sqrt(k.vx * k.vx + k.vy * k.vy);
        sim.CurrentVelocity = v;
        const double a = v > 0 ? lauf.schub() : 0.0;
        const double tx = a != 0.0 ? k.vx / v * a : 0.0;
        const double ty = a != 0.0 ? k.vy / v * a : 0.0;
        schritt(k, GM, r, tx, ty, h);
        if (r < k.Minimum) k.Minimum = r;
        if (sim.Wegepunkte && seit_log > periode) {
            BahnelementeAusHimmelskoerper(k, sim.Endbahn, sim.Masse);
            protokoll.add(sim.Endbahn);
            lauf.bahn_geloggt(sim.Endbahn);
            periode = sim.Endbahn.Periode;
            seit_log = 0.0;
        }
        seit_log += h;
        sim.Abbruchzeit += h;
        stop = lauf.ziel_erreicht(k);
        if (stop) {
            grund = SimulationAbgebrochen() ? Laufende::Abbruch : Laufende::Kriterium;
            break;
        }
        if (!lauf.apsiden_bestimmt()) {
            const bool zahlen = std::isfinite(k.Px) && std::isfinite(k.Py) && std::isfinite(k.vx) && std::isfinite(k.vy);
            meldung = zahlen ? kApsidenUnbestimmt : kOrtUngueltig;
            break;
        }
        if (!(sim.Abbruchzeit <= sim.Maxzeit)) {
            grund = Laufende::Zeitlimit;
            break;
        }
        if (!(tw.Masse >= tw.Leermasse) || !(tw.Masse > 0)) {
            meldung = "Die Masse ist auf die Leermasse gesunken.";
            break;
        }
        if (!(r <= kNiedrigschubGrenze)) {
            meldung = std::isfinite(r) ? "Die Raumsonde hat sich mehr als 1 Million km vom Zentralkörper entfernt."
                                       : kOrtUngueltig;
            break;
        }
        if (waechter.schritt(grund)) {
            stop = grund == Laufende::Abbruch;  // the target test answers true under the stop command
            break;
        }
    }
    // The thrust windows go by the distance and speed before each step's
    // move; once the run has ended the record holds those after the last
    // step, of the state the end orbit is taken from.
    sim.Currentdistance = std::sqrt(k.Px * k.Px + k.Py * k.Py);
    sim.CurrentVelocity = std::sqrt(k.vx * k.vx + k.vy * k.vy);
    BahnelementeAusHimmelskoerper(k, sim.Endbahn, sim.Masse);
    setze_ende(grund, waechter.gemacht(), meldung ? meldung : "");
    return stop;
}
