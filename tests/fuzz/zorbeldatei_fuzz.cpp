// Fuzz harness of the vehicle file reader (vehicles/zorbeldatei): any file
// reads without a crash into a table within its limits, with at most four
// notes; a file that is no vehicle file leaves the table as it was; every
// number read lies within the limit of typed numbers (a value beyond it gives
// its key's default and is reported); the table saved through the writer
// reads back as it was written.
#include "fuzz/fuzz_hilfe.hpp"
#include "fuzz/zorbel_rueckweg.hpp"

#include "vehicles/model/zorbeldatei.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string bytes(reinterpret_cast<const char*>(daten), groesse);
    Zorbelanzahl = 0;
    const Dateiergebnis r = ZorbeldateiAusBytes(bytes, "f.qivdat", Zorbelliste, Zorbelanzahl);
    fuzz::pruefe_grenzen(Zorbelliste, Zorbelanzahl);
    FUZZ_PRUEFE(r.Meldungen.size() <= 4, std::to_string(r.Meldungen.size()) + " notes");
    FUZZ_PRUEFE(r.Abgewiesen == 0 || (r.ok && !r.Meldungen.empty() && r.Meldungen.back().Fehler),
                "values not taken without an error naming them");
    FUZZ_PRUEFE(r.ok || (Zorbelanzahl == 0 && r.Meldungen.size() == 1), "a file that is no vehicle file changed the table");
    FUZZ_PRUEFE(r.Vollstaendig == (r.ok && r.Meldungen.empty()), "whole read and notes disagree");
    fuzz::speichern_und_lesen();
    return 0;
}
