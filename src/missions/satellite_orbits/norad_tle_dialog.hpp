#pragma once
// "NORAD TLE converter" (menu "NORAD TLE"): a text editor for element sets
// with the menus "&Datei" (open, save, close), "&Bearbeiten" (clipboard,
// select all) and "&Verarbeiten" (decode every set into the result table).
// The decoding is norad_tle.hpp. Nothing is kept in the settings.

#include "shell/rechner/rechner_dialog.hpp"

class QAction;
class QMenuBar;
class QPlainTextEdit;

class TNORADForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TNORADForm(QWidget* parent = nullptr);

    QPlainTextEdit* erg = nullptr;
    QMenuBar* Menue = nullptr;
    QAction* Oeffnen1 = nullptr;
    QAction* Speichern1 = nullptr;
    QAction* Beenden1 = nullptr;
    QAction* Verarbeiten1 = nullptr;

    // "Ö&ffnen": the file's lines replace the editor's text. False when
    // nothing was read.
    bool Oeffnen1Click();
    // "&Speichern": the editor's lines into a file.
    bool Speichern1Click();
    // "&Verarbeiten": the sets into the result table; a note lists the sets
    // whose checksums do not match.
    bool Verarbeiten1Click();
};
