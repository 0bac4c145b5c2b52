#include "charts/grafik_render_qt.hpp"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QScreen>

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
    // whether a family is installed, asked once per name (the layout
    // measures many texts)
    static QHash<QString, bool> installiert;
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

QImage GrafikBildRendern(const GrafikBild& bild)
{
    const QColor hg = grafik_qcolor(bild.hintergrund);
    QImage img = groesse_aendern(QImage(), bild.breite, bild.hoehe, hg);
    if (img.isNull() && bild.breite > 0 && bild.hoehe > 0) return img;
    auto painter_fuer = [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
    };
    std::unique_ptr<QPainter> p;
    auto beginnen = [&] {
        if (!img.isNull()) {
            p = std::make_unique<QPainter>(&img);
            painter_fuer(*p);
        }
    };
    beginnen();
    for (const auto& b : bild.befehle) {
        switch (b.art) {
        case GrafikBefehl::Art::Groesse:
            p.reset();
            img = groesse_aendern(img, b.x1, b.y1, hg);
            beginnen();
            break;
        case GrafikBefehl::Art::Fuellen:
            if (p) p->fillRect(QRect(QPoint(b.x1, b.y1), QPoint(b.x2, b.y2)), grafik_qcolor(b.farbe));
            break;
        case GrafikBefehl::Art::Linie: {
            if (!p) break;
            const int w = std::max(1, b.breite);
            QPen pen(grafik_qcolor(b.farbe), w, qt_stil(b.stil), Qt::RoundCap, Qt::RoundJoin);
            if (b.stil != StiftDurchgezogen) pen.setCapStyle(Qt::FlatCap);
            p->setPen(pen);
            // odd widths sit on the pixel centres, so straight lines stay crisp
            const double d = (w % 2) ? 0.5 : 0.0;
            p->drawLine(QPointF(b.x1 + d, b.y1 + d), QPointF(b.x2 + d, b.y2 + d));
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
    return img;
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
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return melden(datei.errorString());
    if (!bild.save(&datei, "PNG")) {
        datei.cancelWriting();
        return melden(QStringLiteral("Das PNG-Bild konnte nicht geschrieben werden."));
    }
    if (!datei.commit()) return melden(datei.errorString());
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
