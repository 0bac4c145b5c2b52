/*
 * Builds the form for the tank sizing sweep and turns a click into one table and two plots. The
 * start values come from a default-constructed input record, so form and calculation share one set
 * of defaults. On a click the number fields, combo boxes and check box are gathered into a fresh
 * record, which is checked and then calculated. The two charts are built one after the other from
 * the same result, and since both pass through one shared chart, their order against the window
 * calls matters.
 */
#include "vehicles/stages/stufenabmessungen_dialog.hpp"

#include "charts/bildfenster_window.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/stages/stufenabmessungen.hpp"
#include "vehicles/stages/tankauswahl_qt.hpp"
#include "vehicles/stages/tankmodell.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TStufenabmessungenForm::TStufenabmessungenForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("Stufenabmessungen"), QStringLiteral("Stufenabmessungen"))
{
    const StufenabmessungenEingabe start;
    constexpr int inhalte = static_cast<int>(kTankInhalte.size());

    auto* oxGruppe = new QGroupBox(QStringLiteral("Oxydator"), this);
    auto* og = new QGridLayout(oxGruppe);
    // The two propellant combos show different parts of one table: the oxidisers occupy the rows
    // from 0 up to kTankOxidatoren, the fuels those from there to the end. The combo index counts
    // within its own part, which is what the calculation expects.
    OxydatorCombo = Auswahl(oxGruppe, "OxydatorCombo", stufenbau::TankInhaltNamen(0, kTankOxidatoren),
                            start.OxydatorCombo);
    DichteOxy = Zahlfeld("DichteOxy", start.DichteOxy, oxGruppe);
    MischungOx = Zahlfeld("MischungOx", start.MischungOx, oxGruppe);
    Tankabschluss = Zahlfeld("Tankabschluss", start.Tankabschluss, oxGruppe);
    Integraltank = new QCheckBox(QStringLiteral("Integraltank"), oxGruppe);
    Integraltank->setObjectName(QStringLiteral("Integraltank"));
    Feldzeile(og, QStringLiteral("Oxydator:"), OxydatorCombo);
    Feldzeile(og, QStringLiteral("Dichte:"), DichteOxy, QStringLiteral("kg/l"));
    Feldzeile(og, QStringLiteral("Mischungsverhältnis:"), MischungOx);
    Feldzeile(og, QStringLiteral("Tankabschlüsse: 1/"), Tankabschluss, QStringLiteral("des Durchmessers"));
    // The row count at this moment is the first free row, so the check box lands below the fields
    // added before it; column 1 puts it under the inputs rather than the labels.
    og->addWidget(Integraltank, og->rowCount(), 1);

    auto* trGruppe = new QGroupBox(QStringLiteral("Treibstoff"), this);
    auto* tg = new QGridLayout(trGruppe);
    TreibstoffCombo = Auswahl(trGruppe, "TreibstoffCombo",
                              stufenbau::TankInhaltNamen(kTankOxidatoren, inhalte), start.TreibstoffCombo);
    DichteTr = Zahlfeld("DichteTr", start.DichteTr, trGruppe);
    Menge = Zahlfeld("Menge", start.Menge, trGruppe);
    Feldzeile(tg, QStringLiteral("Treibstoff:"), TreibstoffCombo);
    Feldzeile(tg, QStringLiteral("Dichte:"), DichteTr, QStringLiteral("kg/l"));
    Feldzeile(tg, QStringLiteral("Treibstoffmenge:"), Menge, QStringLiteral("kg"));

    auto* tankGruppe = new QGroupBox(QStringLiteral("Tanks"), this);
    auto* kg = new QGridLayout(tankGruppe);
    Berstdruck = Zahlfeld("Berstdruck", start.Berstdruck, tankGruppe);
    // The start row is -1, so no material is preselected, and a click is refused until the user
    // picks one.
    WerkstoffCombo = Auswahl(tankGruppe, "WerkstoffCombo", stufenbau::TankWerkstoffNamen(),
                             start.WerkstoffCombo);
    ZugfestigkeitEdit = Zahlfeld("ZugfestigkeitEdit", start.ZugfestigkeitEdit, tankGruppe);
    Zuschlag = Zahlfeld("Zuschlag", start.Zuschlag, tankGruppe);
    Feldzeile(kg, QStringLiteral("Berstdruck:"), Berstdruck, QStringLiteral("bar"));
    Feldzeile(kg, QStringLiteral("Material:"), WerkstoffCombo);
    Feldzeile(kg, QStringLiteral("Zugfestigkeit:"), ZugfestigkeitEdit, QStringLiteral("N/mm²"));
    Feldzeile(kg, QStringLiteral("Zuschlag Wanddicke"), Zuschlag, QStringLiteral("mm"));

    auto* bereich = new QGroupBox(QStringLiteral("Durchmesser"), this);
    auto* bg = new QGridLayout(bereich);
    StartEdit = Zahlfeld("StartEdit", start.StartEdit, bereich);
    EndeEdit = Zahlfeld("EndeEdit", start.EndeEdit, bereich);
    StepEdit = Zahlfeld("StepEdit", start.StepEdit, bereich);
    // The start value is written with three decimals, "0,100".
    StepEdit->SetValueAnzeige(start.StepEdit, QString::fromStdString(zahlen::Format("%.3f", {start.StepEdit})));
    Feldzeile(bg, QStringLiteral("Durchmesser von:"), StartEdit, QStringLiteral("m"));
    Feldzeile(bg, QStringLiteral("bis"), EndeEdit, QStringLiteral("m"));
    Feldzeile(bg, QStringLiteral("Schrittweite:"), StepEdit, QStringLiteral("m"));

    CalcButton = Knopf(this, "CalcButton", QStringLiteral("Berechnen"));
    CloseButton = Knopf(this, "CloseButton", QStringLiteral("Schließen"));
    auto* spalten = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    links->addWidget(oxGruppe);
    links->addWidget(trGruppe);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(tankGruppe);
    rechts->addWidget(bereich);
    // The stretch takes up spare height, so the two right-hand groups stay together at the top of
    // their column.
    rechts->addStretch();
    spalten->addLayout(links);
    spalten->addLayout(rechts);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(spalten);
    Knopfzeile(haupt, {CalcButton, CloseButton});

    // The last argument is the table row at which the combo's list begins. It has to match the
    // range used to fill the combo above, or a propellant would be paired with another one's
    // density. These calls come after the fields are built because they need both widgets.
    stufenbau::InhaltFuelltDichte(OxydatorCombo, DichteOxy, 0);
    stufenbau::InhaltFuelltDichte(TreibstoffCombo, DichteTr, kTankOxidatoren);
    stufenbau::WerkstoffFuelltFestigkeit(WerkstoffCombo, ZugfestigkeitEdit);
    connect(CalcButton, &QPushButton::clicked, this, [this] { CalcButtonClick(); });
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
}

bool TStufenabmessungenForm::CalcButtonClick()
{
    StufenabmessungenEingabe e;
    // If reading fails, the click ends before anything is checked or written, and the earlier
    // table and plots remain.
    if (!FelderLesen({{DichteOxy, &e.DichteOxy},
                      {MischungOx, &e.MischungOx},
                      {Tankabschluss, &e.Tankabschluss},
                      {DichteTr, &e.DichteTr},
                      {Menge, &e.Menge},
                      {Berstdruck, &e.Berstdruck},
                      {ZugfestigkeitEdit, &e.ZugfestigkeitEdit},
                      {Zuschlag, &e.Zuschlag},
                      {StartEdit, &e.StartEdit},
                      {EndeEdit, &e.EndeEdit},
                      {StepEdit, &e.StepEdit}}))
        return false;
    // The combo rows are passed on as they are, including -1 for no selection. For the material
    // the check below refuses that; for the propellants it merely leaves the name in the table
    // empty.
    e.OxydatorCombo = OxydatorCombo->currentIndex();
    e.TreibstoffCombo = TreibstoffCombo->currentIndex();
    e.WerkstoffCombo = WerkstoffCombo->currentIndex();
    e.Integraltank = Integraltank->isChecked();
    if (Meldung(StufenabmessungenPruefen(e)))
        return false;
    // The input has passed the check by now, so what the calculation itself can still throw for is
    // an overflowing result.
    return Rechnen([&] {
        const StufenabmessungenErgebnis r = StufenabmessungenBerechnen(e, erg::ErgTab());
        // The calculation comes before the old plot windows are released, so if it throws, that
        // step is not reached.
        BildfensterAlleFreigeben();
        StufenabmessungenGrafik(r, false);
        // The surface chart must get its window before the next call builds the mass chart,
        // because both use the same program-wide chart and the second would overwrite the first.
        BildfensterNeu(false);
        StufenabmessungenGrafik(r, true);
        BildfensterNeu(false);
    });
}
