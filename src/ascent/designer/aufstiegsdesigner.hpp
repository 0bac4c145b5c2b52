#pragma once
// The ascent designer without its window: the values of its input fields,
// the vehicle it is bound to, reading the fields into the run model and
// showing the model in the fields, the vehicle record mapping and the
// write-back, the target conversions, the start summary, the runs with their
// result tables (aufstiegsdesigner_lauf.cpp) and the stage, pitch-point and
// vehicle commands (aufstiegsdesigner_stufen.cpp).
//
// The window (aufstiegsdesigner_window.hpp) copies its fields into Felder
// before a command and shows Felder afterwards; everything else happens
// here, so tests and benchmarks drive a designer without a window.
//
// What all designer windows share (as the system's unit-level values do):
// the start conditions, central body and coast phase (Startvorgaben), the
// selected atmosphere (Atmosphaerenwahl), the run context Aufstiegslauf with
// the per-stage curves (Stufenkurven), the stage clipboard of the main window
// (anwendung::Anwendungsdaten().Sicherungstufe) and the vehicle table.
//
// Binding: a designer remembers the identity of its vehicle (Zorbelntyp::
// Kennung), not its number, so it finds the vehicle again after the table was
// sorted, added to, shortened or renamed anywhere in the program. A vehicle
// that is gone (deleted, another file read) leaves the designer unbound.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ascent/engine/aufstiegsmodell.hpp"
#include "core/konstanten.hpp"
#include "core/messwerte.hpp"
#include "core/rechenfehler.hpp"
#include "shell/anwendung_dienste.hpp"
#include "vehicles/model/zorbel_daten.hpp"

namespace erg {
class TErgebnisTabelle;
class TTabellenformDaten;
}  // namespace erg

// ---------------------------------------------------------------------------
// Values shared by all designer windows

// The Earth values of a freshly loaded vehicle and of the program start.
inline constexpr double ErdradiusVorgabe = konst::Erdradius;
inline constexpr double ErdmasseVorgabe = konst::Erdmasse;
inline constexpr double ErdrotationVorgabe = konst::Erdrotation;

// Start conditions, central body and coast phase: the values of the
// start-conditions and coast-phase dialogs that every run reads.
struct TStartvorgaben {
    double VorgabeStarthoehe = 0.0;          // m
    double VorgabeStartv = 0.0;              // m/s
    double VorgabeInklination = 28.8;        // launch azimuth, degrees from north
    double VorgabeGeoBreite = 28.8;          // latitude, degrees
    double VorgabeStartwinkel = 90.0;        // degrees above the horizontal
    double VorgabeStartwinkelkonstant = 5.0; // s
    double VorgabeKoerperradius = ErdradiusVorgabe;  // m
    double VorgabeKoerpermasse = ErdmasseVorgabe;    // kg
    double VorgabeRotationsgeschwindigkeit = ErdrotationVorgabe;  // m/s
    TFreiflugRecord FreiflugStartVorgabe;
    TFreiflugRecord FreiflugEndeVorgabe;
};
inline TStartvorgaben Startvorgaben;


// Per-stage results of the last full run (a designer's own) and the curves
// of the spent stages (program-wide, drawn by the charts): one point per row
// of the row table, X the row time (s), Y the height or the ground distance
// (km). Index = stage 1..6.
struct TStufenergebnisse {
    TArray6 StufenV{};        // peak speed, m/s
    TArray6 StufenHoehe{};    // greatest height, km
    TArray6 StufenDistanz{};  // distance, km
    TArray6 StufenZeit{};     // flight time, s
    TArray6 StufenApo{};      // km
    TArray6 StufenPeri{};     // km
    TArray6 StufenInkl{};     // degrees
};
struct TStufenkurven {
    std::array<TMesswerte, 7> StufenHoehenkurven;
    std::array<TMesswerte, 7> StufenWeitenkurven;
};
inline TStufenkurven Stufenkurven;

// Start conditions, curves and run context back to the program start
// (tests).
void AufstiegsdesignerZuruecksetzen();

// ---------------------------------------------------------------------------
// The input fields

// Values of the designer's numeric fields, named after them; stage rows and
// pitch rows hold one value per field (index = the digit of the field name,
// 0 unused). Defaults are the form's start values.
struct TDesignerFelder {
    TArray6 Vollmasse{};   // kg
    TArray6 Leermasse{};   // kg
    TArray6 Schubboden{};  // sea-level thrust, kN
    TArray6 Schub{};       // vacuum thrust, kN
    TArray6 Flaeche{};     // m^2
    TArray6 Zuendung{};    // ignition time, s
    TArray6 Dauer{};       // burn time, s
    TArray6 Anzahl{0, 1, 1, 0, 0, 0, 0};
    TArray6 Impuls{};      // m/s
    TArray9 Umlenkzeit{};  // s
    TArray9 Winkel{};      // degrees

    double FlaecheNutzlast = 7.31;
    double SeitenflaecheVerkleidung = 18.60;
    double Nutzlast = 3750.0;
    double Abwurfzeitpunkt = 200.0;
    double Verkleidung = 500.0;
    double MaxG = 55.0;

    double Perigaeum = 200.0;   // km
    double Apogaeum = 200.0;    // km
    double Sattel = 200.0;      // km
    double VUebergang = 7700.0; // m/s
    double c3input = 0.0;       // km^2/s^2
    double Geschw = 7700.0;     // m/s

    int Rechenmodus = -1;  // item of "Berechnungsmodus", -1: none chosen
    bool Einfach = false;
};

// The stage rows of the grid, top to bottom: field prefix and member.
struct TStufenreihe {
    const char* praefix;
    TArray6 TDesignerFelder::*werte;
};
inline constexpr std::array<TStufenreihe, 9> Stufenreihen = {{
    {"Vollmasse", &TDesignerFelder::Vollmasse},
    {"Leermasse", &TDesignerFelder::Leermasse},
    {"Schubboden", &TDesignerFelder::Schubboden},
    {"Schub", &TDesignerFelder::Schub},
    {"Flaeche", &TDesignerFelder::Flaeche},
    {"Zuendung", &TDesignerFelder::Zuendung},
    {"Dauer", &TDesignerFelder::Dauer},
    {"Anzahl", &TDesignerFelder::Anzahl},
    {"Impuls", &TDesignerFelder::Impuls},
}};

// The single numeric fields, in the order of the form.
struct TEinzelfeld {
    const char* name;
    double TDesignerFelder::*wert;
};
inline constexpr std::array<TEinzelfeld, 12> Einzelfelder = {{
    {"FlaecheNutzlast", &TDesignerFelder::FlaecheNutzlast},
    {"SeitenflaecheVerkleidung", &TDesignerFelder::SeitenflaecheVerkleidung},
    {"Nutzlast", &TDesignerFelder::Nutzlast},
    {"Abwurfzeitpunkt", &TDesignerFelder::Abwurfzeitpunkt},
    {"Verkleidung", &TDesignerFelder::Verkleidung},
    {"MaxG", &TDesignerFelder::MaxG},
    {"Perigaeum", &TDesignerFelder::Perigaeum},
    {"Apogaeum", &TDesignerFelder::Apogaeum},
    {"Sattel", &TDesignerFelder::Sattel},
    {"VUebergang", &TDesignerFelder::VUebergang},
    {"c3input", &TDesignerFelder::c3input},
    {"Geschw", &TDesignerFelder::Geschw},
}};

// The value of the numeric field with this object name ("Vollmasse3",
// "Winkel9", "Nutzlast"); nullptr when the designer has no such field.
double* FeldZeiger(TDesignerFelder& f, const std::string& name);
const double* FeldZeiger(const TDesignerFelder& f, const std::string& name);
// The object names of all numeric fields, in the order of the form.
std::vector<std::string> Feldnamen();

// Decimal places a field shows for a value the program writes into it: 0
// above 10000, 1 above 1000, else 2.
int FeldNachkommastellen(double x);

// The stage a command acts on: the last character of the focused field's
// name as a digit ("Vollmasse3" -> 3, "Winkel9" -> 9); 0 without one.
int StufeAusFeldname(const std::string& name);

// "Eingabefelder löschen": every numeric field 0, then every "Anzahl" 1.
void EingabefelderLoeschen(TDesignerFelder& f);

// Start summary of the form's fields: total lift-off mass (the counts as
// integers), thrust of the stages lit at or before 0 s, acceleration.
std::string StartdatenText(const TDesignerFelder& f);

// "Verluste" text of the vehicle (label Vlabel): "%.0n m/s".
std::string VlabelText(double wert);

// ---------------------------------------------------------------------------
// Model, fields and vehicle record

// Fields -> model: stages (Stufenzahl := the highest stage with full mass
// above 0; 0 when there is none), pitch points 1..9, fairing, payload,
// targets (C3 times 1 000 000), Einfach, and the shared start conditions,
// body, coast phase and atmosphere. Options and OptModus stay.
void FelderLesen(const TDesignerFelder& f, TAufstiegsmodell& m);
// Model -> fields: pitch points 1..6, and the stages: an empty stage (full
// mass 0) shows 0 everywhere and count 1; Stufenzahl := the highest stage
// with full mass above 0 (0 when there is none).
void FelderAnzeigen(TAufstiegsmodell& m, TDesignerFelder& f);

// Target conversions of the form's buttons, from the targets, start
// conditions and body held in `m`: "in C3" (km^2/s^2 at the target perigee),
// "in Geschw" (m/s for the target C3) and "Bahn in v" (transfer from a
// 160.9 km x apogee orbit to the target orbit plus the orbital speed at
// 160.9 km and the rotation term sin|90 - azimuth| cos(azimuth) v_rot). The
// designer's buttons read the fields first (TAufstiegsdesigner::
// Button1Click ...), so they convert what the fields show now.
double InC3(const TAufstiegsmodell& m);
double InGeschw(const TAufstiegsmodell& m);
double BahnInV(const TAufstiegsmodell& m);
// "Bahn in v" as the designer converts on its own (after a run): the speed
// into `geschw` when it is a value the field takes (what a run accepts
// there: a finite number within kGroessterEingabewert); otherwise `geschw`
// keeps its value. The write-back converts alike.
void BahnInVUebernehmen(const TAufstiegsmodell& m, double& geschw);

// Record -> fields, model mode and shared start values (thrusts / 1000, an
// empty stage as 0 with count 1). The body values of the record are loaded
// too; ZorbelAuswaehlen resets them to the Earth.
void ZorbelLaden(const Zorbelntyp& z, TDesignerFelder& f, TAufstiegsmodell& m);
// Fields (read first) -> record: "in Geschw" in C3 mode (ZielC3 := c3input),
// "Bahn in v" otherwise (ZielC3 := 0), both writing f.Geschw when they give
// a value the field takes (else it stays as typed); thrusts x 1000,
// counts truncated, the shared start values, Bahninkl from `letzter`.
void ZorbelZurueckschreiben(TAufstiegsmodell& m, TDesignerFelder& f, Zorbelntyp& z, const TErgebnisRecord& letzter);

// ---------------------------------------------------------------------------
// The designer

// Result of a run command.
struct TDurchfuehrung {
    bool ok = false;          // the engine's result
    bool gelaufen = false;    // a main run was made (its rows are written)
    std::string Meldung;      // refused: the German text for the user
    std::string MeldungFeld;  // the field it concerns
    bool Ereignisse = false;  // the event table was filled: show it
};

// Options of the menu "Einstellungen" and "Optimieren" that are not part of
// the run model.
struct TDesigneroptionen {
    bool Shortformat = false;          // "Kurze Ausgabe"
    bool OnlyValidTableValues = false; // "Nur gültige Werte in Tabelle"
    bool OptOrbit = false;             // "Optimierung für Bahn nicht Nutzlast"
    bool Winkelchange = true;          // "Verändere Winkel" (else "Verändere Zeit")
};

// The two comparison tables over several vehicles.
enum class Vergleichsart { Aufstiegsparameter, Bahnparameter };

inline constexpr const char* kKeinModus = "Wählen sie zuerst einen Modus aus!";
inline constexpr const char* kNichtGebunden =
    "Für das Zurückschreiben muss eine Zorbel selektiert sein, sie können die Zorbel aber anfügen!";
inline constexpr const char* kZehnterPunkt =
    "Es sind bereits 9 Stützpunkte belegt; ein weiterer Stützpunkt hätte kein Eingabefeld.";

class TAufstiegsdesigner {
public:
    TAufstiegsdesigner();

    TAufstiegsmodell Modell;      // the inputs as last read
    TDesignerFelder Felder;       // the window's fields
    TDesigneroptionen Optionen;
    TStufenergebnisse Stufen;
    std::string Vlabel = "Vlabel";  // speed reserve of the vehicle
    std::string Bezeichnung;        // caption of the vehicle box: the bound vehicle's name
    bool ShowTabwindow = false;     // full-run flag of the recompute commands

    // Where the runs and tables go (the program-wide ones unless a test or
    // benchmark gives its own).
    TAufstiegslauf* Lauf;
    erg::TErgebnisTabelle* Tabelle;
    erg::TTabellenformDaten* Ereignistabelle;

    // --- binding ----------------------------------------------------------
    // Number of the bound vehicle in Zorbelliste now; 0 when none is bound.
    int Zorbelnindex() const;
    // Selecting vehicle n in the list: binds and loads it, then resets the
    // central body to the Earth. A number outside the table unbinds.
    void ZorbelAuswaehlen(int n);
    // Binds vehicle n without loading it (0: unbinds).
    void Binden(int n);
    // Re-finds the bound vehicle (after the table changed): the caption
    // follows its name; unbound when it is gone.
    void BindungAktualisieren();

    // --- fields -----------------------------------------------------------
    void FelderLesen() { ::FelderLesen(Felder, Modell); }
    void FelderAnzeigen() { ::FelderAnzeigen(Modell, Felder); }
    std::string StartdatenText() const { return ::StartdatenText(Felder); }
    // The C3 field is enabled (the apogee and transfer speed are not).
    bool C3Modus() const { return Modell.OptModus == TC3; }
    // The conversions read the fields first: they work on the targets the
    // fields hold now and on the current start conditions and body, and only
    // the converted field changes. A value they use beyond
    // kGroessterEingabewert is refused (its square overflowed to "INF"), and
    // so is a result that is no number or beyond that limit (a perigee below
    // the centre of the body, a C3 below what the perigee allows): the field
    // keeps its value.
    Eingabefehler Button1Click();
    Eingabefehler C3inVClick();
    Eingabefehler BahninVClick();
    void EingabefelderLoeschenClick() { EingabefelderLoeschen(Felder); }
    // Writes programme points 2 .. L-2 into the pitch fields 1.. and clears
    // the fields L-2 .. 9, so a shorter programme leaves no stale point
    // behind (after deleting one of nine points the ninth is not shown
    // twice).
    void WinkelprogrammAnzeigen(const TUmlenkVorgabe& programm);

    // --- write-back -------------------------------------------------------
    // "Zorbel Zurückschreiben": the message when no vehicle is bound;
    // otherwise fields -> model -> the bound record, the table sorted by
    // name, the data marked changed, every window told. The record's orbit
    // inclination (Bahninkl) is that of this designer's last run of this
    // vehicle; without one it keeps its value (the program-wide last run may
    // belong to another window's vehicle).
    Eingabefehler SchreibenButonClick();

    // --- runs (aufstiegsdesigner_lauf.cpp) --------------------------------
    // "Neuberechnen" (events true) and "Neuberechnen ohne Tabelle": nothing
    // without a bound vehicle; the mode from the radio group.
    TDurchfuehrung NeuberechnenClick(bool ereignisse);
    // A click on the radio group: a full run without events.
    TDurchfuehrung RechenmodusClick(int index);
    // The run of the window: per-stage runs (full), main run, result rows,
    // pitch fields and event table (full), the reserve label.
    TDurchfuehrung SimulationDurchfuehren(bool voll, bool ereignisse);
    // A comparison table over the vehicles `nummern` (1-based, in order):
    // each is bound, loaded and run; `nach_lauf` is called after each run
    // (the window shows the vehicle). A stop (SimulationAbbruch) ends the
    // loop after the current run; a run the stop cut short gets no row.
    // Returns the rows.
    int Vergleichstabelle(Vergleichsart art, const std::vector<int>& nummern,
                          const std::function<void()>& nach_lauf = {});

    // --- stages (aufstiegsdesigner_stufen.cpp) -----------------------------
    // Stage a = the number of the focused field; 0 or above 6 does nothing.
    void NeueStufeClick(int a);
    void DelStufeClick(int a);
    void KopiereStufeinClipboardClick(int a);
    void InsertStufeFromClipboardAtPosClick(int a);
    void InsertStufeFromClipboardAsLastClick();
    void ReplaceStufeFromClipboardClick(int a);
    // The split of stage a (a <= 5) from the split dialog's two columns.
    struct Teilstufe {
        double Vollmasse, Leermasse, Schubboden, Schub, Flaeche, Zuendung, Dauer, Impuls;
    };
    void StufeTeilen(int a, const Teilstufe& teil1, const Teilstufe& teil2);
    // The calculators over stages 1..6 (stages with inputs <= 0 skipped).
    // What they read and what they would write passes the check a run
    // applies (StufenwertPruefen); otherwise nothing changes and the
    // message names the field.
    Eingabefehler BrenndauerausSchuberrechnenClick();
    Eingabefehler SchubausBrenndauererrechnenClick();
    Eingabefehler TreibstoffberechnenClick();
    Eingabefehler SpezifischenImpulsberechnenClick();
    // Ignition times of sequential stages: p stages lit with stage 1, from
    // stage s on, offset o seconds; checked as the calculators are.
    Eingabefehler ZuendungsZeitpunktCalc(int p, int s, double o);
    // Pitch point k (1..6): delete, insert in front (refused for a tenth).
    // A k beyond the last pitch point changes nothing.
    void DelpointClick(int k);
    Eingabefehler InsertPointClick(int k);

    // --- vehicles ---------------------------------------------------------
    // "Zorbel anfügen" with the answer of the name question; a name another
    // vehicle has is refused (zorbeleditor::kNameVorhanden), as sorting the
    // table would drop one of the two.
    Eingabefehler ZorbelAnfuegen(const std::string& name);
    // "Zorbel(n) löschen": `loeschen` runs the main window's command. The
    // designer stays bound to its vehicle while that exists and keeps its
    // fields.
    void ZorbelLoeschen(const std::function<void()>& loeschen);
    // "Zorbel umbennen" with the new name (only while a vehicle is bound);
    // a name another vehicle has changes nothing and is refused with
    // zorbeleditor::NamenPruefen's message.
    Eingabefehler ZorbelUmbenennen(const std::string& name);

private:
    // Binds the first vehicle named `name` (after a write-back sorted it).
    void nach_name_binden(const std::string& name);
    std::uint64_t kennung_ = 0;
    // The vehicle (identity) of this designer's last main run and the
    // inclination that run reached; 0: no run yet.
    std::uint64_t lauf_kennung_ = 0;
    double lauf_inklination_ = 0.0;
};

// Stage clipboard values of a stage of the stage database: thrusts N -> kN,
// burn time = propellant x impulse / vacuum thrust in N (0 without thrust),
// ignition 0, count 1.
anwendung::TSicherungstufe StufeAusDatenbank(const Stufentyp& s);
// The stage as StufeAusDatenbank gives it, checked as a run checks a
// stage's values (its burn time is computed, propellant x impulse / thrust):
// empty, or the German message when a value is no number or beyond
// kGroessterEingabewert, so the clipboard never pastes such a value into the
// fields.
Eingabefehler DatenbankstufePruefen(const Stufentyp& s);
// The hint of a database stage in the pick and delete dialogs (thrusts in
// kN).
std::string StufenHinweis(const Stufentyp& s);
// Removes the ticked records of the stage database (the others keep their
// order); marks the database changed when one went.
void StufenAusDatenbankLoeschen(const std::vector<bool>& markiert);
