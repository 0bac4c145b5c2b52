#pragma once
// The chart module: one XY line chart at a time, built by the calculators
// through the Grafik... routines and drawn into a picture.
//
// Everything here is Qt-free. The chart (series, titles, limits, options) and
// the picture it was drawn into are one value type, `XYGrafik`, so a plot
// window can keep its own copy. The picture is a list of drawing commands
// (fill, line, text, size change) in bitmap pixels; the Qt side
// (grafik_render_qt.hpp) replays it onto a QImage and saves it as PNG.
//
// Colours are colour values as the stored files and callers give them:
// blue in the high byte ($BBGGRR). `grafik_farbe_rgb` turns one into 0xRRGGBB.
//
// Values that are not finite numbers are never drawn and never widen the
// autoscaled ranges; a range of zero width is widened before drawing, so a
// chart always gets its frame and titles.

#include <cstdint>
#include <string>
#include <vector>

#include "core/messwerte.hpp"

struct Kreisrecord {
    double Radius = 0.0;
    bool gefuellt = false;
};

// Font of a drawing command: family, height in pixels, style.
struct GrafikSchrift {
    std::string name = "DejaVu Sans";
    int hoehe = 13;
    bool fett = false;
    bool kursiv = false;
    bool operator==(const GrafikSchrift&) const = default;
};

// Width and height of a text in pixels.
struct GrafikTextmass {
    int breite = 0;
    int hoehe = 0;
};

// Measures a text in a font. The Qt side installs one that uses the real
// font metrics; without it an estimate from the font height is used. A
// text is measured, and drawn, on one line: a line break in a title or
// legend reads as a blank (GrafikEinzeilig, charts/achsentitel.hpp).
using GrafikTextmesser = GrafikTextmass (*)(const std::string& text, const GrafikSchrift& schrift);
void GrafikSetTextmesser(GrafikTextmesser messer);
GrafikTextmass GrafikTextMessen(const std::string& text, const GrafikSchrift& schrift);
// The estimate used without real font metrics.
GrafikTextmass GrafikTextSchaetzen(const std::string& text, const GrafikSchrift& schrift);

// Pen styles of GrafikLinie (the values the callers pass).
enum GrafikStiftstil : int { StiftDurchgezogen = 0, StiftGestrichelt = 1, StiftGepunktet = 2 };

// A text of a picture: its characters and font.
struct GrafikText {
    std::string text;
    GrafikSchrift schrift;
};

// One drawing command of a picture, in pixels of the bitmap. Kept small: a
// long path gives one command per segment.
struct GrafikBefehl {
    enum class Art : std::uint8_t { Fuellen, Linie, Text, Groesse };
    Art art = Art::Linie;
    std::uint8_t stil = StiftDurchgezogen;  // pen style
    std::int16_t drehung = 0;               // Text: 0 or 90 (reading upward)
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;     // Fuellen: rectangle corners (inclusive); Linie: ends;
                                            // Text: top left corner; Groesse: new width, height in x1, y1
    int farbe = 0;                          // colour value ($BBGGRR)
    int breite = 1;                         // pen width
    int text = -1;                          // Text: index into GrafikBild::texte
};

// The picture a chart was drawn into: its bitmap size and the commands.
struct GrafikBild {
    int breite = 0;
    int hoehe = 0;
    int hintergrund = 0xFFFFFF;
    std::vector<GrafikBefehl> befehle;
    std::vector<GrafikText> texte;
};

// A segment drawn onto a finished drawing (GrafikLinie after the drawing:
// the disc of a planet), in data coordinates with the pen it was drawn
// with, so that a redraw for another window size draws it again.
struct GrafikStrich {
    int farbe = 0;
    int breite = 1;
    int stil = StiftDurchgezogen;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// One chart with its options and its picture.
struct XYGrafik {
    // content (cleared by GrafikReset)
    std::vector<TMesswerte> serien;
    std::vector<int> farben;
    std::vector<std::string> legenden;
    std::vector<Kreisrecord> kreise;
    // what GrafikLinie drew onto the last drawing (a new drawing starts
    // without; a redraw for a window size draws it again)
    std::vector<GrafikStrich> striche;

    // size and ranges
    int W = 0, H = 0;
    // Margins of the plot area inside W x H, set by each drawing from what
    // stands in them (at least 25 pixels each): left the Y-axis title and
    // the Y labels (`links` is the column of xmin), top the chart title and
    // half a Y label, bottom the X labels and the X-axis title. The right
    // margin is 25; the last X label and a legend widen the picture.
    int links = 25;
    int oben = 25;
    int unten = 25;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    double xupp = 0, yupp = 0;
    bool feste_grenzen = false;
    // The ranges were set by the chart's caller (GrafikSetGrenzen, or the
    // plot window's limits) since the reset, not only by a drawing. A chart
    // without a finite point shows the numbers of its axes only then: an
    // empty chart has no values to number.
    bool grenzen_gegeben = false;

    // options (GrafikReset keeps the size, pens, grid and font and puts
    // the titles, formats and switches back)
    int hintergrund = 0xFFFFFF;
    int serien_breite = 0;
    int achsen_breite = 0;
    bool gitter = false;
    std::string titel, x_titel, y_titel;
    std::string schrift_name = "DejaVu Sans";
    int schrift_hoehe = 13;
    std::string x_format = "%.1f";
    std::string y_format = "%.1f";
    bool runden_x = false, runden_y = false;
    bool zeitachse = false;
    int aspekt = 0;
    bool null_x = false, null_y = false;
    bool spline = false;
    bool legende_unten = false;
    bool rahmen = false;

    // pen of the picture's canvas: GrafikLinie with colour 0 keeps it
    int stift_farbe = 0;
    int stift_breite = 1;
    int stift_stil = StiftDurchgezogen;

    GrafikBild bild;
};

// Least width and height of a plot area in pixels: a drawing widens a chart
// that would leave less (the picture grows), and equal scaling widens the
// data range of the narrowed axis instead of shrinking the plot below it.
// A Y-axis title longer than this makes the least height its length.
inline constexpr int kGrafikMinFlaeche = 150;

// The program-wide chart, changed by the routines below.
XYGrafik& GrafikAktuell();
// Puts the program-wide chart back into its state at program start (tests).
void GrafikModulZuruecksetzen();
// Screen width used by aspect mode 2 (the Qt side sets the real one).
void GrafikSetBildschirmbreite(int breite);

// ---- the chart module's routines (all act on GrafikAktuell()) ----
// Usual order: GrafikReset; GrafikSetGroesse (it sets both label formats to
// "%.1n", so GrafikSetFormat comes after it), font, switches, titles; one
// GrafikAddSerie per series; GrafikZeichnen or GrafikZeichnenAspekt; then
// BildfensterNeu, GrafikBitmap or GrafikSavePNG (Qt side).
//
// Starts a new chart: clears series, legends and circles, the picture
// (W x H, background), the ranges (0, as at program start: a new chart
// takes no numbers of the one before), the fixed-ranges flag and the three
// titles; label formats "%.1f"; rounding, time axis, aspect mode,
// include-zero, spline, legend below and frame off. Size, font, pen widths
// and grid stay.
void GrafikReset();
void GrafikSetGroesse(int breite, int hoehe, int serienbreite, int achsenbreite, bool gitter);
// An empty text leaves that title as it was.
void GrafikSetTitel(const std::string& titel, const std::string& xtitel, const std::string& ytitel);
void GrafikSetFont(const std::string& name, int hoehe);
void GrafikSetFormat(const std::string& xformat, const std::string& yformat);
void GrafikSetRunden(bool x, bool y);
void GrafikSetZeitachse(bool an);
void GrafikSetAspekt(int modus);
void GrafikSetNullpunkt(bool x, bool y);
void GrafikSetSpline(bool an);
void GrafikSetLegendeUnten(bool unten);
bool GrafikGetLegendeUnten();
void GrafikSetRahmen(bool an);
// A series with fewer than 2 points is ignored. With spline smoothing on and
// fewer than 200 points the caller's series is replaced by the smoothed one.
void GrafikAddSerie(TMesswerte& serie, int farbe, const std::string& legende);
// The same, taking the points over instead of copying them (the caller's
// series is left empty).
void GrafikAddSerie(TMesswerte&& serie, int farbe, const std::string& legende);
void GrafikAddKreis(double radius, bool gefuellt);
void GrafikAddKreis(const Kreisrecord& kreis);
// Fixes the ranges (include-zero switches applied); drawing keeps them until
// GrafikReset, GrafikSetGroesse or GrafikAutoGrenzen. Given ranges are
// numbered also when the chart holds no finite point.
void GrafikSetGrenzen(double xmin, double xmax, double ymin, double ymax);
void GrafikGetGrenzen(double& xmin, double& xmax, double& ymin, double& ymax);
void GrafikAutoGrenzen();
int GrafikAnzahlSerien();
// One segment in data coordinates on the drawn picture; nothing when an end
// lies outside the ranges. Colour 0 keeps the pen's colour. The segment
// belongs to this drawing: GrafikNeuZeichnen draws it again.
void GrafikLinie(int farbe, int stil, double x1, double y1, double x2, double y2);
void GrafikZeichnen();
void GrafikZeichnenAspekt();
void GrafikNeuZeichnen(int clientbreite, int clienthoehe);
void GrafikSortMesswerte(TMesswerte& serie);
void GrafikAusduennen(TMesswerte& serie, int anzahl);
// Thins a series to what `spalten` pixel columns across its own X range can
// show: of each stretch of consecutive points that falls into one column the
// lowest and the highest point stay (in their order), and the first and the
// last point of the series always stay. So at most about two points per
// column remain and no peak is lost. A point without finite coordinates
// stays as it is. Nothing changes for spalten < 1 or a short series. The
// memory of the dropped points is given back unless `freigeben` is false
// (a buffer the caller fills again).
void GrafikSpaltenAusduennen(TMesswerte& serie, int spalten, bool freigeben = true);
// Most points a chart draws: drawing thins the series of a chart that holds
// more (each series to its share), so no chart takes long to draw or paint.
inline constexpr std::size_t kGrafikMaxPunkte = 30000;
double GrafikRundeAuf(double x);
double GrafikRundeAb(double x);
// The spline smoothing of GrafikAddSerie: 200 points through the natural
// cubic spline of the series (X must ascend).
TMesswerte GrafikSplineGlaetten(const TMesswerte& serie);

// ---- the same on any chart value (used by plot windows on their copy) ----
namespace xygrafik {
void reset(XYGrafik& g);
void set_groesse(XYGrafik& g, int breite, int hoehe, int serienbreite, int achsenbreite, bool gitter);
void set_grenzen(XYGrafik& g, double xmin, double xmax, double ymin, double ymax);
void linie(XYGrafik& g, int farbe, int stil, double x1, double y1, double x2, double y2);
// GrafikLinie on a chart value: the segment, kept with the drawing.
void strich(XYGrafik& g, int farbe, int stil, double x1, double y1, double x2, double y2);
void zeichnen(XYGrafik& g);
void zeichnen_aspekt(XYGrafik& g);
// Draws the chart for a client area of clientbreite x clienthoehe with its
// ranges and again the segments drawn onto it: the picture, legend and last
// X label included, fits that area (as far as the plot area keeps its least
// size, kGrafikMinFlaeche).
void neu_zeichnen(XYGrafik& g, int clientbreite, int clienthoehe);
// Width of the legend column to the right: longest legend text + 20.
int legende_rechts_breite(const XYGrafik& g);

// Pixel column and row of a data point with the chart's current ranges
// (xmin at column `links`, xmax at column W - 25, ymin at row H - unten,
// ymax at row `oben`).
int pixel_x(const XYGrafik& g, double x);
int pixel_y(const XYGrafik& g, double y);

// Autoscaled ranges of the series as drawing would compute them
// (only finite points count); false when no finite point exists.
bool auto_grenzen(const XYGrafik& g, double& xmin, double& xmax, double& ymin, double& ymax);
}  // namespace xygrafik

// Colour value ($BBGGRR, only the low 24 bits count) as 0xRRGGBB.
std::uint32_t grafik_farbe_rgb(int farbe);

// Spline helper (natural cubic spline through up to 200 points).
namespace spline {
constexpr int MaxPunkte = 200;
// Stores the points (at most MaxPunkte are used) and computes the second
// derivatives (natural spline: zero at both ends).
void SplinePunkteSetzen(const TMesswerte& punkte);
void SplineKoeffizienten();
// Value of the spline at x (interval found by bisection; outside the points
// the end cubic is extended).
double SplineWert(double x);
}  // namespace spline
