/*
 * Window for moving from a start orbit to a target orbit, with several commands on the same
 * fields. The command handlers read the window through lesen, which also checks the values and
 * reads the central body, and do nothing further if it returns false. Calculations that fill the
 * shared result table run inside Rechnen, and their success becomes the handler's return value.
 * Two lists offer the moons or planets of the central body; choosing one copies its orbit into the
 * start or the target fields. The lists depend on the body and are refilled in NachKoerperwahl.
 */
#include "missions/transfers/orbitaenderungen_dialog.hpp"

#include "charts/xygrafik.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TOrbitAenderungenForm::TOrbitAenderungenForm(QWidget* parent)
    : TBahnaenderungDialog(parent, QStringLiteral("OrbitAenderungenForm"))
{
    // The base class supplies the other five number fields. This one has two decimals and also
    // serves as the C3 input of "c3 in Apo".
    ApoEnde = Zahlfeld("ApoEnde", 200);
    ApoEnde->SetNachkommastellen(2);
    // Created empty; NachKoerperwahl fills both lists once the central body is known.
    Mond1Combo = Auswahl(this, "Mond1Combo", {}, -1);
    Mond2Combo = Auswahl(this, "Mond2Combo", {}, -1);
    UseOprPoint = new QCheckBox(QStringLiteral("Inklinationsänderung / Bahnmanöver am günstigen Punkt"), this);
    UseOprPoint->setObjectName(QStringLiteral("UseOprPoint"));
    Button1 = Knopf(this, "Button1", QStringLiteral("dV min"), false);
    Button2 = Knopf(this, "Button2", QStringLiteral("Tabelle Apo"), false);
    Button3 = Knopf(this, "Button3", QStringLiteral("dV gegeben"), false);
    Button4 = Knopf(this, "Button4", QStringLiteral("c3 in Apo"), false);

    auto* start = new QGridLayout;
    Zeile(start, QStringLiteral("Periapsis Start:"), peristart, true);
    Zeile(start, QStringLiteral("Apoapsis Start:"), apostart, true);
    Zeile(start, QStringLiteral("Inklination Start:"), inklstart, false);
    Zeile(start, QStringLiteral("Mondumlfaufbahn"), Mond1Combo, false);
    auto* ziel = new QGridLayout;
    Zeile(ziel, QStringLiteral("Neues Perigäum:"), periende, true);
    Zeile(ziel, QStringLiteral("Apoapsis Neu:"), ApoEnde, true);
    Zeile(ziel, QStringLiteral("Inklination neu:"), inklend, false);
    Zeile(ziel, QStringLiteral("Mondumlfaufbahn"), Mond2Combo, false);
    auto* felder = new QHBoxLayout;
    felder->addLayout(start);
    felder->addLayout(ziel);

    auto* knoepfe = new QGridLayout;
    int n = 0;
    for (QPushButton* k : {calcbut, Button1, tablebut, Button2, Button3, Button4, umlaufszeitbut, KoerperButton}) {
        // Four buttons per row: Button2 with n = 3 ends the first row, Button3 with n = 4 starts
        // the second.
        knoepfe->addWidget(k, n / 4, n % 4);
        ++n;
    }
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(Bezeichnung);
    haupt->addLayout(felder);
    haupt->addWidget(UseOprPoint);
    haupt->addWidget(Grafik);
    haupt->addLayout(knoepfe);
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(calcbut, &QPushButton::clicked, this, [this] { calcbutClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(tablebut, &QPushButton::clicked, this, [this] { tablebutClick(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    // activated fires only on a choice made by the user. Refilling the lists in code therefore
    // does not overwrite the orbit fields.
    connect(Mond1Combo, &QComboBox::activated, this, [this] { Mond1ComboSelect(); });
    connect(Mond2Combo, &QComboBox::activated, this, [this] { Mond2ComboChange(); });
}

void TOrbitAenderungenForm::NachKoerperwahl()
{
    // The lists are filled after the fields were restored: nothing chosen.
    const std::vector<std::string> namen = Koerperliste(Koerper());
    for (QComboBox* liste : {Mond1Combo, Mond2Combo}) {
        liste->clear();
        for (const std::string& name : namen)
            liste->addItem(QText(name));
        // Qt selects the first entry when items are added to an empty list, so the selection has
        // to be removed after filling.
        liste->setCurrentIndex(-1);
    }
}

bool TOrbitAenderungenForm::lesen(OrbitaenderungEingabe& e)
{
    if (!FelderLesen({{peristart, &e.peristart},
                      {apostart, &e.apostart},
                      {inklstart, &e.inklstart},
                      {periende, &e.periende},
                      {ApoEnde, &e.ApoEnde},
                      {inklend, &e.inklend}}))
        return false;
    e.UseOprPoint = UseOprPoint->isChecked();
    // The central body is read only when the field check reported nothing; the short-circuit saves
    // the user a second message.
    return !Meldung(OrbitaenderungPruefen(e)) && KoerperLesen();
}

bool TOrbitAenderungenForm::calcbutClick()
{
    OrbitaenderungEingabe e;
    if (!lesen(e))
        return false;
    OutputRec aus;
    if (!Rechnen([&] { OrbitaenderungBerechnen(e, Koerper(), erg::ErgTab(), aus); }))
        return false;
    // e and aus come from the calculation just made, so the chart shows the same orbits as the
    // table.
    if (Grafik->isChecked())
        GrafikZeigen([&] { OrbitaenderungGrafik(OrbitaenderungInput(e, Koerper()), aus, Koerper()); });
    return true;
}

bool TOrbitAenderungenForm::Button1Click()
{
    OrbitaenderungEingabe e;
    if (!lesen(e))
        return false;
    // The returned apoapsis and total are not used here; the result appears only in the table, and
    // the input fields stay as they are.
    return Rechnen([&] { OrbitaenderungDvMin(e, Koerper(), erg::ErgTab()); });
}

bool TOrbitAenderungenForm::tablebutClick()
{
    OrbitaenderungEingabe e;
    if (!lesen(e))
        return false;
    // The lambda receives the chosen start value as option (0 periapsis, 1 apoapsis, 2
    // inclination) and the range. It refers to the local e, so it must run before this function
    // returns.
    return TabelleAbfragen([&](int option, double start, double ende, double schritt) {
        OrbitaenderungTabelle(e, Koerper(), option, start, ende, schritt, erg::ErgTab());
    });
}

bool TOrbitAenderungenForm::Button2Click()
{
    OrbitaenderungEingabe e;
    if (!lesen(e))
        return false;
    // The preset is in km whatever unit the fields use, and so are the range the user confirms and
    // the rows of the table.
    const ApoBereich v = OrbitaenderungApoVorgabe(e, Koerper());
    eingabe::Bereich b;
    {
        anwendung::TTabelleneingabe d(this);
        d.start->SetValue(v.start);
        d.ende->SetValue(v.ende);
        d.intervall->SetValue(v.intervall);
        d.Step10Click();
        if (d.exec() != QDialog::Accepted)
            return false;
        // Copied out while the dialog still exists; b is declared outside the block for that
        // reason.
        b = d.Werte();
    }
    return Rechnen([&] { OrbitaenderungTabelleApo(e, Koerper(), b.start, b.ende, b.intervall, erg::ErgTab()); });
}

bool TOrbitAenderungenForm::Button3Click()
{
    OrbitaenderungEingabe e;
    if (!lesen(e))
        return false;
    const double summe = OrbitaenderungSumme(e, Koerper());
    // The dialog only shows the total as the end of a range.
    anwendung::TTabelleneingabe d(this);
    d.start->SetValue(0);
    d.ende->SetValue(summe);
    d.Step10Click();
    // How the user closes the dialog makes no difference, because no table follows.
    d.exec();
    return true;
}

bool TOrbitAenderungenForm::Button4Click()
{
    OrbitaenderungEingabe e;
    if (!lesen(e))
        return false;
    // Filled only if the calculation succeeds; otherwise the handler returns first and the field
    // keeps the C3 that was entered.
    double apo = 0;
    if (!Rechnen([&] { apo = C3InApo(e, Koerper()); }))
        return false;
    // Overwrites the C3 with the apoapsis, so a second click would read that height as a C3.
    ApoEnde->SetValue(apo);
    return true;
}

// Shared by both lists. With nothing selected, or a name the current central body does not have,
// the three fields keep their values.
void TOrbitAenderungenForm::koerper_setzen(QComboBox* liste, TZahlenEdit* peri, TZahlenEdit* apo, TZahlenEdit* inkl)
{
    Koerperbahn b;
    // The index is tested first, so an empty selection never reaches the lookup by name.
    if (liste->currentIndex() < 0 || !KoerperbahnVon(liste->currentText().toStdString(), Koerper(), b))
        return;
    peri->SetValue(b.peri);
    apo->SetValue(b.apo);
    inkl->SetValue(b.inkl);
}

void TOrbitAenderungenForm::Mond1ComboSelect() { koerper_setzen(Mond1Combo, peristart, apostart, inklstart); }

void TOrbitAenderungenForm::Mond2ComboChange() { koerper_setzen(Mond2Combo, periende, ApoEnde, inklend); }
