#include "charts/xygrafik.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "charts/achsentitel.hpp"
#include "core/ganzzahl.hpp"
#include "core/zahlenformat.hpp"

namespace {

GrafikTextmesser g_textmesser = nullptr;  // constant-initialised; set by the Qt side
int g_bildschirmbreite = 1920;

XYGrafik& globale_grafik()
{
    static XYGrafik g;
    return g;
}

bool endlich(double v) { return std::isfinite(v); }
bool punkt_endlich(const TMessrecord& p) { return endlich(p.X) && endlich(p.Y); }

// Estimate of a text's size when no real font metrics are installed:
// about 0.55 of the font height per character, as a sans-serif font averages.
GrafikTextmass schaetze_text(const std::string& text, const GrafikSchrift& s)
{
    int zeichen = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++zeichen;  // count UTF-8 code points
    const int h = std::max(1, s.hoehe);
    GrafikTextmass m;
    m.breite = TruncInt(zeichen * h * (s.fett ? 0.6 : 0.55) + 0.5);
    m.hoehe = TruncInt(h * 1.15 + 0.5);
    return m;
}

// A line in the pen of the picture's canvas.
void befehl_linie(XYGrafik& g, int x1, int y1, int x2, int y2)
{
    GrafikBefehl& b = g.bild.befehle.emplace_back();
    b.art = GrafikBefehl::Art::Linie;
    b.x1 = x1;
    b.y1 = y1;
    b.x2 = x2;
    b.y2 = y2;
    b.farbe = g.stift_farbe;
    b.breite = g.stift_breite;
    b.stil = static_cast<std::uint8_t>(g.stift_stil);
}

// The canvas a drawing pass writes to: pen and font state like a bitmap
// canvas, each operation appended to the chart's picture.
class Leinwand {
public:
    explicit Leinwand(XYGrafik& g) : g_(g)
    {
        schrift_.name = g.schrift_name;
        schrift_.hoehe = g.schrift_hoehe;
    }

    GrafikSchrift schrift_;
    int schrift_farbe_ = 0;
    int drehung_ = 0;

    GrafikTextmass mass(const std::string& t) const { return GrafikTextMessen(t, schrift_); }

    // A text of the picture on one line: a line break in a title or legend
    // reads as a blank (GrafikEinzeilig), as GrafikTextMessen measures it.
    void text(int x, int y, const std::string& t)
    {
        if (t.empty()) return;
        GrafikBefehl b;
        b.art = GrafikBefehl::Art::Text;
        b.x1 = x;
        b.y1 = y;
        b.farbe = schrift_farbe_;
        b.drehung = static_cast<std::int16_t>(drehung_);
        b.text = static_cast<int>(g_.bild.texte.size());
        g_.bild.texte.push_back({GrafikEinzeilig(t), schrift_});
        g_.bild.befehle.push_back(b);
    }

    void linie_px(int x1, int y1, int x2, int y2) { befehl_linie(g_, x1, y1, x2, y2); }

private:
    XYGrafik& g_;
};

void befehl_fuellen(XYGrafik& g, int x1, int y1, int x2, int y2, int farbe)
{
    // A fill that covers the whole picture makes every earlier command
    // invisible: drop them, so repeated redraws do not pile up.
    if (x1 <= 0 && y1 <= 0 && x2 >= g.bild.breite - 1 && y2 >= g.bild.hoehe - 1) {
        g.bild.befehle.clear();
        g.bild.texte.clear();
    }
    GrafikBefehl b;
    b.art = GrafikBefehl::Art::Fuellen;
    b.x1 = x1;
    b.y1 = y1;
    b.x2 = x2;
    b.y2 = y2;
    b.farbe = farbe;
    g.bild.befehle.push_back(std::move(b));
}

void befehl_groesse(XYGrafik& g, int breite, int hoehe)
{
    // a picture larger than a painter can fill is cut to that size
    constexpr int kMaxPixel = 32767;
    breite = std::clamp(breite, 0, kMaxPixel);
    hoehe = std::clamp(hoehe, 0, kMaxPixel);
    if (breite == g.bild.breite && hoehe == g.bild.hoehe) return;
    g.bild.breite = breite;
    g.bild.hoehe = hoehe;
    GrafikBefehl b;
    b.art = GrafikBefehl::Art::Groesse;
    b.x1 = breite;
    b.y1 = hoehe;
    g.bild.befehle.push_back(std::move(b));
}

// Pixel coordinates are kept well inside what a painter handles.
int px_begrenzt(double v)
{
    constexpr double grenze = 1.0e6;
    if (!endlich(v)) return 0;
    return TruncInt(std::clamp(v, -grenze, grenze));
}

// Ranges made drawable: finite, ascending and of non-zero width.
void grenzen_saeubern(double& lo, double& hi)
{
    if (!endlich(lo) || !endlich(hi) || !endlich(hi - lo)) {
        lo = 0.0;
        hi = 1.0;
        return;
    }
    if (lo > hi) std::swap(lo, hi);
    if (hi == lo) {
        double d = lo == 0.0 ? 1.0 : std::fabs(lo) * 0.1;
        if (lo - d == lo + d || !endlich(lo + d) || !endlich(lo - d)) d = 1.0;
        lo -= d;
        hi += d;
    }
}

std::string zeit_text(double x)
{
    // time of day of a fraction of a day, "h:mm"
    double tag = x - std::floor(x);
    long long ms = static_cast<long long>(std::llround(tag * 86400000.0));
    if (ms >= 86400000LL) ms = 0;
    const long long h = ms / 3600000LL;
    const long long m = (ms % 3600000LL) / 60000LL;
    return std::to_string(h) + (m < 10 ? ":0" : ":") + std::to_string(m);
}

// The autoscaled ranges rounded outward and fitted to the time axis.
void grenzen_runden(const XYGrafik& g, double& xmin, double& xmax, double& ymin, double& ymax)
{
    if (g.runden_x) {
        xmin = GrafikRundeAb(xmin);
        xmax = GrafikRundeAuf(xmax);
    }
    if (g.zeitachse) {
        xmin = 0;
        xmax = xmax > 0.75 ? 1.0 : xmax > 0.5 ? 0.75 : xmax > 0.25 ? 0.5 : 0.25;
    }
    if (g.runden_y) {
        ymin = GrafikRundeAb(ymin);
        ymax = GrafikRundeAuf(ymax);
    }
}

// The font of the tick labels, of the axis titles and of the chart title.
GrafikSchrift beschriftungsschrift(const XYGrafik& g)
{
    GrafikSchrift s;
    s.name = g.schrift_name;
    s.hoehe = g.schrift_hoehe - 2;
    return s;
}

GrafikSchrift achsentitelschrift(const XYGrafik& g)
{
    GrafikSchrift s;
    s.name = g.schrift_name;
    s.hoehe = g.schrift_hoehe;
    s.kursiv = true;
    return s;
}

GrafikSchrift titelschrift(const XYGrafik& g)
{
    GrafikSchrift s;
    s.name = g.schrift_name;
    s.hoehe = g.schrift_hoehe + 2;
    s.fett = true;
    return s;
}

std::string y_beschriftung(const XYGrafik& g, int n)
{
    return zahlen::Format(g.y_format, {g.ymin + (g.ymax - g.ymin) / 10 * n});
}

// Rows between the plot area's lower edge and the X labels under it (a
// thick axis or curve on that edge stays clear of them).
constexpr int kXLabelAbstand = 3;

// Height of a tick label.
int label_hoehe(const XYGrafik& g) { return GrafikTextMessen("0", beschriftungsschrift(g)).hoehe; }

// Whether the axes carry numbers: the chart has a value to number (a finite
// point) or its caller gave the ranges. An empty chart shows its frame,
// titles and legend without numbers.
bool zahlen_zeigen(const XYGrafik& g)
{
    if (g.grenzen_gegeben) return true;
    for (const auto& s : g.serien)
        for (const auto& p : s)
            if (punkt_endlich(p)) return true;
    return false;
}

// The margins the labels of the current ranges and the titles need, as
// plotting libraries lay them out: nothing of them stands in the plot area.
// Left: the Y-axis title (read upward, as wide as its text is high) at
// column 0, a gap, the widest Y label, a gap. Top: the chart title, a gap
// and half a Y label (the top label is centred on the plot's top edge).
// Bottom: a gap, the X labels, a gap and the X-axis title. Each at least
// the 25-pixel margin.
void raender_setzen(XYGrafik& g)
{
    const GrafikSchrift schrift = beschriftungsschrift(g);
    int breiteste = 0;
    const bool zahlen = zahlen_zeigen(g);
    for (int n = 0; n <= 10 && zahlen; ++n)
        breiteste = std::max(breiteste, GrafikTextMessen(y_beschriftung(g, n), schrift).breite);
    const int lh = label_hoehe(g);
    const int y_titel = g.y_titel.empty() ? 0 : GrafikTextMessen(g.y_titel, achsentitelschrift(g)).hoehe + 4;
    g.links = std::max(25, y_titel + breiteste + 6);
    const int titel = g.titel.empty() ? 0 : GrafikTextMessen(g.titel, titelschrift(g)).hoehe + 2;
    g.oben = std::max(25, titel + (lh + 1) / 2 + 1);
    const int x_titel = g.x_titel.empty() ? 0 : 1 + GrafikTextMessen(g.x_titel, achsentitelschrift(g)).hoehe;
    g.unten = std::max(25, kXLabelAbstand + lh + x_titel + 2);
}

// Least height of the plot area: readable, and the Y-axis title, which
// stands beside it, fits along it.
int mindesthoehe(const XYGrafik& g)
{
    const int titel = g.y_titel.empty() ? 0 : GrafikTextMessen(g.y_titel, achsentitelschrift(g)).breite + 4;
    return std::max(kGrafikMinFlaeche, titel);
}

// A chart of more than kGrafikMaxPunkte points (say a sweep of a hundred
// runs) gives each series an equal share: a longer series keeps what its
// share of pixel columns shows, and every n-th point of that when its path
// runs back and forth.
void punkte_begrenzen(XYGrafik& g)
{
    std::size_t summe = 0;
    for (const auto& s : g.serien) summe += s.size();
    if (summe <= kGrafikMaxPunkte) return;
    const std::size_t anteil = std::max<std::size_t>(kGrafikMaxPunkte / g.serien.size(), 8);
    for (auto& s : g.serien) {
        if (s.size() <= anteil) continue;
        GrafikSpaltenAusduennen(s, static_cast<int>(anteil / 2) - 1);
        if (s.size() > anteil) GrafikAusduennen(s, static_cast<int>(anteil / 2));
    }
}

// The ranges and the units per pixel (the include-zero switches applied),
// fixed for later drawings: GrafikSetGrenzen, and each drawing with the
// ranges it drew.
void grenzen_setzen(XYGrafik& g, double xmin, double xmax, double ymin, double ymax)
{
    if (g.null_x && xmin > 0) xmin = 0;
    if (g.null_y && ymin > 0) ymin = 0;
    g.xmin = xmin;
    g.xmax = xmax;
    g.ymin = ymin;
    g.ymax = ymax;
    const int breite = g.W - g.links - 25;
    const int hoehe = g.H - g.oben - g.unten;
    g.xupp = breite > 0 ? (xmax - xmin) / breite : 0.0;
    g.yupp = hoehe > 0 ? (ymax - ymin) / hoehe : 0.0;
    g.feste_grenzen = true;
}

// Steps 1 to 3 of a drawing: thinning, ranges, fixed ranges. False when the
// chart cannot be drawn (no plot area).
bool vorbereiten(XYGrafik& g)
{
    for (auto& s : g.serien)
        if (s.size() >= 20000) GrafikAusduennen(s, 10000);
    punkte_begrenzen(g);
    double x0 = g.xmin, x1 = g.xmax, y0 = g.ymin, y1 = g.ymax;
    if (!g.feste_grenzen) {
        double a, b, c, d;
        if (xygrafik::auto_grenzen(g, a, b, c, d)) {
            x0 = a;
            x1 = b;
            y0 = c;
            y1 = d;
        } else {
            // no finite point: the previous ranges, rounded and fitted to
            // the time axis as the switches say
            grenzen_runden(g, x0, x1, y0, y1);
        }
    }
    grenzen_saeubern(x0, x1);
    grenzen_saeubern(y0, y1);
    grenzen_setzen(g, x0, x1, y0, y1);
    // The labels of these ranges and the titles stand around the plot area;
    // a chart too small to leave it its least size grows (a chart without
    // a size, before any was set, is not drawn).
    raender_setzen(g);
    if (g.W > 0 && g.H > 0) {
        g.W = std::max(g.W, g.links + 25 + kGrafikMinFlaeche);
        g.H = std::max(g.H, g.oben + g.unten + mindesthoehe(g));
    }
    grenzen_setzen(g, g.xmin, g.xmax, g.ymin, g.ymax);
    return g.xupp > 0 && g.yupp > 0 && endlich(g.xupp) && endlich(g.yupp);
}

// The smallest step among the divisors of `c` (1, 2, ... c) at which every
// `step`-th of the c + 1 labels keeps clear of the next one it keeps;
// `frei(i, j)` tells whether labels i and j (i < j) keep clear of each
// other. 0 when even the first and the last label collide.
template <class Frei>
int label_schritt(int c, Frei frei)
{
    for (int k = 1; k <= c; ++k) {
        if (c % k != 0) continue;
        bool gut = true;
        for (int i = 0; i + k <= c && gut; i += k) gut = frei(i, i + k);
        if (gut) return k;
    }
    return 0;
}

// Steps 4 to 10 of a drawing: background, labels, circles, titles, grid,
// axes and series. The labels and titles stand in the margins around the
// plot area (raender_setzen), none over another or over a curve: where
// tick labels would run into each other only every second, fifth, ...
// one is drawn.
void zeichne_inhalt(XYGrafik& g, Leinwand& lw)
{
    using xygrafik::pixel_x;
    using xygrafik::pixel_y;
    // Background over the whole picture (also what an earlier, larger
    // drawing left beyond W x H).
    befehl_fuellen(g, 0, 0, std::max(g.W, g.bild.breite) - 1, std::max(g.H + 49, g.bild.hoehe - 1),
                   g.hintergrund);

    const int c = g.zeitachse ? 12 : 10;
    const int h = g.schrift_hoehe;
    const int unterkante = pixel_y(g, g.ymin);
    lw.schrift_ = beschriftungsschrift(g);
    // An empty chart has no values to number: its ranges are only there to
    // frame the titles and the legend.
    const bool zahlen = zahlen_zeigen(g);

    // X labels under the plot area, each starting 2 pixels right of its
    // grid line; a label keeps 4 pixels from the next one drawn.
    std::vector<std::string> x_texte;
    std::vector<int> x_px, x_breite;
    for (int i = 0; i <= c; ++i) {
        const double x = g.xmin + (g.xmax - g.xmin) / c * i;
        x_texte.push_back(g.zeitachse ? zeit_text(x) : zahlen::Format(g.x_format, {x}));
        x_px.push_back(pixel_x(g, x));
        x_breite.push_back(lw.mass(x_texte.back()).breite);
    }
    const int x_schritt = label_schritt(c, [&](int i, int j) { return x_px[i] + x_breite[i] + 4 <= x_px[j]; });
    const int x_zeile = unterkante + kXLabelAbstand;
    // The picture ends 20 pixels after the last label (it may shrink or
    // grow here) and has the chart's height again.
    befehl_groesse(g, x_px[c] + 20 + (zahlen ? x_breite[c] : 0), g.H);
    for (int i = 0; i <= c && zahlen; ++i)
        if (i == c || (x_schritt > 0 && i % x_schritt == 0)) lw.text(x_px[i] + 2, x_zeile, x_texte[i]);

    // Y labels left of the plot area, each ending 4 pixels before its edge
    // and centred on its level.
    std::vector<std::string> y_texte;
    std::vector<int> y_zeile;
    std::vector<GrafikTextmass> y_mass;
    for (int n = 0; n <= 10; ++n) {
        y_texte.push_back(y_beschriftung(g, n));
        y_mass.push_back(lw.mass(y_texte.back()));
        y_zeile.push_back(std::max(0, pixel_y(g, g.ymin + (g.ymax - g.ymin) / 10 * n) - y_mass.back().hoehe / 2));
    }
    // label n lies below label m > n: it starts under the other's end
    const int y_schritt = label_schritt(10, [&](int n, int m) { return y_zeile[m] + y_mass[m].hoehe <= y_zeile[n]; });
    for (int n = 0; n <= 10 && zahlen; ++n)
        if (n == 0 || (y_schritt > 0 && n % y_schritt == 0))
            lw.text(g.links - 4 - y_mass[n].breite, y_zeile[n], y_texte[n]);
    const int lh = label_hoehe(g);

    // Axis titles in the margins, centred on the plot area as plotting
    // libraries set them: the X-axis title under the X labels, the Y-axis
    // title (read upward) at column 0, left of the Y labels.
    lw.schrift_ = achsentitelschrift(g);
    lw.schrift_farbe_ = 0x800000;
    const int rechte_kante = pixel_x(g, g.xmax);
    if (!g.x_titel.empty()) {
        const int breite = lw.mass(g.x_titel).breite;
        const int x = std::max(0, (g.links + rechte_kante - breite) / 2);
        lw.text(x, x_zeile + lh + 1, g.x_titel);
        // a title longer than the picture is wide widens it
        if (x + breite + 10 > g.bild.breite) befehl_groesse(g, x + breite + 10, g.bild.hoehe);
    }
    if (!g.y_titel.empty()) {
        const int laenge = lw.mass(g.y_titel).breite;
        lw.drehung_ = 90;
        lw.text(0, std::min(g.H - 1, (g.oben + unterkante + laenge) / 2), g.y_titel);
        lw.drehung_ = 0;
    }
    lw.schrift_farbe_ = 0;
    const GrafikSchrift grundschrift = lw.schrift_ = {g.schrift_name, h};

    // circles around the origin
    g.stift_farbe = 0x000080;
    g.stift_breite = 2;
    g.stift_stil = StiftDurchgezogen;
    constexpr double grad_zu_rad = 3.14159265358979323846 / 180.0;
    for (const auto& k : g.kreise) {
        if (!endlich(k.Radius)) continue;
        int ax = pixel_x(g, 0.0), ay = pixel_y(g, k.Radius);
        for (int a = 5; a <= 365; a += 5) {
            const int bx = pixel_x(g, k.Radius * std::sin(a * grad_zu_rad));
            const int by = pixel_y(g, k.Radius * std::cos(a * grad_zu_rad));
            lw.linie_px(ax, ay, bx, by);
            ax = bx;
            ay = by;
        }
    }

    // Title at the top edge, centred on the chart; in a chart narrower than
    // the title it starts at the left edge and widens the picture (with
    // room before a legend to the right).
    if (!g.titel.empty()) {
        lw.schrift_ = titelschrift(g);
        const int breite = lw.mass(g.titel).breite;
        const int x = std::max(0, (g.W - breite) / 2);
        lw.text(x, 0, g.titel);
        if (x + breite + 10 > g.bild.breite) befehl_groesse(g, x + breite + 10, g.bild.hoehe);
        lw.schrift_ = grundschrift;
    }

    // grid
    if (g.gitter) {
        g.stift_breite = 1;
        g.stift_stil = StiftGepunktet;
        g.stift_farbe = 0x808080;
        for (int i = 0; i <= 10; ++i) {
            const int py = pixel_y(g, g.ymin + (g.ymax - g.ymin) / 10 * i);
            lw.linie_px(g.links, py, rechte_kante, py);
        }
        for (int i = 0; i <= c; ++i) {
            const int px = pixel_x(g, g.xmin + (g.xmax - g.xmin) / c * i);
            lw.linie_px(px, g.oben, px, unterkante);
        }
        g.stift_stil = StiftDurchgezogen;
    }

    // axes (each only where 0 lies inside the other range)
    g.stift_farbe = 0x808080;
    g.stift_breite = g.achsen_breite;
    xygrafik::linie(g, 0x808080, StiftDurchgezogen, g.xmin, 0, g.xmax, 0);
    xygrafik::linie(g, 0x808080, StiftDurchgezogen, 0, g.ymin, 0, g.ymax);

    // series
    std::size_t segmente = g.bild.befehle.size();
    for (const auto& s : g.serien) segmente += s.size();
    g.bild.befehle.reserve(segmente + 64);
    for (std::size_t s = 0; s < g.serien.size(); ++s) {
        g.stift_farbe = g.farben[s];
        g.stift_breite = g.serien_breite;
        const TMesswerte& pts = g.serien[s];
        for (std::size_t k = 0; k + 1 < pts.size(); ++k)
            xygrafik::linie(g, pts[k].Farbe, StiftDurchgezogen, pts[k].X, pts[k].Y, pts[k + 1].X,
                            pts[k + 1].Y);
    }
}

void legende_rechts(XYGrafik& g, Leinwand& lw)
{
    int maxb = 0, maxh = 0;
    for (const auto& t : g.legenden) {
        if (t.empty()) continue;
        const GrafikTextmass m = lw.mass(t);
        maxb = std::max(maxb, m.breite);
        maxh = std::max(maxh, m.hoehe);
    }
    const int L = maxb + 20;
    const int P = maxh + 4;
    const int alt = g.bild.breite;
    befehl_groesse(g, alt + L, g.bild.hoehe);
    befehl_fuellen(g, alt, 0, alt + L - 1, g.bild.hoehe - 1, g.hintergrund);
    // A legend longer than the picture is high (many series on a flat
    // chart) makes the picture taller: no entry is cut off.
    const auto eintraege = std::count_if(g.legenden.begin(), g.legenden.end(), [](const std::string& t) { return !t.empty(); });
    const int hoehe = 10 + static_cast<int>(eintraege) * P;
    if (hoehe > g.bild.hoehe) {
        const int alt_h = g.bild.hoehe;
        befehl_groesse(g, g.bild.breite, hoehe);
        befehl_fuellen(g, 0, alt_h, g.bild.breite - 1, hoehe - 1, g.hintergrund);
    }
    const int spalte = g.bild.breite - L - 10;
    int zeile = 10;
    for (std::size_t s = 0; s < g.legenden.size(); ++s) {
        if (g.legenden[s].empty()) continue;
        g.stift_farbe = g.farben[s];
        g.stift_breite = 5;
        g.stift_stil = StiftDurchgezogen;
        lw.linie_px(spalte, zeile + 10, spalte + 20, zeile + 10);
        lw.text(spalte + 20, zeile, g.legenden[s]);
        zeile += P;
    }
    lw.schrift_.fett = false;
}

// Legend below the plot, wrapping into rows.
void legende_unten(XYGrafik& g, Leinwand& lw)
{
    lw.schrift_.fett = true;
    g.stift_breite = 3;
    if (g.legenden.empty()) {
        lw.schrift_.fett = false;
        return;
    }
    const int LH = lw.mass(g.legenden.front()).hoehe + 10;
    const int x0 = xygrafik::pixel_x(g, g.xmin);
    std::vector<int> pos;
    int p = x0;
    for (const auto& t : g.legenden) {
        const int tb = lw.mass(t).breite;
        if (p + tb + 30 > g.bild.breite - 10) break;
        pos.push_back(p);
        p += tb + 30;
    }
    const std::size_t K = std::max<std::size_t>(pos.size(), 1);
    const int R = g.bild.hoehe;
    std::size_t j = 0;
    for (std::size_t s = 0; s < g.legenden.size(); ++s) {
        if (g.legenden[s].empty()) continue;
        const int x = pos.empty() ? x0 : pos[j % K];
        const int y = R + static_cast<int>(j / K) * 25;
        befehl_groesse(g, g.bild.breite, std::max(g.bild.hoehe, y + LH));
        g.stift_farbe = g.farben[s];
        g.stift_breite = 5;
        g.stift_stil = StiftDurchgezogen;
        lw.linie_px(x, y + 10, x + 20, y + 10);
        lw.text(x + 10, y, g.legenden[s]);
        ++j;
    }
    lw.schrift_.fett = false;
}

// Legend below the plot in one row (drawings with the aspect mode). An
// entry that would run past the picture's right edge starts a further row
// 25 pixels lower, so no entry is cut off.
void legende_unten_einzeilig(XYGrafik& g, Leinwand& lw)
{
    lw.schrift_.fett = true;
    // the column and row of each entry
    struct Platz {
        std::size_t serie;
        int spalte, zeile;
    };
    std::vector<Platz> plaetze;
    int spalte = 10, zeile = 0;
    for (std::size_t s = 0; s < g.legenden.size(); ++s) {
        if (g.legenden[s].empty()) continue;
        const int breite = lw.mass(g.legenden[s]).breite;
        if (spalte > 10 && spalte + 20 + breite > g.bild.breite - 10) {
            spalte = 10;
            ++zeile;
        }
        plaetze.push_back({s, spalte, zeile});
        spalte += 20 + breite + 20;
    }
    const int alt = g.bild.hoehe;
    const int neu = alt + 50 + 25 * zeile;
    befehl_groesse(g, g.bild.breite, neu);
    befehl_fuellen(g, 0, alt, g.bild.breite - 1, neu - 1, g.hintergrund);
    g.stift_breite = 3;
    for (const Platz& p : plaetze) {
        const int y = alt + 10 + 25 * p.zeile;
        g.stift_farbe = g.farben[p.serie];
        g.stift_breite = 5;
        g.stift_stil = StiftDurchgezogen;
        lw.linie_px(p.spalte, y + 10, p.spalte + 30, y + 10);
        lw.text(p.spalte + 20, y, g.legenden[p.serie]);
    }
    lw.schrift_.fett = false;
}

}  // namespace

// ---------------------------------------------------------------------------

void GrafikSetTextmesser(GrafikTextmesser messer) { g_textmesser = messer; }

GrafikTextmass GrafikTextMessen(const std::string& text, const GrafikSchrift& schrift)
{
    const std::string zeile = GrafikEinzeilig(text);
    if (g_textmesser) return g_textmesser(zeile, schrift);
    return schaetze_text(zeile, schrift);
}

GrafikTextmass GrafikTextSchaetzen(const std::string& text, const GrafikSchrift& schrift)
{
    return schaetze_text(text, schrift);
}

std::uint32_t grafik_farbe_rgb(int farbe)
{
    const auto v = static_cast<std::uint32_t>(farbe);
    const std::uint32_t r = v & 0xFFu;
    const std::uint32_t gr = (v >> 8) & 0xFFu;
    const std::uint32_t b = (v >> 16) & 0xFFu;
    return (r << 16) | (gr << 8) | b;
}

namespace xygrafik {

int pixel_x(const XYGrafik& g, double x)
{
    if (g.xupp == 0) return g.links;
    return px_begrenzt(std::trunc((x - g.xmin) / g.xupp) + g.links);
}

int pixel_y(const XYGrafik& g, double y)
{
    if (g.yupp == 0) return g.H - g.unten;
    return px_begrenzt(g.H - std::trunc((y - g.ymin) / g.yupp) - g.unten);
}

bool auto_grenzen(const XYGrafik& g, double& xmin, double& xmax, double& ymin, double& ymax)
{
    bool gefunden = false;
    for (const auto& s : g.serien) {
        for (const auto& p : s) {
            if (!punkt_endlich(p)) continue;
            if (!gefunden) {
                xmin = xmax = p.X;
                ymin = ymax = p.Y;
                gefunden = true;
                continue;
            }
            xmin = std::min(xmin, p.X);
            xmax = std::max(xmax, p.X);
            ymin = std::min(ymin, p.Y);
            ymax = std::max(ymax, p.Y);
        }
    }
    if (!gefunden) return false;
    grenzen_runden(g, xmin, xmax, ymin, ymax);
    return true;
}

void reset(XYGrafik& g)
{
    g.serien.clear();
    g.farben.clear();
    g.legenden.clear();
    g.kreise.clear();
    g.striche.clear();
    g.bild.befehle.clear();
    g.bild.texte.clear();
    g.bild.breite = std::clamp(g.W, 0, 32767);
    g.bild.hoehe = std::clamp(g.H, 0, 32767);
    g.bild.hintergrund = g.hintergrund;
    g.stift_farbe = g.hintergrund;
    befehl_fuellen(g, 0, 0, g.bild.breite - 1, g.bild.hoehe - 1, g.hintergrund);
    // The ranges of the chart before are none of this one's: a chart
    // without values would show that chart's numbers.
    g.xmin = g.xmax = g.ymin = g.ymax = 0;
    g.xupp = g.yupp = 0;
    g.feste_grenzen = false;
    g.grenzen_gegeben = false;
    g.x_format = "%.1f";
    g.y_format = "%.1f";
    // A new chart shows nothing of the one before: no title of it (a chart
    // that gives no axis title has none, GrafikSetTitel cannot clear one),
    // and none of the switches that decide its ranges and layout. The size,
    // font, pens and grid stay; each chart sets what it needs after the
    // reset.
    g.titel.clear();
    g.x_titel.clear();
    g.y_titel.clear();
    g.runden_x = g.runden_y = false;
    g.zeitachse = false;
    g.aspekt = 0;
    g.null_x = g.null_y = false;
    g.spline = false;
    g.legende_unten = false;
    g.rahmen = false;
}

void set_groesse(XYGrafik& g, int breite, int hoehe, int serienbreite, int achsenbreite, bool gitter)
{
    g.W = std::max(0, breite);
    g.H = std::max(0, hoehe);
    g.links = g.oben = g.unten = 25;
    befehl_groesse(g, g.W, g.H);
    g.serien_breite = serienbreite;
    g.achsen_breite = achsenbreite;
    g.gitter = gitter;
    g.feste_grenzen = false;
    g.x_format = "%.1n";
    g.y_format = "%.1n";
}

void set_grenzen(XYGrafik& g, double xmin, double xmax, double ymin, double ymax)
{
    grenzen_setzen(g, xmin, xmax, ymin, ymax);
    g.grenzen_gegeben = true;
}

void linie(XYGrafik& g, int farbe, int stil, double x1, double y1, double x2, double y2)
{
    if (farbe >= 1 && farbe <= 0xFFFFFF) g.stift_farbe = farbe;
    if (stil == StiftGestrichelt || stil == StiftGepunktet) g.stift_breite = 1;
    g.stift_stil = stil;
    // Non-finite ends and ends outside the ranges: nothing is drawn (no clipping).
    if (!endlich(x1) || !endlich(y1) || !endlich(x2) || !endlich(y2)) return;
    // (written so that limits that are not numbers refuse every segment)
    auto innen = [](double v, double lo, double hi) { return v >= lo && v <= hi; };
    if (!innen(x1, g.xmin, g.xmax) || !innen(x2, g.xmin, g.xmax)) return;
    if (!innen(y1, g.ymin, g.ymax) || !innen(y2, g.ymin, g.ymax)) return;
    if (!(g.xupp > 0 && g.yupp > 0 && endlich(g.xupp) && endlich(g.yupp))) return;
    befehl_linie(g, pixel_x(g, x1), pixel_y(g, y1), pixel_x(g, x2), pixel_y(g, y2));
}

namespace {
void zeichnen_aspekt_bild(XYGrafik& g);

// A drawing of the chart's content (the segments drawn onto an earlier
// drawing are not part of it).
void zeichnen_bild(XYGrafik& g)
{
    if (g.aspekt != 0) {
        zeichnen_aspekt_bild(g);
        return;
    }
    if (!vorbereiten(g)) return;
    Leinwand lw(g);
    zeichne_inhalt(g, lw);
    if (g.rahmen) {
        g.stift_farbe = 0;
        g.stift_breite = 1;
        linie(g, 0, StiftDurchgezogen, g.xmin, g.ymin, g.xmax, g.ymin);
        linie(g, 0, StiftDurchgezogen, g.xmax, g.ymin, g.xmax, g.ymax);
        linie(g, 0, StiftDurchgezogen, g.xmax, g.ymax, g.xmin, g.ymax);
        linie(g, 0, StiftDurchgezogen, g.xmin, g.ymax, g.xmin, g.ymin);
    }
    if (g.legende_unten)
        legende_unten(g, lw);
    else
        legende_rechts(g, lw);
}

// The range lo..hi widened about its middle to `spanne`, rounded outward
// when the axis rounds.
void bereich_aufweiten(double& lo, double& hi, double spanne, bool runden)
{
    const double mitte = lo / 2 + hi / 2;
    lo = mitte - spanne / 2;
    hi = mitte + spanne / 2;
    if (runden) {
        lo = GrafikRundeAb(lo);
        hi = GrafikRundeAuf(hi);
    }
}

// Equal scaling (aspect mode 1): the axis with fewer units per pixel gets
// the other's scale, so its side of the plot area narrows (the width by the
// factor 1.1 of the original, which leaves room for the last X label) or
// flattens. Where that would leave less than the least size of a plot area,
// the side keeps the least size and its data range widens about its middle
// instead (rounded outward when the axis rounds): the scales stay equal
// and the plot readable.
void gleich_skalieren(XYGrafik& g)
{
    if (g.yupp > g.xupp) {
        double breite = (g.W - g.links - 25) * 1.1 * g.xupp / g.yupp;
        if (breite < kGrafikMinFlaeche * 1.1) {
            bereich_aufweiten(g.xmin, g.xmax, kGrafikMinFlaeche * g.yupp, g.runden_x);
            breite = (g.xmax - g.xmin) / g.yupp * 1.1;
        }
        g.W = TruncInt(breite) + g.links + 25;
        g.xupp = g.yupp;
        return;
    }
    // A wider Y range has other Y labels, which may need another left
    // margin and so another X scale: the margins and the scale are taken
    // again until they stay.
    for (int versuch = 0; versuch < 4; ++versuch) {
        double hoehe = (g.H - g.oben - g.unten) * g.yupp / g.xupp;
        const int mindest = mindesthoehe(g);
        if (hoehe < mindest) {
            bereich_aufweiten(g.ymin, g.ymax, mindest * g.xupp, g.runden_y);
            hoehe = (g.ymax - g.ymin) / g.xupp;
            const int links = g.links;
            raender_setzen(g);
            if (g.links != links && g.W - g.links - 25 > 0) {
                g.xupp = (g.xmax - g.xmin) / (g.W - g.links - 25);
                g.yupp = (g.ymax - g.ymin) / (g.H - g.oben - g.unten);
                continue;
            }
        }
        g.H = TruncInt(hoehe) + g.oben + g.unten;
        g.yupp = g.xupp;
        return;
    }
    g.H = TruncInt((g.ymax - g.ymin) / g.xupp) + g.oben + g.unten;
    g.yupp = g.xupp;
}

void zeichnen_aspekt_bild(XYGrafik& g)
{
    if (g.aspekt == 0) {
        zeichnen_bild(g);
        return;
    }
    if (!vorbereiten(g)) return;
    // Equal scaling narrows or flattens the plot area; the margins stay (they
    // hold the labels and titles), and the picture takes the new size, so
    // the window shows no empty strip below or beside the chart.
    if (g.aspekt == 1) {
        gleich_skalieren(g);
    } else if (g.aspekt == 2) {
        if (g.xupp > g.yupp) {
            g.W = std::min(TruncInt(g.H * g.xupp / g.yupp), g_bildschirmbreite - 100);
            g.W = std::max(g.W, g.links + 25 + kGrafikMinFlaeche);
            grenzen_setzen(g, g.xmin, g.xmax, g.ymin, g.ymax);
        }
    }
    befehl_groesse(g, g.W, g.H);
    Leinwand lw(g);
    zeichne_inhalt(g, lw);
    if (g.legende_unten)
        legende_unten_einzeilig(g, lw);
    else
        legende_rechts(g, lw);
}
}  // namespace

void strich(XYGrafik& g, int farbe, int stil, double x1, double y1, double x2, double y2)
{
    linie(g, farbe, stil, x1, y1, x2, y2);
    g.striche.push_back({g.stift_farbe, g.stift_breite, stil, x1, y1, x2, y2});
}

void zeichnen(XYGrafik& g)
{
    g.striche.clear();
    zeichnen_bild(g);
}

void zeichnen_aspekt(XYGrafik& g)
{
    g.striche.clear();
    zeichnen_aspekt_bild(g);
}

int legende_rechts_breite(const XYGrafik& g)
{
    GrafikSchrift s;
    s.name = g.schrift_name;
    s.hoehe = g.schrift_hoehe;
    int maxb = 0;
    for (const auto& t : g.legenden)
        if (!t.empty()) maxb = std::max(maxb, GrafikTextMessen(t, s).breite);
    return maxb + 20;
}

void neu_zeichnen(XYGrafik& g, int clientbreite, int clienthoehe)
{
    int w, h;
    if (g.legende_unten) {
        w = std::max(0, clientbreite);
        h = std::max(0, clienthoehe - 50);
    } else {
        w = std::max(0, clientbreite - legende_rechts_breite(g));
        h = std::max(0, clienthoehe);
    }
    // The last X label, the legend column and rows of a legend below reach
    // beyond W x H: the chart is narrowed and flattened by what they add
    // and drawn once more, so the picture fits the window instead of hiding
    // the legend behind a scroll bar.
    for (int versuch = 0; versuch < 3; ++versuch) {
        g.W = w;
        g.H = h;
        befehl_groesse(g, g.W, g.H);
        if (g.feste_grenzen) grenzen_setzen(g, g.xmin, g.xmax, g.ymin, g.ymax);
        zeichnen_aspekt_bild(g);
        const int zu_breit = g.bild.breite - clientbreite;
        const int zu_hoch = g.bild.hoehe - clienthoehe;
        if (zu_breit <= 0 && zu_hoch <= 0) break;
        const int w_neu = w - std::max(0, zu_breit);
        const int h_neu = h - std::max(0, zu_hoch);
        // (a smaller chart would only grow back to the least plot area)
        if (w_neu - g.links - 25 < kGrafikMinFlaeche || h_neu - g.oben - g.unten < kGrafikMinFlaeche) break;
        w = w_neu;
        h = h_neu;
    }
    for (const GrafikStrich& s : g.striche) {
        g.stift_farbe = s.farbe;
        g.stift_breite = s.breite;
        linie(g, s.farbe, s.stil, s.x1, s.y1, s.x2, s.y2);
    }
}

}  // namespace xygrafik

// ---------------------------------------------------------------------------

XYGrafik& GrafikAktuell() { return globale_grafik(); }

void GrafikModulZuruecksetzen()
{
    globale_grafik() = XYGrafik{};
    xygrafik::reset(globale_grafik());
}

void GrafikSetBildschirmbreite(int breite)
{
    if (breite > 100) g_bildschirmbreite = breite;
}

void GrafikReset() { xygrafik::reset(GrafikAktuell()); }

void GrafikSetGroesse(int breite, int hoehe, int serienbreite, int achsenbreite, bool gitter)
{
    xygrafik::set_groesse(GrafikAktuell(), breite, hoehe, serienbreite, achsenbreite, gitter);
}

void GrafikSetTitel(const std::string& titel, const std::string& xtitel, const std::string& ytitel)
{
    auto& g = GrafikAktuell();
    if (!titel.empty()) g.titel = titel;
    if (!xtitel.empty()) g.x_titel = xtitel;
    if (!ytitel.empty()) g.y_titel = ytitel;
}

void GrafikSetFont(const std::string& name, int hoehe)
{
    auto& g = GrafikAktuell();
    g.schrift_name = name;
    g.schrift_hoehe = hoehe;
}

void GrafikSetFormat(const std::string& xformat, const std::string& yformat)
{
    auto& g = GrafikAktuell();
    g.x_format = xformat;
    g.y_format = yformat;
}

void GrafikSetRunden(bool x, bool y)
{
    GrafikAktuell().runden_x = x;
    GrafikAktuell().runden_y = y;
}

void GrafikSetZeitachse(bool an) { GrafikAktuell().zeitachse = an; }
void GrafikSetAspekt(int modus) { GrafikAktuell().aspekt = (modus >= 0 && modus <= 2) ? modus : 0; }

void GrafikSetNullpunkt(bool x, bool y)
{
    GrafikAktuell().null_x = x;
    GrafikAktuell().null_y = y;
}

void GrafikSetSpline(bool an) { GrafikAktuell().spline = an; }
void GrafikSetLegendeUnten(bool unten) { GrafikAktuell().legende_unten = unten; }
bool GrafikGetLegendeUnten() { return GrafikAktuell().legende_unten; }
void GrafikSetRahmen(bool an) { GrafikAktuell().rahmen = an; }

void GrafikAddSerie(TMesswerte& serie, int farbe, const std::string& legende)
{
    if (serie.size() < 2) return;
    auto& g = GrafikAktuell();
    if (g.spline && serie.size() < 200) serie = GrafikSplineGlaetten(serie);
    g.serien.push_back(serie);
    g.farben.push_back(farbe);
    g.legenden.push_back(legende);
}

void GrafikAddSerie(TMesswerte&& serie, int farbe, const std::string& legende)
{
    if (serie.size() < 2) return;
    auto& g = GrafikAktuell();
    if (g.spline && serie.size() < 200) serie = GrafikSplineGlaetten(serie);
    g.serien.push_back(std::move(serie));
    serie.clear();
    g.farben.push_back(farbe);
    g.legenden.push_back(legende);
}

void GrafikAddKreis(double radius, bool gefuellt) { GrafikAktuell().kreise.push_back({radius, gefuellt}); }
void GrafikAddKreis(const Kreisrecord& kreis) { GrafikAktuell().kreise.push_back(kreis); }

void GrafikSetGrenzen(double xmin, double xmax, double ymin, double ymax)
{
    xygrafik::set_grenzen(GrafikAktuell(), xmin, xmax, ymin, ymax);
}

void GrafikGetGrenzen(double& xmin, double& xmax, double& ymin, double& ymax)
{
    const auto& g = GrafikAktuell();
    xmin = g.xmin;
    xmax = g.xmax;
    ymin = g.ymin;
    ymax = g.ymax;
}

void GrafikAutoGrenzen() { GrafikAktuell().feste_grenzen = false; }
int GrafikAnzahlSerien() { return static_cast<int>(GrafikAktuell().serien.size()); }

void GrafikLinie(int farbe, int stil, double x1, double y1, double x2, double y2)
{
    xygrafik::strich(GrafikAktuell(), farbe, stil, x1, y1, x2, y2);
}

void GrafikZeichnen() { xygrafik::zeichnen(GrafikAktuell()); }
void GrafikZeichnenAspekt() { xygrafik::zeichnen_aspekt(GrafikAktuell()); }
void GrafikNeuZeichnen(int clientbreite, int clienthoehe)
{
    xygrafik::neu_zeichnen(GrafikAktuell(), clientbreite, clienthoehe);
}

void GrafikSortMesswerte(TMesswerte& serie)
{
    // Ascending X, points with equal X in their order; points without a
    // finite X go to the end.
    std::stable_sort(serie.begin(), serie.end(), [](const TMessrecord& a, const TMessrecord& b) {
        if (std::isnan(a.X)) return false;
        if (std::isnan(b.X)) return true;
        return a.X < b.X;
    });
}

void GrafikAusduennen(TMesswerte& serie, int anzahl)
{
    if (anzahl <= 0) return;
    const std::size_t n = serie.size() / static_cast<std::size_t>(anzahl);
    if (n == 0) return;
    std::size_t z = 0;
    for (std::size_t i = 0; i < serie.size(); i += n) serie[z++] = serie[i];
    serie.resize(z);
}

void GrafikSpaltenAusduennen(TMesswerte& serie, int spalten, bool freigeben)
{
    const std::size_t n = serie.size();
    if (spalten < 1 || n <= 2 * static_cast<std::size_t>(spalten) + 2) return;
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (const auto& p : serie)
        if (punkt_endlich(p)) {
            lo = std::min(lo, p.X);
            hi = std::max(hi, p.X);
        }
    const double breite = hi - lo;
    const bool eine_spalte = !(breite > 0) || !endlich(breite);
    const double je_einheit = eine_spalte ? 0.0 : spalten / breite;
    if (!endlich(je_einheit)) {
        GrafikAusduennen(serie, spalten);
        return;
    }
    // x is finite and within lo..hi here, so the cast is defined.
    auto spalte = [&](double x) { return std::min(spalten - 1, static_cast<int>((x - lo) * je_einheit)); };
    // Kept points are written to the front; every index written lies at or
    // below the one read, so the stretch under way is never overwritten.
    std::size_t z = 0;
    std::size_t i = 0;
    while (i < n) {
        if (!punkt_endlich(serie[i])) {
            serie[z++] = serie[i++];
            continue;
        }
        // The stretch: point i and the finite points after it up to the
        // first one outside the X range of i's column.
        const int c = spalte(serie[i].X);
        const double von = eine_spalte ? -std::numeric_limits<double>::infinity() : lo + c / je_einheit;
        const double bis = eine_spalte || c == spalten - 1 ? std::numeric_limits<double>::infinity()
                                                             : lo + (c + 1) / je_einheit;
        std::size_t tief = i, hoch = i, j = i + 1;
        double y_tief = serie[i].Y, y_hoch = y_tief;
        for (; j < n; ++j) {
            const TMessrecord& p = serie[j];
            if (!(p.X >= von && p.X < bis) || !endlich(p.Y) || !endlich(p.X)) break;
            if (p.Y < y_tief) {
                y_tief = p.Y;
                tief = j;
            }
            if (p.Y > y_hoch) {
                y_hoch = p.Y;
                hoch = j;
            }
        }
        std::array<std::size_t, 4> behalten{tief, hoch, tief, hoch};
        if (i == 0) behalten[2] = 0;
        if (j == n) behalten[3] = n - 1;
        std::sort(behalten.begin(), behalten.end());
        const auto ende = std::unique(behalten.begin(), behalten.end());
        for (auto k = behalten.begin(); k != ende; ++k) serie[z++] = serie[*k];
        i = j;
    }
    serie.resize(z);
    if (freigeben) serie.shrink_to_fit();
}

namespace {
// s = 10^Trunc(log10 |x|), q = x / s
void runde_zerlegen(double x, double& s, double& q)
{
    s = std::pow(10.0, std::trunc(std::log10(std::fabs(x))));
    q = x / s;
}
}  // namespace

double GrafikRundeAuf(double x)
{
    if (x == 0) return 0.1;
    if (!endlich(x)) return x;
    double s, q;
    runde_zerlegen(x, s, q);
    if (q >= 2) return s * std::ceil(q);
    return s * std::ceil(10 * q) / 10;
}

double GrafikRundeAb(double x)
{
    if (x == 0) return 0;
    if (!endlich(x)) return x;
    double s, q;
    runde_zerlegen(x, s, q);
    if (q >= 2) return s * std::floor(q);
    return s * std::floor(10 * q) / 10;
}

TMesswerte GrafikSplineGlaetten(const TMesswerte& serie)
{
    TMesswerte neu;
    if (serie.size() < 2) return serie;
    spline::SplinePunkteSetzen(serie);
    spline::SplineKoeffizienten();
    const std::size_t n = std::min<std::size_t>(serie.size(), spline::MaxPunkte);
    const double x0 = serie.front().X;
    const double schritt = (serie[n - 1].X - x0) / 200.0;
    neu.reserve(200);
    for (int i = 0; i < 200; ++i) {
        const double x = x0 + schritt * i;
        neu.push_back({x, spline::SplineWert(x), 0});
    }
    return neu;
}

// ---------------------------------------------------------------------------
// Natural cubic spline (tables of MaxPunkte entries, like the chart module's
// spline helper).

namespace spline {
namespace {
std::array<double, MaxPunkte> sx{}, sy{}, sy2{};
int sn = 0;
}  // namespace

void SplinePunkteSetzen(const TMesswerte& punkte)
{
    sn = static_cast<int>(std::min<std::size_t>(punkte.size(), MaxPunkte));
    for (int i = 0; i < sn; ++i) {
        sx[i] = punkte[i].X;
        sy[i] = punkte[i].Y;
        sy2[i] = 0;
    }
}

void SplineKoeffizienten()
{
    // tridiagonal system of the natural spline (second derivative 0 at both ends)
    std::array<double, MaxPunkte> u{};
    if (sn < 3) {
        for (int i = 0; i < sn; ++i) sy2[i] = 0;
        return;
    }
    sy2[0] = 0;
    u[0] = 0;
    for (int i = 1; i < sn - 1; ++i) {
        const double sig = (sx[i] - sx[i - 1]) / (sx[i + 1] - sx[i - 1]);
        const double p = sig * sy2[i - 1] + 2.0;
        sy2[i] = (sig - 1.0) / p;
        u[i] = (sy[i + 1] - sy[i]) / (sx[i + 1] - sx[i]) - (sy[i] - sy[i - 1]) / (sx[i] - sx[i - 1]);
        u[i] = (6.0 * u[i] / (sx[i + 1] - sx[i - 1]) - sig * u[i - 1]) / p;
    }
    sy2[sn - 1] = 0;
    for (int k = sn - 2; k >= 0; --k) sy2[k] = sy2[k] * sy2[k + 1] + u[k];
}

double SplineWert(double x)
{
    if (sn < 2) return sn == 1 ? sy[0] : 0.0;
    int lo = 0, hi = sn - 1;
    while (hi - lo > 1) {  // bisection: at most log2(200) steps
        const int k = (hi + lo) / 2;
        if (sx[k] > x)
            hi = k;
        else
            lo = k;
    }
    const double h = sx[hi] - sx[lo];
    if (h == 0) return sy[lo];
    const double a = (sx[hi] - x) / h;
    const double b = (x - sx[lo]) / h;
    return a * sy[lo] + b * sy[hi] + ((a * a * a - a) * sy2[lo] + (b * b * b - b) * sy2[hi]) * (h * h) / 6.0;
}
}  // namespace spline
