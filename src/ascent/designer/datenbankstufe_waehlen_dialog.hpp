#pragma once
// Pick a stage of the stage database ("Stufenauswahl"), for the designer's
// "Stufe aus Datenbank in Zwischenablage".

#include <QDialog>

class QListWidget;

class TStufenlistenForm : public QDialog {
    Q_OBJECT
public:
    explicit TStufenlistenForm(QWidget* parent = nullptr);
    QListWidget* Liste = nullptr;
};
