// The designer's runs and their result tables.
#include <algorithm>
#include <cmath>
#include <limits>

#include "ascent/designer/aufstiegsdesigner.hpp"
#include "ascent/designer/aufstiegsdesigner_ausgabe.hpp"
#include "ascent/engine/aufstiegskriterien.hpp"
#include "ascent/engine/aufstiegsvorbereitung.hpp"
#include "core/keepalive.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/tabellenform.hpp"
#include "vehicles/model/raketengleichung.hpp"

namespace {

// The least height of the flight as shown: a flight that met the surface
// ends at the contact, though the row it met it in starts a little below
// (the record keeps that value for the searches' comparisons).
double sattelhoehe(const TErgebnisRecord& R) { return std::max(0.0, R.Minhoehe); }

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

void zwei_werte(erg::TErgebnisTabelle& tab, const std::string& label, const char* einheit1, double a, double b,
                const char* einheit2)
{
    erg::AddGridRow(tab, {label, a, einheit1, b, einheit2});
}

void ein_wert(erg::TErgebnisTabelle& tab, const std::string& label, const char* einheit, double a)
{
    erg::AddGridRow(tab, {label, a, einheit});
}

// Propellant the last stage burns for dv from the mass `masse`: NaN where
// the impulse is 0 (a division by 0) or the result overflows.
double transfer_treibstoff(double masse, double dv, double impuls)
{
    if (impuls == 0)
        return kNaN;
    const double c = masse - masse / std::exp(dv / impuls);
    return std::isinf(c) ? kNaN : c;
}

bool abbruch_in(TVergleichsArt a, int von, int bis) { return a >= von && a <= bis; }

// The stages whose thrust ended, within the time the run flew, because
// their propellant was used up before their entered burn time was over:
// "Stufe 2 Treibstoff verbraucht nach / eingegebene Brenndauer", the burn
// from the ignition until then and the entered burn time.
void treibstoff_hinweise(const TAufstiegsmodell& m, const TAufstiegslauf& lauf, const TErgebnisRecord& R,
                         erg::TErgebnisTabelle& tab)
{
    if (lauf.Aufstiegsdaten.empty())
        return;
    const TStufenzeitplan& plan = lauf.Zeitplan;
    const double halb = R.dt / 2.0;
    // The clock of the plan starts at row 0's time (the earliest ignition).
    const double ende = lauf.Aufstiegsdaten.front().t + R.Gesamtzeit;
    for (int i = 1; i <= std::clamp(m.Stufenzahl, 0, 6); ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (!(m.VollM[k] > 0) || !(m.Dauer[k] > 0))
            continue;
        const double leer = plan.Schubende[k];
        if (!(leer < plan.Brennschluss[k] - halb) || leer > ende + halb)
            continue;
        zwei_werte(tab, zahlen::Format("Stufe %d Treibstoff verbraucht nach / eingegebene Brenndauer", {i}), "s",
                   leer - plan.Zuendung[k], m.Dauer[k], "s");
    }
}

// The values of a stage without a per-stage run: none (NaN).
void stufe_ohne_lauf(TStufenergebnisse& e, std::size_t k)
{
    for (TArray6* w : {&e.StufenV, &e.StufenHoehe, &e.StufenDistanz, &e.StufenZeit, &e.StufenApo, &e.StufenPeri,
                       &e.StufenInkl})
        (*w)[k] = kNaN;
}

// The stop mode of the radio group's item (-1: none chosen).
TVergleichsArt modus_aus_feld(int item) { return static_cast<TVergleichsArt>(std::clamp(item + 1, 0, 8)); }

}  // namespace

void ErgebnisKopfSetzen(erg::TErgebnisTabelle& tab)
{
    erg::SetGridHeader(tab, {"Parameter", "Wert", "Einheit", "Wert", "Einheit"});
}

void ErgebnisAusgeben(TErgebnisRecord& R, const TAufstiegsmodell& m, bool kurz, erg::TErgebnisTabelle& tab,
                      const TAufstiegslauf* lauf)
{
    if (m.OptModus == TNoSelection)
        return;
    const double dv = TransferZurZielbahn(m, R.Bahn);
    const bool c3_modus = m.OptModus == TC3;
    const std::size_t n = static_cast<std::size_t>(std::clamp(m.Stufenzahl, 1, 6));

    if (kurz) {
        ein_wert(tab, "Perigäum", "km", R.Bahn.Peri);
        erg::HervorhebenZelle(tab, 1);
        if (c3_modus) {
            ein_wert(tab, "C3", "km²/s²", R.c3 / 1000000.0);
            erg::HervorhebenZelle(tab, 1);
            // The speed of the last row the run reached (the rows after it
            // were never flown).
            ein_wert(tab, "v", "m/s", R.Geschwindigkeit);
        } else {
            ein_wert(tab, "Apogäum", "km", R.Bahn.apo);
            erg::HervorhebenZelle(tab, 1);
            ein_wert(tab, "Bahnneigung", "Grad", R.Bahn.Inklpi);
        }
        ein_wert(tab, "Minimale Sattelhöhe", "km", sattelhoehe(R));
        erg::HervorhebenZelle(tab, 1);
        ein_wert(tab, "Maximale  Höhe", "km", R.Maxhoehe);
        ein_wert(tab, "Letzte Höhe", "km", R.Lasthoehe);
        if (lauf)
            treibstoff_hinweise(m, *lauf, R, tab);
        const double c = c3_modus ? 0.0 : transfer_treibstoff(R.Restmasse, dv, m.SpezImpuls[n]);
        // Without a number for the transfer propellant (a last stage without
        // impulse) the payload row is left out, as the long format leaves
        // out its transfer rows, rather than showing "NaN".
        if (!std::isnan(c)) {
            ein_wert(tab, "Nutzlast", "kg", R.Restmasse - c);
            erg::HervorhebenZelle(tab, 1);
        }
        erg::AdjustTableWidth(tab);
        return;
    }

    // The orbit at the start of the orbit phase, when one ran (a run of
    // modes 5 to 8 that never started it has none: the rows showed the
    // empty orbit, -6.378,1 km below the surface).
    if (abbruch_in(R.Abbruchbedingung, 5, 8) && R.Zwischenbahn.Halbachse != 0) {
        zwei_werte(tab, "Zwischenperigäum 1 / Apogäum", "km", R.Zwischenbahn.Peri, R.Zwischenbahn.apo, "km");
        ein_wert(tab, "Zwischenbahn Bahnneigung", "Grad", R.Zwischenbahn.Inklpi);
    }
    if (R.Freiflugstart.aktiv) {
        zwei_werte(tab, "Freiflugbahn Perigäum / Apogäum", "km", R.Freiflugphasenbahn.Peri, R.Freiflugphasenbahn.apo,
                   "km");
        ein_wert(tab, "Freiflugbahn Bahnneigung", "Grad", R.Freiflugphasenbahn.Inklpi);
    }
    zwei_werte(tab, "Perigäum / Apogäum", "km", R.Bahn.Peri, R.Bahn.apo, "km");
    erg::HervorhebenZelle(tab, 1);
    erg::HervorhebenZelle(tab, 3);
    zwei_werte(tab, "Bahnneigung / letzte Geschwindigkeit", "Grad", R.Bahn.Inklpi, R.Geschwindigkeit, "m/s");
    if (c3_modus) {
        zwei_werte(tab, "C3 / Ziel-C3", "km²/s²", R.c3 / 1000000.0, R.ZielC3 / 1000000.0, "km²/s²");
        zwei_werte(tab, "Geschwindigkeit/Zielgeschwindigekeit", "m/s", R.Geschwindigkeit, R.ZielGeschwindigkeit, "m/s");
    } else {
        zwei_werte(tab, "Zielgeschwindigkeit/Orbitgeschwindigkeit", "m/s", R.ZielGeschwindigkeit, m.GeschwWert, "m/s");
    }
    zwei_werte(tab, "Zielperigäum / -apogäum", "km", R.Zielbahn.Peri, R.Zielbahn.apo, "km");
    zwei_werte(tab, "Resttreibstoff / theoretische Nutzlast", "kg", R.Restmasse - R.Nutzlast, R.Nutzlast, "kg");
    erg::HervorhebenZelle(tab, 1);
    erg::HervorhebenZelle(tab, 3);
    if (!c3_modus) {
        // The last stage's dry mass counts to the mass that makes the
        // transfer; the record keeps the raised value.
        R.Restmasse += m.LeerM[n];
        const double c = transfer_treibstoff(R.Restmasse, dv, m.SpezImpuls[n]);
        // The mass flow of the run's rows: the propellant over the time it
        // lasts there.
        const double dauer = Brenndauer(m, static_cast<int>(n));
        const double durchsatz = dauer == 0 ? kNaN : (m.VollM[n] - m.LeerM[n]) / dauer;
        const double tb = durchsatz == 0 || std::isnan(durchsatz) ? kNaN : c / durchsatz;
        // Rows whose arithmetic divided by 0 or overflowed are left out.
        if (!std::isnan(c) && !std::isnan(tb) && !std::isinf(tb)) {
            zwei_werte(tab, "verbleibende Geschwindigkeitsänderung / Brennzeit", "m/s", dv, tb, "s");
            zwei_werte(tab, "dafür benötigter Treibstoff / Restmasse", "kg", c,
                       R.Restmasse - R.Nutzlast - m.LeerM[n] - c, "kg");
        }
    }
    zwei_werte(tab, "Brennzeit / Maximalzeit", "s", R.Brennzeit, R.Maxzeit, "s");
    if (lauf)
        treibstoff_hinweise(m, *lauf, R, tab);
    zwei_werte(tab, "Freiflugphase / Missionszeit", "s", R.Freiflugphase, R.Missionszeit, "s");
    zwei_werte(tab, "Maximale / letzte Höhe:", "km", R.Maxhoehe, R.Lasthoehe, "km");
    zwei_werte(tab, "Minimale Sattelhöhe / Brennschlussdistanz", "km", sattelhoehe(R), R.Distanz / 1000.0, "km");
    if (m.Atmosphaere != AnonAthmosphere) {
        zwei_werte(tab, "Luftwiderstand: / Höhe MaxQ", "m/s", R.Luftwiderstand, R.MaxQhoehe / 1000.0, "km");
        zwei_werte(tab, "MaxQ / Zeitpunkt:", "m/s²", R.MaxQ, R.MaxQZeitpunkt, "s");
    }
    zwei_werte(tab, "maximale Beschleunigung / Zeitpunkt:", "m/s²", R.MaxBeschleunigung, R.MaxBeschleunigungZeitpunkt,
               "s");
    ein_wert(tab, "Startbeschleunigung:", "m/s²", R.StartBeschleunigung);
    ein_wert(tab, "Verluste:", "m/s", R.Verlust);
    erg::AdjustTableWidth(tab);
}

void UmlenkpunktTabelle(const TErgebnisRecord& R, erg::TTabellenformDaten& tabelle)
{
    erg::TErgebnisTabelle& t = tabelle.erg;
    t.UnmergeAll();
    t.SetRowCount(0);
    t.SetColCount(11);
    t.SetRowCount(static_cast<int>(R.Umlenkpunkte.size()) + 1);
    t.SetFixedRows(1);
    const char* kopf[] = {"Bezeichnung", "Zeitpunkt", "Höhe:", "Dist:", "v(x):", "v(y):",
                          "v(z):",       "v:",        "Peri:", "Apo:",  "a:"};
    for (int c = 0; c < 11; ++c)
        t.SetCell(c, 0, kopf[c]);
    int zeile = 1;
    for (const TUmlenkpunktRecord& u : R.Umlenkpunkte) {
        const std::string texte[] = {
            u.Bezeichnung,
            zahlen::Format("%.1f s", {u.zeitpunkt}),
            zahlen::Format("%.2f km", {u.Hoehe / 1000.0}),
            zahlen::Format("%.1f km", {u.Dist / 1000.0}),
            zahlen::Format("%.0f m/s", {u.vx}),
            zahlen::Format("%.0f m/s", {u.vy}),
            zahlen::Format("%.0f m/s", {u.vz}),
            zahlen::Format("%.0f m/s", {u.v}),
            zahlen::Format("%.0f km", {u.Peri}),
            zahlen::Format("%.0f km", {u.apo}),
            zahlen::Format("%.1f m/s", {u.a}),
        };
        for (int c = 0; c < 11; ++c)
            t.SetCell(c, zeile, texte[c]);
        ++zeile;
    }
    t.Geaendert();
}

std::string WinkelrateMeldung(const TUmlenkVorgabe& programm, int k)
{
    const auto& a = programm[static_cast<std::size_t>(k)];
    const auto& b = programm[static_cast<std::size_t>(k + 1)];
    const double rate = std::fabs(b.Winkel - a.Winkel) / (b.zeitpunkt - a.zeitpunkt);
    return zahlen::Format("Zeitintervall zwischen zwei Winkeln zu klein (%.1f und %.1f s / %.1f Grad/s)\r"
                          "Überschreitet maximalen Drehwinkel von %.1f Grad",
                          {a.zeitpunkt, b.zeitpunkt, rate, 1.2});
}

void VergleichstabelleKopf(Vergleichsart art, erg::TErgebnisTabelle& tab)
{
    if (art == Vergleichsart::Aufstiegsparameter)
        erg::SetGridHeader(tab, {"Zorbel", "Startbeschleunigung\rm/s²", "Maximalbeschleunigung\rm/s²", "Max Q\rsec",
                                 "Max Q\rkm"});
    else
        erg::SetGridHeader(tab, {"Zorbel", "Peri\rkm", "Apo\rkm", "Inklination\rGrad", "C3\rkm²/s²"});
}

void VergleichstabelleZeile(Vergleichsart art, const std::string& name, const TErgebnisRecord& R,
                            erg::TErgebnisTabelle& tab)
{
    if (art == Vergleichsart::Aufstiegsparameter)
        erg::AddGridRow(tab, {name, R.StartBeschleunigung, R.MaxBeschleunigung, R.MaxQZeitpunkt, R.MaxQhoehe / 1000.0});
    else
        erg::AddGridRow(tab, {name, R.Bahn.Peri, R.Bahn.apo, R.Bahn.Inklpi, R.c3 / 1000000.0});
}

// ---------------------------------------------------------------------------
// The designer's runs

TDurchfuehrung TAufstiegsdesigner::NeuberechnenClick(bool ereignisse)
{
    ShowTabwindow = true;
    if (Zorbelnindex() == 0)
        return {};
    Modell.OptModus = modus_aus_feld(Felder.Rechenmodus);
    if (Modell.OptModus == TNoSelection) {
        TDurchfuehrung d;
        d.Meldung = kKeinModus;
        d.MeldungFeld = "Rechenmodus";
        return d;
    }
    return SimulationDurchfuehren(ShowTabwindow, ereignisse);
}

TDurchfuehrung TAufstiegsdesigner::RechenmodusClick(int index)
{
    Felder.Rechenmodus = index;
    if (Zorbelnindex() == 0)
        return {};
    Modell.OptModus = modus_aus_feld(index);
    if (Modell.OptModus == TNoSelection)
        return {};
    return SimulationDurchfuehren(true, false);
}

TDurchfuehrung TAufstiegsdesigner::SimulationDurchfuehren(bool voll, bool ereignisse)
{
    TDurchfuehrung d;
    TAufstiegslauf& lauf = *Lauf;
    ErgebnisKopfSetzen(*Tabelle);
    FelderLesen();
    const double dt = Zeitschritt(Modell);
    TUmlenkVorgabe& programm = lauf.Winkelprogramm;
    WinkelprogrammAufbauen(Modell, programm);

    int k = 0;
    if (voll && !WinkelrateZulaessig(Modell, programm, k)) {
        d.Meldung = WinkelrateMeldung(programm, k);
        return d;
    }

    if (voll) {
        for (int s = 1; s < Modell.Stufenzahl; ++s) {
            TMesswerte& hoehe = Stufenkurven.StufenHoehenkurven[static_cast<std::size_t>(s)];
            TMesswerte& weite = Stufenkurven.StufenWeitenkurven[static_cast<std::size_t>(s)];
            if (!StufenbahnRechnen(Modell, lauf, programm, s, dt)) {
                // An empty stage flies no curve of its own and has no values.
                hoehe.clear();
                weite.clear();
                stufe_ohne_lauf(Stufen, static_cast<std::size_t>(s));
                continue;
            }
            const TAufstiegssimArray& zeilen = lauf.Aufstiegsdaten;
            hoehe.resize(zeilen.size());
            weite.resize(zeilen.size());
            for (std::size_t i = 0; i < zeilen.size(); ++i) {
                hoehe[i] = {zeilen[i].t, zeilen[i].Hoehe / 1000.0, zeilen[i].Farbe};
                weite[i] = {zeilen[i].t, zeilen[i].sx / 1000.0, zeilen[i].Farbe};
            }
            const TErgebnisRecord& e = lauf.Aufstiegsergebnis;
            const std::size_t j = static_cast<std::size_t>(s);
            Stufen.StufenV[j] = e.Spitzengeschwindigkeit;
            Stufen.StufenHoehe[j] = e.Maxhoehe;
            Stufen.StufenDistanz[j] = e.Distanz / 1000.0;
            Stufen.StufenZeit[j] = e.Gesamtzeit;
            Stufen.StufenInkl[j] = e.Bahn.Inklpi;
            Stufen.StufenPeri[j] = e.Bahn.Peri;
            Stufen.StufenApo[j] = e.Bahn.apo;
            zwei_werte(*Tabelle, zahlen::Format("Stufe %d Maximalhöhe/Weite", {s}), "km", e.Maxhoehe,
                       e.Distanz / 1000.0, "km");
            ein_wert(*Tabelle, zahlen::Format("Stufe %d Maximalgeschwindigkeit", {s}), "m/s",
                     e.Spitzengeschwindigkeit);
            zwei_werte(*Tabelle, zahlen::Format("Stufe %d Perigäum / Apogäum", {s}), "km", e.Bahn.Peri, e.Bahn.apo,
                       "km");
            if (SimulationAbgebrochen())
                break;
        }
    }

    d.ok = AufstiegRechnen(Modell, lauf, programm, dt);
    d.gelaufen = !lauf.Aufstiegsdaten.empty();
    if (d.gelaufen) {
        TErgebnisRecord& R = lauf.Aufstiegsergebnis;
        lauf_kennung_ = kennung_;
        lauf_inklination_ = R.Bahn.Inklpi;
        if (voll) {
            WinkelprogrammAnzeigen(programm);
            if (ereignisse) {
                UmlenkpunktTabelle(R, *Ereignistabelle);
                d.Ereignisse = true;
            }
            ErgebnisAusgeben(R, Modell, Optionen.Shortformat, *Tabelle, &lauf);
            if (R.Abbruchbedingung != TNoSelection && R.Abbruchbedingung != TC3)
                BahnInVUebernehmen(Modell, Felder.Geschw);
        }
        // The fields as a vehicle record, as "Zorbel Zurückschreiben" makes
        // it (which reads the fields into the model first).
        Zorbelntyp schmierzettel = NeuerZorbel();
        ZorbelZurueckschreiben(Modell, Felder, schmierzettel, R);
        // The reserve is the ideal speed of the vehicle with its payload
        // and fairing less the target speed. Idealgeschwindigkeit takes the
        // payload before the fairing mass: the payload rides on every stage,
        // the fairing only on the lower ones, so swapping the two would
        // overstate the reserve (by 633 m/s for 1000 kg payload under a
        // 500 kg fairing on the two-stage example).
        Stufengeschwindigkeittyp sv{};
        const double v = Idealgeschwindigkeit(schmierzettel, sv, Felder.Nutzlast, Felder.Verkleidung);
        if (voll)
            Vlabel = VlabelText(v - Felder.Geschw);
    }
    return d;
}

int TAufstiegsdesigner::Vergleichstabelle(Vergleichsart art, const std::vector<int>& nummern,
                                          const std::function<void()>& nach_lauf)
{
    // Each run writes its own header into the table; the values are kept
    // with the vehicle's name and written at the end.
    struct Zeile {
        std::string name;
        TErgebnisRecord R;
    };
    std::vector<Zeile> zeilen;
    auto schreiben = [&] {
        VergleichstabelleKopf(art, *Tabelle);
        for (const Zeile& z : zeilen)
            VergleichstabelleZeile(art, z.name, z.R, *Tabelle);
        erg::AdjustTableWidth(*Tabelle);
    };
    try {
        for (int nr : nummern) {
            if (nr < 1 || nr > Zorbelanzahl)
                continue;
            ZorbelAuswaehlen(nr);
            SimulationDurchfuehren(false, false);
            // A run the stop cut short gets no row.
            if (Lauf->Ende.Grund != Laufende::Abbruch)
                zeilen.push_back({Bezeichnung, Lauf->Aufstiegsergebnis});
            if (nach_lauf)
                nach_lauf();
            if (SimulationAbgebrochen())
                break;
        }
    } catch (...) {
        schreiben();
        throw;
    }
    schreiben();
    return static_cast<int>(zeilen.size());
}
