#include "charts/grafik_render_qt.hpp"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPolygonF>
#include <QScreen>

#include "platform/atomic_save.hpp"

namespace {

bool gui_da()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

GrafikTextmass qt_textmass(const std::string& text, const GrafikSchrift& schrift)
{
    if (!gui_da()) return GrafikTextSchaetzen(text, schrift);
    const QFontMetrics fm(grafik_qfont(schrift));
    GrafikTextmass m;
    m.breite = fm.horizontalAdvance(QString::fromStdString(text));
    m.hoehe = fm.height();
    return m;
}

// Linked into every program that shows or saves charts: from then on the
// layout measures texts with the real fonts.
const bool g_eingerichtet = [] {
    GrafikSetTextmesser(&qt_textmass);
    return true;
}();

Qt::PenStyle qt_stil(int stil)
{
    switch (stil) {
    case StiftGestrichelt: return Qt::DashLine;
    case StiftGepunktet: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

QImage groesse_aendern(const QImage& alt, int w, int h, const QColor& hintergrund)
{
    QImage neu(std::max(w, 0), std::max(h, 0), QImage::Format_RGB32);
    if (neu.isNull()) return neu;
    neu.fill(hintergrund);
    if (!alt.isNull()) {
        QPainter p(&neu);
        p.drawImage(0, 0, alt);
    }
    return neu;
}

}  // namespace

QColor grafik_qcolor(int farbe)
{
    return QColor::fromRgb(grafik_farbe_rgb(farbe));
}

QFont grafik_qfont(const GrafikSchrift& schrift)
{
    const QString name = QString::fromStdString(schrift.name);
    // whether a family is installed, asked once per name and thread (the
    // layout measures many texts; pictures are also painted on workers)
    thread_local QHash<QString, bool> installiert;
    auto it = installiert.find(name);
    if (it == installiert.end()) it = installiert.insert(name, !name.isEmpty() && QFontDatabase::hasFamily(name));
    QFont f;
    if (it.value()) {
        f.setFamily(name);
    } else {
        const bool schmal = name.contains(QLatin1String("Narrow"), Qt::CaseInsensitive) ||
                            name.contains(QLatin1String("Condensed"), Qt::CaseInsensitive);
        // A family of the same widths where one is installed (narrow labels
        // need the narrow letters to fit between the grid lines), else
        // DejaVu Sans, condensed for narrow families.
        static const QString ersatz_schmal = [] {
            for (const char* n : {"Liberation Sans Narrow", "Nimbus Sans Narrow", "Arial Narrow"})
                if (QFontDatabase::hasFamily(QString::fromLatin1(n))) return QString::fromLatin1(n);
            return QString();
        }();
        if (schmal && !ersatz_schmal.isEmpty()) {
            f.setFamily(ersatz_schmal);
        } else {
            f.setFamily(QStringLiteral("DejaVu Sans"));
            if (schmal) f.setStretch(QFont::Condensed);
        }
    }
    // The chart heights are text cell heights; DejaVu's cell is about
    // 1.164 em.
    f.setPixelSize(std::max(1, qRound(schrift.hoehe / 1.164)));
    f.setBold(schrift.fett);
    f.setItalic(schrift.kursiv);
    return f;
}

QSize GrafikBildGroesse(const GrafikBild& bild)
{
    return QSize(std::max(0, bild.breite), std::max(0, bild.hoehe));
}

QImage GrafikBildRendern(const GrafikBild& bild) { return GrafikBildRendern(bild, {}); }

QImage GrafikBildRendern(const GrafikBild& bild, const std::function<bool()>& abbrechen)
{
    const QColor hg = grafik_qcolor(bild.hintergrund);
    const auto& befehle = bild.befehle;
    // The picture changes its size while it is drawn (the last X label, each
    // row of a legend below). One image of the largest size is drawn into,
    // clipped to the size in force; what a smaller size cuts off is cleared,
    // as a new image of that size would be, and the size in force at the end
    // is cut out. No image is made and copied per size change.
    int w = std::max(0, bild.breite), h = std::max(0, bild.hoehe);
    int max_w = w, max_h = h;
    for (const auto& b : befehle)
        if (b.art == GrafikBefehl::Art::Groesse) {
            max_w = std::max(max_w, b.x1);
            max_h = std::max(max_h, b.y1);
        }
    QImage img = groesse_aendern(QImage(), max_w, max_h, hg);
    if (img.isNull() && max_w > 0 && max_h > 0) return img;
    std::unique_ptr<QPainter> p;
    if (!img.isNull()) {
        p = std::make_unique<QPainter>(&img);
        p->setRenderHint(QPainter::Antialiasing, true);
        p->setRenderHint(QPainter::TextAntialiasing, true);
        p->setClipRect(QRect(0, 0, w, h));
    }
    for (std::size_t k = 0; k < befehle.size(); ++k) {
        if (abbrechen && abbrechen()) return {};
        const GrafikBefehl& b = befehle[k];
        switch (b.art) {
        case GrafikBefehl::Art::Groesse: {
            const int nw = std::max(0, b.x1), nh = std::max(0, b.y1);
            if (p) {
                p->setClipping(false);
                if (nw < w) p->fillRect(QRect(nw, 0, w - nw, h), hg);
                if (nh < h) p->fillRect(QRect(0, nh, w, h - nh), hg);
                p->setClipRect(QRect(0, 0, nw, nh));
            }
            w = nw;
            h = nh;
            break;
        }
        case GrafikBefehl::Art::Fuellen:
            if (p) p->fillRect(QRect(QPoint(b.x1, b.y1), QPoint(b.x2, b.y2)), grafik_qcolor(b.farbe));
            break;
        case GrafikBefehl::Art::Linie: {
            if (!p) break;
            const int stift = std::max(1, b.breite);
            QPen pen(grafik_qcolor(b.farbe), stift, qt_stil(b.stil), Qt::RoundCap, Qt::RoundJoin);
            if (b.stil != StiftDurchgezogen) pen.setCapStyle(Qt::FlatCap);
            p->setPen(pen);
            // odd widths sit on the pixel centres, so straight lines stay crisp
            const double d = (stift % 2) ? 0.5 : 0.0;
            // A path (the segments of a series) goes to the painter as one
            // polyline: segments in the same pen, each starting where the one
            // before ended. Far fewer painter calls for a long series.
            std::size_t ende = k + 1;
            while (ende < befehle.size() && befehle[ende].art == GrafikBefehl::Art::Linie &&
                   befehle[ende].farbe == b.farbe && befehle[ende].breite == b.breite &&
                   befehle[ende].stil == b.stil && befehle[ende].x1 == befehle[ende - 1].x2 &&
                   befehle[ende].y1 == befehle[ende - 1].y2)
                ++ende;
            if (ende == k + 1) {
                p->drawLine(QPointF(b.x1 + d, b.y1 + d), QPointF(b.x2 + d, b.y2 + d));
                break;
            }
            QPolygonF pfad;
            pfad.reserve(static_cast<qsizetype>(ende - k + 1));
            pfad.append(QPointF(b.x1 + d, b.y1 + d));
            for (std::size_t i = k; i < ende; ++i) pfad.append(QPointF(befehle[i].x2 + d, befehle[i].y2 + d));
            p->drawPolyline(pfad);
            k = ende - 1;
            break;
        }
        case GrafikBefehl::Art::Text: {
            if (!p || b.text < 0 || b.text >= static_cast<int>(bild.texte.size())) break;
            const GrafikText& gt = bild.texte[static_cast<std::size_t>(b.text)];
            const QFont f = grafik_qfont(gt.schrift);
            const QFontMetrics fm(f);
            const QString t = QString::fromStdString(gt.text);
            p->save();
            p->translate(b.x1, b.y1);
            if (b.drehung == 90) p->rotate(-90);
            // text cells are opaque, as on a bitmap canvas with a solid brush
            p->fillRect(QRect(0, 0, fm.horizontalAdvance(t), fm.height()), hg);
            p->setFont(f);
            p->setPen(grafik_qcolor(b.farbe));
            p->drawText(QPoint(0, fm.ascent()), t);
            p->restore();
            break;
        }
        }
    }
    p.reset();
    if (w == img.width() && h == img.height()) return img;
    return img.copy(0, 0, w, h);
}

QImage GrafikBitmap()
{
    return GrafikBildRendern(GrafikAktuell().bild);
}

QImage grafik_weiss_transparent(const QImage& bild)
{
    QImage png = bild.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < png.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(png.scanLine(y));
        for (int x = 0; x < png.width(); ++x)
            if ((zeile[x] & 0xFFFFFF) == 0xFFFFFF) zeile[x] = 0x00FFFFFF;
    }
    return png;
}

QByteArray GrafikPngDaten(bool weiss_transparent)
{
    QImage bild = GrafikBitmap();
    if (weiss_transparent) bild = grafik_weiss_transparent(bild);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    if (bild.isNull() || !bild.save(&puffer, "PNG")) return {};
    return daten;
}

QString grafik_png_name(const QString& name)
{
    const QFileInfo fi(name);
    const QString datei = fi.fileName();
    const int punkt = datei.lastIndexOf(QLatin1Char('.'));
    const QString basis = punkt > 0 ? datei.left(punkt) : datei;
    const QString ordner = name.left(name.size() - datei.size());
    return ordner + basis + QStringLiteral(".png");
}

bool grafik_png_schreiben(const QImage& bild, const QString& pfad, QString* fehler)
{
    auto melden = [&](const QString& grund) {
        if (fehler)
            *fehler = QStringLiteral("Die Grafik konnte nicht als \"%1\" gespeichert werden: %2")
                          .arg(pfad, grund);
        return false;
    };
    if (bild.isNull()) return melden(QStringLiteral("Die Grafik ist leer."));
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "PNG")) return melden(QStringLiteral("Sie ließ sich nicht als PNG-Bild kodieren."));
    // Written as every file of the program: whole or not at all, a
    // write-protected file refused, the reason in German.
    const platform::SaveResult r =
        platform::save_atomic(pfad.toStdString(), std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())));
    if (!r.ok) {
        if (fehler) *fehler = QString::fromStdString(r.error);
        return false;
    }
    return true;
}

void GrafikSavePNG(const std::string& dateiname)
{
    QString fehler;
    if (!grafik_png_schreiben(GrafikBitmap(), grafik_png_name(QString::fromStdString(dateiname)), &fehler))
        throw GrafikFehler(fehler.toStdString());
}

void GrafikQtEinrichten()
{
    (void)g_eingerichtet;
    GrafikSetTextmesser(&qt_textmass);
    if (gui_da()) {
        if (QScreen* s = QGuiApplication::primaryScreen()) GrafikSetBildschirmbreite(s->geometry().width());
    }
}
