// The window "Erde - Mond Berechnungen": the menu command, the question for
// a start speed below the needed one, a run enabling "Weiter Rechnen", the
// refusal of "Zieldistanz" without a fly-by, the table through the
// sweep-option dialog (which leaves the fields as they were), the stop
// command ending a table and the two charts of "Grafiken erstellen". Runs
// use steps of 10 s or more or a short duration.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <vector>

#include "charts/bildfenster_window.hpp"
#include "charts/xygrafik.hpp"
#include "common/halt_im_lauf.hpp"
#include "common/modal_faenger.hpp"
#include "common/offene_fenster.hpp"
#include "core/simulation/simulation.hpp"
#include "core/zahlenformat.hpp"
#include "missions/earth_moon/erde_mond.hpp"
#include "core/umlaufbahnen.hpp"
#include "missions/earth_moon/earth_moon_menu_qt.hpp"
#include "missions/earth_moon/erde_mond_dialog.hpp"
#include "missions/tabellen_test_hilfe.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/ionentriebwerke_opt_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner_dialog_test.hpp"

namespace {

using tabtest::Wert;

struct ErdeMondFenster : RechnerDialogTest {
    void SetUp() override
    {
        RechnerDialogTest::SetUp();
        SimulationsdatenZuruecksetzen();
    }
    // Closed at the end, also after a failed assertion: the next test
    // counts the open windows.
    void TearDown() override
    {
        for (TErdeMondForm* f : OffeneFenster<TErdeMondForm>())
            f->close();
        RechnerDialogTest::TearDown();
    }
    // The window as its menu command opens it over the main window.
    TErdeMondForm& oeffnen()
    {
        RegistriereErdeMond();
        (*menu::MenuBefehl("ErdeMond1Click"))(&hauptfenster);
        return *OffeneFenster<TErdeMondForm>().back();
    }
    QWidget hauptfenster;
    // Answers every question box with the button `knopf` (keeping the
    // last question's text) and closes the notes.
    struct Antworten {
        explicit Antworten(const QString& knopf)
            : beantworter([this, knopf](QMessageBox* box) {
                  for (QAbstractButton* b : box->buttons())
                      if (b->text() == knopf) {
                          frage = box->text();
                          b->click();
                          return;
                      }
                  box->accept();
              })
        {
        }
        QString frage;
        ModalBeantworter<QMessageBox> beantworter;
    };
    // Sets up the sweep dialog that opens next: input `parameter`, the range
    // and only the first output checked; "&Ok".
    static void tabelle_waehlen(int parameter, double von, double bis, double schritt)
    {
        BeimNaechstenModalen<TIonentriebwerkeOptForm>([=](TIonentriebwerkeOptForm* o) {
            o->Selektionsliste->setCurrentRow(parameter);
            o->Startwert->SetValue(von);
            o->Endwert->SetValue(bis);
            o->stepwert->SetValue(schritt);
            for (int i = 0; i < o->Ausgabeparameter->count(); ++i)
                o->Ausgabeparameter->item(i)->setCheckState(i == 0 ? Qt::Checked : Qt::Unchecked);
            o->OkbutClick();
        });
    }
};

TEST_F(ErdeMondFenster, MenuBefehlUndErsterLauf)
{
    RegistriereErdeMond();
    QWidget haupt;
    const menu::Fabrik* f = menu::MenuBefehl("ErdeMond1Click");
    ASSERT_NE(f, nullptr);
    (*f)(&haupt);
    const auto fenster = OffeneFenster<TErdeMondForm>();
    ASSERT_EQ(fenster.size(), 1);
    TErdeMondForm& d = *fenster[0];
    EXPECT_EQ(d.windowTitle(), "Erde - Mond Berechnungen");
    EXPECT_FALSE(d.Button1->isEnabled());
    EXPECT_FALSE(d.Abbrechenbut->isEnabled());

    // 10000 m/s do not reach 400000 km: the question; "Nein" runs nothing.
    d.Schrittweite->SetValue(20);
    d.StartV->SetValue(10000);
    RadioSetzen(d.Simtyp, 0);
    {
        Antworten nein("&Nein");
        EXPECT_FALSE(d.BerechnenbutClick());
        EXPECT_TRUE(nein.frage.contains("10.882")) << nein.frage.toStdString();
    }
    EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
    EXPECT_FALSE(d.Button1->isEnabled());

    // "Ja" takes the needed speed and runs.
    Antworten ja("&Ja");
    ASSERT_TRUE(d.BerechnenbutClick());
    EXPECT_GE(d.StartV->Value(), 10882);
    EXPECT_NE(erg::ErgTab().Cell(0, 0), "vorher");
    EXPECT_TRUE(d.Button1->isEnabled());
    EXPECT_FALSE(d.Abbrechenbut->isEnabled());
    EXPECT_TRUE(d.Berechnenbut->isEnabled());
    d.close();
}

// A run of the window the menu opens, seen from the keep-alive: the commands
// and the inputs are locked and "Abbrechen" is armed under the busy cursor;
// afterwards each is as it was and "Weiter Rechnen" is on.
TEST_F(ErdeMondFenster, LaufSperrtBefehleUndEingaben)
{
    TErdeMondForm& d = oeffnen();
    RadioSetzen(d.Simtyp, 1);  // one day in 1-s steps
    d.Simdauer->SetValue(1);
    const auto zustand = [&] {
        return std::vector<bool>{d.Berechnenbut->isEnabled(), d.Tabellenbut->isEnabled(),
                                 d.Zieldistanzbutton->isEnabled(), d.StartV->isEnabled(),
                                 d.Grafiken->isEnabled(),     d.Simtyp->isEnabled(),
                                 d.Abbrechenbut->isEnabled()};
    };
    std::vector<bool> innen;
    Qt::CursorShape zeiger = Qt::ArrowCursor;
    // The window's turns every 1000 steps, whatever the clock says.
    SetzeKeepAliveTakt(1000);
    SetzeKeepAlive([&] {
        if (innen.empty()) {
            innen = zustand();
            zeiger = d.cursor().shape();
        }
        QCoreApplication::processEvents();
    });
    MeldungsFaenger m;
    ASSERT_TRUE(d.BerechnenbutClick());
    EXPECT_EQ(innen, (std::vector<bool>{false, false, false, false, false, false, true}));
    EXPECT_EQ(zeiger, Qt::BusyCursor);
    EXPECT_EQ(zustand(), (std::vector<bool>{true, true, true, true, true, true, false}));
    EXPECT_TRUE(d.Button1->isEnabled());
    EXPECT_EQ(d.cursor().shape(), Qt::ArrowCursor);
    d.close();
}

// An integration of its own of the run's scheme for "Simulation ohne
// Vorbeiflug" (the Moon at its start, 384403 km above the Earth on the
// probe's side, at the circular speed of the orbit classes' Earth): the
// Earth fixed, the probe under Earth and Moon (the Moon before its move),
// velocity first, then the position, then the Moon under the Earth alone.
// Keeps the state after every step (index 0 the start). A step that takes
// the probe below a surface ends where its straight move (against the Moon:
// relative to it, both moved) first meets it, at the part s of the step;
// the velocities there are those of that part of the step.
struct EigenerFlug {
    struct Zustand {
        double t, x, y, vx, vy, mx, my, mvx, mvy;
        double Mondabstand() const { return std::hypot(x - mx, y - my); }
        double Hoehe() const { return (std::hypot(x, y) - 6378100) / 1000; }
        double v() const { return std::hypot(vx, vy); }
    };
    std::vector<Zustand> z;
    int aufschlag = 0;  // 0 none, 1 the Earth, 2 the Moon

    EigenerFlug(double startdistanz_km, double v0, double h, double t_ende)
    {
        const double G = 6.67408e-11, R = 6378100, RM = ErdeMondMondradius() * 1000;
        const double gme = -G * 5.9722e24, gmm = -G * ErdeMondMondmasse();
        Zustand a{0, -(startdistanz_km * 1000 + R), 0, 0, v0, -(384403e3 + R), 0, 0,
                  Terde(true).Kreisbahngeschwindigkeit(384403)};
        z.push_back(a);
        // The first root of |p0 + s (p1 - p0)| = radius.
        const auto anteil = [](double x0, double y0, double x1, double y1, double radius) {
            const double dx = x1 - x0, dy = y1 - y0, qa = dx * dx + dy * dy, qb = 2 * (x0 * dx + y0 * dy),
                         qc = x0 * x0 + y0 * y0 - radius * radius;
            return (-qb - std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
        };
        while (a.t <= t_ende) {
            const double r = std::hypot(a.x, a.y), dx = a.x - a.mx, dy = a.y - a.my, d = std::hypot(dx, dy);
            Zustand b = a;
            b.vx += (gme * a.x / (r * r * r) + gmm * dx / (d * d * d)) * h;
            b.vy += (gme * a.y / (r * r * r) + gmm * dy / (d * d * d)) * h;
            b.x += b.vx * h;
            b.y += b.vy * h;
            const double rm = std::hypot(a.mx, a.my);
            b.mvx += gme * a.mx / (rm * rm * rm) * h;
            b.mvy += gme * a.my / (rm * rm * rm) * h;
            b.mx += b.mvx * h;
            b.my += b.mvy * h;
            b.t += h;
            double s = 1;
            if (b.Mondabstand() < RM) {
                s = anteil(a.x - a.mx, a.y - a.my, b.x - b.mx, b.y - b.my, RM);
                aufschlag = 2;
            } else if (std::hypot(b.x, b.y) < R) {
                s = anteil(a.x, a.y, b.x, b.y, R);
                aufschlag = 1;
            }
            if (aufschlag) {
                const auto teil = [s](double p, double q) { return p + s * (q - p); };
                b = {teil(a.t, b.t),   teil(a.x, b.x),   teil(a.y, b.y),     teil(a.vx, b.vx), teil(a.vy, b.vy),
                     teil(a.mx, b.mx), teil(a.my, b.my), teil(a.mvx, b.mvx), teil(a.mvy, b.mvy)};
                z.push_back(b);
                return;
            }
            z.push_back(b);
            a = b;
        }
    }
    // Least and greatest distance to the Moon above its surface (km) of the
    // states i to j.
    std::pair<double, double> Mondextreme(std::size_t i, std::size_t j) const
    {
        double lo = HUGE_VAL, hi = 0;
        for (std::size_t k = i; k <= j; ++k) {
            lo = std::min(lo, z[k].Mondabstand());
            hi = std::max(hi, z[k].Mondabstand());
        }
        const double rm = ErdeMondMondradius();
        return {lo / 1000 - rm, hi / 1000 - rm};
    }
};

// One run, one end state: from 250 km at 10800 m/s in 10-s steps for 0,05
// days, "Simulation ohne Vorbeiflug" (the Moon at its start, 384403 km out
// on the probe's side, at the circular speed of the orbit classes' Earth).
// The test's own integration (EigenerFlug) gives the end state. The report's "Entfernung bei Sim-Ende:" (the height above the Earth) and
// "Geschwindigkeit bei Sim-Ende:" give it, and so do the table's
// "Enddistanz" and "Endgeschwindigkeit" over "Dauer" (its coast to the
// 400000 km outlasts the 0,05 days, so its Moon keeps the same start). The
// record kept the distance and speed before the last step (some 50 km and
// 3 m/s apart).
TEST_F(ErdeMondFenster, EinEndzustandInAllenZeilen)
{
    TErdeMondForm& d = oeffnen();
    RadioSetzen(d.Simtyp, 2);
    d.StartV->SetValue(10800);
    d.Startdistanz->SetValue(250);
    d.Simdauer->SetValue(0.05);
    d.Schrittweite->SetValue(10);

    const EigenerFlug flug(250, 10800, 10, 0.05 * 86400);
    ASSERT_EQ(flug.aufschlag, 0);
    ASSERT_EQ(flug.z.size(), 434u);  // the start and 433 steps, the last from 4320 s
    const double hoehe = flug.z.back().Hoehe(), v = flug.z.back().v();

    MeldungsFaenger m;
    ASSERT_TRUE(d.BerechnenbutClick());
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    EXPECT_NEAR(Wert(t, "Entfernung bei Sim-Ende:"), hoehe, 0.06);
    EXPECT_NEAR(Wert(t, "Geschwindigkeit bei Sim-Ende:"), v, 0.06);

    BeimNaechstenModalen<TIonentriebwerkeOptForm>([](TIonentriebwerkeOptForm* o) {
        o->Selektionsliste->setCurrentRow(3);
        o->Startwert->SetValue(0.05);
        o->Endwert->SetValue(0.05);
        o->stepwert->SetValue(0.01);
        for (int i = 0; i < o->Ausgabeparameter->count(); ++i)
            o->Ausgabeparameter->item(i)->setCheckState(i == 3 || i == 4 ? Qt::Checked : Qt::Unchecked);
        o->OkbutClick();
    });
    ASSERT_TRUE(d.TabellenbutClick());
    ASSERT_EQ(tabtest::Zeilen(t), 1);
    ASSERT_EQ(t.Cell(1, 0), "Enddistanz");
    ASSERT_EQ(t.Cell(2, 0), "Endgeschwindigkeit");
    EXPECT_NEAR(tabtest::Zahl(t.Cell(1, 1)), hoehe, 0.006);
    EXPECT_NEAR(tabtest::Zahl(t.Cell(2, 1)), v, 0.06);
}

TEST_F(ErdeMondFenster, ZieldistanzBrauchtVorbeiflug)
{
    TErdeMondForm& d = oeffnen();
    RadioSetzen(d.Simtyp, 2);
    MeldungsFaenger m;
    const double offset = d.Monddistanz->Value();
    EXPECT_FALSE(d.ZieldistanzbuttonClick());
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_EQ(m.texte[0], "Simulationstyp muss Vorbeiflug sein, Bahn muss Mond erreichen!");
    EXPECT_EQ(d.Monddistanz->Value(), offset);

    // A duration of 0 is refused on its field: no run could end it.
    RadioSetzen(d.Simtyp, 1);
    d.Simdauer->SetValue(0);
    EXPECT_FALSE(d.BerechnenbutClick());
    EXPECT_EQ(m.texte.size(), 2);
    EXPECT_EQ(d.focusWidget(), d.Simdauer);
    d.close();
}

TEST_F(ErdeMondFenster, TabelleLaesstDieFelder)
{
    TErdeMondForm& d = oeffnen();
    d.Schrittweite->SetValue(20);
    RadioSetzen(d.Simtyp, 1);
    d.Simdauer->SetValue(0.5);
    MeldungsFaenger m;

    // Closing the option dialog without "&Ok" computes nothing.
    BeimNaechstenModalen<TIonentriebwerkeOptForm>([](TIonentriebwerkeOptForm* o) { o->reject(); });
    EXPECT_FALSE(d.TabellenbutClick());

    tabelle_waehlen(0, 11000, 11200, 100);
    ASSERT_TRUE(d.TabellenbutClick());
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    EXPECT_EQ(t.Cell(0, 0), "Startgeschwindigkeit");
    EXPECT_EQ(t.Cell(1, 0), "Altes\rApogäum");
    EXPECT_EQ(tabtest::Zeilen(t), 3);
    EXPECT_EQ(t.Cell(0, 1), "11.000 m/s");
    EXPECT_EQ(t.Cell(0, 3), "11.200 m/s");
    // The fields are those from before the table.
    EXPECT_EQ(d.StartV->Value(), 11000);
    EXPECT_EQ(d.Simdauer->Value(), 0.5);
    EXPECT_EQ(d.windowTitle(), "Erde - Mond Berechnungen");
    // The option dialog got its own lists back.
    EXPECT_NE(d.OptForm->Selektionsliste->item(0)->text(), "Startgeschwindigkeit");
    EXPECT_TRUE(m.texte.isEmpty());

    // "Minimaldistanz" while the coast outlasts the duration: both rows use
    // the kept offset, and one note after the table names the two values.
    tabelle_waehlen(5, 100, 110, 10);
    ASSERT_TRUE(d.TabellenbutClick());
    EXPECT_EQ(tabtest::Zeilen(t), 2);
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_TRUE(m.texte[0].startsWith("Für 2 Werte (100,0 km, 110,0 km) fand die Offset-Iteration keine Steigung"))
        << m.texte[0].toStdString();
    EXPECT_EQ(d.Monddistanz->Value(), 15000);
    d.close();
}

TEST_F(ErdeMondFenster, AbbrechenBeendetDieTabelle)
{
    TErdeMondForm& d = oeffnen();
    d.Schrittweite->SetValue(10);
    RadioSetzen(d.Simtyp, 1);
    MeldungsFaenger m;
    tabelle_waehlen(0, 11000, 11950, 50);  // 20 values of a 4-day run each
    // The stop command once the table runs (its button armed) and has
    // written two rows; the window's turns come every 100 steps.
    HaltImLauf stopp(100, [&](int) {
        if (!d.Abbrechenbut->isEnabled() || tabtest::Zeilen(erg::ErgTab()) < 2)
            return false;
        d.Abbrechenbut->click();
        return true;
    });
    d.TabellenbutClick();
    ASSERT_TRUE(stopp.Gegeben()) << "the table ended before the stop command";
    // The run under way ends at once, a run of the same value after it (the
    // coast that places the Moon comes first) at its first step; that value
    // writes no row and no further value runs.
    EXPECT_LE(stopp.Nachlauf(), 1);
    EXPECT_EQ(tabtest::Zeilen(erg::ErgTab()), 2);
    EXPECT_FALSE(d.Abbrechenbut->isEnabled());
    EXPECT_TRUE(d.Tabellenbut->isEnabled());
    EXPECT_EQ(d.windowTitle(), "Erde - Mond Berechnungen");
    d.close();
}

// The caption of the window the menu opens: a table shows the value it
// computes ("Rechne mit ...") and gives the window its title back when it
// ends; "Zieldistanz" shows its number of iterations until the next run.
TEST_F(ErdeMondFenster, TitelNachTabelleUndZieldistanz)
{
    TErdeMondForm& d = oeffnen();
    d.Schrittweite->SetValue(20);
    d.Simdauer->SetValue(0.5);
    RadioSetzen(d.Simtyp, 1);
    MeldungsFaenger m;

    QStringList titel;
    QObject::connect(&d, &QWidget::windowTitleChanged, [&](const QString& t) { titel << t; });
    tabelle_waehlen(0, 11000, 11100, 100);
    ASSERT_TRUE(d.TabellenbutClick());
    EXPECT_EQ(titel, (QStringList{"Rechne mit 11.000 m/s", "Rechne mit 11.100 m/s", "Erde - Mond Berechnungen"}));
    EXPECT_EQ(d.windowTitle(), "Erde - Mond Berechnungen");

    // Half a day does not reach the Moon's distance: one pass and a note.
    RadioSetzen(d.Simtyp, 0);
    d.ZieldistanzbuttonClick();
    EXPECT_EQ(d.windowTitle(), "1 Iterationen");
    EXPECT_EQ(m.texte.size(), 1);
    RadioSetzen(d.Simtyp, 1);
    ASSERT_TRUE(d.BerechnenbutClick());
    EXPECT_EQ(d.windowTitle(), "Erde - Mond Berechnungen");
    d.close();
}

// "Grafiken erstellen" after a run from the menu's window (the Moon 25000
// km along its orbit, four days): two plot windows, both charts in km.
// The placement puts the Moon at the end distance, 400000 km, with the
// circular speed of the orbit classes' Earth (5,976e24 kg) while the run
// pulls with 5,9722e24 kg: 1 + δ = 5,976/5,9722 times the energy of a
// circle, so 400000 km is its perigee and 400000 × (1 + 2δ) = 400509 km
// its apogee. The chart around the Moon shows the Moon's disc (1738 km in
// the moon table; 1737,4 km published) and the probe's path relative to
// the Moon, which comes as close as the report's least distance says.
TEST_F(ErdeMondFenster, GrafikenInKilometern)
{
    TErdeMondForm& d = oeffnen();
    d.Schrittweite->SetValue(10);
    d.Monddistanz->SetValue(25000);
    RadioSetzen(d.Simtyp, 1);
    d.Grafiken->setChecked(true);
    MeldungsFaenger m;
    ASSERT_TRUE(d.BerechnenbutClick());
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
    EXPECT_EQ(OffeneFenster<Tshowimageform>().size(), 2);
    const double naechste = Wert(erg::ErgTab(), "Minimaldistanz Mond:");
    ASSERT_GT(naechste, 0) << "the probe must pass the Moon";
    ASSERT_LT(naechste, 35000) << "and come into the chart around it";

    // The chart drawn last: around the Moon.
    const XYGrafik& g = GrafikAktuell();
    EXPECT_EQ(g.titel, "Swing-By Simulation Planetozentrisch");
    EXPECT_EQ(g.x_titel, "km");
    EXPECT_EQ(g.y_titel, "km");
    ASSERT_EQ(g.legenden, (std::vector<std::string>{"Weg Raumsonde", "Erdmond"}));
    const TMesswerte& scheibe = g.serien[1];
    ASSERT_EQ(scheibe.size(), 360u);
    for (const TMessrecord& p : scheibe)
        ASSERT_NEAR(std::hypot(p.X, p.Y), 1737.4, 1) << p.X << ", " << p.Y;
    // The path: waypoints 110 s apart (100 s and the next 10-s step), at
    // most 2,5 km/s relative to the Moon at a periapsis above its surface:
    // a chord of 275 km misses the least distance by less than
    // 275² / (8 × 1738) = 5,5 km.
    const TMesswerte& weg = g.serien[0];
    ASSERT_GE(weg.size(), 2u);
    double min_weg = HUGE_VAL;
    for (const TMessrecord& p : weg)
        min_weg = std::min(min_weg, std::hypot(p.X, p.Y));
    EXPECT_GE(min_weg, naechste + 1738 - 0.1);
    EXPECT_LE(min_weg, naechste + 1738 + 5.5);

    // The first chart's Moon path, in the lists the two charts share (km).
    ASSERT_GE(PlanetenBahnpunkte.size(), 10u);
    for (const TMessrecord& p : PlanetenBahnpunkte) {
        ASSERT_GE(std::hypot(p.X, p.Y), 400000 - 5);
        ASSERT_LE(std::hypot(p.X, p.Y), 400509 + 5);
    }
    d.close();
}

// The start values with "Abbruch nach Vorgabezeit" and three offsets: the
// probe meets the Moon. A least distance is never below the surface, so
// at the impact every least-distance row shows 0 (the report's rows, the
// table's "Monddistanz", the HTML export of the table). The end distance
// is the probe's height above the Earth in the report and the table alike,
// and the Moon it hit circles the Earth at the placement's 400000 km to
// 400509 km from the centre (the test above), so that height lies within
// the Moon's radius (1738 km) of 393621,9 to 394130,9 km. The settings
// block's greatest distance is the Moon row's, and its preset the end
// distance typed, as a height: 400000 - 6378,1 = 393621,9 km.
TEST_F(ErdeMondFenster, AufschlagZeigtKeineDistanzUnterDerOberflaeche)
{
    TErdeMondForm& d = oeffnen();
    RadioSetzen(d.Simtyp, 1);
    MeldungsFaenger m;
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    for (const double offset : {0.0, 12000.0, 14816.86}) {
        d.Monddistanz->SetValue(offset);
        ASSERT_TRUE(d.BerechnenbutClick());
        EXPECT_EQ(ZelleNachTitel(t, "Raumsonde schlägt auf dem Planeten auf!", 0, "<keine>"),
                  "Raumsonde schlägt auf dem Planeten auf!")
            << offset;
        EXPECT_EQ(ZelleNachTitel(t, "Minimaldistanz Mond:"), "0,0 km") << offset;
        EXPECT_EQ(ZelleNachTitel(t, "Minimaldistanz Mond in diesem Lauf:"), "0,0 km") << offset;
        EXPECT_EQ(ZelleNachTitel(t, "Maximaldistanz Mond in diesem Lauf:"), ZelleNachTitel(t, "Maximaldistanz Mond:"))
            << offset;
        EXPECT_EQ(ZelleNachTitel(t, "Vorgabe Maximalentfernung:"), "393.621,9 km") << offset;
        const double ende = Wert(t, "Entfernung bei Sim-Ende:");
        EXPECT_GE(ende, 393621.9 - 1738) << offset;
        EXPECT_LE(ende, 394130.9 + 1738) << offset;
        // The window writes no report of its own: the table's HTML export.
        const std::string html = erg::GridToHTMLTable(t);
        EXPECT_NE(html.find("Minimaldistanz Mond:</th>\r\n    <td>0,0 km</td>"), std::string::npos) << offset;
        EXPECT_NE(html.find("Minimaldistanz Mond in diesem Lauf:</th>\r\n    <td>0,0 km</td>"), std::string::npos)
            << offset;

        // The table of the same run: "Monddistanz" and "Enddistanz".
        BeimNaechstenModalen<TIonentriebwerkeOptForm>([=](TIonentriebwerkeOptForm* o) {
            o->Selektionsliste->setCurrentRow(2);
            o->Startwert->SetValue(offset);
            o->Endwert->SetValue(offset);
            o->stepwert->SetValue(1);
            for (int i = 0; i < o->Ausgabeparameter->count(); ++i)
                o->Ausgabeparameter->item(i)->setCheckState(i == 2 || i == 3 ? Qt::Checked : Qt::Unchecked);
            o->OkbutClick();
        });
        ASSERT_TRUE(d.TabellenbutClick());
        ASSERT_EQ(tabtest::Zeilen(t), 1);
        EXPECT_EQ(t.Cell(1, 1), "0,00 km") << offset;
        EXPECT_NEAR(tabtest::Zahl(t.Cell(2, 1)), ende, 0.051) << offset;  // "%.1n" against "%n"
    }
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
    d.close();
}

// "Simulation ohne Vorbeiflug" leaves the Moon on the probe's side of the
// Earth: the probe moves away from it all along. "Weiter Rechnen" goes on
// from the end of that run, so its least distance to the Moon is where it
// starts, one step beyond the first run's greatest distance (at most
// 1,4 km/s x 10 s apart), with the end speed of the first run; not the
// Moon's distance the run starts its search from, which the probe never
// came near again.
TEST_F(ErdeMondFenster, WeiterRechnenZeigtDieEigeneNaechsteAnnaeherung)
{
    TErdeMondForm& d = oeffnen();
    RadioSetzen(d.Simtyp, 2);
    d.Schrittweite->SetValue(10);
    MeldungsFaenger m;
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    ASSERT_TRUE(d.BerechnenbutClick());
    const double weiteste = Wert(t, "Maximaldistanz Mond in diesem Lauf:");
    const std::string v_ende = ZelleNachTitel(t, "Geschwindigkeit bei Sim-Ende:");
    ASSERT_GT(weiteste, 800000);
    ASSERT_TRUE(d.Button1Click());
    const std::string lauf_min = "Minimaldistanz Mond in diesem Lauf:";
    EXPECT_GE(Wert(t, lauf_min), weiteste - 14) << ZelleNachTitel(t, lauf_min);
    EXPECT_LE(Wert(t, lauf_min), weiteste + 14) << ZelleNachTitel(t, lauf_min);
    EXPECT_EQ(ZelleNachTitel(t, "Solare Maximalgeschwindigkeit bei der Annäherung:"), v_ende);
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
    d.close();
}

// "Weiter Rechnen" follows the flight in pieces: each run's rows of the
// settings block ("Minimaldistanz Mond in diesem Lauf:", "Maximaldistanz
// Mond in diesem Lauf:", the values at the least distance) tell that run,
// from the state the last one left to its own end, both included;
// "Minimaldistanz Mond:" and "Maximaldistanz Mond:" the whole flight since
// "Berechnen". The probe starts 380000 km up, 4403 km from the Moon's
// centre, at 1000 m/s and falls towards the Moon; runs of 0,01 days in 10-s
// steps end after 87 steps (870 s > 864 s). Before, a run counted the
// distance of the step before its start among its own and left its end
// state out, so its greatest distance could lie below its least; and the
// run's rows were labelled "Minimaldistanz:" and "Maximaldistanz:", beside
// the end distance from the Earth, without saying they measure from the
// Moon, nor that they tell this run only.
TEST_F(ErdeMondFenster, WeiterRechnenZeigtJedenLaufUndDenGanzenFlug)
{
    TErdeMondForm& d = oeffnen();
    ASSERT_EQ(OffeneFenster<TErdeMondForm>().size(), 1);
    RadioSetzen(d.Simtyp, 2);
    d.Startdistanz->SetValue(380000);
    d.StartV->SetValue(1000);
    d.Schrittweite->SetValue(10);
    d.Simdauer->SetValue(0.01);
    const EigenerFlug f(380000, 1000, 10, 3 * 870);
    ASSERT_EQ(f.aufschlag, 0);
    MeldungsFaenger m;
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    for (const std::size_t bis : {87u, 174u, 261u}) {
        if (bis == 87)
            ASSERT_TRUE(d.BerechnenbutClick());
        else
            ASSERT_TRUE(d.Button1Click());
        const auto [lauf_min, lauf_max] = f.Mondextreme(bis - 87, bis);
        const auto [flug_min, flug_max] = f.Mondextreme(0, bis);
        const EigenerFlug::Zustand& ende = f.z[bis];
        const double min_lauf = Wert(t, "Minimaldistanz Mond in diesem Lauf:");
        const double max_lauf = Wert(t, "Maximaldistanz Mond in diesem Lauf:");
        EXPECT_NEAR(min_lauf, lauf_min, 0.06) << bis;
        EXPECT_NEAR(max_lauf, lauf_max, 0.06) << bis;
        EXPECT_NEAR(Wert(t, "Minimaldistanz Mond:"), flug_min, 0.06) << bis;
        EXPECT_NEAR(Wert(t, "Maximaldistanz Mond:"), flug_max, 0.06) << bis;
        EXPECT_LT(min_lauf, max_lauf) << bis;
        EXPECT_NEAR(Wert(t, "Entfernung bei Sim-Ende:"), ende.Hoehe(), 0.06) << bis;
        EXPECT_NEAR(Wert(t, "Geschwindigkeit bei Sim-Ende:"), ende.v(), 0.06) << bis;
        // The probe falls towards the Moon: its least distance is the end.
        EXPECT_EQ(ZelleNachTitel(t, "Solare Maximalgeschwindigkeit bei der Annäherung:"),
                  ZelleNachTitel(t, "Geschwindigkeit bei Sim-Ende:"))
            << bis;
    }
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
}

// An impact ends the run in one state: the probe where its last move meets
// the surface, with its velocity at that moment (the step's change of
// velocity in proportion), the Moon moved by the same part of its step.
// Every row gives that state, "Weiter Rechnen" is refused (the probe lies
// there) and leaves the report as it was, and "Berechnen" starts anew. The
// Moon: from 380000 km at 1000 m/s the probe falls onto it after about 68
// minutes; the Earth: from 250 km at 5000 m/s it falls back within 0,05
// days. The references come from the integration above; the Moon's escape
// speed at its surface is sqrt(2 G 7,342e22 kg / 1738 km). Before, the
// probe kept the velocity after the whole step (2 m/s more at the Moon, far
// more at the Earth) and "Weiter Rechnen" ran a run that took no step yet
// sped the probe up.
TEST_F(ErdeMondFenster, AufschlagIstEinZustandUndEndetDenFlug)
{
    TErdeMondForm& d = oeffnen();
    ASSERT_EQ(OffeneFenster<TErdeMondForm>().size(), 1);
    RadioSetzen(d.Simtyp, 2);
    d.Schrittweite->SetValue(10);
    d.Simdauer->SetValue(0.05);
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    struct Fall {
        double startdistanz, v;
        int aufschlag;
        const char* koerper;
    };
    for (const Fall& fall : {Fall{380000, 1000, 2, "auf dem Mond"}, Fall{250, 5000, 1, "auf der Erde"}}) {
        d.Startdistanz->SetValue(fall.startdistanz);
        d.StartV->SetValue(fall.v);
        const EigenerFlug f(fall.startdistanz, fall.v, 10, 0.05 * 86400);
        ASSERT_EQ(f.aufschlag, fall.aufschlag) << fall.koerper;
        const EigenerFlug::Zustand& ende = f.z.back();
        const EigenerFlug::Zustand& davor = f.z[f.z.size() - 2];
        // The step's change of speed that the surface cuts short.
        ASSERT_GT(std::hypot(ende.vx - davor.vx, ende.vy - davor.vy), 0.2) << fall.koerper;

        MeldungsFaenger m;
        ASSERT_TRUE(d.BerechnenbutClick()) << fall.koerper;
        EXPECT_NEAR(Wert(t, "Geschwindigkeit bei Sim-Ende:"), ende.v(), 0.06) << fall.koerper;
        EXPECT_NEAR(Wert(t, "Entfernung bei Sim-Ende:"), ende.Hoehe(), 0.06) << fall.koerper;
        if (fall.aufschlag == 2) {
            EXPECT_EQ(ZelleNachTitel(t, "Raumsonde schlägt auf dem Planeten auf!", 0, "<keine>"),
                      "Raumsonde schlägt auf dem Planeten auf!");
            EXPECT_EQ(ZelleNachTitel(t, "Minimaldistanz Mond in diesem Lauf:"), "0,0 km");
            EXPECT_EQ(ZelleNachTitel(t, "Solare Maximalgeschwindigkeit bei der Annäherung:"),
                      ZelleNachTitel(t, "Geschwindigkeit bei Sim-Ende:"));
            const double flucht = std::sqrt(2 * 6.67408e-11 * 7.342e22 / (ErdeMondMondradius() * 1000));
            EXPECT_NEAR(Wert(t, "Maximale Differenz zur Fluchtgeschwindigkeit:"),
                        std::hypot(ende.mvx - ende.vx, ende.mvy - ende.vy) - flucht, 0.06);
            EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
        } else {
            ASSERT_EQ(m.texte.size(), 1);
            EXPECT_EQ(m.texte[0], "Die Raumsonde schlägt auf der Erde auf.");
        }

        // "Weiter Rechnen": refused, the report stays.
        const std::string vorher = erg::GridToHTMLTable(t);
        m.texte.clear();
        EXPECT_FALSE(d.Button1Click()) << fall.koerper;
        ASSERT_EQ(m.texte.size(), 1) << fall.koerper;
        EXPECT_TRUE(m.texte[0].startsWith(QString("Die Raumsonde ist %1 aufgeschlagen").arg(fall.koerper)))
            << m.texte[0].toStdString();
        EXPECT_EQ(erg::GridToHTMLTable(t), vorher) << fall.koerper;
        EXPECT_TRUE(d.Button1->isEnabled());
    }
    // "Berechnen" starts the flight anew: the probe 250 km up at 11000 m/s
    // for a moment, no impact, and "Weiter Rechnen" goes on.
    d.StartV->SetValue(11000);
    d.Simdauer->SetValue(0.001);
    MeldungsFaenger m;
    ASSERT_TRUE(d.BerechnenbutClick());
    EXPECT_TRUE(d.Button1Click());
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
}

// "Abbruch wenn Zieldistanz erreicht", the Moon 100000 km along its orbit:
// "Berechnen" ends where the probe passes the "Simulationsdiatnz" of
// 400000 km from the Earth's centre, so "Weiter Rechnen" with the same
// distance has nothing left to run (it ran one step, and its
// "Simulationsdauer" was empty): refused, the report and the probe stay.
// With a greater distance it goes on from where the probe stood (its start
// orbit is the end orbit of "Berechnen") to that distance: the probe ends
// within two 10-s steps (at most 2 km/s there) beyond it, as the stop test
// goes by the distance before a step's move, and the report gives the time
// it ran.
TEST_F(ErdeMondFenster, WeiterRechnenOhneRestlaufWirdAbgewiesen)
{
    TErdeMondForm& d = oeffnen();
    RadioSetzen(d.Simtyp, 0);
    d.Schrittweite->SetValue(10);
    d.Monddistanz->SetValue(100000);  // the Moon well away from the probe's path
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    MeldungsFaenger m;
    ASSERT_TRUE(d.BerechnenbutClick());
    ASSERT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
    const double ende = Wert(t, "Entfernung bei Sim-Ende:");  // height above the Earth, km
    const std::string endbahn =
        ZelleNachTitel(t, "Perihel/Perigäum:", 1, {}, ZeileNachTitel(t, "Bahn bei Simulationsende:"));
    ASSERT_GT(ende, 400000 - 6378.1);
    ASSERT_LT(ende, 400000 - 6378.1 + 40);  // the step past it and its move

    const std::string vorher = erg::GridToHTMLTable(t);
    d.StartV->setFocus();
    EXPECT_FALSE(d.Button1Click());
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_TRUE(m.texte[0].startsWith("Die Raumsonde ist bereits ")) << m.texte[0].toStdString();
    EXPECT_TRUE(m.texte[0].contains("mindestens so weit wie die Simulationsdistanz von 400.000 km"))
        << m.texte[0].toStdString();
    EXPECT_EQ(d.focusWidget(), d.Enddistanz);
    EXPECT_EQ(erg::GridToHTMLTable(t), vorher);
    EXPECT_TRUE(d.Button1->isEnabled());

    // 450000 km: the flight goes on from where it stood.
    m.texte.clear();
    d.Enddistanz->SetValue(450000);
    ASSERT_TRUE(d.Button1Click());
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
    EXPECT_EQ(ZelleNachTitel(t, "Perihel/Perigäum:"), endbahn);
    const double weiter = Wert(t, "Entfernung bei Sim-Ende:");
    EXPECT_GT(weiter, 450000 - 6378.1);
    EXPECT_LT(weiter, 450000 - 6378.1 + 40);
    // Some 50000 km at 1,5 to 2 km/s: hours, not seconds.
    const std::string dauer = ZelleNachTitel(t, "Simulationsdauer");
    EXPECT_NE(dauer.find(" h "), std::string::npos) << dauer;
}

// The Moon placement puts the Moon on a circle of the "Simulationsdiatnz"
// around the Earth's centre. 100 km put it inside the Earth: the report
// read "Flugzeit is zum Ziel: 43 s" and "Vorgabe Maximalentfernung:
// -6.278,1 km". Refused on that field for every run type that places the
// Moon, the limits by hand: the Earth's radius 6378,1 km (6378 km lies
// inside it) and the probe's start 250 km above it, 6628,1 km from the
// centre (6379 and 6628 km lie outside the Earth but not beyond the start).
// "Berechnen" refuses under "Abbruch wenn Zieldistanz erreicht" and
// "Abbruch nach Vorgabezeit" before the question of the start speed (7000
// m/s lie below the circular speed there, √(μ / 6628,1 km) = 7,75 km/s, so
// there would be one); nothing runs, the report and "Weiter Rechnen" stay
// as they were. 6629 km lies beyond the start: "Berechnen" runs (at 11000
// m/s, which leave the Earth).
// "Simulation ohne Vorbeiflug" leaves the Moon at its own start and runs
// for its time, 0,01 days in 10-s steps until the time passes 864 s, 870 s;
// it refuses a distance inside the Earth, as its preset height.
// "Zieldistanz" refuses under both run types that place the Moon.
TEST_F(ErdeMondFenster, SimulationsdistanzSetztDenMondNichtInDieErde)
{
    TErdeMondForm& d = oeffnen();
    d.Startdistanz->SetValue(250);
    d.StartV->SetValue(7000);
    d.Schrittweite->SetValue(10);
    d.Simdauer->SetValue(0.01);
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    const std::string vorher = erg::GridToHTMLTable(t);
    const QString erde = "liegt innerhalb der Erde (Erdradius 6.378,1 km): der Mond würde auf eine Kreisbahn in "
                         "der Erde gesetzt. Bitte die Simulationsdistanz vergrößern.";
    const QString start = "Die Raumsonde startet 6.628,1 km vom Erdmittelpunkt entfernt, mindestens so weit wie "
                          "die Simulationsdistanz von %1 km: der Mond würde auf eine Kreisbahn am Start der "
                          "Raumsonde oder innerhalb davon gesetzt.";
    struct Fall {
        double distanz;
        QString meldung;
    };
    const std::vector<Fall> faelle = {{100, "Die Simulationsdistanz von 100 km " + erde},
                                      {6378, "Die Simulationsdistanz von 6.378 km " + erde},
                                      {6379, start.arg("6.379")},
                                      {6628, start.arg("6.628")}};
    for (const int simtyp : {0, 1}) {
        RadioSetzen(d.Simtyp, simtyp);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(testing::Message() << "Simtyp " << simtyp << ", " << f.distanz << " km");
            MeldungsFaenger m;
            d.Enddistanz->SetValue(f.distanz);
            d.StartV->setFocus();
            EXPECT_FALSE(d.BerechnenbutClick());
            ASSERT_EQ(m.texte.size(), 1);
            EXPECT_TRUE(m.texte[0].startsWith(f.meldung)) << m.texte[0].toStdString();
            EXPECT_EQ(d.focusWidget(), d.Enddistanz);
            EXPECT_EQ(d.StartV->Value(), 7000);
            EXPECT_EQ(erg::GridToHTMLTable(t), vorher);
            EXPECT_FALSE(d.Button1->isEnabled());

            d.StartV->setFocus();
            const double offset = d.Monddistanz->Value();
            EXPECT_FALSE(d.ZieldistanzbuttonClick());
            ASSERT_EQ(m.texte.size(), 2);
            EXPECT_EQ(m.texte[1], m.texte[0]);
            EXPECT_EQ(d.focusWidget(), d.Enddistanz);
            EXPECT_EQ(d.Monddistanz->Value(), offset);
            EXPECT_EQ(d.windowTitle(), "Erde - Mond Berechnungen");
        }
    }

    MeldungsFaenger m;
    RadioSetzen(d.Simtyp, 1);
    d.Enddistanz->SetValue(6629);
    d.StartV->SetValue(11000);
    ASSERT_TRUE(d.BerechnenbutClick());
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
    EXPECT_TRUE(d.Button1->isEnabled());

    // Item 2 places no Moon, but a distance inside the Earth would give a
    // preset height below the surface (5000 - 6378,1 km); one beyond the
    // surface, even inside the probe's start, is only the report's preset.
    RadioSetzen(d.Simtyp, 2);
    d.Enddistanz->SetValue(5000);
    EXPECT_FALSE(d.BerechnenbutClick());
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_EQ(m.texte[0], "Die Simulationsdistanz von 5.000 km liegt innerhalb der Erde (Erdradius 6.378,1 km). "
                          "Bitte die Simulationsdistanz vergrößern.");
    EXPECT_EQ(d.focusWidget(), d.Enddistanz);
    m.texte.clear();
    d.Enddistanz->SetValue(6379);
    ASSERT_TRUE(d.BerechnenbutClick());
    EXPECT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
    EXPECT_EQ(ZelleNachTitel(t, "Simulationsdauer"), "14 m 30 s");
    EXPECT_EQ(ZelleNachTitel(t, "Vorgabe Maximalentfernung:"), "0,9 km");

    // "Weiter Rechnen" leaves the Moon where the run put it: the distance
    // is the preset only, refused inside the Earth under items 1 and 2.
    const std::string bericht = erg::GridToHTMLTable(t);
    for (const int simtyp : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "Weiter Rechnen, Simtyp " << simtyp);
        RadioSetzen(d.Simtyp, simtyp);
        d.Enddistanz->SetValue(100);
        m.texte.clear();
        d.StartV->setFocus();
        EXPECT_FALSE(d.Button1Click());
        ASSERT_EQ(m.texte.size(), 1);
        EXPECT_EQ(m.texte[0], "Die Simulationsdistanz von 100 km liegt innerhalb der Erde (Erdradius 6.378,1 km). "
                              "Bitte die Simulationsdistanz vergrößern.");
        EXPECT_EQ(d.focusWidget(), d.Enddistanz);
        EXPECT_EQ(erg::GridToHTMLTable(t), bericht);
    }

    // No item chosen (as the window first opens) places the Moon too.
    RadioLeeren(d.Simtyp);
    m.texte.clear();
    EXPECT_FALSE(d.BerechnenbutClick());
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_TRUE(m.texte[0].startsWith("Die Simulationsdistanz von 100 km " + erde)) << m.texte[0].toStdString();
}

// "Tabelle" places the Moon for every row, under "Simulation ohne
// Vorbeiflug" too: 100 km are refused on the field before any row runs. Over
// "StartAbstand" each row starts the probe at its own perigee, with a
// "Simulationsdiatnz" of 7000 km: the range 0 to 900 km in 300-km steps
// reaches 900 km, 6378,1 + 900 = 7278,1 km from the centre, beyond the
// circle: refused. 0 to 700 km ends at 600 km, 6978,1 km, inside it: its
// three rows run, though the range's end would lie beyond.
TEST_F(ErdeMondFenster, TabelleSetztDenMondInKeinerZeileInDieErde)
{
    TErdeMondForm& d = oeffnen();
    RadioSetzen(d.Simtyp, 2);
    d.Schrittweite->SetValue(10);
    d.Simdauer->SetValue(0.01);
    d.Enddistanz->SetValue(100);
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    MeldungsFaenger m;
    tabelle_waehlen(0, 11000, 11200, 100);
    d.StartV->setFocus();
    EXPECT_FALSE(d.TabellenbutClick());
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_TRUE(m.texte[0].startsWith("Die Simulationsdistanz von 100 km liegt innerhalb der Erde"))
        << m.texte[0].toStdString();
    EXPECT_EQ(d.focusWidget(), d.Enddistanz);
    EXPECT_EQ(tabtest::Zeilen(t), 0);
    EXPECT_FALSE(d.Button1->isEnabled());

    d.Enddistanz->SetValue(7000);
    tabelle_waehlen(1, 0, 900, 300);
    EXPECT_FALSE(d.TabellenbutClick());
    ASSERT_EQ(m.texte.size(), 2);
    EXPECT_TRUE(m.texte[1].startsWith("Die Raumsonde startet 7.278,1 km vom Erdmittelpunkt entfernt, mindestens so "
                                      "weit wie die Simulationsdistanz von 7.000 km"))
        << m.texte[1].toStdString();
    EXPECT_EQ(tabtest::Zeilen(t), 0);

    tabelle_waehlen(1, 0, 700, 300);
    ASSERT_TRUE(d.TabellenbutClick());
    EXPECT_EQ(m.texte.size(), 2) << m.texte.join('|').toStdString();
    EXPECT_EQ(tabtest::Zeilen(t), 3);
    EXPECT_EQ(t.Cell(0, 3), "600 km");
}

}  // namespace
