/*
 * Turns a list of field descriptions into a titled group box and hands each new field back through
 * the pointer in its description.
 */
#include "shell/rechner/feldgruppe_qt.hpp"

#include "shell/rechner/rechner_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QGridLayout>
#include <QGroupBox>

QGroupBox* Feldgruppe(TRechnerDialog* dialog, const QString& titel, std::initializer_list<Gruppenfeld> felder)
{
    auto* gruppe = new QGroupBox(titel, dialog);
    auto* grid = new QGridLayout(gruppe);
    for (const Gruppenfeld& f : felder) {
        *f.feld = dialog->Zahlfeld(f.name, f.start, gruppe);
        // Rows follow the order of the list.
        TRechnerDialog::Feldzeile(grid, QString::fromUtf8(f.label), *f.feld, QString::fromUtf8(f.einheit));
    }
    return gruppe;
}
