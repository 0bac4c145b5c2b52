/*
 * Shows one chart in a window of its own and lets the user restyle, save, print and copy it. The
 * window holds the chart data in Chart; the menu bar and the popup menu share the same handlers,
 * which change these data and then call Repaint, and the chart area draws them afresh on the next
 * paint event. Saving, printing and copying run the same drawing code on another target. Closing
 * only hides the window, so ChartformHolen can hand out the same instance, with its settings, for
 * the next chart.
 */
#include "charts/chartform_window.hpp"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "charts/chart_render_qt.hpp"
#include "charts/grafik_render_qt.hpp"
#include "shell/settings_store_qt.hpp"

// The pointer turns null by itself when the window is deleted, which is how ChartformHolen knows
// that it has to create a new one.
QPointer<Tchartform> Chartform;

namespace {

// The central widget: it keeps no chart state and reads the window's Chart on each paint. The
// window is its parent and deletes it, so the plain back pointer needs no ownership.
class ChartFlaeche : public QWidget {
public:
    ChartFlaeche(Tchartform* f) : QWidget(f), f_(f)
    {
        setObjectName(QStringLiteral("Chart"));
        setContextMenuPolicy(Qt::DefaultContextMenu);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        ChartZeichnen(p, f_->Chart, rect());
    }
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        // Calculators fill the series directly, without telling the menu, so the items are matched
        // to the series count just before the popup opens.
        f_->PopupAnpassen();
        f_->PopupMenu1->exec(e->globalPos());
    }

private:
    Tchartform* f_;
};

// Puts red into the lowest byte, the $BBGGRR order of the chart data: red 255, green 128, blue 0
// becomes 0x0080FF.
int rgb_zu_farbe(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

}  // namespace

// Builds the chart area first, then the handlers, then both menus out of them. The handlers read
// the chart area and Chart only when they fire, not while the menus are built.
Tchartform::Tchartform(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Chartform"));
    setWindowTitle(QStringLiteral("Quellmark Chart"));
    setWindowFlag(Qt::Window);  // a window of its own also when a form owns it
    flaeche_ = new ChartFlaeche(this);
    setCentralWidget(flaeche_);
    // The menu bar's height is added on top so that about 800 x 600 remain for the chart itself.
    resize(800, 600 + menuBar()->sizeHint().height());
    Chart.titel = {"TChart"};
    Chart.titel_groesse = 14;
    Chart.hintergrund = 0xFFFFFF;

    auto neu = [&](QMenu* m, const char* text, auto slot) {
        QAction* a = m->addAction(QString::fromUtf8(text));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    // Makes a menu handler that asks for a number and passes the text to the setter f. The default
    // is a function, called when the item fires, so the box shows the current value and not the
    // one from construction time. The handler outlives the constructor and therefore captures by
    // copy; of titel and prompt it keeps only the pointers, so they have to be string literals.
    auto setzen_mit = [&](const char* titel, const char* prompt, auto vorgabe, bool (Tchartform::*f)(const QString&)) {
        return [=, this] { eingabe(QString::fromUtf8(titel), QString::fromUtf8(prompt), vorgabe(), f); };
    };
    auto hoehe = setzen_mit("Höhe verändern", "Neue Höhe:", [this] { return flaeche_->height(); }, &Tchartform::HoeheSetzen);
    auto breite = setzen_mit("Breite verändern", "Neue Breite:", [this] { return flaeche_->width(); }, &Tchartform::BreiteSetzen);
    auto labelgr = setzen_mit("Labelgröße", "Labels", [this] { return Chart.links.schriftgroesse; }, &Tchartform::LabelgroesseSetzen);
    auto links = setzen_mit("Label Size", "Linke Achse", [this] { return Chart.links.schriftgroesse; }, &Tchartform::LinkeAchseSetzen);
    auto unten = setzen_mit("Labelgröße", "untere Achse", [this] { return Chart.unten.schriftgroesse; }, &Tchartform::UntereAchseSetzen);
    auto legende = setzen_mit("Legendengröße", "Legende", [this] { return Chart.unten.schriftgroesse; }, &Tchartform::LegendengroesseSetzen);
    auto titel = setzen_mit("Titelgröße", "Chart Title", [this] { return Chart.titel_groesse; }, &Tchartform::TitelgroesseSetzen);
    auto font = [this] {
        bool ok = false;
        QFont f(QStringLiteral("DejaVu Sans"), Chart.legende_groesse);
        const QFont neu = QFontDialog::getFont(&ok, f, this);
        // Only the point size of the chosen font is used; family and style have no effect on the
        // chart.
        if (ok) GemeinsameSchrift(neu.pointSize());
    };
    auto look3d = [this] { Look3D(!Chart.ansicht3d); };
    // A checkable item has already flipped its own mark when it fires: the
    // chart's state says what to toggle.
    auto legende_zeigen = [this] { LegendeZeigen(!Chart.legende_sichtbar); };
    // One visible grid, bottom or left, is enough for the item to switch the grid off; it switches
    // on only when both are hidden.
    auto gitter = [this] { GitterZeigen(!(Chart.unten.gitter || Chart.links.gitter)); };
    auto hintergrund = [this] {
        const QColor c = QColorDialog::getColor(grafik_qcolor(Chart.hintergrund), this);
        if (c.isValid()) Hintergrundfarbe(rgb_zu_farbe(c));
    };
    // Returns a handler bound to one position, so that both position menus can share a single
    // definition.
    auto position = [this](LegendenAusrichtung p) { return [this, p] { LegendenPosition(p); }; };

    // window menu
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    neu(datei, "&Speichern", &Tchartform::speichern_dialog);
    neu(datei, "&Drucken", &Tchartform::drucken_dialog);
    QMenu* bearb = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    neu(bearb, "&Kopieren", &Tchartform::kopieren);
    connect(bearb->addAction(QStringLiteral("Gemeinsamer &Font")), &QAction::triggered, this, font);
    Look3D1 = bearb->addAction(QStringLiteral("&3D Look"));
    connect(Look3D1, &QAction::triggered, this, look3d);
    connect(bearb->addAction(QStringLiteral("&Höhe setzen")), &QAction::triggered, this, hoehe);
    connect(bearb->addAction(QStringLiteral("&Breite setzen")), &QAction::triggered, this, breite);
    QMenu* farben = menuBar()->addMenu(QStringLiteral("&Farben"));
    // The items are fixed at four whatever the chart holds; Serieeinfaerben ignores a number that
    // has no series.
    for (int i = 0; i < 4; ++i)
        connect(farben->addAction(QStringLiteral("Datenreihe &%1").arg(i + 1)), &QAction::triggered, this,
                [this, i] { Serieeinfaerben(i); });
    connect(farben->addAction(QStringLiteral("&Hintergrundfarbe")), &QAction::triggered, this, hintergrund);
    QMenu* labels = menuBar()->addMenu(QStringLiteral("&Labels"));
    for (int i = 0; i < 4; ++i) {
        ZeigeLabels[i] = labels->addAction(QStringLiteral("Zeige Labels &%1").arg(i + 1));
        ZeigeLabels[i]->setCheckable(true);
        connect(ZeigeLabels[i], &QAction::triggered, this, [this, i] {
            // Qt has already flipped the mark when triggered arrives. This toggle takes that back
            // and Labelszeigen flips it again, so the click counts once; without a series
            // Labelszeigen returns early and the mark stays as it was before the click. Neither
            // step emits triggered, so the handler does not call itself.
            ZeigeLabels[i]->toggle();  // Labelszeigen toggles the mark itself
            Labelszeigen(ZeigeLabels[i], i);
        });
    }
    connect(labels->addAction(QStringLiteral("&Labelfontgröße")), &QAction::triggered, this, labelgr);
    QMenu* beschr = menuBar()->addMenu(QStringLiteral("&Beschriftung"));
    connect(beschr->addAction(QStringLiteral("Linke &Achse")), &QAction::triggered, this, links);
    connect(beschr->addAction(QStringLiteral("&Untere Achse")), &QAction::triggered, this, unten);
    connect(beschr->addAction(QStringLiteral("Legenden&größe")), &QAction::triggered, this, legende);
    connect(beschr->addAction(QStringLiteral("&Titelgröße")), &QAction::triggered, this, titel);
    LegendeZeigen1 = beschr->addAction(QStringLiteral("&Legende zeigen"));
    LegendeZeigen1->setCheckable(true);
    LegendeZeigen1->setChecked(true);
    connect(LegendeZeigen1, &QAction::triggered, this, legende_zeigen);
    QMenu* pos = beschr->addMenu(QStringLiteral("Legenden&position"));
    connect(pos->addAction(QStringLiteral("&Oben")), &QAction::triggered, this, position(LegendenAusrichtung::Oben));
    connect(pos->addAction(QStringLiteral("&Unten")), &QAction::triggered, this, position(LegendenAusrichtung::Unten));
    connect(pos->addAction(QStringLiteral("&Links")), &QAction::triggered, this, position(LegendenAusrichtung::Links));
    connect(pos->addAction(QStringLiteral("&Rechts")), &QAction::triggered, this, position(LegendenAusrichtung::Rechts));
    Gitter1 = beschr->addAction(QStringLiteral("&Gitter"));
    Gitter1->setCheckable(true);
    Gitter1->setChecked(true);
    connect(Gitter1, &QAction::triggered, this, gitter);

    // popup menu of the chart
    PopupMenu1 = new QMenu(this);
    neu(PopupMenu1, "&Save", &Tchartform::speichern_dialog);
    neu(PopupMenu1, "&Print", &Tchartform::drucken_dialog);
    connect(PopupMenu1->addAction(QStringLiteral("Common Font Size")), &QAction::triggered, this, font);
    Look3DPopup = PopupMenu1->addAction(QStringLiteral("&3D Look"));
    Look3DPopup->setCheckable(true);
    connect(Look3DPopup, &QAction::triggered, this, look3d);
    for (int i = 0; i < 4; ++i) {
        ColorPopup[i] = PopupMenu1->addAction(QStringLiteral("Color &%1").arg(i + 1));
        connect(ColorPopup[i], &QAction::triggered, this, [this, i] { Serieeinfaerben(i); });
    }
    connect(PopupMenu1->addAction(QStringLiteral("&Background color")), &QAction::triggered, this, hintergrund);
    for (int i = 0; i < 4; ++i) {
        LabelsPopup[i] = PopupMenu1->addAction(i == 0 ? QStringLiteral("Show Series &1 Labels")
                                                      : QStringLiteral("Show Series %1 Labels").arg(i + 1));
        LabelsPopup[i]->setCheckable(true);
        connect(LabelsPopup[i], &QAction::triggered, this, [this, i] {
            LabelsPopup[i]->toggle();
            Labelszeigen(LabelsPopup[i], i);
        });
    }
    connect(PopupMenu1->addAction(QStringLiteral("Labelsize")), &QAction::triggered, this, labelgr);
    connect(PopupMenu1->addAction(QStringLiteral("Left Axis Size")), &QAction::triggered, this, links);
    connect(PopupMenu1->addAction(QStringLiteral("Bottom Axis Size")), &QAction::triggered, this, unten);
    connect(PopupMenu1->addAction(QStringLiteral("Legend size")), &QAction::triggered, this, legende);
    connect(PopupMenu1->addAction(QStringLiteral("Title size")), &QAction::triggered, this, titel);
    ShowLegend = PopupMenu1->addAction(QStringLiteral("Show Legend"));
    ShowLegend->setCheckable(true);
    ShowLegend->setChecked(true);
    connect(ShowLegend, &QAction::triggered, this, legende_zeigen);
    QMenu* ppos = PopupMenu1->addMenu(QStringLiteral("Legend position"));
    connect(ppos->addAction(QStringLiteral("Up")), &QAction::triggered, this, position(LegendenAusrichtung::Oben));
    connect(ppos->addAction(QStringLiteral("Down")), &QAction::triggered, this, position(LegendenAusrichtung::Unten));
    connect(ppos->addAction(QStringLiteral("Left")), &QAction::triggered, this, position(LegendenAusrichtung::Links));
    connect(ppos->addAction(QStringLiteral("Right")), &QAction::triggered, this, position(LegendenAusrichtung::Rechts));
    GridPopup = PopupMenu1->addAction(QStringLiteral("&Grid"));
    GridPopup->setCheckable(true);
    GridPopup->setChecked(true);
    connect(GridPopup, &QAction::triggered, this, gitter);

    // Comes last, after the object name and the default size are set, so that the resize above
    // cannot override what it applies.
    LoadFormPosition(this);
}

// Prepares the window for a new chart and is to be called before series are added, as it removes
// the existing ones. Titles, font sizes, axis limits and the background colour are not touched and
// carry over from the previous chart.
void Tchartform::Setdefaults()
{
    Chart.legende = LegendenAusrichtung::Unten;
    Chart.links.gitterbreite = 3;
    Chart.unten.gitterbreite = 3;
    Look3D(false);
    Chart.serien.clear();
    LegendeZeigen(false);
    Repaint();
}

void Tchartform::Serieeinfaerben(int Nummer)
{
    if (Nummer < 0 || Nummer >= static_cast<int>(Chart.serien.size())) return;
    // The dialog starts with the colour the series is drawn in, which may come from the palette. A
    // confirmed choice is stored in the series and no longer depends on its position; a cancelled
    // dialog returns an invalid colour and changes nothing.
    const QColor c = QColorDialog::getColor(grafik_qcolor(chart_serienfarbe(Chart, Nummer)), this);
    if (!c.isValid()) return;
    Chart.serien[Nummer].farbe = rgb_zu_farbe(c);
    Repaint();
}

// With a Sender the menu mark is flipped and decides the new state; with a null Sender the state
// of the series itself is inverted.
void Tchartform::Labelszeigen(QAction* Sender, int Nummer)
{
    if (Nummer < 0 || Nummer >= static_cast<int>(Chart.serien.size())) return;
    bool an = !Chart.serien[Nummer].marken_sichtbar;
    if (Sender) {
        Sender->setChecked(!Sender->isChecked());
        an = Sender->isChecked();
    }
    Chart.serien[Nummer].marken_sichtbar = an;
    Repaint();
}

// Draws the chart anew at the size of the chart area instead of grabbing the widget, so it also
// works for a window that was never shown.
QImage Tchartform::Bild() const
{
    // before the window was shown its chart area has no layout yet: take
    // the client area below the menu
    const QSize s = isVisible() ? flaeche_->size() : size() - QSize(0, menuBar()->sizeHint().height());
    return ChartBild(Chart, s);
}

// Reports a failed write by throwing GrafikFehler with the writer's message, so callers have to be
// ready to catch it.
void Tchartform::Save(const std::string& Dateiname) const
{
    QString fehler;
    if (!grafik_png_schreiben(Bild(), QString::fromStdString(Dateiname), &fehler))
        throw GrafikFehler(fehler.toStdString());
}

void Tchartform::Drucken(QPrinter& drucker) const
{
    QPainter p(&drucker);
    // The painter stays inactive when printing could not be started; the method then returns
    // without drawing or reporting anything.
    if (!p.isActive()) return;
    const QRect seite = p.viewport();
    // Centres the chart with margins of 15 % at the sides and 12 % above and below: a page of 7000
    // x 5000 dots gives a chart of 4900 x 3800 at (1050, 600).
    const QRect r(seite.left() + seite.width() * 15 / 100, seite.top() + seite.height() * 12 / 100,
                  seite.width() * 70 / 100, seite.height() * 76 / 100);
    ChartZeichnen(p, Chart, r);
}

// Only schedules a paint event. Several calls in a row, as in Setdefaults, are merged by Qt into
// one drawing.
void Tchartform::Repaint() { flaeche_->update(); }

namespace {
// Ends the event loop of a modal chart window when the window is hidden.
class BeimVerbergen : public QObject {
public:
    explicit BeimVerbergen(QEventLoop& schleife) : schleife_(schleife) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide)
            schleife_.quit();
        // The filter only watches; returning false lets the window handle the event as usual.
        return false;
    }

private:
    QEventLoop& schleife_;
};
}  // namespace

// Shows the window and returns only once it is hidden or deleted. Closing ends the wait too,
// because an accepted close event hides the window.
void Tchartform::ZeigenModal()
{
    QPointer<Tchartform> selbst(this);
    // Qt applies a changed modality only when a window is shown, so a visible one has to be hidden
    // first.
    if (isVisible())
        hide();
    setWindowModality(Qt::ApplicationModal);
    QEventLoop schleife;
    BeimVerbergen filter(schleife);
    installEventFilter(&filter);
    // A window deleted during the wait may never send a hide event to the filter, so its
    // destruction ends the loop as well.
    connect(this, &QObject::destroyed, &schleife, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    schleife.exec(QEventLoop::DialogExec);
    // After a deletion no member may be touched any more. Otherwise the filter, which lives on
    // this stack frame, is removed and the modality reset, so that a later plain show does not
    // block the other windows.
    if (!selbst)
        return;
    removeEventFilter(&filter);
    setWindowModality(Qt::NonModal);
}

void Tchartform::speichern_dialog()
{
    QFileDialog dlg(this, QStringLiteral("Save Chart as an PNG Image"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setNameFilter(QStringLiteral("Portable Network Graphics (*.png)"));
    dlg.setDefaultSuffix(QStringLiteral("png"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        Save(grafik_png_name(dlg.selectedFiles().first()).toStdString());
        // The wait cursor is taken back on both paths, and in the error case before the message
        // box opens, so that the box does not appear under it.
        QApplication::restoreOverrideCursor();
    } catch (const GrafikFehler& e) {
        QApplication::restoreOverrideCursor();
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(e.what()));
    }
}

void Tchartform::drucken_dialog()
{
    QPrinter drucker(QPrinter::HighResolution);
    // Set before the dialog is created, so the user sees landscape as the preset and can still
    // change it.
    drucker.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dlg(&drucker, this);
    if (dlg.exec() == QDialog::Accepted) Drucken(drucker);
}

void Tchartform::kopieren()
{
    if (QClipboard* cb = QGuiApplication::clipboard()) cb->setImage(Bild());
}

// Returns false both when the user cancels and when the setter rejects the text. The menu handlers
// ignore the result, so a wrong entry simply leaves the chart unchanged.
bool Tchartform::eingabe(const QString& titel, const QString& prompt, int vorgabe,
                         bool (Tchartform::*setzen)(const QString&))
{
    bool ok = false;
    const QString t = QInputDialog::getText(this, titel, prompt, QLineEdit::Normal, QString::number(vorgabe), &ok);
    return ok && (this->*setzen)(t);
}

namespace {
// Sets v only on success; the setters below leave v uninitialised and must not read it after a
// false result.
bool zahl(const QString& t, int& v) { return chart_ganzzahl(t.toStdString(), v); }
}  // namespace

bool Tchartform::HoeheSetzen(const QString& text)
{
    int v;
    if (!zahl(text, v) || v <= 0) return false;
    // The difference between window and chart height is the share of the menu bar and is kept:
    // with a window of 625 and a chart of 600, entering 400 gives a window of 425.
    resize(width(), height() - flaeche_->height() + v);
    return true;
}

bool Tchartform::BreiteSetzen(const QString& text)
{
    int v;
    if (!zahl(text, v) || v <= 0) return false;
    resize(v, height());
    return true;
}

bool Tchartform::LabelgroesseSetzen(const QString& text)
{
    int v;
    if (!zahl(text, v)) return false;
    // Reaches only the series present now; one added later starts with its own default size.
    for (auto& s : Chart.serien) s.marken_groesse = v;
    Repaint();
    return true;
}

bool Tchartform::LinkeAchseSetzen(const QString& text)
{
    int v;
    if (!zahl(text, v)) return false;
    Chart.links.schriftgroesse = v;
    Repaint();
    return true;
}

bool Tchartform::UntereAchseSetzen(const QString& text)
{
    int v;
    if (!zahl(text, v)) return false;
    Chart.unten.schriftgroesse = v;
    Repaint();
    return true;
}

bool Tchartform::LegendengroesseSetzen(const QString& text)
{
    int v;
    if (!zahl(text, v)) return false;
    Chart.legende_groesse = v;
    Repaint();
    return true;
}

bool Tchartform::TitelgroesseSetzen(const QString& text)
{
    int v;
    if (!zahl(text, v)) return false;
    Chart.titel_groesse = v;
    Repaint();
    return true;
}

// Derives the sizes from one base: 10 gives 10 for legend and axes, 14 for the title and 8 for the
// value labels, the same as the defaults of the chart data.
void Tchartform::GemeinsameSchrift(int s)
{
    Chart.legende_groesse = s;
    Chart.titel_groesse = s + 4;
    Chart.links.schriftgroesse = s;
    Chart.unten.schriftgroesse = s;
    for (auto& serie : Chart.serien) serie.marken_groesse = s - 2;
    Repaint();
}

void Tchartform::Look3D(bool an)
{
    Look3DPopup->setChecked(an);
    // The constructor leaves this item without a check box, so it has to become checkable before a
    // mark can show.
    Look3D1->setCheckable(true);
    Look3D1->setChecked(an);
    Chart.ansicht3d = an;
    for (auto& s : Chart.serien) {
        if (s.art != ChartSerienArt::Balken) continue;
        // Side by side and overlapping are swapped with the 3D look, while stacked bars stay
        // stacked. Switching off also turns a series that was overlapping from the start into side
        // by side.
        if (an && s.anordnung == BalkenAnordnung::Nebeneinander)
            s.anordnung = BalkenAnordnung::Ueberlappend;
        else if (!an && s.anordnung == BalkenAnordnung::Ueberlappend)
            s.anordnung = BalkenAnordnung::Nebeneinander;
    }
    Repaint();
}

// Sets the marks in both menus, since a click flips only the item that was clicked. setChecked
// does not emit triggered, so the handler is not entered again.
void Tchartform::LegendeZeigen(bool an)
{
    ShowLegend->setChecked(an);
    LegendeZeigen1->setChecked(an);
    Chart.legende_sichtbar = an;
    Repaint();
}

void Tchartform::LegendenPosition(LegendenAusrichtung pos)
{
    Chart.legende = pos;
    Repaint();
}

void Tchartform::GitterZeigen(bool an)
{
    GridPopup->setChecked(an);
    Gitter1->setChecked(an);
    Chart.unten.gitter = Chart.links.gitter = Chart.rechts.gitter = an;
    Repaint();
}

void Tchartform::Hintergrundfarbe(int farbe)
{
    Chart.hintergrund = farbe;
    Repaint();
}

// Hides the colour and label items beyond the series count: with two series, items 1 and 2 remain.
// The menu bar is not adjusted.
void Tchartform::PopupAnpassen()
{
    const int n = static_cast<int>(Chart.serien.size());
    for (int i = 0; i < 4; ++i) {
        ColorPopup[i]->setVisible(n > i);
        LabelsPopup[i]->setVisible(n > i);
    }
}

void Tchartform::closeEvent(QCloseEvent* e)
{
    SaveFormPosition(this);
    e->accept();  // hides the window; it stays for the next chart
}

// Creates the window on first use and again after it was deleted. A window that was merely closed
// comes back with its old series, so call Setdefaults before filling it.
Tchartform* ChartformHolen()
{
    if (!Chartform) Chartform = new Tchartform(nullptr);
    return Chartform;
}
