#pragma once
// "Grafikoptionen" (menu "Einstellungen" > "Bahndiagramme"): the user ticks
// which orbit elements orbit diagrams are to show. The marks are only kept
// (settings section "GrafikoptionenForm"); no chart consults them.
//
// The program keeps one such dialog (GrafikoptionenFenster), shown without
// waiting: closing only hides it. It restores its marks when it is created
// and stores them when it is freed with its owner at the end of the program.

#include "shell/rechner/rechner_dialog.hpp"

class QListWidget;
class QPushButton;

class TGrafikoptionenForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TGrafikoptionenForm(QWidget* parent = nullptr);
    ~TGrafikoptionenForm() override;

    // The six marks: "Kreisbahn Startentfernung", "Kreisbahn Zielentfernung",
    // "Ellipse Startbahn", "Ellipse Zielbahn", "Letzte Sondenbahn
    // (Swing-By)", "Zwischenbahnen (Ionenanntrieb)".
    QListWidget* CheckListBox1 = nullptr;
    QPushButton* Button1 = nullptr;  // "&Ok": closes (hides) the dialog
};

// The program's dialog, created at the first call as a child of `besitzer`.
TGrafikoptionenForm* GrafikoptionenFenster(QWidget* besitzer);
// The menu command: the dialog shown without waiting, raised.
void GrafikoptionenZeigen(QWidget* besitzer);
