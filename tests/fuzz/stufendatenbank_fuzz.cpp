// Fuzz harness of the stage-database reader (vehicles/stufendateien,
// StufendatenbankLesen): any file reads without a crash into one stage per
// whole record of 80 bytes, replacing what the table held; a value that is
// no finite number within the limit of typed numbers is not taken (the field
// holds 0) and reported; a name length above 31 is cut to 31 and reported;
// written back, the records are the bytes that were read (length bytes cut
// to 31, values not taken as 0), and read again the same.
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
    std::string erwartet;
    bool gekappt = false;
    int abgewiesen = 0;
    for (std::size_t k = 0; k < n; ++k) {
        std::string satz = bytes.substr(k * Stufenrecordgroesse, Stufenrecordgroesse);
        for (std::size_t f = 32; f < 80; f += 8) {
            double x = 0;
            std::memcpy(&x, satz.data() + f, 8);  // little-endian, as the machines the harness runs on
            if (!(std::isfinite(x) && std::fabs(x) <= 1e12)) {
                ++abgewiesen;
                satz.replace(f, 8, 8, '\0');  // 0.0
            }
        }
        unsigned char& laenge = reinterpret_cast<unsigned char&>(satz[0]);
        if (laenge > 31) {
            laenge = 31;
            gekappt = true;
        }
        erwartet += satz;
    }
    FUZZ_PRUEFE(db.size() == n && r.Abgewiesen == abgewiesen,
                std::to_string(db.size()) + " stages from " + std::to_string(n) + " records, " +
                    std::to_string(r.Abgewiesen) + " values not taken of " + std::to_string(abgewiesen));
    FUZZ_PRUEFE(r.Meldung.empty() == (!gekappt && abgewiesen == 0),
                "note about long names or values not taken: " + r.Meldung);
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
