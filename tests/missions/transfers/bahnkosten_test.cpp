// The transfer-cost calculators "Zeit in Teilumlaufbahn" and "Bahnänderungen
// an beliebiger Position". Reference values are worked by hand: vis-viva and
// Kepler's equation for flight times (G = 6.67408e-11; the table Earth
// 5.9722e24 kg, 6378.1 km).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "charts/chartdaten.hpp"
#include "charts/xygrafik.hpp"
#include "core/keepalive.hpp"
#include "core/planetentabelle.hpp"
#include "core/simulation/simulation.hpp"
#include "core/sincos_hoehe.hpp"
#include "missions/bahnkosten_test_hilfe.hpp"
#include "missions/tabellen_test_hilfe.hpp"
#include "missions/transfers/impuls_an_bahnpunkt.hpp"
#include "missions/transfers/teilbahnen.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"

namespace {


constexpr double kG = 6.67408e-11;
constexpr double kMuTabelle = kG * 5.9722e24;
constexpr double kR = 6378.1e3;

// Vis-viva: speed (m/s) at height h (km) on the orbit with apsis heights
// hp, ha (km).
double vis_viva(double mu, double h, double hp, double ha)
{
    const double a = (2 * kR + (hp + ha) * 1e3) / 2;
    return std::sqrt(mu * (2 / (kR + h * 1e3) - 1 / a));
}

Bahnkoerper erde()
{
    Bahnkoerper k;
    k.Radius = 6378.1;
    k.Masse = 5.9722e24;
    k.Art = AErde;
    k.Index = 3;
    return k;
}

// ---- Zeit in Teilumlaufbahn ----

TEST_F(Bahnkosten, TeilbahnZeitenNachKepler)
{
    TeilbahnEingabe e;
    e.peristart = 200;
    e.apostart = 35786;
    e.position1 = 200;
    e.position2 = 20000;
    const TeilbahnZeitwerte z = TeilbahnZeiten(e, erde());
    // Kepler: a = (rp + ra) / 2, E from r = a (1 − e cos E), t = (E − e sin E) √(a³/μ).
    const double rp = kR + 200e3, ra = kR + 35786e3, a = (rp + ra) / 2, ex = (ra - rp) / (ra + rp);
    const double E = std::acos((1 - (kR + 20000e3) / a) / ex);
    EXPECT_NEAR(z.P, 2 * M_PI * std::sqrt(a * a * a / kMuTabelle), 0.5);
    EXPECT_NEAR(z.t1, 0, 1e-6);
    EXPECT_NEAR(z.t2, (E - ex * std::sin(E)) * std::sqrt(a * a * a / kMuTabelle), 0.1);
    EXPECT_NEAR(z.t2, 5775.6, 0.1);

    TeilbahnBerechnen(e, erde(), "Erde", tab);
    EXPECT_TRUE(tabtest::Enthaelt(tab, "10 h 31 m "));
    EXPECT_TRUE(tabtest::Enthaelt(tab, "1 h 36 m "));
}

TEST_F(Bahnkosten, TeilbahnPruefungenUndDeltaT)
{
    TeilbahnEingabe e;
    e.peristart = 200;
    e.apostart = 35786;
    e.position1 = 100;  // below the periapsis
    e.position2 = 20000;
    EXPECT_EQ(TeilbahnPositionenPruefen(e).Feld, "position1");
    e.position1 = 40000;  // above the apoapsis
    EXPECT_TRUE(TeilbahnPositionenPruefen(e));
    EXPECT_TRUE(TeilbahnOrdnen(e));
    EXPECT_EQ(e.position1, 20000);

    // ΔT: the time from 200 km to 20000 km leads back to 20000 km.
    TeilbahnEingabe d;
    d.peristart = 200;
    d.apostart = 35786;
    d.position1 = 200;
    d.position2 = 200;
    EXPECT_NEAR(TeilbahnDeltaT(d, erde(), 5775.64), 20000, 0.2);

    TeilbahnEingabe hyp = d;
    hyp.apostart = -100;  // not a hyperbola: a would be positive
    EXPECT_TRUE(TeilbahnPruefen(hyp, erde()));
    hyp.apostart = -20000;
    EXPECT_FALSE(TeilbahnPruefen(hyp, erde()));
    EXPECT_THROW(TeilbahnDeltaT(hyp, erde(), 100), Rechenfehler);
}

// ---- Bahnänderungen an beliebiger Position ----

TEST_F(Bahnkosten, ImpulsAnBahnpunktVisViva)
{
    BahnpunktImpulsEingabe e;
    e.peristart = 200;
    e.apostart = 35800;
    e.Inklination = 0;
    e.Aenderungpos = 200;
    e.dvchange = 100;
    e.Winkelaenderung = 0;
    const BahnpunktImpuls r = ImpulsAnBahnpunkt(e, erde());
    const double rp = kR + 200e3;
    const double vp = vis_viva(kMuTabelle, 200, 200, 35800) + 100;
    const double a = 1 / (2 / rp - vp * vp / kMuTabelle);
    EXPECT_NEAR(r.Neu.apo / 1e3 - 6378.1, (2 * a - rp - kR) / 1e3, 0.1);
    EXPECT_NEAR(r.Neu.apo / 1e3 - 6378.1, 42819.8, 0.1);
    EXPECT_NEAR(r.t, 0, 1e-6);
    // The start orbit's period for the report (Kepler's third law).
    const double a0 = (2 * kR + 36000e3) / 2;
    EXPECT_NEAR(r.Start.Periode, 2 * M_PI * std::sqrt(a0 * a0 * a0 / kMuTabelle), 1.0);

    // Against the direction of motion the burn takes the speed off.
    e.Winkelaenderung = 180;
    const BahnpunktImpuls zurueck = ImpulsAnBahnpunkt(e, erde());
    const double vr = vp - 200;
    const double ar = 1 / (2 / rp - vr * vr / kMuTabelle);
    EXPECT_NEAR(zurueck.Neu.apo, 2 * ar - rp, 100.0);
    e.Winkelaenderung = 0;
    e.dvchange = 0;
    const BahnpunktImpuls null = ImpulsAnBahnpunkt(e, erde());
    EXPECT_NEAR(null.Neu.apo, null.Start.apo, 1.0);
    EXPECT_NEAR(null.Start.apo / 1e3 - 6378.1, 35800, 1e-6);
}

TEST_F(Bahnkosten, ImpulsKreisbahnUndAbweisungen)
{
    BahnpunktImpulsEingabe kreis;
    kreis.peristart = kreis.apostart = kreis.Aenderungpos = 500;
    kreis.Winkelaenderung = 0;
    const BahnpunktImpuls r = ImpulsAnBahnpunkt(kreis, erde());
    EXPECT_TRUE(std::isfinite(r.t));
    EXPECT_EQ(r.t, 0);
    EXPECT_NEAR(r.Neu.Peri / 1e3 - 6378.1, 500, 0.01);  // the burn point stays periapsis
    EXPECT_TRUE(std::isfinite(r.Neu.apo));

    BahnpunktImpulsEingabe e;
    e.Aenderungpos = 100;  // below the periapsis
    EXPECT_EQ(BahnpunktImpulsPruefen(e, erde()).Feld, "Aenderungpos");
    e.Aenderungpos = 40000;  // above the apoapsis
    EXPECT_EQ(BahnpunktImpulsPruefen(e, erde()).Feld, "Aenderungpos");
    e.Aenderungpos = 200;
    e.peristart = 40000;
    EXPECT_TRUE(BahnpunktImpulsPruefen(e, erde()));

    // A table over the position leaves the rows off the orbit empty but
    // for the value.
    BahnpunktImpulsEingabe t;
    BahnpunktImpulsTabelle(t, erde(), ImpulsGroesse::Position, 0, 400, 200, tab);
    ASSERT_EQ(tabtest::Zeilen(tab), 3);
    EXPECT_EQ(tabtest::Zahl(tab.Cell(0, 1)), 0);
    EXPECT_EQ(tab.Cell(1, 1), "");
    EXPECT_NE(tab.Cell(1, 2), "");

    // The position presets: up to twice the burn height, on an ellipse
    // at most up to the apoapsis; a hyperbola's negative apoapsis is no
    // bound, so its preset is a range the table runs, every row on the
    // orbit.
    struct Fall {
        double apo, ende;
    };
    for (const Fall f : {Fall{35800, 400}, Fall{300, 300}, Fall{-20000, 400}}) {
        BahnpunktImpulsEingabe v;
        v.apostart = f.apo;
        const ImpulsTabellenvorgabe p = BahnpunktImpulsVorgabe(v, ImpulsGroesse::Position);
        EXPECT_EQ(p.start, 200) << f.apo;
        EXPECT_EQ(p.ende, f.ende) << f.apo;
        EXPECT_EQ(p.intervall, 40) << f.apo;
        EXPECT_FALSE(eingabe::BereichFehler(p.start, p.ende, p.intervall)) << f.apo;
    }
    BahnpunktImpulsEingabe hyp;
    hyp.apostart = -20000;
    const ImpulsTabellenvorgabe p = BahnpunktImpulsVorgabe(hyp, ImpulsGroesse::Position);
    BahnpunktImpulsTabelle(hyp, erde(), ImpulsGroesse::Position, p.start, p.ende, p.intervall, tab);
    ASSERT_EQ(tabtest::Zeilen(tab), 6);  // 200, 240, ..., 400 km
    for (int r = 1; r <= 6; ++r)
        EXPECT_NE(tab.Cell(1, r), "") << r;
}

}  // namespace
