/*
 * Turns the settings dialog's fields into the record a flight simulation runs with, and decides
 * which edits and unit label the dialog shows. Display distances above the surface become centre
 * distances in metres through F and R. SimWerteAusFeldern does not check the angle itself;
 * SimEinstellungenPruefen does that separately.
 */
#include "shell/ausgabe/simeinstellungen.hpp"

#include <cmath>
#include <numbers>

TIonentriebwerkSimEinstellungen SimWerteAusFeldern(const SimEinstellungsFelder& f, double F, double R)
{
    TIonentriebwerkSimEinstellungen s;
    // The index is tested before the cast, so an unknown mode falls back to 0 and an unknown stop
    // item to ZielPeriueber.
    s.Richtung = static_cast<TIonentriebwerkRichtung>(f.Betriebsmode >= 0 && f.Betriebsmode <= 2 ? f.Betriebsmode : 0);
    s.Abbruchbedingung = static_cast<TIonentriebwerkAbbruch>(
        f.Abbruchmode >= 0 && f.Abbruchmode <= kApsidenAbbruch ? f.Abbruchmode : ZielPeriueber);
    s.EntfernungStart = f.Minimaldistanz * F + R;
    s.EntfernungEnde = f.Maximaldistanz * F + R;
    s.KeineDistanz = f.DistanzChecked;
    s.Perihel = f.Perihel * F + R;
    s.Aphel = f.Aphel * F + R;
    s.Zielv = f.ZielV;
    s.ffreiflug = f.FreiflugCheck;
    s.Winkel = f.Winkel;
    // The library functions expect radians, while Winkel itself stays in degrees.
    s.Sinwinkel = std::sin(f.Winkel * std::numbers::pi / 180.0);
    s.Coswinkel = std::cos(f.Winkel * std::numbers::pi / 180.0);
    s.Resttreibstoff = f.Resttreibstoff;
    // One km^2/s^2 is 1000 * 1000 m^2/s^2.
    s.c3 = f.Zielc3 * 1000000.0;
    s.Einfangsimulation = f.Einfangsimulation;
    return s;
}

Eingabefehler SimEinstellungenPruefen(const SimEinstellungsFelder& f)
{
    // The negated test also refuses NaN, which fails both comparisons.
    if (!(f.Winkel >= -180.0 && f.Winkel <= 360.0))
        return {"Der Winkel zur Richtung muss zwischen -180 und 360 Grad liegen.", "Winkel"};
    return {};
}

AbbruchFreigabe AbbruchFreigabeFuer(int abbruchmode)
{
    AbbruchFreigabe a;
    switch (abbruchmode) {
        case 0:
        case 1:
            a.Perihel = true;
            break;
        case 2:
        case 3:
            a.Aphel = true;
            break;
        case 5:
            a.ZielV = true;
            break;
        case 7:
            a.Resttreibstoff = true;
            break;
        case 9:
            a.Zielc3 = true;
            break;
        case kApsidenAbbruch:
            a.Perihel = a.Aphel = true;
            break;
        default:
            break;
    }
    // Items 7 and 9 enable their own edit but leave this group disabled.
    a.Zielgruppe = (abbruchmode >= 0 && abbruchmode <= 3) || abbruchmode == 5 || abbruchmode == kApsidenAbbruch;
    return a;
}

std::string SimMasseinheit(double F, Arttype art)
{
    if (F == 1000.0)
        return "km";
    if (art == ASonneInAE)
        return "AE";
    return "Mill. km";
}
