/*
 * Copies the vehicle names from the program-wide table into list widgets, and turns ticked rows
 * back into vehicle numbers.
 */
#include "vehicles/model/zorbel_liste_qt.hpp"

#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/rechner_dialog.hpp"
#include "vehicles/model/zorbel_daten.hpp"

#include <QListWidget>

void ZorbelnInListe(QListWidget* liste)
{
    // Read before clear(), which drops the selection along with the rows.
    const int alt = TRechnerDialog::GewaehlteZeile(liste);
    liste->clear();
    for (int i = 1; i <= Zorbelanzahl; ++i)
        liste->addItem(QText(Zorbelliste[static_cast<std::size_t>(i)].Name));
    // Restored by position, not by name: with row 4 remembered and only 4 vehicles left (rows 0 to
    // 3), nothing is selected.
    if (alt >= 0 && alt < liste->count())
        liste->setCurrentRow(alt, QItemSelectionModel::ClearAndSelect);
}

std::optional<std::vector<int>> ZorbelnAuswaehlen(QWidget* parent)
{
    anwendung::TAuswahlformular auswahl(parent);
    auswahl.setWindowTitle(QStringLiteral("Zorbelnauswahl"));
    for (int i = 1; i <= Zorbelanzahl; ++i)
        auswahl.EintragHinzufuegen(QText(Zorbelliste[static_cast<std::size_t>(i)].Name));
    if (auswahl.exec() != QDialog::Accepted)
        return std::nullopt;
    std::vector<int> nummern;
    // Rows count from 0, vehicles from 1: a tick in row 0 gives number 1. No ticks give an empty
    // vector, unlike the nullopt of a cancel.
    for (int i = 0; i < auswahl.liste->count(); ++i)
        if (auswahl.liste->item(i)->checkState() == Qt::Checked)
            nummern.push_back(i + 1);
    return nummern;
}
