/*
 * Looks for the split of a fixed total mass between two stages that gives the largest payload at a
 * target velocity. It steps through the first stage's mass and evaluates each split with one
 * reused vehicle record. Every split competes for the maximum, but only those near the target
 * velocity become points of the curve. The chart is touched only after the loop, so a failing or
 * stopped run leaves it unchanged.
 */
#include "vehicles/staging/stufung_zwei_stufen.hpp"

#include "core/keepalive.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"
#include "core/eingabepruefung.hpp"
#include "vehicles/model/raketengleichung.hpp"
#include "vehicles/staging/teilersuche.hpp"

#include <cmath>

using zahlen::Format;

Eingabefehler StufungZweiStufenPruefen(const StufungZweiStufenEingabe& e)
{
    using namespace eingabepruefung;
    const struct {
        double wert;
        const char* feld;
        const char* was;
    } strukturfaktoren[] = {{e.Strukfak1, "Strukfak1", "Der Strukturfaktor 1"},
                            {e.Strukfak2, "Strukfak2", "Der Strukturfaktor 2"}};
    for (const auto& s : strukturfaktoren) {
        if (Eingabefehler f = Zahl(s.wert, s.feld, s.was))
            return f;
        // At exactly 1 the full and empty mass would be equal and the stage would hold no
        // propellant.
        if (!(s.wert > 1))
            return {std::string(s.was) + " muss größer als 1 sein.", s.feld};
    }
    if (Eingabefehler f = Positiv(e.Impuls1, "Impuls1", "Der spezifische Impuls 1"))
        return f;
    if (Eingabefehler f = Positiv(e.Impuls2, "Impuls2", "Der spezifische Impuls 2"))
        return f;
    if (Eingabefehler f = Positiv(e.Zielgeschwindigkeit, "Zielgeschwindigkeit", "Die Zielgeschwindigkeit"))
        return f;
    if (Eingabefehler f = Positiv(e.Startmasse, "Startmasse", "Die Startmasse"))
        return f;
    // The steps cover 99 % of the total mass. For 100000 kg that is 99000 / 1000 = 99 points, from
    // 1000 to 99000 kg.
    if ((e.Startmasse - e.Startmasse / 100) / kStufungSchritt >= static_cast<double>(eingabe::kMaxWerte))
        return {Format("Zu viele Werte: höchstens %d Punkte sind möglich (Startmasse bis %.0n kg)!",
                       {static_cast<long long>(eingabe::kMaxWerte),
                        static_cast<double>(eingabe::kMaxWerte) * kStufungSchritt}),
                "Startmasse"};
    return {};
}

StufungZweiStufenErgebnis StufungZweiStufenBerechnen(const StufungZweiStufenEingabe& e, ChartDaten& chart)
{
    if (Eingabefehler f = StufungZweiStufenPruefen(e))
        throw Rechenfehler(f);
    const double m = e.Startmasse;
    Zorbelntyp z{};
    z.Impuls[1] = e.Impuls1;
    z.Impuls[2] = e.Impuls2;
    z.Anzahl[1] = 1;
    z.Anzahl[2] = 1;
    z.Stufenzahl = 2;
    StufungZweiStufenErgebnis r;
    ChartSerie serie;
    serie.stiftbreite = 2;
    Stufengeschwindigkeittyp v{};
    KeepAliveSofortPruefen();
    // The record's own payload stays 0, so every point starts its iteration from 0.
    for (double m1 = m / 100; m1 < m; m1 += kStufungSchritt) {
        SuchschrittPruefen();
        z.Vollmasse[1] = m1;
        z.Vollmasse[2] = m - m1;
        // The factor is full over empty mass, so 55000 kg with a factor of 11 leaves 5000 kg
        // empty.
        z.Leermasse[1] = z.Vollmasse[1] / e.Strukfak1;
        z.Leermasse[2] = z.Vollmasse[2] / e.Strukfak2;
        const double nutzlast = NutzlastFuerGeschwindigkeit(z, v, e.Zielgeschwindigkeit, 0);
        const double anteil = m1 / m * 100;
        // A payload has to exceed 0 to count; if none does, both best values stay 0. On a tie the
        // smaller share is kept.
        if (nutzlast > r.BesteNutzlast) {
            r.BesteNutzlast = nutzlast;
            r.BesterAnteil = anteil;
        }
        // v counts the stages from 0, the vehicle record from 1. For a target of 9400 the sum must
        // lie strictly between 9390 and 9410.
        if (std::fabs(v[0] + v[1] - e.Zielgeschwindigkeit) < 10) {
            serie.AddXY(anteil, nutzlast);
            ++r.Punkte;
        }
    }
    chart.SetTitel("Optimale Stufung einer zweistufigen Zorbel");
    chart.unten.schriftgroesse = 10;
    chart.links.schriftgroesse = 10;
    chart.links.auto_minimum = false;
    chart.links.minimum = 0;
    chart.SetUntertitel(Format("Startmasse: %n kg, Maximum %f %% und %.0n kg Nutzlast",
                               {m, r.BesterAnteil, r.BesteNutzlast}));
    chart.untertitel_groesse = 14;
    chart.untertitel_farbe = 0x800000;  // navy
    // Appended without clearing, so series already in the chart remain.
    chart.serien.push_back(std::move(serie));
    return r;
}
