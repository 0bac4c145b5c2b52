#pragma once
// The main window's commands "Abstand Erde - Mars", "Abstand Venus - Erde"
// and "Abstand Merkur- Erde" (planetenabstand.hpp). Mars and Venus ask for a
// date: with it they use the date mode, without it (cancelled) the
// simulation mode; Mercury always simulates. The rows go into the result
// table, the distance chart into a new plot window, and the histogram into
// a chart window shown modally and freed when it closes. A simulation runs
// under the run lock with the windows alive; Esc stops it.

class QWidget;

void AbstandErdeMars1Click(QWidget* hauptfenster);
void AbstandErdeVenusClick(QWidget* hauptfenster);
void AbstandMerkurErde1Click(QWidget* hauptfenster);
