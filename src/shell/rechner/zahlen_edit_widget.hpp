#pragma once
// TZahlenEdit: the numeric input field of the dialogs. A line edit that holds
// a number in German notation (decimal comma, optional exponent: "28,8",
// "5,976E24"). It accepts any typing; whether the text is a number is checked
// when the value is read, and nothing here ever throws.
//
// A dialog reads its fields with ZahlAusFeld(), which shows the message
// "Ungültiger Wert\rVerwenden Sie das Komma als Dezimaltrennzeichen!" for a
// field whose text is not a number and returns false, so the dialog stops
// before it computes anything.

#include <QLineEdit>

// The message for a field whose text is not a number (the "\r" is a line break).
inline constexpr const char* kUngueltigerWert = "Ungültiger Wert\rVerwenden Sie das Komma als Dezimaltrennzeichen!";

class TZahlenEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TZahlenEdit(QWidget* parent = nullptr);
    TZahlenEdit(double wert, QWidget* parent = nullptr);

    // The number of the text, or 0 when the text is not a number.
    double Value() const;
    // Shows the number in the general German form (up to 15 digits), or with
    // the fixed number of decimals SetNachkommastellen() gave.
    void SetValue(double wert);
    // From now on SetValue() shows `stellen` decimals ("20,00") while the
    // field keeps the number whole, as SetValueAnzeige() does; a negative
    // count returns to the general form. Reformats the number shown.
    void SetNachkommastellen(int stellen);
    // From now on SetValue() rounds the number to `stellen` decimals and the
    // field holds the rounded number: the value read is the number shown
    // (a range whose whole numbers are the values a table steps through).
    // SetNachkommastellen() returns to keeping the number whole. Rounds the
    // number shown.
    void SetGerundet(int stellen);
    // Shows `anzeige` (a rounded display of `wert`, e.g. "1,9889E+030") while
    // the field keeps the number whole: Value() and TryValue() give `wert`
    // until the text is changed.
    void SetValueAnzeige(double wert, const QString& anzeige);
    // True and the number when the text is a finite number in German notation
    // (blanks around it allowed); false, `wert` unchanged, otherwise.
    bool TryValue(double& wert) const;
    // True when the text is a number.
    bool IsValid() const;

private:
    int stellen_ = -1;
    bool gerundet_ = false;
    bool hat_ganz_ = false;
    double ganz_ = 0;
    QString ganz_text_;
};

// Reads `feld`; when its text is not a number, shows kUngueltigerWert in a
// warning box over the field's window, puts the focus on the field with its
// text selected and returns false (`wert` unchanged).
bool ZahlAusFeld(TZahlenEdit* feld, double& wert);

// Shows a German message text in a warning box; "\r" and "\r\n" in the text
// become line breaks. The title is the application's display name.
void ZeigeWarnung(QWidget* parent, const QString& text);
