/*
 * Computes velocity, payload or leftover propellant for one vehicle, or payload or velocity for
 * the whole vehicle list, and writes the results to the table passed in. These calculations share
 * one order: test the vehicle number where one is needed, check the fields used, compute
 * everything, and only then touch the table. A throw during checking or computing therefore leaves
 * the earlier table in place. The rocket equation comes from the vehicle model; the C3 conversions
 * stand alone.
 */
#include "vehicles/payload/nutzlast_geschwindigkeit.hpp"

#include "core/ganzzahl.hpp"
#include "core/zahlenformat.hpp"
#include "core/zitat.hpp"
#include "core/eingabepruefung.hpp"
#include "vehicles/model/raketengleichung.hpp"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using zahlen::Format;

namespace {

bool zorbel_gewaehlt(int n) { return n >= 1 && n <= Zorbelanzahl; }

constexpr double kNichtsBerechnet = std::numeric_limits<double>::quiet_NaN();

// One listed vehicle of a table: its name and value.
using Tabelleneintrag = std::pair<std::string, double>;

// The rows and bars of a table over all vehicles. Every value is computed
// before anything is written, so a vehicle whose evaluation fails leaves the
// table as it was; the message names that vehicle.
template <class Wert>
std::vector<Tabelleneintrag> alle_zorbeln(double minimum, Wert wert)
{
    std::vector<Tabelleneintrag> liste;
    for (int i = 1; i <= Zorbelanzahl; ++i) {
        double x = 0;
        try {
            x = wert(i);
        } catch (const Rechenfehler& f) {
            throw Rechenfehler(Format("Zorbel %s: %s", {ZitatKuerzen(Zorbelliste[i].Name), f.what()}));
        }
        // Strictly above: a value equal to the minimum is left out, and so is NaN, because the
        // comparison is then false. With a minimum of 7802, 7802 is dropped and 7802.5 is listed.
        if (x > minimum)
            liste.emplace_back(Zorbelliste[i].Name, x);
    }
    return liste;
}

void tabelle_schreiben(erg::TErgebnisTabelle& tab, const std::vector<Tabelleneintrag>& liste, const char* einheit,
                       ChartSerie& balken)
{
    // The header and the two rows above stay in place when the user sorts.
    tab.SetFixedRows(3);
    balken = ChartSerie{};
    balken.art = ChartSerienArt::Balken;
    for (const auto& [name, wert] : liste) {
        erg::AddGridRow(tab, {name, wert, einheit});
        // The grid row is given the full value while the bar is cut, not rounded: 4999.9 becomes a
        // bar of 4999.
        balken.Add(static_cast<double>(Trunc(wert)), name);
    }
    erg::AdjustTableWidth(tab);
}

}  // namespace

void NGZorbelGewaehlt(NutzlastGeschwindigkeitEingabe& e, int zorbel)
{
    if (!zorbel_gewaehlt(zorbel))
        return;
    const Zorbelntyp& z = Zorbelliste[zorbel];
    e.Zorbel = zorbel;
    // Only an exact 0 is replaced. NaN compares unequal to 0 and stays, which the dialog relies on
    // for fields whose text is no number.
    if (e.nutz == 0)
        e.nutz = z.Nutzlast;
    if (e.geschw == 0)
        e.geschw = z.Geschwindigkeit;
    e.verluste = z.Verlust;
    e.verkleidung = z.Verkleidung;
}

Eingabefehler NutzlastGeschwindigkeitPruefen(const NutzlastGeschwindigkeitEingabe& e, NGAktion aktion)
{
    using namespace eingabepruefung;
    auto nutzlast = [&] { return NichtNegativ(e.nutz, "nutz", "Die Nutzlast"); };
    auto verkleidung = [&] { return NichtNegativ(e.verkleidung, "verkleidung", "Die Verkleidung"); };
    auto verluste = [&] { return NichtNegativ(e.verluste, "verluste", "Die Verluste"); };
    auto geschwindigkeit = [&] { return Positiv(e.geschw, "geschw", "Die Geschwindigkeit"); };
    auto minimum = [&] { return Zahl(e.Minimum, "Minimum", "Das Minimum der Tabelle"); };
    Eingabefehler f;
    switch (aktion) {
        // Each assignment tests true once a check refuses its field, so || stops there and f keeps
        // that message; the call order decides which field is named when several are bad.
        case NGAktion::Geschwindigkeit:
            (f = nutzlast()) || (f = verkleidung()) || (f = verluste());
            break;
        case NGAktion::Nutzlast:
            (f = verkleidung()) || (f = verluste()) || (f = geschwindigkeit());
            break;
        case NGAktion::Parkorbit:
            (f = nutzlast()) || (f = verkleidung()) || (f = verluste()) || (f = geschwindigkeit());
            break;
        case NGAktion::TabelleNutzl:
            (f = geschwindigkeit()) || (f = minimum());
            break;
        case NGAktion::TabelleGeschw:
            (f = nutzlast()) || (f = minimum());
            break;
        case NGAktion::C3ZuV:
            // The bound is compared only when c3 is a number. At -121.655 the root in
            // C3ZuGeschwindigkeit is taken of about 41.3, just above 0; at -121.656 it would be
            // negative.
            if (!(f = Zahl(e.c3, "c3", "C3")) && e.c3 < kKleinstesC3)
                f = {Format("C3 muss mindestens %.3f km²/s² betragen.", {kKleinstesC3}), "c3"};
            break;
        case NGAktion::VZuC3:
            f = Zahl(e.geschw, "geschw", "Die Geschwindigkeit");
            break;
    }
    return f;
}

void NGStufentabelle(erg::TErgebnisTabelle& tab, int zorbel, double nutzlast, double verkleidung,
                     double geschwindigkeit, const Stufengeschwindigkeittyp& dv)
{
    const Zorbelntyp& z = Zorbelliste[zorbel];
    erg::SetGridHeader(tab, {"Trägerzorbel", z.Name});
    tab.SetColCount(6);
    erg::AddGridRow(tab, {"Nutzlast:", nutzlast, "kg"});
    erg::AddGridRow(tab, {"Verkleidung:", verkleidung, "kg"});
    erg::AddGridRow(tab, {"Geschwindigkeit:", geschwindigkeit, "m/s"});
    erg::AddGridRow(tab, {"Stufe:", "Vollmasse", "Leermasse", "spezifischer Impuls", "Geschwindigkeit",
                          "Geschwindigkeit summiert"});
    double summe = 0;
    const int stufen = z.Stufenzahl < MaxStufen ? z.Stufenzahl : MaxStufen;
    for (int j = 1; j <= stufen; ++j) {
        // dv counts stages from 0, the vehicle's stage data from 1, so stage 1 has its gain in
        // dv[0]. Gains of 3000 and 4000 make the last column read 3000, then 7000.
        const double v = dv[static_cast<std::size_t>(j - 1)];
        summe += v;
        erg::AddGridRow(tab, {j, z.Vollmasse[j], z.Leermasse[j], z.Impuls[j], v, summe});
    }
}

double NGGeschwindigkeit(const NutzlastGeschwindigkeitEingabe& e, erg::TErgebnisTabelle& tab)
{
    if (!zorbel_gewaehlt(e.Zorbel))
        return kNichtsBerechnet;
    if (Eingabefehler f = NutzlastGeschwindigkeitPruefen(e, NGAktion::Geschwindigkeit))
        throw Rechenfehler(f);
    Stufengeschwindigkeittyp dv{};
    // Losses come off the ideal velocity: 9400 less 1600 gives 7800. The stage rows use dv as the
    // model call left it, without this deduction.
    const double v = IdealgeschwindigkeitNr(e.Zorbel, dv, e.nutz, e.verkleidung) - e.verluste;
    NGStufentabelle(tab, e.Zorbel, e.nutz, e.verkleidung, v, dv);
    erg::AdjustTableWidth(tab);
    return v;
}

double NGNutzlast(const NutzlastGeschwindigkeitEingabe& e, erg::TErgebnisTabelle& tab)
{
    if (!zorbel_gewaehlt(e.Zorbel))
        return kNichtsBerechnet;
    if (Eingabefehler f = NutzlastGeschwindigkeitPruefen(e, NGAktion::Nutzlast))
        throw Rechenfehler(f);
    Stufengeschwindigkeittyp dv{};
    // Here the losses are added instead: for 7802 wanted and 1600 lost the vehicle is solved for
    // 9402, while the table shows the 7802 asked for.
    const double p = NutzlastFuerGeschwindigkeitNr(e.Zorbel, dv, e.geschw + e.verluste, e.verkleidung);
    NGStufentabelle(tab, e.Zorbel, p, e.verkleidung, e.geschw, dv);
    erg::AdjustTableWidth(tab);
    return p;
}

double NGParkorbit(const NutzlastGeschwindigkeitEingabe& e, erg::TErgebnisTabelle& tab)
{
    if (!zorbel_gewaehlt(e.Zorbel))
        return kNichtsBerechnet;
    if (Eingabefehler f = NutzlastGeschwindigkeitPruefen(e, NGAktion::Parkorbit))
        throw Rechenfehler(f);
    Stufengeschwindigkeittyp dv{};
    const double ziel = e.geschw + e.verluste;
    // Payload and velocity are both fixed in this case; the unknown is the mass left over, which
    // is added as a closing row below the stages.
    const double x = MaxZusatzleermasse(e.Zorbel, dv, e.nutz, e.verkleidung, ziel);
    NGStufentabelle(tab, e.Zorbel, e.nutz, e.verkleidung, ziel, dv);
    erg::AddGridRow(tab, {"Resttreibstoff in der letzten Stufe:", x, "kg"});
    erg::AdjustTableWidth(tab);
    return x;
}

void NGTabelleNutzlast(const NutzlastGeschwindigkeitEingabe& e, erg::TErgebnisTabelle& tab, ChartSerie& balken)
{
    if (Eingabefehler f = NutzlastGeschwindigkeitPruefen(e, NGAktion::TabelleNutzl))
        throw Rechenfehler(f);
    const double v = e.geschw;
    Stufengeschwindigkeittyp dv{};
    // Losses and fairing come from each vehicle, so e.verluste and e.verkleidung play no part and
    // are not checked for this action. dv only serves the call; its contents are not used
    // afterwards.
    const auto liste = alle_zorbeln(e.Minimum, [&](int i) {
        return NutzlastFuerGeschwindigkeitNr(i, dv, v + Zorbelliste[i].Verlust, Zorbelliste[i].Verkleidung);
    });
    erg::SetGridHeader(tab, {"Zorbel", "Nutzlast", "[kg]"});
    erg::AddGridRow(tab, {"Zielgeschwindigkeit", v, "m/s"});
    erg::AddGridRow(tab, {"Minimale Nutzlast", e.Minimum, "kg"});
    tabelle_schreiben(tab, liste, "kg", balken);
}

void NGTabelleGeschwindigkeit(const NutzlastGeschwindigkeitEingabe& e, erg::TErgebnisTabelle& tab,
                              ChartSerie& balken)
{
    if (Eingabefehler f = NutzlastGeschwindigkeitPruefen(e, NGAktion::TabelleGeschw))
        throw Rechenfehler(f);
    const double p = e.nutz;
    Stufengeschwindigkeittyp dv{};
    // The payload is the same for all vehicles, but each one's own losses are deducted, so the
    // minimum is compared with the velocity after losses.
    const auto liste = alle_zorbeln(e.Minimum, [&](int i) {
        return IdealgeschwindigkeitNr(i, dv, p, Zorbelliste[i].Verkleidung) - Zorbelliste[i].Verlust;
    });
    erg::SetGridHeader(tab, {"Zorbel", "Geschwindigkeit", "[m/s]"});
    erg::AddGridRow(tab, {"Zielnutzlast [kg]:", p});
    erg::AddGridRow(tab, {"Minimale Geschwindigkeit", e.Minimum, "m/s"});
    tabelle_schreiben(tab, liste, "m/s", balken);
}

void NGBalkendiagramm(ChartDaten& chart, const std::string& titel, const ChartSerie& balken)
{
    chart.SetTitel(titel);
    chart.serien.push_back(balken);
}

// The factor 1000000 turns km²/s² into m²/s². The caller has to check c3 against kKleinstesC3
// first, since a negative sum would give NaN. C3 = 0 yields about 11029.7 m/s.
double C3ZuGeschwindigkeit(double c3) { return std::sqrt(c3 * 1000000 + kC3Konstante); }

// Inverse of the conversion above: 7802 m/s squares to 60871204, and less the constant, divided by
// 1000000, that is about -60.784 km²/s².
double GeschwindigkeitZuC3(double v) { return (v * v - kC3Konstante) / 1000000; }
