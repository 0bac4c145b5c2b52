/*
 * Turns the state of a simulation run and sets of orbital elements into German report lines, and
 * holds a few orbit calculations beside them. The reports come in two shapes: label-value reports
 * append to two parallel lists l and w, while text and HTML reports append finished lines to a
 * single list z. They append without clearing, so a caller can chain several reports into the same
 * lists, and the order of calls is the order on the page. Lengths arrive mostly in metres and are
 * divided down just before formatting, either by the run's Faktor or by a fixed kilometre divisor.
 * The closing functions derive relative elements, the flight time to a distance and point-by-point
 * differences, and keep no state between calls.
 */
#include "core/simulation/simulation_bericht.hpp"

#include <algorithm>
#include <cmath>

#include "core/konstanten.hpp"
#include "core/simulation/simulation.hpp"
#include "core/simulation/simulation_intern.hpp"
#include "core/zahlenformat.hpp"

using zahlen::Format;

namespace {

// NaN marks a value that has nothing to show, and the reports test for it before adding a row.
// Infinity and zero both pass this test, so reports that also want to hide zero check for that
// separately.
bool zahl(double x) { return !std::isnan(x); }

std::string dauer(double s) { return sim_intern::dauer_text(s); }

// Both lists grow together here, so entry i of l belongs to entry i of w. Headings and remarks
// pass an empty value for that reason; pushing to one list alone would shift each later value
// against its label.
void zeile(TextListe& l, TextListe& w, std::string label, std::string wert) {
    l.push_back(std::move(label));
    w.push_back(std::move(wert));
}

// "%.1n %s" of (value - Radius)/Faktor.
std::string distanz(const TSimType& sim, double wert) {
    // Works on a distance from the centre and gives the height above Radius in the unit of the
    // run. With wert 7378000, Radius 6378000 and Faktor 1000 the number is 1000.0 and the unit
    // "km".
    return Format("%.1n %s", {(wert - sim.Radius) / sim.Faktor, FaktorEinheit(sim.Faktor)});
}

// The impact row of the run reports: the least distance reached the surface.
bool aufschlag_zeigen(const TSimType& sim) {
    // The 5e10 m limit (50 million km) is repeated here because SimulationsBerichtKurz calls this
    // without the surrounding test that SimulationsBericht has. A NaN in Mindist fails the
    // comparison, so no impact is reported then.
    return sim.Mindist < 5e10 && zahl(sim.MindistV) && OberflaecheErreicht(sim);
}

// The switch has no default: a value without a case drops out of it, is compared with 10, and
// otherwise ends as an empty string. The row in IonenantriebBericht then still appears, with an
// empty value.
std::string abbruch_text(TIonentriebwerkAbbruch a) {
    switch (a) {
    case ZielPeriunter: return "Betrieb bis Bahn das Zielperihel/-perigäum unterschreitet";
    case ZielPeriueber: return "Betrieb bis Bahn das Zielperihel/-perigäum überschreitet";
    case ZielApoueber: return "Betrieb bis die Bahn das Zielaphel/-apogäum überschreitet";
    case Zielapounter: return "Betrieb bis die Bahn das Zielaphel/-apogäum unterschreitet";
    case ZielSimdauer: return "Betrieb bis Simulationsdauer erreicht";
    case Zielvset: return "Betrieb bis Zielgeschwindigkeit überschritten";
    case Zieldisterreicht: return "Betrieb bis Zielentfernung erreicht";
    case ZielResttreibstoff: return "Betrieb bis Resttreibstoff erreicht";
    case Zielfluchtv: return "Bis Fluchtgeschwindigkeit überschritten";
    case ZielC3: return "Ziel c3 überschritten";
    }
    // The apsis run of the ion-drive window stores one beyond the last value.
    if (static_cast<int>(a) == 10) return "Apogäum und Perigäum (dauert lange)";
    return {};
}

}  // namespace

// Picks the unit name that matches the divisor, so callers must divide by the same Faktor they
// pass here. The tests for 1e9 and 1000 are exact and expect those very values to have been
// assigned, not calculated with rounding.
std::string FaktorEinheit(double faktor) {
    if (faktor == 1e9) return "Mill. km";
    // The central-body choice gives 1,495E11 or 1,495976E11 m for one AE.
    if (std::fabs(faktor / konst::AE - 1.0) < 0.01) return "AE";
    // The AE test above needs its tolerance of one percent because the two values in use differ by
    // about 0.07 percent. Neither 1e9 nor 1000 comes near that range, so the order of the tests
    // does not matter.
    if (faktor == 1000.0) return "km";
    // No calculator shows a run in another unit; name the metres it counts.
    return Format("× %.0n m", {faktor});
}

// ---------------------------------------------------------------------------
// Label-value reports

void IonenantriebBericht(TextListe& l, TextListe& w, const TSimType& sim) {
    const auto& it = sim.Ionentriebwerk;
    const auto& m = it.Modul;
    const auto& t = it.Triebwerk;
    const auto& s = it.Settings;
    // The unit of the divisor Faktor ("km" near the Earth, "Mill. km" or "AE"
    // around the Sun).
    const std::string einheit = FaktorEinheit(sim.Faktor);

    zeile(l, w, "<th><b>Simulationsvorgaben</b></th>", "");
    zeile(l, w, "Schubrichtung: ", Format("Winkel zur Bewegungsrichtung %.1f Grad", {s.Winkel}));
    zeile(l, w, "Abbruchbedingung der Simulation:", abbruch_text(s.Abbruchbedingung));
    // Adds the target value belonging to the condition named in the row above. Perihel and Aphel
    // are held from the centre in metres, so Radius comes off before the division by Faktor.
    // Conditions without a case here add no second row.
    switch (s.Abbruchbedingung) {
    case ZielPeriunter:
        zeile(l, w, "Erreicht Peri-Punkt: ", Format("%.1n %s", {(s.Perihel - sim.Radius) / sim.Faktor, einheit}));
        break;
    case ZielApoueber:
        zeile(l, w, "Erreicht Apo-Punkt:", Format("%.1n %s", {(s.Aphel - sim.Radius) / sim.Faktor, einheit}));
        break;
    case ZielSimdauer: zeile(l, w, "Erreicht Simdauer:", Format("%s", {dauer(sim.Maxzeit)})); break;
    case Zielvset: zeile(l, w, "Erreicht Zielgeschwindigkeit:", Format("%.1n m/s", {s.Zielv})); break;
    case ZielResttreibstoff: zeile(l, w, "Resttreibstoff minimal:", Format("%.1n kg", {s.Resttreibstoff})); break;
    default: break;
    }
    zeile(l, w, "<b>Ionentriebswerksmodul</b>", "");
    zeile(l, w, "Startgewicht:", Format("%.1n kg", {m.Startgewicht}));
    zeile(l, w, "Aktuelles Gewicht:", Format("%.1n kg", {m.Gewicht}));
    zeile(l, w, "Nutzlast", Format("%.1n kg", {m.MinGewicht}));
    zeile(l, w, "Stromversorgung:", Format("%.1n Watt @ 1 AE", {m.Stromversorgung}));
    zeile(l, w, "Strom beim Start:", Format("%.1n Watt @ 1 AE", {m.Startstrom}));
    zeile(l, w, "Eigenstromverbrauch:", Format("%.1n Watt", {m.Eigenstromversorgung}));
    zeile(l, w, "Maximal nutzbar:", Format("%.1n Watt", {m.Maxwatt}));
    zeile(l, w, "Gewicht Stromversorgung:", Format("%.1n kg", {m.GewichtStromversorgung}));
    zeile(l, w, "Spezifisches Gewicht Stromversorgung:", Format("%.1n W/kg", {m.WKg}));
    zeile(l, w, "Treibstoff beim Start:", Format("%.1n kg", {m.Starttreibstoff}));
    zeile(l, w, "Treibstoff aktuell:", Format("%.1n kg", {m.Treibstoff}));
    zeile(l, w, "Tanks:", Format("%.1n kg", {m.Tanks}));
    // Tankanteil is a fraction, so 0.12 prints as 12 percent.
    zeile(l, w, "Tankanteil:", Format("%.2n Prozent", {m.Tankanteil * 100.0}));
    zeile(l, w, "Treibstoff für maximal:", Format("%.0n m/s", {m.VMax}));
    zeile(l, w, "Anzahl Triebwerke:", Format("%d Stück", {m.Anzahl}));
    zeile(l, w, "Gewicht Triebwerke:", Format("%.1n kg", {m.Gewichttriebwerke}));
    zeile(l, w, "Gewicht Strukturen:", Format("%.1n kg", {m.Strukturen}));
    zeile(l, w, "Stromversorgungsart:", m.SolareStromversorgung ? "Solar" : "Nuclear");
    // Sunlight weakens with the square of the distance, so these rows make sense just for solar
    // supply. They are left out when BetriebBeiBerErde is set.
    if (m.SolareStromversorgung && !it.BetriebBeiBerErde) {
        // The constant is the square of 1.4959287e11 m, the same AE length as in the row below,
        // because Stromversorgung is rated at 1 AE. A supply of 10000 W gives 2500 W at twice that
        // distance. Currentdistance must be in metres for the units to cancel.
        zeile(l, w, "Leistung bei Simulationsende:",
              Format("%.1n Watt", {m.Stromversorgung * 2.23780267548369e22 / (sim.Currentdistance * sim.Currentdistance)}));
        // Solves the inverse-square law for the distance at which the supply has dropped to the
        // module's own consumption. With 10000 W and 400 W the ratio is 25 and its root 5, which
        // gives 5 AE or about 748 Mill. km. The test for a positive consumption keeps the division
        // away from zero.
        if (m.Eigenstromversorgung > 0)
            zeile(l, w, "Betrieb bis maximal:",
                  Format("%.1n Mill. km", {std::sqrt(m.Stromversorgung / m.Eigenstromversorgung) * 149592870.0 / 1000000.0}));
    }
    if (!s.KeineDistanz)
        zeile(l, w, "Betrieb des Antriebs nur zwischen:",
              Format("%.1n und %.1n %s", {s.EntfernungStart / sim.Faktor, s.EntfernungEnde / sim.Faktor, einheit}));
    zeile(l, w, "<b>Triebwerkseinstellungen</b>", "");
    zeile(l, w, "Bezeichnung Triebwerk:", t.Name);
    zeile(l, w, "Spezifischer Impuls:", Format("%.1n m/s", {t.SpezifischerImpuls}));
    zeile(l, w, "Schub pro Triebwerk:", Format("%.3n Newton", {t.SchubTriebwerk}));
    // The consumption is held per second and shown per day, hence the 86400 seconds: 0.00001 kg/s
    // prints as 0.864 kg/d.
    zeile(l, w, "Treibstoffverbrauch pro Triebwerk:", Format("%.3n kg/d", {t.Treibstoffverbrauchtriebwerk * 86400.0}));
    zeile(l, w, "Strom pro Triebwerk:", Format("%.0n Watt", {t.StromTriebwerk}));
    zeile(l, w, "Gewicht Triebwerk:", Format("%.2n kg", {t.Gewicht}));
    // Printed as stored, without the factor 100 used for Tankanteil, so Effizienz has to be held
    // in percent.
    zeile(l, w, "Effizienz:", Format("%.2n Prozent", {t.Effizienz}));
    if (sim.Gesamtzeit > 0) zeile(l, w, "Gesamtzeit mit Freiflugphase:", Format("%s", {dauer(sim.Gesamtzeit)}));
}

// Appends the block for one burn. The distance is always given in km above bezugsradius,
// independent of the Faktor of the run; SimulationsBericht passes the Radius of the simulation for
// it.
void DVAenderungBericht(TextListe& l, TextListe& w, const TDVRecord& dv, double bezugsradius) {
    zeile(l, w, "<b>ΔV-Änderungen</b>", "");
    zeile(l, w, "Distanz des ΔV-Manövers:", Format("%.1n km", {(dv.AenderungsDistanz - bezugsradius) / 1000.0}));
    zeile(l, w, "ΔV-Manöver:", Format("%.1n m/s", {dv.Aenderungsbetrag}));
    // Starts as an empty string so that a direction without a case yields an empty value instead
    // of an unset pointer in the Format call.
    const char* text = "";
    switch (dv.ChangeSpeedvektor) {
    case paralelldv: text = "Parallel zur Raumsondenbahn"; break;
    case paralelldiffplanet: text = "Palell zum Differenzvektor"; break;
    case paralellplanet: text = "Paralell zum Planeten"; break;
    case winkelvorgabe: text = "Winkel %.1n Grad zum Bewegungsvektor"; break;
    }
    // The chosen text itself serves as the format string. The angle is handed over for each
    // direction, but just the text for winkelvorgabe has a placeholder that takes it, so a new
    // text containing a percent sign would be read as a format too.
    zeile(l, w, "Schubvektorrichtung:", Format(text, {dv.Aenderungswinkel}));
}

// The full label-value report. Rows depend on the run: settings that are zero or negative count as
// not given and are dropped, and results of an approach appear just when one came close enough.
// The number of rows therefore varies, and readers of the lists must go by label, not by position.
void SimulationsBericht(TextListe& l, TextListe& w, const TSimType& sim) {
    zeile(l, w, "<b>Simulationseinstellungen</b>", "");
    if (sim.Maxzeit > 0) zeile(l, w, "Maximale Simulationsdauer:", dauer(sim.Maxzeit));
    zeile(l, w, "Simulationsdauer", dauer(sim.Abbruchzeit));
    if (sim.Gesamtzeit > 0) zeile(l, w, "davon angetrieben:", dauer(sim.Gesamtzeit));
    zeile(l, w, "Schrittweite:", Format("%.1n s", {sim.Step}));
    zeile(l, w, "Entfernung bei Sim-Ende:", distanz(sim, sim.Currentdistance));
    zeile(l, w, "Geschwindigkeit bei Sim-Ende:", Format("%.1n m/s", {sim.CurrentVelocity}));
    // The height comes from HoeheUeberOberflaeche here and not from distanz, so a change to the
    // subtraction in distanz does not reach this row.
    zeile(l, w, "Minimaldistanz:",
          Format("%.1n %s", {HoeheUeberOberflaeche(sim.Mindist, sim.Radius) / sim.Faktor, FaktorEinheit(sim.Faktor)}));
    zeile(l, w, "Maximaldistanz:", distanz(sim, sim.Maxentfernung));
    if (sim.Startgeschwindigkeit > 0)
        zeile(l, w, "Startgeschwindigkeit:", Format("%.1n m/s", {sim.Startgeschwindigkeit}));
    if (sim.Maxentfernung > 0) zeile(l, w, "Vorgabe Maximalentfernung:", distanz(sim, sim.Maxentfernung));
    if (sim.Winkel > 0)
        zeile(l, w, "Winkel zwischen den Bahnen bei Erreichen der Einflussphäre:", Format("%.2n Grad", {sim.Winkel}));
    if (sim.AusgabeWinkel > 0)
        zeile(l, w, "Winkel zwischen den Bahnen bei Verlassen der Einflussphäre:",
              Format("%.2n Grad", {sim.AusgabeWinkel}));
    // The approach rows need a least distance under 5e10 m, which is 50 million km. The fly-by
    // list sits inside this test as well, so its entries are not printed for a run that stayed
    // farther away, even if the list is filled.
    if (sim.Mindist < 5e10) {
        if (zahl(sim.MindVFlucht))
            zeile(l, w, "Maximale Differenz zur Fluchtgeschwindigkeit:", Format("%.1n m/s", {sim.MindVFlucht}));
        if (aufschlag_zeigen(sim)) zeile(l, w, "Raumsonde schlägt auf dem Planeten auf!", "");
        if (zahl(sim.MindistV))
            zeile(l, w, "Solare Maximalgeschwindigkeit bei der Annäherung:", Format("%.1n m/s", {sim.MindistV}));
        if (zahl(sim.Reisedauerplanet)) zeile(l, w, "Flugzeit is zum Ziel:", dauer(sim.Reisedauerplanet));
        // Fly-bys are numbered from 0 in the order of the list. An empty list adds nothing.
        for (std::size_t i = 0; i < sim.Vobeiflugsdaten.size(); ++i) {
            const auto& z = sim.Vobeiflugsdaten[i];
            zeile(l, w, "Vorbeiflug " + std::to_string(i) + ":", "");
            // Abstand is printed without a division, so the entries must already hold kilometres,
            // unlike the distances in sim, which go through Faktor.
            zeile(l, w, "Distanz:", Format("%.1n km", {z.Abstand}));
            zeile(l, w, "Geschwindigkeit:", Format("%.1n m/s", {z.Geschwindigkeit}));
            zeile(l, w, "Zeitpunkt:", dauer(z.zeitpunkt));
        }
    }
    if (sim.Einflussphaereerreicht) {
        zeile(l, w, "Aufenthaltsdauer in der Einflussphäre:", dauer(sim.Einflussphaeredate));
        zeile(l, w, "Geschwindigkeitsdifferenz am Rand der Einflußphäre:", Format("%.1n m/s", {sim.Einflussphaeredv}));
    }
    const auto& dv = sim.Geschwindigkeitsaenderung;
    // A burn planned or made, of any non-zero amount (braking is negative).
    if ((dv.AenderungDV || dv.Aernderungerfolgt) && dv.Aenderungsbetrag != 0) DVAenderungBericht(l, w, dv, sim.Radius);
}

// The short form drops the distance extremes, angles, fly-bys and burns. The powered time is read
// from Ionentriebwerk.Betriebszeit, and its row is always present, even at zero.
void SimulationsBerichtKurz(TextListe& l, TextListe& w, const TSimType& sim) {
    zeile(l, w, "<b>Simulationseinstellungen</b>", "");
    if (sim.Maxzeit > 0) zeile(l, w, "Maximale Simulationsdauer:", dauer(sim.Maxzeit));
    zeile(l, w, "Simulationsdauer", dauer(sim.Abbruchzeit));
    zeile(l, w, "davon angetrieben:", dauer(sim.Ionentriebwerk.Betriebszeit));
    zeile(l, w, "Schrittweite:", Format("%.1n s", {sim.Step}));
    zeile(l, w, "Entfernung bei Sim-Ende:", distanz(sim, sim.Currentdistance));
    zeile(l, w, "Geschwindigkeit bei Sim-Ende:", Format("%.1n m/s", {sim.CurrentVelocity}));
    if (sim.Startgeschwindigkeit > 0)
        zeile(l, w, "Startgeschwindigkeit:", Format("%.1n m/s", {sim.Startgeschwindigkeit}));
    if (aufschlag_zeigen(sim)) zeile(l, w, "Raumsonde schlägt auf dem Planeten auf!", "");
}

// ---------------------------------------------------------------------------
// Orbit blocks

namespace {

// Pairs a unit name with its length in metres, so that the divisor and the printed unit cannot
// drift apart.
struct Bahneinheit {
    const char* text;
    double teiler;
};

// A radius of exactly 0 selects million km, and any other radius selects km. The choice rests on
// the radius passed in, not on the size of the orbit, and there is no Faktor involved in the orbit
// blocks.
Bahneinheit bahneinheit(double radius) { return radius == 0 ? Bahneinheit{"Mill. km", 1e9} : Bahneinheit{"km", 1000.0}; }

// Appends a row, or (when the value is NaN) an empty pair if aligned.
void bahnzeile(TextListe& l, TextListe& w, bool ausrichten, bool zeigen, const char* label, std::string wert) {
    // The value text is an argument and so is built before this test, even for a NaN that is then
    // not shown. Filling up with empty pairs keeps the row count fixed: with ausrichten set,
    // BahnBericht always adds 12 rows and BahnBerichtKurz 5, so several orbits can stand side by
    // side with matching rows.
    if (zeigen) zeile(l, w, label, std::move(wert));
    else if (ausrichten) zeile(l, w, "", "");
}

// Common opening of the long and the short orbit report. The sign of apo decides the shape: a
// hyperbola has a negative semi-major axis, which makes its computed apoapsis negative too.
void bahn_kopf(TextListe& l, TextListe& w, const TOrbitalelements& e, bool ausrichten, double radius) {
    const auto u = bahneinheit(radius);
    zeile(l, w, "<b>Bahnen</b>", "");
    zeile(l, w, "Bahnform", e.apo < 0 ? "Bahn ist eine Hyperbel" : "Bahn ist eine Ellipse");
    // The radius is always divided by 1000, whatever the unit. That fits because a radius other
    // than 0 goes with km, and in million km the radius is 0 and takes nothing off. A Peri of
    // 6678000 m with radius 6378000 m gives 6678 - 6378 = 300 km; 1.5e11 m with radius 0 gives 150
    // Mill. km. A new unit in bahneinheit would break this.
    const double peri = e.Peri / u.teiler - radius / 1000.0;
    const double apo = e.apo / u.teiler - radius / 1000.0;
    bahnzeile(l, w, ausrichten, zahl(peri), "Perihel/Perigäum:", Format("%.2n %s", {peri, u.text}));
    bahnzeile(l, w, ausrichten, zahl(apo), "Aphel/Apogäum:", Format("%.2n %s", {apo, u.text}));
}

}  // namespace

void BahnBericht(TextListe& l, TextListe& w, const TOrbitalelements& e, bool ausrichten, double radius) {
    const auto u = bahneinheit(radius);
    bahn_kopf(l, w, e, ausrichten, radius);
    bahnzeile(l, w, ausrichten, zahl(e.Exzentrizitaet), "Exzentrizität:", Format("%.3n ", {e.Exzentrizitaet}));
    bahnzeile(l, w, ausrichten, zahl(e.KleineHalbachse), "Kleine Halbachse:",
              Format("%.2n %s", {e.KleineHalbachse / u.teiler, u.text}));
    bahnzeile(l, w, ausrichten, zahl(e.Halbachse), "Große Halbachse:",
              Format("%.2n %s", {e.Halbachse / u.teiler, u.text}));
    // The angles in TOrbitalelements used here are in radians and are turned into degrees for
    // printing.
    const double grad = 180.0 / M_PI;
    bahnzeile(l, w, ausrichten, zahl(e.Inklpi), "Bahnneigung:", Format("%.2n Grad", {e.Inklpi * grad}));
    bahnzeile(l, w, ausrichten, zahl(e.ArgPi), "Lage des Peri:", Format("%.2n Grad", {e.ArgPi * grad}));
    bahnzeile(l, w, ausrichten, zahl(e.TrueAnomalyPi), "Wahre Anomalie:", Format("%.2n Grad", {e.TrueAnomalyPi * grad}));
    bahnzeile(l, w, ausrichten, zahl(e.omegapi), "Omega:", Format("%.2n Grad", {e.omegapi * grad}));
    // Just a closed orbit has a period. A NaN in apo also fails the comparison, so the row is then
    // dropped or left blank like the others.
    bahnzeile(l, w, ausrichten, e.apo > 0, "Umlaufszeit:", dauer(e.Periode));
}

void BahnBerichtKurz(TextListe& l, TextListe& w, const TOrbitalelements& e, bool ausrichten, double radius) {
    bahn_kopf(l, w, e, ausrichten, radius);
    bahnzeile(l, w, ausrichten, e.apo > 0, "Umlaufszeit:", dauer(e.Periode));
}

// Plain text form of the orbit block. It has no alignment option, so its line count depends on the
// elements. The radius follows the same rule as in bahn_kopf: 0 for million km, otherwise the
// value in metres to take off.
void BahnBerichtText(TextListe& z, const TOrbitalelements& e, double radius) {
    const auto u = bahneinheit(radius);
    z.push_back(e.apo < 0 ? "Bahn ist eine Hyperbel" : "Bahn ist eine Ellipse");
    z.push_back(Format("Perihel/Perigäum: %.2n %s", {e.Peri / u.teiler - radius / 1000.0, u.text}));
    z.push_back(Format("Aphel/Apogum:     %.2n %s", {e.apo / u.teiler - radius / 1000.0, u.text}));
    if (zahl(e.KleineHalbachse)) z.push_back(Format("Große Halbachse:  %.2n %s", {e.Halbachse / u.teiler, u.text}));
    z.push_back(Format("Kleine Halbachse: %.2n %s", {e.KleineHalbachse / u.teiler, u.text}));
    z.push_back(Format("Bahnneigung:      %.2n Grad", {e.Inklpi * 180.0 / M_PI}));
    if (e.apo > 0) z.push_back(Format("Umlaufszeit:      %s", {dauer(e.Periode)}));
}

// Adds no lines and leaves the list as it was.
void BerichtLeer(TextListe&, const TOrbitalelements&, double, double) {}

// ---------------------------------------------------------------------------
// Fly-by reports

void VorbeiflugBerichtText(TextListe& z, const TSimType& sim, bool aufschlag) {
    // The run's unit is worked out once and used for each distance in this report, which keeps it
    // consistent with the divisions by sim.Faktor below.
    const std::string einheit = FaktorEinheit(sim.Faktor);
    z.push_back("Simulationseinstellungen");
    if (sim.Maxzeit > 0) z.push_back(Format("Maximale Simulationsdauer: %s", {dauer(sim.Maxzeit)}));
    if (sim.Startgeschwindigkeit > 0)
        z.push_back(Format("Vorgabe Startgeschwindigkeit: %.1n m/s", {sim.Startgeschwindigkeit}));
    z.push_back(Format("Simulationsdauer %s", {dauer(sim.Abbruchzeit)}));
    z.push_back(Format("davon angetrieben %s", {dauer(sim.Gesamtzeit)}));
    z.push_back(Format("Schrittweite: %.1f s", {sim.Step}));
    z.push_back(Format("Entfernung bei Sim-Ende %.1n %s", {(sim.Currentdistance - sim.Radius) / sim.Faktor, einheit}));
    z.push_back(Format("Geschwindigkeit bei Sim-Ende %.1n m/s", {sim.CurrentVelocity}));
    if (sim.Maxentfernung > 0)
        z.push_back(Format("Vorgabe Maximalentfernung: %.1n %s", {(sim.Maxentfernung - sim.Radius) / sim.Faktor, einheit}));
    if (sim.Winkel > 0)
        z.push_back(Format("Winkel zwischen den Bahnen bei Erreichen der Einflussphäre: %.2f °", {sim.Winkel}));
    if (sim.AusgabeWinkel > 0)
        z.push_back(Format("Winkel zwischen den Bahnen bei Verlassen der Einflussphäre: %.2f °", {sim.AusgabeWinkel}));
    // This limit is 1e12 m, wider than the 5e10 m of the label-value reports, so a distant
    // approach can show up here and be missing there. Inside the block a value of exactly 0 counts
    // as not determined, in addition to NaN.
    if (sim.Mindist < 1e12) {
        if (sim.Mindist != 0)
            z.push_back(
                Format("Minimaldistanz Annäherung: %.1n %s",
                       {HoeheUeberOberflaeche(sim.Mindist, sim.Radius) / sim.Faktor, einheit}));
        if (zahl(sim.MindVFlucht) && sim.MindVFlucht != 0)
            z.push_back(Format("Differenz zur Fluchtgeschwindigkeit: %.1n m/s", {sim.MindVFlucht}));
        if (zahl(sim.MindistV) && sim.MindistV != 0)
            z.push_back(Format("Solare Maximalgeschwindigkeit bei der Annäherung: %.1n m/s", {sim.MindistV}));
        if (zahl(sim.Reisedauerplanet) && sim.Reisedauerplanet != 0)
            z.push_back(Format("Reisedauer bis zum Ziel: %s", {dauer(sim.Reisedauerplanet)}));
    }
    if (sim.Einflussphaereerreicht) {
        z.push_back(Format("Aufenthaltsdauer in der Einflussphäre: %s", {dauer(sim.Einflussphaeredate)}));
        z.push_back(Format("Geschwindigkeitsdifferenz am Rand der Einflußphäre: %.1n", {sim.Einflussphaeredv}));
    }
    // Stands outside the distance test above, so an impact reported by the caller is printed
    // whatever Mindist holds. A negative Mindist also counts as an impact. This report does not
    // use aufschlag_zeigen; the caller decides through the parameter.
    if (sim.Mindist < 0 || aufschlag) z.push_back("Raumsonde schlägt auf dem Planeten auf!");
    const auto& dv = sim.Geschwindigkeitsaenderung;
    // Needs a burn that was carried out; one that is just planned is not mentioned, whereas
    // SimulationsBericht lists both. The note on capture is nested here and so depends on a burn
    // as well.
    if (dv.Aernderungerfolgt) {
        z.push_back("Änderung der Geschwindigkeit erfolgte!");
        z.push_back(Format("Änderung der Geschwindigkeit in %.0n km Entfernung um %.1n m/s",
                           {dv.AenderungsDistanz / 1000.0, dv.Aenderungsbetrag}));
        if (sim.eingefangen)
            z.push_back("Raumsonde schwenkt in eine Umlaufbahn ein! Solare Bahndaten daher nicht brauchbar!");
    }
}

namespace {

// Opens a table of three columns for label, number and unit, and leaves it open. Each caller has
// to push the closing tag itself after its last row. Rows with a duration fill just two cells,
// because the duration text is complete without a unit cell.
void tabelle_anfang(TextListe& z) {
    z.push_back("<table>");
    z.push_back("<col align=\"left\">");
    z.push_back("<col align=\"right\">");
    z.push_back("<col align=\"right\">");
}

}  // namespace

// Table form of VorbeiflugBerichtText with the same limits and conditions for the rows they share,
// so a changed condition has to be made in both. Each list entry is a complete row, which lets
// rows be left out without damaging the table.
void VorbeiflugBerichtHTML(TextListe& z, const TSimType& sim, bool aufschlag) {
    tabelle_anfang(z);
    z.push_back("<tr><th colspan=\"3\">Simulationseinstellungen</th></tr>");
    if (sim.Maxzeit > 0)
        z.push_back(Format("<tr><td>Maximale Simulationsdauer:</td><td>%s</td></tr>", {dauer(sim.Maxzeit)}));
    z.push_back(Format("<tr><td>Simulationsdauer</td><td>%s</td></tr>", {dauer(sim.Abbruchzeit)}));
    z.push_back(Format("<tr><td>Schrittweite:</td><td>%.1f</td><td>Sekunden</td></tr>", {sim.Step}));
    if (sim.Startgeschwindigkeit > 0)
        z.push_back(Format("<tr><td>Vorgabe solare Startgeschwindigkeit:</td><td>%.1n</td><td>m/s</td></tr>",
                           {sim.Startgeschwindigkeit}));
    if (sim.Maxentfernung > 0)
        z.push_back(Format("<tr><td>Vorgabe Maximalentfernung:</td><td>%.1f</td><td>%s</td></tr>",
                           {(sim.Maxentfernung - sim.Radius) / sim.Faktor, FaktorEinheit(sim.Faktor)}));
    if (sim.Winkel > 0)
        z.push_back(Format("<tr><td>Winkel zwischen den Bahnen bei Erreichen der Einflussphäre:</td><td>%.2f</td><td>Grad</td></tr>",
                           {sim.Winkel}));
    if (sim.AusgabeWinkel > 0)
        z.push_back(Format("<tr><td>Winkel zwischen den Bahnen bei Verlassen der Einflussphäre:</td><td>%.2f</td><td>Grad</td></tr>",
                           {sim.AusgabeWinkel}));
    if (sim.Mindist < 1e12) {
        if (sim.Mindist != 0)
            z.push_back(Format("<tr><td>Minimaldistanz Annäherung:</td><td>%.1n</td><td>%s</td></tr>",
                               {HoeheUeberOberflaeche(sim.Mindist, sim.Radius) / sim.Faktor,
                                FaktorEinheit(sim.Faktor)}));
        if (zahl(sim.MindVFlucht) && sim.MindVFlucht != 0)
            z.push_back(Format("<tr><td>Differenz zur Fluchtgeschwindigkeit:</td><td>%.1n</td><td>m/s</td></tr>",
                               {sim.MindVFlucht}));
        if (zahl(sim.MindistV) && sim.MindistV != 0)
            z.push_back(Format("<tr><td>Solare Maximalgeschwindigkeit bei der Annäherung:</td><td>%.1n</td><td>m/s</td></tr>",
                               {sim.MindistV}));
        if (zahl(sim.Reisedauerplanet) && sim.Reisedauerplanet != 0)
            z.push_back(Format("<tr><td>Reisedauer bis zum Ziel:</td><td>%s</td></tr>", {dauer(sim.Reisedauerplanet)}));
    }
    if (sim.Einflussphaereerreicht) {
        z.push_back(Format("<tr><td>Aufenthaltsdauer in der Einflussphäre:</td><td>%s</td></tr>",
                           {dauer(sim.Einflussphaeredate)}));
        z.push_back(Format("<tr><td>GeschwindigkeitsDifferenz am Rand der Einflußphäre:</td><td>%.1n</td><td>m/s</td></tr>",
                           {sim.Einflussphaeredv}));
    }
    if (sim.Mindist < 0 || aufschlag) z.push_back("<tr><td>Raumsonde schlägt auf dem Planeten auf!</td></tr>");
    const auto& dv = sim.Geschwindigkeitsaenderung;
    if (dv.Aernderungerfolgt) {
        z.push_back("<tr><td>Änderung der Geschwindigkeit erfolgte!</td></tr>");
        z.push_back(Format("<tr><td>Änderung der Geschwindigkeit in %.0n km Entfernung um</td><td>%.1n</td><td>m/s</td></tr>",
                           {dv.AenderungsDistanz / 1000.0, dv.Aenderungsbetrag}));
        if (sim.eingefangen)
            z.push_back("<tr><td>Raumsonde schwenkt in eine Umlaufbahn ein! Solare Bahndaten daher nicht brauchbar!</td></tr>");
    }
    z.push_back("</table>");
}

// ---------------------------------------------------------------------------
// End-state blocks

namespace {

// Angle between the position and the positive y axis, from 0 to 180 degrees. A body on the x axis
// has Py = 0 and gets 90 degrees on either side, since the sign of Px does not enter.
double winkel_grad(const Himmelskoerper& k) {
    double c = k.Py / k.Currentdistance;
    // Rounding can push the quotient slightly past 1 when the body lies on the y axis, and acos
    // would then return NaN. The two limits hold it within the valid range.
    if (c > 1.0) c = 1.0;
    if (c < -1.0) c = -1.0;
    return std::acos(c) * 180.0 / M_PI;
}

}  // namespace

void EndzustandBerichtHTML(TextListe& z, const Himmelskoerper& k, double v) {
    // One unit is chosen for all distances of the block, from the largest distance: above 1e9 m,
    // or one million km, everything is in Mill. km. A Maximum of 4e8 m prints as 400000 km before
    // the radius is taken off, and small values in a wide orbit become small fractions.
    const bool mill = std::fabs(k.Maximum) > 1e9;
    const char* einheit = mill ? "Mill. km" : "km";
    const double teiler = mill ? 1e9 : 1000.0;
    double kx, ky, dx, dy;
    // Fills kx, ky, dx and dy, which have no value before, and returns the total difference. It
    // has to run before the rows that print them. The circular speed v comes from the caller and
    // is not worked out here.
    const double diff = KreisbahnDifferenzKomponenten(k, v, kx, ky, dx, dy);
    tabelle_anfang(z);
    z.push_back("<tr><th colspan=\"3\">Bahndaten</th></tr>");
    // Distances count from the body's surface (its Radius), the position
    // from its centre: a coordinate is no height.
    z.push_back(Format("<tr><td>Minimalentfernung bei Simulationsende:</td><td>%.3n</td><td>%s</td></tr>",
                       {HoeheUeberOberflaeche(k.Minimum, k.Radius) / teiler, einheit}));
    z.push_back(Format("<tr><td>Maximalentfernung bei Simulationsende:</td><td>%.3n</td><td>%s</td></tr>",
                       {(k.Maximum - k.Radius) / teiler, einheit}));
    z.push_back(Format("<tr><td>X-Position bei Simulationsende:</td><td>%.3n</td><td>%s</td></tr>",
                       {k.Px / teiler, einheit}));
    z.push_back(Format("<tr><td>Y-Position bei Simulationsende:</td><td>%.3n</td><td>%s</td></tr>",
                       {k.Py / teiler, einheit}));
    z.push_back(Format("<tr><td>Entfernung bei Simulationsende:</td><td>%.1n</td><td>%s</td></tr>",
                       {(k.Currentdistance - k.Radius) / teiler, einheit}));
    z.push_back(Format("<tr><td>X-Komponente Geschwindigkeit:</td><td>%.1n</td><td>m/s</td></tr>", {k.vx}));
    z.push_back(Format("<tr><td>Y-Komponente Geschwindigkeit:</td><td>%.1n</td><td>m/s</td></tr>", {k.vy}));
    z.push_back(Format("<tr><td>Kreisbahngeschwindigkeit</td><td>%.1n</td><td>m/s</td></tr>", {v}));
    z.push_back(Format("<tr><td>Kreisbahngeschwindigkeit X-Komponente:</td><td>%.1n</td><td>m/s</td></tr>", {kx}));
    z.push_back(Format("<tr><td>Kreisbahngeschwindigkeit Y-Komponente:</td><td>%.1n</td><td>m/s</td></tr>", {ky}));
    z.push_back(Format("<tr><td>X-Komponente Differenz Kreisbahn:</td><td>%.1n</td><td>m/s</td></tr>", {dx}));
    z.push_back(Format("<tr><td>Y-Komponente Differenz Kreisbahn:</td><td>%.1f</td><td>m/s</td></tr>", {dy}));
    z.push_back(Format("<tr><td>Geschwindigkeitsdifferenz Kreisbahn:</td><td>%.1f</td><td>m/s</td></tr>", {diff}));
    // The speed is the length of vx and vy alone, so a component vz is not part of it.
    z.push_back(Format("<tr><td>Geschwindigkeit bei Simulationsende:</td><td>%.1f</td><td>m/s</td></tr>",
                       {Laenge2D(k.vx, k.vy)}));
    z.push_back(Format("<tr><td>Winkel:</td><td>%.1f</td><td>Grad</td></tr>", {winkel_grad(k)}));
    z.push_back("</table>");
}

// Plain text form of EndzustandBerichtHTML with the same choice of unit and the same call for the
// circular orbit components. It adds one line of its own at the end for bodies of sufficient mass.
void EndzustandBerichtText(TextListe& z, const Himmelskoerper& k, double v) {
    const bool mill = std::fabs(k.Maximum) > 1e9;
    const char* einheit = mill ? "Mill. km" : "km";
    const double teiler = mill ? 1e9 : 1000.0;
    double kx, ky, dx, dy;
    const double diff = KreisbahnDifferenzKomponenten(k, v, kx, ky, dx, dy);
    // As the HTML block: distances above the body's surface (its Radius,
    // whatever the unit), the position from its centre.
    z.push_back(Format("Minimalentfernung bei Simulationsende: %.3n %s",
                       {HoeheUeberOberflaeche(k.Minimum, k.Radius) / teiler, einheit}));
    z.push_back(Format("Maximalentfernung bei Simulationsende: %.3n %s", {(k.Maximum - k.Radius) / teiler, einheit}));
    // Computed from Px and Py, so this is the distance within the x-y plane, whereas the HTML
    // block prints the stored Currentdistance.
    z.push_back(
        Format("Entfernung bei Simulationsende: %.3n %s", {(Laenge2D(k.Px, k.Py) - k.Radius) / teiler, einheit}));
    z.push_back(Format("X-Komponente bei Simulationsende: %.3n %s", {k.Px / teiler, einheit}));
    z.push_back(Format("Y-Komponente bei Simulationsende: %.3n %s", {k.Py / teiler, einheit}));
    z.push_back(Format("X-Komponente Geschwindigkeit: %.1f m/s", {k.vx}));
    z.push_back(Format("Y-Komponente Geschwindigkeit: %.1f m/s", {k.vy}));
    z.push_back(Format("Kreisbahngeschwindigkeit %.1f m/s", {v}));
    z.push_back(Format("Kreisbahngeschwindigkeit X-Komponente: %.1f m/s", {kx}));
    z.push_back(Format("Kreisbahngeschwindigkeit Y-Komponente: %.1f m/s", {ky}));
    z.push_back(Format("X-Komponente Differenz Kreisbahn: %.1f m/s", {dx}));
    z.push_back(Format("Y-Komponente Differenz Kreisbahn: %.1f m/s", {dy}));
    z.push_back(Format("Geschwindigkeitsdifferenz Kreisbahn: %.1f m/s", {diff}));
    z.push_back(Format("Geschwindigkeit bei Simulationsende: %.1f m/s", {Laenge2D(k.vx, k.vy)}));
    z.push_back(Format("Winkel: %.1f Grad", {winkel_grad(k)}));
    // Gives the distance at which the body's pull equals that of the Sun, taking Minimum as the
    // distance between the two. A mass ratio of 0.000003 has the root 0.00173; with a Minimum of
    // 1.47e11 m this gives about 254600 km. The mass limit keeps the line away from light bodies
    // such as probes.
    if (k.Masse > 1e11)
        z.push_back(Format("Einflusssphäre: %.0n km", {std::sqrt(k.Masse / konst::Sonnenmasse) * k.Minimum / 1000.0}));
}

// ---------------------------------------------------------------------------
// Orbit utilities

void RelativeBahnelemente(const Himmelskoerper& a, const Himmelskoerper& b, TOrbitalelements& e) {
    // Describes the motion of a around b by subtracting positions and velocities, so both bodies
    // must be given for the same moment and in the same frame. Just the mass of b enters, which
    // suits an a that is light beside b. The absolute value makes the gravitational parameter
    // positive whatever sign SimG * Masse has. The result is written to e.
    sim_intern::zustand_zu_elementen(a.Px - b.Px, a.Py - b.Py, a.Pz - b.Pz, a.vx - b.vx, a.vy - b.vy, a.vz - b.vz,
                                     std::fabs(SimG * b.Masse), e);
}

// Despite its name this returns an anomaly of the mean kind, not the angle itself. It first
// searches the true anomaly theta at which the conic has the distance r, then converts it through
// the eccentric or hyperbolic anomaly. NaN means that the distance is not met, for instance when r
// lies beyond the apoapsis of an ellipse.
double AnomalieFuerAbstand(const TOrbitalelements& el, double r, double /*masse*/) {
    const double e = el.Exzentrizitaet;
    // The semi-latus rectum. It is positive for a hyperbola too, since 1 - e * e and Halbachse are
    // both negative there.
    const double p = (1.0 - e * e) * el.Halbachse;
    auto rho = [&](double th) { return std::fabs(p / (1.0 + e * std::cos(th))); };
    // Comparisons with NaN are all false and would lead the search astray, so such input is
    // answered at once. A parabola with e = 1 and an infinite Halbachse ends here as well, because
    // 0 times infinity is NaN.
    if (!std::isfinite(r) || !std::isfinite(p) || !std::isfinite(e)) return std::nan("");
    // Nearer than the periapsis the conic never comes.
    if (r < rho(0.0) - 1000.0) return std::nan("");
    // The search steps outwards from the periapsis; a distance at the
    // periapsis (within the 1000 m the search accepts) stays at anomaly 0.
    double delta = 2.0 * M_PI / 10.0;
    double theta = 0.0;
    // Each refinement needs at most ten steps forwards; a search that runs
    // on beyond a full turn never meets the distance.
    for (int n = 0; delta >= 1e-8; ++n) {
        theta += delta;
        const double q = rho(theta);
        // A step that passes r or comes within 1000 m of it is taken back and repeated with a
        // tenth of the width, so theta stays just short of the target. For a target at 50 degrees
        // the steps go 36, 72, back to 36, then 39.6, 43.2, 46.8, 50.4, back to 46.8, and so on.
        // Starting from 36 degrees, eight such refinements bring delta below 1e-8.
        if (q > r || std::fabs(q - r) < 1000.0) {
            theta -= delta;
            delta /= 10.0;
        } else if (theta > 2.0 * M_PI || n > 100000) {
            return std::nan("");
        }
    }
    const double c = std::cos(theta);
    // This quotient is cos E for an ellipse and cosh H for a hyperbola. With e = 0.5 and theta =
    // 90 degrees it is 0.5.
    const double k = (c + e) / (1.0 + e * c);
    if (e < 1.0) {
        // The limits absorb rounding, as acos is undefined outside -1 to 1. For the quotient 0.5
        // with e = 0.5, E is 1.0472 and the result 0.4330 - 1.0472 = -0.6142.
        const double E = std::acos(std::clamp(k, -1.0, 1.0));
        // The elliptic result is zero or negative, the hyperbolic one below is zero or positive.
        // Callers have to allow for the sign.
        return e * std::sin(E) - E;
    }
    // acosh needs at least 1, and at the periapsis rounding may leave the quotient just under it.
    const double H = std::acosh(std::max(k, 1.0));
    return e * std::sinh(H) - H;
}

// Kepler's equation: the anomaly times the root of a cubed over the gravitational parameter gives
// the time between periapsis and the distance r. The root is real just while -Halbachse and SimG *
// M have the same sign; otherwise the result is NaN. A NaN from AnomalieFuerAbstand passes
// through, so callers should test the result before using it.
double FlugzeitBisAbstand(const TOrbitalelements& e, double r, double M) {
    const double a = -e.Halbachse;
    return std::sqrt(a * a * a / (SimG * M)) * AnomalieFuerAbstand(e, r, M);
}

// Subtracts point i of b from point i of a, so both lists must be recorded at the same moments for
// the result to mean a relative path. The longer list is cut to the length of the shorter, and an
// empty one gives an empty result. Metres become kilometres: X values of 7000000 and 6000000 give
// 1000.
void PunktlistenDifferenz(const TMesswerte& a, const TMesswerte& b, TMesswerte& ergebnis) {
    const std::size_t n = std::min(a.size(), b.size());
    ergebnis.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        ergebnis[i].X = (a[i].X - b[i].X) / 1000.0;
        ergebnis[i].Y = (a[i].Y - b[i].Y) / 1000.0;
    }
}
