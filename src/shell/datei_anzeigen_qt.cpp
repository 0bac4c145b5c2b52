/*
 * Hands the file to the desktop as a file URL and, when the desktop reports failure, warns the
 * user with the path written in native separators.
 */
#include "shell/datei_anzeigen_qt.hpp"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "shell/rechner/zahlen_edit_widget.hpp"

bool DateiAnzeigen(QWidget* parent, const QString& pfad)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(pfad)))
        return true;
    ZeigeWarnung(parent, QStringLiteral("Die Datei wurde gespeichert, kann aber nicht angezeigt werden: "
                                        "Es ist kein Programm zum Öffnen eingerichtet.\r%1")
                             .arg(QDir::toNativeSeparators(pfad)));
    return false;
}
