// Fuzz harness of the reader of the older vehicle text (vehicles/zorbeldatei,
// AlteZorbeldateiLesen): any file reads without a crash; a file without a
// "NAME=" line is no vehicle file and leaves the table as it was; every
// "NAME=" line starts a vehicle, up to 200, and more are reported; a value
// that is no usable number is not taken (its line is without effect), its
// vehicle stays, and one note reports such values; the vehicles read are
// saved in the current format and read back as they were written.
#include "fuzz/fuzz_hilfe.hpp"
#include "fuzz/zorbel_rueckweg.hpp"

#include "vehicles/model/zorbeldatei.hpp"
#include "vehicles/model/zorbelordner.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    fuzz::datei("alt.txt", bytes);
    SetzeZorbelDatenordner(fuzz::ordner());
    Zorbelanzahl = 3;
    const Dateiergebnis r = AlteZorbeldateiLesen("alt.txt");
    const int namen = fuzz::namenszeilen(bytes);
    if (namen == 0) {
        FUZZ_PRUEFE(!r.ok && Zorbelanzahl == 3 && r.Meldungen.size() == 1, "a file without NAME line was read");
        return 0;
    }
    FUZZ_PRUEFE(r.ok, r.Meldungen.empty() ? std::string("not read") : r.Meldungen[0].Text);
    FUZZ_PRUEFE(Zorbelanzahl == std::min(namen, MaxZorbeln),
                std::to_string(namen) + " NAME lines gave " + std::to_string(Zorbelanzahl) + " vehicles");
    FUZZ_PRUEFE(r.Meldungen.size() == (namen > MaxZorbeln ? 1u : 0u) + (r.Abgewiesen > 0 ? 1u : 0u),
                "notes about too many vehicles and the values not taken");
    FUZZ_PRUEFE(r.Vollstaendig == r.Meldungen.empty(), "whole read and notes disagree");
    fuzz::pruefe_grenzen(Zorbelliste, Zorbelanzahl);
    // Saved, a stage without thrust profile gets the reader's constant one;
    // from then on the vehicles read back exactly.
    fuzz::speichern_und_lesen(true);
    fuzz::speichern_und_lesen();
    return 0;
}
