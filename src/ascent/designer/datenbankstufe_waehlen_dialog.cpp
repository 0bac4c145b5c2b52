/*
 * Lists the stage database by name so that the user can pick one entry. Rows are added in database
 * order, so a row number is also the index into Stufendatenbank, and the hint for a clicked row
 * relies on that.
 */
#include "ascent/designer/datenbankstufe_waehlen_dialog.hpp"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ascent/designer/datenbankstufe_hinweis_qt.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "vehicles/model/zorbel_daten.hpp"

TStufenlistenForm::TStufenlistenForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("StufenlistenForm"));
    setWindowTitle(QStringLiteral("Stufenauswahl"));
    Liste = new QListWidget(this);
    Liste->setObjectName(QStringLiteral("Liste"));
    for (const Stufentyp& s : Stufendatenbank)
        Liste->addItem(QText(StufennameText(s)));
    QPushButton* ok = Knopf(this, "OkButton", QStringLiteral("&Ok"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(Liste, 1);
    Knopfzeile(l, {ok});
    resize(330, 450);
    // Ok does not check for a selection, so the dialog can be accepted while the list has no
    // current row.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(Liste, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { StufenHinweisZeigen(this, Liste->row(it)); });
}
