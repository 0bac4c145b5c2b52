#pragma once
// Axis titles that name what an axis shows: the quantity and its unit,
// "Höhe [km]", also for an axis that carries the curves of several
// quantities.

#include <string>
#include <vector>

// A quantity on a chart axis: its name and its unit ("" when it has none).
struct GrafikGroesse {
    std::string Name;
    std::string Einheit;
};

// Longest title (in characters) that lists several quantities by name (in
// the charts' narrow italic font it stands along the plot area of a 700 x
// 700 chart); a longer one names their units alone (the legend names the
// curves).
inline constexpr std::size_t kGrafikAchsentitelMax = 80;

// A caption of several lines as the one line a chart title, axis title or
// legend entry is drawn in: each line break ("\r", "\n", "\r\n") with the
// blanks around it becomes one blank ("Differenz zur\rFluchtgeschwindigkeit"
// reads "Differenz zur Fluchtgeschwindigkeit"); one at the start or the end
// is dropped.
std::string GrafikEinzeilig(const std::string& text);

// "Name [Einheit]"; the name alone when there is no unit. A line break in
// the name becomes a blank (GrafikEinzeilig).
std::string GrafikAchsentitel(const GrafikGroesse& g);

// The title of an axis that carries several quantities, one curve each: the
// names of the quantities of one unit joined by ", " with their unit after
// them, the units in the order they first come, joined by "; ":
// "Perihel, Aphel [Mill. km]; Simdauer [Tage]". One quantity gives
// GrafikAchsentitel. Longer than kGrafikAchsentitelMax characters, the
// title is "Werte" with the units: "Werte [Mill. km; Tage]". Empty for none.
std::string GrafikAchsentitel(const std::vector<GrafikGroesse>& groessen);
