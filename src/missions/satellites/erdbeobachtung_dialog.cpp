/*
 * Collects the inputs for a camera on an orbit around a chosen body and starts one of two
 * computations. The constructor builds the fields, and lesen() copies them into an
 * ErdbeobachtungEingabe that each button handler checks before computing. One handler writes its
 * rows into the shared result table, the other solves for the height and puts it back into the
 * form.
 */
#include "missions/satellites/erdbeobachtung_dialog.hpp"

#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/settings_store_qt.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TErdbeobachtungsForm::TErdbeobachtungsForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("ErdbeobachtungsForm"), QStringLiteral("Erdbeobachtung"))
{
    // A default-constructed input supplies the start values, so a changed default in the struct
    // reaches the form by itself.
    const ErdbeobachtungEingabe vorgabe;
    Hoehe = Zahlfeld("Hoehe", vorgabe.Hoehe);
    Hoehe->SetNachkommastellen(1);
    Brennweite = Zahlfeld("Brennweite", vorgabe.Brennweite);
    Brennweite->SetNachkommastellen(2);
    sensor = Zahlfeld("sensor", vorgabe.sensor);
    sensor->SetNachkommastellen(2);
    Pixels = Zahlfeld("Pixels", vorgabe.Pixels);
    Pixels->SetNachkommastellen(2);
    Umlaufe = Zahlfeld("Umlaufe", vorgabe.Umlaufe);

    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Bahnhöhe:"), Hoehe, QStringLiteral("km"));
    Feldzeile(felder, QStringLiteral("Brennweite:"), Brennweite, QStringLiteral("mm"));
    Feldzeile(felder, QStringLiteral("Sensordurchmesser:"), sensor, QStringLiteral("mm"));
    Feldzeile(felder, QStringLiteral("Pixel/Druchmesser"), Pixels);
    Feldzeile(felder, QStringLiteral("Umläufe pro Tag:"), Umlaufe);
    Koerper = KoerperfelderBauen(this, felder);

    Berechnen = Knopf(this, "Berechnen", QStringLiteral("Berechnen"));
    HoeheBerechnen = Knopf(this, "HoeheBerechnen", QStringLiteral("Höhe berechnen"));

    auto* links = new QVBoxLayout;
    links->addLayout(felder);
    KoerperformularAnordnen(this, links, Koerper, {Berechnen, HoeheBerechnen});

    connect(Berechnen, &QPushButton::clicked, this, [this] { BerechnenClick(); });
    connect(HoeheBerechnen, &QPushButton::clicked, this, [this] { HoeheBerechnenClick(); });
}

// Hoehe is read for both buttons, although HoeheBerechnenClick replaces it with its result.
bool TErdbeobachtungsForm::lesen(ErdbeobachtungEingabe& e)
{
    return FelderLesen({{Hoehe, &e.Hoehe},
                        {Brennweite, &e.Brennweite},
                        {sensor, &e.sensor},
                        {Pixels, &e.Pixels},
                        {Umlaufe, &e.Umlaufe},
                        {Koerper.Durchmesser, &e.Durchmesser},
                        {Koerper.Rotationsdauer, &e.Rotationsdauer},
                        {Koerper.Masse, &e.Masse}});
}

bool TErdbeobachtungsForm::BerechnenClick()
{
    // Saving comes before the checks, so inputs that are then rejected have been stored as well.
    SaveFormValuesIni(this);
    ErdbeobachtungEingabe e;
    if (!lesen(e) || Meldung(ErdbeobachtungPruefen(e)))
        return false;
    return Rechnen([&] { ErdbeobachtungBerechnen(e, erg::ErgTab()); });
}

bool TErdbeobachtungsForm::HoeheBerechnenClick()
{
    ErdbeobachtungEingabe e;
    if (!lesen(e) || Meldung(HoehePruefen(e)))
        return false;
    double h = 0;
    if (!Rechnen([&] { h = ErdbeobachtungHoehe(e); }))
        return false;
    // Reached after a successful computation; on failure the field keeps the height that was
    // typed.
    Hoehe->SetValue(h);
    return true;
}
