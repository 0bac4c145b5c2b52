/*
 * Follows a near-Earth object through time in three ways: a long run comparing the orbits with and
 * without the impulse, a fly-by that first searches for the edges between hitting and missing the
 * Earth, and an n-body run with an observer called during the integration. Each validates its
 * input, prepares a TSimType, hands it to a simulation routine and then writes the result table.
 * Part of the results arrives through shared state, namely LetzterLauf, NEODistanzVerlauf,
 * Zwischenbahnenliste and the chart, so it must be read before another run starts.
 */
#include "missions/neo/neo_impuls_simulation.hpp"

#include <cmath>

#include "charts/farbtabelle.hpp"
#include "charts/xygrafik.hpp"
#include "core/astmath.hpp"
#include "core/eingabepruefung.hpp"
#include "core/keepalive.hpp"
#include "core/konstanten.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"
#include "missions/neo/neo_objekt.hpp"

using erg::AddGridRow;
using zahlen::Format;

namespace {

constexpr double jahr = 365.0 * 86400.0;

std::string dauer(double s) { return Tsonne::Sectostr(s, true); }

void jahre_pruefen(double jahre)
{
    FehlerWerfen(eingabepruefung::Positiv(jahre, {"Die Simulationsdauer muss größer als 0 Jahre sein."}));
}

// A run of a search: its inputs refused end the command; so does the stop
// command (the results so far would be only half a search).
void suchlauf_pruefen()
{
    // Other reasons for ending count as a completed run, so the search goes on with its result.
    const Laufergebnis& l = LetzterLauf();
    if (l.Grund == Laufende::Eingabefehler)
        throw Rechenfehler(l.Meldung);
    if (l.Grund == Laufende::Abbruch || l.Grund == Laufende::Schrittlimit)
        throw Rechenfehler(l.Meldung);
}

}  // namespace

// ---------------------------------------------------------------------------
// Langzeit Simulation

double NeoLangzeitSchritt(double jahre)
{
    // The bounds belong to the finer step: exactly 10 years still uses 10 s, 10.5 years uses 100
    // s. At a fixed step this means the same 31,536,000 steps for 10 years, 100 years and 1000
    // years.
    if (jahre > 1000)
        return 10000;
    if (jahre > 100)
        return 1000;
    if (jahre > 10)
        return 100;
    return 10;
}

std::string NeoLangzeitSimulation(const NeoObjekt& o, const NeoImpulsEingabe& e, double jahre,
                                  const std::string& jahre_text, erg::TErgebnisTabelle& tab, NeoFortschritt* f)
{
    const NeoImpuls i = NeoImpulsDerEingabe(o, e);
    jahre_pruefen(jahre);
    // Both bodies start where their orbits reach the passage distance, so the impulse is already
    // contained in the second one and the run's time counts from there, not from the ignition.
    Himmelskoerper ohne = i.OrtVorher;
    Himmelskoerper mit = i.OrtNachher;
    TSimType sim;
    SimTypeVorbelegen(sim);
    sim.Step = NeoLangzeitSchritt(jahre);
    sim.Maxzeit = jahre * jahr;
    sim.Wegepunkte = true;
    if (f)
        f->lauf = &sim;
    NeoHinweise hinweise;
    NEOAnnaeherungSimulation(ohne, mit, sim);
    hinweise.Pruefen(true);
    // The second run gets the same bodies and the same sim as the first. After a stop it is
    // skipped, but the chart and the table below are still written from what exists.
    if (!SimulationAbgebrochen()) {
        ZweiKoerperBisEineAE(ohne, mit, sim);
        hinweise.Pruefen(false);
    }
    // sim is a local variable, so the progress record must not keep pointing at it once this
    // function has returned.
    if (f)
        f->lauf = nullptr;

    TMesswerte werte = NEODistanzVerlauf;
    GrafikReset();
    GrafikAddSerie(werte, 0x800000, "Positionsdifferenz");
    GrafikSetTitel(Format("NEO Bahnänderung %g m/s über %s Jahre", {e.dV, jahre_text}), "Jahre", "Δ-Position [km]");

    NeoVergleichKopf(tab);
    NeoPositionsdifferenz(tab, ohne, mit);
    erg::AdjustTableWidth(tab);
    return hinweise.Text;
}

// ---------------------------------------------------------------------------
// Simulation: the fly-by past the Earth

Himmelskoerper NeoVorbeiflugErde()
{
    Himmelskoerper erde;
    // Position and velocity are not assigned here: SondeInKreisbahnSetzen places the Earth before
    // each fly-by.
    HimmelskoerperLeeren(erde);
    erde.Name = "Erde";
    erde.Masse = 5.9722e24;
    erde.Radius = 6378100.0;
    return erde;
}

NeoVorbeiflug NeoVorbeiflugBerechnen(const NeoObjekt& o, const NeoImpulsEingabe& e, erg::TErgebnisTabelle& tab,
                                     NeoFortschritt* f)
{
    FehlerWerfen(NeoImpulsPruefen(o, e));
    const TOrbitalelements bahn = NeoBahn(o.Koerper);
    NeoVorbeiflug v;

    // The object at perihelion, in the x-y plane.
    Himmelskoerper n0;
    HimmelskoerperLeeren(n0);
    n0.Px = -bahn.Peri;
    // The object starts on the negative x axis at its perihelion, where the velocity is
    // perpendicular to the radius, so vy alone carries the speed. The inclination of the real
    // orbit does not enter this model.
    n0.vy = Tsonne::Ellipsengeschwindigkeit(konst::Sonnenmasse, bahn.Peri, bahn.apo, bahn.Peri);
    // n1 keeps the perihelion state from which each fly-by starts again, while n0 goes through the
    // flight-time run and then serves to place the Earth.
    const Himmelskoerper n1 = n0;

    TSimType r1;
    SimTypeVorbelegen(r1);
    r1.zielentfernung = e.Erdpassage * 1e9;
    r1.Maxentfernung = 2 * e.Erdpassage * 1e9;
    r1.Step = 10;
    // Copied before r1 is used for a run, so the fly-bys start from settings without that run's
    // results.
    const TSimType r2_vorlage = r1;

    // Flight time to the passage distance.
    if (f)
        f->lauf = nullptr;
    if (!NEOBisErdabstand(n0, r1))
        throw Rechenfehler(LetzterLauf().Meldung);
    v.Flugzeit = r1.Abbruchzeit;
    TSimType r2 = r2_vorlage;
    // The limit is one day beyond the undisturbed flight time; with the flight time alone a run
    // would be cut off just as the object arrives at the passage distance.
    r1.Maxzeit = r2.Maxzeit = v.Flugzeit + 86400;

    Himmelskoerper erde = NeoVorbeiflugErde();
    TSimType lauf;
    // Each search halves its interval until it is narrower than 100 km: 1,000,000 km needs 14
    // halvings and 2,000,000 km needs 15, both ending at about 61 km. The last 2 are the runs with
    // the impulse.
    constexpr int laeufe_gesamt = 14 + 15 + 2;
    int nummer = 0;
    // One fly-by with the Earth placed for the offset; the deflected ones
    // with the impulse of the fields.
    auto vorbeiflug = [&](double offset, bool mit_impuls) {
        if (f) {
            f->teil = nummer;
            f->teile = laeufe_gesamt;
            f->lauf = &lauf;
        }
        ++nummer;
        r1.Distoffset = offset;
        SondeInKreisbahnSetzen(erde, n0, r1);
        Himmelskoerper objekt = n1;
        // Starts each run from the clean settings, so no minimum or flag of the run before
        // remains. The variable itself stays the same, which keeps f->lauf pointing at the current
        // run.
        lauf = r2;
        if (mit_impuls) {
            TDVRecord& dv = lauf.Geschwindigkeitsaenderung;
            dv.AenderungDV = true;
            dv.Aenderungsbetrag = e.dV;
            dv.Aenderungswinkel = e.Winkelaenderung;
            dv.AenderungsDistanz = e.Zuendungsentfernung * 1e9;
        }
        NEOVorbeiflugSimulation(objekt, erde, lauf, v.werte);
        suchlauf_pruefen();
        if (f)
            f->lauf = nullptr;
    };

    GrafikReset();
    // Bisection for the offset at which a hit turns into a miss. On the left hits lie at the lower
    // end of the interval, on the right at the upper end, so the same test result moves opposite
    // bounds. A hit at 500000 on the left continues with 500000 to 1000000; a hit at -1000000 on
    // the right continues with -2000000 to -1000000. The last offset tried is returned, less than
    // 100 km from the edge.
    auto suche = [&](double lo, double hi, bool links) {
        double mid = 0;
        do {
            mid = lo + (hi - lo) / 2;
            vorbeiflug(mid, false);
            ++v.Laeufe;
            if (!v.werte.empty())
                GrafikAddSerie(v.werte, Farbkonstanten[GrafikAnzahlSerien() % Farbkonstanten.size()].farbe,
                               Format(links ? "Links %.0f km" : "Rechts %.0f km", {mid}));
            const bool treffer = lauf.Mindist < 0;
            if (treffer == links)
                lo = mid;
            else
                hi = mid;
        } while (hi - lo >= 100);
        return mid;
    };
    v.Links = suche(0, 1e6, true);
    v.Rechts = suche(-2e6, 0, false);

    erg::SetGridHeader(tab, {"Parameter", "Wert"});
    // lauf still holds the last run of the right-hand search, so the rows taken from it describe a
    // fly-by without the impulse. They have to be written before the loop below overwrites it.
    AddGridRow(tab, {"Flugzeit:", dauer(lauf.Abbruchzeit)});
    AddGridRow(tab, {"Einflussphäre links:", Format("%.0f km", {v.Links})});
    AddGridRow(tab, {"Einflussphäre rechts", Format("%.0f km", {v.Rechts})});
    AddGridRow(tab, {"Geschwindigkeit:", Format("%.0f m/s", {lauf.MindistV})});
    AddGridRow(tab, {"Exzessgeschwindigkeit:", Format("%.0f m/s", {lauf.MindVFlucht})});
    AddGridRow(tab, {"Perigäum", MioKmText(lauf.Startbahn.Peri)});
    AddGridRow(tab, {"Apogäum", MioKmText(lauf.Startbahn.apo)});
    AddGridRow(tab, {"Periode", dauer(lauf.Startbahn.Periode)});

    struct Seite {
        const char* titel;
        double offset;
        int farbe;
        const char* serie;
        const char* peri;
        const char* apo;
        const char* periode;
        double* distanz;
    };
    // Each offset is moved from the edge found by NeoErddurchmesser towards the side where the
    // search had hits: down on the left, up on the right. The impulse is thus tried on paths just
    // inside the edge.
    const Seite seiten[] = {
        {"Vorbeiflug links:", v.Links - NeoErddurchmesser, 0x800000, "Vorbeiflug vorher", "Perigäum neu",
         "Apogäum neu", "Periode neu", &v.DistanzLinks},
        {"Vorbeiflug rechts:", v.Rechts + NeoErddurchmesser, 0x8000, "Vorbeiflug nachher", "Perigäum neu:",
         "Apogäum neu:", "Periode neu:", &v.DistanzRechts},
    };
    for (const Seite& s : seiten) {
        // Refills lauf and v.werte for this side, so both must be read before the next pass. After
        // the loop v.werte belongs to the right-hand run, and that is the path the caller
        // receives.
        vorbeiflug(s.offset, true);
        if (!v.werte.empty())
            GrafikAddSerie(v.werte, s.farbe, s.serie);
        *s.distanz = lauf.Mindist;
        AddGridRow(tab, {s.titel});
        AddGridRow(tab, {"Geschwindigkeit:", Format("%.0f m/s", {lauf.MindistV})});
        AddGridRow(tab, {"Exzessgeschwindigkeit:", Format("%.0f m/s", {lauf.MindVFlucht})});
        // A hit leaves a negative height (the search reads it so); the row
        // shows the surface.
        AddGridRow(tab, {"Distanz:", Format("%.0f km", {HoeheUeberOberflaeche(lauf.Mindist)})});
        AddGridRow(tab, {s.peri, MioKmText(lauf.Endbahn.Peri)});
        AddGridRow(tab, {s.apo, MioKmText(lauf.Endbahn.apo)});
        AddGridRow(tab, {s.periode, dauer(lauf.Endbahn.Periode)});
    }
    erg::AdjustTableWidth(tab);
    if (f)
        f->lauf = nullptr;

    if (GrafikAnzahlSerien() >= 1) {
        // The Earth's outline in the chart's km, matching the radius in metres set in
        // NeoVorbeiflugErde.
        GrafikAddKreis(6378.1, false);
        GrafikSetTitel(Format("NEO Bahnänderung %g m/s in %g Mill km Distanz", {e.dV, e.Zuendungsentfernung}), "km",
                       "km");
    }
    return v;
}

// ---------------------------------------------------------------------------
// Geneue Simulation: n bodies

Himmelskoerper NeoSonne()
{
    Himmelskoerper s;
    HimmelskoerperLeeren(s);
    s.Name = "Sonne";
    s.Masse = konst::Sonnenmasse;
    // The touch test needs the radius (6.96e8 m), not the diameter.
    s.Radius = 6.96e8;
    return s;
}

Koerperarray NeoGenaueKoerper(const std::string& objekt, const std::string& erde,
                              const std::vector<std::string>& planeten)
{
    Koerperarray k;
    // The three extra places are for the object, the Earth and the Sun. Their order is a contract:
    // NeoGenaueSimulation and its observer take index 0 as the object, 1 as the Earth and the last
    // as the Sun.
    k.reserve(planeten.size() + 3);
    k.push_back(NeoKoerperLesen(objekt));
    k.push_back(NeoKoerperLesen(erde));
    for (const std::string& p : planeten)
        k.push_back(NeoKoerperLesen(p));
    k.push_back(NeoSonne());
    return k;
}

void NeoKoerpertabelle(const Koerperarray& koerper, erg::TErgebnisTabelle& tab)
{
    erg::SetGridHeader(tab, {"Name", "Masse", "Radius"});
    for (const Himmelskoerper& k : koerper)
        AddGridRow(tab, {k.Name, k.Masse, k.Radius});
    erg::AdjustTableWidth(tab);
}

namespace {

// What the step callback of the long run records: the impulse, the orbits at
// ten even times, the closest approach to the Earth and each approach closer
// than NeoVorbeiflugGrenze (its closest point). Allocates only when it
// records an orbit or an approach.
struct Langzeitbeobachter {
    struct Annaeherung {
        double zeit;
        double abstand;
    };
    int bahnen = 0;
    double naechste_bahn = 0;  // time of the next logged orbit
    double min_abstand2 = HUGE_VAL;
    double min_zeit = 0;
    bool in_annaeherung = false;
    Annaeherung aktuell{};
    std::vector<Annaeherung> annaeherungen;

    // Maxzeit and Anzahlbahnen must already be set in sim, because the first logging time is
    // computed from them at once.
    explicit Langzeitbeobachter(const TSimType& sim) { naechste_bahn = bahnzeit(sim, 1); }
    // In a run of 50 years with ten orbits, k = 1 falls at 5 years and k = 10 at the end.
    static double bahnzeit(const TSimType& sim, int k) { return sim.Maxzeit * k / sim.Anzahlbahnen; }

    bool operator()(Koerperarray& k, TSimType& sim)
    {
        Himmelskoerper& objekt = k[0];
        const Himmelskoerper& erde = k[1];
        TDVRecord& dv = sim.Geschwindigkeitsaenderung;
        if (!dv.Aernderungerfolgt) {
            sim.Currentdistance = Laenge3D(objekt.Px, objekt.Py, objekt.Pz);
            // The impulse fires at the first step found inside the ignition distance, measured
            // from the coordinate origin, so an object that starts inside gets it straight away.
            if (sim.Currentdistance < dv.AenderungsDistanz) {
                sim.CurrentVelocity = Laenge3D(objekt.vx, objekt.vy, objekt.vz);
                // At rest there is no direction to push along; the impulse is then left out but
                // still marked as done, so it is not tried again.
                if (sim.CurrentVelocity > 0) {
                    double ux = objekt.vx / sim.CurrentVelocity;
                    double uy = objekt.vy / sim.CurrentVelocity;
                    Drehen2D(ux, uy, dv.Aenderungswinkel * M_PI / 180.0);
                    objekt.vx += dv.Aenderungsbetrag * ux;
                    objekt.vy += dv.Aenderungsbetrag * uy;
                }
                dv.Aernderungerfolgt = true;
            }
        }

        // Squared distances: the root only for what is recorded.
        const double dx = objekt.Px - erde.Px, dy = objekt.Py - erde.Py, dz = objekt.Pz - erde.Pz;
        const double d2 = dx * dx + dy * dy + dz * dz;
        if (d2 < min_abstand2) {
            min_abstand2 = d2;
            min_zeit = sim.Abbruchzeit;
        }
        // The first step inside the limit opens an approach, closer steps replace its record and
        // the first step outside closes it. One pass thus yields one entry however many steps it
        // lasts.
        if (d2 < NeoVorbeiflugGrenze * NeoVorbeiflugGrenze) {
            const double d = std::sqrt(d2);
            if (!in_annaeherung || d < aktuell.abstand)
                aktuell = {sim.Abbruchzeit, d};
            in_annaeherung = true;
        } else if (in_annaeherung) {
            annaeherung_beenden();
        }

        // A loop and not a single test, because one long step can pass several logging times; each
        // of them still gets its entry.
        while (bahnen < sim.Anzahlbahnen && sim.Abbruchzeit >= naechste_bahn) {
            TOrbitalelements b;
            BahnelementeAusHimmelskoerper(objekt, b, k[sim.IndexBody].Masse);
            // Zeit carries the running number here, not seconds. The table turns it into years
            // with jahre * Zeit / 10, so number 3 of a 50-year run reads 15; ArgLat is likewise
            // read back there as a distance.
            b.Zeit = bahnen + 1;
            b.ArgLat = std::sqrt(min_abstand2);  // the closest approach so far, m
            Zwischenbahnenliste.push_back(b);
            ++bahnen;
            naechste_bahn = bahnzeit(sim, bahnen + 1);
        }
        return true;
    }
    void annaeherung_beenden()
    {
        if (in_annaeherung)
            annaeherungen.push_back(aktuell);
        in_annaeherung = false;
    }
    double min_abstand() const { return std::sqrt(min_abstand2); }
};

std::string datum(std::chrono::sys_days heute, double sekunden)
{
    // Part days are cut off: 129600 s is 1.5 days and gives the date one day after heute.
    const auto tage = static_cast<long long>(std::floor(sekunden / 86400.0));
    const std::chrono::year_month_day d{heute + std::chrono::days(tage)};
    return Format("%.2d.%.2d.%d", {static_cast<int>(static_cast<unsigned>(d.day())),
                                  static_cast<int>(static_cast<unsigned>(d.month())), static_cast<int>(d.year())});
}

void bahnzeile(erg::TErgebnisTabelle& tab, const std::string& name, const TOrbitalelements& b)
{
    AddGridRow(tab, {name, b.Peri / 1000, b.apo / 1000, b.Inklpi * astmath::GradProRad, dauer(b.Periode)});
}

}  // namespace

std::string NeoGenaueSimulation(Koerperarray koerper, const NeoImpulsEingabe& e, double jahre,
                                std::chrono::sys_days heute, erg::TErgebnisTabelle& tab, NeoFortschritt* f,
                                double schritt)
{
    if (koerper.size() < 3)
        throw Rechenfehler("Die Simulation braucht das Objekt, die Erde und die Sonne.");
    FehlerWerfen(eingabepruefung::Zahlen({e.dV, e.Winkelaenderung, e.Zuendungsentfernung},
                                         "Die Eingaben müssen gültige Zahlen sein."));
    jahre_pruefen(jahre);
    const TOrbitalelements bahn = NeoBahn(koerper[0]);
    NeoBahnPruefen(bahn, "Die Bahn des Objekts");
    FehlerWerfen(NeoAbstandPruefen(bahn, e.Zuendungsentfernung, "Den Zündungsabstand", "Zuendungsentfernung"));
    // The Sun is the last body, so the loops from 1 to below this index cover the Earth and the
    // planets and leave out the object and the Sun.
    const int sonne = static_cast<int>(koerper.size()) - 1;

    TSimType sim;
    SimTypeVorbelegen(sim);
    sim.Maxzeit = jahre * jahr;
    sim.Mindist = 1e20;
    // Without a given step the number of years is used as seconds: 10 years run at 10 s. Whatever
    // the duration, that makes 31,536,000 steps if the step stays fixed.
    sim.Step = schritt > 0 ? schritt : jahre;
    TDVRecord& dv = sim.Geschwindigkeitsaenderung;
    dv.AenderungDV = true;
    dv.Aernderungerfolgt = false;
    dv.Aenderungsbetrag = e.dV;
    dv.Aenderungswinkel = e.Winkelaenderung;
    dv.AenderungsDistanz = e.Zuendungsentfernung * 1e9;
    sim.Indexobjekt = 0;
    // Must be set before the observer is built, which divides by it. The table below has this ten
    // written into its year column, so the two must change together.
    sim.Anzahlbahnen = 10;
    sim.IndexBody = sonne;

    // Orbits of another run must not appear among this run's.
    Zwischenbahnenliste.clear();
    Zwischenbahnenliste.reserve(sim.Anzahlbahnen);
    Langzeitbeobachter beobachter(sim);
    beobachter.annaeherungen.reserve(16);
    if (f)
        f->lauf = &sim;
    // The lambda holds the observer by reference; a copy inside the callback would take the
    // recorded approaches with it.
    NKoerperSimulation(koerper, sim, [&beobachter](Koerperarray& k, TSimType& s) { return beobachter(k, s); });
    if (f)
        f->lauf = nullptr;
    NeoHinweise hinweise;
    hinweise.Pruefen(true);
    // A run can end while the object is still inside the limit; without this call that last
    // approach would be missing from the table.
    beobachter.annaeherung_beenden();

    erg::SetGridHeader(tab, {"Name\rZeitpunkt", "Minimalabstand\rPerihel", "Maximalabstand\rAphel",
                             "Letzter Abstand\rInklination", "Periode", "Minimaldistanz"});
    for (int i = 1; i < sonne; ++i) {
        Himmelskoerper& k = koerper[i];
        k.Currentdistance = Laenge3D(k.Px, k.Py, k.Pz);
        AddGridRow(tab, {k.Name, HoeheUeberOberflaeche(k.Minimum) / 1000, k.Maximum / 1000, k.Currentdistance / 1000});
    }
    bahnzeile(tab, "Ausgangsbahn", sim.Startbahn);
    for (const TOrbitalelements& b : Zwischenbahnenliste)
        AddGridRow(tab, {jahre * b.Zeit / 10, b.Peri / 1000, b.apo / 1000, b.Inklpi * astmath::GradProRad, dauer(b.Periode),
                         b.ArgLat / 1000});
    bahnzeile(tab, "Endbahn", sim.Endbahn);
    AddGridRow(tab, {"Körperbahnen"});
    for (int i = 1; i < sonne; ++i)
        bahnzeile(tab, koerper[i].Name, NeoBahn(koerper[i]));
    // The minimum starts at infinity and stays there if the observer was never called; the row is
    // then left out.
    if (std::isfinite(beobachter.min_abstand()))
        AddGridRow(tab, {"Minimale Annäherung nach " + dauer(beobachter.min_zeit),
                         Format("%.0n km", {beobachter.min_abstand() / 1000})});
    for (const auto& a : beobachter.annaeherungen)
        AddGridRow(tab, {"Vorbeiflug am " + datum(heute, a.zeit), Format("%.0n km", {a.abstand / 1000})});
    erg::AdjustTableWidth(tab);
    return hinweise.Text;
}

double NeoJahreLesen(const std::string& text)
{
    double jahre = 10;
    // Unreadable text falls back to 10 years, set again so that nothing left by the failed parse
    // counts. A readable zero or negative number is not replaced but refused by jahre_pruefen.
    if (!zahlen::TextZuZahl(text, jahre))
        jahre = 10;
    jahre_pruefen(jahre);
    return jahre;
}
