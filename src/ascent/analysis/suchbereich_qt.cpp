/*
 * Builds the form shared by the range dialogs and handles its OK. The click reads the three edits
 * through the dialog, orders the values, writes them back and accepts last, so a caller finds the
 * ordered range in the edits.
 */
#include "ascent/analysis/suchbereich_qt.hpp"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ascent/analysis/suchbereich.hpp"
#include "shell/rechner/rechner_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

void BereichOk(TRechnerDialog* d, TZahlenEdit* start, TZahlenEdit* ende, TZahlenEdit* schritt)
{
    double a = 0, b = 0, s = 0;
    if (!d->FelderLesen({{start, &a}, {ende, &b}, {schritt, &s}}))
        return;
    // From 10 to 2 with step -1 becomes 2 to 10 with step 1.
    BereichOrdnen(a, b, s);
    start->SetValue(a);
    ende->SetValue(b);
    schritt->SetValue(s);
    d->accept();
}

void BereichsdialogBauen(TRechnerDialog* d, TZahlenEdit* start, TZahlenEdit* ende, TZahlenEdit* schritt,
                         const QStringList& labels, const QString& einheit)
{
    auto* g = new QGridLayout;
    TRechnerDialog::Feldzeile(g, labels[0], start, einheit);
    TRechnerDialog::Feldzeile(g, labels[1], ende, einheit);
    TRechnerDialog::Feldzeile(g, labels[2], schritt, einheit);
    auto* l = new QVBoxLayout(d);
    l->addLayout(g);
    QPushButton* ok = OkAbbrechen(d, l);
    // The lambda copies the pointers, so the edits must live as long as d, whose end also ends the
    // connection.
    QObject::connect(ok, &QPushButton::clicked, d, [=] { BereichOk(d, start, ende, schritt); });
    d->EinstellungenLaden();
}
