/*
 * Turns simulation runs into series in the chart module's single chart. Each chart builder puts
 * its curves and titles there and returns a Grafikanzeige; GrafikZeigen takes that value, sets
 * axes, formats and size to match and calls the function that shows the chart. LaufgrafikErstellen
 * only reads the designer's last run, while the azimuth sweep and the comparisons change model,
 * fields or selected vehicle as they go. Most row charts are built on zeilenreihe, which supplies
 * the time axis and colour marks and lets a small function deliver each Y value.
 */
#include "ascent/analysis/aufstiegsgrafik.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ascent/engine/aufstiegskriterien.hpp"
#include "ascent/engine/aufstiegssim.hpp"
#include "ascent/engine/aufstiegsvorbereitung.hpp"
#include "charts/xygrafik.hpp"
#include "core/astmath.hpp"
#include "core/keepalive.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"

using zahlen::Format;

// Called after a builder has filled the chart. Keine, or an empty function, returns before any
// setting is touched, so the chart stays as it was.
void GrafikZeigen(Grafikanzeige art, const TGrafikZeigen& zeigen)
{
    if (art == Grafikanzeige::Keine || !zeigen)
        return;
    // For charts with small values, such as drag and latitude: with "%.0n" the labels 0.1 and 0.3
    // would both read 0, so one and two decimals are used here.
    if (art == Grafikanzeige::Fein) {
        GrafikSetRunden(true, false);
        GrafikSetAspekt(0);
        GrafikSetZeitachse(false);
        GrafikSetGroesse(800, 600, 2, 2, true);
        GrafikSetFormat("%.1n", "%.2n");
        GrafikSetFont("Arial Narrow", 20);
        GrafikSetNullpunkt(false, false);
        GrafikSetSpline(false);
        GrafikSetLegendeUnten(true);
        zeigen(false);
        return;
    }
    // The same flag goes to the chart and to the function that shows it, so that both agree on
    // whether the axes share one scale.
    const bool aspekt = art == Grafikanzeige::Aspekt;
    GrafikSetAspekt(aspekt ? 1 : 0);
    GrafikSetZeitachse(false);
    GrafikSetGroesse(800, 600, 2, 2, true);
    GrafikSetFormat("%.0n", "%.0n");
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetSpline(false);
    GrafikSetRunden(true, true);
    GrafikSetNullpunkt(true, false);
    GrafikSetLegendeUnten(true);
    zeigen(aspekt);
}

// clang-format off
const std::array<TGrafikbefehl, 25> Grafikbefehle = {{
    {"Geschwindigkeit1", "Alle Komponenten", "Geschwindigkeit", false, "", Laufgrafik::AlleKomponenten},
    {"Horizontal1", "Horizontal", "Geschwindigkeit", false, "", Laufgrafik::Horizontal},
    {"Vertikal1", "Vertikal", "Geschwindigkeit", false, "", Laufgrafik::Vertikal},
    {"Relativzumquator1", "Relativ zum Äquator", "Geschwindigkeit", false, "", Laufgrafik::RelativZumAequator},
    {"Gesamt2", "Gesamt", "Geschwindigkeit", false, "", Laufgrafik::Gesamt},
    {"AlleBeschleunigungen1", "Alle Beschleunigungen", "Beschleunigung", false, "", Laufgrafik::AlleBeschleunigungen},
    {"NurGesamtbeschleunigung1", "Nur Gesamtbeschleunigung", "Beschleunigung", false, "",
     Laufgrafik::NurGesamtbeschleunigung},
    {"NurVertikalbeschleunigung1", "Nur Vertikalbeschleunigung", "Beschleunigung", false, "",
     Laufgrafik::NurVertikalbeschleunigung},
    {"HoeheZeit", "&Höhe/Zeit", "Höhe", false, "Ctrl+H", Laufgrafik::HoeheZeit},
    {"Hoehe_Weite", "Höhe/Distanz", "Höhe", false, "", Laufgrafik::HoeheDistanz},
    {"HheGeschwindigkeit1", "Höhe/Geschwindigkeit", "Höhe", false, "", Laufgrafik::HoeheGeschwindigkeit},
    {"HoeheZeitNurZorbel", "Höhe Zeit nur Zorbel", "Höhe", false, "", Laufgrafik::HoeheZeitNurZorbel},
    {"Distanz1", "Distanz", "", false, "", Laufgrafik::Distanz},
    {"WinkelGrafik", "&Winkel", "", false, "", Laufgrafik::Winkel},
    {"Masse1", "Masse", "", false, "", Laufgrafik::Masse},
    {"SchubGrafik", "Schub", "", false, "", Laufgrafik::Schub},
    {"ApoperigaeumGrafik", "Apo-/Perigäum", "", false, "", Laufgrafik::ApoPerigaeum},
    {"Perigum1", "Perigäum", "", false, "Ctrl+Alt+P", Laufgrafik::Perigaeum},
    {"Apogum1", "Apogäum", "", false, "Ctrl+Alt+A", Laufgrafik::Apogaeum},
    {"Masse2", "Masse", "", false, "", Laufgrafik::Massenabnahme},
    {"Luftwiderstand1", "Luftwiderstand / Zeit", "", true, "", Laufgrafik::LuftwiderstandZeit},
    {"LuftwiderstandHhe1", "Luftwiderstand / Höhe", "", false, "", Laufgrafik::LuftwiderstandHoehe},
    {"LuftwiderszandGeschwindigkeit1", "Luftwiderszand / Geschwindigkeit", "", false, "",
     Laufgrafik::LuftwiderstandGeschwindigkeit},
    {"GeoBreite1", "Geo Breite", "", true, "", Laufgrafik::GeoBreite},
    {"Bahn1", "Bahn", "", false, "", Laufgrafik::Bahn},
}};
// clang-format on

void HoehenkurveHinzufuegen(const TAufstiegslauf& lauf, int farbe, const std::string& legende)
{
    // The rows are large: they are read once, the invalid ones (whose time
    // is UngueltigerPunkt, as UngueltigePunkteEntfernen drops them) skipped.
    const auto& zeilen = lauf.Aufstiegsdaten;
    // Index can be negative or larger than the table; the count is held between 0 and the number
    // of rows, so the loop stays inside.
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(0, lauf.Aufstiegsergebnis.Index)), zeilen.size());
    // All points go into a buffer kept from curve to curve (the window
    // thread builds one chart at a time), so a sweep does not ask for a
    // large block per run; the chart keeps only the thinned points.
    static TMesswerte alle;
    // Clearing keeps the memory, so the reserve below allocates only when a run has more rows than
    // any before it.
    alle.clear();
    alle.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        if (zeilen[i].t != UngueltigerPunkt)
            alle.push_back({zeilen[i].t, zeilen[i].Hoehe / 1000.0, 0});
    GrafikSpaltenAusduennen(alle, kGrafikSpalten, false);
    // The chart gets a vector of its own, just as long as the thinned points, and the large buffer
    // stays here for the next curve.
    GrafikAddSerie(TMesswerte(alle.begin(), alle.end()), farbe, legende);
}

double GeoBreiteGrad(double sz, double radius)
{
    // An arcsine outside -1..1 has no value: the ratio is kept inside (the
    // rows can come out a little beyond the radius on a polar pass).
    const double q = std::clamp(sz / radius, -1.0, 1.0);
    // Half the radius gives 30 degrees. A ratio of 1.00001 is cut to 1 and gives 90 instead of
    // NaN.
    return std::asin(q) * astmath::GradProRad;
}

namespace {

using Zeile = TAufstiegssimRecord;

constexpr int kFarbe800000 = 0x800000;
constexpr int kFarbe808000 = 0x808000;
constexpr int kFarbeFF0000 = 0xFF0000;
constexpr int kFarbe8B3D48 = 0x8B3D48;
constexpr int kFarbe0000FF = 0x0000FF;
constexpr int kFarbe008000 = 0x008000;

// Curve numbers wrap around the 18 colours: 18 gives colour 0 and 20 gives colour 2. In C++ the
// remainder of a negative number is negative, hence the added 18: -1 gives 17.
int kurvenfarbe(int n) { return Kurvenfarben[static_cast<std::size_t>(((n % 18) + 18) % 18)]; }

// The rows 0 .. Index - 1 on the row time axis with their colour marks, Y by
// `y`(row, i).
template <class F>
TMesswerte zeilenreihe(const TAufstiegslauf& l, F y)
{
    // Point i of the series belongs to row i of the table, and the callers below rely on that when
    // they replace X or cut the series. The function also gets the index, so that it can look at
    // neighbouring rows.
    TMesswerte r;
    ZeitreiheAusZeilen(l, r);
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i].Y = y(l.Aufstiegsdaten[i], i);
    return r;
}

// The rows' column `feld` as a row series.
TMesswerte spaltenreihe(const TAufstiegslauf& l, double Zeile::*feld)
{
    // The column is chosen by a member pointer, for example &Zeile::vx, and its values are taken
    // without a change of unit.
    return zeilenreihe(l, [feld](const Zeile& z, std::size_t) { return z.*feld; });
}

// The up (hoch) or north component of the rows' vector (y, z) on the
// site's axes at the start: the second engine's rows lie on the body's
// axes, turned by the site's latitude.
TMesswerte startreihe(const TAufstiegslauf& l, double Zeile::*y, double Zeile::*z, bool hoch)
{
    // The frame is worked out once for the whole series and not per row.
    const TStartrahmen rahmen = Startrahmen(l);
    return zeilenreihe(l, [&rahmen, y, z, hoch](const Zeile& r, std::size_t) {
        // ZumStart turns the pair in place, so it works on copies and the stored row stays as it
        // is. Both components are needed even though only one is returned, since each result
        // depends on both.
        double a = r.*y, b = r.*z;
        rahmen.ZumStart(a, b);
        return hoch ? a : b;
    });
}

// The geographic latitude of a row's position: on the body's axes, the
// angle above the equator seen from the centre.
double zeilenbreite(const TStartrahmen& rahmen, const Zeile& z)
{
    // Only y and z take part in the turn, x lies along its axis. A rotation keeps lengths, so the
    // distance from the centre can be taken from the unturned values below.
    double y = z.sy, w = z.sz;
    rahmen.ZumKoerper(y, w);
    return GeoBreiteGrad(w, std::sqrt(z.sx * z.sx + z.sy * z.sy + z.sz * z.sz));
}

void serie(TMesswerte r, int farbe, const std::string& legende) { GrafikAddSerie(r, farbe, legende); }

// A two-point line made from a row series cut to two points, so it keeps the
// colour marks of rows 0 and 1.
void linie_aus_reihe(TMesswerte r, double x0, double y0, double x1, double y1, int farbe, const char* legende)
{
    // A series of fewer than two points gives no line at all; resizing it would invent points
    // without marks.
    if (r.size() < 2)
        return;
    r.resize(2);
    r[0].X = x0;
    r[0].Y = y0;
    r[1].X = x1;
    r[1].Y = y1;
    GrafikAddSerie(r, farbe, legende);
}

// A two-point line without colour marks.
void linie(double x0, double y0, double x1, double y1, int farbe, const char* legende)
{
    // The third value is the colour mark; 0 lets the line appear in the colour given for the
    // series.
    TMesswerte r = {{x0, y0, 0}, {x1, y1, 0}};
    GrafikAddSerie(r, farbe, legende);
}

// The rows up to and including the first whose value exceeds `grenze`.
template <class F>
TMesswerte bis_erste_ueber(TMesswerte r, const TAufstiegslauf& l, double grenze, F wert)
{
    // The first row beyond the limit is kept, so the curve reaches past it: with a limit of 199,
    // rows at 198, 199 and 200 end at 200, as 199 itself is not beyond. If no row exceeds the
    // limit the series stays whole. It must not have been thinned before, because r[i] is matched
    // with row i.
    for (std::size_t i = 0; i < r.size(); ++i)
        if (wert(l.Aufstiegsdaten[i]) > grenze) {
            r.resize(i + 1);
            break;
        }
    return r;
}

std::string mit_name(const char* fmt, const TAufstiegsdesigner& d) { return Format(fmt, {d.Bezeichnung}); }

// Index of the row after row i, at most row Index (and inside the table).
std::size_t folgezeile(const TAufstiegslauf& l, std::size_t i)
{
    // The table must not be empty, as n - 1 would wrap around; LaufgrafikErstellen has asked for
    // three rows before any caller gets here.
    const std::size_t n = l.Aufstiegsdaten.size();
    // Two limits apply: with Index 100 and 200 rows, row 99 is followed by 100 and row 100 by
    // itself; with only 100 rows, row 99 stays at 99.
    std::size_t j = std::min<std::size_t>(i + 1, static_cast<std::size_t>(std::max(0, l.Aufstiegsergebnis.Index)));
    return std::min(j, n - 1);
}

// The stage k has a curve of its own (an empty stage has none).
bool hat_stufenkurve(int k) { return !Stufenkurven.StufenHoehenkurven[static_cast<std::size_t>(k)].empty(); }

// Rows of the main height curves: Index, at most the points of the shortest
// stage curve of the stages before the last.
std::size_t hoehenzeilen(const TAufstiegsdesigner& d)
{
    const TAufstiegslauf& l = *d.Lauf;
    std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, l.Aufstiegsergebnis.Index)),
                                          l.Aufstiegsdaten.size());
    // Stages without a curve are passed over, since their size of 0 would wipe out the main curve.
    // With Index 5000 and a stage curve of 4200 points the result is 4200.
    for (int k = 1; k < d.Modell.Stufenzahl && k <= 6; ++k)
        if (hat_stufenkurve(k))
            n = std::min(n, Stufenkurven.StufenHoehenkurven[static_cast<std::size_t>(k)].size());
    return n;
}

void hoehe_zeit(const TAufstiegsdesigner& d, bool mit_stufen)
{
    // The main curve belongs to the last stage; the lower stages come from the global
    // Stufenkurven, which must therefore stem from the same run as d.Lauf.
    const TAufstiegslauf& l = *d.Lauf;
    const std::size_t n = hoehenzeilen(d);
    TMesswerte haupt(n);
    for (std::size_t i = 0; i < n; ++i)
        haupt[i] = {l.Aufstiegsdaten[i].t, l.Aufstiegsdaten[i].Hoehe / 1000.0, 0};
    // Keeps colour and legend within stages 1 to 6 whatever stage count the model holds.
    const int stufen = std::clamp(d.Modell.Stufenzahl, 1, 6);
    serie(haupt, kurvenfarbe(stufen), Format("Letzte Stufe %d", {stufen}));
    if (mit_stufen)
        for (int k = 1; k < stufen; ++k) {
            if (!hat_stufenkurve(k))
                continue;
            // A copy of X and Y: drawn in the stage's curve colour.
            TMesswerte s = Stufenkurven.StufenHoehenkurven[static_cast<std::size_t>(k)];
            // A mark left in a point would take precedence over the stage's colour.
            for (TMessrecord& p : s)
                p.Farbe = 0;
            UngueltigePunkteEntfernen(s);
            serie(s, kurvenfarbe(k), Format("Stufe %d", {k}));
        }
    const double sattel = d.Modell.SattelWert;
    // The saddle line ends at the run's nominal length, steps times step width: 3000 steps of 0.1
    // s give 300 s. It needs no row for this and is drawn for an empty curve too.
    linie(0, sattel, l.Aufstiegsergebnis.Index * l.Aufstiegsergebnis.dt, sattel, kFarbe0000FF, "Sattelhöhe");
    GrafikSetTitel(mit_name("Höhen %s", d), "Zeit [s]", "Höhe [km]");
}

void hoehe_distanz(const TAufstiegsdesigner& d)
{
    const TAufstiegslauf& l = *d.Lauf;
    const std::size_t n = hoehenzeilen(d);
    TMesswerte haupt(n);
    for (std::size_t i = 0; i < n; ++i)
        haupt[i] = {l.Aufstiegsdaten[i].sxunkorrigiert / 1000.0, l.Aufstiegsdaten[i].Hoehe / 1000.0, 0};
    const int stufen = std::clamp(d.Modell.Stufenzahl, 1, 6);
    serie(haupt, kurvenfarbe(stufen), Format("Stufe %d", {stufen}));
    for (int k = 1; k < stufen; ++k) {
        if (!hat_stufenkurve(k))
            continue;
        const TMesswerte& h = Stufenkurven.StufenHoehenkurven[static_cast<std::size_t>(k)];
        const TMesswerte& w = Stufenkurven.StufenWeitenkurven[static_cast<std::size_t>(k)];
        // Height and distance of a stage are kept as two separate curves, matched here point by
        // point; the shorter one sets the length, so 400 heights and 380 distances give 380
        // points.
        TMesswerte s(std::min(h.size(), w.size()));
        for (std::size_t j = 0; j < s.size(); ++j)
            s[j] = {w[j].Y, h[j].Y, 0};
        serie(s, kurvenfarbe(k), Format("Stufe %d", {k}));
    }
    const double sattel = d.Modell.SattelWert;
    // Ends at the distance the run reports, converted from metres to the kilometres of the axis.
    linie(0, sattel, l.Aufstiegsergebnis.Distanz / 1000.0, sattel, kFarbe0000FF, "Sattelhöhe");
    GrafikSetTitel(mit_name("Höhe/Weite %s", d), "Strecke [km]", "Höhe [km]");
}

void distanz(const TAufstiegsdesigner& d)
{
    const TAufstiegslauf& l = *d.Lauf;
    const int stufen = std::clamp(d.Modell.Stufenzahl, 1, 6);
    // The stage distances are drawn over time here and can go in unchanged, unlike in the height
    // over distance chart, where they become the X values.
    for (int k = 1; k < stufen; ++k)
        if (hat_stufenkurve(k))
            serie(Stufenkurven.StufenWeitenkurven[static_cast<std::size_t>(k)], kurvenfarbe(k),
                  Format("Stufe %d", {k}));
    serie(zeilenreihe(l, [](const Zeile& z, std::size_t) { return z.sxunkorrigiert / 1000.0; }), kurvenfarbe(stufen),
          "Distanz");
    // The way north from the start, km.
    TMesswerte breite = startreihe(l, &Zeile::sy, &Zeile::sz, false);
    // Only Y is scaled. Invalid points are recognised by their time in X, so the removal below
    // still finds them.
    for (TMessrecord& p : breite)
        p.Y /= 1000.0;
    UngueltigePunkteEntfernen(breite);
    serie(breite, kFarbe800000, "Breite");
    GrafikSetTitel(mit_name("Streckendiagramm %s", d), "Zeit [s]", "Distanz [km]");
}

Grafikanzeige bahn(const TAufstiegsdesigner& d)
{
    const TAufstiegslauf& l = *d.Lauf;
    // The path list of the engine that made the last run. The second
    // engine's list has one point per row after lift-off; the engine
    // Einfach's list is sparse (one point per simulated second, then every
    // coast step), so its points stand at their own times.
    const bool alt = l.LetzterLaufAlt;
    const TAufstiegsBahnpunkte& p = alt ? l.BahnpunkteAlt : l.Bahnpunkte;
    // Leaves before the reset, so a path too short to draw does not clear the chart that is there.
    if (p.size() < 3)
        return Grafikanzeige::Keine;
    const double R = l.Aufstiegsergebnis.RadiusKoerper, dt = l.Aufstiegsergebnis.dt;
    TMesswerte r(p.size());
    double maximal = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Distance from the centre less the body's radius, in km: 6578000 m with a radius of
        // 6378000 m gives 200.
        const double h = (std::sqrt(p[i].x * p[i].x + p[i].y * p[i].y + p[i].z * p[i].z) - R) / 1000.0;
        // For the second engine the time follows from the position in the list: point 50 at a step
        // of 0.1 s stands at 5 s. Using this for the sparse list would squeeze its curve together.
        r[i] = {alt ? static_cast<double>(i) * dt : p[i].t, h, 0};
        // The search starts at 0, so the title never shows a negative maximum.
        maximal = std::max(maximal, h);
    }
    GrafikReset();
    serie(r, kFarbe0000FF, "Höhe über Erdoberfläche");
    GrafikSetTitel(Format("Maximal: %.1n km", {maximal}), "Zeit [s]", "Distanz [km]");
    return Grafikanzeige::Normal;
}

const char* const kGeschwindigkeitstitel = "Geschwindigkeitsdiagramm";
const char* const kBeschleunigungstitel = "Beschleunigungsdiagramm";
// The acceleration and drag axes in the unit of their values.
const char* const kBeschleunigungsachse = "Beschleunigung [m/s²]";
const char* const kLuftwiderstandsachse = "Luftwiderstand [m/s²]";

// The velocity components over time.
void geschwindigkeiten(Laufgrafik art, const TAufstiegslauf& l)
{
    // vx is read directly, while the vertical and north parts come from the same pair vy, vz
    // turned to the start site: true picks the upward part, false the northward one. Reading vy
    // alone would be wrong for rows on the body's axes.
    switch (art) {
    case Laufgrafik::AlleKomponenten:
        serie(spaltenreihe(l, &Zeile::vx), kFarbe800000, "V horiz");
        serie(startreihe(l, &Zeile::vy, &Zeile::vz, true), kFarbe808000, "V vert");
        serie(spaltenreihe(l, &Zeile::v), kFarbeFF0000, "V ges");
        serie(startreihe(l, &Zeile::vy, &Zeile::vz, false), kFarbe8B3D48, "Vz");
        break;
    case Laufgrafik::Horizontal:
        serie(spaltenreihe(l, &Zeile::vx), kFarbe800000, "V horiz");
        break;
    case Laufgrafik::Vertikal:
        serie(startreihe(l, &Zeile::vy, &Zeile::vz, true), kFarbe800000, "V vertikal");
        break;
    case Laufgrafik::RelativZumAequator:
        serie(startreihe(l, &Zeile::vy, &Zeile::vz, false), kFarbe800000, "V horiz");
        break;
    default:  // Gesamt
        serie(spaltenreihe(l, &Zeile::v), kFarbe800000, "V Gesamt");
        break;
    }
    GrafikSetTitel(kGeschwindigkeitstitel, "Zeit [s]", "V [m/s]");
}

// The acceleration components over time; all of them with the line of 1 g.
void beschleunigungen(Laufgrafik art, const TAufstiegslauf& l)
{
    switch (art) {
    case Laufgrafik::AlleBeschleunigungen: {
        serie(startreihe(l, &Zeile::ay, &Zeile::az, true), kFarbe808000, "A vert");
        // Kept in a variable because the 1 g line below is cut from the same series and takes over
        // the marks of its first two points.
        TMesswerte a = spaltenreihe(l, &Zeile::a);
        serie(a, kFarbeFF0000, "A");
        serie(startreihe(l, &Zeile::ay, &Zeile::az, false), kFarbe8B3D48, "Az");
        serie(spaltenreihe(l, &Zeile::ax), kFarbe800000, "A horiz");
        const TZeitspanne zeit = ZeilenZeitspanne(l);
        // The line runs over the time span of the rows, so it is exactly as long as the curves.
        linie_aus_reihe(a, zeit.von, 9.81, zeit.bis, 9.81, kFarbe008000, "1 g");
        break;
    }
    case Laufgrafik::NurGesamtbeschleunigung:
        serie(spaltenreihe(l, &Zeile::a), kFarbeFF0000, "A");
        break;
    default:  // NurVertikalbeschleunigung
        serie(startreihe(l, &Zeile::ay, &Zeile::az, true), kFarbe808000, "A vert");
        break;
    }
    GrafikSetTitel(kBeschleunigungstitel, "Zeit [s]", kBeschleunigungsachse);
}

void hoehe_geschwindigkeit(const TAufstiegsdesigner& d)
{
    const TAufstiegslauf& l = *d.Lauf;
    TMesswerte h = zeilenreihe(l, [](const Zeile& z, std::size_t) { return z.Hoehe / 1000.0; });
    // The series arrives with time as X; speed replaces it, which works because point i is row i.
    // The colour marks stay with their points.
    for (std::size_t i = 0; i < h.size(); ++i)
        h[i].X = l.Aufstiegsdaten[i].v;
    serie(h, kurvenfarbe(std::clamp(d.Modell.Stufenzahl, 1, 6)), "Höhe");
    // Runs from 0 to the final speed of the run. Where the speed has been higher on the way, the
    // curve goes further right than this line.
    linie_aus_reihe(h, 0, d.Modell.SattelWert, l.Aufstiegsergebnis.Geschwindigkeit, d.Modell.SattelWert,
                    kFarbe0000FF, "Sattelhöhe");
    GrafikSetTitel(mit_name("Höhen %s", d), "Geschwindigkeit [m/s]", "Höhe [km]");
}

// Mass, its loss from row to row, or the thrust over time.
void masse_und_schub(Laufgrafik art, const TAufstiegsdesigner& d)
{
    const TAufstiegslauf& l = *d.Lauf;
    switch (art) {
    case Laufgrafik::Masse:
        serie(spaltenreihe(l, &Zeile::Masse), kFarbe800000, "Masse");
        GrafikSetTitel(mit_name("Massendiagramm %s", d), "Zeit [s]", "Masse [kg]");
        break;
    case Laufgrafik::Massenabnahme:
        // Loss since the row before: 1000 kg followed by 990 kg gives 10. The first row has no
        // predecessor and is set to 0, which also keeps i - 1 from wrapping around.
        serie(zeilenreihe(l, [&l](const Zeile& z, std::size_t i) {
                  return i == 0 ? 0.0 : l.Aufstiegsdaten[i - 1].Masse - z.Masse;
              }),
              kFarbe800000, "Massenabnahme");
        GrafikSetTitel(mit_name("Massendiagramm %s", d), "Zeit [s]", "Abnahme [kg]");
        break;
    default:  // Schub
        serie(zeilenreihe(l, [](const Zeile& z, std::size_t) { return z.Schubreal / 1000.0; }), kFarbe800000, "Schub");
        GrafikSetTitel(mit_name("Schub %s", d), "Zeit [s]", "Schub [kN]");
        break;
    }
}

// Perigee and apogee heights over time; the apogee of each row is that of
// the row after it.
void bahnhoehen(Laufgrafik art, const TAufstiegsdesigner& d)
{
    const TAufstiegslauf& l = *d.Lauf;
    const double R = l.Aufstiegsergebnis.RadiusKoerper;
    // The row handed in is ignored and the next one looked up by index. The rows hold distances
    // from the body's centre, so the radius is taken off to get a height.
    auto apo_folgezeile = [&l, R](const Zeile&, std::size_t i) {
        return (l.Aufstiegsdaten[folgezeile(l, i)].apo - R) / 1000.0;
    };
    auto peri_folgezeile = [&l, R](const Zeile&, std::size_t i) {
        return (l.Aufstiegsdaten[folgezeile(l, i)].Peri - R) / 1000.0;
    };
    switch (art) {
    case Laufgrafik::Perigaeum:
        // Alone, the perigee is read from its own row; in the combined chart below it is read one
        // row later, together with the apogee, so the two charts are shifted by one step against
        // each other.
        serie(zeilenreihe(l, [R](const Zeile& z, std::size_t) { return (z.Peri - R) / 1000.0; }), kFarbe0000FF,
              "Perigäum");
        GrafikSetTitel(mit_name("Perigäum %s", d), "Zeit [s]", "Distanz [km]");
        break;
    case Laufgrafik::Apogaeum:
        serie(zeilenreihe(l, apo_folgezeile), kFarbe0000FF, "Apogäum");
        GrafikSetTitel(mit_name("Apogäum %s", d), "Zeit [s]", "Distanz [km]");
        break;
    default:  // ApoPerigaeum
        serie(zeilenreihe(l, apo_folgezeile), kFarbe0000FF, "Apogäum");
        serie(zeilenreihe(l, peri_folgezeile), kFarbe800000, "Perigäum");
        GrafikSetTitel(mit_name("Peri-/Apogäum %s", d), "Zeit [s]", "Distanz [km]");
        break;
    }
}

// The drag over time, height or speed, up to the first row beyond the
// range where it matters.
void luftwiderstand(Laufgrafik art, const TAufstiegsdesigner& d)
{
    const TAufstiegslauf& l = *d.Lauf;
    // All three charts start from the drag over time; the two others exchange X for height or
    // speed before the series is cut.
    TMesswerte r = spaltenreihe(l, &Zeile::Luftwiderstand);
    switch (art) {
    case Laufgrafik::LuftwiderstandZeit:
        serie(bis_erste_ueber(r, l, 199.0, [](const Zeile& z) { return z.t; }), kFarbe800000, "Luftwiderstand");
        GrafikSetTitel(mit_name("Luftwiderstand %s", d), "Zeit [s]", kLuftwiderstandsachse);
        break;
    case Laufgrafik::LuftwiderstandHoehe:
        for (std::size_t i = 0; i < r.size(); ++i)
            r[i].X = l.Aufstiegsdaten[i].Hoehe / 1000.0;
        // The limit is tested on the row and not on the point, so it is in metres: 89000 here ends
        // the curve just past 89 on the km axis.
        serie(bis_erste_ueber(r, l, 89000.0, [](const Zeile& z) { return z.Hoehe; }), kFarbe800000, "Luftwiderstand");
        GrafikSetTitel(mit_name("Luftwiderstand %s", d), "Höhe [km]", kLuftwiderstandsachse);
        break;
    default:  // LuftwiderstandGeschwindigkeit
        for (std::size_t i = 0; i < r.size(); ++i)
            r[i].X = l.Aufstiegsdaten[i].v;
        // Speed may fall again later in the flight, but the curve ends for good at the first row
        // above 2999 m/s.
        serie(bis_erste_ueber(r, l, 2999.0, [](const Zeile& z) { return z.v; }), kFarbe800000, "Luftwiderstand");
        GrafikSetTitel(mit_name("Luftwiderstand %s", d), "Geschwindigkeit [m/s]", kLuftwiderstandsachse);
        break;
    }
}

void geo_breite(const TAufstiegsdesigner& d)
{
    const TAufstiegslauf& l = *d.Lauf;
    // Fetched once and used by every row; the reference in the lambda holds because the series is
    // finished before this function returns.
    const TStartrahmen rahmen = Startrahmen(l);
    serie(zeilenreihe(l, [&rahmen](const Zeile& z, std::size_t) { return zeilenbreite(rahmen, z); }), kFarbe800000,
          "Breite");
    GrafikSetTitel(mit_name("Streckendiagramm %s", d), "Zeit [s]", "Breitengrad [°]");
}

}  // namespace

Grafikanzeige LaufgrafikErstellen(Laufgrafik art, const TAufstiegsdesigner& d)
{
    // Handled ahead of the row check because it draws from the path list and has a size test of
    // its own.
    if (art == Laufgrafik::Bahn)
        return bahn(d);
    const TAufstiegslauf& l = *d.Lauf;
    // Fewer than three rows make no chart. As this comes before the reset, the chart of an earlier
    // command is left alone.
    if (l.Aufstiegsdaten.size() < 3)
        return Grafikanzeige::Keine;
    GrafikReset();
    switch (art) {
    case Laufgrafik::AlleKomponenten:
    case Laufgrafik::Horizontal:
    case Laufgrafik::Vertikal:
    case Laufgrafik::RelativZumAequator:
    case Laufgrafik::Gesamt:
        geschwindigkeiten(art, l);
        break;
    case Laufgrafik::AlleBeschleunigungen:
    case Laufgrafik::NurGesamtbeschleunigung:
    case Laufgrafik::NurVertikalbeschleunigung:
        beschleunigungen(art, l);
        break;
    case Laufgrafik::HoeheZeit:
    case Laufgrafik::HoeheZeitNurZorbel:
        // One function serves both commands; the flag decides whether the lower stages are drawn
        // too.
        hoehe_zeit(d, art == Laufgrafik::HoeheZeit);
        break;
    case Laufgrafik::HoeheDistanz:
        hoehe_distanz(d);
        // Height and distance are both in km, so this chart is shown with the same scale on both
        // axes.
        return Grafikanzeige::Aspekt;
    case Laufgrafik::HoeheGeschwindigkeit:
        hoehe_geschwindigkeit(d);
        break;
    case Laufgrafik::Distanz:
        distanz(d);
        break;
    case Laufgrafik::Winkel:
        serie(spaltenreihe(l, &Zeile::Winkel), kFarbe800000, "Winkel");
        GrafikSetTitel("Winkeldiagramm", "Zeit [s]", "Winkel [Grad]");
        break;
    case Laufgrafik::Masse:
    case Laufgrafik::Massenabnahme:
    case Laufgrafik::Schub:
        masse_und_schub(art, d);
        break;
    case Laufgrafik::Perigaeum:
    case Laufgrafik::Apogaeum:
    case Laufgrafik::ApoPerigaeum:
        bahnhoehen(art, d);
        break;
    case Laufgrafik::LuftwiderstandZeit:
    case Laufgrafik::LuftwiderstandHoehe:
    case Laufgrafik::LuftwiderstandGeschwindigkeit:
        luftwiderstand(art, d);
        // Drag values are small, so they need the labels with decimals.
        return Grafikanzeige::Fein;
    case Laufgrafik::GeoBreite:
        geo_breite(d);
        break;
    // Cannot be reached, as this kind has returned above. It stands here so that the switch names
    // each kind and a compiler can warn when a new one has no case.
    case Laufgrafik::Bahn:
        break;
    }
    return Grafikanzeige::Normal;
}

// ---------------------------------------------------------------------------
// Inclination over azimuth

Grafikanzeige BahnneigungAzimut(TAufstiegsdesigner& d, double start, double ende, double schritt,
                                Eingabefehler& fehler, const TSchleifenmelder& melder)
{
    // Cleared first, so the caller can tell a refused range from a finished sweep by this value.
    // The range is checked before model, table or chart are touched, and a refusal changes none of
    // them.
    fehler = {};
    if (auto f = eingabe::BereichFehler(start, ende, schritt)) {
        fehler = {*f, "Schrittweite"};
        return Grafikanzeige::Keine;
    }
    melder.titel("Warten ...");
    d.FelderLesen();
    TAufstiegsmodell& m = d.Modell;
    TAufstiegslauf& l = *d.Lauf;
    // The payload stays 0 until the fields are read again.
    m.NutzlastWert = 0;
    // The sweep writes its azimuths into this model field, so the entered value is kept here and
    // put back after the loop and in the catch block.
    const double azimut = m.VorgabeInklination;
    // Built once, after the payload has been set to 0, so all azimuths fly the same pitch
    // programme and differ in direction only.
    WinkelprogrammAufbauen(m, l.Winkelprogramm);
    erg::SetGridHeader(*d.Tabelle, {"Azimut", "Bahnneigung"});
    TMesswerte kurve;
    try {
        for (double az : eingabe::BereichsWerte(start, ende, schritt)) {
            melder.titel(Format("Winkel: %.1f Grad", {az}));
            m.VorgabeInklination = az;
            EinzelSimulation(m, l, l.Winkelprogramm);
            melder.nach_lauf();
            // An aborted run has no final orbit, so neither the curve nor the table gets a point
            // for it. A stop requested during a run that still finished is caught further down,
            // after its point has been recorded.
            if (l.Ende.Grund == Laufende::Abbruch)
                break;
            const double inkl = l.Aufstiegsergebnis.Bahn.Inklpi;
            kurve.push_back({az, inkl, 0});
            erg::AddGridRow(*d.Tabelle, {az, inkl});
            if (SimulationAbgebrochen())
                break;
        }
    } catch (...) {
        // Without this an error in a run would leave the last trial azimuth in the model. The
        // error is passed on afterwards.
        m.VorgabeInklination = azimut;
        throw;
    }
    m.VorgabeInklination = azimut;
    // The chart is touched only after the loop: while the sweep runs, or if it fails, the earlier
    // chart remains. A sweep stopped early is drawn with the points it has.
    GrafikReset();
    GrafikAddSerie(kurve, kFarbe800000, "Inklination");
    GrafikSetTitel(mit_name("Inklnationsdiagramm %s", d), "Azimuth [°]", "Inklination [°]");
    melder.titel("Aufstiegssimulation");
    return Grafikanzeige::Normal;
}

// ---------------------------------------------------------------------------
// Comparison charts

Grafikanzeige Vergleichsgrafik(TAufstiegsdesigner& d, Vergleichsgroesse g, const std::vector<int>& nummern,
                               const TSchleifenmelder& melder)
{
    GrafikReset();
    // Counts the curves drawn and not the vehicle numbers, so a skipped number uses up no colour.
    int n = 0;
    // Sets the title from two places, at the normal end and before an error is passed on, so that
    // the curves already drawn never stand without title and axes.
    auto zeichnen = [&] {
        static const char* const worte[] = {"", "Höhe", "Beschleunigung", "Geschwindigkeit", "Schub",
                                            "Luftwiderstand", "Geografische Breite"};
        static const char* const einheiten[] = {"", "km", "m/s²", "m/s", "kN", "m/s²", "Grad"};
        // Both lists are read with the enum's number and begin with a blank entry 0. A new
        // quantity needs a word, a unit and a case in the switch below.
        const int t = static_cast<int>(g);
        GrafikSetTitel(Format("Vergleichsdiagramm %s", {worte[t]}), "Zeit [s]", einheiten[t]);
    };
    for (int nr : nummern) {
        if (nr < 1 || nr > Zorbelanzahl)
            continue;
        // Switches the designer itself to this vehicle and does not switch back, so after the loop
        // the last one run is still selected.
        d.ZorbelAuswaehlen(nr);
        try {
            d.SimulationDurchfuehren(false, false);
        } catch (...) {
            zeichnen();
            throw;
        }
        melder.nach_lauf();
        const TAufstiegslauf& l = *d.Lauf;
        // An aborted run adds no curve, while the curves of the vehicles before it stay in the
        // chart.
        if (l.Ende.Grund == Laufende::Abbruch)
            break;
        // Taken anew after each run, since it is derived from the run just made.
        const TStartrahmen rahmen = Startrahmen(l);
        TMesswerte r = zeilenreihe(l, [g, &rahmen](const Zeile& z, std::size_t) {
            switch (g) {
            case Vergleichsgroesse::Hoehe: return z.Hoehe / 1000.0;
            case Vergleichsgroesse::Beschleunigung: return z.a;
            case Vergleichsgroesse::Geschwindigkeit: return z.v;
            case Vergleichsgroesse::Schub: return z.Schubreal / 1000.0;
            case Vergleichsgroesse::Luftwiderstand: return z.Luftwiderstand;
            case Vergleichsgroesse::GeoBreite: return zeilenbreite(rahmen, z);
            }
            // Reached only by a value outside the enum; it gives the lambda a result on every
            // path.
            return 0.0;
        });
        // One colour per vehicle: no stage colour marks.
        for (TMessrecord& p : r)
            p.Farbe = 0;
        // Thinned before it is added, so that a comparison of many vehicles does not hold all rows
        // of all runs.
        GrafikSpaltenAusduennen(r, kGrafikSpalten);
        GrafikAddSerie(std::move(r), kurvenfarbe(n), d.Bezeichnung);
        ++n;
        if (SimulationAbgebrochen())
            break;
    }
    zeichnen();
    return g == Vergleichsgroesse::Luftwiderstand || g == Vergleichsgroesse::GeoBreite ? Grafikanzeige::Fein
                                                                                          : Grafikanzeige::Normal;
}

Grafikanzeige Nutzlastvergleich(TAufstiegsdesigner& d, double bis, const TSchleifenmelder& melder)
{
    const double a = d.Felder.Nutzlast;
    // Ten runs at ten equal distances, starting at the entered payload: from 1000 kg to a limit of
    // 2000 kg the step is 100 and the runs go from 1000 to 1900.
    const double schritt = (bis - a) / 10.0;
    GrafikReset();
    // The destructor puts the entered payload back on each way out, by break, return or exception.
    // It resets the input field only; the model keeps the payload of the last run until the fields
    // are read again.
    struct Zurueck {
        TAufstiegsdesigner& d;
        double a;
        ~Zurueck() { d.Felder.Nutzlast = a; }
    } zurueck{d, a};
    for (int i = 1; i <= 10; ++i) {
        const double nutzlast = a + (i - 1) * schritt;
        // The payload goes through the input field because the designer's simulation starts from
        // its fields; a value written into the model alone could be overwritten.
        d.Felder.Nutzlast = nutzlast;
        d.SimulationDurchfuehren(false, false);
        melder.nach_lauf();
        const TAufstiegslauf& l = *d.Lauf;
        if (l.Ende.Grund == Laufende::Abbruch)
            break;
        // About one point per simulated second.
        TMesswerte r;
        // The last index to read, so row Index itself is included if the table has it. An empty
        // table gives -1 and the loop does not run.
        const int index = std::min(l.Aufstiegsergebnis.Index, static_cast<int>(l.Aufstiegsdaten.size()) - 1);
        double f = 0;
        for (int j = 0; j <= index; ++j) {
            const Zeile& z = l.Aufstiegsdaten[static_cast<std::size_t>(j)];
            // f is the next whole second to pass. With rows every 0.25 s the points are 0.25,
            // 1.25, 2.25 and so on; a row at exactly 0 is not taken, as it is not greater than f.
            if (z.t > f) {
                r.push_back({z.t, z.Hoehe / 1000.0, 0});
                f += 1;
            }
        }
        GrafikAddSerie(r, kurvenfarbe(i), Format("Nutzlast: %.0f", {nutzlast}));
        if (SimulationAbgebrochen())
            break;
    }
    GrafikSetTitel(mit_name("Höhendiagramm %s", d), "Zeit [s]", "Höhe [km]");
    return Grafikanzeige::Normal;
}

Grafikanzeige Aufstiegsprofilvergleich(TAufstiegsdesigner& d, const std::vector<int>& nummern)
{
    GrafikReset();
    int n = 0;
    for (int nr : nummern) {
        if (nr < 1 || nr > Zorbelanzahl)
            continue;
        // No simulation is needed: selecting the vehicle and reading its fields is enough to build
        // the pitch programme. The selection stays on the last vehicle afterwards.
        d.ZorbelAuswaehlen(nr);
        d.FelderLesen();
        // A local programme, so the one stored with the designer's last run is not overwritten.
        TUmlenkVorgabe p;
        WinkelprogrammAufbauen(d.Modell, p);
        TMesswerte r;
        // Leaves out the programme's last entry: five entries give four points. Written as i + 1 <
        // size so that an empty programme gives no points, where size - 1 would wrap around.
        for (std::size_t i = 0; i + 1 < p.size(); ++i)
            r.push_back({p[i].zeitpunkt, p[i].Winkel, 0});
        GrafikAddSerie(r, kurvenfarbe(n), d.Bezeichnung);
        ++n;
    }
    GrafikSetTitel("Vergleichsdiagramm Aufsteigsprofil", "Zeit [s]", "Winkel [Grad]");
    return Grafikanzeige::Normal;
}
