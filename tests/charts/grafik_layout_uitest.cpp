// The chart layout on the program's own charts, opened through their menu
// commands as a user opens them and measured with the real fonts: the plot
// area, the tick labels, the axis titles and the chart title never cover one
// another, and the end of every curve shows in the window's picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QListWidget>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "charts/bildfenster_window.hpp"
#include "charts/grafik_render_qt.hpp"
#include "charts/xygrafik.hpp"
#include "common/grafik_layout.hpp"
#include "common/modal_faenger.hpp"
#include "common/offene_fenster.hpp"
#include "missions/decay/bahnzerfall_dialog.hpp"
#include "missions/decay/decay_menu_qt.hpp"
#include "missions/swingby/hyperbel.hpp"
#include "missions/swingby/hyperbel_dialog.hpp"
#include "missions/swingby/swingby_menu_qt.hpp"
#include "common/test_env.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner_dialog_test.hpp"
#include "vehicles/model/zorbel_daten.hpp"
#include "vehicles/model/zorbeldatei.hpp"
#include "vehicles/model/zorbelordner.hpp"
#include "vehicles/payload/payload_menu_qt.hpp"

namespace {

struct GrafikLayoutUi : RechnerDialogTest {
    void SetUp() override
    {
        RechnerDialogTest::SetUp();
        GrafikModulZuruecksetzen();
        ZorbeltabellenLeeren();
        HyperbelZustandZuruecksetzen();
        BildfensterAlleFreigeben();
    }
    void TearDown() override
    {
        QList<QPointer<QWidget>> fenster;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Thyperbelformular*>(w) || qobject_cast<TObitDecayForm*>(w))
                fenster.append(w);
        for (const QPointer<QWidget>& w : fenster)
            delete w.data();
        ZorbeltabellenLeeren();
        RechnerDialogTest::TearDown();
        GrafikModulZuruecksetzen();
    }
    static void befehl(const char* id)
    {
        static QWidget haupt;
        const menu::Fabrik* f = menu::MenuBefehl(id);
        ASSERT_NE(f, nullptr) << id;
        (*f)(&haupt);
    }
    // The one plot window the command opened.
    static Tshowimageform& bildfenster()
    {
        const auto fenster = OffeneFenster<Tshowimageform>();
        EXPECT_EQ(fenster.size(), 1);
        return *fenster.back();
    }
};

// The last point of series `s` that lies inside the chart's ranges (where
// its drawn part ends); null when none does.
const TMessrecord* letzter_gezeichneter(const XYGrafik& g, std::size_t s)
{
    const TMesswerte& p = g.serien[s];
    for (std::size_t k = p.size(); k > 0; --k)
        if (std::isfinite(p[k - 1].X) && std::isfinite(p[k - 1].Y) && p[k - 1].X >= g.xmin && p[k - 1].X <= g.xmax &&
            p[k - 1].Y >= g.ymin && p[k - 1].Y <= g.ymax)
            return &p[k - 1];
    return nullptr;
}

// Whether the window's picture shows the colour of series `s` within two
// pixels of the end of its drawn part (its pen is at least 2 wide).
bool kurvenende_sichtbar(const Tshowimageform& f, std::size_t s)
{
    const XYGrafik& g = f.Grafik();
    const TMessrecord* ende = letzter_gezeichneter(g, s);
    if (!ende) return false;
    const QColor soll = grafik_qcolor(g.farben[s]);
    const int px = xygrafik::pixel_x(g, ende->X), py = xygrafik::pixel_y(g, ende->Y);
    for (int y = py - 2; y <= py + 2; ++y)
        for (int x = px - 2; x <= px + 2; ++x) {
            if (!f.Bild().rect().contains(x, y)) continue;
            const QColor c = f.Bild().pixelColor(x, y);
            if (std::abs(c.red() - soll.red()) + std::abs(c.green() - soll.green()) +
                    std::abs(c.blue() - soll.blue()) < 60)
                return true;
        }
    return false;
}

// "Diagramme" > "Nutzlast über Geschwindigkeit" with three of the shipped
// vehicles from 7000 to 12000 m/s: the curves that end before 12000 m/s end
// in the lower right of the plot area, where the X-axis title stood over
// them. The title stands under the X labels now, and every curve's end
// shows.
TEST_F(GrafikLayoutUi, NutzlastUeberGeschwindigkeit)
{
    SetzeZorbelDatenordner(std::string(ZORBEL_TEST_DATA) + "/../../data/shipped/");
    const Dateiergebnis datei = ZorbeldateiLesen("Zorbel.qivdat");
    SetzeZorbelDatenordner(testenv::make_temp_dir("grafik_layout") + "/");
    ASSERT_TRUE(datei.ok);
    RegistrierePayload();
    const std::vector<QString> namen{"Ariane 5 ECA", "Falcon 9 Block 5", "Saturn V"};
    BeimNaechstenModalen<anwendung::TAuswahlformular>([namen](anwendung::TAuswahlformular* d) {
        for (int i = 0; i < d->liste->count(); ++i)
            for (const QString& n : namen)
                if (d->liste->item(i)->text() == n) d->liste->item(i)->setCheckState(Qt::Checked);
        d->accept();
    });
    BeimNaechstenModalen<anwendung::TTabelleneingabe>([](anwendung::TTabelleneingabe* d) {
        d->start->SetValue(7000);
        d->ende->SetValue(12000);
        d->intervall->SetValue(250);
        d->BerechnenClick();
    });
    befehl("NutzlastberGeschwindigkeit1Click");
    const Tshowimageform& f = bildfenster();
    const XYGrafik& g = f.Grafik();
    ASSERT_EQ(g.legenden, (std::vector<std::string>{"Ariane 5 ECA", "Falcon 9 Block 5", "Saturn V"}));
    EXPECT_EQ(g.x_titel, "Geschwindigkeit [m/s]");
    // Ariane's and Falcon's curves end at 12000 m/s below 3300 kg, a few
    // pixels above the lower right corner of a range up to 190000 kg
    EXPECT_EQ(g.xmax, 12000);
    EXPECT_GT(g.ymax, 100000);
    GrafikLayoutPruefen(g);
    for (std::size_t s = 0; s < g.serien.size(); ++s) EXPECT_TRUE(kurvenende_sichtbar(f, s)) << g.legenden[s];
}

// "Lebensdauer im Orbit": the height falls from the start to the stop
// height, so the curve ends in the lower right corner of the plot area,
// where "Zeit [Tage]" stood over it.
TEST_F(GrafikLayoutUi, BahnzerfallUeberDieZeit)
{
    RegistriereBahnzerfall();
    befehl("LebensdauerimOrbit1Click");
    const auto formulare = OffeneFenster<TObitDecayForm>();
    ASSERT_EQ(formulare.size(), 1);
    TObitDecayForm& d = *formulare.first();
    d.Starthoehe->SetValue(200);
    d.Apogaeum->SetValue(200);
    d.Stopkm->SetValue(150);
    d.Satellitenname->setText(QStringLiteral("Sat"));
    ASSERT_TRUE(d.BerechnenHoehenabnahmeClick());
    const Tshowimageform& f = bildfenster();
    const XYGrafik& g = f.Grafik();
    EXPECT_EQ(g.x_titel, "Zeit [Tage]");
    ASSERT_EQ(g.serien.size(), 1u);
    GrafikLayoutPruefen(g);
    EXPECT_TRUE(kurvenende_sichtbar(f, 0));
}

// "&Bahnen im Sonnensystem" around the Earth, 200 km start, 10-s steps,
// "Gegeben V,T, berechnet Dist": the path runs out nearly straight at
// 42 km/s, so equal scaling would leave a plot area a few pixels wide. It
// keeps the least width with equal scales, and its labels and the title
// "Bahnsimulation Erde" stand clear of each other.
TEST_F(GrafikLayoutUi, SchmaleBahnsimulation)
{
    RegistriereSwingby();
    befehl("Hyperbel1Click");
    const auto formulare = OffeneFenster<Thyperbelformular>();
    ASSERT_EQ(formulare.size(), 1);
    Thyperbelformular& h = *formulare.first();
    RadioSetzen(h.Systemtyp, 0);
    h.SystemtypClick(0);
    h.Startentfernung->SetValue(200);
    h.Schrittweite->SetValue(10);
    h.Simdauer->SetValue(1);  // a day, as a short stand-in for the 2000 days
    h.Aktion("BerechneDist")->trigger();
    const Tshowimageform& f = bildfenster();
    const XYGrafik& g = f.Grafik();
    EXPECT_EQ(g.titel, "Bahnsimulation Erde");
    EXPECT_EQ(g.aspekt, 1);
    EXPECT_DOUBLE_EQ(g.xupp, g.yupp);
    EXPECT_GE(xygrafik::pixel_x(g, g.xmax) - g.links + 1, kGrafikMinFlaeche);
    EXPECT_GE(xygrafik::pixel_y(g, g.ymin) - xygrafik::pixel_y(g, g.ymax) + 1, kGrafikMinFlaeche);
    GrafikLayoutPruefen(g);
    // the path's end (the two circles lie within a few pixels of the centre
    // at this scale, one over the other)
    const auto weg = std::find(g.legenden.begin(), g.legenden.end(), "Weg Sonde/Satellit");
    ASSERT_NE(weg, g.legenden.end());
    EXPECT_TRUE(kurvenende_sichtbar(f, static_cast<std::size_t>(weg - g.legenden.begin())));
}

}  // namespace
