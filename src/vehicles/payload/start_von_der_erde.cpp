/*
 * Computes the speed a launch needs for a target orbit and, if a vehicle is chosen, the payload it
 * carries there. StartVonDerErdePruefen is meant to run first, because StartVonDerErdeBerechnen
 * does not repeat its checks on heights and inclination. The computation adds transfer, parking
 * orbit speed and rotation term, tests the results for overflow and only then starts the table.
 * The payload comes last, so its failure leaves the orbit rows standing. The two inclination notes
 * are independent of this path and only build texts.
 */
#include "vehicles/payload/start_von_der_erde.hpp"

#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"
#include "core/zahlenformat.hpp"
#include "vehicles/model/raketengleichung.hpp"
#include "vehicles/model/startplaetze.hpp"

#include <cmath>

namespace {
// Guards each access to the launch-site arrays: -1 (none chosen) and rows past the end count as no
// site.
bool site_gewaehlt(int k) { return k >= 0 && k < SpacePortAnzahl; }
}

double StartRotationsterm(int startgelaende, double inklination)
{
    if (site_gewaehlt(startgelaende)) {
        const double breite = SpacePortBreite[static_cast<size_t>(startgelaende)];
        // With a site at latitude 28.5, an inclination of 51.6 gives the difference of the surface
        // speeds at 28.5 and 51.6 degrees. An inclination of 28.5 or less falls through to the
        // surface speed at the inclination itself, as without a site.
        if (inklination > breite)
            return std::fabs(Oberflaechengeschwindigkeit(breite) - Oberflaechengeschwindigkeit(inklination));
    }
    return Oberflaechengeschwindigkeit(inklination);
}

Eingabefehler StartVonDerErdePruefen(const StartVonDerErdeEingabe& e)
{
    // The field names are those the dialog gives its number fields, so a message can be tied to
    // the field that caused it.
    const struct {
        double wert;
        const char* feld;
    } hoehen[] = {{e.Startorbit, "startorbit"}, {e.Peri, "peri"}, {e.Apo, "apo"}};
    const char* const ungueltig = "Ungültiger Wert\rVerwenden Sie das Komma als Dezimaltrennzeichen!";
    // Numbers are checked before ranges: a value that is not a number makes the comparisons below
    // false and would pass them.
    for (const auto& h : hoehen)
        if (Eingabefehler f = eingabepruefung::Zahlen({h.wert}, ungueltig, h.feld))
            return f;
    if (Eingabefehler f = eingabepruefung::Zahlen({e.Inklination}, ungueltig, "inklinat"))
        return f;
    // The inclination lies between 0 and 180 degrees.
    if (e.Inklination > 180)
        return {"Die Inklination darf höchstens 180 Grad betragen.", "inklinat"};
    if (e.Inklination < 0)
        return {"Die Inklination darf nicht negativ sein.", "inklinat"};
    // An orbit below the surface or an apogee below the perigee has no
    // meaning: the formulas would still give speeds and a payload.
    for (const auto& h : hoehen)
        if (h.wert < 0)
            return {zahlen::Format("Die Höhe %f km liegt unter der Erdoberfläche.", {h.wert}), h.feld};
    // Equal heights are allowed and describe a circular orbit.
    if (e.Apo < e.Peri)
        return {zahlen::Format("Das Apogäum %f km liegt unter dem Perigäum %f km.", {e.Apo, e.Peri}), "apo"};
    return {};
}

StartVonDerErdeErgebnis StartVonDerErdeBerechnen(const StartVonDerErdeEingabe& e, erg::TErgebnisTabelle& tab)
{
    StartVonDerErdeErgebnis r;
    Terde erde(true);
    const double h0 = e.Startorbit, hp = e.Peri, ha = e.Apo, i = e.Inklination;
    const bool site = site_gewaehlt(e.Startgelaende);
    const double phi = site ? SpacePortBreite[static_cast<size_t>(e.Startgelaende)] : 0.0;
    r.Rotation = StartRotationsterm(e.Startgelaende, i);

    InputRec& in = r.Transfer;
    in.Peri1 = h0;
    in.Apo1 = h0;
    in.Peri2 = hp;
    in.Apo2 = ha;
    if (site) {
        in.inkl1 = phi;
        // Only a target inclination below the site's latitude needs a plane change. From 28.5
        // degrees, a target of 0 gives the pair 28.5 and 0, while a target of 51.6 gives 28.5
        // twice.
        in.inkl2 = i >= phi ? phi : i;
    } else {
        // Without a site both inclinations are equal: no plane change.
        in.inkl1 = r.Rotation;
        in.inkl2 = r.Rotation;
    }
    OutputRec& out = r.Ausgabe;
    const double dv = erde.Hohmanntransfer(in, out);
    out.vinkl = r.Rotation;
    // The speed of the parking orbit is added because the transfer's dv counts only from that
    // orbit onwards. The vehicle's losses are not included; they are added for the payload below.
    r.Geschw = dv + out.vkreisp1 + r.Rotation;
    // Heights far beyond any orbit overflow the speeds or periods: refused
    // before a row is written, as an overflow.
    if (Eingabefehler f = eingabepruefung::Zahlen({out.vkreisp1, out.vrealp2, out.vreala2, out.vkreisp2, out.vkreisa2,
                                                   out.vdiff1, out.vdiff2, out.Zeit1, out.zeit2, r.Geschw},
                                                  kGleitkommaueberlauf))
        throw ZorbelRechenfehler(f.Meldung);

    erg::SetGridHeader(tab, {"Parameter", "Wert", "Einheit"});

    auto zeile = [&](const std::string& text, double wert, const char* einheit) {
        erg::AddGridRow(tab, {text, wert, einheit});
    };
    using zahlen::Format;
    zeile(Format("Kreisbahngeschwindigkeit Parkbahn in %f km Höhe", {h0}), out.vkreisp1, "m/s");
    zeile(Format("Geschwindigkeit Perigäum Zielbahn in %f km Höhe", {hp}), out.vrealp2, "m/s");
    zeile(Format("Geschwindigkeit Apogäum Zielbahn in %f km Höhe", {ha}), out.vreala2, "m/s");
    zeile(Format("Kreisbahngeschwindigkeit Perigäum Zielbahn in %f km Höhe", {hp}), out.vkreisp2, "m/s");
    zeile(Format("Kreisbahngeschwindigkeit Apogäum Zielbahn in %f km Höhe", {ha}), out.vkreisa2, "m/s");
    zeile(Format("Geschwindigkeitsdifferenz Perigäum Zielbahn in %f km Höhe", {hp}), out.vdiff1, "m/s");
    zeile(Format("Geschwindigkeitsdifferenz Apogäum Zielbahn in %f km Höhe", {ha}), out.vdiff2, "m/s");
    if (site)
        zeile("Inklination Startgelände:", phi, "Grad");
    zeile("Inklination Bahn:", i, "Grad");
    zeile("Angleichung Inklination:", r.Rotation, "m/s");
    zeile("Umlaufszeit Parkbahn:", out.Zeit1, "sec");
    zeile("Umlaufszeit Zielbahn:", out.zeit2, "sec");
    zeile("Zielgeschwindigkeit für die Bahn", r.Geschw, "m/s");
    if (e.Zorbel >= 1) {
        Stufengeschwindigkeittyp v{};
        double nutzlast = 0;
        try {
            // Zorbelliste is read only for numbers up to Zorbelanzahl. A larger number gets zero
            // losses and fairing and is passed on, leaving the decision to
            // NutzlastFuerGeschwindigkeitNr.
            const bool imBereich = e.Zorbel <= Zorbelanzahl;
            const double verlust = imBereich ? Zorbelliste[e.Zorbel].Verlust : 0.0;
            const double verkleidung = imBereich ? Zorbelliste[e.Zorbel].Verkleidung : 0.0;
            nutzlast = NutzlastFuerGeschwindigkeitNr(e.Zorbel, v, verlust + r.Geschw, verkleidung);
        } catch (...) {
            // The rows written so far stay visible, so their columns are fitted before the error
            // goes on to the caller.
            erg::AdjustTableWidth(tab);
            throw;
        }
        r.MitNutzlast = true;
        r.Nutzlast = nutzlast;
        zeile("Nutzlast für die Bahn", nutzlast, "kg");
    }
    erg::AdjustTableWidth(tab);
    return r;
}

std::string InklinationZuGross(int k, double inklination)
{
    // An inclination equal to the limit gives no note, and neither does one that is not a number,
    // because the comparison is negated.
    if (!site_gewaehlt(k) || !(inklination > SpacePortMaxInklination[static_cast<size_t>(k)]))
        return {};
    return zahlen::Format("Inklination %f ist größer als die maximale Inklination %f von %s !",
                          {inklination, SpacePortMaxInklination[static_cast<size_t>(k)], SpacePortNamen[static_cast<size_t>(k)]});
}

std::string InklinationZuKlein(int k, double inklination)
{
    if (!site_gewaehlt(k) || !(inklination < SpacePortMinInklination[static_cast<size_t>(k)]))
        return {};
    return zahlen::Format("Inklination %f ist kleiner als die minimale Inklination %f von %s !\r"
                          "Inklinationssekungen werden im ersten Apogöum durchgeführt und nicht hier berechnet",
                          {inklination, SpacePortMinInklination[static_cast<size_t>(k)], SpacePortNamen[static_cast<size_t>(k)]});
}
