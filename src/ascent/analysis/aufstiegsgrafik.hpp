#pragma once
// The ascent designer's charts, without a window: about twenty-five charts of
// the last run (row table, stage curves, path points), the inclination over
// the launch azimuth, and the comparison charts over vehicles, payloads and
// pitch profiles.
//
// Every chart is built in the chart module's single chart (GrafikAktuell(),
// charts/xygrafik.hpp) from scratch. Showing it is the window's part: the
// builders return how it is shown (GrafikZeigen with or without equal axis
// scaling, or GrafikZeigenFein), and GrafikZeigen() makes the chart options
// of that display and calls the window's callback, which opens the plot
// window. Tests pass a callback that keeps a copy of the chart.
//
// The loops (inclination sweep, comparison charts) call KeepAlive() through
// their runs; after each run they look at SimulationAbbruch and end after the
// run under way, drawing what they have. A run the stop cut short adds no
// point and no curve.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ascent/designer/aufstiegsdesigner.hpp"
#include "core/messwerte.hpp"
#include "core/rechenfehler.hpp"

// The 18 series colours of the designer's charts and sweeps (colour values,
// blue-green-red): curves of stage k take Kurvenfarben[k], the n-th curve of
// a comparison or sweep Kurvenfarben[n mod 18].
inline constexpr std::array<int, 18> Kurvenfarben = {0x800000, 0x008000, 0x000080, 0x800080, 0x808000, 0x008080,
                                                     0x808080, 0xFF0000, 0xB48246, 0xFFFF00, 0x00FF00, 0xFF00FF,
                                                     0x00FFFF, 0x1E69D2, 0x3C14DC, 0x0B86B8, 0x8B008B, 0x00008B};

// How a built chart is shown.
enum class Grafikanzeige {
    Keine,   // nothing was built (no run yet): no window opens
    Normal,  // GrafikZeigen(False)
    Aspekt,  // GrafikZeigen(True): equal scaling of both axes
    Fein,    // GrafikZeigenFein: finer number formats, no rounded Y range
};

// The window's part of showing the chart: open a plot window with it
// (`aspekt`: equal axis scaling).
using TGrafikZeigen = std::function<void(bool aspekt)>;

// Sets the chart options of the display `art` (size 800 x 600, fonts, number
// formats, rounding, zero lines, legend below) and calls `zeigen`. Nothing
// for Keine or an empty callback.
void GrafikZeigen(Grafikanzeige art, const TGrafikZeigen& zeigen);

// Pixel columns of the plot area of the 800-pixel-wide charts GrafikZeigen
// shows: what a curve kept for such a chart needs at most.
inline constexpr int kGrafikSpalten = 750;

// Adds the height curve of the run in `lauf` to the chart: one point per
// row up to its last (X time in s, Y height in km), invalid points dropped,
// thinned to kGrafikSpalten columns and moved into the chart. A sweep keeps
// one such curve per value, so a hundred runs stay small.
void HoehenkurveHinzufuegen(const TAufstiegslauf& lauf, int farbe, const std::string& legende);

// What a loop reports while it runs: the window caption it shows, and each
// finished run (tests count them).
struct TSchleifenmelder {
    std::function<void(const std::string& titel)> Titel;
    std::function<void()> NachLauf;
    void titel(const std::string& t) const
    {
        if (Titel)
            Titel(t);
    }
    void nach_lauf() const
    {
        if (NachLauf)
            NachLauf();
    }
};

// ---------------------------------------------------------------------------
// Charts of the last run (menu "Grafik")

enum class Laufgrafik {
    AlleKomponenten,
    Horizontal,
    Vertikal,
    RelativZumAequator,
    Gesamt,
    AlleBeschleunigungen,
    NurGesamtbeschleunigung,
    NurVertikalbeschleunigung,
    HoeheZeit,
    HoeheDistanz,
    HoeheGeschwindigkeit,
    HoeheZeitNurZorbel,
    Distanz,
    Winkel,
    Masse,
    Schub,
    ApoPerigaeum,
    Perigaeum,
    Apogaeum,
    Massenabnahme,
    LuftwiderstandZeit,
    LuftwiderstandHoehe,
    LuftwiderstandGeschwindigkeit,
    GeoBreite,
    Bahn,
};

// A command of the menu "Grafik": object name, menu text, the submenu it sits
// in (empty: the menu itself), a separator before it, the shortcut.
struct TGrafikbefehl {
    const char* name;
    const char* text;
    const char* untermenue;
    bool trenner;
    const char* taste;
    Laufgrafik art;
};
// In menu order; "Bahnneigung/Azimut" (BahnneigungAzimut1) sits between
// "Geo Breite" and "Bahn" and is not a chart of the last run.
extern const std::array<TGrafikbefehl, 25> Grafikbefehle;

// Builds the chart `art` of the last run in `d.Lauf` for the designer `d`
// (stage count, saddle height, the caption of its vehicle) and the stage
// curves `Stufenkurven`. Keine when the row table has fewer than three rows
// ("Bahn": the path list fewer than three points).
Grafikanzeige LaufgrafikErstellen(Laufgrafik art, const TAufstiegsdesigner& d);

// Latitude, degrees, of a point whose distance from the equator's plane is
// sz at the distance `radius` from the centre: arcsin(sz / radius), the
// ratio kept within -1..1. The charts take the row's position on the body's
// axes and its own distance from the centre (with the body's radius a
// straight climb from 46 degrees seemed to drift to 59,5 at 1260 km).
double GeoBreiteGrad(double sz, double radius);

// "Bahnneigung/Azimut": fields read, payload 0 (until the fields are read
// again), one run per azimuth start, start + step, ... <= end with the
// inclination reached in the result table ("Azimut", "Bahnneigung") and on
// the curve; the azimuth put back. A range BereichFehler refuses is refused
// before anything runs. Else the chart is built and Normal returned (Keine
// when refused).
Grafikanzeige BahnneigungAzimut(TAufstiegsdesigner& d, double start, double ende, double schritt,
                                Eingabefehler& fehler, const TSchleifenmelder& melder = {});

// ---------------------------------------------------------------------------
// Comparison charts (menu "Vergleichsgrafik")

// What a comparison over vehicles draws (the menu items' tags 1..6).
enum class Vergleichsgroesse { Hoehe = 1, Beschleunigung, Geschwindigkeit, Schub, Luftwiderstand, GeoBreite };

// Each vehicle of `nummern` (1-based, in order) bound, loaded and run
// (SimulationDurchfuehren(false, false)), one curve each over its rows,
// legend its name; `nach_lauf` after each run. The designer stays bound to
// the last vehicle run. Returns the display (Fein for drag and latitude).
Grafikanzeige Vergleichsgrafik(TAufstiegsdesigner& d, Vergleichsgroesse g, const std::vector<int>& nummern,
                               const TSchleifenmelder& melder = {});

// "Nutzlasten": ten runs with the payload field from its value a to `bis`
// in steps (bis - a) / 10 (a to bis - step), the height curves thinned to
// about one point per simulated second; the payload field back at a.
Grafikanzeige Nutzlastvergleich(TAufstiegsdesigner& d, double bis, const TSchleifenmelder& melder = {});

// "Aufsteigsprofil": the pitch programmes of the vehicles `nummern` without
// a run (each is bound and loaded).
Grafikanzeige Aufstiegsprofilvergleich(TAufstiegsdesigner& d, const std::vector<int>& nummern);
