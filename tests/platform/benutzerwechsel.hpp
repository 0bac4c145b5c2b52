#pragma once
// A piece of a test run as another user: as the user "nobody" in a child
// process, for what the system lets a user do that it lets root do anyway
// (write a read-only file, keep a file's owner).

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace benutzerwechsel {

inline constexpr uid_t kNobody = 65534;
// The answer of AlsNobody when the process may not become that user.
inline const std::string kKeinWechsel = "kein Benutzerwechsel";

// Runs `tun` in a child process in the working folder `ordner` as the user
// "nobody" -- a process that is root drops to it, with `gruppen` as its
// further groups; one that is not runs as itself -- and returns what `tun`
// answers. The folders above the test's own may be closed to that user:
// `tun` names its files relative to the working folder.
inline std::string AlsNobody(const std::string& ordner, const std::vector<gid_t>& gruppen,
                             const std::function<std::string()>& tun)
{
    int rohr[2];
    if (::pipe(rohr) != 0)
        return "pipe";
    const pid_t kind = ::fork();
    if (kind < 0)
        return "fork";
    if (kind == 0) {
        ::close(rohr[0]);
        std::string antwort;
        if (::chdir(ordner.c_str()) != 0)
            antwort = "chdir";
        else if (::geteuid() == 0 && (::setgroups(gruppen.size(), gruppen.data()) != 0 || ::setgid(kNobody) != 0 ||
                                      ::setuid(kNobody) != 0))
            antwort = kKeinWechsel;
        else if (::geteuid() == 0)
            antwort = "noch root";
        else
            antwort = tun();
        [[maybe_unused]] const ssize_t n = ::write(rohr[1], antwort.data(), antwort.size());
        ::_exit(0);
    }
    ::close(rohr[1]);
    std::string antwort;
    char puffer[512];
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
        antwort.append(puffer, static_cast<std::size_t>(n));
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    return antwort;
}

}  // namespace benutzerwechsel
