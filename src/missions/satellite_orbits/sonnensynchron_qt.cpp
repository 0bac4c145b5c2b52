/*
 * Asks for the range of heights, computes table and chart, then replaces the open plot windows
 * with a new one. A cancelled entry or a failed run returns earlier and leaves those windows open.
 */
#include "missions/satellite_orbits/sonnensynchron_qt.hpp"

#include "charts/bildfenster_window.hpp"
#include "missions/satellite_orbits/sonnensynchron.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/befehlslauf_qt.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"

void SSO1Click(QWidget* hauptfenster)
{
    eingabe::Bereich b;
    {
        // The block destroys the dialog before the computation starts.
        anwendung::TTabelleneingabe d(hauptfenster);
        d.setWindowTitle(QStringLiteral("Bahnhöhe in km"));
        if (d.exec() != QDialog::Accepted)
            return;
        b = d.Werte();
    }
    if (!BefehlLauf(hauptfenster, [&] { SonnensynchronBerechnen(b.start, b.ende, b.intervall, erg::ErgTab()); }))
        return;
    BildfensterAlleFreigeben();
    BildfensterNeu(false);
}
