#include "vehicles/model/vehicle_commands.hpp"

#include <algorithm>
#include <utility>

#include "core/zahlenformat.hpp"
#include "platform/atomic_save.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/settings_store.hpp"
#include "shell/zuletzt_liste.hpp"
#include "vehicles/model/html_zorbel.hpp"
#include "vehicles/model/zorbeldatei.hpp"
#include "vehicles/model/zorbelordner.hpp"

namespace fahrzeugbefehle {

namespace {

anwendung::Zustand& zustand() { return anwendung::Anwendungsdaten(); }

void melden(const Rueckfragen& r, const std::vector<Meldung>& meldungen)
{
    if (!r.Melden)
        return;
    for (const auto& m : meldungen)
        r.Melden(m);
}

void zuletzt(const std::string& pfad)
{
    anwendung::ZuletztListe().Hinzufuegen(pfad);
    anwendung::ZuletztListe().Speichern(IniDateiPfad());
}

// A vehicle table with its count.
struct Liste {
    TZorbeltabelle tabelle = NeueZorbeltabelle();
    int anzahl = 0;
};

Liste aktuelle_liste() { return {Zorbelliste, Zorbelanzahl}; }

void liste_setzen(Liste l)
{
    Zorbelliste = std::move(l.tabelle);
    Zorbelanzahl = l.anzahl;
}

// Reads a vehicle file by its extension into the program's list. A file that
// cannot be read leaves the list unchanged (ok false) with a message naming
// it; a missing file in the older format too, which its reader passes over
// silently.
Dateiergebnis lies_nach_endung(const std::string& pfad)
{
    if (IstQivdat(pfad))
        return ZorbeldateiLesen(pfad);
    Dateiergebnis e = AlteZorbeldateiLesen(pfad);
    if (!e.ok && e.Meldungen.empty())
        e.Meldungen.push_back({true, "Datei: " + DateinamenTeil(pfad) + " existiert nicht!"});
    return e;
}

// Reads a vehicle file by its extension as the program's list (open, recent
// file): whether the list is a whole file decides whether the exit writes
// the backup. False when the file could not be read (the list unchanged).
bool als_liste_lesen(const std::string& pfad, const Rueckfragen& r)
{
    const Dateiergebnis e = lies_nach_endung(pfad);
    melden(r, e.Meldungen);
    if (e.ok)
        ZorbellisteGanzGelesen = e.Vollstaendig;
    return e.ok;
}

// Reads a vehicle file into a table of its own; the program's list stays.
// `ergebnis` (when given) tells how much of the file was read.
Liste lies_in_liste(const std::string& pfad, bool nach_endung, std::vector<Meldung>& meldungen,
                    Dateiergebnis* ergebnis = nullptr)
{
    Liste sicher = aktuelle_liste();
    liste_setzen(Liste{});
    Dateiergebnis e = nach_endung ? lies_nach_endung(pfad) : ZorbeldateiLesen(pfad);
    meldungen.insert(meldungen.end(), e.Meldungen.begin(), e.Meldungen.end());
    Liste gelesen = aktuelle_liste();
    liste_setzen(std::move(sicher));
    if (!e.ok)
        gelesen = Liste{};
    if (ergebnis)
        *ergebnis = std::move(e);
    return gelesen;
}

// Appends the vehicles whose names (ignoring the case of a-z) are not yet in
// the list; a full list refuses the rest with a message. `uebernommen`, when
// given, tells for each vehicle of `neu` whether it was appended.
int anhaengen(Liste& ziel, const std::vector<Zorbelntyp>& neu, std::vector<Meldung>& meldungen,
              std::vector<bool>* uebernommen = nullptr)
{
    int angefuegt = 0;
    int abgewiesen = 0;
    if (uebernommen)
        uebernommen->assign(neu.size(), false);
    for (std::size_t k = 0; k < neu.size(); ++k) {
        const Zorbelntyp& z = neu[k];
        bool vorhanden = false;
        for (int i = 1; i <= ziel.anzahl && !vorhanden; ++i)
            vorhanden = GleicherNameOhneGrossKlein(ziel.tabelle[static_cast<std::size_t>(i)].Name, z.Name);
        if (vorhanden)
            continue;
        if (ziel.anzahl >= MaxZorbeln) {
            ++abgewiesen;
            continue;
        }
        ++ziel.anzahl;
        Zorbelntyp& neu = ziel.tabelle[static_cast<std::size_t>(ziel.anzahl)];
        neu = z;
        // An appended vehicle is a new one, whatever identity its source had.
        neu.Kennung = 0;
        ++angefuegt;
        if (uebernommen)
            (*uebernommen)[k] = true;
    }
    if (abgewiesen > 0)
        meldungen.push_back({false, zahlen::Format("Die Liste hat Platz für %d Zorbeln; %d Zorbeln wurden nicht übernommen.",
                                                   {MaxZorbeln, abgewiesen})});
    return angefuegt;
}

std::vector<Zorbelntyp> angekreuzte(const Liste& l, const std::vector<bool>& kreuze)
{
    std::vector<Zorbelntyp> v;
    for (int i = 1; i <= l.anzahl && static_cast<std::size_t>(i - 1) < kreuze.size(); ++i)
        if (kreuze[static_cast<std::size_t>(i - 1)])
            v.push_back(l.tabelle[static_cast<std::size_t>(i)]);
    return v;
}

std::vector<std::string> namen_von(const Liste& l)
{
    std::vector<std::string> n;
    for (int i = 1; i <= l.anzahl; ++i)
        n.push_back(l.tabelle[static_cast<std::size_t>(i)].Name);
    return n;
}

bool speichern_nach(const std::string& pfad, const Rueckfragen& r)
{
    const Dateiergebnis e = ZorbeldateiSchreiben(pfad, Zorbelliste, Zorbelanzahl);
    melden(r, e.Meldungen);
    return e.ok;
}

// The first `n` characters (not bytes) of a UTF-8 text.
std::string erste_zeichen(const std::string& s, std::size_t n)
{
    std::size_t i = 0;
    std::size_t zeichen = 0;
    while (i < s.size() && zeichen < n) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        i += len;
        ++zeichen;
    }
    return s.substr(0, std::min(i, s.size()));
}

}  // namespace

bool IstQivdat(const std::string& pfad)
{
    const std::string name = DateinamenTeil(pfad);
    const auto punkt = name.rfind('.');
    return punkt != std::string::npos && name.substr(punkt) == ".qivdat";
}

std::vector<std::string> Zorbelnamen() { return namen_von(aktuelle_liste()); }

void Neu1Click()
{
    for (int i = 1; i <= Zorbelanzahl; ++i)
        ZorbelZuruecksetzen(i);
    Zorbelanzahl = 0;
    zustand().Dateiname.clear();
    anwendung::Liste_Aktualisieren();
}

void NeuOeffnen(const Rueckfragen& r)
{
    const auto pfad = r.DateiOeffnen ? r.DateiOeffnen() : std::nullopt;
    if (!pfad)
        return;
    // A file that cannot be read does not become the current file: saving
    // would otherwise write the list shown into it.
    if (!als_liste_lesen(*pfad, r))
        return;
    zustand().Dateiname = *pfad;
    zuletzt(*pfad);
    anwendung::Liste_Aktualisieren();
}

void MRULoadFile(const std::string& pfad, const Rueckfragen& r)
{
    if (!als_liste_lesen(pfad, r))
        return;
    zustand().Dateiname = pfad;
    anwendung::Liste_Aktualisieren();
    zustand().Modified = false;
}

void SpeichernClick(const Rueckfragen& r)
{
    if (zustand().Dateiname.empty()) {
        Zorbelndatenspeichernunter1Click(r);
        return;
    }
    zuletzt(zustand().Dateiname);
    const bool ok = speichern_nach(zustand().Dateiname, r);
    anwendung::Liste_Aktualisieren();
    // A failed write keeps the list marked as changed.
    if (ok)
        zustand().Modified = false;
}

void Zorbelndatenspeichernunter1Click(const Rueckfragen& r)
{
    const auto pfad = r.DateiSpeichern ? r.DateiSpeichern(zustand().Dateiname, "qivdat") : std::nullopt;
    if (!pfad)
        return;
    zustand().Dateiname = *pfad;
    zuletzt(*pfad);
    const bool ok = speichern_nach(*pfad, r);
    anwendung::Liste_Aktualisieren();
    if (ok)
        zustand().Modified = false;
}

void ZorbelnKopieren(const Rueckfragen& r, bool verschieben)
{
    const std::string aktuell = zustand().Dateiname;
    const auto kreuze = r.Auswahl ? r.Auswahl(Zorbelnamen()) : std::nullopt;
    if (!kreuze)
        return;
    // No name is proposed: the current file itself is no valid target.
    auto ziel = r.DateiSpeichern ? r.DateiSpeichern(std::string(), kArtZiel) : std::nullopt;
    if (ziel && !aktuell.empty() && MitEndung(*ziel, ".qivdat") == MitEndung(aktuell, ".qivdat")) {
        // The current file would no longer match the list in memory.
        if (r.Melden)
            r.Melden({true, kZielIstAktuelleDatei});
        ziel.reset();
    }
    if (ziel) {
        const std::vector<Zorbelntyp> auswahl = angekreuzte(aktuelle_liste(), *kreuze);
        std::vector<Meldung> meldungen;
        Liste schreiben;
        const bool vorhanden = platform::file_exists(ZorbelDatenordner() + MitEndung(*ziel, ".qivdat"));
        if (vorhanden && r.JaNein && r.JaNein(kAnhaengenFrage)) {
            // Append to the file's vehicles; the current list stays as it is.
            Dateiergebnis e;
            schreiben = lies_in_liste(*ziel, false, meldungen, &e);
            if (!e.Vollstaendig) {
                // Writing would replace the file with what could be read of it.
                meldungen.push_back({true, zahlen::Format(kZielNichtGelesen, {MitEndung(*ziel, ".qivdat")})});
                melden(r, meldungen);
                zustand().Dateiname = aktuell;
                anwendung::Liste_Aktualisieren();
                return;
            }
        }
        std::vector<bool> uebernommen;
        anhaengen(schreiben, auswahl, meldungen, &uebernommen);
        const Dateiergebnis e = ZorbeldateiSchreiben(*ziel, schreiben.tabelle, schreiben.anzahl);
        meldungen.insert(meldungen.end(), e.Meldungen.begin(), e.Meldungen.end());
        if (verschieben && e.ok) {
            // Only from the list in memory: the current file keeps them until
            // the list is saved, so the list counts as changed. A vehicle the
            // target file already had under its name was not written there
            // and stays, so moving never loses one.
            std::size_t k = auswahl.size();
            for (int i = Zorbelanzahl; i >= 1; --i) {
                if (static_cast<std::size_t>(i - 1) >= kreuze->size() || !(*kreuze)[static_cast<std::size_t>(i - 1)])
                    continue;
                --k;
                if (uebernommen[k]) {
                    ZorbelLoeschen(i);
                    zustand().Modified = true;
                } else {
                    meldungen.push_back({false, zahlen::Format(kNichtVerschoben, {Zorbelliste[static_cast<std::size_t>(i)].Name})});
                }
            }
        }
        melden(r, meldungen);
    }
    zustand().Dateiname = aktuell;
    anwendung::Liste_Aktualisieren();
}

void ZorbelnimportierenClick(const Rueckfragen& r)
{
    const auto pfad = r.DateiOeffnen ? r.DateiOeffnen() : std::nullopt;
    if (!pfad)
        return;
    std::vector<Meldung> meldungen;
    Dateiergebnis e;
    const Liste quelle = lies_in_liste(*pfad, true, meldungen, &e);
    melden(r, meldungen);
    meldungen.clear();
    // A file that could not be read offers nothing to choose; of one read in
    // part, the vehicles read.
    const auto kreuze = e.ok && r.Auswahl ? r.Auswahl(namen_von(quelle)) : std::nullopt;
    if (kreuze) {
        Liste liste = aktuelle_liste();
        const int neu = anhaengen(liste, angekreuzte(quelle, *kreuze), meldungen);
        liste_setzen(std::move(liste));
        melden(r, meldungen);
        if (neu > 0)
            zustand().Modified = true;
    }
    anwendung::Liste_Aktualisieren();
}

void ZorbelnloeschenClick(const Rueckfragen& r)
{
    const auto kreuze = r.Auswahl ? r.Auswahl(Zorbelnamen()) : std::nullopt;
    if (!kreuze)
        return;
    for (int i = Zorbelanzahl; i >= 1; --i)
        if (static_cast<std::size_t>(i - 1) < kreuze->size() && (*kreuze)[static_cast<std::size_t>(i - 1)])
            ZorbelLoeschen(i);
    zustand().Modified = true;
    anwendung::Liste_Aktualisieren();
}

void SortierenmnuClick()
{
    ZorbellisteSortieren(Zorbelliste, Zorbelanzahl);
    zustand().Modified = true;
    anwendung::Liste_Aktualisieren();
}

void ExportHTMLClick(const Rueckfragen& r)
{
    const std::string vorschlag = zustand().Dateiname.empty() ? std::string("Zorbeln.html")
                                                               : MitEndung(zustand().Dateiname, ".html");
    const auto pfad = r.DateiSpeichern ? r.DateiSpeichern(vorschlag, "html") : std::nullopt;
    if (!pfad)
        return;
    const auto kreuze = r.Auswahl ? r.Auswahl(Zorbelnamen()) : std::nullopt;
    if (!kreuze)
        return;
    // The listing goes where the user chose, with the extension ".html".
    std::string ziel = *pfad;
    const auto schnitt = ziel.find_last_of('/');
    const std::string ordner = schnitt == std::string::npos ? std::string() : ziel.substr(0, schnitt + 1);
    ziel = ordner + MitEndung(ziel, ".html");
    std::string fehler;
    const int n = ZorbelnHTMLExport(ziel, *kreuze, fehler);
    if (n < 0) {
        if (r.Melden)
            r.Melden({true, fehler});
        return;
    }
    if (r.Melden)
        r.Melden({false, std::to_string(n) + " Zorbeln gelistet"});
    if (r.Anzeigen)
        r.Anzeigen(ziel);
}

std::string DatenbankStufenname(const std::string& zorbelname, int k)
{
    return erste_zeichen(zorbelname, 26) + zahlen::Format(" [%d]", {k});
}

void StufenDatenbank1Click(const Rueckfragen& r)
{
    if (!r.JaNein || !r.JaNein(kDatenbankFrage))
        return;
    // The list is restored from memory afterwards, whatever the files hold.
    const Liste sicher = aktuelle_liste();
    const std::vector<std::string> dateien = r.DateienOeffnen ? r.DateienOeffnen() : std::vector<std::string>{};
    int gesehen = 0;
    int angefuegt = 0;
    std::vector<Meldung> meldungen;
    for (const std::string& datei : dateien) {
        const Liste l = lies_in_liste(datei, false, meldungen);
        for (int i = 1; i <= l.anzahl; ++i) {
            const Zorbelntyp& z = l.tabelle[static_cast<std::size_t>(i)];
            const int stufen = std::clamp(z.Stufenzahl, 0, MaxStufen);
            for (int k = 1; k <= stufen; ++k) {
                ++gesehen;
                if (StufeInDatenbankAufnehmen(DatenbankStufenname(z.Name, k), z.Vollmasse[k], z.Leermasse[k],
                                              z.Impuls[k], z.Schub[k], z.SchubBoden[k], z.Flaeche[k]))
                    ++angefuegt;
            }
        }
    }
    StufendatenbankSortieren();
    liste_setzen(sicher);
    melden(r, meldungen);
    if (r.Melden)
        r.Melden({false, zahlen::Format("%d von %d Stufen angefügt", {angefuegt, gesehen})});
}

}  // namespace fahrzeugbefehle
