/*
 * Offers the database stages as a list with ticks and removes the ticked ones on Ok. Rows and tick
 * flags follow the database order, so the database must be sorted before the dialog is built and
 * must keep its order while it is open.
 */
#include "ascent/designer/datenbankstufen_loeschen_dialog.hpp"

#include <QListWidget>

#include <vector>

#include "ascent/designer/aufstiegsdesigner.hpp"
#include "ascent/designer/datenbankstufe_hinweis_qt.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "vehicles/model/zorbel_daten.hpp"

TStufenauswahlForm::TStufenauswahlForm(QWidget* parent) : anwendung::TAuswahlformular(parent)
{
    setObjectName(QStringLiteral("StufenauswahlForm"));
    setWindowTitle(QStringLiteral("Stufenauswahl"));
    for (const Stufentyp& s : Stufendatenbank)
        EintragHinzufuegen(QText(StufennameText(s)));
    connect(liste, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { StufenHinweisZeigen(this, liste->row(it)); });
    // Hangs on accepted, so a rejected dialog leaves the database as it was.
    connect(this, &QDialog::accepted, this, [this] { OkClick(); });
}

void TStufenauswahlForm::OkClick()
{
    // One flag per row: with three stages and only the second ticked this becomes {false, true,
    // false}.
    std::vector<bool> markiert;
    for (int i = 0; i < liste->count(); ++i)
        markiert.push_back(liste->item(i)->checkState() == Qt::Checked);
    StufenAusDatenbankLoeschen(markiert);
}

void DelStufenfromDatabaseClick(QWidget* parent)
{
    StufendatenbankSortieren();
    TStufenauswahlForm d(parent);
    d.exec();
}
