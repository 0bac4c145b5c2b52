#pragma once
// Closes the message boxes a test provokes and keeps their texts and kinds.
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

class MeldungsFaenger {
public:
    MeldungsFaenger()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texte.push_back(m->text());
                arten.push_back(m->icon());
                m->accept();
            }
        });
        timer_.start();
    }
    QStringList texte;
    QList<QMessageBox::Icon> arten;  // Warning, Critical, ...

private:
    QTimer timer_;
};
