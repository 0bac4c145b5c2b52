// Fuzz harness of the reader of the older vehicle text (vehicles/zorbeldatei,
// AlteZorbeldateiLesen): any file reads without a crash; every "NAME=" line
// starts a vehicle, up to 200, and more are reported; the vehicles read are
// saved in the current format and read back as they were written.
#include "fuzz/fuzz_hilfe.hpp"
#include "fuzz/zorbel_rueckweg.hpp"

#include "vehicles/zorbeldatei.hpp"
#include "vehicles/zorbelordner.hpp"

namespace {
// Lines whose text before the first "=" is NAME in any letter case.
int namenszeilen(std::string_view b)
{
    if (b.substr(0, 3) == "\xEF\xBB\xBF")
        b.remove_prefix(3);
    int n = 0;
    while (!b.empty()) {
        const std::size_t nl = b.find('\n');
        const std::string_view zeile = b.substr(0, nl);
        const std::size_t gl = zeile.find('=');
        if (gl == 4) {
            std::string key(zeile.substr(0, 4));
            for (char& c : key)
                if (c >= 'a' && c <= 'z')
                    c = static_cast<char>(c - 'a' + 'A');
            n += key == "NAME";
        }
        b.remove_prefix(nl == std::string_view::npos ? b.size() : nl + 1);
    }
    return n;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    fuzz::datei("alt.txt", bytes);
    SetzeZorbelDatenordner(fuzz::ordner());
    Zorbelanzahl = 3;
    const Dateiergebnis r = AlteZorbeldateiLesen("alt.txt");
    FUZZ_PRUEFE(r.ok, r.Meldungen.empty() ? std::string("not read") : r.Meldungen[0].Text);
    const int namen = namenszeilen(bytes);
    FUZZ_PRUEFE(Zorbelanzahl == std::min(namen, MaxZorbeln),
                std::to_string(namen) + " NAME lines gave " + std::to_string(Zorbelanzahl) + " vehicles");
    FUZZ_PRUEFE(r.Meldungen.size() == (namen > MaxZorbeln ? 1u : 0u), "note about too many vehicles");
    fuzz::pruefe_grenzen(Zorbelliste, Zorbelanzahl);
    // Saved, a stage without thrust profile gets the reader's constant one;
    // from then on the vehicles read back exactly.
    fuzz::speichern_und_lesen(true);
    fuzz::speichern_und_lesen();
    return 0;
}
