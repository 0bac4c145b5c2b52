#pragma once
// Numbers as German text and back, independent of the process locale: the
// general form FloatToStr writes into files and the reading of a typed or
// stored number (decimal comma). The INI files and the number display
// (core/zahlenformat) both build on it.

#include <string>
#include <string_view>

namespace zahlen {

// General format: the shorter of fixed and scientific with `precision`
// significant digits, trailing zeros removed ("%g", FloatToStr uses 15).
// The form follows the rounded value: fixed from 0,00001 on. A value whose
// rounding would go past the largest double keeps its shortest exact digits
// ("1,7976931348623157E308"), so TextZuZahl reads every finite text back.
std::string FormatAllgemein(double value, int precision = 15);

// Shortest general text of a double, as FloatToStr shows it; the text the
// INI, vehicle and stage-list writers put into files.
std::string FloatToStr(double value);

// Reads a number typed in German notation: optional sign, digits, a decimal
// comma, an optional exponent ("5,976E24"). With `tausender` true, thousands
// points are accepted as well ("1.234,6"). Leading and trailing blanks are
// ignored. Returns false for anything else (empty text included).
bool TextZuZahl(std::string_view text, double& out, bool tausender = false);

// Reads a number as data files and other programs write it, with the point
// as decimal separator: optional sign, digits, a decimal point, an optional
// exponent ("-1.5E+08"). Leading and trailing blanks are ignored. False for
// anything else: a text holding a comma, "NaN", "INF", a second sign
// ("+-1.5E+08") or a value beyond the double range. With TextZuZahl the one
// rule by which every reader of files takes its numbers.
bool PunktTextZuZahl(std::string_view text, double& out);

// The decimal digits of a double, for the fixed and scientific forms of the
// number display.
namespace ziffern {

// |value| as decimal digits: value = 0.<digits> x 10^punkt.
struct Dezimal {
    std::string ziffern;
    int punkt = 0;
};

// The shortest digits that read back to the same double.
Dezimal zerlegen(double v);

// Keeps `behalten` digits, rounding half away from zero.
void runden(Dezimal& d, int behalten);

bool nur_nullen(const std::string& s);

// "NaN", "INF" or "-INF".
std::string nicht_endlich(double v);

// The exponent with its sign ("-" always, "+" when `plus`), at least
// `min_ziffern` digits.
std::string exponent_text(int e, int min_ziffern, bool plus);

}  // namespace ziffern
}  // namespace zahlen
