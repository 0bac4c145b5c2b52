// The chart drawn with QPainter: picture size, series colours, real fonts,
// PNG files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <unistd.h>

#include "charts/grafik_render_qt.hpp"
#include "common/test_env.hpp"

namespace {

class GrafikRenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GrafikModulZuruecksetzen();
        GrafikQtEinrichten();
    }
    void TearDown() override { GrafikModulZuruecksetzen(); }

    // A chart as calculators build it: two series, grid, titles, legend below.
    static void beispiel()
    {
        GrafikReset();
        GrafikSetGroesse(800, 600, 3, 2, true);
        GrafikSetFont("Arial Narrow", 20);
        GrafikSetFormat("%.0n", "%.0n");
        GrafikSetRunden(true, true);
        GrafikSetLegendeUnten(true);
        GrafikSetTitel("Bahnhöhe über Zeit", "Zeit [s]", "Höhe [km]");
        TMesswerte rot, blau;
        for (int i = 0; i <= 100; ++i) {
            rot.push_back({i * 10.0, 200.0, 0});  // horizontal line at 200
            blau.push_back({i * 10.0, i * 3.0, 0});
        }
        GrafikAddSerie(rot, 0x0000FF, "Höhe");
        GrafikAddSerie(blau, 0xFF0000, "Geschwindigkeit");
    }

    static bool hat_farbe(const QImage& img, QRect r, QRgb farbe)
    {
        r = r.intersected(img.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == (farbe & 0xFFFFFF)) return true;
        return false;
    }
};

TEST_F(GrafikRenderTest, BildHatGroesseSerienfarbenUndSchrift)
{
    beispiel();
    GrafikZeichnen();
    const XYGrafik& g = GrafikAktuell();
    const QImage img = GrafikBitmap();
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), g.bild.breite);
    EXPECT_EQ(img.height(), g.bild.hoehe);
    EXPECT_GT(img.width(), 800);   // the last X label widens the bitmap
    EXPECT_GT(img.height(), 600);  // the legend below adds a row

    // the red series runs at y = 200 from x = 0 to 1000 (3 pixels wide)
    const int py = xygrafik::pixel_y(g, 200);
    const int px = xygrafik::pixel_x(g, 500);
    EXPECT_TRUE(hat_farbe(img, QRect(px, py - 2, 1, 5), qRgb(255, 0, 0)));
    // the blue series at x = 500, y = 150
    EXPECT_TRUE(hat_farbe(img, QRect(px - 2, xygrafik::pixel_y(g, 150) - 2, 5, 5), qRgb(0, 0, 255)));
    // background white in a corner of the plot area away from everything
    EXPECT_EQ(img.pixel(60, 60) & 0xFFFFFF, 0xFFFFFFu);

    // The title is drawn with a real font: anti-aliased grey levels and
    // black in its centred box.
    const GrafikSchrift titel{"Arial Narrow", 22, true, false};
    // an installed family stands in for a missing one
    const QString familie = QFontInfo(grafik_qfont(titel)).family();
    EXPECT_TRUE(QFontDatabase::hasFamily(familie)) << familie.toStdString();
    const GrafikTextmass m = GrafikTextMessen(g.titel, titel);
    EXPECT_GT(m.breite, 100);
    const QRect box((g.W - m.breite) / 2, 0, m.breite, m.hoehe);
    EXPECT_TRUE(hat_farbe(img, box, qRgb(0, 0, 0)));
    int grau = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const int v = qGray(img.pixel(x, y));
            if (v > 40 && v < 215) ++grau;
        }
    EXPECT_GT(grau, 20);
    // the axis titles are navy
    EXPECT_TRUE(hat_farbe(img, QRect(0, 0, 40, g.H), qRgb(0, 0, 128)) ||
                [&] {
                    // anti-aliasing may leave no pure navy pixel: look for dark blue
                    for (int y = 0; y < g.H; ++y)
                        for (int x = 0; x < 30; ++x) {
                            const QColor c(img.pixel(x, y));
                            if (c.blue() > 100 && c.red() < 60 && c.green() < 60) return true;
                        }
                    return false;
                }());

    const char* ausgabe = std::getenv("ZORBEL_GRAFIK_PNG");
    if (ausgabe) img.save(QString::fromLocal8Bit(ausgabe));
}

TEST_F(GrafikRenderTest, AspektbildMitLegendeUntenUndKreis)
{
    beispiel();
    GrafikSetAspekt(1);
    GrafikAddKreis(300, false);
    GrafikZeichnenAspekt();
    const QImage img = GrafikBitmap();
    EXPECT_EQ(img.height(), GrafikAktuell().bild.hoehe);
    // the circle is maroon ($000080)
    const XYGrafik& g = GrafikAktuell();
    const QPoint rechts(xygrafik::pixel_x(g, 300), xygrafik::pixel_y(g, 0));
    EXPECT_TRUE(hat_farbe(img, QRect(rechts.x() - 3, rechts.y() - 3, 7, 7), qRgb(128, 0, 0)));
    const char* ausgabe = std::getenv("ZORBEL_GRAFIK_PNG2");
    if (ausgabe) img.save(QString::fromLocal8Bit(ausgabe));
}

TEST_F(GrafikRenderTest, PngSpeichernErsetztEndungUndMeldetFehler)
{
    beispiel();
    GrafikZeichnen();
    const QString ordner = QString::fromStdString(testenv::make_temp_dir("png"));
    GrafikSavePNG((ordner + "/bahn.txt").toStdString());
    const QImage gelesen(ordner + "/bahn.png");
    ASSERT_FALSE(gelesen.isNull());
    EXPECT_EQ(gelesen.size(), GrafikBitmap().size());
    EXPECT_FALSE(QFileInfo::exists(ordner + "/bahn.txt"));

    // a folder that does not exist: German message, no file left behind
    try {
        GrafikSavePNG((ordner + "/fehlt/bahn.png").toStdString());
        FAIL() << "no error reported";
    } catch (const GrafikFehler& e) {
        EXPECT_NE(std::string(e.what()).find("konnte nicht"), std::string::npos);
    }
    // A name of 255 bytes: the file can exist, the temporary file beside it
    // (a longer name) cannot, so the save fails even for root. The old
    // picture stays as it was and nothing else is left in the folder.
    {
        const QString lang = ordner + "/" + QString(255 - 4, QChar('L')) + ".png";
        QFile alt(lang);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
        alt.close();
        EXPECT_THROW(GrafikSavePNG(lang.toStdString()), GrafikFehler);
        QFile pruef(lang);
        ASSERT_TRUE(pruef.open(QIODevice::ReadOnly));
        EXPECT_EQ(pruef.readAll(), QByteArray("alt"));
        EXPECT_EQ(QDir(ordner).entryList(QDir::Files).size(), 2);  // bahn.png and the old picture
        QFile::remove(lang);
    }
    // A picture the user made read-only is refused by name and stays as it was.
    {
        const QString schreibgeschuetzt = ordner + "/fest.png";
        QFile alt(schreibgeschuetzt);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
        alt.close();
        QFile::setPermissions(schreibgeschuetzt, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        try {
            GrafikSavePNG(schreibgeschuetzt.toStdString());
            ADD_FAILURE() << "no error reported";
        } catch (const GrafikFehler& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Die Datei \"" + schreibgeschuetzt.toStdString() + "\" ist schreibgeschützt und bleibt unverändert.");
        }
        QFile pruef(schreibgeschuetzt);
        ASSERT_TRUE(pruef.open(QIODevice::ReadOnly));
        EXPECT_EQ(pruef.readAll(), QByteArray("alt"));
        QFile::remove(schreibgeschuetzt);
    }
    // a write-protected folder keeps the old file as it was (root may write anyway)
    if (geteuid() == 0) return;
    QFile alt(ordner + "/alt.png");
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_THROW(GrafikSavePNG((ordner + "/alt.png").toStdString()), GrafikFehler);
    QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile pruef(ordner + "/alt.png");
    ASSERT_TRUE(pruef.open(QIODevice::ReadOnly));
    EXPECT_EQ(pruef.readAll(), QByteArray("alt"));
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files).size(), 2);  // bahn.png, alt.png
}

TEST_F(GrafikRenderTest, PngDatenFuerBerichte)
{
    beispiel();
    GrafikZeichnen();
    const QByteArray daten = GrafikPngDaten();
    ASSERT_TRUE(daten.startsWith("\x89PNG"));
    QImage bild;
    ASSERT_TRUE(bild.loadFromData(daten, "PNG"));
    EXPECT_EQ(bild.size(), GrafikBitmap().size());
    EXPECT_EQ(qAlpha(bild.pixel(60, 60)), 0);  // white background transparent
}

TEST(GrafikPngName, EndungWirdErsetzt)
{
    EXPECT_EQ(grafik_png_name("/a/b.c/datei.txt"), QString("/a/b.c/datei.png"));
    EXPECT_EQ(grafik_png_name("/a/b.c/datei"), QString("/a/b.c/datei.png"));
    EXPECT_EQ(grafik_png_name("x.tar.gz"), QString("x.tar.png"));
}

}  // namespace
