#pragma once
// Menu commands of the ascent designer: "Aufstiegsbahnen" (a new designer
// window each time) and "Stufen Datenbank - Stufen löschen".
void RegistriereDesigner();
