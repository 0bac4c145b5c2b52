/*
 * Builds the input window in code and turns each button click into a calculation. The handlers for
 * calculation, table and ΔT start with a fresh TeilbahnEingabe filled by lesen, which also orders
 * and checks the values, and they give up with false as soon as a step fails. Results go to the
 * shared table erg::ErgTab(), to the chart, or, for ΔT, back into the position 2 field. No input
 * is kept between clicks except in the fields themselves.
 */
#include "missions/transfers/teilbahnen_dialog.hpp"

#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TTeilbahnenFormular::TTeilbahnenFormular(QWidget* parent)
    : TBahnkoerperDialog(parent, QStringLiteral("TeilbahnenFormular"), QStringLiteral("Zeit auf Teilbahnen"))
{
    peristart = Zahlfeld("peristart", 200);
    apostart = Zahlfeld("apostart", 200);
    position1 = Zahlfeld("position1", 200);
    position2 = Zahlfeld("position2", 200);
    for (TZahlenEdit* f : {peristart, apostart, position1, position2})
        f->SetNachkommastellen(2);
    Grafikanzeigen = new QCheckBox(QStringLiteral("Grafik anzeigen"), this);
    Grafikanzeigen->setObjectName(QStringLiteral("Grafikanzeigen"));
    calcbut = Knopf(this, "calcbut", QStringLiteral("Berechnen"), false);
    calcbut->setDefault(true);
    tablebut = Knopf(this, "tablebut", QStringLiteral("Tabelle"), false);
    umlaufszeitbut = Knopf(this, "umlaufszeitbut", QStringLiteral("Umlaufszeit"), false);
    deltatbutton = Knopf(this, "deltatbutton", QStringLiteral("ΔT"), false);
    okbutton = Knopf(this, "okbutton", QStringLiteral("&Ok"), false);
    // Qt's tab order follows creation order, and the inherited KoerperButton exists before the
    // buttons made here. These two calls move it between ΔT and Ok, matching the button row below.
    setTabOrder(deltatbutton, KoerperButton);
    setTabOrder(KoerperButton, okbutton);

    auto* bahn = new QGridLayout;
    Zeile(bahn, QStringLiteral("Periapsis Start:"), peristart, true);
    Zeile(bahn, QStringLiteral("Apoapsis Start:"), apostart, true);
    auto* positionen = new QGridLayout;
    Zeile(positionen, QStringLiteral("Position 1:"), position1, true);
    Zeile(positionen, QStringLiteral("Position 2"), position2, true);
    // rowCount() is one past the last row, so the checkbox lands beneath both positions.
    positionen->addWidget(Grafikanzeigen, positionen->rowCount(), 1);
    auto* felder = new QHBoxLayout;
    felder->addLayout(bahn);
    felder->addLayout(positionen);
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* k : {calcbut, tablebut, umlaufszeitbut, deltatbutton, KoerperButton, okbutton})
        knoepfe->addWidget(k);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(Bezeichnung);
    haupt->addLayout(felder);
    haupt->addLayout(knoepfe);
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(calcbut, &QPushButton::clicked, this, [this] { calcbutClick(); });
    connect(tablebut, &QPushButton::clicked, this, [this] { tablebutClick(); });
    connect(umlaufszeitbut, &QPushButton::clicked, this, [this] { umlaufszeitbutClick(); });
    connect(deltatbutton, &QPushButton::clicked, this, [this] { deltatbuttonClick(); });
    connect(okbutton, &QPushButton::clicked, this, &QDialog::close);
}

// The fields are rewritten before the body and orbit checks, so an exchange stays visible even
// when this returns false.
bool TTeilbahnenFormular::lesen(TeilbahnEingabe& e)
{
    if (!FelderLesen({{peristart, &e.peristart},
                      {apostart, &e.apostart},
                      {position1, &e.position1},
                      {position2, &e.position2}}))
        return false;
    // Entering 500 and 300 leaves 300 in position 1 and 500 in position 2.
    if (TeilbahnOrdnen(e)) {
        position1->SetValue(e.position1);
        position2->SetValue(e.position2);
    }
    // The order matters: Koerper() is used only after KoerperLesen() has succeeded.
    return KoerperLesen() && !Meldung(TeilbahnPruefen(e, Koerper()));
}

// Only this handler insists that both positions lie on the orbit; the table and ΔT make do with
// lesen.
bool TTeilbahnenFormular::calcbutClick()
{
    TeilbahnEingabe e;
    if (!lesen(e) || Meldung(TeilbahnPositionenPruefen(e), Meldungsart::Fehler))
        return false;
    if (!Rechnen([&] { TeilbahnBerechnen(e, Koerper(), Bezeichnung->text().toStdString(), erg::ErgTab()); }))
        return false;
    // The chart follows only after a successful calculation, and its outcome does not affect the
    // result.
    if (Grafikanzeigen->isChecked())
        GrafikZeigen([&] { TeilbahnGrafik(e, Koerper(), Bezeichnung->text().toStdString()); });
    return true;
}

bool TTeilbahnenFormular::tablebutClick()
{
    TeilbahnEingabe e;
    if (!lesen(e))
        return false;
    // The option is the index in the list of names below: 0 varies position 1, 1 varies position
    // 2. The lambda refers to the local e, so it must run before this handler returns.
    return TabelleAbfragen(
        [&](int option, double start, double ende, double schritt) {
            TeilbahnTabelle(e, Koerper(), option, start, ende, schritt, erg::ErgTab());
        },
        {QStringLiteral("Position 1"), QStringLiteral("Position 2")});
}

bool TTeilbahnenFormular::deltatbuttonClick()
{
    TeilbahnEingabe e;
    if (!lesen(e))
        return false;
    double dt = 0;
    {
        // A general duration dialog is borrowed here; its checkbox is relabelled to carry the
        // sign.
        anwendung::TZeitEingabeForm d(this);
        d.Kreisbahncheck->setText(QStringLiteral("Zeitdifferenz negativ"));
        d.Bahnpunktlabel->setText(QStringLiteral("Position:"));
        // Closing the dialog without "&Ok" leaves position 2 as it is.
        if (d.exec() != QDialog::Accepted)
            return false;
        // A duration of 3600 with the box ticked becomes -3600.
        dt = d.Kreisbahncheck->isChecked() ? -d.zeit : d.zeit;
    }
    double position = 0;
    if (!Rechnen([&] { position = TeilbahnDeltaT(e, Koerper(), dt); }))
        return false;
    // Reached only when the calculation succeeded. Should the new value be below position 1, the
    // next lesen exchanges the two fields.
    position2->SetValue(position);
    return true;
}
