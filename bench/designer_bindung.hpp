#pragma once
// The ascent designer without a window, bound to the benchmark vehicle
// (designer_bench.hpp) with its own run context and tables, and beside it
// the unit of its searches: the model of its last run with the pitch
// program built for EinzelSimulation.
//
//     struct Lauf : DesignerBindung {
//         explicit Lauf(const benchmark::State& state)
//         {
//             binden(state);
//             d.NeuberechnenClick(true);  // what the benchmark needs first
//             einzel_vorbereiten();
//         }
//     };

#include <benchmark/benchmark.h>

#include "ascent/designer/aufstiegsdesigner.hpp"
#include "ascent/engine/aufstiegsvorbereitung.hpp"
#include "designer_bench.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/tabellenform.hpp"

struct DesignerBindung {
    // The vehicle as the only entry of the vehicle list (range(0): 0 engine
    // Einfach, 1 second engine), chosen in the designer, no acceleration
    // limit, the target-speed mode.
    void binden(const benchmark::State& state)
    {
        ZorbeltabellenLeeren();
        Zorbelanzahl = 1;
        Zorbelliste[1] = dreistufer(state.range(0) == 0);
        d.Lauf = &lauf;
        d.Tabelle = &tabelle;
        d.Ereignistabelle = &ereignisse;
        d.ZorbelAuswaehlen(1);
        d.Felder.MaxG = 0;
        d.Felder.Rechenmodus = TGeschwindigkeit - 1;
    }

    // The designer's model as it stands, its pitch program and one
    // EinzelSimulation made, so the single run's context has its size.
    void einzel_vorbereiten()
    {
        m = d.Modell;
        WinkelprogrammAufbauen(m, p);
        EinzelSimulation(m, einzel, p);
    }

    TAufstiegsdesigner d;
    TAufstiegslauf lauf, einzel;
    erg::TErgebnisTabelle tabelle;
    erg::TTabellenformDaten ereignisse;
    TAufstiegsmodell m;
    TUmlenkVorgabe p;
};

// EinzelSimulation of the bound model, once per iteration.
inline void EinzelSimulationMessen(benchmark::State& state, DesignerBindung& b)
{
    for (auto _ : state) {
        EinzelSimulation(b.m, b.einzel, b.p);
        benchmark::DoNotOptimize(b.einzel.Aufstiegsergebnis.Restmasse);
    }
}
