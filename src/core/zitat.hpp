#pragma once
// Input quoted in a message (a name line, a vehicle name) cut to a readable
// length, so that a line of thousands of characters does not fill the
// screen with one message box.

#include <cstddef>
#include <string>
#include <string_view>

// Characters of a quote kept before it is cut.
inline constexpr std::size_t kZitatZeichen = 60;

// `text` itself when it has at most `zeichen` characters (UTF-8 code points),
// else its first `zeichen` characters followed by "…". The cut never falls
// inside a character's byte sequence.
inline std::string ZitatKuerzen(std::string_view text, std::size_t zeichen = kZitatZeichen)
{
    std::size_t gezaehlt = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A byte that does not continue a character starts the next one.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && gezaehlt++ == zeichen)
            return std::string(text.substr(0, i)) + "…";
    }
    return std::string(text);
}
