/*
 * Turns the end of a run into the start of the next, sets two results side by side and uses a kept
 * orbit for a new start speed. Both speeds come from the apsides of an orbit and a distance from
 * the centre. Each check belongs before its values are used: the functions that compute them do
 * not guard the mass, the factor or the reach of the orbit themselves.
 */
#include "lowthrust/ion/ionenbahnen.hpp"

#include <cmath>

#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "core/umlaufbahnen.hpp"

// Apsides and end distance count from the centre, while the start field wants a height in the
// display unit. With R = 6,378,000 and F = 1000 an end distance of 42,164,000 becomes 35,786.
IonenNeueVorgabe ErgebnisNeueVorgabe(const IonenLaufZustand& z, const IonenKoerper& k)
{
    const TSimType& s = z.Simrecord;
    return {Tsonne::Ellipsengeschwindigkeit(k.Masse, s.Endbahn.Peri, s.Endbahn.apo, s.Currentdistance),
            (s.Currentdistance - k.R) / k.F};
}

Eingabefehler ErgebnisNeueVorgabePruefen(const IonenLaufZustand& z, const IonenKoerper& k)
{
    const TSimType& s = z.Simrecord;
    // Every run fills the record with its body before it flies.
    if (!(s.Masse > 0) || !(s.Faktor > 0))
        return {"Es gibt noch kein Ergebnis, mit dem weitergerechnet werden kann: Rechnen Sie zuerst eine "
                "Simulation. Die Eingaben bleiben unverändert."};
    if (Eingabefehler f = IonenKoerperPruefen(k))
        return f;
    namespace p = eingabepruefung;
    // Computed only after the body has passed its check, because it divides by k.F.
    const IonenNeueVorgabe n = ErgebnisNeueVorgabe(z, k);
    return ErsterFehler(
        {p::NichtNegativ(n.Startentfernung,
                         {"Das Ergebnis ergibt keine gültige Startentfernung: Sein Endpunkt liegt nicht über der "
                          "Oberfläche des Zentralkörpers. Die Eingaben bleiben unverändert.",
                          "Startentfernung"}),
         p::Zahl(n.startgeschwindigkeit, {"Das Ergebnis ergibt keine gültige Startgeschwindigkeit: Seine Endbahn "
                                          "erreicht die Endentfernung nicht. Die Eingaben bleiben unverändert.",
                                          "startgeschwindigkeit"})});
}

// Distances stay as the records hold them, counted from the centre, since the two runs may belong
// to different bodies and factors.
void BahnVergleich(const IonenLaufZustand& erste, const IonenLaufZustand& zweite, erg::TErgebnisTabelle& tab)
{
    const TSimType& a = erste.Simrecord;
    const TSimType& b = zweite.Simrecord;
    erg::SetGridHeader(tab, {"Parameter", "Erste Bahn", "Zweite Bahn"});
    erg::AddGridRow(tab, {"Distanz", a.Currentdistance, b.Currentdistance});
    erg::AddGridRow(tab, {"Geschwindigkeit", a.CurrentVelocity, b.CurrentVelocity});
    erg::AddGridRow(tab, {"Perihel", a.Endbahn.Peri, b.Endbahn.Peri});
    erg::AddGridRow(tab, {"Aphel", a.Endbahn.apo, b.Endbahn.apo});
    erg::AdjustTableWidth(tab);
}

// Uses the mass in the run record, the one the probe flew around, even if another body has been
// chosen since.
TOrbitalelements BahnDesErgebnisses(const IonenLaufZustand& z)
{
    TOrbitalelements e;
    BahnelementeAusHimmelskoerper(z.Raumsonde, e, z.Simrecord.Masse);
    return e;
}

Eingabefehler LadeBahnPruefen(const TOrbitalelements& bahn, const TSimType& sim)
{
    // Apsides that add up to 0 mark an orbit that was never filled.
    if (!(bahn.Peri + bahn.apo != 0))
        return {"Es ist keine Bahn gespeichert. Speichern Sie zuerst eine Bahn (\"Speichere Bahn\")."};
    // Written as negated comparisons so that NaN is refused as well as 0.
    if (!(sim.Masse > 0) || !(sim.Faktor > 0))
        return {"Es gibt noch keinen Lauf, dessen Zentralkörper die Bahn umläuft. Rechnen Sie zuerst eine "
                "Simulation."};
    return {};
}

double LadeBahnGeschwindigkeit(const TOrbitalelements& bahn, const TSimType& sim, double x)
{
    return Tsonne::Ellipsengeschwindigkeit(sim.Masse, bahn.Peri, bahn.apo, x * sim.Faktor + sim.Radius);
}

Eingabefehler LadeBahnStartPruefen(const TOrbitalelements& bahn, const TSimType& sim, double x)
{
    namespace p = eingabepruefung;
    // The distance is checked before it enters the speed formula, so a message about the orbit can
    // only concern a usable distance.
    if (Eingabefehler f = ErsterFehler({p::Zahl(x, "Startentfernung", "Die Startentfernung"),
                                        p::StartUeberDerOberflaeche(x, "Startentfernung")}))
        return f;
    return p::Zahl(LadeBahnGeschwindigkeit(bahn, sim, x),
                   {"Die gespeicherte Bahn reicht nicht bis zu dieser Startentfernung: Dort hat sie keine "
                    "Geschwindigkeit. Die Eingaben bleiben unverändert.",
                    "Startentfernung"});
}
