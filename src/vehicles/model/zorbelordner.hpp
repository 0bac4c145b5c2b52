#pragma once
// The folder all vehicle files, stage lists and the stage database lie in,
// and the file-name rules of the vehicle and stage files.

#include <string>

// The data folder (DatenOrdner(), or the folder set below), ending in "/".
std::string ZorbelDatenordner();
// Points the vehicle files at another folder (tests); empty returns to the
// data folder.
void SetzeZorbelDatenordner(std::string ordner);

// The file-name part of a path (after the last "/").
std::string DateinamenTeil(const std::string& pfad);
// The file-name part with its last extension replaced by `endung`
// ("Meine.Flotte.qivdat" stays, "Liste.txt" becomes "Liste.qivdat").
std::string MitEndung(const std::string& pfad, const std::string& endung);
