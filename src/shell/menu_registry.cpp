/*
 * Keeps one sorted map from menu id to factory, which registration changes and the lookups read.
 */
#include "shell/menu_registry.hpp"

#include <map>

namespace menu {

namespace {
// Created on first use, so registering works even during static initialisation.
std::map<std::string, Fabrik>& registry()
{
    static std::map<std::string, Fabrik> r;
    return r;
}
}  // namespace

void RegistriereMenuBefehl(const std::string& id, Fabrik fabrik)
{
    if (id.empty())
        return;
    // An empty function removes the entry, so a stored factory can be called.
    if (fabrik)
        registry()[id] = std::move(fabrik);
    else
        registry().erase(id);
}

// The pointer holds until that id is removed.
const Fabrik* MenuBefehl(const std::string& id)
{
    auto it = registry().find(id);
    return it == registry().end() ? nullptr : &it->second;
}

bool IstRegistriert(const std::string& id)
{
    return MenuBefehl(id) != nullptr;
}

std::vector<std::string> RegistrierteIds()
{
    std::vector<std::string> ids;
    for (const auto& [id, fabrik] : registry())
        ids.push_back(id);
    return ids;
}

void MenuRegistryLeeren()
{
    registry().clear();
}

}  // namespace menu
