#include "vehicles/model/zorbelnio.hpp"

#include "platform/atomic_save.hpp"
#include "shell/anwendung_dienste.hpp"
#include "vehicles/model/stufendateien.hpp"
#include "vehicles/model/zorbeldatei.hpp"
#include "vehicles/model/zorbelordner.hpp"

namespace {
// Whether a table's file was read or absent at start (so it may be written).
std::array<bool, Stufenlistenzahl + 1> g_liste_schreibbar{};
bool g_datenbank_schreibbar = false;
bool g_standarddatei_unlesbar = false;
bool g_sicherung_gesperrt = false;

void melde(std::vector<Meldung>& m, const Ladeergebnis& r)
{
    if (!r.Meldung.empty())
        m.push_back({r.Zustand == Ladezustand::Fehler || r.Abgewiesen > 0, r.Meldung});
}
}  // namespace

std::string StufendatenbankPfad() { return ZorbelDatenordner() + Stufendatenbankdatei; }

std::vector<Meldung> ZorbelnioInitialisieren()
{
    std::vector<Meldung> m;
    for (int k = 1; k <= Stufenlistenzahl; ++k) {
        const Ladeergebnis r = StufenlisteLesen(Stufenlistendateien[k], Stufenlisten[k]);
        g_liste_schreibbar[k] = r.Zustand != Ladezustand::Fehler;
        StufenlisteGeaendert[k] = false;
        melde(m, r);
    }
    // A default file that exists but cannot be read (empty, foreign, UTF-16:
    // perhaps the user's vehicles in another encoding) does not become the
    // current file, so no save writes over it unless the user chooses it.
    // Anything by its name counts as existing: a link whose target is
    // missing (a share not mounted), a folder, a file without read
    // permission are files that could not be read, not a first start.
    const bool vorhanden = platform::entry_exists(ZorbelDatenordner() + Standardzorbeldatei);
    const std::string sicherung = std::string("Die Sicherung ") + anwendung::kSicherungsdatei +
                                  " im Datenordner wird beim Beenden nicht überschrieben.";
    const bool mit_sicherung = platform::file_exists(ZorbelDatenordner() + anwendung::kSicherungsdatei);
    std::string schluss = kStandarddateiBleibt;
    if (mit_sicherung)
        schluss += " " + sicherung;
    const Dateiergebnis z = ZorbeldateiLesen(Standardzorbeldatei, schluss);
    m.insert(m.end(), z.Meldungen.begin(), z.Meldungen.end());
    g_standarddatei_unlesbar = vorhanden && !z.ok;
    // A list that was not read whole never replaces the backup at the exit
    // (said in the message of a file that could not be read at all).
    ZorbellisteGanzGelesen = z.ok && z.Vollstaendig;
    // The backup may then be the only readable copy of the user's vehicles:
    // it stays for the whole session, whatever file is read later.
    g_sicherung_gesperrt = vorhanden && !ZorbellisteGanzGelesen;
    if (!ZorbellisteGanzGelesen && !g_standarddatei_unlesbar && mit_sicherung)
        m.push_back({false, "Die Zorbelnliste wurde nicht vollständig gelesen: " + sicherung});
    const Ladeergebnis d = StufendatenbankLesen(StufendatenbankPfad(), Stufendatenbank);
    g_datenbank_schreibbar = d.Zustand != Ladezustand::Fehler;
    StufendatenbankGeaendert = false;
    melde(m, d);
    return m;
}

std::vector<Meldung> StufenlistenSpeichern()
{
    std::vector<Meldung> m;
    for (int k = 1; k <= Stufenlistenzahl; ++k) {
        if (!StufenlisteGeaendert[k] || !g_liste_schreibbar[k])
            continue;
        const std::string fehler = StufenlisteSchreiben(Stufenlistendateien[k], Stufenlisten[k]);
        if (fehler.empty())
            StufenlisteGeaendert[k] = false;
        else
            m.push_back({false, fehler});  // a plain note: the file's full path and why
    }
    return m;
}

std::vector<Meldung> ZorbelnioFinalisieren()
{
    std::vector<Meldung> m = StufenlistenSpeichern();
    if (StufendatenbankGeaendert && g_datenbank_schreibbar) {
        const std::string fehler = StufendatenbankSchreiben(StufendatenbankPfad());
        if (fehler.empty())
            StufendatenbankGeaendert = false;
        else
            m.push_back({true, fehler});  // names the file
    }
    return m;
}

bool StandardzorbeldateiUnlesbar() { return g_standarddatei_unlesbar; }

bool SicherungGesperrt() { return g_sicherung_gesperrt; }

void ZorbelnioZuruecksetzen()
{
    g_liste_schreibbar.fill(false);
    g_datenbank_schreibbar = false;
    g_standarddatei_unlesbar = false;
    g_sicherung_gesperrt = false;
    ZorbeltabellenLeeren();
}
