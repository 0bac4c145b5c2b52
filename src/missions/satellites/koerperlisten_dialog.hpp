#pragma once
// The body fields that the Earth-observation and ground-station dialogs
// share: the lists "Planeten:" and "Monde:" and the fields "Durchmesser:",
// "Rotationsdauer:" and "Masse:"; choosing a row of a list fills the three
// fields from its table row.

#include "missions/satellites/koerperlisten.hpp"

class QGridLayout;
class QListWidget;
class QVBoxLayout;
class TRechnerDialog;
class TZahlenEdit;

struct TKoerperfelder {
    QListWidget* Planetenliste = nullptr;
    QListWidget* Mondliste = nullptr;
    TZahlenEdit* Durchmesser = nullptr;
    TZahlenEdit* Rotationsdauer = nullptr;
    TZahlenEdit* Masse = nullptr;
    QVBoxLayout* Listen = nullptr;  // the two lists with their labels
};

// Builds the lists and fields in the dialog (start values: the Earth),
// appends the three field rows to `felder` and connects the lists.
TKoerperfelder KoerperfelderBauen(TRechnerDialog* dialog, QGridLayout* felder);
