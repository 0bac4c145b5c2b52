/*
 * Computes the speed change needed for a plane change as a curve over the angle, for an orbit
 * around a chosen central body. InklaenderungDiagramm leads the way: it has the input checked,
 * turns the choice into radius and mass, sets up the orbit and appends one series to the chart.
 * The check and the choice of body go together, since InklaenderungZentralkoerper uses the list
 * positions without testing them again.
 */
#include "missions/transfer_costs/inklinationsaenderung.hpp"

#include <cmath>

#include "core/eingabepruefung.hpp"
#include "core/planetentabelle.hpp"
#include "core/pruefung.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"

namespace {

// The body when nothing is chosen.
constexpr InklaenderungKoerper kErsatzkoerper{6371, 5.976e24};

// Guards the conversions to size_t, where -1 would become a huge index.
bool planetzeile(int i) { return i >= 0 && i < static_cast<int>(Planetentabelle.size()); }

// The mass text of "Freie Eingabe" as a number; NaN when it is none.
double freie_masse(const std::string& text)
{
    double kg = 0;
    if (!zahlen::TextZuZahl(text, kg))
        return std::nan("");
    return kg;
}

}  // namespace

// Also serves as the example in the error message, so both show the mass in the same number
// format.
std::string InklaenderungStartmassentext() { return zahlen::FloatToStr(kInklaenderungStartmasse); }

// Only the list or text belonging to Auswahl is checked. A value outside 0 to 3 passes and leads
// to the substitute body.
Eingabefehler InklaenderungPruefen(const InklaenderungEingabe& e)
{
    using namespace eingabepruefung;
    if (Eingabefehler f = ErsterFehler({Zahl(e.peristart, "peristart", "Die Periapsis"),
                                        Zahl(e.apostart, "apostart", "Die Apoapsis"),
                                        Zahl(e.inklstart, "inklstart", "Die größte Inklinationsänderung")}))
        return f;
    // There is no lower limit: a negative angle passes and yields a curve with the single point at
    // 0 degrees.
    if (e.inklstart > 180)
        return {"Die größte Inklinationsänderung darf höchstens 180 Grad betragen.", "inklstart"};
    if (e.Auswahl == 1 && (e.mondlist < 0 || e.mondlist >= static_cast<int>(Mondtabelle.size())))
        return {kKeinMondGewaehlt, "mondlist"};
    if ((e.Auswahl == 0 || e.Auswahl == 3) && !planetzeile(e.planetlist))
        return {"Bitte wählen Sie zuerst einen Planeten aus der Liste aus.", "planetlist"};
    if (e.Auswahl == 2) {
        // A text that is no number is refused, never replaced by a stand-in
        // body: the curve would be another body's without a word.
        const double kg = freie_masse(e.masse);
        // Both checks receive kg, even as NaN; the number check stands first so that its message
        // wins for an unreadable text.
        return ErsterFehler({Zahl(kg, {"Die Masse ist keine gültige Zahl.\rVerwenden Sie das Komma als "
                                       "Dezimaltrennzeichen (z. B. " +
                                           InklaenderungStartmassentext() + ")!",
                                       "masse"}),
                             Koerpermasse(kg, "masse")});
    }
    return {};
}

// Swaps heights given in the wrong order, 35790 x 200 into 200 x 35790, and reports whether it
// did. Equal heights or a NaN change nothing. InklaenderungDiagramm does not call this itself, yet
// takes its speeds at apostart.
bool InklaenderungOrdnen(InklaenderungEingabe& e)
{
    if (!(e.peristart > e.apostart))
        return false;
    std::swap(e.peristart, e.apostart);
    return true;
}

InklaenderungKoerper InklaenderungZentralkoerper(const InklaenderungEingabe& e)
{
    switch (e.Auswahl) {
    case 0: {
        const Planettyp& p = Planetentabelle[static_cast<std::size_t>(e.planetlist)];
        return {static_cast<double>(p.Radius), p.Masse};
    }
    case 1: {
        const Mondtyp& m = Mondtabelle[static_cast<std::size_t>(e.mondlist)];
        return {m.Radius, m.Masse};
    }
    // With radius 0 the heights count from the centre of the body here too.
    case 2:
        // InklaenderungPruefen refuses a text that is no mass.
        return {0, freie_masse(e.masse)};
    case 3:
        // Around the Sun the heights are centre distances in km.
        return {0, Planetentabelle[static_cast<std::size_t>(e.planetlist)].Masse};
    default: return kErsatzkoerper;
    }
}

std::string InklaenderungMassentext(int planetzeile)
{
    // The parameter hides the function of the same name, so the call needs the leading `::`. A row
    // outside the table gives an empty text.
    if (!::planetzeile(planetzeile))
        return {};
    return zahlen::FloatToStr(Planetentabelle[static_cast<std::size_t>(planetzeile)].Masse);
}

void InklaenderungDiagramm(const InklaenderungEingabe& e, ChartDaten& chart)
{
    FehlerWerfen(InklaenderungPruefen(e));
    const InklaenderungKoerper k = InklaenderungZentralkoerper(e);
    TPlanet koerper(k.Radius, k.Masse);
    koerper.Setapoperi(e.peristart, e.apostart);
    // Both speeds are taken at the apoapsis, on the ellipse and on a circle of that height.
    // Setapoperi must have set the ellipse before.
    const double va = koerper.Ellipsengeschwindigkeit(e.apostart);
    const double vc = koerper.Kreisbahngeschwindigkeit(e.apostart);
    ChartSerie s;
    s.titel = "Geschwindigkeitsänderung";
    // The bound is tested after each point, so 0 degrees is always drawn.
    double i = 0;
    // Whole degrees only: for 28.5 the curve has 29 points, 0 to 28. The check above limits it to
    // 181.
    do {
        s.AddXY(i, koerper.Inklinationssumme(va, vc, i));
        i += 1;
    } while (i <= e.inklstart);
    // Appends to the series already in the chart; removing old ones is left to the caller.
    chart.serien.push_back(std::move(s));
    chart.legende_sichtbar = false;
    chart.SetTitel("Geschwindigkeitsänderung\rüber Inklinationsänderung\r" +
                   zahlen::Format("Bahn %.0f km x %.0f km", {e.peristart, e.apostart}));
}
