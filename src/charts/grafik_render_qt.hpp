#pragma once
// Qt side of the chart module: draws a chart's picture onto a QImage and
// writes PNG files.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <stdexcept>
#include <string>

#include "charts/xygrafik.hpp"

// A failure the user must see, carrying the German message text.
struct GrafikFehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Colour value ($BBGGRR) as QColor.
QColor grafik_qcolor(int farbe);

// The QFont of a chart font: the family when installed, else DejaVu Sans
// (condensed for narrow families); `hoehe` is the text cell height in pixels.
QFont grafik_qfont(const GrafikSchrift& schrift);

// Replays a picture onto a new image of the picture's size. Any thread may
// paint (its own copy of) a picture once the application exists.
QImage GrafikBildRendern(const GrafikBild& bild);
// The same, asking `abbrechen` before each drawing command (a path of
// segments is one): once it answers true the painting stops and gives a
// null image.
QImage GrafikBildRendern(const GrafikBild& bild, const std::function<bool()>& abbrechen);
// The size of the image GrafikBildRendern makes of a picture: the size in
// force after its last command.
QSize GrafikBildGroesse(const GrafikBild& bild);

// The program-wide chart's picture.
QImage GrafikBitmap();

// Saves the program-wide chart's picture as PNG under the file name with its
// extension replaced by ".png". Throws GrafikFehler when the file cannot be
// written; an existing file is then left as it was.
void GrafikSavePNG(const std::string& dateiname);

// The picture with white ($FFFFFF) as transparent colour.
QImage grafik_weiss_transparent(const QImage& bild);

// PNG bytes of the program-wide chart's picture (for reports that embed the
// chart as "data:image/png;base64,..."), white transparent when asked.
QByteArray GrafikPngDaten(bool weiss_transparent = true);

// Writes an image as PNG atomically (temporary file, then rename).
// Returns false and a German message when it fails.
bool grafik_png_schreiben(const QImage& bild, const QString& pfad, QString* fehler = nullptr);

// `name` with its extension replaced by ".png".
QString grafik_png_name(const QString& name);

// Installs the real font metrics for the chart layout and the screen width
// for aspect mode 2 (done automatically when the program links this file;
// callable again once a QGuiApplication exists).
void GrafikQtEinrichten();
