#pragma once
// The dialog "Mehrere Bahnen berechnen": vehicle list, velocity and payload
// of the first orbit, velocity of the second; "Berechnen" shows the second
// payload in its (disabled) field. Keeps its values in the settings file.

#include "shell/rechner/rechner_dialog.hpp"

class QListWidget;
class QPushButton;

class TMultiorbitform : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TMultiorbitform(QWidget* parent = nullptr);

    QListWidget* ListBox1 = nullptr;
    TZahlenEdit* Geeschwindigkeit1 = nullptr;
    TZahlenEdit* Nutzlast1 = nullptr;
    TZahlenEdit* Geschwindigkeit2 = nullptr;
    TZahlenEdit* Nutzlast2 = nullptr;
    QPushButton* Berechnen = nullptr;

    // "Berechnen"; false without a chosen vehicle or after a message.
    bool BerechnenClick();

protected:
    void NachDemLaden() override;
};
