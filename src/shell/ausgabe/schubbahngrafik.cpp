/*
 * Builds the trajectory chart of one low-thrust run in the shared program-wide chart.
 * SchubbahnGrafik resets that chart, sets its format and then adds one series for each orbit,
 * circle or path that the global plot switches and the frame allow. Lengths reach the helpers in
 * metres, and F turns them into display units. Because the chart is shared, each call replaces the
 * previous content.
 */
#include "shell/ausgabe/schubbahngrafik.hpp"

#include "charts/bahnplots.hpp"
#include "charts/grafikauswahl.hpp"
#include "charts/xygrafik.hpp"

namespace {

TMesswerte geteilt(const TMesswerte& weg, double F)
{
    // Works on a copy, so the caller's path stays in metres.
    TMesswerte s = weg;
    for (TMessrecord& p : s) {
        p.X /= F;
        p.Y /= F;
    }
    return s;
}

// Outline points carry no colour of their own, so each line is drawn in its
// series' colour, as the legend shows it.
void ellipse(const TOrbitalelements& bahn, double F, int farbe, const std::string& legende)
{
    TMesswerte s;
    Ellipsenpunkte(bahn, s, F);
    GrafikAddSerie(std::move(s), farbe, legende);
}

void kreis(double r_meter, double F, int farbe, const std::string& legende)
{
    TMesswerte s;
    Kreispunkte(s, r_meter, F);
    GrafikAddSerie(std::move(s), farbe, legende);
}

}  // namespace

std::string SchubbahnEinheit(double F)
{
    if (F == 1000.0)
        return "km";
    if (F == 1e9)
        return "Mill. km";
    // A range instead of an exact value, because the astronomical unit, about 1.496e11 m, may be
    // given with different rounding.
    if (F > 1.49e11 && F < 1.5e11)
        return "AE";
    return F == 1.0 ? "m" : "";
}

int SchubbahnGrafik(const TSimType& sim, const TMesswerte& angetrieben, const SchubbahnRahmen& r)
{
    const double F = r.F;
    const double R = r.R;
    GrafikReset();
    GrafikSetGroesse(700, 700, 2, 3, true);
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetRunden(true, true);
    GrafikSetAspekt(1);
    const std::string einheit = SchubbahnEinheit(F);
    GrafikSetTitel(r.Titel, einheit, einheit);

    if (ZeichneAnfangsbahn)
        ellipse(sim.Startbahn, F, 0x808000, "Startbahn");
    if (ZeichneEndbahn)
        ellipse(sim.Endbahn, F, 0x800000, "Endbahn");
    // The entered distance counts from the surface, so the radius is added: 300 km with F = 1000
    // and R = 6378000 gives 6678000 m.
    if (ZeichneStartkreisbahn)
        kreis(r.Startentfernung * F + R, F, 0xFF0000, "Startkreisbahn");
    if (ZeichneZielbahn)
        kreis(r.Zielentfernung * F + R, F, 0x00A5FF, "Zielkreisbahn");
    // Aphel is already a centre distance in metres, so neither F nor R is applied.
    if (ZeichneEndkreisbahn)
        kreis(sim.Ionentriebwerk.Settings.Aphel, F, 0x800080, "Enddistanz-Kreisbahn");
    if (r.Koerperradius && R > 0)
        kreis(R, F, 0, "Körperradius");
    if (ZeichneZwischenbahnen) {
        const int n = static_cast<int>(Zwischenbahnenliste.size());
        // The low colour byte rises with k: for n = 3 it is 85, 170 and 255. An empty list skips
        // the loop, and with it the division by n.
        for (int k = 1; k <= n; ++k)
            ellipse(Zwischenbahnenliste[static_cast<std::size_t>(k - 1)], F, ((k * 255) / n) | 0xFF8000, "");
    }
    // Without WegNurMitWegepunkten the path ignores the switch; it needs at least three points
    // either way.
    if ((ZeichneWegepunkte || !r.WegNurMitWegepunkten) && angetrieben.size() > 2)
        GrafikAddSerie(geteilt(angetrieben, F), 0x008000, "Weg angetrieben");
    if (sim.Ionentriebwerk.Settings.ffreiflug && ZeichneFreiflugbahn && SondenBahnpunkte.size() > 2)
        GrafikAddSerie(geteilt(SondenBahnpunkte, F), 0x0000FF, "Weg Freiflug");
    return GrafikAnzahlSerien();
}
