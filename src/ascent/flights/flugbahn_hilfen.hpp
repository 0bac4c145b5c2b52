#pragma once
// Small pieces the flight integrators share: central gravity in the plane of
// the flight, the drag deceleration of a body, how a run ended, and a point
// collector that keeps a long path at a bounded number of points.

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "core/astmath.hpp"
#include "core/keepalive.hpp"
#include "core/konstanten.hpp"
#include "core/messwerte.hpp"
#include "core/rechenfehler.hpp"

namespace flug {

// Earth as the ballistic integrators see it.
inline constexpr double ErdRadius = konst::Erdradius;  // m
inline constexpr double ErdGM = konst::ErdeGM;         // m^3/s^2
// Degrees per radian and radians per degree.
inline constexpr double GradProRad = astmath::GradProRad;
inline constexpr double RadProGrad = astmath::RadProGrad;
inline constexpr double Zeitschritt = 0.001;         // s
// Longest flight of a shell, a free fall or a descent.
inline constexpr double StandardMaxFlugzeit = 100000.0;  // s
// The limit in force (StandardMaxFlugzeit unless a test lowered it).
double MaxFlugzeit();
// Lets tests that are not about long flights keep them short; a value
// <= 0 restores the standard.
void SetzeMaxFlugzeit(double sekunden);

// How a flight ended.
enum class FlugEnde {
    Gelandet,     // reached the ground (or its own end criterion)
    Entweicht,    // left the body for good: no air, rising, energy >= 0
    Zeitgrenze,   // MaxFlugzeit of flight passed
    Abgebrochen,  // the user's stop command
};

// The German note for a flight that did not end on the ground; empty for
// FlugEnde::Gelandet.
std::string FlugEndeText(FlugEnde ende);

// The checks' message for an input that is no finite number
// (eingabepruefung::Zahlen, core/eingabepruefung.hpp).
inline constexpr const char* KeineZahl = "Ungültiger Wert: alle Eingaben müssen Zahlen sein!";
// Throws "Die Berechnung wurde abgebrochen." for a run the user stopped.
void AbbruchWerfen(FlugEnde ende);

// Gravity g = GM / r^2 at (x, y) from the centre and its components along x
// and y; r is the distance (given, since the callers have it already).
struct Schwere2D {
    double g, gx, gy;
};
inline Schwere2D Schwerebeschleunigung2D(double x, double y, double r, double gm)
{
    const double g = gm / (r * r);
    return {g, g * x / r, g * y / r};
}

// Drag deceleration cw * A * 0.5 * rho * v^2 / m.
inline double LuftwiderstandWurf(double cw, double flaeche, double dichte, double v, double masse)
{
    return cw * flaeche * 0.5 * dichte * v * v / masse;
}

// Between the steps of a long run: keeps the windows alive and tells whether
// the user stopped the run. Cheap enough for every step; callers use it
// every few hundred steps.
inline bool LaufWeiter()
{
    KeepAlive();
    return !SimulationAbgebrochen();
}

// The checks a flight makes every 256 steps (k counts the steps, t is the
// flight time): false when the user stopped the run or the flight passed
// MaxFlugzeit, with the reason in `ende`.
inline bool Zwischenpruefung(long long k, double t, FlugEnde& ende)
{
    if (k % 256 != 0)
        return true;
    if (!LaufWeiter()) {
        ende = FlugEnde::Abgebrochen;
        return false;
    }
    if (t > MaxFlugzeit()) {
        ende = FlugEnde::Zeitgrenze;
        return false;
    }
    return true;
}

// Collects the points of a path that may be very long: one point every
// `abstand` offers; when the buffer is full every other point is dropped and
// the spacing doubles. The buffer is reserved once, so adding allocates
// nothing; a chart of the path never holds more than `kapazitaet` points.
class Punktsammler {
public:
    explicit Punktsammler(TMesswerte& ziel, std::size_t kapazitaet = 20000);
    void Anbieten(double x, double y, int farbe = 0)
    {
        if (++zaehler_ < abstand_)
            return;
        zaehler_ = 0;
        if (ziel_.size() >= kapazitaet_)
            ausduennen();
        ziel_.push_back({x, y, farbe});
    }

private:
    void ausduennen();
    TMesswerte& ziel_;
    std::size_t kapazitaet_;
    long long abstand_ = 1;
    long long zaehler_ = 0;
};

}  // namespace flug
