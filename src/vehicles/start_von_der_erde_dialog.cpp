/*
 * Takes a vehicle, a launch site and the orbit data, and calculates the launch into the result
 * table. Site and inclination work on each other: a click on a site can fill the inclination, and
 * leaving the inclination field compares it with the chosen site. The calculation reads the
 * numbers, checks them, and then adds the two list selections. The vehicle list mirrors a global
 * table and is refilled whenever the dialog is shown.
 */
#include "vehicles/start_von_der_erde_dialog.hpp"

#include "shell/ergebnistabelle.hpp"
#include "shell/frage_box_dialog.hpp"
#include "shell/menu_registry.hpp"
#include "shell/zahlen_edit_widget.hpp"
#include "vehicles/start_von_der_erde.hpp"
#include "vehicles/startplaetze.hpp"
#include "vehicles/zorbel_daten.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
QString zeilen(const std::string& s) { return MeldungZeilen(q(s)); }
}

Tstartberechnungsformular::Tstartberechnungsformular(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("startberechnungsformular"));
    setWindowTitle(QStringLiteral("Start von der Erde"));

    Zorbelnliste = new QListWidget(this);
    Zorbelnliste->setObjectName(QStringLiteral("Zorbelnliste"));
    Startgelaende = new QListWidget(this);
    Startgelaende->setObjectName(QStringLiteral("Startgelaende"));
    // The row serves later as the index into SpacePortMinInklination and for the inclination
    // checks, so the list must keep the order of SpacePortNamen and must not be sorted.
    for (const std::string& n : SpacePortNamen)
        Startgelaende->addItem(q(n));

    auto feld = [this](const char* name, double wert) {
        auto* f = new TZahlenEdit(wert, this);
        f->setObjectName(QString::fromLatin1(name));
        return f;
    };
    startorbit = feld("startorbit", 186);
    peri = feld("peri", 186);
    apo = feld("apo", 35887);
    // The start value 0 also means "not entered yet": StartgelaendeClick replaces the inclination
    // only while it is 0.
    inklinat = feld("inklinat", 0);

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
    int zeile = 0;
    auto reihe = [&](const char* text, TZahlenEdit* f, const char* einheit) {
        g->addWidget(new QLabel(QString::fromUtf8(text), aufstieg), zeile, 0);
        g->addWidget(f, zeile, 1);
        g->addWidget(new QLabel(QString::fromUtf8(einheit), aufstieg), zeile, 2);
        ++zeile;
    };
    reihe("Startorbit:", startorbit, "km");
    reihe("Perigäum:", peri, "km");
    reihe("Apogäum:", apo, "km");
    reihe("Inklination:", inklinat, "Grad");

    Berechnen = new QPushButton(QStringLiteral("Berechnen"), this);
    Berechnen->setObjectName(QStringLiteral("Berechnen"));
    Schliessen = new QPushButton(QStringLiteral("Schließen"), this);
    Schliessen->setObjectName(QStringLiteral("Schliessen"));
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
    // itemClicked comes from the user's mouse only; setting the row from code does not fill the
    // inclination.
    connect(Startgelaende, &QListWidget::itemClicked, this, [this] { StartgelaendeClick(); });
    connect(inklinat, &QLineEdit::editingFinished, this, [this] { InklinatExit(); });

    // The dialog starts with its start values every time and stores nothing.
    ZorbelnlisteFuellen();
}

void Tstartberechnungsformular::ZorbelnlisteFuellen()
{
    // clear() drops the selection, so the row is remembered first.
    const int alt = Zorbelnliste->currentRow();
    Zorbelnliste->clear();
    // The table is read from index 1 while list rows start at 0: vehicle i stands in row i - 1.
    for (int i = 1; i <= Zorbelanzahl; ++i)
        Zorbelnliste->addItem(q(Zorbelliste[i].Name));
    // The selection is restored by position, not by name. If row 4 was chosen and only four
    // vehicles remain (rows 0 to 3), nothing is selected.
    if (alt >= 0 && alt < Zorbelnliste->count())
        Zorbelnliste->setCurrentRow(alt);
}

void Tstartberechnungsformular::showEvent(QShowEvent* e)
{
    // Refilled before the window appears, so that changes to the table since the constructor ran
    // are visible.
    ZorbelnlisteFuellen();
    QDialog::showEvent(e);
}

void Tstartberechnungsformular::StartgelaendeClick()
{
    const int k = Startgelaende->currentRow();
    double i = 0;
    // TryValue must run before the comparison because it sets i. An inclination other than 0 is
    // the user's choice and stays, as does an entry that is not a number.
    if (k < 0 || !inklinat->TryValue(i) || i != 0)
        return;
    inklinat->SetValue(SpacePortMinInklination[static_cast<size_t>(k)]);
}

void Tstartberechnungsformular::InklinatExit()
{
    const int k = Startgelaende->currentRow();
    double i = 0;
    if (k < 0 || !inklinat->TryValue(i))
        return;
    // Both checks only inform: the entered value stays in the field, and an empty text means there
    // is nothing to report.
    const std::string gross = InklinationZuGross(k, i);
    if (!gross.empty())
        QMessageBox::critical(this, windowTitle(), zeilen(gross));
    const std::string klein = InklinationZuKlein(k, i);
    // OK is the only button, so despite the question icon there is no answer to evaluate.
    if (!klein.empty())
        QMessageBox::question(this, windowTitle(), zeilen(klein), QMessageBox::StandardButtons(QMessageBox::Ok));
}

bool Tstartberechnungsformular::BerechnenClick()
{
    StartVonDerErdeEingabe e;
    // Reading stops at the first field that fails; the ones after it are not looked at.
    if (!ZahlAusFeld(startorbit, e.Startorbit) || !ZahlAusFeld(peri, e.Peri) || !ZahlAusFeld(apo, e.Apo) ||
        !ZahlAusFeld(inklinat, e.Inklination))
        return false;
    // The check sees just the four numbers, as site and vehicle are not filled in until after it.
    const std::string fehler = StartVonDerErdePruefen(e);
    if (!fehler.empty()) {
        ZeigeWarnung(this, q(fehler));
        return false;
    }
    e.Startgelaende = Startgelaende->currentRow();
    // Turns the row back into the table index: row 2 is vehicle 3. Without a selection the index
    // is 0, whereas the site is passed as -1.
    e.Zorbel = Zorbelnliste->currentRow() >= 0 ? Zorbelnliste->currentRow() + 1 : 0;
    try {
        // Geschw is assigned only when the calculation returns; after a Rechenfehler it keeps its
        // previous value.
        Geschw = StartVonDerErdeBerechnen(e, erg::ErgTab()).Geschw;
    } catch (const ZorbelRechenfehler& x) {
        QMessageBox::critical(this, windowTitle(), zeilen(x.what()));
        return false;
    }
    return true;
}

void RegistriereVehicleDialoge()
{
    menu::RegistriereMenuBefehl("Start1Click", [](QWidget* parent) {
        // show() returns at once, so the dialog has to live on the heap; WA_DeleteOnClose frees it
        // when it is closed. Each call of the command therefore opens a new dialog with the start
        // values.
        auto* d = new Tstartberechnungsformular(parent);
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->show();
    });
}
