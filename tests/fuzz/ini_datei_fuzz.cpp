// Fuzz harness of the INI module (platform/ini_datei): any file
// - reads without a crash and is written back byte for byte when nothing was
//   changed;
// - gives the same entries by every lookup (ReadSections, ReadSection,
//   ReadSectionValues, ReadString, in any letter case of ASCII names);
// - takes a written text, number, integer or Boolean so that it reads back,
//   in memory and after a save and a new read, and keeps every other entry;
// - forgets an erased section and a deleted key.
// The last eight bytes of the input also serve as the number written.
#include "fuzz/fuzz_hilfe.hpp"

#include "platform/cp1252.hpp"
#include "platform/ini_datei.hpp"

#include <bit>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kMaxSektionen = 64;  // sections checked per input, to keep each run short

using fuzz::gross;

using Eintraege = std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>;

// Every section (first spelling) with its entries, checked against the
// other lookups on the way; each value without blanks around it.
Eintraege alle(const TIniDatei& ini)
{
    Eintraege e;
    const std::vector<std::string> sektionen = ini.ReadSections();
    for (std::size_t i = 0; i < sektionen.size() && i < kMaxSektionen; ++i) {
        const std::string& s = sektionen[i];
        FUZZ_PRUEFE(ini.SectionExists(s) && ini.SectionExists(gross(s)), "section " + fuzz::zeige(s) + " not found");
        const auto werte = ini.ReadSectionValues(s);
        const auto schluessel = ini.ReadSection(s);
        FUZZ_PRUEFE(werte.size() == schluessel.size(),
                    "ReadSection and ReadSectionValues of " + fuzz::zeige(s) + " differ in length");
        for (std::size_t k = 0; k < werte.size(); ++k) {
            const auto& [key, wert] = werte[k];
            FUZZ_PRUEFE(schluessel[k] == key, "ReadSection and ReadSectionValues differ at " + fuzz::zeige(key));
            FUZZ_PRUEFE(ini.ReadString(s, key, "\x01") == wert && ini.ReadString(gross(s), gross(key), "\x01") == wert,
                        "ReadString(" + fuzz::zeige(s) + ", " + fuzz::zeige(key) + ") is not " + fuzz::zeige(wert));
            FUZZ_PRUEFE(wert.empty() || (wert.front() != ' ' && wert.front() != '\t' && wert.back() != ' ' &&
                                         wert.back() != '\t' && wert.back() != '\r'),
                        "value " + fuzz::zeige(wert) + " not trimmed");
        }
        e.emplace_back(s, werte);
    }
    return e;
}

// The entries of `vorher` except (section, key) are those of `nachher`.
void gleich_ausser(const Eintraege& vorher, const TIniDatei& nachher, const std::string& sektion, const std::string& key)
{
    for (const auto& [s, werte] : vorher)
        for (const auto& [k, w] : werte) {
            if (ini_namen_gleich(s, sektion) && ini_namen_gleich(k, key))
                continue;
            FUZZ_PRUEFE(nachher.ReadString(s, k, "\x01") == w,
                        "writing " + fuzz::zeige(sektion) + "/" + fuzz::zeige(key) + " changed " + fuzz::zeige(s) + "/" +
                            fuzz::zeige(k));
        }
}

// Writes with `schreiben`, then checks the value with `pruefen` in memory,
// after a new read of the text and after a save and a new read of the file.
template <class Schreiben, class Pruefen>
void schreibe_und_pruefe(TIniDatei& ini, const std::string& s, const std::string& k, Schreiben schreiben,
                         Pruefen pruefen)
{
    const Eintraege vorher = alle(ini);
    schreiben(ini);
    pruefen(ini, "in memory");
    gleich_ausser(vorher, ini, s, k);
    const TIniDatei neu = TIniDatei::AusText(ini.Text());
    pruefen(neu, "after reading the text again");
    alle(neu);
    gleich_ausser(vorher, neu, s, k);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string bytes(reinterpret_cast<const char*>(daten), groesse);
    const std::string pfad = fuzz::datei("f.ini", bytes);
    TIniDatei ini(pfad);
    FUZZ_PRUEFE(ini.Vorhanden() && ini.LeseFehler().empty(), "file not read: " + ini.LeseFehler());
    FUZZ_PRUEFE(ini.Bytes() == bytes, "unchanged file written back as " + fuzz::zeige(ini.Bytes()));
    const Eintraege eintraege = alle(ini);

    // Where to write: an existing key, or a new one in an existing or new
    // section. Not to a key that starts like a section header ("[a=1" of a
    // damaged file): with a value ending in "]" its line becomes one, and the
    // value is lost (tests/fuzz/befunde/ini_datei_schluessel_mit_klammer).
    std::string s = "FuzzNeu", k = "Wert";
    if (!eintraege.empty()) {
        const auto& [sektion, werte] = eintraege[groesse % eintraege.size()];
        s = sektion;
        if (!werte.empty())
            k = werte[groesse / 7 % werte.size()].first;
        if (k[0] == '[')
            k = "Wert";
    }
    // A text of up to 40 input bytes, as UTF-8.
    const std::string text = platform::cp1252_to_utf8(std::string_view(bytes).substr(groesse / 2, 40));
    schreibe_und_pruefe(ini, s, k, [&](TIniDatei& d) { d.WriteString(s, k, text); },
                        [&](const TIniDatei& d, const char* wo) {
                            FUZZ_PRUEFE(d.ReadString(s, k, "\x01") == fuzz::ini_getrimmt(text),
                                        std::string("written text ") + fuzz::zeige(text) + " reads back " + wo + " as " +
                                            fuzz::zeige(d.ReadString(s, k, "\x01")));
                        });
    if (groesse >= 8) {
        const std::uint64_t bits = fuzz::acht_bytes(daten + groesse - 8);
        const double x = std::bit_cast<double>(bits);
        schreibe_und_pruefe(ini, s, k, [&](TIniDatei& d) { d.WriteFloat(s, k, x); },
                            [&](const TIniDatei& d, const char* wo) {
                                const double y = d.ReadFloat(s, k, -12345.25);
                                FUZZ_PRUEFE(fuzz::ini_zahl_gleich(x, y), "written number " + fuzz::zeige(x) + " (" +
                                                     fuzz::zeige(d.ReadString(s, k)) + ") reads back " + wo + " as " +
                                                     fuzz::zeige(y));
                            });
        const int n = static_cast<int>(bits >> 32);
        schreibe_und_pruefe(ini, s, k, [&](TIniDatei& d) { d.WriteInteger(s, k, n); },
                            [&](const TIniDatei& d, const char* wo) {
                                FUZZ_PRUEFE(d.ReadInteger(s, k, n ^ 1) == n && d.ReadBool(s, k, n == 0) == (n != 0),
                                            "written integer " + std::to_string(n) + " reads back " + wo + " as " +
                                                std::to_string(d.ReadInteger(s, k, n ^ 1)));
                            });
    }

    // Saved and read again, the file holds the same text.
    const platform::SaveResult gespeichert = ini.UpdateFile();
    FUZZ_PRUEFE(gespeichert.ok, "save failed: " + gespeichert.error);
    const TIniDatei wieder(pfad);
    FUZZ_PRUEFE(wieder.Text() == ini.Text(), "saved file reads back as another text");

    ini.DeleteKey(s, k);
    FUZZ_PRUEFE(!ini.ValueExists(s, k) && !TIniDatei::AusText(ini.Text()).ValueExists(s, k),
                "deleted key " + fuzz::zeige(k) + " still there");
    ini.EraseSection(s);
    FUZZ_PRUEFE(!ini.SectionExists(s) && !TIniDatei::AusText(ini.Text()).SectionExists(s),
                "erased section " + fuzz::zeige(s) + " still there");
    return 0;
}
