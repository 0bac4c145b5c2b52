/*
 * Converts the line ends of calculation texts and asks yes/no questions in a modal message box,
 * where the button clicked decides the answer.
 */
#include "shell/rechner/frage_box_dialog.hpp"

#include <QMessageBox>
#include <QPushButton>

QString MeldungZeilen(const QString& text)
{
    QString t = text;
    // The pairs go first: otherwise "a\r\nb" would become "a\n\nb", with an empty line between.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

FrageAntwort FrageBox(QWidget* parent, const QString& titel, const QString& text, bool mit_abbrechen)
{
    QMessageBox box(QMessageBox::Question, titel, MeldungZeilen(text), QMessageBox::NoButton, parent);
    QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    QPushButton* abbruch = mit_abbrechen ? box.addButton(QStringLiteral("&Abbrechen"), QMessageBox::RejectRole) : nullptr;
    box.setDefaultButton(ja);
    box.setEscapeButton(abbruch ? abbruch : nein);
    box.exec();
    if (box.clickedButton() == ja)
        return FrageAntwort::Ja;
    // Without a cancel button, whatever is not "&Ja" counts as no, so Abbrechen is returned only
    // to callers that offered it.
    if (box.clickedButton() == nein || !abbruch)
        return FrageAntwort::Nein;
    return FrageAntwort::Abbrechen;
}
