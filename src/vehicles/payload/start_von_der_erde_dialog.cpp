/*
 * Shows the launch input form and passes its values to the computation. The constructor builds
 * lists, fields and buttons and connects them; choosing a site may prefill the inclination, and
 * leaving that field may show a note. BerechnenClick reads the fields, has them checked, adds the
 * two list selections and runs the computation into the main window's result table. The input is
 * gathered afresh on each click, and only the resulting speed is kept in Geschw.
 */
#include "vehicles/payload/start_von_der_erde_dialog.hpp"

#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/frage_box_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/payload/start_von_der_erde.hpp"
#include "vehicles/model/startplaetze.hpp"
#include "vehicles/model/zorbel_daten.hpp"
#include "vehicles/model/zorbel_liste_qt.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

Tstartberechnungsformular::Tstartberechnungsformular(QWidget* parent)
    // The dialog starts with its start values every time and stores nothing.
    : TRechnerDialog(parent, QStringLiteral("startberechnungsformular"), QStringLiteral("Start von der Erde"),
                     Einstellungen::Keine)
{
    Zorbelnliste = new QListWidget(this);
    Zorbelnliste->setObjectName(QStringLiteral("Zorbelnliste"));
    Startgelaende = new QListWidget(this);
    Startgelaende->setObjectName(QStringLiteral("Startgelaende"));
    // The entries follow the order of SpacePortNamen, so a row number serves directly as index
    // into the site arrays.
    for (const std::string& n : SpacePortNamen)
        Startgelaende->addItem(QText(n));

    startorbit = Zahlfeld("startorbit", 186);
    peri = Zahlfeld("peri", 186);
    apo = Zahlfeld("apo", 35887);
    inklinat = Zahlfeld("inklinat", 0);
    inklinat->SetNachkommastellen(2);

    auto* listen = new QHBoxLayout;
    auto* l1 = new QVBoxLayout;
    l1->addWidget(new QLabel(QStringLiteral("Zorbel:"), this));
    l1->addWidget(Zorbelnliste);
    auto* l2 = new QVBoxLayout;
    l2->addWidget(new QLabel(QStringLiteral("Startgelände:"), this));
    l2->addWidget(Startgelaende);
    listen->addLayout(l1);
    listen->addLayout(l2);

    auto* aufstieg = new QGroupBox(QStringLiteral("Aufstieg"), this);
    auto* g = new QGridLayout(aufstieg);
    Feldzeile(g, QStringLiteral("Startorbit:"), startorbit, QStringLiteral("km"));
    Feldzeile(g, QStringLiteral("Perigäum:"), peri, QStringLiteral("km"));
    Feldzeile(g, QStringLiteral("Apogäum:"), apo, QStringLiteral("km"));
    Feldzeile(g, QStringLiteral("Inklination:"), inklinat, QStringLiteral("Grad"));

    Berechnen = Knopf(this, "Berechnen", QStringLiteral("Berechnen"));
    Schliessen = Knopf(this, "Schliessen", QStringLiteral("Schließen"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(Berechnen);
    knoepfe->addWidget(Schliessen);

    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(listen);
    haupt->addWidget(aufstieg);
    haupt->addLayout(knoepfe);

    connect(Berechnen, &QPushButton::clicked, this, [this] { BerechnenClick(); });
    connect(Schliessen, &QPushButton::clicked, this, &QWidget::close);
    BeiWahl(Startgelaende, [this] { StartgelaendeClick(); });
    // The notes on leaving the inclination field only inform; a click on
    // "Berechnen" that leaves the field is handled before them.
    BeimVerlassen(inklinat, [this] { InklinatExit(); });

    ZorbelnlisteFuellen();
}

void Tstartberechnungsformular::ZorbelnlisteFuellen() { ZorbelnInListe(Zorbelnliste); }

void Tstartberechnungsformular::BeimZeigen()
{
    // The vehicle list is filled again on showing, so that it matches the vehicle table as it is
    // then and not as it was at construction.
    ZorbelnlisteFuellen();
}

void Tstartberechnungsformular::StartgelaendeClick()
{
    const int k = GewaehlteZeile(Startgelaende);
    double i = 0;
    // Only a readable 0 is replaced, so an inclination the user typed survives a change of site.
    // This also holds for a prefilled value: after a site with minimum 28.5, choosing another
    // leaves 28.5 in the field.
    if (k < 0 || !inklinat->TryValue(i) || i != 0)
        return;
    inklinat->SetValue(SpacePortMinInklination[static_cast<size_t>(k)]);
}

void Tstartberechnungsformular::InklinatExit()
{
    const int k = GewaehlteZeile(Startgelaende);
    double i = 0;
    // Without a site there are no limits to compare with, and an unreadable entry is left for
    // BerechnenClick to deal with.
    if (k < 0 || !inklinat->TryValue(i))
        return;
    const std::string gross = InklinationZuGross(k, i);
    if (!gross.empty())
        Meldung(gross, {}, Meldungsart::Fehler);
    const std::string klein = InklinationZuKlein(k, i);
    if (!klein.empty())
        Meldung(klein, {}, Meldungsart::Bestaetigung);
}

bool Tstartberechnungsformular::BerechnenClick()
{
    StartVonDerErdeEingabe e;
    if (!FelderLesen({{startorbit, &e.Startorbit}, {peri, &e.Peri}, {apo, &e.Apo}, {inklinat, &e.Inklination}}))
        return false;
    // The check has to pass before the computation, which would turn negative heights into speeds
    // without complaint.
    if (Meldung(StartVonDerErdePruefen(e)))
        return false;
    // Only entries the user selected count: the current row alone (set by
    // keyboard focus) chooses nothing.
    e.Startgelaende = GewaehlteZeile(Startgelaende);
    const int zorbel = GewaehlteZeile(Zorbelnliste);
    // List rows count from 0 but vehicle numbers from 1: row 0 becomes vehicle 1, and no selection
    // becomes 0, which skips the payload.
    e.Zorbel = zorbel >= 0 ? zorbel + 1 : 0;
    // Geschw is assigned only when the computation returns. If the payload throws, it keeps the
    // speed of the previous successful run, although the new orbit rows are already in the table.
    return Rechnen([&] { Geschw = StartVonDerErdeBerechnen(e, erg::ErgTab()).Geschw; });
}
