/*
 * Builds the input form for sizing a stage from a fixed structure factor and runs the calculation
 * when the button is clicked. A click gathers the fields into one input record, checks it and
 * hands it to the calculation, which fills the result table and returns the text for the label.
 * The check has to come first, because its outcome decides whether a refusal appears in the label
 * or in a message box.
 */
#include "vehicles/stages/stufe_strukturfaktor_dialog.hpp"

#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/frage_box_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/stages/stufe_strukturfaktor.hpp"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TStruktuffaktorStufenForm::TStruktuffaktorStufenForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("StruktuffaktorStufenForm"),
                     QStringLiteral("Stufenmasse über Strukturfaktor berechnen"))
{
    auto* g = new QGridLayout;
    Voll = Zahlfeld("Voll", 10000);
    // The other fields start empty.
    auto leer = [this](const char* name) {
        TZahlenEdit* f = Zahlfeld(name, 0);
        f->clear();
        return f;
    };
    Struktur = leer("Struktur");
    Struktur->SetNachkommastellen(2);
    zielv = leer("zielv");
    spez = leer("spez");
    Zielmasse = leer("Zielmasse");
    Feldzeile(g, QStringLiteral("Nutzlast:"), Voll, QStringLiteral("kg"));
    Feldzeile(g, QStringLiteral("Stukturfaktor"), Struktur);
    Feldzeile(g, QStringLiteral("Zielgeschwindigkeit:"), zielv, QStringLiteral("m/s"));
    Feldzeile(g, QStringLiteral("Spez. Impuls:"), spez, QStringLiteral("m/s"));
    Feldzeile(g, QStringLiteral("Zielmasse:"), Zielmasse, QStringLiteral("kg"));

    Ergebnis = new QLabel(this);
    Ergebnis->setObjectName(QStringLiteral("Ergebnis"));
    // Keeps room for two text lines even while the label is empty, so a two-line text does not
    // push the buttons down.
    Ergebnis->setMinimumHeight(2 * fontMetrics().height());

    Button2 = Knopf(this, "Button2", QStringLiteral("&Berechnen"));
    Button1 = Knopf(this, "Button1", QStringLiteral("&Ok"));
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(g);
    haupt->addWidget(Ergebnis);
    Knopfzeile(haupt, {Button2, Button1});

    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
}

bool TStruktuffaktorStufenForm::Button2Click()
{
    // A refused click must not leave the summary of an earlier run beside
    // its input.
    Ergebnis->clear();
    StrukturfaktorEingabe e;
    if (!FelderLesen({{Voll, &e.Voll},
                      {Struktur, &e.Struktur},
                      {zielv, &e.zielv},
                      {spez, &e.spez},
                      {Zielmasse, &e.Zielmasse}}))
        return false;
    const Eingabefehler f = StrukturfaktorPruefen(e);
    // The test of f itself is needed: for usable input both messages are empty and would compare
    // equal, so a good click would be refused here. Example: v = 3000 and I = 3000 give R = 2.72,
    // so a structure factor of 2.5 ends in this branch.
    if (f && f.Meldung == StrukturfaktorZuKlein(e).Meldung) {
        Ergebnis->setText(MeldungZeilen(QString::fromStdString(f.Meldung)));
        Struktur->setFocus(Qt::OtherFocusReason);
        Struktur->selectAll();
        return false;
    }
    if (Meldung(f))
        return false;
    // The label is set after the calculation has returned; if it throws, the label stays cleared.
    return Rechnen([&] {
        const StrukturfaktorErgebnis r = StrukturfaktorBerechnen(e, erg::ErgTab());
        Ergebnis->setText(MeldungZeilen(QString::fromStdString(r.Text)));
    });
}
