#pragma once
// Apoapsis ignition distance ("Apozünddistanz"): from, to, step in km; the
// range "Zünddistanz bei Apo optimieren" runs over.

#include "shell/rechner/rechner_dialog.hpp"

class TZahlenEdit;

class TApozuenddistanz : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TApozuenddistanz(QWidget* parent = nullptr);
    TZahlenEdit* Start = nullptr;
    TZahlenEdit* Ende = nullptr;
    TZahlenEdit* Schrittweite = nullptr;
    void OkClick();
};
