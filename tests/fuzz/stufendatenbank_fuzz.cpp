// Fuzz harness of the stage-database reader (vehicles/stufendateien,
// StufendatenbankLesen): any file reads without a crash into one stage per
// whole record of 80 bytes, replacing what the table held; a name length
// above 31 is cut to 31 and reported; written back, the records are the
// bytes that were read (length bytes cut to 31), and read again the same.
#include "fuzz/fuzz_hilfe.hpp"

#include "vehicles/model/stufendateien.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string bytes(reinterpret_cast<const char*>(daten), groesse);
    const std::string pfad = fuzz::datei("Stufendaten.dat", bytes);
    TStufenfeld db(3);
    db[0].Name = "alt";
    const Ladeergebnis r = StufendatenbankLesen(pfad, db);
    FUZZ_PRUEFE(r.Zustand == Ladezustand::Gelesen, "not read: " + r.Meldung);
    const std::size_t n = groesse / Stufenrecordgroesse;
    FUZZ_PRUEFE(db.size() == n, std::to_string(db.size()) + " stages from " + std::to_string(n) + " records");

    std::string erwartet = bytes.substr(0, n * Stufenrecordgroesse);
    bool gekappt = false;
    for (std::size_t k = 0; k < n; ++k) {
        unsigned char& laenge = reinterpret_cast<unsigned char&>(erwartet[k * Stufenrecordgroesse]);
        if (laenge > 31) {
            laenge = 31;
            gekappt = true;
        }
    }
    FUZZ_PRUEFE(r.Meldung.empty() == !gekappt, "note about long names: " + r.Meldung);
    FUZZ_PRUEFE(StufendatenbankBytes(db) == erwartet, "records written back otherwise");

    Stufendatenbank = db;
    const std::string pfad2 = fuzz::ordner() + "Stufendaten2.dat";
    FUZZ_PRUEFE(StufendatenbankSchreiben(pfad2).empty(), "save failed");
    FUZZ_PRUEFE(fuzz::lies("Stufendaten2.dat") == erwartet, "the saved file holds other bytes");
    TStufenfeld wieder;
    const Ladeergebnis w = StufendatenbankLesen(pfad2, wieder);
    FUZZ_PRUEFE(w.Zustand == Ladezustand::Gelesen && w.Meldung.empty(), "saved file not read back: " + w.Meldung);
    FUZZ_PRUEFE(StufendatenbankBytes(wieder) == erwartet, "saved file reads back otherwise");
    return 0;
}
