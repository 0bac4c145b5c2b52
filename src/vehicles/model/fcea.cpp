#include "vehicles/model/fcea.hpp"

#include <cerrno>
#include <cstdio>
#include <cmath>
#include <vector>

#include "core/eingabepruefung.hpp"
#include "core/zahlenformat.hpp"
#include "platform/atomic_save.hpp"
#include "platform/ordner.hpp"
#include "platform/zahltext.hpp"

namespace {

std::string g_pfad;

// "%.2f" with a decimal point: the program's own fixed-point format (ties
// away from zero), with the point the exchange files need.
std::string zwei_stellen(double x)
{
    std::string s = zahlen::FormatFest(x, 2, false);
    for (char& c : s)
        if (c == ',')
            c = '.';
    return s;
}

// A number of the result file (decimal point, optional exponent); the whole
// field must be the number, by the rule of every file reader ("+-0" is none).
bool feld_zahl(std::string_view feld, double& wert) { return zahlen::PunktTextZuZahl(feld, wert); }

// Writes an exchange file: through a temporary file and a rename, so the
// program never reads half a file, but without flushing it to disk, which
// would cost more than the program's run (the file is rewritten for every
// point and worth nothing after it).
void austausch_schreiben(const std::string& pfad, std::string_view text)
{
    const std::string tmp = pfad + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    bool ok = f != nullptr;
    int fehler = ok ? 0 : errno;
    if (ok && std::fwrite(text.data(), 1, text.size(), f) != text.size()) {
        ok = false;
        fehler = errno;
    }
    if (f && std::fclose(f) != 0 && ok) {
        ok = false;
        fehler = errno;
    }
    if (ok && std::rename(tmp.c_str(), pfad.c_str()) != 0) {
        ok = false;
        fehler = errno;
    }
    if (!ok) {
        std::remove(tmp.c_str());
        throw Rechenfehler("Die Datei " + pfad + " kann nicht geschrieben werden: " + platform::error_text(fehler));
    }
}

}  // namespace

double CEAWertImEingabeText(double x)
{
    double wert = NAN;
    return feld_zahl(zwei_stellen(x), wert) ? wert : NAN;
}

Eingabefehler CEAPunktPruefen(const CEABetriebspunkt& p, const CEAFelder& felder)
{
    if (p.Oxidator < 0 || p.Oxidator >= kOxidatorAnzahl || p.Brennstoff < 0 || p.Brennstoff >= kBrennstoffAnzahl)
        return {kMeldungTreibstoffWaehlen, {}};
    if (Eingabefehler f = eingabepruefung::Zahlen(
            {p.OF, p.Brennkammerdruck, p.Flaechenverhaeltnis},
            "Ungültiger Wert: Mischungsverhältnis, Brennkammerdruck und Expansionsverhältnis müssen Zahlen sein!"))
        return f;
    // Each number first against its limit, then in the form the program
    // gets, which may fall onto the limit.
    struct Grenze {
        double wert, minimum;
        const char *meldung, *zwei_stellen, *feld;
    };
    const Grenze grenzen[] = {
        {p.OF, 0, kMeldungMischung, kMeldungMischungZweiStellen, felder.OF},
        {p.Brennkammerdruck, 0, kMeldungBrennkammerdruck, kMeldungBrennkammerdruckZweiStellen,
         felder.Brennkammerdruck},
        {p.Flaechenverhaeltnis, 1, kMeldungExpansion, kMeldungExpansionZweiStellen, felder.Flaechenverhaeltnis},
    };
    for (const Grenze& g : grenzen) {
        if (!(g.wert > g.minimum))
            return {g.meldung, g.feld};
        if (!(CEAWertImEingabeText(g.wert) > g.minimum))
            return {g.zwei_stellen, g.feld};
    }
    // Keeps every number within the "%.2f" form the input file needs.
    if (p.OF >= 1e9 || p.Brennkammerdruck >= 1e9 || p.Flaechenverhaeltnis >= 1e9)
        return {"Ungültiger Wert: Mischungsverhältnis, Brennkammerdruck und Expansionsverhältnis sind zu groß!", {}};
    return {};
}

std::string CEAEingabeText(const CEABetriebspunkt& p)
{
    const auto eintrag = [](const char* kind, const auto& tabelle, int anzahl, int i) {
        return std::string(kind) + "=" + tabelle[i] + " t,k=" + tabelle[anzahl + i] + ",wt=100\n";
    };
    std::string t;
    t += "problem\n";
    t += "o/f=" + zwei_stellen(p.OF) + "\n";
    t += "rocket  equilibrium  frozen  nfz=1\n";
    t += "p,bar=" + zwei_stellen(p.Brennkammerdruck) + "\n";
    t += "sup,ae/at=" + zwei_stellen(p.Flaechenverhaeltnis) + "\n";
    t += "react\n";
    if (p.Brennstoff == 0) {
        // "MMH": a blend of hydrazine and UDMH, half by mass each.
        t += "fuel=N2H4(L) t,k=293,wt=50\n";
        t += "fuel=C2H8N2(L),UDMH t,k=293,wt=50\n";
    } else {
        t += eintrag("fuel", Brennstofftabelle, kBrennstoffAnzahl, p.Brennstoff);
    }
    t += eintrag("oxid", Oxidatortabelle, kOxidatorAnzahl, p.Oxidator);
    t += "output\n";
    t += "siunits\n";
    t += "short\n";
    t += "plot ivac isp ivacfz ispfz p pip aeat\n";
    t += "end\n";
    return t;
}

std::optional<CEAErgebnis> CEAErgebnisAuswerten(std::string_view plt)
{
    // The fourth line (CR LF or LF).
    std::string_view zeile;
    for (int n = 0; n < 4; ++n) {
        if (plt.empty())
            return std::nullopt;
        const std::size_t ende = plt.find('\n');
        zeile = plt.substr(0, ende);
        plt = ende == std::string_view::npos ? std::string_view() : plt.substr(ende + 1);
    }
    // Fields separated by runs of blanks (tabs and a CR count as blanks).
    double w[5];
    int anzahl = 0;
    std::size_t i = 0;
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (anzahl < 5) {
        while (i < zeile.size() && blank(zeile[i]))
            ++i;
        if (i >= zeile.size())
            return std::nullopt;
        std::size_t j = i;
        while (j < zeile.size() && !blank(zeile[j]))
            ++j;
        if (!feld_zahl(zeile.substr(i, j - i), w[anzahl]))
            return std::nullopt;
        ++anzahl;
        i = j;
    }
    // A frozen expansion that failed gives 0; a value beyond the limits is
    // no result either (its mean or its pressure in mbar could overflow).
    const double ivac = w[0], isp = w[1], ivacfz = w[2], ispfz = w[3], p = w[4];
    for (const double impuls : {ivac, isp, ivacfz, ispfz})
        if (!(impuls >= kCEAKleinsterImpuls && impuls <= kCEAGroessterImpuls))
            return std::nullopt;
    if (!(p >= 0 && p <= kCEAGroessterDruck))
        return std::nullopt;
    return CEAErgebnis{(isp + ispfz) / 2, (ivac + ivacfz) / 2, p};
}

std::string FCEA2PfadSuchen(const std::string& einstellungsordner, const std::string& programmordner)
{
    for (const std::string& p : {einstellungsordner + "FCEA2.exe", einstellungsordner + "FCEA2", programmordner + "FCEA2"})
        if (platform::file_exists(p))
            return p;
    return {};
}

void FCEA2PfadFestlegen() { g_pfad = FCEA2PfadSuchen(EinstellungsOrdner(), ProgrammOrdner()); }

const std::string& FCEA2Pfad() { return g_pfad; }

void SetzeFCEA2Pfad(const std::string& pfad) { g_pfad = pfad; }

std::string FCEA2Ordner()
{
    const std::size_t s = g_pfad.rfind('/');
    return s == std::string::npos ? std::string() : g_pfad.substr(0, s + 1);
}

std::string FCEA2FehltMeldung()
{
    // The places of FCEA2PfadSuchen; the commands build the stand-in beside
    // the program in build/bin/ when they can have its two ingredients.
    return "FCEA2 nicht gefunden (gesucht: FCEA2.exe und FCEA2 in " + EinstellungsOrdner() + ", FCEA2 in " +
           ProgrammOrdner() +
           ").\rDie Befehle \"bash scripts/start.sh\" und \"bash scripts/test.sh\" bauen FCEA2 nach build/bin/, "
           "sofern gfortran und das Debian-Paket rocketcea zu haben sind.";
}

std::optional<std::string> FCEA2Pruefen()
{
    if (g_pfad.empty() || !platform::file_exists(g_pfad))
        return FCEA2FehltMeldung();
    try {
        CEAJunkSchreiben();
    } catch (const Rechenfehler& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

void CEAJunkSchreiben() { austausch_schreiben(FCEA2Ordner() + "junk", "temp\n"); }

void CEAEingabeSchreiben(const CEABetriebspunkt& p)
{
    austausch_schreiben(FCEA2Ordner() + "temp.inp", CEAEingabeText(p));
}

std::string CEAPlotPfad() { return FCEA2Ordner() + "temp.plt"; }

std::optional<CEAErgebnis> CEAErgebnisLesen()
{
    const platform::ReadResult r = platform::read_file(CEAPlotPfad(), 1u << 20);
    if (!r.ok)
        return std::nullopt;
    return CEAErgebnisAuswerten(r.bytes);
}
