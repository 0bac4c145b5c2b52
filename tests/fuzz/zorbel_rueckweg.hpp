#pragma once
// Shared by the harnesses of the vehicle readers: the vehicle table as it
// stands is saved through the writer and read back, and must come back as
// it was written.
#include "fuzz/fuzz_hilfe.hpp"

#include "platform/cp1252.hpp"
#include "vehicles/model/zorbel_daten.hpp"
#include "vehicles/model/zorbeldatei.hpp"
#include "vehicles/model/zorbelordner.hpp"

namespace fuzz {

// A number of a vehicle read from a file: finite and no larger in magnitude
// than the limit of typed numbers (`grenze`).
inline void pruefe_zahl(double x, const char* feld, double grenze = 1e12)
{
    FUZZ_PRUEFE(std::isfinite(x) && std::fabs(x) <= grenze, std::string(feld) + " read as " + std::to_string(x));
}

// Checks what a read left in `tabelle` (n vehicles) against the limits of
// the vehicle table.
inline void pruefe_grenzen(const TZorbeltabelle& tabelle, int n)
{
    FUZZ_PRUEFE(n >= 0 && n <= MaxZorbeln, "vehicle count " + std::to_string(n));
    FUZZ_PRUEFE(tabelle.size() >= static_cast<std::size_t>(MaxZorbeln + 1), "table shorter than MaxZorbeln + 1");
    for (int i = 1; i <= n; ++i) {
        const Zorbelntyp& z = tabelle[static_cast<std::size_t>(i)];
        for (const double x : {z.Nutzlast, z.Geschwindigkeit, z.Transfergeschwindigkeit, z.Verkleidung, z.Kosten, z.Verlust,
                               z.Verkleidungflaeche, z.VerkleidungflaecheSeite, z.VerkleidungAbwurfzeitpunkt, z.ZielApo,
                               z.ZielPeri, z.Zielinkl, z.Bahninkl, z.Startinkl, z.Hoehe, z.Sattelpunkt, z.Startv,
                               z.Startwinkel, z.Startwinkelkonstant, z.freiflugbahnstartwert, z.freiflugbahnEndewert,
                               z.WinkelStartzeitpunkt, z.WinkelEndzeitpunkt, z.WinkelRate, z.Radiushimmelskoerper,
                               z.Rotationsgeschwindigkeit})
            pruefe_zahl(x, "a value of the vehicle");
        pruefe_zahl(z.MasseHimmelskoerper, "MasseHimmelskoerper", 1e32);
        pruefe_zahl(z.ZielC3, "C3", 1e18);
        for (int s = 1; s <= MaxStufen; ++s) {
            for (const double x : {z.Vollmasse[s], z.Leermasse[s], z.Impuls[s], z.Flaeche[s], z.Brennzeit[s],
                                   z.Zuendungszeit[s], z.Schub[s], z.SchubBoden[s]})
                pruefe_zahl(x, "a stage value");
            for (const double x : z.SchubVerlauf[s])
                pruefe_zahl(x, "a thrust point");
            for (const double x : z.SchubZeitpunkt[s])
                pruefe_zahl(x, "a thrust time");
        }
        FUZZ_PRUEFE(z.Stufenzahl >= 0 && z.Stufenzahl <= MaxStufen, "stage count " + std::to_string(z.Stufenzahl));
        for (int s = 1; s <= MaxStufen; ++s) {
            FUZZ_PRUEFE(z.SchubVerlauf[s].size() == z.SchubZeitpunkt[s].size() &&
                            z.SchubVerlauf[s].size() <= static_cast<std::size_t>(MaxSchubpunkte),
                        "thrust profile of stage " + std::to_string(s) + " has " +
                            std::to_string(z.SchubVerlauf[s].size()) + " points");
            FUZZ_PRUEFE(z.Anzahl[s] >= 0, "negative unit count");
        }
    }
}

// Overwrites the first `n` vehicles with other values, so a read that
// leaves a field as it was shows up. (A new table per run would cost more
// than the run: 201 vehicles with their arrays.)
inline void verwischen(TZorbeltabelle& tabelle, int n)
{
    Zorbelntyp anders = NeuerZorbel();
    anders.Name = "\x01verwischt";
    anders.Stufenzahl = 1;
    anders.Vollmasse.fill(-1.5);
    anders.SchubVerlauf[1] = {1, 2, 3};
    anders.SchubZeitpunkt[1] = {4, 5, 6};
    for (int i = 1; i <= n && static_cast<std::size_t>(i) < tabelle.size(); ++i)
        tabelle[static_cast<std::size_t>(i)] = anders;
}

// The writer's text without the thrust-profile lines.
inline std::string ohne_schubprofil(const std::string& text)
{
    std::string r;
    std::size_t a = 0;
    while (a < text.size()) {
        const std::size_t nl = text.find('\n', a);
        const std::size_t e = nl == std::string::npos ? text.size() : nl + 1;
        const std::string_view zeile = std::string_view(text).substr(a, e - a);
        if (zeile.substr(0, 11) != "Schubpunkte" && zeile.substr(0, 10) != "Schubarray")
            r += zeile;
        a = e;
    }
    return r;
}

// Saves Zorbelliste as the file "rueckweg.qivdat" of the data folder, reads
// it back into an emptied table and checks that the file holds the writer's
// text and reads back to that same text without a note. With
// `profil_ergaenzt` a stage without thrust profile may come back with the
// reader's constant profile (a vehicle of the older format).
inline void speichern_und_lesen(bool profil_ergaenzt = false)
{
    SetzeZorbelDatenordner(ordner());
    const Dateiergebnis w = ZorbeldateiSchreiben("rueckweg.qivdat", Zorbelliste, Zorbelanzahl);
    FUZZ_PRUEFE(w.ok, w.Meldungen.empty() ? std::string("save failed") : w.Meldungen.back().Text);
    std::string text = ZorbeldateiText(Zorbelliste, Zorbelanzahl);
    FUZZ_PRUEFE(platform::decode_text_file(lies("rueckweg.qivdat")) == text, "the file does not hold the writer's text");
    verwischen(Zorbelliste, Zorbelanzahl);
    Zorbelanzahl = 0;
    const Dateiergebnis r = ZorbeldateiLesen("rueckweg.qivdat");
    FUZZ_PRUEFE(r.ok && r.Meldungen.empty(),
                "a written file reads back with a note: " + (r.Meldungen.empty() ? std::string() : r.Meldungen[0].Text));
    pruefe_grenzen(Zorbelliste, Zorbelanzahl);
    std::string wieder = ZorbeldateiText(Zorbelliste, Zorbelanzahl);
    if (profil_ergaenzt) {
        text = ohne_schubprofil(text);
        wieder = ohne_schubprofil(wieder);
    }
    FUZZ_PRUEFE(wieder == text, "the written file reads back otherwise: " + erster_unterschied(text, wieder));
}

}  // namespace fuzz
