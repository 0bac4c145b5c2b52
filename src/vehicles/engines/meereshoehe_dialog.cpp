/*
 * Builds the input dialog for the vacuum conversion and runs the calculation from it. The
 * constructor fills the fields with the defaults of MeereshoeheEingabe and wires the two buttons.
 * Button1Click goes the other way: it reads the fields into a fresh input, has it checked, and
 * lets the computation write into the shared result table.
 */
#include "vehicles/engines/meereshoehe_dialog.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/engines/meereshoehe.hpp"

TSealevelForm::TSealevelForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("SealevelForm"), QStringLiteral("Berechnung für Meereshöhe"))
{
    // A default-constructed input supplies the start values, so a default changed in the struct
    // shows up here without another edit.
    const MeereshoeheEingabe v;
    // The names passed as text are the same strings MeereshoehePruefen puts into its errors;
    // rename them together.
    Brennkammerdruck = Zahlfeld("Brennkammerdruck", v.Brennkammerdruck);
    Duesenmuendungsdruck = Zahlfeld("Duesenmuendungsdruck", v.Duesenmuendungsdruck);
    Expansionsverhaeltnis = Zahlfeld("Expansionsverhaeltnis", v.Expansionsverhaeltnis);
    Bodenschub = Zahlfeld("Bodenschub", v.Bodenschub);
    Bodenimpuls = Zahlfeld("Bodenimpuls", v.Bodenimpuls);
    auto* grid = new QGridLayout;
    Feldzeile(grid, QStringLiteral("Brennkammerdruck:"), Brennkammerdruck, QStringLiteral("bar"));
    Feldzeile(grid, QStringLiteral("Düsenmündungsdruck:"), Duesenmuendungsdruck, QStringLiteral("bar"));
    Feldzeile(grid, QStringLiteral("Flächenverhältnis:"), Expansionsverhaeltnis);
    Feldzeile(grid, QStringLiteral("Schub:"), Bodenschub, QStringLiteral("kN"));
    Feldzeile(grid, QStringLiteral("spezifischer Impuls:"), Bodenimpuls, QStringLiteral("m/s"));

    Button1 = Knopf(this, "Button1", QStringLiteral("Berechnen"));
    Button1->setDefault(true);
    Button2 = Knopf(this, "Button2", QStringLiteral("&Beenden"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(Button1);
    knoepfe->addWidget(Button2);
    // Constructed with the dialog as parent, this layout becomes the dialog's own; the two added
    // below pass into its ownership.
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(grid);
    haupt->addLayout(knoepfe);

    // The lambda drops the bool result, which is of use to direct callers.
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
}

bool TSealevelForm::Button1Click()
{
    MeereshoeheEingabe e;
    // The order matters: || reaches the check once the fields have been read into e, so it never
    // judges leftover defaults in place of unreadable text.
    if (!FelderLesen({{Brennkammerdruck, &e.Brennkammerdruck},
                      {Duesenmuendungsdruck, &e.Duesenmuendungsdruck},
                      {Expansionsverhaeltnis, &e.Expansionsverhaeltnis},
                      {Bodenschub, &e.Bodenschub},
                      {Bodenimpuls, &e.Bodenimpuls}}) ||
        Meldung(MeereshoehePruefen(e)))
        return false;
    // The lambda holds e by reference, so it must have finished before this method returns.
    return Rechnen([&] { MeereshoeheBerechnen(e, &erg::ErgTab()); });
}
