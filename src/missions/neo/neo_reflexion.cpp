/*
 * Computes how far a change in reflectivity moves an object by flying two copies of it, one of
 * them pushed by sunlight. NeoReflexionPruefen guards the inputs, NeoReflexionBeschleunigung
 * condenses area, change and mass into one acceleration, and NeoReflexionBerechnen hands this to
 * the propagation. Chart and table are written only after the run and both resulting orbits have
 * passed their checks.
 */
#include "missions/neo/neo_reflexion.hpp"

#include <cmath>

#include "charts/xygrafik.hpp"
#include "core/ganzzahl.hpp"
#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "core/zahlenformat.hpp"

using zahlen::Format;

void NeoReflexionNachLaden(const Himmelskoerper& k, NeoReflexionEingabe& e)
{
    e.Masse = k.Masse;
    // Sunlight meets the disc, not the whole surface: a radius of 500 m gives about 785,398 m².
    e.Flaeche = M_PI * k.Radius * k.Radius;
}

Eingabefehler NeoReflexionPruefen(const NeoObjekt& o, const NeoReflexionEingabe& e)
{
    if (!o.loaded)
        return {NeoNichtGeladen, ""};
    if (Eingabefehler f =
            NeoZahlenPruefen({{e.Flaeche, "Flaeche", "Die Fläche"},
                              {e.Reflexionsaenderung, "Reflexionsaenderung", "Die Änderung des Reflexionsvermögens"},
                              {e.Masse, "Masse", "Die Masse des Körpers"},
                              {e.Simdauer, "Simdauer", "Die Simulationsdauer"},
                              {e.Schrittweite, "Schrittweite", "Die Schrittweite"}}))
        return f;
    if (Eingabefehler f = eingabepruefung::Zahl(e.Simdauer, "Simdauer", "Die Simulationsdauer"))
        return f;
    // Must come before the acceleration is computed below, which divides by the mass.
    if (!(e.Masse > 0))
        return {"Die Masse des Körpers muss größer als 0 sein.", "Masse"};
    if (e.Flaeche < 0)
        return {"Die Fläche darf nicht negativ sein.", "Flaeche"};
    // Finite fields can still overflow together, for example a huge area over a tiny mass, so the
    // quotient is checked as well.
    return eingabepruefung::Zahl(NeoReflexionBeschleunigung(e),
                                 {"Die Beschleunigung durch das Sonnenlicht ist für diese Werte nicht berechenbar.",
                                  "Masse"});
}

double NeoReflexionBeschleunigung(const NeoReflexionEingabe& e)
{
    // The start values give 0.01 * 1e6 * 4.6e-6 / 1e10 = 4.6e-12 m/s². A negative change is
    // accepted and reverses the sign.
    return e.Reflexionsaenderung / 100 * e.Flaeche * NeoLichtdruck / e.Masse;
}

NeoReflexionLauf NeoReflexionBerechnen(const NeoObjekt& o, const NeoReflexionEingabe& e, erg::TErgebnisTabelle& tab,
                                       std::string& hinweis, NeoFortschritt* f)
{
    FehlerWerfen(NeoReflexionPruefen(o, e));
    NeoReflexionLauf l;
    // Both copies start from the same state, so any later distance between them comes from the
    // push.
    l.Ohne = o.Koerper;
    l.Mit = o.Koerper;
    // Defaults first, then the fields of this window; the other way round would overwrite them.
    SimTypeVorbelegen(l.Sim);
    l.Sim.Step = e.Schrittweite;
    // Days to seconds: 1000 days are 86,400,000 s.
    l.Sim.Maxzeit = e.Simdauer * 86400;
    // The run settings carry the acceleration at 1 AU in Masse and the
    // z-only switch in NachInnen.
    l.Sim.Masse = NeoReflexionBeschleunigung(e);
    l.Sim.NachInnen = e.ZRichtung;
    // The pointer refers to a local record and must not outlive it. It is cleared after the run;
    // if the run throws, NeoLauf clears it.
    if (f)
        f->lauf = &l.Sim;
    NeoHinweise hinweise;
    l.dv = StrahlungsdruckPropagieren(l.Ohne, l.Mit, l.Sim, l.werte);
    if (f)
        f->lauf = nullptr;
    hinweise.Pruefen(false);

    const TOrbitalelements vorher = NeoBahn(l.Ohne);
    const TOrbitalelements nachher = NeoBahn(l.Mit);
    // Checked before GrafikReset, so a failure here leaves the previous chart and table in place.
    NeoBahnPruefen(vorher, "Die Bahn ohne Strahlungsdruck");
    NeoBahnPruefen(nachher, "Die Bahn mit Strahlungsdruck");
    GrafikReset();
    TMesswerte serie = l.werte;
    GrafikAddSerie(serie, 0x800000, "Positionsdifferenz");
    GrafikSetTitel(Format("NEO Bahnänderung %.5g m/s über %d Tage", {l.dv, Trunc(e.Simdauer)}), "Jahre",
                   "Δ-Position [km]");
    NeoVergleichKopf(tab);
    NeoBahnvergleich(tab, vorher, nachher);
    NeoPositionsdifferenz(tab, l.Ohne, l.Mit);
    erg::AdjustTableWidth(tab);
    hinweis = hinweise.Text;
    return l;
}
