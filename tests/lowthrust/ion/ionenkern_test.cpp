// The ion engine table and the propulsion-module budget against values
// worked by hand, the rocket equation and the mass balance of the budget.
#include <gtest/gtest.h>

#include <cmath>

#include "lowthrust/ion/modulwahl.hpp"
#include "lowthrust/ion/triebwerkswahl.hpp"

namespace {

// NSTAR as the table has it: 92.7 mN, 3.02e-6 kg/s, 2567 W, 8.9 kg.
TIonentriebwerk nstar() { return TriebwerkAusFeldern(FelderAusTabelle(5), "NSTAR"); }

bool keine_loesung(const Eingabefehler& f) { return f.Meldung.find("keine Lösung") != std::string::npos; }

}  // namespace

TEST(IonenkernTriebwerke, TabelleUndUebernahme)
{
    // "Rit 10 evo": 15 mN, 0.445 mg/s, 459 W, v = 15/0.445 * 1000 m/s =
    // 33707.87 m/s, efficiency v F / 2 / P = 55.08 %.
    const TriebwerkFelder f = FelderAusTabelle(0);
    EXPECT_DOUBLE_EQ(f.Schub, 15);
    EXPECT_DOUBLE_EQ(f.Treibstoffbedarf, 0.445);
    EXPECT_EQ(f.Strombedarf, 459);
    EXPECT_NEAR(f.spezimpulsval, 33707.87, 0.005);
    EXPECT_NEAR(f.effizienzval, 55.08, 0.005);
    EXPECT_DOUBLE_EQ(f.Triebwrksgewicht, 1.8);
    const TIonentriebwerk t = TriebwerkAusFeldern(f, "Rit 10 evo");
    EXPECT_DOUBLE_EQ(t.SchubTriebwerk, 0.015);
    EXPECT_DOUBLE_EQ(t.Treibstoffverbrauchtriebwerk, 4.45e-7);
    EXPECT_EQ(t.StromTriebwerk, 459);
    EXPECT_EQ(t.Name, "Rit 10 evo");

    // Every engine of the table turns between a quarter and nine tenths of
    // its power into jet power (a typo in a column would show here); the
    // names keep their spelling.
    for (int i = 0; i < 20; ++i) {
        const TriebwerkFelder z = FelderAusTabelle(i);
        EXPECT_GT(z.effizienzval, 25) << Ionentriebwerkstabelle[i].Name;
        EXPECT_LT(z.effizienzval, 90) << Ionentriebwerkstabelle[i].Name;
        EXPECT_FALSE(z.Schubreduktion);
    }
    EXPECT_STREQ(Ionentriebwerkstabelle[10].Name, "T7 ");
    EXPECT_STREQ(Ionentriebwerkstabelle[17].Name, "HIPEP High Trust");
    EXPECT_EQ(FelderAusTabelle(20).Schub, 0);  // beyond the table: empty
}

TEST(IonenkernTriebwerke, AbleitungenSindZueinanderInvers)
{
    // From the "Rit 10 evo" fields, each button gives back its own field.
    const TriebwerkFelder rit = FelderAusTabelle(0);
    struct Fall {
        Ableitung was;
        double TriebwerkFelder::*feld;
    };
    for (const Fall f : {Fall{Ableitung::Schub, &TriebwerkFelder::Schub},
                         Fall{Ableitung::Treibstoff, &TriebwerkFelder::Treibstoffbedarf},
                         Fall{Ableitung::Strom, &TriebwerkFelder::Strombedarf},
                         Fall{Ableitung::Impuls, &TriebwerkFelder::spezimpulsval},
                         Fall{Ableitung::Effizienz, &TriebwerkFelder::effizienzval}}) {
        TriebwerkFelder t = rit;
        t.*f.feld = 12345;
        EXPECT_FALSE(Ableiten(t, f.was));
        EXPECT_NEAR(t.*f.feld, rit.*f.feld, 1e-9 * rit.*f.feld) << int(f.was);
    }

    // A divisor of 0 is refused at its field, and nothing changes.
    TriebwerkFelder t = rit;
    t.spezimpulsval = 0;
    const Eingabefehler e = Ableiten(t, Ableitung::Schub);
    EXPECT_EQ(e.Meldung, "Der spezifische Impuls darf für diese Berechnung nicht 0 sein.");
    EXPECT_EQ(e.Feld, "spezimpulsval");
    EXPECT_EQ(t.Schub, rit.Schub);
    t = rit;
    t.Strombedarf = 0;
    EXPECT_EQ(Ableiten(t, Ableitung::Effizienz).Feld, "Strombedarf");
    EXPECT_EQ(t.effizienzval, rit.effizienzval);
}

TEST(IonenkernTriebwerke, SpezifischerImpulsNeuBemessen)
{
    // At 20000 m/s: thrust 2 * 459 / 20000 * 55.08 / 100 = 0.02528 N, flow
    // 0.02528 / 20000 = 1.264e-6 kg/s; mass and name stay.
    TIonentriebwerk t = TriebwerkAusFeldern(FelderAusTabelle(0), "Rit 10 evo");
    ASSERT_TRUE(SetzeSpezifischerImpuls(t, 20000));
    EXPECT_NEAR(t.SchubTriebwerk, 0.02528, 5e-6);
    EXPECT_NEAR(t.Treibstoffverbrauchtriebwerk, 1.264e-6, 5e-10);
    EXPECT_EQ(t.SpezifischerImpuls, 20000);
    EXPECT_DOUBLE_EQ(t.Gewicht, 1.8);
    EXPECT_EQ(t.Name, "Rit 10 evo");
    // No exhaust velocity, no re-rating.
    for (double v : {0.0, -1.0, std::nan("")}) {
        EXPECT_FALSE(SetzeSpezifischerImpuls(t, v));
        EXPECT_EQ(t.SpezifischerImpuls, 20000);
    }
    // The program-wide engine.
    Ionentriebwerk = t;
    EXPECT_TRUE(SetzeSpezifischerImpuls(40000));
    EXPECT_NEAR(Ionentriebwerk.SchubTriebwerk, 0.02528 / 2, 5e-6);
    Ionentriebwerk = TIonentriebwerk{};
}

TEST(IonenkernModul, FelderUndRecord)
{
    // 1 % per year is 0.01 / (365.2422 * 86400) = 3.169e-10 per second and
    // shows as 1 again; thrust = engines * engine thrust; a constant supply
    // is "not solar".
    ModulFelder f;
    f.Powerkonstant = true;
    const TIonentriebwerksModul m = ModulAusFeldern(f, nstar());
    EXPECT_NEAR(m.Abnahme, 3.169e-10, 1e-13);
    EXPECT_EQ(m.Anzahl, 3);
    EXPECT_NEAR(m.Schub, 3 * 0.0927, 1e-12);
    EXPECT_EQ(m.Startstrom, 20000);
    EXPECT_FALSE(m.SolareStromversorgung);
    EXPECT_EQ(m.Treibstoff, 500);  // the current propellant is "Resttreibstoff"
    EXPECT_EQ(m.MinGewicht, 700);
    const ModulFelder z = FelderAusModul(m);
    EXPECT_NEAR(z.AbnahmeJahr, 1, 1e-12);
    EXPECT_TRUE(z.Powerkonstant);
    EXPECT_EQ(z.Startgewicht, 2000);
    EXPECT_EQ(z.Nutzlast, 700);
}

TEST(IonenkernModul, StartmasseIterieren)
{
    // NSTAR and the defaults: supply 20000/150 = 133.33 kg, 30000/2567 -> 11
    // engines at twice 8.9 kg = 195.8 kg, dry mass D = 1159.13 kg;
    // k = exp(10000 / 30695.4) = 1.38511, tanks 0.17 of the propellant. The
    // closed form D + (1 + t)(k - 1) D / (1 - (k - 1) t) = 1718.0 kg; the
    // iteration stops after the 4th pass (difference 0.12 kg).
    TIonentriebwerksModul m = ModulAusFeldern(ModulFelder{}, nstar());
    const Startmassenergebnis e = StartmasseIterieren(m, nstar());
    ASSERT_FALSE(e.Fehler) << e.Fehler.Meldung;
    EXPECT_NEAR(e.Startmasse, 1718.01, 0.05);
    EXPECT_EQ(e.Durchgaenge, 4);
    EXPECT_EQ(m.Anzahl, 11);
    EXPECT_NEAR(m.Gewichttriebwerke, 195.8, 1e-9);
    EXPECT_NEAR(m.GewichtStromversorgung, 133.333, 1e-3);
    EXPECT_NEAR(m.Tanks, 0.17 * m.Treibstoff, 1e-9);
    EXPECT_EQ(m.Treibstoff, m.Starttreibstoff);
    EXPECT_EQ(m.Startgewicht, 2000);  // the record's start mass stays

    // (k - 1) * Tankanteil >= 1: the propellant grows without bound.
    TIonentriebwerksModul n = ModulAusFeldern(ModulFelder{}, nstar());
    n.Tankanteil = 1 / 0.38;
    const TIonentriebwerksModul vorher = n;
    const Startmassenergebnis f = StartmasseIterieren(n, nstar());
    EXPECT_TRUE(keine_loesung(f.Fehler)) << f.Fehler.Meldung;
    EXPECT_EQ(n.Treibstoff, vorher.Treibstoff);
    EXPECT_EQ(n.Anzahl, vorher.Anzahl);
    // Just below 1 it settles too slowly: the 1000 passes end it.
    n.Tankanteil = 0.9999 / 0.385114;
    EXPECT_TRUE(keine_loesung(StartmasseIterieren(n, nstar()).Fehler));
    // No engine chosen yet (exhaust velocity 0).
    EXPECT_TRUE(StartmasseIterieren(n, TIonentriebwerk{}).Fehler);
    EXPECT_EQ(n.Treibstoff, vorher.Treibstoff);
}

TEST(IonenkernModul, NutzlastUndLeistungAusDemBudget)
{
    // Each mode closes the budget: the masses add up to the start mass, and
    // the propellant gives the wanted velocity change by the rocket
    // equation v ln(m0 / (m0 - propellant)).
    const TIonentriebwerk tw = nstar();
    const double v = tw.SpezifischerImpuls;
    const auto summe = [](const TIonentriebwerksModul& m) {
        return m.MinGewicht + m.Treibstoff + m.Tanks + m.GewichtStromversorgung + m.Gewichttriebwerke + m.Strukturen;
    };
    TIonentriebwerksModul m = ModulAusFeldern(ModulFelder{}, tw);
    ASSERT_FALSE(NutzlastAusStartmasse(m, tw));
    EXPECT_NEAR(summe(m), 2000, 1e-9);
    EXPECT_NEAR(v * std::log(2000 / (2000 - m.Treibstoff)), 10000, 1e-6);
    EXPECT_EQ(m.Anzahl, 11);
    // k = 1.385114: propellant 2000 (1 - 1/k) = 556.08 kg, with tanks 650.61 kg;
    // payload 2000 - 650.61 - 133.33 - 195.8 - 130 = 890.26 kg.
    EXPECT_NEAR(m.MinGewicht, 890.26, 0.01);

    // Power for the payload: what remains goes to engines (supply 2567/150
    // = 17.11 kg plus twice 8.9 kg each) and their supply.
    m = ModulAusFeldern(ModulFelder{}, tw);
    ASSERT_FALSE(LeistungAusNutzlast(m, tw));
    EXPECT_NEAR(summe(m), 2000, 1e-9);
    // Rest 2000 - 700 - 650.61 - 130 = 519.39 kg, 14.88 engines' worth: 14.
    EXPECT_EQ(m.Anzahl, 14);
    EXPECT_NEAR(m.Stromversorgung, m.GewichtStromversorgung * 150, 1e-9);
    EXPECT_EQ(m.Maxwatt, m.Stromversorgung);

    // A payload heavier than the rest of the budget has no solution.
    m = ModulAusFeldern(ModulFelder{}, tw);
    m.MinGewicht = 1900;
    const TIonentriebwerksModul vorher = m;
    EXPECT_TRUE(keine_loesung(LeistungAusNutzlast(m, tw)));
    EXPECT_EQ(m.Anzahl, vorher.Anzahl);
    // Solar cells of 0 W/kg.
    m.WKg = 0;
    EXPECT_EQ(NutzlastAusStartmasse(m, tw).Feld, "WattProKg");
}

TEST(IonenkernModul, Einzelwerte)
{
    const TIonentriebwerk tw = nstar();
    const double v = tw.SpezifischerImpuls;
    const ModulFelder start;

    // 20000 W at 150 W/kg: 133.3 kg.
    ModulFelder f = start;
    ASSERT_FALSE(EinzelwertBerechnen(f, Einzelwert::GewichtStromversorgungAusLeistung, tw));
    EXPECT_NEAR(f.GewichtStromversorgung, 133.33, 0.005);

    // Propellant for the velocity change and back.
    f = start;
    ASSERT_FALSE(EinzelwertBerechnen(f, Einzelwert::TreibstoffAusGeschwindigkeit, tw));
    EXPECT_NEAR(v * std::log(2000 / (2000 - f.Treibstoff)), 10000, 1e-6);
    EXPECT_NEAR(f.Tanks, 0.17 * f.Treibstoff, 1e-9);
    f.VAenderung = 0;
    ASSERT_FALSE(EinzelwertBerechnen(f, Einzelwert::GeschwindigkeitAusTreibstoff, tw));
    EXPECT_NEAR(f.VAenderung, 10000, 1e-6);

    // The rest of the start mass as propellant and tanks: the budget closes.
    f = start;
    ASSERT_FALSE(EinzelwertBerechnen(f, Einzelwert::TreibstoffAusRestgewicht, tw));
    EXPECT_NEAR(f.Nutzlast + f.GewichtStromversorgung + f.GewichtTriebwerke + f.Strukturen + f.Treibstoff + f.Tanks,
                2000, 1e-9);
    EXPECT_NEAR(f.VAenderung, v * std::log(2000 / (2000 - f.Treibstoff)), 1e-9);

    // Engines from the power: (30000 - 500) / 2567 -> 11, 97.9 kg; power
    // from 3 engines: 7701 + 500 W, 54.67 kg of supply, the limit stays.
    f = start;
    ASSERT_FALSE(EinzelwertBerechnen(f, Einzelwert::TriebwerkszahlAusLeistung, tw));
    EXPECT_EQ(f.Anzahl, 11);
    EXPECT_NEAR(f.GewichtTriebwerke, 97.9, 1e-9);
    f = start;
    ASSERT_FALSE(EinzelwertBerechnen(f, Einzelwert::LeistungAusTriebwerkszahl, tw));
    EXPECT_EQ(f.Stromversorgung, 8201);
    EXPECT_NEAR(f.GewichtStromversorgung, 54.673, 1e-3);
    EXPECT_EQ(f.Maxwatt, 30000);

    // Supply and engines from start mass and velocity change: the budget
    // closes, the supply fills what the engines leave.
    f = start;
    ASSERT_FALSE(EinzelwertBerechnen(f, Einzelwert::StromversorgungAusStartmasse, tw));
    EXPECT_NEAR(f.Nutzlast + f.Strukturen + f.Treibstoff + f.Tanks + f.GewichtTriebwerke + f.GewichtStromversorgung,
                2000, 1e-9);
    EXPECT_NEAR(f.Stromversorgung, 150 * f.GewichtStromversorgung, 1e-9);
    // 14 engines (249.2 kg) leave 270.2 kg of supply: 40529 W, above the
    // 30000 W limit, which follows.
    EXPECT_EQ(f.Anzahl, 14);
    EXPECT_NEAR(f.Stromversorgung, 40529, 1);
    EXPECT_EQ(f.Maxwatt, f.Stromversorgung);

    // The commands on the sums.
    f = start;
    StartgewichtAusEingabewerten(f);
    EXPECT_NEAR(f.Startgewicht, 133.4 + 75 + 130 + 700 + 500 + 85, 1e-9);
    f.Startgewicht = 2000;
    NutzlastAusEingabewerten(f);
    EXPECT_NEAR(f.Nutzlast, 2000 - (133.4 + 75 + 130 + 500 + 85), 1e-9);
    f.Resttreibstoff = 1;
    f.Aktgewicht = 1;
    RuecksetzenAufStart(f);
    EXPECT_EQ(f.Resttreibstoff, 500);
    EXPECT_EQ(f.Aktgewicht, 2000);
}

TEST(IonenkernModul, EinzelwerteOhneTeilerAendernNichts)
{
    // Each refused command says why and leaves every field as it was.
    const TIonentriebwerk tw = nstar();
    struct Fall {
        Einzelwert was;
        void (*setzen)(ModulFelder&);
        const char* feld;
        bool ohne_triebwerk;
    };
    const Fall faelle[] = {
        {Einzelwert::GewichtStromversorgungAusLeistung, [](ModulFelder& f) { f.WattProKg = 0; }, "WattProKg", false},
        {Einzelwert::TreibstoffAusRestgewicht, [](ModulFelder& f) { f.Tankanteil = -1; }, "Tankanteil", false},
        {Einzelwert::GeschwindigkeitAusTreibstoff, [](ModulFelder& f) { f.Treibstoff = f.Startgewicht; }, "Treibstoff",
         false},
        {Einzelwert::LeistungAusTriebwerkszahl, [](ModulFelder& f) { f.WattProKg = 0; }, "WattProKg", false},
        {Einzelwert::StromversorgungAusStartmasse, [](ModulFelder& f) { f.Nutzlast = 1990; }, "Nutzlast", false},
        {Einzelwert::TriebwerkszahlAusLeistung, [](ModulFelder&) {}, "", true},
        {Einzelwert::TreibstoffAusGeschwindigkeit, [](ModulFelder&) {}, "", true},
        {Einzelwert::GeschwindigkeitAusTreibstoff, [](ModulFelder& f) { f.Treibstoff = 3000; }, "", false},
    };
    for (const Fall& fall : faelle) {
        ModulFelder f;
        fall.setzen(f);
        const ModulFelder vorher = f;
        const Eingabefehler e = EinzelwertBerechnen(f, fall.was, fall.ohne_triebwerk ? TIonentriebwerk{} : tw);
        EXPECT_TRUE(e) << int(fall.was);
        EXPECT_EQ(e.Feld, fall.feld) << int(fall.was);
        EXPECT_EQ(f.Treibstoff, vorher.Treibstoff);
        EXPECT_EQ(f.VAenderung, vorher.VAenderung);
        EXPECT_EQ(f.Anzahl, vorher.Anzahl);
        EXPECT_EQ(f.GewichtStromversorgung, vorher.GewichtStromversorgung);
    }
}
