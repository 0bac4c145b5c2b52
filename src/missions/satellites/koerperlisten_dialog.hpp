#pragma once
// The body fields that the Earth-observation and ground-station dialogs
// share: the lists "Planeten:" and "Monde:" and the fields "Durchmesser:",
// "Rotationsdauer:" and "Masse:"; choosing a row of a list fills the three
// fields from its table row.

#include <initializer_list>

#include "missions/satellites/koerperlisten.hpp"

class QGridLayout;
class QListWidget;
class QPushButton;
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

// Lays the dialog out: `links` (the fields and groups, kept at the top)
// beside the lists, the buttons in a row below, a fixed dialog border.
void KoerperformularAnordnen(TRechnerDialog* dialog, QVBoxLayout* links, const TKoerperfelder& k,
                             std::initializer_list<QPushButton*> knoepfe);
