// Axis titles that name quantity and unit, also for an axis of several
// quantities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/achsentitel.hpp"

namespace {

TEST(Achsentitel, EineGroesse)
{
    EXPECT_EQ(GrafikAchsentitel(GrafikGroesse{"Höhe", "km"}), "Höhe [km]");
    EXPECT_EQ(GrafikAchsentitel(GrafikGroesse{"Umläufe", ""}), "Umläufe");
    EXPECT_EQ(GrafikAchsentitel(GrafikGroesse{"", "m/s"}), "[m/s]");
    // a caption of two lines is one line on the axis
    EXPECT_EQ(GrafikAchsentitel(GrafikGroesse{"Entfernung\rbei Sim-Ende", "Mill. km"}),
              "Entfernung bei Sim-Ende [Mill. km]");
    EXPECT_EQ(GrafikAchsentitel(GrafikGroesse{"a\nb", ""}), "a b");
}

// A break in a caption, with the blanks around it, reads as one blank; one
// at either end goes.
TEST(Achsentitel, ZeilenumbruchWirdEinLeerzeichen)
{
    const struct {
        const char* text;
        const char* zeile;
    } faelle[] = {
        {"Differenz zur\rFluchtgeschwindigkeit", "Differenz zur Fluchtgeschwindigkeit"},
        {"a\r\nb", "a b"},
        {"a \n b", "a b"},
        {"a\r\rb", "a b"},
        {"\rvorne", "vorne"},
        {"hinten\r\n", "hinten"},
        {"ohne Umbruch ", "ohne Umbruch "},
        {"", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(GrafikEinzeilig(f.text), f.zeile) << f.text;
}

TEST(Achsentitel, MehrereGroessen)
{
    using G = std::vector<GrafikGroesse>;
    EXPECT_EQ(GrafikAchsentitel(G{}), "");
    EXPECT_EQ(GrafikAchsentitel(G{{"Perihel", "Mill. km"}}), "Perihel [Mill. km]");
    // those of one unit together, the units in the order they first come
    EXPECT_EQ(GrafikAchsentitel(G{{"Perihel", "Mill. km"}, {"Simdauer", "Tage"}, {"Aphel", "Mill. km"}}),
              "Perihel, Aphel [Mill. km]; Simdauer [Tage]");
    EXPECT_EQ(GrafikAchsentitel(G{{"Anzahl", ""}, {"Masse", "kg"}, {"Stufen", ""}}), "Anzahl, Stufen; Masse [kg]");
    // Too long to list the names ("ä" is one character, not two bytes):
    // the units alone, the legend names the curves.
    const std::string name(40, 'x');
    EXPECT_EQ(GrafikAchsentitel(G{{name, "km"}, {name, "Tage"}}), "Werte [km; Tage]");
    // exactly the longest: the name and " [km]; b [s]" (12 characters)
    const std::string genau = std::string(kGrafikAchsentitelMax - 13, 'a') + "ä";
    const G passt{{genau, "km"}, {"b", "s"}};
    EXPECT_EQ(GrafikAchsentitel(passt), genau + " [km]; b [s]");
    ASSERT_EQ(GrafikAchsentitel(passt).size(), kGrafikAchsentitelMax + 1);  // one two-byte letter
    EXPECT_EQ(GrafikAchsentitel(G{{genau + "a", "km"}, {"b", "s"}}), "Werte [km; s]");
    EXPECT_EQ(GrafikAchsentitel(G{{name, ""}, {name, ""}, {name, ""}}), "Werte");
}

}  // namespace
