/*
 * Turns the text of a line edit into a double and back, and keeps the whole number beside a
 * rounded display. TryValue does the reading for IsValid, Value and ZahlAusFeld; SetValue chooses
 * between the rounding, the whole-keeping and the general display.
 */
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QApplication>
#include <QMessageBox>
#include <algorithm>
#include <cmath>

#include "core/zahlenformat.hpp"
#include "shell/rechner/frage_box_dialog.hpp"

TZahlenEdit::TZahlenEdit(QWidget* parent) : QLineEdit(parent) {}

TZahlenEdit::TZahlenEdit(double wert, QWidget* parent) : QLineEdit(parent) { SetValue(wert); }

bool TZahlenEdit::TryValue(double& wert) const
{
    // The whole number holds as long as the text equals the one it was shown with. After
    // SetValueAnzeige(1234.56, "1234,6") the field reads 1234.56, and again when an edit is typed
    // back to "1234,6".
    if (hat_ganz_ && text() == ganz_text_) {
        wert = ganz_;
        return true;
    }
    double v = 0;
    const QByteArray utf8 = text().toUtf8();
    if (!zahlen::TextZuZahl(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), v, false) ||
        !std::isfinite(v))
        return false;
    wert = v;
    return true;
}

bool TZahlenEdit::IsValid() const
{
    double v = 0;
    return TryValue(v);
}

double TZahlenEdit::Value() const
{
    double v = 0;
    return TryValue(v) ? v : 0.0;
}

void TZahlenEdit::SetValue(double wert)
{
    // Dropping the whole number makes the text the value: 2.26 with 1 decimal shows "2,3" and
    // reads 2.3.
    if (stellen_ >= 0 && std::isfinite(wert) && gerundet_) {
        hat_ganz_ = false;
        setText(QString::fromStdString(zahlen::FormatFest(wert, stellen_, false)));
        return;
    }
    if (stellen_ >= 0 && std::isfinite(wert)) {
        SetValueAnzeige(wert, QString::fromStdString(zahlen::FormatFest(wert, stellen_, false)));
        return;
    }
    hat_ganz_ = false;
    setText(QString::fromStdString(zahlen::FloatToStr(wert)));
}

void TZahlenEdit::SetNachkommastellen(int stellen)
{
    stellen_ = stellen;
    gerundet_ = false;
    double wert = 0;
    if (TryValue(wert))
        SetValue(wert);
}

void TZahlenEdit::SetGerundet(int stellen)
{
    // A negative count would send SetValue to the general form, so it becomes 0.
    stellen_ = std::max(stellen, 0);
    gerundet_ = true;
    double wert = 0;
    if (TryValue(wert))
        SetValue(wert);
}

void TZahlenEdit::SetValueAnzeige(double wert, const QString& anzeige)
{
    setText(anzeige);
    // An infinite or NaN number is not kept; the read then parses the text.
    hat_ganz_ = std::isfinite(wert);
    ganz_ = wert;
    ganz_text_ = anzeige;
}

void ZeigeWarnung(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, QGuiApplication::applicationDisplayName(), MeldungZeilen(text));
}

bool ZahlAusFeld(TZahlenEdit* feld, double& wert)
{
    if (!feld)
        return false;
    if (feld->TryValue(wert))
        return true;
    ZeigeWarnung(feld->window(), QString::fromUtf8(kUngueltigerWert));
    feld->setFocus();
    feld->selectAll();
    return false;
}
