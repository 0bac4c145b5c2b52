#pragma once
// The range fields (from, to, step) the analysis dialogs share: the form of
// a range dialog and the "OK" that orders the range (suchbereich.hpp).

#include <QStringList>

class TRechnerDialog;
class TZahlenEdit;

// A range dialog's "OK": reads the three edits, orders them, shows the
// ordered values and accepts; a value that is no number gets its message and
// the dialog stays open.
void BereichOk(TRechnerDialog* d, TZahlenEdit* start, TZahlenEdit* ende, TZahlenEdit* schritt);

// A range dialog: the three fields in rows with their labels and the unit,
// then "OK" (BereichOk) and "Abbrechen"; the stored values restored.
void BereichsdialogBauen(TRechnerDialog* d, TZahlenEdit* start, TZahlenEdit* ende, TZahlenEdit* schritt,
                         const QStringList& labels, const QString& einheit);
