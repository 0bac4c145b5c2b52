#include "missions/decay/zerfallsmodell.hpp"

#include <cmath>
#include <limits>
#include <utility>

#include "charts/xygrafik.hpp"
#include "core/eingabepruefung.hpp"
#include "core/ganzzahl.hpp"
#include "core/keepalive.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "core/thermosphaere.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ausgabe_bloecke.hpp"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Earth radius of the circular routines, m.
constexpr double kErdradiusKreis = 6378000.0;
// Earth radius of the sail height and the elliptic run, m.
constexpr double kErdradius = 6378100.0;
constexpr double kErdmasse = 5.9722e24;
constexpr double kG = 6.67408e-11;
// GM of the radius from a period, m^3/s^2.
constexpr double kGM = 3.9858940576e14;
// r^3 = kGMViertelPiQuadrat T^2 (GM / 4 / pi / pi, folded once: dividing
// inside the loop would put two divisions on its critical path).
constexpr double kGMViertelPiQuadrat = kGM / 4.0 / kPi / kPi;
// One step of the day table: 0.01 day.
constexpr double kTagesschritt = 864.0;

double g_hoehe_jetzt = std::numeric_limits<double>::quiet_NaN();
double g_tage_jetzt = 0.0;
bool g_ellipse_laeuft = false;

// A circular orbit whose period shrinks step by step; the radius follows the
// period, r = (GM T^2 / 4 / pi / pi)^(1/3).
struct Kreisbahn {
    double T;          // period, s
    double r;          // radius, m
    double h;          // height, km; -inf once the period is gone (the orbit has collapsed)
    double kehrwert;   // 1 / (3 r^2), Newton's step of the cube root at r

    explicit Kreisbahn(double h0) : r(h0 * 1000.0 + kErdradiusKreis), h(h0)
    {
        T = 2.0 * kPi * std::sqrt(r * r * r / (kErdmasse * kG));
        kehrwert = 1.0 / (3.0 * r * r);
    }

    // The cube root is the dearest part of a step. While the period changes
    // by less than 1e-8 of itself (the long stretches high up), the radius
    // changes by less than 7e-9 of itself, and one Newton step from the last
    // radius, whose relative error is the square of that change, gives the
    // root to the last bit; its division is made for the next step right
    // after the radius is known, off the chain of dependent operations that
    // bounds the speed of the loop. Larger changes take std::cbrt.
    void periode_verkuerzen(double dT)
    {
        const double t_neu = T - dT;
        if (!(t_neu > 0)) {
            T = t_neu;
            h = -HUGE_VAL;
            return;
        }
        const double c = kGMViertelPiQuadrat * t_neu * t_neu;
        r = std::fabs(dT) < 1e-8 * T ? r - (r * r * r - c) * kehrwert : std::cbrt(c);
        T = t_neu;
        kehrwert = 1.0 / (3.0 * r * r);
        h = (r - kErdradiusKreis) * 0.001;
    }
};

// Stop flag and step cap of one loop.
class Waechter {
public:
    Waechter() : grenze_(MaxSimulationsschritte()) {}

    // Lets the windows breathe; false when the loop must end now (step n made).
    bool weiter(long long n)
    {
        KeepAlive();
        if (SimulationAbgebrochen()) {
            abgebrochen_ = true;
            return false;
        }
        if (n >= grenze_) {
            begrenzt_ = true;
            return false;
        }
        return true;
    }

    bool beendet() const { return abgebrochen_ || begrenzt_; }

    // Why the loop ended early, at height h (km).
    std::string hinweis(double h) const
    {
        if (abgebrochen_)
            return zahlen::Format("Die Berechnung wurde in %.1n km Höhe angehalten.", {h});
        if (begrenzt_)
            return zahlen::Format("Die Berechnung wurde nach %.0n Rechenschritten in %.1n km Höhe beendet, "
                                  "bevor die Bahn zerfallen war.",
                                  {static_cast<double>(grenze_), h});
        return {};
    }

private:
    long long grenze_;
    bool abgebrochen_ = false;
    bool begrenzt_ = false;
};

std::string zeilen_hinweis()
{
    return zahlen::Format("Die Tabelle endet nach %.0n Zeilen; die Berechnung wurde dort beendet.",
                          {static_cast<double>(kDecayMaxZeilen)});
}

// The checks every routine shares: finite numbers, positive area and mass,
// solar flux and Ap not negative.
Eingabefehler pruefe_modell(double F, double A, double m, double Ap)
{
    using namespace eingabepruefung;
    return ErsterFehler({Positiv(A, "Oberflaeche", "Die Oberfläche"), Positiv(m, "Masse", "Die Masse"),
                         NichtNegativ(F, "SFU", "Der Sonnenfluss (SFU)"),
                         NichtNegativ(Ap, "apflux", "Der Ap-Index")});
}

// The circular routines: besides, a start height from 0 to 1200 km.
void pruefe_kreis(double h0, double F, double A, double m, double Ap)
{
    FehlerWerfen(pruefe_modell(F, A, m, Ap));
    if (!(h0 >= 0 && h0 <= kDecayHoechsteHoehe))
        throw Rechenfehler(zahlen::Format("Die Starthöhe muss zwischen 0 und %.0n km liegen.", {kDecayHoechsteHoehe}),
                           "Starthoehe");
}

void pruefe_endlich(double x, const char* feld, const char* was)
{
    FehlerWerfen(eingabepruefung::Zahl(x, feld, was));
}

}  // namespace

double AbstiegHoeheJetzt()
{
    if (g_ellipse_laeuft && !Zerfallsliste.empty())
        return Zerfallsliste.back().X;
    return g_hoehe_jetzt;
}

double AbstiegTageJetzt()
{
    if (g_ellipse_laeuft && !Zerfallsliste.empty())
        return Zerfallsliste.back().Farbe / 86400.0;
    return g_tage_jetzt;
}

double TageProKmAbstieg(double h, double F, double A, double m, double Ap)
{
    pruefe_kreis(h, F, A, m, Ap);
    Abstiegswerte.clear();
    Kreisbahn b(h);
    const double k = 3.0 * kPi * (A / m) * kTagesschritt;
    const double ziel = h - 1.0;
    Waechter w;
    long long n = 0;
    for (;;) {
        b.periode_verkuerzen(k * b.r * ThermosphaerenDichte(b.h, F, Ap));
        ++n;
        g_hoehe_jetzt = b.h;
        if (!(b.h >= ziel))
            return static_cast<double>(n) * 0.01;
        if (!w.weiter(n))
            return std::numeric_limits<double>::quiet_NaN();
    }
}

bool ZerfaelltInEinemSchritt(double h, double F, double A, double m, double Ap, double dt)
{
    const Kreisbahn b(h);
    const double dT = 3.0 * kPi * (A / m) * dt * b.r * ThermosphaerenDichte(b.h, F, Ap);
    return !(dT < b.T);
}

ZerfallsErgebnis AbstiegUeberTage(erg::TErgebnisTabelle* tab, double h0, double F, double A, double m, double Ap,
                                 double Stepkm, double Stopkm)
{
    pruefe_kreis(h0, F, A, m, Ap);
    pruefe_endlich(Stopkm, "Stopkm", "Die Endhöhe");
    if (tab)
        FehlerWerfen(eingabepruefung::Positiv(Stepkm, "Stepkm", "Der Tabellenwert"));
    if (tab)
        Abstiegswerte.clear();
    Kreisbahn b(h0);
    const double k = 3.0 * kPi * (A / m) * kTagesschritt;
    double marke = h0 - Stepkm;
    double t_vorher = 0.0;
    double u = 0.0;
    int zeilen = 0;
    std::string hinweis;
    Waechter w;
    long long n = 0;
    g_hoehe_jetzt = h0;
    g_tage_jetzt = 0.0;
    do {
        const double dT = k * b.r * ThermosphaerenDichte(b.h, F, Ap);
        if (tab && b.h <= marke) {
            const double t = static_cast<double>(n) * 0.01;
            u = (dT / 0.01 / b.T) * (1440.0 / (b.T / 60.0));
            AbstiegZeileAusgeben(*tab, t_vorher, b.h + Stepkm, u, t, b.h);
            Abstiegswerte.push_back({t, b.h, 0});
            marke -= Stepkm;
            t_vorher = t;
            if (++zeilen >= kDecayMaxZeilen) {
                hinweis = zeilen_hinweis();
                break;
            }
        }
        b.periode_verkuerzen(dT);
        ++n;
        g_hoehe_jetzt = b.h;
        g_tage_jetzt = static_cast<double>(n) * 0.01;
        if (!w.weiter(n)) {
            hinweis = w.hinweis(b.h);
            break;
        }
    } while (b.h >= Stopkm && b.h <= 600000.0);
    const double t = static_cast<double>(n) * 0.01;
    if (tab)
        AbstiegZeileAusgeben(*tab, t_vorher, marke, u, t, b.h);
    return {t, std::move(hinweis)};
}

void AbstiegZeileAusgeben(erg::TErgebnisTabelle& tab, double t_prev, double h_prev, double rate, double t, double h)
{
    const Terde erde(true);
    const double dv = erde.Kreisbahngeschwindigkeit(h) - erde.Kreisbahngeschwindigkeit(h_prev);
    using zahlen::Format;
    erg::AddGridRow(tab, {Format("%4.1f", {t}), Format("%.2f", {t / 365.0}), Format("%.1f", {h}),
                          Format("%.5f", {rate}), Format("%.5f", {dv}), Format("%.5f", {dv / (t - t_prev) * 365.0}),
                          Format("%.1f", {t - t_prev})});
}

ZerfallsErgebnis AbstiegProUmlauf(erg::TErgebnisTabelle& tab, double h0, double F, double A, double m, double Ap,
                                 double Stopkm)
{
    pruefe_kreis(h0, F, A, m, Ap);
    pruefe_endlich(Stopkm, "Stopkm", "Die Endhöhe");
    Kreisbahn b(h0);
    const double T0 = b.T;
    const double k = 3.0 * kPi * (A / m);  // dt = 1 s
    double summe = 0.0;
    long long schritte = 0;
    int zeilen = 0;
    std::string hinweis;
    Abstiegswerte.clear();
    Waechter w;
    g_hoehe_jetzt = h0;
    g_tage_jetzt = 0.0;
    do {
        double n = 0.0;
        const double h_start = b.h;
        do {
            b.periode_verkuerzen(k * b.r * ThermosphaerenDichte(b.h, F, Ap));
            n += 1.0;
            g_hoehe_jetzt = b.h;
            g_tage_jetzt = static_cast<double>(schritte + 1) / 86400.0;
            if (!w.weiter(++schritte))
                break;
        } while (n <= T0 && b.h >= Stopkm);
        summe += n;
        using zahlen::Format;
        erg::AddGridRow(tab, {Format("%4.1f", {summe / T0}), Format("%.2f", {summe / 86400.0}),
                              Format("%.1f", {b.h}), Format("%.5f", {h_start - b.h})});
        Abstiegswerte.push_back({b.h, h_start - b.h, 0});
        if (w.beendet()) {
            hinweis = w.hinweis(b.h);
            break;
        }
        if (++zeilen >= kDecayMaxZeilen) {
            hinweis = zeilen_hinweis();
            break;
        }
    } while (b.h >= kDecayUmlaufEnde);
    return {summe, std::move(hinweis)};
}

std::string AbstiegEllipse(erg::TErgebnisTabelle& tab, double h1, double h2, double F, double A, double m,
                           double Ap, double dt, double Stepkm, double Stopkm)
{
    FehlerWerfen(pruefe_modell(F, A, m, Ap));
    using namespace eingabepruefung;
    FehlerWerfen(ErsterFehler({Zahl(h1, "Starthoehe", "Das Perigäum"), Zahl(h2, "Apogaeum", "Das Apogäum"),
                               Positiv(dt, "dt", "Die Zeitauflösung"), Positiv(Stepkm, "Stepkm", "Der Tabellenwert"),
                               Zahl(Stopkm, "Stopkm", "Die Endhöhe")}));
    if (h2 < h1)
        std::swap(h1, h2);

    TSimType sim;
    SimTypeVorbelegen(sim);
    sim.Wegepunkteintervall = TruncInt(Stepkm * 1000.0);
    sim.Maxzeit = 2147483647.0;
    sim.Step = dt;
    sim.Mindist = Stopkm * 1000.0 + kErdradius;
    Himmelskoerper k;
    HimmelskoerperLeeren(k);
    const double rp = h1 * 1000.0 + kErdradius;
    const double ra = h2 * 1000.0 + kErdradius;
    k.Px = -rp;
    k.vy = Tsonne::Ellipsengeschwindigkeit(kErdmasse, rp, ra, rp);

    g_hoehe_jetzt = h1;
    g_tage_jetzt = 0.0;
    Zerfallsliste.clear();
    {
        // While the run is under way its log says how far it has come.
        struct Laeuft {
            Laeuft() { g_ellipse_laeuft = true; }
            ~Laeuft() { g_ellipse_laeuft = false; }
        } laeuft;
        BahnzerfallSimulation(k, sim, F, A, m, Ap);
    }
    const Laufergebnis& ende = LetzterLauf();
    std::string hinweis = ende.Grund == Laufende::Kriterium ? std::string() : ende.Meldung;

    erg::SetGridHeader(tab, {"Zeitpunkt", "Perigäum [km]", "Apogäum [km]", "Halbachse [km]"});
    GrafikReset();
    Abstiegswerte.assign(Zerfallsliste.size(), TMessrecord{});
    double marke = h1;
    int zeilen = 0;
    for (const TMessrecord& e : Zerfallsliste) {
        if (e.X < marke - Stepkm && zeilen < kDecayMaxZeilen) {
            erg::AddGridRow(tab, {Tsonne::Sectostr(e.Farbe, true), e.X, e.Y, (e.X + e.Y) / 2.0});
            marke = e.X;
            if (++zeilen == kDecayMaxZeilen && hinweis.empty())
                hinweis = zeilen_hinweis();
        }
    }
    for (Abstiegskurve& k : AbstiegEllipsenkurven())
        GrafikAddSerie(std::move(k.Punkte), k.Farbe, k.Legende);
    for (std::size_t i = 0; i < Zerfallsliste.size(); ++i)
        Abstiegswerte[i] = {Zerfallsliste[i].Farbe / 86400.0, Zerfallsliste[i].Y, 0};
    if (!Zerfallsliste.empty()) {
        g_hoehe_jetzt = Zerfallsliste.back().X;
        g_tage_jetzt = Zerfallsliste.back().Farbe / 86400.0;
    }
    return hinweis;
}

double MinimaleSegelhoehe(double /*h_start*/, double F, double A, double /*m*/, double Ap, double kraft,
                          double faktor)
{
    using namespace eingabepruefung;
    FehlerWerfen(ErsterFehler({Positiv(kraft, "", "Die Segelkraft"), NichtNegativ(A, "Oberflaeche", "Die Oberfläche"),
                               NichtNegativ(F, "SFU", "Der Sonnenfluss (SFU)"),
                               NichtNegativ(Ap, "apflux", "Der Ap-Index"), Zahl(faktor, "", "Der Faktor")}));
    // Heights 150.1, 150.2, ... as tenths of a km, so each is the nearest
    // double to its decimal value. At most 10,500 of them: the loop ends by
    // itself within a millisecond, so it does not look at a stop flag that an
    // earlier run may have left set.
    const int hoechstens = static_cast<int>(kDecayHoechsteHoehe * 10.0);
    for (int zehntel = 1501; zehntel <= hoechstens; ++zehntel) {
        KeepAlive();
        const double h = zehntel / 10.0;
        const double r = h * 1000.0 + kErdradius;
        const double widerstand = 0.5 * ThermosphaerenDichte(h, F, Ap) * (kGM / r) * A * faktor;
        if (widerstand < kraft)
            return h;
    }
    throw Rechenfehler(zahlen::Format("Der Luftwiderstand ist bis %.0n km Höhe größer als die Segelkraft.",
                                      {kDecayHoechsteHoehe}));
}

std::vector<Abstiegskurve> AbstiegEllipsenkurven()
{
    std::vector<Abstiegskurve> k(2);
    k[0].Legende = "Perigäum";
    k[1].Farbe = 0x800000;
    k[1].Legende = "Apogäum";
    for (const TMessrecord& e : Zerfallsliste) {
        k[0].Punkte.push_back({e.Farbe / 86400.0, e.X, 0});
        k[1].Punkte.push_back({e.Farbe / 86400.0, e.Y, 0});
    }
    return k;
}

void AbstiegGrafik(const std::vector<Abstiegskurve>& kurven, const std::string& y_titel,
                   const std::string& x_titel, const std::string& titel)
{
    GrafikReset();
    Grafikvorgaben(false, false);
    GrafikSetTitel(titel, x_titel, y_titel);
    for (const Abstiegskurve& k : kurven) {
        TMesswerte kopie = k.Punkte;
        GrafikAddSerie(std::move(kopie), k.Farbe, k.Legende);
    }
}
