// Fuzz harness of the stage-list reader (vehicles/stufendateien,
// StufenlisteLesen): any file reads without a crash; every "NAME=" line
// starts a stage, up to 200, and more are reported; the list written by
// StufenlisteSchreiben reads back to the text that was written.
#include "fuzz/fuzz_hilfe.hpp"

#include "platform/cp1252.hpp"
#include "vehicles/stufendateien.hpp"
#include "vehicles/zorbelordner.hpp"

#include <memory>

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
        if (zeile.find('=') == 4) {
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
    fuzz::datei("f.stuf", bytes);
    SetzeZorbelDatenordner(fuzz::ordner());
    auto liste = std::make_unique<Stufenfeld>();
    const Ladeergebnis r = StufenlisteLesen("f.stuf", *liste);
    FUZZ_PRUEFE(r.Zustand == Ladezustand::Gelesen, "not read: " + r.Meldung);
    const int namen = namenszeilen(bytes);
    FUZZ_PRUEFE(liste->Anzahl == std::min(namen, MaxListenstufen),
                std::to_string(namen) + " NAME lines gave " + std::to_string(liste->Anzahl) + " stages");
    FUZZ_PRUEFE(r.Meldung.empty() == (namen <= MaxListenstufen), "note about too many stages: " + r.Meldung);

    FUZZ_PRUEFE(StufenlisteSchreiben("g.stuf", *liste).empty(), "save failed");
    const std::string text = StufenlisteText(*liste);
    FUZZ_PRUEFE(platform::decode_text_file(fuzz::lies("g.stuf")) == text, "the file does not hold the writer's text");
    auto wieder = std::make_unique<Stufenfeld>();
    const Ladeergebnis w = StufenlisteLesen("g.stuf", *wieder);
    FUZZ_PRUEFE(w.Zustand == Ladezustand::Gelesen && w.Meldung.empty(), "written list not read back: " + w.Meldung);
    FUZZ_PRUEFE(wieder->Anzahl == liste->Anzahl, "written list reads back with another stage count");
    const std::string text2 = StufenlisteText(*wieder);
    if (text2 != text) {
        std::size_t i = 0;
        while (i < text.size() && i < text2.size() && text[i] == text2[i])
            ++i;
        const std::size_t a = text.rfind('\n', i) == std::string::npos ? 0 : text.rfind('\n', i) + 1;
        FUZZ_PRUEFE(text2 == text, "the written list reads back otherwise: written " +
                                       fuzz::zeige(std::string_view(text).substr(a, 80)) + ", read back " +
                                       fuzz::zeige(std::string_view(text2).substr(a, 80)));
    }
    return 0;
}
