/*
 * Keeps one file-wide folder override that takes precedence over DatenOrdner() while it is not
 * empty, and strips paths down to bare file names.
 */
#include "vehicles/model/zorbelordner.hpp"

#include "platform/ordner.hpp"

namespace {
std::string g_ordner;
}

std::string ZorbelDatenordner()
{
    if (g_ordner.empty())
        return DatenOrdner();
    return g_ordner;
}

void SetzeZorbelDatenordner(std::string ordner)
{
    if (!ordner.empty() && ordner.back() != '/')
        ordner.push_back('/');
    g_ordner = std::move(ordner);
}

std::string DateinamenTeil(const std::string& pfad)
{
    const auto p = pfad.find_last_of('/');
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}

std::string MitEndung(const std::string& pfad, const std::string& endung)
{
    std::string n = DateinamenTeil(pfad);
    // The search runs on the file name alone, so a dot in a folder name is never cut.
    const auto p = n.find_last_of('.');
    if (p != std::string::npos)
        n.resize(p);
    return n + endung;
}
