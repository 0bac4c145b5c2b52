#include "ascent/landing/landung_atmosphaere.hpp"

#include <algorithm>
#include <cmath>

#include "core/eingabepruefung.hpp"
#include "core/konstanten.hpp"
#include "core/pruefung.hpp"
#include "core/sincos_hoehe.hpp"

const std::array<LandeKoerper, 4> LandeKoerperTabelle = {{
    {"Erde", 5.976e24, 6378000},
    {"Mars", 6.417e23, 3389500},
    {"Venus", 4.875e24, 6051800},
    {"Titan", 1.345e23, 2575000},
}};

namespace {

constexpr double kMaxStarthoehe = 1000000.0;  // m
// Below this drag deceleration a rising craft is taken to be above the air.
constexpr double kKeineLuft = 1e-6;  // m/s^2

// The values a computation takes from the controls.
struct Werte {
    double FlaecheCW = 0;  // drag factor: cw * 0.5 * area
    double GM = 0;
    double Radius = 0;
    double Schub = 0;      // N
    double Leermasse = 0;
    double SpezImpuls = 0;
    double Treibstoff = 0;
    double Auslosehoehe = 0;
    double Abwurfhoehe = 0;
    double Durchmesserkapsel = 0;
    double Starthoehe = 0;
    double Startv = 0;
    double cw = 0;
};

Werte werte(const LandungAtmosphaereEingabe& e, Landemodus modus)
{
    Werte w;
    const double flaeche =
        modus == Landemodus::Gleiter ? e.Durchmesser : M_PI * (e.Durchmesser / 2) * (e.Durchmesser / 2);
    w.FlaecheCW = e.cwValue * 0.5 * flaeche;
    w.cw = e.cwValue;
    const LandeKoerper& k = LandeKoerperTabelle[static_cast<std::size_t>(e.Koerper)];
    w.GM = k.Masse * konst::G;
    w.Radius = k.Radius;
    w.Schub = e.SchubKn * 1000;
    w.Leermasse = e.MasseEdit;
    w.SpezImpuls = e.ImpulsEdit;
    // The glider carries no propellant.
    w.Treibstoff = modus == Landemodus::Gleiter ? 0 : e.Treibstoffmasse;
    w.Auslosehoehe = e.SchubKn;
    w.Abwurfhoehe = e.Treibstoffmasse;
    w.Durchmesserkapsel = e.ImpulsEdit;
    w.Starthoehe = e.Startheight;
    w.Startv = e.Startv;
    return w;
}

double schwere(const Werte& w, double h)
{
    const double r = h + w.Radius;
    return w.GM / (r * r);
}

// The drag deceleration with its sign: it always opposes the motion.
double bremsung(double d, double m, double v) { return v >= 0 ? d / m : -d / m; }

// After a step: false when the descent cannot go on. A craft that rises
// above the air with at least the escape energy never comes back.
bool weiter(const Werte& w, double h, double v, double d_durch_m, double t, long long k, flug::FlugEnde& ende)
{
    if (!std::isfinite(h) || !std::isfinite(v))
        return false;
    if (v < 0 && d_durch_m < kKeineLuft && v * v / 2 - w.GM / (w.Radius + h) >= 0) {
        ende = flug::FlugEnde::Entweicht;
        return false;
    }
    return flug::Zwischenpruefung(k, t, ende);
}

// Drag factor of the capsule alone (mode 0): cw * pi * (d / 2)^2 / 2.
double kapsel_faktor(const Werte& w)
{
    return w.cw * M_PI * (w.Durchmesserkapsel / 2) * (w.Durchmesserkapsel / 2) / 2;
}

// The descent of every mode, recording its points: mode 0 a capsule whose
// parachute opens below one height and is released below another, modes 1
// and 2 a ballistic descent with the craft's own drag factor.
LandeabstiegErgebnis abstieg(const Werte& w, Landemodus modus, Hoehenpunkte& p)
{
    LandeabstiegErgebnis r;
    p.Leeren();
    // About one point per metre below the start: reserved once.
    const std::size_t platz = static_cast<std::size_t>(std::clamp(w.Starthoehe, 0.0, kMaxStarthoehe)) + 16;
    p.Hoehe.reserve(platz);
    p.Geschwindigkeit.reserve(platz);
    p.Zeit.reserve(platz);

    const bool fallschirm = modus == Landemodus::Fallschirm;
    const double k_kapsel = fallschirm ? kapsel_faktor(w) : 0;
    double h = w.Starthoehe, v = w.Startv;
    const double m = fallschirm ? w.Leermasse : w.Leermasse + w.Treibstoff;
    double k = fallschirm ? k_kapsel : w.FlaecheCW;
    double schwelle = w.Starthoehe;
    for (long long n = 1;; ++n) {
        const double dichte = LuftdichteBeiHoehe(h);
        const double d = k * dichte * v * v;
        const double g = schwere(w, h);
        if (d > r.DMax) {
            r.DMax = d;
            r.DMaxHoehe = h;
            r.DMaxV = v;
        }
        r.Dauer += flug::Zeitschritt;
        v += (g - bremsung(d, m, v)) * flug::Zeitschritt;
        h -= v * flug::Zeitschritt;
        if (h < schwelle && p.Hoehe.size() < p.Hoehe.capacity()) {
            p.Hoehe.push_back(h);
            p.Geschwindigkeit.push_back(v);
            p.Zeit.push_back(r.Dauer);
            schwelle -= 1;
        }
        if (fallschirm) {
            if (h < w.Auslosehoehe)
                k = w.FlaecheCW;
            if (h < w.Abwurfhoehe)
                k = k_kapsel;
        }
        if (h < 0)
            break;
        if (!weiter(w, h, v, d / m, r.Dauer, n, r.Ende))
            break;
    }
    r.Landegeschwindigkeit = v;
    return r;
}

// Speed of the first recorded point at or below the height; 0 when that
// point lies exactly at it or there is none.
double geschwindigkeit_bei(const Hoehenpunkte& p, double hoehe)
{
    for (std::size_t i = 0; i < p.Hoehe.size(); ++i) {
        if (p.Hoehe[i] > hoehe)
            continue;
        return p.Hoehe[i] == hoehe ? 0.0 : p.Geschwindigkeit[i];
    }
    return 0.0;
}

struct Angetrieben {
    double v = 0, m = 0, t = 0;
    flug::FlugEnde Ende = flug::FlugEnde::Gelandet;
};

// The powered descent from the ignition height: thrust while propellant is
// left and the craft moves down.
Angetrieben angetrieben(const Werte& w, const Hoehenpunkte& p, double zuendhoehe)
{
    Angetrieben a;
    double h = zuendhoehe;
    a.m = w.Leermasse + w.Treibstoff;
    a.v = geschwindigkeit_bei(p, zuendhoehe);
    const double dm = w.Schub / w.SpezImpuls * flug::Zeitschritt;
    for (long long n = 1;; ++n) {
        const double dichte = LuftdichteBeiHoehe(h);
        const double g = schwere(w, h);
        const double d = w.FlaecheCW * dichte * a.v * a.v;
        if (a.m > w.Leermasse && a.v > 0) {
            a.v += (g - d / a.m - w.Schub / a.m) * flug::Zeitschritt;
            a.m -= dm;
        } else {
            a.v += (g - bremsung(d, a.m, a.v)) * flug::Zeitschritt;
        }
        h -= a.v * flug::Zeitschritt;
        a.t += flug::Zeitschritt;
        if (h < 0)
            break;
        if (!weiter(w, h, a.v, d / a.m, a.t, n, a.Ende))
            break;
    }
    return a;
}

// The search of the ignition height with the lowest landing speed: first
// the heights 0 ... u in tenths, then ever finer brackets around the best.
ZuendSuche zuendsuche(const Werte& w, const Hoehenpunkte& p, double v_ballistisch, std::string& hinweis)
{
    ZuendSuche s;
    const double a = w.Schub / (w.Treibstoff / 2 + w.Leermasse) - schwere(w, 0);
    const double brenndauer = w.Treibstoff * w.SpezImpuls / w.Schub;
    // The engine can only be lit during the descent: no ignition above the
    // start height, on the first level nor in the brackets around the best.
    // (Above it the powered descent would start with the speed of the first
    // recorded point, a state the craft never was in.)
    double oben = std::min(brenndauer * brenndauer * a / 2, w.Starthoehe);
    double unten = 0;
    double schritt = (oben - unten) / 10;
    double beste = v_ballistisch;
    double d = 0;
    if (schritt > 0 && std::isfinite(schritt)) {
        do {
            for (int i = 0;; ++i) {
                const double hz = unten + i * schritt;
                if (!(hz <= oben + schritt * 1e-9))
                    break;
                const Angetrieben l = angetrieben(w, p, hz);
                ++s.Laeufe;
                flug::AbbruchWerfen(l.Ende);
                // A candidate that does not come down (the craft hovers or
                // escapes) ends the search with the best height so far.
                if (l.Ende != flug::FlugEnde::Gelandet) {
                    hinweis = flug::FlugEndeText(l.Ende);
                    schritt = 0;
                    break;
                }
                if (l.v < beste) {
                    beste = l.v;
                    d = hz;
                }
                KeepAlive();
            }
            unten = d - schritt;
            oben = std::min(d + schritt, w.Starthoehe);
            schritt /= 10;
        } while (!(schritt < 1));
    }
    const Angetrieben l = angetrieben(w, p, d);
    flug::AbbruchWerfen(l.Ende);
    s.Hoehe = d;
    s.Restv = l.v;
    s.Resttreibstoff = l.m - w.Leermasse;
    s.Dauer = l.t;
    return s;
}

}  // namespace

Eingabefehler LandungAtmosphaerePruefen(const LandungAtmosphaereEingabe& e, Landemodus modus)
{
    if (e.Koerper < 0 || e.Koerper >= static_cast<int>(LandeKoerperTabelle.size()))
        return {"Wählen sie einen Körper aus!", "Koerper"};
    if (Eingabefehler f = eingabepruefung::Zahlen({e.Durchmesser, e.MasseEdit, e.cwValue, e.SchubKn, e.ImpulsEdit,
                                                   e.Treibstoffmasse, e.Startheight, e.Startv},
                                                  flug::KeineZahl))
        return f;
    // Beyond the common input limit the descent overflows (a cw value, a
    // diameter, an impulse or a start speed of 1E308 gave "NaN" and "INF"
    // rows). The start height has a limit of its own.
    // The glider hides the three fields of the other modes.
    using eingabepruefung::Zahl;
    const bool triebwerk = modus == Landemodus::Triebwerk;
    if (Eingabefehler f = ErsterFehler(
            {Zahl(e.Durchmesser, "Durchmesser", modus == Landemodus::Gleiter ? "Die Fläche" : "Der Durchmesser"),
             Zahl(e.MasseEdit, "MasseEdit", "Die Masse"), Zahl(e.cwValue, "cwValue", "Der cw-Wert"),
             Zahl(e.Startv, "Startv", "Die Startgeschwindigkeit")}))
        return f;
    if (modus != Landemodus::Gleiter)
        if (Eingabefehler f = ErsterFehler(
                {Zahl(e.SchubKn, "SchubKn", triebwerk ? "Der Schub" : "Die Auslösehöhe"),
                 Zahl(e.ImpulsEdit, "ImpulsEdit", triebwerk ? "Der spezifische Impuls" : "Der Durchmesser der Kapsel"),
                 Zahl(e.Treibstoffmasse, "Treibstoffmasse", triebwerk ? "Die Treibstoffmasse" : "Die Abwurfhöhe")}))
            return f;
    if (e.Startheight > kMaxStarthoehe)
        return {"Die Starthöhe darf höchstens 1000 km betragen!", "Startheight"};
    if (!(e.MasseEdit > 0))
        return {"Die Masse muss größer als 0 sein!", "MasseEdit"};
    if (modus == Landemodus::Triebwerk) {
        if (!(e.SchubKn > 0))
            return {"Der Schub muss größer als 0 sein!", "SchubKn"};
        if (!(e.ImpulsEdit > 0))
            return {"Der spezifische Impuls muss größer als 0 sein!", "ImpulsEdit"};
        if (!(e.Treibstoffmasse > 0))
            return {"Die Treibstoffmasse muss größer als 0 sein!", "Treibstoffmasse"};
        // The last powered step may take up to one step's propellant below
        // the dry mass; taking the whole dry mass in one step would leave no
        // mass (no number for the speed and the delta-v).
        if (!(e.SchubKn * 1000 / e.ImpulsEdit * flug::Zeitschritt < e.MasseEdit))
            return {"Der Schub ist zu groß: in einem Rechenschritt (1 ms) würde mehr als die Leermasse an "
                    "Treibstoff verbraucht!",
                    "SchubKn"};
    }
    return {};
}

LandungAtmosphaereErgebnis LandungAtmosphaereBerechnen(const LandungAtmosphaereEingabe& e, Landemodus modus,
                                                       LandungAtmosphaereZustand& z, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(LandungAtmosphaerePruefen(e, modus));
    Atmosphaerenwahl = static_cast<TAthmosphere>(e.Koerper);
    const Werte w = werte(e, modus);
    LandungAtmosphaereErgebnis r;
    r.Abstieg = abstieg(w, modus, z.HoehenArr);
    flug::AbbruchWerfen(r.Abstieg.Ende);
    r.Hinweis = flug::FlugEndeText(r.Abstieg.Ende);
    const LandeabstiegErgebnis& a = r.Abstieg;
    using erg::AddGridRow;
    erg::SetGridHeader(tab, {"Parameter", "Wert"});
    AddGridRow(tab, {"Landegeschwindigkeit [m/s]", a.Landegeschwindigkeit});
    AddGridRow(tab, {"cw max [N]", a.DMax});
    AddGridRow(tab, {"cw max [m/s]", std::sqrt(2 * a.DMax / w.Leermasse)});
    AddGridRow(tab, {"cw Max Höhe [m]", a.DMaxHoehe});
    AddGridRow(tab, {"cwMax v [m/s]", a.DMaxV});
    AddGridRow(tab, {"Dauer [s]", a.Dauer});
    erg::AdjustTableWidth(tab);
    if (modus != Landemodus::Triebwerk)
        return r;

    r.MitSuche = true;
    r.Suche = zuendsuche(w, z.HoehenArr, a.Landegeschwindigkeit, r.Hinweis);
    const ZuendSuche& s = r.Suche;
    // The search's rows follow the descent's.
    tab.SetRowCount(tab.RowCount() + 1);
    AddGridRow(tab, {"Treibstoff", w.Treibstoff});
    AddGridRow(tab, {"Restteibstoff", s.Resttreibstoff});
    AddGridRow(tab, {"Schub", w.Schub / 1000});
    AddGridRow(tab, {"Starthöhe", s.Hoehe});
    AddGridRow(tab, {"Dauer", s.Dauer});
    AddGridRow(tab, {"Rest-v", s.Restv});
    AddGridRow(tab, {"abgebaute v",
                     w.SpezImpuls * std::log((w.Leermasse + w.Treibstoff) / (w.Leermasse + s.Resttreibstoff))});
    erg::AdjustTableWidth(tab);
    return r;
}

void LandungAtmosphaereHoehentabelle(const LandungAtmosphaereZustand& z, double start, double ende,
                                     double intervall, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(eingabepruefung::Bereichszahlen(start, ende, intervall, "Intervall"));
    if (!(intervall > 0))
        throw Rechenfehler("Das Intervall muss größer als 0 sein!", "intervall");
    erg::SetGridHeader(tab, {"Höhe [m]", "Geschwindigkeit [m/s]", "Zeitpunkt [s]"});
    const Hoehenpunkte& p = z.HoehenArr;
    double schwelle = std::max(start, ende);
    for (std::size_t i = 0; i < p.Hoehe.size(); ++i) {
        if (!(p.Hoehe[i] < schwelle))
            continue;
        erg::AddGridRow(tab, {p.Hoehe[i], p.Geschwindigkeit[i], p.Zeit[i]});
        schwelle -= intervall;
    }
    erg::AdjustTableWidth(tab);
}
