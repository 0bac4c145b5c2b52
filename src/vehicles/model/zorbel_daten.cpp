/*
 * Holds the vehicle list, the stage lists and the stage database as global tables, together with
 * the operations that keep them consistent. Vehicles occupy places 1 to Zorbelanzahl and place 0
 * stays unused, while the stage database counts from 0. Deleting and sorting change a vehicle's
 * place, so code that must find it again keeps its Kennung and looks the place up when needed. The
 * functions taking a vehicle number check it against Zorbelanzahl, and out-of-range numbers do
 * nothing or give 0.
 */
#include "vehicles/model/zorbel_daten.hpp"

#include "platform/cp1252.hpp"

#include <utility>

TZorbeltabelle Zorbelliste = NeueZorbeltabelle();
int Zorbelanzahl = 0;
bool ZorbellisteGanzGelesen = true;
std::array<Stufenfeld, Stufenlistenzahl + 1> Stufenlisten;
TStufenfeld Stufendatenbank;
std::array<bool, Stufenlistenzahl + 1> StufenlisteGeaendert{};
bool StufendatenbankGeaendert = false;

const std::array<const char*, Stufenlistenzahl + 1> Stufenlistendateien = {
    "", "Booster.stuf", "Erststufe.stuf", "Oberstufe.stuf", "Kickstufe.stuf", "gesamt.stuf"};

Zorbelntyp NeuerZorbel()
{
    Zorbelntyp z;
    z.Geschwindigkeit = 7802;
    // Start mass and thrust multiply by this count, so a stage left at 0 would contribute nothing.
    for (int i = 1; i <= MaxStufen; ++i)
        z.Anzahl[i] = 1;
    return z;
}

TZorbeltabelle NeueZorbeltabelle() { return TZorbeltabelle(MaxZorbeln + 1); }

std::string StufennameText(const Stufentyp& s) { return platform::cp1252_to_utf8(s.Name); }

std::string StufennameAusText(const std::string& utf8, size_t max)
{
    // Cutting after the conversion counts one byte per character, so an umlaut, two bytes in
    // UTF-8, is never split.
    std::string b = platform::utf8_to_cp1252(utf8);
    if (b.size() > max)
        b.resize(max);
    return b;
}

namespace {
// Incremented before use, so the first number given is 1 and 0 stays free for "none".
// ZorbeltabellenLeeren leaves it running, so numbers from before the clearing do not match later
// vehicles.
std::uint64_t naechste_kennung = 0;
}

// Replaces a number the vehicle already has; a lookup with the old one then no longer finds it.
std::uint64_t ZorbelNeueKennung(int n)
{
    if (n < 1 || n > Zorbelanzahl)
        return 0;
    Zorbelliste[static_cast<size_t>(n)].Kennung = ++naechste_kennung;
    return naechste_kennung;
}

// Numbers are given on first request, so even this query can write to the list.
std::uint64_t ZorbelKennung(int n)
{
    if (n < 1 || n > Zorbelanzahl)
        return 0;
    const std::uint64_t k = Zorbelliste[static_cast<size_t>(n)].Kennung;
    return k != 0 ? k : ZorbelNeueKennung(n);
}

int ZorbelNachKennung(std::uint64_t kennung)
{
    // Vehicles that were never asked for a number carry 0, so searching for it would hit an
    // arbitrary one of them.
    if (kennung == 0)
        return 0;
    for (int i = 1; i <= Zorbelanzahl; ++i)
        if (Zorbelliste[static_cast<size_t>(i)].Kennung == kennung)
            return i;
    return 0;
}

void ZorbeltabellenLeeren()
{
    Zorbelliste = NeueZorbeltabelle();
    Zorbelanzahl = 0;
    ZorbellisteGanzGelesen = true;
    for (auto& l : Stufenlisten)
        l = Stufenfeld{};
    Stufendatenbank.clear();
    StufenlisteGeaendert.fill(false);
    StufendatenbankGeaendert = false;
}

void ZorbelZuruecksetzen(int n)
{
    if (n >= 1 && n <= Zorbelanzahl)
        Zorbelliste[n] = NeuerZorbel();
}

// Later vehicles move down one place, so a loop deleting several by number must run from the back,
// as the file commands do.
void ZorbelLoeschen(int n)
{
    if (n < 1 || n > Zorbelanzahl)
        return;
    for (int i = n; i < Zorbelanzahl; ++i)
        Zorbelliste[i] = std::move(Zorbelliste[i + 1]);
    // Clears the place that falls out of the list, so no moved-from remains stay behind the count.
    Zorbelliste[Zorbelanzahl] = Zorbelntyp{};
    --Zorbelanzahl;
}

void LeereZorbelnLoeschen()
{
    int i = 1;
    while (i <= Zorbelanzahl) {
        // After a deletion the next vehicle sits at i, so i advances only when nothing was
        // removed.
        if (Zorbelliste[i].Name.empty())
            ZorbelLoeschen(i);
        else
            ++i;
    }
}

// The exchange sort every table of this module uses: each position is
// compared with every later one and the two swap when the earlier name is
// greater. Equal names never swap, which decides which of two vehicles of
// the same name survives the removal of repeated names.
template <class Groesser, class Tauschen>
static void austauschsortieren(int erster, int letzter, Groesser groesser, Tauschen tauschen)
{
    // Place i holds the smallest name found so far. C, A, B becomes A, C, B in the first pass and
    // A, B, C in the second.
    for (int i = erster; i < letzter; ++i)
        for (int j = i + 1; j <= letzter; ++j)
            if (groesser(i, j))
                tauschen(i, j);
}

// Also removes repeated names, so the count can shrink. The comparison is exact: "Abc" and "ABC"
// both stay, although appending treats them as the same name.
void ZorbellisteSortieren(TZorbeltabelle& tabelle, int& anzahl)
{
    if (tabelle.size() < static_cast<size_t>(MaxZorbeln + 1))
        tabelle.resize(MaxZorbeln + 1);
    if (anzahl > MaxZorbeln)
        anzahl = MaxZorbeln;
    if (anzahl < 0)
        anzahl = 0;
    austauschsortieren(
        1, anzahl, [&](int i, int j) { return tabelle[i].Name > tabelle[j].Name; },
        [&](int i, int j) { std::swap(tabelle[i], tabelle[j]); });
    int j = 1;
    while (j < anzahl) {
        // Sorting has made equal names neighbours. j stays put after a removal, so A, A, A, B
        // shrinks to A, B.
        if (tabelle[j].Name == tabelle[j + 1].Name) {
            for (int k = j + 1; k < anzahl; ++k)
                tabelle[k] = std::move(tabelle[k + 1]);
            tabelle[anzahl] = Zorbelntyp{};
            --anzahl;
        } else {
            ++j;
        }
    }
}

static char klein_az(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Folds A-Z alone, byte by byte, so "Ä" and "ä" count as different.
bool GleicherNameOhneGrossKlein(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (klein_az(a[i]) != klein_az(b[i]))
            return false;
    return true;
}

bool ZorbelnameVorhanden(const std::string& name)
{
    for (int i = 1; i <= Zorbelanzahl; ++i)
        if (GleicherNameOhneGrossKlein(Zorbelliste[i].Name, name))
            return true;
    return false;
}

// Counts up to the first stage lighter than 0.01: full masses 100, 20, 0, 5 give 2, and the fourth
// is ignored.
int StufenzahlErmitteln(const Zorbelntyp& z)
{
    int k = 0;
    while (k < MaxStufen && z.Vollmasse[k + 1] >= 0.01)
        ++k;
    return k;
}

static int gueltige_stufenzahl(const Zorbelntyp& z)
{
    // Keeps the loops over the stage arrays within bounds when the stored count is not.
    return z.Stufenzahl < 0 ? 0 : (z.Stufenzahl > MaxStufen ? MaxStufen : z.Stufenzahl);
}

double StartmasseNr(int n)
{
    if (n < 1 || n > Zorbelanzahl)
        return 0;
    const Zorbelntyp& z = Zorbelliste[n];
    double m = z.Nutzlast + z.Verkleidung;
    for (int j = 1; j <= gueltige_stufenzahl(z); ++j)
        m += z.Anzahl[j] * z.Vollmasse[j];
    return m;
}

double StartschubNr(int n)
{
    if (n < 1 || n > Zorbelanzahl)
        return 0;
    const Zorbelntyp& z = Zorbelliste[n];
    double f = 0;
    for (int j = 1; j <= gueltige_stufenzahl(z); ++j)
        if (z.Zuendungszeit[j] <= 0)
            f += z.Anzahl[j] * z.SchubBoden[j];
    return f;
}

void StufenfeldSortieren(Stufenfeld& l)
{
    const int n = l.Anzahl < 0 ? 0 : (l.Anzahl > MaxListenstufen ? MaxListenstufen : l.Anzahl);
    austauschsortieren(
        1, n, [&](int i, int j) { return l.Namen[i] > l.Namen[j]; },
        [&](int i, int j) {
            // The arrays are parallel: one index describes one stage, so they must swap together.
            std::swap(l.Namen[i], l.Namen[j]);
            std::swap(l.Vollmasse[i], l.Vollmasse[j]);
            std::swap(l.Leermasse[i], l.Leermasse[j]);
            std::swap(l.Impuls[i], l.Impuls[j]);
            std::swap(l.Impulsboden[i], l.Impulsboden[j]);
        });
}

void StufenlisteSortieren(int kategorie)
{
    if (kategorie >= 1 && kategorie <= Stufenlistenzahl)
        StufenfeldSortieren(Stufenlisten[kategorie]);
}

void StufendatenbankSortieren()
{
    // The short-string names compare byte by byte (std::string compares
    // its characters as unsigned bytes).
    austauschsortieren(
        0, static_cast<int>(Stufendatenbank.size()) - 1,
        [](int i, int j) { return Stufendatenbank[i].Name > Stufendatenbank[j].Name; },
        [](int i, int j) {
            std::swap(Stufendatenbank[i], Stufendatenbank[j]);
            // Set on a real swap, so sorting an ordered database does not mark it as changed.
            StufendatenbankGeaendert = true;
        });
}

bool StufeInDatenbankAufnehmen(const std::string& name, double vollmasse, double leermasse,
                               double impuls, double schub, double schubBoden, double flaeche)
{
    for (const Stufentyp& s : Stufendatenbank)
        if (s.Vollmasse == vollmasse && s.Leermasse == leermasse && s.Impuls == impuls)
            return false;
    Stufentyp s;
    // DatenbankStufenname yields 26 characters plus " [3]", exactly 30, so a one-digit stage
    // number survives the cut.
    s.Name = StufennameAusText(name, 30);
    s.Vollmasse = vollmasse;
    s.Leermasse = leermasse;
    s.Impuls = impuls;
    s.Schub = schub;
    s.SchubBoden = schubBoden;
    s.Flaeche = flaeche;
    Stufendatenbank.push_back(std::move(s));
    StufendatenbankGeaendert = true;
    return true;
}
