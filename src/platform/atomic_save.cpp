#include "platform/atomic_save.hpp"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::string folder_of(const std::string& path)
{
    const auto pos = path.rfind('/');
    if (pos == std::string::npos)
        return ".";
    if (pos == 0)
        return "/";
    return path.substr(0, pos);
}

std::string name_of(const std::string& path)
{
    const auto pos = path.rfind('/');
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

SaveResult failed(const std::string& path, int errnum)
{
    SaveResult r;
    r.ok = false;
    r.reason = error_text(errnum);
    r.error = "Die Datei \"" + path + "\" konnte nicht gespeichert werden: " + r.reason + ".";
    return r;
}

// Whether an existing file may not be written by this process: its own
// protection, which replacing it by a rename (a right of its folder) would
// step over. Another user's process asks the system (mode bits as they
// apply to it, access lists, capabilities); the system lets root write
// anything, so for root the owner's write bit counts: a file whose owner
// may not write it was marked read-only on purpose.
bool write_protected(const std::string& path, const struct stat& st)
{
    if (::geteuid() == 0)
        return (st.st_mode & S_IWUSR) == 0;
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0)
        return false;
    return errno == EACCES || errno == EPERM;
}

// The file a save writes: `path` itself or, when `path` is a symbolic link,
// the end of the chain of links it starts, also when nothing is there yet
// (a link to a file not written so far: the file is created there and the
// link stays a link). A relative link target counts from the link's folder.
// False with ELOOP for a chain of more than 40 links (a loop).
bool follow_links(std::string& path, int& errnum)
{
    for (int n = 0; n < 40; ++n) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        std::error_code ec;
        const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
        if (ec) {
            errnum = ec.value();
            return false;
        }
        path = target.is_absolute() ? target.string() : folder_of(path) + "/" + target.string();
    }
    errnum = ELOOP;
    return false;
}

mode_t current_umask()
{
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
}

}  // namespace

std::string error_text(int errnum)
{
    // Every error number of the system has a German text of its own: the
    // system's texts follow the desktop's language (English under LANG=C).
    switch (errnum) {
    case EPERM: return "Zugriff verweigert";
    case ENOENT: return "Der Ordner oder die Datei existiert nicht";
    case ESRCH: return "Der Prozess existiert nicht";
    case EINTR: return "Der Systemaufruf wurde unterbrochen";
    case EIO: return "Ein-/Ausgabefehler";
    case ENXIO: return "Das Gerät oder die Adresse existiert nicht";
    case E2BIG: return "Die Argumentliste ist zu lang";
    case ENOEXEC: return "Das Programmformat ist ungültig";
    case EBADF: return "Ungültiger Dateideskriptor";
    case ECHILD: return "Es gibt keinen Kindprozess";
    case EAGAIN: return "Die Ressource ist vorübergehend nicht verfügbar";
    case ENOMEM: return "Nicht genügend Arbeitsspeicher";
    case EACCES: return "Zugriff verweigert";
    case EFAULT: return "Ungültige Adresse";
#ifdef ENOTBLK
    case ENOTBLK: return "Ein Blockgerät ist erforderlich";
#endif
    case EBUSY: return "Das Gerät oder die Ressource ist belegt";
    case EEXIST: return "Die Datei existiert bereits";
    case EXDEV: return "Ungültige Verknüpfung zwischen verschiedenen Datenträgern";
    case ENODEV: return "Das Gerät existiert nicht";
    case ENOTDIR: return "Ein Teil des Pfades ist kein Ordner";
    case EISDIR: return "Der Pfad ist ein Ordner";
    case EINVAL: return "Ungültiges Argument";
    case ENFILE: return "Im System sind zu viele Dateien geöffnet";
    case EMFILE: return "Das Programm hat zu viele Dateien geöffnet";
    case ENOTTY: return "Unpassende Steuerfunktion für das Gerät";
    case ETXTBSY: return "Die Programmdatei wird gerade benutzt";
    case EFBIG: return "Die Datei ist zu groß";
    case ENOSPC: return "Auf dem Datenträger ist kein Platz mehr";
    case ESPIPE: return "Unzulässiges Positionieren in der Datei";
    case EROFS: return "Der Datenträger ist schreibgeschützt";
    case EMLINK: return "Zu viele Verknüpfungen";
    case EPIPE: return "Die Verbindung zum lesenden Prozess ist unterbrochen";
    case EDOM: return "Das Argument liegt außerhalb des Definitionsbereichs";
    case ERANGE: return "Das Ergebnis liegt außerhalb des Wertebereichs";
    case EDEADLK: return "Eine Verklemmung beim Sperren wurde vermieden";
    case ENAMETOOLONG: return "Der Dateiname ist zu lang";
    case ENOLCK: return "Keine Sperren verfügbar";
    case ENOSYS: return "Die Funktion ist nicht implementiert";
    case ENOTEMPTY: return "Der Ordner ist nicht leer";
    case ELOOP: return "Zu viele Ebenen symbolischer Verknüpfungen";
    case ENOMSG: return "Keine Nachricht der gewünschten Art";
    case EIDRM: return "Die Kennung wurde entfernt";
#ifdef ECHRNG
    case ECHRNG: return "Die Kanalnummer liegt außerhalb des gültigen Bereichs";
    case EL2NSYNC: return "Ebene 2 ist nicht synchronisiert";
    case EL3HLT: return "Ebene 3 ist angehalten";
    case EL3RST: return "Ebene 3 wurde zurückgesetzt";
    case ELNRNG: return "Die Verbindungsnummer liegt außerhalb des gültigen Bereichs";
    case EUNATCH: return "Der Protokolltreiber ist nicht angebunden";
    case ENOCSI: return "Keine CSI-Struktur verfügbar";
    case EL2HLT: return "Ebene 2 ist angehalten";
    case EBADE: return "Ungültiger Austausch";
    case EBADR: return "Ungültiger Anforderungsdeskriptor";
    case EXFULL: return "Der Austausch ist voll";
    case ENOANO: return "Keine Anode";
    case EBADRQC: return "Ungültiger Anforderungscode";
    case EBADSLT: return "Ungültiger Steckplatz";
    case EBFONT: return "Die Schriftdatei hat ein ungültiges Format";
#endif
#ifdef ENOSTR
    case ENOSTR: return "Das Gerät ist kein Datenstrom";
    case ENODATA: return "Keine Daten verfügbar";
    case ETIME: return "Der Zeitgeber ist abgelaufen";
    case ENOSR: return "Keine Datenstrom-Ressourcen mehr";
#endif
#ifdef ENONET
    case ENONET: return "Der Rechner ist nicht im Netzwerk";
    case ENOPKG: return "Das Paket ist nicht installiert";
#endif
    case EREMOTE: return "Das Objekt liegt auf einem entfernten Rechner";
    case ENOLINK: return "Die Verbindung wurde getrennt";
#ifdef EADV
    case EADV: return "Fehler beim Ankündigen";
    case ESRMNT: return "Fehler beim Einhängen (Srmount)";
    case ECOMM: return "Übertragungsfehler beim Senden";
#endif
    case EPROTO: return "Protokollfehler";
    case EMULTIHOP: return "Verbindung über mehrere Rechner versucht";
#ifdef EDOTDOT
    case EDOTDOT: return "RFS-spezifischer Fehler";
#endif
    case EBADMSG: return "Ungültige Nachricht";
    case EOVERFLOW: return "Der Wert ist zu groß für den Datentyp";
#ifdef ENOTUNIQ
    case ENOTUNIQ: return "Der Name ist im Netzwerk nicht eindeutig";
    case EBADFD: return "Der Dateideskriptor ist in einem ungültigen Zustand";
    case EREMCHG: return "Die entfernte Adresse hat sich geändert";
    case ELIBACC: return "Auf eine benötigte gemeinsame Bibliothek kann nicht zugegriffen werden";
    case ELIBBAD: return "Eine gemeinsame Bibliothek ist beschädigt";
    case ELIBSCN: return "Der .lib-Abschnitt in a.out ist beschädigt";
    case ELIBMAX: return "Es sollen zu viele gemeinsame Bibliotheken eingebunden werden";
    case ELIBEXEC: return "Eine gemeinsame Bibliothek kann nicht direkt ausgeführt werden";
#endif
    case EILSEQ: return "Ungültiges oder unvollständiges Mehrbyte- oder Breitzeichen";
#ifdef ERESTART
    case ERESTART: return "Der unterbrochene Systemaufruf sollte neu gestartet werden";
    case ESTRPIPE: return "Fehler in der Datenstrom-Leitung";
#endif
    case EUSERS: return "Zu viele Benutzer";
    case ENOTSOCK: return "Socket-Operation auf etwas, das kein Socket ist";
    case EDESTADDRREQ: return "Eine Zieladresse ist erforderlich";
    case EMSGSIZE: return "Die Nachricht ist zu lang";
    case EPROTOTYPE: return "Das Protokoll passt nicht zum Socket-Typ";
    case ENOPROTOOPT: return "Das Protokoll ist nicht verfügbar";
    case EPROTONOSUPPORT: return "Das Protokoll wird nicht unterstützt";
    case ESOCKTNOSUPPORT: return "Der Socket-Typ wird nicht unterstützt";
    case EOPNOTSUPP: return "Die Operation wird nicht unterstützt";
    case EPFNOSUPPORT: return "Die Protokollfamilie wird nicht unterstützt";
    case EAFNOSUPPORT: return "Die Adressfamilie wird vom Protokoll nicht unterstützt";
    case EADDRINUSE: return "Die Adresse wird bereits verwendet";
    case EADDRNOTAVAIL: return "Die angeforderte Adresse kann nicht zugewiesen werden";
    case ENETDOWN: return "Das Netzwerk ist ausgefallen";
    case ENETUNREACH: return "Das Netzwerk ist nicht erreichbar";
    case ENETRESET: return "Das Netzwerk hat die Verbindung beim Zurücksetzen abgebrochen";
    case ECONNABORTED: return "Die Verbindung wurde vom eigenen Rechner abgebrochen";
    case ECONNRESET: return "Die Verbindung wurde von der Gegenstelle zurückgesetzt";
    case ENOBUFS: return "Kein Pufferspeicher verfügbar";
    case EISCONN: return "Der Endpunkt ist bereits verbunden";
    case ENOTCONN: return "Der Endpunkt ist nicht verbunden";
    case ESHUTDOWN: return "Nach dem Schließen des Endpunkts kann nicht mehr gesendet werden";
    case ETOOMANYREFS: return "Zu viele Verweise";
    case ETIMEDOUT: return "Die Zeit für die Verbindung ist abgelaufen";
    case ECONNREFUSED: return "Die Verbindung wurde abgelehnt";
    case EHOSTDOWN: return "Der Zielrechner ist nicht in Betrieb";
    case EHOSTUNREACH: return "Der Zielrechner ist nicht erreichbar";
    case EALREADY: return "Die Operation ist bereits im Gange";
    case EINPROGRESS: return "Die Operation ist jetzt im Gange";
    case ESTALE: return "Der Dateiverweis ist veraltet";
#ifdef EUCLEAN
    case EUCLEAN: return "Die Struktur muss bereinigt werden";
    case ENOTNAM: return "Keine XENIX-Datei eines benannten Typs";
    case ENAVAIL: return "Keine XENIX-Semaphore verfügbar";
    case EISNAM: return "Die Datei ist eine Datei eines benannten Typs";
    case EREMOTEIO: return "Ein-/Ausgabefehler auf dem entfernten Rechner";
#endif
    case EDQUOT: return "Das Speicherkontingent ist erschöpft";
#ifdef ENOMEDIUM
    case ENOMEDIUM: return "Kein Datenträger eingelegt";
    case EMEDIUMTYPE: return "Falscher Datenträgertyp";
#endif
    case ECANCELED: return "Die Operation wurde abgebrochen";
#ifdef ENOKEY
    case ENOKEY: return "Der benötigte Schlüssel ist nicht verfügbar";
    case EKEYEXPIRED: return "Der Schlüssel ist abgelaufen";
    case EKEYREVOKED: return "Der Schlüssel wurde widerrufen";
    case EKEYREJECTED: return "Der Schlüssel wurde vom Dienst abgewiesen";
#endif
    case EOWNERDEAD: return "Der Besitzer der Sperre ist beendet";
    case ENOTRECOVERABLE: return "Der Zustand kann nicht wiederhergestellt werden";
#ifdef ERFKILL
    case ERFKILL: return "Wegen einer Funksperre (RF-kill) nicht möglich";
#endif
#ifdef EHWPOISON
    case EHWPOISON: return "Die Speicherseite hat einen Hardwarefehler";
#endif
    default:
        // No system error the program knows: its number alone, never the
        // system's text in whatever language.
        return "Systemfehler " + std::to_string(errnum);
    }
}

namespace {

// Temporary files of a target are named ".<name>.tmp-XXXXXX" in its folder.
std::string temp_prefix(const std::string& name) { return "." + name + ".tmp-"; }

bool is_temp_of(const char* entry, const std::string& prefix)
{
    const std::size_t n = std::strlen(entry);
    if (n != prefix.size() + 6 || std::strncmp(entry, prefix.c_str(), prefix.size()) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < n; ++i)
        if (!std::isalnum(static_cast<unsigned char>(entry[i])))
            return false;
    return true;
}

// Removes the temporary files of this target that a killed save left behind.
// A running save holds a lock on its temporary file until the rename; the
// lock ends with the process, so a file whose lock can be taken is stale.
void remove_stale_temps(const std::string& folder, const std::string& name)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const std::string prefix = temp_prefix(name);
    while (const dirent* e = ::readdir(dir)) {
        if (!is_temp_of(e->d_name, prefix))
            continue;
        // Write-only or read-only, as the target's permissions allow (the
        // temporary file has them).
        int fd = ::openat(::dirfd(dir), e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            fd = ::openat(::dirfd(dir), e->d_name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(::dirfd(dir), e->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

std::string random_suffix()
{
    static constexpr char zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static thread_local std::mt19937_64 zufall{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid())};
    std::string r(6, 'X');
    for (char& c : r)
        c = zeichen[zufall() % (sizeof zeichen - 1)];
    return r;
}

bool write_all(int fd, std::string_view bytes, int& errnum)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            errnum = errno;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The temporary file of one save: its descriptor (locked, see
// remove_stale_temps) and, once it has one, its name.
struct TempFile {
    int fd = -1;
    std::string name;
    ~TempFile()
    {
        if (!name.empty())
            ::unlink(name.c_str());
        if (fd >= 0)
            ::close(fd);
    }
};

// Owner, group and permissions the temporary file takes: those of the file
// it replaces, for a new file the process's own and 0666 minus the umask
// (as root, in another user's folder, that folder's owner and group).
struct Attributes {
    mode_t mode = 0;
    bool replaces = false;     // owner and group below are the replaced file's
    bool from_folder = false;  // a new file of root's: the folder's, where it can
    uid_t uid = 0;
    gid_t gid = 0;
};

// Gives the temporary file the owner and group of the file it replaces.
// Root may give a file away and does: a user's file saved by root would
// otherwise become root's, and the user's next save would be refused as
// write-protected; when the system does not let root keep them, the save
// fails and the old file stays. Any other user keeps at most the group
// (one of the user's own groups); the file becomes that user's, as with
// every program that saves by a rename. Before the permissions are set:
// a change of owner clears the set-user-ID and set-group-ID bits.
bool keep_owner(int fd, const Attributes& a, int& errnum)
{
    if (a.from_folder) {
        // A new file root writes into a user's folder (the user's settings,
        // backup or data folder) is the user's, as the files beside it, so
        // the user may replace it later; where the file system keeps no
        // owners it stays root's.
        [[maybe_unused]] const int r = ::fchown(fd, a.uid, a.gid);
        return true;
    }
    if (!a.replaces)
        return true;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        errnum = errno;
        return false;
    }
    if ((st.st_uid == a.uid && st.st_gid == a.gid) || ::fchown(fd, a.uid, a.gid) == 0)
        return true;
    if (::geteuid() == 0) {
        errnum = errno;
        return false;
    }
    if (st.st_gid != a.gid) {
        // Kept where the user is a member of it, else the user's own.
        [[maybe_unused]] const int r = ::fchown(fd, static_cast<uid_t>(-1), a.gid);
    }
    return true;
}

// Writes the bytes into a new temporary file in `folder` with the
// attributes `a`, flushed to disk, and gives it a name beside the target.
// Where the file system allows it the file has no name while it is written,
// so a save killed then leaves nothing behind; otherwise it is named from
// the start.
bool write_temp(const std::string& folder, const std::string& prefix, std::string_view bytes, const Attributes& a,
                TempFile& t, int& errnum)
{
    auto fill = [&] {
        if (::flock(t.fd, LOCK_EX) != 0) {
            errnum = errno;
            return false;
        }
        if (!keep_owner(t.fd, a, errnum))
            return false;
        if (::fchmod(t.fd, a.mode) != 0) {
            errnum = errno;
            return false;
        }
        if (!write_all(t.fd, bytes, errnum))
            return false;
        if (::fsync(t.fd) != 0) {
            errnum = errno;
            return false;
        }
        return true;
    };
#ifdef O_TMPFILE
    t.fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (t.fd >= 0) {
        if (!fill())
            return false;
        const std::string proc = "/proc/self/fd/" + std::to_string(t.fd);
        for (int versuch = 0; versuch < 100; ++versuch) {
            const std::string name = folder + "/" + prefix + random_suffix();
            if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                t.name = name;
                return true;
            }
            if (errno != EEXIST)
                break;
        }
        // No way to name it (no /proc): write a named file instead.
        ::close(t.fd);
        t.fd = -1;
    }
#endif
    t.name = folder + "/" + prefix + "XXXXXX";
    t.fd = ::mkostemp(t.name.data(), O_CLOEXEC);
    if (t.fd < 0) {
        errnum = errno;
        t.name.clear();
        return false;
    }
    return fill();
}

}  // namespace

SaveResult save_atomic(const std::string& path_in, std::string_view bytes)
{
    if (path_in.empty())
        return failed(path_in, ENOENT);
    // A symbolic link stays; the file it points to gets the data.
    std::string path = path_in;
    if (int errnum = 0; !follow_links(path, errnum))
        return failed(path_in, errnum);
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        return failed(path_in, EISDIR);
    if (exists && write_protected(path, st)) {
        SaveResult r;
        r.ok = false;
        r.error = "Die Datei \"" + path_in + "\" ist schreibgeschützt und bleibt unverändert.";
        r.reason = "Die Datei ist schreibgeschützt";
        return r;
    }

    const std::string folder = folder_of(path);
    const std::string name = name_of(path);
    remove_stale_temps(folder, name);

    Attributes a;
    a.mode = exists ? (st.st_mode & 07777) : (0666 & ~current_umask());
    a.replaces = exists;
    a.uid = st.st_uid;
    a.gid = st.st_gid;
    if (struct stat ordner {}; !exists && ::geteuid() == 0 && ::stat(folder.c_str(), &ordner) == 0 &&
                               ordner.st_uid != 0) {
        a.from_folder = true;
        a.uid = ordner.st_uid;
        a.gid = ordner.st_gid;
    }
    TempFile t;
    int errnum = 0;
    if (!write_temp(folder, temp_prefix(name), bytes, a, t, errnum))
        return failed(path_in, errnum);
    if (::rename(t.name.c_str(), path.c_str()) != 0)
        return failed(path_in, errno);
    t.name.clear();  // it is the target now
    // Make the rename itself durable; a failure here changes nothing visible.
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return {};
}

ReadResult read_file(const std::string& path, std::size_t max_bytes)
{
    ReadResult r;
    auto fail = [&](int errnum) {
        r.ok = false;
        r.missing = errnum == ENOENT;
        r.reason = error_text(errnum);
        r.error = "Die Datei \"" + path + "\" konnte nicht gelesen werden: " + r.reason + ".";
        return r;
    };
    // O_NONBLOCK: opening a named pipe must not wait for a writer; a regular
    // file reads the same with or without it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return fail(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        return fail(e);
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return fail(EISDIR);
    }
    if (!S_ISREG(st.st_mode)) {  // a pipe or a device: nothing to read a file from
        ::close(fd);
        fail(EINVAL);
        r.reason = "Das ist keine gewöhnliche Datei";
        r.error = "Die Datei \"" + path + "\" konnte nicht gelesen werden: " + r.reason + ".";
        return r;
    }
    if (static_cast<std::size_t>(st.st_size) > max_bytes) {
        ::close(fd);
        return fail(EFBIG);
    }
    std::string out;
    out.reserve(static_cast<std::size_t>(st.st_size));  // no growth beyond the file's size
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int e = errno;
            ::close(fd);
            return fail(e);
        }
        if (n == 0)
            break;
        out.append(buf, static_cast<std::size_t>(n));
        if (out.size() > max_bytes) {
            ::close(fd);
            return fail(EFBIG);
        }
    }
    ::close(fd);
    r.ok = true;
    r.bytes = std::move(out);
    return r;
}

bool file_exists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool entry_exists(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0)
        return true;
    return errno != ENOENT && errno != ENOTDIR;
}

}  // namespace platform
