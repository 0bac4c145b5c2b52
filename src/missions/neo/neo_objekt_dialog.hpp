#pragma once
// The base of the three near-Earth-object windows: the loaded object, its
// loading command, the progress row with the stop button, the run of a
// command and the chart display (neo_objekt.hpp holds the computations).

#include <functional>
#include <initializer_list>
#include <vector>

#include "missions/neo/neo_objekt.hpp"
#include "shell/rechner/datei_wahl_qt.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QPushButton;
class TLaufanzeige;

class TNeoDialog : public TRechnerDialog {
    Q_OBJECT
public:
    // `name` is the form's name (its position in the settings file),
    // `sektion` the section of its field values.
    TNeoDialog(QWidget* parent, const QString& name, const QString& sektion, const QString& titel);

    NeoObjekt Objekt;
    // What a command under way has done; the progress row shows it.
    NeoFortschritt Fortschritt;
    TLaufanzeige* Laufanzeige = nullptr;

    // Asks for an ephemeris file (the open dialog shows `vorgabe`) and loads
    // it with its table; a file the reader refuses gives its message and
    // keeps the object loaded before. True when a file was loaded.
    bool Laden(const DateiOeffnenVorgabe& vorgabe);
    // True when an object is loaded; else the error box "Erst eine
    // CSV-Datei von New Horizons einladen!".
    bool Geladen();
    // Runs a command as the window's one run: every command button and
    // input locked, the progress row active, Esc and "Anhalten" stop it; the
    // focus goes back where it was. A caption the run shows while it lasts
    // (Fortschritt.fenstertitel) gives way to the window's title when it
    // ends, however it ends. False when it did not run through (its message
    // shown). The caller shows the results, then the run's notes (Hinweis).
    bool NeoLauf(QPushButton* knopf, const std::function<void()>& lauf);
    // The chart display: the prepared chart drawn into a new plot window that
    // lives as long as this window.
    void GrafikZeigen(bool keepaspekt);

protected:
    // The buttons a run disables.
    void Befehlsknoepfe(std::initializer_list<QPushButton*> knoepfe);
    // Called after an object was loaded (the fields that follow it).
    virtual void ObjektGeladen() {}

private:
    // Puts the caption a run under way set (Fortschritt.fenstertitel) on the
    // window.
    void TitelUebernehmen();

    std::vector<QPushButton*> knoepfe_;
};

// The open dialog of the windows for ephemeris files: "Horizons Dateien" and
// "Alle Dateien" in the download folder.
DateiOeffnenVorgabe NeoHorizonsDateien();
