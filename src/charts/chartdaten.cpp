/*
 * Works out the parts of a chart that need no Qt, from series colours and bar slots to axis ranges
 * and label texts. The two axis functions scan the finite points, let fixed axis limits replace
 * what they found and pass the result to chart_runden, whose step then feeds chart_ticks and
 * chart_zahl. Nothing is cached, so a call sees the chart data as they are at that moment.
 */
#include "charts/chartdaten.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/textzeilen.hpp"
#include "core/zahlenformat.hpp"

namespace {

bool endlich(const ChartPunkt& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Default palette of the series colours ($BBGGRR): red, green, yellow, blue,
// grey, fuchsia, teal, navy, maroon, lime, olive, purple, silver, aqua, black.
constexpr int kPalette[] = {0x0000FF, 0x008000, 0x00FFFF, 0xFF0000, 0x808080, 0xFF00FF, 0x808000, 0x800000,
                            0x000080, 0x00FF00, 0x008080, 0x800080, 0xC0C0C0, 0xFFFF00, 0x000000};

}  // namespace

void ChartDaten::SetTitel(const std::string& text) { titel = TextZeilen(text); }
void ChartDaten::SetUntertitel(const std::string& text) { untertitel = TextZeilen(text); }

// An index past the last series still gets a palette colour, and the palette repeats after its 15
// entries, so series 15 is red like series 0.
int chart_serienfarbe(const ChartDaten& d, std::size_t serie)
{
    if (serie < d.serien.size() && d.serien[serie].farbe != kAutoFarbe) return d.serien[serie].farbe;
    return kPalette[serie % (sizeof(kPalette) / sizeof(kPalette[0]))];
}

// Sorting the X values of the bar series together puts the smallest gap between neighbours: bars
// at 0, 1 and 3 give gaps 1 and 2, hence slot 1.
double chart_balken_slot(const ChartDaten& d)
{
    std::vector<double> xs;
    for (const auto& s : d.serien)
        if (s.art == ChartSerienArt::Balken)
            for (const auto& p : s.punkte)
                if (endlich(p)) xs.push_back(p.x);
    std::sort(xs.begin(), xs.end());
    double slot = 0;
    for (std::size_t i = 1; i < xs.size(); ++i) {
        const double dx = xs[i] - xs[i - 1];
        // Two series with a bar at the same X give a gap of 0, which must not become the slot
        // width.
        if (dx > 0 && (slot == 0 || dx < slot)) slot = dx;
    }
    return slot > 0 ? slot : 1.0;
}

BalkenAnordnung chart_balken_anordnung(const ChartDaten& d)
{
    bool ueber = false;
    for (const auto& s : d.serien) {
        if (s.art != ChartSerienArt::Balken) continue;
        if (s.anordnung == BalkenAnordnung::Gestapelt) return BalkenAnordnung::Gestapelt;
        if (s.anordnung == BalkenAnordnung::Ueberlappend) ueber = true;
    }
    return ueber ? BalkenAnordnung::Ueberlappend : BalkenAnordnung::Nebeneinander;
}

bool chart_hat_kategorien(const ChartDaten& d)
{
    for (const auto& s : d.serien)
        if (s.art == ChartSerienArt::Balken)
            for (const auto& p : s.punkte)
                if (!p.label.empty()) return true;
    return false;
}

ChartBereich chart_runden(double min, double max, int max_anzahl, bool min_fest, bool max_fest)
{
    if (!std::isfinite(min) || !std::isfinite(max)) {
        min = 0;
        max = 1;
    }
    if (min > max) std::swap(min, max);
    if (max == min) {
        // A single value needs some width around it, or the logarithm below gets 0: 50 becomes 45
        // to 55, and 0 becomes -1 to 1. A fixed end stays put, but when both are fixed the upper
        // one gives way.
        const double d = min == 0 ? 1.0 : std::fabs(min) * 0.1;
        if (!min_fest) min -= d;
        if (!max_fest || min == max) max += d;
    }
    max_anzahl = std::max(1, max_anzahl);
    const double roh = (max - min) / max_anzahl;
    // Takes the power of ten at or below the raw step and tries its multiples: 0 to 47 in 10 steps
    // gives 4.7, so p is 1, the step 5 and the rounded range 0 to 50.
    const double p = std::pow(10.0, std::floor(std::log10(roh)));
    double schritt = p;
    for (double f : {1.0, 2.0, 5.0, 10.0}) {
        schritt = f * p;
        if (schritt >= roh) break;
    }
    ChartBereich b;
    b.schritt = schritt;
    b.min = min_fest ? min : std::floor(min / schritt) * schritt;
    b.max = max_fest ? max : std::ceil(max / schritt) * schritt;
    if (!(b.max > b.min)) b.max = b.min + schritt;
    return b;
}

std::vector<double> chart_ticks(const ChartBereich& b)
{
    std::vector<double> t;
    if (!(b.schritt > 0) || !std::isfinite(b.min) || !std::isfinite(b.max)) return t;
    // The tolerance keeps a first tick that the division puts a hair above a whole multiple from
    // being rounded up to the next one.
    const double erster = std::ceil(b.min / b.schritt - 1e-9) * b.schritt;
    for (int i = 0; i < 200; ++i) {
        double v = erster + i * b.schritt;
        if (v > b.max + b.schritt * 1e-9) break;
        if (std::fabs(v) < b.schritt * 1e-9) v = 0;
        t.push_back(v);
    }
    return t;
}

std::string chart_zahl(double v, double schritt)
{
    int dez = 0;
    // A step of 0.05 gives -log10 = 1.3 and so 2 decimals; the small offset keeps 0.1 at 1 decimal
    // should the logarithm come out slightly above 1.
    if (schritt > 0 && schritt < 1) dez = std::min(10, static_cast<int>(std::ceil(-std::log10(schritt) - 1e-9)));
    return zahlen::FormatFest(v, dez, true);
}

ChartBereich chart_x_bereich(const ChartDaten& d)
{
    bool gefunden = false;
    double lo = 0, hi = 1;
    bool balken = false;
    for (const auto& s : d.serien) {
        if (s.art == ChartSerienArt::Balken) balken = true;
        for (const auto& p : s.punkte) {
            if (!endlich(p)) continue;
            if (!gefunden) {
                lo = hi = p.x;
                gefunden = true;
            }
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
        }
    }
    if (balken && gefunden) {
        const double slot = chart_balken_slot(d);
        lo -= slot / 2;
        hi += slot / 2;
    }
    const ChartAchse& a = d.unten;
    if (!a.auto_minimum) lo = a.minimum;
    if (!a.auto_maximum) hi = a.maximum;
    // With bars the ends stay at the half slot instead of being rounded outwards: bars at 0, 1 and
    // 2 give -0.5 to 2.5.
    ChartBereich b = chart_runden(lo, hi, 10, !a.auto_minimum || balken, !a.auto_maximum || balken);
    return b;
}

ChartBereich chart_y_bereich(const ChartDaten& d, bool rechts)
{
    bool gefunden = false;
    double lo = 0, hi = 1;
    auto nehmen = [&](double v) {
        if (!std::isfinite(v)) return;
        if (!gefunden) {
            lo = hi = v;
            gefunden = true;
        }
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    };
    // stacked bars: sums per X position over the stacked series
    std::vector<std::pair<double, double>> stapel_pos, stapel_neg;  // (x, sum)
    const bool gestapelt = chart_balken_anordnung(d) == BalkenAnordnung::Gestapelt;
    for (const auto& s : d.serien) {
        if (s.rechte_achse != rechts) continue;
        const bool balken = s.art == ChartSerienArt::Balken;
        for (const auto& p : s.punkte) {
            if (!endlich(p)) continue;
            if (balken) nehmen(0.0);
            if (balken && gestapelt) {
                // Positive and negative values stack apart: 3, 4 and -2 at one X reach up to 7 and
                // down to -2.
                auto& liste = p.y >= 0 ? stapel_pos : stapel_neg;
                auto it = std::find_if(liste.begin(), liste.end(), [&](const auto& e) { return e.first == p.x; });
                if (it == liste.end()) {
                    liste.push_back({p.x, p.y});
                    nehmen(p.y);
                } else {
                    it->second += p.y;
                    nehmen(it->second);
                }
            } else {
                nehmen(p.y);
            }
        }
    }
    const ChartAchse& a = rechts ? d.rechts : d.links;
    if (!a.auto_minimum) lo = a.minimum;
    if (!a.auto_maximum) hi = a.maximum;
    return chart_runden(lo, hi, 10, !a.auto_minimum, !a.auto_maximum);
}

bool chart_ganzzahl(const std::string& text, int& wert)
{
    std::size_t a = text.find_first_not_of(" \t");
    std::size_t e = text.find_last_not_of(" \t");
    if (a == std::string::npos) return false;
    const char* anfang = text.data() + a;
    const char* ende = text.data() + e + 1;
    // One sign at most: from_chars takes the '-' itself, so "+-5" is no number.
    if (*anfang == '+' && anfang + 1 != ende && anfang[1] != '-') ++anfang;
    int v = 0;
    // Overflow and trailing characters as in "12a" both fail here, and wert is then left as it
    // was.
    const auto r = std::from_chars(anfang, ende, v);
    if (r.ec != std::errc() || r.ptr != ende) return false;
    wert = v;
    return true;
}
