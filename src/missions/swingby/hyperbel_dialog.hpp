#pragma once
// "Hyperbel zu einem Planet" (menu "Diagramme" > "&Bahnen im Sonnensystem"):
// the coast of a probe around the Earth or the Sun with an optional burn;
// the report in the window's result box (and "temp.html"), the orbit chart,
// the table of the orbit after the burn over its direction. The
// computations are hyperbel.hpp.
//
// Each menu use opens a new window. Its inputs live in the settings section
// "Hyperbelformular". It owns a burn dialog shown without waiting: only its
// "&Ok" takes changed values over. Esc and "&Abbrechen" stop a run.

#include <functional>

#include "missions/swingby/hyperbel.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QTextEdit;
class TDeltaVEingabeForm;
namespace erg {
class TTabellenform;
}

class Thyperbelformular : public TRechnerDialog {
    Q_OBJECT
public:
    explicit Thyperbelformular(QWidget* parent = nullptr);
    ~Thyperbelformular() override;

    TZahlenEdit* Startentfernung = nullptr;
    TZahlenEdit* Zielentfernung = nullptr;
    TZahlenEdit* startgeschwindigkeit = nullptr;
    TZahlenEdit* Simdauer = nullptr;
    TZahlenEdit* Schrittweite = nullptr;
    QGroupBox* Systemtyp = nullptr;  // "System": "Erde", "Sonne"
    QLabel* Label8 = nullptr;        // unit of the start distance
    QLabel* Label5 = nullptr;        // unit of the target distance
    QTextEdit* Erg = nullptr;        // the report
    QMenuBar* MainMenu1 = nullptr;
    QAction* HohmannTypIIBahn = nullptr;
    QAction* Abbrechen = nullptr;
    TDeltaVEingabeForm* HyperbelDVForm = nullptr;

    // The computation state of this window (the probe and settings are the
    // program's, HyperbelZustand).
    THyperbel Rechner;

    QAction* Aktion(const QString& name) const;
    bool Lesen(HyperbelEingabe& e);

    bool BerechneT();
    bool BerechneV();
    bool BerechneDist();
    bool dVnderungstabelle1Click();
    void DVnderung1Click();
    bool Speichern1Click();
    void SystemtypClick(int index);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void menues_bauen();
    QAction* befehl(QMenu* menue, const char* name, const QString& text, std::function<void()> f);
    // Runs `f` as the program's one run with the commands locked but for
    // the menus, "&Beenden" and "&Abbrechen", and the hourglass.
    bool lauf(const std::function<void()>& f);
    // Shows the command's refusal, report, chart and note.
    bool zeigen(const HyperbelEingabe& e, const HyperbelErgebnis& r);
};

// The window of the burn tables (created at the first table; nullptr
// before). Its contents are kept apart from the program's table window, so
// their texts show as they are written.
erg::TTabellenform* HyperbelTabellenfenster();
