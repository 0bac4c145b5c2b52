#include "ascent/engine/aufstiegsvorbereitung.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ascent/engine/aufstiegskriterien.hpp"
#include "ascent/engine/aufstiegssim.hpp"
#include "core/eingabepruefung.hpp"
#include "core/ganzzahl.hpp"
#include "core/konstanten.hpp"
#include "core/sincos_hoehe.hpp"
#include "core/zahlenformat.hpp"

void WinkelprogrammAufbauen(const TAufstiegsmodell& m, TUmlenkVorgabe& programm) {
    programm.clear();
    programm.push_back({m.VorgabeStartwinkel, 0.0});
    programm.push_back({m.VorgabeStartwinkel, m.VorgabeStartwinkelkonstant});
    for (int i = 1; i <= 9; ++i) {
        const double t = m.Umlenkzeit[i];
        if (!(t > 0)) continue;
        const bool spaeter =
            std::all_of(programm.begin(), programm.end(), [t](const TWinkelRecord& p) { return p.zeitpunkt < t; });
        if (spaeter) programm.push_back({m.Winkel[i], t});
    }
    programm.push_back({programm.back().Winkel, Zeitmarke});
}

bool WinkelrateZulaessig(const TAufstiegsmodell& m, const TUmlenkVorgabe& programm, int& index) {
    if (m.NoRolllimit) return true;
    for (std::size_t k = 0; k + 1 < programm.size(); ++k) {
        const double dt = programm[k + 1].zeitpunkt - programm[k].zeitpunkt;
        if (dt > 0 && std::fabs(programm[k + 1].Winkel - programm[k].Winkel) / dt > 1.2) {
            index = static_cast<int>(k);
            return false;
        }
    }
    return true;
}

double LetzterBrennschluss(const TAufstiegsmodell& m, const TStufenzeitplan& plan, int n) {
    double t = 0.0;
    for (int i = 1; i <= std::min(n, 6); ++i)
        if (m.VollM[i] > 0) t = std::max(t, plan.Brennschluss[i]);
    return t;
}

namespace {

// One stage as the row fill needs it.
struct Stufe {
    int nummer = 0;        // stage number in the model, 1 = the lowest
    double voll = 0;       // full mass of all units, kg
    double flaeche = 0;    // side area of all units, m^2
    double schub = 0;      // sea-level thrust of all units, N
    double schubv = 0;     // vacuum thrust of all units, N
    double treibstoff = 0; // propellant of all units, kg
    double verbrauch = 0;  // propellant per row at full thrust, kg
    double Z = 0, D = 0;   // entered ignition and burn time
    double L = 0;          // time the thrust lasts: until the propellant is used up, at most D
    bool brennt = false;   // burn time above 0
    // Positions (in the schedule) of the stages whose nominal burnout is not
    // after this ignition.
    std::vector<std::size_t> vorgaenger;
    // Running state.
    double verschiebung = 0; // later ignition: the latest delay of a stage before
    double dehnung = 0;      // longer burn by the acceleration limit
    bool gezuendet = false;
    bool brennt_in_zeile = false;  // thrusts in the row being filled
    double d = 0;            // propellant used so far, kg
    double zuendung() const { return Z + verschiebung; }
    // The stage leaves at the end of its burn time; its thrust ends when
    // its propellant is used up, at the latest then.
    double brennschluss() const { return zuendung() + D + dehnung; }
    double schubende() const { return zuendung() + L + dehnung; }
    double verspaetung() const { return verschiebung + dehnung; }  // of the burnout
};

// The stage schedule of one fill: the stages of the model with their times
// as the rows follow them, the time of row 0 and the step.
struct Stufenplan {
    std::vector<Stufe> stufen;               // stage 1 first
    std::vector<std::size_t> nach_zuendung;  // positions by ignition time: a stage's predecessors come before it
    std::size_t hoechste = 0;                // position of the highest stage that burns
    double t0 = 0;                           // time of row 0: the earliest ignition
    double dt = 0;
    bool gedrosselt = false;                 // some row's thrust was limited
};

// Rows of a table that lasts `dauer` seconds from its first row: one per
// whole step (a fraction of a step makes no row).
double zeilen_fuer(double dauer, double dt) { return std::trunc(std::max(0.0, dauer / dt)); }

// Refuses a table of `zeilen` rows (a whole number) beyond the limit,
// naming that number.
void zeilen_begrenzen(double zeilen) {
    if (!(zeilen > MaxAufstiegszeilen)) return;
    throw Rechenfehler(zahlen::Format("Der Aufstieg bräuchte %.0n Zeilen, höchstens %.0n sind möglich. Prüfen Sie "
                                      "Zündzeitpunkte, Brenndauern, Max-G und den Zeitschritt.",
                                      {zeilen, static_cast<double>(MaxAufstiegszeilen)}),
                       "Dauer1");
}

// Rows of the table: they follow the highest stage that burns.
int zeilenzahl(const Stufenplan& plan) {
    // From row 0 (the earliest ignition) to that stage's burnout.
    const Stufe& s = plan.stufen[plan.hoechste];
    const double x = zeilen_fuer(s.zuendung() + s.D + s.dehnung - plan.t0, plan.dt);
    zeilen_begrenzen(x);
    return TruncInt(x);
}

// The fairing stays on the vehicle: the engine drops it at 115 km.
bool huelle_bleibt(const TAufstiegsmodell& m) { return m.DynamicHuel && m.Einfach; }

// The stack at time t before any propellant is used: the stages up to
// their burnout, the fairing up to its jettison, the payload; its mass,
// and its side area added to `flaeche` where given.
double stapelmasse(const TAufstiegsmodell& m, const Stufenplan& plan, double t, double* flaeche) {
    double masse = 0;
    for (const Stufe& s : plan.stufen)
        if (t <= s.brennschluss()) {
            masse += s.voll;
            if (flaeche) *flaeche += s.flaeche;
        }
    if (huelle_bleibt(m) || t <= m.Abwurfzeitpunkt) {
        masse += m.Verkleidung;
        if (flaeche) *flaeche += m.SeitenflaecheVerkleidung;
    }
    return masse + m.NutzlastWert;
}

// Phase 1, the stages: masses, areas, thrusts and consumption of all units
// of each stage, its entered times, the stages burning out before its
// ignition, the order of ignition and the time of row 0.
Stufenplan stufen_aufstellen(const TAufstiegsmodell& m, double dt) {
    Stufenplan plan;
    plan.dt = dt;
    plan.stufen.reserve(static_cast<std::size_t>(m.Stufenzahl));
    bool eine_brennt = false;
    double t0 = 2147483647.0;
    for (int nr = 1; nr <= m.Stufenzahl; ++nr) {
        const auto i = static_cast<std::size_t>(nr);
        Stufe& s = plan.stufen.emplace_back();
        s.nummer = nr;
        s.voll = m.Anzahl[i] * m.VollM[i];
        s.flaeche = m.Anzahl[i] * m.Flaeche[i];
        s.schub = m.Anzahl[i] * m.Schub[i] * 1000.0;
        s.schubv = m.Anzahl[i] * m.SchubV[i] * 1000.0;
        s.Z = m.Zuendzeiten[i];
        s.D = m.Dauer[i];
        s.brennt = s.D > 0;
        if (s.brennt) {
            // The thrust ends when the propellant is used up (Brenndauer):
            // a stage without propellant, or with less than its thrust needs
            // over the burn time, stops early and flies on as dead weight
            // until its burn time is over.
            s.L = std::max(0.0, Brenndauer(m, nr));
            s.treibstoff = std::max(0.0, (m.VollM[i] - m.LeerM[i]) * m.Anzahl[i]);
            s.verbrauch = s.L > 0 ? s.treibstoff / s.L * dt : 0.0;
            plan.hoechste = plan.stufen.size() - 1;
            eine_brennt = true;
        }
        t0 = std::min(t0, s.Z);
    }
    if (!eine_brennt)
        throw Rechenfehler("Keine Stufe hat eine Brenndauer größer als 0: es gibt keinen Aufstieg zu simulieren.",
                           "Dauer1");
    plan.t0 = t0;
    auto& stufen = plan.stufen;
    for (std::size_t i = 0; i < stufen.size(); ++i)
        for (std::size_t j = 0; j < stufen.size(); ++j)
            if (j != i && stufen[j].brennt && stufen[j].Z + stufen[j].D <= stufen[i].Z)
                stufen[i].vorgaenger.push_back(j);
    for (std::size_t i = 0; i < stufen.size(); ++i) plan.nach_zuendung.push_back(i);
    std::stable_sort(plan.nach_zuendung.begin(), plan.nach_zuendung.end(),
                     [&stufen](std::size_t a, std::size_t b) { return stufen[a].Z < stufen[b].Z; });
    return plan;
}

// A row throttled by `faktor` at time t: the burning stages lose
// (1 - factor) * dt of their burn; a stage not yet lit keeps its distance
// to the latest burnout before it.
void drosselung_nachfuehren(Stufenplan& plan, double faktor, double t) {
    const double dt = plan.dt;
    plan.gedrosselt = true;
    for (Stufe& s : plan.stufen) {
        if (!s.brennt_in_zeile) continue;
        s.dehnung += (1.0 - faktor) * dt;
        // Burning on at this factor the stage needs this long; a table
        // that long is refused now rather than filled row by row up to
        // the limit (the factor only falls while the stage burns alone).
        const double rest = (s.treibstoff - s.d) / (s.verbrauch * faktor) * dt;
        zeilen_begrenzen(zeilen_fuer(t + rest - plan.t0, dt));
    }
    for (const std::size_t k : plan.nach_zuendung) {
        Stufe& s = plan.stufen[k];
        if (s.gezuendet) continue;
        double v = 0;
        for (const std::size_t p : s.vorgaenger) v = std::max(v, plan.stufen[p].verspaetung());
        s.verschiebung = v;
    }
}

// Phase 2, the rows in time order. With an acceleration limit a row's
// factor lowers thrust and propellant flow of every stage burning in it;
// the next row's consumption follows that factor, the burning stages burn
// longer by the time lost and the stages lit after them move on.
void zeilen_fuellen(const TAufstiegsmodell& m, Stufenplan& plan, std::vector<TAufstiegssimRecord>& zeilen) {
    const bool begrenzt = m.MaxG > 0;
    double faktor_vorher = 1.0;
    int anzahl = zeilenzahl(plan);
    zeilen.reserve(static_cast<std::size_t>(anzahl));
    for (int r = 0; r < anzahl; ++r) {
        const double t = plan.t0 + r * plan.dt;
        for (Stufe& s : plan.stufen)
            if (s.zuendung() <= t) s.gezuendet = true;  // its time no longer moves
        double flaeche = 0;
        double masse = stapelmasse(m, plan, t, &flaeche);
        double schub = 0, schubv = 0;
        int farbe = 0;
        for (Stufe& s : plan.stufen) {
            s.brennt_in_zeile = false;
            if (!s.brennt) continue;
            const double z = s.zuendung(), b = s.schubende();
            if (s.L > 0 && z <= t && t <= b) {
                schub += s.schub;
                schubv += s.schubv;
                farbe = Stufenfarben[static_cast<std::size_t>(s.nummer)];
                s.brennt_in_zeile = true;
            }
            if (z < t && t <= b) {
                // Never more than the propellant: a stretched burn ends with
                // it, and a row the rounding of the row times counts once
                // more takes the stage no lower than its dry mass.
                s.d = std::min(s.d + s.verbrauch * faktor_vorher, s.treibstoff);
            }
            if (z < t && t <= s.brennschluss()) masse -= s.d;
        }
        double faktor = 1.0;
        if (begrenzt && schubv > 0 && masse > 0 && schubv / masse > m.MaxG) faktor = m.MaxG / (schubv / masse);
        auto& z = zeilen.emplace_back();
        z.t = t;
        z.Masse = masse;
        z.Schub = schub * faktor;
        z.SchubVakuum = schubv * faktor;
        z.Farbe = farbe;
        z.Flaecheseite = flaeche;
        z.FlaecheTop = m.FlaecheNutzlast;
        if (faktor < 1.0) {
            drosselung_nachfuehren(plan, faktor, t);
            anzahl = zeilenzahl(plan);
        }
        faktor_vorher = faktor;
    }
    anzahl = zeilenzahl(plan);
    if (static_cast<int>(zeilen.size()) > anzahl) zeilen.resize(static_cast<std::size_t>(anzahl));
    if (zeilen.empty())
        throw Rechenfehler("Keine Stufe brennt länger als einen Zeitschritt: die Zeilentabelle des Aufstiegs ist leer.",
                           "Dauer1");
}

// The stage times the rows followed.
TStufenzeitplan zeitplan(const Stufenplan& plan) {
    TStufenzeitplan z;
    z.Start = plan.t0;
    for (const Stufe& s : plan.stufen) {
        z.Zuendung[static_cast<std::size_t>(s.nummer)] = s.zuendung();
        z.Brennschluss[static_cast<std::size_t>(s.nummer)] = s.brennschluss();
        z.Schubende[static_cast<std::size_t>(s.nummer)] = s.brennt ? s.schubende() : s.brennschluss();
    }
    z.Gedrosselt = plan.gedrosselt;
    return z;
}

// The partial stacks of a run in which only the stages 1..n thrust: after
// their last burnout (`ab`) the rows carry no thrust and no consumption;
// after the burnout of each of the next two stages the rows carry the dry
// mass and area of the stage below it, which flies on alone. Stages
// without full mass are no stages here (one between two filled stages
// would put a dry mass of 0 into the rows): "next" and "below" skip them.
// A stage that is gone by the last burnout of the stages 1..n (one without
// a burn, or one burning beside them) ends nothing: while the stages 1..n
// burn, the rows carry the whole stack as in the full run, never the dry
// mass of a single stage (which would push that mass with the thrust of
// the whole stack). So all of this touches only the rows after that
// burnout, at the end of the table.
struct Teilstapel {
    struct Ende {
        double brennschluss;  // this burnout ends the stack above
        int darunter;         // the stage whose dry mass and area fly on
    };
    double ab = 0;
    std::vector<Ende> enden;  // in stage order

    // The stage whose dry mass a row at time t carries; 0 for the whole stack.
    int getragen(double t) const {
        int stufe = 0;
        if (t > ab)
            for (const Ende& e : enden)
                if (t >= e.brennschluss) stufe = e.darunter;
        return stufe;
    }
};

Teilstapel teilstapel_bestimmen(const TAufstiegsmodell& m, const Stufenplan& plan, int n, double t_ende) {
    Teilstapel teile;
    teile.ab = t_ende;
    int naechste = 0;  // of the next two stages above n with full mass
    int darunter = 0;
    for (const Stufe& s : plan.stufen) {
        if (!(m.VollM[static_cast<std::size_t>(s.nummer)] > 0)) continue;
        if (s.nummer > n && naechste < 2 && darunter > 0) {
            ++naechste;  // a stage gone by then is one of the next two all the same
            if (s.brennschluss() > t_ende) teile.enden.push_back({s.brennschluss(), darunter});
        }
        darunter = s.nummer;
    }
    return teile;
}

// Phase 3, the rows after the last burnout of the stages 1..n.
void teilstapel_eintragen(const TAufstiegsmodell& m, const Stufenplan& plan, const Teilstapel& teile,
                          std::vector<TAufstiegssimRecord>& zeilen) {
    std::size_t ab = zeilen.size();
    while (ab > 0 && zeilen[ab - 1].t > teile.ab) --ab;
    for (std::size_t j = ab; j < zeilen.size(); ++j) {
        auto& z = zeilen[j];
        z.Masse = stapelmasse(m, plan, z.t, nullptr);
        z.Schub = 0;
        z.SchubVakuum = 0;
        z.Farbe = 0;
        if (const int getragen = teile.getragen(z.t); getragen > 0) {
            z.Masse = m.LeerM[static_cast<std::size_t>(getragen)];
            z.Flaecheseite = m.Flaeche[static_cast<std::size_t>(getragen)];
        }
    }
}

// Refuses rows whose mass is not above 0: it would divide by zero in the
// engines (with the fairing dropped in flight, also after the drop). The
// field is the dry mass a partial stack carries, else the first full mass.
void masse_pruefen(const TAufstiegsmodell& m, const Teilstapel& teile, int n,
                   const std::vector<TAufstiegssimRecord>& zeilen) {
    const double ohne_huelle = huelle_bleibt(m) && n == m.Stufenzahl ? m.Verkleidung : 0.0;
    for (const auto& z : zeilen) {
        if (z.Masse - ohne_huelle > 0) continue;
        const int getragen = teile.getragen(z.t);
        throw Rechenfehler(zahlen::Format("Die Masse des Fahrzeugs ist %.2n s nach dem Start nicht größer als 0. "
                                          "Prüfen Sie Voll- und Leermassen, Nutzlast und Verkleidung.",
                                          {z.t}),
                           getragen > 0 ? "Leermasse" + std::to_string(getragen) : std::string("Vollmasse1"));
    }
}

}  // namespace

void AufstiegsdatenFuellen(const TAufstiegsmodell& m, TAufstiegslauf& lauf, int n, double dt) {
    if (const auto fehler = AufstiegsmodellPruefen(m)) throw Rechenfehler(fehler);
    if (auto f = eingabepruefung::Positiv(dt, {"Der Zeitschritt muss eine Zahl größer als 0 sein."}))
        throw Rechenfehler(f);
    const int S = m.Stufenzahl;
    if (n < 1 || n > S)
        throw Rechenfehler(zahlen::Format("Die Zahl der brennenden Stufen muss zwischen 1 und %d liegen.", {S}));

    auto& zeilen = lauf.Aufstiegsdaten;
    auto& e = lauf.Aufstiegsergebnis;
    e = TErgebnisRecord{};
    zeilen.clear();
    lauf.difft = dt;
    lauf.Zeitplan = TStufenzeitplan{};

    Stufenplan plan = stufen_aufstellen(m, dt);
    zeilen_fuellen(m, plan, zeilen);
    lauf.Zeitplan = zeitplan(plan);
    const Teilstapel teile = teilstapel_bestimmen(m, plan, n, LetzterBrennschluss(m, lauf.Zeitplan, n));
    teilstapel_eintragen(m, plan, teile, zeilen);
    masse_pruefen(m, teile, n, zeilen);

    e.Freiflugstart = m.FreiflugStartVorgabe;
    e.FreiflugEnde = m.FreiflugEndeVorgabe;
    e.DynamicHuel = huelle_bleibt(m);
    e.Huelmasse = m.Verkleidung;
    e.Huelflaeche = m.SeitenflaecheVerkleidung;
    e.Lastimpuls = m.SpezImpuls[static_cast<std::size_t>(S)];
}

std::size_t ErsteZeileAb(double t, double dt, std::size_t n) {
    // A time at or after the end of the table (also one whose quotient no
    // integer holds) gives the end; otherwise the walk starts one row before
    // the quotient's integer part, so rounding cannot skip the row.
    const double q = t / dt;
    if (q >= static_cast<double>(n)) return n;
    std::size_t j = q > 1.0 ? static_cast<std::size_t>(q) - 1 : 0;
    while (j < n && static_cast<double>(j) * dt < t) ++j;
    return j;
}

namespace {

// One segment of the pitch programme into the rows: the angle runs
// linearly over the rows whose time j * dt lies in the segment and stands
// still in rows where no engine burns. An upper stage with vacuum thrust
// alone (no sea-level thrust) burns: the programme goes on through it.
void winkel_interpolieren(TAufstiegslauf& lauf, const TWinkelRecord& p1, const TWinkelRecord& p2) {
    auto& zeilen = lauf.Aufstiegsdaten;
    const double dt = lauf.difft;
    const double t1 = p1.zeitpunkt, t2 = p2.zeitpunkt;
    const double steigung = t2 != t1 ? (p2.Winkel - p1.Winkel) / (t2 - t1) * dt : 0.0;
    double w = p1.Winkel;
    const std::size_t n = zeilen.size();
    std::size_t j = ErsteZeileAb(t1, dt, n);
    if (j >= n) return;  // the segment starts after the last row
    double sin_vorher = j > 0 ? SinGrad(zeilen[j - 1].Winkel) : 0.0;  // sine of the row before
    for (; j < n && static_cast<double>(j) * dt <= t2; ++j) {
        auto& z = zeilen[j];
        if (z.Schub <= 0 && z.SchubVakuum <= 0 && j > 0) {
            z.Winkel = zeilen[j - 1].Winkel;
            z.Sinwinkeldiff = 0.0;
        } else {
            z.Winkel = w;
            w += steigung;
            const double sinus = SinGrad(z.Winkel);
            if (j > 0) zeilen[j - 1].Sinwinkeldiff = sinus - sin_vorher;
            sin_vorher = sinus;
        }
    }
}

void ereignisliste_aufbauen(const TAufstiegsmodell& m, TAufstiegslauf& lauf, const TUmlenkVorgabe& programm) {
    auto& liste = lauf.Aufstiegsergebnis.Umlenkpunkte;
    const double dt = lauf.difft;
    liste.clear();
    // The programme's times count from row 0, the earliest ignition; the
    // events stand on the clock of the rows, as the stages' times do (the
    // closing time mark stays as it is).
    const double t0 = lauf.Aufstiegsdaten.empty() ? 0.0 : lauf.Aufstiegsdaten.front().t;
    for (const auto& p : programm) {
        TUmlenkpunktRecord u;
        u.Bezeichnung = "Winkelvorgabe";
        u.zeitpunkt = p.zeitpunkt == Zeitmarke ? p.zeitpunkt : p.zeitpunkt + t0;
        liste.push_back(std::move(u));
    }
    if (!liste.empty()) liste[0].Bezeichnung = "Start";
    if (liste.size() > 1) liste[1].Bezeichnung = "Rollprogramm";
    auto frei = [&liste, dt](double x) {
        return std::none_of(liste.begin(), liste.end(),
                            [x, dt](const TUmlenkpunktRecord& u) { return std::fabs(u.zeitpunkt - x) < dt; });
    };
    auto anfuegen = [&liste](double x, std::string name) {
        TUmlenkpunktRecord u;
        u.Bezeichnung = std::move(name);
        u.zeitpunkt = x;
        liste.push_back(std::move(u));
    };
    const auto& plan = lauf.Zeitplan;
    // Every stage's burnout, the last stage's too, at the moment its thrust
    // ends: when its propellant is used up before its burn time is over,
    // that moment and not the end of the burn time.
    if (m.IncludeBurnoutTimes)
        for (int i = 1; i <= m.Stufenzahl; ++i) {
            const double x = plan.Schubende[static_cast<std::size_t>(i)];
            if (x > 0 && frei(x)) anfuegen(x, "Brennschluss " + std::to_string(i));
        }
    if (m.IncludeIgnitionTimes)
        for (int i = 1; i <= m.Stufenzahl; ++i) {
            const double x = plan.Zuendung[static_cast<std::size_t>(i)];
            if (x > 0 && frei(x)) anfuegen(x, "Zündung " + std::to_string(i));
        }
    if (!lauf.Aufstiegsergebnis.DynamicHuel && frei(m.Abwurfzeitpunkt)) anfuegen(m.Abwurfzeitpunkt, "Verkleidung");
    for (auto& u : liste) {
        u.Hoehe = -1.0;
        u.vx = u.vy = u.vz = 0.0;
    }
    UmlenkpunkteBereinigen(liste);
}

}  // namespace

bool SimulationVorbereiten(const TAufstiegsmodell& m, TAufstiegslauf& lauf, const TUmlenkVorgabe& programm,
                           TVergleichsArt modus) {
    auto& zeilen = lauf.Aufstiegsdaten;
    if (zeilen.empty()) return false;
    for (const auto& p : programm)
        if (auto f = eingabepruefung::Zahlen({p.Winkel, p.zeitpunkt},
                                             "Ein Punkt des Winkelprogramms ist keine gültige Zahl.", "Winkel1"))
            throw Rechenfehler(f);
    Atmosphaerenwahl = m.Atmosphaere;
    auto& e = lauf.Aufstiegsergebnis;
    const double dt = lauf.difft;
    for (std::size_t k = 0; k + 1 < programm.size(); ++k) winkel_interpolieren(lauf, programm[k], programm[k + 1]);

    e.Azimuthsin = SinGrad(m.VorgabeInklination);
    e.AzimuthCos = CosGrad(m.VorgabeInklination);
    const double vs = CosGrad(m.VorgabeGeoBreite) * m.VorgabeRotationsgeschwindigkeit;
    const double R = m.VorgabeKoerperradius;
    const double h0 = m.VorgabeStarthoehe;
    e.MasseKoerper = m.VorgabeKoerpermasse;
    e.RadiusKoerper = R;
    e.Hoehe = h0;
    const double vh = CosGrad(m.VorgabeStartwinkel) * m.VorgabeStartv;
    const double vv = SinGrad(m.VorgabeStartwinkel) * m.VorgabeStartv;
    // The site at latitude phi lies in the y-z plane, x points east; its
    // vertical (0, cos phi, sin phi) and north (0, -sin phi, cos phi). The
    // start height is taken along the vertical, and the start velocity is
    // split on the site's own axes.
    const double cb = CosGrad(m.VorgabeGeoBreite), sb = SinGrad(m.VorgabeGeoBreite);
    auto& z0 = zeilen[0];
    const double nord = vh * e.AzimuthCos;
    z0.vx = vh * e.Azimuthsin;
    z0.vy = vv * cb - nord * sb;
    z0.vz = vv * sb + nord * cb;
    z0.sx = 0.0;
    z0.sy = cb * (R + h0);
    z0.sz = sb * (R + h0);
    z0.vrelativ = 0.0;
    z0.v = m.VorgabeStartv;
    z0.Hoehe = h0;

    e.SimpleCalc = m.Einfach;
    e.Starthoehe = h0;
    e.Maxzeit = static_cast<double>(zeilen.size()) * dt;
    e.Startvx = vs;
    e.LetzteStufeTrockenmasse = m.LeerM[static_cast<std::size_t>(m.Stufenzahl)];
    e.Nutzlast = m.NutzlastWert;
    e.Zielbahn.Peri = m.PerigaeumWert * 1000.0 + R;
    e.Zielbahn.apo = m.ApogaeumWert * 1000.0 + R;
    e.Abbruchbedingung = modus;
    e.dt = dt;
    e.Lasthoehe = h0;
    e.Sollminhoehe = m.SattelWert * 1000.0;
    e.Minhoehe = m.SattelWert * 10.0 * 1000.0;  // the minimum search can only go down from here
    e.g0 = konst::G * m.VorgabeKoerpermasse / ((R + h0) * (R + h0));
    if (modus == TGeschwindigkeit)
        e.ZielGeschwindigkeit = m.GeschwWert;
    else if (modus == TC3)
        e.ZielC3 = m.C3Wert;
    else
        e.ZielGeschwindigkeit = m.VUebergangWert;
    ereignisliste_aufbauen(m, lauf, programm);
    return true;
}

namespace {

void programm_uebernehmen(TAufstiegslauf& lauf, const TUmlenkVorgabe& programm) {
    if (&programm != &lauf.Winkelprogramm) lauf.Winkelprogramm = programm;
}

// The run on filled rows: prepared with the model's mode, flown by the
// engine the model chooses, optionally with the payload correction.
bool gefuellt_fliegen(const TAufstiegsmodell& m, TAufstiegslauf& lauf, bool korrektur) {
    bool ok = SimulationVorbereiten(m, lauf, lauf.Winkelprogramm, m.OptModus);
    if (!ok) return false;
    ok = m.Einfach ? AufstiegSimulieren(lauf) : AufstiegSimulierenAlt(lauf);
    if (korrektur) NutzlastNachHohmann(m, lauf.Aufstiegsergebnis);
    return ok;
}

bool hauptlauf(const TAufstiegsmodell& m, TAufstiegslauf& lauf, double dt, bool korrektur) {
    AufstiegsdatenFuellen(m, lauf, m.Stufenzahl, dt);
    return gefuellt_fliegen(m, lauf, korrektur);
}

}  // namespace

bool AufstiegRechnen(const TAufstiegsmodell& m, TAufstiegslauf& lauf, const TUmlenkVorgabe& programm, double dt) {
    programm_uebernehmen(lauf, programm);
    return hauptlauf(m, lauf, dt, false);
}

bool StufenbahnRechnen(const TAufstiegsmodell& m, TAufstiegslauf& lauf, const TUmlenkVorgabe& programm, int k,
                       double dt) {
    // An empty stage has no flight of its own (and leaves the context as
    // it was).
    if (k >= 1 && k <= 6 && !(m.VollM[static_cast<std::size_t>(k)] > 0)) return false;
    programm_uebernehmen(lauf, programm);
    AufstiegsdatenFuellen(m, lauf, k, dt);
    // The site's surface speed, as in the main run (the equator's rotation
    // plus the start speed gave every stage's orbit up to 142 m/s too much
    // from 46 degrees, and counted the start speed, which row 0 holds, twice).
    if (!SimulationVorbereiten(m, lauf, lauf.Winkelprogramm, TNoSelection)) return false;
    if (m.Einfach)
        StufenbahnSimulieren(lauf);
    else
        StufenbahnSimulierenAlt(lauf);
    return true;
}

bool EinzelSimulation(const TAufstiegsmodell& m, TAufstiegslauf& lauf, const TUmlenkVorgabe& programm) {
    programm_uebernehmen(lauf, programm);
    return hauptlauf(m, lauf, Zeitschritt(m), true);
}

namespace {

// The state columns of a row as filled: none.
void zustand_leeren(TAufstiegssimRecord& z) {
    z.Schubreal = 0.0;
    z.a = z.ax = z.ay = z.az = 0.0;
    z.v = z.vx = z.vy = z.vz = 0.0;
    z.s = z.sx = z.sy = z.sz = 0.0;
    z.vrelativ = 0.0;
    z.sxunkorrigiert = 0.0;
    z.Peri = z.apo = 0.0;
    z.Hoehe = 0.0;
    z.Luftwiderstand = 0.0;
}

void vorlage_nehmen(TZeilenvorlage& v, const TAufstiegslauf& lauf) {
    const auto& zeilen = lauf.Aufstiegsdaten;
    v.difft = lauf.difft;
    v.Zeile0 = zeilen.front();
    v.Aufstiegsergebnis = lauf.Aufstiegsergebnis;
    v.Zeitplan = lauf.Zeitplan;
    v.Eingaben.resize(zeilen.size());
    for (std::size_t j = 1; j < zeilen.size(); ++j)
        v.Eingaben[j] = {zeilen[j].t, zeilen[j].Masse, zeilen[j].Flaecheseite};
    v.Beschrieben = 0;
    v.Gefuellt = true;
}

// Back to the rows as filled, as far as a run reads them: row 0, the
// changeable columns (written only where they differ, so rows no run
// changed stay untouched), the record. The state columns of the rows the
// last run flew stay: the next run writes them before it reads them.
void vorlage_anwenden(const TZeilenvorlage& v, TAufstiegslauf& lauf) {
    auto& zeilen = lauf.Aufstiegsdaten;
    lauf.difft = v.difft;
    lauf.Aufstiegsergebnis = v.Aufstiegsergebnis;
    lauf.Zeitplan = v.Zeitplan;
    zeilen.front() = v.Zeile0;
    for (std::size_t j = 1; j < zeilen.size(); ++j) {
        auto& z = zeilen[j];
        const auto& e = v.Eingaben[j];
        if (z.t != e.t) z.t = e.t;
        if (z.Masse != e.Masse) z.Masse = e.Masse;
        if (z.Flaecheseite != e.Flaecheseite) z.Flaecheseite = e.Flaecheseite;
    }
}

}  // namespace

bool EinzelSimulation(const TAufstiegsmodell& m, TAufstiegslauf& lauf, const TUmlenkVorgabe& programm,
                      TZeilenvorlage& vorlage) {
    programm_uebernehmen(lauf, programm);
    // A context whose table is not the one the rows were kept for is filled
    // afresh.
    if (!vorlage.Gefuellt || lauf.Aufstiegsdaten.size() != vorlage.Eingaben.size()) {
        AufstiegsdatenFuellen(m, lauf, m.Stufenzahl, Zeitschritt(m));
        vorlage_nehmen(vorlage, lauf);
    } else {
        vorlage_anwenden(vorlage, lauf);
    }
    auto& zeilen = lauf.Aufstiegsdaten;
    // Until the run is through, any row may hold its state.
    const std::size_t vorher = vorlage.Beschrieben;
    vorlage.Beschrieben = zeilen.size() - 1;
    const bool ok = gefuellt_fliegen(m, lauf, true);
    // The rows after the last one flown hold no state, as after a fill.
    const std::size_t index = static_cast<std::size_t>(std::clamp(lauf.Aufstiegsergebnis.Index, 0,
                                                                  static_cast<int>(zeilen.size()) - 1));
    for (std::size_t j = index + 1; j <= vorher && j < zeilen.size(); ++j) zustand_leeren(zeilen[j]);
    vorlage.Beschrieben = index;
    return ok;
}
