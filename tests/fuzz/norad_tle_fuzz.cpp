// Fuzz harness of the element-set decoder (missions/satellite_orbits/norad_tle),
// which reads text the user pastes or opens: any text is decoded without a
// crash; a text that cannot be decoded gives a German message naming the set
// and keeps the rows of the sets before it; every row has the twenty columns,
// the name line as it stands, a finite period not below 0 and finite
// heights; no more rows than sets of three lines.
#include "fuzz/fuzz_hilfe.hpp"

#include "core/zahlenformat.hpp"
#include "missions/satellite_orbits/norad_tle.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace {

double zahl(const std::string& text)
{
    double x = NAN;
    zahlen::TextZuZahl(text.substr(0, text.find(' ')), x, true);
    return x;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    const std::vector<std::string> zeilen = TleZeilen(text);
    erg::TErgebnisTabelle tab;
    try {
        const std::string hinweis = TleVerarbeiten(zeilen, tab);
        FUZZ_PRUEFE(hinweis.empty() || hinweis.find("Datensatz") != std::string::npos, "a note names no set: " + hinweis);
    } catch (const Rechenfehler& f) {
        const std::string m = f.what();
        FUZZ_PRUEFE(m.rfind("Datensatz ", 0) == 0, "a message that names no set: " + m);
    }
    FUZZ_PRUEFE(tab.ColCount() == 20, "the header has not twenty columns");
    int saetze = 0;
    for (int r = 1; r < tab.RowCount(); ++r) {
        if (tab.ZeileLeer(r))
            continue;
        ++saetze;
        const std::size_t name = static_cast<std::size_t>(3 * (saetze - 1));
        FUZZ_PRUEFE(name < zeilen.size(), "more rows than sets");
        std::string erwartet = zeilen[name];
        if (!erwartet.empty() && erwartet.back() == '\r')
            erwartet.pop_back();
        FUZZ_PRUEFE(tab.Cell(0, r) == erwartet, "the name cell is not the name line");
        const double periode = zahl(tab.Cell(17, r));
        // Positive; a period of a fraction of a second shows as 0.
        FUZZ_PRUEFE(std::isfinite(periode) && periode >= 0, "period not finite and positive: " + tab.Cell(17, r));
        for (int c : {18, 19})
            FUZZ_PRUEFE(std::isfinite(zahl(tab.Cell(c, r))), "height not finite: " + tab.Cell(c, r));
    }
    FUZZ_PRUEFE(static_cast<std::size_t>(3 * saetze) <= zeilen.size(), "more rows than sets");
    return 0;
}
