/*
 * Works out the mass and power budget of an ion-drive module, converting between the input fields
 * and the module record and solving for start mass, payload, supply, propellant or engine count.
 * Propellant follows from the rocket equation with the mass ratio k = exp(speed change /
 * SpezifischerImpuls), so that value acts as an exhaust speed in the unit of the speed change. The
 * whole-budget modes and EinzelwertBerechnen check their divisors first, calculate on a copy and
 * write it back only when the results are finite. An Eingabefehler tests true when something was
 * refused, and an empty one means success.
 */
#include "lowthrust/ion/modulwahl.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/eingabepruefung.hpp"
#include "core/ganzzahl.hpp"
#include "core/pruefung.hpp"

namespace {

// Power decline: percent per year <-> fraction per second.
double abnahme_pro_sekunde(double prozent_pro_jahr) { return prozent_pro_jahr / 365.2422 / 86400.0 / 100.0; }
// The exact inverse of the function above, with the same year length, so a value survives the trip
// through the module apart from rounding: 5 percent per year is about 1.58e-9 per second.
double abnahme_pro_jahr(double pro_sekunde) { return pro_sekunde * 365.2422 * 86400.0 * 100.0; }

// The text promises that no value was changed, so it may be returned only before the caller's data
// is written.
constexpr const char* kKeineZahl = "Das Ergebnis ist keine gültige Zahl; prüfen Sie die Werte. Kein Wert wurde geändert.";
constexpr const char* kRechnungOhneZahl = "Es gibt keine Lösung: ein Wert der Rechnung ist keine gültige Zahl.";

// `feld` names the input field the message belongs to; it stays empty when no single field is to
// blame.
Eingabefehler keine_loesung(const std::string& grund, const std::string& feld = {})
{
    return {"Es gibt keine Lösung: " + grund, feld};
}

// The engine values the budget divides by. Before an engine was chosen
// the engine record is empty, so the message says where to choose one.
Eingabefehler impuls_pruefen(const TIonentriebwerk& tw)
{
    return eingabepruefung::Positiv(tw.SpezifischerImpuls,
                                    {"Der spezifische Impuls des Ionentriebwerks muss größer als 0 sein: wählen Sie "
                                     "zuerst ein Triebwerk (Ionentriebwerkswahl)."});
}

Eingabefehler strom_pruefen(const TIonentriebwerk& tw)
{
    // The current is only a divisor here, so the condition asks for nonzero and not for a sign.
    return eingabepruefung::Zahl(tw.StromTriebwerk, tw.StromTriebwerk != 0,
                                 {"Der Strombedarf des Ionentriebwerks darf nicht 0 sein: wählen Sie zuerst ein "
                                  "Triebwerk (Ionentriebwerkswahl)."});
}

Eingabefehler nicht_null(double x, const char* feld, const std::string& was)
{
    // A NaN passes this comparison; it carries into the quotient and is refused by the
    // finite-number check on the results.
    if (x == 0)
        return {was + " darf nicht 0 sein.", feld};
    return {};
}

Eingabefehler leistungsdichte_pruefen(double w_pro_kg)
{
    return nicht_null(w_pro_kg, "WattProKg", "Die Leistung der Solarzellen pro kg (Solarzellen W/kg)");
}

// What one engine costs in the whole-budget modes: its share of the supply
// and twice its own mass.
Eingabefehler triebwerkskosten_pruefen(const TIonentriebwerk& tw, double w_pro_kg)
{
    // This sum is the mass per engine that the remaining budget is divided by: 1000 W at 100 W/kg
    // and an engine of 5 kg cost 10 + 2 * 5 = 20 kg.
    if (tw.StromTriebwerk / w_pro_kg + 2.0 * tw.Gewicht == 0)
        return {"Strombedarf und Gewicht des Ionentriebwerks dürfen nicht beide 0 sein.", ""};
    return {};
}

// Engines as a whole number, or none when the count is no number.
std::optional<int> triebwerkszahl(double x) { return try_trunc_int(x); }

const char* kRestNegativ = "Nutzlast, Treibstoff, Tanks und Strukturen wiegen mehr als das Startgewicht.";

// Every value of the module, or of the fields, a finite number; else `meldung`.
Eingabefehler alle_zahlen(const TIonentriebwerksModul& m, const std::string& meldung)
{
    return eingabepruefung::Zahlen({m.GewichtStromversorgung, m.Treibstoff, m.Starttreibstoff, m.Tanks, m.Strukturen,
                                    m.Gewichttriebwerke, m.Stromversorgung, m.Maxwatt, m.Startstrom, m.MinGewicht},
                                   meldung);
}

// Covers the numeric fields a command did not touch too, so one unusable entry anywhere in the
// form refuses the command.
Eingabefehler alle_zahlen(const ModulFelder& f, const std::string& meldung)
{
    return eingabepruefung::Zahlen({f.GewichtStromversorgung, f.Resttreibstoff, f.Treibstoff, f.Tanks, f.Anzahl,
                                    f.Strukturen, f.GewichtTriebwerke, f.Stromversorgung, f.Eigenstromverbauch,
                                    f.Maxwatt, f.VAenderung, f.Tankanteil, f.WattProKg, f.Startgewicht, f.Aktgewicht,
                                    f.Nutzlast, f.AbnahmeJahr},
                                   meldung);
}

// Propellant and tanks of a start mass for the mass ratio k.
void treibstoff_aus_startmasse(TIonentriebwerksModul& m, double k)
{
    // Burning down from the start mass leaves start mass / k: 1000 kg with k = 1.25 leaves 800, so
    // 200 kg is propellant, and a tank share of 0.1 adds 20 kg of tanks.
    m.Treibstoff = m.Starttreibstoff = m.Startgewicht - m.Startgewicht / k;
    m.Tanks = m.Tankanteil * m.Treibstoff;
}

}  // namespace

// Builds the module record from the fields, with thrust, starting supply and the per-second
// decline derived on the way. The propellant names cross over: the field Treibstoff is the amount
// at the start, while the module's Treibstoff is what remains.
TIonentriebwerksModul ModulAusFeldern(const ModulFelder& f, const TIonentriebwerk& triebwerk)
{
    TIonentriebwerksModul m;
    m.GewichtStromversorgung = f.GewichtStromversorgung;
    m.Treibstoff = f.Resttreibstoff;
    m.Starttreibstoff = f.Treibstoff;
    m.Tanks = f.Tanks;
    // The fraction is cut off, so 3.9 engines count as 3, and the thrust below is calculated from
    // this whole number.
    m.Anzahl = TruncInt(f.Anzahl);
    m.Strukturen = f.Strukturen;
    m.Gewichttriebwerke = f.GewichtTriebwerke;
    m.Stromversorgung = f.Stromversorgung;
    m.Eigenstromversorgung = f.Eigenstromverbauch;
    m.Maxwatt = f.Maxwatt;
    // Taken from the same field as Stromversorgung: a module made from the fields begins with its
    // supply undiminished.
    m.Startstrom = f.Stromversorgung;
    m.SolareStromversorgung = !f.Powerkonstant;
    m.Schub = m.Anzahl * triebwerk.SchubTriebwerk;
    m.VMax = f.VAenderung;
    m.Tankanteil = f.Tankanteil;
    m.WKg = f.WattProKg;
    m.Startgewicht = f.Startgewicht;
    m.Gewicht = f.Aktgewicht;
    m.MinGewicht = f.Nutzlast;
    m.Abnahme = abnahme_pro_sekunde(f.AbnahmeJahr);
    return m;
}

// The way back from ModulAusFeldern, with the propellant names crossed again and the decline
// returned to percent per year. Schub and Startstrom have no field, because the other direction
// derives them anew.
ModulFelder FelderAusModul(const TIonentriebwerksModul& m)
{
    ModulFelder f;
    f.WattProKg = m.WKg;
    f.Strukturen = m.Strukturen;
    f.Tankanteil = m.Tankanteil;
    f.Stromversorgung = m.Stromversorgung;
    f.Eigenstromverbauch = m.Eigenstromversorgung;
    f.Maxwatt = m.Maxwatt;
    f.Powerkonstant = !m.SolareStromversorgung;
    f.AbnahmeJahr = abnahme_pro_jahr(m.Abnahme);
    f.Startgewicht = m.Startgewicht;
    f.Nutzlast = m.MinGewicht;
    f.VAenderung = m.VMax;
    f.GewichtStromversorgung = m.GewichtStromversorgung;
    f.Treibstoff = m.Starttreibstoff;
    f.Resttreibstoff = m.Treibstoff;
    f.Tanks = m.Tanks;
    f.Anzahl = m.Anzahl;
    f.GewichtTriebwerke = m.Gewichttriebwerke;
    f.Aktgewicht = m.Gewicht;
    return f;
}

// ---------------------------------------------------------------------------
// Whole-budget modes

Startmassenergebnis StartmasseIterieren(TIonentriebwerksModul& modul, const TIonentriebwerk& triebwerk)
{
    Startmassenergebnis e;
    // The checks stop at the first refusal, whose message then stands in e.Fehler; if all pass,
    // the last assignment leaves it empty.
    if ((e.Fehler = impuls_pruefen(triebwerk)) || (e.Fehler = strom_pruefen(triebwerk)) ||
        (e.Fehler = leistungsdichte_pruefen(modul.WKg)))
        return e;
    // All steps work on this copy, so an early return leaves the caller's module as it was.
    TIonentriebwerksModul m = modul;
    // Mass ratio of start mass to mass after the burn; a speed change of 0 gives k = 1 and no
    // propellant.
    const double k = std::exp(m.VMax / triebwerk.SpezifischerImpuls);
    m.GewichtStromversorgung = m.Stromversorgung / m.WKg;
    m.Startstrom = m.Stromversorgung;
    const auto anzahl = triebwerkszahl(m.Maxwatt / triebwerk.StromTriebwerk);
    if (!anzahl) {
        e.Fehler = keine_loesung("die Zahl der Triebwerke ist keine gültige Zahl.", "Maxwatt");
        return e;
    }
    m.Anzahl = *anzahl;
    // Each engine counts with twice its own mass, as in the other whole-budget modes.
    m.Gewichttriebwerke = m.Anzahl * 2.0 * triebwerk.Gewicht;
    // The part of the mass that does not depend on the propellant; tanks are left out because they
    // grow with it.
    const double trocken = m.GewichtStromversorgung + m.Gewichttriebwerke + m.Strukturen + m.MinGewicht;
    // p = (k - 1)(D + Tankanteil p) settles only while |(k - 1) Tankanteil| < 1.
    if (!(std::fabs((k - 1.0) * m.Tankanteil) < 1.0)) {
        // The negated comparison also brings a NaN here, so the loop below starts only with a
        // factor under 1.
        e.Fehler = keine_loesung(
            "mit diesem Tanks-Leermasseanteil und dieser Geschwindigkeitsänderung wächst der Treibstoff ohne Grenze.",
            "Tankanteil");
        return e;
    }
    // Propellant needs tanks, and tanks need more propellant, so both are refined in turn. With
    // 1000 kg dry, k = 1.25 and a tank share of 0.1, p runs 250, 256.25, 256.41; the third step
    // changes it by less than 1, so Durchgaenge is 3 and the start mass about 1282 kg.
    double p = 0, t = 0;
    for (int durchgang = 1;; ++durchgang) {
        const double alt = p;
        p = (k - 1.0) * (trocken + t);
        t = m.Tankanteil * p;
        // Checked in every pass because a NaN would never meet the settling test and would run on
        // to the pass limit.
        e.Fehler = eingabepruefung::Zahlen({p, t}, kRechnungOhneZahl);
        if (e.Fehler)
            return e;
        if (std::fabs(p - alt) < 1.0) {
            e.Durchgaenge = durchgang;
            break;
        }
        // A factor just under 1 shrinks the steps very slowly; the limit bounds the time this can
        // take.
        if (durchgang >= 1000) {
            e.Fehler = keine_loesung("die Rechnung kommt nach 1000 Durchgängen nicht zur Ruhe.", "Tankanteil");
            return e;
        }
    }
    m.Treibstoff = m.Starttreibstoff = p;
    m.Tanks = t;
    const double startmasse = p + trocken + t;
    e.Fehler =
        ErsterFehler({eingabepruefung::Zahl(startmasse, {kRechnungOhneZahl}), alle_zahlen(m, kRechnungOhneZahl)});
    if (e.Fehler)
        return e;
    // Only here does the caller's module change. Its Startgewicht is not among the values set; the
    // calculated start mass is handed over in e.Startmasse.
    modul = m;
    e.Startmasse = startmasse;
    return e;
}

Eingabefehler NutzlastAusStartmasse(TIonentriebwerksModul& modul, const TIonentriebwerk& triebwerk)
{
    if (Eingabefehler f = impuls_pruefen(triebwerk))
        return f;
    if (Eingabefehler f = strom_pruefen(triebwerk))
        return f;
    if (Eingabefehler f = leistungsdichte_pruefen(modul.WKg))
        return f;
    // Start mass, speed change and supply are given here, so no iteration is needed: the
    // propellant follows directly from the known start mass.
    TIonentriebwerksModul m = modul;
    treibstoff_aus_startmasse(m, std::exp(m.VMax / triebwerk.SpezifischerImpuls));
    m.GewichtStromversorgung = m.Stromversorgung / m.WKg;
    const auto anzahl = triebwerkszahl(m.Maxwatt / triebwerk.StromTriebwerk);
    if (!anzahl)
        return keine_loesung("die Zahl der Triebwerke ist keine gültige Zahl.", "Maxwatt");
    m.Anzahl = *anzahl;
    m.Gewichttriebwerke = m.Anzahl * 2.0 * triebwerk.Gewicht;
    // The payload is what the start mass leaves after all other parts, so it has to come after
    // each of them has been calculated.
    m.MinGewicht =
        m.Startgewicht - m.Treibstoff - m.Tanks - m.GewichtStromversorgung - m.Gewichttriebwerke - m.Strukturen;
    m.Startstrom = m.Stromversorgung;
    if (Eingabefehler f = alle_zahlen(m, kKeineZahl))
        return f;
    modul = m;
    return {};
}

Eingabefehler LeistungAusNutzlast(TIonentriebwerksModul& modul, const TIonentriebwerk& triebwerk)
{
    if (Eingabefehler f = impuls_pruefen(triebwerk))
        return f;
    if (Eingabefehler f = leistungsdichte_pruefen(modul.WKg))
        return f;
    // The engine current appears only inside this sum, so a current of 0 is acceptable as long as
    // the engine has mass.
    if (Eingabefehler f = triebwerkskosten_pruefen(triebwerk, modul.WKg))
        return f;
    TIonentriebwerksModul m = modul;
    treibstoff_aus_startmasse(m, std::exp(m.VMax / triebwerk.SpezifischerImpuls));
    // What is left for engines and power supply together once payload, propellant, tanks and
    // structures are taken off.
    const double rest = m.Startgewicht - m.MinGewicht - m.Treibstoff - m.Tanks - m.Strukturen;
    if (rest < 0)
        return keine_loesung(kRestNegativ, "Nutzlast");
    // The division gives engines complete with their supply. With 110 kg left and 20 kg per
    // engine, 5.5 is cut to 5.
    const auto anzahl = triebwerkszahl(rest / (triebwerk.StromTriebwerk / m.WKg + 2.0 * triebwerk.Gewicht));
    if (!anzahl)
        return {kKeineZahl, ""};
    m.Anzahl = *anzahl;
    m.Gewichttriebwerke = m.Anzahl * 2.0 * triebwerk.Gewicht;
    // The supply takes everything the whole engines leave over, so the budget adds up exactly to
    // the start mass. Continuing with 110 kg and 5 engines of 5 kg: 50 kg of engines, 60 kg of
    // supply and, at 100 W/kg, 6000 W.
    m.GewichtStromversorgung = rest - m.Gewichttriebwerke;
    m.Stromversorgung = m.GewichtStromversorgung * m.WKg;
    // The maximum power is replaced by the new supply here, even when it was higher before.
    m.Startstrom = m.Maxwatt = m.Stromversorgung;
    if (Eingabefehler f = alle_zahlen(m, kKeineZahl))
        return f;
    modul = m;
    return {};
}

// ---------------------------------------------------------------------------
// Commands on the fields

Eingabefehler StartgewichtAusEingabewerten(ModulFelder& f)
{
    // Uses the propellant at the start, not Resttreibstoff, since the sum is the mass before any
    // burn.
    const double summe =
        f.GewichtStromversorgung + f.GewichtTriebwerke + f.Strukturen + f.Nutzlast + f.Treibstoff + f.Tanks;
    // The sum is tested before it is stored, so this command needs no copy of the fields.
    if (Eingabefehler fehler = eingabepruefung::Zahl(summe, {kKeineZahl, "Startgewicht"}))
        return fehler;
    f.Startgewicht = summe;
    return {};
}

Eingabefehler NutzlastAusEingabewerten(ModulFelder& f)
{
    // The same balance as in StartgewichtAusEingabewerten, solved for the payload with the start
    // mass given.
    const double rest =
        f.Startgewicht - (f.GewichtStromversorgung + f.GewichtTriebwerke + f.Strukturen + f.Treibstoff + f.Tanks);
    if (Eingabefehler fehler = eingabepruefung::Zahl(rest, {kKeineZahl, "Nutzlast"}))
        return fehler;
    f.Nutzlast = rest;
    return {};
}

Eingabefehler RuecksetzenAufStart(ModulFelder& f)
{
    // Puts propellant and current mass back to their starting values together; changing only one
    // would leave the two out of step.
    f.Resttreibstoff = f.Treibstoff;
    f.Aktgewicht = f.Startgewicht;
    return {};
}

namespace {

// ln(start mass / (start mass - propellant)) v, refused when the propellant
// is the whole start mass.
Eingabefehler geschwindigkeit_aus_treibstoff(ModulFelder& f, double v)
{
    // Equality would divide by 0. Propellant heavier than the start mass makes the logarithm NaN,
    // which EinzelwertBerechnen then refuses.
    if (f.Startgewicht - f.Treibstoff == 0)
        return {"Der Treibstoff darf nicht so schwer wie das Startgewicht sein.", "Treibstoff"};
    // 200 of 1000 kg as propellant at v = 30000 gives ln(1000 / 800) * 30000, about 6694.
    f.VAenderung = std::log(f.Startgewicht / (f.Startgewicht - f.Treibstoff)) * v;
    return {};
}

// Carries out one command directly on f and may return an error with some fields already changed,
// so it is to be given a copy, as EinzelwertBerechnen does.
Eingabefehler ausfuehren(ModulFelder& f, Einzelwert was, const TIonentriebwerk& tw)
{
    const double v = tw.SpezifischerImpuls, P1 = tw.StromTriebwerk, m1 = tw.Gewicht;
    switch (was) {
    case Einzelwert::GewichtStromversorgungAusLeistung:
        if (Eingabefehler e = leistungsdichte_pruefen(f.WattProKg))
            return e;
        f.GewichtStromversorgung = f.Stromversorgung / f.WattProKg;
        return {};
    case Einzelwert::TreibstoffAusRestgewicht:
        if (f.Tankanteil + 1.0 == 0)
            return {"Der Tanks-Leermasseanteil darf nicht -1 sein.", "Tankanteil"};
        // The free mass has to hold propellant and its tanks, p + Tankanteil * p, hence the
        // division: 440 kg with a share of 0.1 gives 400 kg of propellant and 40 kg of tanks.
        f.Treibstoff = (f.Startgewicht - f.Nutzlast - f.GewichtStromversorgung - f.GewichtTriebwerke - f.Strukturen) /
                       (f.Tankanteil + 1.0);
        f.Tanks = f.Treibstoff * f.Tankanteil;
        // The speed change is brought into line with the new propellant; v is only a factor here,
        // so no check of it is needed first.
        return geschwindigkeit_aus_treibstoff(f, v);
    case Einzelwert::TreibstoffAusGeschwindigkeit:
        if (Eingabefehler e = impuls_pruefen(tw))
            return e;
        // The reverse of geschwindigkeit_aus_treibstoff; here v is a divisor, which is why it is
        // checked above.
        f.Treibstoff = f.Startgewicht - f.Startgewicht / std::exp(f.VAenderung / v);
        f.Tanks = f.Treibstoff * f.Tankanteil;
        return {};
    case Einzelwert::TanksAusTreibstoff:
        f.Tanks = f.Treibstoff * f.Tankanteil;
        return {};
    case Einzelwert::TriebwerkszahlAusLeistung: {
        if (Eingabefehler e = strom_pruefen(tw))
            return e;
        // The module's own consumption comes off before the engines share the power: (10500 - 500)
        // / 1000 gives 10 engines.
        const auto n = triebwerkszahl((f.Maxwatt - f.Eigenstromverbauch) / P1);
        if (!n)
            return {kKeineZahl, ""};
        f.Anzahl = *n;
        f.GewichtTriebwerke = f.Anzahl * m1;
        return {};
    }
    case Einzelwert::LeistungAusTriebwerkszahl: {
        if (Eingabefehler e = leistungsdichte_pruefen(f.WattProKg))
            return e;
        // The engine power is rounded to whole watts before the module's own consumption is added;
        // a product that cannot be rounded to an integer is refused.
        const auto leistung = try_round(f.Anzahl * P1);
        if (!leistung)
            return {kKeineZahl, ""};
        f.Stromversorgung = static_cast<double>(*leistung) + f.Eigenstromverbauch;
        f.GewichtStromversorgung = f.Stromversorgung / f.WattProKg;
        // The maximum is only raised, so a larger value already entered stays.
        f.Maxwatt = std::max(f.Maxwatt, f.Stromversorgung);
        f.GewichtTriebwerke = f.Anzahl * m1;
        return {};
    }
    case Einzelwert::GeschwindigkeitAusTreibstoff:
        return geschwindigkeit_aus_treibstoff(f, v);
    case Einzelwert::StromversorgungAusStartmasse: {
        if (Eingabefehler e = impuls_pruefen(tw))
            return e;
        if (Eingabefehler e = leistungsdichte_pruefen(f.WattProKg))
            return e;
        if (Eingabefehler e = triebwerkskosten_pruefen(tw, f.WattProKg))
            return e;
        // From here on the same split as in LeistungAusNutzlast, done on the fields: propellant
        // and tanks first, then whole engines, and the remainder as supply.
        f.Treibstoff = f.Startgewicht - f.Startgewicht / std::exp(f.VAenderung / v);
        f.Tanks = f.Tankanteil * f.Treibstoff;
        const double rest = f.Startgewicht - f.Nutzlast - f.Strukturen - f.Treibstoff - f.Tanks;
        if (rest < 0)
            return keine_loesung(kRestNegativ, "Nutzlast");
        const auto n = triebwerkszahl(rest / (P1 / f.WattProKg + 2.0 * m1));
        if (!n)
            return {kKeineZahl, ""};
        f.Anzahl = *n;
        f.GewichtTriebwerke = f.Anzahl * 2.0 * m1;
        f.GewichtStromversorgung = rest - f.GewichtTriebwerke;
        const double leistung = f.WattProKg * f.GewichtStromversorgung;
        // Unlike LeistungAusNutzlast, this keeps a maximum that is already above the new supply.
        if (leistung > f.Maxwatt)
            f.Maxwatt = leistung;
        f.Stromversorgung = leistung;
        return {};
    }
    }
    return {};
}

}  // namespace

Eingabefehler EinzelwertBerechnen(ModulFelder& felder, Einzelwert was, const TIonentriebwerk& triebwerk)
{
    // The copy lets a command fail halfway, or produce a value that is not finite, without the
    // caller's fields changing.
    ModulFelder f = felder;
    if (Eingabefehler e = ausfuehren(f, was, triebwerk))
        return e;
    if (Eingabefehler e = alle_zahlen(f, kKeineZahl))
        return e;
    felder = f;
    return {};
}
