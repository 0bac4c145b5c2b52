#include "charts/chart_render_qt.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "charts/achsentitel.hpp"
#include "charts/grafik_render_qt.hpp"
#include "platform/qtext_qt.hpp"

namespace {

QFont schrift(int punkte, bool fett = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(std::max(1, punkte));
    f.setBold(fett);
    return f;
}

// Text of a value mark: whole numbers without decimals, else two.
QString marken_text(double v)
{
    return QText(chart_zahl(v, v == std::trunc(v) ? 1 : 0.01));
}

bool endlich(const ChartPunkt& pt) { return std::isfinite(pt.x) && std::isfinite(pt.y); }

struct Abbildung {
    QRectF flaeche;
    ChartBereich x, y;
    double px(double v) const { return flaeche.left() + (v - x.min) / (x.max - x.min) * flaeche.width(); }
    double py(double v) const { return flaeche.bottom() - (v - y.min) / (y.max - y.min) * flaeche.height(); }
};

// Light grey of the grid lines of both axes.
const QColor kGitterfarbe(0xC8, 0xC8, 0xC8);

// ---- titles ----

// Lines of text centred at the top of `frei`; each line takes its height off `frei`.
void zeilen_zeichnen(QPainter& p, QRectF& frei, const std::vector<std::string>& z, const QFont& f, int farbe)
{
    p.setFont(f);
    p.setPen(grafik_qcolor(farbe));
    const QFontMetricsF fm(f, p.device());
    for (const auto& zeile : z) {
        const QRectF r(frei.left(), frei.top(), frei.width(), fm.height());
        p.drawText(r, Qt::AlignHCenter | Qt::AlignTop, QText(zeile));
        frei.setTop(frei.top() + fm.height());
    }
}

// Title (bold) and subtitle lines, then a margin below them.
void titel_zeichnen(QPainter& p, const ChartDaten& d, QRectF& frei, int rand)
{
    zeilen_zeichnen(p, frei, d.titel, schrift(d.titel_groesse, true), d.titel_farbe);
    zeilen_zeichnen(p, frei, d.untertitel, schrift(d.untertitel_groesse), d.untertitel_farbe);
    frei.setTop(frei.top() + rand);
}

// ---- legend ----

// Measures of the legend: its font, the length of the colour sample, the
// height of one entry and the width of each entry (sample, gap and title).
struct Legende {
    QFont f;
    QFontMetricsF fm;
    double einheit;
    double muster;
    double zeile;
    std::vector<double> breiten;
    double maxb = 0;  // widest entry

    Legende(const ChartDaten& d, const QPaintDevice* geraet, double einheit_)
        : f(schrift(d.legende_groesse)), fm(f, geraet), einheit(einheit_), muster(24 * einheit_),
          zeile(fm.height() + 2 * einheit_)
    {
        for (const auto& s : d.serien) {
            const double b = muster + 6 * einheit + fm.horizontalAdvance(QText(GrafikEinzeilig(s.titel)));
            breiten.push_back(b);
            maxb = std::max(maxb, b);
        }
    }
};

// One entry with its top left corner at `o`: a block for a bar series, a line
// piece for a line series, then the series title.
void legenden_eintrag(QPainter& p, const ChartDaten& d, const Legende& l, std::size_t i, QPointF o)
{
    const double zh = l.zeile;
    const QColor c = grafik_qcolor(chart_serienfarbe(d, i));
    if (d.serien[i].art == ChartSerienArt::Balken)
        p.fillRect(QRectF(o.x(), o.y() + zh * 0.2, l.muster, zh * 0.6), c);
    else {
        p.setPen(QPen(c, 3 * l.einheit));
        p.drawLine(QPointF(o.x(), o.y() + zh / 2), QPointF(o.x() + l.muster, o.y() + zh / 2));
    }
    p.setPen(Qt::black);
    p.setFont(l.f);
    p.drawText(QPointF(o.x() + l.muster + 6 * l.einheit, o.y() + l.fm.ascent() + l.einheit),
               QText(GrafikEinzeilig(d.serien[i].titel)));
}

// Legend above or below the plot: the entries fill rows as wide as the free
// area allows, each row centred; the rows and a margin leave `frei`.
void legende_in_reihen(QPainter& p, const ChartDaten& d, const Legende& l, QRectF& frei, int rand)
{
    const double einheit = l.einheit;
    const std::vector<double>& breiten = l.breiten;
    std::vector<std::vector<std::size_t>> reihen(1);
    double x = 0;
    for (std::size_t i = 0; i < breiten.size(); ++i) {
        if (x > 0 && x + breiten[i] > frei.width()) {
            reihen.emplace_back();
            x = 0;
        }
        reihen.back().push_back(i);
        x += breiten[i] + 12 * einheit;
    }
    const double h = reihen.size() * l.zeile;
    double y = d.legende == LegendenAusrichtung::Oben ? frei.top() : frei.bottom() - h;
    for (const auto& reihe : reihen) {
        double b = 0;
        for (std::size_t i : reihe) b += breiten[i] + 12 * einheit;
        double xx = frei.left() + (frei.width() - b) / 2;
        for (std::size_t i : reihe) {
            legenden_eintrag(p, d, l, i, QPointF(xx, y));
            xx += breiten[i] + 12 * einheit;
        }
        y += l.zeile;
    }
    if (d.legende == LegendenAusrichtung::Oben)
        frei.setTop(frei.top() + h + rand);
    else
        frei.setBottom(frei.bottom() - h - rand);
}

// Legend left or right of the plot: one framed column, centred in height;
// its width and two margins leave `frei`.
void legende_in_spalte(QPainter& p, const ChartDaten& d, const Legende& l, QRectF& frei, int rand)
{
    const double einheit = l.einheit;
    const double maxb = l.maxb;
    const double h = d.serien.size() * l.zeile;
    const double x = d.legende == LegendenAusrichtung::Links ? frei.left() : frei.right() - maxb;
    double y = frei.top() + std::max(0.0, (frei.height() - h) / 2);
    p.setPen(Qt::gray);
    p.drawRect(QRectF(x - 4 * einheit, y - 2 * einheit, maxb + 8 * einheit, h + 4 * einheit));
    for (std::size_t i = 0; i < d.serien.size(); ++i) {
        legenden_eintrag(p, d, l, i, QPointF(x, y));
        y += l.zeile;
    }
    if (d.legende == LegendenAusrichtung::Links)
        frei.setLeft(frei.left() + maxb + 2 * rand);
    else
        frei.setRight(frei.right() - maxb - 2 * rand);
}

// The legend on its side of the chart, when shown and there are series.
void legende_zeichnen(QPainter& p, const ChartDaten& d, QRectF& frei, double einheit, int rand)
{
    if (!d.legende_sichtbar || d.serien.empty()) return;
    const Legende l(d, p.device(), einheit);
    if (d.legende == LegendenAusrichtung::Oben || d.legende == LegendenAusrichtung::Unten)
        legende_in_reihen(p, d, l, frei, rand);
    else
        legende_in_spalte(p, d, l, frei, rand);
}

// ---- plot layout ----

// A font of axis text with its metrics on the painter's device.
struct Achsenschrift {
    QFont f;
    QFontMetricsF fm;
    Achsenschrift(int punkte, const QPaintDevice* geraet) : f(schrift(punkte)), fm(f, geraet) {}
};

// Where the plot sits in the room left by titles and legend, how values map
// onto it, and the fonts and label values of its axes.
struct Diagramm {
    Achsenschrift unten, links, rechts;  // the label fonts of the three axes
    Achsenschrift titel;                 // the font of all axis titles
    QRectF frei;                         // the room around the plot (labels and axis titles)
    Abbildung ab;                        // mapping with the left Y axis
    Abbildung abr;                       // mapping with the right Y axis
    bool rechts_da = false;              // right axis shown
    bool kategorien = false;             // bottom axis labelled with the bar labels
    double tiefe = 0;                    // depth of the 3-D look, 0 without it
    std::vector<double> yt, yrt;         // label values of the left and right axis

    Diagramm(const ChartDaten& d, const QPaintDevice* geraet)
        : unten(d.unten.schriftgroesse, geraet), links(d.links.schriftgroesse, geraet),
          rechts(d.rechts.schriftgroesse, geraet),
          titel(std::max(d.unten.schriftgroesse, d.links.schriftgroesse), geraet)
    {
    }
    const QRectF& flaeche() const { return ab.flaeche; }
};

// Scales the axes and places the plot area inside `frei`, leaving room for the
// axis labels, the axis titles and the 3-D depth. Nothing when the plot area
// would be less than 10 pixels wide or high.
std::optional<Diagramm> diagramm_anordnen(const QPaintDevice* geraet, const ChartDaten& d, const QRectF& frei,
                                          double einheit)
{
    Diagramm g(d, geraet);
    g.frei = frei;
    g.ab.x = chart_x_bereich(d);
    g.ab.y = chart_y_bereich(d, false);
    g.rechts_da = d.rechts.sichtbar;
    for (const auto& s : d.serien) g.rechts_da = g.rechts_da || s.rechte_achse;
    const ChartBereich yr = chart_y_bereich(d, true);
    g.kategorien = chart_hat_kategorien(d);

    const QFontMetricsF &ufm = g.unten.fm, &lifm = g.links.fm, &refm = g.rechts.fm, &tfm = g.titel.fm;
    g.yt = chart_ticks(g.ab.y);
    g.yrt = chart_ticks(yr);
    double lb = 0, rb = 0;
    for (double v : g.yt) lb = std::max(lb, lifm.horizontalAdvance(QText(chart_zahl(v, g.ab.y.schritt))));
    if (g.rechts_da)
        for (double v : g.yrt) rb = std::max(rb, refm.horizontalAdvance(QText(chart_zahl(v, yr.schritt))));
    g.tiefe = d.ansicht3d ? 14 * einheit : 0;
    QRectF fl = frei;
    fl.setLeft(fl.left() + lb + 6 * einheit + (d.links.titel.empty() ? 0 : tfm.height() + 4 * einheit));
    fl.setRight(fl.right() - (g.rechts_da ? rb + 6 * einheit : ufm.horizontalAdvance("0000") / 2) -
                (d.rechts.titel.empty() || !g.rechts_da ? 0 : tfm.height() + 4 * einheit) - g.tiefe);
    fl.setBottom(fl.bottom() - ufm.height() - 6 * einheit - (d.unten.titel.empty() ? 0 : tfm.height() + 4 * einheit));
    fl.setTop(fl.top() + lifm.height() / 2 + g.tiefe);
    if (fl.width() < 10 || fl.height() < 10) return std::nullopt;
    g.ab.flaeche = fl;
    g.abr = g.ab;
    g.abr.y = yr;
    return g;
}

// ---- axes ----

// Back wall of the 3-D look: the plot area shifted up and right, joined to it
// at three corners.
void rueckwand_zeichnen(QPainter& p, const Diagramm& g)
{
    if (g.tiefe <= 0) return;
    const QRectF& fl = g.flaeche();
    const QRectF wand = fl.translated(g.tiefe, -g.tiefe);
    p.setPen(QPen(Qt::gray, 1));
    p.drawRect(wand);
    p.drawLine(fl.topLeft(), wand.topLeft());
    p.drawLine(fl.bottomRight(), wand.bottomRight());
    p.drawLine(fl.bottomLeft(), wand.bottomLeft());
}

// Left axis: a grid line (when switched on) and a right-aligned label at each
// label value; right axis, when shown: its labels beside the plot.
void y_achsen_beschriften(QPainter& p, const ChartDaten& d, const Diagramm& g, double einheit)
{
    const QRectF& fl = g.flaeche();
    const QFontMetricsF& lifm = g.links.fm;
    p.setFont(g.links.f);
    for (double v : g.yt) {
        const double y = g.ab.py(v);
        if (d.links.gitter) {
            p.setPen(QPen(kGitterfarbe, std::max(1, d.links.gitterbreite) * einheit));
            p.drawLine(QPointF(fl.left(), y), QPointF(fl.right(), y));
        }
        p.setPen(Qt::black);
        p.drawText(QRectF(g.frei.left(), y - lifm.height() / 2, fl.left() - g.frei.left() - 4 * einheit, lifm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QText(chart_zahl(v, g.ab.y.schritt)));
    }
    if (g.rechts_da) {
        p.setFont(g.rechts.f);
        for (double v : g.yrt) {
            const double y = g.abr.py(v);
            p.setPen(Qt::black);
            p.drawText(QPointF(fl.right() + g.tiefe + 4 * einheit, y + g.rechts.fm.ascent() / 2 - einheit),
                       QText(chart_zahl(v, g.abr.y.schritt)));
        }
    }
}

// A label of the bottom axis centred under X value `x`.
void x_beschriftung(QPainter& p, const Diagramm& g, double x, const QString& t, double einheit)
{
    const QFontMetricsF& ufm = g.unten.fm;
    const double w = ufm.horizontalAdvance(t);
    p.setPen(Qt::black);
    p.drawText(QPointF(g.ab.px(x) - w / 2, g.flaeche().bottom() + 4 * einheit + ufm.ascent()), t);
}

// Bottom axis: with bar labels, each bar's label under it (no grid);
// otherwise a grid line (when switched on) and a number at each label value.
void x_achse_beschriften(QPainter& p, const ChartDaten& d, const Diagramm& g, double einheit)
{
    const QRectF& fl = g.flaeche();
    p.setFont(g.unten.f);
    if (g.kategorien) {
        for (const auto& s : d.serien)
            if (s.art == ChartSerienArt::Balken)
                for (const auto& pt : s.punkte)
                    if (endlich(pt) && pt.x >= g.ab.x.min && pt.x <= g.ab.x.max)
                        x_beschriftung(p, g, pt.x, QText(pt.label), einheit);
    } else {
        for (double v : chart_ticks(g.ab.x)) {
            if (d.unten.gitter) {
                p.setPen(QPen(kGitterfarbe, std::max(1, d.unten.gitterbreite) * einheit));
                p.drawLine(QPointF(g.ab.px(v), fl.top()), QPointF(g.ab.px(v), fl.bottom()));
            }
            x_beschriftung(p, g, v, QText(chart_zahl(v, g.ab.x.schritt)), einheit);
        }
    }
}

// An axis title turned upright, its top edge at `x`, centred on the plot's height.
void senkrecht_zeichnen(QPainter& p, const Diagramm& g, double x, const std::string& t)
{
    const QRectF& fl = g.flaeche();
    p.save();
    p.translate(x, fl.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-fl.height() / 2, 0, fl.height(), g.titel.fm.height()), Qt::AlignCenter,
               QText(GrafikEinzeilig(t)));
    p.restore();
}

// Axis titles along the outer edges: bottom centred under the plot, left and
// right (when that axis is shown) upright; each on one line, as the legend's
// entries (a line break reads as a blank).
void achsentitel_zeichnen(QPainter& p, const ChartDaten& d, const Diagramm& g)
{
    const QRectF& fl = g.flaeche();
    const QFontMetricsF& tfm = g.titel.fm;
    p.setFont(g.titel.f);
    p.setPen(Qt::black);
    if (!d.unten.titel.empty())
        p.drawText(QRectF(fl.left(), g.frei.bottom() - tfm.height(), fl.width(), tfm.height()), Qt::AlignCenter,
                   QText(GrafikEinzeilig(d.unten.titel)));
    if (!d.links.titel.empty()) senkrecht_zeichnen(p, g, g.frei.left(), d.links.titel);
    if (g.rechts_da && !d.rechts.titel.empty()) senkrecht_zeichnen(p, g, g.frei.right() - tfm.height(), d.rechts.titel);
}

// The axis lines over the series: bottom, left, and right when shown.
void achsenlinien_zeichnen(QPainter& p, const Diagramm& g, double einheit)
{
    const QRectF& fl = g.flaeche();
    p.setPen(QPen(Qt::black, einheit));
    p.drawLine(fl.bottomLeft(), fl.bottomRight());
    p.drawLine(fl.bottomLeft(), fl.topLeft());
    if (g.rechts_da) p.drawLine(fl.bottomRight(), fl.topRight());
}

// ---- series ----

// A value mark waiting to be drawn: collected while the series are drawn,
// drawn last so no series covers it.
struct Marke {
    QPointF an;
    QString text;
    int groesse;
};

// What the bar series share while they are drawn one after another: the slot
// width, the chart-wide arrangement, how many there are, which one is next,
// and per X value how high the positive and negative stacks have grown.
struct Balkenlage {
    double slot;
    BalkenAnordnung art;
    int anzahl = 0;
    int nr = 0;
    std::vector<std::pair<double, double>> stapel_pos, stapel_neg;

    explicit Balkenlage(const ChartDaten& d) : slot(chart_balken_slot(d)), art(chart_balken_anordnung(d))
    {
        for (const auto& s : d.serien) anzahl += s.art == ChartSerienArt::Balken;
    }
};

// A line series: finite neighbours joined, a non-finite point leaves a gap.
void linie_zeichnen(QPainter& p, const ChartSerie& s, const Abbildung& m, const QColor& farbe, double einheit)
{
    p.setPen(QPen(farbe, std::max(1, s.stiftbreite) * einheit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const ChartPunkt* vorher = nullptr;
    for (const auto& pt : s.punkte) {
        if (!endlich(pt)) {
            vorher = nullptr;  // a gap in the line
            continue;
        }
        if (vorher) p.drawLine(QPointF(m.px(vorher->x), m.py(vorher->y)), QPointF(m.px(pt.x), m.py(pt.y)));
        vorher = &pt;
    }
}

// Lid and side face of a bar in the 3-D look: lighter on top, darker at the side.
void balken_3d_zeichnen(QPainter& p, const QRectF& r, const QColor& c, double tiefe, double einheit)
{
    const double t = tiefe * 0.6;
    QPolygonF deckel({r.topLeft(), r.topLeft() + QPointF(t, -t), r.topRight() + QPointF(t, -t), r.topRight()});
    QPolygonF seite({r.topRight(), r.topRight() + QPointF(t, -t), r.bottomRight() + QPointF(t, -t), r.bottomRight()});
    p.setPen(QPen(Qt::black, 0.5 * einheit));
    p.setBrush(c.lighter(130));
    p.drawPolygon(deckel);
    p.setBrush(c.darker(140));
    p.drawPolygon(seite);
}

// A bar series: side by side each series gets its share of the slot,
// overlapping and stacked ones the whole slot; stacked bars start on the
// stack so far at their X (positive and negative stacks apart). Value marks
// go on each bar's top.
void balken_zeichnen(QPainter& p, const ChartSerie& s, const Abbildung& m, const QColor& farbe, double tiefe,
                     double einheit, Balkenlage& lage, std::vector<Marke>& marken)
{
    const double breite_slot = lage.slot * 0.7;
    double b = breite_slot, versatz = -breite_slot / 2;
    if (lage.art == BalkenAnordnung::Nebeneinander && lage.anzahl > 0) {
        b = breite_slot / lage.anzahl;
        versatz = -breite_slot / 2 + lage.nr * b;
    }
    for (const auto& pt : s.punkte) {
        if (!endlich(pt)) continue;
        double unten = 0, oben = pt.y;
        if (lage.art == BalkenAnordnung::Gestapelt) {
            auto& liste = pt.y >= 0 ? lage.stapel_pos : lage.stapel_neg;
            auto it = std::find_if(liste.begin(), liste.end(), [&](const auto& e) { return e.first == pt.x; });
            if (it == liste.end()) {
                liste.push_back({pt.x, pt.y});
            } else {
                unten = it->second;
                it->second += pt.y;
                oben = it->second;
            }
        }
        const QRectF r(QPointF(m.px(pt.x + versatz), m.py(std::max(unten, oben))),
                       QPointF(m.px(pt.x + versatz + b), m.py(std::min(unten, oben))));
        const QColor c = pt.farbe != kAutoFarbe ? grafik_qcolor(pt.farbe) : farbe;
        if (tiefe > 0) balken_3d_zeichnen(p, r, c, tiefe, einheit);
        p.setPen(QPen(Qt::black, 0.5 * einheit));
        p.setBrush(c);
        p.drawRect(r);
        p.setBrush(Qt::NoBrush);
        if (s.marken_sichtbar)  // the mark sits on the bar's own top
            marken.push_back({QPointF(r.center().x(), m.py(std::max(unten, oben))), marken_text(pt.y), s.marken_groesse});
    }
    ++lage.nr;
}

// All series in their order, clipped to the plot area (plus the 3-D depth),
// each against its own Y axis. Returns the value marks to draw on top.
std::vector<Marke> serien_zeichnen(QPainter& p, const ChartDaten& d, const Diagramm& g, double einheit)
{
    p.save();
    p.setClipRect(g.flaeche().adjusted(-2, -2 - g.tiefe, 2 + g.tiefe, 2));
    Balkenlage lage(d);
    std::vector<Marke> marken;
    for (std::size_t si = 0; si < d.serien.size(); ++si) {
        const ChartSerie& s = d.serien[si];
        const Abbildung& m = s.rechte_achse ? g.abr : g.ab;
        const QColor farbe = grafik_qcolor(chart_serienfarbe(d, si));
        if (s.art == ChartSerienArt::Linie) {
            linie_zeichnen(p, s, m, farbe, einheit);
            if (s.marken_sichtbar)
                for (const auto& pt : s.punkte)
                    if (endlich(pt)) marken.push_back({QPointF(m.px(pt.x), m.py(pt.y)), marken_text(pt.y), s.marken_groesse});
        } else {
            balken_zeichnen(p, s, m, farbe, g.tiefe, einheit, lage, marken);
        }
    }
    p.restore();
    return marken;
}

// Value marks: small yellow-white boxes above their points, each with a thin
// line down to the point.
void marken_zeichnen(QPainter& p, const std::vector<Marke>& marken, double einheit)
{
    for (const auto& mk : marken) {
        const QFont f = schrift(mk.groesse);
        const QFontMetricsF fm(f, p.device());
        const double w = fm.horizontalAdvance(mk.text) + 6 * einheit;
        const QRectF box(mk.an.x() - w / 2, mk.an.y() - fm.height() - 8 * einheit, w, fm.height() + 2 * einheit);
        p.setPen(QPen(Qt::gray, 0.5 * einheit));
        p.drawLine(mk.an, QPointF(mk.an.x(), box.bottom()));
        p.setBrush(QColor(255, 255, 225));
        p.drawRect(box);
        p.setBrush(Qt::NoBrush);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, mk.text);
    }
}

}  // namespace

// Draws from the outside in: background, titles and legend each take their
// room off the free area, the plot is placed in what is left, then grid and
// labels, series, axis lines and value marks follow, later ones on top.
void ChartZeichnen(QPainter& p, const ChartDaten& d, const QRect& rect)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setClipRect(rect);
    p.fillRect(rect, grafik_qcolor(d.hintergrund));
    const double einheit = QFontMetricsF(schrift(10), p.device()).height() / 16.0;  // pixels per screen pixel
    const int rand = qRound(8 * einheit);
    QRectF frei = QRectF(rect).adjusted(rand, rand, -rand, -rand);

    titel_zeichnen(p, d, frei, rand);
    legende_zeichnen(p, d, frei, einheit, rand);
    // the plot and all on it, unless the room left is too small for one
    if (const std::optional<Diagramm> g = diagramm_anordnen(p.device(), d, frei, einheit)) {
        rueckwand_zeichnen(p, *g);
        y_achsen_beschriften(p, d, *g, einheit);
        x_achse_beschriften(p, d, *g, einheit);
        achsentitel_zeichnen(p, d, *g);
        const std::vector<Marke> marken = serien_zeichnen(p, d, *g, einheit);
        achsenlinien_zeichnen(p, *g, einheit);
        marken_zeichnen(p, marken, einheit);
    }
    p.restore();
}

QImage ChartBild(const ChartDaten& d, const QSize& groesse)
{
    QImage img(groesse.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    img.fill(grafik_qcolor(d.hintergrund));
    QPainter p(&img);
    ChartZeichnen(p, d, img.rect());
    return img;
}
