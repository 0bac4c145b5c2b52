#pragma once
// Menu commands of the payload and stage-design calculators: payload or
// velocity, several orbits, stage dry mass, the two split optimisers and the
// two-stage split chart. app/main.cpp calls this once at start-up.
void RegistriereNutzlastDialoge();

class QListWidget;
// Fills a vehicle list with the names of Zorbelliste in table order; a row
// the user had selected stays selected.
void ZorbelnInListe(QListWidget* liste);
