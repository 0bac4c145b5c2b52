#pragma once
// The vehicle editor's work, Qt-free: the fields it shows, the checks of
// "OK", the "Neuberechnen" computations, the stage buttons, and the vehicle
// list's change, append and delete. The dialogs (zorbel_editor_dialog.hpp)
// only show the fields.

#include <array>
#include <optional>
#include <string>

#include "vehicles/model/zorbel_daten.hpp"

namespace zorbeleditor {

// The editor's inputs; stage arrays indexed 1..6.
struct Felder {
    std::string Name;
    double Verkleidung = 0;
    double Nutzlast = 0;
    double Geschwindigkeit = 0;
    double Verluste = 0;
    Stufenwerte Voll{};
    Stufenwerte Leer{};
    Stufenwerte Impuls{};
    std::array<int, MaxStufen + 1> Anzahl{};

    Felder() { Anzahl.fill(1); }
};

// Which field a failed check puts the focus on.
enum class Feld { Keines, Voll, Leer, Impuls, Nutzlast, Geschwindigkeit, Verkleidung, Name };

struct Pruefung {
    bool ok = true;
    std::string meldung;
    Feld feld = Feld::Keines;
    int stufe = 0;  // for Feld::Voll, Leer, Impuls
};

// "Auslesen": recomputes the record's Verlust (ideal velocity with its
// payload and fairing minus Geschwindigkeit), then fills the fields.
Felder Auslesen(Zorbelntyp& z);
// "Nullen": every field empty (0), unit counts 1.
Felder Nullen();

// The checks of "OK", in order: every value within the limit of typed
// numbers (the one the vehicle file's reader asks, so a vehicle saved reads
// back), complete stages, payload, velocity.
Pruefung Pruefen(const Felder& f);
// Copies the fields into the record without checks; Stufenzahl recounted.
void FelderUebernehmen(const Felder& f, Zorbelntyp& z);
// "Schreiben": checks; on success takes the fields into the record and
// recomputes Verlust (the entered losses do not survive).
Pruefung Schreiben(const Felder& f, Zorbelntyp& z);

// "Neuberechnen" beside velocity, losses and payload: the record gets the
// fields first; a computation that fails leaves the field unchanged. The
// velocity reports why it failed (a stage whose mass ratio cannot be
// computed), where a partial sum would mislead; the other two stay silent.
std::optional<std::string> NeuGeschwindigkeit(Felder& f, Zorbelntyp& z);
void NeuVerluste(Felder& f, Zorbelntyp& z);
void NeuNutzlast(Felder& f, Zorbelntyp& z);

// Stage buttons (n = 1..6; only masses and impulse move, counts stay).
void StufeLoeschen(Felder& f, int n);
void StufeEinfuegen(Felder& f, int n);  // n = 1..5; the old stage 6 is lost
void StufeMultiplizieren(Felder& f, int n);

// The stage handed to the stage-list editor: masses divided by the unit
// count when it is above 1.
struct Listenstufe {
    double Voll = 0;
    double Leer = 0;
    double Impuls = 0;
};
Listenstufe StufeFuerListe(const Felder& f, int n);
// A stage taken from the stage lists: masses multiplied by stage n's count.
void StufeAusListe(Felder& f, int n, const Listenstufe& s);
// The category suggested for taking a stage (1..5), 0 for none.
int VorgeschlageneKategorie(const Felder& f, int n);

// --- vehicle list -----------------------------------------------------------

inline constexpr const char* kNameVorhanden = "Fehler: Eine Zorbel mit diesem Namen existiert bereits !";
inline constexpr const char* kListeVoll = "Fehler: Die Liste ist voll, es können nicht mehr als 200 Zorbeln angelegt werden.";

// The refusal of a name that a vehicle other than number `ausser` (0: none)
// already has, or nothing.
std::optional<std::string> NamenPruefen(const std::string& name, int ausser);

// Replaces vehicle n; refuses a name that another vehicle has (the next sort
// would drop one of them). Sets the list's "modified" flag.
std::optional<std::string> ZorbelAendern(int n, const Zorbelntyp& z);
// Appends a vehicle as a new one (without the identity of a record it was
// copied from); refuses an existing name and a full list. Sets the flag.
std::optional<std::string> ZorbelAnfuegen(const Zorbelntyp& z);
// Deletes vehicle n and sets the flag.
void ZorbelEntfernen(int n);

std::string LoeschFrage(const std::string& name);
std::string VorbelegenFrage(const std::string& name);

}  // namespace zorbeleditor
