#pragma once
// Windows-1252 <-> UTF-8 conversion for the text files the program shares
// with users of its Windows predecessor (INI-layout files, stage lists).
//
// All 256 byte values convert. The five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control characters
// of the same number (U+0081 ...), so any byte sequence survives a round trip
// cp1252 -> UTF-8 -> cp1252 unchanged. On the way back, characters that
// Windows-1252 cannot hold, and invalid UTF-8, become '?'.

#include <string>
#include <string_view>

namespace platform {

// Windows-1252 bytes -> UTF-8 text.
std::string cp1252_to_utf8(std::string_view bytes);

// UTF-8 text -> Windows-1252 bytes; unrepresentable characters become '?'.
std::string utf8_to_cp1252(std::string_view text);

// True when every character of the UTF-8 text has a Windows-1252 byte (and the
// text is valid UTF-8), so utf8_to_cp1252 loses nothing.
bool cp1252_darstellbar(std::string_view text);

// Bytes of a text file -> UTF-8 text: a file that starts with the UTF-8
// byte-order mark is taken as UTF-8 (the mark is removed), any other file as
// Windows-1252. `had_bom` (when given) tells which case it was.
std::string decode_text_file(std::string_view bytes, bool* had_bom = nullptr);

// UTF-8 text -> bytes of a text file: with `utf8_bom` the mark followed by the
// UTF-8 text, else Windows-1252.
std::string encode_text_file(std::string_view text, bool utf8_bom);

}  // namespace platform
