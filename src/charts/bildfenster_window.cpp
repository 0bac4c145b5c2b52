#include "charts/bildfenster_window.hpp"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>

#include "core/keepalive.hpp"
#include "charts/grafik_render_qt.hpp"
#include "charts/grenzen_dialog.hpp"
#include "shell/rechner/fensterplatz_qt.hpp"

QPointer<Tshowimageform> ShowImageForm;

namespace {
// Offset of a plot window from the one shown before it, pixels.
constexpr int kVersatz = 30;
}  // namespace

Tshowimageform::Tshowimageform(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("ShowImageForm"));
    setWindowTitle(QStringLiteral("ShowImageForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::Window);  // a window of its own also when a form owns it
    GrafikQtEinrichten();

    scroll_ = new QScrollArea(this);
    scroll_->setBackgroundRole(QPalette::Base);
    image1_ = new QLabel;
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll_->setWidget(image1_);
    scroll_->setWidgetResizable(false);
    setCentralWidget(scroll_);
    resize(700, 700 + menuBar()->sizeHint().height());

    auto aktion = [&](QMenu* m, const char* text, const char* name, auto slot) {
        QAction* a = m->addAction(QString::fromUtf8(text));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    Speichern1 = aktion(datei, "&Speichern", "Speichern1", &Tshowimageform::SpeichernClick);
    Beenden1 = aktion(datei, "&Beenden", "Beenden1", &Tshowimageform::close);
    QMenu* bearb = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    Neuzeichnen1 = aktion(bearb, "&Neu zeichnen", "Neuzeichnen1", &Tshowimageform::NeuZeichnenClick);
    Kopieren1 = aktion(bearb, "&Kopieren", "Kopieren1", &Tshowimageform::KopierenClick);
    Bildgroesseaendern1 = aktion(bearb, "Bildgröße ändern", "Bildgroesseaendern1", &Tshowimageform::BildgroesseAendernClick);
    Titelaendern1 = aktion(bearb, "Titel ändern", "Titelaendern1", &Tshowimageform::TitelAendernClick);
    Legendenpositionwechseln1 = aktion(bearb, "Legendenposition wechseln", "Legendenpositionwechseln1",
                                       &Tshowimageform::LegendenpositionClick);
    QMenu* aspekt = bearb->addMenu(QStringLiteral("Aspektanpassung"));
    KeinAspekt1 = aspekt->addAction(QStringLiteral("Kein Aspekt"));
    Aspektbeachten1 = aspekt->addAction(QStringLiteral("Aspekt beachten"));
    Bildstrecken1 = aspekt->addAction(QStringLiteral("Bild strecken"));
    connect(KeinAspekt1, &QAction::triggered, this, [this] { AspektClick(0); });
    connect(Aspektbeachten1, &QAction::triggered, this, [this] { AspektClick(1); });
    connect(Bildstrecken1, &QAction::triggered, this, [this] { AspektClick(2); });
    Rahmen1 = bearb->addAction(QStringLiteral("Rahmen"));
    Rahmen1->setObjectName(QStringLiteral("Rahmen1"));
    Rahmen1->setCheckable(true);
    connect(Rahmen1, &QAction::triggered, this, &Tshowimageform::RahmenClick);
}

Tshowimageform::~Tshowimageform()
{
    maler_.Abbrechen();
}

void Tshowimageform::BildSetzen(const XYGrafik& grafik)
{
    grafik_ = grafik;
    hat_grafik_ = true;
    Rahmen1->setChecked(grafik_.rahmen);
    groesse_anpassen();
    malen();
}

void Tshowimageform::BildSetzen(const QImage& bild)
{
    hat_grafik_ = false;
    wartet_ = false;
    ++auftrag_;
    maler_.Abbrechen();
    bild_ = bild;
    zeigen();
    groesse_anpassen();
}

const QImage& Tshowimageform::Bild() const
{
    fertig_malen();
    return bild_;
}

QSize Tshowimageform::bildgroesse() const
{
    return hat_grafik_ ? GrafikBildGroesse(grafik_.bild) : bild_.size();
}

QSize Tshowimageform::bildrand() const
{
    const int rahmen = 2 * scroll_->frameWidth();
    return QSize(rahmen, rahmen + menuBar()->sizeHint().height());
}

void Tshowimageform::zeigen() const
{
    image1_->setPixmap(QPixmap::fromImage(bild_));
    image1_->resize(bild_.size());
}

void Tshowimageform::malen()
{
    const quint64 nr = ++auftrag_;
    wartet_ = true;
    image1_->resize(bildgroesse());
    // The picture painted so far will not be seen.
    maler_.Abbrechen();
    maler_ = GrafikBildImHintergrund(grafik_.bild, this, [this, nr](QImage bild) {
        if (nr != auftrag_)
            return;
        wartet_ = false;
        bild_ = std::move(bild);
        zeigen();
    });
}

void Tshowimageform::fertig_malen() const
{
    if (!wartet_)
        return;
    wartet_ = false;
    ++auftrag_;
    maler_.Abbrechen();
    bild_ = GrafikBildRendern(grafik_.bild);
    zeigen();
}

void Tshowimageform::groesse_anpassen()
{
    // client area = picture size; a picture that does not fit the screen's
    // free area, frame included, is drawn for the window that does: as
    // large as the picture where it fits, as the free area where not
    const QSize rand = bildrand();
    const QSize frei = FreieClientgroesse(this);
    QSize s = bildgroesse() + rand;
    if (hat_grafik_ && (s.width() > frei.width() || s.height() > frei.height())) {
        const QSize flaeche = s.boundedTo(frei) - rand;
        xygrafik::neu_zeichnen(grafik_, flaeche.width(), flaeche.height());
        s = bildgroesse() + rand;
    }
    image1_->resize(bildgroesse());
    resize(s.boundedTo(frei));
}

void Tshowimageform::zeichnen_fuer(const QSize& flaeche)
{
    xygrafik::neu_zeichnen(grafik_, flaeche.width(), flaeche.height());
    malen();
}

void Tshowimageform::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!e->spontaneous())
        BeimOeffnenAufDenBildschirm(this, [this] { einpassen(); });
}

void Tshowimageform::closeEvent(QCloseEvent* e)
{
    QMainWindow::closeEvent(e);
    // A window that goes away does not wait for its picture: it is freed in
    // the next turn of the event loop, its painting stops now.
    if (e->isAccepted() && testAttribute(Qt::WA_DeleteOnClose))
        maler_.Abbrechen();
}

void Tshowimageform::einpassen()
{
    if (!hat_grafik_) return;
    const QSize flaeche = scroll_->contentsRect().size();
    const QSize bild = bildgroesse();
    if (bild.width() <= flaeche.width() && bild.height() <= flaeche.height()) return;
    zeichnen_fuer(flaeche);
}

bool Tshowimageform::BildSpeichern(const QString& pfad, QString* fehler) const
{
    // white ($FFFFFF) is the transparent colour of the saved picture
    const QImage png = grafik_weiss_transparent(Bild());
    return grafik_png_schreiben(png, pfad, fehler);
}

void Tshowimageform::SpeichernClick()
{
    QFileDialog dlg(this, QStringLiteral("Bild speichern"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setNameFilter(QStringLiteral("Portable Network Graphics (*.png)"));
    dlg.setDefaultSuffix(QStringLiteral("png"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
    QString fehler;
    if (!BildSpeichern(dlg.selectedFiles().first(), &fehler)) QMessageBox::warning(this, windowTitle(), fehler);
}

void Tshowimageform::NeuZeichnenClick()
{
    if (!hat_grafik_) return;
    zeichnen_fuer(scroll_->viewport()->size());
}

void Tshowimageform::KopierenClick()
{
    if (QClipboard* cb = QGuiApplication::clipboard()) cb->setImage(Bild());
}

void Tshowimageform::GrenzenSetzen(double xmin, double xmax, double ymin, double ymax)
{
    if (!hat_grafik_) return;
    xygrafik::set_grenzen(grafik_, xmin, xmax, ymin, ymax);
    xygrafik::zeichnen_aspekt(grafik_);
    malen();
}

void Tshowimageform::BildgroesseAendernClick()
{
    if (!hat_grafik_) return;
    TGrenzenEingabeForm dlg(this);
    dlg.SetGrenzen(grafik_.xmin, grafik_.xmax, grafik_.ymin, grafik_.ymax);
    if (dlg.exec() != QDialog::Accepted) return;
    double a, b, c, d;
    if (dlg.GetGrenzen(a, b, c, d)) GrenzenSetzen(a, b, c, d);
}

void Tshowimageform::TitelSetzen(const QString& titel)
{
    if (!titel.isEmpty()) grafik_.titel = titel.toStdString();
    NeuZeichnenClick();
}

void Tshowimageform::TitelAendernClick()
{
    bool ok = false;
    const QString t = QInputDialog::getText(this, QStringLiteral("Titel festlegen"),
                                            QStringLiteral("Bitte geben sie den neuen Diagrammtitel ein:"),
                                            QLineEdit::Normal, QString(), &ok);
    if (ok) TitelSetzen(t);
}

void Tshowimageform::LegendenpositionClick()
{
    grafik_.legende_unten = !grafik_.legende_unten;
    NeuZeichnenClick();
}

void Tshowimageform::AspektClick(int modus)
{
    grafik_.aspekt = (modus >= 0 && modus <= 2) ? modus : 0;
    NeuZeichnenClick();
}

void Tshowimageform::RahmenClick()
{
    grafik_.rahmen = Rahmen1->isChecked();
    NeuZeichnenClick();
}

Tshowimageform* BildfensterNeu(bool aspekt, QWidget* besitzer)
{
    GrafikQtEinrichten();
    if (aspekt)
        GrafikZeichnenAspekt();
    else
        GrafikZeichnen();
    // A large chart costs its layout; its picture is painted away from the
    // window thread. During a run the windows get a turn after the layout,
    // so they do not wait for it and the window's set-up in one.
    if (LaufSperre::LaufAktiv())
        KeepAliveJetzt();
    return BildfensterGezeichnetNeu(besitzer);
}

Tshowimageform* BildfensterGezeichnetNeu(QWidget* besitzer)
{
    const QPointer<Tshowimageform> vorher = ShowImageForm;
    auto* f = new Tshowimageform(besitzer);
    f->BildSetzen(GrafikAktuell());
    ShowImageForm = f;
    // Charts shown one after the other (two charts of one command) would lie
    // exactly on each other: each goes 30 pixels lower right of the one
    // before while that one is open.
    if (vorher && vorher->isVisible())
        f->move(vorher->pos() + QPoint(kVersatz, kVersatz));
    // Once framed, the window is kept on the screen's free area (showEvent).
    f->show();
    return f;
}

namespace {
// Guarded list of the open plot windows: freeing one also frees its dialogs,
// which are top-level windows of their own.
QList<QPointer<Tshowimageform>> offene_bildfenster()
{
    QList<QPointer<Tshowimageform>> r;
    const auto fenster = QApplication::topLevelWidgets();
    for (QWidget* w : fenster)
        if (auto* f = qobject_cast<Tshowimageform*>(w)) r.append(f);
    return r;
}
}  // namespace

void BildfensterAlleFreigeben()
{
    for (const auto& f : offene_bildfenster())
        if (f) delete f.data();
}

void BildfensterAlleSchliessen()
{
    for (const auto& f : offene_bildfenster())
        if (f) f->close();
}
