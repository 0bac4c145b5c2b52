/*
 * Evaluates the closed formulas of an orbit around the Earth for one burnout state and presents
 * the results as table rows or chart series. The orbit function works in SI units and radians and
 * marks a result without a value as NaN; its callers convert to degrees and km. Inputs are checked
 * before the table or the chart is touched, so refused inputs leave both as they were. The chart
 * is shared by the whole program and is reset before new series go in.
 */
#include "ascent/flights/reichweite_icbm.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"
#include "ascent/flights/flugbahn_hilfen.hpp"
#include "charts/xygrafik.hpp"
#include "core/zahlenformat.hpp"

namespace {

constexpr double R = flug::ErdRadius;
constexpr double GM = flug::ErdGM;
// The ground range is an arc symmetric about the top of the path, so the formulas yield half its
// central angle and this factor 2 * R turns that into metres.
constexpr double kReichweitenfaktor = 2 * R;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kMaxPunkte = 200;

// Rounding can push an argument just past +-1 (gamma = 0 gives exactly 1
// on paper): clamped, so such a case is 0 or pi, not NaN.
double arccos(double x) { return std::acos(std::clamp(x, -1.0, 1.0)); }

}  // namespace

void BallistischeBahnKugelerde(double& Gipfel, double& Strecke, double& Optimalwinkel, double v, double gamma,
                               double& Maximalweite)
{
    const double nu = v * v * R / GM;
    const double c = std::cos(gamma);
    // Written as a negation so that a NaN nu ends here too. From nu = 2 on, the divisor 2 - nu
    // below would be zero or negative.
    if (!(nu < 2)) {
        Gipfel = Strecke = Optimalwinkel = Maximalweite = kNaN;
        return;
    }
    // w is the eccentricity of the ellipse, whose semi-major axis is R / (2 - nu). The top lies (1
    // + w) semi-major axes from the Earth's centre, hence the subtracted R.
    const double w = std::sqrt(1 - nu * (2 - nu) * c * c);
    Gipfel = (w + 1) * R / (2 - nu) - R;
    Strecke = arccos((1 - nu * c * c) / w) * kReichweitenfaktor;
    // Both formulas depend on the speed alone. For nu = 0.5 the best angle is arccos(1 /
    // sqrt(1.5)) = 35.3 degrees and the greatest range 2R * arccos(0.943) = 2R * 0.340, the same
    // range the Strecke formula gives at that angle. At nu = 0 the angle is 45 degrees.
    if (nu < 1) {
        Optimalwinkel = arccos(1 / std::sqrt(2 - nu));
        Maximalweite = arccos(2 * std::sqrt(1 - nu) / (2 - nu)) * kReichweitenfaktor;
    } else {
        Optimalwinkel = Maximalweite = kNaN;
    }
}

namespace {

// NaN survives the unit conversions of the caller, so testing the converted value here is enough.
zahlen::Wert wert(double x)
{
    if (std::isnan(x))
        return "nicht definiert";
    return x;
}

}  // namespace

void IcbmBerechnen(const IcbmEingabe& e, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(eingabepruefung::Zahlen({e.V, e.Winkel}, flug::KeineZahl));
    erg::SetGridHeader(tab, {"Parameter", "Wert", "Einheit"});
    double gipfel, strecke, opt, maxweite;
    BallistischeBahnKugelerde(gipfel, strecke, opt, e.V, e.Winkel * flug::RadProGrad, maxweite);
    erg::AddGridRow(tab, {"Brennschlussgeschwindigkeit:", e.V, "m/s"});
    erg::AddGridRow(tab, {"Brennschlusswinkel:", e.Winkel, "Grad"});
    erg::AddGridRow(tab, {"Spitzenhöhe:", wert(gipfel / 1000), "km"});
    erg::AddGridRow(tab, {"Strecke:", wert(strecke / 1000), "km"});
    erg::AddGridRow(tab, {"Optimaler winkel:", wert(opt * flug::GradProRad), "Grad"});
    erg::AddGridRow(tab, {"Maximalweite:", wert(maxweite / 1000), "km"});
    // The empty last row stays; the columns are fitted so the labels show.
    erg::AutoSizeGridColumns(tab);
}

Eingabefehler IcbmDiagrammPruefen(const IcbmEingabe& e)
{
    if (Eingabefehler f = eingabepruefung::Zahlen({e.V, e.Winkel, e.Start, e.Ende}, flug::KeineZahl))
        return f;
    // Equal limits would make the step of the diagram loops 0.
    if (e.Start == e.Ende)
        return {"Start und Ende müssen verschieden sein!", "Ende"};
    return {};
}

void IcbmDiagramm(const IcbmEingabe& e)
{
    FehlerWerfen(IcbmDiagrammPruefen(e));
    // An unknown diagram type returns before the reset, so the chart set up earlier stays.
    if (e.Option < 0 || e.Option > 2)
        return;
    GrafikReset();
    TMesswerte l1, l2, l3;
    l1.reserve(kMaxPunkte);
    l2.reserve(kMaxPunkte);
    l3.reserve(kMaxPunkte);
    double gipfel, strecke, opt, maxweite;
    if (e.Option < 2) {
        // With Start 0 and Ende 8000 the step is 40 and the 200 points run from 0 to 7960.
        const double schritt = (e.Ende - e.Start) / kMaxPunkte;
        const double gamma = e.Winkel * flug::RadProGrad;
        // The points are counted (x = Start + i * step), so the loop ends
        // after at most 200 points whatever rounding does.
        for (int i = 0; i < kMaxPunkte; ++i) {
            const double x = e.Start + i * schritt;
            BallistischeBahnKugelerde(gipfel, strecke, opt, x, gamma, maxweite);
            // The optimal angle does not depend on gamma, so this type needs only l1. Speeds with
            // nu >= 1 put NaN into the point.
            if (e.Option == 1) {
                l1.push_back({x, opt * flug::GradProRad, 0});
            } else {
                l1.push_back({x, gipfel / 1000, 0});
                l2.push_back({x, strecke / 1000, 0});
                l3.push_back({x, maxweite / 1000, 0});
            }
            if (!(x + 2 * schritt <= e.Ende))
                break;
        }
        if (e.Option == 0) {
            GrafikAddSerie(l1, 0x800080, "Spitzenhöhe");
            GrafikAddSerie(l2, 0x800000, "Distanz");
            GrafikAddSerie(l3, 0x008000, "Maximalreichweite");
            GrafikSetTitel(zahlen::Format("Reichweite/Spitzenhöhe bei Winkel %.1f Grad", {e.Winkel}), "m/s", "km");
        } else {
            GrafikAddSerie(l1, 0x800080, "Optimaler Winkel");
            GrafikSetTitel("Optimaler Winkel", "m/s", "Grad");
        }
    } else {
        // The loop runs in radians, as the orbit function expects, and each point is turned back
        // into degrees for the axis. The greatest range is not charted here because it does not
        // change with the angle.
        const double start = e.Start * flug::RadProGrad;
        const double schritt = (e.Ende - e.Start) * flug::RadProGrad / kMaxPunkte;
        const double ende = e.Ende * flug::RadProGrad;
        for (int i = 0; i < kMaxPunkte; ++i) {
            const double a = start + i * schritt;
            BallistischeBahnKugelerde(gipfel, strecke, opt, e.V, a, maxweite);
            l1.push_back({a * flug::GradProRad, gipfel / 1000, 0});
            l2.push_back({a * flug::GradProRad, strecke / 1000, 0});
            if (!(a + 2 * schritt <= ende))
                break;
        }
        GrafikAddSerie(l1, 0x800080, "Spitzenhöhe");
        GrafikAddSerie(l2, 0x800000, "Distanz");
        GrafikSetTitel(zahlen::Format("Reichweite/Spitzenhöhe bei v %.0f m/s", {e.V}), "Grad", "km");
    }
    // These settings apply to all three diagram types and come after the reset, which precedes the
    // series.
    GrafikSetRunden(true, true);
    GrafikSetAspekt(0);
    GrafikSetZeitachse(false);
    GrafikSetGroesse(800, 600, 2, 2, true);
    GrafikSetFormat("%.0n", "%.0n");
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetSpline(false);
    GrafikSetNullpunkt(true, true);
}
