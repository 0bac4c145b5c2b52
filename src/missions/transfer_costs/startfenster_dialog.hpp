#pragma once
// "Startfenster auchen": the modal dialog of the launch-window search's
// inputs (start and arrival date, days around the start date, start and
// arrival planet, mode). No menu item shows it and nothing runs a search:
// it keeps its inputs in the settings section "StartfensterForm".

#include "shell/rechner/rechner_dialog.hpp"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;

class TStartfensterForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TStartfensterForm(QWidget* parent = nullptr);

    QDateEdit* Startdatum = nullptr;
    QDateEdit* Ankunftsdatum = nullptr;
    TZahlenEdit* Zeitdifferenz = nullptr;
    QComboBox* Startplanet = nullptr;
    QComboBox* Ankunftsplanet = nullptr;
    QGroupBox* RadioGroup1 = nullptr;  // "Modus"
    QPushButton* Button1 = nullptr;    // "&Ok"
    QPushButton* Button2 = nullptr;    // "&Abbrechen"

    // "&Ok": both planets chosen and a day range not below 0, else a
    // message and the dialog stays open.
    void Button1Click();
};
