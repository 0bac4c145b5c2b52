#include "core/zahlenformat.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace zahlen {
namespace {

// |value| as decimal digits: value = 0.<digits> x 10^punkt.
struct Dezimal {
    std::string ziffern;
    int punkt = 0;
};

Dezimal zerlegen(double v)
{
    Dezimal d;
    v = std::fabs(v);
    if (v == 0.0) {
        d.ziffern.assign(1, '0');
        d.punkt = 1;
        return d;
    }
    // The shortest text that reads back to the same double: what a user typed
    // is what gets rounded, so 2.675 rounds to 2,68.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string s(buf, res.ptr);
    const auto e = s.find('e');
    const int exp10 = std::atoi(s.c_str() + e + 1);
    for (size_t i = 0; i < e; ++i)
        if (s[i] >= '0' && s[i] <= '9')
            d.ziffern.push_back(s[i]);
    d.punkt = exp10 + 1;
    return d;
}

// Keeps `behalten` digits, rounding half away from zero.
void runden(Dezimal& d, int behalten)
{
    if (behalten < 0) {
        d.ziffern.clear();
        return;
    }
    if (behalten >= static_cast<int>(d.ziffern.size()))
        return;
    const bool auf = d.ziffern[static_cast<size_t>(behalten)] >= '5';
    d.ziffern.resize(static_cast<size_t>(behalten));
    if (!auf)
        return;
    int i = behalten - 1;
    while (i >= 0 && d.ziffern[static_cast<size_t>(i)] == '9') {
        d.ziffern[static_cast<size_t>(i)] = '0';
        --i;
    }
    if (i < 0) {
        d.ziffern.insert(d.ziffern.begin(), '1');
        ++d.punkt;
    } else {
        ++d.ziffern[static_cast<size_t>(i)];
    }
}

// True when the digits read back as a finite double.
bool liest_endlich(const Dezimal& d)
{
    const std::string text = "0." + d.ziffern + "e" + std::to_string(d.punkt);
    double v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    return res.ec == std::errc() && std::isfinite(v);
}

bool nur_nullen(const std::string& s)
{
    for (char c : s)
        if (c != '0')
            return false;
    return true;
}

constexpr int kMaxGanzeStellen = 18;

std::string nicht_endlich(double v)
{
    if (std::isnan(v))
        return "NaN";
    return v < 0 ? "-INF" : "INF";
}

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

std::string exponent_text(int e, int min_ziffern, bool plus)
{
    std::string r = e < 0 ? "-" : (plus ? "+" : "");
    std::string z = std::to_string(std::abs(e));
    while (static_cast<int>(z.size()) < min_ziffern)
        z.insert(z.begin(), '0');
    return r + z;
}

// Width and precision count characters, not bytes: texts are UTF-8 and a
// column of "Höhe" and "Masse" must line up, and cutting a text must never
// split a character.
int zeichen_anzahl(const std::string& s)
{
    int n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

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
    if (auto p = std::get_if<char>(&w.v))
        return static_cast<double>(static_cast<unsigned char>(*p));
    double d = 0;
    if (auto p = std::get_if<std::string>(&w.v); p && TextZuZahl(*p, d, true))
        return d;
    return std::nan("");
}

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
        const int idx = d.punkt + i;
        bruch.push_back(idx >= 0 && idx < static_cast<int>(d.ziffern.size()) ? d.ziffern[static_cast<size_t>(idx)] : '0');
    }
    const bool null = nur_nullen(ganz) && nur_nullen(bruch);
    std::string r = (value < 0 && !null) ? "-" : "";
    r += tausender ? mit_tausendern(ganz) : ganz;
    if (decimals > 0)
        r += "," + bruch;
    return r;
}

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

std::string FormatAllgemein(double value, int precision)
{
    if (!std::isfinite(value))
        return nicht_endlich(value);
    if (precision < 1 || precision > 18)
        precision = 15;
    if (value == 0.0)
        return "0";
    Dezimal d = zerlegen(value);
    runden(d, precision);
    // Near the largest double, rounding up can go past it: 1,797693134862315E308
    // to 15 digits is 1,79769313486232E308, which reads back as infinity. Such
    // a value keeps its shortest exact digits, so every written text reads back.
    if (d.punkt > std::numeric_limits<double>::max_exponent10 && !liest_endlich(d))
        d = zerlegen(value);
    while (d.ziffern.size() > 1 && d.ziffern.back() == '0')
        d.ziffern.pop_back();
    if (nur_nullen(d.ziffern))
        return "0";
    std::string r = value < 0 ? "-" : "";
    // The form follows the rounded value: 9,9999999999999991E-6 rounds to
    // 0,00001 and shows as 1E-5 does. Rounded values from 1E-5 on have their
    // first digit at the fifth place after the comma or before it.
    if (d.punkt <= precision && d.punkt >= -4) {
        const int n = static_cast<int>(d.ziffern.size());
        if (d.punkt <= 0) {
            r += "0,";
            r += std::string(static_cast<size_t>(-d.punkt), '0');
            r += d.ziffern;
        } else if (d.punkt >= n) {
            r += d.ziffern + std::string(static_cast<size_t>(d.punkt - n), '0');
        } else {
            r += d.ziffern.substr(0, static_cast<size_t>(d.punkt)) + "," + d.ziffern.substr(static_cast<size_t>(d.punkt));
        }
        return r;
    }
    r.push_back(d.ziffern[0]);
    if (d.ziffern.size() > 1) {
        r.push_back(',');
        r.append(d.ziffern, 1);
    }
    r.push_back('E');
    r += exponent_text(d.punkt - 1, 0, false);
    return r;
}

std::string FloatToStr(double value) { return FormatAllgemein(value, 15); }

std::string VarRecToText(const Wert& w)
{
    if (auto p = std::get_if<double>(&w.v)) {
        const double x = *p;
        if (std::isnan(x))
            return "NaN";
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
                if (wert < 100000)
                    wert = wert * 10 + (fmt[k] - '0');
                ++k;
                gelesen = true;
            }
            return gelesen;
        };
        size_t k = j;
        int n = 0;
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
                zahl_lesen(k, n);
                praezision = n;
                j = k;
            }
        }
        if (j >= fmt.size()) {
            out.append(fmt.substr(i));
            break;
        }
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
            --naechstes;
            break;
        }
        out += auffuellen(t, breite, links);
    }
    return out;
}

bool TextZuZahl(std::string_view text, double& out, bool tausender)
{
    size_t a = 0, e = text.size();
    while (a < e && (text[a] == ' ' || text[a] == '\t'))
        ++a;
    while (e > a && (text[e - 1] == ' ' || text[e - 1] == '\t' || text[e - 1] == '\r' || text[e - 1] == '\n'))
        --e;
    if (a == e)
        return false;
    std::string s;
    size_t i = a;
    if (text[i] == '+' || text[i] == '-')
        s.push_back(text[i++]);
    bool ziffern = false, komma = false;
    int gruppe = -1;  // digits since the last thousands point, -1 = none seen
    for (; i < e; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            s.push_back(c);
            ziffern = true;
            if (gruppe >= 0 && !komma)
                ++gruppe;
        } else if (c == ',' && !komma) {
            if (gruppe >= 0 && gruppe != 3)
                return false;
            komma = true;
            s.push_back('.');
        } else if (c == '.' && tausender && !komma && ziffern) {
            if (gruppe >= 0 && gruppe != 3)
                return false;
            gruppe = 0;
        } else if ((c == 'e' || c == 'E') && ziffern) {
            if (gruppe >= 0 && !komma && gruppe != 3)
                return false;
            s.push_back('e');
            ++i;
            if (i < e && (text[i] == '+' || text[i] == '-'))
                s.push_back(text[i++]);
            bool exp_ziffern = false;
            for (; i < e; ++i) {
                if (text[i] < '0' || text[i] > '9')
                    return false;
                s.push_back(text[i]);
                exp_ziffern = true;
            }
            if (!exp_ziffern)
                return false;
            break;
        } else {
            return false;
        }
    }
    if (!ziffern)
        return false;
    if (gruppe >= 0 && !komma && s.find('e') == std::string::npos && gruppe != 3)
        return false;
    const char* b = s.c_str();
    if (*b == '+')
        ++b;
    double v = 0;
    auto res = std::from_chars(b, s.c_str() + s.size(), v);
    if (res.ec != std::errc() || res.ptr != s.c_str() + s.size())
        return false;
    out = v;
    return true;
}

}  // namespace zahlen
