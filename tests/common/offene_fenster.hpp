#pragma once
// The open (visible) windows of one type. Calculator windows shown without
// blocking are windows of their own without a parent, so a parent's
// findChildren does not find them: they are looked for among the top-level
// widgets.

#include <QApplication>
#include <QList>
#include <QPointer>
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

// Deletes the top-level widgets that are not in `vorher` (the windows a test
// opened, and what they made), each once even where deleting one deletes
// another.
inline void NeueFensterLoeschen(const QList<QWidget*>& vorher)
{
    QList<QPointer<QWidget>> neu;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!vorher.contains(w))
            neu << w;
    for (const QPointer<QWidget>& w : neu)
        delete w.data();
}
