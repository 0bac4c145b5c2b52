#include "missions/decay/bahnzerfall.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"
#include "core/zahlenformat.hpp"
#include "missions/decay/zerfallsmodell.hpp"

namespace {

// Per entry of the list: the axis text and the title pattern ("%s": the
// satellite's name).
struct Diagrammart {
    const char* achse;
    const char* titel;
};
constexpr Diagrammart kDiagrammarten[] = {
    {"Höhe [km]", "Aufenthaltsdauer %s abhängig von der Bahnhöhe"},
    {"Masse [kg]", "Aufenthaltsdauer %s abhängig von der Satellitenmasse"},
    {"Oberfläche [m²]", "Aufenthaltsdauer %s abhängig von der Oberfläche"},
    {"SFU", "Aufenthaltsdauer %s abhängig von dem Solaren Flux Index"},
    {"AP", "Aufenthaltsdauer %s abhängig von dem geomagnetischen Fluxindex"},
    {"Höhe [km]", "Aufenthaltsdauer %s abhängig von der Startbahnhöhe"},
};
constexpr int kStarthoehe = 5;
// A mass so small for its area that the circular model's orbit would lose its
// whole period within one step above the end height (the step follows).
constexpr const char* kZuLeicht =
    "Die Masse ist für diese Oberfläche zu klein: die Bahn zerfiele oberhalb der Endhöhe in einem einzigen "
    "Rechenschritt von ";
// The least range of a sweep, as a share of its end value: its 40 steps then
// stay far above the rounding of the values they are added to.
constexpr double kKleinsterBereich = 1e-9;
constexpr int kAnzahlArten = static_cast<int>(std::size(kDiagrammarten));

// The input an entry varies.
double& groesse(BahnzerfallEingabe& e, int auswahl)
{
    switch (auswahl) {
    case 1: return e.Masse;
    case 2: return e.Oberflaeche;
    case 3: return e.SFU;
    case 4: return e.apflux;
    default: return e.Starthoehe;
    }
}

bool elliptisch(const BahnzerfallEingabe& e) { return e.Apogaeum != e.Starthoehe; }

}  // namespace

Eingabefehler BahnzerfallPruefen(const BahnzerfallEingabe& e, BahnzerfallBefehl befehl)
{
    if (!(e.Oberflaeche > 0))
        return {"Oberfläche muss größer 0 sein!", "Oberflaeche"};
    if (!(e.Masse > 0))
        return {"Masse muss größer 0 sein!", "Masse"};
    const double unten = befehl == BahnzerfallBefehl::Umlaeufe ? 70.0 : 100.0;
    if (!(e.Starthoehe > unten && e.Starthoehe <= kDecayHoechsteHoehe))
        return {zahlen::Format("Starthöhe zwischen %.0f und %.0f km!", {unten, kDecayHoechsteHoehe}), "Starthoehe"};
    using namespace eingabepruefung;
    if (Eingabefehler f = ErsterFehler({Zahl(e.Oberflaeche, "Oberflaeche", "Die Oberfläche"),
                                        Zahl(e.Masse, "Masse", "Die Masse"),
                                        NichtNegativ(e.SFU, "SFU", "Der Sonnenfluss (SFU)"),
                                        NichtNegativ(e.apflux, "apflux", "Der Ap-Index"),
                                        Zahl(e.Stopkm, "Stopkm", "Die Endhöhe")}))
        return f;
    if (befehl == BahnzerfallBefehl::Umlaeufe) {
        // Steps of 1 s from the start height; below "Stop bei" they go on down
        // to 70 km.
        if (ZerfaelltInEinemSchritt(std::min(e.Stopkm, 70.0), e.SFU, e.Oberflaeche, e.Masse, e.apflux, 1.0))
            return {kZuLeicht + std::string("1 s."), "Masse"};
        return {};
    }
    if (befehl != BahnzerfallBefehl::Berechnen)
        return {};
    if (Eingabefehler f = ErsterFehler({Zahl(e.Apogaeum, "Apogaeum", "Das Apogäum"),
                                        Positiv(e.Stepkm, "Stepkm", "Der Tabellenwert")}))
        return f;
    // The rows follow the (lower) perigee down to the end height.
    const double perigaeum = e.Apogaeum < e.Starthoehe ? e.Apogaeum : e.Starthoehe;
    if ((perigaeum - e.Stopkm) / e.Stepkm > kDecayMaxZeilen)
        return {zahlen::Format("Mit diesem Tabellenwert hätte die Tabelle mehr als %.0n Zeilen. Wählen Sie einen "
                               "größeren Wert.",
                               {static_cast<double>(kDecayMaxZeilen)}),
                "Stepkm"};
    if (elliptisch(e))
        return Positiv(e.dt, "dt", "Die Zeitauflösung");
    // The day table's closing row compares the circular speed with that at
    // the next mark, a "Tabellenwert" below the last: beyond the start height
    // that mark lies under the ground, beyond the Earth's radius more under
    // its centre, where the speed is no number (it showed "NaN").
    if (e.Stepkm > e.Starthoehe)
        return {"Der Tabellenwert darf nicht größer als die Starthöhe sein.", "Stepkm"};
    // Steps of 0.01 day from the start height down to "Stop bei".
    if (ZerfaelltInEinemSchritt(std::min(e.Starthoehe, e.Stopkm), e.SFU, e.Oberflaeche, e.Masse, e.apflux, 864.0))
        return {kZuLeicht + std::string("0,01 Tagen."), "Masse"};
    return {};
}

bool BahnzerfallOrdnen(BahnzerfallEingabe& e)
{
    if (!(e.Apogaeum < e.Starthoehe))
        return false;
    std::swap(e.Apogaeum, e.Starthoehe);
    return true;
}

BahnzerfallLauf BahnzerfallBerechnen(const BahnzerfallEingabe& e, erg::TErgebnisTabelle& tab)
{
    BahnzerfallLauf l;
    l.YTitel = "Höhe [km]";
    l.XTitel = "Zeit [Tage]";
    l.Titel = "Höhenabnahme: " + e.Satellitenname;
    erg::SetGridHeader(tab, {"Tage", "Jahre", "Höhe [km]", "Sinkrate Umläufe/Tage", "dV [m/s]", "dv/Jahr [m/s]",
                             "Differenz (Tage)"});
    if (elliptisch(e)) {
        l.Ellipse = true;
        l.Hinweis = AbstiegEllipse(tab, e.Starthoehe, e.Apogaeum, e.SFU, e.Oberflaeche, e.Masse, e.apflux, e.dt,
                                   e.Stepkm, e.Stopkm);
        l.Kurven = AbstiegEllipsenkurven();
    } else {
        l.Hinweis =
            AbstiegUeberTage(&tab, e.Starthoehe, e.SFU, e.Oberflaeche, e.Masse, e.apflux, e.Stepkm, e.Stopkm).Hinweis;
        l.Kurven = {{Abstiegswerte, 255, l.Titel}};
    }
    erg::AdjustTableWidth(tab);
    return l;
}

BahnzerfallLauf BahnzerfallUmlaeufe(const BahnzerfallEingabe& e, erg::TErgebnisTabelle& tab)
{
    BahnzerfallLauf l;
    l.YTitel = "Höhenabnahme [km]";
    l.XTitel = "Höhe [km]";
    l.Titel = "Höhenabnahme im Orbit";
    erg::SetGridHeader(tab, {"Umläufe", "Tage", "Höhe [km]", "Sinkrate km/Umlauf"});
    l.Hinweis = AbstiegProUmlauf(tab, e.Starthoehe, e.SFU, e.Oberflaeche, e.Masse, e.apflux, e.Stopkm).Hinweis;
    l.Kurven = {{Abstiegswerte, 255, l.Titel}};
    erg::AdjustTableWidth(tab);
    return l;
}

Eingabefehler DiagrammPruefen(const BahnzerfallEingabe& e, int auswahl, double ziel)
{
    if (Eingabefehler f = BahnzerfallPruefen(e, BahnzerfallBefehl::Diagramm))
        return f;
    if (auswahl < 0 || auswahl >= kAnzahlArten)
        return {"Wählen Sie unter „Was verändern?“ aus, welcher Wert sich ändern soll.", "liste"};
    if (Eingabefehler f = eingabepruefung::Zahl(ziel, "ziel", "Der Endwert"))
        return f;
    BahnzerfallEingabe kopie = e;
    const double start = groesse(kopie, auswahl);
    if (auswahl != kStarthoehe && ziel == start)
        return {"Der Endwert ist gleich dem Startwert: das Diagramm käme nicht voran.", "ziel"};
    // A step below the rounding of the value leaves it unchanged, and the
    // sweep would never reach its end: the range must be a noticeable part
    // of the values (the inputs swept are not negative).
    if (auswahl != kStarthoehe && ziel > start && ziel - start < kKleinsterBereich * ziel)
        return {"Der Endwert liegt so nah am Startwert, dass sich der Wert in den Schritten des Diagramms nicht "
                "ändert. Wählen Sie einen weiter entfernten Endwert.",
                "ziel"};
    if ((auswahl == 0 || auswahl == kStarthoehe) && ziel > kDecayHoechsteHoehe)
        return {zahlen::Format("Das Diagramm reicht höchstens bis %.0f km Höhe.", {kDecayHoechsteHoehe}), "ziel"};
    return {};
}

BahnzerfallLauf BahnzerfallDiagramm(const BahnzerfallEingabe& e, int auswahl, double ziel)
{
    FehlerWerfen(DiagrammPruefen(e, auswahl, ziel));
    BahnzerfallLauf l;
    l.YTitel = "Dauer [Tage]";
    l.XTitel = kDiagrammarten[auswahl].achse;
    l.Titel = zahlen::Format(kDiagrammarten[auswahl].titel, {e.Satellitenname});
    Abstiegswerte.clear();
    BahnzerfallEingabe p = e;
    double& wert = groesse(p, auswahl);
    const double schritt = auswahl == kStarthoehe ? 1.0 : (ziel - wert) / 40.0;
    do {
        const ZerfallsErgebnis r =
            AbstiegUeberTage(nullptr, p.Starthoehe, p.SFU, p.Oberflaeche, p.Masse, p.apflux, p.Stepkm, p.Stopkm);
        if (!r.Hinweis.empty()) {
            l.Hinweis = r.Hinweis;
            break;
        }
        Abstiegswerte.push_back({wert, r.Wert, 0});
        wert += schritt;
    } while (ziel >= wert);
    l.Kurven = {{Abstiegswerte, 255, l.Titel}};
    return l;
}
