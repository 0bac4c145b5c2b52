#pragma once
// The list of recently opened vehicle files shown in the menu "&Datei"
// under "Letzte Dateien...": at most 10 full paths, newest first, kept in
// the settings file (section "MRU Items"). Qt-free.

#include <functional>
#include <string>
#include <vector>

namespace anwendung {

class TZuletztListe {
public:
    static constexpr int kMax = 10;
    static constexpr const char* kSektion = "MRU Items";

    const std::vector<std::string>& Eintraege() const { return eintraege_; }
    // Puts the path first (moving it up when it is there already).
    void Hinzufuegen(const std::string& pfad);
    void Leeren() { eintraege_.clear(); }
    // Removes the entries for which `existiert` is false.
    void FehlendeEntfernen(const std::function<bool(const std::string&)>& existiert);

    // Reads and writes the list in an INI file (the settings file).
    void Laden(const std::string& ini_pfad);
    bool Speichern(const std::string& ini_pfad) const;

private:
    std::vector<std::string> eintraege_;
};

// The program's list.
TZuletztListe& ZuletztListe();

}  // namespace anwendung
