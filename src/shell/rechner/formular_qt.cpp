/*
 * Builds the form parts the calculator dialogs share, runs the file dialogs and notes, and keeps
 * track of the program's own top-level windows. Radio buttons are known by index only: Radiogruppe
 * creates them in entry order, and the helpers that read, set, clear or watch a group look them up
 * again as its direct children. The window functions share one list of guarded pointers, which
 * EigenesFenster fills, Anwendungsfenster reads and AnwendungsfensterFreigeben empties.
 */
#include "shell/rechner/formular_qt.hpp"

#include "platform/ordner.hpp"
#include "shell/rechner/frage_box_dialog.hpp"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpacerItem>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// Gives the buttons in the order they were created, which makes a position in this list the same
// index as the entry's in Radiogruppe. Radio buttons nested deeper in the group are left out, as
// they would shift the indices.
QList<QRadioButton*> knoepfe(const QGroupBox* gruppe)
{
    return gruppe->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

QString bericht_datei_waehlen(QWidget* parent, const QString& vorschlag)
{
    // The folder part of the proposal goes in here and only the bare file name into selectFile
    // below.
    QFileDialog dlg(parent, QString(), QFileInfo(vorschlag).absolutePath());
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    const QString html = QStringLiteral("HTML (*.html)");
    dlg.setNameFilters({QStringLiteral("Zorbelndaten (*.qivdat)"), html, QStringLiteral("Ini Dateien (*.ini)")});
    dlg.selectNameFilter(html);
    // A name typed without an extension gets this one: "bahn" is returned as "bahn.html".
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
    // With this mode the dialog does not accept a typed name that does not exist, so the caller
    // gets an existing file or an empty string.
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setLabelText(QFileDialog::Accept, QStringLiteral("Öffnen"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().first();
}

QString datei_speichern_waehlen(QWidget* parent, const QString& filter, const QString& endung)
{
    // Takes no proposed name, unlike the report dialog: it starts in the data folder, and `endung`
    // completes a name typed without an extension.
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
    // Sets both flags on each button, so whatever Knopf was given for auto default is overridden
    // here. A caller that wants another setting has to make it after this call.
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
    // The menu is a child of the button and is freed with it; Menueintrag relies on it being
    // there.
    k->setMenu(new QMenu(k));
    return k;
}

QAction* Menueintrag(QPushButton* menuknopf, const char* name, const QString& text, std::function<void()> aktion)
{
    QAction* a = menuknopf->menu()->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    // The button is the context object, so the connection ends with it. The lambda drops the
    // "checked" argument of the signal, as `aktion` takes none.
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
    // The height is estimated from the font, with 4 pixels added per row: a font height of 16 and
    // 6 rows with a frame of 1 give 20 * 6 + 2 = 122 pixels. Longer lists scroll.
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
    // Rounded up, so that the last column may stay short: 5 entries in 2 columns give (5 + 1) / 2
    // = 3 rows, and entry 3 goes to row 0 of column 1. Few entries can leave columns unused: 4
    // entries in 3 columns give 2 rows and fill just 2 columns. Without entries it is 0, but then
    // the loop with the division does not run.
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
    // The literals are read as UTF-8, so umlauts in captions come through.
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

// An index outside the group leaves the choice as it is; -1 therefore does not clear it, which is
// what RadioLeeren is for. Setting the button that is already checked emits no signal, so a
// BeiRadioWahl handler is not called then.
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

// A change of choice emits `toggled` twice, from the button switched off and from the one switched
// on; only the second is passed on, so `wahl` runs once per change. RadioLeeren only switches off
// and does not call it.
void BeiRadioWahl(QGroupBox* gruppe, std::function<void(int)> wahl)
{
    const QList<QRadioButton*> k = knoepfe(gruppe);
    for (int i = 0; i < k.size(); ++i)
        QObject::connect(k[i], &QRadioButton::toggled, gruppe, [wahl, i](bool an) {
            if (an)
                wahl(i);
        });
}

// Qt emits `clicked` after the button's state has changed, so `klick` finds the new choice in
// RadioIndex, and a BeiRadioWahl handler has already run.
void BeiRadioKlick(QGroupBox* gruppe, std::function<void(int)> klick)
{
    const QList<QRadioButton*> k = knoepfe(gruppe);
    for (int i = 0; i < k.size(); ++i)
        QObject::connect(k[i], &QRadioButton::clicked, gruppe, [klick, i] { klick(i); });
}

void Hinweis(QWidget* eltern, const std::string& text)
{
    if (text.empty())
        return;
    QMessageBox::information(eltern, eltern ? eltern->windowTitle() : QString(), MeldungZeilen(QText(text)));
}

namespace {
// The guards turn null when a window is destroyed elsewhere, so the list never holds a dangling
// pointer, only empty entries that its users must skip.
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
    // Without a parent no other widget frees the window any more; the list below is what lets the
    // program's end find it. setParent also hides a widget, hence the call before showing.
    fenster->setParent(nullptr, art);
    auto& liste = eigene_fenster();
    // Drops the entries of windows destroyed meanwhile, so the list does not grow with each window
    // opened. A window passed twice is listed once.
    liste.removeAll(QPointer<QWidget>());
    if (!liste.contains(fenster))
        liste.append(fenster);
}

// The pointers returned are plain ones: they hold only until a window is destroyed, so a caller
// that closes windows in a loop needs guards of its own.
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

// The width the caption needs: its bold text beside the icon and the window
// buttons, at most the screen's width.
int titelbreite(const QWidget* fenster)
{
    // Measured in the widget's own font made bold, as the caption's real font belongs to the
    // window manager. A text 300 pixels wide needs 300 + 140 = 440, or 400 on a screen with 400
    // free.
    QFont fett = fenster->font();
    fett.setBold(true);
    constexpr int knoepfe_und_rand = 140;
    const int noetig = QFontMetrics(fett).horizontalAdvance(fenster->windowTitle()) + knoepfe_und_rand;
    const QScreen* bildschirm = fenster->screen();
    return bildschirm ? std::min(noetig, bildschirm->availableGeometry().width()) : noetig;
}

}  // namespace

// Measures the title at this moment, so it must be set before; a window already wide enough keeps
// its size.
void BreitGenugFuerDenTitel(QWidget* fenster)
{
    const int noetig = titelbreite(fenster);
    if (fenster->width() < noetig)
        fenster->resize(noetig, fenster->height());
}

void PlatzFuerDenTitel(QBoxLayout* haupt, QWidget* fenster)
{
    // A spacer of height 0 with a fixed width: it keeps the layout at least this wide. The width
    // is taken once, so the title must be set before and a later one is not followed.
    haupt->addSpacerItem(new QSpacerItem(titelbreite(fenster), 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
}
