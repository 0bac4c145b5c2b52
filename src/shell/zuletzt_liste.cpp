/*
 * Keeps a short list of distinct paths in memory, newest first, and carries it to and from
 * numbered keys in one INI section.
 */
#include "shell/zuletzt_liste.hpp"

#include <algorithm>

#include "platform/ini_datei.hpp"
#include "shell/settings_store.hpp"

namespace anwendung {

void TZuletztListe::Hinzufuegen(const std::string& pfad)
{
    if (pfad.empty())
        return;
    // Erasing first keeps the path from appearing twice: adding C to A, B, C gives C, A, B.
    eintraege_.erase(std::remove(eintraege_.begin(), eintraege_.end(), pfad), eintraege_.end());
    eintraege_.insert(eintraege_.begin(), pfad);
    if (eintraege_.size() > static_cast<size_t>(kMax))
        eintraege_.resize(kMax);
}

void TZuletztListe::FehlendeEntfernen(const std::function<bool(const std::string&)>& existiert)
{
    eintraege_.erase(std::remove_if(eintraege_.begin(), eintraege_.end(),
                                    [&](const std::string& p) { return !existiert(p); }),
                     eintraege_.end());
}

void TZuletztListe::Laden(const std::string& ini_pfad)
{
    eintraege_.clear();
    const TIniDatei ini(ini_pfad);
    for (int i = 0; i < kMax; ++i) {
        // An empty value is skipped rather than taken as the end, so later items still load and
        // close the gap.
        const std::string p = ini.ReadString(kSektion, "Item" + std::to_string(i));
        if (!p.empty() && std::find(eintraege_.begin(), eintraege_.end(), p) == eintraege_.end())
            eintraege_.push_back(p);
    }
}

bool TZuletztListe::Speichern(const std::string& ini_pfad) const
{
    TIniDatei ini(ini_pfad);
    // Without this, a list cut from ten entries to three would leave the old Item3 to Item9 to be
    // loaded again.
    ini.EraseSection(kSektion);
    for (size_t i = 0; i < eintraege_.size(); ++i)
        ini.WriteString(kSektion, "Item" + std::to_string(i), eintraege_[i]);
    MarkerAmEndeHalten(ini);
    return ini.UpdateFile().ok;
}

TZuletztListe& ZuletztListe()
{
    static TZuletztListe liste;
    return liste;
}

}  // namespace anwendung
