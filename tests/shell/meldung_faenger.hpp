#pragma once
// Closes the warning boxes a test provokes and keeps their texts.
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
                m->accept();
            }
        });
        timer_.start();
    }
    QStringList texte;

private:
    QTimer timer_;
};
