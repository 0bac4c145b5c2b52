#pragma once
// The layout of a drawn chart as rectangles: the plot area (where the grid
// and the curves run) and every text of the picture (tick labels, chart and
// axis titles, legend texts) measured in its own font with the measure the
// layout used, so a test can check that none covers another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/xygrafik.hpp"

// A rectangle of pixels, x1 .. x2 - 1 by y1 .. y2 - 1.
struct GrafikRechteck {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string was;
    bool schneidet(const GrafikRechteck& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};

inline std::ostream& operator<<(std::ostream& os, const GrafikRechteck& r)
{
    return os << '"' << r.was << "\" (" << r.x1 << ',' << r.y1 << ")-(" << r.x2 << ',' << r.y2 << ')';
}

// The plot area: from the column of xmin to that of xmax, from the row of
// ymax to that of ymin, one pixel wider on each side for the pens.
inline GrafikRechteck GrafikZeichenflaeche(const XYGrafik& g)
{
    return {g.links - 1, xygrafik::pixel_y(g, g.ymax) - 1, xygrafik::pixel_x(g, g.xmax) + 2,
            xygrafik::pixel_y(g, g.ymin) + 2, "Zeichenfläche"};
}

// The rectangle of each text of the picture (a text read upward runs from
// its corner up, as wide as the text is high).
inline std::vector<GrafikRechteck> GrafikTextrechtecke(const XYGrafik& g)
{
    std::vector<GrafikRechteck> r;
    for (const GrafikBefehl& b : g.bild.befehle) {
        if (b.art != GrafikBefehl::Art::Text) continue;
        const GrafikText& t = g.bild.texte[static_cast<std::size_t>(b.text)];
        const GrafikTextmass m = GrafikTextMessen(t.text, t.schrift);
        if (b.drehung == 90)
            r.push_back({b.x1, b.y1 - m.breite, b.x1 + m.hoehe, b.y1, t.text});
        else
            r.push_back({b.x1, b.y1, b.x1 + m.breite, b.y1 + m.hoehe, t.text});
    }
    return r;
}

// Every text lies whole inside the picture, covers no other text and stays
// out of the plot area.
inline void GrafikLayoutPruefen(const XYGrafik& g)
{
    const GrafikRechteck flaeche = GrafikZeichenflaeche(g);
    const std::vector<GrafikRechteck> texte = GrafikTextrechtecke(g);
    ASSERT_FALSE(texte.empty());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const GrafikRechteck& a = texte[i];
        EXPECT_TRUE(a.x1 >= 0 && a.y1 >= 0 && a.x2 <= g.bild.breite && a.y2 <= g.bild.hoehe)
            << a << " im Bild " << g.bild.breite << 'x' << g.bild.hoehe;
        EXPECT_FALSE(a.schneidet(flaeche)) << a << " über " << flaeche;
        for (std::size_t j = i + 1; j < texte.size(); ++j)
            EXPECT_FALSE(a.schneidet(texte[j])) << a << " über " << texte[j];
    }
}
