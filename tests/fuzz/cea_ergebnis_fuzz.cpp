// Fuzz harness of the FCEA2 result reader CEAErgebnisAuswerten
// (vehicles/model/fcea):
// - any text gives no result or one in the plausible limits (impulses from
//   kCEAKleinsterImpuls to kCEAGroessterImpuls, the exit pressure from 0 to
//   kCEAGroessterDruck, also in mbar a finite number);
// - a result it gives is the means of the first five numbers of the fourth
//   line, each read as a decimal number by the C library;
// - a file written from a result in the program's layout (label line, rows,
//   blank runs, extra columns, LF or CR LF) reads back as that result when
//   its five numbers lie within the limits, and is refused otherwise.
// The five numbers of the written file come from the first 40 bytes of the
// input (as bits, or scaled into the limits), the layout from the next ones.
#include "fuzz/fuzz_hilfe.hpp"

#include "vehicles/model/fcea.hpp"

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The fourth line of `t` split at blank runs; false with fewer than four lines.
bool vierte_zeile(std::string_view t, std::vector<std::string>& felder)
{
    for (int n = 0; n < 3; ++n) {
        const std::size_t nl = t.find('\n');
        if (nl == std::string_view::npos)
            return false;
        t.remove_prefix(nl + 1);
    }
    t = t.substr(0, t.find('\n'));
    felder.clear();
    std::size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && blank(t[i]))
            ++i;
        std::size_t j = i;
        while (j < t.size() && !blank(t[j]))
            ++j;
        if (j > i)
            felder.emplace_back(t.substr(i, j - i));
        i = j;
    }
    return true;
}

// A field as the C library reads a decimal number (no hexadecimal form).
bool c_zahl(const std::string& f, double& x)
{
    if (f.find_first_of("xXpP") != std::string::npos)
        return false;
    errno = 0;
    char* ende = nullptr;
    x = std::strtod(f.c_str(), &ende);
    return ende == f.c_str() + f.size() && !f.empty();
}

bool impuls_ok(double x) { return x >= kCEAKleinsterImpuls && x <= kCEAGroessterImpuls; }
bool druck_ok(double p) { return p >= 0 && p <= kCEAGroessterDruck; }

void grenzen_pruefen(const CEAErgebnis& r, const std::string& text)
{
    FUZZ_PRUEFE(impuls_ok(r.ImpulsSL) && impuls_ok(r.ImpulsVakuum) && druck_ok(r.Muendungsdruck) &&
                    std::isfinite(r.Muendungsdruck * 1000),
                "result beyond the limits: " + fuzz::zeige(r.ImpulsSL) + " " + fuzz::zeige(r.ImpulsVakuum) + " " +
                    fuzz::zeige(r.Muendungsdruck) + " from " + fuzz::zeige(text));
}

// Any text: limits, and the means of the numbers the C library reads.
void beliebiger_text(const std::string& text)
{
    const std::optional<CEAErgebnis> r = CEAErgebnisAuswerten(text);
    if (!r)
        return;
    grenzen_pruefen(*r, text);
    std::vector<std::string> felder;
    FUZZ_PRUEFE(vierte_zeile(text, felder) && felder.size() >= 5, "result from a text without five fields " +
                                                                       fuzz::zeige(text));
    double w[5];
    for (int i = 0; i < 5; ++i)
        FUZZ_PRUEFE(c_zahl(felder[static_cast<std::size_t>(i)], w[i]),
                    "field " + fuzz::zeige(felder[static_cast<std::size_t>(i)]) + " taken as a number");
    FUZZ_PRUEFE(r->ImpulsSL == (w[1] + w[3]) / 2 && r->ImpulsVakuum == (w[0] + w[2]) / 2 && r->Muendungsdruck == w[4],
                "result is not the means of the fields of " + fuzz::zeige(text));
}

// A value from 8 bytes: the bits as they are, or scaled into [von, bis].
double wert(const std::uint8_t* p, bool skaliert, double von, double bis)
{
    const std::uint64_t bits = fuzz::acht_bytes(p);
    if (!skaliert)
        return std::bit_cast<double>(bits);
    return von + (bis - von) * (static_cast<double>(bits >> 11) / 9007199254740992.0);
}

std::string zahl_text(double x, bool fortran)
{
    char b[64];
    // The program's "1P,E15.7" form, or every digit.
    std::snprintf(b, sizeof b, fortran ? "%15.7E" : "%.17g", x);
    return b;
}

// A file from five known numbers.
void geschriebene_datei(const std::uint8_t* d, std::size_t n)
{
    if (n < 44)
        return;
    const std::uint8_t skala = d[40], form = d[41], abstand = d[42], extra = d[43];
    double w[5];
    for (int i = 0; i < 5; ++i) {
        const bool s = (skala >> i) & 1;
        w[i] = i == 4 ? wert(d + 8 * i, s, 0, kCEAGroessterDruck) : wert(d + 8 * i, s, kCEAKleinsterImpuls, kCEAGroessterImpuls);
    }
    const bool fortran = form & 1;
    const std::string nl = form & 2 ? "\r\n" : "\n";
    // Each number as the text holds it.
    for (double& x : w)
        if (std::isfinite(x))
            x = std::strtod(zahl_text(x, fortran).c_str(), nullptr);
    std::string t = "#           ivac            isp         ivacfz          ispfz              p" + nl +
                    "   0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00  1.0000000E+02" + nl +
                    "   2.8515723E+03  1.5210257E+03  2.8218550E+03  1.5377911E+03  5.7574506E+01" + nl;
    for (int i = 0; i < 5; ++i) {
        const int blanks = 1 + ((abstand >> (i % 4 * 2)) & 3);
        t += std::string(static_cast<std::size_t>(blanks), (form & 4) && i == 2 ? '\t' : ' ');
        t += zahl_text(w[i], fortran);
    }
    for (int i = 0; i < (extra & 3); ++i)
        t += "  6.2144726E+02";
    if (extra & 4)
        t += "   ";
    t += nl;

    const bool gut = impuls_ok(w[0]) && impuls_ok(w[1]) && impuls_ok(w[2]) && impuls_ok(w[3]) && druck_ok(w[4]);
    const std::optional<CEAErgebnis> r = CEAErgebnisAuswerten(t);
    FUZZ_PRUEFE(r.has_value() == gut, std::string(gut ? "refused" : "took") + " the file " + fuzz::zeige(t, 400));
    if (!r)
        return;
    FUZZ_PRUEFE(r->ImpulsSL == (w[1] + w[3]) / 2 && r->ImpulsVakuum == (w[0] + w[2]) / 2 && r->Muendungsdruck == w[4],
                "file " + fuzz::zeige(t, 400) + " reads back as " + fuzz::zeige(r->ImpulsSL) + " " +
                    fuzz::zeige(r->ImpulsVakuum) + " " + fuzz::zeige(r->Muendungsdruck));
    // Written again from the result (both means as both values), it reads
    // back as the same result.
    const std::string wieder = "#" + nl + "0" + nl + "1" + nl + zahl_text(r->ImpulsVakuum, false) + " " +
                               zahl_text(r->ImpulsSL, false) + " " + zahl_text(r->ImpulsVakuum, false) + " " +
                               zahl_text(r->ImpulsSL, false) + " " + zahl_text(r->Muendungsdruck, false) + nl;
    const std::optional<CEAErgebnis> r2 = CEAErgebnisAuswerten(wieder);
    FUZZ_PRUEFE(r2 && r2->ImpulsSL == r->ImpulsSL && r2->ImpulsVakuum == r->ImpulsVakuum &&
                    r2->Muendungsdruck == r->Muendungsdruck,
                "result written again as " + fuzz::zeige(wieder) + " does not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    beliebiger_text(text);
    geschriebene_datei(daten, groesse);
    return 0;
}
