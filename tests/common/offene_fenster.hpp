#pragma once
// The open (visible) windows of one type. Calculator windows shown without
// blocking are windows of their own without a parent, so a parent's
// findChildren does not find them: they are looked for among the top-level
// widgets.

#include <QApplication>
#include <QList>
#include <QWidget>

template <class T>
QList<T*> OffeneFenster()
{
    QList<T*> r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = dynamic_cast<T*>(w); t && t->isVisible())
            r.append(t);
    return r;
}
