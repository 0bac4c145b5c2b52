/*
 * Builds the dialog for the central body and moves its fields into a THimmelskoerperEingabe and
 * back. A choice, whether clicked or made through SetAuswahl, SetPlanet or SetMond, ends in
 * AuswahlClick, which reads the controls, runs the free function of that name and writes the
 * result back. SetValues passes the fields on at the end of construction and after the checks of
 * okClick. The flag intern_ keeps radio changes made by the program from running the rule on their
 * own.
 */
#include "shell/rechner/zentralkoerper_dialog.hpp"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/zahlenformat.hpp"
#include "shell/settings_store_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/formular_qt.hpp"

THimmelskoerperEingabeForm::THimmelskoerperEingabeForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("HimmelskoerperEingabeForm");
    setWindowTitle("Eingabe Himmelskörper");
    setModal(true);

    Planeten = new QComboBox(this);
    Planeten->setObjectName("Planeten");
    MondBezeichnungen = new QComboBox(this);
    MondBezeichnungen->setObjectName("MondBezeichnungen");
    Masse = new TZahlenEdit(this);
    Masse->setObjectName("Masse");
    Radius = new TZahlenEdit(this);
    Radius->setObjectName("Radius");
    Abstand = new TZahlenEdit(this);
    Abstand->setObjectName("Abstand");
    Bezeichnung = new QLineEdit(this);
    Bezeichnung->setObjectName("Bezeichnung");

    Auswahl = new QGroupBox("Auswahl", this);
    Auswahl->setObjectName("Auswahl");
    auto* raster = new QGridLayout(Auswahl);
    // The order must match the values of Arttype: Eingabe casts a button's index to it, and
    // SetAuswahl, planetenClick and mondClick index the buttons with it.
    const char* texte[] = {"Planet", "Mond", "Freie Eingabe", "Sonne (Mill km)", "Sonne (AE)", "Erde"};
    for (int i = 0; i < 6; ++i) {
        auto* k = new QRadioButton(texte[i], Auswahl);
        raster->addWidget(k, i / 2, i % 2);
        knoepfe_.push_back(k);
        // Switching the choice emits toggled twice, off for the old button and on for the new; the
        // test for `an` runs the rule once.
        connect(k, &QRadioButton::toggled, this, [this](bool an) {
            if (an && !intern_)
                AuswahlClick();
        });
    }

    OkButton = new QPushButton("&Ok", this);
    OkButton->setObjectName("OkButton");
    OkButton->setDefault(true);
    Closebut = new QPushButton("&Abbrechen", this);
    Closebut->setObjectName("Closebut");

    auto* form = new QFormLayout;
    form->addRow("Planet:", Planeten);
    form->addRow("Mond:", MondBezeichnungen);
    form->addRow("Masse:", Masse);
    form->addRow("Radius:", Radius);
    AbstandLabel = new QLabel("Abstand:", this);
    AbstandLabel->setObjectName("AbstandLabel");
    form->addRow(AbstandLabel, Abstand);
    form->addRow("Bezeichnung:", Bezeichnung);
    auto* knopfzeile = new QHBoxLayout;
    knopfzeile->addStretch();
    knopfzeile->addWidget(OkButton);
    knopfzeile->addWidget(Closebut);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(form);
    haupt->addWidget(Auswahl);
    haupt->addLayout(knopfzeile);

    // Creation: factor 1000, the lists, "Erde" in the planet list, the saved
    // fields, then the variables.
    HimmelskoerperErzeugen();
    // Without the flag a radio button restored by LoadFormValuesIni would run AuswahlClick in the
    // middle of loading, message box included.
    intern_ = true;
    for (int i = 0; i < MondAnzahl(); ++i)
        MondBezeichnungen->addItem(QText(MondName(i)));
    MondBezeichnungen->setCurrentIndex(-1);
    for (int i = 0; i < PlanetenAnzahl(); ++i)
        Planeten->addItem(QText(PlanetName(i)));
    // The defaults go in before loading, because a control whose key is missing from the file
    // keeps what it has.
    Planeten->setCurrentIndex(3);
    felderSetzen(THimmelskoerperEingabe{});
    LoadFormValuesIni(this);
    intern_ = false;
    // The restored choice runs its rule as a click would.
    if (Eingabe().Auswahl) {
        // Unlike the member AuswahlClick, this drops the message the rule may return, so building
        // the dialog opens no box for it.
        THimmelskoerperEingabe e = Eingabe();
        ::AuswahlClick(e);  // a restored "Mond" always has its moon
        felderSetzen(e);
    }
    freigaben();
    SetValues();

    // activated comes only from a pick by the user, not from setCurrentIndex; that is why
    // SetPlanet and SetMond call these handlers themselves.
    connect(Planeten, &QComboBox::activated, this, &THimmelskoerperEingabeForm::planetenClick);
    connect(MondBezeichnungen, &QComboBox::activated, this, &THimmelskoerperEingabeForm::mondClick);
    connect(OkButton, &QPushButton::clicked, this, &THimmelskoerperEingabeForm::okClick);
    connect(Closebut, &QPushButton::clicked, this, &QDialog::reject);
}

// Auswahl keeps its initial state when no button is checked. Unreadable numbers arrive here as 0,
// so a caller that must tell them from a real 0 has to ask the fields.
THimmelskoerperEingabe THimmelskoerperEingabeForm::Eingabe() const
{
    THimmelskoerperEingabe e;
    e.Planet = Planeten->currentIndex();
    e.Mond = MondBezeichnungen->currentIndex();
    for (int i = 0; i < knoepfe_.size(); ++i)
        if (knoepfe_[i]->isChecked())
            e.Auswahl = static_cast<Arttype>(i);
    e.Masse = Masse->Value();
    e.Radius = Radius->Value();
    e.Abstand = Abstand->Value();
    e.Bezeichnung = Bezeichnung->text().toStdString();
    return e;
}

void THimmelskoerperEingabeForm::felderSetzen(const THimmelskoerperEingabe& e)
{
    // The former state is put back instead of false, because the constructor calls this with the
    // flag set and still needs it for the load that follows.
    const bool alt = intern_;
    intern_ = true;
    // The fields show the values rounded and keep them whole.
    Masse->SetValueAnzeige(e.Masse, QText(zahlen::FormatExp(e.Masse, 5)));
    Radius->SetValueAnzeige(e.Radius, QText(zahlen::FormatFest(e.Radius, 1, false)));
    Abstand->SetValueAnzeige(e.Abstand, QText(zahlen::FormatFest(e.Abstand, 2, false)));
    Bezeichnung->setText(QText(e.Bezeichnung));
    intern_ = alt;
}

void THimmelskoerperEingabeForm::freigaben()
{
    const bool frei = Eingabe().FelderFrei();
    Masse->setEnabled(frei);
    Radius->setEnabled(frei);
    Abstand->setEnabled(frei);
}

void THimmelskoerperEingabeForm::meldung(const std::string& text)
{
    ZeigeWarnung(this, QText(text));
}

// Checking the button under intern_ and then calling the rule runs it exactly once, even when the
// button was already checked and toggled stays silent. A value without a button is ignored.
void THimmelskoerperEingabeForm::SetAuswahl(Arttype art)
{
    const int i = static_cast<int>(art);
    if (i < 0 || i >= knoepfe_.size())
        return;
    intern_ = true;
    knoepfe_[i]->setChecked(true);
    intern_ = false;
    AuswahlClick();
}

void THimmelskoerperEingabeForm::SetPlanet(int zeile)
{
    Planeten->setCurrentIndex(zeile);
    planetenClick();
}

void THimmelskoerperEingabeForm::SetMond(int zeile)
{
    MondBezeichnungen->setCurrentIndex(zeile);
    mondClick();
}

void THimmelskoerperEingabeForm::AuswahlClick()
{
    THimmelskoerperEingabe e = Eingabe();
    const auto fehler = ::AuswahlClick(e);
    // Fields and enabling are brought up to date before the message, since the box blocks until
    // the user closes it.
    felderSetzen(e);
    freigaben();
    if (fehler)
        meldung(*fehler);
}

// The button must change first, because Eingabe takes the choice from the buttons and not from the
// list used last.
void THimmelskoerperEingabeForm::planetenClick()
{
    intern_ = true;
    knoepfe_[APlanet]->setChecked(true);
    intern_ = false;
    AuswahlClick();
}

void THimmelskoerperEingabeForm::mondClick()
{
    intern_ = true;
    knoepfe_[AMond]->setChecked(true);
    intern_ = false;
    AuswahlClick();
}

void THimmelskoerperEingabeForm::SetValues()
{
    ::SetValues(Eingabe());
}

void THimmelskoerperEingabeForm::okClick()
{
    const THimmelskoerperEingabe e = Eingabe();
    if (const auto fehler = HimmelskoerperPruefen(e)) {
        meldung(*fehler);
        return;
    }
    // The check above saw unreadable text as 0; this one looks at the text itself and stops at the
    // first bad field. The number in x is not used.
    double x = 0;
    if (!ZahlAusFeld(Masse, x) || !ZahlAusFeld(Radius, x) || !ZahlAusFeld(Abstand, x))
        return;
    // The result of the save is not looked at, so the choice takes effect even when the file could
    // not be written.
    SaveFormValuesIni(this);
    SetValues();
    accept();
}

namespace {
// The QPointer turns null when the form is deleted, so the next HimmelskoerperEingabeForm() builds
// a new one and a second HimmelskoerperEingabeFormFreigeben() deletes nothing.
QPointer<THimmelskoerperEingabeForm>& himmelskoerper_form()
{
    static QPointer<THimmelskoerperEingabeForm> i;
    return i;
}
}  // namespace

THimmelskoerperEingabeForm* HimmelskoerperEingabeForm()
{
    if (!himmelskoerper_form())
        himmelskoerper_form() = new THimmelskoerperEingabeForm(nullptr);
    return himmelskoerper_form();
}

void HimmelskoerperEingabeFormFreigeben()
{
    delete himmelskoerper_form().data();
}
