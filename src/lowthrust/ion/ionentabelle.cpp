/*
 * Repeats an ion-drive run with one input stepped through a range and turns the results into
 * columns, a table or a chart. The sweep loop prepares each run afresh, lets ParameterAnwenden
 * overwrite the chosen input, flies it and appends one value to each of the twelve columns. The
 * run's results travel in the IonenLaufZustand, which the appending step reads, so a row has to be
 * appended before the next run reuses that state. Input numbers (0..11) and output numbers (0..10)
 * are the shared key between columns, units and captions, so a new item has to be added in each of
 * these places.
 */
#include "lowthrust/ion/ionentabelle.hpp"

#include <cmath>
#include <numbers>

#include "charts/achsentitel.hpp"
#include "charts/xygrafik.hpp"
#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "core/simulation/simulation_niedrigschub.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"
#include "lowthrust/ion/triebwerkswahl.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"
#include "shell/ausgabe/schubbahngrafik.hpp"
#include "shell/ausgabe/variationstabelle.hpp"

using zahlen::Format;

namespace {

// The curve colours of the outputs ($BBGGRR), by output item.
constexpr int kAusgabefarben[12] = {0xFF0000, 0x800000, 0x808000, 0x0000FF, 0x000080, 0x00FFFF,
                                    0x00FF00, 0x008000, 0x800080, 0x808080, 0x00D7FF, 0x00FF00};

// Outputs 0 to 2 sit in columns 1 to 3. The table and the chart both get this predicate, so they
// agree on which columns are durations.
bool ist_zeit(int ausgabe) { return ausgabe >= 0 && ausgabe <= 2; }

}  // namespace

void IonenTabellenwerte::Leeren()
{
    // Empties the vectors but leaves Faktor, which the sweep sets itself.
    for (auto& s : Spalten)
        s.clear();
}

std::vector<double> SweepWerte(double x0, double x1, double dx)
{
    std::vector<double> w = eingabe::BereichsWerte(x0, x1, dx);
    // With an empty range x0 is still run, so a sweep has at least one value.
    if (w.empty())
        w.push_back(x0);
    return w;
}

void ParameterAnwenden(int item, double x, TIonentriebwerk& triebwerk, TSimType& sim, Himmelskoerper& sonde)
{
    // Distances arrive as heights in display units and are stored as metres from the centre: with
    // F = 1000 and R = 6378000, x = 300 becomes 300 * 1000 + 6378000 = 6678000.
    const double F = sim.Faktor, R = sim.Radius;
    TIonentriebwerkSimEinstellungen& s = sim.Ionentriebwerk.Settings;
    switch (item) {
        case 0:
            // The engine is the caller's object, so the new rating outlasts this run; the run
            // record gets its own assignment because it was filled before this step.
            SetzeSpezifischerImpuls(triebwerk, x);
            sim.Ionentriebwerk.Triebwerk = triebwerk;
            break;
        case 1:
            sim.Ionentriebwerk.Modul.Stromversorgung = x;
            break;
        case 2:
            // The start speed is held in both the run record and the probe, so both are set; the
            // whole speed goes into vy.
            sim.Startgeschwindigkeit = x;
            sonde.vy = x;
            sonde.vx = 0;
            break;
        case 3:
            // The probe starts on the negative x axis, which makes the position the negated centre
            // distance.
            sonde.Px = -(x * F + R);
            sonde.Py = 0;
            break;
        case 4:
            sim.zielentfernung = x * F + R;
            break;
        case 5:
            // A swept limit clears KeineDistanz as well, whatever the settings held before; the
            // end limit below does the same.
            s.EntfernungStart = x * F + R;
            s.KeineDistanz = false;
            break;
        case 6:
            s.EntfernungEnde = x * F + R;
            s.KeineDistanz = false;
            break;
        case 7:
            s.Perihel = x * F + R;
            break;
        case 8:
            s.Aphel = x * F + R;
            break;
        case 9:
            // The input is in days, the run counts seconds: 2 days become 172800.
            sim.Maxzeit = x * 86400.0;
            break;
        case 10:
            s.Zielv = x;
            break;
        case 11:
            // The sine and cosine are stored beside the angle and have to change with it. x is in
            // degrees: 30 gives 0.5 and about 0.866.
            s.Winkel = x;
            s.Sinwinkel = std::sin(x * std::numbers::pi / 180.0);
            s.Coswinkel = std::cos(x * std::numbers::pi / 180.0);
            break;
        default:
            break;
    }
}

void IonenEinzellauf(IonenLaufZustand& z, const IonenSimEingabe& e, const IonenKoerper& k,
                     TIonentriebwerk& triebwerk, const TIonentriebwerksModul& modul,
                     const TIonentriebwerkSimEinstellungen& settings, const IonenProtokoll& protokoll, int item,
                     double x, bool immerFreiflug)
{
    // Both checks throw before the state in z is touched, so refused inputs leave the previous
    // run's results in place.
    FehlerWerfen(IonenSimPruefen(e));
    FehlerWerfen(IonenKoerperPruefen(k));
    // A varied start distance is checked as the field is: below 0 the probe
    // would start inside the body.
    if (item == 3 && x < 0)
        throw Rechenfehler(eingabepruefung::kStartentfernungNegativ);
    // A reference into z: the results stay there for the coast and for TabellenwerteAnhaengen.
    TSimType& sim = z.Simrecord;
    // The order matters. SimdatenSetzen fills the record that SondeSetzen then takes, and the
    // swept value comes last because the preparation would otherwise overwrite it with the fixed
    // input.
    SimdatenSetzen(e, k, triebwerk, modul, settings, protokoll, z.NoUpdate, sim);
    SondeSetzen(e, sim, z.Raumsonde);
    sim.Wegepunkte = false;
    sim.Ionentriebwerk.Zwischenbahnen = false;
    ParameterAnwenden(item, x, triebwerk, sim, z.Raumsonde);
    IonenantriebFlugSimulation(z.Raumsonde, sim);
    // The simulation reports refused inputs through its last-run record, not by throwing; here
    // that becomes the exception callers of this function expect.
    if (LetzterLauf().Grund == Laufende::Eingabefehler)
        throw Rechenfehler(LetzterLauf().Meldung);
    // An abort time below Maxzeit means the run ended before its time limit; a run that used up
    // its time coasts only with immerFreiflug.
    if (sim.Ionentriebwerk.Settings.ffreiflug && (immerFreiflug || sim.Abbruchzeit < sim.Maxzeit))
        IonenFreiflug(z, Zielabstand(e, k));
}

void TabellenwerteAnhaengen(IonenTabellenwerte& t, double x, const IonenLaufZustand& z)
{
    const TSimType& s = z.Simrecord;
    const double F = s.Faktor, R = s.Radius;
    double kx, ky, dx, dy;
    // Only the returned total difference to the circular orbit speed at the current distance is
    // kept; the four components are required by the call and dropped.
    const double dv = KreisbahnDifferenzKomponenten(z.Raumsonde, Tsonne::KreisbahnGeschw(s.Masse, s.Currentdistance),
                                                    kx, ky, dx, dy);
    // The order fixes the column numbers: entry k is output k - 1, which the units and captions
    // rely on. Distances are turned back into heights in display units. The entry after dv is the
    // mean height of the end orbit: R = 6378000, Peri = 6678000 and apo = 6778000 give 700000 / 2
    // / 1000 = 350.
    const double werte[12] = {x,
                              static_cast<double>(s.Ionentriebwerk.Betriebszeit),
                              s.Abbruchzeit,
                              s.Gesamtzeit,
                              s.Ionentriebwerk.Modul.Gewicht,
                              (s.Currentdistance - R) / F,
                              s.CurrentVelocity,
                              (s.Endbahn.Peri - R) / F,
                              (s.Endbahn.apo - R) / F,
                              dv,
                              ((s.Endbahn.apo + s.Endbahn.Peri - 2 * R) / 2) / F,
                              s.Ionentriebwerk.Modul.Treibstoff};
    // All columns grow together, so Anzahl can read the row count from column 0 alone.
    for (int i = 0; i < 12; ++i)
        t.Spalten[static_cast<std::size_t>(i)].push_back(werte[i]);
}

std::string SweepTitel(double x, double x1) { return Format("Rechne mit %.1n (bis %.1n)", {x, x1}); }

void TabellenwerteBerechnen(IonenLaufZustand& z, const IonenSimEingabe& e, const IonenKoerper& k,
                            TIonentriebwerk& triebwerk, const TIonentriebwerksModul& modul,
                            const TIonentriebwerkSimEinstellungen& settings, const IonenProtokoll& protokoll,
                            int item, double x0, double x1,
                            double dx, IonenTabellenwerte& t, const std::function<void(double, double)>& fortschritt)
{
    // The old rows go first; if a run throws, the table holds the rows finished before it.
    t.Leeren();
    // The factor is stored with the data so that a chart drawn later labels the distances in the
    // unit they were computed in.
    t.Faktor = k.F;
    for (double x : SweepWerte(x0, x1, dx)) {
        if (fortschritt)
            fortschritt(x, x1);
        KeepAlive();
        // Checked between runs, so stopping leaves no partly filled row.
        if (SimulationAbgebrochen())
            break;
        IonenEinzellauf(z, e, k, triebwerk, modul, settings, protokoll, item, x);
        TabellenwerteAnhaengen(t, x, z);
    }
}

void IonenTabelleSchreiben(const IonenTabellenwerte& t, int item, const std::vector<bool>& ausgaben,
                           erg::TErgebnisTabelle& tab)
{
    VariationsTabelleSchreiben(t.Spalten, item, ausgaben, IonenParameterTexte(), IonenAusgabeTexte(), ist_zeit, tab);
}

std::string IonenParameterEinheit(int item, double F)
{
    // Has to match the conversions in ParameterAnwenden, since the axis shows x as it was entered,
    // before scaling.
    switch (item) {
        case 0:
        case 2:
        case 10: return "m/s";
        case 1: return "W";
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8: return SchubbahnEinheit(F);
        case 9: return "Tage";
        case 11: return "Grad";
        default: return "";
    }
}

std::string IonenAusgabeEinheit(int ausgabe, double F)
{
    // The numbers are output items, one less than the column index: dv is column 9 and so output
    // 8.
    switch (ausgabe) {
        case 0:
        case 1:
        case 2: return "Tage";
        case 3:
        case 10: return "kg";
        case 5:
        case 8: return "m/s";
        case 4:
        case 6:
        case 7:
        case 9: return SchubbahnEinheit(F);
        default: return "";
    }
}

void IonenDiagrammRahmen(int item, double F, const std::string& y_titel)
{
    // The chart is shared by the whole program, so leftovers of an earlier one are cleared before
    // the size and font are set.
    GrafikReset();
    GrafikSetGroesse(800, 800, 2, 3, true);
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetRunden(false, true);
    std::string titel, x_titel;
    // Without a valid input both the title and the X caption stay empty, and the name list is not
    // indexed.
    if (item >= 0 && item < kIonenParameterAnzahl) {
        const std::string& name = IonenParameterTexte()[static_cast<std::size_t>(item)];
        titel = Format("Diagramm über %s", {name});
        x_titel = GrafikAchsentitel(GrafikGroesse{name, IonenParameterEinheit(item, F)});
    }
    GrafikSetTitel(titel, x_titel, y_titel);
}

int IonenSweepGrafik(const IonenTabellenwerte& t, int item, const std::vector<bool>& ausgaben)
{
    const double F = t.Faktor;
    // The frame resets the chart, so it has to come before the curves are drawn.
    IonenDiagrammRahmen(item, F,
                        GrafikAchsentitel(VariationsGroessen(ausgaben, IonenAusgabeTexte(),
                                                             [F](int i) { return IonenAusgabeEinheit(i, F); })));
    VariationsSerienZeichnen(t.Spalten, ausgaben, IonenAusgabeTexte(), kAusgabefarben, ist_zeit);
    return GrafikAnzahlSerien();
}
