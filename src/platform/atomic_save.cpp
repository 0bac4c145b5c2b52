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
    r.error = "Die Datei \"" + path + "\" konnte nicht gespeichert werden: " + error_text(errnum) + ".";
    return r;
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
    switch (errnum) {
    case ENOENT:
        return "Der Ordner oder die Datei existiert nicht";
    case ENOTDIR:
        return "Ein Teil des Pfades ist kein Ordner";
    case EACCES:
    case EPERM:
        return "Zugriff verweigert";
    case EISDIR:
        return "Der Pfad ist ein Ordner";
    case ENOSPC:
        return "Auf dem Datenträger ist kein Platz mehr";
    case EDQUOT:
        return "Das Speicherkontingent ist erschöpft";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt";
    case ENAMETOOLONG:
        return "Der Dateiname ist zu lang";
    case EFBIG:
        return "Die Datei ist zu groß";
    case EIO:
        return "Ein-/Ausgabefehler";
    default:
        return "Systemfehler " + std::to_string(errnum) + " (" + std::strerror(errnum) + ")";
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

// Writes the bytes into a new temporary file in `folder` with `mode`, flushed
// to disk, and gives it a name beside the target. Where the file system
// allows it the file has no name while it is written, so a save killed then
// leaves nothing behind; otherwise it is named from the start.
bool write_temp(const std::string& folder, const std::string& prefix, std::string_view bytes, mode_t mode,
                TempFile& t, int& errnum)
{
    auto fill = [&] {
        if (::flock(t.fd, LOCK_EX) != 0 || ::fchmod(t.fd, mode) != 0) {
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
    std::string path = path_in;
    // Follow a symbolic link, so the link stays and its target gets the data.
    {
        std::error_code ec;
        if (std::filesystem::is_symlink(path, ec)) {
            auto target = std::filesystem::canonical(path, ec);
            if (!ec)
                path = target.string();
        }
    }
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        return failed(path_in, EISDIR);

    const std::string folder = folder_of(path);
    const std::string name = name_of(path);
    remove_stale_temps(folder, name);

    const mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~current_umask());
    TempFile t;
    int errnum = 0;
    if (!write_temp(folder, temp_prefix(name), bytes, mode, t, errnum))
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

}  // namespace platform
