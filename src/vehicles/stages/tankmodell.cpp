/*
 * Calculates geometry, wall thickness and masses of a tank that is a sphere or a cylinder with one
 * or two caps. TankBerechnen sizes the walls from pressure and strength, then takes each wall's
 * mass as outer minus inner volume times density. The two functions for a given volume work the
 * other way and set the tank's dimensions beforehand.
 */
#include "vehicles/stages/tankmodell.hpp"

#include <cmath>

#include "core/konstanten.hpp"

namespace {
// 1 bar = 0.1 N/mm².
constexpr double kBarInNproMm2 = 0.1;
}  // namespace

// With h = r this becomes 2/3·π·r³, the volume of a hemisphere.
double Kalottenvolumen(double h, double r) { return konst::Pi * h * (3 * r * r + h * h) / 6; }
double Kalottenoberflaeche(double h, double r) { return konst::Pi * (r * r + h * h); }
double Kugelvolumen(double d) { return 4.0 / 3.0 * konst::Pi * std::pow(d / 2, 3); }
double Kugeloberflaeche(double d) { return konst::Pi * d * d; }
double Zylindervolumen(double l, double d) { return konst::Pi * (d / 2) * (d / 2) * l; }
double Zylinderoberflaeche(double l, double d) { return konst::Pi * d * l; }
double KugeldurchmesserAusVolumen(double v) { return 2 * std::cbrt(3 * v / (4 * konst::Pi)); }

// Example: 6 bar are 0.6 N/mm², so 1 m diameter at 520 N/mm² needs 0.6 / 2080 = 0.000288 m, about
// 0.29 mm. The cylinder wall of the same tank is twice as thick.
double WandKalotte(double zugfestigkeit, double druckBar, double d)
{
    return druckBar * kBarInNproMm2 * d / (4 * zugfestigkeit);
}

double WandZylinder(double zugfestigkeit, double druckBar, double d)
{
    return druckBar * kBarInNproMm2 * d / (2 * zugfestigkeit);
}

// Diameter, cap height and Integraltank must be set before the call, and the diameter must not be
// 0, as the cross-section is the divisor. A negative length means the caps alone exceed v. A
// length of exactly 0 returns false but leaves Kugeltank false.
bool ZylinderlaengeFuerVolumen(TTankInputRec& tank, double v)
{
    const double r = tank.Durchmesser / 2;
    const double kalotten = tank.Integraltank ? 1 : 2;
    tank.Laenge = (v - Kalottenvolumen(tank.HoeheKalotten, r) * kalotten) / (konst::Pi * r * r);
    tank.Kugeltank = tank.Laenge < 0;
    return tank.Laenge > 0;
}

bool KugeldurchmesserFuerVolumen(TTankInputRec& tank, double v)
{
    tank.Durchmesser = KugeldurchmesserAusVolumen(v);
    tank.Kugeltank = true;
    return tank.Durchmesser > 0;
}

void TankBerechnen(const TTankInputRec& tank, TankErgebnis& e)
{
    // Clearing the result first leaves the cap and cylinder fields at 0 for a sphere, which
    // returns early, even if e held an earlier tank.
    e = TankErgebnis{};
    const double d = tank.Durchmesser;
    const double a = tank.Wandzuschlag;
    const double t = WandKalotte(tank.Zugfestigkeit, tank.Berstdruck, d);
    e.WandKalotte = t;
    if (tank.Kugeltank) {
        e.Oberflaeche = Kugeloberflaeche(d);
        e.Volumen = Kugelvolumen(d);
        e.MasseTreibstoff = e.Volumen * tank.DichteTreibstoff;
        // The wall lies on both sides of the diameter, hence twice the thickness plus allowance.
        e.MasseTank = (Kugelvolumen(d + 2 * (t + a)) - e.Volumen) * tank.DichteWandMaterial;
        e.Gesamtlaenge = d;
        return;
    }
    const double r = d / 2;
    const double h = tank.HoeheKalotten;
    const double l = tank.Laenge;
    const double tz = WandZylinder(tank.Zugfestigkeit, tank.Berstdruck, d);
    e.WandZylinder = tz;
    const double kalotten = tank.Integraltank ? 1 : 2;
    e.OberflaecheKalotten = kalotten * Kalottenoberflaeche(h, r);
    e.OberflaecheZylinder = Zylinderoberflaeche(l, d);
    e.VolumenKalotten = kalotten * Kalottenvolumen(h, r);
    e.VolumenZylinder = Zylindervolumen(l, d);
    // The outer cap grows by the full wall in height and in radius; the inner volume is subtracted
    // below.
    const double kalottenAussen = kalotten * Kalottenvolumen(h + t + a, r + t + a);
    e.Gesamtlaenge = l + kalotten * h;
    e.Oberflaeche = e.OberflaecheKalotten + e.OberflaecheZylinder;
    e.Volumen = e.VolumenKalotten + e.VolumenZylinder;
    e.MasseKalotten = (kalottenAussen - e.VolumenKalotten) * tank.DichteWandMaterial;
    e.MasseZylinder = (Zylindervolumen(l, d + 2 * (tz + a)) - e.VolumenZylinder) * tank.DichteWandMaterial;
    e.MasseTank = e.MasseKalotten + e.MasseZylinder;
    e.MasseTreibstoff = e.Volumen * tank.DichteTreibstoff;
}

// Every call multiplies again, so call it once per TankBerechnen result.
void TankmassenInKg(TankErgebnis& e)
{
    e.MasseTank *= 1000;
    e.MasseKalotten *= 1000;
    e.MasseZylinder *= 1000;
    e.MasseTreibstoff *= 1000;
}
