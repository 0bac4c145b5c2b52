/*
 * Computes from orbital elements alone, without stepping through time, how far one velocity change
 * shifts a near-Earth object at a chosen distance from the Sun. ImpulsAnwenden is the core and
 * checks no ranges; the commands first validate through pruefen and then call it once, along a
 * table or over a search grid. Loops report progress and notice a stop through weiter, and the
 * table functions replace the contents of the shared chart. Refused input and failed calculations
 * leave as Rechenfehler, except from NeoImpulsPruefen, which returns them.
 */
#include "missions/neo/neo_impuls.hpp"

#include <cmath>

#include "charts/xygrafik.hpp"
#include "core/eingabepruefung.hpp"
#include "core/keepalive.hpp"
#include "core/konstanten.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"

using zahlen::Format;

namespace {

constexpr int serienfarbe = 0x800000;

bool endlich(const Himmelskoerper& k)
{
    return AlleEndlich({k.Px, k.Py, k.Pz, k.vx, k.vy, k.vz});
}

// The orbit's state where it reaches the distance on its way out.
Himmelskoerper ort(TOrbitalelements& bahn, double abstand_m)
{
    // The true anomaly is written into the caller's orbit, not into a copy. That is how Vorher and
    // Nachher in ImpulsAnwenden come to carry their anomaly at the passage distance.
    bahn.TrueAnomalyPi = Tsonne::TrueAnomalyFromAbstand(abstand_m, bahn.Halbachse, bahn.Exzentrizitaet);
    Himmelskoerper k;
    HimmelskoerperAusBahnelementen(bahn, k, konst::Sonnenmasse);
    return k;
}

// Start and end of a table.
Eingabefehler tabellenbereich_pruefen(double start, double ende)
{
    return eingabepruefung::Zahlen({start, ende}, "Anfang und Ende der Tabelle müssen gültige Zahlen sein.");
}

// Which distances a command takes from the fields (the varied one comes
// from its loop).
enum class Feste { Beide, OhneZuendung, OhnePassage };

// Failures leave in two ways: field errors are returned, while the result of NeoBahnPruefen is not
// taken, so a bad orbit can only show up as an exception. Callers have to handle both.
Eingabefehler pruefen(const NeoObjekt& o, const NeoImpulsEingabe& e, Feste feste)
{
    if (!o.loaded)
        return {NeoNichtGeladen, ""};
    // All four fields must be finite whatever feste says, so even the field that a table varies
    // has to hold a number. Only the range tests further down depend on feste.
    if (Eingabefehler f = eingabepruefung::Zahlen({e.dV, e.Winkelaenderung, e.Zuendungsentfernung, e.Erdpassage},
                                                  "Die Eingaben müssen gültige Zahlen sein."))
        return f;
    const TOrbitalelements bahn = NeoBahn(o.Koerper);
    NeoBahnPruefen(bahn, "Die Bahn des Objekts");
    if (feste != Feste::OhneZuendung)
        if (Eingabefehler f = NeoAbstandPruefen(bahn, e.Zuendungsentfernung, "Den Zündungsabstand",
                                                "Zuendungsentfernung"))
            return f;
    if (feste != Feste::OhnePassage)
        if (Eingabefehler f = NeoAbstandPruefen(bahn, e.Erdpassage, "Den Erdabstand", "Erdpassage"))
            return f;
    return {};
}

void pruefen_werfen(const NeoObjekt& o, const NeoImpulsEingabe& e, Feste feste) { FehlerWerfen(pruefen(o, e, feste)); }

// The impulse of a command's fixed inputs; a point that does not exist ends
// the command.
NeoImpuls impuls_oder_fehler(const NeoObjekt& o, double dv, double zuendung, double winkel, double passage)
{
    NeoImpuls i = ImpulsAnwenden(o.Koerper, dv, zuendung, winkel, passage);
    if (!i.Gueltig) {
        // An unusable orbit after the change is reported first; the passage distance gets the
        // blame only when the orbit itself passes this check.
        NeoBahnPruefen(i.Nachher, "Die Bahn nach der Änderung");
        throw Rechenfehler(Format("Die Bahn nach der Änderung erreicht den Erdabstand von %.2n Mill. km nicht.",
                                  {passage}),
                           "Erdpassage");
    }
    return i;
}

// Shows the series as the tables do.
void tabellengrafik(TMesswerte& werte, const std::string& titel, const std::string& x, const std::string& y)
{
    GrafikReset();
    GrafikAddSerie(werte, serienfarbe, "Positionsdifferenz");
    GrafikSetTitel(titel, x, y);
}

// A table loop's step: the stop command ends it.
void weiter(NeoFortschritt* f, int i, int n)
{
    if (f) {
        f->teil = i;
        f->teile = n;
    }
    // The stop flag is read after KeepAlive, so a stop arriving during that call ends the loop
    // before the next point is computed. Both run even when no progress record is given.
    KeepAlive();
    if (SimulationAbgebrochen())
        throw Rechenfehler("Die Berechnung wurde abgebrochen.");
}

void vergleichstabelle(const NeoImpuls& i, erg::TErgebnisTabelle& tab)
{
    NeoVergleichKopf(tab);
    NeoBahnvergleich(tab, i.Vorher, i.Nachher);
    NeoPositionsdifferenz(tab, i.OrtVorher, i.OrtNachher);
}

}  // namespace

NeoImpuls ImpulsAnwenden(const Himmelskoerper& k, double dv, double zuendung, double winkel, double passage)
{
    NeoImpuls i;
    // The object where its orbit reaches the ignition distance on its way out.
    TOrbitalelements bahn = NeoBahn(k);
    // Distances come in as millions of km and the orbit works in metres: 149.57 becomes 1.4957e11.
    Himmelskoerper s = ort(bahn, zuendung * 1e9);

    // The change along the velocity turned in the x-y plane.
    double rx = s.vx, ry = s.vy;
    // Only the x and y parts are turned, and turning keeps their length, so dividing by the full
    // speed v below adds a vector of length dv. For a velocity of (0, 30000, 0) and dv 1.2, an
    // angle of 0 adds 1.2 to vy and 180 degrees takes 1.2 away.
    Drehen2D(rx, ry, winkel * M_PI / 180.0);
    const double v = Laenge3D(s.vx, s.vy, s.vz);
    i.Zustand = s;
    i.Zustand.vx += dv * rx / v;
    i.Zustand.vy += dv * ry / v;
    i.Zustand.vz += dv * s.vz / v;

    // Both orbits come from the same conversion of states at the same place, so they differ by the
    // impulse alone, and a dv of 0 gives a shift of 0.
    i.Vorher = NeoBahn(s);
    i.Nachher = NeoBahn(i.Zustand);
    const double p = passage * 1e9;
    i.OrtVorher = ort(i.Vorher, p);
    i.OrtNachher = ort(i.Nachher, p);
    i.Verschiebung = NeoAbstand(i.OrtVorher, i.OrtNachher);
    // Reaching the passage distance is tested for the orbit after the impulse only; a caller that
    // has not checked the orbit before must do so itself, as NeoTabelleOrbit does. The finite
    // tests also catch a speed of zero, which makes the divisions above yield NaN.
    i.Gueltig = NeoErreicht(i.Nachher, p) && endlich(i.Zustand) && endlich(i.OrtVorher) && endlich(i.OrtNachher) &&
                std::isfinite(i.Verschiebung);
    return i;
}

Eingabefehler NeoImpulsPruefen(const NeoObjekt& o, const NeoImpulsEingabe& e)
{
    // Turns the exception from the orbit check into a returned error without a field name.
    try {
        return pruefen(o, e, Feste::Beide);
    } catch (const Rechenfehler& x) {
        return {x.what(), ""};
    }
}

NeoImpuls NeoImpulsDerEingabe(const NeoObjekt& o, const NeoImpulsEingabe& e)
{
    pruefen_werfen(o, e, Feste::Beide);
    return impuls_oder_fehler(o, e.dV, e.Zuendungsentfernung, e.Winkelaenderung, e.Erdpassage);
}

void NeoImpulsBerechnen(const NeoObjekt& o, const NeoImpulsEingabe& e, erg::TErgebnisTabelle& tab)
{
    vergleichstabelle(NeoImpulsDerEingabe(o, e), tab);
    erg::AdjustTableWidth(tab);
}

TMesswerte NeoTabelleDv(const NeoObjekt& o, const NeoImpulsEingabe& e, double start, double ende, NeoFortschritt* f)
{
    pruefen_werfen(o, e, Feste::Beide);
    FehlerWerfen(tabellenbereich_pruefen(start, ende));
    constexpr int n = 100;
    // The end value itself is not computed: from 0 to 10 the step is 0.1 and the last of the 100
    // points lies at 9.9.
    const double schritt = (ende - start) / n;
    TMesswerte werte;
    for (int k = 0; k < n; ++k) {
        weiter(f, k, n);
        const double dv = start + k * schritt;
        const NeoImpuls i = ImpulsAnwenden(o.Koerper, dv, e.Zuendungsentfernung, e.Winkelaenderung, e.Erdpassage);
        if (i.Gueltig)
            werte.push_back({dv, i.Verschiebung / 1000, 0});
    }
    tabellengrafik(werte,
                   Format("NEO Bahnänderung Winkel %g Grad, Zündung %.1f Mill. km",
                          {e.Winkelaenderung, e.Zuendungsentfernung}),
                   "ΔV [m/s]", "Positionsverschiebung [km]");
    return werte;
}

TMesswerte NeoTabelleWinkel(const NeoObjekt& o, const NeoImpulsEingabe& e, NeoFortschritt* f)
{
    pruefen_werfen(o, e, Feste::Beide);
    constexpr int n = 360;
    TMesswerte werte;
    // The angles run from 0 to 359, because 360 would repeat the first point. The angle field
    // plays no part in the series.
    for (int w = 0; w < n; ++w) {
        weiter(f, w, n);
        const NeoImpuls i = ImpulsAnwenden(o.Koerper, e.dV, e.Zuendungsentfernung, w, e.Erdpassage);
        if (i.Gueltig)
            werte.push_back({static_cast<double>(w), i.Verschiebung / 1000, 0});
    }
    tabellengrafik(werte, Format("NEO Bahnänderung ΔV %g m/s, Abstand %f Mill. km", {e.dV, e.Zuendungsentfernung}),
                   "Winkel [Grad]", "Δ-Positions[km]");
    return werte;
}

TMesswerte NeoTabelleDistanz(const NeoObjekt& o, const NeoImpulsEingabe& e, double start, double ende,
                             NeoFortschritt* f)
{
    pruefen_werfen(o, e, Feste::OhneZuendung);
    FehlerWerfen(tabellenbereich_pruefen(start, ende));
    constexpr int n = 200;
    const double schritt = (ende - start) / n;
    const TOrbitalelements bahn = NeoBahn(o.Koerper);
    TMesswerte werte;
    for (int k = 0; k < n; ++k) {
        weiter(f, k, n);
        const double z = start + k * schritt;
        // pruefen left the ignition distance out, and Gueltig does not test whether the orbit
        // reaches it, so each grid value is tested here before the impulse is applied.
        if (!NeoErreicht(bahn, z * 1e9))
            continue;
        const NeoImpuls i = ImpulsAnwenden(o.Koerper, e.dV, z, e.Winkelaenderung, e.Erdpassage);
        if (i.Gueltig)
            werte.push_back({z, i.Verschiebung / 1000, 0});
    }
    tabellengrafik(werte, Format("NEO Bahnänderung Winkel %g °, Δv %g m/s", {e.Winkelaenderung, e.dV}), "Mill. km",
                   "Δ-Position [km]");
    return werte;
}

TMesswerte NeoTabelleOrbit(const NeoObjekt& o, const NeoImpulsEingabe& e, NeoFortschritt* f)
{
    pruefen_werfen(o, e, Feste::OhnePassage);
    const TOrbitalelements bahn = NeoBahn(o.Koerper);
    if (bahn.apo < 0)
        throw Rechenfehler("Die Bahn des Objekts ist offen: es gibt keinen Aphel, bis zu dem die Tabelle reicht.");
    // The orbits before and after (the passage distance does not change them).
    const NeoImpuls basis =
        ImpulsAnwenden(o.Koerper, e.dV, e.Zuendungsentfernung, e.Winkelaenderung, bahn.Peri / 1e9);
    // basis is used for its orbits only, so its Gueltig is deliberately not asked: the changed
    // orbit need not reach the old perihelion distance for its elements to be usable.
    NeoBahnPruefen(basis.Nachher, "Die Bahn nach der Änderung");
    double x = std::max(basis.Vorher.Peri, basis.Nachher.Peri) / 1e9;
    const double bis = basis.Vorher.apo / 1e9;
    // This count feeds the progress display and does not steer the loop. From 140.3 to 150.1 it
    // gives floor(9.8) + 1 = 10, matching the points 140.3 to 149.3.
    const int n = std::max(1, std::min(NeoOrbitPunkteMax, static_cast<int>(std::floor(bis - x)) + 1));
    TMesswerte werte;
    // The test for k == 0 lets the first distance through even when the changed perihelion lies
    // beyond the old aphelion.
    for (int k = 0; k < NeoOrbitPunkteMax && (k == 0 || x <= bis); ++k, x += 1) {
        weiter(f, k, n);
        if (f)
            f->text = Format("Erdabstand %.0n Mill. km", {x});
        const NeoImpuls i = ImpulsAnwenden(o.Koerper, e.dV, e.Zuendungsentfernung, e.Winkelaenderung, x);
        if (i.Gueltig && NeoErreicht(i.Vorher, x * 1e9))
            werte.push_back({x, i.Verschiebung / 1000, 0});
        // The caption shows the next distance after each point.
        if (f)
            f->fenstertitel = zahlen::FloatToStr(x + 1);
    }
    tabellengrafik(werte, Format("NEO Bahnänderung dV %g m/s", {e.dV}), "Distanz [Mill km]",
                   "Positionsverschiebung [km]");
    return werte;
}

NeoOptimum NeoOptimumFinden(const NeoObjekt& o, const NeoImpulsEingabe& e, erg::TErgebnisTabelle& tab,
                            NeoFortschritt* f)
{
    pruefen_werfen(o, e, Feste::OhneZuendung);
    const TOrbitalelements bahn = NeoBahn(o.Koerper);
    if (bahn.apo < 0)
        throw Rechenfehler("Die Bahn des Objekts ist offen: der Zündungsabstand lässt sich nicht durchsuchen.");
    // The grid 0.1, 1.1, 2.1, ... from the first distance the orbit reaches.
    const double erster = std::max(0.0, std::ceil(bahn.Peri / 1e9 - 0.1)) + 0.1;
    // For a perihelion of 112.45 and an aphelion of 190.3 the grid starts at 113.1 and n is
    // floor(77.2) + 1 = 78, so the last distance is 190.1. If no grid value fits between the two,
    // n is not positive, the loop does not run and the error below is raised.
    const int n = static_cast<int>(std::floor(bahn.apo / 1e9 - erster)) + 1;
    NeoOptimum best;
    bool gefunden = false;
    for (int k = 0; k < n; ++k) {
        weiter(f, k, n);
        const double z = erster + k;
        if (!NeoErreicht(bahn, z * 1e9))
            continue;
        // 360 degrees repeats 0, but the strict comparison keeps the earlier find. The stop
        // command is looked at once per distance, not per angle.
        for (int w = 0; w <= 360; ++w) {
            const NeoImpuls i = ImpulsAnwenden(o.Koerper, e.dV, z, w, e.Erdpassage);
            if (i.Gueltig && (!gefunden || i.Verschiebung > best.Verschiebung)) {
                best = {z, static_cast<double>(w), i.Verschiebung};
                gefunden = true;
            }
        }
    }
    if (!gefunden)
        throw Rechenfehler(Format("Zwischen Perihel und Aphel (%.2n bis %.2n Mill. km) liegt kein Zündungsabstand "
                                  "0,1 + n Mill. km, der den Erdabstand erreicht.",
                                  {bahn.Peri / 1e9, bahn.apo / 1e9}));
    // The search keeps three numbers only, so the winning impulse is computed again for the
    // comparison table.
    const NeoImpuls i = ImpulsAnwenden(o.Koerper, e.dV, best.Zuendungsentfernung, best.Winkel, e.Erdpassage);
    vergleichstabelle(i, tab);
    erg::AddGridRow(tab, {"Zuendungsentfernung", best.Zuendungsentfernung, "Mill. km"});
    erg::AddGridRow(tab, {"Winkel", best.Winkel, "Grad"});
    erg::AdjustTableWidth(tab);
    return best;
}
