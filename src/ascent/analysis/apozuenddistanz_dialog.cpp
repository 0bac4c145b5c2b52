/*
 * Builds a dialog of three number fields for a range in km. The fields are created first because
 * the shared layout helper takes them, and OK passes the same three on.
 */
#include "ascent/analysis/apozuenddistanz_dialog.hpp"

#include "ascent/analysis/suchbereich_qt.hpp"

TApozuenddistanz::TApozuenddistanz(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("Apozuenddistanz"), QStringLiteral("Apozünddistanz"))
{
    Start = Zahlfeld("Start", 0);
    Ende = Zahlfeld("Ende", 0);
    Schrittweite = Zahlfeld("Schrittweite", 0);
    BereichsdialogBauen(this, Start, Ende, Schrittweite,
                        {QStringLiteral("Von ..."), QStringLiteral("Bis ..."), QStringLiteral("Schrittweite:")},
                        QStringLiteral("km"));
}

void TApozuenddistanz::OkClick() { BereichOk(this, Start, Ende, Schrittweite); }
