#pragma once
// The style sheet that every HTML export embeds, and the text work of its
// editor. Qt-free; the editor window is stylesheet_dialog.hpp.
//
// CSSVorgabe starts as the built-in text; CSSInitialisieren replaces it with
// the user's file "CSS-Vorgabe.css" in the settings folder when that exists.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/atomic_save.hpp"

// The current style sheet text (program-wide).
extern std::string CSSVorgabe;

// The built-in style sheet: 18 rules, one declaration per line after a tab,
// lines separated by CR; the last rule on one line without a closing
// semicolon or line break.
const std::string& CSSEingebaut();

// EinstellungsOrdner() + "CSS-Vorgabe.css".
std::string CSSBenutzerdatei();

// The user's style sheet file as text with its lines joined by CR LF (a
// line break after each line), or nothing when the file does not exist or
// cannot be read. The text is well-formed UTF-8: a file that starts with a
// byte-order mark is read as UTF-8 (the mark removed, a byte that fits no
// sequence replaced by U+FFFD), any other as UTF-8 when it is well-formed,
// else as Windows-1252.
bool CSSDateiLesen(const std::string& pfad, std::string& text);

// The largest style sheet file that is read (16 MiB).
inline constexpr std::size_t kCSSGroessteDatei = 16u << 20;

// Writes a style sheet text to a file (UTF-8, atomically), so that
// CSSDateiLesen gives it back: a text that starts with U+FEFF gets a
// byte-order mark in front, which the reader removes; a file that would
// exceed kCSSGroessteDatei is not written (the old file stays).
platform::SaveResult CSSDateiSchreiben(const std::string& pfad, const std::string& text);

// Start-up: CSSVorgabe := the built-in text, or the user's file when it exists.
void CSSInitialisieren();

// "Einrücken": puts every "{" and "}" (except one in the very first place)
// on a line of its own, trims every line, indents the lines inside braces by
// two blanks per level and drops empty lines. Returns the lines.
std::vector<std::string> CSSEinruecken(const std::string& text);

// The frame of the documents that embed a style sheet (the preview and the
// vehicle listing): document type, head, the style sheet, "<body>", each
// line ending in CR LF; and "</body>", "</html>", likewise.
void CSSDokumentKopf(std::string& s, const std::string& css);
void CSSDokumentFuss(std::string& s);

// The preview document "demo.html": frame lines, the style sheet, the
// tables of the first vehicle, closing lines; lines end in CR LF. UTF-8,
// declared as such.
std::string CSSVorschauText(const std::string& css, const std::string& zorbel_html);

// TempOrdner() + "demo.html".
std::string CSSVorschauDatei();

// Supplies the tables of the first vehicle for the preview; set by the
// vehicle module. Without it the preview shows the style sheet only.
std::function<std::string()>& CSSVorschauZorbel();
