#include "ascent/flights/ballistischer_aufstieg.hpp"

#include <algorithm>
#include <cmath>

#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"
#include "ascent/flights/flugbahn_hilfen.hpp"
#include "charts/xygrafik.hpp"
#include "core/ganzzahl.hpp"
#include "core/sincos_hoehe.hpp"
#include "core/zahlenformat.hpp"

namespace {

using flug::ErdGM;
using flug::ErdRadius;

constexpr double kMaxZeit = 3000.0;        // s
constexpr double kMaxVx = 7802.0;          // m/s
constexpr int kPunktabstand = 100;         // steps between stored points
constexpr double kCwBrennend = 0.3;
constexpr double kCwFreiflug = 1.11;
constexpr int kFarbeAntrieb = 0xff;        // red: powered or braked by the air
constexpr int kFarbeFreiflug = 0x800000;   // navy

// Surface distance of the point (x, y) from the start, m.
double bodenstrecke(double x, double y)
{
    const double c = y / std::sqrt(x * x + y * y);
    if (!(std::fabs(c) < 1.0))
        return 0.0;
    return ErdRadius * std::acos(c);
}

}  // namespace

void BallistischerAufstiegRechnen(const BallistikParameter& p, TMesswerte* kurve, TBallistikRecordArray& punkte,
                                  BallistikErgebnis& e)
{
    // The rocket flies through the Earth's air, whatever atmosphere another
    // calculator or the central-body choice selected since (a Mars descent
    // left Mars selected); set for every run, so an open window follows too.
    Atmosphaerenwahl = AtErde;
    punkte.clear();
    e = BallistikErgebnis{};
    if (kurve)
        kurve->clear();
    // At most one point per 100 steps of at most 3000 s: reserved once, so
    // the steps allocate nothing.
    const std::size_t max_punkte = static_cast<std::size_t>(kMaxZeit / flug::Zeitschritt) / kPunktabstand + 2;
    punkte.reserve(max_punkte);
    if (kurve)
        kurve->reserve(max_punkte);

    const double mb = p.AnfangsMasse - p.BodenSchub * p.BrennDauer / p.AusstroemBoden;
    const double dm_nominal = (p.AnfangsMasse - mb) / p.BrennDauer * flug::Zeitschritt;
    double m = p.AnfangsMasse;
    const double flaeche = M_PI * (p.RumpfDurchmesser / 2) * (p.RumpfDurchmesser / 2);
    const double schub_vak = p.AusstroemVakuum / p.AusstroemBoden * p.BodenSchub;
    const double dtheta = (p.AnfangsWinkel - p.SchlussWinkel) / p.BrennDauer * flug::Zeitschritt;
    double theta = p.AnfangsWinkel;
    double x = 0, y = ErdRadius, r = ErdRadius, h = 0;
    double vx = 0, vy = 0, v = 0;
    bool brennt = true;
    bool begrenzt = false;
    double t = 0;

    for (long long k = 0;; ++k) {
        if (k % 256 == 0 && !flug::LaufWeiter()) {
            e.Abgebrochen = true;
            break;
        }
        // The mass flow of this step: the nominal one while burning, 0 once
        // the burn has ended (the mean mass is then the mass itself). The
        // limit scales this copy, so the scaling never compounds.
        double dm = brennt ? dm_nominal : 0;
        const double m_mittel = m - dm / 2;
        const double s = SinGrad(theta), c = CosGrad(theta);
        double schub = 0, aT = 0;
        if (m <= mb) {
            dm = 0;
            brennt = false;
        } else {
            const double druck = LuftdruckBeiHoehe(h);
            schub = (schub_vak - p.BodenSchub) * (1 - druck) + p.BodenSchub;
            aT = schub / m_mittel;
        }
        if (p.Begrenzung && aT > p.GrenzBeschleunigung) {
            const double f = p.GrenzBeschleunigung / aT;
            dm *= f;
            schub *= f;
            aT = p.GrenzBeschleunigung;
            if (!begrenzt) {
                begrenzt = true;
                e.Begrenzungszeitpunkt = t;
            }
        }
        const flug::Schwere2D g = flug::Schwerebeschleunigung2D(x, y, r, ErdGM);
        const double dichte = LuftdichteBeiHoehe(h);
        const double widerstand =
            std::fabs(flug::LuftwiderstandWurf(brennt ? kCwBrennend : kCwFreiflug, flaeche, dichte, v, m_mittel));
        if (aT == 0 && widerstand < 0.5)
            e.Freiflugzeit += flug::Zeitschritt;
        e.MaxNettoBeschleunigung = std::max(e.MaxNettoBeschleunigung, aT - widerstand);
        if (v < widerstand)
            break;

        // The drag is split by the pitch angle, not along the flight path.
        if (vy > 0)
            vy -= s * widerstand * flug::Zeitschritt;
        else
            vy += s * widerstand * flug::Zeitschritt;
        vx -= c * widerstand * flug::Zeitschritt;
        if (vx < 0)
            vx = 0;

        vx += (c * aT - g.gx) * flug::Zeitschritt;
        vy += (s * aT - g.gy) * flug::Zeitschritt;
        v = std::sqrt(vx * vx + vy * vy);
        x += vx * flug::Zeitschritt;
        y += vy * flug::Zeitschritt;
        r = std::sqrt(x * x + y * y);
        h = r - ErdRadius;
        theta = std::max(p.SchlussWinkel, theta - dtheta);

        if (aT > 0) {
            m -= dm;
            e.IdealGeschwindigkeit += aT * flug::Zeitschritt;
            e.BrennschlussHoehe = h;
            e.BrennschlussWeite = x;
            e.MaxHorizontalgeschwindigkeit = std::max(e.MaxHorizontalgeschwindigkeit, vx);
            e.BrennschlussVertikalgeschwindigkeit = vy;
            e.BrennschlussGeschwindigkeit = v;
            e.Luftwiderstandsverlust += widerstand * flug::Zeitschritt;
            e.Gravitationsverlust += g.g * flug::Zeitschritt;
            e.Brennschlusszeit = t;
        }

        if (k % kPunktabstand == 0 && punkte.size() < max_punkte) {
            if (kurve) {
                double px = x / 1000;
                if (p.DiagrammX == 1)
                    px = t;
                else if (p.DiagrammX == 2)
                    px = bodenstrecke(x, y) / 1000;
                double py = h / 1000;
                switch (p.DiagrammY) {
                case 1: py = v; break;
                case 2: py = vx; break;
                case 3: py = vy; break;
                case 4: py = aT - widerstand; break;
                case 5: py = widerstand; break;
                default: break;
                }
                const int farbe = (aT != 0 || widerstand >= 0.1) ? kFarbeAntrieb : kFarbeFreiflug;
                kurve->push_back({px, py, farbe});
            }
            TBallistikRecord rec;
            rec.t = t;
            rec.Winkel = theta;
            rec.Schub = schub / 1000;
            rec.a = aT - g.g;
            rec.v = v;
            rec.Luftwiderstand = widerstand;
            rec.sx = x / 1000;
            rec.sy = h / 1000;
            punkte.push_back(rec);
        }

        e.Gipfelhoehe = std::max(e.Gipfelhoehe, h);
        t += flug::Zeitschritt;
        // A NaN height (no usable number left) ends the flight as well.
        if (!(h > 0) || vx > kMaxVx || t > kMaxZeit)
            break;
    }
    e.Reichweite = bodenstrecke(x, y);
    e.Endgeschwindigkeit = v;
    e.GesamtFlugzeit = t;
}

void BallistischeBahn(const BallistikParameter& p, TBallistikRecordArray& punkte, BallistikErgebnis& e)
{
    BallistischerAufstiegRechnen(p, nullptr, punkte, e);
}

// --- Calculator ---------------------------------------------------------------

BrennzeitBeschriftung BrennzeitBeschriftungFuer(bool schub)
{
    if (schub)
        return {"Schub (SL):", "N", 0};
    return {"Brenndauer:", "s", 2};
}

BallistikParameter GipfelhoehenParameter(const GipfelhoehenEingabe& e)
{
    BallistikParameter p;
    const double treibstoff = e.Startgewicht - e.Leergewicht;
    if (e.Schucbwahl) {
        p.BodenSchub = e.brennzeit;
        p.BrennDauer = treibstoff * e.start / p.BodenSchub;
    } else {
        p.BrennDauer = e.brennzeit;
        p.BodenSchub = treibstoff * e.start / p.BrennDauer;
    }
    p.AusstroemBoden = e.start;
    p.AusstroemVakuum = e.ende;
    p.AnfangsMasse = e.Startgewicht;
    p.AnfangsWinkel = e.Winkel;
    p.SchlussWinkel = e.Endwinkel;
    p.RumpfDurchmesser = e.Durchmesser;
    p.DiagrammX = std::clamp(e.XOpt, 0, 2);
    p.DiagrammY = std::clamp(e.Yopt, 0, 5);
    p.Begrenzung = e.LimitBeschleunigung;
    p.GrenzBeschleunigung = e.Maxbeschleunigung;
    return p;
}

Eingabefehler GipfelhoehePruefen(const GipfelhoehenEingabe& e)
{
    if (Eingabefehler f = eingabepruefung::Zahlen({e.Startgewicht, e.brennzeit, e.start, e.ende, e.Leergewicht,
                                                   e.Winkel, e.Endwinkel, e.Durchmesser, e.Maxbeschleunigung},
                                                  flug::KeineZahl))
        return f;
    // Beyond the common input limit the flight overflows (a vacuum impulse
    // or a diameter of 1E308 gave "INF" and "NaN" rows).
    using eingabepruefung::Zahl;
    if (Eingabefehler f = ErsterFehler(
            {Zahl(e.Startgewicht, "Startgewicht", "Das Startgewicht"),
             Zahl(e.brennzeit, "brennzeit", e.Schucbwahl ? "Der Schub" : "Die Brennzeit"),
             Zahl(e.start, "start", "Der spezifische Impuls (Meereshöhe)"),
             Zahl(e.ende, "ende", "Der spezifische Impuls (Vakuum)"),
             Zahl(e.Leergewicht, "Leergewicht", "Das Leergewicht"),
             Zahl(e.Winkel, "Winkel", "Der Startwinkel"), Zahl(e.Endwinkel, "Endwinkel", "Der Endwinkel"),
             Zahl(e.Durchmesser, "Durchmesser", "Der Durchmesser"),
             Zahl(e.Maxbeschleunigung, "Maxbeschleunigung", "Die maximale Beschleunigung")}))
        return f;
    if (!(e.Leergewicht > 0))
        return {"Das Leergewicht muss größer als 0 sein!", "Leergewicht"};
    if (!(e.Startgewicht > e.Leergewicht))
        return {"Das Startgewicht muss größer als das Leergewicht sein!", "Startgewicht"};
    if (!(e.brennzeit > 0))
        return {e.Schucbwahl ? "Der Schub muss größer als 0 sein!" : "Die Brennzeit muss größer als 0 sein!",
                "brennzeit"};
    if (!(e.start > 0))
        return {"Der spezifische Impuls (Meereshöhe) muss größer als 0 sein!", "start"};
    if (!(e.ende > 0))
        return {"Der spezifische Impuls (Vakuum) muss größer als 0 sein!", "ende"};
    const BallistikParameter p = GipfelhoehenParameter(e);
    const eingabepruefung::Meldung zu_gross_oder_klein{
        e.Schucbwahl ? "Der Schub ist zu groß oder zu klein für diese Massen!"
                     : "Die Brennzeit ist zu groß oder zu klein für diese Massen!",
        "brennzeit"};
    if (Eingabefehler f = ErsterFehler({eingabepruefung::Positiv(p.BodenSchub, zu_gross_oder_klein),
                                        eingabepruefung::Positiv(p.BrennDauer, zu_gross_oder_klein)}))
        return f;
    // At 0 degrees or below (and from 180 on) no thrust lifts the rocket:
    // the minimum acceleration would read infinite or negative. Below 0.01
    // degrees the sine table gives 0.
    if (!(e.Winkel >= 0.01 && e.Winkel < 180))
        return {"Der Startwinkel muss zwischen 0,01 und 180 Grad liegen!", "Winkel"};
    const double a0 = p.BodenSchub / e.Startgewicht;
    // "less than": exactly 9.81 m/s^2 vertically still passes.
    if (SinGrad(e.Winkel) * a0 < 9.81)
        return {zahlen::Format("Startbeschleunigung %.1f m/s zu klein für gewählten Winkel!\rMindestens "
                               "erforderlich: %.1f m/s",
                               {a0, 9.81 / SinGrad(e.Winkel)}),
                "Winkel"};
    return {};
}

bool GipfelhoeheBerechnen(const GipfelhoehenEingabe& e, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(GipfelhoehePruefen(e));
    const BallistikParameter p = GipfelhoehenParameter(e);
    const bool mit_kurve = e.Winkel != e.Endwinkel;
    TBallistikRecordArray punkte;
    TMesswerte kurve;
    BallistikErgebnis r;
    BallistischerAufstiegRechnen(p, mit_kurve ? &kurve : nullptr, punkte, r);
    if (r.Abgebrochen)
        flug::AbbruchWerfen(flug::FlugEnde::Abgebrochen);

    const double a0 = p.BodenSchub / e.Startgewicht;
    using erg::AddGridRow;
    erg::SetGridHeader(tab, {"Parameter", "Wert", "Einheit"});
    AddGridRow(tab, {"Maximalhöhe:", r.Gipfelhoehe / 1000, "km"});
    AddGridRow(tab, {"Distanz:", r.Reichweite / 1000, "km"});
    AddGridRow(tab, {"Startbeschleunigung:", a0, "m/s²"});
    AddGridRow(tab, {"Maximalbeschleunigung", r.MaxNettoBeschleunigung, "m/s²"});
    AddGridRow(tab, {"Startbeschleunigung:", a0 / BallistikG, "g "});
    AddGridRow(tab, {"Maximalbeschleunigung", r.MaxNettoBeschleunigung / BallistikG, "g "});
    AddGridRow(tab, {"Antriebsphase:", r.Brennschlusszeit, "sec"});
    if (e.LimitBeschleunigung) {
        AddGridRow(tab, {"Schub Reduktion nach:", r.Begrenzungszeitpunkt, "sec"});
        AddGridRow(tab, {"Ohne Schubreduktion:", p.BrennDauer, "sec"});
    }
    AddGridRow(tab, {"Startwinkel:", e.Winkel, "Grad"});
    AddGridRow(tab, {"Startmasse:", e.Startgewicht, "kg"});
    AddGridRow(tab, {"Leermasse:", e.Leergewicht, "kg"});
    AddGridRow(tab, {"Startsschub:", p.BodenSchub / 1000, "kN"});
    AddGridRow(tab, {"Spez. Impuls Meereshöhe:", e.start, "m/s"});
    AddGridRow(tab, {"Spez. Impuls Vakuum:", e.ende, "m/s"});
    AddGridRow(tab, {"Durchmesser:", e.Durchmesser, "Meter"});
    AddGridRow(tab, {"Brennschlusshöhe:", r.BrennschlussHoehe / 1000, "km"});
    AddGridRow(tab, {"Brennschlussdistanz:", r.BrennschlussWeite / 1000, "km"});
    AddGridRow(tab, {"Vmax:", r.BrennschlussGeschwindigkeit, "m/s"});
    AddGridRow(tab, {"Vmax (theoretisch):", r.IdealGeschwindigkeit, "m/s"});
    AddGridRow(tab, {"Luftwiderstand:", r.Luftwiderstandsverlust, "m/s"});
    AddGridRow(tab, {"Gravitationsverluste:", r.Gravitationsverlust, "m/s"});
    AddGridRow(tab, {"Vx (max):", r.MaxHorizontalgeschwindigkeit, "m/s"});
    AddGridRow(tab, {"Vy (max):", r.BrennschlussVertikalgeschwindigkeit, "m/s"});
    AddGridRow(tab, {"V zuletzt:", r.Endgeschwindigkeit, "m/s"});
    AddGridRow(tab, {"Dauer:", r.GesamtFlugzeit, "sec"});
    AddGridRow(tab, {"Dauer mit <0,05 g:", r.Freiflugzeit, "sec"});
    erg::AdjustTableWidth(tab);

    if (!(kurve.size() > 1 && mit_kurve))
        return false;
    static const char* const y_titel[] = {"Höhe [km]",        "Geschwindigkeit [m/s]", "Geschwindigkeit X [m/s]",
                                          "Geschwindigkeit Y [m/s]", "Beschleunigung [m/s]²", "Luftwiderstand [m/s²]"};
    GrafikReset();
    GrafikAddSerie(kurve, 0x8000, "Flugkurve");
    GrafikSetGroesse(700, 700, 2, 3, true);
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetRunden(true, true);
    GrafikSetLegendeUnten(true);
    GrafikSetTitel("Simulation ballistische Bahneiner Zorbel", p.DiagrammX == 1 ? "Zeit [s]" : "Distanz [km]",
                   y_titel[p.DiagrammY]);
    return true;
}

EndwinkelSuche OptimalerEndwinkel(const GipfelhoehenEingabe& e, erg::TErgebnisTabelle& tab,
                                  const std::function<void(double, double)>& lauf)
{
    FehlerWerfen(GipfelhoehePruefen(e));
    BallistikParameter p = GipfelhoehenParameter(e);
    EndwinkelSuche s;
    erg::SetGridHeader(tab, {"Winkel", "Distanz"});
    TBallistikRecordArray punkte;
    BallistikErgebnis r;
    double schritt = 10, oben = 90, unten = 0;
    // Each pass runs oben, oben - schritt, ... while above `unten` (the
    // upper end included, the lower excluded). The angles are counted, not
    // summed, so rounding never adds or drops a run.
    for (;;) {
        for (int i = 0;; ++i) {
            const double winkel = oben - i * schritt;
            if (!(winkel > unten + schritt * 1e-9))
                break;
            p.SchlussWinkel = winkel;
            BallistischeBahn(p, punkte, r);
            if (r.Abgebrochen || SimulationAbgebrochen()) {
                s.Abgebrochen = true;
                return s;
            }
            ++s.Laeufe;
            if (r.Reichweite > s.Reichweite) {
                s.Reichweite = r.Reichweite;
                s.Winkel = winkel;
            }
            erg::AddGridRow(tab, {winkel, r.Reichweite / 1000});
            if (lauf)
                lauf(winkel, r.Reichweite);
            KeepAlive();
        }
        const double c = schritt;
        schritt = c / 5;
        if (schritt < 0.1)
            break;
        oben = s.Winkel + c;
        unten = s.Winkel - c;
    }
    erg::SetGridHeader(tab, {"Parameter", "Wert", "Einheit"});
    erg::AddGridRow(tab, {"Opt. Winkel:", s.Winkel, "grad"});
    erg::AddGridRow(tab, {"Distanz:", s.Reichweite / 1000, "km"});
    erg::AdjustTableWidth(tab);
    return s;
}

GipfelhoehenFlug GipfelhoeheTabellenflug(const GipfelhoehenEingabe& e)
{
    FehlerWerfen(GipfelhoehePruefen(e));
    const BallistikParameter p = GipfelhoehenParameter(e);
    GipfelhoehenFlug f;
    // The table shows the flight's points only: no chart points (they
    // change nothing in the flight).
    BallistischeBahn(p, f.Punkte, f.Ergebnis);
    if (f.Ergebnis.Abgebrochen)
        flug::AbbruchWerfen(flug::FlugEnde::Abgebrochen);
    return f;
}

const std::array<const char*, BallistikSpaltenAnzahl> BallistikSpaltenTitel = {
    "Zeit", "Höhe (Y)", "Entferung (X)", "Geschwindigkeit", "Beschleunigung", "Luftwiderstand", "Winkel", "Schub"};

Eingabefehler BallistikTabellePruefen(const BallistikTabellenEinstellung& t)
{
    if (!(t.Spaltenzahl >= 1))
        return {"Die Anzahl der Zeilen muss mindestens 1 sein!", "Spaltenzahl"};
    if (std::none_of(t.Spalten.begin(), t.Spalten.end(), [](bool b) { return b; }))
        return {"Bitte wählen Sie mindestens eine Spalte aus!", "Spalten"};
    return {};
}

namespace {

void tabelle_kopf(const BallistikTabellenEinstellung& t, erg::TErgebnisTabelle& tab)
{
    std::vector<std::string> titel;
    for (int i = 0; i < BallistikSpaltenAnzahl; ++i)
        if (t.Spalten[static_cast<std::size_t>(i)])
            titel.emplace_back(BallistikSpaltenTitel[static_cast<std::size_t>(i)]);
    erg::SetGridHeader(tab, titel);
}

void tabelle_zeile(const TBallistikRecord& r, const BallistikTabellenEinstellung& t, erg::TErgebnisTabelle& tab)
{
    const double werte[BallistikSpaltenAnzahl] = {r.t, r.sy, r.sx, r.v, r.a, r.Luftwiderstand, r.Winkel, r.Schub};
    std::vector<std::string> zellen;
    for (int i = 0; i < BallistikSpaltenAnzahl; ++i)
        if (t.Spalten[static_cast<std::size_t>(i)])
            zellen.push_back(zahlen::Format("%.2f", {werte[i]}));
    erg::AddGridRowStrings(tab, zellen);
}

}  // namespace

void BallistikTabelleZeit(const TBallistikRecordArray& punkte, const BallistikTabellenEinstellung& t,
                          erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(BallistikTabellePruefen(t));
    tabelle_kopf(t, tab);
    // Every k-th point, k = points / rows; with more rows than points every
    // point gets a row (k at least 1).
    const double k = std::trunc(static_cast<double>(punkte.size()) / std::trunc(t.Spaltenzahl));
    const std::size_t schritt = k >= 1 ? static_cast<std::size_t>(k) : 1;
    for (std::size_t i = 0; i < punkte.size(); i += schritt)
        tabelle_zeile(punkte[i], t, tab);
    erg::AdjustTableWidth(tab);
}

void BallistikTabelleHoehe(const TBallistikRecordArray& punkte, double gipfelhoehe,
                           const BallistikTabellenEinstellung& t, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(BallistikTabellePruefen(t));
    tabelle_kopf(t, tab);
    if (punkte.empty()) {
        erg::AdjustTableWidth(tab);
        return;
    }
    // The step in whole km from the rows asked for (also when there are
    // fewer points than rows).
    const double n = std::trunc(t.Spaltenzahl);
    const double unrund = gipfelhoehe / n / 1000;
    double delta = std::trunc(unrund);
    if (delta == 0)
        delta = unrund;
    // Ascending: the first point, then each point that reaches the next
    // multiple of delta, at most n rows; it ends when the points run out.
    tabelle_zeile(punkte[0], t, tab);
    std::size_t i = 1;
    double geschrieben = 1;
    for (std::size_t stufe = 1; geschrieben < n; ++stufe) {
        const double marke = static_cast<double>(stufe) * delta;
        while (i < punkte.size() && !(punkte[i].sy >= marke))
            ++i;
        if (i >= punkte.size())
            break;
        tabelle_zeile(punkte[i], t, tab);
        ++geschrieben;
        ++i;
    }
    // Descending: the levels hoechste - s * delta (s = 1 ... n), each with the
    // latest point still at or above it. With the highest height of the
    // points from each one to the end (rest_max), that point is the last
    // whose rest_max reaches the level, so point j answers the levels in
    // (rest_max[j + 1], rest_max[j]]. A point gets its row once, when one of
    // the n levels lies there: further levels between the same two points
    // would only repeat it (the ascending part never repeats a point either),
    // and so the table stays as long as the flight whatever number of rows
    // is asked for.
    std::vector<double> rest_max(punkte.size());
    double m = -HUGE_VAL;
    for (std::size_t j = punkte.size(); j-- > 0;) {
        m = std::max(m, punkte[j].sy);
        rest_max[j] = m;
    }
    const double hoechste = gipfelhoehe / 1000;
    for (std::size_t j = 0; j < punkte.size(); ++j) {
        const double oben = rest_max[j];
        const double unten = j + 1 < punkte.size() ? rest_max[j + 1] : -HUGE_VAL;
        if (!(oben > unten))
            continue;
        // The first level at or below `oben` (a step of 0: the one level).
        double s = 1;
        if (delta > 0) {
            s = std::max(1.0, std::ceil((hoechste - oben) / delta));
            if (hoechste - s * delta > oben)
                s += 1;
            else if (s > 1 && hoechste - (s - 1) * delta <= oben)
                s -= 1;
        }
        const double marke = hoechste - s * delta;
        if (s <= n && marke <= oben && marke > unten)
            tabelle_zeile(punkte[j], t, tab);
    }
    erg::AdjustTableWidth(tab);
}
