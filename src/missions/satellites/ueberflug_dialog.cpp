/*
 * Connects the input form of the pass calculation to the functions that check and compute it. Both
 * buttons take the same path: lesen collects the fields into one UeberflugEingabe and puts it in
 * order, a check reports the first error, and only then does the computation write to the shared
 * result table. The single calculation and the table differ in their check and in how the work is
 * started.
 */
#include "missions/satellites/ueberflug_dialog.hpp"

#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TUeberflugFormular::TUeberflugFormular(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("UeberflugFormular"), QStringLiteral("UeberflugFormular"))
{
    // A default-constructed input supplies the start values, so the form and the computation share
    // one set of defaults.
    const UeberflugEingabe v;
    Peri = Zahlfeld("Peri", v.Peri);
    Apo = Zahlfeld("Apo", v.Apo);
    Hoehe = Zahlfeld("Hoehe", v.Hoehe);
    for (TZahlenEdit* f : {Peri, Apo, Hoehe})
        f->SetNachkommastellen(1);
    Winkel = Zahlfeld("Winkel", v.Winkel);
    Winkel->SetNachkommastellen(2);

    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Peripunkt:"), Peri, QStringLiteral("km"));
    Feldzeile(felder, QStringLiteral("Apopunkt:"), Apo, QStringLiteral("km"));
    Feldzeile(felder, QStringLiteral("Bahnhöhe:"), Hoehe, QStringLiteral("km"));
    Feldzeile(felder, QStringLiteral("Winkel über Horizont"), Winkel, QStringLiteral("Grad"));
    // Appends the body rows to the same grid, so they follow the four orbit rows added above.
    Koerper = KoerperfelderBauen(this, felder);

    auto* tabelle = new QGroupBox(QStringLiteral("Tabelle"), this);
    Endwinkel = Zahlfeld("Endwinkel", v.Endwinkel, tabelle);
    Step = Zahlfeld("Step", v.Step, tabelle);
    Endwinkel->SetNachkommastellen(2);
    Step->SetNachkommastellen(2);
    auto* tg = new QGridLayout(tabelle);
    Feldzeile(tg, QStringLiteral("Endwinkel"), Endwinkel, QStringLiteral("Grad"));
    Feldzeile(tg, QStringLiteral("Schrittweite:"), Step);

    Berechnen = Knopf(this, "Berechnen", QStringLiteral("Berechnen"));
    HoeheBerechnen = Knopf(this, "HoeheBerechnen", QStringLiteral("Tabelle erstellen"));

    auto* links = new QVBoxLayout;
    links->addLayout(felder);
    links->addWidget(tabelle);
    // Comes after links is filled, since it closes that column with a stretch and installs the
    // dialog's main layout.
    KoerperformularAnordnen(this, links, Koerper, {Berechnen, HoeheBerechnen});

    connect(Berechnen, &QPushButton::clicked, this, [this] { BerechnenClick(); });
    connect(HoeheBerechnen, &QPushButton::clicked, this, [this] { HoeheBerechnenClick(); });
}

bool TUeberflugFormular::lesen(UeberflugEingabe& e)
{
    if (!FelderLesen({{Peri, &e.Peri},
                      {Apo, &e.Apo},
                      {Hoehe, &e.Hoehe},
                      {Winkel, &e.Winkel},
                      {Koerper.Durchmesser, &e.Durchmesser},
                      {Koerper.Rotationsdauer, &e.Rotationsdauer},
                      {Koerper.Masse, &e.Masse},
                      {Endwinkel, &e.Endwinkel},
                      {Step, &e.Step}}))
        return false;
    // Keeps the values as typed, so that only fields changed by the ordering are rewritten.
    const UeberflugEingabe vorher = e;
    UeberflugOrdnen(e);
    // A swap changes both apsides, so testing Peri is enough: 800 and 400 become 400 and 800.
    if (e.Peri != vorher.Peri) {
        Peri->SetValue(e.Peri);
        Apo->SetValue(e.Apo);
    }
    // With an orbit from 400 to 800 km, a typed height of 1000 is shown as 800.
    if (e.Hoehe != vorher.Hoehe)
        Hoehe->SetValue(e.Hoehe);
    return true;
}

bool TUeberflugFormular::BerechnenClick()
{
    UeberflugEingabe e;
    // The check sees the ordered values, so swapped apsides or a height outside the orbit are
    // corrected rather than reported.
    if (!lesen(e) || Meldung(UeberflugPruefen(e)))
        return false;
    return Rechnen([&] { UeberflugBerechnen(e, erg::ErgTab()); });
}

bool TUeberflugFormular::HoeheBerechnenClick()
{
    UeberflugEingabe e;
    if (!lesen(e) || Meldung(UeberflugTabellePruefen(e)))
        return false;
    // With the start values the table covers 160 and 170 degrees; a stop during the run leaves
    // UeberflugTabelle as a Rechenfehler.
    return Lauf(HoeheBerechnen, [&] { UeberflugTabelle(e, erg::ErgTab()); });
}
