#include "missions/satellites/ueberflug.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/astmath.hpp"
#include "core/eingabepruefung.hpp"
#include "core/keepalive.hpp"
#include "core/konstanten.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"

namespace {

// Degrees per radian.
// The searches for the contact ends refine their step by tenths until it is
// below this (rad): about 1e-6 s on a low orbit.
constexpr double kFeinsterSchritt = 1e-9;

struct Punkt {
    double x = 0, y = 0, r = 0;
};

// The satellite at the true anomaly nu, in the orbital plane.
Punkt position(TOrbitalelements bahn, double nu, double masse)
{
    bahn.TrueAnomalyPi = nu;
    // A circular orbit in the reference plane counts its position from the
    // true longitude.
    bahn.Truelon = nu;
    Himmelskoerper k;
    HimmelskoerperAusBahnelementen(bahn, k, masse);
    return {k.Px, k.Py, k.Currentdistance};
}

// The angle (rad) between the station's vertical and its line of sight to
// the satellite at nu.
struct Station {
    TOrbitalelements bahn;
    double masse = 0;
    double sx = 0, sy = 0;  // the station
    double ux = 0, uy = 0;  // its vertical

    double winkel(double nu) const
    {
        const Punkt p = position(bahn, nu, masse);
        const double wx = p.x - sx, wy = p.y - sy;
        const double l = std::hypot(wx, wy);
        const double c = (ux * wx + uy * wy) / l;
        if (!(std::fabs(c) < 1))
            return 0;
        return std::acos(c);
    }
};

// From nu_h outward (richtung -1: back in time, +1: forward) to the last
// anomaly within the limit, at most one orbit in either direction.
double kontaktende(const Station& s, double nu_h, double grenze, int richtung)
{
    double nu = nu_h;
    double schritt = konst::Pi / 180;
    while (schritt >= kFeinsterSchritt) {
        while (s.winkel(nu) <= grenze && std::fabs(nu) <= 2 * konst::Pi)
            nu += richtung * schritt;
        nu -= richtung * schritt;
        schritt /= 10;
    }
    return nu;
}

// Time (s) from periapsis to the true anomaly nu, counted on across whole
// orbits (nu may lie anywhere in -2 pi ... 2 pi).
double zeit_seit_peri(double nu, double e, double n)
{
    const double k = std::round(nu / (2 * konst::Pi));
    const double v = nu - 2 * konst::Pi * k;
    const double E = 2 * std::atan(std::sqrt((1 - e) / (1 + e)) * std::tan(v / 2));
    return (E - e * std::sin(E) + 2 * konst::Pi * k) / n;
}

}  // namespace

TOrbitalelements UeberflugBahn(const UeberflugEingabe& e)
{
    const double R = e.Durchmesser / 2 * 1000;
    TOrbitalelements b;
    b.Peri = e.Peri * 1000 + R;
    b.apo = e.Apo * 1000 + R;
    b.Halbachse = (b.Peri + b.apo) / 2;
    b.Exzentrizitaet = (b.apo - b.Peri) / (b.apo + b.Peri);
    b.KleineHalbachse = (1 - b.Exzentrizitaet * b.Exzentrizitaet) * b.Halbachse;
    return b;
}

void Ueberflugdauer(const TOrbitalelements& bahn, Ueberflugdaten& d)
{
    const double e = bahn.Exzentrizitaet;
    const double p = bahn.KleineHalbachse;
    // The height crossing on the way out: r = p / (1 + e cos nu).
    double nu_h = 0;
    if (e > 0)
        nu_h = std::acos(std::clamp((p / d.Zielabstand - 1) / e, -1.0, 1.0));

    Station s;
    s.bahn = bahn;
    s.masse = d.Masse;
    const Punkt h = position(bahn, nu_h, d.Masse);
    s.ux = h.x / h.r;
    s.uy = h.y / h.r;
    s.sx = s.ux * d.Radius;
    s.sy = s.uy * d.Radius;
    const double grenze = d.Winkel / 2 / astmath::GradProRad;

    const double nu_start = kontaktende(s, nu_h, grenze, -1);
    const double nu_ende = kontaktende(s, nu_h, grenze, +1);
    d.StartAbstand = position(bahn, nu_start, d.Masse).r;
    d.EndAbstand = position(bahn, nu_ende, d.Masse).r;
    const double n = std::sqrt(SimG * d.Masse / (bahn.Halbachse * bahn.Halbachse * bahn.Halbachse));
    d.Dauer = zeit_seit_peri(nu_ende, e, n) - zeit_seit_peri(nu_start, e, n);
}

void UeberflugOrdnen(UeberflugEingabe& e)
{
    if (e.Apo < e.Peri)
        std::swap(e.Apo, e.Peri);
    e.Hoehe = std::clamp(e.Hoehe, e.Peri, e.Apo);
}

Eingabefehler UeberflugPruefen(const UeberflugEingabe& e)
{
    namespace p = eingabepruefung;
    if (Eingabefehler f = ErsterFehler({p::NichtNegativ(e.Peri, "Peri", "Der Peripunkt"),
                                        p::NichtNegativ(e.Apo, "Apo", "Der Apopunkt"),
                                        p::Zahl(e.Hoehe, "Hoehe", "Die Bahnhöhe"),
                                        p::Positiv(e.Durchmesser, "Durchmesser", "Der Durchmesser"),
                                        p::Zahl(e.Winkel, "Winkel", "Der Winkel")}))
        return f;
    if (Eingabefehler f = p::Positiv(e.Masse, {"Die Masse muss größer als 0 sein.", "Masse"}))
        return f;
    if (!(e.Winkel > 0) || e.Winkel > 180)
        return {"Der Winkel über Horizont muss größer als 0 und höchstens 180 Grad sein.", "Winkel"};
    return {};
}

Eingabefehler UeberflugTabellePruefen(const UeberflugEingabe& e)
{
    if (Eingabefehler f = UeberflugPruefen(e))
        return f;
    namespace p = eingabepruefung;
    if (Eingabefehler f = ErsterFehler(
            {p::Positiv(e.Step, {"Die Schrittweite muss größer als 0 sein.", "Step"}),
             p::Zahl(e.Endwinkel, e.Endwinkel <= 180,
                     {"Der Endwinkel darf höchstens 180 Grad betragen.", "Endwinkel"})}))
        return f;
    if (auto f = eingabe::BereichFehler(e.Winkel, e.Endwinkel, e.Step))
        return {*f, "Endwinkel"};
    return {};
}

namespace {

Ueberflugdaten pass_record(const UeberflugEingabe& e)
{
    Ueberflugdaten d;
    d.Radius = e.Durchmesser / 2 * 1000;
    d.Zielabstand = e.Hoehe * 1000 + d.Radius;
    d.Masse = e.Masse;
    d.Winkel = e.Winkel;
    return d;
}

}  // namespace

Ueberflugdaten UeberflugBerechnen(const UeberflugEingabe& eingabe, erg::TErgebnisTabelle& tab)
{
    UeberflugEingabe e = eingabe;
    UeberflugOrdnen(e);
    FehlerWerfen(UeberflugPruefen(e));
    Ueberflugdaten d = pass_record(e);
    Ueberflugdauer(UeberflugBahn(e), d);
    using erg::AddGridRow;
    erg::SetGridHeader(tab, {"Parameter", "Wert", "Einheit"});
    AddGridRow(tab, {"Winkel über Horizont", e.Winkel, "Grad"});
    AddGridRow(tab, {"Kommunikationsdauer", d.Dauer, "Sekunden"});
    AddGridRow(tab, {"Maximale Distanz zum Satelliten", (d.EndAbstand - d.Radius) / 1000, "km"});
    AddGridRow(tab, {"Minimale Distanz zum Satelliten", (d.StartAbstand - d.Radius) / 1000, "km"});
    erg::AdjustTableWidth(tab);
    return d;
}

void UeberflugTabelle(const UeberflugEingabe& eingabe, erg::TErgebnisTabelle& tab)
{
    UeberflugEingabe e = eingabe;
    UeberflugOrdnen(e);
    FehlerWerfen(UeberflugTabellePruefen(e));
    const TOrbitalelements bahn = UeberflugBahn(e);
    Ueberflugdaten d = pass_record(e);
    erg::SetGridHeader(tab, {"Höhe über Horizont\r[Grad]", "Maximale Distanz\r[km]", "Minimale Distanz\rkm",
                             "Kommunikationsdauer\r[s]"});
    for (double w : eingabe::BereichsWerte(e.Winkel, e.Endwinkel, e.Step)) {
        d.Winkel = w;
        Ueberflugdauer(bahn, d);
        KeepAlive();
        if (SimulationAbgebrochen())
            throw Rechenfehler("Die Berechnung wurde abgebrochen.");
        erg::AddGridRow(tab, {w, (d.EndAbstand - d.Radius) / 1000, (d.StartAbstand - d.Radius) / 1000, d.Dauer});
    }
    erg::AdjustTableWidth(tab);
}
