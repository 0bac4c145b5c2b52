/*
 * Simulates a probe flying straight away from a planet, slowed only by its gravity, in steps of
 * one second. Each calculation checks its input first, derives the planet's data and the starting
 * speed with AnnaeherungKoerper, and then repeats Radialflug::Schritt until a time or distance is
 * reached. On this rest a single result, a table with the data sent so far, and a search for the
 * distance that gives a wanted angle. Lengths are entered in km but flown in metres from the
 * planet's centre.
 */
#include "missions/satellites/annaeherung.hpp"

#include <cmath>

#include "core/astmath.hpp"
#include "core/eingabepruefung.hpp"
#include "core/ganzzahl.hpp"
#include "core/keepalive.hpp"
#include "core/planetentabelle.hpp"
#include "core/pruefung.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"

namespace {

using erg::AddGridRow;
using zahlen::Format;

// Degrees per radian.
// Largest number of distances "Zeit gegeben" tries.
constexpr long kMaxSuchschritte = 1000000;

Radialflug start(const Annaeherungskoerper& k, double hoehe_km)
{
    Radialflug f;
    // The height counts from the surface, the flight from the centre.
    f.r = hoehe_km * 1000 + k.R;
    f.v = k.v0;
    f.GM = k.GM;
    return f;
}

}  // namespace

Eingabefehler AnnaeherungPruefen(const AnnaeherungEingabe& e)
{
    namespace p = eingabepruefung;
    // This comes first because the number is later used as an index into Planetentabelle.
    if (e.Liste < 0 || e.Liste > 9)
        return {"Bitte wählen Sie einen Planeten aus.", "Liste"};
    return ErsterFehler({p::NichtNegativ(e.Entfernung, "Entfernung", "Die Startentfernung"),
                         p::NichtNegativ(e.Startgeschwindigkeit, "Startgeschwindigkeit", "Die Ankunftsgeschwindigkeit"),
                         p::Zahl(e.Ergebnis, "Ergebnis", e.Selektion == 1 ? "Die Zeitdauer" : "Die Enddistanz"),
                         p::Zahl(e.Faktor, "Faktor", "Der Faktor Abstufung Datenrate")});
}

Annaeherungskoerper AnnaeherungKoerper(const AnnaeherungEingabe& e)
{
    const Planettyp& zeile = Planetentabelle[e.Liste];
    TPlanet planet(zeile.Radius, zeile.Masse);
    // Both apsides get the same height, so the escape speed below holds for exactly this distance.
    planet.Setapoperi(e.Entfernung, e.Entfernung);
    Annaeherungskoerper k;
    k.R = planet.Radius();
    k.GM = zeile.Masse * Tsonne::G;
    k.vflucht = planet.Fluchtgeschwindigkeit();
    // Energy conservation: the squares of the escape speed and of the speed far away add up. 11000
    // m/s and 5000 m/s give about 12083 m/s.
    k.v0 = std::sqrt(k.vflucht * k.vflucht + e.Startgeschwindigkeit * e.Startgeschwindigkeit);
    return k;
}

void Radialflug::Schritt()
{
    // The time step is 1 s and therefore does not appear as a factor. The speed is updated first
    // and the new one moves the probe; swapping the two lines would change the results. With GM =
    // 3.986e14 and r = 6.678e6 m the speed drops by about 8.9 m/s.
    v -= GM / (r * r);
    r += v;
    ++schritte;
    // Also true for NaN. Without this stop a falling probe would never reach the target of the
    // distance loops.
    if (!(v > 0))
        throw Rechenfehler("Die Geschwindigkeit der Sonde ist auf 0 gefallen: sie kehrt um und erreicht das Ziel "
                           "nicht. Die Rechnung endet hier.");
    if (schritte >= kMaxAnnaeherungsSchritte)
        throw Rechenfehler(Format("Die Rechnung endet nach %.0n Sekunden Flugzeit, ohne das Ziel zu erreichen.",
                                  {static_cast<double>(kMaxAnnaeherungsSchritte)}));
    KeepAlive();
    // Asked in every step, so a long loop in any of the calculations can be cancelled.
    if (SimulationAbgebrochen())
        throw Rechenfehler("Die Berechnung wurde abgebrochen.");
}

void AnnaeherungBerechnen(const AnnaeherungEingabe& e, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(AnnaeherungPruefen(e));
    // Only in this mode is the value a number of seconds. For a distance the step limit in Schritt
    // applies instead.
    if (e.Selektion == 1 && e.Ergebnis >= static_cast<double>(kMaxAnnaeherungsSchritte))
        throw Rechenfehler(Format("Die Zeitdauer muss kleiner als %.0n s sein.",
                                  {static_cast<double>(kMaxAnnaeherungsSchritte)}),
                           "Ergebnis");
    const Annaeherungskoerper k = AnnaeherungKoerper(e);
    Radialflug f = start(k, e.Entfernung);
    if (e.Selektion == 1) {
        // n + 1 steps for a duration of n seconds.
        const std::int64_t n = Trunc(e.Ergebnis);
        for (std::int64_t i = 0; i <= n; ++i)
            f.Schritt();
        // The header is written after the flight, so an error on the way leaves the table
        // untouched.
        erg::SetGridHeader(tab, {"Parameter", "Wert", "Einheit"});
        AddGridRow(tab, {Format("Fluchtgeschwindigkeit in %f km Enferng", {e.Entfernung}), k.vflucht, "m/s"});
        AddGridRow(tab, {"Ankunftsgeschwindigkeit im Unendlichen", e.Startgeschwindigkeit, "m/s"});
        AddGridRow(tab, {Format("Ankunftsgeschwindigkeit in %f km Enfernung", {e.Entfernung}), k.v0, "m/s"});
        AddGridRow(tab, {Format("Entfernung nach %d Sekunden:", {n}), (f.r - k.R) / 1000, "km"});
    } else {
        const double ziel = e.Ergebnis * 1000 + k.R;
        // A target that is not beyond the start takes no step at all.
        while (f.r < ziel)
            f.Schritt();
        erg::SetGridHeader(tab, {"Parameter", "Wert", "Einheit"});
        AddGridRow(tab, {Format("Fluchtgeschwindigkeit in %f km Enfernung:", {e.Entfernung}), k.vflucht, "m/s"});
        AddGridRow(tab, {"Ankunftsgeschwindigkeit im Unendlichen:", e.Startgeschwindigkeit, "m/s"});
        AddGridRow(tab, {Format("Ankunftsgeschwindigkeit in %.0n km Entfernung:", {e.Entfernung}), k.v0, "m/s"});
        AddGridRow(tab, {Format("Zeit bis zum Erreichen von %.0n km:", {e.Ergebnis}), f.schritte, "sec"});
    }
    erg::AdjustTableWidth(tab);
}

Eingabefehler AnnaeherungTabellePruefen(const AnnaeherungEingabe& e, const TDatenrateparameter& link, double start,
                                        double ende, double intervall)
{
    if (Eingabefehler f = AnnaeherungPruefen(e))
        return f;
    // A factor below 1 would raise the data rate at each reduction; the negated test also refuses
    // NaN.
    if (!(e.Faktor >= 1))
        return {"Der Faktor Abstufung Datenrate muss mindestens 1 sein.", "Faktor"};
    // The model gives no value for unusable settings. Refusing them here is what lets the table
    // fall back on 0.0 without a message.
    if (!Datenratemodell(link))
        return {"Die Funkverbindung ist nicht gültig eingestellt: Frequenz und Gewinnfaktor müssen größer als 0 "
                "sein (Knopf \"Datenrate\").",
                ""};
    if (Eingabefehler f =
            eingabepruefung::NichtNegativ(start, {"Die Startdistanz der Tabelle darf nicht negativ sein."}))
        return f;
    // The rows: from the start distance (or second 0) to the end by the interval.
    if (auto f = eingabe::BereichFehler(e.Selektion == 1 ? 0.0 : start, ende, intervall))
        return {*f, ""};
    if (e.Selektion == 1 && ende >= static_cast<double>(kMaxAnnaeherungsSchritte))
        return {Format("Die Zeitdauer muss kleiner als %.0n s sein.", {static_cast<double>(kMaxAnnaeherungsSchritte)}),
                ""};
    return {};
}

void AnnaeherungTabelle(const AnnaeherungEingabe& e, const TDatenrateparameter& link_vorgabe, double s, double E,
                        double I, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(AnnaeherungTabellePruefen(e, link_vorgabe, s, E, I));
    const Annaeherungskoerper k = AnnaeherungKoerper(e);
    // A copy, because the distance in it changes with every query of the model.
    TDatenrateparameter link = link_vorgabe;
    auto modell = [&](double abstand) {
        link.Entfernung = abstand;
        return Datenratemodell(link).value_or(0.0);
    };
    // The starting rate is cut down to full hundreds: 12345 bit/s becomes 12300.
    double Q = 100 * std::trunc(modell(s * 1000) / 100);
    const double faktor = e.Faktor;
    // The rate of the ladder the link carries at the present distance.
    Radialflug f = start(k, s);
    auto rate = [&] {
        // Q is shared and lasting: once the model falls below it, it drops by one stage per call
        // and never rises again. With a factor of 2, 12300 becomes 6150; a factor of 1 keeps it
        // constant.
        if (modell(f.r - k.R) < Q)
            Q = Q / faktor;
        return Q;
    };
    double daten = 0;
    // The value at which the next row is due, in seconds or in km depending on the mode.
    double marke = e.Selektion == 1 ? 0 : s;
    erg::SetGridHeader(tab, {"Distanz\r[km]", "Zeit\r[s]", "Geschwindigkeit\r[m/s]", "Daten gesamt\r[Mbit]",
                             "Datenrate\r[bit/s]"});
    auto zeile = [&](std::int64_t i) {
        const double q = rate();
        AddGridRow(tab, {Format("%.0n", {(f.r - k.R) / 1000}), i, f.v, daten / 1e6, q});
        // Counted on from the mark and not from the present value, so overshoot does not add up:
        // with rows every 100 km, one written at 1104 km still leaves 1200 as the next mark.
        marke += I;
    };
    if (e.Selektion == 1) {
        const std::int64_t n = Trunc(E);
        for (std::int64_t i = 0; i <= n; ++i) {
            // The row comes before the step and thus shows the state after i seconds.
            if (static_cast<double>(i) >= marke)
                zeile(i);
            f.Schritt();
            // One step lasts one second, so the rate in bit/s is also the number of bits added.
            daten += rate();
        }
    } else {
        const double ziel = E * 1000 + k.R;
        for (std::int64_t i = 0; f.r <= ziel; ++i) {
            if ((f.r - k.R) / 1000 >= marke)
                zeile(i);
            f.Schritt();
            daten += rate();
        }
    }
    erg::AdjustTableWidth(tab);
}

Eingabefehler ZeitGegebenPruefen(const AnnaeherungEingabe& e, double winkel, double zeit)
{
    if (Eingabefehler f = AnnaeherungPruefen(e))
        return f;
    namespace p = eingabepruefung;
    const double schritte = static_cast<double>(kMaxAnnaeherungsSchritte);
    // Half the angle must stay below 45 degrees because the search compares it with asin(d /
    // sqrt(rT^2 + d^2)), where rT exceeds d by at least the planet's radius.
    return ErsterFehler(
        {p::Zahl(winkel, winkel > 0 && winkel / 2 < 45,
                 {"Der Winkel über Horizont muss größer als 0 und kleiner als 90 Grad sein: der halbe Winkel von 45 "
                  "Grad wird in keiner Entfernung erreicht.",
                  "Winkel"}),
         p::Zahl(zeit, zeit >= 0 && zeit < schritte,
                 {Format("Die Zeitdauer muss zwischen 0 und %.0n s liegen.", {schritte}), "Zeit"})});
}

double AnnaeherungZeitGegeben(const AnnaeherungEingabe& e, double winkel, double zeit, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(ZeitGegebenPruefen(e, winkel, zeit));
    const Annaeherungskoerper k = AnnaeherungKoerper(e);
    const double halb = winkel / 2;
    const std::int64_t n = Trunc(zeit);
    double d = e.Entfernung;
    double schritt = 1000;
    for (long suche = 1;; ++suche) {
        // The angle approaches 45 degrees only slowly with the distance.
        if (suche > kMaxSuchschritte)
            throw Rechenfehler(Format("Nach %.0n Suchschritten bis %.0n km ist der Winkel noch nicht erreicht; "
                                      "wählen Sie einen kleineren Winkel.",
                                      {static_cast<double>(kMaxSuchschritte), d}),
                               "Winkel");
        // Each distance tried is flown afresh from its start, so the cost is the number of tries
        // times the duration.
        Radialflug f = start(k, d);
        for (std::int64_t i = 0; i <= n; ++i)
            f.Schritt();
        const double rT = f.r / 1000;
        const double w = std::asin(d / std::sqrt(rT * rT + d * d)) * astmath::GradProRad;
        if (w > halb) {
            // Steps back to the last distance that was not too far and refines from there. For a
            // limit at 3456.7 km, starting from 0, the search turns at 4000, 3500, 3460 and 3457
            // and ends at 3456, since the next step of 0.1 km is below 1.
            d -= schritt;
            schritt /= 10;
            if (schritt < 1)
                break;
        } else {
            d += schritt;
        }
    }
    erg::SetGridHeader(tab, {"Parameter", "Wert", "Einheit"});
    AddGridRow(tab, {"Winkel über Horizont", winkel, "Grad"});
    AddGridRow(tab, {"Zeitdauer", zeit, "s"});
    AddGridRow(tab, {Format("Endentfernung nach %d Sekunden:", {n}), d, "km"});
    erg::AdjustTableWidth(tab);
    return d;
}
