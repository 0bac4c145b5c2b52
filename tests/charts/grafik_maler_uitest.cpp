// Chart pictures painted away from the window thread: the same pixels as on
// the window thread, handed over on the window thread, and nothing left
// behind by a window or a program that ends while a picture is painted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "charts/bildfenster_window.hpp"
#include "charts/grafik_maler_qt.hpp"
#include "charts/grafik_render_qt.hpp"

namespace {

// A chart with what a picture may hold: many segments in several colours,
// dashed grid lines, the titles (the Y title upright), the labels in a
// narrow font, a legend.
void maler_grafik(int serien, int punkte)
{
    GrafikReset();
    GrafikSetGroesse(700, 500, 2, 1, true);
    GrafikSetFont("Arial Narrow", 16);
    GrafikSetTitel("Höhen", "Zeit [s]", "Höhe [km]");
    for (int s = 0; s < serien; ++s) {
        TMesswerte w;
        for (int i = 0; i < punkte; ++i)
            w.push_back({double(i), 10.0 * std::sin(0.003 * i * (1 + s % 3)) + 5.0 * s, 0});
        GrafikAddSerie(w, 0x100000 * (s % 15) + 0x40 * s, "Serie " + std::to_string(s));
    }
}

// Turns the event loop until `fertig` holds, at most 20 s.
template <class F>
bool maler_warten(F&& fertig)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!fertig() && uhr.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return fertig();
}

class GrafikMalerTest : public ::testing::Test {
protected:
    void SetUp() override { GrafikModulZuruecksetzen(); }
    void TearDown() override
    {
        BildfensterAlleFreigeben();
        GrafikMalerAbwarten();
        QApplication::processEvents();
        GrafikModulZuruecksetzen();
    }
};

// Two pictures painted on workers at once are pixel for pixel the pictures
// the window thread paints, and come back on the window thread; the
// program-wide chart is reset meanwhile, as the next command would.
TEST_F(GrafikMalerTest, BildGleichDemImFensterthread)
{
    maler_grafik(6, 400);
    GrafikZeichnen();
    const GrafikBild erstes = GrafikAktuell().bild;
    const QImage erstes_hier = GrafikBildRendern(erstes);
    GrafikSetLegendeUnten(true);
    GrafikZeichnenAspekt();
    const GrafikBild zweites = GrafikAktuell().bild;
    const QImage zweites_hier = GrafikBildRendern(zweites);
    ASSERT_FALSE(erstes_hier.isNull());

    QObject empfaenger;
    std::vector<QImage> dort(2);
    int gekommen = 0;
    bool im_fensterthread = true;
    for (int i = 0; i < 2; ++i)
        GrafikBildImHintergrund(i == 0 ? erstes : zweites, &empfaenger, [&, i](QImage bild) {
            im_fensterthread = im_fensterthread && QThread::currentThread() == qApp->thread();
            dort[static_cast<size_t>(i)] = std::move(bild);
            ++gekommen;
        });
    GrafikReset();
    EXPECT_EQ(gekommen, 0);  // handed over only in a turn of the event loop
    ASSERT_TRUE(maler_warten([&] { return gekommen == 2; }));
    EXPECT_TRUE(im_fensterthread);
    EXPECT_EQ(dort[0], erstes_hier);
    EXPECT_EQ(dort[1], zweites_hier);
}

// The plot window takes the chart's size at once and shows the picture the
// worker painted; a redraw while a picture is painted shows the redrawn
// chart, never the older picture after it.
TEST_F(GrafikMalerTest, FensterZeigtDasBildDesArbeiters)
{
    maler_grafik(20, 1500);
    Tshowimageform* f = BildfensterNeu(false);
    ASSERT_TRUE(f->MaltNoch());
    auto* label = f->findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->size(), GrafikBildGroesse(f->Grafik().bild));
    f->AspektClick(1);
    f->LegendenpositionClick();
    // (the window may fit its chart anew once it is on the screen)
    ASSERT_TRUE(maler_warten([&] { return !f->MaltNoch() && GrafikBilderInArbeit() == 0; }));
    QApplication::processEvents();
    ASSERT_FALSE(f->MaltNoch());
    const QImage erwartet = GrafikBildRendern(f->Grafik().bild);
    EXPECT_EQ(label->pixmap().toImage().convertToFormat(erwartet.format()), erwartet);
    EXPECT_EQ(f->Bild(), erwartet);
}

// What is asked of the picture before the worker is done (saving, copying,
// the picture itself) is painted at once; the worker's picture then goes
// unused.
TEST_F(GrafikMalerTest, BildSofortWennGefragt)
{
    maler_grafik(20, 1500);
    Tshowimageform* f = BildfensterNeu(false);
    ASSERT_TRUE(f->MaltNoch());
    const QImage bild = f->Bild();
    EXPECT_FALSE(f->MaltNoch());
    EXPECT_EQ(bild, GrafikBitmap());
    GrafikMalerAbwarten();
    QApplication::processEvents();
    EXPECT_EQ(f->Bild(), bild);
}

// A window closed (and freed) while its picture is painted frees cleanly;
// the picture, when done, goes nowhere.
TEST_F(GrafikMalerTest, FensterGeschlossenWaehrendDesMalens)
{
    maler_grafik(40, 1500);
    QPointer<Tshowimageform> f = BildfensterNeu(false);
    ASSERT_TRUE(f->MaltNoch());
    f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    GrafikMalerAbwarten();
    EXPECT_EQ(GrafikBilderInArbeit(), 0);
    QApplication::processEvents();
}

// The program ends while pictures are painted: the test program runs itself
// once more, leaves six large pictures to paint (their windows freed) and
// ends at once. The application waits for the workers before it frees its
// fonts: after its end (at exit) none paints any more, and the program ends
// normally (under the sanitizers: without a report).
TEST(GrafikMalerEnde, ProgrammendeWaehrendDesMalens)
{
    if (qEnvironmentVariableIsSet("ZORBEL_TEST_MALEN_UND_ENDEN")) {
        GrafikModulZuruecksetzen();
        maler_grafik(60, 2000);
        for (int i = 0; i < 6; ++i)
            BildfensterNeu(false);
        ASSERT_GT(GrafikBilderInArbeit(), 0);
        BildfensterAlleFreigeben();
        std::atexit([] { std::printf("Nach dem Ende in Arbeit: %d\n", GrafikBilderInArbeit()); });
        return;
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZORBEL_TEST_MALEN_UND_ENDEN"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=GrafikMalerEnde.ProgrammendeWaehrendDesMalens")});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString ausgabe = QString::fromLocal8Bit(p.readAll());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << ausgabe.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("[  PASSED  ] 1 test"))) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("Nach dem Ende in Arbeit: 0"))) << ausgabe.toStdString();
}

}  // namespace
