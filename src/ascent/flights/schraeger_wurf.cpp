/*
 * Integrates the flight of a shell step by step in a plane whose origin is the Earth's centre,
 * starting on the y axis. Each step derives gravity and drag from the current state, updates the
 * speeds and then the position, and records chart points, apex and reference distance on the way.
 * The loop ends at height 0, on cancellation, on escape or at the time limit, and the final state
 * is then written to the result. The atmosphere selection is global and must be set before the
 * first density is read.
 */
#include "ascent/flights/schraeger_wurf.hpp"

#include <algorithm>
#include <cmath>

#include "core/sincos_hoehe.hpp"

namespace {

using flug::ErdGM;
using flug::ErdRadius;
// Above this height there is no air: a rising shell with the escape energy
// never comes back.
constexpr double kLuftgrenze = 100000.0;

// Without horizontal speed the quotient has no value; the shell then counts as falling straight
// down.
double winkel(double vx, double vy)
{
    if (vx == 0)
        return -90;
    return std::atan(vy / vx) * flug::GradProRad;
}

// The diameter comes in metres and enters in millimetres: 10 kg at 800 m/s with d = 0.1 gives
// 0.2341 * 6400000 / 10000 = 149.8.
double durchschlag(double m, double v, double d)
{
    return 0.2341 * m * v * v / ((d * 1000) * (d * 1000));
}

}  // namespace

void SchraegerWurfBahn(const WurfEingabe& e, TMesswerte& punkte, WurfErgebnis& r)
{
    Atmosphaerenwahl = AtErde;
    r = WurfErgebnis{};
    // A chart point per step of a long flight would be millions of points:
    // the collector keeps at most 20,000, evenly spread over the flight.
    flug::Punktsammler sammler(punkte);
    const double m = e.GeschossMasse;
    const double flaeche = M_PI * (e.Kaliber / 2) * (e.Kaliber / 2);
    r.Muendungsenergie = 0.5 * m * e.Muendungsgeschwindigkeit * e.Muendungsgeschwindigkeit;
    const double s = SinGrad(e.Abschusswinkel), c = CosGrad(e.Abschusswinkel);
    double vx = e.Muendungsgeschwindigkeit * c, vy = e.Muendungsgeschwindigkeit * s;
    double x = 0, y = e.AbschussHoehe + ErdRadius, h = e.AbschussHoehe;
    double v = e.Muendungsgeschwindigkeit, t = 0;
    bool gipfel = false, referenz = false;
    const double max_zeit = flug::MaxFlugzeit();
    double b = 0;
    long long k = 0;
    // Tested at the end, so a shot from height 0 gets its first step.
    do {
        // Asks about cancellation every 256 steps, which is 0.256 s of flight.
        if (++k % 256 == 0 && !flug::LaufWeiter()) {
            r.Ende = flug::FlugEnde::Abgebrochen;
            break;
        }
        const double r2 = x * x + y * y;
        const double rr = std::sqrt(r2);
        const flug::Schwere2D g = flug::Schwerebeschleunigung2D(x, y, rr, ErdGM);
        const double dichte = LuftdichteBeiHoehe(h);
        // b is a deceleration, the mass being already included, and uses the speed of the previous
        // step.
        b = flug::LuftwiderstandWurf(e.CwWert, flaeche, dichte, v, m);
        // The drag acts along the elevation direction.
        const double ay = vy > 0 ? -s * b - g.gy : s * b - g.gy;
        // Once the horizontal speed is used up it stays 0, so drag cannot drive the shell
        // backwards.
        if (vx <= 0)
            vx = 0;
        else
            vx += (-c * b - g.gx) * flug::Zeitschritt;
        vy += ay * flug::Zeitschritt;
        v = std::sqrt(vx * vx + vy * vy);
        y += vy * flug::Zeitschritt;
        h = y - ErdRadius;
        x += vx * flug::Zeitschritt;
        r.Gipfelhoehe = std::max(r.Gipfelhoehe, h);
        t += flug::Zeitschritt;
        if (h > 0 && e.Diagrammart >= 0) {
            // Odd chart types run over time, even ones over distance in km. Types 0 and 1 show
            // height, 2 and 3 drag, 4 and 5 speed.
            const double px = (e.Diagrammart % 2 == 1) ? t : x / 1000;
            double py = h / 1000;
            if (e.Diagrammart == 2 || e.Diagrammart == 3)
                py = b * 0.001;
            else if (e.Diagrammart >= 4)
                py = v;
            sammler.Anbieten(px, py);
        }
        if (!gipfel && vy < 0) {
            gipfel = true;
            r.GipfelGeschwindigkeit = v;
            r.GipfelZeit = t;
        }
        // Taken once, at the first step beyond the reference distance. If the shell comes down
        // earlier, the Norm values stay 0.
        if (!referenz && x > e.Referenzdistanz) {
            referenz = true;
            r.NormGeschwindigkeit = v;
            r.NormWinkel = winkel(vx, vy);
            r.NormDurchschlag = durchschlag(m, v, e.Kaliber);
            r.NormHoehe = h;
            r.NormZeit = t;
        }
        if (h > kLuftgrenze && vy > 0 && v * v / 2 - ErdGM / std::sqrt(x * x + y * y) >= 0) {
            r.Ende = flug::FlugEnde::Entweicht;
            break;
        }
        if (t > max_zeit) {
            r.Ende = flug::FlugEnde::Zeitgrenze;
            break;
        }
    } while (h > 0);

    // Also reached after a break; the values then describe the last state computed, and Ende tells
    // why the flight stopped.
    r.Reichweite = x;
    r.GesamtFlugzeit = t;
    r.AuftreffGeschwindigkeit = v;
    r.AuftreffVx = vx;
    r.AuftreffVy = vy;
    r.Auftreffwinkel = winkel(vx, vy);
    r.Auftreffenergie = 0.5 * m * v * v;
    r.Druck = r.Auftreffenergie / flaeche / 10000;
    r.Durchschlag = durchschlag(m, v, e.Kaliber);
}
