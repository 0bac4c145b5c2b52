#include "platform/werte_datei.hpp"

#include <filesystem>

#include "platform/cp1252.hpp"
#include "platform/ordner.hpp"

namespace fs = std::filesystem;

std::string IniDateiPfad() { return EinstellungsOrdner() + ProgrammName() + ".ini"; }

std::string WerteSektionsName(std::string_view name)
{
    return std::string(name.substr(0, name.find('_')));
}

std::string BackupPfad(const std::string& pfad)
{
    const auto slash = pfad.rfind('/');
    const auto punkt = pfad.rfind('.');
    if (punkt == std::string::npos || (slash != std::string::npos && punkt < slash))
        return pfad + ".bak";
    return pfad.substr(0, punkt) + ".bak";
}

std::string BeschaedigtPfad(const std::string& pfad) { return pfad + ".damaged"; }

bool IstEinstellungsdatei(const std::string& pfad)
{
    std::error_code ec1, ec2;
    const fs::path a = fs::weakly_canonical(fs::absolute(pfad), ec1);
    const fs::path b = fs::weakly_canonical(IniDateiPfad(), ec2);
    if (ec1 || ec2)
        return fs::path(pfad).lexically_normal() == fs::path(IniDateiPfad()).lexically_normal();
    return a == b;
}

bool HatMarker(const TIniDatei& ini) { return ini.ReadInteger(kMarkerSektion, kMarkerSchluessel, 0) != 0; }

namespace {

bool marker_ist_letzte_sektion(const TIniDatei& ini)
{
    const auto namen = ini.ReadSections();
    return !namen.empty() && ini_namen_gleich(namen.back(), kMarkerSektion);
}

// Copies `von` to `nach` atomically; false when it cannot be read or written.
bool kopieren(const std::string& von, const std::string& nach)
{
    const platform::ReadResult r = platform::read_file(von);
    return r.ok && platform::save_atomic(nach, r.bytes).ok;
}

}  // namespace

void MarkerSetzen(TIniDatei& ini)
{
    if (marker_ist_letzte_sektion(ini) && ini.ReadString(kMarkerSektion, kMarkerSchluessel) == "1")
        return;
    ini.EraseSection(kMarkerSektion);
    ini.WriteInteger(kMarkerSektion, kMarkerSchluessel, 1);
}

void MarkerAmEndeHalten(TIniDatei& ini)
{
    if (HatMarker(ini) && !marker_ist_letzte_sektion(ini))
        MarkerSetzen(ini);
}

BackupErgebnis BackupRegelAnwenden(const std::string& pfad)
{
    BackupErgebnis e;
    const bool eigene = IstEinstellungsdatei(pfad);
    const std::string bak = BackupPfad(pfad);
    const platform::ReadResult r = platform::read_file(pfad);
    if (!r.ok && !r.missing) {
        e.status = BackupStatus::Unlesbar;
        if (!eigene)
            e.meldung = r.error;
        return e;
    }
    if (r.ok) {
        const TIniDatei ini = TIniDatei::AusText(platform::decode_text_file(r.bytes));
        if (HatMarker(ini)) {
            // A failed backup is no reason to stop; an identical one is not rewritten.
            const platform::ReadResult alt = platform::read_file(bak);
            if (!alt.ok || alt.bytes != r.bytes)
                platform::save_atomic(bak, r.bytes);
            e.status = BackupStatus::Gesund;
            return e;
        }
    }
    // A file the user chose that is not there is not made up from a backup.
    if (!eigene && !r.ok)
        return e;
    // A damaged file that stays as it is (no backup, or none could be put in
    // its place); for a file the user chose that is said, as the values read
    // from it may be incomplete.
    auto beschaedigt = [&] {
        e.status = eigene ? BackupStatus::BeschaedigtOhneBackup : BackupStatus::BeschaedigtGemeldet;
        if (!eigene)
            e.meldung = "Die Datei \"" + pfad +
                        "\" ist unvollständig oder beschädigt (der Abschnitt \"Check\" fehlt).\r"
                        "Die gelesenen Werte können unvollständig sein.";
        return e;
    };
    if (!platform::file_exists(bak))
        return r.ok ? beschaedigt() : e;
    // Keep the damaged file for inspection, then put the backup in its place.
    if (r.ok && !platform::save_atomic(BeschaedigtPfad(pfad), r.bytes).ok)
        return beschaedigt();  // never destroy what cannot be kept
    if (!kopieren(bak, pfad))
        return r.ok ? beschaedigt() : e;
    e.status = BackupStatus::Wiederhergestellt;
    // The values now come from the backup, not from what the user's file held.
    if (!eigene)
        e.meldung = "Die Datei \"" + pfad +
                    "\" war unvollständig oder beschädigt (der Abschnitt \"Check\" fehlte) und wurde aus der "
                    "Sicherungskopie \"" + bak + "\" wiederhergestellt.\rDie beschädigte Datei liegt unter \"" +
                    BeschaedigtPfad(pfad) + "\".";
    return e;
}

WerteDatei WerteDateiOeffnen(const std::string& pfad, std::string_view sektions_name)
{
    WerteDatei w;
    w.backup = BackupRegelAnwenden(pfad);
    w.ini = TIniDatei(pfad);
    w.sektion = WerteSektionsName(sektions_name);
    w.vorhanden = w.ini.ReadBool(w.sektion, kSektionVorhanden, false);
    return w;
}

platform::SaveResult WerteDateiSchreiben(const std::string& pfad, std::string_view sektions_name,
                                         const std::function<void(TIniDatei&, const std::string&)>& werte)
{
    // A file that exists but cannot be read is not written (UpdateFile says why).
    TIniDatei ini(pfad);
    if (!ini.LeseFehler().empty())
        return ini.UpdateFile();
    const std::string sektion = WerteSektionsName(sektions_name);
    ini.WriteInteger(sektion, kSektionVorhanden, 1);
    if (werte)
        werte(ini, sektion);
    MarkerSetzen(ini);
    return ini.UpdateFile();
}
