// Split optimisers: fixed full/empty ratios, modelled stage masses, and the
// two-stage chart. References: the analytic optimum of identical stages
// (equal mass ratios of all stages), the rocket equation solved by bisection
// in the test, and the stage mass model worked by hand.
#include "vehicles/staging/stufung_zwei_stufen.hpp"
#include "vehicles/model/html_rahmen.hpp"
#include "vehicles/staging/zorbelnkonstruktion.hpp"
#include "vehicles/staging/zorbelnkonstruktion_genau.hpp"

#include "common/test_env.hpp"
#include "core/keepalive.hpp"
#include "core/textzeilen.hpp"
#include "platform/atomic_save.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>

namespace {

// Identical stages (4000 m/s, full/empty ratio 10), 9400 m/s. The optimum
// has equal stage mass ratios R = exp(9400 / 4000 / n). From the top, the
// full mass M_k of stage k carrying the mass A above it follows from
// (M_k + A) / (M_k / 10 + A) = R: M_k = q A with q = (R - 1) / (1 - R / 10).
// So M_n = q P, M_(n-1) = q (1 + q) P, ...: every divider is 1 + q.
struct IdentischeStufen {
    double R, q;
    explicit IdentischeStufen(int stufen)
        : R(std::exp(9400.0 / 4000.0 / stufen)), q((R - 1) / (1 - R / 10))
    {
    }
    double teiler() const { return 1 + q; }
};

ZorbelnkonstruktionEingabe identisch(int stufen)
{
    ZorbelnkonstruktionEingabe e;
    e.Stufenzahl = stufen - 2;
    e.Startmasse = 100000;
    e.verhaeltnis.fill(10);
    e.impuls.fill(4000);
    e.geschwindigkeit = 9400;
    return e;
}

struct Stufung : ::testing::Test {
    void SetUp() override { SimulationAbbruchZuruecksetzen(); }
    void TearDown() override
    {
        KeepAliveZuruecksetzen();
        SimulationAbbruchZuruecksetzen();
    }
};

TEST_F(Stufung, ZweiIdentischeStufenTreffenDasAnalytischeOptimum)
{
    const IdentischeStufen a(2);
    // Hand: R = exp(1.175) = 3.238143, q = 2.238143 / 0.676186 = 3.309953;
    // payload P = M1 / (q (1 + q)) = 100000 / 14.26580 = 7009.80 kg.
    ASSERT_NEAR(a.teiler(), 4.30995, 0.0001);
    const double p = 100000 / (a.q * (1 + a.q));
    const StufungErgebnis r = ZorbelnkonstruktionBerechnen(identisch(2));
    ASSERT_TRUE(r.Gefunden);
    EXPECT_NEAR(r.Teiler[0], 4.30995, 0.002);
    EXPECT_NEAR(r.Zorbel.Nutzlast, p, 5);
    EXPECT_NEAR(r.Zorbel.Nutzlast, 7009.8, 5);
    // The result vehicle is the one at the best split, not where the loops stopped.
    EXPECT_DOUBLE_EQ(r.Zorbel.Vollmasse[1] / r.Zorbel.Vollmasse[2], r.Teiler[0]);
    EXPECT_EQ(r.Zorbel.Stufenzahl, 2);
    EXPECT_NEAR(r.V[0] + r.V[1], 9400, 10);
}

TEST_F(Stufung, DreiIdentischeStufenTeilenGleich)
{
    // Hand: R = exp(9400 / 12000) = 2.188756, q = 1.188756 / 0.781124 = 1.521852.
    const IdentischeStufen a(3);
    ASSERT_NEAR(a.teiler(), 2.52185, 0.0001);
    const StufungErgebnis r = ZorbelnkonstruktionBerechnen(identisch(3));
    ASSERT_TRUE(r.Gefunden);
    EXPECT_NEAR(r.Teiler[0], 2.52185, 0.003);
    EXPECT_NEAR(r.Teiler[1], 2.52185, 0.003);
    EXPECT_NEAR(r.Teiler[0], a.teiler(), 0.003);
    EXPECT_NEAR(r.Teiler[1], a.teiler(), 0.003);
}

TEST_F(Stufung, BerichtUndSeineZeilen)
{
    const StufungErgebnis r = ZorbelnkonstruktionBerechnen(identisch(2));
    const std::string& b = r.Bericht;
    EXPECT_NE(b.find("<th>Vollmasse</th><th>Leermasse</th><th>spez. Impuls</th><th>Geschwindigkeit</th>"
                     "<th>Strukturfaktor</th>"),
              std::string::npos);
    // "%1n": the full mass with two decimals (width 1).
    EXPECT_NE(b.find("<tr>\r<td>100.000,00 kg</td><td>10.000,0 kg</td><td>4.000,0 m/s</td>"), std::string::npos);
    EXPECT_NE(b.find("<td>10,0</td>"), std::string::npos);  // full/empty ratio
    EXPECT_NE(b.find("<tr><td>Gesamtstartmasse:</td><td>"), std::string::npos);
    EXPECT_NE(b.find("Prozent der Startmasse</td></tr>\r</table>"), std::string::npos);
    EXPECT_EQ(b.find(kKeineStufungGefunden), std::string::npos);
    EXPECT_EQ(b.rfind("</body>\r</html>\r"), b.size() - 16);

    // Written with CR LF line ends.
    const std::string pfad = testenv::make_temp_dir("bericht") + "/Ergebnis.html";
    std::string fehler;
    ASSERT_TRUE(BerichtSpeichern(pfad, b, fehler)) << fehler;
    const platform::ReadResult gelesen = platform::read_file(pfad);
    ASSERT_TRUE(gelesen.ok);
    EXPECT_EQ(TextZeilen(gelesen.bytes), TextZeilen(b));
    EXPECT_NE(gelesen.bytes.find("<table>\r\n<tr>\r\n"), std::string::npos);
    EXPECT_FALSE(BerichtSpeichern("/nicht/vorhanden/Ergebnis.html", b, fehler));
    EXPECT_EQ(fehler, "Die Datei \"/nicht/vorhanden/Ergebnis.html\" konnte nicht gespeichert werden: Der Ordner oder "
                      "die Datei existiert nicht.");
}

TEST_F(Stufung, OhneTrefferBleibtDieUntereGrenzeUndDerBerichtSagtEs)
{
    ZorbelnkonstruktionEingabe e = identisch(2);
    e.geschwindigkeit = 30000;  // beyond any split of these stages
    const StufungErgebnis r = ZorbelnkonstruktionBerechnen(e);
    EXPECT_FALSE(r.Gefunden);
    EXPECT_EQ(r.Teiler[0], 2);
    EXPECT_NE(r.Bericht.find(kKeineStufungGefunden), std::string::npos);
}

TEST_F(Stufung, FensterUnterNullWerdenUebersprungen)
{
    // A wide range whose best divider is near the small lower bound: the
    // second window reaches below zero. Only dividers > 0 are evaluated.
    TeilerFenster f;
    f.Paare = 1;
    f.Unten[0] = 0.1;
    f.Oben[0] = 20;
    f.Mitte[0] = 0.1;
    f.Schritt[0] = (20 - 0.1) / 10;
    double best = 0;
    std::vector<double> gesehen;
    auto bewerten = [&](const std::array<double, 4>& d) {
        gesehen.push_back(d[0]);
        return TeilerBewertung{true, 1 / (1 + std::fabs(d[0] - 0.3))};  // best at 0.3
    };
    TeilerDurchlauf(f, best, bewerten);
    EXPECT_EQ(gesehen.size(), 11u);
    EXPECT_DOUBLE_EQ(f.Mitte[0], 0.1);
    TeilerFensterVerengen(f);
    EXPECT_LT(f.Unten[0], 0);
    gesehen.clear();
    TeilerDurchlauf(f, best, bewerten);
    for (double d : gesehen)
        EXPECT_GT(d, 0);
    EXPECT_EQ(gesehen.size(), 10u);  // -1.89 ... 2.09 in steps of 0.199: ten above zero
    EXPECT_NEAR(f.Mitte[0], 0.299, 1e-9);
}

TEST_F(Stufung, ErsterDurchlaufMitZehnSchrittenUndElftemWert)
{
    // Bounds 2 and 8: 2.0, 2.6, ... 7.4 and 8.0 (ten steps of 0.6 stay below 8).
    TeilerFenster f;
    f.Paare = 1;
    f.Unten[0] = 2;
    f.Oben[0] = 8;
    f.Mitte[0] = 2;
    f.Schritt[0] = 0.6;
    double best = 0;
    std::vector<double> gesehen;
    TeilerDurchlauf(f, best, [&](const std::array<double, 4>& d) {
        gesehen.push_back(d[0]);
        return TeilerBewertung{};
    });
    ASSERT_EQ(gesehen.size(), 11u);
    EXPECT_NEAR(gesehen.back(), 8.0, 1e-12);
    // A lower bound not below the upper one runs no evaluation; a step that no
    // longer moves the divider ends after the arithmetic count.
    f.Unten[0] = 8;
    gesehen.clear();
    TeilerDurchlauf(f, best, [&](const std::array<double, 4>& d) {
        gesehen.push_back(d[0]);
        return TeilerBewertung{};
    });
    EXPECT_TRUE(gesehen.empty());
    f.Unten[0] = 1e20;
    f.Oben[0] = 1e20 + 1e6;
    f.Schritt[0] = 1e5;
    TeilerDurchlauf(f, best, [&](const std::array<double, 4>& d) {
        gesehen.push_back(d[0]);
        return TeilerBewertung{};
    });
    EXPECT_LE(gesehen.size(), 12u);
}

TEST_F(Stufung, FuenfStufenVerschachteltMitDerHoechstenPaarungAussen)
{
    TeilerFenster f;
    f.Paare = 4;
    for (int j = 0; j < 4; ++j) {
        f.Unten[j] = 1;
        f.Oben[j] = 3;
        f.Schritt[j] = 1;
    }
    double best = 0;
    std::vector<std::array<double, 4>> folge;
    TeilerDurchlauf(f, best, [&](const std::array<double, 4>& d) {
        folge.push_back(d);
        return TeilerBewertung{};
    });
    ASSERT_EQ(folge.size(), 16u);
    EXPECT_EQ(folge[1], (std::array<double, 4>{2, 1, 1, 1}));  // pair 1/2 innermost
    EXPECT_EQ(folge[8], (std::array<double, 4>{1, 1, 1, 2}));  // pair 4/5 outermost
}

TEST_F(Stufung, StopBefehlBeendetDieSuche)
{
    int aufrufe = 0;
    SetzeKeepAlive([&] {
        if (++aufrufe == 1)
            SimulationAnhalten();
    });
    SetzeKeepAliveTakt(1);
    ZorbelnkonstruktionGenauEingabe e;
    e.Stufenzahl = 3;
    try {
        ZorbelnkonstruktionGenauBerechnen(e);
        FAIL() << "not stopped";
    } catch (const Rechenfehler& f) {
        EXPECT_STREQ(f.what(), kTeilersucheAbgebrochen);
    }
}

// Every check, with the field it names.
TEST_F(Stufung, EingabenWerdenVorDerRechnungGeprueft)
{
    struct Fall {
        std::function<void(ZorbelnkonstruktionEingabe&)> aendern;
        const char* feld;
        const char* text;
    };
    const Fall faelle[] = {
        {[](auto& e) { e.Stufenzahl = -1; }, "Stufenzahl", "Bitte Stufenzahl wählen!"},
        {[](auto& e) { e.Startmasse = 0; }, "Startmasse", "größer als 0"},
        {[](auto& e) { e.Startmasse = -5; }, "Startmasse", "größer als 0"},
        {[](auto& e) { e.Startmasse = 1e300; }, "Startmasse", "höchstens"},
        {[](auto& e) { e.verhaeltnis[2] = 0.99; }, "verhaeltnis3", "mindestens 1"},
        {[](auto& e) { e.verhaeltnis[2] = 0; }, "verhaeltnis3", "mindestens 1"},
        {[](auto& e) { e.kteiler[1] = 0; }, "kteiler2", "größer als 0"},
        {[](auto& e) { e.gteiler[2] = -1; }, "gteiler3", "größer als 0"},
        {[](auto& e) { e.impuls[0] = 0; }, "impuls1", "größer als 0"},
        {[](auto& e) { e.geschwindigkeit = 0; }, "geschwindigkeit", "größer als 0"},
        {[](auto& e) { e.geschwindigkeit = NAN; }, "geschwindigkeit", "keine gültige Zahl"},
    };
    for (const Fall& f : faelle) {
        ZorbelnkonstruktionEingabe e = identisch(4);
        e.Startmasse = 100000;
        f.aendern(e);
        const Eingabefehler fehler = ZorbelnkonstruktionPruefen(e);
        EXPECT_EQ(fehler.Feld, f.feld);
        EXPECT_NE(fehler.Meldung.find(f.text), std::string::npos) << fehler.Meldung;
        EXPECT_THROW(ZorbelnkonstruktionBerechnen(e), Rechenfehler);
    }
    // The fields of unused stages are not checked.
    ZorbelnkonstruktionEingabe zwei = identisch(2);
    zwei.verhaeltnis[4] = 0;
    zwei.kteiler[3] = 0;
    EXPECT_FALSE(ZorbelnkonstruktionPruefen(zwei));
}

// --- Modelled stage masses ------------------------------------------------

std::vector<double> schub_je_stufe(const std::string& tabellen)
{
    std::vector<double> r;
    static const std::regex muster("<td>Schub</td><td>([0-9.]+),([0-9]) kN");
    for (std::sregex_iterator it(tabellen.begin(), tabellen.end(), muster), ende; it != ende; ++it) {
        std::string ganz = (*it)[1];
        ganz.erase(std::remove(ganz.begin(), ganz.end(), '.'), ganz.end());
        r.push_back(std::stod(ganz) + std::stod((*it)[2]) / 10);
    }
    return r;
}

TEST_F(Stufung, ModellDerOberstufeVonHand)
{
    // Two stages, d1 = 4, P1 = 200000 kg, payload 5000 kg. Top stage by hand:
    // propellant 50000 kg, thrust (50000 + 5000) * 0.33 / 100 = 181.5 kN,
    // hydrogen (4350 > 3900): engine 1.4 * 181.5 = 254.1 kg; tanks 0.04 *
    // 50000 = 2000 kg; pressurant 2.792 * 50000 * 0.7981 / 1000 = 111.4148 kg;
    // structure 250 kg; shroud 5000 * 0.17409 = 870.45 kg; adapter 0.02 *
    // 5870.45 = 117.409 kg; G = 58603.3738; guidance 0.0057 G = 334.0392;
    // stage mass G + guidance - 5870.45 = 53066.963 kg; dry mass
    // 53066.963 - 50000 - 0.4256 * 111.4148 = 3019.544; burnout mass
    // 3019.544 + 750 + 47.418 = 3816.962 kg.
    ZorbelnkonstruktionGenauEingabe e;
    e.Stufenzahl = 0;
    Zorbelntyp z{};
    z.Nutzlast = 5000;
    Stufenstrukturtyp s;
    std::string tabellen;
    StufungModellieren(e, {4, 0, 0, 0}, z, s, &tabellen);
    EXPECT_NEAR(z.Vollmasse[2], 53066.963, 0.01);
    EXPECT_NEAR(z.Leermasse[2], 3816.962, 0.01);
    EXPECT_NEAR(z.Verkleidung, 870.45, 1e-6);
    // Stage 1 (two stages: all of P1, not P1 / 1.1) carries stage 2, the
    // payload and the shroud: thrust (1.1 * 200000 + 53066.963 + 5870.45) * 0.012.
    const std::vector<double> schub = schub_je_stufe(tabellen);
    ASSERT_EQ(schub.size(), 2u);
    EXPECT_NEAR(schub[0], 181.5, 0.05);
    EXPECT_NEAR(schub[1], (220000 + 53066.963 + 5870.45) * 0.012, 0.05);
    EXPECT_NE(tabellen.find("<tr><th>Stufe</th><th>2:</th></tr>"), std::string::npos);
    EXPECT_LT(tabellen.find("<th>2:</th>"), tabellen.find("<th>1:</th>"));  // top stage first
    EXPECT_NE(tabellen.find("Gewicht Treibstoff</td><td>200.000,0 kg"), std::string::npos);
}

TEST_F(Stufung, SchubfaktorenDerZwischenstufen)
{
    // Four and five stages: each intermediate stage's thrust is
    // (full mass of the stage above * divider + mass carried) * factor, with
    // divider and factor by place: 3 of 4 and 4, 3 of 5: d(i-1), 0.009;
    // stage 2 of 4 or 5: d1, 0.011; stage 2 of 3: d2, 0.009.
    struct Fall {
        int stufen;
        std::array<double, 4> d;
    };
    for (const Fall& f : {Fall{3, {3, 2.5, 0, 0}}, Fall{4, {3, 2.5, 2, 0}}, Fall{5, {3, 2.5, 2, 1.5}}}) {
        ZorbelnkonstruktionGenauEingabe e;
        e.Stufenzahl = f.stufen - 2;
        Zorbelntyp z{};
        z.Nutzlast = 1000;
        Stufenstrukturtyp s;
        std::string tabellen;
        StufungModellieren(e, f.d, z, s, &tabellen);
        const std::vector<double> schub = schub_je_stufe(tabellen);  // top stage first
        ASSERT_EQ(static_cast<int>(schub.size()), f.stufen);
        double getragen = 1000 + z.Verkleidung;  // above stage n - 1
        for (int i = f.stufen - 1; i >= 2; --i) {
            getragen += z.Vollmasse[i + 1];
            double dk = f.d[static_cast<std::size_t>(i - 2)], faktor = 0.009;
            if (i == 2 && f.stufen >= 4) {
                dk = f.d[0];
                faktor = 0.011;
            } else if (f.stufen == 3) {
                dk = f.d[1];
            }
            EXPECT_NEAR(schub[static_cast<std::size_t>(f.stufen - i)], (z.Vollmasse[i + 1] * dk + getragen) * faktor,
                        0.05)
                << f.stufen << " stages, stage " << i;
        }
        // Stages 1 of three to five stages hold P1 / 1.1.
        EXPECT_NE(tabellen.find("Gewicht Treibstoff</td><td>181.818,2 kg"), std::string::npos);
    }
}

TEST_F(Stufung, WasserstoffErstUeber3900)
{
    ZorbelnkonstruktionGenauEingabe e;
    e.Stufenzahl = 0;
    e.impuls = {3900, 3900.5, 0, 0, 0};
    e.druck = {false, true, false, false, false};
    Zorbelntyp z{};
    Stufenstrukturtyp s;
    std::string t;
    StufungModellieren(e, {4, 0, 0, 0}, z, s, &t);
    const auto stufe1 = t.find("<th>1:</th>");
    EXPECT_NE(t.find("Wasserstoffantrieb:</td><td>Ja</td></tr>\r<tr><td>Druckförderung:</td><td>Ja"), std::string::npos);
    EXPECT_NE(t.find("Wasserstoffantrieb:</td><td>Nein</td></tr>\r<tr><td>Druckförderung:</td><td>Nein", stufe1),
              std::string::npos);
}

TEST_F(Stufung, GenauMindestensTausendKgTreibstoff)
{
    ZorbelnkonstruktionGenauEingabe e;
    e.Stufenzahl = 0;
    e.Startmasse = 999;
    const Eingabefehler f = ZorbelnkonstruktionGenauPruefen(e);
    EXPECT_EQ(f.Meldung, kMindestensTreibstoff);
    EXPECT_EQ(f.Feld, "Startmasse");
    e.Startmasse = 1000;
    EXPECT_FALSE(ZorbelnkonstruktionGenauPruefen(e));
    EXPECT_NO_THROW(ZorbelnkonstruktionGenauBerechnen(e));
}

TEST_F(Stufung, GenauZuVieleAuswertungenImErstenDurchlauf)
{
    ZorbelnkonstruktionGenauEingabe e;
    e.Stufenzahl = 3;
    // 12 * 8 * 4 * 4 = 1536 evaluations with the defaults.
    EXPECT_DOUBLE_EQ(ErsterDurchlaufAuswertungen(e), 1536);
    e.gteiler[1] = 1000;  // (1000 - 2) / 0.5 = 1996 values of pair 2/3
    EXPECT_DOUBLE_EQ(ErsterDurchlaufAuswertungen(e), 12 * 1996 * 4 * 4);
    const Eingabefehler f = ZorbelnkonstruktionGenauPruefen(e);
    EXPECT_EQ(f.Feld, "gteiler2");
    EXPECT_NE(f.Meldung.find("383.232"), std::string::npos) << f.Meldung;
    // An empty inner range does not hide a huge outer one.
    e.gteiler[1] = 6;
    e.kteiler[0] = 8;
    e.gteiler[3] = 200000;
    EXPECT_TRUE(ZorbelnkonstruktionGenauPruefen(e));
    for (double grenze : {0.0, -2.0}) {
        ZorbelnkonstruktionGenauEingabe g;
        g.kteiler[1] = grenze;
        EXPECT_EQ(ZorbelnkonstruktionGenauPruefen(g).Feld, "kteiler2");
    }
}

TEST_F(Stufung, GenauDreiStufenIstMindestensSoGutWieDasErsteGitter)
{
    const ZorbelnkonstruktionGenauEingabe e;  // three stages, the form's defaults
    const StufungErgebnis r = ZorbelnkonstruktionGenauBerechnen(e);
    ASSERT_TRUE(r.Gefunden);
    EXPECT_NEAR(r.V[0] + r.V[1] + r.V[2], 9400, 10);
    EXPECT_GT(r.Zorbel.Nutzlast, 0);
    EXPECT_NE(r.Bericht.find("<th>3:</th>"), r.Bericht.npos);
    EXPECT_LT(r.Bericht.find("</table>"), r.Bericht.find("<th>3:</th>"));
    EXPECT_NE(r.Bericht.find("<tr><td>Gesamtstartmasse:</td><td>"), std::string::npos);
    // The model's masses jump at its thresholds, so the refined search finds
    // no smooth optimum; but it never loses a split it has seen: the result
    // is at least as good as every point of the first grid (steps of 0.5
    // from the lower bounds 2 and 2 below 8 and 6).
    auto mass = [&](std::array<double, 4> d) {
        Zorbelntyp z;
        Stufengeschwindigkeittyp v;
        const double p = ZorbelnkonstruktionGenauAuswerten(e, d, z, v, nullptr);
        const TeilerBewertung b = StufungBewerten(z, v, p, e.geschwindigkeit);
        return b.Gueltig ? b.Verhaeltnis : 0.0;
    };
    const double ergebnis = mass(r.Teiler);
    double gitter = 0;
    for (double d2 = 2; d2 < 6; d2 += 0.5)
        for (double d1 = 2; d1 < 8; d1 += 0.5)
            gitter = std::max(gitter, mass({d1, d2, 0, 0}));
    EXPECT_GT(gitter, 0);
    EXPECT_GE(ergebnis, gitter);
}

// --- Two-stage chart ------------------------------------------------------

// Payload of the two-stage vehicle by bisection on the rocket equation.
double nutzlast_bisektion(double m1, double m, double s1, double s2, double c1, double c2, double ziel)
{
    const double m2 = m - m1;
    auto dv = [&](double p) {
        return c1 * std::log((m1 + m2 + p) / (m1 / s1 + m2 + p)) + c2 * std::log((m2 + p) / (m2 / s2 + p));
    };
    double lo = 0, hi = m;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (dv(mid) > ziel ? lo : hi) = mid;
    }
    return lo;
}

TEST_F(Stufung, ZweiStufenChartMaximumBei64Prozent)
{
    const StufungZweiStufenEingabe e;
    // Reference: bisection at every share; the best is 64 %.
    double best = 0, anteil = 0;
    for (double m1 = 1000; m1 < 100000; m1 += 1000) {
        const double p = nutzlast_bisektion(m1, 100000, 11, 11, 3000, 4350, 9400);
        if (p > best) {
            best = p;
            anteil = m1 / 1000;
        }
    }
    ASSERT_EQ(anteil, 64);
    ASSERT_NEAR(best, 4969, 1);

    ChartDaten chart;
    const StufungZweiStufenErgebnis r = StufungZweiStufenBerechnen(e, chart);
    EXPECT_NEAR(r.BesterAnteil, 64, 1e-9);
    EXPECT_NEAR(r.BesteNutzlast, best, 1);
    ASSERT_EQ(chart.serien.size(), 1u);
    const ChartSerie& s = chart.serien[0];
    EXPECT_EQ(static_cast<int>(s.punkte.size()), r.Punkte);
    EXPECT_GT(r.Punkte, 40);
    EXPECT_LE(r.Punkte, 99);
    EXPECT_DOUBLE_EQ(s.punkte.front().x, 1);
    for (const ChartPunkt& p : s.punkte) {
        EXPECT_LT(p.x, 100);
        EXPECT_NEAR(p.y, nutzlast_bisektion(p.x * 1000, 100000, 11, 11, 3000, 4350, 9400), 2);
    }
    EXPECT_EQ(chart.titel, std::vector<std::string>{"Optimale Stufung einer zweistufigen Zorbel"});
    ASSERT_EQ(chart.untertitel.size(), 1u);
    EXPECT_EQ(chart.untertitel[0].rfind("Startmasse: 100.000,00 kg, Maximum 64,00 % und 4.96", 0), 0u)
        << chart.untertitel[0];
    EXPECT_EQ(chart.untertitel_farbe, 0x800000);
    EXPECT_FALSE(chart.links.auto_minimum);
    EXPECT_EQ(s.stiftbreite, 2);
}

TEST_F(Stufung, ZweiStufenChartPrueft)
{
    StufungZweiStufenEingabe e;
    e.Strukfak2 = 1;
    EXPECT_EQ(StufungZweiStufenPruefen(e).Feld, "Strukfak2");
    e = {};
    e.Strukfak1 = 0;
    EXPECT_EQ(StufungZweiStufenPruefen(e).Feld, "Strukfak1");
    e = {};
    e.Startmasse = 1.0e8 * 1.02;  // more than 100000 points
    EXPECT_EQ(StufungZweiStufenPruefen(e).Feld, "Startmasse");
    e.Startmasse = 1.0e8;  // 99000 points
    EXPECT_FALSE(StufungZweiStufenPruefen(e));
    ChartDaten chart;
    e.Impuls1 = 0;
    EXPECT_THROW(StufungZweiStufenBerechnen(e, chart), Rechenfehler);
    EXPECT_TRUE(chart.serien.empty());
}

// Zero, negative and huge values in every field of the optimisers and the
// two-stage chart: each is refused at once with its message.
template <class Eingabe>
using Setzer = std::function<void(Eingabe&, double)>;

template <class Eingabe, class Rechnen>
void jedes_feld_abgewiesen(const Eingabe& gut, const std::vector<Setzer<Eingabe>>& felder, Rechnen rechnen)
{
    for (std::size_t i = 0; i < felder.size(); ++i)
        for (double wert : {0.0, -1.0, 1e300}) {
            Eingabe e = gut;
            felder[i](e, wert);
            try {
                rechnen(e);
                ADD_FAILURE() << "field " << i << " value " << wert << " not refused";
            } catch (const Rechenfehler& f) {
                EXPECT_FALSE(f.Feld().empty()) << f.what();
            }
        }
}

template <class Eingabe, std::size_t N>
void reihe(std::vector<Setzer<Eingabe>>& felder, std::array<double, N> Eingabe::*feld, int anzahl)
{
    for (int k = 0; k < anzahl; ++k)
        felder.push_back([feld, k](Eingabe& e, double w) { (e.*feld)[static_cast<std::size_t>(k)] = w; });
}

TEST_F(Stufung, NullNegativUndRiesigInJedemFeld)
{
    using E = ZorbelnkonstruktionEingabe;
    std::vector<Setzer<E>> einfach = {[](E& e, double w) { e.Startmasse = w; },
                                      [](E& e, double w) { e.geschwindigkeit = w; }};
    reihe(einfach, &E::verhaeltnis, 5);
    reihe(einfach, &E::impuls, 5);
    reihe(einfach, &E::kteiler, 4);
    reihe(einfach, &E::gteiler, 4);
    jedes_feld_abgewiesen(identisch(5), einfach, [](const E& e) { ZorbelnkonstruktionBerechnen(e); });

    using G = ZorbelnkonstruktionGenauEingabe;
    std::vector<Setzer<G>> genau = {[](G& e, double w) { e.Startmasse = w; },
                                    [](G& e, double w) { e.geschwindigkeit = w; }};
    reihe(genau, &G::impuls, 5);
    reihe(genau, &G::kteiler, 4);
    reihe(genau, &G::gteiler, 4);
    G g;
    g.Stufenzahl = 3;
    jedes_feld_abgewiesen(g, genau, [](const G& e) { ZorbelnkonstruktionGenauBerechnen(e); });

    using Z = StufungZweiStufenEingabe;
    const std::vector<Setzer<Z>> zwei = {
        [](Z& e, double w) { e.Strukfak1 = w; },           [](Z& e, double w) { e.Strukfak2 = w; },
        [](Z& e, double w) { e.Impuls1 = w; },             [](Z& e, double w) { e.Impuls2 = w; },
        [](Z& e, double w) { e.Zielgeschwindigkeit = w; }, [](Z& e, double w) { e.Startmasse = w; }};
    jedes_feld_abgewiesen(Z{}, zwei, [](const Z& e) {
        ChartDaten c;
        StufungZweiStufenBerechnen(e, c);
    });
}

}  // namespace
