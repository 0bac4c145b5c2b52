#pragma once
// The small input dialogs that several calculators share: a check list
// (TAuswahlformular), the value-table range (TTabelleneingabe), a duration
// (TZeitEingabeForm), start/end/step (TDateneingabeFormular) and a date
// (TDatumswahlDialog). Callers create one, run it modally and read its
// fields. The computations sit in kleine_eingaben.hpp.

#include <QDialog>

#include "shell/ausgabe/kleine_eingaben.hpp"

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class TZahlenEdit;

namespace anwendung {

// Multiple choice: callers fill `liste` (items with check boxes, see
// EintragHinzufuegen) and read the checked items after "&Ok".
class TAuswahlformular : public QDialog {
    Q_OBJECT
public:
    explicit TAuswahlformular(QWidget* parent = nullptr);
    QListWidget* liste;
    void EintragHinzufuegen(const QString& text, bool markiert = false);
    QStringList Markierte() const;
    void AlleClick();
    void KeineClick();
    void UmkehrenClick();
};

// Range of a value table: start, end, interval. Its values come back at the
// next opening.
class TTabelleneingabe : public QDialog {
    Q_OBJECT
public:
    explicit TTabelleneingabe(QWidget* parent = nullptr);
    ~TTabelleneingabe() override;
    TZahlenEdit* start;
    TZahlenEdit* ende;
    TZahlenEdit* intervall;
    // The labels of the three fields; callers name what the range runs over.
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    // Whole numbers: the fields show and hold whole numbers, also those a
    // caller presets afterwards, so the range read is the range shown.
    void Digits_0();
    // Two or three decimals shown; the fields keep the values whole.
    void Digits_2();
    void Digits_3();
    void Swap();
    void Step5Click() { stepN(5); }
    void Step10Click() { stepN(10); }
    void Step20Click() { stepN(20); }
    // "Berechnen": fixes the range; refuses (German message, dialog stays
    // open) a range a table loop cannot run.
    void BerechnenClick();
    // The fields as a range (0 for a field that is not a number).
    eingabe::Bereich Werte() const;

private:
    void stepN(int n);
    // Shows the range in the fields' mode (in whole numbers rounded, and
    // then those whole numbers are the values).
    void setzen(const eingabe::Bereich& b);
    // The three fields in whole numbers (0) or with 2 or 3 decimals.
    void stellen_setzen(int stellen);
    // Shows the message when a computed interval is no number (true then).
    bool intervall_fehlt(const eingabe::Bereich& b);
    int stellen_ = 2;
};

// A duration from years, months, days, hours, minutes and seconds.
class TZeitEingabeForm : public QDialog {
    Q_OBJECT
public:
    explicit TZeitEingabeForm(QWidget* parent = nullptr);
    ~TZeitEingabeForm() override;
    TZahlenEdit* Jahre;
    TZahlenEdit* Monate;
    TZahlenEdit* Tage;
    TZahlenEdit* Stunden;
    TZahlenEdit* Minuten;
    TZahlenEdit* Sekunden;
    TZahlenEdit* Bahnpunkt;
    QLabel* Bahnpunktlabel;  // "Ein Bahnpunkt:"
    QCheckBox* Kreisbahncheck;
    double zeit = 0;  // the duration in seconds, set by "&Ok"
    void OkClick();
};

// Start, end and step of a sweep and what to vary.
class TDateneingabeFormular : public QDialog {
    Q_OBJECT
public:
    explicit TDateneingabeFormular(QWidget* parent = nullptr);
    TZahlenEdit* Start;
    TZahlenEdit* Ende;
    TZahlenEdit* Schrittweite;
    QGroupBox* Option;
    QButtonGroup* OptionGruppe;
    int OptionIndex() const;
    // Replaces the choices of "Was verändern" (the first one checked, or the
    // restored one while it is still there).
    void OptionenSetzen(const QStringList& eintraege);
    void OkClick();

protected:
    void done(int r) override;
};

// An angle above the horizon and a duration ("Endentfernung berechnen"):
// "Berechnen" accepts, "&Abbrechen" rejects; the caller reads the fields.
class TZeiteingabeWinkeleingabeForm : public QDialog {
    Q_OBJECT
public:
    explicit TZeiteingabeWinkeleingabeForm(QWidget* parent = nullptr);
    TZahlenEdit* Winkel;  // degrees
    TZahlenEdit* Zeit;    // s
};

// A date, starting at today.
class TDatumswahlDialog : public QDialog {
    Q_OBJECT
public:
    explicit TDatumswahlDialog(QWidget* parent = nullptr);
    QDateEdit* Datum;
};

}  // namespace anwendung
