// After the powered ascent: orbit phase, coast phase, the coast and
// vacuum-burn integrators, and the designer's continuations.

#include <cmath>

#include "ascent/engine/aufstiegssim.hpp"
#include "ascent/engine/aufstiegssim_intern.hpp"
#include "core/ganzzahl.hpp"
#include "core/umlaufbahnen.hpp"

namespace aufstieg_intern {

namespace {

int vorzeichen(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

// Ground measure (1 - c) * R * pi of the position (x, y, z) at row j: c is
// the cosine of the angle between row 0's position (of length o_laenge)
// and the position less j steps of the variant's drift.
double bodenmass(const TAufstiegssimRecord& z0, double o_laenge, double R, const Variante& var, double dt, int j,
                 double x, double y, double z) {
    const double c = kosinus(z0.sx, z0.sy, z0.sz, o_laenge, x - j * var.drift * dt, y, z);
    return (1.0 - c) * R * Pi;
}

double laenge(const TAufstiegssimRecord& z) { return std::sqrt(z.sx * z.sx + z.sy * z.sy + z.sz * z.sz); }

// The flight ended on the body's surface: row Index, where a vacuum burn
// that met the surface stopped, lies below height 0.
bool am_boden(const TAufstiegslauf& lauf) {
    const auto& zeilen = lauf.Aufstiegsdaten;
    const int i = lauf.Aufstiegsergebnis.Index;
    return i >= 0 && i < static_cast<int>(zeilen.size()) && zeilen[static_cast<std::size_t>(i)].Hoehe < 0;
}

// Coast from row Index under central gravity. `halt` decides the end while
// Freiflugstart.aktiv is off; otherwise the coast end rule does. True when
// the stop test fired; then the rows from Index on move later by the coast,
// and the events still to be filled that they serve with them.
template <class Halt>
bool freiflug_nach_aufstieg(TAufstiegslauf& lauf, const Variante& var, Halt halt) {
    auto& e = lauf.Aufstiegsergebnis;
    auto& zeilen = lauf.Aufstiegsdaten;
    const int letzte = static_cast<int>(zeilen.size()) - 1;
    if (e.Index > letzte || e.Index < 0) return false;
    ZeilenBahnelemente(lauf, var, e.Index);
    e.Freiflugphasenbahn = e.Bahn;
    auto& C = zeilen[static_cast<std::size_t>(e.Index)];
    double vx = C.vx, vy = C.vy, vz = C.vz;
    double px = C.sx, py = C.sy, pz = C.sz;
    const double mu = G * e.MasseKoerper;
    const double R = e.RadiusKoerper;
    const double dt = e.dt;
    // At most one orbital period of steps (5400 s without a period), and
    // never more than the step cap of the simulation library.
    const double periode = std::isnan(e.Bahn.Periode) ? 5400.0 : e.Bahn.Periode;
    const long long grenze = std::min<long long>(Trunc(periode / dt), MaxSimulationsschritte());
    const int n = ZeilenProSekunde(dt);
    // End rule 1 (the equator reached) looks at the side of the body's
    // equator: z on the body's axes.
    auto koerper_z = [&var](double y, double z) {
        var.rahmen.ZumKoerper(y, z);
        return z;
    };
    const int start_z = vorzeichen(koerper_z(C.sy, C.sz));
    const double t_start = C.t;
    const double beginn = lauf.Zeitplan.Start;
    Bahnschreiber bahn(*var.liste);

    double r_vorher = C.s;
    double r = 0, a = 0, ax = 0, ay = 0, az = 0;
    double vx_vorher = vx, vy_vorher = vy, vz_vorher = vz;
    long long k = 0;
    bool stop = false;
    do {
        r = std::sqrt(px * px + py * py + pz * pz);
        vx_vorher = vx;
        vy_vorher = vy;
        vz_vorher = vz;
        e.Lasthoehe = r - R;
        a = -mu / (r * r);
        ax = a * px / r;
        ay = a * py / r;
        az = a * pz / r;
        vx += ax * dt;
        vy += ay * dt;
        vz += az * dt;
        px += vx * dt;
        py += vy * dt;
        pz += vz * dt;
        ++k;
        if ((k - 1) % n == 0) bahn.add(t_start + static_cast<double>(k) * dt, px, py, pz);
        if (e.Freiflugstart.aktiv) {
            switch (e.FreiflugEnde.art) {
            case 0: stop = r > e.Zielbahn.apo || r < r_vorher; break;
            case 1: stop = vorzeichen(koerper_z(py, pz)) != start_z; break;
            // On the rows' clock, as the coast's start: from the earliest
            // ignition's time on, (Index + k) steps after it.
            case 2: stop = beginn + static_cast<double>(e.Index + k) * dt > e.FreiflugEnde.Wert; break;
            case 3: stop = e.Lasthoehe / 1000.0 > e.FreiflugEnde.Wert; break;
            case 4: stop = r < e.Freiflugphasenbahn.Peri + 1000.0; break;
            default: stop = false; break;
            }
        } else {
            stop = halt(e);
        }
        r_vorher = r;
        if (!stop && Anhalten(lauf)) break;
    } while (!stop && e.Lasthoehe >= Boden && k <= grenze);

    // The ground measure of the end position, as the burn rows after it
    // have it (not the distance r from the centre: the result shows this
    // row's value as the distance flown when no burn follows). Taken before
    // the row is written, which may be row 0 itself.
    const double boden = bodenmass(zeilen[0], laenge(zeilen[0]), R, var, dt, e.Index, px, py, pz);
    C.a = a;
    C.ax = ax;
    C.ay = ay;
    C.az = az;
    C.v = std::sqrt(vx_vorher * vx_vorher + vy_vorher * vy_vorher + vz_vorher * vz_vorher);
    C.vx = vx;
    C.vy = vy;
    C.vz = vz;
    C.sx = px;
    C.sy = py;
    C.sz = pz;
    C.s = r;
    C.sxunkorrigiert = boden;
    C.Hoehe = e.Lasthoehe;
    if (stop) {
        // The rows from Index on are flown that much later, and so are the
        // events still to be filled (height 0 or less) that they serve: an
        // event keeps its row, whose state is the flight's at the event's
        // moment. (An event left at its time took the state of the row
        // flown a coast's length before it.)
        const double verschiebung = static_cast<double>(k) * dt;
        auto& liste = e.Umlenkpunkte;
        const std::size_t spaeter = ZeilenZuordnen(liste, zeilen, static_cast<std::size_t>(e.Index), dt,
                                                   [](TUmlenkpunktRecord&, std::size_t) {});
        for (std::size_t i = spaeter; i < liste.size(); ++i)
            if (liste[i].Hoehe <= 0) liste[i].zeitpunkt += verschiebung;
        for (std::size_t i = static_cast<std::size_t>(e.Index); i < zeilen.size(); ++i) zeilen[i].t += verschiebung;
        e.Freiflugphase = verschiebung;
    }
    return stop;
}

// The vacuum burn from row Index, thrust from the rows' vacuum thrust, until
// `ziel` says the target is reached, the flight meets the body's surface
// (then row Index is the first below height 0 and the result is false) or
// the table ends.
template <class Ziel>
bool antrieb_im_vakuum(TAufstiegslauf& lauf, const Variante& var, Ziel ziel) {
    auto& e = lauf.Aufstiegsergebnis;
    auto& zeilen = lauf.Aufstiegsdaten;
    const int letzte = static_cast<int>(zeilen.size()) - 1;
    if (e.Index < 0 || e.Index >= letzte) return false;
    const double mu = G * e.MasseKoerper;
    const double R = e.RadiusKoerper;
    const double dt = e.dt;
    const auto& z0 = zeilen[0];
    const double o_laenge = laenge(z0);
    Bahnschreiber bahn(*var.liste);

    // Thrust direction: the velocity of the row before divided by that
    // row's stored speed v (in a coast's end row the speed before the
    // coast's last step, so the first burn step after a coast pushes with
    // |velocity| / v times the thrust). While that speed is 0 the direction
    // of the step before is kept; radial before the first step that has a
    // direction.
    const auto& start = zeilen[static_cast<std::size_t>(e.Index)];
    const double r_start = laenge(start);
    double ux = 0, uy = 0, uz = 0;
    if (r_start > 0) {
        ux = start.sx / r_start;
        uy = start.sy / r_start;
        uz = start.sz / r_start;
    }

    bool ergebnis = false;
    int j = e.Index;
    do {
        j = e.Index + 1;
        const auto& P = zeilen[static_cast<std::size_t>(j - 1)];
        auto& C = zeilen[static_cast<std::size_t>(j)];
        const double s = laenge(P);
        if (s <= Boden) {
            // Closer than 80 km to the centre: row j is not integrated, so
            // the run ends at the row before.
            e.Index = j - 1;
            return false;
        }
        C.s = s;
        e.Lasthoehe = C.s - R;
        // Modes 1 and 2 refer to the body's equator: the velocity on the
        // body's axes, the direction turned back onto the rows' axes.
        double vy = P.vy, vz = P.vz;
        var.rahmen.ZumKoerper(vy, vz);
        if (e.Freiflugstart.art == 1) {
            const double l = Laenge2D(P.vx, vy);
            if (l > 0) {
                ux = P.vx / l;
                uy = vy / l;
                uz = 0.0;
                var.rahmen.VomKoerper(uy, uz);
            }
        } else if (P.v > 0) {
            ux = P.vx / P.v;
            uy = vy / P.v;
            uz = (e.Freiflugstart.art == 2 ? -vz : vz) / P.v;
            var.rahmen.VomKoerper(uy, uz);
        }
        const double a = -mu / (C.s * C.s);
        const double bezug = P.s > 0 ? P.s : C.s;
        C.ax = a * P.sx / bezug;
        C.ay = a * P.sy / bezug;
        C.az = a * P.sz / bezug;
        C.t = P.t + dt;
        const double aT = C.SchubVakuum / C.Masse;
        e.Verlust += aT * dt;
        C.ax += ux * aT;
        C.ay += uy * aT;
        C.az += uz * aT;
        C.a = aT + a;
        EulerSchritt(P, C, dt);
        C.s = laenge(C);
        bahn.add(C.t, C.sx, C.sy, C.sz);
        C.sxunkorrigiert = bodenmass(z0, o_laenge, R, var, dt, j, C.sx, C.sy, C.sz);
        e.Minhoehe = std::min(e.Minhoehe, e.Lasthoehe);
        e.Maxhoehe = std::max(e.Maxhoehe, e.Lasthoehe);
        C.Schubreal = C.SchubVakuum;
        C.Winkel = 0.0;
        C.Hoehe = e.Lasthoehe;
        // No air: no drag and no air speed, as a filled row holds them.
        C.vrelativ = 0.0;
        C.Luftwiderstand = 0.0;
        ZeilenApsiden(lauf, var, j);
        e.Index = j;
        ergebnis = ziel(C);
        // The flight met the body's surface: the burn ends without the
        // target at the first row below height 0, which the finishing puts
        // on the surface (as it does with the powered ascent's last row).
        if (C.Hoehe < 0) {
            ergebnis = false;
            break;
        }
        if (ergebnis || Anhalten(lauf)) break;
    } while (j < letzte);
    e.Index = j;
    return ergebnis;
}

// Never stops: the coast of the coast phase ends by its end rule or limits.
struct NieHalten {
    bool operator()(const TErgebnisRecord&) const { return false; }
};

void antriebsphase_beginnen(TAufstiegslauf& lauf, const Variante& var) {
    EreignisEintragen(lauf, var, lauf.Aufstiegsergebnis.Index, "Antriebsphase");
    lauf.Aufstiegsergebnis.Freiflugstart.aktiv = false;
}

}  // namespace

bool AntriebZielbahn(TAufstiegslauf& lauf, const Variante& var) {
    auto& e = lauf.Aufstiegsergebnis;
    return antrieb_im_vakuum(lauf, var, [&e](const TAufstiegssimRecord& C) {
        bool ziel;
        switch (e.Abbruchbedingung) {
        case TNurApo: ziel = e.Bahn.Peri > e.Zielbahn.Peri; break;
        case TC3:
            e.c3 = Tsonne::Getc3(e.MasseKoerper, C.s, C.v);
            ziel = e.c3 > e.ZielC3;
            break;
        default: ziel = e.Bahn.apo > e.Zielbahn.apo; break;
        }
        if (e.Freiflugstart.aktiv && e.Freiflugstart.Wert > 0 && e.Freiflugstart.Wert < C.t) ziel = true;
        return ziel;
    });
}

bool AntriebPerigaeum(TAufstiegslauf& lauf, const Variante& var) {
    auto& e = lauf.Aufstiegsergebnis;
    return antrieb_im_vakuum(lauf, var, [&e](const TAufstiegssimRecord&) { return e.Bahn.Peri > e.Zielbahn.Peri; });
}

bool OrbitsimStarten(TAufstiegslauf& lauf, const Variante& var) {
    auto& e = lauf.Aufstiegsergebnis;
    EreignisEintragen(lauf, var, e.Index, "Orbitsim");
    ZeilenBahnelemente(lauf, var, e.Index);
    e.Zwischenbahn = e.Bahn;
    return AntriebZielbahn(lauf, var);
}

void FreiflugphaseAusfuehren(TAufstiegslauf& lauf, const Variante& var) {
    auto& e = lauf.Aufstiegsergebnis;
    EreignisEintragen(lauf, var, e.Index, "Freiflugphase");
    e.Restartheight = e.FreiflugEnde.Wert * 1000.0;
    if (e.Freiflugstart.art == 3) {
        // LEO -> GEO: coast to the apoapsis, burn to the transfer orbit, then
        // coast again to its apoapsis.
        e.FreiflugEnde.art = 0;
        if (!freiflug_nach_aufstieg(lauf, var, NieHalten{})) return;
        e.Freiflugstart.art = 2;
        antriebsphase_beginnen(lauf, var);
        AntriebZielbahn(lauf, var);
        // A flight that met the surface ends there: no coast after it.
        if (am_boden(lauf)) return;
        e.Freiflugstart.aktiv = true;
        if (Angehalten(lauf)) return;
    }
    if (!freiflug_nach_aufstieg(lauf, var, NieHalten{})) return;
    antriebsphase_beginnen(lauf, var);
    if (e.Freiflugstart.art == 1)
        AntriebZielbahn(lauf, var);
    else
        AntriebPerigaeum(lauf, var);
}

}  // namespace aufstieg_intern

using namespace aufstieg_intern;

bool FreiflugBisRestarthoehe(TAufstiegslauf& lauf) {
    LaufPruefen(lauf);
    LaufBeginnen(lauf);
    return freiflug_nach_aufstieg(lauf, Einfach(lauf),
                                  [](const TErgebnisRecord& e) { return e.Lasthoehe > e.Restartheight; });
}

bool AntriebBisZielbahn(TAufstiegslauf& lauf) {
    LaufPruefen(lauf);
    LaufBeginnen(lauf);
    return AntriebZielbahn(lauf, Einfach(lauf));
}

bool AntriebBisPerigaeum(TAufstiegslauf& lauf) {
    LaufPruefen(lauf);
    LaufBeginnen(lauf);
    return AntriebPerigaeum(lauf, Einfach(lauf));
}
