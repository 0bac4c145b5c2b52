/*
 * Turns the choice of a central body into input fields and then into the program-wide variables.
 * AuswahlClick and the list rules fill the fields, but also set the rotation speed, the atmosphere
 * and the unit directly. SetValues copies the fields and derives the metre values and the two
 * radii of gravitational reach. It sets neither rotation speed, atmosphere nor unit name, so the
 * rule for the choice has to run before it.
 */
#include "shell/ausgabe/zentralkoerper.hpp"

#include <cmath>
#include <string_view>

#include "core/astmath.hpp"
#include "core/konstanten.hpp"
#include "core/planetentabelle.hpp"
#include "core/sincos_hoehe.hpp"
#include "core/umlaufbahnen.hpp"

namespace {

// Name and factor change together so that a shown distance and its conversion fit; the km factor
// is derived later by the callers.
void einheit_km()
{
    ZentralkoerperEinheit = "km";
    ZentralkoerperEinheitFaktor = 1000.0;
}

// Guards the table accesses below; -1, the mark for no selection, fails the test.
bool planet_gueltig(int i) { return i >= 0 && i < static_cast<int>(Planetentabelle.size()); }
bool mond_gueltig(int i) { return i >= 0 && i < static_cast<int>(Mondtabelle.size()); }

// A body of the planet or moon table into the input record (sizes in km).
void tabellenkoerper(THimmelskoerperEingabe& e, double masse, double radius, double abstand, std::string_view name)
{
    e.Masse = masse;
    e.Radius = radius;
    e.Abstand = abstand;
    e.Bezeichnung = std::string(name);
    // Table sizes are in km, hence the fixed 1000 for both metre values.
    ZentralkoerperRadiusMeter = e.Radius * 1000.0;
    ZentralkoerperAbstandMeter = e.Abstand * 1000.0;
    ZentralkoerperEinheitFaktor = 1000.0;
}

// The Sun as central body, its distance shown in `einheit` of `faktor` metres.
void sonne(THimmelskoerperEingabe& e, double faktor, double abstand, const char* einheit)
{
    // Replaces the km unit that AuswahlClick has just set. Only the distance follows this unit,
    // for example 149.59287 times 1e9 m; the radius stays in km.
    ZentralkoerperEinheitFaktor = faktor;
    e.Abstand = abstand;
    e.Radius = 696265.0;
    e.Masse = konst::Sonnenmasse;
    e.Bezeichnung = "Sonne";
    ZentralkoerperEinheit = einheit;
    ZentralkoerperRotationsgeschwindigkeit = 0.0;
    Atmosphaerenwahl = AnonAthmosphere;
}

}  // namespace

// Repeats the initial values from the header; a new variable there needs its line here too.
void ZentralkoerperZuruecksetzen()
{
    ZentralkoerperMasse = 0.0;
    ZentralkoerperRadius = 0.0;
    ZentralkoerperAbstand = 0.0;
    ZentralkoerperRadiusMeter = 0.0;
    ZentralkoerperAbstandMeter = 0.0;
    PlanetAbstandSonneMeter = 0.0;
    ZentralkoerperHillRadius = 0.0;
    ZentralkoerperEinflussradius = 0.0;
    ZentralkoerperRotationsgeschwindigkeit = 0.0;
    ZentralkoerperIndex = 0;
    ZentralkoerperEinheitFaktor = 1000.0;
    ZentralkoerperEinheitFaktorKm = 1.0;
    ZentralkoerperName.clear();
    ZentralkoerperEinheit = "km";
    ZentralkoerperArt = AFreieEingabe;
}

void HimmelskoerperErzeugen()
{
    ZentralkoerperEinheitFaktor = 1000.0;
}

void PlanetenAenderung(THimmelskoerperEingabe& e)
{
    // Without a valid row nothing changes, and no message is given.
    if (!planet_gueltig(e.Planet))
        return;
    const Planettyp& p = Planetentabelle[e.Planet];
    // The cast relies on the table rows standing in the order of Planetnamen.
    const auto zeile = static_cast<Planetnamen>(e.Planet);
    if (zeile == Planetnamen::Venus)
        Atmosphaerenwahl = AtVenus;
    else if (zeile == Planetnamen::Erde)
        Atmosphaerenwahl = AtErde;
    else if (zeile == Planetnamen::Mars)
        Atmosphaerenwahl = AtMars;
    else
        Atmosphaerenwahl = AnonAthmosphere;
    tabellenkoerper(e, p.Masse, p.Radius, p.Abstand, p.Name);
    // Circumference in metres over the rotation time in seconds; 0 stands for no rotation and
    // avoids a division by zero. A radius of 6378.1 km and 86164 s would give about 465.1 m/s.
    ZentralkoerperRotationsgeschwindigkeit =
        p.Rotationsdauer == 0.0 ? 0.0 : 2.0 * konst::Pi * (p.Radius * 1000.0) / p.Rotationsdauer;
}

std::optional<std::string> MondnamenAenderung(THimmelskoerperEingabe& e)
{
    if (!mond_gueltig(e.Mond))
        return std::string(kKeinMondGewaehlt);
    const Mondtyp& m = Mondtabelle[e.Mond];
    // The moon's row names its planet by index; the planet's mass sets the orbital speed below.
    const Planettyp& p = Planetentabelle[m.Planet];
    tabellenkoerper(e, m.Masse, m.Radius, m.Abstand, m.Bezeich);
    // A moon turns once per orbit: its equator moves at r * v / d.
    const double r = m.Radius * 1000.0;
    const double d = m.Abstand * 1000.0;
    const double v = Tsonne::KreisbahnGeschw(p.Masse, d);
    // Follows from 2 * pi * r / T with T = 2 * pi * d / v. A radius of 1737 km, a distance of
    // 384400 km and 1018 m/s would give about 4.6 m/s.
    ZentralkoerperRotationsgeschwindigkeit = r * v / d;
    Atmosphaerenwahl = static_cast<Mondnamen>(e.Mond) == Mondnamen::Titan ? AtTitan : AnonAthmosphere;
    return std::nullopt;
}

std::optional<std::string> AuswahlClick(THimmelskoerperEingabe& e)
{
    // "Mond" without a moon is refused before anything changes, the display
    // unit included.
    if (auto fehler = HimmelskoerperPruefen(e))
        return fehler;
    // Comes before the switch so that the two Sun cases can override it. With no choice made, the
    // unit is all that changes.
    einheit_km();
    std::optional<std::string> meldung;
    if (e.Auswahl) {
        switch (*e.Auswahl) {
            case APlanet:
                PlanetenAenderung(e);
                break;
            case AMond:
                meldung = MondnamenAenderung(e);
                break;
            case AFreieEingabe:
                // Mass, radius and distance stay as entered; rotation and atmosphere of an earlier
                // body must not linger.
                ZentralkoerperEinheitFaktor = 1000.0;
                ZentralkoerperRotationsgeschwindigkeit = 0.0;
                Atmosphaerenwahl = AnonAthmosphere;
                break;
            case ASonneInKM:
                sonne(e, 1e9, 149.59287, "Mill. km");
                break;
            case ASonneInAE:
                sonne(e, 1.495e11, 1.0, "AE");
                break;
            case AErde:
                ZentralkoerperEinheitFaktor = 1000.0;
                // Distance from the Sun in km, the same length as the 149.59287 million km of the
                // Sun case.
                e.Abstand = 149592870.0;
                e.Radius = 6378.1;
                e.Masse = 5.9722e24;
                e.Bezeichnung = "Erde";
                ZentralkoerperRotationsgeschwindigkeit = 465.1;
                Atmosphaerenwahl = AtErde;
                break;
        }
    }
    // Derived after the switch because the cases change the factor: 1e9 m per unit gives 1e6 km.
    ZentralkoerperEinheitFaktorKm = ZentralkoerperEinheitFaktor / 1000.0;
    return meldung;
}

void SetValues(const THimmelskoerperEingabe& e)
{
    ZentralkoerperRadius = e.Radius;
    ZentralkoerperMasse = e.Masse;
    ZentralkoerperAbstand = e.Abstand;
    // Cleared first, so it is nonzero only after a moon has been taken.
    PlanetAbstandSonneMeter = 0.0;
    ZentralkoerperRadiusMeter = e.Radius * 1000.0;
    ZentralkoerperName = "Körper: " + e.Bezeichnung;
    ZentralkoerperArt = e.Auswahl.value_or(AFreieEingabe);

    if (e.Auswahl == APlanet && planet_gueltig(e.Planet)) {
        ZentralkoerperIndex = e.Planet;
        const double m = Planetentabelle[e.Planet].Masse;
        const double d = e.Abstand;
        // Hill radius, d times the cube root of m / (3 M), in the unit of e.Abstand. For the
        // Earth's mass at 149.6 million km this is about 1.5 million km.
        ZentralkoerperHillRadius = d * RealPotenz(m / (3.0 * konst::Sonnenmasse), 1.0 / 3.0);
        // Radius of the sphere of influence, d * (m / M)^(2/5); about 925000 km for the same
        // figures.
        ZentralkoerperEinflussradius = d * RealPotenz(m / konst::Sonnenmasse, 0.4);
    } else if (e.Auswahl == AMond && mond_gueltig(e.Mond)) {
        ZentralkoerperIndex = e.Mond;
        const Mondtyp& mond = Mondtabelle[e.Mond];
        const Planettyp& p = Planetentabelle[mond.Planet];
        PlanetAbstandSonneMeter = 1000.0 * p.Abstand;
        const double d = e.Abstand;
        // The same two formulas with the planet in the Sun's place, since the moon's distance is
        // measured from it.
        ZentralkoerperHillRadius = d * RealPotenz(mond.Masse / (3.0 * p.Masse), 1.0 / 3.0);
        ZentralkoerperEinflussradius = d * RealPotenz(mond.Masse / p.Masse, 0.4);
    }

    // Must precede the metre distance below, which uses this factor. For a planet or moon the
    // factor stays as the list rule left it.
    if (e.Auswahl == ASonneInKM)
        ZentralkoerperEinheitFaktor = 1e9;
    else if (e.Auswahl == ASonneInAE)
        ZentralkoerperEinheitFaktor = 149597600000.0;
    else if (e.Auswahl != APlanet && e.Auswahl != AMond)
        ZentralkoerperEinheitFaktor = 1000.0;
    ZentralkoerperEinheitFaktorKm = ZentralkoerperEinheitFaktor / 1000.0;
    ZentralkoerperAbstandMeter = e.Abstand * ZentralkoerperEinheitFaktor;
}

std::optional<std::string> HimmelskoerperPruefen(const THimmelskoerperEingabe& e)
{
    // Changes nothing, so AuswahlClick can call it before it touches the fields.
    if (e.Auswahl == AMond && !mond_gueltig(e.Mond))
        return std::string(kKeinMondGewaehlt);
    return std::nullopt;
}

int PlanetenAnzahl() { return static_cast<int>(Planetentabelle.size()); }
int MondAnzahl() { return static_cast<int>(Mondtabelle.size()); }
// A row outside the table gives an empty text.
std::string PlanetName(int zeile) { return planet_gueltig(zeile) ? std::string(Planetentabelle[zeile].Name) : std::string(); }
std::string MondName(int zeile) { return mond_gueltig(zeile) ? std::string(Mondtabelle[zeile].Bezeich) : std::string(); }
