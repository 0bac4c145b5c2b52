#include "missions/insertion/einschwenken_tabellen.hpp"

#include <algorithm>
#include <cmath>

#include "charts/xygrafik.hpp"
#include "core/dvwerte.hpp"
#include "core/eingabepruefung.hpp"
#include "core/keepalive.hpp"
#include "core/konstanten.hpp"
#include "core/simulation/simulation.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"

using erg::AddGridRow;
using zahlen::Format;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Bounds of the narrowing searches: candidates of one pass, passes.
constexpr int kMaxKandidaten = 1000;
constexpr int kMaxDurchgaenge = 200;
constexpr int kMaxTabellenzeilen = 10000;

void zeige(const EinschwenkTitel& titel, const std::string& text)
{
    if (titel)
        titel(text);
}

// The position of the periapsis in degrees: the argument of periapsis, or
// the longitude of periapsis where a planar orbit has no argument.
double lage_des_peri(const TOrbitalelements& b)
{
    const double w = std::isnan(b.ArgPi) ? b.LonPer : b.ArgPi;
    return w * 180.0 / kPi;
}

// The burn fired at `winkel` degrees from the probe's velocity.
void brenne_mit_winkel(double winkel)
{
    dVWerte.Aenderungswinkel = winkel;
    dVWerte.ChangeSpeedvektor = winkelvorgabe;
}

// The preparation shared by the tables and searches: from it every
// evaluation starts with the same probe and planet. False when stopped.
bool einmal_vorbereiten(TEinschwenken& d, const ManoeverEingabe& e)
{
    return d.Vorbereiten(e) == EinschwenkVorbereitung::Bereit;
}

// One coast of the probe from where it stands, with or without the burn
// (`zuendung`), for at most twice the lead time or until `kriterium`.
void simulieren(TEinschwenken& d, Tabbruch kriterium, bool zuendung)
{
    TSimType& s = d.Einschwenksim;
    d.SimulationVorbelegen();
    s.Maxzeit = 2.0 * d.Vorlauf();
    s.Abbruchkriterium = kriterium;
    s.Geschwindigkeitsaenderung.AenderungDV = zuendung;
    EinschwenkSimulation(d.EinschwenkSonde, d.EinschwenkPlanet, s);
}

// The coast with burn from the saved probe and planet until the probe
// leaves the sphere of influence, and the planetocentric orbit it ends in.
void mit_zuendung(TEinschwenken& d)
{
    d.EinschwenkPlanet = d.GesicherterPlanet;
    d.EinschwenkSonde = d.GesicherteSonde;
    simulieren(d, VerlasseEinflussphaere, true);
    d.PlanetozentrischeBahn = d.PlanetozentrischeBahnBerechnen();
}

// The end of a table: the window's caption back, the columns fitted.
int tabelle_fertig(erg::TErgebnisTabelle& t, const EinschwenkTitel& titel, int zeilen)
{
    zeige(titel, kEinschwenkTitel);
    erg::AdjustTableWidth(t);
    return zeilen;
}

// One row of the angle and ignition tables.
void zeile_bahn(erg::TErgebnisTabelle& t, double x, const TEinschwenken& d, const TOrbitalelements& b)
{
    const TSimType& s = d.Einschwenksim;
    AddGridRow(t, {x, s.Mindist, s.MindVFlucht, (b.Peri - d.PlanetRadius) / 1000.0, (b.apo - d.PlanetRadius) / 1000.0,
                   lage_des_peri(b), Tsonne::Sectostr(b.Periode, true)});
}

// The narrowing of the two distance searches: candidates x from `lo` by
// `h` while x <= hi; then around the best b from b - h to b + h with a
// fifth of the step, until the step falls below 1. `pruefe(x)` evaluates a
// candidate and returns false when the search must end (stop command).
template <class Pruefe>
bool stufenweise(double lo, double hi, const double& bester, EinschwenkSuchergebnis& r, Pruefe pruefe)
{
    double h = (hi - lo) / 10.0;
    for (int pass = 0; pass < kMaxDurchgaenge; ++pass) {
        ++r.Durchgaenge;
        for (int i = 0; i < kMaxKandidaten; ++i) {
            const double x = lo + i * h;
            if (x > hi)
                break;
            ++r.Auswertungen;
            if (!pruefe(x, h))
                return false;
        }
        lo = bester - h;
        hi = bester + h;
        h = (hi - lo) / 10.0;
        if (!(h >= 1.0))
            break;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Tables

int EinschwenkWinkelTabelle(TEinschwenken& d, const ManoeverEingabe& e, EinschwenkWinkelBahn bahn,
                            erg::TErgebnisTabelle& t, const EinschwenkTitel& titel)
{
    // A planet the coast does not reach ends the table before it is touched.
    if (!einmal_vorbereiten(d, e))
        return 0;
    erg::SetGridHeader(t, {"Winkel:\rGrad", "Minimalabstand\rkm", "Min-Δv\rm/s", "Peri\rkm", "Apo\rkm",
                           "Lage des Peri\rGrad", "Umlaufsdauer"});
    int zeilen = 0;
    for (int i = 0; i <= 36; ++i) {
        const double winkel = 10.0 * i;
        zeige(titel, Format("Rechne mit %.0n Grad", {winkel}));
        brenne_mit_winkel(winkel);
        d.Einschwenkrechnung(false);
        if (SimulationAbgebrochen())
            break;
        // The planet radius comes off the solar orbit too.
        zeile_bahn(t, winkel, d,
                   bahn == EinschwenkWinkelBahn::Planetar ? d.PlanetozentrischeBahn : d.BahnNachAbbremsung);
        ++zeilen;
    }
    return tabelle_fertig(t, titel, zeilen);
}

Eingabefehler EinschwenkOffsetTabellePruefen(const ManoeverEingabe& e)
{
    if (!(std::fabs(e.offsetstart - e.offsetende) >= 10))
        return {kEinschwenkOffsetBereich, "offsetstart"};
    return {};
}

int EinschwenkOffsetTabelle(TEinschwenken& d, const ManoeverEingabe& e, erg::TErgebnisTabelle& t,
                            const EinschwenkTitel& titel)
{
    if (Eingabefehler f = EinschwenkOffsetTabellePruefen(e))
        throw Rechenfehler(f);
    const double s = e.offsetstart, ende = e.offsetende;
    // A planet the coast does not reach fails for every offset alike: that
    // is found before the table is touched.
    if (!einmal_vorbereiten(d, e))
        return 0;
    erg::SetGridHeader(t, {"Offset:\rkm", "Minimalabstand:\rkm", "Periapsis:\rkm", "Apoapsis:\rkm", "Periode:",
                           "Δv Flucht\rm/s"});
    const double R = d.PlanetRadius / 1000.0;
    const double schritt = (ende - s) / 20.0;
    int zeilen = 0;
    for (int i = 0; i <= 20; ++i) {
        const double o = s + i * schritt;
        // The first row always; the last one although rounding may put it
        // a hair beyond the end.
        if (i > 0 && (o > ende + 1e-9 * std::fabs(ende - s) || schritt <= 0))
            break;
        ManoeverEingabe ei = e;
        ei.offsetstart = o;
        zeige(titel, Format("Rechne mit %.0n km Offset", {o}));
        d.Einschwenkrechnung(true, &ei);
        if (SimulationAbgebrochen())
            break;
        const TOrbitalelements& b = d.PlanetozentrischeBahn;
        const TSimType& sim = d.Einschwenksim;
        AddGridRow(t, {o, sim.Mindist, b.Peri / 1000.0 - R, b.apo / 1000.0 - R, Tsonne::Sectostr(b.Periode, true),
                       sim.MindVFlucht});
        ++zeilen;
    }
    return tabelle_fertig(t, titel, zeilen);
}

Eingabefehler EinschwenkZuenddistanzBereichPruefen(double start, double ende, double intervall)
{
    if (Eingabefehler f = eingabepruefung::Bereichszahlen(start, ende, intervall, "Intervall", "start"))
        return f;
    if (!(intervall > 0))
        return {"Das Intervall muss größer als 0 sein.", "intervall"};
    if ((ende - start) / intervall > kMaxTabellenzeilen)
        return {Format("Die Tabelle hätte mehr als %d Zeilen: bitte ein größeres Intervall wählen.",
                       {kMaxTabellenzeilen}),
                "intervall"};
    return {};
}

int EinschwenkZuenddistanzTabelle(TEinschwenken& d, const ManoeverEingabe& e, double start, double ende,
                                  double intervall, erg::TErgebnisTabelle& t, const EinschwenkTitel& titel)
{
    if (Eingabefehler f = EinschwenkZuenddistanzBereichPruefen(start, ende, intervall))
        throw Rechenfehler(f);
    // A planet the coast does not reach ends the table before it is touched.
    if (!einmal_vorbereiten(d, e))
        return 0;
    erg::SetGridHeader(t, {"Zündungabstand:\rkm", "Minimalabstand\rkm", "Min-Δv\rm/s", "Periapsis\rkm",
                           "Apoapsis\rkm", "Lage des Peri\rGrad", "Umlaufsdauer"});
    int zeilen = 0;
    for (int i = 0; i <= kMaxTabellenzeilen; ++i) {
        const double dist = start + i * intervall;
        if (dist > ende + 1e-9 * std::fabs(ende - start))
            break;
        zeige(titel, Format("Rechne mit %.0n km", {dist}));
        dVWerte.AenderungsDistanz = dist;
        d.Einschwenkrechnung(false);
        if (SimulationAbgebrochen())
            break;
        zeile_bahn(t, dist, d, d.PlanetozentrischeBahn);
        ++zeilen;
    }
    return tabelle_fertig(t, titel, zeilen);
}

// ---------------------------------------------------------------------------
// Searches

namespace {

// The caption of both distance searches.
void suchtitel(const EinschwenkTitel& titel, double h, double wert, double dritter)
{
    zeige(titel, Format("Suche Bahn ... Offsetschrittweite %.0n km Minimaldistanz: %.0n / %.0n km", {h, wert, dritter}));
}

// A search the stop command ended: the window's caption back.
EinschwenkSuchergebnis angehalten(EinschwenkSuchergebnis& r, const EinschwenkTitel& titel)
{
    r.Angehalten = true;
    zeige(titel, kEinschwenkTitel);
    return r;
}

// "Berechnen" at the end of a search, with the window's caption back.
void abschluss(TEinschwenken& d, const ManoeverEingabe& e, erg::TErgebnisTabelle& t,
               const EinschwenkTitel& titel, EinschwenkSuchergebnis& r)
{
    zeige(titel, kEinschwenkTitel);
    if (r.Angehalten)
        return;
    d.EinschwenkenBerichten(e, t);
    r.Angehalten = SimulationAbgebrochen();
}

}  // namespace

EinschwenkSuchergebnis EinschwenkOffsetSuche(TEinschwenken& d, ManoeverEingabe& e, erg::TErgebnisTabelle& t,
                                              const EinschwenkTitel& titel)
{
    EinschwenkSuchergebnis r;
    const double lo = std::min(e.offsetstart, e.offsetende);
    const double hi = std::max(e.offsetstart, e.offsetende);
    if (hi - lo > 10) {
        const double c = e.MinEntfernungohneBurn;
        d.EingabenLesen(e);
        d.SondeVorbelegen();
        if (d.AnflugBerechnen() == EinschwenkVorbereitung::Angehalten)
            return angehalten(r, titel);
        BahnelementeAusHimmelskoerper(d.EinschwenkSonde, d.Ursprungsbahn, konst::Sonnenmasse);
        const Himmelskoerper P = d.EinschwenkSonde;
        double beste_abweichung = 1e30;
        r.Bester = lo;
        r.BesterWert = 1e30;
        TSimType& s = d.Einschwenksim;
        const bool fertig = stufenweise(lo, hi, r.Bester, r, [&](double o, double h) {
            d.Distoffset = o;
            d.EinschwenkSonde = P;
            if (!d.PlanetPlatzieren(d.Vorlauf(), o))
                throw Rechenfehler(kEinschwenkNichtErreicht);
            // Without burn.
            d.EinschwenkSonde = d.GesicherteSonde;
            simulieren(d, Zeitdauererreicht, false);
            const double m0 = s.Mindist;
            mit_zuendung(d);
            if (SimulationAbgebrochen())
                return false;
            const double l = s.eingefangen
                                 ? std::min(s.Mindist, (d.PlanetozentrischeBahn.Peri - d.EinschwenkPlanet.Radius) / 1000.0)
                                 : s.Mindist;
            r.Punkte.push_back({o, l, 0});
            suchtitel(titel, h, r.BesterWert, r.MindistOhne);
            if (s.Mindist > 0 && std::fabs(l - c) < beste_abweichung) {
                beste_abweichung = std::fabs(l - c);
                r.Bester = o;
                r.BesterWert = l;
                r.MindistOhne = m0;
                r.Gefunden = true;
            }
            return true;
        });
        if (!fertig)
            return angehalten(r, titel);
        e.offsetstart = r.Bester;
        e.offsetende = r.Bester;
        // Without an accepted offset there is no minimum distance that
        // belongs to it: the field keeps its value.
        if (r.Gefunden)
            e.MinEntfernungohneBurn = r.MindistOhne;
    } else {
        r.Bester = e.offsetstart;
    }
    abschluss(d, e, t, titel, r);
    return r;
}

Eingabefehler EinschwenkZuenddistanzSuchePruefen(const ManoeverEingabe& e)
{
    if (!(e.MinEntfernungohneBurn > 0))
        return {"Die Minimalentfernung vor Zündung (Beginn der Suche) muss größer als 0 km sein.",
                "MinEntfernungohneBurn"};
    return {};
}

EinschwenkSuchergebnis EinschwenkZuenddistanzSuche(TEinschwenken& d, const ManoeverEingabe& e,
                                                    erg::TErgebnisTabelle& t, const EinschwenkTitel& titel)
{
    if (Eingabefehler f = EinschwenkZuenddistanzSuchePruefen(e))
        throw Rechenfehler(f);
    EinschwenkSuchergebnis r;
    const double c = e.MinEntfernungohneBurn;
    if (!einmal_vorbereiten(d, e))
        return angehalten(r, titel);
    double beste_abweichung = 1e30;
    double bester = c;
    r.BesterWert = 1e30;
    TSimType& s = d.Einschwenksim;
    const bool fertig = stufenweise(c, 3.0 * c, bester, r, [&](double dist, double h) {
        dVWerte.AenderungsDistanz = dist;
        mit_zuendung(d);
        if (SimulationAbgebrochen())
            return false;
        if (s.eingefangen && d.PlanetozentrischeBahn.Peri - d.EinschwenkPlanet.Radius > 150000.0) {
            r.Punkte.push_back({dist, dist, 0});
            suchtitel(titel, h, r.BesterWert, c);
            if (s.Mindist > 0 && std::fabs(dist - c) < beste_abweichung) {
                bester = dist;
                beste_abweichung = std::fabs(dist - c);
                r.BesterWert = dist;
                r.Gefunden = true;
            }
        }
        return true;
    });
    if (!fertig)
        return angehalten(r, titel);
    r.Bester = bester + 20.0;
    dVWerte.AenderungsDistanz = r.Bester;
    abschluss(d, e, t, titel, r);
    return r;
}

EinschwenkSuchergebnis EinschwenkWinkelSuche(TEinschwenken& d, const ManoeverEingabe& e,
                                              EinschwenkWinkelZiel ziel, erg::TErgebnisTabelle& t,
                                              const EinschwenkTitel& titel)
{
    EinschwenkSuchergebnis r;
    if (!einmal_vorbereiten(d, e))
        return angehalten(r, titel);
    const bool periode = ziel == EinschwenkWinkelZiel::KuerzestePeriode;
    double bester = 0;
    double bestwert = periode ? 1e30 : 0.0;
    double lo = 0, hi = 360, h = 36;
    // Two passes: 36 degree steps over the whole circle (both ends), then
    // 3.6 degree steps over the best angle +- 36 degrees.
    for (int pass = 0; pass < 2 && !r.Angehalten; ++pass) {
        ++r.Durchgaenge;
        const int n = static_cast<int>(std::lround((hi - lo) / h));
        for (int i = 0; i <= n; ++i) {
            const double w = lo + i * h;
            brenne_mit_winkel(w);
            d.Einschwenkrechnung(false);
            ++r.Auswertungen;
            if (SimulationAbgebrochen()) {
                r.Angehalten = true;
                break;
            }
            if (periode) {
                const TOrbitalelements& b = d.PlanetozentrischeBahn;
                zeige(titel, Format("Winkel %.1n Grad, Periode: %s", {w, Tsonne::Sectostr(b.Periode, true)}));
                r.Punkte.push_back({w, b.Periode, 0});
                if (b.apo > 0 && b.Periode < bestwert) {
                    bestwert = b.Periode;
                    bester = w;
                    r.Gefunden = true;
                }
            } else {
                const double dist = d.Einschwenksim.Currentdistance;
                zeige(titel, Format("Winkel %.1n Grad, Abstand: %.2n Mill km", {w, dist / 1e9}));
                r.Punkte.push_back({w, dist / 1e9, 0});
                if (dist > bestwert) {
                    bestwert = dist;
                    bester = w;
                    r.Gefunden = true;
                }
            }
        }
        lo = bester - h;
        hi = bester + h;
        h /= 10.0;
    }
    r.Bester = bester;
    r.BesterWert = bestwert;
    if (r.Angehalten) {
        zeige(titel, kEinschwenkTitel);
        return r;
    }
    brenne_mit_winkel(bester);
    abschluss(d, e, t, titel, r);
    return r;
}

void EinschwenkOffsetGrafik(TMesswerte punkte)
{
    // One reset before the settings: a second one after them would put the
    // rounding back and the tick formats to one decimal without thousands
    // separators; the whole-number format keeps the offsets (millions of
    // km) legible.
    GrafikReset();
    GrafikSetAspekt(0);
    GrafikSetGroesse(700, 700, 2, 3, true);
    GrafikSetFormat("%.0n", "%.0n");
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetRunden(false, true);
    GrafikSortMesswerte(punkte);
    GrafikAddSerie(punkte, 0x800000, "Minimalabstand zu Offset");
    GrafikSetTitel("Offset", "[km]", "[km]");
    GrafikZeichnenAspekt();
}
