// Optimisation criteria, payload correction, parameter setters and series
// helpers of the ascent searches.

#include <string>
#include <vector>

#include "ascent/engine/aufstieg_test_hilfe.hpp"

namespace {

// A finished run: perigee and apogee (km), saddle height (km), rest mass
// (kg), C3 (m^2/s^2).
void lauf_setzen(TAufstiegslauf& l, double peri, double apo, double minhoehe, double rest, double c3 = 0) {
    auto& e = l.Aufstiegsergebnis;
    e.Bahn.Peri = peri;
    e.Bahn.apo = apo;
    e.Minhoehe = minhoehe;
    e.Restmasse = rest;
    e.c3 = c3;
}

// Search state: targets 200 km perigee, 400 km apogee, saddle 100 km; the
// start run as best.
TAufstiegslauf suche(bool erfuellt) {
    TAufstiegslauf l;
    auto& o = l.Optimierung;
    o.OptZielPerigaeum = 200;
    o.OptZielApogaeum = 400;
    o.OptSattel = 100;
    o.OptStartErfuellt = erfuellt;
    o.BestPerigaeum = 150;
    o.BestApogaeum = 350;
    o.BestRestmasse = 500;
    l.Winkelprogramm = {{90, 0}, {90, 5}, {42, 60}, {42, 100000}};
    return l;
}

}  // namespace

using Kriterien = AufstiegTest;

TEST_F(Kriterien, EineApsis) {
    struct Fall {
        const char* name;
        bool erfuellt;  // a feasible state is known
        double peri, minhoehe, rest;
        TOptimierungskriterium k;
        bool erwartet;
    };
    const Fall faelle[] = {
        // The first feasible run wins and marks the start as met.
        {"erster gueltiger", false, 210, 150, 100, KriteriumPerigaeumNutzlast, true},
        // Later ones win by mass (payload) or by coming closer (closeness).
        {"mehr Masse", true, 300, 150, 600, KriteriumPerigaeumNutzlast, true},
        {"weniger Masse", true, 201, 150, 400, KriteriumPerigaeumNutzlast, false},
        {"naeher", true, 180 + 40, 150, 1, KriteriumPerigaeumNaehe, true},   // |220 - 200| < |150 - 200|
        {"ferner", true, 260, 150, 1e6, KriteriumPerigaeumNaehe, false},    // |260 - 200| > 50
        // An infeasible run counts only while none is known, and only above
        // the saddle; a saddle exactly at the limit is neither.
        {"knapp daneben", false, 190, 150, 0, KriteriumPerigaeumNutzlast, true},
        {"daneben, gueltiger bekannt", true, 199, 150, 1e6, KriteriumPerigaeumNutzlast, false},
        {"Sattel genau an der Grenze", false, 300, 100, 1e6, KriteriumPerigaeumNutzlast, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto l = suche(f.erfuellt);
        lauf_setzen(l, f.peri, 0, f.minhoehe, f.rest);
        EXPECT_EQ(f.k(l), f.erwartet);
        EXPECT_EQ(l.Optimierung.BestGefunden, f.erwartet);
        if (f.erwartet) {
            EXPECT_EQ(l.Optimierung.BestPerigaeum, f.peri);
            EXPECT_EQ(l.Optimierung.WinkelprogrammBest.size(), 4u);
            EXPECT_EQ(l.Optimierung.WinkelprogrammBest[2].Winkel, 42.0);
        }
        if (f.peri > 200 && f.minhoehe > 100) {
            EXPECT_TRUE(l.Optimierung.OptStartErfuellt);
        }
    }
    // The apogee pair compares the apogee.
    auto l = suche(false);
    lauf_setzen(l, 0, 401, 150, 1);
    EXPECT_TRUE(KriteriumApogaeumNaehe(l));
    EXPECT_EQ(l.Optimierung.BestApogaeum, 401.0);
}

TEST_F(Kriterien, BeideApsiden) {
    struct Fall {
        const char* name;
        bool erfuellt;
        double peri, apo;
        bool erwartet;
    };
    const Fall faelle[] = {
        {"beide darueber", false, 210, 410, true},
        // Near misses (best 150/350, distances 50/50): both below by the sum,
        // one below by that apsis alone.
        {"beide darunter, naeher", false, 190, 370, true},   // 10 + 30 < 100
        {"beide darunter, ferner", false, 100, 390, false},  // 100 + 10 > 100
        {"nur Apo darunter", false, 250, 360, true},         // 40 < 50
        {"nur Peri darunter", false, 140, 500, false},       // 60 > 50
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto l = suche(f.erfuellt);
        lauf_setzen(l, f.peri, f.apo, 150, 1);
        EXPECT_EQ(KriteriumApoPeriNaehe(l), f.erwartet);
    }
    // Closeness with a feasible state known: both apsides must come closer.
    auto l = suche(true);
    l.Optimierung.BestPerigaeum = 260;
    l.Optimierung.BestApogaeum = 460;
    lauf_setzen(l, 250, 470, 150, 1);
    EXPECT_FALSE(KriteriumApoPeriNaehe(l));
    lauf_setzen(l, 250, 450, 150, 1);
    EXPECT_TRUE(KriteriumApoPeriNaehe(l));
}

TEST_F(Kriterien, C3) {
    // While no feasible state is known, every run above the target C3
    // replaces the best, the last one wins whatever its mass.
    auto l = suche(false);
    l.Aufstiegsergebnis.ZielC3 = 1e6;
    lauf_setzen(l, 0, 0, 150, 900, 2e6);
    EXPECT_TRUE(KriteriumC3Nutzlast(l));
    lauf_setzen(l, 0, 0, 150, 100, 3e6);
    EXPECT_TRUE(KriteriumC3Nutzlast(l));
    EXPECT_EQ(l.Optimierung.BestRestmasse, 100.0);
    EXPECT_FALSE(l.Optimierung.OptStartErfuellt);
    lauf_setzen(l, 0, 0, 150, 1e6, 0.5e6);  // below the target
    EXPECT_FALSE(KriteriumC3Nutzlast(l));
    // With a feasible state known: mass, or closeness to the target.
    l.Optimierung.OptStartErfuellt = true;
    lauf_setzen(l, 0, 0, 150, 99, 1.1e6);
    EXPECT_FALSE(KriteriumC3Nutzlast(l));
    EXPECT_TRUE(KriteriumC3Naehe(l));
    EXPECT_EQ(l.Optimierung.BestC3, 1.1e6);
}

TEST_F(Kriterien, NutzlastNachHohmann) {
    // From a 200 km circular orbit to 200 x 35786 km around the Earth:
    // v_circ = 7784.18 m/s, v_peri = 10238.74 m/s (vis-viva by hand), so
    // 2454.56 m/s; with 4000 m/s exhaust speed 1000 kg / exp(0.61364) =
    // 541.38 kg.
    auto m = beispiel();
    m.PerigaeumWert = 200;
    m.ApogaeumWert = 35786;
    TErgebnisRecord e;
    e.Bahn.Peri = 200;
    e.Bahn.apo = 200;
    e.Bahn.Inklpi = 28.5;
    e.Restmasse = 1000;
    e.Lastimpuls = 4000;
    e.Abbruchbedingung = TNurApo;
    auto k = e;
    EXPECT_TRUE(NutzlastNachHohmann(m, k));
    EXPECT_NEAR(k.Restmasse, 541.38, 0.05);

    // No change: C3 mode, no impulse, a transfer of 4000 m/s or more (to a
    // 100000 km circle: 4174 m/s), one that is no number (hyperbola).
    struct Fall {
        const char* name;
        void (*aendern)(TAufstiegsmodell&, TErgebnisRecord&);
    };
    const Fall faelle[] = {
        {"C3", [](TAufstiegsmodell&, TErgebnisRecord& r) { r.Abbruchbedingung = TC3; }},
        {"Impuls 0", [](TAufstiegsmodell&, TErgebnisRecord& r) { r.Lastimpuls = 0; }},
        {"4174 m/s", [](TAufstiegsmodell& mm, TErgebnisRecord&) { mm.PerigaeumWert = mm.ApogaeumWert = 100000; }},
        {"Bahn NaN", [](TAufstiegsmodell&, TErgebnisRecord& r) { r.Bahn.apo = std::nan(""); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto mm = m;
        auto r = e;
        f.aendern(mm, r);
        EXPECT_FALSE(NutzlastNachHohmann(mm, r));
        EXPECT_EQ(r.Restmasse, 1000.0);
    }
}

TEST_F(Kriterien, Reihen) {
    TAufstiegslauf l;
    l.Aufstiegsdaten.resize(5);
    for (int j = 0; j < 5; ++j) {
        l.Aufstiegsdaten[static_cast<std::size_t>(j)].t = j * 0.5;
        l.Aufstiegsdaten[static_cast<std::size_t>(j)].Farbe = 10 + j;
    }
    l.Aufstiegsergebnis.Index = 3;
    TMesswerte r;
    ZeitreiheAusZeilen(l, r);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[2].X, 1.0);
    EXPECT_EQ(r[2].Farbe, 12);

    r = {{1, 1, 0}, {UngueltigerPunkt, 2, 0}, {3, 3, 0}, {UngueltigerPunkt, 4, 0}};
    UngueltigePunkteEntfernen(r);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].X, 3.0);
    r = {{UngueltigerPunkt, 2, 0}};
    UngueltigePunkteEntfernen(r);
    EXPECT_TRUE(r.empty());
}

TEST_F(Kriterien, ParametersetzerAendernNurIhrenWert) {
    // Every number of model and programme, to count what a setter changed.
    auto werte = [](const TAufstiegsmodell& m, const TAufstiegslauf& l) {
        std::vector<double> w;
        for (const auto* a : {&m.VollM, &m.LeerM, &m.Schub, &m.SchubV, &m.Flaeche, &m.Zuendzeiten, &m.Dauer,
                              &m.Anzahl, &m.SpezImpuls})
            w.insert(w.end(), a->begin(), a->end());
        w.insert(w.end(), m.Winkel.begin(), m.Winkel.end());
        w.insert(w.end(), m.Umlenkzeit.begin(), m.Umlenkzeit.end());
        for (double x : {m.FlaecheNutzlast, m.SeitenflaecheVerkleidung, m.NutzlastWert, m.Abwurfzeitpunkt,
                         m.Verkleidung, m.MaxG, m.PerigaeumWert, m.ApogaeumWert, m.SattelWert, m.VUebergangWert,
                         m.GeschwWert, m.C3Wert, m.VorgabeStarthoehe, m.VorgabeStartv, m.VorgabeInklination,
                         m.VorgabeGeoBreite, m.VorgabeStartwinkel, m.VorgabeStartwinkelkonstant,
                         m.VorgabeKoerperradius, m.VorgabeKoerpermasse, m.VorgabeRotationsgeschwindigkeit,
                         m.FreiflugStartVorgabe.Wert, m.FreiflugEndeVorgabe.Wert})
            w.push_back(x);
        for (const auto& p : l.Winkelprogramm) {
            w.push_back(p.Winkel);
            w.push_back(p.zeitpunkt);
        }
        return w;
    };
    using Lesen = double (*)(const TAufstiegsmodell&, const TAufstiegslauf&);
    struct Fall {
        const char* name;
        TParametersetzer setzer;
        int index;
        Lesen lesen;
        int geaendert;  // numbers the setter changes
    };
    const Fall faelle[] = {
        {"Zuendzeit", ZuendzeitSetzen, 2, [](const TAufstiegsmodell& m, const TAufstiegslauf&) { return m.Zuendzeiten[2]; }, 1},
        {"FreiflugBeginn", FreiflugBeginnSetzen, 0, [](const TAufstiegsmodell& m, const TAufstiegslauf&) { return m.FreiflugStartVorgabe.Wert; }, 1},
        {"FreiflugEnde", FreiflugEndeSetzen, 0, [](const TAufstiegsmodell& m, const TAufstiegslauf&) { return m.FreiflugEndeVorgabe.Wert; }, 1},
        {"Startwinkel", StartwinkelSetzen, 0, [](const TAufstiegsmodell&, const TAufstiegslauf& l) { return l.Winkelprogramm[0].Winkel; }, 2},
        {"Startwinkeldauer", StartwinkeldauerSetzen, 0, [](const TAufstiegsmodell&, const TAufstiegslauf& l) { return l.Winkelprogramm[1].zeitpunkt; }, 1},
        {"Umlenkwinkel", UmlenkwinkelSetzen, 1, [](const TAufstiegsmodell&, const TAufstiegslauf& l) { return l.Winkelprogramm[2].Winkel; }, 1},
        {"Umlenkzeitpunkt", UmlenkzeitpunktSetzen, 1, [](const TAufstiegsmodell&, const TAufstiegslauf& l) { return l.Winkelprogramm[2].zeitpunkt; }, 1},
        {"Starthoehe", StarthoeheSetzen, 0, [](const TAufstiegsmodell& m, const TAufstiegslauf&) { return m.VorgabeStarthoehe; }, 1},
        {"Startgeschwindigkeit", StartgeschwindigkeitSetzen, 0, [](const TAufstiegsmodell& m, const TAufstiegslauf&) { return m.VorgabeStartv; }, 1},
        {"GeoBreite", GeoBreiteSetzen, 0, [](const TAufstiegsmodell& m, const TAufstiegslauf&) { return m.VorgabeGeoBreite; }, 1},
        {"Azimut", AzimutSetzen, 0, [](const TAufstiegsmodell& m, const TAufstiegslauf&) { return m.VorgabeInklination; }, 1},
        {"Perigaeum", PerigaeumSetzen, 0, [](const TAufstiegsmodell& m, const TAufstiegslauf&) { return m.PerigaeumWert; }, 1},
        {"Apogaeum", ApogaeumSetzen, 0, [](const TAufstiegsmodell& m, const TAufstiegslauf&) { return m.ApogaeumWert; }, 1},
        {"Sattelhoehe", SattelhoeheSetzen, 0, [](const TAufstiegsmodell& m, const TAufstiegslauf&) { return m.SattelWert; }, 1},
        {"Uebergang", UebergangsgeschwindigkeitSetzen, 0, [](const TAufstiegsmodell& m, const TAufstiegslauf&) { return m.VUebergangWert; }, 1},
        {"Nutzlast", NutzlastSetzen, 0, [](const TAufstiegsmodell& m, const TAufstiegslauf&) { return m.NutzlastWert; }, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto m = beispiel();
        TAufstiegslauf l;
        l.Winkelprogramm = {{90, 0}, {90, 5}, {45, 60}, {45, 100000}};
        const auto vorher = werte(m, l);
        EXPECT_FALSE(ParameterindexPruefen(f.setzer, l, f.index));
        f.setzer(m, l, f.index, 1234.5);
        EXPECT_EQ(f.lesen(m, l), 1234.5);
        const auto nachher = werte(m, l);
        ASSERT_EQ(nachher.size(), vorher.size());
        int geaendert = 0;
        for (std::size_t i = 0; i < vorher.size(); ++i) geaendert += vorher[i] != nachher[i];
        EXPECT_EQ(geaendert, f.geaendert);
    }
    // The preparation step of a sweep that needs none changes nothing.
    auto m = beispiel();
    TAufstiegslauf l;
    const auto vorher = werte(m, l);
    KeineVorbereitung(m, l, 3, 7);
    EXPECT_EQ(werte(m, l), vorher);
}

TEST_F(Kriterien, ParametersetzerLehnenFalscheNummernAb) {
    // Booster stage 1..6, coast after stage 0..5, pitch point within the
    // programme (points 1 .. L-2): a bad number changes nothing.
    struct Fall {
        TParametersetzer setzer;
        int index;
    };
    const Fall faelle[] = {{ZuendzeitSetzen, 0}, {ZuendzeitSetzen, 7}, {FreiflugphaseEinfuegen, -1},
                           {FreiflugphaseEinfuegen, 6}, {UmlenkwinkelSetzen, -1}, {UmlenkwinkelSetzen, 2},
                           {UmlenkzeitpunktSetzen, 5}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.index);
        auto m = beispiel();
        TAufstiegslauf l;
        WinkelprogrammAufbauen(m, l.Winkelprogramm);  // 3 points: only point 1 can change
        const auto m_vorher = m;
        const auto p_vorher = l.Winkelprogramm;
        const auto fehler = ParameterindexPruefen(f.setzer, l, f.index);
        EXPECT_TRUE(fehler);
        EXPECT_THROW(f.setzer(m, l, f.index, 99), Rechenfehler);
        EXPECT_EQ(m.Zuendzeiten, m_vorher.Zuendzeiten);
        EXPECT_EQ(l.Winkelprogramm.size(), p_vorher.size());
        EXPECT_EQ(l.Winkelprogramm[1].Winkel, p_vorher[1].Winkel);
    }
    TAufstiegslauf l;
    WinkelprogrammAufbauen(beispiel(), l.Winkelprogramm);
    EXPECT_EQ(ParameterindexPruefen(UmlenkwinkelSetzen, l, 1).Meldung,
              "Die Nummer des Umlenkpunkts muss zwischen 0 und 0 liegen.");
    EXPECT_EQ(ParameterindexPruefen(ZuendzeitSetzen, l, 9).Meldung, "Die Stufennummer muss zwischen 1 und 6 liegen.");
}

TEST_F(Kriterien, FreiflugphaseEinfuegen) {
    // A coast of v s after stage 1: stages 2..6 ignite v s later, from the
    // backups each time (value 0 restores them); with ZeitpunkteAnpassen the
    // pitch points from stage 2's ignition on move too, the closing point
    // at 100000 s stays.
    auto m = beispiel();
    m.ZeitpunkteAnpassen = true;
    TAufstiegslauf l;
    l.Winkelprogramm = {{90, 0}, {90, 5}, {60, 100}, {20, 200}, {20, 100000}};
    ZuendzeitenUndWinkelprogrammSichern(m, l);
    FreiflugphaseEinfuegen(m, l, 1, 30);
    FreiflugphaseEinfuegen(m, l, 1, 20);
    EXPECT_EQ(m.Zuendzeiten[1], 0.0);
    EXPECT_EQ(m.Zuendzeiten[2], 170.0);
    EXPECT_EQ(m.Zuendzeiten[6], 20.0);
    EXPECT_EQ(l.Winkelprogramm[2].zeitpunkt, 100.0);
    EXPECT_EQ(l.Winkelprogramm[3].zeitpunkt, 220.0);
    EXPECT_EQ(l.Winkelprogramm[4].zeitpunkt, 100000.0);
    FreiflugphaseEinfuegen(m, l, 1, 0);
    EXPECT_EQ(m.Zuendzeiten[2], 150.0);
    EXPECT_EQ(l.Winkelprogramm[3].zeitpunkt, 200.0);
}
