/*
 * Computes ideal velocities from the rocket equation, searches for payloads and masses that meet a
 * required velocity, and estimates the mass breakdown of a stage. StufenmassenBerechnen first
 * turns a vehicle into the masses at ignition and burnout of each stage; ideal_summe adds up the
 * stage terms from them, and the searches call it repeatedly with changed payloads or masses. The
 * strict variants throw ZorbelRechenfehler when a stage term has no finite value, the lenient one
 * ends its sum there. Stage data is indexed from 1, the velocities in v from 0.
 */
#include "vehicles/model/raketengleichung.hpp"

#include "core/eingabepruefung.hpp"
#include "core/ganzzahl.hpp"
#include "core/pruefung.hpp"
#include "core/sincos_hoehe.hpp"

#include <cmath>
#include <string>

namespace {

// The texts the user sees when an evaluation has no number as its result:
// a division by 0, and the faults of core/pruefung.hpp.
const char* const TextDivisionDurchNull = "Gleitkommadivision durch Null";
const char* const TextUngueltigeOperation = kUngueltigeGleitkommaoperation;

// Term of one stage; false when it cannot be computed.
bool stufenterm(double impuls, double start, double brennschluss, double& term)
{
    // The negated comparison also catches a NaN ratio, which a plain "<= 0" would let through to
    // the logarithm.
    if (brennschluss == 0 || !(start / brennschluss > 0))
        return false;
    // Impulse in m/s times the logarithm of the mass ratio: 3000 m/s and 100 t over 20 t give
    // about 4828 m/s.
    term = impuls * std::log(start / brennschluss);
    return std::isfinite(term);
}

// Picks the message by the kind of failure: a nonzero mass over 0 is a division by zero, while 0
// over 0, a negative ratio or a term that is not finite counts as an invalid operation.
[[noreturn]] void stufenfehler(double start, double brennschluss)
{
    throw ZorbelRechenfehler(brennschluss == 0 && start != 0 ? TextDivisionDurchNull
                                                              : TextUngueltigeOperation);
}

// Ideal velocity, stage by stage. Where a stage term cannot be computed,
// `streng` throws; otherwise the sum ends before that stage.
double ideal_summe(const Zorbelntyp& z, Stufengeschwindigkeittyp& v, double nutzlast, double verkleidung,
                   bool streng)
{
    // Stages that are not reached must read as 0, not as values of an earlier call.
    v.fill(0);
    Stufenmassentyp m;
    StufenmassenBerechnen(z, m, nutzlast, verkleidung);
    double summe = 0;
    for (int j = 1; j <= m.Stufenzahl; ++j) {
        double t = 0;
        if (!stufenterm(m.Impuls[j], m.Startmasse[j], m.Brennschlussmasse[j], t)) {
            if (streng)
                stufenfehler(m.Startmasse[j], m.Brennschlussmasse[j]);
            break;
        }
        v[static_cast<size_t>(j - 1)] = t;
        summe += t;
    }
    return summe;
}

// Ideal velocity that throws where a stage term fails.
double ideal_streng(const Zorbelntyp& z, Stufengeschwindigkeittyp& v, double nutzlast, double verkleidung)
{
    return ideal_summe(z, v, nutzlast, verkleidung, true);
}

// Guards the use of Stufenzahl as the index of the top stage.
bool hat_oberstufe(const Zorbelntyp& z) { return z.Stufenzahl >= 1 && z.Stufenzahl <= MaxStufen; }

// Truncation toward zero, saturating; NaN gives 0.
long long abschneiden(double x) { return Trunc(x); }

}  // namespace

// Adds the masses from the top stage down. Example with payload 5 and fairing 1: an upper stage of
// 20 full and 2 empty gets 25 and 7; a lower stage of 100 and 10 gets 126 and 36.
void StufenmassenBerechnen(const Zorbelntyp& z, Stufenmassentyp& m, double nutzlast,
                           double verkleidung)
{
    m = Stufenmassentyp{};
    const int s = StufenzahlErmitteln(z);
    m.Nutzlast = nutzlast;
    m.Verkleidung = verkleidung;
    m.Geschwindigkeit = z.Geschwindigkeit;
    m.Verlust = z.Verlust;
    m.Stufenzahl = s;
    for (int j = 1; j <= s; ++j) {
        m.Startmasse[j] = z.Anzahl[j] * z.Vollmasse[j];
        m.Brennschlussmasse[j] = z.Anzahl[j] * z.Leermasse[j];
        m.Impuls[j] = z.Impuls[j];
    }
    if (s >= 1) {
        // The payload is added once, at the top; the loop below hands it on to the lower stages.
        m.Startmasse[s] += nutzlast;
        m.Brennschlussmasse[s] += nutzlast;
    }
    for (int j = s - 1; j >= 1; --j) {
        m.Startmasse[j] += m.Startmasse[j + 1];
        // At burnout a stage still carries the fully fuelled stage above it, hence Startmasse and
        // not Brennschlussmasse of j + 1. The loop must run downwards because that value has to be
        // complete first.
        m.Brennschlussmasse[j] += m.Startmasse[j + 1];
        // With two or three stages the fairing counts on stage 1 alone. From four stages on it is
        // added at stage 2 and reaches stage 1 through the start mass of stage 2.
        if ((j == 1 && s < 4) || (j == 2 && s >= 4)) {
            m.Startmasse[j] += verkleidung;
            m.Brennschlussmasse[j] += verkleidung;
        }
    }
}

double Idealgeschwindigkeit(const Zorbelntyp& z, Stufengeschwindigkeittyp& v, double nutzlast,
                            double verkleidung)
{
    return ideal_summe(z, v, nutzlast, verkleidung, false);
}

double IdealgeschwindigkeitStreng(const Zorbelntyp& z, Stufengeschwindigkeittyp& v, double nutzlast,
                                  double verkleidung)
{
    return ideal_streng(z, v, nutzlast, verkleidung);
}

double IdealgeschwindigkeitNr(int n, Stufengeschwindigkeittyp& v, double nutzlast,
                              double verkleidung)
{
    if (n < 1 || n > Zorbelanzahl) {
        v.fill(0);
        return 0;
    }
    return ideal_streng(Zorbelliste[n], v, nutzlast, verkleidung);
}

// One correction of the payload: P := exp(d / c) * (P + m) - m. False when
// it has no number as its result; `fehler` then names the failure.
static bool korrektur(double d, double c, double m, double& p, const char*& fehler)
{
    if (c == 0) {
        fehler = d == 0 ? TextUngueltigeOperation : TextDivisionDurchNull;
        return false;
    }
    // A velocity surplus d becomes extra payload. With d = 300, c = 3000, m = 500 and a payload of
    // 1000 the factor is 1.105 and the new payload about 1158; a negative d lowers it.
    const double f = std::exp(d / c);
    const double neu = f * (p + m) - m;
    // An infinite factor overflowed, whatever the payload came out as.
    fehler = Gleitkommafehler(f);
    if (!fehler)
        fehler = Gleitkommafehler(neu);
    if (fehler)
        return false;
    p = neu;
    return true;
}

// Starts from the vehicle's own payload and corrects it repeatedly. The correction looks at the
// burnout mass of the top stage alone, although the payload also changes the other masses, so it
// takes several passes. After ten passes the last value is returned, converged or not.
double NutzlastFuerGeschwindigkeit(const Zorbelntyp& z, Stufengeschwindigkeittyp& v,
                                   double vErforderlich, double verkleidung)
{
    v.fill(0);
    if (!hat_oberstufe(z))
        return 0;
    const int s = z.Stufenzahl;
    double p = z.Nutzlast;
    const double c = z.Impuls[s];
    const double m = z.Anzahl[s] * z.Leermasse[s];
    for (int pass = 0; pass < 10; ++pass) {
        const double d = Idealgeschwindigkeit(z, v, p, verkleidung) - vErforderlich;
        const char* fehler = nullptr;
        if (!korrektur(d, c, m, p, fehler))
            throw ZorbelRechenfehler(fehler);
        // Tested after the correction, so the final small step is still applied; v belongs to the
        // payload before that step.
        if (std::fabs(d) < 1)
            break;
    }
    return p;
}

double NutzlastFuerGeschwindigkeitNr(int n, Stufengeschwindigkeittyp& v, double vErforderlich,
                                     double verkleidung)
{
    v.fill(0);
    if (n < 1 || n > Zorbelanzahl)
        return 0;
    return NutzlastFuerGeschwindigkeitStreng(Zorbelliste[n], v, vErforderlich, verkleidung);
}

double NutzlastFuerGeschwindigkeitStreng(const Zorbelntyp& z, Stufengeschwindigkeittyp& v, double vErforderlich,
                                         double verkleidung)
{
    v.fill(0);
    if (!hat_oberstufe(z))
        return 0;
    const int s = z.Stufenzahl;
    double p = z.Nutzlast;
    const double c = z.Impuls[s];
    const double m = z.Leermasse[s];
    for (int pass = 0; pass < 10; ++pass) {
        const double d = ideal_streng(z, v, p, verkleidung) - vErforderlich;
        const char* fehler = nullptr;
        // A correction without a usable number ends in 0 here, whereas a failing stage term throws
        // from ideal_streng.
        if (!korrektur(d, c, m, p, fehler))
            return 0;
        if (std::fabs(d) < 1)
            break;
    }
    return p;
}

double MaxZusatzleermasse(int n, Stufengeschwindigkeittyp& v, double nutzlast, double verkleidung,
                          double zielgeschwindigkeit)
{
    v.fill(0);
    if (Eingabefehler f =
            eingabepruefung::Positiv(zielgeschwindigkeit, {"Die Zielgeschwindigkeit muss größer als 0 m/s sein."}))
        throw ZorbelRechenfehler(f.Meldung);
    if (n < 1 || n > Zorbelanzahl || !hat_oberstufe(Zorbelliste[n]))
        return 0;
    // The vehicle misses the target even without additional mass, so there is nothing to search.
    if (IdealgeschwindigkeitNr(n, v, nutzlast, verkleidung) < zielgeschwindigkeit)
        return 0;
    // The search works on a copy, so the table is the same on every path.
    Zorbelntyp z = Zorbelliste[n];
    const int s = z.Stufenzahl;
    // The count found by StufenzahlErmitteln is smaller than s, so the top stage does not enter
    // the masses and raising its empty mass could not slow the vehicle.
    if (StufenzahlErmitteln(z) < s)
        throw ZorbelRechenfehler(
            "Die oberste Stufe hat keine Vollmasse; ihre Leermasse ändert die Geschwindigkeit nicht.");
    const double m0 = z.Leermasse[s];
    double geschw = 0;
    long long schritte = 0;
    do {
        // Bounds the search, which moves in steps of 1 and could otherwise run very long for a
        // heavy vehicle with a low target.
        if (++schritte > MaxZusatzleermasseSchritte)
            throw ZorbelRechenfehler(
                "Die Suche nach der maximalen Zusatzleermasse wurde nach 10000000 Schritten abgebrochen.");
        geschw = ideal_streng(z, v, nutzlast, verkleidung);
        // Only the burnout mass grows; the full mass stays, so the extra empty mass takes the
        // place of propellant.
        z.Leermasse[s] += 1;
    } while (!(geschw < zielgeschwindigkeit));
    return z.Leermasse[s] - 1 - m0;
}

// Finds the largest second payload, in whole units, that can go on to vB after the payload p1 is
// released at vA. Both are carried up to vA. Candidates are tried upwards from 1 and the search
// ends at the first one that fails.
double ZweiteNutzlast(int n, Stufengeschwindigkeittyp& v, double vA, double p1, double vB,
                      double verkleidung)
{
    if (n < 1 || n > Zorbelanzahl) {
        v.fill(0);
        return 0;
    }
    const Zorbelntyp& z = Zorbelliste[n];
    const double verlust = z.Verlust;
    const double pmax = NutzlastFuerGeschwindigkeitNr(n, v, vA + verlust, verkleidung);
    // The largest payload that reaches vA limits the sum of both, so the part above p1 limits the
    // second one.
    long long kmax = abschneiden(pmax - p1);
    if (kmax <= 0)
        return 0;
    if (kmax > MaxZusatzleermasseSchritte)
        kmax = MaxZusatzleermasseSchritte;
    double ergebnis = 0;
    Stufenmassentyp m;
    for (long long k = 1; k <= kmax; ++k) {
        StufenmassenBerechnen(z, m, p1 + static_cast<double>(k), verkleidung);
        const int s = m.Stufenzahl;
        if (s < 1)
            break;
        double vUnten = 0;
        for (int j = 1; j <= s - 1; ++j) {
            double t = 0;
            if (!stufenterm(m.Impuls[j], m.Startmasse[j], m.Brennschlussmasse[j], t))
                stufenfehler(m.Startmasse[j], m.Brennschlussmasse[j]);
            vUnten += t;
        }
        // What the top stage still has to add after the lower stages to reach vA, losses included.
        const double bedarf = vA + verlust - vUnten;
        // The rocket equation solved for the remaining mass: a start mass of 30000 and a need
        // equal to the impulse leave 30000 / e, about 11036.
        double m1 = m.Startmasse[s] / std::exp(bedarf / m.Impuls[s]);
        if (Eingabefehler f = eingabepruefung::Zahl(
                m1, {m.Impuls[s] == 0 ? TextDivisionDurchNull : TextUngueltigeOperation}))
            throw ZorbelRechenfehler(f.Meldung);
        // Less than the burnout mass would remain, so the propellant is used up before vA.
        if (m1 < m.Brennschlussmasse[s])
            break;
        // From here p1 is gone, so it leaves both the current mass and the burnout mass before the
        // rest of the burn is computed.
        m1 -= p1;
        const double mb = m.Brennschlussmasse[s] - p1;
        double t = 0;
        if (!stufenterm(m.Impuls[s], m1, mb, t))
            stufenfehler(m1, mb);
        const double vGesamt = vA + verlust + t;
        if (vB + verlust > vGesamt)
            break;
        ergebnis = static_cast<double>(k);
    }
    return ergebnis;
}

double Oberflaechengeschwindigkeit(double breiteGrad)
{
    // The factor applies in full at latitude 0; at 60 degrees half of it remains, about 232.55.
    return CosGrad(breiteGrad) * 465.0989300371631;
}

// Splits the time into units, taking the larger ones off first, and leaves out units that are 0.
// 90061 s gives "1 Tage 1 Std. 1 Min. 1 Sec."; less than one second adds nothing. A year counts as
// 365 days. For NaN the text is left as it was.
void SekundenAlsText(std::string& text, double s)
{
    if (std::isnan(s))
        return;
    const long long jahre = abschneiden(s / 31536000);
    if (jahre > 0)
        text = std::to_string(jahre) + " Jahre ";
    double r = s - static_cast<double>(jahre) * 31536000;
    const long long tage = abschneiden(r / 86400);
    if (tage > 0)
        text += std::to_string(tage) + " Tage ";
    r -= static_cast<double>(tage) * 86400;
    const long long stunden = abschneiden(r / 3600);
    if (stunden > 0)
        text += std::to_string(stunden) + " Std. ";
    r -= static_cast<double>(stunden) * 3600;
    const long long minuten = abschneiden(r / 60);
    if (minuten > 0)
        text += std::to_string(minuten) + " Min. ";
    const long long sekunden = abschneiden(r - static_cast<double>(minuten) * 60);
    if (sekunden > 0)
        text += std::to_string(sekunden) + " Sec.";
}

std::string SekundenAlsText(double sekunden)
{
    std::string text;
    SekundenAlsText(text, sekunden);
    return text;
}

// Fills the mass fields from thrust, propellant mass, payload and the design flags. The order
// matters: the structure needs tanks and engine, the adapter needs the fairing, and the guidance
// needs the sum of everything before it.
void StufenstrukturBerechnen(Stufenstrukturtyp& s)
{
    const double f = s.Schub;
    const double m = s.Treibstoff;
    const double n = s.Nutzlastspitze;
    s.Treibstoffreste = 0.015 * m;
    if (f > 200) {
        // The factors change in jumps at the limits: a thrust of 999 gives an engine mass of 999,
        // a thrust of 1000 gives 800.
        s.Triebwerk = f >= 1000 ? 0.8 * f : f;
    } else if (s.Wasserstoff) {
        s.Triebwerk = f < 30 ? 2.5 * f : (f < 70 ? 1.8 * f : 1.4 * f);
    } else {
        s.Triebwerk = f < 30 ? 2.2 * f : (f < 70 ? 1.6 * f : 1.3 * f);
    }
    if (s.Druckfoerderung) {
        if (s.Wasserstoff) {
            s.Tanks = 0.117 * m;
            s.Druckgas = 2.792 * m * 12.45 / 1000;
        } else {
            s.Tanks = 0.03505 * m;
            s.Druckgas = 0.9 * m * 12.45 / 1000;
        }
    } else if (s.Wasserstoff) {
        s.Tanks = m > 100000 ? 0.0356 * m : (m > 30000 ? 0.04 * m : 0.049 * m);
        s.Druckgas = 2.792 * m * 0.7981 / 1000;
    } else {
        s.Tanks = m > 100000 ? 0.012308 * m : 0.0204 * m;
        s.Druckgas = 0.9 * m * 0.7981 / 1000;
    }
    if (s.GetrennteTanks) {
        // With separate tanks the heavier of tanks and engine sets the structure mass; otherwise
        // the tanks alone do.
        s.Struktur = 0.125 * (s.Tanks > s.Triebwerk ? s.Tanks : s.Triebwerk);
        s.Zwischentanksektion = 0.125 * s.Tanks;
    } else {
        s.Zwischentanksektion = 0;
        s.Struktur = 0.125 * s.Tanks;
    }
    if (s.LetzteStufe) {
        s.Nutzlasthuelle = n >= 10000 ? n * 0.1193 : n * 0.17409;
        s.Adapter = 0.02 * (s.Nutzlasthuelle + n);
        // The sum includes payload and fairing because the guidance is a share of the whole mass.
        // Both are taken off again for Gesamtmasse, which covers the stage alone.
        const double g = m + s.Nutzlasthuelle + n + s.Tanks + s.Triebwerk + s.Struktur + s.Adapter +
                         s.Zwischentanksektion + s.Druckgas;
        s.Lenkung = 0.0057 * g;
        s.Gesamtmasse = g + s.Lenkung - s.Nutzlasthuelle - n;
    } else {
        s.Nutzlasthuelle = 0;
        s.Adapter = 0.01 * n;
        const double g =
            m + n + s.Tanks + s.Triebwerk + s.Struktur + s.Adapter + s.Zwischentanksektion + s.Druckgas;
        s.Lenkung = 0.00285 * g;
        s.Gesamtmasse = g + s.Lenkung - n;
    }
    s.Leermasse = s.Gesamtmasse - m - 0.4256 * s.Druckgas;
    // The gas share removed for the empty mass is added back, so this equals Gesamtmasse minus the
    // propellant plus its residue.
    s.Brennschlussmasse = s.Leermasse + s.Treibstoffreste + 0.4256 * s.Druckgas;
}
