/*
 * Builds the form for the stage mass model, with three number fields and five options, and starts
 * the calculation on a click. The click collects the fields and check boxes into one record, lets
 * the check refuse it with a message, and otherwise has the result table filled.
 */
#include "vehicles/stages/stufenkonstruktion_dialog.hpp"

#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/stages/stufenkonstruktion.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

Tstufenkonstruktionsform::Tstufenkonstruktionsform(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("Stufenkonstruktionsform"), QStringLiteral("Stufenkonstruktion"))
{
    auto* daten = new QGroupBox(QStringLiteral("Daten"), this);
    auto* g = new QGridLayout(daten);
    oberstufen = Zahlfeld("oberstufen", 0, daten);
    schub = Zahlfeld("schub", 0, daten);
    treibstoff = Zahlfeld("treibstoff", 0, daten);
    Feldzeile(g, QStringLiteral("Gewicht Nutzlast / Oberstufen (kg)"), oberstufen);
    Feldzeile(g, QStringLiteral("Schub Triebwerk (KN)"), schub);
    Feldzeile(g, QStringLiteral("Treibstoff (kg)"), treibstoff);
    // Creates one option across both columns in the next free row, so the order of the calls below
    // is the order on screen. It captures `g` and `daten` by reference, which is enough because it
    // is used solely inside this constructor.
    auto kasten = [&](const char* name, const char* text) {
        auto* c = new QCheckBox(QString::fromUtf8(text), daten);
        c->setObjectName(QString::fromLatin1(name));
        g->addWidget(c, g->rowCount(), 0, 1, 2);
        return c;
    };
    Getrenntetanks = kasten("Getrenntetanks", "Getrennte Tanks?");
    Wasserstoff = kasten("Wasserstoff", "Wasserstoff als Treibstoff ?");
    Letztestufe = kasten("Letztestufe", "Letzte Stufe ?");
    druckfoerderung = kasten("druckfoerderung", "Druckförderung?");
    duese = kasten("duese", "Extra Lange Düse?");

    calcbut = Knopf(this, "calcbut", QStringLiteral("Berechnen"));
    okbut = Knopf(this, "okbut", QStringLiteral("&Schließen"));
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(daten);
    Knopfzeile(haupt, {calcbut, okbut});

    connect(calcbut, &QPushButton::clicked, this, [this] { calcbutClick(); });
    connect(okbut, &QPushButton::clicked, this, &QWidget::close);
}

bool Tstufenkonstruktionsform::calcbutClick()
{
    StufenkonstruktionEingabe e;
    // The number fields come first, since a failed read ends the click before the options matter.
    if (!FelderLesen({{oberstufen, &e.oberstufen}, {schub, &e.schub}, {treibstoff, &e.treibstoff}}))
        return false;
    e.Getrenntetanks = Getrenntetanks->isChecked();
    e.Wasserstoff = Wasserstoff->isChecked();
    e.Letztestufe = Letztestufe->isChecked();
    e.druckfoerderung = druckfoerderung->isChecked();
    e.duese = duese->isChecked();
    // The same check runs again inside the calculation, where it throws; asking here first turns a
    // refusal into a message for the user.
    if (Meldung(StufenkonstruktionPruefen(e)))
        return false;
    // The returned masses are dropped, because the table already holds what the user sees.
    return Rechnen([&] { StufenkonstruktionBerechnen(e, erg::ErgTab()); });
}
