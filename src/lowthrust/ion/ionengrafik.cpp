#include "lowthrust/ion/ionengrafik.hpp"

#include <string>

#include "charts/bahnplots.hpp"
#include "charts/grafikauswahl.hpp"
#include "charts/xygrafik.hpp"
#include "core/simulation/simulation.hpp"

namespace {

TMesswerte geteilt(const TMesswerte& weg, double F)
{
    TMesswerte s = weg;
    for (TMessrecord& p : s) {
        p.X /= F;
        p.Y /= F;
    }
    return s;
}

}  // namespace

TMesswerte BahnPunkteIonen(const TOrbitalelements& bahn, double F)
{
    TMesswerte s;
    Ellipsenpunkte(bahn, s, F);
    return s;
}

TMesswerte KreisPunkteIonen(double r)
{
    TMesswerte s;
    Kreispunkte(s, r, 1.0);
    return s;
}

int ZeichneIonenSimulation(const IonenLaufZustand& z, const IonenSimEingabe& e, const IonenKoerper& k)
{
    const TSimType& sim = z.Simrecord;
    const double F = sim.Faktor;
    const double R = sim.Radius;
    GrafikReset();
    GrafikSetGroesse(700, 700, 2, 3, true);
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetRunden(true, true);
    GrafikSetAspekt(1);
    GrafikSetTitel("Ionentriebwerksimulation Sonnensystem", "", "");

    // Orbit and circle points carry no colour of their own, so each line
    // is drawn in its series' colour, as the legend shows it.
    if (ZeichneAnfangsbahn)
        GrafikAddSerie(BahnPunkteIonen(sim.Startbahn, F), 0x808000, "Startbahn");
    if (ZeichneEndbahn)
        GrafikAddSerie(BahnPunkteIonen(sim.Endbahn, F), 0x800000, "Endbahn");
    if (ZeichneStartkreisbahn)
        GrafikAddSerie(KreisPunkteIonen((e.Startentfernung * F + R) / F), 0xFF0000, "Startkreisbahn");
    if (ZeichneZielbahn)
        GrafikAddSerie(KreisPunkteIonen((e.Zielentfernung * F + R) / F), 0x00A5FF, "Zielkreisbahn");
    if (ZeichneEndkreisbahn)
        GrafikAddSerie(KreisPunkteIonen(sim.Ionentriebwerk.Settings.Aphel / F), 0x800080, "Enddistanz-Kreisbahn");
    if (!k.IstSonne() && R > 0)
        GrafikAddSerie(KreisPunkteIonen(R / F), 0, "Körperradius");
    if (ZeichneZwischenbahnen) {
        const int n = static_cast<int>(Zwischenbahnenliste.size());
        for (int i = 0; i < n; ++i)
            GrafikAddSerie(BahnPunkteIonen(Zwischenbahnenliste[static_cast<std::size_t>(i)], F),
                           ((i + 1) * 255 / n) | 0xFF8000, "");
    }
    if (ZeichneWegepunkte && z.AngetriebenerWeg.size() > 2)
        GrafikAddSerie(geteilt(z.AngetriebenerWeg, F), 0x008000, "Weg angetrieben");
    if (sim.Ionentriebwerk.Settings.ffreiflug && ZeichneFreiflugbahn && SondenBahnpunkte.size() > 2)
        GrafikAddSerie(geteilt(SondenBahnpunkte, F), 0x0000FF, "Weg Freiflug");
    return GrafikAnzahlSerien();
}
