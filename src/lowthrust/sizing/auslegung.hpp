#pragma once
// What the three ion-drive sizing finders share (maximum payload, optimum
// exhaust velocity, shortest operating time): the sweep over the exhaust
// velocity in 100-m/s steps, the loop of a table over one varied input, the
// mass series that feed the stacked bar chart of the mass split, the line
// and bar chart descriptions, and the cells of the two-dimensional tables.
//
// All of it is Qt-free. A run polls the stop flag and keeps the windows
// alive; a stopped run keeps the rows it wrote and reports `Abgebrochen`.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "charts/chartdaten.hpp"
#include "core/keepalive.hpp"
#include "core/rechenfehler.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"

namespace ionen {

// Step of the exhaust-velocity sweep, m/s.
inline constexpr double kImpulsSchritt = 100;
// Most steps one sweep or table loop may take.
inline constexpr long long kMaxSchritte = 100000;
// Seconds per day.
inline constexpr double kTag = 86400;

// The six mass series of the bar chart, one entry per result row.
struct Massenreihen {
    std::vector<double> X, Treibstoff, Tank, Strom, Triebwerk, Gesamt;
    void Leeren();
    void Anhaengen(double x, double treibstoff, double strom, double tank, double triebwerk, double gesamt);
    std::size_t Anzahl() const { return X.size(); }
};

// The fifth bar series: the payload of the maximum-payload finder (always
// drawn), or the "Gesamtmasse" of the other two finders, drawn only when
// the first entry is positive.
enum class FuenfteReihe { Nutzlast, GesamtmasseWennPositiv };

// The stacked bar chart of the mass split (series "Stromversorgung",
// "Treibstoff", "Tanks", "Triebwerke" and the fifth), title size 16,
// subtitle size 12, legend at the bottom, 2-D.
void MassenaufteilungDiagramm(ChartDaten& chart, const Massenreihen& r, const std::string& titel,
                              const std::string& untertitel, FuenfteReihe fuenfte);
// The line chart of a sweep: the one series, legend hidden, 2-D, title size
// 16, subtitle size 12.
void VerlaufDiagramm(ChartDaten& chart, const ChartSerie& linie, const std::string& titel,
                     const std::string& untertitel);
// A line series of pen width 2.
ChartSerie Linienserie();

// True when the integer part of x (towards zero) is a multiple of n.
bool Vielfaches(double x, std::int64_t n);

// Checks the fields every finder has (named as in its dialog): power
// density, efficiency (above 0, at most 1), the first exhaust velocity of
// the sweep above 0, the last one, the number of sweep steps, tank share and
// engine mass per newton not negative.
Eingabefehler AntriebPruefen(double w_pro_kg, double wirkungsgrad, double start, double ende, double tankanteil,
                             double kg_pro_newton);

// Checks a sweep from `start` by `schritt` up to `ende`: finite numbers and
// at most kMaxSchritte steps. `feld` is the field of the end value.
Eingabefehler SchrittzahlPruefen(double start, double ende, double schritt, const std::string& feld,
                                 const std::string& was);

// Calls f(ve) for ve = start, start + 100, ... until ve exceeds `ende`
// (at least once). Returns false when the stop flag ended it.
template <class F>
bool ImpulsSweep(double start, double ende, F&& f)
{
    double ve = start;
    for (long long i = 0; i <= kMaxSchritte; ++i) {
        f(ve);
        ve += kImpulsSchritt;
        if (ve > ende)
            return true;
        if ((i & 255) == 255) {
            KeepAlive();
            if (SimulationAbgebrochen())
                return false;
        }
    }
    return true;
}

// The loop of a table over one varied input: f(v) for v = start, start +
// intervall, ... until v exceeds `ende`, at least once; an interval of 0 or
// less gives the one value `start`. Returns false when the stop flag ended
// it.
template <class F>
bool TabellenSchleife(double start, double ende, double intervall, F&& f)
{
    double v = start;
    for (long long i = 0; i <= kMaxSchritte; ++i) {
        f(v);
        KeepAlive();
        if (SimulationAbgebrochen())
            return false;
        if (!(intervall > 0))
            return true;
        v += intervall;
        if (v > ende)
            return true;
    }
    return true;
}

// The first whole number above `unten` at which `haelt` holds, for a
// `haelt` that does not hold at `unten`, holds at `oben` and stays true from
// where it first holds: by bisection.
template <class F>
std::int64_t ErsteGueltige(std::int64_t unten, std::int64_t oben, F&& haelt)
{
    while (oben - unten > 1) {
        const std::int64_t mitte = unten + (oben - unten) / 2;
        if (haelt(mitte))
            oben = mitte;
        else
            unten = mitte;
    }
    return oben;
}

// Checks the range of a table: finite numbers and at most kMaxSchritte rows.
Eingabefehler TabellenbereichPruefen(const eingabe::Bereich& b);

// Checks a table over one input: the range itself, then the inputs with
// each value of the range in the varied field (`wert_pruefen(v)`). A value
// that fails gives no row, so the table is refused only when no value
// passes; the message is then that of the first value.
template <class P>
Eingabefehler BereichPruefen(const eingabe::Bereich& b, P&& wert_pruefen)
{
    if (Eingabefehler f = TabellenbereichPruefen(b))
        return f;
    Eingabefehler erster;
    double v = b.start;
    for (long long i = 0; i <= kMaxSchritte; ++i) {
        Eingabefehler f = wert_pruefen(v);
        if (!f)
            return {};
        if (!erster)
            erster = std::move(f);
        if (!(b.intervall > 0))
            break;
        v += b.intervall;
        if (v > b.ende)
            break;
    }
    return erster;
}

// Writes a cell of a two-dimensional table, growing the table to hold it.
void Zelle(erg::TErgebnisTabelle& tab, int spalte, int zeile, std::string text);

// A number as a whole number with thousands points ("%.0n").
std::string Ganzzahl(double x);

// What a table over one input brings back for its bar chart.
struct Tabellenergebnis {
    Massenreihen Reihen;
    std::string Titel, Untertitel;
    bool Abgebrochen = false;
};

}  // namespace ionen
