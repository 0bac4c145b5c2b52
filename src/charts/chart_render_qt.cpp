#include "charts/chart_render_qt.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "charts/grafik_render_qt.hpp"

namespace {

QFont schrift(int punkte, bool fett = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(std::max(1, punkte));
    f.setBold(fett);
    return f;
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Text of a value mark: whole numbers without decimals, else two.
QString marken_text(double v)
{
    return qs(chart_zahl(v, v == std::trunc(v) ? 1 : 0.01));
}

bool endlich(const ChartPunkt& pt) { return std::isfinite(pt.x) && std::isfinite(pt.y); }

struct Abbildung {
    QRectF flaeche;
    ChartBereich x, y;
    double px(double v) const { return flaeche.left() + (v - x.min) / (x.max - x.min) * flaeche.width(); }
    double py(double v) const { return flaeche.bottom() - (v - y.min) / (y.max - y.min) * flaeche.height(); }
};

}  // namespace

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

    // titles
    auto zeilen_zeichnen = [&](const std::vector<std::string>& z, const QFont& f, int farbe) {
        p.setFont(f);
        p.setPen(grafik_qcolor(farbe));
        const QFontMetricsF fm(f, p.device());
        for (const auto& zeile : z) {
            const QRectF r(frei.left(), frei.top(), frei.width(), fm.height());
            p.drawText(r, Qt::AlignHCenter | Qt::AlignTop, qs(zeile));
            frei.setTop(frei.top() + fm.height());
        }
    };
    zeilen_zeichnen(d.titel, schrift(d.titel_groesse, true), d.titel_farbe);
    zeilen_zeichnen(d.untertitel, schrift(d.untertitel_groesse), d.untertitel_farbe);
    frei.setTop(frei.top() + rand);

    // legend
    const QFont lf = schrift(d.legende_groesse);
    const QFontMetricsF lfm(lf, p.device());
    const double muster = 24 * einheit;
    if (d.legende_sichtbar && !d.serien.empty()) {
        std::vector<double> breiten;
        double summe = 0, maxb = 0;
        for (const auto& s : d.serien) {
            const double b = muster + 6 * einheit + lfm.horizontalAdvance(qs(s.titel));
            breiten.push_back(b);
            summe += b + 12 * einheit;
            maxb = std::max(maxb, b);
        }
        const double zh = lfm.height() + 2 * einheit;
        auto eintrag = [&](std::size_t i, QPointF o) {
            const QColor c = grafik_qcolor(chart_serienfarbe(d, i));
            if (d.serien[i].art == ChartSerienArt::Balken)
                p.fillRect(QRectF(o.x(), o.y() + zh * 0.2, muster, zh * 0.6), c);
            else {
                p.setPen(QPen(c, 3 * einheit));
                p.drawLine(QPointF(o.x(), o.y() + zh / 2), QPointF(o.x() + muster, o.y() + zh / 2));
            }
            p.setPen(Qt::black);
            p.setFont(lf);
            p.drawText(QPointF(o.x() + muster + 6 * einheit, o.y() + lfm.ascent() + einheit), qs(d.serien[i].titel));
        };
        if (d.legende == LegendenAusrichtung::Oben || d.legende == LegendenAusrichtung::Unten) {
            // rows as wide as the area allows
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
            const double h = reihen.size() * zh;
            double y = d.legende == LegendenAusrichtung::Oben ? frei.top() : frei.bottom() - h;
            for (const auto& reihe : reihen) {
                double b = 0;
                for (std::size_t i : reihe) b += breiten[i] + 12 * einheit;
                double xx = frei.left() + (frei.width() - b) / 2;
                for (std::size_t i : reihe) {
                    eintrag(i, QPointF(xx, y));
                    xx += breiten[i] + 12 * einheit;
                }
                y += zh;
            }
            if (d.legende == LegendenAusrichtung::Oben)
                frei.setTop(frei.top() + h + rand);
            else
                frei.setBottom(frei.bottom() - h - rand);
        } else {
            const double h = d.serien.size() * zh;
            const double x = d.legende == LegendenAusrichtung::Links ? frei.left() : frei.right() - maxb;
            double y = frei.top() + std::max(0.0, (frei.height() - h) / 2);
            p.setPen(Qt::gray);
            p.drawRect(QRectF(x - 4 * einheit, y - 2 * einheit, maxb + 8 * einheit, h + 4 * einheit));
            for (std::size_t i = 0; i < d.serien.size(); ++i) {
                eintrag(i, QPointF(x, y));
                y += zh;
            }
            if (d.legende == LegendenAusrichtung::Links)
                frei.setLeft(frei.left() + maxb + 2 * rand);
            else
                frei.setRight(frei.right() - maxb - 2 * rand);
        }
    }

    // axes and plot area
    Abbildung ab;
    ab.x = chart_x_bereich(d);
    ab.y = chart_y_bereich(d, false);
    bool rechts_da = d.rechts.sichtbar;
    for (const auto& s : d.serien) rechts_da = rechts_da || s.rechte_achse;
    const ChartBereich yr = chart_y_bereich(d, true);
    const bool kategorien = chart_hat_kategorien(d);

    const QFont uf = schrift(d.unten.schriftgroesse), lif = schrift(d.links.schriftgroesse),
                ref = schrift(d.rechts.schriftgroesse);
    const QFontMetricsF ufm(uf, p.device()), lifm(lif, p.device()), refm(ref, p.device());
    const QFont tf = schrift(std::max(d.unten.schriftgroesse, d.links.schriftgroesse));
    const QFontMetricsF tfm(tf, p.device());
    const std::vector<double> yt = chart_ticks(ab.y);
    const std::vector<double> yrt = chart_ticks(yr);
    double lb = 0, rb = 0;
    for (double v : yt) lb = std::max(lb, lifm.horizontalAdvance(qs(chart_zahl(v, ab.y.schritt))));
    if (rechts_da)
        for (double v : yrt) rb = std::max(rb, refm.horizontalAdvance(qs(chart_zahl(v, yr.schritt))));
    const double tiefe = d.ansicht3d ? 14 * einheit : 0;
    QRectF fl = frei;
    fl.setLeft(fl.left() + lb + 6 * einheit + (d.links.titel.empty() ? 0 : tfm.height() + 4 * einheit));
    fl.setRight(fl.right() - (rechts_da ? rb + 6 * einheit : ufm.horizontalAdvance("0000") / 2) -
                (d.rechts.titel.empty() || !rechts_da ? 0 : tfm.height() + 4 * einheit) - tiefe);
    fl.setBottom(fl.bottom() - ufm.height() - 6 * einheit - (d.unten.titel.empty() ? 0 : tfm.height() + 4 * einheit));
    fl.setTop(fl.top() + lifm.height() / 2 + tiefe);
    if (fl.width() < 10 || fl.height() < 10) {
        p.restore();
        return;
    }
    ab.flaeche = fl;
    Abbildung abr = ab;
    abr.y = yr;

    // back wall of the 3-D look
    if (tiefe > 0) {
        const QRectF wand = fl.translated(tiefe, -tiefe);
        p.setPen(QPen(Qt::gray, 1));
        p.drawRect(wand);
        p.drawLine(fl.topLeft(), wand.topLeft());
        p.drawLine(fl.bottomRight(), wand.bottomRight());
        p.drawLine(fl.bottomLeft(), wand.bottomLeft());
    }

    // grid and labels
    const QColor gitterfarbe(0xC8, 0xC8, 0xC8);
    p.setFont(lif);
    for (double v : yt) {
        const double y = ab.py(v);
        if (d.links.gitter) {
            p.setPen(QPen(gitterfarbe, std::max(1, d.links.gitterbreite) * einheit));
            p.drawLine(QPointF(fl.left(), y), QPointF(fl.right(), y));
        }
        p.setPen(Qt::black);
        p.drawText(QRectF(frei.left(), y - lifm.height() / 2, fl.left() - frei.left() - 4 * einheit, lifm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, qs(chart_zahl(v, ab.y.schritt)));
    }
    if (rechts_da) {
        p.setFont(ref);
        for (double v : yrt) {
            const double y = abr.py(v);
            p.setPen(Qt::black);
            p.drawText(QPointF(fl.right() + tiefe + 4 * einheit, y + refm.ascent() / 2 - einheit),
                       qs(chart_zahl(v, yr.schritt)));
        }
    }
    p.setFont(uf);
    auto x_beschriftung = [&](double x, const QString& t) {
        const double w = ufm.horizontalAdvance(t);
        p.setPen(Qt::black);
        p.drawText(QPointF(ab.px(x) - w / 2, fl.bottom() + 4 * einheit + ufm.ascent()), t);
    };
    if (kategorien) {
        for (const auto& s : d.serien)
            if (s.art == ChartSerienArt::Balken)
                for (const auto& pt : s.punkte)
                    if (endlich(pt) && pt.x >= ab.x.min && pt.x <= ab.x.max) x_beschriftung(pt.x, qs(pt.label));
    } else {
        for (double v : chart_ticks(ab.x)) {
            if (d.unten.gitter) {
                p.setPen(QPen(gitterfarbe, std::max(1, d.unten.gitterbreite) * einheit));
                p.drawLine(QPointF(ab.px(v), fl.top()), QPointF(ab.px(v), fl.bottom()));
            }
            x_beschriftung(v, qs(chart_zahl(v, ab.x.schritt)));
        }
    }

    // axis titles
    p.setFont(tf);
    p.setPen(Qt::black);
    if (!d.unten.titel.empty())
        p.drawText(QRectF(fl.left(), frei.bottom() - tfm.height(), fl.width(), tfm.height()), Qt::AlignCenter,
                   qs(d.unten.titel));
    auto senkrecht = [&](double x, const std::string& t) {
        p.save();
        p.translate(x, fl.center().y());
        p.rotate(-90);
        p.drawText(QRectF(-fl.height() / 2, 0, fl.height(), tfm.height()), Qt::AlignCenter, qs(t));
        p.restore();
    };
    if (!d.links.titel.empty()) senkrecht(frei.left(), d.links.titel);
    if (rechts_da && !d.rechts.titel.empty()) senkrecht(frei.right() - tfm.height(), d.rechts.titel);

    // series
    p.save();
    p.setClipRect(fl.adjusted(-2, -2 - tiefe, 2 + tiefe, 2));
    const double slot = chart_balken_slot(d);
    const BalkenAnordnung art = chart_balken_anordnung(d);
    int balken_anzahl = 0;
    for (const auto& s : d.serien) balken_anzahl += s.art == ChartSerienArt::Balken;
    std::vector<std::pair<double, double>> stapel_pos, stapel_neg;
    int balken_nr = 0;
    struct Marke {
        QPointF an;
        QString text;
        int groesse;
    };
    std::vector<Marke> marken;
    for (std::size_t si = 0; si < d.serien.size(); ++si) {
        const ChartSerie& s = d.serien[si];
        const Abbildung& m = s.rechte_achse ? abr : ab;
        const QColor farbe = grafik_qcolor(chart_serienfarbe(d, si));
        if (s.art == ChartSerienArt::Linie) {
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
        } else {
            const double breite_slot = slot * 0.7;
            double b = breite_slot, versatz = -breite_slot / 2;
            if (art == BalkenAnordnung::Nebeneinander && balken_anzahl > 0) {
                b = breite_slot / balken_anzahl;
                versatz = -breite_slot / 2 + balken_nr * b;
            }
            for (const auto& pt : s.punkte) {
                if (!endlich(pt)) continue;
                double unten = 0, oben = pt.y;
                if (art == BalkenAnordnung::Gestapelt) {
                    auto& liste = pt.y >= 0 ? stapel_pos : stapel_neg;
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
                if (tiefe > 0) {
                    const double t = tiefe * 0.6;
                    QPolygonF deckel({r.topLeft(), r.topLeft() + QPointF(t, -t), r.topRight() + QPointF(t, -t), r.topRight()});
                    QPolygonF seite({r.topRight(), r.topRight() + QPointF(t, -t), r.bottomRight() + QPointF(t, -t),
                                     r.bottomRight()});
                    p.setPen(QPen(Qt::black, 0.5 * einheit));
                    p.setBrush(c.lighter(130));
                    p.drawPolygon(deckel);
                    p.setBrush(c.darker(140));
                    p.drawPolygon(seite);
                }
                p.setPen(QPen(Qt::black, 0.5 * einheit));
                p.setBrush(c);
                p.drawRect(r);
                p.setBrush(Qt::NoBrush);
                if (s.marken_sichtbar)  // the mark sits on the bar's own top
                    marken.push_back({QPointF(r.center().x(), m.py(std::max(unten, oben))),
                                      marken_text(pt.y), s.marken_groesse});
            }
            ++balken_nr;
        }
        if (s.marken_sichtbar && s.art == ChartSerienArt::Linie)
            for (const auto& pt : s.punkte)
                if (endlich(pt))
                    marken.push_back({QPointF(m.px(pt.x), m.py(pt.y)), marken_text(pt.y),
                                      s.marken_groesse});
    }
    p.restore();

    // axis lines
    p.setPen(QPen(Qt::black, einheit));
    p.drawLine(fl.bottomLeft(), fl.bottomRight());
    p.drawLine(fl.bottomLeft(), fl.topLeft());
    if (rechts_da) p.drawLine(fl.bottomRight(), fl.topRight());

    // value marks: small yellow-white boxes above the points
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
