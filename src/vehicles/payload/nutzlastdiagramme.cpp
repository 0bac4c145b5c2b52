/*
 * Turns a list of vehicles and a range of velocities or orbit heights into payload curves and puts
 * them on the chart module's chart. NutzlastdiagrammBerechnen first makes one required velocity
 * per point, through OrbitGeschwindigkeit for heights, then solves the rocket equation vehicle by
 * vehicle. It draws nothing, so an error or a stop leaves the chart as it was.
 * NutzlastdiagrammGrafik comes second: it resets the chart, hands the points over and sets axes,
 * legend and titles.
 */
#include "vehicles/payload/nutzlastdiagramme.hpp"

#include <algorithm>
#include <utility>

#include "charts/farbtabelle.hpp"
#include "charts/xygrafik.hpp"
#include "core/keepalive.hpp"
#include "core/rechenfehler.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"
#include "core/zitat.hpp"
#include "shell/ausgabe/ausgabe_bloecke.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"
#include "vehicles/model/raketengleichung.hpp"

namespace {

// Height of the parking orbit the transfers start from, km.
constexpr double kParkhoehe = 186;

}  // namespace

double OrbitGeschwindigkeit(double h)
{
    Terde erde(true);
    InputRec ein;
    ein.Peri1 = kParkhoehe;
    ein.Apo1 = kParkhoehe;
    ein.Peri2 = h;
    ein.Apo2 = h;
    OutputRec aus;
    // Hohmanntransfer also fills aus, so it has to run before vkreisp1, the circular speed at the
    // starting height, is read below.
    const double dv = Tsonne::Hohmanntransfer(ein, aus, erde);
    return dv + aus.vkreisp1;
}

std::vector<NutzlastSerie> NutzlastdiagrammBerechnen(NutzlastdiagrammArt art, const std::vector<Zorbelntyp>& zorbeln,
                                                     double start, double ende, double schritt)
{
    if (auto fehler = eingabe::BereichFehler(start, ende, schritt))
        throw Rechenfehler(*fehler);
    const bool hoehe = art == NutzlastdiagrammArt::Orbithoehe;
    if (hoehe && start < 0)
        throw Rechenfehler("Die Starthöhe darf nicht negativ sein.");
    const std::vector<double> x = eingabe::BereichsWerte(start, ende, schritt);
    // The velocity each point asks for, the same for every vehicle.
    std::vector<double> bedarf = x;
    // For heights, x keeps the kilometres for the chart axis while bedarf is converted in place to
    // m/s; for velocities both hold the same numbers.
    if (hoehe)
        for (double& v : bedarf)
            v = OrbitGeschwindigkeit(v);

    std::vector<NutzlastSerie> serien;
    serien.reserve(zorbeln.size());
    Stufengeschwindigkeittyp dv{};
    for (const Zorbelntyp& z : zorbeln) {
        NutzlastSerie s{z.Name, {}};
        for (std::size_t i = 0; i < x.size(); ++i) {
            KeepAlive();
            if (SimulationAbgebrochen())
                throw Rechenfehler("Die Berechnung wurde abgebrochen.");
            double p = 0;
            try {
                p = NutzlastFuerGeschwindigkeit(z, dv, bedarf[i] + z.Verlust, z.Verkleidung);
            } catch (const Rechenfehler& f) {
                throw Rechenfehler(zahlen::Format("Zorbel %s: %s", {ZitatKuerzen(z.Name), f.what()}));
            }
            // Written as a negation so that a payload that is not a number ends the series too.
            // Payloads of 900, 300 and -50 kg leave two points, and later points are not computed.
            if (!(p > 0))
                break;
            s.Punkte.push_back({x[i], p, 0});
        }
        serien.push_back(std::move(s));
    }
    return serien;
}

void NutzlastdiagrammGrafik(NutzlastdiagrammArt art, std::vector<NutzlastSerie>& serien)
{
    const bool hoehe = art == NutzlastdiagrammArt::Orbithoehe;
    // The payload axis from 0, so the small vehicles' curves are not read
    // against an axis starting at the smallest payload; labels in whole kg
    // and m/s or km.
    bool punkte = false;
    double xmin = 0, xmax = 0, ymax = 0;
    for (const NutzlastSerie& s : serien)
        for (const TMessrecord& p : s.Punkte) {
            xmin = punkte ? std::min(xmin, p.X) : p.X;
            xmax = punkte ? std::max(xmax, p.X) : p.X;
            ymax = punkte ? std::max(ymax, p.Y) : p.Y;
            punkte = true;
        }
    GrafikReset();
    // The points are moved into the chart: afterwards serien still has its names, but its point
    // lists must not be relied on.
    for (std::size_t k = 0; k < serien.size(); ++k)
        GrafikAddSerie(std::move(serien[k].Punkte), Serienfarben[k % Serienfarben.size()], serien[k].Name);
    Grafikvorgaben(false, hoehe);
    GrafikSetGroesse(800, 600, 3, 2, true);
    GrafikSetFormat("%.0n", "%.0n");
    // With no point or a single one the axis would have no width, so the limits are not set here
    // in that case.
    if (punkte && xmax > xmin && ymax > 0) {
        if (hoehe) {
            xmin = GrafikRundeAb(xmin);
            xmax = GrafikRundeAuf(xmax);
        }
        GrafikSetGrenzen(xmin, xmax, 0, GrafikRundeAuf(ymax));
    }
    GrafikSetLegendeUnten(serien.size() < 5);
    if (hoehe)
        GrafikSetTitel("Nutzlast über Orbithöhe", "Höhe [km]", "Nutzlast [kg]");
    else
        GrafikSetTitel("Nutzlast über Geschwindigkeit", "Geschwindigkeit [m/s]", "Nutzlast [kg]");
}
