#include "missions/earth_moon/erde_mond.hpp"

#include <algorithm>
#include <cmath>

#include "charts/xygrafik.hpp"
#include "core/eingabepruefung.hpp"
#include "core/planetentabelle.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "core/simulation/simulation_bericht.hpp"
#include "core/sincos_hoehe.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"

using zahlen::Format;

double ErdeMondMondmasse() { return Mondtabelle[0].Masse; }
double ErdeMondMondradius() { return Mondtabelle[0].Radius; }

Eingabefehler ErdeMondPruefen(const ErdeMondEingabe& e)
{
    using namespace eingabepruefung;
    return ErsterFehler({Zahl(e.StartV, "StartV", "Die Startgeschwindigkeit"),
                         Zahl(e.Startdistanz, "Startdistanz", "Das Perigäum"),
                         Positiv(e.Simdauer, "Simdauer", "Die Simulationsdauer"),
                         Zahl(e.Zieldistanz, "Zieldistanz", "Der Zielabstand"),
                         Zahl(e.Monddistanz, "Monddistanz", "Der Offset"),
                         Zahl(e.Enddistanz, "Enddistanz", "Die Simulationsdistanz"),
                         Positiv(e.Schrittweite, "Schrittweite", "Die Schrittweite")});
}

Eingabefehler ZieldistanzPruefen(const ErdeMondEingabe& e)
{
    if (e.Simtyp == 2)
        return {"Simulationstyp muss Vorbeiflug sein, Bahn muss Mond erreichen!", "Simtyp"};
    return {};
}

double ErdeMondStartabstand(const ErdeMondEingabe& e) { return e.Startdistanz * kEmFaktor + kEmErdradius; }

Eingabefehler EnddistanzPruefen(const ErdeMondEingabe& e, double abstand)
{
    if (e.Simtyp != 0 || e.Enddistanz * kEmFaktor > abstand)
        return {};
    return {Format("Die Raumsonde ist bereits %.1n km vom Erdmittelpunkt entfernt, mindestens so weit wie die "
                   "Simulationsdistanz von %.0n km: bei „Abbruch wenn Zieldistanz erreicht“ bliebe nichts zu "
                   "rechnen. Bitte die Simulationsdistanz vergrößern oder eine andere Simulationsart wählen.",
                   {abstand / kEmFaktor, e.Enddistanz}),
            "Enddistanz"};
}

namespace {
// The end distance's circle lies at or inside the Earth's surface.
bool im_erdinnern(const ErdeMondEingabe& e) { return e.Enddistanz * kEmFaktor <= kEmErdradius; }
}  // namespace

Eingabefehler MondkreisPruefen(const ErdeMondEingabe& e)
{
    if (im_erdinnern(e))
        return {Format("Die Simulationsdistanz von %.0n km liegt innerhalb der Erde (Erdradius %.1n km): der Mond "
                       "würde auf eine Kreisbahn in der Erde gesetzt. Bitte die Simulationsdistanz vergrößern.",
                       {e.Enddistanz, kEmErdradius / kEmFaktor}),
                "Enddistanz"};
    const double start = ErdeMondStartabstand(e);
    if (e.Enddistanz * kEmFaktor <= start)
        return {Format("Die Raumsonde startet %.1n km vom Erdmittelpunkt entfernt, mindestens so weit wie die "
                       "Simulationsdistanz von %.0n km: der Mond würde auf eine Kreisbahn am Start der Raumsonde "
                       "oder innerhalb davon gesetzt. Bitte die Simulationsdistanz vergrößern oder das Perigäum "
                       "verkleinern.",
                       {start / kEmFaktor, e.Enddistanz}),
                "Enddistanz"};
    return {};
}

Eingabefehler ErdinneresPruefen(const ErdeMondEingabe& e)
{
    if (im_erdinnern(e))
        return {Format("Die Simulationsdistanz von %.0n km liegt innerhalb der Erde (Erdradius %.1n km). Bitte "
                       "die Simulationsdistanz vergrößern.",
                       {e.Enddistanz, kEmErdradius / kEmFaktor}),
                "Enddistanz"};
    return {};
}

Eingabefehler ErdeMondBerechnenPruefen(const ErdeMondEingabe& e)
{
    // Item 2 leaves the Moon at its default start.
    return e.Simtyp != 2 ? MondkreisPruefen(e) : ErdinneresPruefen(e);
}

ErdeMondZustand::ErdeMondZustand()
{
    SimTypeVorbelegen(MondSim);
    HimmelskoerperLeeren(MondSonde);
    HimmelskoerperLeeren(Mondkoerper);
}

double BenoetigteStartgeschwindigkeit(double dE, double h)
{
    Terde erde(true);
    erde.Setperigaeum(h);
    erde.Setapogaeum(dE);
    return std::trunc(erde.Ellipsengeschwindigkeit(h) + 1);
}

std::string StartgeschwindigkeitFrage(const ErdeMondEingabe& e)
{
    if (e.Simtyp != 0)
        return {};
    const double v = BenoetigteStartgeschwindigkeit(e.Enddistanz, e.Startdistanz);
    if (!(e.StartV < v))
        return {};
    return Format("Die Startgeschwindigkeit %n m/s ist kleiner als die benötigte Startgeschwindigkeit %n m/s.\r"
                  "Soll sie angepasst werden?",
                  {e.StartV, v});
}

void ErdeMondVorgaben(const ErdeMondEingabe& e, ErdeMondZustand& z)
{
    TSimType& s = z.MondSim;
    SimTypeVorbelegen(s);
    s.Faktor = kEmFaktor;
    s.Masse = kEmErdmasse;
    s.Radius = kEmErdradius;
    s.Step = e.Schrittweite;
    s.Startgeschwindigkeit = e.StartV;
    s.CurrentVelocity = e.StartV;
    s.Wegepunkte = e.Grafiken;
    s.Maxzeit = e.Simdauer * 86400;
    s.Abbruchzeit = 0;
    s.Mindist = kEmMondabstand * kEmFaktor;
    s.zielentfernung = e.Enddistanz * kEmFaktor;
    s.Maxentfernung = e.Enddistanz * kEmFaktor;
    if (e.Simtyp == 0)
        s.Abbruchkriterium = DistanzErreicht;
    else if (e.Simtyp == 1 || e.Simtyp == 2)
        s.Abbruchkriterium = Zeitdauererreicht;
    s.NachInnen = false;
    s.Distoffset = (e.Monddistanz + ErdeMondMondradius()) * kEmFaktor;
    s.Wegepunkteintervall = 100;
    Zwischenbahnenliste.clear();
}

void SondeStartzustand(const ErdeMondEingabe& e, ErdeMondZustand& z)
{
    Himmelskoerper& k = z.MondSonde;
    HimmelskoerperLeeren(k);
    k.Px = -ErdeMondStartabstand(e);
    k.vy = e.StartV;
    // No least distance the probe never came to: its first step sets it,
    // also from farther than 1e9 m.
    k.Minimum = 1e20;
    k.Maximum = 0;
}

void MondStartzustand(ErdeMondZustand& z)
{
    Himmelskoerper& m = z.Mondkoerper;
    HimmelskoerperLeeren(m);
    m.Px = -(kEmMondabstand * kEmFaktor + kEmErdradius);
    // The circular speed at 384403 km above the surface of the orbit
    // classes' Earth.
    const Terde erde(true);
    m.vy = erde.Kreisbahngeschwindigkeit(kEmMondabstand);
    m.Maximum = kEmMondabstand * kEmFaktor + kEmErdradius;
    m.Masse = ErdeMondMondmasse();
    m.Radius = ErdeMondMondradius() * kEmFaktor;
}

namespace {

// A run refused for its inputs stops the command with the run's message.
void lauf_pruefen()
{
    if (LetzterLauf().Grund == Laufende::Eingabefehler)
        throw Rechenfehler(LetzterLauf().Meldung);
}

// The note of a finished run, where its end is not plain from the report.
std::string lauf_hinweis(const TSimType& s)
{
    switch (LetzterLauf().Grund) {
    case Laufende::Abbruch:
    case Laufende::Schrittlimit:
        return LetzterLauf().Meldung;
    case Laufende::Zeitlimit:
        if (s.Abbruchkriterium == DistanzErreicht)
            return "Die Simulationsdauer ist abgelaufen, bevor die Raumsonde die Simulationsdistanz erreicht hat.";
        return {};
    case Laufende::Aufschlag:
        // The run puts a probe that hits the Earth on its surface.
        if (s.Currentdistance <= s.Radius)
            return "Die Raumsonde schlägt auf der Erde auf.";
        return {};
    default:
        return {};
    }
}

// The coast to the end distance, with the time in Abbruchzeit.
void kuesten(ErdeMondZustand& z)
{
    z.MondSim.Abbruchkriterium = DistanzErreicht;
    z.MondSim.Abbruchzeit = ZeitBisAbstand(z.MondSonde, z.MondSim);
    lauf_pruefen();
}

// The Moon on its circle for the coasted probe `sonde` (nothing when the
// coast ran out of time).
void mond_setzen(Himmelskoerper& mond, const Himmelskoerper& sonde, const TSimType& s)
{
    if (std::isfinite(s.Abbruchzeit))
        SondeInErdKreisbahnSetzen(mond, sonde, s);
}

// √(((√2 − 1)·v_k)² + MindVFlucht²), v_k the circular speed around the
// Moon at the closest approach.
double kreisbahndifferenz(const ErdeMondZustand& z)
{
    const double vk = Tsonne::KreisbahnGeschw(z.Mondkoerper.Masse, z.MondSim.Mindist);
    const double a = (std::sqrt(2.0) - 1) * vk;
    return std::sqrt(a * a + z.MondSim.MindVFlucht * z.MondSim.MindVFlucht);
}

// C3 of an open orbit at its periapsis, km²/s².
double c3(const TOrbitalelements& b)
{
    const double vp = Tsonne::Ellipsengeschwindigkeit(kEmErdmasse, b.Peri, b.apo, b.Peri);
    return Tsonne::Getc3(kEmErdmasse, b.Peri, vp) / 1e6;
}

// A run for the report or the table keeps its own least and greatest
// distance to the Moon: from 1e20 and 0, so that neither is a preset (the
// Moon's distance, the end distance) the probe never came to, and the
// values at the least distance are the run's. The offset iteration keeps
// the preset least distance: it tells it that a trial missed the Moon.
void eigene_extreme(TSimType& s)
{
    s.Mindist = 1e20;
    s.Maxentfernung = 0;
}

// The value of the report row `label`, where there is one.
void wert_setzen(const TextListe& l, TextListe& w, const std::string& label, const std::string& wert)
{
    for (std::size_t i = 0; i < l.size() && i < w.size(); ++i)
        if (l[i] == label)
            w[i] = wert;
}

void lauf(ErdeMondZustand& z)
{
    ErdeMondSimulation(z.MondSonde, z.Mondkoerper, z.MondSim);
    lauf_pruefen();
    // A run that met a surface put the probe on it: on the Earth it has the
    // Earth's radius as its distance, otherwise it lies on the Moon.
    z.Aufschlag = LetzterLauf().Grund != Laufende::Aufschlag ? ErdeMondAufschlag::Keiner
                  : z.MondSim.Currentdistance <= z.MondSim.Radius ? ErdeMondAufschlag::Erde
                                                                   : ErdeMondAufschlag::Mond;
}

}  // namespace

void MondPlatzieren(ErdeMondZustand& z)
{
    kuesten(z);
    mond_setzen(z.Mondkoerper, z.MondSonde, z.MondSim);
}

std::string ErdeMondBerechnen(const ErdeMondEingabe& e, ErdeMondZustand& z, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(ErdeMondPruefen(e));
    FehlerWerfen(ErdeMondBerechnenPruefen(e));
    ErdeMondVorgaben(e, z);
    SondeStartzustand(e, z);
    MondStartzustand(z);
    if (e.Simtyp != 2)
        MondPlatzieren(z);
    ErdeMondVorgaben(e, z);
    SondeStartzustand(e, z);
    return ErdeMondBerichten(e, z, tab);
}

std::string ErdeMondBerichten(const ErdeMondEingabe& e, ErdeMondZustand& z, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(ErdeMondPruefen(e));
    TextListe l, w;
    l.push_back("Bahn bei Simulationsbeginn:");
    w.push_back("");
    TSimType& s = z.MondSim;
    BahnelementeAusHimmelskoerper(z.MondSonde, s.Startbahn, kEmErdmasse);
    BahnBericht(l, w, s.Startbahn, false, kEmErdradius);
    ErdeMondVorgaben(e, z);
    eigene_extreme(s);
    lauf(z);
    const std::string hinweis = lauf_hinweis(s);

    // The report counts the approach from the Moon's surface; the end
    // distance and its preset are the probe's height above the Earth, as in
    // the orbit blocks and the table's "Enddistanz".
    s.Radius = z.Mondkoerper.Radius;
    SimulationsBericht(l, w, s);
    s.Radius = kEmErdradius;
    const auto hoehe = [](double abstand) { return Format("%.1n km", {(abstand - kEmErdradius) / kEmFaktor}); };
    wert_setzen(l, w, "Entfernung bei Sim-Ende:", hoehe(s.Currentdistance));
    wert_setzen(l, w, "Vorgabe Maximalentfernung:", hoehe(s.zielentfernung));
    // The least and greatest distance of the settings block are this run's
    // distances to the Moon, beside the end distance from the Earth and the
    // whole flight's "Minimaldistanz Mond:" below: their labels say so.
    for (std::string& label : l) {
        if (label == "Minimaldistanz:")
            label = "Minimaldistanz Mond in diesem Lauf:";
        else if (label == "Maximaldistanz:")
            label = "Maximaldistanz Mond in diesem Lauf:";
    }
    l.push_back("Bahn bei Simulationsende:");
    w.push_back("");
    BahnBericht(l, w, s.Endbahn, false, kEmErdradius);

    const std::size_t n = std::min(l.size(), w.size());
    erg::SetGridHeader(tab, {l[0], w[0]});
    for (std::size_t i = 1; i < n; ++i)
        erg::AddGridRow(tab, {l[i], w[i]});
    const Himmelskoerper& sonde = z.MondSonde;
    const double rm = z.Mondkoerper.Radius;
    erg::AddGridRow(tab,
                    {"Minimaldistanz Mond:", Format("%.1n km", {HoeheUeberOberflaeche(sonde.Minimum, rm) / 1000})});
    erg::AddGridRow(tab, {"Maximaldistanz Mond:", Format("%.1n km", {(sonde.Maximum - rm) / 1000})});
    erg::AddGridRow(tab, {"Differenz zur Kreisbahngeschwindigkeit:", Format(" %.1n m/s", {kreisbahndifferenz(z)})});
    if (s.Startbahn.apo < 0)
        erg::AddGridRow(tab, {"Solares C3 Startbahn:", Format(" %.1n km²/s²", {c3(s.Startbahn)})});
    if (s.Endbahn.apo < 0)
        erg::AddGridRow(tab, {"Solares C3 Endbahn:", Format(" %.1n km²/s²", {c3(s.Endbahn)})});
    if (s.Endbahn.apo > 0) {
        const double p = s.Endbahn.Periode;
        if (p > kEmMondperiode)
            erg::AddGridRow(tab, {"Teiler zur Mondumlaufbahn", Format("%.4n", {p / kEmMondperiode})});
        else if (p < kEmMondperiode)
            erg::AddGridRow(tab, {"Teiler zur Mondumlaufbahn", Format("%.4n", {kEmMondperiode / p})});
    }
    erg::AdjustTableWidth(tab);
    return hinweis;
}

std::string ErdeMondWeiter(const ErdeMondEingabe& e, ErdeMondZustand& z, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(ErdeMondPruefen(e));
    switch (z.Aufschlag) {
    case ErdeMondAufschlag::Mond:
        throw Rechenfehler("Die Raumsonde ist auf dem Mond aufgeschlagen und liegt auf seiner Oberfläche: "
                           "von dort kann nicht weitergerechnet werden. Bitte mit „Berechnen“ neu beginnen.");
    case ErdeMondAufschlag::Erde:
        throw Rechenfehler("Die Raumsonde ist auf der Erde aufgeschlagen und liegt auf ihrer Oberfläche: "
                           "von dort kann nicht weitergerechnet werden. Bitte mit „Berechnen“ neu beginnen.");
    case ErdeMondAufschlag::Keiner:
        break;
    }
    FehlerWerfen(EnddistanzPruefen(e, Laenge2D(z.MondSonde.Px, z.MondSonde.Py)));
    // The Moon stays where the run left it; the distance is the preset.
    FehlerWerfen(ErdinneresPruefen(e));
    return ErdeMondBerichten(e, z, tab);
}

// ---------------------------------------------------------------------------
// Charts

void VorbeiflugKm()
{
    for (TMesswerte* liste : {&SondenWegpunkte, &PlanetenWegpunkte, &SondenBahnpunkte, &PlanetenBahnpunkte})
        for (TMessrecord& p : *liste) {
            p.X /= 1000;
            p.Y /= 1000;
        }
}

void VorbeiflugGrafikBahnen()
{
    GrafikReset();
    GrafikSetGroesse(700, 700, 2, 3, true);
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetFormat("%.0f", "%.0f");
    GrafikSetRunden(true, true);
    GrafikSetAspekt(1);
    GrafikSetTitel("Simulation Mondvorbeiflug", "km", "km");
    GrafikAddSerie(PlanetenBahnpunkte, 0xFF0000, "Bahn Mond");
    GrafikAddSerie(SondenBahnpunkte, 255, "Bahn Sonde");
    GrafikZeichnenAspekt();
}

bool VorbeiflugGrafikMond(double mondradius_m)
{
    if (SondenWegpunkte.size() < 2)
        return false;
    // The reset first: it would put back the switches and titles set
    // before it.
    GrafikReset();
    GrafikSetAspekt(1);
    GrafikSetGroesse(700, 700, 2, 3, true);
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetRunden(true, true);
    // The points are km (VorbeiflugKm), so are the axes.
    GrafikSetTitel("Swing-By Simulation Planetozentrisch", "km", "km");
    TMesswerte weg;
    const std::size_t n = std::min(SondenWegpunkte.size(), PlanetenWegpunkte.size());
    weg.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        weg.push_back({SondenWegpunkte[i].X - PlanetenWegpunkte[i].X, SondenWegpunkte[i].Y - PlanetenWegpunkte[i].Y,
                       SondenWegpunkte[i].Farbe});
    GrafikAddSerie(std::move(weg), 255, "Weg Raumsonde");
    TMesswerte scheibe;
    const double r = mondradius_m / 1000;
    for (int i = 0; i < 360; ++i)
        scheibe.push_back({r * SinGrad(i), r * CosGrad(i), 0x800000});
    GrafikAddSerie(std::move(scheibe), 0x800000, "Erdmond");
    GrafikZeichnenAspekt();
    return true;
}

// ---------------------------------------------------------------------------
// Offset iteration

OffsetErgebnis OffsetIteration(const ErdeMondEingabe& e, ErdeMondZustand& z, double o, double ziel)
{
    FehlerWerfen(ErdeMondPruefen(e));
    FehlerWerfen(MondkreisPruefen(e));
    OffsetErgebnis r;
    r.Offset = o;
    const double rm = ErdeMondMondradius();
    double x0 = (o + rm) * 1000;
    double x1 = 2 * x0;
    const double soll = (ziel + rm) * 1000;

    ErdeMondVorgaben(e, z);
    SondeStartzustand(e, z);
    MondStartzustand(z);
    const Himmelskoerper mond_start = z.Mondkoerper;
    const TSimType sim_start = z.MondSim;
    const Himmelskoerper sonde_start = z.MondSonde;
    kuesten(z);
    const Himmelskoerper sonde_gekuestet = z.MondSonde;
    TSimType sim_gekuestet = z.MondSim;

    // One trial: the Moon placed with the offset x (m), the probe from its
    // start; the closest approach to the Moon's centre (m).
    auto versuch = [&](double x) {
        sim_gekuestet.Distoffset = x;
        z.Mondkoerper = mond_start;
        mond_setzen(z.Mondkoerper, sonde_gekuestet, sim_gekuestet);
        z.MondSim = sim_start;
        z.MondSim.Distoffset = x;
        z.MondSonde = sonde_start;
        lauf(z);
        return z.MondSim.Mindist;
    };
    const auto abgebrochen = [&] {
        r.Offset = o;
        r.Gefunden = false;
        r.Hinweis = "Die Iteration wurde abgebrochen; der Offset bleibt unverändert.";
        return r;
    };

    double letztes = x0;
    double y0 = 0;
    do {
        ++r.Durchgaenge;
        y0 = versuch(x0);
        if (SimulationAbgebrochen())
            return abgebrochen();
        const double y1 = versuch(x1);
        if (SimulationAbgebrochen())
            return abgebrochen();
        const double neu = LineareUmkehrinterpolation(x0, x1, y0, y1, soll);
        if (!std::isfinite(neu)) {
            // Both trials gave the same approach (the probe misses the Moon
            // either way): no slope to follow.
            r.Offset = letztes / 1000 - rm;
            r.Gefunden = r.Durchgaenge > 1;
            r.Hinweis = Format("Die Iteration findet keine Steigung: beide Versuche ergeben dieselbe "
                               "Minimaldistanz zum Mond. Der Offset bleibt beim letzten gültigen Wert %.2n km.",
                               {r.Offset});
            return r;
        }
        letztes = neu;
        x0 = neu;
        x1 = 1.1 * neu;
    } while (std::fabs(y0 - soll) >= 10 && r.Durchgaenge < 11);
    r.Offset = letztes / 1000 - rm;
    r.Gefunden = true;
    return r;
}

// ---------------------------------------------------------------------------
// Table

const std::vector<std::string>& ErdeMondParameter()
{
    static const std::vector<std::string> p = {"Startgeschwindigkeit", "StartAbstand", "Offset", "Dauer",
                                               "Start-V, Offset angepasst", "Minimaldistanz"};
    return p;
}

const std::vector<std::string>& ErdeMondAusgaben()
{
    static const std::vector<std::string> a = {"Altes\rApogäum",     "Differenz\rMondflucht ", "Monddistanz",
                                               "Enddistanz",         "Endgeschwindigkeit",     "Neues\rPerigäum",
                                               "Neues\rApogäum",     "Differenz\rKreisbahn",   "Periode",
                                               "Teiler zur\rMondbahn", "Zeit bis Mond"};
    return a;
}

Eingabefehler ErdeMondTabellePruefen(const ErdeMondEingabe& e, const ErdeMondTabellenwahl& w)
{
    if (w.Parameter < 0 || w.Parameter >= static_cast<int>(ErdeMondParameter().size()))
        return {"Bitte wählen Sie aus, was verändert werden soll.", "Selektionsliste"};
    if (auto f = eingabe::BereichFehler(w.Startwert, w.Endwert, w.stepwert))
        return {*f, "stepwert"};
    if (w.Parameter == 3 && !(w.Startwert > 0))
        return {"Die Simulationsdauer muss größer als 0 sein: der Bereich beginnt bei 0 oder darunter!", "Startwert"};
    // Every row places the Moon, whatever the run type. The sweep over
    // "StartAbstand" takes the values of the range in the table's steps;
    // the greatest of them starts the probe farthest out.
    ErdeMondEingabe zeile = e;
    if (w.Parameter == 1)
        zeile.Startdistanz = eingabe::BereichsWerte(w.Startwert, w.Endwert, w.stepwert).back();
    return MondkreisPruefen(zeile);
}

namespace {

const char* const kParameterformat[] = {"%.0n m/s", "%.0n km", "%.0n km", "%.1n Tage", "%.1n m/s", "%.1n km"};

std::string ausgabe(int i, const ErdeMondZustand& z)
{
    const TSimType& s = z.MondSim;
    switch (i) {
    case 0: return Format("%n km", {(s.Startbahn.apo - s.Radius) / s.Faktor});
    case 1: return Format("%.1n m/s", {s.MindVFlucht});
    case 2: return Format("%n km", {HoeheUeberOberflaeche(s.Mindist, z.Mondkoerper.Radius) / s.Faktor});
    case 3: return Format("%n km", {(s.Currentdistance - s.Radius) / s.Faktor});
    case 4: return Format("%.1n m/s", {s.CurrentVelocity});
    case 5: return Format("%n km", {(s.Endbahn.Peri - s.Radius) / s.Faktor});
    case 6: return Format("%n km", {(s.Endbahn.apo - s.Radius) / s.Faktor});
    case 7: return Format(" %.1n m/s", {kreisbahndifferenz(z)});
    case 8: return Tsonne::Sectostr(s.Endbahn.Periode, true);
    case 9: {
        const double p = s.Endbahn.Periode;
        return Format("%.4n", {s.Endbahn.apo <= 0 || p <= kEmMondperiode ? kEmMondperiode / p : p / kEmMondperiode});
    }
    default: return Tsonne::Sectostr(s.Abbruchzeit, true);
    }
}

// The note after a table on the values whose offset iteration found no
// slope (at most five named).
std::string ohne_steigung_hinweis(const std::vector<std::string>& werte)
{
    if (werte.empty())
        return {};
    std::string liste;
    for (std::size_t i = 0; i < werte.size() && i < 5; ++i)
        liste += (i ? ", " : "") + werte[i];
    if (werte.size() > 5)
        liste += ", …";
    const bool einer = werte.size() == 1;
    const std::string anzahl =
        einer ? std::string("einen Wert") : Format("%d Werte", {static_cast<long long>(werte.size())});
    return "Für " + anzahl + " (" + liste +
           ") fand die Offset-Iteration keine Steigung: beide Versuche ergaben dieselbe Minimaldistanz zum Mond. " +
           (einer ? "Diese Zeile ist" : "Diese Zeilen sind") + " mit dem letzten gültigen Offset gerechnet.";
}

}  // namespace

std::string ErdeMondTabelle(const ErdeMondEingabe& e, ErdeMondZustand& z, const ErdeMondTabellenwahl& w,
                            erg::TErgebnisTabelle& tab, const std::function<void(const std::string&)>& fortschritt)
{
    FehlerWerfen(ErdeMondPruefen(e));
    FehlerWerfen(ErdeMondTabellePruefen(e, w));
    const std::vector<std::string>& namen = ErdeMondAusgaben();
    std::vector<int> spalten;
    std::vector<std::string> kopf = {ErdeMondParameter()[static_cast<std::size_t>(w.Parameter)]};
    for (std::size_t i = 0; i < namen.size(); ++i)
        if (i < w.Ausgaben.size() && w.Ausgaben[i]) {
            spalten.push_back(static_cast<int>(i));
            kopf.push_back(namen[i]);
        }
    erg::SetGridHeader(tab, kopf);

    const std::string abgebrochen = "Die Tabelle wurde abgebrochen; die Zeilen bis dahin sind erhalten.";
    std::vector<std::string> ohne_steigung;
    ErdeMondEingabe f = e;
    // u = basis + k · step, counted from the last raised value, so rounding
    // neither adds nor drops a value at the end of the range.
    double basis = w.Startwert;
    long long k = 0;
    double u = basis;
    do {
        switch (w.Parameter) {
        case 0:
        case 4: {
            const double noetig = BenoetigteStartgeschwindigkeit(f.Enddistanz, f.Startdistanz);
            if (u < noetig) {
                u = basis = noetig;
                k = 0;
            }
            f.StartV = u;
            break;
        }
        case 1: f.Startdistanz = u; break;
        case 2: f.Monddistanz = u; break;
        case 3: f.Simdauer = u; break;
        default: f.Zieldistanz = u; break;
        }
        // Without a slope the iteration keeps the last finite offset; the
        // row is computed with it and its value named after the table.
        bool steigungslos = false;
        if (w.Parameter == 4 || w.Parameter == 5) {
            const OffsetErgebnis o = OffsetIteration(f, z, f.Monddistanz, f.Zieldistanz);
            if (SimulationAbgebrochen())
                break;
            steigungslos = !o.Hinweis.empty();
            f.Monddistanz = o.Offset;
        }
        const std::string wert = Format(kParameterformat[w.Parameter], {u});
        if (fortschritt)
            fortschritt("Rechne mit " + wert);
        ErdeMondVorgaben(f, z);
        SondeStartzustand(f, z);
        MondStartzustand(z);
        MondPlatzieren(z);
        ErdeMondVorgaben(f, z);
        SondeStartzustand(f, z);
        eigene_extreme(z.MondSim);
        lauf(z);
        if (SimulationAbgebrochen())
            break;
        std::vector<std::string> zeile = {wert};
        for (int i : spalten)
            zeile.push_back(ausgabe(i, z));
        erg::AddGridRowStrings(tab, zeile);
        if (steigungslos)
            ohne_steigung.push_back(wert);
        u = basis + static_cast<double>(++k) * w.stepwert;
    } while (u <= w.Endwert + w.stepwert * 1e-9);
    erg::AdjustTableWidth(tab);
    std::string hinweis = SimulationAbgebrochen() ? abgebrochen : std::string();
    if (const std::string s = ohne_steigung_hinweis(ohne_steigung); !s.empty())
        hinweis += (hinweis.empty() ? "" : "\n") + s;
    return hinweis;
}
