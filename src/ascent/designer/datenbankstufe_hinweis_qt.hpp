#pragma once
// The hint the two stage-database dialogs show for a clicked stage.

class QWidget;

// The stage hint of a database stage beside `dialog` for 3 s.
void StufenHinweisZeigen(QWidget* dialog, int index);
