#pragma once
// Whole-file reading and atomic writing.
//
// save_atomic writes the bytes to a temporary file in the target's folder,
// flushes it to disk and renames it over the target, so a crash, a full disk
// or any other failure leaves either the complete old file or the complete
// new one, never a half-written file. A symbolic link as target is followed:
// the file it points to is replaced, or created when it is not there yet
// (its folder must exist), and the link stays. A new file gets the usual
// permissions (0666 minus the umask) and belongs to the process's user; a
// replaced one keeps its own permissions, owner and group: a user's file
// that root saves stays the user's (when the system does not let root keep
// them, the save fails and the old file stays). Another user, who may not
// give a file away, keeps the group where that user is a member of it; the
// file becomes that user's.
// An existing file that may not be written (made read-only) is not
// replaced, although its folder would allow the rename: the save is
// refused with "Die Datei "<path>" ist schreibgeschützt und bleibt
// unverändert." Root, whom the system lets write anything, is refused a
// file whose owner has no write permission.
//
// A save that is killed leaves nothing lasting: where the file system allows
// it, the temporary file has no name until it is complete (a kill before
// that leaves nothing at all); a temporary file that a killed save did leave
// (".<name>.tmp-XXXXXX" beside the target) is removed by the next save of the
// same target. A running save holds a lock on its temporary file, so a save
// of the same target in another process never loses its file.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Outcome of a file operation: ok, or a German error text for the user.
struct SaveResult {
    bool ok = true;
    std::string error;
    // The reason alone, as a sentence without the file's name ("Keine
    // Berechtigung", "Die Datei ist schreibgeschützt"), for a message that
    // names the file already.
    std::string reason;
    explicit operator bool() const { return ok; }
};

// Writes `bytes` to `path` atomically (see above). On failure the old file is
// left as it was, the temporary file is removed and `error` tells why.
SaveResult save_atomic(const std::string& path, std::string_view bytes);

// Reads a whole file. A missing file gives ok = false with `missing` set;
// any other failure (a folder, a pipe or device, no permission, a file over
// `max_bytes`) gives ok = false with a German error text; it never waits.
struct ReadResult {
    bool ok = false;
    bool missing = false;
    std::string bytes;
    std::string error;   // "Die Datei "…" konnte nicht gelesen werden: <reason>."
    std::string reason;  // the reason alone, e.g. "Der Pfad ist ein Ordner"
};
ReadResult read_file(const std::string& path, std::size_t max_bytes = 64u << 20);

// True when `path` names an existing file (or a link to one).
bool file_exists(const std::string& path);

// True when there is anything at `path`: a file, a folder, a link (also one
// whose target is missing, e.g. on a share not mounted), or an entry that
// may not be looked at (a folder on the way without search permission).
bool entry_exists(const std::string& path);

// German text of a system error number, e.g. "Der Ordner existiert nicht".
std::string error_text(int errnum);

}  // namespace platform
