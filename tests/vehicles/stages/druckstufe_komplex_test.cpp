// The pressure-fed stage design with operating points from a function.
#include "vehicles/stages/druckstufe_komplex.hpp"

#include "vehicles/cea_punkte.hpp"
#include "core/keepalive.hpp"
#include "vehicles/tabellen_zelle.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

// The defaults with O2(L) and fuel entry 0 ("MMH").
DruckStufeEingabe vorgaben()
{
    DruckStufeEingabe e;
    e.Oxlist = 0;
    e.Fuellist = 0;
    return e;
}

struct Druckstufe : ::testing::Test {
    CEAPunkte punkte{[](const CEABetriebspunkt&) { return CEAErgebnis{3454.8, 3539.2, 0.1}; }};
    DruckStufeErgebnis r;
    erg::TErgebnisTabelle tab;
    void SetUp() override { SimulationAbbruchZuruecksetzen(); }
    void TearDown() override { SimulationAbbruchZuruecksetzen(); }
};

TEST_F(Druckstufe, VorgabenVonHand)
{
    DruckStufeEingabe e = vorgaben();
    ASSERT_FALSE(DruckStufePruefen(e));
    ASSERT_EQ(DruckStufeBerechnen(e, r, punkte.f()), DruckStufeStatus::Fertig);
    // Worked by hand: V = m / rho / 0.99 / 1000 with 1.14 and 0.89 g/cm³;
    // spheres D = 200 (3V / 4π)^(1/3); walls D pB / (4σ + pT) with 15 bar,
    // 300 N/mm², 12.5 bar; tanks π D² t / 10 · 2.8 / 1000; helium product
    // 20.21 m³ · 12.5 bar = 252.62, bottle · 114 / 120, helium · 21.4 / 120;
    // chamber 2 √(30 · 100 / 12.5 / π) = 17.481 cm, ε = (200 / 17.481)².
    EXPECT_NEAR(r.VolumenOx, 8.86054, 5e-6);
    EXPECT_NEAR(r.VolumenFuel, 11.34945, 5e-6);
    EXPECT_NEAR(e.Oxdurchmesser, 256.74, 0.005);
    EXPECT_NEAR(e.Fueldurchmesser, 278.82, 0.005);
    EXPECT_NEAR(r.WandOxEnde, 3.176, 0.0005);
    EXPECT_NEAR(r.WandFuelEnde, 3.449, 0.0005);
    EXPECT_NEAR(r.MasseOxTank, 184.15, 0.005);
    EXPECT_NEAR(r.MasseFuelTank, 235.88, 0.005);
    EXPECT_NEAR(r.Flaschenmasse, 239.99, 0.005);
    EXPECT_NEAR(r.Heliummasse, 45.05, 0.005);
    EXPECT_NEAR(r.Expansionsverhaeltnis, 130.90, 0.005);
    // Nozzle 224.80 cm long and 454.84 kg, chamber 21.875 kg, frame a third
    // of both: 635.61 kg.
    EXPECT_NEAR(r.Triebwerksmasse, 635.615, 0.005);
    EXPECT_EQ(e.Massetriebwerk, r.Triebwerksmasse);
    EXPECT_NEAR(r.Brennschlussmasse, 1340.69, 0.005);
    EXPECT_NEAR(r.Startmasse, 21340.69, 0.005);
    // The operating point: O/F 1, 12.5 bar, the area ratio above.
    ASSERT_EQ(punkte.aufrufe.size(), 1u);
    EXPECT_EQ(punkte.aufrufe[0].OF, 1);
    EXPECT_EQ(punkte.aufrufe[0].Brennkammerdruck, 12.5);
    EXPECT_EQ(punkte.aufrufe[0].Flaechenverhaeltnis, r.Expansionsverhaeltnis);
    // Fvac = F Ivac / Isl; both propellants burn: t = (mO + mF) Isl / F,
    // 20000 kg · 3454.8 m/s / 30 kN = 2303.2 s.
    EXPECT_NEAR(r.Vakuumschub, 30 * 3539.2 / 3454.8, 1e-9);
    EXPECT_NEAR(r.Brenndauer, 2303.2, 1e-6);

    DruckStufeTabelleSchreiben(e, r, tab);
    EXPECT_EQ(tab.Cell(0, 0), "Druckgeförderte Stufe");
    EXPECT_EQ(zelle(tab, "Oxidator:"), "O2(L)");
    EXPECT_EQ(zelle(tab, "Treibstoff:"), "MMH");
    EXPECT_EQ(zelle(tab, "Kugeltankdurchmesser Oxidator:"), "256,74");
    EXPECT_EQ(zelle(tab, "Dicke Wand Treibstoffkugeltank"), "3,449");
    EXPECT_EQ(zelle(tab, "Höhe beide Treibstoftanks kombiniert"), "535,56");
    EXPECT_EQ(zelle(tab, "Oxidator/Treibstoffverhältnis:", 2), "");
    EXPECT_EQ(zelle(tab, "Flaschengewicht:"), "239,99");
    EXPECT_EQ(zelle(tab, "Schubrahmen:", 2), "kg");
    EXPECT_EQ(zelle(tab, "Spez. Impuls Meereshöhe:"), "3.454,8");
    EXPECT_EQ(zelle(tab, "Blowdown Füllung:"), "<fehlt>");
    EXPECT_EQ(tab.Cell(0, tab.RowCount() - 1), "Voll-/Leermasse:");
}

TEST_F(Druckstufe, TankformenAusDemVolumen)
{
    DruckStufeEingabe e = vorgaben();
    e.OxChoice = IdealerZylinder;
    e.FuelChoice = DurchmesserGegeben;
    e.Fueldurchmesser = 200;
    ASSERT_EQ(DruckStufeBerechnen(e, r, punkte.f()), DruckStufeStatus::Fertig);
    // Ideal cylinder: V = (π/6 + π/2) s³ with D = 100 s, L = 2 D.
    EXPECT_NEAR(e.Oxdurchmesser, 100 * std::cbrt(8.86054 / (2 * kPi / 3)), 1e-4);
    EXPECT_DOUBLE_EQ(e.oxZylinderlaenge, 2 * e.Oxdurchmesser);
    // Given diameter 2 m: the cylinder holds V minus the 1 m sphere.
    EXPECT_NEAR(e.FuelZylinderlaenge, (11.34945 - 4 * kPi / 3) * 100 / kPi, 1e-3);
    EXPECT_EQ(e.FuelChoice, DurchmesserGegeben);
    // Cylinder wall D pB / (2σ + pT).
    EXPECT_NEAR(r.WandFuelZylinder, 200 * 15 / 612.5, 1e-12);

    // A diameter whose sphere already holds the propellant: a sphere.
    e = vorgaben();
    e.OxChoice = DurchmesserGegeben;
    e.Oxdurchmesser = 500;
    ASSERT_EQ(DruckStufeBerechnen(e, r, punkte.f()), DruckStufeStatus::Fertig);
    EXPECT_EQ(e.OxChoice, Kugeltank);
    EXPECT_NEAR(e.Oxdurchmesser, 256.74, 0.005);
    EXPECT_EQ(e.oxZylinderlaenge, 0);
}

TEST_F(Druckstufe, TankabmessungenBekannt)
{
    DruckStufeEingabe e = vorgaben();
    e.Modus = TankabmessungenBekannt;
    e.FuelChoice = IdealerZylinder;
    e.Fueldurchmesser = 100;
    e.FuelZylinderlaenge = 200;
    ASSERT_EQ(DruckStufeBerechnen(e, r, punkte.f()), DruckStufeStatus::Fertig);
    // Sphere of 3 m: 4/3 π 15³ l = 14137.2 l, 99 % with 1.14 kg/l.
    EXPECT_NEAR(e.Oxidatormenge, 0.99 * 4 / 3 * kPi * 3375 * 1.14, 1e-6);
    // 1 m sphere plus 2 m of cylinder: 523.6 l + 1570.8 l with 0.89 kg/l.
    EXPECT_NEAR(e.Fuelmasse, 0.99 * (4 / 3.0 * kPi * 125 + kPi * 25 * 20) * 0.89, 1e-6);
    EXPECT_EQ(e.Oxdurchmesser, 300);
    EXPECT_EQ(e.FuelZylinderlaenge, 200);
    EXPECT_NEAR(punkte.aufrufe[0].OF, e.Oxidatormenge / e.Fuelmasse, 1e-12);
    EXPECT_NEAR(r.VolumenOx, 4 / 3.0 * kPi * 27 / 8, 1e-9);
}

TEST_F(Druckstufe, BlowdownUndMindestschub)
{
    DruckStufeEingabe e = vorgaben();
    e.Blowdown = true;
    e.Minschub = 0;
    ASSERT_EQ(DruckStufeBerechnen(e, r, punkte.f()), DruckStufeStatus::Fertig);
    // Filling 66 %: V = m / rho / 0.66 / 1000; no bottle; helium in the
    // free third; the end of the burn at 34 % of the chamber pressure.
    EXPECT_NEAR(r.VolumenOx, 10000 / 1.14 / 0.66 / 1000, 1e-9);
    EXPECT_EQ(r.Flaschenmasse, 0);
    EXPECT_NEAR(r.Heliummasse, 21.4 * 0.34 * r.HeliumProdukt / 120, 1e-9);
    ASSERT_EQ(punkte.aufrufe.size(), 2u);
    EXPECT_NEAR(punkte.aufrufe[1].Brennkammerdruck, 0.34 * 12.5, 1e-12);
    EXPECT_NEAR(r.BlowdownSchubVak, 0.34 * r.Vakuumschub, 1e-9);
    // With constant impulses both halves of the burn take 20000 Isl / F,
    // the second at 34 % of the thrust.
    EXPECT_NEAR(r.Brenndauer, (2303.2 + 2303.2 / 0.34) / 2, 1e-6);

    // A minimum above the blowdown thrust raises the thrust until the
    // blowdown vacuum thrust reaches it; the impulse falls with the area
    // ratio here, so it takes more than one round.
    punkte.aufrufe.clear();
    punkte.antwort = [](const CEABetriebspunkt& p) {
        return CEAErgebnis{3000 + std::log(p.Flaechenverhaeltnis), 3100 + 5 * std::log(p.Flaechenverhaeltnis), 0.1};
    };
    e = vorgaben();
    e.Blowdown = true;
    e.Triebwerkcheck = true;
    ASSERT_EQ(DruckStufeBerechnen(e, r, punkte.f()), DruckStufeStatus::Fertig);
    EXPECT_NEAR(r.BlowdownSchubVak, 200, 200 * 0.001);
    EXPECT_GT(e.Schub, 30);
    EXPECT_NEAR(e.Massetriebwerk, 66 * e.Schub / 30, 1e-6);
    EXPECT_GT(punkte.aufrufe.size(), 4u);
    EXPECT_LE(punkte.aufrufe.size(), 22u);
    DruckStufeTabelleSchreiben(e, r, tab);
    EXPECT_EQ(zelle(tab, "Schubrahmen:"), "<fehlt>");
    EXPECT_EQ(zelle(tab, "Flaschengewicht:"), "<fehlt>");
    EXPECT_EQ(zelle(tab, "Blowdown Füllung:", 2), "Prozent");
}

TEST_F(Druckstufe, NichtBerechenbarUndStopp)
{
    DruckStufeEingabe e = vorgaben();
    punkte.antwort = [](const CEABetriebspunkt&) { return std::optional<CEAErgebnis>(); };
    EXPECT_EQ(DruckStufeBerechnen(e, r, punkte.f()), DruckStufeStatus::NichtBerechenbar);
    punkte.antwort = [](const CEABetriebspunkt&) {
        SimulationAnhalten();
        return std::optional<CEAErgebnis>();
    };
    EXPECT_EQ(DruckStufeBerechnen(e, r, punkte.f()), DruckStufeStatus::Abgebrochen);
}

TEST(DruckstufePruefung, Eingaben)
{
    struct Fall {
        std::function<void(DruckStufeEingabe&)> aendern;
        std::string feld;  // empty: usable
    };
    const std::vector<Fall> faelle = {
        {[](DruckStufeEingabe& e) { e.Oxlist = -1; }, "Oxlist"},
        {[](DruckStufeEingabe& e) { e.Fuellist = -1; }, "Fuellist"},
        {[](DruckStufeEingabe& e) { e.Blowdownprozent = 100; }, ""},  // not used without blowdown
        {[](DruckStufeEingabe& e) {
             e.Blowdown = true;
             e.Blowdownprozent = 100;
         },
         "Blowdownprozent"},
        {[](DruckStufeEingabe& e) {
             e.Blowdown = true;
             e.Blowdownprozent = 0;
         },
         "Blowdownprozent"},
        {[](DruckStufeEingabe& e) {
             e.Blowdown = true;
             e.Blowdownprozent = 99.9;
         },
         ""},
        {[](DruckStufeEingabe& e) { e.Schub = 0; }, "Schub"},
        {[](DruckStufeEingabe& e) { e.Oxidatormenge = 0; }, "Oxidatormenge"},
        {[](DruckStufeEingabe& e) { e.Fuelmasse = -1; }, "Fuelmasse"},
        {[](DruckStufeEingabe& e) { e.Festigkeitskennwert = 0; }, "Festigkeitskennwert"},
        {[](DruckStufeEingabe& e) { e.Brennkammerdruck = 0; }, "Brennkammerdruck"},
        {[](DruckStufeEingabe& e) { e.Tankdruck = -1; }, "Tankdruck"},
        {[](DruckStufeEingabe& e) { e.Dichte = 0; }, "Dichte"},
        // The chamber is 17.48 cm wide. A nozzle of 17.5 cm gives an area
        // ratio of 1.0022, which FCEA2 would get as "1.00"; one of 17.6 cm
        // gives 1.0137.
        {[](DruckStufeEingabe& e) { e.Duesendurchmesser = 17.4; }, "Duesendurchmesser"},
        {[](DruckStufeEingabe& e) { e.Duesendurchmesser = 17.5; }, "Duesendurchmesser"},
        {[](DruckStufeEingabe& e) { e.Duesendurchmesser = 17.6; }, ""},
        // The engine mass counts only where it is given.
        {[](DruckStufeEingabe& e) { e.Massetriebwerk = -5; }, ""},
        {[](DruckStufeEingabe& e) {
             e.Triebwerkcheck = true;
             e.Massetriebwerk = 0;
         },
         "Massetriebwerk"},
        // O/F 40 / 10000 = 0.004 would be written "0.00".
        {[](DruckStufeEingabe& e) { e.Oxidatormenge = 40; }, "Oxidatormenge"},
        // Blowdown ends at 0.34 · 0.01 bar, written "0.00".
        {[](DruckStufeEingabe& e) {
             e.Blowdown = true;
             e.Brennkammerdruck = 0.01;
             e.Duesendurchmesser = 1000;
         },
         "Blowdownprozent"},
        {[](DruckStufeEingabe& e) {
             e.FuelChoice = DurchmesserGegeben;
             e.Fueldurchmesser = 0;
         },
         "Fueldurchmesser"},
        {[](DruckStufeEingabe& e) {
             e.Modus = TankabmessungenBekannt;
             e.Oxidatormenge = 0;
         },
         ""},
        {[](DruckStufeEingabe& e) {
             e.Modus = TankabmessungenBekannt;
             e.Oxdurchmesser = 0;
         },
         "Oxdurchmesser"},
        {[](DruckStufeEingabe& e) {
             e.Modus = TankabmessungenBekannt;
             e.OxChoice = IdealerZylinder;
             e.oxZylinderlaenge = -1;
         },
         "oxZylinderlaenge"},
    };
    for (const Fall& f : faelle) {
        DruckStufeEingabe e = vorgaben();
        f.aendern(e);
        EXPECT_EQ(DruckStufePruefen(e).Feld, f.feld) << DruckStufePruefen(e).Meldung;
    }
    DruckStufeEingabe e = vorgaben();
    e.Oxlist = -1;
    EXPECT_EQ(DruckStufePruefen(e).Meldung, "Bitte Treibstoff und Oxydator wählen!");
    // √1.01 · 17.4808 cm = 17.568 cm, rounded up to the millimetre.
    e = vorgaben();
    e.Duesendurchmesser = 17.5;
    EXPECT_EQ(DruckStufePruefen(e).Meldung,
              "Der Düsendurchmesser muss mindestens 17,6 cm betragen (Expansionsverhältnis mindestens 1,01)!");
    e.Duesendurchmesser = 17.4;
    EXPECT_EQ(DruckStufePruefen(e).Meldung,
              "Der Düsendurchmesser muss größer als der Brennkammerdurchmesser (17,5 cm) sein!");
}

TEST_F(Druckstufe, TabelleTankdruck)
{
    const DruckStufeEingabe e = vorgaben();
    const DruckStufeEingabe vorher = e;
    ASSERT_FALSE(DruckStufeTabellePruefen(DruckStufeTabellenArt::Tankdruck, e, 10, 15, 2.5));
    std::vector<std::string> fortschritt;
    const DruckStufeTabellenErgebnis t =
        DruckStufeTabelle(DruckStufeTabellenArt::Tankdruck, e, 10, 15, 2.5, punkte.f(), tab,
                          [&](const std::string& s) { fortschritt.push_back(s); });
    EXPECT_EQ(t.Zeilen, 3);
    EXPECT_EQ(fortschritt, (std::vector<std::string>{"Zeile 1 von 3", "Zeile 2 von 3", "Zeile 3 von 3"}));
    EXPECT_EQ(e.Schub, vorher.Schub);
    ASSERT_EQ(tab.RowCount(), 4);
    ASSERT_EQ(tab.ColCount(), 16);
    EXPECT_EQ(tab.Cell(0, 0), "Tankdruck<br>bar");
    EXPECT_EQ(tab.Cell(6, 0), "Expansionsverhältnis");
    EXPECT_EQ(tab.Cell(11, 0), "P exit<br>mbar");
    EXPECT_EQ(tab.Cell(13, 0), "Schub Vac<br>kn");
    EXPECT_EQ(tab.Cell(15, 0), "Heliumflasche<br>kg");
    // Row 12.5 bar: burst 15.625 bar, chamber 10 bar.
    EXPECT_EQ(tab.Cell(1, 2), "15,625");
    EXPECT_EQ(tab.Cell(2, 2), "10,000");
    EXPECT_EQ(punkte.aufrufe[1].Brennkammerdruck, 10);
    EXPECT_EQ(tab.Cell(11, 2), "100,00");
    // v = ln(start / burnout) · Ivac of the row's own masses.
    double voll_leer = 0, v = 0;
    ASSERT_TRUE(zahlen::TextZuZahl(tab.Cell(8, 1), voll_leer, true));
    ASSERT_TRUE(zahlen::TextZuZahl(tab.Cell(14, 1), v, true));
    EXPECT_NEAR(v, std::log(voll_leer) * 3539.2, 1.0);
}

TEST(DruckstufePruefung, TabelleVorDemBereich)
{
    using Art = DruckStufeTabellenArt;
    struct Fall {
        Art art;
        std::function<void(DruckStufeEingabe&)> aendern;
        const char* feld;  // nullptr: usable
    };
    const std::vector<Fall> faelle = {
        {Art::Schub, [](DruckStufeEingabe&) {}, nullptr},
        {Art::Schub, [](DruckStufeEingabe& e) { e.Fuellist = -1; }, "Fuellist"},
        {Art::Fuellung, [](DruckStufeEingabe&) {}, "Blowdown"},
        {Art::Fuellung, [](DruckStufeEingabe& e) { e.Blowdown = true; }, nullptr},
        {Art::Treibstoff, [](DruckStufeEingabe& e) { e.Fuelmasse = 0; }, "Fuelmasse"},
        // The range sets the thrust: the field's value is no matter yet.
        {Art::Schub, [](DruckStufeEingabe& e) { e.Schub = 0; }, nullptr},
    };
    for (const Fall& f : faelle) {
        DruckStufeEingabe e = vorgaben();
        f.aendern(e);
        const Eingabefehler fehler = DruckStufeTabelleVorpruefen(f.art, e);
        EXPECT_EQ(bool(fehler), f.feld != nullptr) << fehler.Meldung;
        if (f.feld) {
            EXPECT_EQ(fehler.Feld, f.feld);
        }
    }
}

TEST_F(Druckstufe, TabellenPruefungUndAuslassungen)
{
    DruckStufeEingabe e = vorgaben();
    EXPECT_EQ(DruckStufeTabellePruefen(DruckStufeTabellenArt::Fuellung, e, 10, 90, 10).Meldung,
              "Blowdownmode muss aktiv sein!");
    EXPECT_TRUE(DruckStufeTabellePruefen(DruckStufeTabellenArt::Schub, e, 10, 50, 0));
    // A row whose design is refused stops the table before it runs.
    const Eingabefehler f = DruckStufeTabellePruefen(DruckStufeTabellenArt::Schub, e, 0, 50, 10);
    EXPECT_EQ(f.Feld, "Schub");
    EXPECT_EQ(f.Meldung, "Der Schub muss größer als 0 sein!\r(Tabellenwert 0)");
    e.Blowdown = true;
    EXPECT_EQ(DruckStufeTabellePruefen(DruckStufeTabellenArt::Fuellung, e, 10, 100, 10).Feld, "Blowdownprozent");
    EXPECT_FALSE(DruckStufeTabellePruefen(DruckStufeTabellenArt::Fuellung, e, 10, 90, 10));

    // Rows whose operating point gives no result are left out and counted.
    punkte.antwort = [](const CEABetriebspunkt& p) -> std::optional<CEAErgebnis> {
        if (p.Brennkammerdruck < 5)
            return std::nullopt;
        return CEAErgebnis{3000, 3100, 0.1};
    };
    e.Minschub = 0;
    const DruckStufeTabellenErgebnis t =
        DruckStufeTabelle(DruckStufeTabellenArt::Fuellung, e, 10, 90, 10, punkte.f(), tab);
    // Blowdown ends at (1 - f) 12.5 bar: below 5 bar from a filling of 61 %.
    EXPECT_EQ(t.Zeilen, 6);
    EXPECT_EQ(t.Ausgelassen, 3);
    EXPECT_EQ(tab.Cell(0, 0), "Füllung<br>Prozent");
    EXPECT_EQ(tab.Cell(14, 0), "Leermasse<br>kg");
    EXPECT_EQ(tab.Cell(0, 6), "60,000");
}

TEST_F(Druckstufe, TabellenTreibstoffUndDurchmesser)
{
    DruckStufeEingabe e = vorgaben();
    e.Fuelmasse = 5000;  // O/F 2
    e.OxChoice = DurchmesserGegeben;
    DruckStufeTabelle(DruckStufeTabellenArt::Treibstoff, e, 8000, 8000, 1, punkte.f(), tab);
    ASSERT_EQ(tab.RowCount(), 2);
    EXPECT_EQ(tab.Cell(1, 1), "4.000,0");
    // "Durchmesser gegeben" counts as the ideal cylinder here.
    EXPECT_EQ(tab.Cell(2, 1), zahlen::VarRecToText(100 * std::cbrt(8000 / 1.14 / 0.99 / 1000 / (2 * kPi / 3))));

    DruckStufeTabelle(DruckStufeTabellenArt::Durchmesser, e, 200, 200, 1, punkte.f(), tab);
    EXPECT_EQ(tab.Cell(0, 0), "Durchmesser Oxidatortank<br>cm");
    EXPECT_EQ(tab.Cell(1, 1), zahlen::VarRecToText(200 / std::cbrt(2.0)));
    EXPECT_EQ(punkte.aufrufe.back().Brennkammerdruck, 12.5);
}

}  // namespace
