#pragma once
// German number display used by every text the program shows.
//
// Independent of the process locale: decimal comma, thousands point.
// Format() behaves like the classic Pascal Format routine for the directives
// %d %u %x %s %c %f %n %e %g %m ("%m" as "%n", without a currency sign), with
// an argument index ("%1:s"), width, "-" for left alignment and precision
// ("*" takes either from the arguments); width and the precision of %s count
// characters, not bytes. Ties round half away from zero; "NaN", "INF" and
// "-INF" stand for the non-finite values; a value that rounds to zero has no
// minus sign. A value with more than 18 digits before the comma is shown by
// %f and %n in the general scientific form ("5,976E24"); %d of a value beyond
// the 64-bit range shows its rounded digits.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

// FormatAllgemein, FloatToStr and TextZuZahl, which the INI files share.
#include "platform/zahltext.hpp"

namespace zahlen {

// One argument of Format() or one value of a result-table row.
struct Wert {
    std::variant<long long, double, std::string, bool, char> v;
    Wert(int x) : v(static_cast<long long>(x)) {}
    Wert(long x) : v(static_cast<long long>(x)) {}
    Wert(long long x) : v(x) {}
    Wert(unsigned x) : v(static_cast<long long>(x)) {}
    Wert(unsigned long x) : v(static_cast<long long>(x)) {}
    Wert(unsigned long long x) : v(static_cast<long long>(x)) {}
    Wert(double x) : v(x) {}
    Wert(float x) : v(static_cast<double>(x)) {}
    Wert(bool x) : v(x) {}
    Wert(char x) : v(x) {}
    Wert(const char* s) : v(std::string(s ? s : "")) {}
    Wert(std::string s) : v(std::move(s)) {}
    Wert(std::string_view s) : v(std::string(s)) {}
};

// Pascal-style Format with German separators.
std::string Format(std::string_view fmt, std::initializer_list<Wert> args);

// Fixed-point text with `decimals` digits after the comma, optionally with
// thousands points ("%.*n" when true, "%.*f" when false); more than 18 digits
// before the comma give the general scientific form (FloatToStr).
std::string FormatFest(double value, int decimals, bool tausender);

// Scientific text "d,ddE+ddd" with `digits` significant digits ("%.*e").
std::string FormatExp(double value, int digits);

// Cell text of one result-table value: integers as digits, Booleans as
// "Ja"/"Nein", texts as they are, floating-point numbers by magnitude:
// below 100 "%.3n", below 1000 "%.2n", else "%.1n" (threshold applied to the
// unrounded value), NaN as "NaN".
std::string VarRecToText(const Wert& w);

}  // namespace zahlen
