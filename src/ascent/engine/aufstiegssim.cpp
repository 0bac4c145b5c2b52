// The powered ascent of both engines: one step, the full and the short run,
// the orbit of a row, events and finishing.

#include "ascent/engine/aufstiegssim.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ascent/engine/aufstiegssim_intern.hpp"
#include "core/eingabepruefung.hpp"
#include "core/ganzzahl.hpp"
#include "core/sincos_hoehe.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"

namespace aufstieg_intern {

Variante Einfach(TAufstiegslauf& lauf) {
    return {&lauf.Bahnpunkte, lauf.Aufstiegsergebnis.vx0, Startrahmen(lauf), false};
}

Variante Alt(TAufstiegslauf& lauf) {
    return {&lauf.BahnpunkteAlt, lauf.Aufstiegsergebnis.Startvx, Startrahmen(lauf), true};
}

// round(1/dt), so that a step like 0.015 s (66.7 rows per second) keeps a
// point every 67 rows, about one per second. At least 1: with steps above
// 2/3 s the rounded count is 1 or 0, and every row is kept then (a count
// of 0 would divide by zero, and "row number mod 1 = 1" would never keep a
// point).
int ZeilenProSekunde(double dt) { return std::max(1, RoundInt(1.0 / dt)); }

Bahnschreiber::Bahnschreiber(TAufstiegsBahnpunkte& ziel)
    : ziel_(ziel), grenze_(std::max<std::size_t>(2, MaxBahnpunkte())) {}

void Bahnschreiber::ausduennen() {
    std::size_t schreib = 0;
    for (std::size_t i = 0; i < ziel_.size(); i += 2) ziel_[schreib++] = ziel_[i];
    ziel_.resize(schreib);
    schritt_ *= 2;
}

void LaufPruefen(const TAufstiegslauf& lauf) {
    const auto& e = lauf.Aufstiegsergebnis;
    if (lauf.Aufstiegsdaten.empty()) throw Rechenfehler("Die Zeilentabelle des Aufstiegs ist leer.");
    namespace p = eingabepruefung;
    if (auto f = p::Positiv(e.dt, {"Der Zeitschritt des Aufstiegs muss eine Zahl größer als 0 sein."}))
        throw Rechenfehler(f);
    if (auto f = p::Zahlen({e.RadiusKoerper, e.MasseKoerper},
                           "Radius und Masse des Zentralkörpers müssen gültige Zahlen sein."))
        throw Rechenfehler(f);
}

void LaufBeginnen(TAufstiegslauf& lauf) {
    lauf.Ende.Grund = Laufende::Kriterium;
    lauf.Ende.Meldung.clear();
    lauf.Ende.Schritte = 0;
    KeepAliveSofortPruefen();
}

namespace {

int zeile_begrenzt(const TAufstiegslauf& lauf, int j) {
    const int letzte = static_cast<int>(lauf.Aufstiegsdaten.size()) - 1;
    return std::clamp(j, 0, std::max(0, letzte));
}

// The state of a row in an event: height, speeds (on the site's axes at
// the start: east, up, north), ground measure, apsides in km above the
// surface (R), acceleration a.
void ereignis_aus_zeile(TUmlenkpunktRecord& u, const TAufstiegssimRecord& z, const TStartrahmen& rahmen, double R,
                        double a) {
    u.Hoehe = z.Hoehe;
    u.vx = z.vx;
    u.vy = z.vy;
    u.vz = z.vz;
    rahmen.ZumStart(u.vy, u.vz);
    u.v = z.v;
    u.a = a;
    u.Dist = z.sxunkorrigiert;
    u.Peri = (z.Peri - R) / 1000.0;
    u.apo = (z.apo - R) / 1000.0;
}

}  // namespace

namespace {

// Row state on the body's axes, the body's rotation (Startvx, eastward)
// added to x.
struct Zustand {
    double rx, ry, rz, vx, vy, vz;
};
Zustand im_startplatz(const TAufstiegssimRecord& z, const Variante& v, double startvx) {
    Zustand s{z.sx, z.sy, z.sz, z.vx + startvx, z.vy, z.vz};
    v.rahmen.ZumKoerper(s.ry, s.rz);
    v.rahmen.ZumKoerper(s.vy, s.vz);
    return s;
}

}  // namespace

void ZeilenBahnelemente(TAufstiegslauf& lauf, const Variante& v, int j) {
    auto& e = lauf.Aufstiegsergebnis;
    const Zustand s = im_startplatz(lauf.Aufstiegsdaten[static_cast<std::size_t>(j)], v, e.Startvx);
    BahnelementeAusZustand(s.rx, s.ry, s.rz, s.vx, s.vy, s.vz, e.Bahn, e.MasseKoerper);
}

void ZeilenApsiden(TAufstiegslauf& lauf, const Variante& v, int j) {
    auto& e = lauf.Aufstiegsergebnis;
    auto& z = lauf.Aufstiegsdaten[static_cast<std::size_t>(j)];
    const Zustand s = im_startplatz(z, v, e.Startvx);
    AufstiegApsiden(s.rx, s.ry, s.rz, s.vx, s.vy, s.vz, std::fabs(G * e.MasseKoerper), e.Bahn.apo, e.Bahn.Peri);
    z.Peri = e.Bahn.Peri;
    z.apo = e.Bahn.apo;
}

void EreignisEintragen(TAufstiegslauf& lauf, const Variante& v, int j, const char* name) {
    if (lauf.Aufstiegsdaten.empty()) return;
    const auto& z = lauf.Aufstiegsdaten[static_cast<std::size_t>(zeile_begrenzt(lauf, j))];
    TUmlenkpunktRecord u;
    u.Bezeichnung = name;
    u.zeitpunkt = z.t;
    ereignis_aus_zeile(u, z, v.rahmen, lauf.Aufstiegsergebnis.RadiusKoerper, v.alt ? 0.0 : z.a);
    lauf.Aufstiegsergebnis.Umlenkpunkte.push_back(std::move(u));
}

void UmlenkpunkteAusfuellen(TAufstiegslauf& lauf, const Variante& v) {
    auto& e = lauf.Aufstiegsergebnis;
    const auto& zeilen = lauf.Aufstiegsdaten;
    // Only the rows flown, up to Index, serve entries: a row after it holds
    // no state of this run (zeros in a fresh table).
    const std::size_t n = std::min(zeilen.size(), static_cast<std::size_t>(std::max(0, e.Index)) + 1);
    auto& liste = e.Umlenkpunkte;
    // The rows' own times: from the earliest ignition on, later by the
    // coasts before them (whose entries moved with them).
    const std::size_t i = ZeilenZuordnen(liste, zeilen, n, e.dt, [&](TUmlenkpunktRecord& u, std::size_t j) {
        if (u.Hoehe > 0) return;
        // The acceleration of the row before (of row 1 for row 0).
        const std::size_t ja = j == 0 ? std::min<std::size_t>(1, n - 1) : j - 1;
        ereignis_aus_zeile(u, zeilen[j], v.rahmen, e.RadiusKoerper, v.alt ? 0.0 : zeilen[ja].a);
    });
    // The entries still unfilled that no flown row could serve lie after the
    // end of the run: they leave the list rather than show zeros as data.
    liste.erase(std::remove_if(liste.begin() + static_cast<std::ptrdiff_t>(i), liste.end(),
                               [](const TUmlenkpunktRecord& u) { return u.Hoehe <= 0; }),
                liste.end());
}

void Umrechnen(TAufstiegslauf& lauf, const Variante& v) {
    LaufPruefen(lauf);
    auto& e = lauf.Aufstiegsergebnis;
    const int i = zeile_begrenzt(lauf, e.Index);
    e.Index = i;
    auto& z = lauf.Aufstiegsdaten[static_cast<std::size_t>(i)];
    z.Hoehe = std::max(0.0, z.Hoehe);
    e.Restmasse = z.Masse;
    e.Distanz = z.sxunkorrigiert;
    e.Lasthoehe = z.Hoehe;
    e.Geschwindigkeit = z.v;
    // The spans of the run on the rows' clock, counted from row 0 (the
    // earliest ignition): the events and the rows stand on that clock, so a
    // flight lit later has the same spans and later events.
    e.Gesamtzeit = i * e.dt;
    // The burn time: from row 0 until the last thrust ended, at the last
    // row j flown into with thrust (rows after it are flown without thrust:
    // stages whose propellant is used up before their burn time is over),
    // the coasts before it not counted: j steps.
    e.Brennzeit = 0.0;
    for (int j = i; j > 0; --j)
        if (lauf.Aufstiegsdaten[static_cast<std::size_t>(j)].Schubreal > 0) {
            e.Brennzeit = j * e.dt;
            break;
        }
    e.Maxzeit = static_cast<double>(lauf.Aufstiegsdaten.size()) * e.dt;
    ZeilenBahnelemente(lauf, v, i);
    const double R = e.RadiusKoerper;
    for (TOrbitalelements* b : {&e.Bahn, &e.Zwischenbahn, &e.Freiflugphasenbahn}) {
        b->apo = (b->apo - R) / 1000.0;
        b->Peri = (b->Peri - R) / 1000.0;
        b->Inklpi = 180.0 - b->Inklpi * GradProRad;
    }
    e.Zielbahn.apo = (e.Zielbahn.apo - R) / 1000.0;
    e.Zielbahn.Peri = (e.Zielbahn.Peri - R) / 1000.0;
    e.Restmasse -= e.LetzteStufeTrockenmasse;
    // The whole flight, the coasts included: the time of its last row.
    e.Missionszeit = z.t - lauf.Zeitplan.Start;
    e.Minhoehe /= 1000.0;
    e.Maxhoehe /= 1000.0;
    e.Lasthoehe /= 1000.0;
    e.Verlust -= e.Geschwindigkeit;
    UmlenkpunkteAusfuellen(lauf, v);
}

}  // namespace aufstieg_intern

using namespace aufstieg_intern;

TStartrahmen Startrahmen(const TAufstiegslauf& lauf) {
    const auto& e = lauf.Aufstiegsergebnis;
    // The engine Einfach: the site before the start moved to the equator,
    // its offset (y0, z0) from the moved start (0, R + h, 0).
    if (e.y0 != 0.0 || e.z0 != 0.0)
        return TStartrahmen::AmPunkt(e.y0 + e.Starthoehe + e.RadiusKoerper, e.z0, false);
    // Row 0 as the second engine flies from it: the site itself.
    if (lauf.Aufstiegsdaten.empty()) return {};
    return TStartrahmen::AmPunkt(lauf.Aufstiegsdaten.front().sy, lauf.Aufstiegsdaten.front().sz, true);
}

void AufstiegApsiden(double rx, double ry, double rz, double vx, double vy, double vz, double mu, double& apo,
                     double& peri) {
    // The vector lengths as the conversion takes them: tiny vectors count 0.
    auto betrag = [](double x, double y, double z) {
        const double q = x * x + y * y + z * z;
        return (std::isnan(q) || q < 1e-12) ? 0.0 : std::sqrt(q);
    };
    const double r = betrag(rx, ry, rz);
    const double v = betrag(vx, vy, vz);
    const double hx = ry * vz - rz * vy;
    const double hy = rz * vx - rx * vz;
    const double hz = rx * vy - ry * vx;
    // No angular momentum, no orbit: |h| <= 1e-8 where |h| counts 0 below
    // 1e-6, that is h^2 < 1e-12 (or not a number), without the square root.
    const double h2 = hx * hx + hy * hy + hz * hz;
    if (std::isnan(h2) || h2 < 1e-12) return;
    const double c1 = v * v - mu / r;
    const double rv = rx * vx + ry * vy + rz * vz;
    const double ex = (c1 * rx - rv * vx) / mu;
    const double ey = (c1 * ry - rv * vy) / mu;
    const double ez = (c1 * rz - rv * vz) / mu;
    const double ecc = betrag(ex, ey, ez);
    const double xi = v * v * 0.5 - mu / r;
    if (!(std::fabs(xi) > 1e-8)) return;  // parabolic energy: no semi-major axis
    const double a = -mu / (2.0 * xi);
    if (std::isnan(a)) return;
    apo = a + a * ecc;
    peri = a - a * ecc;
}

void ErgebnisUmrechnen(TAufstiegslauf& lauf) { Umrechnen(lauf, Einfach(lauf)); }

void UmlenkpunkteBereinigen(TUmlenkarray& liste) {
    const std::size_t n = liste.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = i + 1; k < n; ++k)
            if (liste[k].zeitpunkt < liste[i].zeitpunkt) std::swap(liste[i], liste[k]);
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (liste[i].zeitpunkt == Zeitmarke) {
            liste.resize(i);
            break;
        }
    std::size_t i = 0;
    while (i + 1 < liste.size()) {
        if (liste[i].zeitpunkt == liste[i + 1].zeitpunkt)
            liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

std::string AbbruchbedingungText(TVergleichsArt art, double geschwindigkeit) {
    switch (art) {
    case TNurApo: return "Abbruch wenn ZielApo überschritten";
    case TNurperi: return "Abbruch wenn ZielPeri überschritten";
    case TApoPeri: return "Abbruch wenn ZielPeri und ZielApo überschritten";
    case TGeschwindigkeit: return "Abbruch wenn Zielgeschwindigkeit überschritten";
    case TKreisbahngeschwindigkeit:
        return "Abbruch wenn ZielApo überschritten, Orbitsim wenn Kreisbahngeschwindigkeit erreicht";
    case TC3: return "Abbruch wenn Ziel-C3 überschritten";
    case TZeroWinkel: return "Abbruch wenn ZielApo überschritten, Orbitsim wenn Winkel zur Erdoberfläche Null";
    case TPredefGeschwindigkeit:
        return zahlen::Format("Abbruch wenn ZielApo überschritten, Orbitsim wenn Geschwindigkeit > %.0n m/s",
                              {geschwindigkeit});
    default: return "Kein Abbruch";
    }
}

namespace {

// The powered flight over the row table. Alt selects the second engine.
template <bool Alt>
class Antrieb {
public:
    explicit Antrieb(TAufstiegslauf& lauf) : lauf_(lauf), z_(lauf.Aufstiegsdaten), e_(lauf.Aufstiegsergebnis) {}

    // Set-up shared by full and short runs; `liste_leeren` also clears the
    // path list of the engine (the short run of the second engine keeps it).
    void beginnen(bool liste_leeren) {
        LaufPruefen(lauf_);
        LaufBeginnen(lauf_);
        dt_ = e_.dt;
        R_ = e_.RadiusKoerper;
        GM_ = e_.MasseKoerper * G;
        p0_ = LuftdruckBeiHoehe(0.0);
        erde_ = Atmosphaerenwahl == AtErde;
        if (!Alt) e_.Schub0 = p0_;
        if (liste_leeren) (Alt ? lauf_.BahnpunkteAlt : lauf_.Bahnpunkte).clear();
        if (!Alt && e_.SimpleCalc) startpunkt_aequator();
        const auto& z0 = z_[0];
        // The rows' clock: row 0 holds the earliest ignition, the time the
        // stages' ignitions, burnouts and the fairing are given in.
        t0_ = z0.t;
        if (Alt) {
            // The thrust frame stands on the launch site: its vertical is
            // the site's, turned from y about the x axis (east) by the
            // site's latitude; north is the horizontal normal to east.
            platz_ = TStartrahmen::AmPunkt(z0.sy, z0.sz, true);
            // The direction term refers to the launch site as placed.
            rx_ = z0.sx;
            ry_ = z0.sy;
            rz_ = z0.sz;
            drift_ = e_.Startvx;
            hoehe_ = e_.Lasthoehe;
        } else {
            rx_ = e_.x0;
            ry_ = e_.y0;
            rz_ = e_.z0;
            drift_ = e_.vx0;
            hoehe_ = e_.Hoehe;
        }
        rlaenge_ = std::sqrt(rx_ * rx_ + ry_ * ry_ + rz_ * rz_);
        ox_ = z0.sx;
        oy_ = z0.sy;
        oz_ = z0.sz;
        olaenge_ = std::sqrt(ox_ * ox_ + oy_ * oy_ + oz_ * oz_);
        abgehoben_ = !Alt;
    }

    // One step from row j - 1 to row j.
    void schritt(int j) {
        const auto& P = z_[static_cast<std::size_t>(j - 1)];
        auto& C = z_[static_cast<std::size_t>(j)];
        if (!Alt) C.t = t0_ + j * dt_;
        const double m = (C.Masse + P.Masse) / 2.0;
        const double p = LuftdruckBeiHoehe(hoehe_);
        const double F = schubkraft(P.Schub, P.SchubVakuum, p);
        if (!Alt) e_.Schub = F;
        C.Schubreal = F;

        // Gravity from the position the step starts from.
        const double r = std::sqrt(P.sx * P.sx + P.sy * P.sy + P.sz * P.sz);
        C.s = r;
        hoehe_ = r - R_;
        if (!Alt) e_.Hoehe = hoehe_;
        double g = GM_ / (r * r);
        double gx = g * P.sx / r, gy = g * P.sy / r, gz = g * P.sz / r;
        if (!Alt && g > e_.g0) {
            const double f = e_.g0 / g;
            g *= f;
            gx *= f;
            gy *= f;
            gz *= f;
        }

        // Drag along the thrust from the scalar air speed, against that
        // speed: a vehicle falling back (air speed below 0) is slowed by the
        // air, not pushed down by it.
        const double rho = LuftdichteBeiHoehe(hoehe_);
        const double q = 0.5 * rho * P.vrelativ * P.vrelativ;
        C.Luftwiderstand = (0.35 * C.FlaecheTop + 1.2 * std::fabs(C.Sinwinkeldiff * C.Flaecheseite)) * q / m;
        if (Alt) e_.Luftwiderstand += C.Luftwiderstand * dt_;
        const double aT = F / m;
        e_.Verlust += aT * dt_;
        C.a = P.vrelativ < 0 ? aT + C.Luftwiderstand : aT - C.Luftwiderstand;

        // Thrust direction: the pitch angle plus the direction cosine,
        // taken as degrees.
        // Without drift the vector is the position, its length r.
        const double bx = P.sx - (j - 1) * drift_ * dt_;
        const double c = drift_ == 0.0 ? kosinus(rx_, ry_, rz_, rlaenge_, bx, P.sy, P.sz, r)
                                       : kosinus(rx_, ry_, rz_, rlaenge_, bx, P.sy, P.sz);
        const double theta = C.Winkel + c;
        // Up, east (x) and north in the thrust frame of the site.
        double hoch = SinGrad(theta) * C.a;
        const double h = CosGrad(theta) * C.a;
        double nord = e_.AzimuthCos * h;
        platz_.VomStart(hoch, nord);
        C.ax = e_.Azimuthsin * h - gx;
        C.ay = hoch - gy;
        C.az = nord - gz;
        C.a = C.a - g;
        if (C.a > e_.MaxBeschleunigung) {
            e_.MaxBeschleunigung = C.a;
            e_.MaxBeschleunigungZeitpunkt = C.t;
        }
        if (C.Luftwiderstand > e_.MaxQ) {
            e_.MaxQ = C.Luftwiderstand;
            e_.MaxQZeitpunkt = C.t;
            e_.MaxQhoehe = hoehe_;
        }
        // Lift-off: the first row whose acceleration points up at the site.
        double steigen = C.ay, quer = C.az;
        platz_.ZumStart(steigen, quer);
        if (Alt && steigen > 0) {
            abgehoben_ = true;
            if (e_.StartBeschleunigung == 0) e_.StartBeschleunigung = C.a;
        }

        if (!abgehoben_) {
            // On the pad: the state of the row before, and no height of its
            // own (0, as a filled row holds it). Every row a run flies gets
            // all its state columns, so a run never depends on what a row
            // held before.
            C.Hoehe = 0.0;
            C.v = P.v;
            C.vx = P.vx;
            C.vy = P.vy;
            C.vz = P.vz;
            C.s = P.s;
            C.sx = P.sx;
            C.sy = P.sy;
            C.sz = P.sz;
            C.sxunkorrigiert = P.sxunkorrigiert;
            C.vrelativ = P.vrelativ;
        } else {
            C.vrelativ = P.vrelativ + C.a * dt_;
            EulerSchritt(P, C, dt_);
            const double k = Alt ? j : j - 1;
            const double c2 = kosinus(ox_, oy_, oz_, olaenge_, C.sx - k * drift_ * dt_, C.sy, C.sz);
            if (c2 >= 1.0)
                C.sxunkorrigiert = 0.0;
            else if (c2 <= -1.0)
                C.sxunkorrigiert = R_ * Pi;
            else if (c2 > -1.0 && c2 < 1.0)
                C.sxunkorrigiert = (1.0 - c2) * R_ * Pi;
            else
                C.sxunkorrigiert = 0.0;
            C.Hoehe = hoehe_;
        }
        if (F > 0 && C.v > e_.Spitzengeschwindigkeit) e_.Spitzengeschwindigkeit = C.v;
        if (!Alt && e_.StartBeschleunigung == 0) e_.StartBeschleunigung = C.a;
    }

    // Full run.
    bool voll() {
        beginnen(true);
        const Variante var = Alt ? aufstieg_intern::Alt(lauf_) : aufstieg_intern::Einfach(lauf_);
        Bahnschreiber bahn(*var.liste);
        if (!Alt) e_.g0 = GM_ / (R_ * R_);
        const int n = ZeilenProSekunde(dt_);
        const int letzte = static_cast<int>(z_.size()) - 1;
        bool ergebnis = false;
        bool minimum = false;
        for (int j = 1; j <= letzte; ++j) {
            schritt(j);
            auto& C = z_[static_cast<std::size_t>(j)];
            e_.Distanz = C.sxunkorrigiert;
            e_.Index = j;
            e_.Maxhoehe = std::max(e_.Maxhoehe, hoehe_);
            if (Alt) {
                if (abgehoben_) bahn.add(C.t, C.sx, C.sy, C.sz);
            } else if ((j - 1) % n == 0) {
                bahn.add(C.t, C.sx, C.sy, C.sz);
            }
            if (C.Hoehe > e_.Sollminhoehe) minimum = true;
            // The row's orbit before the fairing's event, which shows it (the
            // jettison changes only the rows after this one).
            ZeilenApsiden(lauf_, var, j);
            if (!Alt && e_.DynamicHuel && C.Hoehe > Huellenhoehe && !e_.HuelleAbgetrennt) {
                e_.HuelleAbgetrennt = true;
                for (std::size_t k = static_cast<std::size_t>(j) + 1; k < z_.size(); ++k) {
                    z_[k].Masse -= e_.Huelmasse;
                    z_[k].Flaecheseite -= e_.Huelflaeche;
                }
                EreignisEintragen(lauf_, var, j, "Verkleidung");
            }
            if (Alt && e_.Bahn.apo < 0 && e_.Abbruchbedingung != TC3) break;  // open orbit
            if (minimum) e_.Minhoehe = std::min(e_.Minhoehe, Alt ? hoehe_ : C.Hoehe);

            const bool periapo = e_.Bahn.Peri > e_.Zielbahn.Peri && e_.Bahn.apo > e_.Zielbahn.apo;
            bool orbitsim = false;
            switch (e_.Abbruchbedingung) {
            case TNurApo: ergebnis = e_.Bahn.apo > e_.Zielbahn.apo; break;
            case TNurperi: ergebnis = e_.Bahn.Peri > e_.Zielbahn.Peri; break;
            case TGeschwindigkeit: ergebnis = C.v > e_.ZielGeschwindigkeit; break;
            case TKreisbahngeschwindigkeit:
            case TC3:
                if (Alt) {
                    if (C.v > Tsonne::KreisbahnGeschw(e_.MasseKoerper, C.s))
                        orbitsim = true;
                    else if (e_.Abbruchbedingung == TKreisbahngeschwindigkeit)
                        ergebnis = periapo;
                } else if (e_.SimpleCalc) {
                    if (C.v + e_.Startvx > Tsonne::KreisbahnGeschw(e_.MasseKoerper, R_ + hoehe_))
                        orbitsim = true;
                    else if (e_.Abbruchbedingung == TKreisbahngeschwindigkeit)
                        ergebnis = periapo;
                }
                break;
            case TZeroWinkel:
                if (C.Winkel == 0)
                    orbitsim = true;
                else
                    ergebnis = periapo;
                break;
            case TPredefGeschwindigkeit: orbitsim = C.v > e_.ZielGeschwindigkeit; break;
            default: ergebnis = periapo; break;  // "Kein Abbruch", apo and peri
            }
            if (orbitsim) {
                ergebnis = OrbitsimStarten(lauf_, var);
                break;
            }
            if ((Alt ? abgehoben_ && hoehe_ < -1.0 : C.Hoehe < -1.0)) ergebnis = true;  // crash
            if (ergebnis) break;
            if (e_.Freiflugstart.aktiv && e_.Freiflugstart.Wert > 0 && C.t > e_.Freiflugstart.Wert) break;
            if (Anhalten(lauf_)) break;
        }
        if (e_.Freiflugstart.aktiv && !Angehalten(lauf_)) FreiflugphaseAusfuehren(lauf_, var);
        Umrechnen(lauf_, var);
        EreignisEintragen(lauf_, var, e_.Index, "Sim End");
        if (e_.Abbruchbedingung != TNoSelection) UmlenkpunkteBereinigen(e_.Umlenkpunkte);
        lauf_.LetzterLaufAlt = Alt;
        return ergebnis && !Angehalten(lauf_);
    }

    // Short run of a partial stack.
    void kurz() {
        beginnen(!Alt);
        const Variante var = Alt ? aufstieg_intern::Alt(lauf_) : aufstieg_intern::Einfach(lauf_);
        const int letzte = static_cast<int>(z_.size()) - 1;
        const double ende_nach = 30.0 / dt_;  // rows before the second engine's drag test
        bool brennschluss = false;
        int j_letzt = 0;
        for (int j = 1; j <= letzte; ++j) {
            schritt(j);
            j_letzt = j;
            auto& P = z_[static_cast<std::size_t>(j - 1)];
            auto& C = z_[static_cast<std::size_t>(j)];
            if (!Alt) {
                e_.Distanz = C.sxunkorrigiert;
                e_.Index = j;
                e_.Maxhoehe = std::max(e_.Maxhoehe, hoehe_);
            } else if (abgehoben_) {
                C.Hoehe = hoehe_;
                C.t = t0_ + j * dt_;
                e_.Index = j;
                e_.Maxhoehe = std::max(e_.Maxhoehe, hoehe_);
            }
            // The burnout is the row where the thrust ends, the vacuum thrust
            // included: an upper stage without sea-level thrust burns too
            // (its burnout row would otherwise go unseen and a stage would
            // report the orbit of an earlier one).
            const bool aus = brennt(P) && !brennt(C) && (Alt || C.v > 0);
            if (aus) {
                ZeilenBahnelemente(lauf_, var, j);
                e_.Spitzengeschwindigkeit = C.v;
                brennschluss = true;
            }
            if (Alt) {
                if (abgehoben_ && ((j > ende_nach && P.v < C.Luftwiderstand) || hoehe_ < -1.0)) break;
            } else if (e_.Hoehe < 0) {
                break;
            }
            if (Anhalten(lauf_)) break;
        }
        e_.Index = j_letzt;
        const int i = std::clamp(e_.Index, 0, letzte);
        // Without a burnout, or with the stages still burning in the last
        // row flown (a stage that burns to the end of the table), the orbit
        // and speed of that row.
        if (!brennschluss || brennt(z_[static_cast<std::size_t>(i)])) {
            ZeilenBahnelemente(lauf_, var, i);
            e_.Spitzengeschwindigkeit = z_[static_cast<std::size_t>(i)].v;
        }
        const auto& zi = z_[static_cast<std::size_t>(i)];
        e_.Distanz = zi.sxunkorrigiert;
        if (!Alt) e_.Hoehe = zi.Hoehe;
        e_.Gesamtzeit = zi.t - t0_;  // from row 0
        e_.Bahn.apo = (e_.Bahn.apo - R_) / 1000.0;
        e_.Bahn.Peri = (e_.Bahn.Peri - R_) / 1000.0;
        e_.Bahn.Inklpi = 180.0 - e_.Bahn.Inklpi * GradProRad;
        e_.Minhoehe /= 1000.0;
        e_.Maxhoehe /= 1000.0;
        e_.Lasthoehe /= 1000.0;
    }

private:
    static bool brennt(const TAufstiegssimRecord& z) { return z.Schub > 0 || z.SchubVakuum > 0; }

    double schubkraft(double Fs, double Fv, double p) const {
        if (erde_) return Fs + (p0_ - p) * (Fv - Fs);
        if (!(p0_ > 0.0)) return Fv;  // no atmosphere
        return Fs + (1.0 - p / p0_) * (Fv - Fs);
    }

    // Engine Einfach: the start moves to (0, R + h, 0); the offset from the
    // real site stays as the reference vector and in the orbital elements.
    void startpunkt_aequator() {
        auto& z0 = z_[0];
        // The start velocity, given on the site's axes, onto the axes of
        // the equator: turned back about x by the site's latitude.
        TStartrahmen::AmPunkt(z0.sy, z0.sz, true).ZumStart(z0.vy, z0.vz);
        e_.x0 = z0.sx;
        e_.y0 = z0.sy;
        e_.z0 = z0.sz;
        z0.sy = e_.Starthoehe + e_.RadiusKoerper;
        z0.sz = 0.0;
        e_.z0 -= z0.sz;
        e_.y0 -= z0.sy;
    }

    TAufstiegslauf& lauf_;
    TAufstiegssimArray& z_;
    TErgebnisRecord& e_;
    double dt_ = 0, R_ = 0, GM_ = 0, p0_ = 0;
    double t0_ = 0;  // time of row 0
    bool erde_ = true;
    double drift_ = 0;
    double rx_ = 0, ry_ = 0, rz_ = 0, rlaenge_ = 0;
    double ox_ = 0, oy_ = 0, oz_ = 0, olaenge_ = 0;
    double hoehe_ = 0;
    bool abgehoben_ = true;
    // The site's axes the thrust frame stands on (the second engine; the
    // engine Einfach flies from the equator of its frame: no turn).
    TStartrahmen platz_;
};

}  // namespace

bool AufstiegSimulieren(TAufstiegslauf& lauf) { return Antrieb<false>(lauf).voll(); }
void StufenbahnSimulieren(TAufstiegslauf& lauf) { Antrieb<false>(lauf).kurz(); }
bool AufstiegSimulierenAlt(TAufstiegslauf& lauf) { return Antrieb<true>(lauf).voll(); }
void StufenbahnSimulierenAlt(TAufstiegslauf& lauf) { Antrieb<true>(lauf).kurz(); }
