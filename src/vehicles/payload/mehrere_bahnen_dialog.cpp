/*
 * Lets the user pick a vehicle and enter the figures of both orbits, then shows the second payload
 * in a field that serves only as output. A click reads the list and the three input fields into a
 * fresh MehrereBahnenEingabe, checks it, and writes the result of MehrereBahnenBerechnen into
 * Nutzlast2. The dialog holds no state of its own between clicks beyond its widgets.
 */
#include "vehicles/payload/mehrere_bahnen_dialog.hpp"

#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/model/zorbel_liste_qt.hpp"
#include "vehicles/payload/mehrere_bahnen.hpp"
#include "vehicles/model/zorbel_daten.hpp"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

TMultiorbitform::TMultiorbitform(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("Multiorbitform"), QStringLiteral("Mehrere Bahnen berechnen"))
{
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // The vehicle names in table order, as the menu command fills the list.
    ZorbelnInListe(ListBox1);
    Geeschwindigkeit1 = Zahlfeld("Geeschwindigkeit1", 7802);
    Nutzlast1 = Zahlfeld("Nutzlast1", 5000);
    Geschwindigkeit2 = Zahlfeld("Geschwindigkeit2", 10228);
    Nutzlast2 = Zahlfeld("Nutzlast2", 4000);
    Nutzlast2->setEnabled(false);

    auto* g = new QGridLayout;
    Feldzeile(g, QStringLiteral("Geschwindigkeit 1:"), Geeschwindigkeit1, QStringLiteral("m/s"));
    Feldzeile(g, QStringLiteral("Nutzlast 1:"), Nutzlast1, QStringLiteral("kg"));
    Feldzeile(g, QStringLiteral("Geschwindigkeit 2:"), Geschwindigkeit2, QStringLiteral("m/s"));
    Feldzeile(g, QStringLiteral("Nutzlast 2:"), Nutzlast2, QStringLiteral("kg"));
    Berechnen = Knopf(this, "Berechnen", QStringLiteral("Berechnen"));

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(ListBox1);
    haupt->addLayout(g);
    haupt->addWidget(Berechnen);
    connect(Berechnen, &QPushButton::clicked, this, [this] { BerechnenClick(); });
}

void TMultiorbitform::NachDemLaden()
{
    // The restored row may name another vehicle by now: the user chooses
    // the vehicle anew each time.
    KeineWahl(ListBox1);
}

bool TMultiorbitform::BerechnenClick()
{
    MehrereBahnenEingabe e;
    const int zeile = GewaehlteZeile(ListBox1);
    // List rows count from 0 and vehicle numbers from 1, so row 2 is vehicle 3; no selection gives
    // 0, and the click then ends without a message.
    e.Zorbel = zeile >= 0 ? zeile + 1 : 0;
    if (e.Zorbel == 0)
        return false;
    if (!FelderLesen({{Geeschwindigkeit1, &e.Geeschwindigkeit1},
                      {Nutzlast1, &e.Nutzlast1},
                      {Geschwindigkeit2, &e.Geschwindigkeit2}}))
        return false;
    if (Meldung(MehrereBahnenPruefen(e)))
        return false;
    // MehrereBahnenBerechnen runs before SetValue, so the previous result stays in the field when
    // the computation throws.
    return Rechnen([&] { Nutzlast2->SetValue(MehrereBahnenBerechnen(e)); });
}
