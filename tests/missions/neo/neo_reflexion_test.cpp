// The reflectivity window: the push of sunlight over a year against two
// Kepler orbits, no change, the push along z in the plane, refusals.
#include "missions/neo/neo_test_hilfe.hpp"

#include "core/rechenfehler.hpp"
#include "missions/neo/neo_reflexion.hpp"

using NeoReflexionTest = NeoTest;

TEST_F(NeoReflexionTest, EinJahrWieZweiKeplerbahnen)
{
    // a1 = 1 * 1e8 m^2 * 4.6e-6 N/m^2 / 1e10 kg = 4.6e-8 m/s^2 at 1 AU. A push
    // straight out falling with 1/r^2 is a smaller Sun: body 2 follows a
    // Kepler orbit around mu - a1 AU^2. After 365 days (and the 60 s steps
    // past it) the two Kepler positions are 19,018 km apart; the velocity
    // change is a1 AU^2 * (true anomaly covered) / h = 1.17917 m/s (computed
    // separately).
    NeoReflexionEingabe e;
    e.Flaeche = 1e8;
    e.Reflexionsaenderung = 100;
    e.Masse = 1e10;
    e.Simdauer = 365;
    e.Schrittweite = 60;
    EXPECT_DOUBLE_EQ(NeoReflexionBeschleunigung(e), 4.6e-8);
    std::string hinweis;
    const NeoReflexionLauf l = NeoReflexionBerechnen(objekt_a(), e, tab, hinweis);
    EXPECT_EQ(hinweis, "");
    EXPECT_NEAR(wert("Positionsdifferenz"), 19018, 95);
    EXPECT_NEAR(l.dv, 1.17917, 0.0059);
    EXPECT_EQ(tab.Cell(1, 0), "Bahn vorher");
    const XYGrafik& g = GrafikAktuell();
    ASSERT_EQ(g.serien.size(), 1u);
    EXPECT_EQ(g.titel, zahlen::Format("NEO Bahnänderung %.5g m/s über 365 Tage", {l.dv}));
    EXPECT_NEAR(static_cast<double>(g.serien[0].size()), 365, 2);

    // The design values: a1 = 0.01 * 1e6 * 4.6e-6 / 1e10 = 4.6e-12 m/s^2.
    EXPECT_DOUBLE_EQ(NeoReflexionBeschleunigung(NeoReflexionEingabe{}), 4.6e-12);
}

TEST_F(NeoReflexionTest, OhneSchubBleibenBeideZusammen)
{
    // No change of reflectivity; or the push along z only, for an object in
    // the plane z = 0 (Atira; 30 days with hour steps).
    NeoReflexionEingabe null;
    null.Reflexionsaenderung = 0;
    null.Simdauer = 30;
    null.Schrittweite = 3600;
    NeoReflexionEingabe z = null;
    z.Reflexionsaenderung = 100;
    z.ZRichtung = true;
    for (const NeoReflexionEingabe& e : {null, z}) {
        std::string hinweis;
        const NeoReflexionLauf l = NeoReflexionBerechnen(atira(), e, tab, hinweis);
        EXPECT_EQ(l.Mit.Px, l.Ohne.Px);
        EXPECT_EQ(l.Mit.Pz, l.Ohne.Pz);
        EXPECT_EQ(wert("Positionsdifferenz"), 0.0);
        for (const TMessrecord& p : l.werte)
            EXPECT_EQ(p.Y, 0.0);
        // Atira never gets beyond 1 AU: the run after it says so.
        EXPECT_EQ(hinweis, "Der zweite Körper erreicht nicht 1 AE Sonnenabstand.");
    }
}

TEST_F(NeoReflexionTest, EingabenWerdenAbgewiesen)
{
    NeoReflexionEingabe masse, flaeche, dauer;
    masse.Masse = 0;
    flaeche.Flaeche = -1;
    dauer.Simdauer = 0;
    const std::pair<NeoReflexionEingabe, const char*> faelle[] = {
        {masse, "Die Masse des Körpers muss größer als 0 sein."},
        {flaeche, "Die Fläche darf nicht negativ sein."},
        {dauer, "Die Simulationsdauer muss größer als 0 sein."}};
    for (const auto& [e, meldung] : faelle) {
        std::string hinweis;
        try {
            NeoReflexionBerechnen(objekt_a(), e, tab, hinweis);
            ADD_FAILURE() << meldung;
        } catch (const Rechenfehler& x) {
            EXPECT_STREQ(x.what(), meldung);
        }
    }
    NeoReflexionEingabe geladen;
    NeoObjekt o = objekt_a();
    NeoReflexionNachLaden(o.Koerper, geladen);
    EXPECT_EQ(geladen.Masse, 1e10);
    EXPECT_NEAR(geladen.Flaeche, M_PI * 250 * 250, 1e-6);
}
