// Reports, flight times and point-series difference.

#include <cmath>
#include <string>

#include "core/simulation/simulation_bericht.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/simulation/simulation_test_hilfe.hpp"

namespace {

// Value of the first row with that label, or "<fehlt>".
std::string wert(const TextListe& l, const TextListe& w, const std::string& label) {
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i] == label) return w[i];
    return "<fehlt>";
}

bool enthaelt(const TextListe& z, const std::string& text) {
    for (const auto& s : z)
        if (s == text) return true;
    return false;
}

}  // namespace

using Bericht = SimTest;

TEST_F(Bericht, Bahnbloecke) {
    TOrbitalelements e;
    e.Peri = 6578100;
    e.apo = 6978100;
    e.Halbachse = 6778100;
    e.KleineHalbachse = NAN;
    e.Exzentrizitaet = 0.0295;
    e.Inklpi = M_PI / 4;
    e.ArgPi = NAN;
    e.Periode = 5550;
    TextListe l, w;
    BahnBericht(l, w, e, false, 6378100);
    ASSERT_EQ(l.size(), w.size());
    EXPECT_EQ(wert(l, w, "Perihel/Perigäum:"), "200,00 km");  // height above the surface
    EXPECT_EQ(wert(l, w, "Aphel/Apogäum:"), "600,00 km");
    EXPECT_EQ(wert(l, w, "Bahnform"), "Bahn ist eine Ellipse");
    EXPECT_EQ(wert(l, w, "Exzentrizität:"), "0,030 ");
    EXPECT_EQ(wert(l, w, "Bahnneigung:"), "45,00 Grad");
    EXPECT_EQ(wert(l, w, "Große Halbachse:"), "6.778,10 km");
    EXPECT_EQ(wert(l, w, "Kleine Halbachse:"), "<fehlt>");
    EXPECT_EQ(wert(l, w, "Umlaufszeit:"), Tsonne::Sectostr(5550, true));

    // Aligned: the NaN rows become empty pairs, so blocks keep their rows.
    TextListe l2, w2;
    BahnBericht(l2, w2, e, true, 6378100);
    EXPECT_EQ(l2.size(), l.size() + 2);

    // Radius 0: centre distances in Mill. km.
    TextListe l3, w3;
    e.Peri = 1.47e11;
    e.apo = -1;  // open orbit: no period row
    BahnBerichtKurz(l3, w3, e, false, 0);
    EXPECT_EQ(wert(l3, w3, "Perihel/Perigäum:"), "147,00 Mill. km");
    EXPECT_EQ(wert(l3, w3, "Bahnform"), "Bahn ist eine Hyperbel");
    EXPECT_EQ(wert(l3, w3, "Umlaufszeit:"), "<fehlt>");

    TextListe z;
    BahnBerichtText(z, e, 0);
    EXPECT_EQ(z[0], "Bahn ist eine Hyperbel");
    EXPECT_EQ(z[1], "Perihel/Perigäum: 147,00 Mill. km");
    BerichtLeer(z, e, 0, 0);
    EXPECT_EQ(z.size(), 5u);
}

TEST_F(Bericht, Simulationsbericht) {
    TSimType s;
    SimTypeVorbelegen(s);
    s.Abbruchzeit = 90062;
    s.Currentdistance = 1.5e11;
    s.CurrentVelocity = 29784.44;
    TextListe l, w;
    SimulationsBericht(l, w, s);
    ASSERT_EQ(l.size(), w.size());
    EXPECT_EQ(l[0], "<b>Simulationseinstellungen</b>");
    EXPECT_EQ(wert(l, w, "Maximale Simulationsdauer:"), "<fehlt>");
    EXPECT_EQ(wert(l, w, "Simulationsdauer"), Tsonne::Sectostr(90062, true));
    EXPECT_EQ(wert(l, w, "Schrittweite:"), "1.000,0 s");
    EXPECT_EQ(wert(l, w, "Entfernung bei Sim-Ende:"), "150,0 Mill. km");
    EXPECT_EQ(wert(l, w, "Geschwindigkeit bei Sim-Ende:"), "29.784,4 m/s");
    EXPECT_EQ(wert(l, w, "Solare Maximalgeschwindigkeit bei der Annäherung:"), "<fehlt>");  // Mindist 1e20

    // After a fly-by: least height in km, one pass, a burn.
    s.Mindist = 300;
    s.MindistV = 5000;
    s.MindVFlucht = 1200;
    s.Vobeiflugsdaten.push_back(TVobeiflugsdaten{300, 86400, 1200});
    s.Geschwindigkeitsaenderung.AenderungDV = true;
    s.Geschwindigkeitsaenderung.Aenderungsbetrag = 500;
    s.Geschwindigkeitsaenderung.ChangeSpeedvektor = winkelvorgabe;
    s.Geschwindigkeitsaenderung.Aenderungswinkel = 30;
    TextListe l2, w2;
    SimulationsBericht(l2, w2, s);
    EXPECT_EQ(wert(l2, w2, "Vorbeiflug 0:"), "");
    EXPECT_EQ(wert(l2, w2, "Distanz:"), "300,0 km");
    EXPECT_EQ(wert(l2, w2, "Solare Maximalgeschwindigkeit bei der Annäherung:"), "5.000,0 m/s");
    EXPECT_EQ(wert(l2, w2, "Schubvektorrichtung:"), "Winkel 30,0 Grad zum Bewegungsvektor");
    EXPECT_EQ(wert(l2, w2, "ΔV-Manöver:"), "500,0 m/s");
    // A fired braking burn is reported too.
    s.Geschwindigkeitsaenderung.AenderungDV = false;
    s.Geschwindigkeitsaenderung.Aernderungerfolgt = true;
    s.Geschwindigkeitsaenderung.Aenderungsbetrag = -500;
    TextListe l3, w3;
    SimulationsBericht(l3, w3, s);
    EXPECT_EQ(wert(l3, w3, "ΔV-Manöver:"), "-500,0 m/s");
    s.Geschwindigkeitsaenderung.AenderungDV = true;
    s.Geschwindigkeitsaenderung.Aernderungerfolgt = false;
    s.Geschwindigkeitsaenderung.Aenderungsbetrag = 500;

    TextListe z;
    s.Mindist = -1;  // impact
    s.Geschwindigkeitsaenderung.Aernderungerfolgt = true;
    s.Geschwindigkeitsaenderung.AenderungsDistanz = 250000;
    s.eingefangen = true;
    VorbeiflugBerichtText(z, s);
    EXPECT_EQ(z[0], "Simulationseinstellungen");
    EXPECT_TRUE(enthaelt(z, "Raumsonde schlägt auf dem Planeten auf!"));
    EXPECT_TRUE(enthaelt(z, "Änderung der Geschwindigkeit in 250 km Entfernung um 500,0 m/s"));
    EXPECT_TRUE(enthaelt(z, "Raumsonde schwenkt in eine Umlaufbahn ein! Solare Bahndaten daher nicht brauchbar!"));

    TextListe h;
    VorbeiflugBerichtHTML(h, s);
    EXPECT_EQ(h.front(), "<table>");
    EXPECT_EQ(h.back(), "</table>");
    EXPECT_TRUE(enthaelt(h, "<tr><th colspan=\"3\">Simulationseinstellungen</th></tr>"));
    EXPECT_TRUE(enthaelt(h, "<tr><td>Schrittweite:</td><td>1000,0</td><td>Sekunden</td></tr>"));
}

TEST_F(Bericht, EinheitenFolgenDemFaktor) {
    // Every distance row divides by Faktor and names Faktor's unit: 150
    // Mill. km above the Sun's surface are 150 000 000 km, 150 Mill. km,
    // or 150e9 / 1,495976e11 = 1,003 AE (1,003 with the dialog's 1,495e11
    // too). Around the Sun in AE the unit was "km" (or "Mill. km" in the
    // ion-drive block).
    const struct {
        double faktor;
        const char* ende;     // 150 Mill. km above the surface
        const char* zwischen; // the drive's band of 150 and 300 Mill. km from the centre
    } faelle[] = {
        {1000, "150.000.000,0 km", "150.000.000,0 und 300.000.000,0 km"},
        {1e9, "150,0 Mill. km", "150,0 und 300,0 Mill. km"},
        {149597600000.0, "1,0 AE", "1,0 und 2,0 AE"},
        {1.495e11, "1,0 AE", "1,0 und 2,0 AE"},
    };
    for (const auto& f : faelle) {
        TSimType s;
        SimTypeVorbelegen(s);
        s.Faktor = f.faktor;
        s.Radius = 696265e3;
        s.Currentdistance = 150e9 + s.Radius;
        s.Mindist = s.Currentdistance;
        s.Maxentfernung = s.Currentdistance;
        s.Ionentriebwerk.BetriebBeiBerErde = f.faktor == 1000;
        s.Ionentriebwerk.Settings.EntfernungStart = 150e9;
        s.Ionentriebwerk.Settings.EntfernungEnde = 300e9;
        TextListe l, w;
        SimulationsBericht(l, w, s);
        EXPECT_EQ(wert(l, w, "Entfernung bei Sim-Ende:"), f.ende) << f.faktor;
        EXPECT_EQ(wert(l, w, "Minimaldistanz:"), f.ende) << f.faktor;
        EXPECT_EQ(wert(l, w, "Maximaldistanz:"), f.ende) << f.faktor;
        TextListe lk, wk;
        SimulationsBerichtKurz(lk, wk, s);
        EXPECT_EQ(wert(lk, wk, "Entfernung bei Sim-Ende:"), f.ende) << f.faktor;
        TextListe li, wi;
        IonenantriebBericht(li, wi, s);
        EXPECT_EQ(wert(li, wi, "Betrieb des Antriebs nur zwischen:"), f.zwischen) << f.faktor;
        TextListe z;
        VorbeiflugBerichtText(z, s);
        EXPECT_TRUE(enthaelt(z, std::string("Entfernung bei Sim-Ende ") + f.ende)) << f.faktor;
        EXPECT_TRUE(enthaelt(z, std::string("Minimaldistanz Annäherung: ") + f.ende)) << f.faktor;
    }
}

TEST_F(Bericht, AufschlagNurWennDieOberflaecheErreichtWurde) {
    // A run that ends on the surface leaves exactly the radius as its least
    // distance: that is an impact, as is a least distance below it; one
    // metre above it is none, and a body without a radius has no surface.
    const struct {
        double radius, mindist;
        bool aufschlag;
    } faelle[] = {
        {6378100, 6378100, true},
        {6378100, 6378099, true},
        {6378100, 6378101, false},
        {0, 0, false},
    };
    for (const auto& f : faelle) {
        TSimType s;
        s.Faktor = 1000;
        s.Radius = f.radius;
        s.Mindist = f.mindist;
        s.MindistV = 7000;
        s.Currentdistance = f.mindist;
        EXPECT_EQ(OberflaecheErreicht(s), f.aufschlag) << f.mindist;
        for (int kurz = 0; kurz < 2; ++kurz) {
            TextListe l, w;
            if (kurz)
                SimulationsBerichtKurz(l, w, s);
            else
                SimulationsBericht(l, w, s);
            EXPECT_EQ(wert(l, w, "Raumsonde schlägt auf dem Planeten auf!") != "<fehlt>", f.aufschlag)
                << f.mindist << " " << kurz;
        }
    }
}

TEST_F(Bericht, KleinsteDistanzNieUnterDerOberflaeche) {
    // A run whose last step went 1,1 km below the surface (6378,1 km): every
    // least-distance row shows the surface, 0 km; one 1,1 km above shows
    // 1,1 km. Greatest and end distances are no least distances and keep
    // their values.
    EXPECT_EQ(HoeheUeberOberflaeche(6377000, 6378100), 0.0);
    EXPECT_EQ(HoeheUeberOberflaeche(6379200, 6378100), 1100.0);
    EXPECT_EQ(HoeheUeberOberflaeche(-5.0), 0.0);
    EXPECT_TRUE(std::isnan(HoeheUeberOberflaeche(NAN, 6378100)));
    for (const double mindist : {6377000.0, 6379200.0}) {
        const std::string erwartet = mindist < 6378100 ? "0,0 km" : "1,1 km";
        TSimType s;
        SimTypeVorbelegen(s);
        s.Faktor = 1000;
        s.Radius = 6378100;
        s.Mindist = mindist;
        s.MindistV = 7000;
        s.Currentdistance = 7e6;
        TextListe l, w;
        SimulationsBericht(l, w, s);
        EXPECT_EQ(wert(l, w, "Minimaldistanz:"), erwartet);
        TextListe t, h;
        VorbeiflugBerichtText(t, s);
        VorbeiflugBerichtHTML(h, s);
        EXPECT_TRUE(enthaelt(t, "Minimaldistanz Annäherung: " + erwartet)) << mindist;
        EXPECT_TRUE(enthaelt(h, "<tr><td>Minimaldistanz Annäherung:</td><td>" + erwartet.substr(0, 3) +
                                    "</td><td>km</td></tr>"))
            << mindist;
        Himmelskoerper k = koerper(7e6, 0, 0, -7500);
        k.Radius = 6378100;
        k.Currentdistance = 7e6;
        k.Minimum = mindist;
        k.Maximum = 7e6;
        TextListe zt, zh;
        EndzustandBerichtText(zt, k, 7500);
        EndzustandBerichtHTML(zh, k, 7500);
        EXPECT_EQ(zt[0], "Minimalentfernung bei Simulationsende: " + erwartet.substr(0, 3) + "00 km");
        EXPECT_TRUE(enthaelt(zh, "<tr><td>Minimalentfernung bei Simulationsende:</td><td>" + erwartet.substr(0, 3) +
                                     "00</td><td>km</td></tr>"));
    }
}

TEST_F(Bericht, Endzustand) {
    Himmelskoerper k = koerper(7e6, 0, 0, -7500);
    k.Currentdistance = 7e6;
    k.Minimum = 6.9e6;
    k.Maximum = 7.1e6;
    TextListe z;
    // Without a radius the distances count from the centre, with one from
    // the surface (6900 - 6378,1 km); the position always from the centre.
    EndzustandBerichtText(z, k, 7500);
    EXPECT_EQ(z[0], "Minimalentfernung bei Simulationsende: 6.900,000 km");
    EXPECT_EQ(z[3], "X-Komponente bei Simulationsende: 7.000,000 km");
    k.Radius = 6378100;
    z.clear();
    EndzustandBerichtText(z, k, 7500);
    EXPECT_EQ(z[0], "Minimalentfernung bei Simulationsende: 521,900 km");
    EXPECT_EQ(z[1], "Maximalentfernung bei Simulationsende: 721,900 km");
    EXPECT_EQ(z[2], "Entfernung bei Simulationsende: 621,900 km");
    EXPECT_EQ(z[3], "X-Komponente bei Simulationsende: 7.000,000 km");
    k.Radius = 0;
    z.clear();
    EndzustandBerichtText(z, k, 7500);
    EXPECT_TRUE(enthaelt(z, "Geschwindigkeitsdifferenz Kreisbahn: 0,0 m/s"));
    EXPECT_TRUE(enthaelt(z, "Winkel: 90,0 Grad"));
    EXPECT_EQ(z.size(), 15u);  // no sphere of influence for a light body
    k.Masse = 5.9722e24;
    z.clear();
    EndzustandBerichtText(z, k, 7500);
    EXPECT_EQ(z.size(), 16u);
    TextListe h;
    EndzustandBerichtHTML(h, k, 7500);
    EXPECT_EQ(h.front(), "<table>");
    EXPECT_EQ(h.back(), "</table>");
}

TEST_F(Bericht, HTMLZeilenMitIhrenFormaten) {
    // End state on a circle of 7000 km with v = 7600 m/s as the reference:
    // circle components (0, 7600), differences (0, 100), total 100 m/s;
    // angle arccos(Py / r) = 90 degrees. "%n" rows carry thousands
    // separators, "%f" rows none.
    Himmelskoerper k = koerper(7e6, 0, 0, -7500);
    k.Currentdistance = 7e6;
    k.Minimum = 6.9e6;
    k.Maximum = 7.1e6;
    TextListe h;
    EndzustandBerichtHTML(h, k, 7600);
    const TextListe erwartet = {
        "<tr><th colspan=\"3\">Bahndaten</th></tr>",
        "<tr><td>Minimalentfernung bei Simulationsende:</td><td>6.900,000</td><td>km</td></tr>",
        "<tr><td>Maximalentfernung bei Simulationsende:</td><td>7.100,000</td><td>km</td></tr>",
        "<tr><td>X-Position bei Simulationsende:</td><td>7.000,000</td><td>km</td></tr>",
        "<tr><td>Y-Position bei Simulationsende:</td><td>0,000</td><td>km</td></tr>",
        "<tr><td>Entfernung bei Simulationsende:</td><td>7.000,0</td><td>km</td></tr>",
        "<tr><td>X-Komponente Geschwindigkeit:</td><td>0,0</td><td>m/s</td></tr>",
        "<tr><td>Y-Komponente Geschwindigkeit:</td><td>-7.500,0</td><td>m/s</td></tr>",
        "<tr><td>Kreisbahngeschwindigkeit</td><td>7.600,0</td><td>m/s</td></tr>",
        "<tr><td>Kreisbahngeschwindigkeit X-Komponente:</td><td>0,0</td><td>m/s</td></tr>",
        "<tr><td>Kreisbahngeschwindigkeit Y-Komponente:</td><td>7.600,0</td><td>m/s</td></tr>",
        "<tr><td>X-Komponente Differenz Kreisbahn:</td><td>0,0</td><td>m/s</td></tr>",
        "<tr><td>Y-Komponente Differenz Kreisbahn:</td><td>100,0</td><td>m/s</td></tr>",
        "<tr><td>Geschwindigkeitsdifferenz Kreisbahn:</td><td>100,0</td><td>m/s</td></tr>",
        "<tr><td>Geschwindigkeit bei Simulationsende:</td><td>7500,0</td><td>m/s</td></tr>",
        "<tr><td>Winkel:</td><td>90,0</td><td>Grad</td></tr>",
    };
    // Between the table's opening lines and "</table>".
    ASSERT_GE(h.size(), erwartet.size() + 2);
    const TextListe zeilen(h.end() - 1 - static_cast<long>(erwartet.size()), h.end() - 1);
    EXPECT_EQ(zeilen, erwartet);
    // Beyond 1e9 m the block switches to Mill. km.
    k.Maximum = 2e9;
    h.clear();
    EndzustandBerichtHTML(h, k, 7600);
    EXPECT_TRUE(enthaelt(h, "<tr><td>Maximalentfernung bei Simulationsende:</td><td>2,000</td><td>Mill. km</td></tr>"));

    // Fly-by, HTML: the target distance in Mill. km ("%.1f"), the least
    // distance in the same unit (both above the record's Radius, here 0); a
    // NaN speed and a zero travel time leave their rows out.
    TSimType s;
    SimTypeVorbelegen(s);
    s.Maxentfernung = 2.5e11;
    s.Mindist = 1.2345e9;
    s.MindVFlucht = 1234.56;
    s.Reisedauerplanet = 0;
    s.Einflussphaereerreicht = true;
    s.Einflussphaeredv = 12.5;
    TextListe v;
    VorbeiflugBerichtHTML(v, s);
    EXPECT_TRUE(enthaelt(v, "<tr><td>Vorgabe Maximalentfernung:</td><td>250,0</td><td>Mill. km</td></tr>"));
    EXPECT_TRUE(enthaelt(v, "<tr><td>Minimaldistanz Annäherung:</td><td>1,2</td><td>Mill. km</td></tr>"));
    EXPECT_TRUE(enthaelt(v, "<tr><td>Differenz zur Fluchtgeschwindigkeit:</td><td>1.234,6</td><td>m/s</td></tr>"));
    EXPECT_TRUE(
        enthaelt(v, "<tr><td>GeschwindigkeitsDifferenz am Rand der Einflußphäre:</td><td>12,5</td><td>m/s</td></tr>"));
    for (const auto& z : v) {
        EXPECT_EQ(z.find("Solare Maximalgeschwindigkeit"), std::string::npos);
        EXPECT_EQ(z.find("Reisedauer bis zum Ziel"), std::string::npos);
        EXPECT_EQ(z.find("Maximale Simulationsdauer"), std::string::npos);  // Maxzeit 0
    }
    // The same in lines: the speed difference at the edge carries no unit.
    TextListe t;
    VorbeiflugBerichtText(t, s);
    EXPECT_TRUE(enthaelt(t, "Geschwindigkeitsdifferenz am Rand der Einflußphäre: 12,5"));
    EXPECT_TRUE(enthaelt(t, "Schrittweite: 1000,0 s"));
    EXPECT_TRUE(enthaelt(t, "Vorgabe Maximalentfernung: 250,0 Mill. km"));
}

TEST_F(Bericht, FlugzeitAufDerHyperbel) {
    // e = 2, a = -1e7 m around the Earth: p = a(1 - e^2) = 3e7 m; at r = 3e7 m
    // cos nu = 0, cosh H = (e + cos nu)/(1 + e cos nu) = 2, H = 1.31696,
    // M = e sinh H - H = 2.14714, t = sqrt(|a|^3/mu) M = 1583.91 s * 2.14714
    // = 3400.9 s (worked by hand).
    TOrbitalelements e;
    e.Exzentrizitaet = 2;
    e.Halbachse = -1e7;
    EXPECT_NEAR(FlugzeitBisAbstand(e, 3e7, 5.9722e24), 3400.9, 1.5);
    // At the periapsis a(1 - e) = 1e7 m the flight time from the periapsis is
    // 0; nearer than the periapsis the hyperbola never comes.
    EXPECT_NEAR(FlugzeitBisAbstand(e, 1e7, 5.9722e24), 0.0, 1e-6);
    EXPECT_TRUE(std::isnan(FlugzeitBisAbstand(e, 9e6, 5.9722e24)));
    // An ellipse never reaches a distance beyond its apoapsis: NaN, not a hang.
    e.Exzentrizitaet = 0.1;
    e.Halbachse = 1e7;
    EXPECT_TRUE(std::isnan(AnomalieFuerAbstand(e, 2e7)));

    // Elements of a body relative to another around the other's mass.
    Himmelskoerper a = koerper(1.5e11 + 7e6, 0, 0, 29784 + 7546), b = koerper(1.5e11, 0, 0, 29784);
    b.Masse = 5.9722e24;
    TOrbitalelements rel;
    RelativeBahnelemente(a, b, rel);
    EXPECT_NEAR(rel.Peri, 7e6, 1e4);
}

TEST_F(Bericht, PunktlistenDifferenz) {
    TMesswerte a(5, TMessrecord{3000, 5000, 1}), b(3, TMessrecord{1000, 1000, 2}), d;
    PunktlistenDifferenz(a, b, d);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].X, 2.0);
    EXPECT_EQ(d[0].Y, 4.0);
}

TEST_F(Bericht, Ionenantrieb) {
    TSimType s;
    SimTypeVorbelegen(s);
    s.Ionentriebwerk.Settings.Abbruchbedingung = ZielPeriunter;
    s.Ionentriebwerk.Settings.Perihel = 1.5e11;
    s.Ionentriebwerk.Settings.Winkel = 90;
    s.Ionentriebwerk.Settings.KeineDistanz = true;
    s.Ionentriebwerk.Modul.Anzahl = 4;
    s.Ionentriebwerk.Modul.SolareStromversorgung = true;
    s.Ionentriebwerk.Modul.Stromversorgung = 10000;
    s.Currentdistance = 1.4959287e11;
    TextListe l, w;
    IonenantriebBericht(l, w, s);
    ASSERT_EQ(l.size(), w.size());
    EXPECT_EQ(wert(l, w, "Schubrichtung: "), "Winkel zur Bewegungsrichtung 90,0 Grad");
    EXPECT_EQ(wert(l, w, "Erreicht Peri-Punkt: "), "150,0 Mill. km");
    EXPECT_EQ(wert(l, w, "Anzahl Triebwerke:"), "4 Stück");
    EXPECT_EQ(wert(l, w, "Stromversorgungsart:"), "Solar");
    EXPECT_EQ(wert(l, w, "Leistung bei Simulationsende:"), "10.000,0 Watt");  // at 1 AU
    EXPECT_EQ(wert(l, w, "Betrieb des Antriebs nur zwischen:"), "<fehlt>");
}
