#include "lowthrust/sail/sonnensegelsim.hpp"

#include <cmath>
#include <string_view>

#include "charts/achsentitel.hpp"
#include "charts/bahnplots.hpp"
#include "charts/grafikauswahl.hpp"
#include "charts/xygrafik.hpp"
#include "core/eingabepruefung.hpp"
#include "core/keepalive.hpp"
#include "core/planetentabelle.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "core/simulation/simulation_bericht.hpp"
#include "core/simulation/simulation_niedrigschub.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"
#include "lowthrust/sail/sonnensegel.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"
#include "shell/ausgabe/schubbahngrafik.hpp"
#include "shell/ausgabe/variationstabelle.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"

using zahlen::Format;

namespace {

// The curve colours of the outputs ($BBGGRR), by output item.
constexpr int kAusgabefarben[10] = {0xFF0000, 0x800000, 0x808000, 0x0000FF, 0x000080,
                                    0x00FFFF, 0x00FF00, 0x008000, 0x800080, 0x808080};

bool ist_zeit(int ausgabe) { return ausgabe == 0 || ausgabe == 1; }

}  // namespace

SegelUmgebung SegelUmgebung::Aktuell()
{
    SegelUmgebung u;
    u.F = ZentralkoerperEinheitFaktor;
    u.R = ZentralkoerperRadiusMeter;
    u.Masse = ZentralkoerperMasse;
    u.Art = ZentralkoerperArt;
    u.Index = ZentralkoerperIndex;
    u.SFU = SonnensegelSFU;
    u.Ap = SonnensegelAp;
    u.Zwischenbahnen = ZeichneZwischenbahnen;
    u.ZwischenbahnenIntervall = AnzahlZwischenbahnen;
    u.Wegepunktintervall = ::Wegepunktintervall;
    return u;
}

bool SegelUmgebung::Sonne() const
{
    return Art == ASonneInKM || Art == ASonneInAE ||
           (Art == APlanet && Index == static_cast<int>(Planetnamen::TheSonne));
}

SegelZustand& SegelZustandGlobal()
{
    static SegelZustand z;
    return z;
}

void SegelTabellenwerte::Leeren()
{
    for (auto& s : Spalten)
        s.clear();
}

SegelTabellenwerte& Segeltabelle()
{
    static SegelTabellenwerte t;
    return t;
}

Eingabefehler SegelSimPruefen(const SegelSimEingabe& e)
{
    const struct {
        double wert;
        const char* feld;
        const char* name;
    } felder[] = {{e.Startentfernung, "Startentfernung", "Startentfernung"},
                  {e.Zielentfernung, "Zielentfernung", "Zielentfernung"},
                  {e.startgeschwindigkeit, "startgeschwindigkeit", "Startgeschwindigkeit"},
                  {e.Simdauer, "Simdauer", "Simulationsdauer"},
                  {e.Segelflaeche, "Segelflaeche", "Fläche"},
                  {e.Startgewicht, "Startgewicht", "Startgewicht"},
                  {e.setpvalue, "setpvalue", "Schrittweite"},
                  {e.Reflexion, "Reflexion", "Reflexion"}};
    for (const auto& f : felder) {
        // Beyond the common limit of inputs the run overflows (a sail of
        // 1E308 m² ends "INF Mill. km" away). The duration has its own limit.
        const double grenze =
            std::string_view(f.feld) != "Simdauer" ? kGroessterEingabewert : eingabepruefung::kOhneGrenze;
        if (Eingabefehler z = eingabepruefung::Zahl(f.wert, f.feld, std::string("Der Wert „") + f.name + "“", grenze))
            return z;
    }
    if (!(e.setpvalue > 0))
        return {"Die Schrittweite muss größer als 0 s sein.", "setpvalue"};
    if (!(e.Startgewicht > 0))
        return {"Das Startgewicht muss größer als 0 kg sein.", "Startgewicht"};
    if (Eingabefehler f = eingabepruefung::NichtNegativ(e.Simdauer, "Simdauer", "Die Simulationsdauer"))
        return f;
    // The start distance counts from the surface: below 0 the probe would
    // start inside the body.
    if (Eingabefehler f = eingabepruefung::StartUeberDerOberflaeche(e.Startentfernung, "Startentfernung"))
        return f;
    return {};
}

namespace {

// A central body with a mass, a display unit and a radius.
Eingabefehler koerper_pruefen(const SegelUmgebung& u)
{
    namespace p = eingabepruefung;
    const p::Meldung kein_koerper{
        "Der Zentralkörper hat keine gültige Masse. Bitte wählen Sie ihn unter „Vorgaben“ → „Himmelskörper“."};
    return ErsterFehler({p::Positiv(u.Masse, kein_koerper), p::Positiv(u.F, kein_koerper), p::Zahl(u.R, kein_koerper)});
}

}  // namespace

Eingabefehler SegelUmgebungPruefen(const SegelUmgebung& u)
{
    if (Eingabefehler f = koerper_pruefen(u))
        return f;
    // Around a planet, a moon or a freely entered body the sail law would
    // take that body for the Sun: its light pressure grows without bound
    // near the body (72 million km in 1000 s at 4,87E24 kg and 6900 km).
    if (!u.Sonne() && !u.Erde())
        return {"Das Sonnensegel fliegt nur um die Sonne oder die Erde. Bitte wählen Sie unter „Vorgaben“ → "
                "„Himmelskörper“ „Sonne (Mill km)“, „Sonne (AE)“ oder „Erde“.",
                {}};
    return {};
}

void SegelEingabenLesen(const SegelSimEingabe& e, const SegelUmgebung& u,
                        const TIonentriebwerkSimEinstellungen& settings, TSimType& sim)
{
    sim.Faktor = u.F;
    sim.Masse = u.Masse;
    sim.Radius = u.R;
    TIonentriebwerkType& it = sim.Ionentriebwerk;
    it.BetriebBeiBerErde = u.Erde();
    sim.Step = e.setpvalue;
    sim.Startgeschwindigkeit = e.startgeschwindigkeit;
    sim.zielentfernung = e.Zielentfernung * u.F + u.R;
    sim.Maxzeit = e.Simdauer * 86400.0;
    sim.Clearwegepunkte = true;
    sim.Sonnensegel.Masse = e.Startgewicht;
    sim.Sonnensegel.Flache = e.Segelflaeche;
    sim.Sonnensegel.Reflexion = e.Reflexion / 100.0;
    sim.Sonnensegel.SFU = u.SFU;
    sim.Sonnensegel.Ap = u.Ap;
    it.Settings = settings;
    it.Betriebszeit = 0;
    sim.Gesamtzeit = 0;
    sim.NachInnen = e.Zielentfernung < e.Startentfernung;
    it.Zwischenbahnen = u.Zwischenbahnen;
    it.ZwischenbahnenIntervall = u.ZwischenbahnenIntervall;
    sim.Wegepunkteintervall = u.Wegepunktintervall * 3600;
}

void SegelStartzustand(Himmelskoerper& sonde, const TSimType& sim, double Px, double Py, double vx, double vy)
{
    HimmelskoerperLeeren(sonde);
    sonde.Radius = sim.Radius;
    sonde.Px = Px;
    sonde.Py = Py;
    sonde.Pz = 0;
    sonde.vx = vx;
    sonde.vy = vy;
    sonde.vz = 0;
    sonde.Maximum = std::sqrt(Px * Px + Py * Py);
}

namespace {

// The values at the least distance r of a state with speed v at time t.
void annaeherung_setzen(TSimType& sim, double r, double v, double t)
{
    sim.Mindist = r;
    sim.MindistV = v;
    sim.Reisedauerplanet = t;
    sim.MindVFlucht = Fluchtgeschwindigkeit(r, sim.Masse) - v;
}

}  // namespace

double SegelFreiflug(Himmelskoerper& sonde, TSimType& sim, double ziel, bool& aufschlag)
{
    const double T = sim.Abbruchzeit;
    // A sail flight that ended on the surface has nothing to coast: no
    // coast path, the whole time is the sail's.
    aufschlag = false;
    if (OberflaecheErreicht(sim)) {
        SondenBahnpunkte.clear();
        return std::trunc(T);
    }
    // The coast is part of the run: the least and greatest distance of the
    // sail flight go on over it (the coast counts them in the probe's
    // Minimum and Maximum, its start and end included).
    const double mindist = sim.Mindist, maxentfernung = sim.Maxentfernung;
    const double minimum = sonde.Minimum, maximum = sonde.Maximum;
    sonde.Minimum = 1e20;
    sonde.Maximum = 0;
    const Himmelskoerper start = sonde;
    // The record then holds the coast's start and end orbit (the chart's
    // "Startbahn" and "Endbahn", the sweep's orbit columns). The coast ends
    // on the body's surface instead of flying on through it.
    sim.Wegepunkte = true;
    sim.Abbruchkriterium = DistanzErreicht;
    sim.Maxentfernung = ziel;
    const TSimType vorgaben = sim;
    FreiflugSimulation(sonde, sim, sim.Radius, Oberflaechenstopp::AufDerOberflaeche);
    aufschlag = LetzterLauf().Grund == Laufende::Aufschlag;
    const double gesamt = T + sim.Abbruchzeit;

    const double kuesten_min = sonde.Minimum, kuesten_max = sonde.Maximum;
    sonde.Minimum = std::fmin(minimum, kuesten_min);
    sonde.Maximum = std::fmax(maximum, kuesten_max);
    sim.Maxentfernung = std::fmax(maxentfernung, kuesten_max);
    sim.Mindist = mindist;
    if (kuesten_min < mindist) {
        if (kuesten_min >= sim.Currentdistance) {
            // Closest at the coast's end (on the surface, or where an inward
            // coast reached its target).
            annaeherung_setzen(sim, sim.Currentdistance, sim.CurrentVelocity, gesamt);
        } else {
            // Closest at a periapsis passed on the way: the same coast again
            // from its start, without a path, stopped at the first step that
            // begins there. That step's state before its move is the one.
            Himmelskoerper k = start;
            TSimType w = vorgaben;
            w.Wegepunkte = false;
            w.Clearwegepunkte = false;
            w.NachInnen = true;
            w.Maxentfernung = std::nextafter(kuesten_min, HUGE_VAL);
            FreiflugSimulation(k, w, w.Radius, Oberflaechenstopp::AufDerOberflaeche);
            const double h = w.Step;
            if (LetzterLauf().Grund == Laufende::Kriterium)
                annaeherung_setzen(sim, kuesten_min, Laenge2D(k.vx - k.ax * h, k.vy - k.ay * h),
                                   T + w.Abbruchzeit - h);
            else  // stopped before it got there: the distance without its values
                annaeherung_setzen(sim, kuesten_min, std::nan(""), std::nan(""));
        }
    }
    return std::trunc(gesamt);
}

double SegelKreisgeschwindigkeitStart(double startentfernung, const SegelUmgebung& u)
{
    return Tsonne::KreisbahnGeschw(u.Masse, startentfernung * u.F + u.R);
}

Eingabefehler SegelKreisgeschwindigkeitPruefen(double startentfernung, const SegelUmgebung& u)
{
    namespace p = eingabepruefung;
    if (Eingabefehler f = ErsterFehler({p::Zahl(startentfernung, "Startentfernung", "Der Wert „Startentfernung“"),
                                        p::StartUeberDerOberflaeche(startentfernung, "Startentfernung"),
                                        koerper_pruefen(u)}))
        return f;
    // sqrt(G M / r) is INF at the centre of a body without radius.
    if (!p::IstPositiv(SegelKreisgeschwindigkeitStart(startentfernung, u)))
        return {"Für diese Startentfernung gibt es keine gültige Kreisbahngeschwindigkeit: Ihr Abstand vom "
                "Mittelpunkt des Zentralkörpers muss größer als 0 sein.",
                "Startentfernung"};
    return {};
}

double SegelKreisgeschwindigkeit(const TSimType& sim)
{
    // The Earth measured from its centre, or the Sun, with their own masses.
    const Tsonne sonne(true);
    const Terde erde(false);
    const double km = sim.Currentdistance / 1000.0;
    return sim.Ionentriebwerk.BetriebBeiBerErde ? erde.Kreisbahngeschwindigkeit(km)
                                                : sonne.Kreisbahngeschwindigkeit(km);
}

namespace {

void sail_lauf_pruefen()
{
    if (LetzterLauf().Grund == Laufende::Eingabefehler)
        throw Rechenfehler(LetzterLauf().Meldung);
}

}  // namespace

void SegelLauf(SegelZustand& z, SegelStart start, const SegelSimEingabe& e, const SegelUmgebung& u,
               const TIonentriebwerkSimEinstellungen& settings, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(SegelSimPruefen(e));
    FehlerWerfen(SegelUmgebungPruefen(u));
    if (start == SegelStart::Weiter && !z.Gelaufen)
        throw Rechenfehler("Es gibt noch keine berechnete Bahn, an die angeschlossen werden kann. Bitte zuerst "
                           "„Basisberechnung“ wählen.");
    if (start == SegelStart::Gesichert && !z.Gesichert)
        throw Rechenfehler("Es ist keine Bahn gesichert. Bitte zuerst „Sichere Bahndaten“ wählen.");

    TSimType sim = z.Segelsim;
    SegelEingabenLesen(e, u, settings, sim);
    sim.Wegepunkte = true;
    Himmelskoerper sonde;
    switch (start) {
        case SegelStart::Basis:
            SegelStartzustand(sonde, sim, -(e.Startentfernung * u.F + u.R), 0, 0, e.startgeschwindigkeit);
            break;
        case SegelStart::Weiter:
            SegelStartzustand(sonde, sim, z.Segelsonde.Px, z.Segelsonde.Py, z.Segelsonde.vx, z.Segelsonde.vy);
            break;
        case SegelStart::Gesichert:
            SegelStartzustand(sonde, sim, z.SegelsondeGesichert.Px, z.SegelsondeGesichert.Py,
                              z.SegelsondeGesichert.vx, z.SegelsondeGesichert.vy);
            break;
    }

    SonnensegelFlugSimulation(sonde, sim);
    sail_lauf_pruefen();

    // The coast, when there is one, is part of the run: the report tells
    // the run from the sail flight's start to the coast's end, as the
    // sweep's rows do. "Simulationsdauer" is the sail flight's time,
    // "Missionszeit mit Freiflugphase" the whole; the end orbit, the end
    // distance and speed, the circular-speed difference and the least and
    // greatest distance are those of the run's end, after the coast.
    TextListe l1, w1, l2, w2;
    BahnBericht(l1, w1, sim.Startbahn, true, sonde.Radius);
    z.AngetriebenerWeg = SondenBahnpunkte;
    if (sim.Ionentriebwerk.Settings.ffreiflug) {
        const double T = sim.Abbruchzeit;
        bool aufschlag = false;
        sim.Gesamtzeit = SegelFreiflug(sonde, sim, e.Zielentfernung * u.F + u.R, aufschlag);
        sim.Abbruchzeit = T;
    }
    BahnBericht(l2, w2, sim.Endbahn, true, sonde.Radius);
    TextListe l, w;
    // The report's "davon angetrieben:" would give the whole time as the
    // sail's: the record as the sail flight left it has none.
    TSimType bericht = sim;
    bericht.Gesamtzeit = 0;
    SimulationsBericht(l, w, bericht);
    // With a coast the preset greatest distance is the coast's target as
    // typed (height above the surface); "Maximaldistanz:" keeps the greatest
    // distance reached, which can lie beyond it when the sail passed it.
    if (sim.Ionentriebwerk.Settings.ffreiflug)
        for (std::size_t i = 0; i < l.size(); ++i)
            if (l[i] == "Vorgabe Maximalentfernung:")
                w[i] = Format("%.1n %s", {e.Zielentfernung, FaktorEinheit(sim.Faktor)});
    // Without a coast the duration text would be empty: the row says 0 s.
    l.push_back("Missionszeit mit Freiflugphase");
    w.push_back(sim.Ionentriebwerk.Settings.ffreiflug ? Tsonne::Sectostr(sim.Gesamtzeit, true) : "0 s");
    // The end distance as "Entfernung bei Sim-Ende:" gives it, above the
    // surface; no unit text, as the row always had.
    double kx, ky, dx, dy;
    l.push_back(Format("Differenz zur Kreisgeschwindigkeit bei %.1n %s:",
                       {(sim.Currentdistance - sim.Radius) / sim.Faktor, ""}));
    w.push_back(Format("%.1n m/s",
                       {KreisbahnDifferenzKomponenten(sonde, SegelKreisgeschwindigkeit(sim), kx, ky, dx, dy)}));

    z.Segelsonde = sonde;
    z.Segelsim = sim;
    z.Gelaufen = true;

    erg::ClearGrid(tab);
    const std::size_t bahnzeilen = std::max(l1.size(), l2.size());
    tab.SetColCount(3);
    tab.SetRowCount(static_cast<int>(bahnzeilen + l.size()));
    tab.SetFixedRows(0);
    tab.SetFixedCols(0);
    for (std::size_t i = 0; i < l1.size(); ++i) {
        tab.SetCell(0, static_cast<int>(i), l1[i]);
        tab.SetCell(1, static_cast<int>(i), w1[i]);
    }
    for (std::size_t i = 0; i < l2.size(); ++i) {
        if (tab.Cell(0, static_cast<int>(i)).empty())
            tab.SetCell(0, static_cast<int>(i), l2[i]);
        tab.SetCell(2, static_cast<int>(i), w2[i]);
    }
    for (std::size_t i = 0; i < l.size(); ++i) {
        tab.SetCell(0, static_cast<int>(bahnzeilen + i), l[i]);
        tab.SetCell(1, static_cast<int>(bahnzeilen + i), w[i]);
    }
    erg::DeleteEmptyGridRows(tab);
    erg::AutoSizeGridColumns(tab);
}

std::vector<double> SegelSweepWerte(double a, double b, double c)
{
    if (!(c > 0) || b < a)
        return {a};
    std::vector<double> w = eingabe::BereichsWerte(a, b, c);
    if (w.empty())
        w.push_back(a);
    return w;
}

std::string SegelSweepTitel(double v, double b) { return Format("Rechne mit %.1n (bis %.1n)", {v, b}); }

bool SegelTabellenwerteBerechnen(SegelZustand& z, const SegelSimEingabe& e, const SegelUmgebung& u,
                                 const TIonentriebwerkSimEinstellungen& settings, int item, double a, double b,
                                 double c, SegelTabellenwerte& t,
                                 const std::function<void(double v, double b)>& fortschritt)
{
    FehlerWerfen(SegelSimPruefen(e));
    FehlerWerfen(SegelUmgebungPruefen(u));
    const std::vector<double> werte = SegelSweepWerte(a, b, c);
    // A varied start distance is checked as the field is, before anything
    // runs: below 0 the probe would start inside the body.
    if (item == 2)
        for (const double v : werte)
            FehlerWerfen(eingabepruefung::StartUeberDerOberflaeche(v, "Startentfernung"));
    t.Leeren();
    const double F = u.F, R = u.R;
    t.Faktor = F;
    for (const double v : werte) {
        if (fortschritt)
            fortschritt(v, b);
        KeepAlive();
        if (SimulationAbgebrochen())
            return false;
        TSimType& sim = z.Segelsim;
        SegelEingabenLesen(e, u, settings, sim);
        Himmelskoerper& sonde = z.Segelsonde;
        SegelStartzustand(sonde, sim, -(e.Startentfernung * F + R), 0, 0, e.startgeschwindigkeit);
        sim.Wegepunkte = true;
        // The plot dialog's waypoint interval taken as seconds here.
        sim.Wegepunkteintervall = u.Wegepunktintervall;
        sim.Ionentriebwerk.Zwischenbahnen = false;
        TIonentriebwerkSimEinstellungen& s = sim.Ionentriebwerk.Settings;
        switch (item) {
            case 0: sim.Sonnensegel.Flache = v; break;
            case 1:
                sim.Startgeschwindigkeit = v;
                sonde.vx = 0;
                sonde.vy = v;
                break;
            // The direction of the stop tests stays that of the two fields.
            case 2: SegelStartzustand(sonde, sim, -(v * F + R), 0, 0, e.startgeschwindigkeit); break;
            case 3: sim.zielentfernung = v * F + R; break;
            case 4: s.EntfernungStart = v * F + R; break;
            case 5: s.EntfernungEnde = v * F + R; break;
            case 6: s.Perihel = v * F + R; break;
            case 7: s.Aphel = v * F + R; break;
            default: break;
        }
        SonnensegelFlugSimulation(sonde, sim);
        sail_lauf_pruefen();
        if (s.ffreiflug) {
            const double T = sim.Abbruchzeit;
            // The coast ends at the field's target, also when the target is
            // the swept input.
            bool aufschlag = false;
            sim.Gesamtzeit = SegelFreiflug(sonde, sim, e.Zielentfernung * F + R, aufschlag);
            sim.Abbruchzeit = T;
        }
        z.Gelaufen = true;

        double kx, ky, dx, dy;
        const double vc = SegelKreisgeschwindigkeit(sim);
        const double werte[10] = {v,
                                  sim.Abbruchzeit,
                                  sim.Gesamtzeit,
                                  (sim.Currentdistance - R) / F,
                                  sim.CurrentVelocity,
                                  (sim.Endbahn.Peri - R) / F,
                                  (sim.Endbahn.apo - R) / F,
                                  KreisbahnDifferenzKomponenten(sonde, vc, kx, ky, dx, dy),
                                  ((sim.Endbahn.apo + sim.Endbahn.Peri) / 2.0 - R) / F,
                                  0.0};
        for (std::size_t k = 0; k < 10; ++k)
            t.Spalten[k].push_back(werte[k]);
    }
    return true;
}

void SegelTabelleSchreiben(const SegelTabellenwerte& t, int item, const std::vector<bool>& ausgaben,
                           erg::TErgebnisTabelle& tab)
{
    erg::ClearGrid(tab);
    VariationsTabelleSchreiben(t.Spalten, item, ausgaben, SegelParameterTexte(), SegelAusgabeTexte(), ist_zeit, tab);
}

std::string SegelParameterEinheit(int item, double F)
{
    switch (item) {
        case 0: return "m²";
        case 1: return "m/s";
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7: return SchubbahnEinheit(F);
        default: return "";
    }
}

std::string SegelAusgabeEinheit(int ausgabe, double F)
{
    switch (ausgabe) {
        case 0:
        case 1: return "Tage";
        case 3:
        case 6: return "m/s";
        case 2:
        case 4:
        case 5:
        case 7: return SchubbahnEinheit(F);
        default: return "";
    }
}

int SegelSweepGrafik(const SegelTabellenwerte& t, int item, const std::vector<bool>& ausgaben)
{
    GrafikReset();
    GrafikSetGroesse(800, 800, 2, 3, true);
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetRunden(false, true);
    const auto& parameter = SegelParameterTexte();
    const bool gewaehlt = item >= 0 && item < static_cast<int>(parameter.size());
    const std::string name = gewaehlt ? parameter[static_cast<std::size_t>(item)] : "";
    const double F = t.Faktor;
    GrafikSetTitel(Format("Diagramm über %s", {name}),
                   gewaehlt ? GrafikAchsentitel(GrafikGroesse{name, SegelParameterEinheit(item, F)}) : "",
                   GrafikAchsentitel(VariationsGroessen(ausgaben, SegelAusgabeTexte(),
                                                        [F](int i) { return SegelAusgabeEinheit(i, F); })));
    VariationsSerienZeichnen(t.Spalten, ausgaben, SegelAusgabeTexte(), kAusgabefarben, ist_zeit);
    return GrafikAnzahlSerien();
}

int SegelBahngrafik(const SegelZustand& z, const SegelSimEingabe& e, const SegelUmgebung& u)
{
    SchubbahnRahmen r;
    r.Titel = "Sonnensegelsimulation Sonnensystem";
    r.F = z.Segelsim.Faktor > 0 ? z.Segelsim.Faktor : u.F;
    r.R = u.R;
    r.Startentfernung = e.Startentfernung;
    r.Zielentfernung = e.Zielentfernung;
    r.Koerperradius = u.Art != ASonneInKM && u.Art != ASonneInAE;
    return SchubbahnGrafik(z.Segelsim, z.AngetriebenerWeg, r);
}
