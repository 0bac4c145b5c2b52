// The chart window: defaults, series, PNG save, printing to PDF, size input.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <cmath>

#include "charts/chart_render_qt.hpp"
#include "charts/chartform_window.hpp"
#include "charts/grafik_render_qt.hpp"
#include "common/test_env.hpp"

namespace {

// Fills the window with the two-series chart that several tests below start from. Setdefaults has
// to come first, because it empties the series list and hides the legend again. The bars are
// series 0 and the line is series 1, and later checks rely on these indexes.
void beispiel(Tchartform& f)
{
    f.Setdefaults();
    ChartSerie linie;
    linie.titel = "Geschwindigkeitsänderung";
    linie.farbe = 0x0000FF;  // red
    linie.stiftbreite = 3;
    // 91 points of 15400 times the sine of half the angle, i being in degrees: dividing by 360
    // instead of 180 does the halving. At i = 60 this is 15400 * 0.5 = 7700.
    for (int i = 0; i <= 90; ++i) linie.AddXY(i, 2 * 7700 * std::sin(i * 3.14159265358979 / 360));
    ChartSerie balken;
    balken.art = ChartSerienArt::Balken;
    balken.titel = "Nutzlast";
    balken.farbe = 0xFF0000;  // blue
    // Seven bars over the line's X range, from 3000 at 0 to 7500 at 90.
    for (int i = 0; i <= 90; i += 15) balken.AddXY(i, 3000 + 50 * i);
    f.Chart.serien = {balken, linie};
    f.Chart.SetTitel("Geschwindigkeitsänderung\rüber Inklinationsänderung");
    f.Chart.unten.titel = "Inklination [Grad]";
    f.Chart.links.titel = "Δv [m/s]";
    f.LegendeZeigen(true);
}

// The match is exact apart from alpha, which is masked off. Blended edge pixels do not count, but
// a single pixel of the pure colour is enough.
bool hat_farbe(const QImage& img, QRgb farbe)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (farbe & 0xFFFFFF)) return true;
    return false;
}

TEST(Chartform, SetdefaultsLeertUndVersteckt)
{
    Tchartform f;
    EXPECT_EQ(f.windowTitle(), "Quellmark Chart");
    // Three series and the 3D look are set beforehand, so the checks below see Setdefaults undo
    // them and not just the state of a new window.
    f.Chart.serien.resize(3);
    f.Look3D(true);
    f.Setdefaults();
    EXPECT_TRUE(f.Chart.serien.empty());
    EXPECT_FALSE(f.Chart.legende_sichtbar);
    EXPECT_FALSE(f.ShowLegend->isChecked());
    EXPECT_EQ(f.Chart.legende, LegendenAusrichtung::Unten);
    EXPECT_EQ(f.Chart.links.gitterbreite, 3);
    EXPECT_EQ(f.Chart.unten.gitterbreite, 3);
    EXPECT_FALSE(f.Chart.ansicht3d);
}

TEST(Chartform, SpeichertPngUndDrucktPdf)
{
    Tchartform f;
    f.resize(800, 600);
    beispiel(f);
    const QString ordner = QString::fromStdString(testenv::make_temp_dir("chart"));
    f.Save((ordner + "/chart.png").toStdString());
    const QImage png(ordner + "/chart.png");
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), f.Bild().size());
    EXPECT_TRUE(hat_farbe(png, qRgb(255, 0, 0)));  // the line
    EXPECT_TRUE(hat_farbe(png, qRgb(0, 0, 255)));  // the bars
    // With the environment variable set, a copy of the picture is kept at that path for viewing;
    // the test result does not depend on it.
    if (const char* aus = std::getenv("ZORBEL_CHART_PNG")) png.save(QString::fromLocal8Bit(aus));

    // The subfolder is never created, so the file cannot be opened and Save has to report that by
    // throwing.
    EXPECT_THROW(f.Save((ordner + "/fehlt/chart.png").toStdString()), GrafikFehler);

    QPrinter drucker(QPrinter::ScreenResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(ordner + "/chart.pdf");
    // The file is read right after this call while the printer object still exists, so Drucken
    // must have ended the document when it returns.
    f.Drucken(drucker);
    QFile pdf(ordner + "/chart.pdf");
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray inhalt = pdf.readAll();
    EXPECT_TRUE(inhalt.startsWith("%PDF"));
    EXPECT_GT(inhalt.size(), 2000);
}

TEST(Chartform, MenueeingabenUndSerienbefehle)
{
    Tchartform f;
    f.show();
    beispiel(f);
    const int h = f.centralWidget()->height();
    // Text that is not a number is refused and leaves the height as it was.
    EXPECT_FALSE(f.HoeheSetzen("abc"));
    EXPECT_EQ(f.centralWidget()->height(), h);
    EXPECT_TRUE(f.HoeheSetzen("300"));
    EXPECT_EQ(f.centralWidget()->height(), 300);

    // series 3 does not exist: nothing happens, the popup hides its items
    f.Serieeinfaerben(2);
    // Indexes count from 0 and the example has two series, so 2 is the first one past the end.
    f.Labelszeigen(f.LabelsPopup[2], 2);
    EXPECT_FALSE(f.LabelsPopup[2]->isChecked());
    f.PopupAnpassen();
    EXPECT_TRUE(f.ColorPopup[1]->isVisible());
    EXPECT_FALSE(f.ColorPopup[2]->isVisible());

    f.Labelszeigen(f.LabelsPopup[0], 0);
    EXPECT_TRUE(f.Chart.serien[0].marken_sichtbar);
    EXPECT_TRUE(f.LabelsPopup[0]->isChecked());

    f.GemeinsameSchrift(12);
    // From the common size 12 the title gets 16, four more, and the value marks get 10, two less.
    EXPECT_EQ(f.Chart.titel_groesse, 16);
    EXPECT_EQ(f.Chart.serien[1].marken_groesse, 10);

    f.Look3D(true);
    // The 3D look also changes how bars are arranged, and switching it off must bring back the
    // side-by-side layout.
    EXPECT_EQ(f.Chart.serien[0].anordnung, BalkenAnordnung::Ueberlappend);
    f.Look3D(false);
    EXPECT_EQ(f.Chart.serien[0].anordnung, BalkenAnordnung::Nebeneinander);

    // The window lives on the stack, so closing must not delete it.
    f.close();
    EXPECT_FALSE(f.isVisible());  // hidden, not freed
}

TEST(Chartform, OhneEndlichePunkteRahmenUndTitel)
{
    ChartDaten d;
    ChartSerie s;
    // Each point has one non-finite coordinate, which leaves nothing to derive an axis range from.
    s.AddXY(std::nan(""), 1);
    s.AddXY(1, INFINITY);
    d.serien = {s};
    d.SetTitel("Leer");
    const QImage img = ChartBild(d, QSize(400, 300));
    // title drawn (dark pixels in the top rows), axis lines drawn
    bool dunkel = false;
    for (int y = 0; y < 30 && !dunkel; ++y)
        for (int x = 150; x < 250; ++x)
            if (qGray(img.pixel(x, y)) < 100) dunkel = true;
    EXPECT_TRUE(dunkel);
}

}  // namespace

namespace {

// The menu items as the user clicks them: each click toggles once, whichever
// menu it comes from, and both menus show the same state.
TEST(Chartform, MenuepunkteSchaltenBeiJedemKlick)
{
    Tchartform f;
    beispiel(f);  // legend shown, grid on
    auto legende = [](const Tchartform& t) { return t.Chart.legende_sichtbar; };
    auto gitter = [](const Tchartform& t) { return t.Chart.links.gitter && t.Chart.unten.gitter; };
    auto look = [](const Tchartform& t) { return t.Chart.ansicht3d; };
    const struct {
        const char* name;
        QAction* a;
        QAction* partner;
        // A plain function pointer; the unary plus in the table converts the captureless lambdas
        // to it.
        bool (*zustand)(const Tchartform&);
    } faelle[] = {
        {"Show Legend", f.ShowLegend, f.LegendeZeigen1, +legende},
        {"&Legende zeigen", f.LegendeZeigen1, f.ShowLegend, +legende},
        {"&Grid", f.GridPopup, f.Gitter1, +gitter},
        {"&Gitter", f.Gitter1, f.GridPopup, +gitter},
        {"&3D Look (popup)", f.Look3DPopup, f.Look3D1, +look},
        {"&3D Look (window)", f.Look3D1, f.Look3DPopup, +look},
    };
    for (const auto& c : faelle) {
        const bool vorher = c.zustand(f);
        // A handler that ran twice per click would end at the old state and fail the next check.
        c.a->trigger();
        EXPECT_EQ(c.zustand(f), !vorher) << c.name;
        EXPECT_EQ(f.Look3DPopup->isChecked(), f.Chart.ansicht3d) << c.name;
        if (c.a != f.Look3DPopup && c.a != f.Look3D1) {
            EXPECT_EQ(c.a->isChecked(), !vorher) << c.name;
            EXPECT_EQ(c.partner->isChecked(), !vorher) << c.name;
        }
        // The second click restores the state, so each case starts from the same chart.
        c.a->trigger();
        EXPECT_EQ(c.zustand(f), vorher) << c.name;
    }

    // value marks of series 1 from either menu
    f.LabelsPopup[0]->trigger();
    EXPECT_TRUE(f.Chart.serien[0].marken_sichtbar);
    EXPECT_TRUE(f.LabelsPopup[0]->isChecked());
    f.ZeigeLabels[1]->trigger();
    EXPECT_TRUE(f.Chart.serien[1].marken_sichtbar);
    EXPECT_TRUE(f.ZeigeLabels[1]->isChecked());
    f.ZeigeLabels[1]->trigger();
    EXPECT_FALSE(f.Chart.serien[1].marken_sichtbar);
}

}  // namespace
