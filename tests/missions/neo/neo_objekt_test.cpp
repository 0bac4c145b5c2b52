// Loading a near-Earth object: the loading table, a refused file, the range
// of distances from the Sun the object reaches.
#include "missions/neo/neo_test_hilfe.hpp"

#include "core/rechenfehler.hpp"

using NeoObjektTest = NeoTest;

TEST_F(NeoObjektTest, LadetabelleVonObjektA)
{
    // A: r = 1.5e11 m, v = (0, 31000, 500) m/s around mu = 1.32742e20: a =
    // 1/(2/r - v^2/mu) = 1.6415e11 m, aphelion 2a - r = 1.783e11 m, i =
    // atan(0.5/31) = 0.924 deg, T = 2 pi sqrt(a^3/mu) = 419.8 d (worked by hand).
    NeoObjekt o;
    NeoObjektLaden(datei("horizons_result_objekt_a.txt"), o, tab);
    EXPECT_TRUE(o.loaded);
    EXPECT_EQ(o.Dateiname, datei("horizons_result_objekt_a.txt"));
    EXPECT_EQ(o.Koerper.Px, 1.5e11);
    EXPECT_EQ(o.Koerper.Masse, 1e10);
    ASSERT_EQ(tab.RowCount(), 15);  // header and fourteen rows
    EXPECT_EQ(tab.Cell(0, 0), "Parameter");
    EXPECT_EQ(tab.Cell(1, 0), "Wert");
    const std::pair<const char*, const char*> erwartet[] = {
        {"Bezeichnung:", "Testobjekt A"},  {"Position X", "150 Mill. km"},   {"Position Z", "0 Mill. km"},
        {"Geschwindigkeit Y", "31000 m/s"}, {"Geschwindigkeit Z", "500 m/s"}, {"Radius:", "250 m"},
        {"Perigäum", "150 Mill. km"},       {"Apogäum", "178 Mill. km"},      {"Inklination", "0,924 Grad"},
        {"Entfernung von der Sonne", "150 Mill. km"}};
    for (const auto& [titel, text] : erwartet)
        EXPECT_EQ(zelle(titel), text) << titel;
    EXPECT_EQ(zelle("Periode").rfind("1 J 54 d", 0), 0u) << zelle("Periode");
    EXPECT_NE(zeile("Masse:"), -1);
}

TEST_F(NeoObjektTest, AbgelehnteDateiBehaeltDasObjekt)
{
    // A file the reader refuses: its message, the object and table as before.
    NeoObjekt o;
    NeoObjektLaden(datei("horizons_result_objekt_a.txt"), o, tab);
    const erg::TErgebnisTabelle vorher = tab;
    for (const std::string& pfad : {std::string(ZORBEL_TEST_DATA) + "/core/ephemeris_nan.txt",
                                   datei("gibt_es_nicht.txt")}) {
        SCOPED_TRACE(pfad);
        try {
            NeoObjektLaden(pfad, o, tab);
            ADD_FAILURE() << "not refused";
        } catch (const Rechenfehler& f) {
            EXPECT_STRNE(f.what(), "");
        }
        EXPECT_EQ(o.Koerper.Name, "Testobjekt A");
        EXPECT_EQ(o.Koerper.Px, 1.5e11);
        EXPECT_EQ(o.Dateiname, datei("horizons_result_objekt_a.txt"));
        EXPECT_EQ(tab.RowCount(), vorher.RowCount());
        EXPECT_EQ(tab.Cell(1, 1), "Testobjekt A");
    }
}

TEST_F(NeoObjektTest, AbstaendeZwischenPerihelUndAphel)
{
    // A reaches 150 .. 178.31 million km from the Sun, Atira 100 .. 106.5.
    const TOrbitalelements a = NeoBahn(objekt_a().Koerper);
    const TOrbitalelements atira = NeoBahn(this->atira().Koerper);
    struct Fall {
        const TOrbitalelements* bahn;
        double abstand;
        bool erreicht;
    };
    const Fall faelle[] = {{&a, 149.9, false}, {&a, 150, true},      {&a, 165, true},   {&a, 178.3, true},
                           {&a, 178.31, false}, {&atira, 149.57, false}, {&atira, 100, true}, {&atira, 106, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.abstand);
        const Eingabefehler e = NeoAbstandPruefen(*f.bahn, f.abstand, "Den Erdabstand", "Erdpassage");
        EXPECT_EQ(!e, f.erreicht) << e.Meldung;
        if (e) {
            EXPECT_EQ(e.Feld, "Erdpassage");
        }
    }
    EXPECT_EQ(NeoAbstandPruefen(atira, 149.57, "Den Erdabstand", "Erdpassage").Meldung,
              "Den Erdabstand von 149,57 Mill. km erreicht das Objekt nicht. Seine Bahn verläuft zwischen 100,00 und "
              "106,47 Mill. km Abstand von der Sonne.");
}
