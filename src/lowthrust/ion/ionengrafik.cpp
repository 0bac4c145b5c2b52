/*
 * Turns orbits and circles into point lists, and packs the last run's record, powered path and
 * distances into the frame from which the shared SchubbahnGrafik builds the chart.
 */
#include "lowthrust/ion/ionengrafik.hpp"

#include <string>

#include "charts/bahnplots.hpp"
#include "shell/ausgabe/schubbahngrafik.hpp"

TMesswerte BahnPunkteIonen(const TOrbitalelements& bahn, double F)
{
    TMesswerte s;
    Ellipsenpunkte(bahn, s, F);
    return s;
}

TMesswerte KreisPunkteIonen(double r)
{
    TMesswerte s;
    // The factor is 1.0 because r already comes in display units.
    Kreispunkte(s, r, 1.0);
    return s;
}

int ZeichneIonenSimulation(const IonenLaufZustand& z, const IonenSimEingabe& e, const IonenKoerper& k)
{
    SchubbahnRahmen r;
    r.Titel = "Ionentriebwerksimulation Sonnensystem";
    r.F = z.Simrecord.Faktor;
    r.R = z.Simrecord.Radius;
    r.Startentfernung = e.Startentfernung;
    r.Zielentfernung = e.Zielentfernung;
    r.Koerperradius = !k.IstSonne();
    r.WegNurMitWegepunkten = true;
    return SchubbahnGrafik(z.Simrecord, z.AngetriebenerWeg, r);
}
