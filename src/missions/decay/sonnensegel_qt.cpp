/*
 * Runs the sail command from input window to result message, showing a Rechenfehler as a warning
 * instead.
 */
#include "missions/decay/sonnensegel_qt.hpp"

#include "core/rechenfehler.hpp"
#include "missions/decay/bahnzerfall_dialog.hpp"
#include "missions/decay/sonnensegel.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

void est1Click(QWidget* hauptfenster)
{
    const std::optional<BahnzerfallEingabe> e = ObitDecaySegelmodus(hauptfenster);
    // Without inputs the command ends silently, before anything is computed.
    if (!e)
        return;
    try {
        Hinweis(hauptfenster, SonnensegelText(Sonnensegelhoehe(*e)));
    } catch (const Rechenfehler& f) {
        ZeigeWarnung(hauptfenster, QText(f.what()));
    }
}
