#pragma once
// The vehicle-file commands ("Datei"), the vehicle and stage editors and the
// stage database ("Bearbeiten"), and the vehicles' part in the HTML exports
// (document frame, style-sheet preview) and in the main window's saving and
// opening of files.
void RegistriereEditors();
