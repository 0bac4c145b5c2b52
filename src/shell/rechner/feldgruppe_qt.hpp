#pragma once
// A group box of numeric fields, one row each (label, field, unit), for
// dialogs whose fields come in titled groups.

#include <QString>

#include <initializer_list>

class QGroupBox;
class TRechnerDialog;
class TZahlenEdit;

struct Gruppenfeld {
    TZahlenEdit** feld;    // receives the new field
    const char* name;      // its object name (the settings key)
    const char* label;
    double start;          // its start value
    const char* einheit;   // unit beside it; empty: none
};

// Makes the fields with the dialog's Zahlfeld() in a group box titled
// `titel`; its grid layout takes further rows (check boxes) below them.
QGroupBox* Feldgruppe(TRechnerDialog* dialog, const QString& titel, std::initializer_list<Gruppenfeld> felder);
