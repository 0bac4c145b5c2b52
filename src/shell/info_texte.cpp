/*
 * Picks the dialog's labels by language code, where every value but 0 gives English, and formats
 * the version line.
 */
#include "shell/info_texte.hpp"

#include "core/zahlenformat.hpp"

namespace anwendung {

InfoTexte InfoTexteFuer(int sprache)
{
    if (sprache == 0)
        return {"Info über ", "vom ", "&Homepage", "&Mail", "Spenden"};
    return {"Info about ", "from : ", "&Homepage", "&Email", "&Donate"};
}

std::string VersionsZeile(const std::string& version)
{
    // Pointers of 8 bytes give 64.
    return zahlen::Format("Version : %s (%d Bit)", {version, static_cast<int>(sizeof(void*) * 8)});
}

}  // namespace anwendung
