/*
 * Decides whether a finished ascent run replaces the best one so far, and supplies the setters
 * that write one varied parameter into the model or the run. The criteria compare the run's result
 * with the best values in lauf.Optimierung and overwrite those when the run wins. The setters
 * share one signature and throw Rechenfehler on an unusable index before changing anything.
 * Inserting a coast phase also needs a backup taken beforehand. The remaining functions correct
 * the rest mass for a transfer and prepare time series from the run's rows.
 */
#include "ascent/engine/aufstiegskriterien.hpp"

#include <algorithm>
#include <cmath>

#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"

// Stores every compared value, not only the one the active criterion uses, so that the best values
// and the angle programme all belong to the same run.
void BestZustandMerken(TAufstiegslauf& lauf) {
    const auto& e = lauf.Aufstiegsergebnis;
    auto& o = lauf.Optimierung;
    o.BestRestmasse = e.Restmasse;
    o.BestPerigaeum = e.Bahn.Peri;
    o.BestApogaeum = e.Bahn.apo;
    o.BestMinhoehe = e.Minhoehe;
    o.BestC3 = e.c3;
    o.BestGefunden = true;
    o.WinkelprogrammBest = lauf.Winkelprogramm;
}

namespace {

// A run that meets the targets: the first one wins and marks the targets as
// met; a later one wins by its rest mass (payload variant) or by coming
// closer (`naeher`, closeness variant).
bool gueltiger_lauf(TAufstiegslauf& lauf, bool nutzlast, bool naeher) {
    auto& o = lauf.Optimierung;
    // The first run to meet the targets wins even over a closer miss: with a target of 200 and a
    // best of 199, a run reaching 230 is taken. From then on a run that misses can no longer win.
    if (!o.OptStartErfuellt) {
        o.OptStartErfuellt = true;
        return true;
    }
    // Strictly greater, so on equal rest mass the earlier run stays.
    return nutzlast ? lauf.Aufstiegsergebnis.Restmasse > o.BestRestmasse : naeher;
}

// One apsis A against its target T with the best value B.
bool kriterium_apsis(TAufstiegslauf& lauf, double A, double T, double B, bool nutzlast) {
    const auto& e = lauf.Aufstiegsergebnis;
    auto& o = lauf.Optimierung;
    const double H = e.Minhoehe, S = o.OptSattel;
    bool ergebnis;
    // An apsis exactly on the target counts as a miss, and so does a minimum height equal to the
    // saddle height.
    if (A > T && H > S) {
        ergebnis = gueltiger_lauf(lauf, nutzlast, std::fabs(A - T) < std::fabs(B - T));
    } else {
        // Until a run has met the target, the search moves towards it by distance: with T = 200
        // and B = 150, a run with A = 180 wins, 20 against 50. The payload plays no part yet.
        ergebnis = !o.OptStartErfuellt && H > S && std::fabs(A - T) < std::fabs(B - T);
    }
    if (ergebnis) BestZustandMerken(lauf);
    return ergebnis;
}

bool kriterium_apo_peri(TAufstiegslauf& lauf, bool nutzlast) {
    const auto& e = lauf.Aufstiegsergebnis;
    auto& o = lauf.Optimierung;
    const double apo = e.Bahn.apo, peri = e.Bahn.Peri;
    const double TA = o.OptZielApogaeum, TP = o.OptZielPerigaeum;
    const double BA = o.BestApogaeum, BP = o.BestPerigaeum;
    const double H = e.Minhoehe, S = o.OptSattel;
    bool ergebnis = false;
    if (apo > TA && peri > TP && H > S) {
        // The closeness variant wants both apsides nearer, not their sum: with targets 200 and 200
        // and a best of 210 and 260, a run with 205 and 265 loses because its perigee moved away.
        ergebnis = gueltiger_lauf(lauf, nutzlast,
                                  std::fabs(apo - TA) < std::fabs(BA - TA) && std::fabs(peri - TP) < std::fabs(BP - TP));
    } else if (!o.OptStartErfuellt && H > S) {
        // Only apsides still at or below their target count. With both too low the sum decides:
        // for targets of 200, a run with 180 and 90 beats 150 and 100, 130 against 150, though its
        // perigee fell. In the last case the apogee is already above its target, so the perigee
        // alone decides.
        if (apo <= TA && peri <= TP)
            ergebnis = std::fabs(apo - TA) + std::fabs(peri - TP) < std::fabs(BA - TA) + std::fabs(BP - TP);
        else if (apo <= TA)
            ergebnis = std::fabs(apo - TA) < std::fabs(BA - TA);
        else
            ergebnis = std::fabs(peri - TP) < std::fabs(BP - TP);
    }
    if (ergebnis) BestZustandMerken(lauf);
    return ergebnis;
}

bool kriterium_c3(TAufstiegslauf& lauf, bool nutzlast) {
    const auto& e = lauf.Aufstiegsergebnis;
    const auto& o = lauf.Optimierung;
    // Unlike the apsis criteria, a run that misses the target is never taken here, not even as a
    // first approach.
    if (!(e.c3 > e.ZielC3 && e.Minhoehe > o.OptSattel)) return false;
    bool ergebnis = true;
    if (o.OptStartErfuellt)
        ergebnis = nutzlast ? e.Restmasse > o.BestRestmasse
                            : std::fabs(e.c3 - e.ZielC3) < std::fabs(o.BestC3 - e.ZielC3);
    if (ergebnis) BestZustandMerken(lauf);
    return ergebnis;
}

bool kriterium_perigaeum(TAufstiegslauf& lauf, bool nutzlast) {
    const auto& o = lauf.Optimierung;
    return kriterium_apsis(lauf, lauf.Aufstiegsergebnis.Bahn.Peri, o.OptZielPerigaeum, o.BestPerigaeum, nutzlast);
}

bool kriterium_apogaeum(TAufstiegslauf& lauf, bool nutzlast) {
    const auto& o = lauf.Optimierung;
    return kriterium_apsis(lauf, lauf.Aufstiegsergebnis.Bahn.apo, o.OptZielApogaeum, o.BestApogaeum, nutzlast);
}

}  // namespace

// The two variants differ only in how they rank runs that meet the target. True means the best
// values have already been overwritten with this run.
bool KriteriumPerigaeumNutzlast(TAufstiegslauf& lauf) { return kriterium_perigaeum(lauf, true); }
bool KriteriumPerigaeumNaehe(TAufstiegslauf& lauf) { return kriterium_perigaeum(lauf, false); }
bool KriteriumApogaeumNutzlast(TAufstiegslauf& lauf) { return kriterium_apogaeum(lauf, true); }
bool KriteriumApogaeumNaehe(TAufstiegslauf& lauf) { return kriterium_apogaeum(lauf, false); }
bool KriteriumApoPeriNutzlast(TAufstiegslauf& lauf) { return kriterium_apo_peri(lauf, true); }
bool KriteriumApoPeriNaehe(TAufstiegslauf& lauf) { return kriterium_apo_peri(lauf, false); }
bool KriteriumC3Nutzlast(TAufstiegslauf& lauf) { return kriterium_c3(lauf, true); }
bool KriteriumC3Naehe(TAufstiegslauf& lauf) { return kriterium_c3(lauf, false); }

// Speed change for a Hohmann transfer from the reached orbit to the model's target orbit. Both
// inclinations are set equal, so no plane change is included; the body's radius is converted from
// m to km.
double TransferZurZielbahn(const TAufstiegsmodell& m, const TOrbitalelements& bahn) {
    InputRec ein;
    ein.Peri1 = bahn.Peri;
    ein.Apo1 = bahn.apo;
    ein.inkl1 = bahn.Inklpi;
    ein.Peri2 = m.PerigaeumWert;
    ein.Apo2 = m.ApogaeumWert;
    ein.inkl2 = ein.inkl1;
    TPlanet koerper(m.VorgabeKoerperradius / 1000.0, m.VorgabeKoerpermasse);
    OutputRec aus;
    return Tsonne::Hohmanntransfer(ein, aus, koerper);
}

bool NutzlastNachHohmann(const TAufstiegsmodell& m, TErgebnisRecord& e) {
    const double dv = TransferZurZielbahn(m, e.Bahn);
    // The negated comparison also catches an impulse that is not a number, and it keeps the
    // division below from meeting 0. A refused run keeps its rest mass.
    if (e.Abbruchbedingung == TC3 || !(e.Lastimpuls > 0) || !std::isfinite(dv) || dv >= 4000.0) return false;
    // The rocket equation, with Lastimpuls as exhaust velocity in the unit of dv: 10000 with dv =
    // 300 and Lastimpuls = 3000 becomes about 9048. The mass is overwritten, so a second call
    // would deduct the propellant again.
    e.Restmasse = e.Restmasse / std::exp(dv / e.Lastimpuls);
    return true;
}

void ZeitreiheAusZeilen(const TAufstiegslauf& lauf, TMesswerte& reihe) {
    const auto& zeilen = lauf.Aufstiegsdaten;
    // Index is used as a row count and limited to the rows present: 120 with 100 rows gives 100.
    // The max must come before the cast, or a negative Index would turn into a huge count.
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(0, lauf.Aufstiegsergebnis.Index)), zeilen.size());
    reihe.resize(n);
    // Fills only time and colour; the measured value is left to the caller, and a reused series
    // still holds its old ones.
    for (std::size_t i = 0; i < n; ++i) {
        reihe[i].X = zeilen[i].t;
        reihe[i].Farbe = zeilen[i].Farbe;
    }
}

TZeitspanne ZeilenZeitspanne(const TAufstiegslauf& lauf) {
    const auto& zeilen = lauf.Aufstiegsdaten;
    // Must come first: without rows the upper bound would be -1, below the lower one, which
    // std::clamp does not allow.
    if (zeilen.empty()) return {};
    const int letzte = static_cast<int>(zeilen.size()) - 1;
    // Here Index is a subscript: 120 with 100 rows gives row 99.
    const auto index = static_cast<std::size_t>(std::clamp(lauf.Aufstiegsergebnis.Index, 0, letzte));
    return {zeilen.front().t, zeilen[index].t};
}

void UngueltigePunkteEntfernen(TMesswerte& reihe) {
    // Keeps the order of the remaining points. The comparison is exact, so a point goes only if
    // its X holds the marker itself.
    reihe.erase(std::remove_if(reihe.begin(), reihe.end(),
                               [](const TMessrecord& p) { return p.X == UngueltigerPunkt; }),
                reihe.end());
}

// ---------------------------------------------------------------------------
// Setters

namespace {

[[noreturn]] void verweigern(const Eingabefehler& f) { throw Rechenfehler(f); }

Eingabefehler stufe_pruefen(int index) {
    if (index < 1 || index > 6) return {"Die Stufennummer muss zwischen 1 und 6 liegen.", "Stage"};
    return {};
}

Eingabefehler freiflugstufe_pruefen(int index) {
    // The coast follows stage index and shifts stage index + 1, so 5 is the highest value that
    // still has a stage after it.
    if (index < 0 || index > 5)
        return {"Die Stufe, nach der die Freiflugphase beginnt, muss zwischen 0 und 5 liegen.", "Stage"};
    return {};
}

// Point index + 1 of the programme, not the start point and not the closing
// point.
Eingabefehler punkt_pruefen(const TAufstiegslauf& lauf, int index) {
    // Subscript of the last point that may change. With 5 points it is 3, so index 0 to 2 reaches
    // points 1 to 3. The cast before the subtraction gives an empty programme -2 instead of a
    // wrapped unsigned value.
    const int letzter = static_cast<int>(lauf.Winkelprogramm.size()) - 2;
    if (letzter < 1)
        return {"Das Winkelprogramm hat keinen Punkt, der verändert werden kann.", "Stage"};
    if (index < 0 || index + 1 > letzter)
        return {zahlen::Format("Die Nummer des Umlenkpunkts muss zwischen 0 und %d liegen.", {letzter - 1}), "Stage"};
    return {};
}

Eingabefehler startpunkte_pruefen(const TAufstiegslauf& lauf) {
    if (lauf.Winkelprogramm.size() < 2)
        return {"Das Winkelprogramm hat keinen Startwinkel, der verändert werden kann.", ""};
    return {};
}

}  // namespace

void ZuendzeitSetzen(TAufstiegsmodell& m, TAufstiegslauf&, int index, double wert) {
    if (auto f = stufe_pruefen(index)) verweigern(f);
    m.Zuendzeiten[static_cast<std::size_t>(index)] = wert;
}

// The index has no meaning for this setter and the other single-value ones; it is there only for
// the common signature.
void FreiflugBeginnSetzen(TAufstiegsmodell& m, TAufstiegslauf&, int, double wert) { m.FreiflugStartVorgabe.Wert = wert; }
void FreiflugEndeSetzen(TAufstiegsmodell& m, TAufstiegslauf&, int, double wert) { m.FreiflugEndeVorgabe.Wert = wert; }

void FreiflugphaseEinfuegen(TAufstiegsmodell& m, TAufstiegslauf& lauf, int index, double wert) {
    if (auto f = freiflugstufe_pruefen(index)) verweigern(f);
    // Starts from the backup, so that trying 10 and then 20 shifts by 20, not 30.
    // ZuendzeitenUndWinkelprogrammSichern must have run before, and later changes to the programme
    // or the ignition times are lost here.
    lauf.Winkelprogramm = lauf.Sicherung.WinkelprogrammSicherung;
    m.Zuendzeiten = lauf.Sicherung.ZuendzeitenSicherung;
    // Read before the loop below moves it. With index 1, stage 2 igniting at 150 and wert 10, a
    // point at 160 moves to 170, one at 100 stays, and stages 2 to 6 ignite 10 later.
    const double ab = m.Zuendzeiten[static_cast<std::size_t>(index + 1)];
    if (m.ZeitpunkteAnpassen)
        for (auto& p : lauf.Winkelprogramm)
            // The closing mark stays: moved later it would escape the event
            // list's cut at exactly that time and leave an empty entry.
            if (p.zeitpunkt >= ab && p.zeitpunkt != Zeitmarke) p.zeitpunkt += wert;
    for (int k = index + 1; k <= 6; ++k) m.Zuendzeiten[static_cast<std::size_t>(k)] += wert;
}

void StartwinkelSetzen(TAufstiegsmodell&, TAufstiegslauf& lauf, int, double wert) {
    if (auto f = startpunkte_pruefen(lauf)) verweigern(f);
    // Points 0 and 1 get the same angle, as they bound the phase with a constant start angle;
    // StartwinkeldauerSetzen moves its end.
    lauf.Winkelprogramm[0].Winkel = wert;
    lauf.Winkelprogramm[1].Winkel = wert;
}

void StartwinkeldauerSetzen(TAufstiegsmodell&, TAufstiegslauf& lauf, int, double wert) {
    if (auto f = startpunkte_pruefen(lauf)) verweigern(f);
    lauf.Winkelprogramm[1].zeitpunkt = wert;
}

void UmlenkwinkelSetzen(TAufstiegsmodell&, TAufstiegslauf& lauf, int index, double wert) {
    if (auto f = punkt_pruefen(lauf, index)) verweigern(f);
    // Index 0 is point 1, which also ends the start phase, so this can change an angle set by
    // StartwinkelSetzen.
    lauf.Winkelprogramm[static_cast<std::size_t>(index + 1)].Winkel = wert;
}

void UmlenkzeitpunktSetzen(TAufstiegsmodell&, TAufstiegslauf& lauf, int index, double wert) {
    if (auto f = punkt_pruefen(lauf, index)) verweigern(f);
    lauf.Winkelprogramm[static_cast<std::size_t>(index + 1)].zeitpunkt = wert;
}

void StarthoeheSetzen(TAufstiegsmodell& m, TAufstiegslauf&, int, double wert) { m.VorgabeStarthoehe = wert; }
void StartgeschwindigkeitSetzen(TAufstiegsmodell& m, TAufstiegslauf&, int, double wert) { m.VorgabeStartv = wert; }
void GeoBreiteSetzen(TAufstiegsmodell& m, TAufstiegslauf&, int, double wert) { m.VorgabeGeoBreite = wert; }
void AzimutSetzen(TAufstiegsmodell& m, TAufstiegslauf&, int, double wert) { m.VorgabeInklination = wert; }
void PerigaeumSetzen(TAufstiegsmodell& m, TAufstiegslauf&, int, double wert) { m.PerigaeumWert = wert; }
void ApogaeumSetzen(TAufstiegsmodell& m, TAufstiegslauf&, int, double wert) { m.ApogaeumWert = wert; }
void SattelhoeheSetzen(TAufstiegsmodell& m, TAufstiegslauf&, int, double wert) { m.SattelWert = wert; }
void UebergangsgeschwindigkeitSetzen(TAufstiegsmodell& m, TAufstiegslauf&, int, double wert) {
    m.VUebergangWert = wert;
}
void NutzlastSetzen(TAufstiegsmodell& m, TAufstiegslauf&, int, double wert) { m.NutzlastWert = wert; }
// Does nothing, for use where a setter is expected but nothing is to be set.
void KeineVorbereitung(TAufstiegsmodell&, TAufstiegslauf&, int, double) {}

// Applies the setters' own index checks without throwing or changing anything. Setters are
// recognised by address, so a new one that uses its index needs an entry here, or any index
// passes. Point checks depend on the programme's present length.
Eingabefehler ParameterindexPruefen(TParametersetzer setzer, const TAufstiegslauf& lauf, int index) {
    if (setzer == &ZuendzeitSetzen) return stufe_pruefen(index);
    if (setzer == &FreiflugphaseEinfuegen) return freiflugstufe_pruefen(index);
    if (setzer == &UmlenkwinkelSetzen || setzer == &UmlenkzeitpunktSetzen) return punkt_pruefen(lauf, index);
    if (setzer == &StartwinkelSetzen || setzer == &StartwinkeldauerSetzen) return startpunkte_pruefen(lauf);
    return {};
}

// Saves the ignition times alone; FreiflugphaseEinfuegen also restores the angle programme and
// therefore needs the fuller backup below.
void ZuendzeitenSichern(const TAufstiegsmodell& m, TAufstiegslauf& lauf) {
    lauf.Sicherung.ZuendzeitenSicherung = m.Zuendzeiten;
}

void ZuendzeitenUndWinkelprogrammSichern(const TAufstiegsmodell& m, TAufstiegslauf& lauf) {
    ZuendzeitenSichern(m, lauf);
    lauf.Sicherung.WinkelprogrammSicherung = lauf.Winkelprogramm;
}
