// Camera data and mapping during a fly-by.
#include "common/zeile_nach_titel.hpp"
#include "missions/satellites/kartierung.hpp"

#include <gtest/gtest.h>

#include "core/keepalive.hpp"
#include "missions/tabellen_test_hilfe.hpp"

namespace {

using sattest::Wert;

constexpr double kMB = 1024.0 * 1024.0;

struct SatellitKartierung : ::testing::Test {
    erg::TErgebnisTabelle tab;
    KameraWerte k = Groesseclick(KameraEingabe{});
    VorbeiflugEingabe e;
    void SetUp() override { SimulationAbbruchZuruecksetzen(); }
    void TearDown() override { SimulationAbbruchZuruecksetzen(); }
    bool hat(const std::string& text) const { return !std::isnan(Wert(tab, text, 0)) || zeile(text) >= 0; }
    int zeile(const std::string& text) const
    {
        return ZeileNachTitel(tab, text, 1);
    }
};

TEST_F(SatellitKartierung, KameraVorgabenInBits)
{
    // 128 MBytes = 128 * 8 * 2^20 bit; 12 and 1 MBytes/s.
    EXPECT_EQ(k.Mspeicher, 1073741824);
    EXPECT_EQ(k.Mspeicherspeed, 12 * 8 * 1048576);
    EXPECT_EQ(k.directspeed, 8 * 1048576);
    EXPECT_EQ(k.pixx, 1024);
    // "Bits" and "Bytes" count whole units: 2,7 Bytes are 2 * 8 bit.
    KameraEingabe b;
    b.groesse = 1;
    b.massenspeicher = 2.7;
    EXPECT_EQ(Groesseclick(b).Mspeicher, 16);
    b.groesse = 4;  // GBit
    b.massenspeicher = 1.5;
    EXPECT_EQ(Groesseclick(b).Mspeicher, 1610612736);
    // A link rate in bit/s in the unit of the choice.
    EXPECT_DOUBLE_EQ(RateInGroesse(8 * kMB, 3), 1.0);
    EXPECT_DOUBLE_EQ(RateInGroesse(100, 0), 100.0);
}

TEST_F(SatellitKartierung, NurMassenspeicherBeiJupiter)
{
    // Jupiter: twice 71400 km. Each image 1024 * 1024 * 12 bit; the
    // 128-MByte storage holds 85 of them (85 * 1,5 MByte = 127,5 MByte).
    e.durchmesser = 142800;
    const VorbeiflugErgebnis r = Vorbeiflugkartierung(k, e, tab);
    EXPECT_EQ(r.Bitsbild, 12582912);
    EXPECT_TRUE(r.Voll);
    EXPECT_EQ(r.Bilder, 85u);
    EXPECT_GE(zeile("Kartierung vorzeitig abgebrochen, da Massenspeicher voll"), 0);
    EXPECT_NEAR(Wert(tab, "Gesamtdatenmenge:"), 127.5, 1e-9);
    EXPECT_NEAR(Wert(tab, "Bilder:"), 85, 1e-9);
    // km per image: 12582912 bit * 16 km/s / (12 MByte/s) / 2 = 1 km.
    EXPECT_NEAR(Wert(tab, "Minimale Entfernung"), 25001, 1e-6);
    EXPECT_NEAR(Wert(tab, "Aufzeichnungsdauer Massenspeicher"), 0.125, 1e-9);
    // The storage ran full before the half mark: no second phase run.
    EXPECT_LT(zeile("Nach dem Vorbeiflug, Phase %f"), 0);
    EXPECT_LT(zeile("Fläche komplett erfasst bei"), 0);
}

TEST_F(SatellitKartierung, DirektesSendenFuelltKeinenSpeicher)
{
    e.datenspeicherung = 1;
    e.durchmesser = 2000;
    e.distanz = 1000;
    const VorbeiflugErgebnis r = Vorbeiflugkartierung(k, e, tab);
    EXPECT_FALSE(r.Voll);
    EXPECT_EQ(Wert(tab, "Gesamtdatenmenge:"), 0);
    EXPECT_NEAR(Wert(tab, "Sendedauer pro Bild"), 1.5, 1e-9);
    EXPECT_NEAR(Wert(tab, "Verbleibender Massenspeicher:"), 128, 1e-9);
    // The covered area passes the target of the run.
    EXPECT_GT(Wert(tab, "Erfasste Fläche") * 1e6, 2000.0 * 2000.0);
}

TEST_F(SatellitKartierung, SpeicherKleinerAlsEinBild)
{
    KameraEingabe klein;
    klein.massenspeicher = 1;  // 1 MByte < 1,5 MByte
    k = Groesseclick(klein);
    e.durchmesser = 142800;
    const VorbeiflugErgebnis r = Vorbeiflugkartierung(k, e, tab);
    EXPECT_TRUE(r.Voll);
    EXPECT_EQ(r.BilderGesamt, 1u);
    EXPECT_GE(zeile("Kartierung vorzeitig abgebrochen, da Massenspeicher voll"), 0);
    EXPECT_LT(zeile("Nach dem Vorbeiflug, Phase %f"), 0);
}

TEST_F(SatellitKartierung, PhaseWirdBegrenzt)
{
    e.datenspeicherung = 1;
    e.durchmesser = 500;
    e.phase = 1.5;  // counts as 1: the run after the fly-by has target 0
    Vorbeiflugkartierung(k, e, tab);
    EXPECT_EQ(Wert(tab, "Vor dem Vorbeiflug, Phase:"), 100);
    EXPECT_EQ(Wert(tab, "Nach dem Vorbeiflug, Phase %f"), 0);
    const int nach = zeile("Nach dem Vorbeiflug, Phase %f");
    EXPECT_EQ(Wert(tab, "Bilder", 1, nach), 1);
    e.phase = -0.5;  // counts as 0
    Vorbeiflugkartierung(k, e, tab);
    EXPECT_EQ(Wert(tab, "Vor dem Vorbeiflug, Phase:"), 0);
    EXPECT_EQ(Wert(tab, "Bilder"), 1);
}

TEST_F(SatellitKartierung, ErstSpeicherDannSenden)
{
    e.datenspeicherung = 2;
    e.durchmesser = 142800;
    const VorbeiflugErgebnis r = Vorbeiflugkartierung(k, e, tab);
    // The storage is used first, then every image goes to the downlink.
    EXPECT_FALSE(r.Voll);
    EXPECT_LT(r.Kapazitaet, r.Bitsbild);
    EXPECT_NEAR(Wert(tab, "Gesamtdatenmenge:"), 127.5, 1e-9);
    EXPECT_GE(zeile("Fläche komplett erfasst bei"), 0);
}

TEST_F(SatellitKartierung, UnbrauchbareKameraUndEndloseFluege)
{
    struct Fall {
        void (*aendern)(KameraWerte&, VorbeiflugEingabe&);
        const char* feld;
    };
    const Fall faelle[] = {
        {[](KameraWerte& k, VorbeiflugEingabe&) { k.fkamera = 0; }, ""},
        {[](KameraWerte& k, VorbeiflugEingabe&) { k.achipy = -1; }, ""},
        {[](KameraWerte& k, VorbeiflugEingabe&) { k.komprimierung = 0; }, ""},
        {[](KameraWerte& k, VorbeiflugEingabe&) { k.Mspeicherspeed = 0; }, ""},
        {[](KameraWerte& k, VorbeiflugEingabe& e) { k.directspeed = 0, e.datenspeicherung = 2; }, ""},
        {[](KameraWerte&, VorbeiflugEingabe& e) { e.faktor = 0; }, "faktor"},
        {[](KameraWerte&, VorbeiflugEingabe& e) { e.distanz = -1; }, "distanz"},
    };
    for (const Fall& f : faelle) {
        KameraWerte kk = k;
        VorbeiflugEingabe ee = e;
        f.aendern(kk, ee);
        const Eingabefehler fehler = VorbeiflugPruefen(kk, ee);
        EXPECT_TRUE(fehler) << f.feld;
        EXPECT_EQ(fehler.Feld, f.feld);
        EXPECT_THROW(Vorbeiflugkartierung(kk, ee, tab), Rechenfehler);
    }
    // A probe at rest at distance 0 takes images that cover nothing: the
    // run ends at the image limit with a note.
    e.datenspeicherung = 1;
    e.geschwindigkeit = 0;
    e.distanz = 0;
    e.durchmesser = 10;
    const VorbeiflugErgebnis r = Vorbeiflugkartierung(k, e, tab);
    EXPECT_EQ(r.Bilder, kMaxBilder);
    EXPECT_FALSE(r.Hinweis.empty());
    EXPECT_LT(zeile("Fläche komplett erfasst bei"), 0);
}

}  // namespace
