/*
 * Finds the mass split of a vehicle with fixed full/empty ratios and writes the report, which the
 * modelled optimiser uses too. ZorbelnkonstruktionBerechnen checks the input, then lets
 * TeilerDurchlauf call an evaluation for each candidate split: one function derives masses and
 * payload, StufungBewerten judges them. The evaluations share one vehicle and one velocity table
 * as working storage, so the winner has to be evaluated again at the end. Stage numbers count from
 * 1 in Zorbelntyp, but the input arrays and the velocity table count from 0.
 */
#include "vehicles/staging/zorbelnkonstruktion.hpp"

#include "core/zahlenformat.hpp"
#include "core/eingabepruefung.hpp"
#include "vehicles/model/html_rahmen.hpp"
#include "vehicles/model/raketengleichung.hpp"
#include "vehicles/staging/teilersuche.hpp"

#include <cmath>

using zahlen::Format;

const StufungBerichtFormate kBerichtEinfach = {
    "<td>%1n kg</td><td>%.1n kg</td><td>%.1n m/s</td><td>%.1n m/s</td><td>%.1n</td>",
    "<tr><td>Gesamtstartmasse:</td><td>%.1n kg</td></tr>",
    "<tr><td>Nutzlast:</td><td>%.1n kg</td><td>= %.1f Prozent der Startmasse</td></tr>",
};

// Reports the first offending field, impulses before dividers. The two bounds of a pair are not
// compared: an upper bound at or below the lower one passes here, and that pair's loop is then
// empty in the first pass.
Eingabefehler ImpulseUndTeilerPruefen(int n, const std::array<double, 5>& impuls, const std::array<double, 4>& kteiler,
                                      const std::array<double, 4>& gteiler)
{
    using namespace eingabepruefung;
    for (int i = 1; i <= n; ++i)
        if (Eingabefehler f = Positiv(impuls[static_cast<std::size_t>(i - 1)], Nummeriert("impuls", i),
                                      Format("Der spezifische Impuls der Stufe %d", {i})))
            return f;
    for (int j = 1; j < n; ++j) {
        const auto k = static_cast<std::size_t>(j - 1);
        if (Eingabefehler f = Positiv(kteiler[k], Nummeriert("kteiler", j),
                                      Format("Der kleinste Teiler der Stufen %d/%d", {j, j + 1})))
            return f;
        if (Eingabefehler f = Positiv(gteiler[k], Nummeriert("gteiler", j),
                                      Format("Der größte Teiler der Stufen %d/%d", {j, j + 1})))
            return f;
    }
    return {};
}

Eingabefehler ZorbelnkonstruktionPruefen(const ZorbelnkonstruktionEingabe& e)
{
    using namespace eingabepruefung;
    // Has to come first, because Stufen() is used to index the arrays below. An unset -1 would
    // give one stage, and 4 would give six, beyond the five array elements.
    if (e.Stufenzahl < 0 || e.Stufenzahl > 3)
        return {"Bitte Stufenzahl wählen!", "Stufenzahl"};
    const int n = e.Stufen();
    if (Eingabefehler f = Positiv(e.Startmasse, "Startmasse", "Das Startgewicht der Stufe 1"))
        return f;
    for (int i = 1; i <= n; ++i) {
        const std::string feld = Nummeriert("verhaeltnis", i);
        const std::string was = Format("Das Voll/Leerverhältnis der Stufe %d", {i});
        const double x = e.verhaeltnis[static_cast<std::size_t>(i - 1)];
        if (Eingabefehler f = Zahl(x, feld, was))
            return f;
        // The negated comparison refuses NaN as well. A ratio of exactly 1 is accepted and means
        // that the full and empty masses are equal.
        if (!(x >= 1))
            return {was + " muss mindestens 1 sein.", feld};
    }
    if (Eingabefehler f = ImpulseUndTeilerPruefen(n, e.impuls, e.kteiler, e.gteiler))
        return f;
    return Positiv(e.geschwindigkeit, "geschwindigkeit", "Die Zielgeschwindigkeit");
}

void ZorbelnkonstruktionAuswerten(const ZorbelnkonstruktionEingabe& e, const std::array<double, 4>& d,
                                  Zorbelntyp& z, Stufengeschwindigkeittyp& v)
{
    static const Zorbelntyp leer{};
    // Clears what the previous split left behind; StufungBewerten adds up the full masses of all
    // MaxStufen places, not just those in use.
    z = leer;
    const int n = e.Stufen();
    z.Vollmasse[1] = e.Startmasse;
    // Each mass builds on the one before it, so the loop must run upwards. With 200000 kg and
    // dividers 2 and 4, stage 2 gets 100000 kg and stage 3 gets 25000 kg.
    for (int i = 1; i < n; ++i)
        z.Vollmasse[i + 1] = z.Vollmasse[i] / d[static_cast<std::size_t>(i - 1)];
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        z.Leermasse[i] = z.Vollmasse[i] / e.verhaeltnis[k];
        z.Impuls[i] = e.impuls[k];
        z.Anzahl[i] = 1;
    }
    z.Geschwindigkeit = e.geschwindigkeit;
    z.Stufenzahl = n;
    z.Nutzlast = NutzlastFuerGeschwindigkeit(z, v, e.geschwindigkeit, 0);
}

TeilerBewertung StufungBewerten(const Zorbelntyp& z, const Stufengeschwindigkeittyp& v, double nutzlast,
                                double zielgeschwindigkeit)
{
    double sv = 0, sm = 0;
    for (double x : v)
        sv += x;
    for (int i = 1; i <= MaxStufen; ++i)
        sm += z.Vollmasse[i];
    TeilerBewertung b;
    // The limit is strict: for a target of 9400 m/s a sum of 9391 is valid, 9410 is not.
    b.Gueltig = std::fabs(sv - zielgeschwindigkeit) < 10;
    b.Verhaeltnis = nutzlast / sm;
    return b;
}

StufungErgebnis ZorbelnkonstruktionBerechnen(const ZorbelnkonstruktionEingabe& e)
{
    if (Eingabefehler f = ZorbelnkonstruktionPruefen(e))
        throw Rechenfehler(f);
    // Ten steps across each range.
    TeilerFenster f = ErstesTeilerFenster(e.Stufen() - 1, e.kteiler, e.gteiler,
                                          [](double unten, double oben) { return (oben - unten) / 10; });
    StufungErgebnis r;
    Zorbelntyp& z = r.Zorbel;
    Stufengeschwindigkeittyp& v = r.V;
    // Starting at 0 means that only a split with a positive payload can win, since the comparison
    // is strict. The value carries over between passes, so a finer pass can replace the centre
    // only with something better.
    double best = 0;
    auto bewerten = [&](const std::array<double, 4>& d) {
        ZorbelnkonstruktionAuswerten(e, d, z, v);
        return StufungBewerten(z, v, z.Nutzlast, e.geschwindigkeit);
    };
    KeepAliveSofortPruefen();
    // With bounds 2 and 8 the first step is 0.6. If 3.2 wins, the second pass covers 2.6 to 3.8 in
    // steps of 0.06, and the fourth pass steps by 0.0006.
    for (int pass = 0; pass < 4; ++pass) {
        TeilerDurchlauf(f, best, bewerten);
        TeilerFensterVerengen(f);
    }
    // The result is the best split found, not where the loops stopped.
    r.Teiler = f.Mitte;
    r.Gefunden = best > 0;
    // Refills z and v, which still hold the last split tried. If nothing was valid, the centre
    // never moved from the lower bounds, so those are evaluated.
    ZorbelnkonstruktionAuswerten(e, f.Mitte, z, v);
    r.Bericht = StufungBericht(z, v, r.Gefunden, kBerichtEinfach);
    return r;
}

std::string StufungBericht(const Zorbelntyp& z, const Stufengeschwindigkeittyp& v, bool gefunden,
                           const StufungBerichtFormate& formate, const std::string& anhang)
{
    std::string t;
    AddHTMLHeader(t);
    t += "<table>\r<tr>\r";
    t += Format("<th>%s</th><th>%s</th><th>%s</th><th>%s</th><th>%s</th>",
                {"Vollmasse", "Leermasse", "spez. Impuls", "Geschwindigkeit", "Strukturfaktor"});
    t += "\r</tr>\r";
    double voll = 0;
    // Caps the rows at MaxStufen so that the stage arrays are not read past their last place.
    const int n = z.Stufenzahl < MaxStufen ? z.Stufenzahl : MaxStufen;
    for (int i = 1; i <= n; ++i) {
        t += "<tr>\r";
        t += Format(formate.Stufe, {z.Vollmasse[i], z.Leermasse[i], z.Impuls[i], v[static_cast<std::size_t>(i - 1)],
                                    z.Vollmasse[i] / z.Leermasse[i]});
        t += "\r</tr>\r";
        voll += z.Vollmasse[i];
    }
    t += Format(formate.Gesamt, {voll + z.Nutzlast});
    t += '\r';
    t += Format(formate.Nutzlast, {z.Nutzlast, z.Nutzlast * 100 / voll});
    t += "\r</table>\r";
    if (!gefunden) {
        t += "<p>";
        t += kKeineStufungGefunden;
        t += "</p>\r";
    }
    if (!anhang.empty()) {
        t += anhang;
        t += '\r';
    }
    AddHTMLFooter(t);
    return t;
}

