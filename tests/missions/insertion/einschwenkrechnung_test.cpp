// The insertion run of "ΔV Manöver bei SwingBy": the start-speed checks,
// a capture at Jupiter against the patched-conic vis-viva values, impacts,
// an unreachable planet, taking over the swing-by inputs, and the tables
// and searches over angle, offset and ignition distance.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "charts/xygrafik.hpp"
#include "common/zeile_nach_titel.hpp"
#include "core/dvwerte.hpp"
#include "core/keepalive.hpp"
#include "core/planetentabelle.hpp"
#include "core/simulation/simulation.hpp"
#include "core/zahlenformat.hpp"
#include "missions/insertion/einschwenken.hpp"
#include "missions/insertion/einschwenken_tabellen.hpp"
#include "missions/tabellen_test_hilfe.hpp"
#include "platform/ini_datei.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"

namespace {

using tabtest::Enthaelt;
using tabtest::Zeilen;

constexpr double G = 6.67408e-11;

// A Jupiter arrival from 1 AU faster than the Hohmann ellipse (its
// departure speed is 38.5 km/s): the probe crosses Jupiter's orbit at a
// steep angle, so an offset of 2.4 million km makes it pass the planet at
// about 66,000 km. The burn: -5000 m/s along the speed relative to the
// planet at 150,000 km.
ManoeverEingabe jupiter(double offset = 2.4e6)
{
    ManoeverEingabe e;
    e.Startentfernung = 149.6;
    e.offsetstart = offset;
    return e;
}

void brennen(double distanz_km, double dv, int richtung = 1)
{
    TDVEingabe b;
    b.distanz = distanz_km;
    b.aederung = dv;
    b.bahnvwahl = richtung;
    DVWerteSetzen(b);
}

struct EinschwenkRechnung : ::testing::Test {
    void SetUp() override
    {
        SimulationAbbruchZuruecksetzen();
        KeepAliveZuruecksetzen();
        SimulationsdatenZuruecksetzen();
        brennen(150000, -5000);
    }
    void TearDown() override
    {
        KeepAliveZuruecksetzen();
        SimulationAbbruchZuruecksetzen();
        DVWerteZuruecksetzen();
    }
    TEinschwenken& d = EinschwenkDaten();
    erg::TErgebnisTabelle t;
};

// The row of `label` at or after row `ab`; -1 when none.
int zeile(const erg::TErgebnisTabelle& t, const std::string& label, int ab = 1)
{
    return ZeileNachTitel(t, label, ab);
}

// Departure speeds of the Hohmann ellipse by vis-viva with the Sun object's
// mass 1.9891e30 kg: v = sqrt(GM (2/r - 2/(r + R))).
TEST(EinschwenkManoever, StartgeschwindigkeitPruefen)
{
    const double GM = G * 1.9891e30;
    auto hohmann = [&](double r, double R) { return std::sqrt(GM * (2.0 / r - 2.0 / (r + R))); };
    const double v_aus = hohmann(150e9, 778.34e9);  // 38.6 km/s
    const double v_ein = hohmann(1500e9, 778.34e9);
    const double vk = std::sqrt(GM / 150e9);  // circular speed at 150 Mill. km
    struct Fall {
        double start, v;
        bool typ2;
        std::string meldung;
    } faelle[] = {
        {150, v_aus + 5, false, ""},
        {150, v_aus - 5, false,
         zahlen::Format("Startgeschwindigkeit nicht ausreichend!\nMindeststartgeschwindigkeit %.1n m/s", {v_aus})},
        {1500, v_ein - 5, false, ""},
        {1500, v_ein + 5, false,
         zahlen::Format("Startgeschwindigkeit nicht ausreichend!\nMaximalstartgeschwindigkeit %.1n m/s", {v_ein})},
        // Type II outward: below sqrt(2) times the circular speed.
        {150, std::sqrt(2.0) * vk - 5, true, ""},
        {150, std::sqrt(2.0) * vk + 5, true, kEinschwenkHohmann2},
        {150, -1, true, kEinschwenkHohmann2},
    };
    for (const Fall& f : faelle) {
        ManoeverEingabe e;
        e.Startentfernung = f.start;
        e.startgeschwindigkeit = f.v;
        e.HohmqannTypIIBahn = f.typ2;
        EXPECT_EQ(EinschwenkGeschwindigkeitPruefen(e), f.meldung) << f.start << " " << f.v;
    }
    // Type II inward: below the circular speed at the start.
    ManoeverEingabe e;
    e.Startentfernung = 1500;
    e.HohmqannTypIIBahn = true;
    e.startgeschwindigkeit = std::sqrt(GM / 1500e9) + 5;
    EXPECT_EQ(EinschwenkGeschwindigkeitPruefen(e), kEinschwenkHohmann2);
}

TEST(EinschwenkManoever, EingabenPruefen)
{
    EXPECT_FALSE(EinschwenkEingabePruefen(ManoeverEingabe{}));
    ManoeverEingabe e;
    e.Genauigkeit = 0.5;
    EXPECT_EQ(EinschwenkEingabePruefen(e).Feld, "Genauigkeit");
    e = {};
    e.offsetende = std::nan("");
    EXPECT_EQ(EinschwenkEingabePruefen(e).Feld, "offsetende");
    e = {};
    e.Masse = 0;
    EXPECT_EQ(EinschwenkEingabePruefen(e).Feld, "Masse");
    e = {};
    e.Liste = -1;
    EXPECT_EQ(EinschwenkEingabePruefen(e).Feld, "Liste");
}

// The capture against the patched conic: the heliocentric ellipse gives
// the speed relative to Jupiter where the probe meets its orbit (v∞), the
// hyperbola the relative speed at the burn distance, and vis-viva the
// semi-major axis after braking 5000 m/s along it.
TEST_F(EinschwenkRechnung, EingefangenWieVisViva)
{
    const ManoeverEingabe e = jupiter();
    ASSERT_TRUE(d.EinschwenkenBerichten(e, t));
    const TSimType& s = d.Einschwenksim;
    ASSERT_TRUE(s.eingefangen);
    const TDVRecord& dv = s.Geschwindigkeitsaenderung;
    EXPECT_TRUE(dv.Aernderungerfolgt);

    const double mus = G * 1.98892e30, mup = G * 1.9e27;
    const double r0 = 149.6e9, v0 = 42000, a = 778.34e9;
    const double v2 = v0 * v0 + 2 * mus * (1 / a - 1 / r0);
    const double vt = r0 * v0 / a, vr = std::sqrt(v2 - vt * vt);
    const double vp = std::sqrt(G * 1.9891e30 / a);
    const double vinf2 = vr * vr + (vt - vp) * (vt - vp);
    const double R = Planetentabelle[5].Radius * 1000.0;
    const double rb = dv.AenderungsDistanz + R;  // the burn's distance from the centre
    EXPECT_NEAR(rb, 150000e3 + R, 100e3);
    const double vnach = std::sqrt(vinf2 + 2 * mup / rb) - 5000;
    // The speed after the burn that the run's orbit has at the burn point
    // (vis-viva with its semi-major axis): within 0.5 % of the patched
    // conic, which leaves out the Sun's pull inside the sphere of influence.
    const double a_lauf = d.PlanetozentrischeBahn.Halbachse;
    ASSERT_GT(a_lauf, 0);
    EXPECT_NEAR(std::sqrt(mup * (2 / rb - 1 / a_lauf)), vnach, 0.005 * vnach);
    EXPECT_GT(d.PlanetozentrischeBahn.apo, 0);
    EXPECT_GT(d.PlanetozentrischeBahn.Peri, R);  // passes above the clouds

    // The report: three columns, the passage without burn, the captured
    // orbit above the planet's radius and the burn.
    EXPECT_EQ(t.ColCount(), 3);
    EXPECT_EQ(t.Cell(0, 1), "Ursprüngliche Bahn ohne Swing-By");
    ASSERT_GE(zeile(t, "Nach der Passage ohne Abbremsung:"), 0);
    const int r = zeile(t, "Bahn planetozentrisch");
    ASSERT_GT(r, 0);
    EXPECT_EQ(t.Cell(0, r + 2), "Apoapsis");
    EXPECT_NEAR(tabtest::Zahl(t.Cell(1, r + 2)), (d.PlanetozentrischeBahn.apo - R) / 1000.0, 1.0);
    EXPECT_EQ(t.Cell(2, r + 2), "km");
    EXPECT_EQ(t.Cell(1, zeile(t, "Zündung erfolgte:")), "Ja");
    EXPECT_GE(zeile(t, "Bahnelemente relativ zum Planeten"), 0);
    EXPECT_FALSE(Enthaelt(t, kEinschwenkAufschlag));
    // The times count from the departure (the coast reached the sphere of
    // influence after almost a year).
    EXPECT_GT(s.Abbruchzeit, d.GesicherteSonde.Zeit);
    EXPECT_GT(d.GesicherteSonde.Zeit, 3e7);
}

// Aimed at the planet's centre the passage without burn hits it; a burn
// at 10 km above the clouds never fires before the impact either.
TEST_F(EinschwenkRechnung, Aufschlag)
{
    const ManoeverEingabe e = jupiter(0);
    ASSERT_TRUE(d.EinschwenkenBerichten(e, t));
    EXPECT_LE(d.MindistOhneAbbremsung, 0);
    // In place of the passage without burn. The burn along the relative
    // velocity keeps the path aimed at the centre: the braked probe hits
    // too, and no captured orbit is offered.
    EXPECT_LT(zeile(t, "Nach der Passage ohne Abbremsung:"), 0);
    EXPECT_GT(zeile(t, kEinschwenkAufschlag), zeile(t, "Ursprüngliche Bahn ohne Swing-By"));
    EXPECT_GT(zeile(t, kEinschwenkAufschlag, zeile(t, kEinschwenkAufschlag) + 1), 0);
    EXPECT_LT(zeile(t, "Bahn planetozentrisch"), 0);

    // The braked passage ends on the surface: its least height is 0.
    brennen(10, -5000);
    ASSERT_TRUE(d.EinschwenkenBerichten(e, t));
    EXPECT_EQ(d.Einschwenksim.Mindist, 0);
    const int erste = zeile(t, kEinschwenkAufschlag);
    ASSERT_GT(erste, 0);
    EXPECT_GT(zeile(t, kEinschwenkAufschlag, erste + 1), erste);
    EXPECT_LT(zeile(t, "Bahn planetozentrisch"), 0);
}

// A time limit shorter than the coast: the message, the table as it was.
TEST_F(EinschwenkRechnung, NichtErreicht)
{
    ManoeverEingabe e = jupiter();
    e.simdauer = 100;
    erg::SetGridHeader(t, {"Alt"});
    erg::AddGridRow(t, {"bleibt"});
    try {
        d.EinschwenkenBerichten(e, t);
        FAIL() << "no message";
    } catch (const Rechenfehler& f) {
        EXPECT_STREQ(f.what(), kEinschwenkNichtErreicht);
    }
    EXPECT_EQ(t.Cell(0, 1), "bleibt");

    // The tables fail alike before they touch the table: the earlier
    // output stays.
    auto nicht_erreicht = [&](const char* name, const std::function<void()>& tabelle) {
        try {
            tabelle();
            ADD_FAILURE() << name << ": no message";
        } catch (const Rechenfehler& f) {
            EXPECT_STREQ(f.what(), kEinschwenkNichtErreicht) << name;
        }
        EXPECT_EQ(t.Cell(0, 0), "Alt") << name;
        EXPECT_EQ(t.Cell(0, 1), "bleibt") << name;
    };
    nicht_erreicht("Winkel planetar", [&] { EinschwenkWinkelTabelle(d, e, EinschwenkWinkelBahn::Planetar, t, {}); });
    nicht_erreicht("Winkel solar", [&] { EinschwenkWinkelTabelle(d, e, EinschwenkWinkelBahn::Solar, t, {}); });
    nicht_erreicht("Zünddistanz", [&] { EinschwenkZuenddistanzTabelle(d, e, 150000, 300000, 30000, t, {}); });
    e.offsetende = e.offsetstart + 1000;
    nicht_erreicht("Offset", [&] { EinschwenkOffsetTabelle(d, e, t, {}); });
}

// Inward from 1500 Mill. km: the coast goes inside Jupiter's orbit and
// back out, the planet waits where the probe crosses outward.
TEST_F(EinschwenkRechnung, NachInnen)
{
    ManoeverEingabe e;
    e.Startentfernung = 1500;
    e.startgeschwindigkeit = 6000;  // below the Hohmann speed 7.5 km/s
    e.offsetstart = 2.4e6;
    ASSERT_EQ(EinschwenkGeschwindigkeitPruefen(e), "");
    ASSERT_TRUE(d.EinschwenkenBerichten(e, t));
    EXPECT_TRUE(d.Einschwenksim.NachInnen);
    const double a = 778.34e9;
    EXPECT_NEAR(d.einflussspaere, a + a * std::pow(1.9e27 / 1.98892e30, 0.4), 1.0);
    EXPECT_GT(d.Vorlauf(), 0);
    EXPECT_LT(d.MindistOhneAbbremsung, 1e6);  // the encounter happened
}

// The planetocentric path keeps every point of an open orbit.
TEST_F(EinschwenkRechnung, PlanetozentrischePunkte)
{
    brennen(150000, -1000);  // too weak to capture
    ASSERT_TRUE(d.EinschwenkenBerichten(jupiter(), t));
    ASSERT_FALSE(d.Einschwenksim.eingefangen);
    ASSERT_LT(d.PlanetozentrischeBahn.apo, 0);
    ASSERT_GT(SondenWegpunkte.size(), 2u);
    EXPECT_EQ(d.PlanetozentrischePunkte().size(), SondenWegpunkte.size());
    EXPECT_GE(zeile(t, "Bahn Solar nach Abbremsung:"), 0);
    // The chart of an open orbit draws the path and no moon (Io, at
    // 421,700 km, lies well inside the 1,000,000 km detail window).
    d.PlanetozentrischeGrafik();
    EXPECT_EQ(GrafikAktuell().legenden, std::vector<std::string>{"Weg Sonde"});
}

TEST(EinschwenkManoever, EingabeAusSwingby)
{
    TIniDatei ini = TIniDatei::AusText(
        "[SwingByForm]\nStartentfernung=140\nZielentfernung=227,9\nstartgeschwindigkeit=33000\n"
        "winkelkorrektur=5000\nMasse=6,4E23\nGenauigkeit=500\nSimdauer=300\nListeI=0\nMondlisteI=3\n");
    ManoeverEingabe e;
    EXPECT_EQ(EingabeAusSwingby(ini, "SwingByForm", e), "");
    EXPECT_EQ(e.Liste, 4);  // Mars: position 3 of the planets from Merkur on
    EXPECT_EQ(e.offsetstart, 5000);
    EXPECT_EQ(e.offsetende, 5000);
    EXPECT_EQ(e.Startentfernung, 140);
    EXPECT_EQ(e.Zielentfernung, 227.9);
    EXPECT_EQ(e.startgeschwindigkeit, 33000);
    EXPECT_EQ(e.Masse, 6.4e23);
    EXPECT_EQ(e.Genauigkeit, 500);
    EXPECT_EQ(e.simdauer, 300);

    // A moon fly-by (central body Jupiter) is refused; the inputs stay.
    ini.WriteInteger("SwingByForm", "ListeI", 5);
    ManoeverEingabe f;
    f.Liste = 3;
    EXPECT_EQ(EingabeAusSwingby(ini, "SwingByForm", f), kEinschwenkMondVorbeiflug);
    EXPECT_EQ(f.Liste, 3);
    // The swing-by window stored "no fly-by body chosen": refused too.
    ini.WriteInteger("SwingByForm", "ListeI", 0);
    ini.WriteInteger("SwingByForm", "MondlisteI", -1);
    EXPECT_EQ(EingabeAusSwingby(ini, "SwingByForm", f), kEinschwenkKeinSwingby);
    EXPECT_EQ(f.Liste, 3);
}

// Nothing stored, or no fly-by body among the stored inputs: the swing-by
// window's first-start values hold (the Sun, Jupiter, 150 -> 778,34 Mill. km
// at 42000 m/s, offset 100000 km, 1,9E27 kg, step 1000 s, 1000 days).
TEST(EinschwenkManoever, EingabeAusSwingbyOhneGespeicherteWerte)
{
    for (const char* text : {"", "[SwingByForm]\nStartentfernung=140\n"}) {
        ManoeverEingabe e;
        e.Liste = 3;
        ASSERT_EQ(EingabeAusSwingby(TIniDatei::AusText(text), "SwingByForm", e), "") << text;
        EXPECT_EQ(e.Liste, 5) << text;  // Jupiter
        EXPECT_EQ(e.Startentfernung, *text ? 140 : 150) << text;
        EXPECT_EQ(e.Zielentfernung, 778.34);
        EXPECT_EQ(e.startgeschwindigkeit, 42000);
        EXPECT_EQ(e.offsetstart, 100000);
        EXPECT_EQ(e.offsetende, 100000);
        EXPECT_EQ(e.Masse, 1.9e27);
        EXPECT_EQ(e.Genauigkeit, 1000);
        EXPECT_EQ(e.simdauer, 1000);
    }
}

// ---------------------------------------------------------------------------
// Tables and searches

TEST_F(EinschwenkRechnung, WinkelTabelle)
{
    int titel = 0;
    const int n = EinschwenkWinkelTabelle(d, jupiter(), EinschwenkWinkelBahn::Planetar, t,
                                          [&](const std::string&) { ++titel; });
    EXPECT_EQ(n, 37);
    EXPECT_EQ(Zeilen(t), 37);
    EXPECT_EQ(t.ColCount(), 7);
    EXPECT_EQ(tabtest::Zahl(t.Cell(0, 1)), 0);
    EXPECT_EQ(tabtest::Zahl(t.Cell(0, 37)), 360);
    EXPECT_EQ(titel, 38);  // each angle, then the caption back
    // "Lage des Peri" is an angle in degrees (the planar orbits have no
    // argument of periapsis: the longitude of periapsis stands in).
    for (int r = 1; r <= 37; ++r) {
        const double w = tabtest::Zahl(t.Cell(5, r));
        EXPECT_TRUE(std::isfinite(w) && std::fabs(w) <= 360.0) << r;
    }
}

TEST_F(EinschwenkRechnung, OffsetTabelle)
{
    ManoeverEingabe e = jupiter(2.0e6);
    e.offsetende = 2.0e6 + 5;
    erg::SetGridHeader(t, {"Alt"});
    EXPECT_EQ(EinschwenkOffsetTabellePruefen(e).Meldung, kEinschwenkOffsetBereich);
    EXPECT_THROW(EinschwenkOffsetTabelle(d, e, t, {}), Rechenfehler);
    EXPECT_EQ(t.Cell(0, 0), "Alt");

    e.offsetende = 2.4e6;
    EXPECT_EQ(EinschwenkOffsetTabelle(d, e, t, {}), 21);
    EXPECT_EQ(tabtest::Zahl(t.Cell(0, 1)), 2.0e6);
    EXPECT_EQ(tabtest::Zahl(t.Cell(0, 21)), 2.4e6);
    // Start above the end: the first row only.
    e.offsetstart = 2.4e6;
    e.offsetende = 2.0e6;
    EXPECT_EQ(EinschwenkOffsetTabelle(d, e, t, {}), 1);
}

TEST_F(EinschwenkRechnung, ZuenddistanzTabelle)
{
    EXPECT_TRUE(EinschwenkZuenddistanzBereichPruefen(1000, 1000, 0));
    EXPECT_TRUE(EinschwenkZuenddistanzBereichPruefen(0, 1e9, 1));
    EXPECT_FALSE(EinschwenkZuenddistanzBereichPruefen(150000, 300000, 30000));
    EXPECT_EQ(EinschwenkZuenddistanzBereichPruefen(150000, NAN, 30000).Meldung,
              "Ungültiger Wert: Start, Ende und Intervall müssen Zahlen sein!");
    EXPECT_EQ(EinschwenkZuenddistanzTabelle(d, jupiter(), 150000, 300000, 30000, t, {}), 6);
    EXPECT_EQ(t.Cell(0, 0), "Zündungabstand:\rkm");
    EXPECT_EQ(tabtest::Zahl(t.Cell(0, 6)), 300000);
}

TEST_F(EinschwenkRechnung, OffsetSuche)
{
    // A narrow range: steps of 40, 8 and 1,6 km.
    ManoeverEingabe e = jupiter(2.0e6);
    e.offsetende = 2.0e6 + 400;
    e.MinEntfernungohneBurn = 100000;
    const EinschwenkSuchergebnis r = EinschwenkOffsetSuche(d, e, t, {});
    ASSERT_TRUE(r.Gefunden);
    EXPECT_EQ(e.offsetstart, r.Bester);
    EXPECT_EQ(e.offsetende, r.Bester);
    EXPECT_EQ(e.MinEntfernungohneBurn, r.MindistOhne);
    EXPECT_EQ(r.Durchgaenge, 3);
    EXPECT_GE(r.Bester, 2.0e6 - 48);  // the narrowing may step beyond the range
    EXPECT_LE(r.Bester, 2.0e6 + 448);
    EXPECT_EQ(static_cast<int>(r.Punkte.size()), r.Auswertungen);
    EXPECT_GE(zeile(t, "Ursprüngliche Bahn ohne Swing-By"), 0);  // "Berechnen" followed

    // Both fields now hold the same offset: a second search only computes.
    const EinschwenkSuchergebnis r2 = EinschwenkOffsetSuche(d, e, t, {});
    EXPECT_EQ(r2.Durchgaenge, 0);
    EXPECT_EQ(e.offsetstart, r.Bester);
}

TEST_F(EinschwenkRechnung, ZuenddistanzSuche)
{
    ManoeverEingabe e = jupiter();
    e.MinEntfernungohneBurn = 0;
    EXPECT_EQ(EinschwenkZuenddistanzSuchePruefen(e).Feld, "MinEntfernungohneBurn");
    EXPECT_THROW(EinschwenkZuenddistanzSuche(d, e, t, {}), Rechenfehler);

    e.MinEntfernungohneBurn = 100000;
    const EinschwenkSuchergebnis r = EinschwenkZuenddistanzSuche(d, e, t, {});
    ASSERT_TRUE(r.Gefunden);
    // The best candidate + 20 km, into the burn record.
    EXPECT_EQ(r.Bester, r.BesterWert + 20.0);
    EXPECT_EQ(dVWerte.AenderungsDistanz, r.Bester);
    EXPECT_GE(r.BesterWert, 100000);
    EXPECT_LE(r.BesterWert, 300000);
    bool dabei = false;
    for (const TMessrecord& p : r.Punkte)
        dabei = dabei || p.X == r.BesterWert;
    EXPECT_TRUE(dabei);
}

TEST_F(EinschwenkRechnung, WinkelSucheZweiDurchgaenge)
{
    for (EinschwenkWinkelZiel ziel : {EinschwenkWinkelZiel::KuerzestePeriode, EinschwenkWinkelZiel::MaximaleSolareDistanz}) {
        brennen(150000, -5000);
        std::string letzter;
        const EinschwenkSuchergebnis r =
            EinschwenkWinkelSuche(d, jupiter(), ziel, t, [&](const std::string& s) { letzter = s; });
        EXPECT_EQ(r.Durchgaenge, 2);
        EXPECT_EQ(r.Auswertungen, 11 + 21);  // 0..360 by 36, best +-36 by 3.6
        EXPECT_TRUE(r.Gefunden);
        EXPECT_EQ(letzter, kEinschwenkTitel);
        EXPECT_EQ(dVWerte.ChangeSpeedvektor, winkelvorgabe);
        EXPECT_EQ(dVWerte.Aenderungswinkel, r.Bester);
        EXPECT_GE(zeile(t, "Ursprüngliche Bahn ohne Swing-By"), 0);
    }
}

// The stop command ends a table after the run under way; the rows written
// stay, and a search writes no report.
TEST_F(EinschwenkRechnung, AnhaltenBeendetTabelleUndSuche)
{
    int zeilen = 0;
    const int n = EinschwenkWinkelTabelle(d, jupiter(), EinschwenkWinkelBahn::Solar, t, [&](const std::string& s) {
        if (s.rfind("Rechne mit", 0) == 0 && ++zeilen == 3)
            SimulationAnhalten();
    });
    EXPECT_EQ(n, 2);
    SimulationAbbruchZuruecksetzen();
    erg::SetGridHeader(t, {"Alt"});
    const EinschwenkSuchergebnis r = EinschwenkWinkelSuche(
        d, jupiter(), EinschwenkWinkelZiel::KuerzestePeriode, t, [&](const std::string& s) {
            if (s.rfind("Winkel", 0) == 0)
                SimulationAnhalten();
        });
    EXPECT_TRUE(r.Angehalten);
    EXPECT_EQ(r.Auswertungen, 2);
    EXPECT_EQ(t.Cell(0, 0), "Alt");
}

}  // namespace
