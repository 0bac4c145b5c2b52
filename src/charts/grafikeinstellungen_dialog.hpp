#pragma once
// The plot-options dialog ("Grafikeinstellungen"): which parts the
// trajectory charts draw. Creating it loads the stored options from the
// file "Grafikeinstellungen" and applies them (SetValues); "&Ok" stores,
// applies and closes.

#include <QDialog>

class QCheckBox;
class QSpinBox;
class QPushButton;

class TGrafikeinstellungenIonenForm : public QDialog {
    Q_OBJECT
public:
    explicit TGrafikeinstellungenIonenForm(QWidget* parent = nullptr);

    // Copies the check boxes and numbers into the plot switches.
    void SetValues();

    QCheckBox* anfangsbahnCheck = nullptr;
    QCheckBox* EndbahnCheck = nullptr;
    QCheckBox* StartkreisCheck = nullptr;
    QCheckBox* Endkreischeck = nullptr;
    QCheckBox* FreiflugCheck = nullptr;
    QCheckBox* ZeichneZielbahn = nullptr;
    QCheckBox* ZwischenbahnCheck = nullptr;
    QCheckBox* ZeichneHimmelskoerper = nullptr;
    QCheckBox* ZeichneWegepunkte = nullptr;
    QCheckBox* ZeichneEinfangen = nullptr;
    QSpinBox* AnzahlZwischenbahn = nullptr;
    QSpinBox* Wegepunktintervall = nullptr;
    QSpinBox* Swingbyseconds = nullptr;
    QPushButton* OkButton = nullptr;

private slots:
    void OkClick();
};
