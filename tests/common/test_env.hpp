#pragma once
#include <string>

namespace testenv {
// Creates a fresh temporary folder and points HOME, the XDG folders,
// XDG_RUNTIME_DIR and TMPDIR into it; it is removed when the test program
// ends. Called by the test mains before any test runs.
void isolate_home();
// The temporary home folder made by isolate_home().
const std::string& home();
// A new empty folder below the temporary home, for one test.
std::string make_temp_dir(const std::string& hint = "t");
// The bytes of a file (empty when it cannot be read).
std::string read_file(const std::string& path);
// Writes bytes to a file as they are.
void write_file(const std::string& path, const std::string& bytes);
}
