#pragma once
// Stage splitter ("Stufe aufteilen", the designer's "Stufe teilen"): the
// designer sets `Teilung`'s whole stage and calls InitFields; after "&Ok" it
// reads Teilung.Teile. What its buttons compute is stufenteilung.hpp.

#include <functional>

#include "ascent/designer/stufenteilung.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class TZahlenEdit;

class TStufenteilungsFormular : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TStufenteilungsFormular(QWidget* parent = nullptr);

    TStufenteilung Teilung;
    // The edit of a part's value ("Vollmasse1", "Impuls2", ...).
    TZahlenEdit* Feld(const char* name) const;

    // Part 1 the whole stage, part 2 empty (see TStufenteilung).
    void InitFields();
    // The edits into Teilung.Teile; false after a value that is not a number.
    bool FelderLesen();

private:
    void anzeigen();
    // Reads the edits, runs a button's arithmetic, shows its message or the
    // new values.
    void rechnen_knopf(const std::function<Eingabefehler()>& rechnung);
};
