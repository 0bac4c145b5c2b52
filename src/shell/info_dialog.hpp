#pragma once
// Information dialog of the menu "&Hilfe": program title, version, date of
// the program file, and buttons to the maker's web site, mail and donation
// page. German, or English when the user's language is not German.

#include <QDialog>

class QLabel;
class QPushButton;

namespace anwendung {

class Tinfodialog : public QDialog {
    Q_OBJECT
public:
    // `sprache`: 0 German, 1 English, 2 other; -1 takes the user's locale.
    explicit Tinfodialog(QWidget* parent = nullptr, int sprache = -1);

    QString Zipname;
    QString Version;
    QString Homepage;
    QString Mailadresse;

    QLabel* Versionlabel = nullptr;
    QLabel* Datumlabel = nullptr;
    QLabel* Homepagelabel = nullptr;
    QPushButton* Okbut = nullptr;
    QPushButton* Homepagebut = nullptr;
    QPushButton* Emailbut = nullptr;
    QPushButton* SpendenButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString datum_prefix_;
    QString caption_prefix_;
};

}  // namespace anwendung
