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

std::string FreierBeschaedigtPfad(const std::string& pfad)
{
    // Any entry counts as taken: a file, a folder, a link (even a broken one).
    const auto frei = [](const std::string& p) {
        std::error_code ec;
        return fs::symlink_status(p, ec).type() == fs::file_type::not_found;
    };
    const std::string erster = BeschaedigtPfad(pfad);
    if (frei(erster))
        return erster;
    for (int n = 1; n < 1000; ++n) {
        const std::string p = erster + "." + std::to_string(n);
        if (frei(p))
            return p;
    }
    return {};
}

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

bool bytes_haben_marker(const std::string& bytes)
{
    return HatMarker(TIniDatei::AusText(platform::decode_text_file(bytes)));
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
    if (r.ok && bytes_haben_marker(r.bytes)) {
        // A failed backup is no reason to stop; an identical one is not rewritten.
        const platform::ReadResult alt = platform::read_file(bak);
        if (bak != pfad && (!alt.ok || alt.bytes != r.bytes))
            platform::save_atomic(bak, r.bytes);
        e.status = BackupStatus::Gesund;
        return e;
    }
    // A file the user chose that is not there is not made up from a backup.
    if (!eigene && !r.ok)
        return e;
    // A damaged file that stays as it is; for a file the user chose that is
    // said, as the values read from it may be incomplete.
    const std::string beschaedigt_text =
        "Die Datei \"" + pfad + "\" ist unvollständig oder beschädigt (der Abschnitt \"Check\" fehlt).";
    const std::string unvollstaendig = "\rDie gelesenen Werte können unvollständig sein.";
    auto bleibt = [&](BackupStatus status, const std::string& warum) {
        e.status = status;
        if (!eigene)
            e.meldung = beschaedigt_text + warum + unvollstaendig;
        return e;
    };
    const platform::ReadResult b = bak == pfad ? platform::ReadResult{} : platform::read_file(bak);
    if (!b.ok && (b.missing || bak == pfad)) {
        if (!r.ok)
            return e;  // neither file nor backup: nothing to read
        return bleibt(eigene ? BackupStatus::BeschaedigtOhneBackup : BackupStatus::BeschaedigtGemeldet, "");
    }
    // Only a sound backup replaces the file: one without its own marker is
    // as damaged as the file, and putting it in the file's place would lose
    // what the file still holds.
    if (!b.ok || !bytes_haben_marker(b.bytes)) {
        if (!r.ok)
            return e;
        return bleibt(BackupStatus::BackupUnbrauchbar,
                      " Ihre Sicherungskopie \"" + bak + "\" ist ebenfalls beschädigt oder nicht lesbar und wurde "
                      "nicht verwendet.");
    }
    // Keep the damaged file under a name no earlier copy holds, then put
    // the backup in its place; what cannot be kept is not replaced.
    std::string kaputt;
    if (r.ok) {
        kaputt = FreierBeschaedigtPfad(pfad);
        if (kaputt.empty() || !platform::save_atomic(kaputt, r.bytes).ok)
            return bleibt(eigene ? BackupStatus::BeschaedigtOhneBackup : BackupStatus::BeschaedigtGemeldet,
                          " Sie wurde nicht aus der Sicherungskopie \"" + bak +
                              "\" wiederhergestellt, weil keine Kopie der beschädigten Datei angelegt werden "
                              "konnte.");
    }
    if (const platform::SaveResult w = platform::save_atomic(pfad, b.bytes); !w.ok) {
        if (!r.ok)
            return e;
        // The file stays as it was (write-protected, a full disk): the copy
        // made of it for the restore is no copy of anything else.
        std::error_code ec;
        std::filesystem::remove(kaputt, ec);
        return bleibt(eigene ? BackupStatus::BeschaedigtOhneBackup : BackupStatus::BeschaedigtGemeldet,
                      " Sie wurde nicht aus der Sicherungskopie \"" + bak + "\" wiederhergestellt: " + w.reason + ".");
    }
    e.status = BackupStatus::Wiederhergestellt;
    // The values now come from the backup, not from what the user's file held.
    if (!eigene)
        e.meldung = "Die Datei \"" + pfad +
                    "\" war unvollständig oder beschädigt (der Abschnitt \"Check\" fehlte) und wurde aus der "
                    "Sicherungskopie \"" + bak + "\" wiederhergestellt.\rDie beschädigte Datei liegt unter \"" +
                    kaputt + "\".";
    return e;
}

bool WerteSektionVorhanden(const TIniDatei& ini, std::string_view sektions_name)
{
    return ini.ReadBool(WerteSektionsName(sektions_name), kSektionVorhanden, false);
}

WerteDatei WerteDateiOeffnen(const std::string& pfad, std::string_view sektions_name)
{
    WerteDatei w;
    w.backup = BackupRegelAnwenden(pfad);
    w.ini = TIniDatei(pfad);
    w.sektion = WerteSektionsName(sektions_name);
    w.vorhanden = WerteSektionVorhanden(w.ini, w.sektion);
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
