/*
 * Prepares, flies and reports an ion-drive run around one central body. The window's fields and
 * the body are checked first, then SimdatenSetzen converts them into the run record and
 * SondeSetzen places the probe from that record. IonenLauf drives this chain, adds the optional
 * coast through IonenFreiflug and writes the report into the table. The steps share the record and
 * probe in IonenLaufZustand and change them in place, and the global SondenBahnpunkte is reused
 * from phase to phase, so the order of the calls matters.
 */
#include "lowthrust/ion/ionensimulation.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "charts/grafikauswahl.hpp"
#include "core/eingabepruefung.hpp"
#include "core/konstanten.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "core/simulation/simulation_bericht.hpp"
#include "core/simulation/simulation_niedrigschub.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/simeinstellungen.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"

using zahlen::Format;

namespace {

// The Sun of the heliocentric speed differences: the window's Sun object,
// a Tsonne of the central-body classes' own mass (Tsonne::Sonnenmasse,
// 1.9891e30 kg), not the Sun of the runs (konst::Sonnenmasse).
constexpr double kSonnenobjektMasse = Tsonne::Sonnenmasse;

// Appends to both lists together, so that label i and value i end up in the same table row.
void zeile(TextListe& l, TextListe& w, std::string label, std::string wert)
{
    l.push_back(std::move(label));
    w.push_back(std::move(wert));
}

}  // namespace

IonenKoerper IonenKoerper::Aktuell()
{
    IonenKoerper k;
    k.F = ZentralkoerperEinheitFaktor;
    k.R = ZentralkoerperRadiusMeter;
    k.Masse = ZentralkoerperMasse;
    k.AbstandMeter = ZentralkoerperAbstandMeter;
    k.Art = ZentralkoerperArt;
    return k;
}

IonenProtokoll IonenProtokoll::Aktuell()
{
    // The `::` picks the program-wide variable; inside the class the bare name would mean the
    // member of the same name.
    return {ZeichneZwischenbahnen, AnzahlZwischenbahnen, ::Wegepunktintervall};
}

Eingabefehler IonenSimPruefen(const IonenSimEingabe& e)
{
    // All five names are feminine nouns, which lets the message put "Die " before each; `feld`
    // ties the error to its input field.
    const struct {
        double wert;
        const char* feld;
        const char* name;
    } felder[] = {{e.Startentfernung, "Startentfernung", "Startentfernung"},
                  {e.startgeschwindigkeit, "startgeschwindigkeit", "Startgeschwindigkeit"},
                  {e.Zielentfernung, "Zielentfernung", "Zielentfernung"},
                  {e.Simdauer, "Simdauer", "Simulationsdauer"},
                  {e.setpvalue, "setpvalue", "Schrittweite"}};
    for (const auto& f : felder) {
        // Beyond the common limit of inputs the run overflows (a speed or step
        // of 1E308 ends "INF Mill. km" away). The duration has its own limit.
        const double grenze =
            std::string_view(f.feld) != "Simdauer" ? kGroessterEingabewert : eingabepruefung::kOhneGrenze;
        if (Eingabefehler z = eingabepruefung::Zahl(f.wert, f.feld, std::string("Die ") + f.name, grenze))
            return z;
    }
    if (!(e.setpvalue > 0))
        return {"Die Schrittweite muss größer als 0 s sein.", "setpvalue"};
    if (Eingabefehler f = eingabepruefung::NichtNegativ(e.Simdauer, "Simdauer", "Die Simulationsdauer"))
        return f;
    // The start distance counts from the surface: below 0 the probe would
    // start inside the body.
    if (Eingabefehler f = eingabepruefung::StartUeberDerOberflaeche(e.Startentfernung, "Startentfernung"))
        return f;
    return {};
}

// Converts the window's units into metres and seconds. Fields not assigned here, such as
// Wegepunkte, keep what the record last held, so the callers set them after this call.
void SimdatenSetzen(const IonenSimEingabe& e, const IonenKoerper& k, const TIonentriebwerk& triebwerk,
                    const TIonentriebwerksModul& modul, const TIonentriebwerkSimEinstellungen& settings,
                    const IonenProtokoll& protokoll, bool NoUpdate, TSimType& sim)
{
    sim.Faktor = k.F;
    sim.Masse = k.Masse;
    TIonentriebwerkType& it = sim.Ionentriebwerk;
    // A display unit of exactly 1000 m sets the flag by which IonenLauf later chooses the mass for
    // its speed differences.
    it.BetriebBeiBerErde = k.F == 1000.0;
    it.AbstandvonSonne = k.AbstandMeter;
    sim.Radius = k.R;
    sim.Step = e.setpvalue;
    sim.Startgeschwindigkeit = e.startgeschwindigkeit;
    // A height above the surface in display units becomes a centre distance in metres: 400 with F
    // = 1000 and R = 6371000 gives 6771000.
    sim.zielentfernung = e.Zielentfernung * k.F + k.R;
    sim.Maxzeit = e.Simdauer * 86400.0;
    sim.Clearwegepunkte = true;
    it.Triebwerk = triebwerk;
    // With NoUpdate set, the total time already in the record survives; the operating time of the
    // drive restarts at 0 either way.
    if (!NoUpdate)
        sim.Gesamtzeit = 0;
    it.Modul = modul;
    it.Settings = settings;
    it.Betriebszeit = 0;
    // Both distances use the same unit and origin, so they compare directly; equal ones count as
    // outward.
    sim.NachInnen = e.Zielentfernung < e.Startentfernung;
    it.Zwischenbahnen = protokoll.Zwischenbahnen;
    it.ZwischenbahnenIntervall = protokoll.ZwischenbahnenIntervall;
    sim.Wegepunkteintervall = protokoll.Wegepunktintervall * 3600;
}

// Needs Faktor and Radius in `sim`, so SimdatenSetzen has to run first. The probe starts on the
// negative x axis with its whole speed along +y, at right angles to the radius, which makes the
// start point an apsis of the first orbit.
void SondeSetzen(const IonenSimEingabe& e, const TSimType& sim, Himmelskoerper& sonde)
{
    HimmelskoerperLeeren(sonde);
    sonde.Radius = sim.Radius;
    sonde.Px = -(e.Startentfernung * sim.Faktor + sim.Radius);
    sonde.Py = sonde.Pz = 0;
    sonde.vx = sonde.vz = 0;
    sonde.vy = e.startgeschwindigkeit;
    sonde.Maximum = std::fabs(sonde.Px);
}

double GesamteGeschwindigkeitsaenderung(const TIonentriebwerksModul& m, const TIonentriebwerk& t)
{
    // The rocket equation below would divide by zero for an empty mass, hence NaN. The impulse
    // enters as a speed: 1000 kg down to 500 kg at 30000 m/s gives ln 2 * 30000, about 20794 m/s.
    if (!(m.Gewicht > 0))
        return std::nan("");
    return std::log(m.Startgewicht / m.Gewicht) * t.SpezifischerImpuls;
}

double KreisgeschwindigkeitStart(const IonenSimEingabe& e, const IonenKoerper& k)
{
    return Tsonne::KreisbahnGeschw(k.Masse, e.Startentfernung * k.F + k.R);
}

Eingabefehler KreisgeschwindigkeitPruefen(const IonenSimEingabe& e, const IonenKoerper& k)
{
    namespace p = eingabepruefung;
    if (Eingabefehler f = ErsterFehler({p::Zahl(e.Startentfernung, "Startentfernung", "Die Startentfernung"),
                                        p::StartUeberDerOberflaeche(e.Startentfernung, "Startentfernung"),
                                        IonenKoerperPruefen(k)}))
        return f;
    // sqrt(G M / r) is INF at the centre of a body without radius.
    if (!p::IstPositiv(KreisgeschwindigkeitStart(e, k)))
        return {"Für diese Startentfernung gibt es keine gültige Kreisbahngeschwindigkeit: Ihr Abstand vom "
                "Mittelpunkt des Zentralkörpers muss größer als 0 sein.",
                "Startentfernung"};
    return {};
}

double EinflussphaereZiel(const IonenKoerper& k)
{
    return Einflussradius(k.Masse, konst::Sonnenmasse, k.AbstandMeter) / k.F;
}

Eingabefehler EinflussphaerePruefen(const IonenKoerper& k)
{
    // The body check comes first because the result is divided by F. It does not look at
    // AbstandMeter, so a bad distance only shows in the number test of the result.
    if (Eingabefehler f = IonenKoerperPruefen(k))
        return f;
    return eingabepruefung::Zahl(EinflussphaereZiel(k),
                                 {"Die Einflusssphäre des Zentralkörpers ist keine gültige Zahl (prüfen Sie seinen "
                                  "Abstand unter „Vorgaben“ → „Himmelskörper“). Die Zielentfernung bleibt "
                                  "unverändert.",
                                  "Zielentfernung"});
}

Eingabefehler IonenKoerperPruefen(const IonenKoerper& k)
{
    namespace p = eingabepruefung;
    const p::Meldung kein_koerper{"Der Zentralkörper hat keine gültige Masse. Bitte wählen Sie ihn unter „Vorgaben“ "
                                  "→ „Himmelskörper“ oder mit „Erde“ oder „Sonne“."};
    // The radius merely has to be a number, so a body of radius 0 passes;
    // KreisgeschwindigkeitPruefen therefore tests the resulting speed as well.
    return ErsterFehler({p::Positiv(k.Masse, kein_koerper), p::Positiv(k.F, kein_koerper), p::Zahl(k.R, kein_koerper)});
}

// The coast flies on the same record and probe as the powered phase. `ziel` is a centre distance
// in metres, and the record leaves here with the coast's stop criterion and path setting still in
// it.
void IonenFreiflug(IonenLaufZustand& z, double ziel)
{
    // The coast to the target distance above the surface, as the powered
    // phase counts it. Its start orbit is the powered end orbit; the run's
    // start orbit stays in the record.
    TSimType& sim = z.Simrecord;
    const TOrbitalelements startbahn = sim.Startbahn;
    const double t0 = sim.Abbruchzeit;
    // A powered flight that ended on the surface has nothing to coast.
    if (OberflaecheErreicht(sim)) {
        // Drops the powered points, which would otherwise pass for a coast path.
        SondenBahnpunkte.clear();
        sim.Gesamtzeit = std::trunc(t0);
        return;
    }
    sim.Wegepunkte = true;
    sim.Abbruchkriterium = DistanzErreicht;
    sim.Maxentfernung = ziel;
    // The coast ends on the surface too (the probe put on it, the end
    // distance the radius), and the flight's least distance (the report's
    // impact test) takes it in.
    FreiflugSimulation(z.Raumsonde, sim, sim.Radius, Oberflaechenstopp::AufDerOberflaeche);
    sim.Mindist = std::min(sim.Mindist, z.Raumsonde.Minimum);
    // Abbruchzeit holds the coast's duration at this point, so the sum must be formed before t0 is
    // put back. Truncating once keeps the fractions: 1000.6 s and 500.7 s give 1501, not 1500.
    sim.Gesamtzeit = std::trunc(t0 + sim.Abbruchzeit);
    sim.Abbruchzeit = t0;
    sim.Startbahn = startbahn;
}

void IonenLauf(IonenLaufZustand& z, const IonenSimEingabe& e, const IonenKoerper& k,
               const TIonentriebwerk& triebwerk, const TIonentriebwerksModul& modul,
               const TIonentriebwerkSimEinstellungen& settings, const IonenProtokoll& protokoll,
               erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(IonenSimPruefen(e));
    FehlerWerfen(IonenKoerperPruefen(k));
    TSimType& sim = z.Simrecord;
    Himmelskoerper& sonde = z.Raumsonde;
    const bool apsidenlauf = settings.Abbruchbedingung == kApsidenAbbruch;
    // The apsis run keeps the table until its report is written.
    if (!apsidenlauf)
        erg::ClearGrid(tab);
    SimdatenSetzen(e, k, triebwerk, modul, settings, protokoll, z.NoUpdate, sim);
    // Set after SimdatenSetzen, which leaves this switch alone; an apsis run logs no path points.
    sim.Wegepunkte = !apsidenlauf;
    SondeSetzen(e, sim, sonde);

    IonenantriebFlugSimulation(sonde, sim);
    // The flight reports a refused input through LetzterLauf instead of throwing. Leaving here
    // means no report is written, so an apsis run still has its old table.
    if (LetzterLauf().Grund == Laufende::Eingabefehler)
        throw Rechenfehler(LetzterLauf().Meldung);

    TextListe l, w;
    BahnBerichtKurz(l, w, sim.Startbahn, true, sonde.Radius);
    BahnBerichtKurz(l, w, sim.Endbahn, true, sonde.Radius);
    // Copied before the coast or the clear below touches the shared point list; the chart needs
    // both paths separately.
    z.AngetriebenerWeg = SondenBahnpunkte;

    if (sim.Ionentriebwerk.Settings.ffreiflug) {
        IonenFreiflug(z, Zielabstand(e, k));
        zeile(l, w, "Missionszeit mit Freiflugphase", Format("%s", {Tsonne::Sectostr(sim.Gesamtzeit, true)}));
    } else {
        SondenBahnpunkte.clear();
    }

    SimulationsBerichtKurz(l, w, sim);
    IonenantriebBericht(l, w, sim);

    // KreisbahnDifferenzKomponenten fills these four, but the report uses only its return value.
    double kx, ky, dx, dy;
    const double r = sim.Currentdistance;
    // Near a body the escape difference compares plain speeds: 10000 m/s where the circular speed
    // is 7000 gives 10000 - 9899.5 = 100.5 m/s, and a negative value means still bound. The other
    // branch takes the Sun object's mass instead of sim.Masse and gets both differences from the
    // velocity components.
    if (sim.Ionentriebwerk.BetriebBeiBerErde) {
        const double vc = Tsonne::KreisbahnGeschw(sim.Masse, r);
        zeile(l, w, "Differenz zur Kreisgeschwindigkeit bei Simende:",
              Format("%.1n m/s", {KreisbahnDifferenzKomponenten(sonde, vc, kx, ky, dx, dy)}));
        zeile(l, w, "Differenz zur Fluchtgeschwindigkeit bei Simende:",
              Format("%.1n m/s", {sim.CurrentVelocity - std::sqrt(2.0) * vc}));
    } else {
        const double vc = Tsonne::KreisbahnGeschw(kSonnenobjektMasse, r);
        zeile(l, w, "Differenz zur Kreisgeschwindigkeit bei Simende:",
              Format("%.1n m/s", {KreisbahnDifferenzKomponenten(sonde, vc, kx, ky, dx, dy)}));
        zeile(l, w, "Differenz zur Fluchtgeschwindigkeit bei Simende:",
              Format("%.1n m/s", {KreisbahnDifferenzKomponenten(sonde, std::sqrt(2.0) * vc, kx, ky, dx, dy)}));
    }
    // Reads the module and drive from the record, the copies the flight worked with, not from the
    // parameters.
    zeile(l, w, "Gesamte Geschwindigkeitsänderung:",
          Format("%.1n m/s", {GesamteGeschwindigkeitsaenderung(sim.Ionentriebwerk.Modul,
                                                                sim.Ionentriebwerk.Triebwerk)}));

    // For an apsis run this is the first clearing, now that the whole report is ready. Row 0
    // already holds data, so the table gets no fixed rows or columns.
    erg::ClearGrid(tab);
    tab.SetColCount(2);
    tab.SetRowCount(static_cast<int>(l.size()));
    tab.SetFixedRows(0);
    tab.SetFixedCols(0);
    for (std::size_t i = 0; i < l.size(); ++i) {
        tab.SetCell(0, static_cast<int>(i), l[i]);
        tab.SetCell(1, static_cast<int>(i), w[i]);
    }
    erg::AdjustTableWidth(tab);
}
