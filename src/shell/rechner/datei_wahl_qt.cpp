#include "shell/rechner/datei_wahl_qt.hpp"

#include <QFileDialog>
#include <QInputDialog>

namespace {

QStringList waehlen(QWidget* parent, const DateiOeffnenVorgabe& v, QFileDialog::FileMode modus)
{
    QFileDialog dlg(parent, v.titel, v.ordner);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(modus);
    if (!v.filter.isEmpty())
        dlg.setNameFilters(v.filter);
    if (!v.namenslabel.isEmpty())
        dlg.setLabelText(QFileDialog::FileName, v.namenslabel);
    dlg.setLabelText(QFileDialog::Accept, QStringLiteral("Öffnen"));
    dlg.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    if (dlg.exec() != QDialog::Accepted)
        return {};
    return dlg.selectedFiles();
}

}  // namespace

std::function<QString(QWidget*, const DateiOeffnenVorgabe&)> DateiOeffnenWaehlen =
    [](QWidget* parent, const DateiOeffnenVorgabe& v) {
        const QStringList dateien = waehlen(parent, v, QFileDialog::ExistingFile);
        return dateien.isEmpty() ? QString() : dateien.first();
    };

std::function<QStringList(QWidget*, const DateiOeffnenVorgabe&)> DateienOeffnenWaehlen =
    [](QWidget* parent, const DateiOeffnenVorgabe& v) { return waehlen(parent, v, QFileDialog::ExistingFiles); };

std::function<std::optional<QString>(QWidget*, const QString&, const QString&, const QString&)> TextAbfragen =
    [](QWidget* parent, const QString& titel, const QString& frage, const QString& vorgabe) -> std::optional<QString> {
    QInputDialog d(parent);
    d.setWindowTitle(titel);
    d.setLabelText(frage);
    d.setTextValue(vorgabe);
    d.setOkButtonText(QStringLiteral("OK"));
    d.setCancelButtonText(QStringLiteral("Abbrechen"));
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.textValue();
};
