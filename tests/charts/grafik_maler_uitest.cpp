// Chart pictures painted away from the window thread: the same pixels as on
// the window thread, handed over on the window thread, nothing painted to
// its end that nobody will see (a picture replaced by a redraw, a window
// closed), and nothing left behind by a window or a program that ends while
// a picture is painted.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QThread>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "charts/bildfenster_window.hpp"
#include "charts/grafik_maler_qt.hpp"
#include "charts/grafik_render_qt.hpp"
#include "common/bis_es_kommt.hpp"
#include "common/fensteruhr_schritt.hpp"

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

// Waits for the workers to finish their pictures and hands them over in a
// turn of the event loop, until `fertig` holds (a hand-over may start no
// new painting: the window clock stands still).
template <class F>
bool maler_warten(F&& fertig)
{
    for (int runde = 0; runde < 100 && !fertig(); ++runde) {
        GrafikMalerAbwarten();
        QApplication::processEvents();
    }
    return fertig();
}

// The window clock is stepped: a plot window fits its chart to the screen
// only when the test moves the clock past its placement, never while a
// test waits for a picture (however long painting takes on the machine).
class GrafikMalerTest : public ::testing::Test {
protected:
    SchrittFensteruhr uhr;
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
    uhr.Vorstellen(3000);  // the window is placed and may fit its chart anew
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
    // Once placed, the window may fit the chart to the screen: the picture
    // is then that of the fitted chart, painted at once when asked for.
    uhr.Vorstellen(3000);
    EXPECT_EQ(f->Bild(), GrafikBildRendern(f->Grafik().bild));
}

// A window closed through "&Beenden" while its picture is painted cancels
// the painting as it closes, before it is freed in the next turn, and frees
// cleanly; no picture is handed over.
TEST_F(GrafikMalerTest, FensterGeschlossenWaehrendDesMalens)
{
    maler_grafik(40, 1500);
    QPointer<Tshowimageform> f = BildfensterNeu(false);
    ASSERT_TRUE(f->MaltNoch());
    const long long abgebrochen = GrafikBilderAbgebrochen(), uebergeben = GrafikBilderUebergeben();
    f->Beenden1->trigger();
    EXPECT_EQ(GrafikBilderAbgebrochen(), abgebrochen + 1);
    EXPECT_FALSE(f.isNull());  // freed later, the painting is cancelled already
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(GrafikBilderAbgebrochen(), abgebrochen + 1);  // once
    GrafikMalerAbwarten();
    EXPECT_EQ(GrafikBilderInArbeit(), 0);
    QApplication::processEvents();
    EXPECT_EQ(GrafikBilderUebergeben(), uebergeben);
}

// A window freed without closing (its owner goes) cancels its painting too.
TEST_F(GrafikMalerTest, FensterFreigegebenWaehrendDesMalens)
{
    maler_grafik(40, 1500);
    auto* besitzer = new QWidget;
    QPointer<Tshowimageform> f = BildfensterNeu(false, besitzer);
    ASSERT_TRUE(f->MaltNoch());
    const long long abgebrochen = GrafikBilderAbgebrochen(), uebergeben = GrafikBilderUebergeben();
    delete besitzer;
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(GrafikBilderAbgebrochen(), abgebrochen + 1);
    GrafikMalerAbwarten();
    QApplication::processEvents();
    EXPECT_EQ(GrafikBilderUebergeben(), uebergeben);
}

// A painting stops at the first drawing command after it is told to: the
// question comes before each command, and a painting told at once or after
// a few commands gives no picture.
TEST_F(GrafikMalerTest, MalenHoertAufWennAbgebrochen)
{
    maler_grafik(3, 50);
    GrafikZeichnen();
    const GrafikBild bild = GrafikAktuell().bild;
    int fragen = 0;
    EXPECT_FALSE(GrafikBildRendern(bild, [&] { return ++fragen > 1000000; }).isNull());
    // (a path of segments is one command)
    ASSERT_GT(fragen, 20);
    const int alle = fragen;
    for (const int nach : {1, 5}) {
        fragen = 0;
        EXPECT_TRUE(GrafikBildRendern(bild, [&] { return ++fragen >= nach; }).isNull()) << nach;
        EXPECT_EQ(fragen, nach);
    }
    fragen = 0;
    EXPECT_EQ(GrafikBildRendern(bild, [&] { return ++fragen > alle; }), GrafikBildRendern(bild));
}

// Of two paintings for one receiver, the one cancelled is never handed
// over, whether its worker had finished it or not; the other is. Cancelling
// again, or after the hand-over, changes nothing.
TEST_F(GrafikMalerTest, AbgebrochenesBildKommtNie)
{
    maler_grafik(20, 1500);
    GrafikZeichnen();
    const GrafikBild bild = GrafikAktuell().bild;
    QObject empfaenger;
    std::vector<int> gekommen;
    const long long abgebrochen = GrafikBilderAbgebrochen(), uebergeben = GrafikBilderUebergeben();
    GrafikMalauftrag erster = GrafikBildImHintergrund(bild, &empfaenger, [&](QImage) { gekommen.push_back(1); });
    GrafikMalauftrag zweiter = GrafikBildImHintergrund(bild, &empfaenger, [&](QImage) { gekommen.push_back(2); });
    EXPECT_TRUE(erster.Offen() && zweiter.Offen());
    erster.Abbrechen();
    erster.Abbrechen();
    EXPECT_FALSE(erster.Offen());
    EXPECT_TRUE(zweiter.Offen());
    ASSERT_TRUE(maler_warten([&] { return !gekommen.empty() && GrafikBilderInArbeit() == 0; }));
    QApplication::processEvents();
    EXPECT_EQ(gekommen, std::vector<int>{2});
    EXPECT_FALSE(zweiter.Offen());
    zweiter.Abbrechen();
    EXPECT_EQ(GrafikBilderAbgebrochen(), abgebrochen + 1);
    EXPECT_EQ(GrafikBilderUebergeben(), uebergeben + 1);

    // Both finished on the workers before the window thread's turn: the
    // cancelled one is still not handed over.
    gekommen.clear();
    erster = GrafikBildImHintergrund(bild, &empfaenger, [&](QImage) { gekommen.push_back(1); });
    zweiter = GrafikBildImHintergrund(bild, &empfaenger, [&](QImage) { gekommen.push_back(2); });
    GrafikMalerAbwarten();
    erster.Abbrechen();
    QApplication::processEvents();
    EXPECT_EQ(gekommen, std::vector<int>{2});

    // A receiver freed cancels its painting.
    const long long vorher = GrafikBilderAbgebrochen();
    auto* kurz = new QObject;
    GrafikMalauftrag dritter = GrafikBildImHintergrund(bild, kurz, [&](QImage) { gekommen.push_back(3); });
    delete kurz;
    EXPECT_FALSE(dritter.Offen());
    EXPECT_EQ(GrafikBilderAbgebrochen(), vorher + 1);
    GrafikMalerAbwarten();
    QApplication::processEvents();
    EXPECT_EQ(gekommen, std::vector<int>{2});
}

// "Neu zeichnen" ten times in a row: each redraw cancels the painting of
// the picture it replaces; only the last picture is handed over, and it is
// the chart as redrawn last.
TEST_F(GrafikMalerTest, NeuZeichnenVerwirftDasAeltereBild)
{
    maler_grafik(20, 1500);
    Tshowimageform* f = BildfensterNeu(false);
    uhr.Vorstellen(3000);  // the window is placed and may fit its chart anew
    ASSERT_TRUE(maler_warten([&] { return !f->MaltNoch() && GrafikBilderInArbeit() == 0; }));
    QApplication::processEvents();
    ASSERT_FALSE(f->MaltNoch());
    const long long abgebrochen = GrafikBilderAbgebrochen(), uebergeben = GrafikBilderUebergeben();
    const bool rahmen = f->Grafik().rahmen;
    for (int i = 0; i < 10; ++i) {
        if (i == 9)
            f->Rahmen1->trigger();  // the last one draws another chart
        else
            f->Neuzeichnen1->trigger();
    }
    EXPECT_EQ(GrafikBilderAbgebrochen(), abgebrochen + 9);
    ASSERT_TRUE(maler_warten([&] { return !f->MaltNoch() && GrafikBilderInArbeit() == 0; }));
    QApplication::processEvents();
    EXPECT_EQ(GrafikBilderUebergeben(), uebergeben + 1);
    ASSERT_NE(f->Grafik().rahmen, rahmen);
    const QImage erwartet = GrafikBildRendern(f->Grafik().bild);
    EXPECT_EQ(f->Bild(), erwartet);
    auto* label = f->findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->pixmap().toImage().convertToFormat(erwartet.format()), erwartet);
}

// The program ends while pictures are painted: the test program runs itself
// once more, leaves nine large pictures to paint (six windows freed, three
// for a receiver that outlives the application's end work) and ends at
// once. The application drops the paintings and waits for the workers
// before it frees its fonts: after its end (at exit) none paints any more,
// and the program ends normally (under the sanitizers: without a report).
TEST(GrafikMalerEnde, ProgrammendeWaehrendDesMalens)
{
    if (qEnvironmentVariableIsSet("ZORBEL_TEST_MALEN_UND_ENDEN")) {
        GrafikModulZuruecksetzen();
        maler_grafik(60, 2000);
        for (int i = 0; i < 6; ++i)
            BildfensterNeu(false);
        // and three whose receiver lives on until after the application's
        // end work: the end drops them
        auto* bleibt = new QObject(qApp);
        for (int i = 0; i < 3; ++i)
            GrafikBildImHintergrund(GrafikAktuell().bild, bleibt, [](QImage) {});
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
    ASSERT_TRUE(p.waitForFinished(kHaengtNachMs));
    const QString ausgabe = QString::fromLocal8Bit(p.readAll());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << ausgabe.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("[  PASSED  ] 1 test"))) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("Nach dem Ende in Arbeit: 0"))) << ausgabe.toStdString();
}

}  // namespace
