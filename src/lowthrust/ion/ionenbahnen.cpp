#include "lowthrust/ion/ionenbahnen.hpp"

#include "core/simulation/simulation.hpp"
#include "core/umlaufbahnen.hpp"

IonenNeueVorgabe ErgebnisNeueVorgabe(const IonenLaufZustand& z, const IonenKoerper& k)
{
    const TSimType& s = z.Simrecord;
    return {Tsonne::Ellipsengeschwindigkeit(k.Masse, s.Endbahn.Peri, s.Endbahn.apo, s.Currentdistance),
            (s.Currentdistance - k.R) / k.F};
}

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

TOrbitalelements BahnDesErgebnisses(const IonenLaufZustand& z)
{
    TOrbitalelements e;
    BahnelementeAusHimmelskoerper(z.Raumsonde, e, z.Simrecord.Masse);
    return e;
}

Eingabefehler LadeBahnPruefen(const TOrbitalelements& bahn, const TSimType& sim)
{
    if (!(bahn.Peri + bahn.apo != 0))
        return {"Es ist keine Bahn gespeichert. Speichern Sie zuerst eine Bahn (\"Speichere Bahn\")."};
    if (!(sim.Masse > 0) || !(sim.Faktor > 0))
        return {"Es gibt noch keinen Lauf, dessen Zentralkörper die Bahn umläuft. Rechnen Sie zuerst eine "
                "Simulation."};
    return {};
}

double LadeBahnGeschwindigkeit(const TOrbitalelements& bahn, const TSimType& sim, double x)
{
    return Tsonne::Ellipsengeschwindigkeit(sim.Masse, bahn.Peri, bahn.apo, x * sim.Faktor + sim.Radius);
}
