/*
 * Builds the widgets of the dialogs and, where a dialog has a check of its own, tests the input
 * before closing. Number fields are made by feld and read back through lesen; the numbers go to
 * functions in eingabe, and an error text that comes back is shown by ZeigeWarnung and leaves the
 * dialog open, otherwise accept follows. TTabelleneingabe, TZeitEingabeForm and
 * TDateneingabeFormular restore their fields at the end of the constructor; the first two save in
 * the destructor, the third in done. TTabelleneingabe also keeps its number of decimals in
 * stellen_, which decides how setzen writes a range back into the fields.
 */
#include "shell/rechner/kleine_dialoge_dialog.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "core/zahlenformat.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/settings_store_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

namespace anwendung {

namespace {
// Makes a number field with its preset value; `parent` owns it, so no dialog deletes its fields.
TZahlenEdit* feld(QWidget* parent, const char* name, double wert)
{
    auto* f = new TZahlenEdit(wert, parent);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

// Shows the value rounded to `stellen` decimals while the field keeps it
// whole: a computed interval such as a tenth of the range must not lose its
// last digits, or the range's last value falls beyond its end.
void zeigen(TZahlenEdit* f, double wert, int stellen)
{
    f->SetValueAnzeige(wert, QString::fromStdString(zahlen::FormatFest(wert, stellen, false)));
}

// Reads one field into `wert`. On false the callers return at once, before anything is computed,
// saved or closed.
bool lesen(TZahlenEdit* f, double& wert)
{
    return ZahlAusFeld(f, wert);
}
}  // namespace

// --- TAuswahlformular ----------------------------------------------------

TAuswahlformular::TAuswahlformular(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Auswahlformular"));
    setWindowTitle(QStringLiteral("Zorbelnauswahl"));
    setWindowFlag(Qt::Tool);
    resize(330, 450);
    liste = new QListWidget(this);
    liste->setObjectName(QStringLiteral("liste"));
    auto* ok = Knopf(this, "OkButton", QStringLiteral("&Ok"), false);
    ok->setDefault(true);
    auto* abbruch = Knopf(this, "CancelButton", QStringLiteral("&Abbruch"), false);
    auto* alle = Knopf(this, "Allcheck", QStringLiteral("&Alle"), false);
    auto* keine = Knopf(this, "KeineButton", QStringLiteral("&Keine"), false);
    auto* umkehren = Knopf(this, "InvertButton", QStringLiteral("&Umkehren"), false);
    // "&Ok" and "&Abbruch" both leave the check marks as they stand. Nothing is undone on
    // cancelling, so the caller has to look at the result of the modal run before using
    // Markierte().
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(alle, &QPushButton::clicked, this, &TAuswahlformular::AlleClick);
    connect(keine, &QPushButton::clicked, this, &TAuswahlformular::KeineClick);
    connect(umkehren, &QPushButton::clicked, this, &TAuswahlformular::UmkehrenClick);
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* b : {alle, keine, umkehren})
        knoepfe->addWidget(b);
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbruch);
    auto* l = new QVBoxLayout(this);
    l->addWidget(liste, 1);
    l->addLayout(knoepfe);
}

// Passing `liste` to the item's constructor appends the item and makes the list its owner. The box
// itself is drawn only because a check state is set, so the unchecked case has to set one too.
void TAuswahlformular::EintragHinzufuegen(const QString& text, bool markiert)
{
    auto* item = new QListWidgetItem(text, liste);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(markiert ? Qt::Checked : Qt::Unchecked);
}

// Collects the texts in list order, not the positions: two checked items with the same text give
// that text twice, and with nothing checked the result is empty.
QStringList TAuswahlformular::Markierte() const
{
    QStringList m;
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->checkState() == Qt::Checked)
            m << liste->item(i)->text();
    return m;
}

void TAuswahlformular::AlleClick()
{
    for (int i = 0; i < liste->count(); ++i)
        liste->item(i)->setCheckState(Qt::Checked);
}

void TAuswahlformular::KeineClick()
{
    for (int i = 0; i < liste->count(); ++i)
        liste->item(i)->setCheckState(Qt::Unchecked);
}

// Tests for Checked alone, so an item in whatever other state becomes checked.
void TAuswahlformular::UmkehrenClick()
{
    for (int i = 0; i < liste->count(); ++i) {
        QListWidgetItem* it = liste->item(i);
        it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

// --- TTabelleneingabe ----------------------------------------------------

TTabelleneingabe::TTabelleneingabe(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tabelleneingabe"));
    setWindowTitle(QStringLiteral("Tabelleneingabe"));
    // The 100s are only the first presets; LoadFormValuesIni at the end of the constructor can
    // replace them, which is why it runs after the fields exist.
    start = feld(this, "start", 100);
    ende = feld(this, "ende", 100);
    intervall = feld(this, "intervall", 100);
    Label1 = new QLabel(QStringLiteral("Startdistanz:"), this);
    Label2 = new QLabel(QStringLiteral("Enddistanz:"), this);
    Label3 = new QLabel(QStringLiteral("Intervall:"), this);
    auto* form = new QFormLayout;
    form->addRow(Label1, start);
    form->addRow(Label2, ende);
    form->addRow(Label3, intervall);
    auto* berechnen = Knopf(this, "Button1", QStringLiteral("Berechnen"), false);
    berechnen->setDefault(true);
    auto* abbrechen = Knopf(this, "Abbrechen", QStringLiteral("Abbrechen"), false);
    auto* s5 = Knopf(this, "Step5", QStringLiteral("5 Werte"), false);
    auto* s10 = Knopf(this, "Step10", QStringLiteral("10 Werte"), false);
    auto* s20 = Knopf(this, "Step20", QStringLiteral("20 Werte"), false);
    connect(berechnen, &QPushButton::clicked, this, &TTabelleneingabe::BerechnenClick);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(s5, &QPushButton::clicked, this, &TTabelleneingabe::Step5Click);
    connect(s10, &QPushButton::clicked, this, &TTabelleneingabe::Step10Click);
    connect(s20, &QPushButton::clicked, this, &TTabelleneingabe::Step20Click);
    auto* schritte = new QHBoxLayout;
    for (QPushButton* b : {s5, s10, s20})
        schritte->addWidget(b);
    auto* unten = new QHBoxLayout;
    unten->addWidget(berechnen);
    unten->addWidget(abbrechen);
    auto* l = new QVBoxLayout(this);
    l->addLayout(form);
    l->addLayout(schritte);
    l->addLayout(unten);
    LoadFormValuesIni(this);
}

// The body runs before Qt deletes the child widgets, so the fields can still be read here. A
// cancelled dialog saves as well, and of several instances the one freed last leaves its values.
TTabelleneingabe::~TTabelleneingabe()
{
    SaveFormValuesIni(this);
}

// Reads without the check that lesen makes, so it suits a caller after "Berechnen" has accepted;
// stepN and BerechnenClick use lesen instead.
eingabe::Bereich TTabelleneingabe::Werte() const
{
    return {start->Value(), ende->Value(), intervall->Value()};
}

// Writes all three fields in the mode held in stellen_. With 3 decimals an interval of 0.0625 is
// still read back as 0.0625 although the field shows fewer digits; in whole numbers a later
// Werte() gives the rounded number.
void TTabelleneingabe::setzen(const eingabe::Bereich& b)
{
    const std::pair<TZahlenEdit*, double> felder[] = {{start, b.start}, {ende, b.ende}, {intervall, b.intervall}};
    for (const auto& [f, wert] : felder) {
        if (stellen_ == 0)
            f->SetValue(wert);  // rounded: the whole number becomes the value
        else
            zeigen(f, wert, stellen_);
    }
}

void TTabelleneingabe::stellen_setzen(int stellen)
{
    // Kept for later calls of setzen, which picks rounding or display by it; without this line the
    // fields would change mode but the next range would still be written in the earlier one.
    stellen_ = stellen;
    for (TZahlenEdit* f : {start, ende, intervall}) {
        // In whole numbers the fields hold the numbers they show, so the
        // table steps through the values the user sees; with decimals they
        // keep the values whole behind the rounded display.
        if (stellen == 0)
            f->SetGerundet(0);
        else
            f->SetNachkommastellen(stellen);
    }
}

void TTabelleneingabe::Digits_0() { stellen_setzen(0); }

void TTabelleneingabe::Digits_2() { stellen_setzen(2); }

void TTabelleneingabe::Digits_3() { stellen_setzen(3); }

// Goes through Werte(), so a field that is not a number takes part as 0 and setzen then writes
// that 0 out.
void TTabelleneingabe::Swap()
{
    eingabe::Bereich b = Werte();
    eingabe::Swap(b);
    setzen(b);
}

// Serves the buttons for 5, 10 and 20 values: StepN works on a copy of the range and setzen shows
// the outcome. The dialog stays open, so the user can still change the fields before "Berechnen".
// All three fields have to be readable, the interval included.
void TTabelleneingabe::stepN(int n)
{
    eingabe::Bereich b;
    if (!lesen(start, b.start) || !lesen(ende, b.ende) || !lesen(intervall, b.intervall))
        return;
    eingabe::StepN(b, n);
    // Has to come before setzen, otherwise an interval that is no number would overwrite the one
    // in the field.
    if (intervall_fehlt(b))
        return;
    setzen(b);
}

bool TTabelleneingabe::intervall_fehlt(const eingabe::Bereich& b)
{
    // The label names the interval as the caller calls it ("Schrittweite
    // (Tage)"); the fields keep what they hold.
    QString name = Label3->text().trimmed();
    // The label text is trimmed first so that a blank after the colon does not hide it:
    // "Intervall: " becomes "Intervall", ready to stand inside a sentence.
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    const auto fehler = eingabe::IntervallFehler(b, name.toStdString());
    if (!fehler)
        return false;
    ZeigeWarnung(this, QString::fromStdString(*fehler));
    return true;
}

// Works on a copy of the range in a fixed order: read, let Berechnen adjust it, reject an interval
// that is no number, show the adjusted range, test it as a whole, close. Up to setzen a return
// leaves the fields untouched.
void TTabelleneingabe::BerechnenClick()
{
    eingabe::Bereich b;
    if (!lesen(start, b.start) || !lesen(ende, b.ende) || !lesen(intervall, b.intervall))
        return;
    const bool zehntel = eingabe::Berechnen(b);
    if (intervall_fehlt(b))
        return;
    // Has to run before setzen. In whole-number mode an interval of 0.5 would otherwise be rounded
    // as it is written and the fraction lost; with 3 decimals the field keeps it. The mode stays
    // at 3 decimals afterwards.
    if (zehntel)
        stellen_setzen(3);
    setzen(b);
    // The adjusted range is already in the fields here, so after a refusal the user sees and
    // corrects the values the message is about.
    if (auto fehler = eingabe::BereichFehler(b.start, b.ende, b.intervall)) {
        ZeigeWarnung(this, QString::fromStdString(*fehler));
        return;
    }
    accept();
}

// --- TZeitEingabeForm ----------------------------------------------------

TZeitEingabeForm::TZeitEingabeForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ZeitEingabeForm"));
    setWindowTitle(QStringLiteral("ZeitEingabeForm"));
    Jahre = feld(this, "Jahre", 0);
    Monate = feld(this, "Monate", 0);
    Tage = feld(this, "Tage", 0);
    Stunden = feld(this, "Stunden", 0);
    Minuten = feld(this, "Minuten", 0);
    Sekunden = feld(this, "Sekunden", 0);
    // Neither Bahnpunkt nor Kreisbahncheck enters into `zeit`; OkClick leaves both for the caller
    // to read.
    Bahnpunkt = feld(this, "Bahnpunkt", 0);
    Kreisbahncheck = new QCheckBox(QStringLiteral("Kreisbahn"), this);
    Kreisbahncheck->setObjectName(QStringLiteral("Kreisbahncheck"));
    auto* links = new QFormLayout;
    links->addRow(QStringLiteral("Jahre:"), Jahre);
    links->addRow(QStringLiteral("Monate:"), Monate);
    links->addRow(QStringLiteral("Tage:"), Tage);
    auto* rechts = new QFormLayout;
    rechts->addRow(QStringLiteral("Stunden:"), Stunden);
    rechts->addRow(QStringLiteral("Minuten:"), Minuten);
    rechts->addRow(QStringLiteral("Sekunden:"), Sekunden);
    // There is no cancel button. Esc or closing the window rejects, and `zeit` then keeps its
    // earlier value, 0 in a new dialog.
    auto* ok = Knopf(this, "Button1", QStringLiteral("&Ok"), false);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TZeitEingabeForm::OkClick);
    auto* spalten = new QHBoxLayout;
    spalten->addLayout(links);
    spalten->addLayout(rechts);
    auto* unten = new QFormLayout;
    Bahnpunktlabel = new QLabel(QStringLiteral("Ein Bahnpunkt:"), this);
    Bahnpunktlabel->setObjectName(QStringLiteral("Bahnpunktlabel"));
    unten->addRow(Bahnpunktlabel, Bahnpunkt);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Kreisbahncheck);
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    auto* l = new QVBoxLayout(this);
    l->addLayout(spalten);
    l->addLayout(unten);
    l->addLayout(knoepfe);
    LoadFormValuesIni(this);
}

// Saves however the dialog was closed, while the child fields still exist.
TZeitEingabeForm::~TZeitEingabeForm()
{
    SaveFormValuesIni(this);
}

// Reads the six parts from left to right and stops at the first one that cannot be read, so the
// sum is formed from complete input only.
void TZeitEingabeForm::OkClick()
{
    double j = 0, m = 0, t = 0, h = 0, mi = 0, s = 0;
    if (!lesen(Jahre, j) || !lesen(Monate, m) || !lesen(Tage, t) || !lesen(Stunden, h) || !lesen(Minuten, mi) ||
        !lesen(Sekunden, s))
        return;
    const double summe = eingabe::ZeitInSekunden(j, m, t, h, mi, s);
    if (auto fehler = eingabe::ZeitFehler(summe)) {
        ZeigeWarnung(this, QString::fromStdString(*fehler));
        return;
    }
    // Set only after ZeitFehler has raised no objection; a refused sum never reaches the caller
    // through `zeit`.
    zeit = summe;
    accept();
}

// --- TDateneingabeFormular -----------------------------------------------

TDateneingabeFormular::TDateneingabeFormular(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DateneingabeFormular"));
    setWindowTitle(QStringLiteral("Dateneingabe"));
    Start = feld(this, "Start", 200);
    Ende = feld(this, "Ende", 35800);
    Schrittweite = feld(this, "Schrittweite", 1000);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Startwert:"), Start);
    form->addRow(QStringLiteral("Endwert:"), Ende);
    form->addRow(QStringLiteral("Schrittweite:"), Schrittweite);
    Option = new QGroupBox(QStringLiteral("Was verändern"), this);
    Option->setObjectName(QStringLiteral("Option"));
    OptionGruppe = new QButtonGroup(this);
    auto* ol = new QVBoxLayout(Option);
    int nr = 0;
    for (const char* t : {"Startbahn Peripunkt", "Startbahn Apopunkt", "Startbahn Inklination"}) {
        auto* rb = new QRadioButton(QString::fromUtf8(t), Option);
        // The explicit ids count from 0, so OptionIndex() equals the position of the choice.
        // Without them Qt would hand out negative ids.
        OptionGruppe->addButton(rb, nr++);
        ol->addWidget(rb);
    }
    OptionGruppe->button(0)->setChecked(true);
    auto* ok = Knopf(this, "Button1", QStringLiteral("&Ok"), false);
    ok->setDefault(true);
    auto* abbrechen = Knopf(this, "Button2", QStringLiteral("&Abbrechen"), false);
    connect(ok, &QPushButton::clicked, this, &TDateneingabeFormular::OkClick);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* oben = new QHBoxLayout;
    oben->addLayout(form);
    oben->addWidget(Option);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    auto* l = new QVBoxLayout(this);
    l->addLayout(oben);
    l->addLayout(knoepfe);
    LoadFormValuesIni(this);
}

// Gives -1 when no button is checked; OptionenSetzen relies on that.
int TDateneingabeFormular::OptionIndex() const
{
    return OptionGruppe->checkedId();
}

// Keeps the choice by position, not by text. If the third entry (2) was checked and three new ones
// come, the new third is checked; with two new ones 2 < 2 fails and the first is taken. An empty
// list leaves no button, and the null test at the end skips the checking.
void TDateneingabeFormular::OptionenSetzen(const QStringList& eintraege)
{
    const int vorher = OptionIndex();
    // buttons() returns a list of its own, so taking buttons out of the group does not disturb the
    // loop; deleting a button also removes it from the layout.
    for (QAbstractButton* b : OptionGruppe->buttons()) {
        OptionGruppe->removeButton(b);
        delete b;
    }
    // Counts on the QVBoxLayout that the constructor gave Option. With a layout of another type
    // the cast would yield null and addWidget would crash.
    auto* ol = qobject_cast<QVBoxLayout*>(Option->layout());
    int nr = 0;
    for (const QString& t : eintraege) {
        auto* rb = new QRadioButton(t, Option);
        OptionGruppe->addButton(rb, nr++);
        ol->addWidget(rb);
    }
    if (QAbstractButton* b = OptionGruppe->button(vorher >= 0 && vorher < nr ? vorher : 0))
        b->setChecked(true);
}

// Only tests the range; the fields are not rewritten, so the caller reads exactly what the user
// typed.
void TDateneingabeFormular::OkClick()
{
    double s = 0, e = 0, w = 0;
    if (!lesen(Start, s) || !lesen(Ende, e) || !lesen(Schrittweite, w))
        return;
    if (auto fehler = eingabe::BereichFehler(s, e, w)) {
        ZeigeWarnung(this, QString::fromStdString(*fehler));
        return;
    }
    accept();
}

// accept and reject both end here, so cancelling saves too. A dialog that is freed without having
// been closed saves nothing.
void TDateneingabeFormular::done(int r)
{
    // Saves when it closes; callers read the fields right after the modal
    // run and free the dialog themselves.
    SaveFormValuesIni(this);
    // The base call hides the dialog, sets the result and ends the modal run; without it the
    // dialog would stay open.
    QDialog::done(r);
}

// --- TZeiteingabeWinkeleingabeForm ---------------------------------------

TZeiteingabeWinkeleingabeForm::TZeiteingabeWinkeleingabeForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ZeiteingabeWinkeleingabeForm"));
    setWindowTitle(QStringLiteral("Endentfernung berechnen"));
    // Nothing is restored or saved in this dialog, so a new one begins with these two values.
    Winkel = feld(this, "Winkel", 120);
    Zeit = feld(this, "Zeit", 3000);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Winkel über Horizont: [°]"), Winkel);
    form->addRow(QStringLiteral("Zeitdauer [s]"), Zeit);
    auto* l = new QVBoxLayout(this);
    l->addLayout(form);
    auto* ok = OkAbbrechen(this, l, QStringLiteral("Berechnen"), QStringLiteral("&Abbrechen"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// --- TDatumswahlDialog ---------------------------------------------------

TDatumswahlDialog::TDatumswahlDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DatumswahlDialog"));
    setWindowTitle(QStringLiteral("Datum eingeben"));
    // Today is taken when the dialog is built, not when it is shown; an instance kept past
    // midnight still holds the earlier date.
    Datum = new QDateEdit(QDate::currentDate(), this);
    Datum->setObjectName(QStringLiteral("Datum"));
    Datum->setCalendarPopup(true);
    Datum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    auto* ok = Knopf(this, "Button1", QStringLiteral("&ok"), false);
    ok->setDefault(true);
    auto* abbrechen = Knopf(this, "Button2", QStringLiteral("Abbrechen"), false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Datum);
    l->addLayout(knoepfe);
    // Fits the window to its contents first; called after the step for the title, it could shrink
    // the window again.
    adjustSize();
    BreitGenugFuerDenTitel(this);
}

}  // namespace anwendung
