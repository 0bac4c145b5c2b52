/*
 * Shows the landing form and passes its inputs to the computations of landung_vakuum.hpp. Each of
 * the three computing commands starts with lesen, which gathers the fields, the radio choices and
 * the global central body into one LandungVakuumEingabe and has it checked. The computation then
 * runs inside Lauf and writes its rows to the shared table erg::ErgTab(), except for the height
 * search, which returns a height. The body choice lives in globals, so it must be made before
 * lesen runs, not handed over afterwards.
 */
#include "ascent/landing/landung_vakuum_dialog.hpp"

#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/settings_store_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TLandeformular::TLandeformular(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("Landeformular"), QStringLiteral("Landung auf einem Himmelskörper"))
{
    // These start values repeat the defaults of LandungVakuumEingabe; a change to one belongs in
    // the other too.
    Startdistanz = Zahlfeld("Startdistanz", 60000);
    Dauer = Zahlfeld("Dauer", 43.6);
    Schub = Zahlfeld("Schub", 45000);
    Startmasse = Zahlfeld("Startmasse", 1000);
    Endmasse = Zahlfeld("Endmasse", 300);
    Geschwindigkeit = Zahlfeld("Geschwindigkeit", 2400);
    // The order of the captions is the meaning of the index: lesen passes it on as a bare number,
    // and AngabeClick takes 1 as the specific impulse.
    Angabe = Radiogruppe(this, "Angabe", QStringLiteral("Angabe"), {"Brenndauer", "spez. Impuls"});
    Tabelle = Radiogruppe(this, "Tabelle", QStringLiteral("Tabelle - veränderter Parameter"),
                                      {"Starthöhe", "Dauer", "Schub", "Startmasse", "Endmasse", "Geschwindigkeit"});
    Koerperlabel = new QLabel(this);
    Koerperlabel->setObjectName(QStringLiteral("Koerperlabel"));

    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Startdistanz:"), Startdistanz, QStringLiteral("m"));
    // This row is laid out by hand because AngabeClick rewrites its caption and its unit later and
    // needs both labels as members.
    DauerLabel = new QLabel(QStringLiteral("Dauer:"), this);
    DauerLabel->setBuddy(Dauer);
    // Read once for all three widgets: the first addWidget makes the grid grow, and a second read
    // would put the field one row below its caption.
    const int z = felder->rowCount();
    DauerEinheit = new QLabel(QStringLiteral("s"), this);
    felder->addWidget(DauerLabel, z, 0);
    felder->addWidget(Dauer, z, 1);
    felder->addWidget(DauerEinheit, z, 2);
    Feldzeile(felder, QStringLiteral("Schub:"), Schub, QStringLiteral("N"));
    Feldzeile(felder, QStringLiteral("Startmasse:"), Startmasse, QStringLiteral("kg"));
    Feldzeile(felder, QStringLiteral("Trockenmasse:"), Endmasse, QStringLiteral("kg"));
    Feldzeile(felder, QStringLiteral("Geschwindigkeit:"), Geschwindigkeit, QStringLiteral("m/s"));

    BerechnenButton = Knopf(this, "BerechnenButton", QStringLiteral("Berechnen"), false);
    BerechnenButton->setDefault(true);
    HoeheButton = Knopf(this, "HoeheButton", QStringLiteral("Höhe"), false);
    TabelleButton = Knopf(this, "TabelleButton", QStringLiteral("Tabelle"), false);
    KoerperButton = Knopf(this, "KoerperButton", QStringLiteral("Körper"), false);

    auto* links = new QVBoxLayout;
    links->addWidget(Koerperlabel);
    links->addLayout(felder);
    links->addWidget(Angabe);
    links->addStretch();
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(Tabelle);
    rechts->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addLayout(rechts);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(KoerperButton);
    knoepfe->addStretch();
    knoepfe->addWidget(BerechnenButton);
    knoepfe->addWidget(HoeheButton);
    knoepfe->addWidget(TabelleButton);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addLayout(knoepfe);

    connect(BerechnenButton, &QPushButton::clicked, this, [this] { Berechnen(); });
    connect(HoeheButton, &QPushButton::clicked, this, [this] { Berechnenhoehe(); });
    connect(TabelleButton, &QPushButton::clicked, this, [this] { TabelleClick(); });
    connect(KoerperButton, &QPushButton::clicked, this, &TLandeformular::Koerperwahl);
    BeiRadioWahl(Angabe, [this](int) { AngabeClick(); });

    EinstellungenLaden();
    // Brings caption and unit in line with the selection as it stands after loading, whether or
    // not loading it set off the callback.
    AngabeClick();
    Koerperlabel->setText(QString::fromStdString(ZentralkoerperName));
}

// Only caption and unit change, the number in the field stays: 43.6 s becomes 43.6 m/s until the
// user enters another value.
void TLandeformular::AngabeClick()
{
    const bool impuls = RadioIndex(Angabe) == 1;
    DauerLabel->setText(impuls ? QStringLiteral("Spez. Impuls") : QStringLiteral("Dauer:"));
    DauerEinheit->setText(impuls ? QStringLiteral("m/s") : QStringLiteral("s"));
}

// The dialog's result code is not looked at; the label is set again from the global name, which is
// also the one lesen hands to the computation.
void TLandeformular::Koerperwahl()
{
    THimmelskoerperEingabeForm d(this);
    d.exec();
    Koerperlabel->setText(QString::fromStdString(ZentralkoerperName));
}

// On false the command must stop, as e may then be filled only in part.
bool TLandeformular::lesen(LandungVakuumEingabe& e)
{
    if (!FelderLesen({{Startdistanz, &e.Startdistanz},
                      {Dauer, &e.Dauer},
                      {Schub, &e.Schub},
                      {Startmasse, &e.Startmasse},
                      {Endmasse, &e.Endmasse},
                      {Geschwindigkeit, &e.Geschwindigkeit}}))
        return false;
    // A negative index, as for a group without a selection, becomes 0, the first choice.
    e.Angabe = std::max(0, RadioIndex(Angabe));
    e.Tabelle = std::max(0, RadioIndex(Tabelle));
    e.Koerpermasse = ZentralkoerperMasse;
    e.Koerperradius = ZentralkoerperRadiusMeter;
    e.KoerperName = ZentralkoerperName;
    // True from Meldung means that the inputs were refused, hence the negation.
    return !Meldung(LandungVakuumPruefen(e));
}

bool TLandeformular::Berechnen()
{
    LandungVakuumEingabe e;
    if (!lesen(e))
        return false;
    LandungVakuumErgebnis r;
    if (!Lauf(BerechnenButton, [&] { r = LandungVakuumBerechnen(e, erg::ErgTab()); }))
        return false;
    Hinweis(this, r.Hinweis);
    return true;
}

// Reads the form twice: once for the search and again in Berechnen, so the table shows the flight
// for the height as the field now holds it. The old Startdistanz has to pass the check too,
// although it is then replaced.
bool TLandeformular::Berechnenhoehe()
{
    LandungVakuumEingabe e;
    if (!lesen(e))
        return false;
    LandungHoehensuche s;
    if (!Lauf(HoeheButton, [&] { s = LandungVakuumHoehensuche(e); }))
        return false;
    Startdistanz->SetValue(s.Hoehe);
    Hinweis(this, s.Hinweis);
    return Berechnen();
}

// The inputs are checked before the range is asked for, so a refused form does not open the range
// dialog.
bool TLandeformular::TabelleClick()
{
    LandungVakuumEingabe e;
    if (!lesen(e))
        return false;
    double start = 0, ende = 0, schritt = 0;
    {
        anwendung::TDateneingabeFormular d(this);
        d.Option->hide();
        // Anything but "&Ok" ends the command.
        if (d.exec() != QDialog::Accepted)
            return false;
        start = d.Start->Value();
        ende = d.Ende->Value();
        schritt = d.Schrittweite->Value();
    }
    SaveFormValuesIni(this);
    std::string hinweis;
    if (!Lauf(TabelleButton, [&] { hinweis = LandungVakuumTabelle(e, start, ende, schritt, erg::ErgTab()); }))
        return false;
    Hinweis(this, hinweis);
    return true;
}
