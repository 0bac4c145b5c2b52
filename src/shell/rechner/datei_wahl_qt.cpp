/*
 * Supplies the default dialogs behind three replaceable function variables. Both file questions go
 * through waehlen and differ in the file mode and in how they unpack the list; the text question
 * builds its own small dialog. Each one blocks in exec() until the user answers.
 */
#include "shell/rechner/datei_wahl_qt.hpp"

#include "shell/rechner/formular_qt.hpp"

#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QStringList waehlen(QWidget* parent, const DateiOeffnenVorgabe& v, QFileDialog::FileMode modus)
{
    QFileDialog dlg(parent, v.titel.isEmpty() ? QStringLiteral("Öffnen") : v.titel, v.ordner);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(modus);
    // Filters and the name label are set only when given, so an empty entry leaves Qt's own
    // default in place.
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

std::function<QString(QWidget*, const DateiOeffnenVorgabe&)> DateiMitVorgabeWaehlen =
    [](QWidget* parent, const DateiOeffnenVorgabe& v) {
        // ExistingFile allows a single choice; the empty check keeps first() from being called on
        // a cancelled, empty list.
        const QStringList dateien = waehlen(parent, v, QFileDialog::ExistingFile);
        return dateien.isEmpty() ? QString() : dateien.first();
    };

std::function<QStringList(QWidget*, const DateiOeffnenVorgabe&)> DateienMitVorgabeWaehlen =
    [](QWidget* parent, const DateiOeffnenVorgabe& v) { return waehlen(parent, v, QFileDialog::ExistingFiles); };

std::function<std::optional<QString>(QWidget*, const QString&, const QString&, const QString&)> TextAbfragen =
    [](QWidget* parent, const QString& titel, const QString& frage, const QString& vorgabe) -> std::optional<QString> {
    QDialog d(parent);
    d.setObjectName(QStringLiteral("TextAbfrage"));
    d.setWindowTitle(titel);
    auto* l = new QVBoxLayout(&d);
    l->addWidget(new QLabel(frage, &d));
    auto* edit = new QLineEdit(vorgabe, &d);
    edit->setObjectName(QStringLiteral("Eingabe"));
    // Typing straight away replaces the preset text.
    edit->selectAll();
    l->addWidget(edit);
    QPushButton* ok = OkAbbrechen(&d, l);
    QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    // Wide enough for its caption, which window managers would cut.
    QFont fett = d.font();
    fett.setBold(true);
    // Measured in bold: a caption 200 pixels wide gives a minimum width of 340.
    d.setMinimumWidth(QFontMetrics(fett).horizontalAdvance(titel) + 140);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    // May be an empty string, which differs from the nullopt of a cancelled dialog.
    return edit->text();
};
