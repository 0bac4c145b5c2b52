#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/zahlenformat.hpp"

using zahlen::Format;
using zahlen::VarRecToText;

TEST(Zahlenformat, ResultCellsByMagnitude)
{
    struct Fall {
        double v;
        const char* text;
    };
    const Fall faelle[] = {
        {12.3456, "12,346"},     {123.456, "123,46"},     {12345.678, "12.345,7"},
        {-0.5, "-0,500"},        {99.9996, "100,000"},    {999.996, "1.000,00"},
        {-1234.56, "-1.234,6"},  {-0.0004, "0,000"},      {0.0, "0,000"},
        {1234567.25, "1.234.567,3"}, {100.0, "100,00"},   {1000.0, "1.000,0"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(VarRecToText(f.v), f.text) << f.v;
    EXPECT_EQ(VarRecToText(std::nan("")), "NaN");
    EXPECT_EQ(VarRecToText(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(VarRecToText(-std::numeric_limits<double>::infinity()), "-INF");
    EXPECT_EQ(VarRecToText(true), "Ja");
    EXPECT_EQ(VarRecToText(false), "Nein");
    EXPECT_EQ(VarRecToText(-42), "-42");
    EXPECT_EQ(VarRecToText("km/s"), "km/s");
}

TEST(Zahlenformat, FormatDirectives)
{
    EXPECT_EQ(Format("%.2f", {12.3456}), "12,35");
    EXPECT_EQ(Format("%.2f", {1234.5}), "1234,50");
    EXPECT_EQ(Format("%f", {1.0}), "1,00");
    EXPECT_EQ(Format("%n", {1234.5}), "1.234,50");
    EXPECT_EQ(Format("%.0n", {1234567.0}), "1.234.567");
    // Ties round half away from zero (binary-exact ties and typed decimals).
    EXPECT_EQ(Format("%.0f", {2.5}), "3");
    EXPECT_EQ(Format("%.0f", {-2.5}), "-3");
    EXPECT_EQ(Format("%.2f", {0.125}), "0,13");
    EXPECT_EQ(Format("%.2f", {2.675}), "2,68");
    EXPECT_EQ(Format("%.3n", {-0.0004}), "0,000");
    EXPECT_EQ(Format("%.1f", {-0.04}), "0,0");
    EXPECT_EQ(Format("%d Stufen, %s", {3, "Ende"}), "3 Stufen, Ende");
    EXPECT_EQ(Format("%.3d|%5d|%-5d|", {7, 42, 42}), "007|   42|42   |");
    EXPECT_EQ(Format("%x", {255}), "FF");
    EXPECT_EQ(Format("%.3e", {12345.0}), "1,23E+004");
    EXPECT_EQ(Format("%e", {-0.000123}), "-1,23000000000000E-004");
    EXPECT_EQ(Format("%g", {0.5}), "0,5");
    EXPECT_EQ(Format("%g", {1e20}), "1E20");
    EXPECT_EQ(Format("%g", {1.5e-7}), "1,5E-7");
    EXPECT_EQ(Format("%g", {123456.0}), "123456");
    EXPECT_EQ(Format("100%% %s", {"fertig"}), "100% fertig");
    EXPECT_EQ(Format("%.2f", {std::nan("")}), "NaN");
    EXPECT_EQ(Format("%1:s %0:s", {"b", "a"}), "a b");
    // Missing arguments never crash; the directive stays visible.
    EXPECT_EQ(Format("%d und %d", {1}), "1 und %d");
}

TEST(Zahlenformat, WidthAndPrecisionCountCharactersNotBytes)
{
    // Umlauts and Greek letters take two bytes in UTF-8 but one column.
    EXPECT_EQ(Format("%-6s|", {"Höhe"}), "Höhe  |");
    EXPECT_EQ(Format("%5s|", {"Δv"}), "   Δv|");
    EXPECT_EQ(Format("%.2s|%.1s|", {"Äpfel", "ü"}), "Äp|ü|");
    EXPECT_EQ(Format("%c", {"Ölstand"}), "Ö");
}

TEST(Zahlenformat, ValuesBeyondTheFixedRange)
{
    // Up to 18 digits before the comma the fixed form holds; beyond, a cell
    // shows the general form the settings and vehicle files use.
    EXPECT_EQ(Format("%.1n", {1e17}), "100.000.000.000.000.000,0");
    EXPECT_EQ(VarRecToText(5.976e24), "5,976E24");
    EXPECT_EQ(VarRecToText(-1.989e30), "-1,989E30");
    EXPECT_EQ(Format("%.2f", {1e300}), "1E300");
    // %d of a floating-point value beyond 64 bits: its digits, never "INF".
    EXPECT_EQ(Format("%d", {1e20}), "1E20");
    EXPECT_EQ(Format("%d|%d", {1e15, -2.5}), "1000000000000000|-3");
    EXPECT_EQ(Format("%d", {std::nan("")}), "NaN");
}

TEST(Zahlenformat, FloatToStr)
{
    EXPECT_EQ(zahlen::FloatToStr(28.8), "28,8");
    EXPECT_EQ(zahlen::FloatToStr(5.976e24), "5,976E24");
    EXPECT_EQ(zahlen::FloatToStr(6378000.0), "6378000");
    EXPECT_EQ(zahlen::FloatToStr(-0.001), "-0,001");
    EXPECT_EQ(zahlen::FloatToStr(0.1 + 0.2), "0,3");
}

// What the file writers write must read back: every finite double gives a
// text that TextZuZahl reads as a finite number. Near the largest double the
// 15-digit rounding would pass it ("1,79769313486232E308" reads as infinity),
// so those values keep their shortest exact digits and read back unchanged.
// References: DBL_MAX = (2 - 2^-52) * 2^1023 = 1.7976931348623157e308, whose
// shortest round-trip decimal has 17 digits (IEEE 754 binary64).
TEST(Zahlenformat, WrittenTextReadsBackForEveryFiniteValue)
{
    constexpr double max = std::numeric_limits<double>::max();
    EXPECT_EQ(zahlen::FloatToStr(max), "1,7976931348623157E308");
    EXPECT_EQ(zahlen::FloatToStr(-max), "-1,7976931348623157E308");
    EXPECT_EQ(zahlen::FormatFest(max, 1, false), "1,7976931348623157E308");  // stage lists
    EXPECT_EQ(zahlen::FloatToStr(1.7976931348623e308), "1,7976931348623E308");  // not rounded up: unchanged
    EXPECT_EQ(zahlen::FloatToStr(1e308), "1E308");

    auto liest_zurueck = [](double v) {
        const std::string text = zahlen::FloatToStr(v);
        double r = 0;
        const bool ok = zahlen::TextZuZahl(text, r) && std::isfinite(r);
        EXPECT_TRUE(ok) << text;
        return r;
    };
    // The top of the range: every value whose 15-digit text would overflow.
    double v = max;
    for (int i = 0; i < 20000 && v >= 1.797693134862315e308; ++i, v = std::nextafter(v, 0.0))
        EXPECT_EQ(liest_zurueck(v), v);
    // Every binary exponent from the smallest subnormal to the largest, with
    // mantissas at both ends of each binade, both signs.
    for (int e = -1074; e <= 1023; ++e) {
        for (double m : {1.0, 1.5, 2.0 - 1e-15}) {
            const double x = std::ldexp(m, e);
            if (x == 0 || !std::isfinite(x))
                continue;
            const double r = liest_zurueck(x);
            EXPECT_NEAR(r, x, std::fabs(x) * 1e-14 + std::numeric_limits<double>::denorm_min()) << x;
            liest_zurueck(-x);
        }
    }
}

// The choice between the fixed and the exponent form follows the rounded
// value: 9.9999999999999991e-06 rounds to 1e-5 at 15 digits and shows as 1e-5
// does; a value that stays below 1e-5 after rounding keeps the exponent form.
TEST(Zahlenformat, FormFollowsTheRoundedValue)
{
    EXPECT_EQ(zahlen::FloatToStr(1e-5), "0,00001");
    EXPECT_EQ(zahlen::FloatToStr(9.9999999999999991e-06), "0,00001");
    EXPECT_EQ(zahlen::FloatToStr(9.99999999999999e-06), "9,99999999999999E-6");
    EXPECT_EQ(Format("%.3g", {0.0000099996}), "0,00001");
    EXPECT_EQ(Format("%.3g", {0.0000099}), "9,9E-6");
}

TEST(Zahlenformat, ReadingGermanNumbers)
{
    struct Fall {
        const char* text;
        bool tausender;
        bool ok;
        double v;
    };
    const Fall faelle[] = {
        {"28,8", false, true, 28.8},      {"5,976E24", false, true, 5.976e24},
        {" -12 ", false, true, -12.0},    {"1.234,6", true, true, 1234.6},
        {"1.234,6", false, false, 0},     {"12.34", true, false, 0},
        {"", false, false, 0},            {"abc", false, false, 0},
        {"1,2,3", false, false, 0},       {"1e", false, false, 0},
        {"+3,5e-2", false, true, 0.035},  {"1.234.567", true, true, 1234567.0},
    };
    for (const auto& f : faelle) {
        double v = -999;
        EXPECT_EQ(zahlen::TextZuZahl(f.text, v, f.tausender), f.ok) << f.text;
        if (f.ok) {
            EXPECT_DOUBLE_EQ(v, f.v) << f.text;
        }
    }
}

// Numbers of data files and other programs' output (ephemeris files, the
// engine-chemistry result, two-line elements): point notation, one sign at
// most, nothing that is not a finite double.
TEST(Zahlenformat, ReadingNumbersWithAPoint)
{
    struct Fall {
        const char* text;
        bool ok;
        double v;
    };
    const Fall faelle[] = {
        {"-1.5E+08", true, -1.5e8},   {"1.0E+08", true, 1e8},      {" 2.5 ", true, 2.5},
        {".5", true, 0.5},            {"+0", true, 0.0},           {"3.3E-01", true, 0.33},
        {"+-1.5E+08", false, 0},      {"-+1.5E+08", false, 0},     {"++1", false, 0},
        {"+-0", false, 0},            {"1,5", false, 0},           {"1.2.3", false, 0},
        {"NaN", false, 0},            {"nan", false, 0},           {"INF", false, 0},
        {"-inf", false, 0},           {"infinity", false, 0},      {"1e309", false, 0},
        {"-1E400", false, 0},         {"", false, 0},              {"1.5E+-08", false, 0},
        {"0x1p3", false, 0},
    };
    for (const auto& f : faelle) {
        double v = -999;
        EXPECT_EQ(zahlen::PunktTextZuZahl(f.text, v), f.ok) << f.text;
        if (f.ok) {
            EXPECT_DOUBLE_EQ(v, f.v) << f.text;
        }
    }
    // The German form refuses a second sign and the texts of non-finite
    // values alike.
    for (const char* text : {"+-1,5E+08", "-+1", "NaN", "INF", "1E309"}) {
        double v = 0;
        EXPECT_FALSE(zahlen::TextZuZahl(text, v)) << text;
    }
}
