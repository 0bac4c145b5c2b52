/*
 * Shared groundwork for the orbit-change calculators: it captures the selected central body,
 * checks inputs, formats result rows and derives orbits from a period. A Bahnkoerper is taken once
 * from the global selection and then passed along, so the other functions here do not depend on
 * those globals. Apsides are heights above the surface; Skalfaktor converts between base and
 * display units. The check functions return an error with the field concerned, or an empty one
 * when all is well.
 */
#include "missions/transfers/bahnaenderung.hpp"

#include <cmath>

#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"

// Copies the global selection, so a later change of the central body does not affect a calculation
// already holding its Bahnkoerper.
Bahnkoerper AktuellerBahnkoerper()
{
    Bahnkoerper k;
    k.Radius = ZentralkoerperRadius;
    k.Masse = ZentralkoerperMasse;
    k.Skalfaktor = ZentralkoerperEinheitFaktorKm;
    k.Dimension = ZentralkoerperEinheit;
    k.Art = ZentralkoerperArt;
    k.Index = ZentralkoerperIndex;
    return k;
}

Eingabefehler BahnkoerperPruefen(const Bahnkoerper& k)
{
    using namespace eingabepruefung;
    // A radius of 0 is allowed, but mass and scale must be positive: the scale is used as a
    // divisor throughout. All three errors point to the button that selects the body.
    return ErsterFehler(
        {Positiv(k.Masse, {"Die Masse des Zentralkörpers muss größer als 0 sein. Wählen Sie einen Körper aus!",
                           "KoerperButton"}),
         NichtNegativ(k.Radius, {"Der Radius des Zentralkörpers darf nicht negativ sein.", "KoerperButton"}),
         Positiv(k.Skalfaktor,
                 {"Die Einheit des Zentralkörpers ist ungültig. Wählen Sie einen Körper aus!", "KoerperButton"})});
}

TPlanet BahnkoerperObjekt(const Bahnkoerper& k) { return TPlanet(k.Radius, k.Masse); }

std::string Bahntext(double peri, double apo, double inkl, const Bahnkoerper& k, bool blank)
{
    // Only the two apsides are scaled, not the inclination. With a scale of 1000, a periapsis of
    // 35786 is shown as about 35.79.
    return zahlen::Format(blank ? " %.2n × %.2n × %.2n °" : "%.2n × %.2n × %.2n °",
                          {peri / k.Skalfaktor, apo / k.Skalfaktor, inkl});
}

// These three functions pick the same four columns for the start, transfer and target orbit. The
// order must match the members of Geschwindigkeiten, because the values are assigned by position.
Geschwindigkeiten Startbahnspalten(const OutputRec& a) { return {a.vkreisp1, a.vkreisa1, a.vrealp1, a.vreala1}; }
Geschwindigkeiten Transferspalten(const OutputRec& a) { return {a.vkreispt, a.vkreisat, a.vrealpt, a.vrealat}; }
Geschwindigkeiten Zielbahnspalten(const OutputRec& a) { return {a.vkreisp2, a.vkreisa2, a.vrealp2, a.vreala2}; }

void Bahnzeile(erg::TErgebnisTabelle& tab, const std::string& name, const std::string& bahn,
               const Geschwindigkeiten& v, double dv, bool mit_dv)
{
    if (mit_dv)
        erg::AddGridRow(tab, {name, bahn, v.vkp, v.vka, v.vrp, v.vra, dv});
    else
        erg::AddGridRow(tab, {name, bahn, v.vkp, v.vka, v.vrp, v.vra});
}

void Zielbahnzeile(erg::TErgebnisTabelle& tab, const InputRec& ein, const Bahnkoerper& k, double summe)
{
    erg::AddSpanTableEntry(tab, {"Zielbahn:", Bahntext(ein.Peri2, ein.Apo2, ein.inkl2, k, true), "Summe:", summe});
    erg::HervorhebenZelle(tab, 3);
}

void Periodenzeile(erg::TErgebnisTabelle& tab, const std::string& name, double periode)
{
    // A NaN period means there is nothing to show, so the row is left out.
    if (std::isnan(periode))
        return;
    erg::AddSpanTableEntry(tab, {"Umlaufdauer: " + name, Tsonne::Sectostr(periode, true)});
}

// Varies one value of the start orbit over a range and writes a row for each. The input record is
// taken by value, so overwriting a field here does not reach the caller.
void Bahntabelle(InputRec ein, const Bahnkoerper& k, int option, double start, double ende, double schritt,
                 Bahnrechnung rechnen, erg::TErgebnisTabelle& tab)
{
    // Thrown before the header is set, so a bad range leaves the table as it was.
    if (auto fehler = eingabe::BereichFehler(start, ende, schritt))
        throw Rechenfehler(*fehler);
    erg::SetGridHeader(tab, {"Startbahn Peri", "Startbahn Apo", "Startbahn Inkl", "Endbahn Peri", "Endbahn Apo",
                             "Endbahn Inkl", "ΔV", "Periode"});
    // Option 0 varies the periapsis, 1 the apoapsis and any other value the inclination; the
    // remaining fields keep their input.
    for (const double x : eingabe::BereichsWerte(start, ende, schritt)) {
        (option == 0 ? ein.Peri1 : option == 1 ? ein.Apo1 : ein.inkl1) = x;
        // A new body for each row, so no orbit set for the previous row carries over.
        TPlanet koerper = BahnkoerperObjekt(k);
        OutputRec aus;
        const double dv = rechnen(ein, aus, koerper);
        // Puts the body back on the start orbit, so that the period column belongs to that orbit
        // whatever rechnen left set.
        koerper.Setapoperi(ein.Peri1, ein.Apo1);
        erg::AddGridRow(tab, {ein.Peri1, ein.Apo1, ein.inkl1, ein.Peri2, ein.Apo2, ein.inkl2, dv,
                              Tsonne::Sectostr(koerper.Umlaufszeit(), true)});
    }
    erg::AdjustTableWidth(tab);
}

Eingabefehler HyperbelPruefen(double peri, double apo, const Bahnkoerper& k, const char* feld)
{
    // Measured from the centre, the two apsides must add up to less than 0, which makes the
    // semi-major axis negative. With periapsis 200, radius 6378 and scale 1 the limit is -12956:
    // -13000 passes, -12000 is rejected. The limit itself and NaN are rejected too.
    const double grenze = -(peri * k.Skalfaktor + 2 * k.Radius) / k.Skalfaktor;
    if (apo < grenze)
        return {};
    return {zahlen::Format("Eine Hyperbel braucht eine Apoapsis unter -(Periapsis + 2 × Radius) = %.2n %s.",
                           {grenze, k.Dimension}),
            feld};
}

Apsiden OrbitMitUmlaufszeit(const Bahnkoerper& k, double peri, double zeit, bool kreisbahn, double bahnpunkt)
{
    TPlanet koerper = BahnkoerperObjekt(k);
    koerper.Setapoperi(peri, peri);
    // Height of the circular orbit with this period. As the period fixes the semi-major axis, s is
    // also the mean of the two apsis heights of any ellipse with the same period.
    const double s = koerper.Berechneter_Abstand(zeit) / k.Skalfaktor;
    if (kreisbahn)
        return {s, s};
    // Example: for s = 1000, an orbit point of 400 gives 1600 and the result 400 × 1600; a point
    // of 1800 gives 200 and the result 200 × 1800. The lower apsis is returned first in both
    // cases.
    const double o = 2 * s - bahnpunkt;
    if (o > bahnpunkt)
        return {bahnpunkt, o};
    return {o, bahnpunkt};
}

Eingabefehler UmlaufszeitPruefen(double zeit)
{
    return eingabepruefung::Positiv(zeit, {"Die Umlaufszeit muss größer als 0 sein!"});
}

Eingabefehler OrbitMitUmlaufszeitPruefen(const Bahnkoerper& k, double peri, double zeit, bool kreisbahn,
                                         double bahnpunkt, const std::string& peri_feld)
{
    if (Eingabefehler f = UmlaufszeitPruefen(zeit))
        return f;
    // The centre in the display unit, as a height.
    const double mitte = -k.Radius / k.Skalfaktor;
    // The negated comparison rejects NaN as well as heights at or below the centre.
    if (!(peri > mitte))
        return {zahlen::Format("Die Periapsis muss über dem Mittelpunkt des Körpers liegen (über %.2n %s).",
                               {mitte, k.Dimension}),
                peri_feld};
    // As a circular orbit is requested, the orbit point 0 is ignored and both apsides equal s.
    const double s = OrbitMitUmlaufszeit(k, peri, zeit, true, 0).peri;
    const Apsiden a = OrbitMitUmlaufszeit(k, peri, zeit, kreisbahn, bahnpunkt);
    // Comes before the circular case returns, so an overflowing period is reported for circles as
    // well.
    if (Eingabefehler f = eingabepruefung::Zahlen({s, a.peri, a.apo},
                                                  "Die Umlaufszeit ist zu lang: die Bahn wäre zu groß für eine Zahl."))
        return f;
    if (kreisbahn)
        return {};
    // Both apsides lie at or above the centre: the orbit point between the
    // centre and the far end of the major axis (2 a from the centre).
    const double hoechstens = 2 * s - mitte;
    // With mitte = -6378 and s = 1000 the upper limit is 8378; a point there puts the other apsis
    // at 2000 - 8378 = -6378, exactly the centre.
    if (!(bahnpunkt >= mitte && bahnpunkt <= hoechstens))
        return {zahlen::Format("Ein Bahnpunkt muss bei dieser Umlaufszeit zwischen %.2n und %.2n %s liegen; "
                               "sonst läge eine Apsis der Bahn unter dem Mittelpunkt des Körpers.",
                               {mitte, hoechstens, k.Dimension})};
    return {};
}

// Turns heights into distances from the centre, so peri, apo and Radius must share a unit. For 200
// × 35786 and radius 6378 the distances are 6578 and 42164, which gives a Halbachse of 24371 and
// an Exzentrizitaet of about 0.73.
TOrbitalelements Diagrammbahn(double peri, double apo, const Bahnkoerper& k)
{
    TOrbitalelements b;
    b.Peri = peri + k.Radius;
    b.apo = apo + k.Radius;
    b.Halbachse = (b.Peri + b.apo) / 2;
    b.Exzentrizitaet = (b.apo - b.Peri) / (b.apo + b.Peri);
    const double t = 1 - b.Exzentrizitaet * b.Exzentrizitaet;
    if (t >= 0)
        b.KleineHalbachse = t * b.Halbachse;
    return b;
}

TCalcRecord Diagrammkoerper(const Bahnkoerper& k, bool skaliert)
{
    TCalcRecord zk;
    zk.Index = k.Index;
    zk.art = k.Art;
    zk.Masse = k.Masse;
    const bool sonne = k.Art == ASonneInKM || k.Art == ASonneInAE;
    // The sun gets 1e6 in either of its units, whatever skaliert says; for other bodies skaliert
    // chooses between 1000 and 1.
    zk.Faktor = sonne ? 1e6 : (skaliert ? 1000 : 1);
    return zk;
}
