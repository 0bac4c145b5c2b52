#include "lowthrust/ion/spezialtabellen.hpp"

#include <algorithm>
#include <cmath>

#include "core/eingabepruefung.hpp"
#include "core/keepalive.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "core/simulation/simulation_niedrigschub.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"
#include "lowthrust/ion/triebwerkswahl.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"

using zahlen::Format;
using zahlen::Wert;

namespace {

// A whole number of engines; what is no number or negative counts none.
int ganz(double x) { return std::isfinite(x) && x > 0 && x < 1e9 ? static_cast<int>(std::trunc(x)) : 0; }

double startmassensumme(const TIonentriebwerksModul& M)
{
    return M.GewichtStromversorgung + M.Gewichttriebwerke + M.Strukturen + M.MinGewicht + M.Treibstoff + M.Tanks;
}

// The run of a row and what all rows show at their end.
class Zeilenlauf {
public:
    Zeilenlauf(IonenLaufZustand& z, const SpezialVorgaben& v, TIonentriebwerk& triebwerk, double zieldauer,
               const std::function<void(const std::string&)>& fortschritt)
        : z_(z), v_(v), triebwerk_(triebwerk), zieldauer_(zieldauer), fortschritt_(fortschritt)
    {
    }
    TSimType& sim() { return z_.Simrecord; }
    TIonentriebwerksModul& M() { return z_.Simrecord.Ionentriebwerk.Modul; }
    const SpezialVorgaben& vorgaben() const { return v_; }
    // The program's engine record.
    TIonentriebwerk& triebwerk() { return triebwerk_; }

    // The caption of the row under way.
    void melden(const std::string& text)
    {
        if (fortschritt_)
            fortschritt_(text);
    }
    // SimdatenSetzen with the program's engine record, no path points.
    void vorbereiten()
    {
        SimdatenSetzen(v_.e, v_.k, triebwerk_, v_.Modul, v_.Settings, v_.Protokoll, z_.NoUpdate, sim());
        sim().Wegepunkte = false;
    }
    void fliegen()
    {
        SondeSetzen(v_.e, sim(), z_.Raumsonde);
        IonenantriebFlugSimulation(z_.Raumsonde, sim());
        if (LetzterLauf().Grund == Laufende::Eingabefehler)
            throw Rechenfehler(LetzterLauf().Meldung);
    }
    // Start mass from the parts, the current mass the start mass.
    void startmasse()
    {
        M().Startgewicht = startmassensumme(M());
        M().Gewicht = M().Startgewicht;
    }
    // Power scaled by the share q of the target duration the last run
    // lasted, and the engines that power carries (P at the distance r).
    void leistung_skalieren(double q, double r, bool mit_restleistung)
    {
        const double E = M().Eigenstromversorgung;
        M().Stromversorgung = E + (M().Stromversorgung - E) * q;
        M().Maxwatt = M().Stromversorgung;
        const double P1 = triebwerk_.StromTriebwerk;
        if (mit_restleistung) {
            M().GewichtStromversorgung = M().Stromversorgung / M().WKg;
            M().Anzahl = ganz(VerfuegbareLeistung(M(), r) / P1);
        } else {
            M().Anzahl = ganz((M().Maxwatt - E) / P1);
        }
        M().Gewichttriebwerke = M().Anzahl * triebwerk_.Gewicht;
        startmasse();
    }
    // The duration iteration of "Dauer": at most five passes, ending once
    // the run lasts within a day of D.
    void dauer_iteration(double D)
    {
        for (int pass = 0; pass < 5; ++pass) {
            vorbereiten();
            sim().Maxzeit = D * 86400;
            fliegen();
            const double q = sim().Abbruchzeit / 86400 / D;
            const double r = sim().Currentdistance;
            vorbereiten();
            sim().Maxzeit = D * 86400;
            M().Treibstoff = v_.Modul.Starttreibstoff;
            leistung_skalieren(q, r, true);
            fliegen();
            if (std::fabs(sim().Abbruchzeit / 86400 - D) < 1)
                break;
        }
    }
    // The run of "Ionentriebwerke, Dauer konstant" to the target duration:
    // after the first run at most five passes with the power scaled, until
    // the run lasts within a day of it.
    void zieldauer_iteration()
    {
        const double D = zieldauer_;
        sim().Maxzeit = D * 86400;
        fliegen();
        for (int pass = 0; pass < 5 && !(std::fabs(sim().Abbruchzeit / 86400 - D) < 1); ++pass) {
            const double q = sim().Abbruchzeit / 86400 / D;
            vorbereiten();
            sim().Maxzeit = D * 86400;
            leistung_skalieren(q, 0, false);
            fliegen();
        }
    }
    // Engine i of the engine table in the program's record (efficiency,
    // name and flag stay), the run set up with as many of them as the
    // supply powers.
    const Ionentriebwerkszeile& triebwerke_einbauen(std::size_t i)
    {
        const Ionentriebwerkszeile& zeile = Ionentriebwerkstabelle[i];
        triebwerk_.SchubTriebwerk = zeile.Schub;
        triebwerk_.Treibstoffverbrauchtriebwerk = zeile.Durchfluss;
        triebwerk_.StromTriebwerk = zeile.Leistung;
        triebwerk_.Gewicht = zeile.Gewicht;
        triebwerk_.SpezifischerImpuls = zeile.Schub / zeile.Durchfluss;
        melden(zeile.Name);
        vorbereiten();
        M().Anzahl = ganz((M().Maxwatt - M().Eigenstromversorgung) / zeile.Leistung);
        M().Gewichttriebwerke = M().Anzahl * zeile.Gewicht;
        return zeile;
    }

    double peri() { return sim().Endbahn.Peri / sim().Faktor; }
    double apo() { return sim().Endbahn.apo / sim().Faktor; }
    std::string dauer() { return Tsonne::Sectostr(sim().Abbruchzeit, true); }

private:
    IonenLaufZustand& z_;
    const SpezialVorgaben& v_;
    TIonentriebwerk& triebwerk_;
    double zieldauer_;
    const std::function<void(const std::string&)>& fortschritt_;
};

// ---------------------------------------------------------------------------
// The columns after the first: each head with what it shows once the row's
// run has ended.

struct Spalte {
    const char* kopf;
    Wert (*wert)(Zeilenlauf&);
};

const Spalte kStartmasse{"Startmasse\r[kg]", [](Zeilenlauf& l) -> Wert { return l.M().Startgewicht; }};
const Spalte kResttreibstoff{"Resttreibstoff\r[kg]", [](Zeilenlauf& l) -> Wert { return l.M().Treibstoff; }};
const Spalte kTankgewicht{"Tankgewicht\r[kg]", [](Zeilenlauf& l) -> Wert { return l.M().Tanks; }};
const Spalte kStromversorgung{"Stromversorgung\r[kg]",
                              [](Zeilenlauf& l) -> Wert { return l.M().GewichtStromversorgung; }};
const Spalte kStromverbrauch{"Stromverbrauch\rWatt",
                             [](Zeilenlauf& l) -> Wert { return l.M().Anzahl * l.triebwerk().StromTriebwerk; }};
const Spalte kMasseTriebwerke{"Masse Triebwerke\r[kg]", [](Zeilenlauf& l) -> Wert { return l.M().Gewichttriebwerke; }};
const Spalte kAnzahl{"Anzahl Triebwerke", [](Zeilenlauf& l) -> Wert { return l.M().Anzahl; }};
const Spalte kNutzlast{"Nutzlast [kg]", [](Zeilenlauf& l) -> Wert { return l.M().MinGewicht; }};
const Spalte kTreibstoff{"Treibstoff\r[kg]", [](Zeilenlauf& l) -> Wert { return l.M().Starttreibstoff; }};
const Spalte kSpezImpuls{" Spez.Impuls ",
                         [](Zeilenlauf& l) -> Wert { return l.sim().Ionentriebwerk.Triebwerk.SpezifischerImpuls; }};
const Spalte kPerigaeum{"Perigäum\r[km]", [](Zeilenlauf& l) -> Wert { return l.peri(); }};
const Spalte kApogaeum{"Apogäum\r[km]", [](Zeilenlauf& l) -> Wert { return l.apo(); }};
const Spalte kSimdauer{"Simdauer", [](Zeilenlauf& l) -> Wert { return l.dauer(); }};

// ---------------------------------------------------------------------------
// The rows: each sizes the module for the value x (for engine i of the
// engine table in the engine tables), flies and gives the row's first cell.

struct Zeilenanfang {
    std::vector<Wert> zellen;  // none: no row
    bool spalten = true;       // false: the row ends with these cells
};

Zeilenanfang zeile_triebwerk(Zeilenlauf& l, std::size_t i, double)
{
    const Ionentriebwerkszeile& tz = l.triebwerke_einbauen(i);
    auto& M = l.M();
    if (M.Anzahl <= 0)
        return {};
    M.Startgewicht =
        M.GewichtStromversorgung + M.Gewichttriebwerke + M.Strukturen + M.MinGewicht + M.Starttreibstoff + M.Tanks;
    M.Gewicht = M.Startgewicht;
    l.fliegen();
    return {{std::string(tz.Name)}};
}

Zeilenanfang zeile_triebwerk_dauer(Zeilenlauf& l, std::size_t i, double)
{
    const Ionentriebwerkszeile& tz = l.triebwerke_einbauen(i);
    l.startmasse();
    l.zieldauer_iteration();
    return {{std::string(tz.Name)}};
}

// A row over one value of the module: the run set up, the module sized by
// `auslegen`, its start mass from the parts, flown.
template <class Auslegen>
Zeilenanfang modulzeile(Zeilenlauf& l, const char* titel, double x, Auslegen auslegen)
{
    l.melden(titel + zahlen::FloatToStr(x));
    l.vorbereiten();
    auslegen(l.M());
    l.startmasse();
    l.fliegen();
    return {{Format("%.0n", {x})}};
}

Zeilenanfang zeile_nutzlast(Zeilenlauf& l, std::size_t, double x)
{
    return modulzeile(l, "Nutzlast: ", x, [x](TIonentriebwerksModul& M) { M.MinGewicht = x; });
}

Zeilenanfang zeile_strom(Zeilenlauf& l, std::size_t, double x)
{
    return modulzeile(l, "Strom: ", x, [&l, x](TIonentriebwerksModul& M) {
        M.Stromversorgung = M.Maxwatt = x;
        const double Pv = VerfuegbareLeistung(M, l.sim().Currentdistance);
        M.GewichtStromversorgung = x / M.WKg;
        M.Anzahl = ganz(Pv / l.triebwerk().StromTriebwerk);
        M.Gewichttriebwerke = M.Anzahl * l.triebwerk().Gewicht;
    });
}

Zeilenanfang zeile_wkg(Zeilenlauf& l, std::size_t, double x)
{
    return modulzeile(l, "W/kg: ", x, [x](TIonentriebwerksModul& M) {
        M.WKg = x;
        M.GewichtStromversorgung = M.Stromversorgung / x;
    });
}

Zeilenanfang zeile_impuls(Zeilenlauf& l, std::size_t, double x)
{
    l.melden("Impuls: " + zahlen::FloatToStr(x));
    l.triebwerk() = l.vorgaben().Triebwerk;
    SetzeSpezifischerImpuls(l.triebwerk(), x);
    l.vorbereiten();
    l.fliegen();
    return {{Format("%.0n", {x})}};
}

Zeilenanfang zeile_dauer(Zeilenlauf& l, std::size_t, double x)
{
    l.melden("Dauer: " + zahlen::FloatToStr(x));
    l.dauer_iteration(x);
    return {{Format("%.0f", {x})}};
}

Zeilenanfang zeile_triebwerkszahl(Zeilenlauf& l, std::size_t, double x)
{
    l.melden(zahlen::FloatToStr(x));
    l.vorbereiten();
    const int zahl = ganz(x);
    if (!TriebwerkszahlAuslegen(l.M(), l.triebwerk(), x))
        return {{zahl, std::string("keine Lösung")}, false};
    l.fliegen();
    return {{zahl}};
}

// ---------------------------------------------------------------------------
// The eight tables: head of the first column, the columns after it, the row,
// what the inputs must allow, and the window caption afterwards.

struct Tabellenart {
    Spezialtabelle art;
    const char* erste_spalte;
    std::vector<const Spalte*> spalten;
    Zeilenanfang (*zeile)(Zeilenlauf&, std::size_t i, double x);
    bool je_triebwerk = false;      // a row per engine of the engine table, not per value
    bool mit_zieldauer = false;     // the target duration must be above 0
    bool werte_sind_dauern = false; // every value must be a duration above 0
    bool braucht_strom = false;     // the engine count comes from the power: the engine must draw some
    bool braucht_wkg = false;       // the supply mass comes from the power: W/kg above 0
    const char* endtitel = "Ionentriebwerksimulation";
};

const Tabellenart kTabellen[] = {
    {.art = Spezialtabelle::Ionentriebwerke,
     .erste_spalte = "Ionentriebwerk",
     .spalten = {&kStartmasse, &kResttreibstoff, &kTankgewicht, &kStromverbrauch, &kMasseTriebwerke, &kAnzahl,
                 &kNutzlast, &kSpezImpuls, &kPerigaeum, &kApogaeum, &kSimdauer},
     .zeile = zeile_triebwerk,
     .je_triebwerk = true},
    {.art = Spezialtabelle::IonentriebwerkeDauer,
     .erste_spalte = "Ionentriebwerk",
     .spalten = {&kStartmasse, &kResttreibstoff, &kTankgewicht, &kStromversorgung, &kMasseTriebwerke, &kAnzahl,
                 &kNutzlast, &kSpezImpuls, &kPerigaeum, &kApogaeum, &kSimdauer},
     .zeile = zeile_triebwerk_dauer,
     .je_triebwerk = true,
     .mit_zieldauer = true},
    // Payload and specific impulse go, so the apsides keep their heads.
    {.art = Spezialtabelle::Nutzlast,
     .erste_spalte = "Nutzlast [kg]",
     .spalten = {&kResttreibstoff, &kStromversorgung, &kMasseTriebwerke, &kAnzahl, &kPerigaeum, &kApogaeum,
                 &kSimdauer},
     .zeile = zeile_nutzlast,
     .endtitel = "Ionentriebwerkssimulation"},
    {.art = Spezialtabelle::Stromversorgung,
     .erste_spalte = "Strom [Watt]",
     .spalten = {&kResttreibstoff, &kStromversorgung, &kMasseTriebwerke, &kAnzahl, &kNutzlast, &kPerigaeum,
                 &kApogaeum, &kSimdauer},
     .zeile = zeile_strom,
     .braucht_strom = true,
     .braucht_wkg = true},
    {.art = Spezialtabelle::WKg,
     .erste_spalte = "Leistung [W/kg]",
     .spalten = {&kResttreibstoff, &kStromversorgung, &kMasseTriebwerke, &kAnzahl, &kNutzlast, &kPerigaeum,
                 &kApogaeum, &kSimdauer},
     .zeile = zeile_wkg},
    {.art = Spezialtabelle::SpezImpuls,
     .erste_spalte = "Impuls [m/s]",
     .spalten = {&kStartmasse, &kResttreibstoff, &kTankgewicht, &kStromversorgung, &kMasseTriebwerke, &kAnzahl,
                 &kNutzlast, &kPerigaeum, &kApogaeum, &kSimdauer},
     .zeile = zeile_impuls,
     .endtitel = "Ionentriebwerkssimulation"},
    {.art = Spezialtabelle::Dauer,
     .erste_spalte = "Dauer [Tage]",
     .spalten = {&kResttreibstoff, &kStromversorgung, &kMasseTriebwerke, &kAnzahl, &kNutzlast, &kPerigaeum,
                 &kApogaeum, &kSimdauer},
     .zeile = zeile_dauer,
     .werte_sind_dauern = true,
     .braucht_strom = true,
     .braucht_wkg = true,
     .endtitel = "Ionentriebwerkssimulation"},
    {.art = Spezialtabelle::Triebwerksanzahl,
     .erste_spalte = "Triebwerkszahl",
     .spalten = {&kStartmasse, &kResttreibstoff, &kTankgewicht, &kStromverbrauch, &kMasseTriebwerke, &kAnzahl,
                 &kTreibstoff, &kStromversorgung, &kPerigaeum, &kApogaeum, &kSimdauer},
     .zeile = zeile_triebwerkszahl,
     .braucht_wkg = true},
};

const Tabellenart& tabelle(Spezialtabelle art)
{
    return *std::find_if(std::begin(kTabellen), std::end(kTabellen),
                         [art](const Tabellenart& a) { return a.art == art; });
}

// Refuses what the table's rows cannot size.
void pruefen(const Tabellenart& a, const SpezialVorgaben& v, const TIonentriebwerk& triebwerk,
             const std::vector<double>& werte, double dauer)
{
    FehlerWerfen(IonenSimPruefen(v.e));
    FehlerWerfen(IonenKoerperPruefen(v.k));
    if (a.mit_zieldauer)
        FehlerWerfen(SpezialDauerPruefen(dauer));
    if (a.werte_sind_dauern)
        for (double D : werte)
            FehlerWerfen(SpezialDauerPruefen(D));
    if (a.braucht_strom && !(triebwerk.StromTriebwerk > 0))
        throw Rechenfehler("Das Ionentriebwerk braucht keinen Strom: die Zahl der Triebwerke lässt sich nicht aus der "
                           "Leistung bestimmen.");
    if (a.braucht_wkg && !(v.Modul.WKg > 0))
        throw Rechenfehler("Die spezifische Leistung der Stromversorgung (W/kg) muss größer als 0 sein.");
}

}  // namespace

void SpezialtabelleKopf(Spezialtabelle art, erg::TTabellenformDaten& t)
{
    const Tabellenart& a = tabelle(art);
    std::vector<Wert> kopf{a.erste_spalte};
    for (const Spalte* s : a.spalten)
        kopf.push_back(s->kopf);
    t.SetTableHeaders(kopf);
    t.erg.SetFixedCols(1);
    t.erg.SetHeaderRowHeight(3 * t.erg.HeaderRowHeight() / 2);
}

Eingabefehler SpezialBereichPruefen(double start, double ende, double schritt)
{
    if (auto f = eingabe::BereichFehler(start, ende, schritt))
        return {*f, "Schrittweite"};
    return {};
}

Eingabefehler SpezialDauerPruefen(double tage)
{
    return eingabepruefung::Positiv(tage, {"Die Dauer muss eine Zahl größer als 0 Tage sein."});
}

bool TriebwerkszahlAuslegen(TIonentriebwerksModul& M, const TIonentriebwerk& tw, double n)
{
    M.Anzahl = ganz(n);
    M.Gewichttriebwerke = M.Anzahl * tw.Gewicht;
    const double P = tw.StromTriebwerk * n + M.Eigenstromversorgung;
    M.Stromversorgung = P + P * M.Abnahme * 86400 * 365;
    M.GewichtStromversorgung = M.Stromversorgung / M.WKg;
    const double Dm = M.Gewichttriebwerke + M.GewichtStromversorgung + M.Strukturen + M.MinGewicht;
    const double k = std::exp(M.VMax / tw.SpezifischerImpuls);
    if (!((k - 1) * M.Tankanteil < 1) || !std::isfinite(Dm) || !std::isfinite(k))
        return false;
    for (int pass = 0; pass < 1000; ++pass) {
        const double alt = M.Startgewicht;
        M.Starttreibstoff = (k - 1) * (Dm + M.Tanks);
        M.Tanks = M.Starttreibstoff * M.Tankanteil;
        M.Startgewicht = (Dm + M.Tanks) * k;
        if (std::fabs(M.Startgewicht - alt) < 1) {
            M.Gewicht = M.Startgewicht;
            M.Starttreibstoff = M.Treibstoff = M.Startgewicht - Dm - M.Tanks;
            return true;
        }
    }
    return false;
}

std::string SpezialtabelleEndtitel(Spezialtabelle art) { return tabelle(art).endtitel; }

void SpezialtabelleBerechnen(Spezialtabelle art, IonenLaufZustand& z, const SpezialVorgaben& v,
                             TIonentriebwerk& triebwerk, const std::vector<double>& werte, double dauer,
                             erg::TTabellenformDaten& t, const std::function<void(const std::string&)>& fortschritt)
{
    const Tabellenart& a = tabelle(art);
    pruefen(a, v, triebwerk, werte, dauer);
    SpezialtabelleKopf(art, t);
    Zeilenlauf lauf(z, v, triebwerk, dauer, fortschritt);
    const std::size_t n = a.je_triebwerk ? Ionentriebwerkstabelle.size() : werte.size();
    for (std::size_t i = 0; i < n; ++i) {
        KeepAlive();
        if (SimulationAbgebrochen())
            break;
        Zeilenanfang zeile = a.zeile(lauf, i, a.je_triebwerk ? 0.0 : werte[i]);
        if (zeile.zellen.empty())
            continue;
        if (zeile.spalten)
            for (const Spalte* s : a.spalten)
                zeile.zellen.push_back(s->wert(lauf));
        t.AddTableEntry(zeile.zellen);
    }
}
