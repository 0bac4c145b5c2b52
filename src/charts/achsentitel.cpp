/*
 * Builds the one-line titles of chart axes. The list version groups quantities by unit, formats
 * each group through the single version, and falls back to the units alone when the result is too
 * long.
 */
#include "charts/achsentitel.hpp"

#include <cstddef>

namespace {

// Characters of a UTF-8 text (not its bytes: "Fläche" is six).
std::size_t zeichen(const std::string& s)
{
    // Continuation bytes of UTF-8 have the form 10xxxxxx and are skipped; "ä" is C3 A4, of which
    // only C3 counts.
    std::size_t n = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

bool umbruch(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::string GrafikEinzeilig(const std::string& text)
{
    // Without a break the text stays as it is, including doubled or outer blanks.
    if (text.find_first_of("\r\n") == std::string::npos)
        return text;
    std::string r;
    r.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!umbruch(text[i])) {
            r += text[i];
            continue;
        }
        // The break, the breaks and blanks after it and the blanks before it.
        while (!r.empty() && r.back() == ' ')
            r.pop_back();
        while (i + 1 < text.size() && (umbruch(text[i + 1]) || text[i + 1] == ' '))
            ++i;
        // No blank at either end: "\rA \r\n B\r" gives "A B".
        if (!r.empty() && i + 1 < text.size())
            r += ' ';
    }
    return r;
}

std::string GrafikAchsentitel(const GrafikGroesse& g)
{
    const std::string name = GrafikEinzeilig(g.Name);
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
        // Quantities without a unit share the empty unit as their group.
        std::size_t i = 0;
        while (i < einheiten.size() && einheiten[i] != g.Einheit)
            ++i;
        if (i == einheiten.size()) {
            einheiten.push_back(g.Einheit);
            namen.emplace_back();
        }
        if (!namen[i].empty())
            namen[i] += ", ";
        namen[i] += GrafikEinzeilig(g.Name);
    }
    std::string titel, nur_einheiten;
    for (std::size_t i = 0; i < einheiten.size(); ++i) {
        if (i > 0)
            titel += "; ";
        titel += GrafikAchsentitel(GrafikGroesse{namen[i], einheiten[i]});
        if (!einheiten[i].empty())
            nur_einheiten += (nur_einheiten.empty() ? "" : "; ") + einheiten[i];
    }
    // An empty list ends here with an empty title. The limit applies to a single group too, if it
    // comes from several quantities.
    if (zeichen(titel) <= kGrafikAchsentitelMax)
        return titel;
    return nur_einheiten.empty() ? "Werte" : "Werte [" + nur_einheiten + "]";
}
