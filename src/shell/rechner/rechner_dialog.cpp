#include "shell/rechner/rechner_dialog.hpp"

#include "core/keepalive.hpp"
#include "shell/rechner/befehlslauf_qt.hpp"
#include "shell/rechner/fensterplatz_qt.hpp"
#include "shell/rechner/frage_box_dialog.hpp"
#include "shell/settings_store_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QRadioButton>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <new>
#include <utility>

namespace {

// Waits for the end of the click that is under way and then calls the note,
// after the click has been handled. Removes itself.
class NachDemKlick : public QObject {
public:
    NachDemKlick(QWidget* dialog, std::function<void()> notiz) : QObject(dialog), notiz_(std::move(notiz))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && !fertig_) {
            fertig_ = true;
            qApp->removeEventFilter(this);
            // The release is delivered after this filter; the note follows it.
            QTimer::singleShot(0, parent(), [n = notiz_] { n(); });
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> notiz_;
    bool fertig_ = false;
};

// Counts up for its lifetime.
struct Zaehlt {
    explicit Zaehlt(int& n) : n_(n) { ++n_; }
    ~Zaehlt() { --n_; }
    Zaehlt(const Zaehlt&) = delete;
    Zaehlt& operator=(const Zaehlt&) = delete;
    int& n_;
};

// Notes for one list whether its selection changed during the mouse press
// under way: that change has run the handler, and the click that ends the
// press must not run it again.
class DruckBeobachter : public QObject {
public:
    explicit DruckBeobachter(QListWidget* liste) : QObject(liste) { liste->viewport()->installEventFilter(this); }
    bool gewaehlt = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            gewaehlt = false;
        return false;
    }
};

}  // namespace

TRechnerDialog::TRechnerDialog(QWidget* parent, const QString& name, const QString& titel,
                               Einstellungen einstellungen)
    : QDialog(parent), einstellungen_(einstellungen), oeffner_(parent ? parent->window() : nullptr)
{
    setObjectName(name);
    setWindowTitle(titel);
}

TRechnerDialog::~TRechnerDialog() = default;

TZahlenEdit* TRechnerDialog::Zahlfeld(const char* name, double startwert, QWidget* eltern)
{
    auto* f = new TZahlenEdit(startwert, eltern ? eltern : this);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

void TRechnerDialog::Feldzeile(QGridLayout* grid, const QString& label, QWidget* feld, const QString& einheit)
{
    const int zeile = grid->rowCount() == 1 && !grid->itemAtPosition(0, 0) && !grid->itemAtPosition(0, 1)
                          ? 0
                          : grid->rowCount();
    QWidget* eltern = grid->parentWidget();
    auto* l = new QLabel(label, eltern);
    l->setBuddy(feld);
    grid->addWidget(l, zeile, 0);
    grid->addWidget(feld, zeile, 1);
    if (!einheit.isEmpty())
        grid->addWidget(new QLabel(einheit, eltern), zeile, 2);
    // Extra width goes to an empty fourth column, so the unit stays beside
    // its field instead of the fields stretching over the dialog.
    grid->setColumnStretch(3, 1);
}

bool TRechnerDialog::FelderLesen(std::initializer_list<Feldwert> felder)
{
    for (const Feldwert& f : felder)
        if (!ZahlAusFeld(f.feld, *f.wert))
            return false;
    return true;
}

void TRechnerDialog::Meldung(const std::string& text, const std::string& feld, Meldungsart art)
{
    switch (art) {
    case Meldungsart::Warnung:
        ZeigeWarnung(this, QText(text));
        break;
    case Meldungsart::Fehler:
        QMessageBox::critical(this, QGuiApplication::applicationDisplayName(), MeldungZeilen(QText(text)));
        break;
    case Meldungsart::Information:
        QMessageBox::information(this, windowTitle(), MeldungZeilen(QText(text)));
        break;
    case Meldungsart::Bestaetigung:
        QMessageBox::question(this, windowTitle(), MeldungZeilen(QText(text)), QMessageBox::StandardButtons(QMessageBox::Ok));
        break;
    }
    if (feld.empty())
        return;
    if (auto* w = findChild<QWidget*>(QString::fromStdString(feld))) {
        w->setFocus(Qt::OtherFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->selectAll();
    }
}

bool TRechnerDialog::Meldung(const Eingabefehler& fehler, Meldungsart art)
{
    if (!fehler)
        return false;
    Meldung(fehler.Meldung, fehler.Feld, art);
    return true;
}

bool TRechnerDialog::Rechnen(const std::function<void()>& rechnung)
{
    return RechnungAbfangen(rechnung, [this](const std::string& text, const std::string& feld) { Meldung(text, feld); });
}

bool TRechnerDialog::Lauf(const Laufvorgaben& vorgaben, const std::function<void()>& lauf)
{
    TLaufrahmen rahmen(this, vorgaben);
    if (!rahmen) {
        Meldung(LaufSperre::Meldung);
        return false;
    }
    std::string text, feld;
    bool ok = false;
    {
        ++laeuft_;
        struct Zaehler {
            int& n;
            ~Zaehler() { --n; }
        } zaehler{laeuft_};
        ok = RechnungAbfangen(lauf, [&](const std::string& t, const std::string& f) {
            text = t;
            feld = f;
        });
        rahmen.Ende();
        // Closing the dialog while the message shows still waits for it.
        if (!ok)
            Meldung(text, feld);
    }
    lauf_beendet();
    return ok;
}

bool TRechnerDialog::Lauf(QAbstractButton* knopf, const std::function<void()>& lauf)
{
    Laufvorgaben v;
    if (knopf)
        v.sperren << knopf;
    return Lauf(v, lauf);
}

bool TRechnerDialog::KeinLaufAktiv()
{
    if (!LaufSperre::LaufAktiv())
        return true;
    Meldung(LaufSperre::Meldung);
    return false;
}

bool TRechnerDialog::nach_dem_lauf_schliessen(int r)
{
    if (laeuft_ == 0)
        return false;
    // Stop the run; the dialog closes when it has ended.
    SimulationAnhalten();
    schliessen_nach_lauf_ = true;
    ergebnis_nach_lauf_ = r;
    return true;
}

void TRechnerDialog::lauf_beendet()
{
    if (laeuft_ > 0 || !schliessen_nach_lauf_)
        return;
    schliessen_nach_lauf_ = false;
    // Closed during the run: close now, from the event loop, once the
    // handler that ran it has returned.
    QTimer::singleShot(0, this, [this, r = ergebnis_nach_lauf_] { done(r); });
}

int TRechnerDialog::GewaehlteZeile(const QListWidget* liste)
{
    if (!liste)
        return -1;
    const QList<QListWidgetItem*> gewaehlt = liste->selectedItems();
    return gewaehlt.isEmpty() ? -1 : liste->row(gewaehlt.first());
}

void TRechnerDialog::BeiWahl(QListWidget* liste, std::function<void()> wahl)
{
    auto* druck = new DruckBeobachter(liste);
    // A press on another entry selects it before the click: the selection
    // runs the handler. The keys select without any click.
    connect(liste, &QListWidget::itemSelectionChanged, this, [this, liste, druck, wahl] {
        if (zeigt_ > 0 || GewaehlteZeile(liste) < 0)
            return;
        druck->gewaehlt = true;
        wahl();
    });
    // A click on the entry chosen already changes no selection.
    connect(liste, &QListWidget::itemClicked, this, [druck, wahl](QListWidgetItem* eintrag) {
        if (!std::exchange(druck->gewaehlt, false) && eintrag && eintrag->isSelected())
            wahl();
    });
}

void TRechnerDialog::KeineWahl(QListWidget* liste)
{
    const QSignalBlocker still(liste);
    liste->clearSelection();
    liste->setCurrentRow(-1);
}

void TRechnerDialog::BeimVerlassen(TZahlenEdit* feld, std::function<void()> pruefung)
{
    connect(feld, &QLineEdit::editingFinished, this, [this, pruefung = std::move(pruefung)] {
        if (QGuiApplication::mouseButtons() == Qt::NoButton)
            pruefung();
        else
            // A click that closed the dialog gets no notice afterwards.
            new NachDemKlick(this, [this, pruefung] {
                if (isVisible())
                    pruefung();
            });
    });
}

void TRechnerDialog::EinstellungenLaden()
{
    if (geladen_)
        return;
    geladen_ = true;
    const Zaehlt zeigt(zeigt_);
    if (einstellungen_ != Einstellungen::Keine) {
        if (einstellungen_ == Einstellungen::WerteUndPosition) {
            if (werte_sektion_.isEmpty())
                LoadFormValuesIni(this);
            else
                LoadFormValues(this, IniDateiPfadQt(), werte_sektion_);
        }
        position_geladen_ = LoadFormPosition(this);
    }
    NachDemLaden();
}

QPoint NebenDemFenster(const QRect& fenster, const QSize& dialog, const QRect& flaeche)
{
    constexpr int abstand = 10;
    // The window's corner as far onto the area as the dialog allows.
    const QPoint nah = EckeInDerFlaeche(fenster.topLeft(), dialog, flaeche);
    const int oben = nah.y();
    const QPoint rechts(fenster.right() + 1 + abstand, oben);
    if (rechts.x() + dialog.width() <= flaeche.right() + 1)
        return rechts;
    const QPoint links(fenster.left() - abstand - dialog.width(), oben);
    if (links.x() >= flaeche.left())
        return links;
    const QPoint unten(nah.x(), fenster.bottom() + 1 + abstand);
    if (unten.y() + dialog.height() <= flaeche.bottom() + 1)
        return unten;
    // No free side: in the screen's lower right corner, but not above the
    // window's top, so the window's caption and menu bar stay free.
    const int tief = std::max(oben, flaeche.bottom() + 1 - dialog.height());
    return QPoint(std::max(flaeche.left(), flaeche.right() + 1 - dialog.width()), tief);
}

QPoint MittigUeberDemFenster(const QRect& fenster, const QSize& dialog, const QRect& flaeche)
{
    const QPoint mitte(fenster.left() + (fenster.width() - dialog.width()) / 2,
                       fenster.top() + (fenster.height() - dialog.height()) / 2);
    return EckeInDerFlaeche(mitte, dialog, flaeche);
}

void TRechnerDialog::erstePosition()
{
    QWidget* haupt = parentWidget() ? parentWidget()->window() : oeffner_.data();
    if (!haupt || !haupt->isVisible())
        return;
    QScreen* bildschirm = haupt->screen();
    if (!bildschirm)
        return;
    // A dialog that was never shown has no frame yet: it gets one like its
    // main window's, and its position is given for the client area, which
    // the window system places exactly, frame or not.
    const QRect rahmen = haupt->geometry().marginsAdded(Fensterrahmen(haupt));
    const QMargins eigen = Fensterrahmen(this);
    const QPoint innen(eigen.left(), eigen.top());
    const QSize rand(eigen.left() + eigen.right(), eigen.top() + eigen.bottom());
    const QSize groesse = testAttribute(Qt::WA_Resized) ? size() : sizeHint().expandedTo(minimumSizeHint());
    const QRect flaeche = bildschirm->availableGeometry();
    const QPoint p = mittig_ ? MittigUeberDemFenster(rahmen, groesse + rand, flaeche)
                             : NebenDemFenster(rahmen, groesse + rand, flaeche);
    setGeometry(QRect(p + innen, groesse));
}

void TRechnerDialog::EinstellungenSpeichern()
{
    if (gespeichert_ || einstellungen_ == Einstellungen::Keine)
        return;
    gespeichert_ = true;
    SaveFormPosition(this);
    if (einstellungen_ == Einstellungen::WerteUndPosition) {
        if (werte_sektion_.isEmpty())
            SaveFormValuesIni(this);
        else
            SaveFormValues(this, IniDateiPfadQt(), werte_sektion_);
    }
}

void TRechnerDialog::showEvent(QShowEvent* e)
{
    // A window restored from the minimised state gets a spontaneous show
    // event: it is no new showing, and nothing of it must be refilled.
    if (e->spontaneous()) {
        QDialog::showEvent(e);
        return;
    }
    bool erstes_mal = false;
    {
        const Zaehlt zeigt(zeigt_);
        BeimZeigen();
        erstes_mal = !geladen_;
        EinstellungenLaden();
    }
    if (erstes_mal)
        breitGenugFuerDenTitel();
    // Without a stored position the dialog opens beside the main window, not
    // over the result table it writes to (or centred on its owner, when it
    // asked for that).
    if (erstes_mal && !position_geladen_)
        erstePosition();
    gespeichert_ = false;
    QDialog::showEvent(e);
    // Once the window manager has framed the window (a restored position,
    // the frame of a window type unlike the main window's), the frame is
    // kept on the screen's free area; also when the dialog loaded its
    // settings before it was shown.
    if (isWindow())
        BeimOeffnenAufDenBildschirm(this);
}

void TRechnerDialog::breitGenugFuerDenTitel() { BreitGenugFuerDenTitel(this); }

void TRechnerDialog::closeEvent(QCloseEvent* e)
{
    if (nach_dem_lauf_schliessen(QDialog::Rejected)) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TRechnerDialog::reject()
{
    if (laeuft_ > 0) {
        // Esc during a run stops it; the dialog stays open.
        SimulationAnhalten();
        return;
    }
    QDialog::reject();
}

void TRechnerDialog::done(int r)
{
    if (nach_dem_lauf_schliessen(r))
        return;
    if (isVisible())
        EinstellungenSpeichern();
    QDialog::done(r);
}

namespace rechner_detail {

void Oeffnen(TRechnerDialog* d, Anzeige anzeige)
{
    if (anzeige == Anzeige::Nichtmodal) {
        EigenesFenster(d);
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->show();
        d->raise();
        d->activateWindow();
        return;
    }
    QPointer<TRechnerDialog> p(d);
    d->exec();
    delete p.data();
}

void FehltMeldungZeigen(QWidget* parent, const std::string& meldung) { ZeigeWarnung(parent, QText(meldung)); }

}  // namespace rechner_detail
