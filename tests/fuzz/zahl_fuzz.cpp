// Fuzz harness of the number parser zahlen::TextZuZahl (core/zahlenformat):
// - a text is taken only when it is a German number (sign, digits, decimal
//   comma, exponent; thousands points only when asked for), and then with
//   the value of that number as the C library reads it in point notation;
// - every such number without thousands points is taken when its value is a
//   finite double;
// - a refused text leaves the output untouched;
// - the texts the program writes (FloatToStr, as in files) and shows (the
//   result-table cell) read back: the written text to the same text, the
//   shown text to the value within its last shown digit.
#include "fuzz/fuzz_hilfe.hpp"

#include "core/zahlenformat.hpp"

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool ziffer(char c) { return c >= '0' && c <= '9'; }

// The text in C notation (point, no thousands points) when it has the form
// of a German number; `streng` tells whether it has no thousands points.
bool als_c_zahl(std::string_view t, bool tausender, std::string& c, bool& streng, bool& nur_nullen)
{
    std::size_t a = 0, e = t.size();
    while (a < e && (t[a] == ' ' || t[a] == '\t'))
        ++a;
    while (e > a && (t[e - 1] == ' ' || t[e - 1] == '\t' || t[e - 1] == '\r' || t[e - 1] == '\n'))
        --e;
    c.clear();
    streng = true;
    nur_nullen = true;
    std::size_t i = a;
    if (i < e && (t[i] == '+' || t[i] == '-'))
        c.push_back(t[i++]);
    bool komma = false, ziffern = false;
    for (; i < e && t[i] != 'e' && t[i] != 'E'; ++i) {
        if (ziffer(t[i])) {
            c.push_back(t[i]);
            ziffern = true;
            nur_nullen = nur_nullen && t[i] == '0';
        } else if (t[i] == ',' && !komma) {
            komma = true;
            c.push_back('.');
        } else if (t[i] == '.' && tausender && !komma) {
            streng = false;
        } else {
            return false;
        }
    }
    if (!ziffern)
        return false;
    if (i < e) {
        c.push_back('e');
        ++i;
        if (i < e && (t[i] == '+' || t[i] == '-'))
            c.push_back(t[i++]);
        if (i == e)
            return false;
        for (; i < e; ++i) {
            if (!ziffer(t[i]))
                return false;
            c.push_back(t[i]);
        }
    }
    return true;
}

void pruefe_lesen(std::string_view text, bool tausender)
{
    const double vorher = std::bit_cast<double>(0x7FF8DEADBEEF0001ull);  // a marked NaN
    double wert = vorher;
    const bool ok = zahlen::TextZuZahl(text, wert, tausender);
    std::string c;
    bool streng = false, nullen = false;
    const bool form = als_c_zahl(text, tausender, c, streng, nullen);
    errno = 0;
    const double erwartet = form ? std::strtod(c.c_str(), nullptr) : 0.0;
    const bool darstellbar = form && std::isfinite(erwartet) && (erwartet != 0 || nullen);
    if (!ok) {
        FUZZ_PRUEFE(std::bit_cast<std::uint64_t>(wert) == std::bit_cast<std::uint64_t>(vorher),
                    "refused " + fuzz::zeige(text) + " but changed the output");
        FUZZ_PRUEFE(!(streng && darstellbar),
                    "refused the number " + fuzz::zeige(text) + " = " + fuzz::zeige(erwartet));
        return;
    }
    FUZZ_PRUEFE(form, "took " + fuzz::zeige(text) + ", which is no German number");
    FUZZ_PRUEFE(std::bit_cast<std::uint64_t>(wert) == std::bit_cast<std::uint64_t>(erwartet),
                "read " + fuzz::zeige(text) + " as " + fuzz::zeige(wert) + ", not " + fuzz::zeige(erwartet));
}

// What the program writes and shows of a value reads back.
void pruefe_rueckweg(double x)
{
    if (!std::isfinite(x))
        return;
    const std::string geschrieben = zahlen::FloatToStr(x);
    double y = 0;
    FUZZ_PRUEFE(zahlen::TextZuZahl(geschrieben, y, false),
                "the written text " + fuzz::zeige(geschrieben) + " of " + fuzz::zeige(x) + " does not read back");
    FUZZ_PRUEFE(zahlen::FloatToStr(y) == geschrieben,
                "the written text " + fuzz::zeige(geschrieben) + " of " + fuzz::zeige(x) + " reads back as " +
                    fuzz::zeige(y) + ", written " + fuzz::zeige(zahlen::FloatToStr(y)));
    const std::string gezeigt = zahlen::VarRecToText(x);
    double z = 0;
    FUZZ_PRUEFE(zahlen::TextZuZahl(gezeigt, z, true),
                "the shown text " + fuzz::zeige(gezeigt) + " of " + fuzz::zeige(x) + " does not read back");
    const double a = std::fabs(x);
    const double stelle = a < 100 ? 1e-3 : a < 1000 ? 1e-2 : 1e-1;  // last digit shown
    FUZZ_PRUEFE(std::fabs(z - x) <= 0.5 * stelle * (1 + 1e-9) + 1e-14 * a,
                "the shown text " + fuzz::zeige(gezeigt) + " of " + fuzz::zeige(x) + " reads back as " + fuzz::zeige(z));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    pruefe_lesen(text, false);
    pruefe_lesen(text, true);
    double x = 0;
    if (zahlen::TextZuZahl(text, x, true))
        pruefe_rueckweg(x);
    // The input's first eight bytes as a double reach values no text names.
    if (groesse >= 8)
        pruefe_rueckweg(std::bit_cast<double>(fuzz::acht_bytes(daten)));
    return 0;
}
