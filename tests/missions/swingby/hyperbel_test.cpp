// The hyperbola window's computations and the orbit outlines. Reference
// speeds and times are vis-viva and Kepler worked by hand with the orbit
// objects' masses (Sun 1.9891e30 kg; Earth 5.976e24 kg, radius 6378.1 km).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "charts/bahnplots.hpp"
#include "charts/xygrafik.hpp"
#include "core/dvwerte.hpp"
#include "core/keepalive.hpp"
#include "core/zahlenformat.hpp"
#include "missions/swingby/hyperbel.hpp"
#include "missions/swingby/sonnenbahn_werte.hpp"

namespace {

constexpr double kMuErde = kG * 5.976e24;

bool enthaelt(const TextListe& l, const std::string& zeile)
{
    for (const std::string& z : l)
        if (z == zeile)
            return true;
    return false;
}

class SwingbyHyperbel : public ::testing::Test {
protected:
    void SetUp() override
    {
        SimulationAbbruchZuruecksetzen();
        DVWerteZuruecksetzen();
        HyperbelZustandZuruecksetzen();
        GrafikModulZuruecksetzen();
    }
    void TearDown() override { SimulationAbbruchZuruecksetzen(); }
};

TEST_F(SwingbyHyperbel, MindestgeschwindigkeitUndFluchtgeschwindigkeit)
{
    THyperbel h;
    // Escape speed at 186 km above the Earth object.
    const double flucht = std::sqrt(2 * kMuErde / (6378.1e3 + 186e3));
    EXPECT_NEAR(flucht, 11023.7, 0.05);

    HyperbelEingabe sonne;  // 150 -> 3400 Mill. km, 2000 days
    const double v_sonne = vis_viva(kMuSonne, 150e9, (150e9 + 3400e9) / 2);
    EXPECT_NEAR(v_sonne, 41173.6, 0.05);
    const HyperbelErgebnis r = h.BerechneT(sonne, dVWerte);
    EXPECT_TRUE(r.Fehler.empty()) << r.Fehler;
    // At the Earth's distance the line gives the departure burn from the
    // 186-km orbit: v_inf = 42000 - sqrt(mu_sun / 150e9) = 12250,8 m/s,
    // sqrt(v_inf^2 + 11023,7^2) - 11023,7 / sqrt(2) = 8685,3 m/s; farther
    // out the escape speed itself.
    const double v_inf = 42000 - std::sqrt(kMuSonne / 150e9);
    const double abflug = std::sqrt(v_inf * v_inf + flucht * flucht) - flucht / std::sqrt(2.0);
    EXPECT_NEAR(abflug, 8685.3, 0.05);
    EXPECT_TRUE(enthaelt(r.Text, zahlen::Format("Fluchtgeschwindigkeit Erde:  %.1f m/s", {abflug})));
    EXPECT_TRUE(enthaelt(r.Text, "Mindeststartgeschwindigkeit: 41173,6 m/s"));
    sonne.Startentfernung = 160;
    EXPECT_TRUE(enthaelt(h.BerechneT(sonne, dVWerte).Text, "Fluchtgeschwindigkeit Erde:  11023,7 m/s"));
    sonne.Startentfernung = 150;

    // The Earth: heights 150 -> 3400 km; no escape line.
    HyperbelEingabe erde;
    erde.Systemtyp = 0;
    erde.startgeschwindigkeit = 8000;
    erde.Simdauer = 1;
    erde.Schrittweite = 10;
    const double rp = 6378.1e3 + 150e3, ra = 6378.1e3 + 3400e3;
    EXPECT_NEAR(vis_viva(kMuErde, rp, (rp + ra) / 2), 8560.0, 0.05);
    const HyperbelErgebnis re = h.BerechneT(erde, dVWerte);
    EXPECT_TRUE(enthaelt(re.Text, "Mindeststartgeschwindigkeit: 8560,0 m/s"));
    for (const std::string& z : re.Text)
        EXPECT_EQ(z.find("Fluchtgeschwindigkeit Erde"), std::string::npos);
    // The settings block's heading stands once.
    EXPECT_EQ(std::count(re.Text.begin(), re.Text.end(), std::string("Simulationseinstellungen")), 1);

    // "temp.html": the HTML lines alone, without a document head.
    std::ifstream f(HyperbelHtmlPfad());
    std::stringstream inhalt;
    inhalt << f.rdbuf();
    EXPECT_EQ(inhalt.str().rfind("<h2>Startumlaufbahn</h2>", 0), 0u);
    EXPECT_EQ(inhalt.str().find("<html"), std::string::npos);
}

// Around the Sun both distances count from the centre, where the circular
// speed of the report is infinite ("INF m/s" for a target of 0): they must
// lie above it, the start above the Sun's surface. Around the Earth they are
// heights, and 0 is the surface.
TEST_F(SwingbyHyperbel, DistanzenUeberDemMittelpunkt)
{
    const struct {
        int system;  // 0 "Erde", 1 "Sonne"
        double start, ziel;
        const char* feld;  // "": accepted
        const char* meldung;
    } faelle[] = {
        {1, 150, 0, "Zielentfernung", "Die Zielentfernung muss größer als 0 sein."},
        {1, 0, 3400, "Startentfernung", "Die Startentfernung muss größer als 0 sein."},
        {1, 150, 1e-3, "", ""},
        // A start inside the Sun (radius 696 265 km) passed its centre and
        // left faster than light.
        {1, 0.696, 3400, "Startentfernung",
         "Die Startentfernung muss größer als der Radius der Sonne (0,696 Mill. km) sein."},
        {1, 0.697, 3400, "", ""},
        {0, 0, 0, "", ""},
        {0, 200, -1, "Zielentfernung", "Die Zielentfernung darf nicht negativ sein."},
    };
    for (const auto& f : faelle) {
        HyperbelEingabe e;
        e.Systemtyp = f.system;
        e.Startentfernung = f.start;
        e.Zielentfernung = f.ziel;
        const Eingabefehler fehler = HyperbelEingabePruefen(e);
        EXPECT_EQ(fehler.Feld, f.feld) << f.system << ": " << f.start << " -> " << f.ziel;
        EXPECT_EQ(fehler.Meldung, f.meldung);
    }
}

TEST_F(SwingbyHyperbel, GeschwindigkeitssucheUndIhreGrenzen)
{
    THyperbel h;
    HyperbelEingabe e;
    e.Simdauer = 8000;
    // Half the period of the ellipse 150 x 3400 Mill. km (the Sun object).
    const double a = (150e9 + 3400e9) / 2;
    const double halbe = kPi * std::sqrt(a * a * a / kMuSonne) / 86400;
    EXPECT_NEAR(halbe, 7462.93, 0.01);
    HyperbelErgebnis r = h.BerechneV(e, dVWerte);
    EXPECT_EQ(r.Fehler, "Simulationsdauer zu hoch!\rMaximal: 7462,93 Tage erlaubt!");
    EXPECT_TRUE(r.Text.empty());

    // 42000 m/s is already too fast for 3400 Mill. km in 7000 days.
    e.Simdauer = 7000;
    e.Schrittweite = 86400;
    r = h.BerechneV(e, dVWerte);
    EXPECT_EQ(r.Fehler, "Startgeschwindigkeit zu hoch!");
    EXPECT_FALSE(r.Text.empty());

    // The search: the highest speed (whole m/s) that does not arrive sooner
    // than 1500 days; one m/s more arrives sooner.
    e.startgeschwindigkeit = 41500;
    e.Simdauer = 1500;
    r = h.BerechneV(e, dVWerte);
    ASSERT_TRUE(r.Fehler.empty()) << r.Fehler;
    const double v = r.Startgeschwindigkeit;
    EXPECT_EQ(v, std::floor(v));
    HyperbelEingabe pruef = e;
    pruef.startgeschwindigkeit = v;
    h.BerechneT(pruef, dVWerte);
    EXPECT_GE(HyperbelZustand().SimDaten.Abbruchzeit / 86400, 1500);
    pruef.startgeschwindigkeit = v + 1;
    h.BerechneT(pruef, dVWerte);
    EXPECT_LT(HyperbelZustand().SimDaten.Abbruchzeit / 86400, 1500);
}

TEST_F(SwingbyHyperbel, SucheEndetBeiMillionMeterProSekunde)
{
    THyperbel h;
    HyperbelEingabe e;
    e.Systemtyp = 0;
    e.Startentfernung = 150;
    e.Zielentfernung = 200;
    e.startgeschwindigkeit = 990000;
    e.Simdauer = 1e-6;  // 0,09 s, less than one step: no speed is fast enough
    e.Schrittweite = 1;
    double im_feld = 0;
    const HyperbelErgebnis r = h.BerechneV(e, dVWerte, [&](double v) { im_feld = v; });
    EXPECT_NE(r.Fehler.find("1.000.000 m/s"), std::string::npos) << r.Fehler;
    // 991.000 to 1.000.000 m/s were run; the next step would pass the cap.
    // Field and result keep the last speed run, not an untried one.
    EXPECT_EQ(r.Startgeschwindigkeit, kHyperbelMaxStartv);
    EXPECT_EQ(im_feld, kHyperbelMaxStartv);
}

TEST_F(SwingbyHyperbel, AbbrechenBeendetDieSuche)
{
    THyperbel h;
    HyperbelEingabe e;
    e.startgeschwindigkeit = 41500;
    e.Simdauer = 1500;
    int versuche = 0;
    // "Abbrechen" after the third speed tried.
    const HyperbelErgebnis r = h.BerechneV(e, dVWerte, [&](double) {
        if (++versuche == 3)
            SimulationAnhalten();
    });
    EXPECT_EQ(versuche, 3);
    EXPECT_TRUE(r.Fehler.empty()) << r.Fehler;
    EXPECT_EQ(r.Hinweis, "Die Suche wurde abgebrochen.");
    EXPECT_EQ(r.Startgeschwindigkeit, 41500 + 3 * 1000);  // the last speed tried stays
    EXPECT_FALSE(r.Text.empty());

    // Stopped before it starts: no verdict on the speed.
    const HyperbelErgebnis vorher = h.BerechneV(e, dVWerte);
    EXPECT_TRUE(vorher.Fehler.empty()) << vorher.Fehler;
    EXPECT_EQ(vorher.Startgeschwindigkeit, 41500);
}

TEST_F(SwingbyHyperbel, ZuendtabelleUeberDieRichtung)
{
    THyperbel h;
    HyperbelEingabe e;
    e.Systemtyp = 0;
    e.Startentfernung = 200;
    e.Zielentfernung = 35786;
    e.startgeschwindigkeit = 10200;
    e.Simdauer = 1;
    e.Schrittweite = 10;
    TDVEingabe dv;
    dv.dvaktiv = true;
    dv.distanz = 20000;  // km height of the burn
    dv.aederung = 500;
    DVWerteSetzen(dv);
    erg::TTabellenformDaten tab;
    EXPECT_EQ(h.DVTabelle(e, dVWerte, tab), "");
    const erg::TErgebnisTabelle& t = tab.erg;
    ASSERT_EQ(t.RowCount(), 184);
    EXPECT_EQ(t.Cell(0, 0), "Winkel");
    EXPECT_EQ(t.Cell(0, 1), "-1");
    EXPECT_EQ(t.Cell(0, 183), "181");
    // Row -1 is the orbit at the burn point without the burn: the start
    // orbit 200 km x apogee of 10200 m/s at 200 km (the window's Earth mass
    // 5.9722e24 kg).
    const double rp = 6378.1e3 + 200e3;
    const double a = 1 / (2 / rp - 10200.0 * 10200.0 / (kG * 5.9722e24));
    const std::string apo = t.Cell(2, 1);
    std::string ziffern;
    for (char c : apo)
        if (c != '.')
            ziffern += c;
    // (within the coarse steps' drift; the burn would move it by thousands of km)
    EXPECT_NEAR(std::stod(ziffern), (2 * a - rp - 6378.1e3) / 1000, 170);
    // Rows 0 and 180 (along and against the motion) differ.
    EXPECT_NE(t.Cell(2, 2), t.Cell(2, 182));
    // Time cells only where both distances lie between the apsides: the
    // target 35786 km lies beyond the unburnt apogee (about 25000 km).
    EXPECT_EQ(t.Cell(6, 1), "");
    EXPECT_NE(t.Cell(6, 2), "");  // 500 m/s along the motion raises it
}

TEST_F(SwingbyHyperbel, UmrisseDerBahnen)
{
    // e = 0,5, a = 2: p = 1,5; b = sqrt(a p).
    TOrbitalelements b;
    b.Halbachse = 2e9;
    b.Peri = 1e9;
    b.KleineHalbachse = 1.5e9;
    TMesswerte s;
    Ellipsenpunkte(b, s, 1e9);
    ASSERT_EQ(s.size(), 360u);
    // Above the focus (x = 0, t = 330 degrees) the outline lies at height p.
    EXPECT_NEAR(s[330].X, 0, 1e-6);
    EXPECT_NEAR(s[330].Y, 1.5, 1e-6);
    EXPECT_NEAR(s[210].Y, -1.5, 1e-6);
    // The periapsis on the negative x axis, the top first.
    EXPECT_NEAR(s[270].X, -1, 1e-9);
    EXPECT_NEAR(s[0].Y, std::sqrt(3.0), 1e-6);
    // An open orbit has no outline.
    b.Halbachse = -2e9;
    Ellipsenpunkte(b, s, 1e9);
    EXPECT_TRUE(s.empty());
    EXPECT_TRUE(std::isnan(HalbeNebenachse(-1, 1)));

    Kreispunkte(s, 0, 1);
    ASSERT_EQ(s.size(), 360u);
    EXPECT_EQ(s[123].X, 0);
    Kreispunkte(s, 3e9, 1e9);
    EXPECT_NEAR(std::hypot(s[45].X, s[45].Y), 3, 1e-6);
}

TEST_F(SwingbyHyperbel, ZuendungBremstUndBeschleunigt)
{
    THyperbel h;
    HyperbelEingabe e;
    e.Systemtyp = 0;
    e.Startentfernung = 200;
    e.Zielentfernung = 30000;
    e.startgeschwindigkeit = 10200;
    e.Simdauer = 1;
    e.Schrittweite = 10;
    h.BerechneDist(e, dVWerte);
    const double apo_ohne = HyperbelZustand().SimDaten.Endbahn.apo;

    TDVEingabe dv;
    dv.dvaktiv = true;
    dv.distanz = 10000;
    dv.aederung = 300;
    DVWerteSetzen(dv);
    h.BerechneDist(e, dVWerte);
    EXPECT_GT(HyperbelZustand().SimDaten.Endbahn.apo, apo_ohne * 1.05);
    EXPECT_TRUE(HyperbelZustand().SimDaten.Geschwindigkeitsaenderung.Aernderungerfolgt);
    dv.aederung = -300;
    DVWerteSetzen(dv);
    h.BerechneDist(e, dVWerte);
    EXPECT_LT(HyperbelZustand().SimDaten.Endbahn.apo, apo_ohne * 0.95);
}

}  // namespace
