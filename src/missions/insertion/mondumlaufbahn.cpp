/*
 * Computes the braking into an orbit around a moon and writes it as a report, as a chart or as the
 * last link of a chain of planet orbits. MondumlaufPruefen has to accept the input first, because
 * the other functions use e.Mond as a table row without a check. Inputs are heights above the
 * surface, and the moon's radius is added wherever a formula needs centre distances.
 * MondketteBerichten derives the speed at the moon's distance and hands it to MondbahnBerichten as
 * the approach speed, in place of the one in the input.
 */
#include "missions/insertion/mondumlaufbahn.hpp"

#include <cmath>
#include <limits>

#include "charts/bahnplots.hpp"
#include "charts/xygrafik.hpp"
#include "core/eingabepruefung.hpp"
#include "core/planetentabelle.hpp"
#include "core/pruefung.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ausgabe_bloecke.hpp"
#include "vehicles/model/raketengleichung.hpp"

using zahlen::Format;

namespace {

// No range check: the row must have passed the first test of MondumlaufPruefen.
const Mondtyp& mond(const MondumlaufEingabe& e) { return Mondtabelle[e.Mond]; }

std::string name(const MondumlaufEingabe& e) { return std::string(mond(e).Bezeich); }

// The moon object with the orbit of the input (centre distances).
TPlanet mondobjekt(const MondumlaufEingabe& e)
{
    TPlanet p(mond(e).Radius, mond(e).Masse);
    // The radius is added by hand in the next line, so the object must not add it again. A height
    // of 100 km over a moon of 1700 km radius goes in as 1800 km.
    p.Withradius = false;
    p.Setapoperi(e.periapsis + mond(e).Radius, e.apoapsis + mond(e).Radius);
    return p;
}

}  // namespace

Eingabefehler MondumlaufPruefen(const MondumlaufEingabe& e)
{
    using namespace eingabepruefung;
    // This test comes first because mond(e) and name(e) index the table with the row. A combo box
    // without a selection delivers -1 and ends here.
    if (e.Mond < 0 || e.Mond >= static_cast<int>(Mondtabelle.size()))
        return {"Bitte einen Mond wählen.", "liste"};
    if (!(mond(e).Masse > 0))
        return {Format("%s ist ein Ring ohne Masse: bitte einen Mond wählen.", {name(e)}), "liste"};
    // Finite numbers first: comparisons with NaN are false, so the two range tests below would let
    // it through.
    if (Eingabefehler f = ErsterFehler({Zahl(e.periapsis, "periapsis", "Die Periapsis"),
                                        Zahl(e.apoapsis, "apoapsis", "Die Apoapsis"),
                                        Zahl(e.annaeherung, "annaeherung", "Die Annäherungsgeschwindigkeit")}))
        return f;
    // Heights above the moon's surface: below it the orbit runs into the
    // moon, and a periapsis above the apoapsis is none (its speed would come
    // out below the apoapsis speed).
    if (e.periapsis < 0)
        return {Format("Die Periapsis liegt im Inneren des Mondes (%s): die Höhen zählen von der Oberfläche. "
                       "Bitte mindestens 0 km eingeben.",
                       {name(e)}),
                "periapsis"};
    // Together with the test above this also keeps the apoapsis from being negative. Equal values
    // pass and give a circular orbit.
    if (e.periapsis > e.apoapsis)
        return {"Die Periapsis darf nicht über der Apoapsis liegen.", "periapsis"};
    return {};
}

MondbahnWerte MondbahnBerechnen(const MondumlaufEingabe& e, double v)
{
    const TPlanet p = mondobjekt(e);
    const double vk = p.Kreisbahngeschwindigkeit(p.Peri());
    MondbahnWerte w;
    w.vperi = p.Perigeschwindigkeit();
    w.vapo = p.Apogeschwindigkeit();
    // Twice the squared circular speed is the squared escape speed, so the root is the speed of
    // the approach at the periapsis. With v = 2000 and vk = 1500 it is √8500000 ≈ 2915 m/s; a
    // circular orbit has vperi = 1500, which leaves about 1415 m/s to brake.
    w.Vdiff = std::sqrt(v * v + 2 * vk * vk) - w.vperi;
    w.Umlaufszeit = p.Umlaufszeit();
    return w;
}

MondbahnWerte MondbahnBerechnenBerichten(const MondumlaufEingabe& e, erg::TErgebnisTabelle& tab)
{
    const std::string n = name(e);
    erg::SetGridHeader(tab, {"Parameter", "Wert", "Einheit"});
    const MondbahnWerte w = MondbahnBerechnen(e, e.annaeherung);
    erg::AddGridRow(tab, {"Umlaufbahn um", n});
    erg::AddGridRow(tab, {"Periapsis:", e.periapsis, "km"});
    erg::AddGridRow(tab, {"Apoapsis:", e.apoapsis, "km"});
    erg::AddGridRow(tab, {Format("Differenz zum Mond %s", {n}), e.annaeherung, "m/s"});
    erg::AddGridRow(tab, {"Abzubremsende Geschwindigkeit ", w.Vdiff, "m/s"});
    // The call names no row, so it has to stay directly behind the row it marks.
    erg::HervorhebenZelle(tab, 1);
    erg::AddGridRow(tab, {Format(" Geschwindigkeit Periapsis um %s ", {n}), w.vperi, "m/s"});
    erg::AddGridRow(tab, {Format(" Geschwindigkeit Apoapsis um %s ", {n}), w.vapo, "m/s"});
    erg::AddGridRow(tab, {Format(" Umlaufszeit von %s ", {n}), SekundenAlsText(w.Umlaufszeit)});
    erg::AdjustTableWidth(tab);
    return w;
}

MondbahnWerte MondbahnBerichten(const MondumlaufEingabe& e, double v, erg::TErgebnisTabelle& tab)
{
    const std::string n = name(e);
    const MondbahnWerte w = MondbahnBerechnen(e, v);
    erg::AddGridRow(tab, {"Umlaufbahn um den Mond", n});
    erg::AddGridRow(tab, {"Periapsis:", e.periapsis, "km"});
    erg::AddGridRow(tab, {"Apoapsis:", e.apoapsis, "km"});
    erg::AddGridRow(tab, {"Annäherungsgeschwindigkeit:", v, "m/s"});
    erg::AddGridRow(tab, {"Abzubremsende Geschwindigkeit:", w.Vdiff, "m/s"});
    erg::HervorhebenZelle(tab, 1);
    erg::AddGridRow(tab, {"Geschwindigkeit in der Periapsis um" + n, w.vperi, "m/s"});
    erg::AddGridRow(tab, {"Geschwindigkeit in der Apoapsis  um" + n, w.vapo, "m/s"});
    erg::AddGridRow(tab, {"Umlaufszeit", n, SekundenAlsText(w.Umlaufszeit)});
    erg::AdjustTableWidth(tab);
    return w;
}

void MondbahnGrafik(const MondumlaufEingabe& e)
{
    const double R = mond(e).Radius;
    // Half the sum of the centre distances. For R = 1700 and heights of 100 and 300 km, a is 1900
    // km and the eccentricity 1 - 1800/1900 ≈ 0.053.
    const double a = (e.periapsis + e.apoapsis + 2 * R) / 2;
    const double ex = 1 - (e.periapsis + R) / a;
    GrafikReset();
    Grafikvorgaben(true, true);
    AddKegelschnittSerie("Umlaufbahn", 0xFF0000, a, ex, 1);
    GrafikZeichnenAspekt();
    ZeichnePlanetenscheibe(name(e), 0x808080, R, 1);
}

double MondketteBerichten(const MondumlaufEingabe& e, const ErstePlanetenbahn& p, erg::TErgebnisTabelle& tab)
{
    const Mondtyp& m = mond(e);
    const Planettyp& planet = Planetentabelle[m.Planet];
    const std::string pn(planet.Name);
    TPlanet k(planet.Radius, planet.Masse);
    k.Withradius = false;
    k.Setapoperi(p.Distanzperi, p.Distanzapo);
    erg::SetGridHeader(tab, {"Parameter", "Wert", "Einheit"});
    // Both sides are centre distances. The chain raises the periapsis up to the moon, which is
    // impossible when it already lies beyond. The NaN tells the caller that no speed was computed.
    if (p.Distanzperi > m.Abstand) {
        erg::AddGridRow(tab, {Format("Periapsis der Umlaufbahn um den %s zu hoch", {pn}), k.Peri(), m.Abstand});
        erg::AdjustTableWidth(tab);
        return std::numeric_limits<double>::quiet_NaN();
    }
    // An orbit that ends below the moon's distance never meets the moon; one that just touches it
    // is accepted.
    if (k.Apo() < m.Abstand) {
        erg::AddGridRow(tab, {Format("Apoapsis der Umlaufbahn um den %s zu klein: %f km, mindestens nötig: %f km",
                                     {pn, k.Apo(), m.Abstand})});
        erg::AdjustTableWidth(tab);
        return std::numeric_limits<double>::quiet_NaN();
    }
    erg::AddGridRow(tab, {"Erste Umlaufbahn um den", pn});
    erg::AddGridRow(tab, {"in einer Entfernung von", Format("%g x %g", {p.Distanzperi, p.Distanzapo}), "km"});
    erg::AddGridRow(tab, {"Annäherunggeschwindigkeit:", p.annaeherung, "m/s"});
    erg::AddGridRow(tab, {"Abzubremsende Geschwindigkeit für erste Planetenumlaufbahn:", p.Vbrems, "m/s"});
    erg::HervorhebenZelle(tab, 1);

    erg::AddGridRow(tab, {"Zweite Umlaufbahn um", pn});
    erg::AddGridRow(tab, {"in einer Entfernung von", Format("%g x %g", {m.Abstand, p.Distanzapo}), "km"});
    // Must be taken before Setperigaeum changes k: the difference compares the apoapsis speeds of
    // the old and the raised orbit.
    const double vapo = k.Ellipsengeschwindigkeit(p.Distanzapo);
    k.Setperigaeum(m.Abstand);
    double vdiff = k.Ellipsengeschwindigkeit(p.Distanzapo) - vapo;
    erg::AddGridRow(tab, {"Abzubremsende Geschwindigkeit in der Apoapsis:", vdiff, "m/s"});

    erg::AddGridRow(tab, {"Dritte Umlaufbahn um", pn});
    erg::AddGridRow(tab, {"Einbremsen in Mondumlaufbahn im Abstand von", m.Abstand, "km"});
    // k now has its periapsis at the moon's distance, and its difference to the circular speed
    // there serves as the speed relative to the moon. MondbahnBerechnen squares it, so its sign
    // has no effect on the braking.
    vdiff = k.Kreisbahndifferenz(m.Abstand);
    MondbahnBerichten(e, vdiff, tab);
    return vdiff;
}
