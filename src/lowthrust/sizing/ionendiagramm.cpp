#include "lowthrust/sizing/ionendiagramm.hpp"

#include <cmath>

#include "core/eingabepruefung.hpp"
#include "core/ganzzahl.hpp"
#include "core/keepalive.hpp"
#include "core/pruefung.hpp"
#include "core/zahlenformat.hpp"
#include "lowthrust/sizing/auslegung.hpp"

const std::array<const char*, kIonendiagrammModi> IonendiagrammModi = {
    "Spezi. Impuls → Nutzlast",    "Spezi.Impuls → Gesamtmasse",   "Spezi.Impuls → Dauer",
    "Dauer → Nutzlast",            "Dauer → Gesamtmasse",          "Dauer → Spezi.Impuls",
    "Nutzlasr → Spezi.impuls",     "Nutzlast → Dauer",             "Nutzlast → Gesamtmasse",
    "Triebwerkszahl → Dauer",      "Triebwerkszahl → Nutzlast",    "Triebwerkszahl → Gesamtmasse",
    "Solararray → Spezi. Impuls",  "Solararray → Dauer",           "Solararray → Nutzlast"};

IonendiagrammModusFelder IonendiagrammModusWahl(int modus)
{
    // The modes come in groups of three that vary the same quantity.
    struct Gruppe {
        const char* feld;  // the field the group disables
        const char* start;
        const char* ende;
    };
    static constexpr Gruppe gruppen[] = {
        {"spez_impuls", "Spezifischer Impuls Start:", "Spezifischer Impuls Ende:"},
        {"reisedauer", "Betriebsdauer Start:", "Betriebsdauer Ende:"},
        {"nutzlast", "Nutzlast Start:", "Nutzlast Ende:"},
        {"Triebwerksanzahl", "Triebwerkszahl Start:", "Triebwerkszahl Ende:"}};
    IonendiagrammModusFelder f;
    if (modus < 0 || modus > 11)
        return f;
    const Gruppe& g = gruppen[modus / 3];
    const std::string feld = g.feld;
    f.spez_impuls = feld != "spez_impuls";
    f.reisedauer = feld != "reisedauer";
    f.nutzlast = feld != "nutzlast";
    // Mode 2 (duration over exhaust velocity) finds the engine count itself.
    f.Triebwerksanzahl = feld != "Triebwerksanzahl" && modus != 2;
    f.Startlabel = g.start;
    f.Endlabel = g.ende;
    return f;
}

namespace {

constexpr double kAE = 149.59287;           // 1 AU in millions of km
constexpr std::int64_t kMaxTriebwerke = 10000;
constexpr int kMaxDurchgaenge = 1000;

// The step of the swept quantity per mode.
double schritt(int modus)
{
    if (modus <= 2)
        return 100;
    if (modus >= 6 && modus <= 8)
        return 10;
    return 1;
}

bool nutzt_sla(int modus) { return modus <= 11; }
bool sucht_dauer(int modus) { return modus <= 1 || modus == 6 || modus == 8; }

}  // namespace

Eingabefehler IonendiagrammPruefen(const IonendiagrammEingabe& e)
{
    using namespace eingabepruefung;
    const int m = e.Modus;
    if (m < 0 || m >= kIonendiagrammModi)
        return {};
    if (Eingabefehler f = ErsterFehler({
            Positiv(e.spez_impuls, "spez_impuls", "Der spezifische Impuls"),
            NichtNegativ(e.Triebwerksanzahl, "Triebwerksanzahl", "Die Triebwerkszahl"),
            Positiv(e.schub, "schub", "Der Schub"),
            NichtNegativ(e.gewicht, "gewicht", "Das Gewicht je Triebwerk"),
            NichtNegativ(e.tankanteil, "tankanteil", "Der Tankmassenanteil"),
            NichtNegativ(e.strukturen, "strukturen", "Die Strukturmasse"),
            NichtNegativ(e.nutzlast, "nutzlast", "Die Nutzlast"),
            Positiv(e.gesamtgewicht, "gesamtgewicht", "Das Gesamtgewicht"),
            nutzt_sla(m) ? Positiv(e.sla, "sla", "Die Leistungsdichte bei der Erde") : Zahl(e.sla, "sla", "Die Leistungsdichte bei der Erde"),
            Positiv(e.stromverbrauch, "stromverbrauch", "Der Strom je Triebwerk"),
            Positiv(e.sonnenlicht, "sonnenlicht", "Der Sonnenlichtanteil"),
            Positiv(e.dist, "dist", "Die Distanz"),
            NichtNegativ(e.verde, "verde", "Die Geschwindigkeitsänderung"),
            sucht_dauer(m) ? Positiv(e.reisedauer, "reisedauer", "Die gewünschte Reisedauer")
                           : Zahl(e.reisedauer, "reisedauer", "Die gewünschte Reisedauer"),
            Zahl(e.StartTabelle, "StartTabelle", "Der Startwert"),
            Zahl(e.EndTabelle, "EndTabelle", "Der Endwert"),
        }))
        return f;
    if (e.Triebwerksanzahl != std::trunc(e.Triebwerksanzahl))
        return {"Die Triebwerkszahl muss eine ganze Zahl sein.", "Triebwerksanzahl"};
    if ((m <= 2 || m >= 12) && !(e.StartTabelle > 0))
        return {m <= 2 ? "Der spezifische Impuls am Start muss größer als 0 sein."
                       : "Die Leistungsdichte am Start muss größer als 0 sein.",
                "StartTabelle"};
    return ionen::SchrittzahlPruefen(e.StartTabelle, e.EndTabelle, schritt(m), "EndTabelle", "Der Bereich");
}

namespace {

// The working fields of a run, filled from the inputs.
struct Arbeit {
    std::int64_t Triebwerkszahl = 0;
    double Triebswerkgewicht = 0;  // mass per counted engine of modes 0 and 1
    double F0 = 0, c0 = 0, sigma = 0, k = 0, ms = 0, dv = 0, Zeit = 0, P = 0, M = 0, N = 0;
    double s = 0, D = 0, gewicht = 0, dist = 0;

    explicit Arbeit(const IonendiagrammEingabe& e)
    {
        Triebwerkszahl = Trunc(e.Triebwerksanzahl);
        Triebswerkgewicht = e.gewicht * static_cast<double>(Triebwerkszahl);
        F0 = e.schub;
        c0 = e.spez_impuls;
        dist = e.dist;
        sigma = solfaktor(e.sla);
        k = e.tankanteil;
        ms = e.strukturen;
        dv = e.verde;
        s = e.sonnenlicht;
        D = e.reisedauer;
        Zeit = e.reisedauer * s / 100 * ionen::kTag;
        P = e.stromverbrauch;
        M = e.gesamtgewicht;
        N = e.nutzlast;
        gewicht = e.gewicht;
    }
    // F1: the array's power density at the distance.
    double solfaktor(double w_erde) const { return w_erde * (kAE / dist) * (kAE / dist); }
    // F3: one engine with its share of the generator.
    double u() const { return gewicht + P / sigma; }
    // F2
    double G(std::int64_t n) const { return static_cast<double>(n) * P / sigma; }
    // F4
    double mp(double masse, double c) const { return masse - masse / std::exp(dv / c); }
    // F8: days, stretched by the share of time in sunlight.
    double T(double treibstoff, double fluss) const { return treibstoff / fluss / ionen::kTag / s * 100; }
};

// One result row: exhaust velocity, engine count, thrust, propellant,
// tanks, generator, payload, total mass, duration.
struct Zeile {
    double c = 0;
    std::int64_t n = 0;
    double F = 0, mp = 0, mt = 0, G = 0, Nutzlast = 0, M = 0, T = 0;
};

class Ausgabe {
public:
    Ausgabe(erg::TErgebnisTabelle& tab, ChartSerie& serie) : tab_(tab), serie_(serie) {}
    // The point (x, y) and, at the cadence (0: every step), the row; nothing
    // without an engine or with a value that is no number.
    void punkt(double x, double y, const Zeile& z, std::int64_t kadenz)
    {
        if (z.n <= 0 || !AlleEndlich({x, y, z.c, z.F, z.mp, z.mt, z.G, z.Nutzlast, z.M, z.T}))
            return;
        serie_.AddXY(x, y);
        if (kadenz == 0 || ionen::Vielfaches(x, kadenz))
            erg::AddGridRow(tab_, {z.c, static_cast<long long>(z.n), z.F, z.mp, z.mt, z.G, z.Nutzlast, z.M, z.T});
    }

private:
    erg::TErgebnisTabelle& tab_;
    ChartSerie& serie_;
};

// The common frame: x from `start` by `schritt` while x < `ende`; `f(x)`
// returns false to end the sweep. False when the stop flag ended it.
template <class F>
bool sweep(double start, double ende, double schritt, F&& f)
{
    long long i = 0;
    for (double x = start; x < ende && i <= ionen::kMaxSchritte; x += schritt, ++i) {
        if (!f(x))
            break;
        KeepAlive();
        if (SimulationAbgebrochen())
            return false;
    }
    return true;
}

// Raises n = 1, 2, ... until `genug(n)` is true; 0 when it never is within
// kMaxTriebwerke engines or `genug` finds no number (it returns nullopt).
template <class F>
std::int64_t triebwerke_suchen(F&& genug)
{
    for (std::int64_t n = 1; n <= kMaxTriebwerke; ++n) {
        const int r = genug(n);  // 1 enough, 0 not yet, -1 no number
        if (r > 0)
            return n;
        if (r < 0)
            return 0;
    }
    return 0;
}

// The first n = 1, 2, ... at which `genug(n)` holds, for a `genug` that
// stays true from there on: found by doubling and bisection, so a count of
// millions of engines takes a few dozen evaluations; 0 when it does not hold
// below 2^50 engines.
template <class F>
std::int64_t triebwerke_suchen_monoton(F&& genug)
{
    constexpr std::int64_t kGrenze = std::int64_t{1} << 50;
    std::int64_t unten = 0, oben = 1;  // genug(unten) does not hold (0 is never tried)
    while (!genug(oben)) {
        if (oben >= kGrenze)
            return 0;
        unten = oben;
        oben *= 2;
    }
    return ionen::ErsteGueltige(unten, oben, genug);
}

int unter(double T, double grenze)
{
    if (std::isnan(T))
        return -1;
    return T < grenze ? 1 : 0;
}

struct Titel {
    const char* serie;
    const char* chart;
    const char* unten;
    const char* links;
};

constexpr Titel kTitel[kIonendiagrammModi] = {
    {"Nutzlast", "Nutzlast bei %d Tagen Reisedauer, %d kg Startmasse", "Spezifischer Impuls [m/s]", "Nutzlast [kg]"},
    {"Gesamtmasse", "Gesamtmasse bei %d Tagen Reisedauer, %d kg Nutzlast", "Spezifischer Impuls [m/s]",
     "Gesamtmasse [kg]"},
    {"Dauer", "Dauer bei %d kg Gesamtmasse und %d kg Nutzlast", "Spezifischer Impuls [m/s]", "Dauer [Tage]"},
    {"Dauer", "Nutzlast bei spez impuls %d m/s, %d kg Gesamtmasse", "Reisedauer [Tage]", "Nutzlast [kg]"},
    {"Dauer", "Startmasse bei spez impuls %d m/s, %d kg Nutzlastgewicht", "Reisedauer [Tage]", "Startmasse [kg]"},
    {"Dauer", "Spez impuls bei Gesamtmasse %d kg, %d kg Nutzlastgewicht", "Reisedauer [Tage]", "Spez. Impuls [m/s]"},
    {"Dauer", "Nutzlast bei %d kg Gesamtmasse und %d Tagen Dauer", "Nutzlast [kg]", "spez. Impuls [m/s]"},
    {"Dauer", "Reisedauer bei %d kg Gesamtmasse und %d kg Nutzlast", "Nutzlast [kg]", "Dauer [Tage]"},
    {"Dauer", "Gesamtmasse bei %d kg Gesamtmasse und %d Tagen Reisedauer", "Nutzlast [kg]", "Gesamtmasse [kg]"},
    {"Dauer", "Reisedauer bei %d m/s Impuls und %d kg Nutzlast", "Anzahl Triebwerke", "Dauer [Tage]"},
    {"Dauer", "Nutzlast bei %d m/s Impuls und %d kg Gesamtmasse", "Anzahl Triebwerke", "Dauer [Tage]"},
    {"Dauer", "Gesamtmasse bei %d m/s Impuls und %d kg Nutzlast", "Anzahl Triebwerke", "Dauer [Tage]"},
    {"Dauer", "Nutzlast bei %d kg Nutzlast und %d kg Gesamtmasse", "Solargenerator [W/kg]", "Spez. Impuls [m/s]"},
    {"Dauer", "Nutzlast bei %d m/s Impuls und %d kg Nutzlast", "Solar Array [W/kg]", "Dauer [Tage]"},
    {"Dauer", "Nutzlast bei %d m/s Impuls und %d kg Gesamtmasse", "Solargenerator [W/kg]", "Dauer [Tage]"},
};

// ---- the fifteen modes ----------------------------------------------------
// Each returns false when the stop flag ended it; `titelwerte` gets the two
// values of the chart title.

using Werte = std::array<double, 2>;

bool impuls_nutzlast(const IonendiagrammEingabe& e, Arbeit& w, Ausgabe& aus, Werte& t)
{
    t = {w.D, e.gesamtgewicht};
    return sweep(e.StartTabelle, e.EndTabelle, 100, [&](double c) {
        const double mp = w.mp(w.M, c), mt = w.k * mp;
        Zeile z{c, 0, 0, mp, mt, 0, 0, w.M, 0};
        z.n = triebwerke_suchen([&](std::int64_t n) {
            const double dn = static_cast<double>(n);
            z.F = dn * w.F0 / c * w.c0;
            z.G = w.G(n);
            z.Nutzlast = w.M - z.G - mt - mp - w.ms - dn * w.Triebswerkgewicht;
            z.T = w.T(mp, z.F / c);
            return unter(z.T, w.D);
        });
        aus.punkt(c, z.Nutzlast, z, 1000);
        return true;
    });
}

bool impuls_gesamtmasse(const IonendiagrammEingabe& e, Arbeit& w, Ausgabe& aus, Werte& t)
{
    t = {w.D, w.N};
    return sweep(e.StartTabelle, e.EndTabelle, 100, [&](double c) {
        double M = w.M, nutzlast = 0;
        Zeile z;
        for (std::int64_t n = 1;; ++n) {
            const double dn = static_cast<double>(n);
            z.n = n;
            z.F = dn * w.F0 / c * w.c0;
            z.mp = w.mp(M, c);
            z.mt = w.k * z.mp;
            z.G = w.G(n);
            z.T = w.T(z.mp, z.F / c);
            nutzlast = M - z.G - z.mt - z.mp - w.ms - dn * w.Triebswerkgewicht;
            if (nutzlast < 0)
                break;
            const double abweichung = std::fabs(nutzlast - w.N);
            if (abweichung > 20)
                M = M * w.N / nutzlast;
            // After 101 engines the total mass stays as it is.
            if (z.T < w.D || abweichung <= 20 || n >= 101)
                break;
        }
        z.c = c;
        z.Nutzlast = w.N;
        z.M = M;
        if (nutzlast > 0)
            aus.punkt(c, M, z, 1000);
        return true;
    });
}

bool impuls_dauer(const IonendiagrammEingabe& e, Arbeit& w, Ausgabe& aus, Werte& t)
{
    t = {w.M, w.N};
    const double u = w.u();
    return sweep(e.StartTabelle, e.EndTabelle, 100, [&](double c) {
        double mp = w.mp(w.M, c), mt = w.k * mp;
        const double a = w.M - w.N - w.ms - mt - mp;
        if (!(a > u))
            return true;
        const std::int64_t n = Trunc(a / u);
        const double dn = static_cast<double>(n);
        const double F = dn * w.F0 / c * w.c0;
        const double G = w.G(n);
        // The total rebuilt from the engines that fit, and its propellant.
        const double M2 = w.N + w.ms + mt + mp + dn * u;
        mp = w.mp(M2, c);
        mt = w.k * mp;
        const double T = w.T(mp, F / c);
        aus.punkt(c, T, {c, n, F, mp, mt, G, w.N, M2, T}, 1000);
        return true;
    });
}

bool dauer_nutzlast(const IonendiagrammEingabe& e, Arbeit& w, Ausgabe& aus, Werte& t)
{
    t = {w.c0, w.M};
    const double mp = w.mp(w.M, w.c0), mt = w.k * mp;
    return sweep(e.StartTabelle, e.EndTabelle, 1, [&](double x) {
        Zeile z{w.c0, 0, 0, mp, mt, 0, 0, w.M, 0};
        z.n = triebwerke_suchen([&](std::int64_t n) {
            z.F = static_cast<double>(n) * w.F0;
            z.T = w.T(mp, z.F / w.c0);
            return unter(z.T, x);
        });
        z.G = w.G(z.n);
        z.Nutzlast = w.M - z.G - mt - mp - w.ms - static_cast<double>(z.n) * w.gewicht;
        aus.punkt(x, z.Nutzlast, z, 10);
        return true;
    });
}

// One pass of modes 4 and 5: the engines for the duration limit x at the
// mass M and exhaust velocity c, and the payload left (n = 0 when none
// reaches the limit).
Zeile dauer_durchgang(const Arbeit& w, double M, double c, double x)
{
    Zeile z{c, 0, 0, w.mp(M, c), 0, 0, 0, M, 0};
    z.mt = w.k * z.mp;
    z.n = triebwerke_suchen([&](std::int64_t n) {
        z.F = static_cast<double>(n) * w.F0;
        z.T = w.T(z.mp, z.F / c);
        return unter(z.T, x);
    });
    z.G = w.G(z.n);
    z.Nutzlast = M - z.G - z.mt - z.mp - w.ms - static_cast<double>(z.n) * w.gewicht;
    return z;
}

bool dauer_gesamtmasse(const IonendiagrammEingabe& e, Arbeit& w, Ausgabe& aus, Werte& t)
{
    t = {w.c0, w.N};
    return sweep(e.StartTabelle, e.EndTabelle, 1, [&](double x) {
        double M = w.M;
        Zeile z;
        for (int i = 1;; ++i) {
            z = dauer_durchgang(w, M, w.c0, x);
            if (z.n == 0 || z.Nutzlast < 0)
                break;
            const double abweichung = std::fabs(z.Nutzlast - w.N);
            if (abweichung > 20)
                M = M * w.N / z.Nutzlast;
            if (abweichung <= 20 || i > 20)
                break;
        }
        z.M = M;
        if (z.Nutzlast > 0)
            aus.punkt(x, M, z, 10);
        return true;
    });
}

bool dauer_impuls(const IonendiagrammEingabe& e, Arbeit& w, Ausgabe& aus, Werte& t)
{
    t = {w.M, w.N};
    return sweep(e.StartTabelle, e.EndTabelle, 1, [&](double x) {
        double c = w.c0;
        Zeile z;
        for (int i = 1;; ++i) {
            z = dauer_durchgang(w, w.M, c, x);
            if (z.n == 0 || z.Nutzlast < 0)
                break;
            const double abweichung = std::fabs(z.Nutzlast - w.N);
            if (abweichung > 20)
                c = w.N * c / z.Nutzlast;
            if (abweichung <= 20 || i > 20)
                break;
        }
        z.c = c;
        if (c != w.c0 && c < 200000)
            aus.punkt(x, c, z, 10);
        return true;
    });
}

bool nutzlast_impuls(const IonendiagrammEingabe& e, Arbeit& w, Ausgabe& aus, Werte& t)
{
    t = {w.M, w.D};
    const double u = w.u();
    double T_letzt = w.D;
    return sweep(e.StartTabelle, e.EndTabelle, 10, [&](double x) {
        double c = w.c0;
        Zeile z{c, 1, w.F0, 0, 0, 0, x, w.M, 0};
        // Only a pass that computed a duration gives a point.
        bool gerechnet = false;
        for (int i = 0; i < kMaxDurchgaenge; ++i) {
            c = c * w.D / T_letzt;
            z.c = c;
            z.mp = w.mp(w.M, c);
            z.mt = w.k * z.mp;
            const double a = w.M - x - w.ms - z.mt - z.mp;
            gerechnet = false;
            if (a < 0)
                break;
            z.n = Trunc(a / u);
            if (z.n <= 0)
                break;
            z.F = static_cast<double>(z.n) * w.F0 / c * w.c0;
            const double T = w.T(z.mp, z.F / c);
            if (!std::isfinite(T))
                break;
            T_letzt = T;
            gerechnet = true;
            if (!(c >= 10000 && c <= 200000 && std::fabs(T - w.D) >= 10))
                break;
        }
        z.G = w.G(z.n);
        z.T = T_letzt;
        if (gerechnet && c > 10000 && c < 200000 && std::fabs(T_letzt - w.D) < 10)
            aus.punkt(x, c, z, 100);
        return true;
    });
}

bool nutzlast_dauer(const IonendiagrammEingabe& e, Arbeit& w, Ausgabe& aus, Werte& t)
{
    t = {w.M, w.N};
    const double u = w.u();
    const double mp = w.mp(w.M, w.c0), mt = w.k * mp;
    return sweep(e.StartTabelle, e.EndTabelle, 10, [&](double x) {
        const double a = w.M - x - w.ms - mt - mp;
        // The first payload that leaves no mass for engines ends the sweep.
        if (a < 0)
            return false;
        const std::int64_t n = Trunc(a / u);
        const double F = static_cast<double>(n) * w.F0;
        const double T = w.T(mp, F / w.c0);
        if (a > 0)
            aus.punkt(x, T, {w.c0, n, F, mp, mt, w.G(n), x, w.M, T}, 100);
        return true;
    });
}

bool nutzlast_gesamtmasse(const IonendiagrammEingabe& e, Arbeit& w, Ausgabe& aus, Werte& t)
{
    const double u = w.u();
    double M_letzt = w.M;
    const bool weiter = sweep(e.StartTabelle, e.EndTabelle, 10, [&](double x) {
        double M = w.M, T = 0, a = 0;
        Zeile z{w.c0, 1, w.F0, 0, 0, 0, x, M, 0};
        bool gerechnet = true;
        int i = 0;
        for (int durchgang = 0; durchgang < kMaxDurchgaenge; ++durchgang) {
            z.mp = w.mp(M, w.c0);
            z.mt = w.k * z.mp;
            a = M - x - w.ms - z.mt - z.mp;
            if (a < 0) {
                // Too little mass for the payload: more total mass, uncounted.
                M += 2 * std::fabs(a);
            } else {
                z.n = Trunc(a / u);
                gerechnet = z.n > 0;
                if (!gerechnet)
                    break;
                z.F = static_cast<double>(z.n) * w.F0;
                T = w.T(z.mp, z.F / w.c0);
                // The engine share rescaled to the wanted duration.
                if (std::fabs(w.D - T) > 1)
                    M = M - a + a * T / w.D;
                ++i;
            }
            if (!(std::fabs(w.D - T) >= 1 && i <= 20) || !std::isfinite(M))
                break;
        }
        M_letzt = M;
        z.G = w.G(z.n);
        z.M = M;
        z.T = T;
        if (gerechnet && a > 0)
            aus.punkt(x, M, z, 100);
        return true;
    });
    t = {M_letzt, w.D};
    return weiter;
}

bool triebwerke_dauer(const IonendiagrammEingabe& e, Arbeit& w, Ausgabe& aus, Werte& t)
{
    t = {w.c0, w.N};
    const double u = w.u();
    // Propellant and tanks take this share of the total mass. From 1 on no
    // finite total holds them: each pass adds more than the last, the
    // iteration never settles, and no engine count gives a point.
    if (!((1 + w.k) * w.mp(1, w.c0) < 1))
        return true;
    double M = w.M;  // carries over from one engine count to the next
    return sweep(static_cast<double>(Trunc(e.StartTabelle)), e.EndTabelle, 1, [&](double x) {
        const std::int64_t n = Trunc(x);
        Zeile z{w.c0, n, 0, 0, 0, 0, w.N, 0, 0};
        // The iteration converges; a share close to 1 settles slowly, and
        // after the last pass its values are plotted as they are (as the
        // capped corrections of the other modes).
        for (int i = 0; i < kMaxDurchgaenge; ++i) {
            const double M_alt = M;
            z.mp = w.mp(M, w.c0);
            z.mt = w.k * z.mp;
            M = x * u + w.N + w.ms + z.mt + z.mp;
            if (std::fabs(M - M_alt) < u)
                break;
        }
        z.F = x * w.F0;
        z.T = w.T(z.mp, z.F / w.c0);
        z.G = w.G(n);
        z.M = M;
        aus.punkt(x, z.T, z, 0);
        return true;
    });
}

bool triebwerke_nutzlast(const IonendiagrammEingabe& e, Arbeit& w, Ausgabe& aus, Werte& t)
{
    t = {w.c0, w.M};
    const double u = w.u();
    return sweep(static_cast<double>(Trunc(e.StartTabelle)), e.EndTabelle, 1, [&](double x) {
        const std::int64_t n = Trunc(x);
        const double mp = w.mp(w.M, w.c0), mt = w.k * mp;
        w.N = w.M - x * u - w.ms - mt - mp;
        const double F = x * w.F0;
        const double T = w.T(mp, F / w.c0);
        aus.punkt(x, w.N, {w.c0, n, F, mp, mt, w.G(n), w.N, w.M, T}, 0);
        return true;
    });
}

bool triebwerke_gesamtmasse(const IonendiagrammEingabe& e, Arbeit& w, Ausgabe& aus, Werte& t)
{
    t = {w.c0, w.N};
    const double u = w.u();
    return sweep(static_cast<double>(Trunc(e.StartTabelle)), e.EndTabelle, 1, [&](double x) {
        const std::int64_t n = Trunc(x);
        // One substitution step; the new total is the start of the next count.
        const double mp = w.mp(w.M, w.c0), mt = w.k * mp;
        w.M = x * u + w.N + w.ms + mt + mp;
        const double F = x * w.F0;
        const double T = w.T(mp, F / w.c0);
        aus.punkt(x, w.M, {w.c0, n, F, mp, mt, w.G(n), w.N, w.M, T}, 0);
        return true;
    });
}

bool solar_impuls(const IonendiagrammEingabe& e, Arbeit& w, Ausgabe& aus, Werte& t)
{
    t = {e.nutzlast, w.M};
    const double A = w.M - w.N - w.ms;
    return sweep(e.StartTabelle, e.EndTabelle, 1, [&](double x) {
        w.sigma = w.solfaktor(x);
        const double u = w.u();
        // ImpulsAuswerten: false when no engine fits.
        Zeile z;
        auto auswerten = [&](double c, double& Ts) {
            z.c = c;
            z.mp = w.mp(w.M, c);
            z.mt = w.k * z.mp;
            z.n = Trunc((A - z.mp - z.mt) / u);
            if (z.n <= 0)
                return false;
            z.F = w.F0 / c * w.c0 * static_cast<double>(z.n);
            Ts = z.mp / (z.F / c) / w.s * 100;
            return true;
        };
        double bestes_T = 1e10, bestes_c = 10000, c = 9000, Ts = 0;
        do {
            c += 100;
            if (auswerten(c, Ts) && Ts < bestes_T) {
                bestes_T = Ts;
                bestes_c = c;
            }
        } while (!(c > 200000));
        if (auswerten(bestes_c, Ts)) {
            z.G = w.G(z.n);
            z.Nutzlast = w.M - static_cast<double>(z.n) * u - w.ms - z.mt - z.mp;
            w.N = z.Nutzlast;
            z.M = w.M;
            z.T = Ts / ionen::kTag;
            aus.punkt(x, bestes_c, z, 10);
        }
        return true;
    });
}

bool solar_dauer(const IonendiagrammEingabe& e, Arbeit& w, Ausgabe& aus, Werte& t)
{
    t = {w.c0, w.N};
    const double mp0 = w.mp(w.M, w.c0);
    const double A = w.M - w.N - mp0 - w.k * mp0 - w.ms;
    return sweep(e.StartTabelle, e.EndTabelle, 1, [&](double x) {
        w.sigma = w.solfaktor(x);
        const double u = w.u();
        const std::int64_t n = Trunc(A / u);
        const double M2 = w.M - A + static_cast<double>(n) * u;
        const double mp = w.mp(M2, w.c0), mt = w.k * mp;
        const double F = static_cast<double>(n) * w.F0;
        const double T = w.T(mp, F / w.c0);
        aus.punkt(x, T, {w.c0, n, F, mp, mt, w.G(n), w.N, M2, T}, 0);
        return true;
    });
}

bool solar_nutzlast(const IonendiagrammEingabe& e, Arbeit& w, Ausgabe& aus, Werte& t)
{
    t = {w.c0, w.M};
    const double mp = w.mp(w.M, w.c0), mt = w.k * mp;
    return sweep(e.StartTabelle, e.EndTabelle, 1, [&](double x) {
        w.sigma = w.solfaktor(x);
        const double u = w.u();
        Zeile z{w.c0, 0, 0, mp, mt, 0, 0, w.M, 0};
        double Ts = 0;
        auto auswerten = [&](std::int64_t n) {
            z.F = static_cast<double>(n) * w.F0;
            Ts = mp / (z.F / w.c0) / w.s * 100;
            z.Nutzlast = w.M - static_cast<double>(n) * u - w.ms - mt - mp;
        };
        // More engines while the burn takes longer than the budget and a
        // further engine still fits into the payload. Burn time and payload
        // only fall with n, so the first count that stops is searched by
        // bisection: a large probe may need far more engines than the other
        // searches allow.
        z.n = triebwerke_suchen_monoton([&](std::int64_t n) {
            auswerten(n);
            return !(Ts >= w.Zeit && z.Nutzlast >= u);
        });
        if (z.n > 0)
            auswerten(z.n);
        z.G = w.G(z.n);
        z.T = Ts / ionen::kTag;
        w.N = z.Nutzlast;
        aus.punkt(x, z.Nutzlast, z, 10);
        return true;
    });
}

using Modus = bool (*)(const IonendiagrammEingabe&, Arbeit&, Ausgabe&, Werte&);
constexpr Modus kModi[kIonendiagrammModi] = {
    impuls_nutzlast,  impuls_gesamtmasse,  impuls_dauer,          dauer_nutzlast, dauer_gesamtmasse,
    dauer_impuls,     nutzlast_impuls,     nutzlast_dauer,        nutzlast_gesamtmasse, triebwerke_dauer,
    triebwerke_nutzlast, triebwerke_gesamtmasse, solar_impuls,     solar_dauer,    solar_nutzlast};

}  // namespace

bool IonendiagrammErstellen(const IonendiagrammEingabe& e, erg::TErgebnisTabelle& tab, ChartDaten& chart)
{
    FehlerWerfen(IonendiagrammPruefen(e));
    chart.serien.clear();
    ChartSerie serie;
    serie.art = ChartSerienArt::Linie;
    erg::SetGridHeader(tab, {"Spez. Impuls\r[m/s]", "Abzahl", "Schub\rN", "Treibstoff\rkg", "Tanks\rkg",
                             "Solargenerator\rkg", "Nutzlast\rkg", "Gesamtgewicht\rkg", "Dauer\rTage"});
    tab.SetFixedCols(0);
    bool fertig = true;
    const int m = e.Modus;
    if (m >= 0 && m < kIonendiagrammModi) {
        Arbeit w(e);
        Ausgabe aus(tab, serie);
        Werte t{};
        const Titel& titel = kTitel[m];
        serie.titel = titel.serie;
        fertig = kModi[m](e, w, aus, t);
        chart.SetTitel(zahlen::Format(titel.chart, {static_cast<long long>(Trunc(t[0])),
                                                    static_cast<long long>(Trunc(t[1]))}));
        chart.unten.titel = titel.unten;
        chart.links.titel = titel.links;
        if (m >= 9 && m <= 11) {
            chart.rechts.titel = m == 10 ? "Nutzlast [kg]" : "Gesamtmasse [kg]";
            chart.rechts.sichtbar = true;
            // Payload and total mass are measured on the axis of their title.
            serie.rechte_achse = m != 9;
        }
    }
    chart.titel_groesse = 15;
    chart.unten.schriftgroesse = chart.links.schriftgroesse = chart.rechts.schriftgroesse = 12;
    chart.legende_groesse = 14;
    chart.legende = LegendenAusrichtung::Unten;
    chart.legende_sichtbar = false;
    chart.serien.push_back(std::move(serie));
    return fertig;
}
