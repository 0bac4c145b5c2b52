/*
 * Finds the full mass of an upper stage that gives the greatest payload at a fixed target
 * velocity. The calculation checks the input and the vehicle, then works on a copy whose varied
 * stage either replaces the top usable one or sits above it. For each full mass in the range it
 * derives the empty mass, solves for the payload and keeps a row. The rows then fill the result
 * table, and the chart is drawn separately from the same result.
 */
#include "vehicles/payload/beste_oberstufe.hpp"

#include <tuple>
#include <vector>

#include "charts/xygrafik.hpp"
#include "core/messwerte.hpp"
#include "core/eingabepruefung.hpp"
#include "core/keepalive.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ausgabe_bloecke.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"
#include "vehicles/model/raketengleichung.hpp"

using zahlen::Format;

namespace {

// The vehicle's stages that count: up to its stage count and its first
// stage without full mass.
int stufen_vorhanden(const Zorbelntyp& z)
{
    const int s = StufenzahlErmitteln(z);
    return s < z.Stufenzahl ? s : z.Stufenzahl;
}

}  // namespace

Eingabefehler BesteOberstufePruefen(const BesteOberstufeEingabe& e)
{
    using namespace eingabepruefung;
    if (Eingabefehler f = NichtNegativ(e.Konstant, "Konstant", "Der konstante Gewichtsanteil"))
        return f;
    if (Eingabefehler f = Zahl(e.Teiler, "Teiler", "Der Vollmasse-Teiler"))
        return f;
    // The empty mass is (m - Konstant) / Teiler + Konstant, which stays below m only if Teiler is
    // above 1 and m is above Konstant; the check on Start further down covers the second
    // condition.
    if (!(e.Teiler > 1))
        return {"Der Vollmasse-Teiler muss größer als 1 sein: sonst ist die Leermasse nicht kleiner als die "
                "Vollmasse.",
                "Teiler"};
    for (const auto& [wert, feld, was] : {std::tuple{e.Start, "Start", "Die Startmasse"},
                                          std::tuple{e.Ende, "Ende", "Die Endmasse"},
                                          std::tuple{e.Step, "Step", "Die Schrittweite"}})
        if (Eingabefehler f = Zahl(wert, feld, was))
            return f;
    // The error points at the end mass only when a positive step meets an end below the start;
    // every other range error points at the step.
    if (auto fehler = eingabe::BereichFehler(e.Start, e.Ende, e.Step))
        return {*fehler, e.Step > 0 && e.Ende < e.Start ? "Ende" : "Step"};
    if (!(e.Start > e.Konstant))
        return {"Die Startmasse muss größer als der konstante Gewichtsanteil sein: sonst ist die Leermasse "
                "nicht kleiner als die Vollmasse.",
                "Start"};
    if (Eingabefehler f = Positiv(e.Zielgeschwindigkeit, "Zielgeschwindigkeit", "Die Zielgeschwindigkeit"))
        return f;
    return Positiv(e.impuls, "impuls", "Der spezifische Impuls");
}

std::string BesteOberstufeZorbelFehler(const Zorbelntyp& z, bool ersetzen)
{
    // Replacing needs at least one usable stage, while adding needs a free slot below MaxStufen;
    // this keeps the stage index used by the calculation within 1 to MaxStufen.
    const int s = stufen_vorhanden(z);
    if (ersetzen && s < 1)
        return Format("Die Zorbel %s hat keine Stufe, die ersetzt werden könnte.", {z.Name});
    if (!ersetzen && s >= MaxStufen)
        return Format("Die Zorbel %s hat bereits %d Stufen: eine weitere Oberstufe kann nicht angefügt werden.",
                      {z.Name, MaxStufen});
    return {};
}

BesteOberstufeErgebnis BesteOberstufeBerechnen(const Zorbelntyp& z, const BesteOberstufeEingabe& e,
                                               erg::TErgebnisTabelle& tab)
{
    if (Eingabefehler f = BesteOberstufePruefen(e))
        throw Rechenfehler(f);
    if (const std::string f = BesteOberstufeZorbelFehler(z, e.ChangeLastStage); !f.empty())
        throw Rechenfehler(f);

    // The stages that take part: those the vehicle has, up to its first
    // stage without full mass; the varied stage is the top one of them or
    // one more above it. Nothing of the vehicle above that stage counts.
    Zorbelntyp kopie = z;
    // With two usable stages, replacing varies stage 2 and adding varies stage 3.
    const int s = e.ChangeLastStage ? stufen_vorhanden(z) : stufen_vorhanden(z) + 1;
    kopie.Stufenzahl = s;
    // An added stage may hold leftover data in the copy, so its count is set to one; a replaced
    // stage keeps its own count.
    if (!e.ChangeLastStage)
        kopie.Anzahl[s] = 1;
    for (int j = s + 1; j <= MaxStufen; ++j) {
        kopie.Vollmasse[j] = 0;
        kopie.Leermasse[j] = 0;
    }
    const double verkleidung = z.Verkleidung;

    const std::vector<double> massen = eingabe::BereichsWerte(e.Start, e.Ende, e.Step);
    BesteOberstufeErgebnis r;
    r.Zeilen.reserve(massen.size());
    r.Stufenzahl = s;
    Stufengeschwindigkeittyp v{};
    Stufenmassentyp stapel;
    for (double m : massen) {
        KeepAlive();
        if (SimulationAbgebrochen())
            throw Rechenfehler("Die Berechnung wurde abgebrochen.");
        BesteOberstufeZeile zeile;
        zeile.Vollmasse = m;
        // With Konstant 500, Teiler 10 and a full mass of 10500 kg this gives 10000 / 10 + 500 =
        // 1500 kg.
        zeile.Leermasse = (m - e.Konstant) / e.Teiler + e.Konstant;
        kopie.Vollmasse[s] = zeile.Vollmasse;
        kopie.Leermasse[s] = zeile.Leermasse;
        kopie.Impuls[s] = e.impuls;
        try {
            zeile.Nutzlast = NutzlastFuerGeschwindigkeit(kopie, v, e.Zielgeschwindigkeit, verkleidung);
        } catch (const Rechenfehler& f) {
            // Adds the full mass that failed to the message; one failing mass ends the whole
            // calculation.
            throw Rechenfehler(Format("Vollmasse der Oberstufe %.0n kg: %s", {m, f.what()}));
        }
        // Comes after the payload is solved, because the payload is part of the stack whose
        // take-off mass is read from stage 1.
        StufenmassenBerechnen(kopie, stapel, zeile.Nutzlast, verkleidung);
        zeile.Startmasse = stapel.Startmasse[1];
        // Strictly greater, so among equal payloads the one calculated first is kept.
        if (zeile.Nutzlast > r.MaxNutzlast) {
            r.MaxNutzlast = zeile.Nutzlast;
            r.BeiVollmasse = m;
        }
        r.Zeilen.push_back(zeile);
    }

    // The table is touched only after the loop, so a cancelled or failed calculation leaves it as
    // it was.
    erg::SetGridHeader(tab, {"Nr.", "Vollmasse:", "Leermasse:", "Startmasse:", "Nutzlast:", "Anteil:"});
    int nr = 0;
    for (const BesteOberstufeZeile& w : r.Zeilen)
        erg::AddGridRow(tab, {++nr, Format("%.0n kg", {w.Vollmasse}), Format("%.0n kg", {w.Leermasse}),
                              Format("%.0n kg", {w.Startmasse}), Format("%.0n kg", {w.Nutzlast}),
                              Format("%.2f %%", {w.Nutzlast * 100 / w.Startmasse})});
    erg::AddGridRow(tab, {"--", "Maximale Nutzlast:", Format("%.0n kg", {r.MaxNutzlast}), "bei",
                          Format("%.0n kg", {r.BeiVollmasse}), "Startmasse"});
    erg::AdjustTableWidth(tab);
    return r;
}

std::size_t BesteOberstufeGrafik(const std::string& zorbelname, const BesteOberstufeErgebnis& r)
{
    TMesswerte punkte;
    // Masses without a positive payload stay in the table but are left out of the curve.
    for (const BesteOberstufeZeile& w : r.Zeilen)
        if (w.Nutzlast > 0)
            punkte.push_back({w.Vollmasse, w.Nutzlast, 0});
    // Counted before the points are moved into the chart; 0 tells the caller that the curve is
    // empty.
    const std::size_t anzahl = punkte.size();
    GrafikReset();
    Grafikvorgaben(false, false);
    GrafikAddSerie(std::move(punkte), 0x800000, "Nutzlast");
    GrafikSetTitel("Beste Oberstufe: " + zorbelname, "Vollmasse Oberstufe [kg]", "Nutzlast [kg]");
    return anzahl;
}
