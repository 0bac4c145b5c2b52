/*
 * Converts ion engine data between the SI record and the dialog's mN and mg/s, and re-rates or
 * completes it by the jet power balance, thrust times exhaust velocity / 2 = efficiency times
 * power. A table row becomes dialog fields, Ableiten recomputes one of them at a time, and
 * TriebwerkAusFeldern turns the result into a record. Re-rating works on a record directly,
 * without the fields.
 */
#include "lowthrust/ion/triebwerkswahl.hpp"

#include <cmath>

#include "core/eingabepruefung.hpp"

bool SetzeSpezifischerImpuls(TIonentriebwerk& triebwerk, double v)
{
    if (!eingabepruefung::IstPositiv(v))
        return false;
    // Thrust comes first because the flow below divides the new thrust: doubling v halves the
    // thrust and quarters the flow.
    triebwerk.SchubTriebwerk = 2.0 * triebwerk.StromTriebwerk / v * triebwerk.Effizienz / 100.0;
    triebwerk.Treibstoffverbrauchtriebwerk = triebwerk.SchubTriebwerk / v;
    triebwerk.SpezifischerImpuls = v;
    return true;
}

bool SetzeSpezifischerImpuls(double v) { return SetzeSpezifischerImpuls(Ionentriebwerk, v); }

TriebwerkFelder FelderAusTabelle(int zeile)
{
    TriebwerkFelder f;
    if (zeile < 0 || zeile >= static_cast<int>(Ionentriebwerkstabelle.size()))
        return f;
    const Ionentriebwerkszeile& t = Ionentriebwerkstabelle[static_cast<std::size_t>(zeile)];
    f.Treibstoffbedarf = t.Durchfluss * 1000000.0;
    f.Strombedarf = t.Leistung;
    f.Schub = t.Schub * 1000.0;
    f.Triebwrksgewicht = t.Gewicht;
    // For NSTAR, 92.7 mN at 3.02 mg/s gives about 30695 m/s, and with 2567 W an efficiency near
    // 55.4 percent.
    f.spezimpulsval = f.Schub * 1000.0 / f.Treibstoffbedarf;
    f.effizienzval = f.spezimpulsval * f.Schub / 2.0 / f.Strombedarf * 100.0 / 1000.0;
    f.Schubreduktion = t.Schubreduktion;
    return f;
}

// Nothing is recomputed here, so fields that contradict each other reach the record as they are.
TIonentriebwerk TriebwerkAusFeldern(const TriebwerkFelder& f, const std::string& name)
{
    TIonentriebwerk t;
    t.SchubTriebwerk = f.Schub / 1000.0;
    t.SpezifischerImpuls = f.spezimpulsval;
    t.StromTriebwerk = f.Strombedarf;
    t.Treibstoffverbrauchtriebwerk = f.Treibstoffbedarf / 1000000.0;
    t.Effizienz = f.effizienzval;
    t.Name = name;
    t.Gewicht = f.Triebwrksgewicht;
    t.ErlaubeSchubreduktion = f.Schubreduktion;
    return t;
}

namespace {

// The divisor of each derivation, its field and what it is.
struct Teiler {
    double wert;
    const char* feld;
    const char* was;
};

}  // namespace

Eingabefehler Ableiten(TriebwerkFelder& f, Ableitung was)
{
    const double F = f.Schub, m = f.Treibstoffbedarf, P = f.Strombedarf, v = f.spezimpulsval, eta = f.effizienzval;
    Teiler teiler{};
    double* ziel = nullptr;
    double wert = 0;
    switch (was) {
    case Ableitung::Schub:
        teiler = {v, "spezimpulsval", "Der spezifische Impuls"};
        ziel = &f.Schub;
        // The 10 joins percent (1/100) and N to mN (1000); the 20 further down is the same factor
        // with the 2 of the jet power.
        wert = 2.0 * P / v * eta * 10.0;
        break;
    case Ableitung::Treibstoff:
        teiler = {v, "spezimpulsval", "Der spezifische Impuls"};
        ziel = &f.Treibstoffbedarf;
        wert = F * 1000.0 / v;
        break;
    case Ableitung::Strom:
        teiler = {eta, "effizienzval", "Die Effizienz"};
        ziel = &f.Strombedarf;
        wert = F * v / (20.0 * eta);
        break;
    case Ableitung::Impuls:
        teiler = {m, "Treibstoffbedarf", "Der Treibstoffverbrauch"};
        ziel = &f.spezimpulsval;
        wert = F / m * 1000.0;
        break;
    case Ableitung::Effizienz:
        teiler = {P, "Strombedarf", "Der Strombedarf"};
        ziel = &f.effizienzval;
        wert = F * v / P / 20.0;
        break;
    }
    // The quotient is already formed, but it reaches the field only after both checks, so a
    // refusal leaves f unchanged.
    if (teiler.wert == 0)
        return {std::string(teiler.was) + " darf für diese Berechnung nicht 0 sein.", teiler.feld};
    if (Eingabefehler fehler =
            eingabepruefung::Zahl(wert, {"Das Ergebnis ist keine gültige Zahl; prüfen Sie die Werte.", teiler.feld}))
        return fehler;
    *ziel = wert;
    return {};
}
