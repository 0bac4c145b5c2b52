#pragma once
// Ignition offsets ("Zündzeitpunkt berechnen"), asked for by the designer's
// "Zündungszeitpunkt errechnen".

#include "shell/rechner/rechner_dialog.hpp"

class QSpinBox;
class TZahlenEdit;

class TZuendzeitpunktformular : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TZuendzeitpunktformular(QWidget* parent = nullptr);
    QSpinBox* Stufenzahl = nullptr;  // stages lit with stage 1, 0..6
    QSpinBox* AbStufe = nullptr;     // 1..6
    TZahlenEdit* Zeitversatz = nullptr;
};
