// The least distances of the insertion window's report ("ΔV Manöver bei
// SwingBy" → "Berechnen"), checked against a separate integration of the
// passage: an impact is reported for the passage that reaches the planet's
// surface, the braked passage counts the path after the burn, and the
// fly-by rows show the pass's least distance and the time spent inside the
// sphere of influence; every row about the closest approach after the burn
// (distances, speeds, times, the relative orbit, the tables) tells of the
// same passage, and so does the run's end state, for the run ends there.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "common/modal_faenger.hpp"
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
#include "shell/rechner/kleine_dialoge_dialog.hpp"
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
    double zeit_kleinster = -1;  // s from the start: the least distance
    double v_kleinster = 0;   // m/s: the speed relative to the planet there
    double zustand[8] = {};   // probe (x, y, vx, vy) and planet (x, y, vx, vy) there, m and m/s
    double eintritt = -1;     // s from the start: first inside the sphere of influence
    double v_eintritt = 0;    // m/s: the speed relative to the planet then
    int eintritte = 0;        // entries into the sphere of influence
    double austritt = -1;     // s from the start: first outside it again after being inside
    double v_austritt = 0;    // m/s: the speed relative to the planet then
    double zuendung = -1;     // s: the burn
    double nach_zuendung[4] = {};  // probe (x, y, vx, vy) right after the burn, m and m/s
    bool aufschlag = false;   // came below the planet's radius
};

// How the separate integration fires its burn.
enum class Zuendung {
    Anflug,     // at the first point closer to the planet's centre than the distance given
    Rueckflug,  // at the first point farther from it (a path followed back in time)
};

// The passage from a heliocentric state of probe and planet (the state the
// window saved at the edge of the sphere of influence, or the run's end
// state, also with the velocities reversed to follow the path back in
// time): the Sun fixed at the origin, the planet pulled by the
// Sun, the probe by both, by a fourth-order Runge-Kutta integration with
// steps of at most 1000 s and at most 1/500 of the time the probe needs to
// cover its distance from the planet at its relative speed. The burn changes
// the probe's speed by dv along its own velocity at the first point closer
// than `zuendabstand` to the planet's centre (0: no burn), or farther on a
// path followed back; on the way there the steps shrink with the distance
// left, so that the burn fires within a second's flight of that distance.
Passage rk4_passage(const Himmelskoerper& sonde, const Himmelskoerper& planet, double dauer, double zuendabstand,
                    double dv, double masse = M_jupiter, double radius = R_jupiter,
                    Zuendung art = Zuendung::Anflug)
{
    double y[8] = {sonde.Px, sonde.Py, sonde.vx, sonde.vy, planet.Px, planet.Py, planet.vx, planet.vy};
    const auto ableitung = [masse](const double* z, double* f) {
        const double rp = std::hypot(z[4], z[5]), rs = std::hypot(z[0], z[1]);
        const double dx = z[0] - z[4], dy = z[1] - z[5], d = std::hypot(dx, dy);
        const double ap = -G * M_sonne / (rp * rp * rp), as = -G * M_sonne / (rs * rs * rs);
        const double ad = -G * masse / (d * d * d);
        f[0] = z[2];
        f[1] = z[3];
        f[2] = as * z[0] + ad * dx;
        f[3] = as * z[1] + ad * dy;
        f[4] = z[6];
        f[5] = z[7];
        f[6] = ap * z[4];
        f[7] = ap * z[5];
    };
    const double rsoi = std::hypot(planet.Px, planet.Py) * std::pow(masse / M_sonne, 0.4);
    Passage p;
    bool innen = false;
    for (double t = 0; t < dauer;) {
        const double d = std::hypot(y[0] - y[4], y[1] - y[5]);
        if (!innen && d < rsoi) {
            innen = true;
            ++p.eintritte;
            if (p.eintritt < 0) {
                p.eintritt = t;
                p.v_eintritt = std::hypot(y[2] - y[6], y[3] - y[7]);
            }
        } else if (innen && d > rsoi) {
            innen = false;
            if (p.austritt < 0) {
                p.austritt = t;
                p.v_austritt = std::hypot(y[2] - y[6], y[3] - y[7]);
            }
        }
        if (zuendabstand > 0 && p.zuendung < 0 && (art == Zuendung::Anflug ? d < zuendabstand : d > zuendabstand)) {
            const double v = std::hypot(y[2], y[3]);
            y[2] += dv * y[2] / v;
            y[3] += dv * y[3] / v;
            p.zuendung = t;
            std::copy(y, y + 4, p.nach_zuendung);
        }
        const double vr = std::hypot(y[2] - y[6], y[3] - y[7]);
        if (d < p.kleinster) {
            p.kleinster = d;
            p.zeit_kleinster = t;
            p.v_kleinster = vr;
            std::copy(y, y + 8, p.zustand);
        }
        if (d < radius) {
            p.aufschlag = true;
            break;
        }
        double h = std::min(1000.0, 0.002 * d / vr);
        if (zuendabstand > 0 && p.zuendung < 0)
            h = std::min(h, std::max(1.0, std::fabs(d - zuendabstand) / vr));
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
    // The orbit after the burn, relative to Jupiter, where the run ends at
    // the clouds: its periapsis lies below them, the probe still
    // approaches it.
    bool naehert_sich = false;
    EXPECT_LT(periapsis(d.EinschwenkSonde, naehert_sich), R_jupiter);
    EXPECT_TRUE(naehert_sich);

    // So both passages are impacts: no orbit after the burn is offered, and
    // the least distance is the surface (0,0 km), in the fly-by row too.
    EXPECT_EQ(anzahl(t, kEinschwenkAufschlag), 2);
    EXPECT_TRUE(Enthaelt(t, "Raumsonde schlägt auf dem Ziel auf!"));
    EXPECT_FALSE(Enthaelt(t, "Bahn Solar nach Abbremsung:"));
    EXPECT_FALSE(Enthaelt(t, "Bahn planetozentrisch"));
    const int vorbeiflug = zeile(t, "Vorbeiflug 1:");
    ASSERT_GT(vorbeiflug, 0);
    EXPECT_EQ(t.Cell(1, zeile(t, "Distanz:", vorbeiflug)), "0,0 km");

    // The probe was inside the sphere of influence from its entry to the
    // impact, where the run ends (the reference: 31 days, the burn some 56
    // minutes before the impact), not for the time of its entry. The text is
    // cut to the hour, and the window's entry and impact fall within a
    // 1000-s step of the reference's. The run ended at the impact within its
    // time limit, both counted from the departure; its times go by the
    // state before each step, one step of 1000 s behind the state.
    const double drinnen = dauer(t.Cell(1, zeile(t, "Aufenthaltsdauer in der Einflussphäre:")));
    EXPECT_NEAR(drinnen + 1800, mit.zeit_kleinster - mit.eintritt, 2 * 3600.0);
    EXPECT_GT(drinnen, 30 * 86400.0);
    const double zeit = tabtest::Zahl(t.Cell(2, zeile(t, "Simulationszeit")));
    const double grenze = tabtest::Zahl(t.Cell(2, zeile(t, "Maximale Simulationsdauer")));
    EXPECT_NEAR(zeit + 1000, d.GesicherteSonde.Zeit + mit.zeit_kleinster, 300);
    EXPECT_LE(zeit, grenze);
    EXPECT_NEAR(grenze, d.GesicherteSonde.Zeit + dauer_passage, 1);

    // The run ends where the probe meets the clouds: the window's end state
    // (the probe relative to Jupiter) lies on them, and the speed rows are
    // those of that moment. The reference: the separate integration's
    // speed just below the clouds, carried to them by energy conservation
    // in Jupiter's frame, v^2 = v_1^2 + 2 mu (1/R - 1/r_1). The window's
    // scheme moves each step with the step's mean velocity, so the velocity
    // that goes with a position is that of half a step (0,5 s near the
    // planet, some 30 km up) before it; its contact speed is the fall's
    // speed there. The run stopped up to a step's fall below the clouds
    // reported up to a step's gain (25 m/s) more; this one 18 km below them
    // and 8 m/s faster.
    const double mu = G * M_jupiter;
    const double v_kontakt =
        std::sqrt(mit.v_kleinster * mit.v_kleinster + 2 * mu * (1 / R_jupiter - 1 / mit.kleinster));
    const double v_halber_schritt =
        std::sqrt(v_kontakt * v_kontakt - 2 * mu * (1 / R_jupiter - 1 / (R_jupiter + v_kontakt * 0.5)));
    const Himmelskoerper& relativ = d.EinschwenkSonde;
    EXPECT_NEAR(std::hypot(relativ.Px, relativ.Py), R_jupiter, 1);
    const double v_relativ = tabtest::Zahl(t.Cell(1, zeile(t, "Solare Maximalgeschwindigkeit bei der Annäherung:")));
    EXPECT_NEAR(v_relativ, v_halber_schritt, 3);
    EXPECT_NEAR(v_relativ, std::hypot(relativ.vx, relativ.vy), 0.1);
    EXPECT_NEAR(tabtest::Zahl(t.Cell(1, zeile(t, "Maximale Differenz zur Fluchtgeschwindigkeit:"))),
                std::sqrt(2 * mu / R_jupiter) - v_halber_schritt, 3);
    EXPECT_NEAR(tabtest::Zahl(t.Cell(1, zeile(t, "Geschwindigkeit:", vorbeiflug))),
                std::sqrt(2 * mu / R_jupiter) - v_halber_schritt, 3);
    // Around the Sun: the end state's speed, in both rows.
    const double v_sonne = std::hypot(relativ.vx + d.EinschwenkPlanet.vx, relativ.vy + d.EinschwenkPlanet.vy);
    EXPECT_NEAR(tabtest::Wert(t, "Aktuelle Geschwindigkeit"), v_sonne, 0.1);
    EXPECT_NEAR(tabtest::Wert(t, "Geschwindigkeit bei Sim-Ende:"), v_sonne, 0.1);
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

    // The path after the burn: the run ends at its closest approach, where
    // the two-body orbit through the run's end state has its periapsis.
    bool naehert_sich = false;
    const double rp = periapsis(d.EinschwenkSonde, naehert_sich);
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

// The body with its velocity reversed: its path followed back in time.
Himmelskoerper umgekehrt(Himmelskoerper k)
{
    k.vx = -k.vx;
    k.vy = -k.vy;
    return k;
}

// Body `i` (0 the probe, 1 the planet) of a state of the separate
// integration, with the mass and radius of `art`.
Himmelskoerper koerper_aus(const double* zustand, int i, const Himmelskoerper& art)
{
    Himmelskoerper k = art;
    k.Px = zustand[4 * i];
    k.Py = zustand[4 * i + 1];
    k.vx = zustand[4 * i + 2];
    k.vy = zustand[4 * i + 3];
    return k;
}

// The heliocentric periapsis and apoapsis (m) of the orbit through a
// position and velocity around the Sun: a = -mu / (2 eps),
// e = sqrt(1 + 2 eps h^2 / mu^2), a (1 -+ e).
void sonnenbahn(const double* zustand, double& peri, double& apo)
{
    const double mu = G * M_sonne;
    const double x = zustand[0], y = zustand[1], vx = zustand[2], vy = zustand[3];
    const double energie = (vx * vx + vy * vy) / 2 - mu / std::hypot(x, y);
    const double h = x * vy - y * vx;
    const double a = -mu / (2 * energie), e = std::sqrt(1 + 2 * energie * h * h / (mu * mu));
    peri = a * (1 - e);
    apo = a * (1 + e);
}

// "Berechnen" at Mars (outward, 149,6 → 227,94 Mill. km, 32 850 m/s) and at
// the Earth (inward, 227,94 → 149,6 Mill. km, 21 380 m/s), offset 0, step
// 100 s, the burn dialog's -1000 m/s along the probe's velocity 150 000 km
// above the surface. The burn fires 150 000 km out; the probe passes the
// planet some ten hours later, about 20 500 km (Mars) and 77 800 km (Earth)
// above it. Every row of the report describes that one passage, as the
// separate integration finds it: the least distance and the speeds there,
// and the run's end state, time, orbits and sphere-of-influence figures,
// for the run ends at that closest approach. The report gave 54 314,5 and
// 86 074,6 km for the least distance (a follow of the path after the burn
// stopped where the step was refined on the way in), and after that was
// mended its end state, "Simulationszeit" (216 d 15 h against "Flugzeit is
// zum Ziel" 217 d 1 h at Mars), the relative orbit's periapsis (20 519,1 against 20 512,6 km), the time in
// the sphere of influence and the change of speed there were still taken
// at the burn.
TEST_F(EinschwenkAnnaeherung, JedeZeileBeschreibtDieEinePassageNachDerZuendung)
{
    struct Fall {
        int planet;
        double start, ziel, v;
        // The window's first-order steps of 100 s against the separate
        // integration over the whole passage from the run's start: Mars's
        // 3 days shift the closest approach by some ten km, the Earth's 278
        // days (its passage starts at the departure) by some 2 100 km (an
        // Euler integration of our own with these steps gives the window's
        // figures and comes to the reference as the step shrinks). So much
        // drift moves the Earth's passage by some 0,0003 Mill. km around the
        // Sun, its time by some 100 s and its speeds by some 30 m/s; Mars's
        // by a few seconds and some 0,1 m/s.
        double toleranz_passage_km;
        double toleranz_zeit;  // s: the time of the closest approach
        double toleranz_v;     // m/s: heliocentric speed and the change of speed in the sphere of influence
        double toleranz_bahn;  // Mill. km: periapsis and apoapsis of the solar orbit
    };
    const Fall faelle[] = {
        {static_cast<int>(Planetnamen::Mars), 149.6, 227.94, 32850, 100, 30, 2, 0.01},
        {static_cast<int>(Planetnamen::Erde), 227.94, 149.6, 21380, 3000, 300, 40, 0.3},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(Planetentabelle[fall.planet].Name);
        const double masse = Planetentabelle[fall.planet].Masse;
        const double radius = Planetentabelle[fall.planet].Radius * 1000.0;
        const double mu = G * masse;

        TEinschwenkenForm& f = oeffnen();
        f.Liste->setCurrentIndex(fall.planet);
        emit f.Liste->activated(fall.planet);
        ASSERT_EQ(f.Masse->Value(), masse);
        f.Startentfernung->SetValue(fall.start);
        f.Zielentfernung->SetValue(fall.ziel);
        f.startgeschwindigkeit->SetValue(fall.v);
        f.simdauer->SetValue(1000);
        f.Genauigkeit->SetValue(100);
        f.offsetstart->SetValue(0);
        MeldungsFaenger m;
        f.Aktion("Berechnen")->trigger();
        ASSERT_TRUE(m.texte.isEmpty()) << m.texte.join('|').toStdString();
        const TEinschwenken& d = EinschwenkDaten();
        const erg::TErgebnisTabelle& t = erg::ErgTab();
        ASSERT_EQ(t.Cell(1, zeile(t, "Raumsonde trat in einen Orbit ein:")), "Nein");
        const int solar = zeile(t, "Bahn Solar nach Abbremsung:");
        ASSERT_GT(solar, 0);
        const double minimaldistanz = tabtest::Zahl(t.Cell(1, zeile(t, "Minimaldistanz", solar)));
        const double zuendung_km = tabtest::Zahl(t.Cell(1, zeile(t, "Distanz des ΔV-Manövers:")));
        const int vorbeiflug = zeile(t, "Vorbeiflug 1:");
        ASSERT_GT(vorbeiflug, 0);
        const int relativ = zeile(t, "Bahnelemente relativ zum Planeten");
        ASSERT_GT(relativ, 0);

        // The burn fires at the first step closer than the distance asked
        // for: within a 10-s step's approach below it.
        EXPECT_LE(zuendung_km, 150000);
        EXPECT_GT(zuendung_km, 150000 - 100);

        // The run's end state (the window keeps the probe relative to the
        // planet, and the planet).
        Himmelskoerper sonde = d.EinschwenkSonde;
        sonde.Px += d.EinschwenkPlanet.Px;
        sonde.Py += d.EinschwenkPlanet.Py;
        sonde.vx += d.EinschwenkPlanet.vx;
        sonde.vy += d.EinschwenkPlanet.vy;
        const Himmelskoerper& planet = d.EinschwenkPlanet;
        const double ende = std::hypot(d.EinschwenkSonde.Px, d.EinschwenkSonde.Py);
        const double ende_km = (ende - radius) / 1000;

        // 1. The end state is the closest approach of its path: followed two
        // days on, and two hours back in time, by the separate integration,
        // the probe moves away from the planet both ways (the window's last
        // steps take 1 s there, the reference's about 10 s).
        const Passage vor = rk4_passage(sonde, planet, 2 * 86400.0, 0, 0, masse, radius);
        const Passage rueck = rk4_passage(umgekehrt(sonde), umgekehrt(planet), 7200, 0, 0, masse, radius);
        ASSERT_FALSE(vor.aufschlag);
        EXPECT_LT(std::max(vor.zeit_kleinster, rueck.zeit_kleinster), 10);
        EXPECT_GT(std::min(vor.kleinster, rueck.kleinster), ende - 50);

        // 2. Every row of the passage shows that state. The least distance,
        // as height above the surface, in its three rows and the periapsis
        // of the orbit relative to the planet; the relative speed there and
        // its margin below the escape speed sqrt(2 mu / r); the time in
        // "Simulationszeit", "Flugzeit is zum Ziel" and the fly-by row.
        EXPECT_NEAR(minimaldistanz, ende_km, 0.05);
        EXPECT_NEAR(tabtest::Zahl(t.Cell(1, zeile(t, "Minimaldistanz Annäherung:"))), minimaldistanz, 0.05);
        EXPECT_NEAR(tabtest::Zahl(t.Cell(1, zeile(t, "Distanz:", vorbeiflug))), minimaldistanz, 0.05);
        EXPECT_NEAR(tabtest::Zahl(t.Cell(1, zeile(t, "Periapsis", relativ))), minimaldistanz, 0.1);
        EXPECT_EQ(anzahl(t, "Vorbeiflug 1:"), 1);
        EXPECT_EQ(zeile(t, "Vorbeiflug 2:"), -1);  // one passage, one fly-by
        // The probe never left the sphere of influence.
        EXPECT_EQ(zeile(t, "Winkel zwischen den Bahnen bei Verlassen der Einflussphäre:"), -1);
        EXPECT_NEAR(tabtest::Zahl(t.Cell(1, zeile(t, "Solare Maximalgeschwindigkeit bei der Annäherung:"))),
                    vor.v_kleinster, 1);
        const double flucht = std::sqrt(2 * mu / ende) - vor.v_kleinster;
        const double flucht_bericht =
            tabtest::Zahl(t.Cell(1, zeile(t, "Maximale Differenz zur Fluchtgeschwindigkeit:")));
        EXPECT_NEAR(flucht_bericht, flucht, 0.1);
        EXPECT_NEAR(tabtest::Zahl(t.Cell(1, zeile(t, "Geschwindigkeit:", vorbeiflug))), flucht, 0.1);
        const int sim_zeile = zeile(t, "Simulationszeit");
        const int flug_zeile = zeile(t, "Flugzeit is zum Ziel:");
        const double simulationszeit = tabtest::Zahl(t.Cell(2, sim_zeile));
        EXPECT_NEAR(tabtest::Zahl(t.Cell(2, flug_zeile)), simulationszeit, 0.5);
        EXPECT_EQ(t.Cell(1, flug_zeile), t.Cell(1, sim_zeile));
        EXPECT_EQ(t.Cell(1, zeile(t, "Zeitpunkt:", vorbeiflug)), t.Cell(1, sim_zeile));

        // 3. The whole passage from the run's own start state (at the edge of
        // the sphere of influence, or the departure), with the burn at the
        // height the report gives: the least distance, and where and when the
        // run ends. Its times go by the state before each step: one step of
        // 100 s behind the state.
        const Passage ganz = rk4_passage(d.GesicherteSonde, d.GesicherterPlanet, 2 * d.Vorlauf(),
                                         radius + zuendung_km * 1000, -1000, masse, radius);
        ASSERT_FALSE(ganz.aufschlag);
        EXPECT_EQ(ganz.eintritte, 1);
        EXPECT_NEAR(minimaldistanz, (ganz.kleinster - radius) / 1000, fall.toleranz_passage_km);
        EXPECT_NEAR(simulationszeit + 100, d.GesicherteSonde.Zeit + ganz.zeit_kleinster, fall.toleranz_zeit);
        // The probe around the Sun at that approach: its distance and speed
        // (two rows each). The solar orbit after the burn is the one the
        // burn made: through the state right after it (at the approach the
        // planet's pull would add its own speed to an orbit around the Sun).
        const double r_sonne = std::hypot(ganz.zustand[0], ganz.zustand[1]) / 1e9;
        const double v_sonne = std::hypot(ganz.zustand[2], ganz.zustand[3]);
        EXPECT_NEAR(tabtest::Wert(t, "Aktuelle Entfernung"), r_sonne, 0.006);
        EXPECT_NEAR(tabtest::Wert(t, "Entfernung bei Sim-Ende:"), r_sonne, 0.006);
        EXPECT_NEAR(tabtest::Wert(t, "Aktuelle Geschwindigkeit"), v_sonne, fall.toleranz_v);
        EXPECT_NEAR(tabtest::Wert(t, "Geschwindigkeit bei Sim-Ende:"), v_sonne, fall.toleranz_v);
        double peri = 0, apo = 0;
        sonnenbahn(ganz.nach_zuendung, peri, apo);
        EXPECT_NEAR(tabtest::Zahl(t.Cell(1, zeile(t, "Periapsis", solar))), peri / 1e9, fall.toleranz_bahn);
        EXPECT_NEAR(tabtest::Zahl(t.Cell(1, zeile(t, "Apoapsis", solar))), apo / 1e9, fall.toleranz_bahn);
        // In the sphere of influence from the entry to the approach (the
        // text cut to the hour; the window notes the entry after a step of
        // 10 s), and the relative speed gained there.
        const double drinnen = dauer(t.Cell(1, zeile(t, "Aufenthaltsdauer in der Einflussphäre:")));
        EXPECT_NEAR(drinnen + 1800, ganz.zeit_kleinster - ganz.eintritt, 1800 + 60);
        const double zuwachs = tabtest::Wert(t, "Geschwindigkeitsdifferenz am Rand der Einflußphäre:");
        EXPECT_NEAR(zuwachs, ganz.v_kleinster - ganz.v_eintritt, fall.toleranz_v);

        // 4. The same two figures from the closest approach of the path
        // through the run's end state back in time (the burn undone at its
        // height, on to the edge of the sphere of influence), free of the
        // drift of the Earth's long passage: the window's steps of 1 to 10 s
        // over these two or three days move the edge by some minutes.
        const Passage zurueck =
            rk4_passage(umgekehrt(koerper_aus(vor.zustand, 0, sonde)), umgekehrt(koerper_aus(vor.zustand, 1, planet)),
                        4 * 86400.0, radius + zuendung_km * 1000, 1000, masse, radius, Zuendung::Rueckflug);
        ASSERT_GT(zurueck.zuendung, 0);
        ASSERT_GT(zurueck.austritt, 0);
        EXPECT_NEAR(drinnen + 1800, zurueck.austritt, 1800 + 600);
        EXPECT_NEAR(zuwachs, vor.v_kleinster - zurueck.v_austritt, 5);

        // The ignition-distance table computes the same passage without the
        // preparation: its row for the same 150 000 km has the report's least
        // distance and margin.
        BeimNaechstenModalen<anwendung::TTabelleneingabe>([](anwendung::TTabelleneingabe* b) {
            b->ende->SetValue(b->start->Value());
            b->accept();
        });
        f.Aktion("TabelleZnddistanz1")->trigger();
        ASSERT_EQ(tabtest::Zeilen(t), 1);
        EXPECT_EQ(tabtest::Zahl(t.Cell(0, 1)), 150000);
        EXPECT_NEAR(tabtest::Zahl(t.Cell(1, 1)), minimaldistanz, 0.05);
        EXPECT_NEAR(tabtest::Zahl(t.Cell(2, 1)), flucht_bericht, 0.05);

        // So does the angle table: its row for 0 degrees (the burn along the
        // probe's velocity, as in the report). Mars only: its 37 passages
        // start at the edge of the sphere of influence, the Earth's at the
        // departure.
        if (fall.planet == static_cast<int>(Planetnamen::Mars)) {
            f.Aktion("BerechneVektoren")->trigger();
            ASSERT_EQ(tabtest::Zeilen(t), 37);
            EXPECT_EQ(tabtest::Zahl(t.Cell(0, 1)), 0);
            EXPECT_NEAR(tabtest::Zahl(t.Cell(1, 1)), minimaldistanz, 0.05);
            EXPECT_NEAR(tabtest::Zahl(t.Cell(2, 1)), flucht_bericht, 0.05);
        }
        delete &f;
    }
}

}  // namespace
