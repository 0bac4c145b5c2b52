/*
 * Asks for a range of stage fillings in percent, preset to 0 to 100 in steps of 5;
 * BereichsdialogBauen lays out the three fields, and OkClick passes them to BereichOk in the order
 * start, end, step.
 */
#include "ascent/analysis/stufenfuellung_dialog.hpp"

#include "ascent/analysis/suchbereich_qt.hpp"

TStufenFuellungsForm::TStufenFuellungsForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("StufenFuellungsForm"), QStringLiteral("Stufenfüllung"))
{
    Startsec = Zahlfeld("Startsec", 0);
    Endsec = Zahlfeld("Endsec", 100);
    Schrittweite = Zahlfeld("Schrittweite", 5);
    BereichsdialogBauen(this, Startsec, Endsec, Schrittweite,
                        {QStringLiteral("Füllung Start"), QStringLiteral("Füllung Ende"),
                         QStringLiteral("Schrittweite:")},
                        QStringLiteral("%"));
}

void TStufenFuellungsForm::OkClick() { BereichOk(this, Startsec, Endsec, Schrittweite); }
