/*
 * Connects the payload calculators to their menu handler names, two of them as modal dialogs, and
 * fills a list widget with the names from the global vehicle table.
 */
#include "vehicles/nutzlast_dialoge_qt.hpp"

#include "vehicles/mehrere_bahnen_dialog.hpp"
#include "vehicles/nutzlast_geschwindigkeit_dialog.hpp"
#include "vehicles/stufenleermasse_dialog.hpp"
#include "vehicles/stufung_zwei_stufen_dialog.hpp"
#include "vehicles/zorbelnkonstruktion_dialog.hpp"
#include "vehicles/zorbelnkonstruktion_genau_dialog.hpp"
#include "vehicles/zorbel_daten.hpp"

#include <QListWidget>

void RegistriereNutzlastDialoge()
{
    RegistriereRechner<Tgeschwindigkeitformular>("Geschwindigkeit1Click");
    RegistriereRechner<TMultiorbitform>("MehrereUmlaufbahnen1Click");
    RegistriereRechner<TStufenleermasseForm>("Stufenleermasseermitteln1Click");
    RegistriereRechner<TZorbelnberechnung>("Zorbelnkonstruktion1Click", Anzeige::Modal);
    RegistriereRechner<TZorbelnberechnungModern>("Zorbelnkonstruktiongenau1Click", Anzeige::Modal);
    RegistriereRechner<TCharteingabeFormZweistufig>("optiamleStufungzweiStufen1Click");
}

void ZorbelnInListe(QListWidget* liste)
{
    // Read before clear(), which drops the current row along with the items.
    const int alt = TRechnerDialog::GewaehlteZeile(liste);
    liste->clear();
    // The table counts from 1 and the widget from 0: vehicle 1 lands in row 0.
    for (int i = 1; i <= Zorbelanzahl; ++i)
        liste->addItem(QString::fromStdString(Zorbelliste[i].Name));
    // If the table has shrunk past the old row, no row is selected here.
    if (alt >= 0 && alt < liste->count())
        liste->setCurrentRow(alt, QItemSelectionModel::ClearAndSelect);
}
