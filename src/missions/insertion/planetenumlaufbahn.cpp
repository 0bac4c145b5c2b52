/*
 * Computes the braking from an approach into an orbit around a planet and the Hohmann transfer
 * from there to a final orbit, for one input or for a range of values. AnnaeherungAlsVunendlich
 * turns the typed approach into a speed at infinity, PlanetenumlaufBerechnung computes the initial
 * orbit from it, and the report functions print both steps. Distances count from the surface or
 * the centre as MitRadius says, and that switch travels with them through the calculations. The
 * planet's row is used as an index unchecked, so PlanetenUmlaufPruefen has to come first.
 */
#include "missions/insertion/planetenumlaufbahn.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "charts/bahnplots.hpp"
#include "charts/xygrafik.hpp"
#include "core/eingabepruefung.hpp"
#include "core/planetentabelle.hpp"
#include "core/pruefung.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ausgabe_bloecke.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"
#include "vehicles/model/raketengleichung.hpp"

using zahlen::Format;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const Planettyp& zeile(int planet) { return Planetentabelle[planet]; }

// The escape speed at the periapsis of a circular orbit at `abstand`.
double flucht(int planet, bool mitradius, double abstand)
{
    TPlanet p = PlanetenObjekt(planet, mitradius);
    p.Setapoperi(abstand, abstand);
    return p.Fluchtgeschwindigkeit();
}

// The range of one table's x and the Hohmann cost from the initial orbit to
// the final orbit for one row.
double transferkosten(const PlanetenUmlaufEingabe& e, double nah, double fern)
{
    // nah and fern are passed separately because a table varies them from row to row, while the
    // final orbit stays that of e. The details in the output record are dropped; only the total is
    // returned.
    InputRec ein;
    ein.Peri1 = nah;
    ein.Apo1 = fern;
    ein.Peri2 = e.EnddistPeri;
    ein.Apo2 = e.EnddistApo;
    OutputRec aus;
    TPlanet p = PlanetenObjekt(e.Planet, e.MitRadius);
    return p.Hohmanntransfer(ein, aus);
}

// An orbit of the chart from its apsides (centre distances in km).
TOrbitalelements diagrammbahn(double peri, double apo)
{
    // Apsides of 7000 and 9000 km give a = 8000 km and an eccentricity of 1 - 7000/8000 = 0.125.
    const double a = (peri + apo) / 2;
    return bahn_aus_tabelle(a, 1 - peri / a);
}

// A distance of an orbit must lie outside the planet: an orbit through its
// inside is no orbit (at the centre the speeds are even infinite). The
// message says how the distances count and what the user can do, since the
// window's own start values (1000 km from the centre) lie inside every
// planet of its list.
Eingabefehler abstand_pruefen(const PlanetenUmlaufEingabe& e, double km, const char* feld, const std::string& was)
{
    const Planettyp& p = zeile(e.Planet);
    // The same number can be right or wrong depending on the switch: at a planet of 6000 km
    // radius, 500 km is accepted from the surface and refused from the centre.
    if (e.MitRadius)
        return eingabepruefung::NichtNegativ(
            km, {Format("%s liegt im Inneren des Zentralkörpers (%s): die Abstände zählen von der Oberfläche. "
                        "Bitte mindestens 0 km eingeben.",
                        {was, p.Name}),
                 feld});
    return eingabepruefung::Zahl(
        km, km >= p.Radius,
        {Format("%s liegt im Inneren des Zentralkörpers (%s, Radius %.0n km): die Abstände zählen vom Mittelpunkt. "
                "Bitte mindestens %.0n km eingeben oder \"Entfernung von der Oberfläche aus\" ankreuzen.",
                {was, p.Name, p.Radius, p.Radius}),
         feld});
}

}  // namespace

Eingabefehler PlanetenUmlaufPruefen(const PlanetenUmlaufEingabe& e)
{
    using namespace eingabepruefung;
    // Has to come before the distance tests, which read the planet's row for its radius and name.
    if (e.Planet < 0 || e.Planet >= kPlanetenumlaufPlaneten)
        return {"Bitte einen Planeten wählen.", "liste"};
    if (Eingabefehler f = ErsterFehler({Zahl(e.annaeherung, "annaeherung", "Die Annäherung"),
                                        Zahl(e.nah, "nah", "Die Periastris der Anfangsbahn"),
                                        Zahl(e.fern, "fern", "Die Apoastris der Anfangsbahn"),
                                        Zahl(e.EnddistPeri, "EnddistPeri", "Die Periastris der Endbahn"),
                                        Zahl(e.EnddistApo, "EnddistApo", "Die Apoastris der Endbahn")}))
        return f;
    // A periapsis above its apoapsis is not refused here; EingabenOrdnen puts such a pair in
    // order.
    return ErsterFehler({abstand_pruefen(e, e.nah, "nah", "Die Periastris der Anfangsbahn"),
                         abstand_pruefen(e, e.fern, "fern", "Die Apoastris der Anfangsbahn"),
                         abstand_pruefen(e, e.EnddistPeri, "EnddistPeri", "Die Periastris der Endbahn"),
                         abstand_pruefen(e, e.EnddistApo, "EnddistApo", "Die Apoastris der Endbahn")});
}

// Afterwards neither orbit has its periapsis above its apoapsis: 500 x 300 becomes 300 x 500, and
// equal values stay. The result is true if at least one pair was swapped, so a caller can tell
// that the input no longer matches what was typed.
bool EingabenOrdnen(PlanetenUmlaufEingabe& e)
{
    bool getauscht = false;
    if (e.fern < e.nah) {
        std::swap(e.nah, e.fern);
        getauscht = true;
    }
    if (e.EnddistApo < e.EnddistPeri) {
        std::swap(e.EnddistPeri, e.EnddistApo);
        getauscht = true;
    }
    return getauscht;
}

// Returns a new object without an orbit of its own choosing; callers set the apsides on it, which
// then count as `mitradius` says.
TPlanet PlanetenObjekt(int planet, bool mitradius)
{
    TPlanet p(zeile(planet).Radius, zeile(planet).Masse);
    p.Withradius = mitradius;
    return p;
}

// vunendlich has to be a speed at infinity in m/s, as AnnaeherungAlsVunendlich delivers it. A NaN
// from there is not caught and runs on into the values derived from the approach, while those of
// the orbit alone stay valid.
PlanetenUmlaufWerte PlanetenumlaufBerechnung(int planet, bool mitradius, double vunendlich, double nah, double fern)
{
    TPlanet p = PlanetenObjekt(planet, mitradius);
    p.Setapoperi(nah, fern);
    PlanetenUmlaufWerte w;
    w.Distanzperi = nah;
    w.Distanzapo = fern;
    w.Vperi = p.Ellipsengeschwindigkeit(nah);
    w.Vapo = p.Ellipsengeschwindigkeit(fern);
    w.Vkperi = p.Kreisbahngeschwindigkeit(nah);
    w.Vkapo = p.Kreisbahngeschwindigkeit(fern);
    w.Vdiffperi = p.Kreisbahndifferenz(nah);
    w.Vdiffapo = p.Kreisbahndifferenz(fern);
    w.Vannaeherung = p.Maximalgeschwindigkeit(vunendlich);
    // The braking happens at the periapsis: the speed the approach has gained there, less the
    // speed the orbit needs there.
    w.Vbrems = w.Vannaeherung - w.Vperi;
    w.vdiffflucht = w.Vannaeherung - p.Fluchtgeschwindigkeit();
    w.Umlaufsdauer = p.Umlaufszeit();
    w.c3Max = (w.Vannaeherung * w.Vannaeherung - w.Vperi * w.Vperi) / 1e6;
    return w;
}

// Uses the conservation of energy: the squared speed at infinity is the squared speed at a point
// less the squared escape speed there. If the given speed lies below the escape speed, the root of
// a negative number yields NaN and no exception; the kind Keine yields NaN too.
double AnnaeherungAlsVunendlich(const PlanetenUmlaufEingabe& e)
{
    const double x = e.annaeherung;
    switch (e.Art) {
    case Annaeherungsart::Geschwindigkeit: return x;
    // C3 is the squared speed at infinity in km²/s², so 16 becomes √16000000 = 4000 m/s.
    case Annaeherungsart::C3: return std::sqrt(x * 1e6);
    case Annaeherungsart::V200km: {
        // 200 km above the surface, also when the fields count from the
        // centre: 200 km from the centre lie inside every planet of the list.
        const double f = flucht(e.Planet, true, 200);
        // At 12000 m/s and an escape speed of 11000 m/s, √23000000 ≈ 4796 m/s remain at infinity.
        return std::sqrt(x * x - f * f);
    }
    case Annaeherungsart::VMinimaldistanz: {
        // Here the speed holds at the periapsis of the initial orbit, so the distance counts as
        // the field does.
        const double f = flucht(e.Planet, e.MitRadius, e.nah);
        return std::sqrt(x * x - f * f);
    }
    case Annaeherungsart::Ueberschuss: {
        const double f = flucht(e.Planet, e.MitRadius, e.nah);
        // x is what the approach has beyond the escape speed, so x + f is the full speed at the
        // periapsis. With x = 1000 and f = 10000 the speed at infinity is √21000000 ≈ 4583 m/s.
        return std::sqrt((x + f) * (x + f) - f * f);
    }
    case Annaeherungsart::Keine: break;
    }
    return kNaN;
}

void AnfangsbahnBerichten(double annaeherung, const PlanetenUmlaufWerte& w, erg::TErgebnisTabelle& tab,
                          Annaeherungsart art)
{
    erg::SetGridHeader(tab, {"Parameter", "Wert", "Einheit"});
    erg::AddGridRow(tab, {"Umlaufbahn:", Format("%.1n x %.1n km ", {w.Distanzperi, w.Distanzapo})});
    erg::AddGridRow(tab, {"Zielgeschwindigkeit Periapsis:", w.Vperi, "m/s"});
    erg::AddGridRow(tab, {"Zielgeschwindigkeit Apoapsis:", w.Vapo, "m/s"});
    erg::AddGridRow(tab, {"Geschwindigkeit Anfangsbahn Periapsis:", w.Vkperi, "m/s"});
    erg::AddGridRow(tab, {"Geschwindigkeit Anfangsbahn Apoapsis:", w.Vkapo, "m/s"});
    erg::AddGridRow(tab, {"Δv Anfangsbahn Periapsis:", w.Vdiffperi, "m/s"});
    erg::AddGridRow(tab, {"Δv Anfangsbahn Apoapsis:", w.Vdiffapo, "m/s"});
    // Shows the approach as it was typed, not the converted speed, hence the unit that depends on
    // its kind.
    erg::AddGridRow(tab, {"Annäherunggeschwindigkeit:", annaeherung, art == Annaeherungsart::C3 ? "km²/s²" : "m/s"});
    erg::AddGridRow(tab, {"Maximale Geschwindigkeit", w.Vannaeherung, "m/s"});
    erg::AddGridRow(tab, {"Differenz zur Fluchtgeschwindigkeit", w.vdiffflucht, "m/s"});
    erg::AddGridRow(tab, {"c3", w.c3Max, "km²/s²"});
    erg::AddGridRow(tab, {"Abzubremsende Geschwindigkeit", w.Vbrems, "m/s"});
    erg::HervorhebenZelle(tab, 1);
    erg::AddGridRow(tab, {"Umlaufszeit Anfangsbahn:", SekundenAlsText(w.Umlaufsdauer)});
    erg::AdjustTableWidth(tab);
}

// Appends to the report of the initial orbit, so that one has to be written first. The returned
// value is the transfer alone; the total in the table adds the braking of w.
double EndbahnBerichten(const PlanetenUmlaufEingabe& e, const PlanetenUmlaufWerte& w, erg::TErgebnisTabelle& tab)
{
    InputRec ein;
    ein.Peri1 = e.nah;
    ein.Apo1 = e.fern;
    ein.Peri2 = e.EnddistPeri;
    ein.Apo2 = e.EnddistApo;
    OutputRec a;
    TPlanet p = PlanetenObjekt(e.Planet, e.MitRadius);
    const double dv = p.Hohmanntransfer(ein, a);
    // The report above ended with AdjustTableWidth, which drops the empty
    // last row AddGridRow writes into: that row back, then the empty row
    // between the blocks.
    if (tab.RowCount() > 0 && !tab.ZeileLeer(tab.RowCount() - 1))
        tab.SetRowCount(tab.RowCount() + 1);
    erg::AddGridRow(tab, {""});
    erg::AddGridRow(tab, {"Endbahn Periapsis:", Format("%.1n km ", {e.EnddistPeri})});
    erg::AddGridRow(tab, {"Endbahn Apoapsis:", Format("%.1n km ", {e.EnddistApo})});
    // One apsis is changed first, and the transfer orbit combines it with the old value of the
    // other. From 300 x 500 to 1000 x 2000 km this is 300 x 2000 if the apoapsis goes first,
    // otherwise 1000 x 500.
    const std::string transfer = a.zuerstApoaendern ? Format("%.1n km x %.1n km", {e.nah, e.EnddistApo})
                                                    : Format("%.1n km x %.1n km", {e.EnddistPeri, e.fern});
    erg::AddGridRow(tab, {"Transferbahn:", transfer});
    erg::AddGridRow(tab, {"Umlaufszeit Transferbahn:", SekundenAlsText(a.zeitt)});
    erg::AddGridRow(tab, {"Umlaufszeit Endbahn:", SekundenAlsText(a.zeit2)});
    erg::AddGridRow(tab, {"Gesamtdauer Transfer:", SekundenAlsText(a.Zeit1 + a.zeitt)});
    erg::AddGridRow(tab, {"Geschwindigkeit Endbahn Periastris:", a.vrealp2, "m/s"});
    erg::AddGridRow(tab, {"Geschwindigkeit Endbahn Apoapsis:", a.vreala2, "m/s"});
    erg::AddGridRow(tab, {"Δv Übergang Transferbahn:", a.vdiff1, "m/s"});
    erg::AddGridRow(tab, {"Δv Übergang Endbahn:", a.vdiff2, "m/s"});
    erg::AddGridRow(tab, {"Gesamt Δv:", w.Vbrems + dv, "m/s"});
    erg::HervorhebenZelle(tab, 1);
    erg::AdjustTableWidth(tab);
    return dv;
}

void AnfangsbahnGrafik(const PlanetenUmlaufEingabe& e, const PlanetenUmlaufWerte& w)
{
    // The chart needs centre distances; the radius is added only where the fields count from the
    // surface.
    const double R = e.MitRadius ? zeile(e.Planet).Radius : 0.0;
    const TOrbitalelements start = diagrammbahn(w.Distanzperi + R, w.Distanzapo + R);
    // The transfer runs from the final orbit's apoapsis out to the initial
    // orbit's apoapsis; its periapsis is the smaller of the two.
    const double t1 = e.EnddistApo + R, t2 = w.Distanzapo + R;
    const TOrbitalelements transfer = diagrammbahn(std::min(t1, t2), std::max(t1, t2));
    const TOrbitalelements ende = diagrammbahn(e.EnddistApo + R, e.EnddistApo + R);
    TCalcRecord k;
    k.Index = e.Planet;
    k.art = APlanet;
    k.Masse = zeile(e.Planet).Masse;
    k.Faktor = 1;
    ZeichneTransferbahnen(start, transfer, ende, k);
}

PlanetenTabellenVorgabe PlanetenTabellenvorgabe(const PlanetenUmlaufEingabe& e, PlanetenTabelle t)
{
    switch (t) {
    case PlanetenTabelle::Annaeherung:
        // Brackets the current value: an approach of 3000 gives 2000 to 4500 in steps of 300.
        return {e.annaeherung * 2 / 3, e.annaeherung * 1.5, e.annaeherung / 10, "Startgeschwindigkeit",
                "Endgeschwindigkeit"};
    // From the current distance to its double in ten steps, so 500 km gives 500 to 1000 by 50. The
    // empty titles carry no caption of their own.
    case PlanetenTabelle::Minimaldistanz: return {e.nah, 2 * e.nah, e.nah / 10, {}, {}};
    case PlanetenTabelle::Maximaldistanz: return {e.fern, 2 * e.fern, e.fern / 10, {}, {}};
    }
    return {};
}

// Computes one row for each value of the range and returns the values of the last one, or nothing
// if the range held none. A bad range or a distance inside the planet is thrown as an error before
// the header is set, so the table is still untouched then.
std::optional<PlanetenUmlaufWerte> PlanetenTabelleRechnen(const PlanetenUmlaufEingabe& e, PlanetenTabelle t,
                                                          double start, double ende, double intervall, bool grafik,
                                                          erg::TErgebnisTabelle& tab)
{
    if (const auto f = eingabe::BereichFehler(start, ende, intervall))
        throw Rechenfehler(*f);
    const bool annaeherung = t == PlanetenTabelle::Annaeherung;
    // The lowest distance of a distance table lies above the centre, too.
    if (!annaeherung) {
        const char* was = t == PlanetenTabelle::Minimaldistanz ? "Die Minimaldistanz" : "Die Maximaldistanz";
        // The smaller end decides, whichever way round the range was given. The field name is
        // empty because the range belongs to no field of the window.
        FehlerWerfen(abstand_pruefen(e, std::min(start, ende), "", was));
    }
    const char* erste = annaeherung                                ? "Annäherungsgeschwindigkeit\r[m/s]"
                        : t == PlanetenTabelle::Minimaldistanz ? "Minimaldistanz\r[km]"
                                                                   : "Maximaldistanz\r[km]";
    std::vector<std::string> titel = {erste, "Maximale Geschwindigkeit\r[m/s]", "Abzubremsende Geschwindigkeit\r[m/s]",
                                      "Differenz zur Kreisbahn\rm/s", "Gesamt dV\rm/s"};
    // The period depends only on the distances, so it would be the same in every row of the
    // approach table. The rows below must make the same distinction to match the header.
    if (!annaeherung)
        titel.push_back("Umlaufsdauer");
    erg::SetGridHeader(tab, titel);

    TMesswerte vmax, brems, diff, summe;
    std::optional<PlanetenUmlaufWerte> letzte;
    for (double x : eingabe::BereichsWerte(start, ende, intervall)) {
        // One of the three is replaced by x, the others keep the input's values. e.annaeherung is
        // taken as a speed at infinity as it stands; its kind is not looked at here, so a caller
        // must have converted it.
        double vinf = e.annaeherung, nah = e.nah, fern = e.fern;
        if (annaeherung)
            vinf = x;
        else if (t == PlanetenTabelle::Minimaldistanz)
            nah = x;
        else
            fern = x;
        const PlanetenUmlaufWerte w = PlanetenumlaufBerechnung(e.Planet, e.MitRadius, vinf, nah, fern);
        const double dv = transferkosten(e, nah, fern);
        if (annaeherung)
            erg::AddGridRow(tab, {x, w.Vannaeherung, w.Vbrems, dv, w.Vbrems + dv});
        else
            erg::AddGridRow(tab, {x, w.Vannaeherung, w.Vbrems, dv, w.Vbrems + dv, Tsonne::Sectostr(w.Umlaufsdauer, true)});
        vmax.push_back({x, w.Vannaeherung, 0});
        brems.push_back({x, w.Vbrems, 0});
        diff.push_back({x, dv, 0});
        summe.push_back({x, w.Vbrems + dv, 0});
        letzte = w;
    }
    erg::AdjustTableWidth(tab);
    // The table is complete at this point; what follows only draws.
    if (!grafik)
        return letzte;

    // Speeds over speeds or distances: no common scale of both axes (with
    // one, a range of 2000 m/s over 7000 m/s gave a chart a few pixels wide).
    // The reset first, which would undo the defaults, the include-zero
    // switch, the titles and the whole-number labels set before it.
    GrafikReset();
    Grafikvorgaben(false, false);
    GrafikSetNullpunkt(false, true);
    GrafikSetTitel("Einschwenken in Planetenumlaufbahn", annaeherung ? "m/s" : "km", "m/s");
    switch (t) {
    case PlanetenTabelle::Annaeherung:
        // The maximum speed is charted in this table only. Each series is moved into the chart and
        // is empty afterwards, which is fine because just one case runs.
        GrafikAddSerie(std::move(vmax), 0xFF0000, "Annäherungsgeschwindigkeit");
        GrafikAddSerie(std::move(brems), 255, "Abzubremsende Geschwindigkeit");
        GrafikAddSerie(std::move(summe), 0x800000, Format("Für %.0f km Kreisbahn", {e.EnddistPeri}));
        GrafikAddSerie(std::move(diff), 0x808000, "Differenz Kreisbahn");
        break;
    case PlanetenTabelle::Minimaldistanz:
        GrafikAddSerie(std::move(brems), 0xFF0000, "Minimaldistanz");
        GrafikAddSerie(std::move(diff), 0x800000, "Differenz Kreisbahn");
        GrafikAddSerie(std::move(summe), 255, Format("Für %.0f km Kreisbahn", {e.EnddistPeri}));
        break;
    case PlanetenTabelle::Maximaldistanz:
        GrafikAddSerie(std::move(brems), 0xFF0000, "Maximaldistanz");
        GrafikAddSerie(std::move(diff), 0x800000, "Differenz Kreisbahn");
        GrafikAddSerie(std::move(summe), 255, Format("Für %.0f x %.0f km Bahn", {e.EnddistPeri, e.EnddistApo}));
        break;
    }
    return letzte;
}

std::string PlanetBeschreibung(int planet)
{
    const Planettyp& p = zeile(planet);
    const double e = p.Exzentrizitaet;
    // Perihelion and aphelion are (1 - e) and (1 + e) times the mean distance. With 150 million km
    // and e = 0.02 the text says 147 to 153; the division by 1e6 turns km into millions of km.
    return Format("Die Bahn von %s reicht von %.1f bis %.1f Mill km\rSonnenentfernung bei max. %f Inklination",
                  {p.Name, (1 - e) * p.Abstand / 1e6, (1 + e) * p.Abstand / 1e6, p.Inklination});
}

// The result holds rows of Mondtabelle in table order, not names, and is empty for a planet
// without entries. Ring rows are included, since the mass is not looked at.
std::vector<int> MondeDesPlaneten(int planet)
{
    std::vector<int> monde;
    for (int i = 0; i < static_cast<int>(Mondtabelle.size()); ++i)
        if (static_cast<int>(Mondtabelle[i].Planet) == planet)
            monde.push_back(i);
    return monde;
}

// Gives the moon's distance in the way the distance fields count: 400000 km from the centre of a
// planet of 6000 km radius is 394000 km from its surface. mondzeile is a row of Mondtabelle, as
// MondeDesPlaneten returns it, not a position in that result.
double MondlistenDistanz(int planet, int mondzeile, bool mitradius)
{
    return Mondtabelle[mondzeile].Abstand - (mitradius ? zeile(planet).Radius : 0.0);
}
