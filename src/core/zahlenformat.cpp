/*
 * Turns numbers and mixed argument values into text with a decimal comma and optional dots between
 * thousands, and fills %-style format strings. A double is split into decimal digits, rounded on
 * those digits and only then laid out as characters, in fixed or exponent form. Format walks its
 * pattern once, takes the next argument for a directive, converts it to what the type letter needs
 * and pads the result. Arguments that do not fit a numeric directive become NaN and are printed as
 * text, so a bad value shows up in the output. No state is kept between calls.
 */
#include "core/zahlenformat.hpp"

#include <cmath>
#include <cstdio>
#include <vector>

namespace zahlen {

using namespace ziffern;

namespace {

constexpr int kMaxGanzeStellen = 18;

// A dot follows a digit when the number of digits still to come is a positive multiple of three:
// "1234567" gets dots after 1 (6 left) and 4 (3 left), giving "1.234.567". Expects bare digits
// without a sign, so the caller adds the minus afterwards.
std::string mit_tausendern(const std::string& ganz)
{
    std::string r;
    const int n = static_cast<int>(ganz.size());
    for (int i = 0; i < n; ++i) {
        r.push_back(ganz[static_cast<size_t>(i)]);
        const int rest = n - 1 - i;
        if (rest > 0 && rest % 3 == 0)
            r.push_back('.');
    }
    return r;
}

// Width and precision count characters, not bytes: texts are UTF-8 and a
// column of "Höhe" and "Masse" must line up, and cutting a text must never
// split a character.
int zeichen_anzahl(const std::string& s)
{
    int n = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped; "Höhe" has 5 bytes
    // but counts 4.
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

// Cuts just before the lead byte of the first surplus character, so the continuation bytes of the
// last kept one stay with it. A text that is short enough comes back whole.
std::string zeichen_kuerzen(const std::string& s, int anzahl)
{
    int n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (n == anzahl)
                return s.substr(0, i);
            ++n;
        }
    }
    return s;
}

// A width of zero or less, including the -1 for "not given", adds nothing, and a text longer than
// the width is never cut.
std::string auffuellen(std::string s, int breite, bool links)
{
    const int laenge = zeichen_anzahl(s);
    if (breite > 0 && laenge < breite) {
        const std::string fuell(static_cast<size_t>(breite - laenge), ' ');
        s = links ? s + fuell : fuell + s;
    }
    return s;
}

double als_zahl(const Wert& w)
{
    if (auto p = std::get_if<double>(&w.v))
        return *p;
    if (auto p = std::get_if<long long>(&w.v))
        return static_cast<double>(*p);
    if (auto p = std::get_if<bool>(&w.v))
        return *p ? 1.0 : 0.0;
    // Plain char may be signed; going through unsigned char keeps the code in 0..255.
    if (auto p = std::get_if<char>(&w.v))
        return static_cast<double>(static_cast<unsigned char>(*p));
    double d = 0;
    if (auto p = std::get_if<std::string>(&w.v); p && TextZuZahl(*p, d, true))
        return d;
    return std::nan("");
}

// Integers are copied directly, since a detour through double would lose digits above 2^53. On
// false, out is left unchanged.
bool als_ganzzahl(const Wert& w, long long& out)
{
    if (auto p = std::get_if<long long>(&w.v)) {
        out = *p;
        return true;
    }
    if (auto p = std::get_if<bool>(&w.v)) {
        out = *p ? 1 : 0;
        return true;
    }
    if (auto p = std::get_if<char>(&w.v)) {
        out = static_cast<unsigned char>(*p);
        return true;
    }
    const double d = als_zahl(w);
    // The bound lies just below 2^63 (about 9.223e18), so llround cannot overflow; NaN and
    // infinities are refused here too.
    if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
        return false;
    out = std::llround(d);
    return true;
}

std::string als_text(const Wert& w)
{
    if (auto p = std::get_if<std::string>(&w.v))
        return *p;
    if (auto p = std::get_if<char>(&w.v))
        return std::string(1, *p);
    // Differs from VarRecToText, which writes "Ja" and "Nein".
    if (auto p = std::get_if<bool>(&w.v))
        return *p ? "True" : "False";
    if (auto p = std::get_if<long long>(&w.v))
        return std::to_string(*p);
    return FloatToStr(std::get<double>(w.v));
}

}  // namespace

namespace {
// Text of a number that %d, %u or %x cannot take as a 64-bit integer: "NaN",
// "INF", "-INF", or the rounded digits of a finite value beyond the range.
std::string ganzzahl_ersatz(const Wert& w)
{
    const double d = als_zahl(w);
    if (!std::isfinite(d))
        return nicht_endlich(d);
    // A finite value gets here only from 9.2e18 upwards, so it has at least 19 whole digits and
    // FormatFest passes it on to the general form.
    return FormatFest(d, 0, false);
}
}  // namespace

std::string FormatFest(double value, int decimals, bool tausender)
{
    if (!std::isfinite(value))
        return nicht_endlich(value);
    if (decimals < 0)
        decimals = 0;
    if (decimals > 18)
        decimals = 18;
    Dezimal d = zerlegen(value);
    // punkt is the number of digits before the comma, so this keeps the whole part plus the wanted
    // decimals. It is read again below because rounding up can add a digit, as when 9.99 becomes
    // 10.0.
    runden(d, d.punkt + decimals);
    // No table cell or label holds more than 18 digits before the comma (and
    // a double has no more than 17 that mean anything): such a value is shown
    // in the general scientific form, as FloatToStr writes it.
    if (d.punkt > kMaxGanzeStellen)
        return FormatAllgemein(value, 15);
    std::string ganz;
    if (d.punkt <= 0) {
        ganz = "0";
    } else {
        for (int i = 0; i < d.punkt; ++i)
            ganz.push_back(i < static_cast<int>(d.ziffern.size()) ? d.ziffern[static_cast<size_t>(i)] : '0');
    }
    std::string bruch;
    for (int i = 0; i < decimals; ++i) {
        // A negative index stands for a zero between the comma and the first digit: 0.05 has punkt
        // -1 and digit 5, so two decimals read indexes -1 and 0 and give "05".
        const int idx = d.punkt + i;
        bruch.push_back(idx >= 0 && idx < static_cast<int>(d.ziffern.size()) ? d.ziffern[static_cast<size_t>(idx)] : '0');
    }
    // Tested on the rounded digits, so -0.001 with two decimals gives "0,00" without a minus.
    const bool null = nur_nullen(ganz) && nur_nullen(bruch);
    std::string r = (value < 0 && !null) ? "-" : "";
    r += tausender ? mit_tausendern(ganz) : ganz;
    if (decimals > 0)
        r += "," + bruch;
    return r;
}

// digits counts all significant digits, including the one before the comma; 1234 with 3 digits has
// the mantissa "1,23" and exponent 3.
std::string FormatExp(double value, int digits)
{
    if (!std::isfinite(value))
        return nicht_endlich(value);
    if (digits < 1)
        digits = 1;
    if (digits > 18)
        digits = 18;
    Dezimal d = zerlegen(value);
    runden(d, digits);
    while (static_cast<int>(d.ziffern.size()) < digits)
        d.ziffern.push_back('0');
    const bool null = nur_nullen(d.ziffern);
    // One digit stands before the comma, hence punkt - 1; zero gets exponent 0.
    int e = null ? 0 : d.punkt - 1;
    std::string r = (value < 0 && !null) ? "-" : "";
    r.push_back(d.ziffern[0]);
    if (digits > 1) {
        r.push_back(',');
        r.append(d.ziffern, 1);
    }
    r.push_back('E');
    r += exponent_text(e, 3, true);
    return r;
}

std::string FloatToStr(double value) { return FormatAllgemein(value, 15); }

std::string VarRecToText(const Wert& w)
{
    if (auto p = std::get_if<double>(&w.v)) {
        const double x = *p;
        if (std::isnan(x))
            return "NaN";
        // The number of decimals is chosen before rounding, so 99.9996 still gets three and reads
        // "100,000", while 1234.56 reads "1.234,6".
        const double a = std::fabs(x);
        if (a < 100)
            return FormatFest(x, 3, true);
        if (a < 1000)
            return FormatFest(x, 2, true);
        return FormatFest(x, 1, true);
    }
    if (auto p = std::get_if<bool>(&w.v))
        return *p ? "Ja" : "Nein";
    if (auto p = std::get_if<long long>(&w.v))
        return std::to_string(*p);
    if (auto p = std::get_if<char>(&w.v))
        return std::string(1, *p);
    return std::get<std::string>(w.v);
}

std::string Format(std::string_view fmt, std::initializer_list<Wert> args)
{
    // Pointers avoid copying the values; the argument list outlives the call, so they stay valid.
    std::vector<const Wert*> liste;
    for (const Wert& w : args)
        liste.push_back(&w);
    std::string out;
    size_t naechstes = 0;
    for (size_t i = 0; i < fmt.size(); ++i) {
        const char c = fmt[i];
        if (c != '%') {
            out.push_back(c);
            continue;
        }
        size_t j = i + 1;
        if (j < fmt.size() && fmt[j] == '%') {
            out.push_back('%');
            i = j;
            continue;
        }
        // %[index:][-][width][.prec]type
        auto zahl_lesen = [&](size_t& k, int& wert) {
            bool gelesen = false;
            wert = 0;
            while (k < fmt.size() && fmt[k] >= '0' && fmt[k] <= '9') {
                // Stops growing after six digits, which prevents overflow; further digits are
                // still consumed.
                if (wert < 100000)
                    wert = wert * 10 + (fmt[k] - '0');
                ++k;
                gelesen = true;
            }
            return gelesen;
        };
        size_t k = j;
        int n = 0;
        // The digits may be an index or a width. Only a following colon moves j; otherwise the
        // same digits are read again as the width. An index also resets the running position:
        // after "%1:s" a plain "%s" takes argument 2.
        if (zahl_lesen(k, n) && k < fmt.size() && fmt[k] == ':') {
            naechstes = static_cast<size_t>(n);
            j = k + 1;
        }
        bool links = false;
        if (j < fmt.size() && fmt[j] == '-') {
            links = true;
            ++j;
        }
        int breite = -1;
        k = j;
        // A star takes the width from the argument list, ahead of the value itself.
        if (k < fmt.size() && fmt[k] == '*') {
            long long b = 0;
            if (naechstes < liste.size() && als_ganzzahl(*liste[naechstes], b))
                breite = static_cast<int>(b);
            ++naechstes;
            j = k + 1;
        } else if (zahl_lesen(k, n)) {
            breite = n;
            j = k;
        }
        int praezision = -1;
        if (j < fmt.size() && fmt[j] == '.') {
            k = j + 1;
            if (k < fmt.size() && fmt[k] == '*') {
                long long p = 0;
                if (naechstes < liste.size() && als_ganzzahl(*liste[naechstes], p))
                    praezision = static_cast<int>(p);
                ++naechstes;
                j = k + 1;
            } else {
                // A dot without digits means precision 0, not the default, because the reader sets
                // n to 0 first.
                zahl_lesen(k, n);
                praezision = n;
                j = k;
            }
        }
        // The pattern ends inside a directive, so its text is copied as it stands.
        if (j >= fmt.size()) {
            out.append(fmt.substr(i));
            break;
        }
        // Setting bit 0x20 lowers ASCII letters, so "%D" and "%d" are the same.
        const char typ = static_cast<char>(fmt[j] | 0x20);
        i = j;
        if (naechstes >= liste.size()) {
            // Too few arguments: show the directive itself rather than failing.
            out.push_back('%');
            out.push_back(fmt[j]);
            continue;
        }
        const Wert& w = *liste[naechstes++];
        std::string t;
        switch (typ) {
        case 'd':
        case 'u': {
            long long v = 0;
            if (!als_ganzzahl(w, v)) {
                t = ganzzahl_ersatz(w);
                break;
            }
            t = std::to_string(v < 0 ? -v : v);
            if (praezision > 0)
                while (static_cast<int>(t.size()) < praezision)
                    t.insert(t.begin(), '0');
            // The sign goes on after the zeros, so the precision counts digits only: -5 with
            // "%.3d" gives "-005".
            if (v < 0)
                t.insert(t.begin(), '-');
            break;
        }
        case 'x': {
            long long v = 0;
            if (!als_ganzzahl(w, v)) {
                t = ganzzahl_ersatz(w);
                break;
            }
            char buf[32];
            // Negative values appear as their 64-bit two's complement, so -1 gives sixteen F.
            std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(v));
            t = buf;
            if (praezision > 0)
                while (static_cast<int>(t.size()) < praezision)
                    t.insert(t.begin(), '0');
            break;
        }
        case 'f':
            t = FormatFest(als_zahl(w), praezision < 0 ? 2 : praezision, false);
            break;
        case 'n':
        case 'm':
            t = FormatFest(als_zahl(w), praezision < 0 ? 2 : praezision, true);
            break;
        case 'e':
            // Here the precision is the number of significant digits, not of decimals as in C's
            // printf.
            t = FormatExp(als_zahl(w), praezision < 0 ? 15 : praezision);
            break;
        case 'g':
            t = FormatAllgemein(als_zahl(w), praezision < 0 ? 15 : praezision);
            break;
        case 's':
            t = als_text(w);
            if (praezision >= 0)
                t = zeichen_kuerzen(t, praezision);
            break;
        case 'c':
            t = zeichen_kuerzen(als_text(w), 1);
            break;
        default:
            t = std::string("%") + fmt[j];
            // An unknown type letter is printed as text and gives its argument back to the next
            // directive.
            --naechstes;
            break;
        }
        out += auffuellen(t, breite, links);
    }
    return out;
}

}  // namespace zahlen
