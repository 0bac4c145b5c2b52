/*
 * Builds the burn form and moves its values between the fields, the settings file and dVWerte. The
 * fields start from a default TDVEingabe and are then overwritten by the stored values. On the way
 * out Lesen fills and checks a record, and only a record that passes reaches DVWerteSetzen and the
 * settings file.
 */
#include "shell/rechner/dveingabe_dialog.hpp"

#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/settings_store_qt.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kSektion = QStringLiteral("DeltaVEingabeForm");
}

TDeltaVEingabeForm::TDeltaVEingabeForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("DeltaVEingabeForm"),
                     QStringLiteral("ΔV-Korrektur beim Swingby / Einbremsen"), Einstellungen::Keine)
{
    MittigUeberDemBesitzer();
    const TDVEingabe start;
    GroupBox1 = new QGroupBox(QStringLiteral("Triebwerk beim Planeten gezündet"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    dvaktiv = new QCheckBox(QStringLiteral("ΔV-Änderung beim Planeten?"), GroupBox1);
    dvaktiv->setObjectName(QStringLiteral("dvaktiv"));
    distanz = Zahlfeld("distanz", start.distanz, GroupBox1);
    aederung = Zahlfeld("aederung", start.aederung, GroupBox1);
    aederung->SetNachkommastellen(1);
    Winkel = Zahlfeld("Winkel", start.Winkel, GroupBox1);
    Winkel->SetNachkommastellen(2);
    auto* felder = new QGridLayout;
    felder->addWidget(dvaktiv, 0, 0, 1, 3);
    Feldzeile(felder, QStringLiteral("Entfernung:"), distanz, QStringLiteral("km"));
    Feldzeile(felder, QStringLiteral("Änderung:"), aederung, QStringLiteral("m/s"));
    Feldzeile(felder, QStringLiteral("Winkel:"), Winkel, QStringLiteral("Grad"));
    // The position of a caption is the number kept in bahnvwahl, so reordering the captions
    // changes what existing values mean.
    bahnvwahl = Radiogruppe(GroupBox1, "bahnvwahl", QStringLiteral("ΔV-Änderung"),
                            {"Paralell zur Raumsonde", "Paralell zu Raumonde->Planet", "Paralell zum Planeten",
                             "Mit vorgegebenem Winkel"},
                            start.bahnvwahl);
    auto* innen = new QHBoxLayout(GroupBox1);
    innen->addLayout(felder);
    innen->addWidget(bahnvwahl);

    Button1 = Knopf(this, "Button1", QStringLiteral("&Ok"));
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(GroupBox1);
    Knopfzeile(haupt, {Button1});
    // Ties the dialog to its size hint, so the user cannot resize it.
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    connect(Button1, &QPushButton::clicked, this, &TDeltaVEingabeForm::Button1Click);

    // Has to come after all fields exist and have their object names, which serve as the settings
    // keys.
    LoadFormValues(this, IniDateiPfadQt(), kSektion);
    SetdVWerte();
}

bool TDeltaVEingabeForm::Lesen(TDVEingabe& e)
{
    if (!FelderLesen({{distanz, &e.distanz}, {aederung, &e.aederung}, {Winkel, &e.Winkel}}))
        return false;
    e.dvaktiv = dvaktiv->isChecked();
    e.bahnvwahl = RadioIndex(bahnvwahl);
    // The record is already filled when this check fails, so callers may use `e` only after true.
    return !Meldung(DVEingabePruefen(e));
}

bool TDeltaVEingabeForm::SetdVWerte()
{
    // A local record keeps dVWerte untouched when reading fails.
    TDVEingabe e;
    if (!Lesen(e))
        return false;
    DVWerteSetzen(e);
    SaveFormValues(this, IniDateiPfadQt(), kSektion);
    return true;
}

void TDeltaVEingabeForm::Button1Click()
{
    // With an unusable entry the dialog stays open for correction.
    if (SetdVWerte())
        accept();
}
