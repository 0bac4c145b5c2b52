/*
 * Works out what a camera on a circular orbit sees of the ground, and how that orbit moves over
 * the rotating body. The field of view follows from sensor and focal length, and Bodenbogen turns
 * half of it into an arc on the curved surface. The orbital period then yields ground speed, track
 * shift and contact times. A separate path goes the other way, from a wanted number of revolutions
 * to the height. Both entry points check their inputs before computing and test the orbit result
 * for overflow.
 */
#include "missions/satellites/erdbeobachtung.hpp"

#include <cmath>

#include "core/astmath.hpp"
#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"

namespace {

// Degrees per radian.

// Period (s) of the circular orbit at the height around the body.
double umlaufszeit(const ErdbeobachtungEingabe& e, double hoehe)
{
    // The form holds a diameter while the radius is wanted here; equal heights for both apsides
    // make the orbit circular.
    TPlanet p(e.Durchmesser / 2, e.Masse);
    p.Setapoperi(hoehe, hoehe);
    return p.Umlaufszeit();
}

Eingabefehler koerper_pruefen(const ErdbeobachtungEingabe& e)
{
    namespace p = eingabepruefung;
    // The mass of a planet lies far beyond the common input limit.
    return ErsterFehler({p::Positiv(e.Masse, "Masse", "Die Masse", p::kOhneGrenze),
                         p::Positiv(e.Durchmesser, "Durchmesser", "Der Durchmesser")});
}

}  // namespace

Eingabefehler ErdbeobachtungPruefen(const ErdbeobachtungEingabe& e)
{
    namespace p = eingabepruefung;
    return ErsterFehler({p::Positiv(e.Hoehe, "Hoehe", "Die Bahnhöhe"),
                         p::Positiv(e.Brennweite, "Brennweite", "Die Brennweite"),
                         p::Positiv(e.sensor, "sensor", "Der Sensordurchmesser"),
                         p::Positiv(e.Pixels, "Pixels", "Die Pixelzahl"), koerper_pruefen(e),
                         // 0: the body tables give no rotation period (most moons, the Sun).
                         p::NichtNegativ(e.Rotationsdauer, "Rotationsdauer", "Die Rotationsdauer")});
}

// Camera values and the height are left unchecked because this computation does not read them.
Eingabefehler HoehePruefen(const ErdbeobachtungEingabe& e)
{
    namespace p = eingabepruefung;
    // The height follows from the rotation period: it must be given.
    return ErsterFehler({p::Positiv(e.Umlaufe, "Umlaufe", "Die Zahl der Umläufe pro Tag"), koerper_pruefen(e),
                         p::Positiv(e.Rotationsdauer, "Rotationsdauer", "Die Rotationsdauer")});
}

// Solves the triangle of body centre, satellite and ground point. The root's content equals R^2 -
// (a sin x)^2, which turns negative once the line of sight misses the body; at 700 km above a
// 12742 km body that happens beyond about 64.3 degrees. The negated comparison also catches NaN.
std::optional<double> Bodenbogen(double x, double hoehe, double durchmesser)
{
    const double R = durchmesser / 2;
    const double a = hoehe + R;
    const double radikand = a * a * std::cos(x) * std::cos(x) + R * R - a * a;
    if (!(radikand >= 0))
        return std::nullopt;
    // Subtracting the root picks the nearer of the two points where the line of sight cuts the
    // sphere; adding it would give the far side.
    const double f = std::sqrt(radikand);
    const double lambda = std::asin((a * std::cos(x) - f) * std::sin(x) / R);
    if (!std::isfinite(lambda))
        return std::nullopt;
    return durchmesser * M_PI * (lambda * astmath::GradProRad) / 360;
}

// Assumes a pass straight overhead and leaves out the body's rotation. For 5 degrees, 700 km,
// radius 6371 km and T = 5900 s, eta is 63.84 and lambda 21.16 degrees, giving about 694 s.
double Kontaktdauer(double elevation_grad, double hoehe, double radius, double T)
{
    const double eta = std::asin(radius * std::cos(elevation_grad / astmath::GradProRad) / (radius + hoehe)) * astmath::GradProRad;
    const double lambda = 90 - elevation_grad - eta;
    return lambda * 2 / 360 * T;
}

void ErdbeobachtungBerechnen(const ErdbeobachtungEingabe& e, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(ErdbeobachtungPruefen(e));
    const double D = e.Durchmesser;
    const double R = D / 2;
    // Strip width of a full opening angle: the arcs of both halves; the
    // horizon test concerns the half angle.
    auto streifen = [&](double theta) {
        const std::optional<double> b = Bodenbogen(theta / 2, e.Hoehe, D);
        if (!b)
            throw Rechenfehler("Winkel zu groß für diesen Abstand!");
        return 2 * *b;
    };
    // With 50 mm and 1000 mm this is 2 * atan(0.025), about 2.86 degrees, and a strip of about 35
    // km from 700 km.
    const double theta = 2 * std::atan(e.sensor / (2 * e.Brennweite));
    const double strecke = streifen(theta);
    const double s10 = streifen(2 * std::atan((e.sensor / 10) / (2 * e.Brennweite)));
    const double s90 = streifen(2 * std::atan((0.9 * e.sensor) / (2 * e.Brennweite)));
    // The two outer margins together, 5 % of the sensor on each side, so they cover a tenth of the
    // pixels just like s10.
    const double kante = strecke - s90;

    const double T = umlaufszeit(e, e.Hoehe);
    // T is a divisor in most of what follows, so it is tested before use.
    UeberlaufPruefen({T});
    double n_rot = e.Rotationsdauer / T;
    // Reached when no rotation period is given; 1 keeps the division for versatz defined and makes
    // the shift 0.
    if (n_rot == 0)
        n_rot = 1;
    const double n_tag = 86400 / T;
    // Distance of the revolution count to the nearest whole number: 14.6 gives 0.6 and then 0.4.
    // The shift is that part of one orbit's track movement, here 40030 km * 0.4 / 14.6, about 1097
    // km.
    double fr = n_rot - std::trunc(n_rot);
    if (fr > 0.5)
        fr = 1 - fr;
    const double versatz = D * M_PI * fr / n_rot;
    // Without a rotation period the track's movement per orbit and the time
    // to cover the globe are unknown: those two rows are left out.
    const bool mit_rotation = e.Rotationsdauer > 0;
    const double bewegung = mit_rotation ? T / e.Rotationsdauer * M_PI * D : 0;
    // Number of strips that fit side by side between two successive tracks.
    const double abdeckung = bewegung / strecke;
    const double v_boden = D * M_PI / T;

    using erg::AddGridRow;
    erg::SetGridHeader(tab, {"Parameter", "Wert", "Einheit"});
    AddGridRow(tab, {"Winkel", theta * astmath::GradProRad, "Grad"});
    AddGridRow(tab, {"Strecke", strecke, "km"});
    AddGridRow(tab, {"Strecke unkorrigiert", e.sensor / e.Brennweite * e.Hoehe, "km"});
    // The central tenth of the sensor has Pixels / 10 pixels, and km to metres adds 1000, hence
    // 1e4: 3.5 km over 10000 pixels gives 3.5 m.
    AddGridRow(tab, {"Auflösung Pixel Zentral 10%", s10 * 1e4 / e.Pixels, "Meter"});
    AddGridRow(tab, {"Auflösung Pixel Kante 90 %", kante * 1e4 / e.Pixels, "Meter"});
    AddGridRow(tab, {"Abweichung", kante * 100 / e.Pixels, " %"});
    AddGridRow(tab, {"Umlaufszeit", T, "sec"});
    AddGridRow(tab, {"Umläufe/Rotationsperiode", n_rot});
    AddGridRow(tab, {"Umläufe/Tag", n_tag});
    AddGridRow(tab, {"Bahnversatz", versatz, "km"});
    AddGridRow(tab, {"Geschwindigkeit Boden", v_boden, "km/s"});
    if (mit_rotation) {
        AddGridRow(tab, {"Bewegung pro umlauf", bewegung, "km"});
        AddGridRow(tab, {"Globale Abdeckung", abdeckung, "Tage"});
    }
    // Reciprocal of the time the ground track needs to cross one pixel; 3.5 m at 6.78 km/s gives
    // about 1940 per second.
    AddGridRow(tab, {"Belichtungszeit Pixel", 1 / ((strecke / e.Pixels) / v_boden), "1/s"});
    for (int el = 5; el <= 85; el += 5)
        AddGridRow(tab, {zahlen::Format("Kommunikationsdauer %f ° über Horizont:", {static_cast<double>(el)}),
                         Kontaktdauer(el, e.Hoehe, R, T), "sec"});
    erg::AdjustTableWidth(tab);
}

double ErdbeobachtungHoehe(const ErdbeobachtungEingabe& e)
{
    FehlerWerfen(HoehePruefen(e));
    TPlanet p(e.Durchmesser / 2, e.Masse);
    p.Setapoperi(500, 500);
    // Revolutions are counted per rotation of the body here, while n_tag above uses 86400 s;
    // 86164.1 s / 14 asks for a period of about 6155 s.
    const double h = p.Berechneter_Abstand(e.Rotationsdauer / e.Umlaufe);
    UeberlaufPruefen({h});
    return h;
}
