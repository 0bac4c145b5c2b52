#include "platform/atomic_save.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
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

    std::string tmp = folder_of(path) + "/." + name_of(path) + ".tmp-XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        return failed(path_in, errno);

    auto abort_with = [&](int errnum) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return failed(path_in, errnum);
    };

    const mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~current_umask());
    if (::fchmod(fd, mode) != 0)
        return abort_with(errno);

    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return abort_with(errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0)
        return abort_with(errno);
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(tmp.c_str());
        return failed(path_in, e);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int e = errno;
        ::unlink(tmp.c_str());
        return failed(path_in, e);
    }
    // Make the rename itself durable; a failure here changes nothing visible.
    const int dfd = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY);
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
        r.error = "Die Datei \"" + path + "\" konnte nicht gelesen werden: " + error_text(errnum) + ".";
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
        r.error = "Die Datei \"" + path + "\" konnte nicht gelesen werden: Das ist keine gewöhnliche Datei.";
        return r;
    }
    if (static_cast<std::size_t>(st.st_size) > max_bytes) {
        ::close(fd);
        return fail(EFBIG);
    }
    std::string out;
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
