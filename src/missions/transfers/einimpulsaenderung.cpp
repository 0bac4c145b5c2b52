/*
 * Computes the single burn that moves one apsis, and writes it as result rows, as a table over a
 * start value or as a chart. The fields are first turned into one input record in km, which
 * `Tsonne::EinBahnpunktaendern` works on and changes. The rows and the chart use the record after
 * that call, so the chart needs the record that the computation handed back and not a fresh one.
 */
#include "missions/transfers/einimpulsaenderung.hpp"

#include <cmath>

#include "charts/bahnplots.hpp"
#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"

// Tests each number by itself. A periapsis above the apoapsis is not refused, since the burn may
// be made at the upper apsis. The body is not checked here; the caller does that.
Eingabefehler EinImpulsPruefen(const EinImpulsEingabe& e)
{
    using namespace eingabepruefung;
    return ErsterFehler({Zahl(e.peristart, "peristart", "Die Periapsis"), Zahl(e.apostart, "apostart", "Die Apoapsis"),
                         Zahl(e.periende, "periende", "Der neue Bahnpunkt"),
                         Zahl(e.inklstart, "inklstart", "Die Inklination am Start"),
                         Zahl(e.inklend, "inklend", "Die neue Inklination")});
}

// The burn height goes into both orbits as `Peri1` and `Peri2`, even if it is the higher apsis.
// With a factor of 1, a burn at 1000, an opposite apsis at 200 and a new height of 5000 give
// 1000/200 and 1000/5000, still unordered.
InputRec EinImpulsInput(const EinImpulsEingabe& e, const Bahnkoerper& k)
{
    InputRec ein;
    ein.Peri1 = e.peristart * k.Skalfaktor;
    ein.Apo1 = e.apostart * k.Skalfaktor;
    ein.inkl1 = e.inklstart;
    ein.Peri2 = e.peristart * k.Skalfaktor;
    ein.Apo2 = e.periende * k.Skalfaktor;
    ein.inkl2 = e.inklend;
    return ein;
}

double EinImpulsBerechnen(const EinImpulsEingabe& e, const Bahnkoerper& k, erg::TErgebnisTabelle& tab,
                          InputRec& ein)
{
    // The table is touched only after the computation, so an exception there leaves the earlier
    // rows alone.
    ein = EinImpulsInput(e, k);
    TPlanet koerper = BahnkoerperObjekt(k);
    OutputRec aus;
    const double dv = Tsonne::EinBahnpunktaendern(ein, aus, koerper);

    erg::SetGridHeader(tab, {"Bahn", "Bahnparameter", "v-Kreisbahn Peri", "v-Kreisbahn Apo", "v-real Peri",
                             "v-real Apo", "ΔV"});
    Bahnzeile(tab, "Ausgangsbahn\r[" + k.Dimension + "]", Bahntext(ein.Peri1, ein.Apo1, ein.inkl1, k),
              Startbahnspalten(aus), 0, false);
    // This row shows the new apsides with the start inclination: it holds only the share of the
    // height change, `vdiff1`.
    Bahnzeile(tab, "Anpassung Peri/Apo", Bahntext(ein.Peri2, ein.Apo2, ein.inkl1, k), Zielbahnspalten(aus),
              aus.vdiff1);
    Bahnzeile(tab, "Anpassung Inklination", Bahntext(ein.Peri2, ein.Apo2, ein.inkl1, k), Zielbahnspalten(aus),
              aus.vinkl);
    Zielbahnzeile(tab, ein, k, dv);
    Periodenzeile(tab, "Ausgangsbahn", aus.Zeit1);
    Periodenzeile(tab, "Endbahn", aus.zeit2);
    erg::AdjustTableWidth(tab);
    return dv;
}

void EinImpulsTabelle(const EinImpulsEingabe& e, const Bahnkoerper& k, int option, double start, double ende,
                      double schritt, erg::TErgebnisTabelle& tab)
{
    Bahntabelle(EinImpulsInput(e, k), k, option, start, ende, schritt, &Tsonne::EinBahnpunktaendern, tab);
}

void EinImpulsGrafik(const InputRec& ein, const Bahnkoerper& k)
{
    // Both orbits have their periapsis on the +x axis. Where the burn point
    // is the start orbit's apoapsis and the new orbit's periapsis (or the
    // other way round), the new orbit is turned half a round, so the two
    // meet at the burn point as they do in space.
    TOrbitalelements ende = Diagrammbahn(ein.Peri2, ein.Apo2, k);
    // Example: a burn at 1000 turns 200 × 1000 into 1000 × 5000. Both apsides differ and `Peri2`
    // equals `Apo1`, so the new orbit is turned by 180°. From 200 × 1000 to 200 × 5000 the
    // periapsis is shared and nothing is turned. The exact comparison works because both burn
    // heights come from the same product.
    if (ein.Apo2 != ein.Apo1 && ein.Peri2 != ein.Peri1 && (ein.Peri2 == ein.Apo1 || ein.Apo2 == ein.Peri1))
        ende.ArgPi = ende.LonPer = M_PI;
    ZeichneTransferbahnenSkaliert(Diagrammbahn(ein.Peri1, ein.Apo1, k), ende, Diagrammkoerper(k, true));
}
