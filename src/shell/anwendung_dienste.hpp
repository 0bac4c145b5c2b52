#pragma once
// What the main window needs from the rest of the program, and the state it
// shares with it. Qt-free: the vehicle module fills the hooks (vehicle count,
// save, backup, reading a vehicle file), app/main.cpp registers the start-up
// work of each subsystem. With nothing registered the caption shows 0
// vehicles and closing works as with an unchanged list.

#include <functional>
#include <string>

namespace anwendung {

// One stage held by the ascent designer's copy and paste.
struct TSicherungstufe {
    double Vollmasse = 0;
    double Leermasse = 0;
    double SchubBoden = 0;
    double SchubVakuum = 0;
    double Flaeche = 0;
    double Zuendzeit = 0;
    double Brenndauer = 0;
    double Anzahl = 0;
    double Impuls = 0;
};

// Program-wide state of the main window.
struct Zustand {
    bool Modified = false;      // the vehicle list was changed since loaded or saved
    std::string Verzeichnis;    // the data folder, ending in "/"
    std::string Dateiname;      // the current vehicle file, as chosen
    TSicherungstufe Sicherungstufe;
    bool Sicherungstufeaktiv = false;
};
Zustand& Anwendungsdaten();

struct Dienste {
    std::function<int()> Zorbelanzahl;                           // number of vehicles
    std::function<void()> Speichern;                             // "&Zorbelndaten Speichern"
    std::function<void(const std::string& pfad)> SicherungSchreiben;  // whole list to this file
    // The vehicle file from the command line; false when it could not be read
    // (the list is then unchanged and the file not taken as the current one).
    std::function<bool(const std::string& pfad)> ZorbeldateiLesen;
    // True when the default vehicle file exists but could not be read at the
    // start: it is then not the current file (Dateiname stays empty, so
    // saving asks for a name), and nothing writes over it unasked.
    std::function<bool()> StandarddateiUnlesbar;
    std::function<void(const std::string& pfad)> DateiOeffnen;   // recent-file entry, file of a later start
    std::function<void()> SimulationStoppen;                     // sets the simulations' stop flag
    std::function<void()> TitelAktualisieren;                    // installed by the main window
};
Dienste& AnwendungsDienste();

// Caption of the main window: "Zorbel [<file name>] mit <n> Trägern".
std::string Fenstertitel(const std::string& dateiname, int anzahl);
// Number of vehicles (0 without a vehicle module).
int Zorbelanzahl();
// Updates the main window's caption from Dateiname and the vehicle count,
// then tells every listener that the vehicle table may have changed.
void Liste_Aktualisieren();

// Listeners of Liste_Aktualisieren: windows that show or bind vehicles of
// the table (the ascent designers) refresh themselves. The number returned
// removes the listener again.
int RegistriereListenBeobachter(std::function<void()> f);
void EntferneListenBeobachter(int nummer);

// --- Start-up work of the subsystems -------------------------------------

// Registers a subsystem's start-up work under its place in the start-up
// order (smaller first; equal places in order of registration) and the work
// to run at the end, in reverse order, for those that started.
void RegistriereInitialisierung(double reihenfolge, const std::string& name,
                                std::function<void()> init, std::function<void()> fini = {});
void InitialisierungenAusfuehren();
void FinalisierungenAusfuehren();
// Removes all registrations (tests).
void InitialisierungenLeeren();

// --- Close sequence ------------------------------------------------------

enum class Antwort { Ja, Nein, Abbruch };

// What closing does, by the answer to the save question (only asked when
// the list was changed).
struct SchliessSchritte {
    bool speichern = false;   // save the list to its file
    bool sicherung = false;   // write the backup "Sicherung.qivdat"
    bool schliesst = true;    // the window closes
};
SchliessSchritte SchliessEntscheidung(bool geaendert, Antwort antwort);

inline constexpr const char* kSpeicherfrage = "Sollen die veränderten Daten vorher gespeichert werden?";
inline constexpr const char* kSicherungsdatei = "Sicherung.qivdat";

// Runs the close sequence after the window saved its position: sets the
// stop flag, asks (through `frage`) when the list was changed, saves, writes
// the backup into the data folder. Returns whether the window closes.
bool SchliessAblauf(const std::function<Antwort()>& frage);

}  // namespace anwendung
