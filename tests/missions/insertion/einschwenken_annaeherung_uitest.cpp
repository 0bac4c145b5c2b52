// The least distances of the insertion window's report ("ΔV Manöver bei
// SwingBy" → "Berechnen"), checked against a separate integration of the
// passage: an impact is reported for the passage that reaches the planet's
// surface, the braked passage counts the path after the burn, and the
// fly-by rows show the pass's least distance and the time spent inside the
// sphere of influence.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPointer>

#include <cmath>
#include <sstream>
#include <string>

#include "common/offene_fenster.hpp"
#include "common/zeile_nach_titel.hpp"
#include "core/dvwerte.hpp"
#include "core/planetentabelle.hpp"
#include "missions/insertion/einschwenken.hpp"
#include "missions/insertion/einschwenken_dialog.hpp"
#include "missions/insertion/insertion_menu_qt.hpp"
#include "missions/tabellen_test_hilfe.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner_dialog_test.hpp"

namespace {

using tabtest::Enthaelt;

constexpr double G = 6.67408e-11;
constexpr double M_sonne = 1.98892e30;
const double M_jupiter = Planetentabelle[5].Masse;
const double R_jupiter = Planetentabelle[5].Radius * 1000.0;

// What a separate integration of a passage gives.
struct Passage {
    double kleinster = 1e30;  // least distance from the planet's centre, m
    double eintritt = -1;     // s from the start: first inside the sphere of influence
    double zuendung = -1;     // s: the burn
    bool aufschlag = false;   // came below the planet's radius
};

// The passage from the state the window saved at the edge of the sphere of
// influence: the Sun fixed at the origin, the planet pulled by the Sun, the
// probe by both, by a fourth-order Runge-Kutta integration with steps of at
// most 1000 s and at most 1/500 of the time the probe needs to cover its
// distance from the planet at its relative speed. The burn changes the
// probe's speed by dv along its own velocity at the first point closer than
// `zuendabstand` to the planet's centre (0: no burn).
Passage rk4_passage(const Himmelskoerper& sonde, const Himmelskoerper& planet, double dauer, double zuendabstand,
                    double dv)
{
    double y[8] = {sonde.Px, sonde.Py, sonde.vx, sonde.vy, planet.Px, planet.Py, planet.vx, planet.vy};
    const auto ableitung = [](const double* z, double* f) {
        const double rp = std::hypot(z[4], z[5]), rs = std::hypot(z[0], z[1]);
        const double dx = z[0] - z[4], dy = z[1] - z[5], d = std::hypot(dx, dy);
        const double ap = -G * M_sonne / (rp * rp * rp), as = -G * M_sonne / (rs * rs * rs);
        const double ad = -G * M_jupiter / (d * d * d);
        f[0] = z[2];
        f[1] = z[3];
        f[2] = as * z[0] + ad * dx;
        f[3] = as * z[1] + ad * dy;
        f[4] = z[6];
        f[5] = z[7];
        f[6] = ap * z[4];
        f[7] = ap * z[5];
    };
    const double rsoi = std::hypot(planet.Px, planet.Py) * std::pow(M_jupiter / M_sonne, 0.4);
    Passage p;
    for (double t = 0; t < dauer;) {
        const double d = std::hypot(y[0] - y[4], y[1] - y[5]);
        const double vr = std::hypot(y[2] - y[6], y[3] - y[7]);
        p.kleinster = std::min(p.kleinster, d);
        if (p.eintritt < 0 && d < rsoi)
            p.eintritt = t;
        if (zuendabstand > 0 && p.zuendung < 0 && d < zuendabstand) {
            const double v = std::hypot(y[2], y[3]);
            y[2] += dv * y[2] / v;
            y[3] += dv * y[3] / v;
            p.zuendung = t;
        }
        if (d < R_jupiter) {
            p.aufschlag = true;
            break;
        }
        const double h = std::min(1000.0, 0.002 * d / vr);
        double k[4][8], z[8];
        ableitung(y, k[0]);
        for (int s = 1; s < 4; ++s) {
            const double f = s == 3 ? h : h / 2;
            for (int i = 0; i < 8; ++i)
                z[i] = y[i] + f * k[s - 1][i];
            ableitung(z, k[s]);
        }
        for (int i = 0; i < 8; ++i)
            y[i] += h / 6 * (k[0][i] + 2 * k[1][i] + 2 * k[2][i] + k[3][i]);
        t += h;
    }
    return p;
}

// The periapsis of the two-body orbit around the planet through the state
// relative to it (r_p = h^2 / (mu (1 + e))), and whether the probe still
// approaches it (r . v < 0).
double periapsis(const Himmelskoerper& relativ, bool& naehert_sich)
{
    const double mu = G * M_jupiter;
    const double x = relativ.Px, y = relativ.Py, vx = relativ.vx, vy = relativ.vy;
    const double h = x * vy - y * vx;
    const double energie = (vx * vx + vy * vy) / 2 - mu / std::hypot(x, y);
    const double e = std::sqrt(1 + 2 * energie * h * h / (mu * mu));
    naehert_sich = x * vx + y * vy < 0;
    return h * h / (mu * (1 + e));
}

// The row of `label` at or after row `ab`; -1 when none.
int zeile(const erg::TErgebnisTabelle& t, const std::string& label, int ab = 1)
{
    return ZeileNachTitel(t, label, ab);
}

int anzahl(const erg::TErgebnisTabelle& t, const std::string& label)
{
    return ZeilenMitTitel(t, label);
}

// A short duration text ("31 d 9 h ") in seconds; the text truncates, so
// the true value lies below this plus one unit of its last part.
double dauer(const std::string& text)
{
    std::istringstream in(text);
    double summe = 0, n;
    std::string einheit;
    while (in >> n >> einheit)
        summe += n * (einheit == "J" ? 365 * 86400.0 : einheit == "d" ? 86400.0 : einheit == "h" ? 3600.0
                                                      : einheit == "m" ? 60.0 : 1.0);
    return summe;
}

struct EinschwenkAnnaeherung : RechnerDialogTest {
    void SetUp() override
    {
        RechnerDialogTest::SetUp();
        DVWerteZuruecksetzen();
    }
    void TearDown() override
    {
        QList<QPointer<QWidget>> fenster;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TEinschwenkenForm*>(w))
                fenster.append(w);
        for (const QPointer<QWidget>& w : fenster)
            delete w.data();
        DVWerteZuruecksetzen();
        RechnerDialogTest::TearDown();
    }
    // The window as the menu opens it, on its first-start inputs (Jupiter,
    // from 150 Mill. km at 42 000 m/s, offset 42 000 km; the burn dialog's
    // -1000 m/s along the probe's velocity 150 000 km above the clouds).
    static TEinschwenkenForm& oeffnen()
    {
        RegistriereEinschwenken();
        static QWidget haupt;
        const menu::Fabrik* f = menu::MenuBefehl("DVManverbeiSwingBy1Click");
        EXPECT_NE(f, nullptr);
        (*f)(&haupt);
        return *OffeneFenster<TEinschwenkenForm>().back();
    }
};

TEST_F(EinschwenkAnnaeherung, ErsterStartTrifftDenPlanetenMitUndOhneZuendung)
{
    TEinschwenkenForm& f = oeffnen();
    ASSERT_EQ(f.offsetstart->Value(), 42000);
    MeldungsFaenger m;
    f.Aktion("Berechnen")->trigger();
    ASSERT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
    const TEinschwenken& d = EinschwenkDaten();
    const erg::TErgebnisTabelle& t = erg::ErgTab();

    // The separate integration: aimed within some 2000 km of the centre,
    // the probe reaches the clouds with and without the burn.
    const double dauer_passage = 2 * d.Vorlauf();
    const Passage ohne = rk4_passage(d.GesicherteSonde, d.GesicherterPlanet, dauer_passage, 0, 0);
    const Passage mit = rk4_passage(d.GesicherteSonde, d.GesicherterPlanet, dauer_passage, R_jupiter + 150000e3, -1000);
    ASSERT_TRUE(ohne.aufschlag);
    ASSERT_TRUE(mit.aufschlag);
    ASSERT_GT(mit.zuendung, 0);
    // The orbit after the burn, relative to Jupiter, has its periapsis
    // below the clouds and the probe still approaches it.
    bool naehert_sich = false;
    EXPECT_LT(periapsis(d.EinschwenkSonde, naehert_sich), R_jupiter);
    EXPECT_TRUE(naehert_sich);

    // So both passages are impacts: no orbit after the burn is offered, and
    // the least distance is below the surface, in the fly-by row too.
    EXPECT_EQ(anzahl(t, kEinschwenkAufschlag), 2);
    EXPECT_TRUE(Enthaelt(t, "Raumsonde schlägt auf dem Ziel auf!"));
    EXPECT_FALSE(Enthaelt(t, "Bahn Solar nach Abbremsung:"));
    EXPECT_FALSE(Enthaelt(t, "Bahn planetozentrisch"));
    const int vorbeiflug = zeile(t, "Vorbeiflug 1:");
    ASSERT_GT(vorbeiflug, 0);
    EXPECT_LE(tabtest::Zahl(t.Cell(1, zeile(t, "Distanz:", vorbeiflug))), 0);

    // The probe was inside the sphere of influence from its entry to the
    // burn, where the run ends (the reference: 31 days), not for the time
    // of its entry. The text is cut to the hour, and the window's entry and
    // burn fall within a 1000-s step of the reference's. The run ended
    // within its time limit, both counted from the departure.
    const double drinnen = dauer(t.Cell(1, zeile(t, "Aufenthaltsdauer in der Einflussphäre:")));
    EXPECT_NEAR(drinnen + 1800, mit.zuendung - mit.eintritt, 2 * 3600.0);
    EXPECT_GT(drinnen, 30 * 86400.0);
    const double zeit = tabtest::Zahl(t.Cell(2, zeile(t, "Simulationszeit")));
    const double grenze = tabtest::Zahl(t.Cell(2, zeile(t, "Maximale Simulationsdauer")));
    EXPECT_NEAR(zeit, d.GesicherteSonde.Zeit + mit.zuendung, 3600);
    EXPECT_LE(zeit, grenze);
    EXPECT_NEAR(grenze, d.GesicherteSonde.Zeit + dauer_passage, 1);
}

TEST_F(EinschwenkAnnaeherung, VorbeiflugZeigtDieKleinsteEntfernungNachDerZuendung)
{
    // An aim offset of 2,4 million km: the probe passes some 70 000 km
    // above the clouds; the burn at 150 000 km does not capture it.
    TEinschwenkenForm& f = oeffnen();
    f.offsetstart->SetValue(2.4e6);
    MeldungsFaenger m;
    f.Aktion("Berechnen")->trigger();
    ASSERT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
    const TEinschwenken& d = EinschwenkDaten();
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    EXPECT_FALSE(Enthaelt(t, kEinschwenkAufschlag));
    EXPECT_FALSE(Enthaelt(t, "Raumsonde schlägt auf dem Ziel auf!"));

    // The path after the burn: the periapsis of the two-body orbit through
    // the state at the burn (an hour's flight from it, the Sun's pull
    // differs little across the planet's neighbourhood).
    bool naehert_sich = false;
    const double rp = periapsis(d.EinschwenkSonde, naehert_sich);
    ASSERT_TRUE(naehert_sich);
    const double rp_km = (rp - R_jupiter) / 1000;
    const int solar = zeile(t, "Bahn Solar nach Abbremsung:");
    ASSERT_GT(solar, 0);
    const double mit = tabtest::Zahl(t.Cell(1, zeile(t, "Minimaldistanz", solar)));
    EXPECT_NEAR(mit, rp_km, 100);
    EXPECT_LT(mit, 140000);  // well below the distance of the burn
    EXPECT_NEAR(tabtest::Zahl(t.Cell(1, zeile(t, "Minimaldistanz Annäherung:"))), mit, 0.1);
    const int vorbeiflug = zeile(t, "Vorbeiflug 1:");
    ASSERT_GT(vorbeiflug, 0);
    EXPECT_NEAR(tabtest::Zahl(t.Cell(1, zeile(t, "Distanz:", vorbeiflug))), mit, 0.1);

    // Both passages against the separate integration: no impact, and least
    // distances within the first-order scheme's error over the 32-day
    // approach (1000 km of some 140 000 km from the centre).
    const double dauer_passage = 2 * d.Vorlauf();
    const Passage ohne = rk4_passage(d.GesicherteSonde, d.GesicherterPlanet, dauer_passage, 0, 0);
    const Passage gebremst =
        rk4_passage(d.GesicherteSonde, d.GesicherterPlanet, dauer_passage, R_jupiter + 150000e3, -1000);
    ASSERT_FALSE(ohne.aufschlag);
    ASSERT_FALSE(gebremst.aufschlag);
    const int passage = zeile(t, "Nach der Passage ohne Abbremsung:");
    ASSERT_GT(passage, 0);
    EXPECT_NEAR(tabtest::Zahl(t.Cell(1, zeile(t, "Minimaldistanz", passage))), (ohne.kleinster - R_jupiter) / 1000,
                1000);
    EXPECT_NEAR(mit, (gebremst.kleinster - R_jupiter) / 1000, 1000);
}

}  // namespace
