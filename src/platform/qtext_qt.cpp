/*
 * Converts each text through QText in order, reserving the space once.
 */
#include "platform/qtext_qt.hpp"

std::vector<QString> QTexte(const std::vector<std::string>& texte)
{
    std::vector<QString> v;
    v.reserve(texte.size());
    for (const std::string& t : texte)
        v.push_back(QText(t));
    return v;
}
