#pragma once
// The stage-list editor's work, Qt-free: choosing a category, browsing its
// stages, storing the inputs into a stage, adding, deleting and sorting.
// Changes go straight into Stufenlisten and mark the list as changed; on
// closing, the dialog writes the changed lists (StufenlistenSpeichern).

#include <optional>
#include <string>
#include <vector>

#include "vehicles/model/zorbel_daten.hpp"

namespace stufenverwaltung {

struct Eingaben {
    std::string Name;
    double Voll = 0;
    double Leer = 0;
    double Impuls = 0;
    bool operator==(const Eingaben&) const = default;
};

inline constexpr const char* kListeVoll = "Fehler: Die Stufenliste ist voll, sie fasst nicht mehr als 200 Stufen.";
inline constexpr const char* kAenderungenFrage = "Änderungen übernehmen ?";

class TStufenverwaltungModell {
public:
    // Category 0..4 (list k + 1), -1 for none.
    int Kategorie() const { return kategorie_; }
    // 0-based position of the stage the inputs show, -1 for none.
    int Oldindex() const { return oldindex_; }
    // The names of the chosen category in list order (empty without one).
    std::vector<std::string> Namen() const;

    Eingaben eingaben;
    // The inputs as last stored or shown; a difference means "changed".
    bool Geaendert() const { return eingaben != gemerkt_; }

    // Button states.
    bool NaechsteFrei() const;
    bool VorherigeFrei() const;
    bool EditFrei() const { return oldindex_ >= 0; }
    bool DelFrei() const { return oldindex_ >= 0; }

    // "Selectlist": no stage selected; the category stays.
    void Selectlist();
    void KategorieClick(int k);
    // Shows stage position i (0-based) of the chosen category.
    void Anzeigen(int i);
    // A click on name i: when the inputs were changed, `frage` decides:
    // Ja stores them first ("Edit"), Nein drops them, Abbruch does nothing.
    enum class Antwort { Ja, Nein, Abbruch };
    template <typename Frage>
    void NameClick(int i, Frage frage)
    {
        if (Geaendert()) {
            const Antwort a = frage(kAenderungenFrage);
            if (a == Antwort::Abbruch)
                return;
            if (a == Antwort::Ja)
                Edit();
        }
        Anzeigen(i);
    }
    void Edit();
    void Vorherige();
    void Naechste();
    // Adds the inputs as a new last stage (category 5 when none is chosen).
    std::optional<std::string> Add();
    // Removes the shown stage (category 5 when none is chosen).
    void Del();
    void Sortieren();
    // "Abbrechen": the inputs count as unchanged.
    void Verwerfen() { gemerkt_ = eingaben; }

private:
    Stufenfeld* liste();
    const Stufenfeld* liste() const;
    void speichern(int a);  // the inputs into stage a (1-based)

    int kategorie_ = -1;
    int oldindex_ = -1;
    Eingaben gemerkt_;
};

}  // namespace stufenverwaltung
