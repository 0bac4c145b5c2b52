#pragma once
// The platform's small question dialogs that calculators ask with: choosing
// files to open with a caption, a label, a start folder and file types of
// the caller's, and typing one line of text. Each is a replaceable function, so
// tests answer them without a dialog.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// What an open dialog shows.
struct DateiOeffnenVorgabe {
    QString titel;          // caption; empty: the platform's
    QString namenslabel;    // label of the file-name field; empty: the platform's
    QString ordner;         // start folder; empty: the working folder
    QStringList filter;     // "Horizons Dateien (horizons_result*.txt)", ...; empty: all files
};

// Asks for one existing file to open; empty when cancelled.
extern std::function<QString(QWidget* parent, const DateiOeffnenVorgabe& vorgabe)> DateiMitVorgabeWaehlen;
// Asks for one or more existing files; empty when cancelled.
extern std::function<QStringList(QWidget* parent, const DateiOeffnenVorgabe& vorgabe)> DateienMitVorgabeWaehlen;
// An input box: caption, prompt and a line of text preset with `vorgabe`;
// nothing when cancelled.
extern std::function<std::optional<QString>(QWidget* parent, const QString& titel, const QString& frage,
                                            const QString& vorgabe)>
    TextAbfragen;
