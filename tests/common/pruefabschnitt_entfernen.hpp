#pragma once
// Damages a values file the way an interrupted save would: everything from
// its "[Check]" section on is cut off. False when the file has no such
// section or cannot be rewritten.

#include <QByteArray>
#include <QFile>
#include <QString>

inline bool PruefabschnittEntfernen(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = f.readAll();
    f.close();
    const auto stelle = text.indexOf("[Check]");
    if (stelle <= 0)
        return false;
    text.truncate(stelle);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(text) == text.size();
}
