#pragma once
// Closes the message boxes a test provokes and keeps their texts and kinds.
#include <QMessageBox>
#include <QStringList>

#include "common/modal_faenger.hpp"

class MeldungsFaenger {
public:
    QStringList texte;
    QList<QMessageBox::Icon> arten;  // Warning, Critical, ...

private:
    ModalBeantworter<QMessageBox> beantworter_{[this](QMessageBox* m) {
        texte.push_back(m->text());
        arten.push_back(m->icon());
        m->accept();
    }};
};
