/*
 * Builds the input form of a cost calculator for reuse and runs its computation. The constructor
 * fills the number fields from a default-constructed input record, then adds the buttons and their
 * connections. A click on the compute button copies the fields into a fresh record, has it
 * checked, and only then computes into the shared result table and, if the check box is set, a
 * chart. Each step ends the click when it fails, so refused input never reaches the table.
 */
#include "vehicles/stages/wiederverwendung_dialog.hpp"

#include "charts/bildfenster_window.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/stages/wiederverwendung.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

TWiederverwendungKostenRechnungForm::TWiederverwendungKostenRechnungForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("WiederverwendungKostenRechnungForm"),
                     QStringLiteral("Einsparungen durch Wiederverwendung"))
{
    // The start values come from the input record itself, so changing a default there also changes
    // what the form shows.
    const WiederverwendungEingabe start;
    GesamtkostenEdit = Zahlfeld("GesamtkostenEdit", start.GesamtkostenEdit);
    WiederverwendungEdit = Zahlfeld("WiederverwendungEdit", start.WiederverwendungEdit);
    StartkostenEdit = Zahlfeld("StartkostenEdit", start.StartkostenEdit);
    BergungEdit = Zahlfeld("BergungEdit", start.BergungEdit);
    AnzahlWiederVerwendungEdit = Zahlfeld("AnzahlWiederVerwendungEdit", start.AnzahlWiederVerwendungEdit);
    AnzahkStartsEdit = Zahlfeld("AnzahkStartsEdit", start.AnzahkStartsEdit);
    ErfahrungskurveEdit = Zahlfeld("ErfahrungskurveEdit", start.ErfahrungskurveEdit);
    GrafikCheckBox = new QCheckBox(QStringLiteral("Grafik erstellen"), this);
    GrafikCheckBox->setObjectName(QStringLiteral("GrafikCheckBox"));

    auto* g = new QGridLayout;
    Feldzeile(g, QStringLiteral("Gesamtproduktionskosten:"), GesamtkostenEdit);
    Feldzeile(g, QStringLiteral("Davon wiederverwendbar:"), WiederverwendungEdit);
    Feldzeile(g, QStringLiteral("Aufwand für den Start:"), StartkostenEdit);
    Feldzeile(g, QStringLiteral("Aufwand für die Bergung:"), BergungEdit);
    Feldzeile(g, QStringLiteral("Max. wiederverwendet:"), AnzahlWiederVerwendungEdit);
    Feldzeile(g, QStringLiteral("Anzahl der Starts:"), AnzahkStartsEdit);
    Feldzeile(g, QStringLiteral("Faktor Erfahrungskurve:"), ErfahrungskurveEdit);
    // rowCount() is read after the field rows exist, which puts the check box in a new row below
    // them.
    g->addWidget(GrafikCheckBox, g->rowCount(), 1);

    BerechnenButton = Knopf(this, "BerechnenButton", QStringLiteral("Berechnen"));
    CloseButton = Knopf(this, "CloseButton", QStringLiteral("Schließen"));
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(g);
    Knopfzeile(haupt, {BerechnenButton, CloseButton});

    connect(BerechnenButton, &QPushButton::clicked, this, [this] { BerechnenButtonClick(); });
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
}

bool TWiederverwendungKostenRechnungForm::BerechnenButtonClick()
{
    WiederverwendungEingabe e;
    if (!FelderLesen({{GesamtkostenEdit, &e.GesamtkostenEdit},
                      {WiederverwendungEdit, &e.WiederverwendungEdit},
                      {StartkostenEdit, &e.StartkostenEdit},
                      {BergungEdit, &e.BergungEdit},
                      {AnzahlWiederVerwendungEdit, &e.AnzahlWiederVerwendungEdit},
                      {AnzahkStartsEdit, &e.AnzahkStartsEdit},
                      {ErfahrungskurveEdit, &e.ErfahrungskurveEdit}}))
        return false;
    e.GrafikCheckBox = GrafikCheckBox->isChecked();
    // Meldung yields true when there was an error to show, so a clean check falls through to the
    // computation.
    if (Meldung(WiederverwendungPruefen(e)))
        return false;
    // The bare return below ends only the lambda, not the click handler; the caller's value comes
    // from Rechnen.
    return Rechnen([&] {
        const WiederverwendungErgebnis r = WiederverwendungBerechnen(e, erg::ErgTab());
        if (!e.GrafikCheckBox)
            return;
        // Closing must come before BildfensterNeu, since afterwards it would take the new window
        // as well.
        BildfensterAlleSchliessen();
        WiederverwendungGrafik(r);
        // The chart belongs to the dialog and closes with it.
        BildfensterNeu(false, this);
    });
}
