/*
 * Turns the lines of element sets into result-table rows, three lines at a time. TleVerarbeiten
 * drops blank lines at the end, hands each group of three to TleDekodieren and writes the set it
 * gets back as one row. TleDekodieren cuts the fields out by column with TleFeld, keeps them as
 * text and computes the orbit from the eccentricity and the revolutions per day. Unusable input
 * travels as a Rechenfehler and ends the run, while a wrong checksum is only collected for a note
 * and its set still gets a row.
 */
#include "missions/satellite_orbits/norad_tle.hpp"

#include <chrono>
#include <cmath>

#include "core/eingabepruefung.hpp"
#include "core/ganzzahl.hpp"
#include "core/rechenfehler.hpp"
#include "core/zahlenformat.hpp"
#include "core/zitat.hpp"
#include "platform/zahltext.hpp"

namespace {

constexpr double kMu = 398600.4418;        // km^3/s^2
constexpr double kErdradius = 6378.137;    // km
constexpr double kTagSekunden = 86400.0;

std::string ohne_raender(const std::string& s)
{
    // Text made of blanks alone gives npos here and has to leave early, because substr throws for
    // such a start.
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos)
        return {};
    const auto b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// A number in the format's notation (decimal point), by the rule of every
// file reader ("+-1.5" is none); none for anything else.
bool zahl(const std::string& text, double& x) { return zahlen::PunktTextZuZahl(ohne_raender(text), x); }

// The set in a message: its number and, cut to a readable length, its name.
std::string satz_name(int nummer, const std::string& name)
{
    const std::string n = ZitatKuerzen(ohne_raender(name));
    return n.empty() ? zahlen::Format("Datensatz %d", {nummer}) : zahlen::Format("Datensatz %d (%s)", {nummer, n});
}

// The epoch as "dd.mm.yyyy hh:nn:ss".
std::string epoche_text(int jahr, double tag)
{
    using namespace std::chrono;
    // Day 1 is 1 January: 32.5 adds 31 days and leaves 43200000 ms, which is 1 February, 12:00:00.
    // Day 366 of a common year comes out as 1 January of the next year.
    const double ganz = std::floor(tag);
    std::int64_t ms = Round((tag - ganz) * kTagSekunden * 1000.0);
    sys_days d = sys_days(year{jahr} / January / 1) + days{static_cast<int>(ganz) - 1};
    // Rounding to milliseconds can fill the whole day: 1.9999999999 gives 86400000 ms, which would
    // print as 24:00:00. The carry turns it into 2 January, 00:00:00.
    if (ms >= static_cast<std::int64_t>(kTagSekunden) * 1000) {
        ms -= static_cast<std::int64_t>(kTagSekunden) * 1000;
        d += days{1};
    }
    const year_month_day ymd{d};
    const std::int64_t s = ms / 1000;
    return zahlen::Format("%.2d.%.2d.%.4d %.2d:%.2d:%.2d",
                          {static_cast<unsigned>(ymd.day()), static_cast<unsigned>(ymd.month()),
                           static_cast<int>(ymd.year()), s / 3600, s / 60 % 60, s % 60});
}

bool pruefsumme_stimmt(const std::string& zeile)
{
    // A line that ends before column 69 counts as a mismatch; the test also keeps the index below
    // in range.
    if (zeile.size() < 69)
        return false;
    const char c = zeile[68];
    return c >= '0' && c <= '9' && c - '0' == TlePruefsumme(zeile);
}

// What column 69 holds and what it should hold: "Spalte 69: 7, erwartet 3"
// ("leer" for a blank or a line that ends before it, "kein Zeichen" for a
// byte that is no printable ASCII character).
std::string pruefziffer_text(const std::string& zeile)
{
    std::string steht = "leer";
    if (zeile.size() >= 69 && zeile[68] != ' ')
        steht = zeile[68] > ' ' && zeile[68] < 127 ? std::string(1, zeile[68]) : std::string("kein Zeichen");
    return zahlen::Format("Spalte 69: %s, erwartet %d", {steht, TlePruefsumme(zeile)});
}

}  // namespace

std::string TleFeld(const std::string& zeile, int von, int bis)
{
    const auto a = static_cast<std::size_t>(von - 1);
    if (a >= zeile.size() || bis < von)
        return {};
    // Columns 10 to 11 are two characters from index 9. substr stops at the end of the line, which
    // gives the shorter field, but it throws for a start beyond the end, so the test above must
    // come first.
    return zeile.substr(a, static_cast<std::size_t>(bis - von + 1));
}

int TlePruefsumme(const std::string& zeile)
{
    int summe = 0;
    // Index 67 is column 68, so the check digit itself stays out of the sum. Letters, blanks,
    // points and plus signs add nothing: "1 25-4" gives 1 + 2 + 5 + 1 + 4 = 13, checksum 3.
    for (std::size_t i = 0; i < zeile.size() && i < 68; ++i) {
        const char c = zeile[i];
        if (c >= '0' && c <= '9')
            summe += c - '0';
        else if (c == '-')
            summe += 1;
    }
    return summe % 10;
}

int TleJahr(const std::string& ziffern)
{
    double x = 0;
    // The blanks are trimmed before reading, so " 8" passes as 8 and becomes 2008, while "5.5" is
    // refused as no whole number.
    if (!zahl(ziffern, x) || x != std::trunc(x) || x < 0 || x > 99)
        return -1;
    const int n = static_cast<int>(x);
    return n >= 57 ? 1900 + n : 2000 + n;
}

std::string TleExponentText(const std::string& feld)
{
    if (feld.empty())
        return {};
    // "-11606-4" becomes "-0.11606-4" here. The search below starts behind the leading sign, finds
    // the second minus at index 8 and puts the "E" before it: "-0.11606E-4". A field without a
    // second sign stays without an exponent.
    std::string s = feld.substr(0, 1) + "0." + TleFeld(feld, 2, 10);
    // The exponent's sign from the third character on.
    const auto p = s.find_first_of("-+", 2);
    if (p != std::string::npos)
        s = s.substr(0, p) + "E" + s.substr(p, 4);
    return ohne_raender(s);
}

TleSatz TleDekodieren(const std::string& name, const std::string& z1, const std::string& z2, int nummer)
{
    const std::string wer = satz_name(nummer, name);
    if (z1.rfind("1 ", 0) != 0)
        throw Rechenfehler(wer + ": die zweite Zeile ist keine Elementzeile 1 (sie muss mit \"1 \" beginnen).");
    if (z2.rfind("2 ", 0) != 0)
        throw Rechenfehler(wer + ": die dritte Zeile ist keine Elementzeile 2 (sie muss mit \"2 \" beginnen).");

    TleSatz s;
    s.Name = name;
    const std::string startjahr = TleFeld(z1, 10, 11);
    // Only the century is derived, the digits stay as the columns hold them: "98" gives "1998",
    // "05" gives "2005". A launch year that is no number gets "20" and does not stop the set,
    // unlike the epoch year below.
    s.Jahr = (TleJahr(startjahr) >= 2000 || TleJahr(startjahr) < 0 ? "20" : "19") + startjahr;
    // The text fields as the columns hold them, blanks included ("A  ",
    // " 292"): the table shows the set's own columns.
    s.Startnummer = TleFeld(z1, 12, 14);
    s.Teil = TleFeld(z1, 15, 17);
    const int epochenjahr = TleJahr(TleFeld(z1, 19, 20));
    double tag = 0;
    if (epochenjahr < 0)
        throw Rechenfehler(wer + ": das Epochenjahr (Spalten 19-20) ist keine Zahl.");
    // The upper bound is 367 because the fraction belongs to the day: 366.75 is 18:00 on day 366.
    if (!zahl(TleFeld(z1, 21, 32), tag) || tag < 1 || tag >= 367)
        throw Rechenfehler(wer + ": der Epochentag (Spalten 21-32) muss eine Zahl von 1 bis 366 sein.");
    s.Datum = epoche_text(epochenjahr, tag);
    const std::string w = TleFeld(z1, 34, 43);
    // The first column is the sign and the zero goes between it and the point: "-.00002182"
    // becomes "-0.00002182", and a blank sign is trimmed away.
    s.Widerstand = w.empty() ? std::string() : ohne_raender(w.substr(0, 1) + "0" + TleFeld(w, 2, 10));
    s.Nebenwiderstand = TleExponentText(TleFeld(z1, 45, 52));
    s.BSTAR = TleExponentText(TleFeld(z1, 54, 61));
    s.Empheride = TleFeld(z1, 63, 63);
    s.Datensatznummer = TleFeld(z1, 65, 68);

    s.Inklination = TleFeld(z2, 9, 16) + " Grad";
    s.Rektaszension = TleFeld(z2, 18, 25) + " Grad";
    // The format leaves out the leading "0.", so the digits "0006703" stand for 0.0006703. The
    // check below reads this completed text into the numeric field.
    s.Ezentrizitaet = "0." + ohne_raender(TleFeld(z2, 27, 33));
    s.ArgumentPeri = TleFeld(z2, 35, 42);
    s.MittlereAnomalie = TleFeld(z2, 44, 51);
    // The number is read without the blanks around it.
    s.UmlaeufeProTag = TleFeld(z2, 53, 63);
    s.Umlaeufe = TleFeld(z2, 64, 68);
    if (!zahl(s.Ezentrizitaet, s.Exzentrizitaet) || s.Exzentrizitaet >= 1)
        throw Rechenfehler(wer + ": die Exzentrizität (Spalten 27-33) ist keine gültige Zahl.");
    if (!zahl(s.UmlaeufeProTag, s.Mittlere_Bewegung))
        throw Rechenfehler(wer + ": die Umläufe pro Tag (Spalten 53-63) sind keine Zahl.");
    // Written as a negation so that NaN is refused too. It has to come before the division that
    // gives the period.
    if (!(s.Mittlere_Bewegung > 0))
        throw Rechenfehler(wer + ": die Umläufe pro Tag (Spalten 53-63) müssen größer als 0 sein.");
    // The limit of typed numbers (a mean motion of 1E99 gave an orbit far
    // inside the Earth).
    if (s.Mittlere_Bewegung > kGroessterEingabewert)
        throw Rechenfehler(wer + zahlen::Format(": die Umläufe pro Tag (Spalten 53-63) dürfen höchstens %.0n betragen.",
                                                {kGroessterEingabewert}));

    // Kepler's third law: a is the cube root of mu * (P / 2 pi)^2. At 15.5 revolutions a day P is
    // about 5574 s and a about 6795 km, so a circular orbit lies about 417 km above the radius
    // used here.
    s.Periode = kTagSekunden / s.Mittlere_Bewegung;
    const double t = s.Periode / (2 * M_PI);
    s.Halbachse = std::cbrt(kMu * t * t);
    s.Perigaeum = (1 - s.Exzentrizitaet) * s.Halbachse - kErdradius;
    s.Apogaeum = (1 + s.Exzentrizitaet) * s.Halbachse - kErdradius;
    // So few revolutions a day that the orbit has no size within range.
    if (Eingabefehler f = eingabepruefung::Zahl(
            s.Halbachse, {wer + ": die Umläufe pro Tag (Spalten 53-63) ergeben keine berechenbare Bahn."}))
        throw Rechenfehler(f);
    // A mismatch is only recorded; the caller decides what to report.
    s.Pruefsumme1 = pruefsumme_stimmt(z1);
    s.Pruefsumme2 = pruefsumme_stimmt(z2);
    return s;
}

std::vector<std::string> TleZeilen(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::size_t a = 0;
    // With <= a text that ends in a line feed yields one more, empty line, and an empty text
    // yields exactly one. TleVerarbeiten drops such lines at the end.
    while (a <= text.size()) {
        std::size_t e = text.find('\n', a);
        if (e == std::string::npos)
            e = text.size();
        std::string z = text.substr(a, e - a);
        if (!z.empty() && z.back() == '\r')
            z.pop_back();
        zeilen.push_back(std::move(z));
        a = e + 1;
    }
    return zeilen;
}

std::string TleVerarbeiten(const std::vector<std::string>& eingabe, erg::TErgebnisTabelle& tab)
{
    std::vector<std::string> zeilen = eingabe;
    for (std::string& z : zeilen)
        if (!z.empty() && z.back() == '\r')
            z.pop_back();
    // Only the end is trimmed. A blank line further up counts as a line of its group, so a set may
    // have an empty name line.
    while (!zeilen.empty() && ohne_raender(zeilen.back()).empty())
        zeilen.pop_back();

    // The order of these titles must match the order of the values in AddGridRow below.
    erg::SetGridHeader(tab, {"Körper", "Jahr", "Startnummer", "Teil des Starts", "Datum", "Widerstand",
                             "Nebenwiderstand", "BSTAR Drag Term", "Empheride", "Datensatznummer", "Inklination",
                             "Rektaszension", "Ezentrizität", "Argument Peri", "Mittlere Anomalie", "Umläufe/Tag",
                             "Umläufe", "Periode", "Perigäum", "Apogäum"});
    std::string falsch;
    auto pruefsummen_hinweis = [&falsch] {
        return "Die Prüfsumme (Spalte 69) stimmt nicht bei:" + falsch + "\rDiese Datensätze wurden trotzdem übernommen.";
    };
    // A set that stops the run: its error, and below it the wrong checksums
    // of the sets before it, whose rows stay in the table.
    auto abbrechen = [&](const std::string& fehler) {
        // The rows already written stay visible, so their columns are fitted before the error
        // leaves.
        erg::AdjustTableWidth(tab);
        throw Rechenfehler(falsch.empty() ? fehler : fehler + "\r\r" + pruefsummen_hinweis());
    };
    int nummer = 0;
    for (std::size_t i = 0; i < zeilen.size(); i += 3) {
        ++nummer;
        // Four lines fail here in the second pass (3 + 3 > 4). abbrechen always throws, so the
        // accesses to i + 1 and i + 2 below stay within the vector.
        if (i + 3 > zeilen.size())
            abbrechen(satz_name(nummer, zeilen[i]) +
                      ": unvollständig, ein Datensatz besteht aus einer Namenszeile und zwei Elementzeilen.");
        TleSatz s;
        try {
            s = TleDekodieren(zeilen[i], zeilen[i + 1], zeilen[i + 2], nummer);
        } catch (const Rechenfehler& f) {
            abbrechen(f.what());
        } catch (...) {
            // An exception of another kind passes on unchanged, without the checksum note, but the
            // table is still fitted.
            erg::AdjustTableWidth(tab);
            throw;
        }
        erg::AddGridRow(tab, {s.Name, s.Jahr, s.Startnummer, s.Teil, s.Datum, s.Widerstand, s.Nebenwiderstand,
                              s.BSTAR, s.Empheride, s.Datensatznummer, s.Inklination, s.Rektaszension,
                              s.Ezentrizitaet, s.ArgumentPeri, s.MittlereAnomalie, s.UmlaeufeProTag, s.Umlaeufe,
                              s.Periode, zahlen::Format("%.1f km", {s.Perigaeum}),
                              zahlen::Format("%.1f km", {s.Apogaeum})});
        // The row is already in the table at this point; the entry for the note starts with its
        // own line break and names one or both element lines.
        if (!s.Pruefsumme1 || !s.Pruefsumme2) {
            falsch += '\r';
            falsch += satz_name(nummer, s.Name);
            falsch += ": ";
            if (!s.Pruefsumme1)
                falsch += "Zeile 1 (" + pruefziffer_text(zeilen[i + 1]) + ")";
            if (!s.Pruefsumme1 && !s.Pruefsumme2)
                falsch += ", ";
            if (!s.Pruefsumme2)
                falsch += "Zeile 2 (" + pruefziffer_text(zeilen[i + 2]) + ")";
        }
    }
    erg::AdjustTableWidth(tab);
    if (falsch.empty())
        return {};
    return pruefsummen_hinweis();
}
