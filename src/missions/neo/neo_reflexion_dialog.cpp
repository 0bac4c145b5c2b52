/*
 * Builds the input window for the reflectivity change and leads its two commands. Opening a file
 * goes through the base class, which calls back ObjektGeladen to fill mass and area from the
 * object. Computing reads the fields into a NeoReflexionEingabe, checks them, runs the calculation
 * under NeoLauf and then shows chart and notes. A file must be loaded first, since both copies
 * start from Objekt.
 */
#include "missions/neo/neo_reflexion_dialog.hpp"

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

TNeoAenderungsSolarForm::TNeoAenderungsSolarForm(QWidget* parent)
    : TNeoDialog(parent, QStringLiteral("NeoAenderungsSolarForm"), QStringLiteral("NEoSolar"),
                 QStringLiteral("NEO Veränderung"))
{
    // The defaults of the input struct serve as start values, so they are kept in one place.
    const NeoReflexionEingabe start;
    QGroupBox* reflexion = Feldgruppe(
        this, QStringLiteral("Reflexionsaenderung"),
        {{&Flaeche, "Flaeche", "Fläche:", start.Flaeche, "m²"},
         {&Reflexionsaenderung, "Reflexionsaenderung", "Reflexionsvermögen Änderung:", start.Reflexionsaenderung,
          "Prozent"},
         {&Masse, "Masse", "Masse Körper:", start.Masse, "kg"}});
    ZRichtung = new QCheckBox(QStringLiteral("Änderung nur in Z-Richtung"), reflexion);
    ZRichtung->setObjectName(QStringLiteral("ZRichtung"));
    auto* r = static_cast<QGridLayout*>(reflexion->layout());
    // rowCount() puts the box in a new row below the fields, across three columns. The cast above
    // relies on Feldgruppe laying out its group as a grid.
    r->addWidget(ZRichtung, r->rowCount(), 0, 1, 3);
    QGroupBox* allgemein = Feldgruppe(this, QStringLiteral("Allgemeine Vorgaben"),
                                      {{&Simdauer, "Simdauer", "Simulationsdauer:", start.Simdauer, "Tage"},
                                       {&Schrittweite, "Schrittweite", "Schritteweite:", start.Schrittweite, "Sekunden"}});

    DateiOeffnen = Knopf(this, "DateiOeffnen", QStringLiteral("Körperdatei öffen"), false);
    Berechnen = Knopf(this, "Berechnen", QStringLiteral("Berechnen"), false);
    // Enter in the dialog triggers this button.
    Berechnen->setDefault(true);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(DateiOeffnen);
    knoepfe->addStretch();
    knoepfe->addWidget(Berechnen);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(reflexion);
    haupt->addWidget(allgemein);
    haupt->addLayout(knoepfe);
    // The base constructor has already created the progress row; here it only gets its place.
    haupt->addWidget(Laufanzeige);

    // Both buttons are registered so that no file can be opened while a run is using Objekt.
    Befehlsknoepfe({DateiOeffnen, Berechnen});
    connect(DateiOeffnen, &QPushButton::clicked, this, [this] { DateiOeffnenClick(); });
    connect(Berechnen, &QPushButton::clicked, this, [this] { BerechnenClick(); });
}

bool TNeoAenderungsSolarForm::DateiOeffnenClick() { return Laden(DateiOeffnenVorgabe{}); }

void TNeoAenderungsSolarForm::ObjektGeladen()
{
    // Only mass and area are taken from this record; duration, step, reflectivity and direction
    // keep what the user entered.
    NeoReflexionEingabe e;
    NeoReflexionNachLaden(Objekt.Koerper, e);
    Masse->SetValue(e.Masse);
    // The cross-section exactly, shown to seven digits.
    Flaeche->SetValueAnzeige(e.Flaeche, QText(zahlen::FormatAllgemein(e.Flaeche, 7)));
}

bool TNeoAenderungsSolarForm::BerechnenClick()
{
    if (!Geladen())
        return false;
    NeoReflexionEingabe e;
    // Unreadable input ends the command before anything is computed.
    if (!FelderLesen({{Flaeche, &e.Flaeche},
                      {Reflexionsaenderung, &e.Reflexionsaenderung},
                      {Masse, &e.Masse},
                      {Simdauer, &e.Simdauer},
                      {Schrittweite, &e.Schrittweite}}))
        return false;
    e.ZRichtung = ZRichtung->isChecked();
    // NeoReflexionBerechnen repeats this check, but doing it here reports a bad field before the
    // window is locked for a run.
    if (Meldung(NeoReflexionPruefen(Objekt, e)))
        return false;
    // Both live outside the lambda, which fills them by reference, so they are still there when
    // NeoLauf returns.
    std::string hinweis;
    NeoReflexionLauf l;
    if (!NeoLauf(Berechnen, [&] {
            Fortschritt.text = "Strahlungsdruck";
            l = NeoReflexionBerechnen(Objekt, e, erg::ErgTab(), hinweis, &Fortschritt);
        }))
        return false;
    // Reached only after a complete run; a stopped or failed one leaves the earlier series in
    // place.
    werte = l.werte;
    // No equal scaling: the axes show years and kilometres, which have no common measure.
    GrafikZeigen(false);
    Hinweis(this, hinweis);
    return true;
}
