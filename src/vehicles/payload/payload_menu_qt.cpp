#include "vehicles/payload/payload_menu_qt.hpp"

#include "vehicles/payload/mehrere_bahnen_dialog.hpp"
#include "vehicles/payload/nutzlast_geschwindigkeit_dialog.hpp"
#include "vehicles/staging/stufenleermasse_dialog.hpp"
#include "vehicles/staging/stufung_zwei_stufen_dialog.hpp"
#include "vehicles/staging/zorbelnkonstruktion_dialog.hpp"
#include "vehicles/staging/zorbelnkonstruktion_genau_dialog.hpp"
#include "vehicles/model/zorbel_daten.hpp"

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
    const int alt = TRechnerDialog::GewaehlteZeile(liste);
    liste->clear();
    for (int i = 1; i <= Zorbelanzahl; ++i)
        liste->addItem(QString::fromStdString(Zorbelliste[i].Name));
    if (alt >= 0 && alt < liste->count())
        liste->setCurrentRow(alt, QItemSelectionModel::ClearAndSelect);
}
