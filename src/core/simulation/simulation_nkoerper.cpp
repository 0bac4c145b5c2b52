// N-body, swing-by and capture runs.

#include <cmath>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/simulation/simulation.hpp"
#include "core/simulation/simulation_intern.hpp"

using sim_intern::Aufzeichner;
using sim_intern::Laufwaechter;
using sim_intern::setze_ende;

// ---------------------------------------------------------------------------
// N-body run

namespace {

// Positions, pull parameters and radii of the n-body run in contiguous
// arrays (allocated once per run): the inner loop reads them without the
// stride of the body records. Body j's entry is updated as soon as it moves.
struct NKoerperPuffer {
    std::vector<double> px, py, pz, gm, rad;

    void laden(const Koerperarray& k) {
        const std::size_t n = k.size();
        for (auto* v : {&px, &py, &pz, &gm, &rad}) v->resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            px[i] = k[i].Px;
            py[i] = k[i].Py;
            pz[i] = k[i].Pz;
            gm[i] = k[i].GM;
            rad[i] = k[i].Radius;
        }
    }
};

struct Zug {
    double ax = 0.0, ay = 0.0, az = 0.0;
    double mn, mx;
    bool kollision = false;
};

// Pull of the bodies i0..i1-1 on the body at (xj, yj, zj) with radius rj, in
// index order: a - (GM_i/r^2) * d/r, a pull towards i since GM is negative.
// Surface distances update mn/mx; one below zero (or coinciding centres) is a
// collision and ends the sum after that body.
// One term of the sum, given the body's difference vector, r^2, r.
// Returns false after a collision.
inline bool zug_term(Zug& z, double dx, double dy, double dz, double r2, double f, double dist) {
    if (dist < z.mn) z.mn = dist;
    if (dist > z.mx) z.mx = dist;
    if (dist < 0.0 || r2 == 0.0) [[unlikely]] {
        if (r2 > 0.0) {
            z.ax -= f * dx;
            z.ay -= f * dy;
            z.az -= f * dz;
        }
        z.kollision = true;
        return false;
    }
    z.ax -= f * dx;
    z.ay -= f * dy;
    z.az -= f * dz;
    return true;
}

// Sum over all bodies but j, in index order. Square roots and divisions of
// two bodies are taken together in vector registers (the same correctly
// rounded IEEE operations as in scalar code); the sum itself stays in index
// order, so the result does not depend on the vector width.
#define ZUG_SIGNATUR                                                                                         \
    (Zug & z, int j, int n, const double* __restrict px, const double* __restrict py,                       \
     const double* __restrict pz, const double* __restrict gm, const double* __restrict rad, double xj,     \
     double yj, double zj, double rj)

#if !defined(__SSE2__)
inline void zug_rest ZUG_SIGNATUR {
    for (int i = 0; i < n; ++i) {
        if (i == j) continue;
        const double dx = px[i] - xj;
        const double dy = py[i] - yj;
        const double dz = pz[i] - zj;
        const double r2 = dx * dx + dy * dy + dz * dz;
        const double r = std::sqrt(r2);
        if (!zug_term(z, dx, dy, dz, r2, gm[i] / (r2 * r), r - rad[i] - rj)) return;
    }
}
#endif

#if defined(__SSE2__)
template <int B>
inline bool zug_block(Zug& z, int i0, int j, const double* adx, const double* ady, const double* adz,
                      const double* ar2, const double* af, const double* adist) {
    for (int l = 0; l < B; ++l)
        if (i0 + l != j && !zug_term(z, adx[l], ady[l], adz[l], ar2[l], af[l], adist[l])) return false;
    return true;
}

inline void zug_sse2 ZUG_SIGNATUR {
    const __m128d vx = _mm_set1_pd(xj), vy = _mm_set1_pd(yj), vz = _mm_set1_pd(zj), vr = _mm_set1_pd(rj);
    int i = 0;
    for (; i + 1 < n; i += 2) {
        const __m128d dx = _mm_sub_pd(_mm_loadu_pd(px + i), vx);
        const __m128d dy = _mm_sub_pd(_mm_loadu_pd(py + i), vy);
        const __m128d dz = _mm_sub_pd(_mm_loadu_pd(pz + i), vz);
        const __m128d r2 = _mm_add_pd(_mm_add_pd(_mm_mul_pd(dx, dx), _mm_mul_pd(dy, dy)), _mm_mul_pd(dz, dz));
        const __m128d r = _mm_sqrt_pd(r2);
        const __m128d f = _mm_div_pd(_mm_loadu_pd(gm + i), _mm_mul_pd(r2, r));
        const __m128d dist = _mm_sub_pd(_mm_sub_pd(r, _mm_loadu_pd(rad + i)), vr);
        alignas(16) double adx[2], ady[2], adz[2], ar2[2], af[2], adist[2];
        _mm_store_pd(adx, dx);
        _mm_store_pd(ady, dy);
        _mm_store_pd(adz, dz);
        _mm_store_pd(ar2, r2);
        _mm_store_pd(af, f);
        _mm_store_pd(adist, dist);
        if (!zug_block<2>(z, i, j, adx, ady, adz, ar2, af, adist)) return;
    }
    if (i < n && i != j) {
        const double dx = px[i] - xj;
        const double dy = py[i] - yj;
        const double dz = pz[i] - zj;
        const double r2 = dx * dx + dy * dy + dz * dz;
        const double r = std::sqrt(r2);
        zug_term(z, dx, dy, dz, r2, gm[i] / (r2 * r), r - rad[i] - rj);
    }
}

#endif

inline void zug_summieren ZUG_SIGNATUR {
#if defined(__SSE2__)
    zug_sse2(z, j, n, px, py, pz, gm, rad, xj, yj, zj, rj);
#else
    zug_rest(z, j, n, px, py, pz, gm, rad, xj, yj, zj, rj);
#endif
}

}  // namespace

void NKoerperSimulation(Koerperarray& koerper, TSimType& sim, const NKoerperRueckruf& rueckruf) {
    const int n = static_cast<int>(koerper.size());
    if (n == 0) {
        setze_ende(Laufende::Eingabefehler, 0, "Die Simulation braucht mindestens einen Körper.");
        return;
    }
    if (sim.IndexBody < 0 || sim.IndexBody >= n || sim.Indexobjekt < 0 || sim.Indexobjekt >= n) {
        setze_ende(Laufende::Eingabefehler, 0, "Der Index des Bezugskörpers oder des Objekts ist ungültig.");
        return;
    }
    if (!sim_intern::pruefe_sim(sim, true)) return;
    for (const auto& k : koerper) {
        if (!sim_intern::pruefe_koerper(k, "eines Körpers")) return;
        if (!std::isfinite(k.Masse) || !std::isfinite(k.Radius)) {
            setze_ende(Laufende::Eingabefehler, 0, "Masse oder Radius eines Körpers ist keine gültige Zahl.");
            return;
        }
    }

    BahnelementeAusHimmelskoerper(koerper[sim.Indexobjekt], sim.Startbahn, koerper[sim.IndexBody].Masse);
    sim.Mindist = 1e20;
    SimulationAbbruch = false;
    for (auto& k : koerper) {
        k.Minimum = 1e20;
        k.Maximum = -1e20;
        k.GM = -SimG * k.Masse;
    }

    const double h = sim.Step;
    const int frei = sim.IndexBody;  // feels no pull
    bool kollision = false;
    bool rueckruf_ende = false;
    Laufwaechter waechter;
    NKoerperPuffer puffer;
    puffer.laden(koerper);

    for (;;) {
        Himmelskoerper* const b = koerper.data();
        for (int j = 0; j < n && !SimulationAbgebrochen(); ++j) {
            Himmelskoerper& kj = b[j];
            double ax = 0.0, ay = 0.0, az = 0.0;
            if (j != frei) {
                Zug z;
                z.mn = kj.Minimum;
                z.mx = kj.Maximum;
                const double xj = kj.Px, yj = kj.Py, zj = kj.Pz, rj = kj.Radius;
                zug_summieren(z, j, n, puffer.px.data(), puffer.py.data(), puffer.pz.data(), puffer.gm.data(),
                              puffer.rad.data(), xj, yj, zj, rj);
                if (z.kollision) {
                    // The bodies touch: the sweep ends after this body moved.
                    kollision = true;
                    SimulationAbbruch = true;
                }
                ax = z.ax;
                ay = z.ay;
                az = z.az;
                kj.Minimum = z.mn;
                kj.Maximum = z.mx;
            }
            sim_intern::euler_raeumlich(kj, ax, ay, az, h);
            puffer.px[j] = kj.Px;
            puffer.py[j] = kj.Py;
            puffer.pz[j] = kj.Pz;
            // Many bodies make one sweep long: the window stays alive between bodies too.
            KeepAlive();
        }
        sim.Abbruchzeit += h;
        if (rueckruf) {
            if (!rueckruf(koerper, sim)) {
                rueckruf_ende = true;
                break;
            }
            // The callback may have changed the bodies.
            if (static_cast<int>(koerper.size()) != n) {
                setze_ende(Laufende::Eingabefehler, waechter.gemacht(),
                           "Die Körperliste wurde während der Simulation verändert.");
                return;
            }
            puffer.laden(koerper);
        }
        if (sim.Abbruchzeit > sim.Maxzeit || SimulationAbgebrochen()) break;
        if (waechter.schritt()) break;
    }

    BahnelementeAusHimmelskoerper(koerper[sim.Indexobjekt], sim.Endbahn, koerper[sim.IndexBody].Masse);

    Laufende grund;
    if (kollision) grund = Laufende::Kollision;
    else if (rueckruf_ende) grund = Laufende::Kriterium;
    else if (SimulationAbgebrochen()) grund = Laufende::Abbruch;
    else if (sim.Abbruchzeit > sim.Maxzeit) grund = Laufende::Zeitlimit;
    else grund = waechter.grund();
    setze_ende(grund, waechter.gemacht());
}

// ---------------------------------------------------------------------------
// Burn

void DeltaVManoeverAnwenden(TSimType& sim, Himmelskoerper& sonde, const Himmelskoerper& planet) {
    TDVRecord& dv = sim.Geschwindigkeitsaenderung;
    sim.CurrentVelocity = Laenge2D(sonde.vx, sonde.vy);
    const double d = Laenge2D(sonde.Px - planet.Px, sonde.Py - planet.Py);
    dv.AenderungDV = false;
    dv.AenderungsDistanz = d - planet.Radius;
    dv.Aernderungerfolgt = true;

    const double betrag = dv.Aenderungsbetrag;
    // Direction of the burn; a zero-length direction gives no burn.
    double ux = 0.0, uy = 0.0;
    switch (dv.ChangeSpeedvektor) {
    case paralelldv:
    case winkelvorgabe:
        ux = sonde.vx;
        uy = sonde.vy;
        break;
    case paralelldiffplanet:
        ux = sonde.vx - planet.vx;
        uy = sonde.vy - planet.vy;
        break;
    case paralellplanet:
        ux = planet.vx;
        uy = planet.vy;
        break;
    }
    const double laenge = Laenge2D(ux, uy);
    if (laenge == 0.0 || !std::isfinite(laenge)) {
        dv.Aernderungerfolgt = false;  // no direction: nothing changed
        return;
    }
    const double wx = betrag * ux / laenge;
    const double wy = betrag * uy / laenge;
    if (dv.ChangeSpeedvektor == winkelvorgabe) {
        const double alpha = dv.Aenderungswinkel * M_PI / 180.0;
        sonde.vx += wx * std::cos(alpha) - wy * std::sin(alpha);
        sonde.vy += wx * std::sin(alpha) + wy * std::cos(alpha);
    } else {
        sonde.vx += wx;
        sonde.vy += wy;
    }
    sim.CurrentVelocity = Laenge2D(sonde.vx, sonde.vy);
}

// ---------------------------------------------------------------------------
// Swing-by and capture runs: one routine, the capture run without series,
// flyby list and waypoints.

namespace {

// Steps 1 and 2 of the planar runs: the planet moves around the central
// body, then the probe under the central body and the moved planet (its
// pull taken from the probe before its move to the planet after its move).
// Returns the distance between the two after both moves, the distance of one
// instant, which the least distance, the burn, the sphere of influence and
// the step rules go by. The distance of the pull mixes two instants: it is
// off by the probe's heliocentric move in the step (some 200 km in a 10-s
// step) and changes with the step size, so that a probe seemed to leave the
// sphere of influence again where the finer step began at its edge, and a
// pass seemed to recede where the step was refined on its way in.
double planar_schritt(Himmelskoerper& sonde, Himmelskoerper& planet, double GMs, double h, double& r) {
    const double rp = Laenge2D(planet.Px, planet.Py);
    planet.Currentdistance = rp;
    const double kp = GMs / (rp * rp);
    sim_intern::euler_planar(planet, kp * planet.Px / rp, kp * planet.Py / rp, h);
    if (rp > planet.Maximum) planet.Maximum = rp;
    if (rp < planet.Minimum) planet.Minimum = rp;

    r = Laenge2D(sonde.Px, sonde.Py);
    if (r > sonde.Maximum) sonde.Maximum = r;
    if (r < sonde.Minimum) sonde.Minimum = r;
    const double ks = GMs / (r * r);
    double ax = ks * sonde.Px / r;
    double ay = ks * sonde.Py / r;
    const double ddx = sonde.Px - planet.Px;
    const double ddy = sonde.Py - planet.Py;
    const double d = Laenge2D(ddx, ddy);
    if (d > 0.0) {
        const double kpl = planet.GM / (d * d);
        ax += kpl * ddx / d;
        ay += kpl * ddy / d;
    }
    sim_intern::euler_planar(sonde, ax, ay, h);
    return Laenge2D(sonde.Px - planet.Px, sonde.Py - planet.Py);
}

// A body after an Euler step of length h (euler_planar from (x0, y0), the
// step's acceleration in ax, ay) put back to the share s of that step: the
// move is linear in the share, and the velocity takes the step's change in
// proportion.
void planar_auf_anteil(Himmelskoerper& k, double x0, double y0, double s, double h) {
    k.Px = x0 + s * (k.Px - x0);
    k.Py = y0 + s * (k.Py - y0);
    k.vx -= (1.0 - s) * k.ax * h;
    k.vy -= (1.0 - s) * k.ay * h;
}

// The least distance so far: its time, the relative speed and the margin
// below the escape speed there.
void annaeherung_merken(TSimType& sim, const Himmelskoerper& sonde, const Himmelskoerper& planet, double d,
                        double t) {
    sim.Mindist = d;
    sim.Reisedauerplanet = t;
    sim.MindistV = Laenge2D(sonde.vx - planet.vx, sonde.vy - planet.vy);
    sim.MindVFlucht = std::sqrt(-2.0 * planet.GM / sim.Mindist) - sim.MindistV;
}

// The step rules of the planar runs (steps 5 to 8) after a step that ended
// at the distance d from the planet: the base step outside the sphere of
// influence, a tenth on entering, a hundredth and a thousandth close in (kept
// until the probe leaves), 10 s once captured.
struct Schrittweite {
    double step, rsoi;
    double h;
    double naechste(double d, bool innen_vorher, bool eingefangen) {
        if (d > rsoi) h = step;
        if (d < rsoi && !innen_vorher) h = step / 10.0;
        if (d < rsoi / 10.0) h = step / 100.0;
        if (d < rsoi / 100.0) h = step / 1000.0;
        if (eingefangen) h = 10.0;
        return h;
    }
};

// The inputs of a planar run: the run's limits, both bodies finite and
// away from the centre.
bool planar_eingaben_gueltig(const Himmelskoerper& sonde, const Himmelskoerper& planet, const TSimType& sim) {
    if (!sim_intern::pruefe_sim(sim, true)) return false;
    if (!sim_intern::pruefe_koerper(sonde, "der Raumsonde") || !sim_intern::pruefe_koerper(planet, "des Planeten"))
        return false;
    return sim_intern::pruefe_abstand_planar(sonde, "der Raumsonde") &&
           sim_intern::pruefe_abstand_planar(planet, "des Planeten");
}

// The start of a planar run: time, pull of the planet, least distance and
// start orbit; a swing-by run empties its paths, waypoints and flyby list.
// Returns the step rule with the planet's sphere of influence.
Schrittweite planar_beginnen(const Himmelskoerper& sonde, Himmelskoerper& planet, TSimType& sim, bool swingby) {
    sim.Abbruchzeit = 0.0;
    planet.GM = -SimG * planet.Masse;
    const double rsoi = Einflussradius(planet.Masse, sim.Masse, Laenge2D(planet.Px, planet.Py));
    const Schrittweite weite{sim.Step, rsoi, sim.Step};
    sim.Mindist = 1e20;
    BahnelementeAusHimmelskoerper(sonde, sim.Startbahn, sim.Masse);
    if (swingby) {
        if (sim.Clearwegepunkte) SondenBahnpunkte.clear();
        PlanetenBahnpunkte.clear();
        SondenWegpunkte.clear();
        PlanetenWegpunkte.clear();
        sim.Vobeiflugsdaten.clear();
    }
    return weite;
}

// A swing-by or capture run after its start, step by step: the planet
// moves around the central body, then the probe under both; the numbered
// steps of each loop are the named steps below.
class PlanarLauf {
public:
    PlanarLauf(Himmelskoerper& sonde, Himmelskoerper& planet, TSimType& sim, bool swingby, double zentralradius,
               NachDerZuendung nach, Schrittweite weite)
        : sonde_(sonde), planet_(planet), sim_(sim), swingby_(swingby), zentralradius_(zentralradius), nach_(nach),
          GMs_(-SimG * sim.Masse), weite_(weite), sonden_bahn_(SondenBahnpunkte), planeten_bahn_(PlanetenBahnpunkte),
          sonden_weg_(SondenWegpunkte), planeten_weg_(PlanetenWegpunkte) {}

    // Flies until a stop criterion, an impact, the time limit, the step
    // limit or the user ends the run; returns why it ended.
    Laufende fliegen() {
        for (;;) {
            if (zur_annaeherung_) vorher_ = Zustand{sonde_, planet_};
            Schritt s = schritt();
            if (annaeherung_vorbei(s.d)) return Laufende::Kriterium;
            planet_getroffen(s);
            const bool zuendung_beendet = annaeherung_und_zuendung(s.d);
            if (zentralkoerper_getroffen(s)) return Laufende::Aufschlag;
            wege_aufzeichnen(s.d);
            const bool innen_vorher = sim_.Einflussphaereerreicht;
            if (einflussphaere_verlassen(s.d)) return Laufende::Kriterium;
            einflussphaere_betreten(s.d);
            // A run that ends with its burn ends in the state right after
            // it, at the time its least distance (the burn's) takes; a burn
            // where the probe met the planet's surface ends as the impact.
            if (zuendung_beendet && !planet_erreicht_) return Laufende::Kriterium;
            // 5. to 8. The next step: finer near the planet (kept until the
            // probe leaves), fixed 10 s once captured.
            weite_.naechste(s.d, innen_vorher, sim_.eingefangen);
            // 9. The time of this step's state goes with it, should the
            // next step pass the closest approach the run ends in.
            zeit_vorher_ = sim_.Abbruchzeit;
            d_vorher_ = s.d;
            // A run that met the planet's surface ends there: its time
            // already holds the share of the step up to the contact.
            if (!planet_erreicht_) sim_.Abbruchzeit += weite_.h;
            if (const auto grund = abbruch()) return *grund;
        }
    }

    // The end of the run: the least distance above the planet's surface,
    // the pass the run ends in, the end orbit and the flyby distances.
    void abschliessen(Laufende grund) {
        // A probe that started below the planet's surface ends there at
        // once: its least distance is the surface's, not that point's.
        if (sim_.Mindist < planet_.Radius)
            annaeherung_merken(sim_, sonde_, planet_, planet_.Radius, sim_.Reisedauerplanet);

        // A run that ends with the probe inside the sphere of influence: its
        // row takes the least distance of the pass, and the entry time and
        // relative speed become the time spent inside and the change of that
        // speed up to the end, as on leaving (the reports print them as such).
        if (sim_.Einflussphaereerreicht && !austritt_umgerechnet_) {
            vorbeiflug_auffrischen();
            austritt_umrechnen();
        }

        // The probe's distances from the central body go by its position
        // before each step's move (the distance stop test is made on them).
        // Once the run has ended, the record's end distance is that of the
        // position the last move reached, the state its end speed
        // (CurrentVelocity, taken after the move) belongs to, and the
        // greatest and least distance take it in; a run that ended on the
        // central body set them itself.
        if (!zentralkoerper_erreicht_) {
            const double r_ende = Laenge2D(sonde_.Px, sonde_.Py);
            sim_.Currentdistance = r_ende;
            if (r_ende > sonde_.Maximum) sonde_.Maximum = r_ende;
            if (r_ende < sonde_.Minimum) sonde_.Minimum = r_ende;
        }

        if (zur_annaeherung_)
            sim_.Endbahn = bahn_nach_zuendung_;
        else
            BahnelementeAusHimmelskoerper(sonde_, sim_.Endbahn, sim_.Masse);
        sim_.Mindist = (sim_.Mindist - planet_.Radius) / 1000.0;
        if (swingby_) {
            for (auto& z : sim_.Vobeiflugsdaten) {
                z.Abstand = (z.Abstand - planet_.Radius) / 1000.0;
                if (z.Abstand < sim_.Mindist) sim_.Mindist = z.Abstand;
            }
        }
        setze_ende(grund, waechter_.gemacht());
    }

private:
    struct Schritt {
        double x0, y0;    // the probe before its move
        double px0, py0;  // the planet before its move
        double h;         // the step's length
        double r;         // the probe's distance from the central body before its move
        double d;         // its distance from the planet after both moves
    };

    // 1. and 2. The planet, then the probe.
    Schritt schritt() {
        Schritt s{sonde_.Px, sonde_.Py, planet_.Px, planet_.Py, weite_.h, 0.0, 0.0};
        s.d = planar_schritt(sonde_, planet_, GMs_, s.h, s.r);
        sim_.Currentdistance = s.r;
        sim_.CurrentVelocity = Laenge2D(sonde_.vx, sonde_.vy);
        return s;
    }

    // 3. Least distance, and the burn at a new least distance. With
    // Burnerfolgt the run ends right after the burn (true) or flies on from
    // it to the closest approach that follows, as nach_ says.
    bool annaeherung_und_zuendung(double d) {
        if (!(d < sim_.Mindist)) return false;
        annaeherung_merken(sim_, sonde_, planet_, d, sim_.Abbruchzeit);
        TDVRecord& dv = sim_.Geschwindigkeitsaenderung;
        if (!(dv.AenderungDV && sim_.Mindist < dv.AenderungsDistanz)) return false;
        DeltaVManoeverAnwenden(sim_, sonde_, planet_);
        // The speeds at this least distance are those the probe leaves it
        // with, as its capture is judged by.
        annaeherung_merken(sim_, sonde_, planet_, d, sim_.Abbruchzeit);
        sim_.eingefangen = std::sqrt(-2.0 * planet_.GM / d) > Laenge2D(sonde_.vx - planet_.vx, sonde_.vy - planet_.vy);
        if (sim_.Abbruchkriterium != Burnerfolgt) return false;
        if (nach_ == NachDerZuendung::Ende) {
            // The end speed is the one after the burn, as the end state and
            // its orbit are (the burn kept the one before it).
            sim_.CurrentVelocity = Laenge2D(sonde_.vx, sonde_.vy);
            return true;
        }
        zur_annaeherung_ = true;
        // The orbit around the central body the burn made: Endbahn of a
        // run that ends with its burn, also when the run flies on to the
        // closest approach (deep in the planet's pull there, an orbit
        // around the central body through that point would tell of no
        // orbit the probe follows).
        BahnelementeAusHimmelskoerper(sonde_, bahn_nach_zuendung_, sim_.Masse);
        return false;
    }

    // Burnerfolgt: the step after the burn that takes the probe away from
    // the planet again (or gives no distance) passed the closest approach.
    // The run ends at that approach: both bodies and the time go back to the
    // state before the step, the state of the least distance, so the run's
    // end state, time, orbit and sphere-of-influence figures are those of
    // the passage, as its least distance, the speed there and its time are.
    // The burn changes the path that follows it, and a report of the state
    // at the burn, hours before the passage, would tell of another point.
    // The steps up to the approach are those of a run that flies on (the
    // same rules), so such a run finds the same least distance.
    bool annaeherung_vorbei(double d) {
        if (!zur_annaeherung_ || d <= d_vorher_) return false;
        vorher_.zurueck(sonde_, planet_);
        sim_.Abbruchzeit = zeit_vorher_;
        sim_.CurrentVelocity = Laenge2D(sonde_.vx, sonde_.vy);
        return true;
    }

    // Both bodies at the share s of the step just made: positions,
    // velocities and the probe's speed of that moment.
    void auf_anteil(const Schritt& s, double anteil) {
        planar_auf_anteil(sonde_, s.x0, s.y0, anteil, s.h);
        planar_auf_anteil(planet_, s.px0, s.py0, anteil, s.h);
        sim_.CurrentVelocity = Laenge2D(sonde_.vx, sonde_.vy);
    }

    // The planet's surface: the step that takes the probe below it ends
    // where the probe's move relative to the planet (which moved in the
    // same step) meets it. Both bodies go back to that moment, with the
    // velocities of that moment, and the time takes that share of the step;
    // the least distance, the speeds there and the end state are those of
    // the contact. A probe that started below the surface stays where it
    // started.
    void planet_getroffen(Schritt& s) {
        if (!(s.d < planet_.Radius)) return;
        const double anteil = sim_intern::anteil_bis_oberflaeche(s.x0 - s.px0, s.y0 - s.py0, sonde_.Px - planet_.Px,
                                                                 sonde_.Py - planet_.Py, planet_.Radius);
        auf_anteil(s, anteil);
        // On the surface (not above it by a rounding), so the least height
        // is 0.
        s.d = std::fmin(Laenge2D(sonde_.Px - planet_.Px, sonde_.Py - planet_.Py), planet_.Radius);
        sim_.Abbruchzeit += anteil * s.h;
        planet_erreicht_ = true;
    }

    // The central body's surface: the probe stops where its move meets it
    // instead of flying on through the body, with the velocity of that
    // moment; the planet goes back to that moment too. (A step that met
    // the planet ended there already.)
    bool zentralkoerper_getroffen(const Schritt& s) {
        if (planet_erreicht_ || !(zentralradius_ > 0 && Laenge2D(sonde_.Px, sonde_.Py) < zentralradius_))
            return false;
        const double anteil =
            sim_intern::anteil_bis_oberflaeche(s.x0, s.y0, sonde_.Px, sonde_.Py, zentralradius_);
        auf_anteil(s, anteil);
        const double r_ende = std::fmin(s.r, zentralradius_);
        sim_.Currentdistance = r_ende;
        zentralkoerper_erreicht_ = true;
        if (r_ende < sonde_.Minimum) sonde_.Minimum = r_ende;
        if (swingby_ && sim_.Wegepunkte) sonden_bahn_.add(sonde_.Px, sonde_.Py, 0x606000);
        sim_.Abbruchzeit += anteil * s.h;
        return true;
    }

    // 4. Path and waypoints.
    void wege_aufzeichnen(double d) {
        if (!(swingby_ && sim_.Wegepunkte)) return;
        sonden_bahn_.add(sonde_.Px, sonde_.Py, 0x606000);
        planeten_bahn_.add(planet_.Px, planet_.Py, 0x8020);
        if (d < sim_.Fenster && sim_.Abbruchzeit > naechster_wegpunkt_) {
            sonden_weg_.add(sonde_.Px, sonde_.Py, 0x0000FF);
            planeten_weg_.add(planet_.Px, planet_.Py, 0x0DF000);
            naechster_wegpunkt_ = sim_.Abbruchzeit + sim_.SwingbyWegepunkteintervall;
        }
    }

    // 5. Outside the sphere of influence; true when leaving it ends the run.
    bool einflussphaere_verlassen(double d) {
        if (!(d > weite_.rsoi) || !sim_.Einflussphaereerreicht) return false;
        vorbeiflug_auffrischen();
        austritt_umrechnen();
        sim_.AusgabeWinkel = WinkelZwischenBahnen(sonde_, planet_);
        if (sim_.Abbruchkriterium == VerlasseEinflussphaere) {
            austritt_umgerechnet_ = true;
            return true;
        }
        sim_.Einflussphaereerreicht = false;
        return false;
    }

    // 6. Inside: on entering a new row of the flyby list, entry time and
    // relative speed; then the row's daily refresh.
    void einflussphaere_betreten(double d) {
        if (!(d < weite_.rsoi)) return;
        if (!sim_.Einflussphaereerreicht) {
            if (swingby_)
                sim_.Vobeiflugsdaten.push_back(TVobeiflugsdaten{sim_.Mindist, sim_.Abbruchzeit, sim_.MindVFlucht});
            sim_.Einflussphaeredate = sim_.Abbruchzeit;
            sim_.Einflussphaeredv = Laenge2D(sonde_.vx - planet_.vx, sonde_.vy - planet_.vy);
            sim_.Einflussphaereerreicht = true;
            sim_.Winkel = WinkelZwischenBahnen(sonde_, planet_);
        } else if (swingby_ && !sim_.Vobeiflugsdaten.empty()) {
            if (sim_.Vobeiflugsdaten.back().zeitpunkt + 86400.0 < sim_.Abbruchzeit) vorbeiflug_auffrischen();
        }
    }

    // 10. Stop test: the distance criterion, an impact on the planet, the
    // time limit, the step limit or the user's stop.
    std::optional<Laufende> abbruch() {
        if (sim_.Abbruchkriterium == DistanzErreicht) {
            bool erreicht;
            if (sim_.NachInnen && sim_.Maxentfernung < sim_.zielentfernung)
                erreicht = sim_.Currentdistance < sim_.Maxentfernung;
            else
                erreicht = sim_.Currentdistance > sim_.Maxentfernung;
            if (erreicht) return Laufende::Kriterium;
        }
        if (planet_erreicht_) return Laufende::Aufschlag;
        if (sim_.Abbruchzeit > sim_.Maxzeit) return Laufende::Zeitlimit;
        if (waechter_.schritt()) return waechter_.grund();
        return std::nullopt;
    }

    // The row of the current pass takes the least distance so far. Besides
    // the daily refresh it is refreshed when the probe leaves the sphere of
    // influence and when the run ends inside it: a pass shorter than a day,
    // or one whose closest approach falls in its last day, would otherwise
    // keep a distance from before the closest approach.
    void vorbeiflug_auffrischen() {
        if (!swingby_ || sim_.Vobeiflugsdaten.empty()) return;
        TVobeiflugsdaten& z = sim_.Vobeiflugsdaten.back();
        z.Abstand = sim_.Mindist;
        z.Geschwindigkeit = sim_.MindVFlucht;
        z.zeitpunkt = sim_.Abbruchzeit;
    }

    // The entry time and relative speed become the time spent inside and
    // the change of that speed.
    void austritt_umrechnen() {
        sim_.Einflussphaeredate = sim_.Abbruchzeit - sim_.Einflussphaeredate;
        sim_.Einflussphaeredv = Laenge2D(sonde_.vx - planet_.vx, sonde_.vy - planet_.vy) - sim_.Einflussphaeredv;
    }

    Himmelskoerper& sonde_;
    Himmelskoerper& planet_;
    TSimType& sim_;
    const bool swingby_;
    const double zentralradius_;
    const NachDerZuendung nach_;  // where Burnerfolgt ends the run
    const double GMs_;  // pull parameter of the central body
    Schrittweite weite_;
    Aufzeichner sonden_bahn_, planeten_bahn_;
    Aufzeichner sonden_weg_, planeten_weg_;
    double naechster_wegpunkt_ = 0.0;
    // The run ended on leaving the sphere of influence, where entry time
    // and relative speed were already turned into the time inside and the
    // change of speed.
    bool austritt_umgerechnet_ = false;
    // The motion of both bodies, to go back one step.
    struct Zustand {
        struct Bewegung {
            double ax, ay, vx, vy, Px, Py;
        };
        Bewegung sonde{}, planet{};
        Zustand() = default;
        Zustand(const Himmelskoerper& s, const Himmelskoerper& p) : sonde(von(s)), planet(von(p)) {}
        static Bewegung von(const Himmelskoerper& k) { return {k.ax, k.ay, k.vx, k.vy, k.Px, k.Py}; }
        static void setzen(Himmelskoerper& k, const Bewegung& b) {
            k.ax = b.ax;
            k.ay = b.ay;
            k.vx = b.vx;
            k.vy = b.vy;
            k.Px = b.Px;
            k.Py = b.Py;
        }
        // The distances from the central body that the step took in
        // (greatest and least, the planet's Currentdistance) are those of
        // this state and stay.
        void zurueck(Himmelskoerper& s, Himmelskoerper& p) const {
            setzen(s, sonde);
            setzen(p, planet);
        }
    };
    // Burnerfolgt after the burn, NachDerZuendung::BisZurAnnaeherung: the
    // run flies on to the closest approach.
    bool zur_annaeherung_ = false;
    TOrbitalelements bahn_nach_zuendung_;  // around the central body, right after the burn
    Zustand vorher_;           // the bodies before the current step
    double zeit_vorher_ = 0.0;  // Abbruchzeit of that state (the time its least distance takes)
    double d_vorher_ = 0.0;     // its distance from the planet
    // The run ended on the central body's surface, which set the end
    // distance and the least distance.
    bool zentralkoerper_erreicht_ = false;
    // The last step met the planet's surface: the run ends there.
    bool planet_erreicht_ = false;
    Laufwaechter waechter_;
};

bool planar_lauf(Himmelskoerper& sonde, Himmelskoerper& planet, TSimType& sim, bool swingby, double zentralradius,
                 NachDerZuendung nach) {
    if (!planar_eingaben_gueltig(sonde, planet, sim)) return false;
    const Schrittweite weite = planar_beginnen(sonde, planet, sim, swingby);
    PlanarLauf lauf(sonde, planet, sim, swingby, zentralradius, nach, weite);
    lauf.abschliessen(lauf.fliegen());
    return false;
}

}  // namespace

bool SwingBySimulation(Himmelskoerper& sonde, Himmelskoerper& planet, TSimType& sim, double zentralradius,
                       NachDerZuendung nach) {
    return planar_lauf(sonde, planet, sim, true, zentralradius, nach);
}

bool EinschwenkSimulation(Himmelskoerper& sonde, Himmelskoerper& planet, TSimType& sim, NachDerZuendung nach) {
    return planar_lauf(sonde, planet, sim, false, 0.0, nach);
}
