/*
 * Window for one speed change at a position of an orbit. The constructor builds the number fields
 * and buttons and wires each click to a member function. Both commands start with lesen, which
 * gathers the fields, the check box and the central body into one BahnpunktImpulsEingabe and stops
 * the command if that fails. The computation itself runs in free functions wrapped in Rechnen,
 * which write their rows to the shared table erg::ErgTab(). A chart is drawn only after a
 * successful calculation, because it needs that calculation's result.
 */
#include "missions/transfers/impuls_an_bahnpunkt_dialog.hpp"

#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/settings_store_qt.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tzeitdauerberechnungsform::Tzeitdauerberechnungsform(QWidget* parent)
    : TBahnkoerperDialog(parent, QStringLiteral("Zeitdauerberechnungsform"), QStringLiteral("Bahnberechnung"))
{
    // Creates a number field with its object name and start value and gives it one decimal place,
    // so the six fields below cannot differ in format.
    auto feld = [this](const char* name, double wert) {
        TZahlenEdit* f = Zahlfeld(name, wert);
        f->SetNachkommastellen(1);
        return f;
    };
    peristart = feld("peristart", 200);
    apostart = feld("apostart", 35800);
    Inklination = feld("Inklination", 50);
    Aenderungpos = feld("Aenderungpos", 200);
    dvchange = feld("dvchange", 100);
    Winkelaenderung = feld("Winkelaenderung", 50);
    Zchange = new QCheckBox(QStringLiteral("Nur Z-Änderung"), this);
    Zchange->setObjectName(QStringLiteral("Zchange"));
    GrafikAnzeigen = new QCheckBox(QStringLiteral("Grafik anzeigen"), this);
    GrafikAnzeigen->setObjectName(QStringLiteral("GrafikAnzeigen"));
    calcbut = Knopf(this, "calcbut", QStringLiteral("Berechnen"), false);
    // The default button of the dialog, so Enter starts the calculation.
    calcbut->setDefault(true);
    Button3 = Knopf(this, "Button3", QStringLiteral("Tabelle dV"), false);
    Button1 = Knopf(this, "Button1", QStringLiteral("Tabelle Winkel"), false);
    Button2 = Knopf(this, "Button2", QStringLiteral("Tabelle Position"), false);
    Button5 = Knopf(this, "Button5", QStringLiteral("&ok"), false);
    // KoerperButton comes from the base class and so exists before the widgets made here; without
    // these two calls Tab would not reach it between Button2 and Button5, where the button row
    // shows it.
    setTabOrder(Button2, KoerperButton);
    setTabOrder(KoerperButton, Button5);

    auto* bahn = new QGridLayout;
    Zeile(bahn, QStringLiteral("Periapsis"), peristart, true);
    Zeile(bahn, QStringLiteral("Apoapsis"), apostart, true);
    Feldzeile(bahn, QStringLiteral("Inklination:"), Inklination, QStringLiteral("Grad"));
    auto* aenderung = new QGridLayout;
    Zeile(aenderung, QStringLiteral("Position:"), Aenderungpos, true);
    Feldzeile(aenderung, QStringLiteral("Δv Änderung:"), dvchange, QStringLiteral("m/s"));
    Feldzeile(aenderung, QStringLiteral("Winkel:"), Winkelaenderung, QStringLiteral("Grad"));
    auto* schalter = new QVBoxLayout;
    schalter->addWidget(Zchange);
    schalter->addWidget(GrafikAnzeigen);
    schalter->addStretch();
    auto* felder = new QHBoxLayout;
    felder->addLayout(bahn);
    felder->addLayout(aenderung);
    felder->addLayout(schalter);
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* k : {calcbut, Button3, Button1, Button2, KoerperButton, Button5})
        knoepfe->addWidget(k);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(Bezeichnung);
    haupt->addLayout(felder);
    haupt->addLayout(knoepfe);
    // Ties the dialog to the size its layout asks for, so the user cannot resize it.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(calcbut, &QPushButton::clicked, this, [this] { calcbutClick(); });
    // The button numbers do not follow the order on screen; the quantity passed here decides which
    // table a button produces.
    connect(Button1, &QPushButton::clicked, this, [this] { TabelleClick(ImpulsGroesse::Winkel); });
    connect(Button3, &QPushButton::clicked, this, [this] { TabelleClick(ImpulsGroesse::Dv); });
    connect(Button2, &QPushButton::clicked, this, [this] { TabelleClick(ImpulsGroesse::Position); });
    connect(Button5, &QPushButton::clicked, this, &QDialog::close);
}

// Fills e in two stages, the fields first and the central body last. After false the caller must
// drop e, and Koerper() may not match the window.
bool Tzeitdauerberechnungsform::lesen(BahnpunktImpulsEingabe& e)
{
    if (!FelderLesen({{peristart, &e.peristart},
                      {apostart, &e.apostart},
                      {Inklination, &e.Inklination},
                      {Aenderungpos, &e.Aenderungpos},
                      {dvchange, &e.dvchange},
                      {Winkelaenderung, &e.Winkelaenderung}}))
        return false;
    e.NurZAenderung = Zchange->isChecked();
    return KoerperLesen();
}

bool Tzeitdauerberechnungsform::calcbutClick()
{
    BahnpunktImpulsEingabe e;
    // Meldung returns true when the check found an error, so either failure ends the command
    // before anything is calculated.
    if (!lesen(e) || Meldung(BahnpunktImpulsPruefen(e, Koerper())))
        return false;
    BahnpunktImpuls r;
    // r is filled inside the lambda and holds a result only if Rechnen returns true; hence the
    // early return before the chart.
    if (!Rechnen([&] { r = BahnpunktImpulsBerechnen(e, Koerper(), erg::ErgTab()); }))
        return false;
    if (GrafikAnzeigen->isChecked())
        GrafikZeigen([&] { BahnpunktImpulsGrafik(e, Koerper(), r); });
    return true;
}

bool Tzeitdauerberechnungsform::TabelleClick(ImpulsGroesse g)
{
    BahnpunktImpulsEingabe e;
    if (!lesen(e))
        return false;
    // Comes before the range dialog opens, so it also happens when the user then cancels there.
    SaveFormValuesIni(this);
    const ImpulsTabellenvorgabe v = BahnpunktImpulsVorgabe(e, g);
    // Declared outside the block so that the range outlives the dialog, which is destroyed at the
    // closing brace, before the table is calculated.
    eingabe::Bereich b;
    {
        anwendung::TTabelleneingabe d(this);
        d.Label1->setText(QText(v.Label + " Start:"));
        d.Label2->setText(QText(v.Label + " Ende:"));
        d.start->SetValue(v.start);
        d.ende->SetValue(v.ende);
        d.intervall->SetValue(v.intervall);
        d.Digits_0();
        // "Berechnen" there refuses a range the table cannot run;
        // "Abbrechen" ends the command.
        if (d.exec() != QDialog::Accepted)
            return false;
        b = d.Werte();
    }
    return Rechnen([&] { BahnpunktImpulsTabelle(e, Koerper(), g, b.start, b.ende, b.intervall, erg::ErgTab()); });
}
