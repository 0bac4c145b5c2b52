#pragma once
// "Eingabe Grafikparameter": the range, the varied input and the result
// parameters of the swing-by window's "&Tabelle", "&Grafiken berechnen" and
// "Grafiken darstellen" (swingby_tabellen.hpp). The swing-by window owns one
// instance; it restores its values (section "SwingbyGrafikParameterForm")
// when it is created and stores them when it is freed.

#include <functional>

#include "missions/swingby/swingby_tabellen.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

class TSwingbyGrafikParameterForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TSwingbyGrafikParameterForm(QWidget* parent = nullptr);
    ~TSwingbyGrafikParameterForm() override;

    QGroupBox* XAchse = nullptr;  // "Verändere:"
    TZahlenEdit* start = nullptr;
    TZahlenEdit* ende = nullptr;
    TZahlenEdit* intervall = nullptr;
    QLabel* Startlabel = nullptr;
    QLabel* Endlabel = nullptr;
    QListWidget* Liste = nullptr;  // check list "Y-Achse(n):", results 0 to 15
    QGroupBox* xliste = nullptr;   // "X-Achse", results 0 to 16
    QCheckBox* SortWerte = nullptr;
    QCheckBox* mindistCheck = nullptr;
    TZahlenEdit* Mindist = nullptr;
    TZahlenEdit* offset1 = nullptr;
    TZahlenEdit* offset2 = nullptr;
    QPushButton* Button1 = nullptr;  // "&Ok"
    QPushButton* Button2 = nullptr;  // "&Abbrechen"

    // The dialog's values; false (with the message on the field) when a field
    // holds no number.
    bool Werte(SwingbyParameter& p);
    // The check "&Ok" applies before it closes the dialog (the caller sets
    // the one of its command); its message goes to the field concerned.
    std::function<Eingabefehler(const SwingbyParameter&)> Pruefung;

private:
    void XAchseClick(int index);
};
