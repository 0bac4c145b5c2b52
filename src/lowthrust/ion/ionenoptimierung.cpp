/*
 * Searches for the input value whose run brings one output closest to a target, and flies the
 * two-stage mission as one such evaluation. IonenSuche knows nothing of flights: it calls the
 * function it is given and collects the points that IonenSuchGrafik later draws.
 * ZweistufenAuswertung needs the record and probe that Stufe1Sichern stored beforehand.
 */
#include "lowthrust/ion/ionenoptimierung.hpp"

#include <cmath>

#include "charts/achsentitel.hpp"
#include "charts/xygrafik.hpp"
#include "core/eingabepruefung.hpp"
#include "core/keepalive.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "core/simulation/simulation_niedrigschub.hpp"
#include "core/zahlenformat.hpp"

using zahlen::Format;

double Ausgabewert(int k, const IonenLaufZustand& z)
{
    if (k < 1 || k > kIonenAusgabenAnzahl)
        return 0;
    IonenTabellenwerte t;
    TabellenwerteAnhaengen(t, 0, z);
    // Output k - 1 sits in column k, in the single row of this fresh table. The three times arrive
    // in seconds, so 172800 becomes 2 days.
    const double v = t.Spalten[static_cast<std::size_t>(k)][0];
    return k <= 3 ? v / 86400.0 : v;
}

IonenSuchergebnis IonenSuche(double x0, double x1, double ziel, const std::function<double(double)>& wert,
                             const std::function<void(double, double)>& fortschritt)
{
    FehlerWerfen(
        eingabepruefung::Zahlen({x0, x1}, "Start- und Endwert der Optimierung müssen gültige Zahlen sein."));
    // A span beyond the largest number (-1E308 .. 1E308) gives no step: the
    // search would run on with infinite steps and never end.
    FehlerWerfen(eingabepruefung::Zahl(x1 - x0, {"Start- und Endwert der Optimierung liegen zu weit auseinander."}));
    IonenSuchergebnis r;
    r.Bester = x0;
    double x = x0, ende = x1, dx = (x1 - x0) / 10;
    for (;;) {
        if (fortschritt)
            fortschritt(x, dx);
        KeepAlive();
        if (SimulationAbgebrochen()) {
            r.Angehalten = true;
            return r;
        }
        const double v = wert(x);
        ++r.Auswertungen;
        r.Punkte.push_back({x, v, 0});
        // The strict comparison keeps the first of equally good inputs. A NaN result never wins,
        // so x0 stays the best if nothing qualifies.
        if (std::fabs(v - ziel) < r.Abweichung) {
            r.Abweichung = std::fabs(v - ziel);
            r.Bester = x;
        }
        // Equal start and end values: the one evaluation of the start.
        if (dx == 0)
            break;
        x += dx;
        // From 0 to 100 the first pass steps by 10. With the best at 40 the next runs from 30 to
        // 50 by 1, and the following step of 0.1 ends the search. A span under 100 gets the first
        // pass only. With x0 above x1 the step is negative, so this branch ends the search after
        // one evaluation.
        if (x > ende) {
            x = r.Bester - dx;
            ende = r.Bester + dx;
            dx /= 10;
            if (dx < 1)
                break;
        }
    }
    return r;
}

std::string SuchTitel(double x, double dx) { return Format("Rechne mit %.1n / Step %.1n)", {x, dx}); }

void Stufe1Sichern(IonenLaufZustand& z, const IonenSimEingabe& e, const IonenKoerper& k,
                   const TIonentriebwerk& triebwerk, const TIonentriebwerksModul& modul,
                   const TIonentriebwerkSimEinstellungen& settings, const IonenProtokoll& protokoll)
{
    FehlerWerfen(IonenSimPruefen(e));
    FehlerWerfen(IonenKoerperPruefen(k));
    SimdatenSetzen(e, k, triebwerk, modul, settings, protokoll, z.NoUpdate, z.Simrecord);
    SondeSetzen(e, z.Simrecord, z.Raumsonde);
    z.Stufe1Simrecord = z.Simrecord;
    z.Stufe1Raumsonde = z.Raumsonde;
    z.zweitestufe = true;
}

namespace {

// One stage: the flight without path points or logged orbits, then its coast
// to `ziel` when its settings ask for it.
void stufe(IonenLaufZustand& z, double ziel)
{
    TSimType& sim = z.Simrecord;
    sim.Wegepunkte = false;
    sim.Ionentriebwerk.Zwischenbahnen = false;
    IonenantriebFlugSimulation(z.Raumsonde, sim);
    if (LetzterLauf().Grund == Laufende::Eingabefehler)
        throw Rechenfehler(LetzterLauf().Meldung);
    if (sim.Ionentriebwerk.Settings.ffreiflug)
        IonenFreiflug(z, ziel);
}

}  // namespace

void ZweistufenAuswertung(IonenLaufZustand& z, const TSimType& stufe2, const IonenSimEingabe& e, const IonenKoerper& k,
                          TIonentriebwerk& triebwerk, int item, double x)
{
    // Fresh copies let each evaluation start from the same saved state, whatever the previous one
    // flew.
    z.Raumsonde = z.Stufe1Raumsonde;
    z.Simrecord = z.Stufe1Simrecord;
    const double ziel1 = z.Stufe1Simrecord.zielentfernung;
    ParameterAnwenden(item, x, triebwerk, z.Simrecord, z.Raumsonde);
    stufe(z, ziel1);
    // Only the record is exchanged; the probe stays as stage 1 left it, which joins the two
    // flights.
    z.Simrecord = stufe2;
    stufe(z, Zielabstand(e, k));
}

int IonenSuchGrafik(TMesswerte punkte, int item, int ausgabe, double F)
{
    // The finer passes go back over the range, so the points arrive unsorted. `ausgabe` counts
    // from 0 here, unlike k in Ausgabewert.
    GrafikSortMesswerte(punkte);
    const std::string legende =
        ausgabe >= 0 && ausgabe < kIonenAusgabenAnzahl ? IonenAusgabeTexte()[static_cast<std::size_t>(ausgabe)] : "";
    IonenDiagrammRahmen(item, F,
                        legende.empty() ? "" : GrafikAchsentitel(GrafikGroesse{legende, IonenAusgabeEinheit(ausgabe, F)}));
    GrafikAddSerie(std::move(punkte), 0x0000FF, legende);
    return GrafikAnzahlSerien();
}
