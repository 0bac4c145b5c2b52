#include "charts/achsentitel.hpp"

#include <cstddef>

namespace {

std::string einzeilig(std::string s)
{
    for (char& c : s)
        if (c == '\r' || c == '\n')
            c = ' ';
    return s;
}

// Characters of a UTF-8 text (not its bytes: "Fläche" is six).
std::size_t zeichen(const std::string& s)
{
    std::size_t n = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

}  // namespace

std::string GrafikAchsentitel(const GrafikGroesse& g)
{
    const std::string name = einzeilig(g.Name);
    if (g.Einheit.empty())
        return name;
    return name.empty() ? "[" + g.Einheit + "]" : name + " [" + g.Einheit + "]";
}

std::string GrafikAchsentitel(const std::vector<GrafikGroesse>& groessen)
{
    if (groessen.size() == 1)
        return GrafikAchsentitel(groessen.front());
    // the units in the order they first come, each with its quantities
    std::vector<std::string> einheiten;
    std::vector<std::string> namen;
    for (const GrafikGroesse& g : groessen) {
        std::size_t i = 0;
        while (i < einheiten.size() && einheiten[i] != g.Einheit)
            ++i;
        if (i == einheiten.size()) {
            einheiten.push_back(g.Einheit);
            namen.emplace_back();
        }
        if (!namen[i].empty())
            namen[i] += ", ";
        namen[i] += einzeilig(g.Name);
    }
    std::string titel, nur_einheiten;
    for (std::size_t i = 0; i < einheiten.size(); ++i) {
        if (i > 0)
            titel += "; ";
        titel += GrafikAchsentitel(GrafikGroesse{namen[i], einheiten[i]});
        if (!einheiten[i].empty())
            nur_einheiten += (nur_einheiten.empty() ? "" : "; ") + einheiten[i];
    }
    if (zeichen(titel) <= kGrafikAchsentitelMax)
        return titel;
    return nur_einheiten.empty() ? "Werte" : "Werte [" + nur_einheiten + "]";
}
