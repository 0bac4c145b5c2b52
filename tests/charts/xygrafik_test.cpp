// The chart description as numbers: rounding, autoscale, pixel mapping,
// aspect, skipped non-finite points, legends and the picture's commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "charts/xygrafik.hpp"
#include "common/grafik_layout.hpp"

namespace {

// Fixed metrics: 10 pixels per character, 20 pixels high.
GrafikTextmass feste_metrik(const std::string& t, const GrafikSchrift&)
{
    return {static_cast<int>(t.size()) * 10, 20};
}

class XYGrafikTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GrafikModulZuruecksetzen();
        GrafikSetTextmesser(&feste_metrik);
    }
    void TearDown() override
    {
        GrafikSetTextmesser(nullptr);
        GrafikModulZuruecksetzen();
    }

    static TMesswerte serie(std::initializer_list<std::pair<double, double>> pts)
    {
        TMesswerte s;
        for (auto [x, y] : pts) s.push_back({x, y, 0});
        return s;
    }

    static std::vector<GrafikBefehl> befehle(GrafikBefehl::Art art)
    {
        std::vector<GrafikBefehl> r;
        for (const auto& b : GrafikAktuell().bild.befehle)
            if (b.art == art) r.push_back(b);
        return r;
    }

    static bool hat_text(const std::string& t)
    {
        for (const auto& b : befehle(GrafikBefehl::Art::Text))
            if (GrafikAktuell().bild.texte[b.text].text == t) return true;
        return false;
    }
};

TEST_F(XYGrafikTest, RundenAufNetteWerte)
{
    // Worked by hand from the rounding rule: s = 10^Trunc(log10|x|), q = x/s.
    struct Fall { double x, auf, ab; };
    const Fall faelle[] = {
        {0, 0.1, 0},         {1234, 1300, 1200}, {5678, 6000, 5000}, {-1234, -1200, -1300},
        {0.0123, 0.02, 0.01}, {37, 40, 30},      {0.05, 0.05, 0.05}, {3, 3, 3},
        {-0.3, -0.3, -0.3},
    };
    for (const auto& f : faelle) {
        EXPECT_NEAR(GrafikRundeAuf(f.x), f.auf, 1e-12) << f.x;
        EXPECT_NEAR(GrafikRundeAb(f.x), f.ab, 1e-12) << f.x;
    }
}

TEST_F(XYGrafikTest, AutoskalierungMitRundenUndSpaeterSerie)
{
    GrafikSetGroesse(800, 600, 2, 2, true);
    GrafikSetRunden(true, true);
    TMesswerte a = serie({{3, 1}, {100, 37}});
    TMesswerte b = serie({{1234, -0.3}, {500, 2}});  // the later series widens both ranges
    GrafikAddSerie(a, 0x0000FF, "a");
    GrafikAddSerie(b, 0xFF0000, "b");
    GrafikZeichnen();
    double x0, x1, y0, y1;
    GrafikGetGrenzen(x0, x1, y0, y1);
    EXPECT_DOUBLE_EQ(x0, 3);
    EXPECT_DOUBLE_EQ(x1, 1300);
    EXPECT_NEAR(y0, -0.3, 1e-12);
    EXPECT_DOUBLE_EQ(y1, 40);
    // drawing fixed the ranges: a later series keeps them
    EXPECT_TRUE(GrafikAktuell().feste_grenzen);
    TMesswerte c = serie({{0, 0}, {5000, 500}});
    GrafikAddSerie(c, 0x00FF00, "c");
    GrafikZeichnen();
    GrafikGetGrenzen(x0, x1, y0, y1);
    EXPECT_DOUBLE_EQ(x1, 1300);
    GrafikAutoGrenzen();
    GrafikZeichnen();
    GrafikGetGrenzen(x0, x1, y0, y1);
    EXPECT_DOUBLE_EQ(x1, 5000);
}

TEST_F(XYGrafikTest, NullpunktNurFuerPositivesMinimum)
{
    GrafikSetGroesse(800, 600, 1, 1, false);
    GrafikSetNullpunkt(false, true);
    GrafikSetGrenzen(1, 2, 120, 480);
    double x0, x1, y0, y1;
    GrafikGetGrenzen(x0, x1, y0, y1);
    EXPECT_EQ(x0, 1);
    EXPECT_EQ(y0, 0);
    GrafikSetGrenzen(1, 2, -50, -10);
    GrafikGetGrenzen(x0, x1, y0, y1);
    EXPECT_EQ(y0, -50);
    EXPECT_EQ(y1, -10);
}

TEST_F(XYGrafikTest, PixelAbbildung)
{
    // 800 x 600: plot area columns 25..775, rows 25..575
    GrafikSetGroesse(800, 600, 1, 1, false);
    GrafikSetGrenzen(-10, 140, 0, 1100);  // 0.2 and 2 units per pixel
    const auto& g = GrafikAktuell();
    EXPECT_DOUBLE_EQ(g.xupp, 0.2);
    EXPECT_DOUBLE_EQ(g.yupp, 2);
    EXPECT_EQ(xygrafik::pixel_x(g, -10), 25);
    EXPECT_EQ(xygrafik::pixel_y(g, 0), 575);
    EXPECT_EQ(xygrafik::pixel_x(g, 140), 775);
    EXPECT_EQ(xygrafik::pixel_y(g, 1100), 25);
    EXPECT_EQ(xygrafik::pixel_x(g, 0), 75);
    EXPECT_EQ(xygrafik::pixel_y(g, 5), 573);  // Trunc(2.5) = 2
}

TEST_F(XYGrafikTest, AspektGleicheMassstaebe)
{
    // The Y labels ("2.400,0": 7 characters, 70 pixels) put the plot area's
    // left edge at 70 + 6 = 76: 851 x 650 leave 750 x 600 plot pixels;
    // 1500 x 2400 units give xupp 2, yupp 4. Equal scaling narrows the plot,
    // the margins stay: W = 76 + 25 + Trunc(750 * 1.1 * 2 / 4) = 513.
    GrafikSetGroesse(851, 650, 1, 1, false);
    GrafikSetAspekt(1);
    TMesswerte s = serie({{0, 0}, {1500, 2400}});
    GrafikAddSerie(s, 0xFF0000, "");
    GrafikSetGrenzen(0, 1500, 0, 2400);
    GrafikZeichnenAspekt();
    const auto& g = GrafikAktuell();
    EXPECT_EQ(g.links, 76);
    EXPECT_EQ(g.W, 513);
    EXPECT_DOUBLE_EQ(g.xupp, 4);
    EXPECT_DOUBLE_EQ(g.yupp, 4);

    // The other way round ("600,0": left edge 56, 831 wide: 750 plot
    // columns; xupp 4, yupp 1): the plot height shrinks to 600 * 1 / 4 = 150
    // pixels inside the margins, so ymax stays at row 25, and the picture
    // takes the new height: no empty strip below the chart.
    GrafikSetGroesse(831, 650, 1, 1, false);
    GrafikSetGrenzen(0, 3000, 0, 600);
    GrafikZeichnenAspekt();
    EXPECT_EQ(g.H, 200);
    EXPECT_DOUBLE_EQ(g.yupp, 4);
    EXPECT_EQ(xygrafik::pixel_y(g, 600), 25);
    EXPECT_EQ(xygrafik::pixel_y(g, 0), 175);
    EXPECT_EQ(xygrafik::pixel_x(g, 3000), 806);
    EXPECT_EQ(g.bild.hoehe, 200);

    // stretched width: W = min(Trunc(H * xupp / yupp), screen width - 100)
    GrafikSetBildschirmbreite(1500);
    GrafikSetAspekt(2);
    GrafikSetGroesse(831, 600, 1, 1, false);
    GrafikSetGrenzen(0, 3000, 0, 550);  // xupp 4, yupp 1: 2400 wanted, 1400 allowed
    GrafikZeichnenAspekt();
    EXPECT_EQ(g.W, 1400);
    EXPECT_DOUBLE_EQ(g.xupp, 3000.0 / (1400 - 56 - 25));
    EXPECT_EQ(xygrafik::pixel_x(g, 3000), 1375);
    GrafikSetGroesse(831, 600, 1, 1, false);
    GrafikSetGrenzen(0, 300, 0, 550);  // xupp 0.4 < yupp 1: the width stays
    GrafikZeichnenAspekt();
    EXPECT_EQ(g.W, 831);
    GrafikSetBildschirmbreite(1920);
}

TEST_F(XYGrafikTest, NichtEndlichePunkteWerdenUebersprungen)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    GrafikSetGroesse(400, 300, 1, 1, false);
    TMesswerte s = serie({{0, 0}, {1, nan}, {2, 2}, {inf, 5}, {4, 4}, {5, -inf}});
    GrafikAddSerie(s, 0x0000FF, "s");
    ASSERT_EQ(GrafikAnzahlSerien(), 1);
    GrafikZeichnen();
    double x0, x1, y0, y1;
    GrafikGetGrenzen(x0, x1, y0, y1);
    EXPECT_EQ(x0, 0);
    EXPECT_EQ(x1, 4);
    EXPECT_EQ(y0, 0);
    EXPECT_EQ(y1, 4);
    // every segment has a non-finite end: no series segment is drawn
    int serienlinien = 0;
    for (const auto& b : befehle(GrafikBefehl::Art::Linie))
        if (b.farbe == 0x0000FF && b.breite == 1 && b.stil == StiftDurchgezogen) ++serienlinien;
    EXPECT_EQ(serienlinien, 0);
}

TEST_F(XYGrafikTest, OhneEndlichePunkteRahmenUndTitel)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    GrafikSetGroesse(400, 300, 1, 1, false);
    GrafikSetRahmen(true);
    GrafikSetTitel("Leer", "km", "m/s");
    TMesswerte s = serie({{nan, 1}, {2, nan}});
    GrafikAddSerie(s, 0x0000FF, "s");
    GrafikZeichnen();
    EXPECT_TRUE(hat_text("Leer"));
    EXPECT_TRUE(hat_text("km"));
    EXPECT_TRUE(hat_text("m/s"));
    int schwarz = 0;
    for (const auto& b : befehle(GrafikBefehl::Art::Linie))
        if (b.farbe == 0 && b.breite == 1) ++schwarz;
    EXPECT_EQ(schwarz, 4);  // the frame
}

// A chart after another: its reset puts the ranges back to 0, so a chart
// without a finite point shows none of the numbers of the chart before (it
// used to draw that chart's ranges with their tick labels). Without values
// it shows no numbers at all, only its frame and titles; ranges its caller
// gives are numbered, values or not.
TEST_F(XYGrafikTest, LeereGrafikZeigtKeineZahlenDerVorigen)
{
    GrafikSetGroesse(400, 300, 1, 1, false);
    GrafikSetRunden(true, true);
    TMesswerte s = serie({{-800, -600}, {800, 600}});
    GrafikAddSerie(s, 0x0000FF, "Sonnensegel");
    GrafikZeichnen();
    ASSERT_TRUE(hat_text("800,0"));

    GrafikReset();
    double x0, x1, y0, y1;
    GrafikGetGrenzen(x0, x1, y0, y1);
    EXPECT_EQ(std::vector<double>({x0, x1, y0, y1}), std::vector<double>({0, 0, 0, 0}));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const bool aspekt : {false, true}) {
        SCOPED_TRACE(aspekt);
        GrafikReset();
        GrafikSetRunden(true, true);
        GrafikSetTitel("Leer", "Mill. km", "Mill. km");
        TMesswerte ohne = serie({{nan, nan}, {nan, nan}});
        GrafikAddSerie(ohne, 0x0000FF, "ohne Werte");
        GrafikSetAspekt(aspekt ? 1 : 0);
        GrafikZeichnenAspekt();
        std::vector<std::string> texte;
        for (const auto& b : befehle(GrafikBefehl::Art::Text)) texte.push_back(GrafikAktuell().bild.texte[b.text].text);
        std::sort(texte.begin(), texte.end());
        EXPECT_EQ(texte, (std::vector<std::string>{"Leer", "Mill. km", "Mill. km", "ohne Werte"}));
        // The same after a redraw for a window (its ranges fixed by then).
        GrafikNeuZeichnen(500, 400);
        EXPECT_FALSE(hat_text("0,0"));
        EXPECT_TRUE(hat_text("Leer"));
    }

    // Ranges given by the caller are numbered.
    GrafikReset();
    GrafikSetGrenzen(0, 10, 0, 5);
    GrafikZeichnen();
    EXPECT_TRUE(hat_text("10,0"));
    EXPECT_TRUE(hat_text("5,0"));
}

// A caption of two lines as legend and titles: the break reads as a blank,
// in the picture and in the measure that places it.
TEST_F(XYGrafikTest, ZeilenumbruchInLegendeUndTitelWirdLeerzeichen)
{
    GrafikSetGroesse(400, 300, 1, 1, false);
    GrafikSetTitel("Swing-By\rAuswertung", "Geschwindigkeitsdifferenz\ram Zielpunkt", "Differenz zur\rFluchtgeschwindigkeit");
    TMesswerte s = serie({{0, 0}, {1, 1}});
    GrafikAddSerie(s, 0x0000FF, "Differenz zur\rFluchtgeschwindigkeit");
    GrafikZeichnen();
    EXPECT_TRUE(hat_text("Swing-By Auswertung"));
    EXPECT_TRUE(hat_text("Geschwindigkeitsdifferenz am Zielpunkt"));
    // Y-axis title and legend
    int flucht = 0;
    for (const auto& t : GrafikAktuell().bild.texte) {
        EXPECT_EQ(t.text.find_first_of("\r\n"), std::string::npos) << t.text;
        flucht += t.text == "Differenz zur Fluchtgeschwindigkeit";
    }
    EXPECT_EQ(flucht, 2);
    EXPECT_EQ(GrafikTextMessen("a\rb", {}).breite, GrafikTextMessen("a b", {}).breite);
}

TEST_F(XYGrafikTest, BereichOhneBreiteWirdAufgeweitet)
{
    GrafikSetGroesse(400, 300, 1, 1, false);
    TMesswerte s = serie({{1, 5}, {2, 5}, {3, 5}});  // all Y equal
    GrafikAddSerie(s, 0x0000FF, "s");
    TMesswerte t = serie({{7, 1}, {7, 2}});  // all X equal in a chart of its own later
    GrafikZeichnen();
    double x0, x1, y0, y1;
    GrafikGetGrenzen(x0, x1, y0, y1);
    EXPECT_LT(y0, 5);
    EXPECT_GT(y1, 5);
    EXPECT_GT(GrafikAktuell().yupp, 0);
    EXPECT_FALSE(befehle(GrafikBefehl::Art::Linie).empty());

    GrafikReset();
    GrafikAddSerie(t, 0x0000FF, "t");
    GrafikZeichnen();
    GrafikGetGrenzen(x0, x1, y0, y1);
    EXPECT_LT(x0, 7);
    EXPECT_GT(x1, 7);
}

TEST_F(XYGrafikTest, SerieMitEinemPunktWirdIgnoriert)
{
    GrafikSetGroesse(400, 300, 1, 1, false);
    TMesswerte eins = serie({{1, 1}});
    TMesswerte leer;
    GrafikAddSerie(eins, 0xFF, "eins");
    GrafikAddSerie(leer, 0xFF, "leer");
    EXPECT_EQ(GrafikAnzahlSerien(), 0);
    EXPECT_TRUE(GrafikAktuell().legenden.empty());
}

TEST_F(XYGrafikTest, LangeSerienWerdenBeimZeichnenAusgeduennt)
{
    GrafikSetGroesse(400, 300, 1, 1, false);
    TMesswerte a, b;
    for (int i = 0; i < 19999; ++i) a.push_back({double(i), double(i % 7), 0});
    for (int i = 0; i < 25000; ++i) b.push_back({double(i), double(i % 5), 0});
    // each in a chart of its own (together they pass kGrafikMaxPunkte)
    GrafikAddSerie(a, 0xFF, "a");
    GrafikZeichnen();
    const auto& g = GrafikAktuell();
    EXPECT_EQ(g.serien[0].size(), 19999u);
    GrafikReset();
    GrafikAddSerie(b, 0xFF00, "b");
    GrafikZeichnen();
    ASSERT_EQ(g.serien[0].size(), 12500u);  // n = 25000 div 10000 = 2
    EXPECT_EQ(g.serien[0][1].X, 2);
    EXPECT_EQ(g.serien[0].back().X, 24998);
}

// GrafikSetTitel keeps a title given empty; GrafikReset starts a new chart
// with nothing of the one before but its size, pens, grid and font: no
// titles (a chart without axis titles shows none), label formats "%.1f",
// every switch off.
TEST_F(XYGrafikTest, FormateTitelUndResetStartetNeueGrafik)
{
    GrafikSetFormat("%.0n", "%.0n");  // before GrafikSetGroesse: overwritten with "%.1n"
    GrafikSetGroesse(800, 600, 1, 1, false);
    GrafikSetTitel("Erster", "X1", "Y1");
    GrafikSetTitel("Zweiter", "", "");
    EXPECT_EQ(GrafikAktuell().x_titel, "X1");
    TMesswerte s = serie({{0, 0}, {1000, 2000}});
    GrafikAddSerie(s, 0xFF, "s");
    GrafikZeichnen();
    EXPECT_TRUE(hat_text("1.000,0"));  // X label at xmax, "%.1n"
    EXPECT_TRUE(hat_text("2.000,0"));
    EXPECT_TRUE(hat_text("Zweiter"));

    GrafikSetRahmen(true);
    GrafikSetRunden(true, true);
    GrafikSetZeitachse(true);
    GrafikSetAspekt(1);
    GrafikSetNullpunkt(true, true);
    GrafikSetSpline(true);
    GrafikSetLegendeUnten(true);
    GrafikSetFont("Arial Narrow", 20);
    GrafikReset();
    const auto& g = GrafikAktuell();
    EXPECT_EQ(GrafikAnzahlSerien(), 0);
    EXPECT_FALSE(g.feste_grenzen);
    EXPECT_EQ(g.x_format, "%.1f");
    EXPECT_EQ(g.y_format, "%.1f");
    EXPECT_EQ(g.titel, "");
    EXPECT_EQ(g.x_titel, "");
    EXPECT_EQ(g.y_titel, "");
    EXPECT_FALSE(g.rahmen || g.runden_x || g.runden_y || g.zeitachse || g.null_x || g.null_y || g.spline ||
                 g.legende_unten);
    EXPECT_EQ(g.aspekt, 0);
    EXPECT_EQ(g.W, 800);
    EXPECT_EQ(g.H, 600);
    EXPECT_EQ(g.schrift_name, "Arial Narrow");
    EXPECT_EQ(g.schrift_hoehe, 20);
    EXPECT_EQ(g.bild.breite, 800);
    EXPECT_EQ(g.bild.befehle.size(), 1u);  // just the background
}

TEST_F(XYGrafikTest, Zeitachse)
{
    // X in fractions of a day: 0..0.6 becomes 0..0.75, twelve divisions of
    // 0.0625 day = 1 h 30 min each
    GrafikSetGroesse(800, 600, 1, 1, false);
    GrafikSetZeitachse(true);
    TMesswerte s = serie({{0.1, 1}, {0.6, 2}});
    GrafikAddSerie(s, 0xFF, "s");
    GrafikZeichnen();
    double x0, x1, y0, y1;
    GrafikGetGrenzen(x0, x1, y0, y1);
    EXPECT_EQ(x0, 0);
    EXPECT_EQ(x1, 0.75);
    EXPECT_TRUE(hat_text("0:00"));
    EXPECT_TRUE(hat_text("1:30"));
    EXPECT_TRUE(hat_text("18:00"));

    // without a series the previous ranges are fitted the same way
    GrafikReset();
    GrafikSetZeitachse(true);
    GrafikSetGrenzen(0.1, 0.3, 1, 2);
    GrafikAutoGrenzen();
    GrafikZeichnen();
    GrafikGetGrenzen(x0, x1, y0, y1);
    EXPECT_EQ(x0, 0);
    EXPECT_EQ(x1, 0.5);
}

TEST_F(XYGrafikTest, LegendeUntenBrichtUm)
{
    // 800 wide: the last X label "100,0" (5 chars, 50 px) makes the bitmap
    // 775 + 20 + 50 = 845 wide. The legend starts at the plot area's left
    // edge, 6 pixels right of the widest Y label "100,0": 56. Texts of 15
    // characters need 150 + 30 px: positions 56, 236, 416, 596 fit
    // (596 + 180 <= 835), the fifth does not; each text 10 pixels in.
    GrafikSetGroesse(800, 600, 1, 1, false);
    GrafikSetLegendeUnten(true);
    GrafikSetGrenzen(0, 100, 0, 100);
    for (int i = 0; i < 6; ++i) {
        TMesswerte s = serie({{0, double(i)}, {100, double(i)}});
        GrafikAddSerie(s, 0x10 + i, "Legende Nummer" + std::to_string(i));
    }
    GrafikZeichnen();
    const auto& g = GrafikAktuell();
    EXPECT_EQ(g.bild.breite, 845);
    std::vector<std::pair<int, int>> pos;
    for (const auto& b : befehle(GrafikBefehl::Art::Text))
        if (g.bild.texte[b.text].text.rfind("Legende", 0) == 0) pos.push_back({b.x1, b.y1});
    ASSERT_EQ(pos.size(), 6u);
    const std::pair<int, int> erwartet[] = {{66, 600}, {246, 600}, {426, 600},
                                            {606, 600}, {66, 625}, {246, 625}};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(pos[i], erwartet[i]) << i;
    EXPECT_EQ(g.bild.hoehe, 625 + 30);  // line height 20 + 10
}

TEST_F(XYGrafikTest, LegendeRechtsVerbreitert)
{
    GrafikSetGroesse(800, 600, 1, 1, false);
    GrafikSetGrenzen(0, 100, 0, 100);
    TMesswerte s = serie({{0, 0}, {100, 100}});
    GrafikAddSerie(s, 0xFF, "Bahn");
    GrafikZeichnen();
    // 845 after the X labels, widened by the longest text (40) + 20
    EXPECT_EQ(GrafikAktuell().bild.breite, 905);
    EXPECT_TRUE(hat_text("Bahn"));
}

TEST_F(XYGrafikTest, LinieNurInnerhalbDerGrenzenUndStiftfarbeBleibt)
{
    GrafikSetGroesse(800, 600, 1, 1, false);
    GrafikSetGrenzen(0, 10, 0, 10);
    const auto vorher = GrafikAktuell().bild.befehle.size();
    GrafikLinie(0xFF, StiftDurchgezogen, 1, 1, 11, 5);  // one end outside: nothing
    EXPECT_EQ(GrafikAktuell().bild.befehle.size(), vorher);
    GrafikLinie(0, StiftGestrichelt, 0, 0, 10, 10);  // colour 0 keeps the red pen
    const auto& b = GrafikAktuell().bild.befehle.back();
    EXPECT_EQ(b.farbe, 0xFF);
    EXPECT_EQ(b.breite, 1);
    EXPECT_EQ(b.stil, StiftGestrichelt);
    EXPECT_EQ(b.x1, 25);
    EXPECT_EQ(b.y1, 575);
    EXPECT_EQ(b.x2, 775);
    EXPECT_EQ(b.y2, 25);
}

TEST_F(XYGrafikTest, GrenzenOhneZahlenWerdenBeimZeichnenErsetzt)
{
    GrafikSetGroesse(400, 300, 1, 1, false);
    GrafikSetGrenzen(std::nan(""), 10, 5, 1);  // no number, and Y reversed
    const auto vorher = GrafikAktuell().bild.befehle.size();
    GrafikLinie(0xFF, StiftDurchgezogen, 1, 2, 3, 4);
    EXPECT_EQ(GrafikAktuell().bild.befehle.size(), vorher);
    TMesswerte s = serie({{1, 2}, {3, 4}});
    GrafikAddSerie(s, 0xFF, "s");
    GrafikZeichnen();  // fixed ranges: X falls back to 0..1, Y is put in order
    double x0, x1, y0, y1;
    GrafikGetGrenzen(x0, x1, y0, y1);
    EXPECT_EQ(x0, 0);
    EXPECT_EQ(x1, 1);
    EXPECT_EQ(y0, 1);
    EXPECT_EQ(y1, 5);
}

TEST_F(XYGrafikTest, ZeichnenOhneZeichenflaecheLaesstBild)
{
    // W = H = 0 at program start: nothing can be drawn, nothing breaks
    TMesswerte s = serie({{0, 0}, {1, 1}});
    GrafikAddSerie(s, 0xFF, "s");
    GrafikZeichnen();
    EXPECT_EQ(GrafikAktuell().bild.befehle.size(), 1u);
}

// Thinning to pixel columns: of each column's stretch the lowest and the
// highest point stay in their order, the ends always; a peak one point wide
// is not lost.
TEST_F(XYGrafikTest, SpaltenAusduennenBehaeltSpitzenUndEnden)
{
    TMesswerte t;
    for (int i = 0; i <= 10000; ++i) t.push_back({double(i), (i % 7) * 0.1, 0});
    t[5003].Y = 100;
    t[7777].Y = -100;
    t[2500].Y = std::numeric_limits<double>::quiet_NaN();
    GrafikSpaltenAusduennen(t, 100);  // columns of 100 X units
    // two points per column, the ends, and the point without a number (which
    // also splits its column's stretch in two)
    EXPECT_LE(t.size(), 2u * 100 + 2 + 3);
    EXPECT_GE(t.size(), 2u * 100);
    EXPECT_EQ(t.front().X, 0);
    EXPECT_EQ(t.back().X, 10000);
    bool spitze = false, senke = false, ohne_zahl = false;
    for (std::size_t k = 0; k < t.size(); ++k) {
        spitze |= t[k].X == 5003 && t[k].Y == 100;
        senke |= t[k].X == 7777 && t[k].Y == -100;
        ohne_zahl |= std::isnan(t[k].Y);
        if (k > 0) {
            EXPECT_LT(t[k - 1].X, t[k].X);  // order kept
        }
    }
    EXPECT_TRUE(spitze);
    EXPECT_TRUE(senke);
    EXPECT_TRUE(ohne_zahl);

    struct Fall {
        TMesswerte serie;
        int spalten;
        std::size_t danach;
    };
    TMesswerte senkrecht;  // all points in one column: lowest, highest and the ends
    for (int i = 0; i < 1000; ++i) senkrecht.push_back({5, double((i * 37 + 1) % 1000), 0});
    TMesswerte kurz;  // 2 * 10 + 2 points fit into 10 columns as they are
    for (int i = 0; i < 22; ++i) kurz.push_back({double(i), double(i), 0});
    for (Fall f : {Fall{senkrecht, 10, 4}, Fall{kurz, 10, 22}, Fall{kurz, 0, 22}}) {
        GrafikSpaltenAusduennen(f.serie, f.spalten);
        EXPECT_EQ(f.serie.size(), f.danach);
    }
}

// A series can be moved into the chart; a chart of many long series (a
// sweep of 161 runs of 22 500 points) draws at most kGrafikMaxPunkte points,
// each series keeping its highest point.
TEST_F(XYGrafikTest, SerieUebernehmenUndPunkteDerGrafikBegrenzen)
{
    TMesswerte s = serie({{0, 0}, {1, 1}, {2, 0}});
    GrafikAddSerie(std::move(s), 0xFF, "a");
    EXPECT_TRUE(s.empty());
    ASSERT_EQ(GrafikAktuell().serien.size(), 1u);
    EXPECT_EQ(GrafikAktuell().serien[0].size(), 3u);

    GrafikReset();
    GrafikSetGroesse(800, 600, 2, 2, true);
    for (int k = 0; k < 161; ++k) {
        TMesswerte h(22500);
        for (std::size_t i = 0; i < h.size(); ++i) h[i] = {i * 0.04, std::sin(i * 1e-4) * (200 + k), 0};
        GrafikAddSerie(std::move(h), 0x10 + k, "");
    }
    GrafikZeichnen();
    const auto& g = GrafikAktuell();
    std::size_t punkte = 0;
    for (std::size_t k = 0; k < g.serien.size(); ++k) {
        punkte += g.serien[k].size();
        double hoechster = 0;
        for (const auto& p : g.serien[k]) hoechster = std::max(hoechster, p.Y);
        // the highest sample: sin is largest at i = 15708 (pi / 2 / 1e-4 = 15707.96)
        EXPECT_DOUBLE_EQ(hoechster, std::sin(15708 * 1e-4) * (200.0 + k));
    }
    EXPECT_LE(punkte, kGrafikMaxPunkte);
    EXPECT_GT(punkte, kGrafikMaxPunkte / 2);
    EXPECT_LE(befehle(GrafikBefehl::Art::Linie).size(), kGrafikMaxPunkte + 100);
}

TEST_F(XYGrafikTest, SortierenAusduennenSpline)
{
    TMesswerte s = serie({{3, 0}, {1, 1}, {2, 2}, {1, 3}});
    GrafikSortMesswerte(s);
    EXPECT_EQ(s[0].Y, 1);  // equal X keep their order
    EXPECT_EQ(s[1].Y, 3);
    EXPECT_EQ(s[3].X, 3);

    TMesswerte t;
    for (int i = 0; i < 10; ++i) t.push_back({double(i), 0, 0});
    GrafikAusduennen(t, 3);  // n = 3: points 0, 3, 6, 9
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[3].X, 9);
    GrafikAusduennen(t, 0);  // refused, nothing changes
    EXPECT_EQ(t.size(), 4u);

    // Through two points the spline is the straight line; 200 points, the
    // last one step short of the last X.
    TMesswerte g = GrafikSplineGlaetten(serie({{0, 1}, {10, 21}}));
    ASSERT_EQ(g.size(), 200u);
    EXPECT_DOUBLE_EQ(g[100].X, 5);
    EXPECT_DOUBLE_EQ(g[100].Y, 11);
    EXPECT_DOUBLE_EQ(g.back().X, 9.95);
    // Natural spline through (0,0),(1,1),(2,0): M1 = -3 (hand solution of
    // 4 M1 = 6 (y2 - 2 y1 + y0)), value at 0.5 = 0.5 + (0.125 - 0.5) * -3 / 6 = 0.6875
    spline::SplinePunkteSetzen(serie({{0, 0}, {1, 1}, {2, 0}}));
    spline::SplineKoeffizienten();
    EXPECT_NEAR(spline::SplineWert(0.5), 0.6875, 1e-12);

    // with spline smoothing on, GrafikAddSerie replaces the caller's series
    GrafikSetSpline(true);
    TMesswerte c = serie({{0, 0}, {1, 1}, {2, 0}});
    GrafikAddSerie(c, 0xFF, "c");
    EXPECT_EQ(c.size(), 200u);
}

TEST_F(XYGrafikTest, NeuZeichnenPasstAnFensterAn)
{
    GrafikSetGroesse(800, 600, 1, 1, false);
    GrafikSetLegendeUnten(true);
    TMesswerte s = serie({{0, 0}, {100, 100}});
    GrafikAddSerie(s, 0xFF, "Bahn");
    GrafikZeichnen();
    GrafikNeuZeichnen(500, 450);
    const auto& g = GrafikAktuell();
    // Legend below: 500 x 400, narrowed by what the last X label "100,0"
    // (50 pixels from column W - 25 + 2) adds beyond W: 500 - 25 + 20 + 50 - 500 = 45.
    EXPECT_EQ(g.W, 455);
    EXPECT_EQ(g.H, 400);
    EXPECT_LE(g.bild.breite, 500);
    EXPECT_GE(g.bild.breite, 498);
    EXPECT_DOUBLE_EQ(g.xmax, 100);  // the ranges stay
    EXPECT_EQ(g.bild.hoehe, 430);  // aspect mode 0: the wrapping legend, one row of 20 + 10

    // Legend to the right: the column of the longest text ("Bahn", 40 + 20)
    // comes off the width as well; the picture fills the window.
    GrafikSetLegendeUnten(false);
    GrafikNeuZeichnen(700, 500);
    EXPECT_EQ(g.H, 500);
    EXPECT_LE(g.bild.breite, 700);
    EXPECT_GE(g.bild.breite, 698);
    EXPECT_LE(g.bild.hoehe, 500);
}

TEST(Farbwert, BlauGruenRotWirdRgb)
{
    EXPECT_EQ(grafik_farbe_rgb(0x0000FF), 0xFF0000u);  // red
    EXPECT_EQ(grafik_farbe_rgb(0x800000), 0x000080u);  // navy
    EXPECT_EQ(grafik_farbe_rgb(0x01010100), 0x000101u);  // carried bit above 24 bits dropped
}

// Width proportional to the font height: half the height per character.
GrafikTextmass halbe_hoehe(const std::string& t, const GrafikSchrift& s)
{
    return {static_cast<int>(t.size()) * s.hoehe / 2, s.hoehe};
}

// Tick labels and titles never cover each other or the curves: the Y-axis
// title (read upward) stands at column 0, the Y labels right of it, each
// centred on its level, and the plot area starts after them; the X labels
// and the X-axis title stand under it. X labels wider than the space
// between two grid lines are thinned out: every second one is drawn.
TEST_F(XYGrafikTest, BeschriftungenUeberdeckenSichNicht)
{
    GrafikSetTextmesser(&halbe_hoehe);
    GrafikSetGroesse(800, 600, 1, 1, false);
    GrafikSetFont("Arial Narrow", 20);  // labels at 18, axis titles at 20
    GrafikSetTitel("", "Starts", "Kosten");
    GrafikSetGrenzen(0, 100000, 0, 100);
    TMesswerte s = serie({{0, 0}, {100000, 100}});
    GrafikAddSerie(s, 0xFF, "s");
    GrafikZeichnen();
    const auto& g = GrafikAktuell();
    // Title 20 high + 4, widest Y label "100,0" 5 * 9 = 45, gap 6.
    EXPECT_EQ(g.links, 24 + 45 + 6);
    EXPECT_EQ(xygrafik::pixel_x(g, 0), 75);
    // Below: gap 3, labels 18, gap 1, X-axis title 20, gap 2 = 44.
    EXPECT_EQ(g.unten, 44);
    EXPECT_EQ(xygrafik::pixel_y(g, 0), 600 - 44);
    std::vector<std::string> x_texte;
    std::pair<int, int> x_erstes{-1, -1}, y_unterstes{-1, -1}, y_oberstes{-1, -1}, y_titel{-1, -1}, x_titel{-1, -1};
    for (const auto& b : befehle(GrafikBefehl::Art::Text)) {
        const auto& t = g.bild.texte[b.text];
        if (b.x1 > 75 && b.y1 > 556 && t.text != "Starts") {
            x_texte.push_back(t.text);
            EXPECT_EQ(t.schrift.hoehe, 18);
        }
        if (t.text == "0,0" && b.x1 > 75) x_erstes = {b.x1, b.y1};
        if (t.text == "0,0" && b.x1 < 75) y_unterstes = {b.x1, b.y1};
        if (t.text == "100,0" && b.x1 < 75) y_oberstes = {b.x1, b.y1};
        if (t.text == "Kosten") y_titel = {b.x1, b.y1};
        if (t.text == "Starts") x_titel = {b.x1, b.y1};
    }
    // 700 plot columns, 70 between X grid lines: "10.000,0" needs 8 * 9 = 72
    // + 4, so every second label, in the labels' font.
    EXPECT_EQ(x_texte,
              (std::vector<std::string>{"0,0", "20.000,0", "40.000,0", "60.000,0", "80.000,0", "100.000,0"}));
    EXPECT_EQ(x_erstes, std::make_pair(77, 556 + 3));
    // Y labels end 4 pixels before the plot area (column 71), centred on
    // their levels (18 high): "0,0" 27 wide on row 556, "100,0" on row 25.
    EXPECT_EQ(y_unterstes, std::make_pair(71 - 27, 556 - 9));
    EXPECT_EQ(y_oberstes, std::make_pair(71 - 45, 25 - 9));
    // The Y-axis title (60 long, read upward) at column 0, centred on rows
    // 25 .. 556; the X-axis title (60 wide) centred under columns 75 .. 775,
    // below the labels.
    EXPECT_EQ(y_titel, std::make_pair(0, (25 + 556 + 60) / 2));
    EXPECT_EQ(x_titel, std::make_pair((75 + 775 - 60) / 2, 559 + 18 + 1));
    GrafikLayoutPruefen(g);
    // the curve stays inside the plot area
    for (const auto& b : befehle(GrafikBefehl::Art::Linie))
        if (b.farbe == 0xFF) {
            EXPECT_GE(std::min(b.x1, b.x2), 75);
        }
}

// A flat chart (its levels closer than a label is high) labels only every
// second, fifth or tenth level, so the Y labels do not pile up; a chart
// too flat for the least plot area grows to it.
TEST_F(XYGrafikTest, FlacheGrafikBeschriftetNurJedeNteEbene)
{
    GrafikSetTextmesser(&halbe_hoehe);
    struct Fall {
        int hoehe;    // chart height
        int schrift;  // font height: labels 2 less
        int jede;     // every how many levels get a label
        int flaeche;  // plot height
    };
    // The margins are 25 (labels 18 high: 3 + 18 + 2 below), at font 40
    // 25 and 3 + 38 + 2 = 43, at 100 50 and 103. Level spacing: 200 / 10 =
    // 20 >= 18; 15 * 2 >= 18; a plot of 50 grows to 150: 15 * 2 again;
    // labels 38 high: 15 * 2 < 38 <= 15 * 5; 98 high: 15 * 5 < 98.
    for (const Fall f : {Fall{250, 20, 1, 200}, Fall{200, 20, 2, 150}, Fall{100, 20, 2, 150},
                         Fall{218, 40, 5, 150}, Fall{303, 100, 10, 150}}) {
        GrafikReset();
        GrafikSetGroesse(800, f.hoehe, 1, 1, false);
        GrafikSetFont("Arial Narrow", f.schrift);
        GrafikSetFormat("%.0f", "%.0f");
        GrafikSetGrenzen(0, 10, 0, 10);
        TMesswerte s = serie({{0, 0}, {10, 10}});
        GrafikAddSerie(s, 0xFF, "");
        GrafikZeichnen();
        const auto& g = GrafikAktuell();
        EXPECT_EQ(g.H - g.oben - g.unten, f.flaeche) << f.hoehe;
        std::vector<std::string> y;
        for (const auto& b : befehle(GrafikBefehl::Art::Text))
            if (b.x1 < g.links) y.push_back(g.bild.texte[b.text].text);
        std::vector<std::string> erwartet;
        for (int n = 0; n <= 10; n += f.jede) erwartet.push_back(std::to_string(n));
        EXPECT_EQ(y, erwartet) << f.hoehe;
        GrafikLayoutPruefen(g);
    }
}

// The text commands of the current picture whose text starts with `anfang`.
std::vector<GrafikBefehl> texte_mit(const std::string& anfang)
{
    std::vector<GrafikBefehl> r;
    const auto& g = GrafikAktuell();
    for (const auto& b : g.bild.befehle)
        if (b.art == GrafikBefehl::Art::Text && g.bild.texte[b.text].text.rfind(anfang, 0) == 0) r.push_back(b);
    return r;
}

// Every legend text lies whole inside the picture (10 px per character,
// 20 px high with the fixed metrics).
void legende_ganz_im_bild(int anzahl)
{
    const auto& g = GrafikAktuell();
    const auto legenden = texte_mit("Legende");
    ASSERT_EQ(legenden.size(), static_cast<std::size_t>(anzahl));
    for (const auto& b : legenden) {
        const int breite = static_cast<int>(g.bild.texte[b.text].text.size()) * 10;
        EXPECT_GE(b.x1, 0);
        EXPECT_LE(b.x1 + breite, g.bild.breite) << g.bild.texte[b.text].text;
        EXPECT_LE(b.y1 + 20, g.bild.hoehe) << g.bild.texte[b.text].text;
    }
}

// A curve that runs to the lower right corner of the plot area, where the
// X-axis title stood, keeps it clear: the axis titles and the chart title
// stand in the margins outside the plot area, so no title hides a curve and
// no curve a title, and no background patch is painted over the curves.
TEST_F(XYGrafikTest, AchsentitelStehenAusserhalbDerZeichenflaeche)
{
    GrafikSetGroesse(800, 600, 1, 1, false);
    GrafikSetTitel("T", "Umläufe [n]", "y");
    GrafikSetGrenzen(0, 100, 0, 100);
    GrafikAddSerie(serie({{0, 100}, {100, 0}}), 0xFF, "Bahn");
    GrafikZeichnen();
    const auto& g = GrafikAktuell();
    // Fixed metrics (10 px a character, 20 high): left the Y-axis title 20
    // + 4, "100,0" 50, gap 6; top the title 20 + 2, half a label 10, 1;
    // below gap 3, labels 20, 1, X-axis title 20, 2.
    EXPECT_EQ(g.links, 80);
    EXPECT_EQ(g.oben, 33);
    EXPECT_EQ(g.unten, 46);
    const auto& bf = g.bild.befehle;
    std::size_t kurve = bf.size();
    for (std::size_t i = 0; i < bf.size(); ++i)
        if (bf[i].art == GrafikBefehl::Art::Linie && bf[i].farbe == 0xFF && bf[i].y1 != bf[i].y2) kurve = i;
    ASSERT_LT(kurve, bf.size());
    // the curve runs whole from (xmin, ymax) to (xmax, ymin)
    EXPECT_EQ(bf[kurve].x1, 80);
    EXPECT_EQ(bf[kurve].y1, 33);
    EXPECT_EQ(bf[kurve].x2, 775);
    EXPECT_EQ(bf[kurve].y2, 600 - 46);
    // no patch of background over the plot area after the curve (the
    // legend's strip lies right of the picture as it was)
    const GrafikRechteck flaeche = GrafikZeichenflaeche(g);
    for (std::size_t i = kurve; i < bf.size(); ++i) {
        if (bf[i].art == GrafikBefehl::Art::Fuellen) {
            EXPECT_FALSE(flaeche.schneidet({bf[i].x1, bf[i].y1, bf[i].x2 + 1, bf[i].y2 + 1, "Fläche"})) << i;
        }
    }
    // "Umläufe [n]" (12 bytes: 120 px) centred under columns 80 .. 775, one
    // row below the X labels (row 554 + 3, 20 high).
    const auto titel = texte_mit("Umläufe");
    ASSERT_EQ(titel.size(), 1u);
    EXPECT_EQ(titel[0].x1, (80 + 775 - 120) / 2);
    EXPECT_EQ(titel[0].y1, 554 + 3 + 20 + 1);
    GrafikLayoutPruefen(g);
}

// Equal scaling of tall data in a chart as wide as high would leave a plot
// area a few pixels wide: it keeps the least width instead, and the X range
// widens about its middle, so the scales stay equal. The X labels that would
// run into each other are thinned out, and the title stands above the top Y
// label.
TEST_F(XYGrafikTest, GleicheMassstaebeLassenDieZeichenflaecheLesbar)
{
    GrafikSetGroesse(700, 700, 2, 3, true);
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetAspekt(1);
    GrafikSetTitel("Bahnsimulation Erde", "km", "km");
    GrafikAddSerie(serie({{0, 0}, {100, 10000}}), 0xFF, "Weg Sonde");
    GrafikZeichnenAspekt();
    const auto& g = GrafikAktuell();
    // "10.000,0" 80 px: left 20 + 4 + 80 + 6 = 110; top 20 + 2 + 10 + 1 = 33;
    // below 3 + 20 + 1 + 20 + 2 = 46. Plot 565 x 621: 100 / 565 and
    // 10000 / 621 units per pixel; the X side would narrow to
    // 565 * 1.1 * (100 / 565) / (10000 / 621) = 6.8 px, less than 150 * 1.1.
    EXPECT_EQ(g.links, 110);
    EXPECT_EQ(g.oben, 33);
    EXPECT_EQ(g.unten, 46);
    EXPECT_DOUBLE_EQ(g.yupp, 10000.0 / 621);
    EXPECT_DOUBLE_EQ(g.xupp, g.yupp);
    EXPECT_EQ(g.W, 110 + 165 + 25);
    EXPECT_NEAR(g.xmax - g.xmin, 150 * g.yupp, 1e-9);
    EXPECT_NEAR(g.xmin + g.xmax, 100, 1e-9);
    EXPECT_NEAR(xygrafik::pixel_x(g, g.xmax) - xygrafik::pixel_x(g, g.xmin), 150, 1);
    // 15 px between grid lines, labels "-1.157,7" (80 px) .. "1.257,7": only
    // the first and the last stand.
    std::vector<std::string> x_texte;
    for (const auto& b : befehle(GrafikBefehl::Art::Text))
        if (b.y1 > 700 - 46 && b.drehung == 0 && g.bild.texte[b.text].text != "km")
            x_texte.push_back(g.bild.texte[b.text].text);
    EXPECT_EQ(x_texte.size(), 2u);
    GrafikLayoutPruefen(g);
}

// Legends are never cut: a right legend longer than a flat chart is high
// makes the picture taller; the one-row legend of the aspect mode starts a
// further row where an entry would run past the right edge.
TEST_F(XYGrafikTest, LegendenWerdenNichtAbgeschnitten)
{
    GrafikSetGroesse(400, 100, 1, 1, false);
    GrafikSetGrenzen(0, 100, 0, 100);
    for (int i = 0; i < 8; ++i) GrafikAddSerie(serie({{0, double(i)}, {100, double(i)}}), 0x10 + i, "Legende " + std::to_string(i));
    GrafikZeichnen();
    legende_ganz_im_bild(8);
    // 8 entries of 24 px from row 10: the picture is 10 + 8 * 24 = 202 high
    EXPECT_EQ(GrafikAktuell().bild.hoehe, 202);

    GrafikReset();
    GrafikSetGroesse(400, 400, 1, 1, false);
    GrafikSetAspekt(1);
    GrafikSetLegendeUnten(true);
    GrafikSetGrenzen(0, 100, 0, 100);
    for (int i = 0; i < 5; ++i)
        GrafikAddSerie(serie({{0, double(i)}, {100, double(i)}}), 0x10 + i, "Legende mit langem Text " + std::to_string(i));
    GrafikZeichnenAspekt();
    legende_ganz_im_bild(5);
}

// A redraw for a window size fits the picture into it, also where the
// legend below needs more rows in a narrower window, and draws again the
// segments drawn onto the chart after it was drawn (a planet's disc).
TEST_F(XYGrafikTest, NeuZeichnenMitMehrzeiligerLegendeUndNachgezeichnetenLinien)
{
    GrafikSetGroesse(800, 600, 1, 1, false);
    GrafikSetAspekt(1);
    GrafikSetLegendeUnten(true);
    GrafikSetGrenzen(0, 100, 0, 100);
    for (int i = 0; i < 4; ++i)
        GrafikAddSerie(serie({{0, double(i)}, {100, double(i)}}), 0x10 + i, "Legende Nummer " + std::to_string(i));
    GrafikZeichnenAspekt();
    GrafikLinie(0xABCDEF, StiftDurchgezogen, 10, 10, 90, 90);
    GrafikNeuZeichnen(400, 350);
    const auto& g = GrafikAktuell();
    EXPECT_LE(g.bild.breite, 400);
    EXPECT_LE(g.bild.hoehe, 350);
    legende_ganz_im_bild(4);
    EXPECT_EQ(std::count_if(g.bild.befehle.begin(), g.bild.befehle.end(),
                            [](const GrafikBefehl& b) { return b.art == GrafikBefehl::Art::Linie && b.farbe == 0xABCDEF; }),
              1);
    // a new drawing starts without them
    GrafikZeichnenAspekt();
    GrafikNeuZeichnen(400, 350);
    EXPECT_EQ(std::count_if(g.bild.befehle.begin(), g.bild.befehle.end(),
                            [](const GrafikBefehl& b) { return b.art == GrafikBefehl::Art::Linie && b.farbe == 0xABCDEF; }),
              0);
}

}  // namespace
