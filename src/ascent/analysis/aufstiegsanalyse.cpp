/*
 * Repeats the ascent simulation with varied inputs to search pitch points, sweep one parameter,
 * part-fill the last stage or vary the re-ignition height. A command is refused until the model
 * has a mode; then the form fields are read, the pitch programme is built and a reference run is
 * made before the trials. The trials share d.Lauf, whose result record is overwritten by the next
 * run, so whatever must outlast a run is copied. After a stop the results gathered so far are
 * still returned. Separate functions then word the question to the user and take over the chosen
 * value.
 */
#include "ascent/analysis/aufstiegsanalyse.hpp"

#include <algorithm>
#include <cmath>

#include "ascent/engine/aufstiegssim.hpp"
#include "ascent/engine/aufstiegsvorbereitung.hpp"
#include "charts/xygrafik.hpp"
#include "core/ganzzahl.hpp"
#include "core/keepalive.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"
#include "shell/ausgabe/tabellenform.hpp"

using zahlen::Format;

// A default-constructed Eingabefehler stands for no error, which lets callers assign and test the
// result in one condition. The model is judged as it stands, before the callers read the form
// fields.
Eingabefehler ErstSimulieren(const TAufstiegsdesigner& d)
{
    if (d.Modell.OptModus == TNoSelection)
        return {kErstSimulieren, ""};
    return {};
}

namespace {

// A run the stop command cut short: it is neither judged nor written.
bool abgebrochen(const TAufstiegslauf& l) { return l.Ende.Grund == Laufende::Abbruch; }

// Wraps the text of the range check, if there is one, into an error that names no field.
Eingabefehler bereich_pruefen(double start, double ende, double schritt)
{
    if (auto f = eingabe::BereichFehler(start, ende, schritt))
        return {*f, ""};
    return {};
}

}  // namespace

// ---------------------------------------------------------------------------
// Pitch-point search

TOptimierungskriterium Suchkriterium(Suchziel ziel, bool OptOrbit)
{
    // The target picks the pair of criteria, and OptOrbit picks the Naehe member of the pair
    // instead of the Nutzlast one.
    switch (ziel) {
    case Suchziel::Perigaeum: return OptOrbit ? &KriteriumPerigaeumNaehe : &KriteriumPerigaeumNutzlast;
    case Suchziel::Apogaeum: return OptOrbit ? &KriteriumApogaeumNaehe : &KriteriumApogaeumNutzlast;
    case Suchziel::ApoPeri: return OptOrbit ? &KriteriumApoPeriNaehe : &KriteriumApoPeriNutzlast;
    case Suchziel::C3: return OptOrbit ? &KriteriumC3Naehe : &KriteriumC3Nutzlast;
    }
    // Reached only by a value that none of the cases covers, so the caller never gets an empty
    // function pointer.
    return &KriteriumPerigaeumNutzlast;
}

void OptKopfSetzen(erg::TTabellenformDaten& tabelle)
{
    // The seven headings have to keep the order of the entries that OptZeileSchreiben adds.
    tabelle.SetTableHeaders({"Zeitpunkt\r[s]", "Peri\r[km]", "Apo\r[km]", "Minimal\r[km]", "Maximal\r[km]",
                             "Nutzlast\r[kg]", "C3\r[km²/s²]"});
}

void OptZeileSchreiben(const TAufstiegsdesigner& d, const zahlen::Wert& wert, const TErgebnisRecord& R)
{
    const TAufstiegsmodell& m = d.Modell;
    // With this option set, a row that misses a target is left out of the table. In TC3 mode the
    // minimum height and the C3 count, otherwise perigee, apogee and minimum height. Reaching a
    // target exactly is enough. Only the table is filtered; the caller judges the run separately.
    if (d.Optionen.OnlyValidTableValues) {
        const bool gueltig = m.OptModus == TC3 ? R.Minhoehe >= m.SattelWert && R.c3 >= m.C3Wert
                                               : R.Bahn.Peri >= m.PerigaeumWert && R.Bahn.apo >= m.ApogaeumWert &&
                                                     R.Minhoehe >= m.SattelWert;
        if (!gueltig)
            return;
    }
    // The C3 is scaled by a million for the km²/s² column, so 12500000 is shown as 12.5.
    d.Ereignistabelle->AddTableEntry(
        {wert, R.Bahn.Peri, R.Bahn.apo, R.Minhoehe, R.Maxhoehe, R.Restmasse, R.c3 / 1000000.0});
}

// Sets the targets from the model and makes the start run the first best result. It has to run
// before any criterion is asked, since the state belongs to the run object and may still hold
// values of an earlier search.
void OptimierungszielSetzen(TAufstiegslauf& lauf, const TAufstiegsmodell& m, const TErgebnisRecord& R)
{
    TOptimierungszustand& o = lauf.Optimierung;
    o.OptSattel = m.SattelWert;
    o.OptZielPerigaeum = m.PerigaeumWert;
    o.OptZielApogaeum = m.ApogaeumWert;
    o.OptStartRestmasse = R.Restmasse;
    // The minimum height may equal its target, while the orbit targets below must be exceeded.
    // With TNurperi and a target of 200, a perigee of 200 does not fulfil the condition, but 200.1
    // does.
    bool erfuellt = R.Minhoehe >= o.OptSattel;
    switch (R.Abbruchbedingung) {
    case TNurApo: erfuellt = erfuellt && o.OptZielApogaeum < R.Bahn.apo; break;
    case TNurperi: erfuellt = erfuellt && o.OptZielPerigaeum < R.Bahn.Peri; break;
    case TApoPeri:
        erfuellt = erfuellt && o.OptZielApogaeum < R.Bahn.apo && o.OptZielPerigaeum < R.Bahn.Peri;
        break;
    // Under any other stop condition the minimum height alone decides.
    default: break;
    }
    o.OptStartErfuellt = erfuellt;
    o.BestRestmasse = R.Restmasse;
    o.BestMinhoehe = R.Minhoehe;
    o.BestPerigaeum = R.Bahn.Peri;
    o.BestApogaeum = R.Bahn.apo;
    // The C3 of the start run too: a value left by an earlier search (of
    // another vehicle, perhaps) would be judged against and reported.
    o.BestC3 = R.c3;
    // OptErgebnisMeldung chooses its wording by this flag, so it must not carry over from an
    // earlier search.
    o.BestGefunden = false;
}

int UmlenkpunkteOptimieren(TAufstiegsdesigner& d, TOptimierungskriterium kriterium, TUmlenkVorgabe& P, double x,
                           bool& weiter, const TSchleifenmelder& melder, TZeilenvorlage* vorlage)
{
    TZeilenvorlage eigene;
    // Rows prepared by the caller are reused across passes; without them the pass works with its
    // own set.
    TZeilenvorlage& zeilen = vorlage ? *vorlage : eigene;
    TAufstiegsmodell& m = d.Modell;
    TAufstiegslauf& l = *d.Lauf;
    // A reference, so trials are written straight into the run's programme. After the pass that
    // programme holds the last trial, while the best one is in P.
    TUmlenkVorgabe& programm = l.Winkelprogramm;
    const bool winkel = d.Optionen.Winkelchange;
    weiter = true;
    int laeufe = 0;
    // Every point is varied from the programme as it was when the pass
    // began; improvements reach later passes through P.
    const TUmlenkVorgabe start = P;
    programm = start;
    // The unchanged programme is run first; it counts as a run but is neither judged nor written
    // here.
    EinzelSimulation(m, l, programm, zeilen);
    ++laeufe;
    melder.nach_lauf();
    // The first test sees a run that was itself cut short, the second a stop command that came in
    // by the time the run had ended.
    if (abgebrochen(l) || SimulationAbgebrochen()) {
        weiter = false;
        return laeufe;
    }
    // The signed type matters: with fewer than two points n - 2 is negative and the loop is
    // skipped, where an unsigned value would wrap round.
    const int n = static_cast<int>(start.size());
    // The first two entries and the last one stay fixed. With n = 6 the indices 2, 3 and 4 are
    // varied, and titles and rows call them points 1, 2 and 3.
    for (int i = 2; i <= n - 2; ++i) {
        const std::size_t pi = static_cast<std::size_t>(i);
        const double b = winkel ? start[pi].Winkel : start[pi].zeitpunkt;
        // Puts the previously varied point back, so a trial differs from the start programme in
        // one point only.
        programm = start;
        melder.titel(Format("Rechne ... Punkt: %d", {i - 1}));
        // Tries 21 values centred on the old one: for an angle of 40 and x = 1 these are 30 to 50,
        // and with x = 0.1 they are 39 to 41.
        for (int k = -10; k <= 10; ++k) {
            const double v = b + k * x;
            (winkel ? programm[pi].Winkel : programm[pi].zeitpunkt) = v;
            int falsch = 0;
            // A programme with an inadmissible pitch rate is skipped without a simulation and does
            // not count as a run. The position returned in falsch is not needed here.
            if (!WinkelrateZulaessig(m, programm, falsch))
                continue;
            EinzelSimulation(m, l, programm, zeilen);
            ++laeufe;
            melder.nach_lauf();
            if (abgebrochen(l)) {
                weiter = false;
                return laeufe;
            }
            TErgebnisRecord& R = l.Aufstiegsergebnis;
            // The text describing the change is stored in the result and also serves as the first
            // column of the table row.
            R.Changed = winkel ? Format("Winkel [%d] = %.2f", {i - 1, v}) : Format("Zeit: [%d] = %.2f", {i - 1, v});
            OptZeileSchreiben(d, R.Changed, R);
            // P takes over the whole trial programme. Because trials start from the same
            // programme, an improvement at a later point replaces one found at an earlier point in
            // this pass; the two are not combined.
            if (kriterium(l))
                P = programm;
            // A stop that arrives after a complete run takes effect only here, once that run has
            // been written and judged.
            if (SimulationAbgebrochen()) {
                weiter = false;
                return laeufe;
            }
        }
    }
    return laeufe;
}

// Makes the start run, sets it as the mark to beat and refines the pitch points in two passes. The
// best programme is returned in the result and not written to the form, so the caller can ask the
// user first.
TSuchergebnis Umlenkpunktsuche(TAufstiegsdesigner& d, Suchziel ziel, const TSchleifenmelder& melder)
{
    TSuchergebnis e;
    if ((e.Fehler = ErstSimulieren(d)))
        return e;
    d.FelderLesen();
    TAufstiegslauf& l = *d.Lauf;
    TUmlenkVorgabe P;
    WinkelprogrammAufbauen(d.Modell, P);
    // The model stays as read for the whole search; only the programme
    // changes from trial to trial, so the rows are filled once.
    TZeilenvorlage zeilen;
    EinzelSimulation(d.Modell, l, P, zeilen);
    ++e.Laeufe;
    melder.nach_lauf();
    // This has to be a copy: the trials overwrite the run's record, and OptErgebnisMeldung later
    // needs the old perigee, apogee and C3.
    e.Start = l.Aufstiegsergebnis;
    OptimierungszielSetzen(l, d.Modell, e.Start);
    OptKopfSetzen(*d.Ereignistabelle);
    // Set before the stop test, so a search stopped during the start run still returns a usable
    // programme, the unchanged one.
    e.Programm = P;
    if (abgebrochen(l) || SimulationAbgebrochen()) {
        e.Abgebrochen = true;
        return e;
    }
    const TOptimierungskriterium kriterium = Suchkriterium(ziel, d.Optionen.OptOrbit);
    // Two passes: 1 and 0.1 degrees, or 2 and 0.2 s.
    bool weiter = true;
    // x runs through 1.0 and 0.1, or 2.0 and 0.2; the next values, 0.01 and 0.02, end the loop.
    // The limit lies a little below 0.1, so the second pass does not depend on an exact comparison
    // of fractions.
    for (double x = d.Optionen.Winkelchange ? 1.0 : 2.0; weiter && x >= 0.09; x /= 10.0)
        e.Laeufe += UmlenkpunkteOptimieren(d, kriterium, P, x, weiter, melder, &zeilen);
    // Also correct after a stop, since P keeps the best programme found up to then.
    e.Programm = P;
    e.Abgebrochen = !weiter;
    return e;
}

TSuchfrage OptErgebnisMeldung(const TSuchergebnis& e, const TOptimierungszustand& o, Suchziel ziel)
{
    static const char* const kKeinErgebnis = "Die Optimierung führte zu keinem Ergebnis das die Randbedingungen erfüllt\r";
    TSuchfrage f;
    // Without a find the Best values are those set from the start run, so old and new figures
    // agree and this sentence explains why.
    const std::string vorsatz = o.BestGefunden ? "" : kKeinErgebnis;
    if (ziel == Suchziel::C3) {
        // The found text shows C3 with two decimals, the other with one.
        const char* c3 = o.BestGefunden ? "Altes C3 %.2n km²/s², neues C3 %.2n km²/s²\r"
                                        : "Altes C3 %.1n km²/s², neues C3 %.1n km²/s²\r";
        f.Text = vorsatz + Format(std::string("Alte Nutzlast %.1n kg, neue Nutzlast %.1n kg.\r"
                                              "Altes Perigäum %.1n km, neues Perigäum %.1n km\r") +
                                      c3 + "Minimale Sattelhöhe %.1n km\rOptimierte Umlenkpunkte übernehmen?",
                                  {o.OptStartRestmasse, o.BestRestmasse, e.Start.Bahn.Peri, o.BestPerigaeum,
                                   e.Start.c3 / 1000000.0, o.BestC3 / 1000000.0, o.BestMinhoehe});
        // The question after a C3 search never sets this flag; for the other targets it follows
        // BestGefunden.
        f.Ereignisse = false;
        return f;
    }
    // The order of the values must follow the placeholders: old and new payload, perigee and
    // apogee in pairs, then the minimum height.
    f.Text = vorsatz + Format("Alte Nutzlast %.1n kg, neue Nutzlast %.1n kg.\r"
                              "Altes Perigäum %.1n km, neues Perigäum %.1n km\r"
                              "Altes Apogäum %.1n km, neues Apogäum %.1n km\r"
                              "Minimale Sattelhöhe %.1n km\rOptimierte Umlenkpunkte übernehmen?",
                              {o.OptStartRestmasse, o.BestRestmasse, e.Start.Bahn.Peri, o.BestPerigaeum,
                               e.Start.Bahn.apo, o.BestApogaeum, o.BestMinhoehe});
    f.Ereignisse = o.BestGefunden;
    return f;
}

// ---------------------------------------------------------------------------
// Parameter sweeps

namespace {

// The sweep table expects functions with an index and a value. The two backups need neither, so
// these wrappers drop them.
void zuendzeiten_sichern(TAufstiegsmodell& m, TAufstiegslauf& l, int, double) { ZuendzeitenSichern(m, l); }
void beide_sichern(TAufstiegsmodell& m, TAufstiegslauf& l, int, double) { ZuendzeitenUndWinkelprogrammSichern(m, l); }

// The start value a sweep puts back when nothing was chosen (in the model or
// in the shared start conditions, whose members have the same names).
template <class T>
double* startwert(T& s, Uebernahme u)
{
    // Returns the address so that one function serves for reading the old value, setting the new
    // one and putting the old one back. nullptr tells ParameterUebernehmen that the quantity is
    // not a start value.
    switch (u) {
    case Uebernahme::FreiflugBeginn: return &s.FreiflugStartVorgabe.Wert;
    case Uebernahme::FreiflugEnde: return &s.FreiflugEndeVorgabe.Wert;
    case Uebernahme::Startwinkel: return &s.VorgabeStartwinkel;
    case Uebernahme::Startwinkeldauer: return &s.VorgabeStartwinkelkonstant;
    case Uebernahme::Starthoehe: return &s.VorgabeStarthoehe;
    case Uebernahme::Startgeschwindigkeit: return &s.VorgabeStartv;
    case Uebernahme::GeoBreite: return &s.VorgabeGeoBreite;
    case Uebernahme::Azimut: return &s.VorgabeInklination;
    default: return nullptr;
    }
}

// A field the chosen value goes into.
double* feldwert(TDesignerFelder& f, Uebernahme u)
{
    // Here nullptr means that the quantity is no plain field either and needs its setter in
    // ParameterUebernehmen.
    switch (u) {
    case Uebernahme::FeldPerigaeum: return &f.Perigaeum;
    case Uebernahme::FeldApogaeum: return &f.Apogaeum;
    case Uebernahme::FeldVUebergang: return &f.VUebergang;
    case Uebernahme::FeldSattel: return &f.Sattel;
    case Uebernahme::FeldNutzlast: return &f.Nutzlast;
    default: return nullptr;
    }
}

// The best value of a sweep and where it was found.
struct Bestwert {
    double wert = 0;
    // KeinWert marks a best value that comes from the reference run, for which there is no swept
    // position to report.
    double position = KeinWert;
    // Takes `x`, found at `pos`, when it is larger.
    void hoeher(double x, double pos)
    {
        // The comparison is strict, so among equal results the first position stays, and a NaN
        // never replaces a number.
        if (x > wert)
            *this = {x, pos};
    }
};

// The values of a run on the sweep's curves (TSweepergebnis::Kurven).
std::array<double, 6> kurvenwerte(const TErgebnisRecord& R)
{
    // The index is the link to the charts: 0 to 2 are the heights of one shared chart, 3 is the
    // payload and 4 the inclination. The sixth value is a constant zero.
    return {R.Minhoehe, R.Bahn.Peri, R.Bahn.apo, R.Restmasse, R.Bahn.Inklpi, 0.0};
}

}  // namespace

// clang-format off
const std::array<TParametersweep, 17> Parametersweeps = {{
    {"Freiflugphase", "Freiflugphase zwischen Stufen einfügen", 1, &beide_sichern, &FreiflugphaseEinfuegen, "s",
     "Freiflugphase %.1n s", "Länge der Freiflugphase?", "Freiflugphase einfügen",
     Uebernahme::FreiflugphaseVerschieben},
    {"BeginnFreiflugphasendern1", "Beginn Oribtale Freiflugphase", 12, &KeineVorbereitung, &FreiflugBeginnSetzen, "s",
     "Start Freiflugphase %.1n s", "Start der Freiflugphase?", "Beginn Freiflugphase ändern",
     Uebernahme::FreiflugBeginn},
    {"EndeFreiflugphasendern1", "Ende orbitale Freiflugphase", 12, &KeineVorbereitung, &FreiflugEndeSetzen, "s",
     "Ende Freiflugphase %.1n s", "Ende der Freiflugphase?", "Ende Freiflugphase ändern", Uebernahme::FreiflugEnde},
    {"PeriAnpassen", "Perigäum anpassen", 11, &KeineVorbereitung, &PerigaeumSetzen, "km", "Perigäum %.0n km",
     "Welches Perigäum soll gesetzt werden?", "Perigäum anpassen", Uebernahme::FeldPerigaeum},
    {"ApoAnpassen", "Apogäum anpassen", 11, &KeineVorbereitung, &ApogaeumSetzen, "km", "Apogäum %.0n km",
     "Welches Apogäum soll gesetzt werden?", "Apogäum anpassen", Uebernahme::FeldApogaeum},
    {"Startwinkelanpassen", "Startwinkel anpassen", 2, &KeineVorbereitung, &StartwinkelSetzen, "Grad",
     "Startwinkel %.1n Grad", "Welcher Startwinkel soll gesetzt werden?", "Startwinkel anpassen",
     Uebernahme::Startwinkel},
    {"Startwinkeldaueranpassen", "Startwinkeldauer anpassen", 3, &KeineVorbereitung, &StartwinkeldauerSetzen, "s",
     "Startwinkeldauer %.1n s", "Wie lange soll der Startwinkel konstant bleiben?", "Startwinkeldauer anpassen",
     Uebernahme::Startwinkeldauer},
    {"Starthheanpassen1", "Starthöhe anpassen", 4, &KeineVorbereitung, &StarthoeheSetzen, "m", "Starthöhe %.1n m",
     "In welche Höhe wird gestartet?", "Starthöhe anpassen", Uebernahme::Starthoehe},
    {"Startgeschwindigkeitverndern1", "Startgeschwindigkeit verändern", 5, &KeineVorbereitung,
     &StartgeschwindigkeitSetzen, "m/s", "Startgeschwindigkeit %.1n m/s",
     "Mit welcher Geschwindigkeit soll gestartet werden?", "Startgeschwindigkeit anpassen",
     Uebernahme::Startgeschwindigkeit},
    {"Breitengradverndern1", "Breitengrad verändern", 6, &KeineVorbereitung, &GeoBreiteSetzen, "Grad",
     "Breitengrad %.1n Grad", "Auf welchem Breitengrsadcliegt die Basis?", "Breitengrad anpassen",
     Uebernahme::GeoBreite},
    {"Azimutverndern1", "Azimut verändern", 7, &KeineVorbereitung, &AzimutSetzen, "Grad", "Azimut %.1n Grad",
     "Startazimut?", "Startazimut anpassen", Uebernahme::Azimut},
    {"UmlenkpunktZeitpunkt1", "Umlenkpunkt: Zeitpunkt", 8, &KeineVorbereitung, &UmlenkzeitpunktSetzen, "s",
     "Zeitpunkt %.1n s", "Zeitpunkt?", "Umlenkzeitpunkt anpassen", Uebernahme::Umlenkzeitpunkt},
    {"UmlenkpunktWinkel", "Umlenkpunkt: Winkel", 9, &KeineVorbereitung, &UmlenkwinkelSetzen, "Grad",
     "Winkel %.1n Grad", "Winkel?", "Umlenkwinkel anpassen", Uebernahme::Umlenkwinkel},
    {"VorgabegeschwindigkeitOrbitsim1", "Vorgabegeschwindigkeit Orbitsim", 5, &KeineVorbereitung,
     &UebergangsgeschwindigkeitSetzen, "m/s", "Geschwindigkeit %.0n m/s", "Geschwindigkeit?",
     "Vorgabegeschwindigkeit anpassen", Uebernahme::FeldVUebergang},
    {"HeightSattel", "Höhe Sattelpunkt", 4, &KeineVorbereitung, &SattelhoeheSetzen, "km", "Sattelpunkthöhe %.0n km",
     "Sattelpunkthöhe?", "Sattelpunkt anpassen", Uebernahme::FeldSattel},
    {"Nutzlast1", "Nutzlast", 10, &KeineVorbereitung, &NutzlastSetzen, "kg", "Nutzlast %.0n kg", "Neue Nutzlast?",
     "Nutzlast anpassen", Uebernahme::FeldNutzlast},
    {"ZndungszeitpunkteinesBoostersanpassen1", "Zündungszeitpunkt eines Boosters anpassen", 0, &zuendzeiten_sichern,
     &ZuendzeitSetzen, "s", "Verzögerung %.1n s", "Um wie viele Sekunden soll die Zündung verzögert werden",
     "Boosterzündzeitpunkt anpassen", Uebernahme::Zuendzeit},
}};
// clang-format on

TSweepergebnis ParameterVariieren(TAufstiegsdesigner& d, const TParametersweep& s, const TSweepvorgabe& v,
                                  const TGrafikZeigen& zeigen, const TSchleifenmelder& melder)
{
    TSweepergebnis e;
    if ((e.Fehler = ErstSimulieren(d)))
        return e;
    // A negative number ends the command as a cancelled dialog does.
    if (v.Stufe < 0)
        return e;
    // From here on the model follows the form; the two refusals above leave it untouched.
    d.FelderLesen();
    TAufstiegsmodell& m = d.Modell;
    TAufstiegslauf& l = *d.Lauf;
    // The stage or point number and the range, before anything changes.
    {
        // A separate run object receives the programme for the index check, so a rejected number
        // leaves d.Lauf as it was.
        TAufstiegslauf probe;
        WinkelprogrammAufbauen(m, probe.Winkelprogramm);
        if ((e.Fehler = ParameterindexPruefen(s.setzer, probe, v.Stufe)))
            return e;
    }
    if ((e.Fehler = bereich_pruefen(v.Start, v.Ende, v.Schritt)))
        return e;
    const int k = v.Stufe;
    // The old value must be read before the loop, because the setters change the model.
    // ParameterUebernehmen puts it back when nothing is chosen.
    if (const double* alt = startwert(m, s.uebernahme))
        e.Altwert = *alt;
    // Set before the programme is built and simulated, so the reference run already works with
    // this choice.
    m.ZeitpunkteAnpassen = v.Zeitpunktadjust;
    // Without this flag ParameterUebernehmen does nothing, so a sweep refused above cannot change
    // the model afterwards.
    e.Gelaufen = true;

    WinkelprogrammAufbauen(m, l.Winkelprogramm);
    // The eight headings have to match the order of the values in AddGridRow further down.
    erg::SetGridHeader(*d.Tabelle, {s.einheit, "Peri [km]", "Apo [km]", "Minimal [km]", "Maximal [km]",
                                    "Nutzlast [kg]", "Inklination [Grad]", "Beschleunigung [m/s]"});
    EinzelSimulation(m, l, l.Winkelprogramm);
    melder.nach_lauf();
    // A reference to the shared record: after another EinzelSimulation the same R shows the new
    // run.
    const TErgebnisRecord& R = l.Aufstiegsergebnis;

    const std::vector<double> werte = eingabe::BereichsWerte(v.Start, v.Ende, v.Schritt);
    for (TMesswerte& c : e.Kurven) {
        c.clear();
        // One more place than there are swept values, for the point of the reference run.
        c.reserve(werte.size() + 1);
    }
    // The reference run becomes the first point of the curves, at x = 0, whatever the range is.
    const std::array<double, 6> referenz = kurvenwerte(R);
    for (std::size_t c = 0; c < 6; ++c)
        e.Kurven[c].push_back({0.0, referenz[c], 0});
    // The best values start from the reference run without a position, so a swept value has to
    // beat the unchanged vehicle to be reported.
    Bestwert sattel{R.Minhoehe}, peri{R.Bahn.Peri}, apo{R.Bahn.apo}, nutzlast{R.Restmasse}, inkl{R.Bahn.Inklpi};
    e.Abgebrochen = abgebrochen(l) || SimulationAbgebrochen();

    // The backup is taken even when the reference run was stopped: the
    // question that follows restores from it.
    s.vorher(m, l, k, v.Start);
    // Clears the chart before the loop, which then adds one height curve per completed run.
    GrafikReset();
    if (!e.Abgebrochen) {
        for (double wert : werte) {
            melder.titel(Format("Rechne mit %.0f %s ", {wert, std::string(s.einheit)}));
            // The setter changes the model or the run's programme in place, and the programme is
            // not rebuilt between values.
            s.setzer(m, l, k, wert);
            EinzelSimulation(m, l, l.Winkelprogramm);
            melder.nach_lauf();
            // A run cut short leaves no row, curve point or best value behind.
            if (abgebrochen(l)) {
                e.Abgebrochen = true;
                break;
            }
            erg::AddGridRow(*d.Tabelle, {wert, R.Bahn.Peri, R.Bahn.apo, R.Minhoehe, R.Maxhoehe, R.Restmasse,
                                         R.Bahn.Inklpi, R.MaxBeschleunigung});
            sattel.hoeher(R.Minhoehe, wert);
            peri.hoeher(R.Bahn.Peri, wert);
            apo.hoeher(R.Bahn.apo, wert);
            nutzlast.hoeher(R.Restmasse, wert);
            // The smallest inclination is wanted, so hoeher cannot be used here.
            if (R.Bahn.Inklpi < inkl.wert)
                inkl = {R.Bahn.Inklpi, wert};
            // The charts use the whole-number part as x, while table and best values keep the full
            // one: 12.5 is drawn at 12 and listed as 12.5.
            const double x = static_cast<double>(Trunc(wert));
            const std::array<double, 6> y = kurvenwerte(R);
            for (std::size_t c = 0; c < 6; ++c)
                e.Kurven[c].push_back({x, y[c], 0});
            // The run's height curve, in the colour of its value.
            HoehenkurveHinzufuegen(l, Kurvenfarben[static_cast<std::size_t>(e.Werte % 18)], Format(s.legende, {wert}));
            // Counts the completed runs and also moves the height curves on through the 18
            // colours, which repeat from the 19th curve.
            ++e.Werte;
            if (SimulationAbgebrochen()) {
                e.Abgebrochen = true;
                break;
            }
        }
    }
    melder.titel("Aufstiegssimulation");

    // The charts asked for. Each gets titles of its own (a chart keeps the
    // titles of the one before it otherwise).
    // The X axis: the swept quantity as its legends name it ("Azimut [Grad]").
    std::string groesse = s.legende;
    // Cuts the legend at its placeholder: "Startwinkel %.1n Grad" becomes "Startwinkel " and,
    // without the trailing space, gives the axis title "Startwinkel [Grad]".
    groesse = groesse.substr(0, groesse.find('%'));
    while (!groesse.empty() && groesse.back() == ' ')
        groesse.pop_back();
    const std::string einheit = Format("%s [%s]", {groesse, std::string(s.einheit)});
    // The height chart must come first, since the series collected in the loop are lost with the
    // next GrafikReset.
    if (v.Grafiken[4]) {
        GrafikSetTitel(Format("Höhen %s", {d.Bezeichnung}), "Zeit [s]", "Höhe [km]");
        GrafikZeigen(Grafikanzeige::Normal, zeigen);
    }
    GrafikReset();
    for (std::size_t i = 0; i < 3; ++i)
        if (v.Grafiken[i])
            GrafikAddSerie(e.Kurven[i], Kurvenfarben[i], Optimierungsziele[i]);
    // If none of the three height curves was chosen, no empty chart is shown.
    if (GrafikAnzahlSerien() > 0) {
        GrafikSetTitel(s.titel, einheit, "Höhe [km]");
        GrafikZeigen(Grafikanzeige::Normal, zeigen);
    }
    if (v.Grafiken[3]) {
        GrafikReset();
        GrafikAddSerie(e.Kurven[3], Kurvenfarben[3], Optimierungsziele[3]);
        GrafikSetTitel(s.titel, einheit, "Nutzlast [kg]");
        GrafikZeigen(Grafikanzeige::Normal, zeigen);
    }
    if (v.Grafiken[5]) {
        GrafikReset();
        // Three numberings meet here: the inclination is switched on by entry 5, its curve has
        // index 4 and its name index 5, because entry 4 of the choices is the height chart.
        GrafikAddSerie(e.Kurven[4], Kurvenfarben[4], Optimierungsziele[5]);
        GrafikSetTitel(s.titel, einheit, "Inklination [Grad]");
        GrafikZeigen(Grafikanzeige::Normal, zeigen);
    }

    erg::AdjustTableWidth(*d.Tabelle);
    const std::string u = s.einheit;
    // Adds a sentence only if a swept value beat the reference run, so the text may have fewer
    // than five lines or be empty.
    auto zeile = [&](const char* fmt, const Bestwert& b) {
        if (b.position != KeinWert)
            e.Erweitert += Format(fmt, {b.position, u, b.wert});
    };
    zeile("Maximales Perigäum bei %.0f %s = %.1n km\r", peri);
    zeile("Maximales Apogäum bei %.0f %s = %.1n km\r", apo);
    zeile("Maximaler Sattel bei %.0f %s = %.1n km\r", sattel);
    zeile("Minimale Bahnneigung bei %.0f %s = %.1n Grad\r", inkl);
    zeile("Maximale Nutzlast bei %.0f %s = %.1n kg\r", nutzlast);
    return e;
}

// Keeps three cases apart: no answer gives KeinWert, which ParameterUebernehmen reads as nothing
// chosen, text that is not a number gives -1, and a number gives its value.
double SweepAntwort(const std::string* antwort)
{
    if (!antwort)
        return KeinWert;
    double x = 0;
    return zahlen::TextZuZahl(*antwort, x) ? x : -1.0;
}

// Looks for the place of the chosen value in three steps: a start value in the model, a form
// field, or a setter that has to be applied to model and run. The first match ends the search.
void ParameterUebernehmen(TAufstiegsdesigner& d, const TParametersweep& s, int index, double wert,
                          const TSweepergebnis& e)
{
    if (!e.Gelaufen)
        return;
    TAufstiegsmodell& m = d.Modell;
    TAufstiegslauf& l = *d.Lauf;
    const bool gewaehlt = wert != KeinWert;
    const Uebernahme u = s.uebernahme;
    // Only this group is restored when nothing was chosen. The shared start conditions were not
    // touched by the sweep, so they change only with a chosen value.
    if (double* x = startwert(m, u)) {
        // The value chosen, else the old one back.
        *x = gewaehlt ? wert : e.Altwert;
        if (gewaehlt)
            *startwert(Startvorgaben, u) = wert;
        return;
    }
    // For the remaining quantities no choice means that nothing is written.
    if (!gewaehlt)
        return;
    if (double* f = feldwert(d.Felder, u)) {
        *f = wert;
        return;
    }
    switch (u) {
    case Uebernahme::FreiflugphaseVerschieben:
        // The displays are refreshed after the setter, so that the form shows the changed model
        // and programme.
        FreiflugphaseEinfuegen(m, l, index, wert);
        d.FelderAnzeigen();
        d.WinkelprogrammAnzeigen(l.Winkelprogramm);
        break;
    case Uebernahme::Umlenkzeitpunkt:
        UmlenkzeitpunktSetzen(m, l, index, wert);
        d.WinkelprogrammAnzeigen(l.Winkelprogramm);
        break;
    case Uebernahme::Umlenkwinkel:
        UmlenkwinkelSetzen(m, l, index, wert);
        d.WinkelprogrammAnzeigen(l.Winkelprogramm);
        break;
    case Uebernahme::Zuendzeit:
        ZuendzeitSetzen(m, l, index, wert);
        d.FelderAnzeigen();
        break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// Fill level of the last stage

TFuellergebnis StufeTeilbefuellen(TAufstiegsdesigner& d, double von, double bis, double schritt,
                                  const TGrafikZeigen& zeigen, const TSchleifenmelder& melder)
{
    TFuellergebnis e;
    if ((e.Fehler = ErstSimulieren(d)))
        return e;
    // The range is checked before the table header is set and the fields are read, so a bad range
    // changes nothing.
    if ((e.Fehler = bereich_pruefen(von, bis, schritt)))
        return e;
    OptKopfSetzen(*d.Ereignistabelle);
    d.FelderLesen();
    TAufstiegsmodell& m = d.Modell;
    TAufstiegslauf& l = *d.Lauf;
    TUmlenkVorgabe P;
    WinkelprogrammAufbauen(m, P);
    EinzelSimulation(m, l, P);
    melder.nach_lauf();
    e.Gelaufen = true;
    // Stages count from 1, and the clamp keeps the index within 1 to 6 even if the model gives
    // another number: 0 becomes 1 and 7 becomes 6.
    const std::size_t n = static_cast<std::size_t>(std::clamp(m.Stufenzahl, 1, 6));
    e.Stufe = static_cast<int>(n);
    // Propellant and burn time at 100 percent are kept in the result, because the loop overwrites
    // the model's values and FuellungUebernehmen needs the originals.
    e.Treibstoff = m.VollM[n] - m.LeerM[n];
    e.Brenndauer = m.Dauer[n];
    const TErgebnisRecord& R = l.Aufstiegsergebnis;
    // Unlike in the sweeps the position starts at 0, since the closing text prints it in any case.
    // A reference run that is never beaten is therefore reported at 0 percent.
    Bestwert apo{R.Bahn.apo, 0}, peri{R.Bahn.Peri, 0}, sattel{R.Minhoehe, 0};
    TMesswerte apos, peris, minima;
    if (!abgebrochen(l) && !SimulationAbgebrochen())
        for (double p : eingabe::BereichsWerte(von, bis, schritt)) {
            melder.titel(Format("Rechne %.0f Prozent", {p}));
            // Starts from the saved full load, so trials do not build on each other. With 10000
            // full, 2000 empty and 100 s, 50 percent gives 6000 and 50 s; mass flow stays the same
            // because propellant and time shrink together.
            m.VollM[n] = p / 100.0 * e.Treibstoff + m.LeerM[n];
            m.Dauer[n] = e.Brenndauer * p / 100.0;
            EinzelSimulation(m, l, P);
            melder.nach_lauf();
            if (abgebrochen(l))
                break;
            // The table may drop this row as invalid, but the curves and best values below take
            // every completed run.
            OptZeileSchreiben(d, p, R);
            apos.push_back({p, R.Bahn.apo, 0});
            peris.push_back({p, R.Bahn.Peri, 0});
            minima.push_back({p, R.Minhoehe, 0});
            apo.hoeher(R.Bahn.apo, p);
            peri.hoeher(R.Bahn.Peri, p);
            sattel.hoeher(R.Minhoehe, p);
            ++e.Werte;
            if (SimulationAbgebrochen())
                break;
        }
    melder.titel("Aufstiegssimulation");
    GrafikReset();
    GrafikAddSerie(apos, 0x800000, "Apogäum");
    GrafikAddSerie(peris, 0x0000FF, "Perigäum");
    GrafikAddSerie(minima, 0x808000, "Minimalhöhe");
    GrafikSetTitel("Bahn", "Zeit [s]", "Höhe [km]");
    GrafikZeigen(Grafikanzeige::Normal, zeigen);
    erg::AdjustTableWidth(d.Ereignistabelle->erg);
    e.Erweitert = Format("Maximales Peri bei %.0f Prozent = %.1n km\rMaximales Apo bei %.0f Prozent = %.1n km\r"
                         "Maximaler Sattel Apo bei %.0f Prozent = %.1n km",
                         {peri.position, peri.wert, apo.position, apo.wert, sattel.position, sattel.wert});
    return e;
}

// Applies the chosen fill level to a copy of the model and takes it over only when both changed
// values pass the check. An empty result means no error, which includes the case that nothing was
// run.
Eingabefehler FuellungUebernehmen(TAufstiegsdesigner& d, const TFuellergebnis& e, double p)
{
    if (!e.Gelaufen || e.Stufe < 1 || e.Stufe > 6)
        return {};
    const std::size_t n = static_cast<std::size_t>(e.Stufe);
    const std::string feld = "Vollmasse" + std::to_string(e.Stufe);
    // Written as a negation so that NaN is refused together with negative values.
    if (!(p >= 0))
        return {"Der Füllgrad der Stufe muss mindestens 0 Prozent betragen.", feld};
    TAufstiegsmodell neu = d.Modell;
    // The model may still hold the full mass of the last trial, so the new one is worked out from
    // the propellant kept in e.
    neu.VollM[n] = p / 100.0 * e.Treibstoff + neu.LeerM[n];
    neu.Dauer[n] = e.Brenndauer * p / 100.0;
    // Pointers to members let one loop check full mass and burn time; the first error is returned
    // and d.Modell stays unchanged.
    for (TArray6 TAufstiegsmodell::*werte : {&TAufstiegsmodell::VollM, &TAufstiegsmodell::Dauer})
        if (Eingabefehler f = StufenwertPruefen(neu, werte, e.Stufe, true))
            return f;
    d.Modell = neu;
    d.FelderAnzeigen();
    return {};
}

// ---------------------------------------------------------------------------
// Re-ignition height

Eingabefehler ApozuendungPruefen(const TAufstiegsdesigner& d)
{
    // The order matters, since the masses read below mean something only after a simulation.
    if (auto f = ErstSimulieren(d))
        return f;
    const TErgebnisRecord& R = d.Lauf->Aufstiegsergebnis;
    // At least 1 kg must be left beyond the payload. A remaining mass of 5000.5 with a payload of
    // 5000 is refused.
    if (R.Restmasse - R.Nutzlast < 1)
        return {kKeinTreibstoff, ""};
    return {};
}

// Makes the run that the variations continue from and keeps its result and rows. It also proposes
// a range from the last height of the run to the apogee.
TApozuendung ApozuendungVorbereiten(TAufstiegsdesigner& d)
{
    d.FelderLesen();
    TAufstiegslauf& l = *d.Lauf;
    TUmlenkVorgabe P;
    WinkelprogrammAufbauen(d.Modell, P);
    erg::SetGridHeader(*d.Tabelle, {"Zündpunkt [km]", "Peri [km]", "Apo [km]", "Nutzlast [kg]", "Freiflugphase [s]",
                                    "Brenndauer [s]"});
    EinzelSimulation(d.Modell, l, P);
    TApozuendung a;
    a.Ergebnis = l.Aufstiegsergebnis;
    // Kept along with the result, because ApozuendungVariieren has to reset both before trying a
    // height.
    a.Zeilen = l.Aufstiegsdaten;
    a.Start = a.Ergebnis.Lasthoehe;
    a.Ende = a.Ergebnis.Bahn.apo;
    // Twenty equal steps: from 180 to 580 km the step is 20 km.
    a.Schritt = (a.Ende - a.Start) / 20.0;
    return a;
}

// Continues the prepared run once per ignition height and returns the number of rows written. A
// return of 0 can mean a refused range, reported in fehler, or a stop before the first row. The
// ascent itself is not simulated again.
int ApozuendungVariieren(TAufstiegsdesigner& d, const TApozuendung& a, double start, double ende, double schritt,
                         Eingabefehler& fehler, const TSchleifenmelder& melder)
{
    // The upper end stays at least 1 km below the apogee of the prepared run, whatever was
    // entered.
    const double e_hoehe = std::min(ende, a.Ergebnis.Bahn.apo - 1.0);
    // The first height is always tried, so the range may be empty.
    fehler = std::isfinite(e_hoehe) ? bereich_pruefen(start, std::max(start, e_hoehe), schritt)
                                    : bereich_pruefen(start, e_hoehe, schritt);
    // Tested before the model and run are touched, so a refused range has no side effects.
    if (fehler)
        return 0;
    TAufstiegsmodell& m = d.Modell;
    TAufstiegslauf& l = *d.Lauf;
    TErgebnisRecord& R = l.Aufstiegsergebnis;
    int zeilen = 0;
    for (long long k = 0; k <= eingabe::kMaxWerte; ++k) {
        // Computed from the index instead of adding up steps, so rounding errors do not
        // accumulate.
        const double s = start + static_cast<double>(k) * schritt;
        // The upper end itself is not tried: from 200 to 300 in steps of 50 the heights are 200
        // and 250.
        if (k > 0 && s >= e_hoehe)
            break;
        // R refers to the run's own record, so this resets the run to the end of the prepared
        // ascent. Without it a height would continue from the previous trial.
        R = a.Ergebnis;
        l.Aufstiegsdaten = a.Zeilen;
        // Taken after the reset and subtracted below, so the last column shows only the time added
        // by this trial.
        const double t0 = R.Gesamtzeit;
        R.Restartheight = s * 1000.0;
        // The target is a distance from the body's centre in metres: a perigee of 200 km over a
        // radius of 6378100 m gives 6578100.
        R.Zielbahn.Peri = m.PerigaeumWert * 1000.0 + R.RadiusKoerper;
        R.Abbruchbedingung = TNurApo;
        // The order is fixed: coast to the ignition height, burn until the perigee is reached, and
        // only then convert the result for the table.
        FreiflugBisRestarthoehe(l);
        AntriebBisPerigaeum(l);
        ErgebnisUmrechnen(l);
        melder.nach_lauf();
        // Tested before the row is written, because a stop may have cut this trial short.
        if (SimulationAbgebrochen())
            break;
        erg::AddGridRow(*d.Tabelle, {s, R.Bahn.Peri, R.Bahn.apo, R.Restmasse, R.Freiflugphase, R.Gesamtzeit - t0});
        ++zeilen;
    }
    erg::AdjustTableWidth(*d.Tabelle);
    return zeilen;
}
