/*
 * Builds the calculator window and links its four buttons to the computations. Each click follows
 * the same path: lesen moves the fields into a fresh SupersynchronEingabe and has it checked, then
 * Rechnen runs the computation. Table and searches write to the shared result table from
 * erg::ErgTab, while the chart button fills the program's chart and then opens a window for it.
 * Nothing is kept between clicks except the text in the fields.
 */
#include "missions/transfer_costs/supersynchroner_gto_dialog.hpp"

#include "charts/bildfenster_window.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TSupersynchronerGTOForm::TSupersynchronerGTOForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("SupersynchronerGTOForm"), QStringLiteral("Supersynchroner GTO"),
                     Einstellungen::Keine)
{
    auto* eingaben = new QGroupBox(QStringLiteral("Eingaben"), this);
    // The start values of the six fields repeat the defaults of SupersynchronEingabe; change both
    // together.
    startdist = Zahlfeld("startdist", 36000, eingaben);
    enddist = Zahlfeld("enddist", 65000, eingaben);
    step = Zahlfeld("step", 1000, eingaben);
    inklination = Zahlfeld("inklination", 28, eingaben);
    perigaeumdist = Zahlfeld("perigaeumdist", 200, eingaben);
    // The budget has a box of its own inside the inputs, setting it apart from the orbit data. The
    // field must be created with this box as parent because budgetfeld lays it out there.
    auto* budget = new QGroupBox(eingaben);
    deltav = Zahlfeld("deltav", 1500, budget);
    CalcTable = Knopf(this, "CalcTable", QStringLiteral("Berechnen"), false);
    // Makes Enter in the dialog trigger the table.
    CalcTable->setDefault(true);
    CalcApogaeum = Knopf(this, "CalcApogaeum", QStringLiteral("Ermittle Apo"), false);
    CalcInklination = Knopf(this, "CalcInklination", QStringLiteral("Ermittle Inklination"), false);
    geschwindigkeit1 = Knopf(this, "geschwindigkeit1", QStringLiteral("Grafik"), false);

    auto* links = new QGridLayout;
    Feldzeile(links, QStringLiteral("Startdistanz"), startdist, QStringLiteral("km"));
    Feldzeile(links, QStringLiteral("Enddistanz:"), enddist, QStringLiteral("km"));
    Feldzeile(links, QStringLiteral("Schrittweite:"), step, QStringLiteral("km"));
    auto* rechts = new QGridLayout;
    Feldzeile(rechts, QStringLiteral("Inklination:"), inklination, QStringLiteral("Grad"));
    Feldzeile(rechts, QStringLiteral("Perigäum:"), perigaeumdist, QStringLiteral("km"));
    auto* budgetfeld = new QGridLayout(budget);
    Feldzeile(budgetfeld, QStringLiteral("delta-V"), deltav, QStringLiteral("m/s"));
    auto* rechtsspalte = new QVBoxLayout;
    rechtsspalte->addLayout(rechts);
    rechtsspalte->addWidget(budget);
    auto* felder = new QHBoxLayout(eingaben);
    felder->addLayout(links);
    felder->addLayout(rechtsspalte);
    auto* knoepfe = new QVBoxLayout;
    for (QPushButton* k : {CalcTable, CalcApogaeum, CalcInklination, geschwindigkeit1})
        knoepfe->addWidget(k);
    // The stretch takes up spare height, so the buttons stay together at the top.
    knoepfe->addStretch();
    auto* haupt = new QHBoxLayout(this);
    haupt->addWidget(eingaben);
    haupt->addLayout(knoepfe);
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    // The lambdas drop both the signal's checked flag and the bool result, which is there for
    // direct callers.
    connect(CalcTable, &QPushButton::clicked, this, [this] { CalcTableClick(); });
    connect(CalcApogaeum, &QPushButton::clicked, this, [this] { CalcApogaeumClick(); });
    connect(CalcInklination, &QPushButton::clicked, this, [this] { CalcInklinationClick(); });
    connect(geschwindigkeit1, &QPushButton::clicked, this, [this] { geschwindigkeit1Click(); });
}

// Returns true only if every field was read and the values passed the check. The check runs after
// a successful read, so it does not see a half-filled structure.
bool TSupersynchronerGTOForm::lesen(SupersynchronEingabe& e)
{
    return FelderLesen({{startdist, &e.startdist},
                        {enddist, &e.enddist},
                        {step, &e.step},
                        {inklination, &e.inklination},
                        {perigaeumdist, &e.perigaeumdist},
                        {deltav, &e.deltav}}) &&
           !Meldung(SupersynchronPruefen(e));
}

// Returns false when the inputs are rejected, without touching the result table; otherwise the
// result of Rechnen.
bool TSupersynchronerGTOForm::CalcTableClick()
{
    SupersynchronEingabe e;
    return lesen(e) && Rechnen([&] { SupersynchronTabelle(e, erg::ErgTab()); });
}

bool TSupersynchronerGTOForm::CalcApogaeumClick()
{
    SupersynchronEingabe e;
    // The returned apogee is not used here; the user sees it in the table row, or a row explaining
    // why there is none.
    return lesen(e) && Rechnen([&] { SupersynchronApogaeum(e, erg::ErgTab()); });
}

bool TSupersynchronerGTOForm::CalcInklinationClick()
{
    SupersynchronEingabe e;
    return lesen(e) && Rechnen([&] { SupersynchronInklination(e, erg::ErgTab()); });
}

bool TSupersynchronerGTOForm::geschwindigkeit1Click()
{
    SupersynchronEingabe e;
    // A rejected input or a failed computation leaves before a chart window is opened.
    if (!lesen(e) || !Rechnen([&] { SupersynchronGrafik(e); }))
        return false;
    // Comes after the computation because the series must already be in the chart when the window
    // is created.
    BildfensterNeu(false);
    return true;
}
