#pragma once
// TIniDatei: an INI file held whole in memory, read on construction and
// written back whole by UpdateFile().
//
// - Section and key names are matched without regard to case (ASCII letters
//   and the Latin-1 letters such as Ä/ä).
// - Everything not touched is kept byte for byte: comments (";" or "#"),
//   blank lines, unknown keys and sections, the spacing around "=", the line
//   endings and a missing final line break. A file that is read and written
//   back without changes is written back identically.
// - A key that is written again keeps its place and its spelling; a new key
//   goes after the last key of its section, a new section to the end of the
//   file (after a blank line). Writing a key with the value it already has
//   changes nothing.
// - Values are raw text: ReadString gives the text after the first "=" with
//   surrounding blanks removed. Line breaks in a written value become blanks.
// - On disk: Windows-1252, unless the file starts with the UTF-8 byte-order
//   mark, in which case it is UTF-8 and stays so. In memory: UTF-8. A file
//   that holds a character Windows-1252 has no byte for ("Δv", "→") is
//   written as UTF-8 with byte-order mark instead of losing that character.
// - Line breaks: CR LF and LF are both read. New lines take the line break of
//   the file's first line; a new file or one without line breaks gets CR LF,
//   as the Windows files users exchange.
// - Numbers never depend on the process locale: integers are decimal,
//   floating-point numbers use the German decimal comma ("28,8", "5,976E24"),
//   Booleans "1" and "0".
//
// If the file exists but cannot be read (no permission, a folder, too big),
// the object starts empty, LeseFehler() tells why, and UpdateFile() refuses
// to write, so an unreadable file is never replaced by a nearly empty one.
//
// Memory: the text itself plus an index of about 6 bytes per section header
// and per key of the section last looked into, so a file never takes more
// than four times its size (Windows-1252 letters such as "€" take up to three
// bytes in memory); lookups, ReadSections and ReadSection take a bounded
// number of name comparisons per name (hashing), however large the file. A
// text above 2 GB is refused as too big.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/atomic_save.hpp"

class TIniDatei {
public:
    // An empty file without a path (UpdateFile fails until SetFileName).
    TIniDatei();
    // Reads `pfad`; a missing file gives an empty INI file for that path.
    explicit TIniDatei(std::string pfad);

    // An INI file from UTF-8 text (tests, data pasted by the user); the
    // string overload takes the text over without a copy.
    static TIniDatei AusText(std::string_view text);
    static TIniDatei AusText(std::string&& text);
    static TIniDatei AusText(const char* text) { return AusText(std::string_view(text)); }

    const std::string& FileName() const { return pfad_; }
    void SetFileName(std::string pfad) { pfad_ = std::move(pfad); }
    // True when the file existed when it was read.
    bool Vorhanden() const { return vorhanden_; }
    // Why an existing file could not be read (empty when it was read).
    const std::string& LeseFehler() const { return lesefehler_; }

    std::string ReadString(std::string_view section, std::string_view key, std::string_view vorgabe = {}) const;
    // True when the key exists; `wert` then holds its value (one lookup where
    // ValueExists and ReadString take two).
    bool ReadValue(std::string_view section, std::string_view key, std::string& wert) const;
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // Decimal integer (optional sign, blanks around allowed; "$1F" and "0x1F"
    // read as hexadecimal); anything else, or a value beyond the int range,
    // gives the default.
    int ReadInteger(std::string_view section, std::string_view key, int vorgabe) const;
    void WriteInteger(std::string_view section, std::string_view key, long long value);

    // German number with decimal comma ("28,8", "-1,5E-3"), also "NaN", "INF"
    // and "-INF"; with `punkt_erlaubt` a decimal point is accepted as well.
    // Anything else gives the default.
    double ReadFloat(std::string_view section, std::string_view key, double vorgabe, bool punkt_erlaubt = false) const;
    // Written as the general German float text (up to 15 significant digits).
    void WriteFloat(std::string_view section, std::string_view key, double value);

    // An integer other than 0 is true; a missing or non-integer value gives the
    // default. Written as "1" or "0".
    bool ReadBool(std::string_view section, std::string_view key, bool vorgabe) const;
    void WriteBool(std::string_view section, std::string_view key, bool value);

    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view key) const;
    // Keys of a section in file order (each name once, as first spelled).
    std::vector<std::string> ReadSection(std::string_view section) const;
    // Names of all sections in file order (each name once).
    std::vector<std::string> ReadSections() const;
    // Key and value pairs of a section in file order.
    std::vector<std::pair<std::string, std::string>> ReadSectionValues(std::string_view section) const;

    // Removes every section of that name with all its lines.
    void EraseSection(std::string_view section);
    // Removes every line of that key in the section.
    void DeleteKey(std::string_view section, std::string_view key);

    // The whole file as UTF-8 text, and as the bytes that UpdateFile writes.
    std::string Text() const;
    std::string Bytes() const;
    // Whether the file was read as (or is to stay) UTF-8 with byte-order mark;
    // Bytes() also writes UTF-8 when the text does not fit Windows-1252.
    bool Utf8() const { return utf8_; }
    void SetUtf8(bool utf8) { utf8_ = utf8; }

    // Writes the file back atomically. Fails (with a German error text) when
    // there is no path, the file could not be read before ("Die Datei … konnte
    // nicht gespeichert werden: Der Pfad ist ein Ordner."), it would be larger
    // than the 64 MiB the reader takes, or the write fails; the file on disk
    // is then unchanged.
    platform::SaveResult UpdateFile() const;

private:
    enum class Art { Sonstige, Sektion, Eintrag };
    // One line of text_: its text is [anfang, ende), the next line starts at
    // `naechste` (ende plus the line break).
    struct Zeile {
        std::size_t anfang = 0, ende = 0, naechste = 0;
    };
    // What a line holds: section name or key, value (views into text_).
    struct Inhalt {
        Art art = Art::Sonstige;
        std::string_view name, wert;
    };
    // Names to the start of their first line: open addressing over
    // offset + 1 (0 marks a free place), at most three quarters full.
    struct Namensindex {
        std::vector<std::uint32_t> plaetze;
        std::size_t belegt = 0;
        std::size_t kopf = 0;  // key index: the header of its section
        bool gueltig = false;
    };

    void parse(std::string&& text);
    Zeile zeile_bei(std::size_t anfang) const;
    Inhalt inhalt(const Zeile& z) const;
    std::string_view kopfname(std::size_t anfang) const;
    std::string_view schluesselname(std::size_t anfang) const;
    // Start of the first header of `section`, or npos.
    std::size_t find_section(std::string_view section) const;
    // Start of the line after the section whose header starts at `kopf`.
    std::size_t section_end(std::size_t kopf) const;
    // Start of the first entry of `key` in that section, or npos.
    std::size_t find_key(std::size_t kopf, std::string_view key) const;
    bool find_entry(std::string_view section, std::string_view key, Inhalt& in) const;
    // Indexes the lines of kind `art` in [von, bis) by name: the section
    // headers (Art::Sektion) or the keys of one section (Art::Eintrag).
    void index_aufbauen(Namensindex& ix, std::size_t von, std::size_t bis, Art art) const;
    void sektionen_aufbauen() const;
    void schluessel_aufbauen(std::size_t kopf) const;
    std::string neue_zeilenende() const;
    // Replaces `laenge` bytes at `pos` and moves the indexes behind them.
    // False (nothing changed) when the text would grow beyond its limit.
    bool ersetzen(std::size_t pos, std::size_t laenge, std::string_view neu);
    // Removes the lines of [von, bis) for which weg(inhalt) is true (called
    // once per line, in order).
    template <typename Weg>
    void zeilen_entfernen(std::size_t von, std::size_t bis, Weg weg);
    // Forgets both indexes after lines were removed.
    void index_verwerfen();

    std::string pfad_;
    std::string text_;  // the whole file as UTF-8, line breaks included
    mutable Namensindex sektionen_;
    mutable Namensindex schluessel_;
    bool utf8_ = false;
    bool vorhanden_ = false;
    std::string lesefehler_;
    std::string lesegrund_;  // its reason alone, for the message of a refused save
};

// Case-insensitive comparison of section and key names (ASCII and Latin-1).
bool ini_namen_gleich(std::string_view a, std::string_view b);

// How many name comparisons the INI module has made in this thread so far;
// tests use it to show that lookups and listings stay linear.
std::uint64_t ini_namensvergleiche();
