#pragma once
// The axis-limits dialog of the plot window ("Grenzen eingeben").

#include <QDialog>

class TZahlenEdit;
class QPushButton;

class TGrenzenEingabeForm : public QDialog {
    Q_OBJECT
public:
    explicit TGrenzenEingabeForm(QWidget* parent = nullptr);

    // Fills the four fields; each shows 2 decimals below 100, 1 below 1000,
    // else 0.
    void SetGrenzen(double xmin, double xmax, double ymin, double ymax);
    // The four values; false when a field holds no number.
    bool GetGrenzen(double& xmin, double& xmax, double& ymin, double& ymax) const;

    TZahlenEdit* Xunten = nullptr;
    TZahlenEdit* Xoben = nullptr;
    TZahlenEdit* YUnten = nullptr;
    TZahlenEdit* Yoben = nullptr;
    QPushButton* OkButton = nullptr;

public slots:
    // Accepts only when all four fields hold numbers (otherwise the field is
    // marked with the usual message).
    void accept() override;
};
