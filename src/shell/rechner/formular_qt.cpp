#include "shell/rechner/formular_qt.hpp"

#include "platform/ordner.hpp"
#include "shell/rechner/frage_box_dialog.hpp"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QMenu>
#include <QListWidget>
#include <QMessageBox>
#include <QMargins>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QEvent>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

QList<QRadioButton*> knoepfe(const QGroupBox* gruppe)
{
    return gruppe->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

QString bericht_datei_waehlen(QWidget* parent, const QString& vorschlag)
{
    QFileDialog dlg(parent, QString(), QFileInfo(vorschlag).absolutePath());
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    const QString html = QStringLiteral("HTML (*.html)");
    dlg.setNameFilters({QStringLiteral("Zorbelndaten (*.qivdat)"), html, QStringLiteral("Ini Dateien (*.ini)")});
    dlg.selectNameFilter(html);
    dlg.setDefaultSuffix(QStringLiteral("html"));
    dlg.selectFile(QFileInfo(vorschlag).fileName());
    dlg.setLabelText(QFileDialog::Accept, QStringLiteral("Speichern"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().first();
}

QString datei_oeffnen_waehlen(QWidget* parent, const QString& filter)
{
    QFileDialog dlg(parent, QString(), QText(DatenOrdner()), filter);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setLabelText(QFileDialog::Accept, QStringLiteral("Öffnen"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().first();
}

QString datei_speichern_waehlen(QWidget* parent, const QString& filter, const QString& endung)
{
    QFileDialog dlg(parent, QString(), QText(DatenOrdner()), filter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(endung);
    dlg.setLabelText(QFileDialog::Accept, QStringLiteral("Speichern"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().first();
}

}  // namespace

std::function<QString(QWidget*, const QString&)> BerichtDateiWaehlen = bericht_datei_waehlen;
std::function<QString(QWidget*, const QString&)> DateiOeffnenWaehlen = datei_oeffnen_waehlen;
std::function<QString(QWidget*, const QString&, const QString&)> DateiSpeichernWaehlen = datei_speichern_waehlen;

QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text, bool autoDefault)
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    if (!autoDefault)
        k->setAutoDefault(false);
    return k;
}

void Knopfzeile(QBoxLayout* haupt, std::initializer_list<QPushButton*> knoepfe)
{
    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    bool erster = true;
    for (QPushButton* k : knoepfe) {
        k->setDefault(erster);
        k->setAutoDefault(erster);
        erster = false;
        zeile->addWidget(k);
    }
    haupt->addLayout(zeile);
}

QPushButton* OkAbbrechen(QDialog* dialog, QBoxLayout* haupt, const QString& ok, const QString& abbrechen)
{
    QPushButton* okknopf = Knopf(dialog, "OkButton", ok);
    QPushButton* abbrechenknopf = Knopf(dialog, "CancelButton", abbrechen);
    Knopfzeile(haupt, {okknopf, abbrechenknopf});
    // Knopfzeile makes only the first button auto-default; "Abbrechen"
    // takes Enter too while it has the focus.
    abbrechenknopf->setAutoDefault(true);
    QObject::connect(abbrechenknopf, &QPushButton::clicked, dialog, &QDialog::reject);
    return okknopf;
}

QPushButton* Menuknopf(QWidget* eltern, const char* name, const QString& text)
{
    QPushButton* k = Knopf(eltern, name, text, false);
    k->setMenu(new QMenu(k));
    return k;
}

QAction* Menueintrag(QPushButton* menuknopf, const char* name, const QString& text, std::function<void()> aktion)
{
    QAction* a = menuknopf->menu()->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    QObject::connect(a, &QAction::triggered, menuknopf, [aktion = std::move(aktion)] { aktion(); });
    return a;
}

QListWidget* Liste(QWidget* eltern, const char* name, const std::vector<QString>& eintraege, int zeilen)
{
    auto* l = new QListWidget(eltern);
    l->setObjectName(QString::fromLatin1(name));
    for (const QString& e : eintraege)
        l->addItem(e);
    l->setCurrentRow(-1);
    const int zeile = l->fontMetrics().height() + 4;
    l->setFixedHeight(zeile * zeilen + 2 * l->frameWidth());
    return l;
}

QComboBox* Auswahl(QWidget* eltern, const char* name, const std::vector<QString>& eintraege, int start)
{
    auto* c = new QComboBox(eltern);
    c->setObjectName(QString::fromLatin1(name));
    for (const QString& e : eintraege)
        c->addItem(e);
    c->setCurrentIndex(start);
    return c;
}

QGroupBox* Radiogruppe(QWidget* eltern, const char* name, const QString& titel, const QStringList& eintraege,
                       int gewaehlt, int spalten)
{
    auto* g = new QGroupBox(titel, eltern);
    g->setObjectName(QString::fromLatin1(name));
    const int n = static_cast<int>(eintraege.size());
    if (spalten <= 1) {
        auto* l = new QVBoxLayout(g);
        for (int i = 0; i < n; ++i) {
            auto* k = new QRadioButton(eintraege[i], g);
            k->setChecked(i == gewaehlt);
            l->addWidget(k);
        }
        return g;
    }
    auto* l = new QGridLayout(g);
    const int zeilen = (n + spalten - 1) / spalten;
    for (int i = 0; i < n; ++i) {
        auto* k = new QRadioButton(eintraege[i], g);
        k->setChecked(i == gewaehlt);
        l->addWidget(k, i % zeilen, i / zeilen);
    }
    return g;
}

QGroupBox* Radiogruppe(QWidget* eltern, const char* name, const QString& titel,
                       std::initializer_list<const char*> eintraege, int gewaehlt, int spalten)
{
    QStringList texte;
    for (const char* t : eintraege)
        texte.push_back(QString::fromUtf8(t));
    return Radiogruppe(eltern, name, titel, texte, gewaehlt, spalten);
}

int RadioIndex(const QGroupBox* gruppe)
{
    const QList<QRadioButton*> k = knoepfe(gruppe);
    for (int i = 0; i < k.size(); ++i)
        if (k[i]->isChecked())
            return i;
    return -1;
}

void RadioSetzen(QGroupBox* gruppe, int index)
{
    const QList<QRadioButton*> k = knoepfe(gruppe);
    if (index >= 0 && index < k.size())
        k[index]->setChecked(true);
}

void RadioLeeren(QGroupBox* gruppe)
{
    for (QRadioButton* k : knoepfe(gruppe)) {
        // The checked button of an auto-exclusive set cannot be unchecked.
        const bool exklusiv = k->autoExclusive();
        k->setAutoExclusive(false);
        k->setChecked(false);
        k->setAutoExclusive(exklusiv);
    }
}

void BeiRadioWahl(QGroupBox* gruppe, std::function<void(int)> wahl)
{
    const QList<QRadioButton*> k = knoepfe(gruppe);
    for (int i = 0; i < k.size(); ++i)
        QObject::connect(k[i], &QRadioButton::toggled, gruppe, [wahl, i](bool an) {
            if (an)
                wahl(i);
        });
}

void BeiRadioKlick(QGroupBox* gruppe, std::function<void(int)> klick)
{
    const QList<QRadioButton*> k = knoepfe(gruppe);
    for (int i = 0; i < k.size(); ++i)
        QObject::connect(k[i], &QRadioButton::clicked, gruppe, [klick, i] { klick(i); });
}

void AufDemBildschirmHalten(QWidget* fenster)
{
    if (!fenster || !fenster->isVisible() || !fenster->screen())
        return;
    const QRect flaeche = fenster->screen()->availableGeometry();
    const QMargins m = Fensterrahmen(fenster);
    const QRect rahmen = fenster->geometry().marginsAdded(m);
    const int x = std::max(flaeche.left(), std::min(rahmen.left(), flaeche.right() + 1 - rahmen.width()));
    const int y = std::max(flaeche.top(), std::min(rahmen.top(), flaeche.bottom() + 1 - rahmen.height()));
    // Placed by its client area, which the window system puts exactly where
    // it is asked to, frame known or not.
    if (x != rahmen.left() || y != rahmen.top())
        fenster->setGeometry(QRect(QPoint(x + m.left(), y + m.top()), fenster->size()));
}

void Hinweis(QWidget* eltern, const std::string& text)
{
    if (text.empty())
        return;
    QMessageBox::information(eltern, eltern ? eltern->windowTitle() : QString(), MeldungZeilen(QText(text)));
}

namespace {
QList<QPointer<QWidget>>& eigene_fenster()
{
    static QList<QPointer<QWidget>> fenster;
    return fenster;
}
}  // namespace

void EigenesFenster(QWidget* fenster)
{
    if (!fenster)
        return;
    // Only the window type changes: a dialog type would again be kept above
    // the application's other windows by the window manager.
    const Qt::WindowFlags art = (fenster->windowFlags() & ~Qt::WindowType_Mask) | Qt::Window;
    fenster->setParent(nullptr, art);
    auto& liste = eigene_fenster();
    liste.removeAll(QPointer<QWidget>());
    if (!liste.contains(fenster))
        liste.append(fenster);
}

QList<QWidget*> Anwendungsfenster()
{
    QList<QWidget*> r;
    for (const QPointer<QWidget>& f : eigene_fenster())
        if (f)
            r.append(f.data());
    return r;
}

void AnwendungsfensterFreigeben()
{
    // Freeing one window may free others (its own windows): each is looked
    // at through its guard.
    const QList<QPointer<QWidget>> fenster = std::exchange(eigene_fenster(), {});
    for (const QPointer<QWidget>& f : fenster)
        if (f)
            delete f.data();
}

namespace {
// The frame in a widget's own geometry: Qt fills it in once it has asked
// the window system (and keeps it until it asks again).
QMargins rahmen_von(const QWidget* w)
{
    const QRect f = w->frameGeometry();
    const QRect g = w->geometry();
    return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
}

// A frame as window managers draw it: nothing negative, and a title bar or
// a border at the top or at the left. Before the window manager has framed
// a window, X11 reports no frame, or the difference between the size the
// program asked for and the size the window still has: no frame at all.
bool rahmenartig(const QMargins& m)
{
    return m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0 && (m.left() > 0 || m.top() > 0);
}

QMargins gemeldeter_rahmen(const QWidget* fenster)
{
    if (!fenster->testAttribute(Qt::WA_WState_Created))
        return {};
    if (const QWindow* h = fenster->windowHandle(); h && h->handle()) {
        const QMargins m = h->frameMargins();
        if (rahmenartig(m))
            return m;
    }
    return rahmen_von(fenster);
}

// The window's own frame, once the window system has told it; a window
// without a frame has an empty one.
std::optional<QMargins> eigener_rahmen(const QWidget* fenster)
{
    if (fenster->windowFlags() & Qt::FramelessWindowHint)
        return QMargins();
    const QMargins m = GemeldeterRahmen ? GemeldeterRahmen(fenster) : QMargins();
    if (!rahmenartig(m))
        return std::nullopt;
    return m;
}

QMargins rahmen_schaetzen(const QWidget* fenster)
{
    if (!fenster->isWindow())
        return {};
    if (const std::optional<QMargins> eigen = eigener_rahmen(fenster))
        return *eigen;
    // Window managers frame windows of one kind alike: a framed window of
    // the same kind first (the main window for a calculator), else any.
    std::optional<QMargins> anderer;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == fenster || !w->isVisible() || (w->windowFlags() & Qt::FramelessWindowHint))
            continue;
        const std::optional<QMargins> m = eigener_rahmen(w);
        if (!m)
            continue;
        if (w->windowType() == fenster->windowType())
            return *m;
        if (!anderer)
            anderer = m;
    }
    return anderer.value_or(QMargins());
}

QPoint links_oben(const QMargins& m) { return QPoint(m.left(), m.top()); }

// The frame corner RahmenPlatzieren wants for a window whose frame is not
// known yet, and the client corner it set for it. While the client area is
// still there, that corner is the window's place, whatever Qt says of the
// frame meanwhile: a window saved before the window manager has told its
// frame is stored where it was put.
constexpr const char* kRahmenecke = "zorbelRahmenecke";
constexpr const char* kInnenecke = "zorbelInnenecke";

void ecke_vergessen(QWidget* fenster)
{
    fenster->setProperty(kRahmenecke, QVariant());
    fenster->setProperty(kInnenecke, QVariant());
}

void ecke_merken(QWidget* fenster, const QPoint& ecke)
{
    fenster->setProperty(kRahmenecke, ecke);
    fenster->setProperty(kInnenecke, fenster->geometry().topLeft());
}

std::optional<QPoint> offene_ecke(const QWidget* fenster)
{
    const QVariant ecke = fenster->property(kRahmenecke);
    const QVariant innen = fenster->property(kInnenecke);
    if (ecke.isValid() && innen.isValid() && fenster->geometry().topLeft() == innen.toPoint())
        return ecke.toPoint();
    return std::nullopt;
}

bool im_freien(const QWidget* fenster, const QPoint& ecke)
{
    const QScreen* bildschirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    return !bildschirm || bildschirm->availableGeometry().contains(ecke);
}

// Within this time after a window was shown, the window manager frames and
// places it; a frame not known after kRahmenWartenMs is estimated. The
// window waits for its own frame as long as it takes (after kOeffnenMs
// looking every kLangsamMs); a window manager's moves are taken once they
// have settled for kRuheMs.
constexpr int kRahmenWartenMs = 300;
constexpr int kOeffnenMs = 2000;
constexpr int kTaktMs = 50;
constexpr int kLangsamMs = 250;
constexpr int kRuheMs = 100;

// Watches a window being opened (see BeimOeffnenAufDenBildschirm); removes
// itself when the window is hidden, or kOeffnenMs after it was shown once
// its own frame has been applied.
class Oeffnungswache : public QObject
{
public:
    explicit Oeffnungswache(QWidget* fenster)
        : QObject(fenster), fenster_(fenster), takt_(new QTimer(this)), ruhe_(new QTimer(this))
    {
        uhr_.start();
        fenster->installEventFilter(this);
        takt_->setInterval(kTaktMs);
        connect(takt_, &QTimer::timeout, this, [this] { takt(); });
        takt_->start();
        ruhe_->setSingleShot(true);
        ruhe_->setInterval(kRuheMs);
        connect(ruhe_, &QTimer::timeout, this, [this] { anwenden(); });
    }
    void danach(std::function<void()> d)
    {
        if (d)
            danach_.push_back(std::move(d));
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == fenster_) {
            // Closed, or hidden to be kept: this opening is over.
            if (e->type() == QEvent::Hide && !e->spontaneous())
                ende();
            // The window manager placed or resized the window (late, or
            // after the program had put it somewhere): once more onto the
            // screen when it is done.
            else if (angewandt_ && e->spontaneous() && (e->type() == QEvent::Move || e->type() == QEvent::Resize))
                ruhe_->start();
        }
        return QObject::eventFilter(o, e);
    }

private:
    void takt()
    {
        const bool gerahmt = eigener_rahmen(fenster_).has_value();
        if (gerahmt ? !gerahmt_angewandt_ : !angewandt_ && uhr_.elapsed() >= kRahmenWartenMs)
            anwenden();
        if (uhr_.elapsed() < kOeffnenMs)
            return;
        if (gerahmt_angewandt_)
            ende();
        else
            takt_->setInterval(kLangsamMs);
    }

    void ende()
    {
        ecke_vergessen(fenster_);
        fenster_->removeEventFilter(this);
        takt_->stop();
        ruhe_->stop();
        setParent(nullptr);  // a window shown again gets a watcher of its own
        deleteLater();
    }

    void anwenden()
    {
        if (!fenster_->isVisible() || fenster_->isMaximized() || fenster_->isMinimized() || fenster_->isFullScreen())
            return;
        angewandt_ = true;
        const std::optional<QMargins> eigen = eigener_rahmen(fenster_);
        const QMargins m = eigen ? *eigen : rahmen_schaetzen(fenster_);
        if (const QVariant ecke = fenster_->property(kRahmenecke); ecke.isValid())
            ziel_ = ecke.toPoint();
        const bool offen = offene_ecke(fenster_).has_value();
        if (ziel_) {
            // The frame goes to the corner it was put at: where the frame
            // was estimated wrongly, and where the window manager reports
            // the window off the free area in passing (while it frames it).
            // A window placed elsewhere on the free area stays there.
            const QPoint jetzt = fenster_->geometry().topLeft() - links_oben(m);
            if (jetzt != *ziel_) {
                if (offen || !im_freien(fenster_, jetzt))
                    fenster_->setGeometry(QRect(*ziel_ + links_oben(m), fenster_->size()));
                else
                    ziel_.reset();
            }
        }
        AufDenBildschirm(fenster_);
        if (ziel_)
            ziel_ = fenster_->geometry().topLeft() - links_oben(m);
        if (eigen) {
            gerahmt_angewandt_ = true;
            ecke_vergessen(fenster_);
        } else if (ziel_) {
            ecke_merken(fenster_, *ziel_);
        } else {
            ecke_vergessen(fenster_);
        }
        const std::vector<std::function<void()>> schritte = danach_;
        for (const auto& d : schritte)
            d();
    }

    QWidget* fenster_;
    QTimer* takt_;
    QTimer* ruhe_;
    QElapsedTimer uhr_;
    bool angewandt_ = false;
    bool gerahmt_angewandt_ = false;
    std::optional<QPoint> ziel_;  // the frame corner the program put the window at
    std::vector<std::function<void()>> danach_;
};

// A window that is hidden and shown again (a kept calculator, the chart
// window) comes back where it was closed: Qt hands a window's place to the
// window manager only once the program has set one, else the window
// manager places it anew, and a dialog without a place of its own is
// centred again each time it is shown.
void platz_behalten(QWidget* w)
{
    if (w->isMinimized() || w->isMaximized() || w->isFullScreen())
        return;
    if (QWindow* h = w->windowHandle())
        h->setGeometry(h->geometry());
    w->setAttribute(Qt::WA_Moved);
}

class Bildschirmwaechter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const bool zeigen = e->type() == QEvent::Show, verbergen = e->type() == QEvent::Hide;
        if ((zeigen || verbergen) && !e->spontaneous() && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            const Qt::WindowType art = w->windowType();
            if (w->isWindow() && (art == Qt::Window || art == Qt::Dialog || art == Qt::Tool)) {
                if (zeigen)
                    BeimOeffnenAufDenBildschirm(w);
                else
                    platz_behalten(w);
            }
        }
        return QObject::eventFilter(o, e);
    }
};
}  // namespace

std::function<QMargins(const QWidget*)> GemeldeterRahmen = gemeldeter_rahmen;

void AlleFensterAufDemBildschirm()
{
    static QPointer<Bildschirmwaechter> waechter;
    if (waechter || !qApp)
        return;
    waechter = new Bildschirmwaechter(qApp);
    qApp->installEventFilter(waechter);
}

QMargins Fensterrahmen(const QWidget* fenster) { return fenster ? rahmen_schaetzen(fenster) : QMargins(); }

QSize FreieClientgroesse(const QWidget* fenster)
{
    const QScreen* bildschirm = fenster && fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    if (!bildschirm)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QMargins m = Fensterrahmen(fenster);
    const QSize frei = bildschirm->availableGeometry().size();
    return QSize(std::max(1, frei.width() - m.left() - m.right()), std::max(1, frei.height() - m.top() - m.bottom()));
}

void RahmenPlatzieren(QWidget* fenster, const QPoint& ecke, const QSize& groesse)
{
    if (!fenster)
        return;
    ecke_vergessen(fenster);
    if (!fenster->isWindow()) {
        fenster->setGeometry(QRect(ecke, groesse));
        return;
    }
    const std::optional<QMargins> eigen = eigener_rahmen(fenster);
    const QMargins m = eigen ? *eigen : rahmen_schaetzen(fenster);
    if (!eigen && m.isNull() && !fenster->testAttribute(Qt::WA_WState_Created)) {
        // No window is framed yet (the program's first window): Qt hands
        // the position of a window it has not created on as the frame's
        // place, as long as nothing resizes the window before it is shown.
        fenster->resize(groesse);
        fenster->move(ecke);
    } else {
        // The client area inside its frame, or inside the frame it is
        // expected to get.
        fenster->setGeometry(QRect(ecke + links_oben(m), groesse));
    }
    ecke_merken(fenster, ecke);
}

QPoint Rahmenecke(const QWidget* fenster)
{
    if (!fenster)
        return {};
    if (!fenster->isWindow() || !fenster->testAttribute(Qt::WA_WState_Created))
        return fenster->pos();
    if (const std::optional<QPoint> ecke = offene_ecke(fenster))
        return *ecke;
    return fenster->geometry().topLeft() - links_oben(rahmen_schaetzen(fenster));
}

void BeimOeffnenAufDenBildschirm(QWidget* fenster, std::function<void()> danach)
{
    if (!fenster || !fenster->isWindow())
        return;
    for (QObject* k : fenster->children())
        if (auto* wache = dynamic_cast<Oeffnungswache*>(k)) {
            wache->danach(std::move(danach));
            return;
        }
    auto* wache = new Oeffnungswache(fenster);
    wache->danach(std::move(danach));
}

namespace {

// The width the caption needs: its bold text beside the icon and the window
// buttons, at most the screen's width.
int titelbreite(const QWidget* fenster)
{
    QFont fett = fenster->font();
    fett.setBold(true);
    constexpr int knoepfe_und_rand = 140;
    const int noetig = QFontMetrics(fett).horizontalAdvance(fenster->windowTitle()) + knoepfe_und_rand;
    const QScreen* bildschirm = fenster->screen();
    return bildschirm ? std::min(noetig, bildschirm->availableGeometry().width()) : noetig;
}

}  // namespace

void BreitGenugFuerDenTitel(QWidget* fenster)
{
    const int noetig = titelbreite(fenster);
    if (fenster->width() < noetig)
        fenster->resize(noetig, fenster->height());
}

void PlatzFuerDenTitel(QBoxLayout* haupt, QWidget* fenster)
{
    haupt->addSpacerItem(new QSpacerItem(titelbreite(fenster), 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
}

void AufDenBildschirm(QWidget* fenster)
{
    if (!fenster || !fenster->isWindow())
        return;
    const QScreen* bildschirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    const QRect flaeche = bildschirm->availableGeometry();
    const QMargins m = rahmen_schaetzen(fenster);
    const bool gezeigt = fenster->isVisible();
    QSize groesse = gezeigt || fenster->testAttribute(Qt::WA_Resized)
                        ? fenster->size()
                        : fenster->sizeHint().expandedTo(fenster->minimumSizeHint());
    const QSize hoechstens(flaeche.width() - m.left() - m.right(), flaeche.height() - m.top() - m.bottom());
    groesse = groesse.boundedTo(hoechstens).expandedTo(fenster->minimumSize());
    if (!gezeigt && !fenster->testAttribute(Qt::WA_Moved)) {
        if (groesse != fenster->size())
            fenster->resize(groesse);
        return;
    }
    // The frame's corner kept inside the area; the client area follows it.
    const QPoint innen = fenster->geometry().topLeft();
    const int x = std::clamp(innen.x() - m.left(), flaeche.left(),
                             std::max(flaeche.left(), flaeche.right() + 1 - groesse.width() - m.left() - m.right()));
    const int y = std::clamp(innen.y() - m.top(), flaeche.top(),
                             std::max(flaeche.top(), flaeche.bottom() + 1 - groesse.height() - m.top() - m.bottom()));
    const QRect neu(QPoint(x + m.left(), y + m.top()), groesse);
    if (neu != fenster->geometry())
        fenster->setGeometry(neu);
}
