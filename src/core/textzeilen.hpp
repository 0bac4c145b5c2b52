#pragma once
// Splitting a multi-line text (a chart title, a style sheet) into lines.

#include <cstddef>
#include <string>
#include <vector>

// The lines of `text`, split at CR LF, LF or a lone CR; an empty last line
// (after a final line break) is left out.
inline std::vector<std::string> TextZeilen(const std::string& text)
{
    std::vector<std::string> z;
    std::string akt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            z.push_back(akt);
            akt.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            akt += c;
        }
    }
    if (!akt.empty())
        z.push_back(akt);
    return z;
}
