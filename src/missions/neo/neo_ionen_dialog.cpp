#include "missions/neo/neo_ionen_dialog.hpp"

#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/laufanzeige_widget.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TNeoAenderungSmallForm::TNeoAenderungSmallForm(QWidget* parent)
    : TNeoDialog(parent, QStringLiteral("NeoIonen"), QStringLiteral("Neo Bewegung berechnen"))
{
    const NeoIonenEingabe start;
    auto* antrieb = new QGroupBox(QStringLiteral("Ionenantrieb:"), this);
    Masse = Zahlfeld("Masse", start.Masse, antrieb);
    Spezimpuls = Zahlfeld("Spezimpuls", start.Spezimpuls, antrieb);
    Treibstoff = Zahlfeld("Treibstoff", start.Treibstoff, antrieb);
    Leistung = Zahlfeld("Leistung", start.Leistung, antrieb);
    Wirkungsgrad = Zahlfeld("Wirkungsgrad", start.Wirkungsgrad, antrieb);
    SolarEcheck = new QCheckBox(QStringLiteral("Solarer Strom"), antrieb);
    SolarEcheck->setObjectName(QStringLiteral("SolarEcheck"));
    auto* a = new QGridLayout(antrieb);
    Feldzeile(a, QStringLiteral("Masse Körper:"), Masse, QStringLiteral("kg"));
    Feldzeile(a, QStringLiteral("Spezifischer Impuls:"), Spezimpuls, QStringLiteral("m/s"));
    Feldzeile(a, QStringLiteral("Treibstoffmenge:"), Treibstoff, QStringLiteral("kg"));
    Feldzeile(a, QStringLiteral("Leistung Stromquelle:"), Leistung, QStringLiteral("kW"));
    Feldzeile(a, QStringLiteral("Wirkungsgrad"), Wirkungsgrad, QStringLiteral("Prozent"));
    a->addWidget(SolarEcheck, a->rowCount(), 1, 1, 2);

    auto* allgemein = new QGroupBox(QStringLiteral("Allgemeine Vorgaben"), this);
    Simdauer = Zahlfeld("Simdauer", start.Simdauer, allgemein);
    Schrittweite = Zahlfeld("Schrittweite", start.Schrittweite, allgemein);
    auto* g = new QGridLayout(allgemein);
    Feldzeile(g, QStringLiteral("Simulationsdauer:"), Simdauer, QStringLiteral("Tage"));
    Feldzeile(g, QStringLiteral("Schritteweite:"), Schrittweite, QStringLiteral("Sekunden"));

    auto* betrieb = new QGroupBox(QStringLiteral("Vorgaben Betrieb:"), this);
    Distanz1 = Zahlfeld("Distanz1", start.Distanz1, betrieb);
    Distanz2 = Zahlfeld("Distanz2", start.Distanz2, betrieb);
    auto* b = new QGridLayout(betrieb);
    Feldzeile(b, QStringLiteral("Betrieb unterhalb:"), Distanz1, QStringLiteral("Mill. km"));
    Feldzeile(b, QStringLiteral("Betrieb oberhalb:"), Distanz2, QStringLiteral("Mill. km"));

    Button1 = Knopf(this, "Button1", QStringLiteral("Körperdatei öffen"), false);
    Button2 = Knopf(this, "Button2", QStringLiteral("Berechnen"), false);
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

void TNeoAenderungSmallForm::ObjektGeladen()
{
    NeoIonenEingabe e;
    NeoIonenNachLaden(Objekt.Koerper, e);
    Masse->SetValue(e.Masse);
    // The apsides exactly, shown in millions of km to two decimals.
    Distanz1->SetValueAnzeige(e.Distanz1, QText(zahlen::FormatFest(e.Distanz1, 2, false)));
    Distanz2->SetValueAnzeige(e.Distanz2, QText(zahlen::FormatFest(e.Distanz2, 2, false)));
}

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
    return !Meldung(NeoIonenPruefen(Objekt, e));
}

bool TNeoAenderungSmallForm::Button2Click()
{
    NeoIonenEingabe e;
    if (!lesen(e))
        return false;
    std::string hinweis;
    NeoIonenLauf l;
    if (!NeoLauf(Button2, [&] {
            Fortschritt.text = "Ionenantrieb";
            l = NeoIonenBerechnen(Objekt, e, erg::ErgTab(), hinweis, &Fortschritt);
        }))
        return false;
    werte = l.werte;
    GrafikZeigen(false);
    Hinweis(this, hinweis);
    return true;
}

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
