/*
 * Builds the input form for the rate ladder and runs the computation on a click. Values pass from
 * the number fields into a local input struct, through the check, and then into the program's
 * result table. Each stage ends the click early when it fails, so the computation starts with
 * readable and checked numbers.
 */
#include "missions/satellites/datenrate_distanz_dialog.hpp"

#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

// The object name is the settings section of the values.
TDatenrateDistForm::TDatenrateDistForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("DatenrateEntfernung"), QStringLiteral("Datenrate über Entfernung"))
{
    // A default-constructed input struct supplies the start values, so a changed default in the
    // struct also changes the form.
    const DatenrateDistanzEingabe v;
    Startdistanz = Zahlfeld("Startdistanz", v.Startdistanz);
    Enddistanz = Zahlfeld("Enddistanz", v.Enddistanz);
    Referenzdistanz = Zahlfeld("Referenzdistanz", v.Referenzdistanz);
    Referenzdatenrate = Zahlfeld("Referenzdatenrate", v.Referenzdatenrate);
    Abnahmefaktor = Zahlfeld("Abnahmefaktor", v.Abnahmefaktor);
    Geschwindigkeit = Zahlfeld("Geschwindigkeit", v.Geschwindigkeit);
    Mbit = Zahlfeld("Mbit", v.Mbit);
    for (TZahlenEdit* f : {Abnahmefaktor, Geschwindigkeit, Mbit})
        f->SetNachkommastellen(2);

    // Has no parent yet; addLayout below hands it to the dialog's main layout, which then owns it.
    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Startdistanz:"), Startdistanz, QStringLiteral("km"));
    Feldzeile(felder, QStringLiteral("Enddistanz:"), Enddistanz, QStringLiteral("km"));
    Feldzeile(felder, QStringLiteral("Referenzdistanz:"), Referenzdistanz, QStringLiteral("km"));
    Feldzeile(felder, QStringLiteral("Referenzdatenrate"), Referenzdatenrate, QStringLiteral("Bit/s"));
    Feldzeile(felder, QStringLiteral("Abnahmefaktor"), Abnahmefaktor);
    Feldzeile(felder, QStringLiteral("Geschwindigkeit"), Geschwindigkeit, QStringLiteral("km/s"));
    Feldzeile(felder, QStringLiteral("Mbit/Bild"), Mbit);

    BerechnenButton = Knopf(this, "BerechnenButton", QStringLiteral("Berechnen"));
    Button2 = Knopf(this, "Button2", QStringLiteral("Schließen"));
    // Passing the dialog as parent installs this as its layout, so the widgets placed in it become
    // children of the dialog.
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(felder);
    Knopfzeile(haupt, {BerechnenButton, Button2});
    // A fixed dialog border.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    // The lambda drops the result of BerechnenButtonClick, which matters just to code that calls
    // the method directly.
    connect(BerechnenButton, &QPushButton::clicked, this, [this] { BerechnenButtonClick(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::close);
}

bool TDatenrateDistForm::BerechnenButtonClick()
{
    DatenrateDistanzEingabe e;
    // Pairs each field with the struct member it fills; a new input needs an entry here as well as
    // in the constructor, or the computation silently uses the struct's default.
    if (!FelderLesen({{Startdistanz, &e.Startdistanz},
                      {Enddistanz, &e.Enddistanz},
                      {Referenzdistanz, &e.Referenzdistanz},
                      {Referenzdatenrate, &e.Referenzdatenrate},
                      {Abnahmefaktor, &e.Abnahmefaktor},
                      {Geschwindigkeit, &e.Geschwindigkeit},
                      {Mbit, &e.Mbit}}))
        return false;
    // A true result means an error was found, hence the inverted sense compared with FelderLesen
    // and Lauf.
    if (Meldung(DatenrateDistanzPruefen(e)))
        return false;
    // Declared outside the lambda, which fills it by reference, so the note outlives the run and
    // can be shown once Lauf has succeeded.
    std::string hinweis;
    if (!Lauf(BerechnenButton, [&] { hinweis = DatenrateDistanzBerechnen(e, erg::ErgTab()); }))
        return false;
    Hinweis(this, hinweis);
    return true;
}
