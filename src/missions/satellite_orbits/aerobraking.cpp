/*
 * Steps an orbit down pass by pass, using the speed at periapsis as the one quantity that changes.
 * AerobrakingOrdnen and AerobrakingPruefen prepare the input, and AerobrakingBerechnen derives
 * apoapsis, period and table row from the speed before reducing it for the next pass. The two
 * series it returns keep every pass; AerobrakingGrafik thins copies of them for drawing. Ordering
 * must come before computing, because the computation checks the values but does not sort them.
 */
#include "missions/satellite_orbits/aerobraking.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "charts/xygrafik.hpp"
#include "core/eingabepruefung.hpp"
#include "core/keepalive.hpp"
#include "core/pruefung.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ausgabe_bloecke.hpp"

// The mixture's 818 is the weighted mean: 0.5 * 710 + 0.4 * 896 + 0.1 * 1046 = 818. An index of
// -1, with no material chosen, also gives 0.
double Materialkonstante(int auswahl)
{
    switch (auswahl) {
    case 0: return 710;
    case 1: return 896;
    case 2: return 1046;
    case 3: return 818;
    default: return 0;
    }
}

// After both exchanges Peristart is the smallest of the three heights: 500, 300, 200 becomes 300,
// 500, 200 and then 200, 500, 300. Apostart and Kreisbahn are not compared, so a target at or
// above the start apoapsis is possible and leads to no passes.
void AerobrakingOrdnen(AerobrakingEingabe& e)
{
    if (e.Peristart > e.Apostart)
        std::swap(e.Peristart, e.Apostart);
    if (e.Peristart > e.Kreisbahn)
        std::swap(e.Peristart, e.Kreisbahn);
}

// The body is checked first, so that a missing one is reported before any height. Of the inputs
// per pass only those of the chosen mode count; an unusable value for another mode doesn't block
// the computation.
Eingabefehler AerobrakingPruefen(const AerobrakingEingabe& e)
{
    namespace p = eingabepruefung;
    if (Eingabefehler f = ErsterFehler(
            {p::Zahl(e.Masse, e.Masse >= 1e10, {"Bitte zuerst einen Himmelkörper auswählen!"}),
             p::Positiv(e.Radius, {"Der Himmelskörper braucht einen Radius größer als 0. Bitte wählen Sie einen "
                                   "Himmelkörper aus!"})}))
        return f;
    if (Eingabefehler f = ErsterFehler({p::NichtNegativ(e.Peristart, "Peristart", "Die Periapsis"),
                                        p::NichtNegativ(e.Apostart, "Apostart", "Die Apoapsis"),
                                        p::NichtNegativ(e.Kreisbahn, "Kreisbahn", "Die Kreisbahnhöhe")}))
        return f;
    switch (e.Modus) {
    case 0:
        return p::Positiv(e.ms, "ms", "Die Geschwindigkeitsänderung pro Umlauf");
    case 1:
        return p::Positiv(e.Energie, "Energie", "Die Energie pro kg");
    default:
        return ErsterFehler({p::Positiv(e.Erwaermung, "Erwaermung", "Die Erwärmung"),
                             p::Positiv(e.Material, "Material", "Die Materialkonstante")});
    }
}

AerobrakingErgebnis AerobrakingBerechnen(const AerobrakingEingabe& e, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(AerobrakingPruefen(e));
    AerobrakingErgebnis r;
    erg::SetGridHeader(tab, {"Umlauf", "Apoapsis\r[km]", "Geschwindigkeit\r[m/s]", "Energie\r[kJ/kg]", "Umlaufzeit",
                             "Gesamtzeit"});
    const double StartPeri = e.Peristart;
    double AktuellesApo = e.Apostart;
    TPlanet koerper(e.Radius, e.Masse);
    koerper.Setapoperi(StartPeri, AktuellesApo);
    double Vaktuell = koerper.Perigeschwindigkeit();
    // The target orbit shares the periapsis, so both speeds refer to the same point and can be
    // compared directly.
    koerper.Setapoperi(e.Peristart, e.Kreisbahn);
    const double VKreisbahnZiel = koerper.Perigeschwindigkeit();
    UeberlaufPruefen({Vaktuell, VKreisbahnZiel});
    int nr = 1;
    double Gesamtzeit = 0;
    // The chart's series get their room for all passes at once: doubling
    // series of hundreds of thousands of points copies megabytes in a single
    // pass, a stretch without keep-alive of its own.
    {
        double n = 0;
        // Estimates the passes from the speed or energy to be removed. From 8000 to 7800 m/s at 20
        // m/s it gives 10; at 200 J/kg it gives 3160000 / 400 = 7900.
        if (e.Modus == 0)
            n = (Vaktuell - VKreisbahnZiel) / e.ms;
        else
            n = (Vaktuell * Vaktuell - VKreisbahnZiel * VKreisbahnZiel) /
                (2 * (e.Modus == 1 ? e.Energie : e.Erwaermung * e.Material));
        if (n > 0) {
            // The limit is applied before the cast, since a tiny loss per pass can make n too
            // large for an integer.
            const auto platz = static_cast<std::size_t>(std::min(n, static_cast<double>(kMaxUmlaeufe))) + 2;
            r.AbnahmeUmlaeufe.reserve(platz);
            r.AbnahmeApoapsis.reserve(platz);
        }
    }

    // Records the orbit as it is before this pass brakes, so the first row shows the start orbit.
    // The apoapsis must be set before the period is asked for, as the period belongs to the orbit
    // last set.
    auto umlauf = [&] {
        AktuellesApo = koerper.Berechnetes_Apogaeum(Vaktuell);
        koerper.Setapoperi(StartPeri, AktuellesApo);
        const double Umlaufszeit = koerper.Umlaufszeit();
        Gesamtzeit += Umlaufszeit;
        // Half the squared speed is J/kg, and the factor 5e-4 also converts to kJ/kg: 8000 m/s
        // gives 32000.
        erg::AddGridRow(tab, {nr, AktuellesApo, Vaktuell, Vaktuell * Vaktuell * 5e-4,
                              Tsonne::Sectostr(Umlaufszeit, true), Tsonne::Sectostr(Gesamtzeit, true)});
        r.AbnahmeUmlaeufe.push_back({static_cast<double>(nr), Umlaufszeit, 0});
        r.AbnahmeApoapsis.push_back({static_cast<double>(nr), AktuellesApo, 0});
        r.Umlaeufe = nr;
        ++nr;
    };
    // False when the passes must stop (limit reached); throws on the stop command.
    auto weiter = [&] {
        KeepAlive();
        if (SimulationAbgebrochen())
            throw Rechenfehler("Die Berechnung wurde abgebrochen.");
        // nr is already the number of the next pass, so exactly kMaxUmlaeufe rows are written.
        if (nr > kMaxUmlaeufe) {
            r.Hinweis = zahlen::Format("Die Rechnung endet nach %.0n Umläufen, bevor die Zielbahn erreicht ist.",
                                       {static_cast<double>(kMaxUmlaeufe)});
            return false;
        }
        return true;
    };

    if (e.Modus == 0) {
        const double dv = e.ms;
        // The target speed is tested before weiter(), so reaching it on the last allowed pass
        // leaves no note. A pass runs only if the speed stays above the target after it: 8000 to
        // 7800 at 20 m/s makes 9 passes and stops at 7820.
        while (VKreisbahnZiel + dv < Vaktuell && weiter()) {
            umlauf();
            Vaktuell -= dv;
        }
    } else {
        const double E = e.Modus == 1 ? e.Energie : e.Erwaermung * e.Material;
        r.Energie = E;
        // A pass that would take more than the kinetic energy gives no real
        // speed and ends the loop.
        while (Vaktuell > VKreisbahnZiel && weiter()) {
            umlauf();
            // Subtracts E from the kinetic energy per kilogram: 8000 m/s and 200 J/kg give the
            // root of 63999600, about 7999.975 m/s.
            Vaktuell = std::sqrt(2 * (Vaktuell * Vaktuell / 2 - E));
        }
    }
    erg::AdjustTableWidth(tab);
    return r;
}

TMesswerte Ausgeduennt(const TMesswerte& serie, int hoechstens)
{
    // A limit below 2 returns the whole series, which also keeps the divisor below from becoming
    // 0.
    if (hoechstens < 2 || static_cast<int>(serie.size()) <= hoechstens)
        return serie;
    // Room for the last point besides every n-th.
    const std::size_t n = (serie.size() - 1 + static_cast<std::size_t>(hoechstens) - 2) /
                          static_cast<std::size_t>(hoechstens - 1);
    TMesswerte t;
    t.reserve(static_cast<std::size_t>(hoechstens));
    // The loop stops short of the last point, so it isn't added twice. For 500000 points and a
    // limit of 20000, n is 26, which gives 19231 points plus the last.
    for (std::size_t i = 0; i + 1 < serie.size(); i += n)
        t.push_back(serie[i]);
    t.push_back(serie.back());
    return t;
}

void AerobrakingGrafik(const AerobrakingErgebnis& r)
{
    // Reset first: the reset would put the defaults' tick format back to "%.1f".
    GrafikReset();
    Grafikvorgaben(false, true);
    GrafikSetTitel("Umlaufszeit", "Umläufe [n]", "Umlaufsdauer/Apoapsis");
    TMesswerte umlaeufe = Ausgeduennt(r.AbnahmeUmlaeufe, kMaxGrafikpunkte);
    TMesswerte apoapsis = Ausgeduennt(r.AbnahmeApoapsis, kMaxGrafikpunkte);
    GrafikAddSerie(umlaeufe, 255, "Abnahme Umläufe");
    GrafikAddSerie(apoapsis, 0x800000, "Abnahme Apoapsis");
}
