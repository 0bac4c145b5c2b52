#include "missions/satellite_orbits/sonnensynchron.hpp"

#include <cmath>
#include <vector>

#include "charts/xygrafik.hpp"
#include "core/ganzzahl.hpp"
#include "core/messwerte.hpp"
#include "core/rechenfehler.hpp"
#include "core/umlaufbahnen.hpp"
#include "shell/ausgabe/ausgabe_bloecke.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"

double SonnensynchroneInklination(double a_km)
{
    const double x = std::pow(a_km, 3.5) * std::sqrt(kSSOMu) * kSSOOmega / (1.5 * kSSOK);
    // acos gives NaN for x > 1 by itself.
    return 180.0 - std::acos(x) * 180.0 / M_PI;
}

void SonnensynchronBerechnen(double h0, double h1, double dh, erg::TErgebnisTabelle& tab)
{
    if (auto fehler = eingabe::BereichFehler(h0, h1, dh))
        throw Rechenfehler(*fehler);
    if (h0 < 0)
        throw Rechenfehler("Die Bahnhöhe darf nicht negativ sein.");
    const std::vector<double> hoehen = eingabe::BereichsWerte(h0, h1, dh);

    Terde erde(true);
    erg::SetGridHeader(tab, {"Bahnhöhe\r[km]", "Bahnneigung\r[Grad]", "Umlaufszeit\r[sec]", "Umläufe/Tag"});
    TMesswerte punkte;
    punkte.reserve(hoehen.size());
    for (double h : hoehen) {
        erde.Setperigaeum(h);
        erde.Setapogaeum(h);
        const double i = SonnensynchroneInklination(erde.Halbachse());
        const double T = erde.Umlaufszeit();
        erg::AddGridRow(tab, {h, i, T, 86400.0 / T});
        punkte.push_back({h, i, 0});
    }
    erg::AdjustTableWidth(tab);

    // The inclination axis runs from the whole degrees of the first to those
    // of the last inclination; rows without one (NaN) do not count.
    double erste = NAN, letzte = NAN;
    for (const TMessrecord& p : punkte)
        if (std::isfinite(p.Y)) {
            if (std::isnan(erste))
                erste = p.Y;
            letzte = p.Y;
        }
    GrafikReset();
    Grafikvorgaben(false, false);
    if (std::isfinite(erste))
        GrafikSetGrenzen(h0, h1, static_cast<double>(Trunc(erste)),
                         static_cast<double>(Trunc(letzte)) + 1);
    GrafikSetRunden(true, false);
    // Ten steps over a few degrees: whole degrees would repeat the labels.
    GrafikSetFormat("%.0n", "%.1n");
    GrafikAddSerie(std::move(punkte), 0x800000, "Bahnneigung nach Höhe");
    GrafikSetTitel("Sonnensynchroner Orbit", "Höhe [km]", "Bahnneigung [Grad]");
}
