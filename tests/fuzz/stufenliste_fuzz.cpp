// Fuzz harness of the stage-list reader (vehicles/stufendateien,
// StufenlisteLesen): any file reads without a crash; every "NAME=" line
// starts a stage, up to 200, and more are reported; a value that is no
// number within the limit of typed numbers is not taken (its line is without
// effect), its stage stays, and such values are reported; the list written
// by StufenlisteSchreiben reads back to the text that was written.
#include "fuzz/fuzz_hilfe.hpp"

#include "platform/cp1252.hpp"
#include "vehicles/model/stufendateien.hpp"
#include "vehicles/model/zorbelordner.hpp"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    fuzz::datei("f.stuf", bytes);
    SetzeZorbelDatenordner(fuzz::ordner());
    auto liste = std::make_unique<Stufenfeld>();
    const Ladeergebnis r = StufenlisteLesen("f.stuf", *liste);
    FUZZ_PRUEFE(r.Zustand == Ladezustand::Gelesen, "not read: " + r.Meldung);
    const int namen = fuzz::namenszeilen(bytes);
    FUZZ_PRUEFE(liste->Anzahl == std::min(namen, MaxListenstufen),
                std::to_string(namen) + " NAME lines gave " + std::to_string(liste->Anzahl) + " stages");
    FUZZ_PRUEFE(r.Meldung.empty() == (namen <= MaxListenstufen && r.Abgewiesen == 0),
                "note about too many stages or the values not taken: " + r.Meldung);
    for (int i = 1; i <= liste->Anzahl; ++i)
        for (const double x : {liste->Vollmasse[i], liste->Leermasse[i], liste->Impuls[i], liste->Impulsboden[i]})
            FUZZ_PRUEFE(std::isfinite(x) && std::fabs(x) <= 1e12, "a stage value read as " + std::to_string(x));

    FUZZ_PRUEFE(StufenlisteSchreiben("g.stuf", *liste).empty(), "save failed");
    const std::string text = StufenlisteText(*liste);
    FUZZ_PRUEFE(platform::decode_text_file(fuzz::lies("g.stuf")) == text, "the file does not hold the writer's text");
    auto wieder = std::make_unique<Stufenfeld>();
    const Ladeergebnis w = StufenlisteLesen("g.stuf", *wieder);
    FUZZ_PRUEFE(w.Zustand == Ladezustand::Gelesen && w.Meldung.empty(), "written list not read back: " + w.Meldung);
    FUZZ_PRUEFE(wieder->Anzahl == liste->Anzahl, "written list reads back with another stage count");
    const std::string text2 = StufenlisteText(*wieder);
    FUZZ_PRUEFE(text2 == text, "the written list reads back otherwise: " + fuzz::erster_unterschied(text, text2));
    return 0;
}
