// "Start von der Erde": target velocity, rows and rotation term.
#include "vehicles/model/raketengleichung.hpp"
#include "vehicles/payload/start_von_der_erde.hpp"
#include "vehicles/model/startplaetze.hpp"
#include "vehicles/model/zorbeldatei.hpp"
#include "vehicles/model/zorbelordner.hpp"
#include "vehicles/zweistufer.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

int site(const std::string& name)
{
    for (int k = 0; k < SpacePortAnzahl; ++k)
        if (SpacePortNamen[static_cast<size_t>(k)] == name)
            return k;
    return -1;
}

std::vector<std::string> spalte(const erg::TErgebnisTabelle& t, int c)
{
    std::vector<std::string> r;
    for (int row = 1; row < t.RowCount(); ++row)
        r.push_back(t.Cell(c, row));
    return r;
}

TEST(Oberflaechengeschwindigkeit, TabellenCosinus)
{
    EXPECT_EQ(Oberflaechengeschwindigkeit(0), 465.0989300371631);
    EXPECT_NEAR(Oberflaechengeschwindigkeit(60), 465.0989300371631 / 2, 1e-9);
    EXPECT_EQ(Oberflaechengeschwindigkeit(-30), Oberflaechengeschwindigkeit(30));
}

struct StartVonDerErde : ::testing::Test {
    erg::TErgebnisTabelle tab;
    void SetUp() override { ZorbeltabellenLeeren(); }
    void TearDown() override { ZorbeltabellenLeeren(); }
};

TEST_F(StartVonDerErde, VorgabenOhneStartplatz)
{
    StartVonDerErdeEingabe e;  // 186 / 186 / 35887 km, 0 degrees
    ASSERT_FALSE(StartVonDerErdePruefen(e));
    const StartVonDerErdeErgebnis r = StartVonDerErdeBerechnen(e, tab);
    EXPECT_EQ(r.Rotation, 465.0989300371631);
    EXPECT_FALSE(r.MitNutzlast);

    // Hand values (G = 6.67408e-11, M = 5.976e24 kg, R = 6378.1 km): the
    // target is the transfer ellipse itself (perigee 186 km, apogee
    // 35887 km), so only the perigee burn counts: r1 = 6564.1 km,
    // r2 = 42265.1 km, a = 24414.6 km.
    const double mu = 6.67408e-11 * 5.976e24, r1 = 6564100, r2 = 42265100, at = (r1 + r2) / 2;
    const double vk1 = std::sqrt(mu / r1);
    const double vp = std::sqrt(mu * (2 / r1 - 1 / at)), va = std::sqrt(mu * (2 / r2 - 1 / at));
    EXPECT_NEAR(r.Ausgabe.vkreisp1, vk1, 1e-6);
    EXPECT_NEAR(r.Ausgabe.vrealp2, vp, 1e-6);
    EXPECT_NEAR(r.Ausgabe.vreala2, va, 1e-6);
    EXPECT_NEAR(r.Ausgabe.vkreisp2, vk1, 1e-6);
    EXPECT_NEAR(r.Ausgabe.vkreisa2, std::sqrt(mu / r2), 1e-6);
    EXPECT_NEAR(r.Ausgabe.vdiff1, vp - vk1, 1e-6);  // the perigee burn
    EXPECT_NEAR(r.Ausgabe.vdiff2, 0, 1e-6);
    EXPECT_NEAR(r.Geschw, vp + 465.0989300371631, 1e-6);  // (vp - vk1) + vk1 + rotation
    EXPECT_NEAR(r.Geschw, 10721.1, 0.1);
    EXPECT_NEAR(r.Ausgabe.Zeit1, 2 * M_PI * r1 / vk1, 1e-6);
    EXPECT_NEAR(r.Ausgabe.zeit2, 2 * M_PI * std::sqrt(at * at * at / mu), 1e-6);  // Kepler's third law
    EXPECT_EQ(r.Ausgabe.vinkl, r.Rotation);

    EXPECT_EQ(tab.Cell(0, 0), "Parameter");
    EXPECT_EQ(tab.Cell(1, 0), "Wert");
    EXPECT_EQ(tab.Cell(2, 0), "Einheit");
    const std::vector<std::string> labels = spalte(tab, 0);
    const std::vector<std::string> erwartet = {
        "Kreisbahngeschwindigkeit Parkbahn in 186,00 km Höhe",
        "Geschwindigkeit Perigäum Zielbahn in 186,00 km Höhe",
        "Geschwindigkeit Apogäum Zielbahn in 35887,00 km Höhe",
        "Kreisbahngeschwindigkeit Perigäum Zielbahn in 186,00 km Höhe",
        "Kreisbahngeschwindigkeit Apogäum Zielbahn in 35887,00 km Höhe",
        "Geschwindigkeitsdifferenz Perigäum Zielbahn in 186,00 km Höhe",
        "Geschwindigkeitsdifferenz Apogäum Zielbahn in 35887,00 km Höhe",
        "Inklination Bahn:",
        "Angleichung Inklination:",
        "Umlaufszeit Parkbahn:",
        "Umlaufszeit Zielbahn:",
        "Zielgeschwindigkeit für die Bahn",
    };
    EXPECT_EQ(labels, erwartet);  // no site row, table ends with the target velocity
    EXPECT_EQ(tab.Cell(1, 9), "465,10");
    EXPECT_EQ(tab.Cell(2, 9), "m/s");
    EXPECT_EQ(tab.Cell(2, 10), "sec");
    EXPECT_EQ(tab.Cell(1, 8), "0,000");
    EXPECT_EQ(tab.Cell(1, 12), zahlen::VarRecToText(r.Geschw));
}

TEST_F(StartVonDerErde, ZielbahnUnterDerParkbahn)
{
    // Parking orbit 400 km, target 200 x 300 km: the transfer runs from
    // 400 km down to 300 km, so its first burn point is its slower apsis.
    // Hand values (G = 6.67408e-11, M = 5.976e24 kg, R = 6378.1 km): burn
    // at 400 km from 7670.91 to 7642.36 m/s (28.56 m/s), at 300 km from
    // 7756.79 to 7698.93 m/s (57.87 m/s), 86.42 m/s in all (pairing the
    // transfer's faster apsis with the first burn gave 87.73 m/s).
    const double mu = 6.67408e-11 * 5.976e24;
    const double r0 = 6778100, rp = 6578100, ra = 6678100;
    auto v = [&](double r, double p, double a) { return std::sqrt(mu * (2 / r - 2 / (p + a))); };
    const double d1 = v(r0, r0, r0) - v(r0, r0, ra), d2 = v(ra, r0, ra) - v(ra, rp, ra);
    ASSERT_NEAR(d1, 28.56, 0.005);
    ASSERT_NEAR(d2, 57.87, 0.005);
    StartVonDerErdeEingabe e;
    e.Startorbit = 400;
    e.Peri = 200;
    e.Apo = 300;
    const StartVonDerErdeErgebnis r = StartVonDerErdeBerechnen(e, tab);
    EXPECT_NEAR(r.Ausgabe.vdiff1, d1, 1e-6);
    EXPECT_NEAR(r.Ausgabe.vdiff2, d2, 1e-6);
    EXPECT_NEAR(r.Geschw, d1 + d2 + v(r0, r0, r0) + r.Rotation, 1e-6);
}

TEST_F(StartVonDerErde, RotationstermMitStartplatz)
{
    const int kourou = site("Kourou");
    ASSERT_GE(kourou, 0);
    const double ob523 = Oberflaechengeschwindigkeit(5.23);
    EXPECT_EQ(StartRotationsterm(kourou, 90), std::fabs(ob523 - Oberflaechengeschwindigkeit(90)));
    EXPECT_EQ(StartRotationsterm(kourou, 5.23), ob523);  // not greater: no difference
    EXPECT_EQ(StartRotationsterm(kourou, 5.24), std::fabs(ob523 - Oberflaechengeschwindigkeit(5.24)));  // the jump
    EXPECT_EQ(StartRotationsterm(-1, 5.23), ob523);

    // Cape Kennedy and inclination 0: a plane change 28.28 -> 0 in the
    // transfer; the row still shows the rotation term.
    StartVonDerErdeEingabe e;
    e.Startgelaende = site("Cape Kennedy");
    const StartVonDerErdeErgebnis r = StartVonDerErdeBerechnen(e, tab);
    EXPECT_EQ(r.Transfer.inkl1, 28.28);
    EXPECT_EQ(r.Transfer.inkl2, 0);
    EXPECT_EQ(r.Rotation, Oberflaechengeschwindigkeit(0));
    EXPECT_EQ(tab.Cell(0, 8), "Inklination Startgelände:");
    EXPECT_EQ(tab.Cell(1, 8), "28,280");
    EXPECT_EQ(tab.Cell(2, 8), "Grad");
    EXPECT_EQ(tab.Cell(1, 10), "465,10");
    // Above the latitude: no plane change in the transfer.
    e.Inklination = 51.6;
    const StartVonDerErdeErgebnis r2 = StartVonDerErdeBerechnen(e, tab);
    EXPECT_EQ(r2.Transfer.inkl2, 28.28);
}

TEST_F(StartVonDerErde, NutzlastMitZorbel)
{
    Zorbelanzahl = 1;
    Zorbelntyp& z = Zorbelliste[1];
    z = TestZweistufer("Zweistufer");
    z.Verlust = 1500;
    StartVonDerErdeEingabe e;
    e.Zorbel = 1;
    e.Apo = 186;  // circular parking orbit as target
    const StartVonDerErdeErgebnis r = StartVonDerErdeBerechnen(e, tab);
    ASSERT_TRUE(r.MitNutzlast);
    Stufengeschwindigkeittyp v;
    EXPECT_EQ(r.Nutzlast, NutzlastFuerGeschwindigkeitNr(1, v, 1500 + r.Geschw, 500));
    EXPECT_NEAR(Idealgeschwindigkeit(z, v, r.Nutzlast, 500), 1500 + r.Geschw, 2);
    EXPECT_EQ(tab.Cell(0, tab.RowCount() - 1), "Nutzlast für die Bahn");
    EXPECT_EQ(tab.Cell(2, tab.RowCount() - 1), "kg");

    // A vehicle whose velocity cannot be computed reports the failure.
    z.Leermasse[2] = 0;
    z.Nutzlast = 0;
    EXPECT_THROW(StartVonDerErdeBerechnen(e, tab), ZorbelRechenfehler);
    EXPECT_EQ(tab.Cell(0, 12), "Zielgeschwindigkeit für die Bahn");
}

TEST_F(StartVonDerErde, PruefungenUndMeldungen)
{
    // Impossible orbits are refused with the field to correct; a circular
    // orbit at the surface and a target below the parking orbit are allowed.
    const struct {
        double startorbit, peri, apo, inklination;
        const char* meldung;
        const char* feld;
    } faelle[] = {
        {186, 186, NAN, 0, "Ungültiger Wert\rVerwenden Sie das Komma als Dezimaltrennzeichen!", "apo"},
        {186, 186, 35887, INFINITY, "Ungültiger Wert\rVerwenden Sie das Komma als Dezimaltrennzeichen!",
         "inklinat"},
        {186, 186, 35887, 181, "Die Inklination darf höchstens 180 Grad betragen.", "inklinat"},
        {186, 186, 35887, -30, "Die Inklination darf nicht negativ sein.", "inklinat"},
        {186, -10, 100, 0, "Die Höhe -10,00 km liegt unter der Erdoberfläche.", "peri"},
        {-0.5, 186, 200, 0, "Die Höhe -0,50 km liegt unter der Erdoberfläche.", "startorbit"},
        {186, 500, 400, 0, "Das Apogäum 400,00 km liegt unter dem Perigäum 500,00 km.", "apo"},
        {186, 186, 35887, 180, "", ""},
        {0, 0, 0, 0, "", ""},
        {400, 200, 200, 28.5, "", ""},
    };
    for (const auto& f : faelle) {
        StartVonDerErdeEingabe e;
        e.Startorbit = f.startorbit;
        e.Peri = f.peri;
        e.Apo = f.apo;
        e.Inklination = f.inklination;
        const Eingabefehler x = StartVonDerErdePruefen(e);
        EXPECT_EQ(x.Meldung, f.meldung) << f.peri << " " << f.apo;
        EXPECT_EQ(x.Feld, f.feld) << f.peri << " " << f.apo;
    }

    // A parking orbit of 1e300 km overflows its period: an overflow message
    // and no rows (not a row reading "INF").
    StartVonDerErdeEingabe weit;
    weit.Startorbit = 1e300;
    const int vorher = tab.RowCount();
    try {
        StartVonDerErdeBerechnen(weit, tab);
        ADD_FAILURE() << "no error";
    } catch (const ZorbelRechenfehler& x) {
        EXPECT_STREQ(x.what(), "Gleitkommaüberlauf");
    }
    EXPECT_EQ(tab.RowCount(), vorher);
    EXPECT_EQ(tab.Cell(0, 0), "");

    const int k = site("Kourou");
    EXPECT_EQ(InklinationZuGross(k, 120),
              "Inklination 120,00 ist größer als die maximale Inklination 100,00 von Kourou !");
    EXPECT_EQ(InklinationZuGross(k, 100), "");
    EXPECT_EQ(InklinationZuKlein(k, 2),
              "Inklination 2,00 ist kleiner als die minimale Inklination 4,00 von Kourou !\r"
              "Inklinationssekungen werden im ersten Apogöum durchgeführt und nicht hier berechnet");
    EXPECT_EQ(InklinationZuKlein(k, 4), "");
    EXPECT_EQ(InklinationZuKlein(-1, 0), "");
}

TEST_F(StartVonDerErde, MitgelieferteZorbelnErreichenIhreLeoNutzlast)
{
    // The starter vehicles, launched from their usual site into a 200 km
    // circular orbit, carry a payload near their published LEO figure
    // (manufacturers' user guides; within 30 %).
    SetzeZorbelDatenordner(std::string(ZORBEL_TEST_DATA) + "/../../data/shipped/");
    const Dateiergebnis d = ZorbeldateiLesen("Zorbel.qivdat");
    SetzeZorbelDatenordner("");
    ASSERT_TRUE(d.ok);
    struct Fall {
        const char* zorbel;
        const char* startplatz;
        double inklination, leo;
    } const faelle[] = {
        {"Falcon 9 Block 5", "Cape Kennedy", 28.5, 22800}, {"Atlas V 401", "Cape Kennedy", 28.5, 9800},
        {"Delta IV Heavy", "Cape Kennedy", 28.7, 28790},   {"Saturn V", "Cape Kennedy", 32.5, 140000},
        {"Ariane 5 ECA", "Kourou", 6, 20000},              {"Vega", "Kourou", 6, 2300},
        {"Sojus-2.1b", "Baikonur", 51.8, 8200},            {"H-IIA 202", "Tanegashima", 30.6, 10000},
        {"PSLV-XL", "Sriharikota", 18, 3800},              {"Electron", "Cape Karikari", 45, 300},
    };
    for (const Fall& f : faelle) {
        int nr = 0;
        for (int i = 1; i <= Zorbelanzahl; ++i)
            if (Zorbelliste[i].Name == f.zorbel)
                nr = i;
        ASSERT_GT(nr, 0) << f.zorbel;
        StartVonDerErdeEingabe e;
        e.Zorbel = nr;
        e.Startgelaende = site(f.startplatz);
        e.Startorbit = e.Peri = e.Apo = 200;
        e.Inklination = f.inklination;
        const StartVonDerErdeErgebnis r = StartVonDerErdeBerechnen(e, tab);
        ASSERT_TRUE(r.MitNutzlast);
        EXPECT_NEAR(r.Nutzlast, f.leo, 0.3 * f.leo) << f.zorbel;
    }
}

}  // namespace
