// The radio link model and its settings.
#include "missions/satellites/datenrate.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ini_datei.hpp"

namespace {

// Reference rates worked by hand: R = P / 5.5e-19 J * (D_e/l)^2 * (D_s/l)^2
// * (l/d)^2 with l = c / f, truncated; 4 m and 64 m antennas, 20 W, gain 1.
struct Fall {
    double frequenz;
    double entfernung;
    double rate;
};

TEST(SatellitDatenrate, GerichteteAntennenNachDerFormel)
{
    const Fall faelle[] = {
        {8418, 1e11, 187898},
        {8418, 2e11, 46974},   // twice the distance: a quarter (up to truncation)
        {32000, 1e11, 2715224},  // Ka band: (32000/8418)^2 times X band
        // The stored default distance of 930 m: far beyond the 64-bit range.
        {8418, 930, 2.172489952936040e21},
    };
    for (const Fall& f : faelle) {
        const std::optional<double> r = Datenratemodell(false, false, f.frequenz, 4, 64, f.entfernung, 20, 1);
        ASSERT_TRUE(r) << f.entfernung;
        EXPECT_NEAR(*r, f.rate, f.rate * 1e-12) << f.frequenz << " MHz, " << f.entfernung << " m";
    }
}

TEST(SatellitDatenrate, RundstrahlantennenZaehlenMitNullKommaZwei)
{
    const double l = Wellenlaenge(8418);
    const double e = 20 / 5.5e-19;
    const double b = (l / 1e9) * (l / 1e9);
    // Omnidirectional transmitter: not truncated, independent of its diameter.
    const double sender = e * (64 / l) * (64 / l) * 0.2 * b;
    EXPECT_DOUBLE_EQ(*Datenratemodell(true, false, 8418, 4, 64, 1e9, 20, 1), sender);
    EXPECT_DOUBLE_EQ(*Datenratemodell(true, false, 8418, 400, 64, 1e9, 20, 1), sender);
    // Omnidirectional receiver, with either transmitter.
    EXPECT_DOUBLE_EQ(*Datenratemodell(true, true, 8418, 4, 64, 1e9, 20, 1), e * 0.2 * 0.2 * b);
    EXPECT_DOUBLE_EQ(*Datenratemodell(false, true, 8418, 4, 64, 1e9, 20, 1),
                     std::trunc(e * 0.2 * (4 / l) * (4 / l) * b));
    // The cooled receiver's gain factor multiplies the rate.
    EXPECT_NEAR(*Datenratemodell(true, false, 8418, 4, 64, 1e9, 20, 142.6), 142.6 * sender, 1e-6 * sender);
}

TEST(SatellitDatenrate, GrenzfaelleUndUngueltigeWerte)
{
    EXPECT_EQ(Datenratemodell(false, false, 8418, 4, 64, 0, 20, 1), 0.0);
    // A product beyond the range of double gives 1.
    EXPECT_EQ(Datenratemodell(false, false, 8418, 4, 64, 1e-160, 20, 1), 1.0);
    for (auto [f, g] : {std::pair{0.0, 1.0}, {-8418.0, 1.0}, {8418.0, 0.0}, {8418.0, -1.0}, {NAN, 1.0}})
        EXPECT_FALSE(Datenratemodell(false, false, f, 4, 64, 1e9, 20, g)) << f << " " << g;
    EXPECT_FALSE(Datenratemodell(false, false, 8418, 4, 64, 1e9, -20, 1));
}

TEST(SatellitDatenrate, AntennenwerteUndIhreUmkehrung)
{
    const double l = Wellenlaenge(8418);
    EXPECT_NEAR(l, 0.0356132, 1e-7);
    EXPECT_NEAR(Oeffnungswinkel(4, l), 75 * l / 4, 1e-12);
    // G = 10 log10(5 (D/l)^2): 4 m at X band about 57,0 dB.
    const double g = AntennengewinnDb(4, l);
    EXPECT_NEAR(g, 10 * std::log10(5 * (4 / l) * (4 / l)), 1e-12);
    EXPECT_NEAR(DurchmesserAusGewinn(g, l), 4, 1e-9);
    EXPECT_NEAR(DurchmesserAusWinkel(Oeffnungswinkel(4, l), l), 4, 1e-12);
    EXPECT_EQ(DistanzFaktor(0), 1e3);
    EXPECT_EQ(DistanzFaktor(1), 1e6);
    EXPECT_EQ(DistanzFaktor(2), 1e9);
    EXPECT_EQ(DistanzFaktor(7), 1e3);
    EXPECT_EQ(BandFrequenz(2), 32000.0);
    EXPECT_FALSE(BandFrequenz(-1));
}

TEST(SatellitDatenrate, EinstellungenMitVorgabenUndZurueck)
{
    // Missing and unreadable keys give the defaults.
    // So do values no typed number could be: NaN, INF, 1E308.
    TIniDatei ini = TIniDatei::AusText(
        "[Datenrate]\nSendeantenne=kaputt\nEmpfangsantenne=NaN\nSendefrequenz=INF\nSendeLeistung=1E308\n");
    TDatenrateparameter p;
    DatenrateAuswahl a;
    DatenrateEinstellungenLesen(ini, p, a);
    EXPECT_EQ(p.Sendeantenne, 4);
    EXPECT_EQ(p.Empfangsantenne, 64);
    EXPECT_EQ(p.Frequenz, 8418);
    EXPECT_EQ(p.Sendeleistung, 20);
    EXPECT_EQ(p.Gewinnfaktor, 1);
    EXPECT_EQ(p.Entfernung, 930);
    EXPECT_EQ(p.Datenrate, 100000);
    EXPECT_FALSE(p.OmniSender);
    EXPECT_FALSE(p.OmniEmpfang);
    EXPECT_TRUE(a.Gekuehlt);
    EXPECT_EQ(a.Band, -1);
    EXPECT_EQ(a.Entfernungsindex, 2);

    p = {1.5, 35, 40, 32000, 2.5e11, 123.5, 142.6, true, false};
    a = {false, 2, 1};
    DatenrateEinstellungenSchreiben(ini, p, a);
    // The keys keep their spelling.
    for (const char* k : {"Sendefrequenz", "SendeLeistung", "Faktor", "Omnisemdeantenne", "Omniempfangsantenne",
                          "Cooled", "Band", "Entfernungsindex"})
        EXPECT_NE(ini.Text().find(k), std::string::npos) << k;
    TDatenrateparameter q;
    DatenrateAuswahl b;
    DatenrateEinstellungenLesen(TIniDatei::AusText(ini.Text()), q, b);
    EXPECT_EQ(q.Sendeantenne, 1.5);
    EXPECT_EQ(q.Frequenz, 32000);
    EXPECT_EQ(q.Entfernung, 2.5e11);
    EXPECT_EQ(q.Gewinnfaktor, 142.6);
    EXPECT_TRUE(q.OmniEmpfang);
    EXPECT_FALSE(b.Gekuehlt);
    EXPECT_EQ(b.Band, 2);
    EXPECT_EQ(b.Entfernungsindex, 1);
}

}  // namespace
