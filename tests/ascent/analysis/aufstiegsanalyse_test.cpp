// The ascent designer's searches and sweeps without a window: the pitch-point
// search (runs, trial values, step table, stop, final texts), the parameter
// sweeps (values, curves, refusals, taking over the answer), the fill-level
// and the re-ignition sweep.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "ascent/analysis/aufstiegsanalyse.hpp"
#include "charts/xygrafik.hpp"
#include "ascent/designer_test_hilfe.hpp"

using namespace designer_test;

namespace {

// A designer bound to vehicle n after its first run (mode "Zielgeschwindigkeit
// erreicht" unless given).
TAufstiegsdesigner nach_lauf(int n, int modus = 4)
{
    TAufstiegsdesigner d;
    d.ZorbelAuswaehlen(n);
    d.Felder.Rechenmodus = modus - 1;
    d.NeuberechnenClick(false);
    return d;
}

// Pitch points (time, angle) into the fields.
void punkte(TAufstiegsdesigner& d, std::vector<std::pair<double, double>> p)
{
    for (std::size_t i = 0; i < p.size(); ++i) {
        d.Felder.Umlenkzeit[i + 1] = p[i].first;
        d.Felder.Winkel[i + 1] = p[i].second;
    }
}

// Rows below the header of a table (the empty last row not counted).
int datenzeilen(const erg::TErgebnisTabelle& t)
{
    int n = 0;
    for (int r = 1; r < t.RowCount(); ++r)
        if (!t.ZeileLeer(r))
            ++n;
    return n;
}

std::vector<std::string> spalte(const erg::TErgebnisTabelle& t, int c)
{
    std::vector<std::string> v;
    for (int r = 1; r < t.RowCount(); ++r)
        if (!t.ZeileLeer(r))
            v.push_back(t.Cell(c, r));
    return v;
}

// Counts the runs of a loop.
struct Zaehler {
    int laeufe = 0;
    TSchleifenmelder melder()
    {
        TSchleifenmelder m;
        m.NachLauf = [this] { ++laeufe; };
        return m;
    }
};

const TParametersweep& sweep(const char* name)
{
    for (const TParametersweep& s : Parametersweeps)
        if (std::string(s.name) == name)
            return s;
    throw std::logic_error(name);
}

}  // namespace

// ---------------------------------------------------------------------------
// Pitch-point search

TEST_F(DesignerTest, AlleBefehleVerlangenZuerstEinenLauf)
{
    TAufstiegsdesigner d;
    d.ZorbelAuswaehlen(kZweistufer);
    d.Modell.OptModus = TNoSelection;
    Zaehler z;
    EXPECT_EQ(Umlenkpunktsuche(d, Suchziel::Perigaeum, z.melder()).Fehler.Meldung, kErstSimulieren);
    TSweepvorgabe v{0, 10, 5};
    EXPECT_EQ(ParameterVariieren(d, Parametersweeps[3], v, {}, z.melder()).Fehler.Meldung, kErstSimulieren);
    EXPECT_EQ(StufeTeilbefuellen(d, 50, 100, 25, {}, z.melder()).Fehler.Meldung, kErstSimulieren);
    EXPECT_EQ(ApozuendungPruefen(d).Meldung, kErstSimulieren);
    EXPECT_EQ(z.laeufe, 0);
}

TEST_F(DesignerTest, SucheMitDreiPunktenMacht129LaeufeUndSchreibt126Zeilen)
{
    TAufstiegsdesigner d = nach_lauf(kZweistufer);
    punkte(d, {{20, 80}, {60, 60}, {120, 40}});
    d.Modell.NoRolllimit = true;
    d.Optionen.OnlyValidTableValues = false;
    d.Optionen.Winkelchange = true;

    // The programme of every run: point 2..4 and what the other points held.
    Zaehler z;
    std::vector<TUmlenkVorgabe> programme;
    TSchleifenmelder m = z.melder();
    m.NachLauf = [&] {
        ++z.laeufe;
        programme.push_back(Aufstiegslauf.Winkelprogramm);
    };
    const TSuchergebnis e = Umlenkpunktsuche(d, Suchziel::Apogaeum, m);
    EXPECT_FALSE(e.Fehler);
    EXPECT_FALSE(e.Abgebrochen);
    // 1 start run + 2 passes of (1 run + 21 trials x 3 points).
    EXPECT_EQ(z.laeufe, 129);
    EXPECT_EQ(e.Laeufe, 129);
    const erg::TErgebnisTabelle& t = erg::Tabellenform().erg;
    EXPECT_EQ(datenzeilen(t), 126);
    EXPECT_EQ(t.Cell(0, 0), "Zeitpunkt\r[s]");
    EXPECT_EQ(t.Cell(6, 0), "C3\r[km²/s²]");
    EXPECT_EQ(t.Cell(0, 1), "Winkel [1] = 70,00");
    EXPECT_EQ(t.Cell(0, 21), "Winkel [1] = 90,00");
    EXPECT_EQ(t.Cell(0, 22), "Winkel [2] = 50,00");

    // Pass 1 (runs 2..64): point i tried at b + k for k = -10..10, the others
    // as the pass began. Pass 2 (runs 66..128): b + k * 0.1 exactly, b the
    // value the pass began with.
    ASSERT_EQ(programme.size(), 129u);
    for (int pass = 0; pass < 2; ++pass) {
        const double x = pass == 0 ? 1.0 : 0.1;
        const TUmlenkVorgabe& anfang = programme[static_cast<std::size_t>(1 + pass * 64)];
        for (int i = 2; i <= 4; ++i)
            for (int k = -10; k <= 10; ++k) {
                const std::size_t lauf = static_cast<std::size_t>(2 + pass * 64 + (i - 2) * 21 + (k + 10));
                const TUmlenkVorgabe& p = programme[lauf];
                for (int j = 2; j <= 4; ++j) {
                    const double soll = j == i ? anfang[j].Winkel + k * x : anfang[j].Winkel;
                    EXPECT_EQ(p[static_cast<std::size_t>(j)].Winkel, soll) << "pass " << pass << " i " << i << " k " << k;
                }
            }
    }
    // The start run meets the apogee target and keeps the saddle height: a
    // trial with more rest mass is better. The programme found is the best
    // state's, and not the start programme.
    const TOptimierungszustand& o = Aufstiegslauf.Optimierung;
    ASSERT_TRUE(o.BestGefunden);
    EXPECT_GT(o.BestRestmasse, e.Start.Restmasse);
    ASSERT_EQ(e.Programm.size(), o.WinkelprogrammBest.size());
    bool anders = false;
    for (std::size_t j = 0; j < e.Programm.size(); ++j) {
        EXPECT_EQ(e.Programm[j].Winkel, o.WinkelprogrammBest[j].Winkel);
        anders = anders || e.Programm[j].Winkel != programme[0][j].Winkel;
    }
    EXPECT_TRUE(anders);
}

TEST_F(DesignerTest, SucheUeberspringtZuSchnelleDrehungUndOhnePunkteNurStartlaeufe)
{
    // Times varied in steps of 2 s: the point at 20 s between 5 s (90
    // degrees) and 60 s would turn faster than 1.2 degrees/s below 13.3 s
    // (90 - 80 = 10 degrees in 8.3 s).
    TAufstiegsdesigner d = nach_lauf(kZweistufer);
    punkte(d, {{20, 80}, {60, 60}, {120, 40}});
    d.Modell.NoRolllimit = false;
    d.Optionen.Winkelchange = false;
    Zaehler z;
    const TSuchergebnis e = Umlenkpunktsuche(d, Suchziel::Apogaeum, z.melder());
    EXPECT_LT(z.laeufe, 129);
    EXPECT_EQ(datenzeilen(erg::Tabellenform().erg), z.laeufe - 3);
    for (const std::string& s : spalte(erg::Tabellenform().erg, 0))
        EXPECT_EQ(s.rfind("Zeit: [", 0), 0u) << s;

    // No pitch point: the start run and one run per pass.
    TAufstiegsdesigner ohne = nach_lauf(kZweistufer);
    for (int i = 1; i <= 9; ++i)
        ohne.Felder.Umlenkzeit[static_cast<std::size_t>(i)] = 0;
    Zaehler z2;
    EXPECT_EQ(Umlenkpunktsuche(ohne, Suchziel::Perigaeum, z2.melder()).Laeufe, 3);
    EXPECT_EQ(z2.laeufe, 3);
    EXPECT_EQ(datenzeilen(erg::Tabellenform().erg), 0);
}

TEST_F(DesignerTest, NurGueltigeWerteFiltertDieSchritttabelle)
{
    TAufstiegsdesigner d = nach_lauf(kZweistufer);
    d.FelderLesen();
    d.Modell.OptModus = TNurApo;
    d.Modell.PerigaeumWert = 100;
    d.Modell.ApogaeumWert = 100;
    d.Modell.SattelWert = 50;
    d.Optionen.OnlyValidTableValues = true;
    erg::TTabellenformDaten& t = erg::Tabellenform();
    OptKopfSetzen(t);
    TErgebnisRecord R;
    R.Bahn.Peri = 120;
    R.Bahn.apo = 300;
    R.Minhoehe = 60;
    R.Restmasse = 1500;
    R.c3 = -6e7;
    OptZeileSchreiben(d, "gut", R);
    R.Bahn.Peri = 90;  // below the target perigee
    OptZeileSchreiben(d, "peri", R);
    R.Bahn.Peri = 120;
    R.Minhoehe = 40;  // sinks below the saddle height
    OptZeileSchreiben(d, "sattel", R);
    // C3 mode: saddle height and C3 count, not the apsides.
    d.Modell.OptModus = TC3;
    d.Modell.C3Wert = -7e7;
    R.Minhoehe = 60;
    R.Bahn.Peri = 10;
    OptZeileSchreiben(d, "c3", R);
    d.Modell.C3Wert = -5e7;
    OptZeileSchreiben(d, "c3 zu klein", R);
    EXPECT_EQ(spalte(t.erg, 0), (std::vector<std::string>{"gut", "c3"}));
    EXPECT_EQ(designer_test::zahl(t.erg.Cell(6, 1)), -60.0);
    // Without the option every row is written.
    d.Optionen.OnlyValidTableValues = false;
    OptZeileSchreiben(d, "alle", R);
    EXPECT_EQ(datenzeilen(t.erg), 3);
}

TEST_F(DesignerTest, SucheEndetNachDemLaufInDemAngehaltenWirdUndBehaeltDasBeste)
{
    TAufstiegsdesigner d = nach_lauf(kZweistufer);
    punkte(d, {{20, 80}, {60, 60}, {120, 40}});
    d.Modell.NoRolllimit = true;
    // The stop comes during a run after the ninth (from the keep-alive, as
    // Esc does).
    int laeufe = 0, angehalten_in = 0;
    SetzeKeepAliveTakt(1);
    SetzeKeepAlive([&] {
        if (laeufe >= 9 && !angehalten_in) {
            angehalten_in = laeufe + 1;
            SimulationAnhalten();
        }
    });
    TSchleifenmelder m;
    m.NachLauf = [&] { ++laeufe; };
    const TSuchergebnis e = Umlenkpunktsuche(d, Suchziel::Apogaeum, m);
    EXPECT_TRUE(e.Abgebrochen);
    ASSERT_GT(angehalten_in, 9);
    EXPECT_EQ(laeufe, angehalten_in);
    // Runs 3 .. on are trials with rows; the one cut short has none.
    EXPECT_EQ(datenzeilen(erg::Tabellenform().erg), angehalten_in - 3);
    const TOptimierungszustand& o = Aufstiegslauf.Optimierung;
    if (o.BestGefunden) {
        ASSERT_EQ(e.Programm.size(), o.WinkelprogrammBest.size());
        EXPECT_EQ(e.Programm[2].Winkel, o.WinkelprogrammBest[2].Winkel);
    } else {
        EXPECT_EQ(e.Programm[2].Winkel, 80.0);
    }
}

TEST(Suchmeldung, TexteDerVierFaelle)
{
    // The values as the German number format shows them with one decimal
    // (two for a found C3).
    TSuchergebnis e;
    e.Start.Bahn.Peri = 180.04;
    e.Start.Bahn.apo = 250;
    e.Start.c3 = -61234567;
    TOptimierungszustand o;
    o.OptStartRestmasse = 1234.5;
    o.BestRestmasse = 1300;
    o.BestPerigaeum = 201.25;
    o.BestApogaeum = 1999.96;
    o.BestMinhoehe = 150;
    o.BestC3 = -60000000;
    const std::string frage = "Minimale Sattelhöhe 150,0 km\rOptimierte Umlenkpunkte übernehmen?";
    const std::string kopf = "Alte Nutzlast 1.234,5 kg, neue Nutzlast 1.300,0 kg.\r"
                             "Altes Perigäum 180,0 km, neues Perigäum 201,3 km\r";
    const std::string nichts = "Die Optimierung führte zu keinem Ergebnis das die Randbedingungen erfüllt\r";
    struct Fall {
        bool gefunden;
        Suchziel ziel;
        std::string text;
        bool ereignisse;
    } faelle[] = {
        {true, Suchziel::Perigaeum, kopf + "Altes Apogäum 250,0 km, neues Apogäum 2.000,0 km\r" + frage, true},
        {false, Suchziel::ApoPeri, nichts + kopf + "Altes Apogäum 250,0 km, neues Apogäum 2.000,0 km\r" + frage,
         false},
        {true, Suchziel::C3, kopf + "Altes C3 -61,23 km²/s², neues C3 -60,00 km²/s²\r" + frage, false},
        {false, Suchziel::C3, nichts + kopf + "Altes C3 -61,2 km²/s², neues C3 -60,0 km²/s²\r" + frage, false},
    };
    for (const Fall& f : faelle) {
        o.BestGefunden = f.gefunden;
        const TSuchfrage s = OptErgebnisMeldung(e, o, f.ziel);
        EXPECT_EQ(s.Text, f.text);
        EXPECT_EQ(s.Ereignisse, f.ereignisse);
    }
}

TEST_F(DesignerTest, ZielSetzenNimmtDieWerteDesStartlaufs)
{
    TAufstiegsmodell m;
    m.SattelWert = 100;
    m.PerigaeumWert = 200;
    m.ApogaeumWert = 300;
    TAufstiegslauf l;
    l.Optimierung.BestC3 = 5e7;  // left by an earlier search
    l.Optimierung.BestGefunden = true;
    TErgebnisRecord R;
    R.Minhoehe = 120;
    R.Bahn.Peri = 250;
    R.Bahn.apo = 280;
    R.Restmasse = 900;
    R.c3 = -6e7;
    struct Fall {
        TVergleichsArt modus;
        bool erfuellt;
    } faelle[] = {{TNurApo, false}, {TNurperi, true}, {TApoPeri, false}, {TGeschwindigkeit, true}, {TC3, true}};
    for (const Fall& f : faelle) {
        R.Abbruchbedingung = f.modus;
        OptimierungszielSetzen(l, m, R);
        EXPECT_EQ(l.Optimierung.OptStartErfuellt, f.erfuellt) << f.modus;
    }
    EXPECT_FALSE(l.Optimierung.BestGefunden);
    EXPECT_EQ(l.Optimierung.BestC3, -6e7);
    EXPECT_EQ(l.Optimierung.BestPerigaeum, 250.0);
    EXPECT_EQ(l.Optimierung.OptStartRestmasse, 900.0);
    R.Minhoehe = 90;  // below the saddle height: never met
    R.Abbruchbedingung = TNurperi;
    OptimierungszielSetzen(l, m, R);
    EXPECT_FALSE(l.Optimierung.OptStartErfuellt);
}

TEST(Suchkriterium, VarianteNachOption)
{
    EXPECT_EQ(Suchkriterium(Suchziel::Perigaeum, false), &KriteriumPerigaeumNutzlast);
    EXPECT_EQ(Suchkriterium(Suchziel::Perigaeum, true), &KriteriumPerigaeumNaehe);
    EXPECT_EQ(Suchkriterium(Suchziel::Apogaeum, false), &KriteriumApogaeumNutzlast);
    EXPECT_EQ(Suchkriterium(Suchziel::ApoPeri, true), &KriteriumApoPeriNaehe);
    EXPECT_EQ(Suchkriterium(Suchziel::C3, false), &KriteriumC3Nutzlast);
    EXPECT_EQ(Suchkriterium(Suchziel::C3, true), &KriteriumC3Naehe);
}

// ---------------------------------------------------------------------------
// Parameter sweeps

TEST_F(DesignerTest, SweepNullBisZehnSchrittDrei)
{
    TAufstiegsdesigner d = nach_lauf(kEinstufer);
    Zaehler z;
    TSweepvorgabe v{0, 10, 3};
    v.Grafiken[4] = true;
    XYGrafik hoehen;
    const TSweepergebnis e =
        ParameterVariieren(d, sweep("HeightSattel"), v, [&](bool) { hoehen = GrafikAktuell(); }, z.melder());
    ASSERT_FALSE(e.Fehler);
    EXPECT_EQ(z.laeufe, 5);  // the reference run and 0, 3, 6, 9
    EXPECT_EQ(e.Werte, 4);
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    EXPECT_EQ(t.Cell(0, 0), "km");
    EXPECT_EQ(t.Cell(7, 0), "Beschleunigung [m/s]");
    std::vector<double> werte;
    for (const std::string& s : spalte(t, 0))
        werte.push_back(zahl(s));
    EXPECT_EQ(werte, (std::vector<double>{0, 3, 6, 9}));
    for (const TMesswerte& k : e.Kurven) {
        ASSERT_EQ(k.size(), 5u);
        EXPECT_EQ(k[0].X, 0.0);
        EXPECT_EQ(k[4].X, 9.0);
    }
    // One height curve per value, legends by the sweep's format.
    ASSERT_EQ(hoehen.legenden.size(), 4u);
    EXPECT_EQ(hoehen.legenden[1], "Sattelpunkthöhe 3 km");
    EXPECT_EQ(hoehen.farben[3], Kurvenfarben[3]);
    // Each run's height curve is kept at what the chart's columns show; the
    // last one is that of the run in Aufstiegslauf.
    ErwarteSpaltenkurve(hoehen.serien[3], Aufstiegslauf, kGrafikSpalten,
                        [](const TAufstiegssimRecord& z) { return z.Hoehe / 1000.0; });
}

TEST_F(DesignerTest, SweepWerteSindStartPlusKMalSchritt)
{
    // 0.1 added up ten times is not 1.0; the values are 0 + k * 0.1.
    TAufstiegsdesigner d = nach_lauf(kEinstufer);
    std::vector<double> gesetzt;
    TSchleifenmelder m;
    m.NachLauf = [&] { gesetzt.push_back(d.Modell.VorgabeStartv); };
    TSweepvorgabe v{0, 1, 0.1};
    ParameterVariieren(d, sweep("Startgeschwindigkeitverndern1"), v, {}, m);
    ASSERT_EQ(gesetzt.size(), 12u);
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(gesetzt[static_cast<std::size_t>(k + 1)], k * 0.1);
}

TEST_F(DesignerTest, SweepEndetNachDemLaufInDemAngehaltenWirdMitFrageUndGrafik)
{
    TAufstiegsdesigner d = nach_lauf(kEinstufer);
    int laeufe = 0;
    TSchleifenmelder m;
    m.NachLauf = [&] {
        // The stop comes after the reference run and two values.
        if (++laeufe == 3)
            SimulationAnhalten();
    };
    TSweepvorgabe v{0, 2000, 250};
    v.Grafiken[4] = true;
    int grafiken = 0;
    const TSweepergebnis e = ParameterVariieren(d, sweep("Nutzlast1"), v, [&](bool) { ++grafiken; }, m);
    EXPECT_TRUE(e.Abgebrochen);
    EXPECT_EQ(laeufe, 3);
    EXPECT_EQ(e.Werte, 2);
    EXPECT_EQ(e.Kurven[1].size(), 3u);
    EXPECT_EQ(grafiken, 1);
    EXPECT_EQ(e.Erweitert.rfind("Maximales Perigäum bei 0 kg", 0), 0u);
    EXPECT_EQ(beschriftungen(erg::ErgTab()).size(), 2u);
}

TEST_F(DesignerTest, StartwinkelsweepAendertNurDasProgramm)
{
    TAufstiegsdesigner d = nach_lauf(kEinstufer);
    std::vector<std::array<double, 3>> gesehen;  // model's start angle, points 0 and 1
    TSchleifenmelder m;
    m.NachLauf = [&] {
        const TUmlenkVorgabe& p = Aufstiegslauf.Winkelprogramm;
        gesehen.push_back({d.Modell.VorgabeStartwinkel, p[0].Winkel, p[1].Winkel});
    };
    TSweepvorgabe v{80, 85, 5};
    const TParametersweep& s = sweep("Startwinkelanpassen");
    const TSweepergebnis e = ParameterVariieren(d, s, v, {}, m);
    ASSERT_EQ(gesehen.size(), 3u);
    EXPECT_EQ(gesehen[1], (std::array<double, 3>{90, 80, 80}));
    EXPECT_EQ(gesehen[2], (std::array<double, 3>{90, 85, 85}));
    ParameterUebernehmen(d, s, 1, 85, e);
    EXPECT_EQ(Startvorgaben.VorgabeStartwinkel, 85.0);
}

TEST_F(DesignerTest, SweepVerweigertBereicheOhneZuLaufen)
{
    TAufstiegsdesigner d = nach_lauf(kEinstufer);
    const double nan = std::nan("");
    struct Fall {
        double start, ende, schritt;
        const char* meldung;
    } faelle[] = {
        {0, 10, 0, "Die Schrittweite muss größer als 0 sein!"},
        {0, 10, -3, "Die Schrittweite muss größer als 0 sein!"},
        {10, 0, 3, "Der Bereich ist leer: der Endwert ist kleiner als der Startwert!"},
        {0, nan, 3, "Ungültiger Wert: Start, Ende und Schrittweite müssen Zahlen sein!"},
    };
    for (const Fall& f : faelle) {
        Zaehler z;
        erg::SetGridHeader(erg::ErgTab(), {"vorher"});
        TSweepvorgabe v{f.start, f.ende, f.schritt};
        const TSweepergebnis e = ParameterVariieren(d, sweep("Azimutverndern1"), v, {}, z.melder());
        EXPECT_EQ(e.Fehler.Meldung, f.meldung);
        EXPECT_FALSE(e.Gelaufen);
        EXPECT_EQ(z.laeufe, 0);
        EXPECT_EQ(erg::ErgTab().Cell(0, 0), "vorher");
    }
}

TEST_F(DesignerTest, AzimutAbbrechenStelltDenAltenWertHerUndOkUebernimmt)
{
    TAufstiegsdesigner d = nach_lauf(kEinstufer);
    ASSERT_EQ(Startvorgaben.VorgabeInklination, 28.8);
    const TParametersweep& s = sweep("Azimutverndern1");
    TSweepvorgabe v{80, 100, 10};
    TSweepergebnis e = ParameterVariieren(d, s, v);
    EXPECT_EQ(d.Modell.VorgabeInklination, 100.0);  // the last trial
    ParameterUebernehmen(d, s, v.Stufe, KeinWert, e);
    EXPECT_EQ(d.Modell.VorgabeInklination, 28.8);
    EXPECT_EQ(Startvorgaben.VorgabeInklination, 28.8);

    e = ParameterVariieren(d, s, v);
    std::string antwort = "90";
    ParameterUebernehmen(d, s, v.Stufe, SweepAntwort(&antwort), e);
    EXPECT_EQ(d.Modell.VorgabeInklination, 90.0);
    EXPECT_EQ(Startvorgaben.VorgabeInklination, 90.0);
    // A text that is no number is taken as -1.
    antwort = "neunzig";
    EXPECT_EQ(SweepAntwort(&antwort), -1.0);
    EXPECT_EQ(SweepAntwort(nullptr), KeinWert);
}

TEST_F(DesignerTest, BoostersweepAendertNurZuendzeitDerStufeUndStufeSiebenWirdVerweigert)
{
    TAufstiegsdesigner d = nach_lauf(kZweistufer);
    const TParametersweep& s = sweep("ZndungszeitpunkteinesBoostersanpassen1");
    const TArray6 vorher = d.Modell.Zuendzeiten;
    bool nur_stufe_2 = true;
    TSchleifenmelder m;
    m.NachLauf = [&] {
        for (std::size_t i = 1; i <= 6; ++i)
            if (i != 2 && d.Modell.Zuendzeiten[i] != vorher[i])
                nur_stufe_2 = false;
    };
    TSweepvorgabe v{150, 160, 10};
    v.Stufe = 2;
    const TSweepergebnis e = ParameterVariieren(d, s, v, {}, m);
    ASSERT_FALSE(e.Fehler);
    EXPECT_TRUE(nur_stufe_2);
    EXPECT_EQ(d.Modell.Zuendzeiten[2], 160.0);
    ParameterUebernehmen(d, s, 2, 155, e);
    EXPECT_EQ(d.Felder.Zuendung[2], 155.0);
    EXPECT_EQ(d.Felder.Zuendung[1], 0.0);

    // Stage 7: refused with its message, nothing runs, nothing changes.
    d.FelderLesen();
    const TArray6 davor = d.Modell.Zuendzeiten;
    Zaehler z;
    v.Stufe = 7;
    const TSweepergebnis f = ParameterVariieren(d, s, v, {}, z.melder());
    EXPECT_EQ(f.Fehler.Meldung, "Die Stufennummer muss zwischen 1 und 6 liegen.");
    EXPECT_EQ(z.laeufe, 0);
    EXPECT_EQ(d.Modell.Zuendzeiten, davor);
    // A negative number ends the command as a cancelled dialog does.
    v.Stufe = -1;
    const TSweepergebnis g = ParameterVariieren(d, s, v, {}, z.melder());
    EXPECT_FALSE(g.Fehler);
    EXPECT_FALSE(g.Gelaufen);
    EXPECT_EQ(z.laeufe, 0);
}

TEST_F(DesignerTest, UmlenkpunktsweepPrueftDieNummerImProgramm)
{
    TAufstiegsdesigner d = nach_lauf(kZweistufer);
    punkte(d, {{20, 80}, {60, 60}});
    const TParametersweep& s = sweep("UmlenkpunktWinkel");
    Zaehler z;
    TSweepvorgabe v{50, 70, 10};
    v.Stufe = 3;  // two points: 1 and 2 exist
    EXPECT_EQ(ParameterVariieren(d, s, v, {}, z.melder()).Fehler.Meldung,
              "Die Nummer des Umlenkpunkts muss zwischen 0 und 2 liegen.");
    EXPECT_EQ(z.laeufe, 0);
    v.Stufe = 2;
    const TSweepergebnis e = ParameterVariieren(d, s, v, {}, z.melder());
    ASSERT_FALSE(e.Fehler);
    ParameterUebernehmen(d, s, 2, 65, e);
    EXPECT_EQ(d.Felder.Winkel[2], 65.0);
    EXPECT_EQ(d.Felder.Winkel[1], 80.0);
}

TEST_F(DesignerTest, FreiflugphaseEinfuegenVerschiebtAbDerNaechstenStufe)
{
    TAufstiegsdesigner d = nach_lauf(kZweistufer);
    punkte(d, {{20, 80}, {200, 40}});
    const TParametersweep& s = sweep("Freiflugphase");
    TSweepvorgabe v{0, 20, 10};
    v.Stufe = 1;
    v.Zeitpunktadjust = true;
    const TSweepergebnis e = ParameterVariieren(d, s, v);
    ASSERT_FALSE(e.Fehler);
    ParameterUebernehmen(d, s, 1, 30, e);
    // Stage 2 ignites 30 s later; the pitch point after its ignition moves.
    EXPECT_EQ(d.Felder.Zuendung[2], 180.0);
    EXPECT_EQ(d.Felder.Zuendung[1], 0.0);
    EXPECT_EQ(d.Felder.Umlenkzeit[1], 20.0);
    EXPECT_EQ(d.Felder.Umlenkzeit[2], 230.0);

    // After stage 6 there is no stage to move: refused, nothing runs.
    int laeufe = 0;
    TSchleifenmelder m;
    m.NachLauf = [&] { ++laeufe; };
    v.Stufe = 6;
    EXPECT_EQ(ParameterVariieren(d, s, v, {}, m).Fehler.Meldung,
              "Die Stufe, nach der die Freiflugphase beginnt, muss zwischen 0 und 5 liegen.");
    EXPECT_EQ(laeufe, 0);
}

TEST_F(DesignerTest, FreiflugphaseNachAngehaltenemReferenzlaufVerliertKeineFelder)
{
    TAufstiegsdesigner d = nach_lauf(kZweistufer);
    punkte(d, {{20, 80}, {200, 40}});
    const TParametersweep& s = sweep("Freiflugphase");
    TSweepvorgabe v{0, 20, 10};
    v.Stufe = 1;
    v.Zeitpunktadjust = true;
    TSchleifenmelder m;
    m.NachLauf = [] { SimulationAnhalten(); };  // stopped in the reference run
    const TSweepergebnis e = ParameterVariieren(d, s, v, {}, m);
    ASSERT_TRUE(e.Abgebrochen);
    EXPECT_EQ(e.Werte, 0);
    // The answer to the question still shifts the programme as it was.
    ParameterUebernehmen(d, s, 1, 30, e);
    EXPECT_EQ(d.Felder.Zuendung[2], 180.0);
    EXPECT_EQ(d.Felder.Umlenkzeit[1], 20.0);
    EXPECT_EQ(d.Felder.Umlenkzeit[2], 230.0);
}

TEST_F(DesignerTest, SweepFrageNenntDieBestenWerteUndDieGrafiken)
{
    TAufstiegsdesigner d = nach_lauf(kEinstufer);
    const TParametersweep& s = sweep("Nutzlast1");
    TSweepvorgabe v{0, 2000, 1000};
    v.Grafiken = {true, false, true, true, true, true};
    std::vector<XYGrafik> gezeigt;
    const TSweepergebnis e = ParameterVariieren(d, s, v, [&](bool) { gezeigt.push_back(GrafikAktuell()); });
    ASSERT_FALSE(e.Fehler);
    // Less payload flies higher: the best values lie at 0 kg (the
    // reference run carried 1000 kg).
    EXPECT_EQ(e.Erweitert.rfind("Maximales Perigäum bei 0 kg = ", 0), 0u) << e.Erweitert;
    EXPECT_NE(e.Erweitert.find("\rMaximales Apogäum bei 0 kg = "), std::string::npos);
    EXPECT_NE(e.Erweitert.find("\rMaximale Nutzlast bei 2000 kg = "), std::string::npos) << e.Erweitert;
    // Height chart, then saddle and apogee, payload, inclination.
    ASSERT_EQ(gezeigt.size(), 4u);
    EXPECT_EQ(gezeigt[0].legenden, (std::vector<std::string>{"Nutzlast 0 kg", "Nutzlast 1.000 kg", "Nutzlast 2.000 kg"}));
    EXPECT_EQ(gezeigt[0].y_titel, "Höhe [km]");
    EXPECT_EQ(gezeigt[1].legenden, (std::vector<std::string>{"Minimale Sattelhöhe", "Apogäum"}));
    EXPECT_EQ(gezeigt[1].farben, (std::vector<int>{Kurvenfarben[0], Kurvenfarben[2]}));
    EXPECT_EQ(gezeigt[1].titel, "Nutzlast anpassen");
    EXPECT_EQ(gezeigt[1].x_titel, "Nutzlast [kg]");
    EXPECT_EQ(gezeigt[2].legenden, (std::vector<std::string>{"Nutzlast"}));
    EXPECT_EQ(gezeigt[3].legenden, (std::vector<std::string>{"Inklination"}));
    EXPECT_EQ(gezeigt[3].farben, (std::vector<int>{Kurvenfarben[4]}));
    EXPECT_EQ(gezeigt[3].serien[0].size(), 4u);
    EXPECT_EQ(gezeigt[3].W, 800);
    // The payload chooses the field.
    ParameterUebernehmen(d, s, 1, 800, e);
    EXPECT_EQ(d.Felder.Nutzlast, 800.0);
}

// ---------------------------------------------------------------------------
// Fill level and re-ignition height

TEST_F(DesignerTest, TeilbefuellungSchreibtKopfUndZeilenUndUebernimmtDieFuellung)
{
    TAufstiegsdesigner d = nach_lauf(kZweistufer);
    std::vector<XYGrafik> gezeigt;
    Zaehler z;
    const TFuellergebnis e =
        StufeTeilbefuellen(d, 50, 100, 25, [&](bool) { gezeigt.push_back(GrafikAktuell()); }, z.melder());
    ASSERT_FALSE(e.Fehler);
    EXPECT_EQ(z.laeufe, 4);
    const erg::TErgebnisTabelle& t = erg::Tabellenform().erg;
    EXPECT_EQ(t.Cell(1, 0), "Peri\r[km]");
    std::vector<double> p;
    for (const std::string& s : spalte(t, 0))
        p.push_back(zahl(s));
    EXPECT_EQ(p, (std::vector<double>{50, 75, 100}));
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0].legenden, (std::vector<std::string>{"Apogäum", "Perigäum", "Minimalhöhe"}));
    EXPECT_EQ(gezeigt[0].farben, (std::vector<int>{0x800000, 0x0000FF, 0x808000}));
    EXPECT_EQ(gezeigt[0].titel, "Bahn");
    EXPECT_EQ(e.Erweitert.rfind("Maximales Peri bei ", 0), 0u);
    // 75 %: stage 2 holds 0.75 x 18000 kg of propellant and burns 300 s.
    EXPECT_FALSE(FuellungUebernehmen(d, e, 75));
    EXPECT_DOUBLE_EQ(d.Felder.Vollmasse[2], 15500.0);
    EXPECT_DOUBLE_EQ(d.Felder.Dauer[2], 300.0);
    EXPECT_EQ(d.Felder.Vollmasse[1], 100000.0);
    // A level below 0 or one whose mass overflows the input limit (1E308
    // percent of 18000 kg is INF) changes nothing.
    for (double p : {-10.0, 1e308}) {
        const Eingabefehler f = FuellungUebernehmen(d, e, p);
        EXPECT_TRUE(f) << p;
        EXPECT_EQ(f.Feld, "Vollmasse2") << p;
        EXPECT_DOUBLE_EQ(d.Felder.Vollmasse[2], 15500.0) << p;
        EXPECT_DOUBLE_EQ(d.Modell.VollM[2], 15500.0) << p;
        EXPECT_DOUBLE_EQ(d.Felder.Dauer[2], 300.0) << p;
    }
    // Step 0 is refused before anything runs.
    Zaehler z0;
    EXPECT_EQ(StufeTeilbefuellen(d, 50, 100, 0, {}, z0.melder()).Fehler.Meldung,
              "Die Schrittweite muss größer als 0 sein!");
    EXPECT_EQ(z0.laeufe, 0);
}

TEST_F(DesignerTest, ZuenddistanzOhneTreibstoffWirdVerweigert)
{
    TAufstiegsdesigner d = nach_lauf(kZweistufer);
    Aufstiegslauf.Aufstiegsergebnis.Nutzlast = 1000;
    Aufstiegslauf.Aufstiegsergebnis.Restmasse = 1000.5;
    EXPECT_EQ(ApozuendungPruefen(d).Meldung, kKeinTreibstoff);
    Aufstiegslauf.Aufstiegsergebnis.Restmasse = 1001;
    EXPECT_FALSE(ApozuendungPruefen(d));
}

TEST_F(DesignerTest, ZuenddistanzSchreibtKopfUndEineZeileJeHoehe)
{
    // Stage 2 stops once the apogee passes 400 km, with propellant left.
    TAufstiegsdesigner d = nach_lauf(kZweistufer, 1);
    punkte(d, {{40, 70}, {150, 30}});
    d.Felder.Apogaeum = 400;
    d.Felder.Perigaeum = 150;
    d.NeuberechnenClick(false);
    ASSERT_FALSE(ApozuendungPruefen(d)) << Aufstiegslauf.Aufstiegsergebnis.Restmasse;
    const TApozuendung a = ApozuendungVorbereiten(d);
    EXPECT_EQ(a.Start, a.Ergebnis.Lasthoehe);
    EXPECT_EQ(a.Ende, a.Ergebnis.Bahn.apo);
    EXPECT_DOUBLE_EQ(a.Schritt, (a.Ende - a.Start) / 20);
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    EXPECT_EQ(t.Cell(0, 0), "Zündpunkt [km]");
    EXPECT_EQ(t.Cell(5, 0), "Brenndauer [s]");
    Eingabefehler f;
    Zaehler z;
    const int zeilen = ApozuendungVariieren(d, a, a.Start, a.Ende, a.Schritt, f, z.melder());
    EXPECT_FALSE(f);
    // From the last height in 20 steps up to 1 km below the apogee.
    EXPECT_GE(zeilen, 19);
    EXPECT_LE(zeilen, 20);
    EXPECT_EQ(datenzeilen(t), zeilen);
    EXPECT_NEAR(zahl(t.Cell(0, 1)), a.Start, 0.05);
    // A start above the apogee still tries the first height.
    EXPECT_EQ(ApozuendungVariieren(d, a, a.Ende + 10, a.Ende + 20, 5, f, z.melder()), 1);
    // Step 0: refused before anything runs.
    z.laeufe = 0;
    EXPECT_EQ(ApozuendungVariieren(d, a, a.Start, a.Ende, 0, f, z.melder()), 0);
    EXPECT_EQ(f.Meldung, "Die Schrittweite muss größer als 0 sein!");
    EXPECT_EQ(z.laeufe, 0);
}
