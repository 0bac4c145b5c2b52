// The low-thrust gravity-loss computation: the preparation of a run, the
// comparison with the impulsive manoeuvre (Hohmann transfer, C3 burn) against
// vis-viva worked by hand, the one- and two-phase flights, the n-orbits loop
// with its widening windows and its stop, the sweep table and the chart.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "common/zeile_nach_titel.hpp"
#include "charts/xygrafik.hpp"
#include "core/keepalive.hpp"
#include "core/simulation/simulation.hpp"
#include "core/zahlenformat.hpp"
#include "lowthrust/ion/niedrigschub.hpp"

namespace {

// The Earth of the planet table: 5.9722e24 kg, 6378 km.
constexpr double kMasse = 5.9722e24;
constexpr double kRadius = 6378;
const double kMu = 6.67408e-11 * kMasse;

NiedrigschubKoerper erde_niedrigschub() { return {kMasse, kRadius}; }

// Vis-viva (m/s) at the centre distance r on the orbit of the centre
// distances rp, ra (m).
double visviva(double r, double rp, double ra) { return std::sqrt(kMu * (2 / r - 2 / (rp + ra))); }
double hoehe_m(double km) { return (km + kRadius) * 1000; }

struct Gravitationsverlust : ::testing::Test {
    void SetUp() override
    {
        SimulationsdatenZuruecksetzen();
        SimulationAbbruchZuruecksetzen();
        KeepAliveZuruecksetzen();
        GrafikModulZuruecksetzen();
    }
    void TearDown() override
    {
        SimulationsdatenZuruecksetzen();
        SimulationAbbruchZuruecksetzen();
        KeepAliveZuruecksetzen();
        GrafikModulZuruecksetzen();
    }
    static std::string wert(const erg::TErgebnisTabelle& t, const std::string& label, int spalte = 1)
    {
        return ZelleNachTitel(t, label, spalte, "<fehlt: " + label + ">");
    }
    // A number cell in German notation ("-1.234,5").
    static double zahl(const erg::TErgebnisTabelle& t, const std::string& label)
    {
        std::string s;
        for (char c : wert(t, label))
            if (c != '.')
                s += c == ',' ? '.' : c;
        char* ende = nullptr;
        const double x = std::strtod(s.c_str(), &ende);
        EXPECT_TRUE(!s.empty() && *ende == 0) << label << ": " << wert(t, label);
        return x;
    }
    // A low orbit of 200 x 200 km that is quick to fly: an orbit takes
    // 2 pi sqrt(a^3 / mu) = 5309,6 s.
    static NiedrigschubEingabe niedrig()
    {
        NiedrigschubEingabe e;
        e.StartApo = 200;
        e.ZielPeri = 1000;
        e.ZielApo = 1000;
        e.simstep = 5;
        e.simdauer = 5;
        return e;
    }
};

TEST_F(Gravitationsverlust, VorbereitungDesLaufs)
{
    // Apsides entered the wrong way round swap in the record and in the
    // fields; the start speed is vis-viva at the start height on the start
    // orbit; the probe sits on the -x axis flying +y.
    NiedrigschubEingabe e;
    e.StartPeri = 35786;
    e.StartApo = 200;
    e.ZielPeri = 40000;
    e.Startentfernung = 1000;
    e.Anzahl = 2.6;
    NiedrigschubVorbereiten(e, erde_niedrigschub());
    EXPECT_EQ(e.StartPeri, 200);
    EXPECT_EQ(e.StartApo, 35786);
    EXPECT_EQ(e.ZielPeri, 35786);
    EXPECT_EQ(e.ZielApo, 40000);
    EXPECT_EQ(Niedrigschubbetrieb.StartPeri, 200);
    EXPECT_EQ(Niedrigschubbetrieb.ZielApo, 40000);
    EXPECT_EQ(Niedrigschubbetrieb.Modus, 1);
    const double v = visviva(hoehe_m(1000), hoehe_m(200), hoehe_m(35786));  // 9575,65 m/s
    EXPECT_NEAR(Niedrigschubsim.Startgeschwindigkeit, 9575.65, 0.01);
    EXPECT_NEAR(Niedrigschubsonde.vy, v, 1e-6);
    EXPECT_DOUBLE_EQ(Niedrigschubsonde.Px, -hoehe_m(1000));
    EXPECT_EQ(Niedrigschubsonde.Radius, kRadius);
    EXPECT_EQ(Niedrigschubsim.Maxzeit, 240 * 3600);
    // Flying tangentially, the probe starts at the periapsis of its orbit.
    EXPECT_NEAR(Niedrigschubsim.Startbahn.Peri, hoehe_m(1000), 1);
    EXPECT_EQ(Niedrigschubtriebwerk.Anzahl, 3);
    EXPECT_NEAR(Niedrigschubtriebwerk.Durchsatz, 420.0 / 3150, 1e-15);

    // In a C3 mode the target apoapsis is the C3 and never swaps; braking
    // negates thrust and flow; a negative start height starts on the +x
    // side at the same height, flying -y.
    e.ModusOp = 1;
    e.ZielApo = 1;
    e.Abbremsen = true;
    e.Startentfernung = -1000;
    NiedrigschubVorbereiten(e, erde_niedrigschub());
    EXPECT_EQ(e.ZielApo, 1);
    EXPECT_TRUE(Niedrigschubbetrieb.C3Modus);
    EXPECT_EQ(Niedrigschubbetrieb.ZielC3, 1);
    EXPECT_EQ(Niedrigschubtriebwerk.Schub, -420);
    EXPECT_LT(Niedrigschubtriebwerk.Durchsatz, 0);
    EXPECT_DOUBLE_EQ(Niedrigschubsonde.Px, hoehe_m(1000));
    EXPECT_NEAR(Niedrigschubsonde.vy, -v, 1e-6);
}

TEST_F(Gravitationsverlust, PruefungUndStartfrage)
{
    const struct {
        double NiedrigschubEingabe::*feld;
        double wert;
        const char* name;
    } faelle[] = {{&NiedrigschubEingabe::simstep, 0, "simstep"},
                  {&NiedrigschubEingabe::simstep, std::nan(""), "simstep"},
                  {&NiedrigschubEingabe::spezifischertImpuls, 0, "spezifischertImpuls"},
                  {&NiedrigschubEingabe::Startmasse, 0, "Startmasse"},
                  {&NiedrigschubEingabe::Anzahl, -1, "Anzahl"},
                  {&NiedrigschubEingabe::simdauer, -1, "simdauer"},
                  // beyond the apoapsis there is no speed of the start orbit
                  // (vis-viva has no root beyond 2a = 48742 km from the centre)
                  {&NiedrigschubEingabe::Startentfernung, 50000, "Startentfernung"}};
    for (const auto& f : faelle) {
        NiedrigschubEingabe e;
        e.*f.feld = f.wert;
        const Eingabefehler fehler = NiedrigschubPruefen(e, erde_niedrigschub());
        EXPECT_EQ(fehler.Feld, f.name) << fehler.Meldung;
        EXPECT_FALSE(fehler.Meldung.empty());
        erg::TErgebnisTabelle t;
        erg::SetGridHeader(t, {"vorher"});
        EXPECT_THROW(NiedrigschubBerechnen(e, erde_niedrigschub(), t), Rechenfehler) << f.name;
        EXPECT_EQ(t.Cell(0, 0), "vorher");
    }
    EXPECT_FALSE(NiedrigschubPruefen(NiedrigschubEingabe{}, erde_niedrigschub()));
    EXPECT_TRUE(NiedrigschubPruefen(NiedrigschubEingabe{}, {0, kRadius}));

    // The number of orbits counts only in the n-orbits modes (2, 3); the
    // other modes neither show nor use it.
    for (const double n : {-1.0, 1e9, std::nan("")})
        for (int modus = 0; modus < 4; ++modus) {
            NiedrigschubEingabe e;
            e.ModusOp = modus;
            e.Umlaeufe = n;
            const Eingabefehler fehler = NiedrigschubPruefen(e, erde_niedrigschub());
            EXPECT_EQ(fehler.Feld, modus >= 2 ? "Umlaeufe" : "") << n << " im Modus " << modus;
        }

    // Beyond twice the semi-major axis from the centre the start orbit has no
    // speed: 2a = 200 + 35786 + 2 * 6378 = 48742 km, a height of 42364 km.
    for (const auto& [h, fehler] : {std::pair{42363.0, false}, std::pair{42365.0, true}, std::pair{-42365.0, true}}) {
        NiedrigschubEingabe e;
        e.Startentfernung = h;
        const Eingabefehler f = NiedrigschubPruefen(e, erde_niedrigschub());
        EXPECT_EQ(f.Feld, fehler ? "Startentfernung" : "") << h;
        if (fehler) {
            EXPECT_NE(f.Meldung.find("doppelte große Halbachse der Startbahn"), std::string::npos) << f.Meldung;
        }
    }

    // |Startentfernung| is compared with the start orbit.
    const struct {
        double h;
        bool frage;
    } starts[] = {{100, true}, {200, false}, {35786, false}, {-300, false}, {-100, true}, {35787, true}};
    for (const auto& s : starts) {
        NiedrigschubEingabe e;
        e.Startentfernung = s.h;
        EXPECT_EQ(!NiedrigschubStartFrage(e).empty(), s.frage) << s.h;
        std::swap(e.StartPeri, e.StartApo);
        EXPECT_EQ(!NiedrigschubStartFrage(e).empty(), s.frage) << s.h << " (Apsiden vertauscht)";
    }
    NiedrigschubEingabe e;
    e.Startentfernung = 100;
    EXPECT_EQ(NiedrigschubStartFrage(e), "Startfentfernung 100,00 liegt nicht innerhalb der Startbahn (200,00 x "
                                         "35786,00).\rTrotzdem fortfahren");
}

// Inputs that gave NaN or INF rows are refused at their field: masses that
// leave no propellant, engines that burn it all (or the end mass) in one
// step, and values beyond the common input limit.
TEST_F(Gravitationsverlust, MassenVerbrauchUndGrenzen)
{
    // The default engine burns 420 N / 3150 m/s = 0,1333 kg/s: with 2000 kg
    // of propellant above an end mass of 2500 kg a step of 15 000 s burns it
    // all; above an end mass of 100 kg, a step of 750 s burns 100 kg.
    const std::string ohne_treibstoff = "Die Startmasse muss größer als die Endmasse sein.";
    const std::string verbrauch = "Die Triebwerke verbrauchen in einem Rechenschritt so viel wie der ganze "
                                  "Treibstoff oder die Endmasse: Schub, spezifischer Impuls und Schrittweite passen "
                                  "nicht zusammen.";
    const struct {
        void (*aendern)(NiedrigschubEingabe&);
        const char* feld;  // "": accepted
        std::string meldung;
    } faelle[] = {
        {[](NiedrigschubEingabe& e) { e.Startmasse = 1e-10; }, "Startmasse", ohne_treibstoff},
        {[](NiedrigschubEingabe& e) { e.Startmasse = 2500; }, "Startmasse", ohne_treibstoff},
        {[](NiedrigschubEingabe& e) { e.Leermasse = 0; }, "Leermasse", "Die Endmasse muss größer als 0 kg sein."},
        {[](NiedrigschubEingabe& e) { e.spezifischertImpuls = 1e-10; }, "simstep", verbrauch},
        {[](NiedrigschubEingabe& e) { e.simstep = 15000; }, "simstep", verbrauch},
        {[](NiedrigschubEingabe& e) { e.simstep = 14000; }, "", ""},
        {[](NiedrigschubEingabe& e) { e.Leermasse = 100; e.simstep = 800; }, "simstep", verbrauch},
        {[](NiedrigschubEingabe& e) { e.Leermasse = 100; e.simstep = 700; }, "", ""},
        {[](NiedrigschubEingabe& e) { e.Abbremsen = true; e.Schub = -420; e.simstep = 15000; }, "simstep", verbrauch},
        {[](NiedrigschubEingabe& e) { e.Anzahl = 0; e.simstep = 15000; }, "", ""},
        {[](NiedrigschubEingabe& e) { e.Schub = 1e308; }, "Schub",
         "Der Wert „Schub“ darf höchstens 1.000.000.000.000 betragen."},
        {[](NiedrigschubEingabe& e) { e.ZielApo = 1e308; }, "ZielApo",
         "Der Wert „Zielbahn Apogäum“ darf höchstens 1.000.000.000.000 betragen."},
        {[](NiedrigschubEingabe& e) { e.ZielPeri = -1e13; }, "ZielPeri",
         "Der Wert „Zielbahn Perigäum“ darf höchstens 1.000.000.000.000 betragen."},
        {[](NiedrigschubEingabe& e) { e.simstep = 1e308; }, "simstep",
         "Der Wert „Schrittweite“ darf höchstens 1.000.000.000.000 betragen."},
    };
    for (const auto& f : faelle) {
        NiedrigschubEingabe e;
        f.aendern(e);
        const Eingabefehler fehler = NiedrigschubPruefen(e, erde_niedrigschub());
        EXPECT_EQ(fehler.Feld, f.feld) << fehler.Meldung;
        EXPECT_EQ(fehler.Meldung, f.meldung);
    }

    // Just inside the border the last step leaves 100 - 93,3 kg at least:
    // the velocity change stays a number, at most I ln(4500 / 6,7).
    NiedrigschubEingabe e = niedrig();
    e.Leermasse = 100;
    e.simstep = 700;
    e.simdauer = 100;
    e.ZielPeri = e.ZielApo = 400000;
    erg::TErgebnisTabelle t;
    NiedrigschubBerechnen(e, erde_niedrigschub(), t);
    const double dv = zahl(t, "Geschwindigkeitsänderung:");
    EXPECT_GT(dv, 0);
    EXPECT_LE(dv, 3150 * std::log(4500 / 6.6));
}

TEST_F(Gravitationsverlust, HohmannvergleichImApogaeum)
{
    // 200 x 35786 km -> 35786 km circular around the Earth, apogee burns.
    // One impulsive burn at the apogee: v_circ(r2) - v_apo = 3074,6 - 1597,3
    // = 1477,3 m/s (mu = G 5,9722e24, r1 = 6578 km, r2 = 42164 km).
    NiedrigschubEingabe e;
    e.simstep = 1;
    erg::TErgebnisTabelle t;
    const NiedrigschubErgebnis r = NiedrigschubBerechnen(e, erde_niedrigschub(), t);
    const double r2 = hoehe_m(35786);
    const double F = std::sqrt(kMu / r2) - visviva(r2, hoehe_m(200), r2);
    EXPECT_NEAR(F, 1477.27, 0.01);
    EXPECT_EQ(wert(t, "Geschwindigkeitsdifferenz Startbahn:"), "1.477,3");
    EXPECT_EQ(wert(t, "Geschwindigkeitsdifferenz Startbahn:", 2), "m/s");
    EXPECT_NEAR(r.Vergleich, F, 1e-6);
    EXPECT_EQ(r.Laeufe, 1);

    // The delivered change is the rocket equation of the mass left, more
    // than the impulsive burn; the extra effort is the difference.
    const double m = zahl(t, "Aktuelles Gewicht:");
    EXPECT_NEAR(Niedrigschubtriebwerk.Masse, m, 0.05);
    const double dv = 3150 * std::log(4500 / Niedrigschubtriebwerk.Masse);
    EXPECT_NEAR(r.Geschwindigkeitsaenderung, dv, 1e-9);
    EXPECT_NEAR(zahl(t, "Geschwindigkeitsänderung:"), dv, 0.05);
    EXPECT_GT(dv, F);
    EXPECT_NEAR(zahl(t, "Zusatzaufwand:"), dv - F, 0.05);
    EXPECT_NEAR(r.Zusatzaufwand, dv - F, 1e-9);

    // The default windows (35786 km around the apogee height) keep the
    // engine on all the time: the orbit opens before the perigee reaches the
    // target, and the run ends there, before the 2000 kg of propellant ran
    // out (0,1333 kg/s for 15000 s).
    EXPECT_LT(Niedrigschubsim.Endbahn.apo, 0);
    EXPECT_LT(Niedrigschubsim.Abbruchzeit, 15000);
    EXPECT_GT(m, 2500);
    EXPECT_NEAR(Niedrigschubsim.Gesamtzeit, (4500 - m) / (420.0 / 3150), 1.5);
    EXPECT_EQ(wert(t, "Startbahn:"), "200,0 x 35.786,0");
    EXPECT_EQ(wert(t, "Simulationszeit", 2), zahlen::Format("%.0n s", {Niedrigschubsim.Abbruchzeit}));
    EXPECT_EQ(wert(t, "Maximale Simulationsdauer"), "10 d ");
    EXPECT_EQ(wert(t, "Anzahl Triebwerke:"), "1");
    EXPECT_EQ(t.Cell(0, 0), "Parameter");
    EXPECT_EQ(t.Cell(2, 0), "Einheit");
}

TEST_F(Gravitationsverlust, C3ModusMitGebundenerEndbahn)
{
    // C3 = 1 km^2/s^2 from 200 x 35786 km with perigee burns, stopped after
    // half an hour: the end orbit is still bound.
    NiedrigschubEingabe e;
    e.ModusOp = 1;
    e.Modus = 0;
    e.ZielApo = 1;
    e.simstep = 1;
    e.simdauer = 0.5;
    erg::TErgebnisTabelle t;
    const NiedrigschubErgebnis r = NiedrigschubBerechnen(e, erde_niedrigschub(), t);
    // vis-viva at 6578 km: vP = 10238,8, escape 11008,6,
    // target sqrt(1e6 + 2 mu / r1) = 11053,9 m/s.
    EXPECT_EQ(wert(t, "Perigäumsgeschwindigkeit Startbahn"), "10.238,8");
    EXPECT_EQ(wert(t, "Fluchtgeschwindigkeit aus Startbahn:"), "11.008,6");
    EXPECT_EQ(wert(t, "Zielgeschwindigkeit aus Startbahn"), "11.053,9");
    EXPECT_EQ(wert(t, "Mindestgeschwindigkeitsdifferenz:"), "815,1");
    EXPECT_NEAR(r.Vergleich, 815.07, 0.01);
    EXPECT_EQ(wert(t, "Ziel-C3", 2), "km²/s²");
    EXPECT_EQ(wert(t, "Geschwindigkeitsdifferenz Startbahn:"), "<fehlt: Geschwindigkeitsdifferenz Startbahn:>");

    // A bound orbit of semi-major axis a has v_inf^2 = -mu / a: negative.
    const TOrbitalelements& b = Niedrigschubsim.Endbahn;
    ASSERT_GT(b.apo, 0);
    const double a = (b.Peri + b.apo) / 2;
    const double v_inf = zahl(t, "Geschwindigkeit im Unendlichen:");
    EXPECT_LT(v_inf, 0);
    EXPECT_NEAR(v_inf, -std::sqrt(kMu / a), 0.1);
    EXPECT_NEAR(zahl(t, "Erreichtes C3:"), -kMu / a / 1e6, 0.05);
    EXPECT_NEAR(zahl(t, "Perigäumsgeschwindigkeit Endbahn"), visviva(b.Peri, b.Peri, b.apo), 0.1);
    EXPECT_NEAR(zahl(t, "Zusatzaufwand:"), r.Geschwindigkeitsaenderung - r.Vergleich, 0.05);
}

TEST_F(Gravitationsverlust, ZweiPhasenUndAbbremsen)
{
    // "Zuerst Peri dann Apo": perigee burns until the apogee passes 1000 km,
    // then apogee burns until the perigee does; the clock runs on.
    NiedrigschubEingabe e = niedrig();
    e.Modus = 3;
    e.simstep = 1;
    e.simdauer = 24;
    e.Startbetrisbdistanz = 50;
    e.EndBetriebsdistanz = 50;
    erg::TErgebnisTabelle t;
    NiedrigschubBerechnen(e, erde_niedrigschub(), t);
    EXPECT_GT(NiedrigschubAnzeigehoehe(Niedrigschubsim.Endbahn.Peri), 1000);
    EXPECT_GT(NiedrigschubAnzeigehoehe(Niedrigschubsim.Endbahn.apo), 1000);
    EXPECT_LT(Niedrigschubsim.Abbruchzeit, 24 * 3600);
    EXPECT_LT(Niedrigschubsim.Gesamtzeit, Niedrigschubsim.Abbruchzeit);
    EXPECT_EQ(Niedrigschubbetrieb.Modus, 1);

    // With braking the same item is one phase of continuous thrust that
    // ends only on time (here from geostationary height for an hour).
    NiedrigschubEingabe b;
    b.StartPeri = 35786;
    b.Startentfernung = 35786;
    b.Modus = 3;
    b.Abbremsen = true;
    b.simstep = 1;
    b.simdauer = 1;
    NiedrigschubBerechnen(b, erde_niedrigschub(), t);
    EXPECT_NEAR(Niedrigschubsim.Abbruchzeit, 3601, 0.5);
    EXPECT_NEAR(Niedrigschubsim.Gesamtzeit, Niedrigschubsim.Abbruchzeit, 0.5);
    EXPECT_EQ(Niedrigschubbetrieb.Modus, 3);
    EXPECT_LT(NiedrigschubAnzeigehoehe(Niedrigschubsim.Endbahn.Peri), 35786 - 100);
}

TEST_F(Gravitationsverlust, UmlaufSchleife)
{
    // A 5-hour run on the 200 km orbit (5309,6 s per orbit) with a thrust too
    // small to matter logs 3 orbits. n = 1: each run widens the windows
    // threefold, 20 runs; n = 0: +100 km per run, 20 runs; n = 5: one run.
    // Each run's windows go to the caller before the run: run i (from 0) has
    // 10 * 3^i, 10 + 100 i or 10 km.
    const struct {
        double n;
        int laeufe;
        double fenster;  // the windows of the last run
        double (*fenster_im_lauf)(int);
    } faelle[] = {{1, 20, 10 * std::pow(3.0, 19), [](int i) { return 10 * std::pow(3.0, i); }},
                  {0, 20, 10 + 19 * 100, [](int i) { return 10.0 + 100 * i; }},
                  {5, 1, 10, [](int) { return 10.0; }}};
    for (const auto& f : faelle) {
        NiedrigschubEingabe e = niedrig();
        e.ModusOp = 2;
        e.Umlaeufe = f.n;
        e.Schub = 1e-6;
        e.simstep = 20;
        e.Startbetrisbdistanz = 10;
        e.EndBetriebsdistanz = 10;
        erg::TErgebnisTabelle t;
        std::vector<std::pair<double, double>> gezeigt;
        const NiedrigschubErgebnis r = NiedrigschubBerechnen(e, erde_niedrigschub(), t, [&gezeigt](const NiedrigschubEingabe& l) {
            gezeigt.emplace_back(l.Startbetrisbdistanz, l.EndBetriebsdistanz);
        });
        EXPECT_EQ(r.Laeufe, f.laeufe) << f.n;
        ASSERT_EQ(gezeigt.size(), static_cast<std::size_t>(f.laeufe)) << f.n;
        for (int i = 0; i < f.laeufe; ++i) {
            const double w = f.fenster_im_lauf(i);
            EXPECT_NEAR(gezeigt[static_cast<std::size_t>(i)].first, w, w * 1e-12) << f.n << ", Lauf " << i;
            EXPECT_NEAR(gezeigt[static_cast<std::size_t>(i)].second, w, w * 1e-12) << f.n << ", Lauf " << i;
        }
        EXPECT_EQ(Zwischenbahnenliste.size(), 3u) << f.n;
        EXPECT_NEAR(e.Startbetrisbdistanz, f.fenster, f.fenster * 1e-12) << f.n;
        EXPECT_NEAR(e.EndBetriebsdistanz, f.fenster, f.fenster * 1e-12) << f.n;
        EXPECT_NEAR(zahl(t, "Abstand zum Perigäum"), f.fenster, f.fenster * 1e-3) << f.n;
        EXPECT_EQ(wert(t, "Zwischenbahn 3:", 2), "km");
        EXPECT_EQ(wert(t, "Zwischenbahn 4:"), "<fehlt: Zwischenbahn 4:>");
    }

    // The stop command, given at the first KeepAlive() of the first run,
    // ends the loop after the run it stopped.
    SetzeKeepAliveTakt(1);
    SetzeKeepAlive([] { SimulationAnhalten(); });
    NiedrigschubEingabe e = niedrig();
    e.ModusOp = 2;
    e.Umlaeufe = 0;
    e.simstep = 0.01;
    e.simdauer = 100;
    erg::TErgebnisTabelle t;
    EXPECT_EQ(NiedrigschubBerechnen(e, erde_niedrigschub(), t).Laeufe, 1);
    EXPECT_EQ(KeepAliveSchritte(), 1);  // no step after the stop
    EXPECT_LT(Niedrigschubsim.Abbruchzeit, 100 * 3600);
    EXPECT_EQ(LetzterLauf().Grund, Laufende::Abbruch);
}

TEST_F(Gravitationsverlust, TabelleUndGrafik)
{
    // Thrust 1000 and 2000 N on the low orbit: two rows, the checked outputs
    // as columns; "Differenz Kreisbahn" repeats the velocity change.
    NiedrigschubEingabe e = niedrig();
    e.Modus = 0;
    e.ZielPeri = 200;
    erg::TErgebnisTabelle t;
    const std::vector<bool> aus{true, false, true, true, true, true, true};
    NiedrigschubTabellenSerien s = NiedrigschubTabelle(e, erde_niedrigschub(), 7, aus, 1000, 2000, 1000, t);
    ASSERT_EQ(t.RowCount(), 3);
    ASSERT_EQ(t.ColCount(), 7);
    EXPECT_EQ(t.Cell(0, 0), "Schub");
    EXPECT_EQ(t.Cell(1, 0), "Perigäum");
    EXPECT_EQ(t.Cell(6, 0), "Differenz Kreisbahn");
    EXPECT_EQ(t.Cell(0, 1), "1.000 N Schub");
    EXPECT_EQ(t.Cell(0, 2), "2.000 N Schub");
    EXPECT_EQ(t.Cell(5, 2), t.Cell(6, 2));
    EXPECT_EQ(t.Cell(5, 2), zahlen::Format("%.1n m/s", {3150 * std::log(4500 / Niedrigschubtriebwerk.Masse)}));
    EXPECT_EQ(t.Cell(4, 2), zahlen::Format("%.1n kg", {Niedrigschubtriebwerk.Masse}));
    EXPECT_EQ(e.Schub, 2000);  // the field keeps the last value
    EXPECT_EQ(s.Perigaeum.size(), 2u);
    EXPECT_TRUE(s.Apogaeum.empty());
    EXPECT_EQ(s.Masse.size(), 2u);
    EXPECT_EQ(s.Betriebszeit[1].X, 2000);
    EXPECT_EQ(s.Betriebszeit[1].Y, Niedrigschubsim.Abbruchzeit);
    // twice the thrust burns the same velocity change faster
    EXPECT_GT(s.Betriebszeit[0].Y, s.Betriebszeit[1].Y);
    // Plain scaling, also after an orbit chart with equal axes.
    GrafikSetAspekt(1);
    NiedrigschubTabellenGrafik(s);
    EXPECT_EQ(GrafikAktuell().aspekt, 0);
    ASSERT_EQ(GrafikAktuell().legenden.size(), 3u);
    EXPECT_EQ(GrafikAktuell().legenden[2], "Masse");

    // A step not above 0 gives the single row of the start value; the stop
    // flag ends the sweep before its next run, the rows so far kept.
    NiedrigschubTabelle(e, erde_niedrigschub(), 0, aus, 300, 100, 0, t);
    ASSERT_EQ(t.RowCount(), 2);
    EXPECT_EQ(t.Cell(0, 1), "300 km");
    SimulationAnhalten();
    NiedrigschubTabelle(e, erde_niedrigschub(), 6, aus, 1, 3, 1, t);
    EXPECT_EQ(t.RowCount(), 1);
    EXPECT_EQ(t.Cell(0, 0), "Anzahl");
    SimulationAbbruchZuruecksetzen();

    // The orbit chart: start and end orbit, one series per logged orbit,
    // coloured (255 div n)(k - 1) + $8000; an open orbit is left out.
    e = niedrig();
    e.Schub = 1e-6;
    e.simstep = 20;
    erg::TErgebnisTabelle b;
    NiedrigschubBerechnen(e, erde_niedrigschub(), b);
    ASSERT_EQ(Zwischenbahnenliste.size(), 3u);
    Zwischenbahnenliste[1].apo = -1e7;
    NiedrigschubGrafik();
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(g.legenden.size(), 4u);
    EXPECT_EQ(g.legenden[0], "Startbahn");
    EXPECT_EQ(g.legenden[1], "Endbahn");
    EXPECT_EQ(g.legenden[2], "Umlauf: 1");
    EXPECT_EQ(g.legenden[3], "Umlauf: 3");
    EXPECT_EQ(g.farben[2], 0x8000);
    EXPECT_EQ(g.farben[3], 85 * 2 + 0x8000);
    EXPECT_EQ(g.titel, "Simulation Niedrigschubantrieb");
    // The 200 km circle in km: x from -6578 to 6578.
    double xmin = 1e9, xmax = -1e9;
    for (const auto& p : g.serien[0]) {
        xmin = std::min(xmin, p.X);
        xmax = std::max(xmax, p.X);
    }
    EXPECT_NEAR(xmin, -6578, 2);
    EXPECT_NEAR(xmax, 6578, 2);
}

}  // namespace
