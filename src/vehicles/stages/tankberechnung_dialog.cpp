/*
 * Builds the input form for one tank and passes its values to the calculation. The constructor
 * creates the fields with the defaults of TankEingabe, lays them out and connects them: the two
 * lists fill their number fields, and the sphere check box switches the cylinder fields on and
 * off. A click on the calculate button reads the fields into a fresh TankEingabe, checks it and
 * has the rows written to the shared result table.
 */
#include "vehicles/stages/tankberechnung_dialog.hpp"

#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/stages/tankauswahl_qt.hpp"
#include "vehicles/stages/tankberechnung.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TTankForm::TTankForm(QWidget* parent)
    // Caption as the stage-dimension dialog's: both size tanks.
    : TRechnerDialog(parent, QStringLiteral("Tanks"), QStringLiteral("Stufenabmessungen"))
{
    const TankEingabe start;
    Durchmesser = Zahlfeld("Durchmesser", start.Durchmesser);
    Laenge = Zahlfeld("Laenge", start.Laenge);
    Tankabschluss = Zahlfeld("Tankabschluss", start.Tankabschluss);
    KugeltankCheckBox = new QCheckBox(QStringLiteral("Kugeltank"), this);
    KugeltankCheckBox->setObjectName(QStringLiteral("KugeltankCheckBox"));
    Berstdruck = Zahlfeld("Berstdruck", start.Berstdruck);
    Zuschlag = Zahlfeld("Zuschlag", start.Zuschlag);
    // The list holds the whole table from entry 0, so its current index can serve directly as the
    // row of kTankInhalte; the offset 0 passed to InhaltFuelltDichte below relies on the same
    // fact.
    Treibstoff = Auswahl(this, "Treibstoff", stufenbau::TankInhaltNamen(0, static_cast<int>(kTankInhalte.size())),
                         start.Treibstoff);
    Dichte = Zahlfeld("Dichte", start.Dichte);
    WerkstoffCombo = Auswahl(this, "WerkstoffCombo", stufenbau::TankWerkstoffNamen(), start.WerkstoffCombo);
    Zugfestigkeit = Zahlfeld("Zugfestigkeit", start.Zugfestigkeit);

    auto* g = new QGridLayout;
    Feldzeile(g, QStringLiteral("Durchmesser:"), Durchmesser, QStringLiteral("mm"));
    Feldzeile(g, QStringLiteral("Zylinderlänge:"), Laenge, QStringLiteral("mm"));
    Feldzeile(g, QStringLiteral("Tankabschlüsse: 1/"), Tankabschluss, QStringLiteral("des Durchmessers"));
    g->addWidget(KugeltankCheckBox, g->rowCount(), 1);
    Feldzeile(g, QStringLiteral("Berstdruck:"), Berstdruck, QStringLiteral("bar"));
    Feldzeile(g, QStringLiteral("Zuschlag Wanddicke"), Zuschlag, QStringLiteral("mm"));
    Feldzeile(g, QStringLiteral("Treibstoff:"), Treibstoff);
    Feldzeile(g, QStringLiteral("Dichte:"), Dichte, QStringLiteral("kg/l"));
    Feldzeile(g, QStringLiteral("Material:"), WerkstoffCombo);
    Feldzeile(g, QStringLiteral("Zugfestigkeit:"), Zugfestigkeit, QStringLiteral("N/mm²"));

    CalcButton = Knopf(this, "CalcButton", QStringLiteral("Berechnen"));
    CloseButton = Knopf(this, "CloseButton", QStringLiteral("Schließen"));
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(g);
    Knopfzeile(haupt, {CalcButton, CloseButton});

    // Both helpers react only to a choice by the user, so the start values set above, or values
    // edited later, stay until another entry is picked.
    stufenbau::InhaltFuelltDichte(Treibstoff, Dichte, 0);
    stufenbau::WerkstoffFuelltFestigkeit(WerkstoffCombo, Zugfestigkeit);
    connect(KugeltankCheckBox, &QCheckBox::toggled, this, [this] { KugeltankUmschalten(); });
    connect(CalcButton, &QPushButton::clicked, this, [this] { CalcButtonClick(); });
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
}

void TTankForm::NachDemLaden()
{
    // QCheckBox emits toggled only when its state changes, so the fields are set here explicitly,
    // whatever the state was before loading.
    KugeltankUmschalten();
}

void TTankForm::KugeltankUmschalten()
{
    const bool zylinder = !KugeltankCheckBox->isChecked();
    Laenge->setEnabled(zylinder);
    Tankabschluss->setEnabled(zylinder);
}

// Reads in two steps, because the check box decides whether the cylinder fields matter. Each
// refusal returns before the table is touched.
bool TTankForm::CalcButtonClick()
{
    TankEingabe e;
    if (!FelderLesen({{Durchmesser, &e.Durchmesser},
                      {Berstdruck, &e.Berstdruck},
                      {Zuschlag, &e.Zuschlag},
                      {Dichte, &e.Dichte},
                      {Zugfestigkeit, &e.Zugfestigkeit}}))
        return false;
    e.KugeltankCheckBox = KugeltankCheckBox->isChecked();
    // For a sphere the two disabled fields are not read, so leftover text in them cannot block the
    // calculation; e keeps its defaults of 3000 mm and divisor 4.
    if (!e.KugeltankCheckBox && !FelderLesen({{Laenge, &e.Laenge}, {Tankabschluss, &e.Tankabschluss}}))
        return false;
    // Only the name comes from this row; the density used is the one in the field, which may
    // differ from the table. The wall density, in contrast, has no field and follows the material
    // row.
    e.Treibstoff = Treibstoff->currentIndex();
    e.WerkstoffCombo = WerkstoffCombo->currentIndex();
    if (Meldung(TankPruefen(e)))
        return false;
    // TankTabelleBerechnen repeats the check and can still throw when a result overflows, which
    // the check of the inputs alone cannot detect.
    return Rechnen([&] { TankTabelleBerechnen(e, erg::ErgTab()); });
}
