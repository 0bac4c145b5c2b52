/*
 * Searches for the best split when stage masses come from the structure model instead of fixed
 * ratios. Payload and masses depend on each other, so each candidate split is itself an iteration:
 * StufungModellieren sizes the stages for an assumed payload, NutzlastFuerGeschwindigkeit corrects
 * the payload, and this repeats until the change is small. The surrounding grid search and the
 * report are shared with the simple optimiser. As one evaluation is costly, the check limits the
 * size of the first pass beforehand.
 */
#include "vehicles/staging/zorbelnkonstruktion_genau.hpp"

#include "core/zahlenformat.hpp"
#include "core/eingabepruefung.hpp"
#include "vehicles/model/html_zorbel.hpp"
#include "vehicles/staging/teilersuche.hpp"

#include <algorithm>
#include <cmath>

using zahlen::Format;

const StufungBerichtFormate kBerichtGenau = {
    "<td>%.1n kg</td><td>%.1n kg</td><td>%.1n m/s</td><td>%.1n m/s</td><td>%.2n</td>",
    "<tr><td>Gesamtstartmasse:</td><td>%.1f kg</td></tr>",
    "<tr><td>Nutzlast:</td><td>%.1f kg</td><td>= %.1f Prozent der Startmasse</td></tr>",
};

namespace {

constexpr double kSchritt = 0.5;

// Counts the loop values below the strict upper bound: 2 to 8 gives 12, and 2 to 4.2 gives
// ceil(4.4) = 5, namely 2, 2.5, 3, 3.5 and 4.
double werte_bis_oben(double unten, double oben)
{
    return oben > unten ? std::ceil((oben - unten) / kSchritt) : 0.0;
}

}  // namespace

double ErsterDurchlaufAuswertungen(const ZorbelnkonstruktionGenauEingabe& e)
{
    double produkt = 1, groesste = 0;
    for (int j = 0; j < e.Stufen() - 1; ++j) {
        const auto k = static_cast<std::size_t>(j);
        const double n = werte_bis_oben(e.kteiler[k], e.gteiler[k]);
        produkt *= n;
        groesste = std::max(groesste, n);
    }
    // One empty range makes the product 0 although other loops still turn: counts of 12 and 0 give
    // 12. The default bounds with three stages give 12 * 8 = 96.
    return std::max(produkt, groesste);
}

Eingabefehler ZorbelnkonstruktionGenauPruefen(const ZorbelnkonstruktionGenauEingabe& e)
{
    using namespace eingabepruefung;
    if (e.Stufenzahl < 0 || e.Stufenzahl > 3)
        return {"Bitte Stufenzahl wählen!", "Stufenzahl"};
    const int n = e.Stufen();
    if (Eingabefehler f = Zahl(e.Startmasse, "Startmasse", "Der Treibstoff der Stufe 1"))
        return f;
    if (e.Startmasse < 1000)
        return {kMindestensTreibstoff, "Startmasse"};
    if (Eingabefehler f = ImpulseUndTeilerPruefen(n, e.impuls, e.kteiler, e.gteiler))
        return f;
    if (Eingabefehler f = Positiv(e.geschwindigkeit, "geschwindigkeit", "Die Zielgeschwindigkeit"))
        return f;
    // Comes after the divider check, so the bounds counted here are already known to be positive.
    // Only the first pass needs this limit, because later windows hold about 20 values per pair
    // whatever the bounds were.
    const double auswertungen = ErsterDurchlaufAuswertungen(e);
    if (auswertungen > static_cast<double>(kMaxErsterDurchlauf)) {
        // The field of the pair with the widest range is the one to narrow.
        int breiteste = 1;
        double breite = 0;
        for (int j = 1; j < n; ++j) {
            const auto k = static_cast<std::size_t>(j - 1);
            const double w = werte_bis_oben(e.kteiler[k], e.gteiler[k]);
            // On a tie the lower-numbered pair stays selected, as only a strictly larger count
            // replaces it.
            if (j == 1 || w > breite) {
                breiteste = j;
                breite = w;
            }
        }
        return {Format("Der erste Suchlauf bräuchte %.0n Auswertungen (Teiler in Schritten von 0,5); "
                       "höchstens %.0n sind möglich. Bitte wählen Sie engere Grenzen der Teiler.",
                       {auswertungen, static_cast<double>(kMaxErsterDurchlauf)}),
                Nummeriert("gteiler", breiteste)};
    }
    return {};
}

void StufungModellieren(const ZorbelnkonstruktionGenauEingabe& e, const std::array<double, 4>& d, Zorbelntyp& z,
                        Stufenstrukturtyp& s, std::string* tabellen)
{
    const int n = e.Stufen();
    const double p1 = e.Startmasse;
    auto teiler = [&d](int j) { return d[static_cast<std::size_t>(j - 1)]; };  // d(j), j = 1 ... 4
    // Propellant of stage i: P1 / (d1 * ... * d(i-1)).
    auto treibstoff = [&](int i) {
        // For P1 = 200000 kg and dividers 2 and 4, stage 1 gives 200000, stage 2 gives 100000 and
        // stage 3 gives 25000 kg.
        double p = p1;
        for (int j = 1; j < i; ++j)
            p /= teiler(j);
        return p;
    };
    auto auswerten = [&](int i) {
        // The propellant kind is inferred from the impulse alone: with the defaults, 3000 m/s
        // counts as not hydrogen and 4350 m/s as hydrogen. Exactly 3900 is still not hydrogen.
        s.Wasserstoff = e.impuls[static_cast<std::size_t>(i - 1)] > 3900;
        s.Druckfoerderung = e.druck[static_cast<std::size_t>(i - 1)];
        s.GetrennteTanks = false;
        StufenstrukturBerechnen(s);
        z.Vollmasse[i] = s.Gesamtmasse;
        z.Leermasse[i] = s.Brennschlussmasse;
        if (tabellen) {
            std::string t;
            StufenstrukturHTML(i, s, t);
            *tabellen += t;
            *tabellen += '\r';
        }
    };

    // Top stage: carries the payload and its shroud.
    s.LetzteStufe = true;
    s.Treibstoff = treibstoff(n);
    s.Nutzlastspitze = z.Nutzlast;
    s.Schub = (s.Treibstoff + s.Nutzlastspitze) * 0.33 / 100;
    auswerten(n);
    z.Verkleidung = s.Nutzlasthuelle;
    // From here on this field is a running sum of everything carried. For three stages, stage 2
    // gets payload, shroud and stage 3, and stage 1 gets stage 2 on top of that. The stages must
    // therefore be modelled from the top down with the same s.
    s.Nutzlastspitze += s.Nutzlasthuelle;

    // Intermediate stages: thrust from the mass above, estimated with the
    // divider and factor of the stage's place.
    for (int i = n - 1; i >= 2; --i) {
        s.LetzteStufe = false;
        s.Treibstoff = treibstoff(i);
        s.Nutzlastspitze = z.Vollmasse[i + 1] + s.Nutzlastspitze;
        double dk = 0, faktor = 0.009;
        // Stage 2 of a four- or five-stage vehicle takes divider 1 and the larger factor.
        // Otherwise stage 2 of three takes divider 2, stage 3 takes divider 2 and stage 4 takes
        // divider 3. With two stages the loop does not run at all.
        if (i == 2 && n >= 4) {
            dk = teiler(1);
            faktor = 0.011;
        } else {
            dk = n == 3 ? teiler(2) : teiler(i - 1);
        }
        s.Schub = (z.Vollmasse[i + 1] * dk + s.Nutzlastspitze) * faktor;
        auswerten(i);
    }

    // Stage 1.
    s.LetzteStufe = false;
    s.Treibstoff = n == 2 ? p1 : p1 / 1.1;
    s.Nutzlastspitze = z.Vollmasse[2] + s.Nutzlastspitze;
    s.Schub = (1.1 * p1 + s.Nutzlastspitze) * 0.012;
    auswerten(1);
}

double ZorbelnkonstruktionGenauAuswerten(const ZorbelnkonstruktionGenauEingabe& e, const std::array<double, 4>& d,
                                         Zorbelntyp& z, Stufengeschwindigkeittyp& v, std::string* tabellen)
{
    static const Zorbelntyp leer{};
    z = leer;
    const int n = e.Stufen();
    for (int i = 1; i <= n; ++i) {
        z.Impuls[i] = e.impuls[static_cast<std::size_t>(i - 1)];
        z.Anzahl[i] = 1;
    }
    z.Geschwindigkeit = e.geschwindigkeit;
    z.Stufenzahl = n;
    const double toleranz = n <= 3 ? 1 : 10;
    const int durchlaeufe = n <= 4 ? 7 : 6;
    Stufenstrukturtyp s;
    double vorher = 0;
    // Each round models the stages with the payload of the round before, then corrects it using
    // the new masses and fairing. The pass limit ends the loop even if the payload has not
    // settled, so the tolerance is not guaranteed.
    for (int pass = 1;; ++pass) {
        StufungModellieren(e, d, z, s, nullptr);
        vorher = z.Nutzlast;
        z.Nutzlast = NutzlastFuerGeschwindigkeit(z, v, e.geschwindigkeit, z.Verkleidung);
        if (std::fabs(vorher - z.Nutzlast) < toleranz || pass >= durchlaeufe)
            break;
    }
    // The last correction changed the payload after the masses were computed, so the model runs
    // again to match them. Tables are requested only here; asking for them inside the loop would
    // append a set per round.
    StufungModellieren(e, d, z, s, tabellen);
    return vorher;
}

StufungErgebnis ZorbelnkonstruktionGenauBerechnen(const ZorbelnkonstruktionGenauEingabe& e)
{
    if (Eingabefehler f = ZorbelnkonstruktionGenauPruefen(e))
        throw Rechenfehler(f);
    // Steps of 0.5 whatever the bounds.
    TeilerFenster f =
        ErstesTeilerFenster(e.Stufen() - 1, e.kteiler, e.gteiler, [](double, double) { return kSchritt; });
    StufungErgebnis r;
    Zorbelntyp& z = r.Zorbel;
    Stufengeschwindigkeittyp& v = r.V;
    double best = 0;
    auto bewerten = [&](const std::array<double, 4>& d) {
        const double nutzlast = ZorbelnkonstruktionGenauAuswerten(e, d, z, v, nullptr);
        return StufungBewerten(z, v, nutzlast, e.geschwindigkeit);
    };
    KeepAliveSofortPruefen();
    for (int pass = 0; pass < 4; ++pass) {
        TeilerDurchlauf(f, best, bewerten);
        TeilerFensterVerengen(f);
    }
    // Uses the window left by the fourth narrowing, with steps of 0.00005 after 0.5, 0.05, 0.005
    // and 0.0005. No narrowing follows, since only the centre is read afterwards.
    TeilerDurchlauf(f, best, bewerten);
    // The result is the best split found, not where the loops stopped.
    r.Teiler = f.Mitte;
    r.Gefunden = best > 0;
    std::string tabellen;
    ZorbelnkonstruktionGenauAuswerten(e, f.Mitte, z, v, &tabellen);
    // StufungBericht ends the appendix with its own CR, so the one after the last table is removed
    // to avoid an empty line.
    if (!tabellen.empty() && tabellen.back() == '\r')
        tabellen.pop_back();
    r.Bericht = StufungBericht(z, v, r.Gefunden, kBerichtGenau, tabellen);
    return r;
}
