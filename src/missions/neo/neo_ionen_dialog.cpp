/*
 * Builds the input window for the ion drive and connects it to the calculation. Both calculating
 * buttons follow the same path: the fields are read and checked, the calculation runs through
 * NeoLauf with the shared progress object, and only after success are the chart and the notes
 * shown. Loading an object overwrites the mass and the two distance limits, so values typed there
 * before are lost. The click methods return whether they got through, which the button connections
 * ignore.
 */
#include "missions/neo/neo_ionen_dialog.hpp"

#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/feldgruppe_qt.hpp"
#include "shell/rechner/laufanzeige_widget.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TNeoAenderungSmallForm::TNeoAenderungSmallForm(QWidget* parent)
    : TNeoDialog(parent, QStringLiteral("NeoAenderungSmallForm"), QStringLiteral("NeoIonen"),
                 QStringLiteral("Neo Bewegung berechnen"))
{
    // A default-constructed input supplies the start values, so the window and the calculation
    // share one set of defaults.
    const NeoIonenEingabe start;
    // Feldgruppe receives the addresses of the member pointers and fills them in, so these fields
    // can be used only after this call.
    QGroupBox* antrieb =
        Feldgruppe(this, QStringLiteral("Ionenantrieb:"),
                   {{&Masse, "Masse", "Masse Körper:", start.Masse, "kg"},
                    {&Spezimpuls, "Spezimpuls", "Spezifischer Impuls:", start.Spezimpuls, "m/s"},
                    {&Treibstoff, "Treibstoff", "Treibstoffmenge:", start.Treibstoff, "kg"},
                    {&Leistung, "Leistung", "Leistung Stromquelle:", start.Leistung, "kW"},
                    {&Wirkungsgrad, "Wirkungsgrad", "Wirkungsgrad", start.Wirkungsgrad, "Prozent"}});
    SolarEcheck = new QCheckBox(QStringLiteral("Solarer Strom"), antrieb);
    SolarEcheck->setObjectName(QStringLiteral("SolarEcheck"));
    // Relies on Feldgruppe having given the box a grid layout; the cast is unchecked and must
    // change along with that layout.
    auto* a = static_cast<QGridLayout*>(antrieb->layout());
    // `rowCount()` is the first row after the existing ones, so the check box lands below the last
    // field, spanning columns 1 and 2.
    a->addWidget(SolarEcheck, a->rowCount(), 1, 1, 2);
    QGroupBox* allgemein = Feldgruppe(this, QStringLiteral("Allgemeine Vorgaben"),
                                      {{&Simdauer, "Simdauer", "Simulationsdauer:", start.Simdauer, "Tage"},
                                       {&Schrittweite, "Schrittweite", "Schritteweite:", start.Schrittweite, "Sekunden"}});
    QGroupBox* betrieb = Feldgruppe(this, QStringLiteral("Vorgaben Betrieb:"),
                                    {{&Distanz1, "Distanz1", "Betrieb unterhalb:", start.Distanz1, "Mill. km"},
                                     {&Distanz2, "Distanz2", "Betrieb oberhalb:", start.Distanz2, "Mill. km"}});

    Button1 = Knopf(this, "Button1", QStringLiteral("Körperdatei öffen"), false);
    Button2 = Knopf(this, "Button2", QStringLiteral("Berechnen"), false);
    // Makes Enter start the calculation instead of opening a file.
    Button2->setDefault(true);
    solarNorSolar = Knopf(this, "solarNorSolar", QStringLiteral("Solar / nicht solar"), false);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(allgemein);
    rechts->addWidget(betrieb);
    rechts->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addWidget(antrieb);
    oben->addLayout(rechts);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Button1);
    knoepfe->addStretch();
    knoepfe->addWidget(Button2);
    knoepfe->addWidget(solarNorSolar);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addLayout(knoepfe);
    haupt->addWidget(Laufanzeige);

    Befehlsknoepfe({Button1, Button2, solarNorSolar});
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(solarNorSolar, &QPushButton::clicked, this, [this] { solarNorSolarClick(); });
}

bool TNeoAenderungSmallForm::Button1Click() { return Laden(DateiOeffnenVorgabe{}); }

// Works on a fresh input and copies back just the three values that depend on the object; drive
// data, duration and step stay as typed.
void TNeoAenderungSmallForm::ObjektGeladen()
{
    NeoIonenEingabe e;
    NeoIonenNachLaden(Objekt.Koerper, e);
    Masse->SetValue(e.Masse);
    // The apsides exactly, shown in millions of km to two decimals.
    Distanz1->SetValueAnzeige(e.Distanz1, QText(zahlen::FormatFest(e.Distanz1, 2, false)));
    Distanz2->SetValueAnzeige(e.Distanz2, QText(zahlen::FormatFest(e.Distanz2, 2, false)));
}

// True only when an object is loaded, the fields could be read and the check reported nothing. On
// false `e` may be partly filled and must not be used.
bool TNeoAenderungSmallForm::lesen(NeoIonenEingabe& e)
{
    if (!Geladen())
        return false;
    if (!FelderLesen({{Masse, &e.Masse},
                      {Spezimpuls, &e.Spezimpuls},
                      {Treibstoff, &e.Treibstoff},
                      {Leistung, &e.Leistung},
                      {Wirkungsgrad, &e.Wirkungsgrad},
                      {Simdauer, &e.Simdauer},
                      {Schrittweite, &e.Schrittweite},
                      {Distanz1, &e.Distanz1},
                      {Distanz2, &e.Distanz2}}))
        return false;
    e.SolarEcheck = SolarEcheck->isChecked();
    // The check runs last because it needs the complete input, including the loaded object.
    return !Meldung(NeoIonenPruefen(Objekt, e));
}

bool TNeoAenderungSmallForm::Button2Click()
{
    NeoIonenEingabe e;
    if (!lesen(e))
        return false;
    std::string hinweis;
    // Run and notes are declared outside the lambda, which fills them by reference, because they
    // are needed after NeoLauf has returned.
    NeoIonenLauf l;
    if (!NeoLauf(Button2, [&] {
            Fortschritt.text = "Ionenantrieb";
            l = NeoIonenBerechnen(Objekt, e, erg::ErgTab(), hinweis, &Fortschritt);
        }))
        return false;
    // Reached only after a successful run, so a failed one leaves the previously stored samples in
    // place.
    werte = l.werte;
    GrafikZeigen(false);
    Hinweis(this, hinweis);
    return true;
}

// Reads the same fields as Button2Click, but the solar check box has no effect here. No run is
// handed back, so `werte` is not updated.
bool TNeoAenderungSmallForm::solarNorSolarClick()
{
    NeoIonenEingabe e;
    if (!lesen(e))
        return false;
    std::string hinweis;
    if (!NeoLauf(solarNorSolar, [&] {
            Fortschritt.text = "Feste Leistung / Solar";
            NeoIonenSolarVergleich(Objekt, e, erg::ErgTab(), hinweis, &Fortschritt);
        }))
        return false;
    GrafikZeigen(false);
    Hinweis(this, hinweis);
    return true;
}
