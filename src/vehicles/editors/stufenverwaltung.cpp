/*
 * Shows one stage at a time from the global Stufenlisten and writes the inputs back into them.
 * KategorieClick picks the list and Anzeigen copies a stage into eingaben; Edit, Vorherige,
 * Naechste and Add store eingaben through speichern. The arrays are used from index 1, while
 * kategorie_ and oldindex_ count from 0 with -1 for none, hence the + 1 on access.
 */
#include "vehicles/editors/stufenverwaltung.hpp"

#include <algorithm>

namespace stufenverwaltung {

namespace {
// Clamped so that loops over a list stay inside its arrays whatever count it holds.
int anzahl(const Stufenfeld& l) { return std::clamp(l.Anzahl, 0, MaxListenstufen); }
}  // namespace

Stufenfeld* TStufenverwaltungModell::liste()
{
    if (kategorie_ < 0 || kategorie_ >= Stufenlistenzahl)
        return nullptr;
    return &Stufenlisten[static_cast<std::size_t>(kategorie_ + 1)];
}

const Stufenfeld* TStufenverwaltungModell::liste() const
{
    if (kategorie_ < 0 || kategorie_ >= Stufenlistenzahl)
        return nullptr;
    return &Stufenlisten[static_cast<std::size_t>(kategorie_ + 1)];
}

std::vector<std::string> TStufenverwaltungModell::Namen() const
{
    std::vector<std::string> n;
    if (const Stufenfeld* l = liste())
        for (int i = 1; i <= anzahl(*l); ++i)
            n.push_back(l->Namen[static_cast<std::size_t>(i)]);
    return n;
}

bool TStufenverwaltungModell::NaechsteFrei() const
{
    const Stufenfeld* l = liste();
    // With 5 stages the last position is 4, and 4 < 4 is false there.
    return l && oldindex_ >= 0 && oldindex_ < anzahl(*l) - 1;
}

bool TStufenverwaltungModell::VorherigeFrei() const { return liste() && oldindex_ > 0; }

void TStufenverwaltungModell::Selectlist() { oldindex_ = -1; }

void TStufenverwaltungModell::KategorieClick(int k)
{
    kategorie_ = (k >= 0 && k < Stufenlistenzahl) ? k : -1;
    oldindex_ = -1;
}

void TStufenverwaltungModell::Anzeigen(int i)
{
    const Stufenfeld* l = liste();
    if (!l || i < 0 || i >= anzahl(*l))
        return;
    const auto a = static_cast<std::size_t>(i + 1);
    eingaben = {l->Namen[a], l->Vollmasse[a], l->Leermasse[a], l->Impuls[a]};
    // Equal copies make Geaendert false. A position out of range returns earlier and leaves inputs
    // and selection untouched.
    gemerkt_ = eingaben;
    oldindex_ = i;
}

void TStufenverwaltungModell::speichern(int a)
{
    Stufenfeld* l = liste();
    if (!l || a < 1 || a > MaxListenstufen)
        return;
    const auto i = static_cast<std::size_t>(a);
    l->Vollmasse[i] = eingaben.Voll;
    l->Leermasse[i] = eingaben.Leer;
    l->Impuls[i] = eingaben.Impuls;
    l->Namen[i] = eingaben.Name;
    // Only storing past the end raises the count; Impulsboden is not among the inputs and keeps
    // its value.
    if (l->Anzahl < a)
        l->Anzahl = a;
    StufenlisteGeaendert[static_cast<std::size_t>(kategorie_ + 1)] = true;
}

void TStufenverwaltungModell::Edit()
{
    if (oldindex_ < 0)
        return;
    speichern(oldindex_ + 1);
    // speichern leaves gemerkt_ alone; showing the stage again is what makes the inputs count as
    // unchanged.
    Anzeigen(oldindex_);
}

void TStufenverwaltungModell::Vorherige()
{
    if (oldindex_ < 0)
        return;
    // The inputs are stored before moving, without a question; at position 0 the same stage is
    // shown again.
    speichern(oldindex_ + 1);
    Anzeigen(std::max(0, oldindex_ - 1));
}

void TStufenverwaltungModell::Naechste()
{
    if (oldindex_ < 0)
        return;
    speichern(oldindex_ + 1);
    const Stufenfeld* l = liste();
    Anzeigen(std::min(oldindex_ + 1, l ? anzahl(*l) - 1 : 0));
}

std::optional<std::string> TStufenverwaltungModell::Add()
{
    // kategorie_ is either -1 or valid, so after this liste() cannot return nullptr.
    if (kategorie_ < 0)
        KategorieClick(Stufenlistenzahl - 1);
    Stufenfeld* l = liste();
    if (anzahl(*l) >= MaxListenstufen)
        return std::string(kListeVoll);
    const int neu = anzahl(*l) + 1;
    l->Anzahl = neu;
    // A stage added here has no sea-level impulse of its own.
    l->Impulsboden[static_cast<std::size_t>(neu)] = 0;
    speichern(neu);
    Anzeigen(neu - 1);
    return std::nullopt;
}

void TStufenverwaltungModell::Del()
{
    if (kategorie_ < 0)
        KategorieClick(Stufenlistenzahl - 1);
    Stufenfeld* l = liste();
    const int a = oldindex_ + 1;
    const int n = anzahl(*l);
    if (a < 1 || a > n)
        return;
    // Moves the later stages down by one: deleting stage 2 of 4 copies 3 to 2 and 4 to 3, then
    // slot 4 is cleared.
    for (int i = a; i < n; ++i) {
        const auto z = static_cast<std::size_t>(i);
        l->Namen[z] = l->Namen[z + 1];
        l->Vollmasse[z] = l->Vollmasse[z + 1];
        l->Leermasse[z] = l->Leermasse[z + 1];
        l->Impuls[z] = l->Impuls[z + 1];
        l->Impulsboden[z] = l->Impulsboden[z + 1];
    }
    const auto letzte = static_cast<std::size_t>(n);
    l->Namen[letzte].clear();
    l->Vollmasse[letzte] = l->Leermasse[letzte] = l->Impuls[letzte] = l->Impulsboden[letzte] = 0;
    l->Anzahl = n - 1;
    StufenlisteGeaendert[static_cast<std::size_t>(kategorie_ + 1)] = true;
    // eingaben keeps the deleted stage's values, but with no selection Edit, Vorherige and
    // Naechste do nothing.
    oldindex_ = -1;
}

void TStufenverwaltungModell::Sortieren()
{
    if (kategorie_ < 0)
        return;
    const std::vector<std::string> vorher = Namen();
    // Sorting changes positions, so the selected stage is remembered by name; with an empty name
    // the selection is dropped.
    const std::string gewaehlt =
        oldindex_ >= 0 && oldindex_ < static_cast<int>(vorher.size()) ? vorher[static_cast<std::size_t>(oldindex_)] : "";
    StufenlisteSortieren(kategorie_ + 1);
    oldindex_ = -1;
    if (gewaehlt.empty())
        return;
    const std::vector<std::string> nachher = Namen();
    const auto it = std::find(nachher.begin(), nachher.end(), gewaehlt);
    // The inputs stay; they now belong to the stage's new position.
    if (it != nachher.end())
        oldindex_ = static_cast<int>(it - nachher.begin());
}

}  // namespace stufenverwaltung
