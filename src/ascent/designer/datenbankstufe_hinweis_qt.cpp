/*
 * Shows a tooltip for one entry of the stage database, found by its list row; a row outside the
 * database shows nothing.
 */
#include "ascent/designer/datenbankstufe_hinweis_qt.hpp"

#include <QToolTip>
#include <QWidget>

#include "ascent/designer/aufstiegsdesigner.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "vehicles/model/zorbel_daten.hpp"

void StufenHinweisZeigen(QWidget* dialog, int index)
{
    if (index < 0 || index >= static_cast<int>(Stufendatenbank.size()))
        return;
    const Stufentyp& s = Stufendatenbank[static_cast<std::size_t>(index)];
    // Name and hint are escaped before the markup goes in, so a "<" in them appears as text. The
    // carriage returns are replaced last, or the inserted line breaks would be escaped too.
    QString text = QStringLiteral("<b>") + QText(StufennameText(s)).toHtmlEscaped() + QStringLiteral("</b><br>") +
                   QText(StufenHinweis(s)).toHtmlEscaped().replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    const QPoint p(dialog->x() + dialog->width() - 150, dialog->y() + 10);
    QToolTip::showText(p, text, dialog, QRect(), 3000);
}
