// "Bahnen zu den Planeten": planet choice, the single commands, the speed
// search, the four tables, the chart and the orbit clipboard. Reference
// values are worked by hand with vis-viva and Kepler's equation (the Sun
// object's 1.9891e30 kg, the Earth object's 5.976e24 kg and 6378.1 km) or
// come from Curtis, Orbital Mechanics for Engineering Students, Example 8.3
// (Earth to Mars Hohmann transfer: v-infinity 2.943 km/s, 259 days).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "charts/xygrafik.hpp"
#include "common/zeile_nach_titel.hpp"
#include "core/keepalive.hpp"
#include "core/qivtypes.hpp"
#include "core/sincos_hoehe.hpp"
#include "missions/transfers/planetentransfer.hpp"

namespace {

constexpr double kGrav = 6.67408e-11;
constexpr double kMuSonne = kGrav * 1.9891e30;
constexpr double kTag = 86400;
constexpr double kErdbahn = 149592870e3;     // semi-major axis of the Earth's orbit, m
constexpr double kAbfahrt = 149.5976e9;      // the departure apsis of the planet choice, m
constexpr double kMarsbahn = 227.94e9;

double vis_viva(double r, double a) { return std::sqrt(kMuSonne * (2 / r - 1 / a)); }
// Escape speed at 186 km above the Earth object.
double vflucht(double h_km) { return std::sqrt(2 * kGrav * 5.976e24 / (6378100 + h_km * 1e3)); }

// Flight time from perihelion rp to distance r on the ellipse rp x ra (Kepler).
double flugzeit(double rp, double ra, double r)
{
    const double a = (rp + ra) / 2, e = (ra - rp) / (ra + rp);
    const double E = std::acos((1 - r / a) / e);
    return std::sqrt(a * a * a / kMuSonne) * (E - e * std::sin(E));
}

// The value cell of the row with this label (first match).
std::string wert(const erg::TErgebnisTabelle& t, const std::string& label, int spalte = 1)
{
    return ZelleNachTitel(t, label, spalte, "<keine Zeile>", 1);
}
int zeile(const erg::TErgebnisTabelle& t, const std::string& label)
{
    return ZeileNachTitel(t, label, 1);
}
// A German number at the start of a text ("2.649,3 m/s").
double zahl(std::string s)
{
    std::string n;
    for (char c : s) {
        if (c == '.')
            continue;
        if (c == ' ')
            break;
        n += c == ',' ? '.' : c;
    }
    return std::stod(n);
}

struct TransferPlaneten : ::testing::Test {
    TPlanetentransfer t;
    erg::TErgebnisTabelle tab;
    void SetUp() override
    {
        erg::SetGridHeader(tab, {"vorher"});
        SinCosHoeheTabellenAufbauen();
        SimulationAbbruchZuruecksetzen();
        KeepAliveZuruecksetzen();
        GrafikModulZuruecksetzen();
    }
    void TearDown() override { SimulationAbbruchZuruecksetzen(); }
    // The fields after choosing planet `index` at 186 km.
    PlanetenEingabe gewaehlt(int index)
    {
        PlanetenEingabe e;
        e.liste = index;
        const PlanetenFelder f = t.Listechange(index, e.kreis);
        e.perihel = *f.perihel;
        e.aphel = *f.aphel;
        e.planetdist = *f.planetdist;
        e.inkl = *f.inkl;
        e.startv = *f.startv;
        e.Jahre = *f.Jahre;
        e.tage = *f.tage;
        return e;
    }
};

TEST_F(TransferPlaneten, MarsGegebenDistanz)
{
    const PlanetenEingabe e = gewaehlt(4);
    EXPECT_EQ(e.perihel, 149.5976);
    EXPECT_EQ(e.aphel, 227.94);
    EXPECT_EQ(e.planetdist, 227.94);
    EXPECT_DOUBLE_EQ(e.inkl, 1.845 / 2);
    // Hohmann ellipse 149.5976 x 227.94 Mill. km: half its period is
    // 258.83 days; the excess speed at perihelion over the Earth's speed
    // there (on its own, slightly eccentric orbit) 2945.66 m/s.
    const double a = (kAbfahrt + kMarsbahn) / 2;
    const double halbe = M_PI * std::sqrt(a * a * a / kMuSonne);
    ASSERT_NEAR(halbe / kTag, 258.83, 0.005);
    EXPECT_EQ(e.Jahre, 0);
    EXPECT_EQ(e.tage, 258);
    const double verde = std::sqrt(kMuSonne * (2 / kAbfahrt - 1 / kErdbahn));
    const double vinf = vis_viva(kAbfahrt, a) - verde;
    ASSERT_NEAR(vinf, 2945.7, 0.05);
    EXPECT_NEAR(e.startv, std::hypot(vflucht(186), vinf), 1e-6);

    const PlanetenErgebnis x = t.GegebenDistanz(e, tab);
    ASSERT_EQ(x.Status, TransferStatus::Berechnet);
    EXPECT_EQ(tab.Cell(0, 0), "Parameter");
    EXPECT_EQ(tab.Cell(1, 0), "Wert");
    EXPECT_EQ(wert(tab, "Startbahnhöhe bei der Erde:"), "186 km");
    EXPECT_EQ(wert(tab, "C3:"), "8,68 km²/s²");
    EXPECT_EQ(wert(tab, "C3-Geschwindigkeit von der Erde:"), "11.410,5 m/s");
    EXPECT_EQ(wert(tab, "Perihel:"), "149,60 Mill. km");
    EXPECT_EQ(wert(tab, "Aphel:"), "227,94 Mill.km");
    EXPECT_EQ(wert(tab, "Flugdauer Hohmannbahn Typ I"), "258 d 19 h ");
    EXPECT_EQ(wert(tab, "Flugdauer Hohmannbahn Typ II"), "258 d 19 h ");
    EXPECT_EQ(wert(tab, "Umlaufdauer Transferbahn:"), "1 J 152 d ");
    // Curtis, Example 8.3: 2.943 km/s and 259 days, within 0.5 %.
    EXPECT_NEAR(t.Rec.Periv - t.Rec.Erdev, 2943, 0.005 * 2943);
    EXPECT_NEAR(t.Rec.DauerTypI / kTag, 259, 0.005 * 259);
    // At aphelion the probe is 2649.3 m/s slower than Mars on its circle.
    const double vdiff = std::sqrt(kMuSonne / kMarsbahn) - vis_viva(kMarsbahn, a);
    EXPECT_NEAR(zahl(wert(tab, "Geschwindigkeitsdifferenz:")), vdiff, 1.0);
    EXPECT_EQ(t.VBrems, t.Rec.diffplanetv);
    EXPECT_TRUE(tab.ZelleAt(1, zeile(tab, "C3-Geschwindigkeit von der Erde:"))->hervorgehoben);
    EXPECT_TRUE(tab.ZelleAt(1, zeile(tab, "Geschwindigkeitsdifferenz:"))->hervorgehoben);
    // Winkel: half a turn of mean anomaly at aphelion.
    EXPECT_EQ(wert(tab, "Winkel Start Transferbahn:"), "180,00 Grad");
    // The fields: the departure speed, whole years and the days with their
    // fraction (the truncated seconds divided by a day).
    EXPECT_NEAR(*x.Felder.startv, e.startv, 1e-6);
    EXPECT_EQ(*x.Felder.Jahre, 0);
    EXPECT_NEAR(*x.Felder.tage, std::trunc(t.Rec.DauerTypI) / kTag, 1e-12);
    EXPECT_GT(*x.Felder.tage, 258.8);
}

TEST_F(TransferPlaneten, VenusNachInnen)
{
    const PlanetenEingabe e = gewaehlt(2);
    EXPECT_EQ(e.perihel, 108.21);
    EXPECT_EQ(e.aphel, 149.5976);
    // Half the period of the 108.21 x 149.5976 Mill. km ellipse, the days
    // not truncated: 146.05 d.
    const double a = (108.21e9 + kAbfahrt) / 2;
    EXPECT_EQ(e.Jahre, 0);
    EXPECT_NEAR(e.tage, M_PI * std::sqrt(a * a * a / kMuSonne) / kTag, 1e-6);
    EXPECT_NEAR(e.tage, 146.05, 0.005);
    // Departure at aphelion: the Earth's speed there minus the aphelion speed.
    const double verde = std::sqrt(kMuSonne * (2 / kAbfahrt - 1 / kErdbahn));
    EXPECT_NEAR(e.startv, std::hypot(vflucht(186), verde - vis_viva(kAbfahrt, a)), 1e-6);

    ASSERT_EQ(t.GegebenDistanz(e, tab).Status, TransferStatus::Berechnet);
    EXPECT_TRUE(t.Rec.Nachinnen);
    EXPECT_NEAR(t.Rec.DauerTypI / kTag, 146.05, 0.005);
    EXPECT_NEAR(t.Rec.DauerTypII, t.Rec.Umlaufzeit - t.Rec.DauerTypI, 1e-6);
    // The arrival check coasted the probe from aphelion to one day past
    // perihelion: it has passed Venus' distance and is close to it.
    EXPECT_TRUE(std::isfinite(t.Rec.diffplanetv));
}

TEST_F(TransferPlaneten, ReisezeitSuche)
{
    PlanetenEingabe e = gewaehlt(4);
    // Longer than the Hohmann time of the apsides: refused.
    e.Jahre = 0;
    e.tage = 300;
    PlanetenErgebnis x = t.GegebenReisezeit(e, tab);
    EXPECT_EQ(x.Fehler, "Die Zielreisedauer muss kleiner als 259 Tage sein!");
    EXPECT_EQ(tab.Cell(0, 0), "vorher");

    // 200 days: the speed whose flight time (Kepler, by hand) is still at
    // least 200 days while 0.1 m/s more gives less.
    e.tage = 200;
    x = t.GegebenReisezeit(e, tab);
    ASSERT_EQ(x.Status, TransferStatus::Berechnet);
    ASSERT_TRUE(x.Fehler.empty() && x.Hinweis.empty());
    const double v = t.Rec.Startv;
    const double verde = std::sqrt(kMuSonne * (2 / kAbfahrt - 1 / kErdbahn));
    auto zeit = [&](double vs) {
        const double vp = verde + std::sqrt(vs * vs - vflucht(186) * vflucht(186));
        const double a = 1 / (2 / kAbfahrt - vp * vp / kMuSonne);
        return flugzeit(kAbfahrt, 2 * a - kAbfahrt, kMarsbahn);
    };
    EXPECT_GE(zeit(v), 200 * kTag - 1);
    EXPECT_LT(zeit(v + 0.1), 200 * kTag);
    EXPECT_NEAR(v, 11479.0, 0.5);
    EXPECT_EQ(wert(tab, "C3-Geschwindigkeit von der Erde:"), "11.479,0 m/s");

    // A travel time no speed up to 60,000 m/s gives: a note, no rows.
    e.tage = 1;
    erg::SetGridHeader(tab, {"vorher"});
    x = t.GegebenReisezeit(e, tab);
    EXPECT_EQ(x.Hinweis, "Keine Startgeschwindigkeit bis 60.000 m/s ergibt diese Reisedauer.");
    EXPECT_EQ(tab.Cell(0, 0), "vorher");
}

TEST_F(TransferPlaneten, Startgeschwindigkeit)
{
    PlanetenEingabe e = gewaehlt(4);
    // 17,000 m/s: an open orbit. One duration row; the arrival check coasts
    // from perihelion out to Mars' distance.
    e.startv = 17000;
    PlanetenErgebnis x = t.GegebenStartv(e, tab);
    ASSERT_EQ(x.Status, TransferStatus::Berechnet);
    EXPECT_LT(*x.Felder.aphel, 0);
    EXPECT_FALSE(x.Felder.perihel);
    EXPECT_EQ(zeile(tab, "Umlaufdauer Transferbahn:"), -1);
    ASSERT_GT(zeile(tab, "Reisedauer: (Hyperbel)"), 0);
    // The flight time on the hyperbola (by hand: r = a(1 - e cosh F)).
    const double rp = kAbfahrt, ra = t.Rec.Apo * 1000;
    const double a = (rp + ra) / 2, ecc = 1 - rp / a;
    const double F = std::acosh((1 - kMarsbahn / a) / ecc);
    const double th = std::sqrt(-a * a * a / (kGrav * 1.98892e30)) * (ecc * std::sinh(F) - F);
    EXPECT_NEAR(t.Rec.DauerTypI, th, 2e-3 * th);
    EXPECT_NEAR(zahl(wert(tab, "Geschwindigkeitsdifferenz:")), 21088, 0.01 * 21088);

    // Not above the escape speed: refused, nothing written.
    erg::SetGridHeader(tab, {"vorher"});
    e.startv = 10000;
    x = t.GegebenStartv(e, tab);
    EXPECT_EQ(x.Status, TransferStatus::UnterFlucht);
    EXPECT_EQ(TransferMeldung(x.Status, t.Rec),
              "Die Startgeschwindigkeit 10.000,0 m/s muss größer als die Fluchtgeschwindigkeit 11.023,7 m/s sein!");
    EXPECT_EQ(tab.Cell(0, 0), "vorher");
    // Too slow to reach Mars (Hohmann needs 11,410.5 m/s).
    e.startv = 11300;
    EXPECT_EQ(t.GegebenStartv(e, tab).Status, TransferStatus::ZielNichtErreicht);
    EXPECT_EQ(tab.Cell(0, 0), "vorher");
    // Inward with a speed that makes the orbit open.
    PlanetenEingabe venus = gewaehlt(2);
    venus.startv = 90000;
    EXPECT_EQ(t.GegebenStartv(venus, tab).Status, TransferStatus::NachInnenOffen);
}

TEST_F(TransferPlaneten, DistanzDieDasZielNichtErreicht)
{
    // An ellipse up to 200 Mill. km does not reach Mars at 227.94: no flight
    // times, no angle, no arrival.
    PlanetenEingabe e = gewaehlt(4);
    e.aphel = 200;
    const PlanetenErgebnis x = t.GegebenDistanz(e, tab);
    ASSERT_EQ(x.Status, TransferStatus::Berechnet);
    EXPECT_EQ(wert(tab, "Flugdauer Hohmannbahn Typ I"), "");
    EXPECT_EQ(wert(tab, "Flugdauer Hohmannbahn Typ II"), "");
    EXPECT_NE(wert(tab, "Umlaufdauer Transferbahn:"), "");
    EXPECT_EQ(zeile(tab, "Winkel Start Transferbahn:"), -1);
    EXPECT_EQ(wert(tab, "Geschwindigkeitsdifferenz:"), "NaN m/s");
    EXPECT_FALSE(x.Felder.Jahre);
    EXPECT_FALSE(x.Felder.tage);
}

TEST_F(TransferPlaneten, Inklinationsaenderung)
{
    // Outward (Mars) and inward (Venus), at departure and mid-course: the
    // law of cosines in the departure burn, or 2 v sin(i/2) at the distance
    // halfway between departure apsis and target.
    for (const int index : {4, 2}) {
        for (const bool beim_start : {true, false}) {
            SCOPED_TRACE(std::to_string(index) + (beim_start ? " Start" : " Mitte"));
            PlanetenEingabe e = gewaehlt(index);
            e.inkl = 3;
            e.Inklinationwahl = beim_start;
            ASSERT_EQ(t.GegebenDistanz(e, tab).Status, TransferStatus::Berechnet);
            const HohmannDatenrecord& r = t.Rec;
            const double a = (r.Peri + r.Apo) / 2 * 1000;
            const double i = 3 * M_PI / 180;
            const double vt = index > 2 ? r.Periv : r.apov;
            if (beim_start) {
                EXPECT_EQ(wert(tab, "Inklinationsänderung:"), "beim Start");
                EXPECT_EQ(zeile(tab, "bei"), -1);
                const double c = std::sqrt(vt * vt + r.Erdev * r.Erdev - 2 * vt * r.Erdev * std::cos(i));
                EXPECT_NEAR(r.inklv, c - std::fabs(vt - r.Erdev), 1e-6);
            } else {
                EXPECT_EQ(wert(tab, "Inklinationsänderung:"), "Mittkursmanöver");
                const double start = index > 2 ? r.Peri : r.Apo;
                const double mitte = (start + r.Abstand) / 2;
                EXPECT_EQ(wert(tab, "bei"), zahlen::Format("%.2n Mill. km", {mitte / 1e6}));
                EXPECT_NEAR(r.inklv, 2 * vis_viva(mitte * 1000, a) * std::sin(i / 2), 1e-6);
            }
        }
    }
}

TEST_F(TransferPlaneten, TabellenEineSpalteJeWert)
{
    const PlanetenEingabe e = gewaehlt(4);
    // "Tabelle Distanz": aphelion 227.94 .. 341.91 in ten steps, every value
    // (the last included) with its column; the first is the Hohmann column.
    const TabellenVorgabe v = t.VorgabeDistanz(e);
    EXPECT_EQ(v.Label1, "Start Aphel");
    EXPECT_NEAR(v.Bereich.ende, 227.94 * 1.5, 1e-9);
    PlanetenErgebnis x = t.TabelleDistanz(e, v.Bereich, true, tab);
    EXPECT_TRUE(x.Hinweis.empty());
    ASSERT_EQ(tab.ColCount(), 12);
    EXPECT_EQ(tab.Cell(1, 0), "227,9 Mill. km");
    EXPECT_EQ(tab.Cell(11, 0), "341,9 Mill. km");
    EXPECT_EQ(tab.Cell(1, zeile(tab, "Flugdauer Hohmannbahn Typ I")), "258 d 19 h ");
    EXPECT_EQ(tab.Cell(1, zeile(tab, "C3:")), "8,68 km²s²");
    EXPECT_EQ(tab.Cell(11, zeile(tab, "Aphel:")), "341,91 Mill. km");
    EXPECT_EQ(GrafikAnzahlSerien(), 11);
    EXPECT_EQ(GrafikAktuell().titel, "Bahn zur Mars");

    // "Tabelle Start-v": speeds not above the escape speed (11,023.7 m/s)
    // give no column; the note counts them.
    x = t.TabelleStartv(e, {10000, 12000, 1000}, false, tab);
    ASSERT_EQ(tab.ColCount(), 2);
    EXPECT_EQ(tab.Cell(1, 0), "12000,0 m/s");
    EXPECT_EQ(x.Hinweis, "Für 2 Werte des Bereichs gibt es keine Transferbahn zum Ziel und keine Spalte.");

    // "Tabelle C3": the start value only in the rows, the columns from
    // start + interval; C3 below 8.68 does not reach Mars.
    const TabellenVorgabe c3 = t.VorgabeC3(e);
    EXPECT_EQ(c3.Bereich.start, 0);
    EXPECT_EQ(c3.Bereich.ende, 11);  // round(1.3 * 8.68)
    x = t.TabelleC3(e, {9, 11, 1}, false, tab);
    ASSERT_EQ(tab.ColCount(), 3);
    EXPECT_EQ(tab.Cell(1, 0), "c3 10,0 m/s");
    EXPECT_EQ(tab.Cell(2, 0), "c3 11,0 m/s");
    EXPECT_EQ(tab.Cell(1, zeile(tab, "C3:")), "10,00 km²s²");
    x = t.TabelleC3(e, {0, 9, 1}, false, tab);
    EXPECT_EQ(tab.ColCount(), 2);
    EXPECT_EQ(tab.Cell(1, 0), "c3 9,0 m/s");
    EXPECT_EQ(x.Hinweis, "Für 8 Werte des Bereichs gibt es keine Transferbahn zum Ziel und keine Spalte.");

    // "Tabelle Reisezeit": from the longest travel time down; one orbit per
    // column in the chart.
    GrafikModulZuruecksetzen();
    x = t.TabelleReisezeit(e, {250, 258, 4}, true, tab);
    ASSERT_EQ(tab.ColCount(), 4);
    EXPECT_EQ(tab.Cell(1, 0), "Ziel: 258 Tage");
    EXPECT_EQ(tab.Cell(3, 0), "Ziel: 250 Tage");
    EXPECT_EQ(GrafikAnzahlSerien(), 3);
    EXPECT_EQ(GrafikAktuell().legenden[0], "258 Tage");
    // Each column's flight time is just at its target (whole days shown).
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(tab.Cell(c, zeile(tab, "Flugdauer Hohmannbahn Typ I")).substr(0, 4), tab.Cell(c, 0).substr(6, 4));
    // A travel time above the Hohmann time (258.83 days) has no speed that
    // gives it.
    x = t.TabelleReisezeit(e, {258, 262, 4}, false, tab);
    ASSERT_EQ(tab.ColCount(), 2);
    EXPECT_EQ(tab.Cell(1, 0), "Ziel: 258 Tage");
    EXPECT_FALSE(x.Hinweis.empty());
    // Two days are out of reach below 50,000 m/s: no column, no series.
    GrafikModulZuruecksetzen();
    x = t.TabelleReisezeit(e, {1, 2, 1}, true, tab);
    EXPECT_EQ(tab.ColCount(), 2);
    EXPECT_EQ(GrafikAnzahlSerien(), 0);
    EXPECT_EQ(x.Hinweis, "Für 2 Werte des Bereichs gibt es keine Transferbahn zum Ziel und keine Spalte.");
}

TEST_F(TransferPlaneten, TabelleHaeltAnUndBehaeltSpalten)
{
    const PlanetenEingabe e = gewaehlt(4);
    SimulationAnhalten();
    const PlanetenErgebnis x = t.TabelleDistanz(e, {227.94, 300, 10}, false, tab);
    EXPECT_EQ(x.Hinweis, "Die Tabelle wurde abgebrochen; sie enthält die ersten 0 Spalten.");
    EXPECT_EQ(tab.ColCount(), 2);
}

TEST_F(TransferPlaneten, GrafikUndBahnzwischenablage)
{
    const PlanetenEingabe e = gewaehlt(4);
    t.Grafik(e);
    const XYGrafik& g = GrafikAktuell();
    EXPECT_EQ(g.titel, "Simulation Heliozentrisch");
    auto serie = [&](const std::string& name) -> const TMesswerte* {
        for (std::size_t i = 0; i < g.legenden.size(); ++i)
            if (g.legenden[i] == name)
                return &g.serien[i];
        return nullptr;
    };
    for (const char* name : {"Startbahn", "Übergangsbahn", "Endbahn", "Merkur", "Venus", "Erde", "Mars"})
        EXPECT_NE(serie(name), nullptr) << name;
    EXPECT_EQ(serie("Jupiter"), nullptr);
    // The transfer orbit reaches 227.94 Mill. km from the Sun.
    double weiteste = 0;
    for (const TMessrecord& p : *serie("Übergangsbahn"))
        weiteste = std::max(weiteste, std::hypot(p.X, p.Y));
    EXPECT_NEAR(weiteste, 227.94, 0.05);

    BahnzwischenablageLeeren();
    t.InsClipboard(e);
    EXPECT_EQ(Bahnzwischenablage.Name, "Mars");
    EXPECT_EQ(Bahnzwischenablage.Masse, 1.9891e30);
    EXPECT_EQ(Bahnzwischenablage.Peri, 149.5976e6);
    EXPECT_EQ(Bahnzwischenablage.apo, 227.94e6);
}

TEST_F(TransferPlaneten, EingabenPruefen)
{
    const struct {
        void (*aendern)(PlanetenEingabe&);
        const char* feld;
    } faelle[] = {
        {[](PlanetenEingabe& e) { e.kreis = -1; }, "kreis"},
        {[](PlanetenEingabe& e) { e.perihel = 0; }, "perihel"},
        {[](PlanetenEingabe& e) { e.aphel = 100; }, "aphel"},  // below the perihelion
        {[](PlanetenEingabe& e) { e.aphel = -100; }, "aphel"}, // above minus the perihelion
        {[](PlanetenEingabe& e) { e.planetdist = -5; }, "planetdist"},
        {[](PlanetenEingabe& e) { e.inkl = NAN; }, "inkl"},
        {[](PlanetenEingabe& e) { e.liste = -1; }, "liste"},
        {[](PlanetenEingabe& e) { e.startv = 0; }, "startv"},
        {[](PlanetenEingabe& e) { e.Jahre = 0, e.tage = 0; }, "tage"},
        {[](PlanetenEingabe& e) { e.tage = 1e13; }, "tage"},
    };
    for (const auto& f : faelle) {
        PlanetenEingabe e = gewaehlt(4);
        f.aendern(e);
        EXPECT_EQ(PlanetenEingabePruefen(e, true, true).Feld, f.feld);
    }
    PlanetenEingabe offen = gewaehlt(4);
    offen.aphel = -300;  // an open orbit
    EXPECT_FALSE(PlanetenEingabePruefen(offen, true, true));
    EXPECT_FALSE(PlanetenEingabePruefen(gewaehlt(4), true, true));
}

}  // namespace
