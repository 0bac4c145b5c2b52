#pragma once
// The chart of the chart window (Tchartform): line and bar series with value
// marks, titles, axes, legend. Qt-free; chart_render_qt.hpp draws it.
//
// Calculators fill it directly: clear it with the window's Setdefaults, add
// series, set titles and font sizes, show the window.
//
// Colours are $BBGGRR values; kAutoFarbe picks the series colour from the
// default palette by the series' position.

#include <string>
#include <vector>

constexpr int kAutoFarbe = -1;

enum class ChartSerienArt { Linie, Balken };
// How the bars of several bar series share one X position.
enum class BalkenAnordnung { Nebeneinander, Gestapelt, Ueberlappend };
enum class LegendenAusrichtung { Oben, Unten, Links, Rechts };

struct ChartPunkt {
    double x = 0;
    double y = 0;
    std::string label;  // shown on the bottom axis for bar series, and as the mark text
    int farbe = kAutoFarbe;
};

struct ChartSerie {
    ChartSerienArt art = ChartSerienArt::Linie;
    std::string titel;
    int farbe = kAutoFarbe;
    int stiftbreite = 2;
    bool marken_sichtbar = false;  // value labels at the points
    int marken_groesse = 8;
    BalkenAnordnung anordnung = BalkenAnordnung::Nebeneinander;
    bool rechte_achse = false;     // measured on the right axis
    std::vector<ChartPunkt> punkte;

    void AddXY(double x, double y, const std::string& label = {}, int farbe = kAutoFarbe)
    {
        punkte.push_back({x, y, label, farbe});
    }
    // A bar at the next X position (0, 1, 2, ...) with a label.
    void Add(double y, const std::string& label = {}, int farbe = kAutoFarbe)
    {
        punkte.push_back({static_cast<double>(punkte.size()), y, label, farbe});
    }
    void Clear() { punkte.clear(); }
};

struct ChartAchse {
    std::string titel;
    int schriftgroesse = 10;
    bool gitter = true;
    int gitterbreite = 1;
    bool auto_minimum = true;
    bool auto_maximum = true;
    double minimum = 0;
    double maximum = 0;
    bool sichtbar = true;
};

inline ChartAchse rechte_achse_vorgabe()
{
    ChartAchse a;
    a.sichtbar = false;  // shown once a series is measured on it, or when switched on
    return a;
}

struct ChartDaten {
    std::vector<std::string> titel{"TChart"};  // one entry per line
    int titel_groesse = 14;
    int titel_farbe = 0x000000;
    std::vector<std::string> untertitel;
    int untertitel_groesse = 12;
    int untertitel_farbe = 0x000000;
    ChartAchse unten, links, rechts = rechte_achse_vorgabe();
    bool legende_sichtbar = true;
    LegendenAusrichtung legende = LegendenAusrichtung::Rechts;
    int legende_groesse = 10;
    bool ansicht3d = false;
    int hintergrund = 0xFFFFFF;
    std::vector<ChartSerie> serien;

    // Sets the title; "\r" or "\n" in the text start new lines.
    void SetTitel(const std::string& text);
    void SetUntertitel(const std::string& text);
};

// The colour a series is drawn in.
int chart_serienfarbe(const ChartDaten& d, std::size_t serie);

// Range of an axis after autoscaling, with the step of its labels.
struct ChartBereich {
    double min = 0;
    double max = 1;
    double schritt = 0.1;
};
// X range of all series (bars get half a slot on each side).
ChartBereich chart_x_bereich(const ChartDaten& d);
// Y range of the series on the left (rechts = false) or right axis; bars
// start at 0 and stacked bars add up. Non-finite points do not count.
ChartBereich chart_y_bereich(const ChartDaten& d, bool rechts);
// A nice label step (1, 2 or 5 times a power of ten) giving at most about
// `max_anzahl` steps over the range; widens an empty range.
ChartBereich chart_runden(double min, double max, int max_anzahl, bool min_fest, bool max_fest);
// The label values of a range (at most 200).
std::vector<double> chart_ticks(const ChartBereich& b);
// Label text of a value with as many decimals as the step needs.
std::string chart_zahl(double v, double schritt);
// Width of one X slot of bar series (smallest distance between bar X values,
// 1 without bars).
double chart_balken_slot(const ChartDaten& d);
// Chart-wide arrangement of the bar series: stacked when one is stacked,
// else overlapping when one overlaps, else side by side.
BalkenAnordnung chart_balken_anordnung(const ChartDaten& d);
// Whether the bottom axis shows the point labels of the bar series.
bool chart_hat_kategorien(const ChartDaten& d);
// Parses a whole number typed in an input box (blanks allowed around it).
bool chart_ganzzahl(const std::string& text, int& wert);
