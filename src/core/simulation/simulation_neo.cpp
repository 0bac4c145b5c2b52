// Near-Earth-object runs: bodies around the Sun fixed at the origin; the two
// bodies of a comparison run feel no pull of each other.

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "core/simulation/simulation.hpp"
#include "core/konstanten.hpp"
#include "core/simulation/simulation_intern.hpp"

using sim_intern::Aufzeichner;
using sim_intern::Laufwaechter;
using sim_intern::setze_ende;

namespace {

// (1 AU)^2 in m^2: radiation and solar power fall with (1 AU / r)^2.
constexpr double AE2 = 2.23780267548369e22;
// The Earth's radius of the fly-by's hit test, m.
constexpr double erdradius = 6378100.0;
// Samples of the distance series: one when more than a day has passed.
constexpr double tag = 86400.0;

// The state of a body in a step loop, held in local variables (through the
// body record every step would go through memory) and written back when the
// loop ends.
struct Zustand {
    double ax, ay, az, vx, vy, vz, Px, Py, Pz, r;
    explicit Zustand(const Himmelskoerper& k)
        : ax(k.ax), ay(k.ay), az(k.az), vx(k.vx), vy(k.vy), vz(k.vz), Px(k.Px), Py(k.Py), Pz(k.Pz),
          r(k.Currentdistance) {}
    void zurueck(Himmelskoerper& k) const {
        k.ax = ax, k.ay = ay, k.az = az;
        k.vx = vx, k.vy = vy, k.vz = vz;
        k.Px = Px, k.Py = Py, k.Pz = Pz;
        k.Currentdistance = r;
    }
    // The factor c of the Sun's pull c * P (SimSonneGM / r^2 along the unit
    // position); sets r and r^2. A body with an extra radial push adds a / r
    // to c, so without a push both bodies take exactly the same step.
    double sonnen_faktor(double& r2) {
        r2 = Px * Px + Py * Py + Pz * Pz;
        r = std::sqrt(r2);
        return SimSonneGM * (1.0 / (r2 * r));
    }
    // The Euler step: velocity first, then the position with the new velocity.
    void schritt(double bx, double by, double bz, double h) {
        ax = bx, ay = by, az = bz;
        vx += bx * h;
        vy += by * h;
        vz += bz * h;
        Px += vx * h;
        Py += vy * h;
        Pz += vz * h;
    }
    // One step under the Sun alone.
    void sonne(double h) {
        double r2;
        const double c = sonnen_faktor(r2);
        schritt(c * Px, c * Py, c * Pz, h);
    }
};

bool pruefe_neo(const Himmelskoerper& k1, const Himmelskoerper& k2, const TSimType& sim, bool zeit_noetig) {
    if (!sim_intern::pruefe_sim(sim, zeit_noetig) || !sim_intern::pruefe_koerper(k1, "des ersten Körpers") ||
        !sim_intern::pruefe_koerper(k2, "des zweiten Körpers"))
        return false;
    if ((k1.Px == 0 && k1.Py == 0 && k1.Pz == 0) || (k2.Px == 0 && k2.Py == 0 && k2.Pz == 0)) {
        setze_ende(Laufende::Eingabefehler, 0, "Ein Körper liegt im Mittelpunkt der Sonne.");
        return false;
    }
    return true;
}

// The runs with a duration refuse a duration of 0 as well: they would make a
// step the user did not ask for.
bool pruefe_dauer(const TSimType& sim) {
    if (!(sim.Maxzeit > 0)) {
        setze_ende(Laufende::Eingabefehler, 0, "Die Simulationsdauer muss größer als 0 sein.");
        return false;
    }
    return true;
}

// Room for one sample a day (within the recorder's cap), so the step loop
// itself does not allocate.
void platz_fuer_tage(TMesswerte& werte, const TSimType& sim) {
    const double tage = std::min(sim.Maxzeit / tag + 2.0, static_cast<double>(MaxBahnpunkte()));
    werte.reserve(werte.size() + static_cast<std::size_t>(tage));
}

// The daily sample of the comparison runs: after more than a day, the n-th
// sample (n / 365 years, distance in km).
struct Tagesprobe {
    Aufzeichner punkte;
    double uhr = 0.0;
    long long n = 0;
    explicit Tagesprobe(TMesswerte& werte) : punkte(werte) {}
    void schritt(double h, const Zustand& k1, const Zustand& k2) {
        uhr += h;
        if (uhr > tag) {
            ++n;
            punkte.add(static_cast<double>(n) / 365.0,
                       Laenge3D(k2.Px - k1.Px, k2.Py - k1.Py, k2.Pz - k1.Pz) / 1000.0, 0);
            uhr = 0.0;
        }
    }
};

// After a comparison run ended by its duration or its own criterion, both
// bodies go on until body 2 is beyond 1 AU (ZweiKoerperBisEineAE records how
// that ended); a stopped run keeps its own end.
void weiter_bis_eine_ae(Himmelskoerper& k1, Himmelskoerper& k2, TSimType& sim, Laufende grund,
                        long long schritte) {
    if (grund == Laufende::Abbruch || grund == Laufende::Schrittlimit) {
        setze_ende(grund, schritte);
        return;
    }
    ZweiKoerperBisEineAE(k1, k2, sim);
}

}  // namespace

void ZweiKoerperBisEineAE(Himmelskoerper& k1, Himmelskoerper& k2, TSimType& sim) {
    if (!pruefe_neo(k1, k2, sim, false)) return;
    // A body on a closed orbit that does not pass 1 AU within two of its
    // periods never will: that bounds the search.
    TOrbitalelements bahn;
    BahnelementeAusZustand(k2, bahn, -SimSonneGM / SimG);
    const double grenze = (std::isfinite(bahn.Periode) && bahn.Periode > 0 && bahn.Exzentrizitaet < 1)
                              ? 2.0 * bahn.Periode + 86400.0
                              : HUGE_VAL;
    const double h = sim.Step;
    double t = 0.0;
    Zustand a(k1), b(k2);
    Laufwaechter waechter;
    Laufende grund = Laufende::Kriterium;
    for (;;) {
        a.sonne(h);
        b.sonne(h);
        t += h;
        if (b.r > SimEineAE) break;
        if (t > grenze) {
            grund = Laufende::Zeitlimit;
            break;
        }
        if (waechter.schritt(grund)) break;
    }
    a.zurueck(k1);
    b.zurueck(k2);
    setze_ende(grund, waechter.gemacht(),
               grund == Laufende::Zeitlimit ? "Der zweite Körper erreicht nicht 1 AE Sonnenabstand." : "");
}

void NEOAnnaeherungSimulation(Himmelskoerper& k1, Himmelskoerper& k2, TSimType& sim) {
    if (!pruefe_neo(k1, k2, sim, true)) return;
    if (sim.Wegepunkte) {
        SondenBahnpunkte.clear();
        platz_fuer_tage(SondenBahnpunkte, sim);
    }
    Aufzeichner bahn(SondenBahnpunkte);
    double tagsumme = 0.0;
    const double h = sim.Step;
    Zustand a(k1), b(k2);
    Laufwaechter waechter;
    Laufende grund = Laufende::Zeitlimit;
    for (;;) {
        a.sonne(h);
        b.sonne(h);
        sim.Abbruchzeit += h;
        tagsumme += h;
        if (tagsumme > tag && sim.Wegepunkte) {
            bahn.add(sim.Abbruchzeit / 365.0 / 86400.0, Laenge3D(a.Px - b.Px, a.Py - b.Py, a.Pz - b.Pz) / 1000.0, 0);
            tagsumme = 0.0;
        }
        if (sim.Abbruchzeit > sim.Maxzeit) break;
        if (waechter.schritt(grund)) break;
    }
    a.zurueck(k1);
    b.zurueck(k2);
    sim.Currentdistance = k1.Currentdistance;
    setze_ende(grund, waechter.gemacht());
}

bool NEOBisErdabstand(Himmelskoerper& k, TSimType& sim) {
    if (!sim_intern::pruefe_sim(sim, false) || !sim_intern::pruefe_koerper(k, "des Objekts") ||
        !sim_intern::pruefe_abstand_planar(k, "des Objekts"))
        return false;
    if (!std::isfinite(sim.zielentfernung)) {
        setze_ende(Laufende::Eingabefehler, 0, "Der Zielabstand ist keine gültige Zahl.");
        return false;
    }
    // The object reaches every distance of its orbit within one period.
    TOrbitalelements bahn;
    BahnelementeAusZustand(k.Px, k.Py, 0.0, k.vx, k.vy, 0.0, bahn, konst::Sonnenmasse);
    const double grenze =
        (std::isfinite(bahn.Periode) && bahn.Periode > 0 && bahn.Exzentrizitaet < 1) ? bahn.Periode : HUGE_VAL;
    const double h = sim.Step;
    sim.Abbruchzeit = 0.0;
    Laufwaechter waechter;
    Laufende grund = Laufende::Kriterium;
    std::string meldung;
    for (;;) {
        const double r = Laenge2D(k.Px, k.Py);
        k.Currentdistance = r;
        const double f = SimSonneGM / (r * r);
        sim_intern::euler_planar(k, f * k.Px / r, f * k.Py / r, h);
        sim.Abbruchzeit += h;
        if (r > sim.zielentfernung) break;
        if (sim.Abbruchzeit > grenze) {
            grund = Laufende::Zeitlimit;
            meldung = "Das Objekt erreicht den Abstand von der Sonne innerhalb eines Umlaufs nicht.";
            break;
        }
        if (waechter.schritt(grund)) break;
    }
    setze_ende(grund, waechter.gemacht(), meldung);
    return grund == Laufende::Kriterium;
}

void NEOVorbeiflugSimulation(Himmelskoerper& objekt, Himmelskoerper& erde, TSimType& sim, TMesswerte& werte) {
    if (!sim_intern::pruefe_sim(sim, true) || !sim_intern::pruefe_koerper(objekt, "des Objekts") ||
        !sim_intern::pruefe_koerper(erde, "der Erde") || !sim_intern::pruefe_abstand_planar(objekt, "des Objekts") ||
        !sim_intern::pruefe_abstand_planar(erde, "der Erde"))
        return;
    if (!std::isfinite(erde.Masse)) {
        setze_ende(Laufende::Eingabefehler, 0, "Die Masse der Erde ist keine gültige Zahl.");
        return;
    }
    TDVRecord& dv = sim.Geschwindigkeitsaenderung;
    sim.Abbruchzeit = 0.0;
    erde.GM = -SimG * erde.Masse;
    sim.Mindist = 1e20;
    dv.Aernderungerfolgt = false;
    BahnelementeAusHimmelskoerper(objekt, sim.Startbahn, konst::Sonnenmasse);
    werte.clear();
    Aufzeichner punkte(werte);
    const double h = sim.Step;
    const double drehung = dv.Aenderungswinkel * M_PI / 180.0;
    Laufwaechter waechter;
    Laufende grund = Laufende::Kriterium;
    for (;;) {
        // The Earth under the Sun.
        const double re = Laenge2D(erde.Px, erde.Py);
        const double fe = SimSonneGM / (re * re);
        sim_intern::euler_planar(erde, fe * erde.Px / re, fe * erde.Py / re, h);

        // The object under the Sun and the moved Earth.
        const double r = Laenge2D(objekt.Px, objekt.Py);
        sim.Currentdistance = r;
        const double dx = erde.Px - objekt.Px;
        const double dy = erde.Py - objekt.Py;
        const double d = Laenge2D(dx, dy);
        const double fs = SimSonneGM / (r * r);
        double ax = fs * objekt.Px / r;
        double ay = fs * objekt.Py / r;
        if (d > 0.0) {
            const double fz = -erde.GM / (d * d);  // towards the Earth
            ax += fz * dx / d;
            ay += fz * dy / d;
        }
        sim_intern::euler_planar(objekt, ax, ay, h);
        sim.CurrentVelocity = Laenge2D(objekt.vx, objekt.vy);

        if (d < sim.Mindist) {
            sim.Mindist = d;
            sim.Reisedauerplanet = sim.Abbruchzeit;
            sim.MindistV = Laenge2D(objekt.vx - erde.vx, objekt.vy - erde.vy);
            sim.MindVFlucht = sim.MindistV - std::sqrt(-2.0 * erde.GM / d);
        }
        if (sim.Mindist < erdradius) {
            grund = Laufende::Aufschlag;
            break;
        }
        if (d < 5e7) punkte.add((objekt.Px - erde.Px) / 1000.0, (objekt.Py - erde.Py) / 1000.0, 0);

        if (dv.AenderungDV && !dv.Aernderungerfolgt && sim.Currentdistance > dv.AenderungsDistanz &&
            sim.CurrentVelocity > 0.0) {
            double ux = objekt.vx / sim.CurrentVelocity;
            double uy = objekt.vy / sim.CurrentVelocity;
            Drehen2D(ux, uy, drehung);
            objekt.vx += dv.Aenderungsbetrag * ux;
            objekt.vy += dv.Aenderungsbetrag * uy;
            dv.Aernderungerfolgt = true;
        }

        sim.Abbruchzeit += h;
        if (!(sim.Currentdistance <= sim.Maxentfernung)) break;
        if (sim.Abbruchzeit > sim.Maxzeit) {
            grund = Laufende::Zeitlimit;
            break;
        }
        if (waechter.schritt(grund)) break;
    }
    BahnelementeAusHimmelskoerper(objekt, sim.Endbahn, konst::Sonnenmasse);
    sim.Mindist = (sim.Mindist - erdradius) / 1000.0;
    setze_ende(grund, waechter.gemacht());
}

namespace {

// The comparison run of the ion drive and the radiation pressure: body 1
// under the Sun alone, body 2 moved by `schritt_2` (body 2, its r^2, the
// factor of the Sun's pull, the step) which returns the extra acceleration
// it gave and sets `ende` when the run ends after this step; both until
// Abbruchzeit > Maxzeit, sampled once a day, then on to 1 AU. Returns the
// velocity change of the extra acceleration.
template <class Schritt2>
double vergleichslauf(Himmelskoerper& k1, Himmelskoerper& k2, TSimType& sim, TMesswerte& werte,
                      Schritt2&& schritt_2) {
    const double h = sim.Step;
    sim.Abbruchzeit = 0.0;
    double dv = 0.0;
    platz_fuer_tage(werte, sim);
    Tagesprobe probe(werte);
    Zustand a(k1), b(k2);
    Laufwaechter waechter;
    Laufende grund = Laufende::Zeitlimit;
    for (;;) {
        a.sonne(h);
        double r2;
        const double c = b.sonnen_faktor(r2);
        bool ende = false;
        dv += schritt_2(b, r2, c, h, ende) * h;
        sim.Abbruchzeit += h;
        probe.schritt(h, a, b);
        if (ende) {
            grund = Laufende::Kriterium;
            break;
        }
        if (sim.Abbruchzeit > sim.Maxzeit) break;
        if (waechter.schritt(grund)) break;
    }
    a.zurueck(k1);
    b.zurueck(k2);
    weiter_bis_eine_ae(k1, k2, sim, grund, waechter.gemacht());
    return dv;
}

}  // namespace

double IonenantriebPropagieren(Himmelskoerper& k1, Himmelskoerper& k2, TSimType& sim, TMesswerte& werte) {
    if (!pruefe_neo(k1, k2, sim, true) || !pruefe_dauer(sim)) return 0.0;
    TIonentriebwerksModul& modul = sim.Ionentriebwerk.Modul;
    const TIonentriebwerkSimEinstellungen& band = sim.Ionentriebwerk.Settings;
    if (!(modul.Gewicht > 0) || !std::isfinite(modul.Gewicht)) {
        setze_ende(Laufende::Eingabefehler, 0, "Die Masse des Körpers muss größer als 0 sein.");
        return 0.0;
    }
    if (!std::isfinite(modul.Schub) || !std::isfinite(modul.Abnahme) || !std::isfinite(modul.Treibstoff) ||
        std::isnan(band.EntfernungStart) || std::isnan(band.EntfernungEnde)) {
        setze_ende(Laufende::Eingabefehler, 0, "Die Werte des Ionenantriebs müssen gültige Zahlen sein.");
        return 0.0;
    }
    const double F_m = modul.Schub / modul.Gewicht;
    const bool solar = modul.SolareStromversorgung;
    const double sekunden = std::floor(sim.Step);
    std::int64_t& betriebszeit = sim.Ionentriebwerk.Betriebszeit;
    return vergleichslauf(k1, k2, sim, werte, [&](Zustand& b, double r2, double c, double h, bool& ende) {
        const double r = b.r;
        double schub = 0.0;
        if (r < band.EntfernungStart || r > band.EntfernungEnde) {
            const double f = solar ? AE2 / r2 : 1.0;
            schub = F_m * f;
            modul.Treibstoff -= modul.Abnahme * f * h;
            constexpr std::int64_t kHoechstens = std::numeric_limits<std::int64_t>::max() / 2;
            betriebszeit = sekunden < static_cast<double>(kHoechstens - betriebszeit)
                               ? betriebszeit + static_cast<std::int64_t>(sekunden)
                               : kHoechstens;
            if (modul.Treibstoff < 0.0) {
                // Out of propellant: this step is made without thrust.
                schub = 0.0;
                ende = true;
            }
            if (schub != 0.0) c += schub / r;
        }
        b.schritt(c * b.Px, c * b.Py, c * b.Pz, h);
        return schub;
    });
}

double StrahlungsdruckPropagieren(Himmelskoerper& k1, Himmelskoerper& k2, TSimType& sim, TMesswerte& werte) {
    if (!pruefe_neo(k1, k2, sim, true) || !pruefe_dauer(sim)) return 0.0;
    const double a1 = sim.Masse;
    if (!std::isfinite(a1)) {
        setze_ende(Laufende::Eingabefehler, 0, "Die Beschleunigung durch das Sonnenlicht ist keine gültige Zahl.");
        return 0.0;
    }
    const double a1_ae2 = a1 * AE2;
    const bool nur_z = sim.NachInnen;
    return vergleichslauf(k1, k2, sim, werte, [&](Zustand& b, double r2, double c, double h, bool&) {
        const double schub = a1_ae2 / r2;
        if (nur_z) {
            const double az = c * b.Pz;  // the pull's z component
            const double zusatz = az > 0.0 ? schub : (az < 0.0 ? -schub : 0.0);
            b.schritt(c * b.Px, c * b.Py, az + zusatz, h);
        } else {
            const double cr = c + schub / b.r;
            b.schritt(cr * b.Px, cr * b.Py, cr * b.Pz, h);
        }
        return schub;
    });
}
