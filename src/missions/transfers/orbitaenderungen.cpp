/*
 * Turns the entered start and target orbit into heights in km, has Tsonne::Hohmanntransfer work
 * out the burns, and writes the orbits in between as table rows. OrbitaenderungInput is the common
 * entry for the transfer functions, so scaling by Skalfaktor happens in one place. The search for
 * the cheapest apoapsis chains two such transfers and refines its step until it is below 1 km. The
 * remaining functions turn a C3 into an apoapsis, offer moons or planets as ready-made orbits and
 * draw the chart, which needs the OutputRec of a calculation made from the same input.
 */
#include "missions/transfers/orbitaenderungen.hpp"

#include <cmath>

#include "charts/bahnplots.hpp"
#include "charts/xygrafik.hpp"
#include "core/eingabepruefung.hpp"
#include "core/planetentabelle.hpp"
#include "core/pruefung.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"

namespace {

// Seven columns, shared by the plain transfer and the "dV min" search; the rows of both must keep
// this order.
const std::vector<std::string> kKopf = {"Bahn", "Parameter", "v-Kreisbahn Peri", "v-Kreisbahn Apo",
                                        "v-real Peri", "v-real Apo", "ΔV"};

std::string ausgangsbahn(const Bahnkoerper& k) { return "Ausgangsbahn\r[" + k.Dimension + "]"; }

}  // namespace

Eingabefehler OrbitaenderungPruefen(const OrbitaenderungEingabe& e)
{
    using namespace eingabepruefung;
    // Each check pairs the member's name with the German wording for the message; a renamed field
    // has to be renamed here too.
    return ErsterFehler({Zahl(e.peristart, "peristart", "Die Periapsis der Startbahn"),
                         Zahl(e.apostart, "apostart", "Die Apoapsis der Startbahn"),
                         Zahl(e.inklstart, "inklstart", "Die Inklination der Startbahn"),
                         Zahl(e.periende, "periende", "Das neue Perigäum"),
                         Zahl(e.ApoEnde, "ApoEnde", "Die neue Apoapsis"),
                         Zahl(e.inklend, "inklend", "Die neue Inklination")});
}

// Only the four heights are scaled; inclinations stay in degrees. With a Skalfaktor of 1000, a
// field value of 35.8 becomes 35800 km.
InputRec OrbitaenderungInput(const OrbitaenderungEingabe& e, const Bahnkoerper& k)
{
    InputRec ein;
    ein.Peri1 = e.peristart * k.Skalfaktor;
    ein.Apo1 = e.apostart * k.Skalfaktor;
    ein.inkl1 = e.inklstart;
    ein.Peri2 = e.periende * k.Skalfaktor;
    ein.Apo2 = e.ApoEnde * k.Skalfaktor;
    ein.inkl2 = e.inklend;
    ein.UseOpt = e.UseOprPoint;
    return ein;
}

double OrbitaenderungSumme(const OrbitaenderungEingabe& e, const Bahnkoerper& k)
{
    TPlanet koerper = BahnkoerperObjekt(k);
    OutputRec aus;
    return Tsonne::Hohmanntransfer(OrbitaenderungInput(e, k), aus, koerper);
}

double OrbitaenderungBerechnen(const OrbitaenderungEingabe& e, const Bahnkoerper& k, erg::TErgebnisTabelle& tab,
                               OutputRec& aus)
{
    const InputRec ein = OrbitaenderungInput(e, k);
    TPlanet koerper = BahnkoerperObjekt(k);
    // Cleared first so that nothing from an earlier call remains in the record, which the caller
    // goes on to use for the chart.
    aus = OutputRec{};
    const double summe = Tsonne::Hohmanntransfer(ein, aus, koerper);

    erg::SetGridHeader(tab, kKopf);
    // The start orbit needs no burn, hence the cost of 0.
    Bahnzeile(tab, ausgangsbahn(k), Bahntext(ein.Peri1, ein.Apo1, ein.inkl1, k), Startbahnspalten(aus), 0, false);
    // The flag set by the transfer says which apsis is changed first, and so which orbit lies in
    // between. From 200 x 300 to 500 x 1000 the first row shows 200 x 1000 if the apoapsis goes
    // first, otherwise 500 x 300.
    if (aus.zuerstApoaendern) {
        Bahnzeile(tab, "Anpassung Apo", Bahntext(ein.Peri1, ein.Apo2, aus.Inklz, k), Transferspalten(aus), aus.vdiff1);
        Bahnzeile(tab, "Anpassung Peri", Bahntext(ein.Peri2, ein.Apo2, aus.Inklz, k), Transferspalten(aus), aus.vdiff2);
        Bahnzeile(tab, "Anpassung Inklination", Bahntext(ein.Peri2, ein.Apo2, ein.inkl2, k), Zielbahnspalten(aus),
                  aus.vinkl);
    } else {
        Bahnzeile(tab, "Anpassung Peri", Bahntext(ein.Peri2, ein.Apo1, aus.Inklz, k), Transferspalten(aus), aus.vdiff1);
        Bahnzeile(tab, "Anpassung Inklination", Bahntext(ein.Peri2, ein.Apo2, aus.Inklz, k), Zielbahnspalten(aus),
                  aus.vinkl);
        Bahnzeile(tab, "Anpassung Apo", Bahntext(ein.Peri2, ein.Apo2, ein.inkl1, k), Zielbahnspalten(aus), aus.vdiff2);
    }
    // The total is the transfer's own return value, not a sum over the rows above.
    Zielbahnzeile(tab, ein, k, summe);
    Periodenzeile(tab, "Ausgangsbahn", aus.Zeit1);
    Periodenzeile(tab, "Zwischenbahn", aus.zeitt);
    Periodenzeile(tab, "Endbahn", aus.zeit2);
    // Comes last, when all rows are in the table.
    erg::AdjustTableWidth(tab);
    return summe;
}

// ---------------------------------------------------------------------------
// dV min

namespace {

// The three-burn way through the apoapsis A: the first burn of the
// transfer from the start orbit to periapsis x A (target inclination), then
// the transfer from periapsis x A to the target orbit.
struct DreiBrennungen {
    // The outputs of both transfers are kept because the table needs speeds and periods from each;
    // summe counts only the first burn of erste but the whole of zweite.
    OutputRec erste, zweite;
    double summe = 0;
};

// Leaves the start periapsis alone and raises only the apoapsis to A in the first transfer. The
// second transfer starts from the inclination the first one reports in Inklz, so the two calls
// cannot be swapped.
DreiBrennungen ueber_apoapsis(const InputRec& ein, double A, const Bahnkoerper& k)
{
    DreiBrennungen d;
    TPlanet koerper = BahnkoerperObjekt(k);
    const InputRec erste{ein.Peri1, ein.Apo1, ein.inkl1, ein.Peri1, A, ein.inkl2, false};
    Tsonne::Hohmanntransfer(erste, d.erste, koerper);
    const InputRec zweite{ein.Peri1, A, d.erste.Inklz, ein.Peri2, ein.Apo2, ein.inkl2, false};
    // The first call's own total is ignored: its later burns are never flown, since the second
    // transfer takes over at periapsis x A.
    d.summe = Tsonne::Hohmanntransfer(zweite, d.zweite, koerper) + d.erste.vdiff1;
    return d;
}

}  // namespace

DvMinErgebnis OrbitaenderungDvMin(const OrbitaenderungEingabe& e, const Bahnkoerper& k, erg::TErgebnisTabelle& tab)
{
    InputRec ein = OrbitaenderungInput(e, k);
    // ueber_apoapsis passes false for this itself; clearing it here keeps the record given to
    // Zielbahnzeile in line with the search.
    ein.UseOpt = false;
    const double A2 = ein.Apo2;
    // Written as a negation so that NaN is refused as well. With 0 the step and both limits below
    // would be 0 and the inner loop would never end.
    if (!(A2 > 0))
        throw Rechenfehler("Für „dV min“ muss die Apoapsis der Zielbahn größer als 0 sein!", "ApoEnde");

    // Coarse to fine: the first pass scans A2 .. 1000 A2 in steps of A2,
    // each later one the best value +- the previous step in tenths of it,
    // until the step falls below 1 km. The first (lowest) of equal costs
    // stays. Apoapses below the target's all cost the same as the target's
    // own (the second leg only lowers what the first raised), so they are
    // not tried.
    double best = 2147483647.0;
    // Stays at the target's own apoapsis if no candidate costs less than the large start value of
    // best.
    double bestA = A2;
    double schritt = A2;
    double von = A2, bis = 1000 * A2;
    for (;;) {
        // Each candidate is computed from the index instead of by repeated adding, so rounding
        // errors do not pile up over up to about a thousand steps.
        for (long long i = 0;; ++i) {
            const double A = von + static_cast<double>(i) * schritt;
            if (A > bis)
                break;
            // Needed from the second pass on. If the best value is A2 = 35800 itself, the next
            // pass runs from 0 to 71600 in steps of 3580, and its first ten candidates lie below
            // the target.
            if (A < A2)
                continue;
            const double kosten = ueber_apoapsis(ein, A, k).summe;
            // The strict comparison keeps the lowest apoapsis among equal costs, and a NaN cost is
            // never chosen.
            if (kosten < best) {
                best = kosten;
                bestA = A;
            }
        }
        // Both limits use the step of the pass just finished, so the step may only be divided
        // after them. For A2 = 35800 the passes run with 35800, 3580, 358, 35.8 and 3.58 km; the
        // next step, 0.358, ends the search.
        von = bestA - schritt;
        bis = bestA + schritt;
        schritt /= 10;
        if (schritt < 1)
            break;
    }

    // The search kept only the cost and the apoapsis, so the winner is calculated once more to get
    // both output records for the rows.
    const DreiBrennungen d = ueber_apoapsis(ein, bestA, k);
    const OutputRec& a1 = d.erste;
    const OutputRec& a2 = d.zweite;
    erg::SetGridHeader(tab, kKopf);
    Bahnzeile(tab, ausgangsbahn(k), Bahntext(ein.Peri1, ein.Apo1, ein.inkl1, k), Startbahnspalten(a1), 0, false);
    Bahnzeile(tab, "Zwischenbahn 1\r[" + k.Dimension + "]", Bahntext(ein.Peri1, bestA, a1.Inklz, k),
              Transferspalten(a1), a1.vdiff1);
    // Here the flag belongs to the second transfer, which starts from periapsis x bestA; if the
    // periapsis goes first, the orbit in between therefore still has bestA as its apoapsis.
    if (a2.zuerstApoaendern) {
        Bahnzeile(tab, "Anpassung Apopunkt", Bahntext(ein.Peri1, ein.Apo2, a2.Inklz, k), Transferspalten(a2),
                  a2.vdiff1);
        Bahnzeile(tab, "Anpassung Inklination", Bahntext(ein.Peri1, ein.Apo2, ein.inkl2, k), Zielbahnspalten(a2),
                  a2.vinkl);
        Bahnzeile(tab, "Anpassung Peripunkt", Bahntext(ein.Peri2, ein.Apo2, ein.inkl2, k), Transferspalten(a2),
                  a2.vdiff2);
    } else {
        Bahnzeile(tab, "Anpassung Peripunkt", Bahntext(ein.Peri2, bestA, a2.Inklz, k), Transferspalten(a2),
                  a2.vdiff1);
        Bahnzeile(tab, "Anpassung Inklination", Bahntext(ein.Peri2, ein.Apo2, a2.Inklz, k), Zielbahnspalten(a2),
                  a2.vinkl);
        Bahnzeile(tab, "Anpassung Apopunkt", Bahntext(ein.Peri2, ein.Apo2, a1.Inklz, k), Zielbahnspalten(a2),
                  a2.vdiff2);
    }
    Zielbahnzeile(tab, ein, k, d.summe);
    Periodenzeile(tab, "Ausgangsbahn", a1.Zeit1);
    // The first intermediate orbit is the start orbit of the second transfer, so its period is
    // found in a2.Zeit1.
    Periodenzeile(tab, "Zwischenbahn 1", a2.Zeit1);
    Periodenzeile(tab, "Zwischenbahn 2", a2.zeitt);
    Periodenzeile(tab, "Endbahn", a2.zeit2);
    erg::AdjustTableWidth(tab);
    return {bestA, d.summe};
}

// ---------------------------------------------------------------------------
// Tables

void OrbitaenderungTabelle(const OrbitaenderungEingabe& e, const Bahnkoerper& k, int option, double start,
                           double ende, double schritt, erg::TErgebnisTabelle& tab)
{
    // Bahntabelle does the varying and the rows; the lambda only tells it which transfer to
    // calculate for each value.
    Bahntabelle(OrbitaenderungInput(e, k), k, option, start, ende, schritt,
                [](InputRec& ein, OutputRec& aus, Tsonne& koerper) { return Tsonne::Hohmanntransfer(ein, aus, koerper); },
                tab);
}

ApoBereich OrbitaenderungApoVorgabe(const OrbitaenderungEingabe& e, const Bahnkoerper& k)
{
    ApoBereich b;
    b.start = GrafikRundeAuf(e.apostart * k.Skalfaktor);
    b.ende = 2 * b.start;
    // A rounded start of 40000 km gives an end of 80000 and an interval of 4000.
    b.intervall = (b.ende - b.start) / 10;
    return b;
}

void OrbitaenderungTabelleApo(const OrbitaenderungEingabe& e, const Bahnkoerper& k, double start, double ende,
                              double intervall, erg::TErgebnisTabelle& tab)
{
    // Checked before the table is touched, so a refused range leaves the previous content in
    // place.
    if (auto fehler = eingabe::BereichFehler(start, ende, intervall))
        throw Rechenfehler(*fehler);
    InputRec ein = OrbitaenderungInput(e, k);
    const double apo1 = ein.Apo1;
    TPlanet koerper = BahnkoerperObjekt(k);
    OutputRec aus;
    const double dv0 = Tsonne::Hohmanntransfer(ein, aus, koerper);
    // Must be saved before the loop, because each further transfer overwrites aus.
    const double v0 = aus.vrealp1;
    erg::SetGridHeader(tab, {"Apogäum\rkm", "Geschwindigkeit\rm/s"});
    erg::AddGridRow(tab, {start, dv0});
    // The rows go on until the first value beyond the end, which is still
    // written (index-based, so rounding neither adds nor drops a row).
    const double toleranz = intervall * 1e-9;
    // The count limit ends the loop even if the end is never passed. From 40000 to 80000 in steps
    // of 4000, i = 10 gives 80000 and goes on, i = 11 writes 84000 and stops.
    for (long long i = 1; i <= eingabe::kMaxWerte + 1; ++i) {
        const double x = start + static_cast<double>(i) * intervall;
        ein.Apo1 = apo1 + static_cast<double>(i) * intervall;
        const double dv = Tsonne::Hohmanntransfer(ein, aus, koerper);
        // Adds the gain in start periapsis speed over the first row to the transfer cost. For the
        // first row that gain is 0, which is why dv0 is written there unchanged.
        erg::AddGridRow(tab, {x, dv - v0 + aus.vrealp1});
        if (x > ende + toleranz)
            break;
    }
    erg::AdjustTableWidth(tab);
}

// ---------------------------------------------------------------------------
// C3, bodies, chart

double C3InApo(const OrbitaenderungEingabe& e, const Bahnkoerper& k)
{
    // For this command the field ApoEnde holds a C3 in km²/s², not a height; the factor converts
    // it to m²/s².
    const double c3 = e.ApoEnde * 1e6;
    TPlanet koerper = BahnkoerperObjekt(k);
    koerper.Setperigaeum(e.periende);
    koerper.Setapogaeum(e.apostart);
    const double vflucht = std::sqrt(2.0) * koerper.Kreisbahngeschwindigkeit(e.periende);
    // Energy balance at the periapsis: speed squared is escape speed squared plus C3. With 11000
    // m/s and a C3 of -1, q is 121e6 - 1e6 = 120e6, a speed of about 10954 m/s.
    const double q = vflucht * vflucht + c3;
    // Guards the square root below; the negated form catches NaN too.
    if (!(q > 0))
        throw Rechenfehler(zahlen::Format("Die C3 %.2n km²/s² ist kleiner als -v²(Flucht) = %.2n km²/s²: "
                                          "keine Bahn hat sie.",
                                          {e.ApoEnde, -vflucht * vflucht / 1e6}),
                           "ApoEnde");
    return koerper.Berechnetes_Apogaeum(std::sqrt(q));
}

std::vector<std::string> Koerperliste(const Bahnkoerper& k)
{
    std::vector<std::string> namen;
    if (k.Art == APlanet) {
        for (const Mondtyp& m : Mondtabelle)
            if (static_cast<int>(m.Planet) == k.Index)
                namen.emplace_back(m.Bezeich);
    } else if (k.Art == ASonneInKM || k.Art == ASonneInAE) {
        for (const Planettyp& p : Planetentabelle)
            namen.emplace_back(p.Name);
    }
    return namen;
}

// Uses the same tables and conditions as Koerperliste, and both must change together or a listed
// name will not be found. If nothing matches, bahn is left untouched.
bool KoerperbahnVon(const std::string& name, const Bahnkoerper& k, Koerperbahn& bahn)
{
    // Turns mean distance and eccentricity into heights above the surface in display units, the
    // reverse of the scaling in OrbitaenderungInput. A distance of 100000, eccentricity 0.1,
    // radius 5000 and factor 1 give 85000 and 105000. It returns true so that the lookups below
    // can end with it directly.
    auto setzen = [&](double abstand, double e, double inkl) {
        bahn.peri = ((1 - e) * abstand - k.Radius) / k.Skalfaktor;
        bahn.apo = ((1 + e) * abstand - k.Radius) / k.Skalfaktor;
        bahn.inkl = inkl;
        return true;
    };
    if (k.Art == APlanet) {
        for (const Mondtyp& m : Mondtabelle)
            if (static_cast<int>(m.Planet) == k.Index && m.Bezeich == name)
                return setzen(m.Abstand, m.Exzent, m.Inklinat);
    } else if (k.Art == ASonneInKM || k.Art == ASonneInAE) {
        for (const Planettyp& p : Planetentabelle)
            if (p.Name == name)
                return setzen(p.Abstand, p.Exzentrizitaet, p.Inklination);
    }
    return false;
}

void OrbitaenderungGrafik(const InputRec& ein, const OutputRec& aus, const Bahnkoerper& k)
{
    const TOrbitalelements start = Diagrammbahn(ein.Peri1, ein.Apo1, k);
    const TOrbitalelements ziel = Diagrammbahn(ein.Peri2, ein.Apo2, k);
    const TOrbitalelements transfer =
        aus.zuerstApoaendern ? Diagrammbahn(ein.Peri1, ein.Apo2, k) : Diagrammbahn(ein.Peri2, ein.Apo1, k);
    ZeichneTransferbahnen(start, transfer, ziel, Diagrammkoerper(k, false));
}
