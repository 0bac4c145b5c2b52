// Fuzz harness of the settings store's backup rule and values files
// (shell/settings_store), on the program's own settings file with its
// ".bak" and the marker "WroteSuccesful" in section "Check":
// - whatever the file and its backup hold, reading gives the file's values
//   when it has the marker (and the backup becomes a copy of it), else the
//   backup's when the backup has the marker (the damaged file kept under the
//   first free ".damaged" name, no earlier copy overwritten), else the
//   file's, the backup left as it is; never a crash;
// - a values section written and read again gives what was written, keeps
//   every other entry, ends with the marker and leaves a sound backup; a
//   window position saved afterwards reads back too;
// - a written file cut off anywhere reads as its own values while it still
//   has the marker, else as the written values from the backup;
// - reading a second time changes nothing.
// The input: one byte of flags (file, backup), two bytes of the file's
// length, the file, the backup; the written values come from the input too.
#include "fuzz/fuzz_hilfe.hpp"

#include "platform/cp1252.hpp"
#include "platform/ini_datei.hpp"
#include "platform/ordner.hpp"
#include "shell/settings_store.hpp"

#include <bit>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kMaxSektionen = 64;  // sections compared per input, to keep each run short
constexpr const char* kDialog = "Dialog_2";
constexpr const char* kSektion = "Dialog";

namespace fs = std::filesystem;

std::optional<std::string> datei_lesen(const std::string& pfad)
{
    if (!fs::exists(pfad))
        return std::nullopt;
    std::ifstream in(pfad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void datei_schreiben(const std::string& pfad, std::string_view bytes)
{
    std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TIniDatei als_ini(std::string_view bytes) { return TIniDatei::AusText(platform::decode_text_file(bytes)); }

std::string zeige_opt(const std::optional<std::string>& b) { return b ? fuzz::zeige(*b) : "(no file)"; }

const char* name(BackupStatus s)
{
    switch (s) {
    case BackupStatus::Gesund: return "Gesund";
    case BackupStatus::Wiederhergestellt: return "Wiederhergestellt";
    case BackupStatus::BeschaedigtOhneBackup: return "BeschaedigtOhneBackup";
    case BackupStatus::BeschaedigtGemeldet: return "BeschaedigtGemeldet";
    case BackupStatus::BackupUnbrauchbar: return "BackupUnbrauchbar";
    case BackupStatus::KeineDatei: return "KeineDatei";
    case BackupStatus::Unlesbar: return "Unlesbar";
    }
    return "?";
}

// The marker as the INI module reads it: "WroteSuccesful" in "Check", not 0.
bool hat_marker(const TIniDatei& ini) { return ini.ReadInteger(kMarkerSektion, kMarkerSchluessel, 0) != 0; }

struct Pfade {
    std::string ini, bak, kaputt;
};

// The copies of damaged files a run can leave: ".damaged", ".damaged.1", ...
constexpr int kKopien = 4;
std::string kopie(const Pfade& p, int n) { return n == 0 ? p.kaputt : p.kaputt + "." + std::to_string(n); }

// Reads the values file and checks the backup rule: `erwartet` is what the
// file must hold afterwards.
WerteDatei lesen_und_pruefen(const Pfade& p, const std::optional<std::string>& datei,
                             const std::optional<std::string>& backup)
{
    const bool marker = datei && hat_marker(als_ini(*datei));
    const bool backup_gesund = backup && hat_marker(als_ini(*backup));
    const std::optional<std::string> erwartet = marker || !backup_gesund ? datei : backup;
    const BackupStatus status = marker          ? BackupStatus::Gesund
                                : backup_gesund ? BackupStatus::Wiederhergestellt
                                : !datei        ? BackupStatus::KeineDatei
                                : backup        ? BackupStatus::BackupUnbrauchbar
                                                : BackupStatus::BeschaedigtOhneBackup;
    std::vector<std::optional<std::string>> kopien_vorher;
    for (int n = 0; n < kKopien; ++n)
        kopien_vorher.push_back(datei_lesen(kopie(p, n)));
    WerteDatei w = WerteDateiOeffnen(p.ini, kDialog);
    FUZZ_PRUEFE(w.backup.status == status, std::string("backup rule gave ") + name(w.backup.status) + ", expected " +
                                               name(status) + " for file " + zeige_opt(datei) + " and backup " +
                                               zeige_opt(backup));
    FUZZ_PRUEFE(datei_lesen(p.ini) == erwartet, "file holds " + zeige_opt(datei_lesen(p.ini)) + ", expected " +
                                                    zeige_opt(erwartet));
    if (marker)
        FUZZ_PRUEFE(datei_lesen(p.bak) == datei, "backup of a sound file is " + zeige_opt(datei_lesen(p.bak)));
    else
        FUZZ_PRUEFE(datei_lesen(p.bak) == backup, "backup changed to " + zeige_opt(datei_lesen(p.bak)));
    // The damaged file is kept under the first free name; no copy changes.
    const bool gesichert = status == BackupStatus::Wiederhergestellt && datei;
    bool neu = false;
    for (int n = 0; n < kKopien; ++n) {
        const std::optional<std::string> jetzt = datei_lesen(kopie(p, n));
        if (gesichert && !neu && !kopien_vorher[n]) {
            neu = true;
            FUZZ_PRUEFE(jetzt == datei, "damaged file kept as " + zeige_opt(jetzt));
        } else {
            FUZZ_PRUEFE(jetzt == kopien_vorher[n], "copy " + kopie(p, n) + " changed to " + zeige_opt(jetzt));
        }
    }
    const TIniDatei soll = als_ini(erwartet.value_or(""));
    FUZZ_PRUEFE(w.sektion == kSektion, "values section " + fuzz::zeige(w.sektion));
    FUZZ_PRUEFE(w.ini.Text() == soll.Text(), "values read from " + fuzz::zeige(w.ini.Text()) + ", expected " +
                                                 fuzz::zeige(soll.Text()));
    FUZZ_PRUEFE(w.vorhanden == soll.ReadBool(kSektion, kSektionVorhanden, false), "SektionVorhanden read wrong");
    return w;
}

using Eintraege = std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>;

// The entries of every section but the values section and the marker.
Eintraege andere(const TIniDatei& ini)
{
    Eintraege e;
    const std::vector<std::string> sektionen = ini.ReadSections();
    for (std::size_t i = 0; i < sektionen.size() && i < kMaxSektionen; ++i) {
        const std::string& s = sektionen[i];
        if (ini_namen_gleich(s, kSektion) || ini_namen_gleich(s, kMarkerSektion) || ini_namen_gleich(s, kDialog))
            continue;
        e.emplace_back(s, ini.ReadSectionValues(s));
    }
    return e;
}

void andere_gleich(const Eintraege& vorher, const TIniDatei& nachher, const char* wann)
{
    for (const auto& [s, werte] : vorher)
        for (const auto& [k, w] : werte)
            FUZZ_PRUEFE(nachher.ReadString(s, k, "\x01") == w, std::string(wann) + " changed " + fuzz::zeige(s) +
                                                                    "/" + fuzz::zeige(k) + " from " + fuzz::zeige(w));
}

struct Werte {
    std::string text;
    double zahl;
    int ganz;
};

void werte_pruefen(const TIniDatei& ini, const Werte& v, const char* wo)
{
    FUZZ_PRUEFE(ini.ReadBool(kSektion, kSektionVorhanden, false), std::string(wo) + ": SektionVorhanden missing");
    FUZZ_PRUEFE(ini.ReadString(kSektion, "Text", "\x01") == fuzz::ini_getrimmt(v.text),
                std::string(wo) + ": text " + fuzz::zeige(v.text) + " reads back as " +
                    fuzz::zeige(ini.ReadString(kSektion, "Text", "\x01")));
    const double y = ini.ReadFloat(kSektion, "Zahl", -12345.25);
    FUZZ_PRUEFE(fuzz::ini_zahl_gleich(v.zahl, y), std::string(wo) + ": number " + fuzz::zeige(v.zahl) + " reads back as " + fuzz::zeige(y));
    FUZZ_PRUEFE(ini.ReadInteger(kSektion, "Ganz", v.ganz ^ 1) == v.ganz,
                std::string(wo) + ": integer " + std::to_string(v.ganz) + " reads back wrong");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    fuzz::eigenes_zuhause();
    static const bool benannt = [] {
        SetProgrammName("FuzzEinstellungen");
        return true;
    }();
    (void)benannt;
    const Pfade p{IniDateiPfad(), BackupPfad(IniDateiPfad()), BeschaedigtPfad(IniDateiPfad())};
    FUZZ_PRUEFE(p.ini.rfind(fuzz::ordner(), 0) == 0 && IstEinstellungsdatei(p.ini),
                "settings file outside the working folder: " + p.ini);
    for (const std::string& f : {p.ini, p.bak})
        fs::remove(f);
    for (int n = 0; n < kKopien; ++n)
        fs::remove(kopie(p, n));

    const std::string_view b(reinterpret_cast<const char*>(daten), groesse);
    const std::uint8_t flags = groesse > 0 ? daten[0] : 0;
    const std::size_t rest = groesse > 3 ? groesse - 3 : 0;
    const std::size_t laenge = groesse > 3 ? (daten[1] | (daten[2] << 8)) % (rest + 1) : 0;
    std::optional<std::string> datei, backup;
    if (flags & 1)
        datei = std::string(b.substr(std::min<std::size_t>(3, groesse), laenge));
    if (flags & 2)
        backup = std::string(b.substr(std::min<std::size_t>(3 + laenge, groesse)));
    if (datei)
        datei_schreiben(p.ini, *datei);
    if (backup)
        datei_schreiben(p.bak, *backup);

    const WerteDatei w = lesen_und_pruefen(p, datei, backup);
    // A second read (the next command) finds what the first one left.
    lesen_und_pruefen(p, datei_lesen(p.ini), datei_lesen(p.bak));

    // Writing the values section of the dialog.
    Werte v;
    v.text = platform::cp1252_to_utf8(b.substr(groesse / 2, 40));
    v.zahl = groesse >= 8 ? std::bit_cast<double>(fuzz::acht_bytes(daten + groesse - 8)) : 0.5;
    v.ganz = static_cast<int>(groesse * 2654435761u);
    const Eintraege vorher = andere(w.ini);
    const platform::SaveResult r = WerteDateiSchreiben(p.ini, kDialog, [&](TIniDatei& ini, const std::string& s) {
        ini.WriteString(s, "Text", v.text);
        ini.WriteFloat(s, "Zahl", v.zahl);
        ini.WriteInteger(s, "Ganz", v.ganz);
    });
    FUZZ_PRUEFE(r.ok, "values not written: " + r.error);
    const std::optional<std::string> geschrieben = datei_lesen(p.ini);
    FUZZ_PRUEFE(geschrieben.has_value(), "no file after writing");
    const WerteDatei w2 = lesen_und_pruefen(p, geschrieben, datei_lesen(p.bak));
    FUZZ_PRUEFE(w2.backup.status == BackupStatus::Gesund && w2.vorhanden, "written file not sound");
    FUZZ_PRUEFE(ini_namen_gleich(w2.ini.ReadSections().back(), kMarkerSektion), "marker is not the last section");
    werte_pruefen(w2.ini, v, "after writing");
    andere_gleich(vorher, w2.ini, "writing the values");

    // A window position saved afterwards.
    const FormPosition pos{static_cast<int>(v.ganz ^ 0x5A5A), v.ganz / 3, static_cast<int>(groesse), -(v.ganz / 7)};
    const platform::SaveResult rp = PositionSpeichern(p.ini, kDialog, pos);
    FUZZ_PRUEFE(rp.ok, "position not written: " + rp.error);
    const TIniDatei mit_position(p.ini);
    FUZZ_PRUEFE(GespeichertePosition(mit_position, kDialog, {}) == pos, "position does not read back");
    FUZZ_PRUEFE(hat_marker(mit_position), "position save lost the marker");
    werte_pruefen(mit_position, v, "after saving the position");
    andere_gleich(vorher, mit_position, "saving the position");

    // The written file cut off: its own values while the marker is left,
    // else those of the backup.
    const std::string ganz = datei_lesen(p.ini).value_or("");
    const std::size_t schnitt = ganz.empty() ? 0 : (groesse * 7919u) % ganz.size();
    const std::string abgeschnitten = ganz.substr(0, schnitt);
    datei_schreiben(p.ini, abgeschnitten);
    const std::optional<std::string> sicherung = datei_lesen(p.bak);
    const WerteDatei w3 = lesen_und_pruefen(p, abgeschnitten, sicherung);
    if (w3.backup.status == BackupStatus::Wiederhergestellt)
        werte_pruefen(w3.ini, v, "restored from the backup");
    return 0;
}
