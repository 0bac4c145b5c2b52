/*
 * Builds the input dialog, restores its stored values and then fills both planet lists from the
 * planet table. The Ok button reads the day range, has the inputs checked and closes the dialog
 * only when nothing is wrong; Cancel rejects it directly.
 */
#include "missions/transfer_costs/startfenster_dialog.hpp"

#include "missions/transfer_costs/startfenster.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TStartfensterForm::TStartfensterForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("StartfensterForm"), QStringLiteral("Startfenster auchen"))
{
    // Both date fields share this setup, so they start on the same day, 5 April 2018, until stored
    // values replace it.
    auto datum = [this](const char* name) {
        auto* d = new QDateEdit(QDate(2018, 4, 5), this);
        d->setObjectName(QString::fromLatin1(name));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        return d;
    };
    Startdatum = datum("Startdatum");
    Ankunftsdatum = datum("Ankunftsdatum");
    Zeitdifferenz = Zahlfeld("Zeitdifferenz", 1);
    Startplanet = Auswahl(this, "Startplanet", {}, -1);
    Ankunftsplanet = Auswahl(this, "Ankunftsplanet", {}, -1);
    RadioGroup1 = Radiogruppe(this, "RadioGroup1", QStringLiteral("Modus"),
                              {"Variiere Startdatum (Diagramm)", "Variiere Enddatum (Diagramm)",
                               "Suche Optimum für Startgeschwindigkeit", "Suche Optimum für Ankunftsgeschwindigkeit",
                               "Suche Optimum für Start und Ankunft"},
                              -1);
    Button1 = Knopf(this, "Button1", QStringLiteral("&Ok"), false);
    Button2 = Knopf(this, "Button2", QStringLiteral("&Abbrechen"), false);

    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Startdatum:"), Startdatum);
    Feldzeile(felder, QStringLiteral("Ankunftsdatum:"), Ankunftsdatum);
    Feldzeile(felder, QStringLiteral("+/- Tage:"), Zeitdifferenz);
    Feldzeile(felder, QStringLiteral("Startplanet"), Startplanet);
    Feldzeile(felder, QStringLiteral("Anbkunftsplanet:"), Ankunftsplanet);
    auto* oben = new QHBoxLayout;
    oben->addLayout(felder);
    oben->addWidget(RadioGroup1);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    Knopfzeile(haupt, {Button1, Button2});
    // The fixed size constraint ties the dialog to the size its layout asks for, so the user
    // cannot resize it.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &TStartfensterForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    // Must come after the fields are created, because it restores values into them.
    EinstellungenLaden();
    // The lists are filled after the values were restored, so they start
    // without a choice.
    for (QComboBox* liste : {Startplanet, Ankunftsplanet}) {
        // Clearing first keeps entries from doubling if the list already holds some.
        liste->clear();
        for (const std::string& name : StartfensterPlaneten())
            liste->addItem(QText(name));
        // Qt selects the first entry when items are added to an empty combo box, so the choice is
        // removed again here.
        liste->setCurrentIndex(-1);
    }
}

void TStartfensterForm::Button1Click()
{
    double tage = 0;
    // The order matters: tage has to be filled from the field before the check uses it. A failed
    // read ends the condition at once, so a second message does not follow.
    if (!FelderLesen({{Zeitdifferenz, &tage}}) ||
        Meldung(StartfensterPruefen(Startplanet->currentIndex(), Ankunftsplanet->currentIndex(), tage)))
        return;
    accept();
}
