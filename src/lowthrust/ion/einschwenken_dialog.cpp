/*
 * Builds the input window of the insertion spiral and records in Mode which kind of run was asked
 * for. "&Ok" sets the single run; a table button first reads its own field and asks for the range,
 * which fills start, ende and step. The caller runs the dialog and, once it is accepted, fetches
 * the fields with Eingabe and reads Mode and the range from the members.
 */
#include "lowthrust/ion/einschwenken_dialog.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ausgabe/zentralkoerper.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

TEinschwenkenFormEingabe::TEinschwenkenFormEingabe(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("EinschwenkenFormEingabe"), QStringLiteral("EinschwenkenFormEingabe"))
{
    const EinschwenkEingabe s;
    Startdistanz = Zahlfeld("Startdistanz", s.Startdistanz);
    MinimalAbstand = Zahlfeld("MinimalAbstand", s.MinimalAbstand);
    V_Unendlich = Zahlfeld("V_Unendlich", s.V_Unendlich);
    Button1 = Knopf(this, "Button1", QStringLiteral("&Ok"));
    Button1->setDefault(true);
    Button2 = Knopf(this, "Button2", QStringLiteral("Hillssphäre"), false);
    Button3 = Knopf(this, "Button3", QStringLiteral("Einflussspähre"), false);
    Button4 = Knopf(this, "Button4", QStringLiteral("Tabelle Distanz"), false);
    Button6 = Knopf(this, "Button6", QStringLiteral("Tabelle Distanz"), false);
    Button5 = Knopf(this, "Button5", QStringLiteral("Tabelle v"), false);

    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Startdistanz Einbremsen:"), Startdistanz, QStringLiteral("km"));
    // The fixed rows 0, 1 and 2 follow the order of the three Feldzeile calls; a field inserted
    // between them shifts the buttons' rows.
    felder->addWidget(Button2, 0, 3);
    felder->addWidget(Button3, 0, 4);
    felder->addWidget(Button4, 0, 5);
    Feldzeile(felder, QStringLiteral("Minimaldistanz:"), MinimalAbstand, QStringLiteral("km"));
    felder->addWidget(Button6, 1, 5);
    Feldzeile(felder, QStringLiteral("Überschussgeschwindigkeit:"), V_Unendlich, QStringLiteral("m/s"));
    felder->addWidget(Button5, 2, 5);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(felder);
    Knopfzeile(haupt, {Button1});
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, [this] {
        Mode = tnormal;
        accept();
    });
    // The radius is read at the click, not when the window is built, so it belongs to the central
    // body chosen by then.
    connect(Button2, &QPushButton::clicked, this, [this] { Startdistanz->SetValue(ZentralkoerperHillRadius); });
    connect(Button3, &QPushButton::clicked, this, [this] { Startdistanz->SetValue(ZentralkoerperEinflussradius); });
    connect(Button4, &QPushButton::clicked, this, [this] { tabelle(Startdistanz, tmaxdist); });
    connect(Button6, &QPushButton::clicked, this, [this] { tabelle(MinimalAbstand, tmindist); });
    connect(Button5, &QPushButton::clicked, this, [this] { tabelle(V_Unendlich, tdv); });
    // Comes last, since the fields must exist before kept inputs can replace their start values.
    EinstellungenLaden();
}

bool TEinschwenkenFormEingabe::Eingabe(EinschwenkEingabe& e)
{
    return FelderLesen({{Startdistanz, &e.Startdistanz}, {MinimalAbstand, &e.MinimalAbstand},
                        {V_Unendlich, &e.V_Unendlich}});
}

bool TEinschwenkenFormEingabe::BereichEingeben(double x)
{
    anwendung::TTabelleneingabe b(this);
    b.Digits_0();
    b.ende->SetValue(x);
    b.start->SetValue(0);
    // 100000 proposes 0 to 100000 in steps of 10000. For x = 0 the proposed step is 0, which
    // Einschwenken refuses unless the user changes it.
    b.intervall->SetValue(x / 10);
    // Closing the range dialog cancels the table, as closing this window
    // cancels the run.
    if (b.exec() != QDialog::Accepted)
        return false;
    const eingabe::Bereich w = b.Werte();
    start = w.start;
    ende = w.ende;
    step = w.intervall;
    return true;
}

// Reads just the field the table runs over; the others are checked later by Eingabe. If the field
// is no number or the range is cancelled, the window stays open and Mode is unchanged.
void TEinschwenkenFormEingabe::tabelle(TZahlenEdit* feld, TEinschwenkcalcMode mode)
{
    double x = 0;
    if (!FelderLesen({{feld, &x}}))
        return;
    if (!BereichEingeben(x))
        return;
    Mode = mode;
    accept();
}
