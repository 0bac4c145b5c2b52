/*
 * Drives the choice of a central body the way its dialog does and checks what ends up in shared
 * global variables. A test fills a THimmelskoerperEingabe, passes it to AuswahlClick, which
 * returns a message if it refuses the choice, and then to SetValues, which completes the
 * variables. Click and confirmation are separate stages with different intermediate values, so
 * their order matters. The variables outlive a test; some tests therefore reset them first, while
 * others rely on the choice overwriting whatever was there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/sincos_hoehe.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"

namespace {

// What a choice must leave in the variables after "&Ok" (SetValues). NaN
// marks a value the case does not check. Reference values are worked by
// hand from the table rows and the formulas: Hill radius d*(m/(3M))^(1/3),
// influence radius d*(m/M)^0.4, rotation 2*pi*r/T for a planet and
// r*sqrt(G*M_planet/d)/d for a moon (G = 6.67408e-11).
struct Fall {
    const char* name;
    std::optional<Arttype> auswahl;
    int planet;
    int mond;
    // abstand is in the display unit and faktor is metres per unit, so abstand * faktor gives
    // abstand_m: 149.59287 Mill. km * 1e9 = 1.4959287e11 m.
    double masse, radius_km, radius_m, abstand, abstand_m, faktor;
    const char* einheit;
    double rotation;
    TAthmosphere atmosphaere;
    // Both radii are in km. The last field is nonzero for moons alone, where it holds the distance
    // of the moon's planet from the Sun.
    double hill, einfluss, planet_abstand_sonne_m;
    const char* koerpername;
};

// NaN compares unequal even to itself, so nahe has to detect it with isnan.
const double N = std::nan("");

// The same body may differ by route: Earth has radius 6378.1 when chosen directly but 6378 from
// the planet list, so such rows must not be merged. Titan keeps planet 3 on purpose: its expected
// solar distance is not Earth's, which shows that the moon row decides the planet.
const Fall kFaelle[] = {
    {"Erde", AErde, 3, -1, 5.9722e24, 6378.1, 6378100, 149592870, 1.4959287e11, 1000, "km", 465.1, AtErde, N, N, 0,
     "Körper: Erde"},
    {"Mars aus der Planetenliste", APlanet, 4, -1, 6.4191e23, 3397, 3397000, 227940000, 2.2794e11, 1000, "km",
     240.84834674, AtMars, N, N, 0, "Körper: Mars"},
    {"Erde aus der Planetenliste", APlanet, 3, -1, 5.9722e24, 6378, 6378000, 149592870, 1.4959287e11, 1000, "km",
     465.09109814, AtErde, 1496383.1834, 924522.96977, 0, "Körper: Erde"},
    {"Sonne aus der Planetenliste", APlanet, 0, -1, 1.9891e30, 696265, 696265000, 149592870, 1.4959287e11, 1000,
     "km", 0, AnonAthmosphere, N, N, 0, "Körper: Sonne"},
    {"Venus", APlanet, 2, -1, 4.8689e24, 6052, 6052000, 108210000, 1.0821e11, 1000, "km", N, AtVenus, N, N, 0,
     "Körper: Venus"},
    {"Erdmond", AMond, 3, 0, 7.38e22, 1738, 1738000, 384400, 3.844e8, 1000, "km", 4.6040240040, AnonAthmosphere,
     61619.329311, 66305.901855, 1.4959287e11, "Körper: Mond"},
    {"Titan", AMond, 3, 39, N, N, N, N, N, 1000, "km", N, AtTitan, N, N, 1.42701e12, "Körper: Titan"},
    {"Sonne in Mill. km", ASonneInKM, 3, -1, 1.98892e30, 696265, 696265000, 149.59287, 1.4959287e11, 1e9,
     "Mill. km", 0, AnonAthmosphere, N, N, 0, "Körper: Sonne"},
    {"Sonne in AE", ASonneInAE, 3, -1, 1.98892e30, 696265, 696265000, 1, 149597600000.0, 149597600000.0, "AE", 0,
     AnonAthmosphere, N, N, 0, "Körper: Sonne"},
    {"Freie Eingabe", AFreieEingabe, 3, -1, 1e20, 500, 500000, 1000, 1e6, 1000, "km", 0, AnonAthmosphere, N, N, 0,
     "Körper: Klumpen"},
};

void nahe(double ist, double soll, const char* was, const char* fall)
{
    if (std::isnan(soll))
        return;
    // The relative part scales with the value, about 150 m for 1.4959287e11 m. The absolute part
    // keeps a small margin where the expected value is 0.
    EXPECT_NEAR(ist, soll, std::fabs(soll) * 1e-9 + 1e-9) << was << " bei " << fall;
}

}  // namespace

TEST(Zentralkoerper, ErsterStartOhneEinstellungen)
{
    ZentralkoerperZuruecksetzen();
    THimmelskoerperEingabe e;
    HimmelskoerperErzeugen();
    SetValues(e);
    EXPECT_EQ(ZentralkoerperMasse, 4.87e24);
    EXPECT_EQ(ZentralkoerperRadius, 6900);
    EXPECT_EQ(ZentralkoerperAbstand, 100);
    EXPECT_EQ(ZentralkoerperName, "Körper: ");
    EXPECT_EQ(ZentralkoerperEinheitFaktor, 1000);
    // The kind already reads AFreieEingabe without a choice, so it cannot tell whether the fields
    // are open.
    EXPECT_EQ(ZentralkoerperArt, AFreieEingabe);
    EXPECT_FALSE(e.FelderFrei()) << "no choice: the numeric fields stay disabled";
}

TEST(Zentralkoerper, JedeAuswahlSetztDieVariablen)
{
    for (const Fall& f : kFaelle) {
        ZentralkoerperZuruecksetzen();
        // Preset to a real atmosphere so that rows expecting AnonAthmosphere show that the choice
        // replaced it.
        Atmosphaerenwahl = AtErde;
        THimmelskoerperEingabe e;
        e.Planet = f.planet;
        e.Mond = f.mond;
        e.Auswahl = f.auswahl;
        // Free input takes its numbers from the fields, so they are filled before the click and
        // must survive it.
        if (f.auswahl == AFreieEingabe) {
            e.Masse = 1e20;
            e.Radius = 500;
            e.Abstand = 1000;
            e.Bezeichnung = "Klumpen";
        }
        EXPECT_FALSE(AuswahlClick(e).has_value()) << f.name;
        EXPECT_EQ(e.FelderFrei(), f.auswahl == AFreieEingabe) << f.name;
        SetValues(e);
        nahe(ZentralkoerperMasse, f.masse, "Masse", f.name);
        nahe(ZentralkoerperRadius, f.radius_km, "Radius", f.name);
        nahe(ZentralkoerperRadiusMeter, f.radius_m, "RadiusMeter", f.name);
        nahe(ZentralkoerperAbstand, f.abstand, "Abstand", f.name);
        nahe(ZentralkoerperAbstandMeter, f.abstand_m, "AbstandMeter", f.name);
        nahe(ZentralkoerperEinheitFaktor, f.faktor, "Faktor", f.name);
        nahe(ZentralkoerperEinheitFaktorKm, f.faktor / 1000, "FaktorKm", f.name);
        nahe(ZentralkoerperRotationsgeschwindigkeit, f.rotation, "Rotation", f.name);
        nahe(ZentralkoerperHillRadius, f.hill, "Hill", f.name);
        nahe(ZentralkoerperEinflussradius, f.einfluss, "Einfluss", f.name);
        nahe(PlanetAbstandSonneMeter, f.planet_abstand_sonne_m, "PlanetAbstandSonneMeter", f.name);
        EXPECT_EQ(ZentralkoerperEinheit, f.einheit) << f.name;
        EXPECT_EQ(Atmosphaerenwahl, f.atmosphaere) << f.name;
        EXPECT_EQ(ZentralkoerperName, f.koerpername) << f.name;
        // Dereferencing is valid because each row of kFaelle names a choice.
        EXPECT_EQ(ZentralkoerperArt, *f.auswahl) << f.name;
        if (f.auswahl == APlanet) {
            EXPECT_EQ(ZentralkoerperIndex, f.planet) << f.name;
        }
        if (f.auswahl == AMond) {
            EXPECT_EQ(ZentralkoerperIndex, f.mond) << f.name;
        }
    }
}

TEST(Zentralkoerper, SonneInAEZeigtDenGerundetenFaktorBisOk)
{
    THimmelskoerperEingabe e;
    e.Auswahl = ASonneInAE;
    AuswahlClick(e);
    // Checked before SetValues, which replaces this rounded factor with the exact one.
    EXPECT_EQ(ZentralkoerperEinheitFaktor, 1.495e11);
    EXPECT_EQ(ZentralkoerperEinheitFaktorKm, 1.495e8);
    SetValues(e);
    EXPECT_EQ(ZentralkoerperEinheitFaktor, 149597600000.0);
    EXPECT_EQ(ZentralkoerperAbstandMeter, 149597600000.0);
}

TEST(Zentralkoerper, PlanetNachMondSetztDenSonnenabstandZurueck)
{
    THimmelskoerperEingabe e;
    e.Auswahl = AMond;
    e.Mond = 1;  // Phobos, at Mars
    AuswahlClick(e);
    SetValues(e);
    EXPECT_EQ(PlanetAbstandSonneMeter, 227940000.0 * 1000);
    // The same input is reused with Mond still 1; the planet choice must ignore it and clear the
    // distance left by Phobos.
    e.Auswahl = APlanet;
    e.Planet = 5;
    AuswahlClick(e);
    SetValues(e);
    EXPECT_EQ(PlanetAbstandSonneMeter, 0);
    EXPECT_EQ(ZentralkoerperName, "Körper: Jupiter");
}

TEST(Zentralkoerper, MondOhneAuswahlMeldetUndLaesstAllesStehen)
{
    ZentralkoerperZuruecksetzen();
    THimmelskoerperEingabe e;
    e.Auswahl = AErde;
    AuswahlClick(e);
    SetValues(e);
    const double rotation = ZentralkoerperRotationsgeschwindigkeit;

    // After the Sun in Mill. km the refused click leaves the display unit.
    THimmelskoerperEingabe sonne;
    sonne.Auswahl = ASonneInKM;
    AuswahlClick(sonne);
    SetValues(sonne);
    // Mond was not set here, so the refusal rests on its default naming no moon.
    sonne.Auswahl = AMond;
    EXPECT_TRUE(AuswahlClick(sonne).has_value());
    EXPECT_EQ(ZentralkoerperEinheit, "Mill. km");
    EXPECT_EQ(ZentralkoerperEinheitFaktor, 1e9);
    EXPECT_EQ(ZentralkoerperEinheitFaktorKm, 1e6);
    // Puts Earth back into the variables; otherwise the rotation compared below would be the Sun's
    // 0.
    AuswahlClick(e);
    SetValues(e);

    e.Auswahl = AMond;
    e.Mond = -1;
    const auto meldung = AuswahlClick(e);
    ASSERT_TRUE(meldung.has_value());
    EXPECT_EQ(*meldung, kKeinMondGewaehlt);
    EXPECT_EQ(e.Bezeichnung, "Erde") << "the fields stay as they were";
    EXPECT_EQ(ZentralkoerperRotationsgeschwindigkeit, rotation);
    EXPECT_EQ(HimmelskoerperPruefen(e), std::optional<std::string>(kKeinMondGewaehlt));
    // A moon row beyond the table is refused the same way.
    e.Mond = MondAnzahl();
    // Rows count from 0, so with 73 moons the last valid one is 72 and 73 is the first refused.
    EXPECT_TRUE(AuswahlClick(e).has_value());
}

// The case table addresses bodies by row number, so a reordered list would silently change what
// its rows mean.
TEST(Zentralkoerper, Listen)
{
    ASSERT_EQ(PlanetenAnzahl(), 11);
    ASSERT_EQ(MondAnzahl(), 73);
    EXPECT_EQ(PlanetName(3), "Erde");
    EXPECT_EQ(MondName(39), "Titan");
    // One past the last row yields an empty name instead of an out-of-range access.
    EXPECT_EQ(MondName(73), "");
}
