#pragma once
// The studies of the "Ionentriebwerkssimulation" window's "Berechnen" menu,
// built on the window's single run: the insertion by ion-drive spiral
// ("Einschwenken in Umlaufbahn"), the parameter sweep as a table or as
// charts, the eight special tables, the search in one and in two stages
// (with "Sichere Daten für zweistufige optimierung" at the end of
// "Bearbeiten"). The wing's menu file registers them as an extension of
// every new window, as the analysis menus extend the ascent designer.
//
// Each command reads the window's fields and dialogs as a run does and runs
// under the window's run scope; what it computes is Qt-free
// (ionentabelle.hpp, spezialtabellen.hpp, ionenoptimierung.hpp,
// einschwenken.hpp).

#include <QObject>

#include <vector>

#include "lowthrust/ion/ionentabelle.hpp"
#include "lowthrust/ion/spezialtabellen.hpp"

class QAction;
class QMenu;
class TIonentriebwerkSimform;

class TIonenBerechnen : public QObject {
    Q_OBJECT
public:
    // Adds the commands to the menus of `d`; a child of it.
    explicit TIonenBerechnen(TIonentriebwerkSimform& d);
    // The studies of a window (nullptr without them).
    static TIonenBerechnen* Von(TIonentriebwerkSimform& d);

    QAction* Einschwenken1 = nullptr;      // "Einschwenken in Umlaufbahn"
    QAction* Tabelle1 = nullptr;           // "Tabelle berechnen"
    QMenu* Spezialtabellen1 = nullptr;
    QAction* Tabelleanzeigen1 = nullptr;   // "Tabelle anzeigen"
    QAction* Grafikenberechnen1 = nullptr; // "Grafiken berechnen"
    QAction* Grafikenanzeigen1 = nullptr;
    QAction* Optimieren1 = nullptr;
    QAction* ZweistufenOptimierung1 = nullptr;
    QAction* SichereDaten1 = nullptr;      // "Sichere Daten für zweistufige optimierung"

    // The insertion by ion-drive spiral: central body, then the insertion
    // dialog; a report or a table in the result table. False when the
    // insertion dialog was closed without "&Ok" or a table button.
    bool EinschwenkenbuttonClick();
    // The sweep through the option dialog into the table window, or as a
    // chart; false when cancelled or refused.
    bool TabelleClick();
    bool Grafiken1Click();
    void TabelleAnzeigenClick();
    void GrafikenAnzeigenClick();
    // One of the eight special tables into the table window; false when
    // cancelled or refused.
    bool SpezialtabelleClick(Spezialtabelle art);
    // The search through the option dialog, the best value written back;
    // false when cancelled, stopped or refused.
    bool Optimieren1Click();
    bool ZweistufenOptimierung1Click();
    bool SichereDaten1Click();

    // The columns of the last sweep.
    const IonenTabellenwerte& Tabellenwerte() const { return tabellenwerte_; }

private:
    void berechnen_menue();
    // The option dialog of a sweep and the sweep; false when cancelled or
    // refused.
    bool sweep(int& parameter, std::vector<bool>& ausgaben);
    bool optimieren(bool zweistufig);
    // The best value of a search into the field, dialog or record its input
    // comes from.
    void zurueckschreiben(int item, double x, bool zweistufig);

    TIonentriebwerkSimform& d_;
    IonenTabellenwerte tabellenwerte_;
};
