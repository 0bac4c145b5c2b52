/*
 * Lays out the window for the one-burn orbit change and connects its two computing buttons. Both
 * buttons read and check the fields into a fresh `EinImpulsEingabe` first and stop at the first
 * failure. "Berechnen" then fills the main table and, if wanted, draws the chart, while "Tabelle"
 * asks for a range before it computes.
 */
#include "missions/transfers/einimpulsaenderung_dialog.hpp"

#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TEinImpulsAerndungForm::TEinImpulsAerndungForm(QWidget* parent)
    : TBahnaenderungDialog(parent, QStringLiteral("EinImpulsAerndungForm"))
{
    // Heights carry the body's unit and sit in their own grid; the inclinations stay in degrees
    // and get no unit label.
    auto* bahn = new QGridLayout;
    Zeile(bahn, QStringLiteral("Periapsis:"), peristart, true);
    Zeile(bahn, QStringLiteral("Apoapsis:"), apostart, true);
    Zeile(bahn, QStringLiteral("Neuer Bahnpunkt:"), periende, true);
    auto* inkl = new QGridLayout;
    Zeile(inkl, QStringLiteral("Inklination Start:"), inklstart, false);
    Zeile(inkl, QStringLiteral("Inklination neu:"), inklend, false);
    // `rowCount()` is the first free row, so the check box lands below the inclinations.
    inkl->addWidget(Grafik, inkl->rowCount(), 1);
    auto* knoepfe = new QVBoxLayout;
    for (QPushButton* k : {calcbut, tablebut, umlaufszeitbut, KoerperButton})
        knoepfe->addWidget(k);
    knoepfe->addStretch();
    auto* felder = new QHBoxLayout;
    felder->addLayout(bahn);
    felder->addLayout(inkl);
    felder->addLayout(knoepfe);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(Bezeichnung);
    haupt->addLayout(felder);
    // The window keeps to the size its contents need, also when a unit text changes its width.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(calcbut, &QPushButton::clicked, this, [this] { calcbutClick(); });
    connect(tablebut, &QPushButton::clicked, this, [this] { tablebutClick(); });
}

// On false, `e` may be partly filled and must not be used. The body is checked last and only if
// the fields are good, so one attempt shows one message.
bool TEinImpulsAerndungForm::lesen(EinImpulsEingabe& e)
{
    if (!FelderLesen({{peristart, &e.peristart},
                      {apostart, &e.apostart},
                      {periende, &e.periende},
                      {inklstart, &e.inklstart},
                      {inklend, &e.inklend}}))
        return false;
    return !Meldung(EinImpulsPruefen(e)) && KoerperLesen();
}

bool TEinImpulsAerndungForm::calcbutClick()
{
    EinImpulsEingabe e;
    if (!lesen(e))
        return false;
    // Declared outside the lambda because the chart needs the ordered apsides after the
    // computation has ended.
    InputRec ein;
    if (!Rechnen([&] { EinImpulsBerechnen(e, Koerper(), erg::ErgTab(), ein); }))
        return false;
    if (Grafik->isChecked())
        GrafikZeigen([&] { EinImpulsGrafik(ein, Koerper()); });
    return true;
}

bool TEinImpulsAerndungForm::tablebutClick()
{
    EinImpulsEingabe e;
    if (!lesen(e))
        return false;
    // No list of choices is passed, so the dialog keeps its own; index 0 varies the periapsis, 1
    // the apoapsis and 2 the inclination.
    return TabelleAbfragen([&](int option, double start, double ende, double schritt) {
        EinImpulsTabelle(e, Koerper(), option, start, ende, schritt, erg::ErgTab());
    });
}
