// The plot window, its limits dialog and the plot-options dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

#include "charts/bildfenster_window.hpp"
#include "charts/grafik_render_qt.hpp"
#include "charts/grafikauswahl.hpp"
#include "charts/grafikeinstellungen_dialog.hpp"
#include "charts/grenzen_dialog.hpp"
#include "common/fensteruhr_schritt.hpp"
#include "common/test_env.hpp"
#include "core/keepalive.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

namespace {

void diagramm(const std::string& titel, int farbe)
{
    GrafikReset();
    GrafikSetGroesse(600, 400, 2, 1, true);
    GrafikSetFont("Arial Narrow", 16);
    GrafikSetTitel(titel, "x", "y");
    TMesswerte s;
    for (int i = 0; i <= 20; ++i) s.push_back({double(i), double(i * i), 0});
    GrafikAddSerie(s, farbe, "Parabel");
}

class BildfensterTest : public ::testing::Test {
protected:
    void SetUp() override { GrafikModulZuruecksetzen(); }
    void TearDown() override
    {
        BildfensterAlleFreigeben();
        GrafikModulZuruecksetzen();
    }
};

TEST_F(BildfensterTest, JedesFensterBehaeltSeineGrafik)
{
    diagramm("Erste", 0x0000FF);
    Tshowimageform* erstes = BildfensterNeu(false);
    ASSERT_EQ(ShowImageForm.data(), erstes);
    EXPECT_EQ(erstes->windowTitle(), "ShowImageForm");
    EXPECT_EQ(erstes->Bild().size(), GrafikBitmap().size());
    const QImage vorher = erstes->Bild();

    diagramm("Zweite", 0xFF0000);
    Tshowimageform* zweites = BildfensterNeu(true);
    EXPECT_EQ(ShowImageForm.data(), zweites);
    // redrawing the first window draws its own chart, not the second one
    erstes->NeuZeichnenClick();
    EXPECT_EQ(erstes->Grafik().titel, "Erste");
    EXPECT_EQ(erstes->Grafik().farben.front(), 0x0000FF);
    EXPECT_EQ(erstes->Bild().size().width() > 0, true);
    EXPECT_NE(vorher.size(), QSize());

    // "Titel ändern" with an empty text keeps the title
    erstes->TitelSetzen(QString());
    EXPECT_EQ(erstes->Grafik().titel, "Erste");
    erstes->TitelSetzen(QStringLiteral("Neu"));
    EXPECT_EQ(erstes->Grafik().titel, "Neu");
    EXPECT_EQ(GrafikAktuell().titel, "Zweite");

    erstes->GrenzenSetzen(0, 10, 0, 50);
    EXPECT_DOUBLE_EQ(erstes->Grafik().xmax, 10);
    EXPECT_TRUE(erstes->Grafik().feste_grenzen);

    erstes->Rahmen1->trigger();
    EXPECT_TRUE(erstes->Grafik().rahmen);
    erstes->LegendenpositionClick();
    EXPECT_TRUE(erstes->Grafik().legende_unten);

    BildfensterAlleSchliessen();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ShowImageForm.isNull());
}

// Two charts of one command ("Stufenabmessungen" shows two) do not lie on
// each other: the second is 30 pixels lower right of the first; once the
// first is closed, a new window goes where the window manager puts it.
// During a run the windows get a turn between a chart's layout and its
// picture; outside a run the chart opens without handing control away.
TEST_F(BildfensterTest, ImLaufEineRundeZwischenAufbauUndBild)
{
    int runden = 0;
    SetzeKeepAlive([&] { ++runden; });
    diagramm("Ohne Lauf", 0xFF);
    BildfensterNeu(false);
    EXPECT_EQ(runden, 0);
    {
        LaufSperre lauf;
        ASSERT_TRUE(lauf.aktiv());
        diagramm("Im Lauf", 0xFF);
        BildfensterNeu(false);
    }
    EXPECT_EQ(runden, 1);
    KeepAliveZuruecksetzen();
}

TEST_F(BildfensterTest, ZweitesFensterVersetzt)
{
    diagramm("Erste", 0x0000FF);
    Tshowimageform* erstes = BildfensterNeu(false);
    diagramm("Zweite", 0xFF0000);
    Tshowimageform* zweites = BildfensterNeu(false);
    EXPECT_EQ(zweites->pos(), erstes->pos() + QPoint(30, 30));
    diagramm("Dritte", 0xFF0000);
    Tshowimageform* drittes = BildfensterNeu(false);
    EXPECT_EQ(drittes->pos(), erstes->pos() + QPoint(60, 60));
    BildfensterAlleFreigeben();
    diagramm("Allein", 0x0000FF);
    EXPECT_FALSE(BildfensterNeu(false)->testAttribute(Qt::WA_Moved));
}

TEST_F(BildfensterTest, EigenesFensterAuchMitBesitzer)
{
    QWidget besitzer;
    diagramm("Besitzer", 0x0000FF);
    GrafikZeichnen();
    auto* f = new Tshowimageform(&besitzer);
    f->BildSetzen(GrafikAktuell());
    EXPECT_TRUE(f->isWindow());
    EXPECT_GE(f->width(), f->Bild().width());
    // "Neu zeichnen" fits the chart to the scroll area
    f->resize(500, 450);
    f->show();
    QApplication::processEvents();
    f->NeuZeichnenClick();
    EXPECT_LE(f->Grafik().W, 500);
    EXPECT_GT(f->Grafik().W, 300);
}

TEST_F(BildfensterTest, SpeichertPngMitWeissTransparent)
{
    diagramm("Speichern", 0x0000FF);
    Tshowimageform* f = BildfensterNeu(false);
    const QString pfad = QString::fromStdString(testenv::make_temp_dir("bild")) + "/bild.png";
    QString fehler;
    ASSERT_TRUE(f->BildSpeichern(pfad, &fehler)) << fehler.toStdString();
    const QImage png(pfad);
    ASSERT_EQ(png.size(), f->Bild().size());
    EXPECT_EQ(qAlpha(png.pixel(5, png.height() / 2)), 0);  // white background
    EXPECT_FALSE(f->BildSpeichern(pfad + "/gibtsnicht/x.png", &fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

TEST(GrenzenDialog, DezimalenNachGroesse)
{
    TGrenzenEingabeForm dlg;
    EXPECT_EQ(dlg.windowTitle(), "Grenzen eingeben");
    dlg.SetGrenzen(1500, 150, -5, 99.5);
    EXPECT_EQ(dlg.Xunten->text(), "1500");
    EXPECT_EQ(dlg.Xoben->text(), "150,0");
    EXPECT_EQ(dlg.YUnten->text(), "-5,00");
    EXPECT_EQ(dlg.Yoben->text(), "99,50");
    double a, b, c, d;
    ASSERT_TRUE(dlg.GetGrenzen(a, b, c, d));
    EXPECT_EQ(a, 1500);
    EXPECT_EQ(c, -5);
    dlg.Yoben->setText("abc");
    EXPECT_FALSE(dlg.GetGrenzen(a, b, c, d));
}

TEST(Grafikeinstellungen, OkSpeichertUndNaechsterDialogLaedt)
{
    GrafikauswahlZuruecksetzen();
    {
        TGrafikeinstellungenIonenForm dlg;
        EXPECT_FALSE(ZeichneWegepunkte);
        EXPECT_EQ(Wegepunktintervall, 10);  // defaults applied on creation
        EXPECT_EQ(SwingbySekunden, 1000);
        dlg.ZeichneWegepunkte->setChecked(true);
        dlg.FreiflugCheck->setChecked(true);
        dlg.Wegepunktintervall->setValue(6);
        EXPECT_FALSE(ZeichneWegepunkte);  // only "&Ok" applies
        dlg.OkButton->click();
    }
    EXPECT_TRUE(ZeichneWegepunkte);
    EXPECT_EQ(Wegepunktintervall, 6);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(GrafikeinstellungenPfad())));
    GrafikauswahlZuruecksetzen();
    TGrafikeinstellungenIonenForm zweiter;  // creation loads and applies
    EXPECT_TRUE(ZeichneWegepunkte);
    EXPECT_TRUE(ZeichneFreiflugbahn);
    EXPECT_FALSE(ZeichneAnfangsbahn);
    EXPECT_EQ(Wegepunktintervall, 6);
    GrafikauswahlZuruecksetzen();
}

}  // namespace

namespace {

// A plot-options file as a user's copy of it looks: every key is read into
// its own switch, by the dialog and by the chart code alike.
TEST(Grafikeinstellungen, JederSchluesselSeinSchalter)
{
    const struct {
        const char* schluessel;
        bool* schalter;
    } faelle[] = {
        {"anfangsbahnCheck", &ZeichneAnfangsbahn},   {"EndbahnCheck", &ZeichneEndbahn},
        {"StartkreisCheck", &ZeichneStartkreisbahn}, {"Endkreischeck", &ZeichneEndkreisbahn},
        {"FreiflugCheck", &ZeichneFreiflugbahn},     {"ZeichneZielbahn", &ZeichneZielbahn},
        {"ZwischenbahnCheck", &ZeichneZwischenbahnen}, {"ZeichneHimmelskoerper", &ZeichneHimmelskoerper},
        {"ZeichneWegepunkte", &ZeichneWegepunkte},   {"ZeichneEinfangen", &ZeichneNachEinfangen},
    };
    const QString pfad = QString::fromStdString(GrafikeinstellungenPfad());
    auto datei = [&](const char* an) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray t = "[GrafikeinstellungenIonenForm]\r\nSektionVorhanden=1\r\n";
        for (const auto& c : faelle) t += QByteArray(c.schluessel) + "=" + (qstrcmp(c.schluessel, an) ? "0" : "1") + "\r\n";
        t += "AnzahlZwischenbahn=3\r\nWegepunktintervall=7\r\nSwingbyseconds=250\r\n[Check]\r\nWroteSuccesful=1\r\n";
        f.write(t);
    };
    for (const auto& an : faelle) {
        for (int weg = 0; weg < 2; ++weg) {
            datei(an.schluessel);
            GrafikauswahlZuruecksetzen();
            if (weg == 0)
                GrafikeinstellungenLaden();
            else
                TGrafikeinstellungenIonenForm dlg;
            for (const auto& c : faelle)
                EXPECT_EQ(*c.schalter, c.schalter == an.schalter) << an.schluessel << " -> " << c.schluessel << " weg " << weg;
            EXPECT_EQ(AnzahlZwischenbahnen, 3) << weg;
            EXPECT_EQ(Wegepunktintervall, 7) << weg;
            EXPECT_EQ(SwingbySekunden, 250) << weg;
        }
    }
    QFile::remove(pfad);
    QFile::remove(pfad + ".bak");
    GrafikauswahlZuruecksetzen();
}

}  // namespace

namespace {
// A chart larger than the screen's free area (the offscreen screen is
// 800 x 600) opens in a window that fits the area, frame included, with the
// picture drawn for it: no scroll bars, the legend column inside.
TEST_F(BildfensterTest, GrosseGrafikPasstAufDenBildschirm)
{
    SchrittFensteruhr uhr;
    diagramm("Gross", 0x0000FF);
    GrafikSetGroesse(1000, 700, 2, 1, true);
    Tshowimageform* f = BildfensterNeu(false);
    ASSERT_TRUE(f->isVisible());
    uhr.Vorstellen(400);
    const QRect frei = f->screen()->availableGeometry();
    EXPECT_TRUE(frei.contains(f->frameGeometry())) << f->frameGeometry().width() << "x" << f->frameGeometry().height();
    auto* scroll = f->findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    const QSize flaeche = scroll->viewport()->size();
    EXPECT_LE(f->Bild().width(), flaeche.width());
    EXPECT_LE(f->Bild().height(), flaeche.height());
    // drawn for the window, not merely cut: the legend lies in the picture
    const XYGrafik& g = f->Grafik();
    EXPECT_LT(g.W, 1000);
    EXPECT_EQ(g.bild.breite, f->Bild().width());
    bool legende = false;
    for (const auto& b : g.bild.befehle)
        if (b.art == GrafikBefehl::Art::Text && g.bild.texte[b.text].text == "Parabel") {
            legende = true;
            EXPECT_LT(b.x1, g.bild.breite);
            EXPECT_GT(b.x1, g.W);
        }
    EXPECT_TRUE(legende);
}
}  // namespace
