// The named colours of the colour table against Qt's SVG colour keywords
// (the same 147 names and values as the CSS 3 keyword list).
#include <gtest/gtest.h>

#include <QColor>
#include <QString>

#include "charts/farbtabelle.hpp"
#include "charts/xygrafik.hpp"

TEST(FarbtabelleQt, BenannteFarbenWieDieSvgSchluesselwoerter)
{
    for (const Farbkonstante& f : Farbkonstanten) {
        const QColor c = QColor::fromString(QString::fromLatin1(f.name));
        ASSERT_TRUE(c.isValid()) << f.name;
        // $BBGGRR as stored, RGB on screen
        const int bgr = c.red() | (c.green() << 8) | (c.blue() << 16);
        EXPECT_EQ(f.farbe, bgr) << f.name;
        EXPECT_EQ(grafik_farbe_rgb(f.farbe), c.rgb() & 0xFFFFFFu) << f.name;
    }
    // every keyword is there once (gray/grey pairs counted once)
    QStringList namen;
    for (const QString& n : QColor::colorNames())
        if (!n.contains(QLatin1String("grey")) && n != QLatin1String("transparent")) namen << n;
    EXPECT_EQ(namen.size(), 140);
    for (const QString& n : namen) {
        bool da = false;
        for (const Farbkonstante& f : Farbkonstanten) da = da || n == QLatin1String(f.name);
        EXPECT_TRUE(da) << n.toStdString();
    }
}
