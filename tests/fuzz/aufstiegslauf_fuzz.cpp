// Fuzz harness of the ascent run (ascent/engine): the input bytes edit a
// working two-stage vehicle (stages, pitch programme, start conditions,
// central body, fairing, targets, stop mode, options, coast phase, time
// step), each value bounded so that one input runs in milliseconds (about
// 1200 rows, coasts of at most 20000 steps). The rows are filled
// (AufstiegsdatenFuellen), then the vehicle flies once with each engine,
// once stopped, once as a per-stage run, and, when asked, twice more on rows
// kept from an earlier trial. Promises checked:
// - a refused vehicle says why in German; a row-limit refusal names a row
//   count above the limit;
// - filled rows: at least one, at most MaxAufstiegszeilen, as many as the
//   last burning stage needs when no acceleration limit stretches it, every
//   row's mass above 0;
// - a run leaves the table's length, ends at a row of the table, and every
//   row it flew and the results hold finite numbers; its path points stay
//   within their cap;
// - a run stopped before it starts ends where it first looks at the stop
//   flag, returns false, says so, and keeps its rows: those it flew are the
//   complete run's, the others are as filled;
// - a per-stage run of an empty stage does nothing; one of a filled stage
//   flies, up to the last burnout of its stages, the masses of the whole
//   vehicle's rows;
// - a trial on kept rows gives the rows and results of a fresh run.
#include "fuzz/fuzz_hilfe.hpp"

#include "ascent/engine/aufstiegsmodell.hpp"
#include "ascent/engine/aufstiegssim.hpp"
#include "ascent/engine/aufstiegsvorbereitung.hpp"
#include "ascent/engine/beispielfahrzeug.hpp"
#include "core/keepalive.hpp"
#include "core/simulation/simulation.hpp"
#include "core/sincos_hoehe.hpp"
#include "core/zahlenformat.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace {

// The input bytes, read front to back; zeros once they are used up.
class Leser {
public:
    Leser(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}
    bool leer() const { return i_ >= n_; }
    unsigned byte() { return i_ < n_ ? d_[i_++] : 0u; }
    // A value in [lo, hi] from two bytes; the ends are reached exactly.
    double wert(double lo, double hi)
    {
        const unsigned u = byte() << 8 | byte();
        return u == 65535u ? hi : lo + (hi - lo) * static_cast<double>(u) / 65535.0;
    }
    // A value spread over [lo, hi] (both above 0) by its logarithm.
    double log_wert(double lo, double hi) { return std::exp(wert(std::log(lo), std::log(hi))); }

private:
    const std::uint8_t* d_;
    std::size_t n_;
    std::size_t i_ = 0;
};

// Everything one input sets besides the model.
struct Fall {
    TAufstiegsmodell m;
    double dt = 0.25;              // s, raised so the rows stay few
    int stufenlauf = 1;            // stage of the per-stage run
    bool vorlage = false;          // also fly on kept rows
    TUmlenkVorgabe programm2;      // the second trial's programme
};

using Aenderung = std::function<void(Fall&, Leser&)>;

std::size_t stufe(Leser& l) { return 1 + l.byte() % 6; }
std::size_t punkt(Leser& l) { return 1 + l.byte() % 9; }

// The edits an input chooses from, one selector byte each.
const std::vector<Aenderung>& aenderungen()
{
    static const std::vector<Aenderung> liste = {
        // Stages.
        [](Fall& f, Leser& l) { f.m.Stufenzahl = 1 + static_cast<int>(l.byte() % 6); },
        [](Fall& f, Leser& l) {
            const std::size_t i = stufe(l);
            f.m.VollM[i] = l.byte() % 4 == 0 ? 0.0 : l.log_wert(1, 1e6);
        },
        [](Fall& f, Leser& l) {
            const std::size_t i = stufe(l);
            f.m.LeerM[i] = f.m.VollM[i] * l.wert(0, 1.2);
        },
        [](Fall& f, Leser& l) {
            const std::size_t i = stufe(l);
            f.m.Schub[i] = l.wert(-100, 20000);
            f.m.SchubV[i] = f.m.Schub[i] * l.wert(0.5, 1.5);
        },
        [](Fall& f, Leser& l) { f.m.Flaeche[stufe(l)] = l.wert(-5, 50); },
        [](Fall& f, Leser& l) { f.m.Zuendzeiten[stufe(l)] = l.wert(-50, 400); },
        [](Fall& f, Leser& l) { f.m.Dauer[stufe(l)] = l.byte() % 8 == 0 ? 0.0 : l.wert(-10, 400); },
        [](Fall& f, Leser& l) { f.m.Anzahl[stufe(l)] = l.wert(-1, 5); },
        [](Fall& f, Leser& l) { f.m.SpezImpuls[stufe(l)] = l.wert(0, 5000); },
        // Pitch points and the start angle.
        [](Fall& f, Leser& l) { f.m.Umlenkzeit[punkt(l)] = l.wert(-50, 900); },
        [](Fall& f, Leser& l) { f.m.Winkel[punkt(l)] = l.wert(-180, 180); },
        [](Fall& f, Leser& l) { f.m.VorgabeStartwinkel = l.wert(-90, 180); },
        [](Fall& f, Leser& l) { f.m.VorgabeStartwinkelkonstant = l.wert(-100, 2000); },
        [](Fall& f, Leser& l) { f.m.NoRolllimit = l.byte() & 1; },
        // Start conditions and body.
        [](Fall& f, Leser& l) { f.m.VorgabeStarthoehe = l.wert(-1000, 200000); },
        [](Fall& f, Leser& l) { f.m.VorgabeStartv = l.wert(0, 12000); },
        [](Fall& f, Leser& l) { f.m.VorgabeInklination = l.wert(-360, 360); },
        [](Fall& f, Leser& l) { f.m.VorgabeGeoBreite = l.wert(-90, 90); },
        [](Fall& f, Leser& l) { f.m.VorgabeKoerperradius = l.log_wert(1e4, 1e8); },
        [](Fall& f, Leser& l) { f.m.VorgabeKoerpermasse = l.log_wert(1e18, 1e28); },
        [](Fall& f, Leser& l) { f.m.VorgabeRotationsgeschwindigkeit = l.wert(-500, 2000); },
        [](Fall& f, Leser& l) { f.m.Atmosphaere = static_cast<TAthmosphere>(l.byte() % 5); },
        // Fairing, payload, areas, acceleration limit.
        [](Fall& f, Leser& l) { f.m.Verkleidung = l.wert(0, 5000); },
        [](Fall& f, Leser& l) { f.m.SeitenflaecheVerkleidung = l.wert(0, 60); },
        [](Fall& f, Leser& l) { f.m.Abwurfzeitpunkt = l.wert(-10, 600); },
        [](Fall& f, Leser& l) { f.m.FlaecheNutzlast = l.wert(0, 30); },
        [](Fall& f, Leser& l) { f.m.NutzlastWert = l.wert(-100, 50000); },
        [](Fall& f, Leser& l) { f.m.MaxG = l.byte() % 2 ? 0.0 : l.wert(10, 100); },
        [](Fall& f, Leser& l) { f.m.DynamicHuel = l.byte() & 1; },
        [](Fall& f, Leser& l) { f.m.Einfach = l.byte() & 1; },
        // Targets and stop mode.
        [](Fall& f, Leser& l) { f.m.OptModus = static_cast<TVergleichsArt>(l.byte() % 9); },
        [](Fall& f, Leser& l) { f.m.PerigaeumWert = l.wert(-200, 50000); },
        [](Fall& f, Leser& l) { f.m.ApogaeumWert = l.wert(-200, 50000); },
        [](Fall& f, Leser& l) { f.m.SattelWert = l.wert(0, 500); },
        [](Fall& f, Leser& l) { f.m.VUebergangWert = l.wert(0, 12000); },
        [](Fall& f, Leser& l) { f.m.GeschwWert = l.wert(0, 15000); },
        [](Fall& f, Leser& l) { f.m.C3Wert = l.wert(-1e8, 1e8); },
        [](Fall& f, Leser& l) {
            f.m.IncludeIgnitionTimes = l.byte() & 1;
            f.m.IncludeBurnoutTimes = l.byte() & 1;
        },
        // Coast phase.
        [](Fall& f, Leser& l) {
            f.m.FreiflugStartVorgabe.aktiv = l.byte() & 1;
            f.m.FreiflugStartVorgabe.art = static_cast<int>(l.byte() % 6) - 1;
            f.m.FreiflugStartVorgabe.Wert = l.wert(-10, 800);
        },
        [](Fall& f, Leser& l) {
            f.m.FreiflugEndeVorgabe.art = static_cast<int>(l.byte() % 7) - 1;
            f.m.FreiflugEndeVorgabe.Wert = l.wert(-10, 3000);
        },
        // The harness's own choices.
        [](Fall& f, Leser& l) { f.dt = l.log_wert(0.01, 2.0); },
        [](Fall& f, Leser& l) { f.stufenlauf = static_cast<int>(l.byte() % 6) + 1; },
        [](Fall& f, Leser& l) {
            f.vorlage = true;
            f.programm2.clear();
            f.programm2.push_back({l.wert(-90, 180), 0});
            const int n = static_cast<int>(l.byte() % 5);
            for (int k = 0; k < n; ++k)
                f.programm2.push_back({l.wert(-180, 180), l.wert(-50, 900)});
            f.programm2.push_back({f.programm2.back().Winkel, Zeitmarke});
        },
    };
    return liste;
}

Fall fall_lesen(const std::uint8_t* daten, std::size_t groesse)
{
    Fall f;
    // The example vehicle of the ascent tests on a pitch programme (70
    // degrees at 40 s, 30 degrees at 150 s), with the second engine.
    f.m = Beispielfahrzeug();
    f.m.Umlenkzeit[1] = 40;
    f.m.Winkel[1] = 70;
    f.m.Umlenkzeit[2] = 150;
    f.m.Winkel[2] = 30;
    f.m.Einfach = false;
    Leser l(daten, groesse);
    const auto& liste = aenderungen();
    for (int k = 0; k < 64 && !l.leer(); ++k)
        liste[l.byte() % liste.size()](f, l);
    // Few rows: the step grows with the time the stages span.
    double spanne = 0;
    for (int i = 1; i <= std::clamp(f.m.Stufenzahl, 1, 6); ++i)
        spanne = std::max(spanne, std::fabs(f.m.Zuendzeiten[static_cast<std::size_t>(i)]) +
                                      f.m.Dauer[static_cast<std::size_t>(i)]);
    f.dt = std::max(f.dt, spanne / (f.m.MaxG > 0 ? 300.0 : 1200.0));
    return f;
}

bool endlich(const TAufstiegssimRecord& z)
{
    const double werte[] = {z.Masse, z.Schub,  z.SchubVakuum, z.Schubreal, z.Winkel, z.Sinwinkeldiff, z.FlaecheTop,
                            z.Flaecheseite, z.a, z.ax, z.ay, z.az, z.v, z.vx, z.vy, z.vz, z.s, z.sx, z.sy, z.sz,
                            z.vrelativ, z.sxunkorrigiert, z.Peri, z.apo, z.Hoehe, z.Luftwiderstand, z.t};
    for (double w : werte)
        if (!std::isfinite(w))
            return false;
    return true;
}

bool bits_gleich(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// The state columns, time and mass of two rows, bit for bit (the height or
// the time apart when asked).
bool zustand_gleich(const TAufstiegssimRecord& a, const TAufstiegssimRecord& b, bool mit_hoehe = true,
                    bool mit_zeit = true)
{
    const double x[] = {a.Schubreal, a.a, a.ax, a.ay, a.az, a.v, a.vx, a.vy, a.vz, a.s, a.sx, a.sy, a.sz,
                        a.vrelativ, a.sxunkorrigiert, a.Peri, a.apo, a.Luftwiderstand, a.Masse,
                        mit_zeit ? a.t : 0.0, mit_hoehe ? a.Hoehe : 0.0};
    const double y[] = {b.Schubreal, b.a, b.ax, b.ay, b.az, b.v, b.vx, b.vy, b.vz, b.s, b.sx, b.sy, b.sz,
                        b.vrelativ, b.sxunkorrigiert, b.Peri, b.apo, b.Luftwiderstand, b.Masse,
                        mit_zeit ? b.t : 0.0, mit_hoehe ? b.Hoehe : 0.0};
    for (std::size_t k = 0; k < std::size(x); ++k)
        if (!bits_gleich(x[k], y[k]))
            return false;
    return true;
}

std::string zeile_text(std::size_t j) { return "row " + std::to_string(j); }

// What every finished run promises.
void lauf_pruefen(const TAufstiegslauf& l, std::size_t zeilen, const char* name)
{
    const auto& e = l.Aufstiegsergebnis;
    const std::string wo = std::string(name) + ": ";
    FUZZ_PRUEFE(l.Aufstiegsdaten.size() == zeilen, wo + "the run changed the table's length");
    FUZZ_PRUEFE(e.Index >= 0 && static_cast<std::size_t>(e.Index) < zeilen,
                wo + "Index " + std::to_string(e.Index) + " outside " + std::to_string(zeilen) + " rows");
    for (std::size_t j = 0; j <= static_cast<std::size_t>(e.Index); ++j)
        FUZZ_PRUEFE(endlich(l.Aufstiegsdaten[j]), wo + zeile_text(j) + " holds a value that is no number");
    const double werte[] = {e.Restmasse, e.Geschwindigkeit, e.Gesamtzeit, e.Verlust,   e.Luftwiderstand,
                            e.Minhoehe,  e.Maxhoehe,        e.Lasthoehe,  e.Distanz,   e.Spitzengeschwindigkeit};
    for (double w : werte)
        FUZZ_PRUEFE(std::isfinite(w), wo + "a result is no number: " + fuzz::zeige(w));
    FUZZ_PRUEFE(l.Bahnpunkte.size() <= MaxBahnpunkte() && l.BahnpunkteAlt.size() <= MaxBahnpunkte(),
                wo + "too many path points");
}

// The whole rows and the main results of two runs, bit for bit.
void gleiche_laeufe(const TAufstiegslauf& a, const TAufstiegslauf& b, const char* name)
{
    const std::string wo = std::string(name) + ": ";
    FUZZ_PRUEFE(a.Aufstiegsdaten.size() == b.Aufstiegsdaten.size(), wo + "another row count");
    for (std::size_t j = 0; j < a.Aufstiegsdaten.size(); ++j) {
        const auto& x = a.Aufstiegsdaten[j];
        const auto& y = b.Aufstiegsdaten[j];
        FUZZ_PRUEFE(zustand_gleich(x, y) && bits_gleich(x.Winkel, y.Winkel) &&
                        bits_gleich(x.Sinwinkeldiff, y.Sinwinkeldiff) && bits_gleich(x.Flaecheseite, y.Flaecheseite),
                    wo + zeile_text(j) + " differs");
    }
    const auto& e = a.Aufstiegsergebnis;
    const auto& f = b.Aufstiegsergebnis;
    FUZZ_PRUEFE(e.Index == f.Index && bits_gleich(e.Restmasse, f.Restmasse) && bits_gleich(e.Verlust, f.Verlust) &&
                    bits_gleich(e.Bahn.apo, f.Bahn.apo) && bits_gleich(e.Bahn.Peri, f.Bahn.Peri) &&
                    bits_gleich(e.Minhoehe, f.Minhoehe) && bits_gleich(e.c3, f.c3) &&
                    e.Umlenkpunkte.size() == f.Umlenkpunkte.size(),
                wo + "the results differ");
}

// The rows the table needs: the last stage that burns, from its ignition
// (counted from 0 s) to its burnout, one row per whole step.
double zeilen_ohne_drosselung(const TAufstiegsmodell& m, double dt)
{
    // From row 0, the earliest ignition of all stages, to the burnout of
    // the last stage that burns.
    double t0 = 2147483647.0;
    for (int i = 1; i <= m.Stufenzahl; ++i)
        t0 = std::min(t0, m.Zuendzeiten[static_cast<std::size_t>(i)]);
    for (int i = m.Stufenzahl; i >= 1; --i) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (m.Dauer[k] > 0)
            return std::trunc(std::max(0.0, (m.Zuendzeiten[k] + m.Dauer[k] + 0.0 - t0) / dt));
    }
    return 0;
}

// Fills the rows of all stages: false when the vehicle is refused (with a
// German text; a row-limit refusal names a row count above the limit),
// otherwise the rows are checked: at least one, at most MaxAufstiegszeilen,
// as many as the last burning stage needs unless an acceleration limit
// stretched it, every mass above 0.
bool fuellen(const TAufstiegsmodell& m, TAufstiegslauf& lauf, double dt)
{
    try {
        AufstiegsdatenFuellen(m, lauf, std::clamp(m.Stufenzahl, 1, 6), dt);
    } catch (const Rechenfehler& e) {
        const std::string text = e.what();
        FUZZ_PRUEFE(!text.empty(), "a refusal without a text");
        const std::string vor = "Der Aufstieg bräuchte ";
        if (text.rfind(vor, 0) == 0) {
            double n = 0;
            const std::string zahl = text.substr(vor.size(), text.find(' ', vor.size()) - vor.size());
            FUZZ_PRUEFE(zahlen::TextZuZahl(zahl, n, true) && n > MaxAufstiegszeilen,
                        "the row limit refused " + fuzz::zeige(zahl) + " rows");
        }
        return false;
    }
    const std::size_t zeilen = lauf.Aufstiegsdaten.size();
    FUZZ_PRUEFE(zeilen >= 1 && zeilen <= static_cast<std::size_t>(MaxAufstiegszeilen), std::to_string(zeilen) + " rows");
    const double erwartet = zeilen_ohne_drosselung(m, dt);
    if (!lauf.Zeitplan.Gedrosselt)
        FUZZ_PRUEFE(static_cast<double>(zeilen) == erwartet,
                    std::to_string(zeilen) + " rows, the last stage needs " + fuzz::zeige(erwartet));
    else
        FUZZ_PRUEFE(static_cast<double>(zeilen) >= erwartet, "a throttled table shorter than the stages");
    for (std::size_t j = 0; j < zeilen; ++j)
        FUZZ_PRUEFE(lauf.Aufstiegsdaten[j].Masse > 0, zeile_text(j) + " without mass");
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    static const bool eingerichtet = [] {
        SetzeMaxSimulationsschritte(20000);
        return true;
    }();
    (void)eingerichtet;
    KeepAliveZuruecksetzen();
    SimulationAbbruchZuruecksetzen();
    Atmosphaerenwahl = AtErde;

    Fall f = fall_lesen(daten, groesse);
    TAufstiegsmodell& m = f.m;
    TUmlenkVorgabe programm;
    WinkelprogrammAufbauen(m, programm);

    // For each engine (the engine Einfach may keep the fairing in the rows,
    // which changes masses and a throttled table's length): the fill alone,
    // refused with a German text or rows as promised; then one run, and the
    // same stopped at its first step.
    const bool einfach_gewaehlt = m.Einfach;
    bool gefuellt_einmal = false;  // some engine had rows
    for (bool einfach : {true, false}) {
        m.Einfach = einfach;
        const char* name = einfach ? "engine Einfach" : "second engine";
        const std::string wo = std::string(name) + ": ";
        TAufstiegslauf roh;
        if (!fuellen(m, roh, f.dt))
            continue;
        gefuellt_einmal = true;
        const std::size_t zeilen = roh.Aufstiegsdaten.size();

        // The rows were filled: neither run may refuse.
        TAufstiegslauf voll;
        const bool voll_ok = AufstiegRechnen(m, voll, programm, f.dt);
        lauf_pruefen(voll, zeilen, name);

        // A run whose own criterion ends it at the first step, before it
        // looks at the stop flag, is the complete run.
        TAufstiegslauf halt;
        SimulationAnhalten();
        const bool ok = AufstiegRechnen(m, halt, programm, f.dt);
        SimulationAbbruchZuruecksetzen();
        lauf_pruefen(halt, zeilen, name);
        const std::size_t index = static_cast<std::size_t>(halt.Aufstiegsergebnis.Index);
        if (halt.Ende.Grund != Laufende::Abbruch) {
            FUZZ_PRUEFE(ok == voll_ok && halt.Aufstiegsergebnis.Index == voll.Aufstiegsergebnis.Index,
                        wo + "a run that went on after the stop does not say so");
            continue;
        }
        FUZZ_PRUEFE(!ok, wo + "a stopped run reports success");
        // It ends where it first looks at the stop flag (after its first
        // step, or after the first step of a burn that a phase ending in its
        // first step began), never after the complete run.
        FUZZ_PRUEFE(halt.Ende.Schritte == 1, wo + "the stopped run went on for " +
                                                 std::to_string(halt.Ende.Schritte) + " steps");
        FUZZ_PRUEFE(halt.Aufstiegsergebnis.Index <= voll.Aufstiegsergebnis.Index,
                    wo + "the stopped run went on to " + zeile_text(index));
        // The rows it flew are the complete run's (unless a coast phase of
        // that run started at the same row and moved on from it; the row it
        // ended at is finished, its height at least 0), the rows after it
        // are as filled (lighter by the fairing when it left at once, from a
        // start above 115 km; later by a coast that ended in its first step).
        for (std::size_t j = 1; j <= index && !m.FreiflugStartVorgabe.aktiv; ++j)
            FUZZ_PRUEFE(zustand_gleich(halt.Aufstiegsdaten[j], voll.Aufstiegsdaten[j], j < index),
                        wo + "the stopped run's " + zeile_text(j) + " is not the complete run's");
        const double huelle = halt.Aufstiegsergebnis.HuelleAbgetrennt ? m.Verkleidung : 0.0;
        for (std::size_t j = index + 1; j < zeilen; ++j) {
            TAufstiegssimRecord gefuellt = roh.Aufstiegsdaten[j];
            gefuellt.Masse -= huelle;
            FUZZ_PRUEFE(zustand_gleich(halt.Aufstiegsdaten[j], gefuellt, true, !m.FreiflugStartVorgabe.aktiv),
                        wo + "the stopped run changed " + zeile_text(j));
        }
    }
    m.Einfach = einfach_gewaehlt;
    if (!gefuellt_einmal)
        return 0;

    // A per-stage run.
    if (f.stufenlauf < m.Stufenzahl) {
        TAufstiegslauf stufe;
        const bool leer = !(m.VollM[static_cast<std::size_t>(f.stufenlauf)] > 0);
        try {
            const bool lief = StufenbahnRechnen(m, stufe, programm, f.stufenlauf, f.dt);
            FUZZ_PRUEFE(lief != leer, "a per-stage run of an empty stage, or none of a filled one");
            if (lief) {
                lauf_pruefen(stufe, stufe.Aufstiegsdaten.size(), "per-stage run");
                // Up to the last burnout of its stages it flies the whole
                // vehicle's masses (unless the whole vehicle is refused).
                TAufstiegslauf ganz;
                bool ganz_gefuellt = true;
                try {
                    AufstiegsdatenFuellen(m, ganz, std::clamp(m.Stufenzahl, 1, 6), f.dt);
                } catch (const Rechenfehler&) {
                    ganz_gefuellt = false;
                }
                const double t_ende = LetzterBrennschluss(m, stufe.Zeitplan, f.stufenlauf);
                for (std::size_t j = 0; ganz_gefuellt && j < ganz.Aufstiegsdaten.size() &&
                                        j < stufe.Aufstiegsdaten.size() && ganz.Aufstiegsdaten[j].t <= t_ende;
                     ++j)
                    FUZZ_PRUEFE(bits_gleich(stufe.Aufstiegsdaten[j].Masse, ganz.Aufstiegsdaten[j].Masse),
                                "the per-stage run's " + zeile_text(j) + " while its stages burn has the mass " +
                                    fuzz::zeige(stufe.Aufstiegsdaten[j].Masse) + ", the whole vehicle's " +
                                    fuzz::zeige(ganz.Aufstiegsdaten[j].Masse));
            }
        } catch (const Rechenfehler& e) {
            FUZZ_PRUEFE(!leer && *e.what() != '\0', "a per-stage run refused without a text");
        }
    }

    // Trials on kept rows, at the designer's step (0.01 or 0.04 s), so on a
    // vehicle whose stage times are shrunk to at most 30 s: the second
    // trial as a fresh run.
    if (f.vorlage) {
        TAufstiegsmodell k = m;
        double spanne = 0;
        for (std::size_t i = 1; i <= 6; ++i)
            spanne = std::max(spanne, std::fabs(k.Zuendzeiten[i]) + k.Dauer[i]);
        const double faktor = spanne > 30.0 ? 30.0 / spanne : 1.0;
        for (std::size_t i = 1; i <= 6; ++i) {
            k.Zuendzeiten[i] *= faktor;
            k.Dauer[i] *= faktor;
        }
        TZeilenvorlage vorlage;
        TAufstiegslauf wieder, frisch;
        try {
            EinzelSimulation(k, wieder, programm, vorlage);
            EinzelSimulation(k, wieder, f.programm2, vorlage);
            EinzelSimulation(k, frisch, f.programm2);
        } catch (const Rechenfehler&) {
            return 0;  // a refused vehicle
        }
        gleiche_laeufe(wieder, frisch, "kept rows");
    }
    return 0;
}
