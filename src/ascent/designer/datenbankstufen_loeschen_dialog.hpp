#pragma once
// Delete stages of the stage database ("Stufenauswahl"); opened by the
// main window's "Stufen Datenbank - Stufen löschen".

#include "shell/rechner/kleine_dialoge_dialog.hpp"

class TStufenauswahlForm : public anwendung::TAuswahlformular {
    Q_OBJECT
public:
    explicit TStufenauswahlForm(QWidget* parent = nullptr);
    // "&Ok": removes the ticked stages.
    void OkClick();
};

// The main window's "Stufen Datenbank - Stufen löschen": sorts the stage
// database by name and opens the delete dialog modally.
void DelStufenfromDatabaseClick(QWidget* parent);
