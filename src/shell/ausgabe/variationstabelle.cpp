/*
 * Turns the columns of a parameter sweep into table cells, chart series and axis quantities. The
 * three functions walk the outputs in the order of titel and pick them with the same test, so
 * table columns, series and quantities agree in order. Output i has its values in spalten[i + 1],
 * because column 0 holds the varied input.
 */
#include "shell/ausgabe/variationstabelle.hpp"

#include "charts/xygrafik.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"

using zahlen::Format;

namespace {

bool markiert(const std::vector<bool>& ausgaben, int i)
{
    // An index outside the list counts as unchecked, so ausgaben may be shorter than titel.
    return static_cast<std::size_t>(i) < ausgaben.size() && ausgaben[static_cast<std::size_t>(i)];
}

}  // namespace

void VariationsTabelleSchreiben(std::span<const std::vector<double>> spalten, int item,
                                const std::vector<bool>& ausgaben, const std::vector<std::string>& parameter,
                                const std::vector<std::string>& titel, const std::function<bool(int)>& ist_zeit,
                                erg::TErgebnisTabelle& tab)
{
    // Maps table columns to outputs. With outputs 0 and 2 checked it holds {0, 2}, and table
    // column 2 reads spalten[3].
    std::vector<int> gezeigt;
    for (int i = 0; i < static_cast<int>(titel.size()); ++i)
        if (markiert(ausgaben, i))
            gezeigt.push_back(i);
    // Column 0 must exist and sets the number of runs; each checked column needs at least as many
    // values.
    const int n = static_cast<int>(spalten[0].size());
    tab.SetColCount(1 + static_cast<int>(gezeigt.size()));
    tab.SetRowCount(n + 1);
    tab.SetFixedRows(1);
    tab.SetFixedCols(0);
    tab.SetCell(0, 0, item >= 0 && item < static_cast<int>(parameter.size()) ? parameter[static_cast<std::size_t>(item)]
                                                                             : std::string());
    for (std::size_t c = 0; c < gezeigt.size(); ++c)
        tab.SetCell(static_cast<int>(c) + 1, 0, titel[static_cast<std::size_t>(gezeigt[c])]);
    for (int j = 0; j < n; ++j) {
        const auto zj = static_cast<std::size_t>(j);
        tab.SetCell(0, j + 1, Format("%.1n", {spalten[0][zj]}));
        for (std::size_t c = 0; c < gezeigt.size(); ++c) {
            const int i = gezeigt[c];
            const double v = spalten[static_cast<std::size_t>(i) + 1][zj];
            tab.SetCell(static_cast<int>(c) + 1, j + 1, ist_zeit(i) ? Tsonne::Sectostr(v, true) : Format("%.1n", {v}));
        }
    }
}

void VariationsSerienZeichnen(std::span<const std::vector<double>> spalten, const std::vector<bool>& ausgaben,
                              const std::vector<std::string>& titel, std::span<const int> farben,
                              const std::function<bool(int)>& ist_zeit)
{
    for (int i = 0; i < static_cast<int>(titel.size()); ++i) {
        if (!markiert(ausgaben, i))
            continue;
        TMesswerte s;
        const auto& y = spalten[static_cast<std::size_t>(i) + 1];
        // Times arrive in seconds and are divided by 86400 to give days: 172800 is drawn as 2.
        for (std::size_t j = 0; j < spalten[0].size(); ++j)
            s.push_back({spalten[0][j], ist_zeit(i) ? y[j] / 86400.0 : y[j], 0});
        // The colour goes by output number, not by series position, so an output keeps its colour
        // when others are unchecked. farben must reach up to the highest checked output.
        GrafikAddSerie(std::move(s), farben[static_cast<std::size_t>(i)], titel[static_cast<std::size_t>(i)]);
    }
}

std::vector<GrafikGroesse> VariationsGroessen(const std::vector<bool>& ausgaben, const std::vector<std::string>& titel,
                                              const std::function<std::string(int)>& einheit)
{
    std::vector<GrafikGroesse> g;
    for (int i = 0; i < static_cast<int>(titel.size()); ++i)
        if (markiert(ausgaben, i))
            g.push_back({titel[static_cast<std::size_t>(i)], einheit(i)});
    return g;
}
