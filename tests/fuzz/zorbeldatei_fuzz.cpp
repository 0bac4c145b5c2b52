// Fuzz harness of the vehicle file reader (vehicles/zorbeldatei): any file
// reads without a crash into a table within its limits, with at most two
// notes; the table saved through the writer reads back as it was written.
#include "fuzz/fuzz_hilfe.hpp"
#include "fuzz/zorbel_rueckweg.hpp"

#include "vehicles/model/zorbeldatei.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string bytes(reinterpret_cast<const char*>(daten), groesse);
    Zorbelanzahl = 0;
    std::vector<Meldung> meldungen;
    ZorbeldateiAusBytes(bytes, "f.qivdat", Zorbelliste, Zorbelanzahl, meldungen);
    fuzz::pruefe_grenzen(Zorbelliste, Zorbelanzahl);
    FUZZ_PRUEFE(meldungen.size() <= 2, std::to_string(meldungen.size()) + " notes");
    fuzz::speichern_und_lesen();
    return 0;
}
