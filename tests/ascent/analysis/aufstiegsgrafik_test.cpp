// The ascent designer's charts without a window, checked on the chart data:
// every chart of the last run (series, legends, colours, X and Y sources,
// titles, display), the height charts with their stage curves, the drag
// chart's cut, latitude, orbit plot, the inclination sweep and the
// comparison charts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "ascent/analysis/aufstiegsgrafik.hpp"
#include "charts/xygrafik.hpp"
#include "ascent/designer_test_hilfe.hpp"

using namespace designer_test;

namespace {

using Zeile = TAufstiegssimRecord;
using Quelle = std::function<double(const TAufstiegslauf&, std::size_t)>;

// The Earth's equatorial radius in metres. Apsides in the rows are measured from the centre, so
// this is subtracted to get a height; it has to agree with the radius the charts use.
constexpr double R = 6378100.0;

// A designer bound to vehicle n after a full run (per-stage curves too).
TAufstiegsdesigner voll_gerechnet(int n)
{
    // The returned designer does not hold the run: rows and stage curves lie in the globals
    // Aufstiegslauf and Stufenkurven. A second call therefore replaces the data of the first.
    TAufstiegsdesigner d;
    d.ZorbelAuswaehlen(n);
    d.SimulationDurchfuehren(true, false);
    return d;
}

// Turns a member pointer into a function that reads this field from row i. Field and factor are
// captured by value, so the function can be stored in the table of cases. feld(&Zeile::Hoehe,
// 0.001) turns a height of 8000 m into 8 km.
Quelle feld(double Zeile::*f, double faktor = 1.0)
{
    return [f, faktor](const TAufstiegslauf& l, std::size_t i) { return l.Aufstiegsdaten[i].*f * faktor; };
}

// The latitude phi of the run's site, from row 0 (the second engine flies
// from the site itself, on the body's axes).
double startbreite(const TAufstiegslauf& l)
{
    // Uses y and z only, so it holds as long as the site lies in the plane x = 0 at the start.
    // There sy is r cos(phi) and sz is r sin(phi), and atan2 gives phi back in radians.
    return std::atan2(l.Aufstiegsdaten[0].sz, l.Aufstiegsdaten[0].sy);
}

// The up (hoch) or north component of the rows' vector (y, z), the body's
// axes turned by -phi about east onto the site's axes at the start.
Quelle am_start(double Zeile::*y, double Zeile::*z, bool hoch)
{
    // With phi = 28.8 degrees, cos is about 0.876 and sin about 0.482. A vector (87.6, 48.2) along
    // the site's vertical gives 100 as its up part and 0 as its north part, as it should.
    return [y, z, hoch](const TAufstiegslauf& l, std::size_t i) {
        // Taken anew from the run that is passed in, so the angle belongs to the rows being read.
        const double phi = startbreite(l);
        const auto& r = l.Aufstiegsdaten[i];
        return hoch ? r.*y * std::cos(phi) + r.*z * std::sin(phi) : r.*z * std::cos(phi) - r.*y * std::sin(phi);
    };
}

// The apsis of the row after row i (at most row Index), km above the surface.
Quelle folgende(double Zeile::*f)
{
    return [f](const TAufstiegslauf& l, std::size_t i) {
        // Point i shows the apsis of row i + 1, so the last point, Index - 1, reads row Index. The
        // rows must therefore hold one entry more than the chart has points; the limit keeps
        // larger i from going past it.
        const std::size_t j = std::min<std::size_t>(i + 1, static_cast<std::size_t>(l.Aufstiegsergebnis.Index));
        return (l.Aufstiegsdaten[j].*f - R) / 1000.0;
    };
}

// A series over the rows 0 .. Index - 1.
struct Reihe {
    std::string legende;
    int farbe;
    Quelle y;
    // Time is the default for X, so only a chart over another quantity, such as height over
    // velocity, has to name its own source.
    Quelle x = feld(&Zeile::t);
    bool marken = true;  // the rows' colour marks
};

// One line of the test table: the chart to build and everything expected of it. The entries in
// reihen must stand in the order of the chart's series, because they are compared by position.
struct Fall {
    Laufgrafik art;
    std::string titel, x_titel, y_titel;
    Grafikanzeige anzeige;
    std::vector<Reihe> reihen;
};

// Copies the chart inside the callback, when GrafikZeigen has applied size, number formats and
// legend position. For Grafikanzeige::Keine the callback is not called and an empty chart comes
// back.
XYGrafik gezeigt(Grafikanzeige a)
{
    XYGrafik g;
    GrafikZeigen(a, [&](bool) { g = GrafikAktuell(); });
    return g;
}

}  // namespace

TEST_F(DesignerTest, JedeLaufgrafikHatIhreReihen)
{
    TAufstiegsdesigner d = voll_gerechnet(kDreistufer);
    const TAufstiegslauf& l = Aufstiegslauf;
    // Also makes the sampled rows 0, 1, n / 3, n / 2 and n - 1 below five different rows.
    ASSERT_GT(l.Aufstiegsergebnis.Index, 1000);
    // This chart takes the perigee from row i itself, unlike the combined chart, whose two curves
    // come from the following row.
    const Quelle peri = [](const TAufstiegslauf& a, std::size_t i) { return (a.Aufstiegsdaten[i].Peri - R) / 1000.0; };
    // Mass lost since the row before: 100 kg followed by 98 kg gives 2 kg. Row 0 has no
    // predecessor and counts as 0.
    const Quelle abnahme = [](const TAufstiegslauf& a, std::size_t i) {
        return i == 0 ? 0.0 : a.Aufstiegsdaten[i - 1].Masse - a.Aufstiegsdaten[i].Masse;
    };
    // The second engine's rows lie on the body's axes: the latitude is the
    // angle of the position above the equator's plane, seen from the centre.
    const Quelle geo = [](const TAufstiegslauf& a, std::size_t i) {
        const auto& z = a.Aufstiegsdaten[i];
        const double r = std::sqrt(z.sx * z.sx + z.sy * z.sy + z.sz * z.sz);
        return std::asin(z.sz / r) * 57.295779513082320877;  // degrees per radian
    };
    // The expected up and north components all rest on this angle, so the test stops here if the
    // start latitude is not the 28,8 degrees of the settings.
    ASSERT_NEAR(startbreite(l) * 57.295779513082320877, 28.8, 1e-6);
    const std::string v = "Geschwindigkeitsdiagramm", a = "Beschleunigungsdiagramm";
    const Fall faelle[] = {
        {Laufgrafik::AlleKomponenten, v, "Zeit [s]", "V [m/s]", Grafikanzeige::Normal,
         {{"V horiz", 0x800000, feld(&Zeile::vx)},
          {"V vert", 0x808000, am_start(&Zeile::vy, &Zeile::vz, true)},
          {"V ges", 0xFF0000, feld(&Zeile::v)},
          {"Vz", 0x8B3D48, am_start(&Zeile::vy, &Zeile::vz, false)}}},
        {Laufgrafik::Horizontal, v, "Zeit [s]", "V [m/s]", Grafikanzeige::Normal, {{"V horiz", 0x800000, feld(&Zeile::vx)}}},
        {Laufgrafik::Vertikal, v, "Zeit [s]", "V [m/s]", Grafikanzeige::Normal, {{"V vertikal", 0x800000, am_start(&Zeile::vy, &Zeile::vz, true)}}},
        {Laufgrafik::RelativZumAequator, v, "Zeit [s]", "V [m/s]", Grafikanzeige::Normal,
         {{"V horiz", 0x800000, am_start(&Zeile::vy, &Zeile::vz, false)}}},
        {Laufgrafik::Gesamt, v, "Zeit [s]", "V [m/s]", Grafikanzeige::Normal, {{"V Gesamt", 0x800000, feld(&Zeile::v)}}},
        // The acceleration axes in m/s².
        {Laufgrafik::AlleBeschleunigungen, a, "Zeit [s]", "Beschleunigung [m/s²]", Grafikanzeige::Normal,
         {{"A vert", 0x808000, am_start(&Zeile::ay, &Zeile::az, true)},
          {"A", 0xFF0000, feld(&Zeile::a)},
          {"Az", 0x8B3D48, am_start(&Zeile::ay, &Zeile::az, false)},
          {"A horiz", 0x800000, feld(&Zeile::ax)}}},
        {Laufgrafik::NurGesamtbeschleunigung, a, "Zeit [s]", "Beschleunigung [m/s²]", Grafikanzeige::Normal,
         {{"A", 0xFF0000, feld(&Zeile::a)}}},
        {Laufgrafik::NurVertikalbeschleunigung, a, "Zeit [s]", "Beschleunigung [m/s²]", Grafikanzeige::Normal,
         {{"A vert", 0x808000, am_start(&Zeile::ay, &Zeile::az, true)}}},
        {Laufgrafik::HoeheGeschwindigkeit, "Höhen Dreistufer", "Geschwindigkeit [m/s]", "Höhe [km]",
         Grafikanzeige::Normal,
         {{"Höhe", Kurvenfarben[3], feld(&Zeile::Hoehe, 0.001), feld(&Zeile::v)}}},
        {Laufgrafik::Winkel, "Winkeldiagramm", "Zeit [s]", "Winkel [Grad]", Grafikanzeige::Normal,
         {{"Winkel", 0x800000, feld(&Zeile::Winkel)}}},
        {Laufgrafik::Masse, "Massendiagramm Dreistufer", "Zeit [s]", "Masse [kg]", Grafikanzeige::Normal,
         {{"Masse", 0x800000, feld(&Zeile::Masse)}}},
        {Laufgrafik::Massenabnahme, "Massendiagramm Dreistufer", "Zeit [s]", "Abnahme [kg]", Grafikanzeige::Normal,
         {{"Massenabnahme", 0x800000, abnahme}}},
        {Laufgrafik::Schub, "Schub Dreistufer", "Zeit [s]", "Schub [kN]", Grafikanzeige::Normal,
         {{"Schub", 0x800000, feld(&Zeile::Schubreal, 0.001)}}},
        {Laufgrafik::Perigaeum, "Perigäum Dreistufer", "Zeit [s]", "Distanz [km]", Grafikanzeige::Normal,
         {{"Perigäum", 0x0000FF, peri}}},
        {Laufgrafik::Apogaeum, "Apogäum Dreistufer", "Zeit [s]", "Distanz [km]", Grafikanzeige::Normal,
         {{"Apogäum", 0x0000FF, folgende(&Zeile::apo)}}},
        {Laufgrafik::ApoPerigaeum, "Peri-/Apogäum Dreistufer", "Zeit [s]", "Distanz [km]", Grafikanzeige::Normal,
         {{"Apogäum", 0x0000FF, folgende(&Zeile::apo)}, {"Perigäum", 0x800000, folgende(&Zeile::Peri)}}},
        {Laufgrafik::GeoBreite, "Streckendiagramm Dreistufer", "Zeit [s]", "Breitengrad [°]", Grafikanzeige::Normal,
         {{"Breite", 0x800000, geo}}},
    };
    const std::size_t n = static_cast<std::size_t>(l.Aufstiegsergebnis.Index);
    for (const Fall& f : faelle) {
        // Names the chart in any failure message, since all cases run through the same lines.
        SCOPED_TRACE(f.titel + " / " + f.reihen[0].legende);
        const Grafikanzeige art = LaufgrafikErstellen(f.art, d);
        EXPECT_EQ(art, f.anzeige);
        const XYGrafik g = gezeigt(art);
        EXPECT_EQ(g.titel, f.titel);
        EXPECT_EQ(g.x_titel, f.x_titel);
        EXPECT_EQ(g.y_titel, f.y_titel);
        // At least, not exactly: some charts carry extra two-point lines, such as 1 g or the
        // saddle height. Those are checked in the next test.
        ASSERT_GE(g.serien.size(), f.reihen.size());
        for (std::size_t s = 0; s < f.reihen.size(); ++s) {
            const Reihe& r = f.reihen[s];
            EXPECT_EQ(g.legenden[s], r.legende);
            EXPECT_EQ(g.farben[s], r.farbe);
            ASSERT_EQ(g.serien[s].size(), n);
            // Row 0 has no predecessor, row 1 is the first with one, and n - 1 makes the shifted
            // apsides read row Index. The rows in between catch a wrong factor or field during
            // flight.
            for (std::size_t i : {std::size_t{0}, std::size_t{1}, n / 3, n / 2, n - 1}) {
                EXPECT_DOUBLE_EQ(g.serien[s][i].X, r.x(l, i)) << i;
                // The tolerance grows with the value: about 7e-6 for 7000 and 1e-9 near zero.
                // Turning the axes rounds differently in the chart and in this test, so exact
                // equality would be too strict.
                EXPECT_NEAR(g.serien[s][i].Y, r.y(l, i), 1e-9 * (1 + std::fabs(r.y(l, i)))) << i;
                EXPECT_EQ(g.serien[s][i].Farbe, l.Aufstiegsdaten[i].Farbe) << i;
            }
        }
    }
}

TEST_F(DesignerTest, ZweipunktlinienEinsGUndSattelhoehe)
{
    TAufstiegsdesigner d = voll_gerechnet(kDreistufer);
    const TErgebnisRecord& e = Aufstiegslauf.Aufstiegsergebnis;
    LaufgrafikErstellen(Laufgrafik::AlleBeschleunigungen, d);
    // A reference to the one current chart, not a copy. After the next LaufgrafikErstellen it
    // shows the new chart, which the second half relies on; eins points into the first chart and
    // must not be used after that.
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(g.legenden.size(), 5u);
    EXPECT_EQ(g.legenden[4], "1 g");
    EXPECT_EQ(g.farben[4], 0x008000);
    const TMesswerte& eins = g.serien[4];
    ASSERT_EQ(eins.size(), 2u);
    EXPECT_EQ(eins[0].X, 0.0);
    // The line stands at standard gravity in m/s², the unit of this axis, and runs from time 0 to
    // the run's end.
    EXPECT_EQ(eins[0].Y, 9.81);
    EXPECT_EQ(eins[1].X, e.Gesamtzeit);
    // Cut from the row series: the colour marks of rows 0 and 1 stay.
    EXPECT_EQ(eins[0].Farbe, Aufstiegslauf.Aufstiegsdaten[0].Farbe);

    LaufgrafikErstellen(Laufgrafik::HoeheGeschwindigkeit, d);
    ASSERT_EQ(g.legenden.size(), 2u);
    EXPECT_EQ(g.legenden[1], "Sattelhöhe");
    // The X axis is velocity here, so the saddle line must end at the final velocity and not at a
    // time.
    EXPECT_EQ(g.serien[1][1].X, e.Geschwindigkeit);
    EXPECT_EQ(g.serien[1][1].Y, 130.0);
}

TEST_F(DesignerTest, HoeheZeitDreierStufenUndSattel)
{
    TAufstiegsdesigner d = voll_gerechnet(kDreistufer);
    const TErgebnisRecord& e = Aufstiegslauf.Aufstiegsergebnis;
    LaufgrafikErstellen(Laufgrafik::HoeheZeit, d);
    XYGrafik g = gezeigt(Grafikanzeige::Normal);
    EXPECT_EQ(g.legenden, (std::vector<std::string>{"Letzte Stufe 3", "Stufe 1", "Stufe 2", "Sattelhöhe"}));
    // A stage's curve takes the colour with its own stage number, so the main curve, flown by
    // stage 3, comes first in the list but has colour 3.
    EXPECT_EQ(g.farben, (std::vector<int>{Kurvenfarben[3], Kurvenfarben[1], Kurvenfarben[2], 0x0000FF}));
    EXPECT_EQ(g.titel, "Höhen Dreistufer");
    EXPECT_EQ(g.y_titel, "Höhe [km]");
    // The main curve ends at the shortest stage curve when that is shorter.
    std::size_t n = static_cast<std::size_t>(e.Index);
    // The height curves are indexed by stage number, and only the dropped stages 1 and 2 count.
    // With an Index of 5000 and stage curves of 4000 and 6000 points the main curve would have
    // 4000.
    for (int k = 1; k <= 2; ++k)
        n = std::min(n, Stufenkurven.StufenHoehenkurven[static_cast<std::size_t>(k)].size());
    EXPECT_EQ(g.serien[0].size(), n);
    EXPECT_EQ(g.serien[0][n - 1].Y, Aufstiegslauf.Aufstiegsdaten[n - 1].Hoehe / 1000.0);
    EXPECT_EQ(g.serien[0][5].Farbe, 0);  // no stage colour marks
    EXPECT_EQ(g.serien[1].size(), Stufenkurven.StufenHoehenkurven[1].size());
    EXPECT_EQ(g.serien[1][5].Farbe, 0);  // X and Y of the stage curve only
    // In this chart the saddle line's end is computed from row count and step, where the report's
    // height chart is compared with Gesamtzeit.
    EXPECT_EQ(g.serien[3][1].X, e.Index * e.dt);
    EXPECT_EQ(g.serien[3][1].Y, 130.0);
    // Display of GrafikZeigen: 800 x 600, "%.0n", legend below.
    EXPECT_EQ(g.W, 800);
    EXPECT_EQ(g.H, 600);
    EXPECT_EQ(g.x_format, "%.0n");
    EXPECT_TRUE(g.legende_unten);

    LaufgrafikErstellen(Laufgrafik::HoeheZeitNurZorbel, d);
    // Without the stage curves only the main curve and the saddle line remain.
    EXPECT_EQ(GrafikAktuell().legenden, (std::vector<std::string>{"Letzte Stufe 3", "Sattelhöhe"}));

    EXPECT_EQ(LaufgrafikErstellen(Laufgrafik::HoeheDistanz, d), Grafikanzeige::Aspekt);
    // g is a copy in this test, so it has to be fetched again after each new chart.
    g = GrafikAktuell();
    EXPECT_EQ(g.legenden, (std::vector<std::string>{"Stufe 3", "Stufe 1", "Stufe 2", "Sattelhöhe"}));
    EXPECT_EQ(g.titel, "Höhe/Weite Dreistufer");
    EXPECT_EQ(g.x_titel, "Strecke [km]");
    // A stage: X from its distance curve, Y from its height curve.
    EXPECT_EQ(g.serien[1][100].X, Stufenkurven.StufenWeitenkurven[1][100].Y);
    EXPECT_EQ(g.serien[1][100].Y, Stufenkurven.StufenHoehenkurven[1][100].Y);
    EXPECT_EQ(g.serien[3][1].X, e.Distanz / 1000.0);

    LaufgrafikErstellen(Laufgrafik::Distanz, d);
    g = GrafikAktuell();
    // The stage curves come first in this chart, which moves the main run to series 2 and the
    // north distance to series 3.
    EXPECT_EQ(g.legenden, (std::vector<std::string>{"Stufe 1", "Stufe 2", "Distanz", "Breite"}));
    EXPECT_EQ(g.serien[2][200].Y, Aufstiegslauf.Aufstiegsdaten[200].sxunkorrigiert / 1000.0);
    // "Breite": the way north from the site, km (sz alone held the site's
    // distance from the equator's plane, 3072,7 km at 28,8 degrees).
    EXPECT_NEAR(g.serien[3][200].Y, am_start(&Zeile::sy, &Zeile::sz, false)(Aufstiegslauf, 200) / 1000.0, 1e-9);
    // Row 200 is about 8 s into the flight. The way north is still under 1 km, which shows that
    // the site's own offset from the equator has been removed.
    EXPECT_LT(std::fabs(g.serien[3][200].Y), 1.0);
    EXPECT_EQ(g.y_titel, "Distanz [km]");
}

TEST_F(DesignerTest, LeereStufeHatKeineStufenkurve)
{
    // The two-stage example with its upper stage as stage 3 (stage 2 empty):
    // the height and distance charts show stage 1's curve and the whole
    // main run, nothing for the empty stage.
    TAufstiegsdesigner d;
    d.ZorbelAuswaehlen(kZweistufer);
    // Done between selecting the vehicle and the run, because the run works from the fields.
    stufe_verschieben(d.Felder, 2, 3);
    d.SimulationDurchfuehren(true, false);
    const std::size_t index = static_cast<std::size_t>(Aufstiegslauf.Aufstiegsergebnis.Index);
    LaufgrafikErstellen(Laufgrafik::HoeheZeit, d);
    XYGrafik g = GrafikAktuell();
    EXPECT_EQ(g.legenden, (std::vector<std::string>{"Letzte Stufe 3", "Stufe 1", "Sattelhöhe"}));
    // Stage 1's curve alone may shorten the main curve. If the empty stage 2 took part in the
    // minimum with its length of 0, nothing of the main curve would be left.
    EXPECT_EQ(g.serien[0].size(), std::min(index, Stufenkurven.StufenHoehenkurven[1].size()));
    LaufgrafikErstellen(Laufgrafik::HoeheDistanz, d);
    g = GrafikAktuell();
    EXPECT_EQ(g.legenden, (std::vector<std::string>{"Stufe 3", "Stufe 1", "Sattelhöhe"}));
    EXPECT_GT(g.serien[0].size(), 1000u);
    LaufgrafikErstellen(Laufgrafik::Distanz, d);
    EXPECT_EQ(GrafikAktuell().legenden, (std::vector<std::string>{"Stufe 1", "Distanz", "Breite"}));
}

TEST_F(DesignerTest, LuftwiderstandEndetNachDerErstenZeileUeberDerGrenze)
{
    TAufstiegsdesigner d = voll_gerechnet(kDreistufer);
    const TAufstiegssimArray& z = Aufstiegslauf.Aufstiegsdaten;
    // Hides the Fall of the outer namespace inside this test. The limit is in the unit of the
    // row's field, so the height limit is 89000 m although the axis shows kilometres.
    struct Fall {
        Laufgrafik art;
        double grenze;
        double Zeile::*wert;
        std::string x_titel;
    } faelle[] = {{Laufgrafik::LuftwiderstandZeit, 199, &Zeile::t, "Zeit [s]"},
                  {Laufgrafik::LuftwiderstandHoehe, 89000, &Zeile::Hoehe, "Höhe [km]"},
                  {Laufgrafik::LuftwiderstandGeschwindigkeit, 2999, &Zeile::v, "Geschwindigkeit [m/s]"}};
    for (const Fall& f : faelle) {
        ASSERT_EQ(LaufgrafikErstellen(f.art, d), Grafikanzeige::Fein);
        const XYGrafik g = gezeigt(Grafikanzeige::Fein);
        ASSERT_EQ(g.serien.size(), 1u);
        const TMesswerte& s = g.serien[0];
        const std::size_t letzte = s.size() - 1;
        // The two checks pin the cut from both sides: the last row shown lies above the limit and
        // the one before it does not. Ending one row earlier or later would fail one of them.
        EXPECT_GT(z[letzte].*f.wert, f.grenze);
        EXPECT_LE(z[letzte - 1].*f.wert, f.grenze);
        EXPECT_EQ(s[letzte].Y, z[letzte].Luftwiderstand);
        EXPECT_EQ(g.x_titel, f.x_titel);
        // The drag is a deceleration.
        EXPECT_EQ(g.y_titel, "Luftwiderstand [m/s²]");
        EXPECT_EQ(g.titel, "Luftwiderstand Dreistufer");
        // The fine display differs from the normal one by two decimals and an unrounded Y axis.
        EXPECT_EQ(g.y_format, "%.2n");
        EXPECT_FALSE(g.runden_y);
    }
    // A run shorter than 199 s shows all its rows.
    Aufstiegslauf.Aufstiegsergebnis.Index = 3000;  // 120 s
    // Index was lowered by hand to 3000 rows of 0.04 s. The limit of 199 s is never reached, so
    // the chart must end at Index.
    LaufgrafikErstellen(Laufgrafik::LuftwiderstandZeit, d);
    EXPECT_EQ(GrafikAktuell().serien[0].size(), 3000u);
}

TEST(Grafik, BreiteBleibtImDefinitionsbereich)
{
    // arcsin(0.5) = 30 degrees; beyond the radius the ratio is kept at +-1
    // (the specified q + 2 turned -1.1 into +64 degrees).
    EXPECT_NEAR(GeoBreiteGrad(0.5 * R, R), 30.0, 1e-9);
    // Without holding the ratio at -1, the arcsine of -1.1 would be NaN. Held there, it gives -90
    // degrees, and +90 on the other side.
    EXPECT_DOUBLE_EQ(GeoBreiteGrad(-1.1 * R, R), -90.0);
    EXPECT_DOUBLE_EQ(GeoBreiteGrad(1.1 * R, R), 90.0);
    EXPECT_DOUBLE_EQ(GeoBreiteGrad(0, R), 0.0);
}

TEST_F(DesignerTest, OhneLaufKeineGrafik)
{
    TAufstiegsdesigner d;
    // Goes through the whole command list, so a chart added there is covered as well; the name in
    // the message tells which one failed.
    for (const TGrafikbefehl& b : Grafikbefehle)
        EXPECT_EQ(LaufgrafikErstellen(b.art, d), Grafikanzeige::Keine) << b.name;
    Aufstiegslauf.Aufstiegsdaten.resize(2);
    // Two rows are still too few for a chart, so having some data is not enough.
    EXPECT_EQ(LaufgrafikErstellen(Laufgrafik::Schub, d), Grafikanzeige::Keine);
    bool gezeigt = false;
    // The callback would set the flag; it must stay false because there is nothing to display.
    GrafikZeigen(Grafikanzeige::Keine, [&](bool) { gezeigt = true; });
    EXPECT_FALSE(gezeigt);
}

TEST_F(DesignerTest, BahnZeigtDiePunkteDesMotorsDerLetztenFahrt)
{
    TAufstiegsdesigner d;
    d.Bezeichnung = "X";
    TAufstiegslauf& l = Aufstiegslauf;
    l.Aufstiegsergebnis.RadiusKoerper = R;
    l.Aufstiegsergebnis.dt = 0.04;
    // Engine Einfach: one point per second, then coast steps; each at its time.
    l.Bahnpunkte = {{0, R, 0, 0}, {1, R + 1000, 0, 0}, {2, R + 4000, 0, 0}, {2.04, 0, R + 250000, 0}};
    l.BahnpunkteAlt = {{9, R, 0, 0}, {9, R + 500, 0, 0}, {9, R + 2000, 0, 0}};
    l.LetzterLaufAlt = false;
    ASSERT_EQ(LaufgrafikErstellen(Laufgrafik::Bahn, d), Grafikanzeige::Normal);
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(g.serien[0].size(), 4u);
    EXPECT_EQ(g.serien[0][1].X, 1.0);
    // The fourth point keeps its own time of 2.04 s; an even spacing of one second would put it at
    // 3.
    EXPECT_EQ(g.serien[0][3].X, 2.04);
    EXPECT_NEAR(g.serien[0][3].Y, 250.0, 1e-9);
    EXPECT_EQ(g.titel, "Maximal: 250,0 km");
    EXPECT_EQ(g.legenden[0], "Höhe über Erdoberfläche");
    EXPECT_EQ(g.farben[0], 0x0000FF);
    // Second engine: point i at i x dt.
    l.LetzterLaufAlt = true;
    // g refers to the current chart and shows the new one without being fetched again.
    LaufgrafikErstellen(Laufgrafik::Bahn, d);
    ASSERT_EQ(g.serien[0].size(), 3u);
    // Point 2 times 0.04 s is 0.08 s. The stored times are all 9 here, so using them by mistake
    // would be noticed.
    EXPECT_DOUBLE_EQ(g.serien[0][2].X, 0.08);
    EXPECT_EQ(g.titel, "Maximal: 2,0 km");
    l.BahnpunkteAlt.resize(2);
    // Three points were enough for the chart above, two are refused.
    EXPECT_EQ(LaufgrafikErstellen(Laufgrafik::Bahn, d), Grafikanzeige::Keine);
}

// ---------------------------------------------------------------------------
// Inclination over azimuth

TEST_F(DesignerTest, BahnneigungUeberAzimutVierWerte)
{
    TAufstiegsdesigner d;
    d.ZorbelAuswaehlen(kEinstufer);
    int laeufe = 0;
    TSchleifenmelder m;
    // Called after each run, so the counter shows how many simulations really took place.
    m.NachLauf = [&] { ++laeufe; };
    Eingabefehler f;
    // From 0 to 100 in steps of 30 gives 0, 30, 60 and 90; the next value, 120, lies beyond the
    // end. Hence four runs and a last X of 90.
    ASSERT_EQ(BahnneigungAzimut(d, 0, 100, 30, f, m), Grafikanzeige::Normal);
    EXPECT_FALSE(f);
    EXPECT_EQ(laeufe, 4);
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(g.serien.size(), 1u);
    ASSERT_EQ(g.serien[0].size(), 4u);
    EXPECT_EQ(g.serien[0][3].X, 90.0);
    EXPECT_EQ(g.legenden[0], "Inklination");
    EXPECT_EQ(g.titel, "Inklnationsdiagramm Einstufer");
    EXPECT_EQ(g.x_titel, "Azimuth [°]");
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    EXPECT_EQ(t.Cell(0, 0), "Azimut");
    EXPECT_EQ(t.Cell(1, 0), "Bahnneigung");
    EXPECT_EQ(beschriftungen(t).size(), 5u);  // four rows and the empty last one
    // Cells are addressed by column, then row. Row 0 holds the headings, so row 4 is the fourth
    // run.
    EXPECT_EQ(zahl(t.Cell(0, 4)), 90.0);
    // The azimuth is back; the payload stays 0 until the fields are read.
    EXPECT_EQ(d.Modell.VorgabeInklination, 28.8);
    // The sweep leaves 0 in the model only. The input field keeps its 1000, and reading the fields
    // brings the payload back.
    EXPECT_EQ(d.Modell.NutzlastWert, 0.0);
    EXPECT_EQ(d.Felder.Nutzlast, 1000.0);

    // Refused before anything runs.
    for (double schritt : {0.0, -30.0}) {
        // A step of 0 would never reach the end and a negative one would move away from it. The
        // counter is reset to show that the refusal comes before the first run.
        laeufe = 0;
        EXPECT_EQ(BahnneigungAzimut(d, 0, 100, schritt, f, m), Grafikanzeige::Keine);
        EXPECT_EQ(f.Meldung, "Die Schrittweite muss größer als 0 sein!");
        EXPECT_EQ(laeufe, 0);
    }
    // A falling range with a matching negative step is refused too. laeufe is still 0 from the
    // loop above, so the next line counts this call alone.
    EXPECT_EQ(BahnneigungAzimut(d, 100, 0, -30, f, m), Grafikanzeige::Keine);
    EXPECT_EQ(laeufe, 0);
}

// ---------------------------------------------------------------------------
// Comparison charts

TEST_F(DesignerTest, VergleichUeberZorbelnLaesstDieLetzteGebunden)
{
    TAufstiegsdesigner d;
    // Binds a vehicle that is not in the comparison, so the checks at the end can tell that the
    // last compared one has taken its place.
    d.ZorbelAuswaehlen(kZweistufer);
    int laeufe = 0;
    TSchleifenmelder m;
    m.NachLauf = [&] { ++laeufe; };
    const Grafikanzeige a = Vergleichsgrafik(d, Vergleichsgroesse::Schub, {kEinstufer, kDreistufer}, m);
    EXPECT_EQ(a, Grafikanzeige::Normal);
    EXPECT_EQ(laeufe, 2);
    const XYGrafik& g = GrafikAktuell();
    EXPECT_EQ(g.legenden, (std::vector<std::string>{"Einstufer", "Dreistufer"}));
    EXPECT_EQ(g.titel, "Vergleichsdiagramm Schub");
    EXPECT_EQ(g.y_titel, "kN");
    // The thrust in kN over time, one colour per vehicle, kept at what the
    // chart's columns show.
    ErwarteSpaltenkurve(g.serien[1], Aufstiegslauf, kGrafikSpalten,
                        [](const TAufstiegssimRecord& z) { return z.Schubreal / 1000.0; });
    for (const TMessrecord& p : g.serien[1])
        EXPECT_EQ(p.Farbe, 0);
    EXPECT_EQ(d.Bezeichnung, "Dreistufer");
    EXPECT_EQ(d.Zorbelnindex(), kDreistufer);
    // An empty list makes no run but still sets titles and display; the chart has no series.
    EXPECT_EQ(Vergleichsgrafik(d, Vergleichsgroesse::Luftwiderstand, {}, m), Grafikanzeige::Fein);
    EXPECT_EQ(GrafikAktuell().y_titel, "m/s²");
    EXPECT_TRUE(GrafikAktuell().serien.empty());
}

TEST_F(DesignerTest, VergleichMitZwanzigKurvenNimmtDieFarbenWiederVonVorn)
{
    // Twenty copies of the one-stage vehicle.
    const Zorbelntyp vorlage = Zorbelliste[kEinstufer];
    // The list is filled from place 1 to 20. The template was copied beforehand, so overwriting
    // its own place does no harm.
    Zorbelanzahl = 20;
    for (int i = 1; i <= 20; ++i) {
        Zorbelliste[static_cast<std::size_t>(i)] = vorlage;
        Zorbelliste[static_cast<std::size_t>(i)].Name = std::string("E").append(std::to_string(i));
        Zorbelliste[static_cast<std::size_t>(i)].Kennung = 0;
    }
    TAufstiegsdesigner d;
    std::vector<int> alle(20);
    for (int i = 0; i < 20; ++i)
        alle[static_cast<std::size_t>(i)] = i + 1;
    Vergleichsgrafik(d, Vergleichsgroesse::Hoehe, alle);
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(g.farben.size(), 20u);
    EXPECT_EQ(g.farben[17], Kurvenfarben[17]);
    // There are 18 colours, 0 to 17. Curve 18 starts again at colour 0 and curve 19 takes colour
    // 1.
    EXPECT_EQ(g.farben[18], Kurvenfarben[0]);
    EXPECT_EQ(g.farben[19], Kurvenfarben[1]);
    EXPECT_EQ(g.legenden[19], "E20");
}

TEST_F(DesignerTest, VergleichEndetNachDemLaufInDemAngehaltenWird)
{
    TAufstiegsdesigner d;
    int laeufe = 0;
    TSchleifenmelder m;
    // Asks for the stop once the second run is done. That run still gets its curve, and vehicle 3
    // is not started, so both counts end at 2.
    m.NachLauf = [&] {
        if (++laeufe == 2)
            SimulationAnhalten();
    };
    Vergleichsgrafik(d, Vergleichsgroesse::Hoehe, {1, 2, 3}, m);
    EXPECT_EQ(laeufe, 2);
    EXPECT_EQ(GrafikAktuell().legenden.size(), 2u);
}

TEST_F(DesignerTest, NutzlastenZehnLaeufeVonDerNutzlastAbwaerts)
{
    TAufstiegsdesigner d;
    d.ZorbelAuswaehlen(kZweistufer);
    ASSERT_EQ(d.Felder.Nutzlast, 1000.0);
    std::vector<double> nutzlasten;
    TSchleifenmelder m;
    // Records the payload the model really used in each run, independent of the legend texts.
    m.NachLauf = [&] { nutzlasten.push_back(d.Modell.NutzlastWert); };
    Nutzlastvergleich(d, 0, m);
    // Starting from 1000 kg the payload falls by a tenth of that value per run and ends at 100, so
    // a run with 0 kg does not occur.
    EXPECT_EQ(nutzlasten, (std::vector<double>{1000, 900, 800, 700, 600, 500, 400, 300, 200, 100}));
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(g.legenden.size(), 10u);
    EXPECT_EQ(g.legenden[0], "Nutzlast: 1000");
    EXPECT_EQ(g.legenden[9], "Nutzlast: 100");
    // The colours start at index 1 here, whereas in the comparison of vehicles curve 17 has colour
    // 17.
    EXPECT_EQ(g.farben[0], Kurvenfarben[1]);
    EXPECT_EQ(g.titel, "Höhendiagramm Zweistufer");
    EXPECT_EQ(d.Felder.Nutzlast, 1000.0);
    // About one point per simulated second: row t > 0, > 1, > 2, ...
    const TMesswerte& s = g.serien[9];
    const double dt = Aufstiegslauf.Aufstiegsergebnis.dt;
    // Row 0 at t = 0 is not greater than 0, so the first point is row 1 at dt. With a step of 0.04
    // s the row at 1.00 s is passed over in the same way and the one at 1.04 s is taken.
    EXPECT_NEAR(s[0].X, dt, 1e-9);
    EXPECT_NEAR(s[1].X, 1 + dt, 1e-9);
    EXPECT_NEAR(s[10].X, 10 + dt, 1e-9);
    // Index times dt is the flight time in seconds, so the curve has about as many points; the
    // margin allows for the partial seconds at start and end.
    EXPECT_NEAR(static_cast<double>(s.size()), Aufstiegslauf.Aufstiegsergebnis.Index * dt, 1.5);
}

TEST_F(DesignerTest, AufstiegsprofileOhneLauf)
{
    TAufstiegsdesigner d;
    // The profiles come from the vehicles' settings, which is why the run data must still be empty
    // afterwards.
    const Grafikanzeige a = Aufstiegsprofilvergleich(d, {kDreistufer, kZweistufer});
    EXPECT_EQ(a, Grafikanzeige::Normal);
    const XYGrafik& g = GrafikAktuell();
    EXPECT_EQ(g.legenden, (std::vector<std::string>{"Dreistufer", "Zweistufer"}));
    // Dreistufer: start angle, its hold, six pitch points (the closing point left out).
    ASSERT_EQ(g.serien.size(), 2u);
    // One start point, one for the end of the hold and six pitch points make eight. The hold ends
    // at 10 s, and the last pitch point stands at 150 s with 35 degrees.
    ASSERT_EQ(g.serien[0].size(), 8u);
    EXPECT_EQ(g.serien[0][1].X, 10.0);
    EXPECT_EQ(g.serien[0][7].X, 150.0);
    EXPECT_EQ(g.serien[0][7].Y, 35.0);
    EXPECT_TRUE(Aufstiegslauf.Aufstiegsdaten.empty());
    EXPECT_EQ(g.titel, "Vergleichsdiagramm Aufsteigsprofil");
    // The vehicle named last in the list stays bound, as after the comparison with runs.
    EXPECT_EQ(d.Zorbelnindex(), kZweistufer);
}
