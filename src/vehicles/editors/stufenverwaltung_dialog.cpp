/*
 * Puts a TStufenverwaltungModell on screen and turns clicks into calls on it. A click handler
 * first lets lesen() carry the fields into the model's eingaben, then lets the model act, and ends
 * with zeigen(), which writes the model back into the widgets. Because zeigen() overwrites the
 * fields, leaving out lesen() would lose what the user typed. Where rows may be added, removed or
 * moved, namen_fuellen() rebuilds the name list in between. done() saves the lists and drops the
 * selection but leaves the input fields alone, so a caller can still fetch them with
 * EingabenLesen() after exec() has returned.
 */
#include "vehicles/editors/stufenverwaltung_dialog.hpp"

#include <QCloseEvent>
#include <QEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/zahlenformat.hpp"
#include "shell/rechner/frage_box_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/model/zorbelnio.hpp"
#include "shell/rechner/formular_qt.hpp"

using stufenverwaltung::TStufenverwaltungModell;

namespace {
// The fields show a decimal comma, so a text such as 2.5 is shown as 2,5.
QString zahl(double v) { return QText(zahlen::FloatToStr(v)).replace('.', ','); }
}  // namespace

// Hands out a reference to one function object shared by all instances, so assigning to it
// replaces the message box everywhere.
std::function<int(QWidget*, const QString&)>& Tstufenverwaltung::Frage()
{
    static std::function<int(QWidget*, const QString&)> f = [](QWidget* p, const QString& text) {
        const FrageAntwort a = FrageBox(p, "Stufenverwaltung", text, true);
        // Whatever is neither Ja nor Nein becomes 2, which NameClick() passes to the model as
        // Abbruch.
        return a == FrageAntwort::Ja ? 0 : a == FrageAntwort::Nein ? 1 : 2;
    };
    return f;
}

Tstufenverwaltung::Tstufenverwaltung(QWidget* parent) : QDialog(parent)
{
    setObjectName("stufenverwaltung");
    setWindowTitle("Stufenverwaltung");

    Auswahl = new QComboBox(this);
    Auswahl->setObjectName("Auswahl");
    // The file table is read from entry 1 while combo rows start at 0, so list k sits in row k -
    // 1.
    for (int k = 1; k <= Stufenlistenzahl; ++k)
        Auswahl->addItem(Stufenlistendateien[static_cast<std::size_t>(k)]);
    // A combo box selects its first entry as soon as it is filled; -1 takes that back.
    Auswahl->setCurrentIndex(-1);
    Bezeichnung = new QListWidget(this);
    Bezeichnung->setObjectName("Bezeichnung");
    Stufennname = new QLineEdit(this);
    Stufennname->setObjectName("Stufennname");
    voll = new TZahlenEdit(0.0, this);
    voll->setObjectName("voll");
    leer = new TZahlenEdit(0.0, this);
    leer->setObjectName("leer");
    impuls = new TZahlenEdit(0.0, this);
    impuls->setObjectName("impuls");

    AddButton = new QPushButton("Add", this);
    DelButton = new QPushButton("Del", this);
    EditButton = new QPushButton("Edit", this);
    VorherigeButton = new QPushButton("▲", this);
    VorherigeButton->setToolTip("Vorherige Stufe");
    NaechsteButton = new QPushButton("▼", this);
    NaechsteButton->setToolTip("Nächste Stufe");
    auto* sortieren = new QPushButton("&Sortieren", this);
    OkButton = new QPushButton("OK", this);
    AbbrechenButton = new QPushButton("Abbrechen", this);
    // Buttons in a dialog are auto-default, so Enter would press whichever has the focus. With
    // this switched off for the others, Enter goes to OK.
    for (QPushButton* b : {AddButton, DelButton, EditButton, VorherigeButton, NaechsteButton, sortieren, AbbrechenButton})
        b->setAutoDefault(false);

    auto* links = new QFormLayout;
    links->addRow("Kategorie:", Auswahl);
    links->addRow("Bezeichnung:", Bezeichnung);
    auto* rechts = new QFormLayout;
    rechts->addRow("Name:", Stufennname);
    rechts->addRow("Vollmasse:", voll);
    rechts->addRow("Leermasse:", leer);
    rechts->addRow("Spez. Impuls:", impuls);
    auto* reihe1 = new QHBoxLayout;
    for (QPushButton* b : {AddButton, DelButton, EditButton, VorherigeButton, NaechsteButton})
        reihe1->addWidget(b);
    rechts->addRow(reihe1);
    rechts->addRow(sortieren);
    auto* oben = new QHBoxLayout;
    oben->addLayout(links, 1);
    oben->addLayout(rechts, 1);
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(OkButton);
    unten->addWidget(AbbrechenButton);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addLayout(unten);

    // activated is sent for a choice by the user, not for setCurrentIndex() in zeigen().
    connect(Auswahl, &QComboBox::activated, this, &Tstufenverwaltung::KategorieClick);
    connect(Bezeichnung, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { NameClick(Bezeichnung->row(it)); });
    connect(EditButton, &QPushButton::clicked, this, &Tstufenverwaltung::EditClick);
    connect(AddButton, &QPushButton::clicked, this, &Tstufenverwaltung::AddClick);
    connect(DelButton, &QPushButton::clicked, this, &Tstufenverwaltung::DelClick);
    connect(VorherigeButton, &QPushButton::clicked, this, &Tstufenverwaltung::VorherigeClick);
    connect(NaechsteButton, &QPushButton::clicked, this, &Tstufenverwaltung::NaechsteClick);
    connect(sortieren, &QPushButton::clicked, this, &Tstufenverwaltung::SortierenClick);
    connect(OkButton, &QPushButton::clicked, this, [this] {
        // Okay must be set before accept(), because the caller looks at it once exec() returns.
        Okay = true;
        accept();
    });
    connect(AbbrechenButton, &QPushButton::clicked, this, [this] {
        Okay = false;
        // The result is ignored, so a field that is not a number cannot hold up the cancel; the
        // model then keeps its former inputs.
        lesen();
        modell_.Verwerfen();
        reject();
    });
    zeigen();
}

bool Tstufenverwaltung::lesen()
{
    // The values are gathered in a local and handed over only when all three numbers are readable.
    // If leer fails, the voll already read is dropped with it and the model stays as it was. The
    // || stops at the first bad field, so the user gets one box, not three.
    stufenverwaltung::Eingaben e;
    e.Name = Stufennname->text().toStdString();
    if (!ZahlAusFeld(voll, e.Voll) || !ZahlAusFeld(leer, e.Leer) || !ZahlAusFeld(impuls, e.Impuls))
        return false;
    modell_.eingaben = e;
    return true;
}

void Tstufenverwaltung::namen_fuellen()
{
    // clear() also drops the current row, so callers must follow with zeigen() or knoepfe(), which
    // set it again from the model.
    Bezeichnung->clear();
    for (const std::string& n : modell_.Namen())
        Bezeichnung->addItem(QText(n));
}

void Tstufenverwaltung::zeigen()
{
    // While this is set, KategorieClick() returns at once, so filling the widgets cannot start a
    // change of category.
    intern_ = true;
    Auswahl->setCurrentIndex(modell_.Kategorie());
    if (Bezeichnung->count() != static_cast<int>(modell_.Namen().size()))
        namen_fuellen();
    // With equal counts the items stay and only rows whose text differs are rewritten. This is why
    // EditClick() gets by without namen_fuellen().
    const auto namen = modell_.Namen();
    for (int i = 0; i < Bezeichnung->count() && i < static_cast<int>(namen.size()); ++i)
        if (Bezeichnung->item(i)->text() != QText(namen[static_cast<std::size_t>(i)]))
            Bezeichnung->item(i)->setText(QText(namen[static_cast<std::size_t>(i)]));
    Stufennname->setText(QText(modell_.eingaben.Name));
    voll->setText(zahl(modell_.eingaben.Voll));
    leer->setText(zahl(modell_.eingaben.Leer));
    impuls->setText(zahl(modell_.eingaben.Impuls));
    knoepfe();
    intern_ = false;
}

void Tstufenverwaltung::knoepfe()
{
    Bezeichnung->setCurrentRow(modell_.Oldindex());
    NaechsteButton->setEnabled(modell_.NaechsteFrei());
    VorherigeButton->setEnabled(modell_.VorherigeFrei());
    EditButton->setEnabled(modell_.EditFrei());
    DelButton->setEnabled(modell_.DelFrei());
}

void Tstufenverwaltung::Selectlist(int kategorie)
{
    // Cleared before showing, so an earlier OK is not taken for this one when the dialog is closed
    // by its close box.
    Okay = false;
    // Categories count from 1 and combo rows from 0: category 3 selects row 2. Values outside the
    // range leave the choice alone.
    if (kategorie >= 1 && kategorie <= Stufenlistenzahl)
        modell_.KategorieClick(kategorie - 1);
    modell_.Selectlist();
    namen_fuellen();
    zeigen();
    setModal(true);
    exec();
}

void Tstufenverwaltung::EingabenSetzen(double v, double l, double i)
{
    // Keeps the typed name, which zeigen() would otherwise replace with the model's older one.
    lesen();
    modell_.eingaben.Voll = v;
    modell_.eingaben.Leer = l;
    modell_.eingaben.Impuls = i;
    zeigen();
}

// Reads the fields anew; on failure the three outputs are not touched.
bool Tstufenverwaltung::EingabenLesen(double& v, double& l, double& i)
{
    if (!lesen())
        return false;
    v = modell_.eingaben.Voll;
    l = modell_.eingaben.Leer;
    i = modell_.eingaben.Impuls;
    return true;
}

void Tstufenverwaltung::KategorieClick(int k)
{
    if (intern_)
        return;
    lesen();
    modell_.KategorieClick(k);
    namen_fuellen();
    zeigen();
}

void Tstufenverwaltung::NameClick(int i)
{
    if (!lesen())
        return;
    // The model asks through this callback when it needs a decision. Qt has already highlighted
    // the clicked row, and the zeigen() that follows moves the highlight back if the model's
    // Oldindex() did not go along.
    modell_.NameClick(i, [this](const std::string& frage) {
        const int a = Frage()(this, QText(frage));
        return a == 0 ? TStufenverwaltungModell::Antwort::Ja
                      : a == 1 ? TStufenverwaltungModell::Antwort::Nein : TStufenverwaltungModell::Antwort::Abbruch;
    });
    zeigen();
}

void Tstufenverwaltung::EditClick()
{
    if (!lesen())
        return;
    modell_.Edit();
    zeigen();
}

void Tstufenverwaltung::AddClick()
{
    if (!lesen())
        return;
    if (const auto fehler = modell_.Add()) {
        QMessageBox::critical(this, "Stufenverwaltung", QText(*fehler));
        // Returning before zeigen() leaves the typed inputs in place for another try.
        return;
    }
    namen_fuellen();
    zeigen();
}

void Tstufenverwaltung::DelClick()
{
    // An unreadable number does not prevent the deletion; zeigen() then restores the model's last
    // inputs.
    lesen();
    modell_.Del();
    namen_fuellen();
    zeigen();
}

void Tstufenverwaltung::VorherigeClick()
{
    if (!lesen())
        return;
    modell_.Vorherige();
    zeigen();
}

void Tstufenverwaltung::NaechsteClick()
{
    if (!lesen())
        return;
    modell_.Naechste();
    zeigen();
}

void Tstufenverwaltung::SortierenClick()
{
    lesen();
    modell_.Sortieren();
    namen_fuellen();
    zeigen();
}

void Tstufenverwaltung::speichern_beim_schliessen()
{
    // Closing in any way writes the lists that were changed (only those).
    for (const Meldung& m : StufenlistenSpeichern())
        QMessageBox::critical(this, "Stufenverwaltung", QText(m.Text));
}

void Tstufenverwaltung::done(int r)
{
    speichern_beim_schliessen();
    // Saving sorted the changed lists: the name list is shown again in the
    // new order and no stage stays selected, so no later "Edit" stores the
    // inputs into a stage that has moved. The inputs stay for the caller.
    modell_.Selectlist();
    namen_fuellen();
    // knoepfe() instead of zeigen(), because the latter would overwrite the input fields.
    knoepfe();
    // Comes last, since it hides the dialog and ends exec(); by then the lists are saved and the
    // selection is gone.
    QDialog::done(r);
}

bool Tstufenverwaltung::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        const auto namen = modell_.Namen();
        // Different counts settle the matter and skip the loop, which itself stops at the first
        // differing name.
        bool gleich = Bezeichnung->count() == static_cast<int>(namen.size());
        for (int i = 0; gleich && i < Bezeichnung->count(); ++i)
            gleich = Bezeichnung->item(i)->text() == QText(namen[static_cast<std::size_t>(i)]);
        if (!gleich) {
            modell_.Selectlist();
            namen_fuellen();
            knoepfe();
        }
    }
    return QDialog::event(e);
}

void StufenverwaltungZeigen(QWidget* parent)
{
    // Closing only hides the instance, so it is used again next time. If its parent deletes it,
    // the QPointer turns null and a new one is made, where a plain pointer would dangle.
    static QPointer<Tstufenverwaltung> instanz;
    if (!instanz) {
        instanz = new Tstufenverwaltung(parent);
        EigenesFenster(instanz);
    }
    instanz->Okay = false;
    instanz->show();
    instanz->raise();
}
