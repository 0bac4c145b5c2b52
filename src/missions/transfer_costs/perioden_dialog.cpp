/*
 * Reads two periods, has them checked and charted by PeriodenPruefen and PeriodenGrafik, and opens
 * a picture window for the result. The chart must be filled before the window is opened, which is
 * why Button1Click stops at the first step that fails.
 */
#include "missions/transfer_costs/perioden_dialog.hpp"

#include "charts/bildfenster_window.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

TPeriodenFormular::TPeriodenFormular(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("PeriodenFormular"), QStringLiteral("Perioden"), Einstellungen::Keine)
{
    Periode1 = Zahlfeld("Periode1", 24.70);
    Periode2 = Zahlfeld("Periode2", 7.65);
    for (TZahlenEdit* f : {Periode1, Periode2})
        f->SetNachkommastellen(2);
    Button1 = Knopf(this, "Button1", QStringLiteral("Zeigen"), false);
    Button2 = Knopf(this, "Button2", QStringLiteral("Beenden"), false);
    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Periode 1:"), Periode1);
    Feldzeile(felder, QStringLiteral("Periode 2:"), Periode2);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(felder);
    haupt->addStretch();
    Knopfzeile(haupt, {Button1, Button2});
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

bool TPeriodenFormular::Button1Click()
{
    // Comes before the fields are read, so a rejected input also leaves the earlier picture
    // windows released.
    BildfensterAlleFreigeben();
    PeriodenEingabe e;
    // The short circuit keeps PeriodenPruefen from running on fields that could not be read.
    if (!FelderLesen({{Periode1, &e.Periode1}, {Periode2, &e.Periode2}}) || Meldung(PeriodenPruefen(e)))
        return false;
    if (!Rechnen([&] { PeriodenGrafik(e); }))
        return false;
    BildfensterNeu(true);
    return true;
}
