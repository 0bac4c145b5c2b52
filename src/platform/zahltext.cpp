#include "platform/zahltext.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace zahlen {
namespace ziffern {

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

bool nur_nullen(const std::string& s)
{
    for (char c : s)
        if (c != '0')
            return false;
    return true;
}

std::string nicht_endlich(double v)
{
    if (std::isnan(v))
        return "NaN";
    return v < 0 ? "-INF" : "INF";
}

std::string exponent_text(int e, int min_ziffern, bool plus)
{
    std::string r = e < 0 ? "-" : (plus ? "+" : "");
    std::string z = std::to_string(std::abs(e));
    while (static_cast<int>(z.size()) < min_ziffern)
        z.insert(z.begin(), '0');
    return r + z;
}

}  // namespace ziffern

using namespace ziffern;

namespace {

// True when the digits read back as a finite double.
bool liest_endlich(const Dezimal& d)
{
    const std::string text = "0." + d.ziffern + "e" + std::to_string(d.punkt);
    double v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    return res.ec == std::errc() && std::isfinite(v);
}

}  // namespace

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

bool PunktTextZuZahl(std::string_view text, double& out)
{
    // The same grammar as the German form, with the point in the comma's place.
    if (text.find(',') != std::string_view::npos)
        return false;
    std::string s(text);
    for (char& c : s)
        if (c == '.')
            c = ',';
    return TextZuZahl(s, out, false);
}

}  // namespace zahlen
