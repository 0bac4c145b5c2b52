#pragma once
// A question box with German buttons ("&Ja", "&Nein" and, when asked for,
// "&Abbrechen"), whatever translations the toolkit has installed.

#include <QString>

class QWidget;

// A message text of the calculation code ("\r" or "\r\n" between lines)
// with the line breaks a message box shows.
QString MeldungZeilen(const QString& text);

enum class FrageAntwort { Ja, Nein, Abbrechen };

// Asks `text` ("\r" and "\r\n" become line breaks). Escape and the close box
// answer "&Abbrechen" when it is offered, else "&Nein".
FrageAntwort FrageBox(QWidget* parent, const QString& titel, const QString& text, bool mit_abbrechen);
