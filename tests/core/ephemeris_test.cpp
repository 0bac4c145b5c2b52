// Reader of ephemeris text files: a table of hand-made fixtures.

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "common/test_env.hpp"

#include "core/ephemeris.hpp"
#include "core/simulation/simulation.hpp"

namespace {

std::string datei(const char* name) { return std::string(ZORBEL_TEST_DATA) + "/core/" + name; }

// A record that a failed read must leave exactly as it was.
Himmelskoerper geladen() {
    Himmelskoerper k;
    HimmelskoerperLeeren(k);
    k.Name = "Alt";
    k.Px = 5.0;
    k.vy = 7.0;
    k.Masse = 42.0;
    k.Radius = 3.0;
    k.GM = -1.0;
    return k;
}

struct Gut {
    const char* datei;
    double px, py, pz, vx, vy, vz, radius, masse;
    const char* name;
};

// Values: the file's numbers times 1000 (km -> m, km/s -> m/s), mantissa times
// 10^exponent, as written in each fixture.
const Gut gute_dateien[] = {
    {"ephemeris_planet.txt", 1.4959787e11, 0, 0, 0, 29785.0, 0, 6371010.0, 5.97219e24, "Earth (399)"},
    {"ephemeris_planet_crlf.txt", 1.4959787e11, 0, 0, 0, 29785.0, 0, 6371010.0, 5.97219e24, "Earth (399)"},
    {"ephemeris_sonne.txt", 0, 0, 0, 0, 0, 0, 695700000.0, 1.98892e30, "Sun (10)"},
    // Radius "0.25+-0.03" gives 250 m; mass 6.1 x 10^10; the calendar date
    // counts as three fields.
    {"ephemeris_klein.txt", 1e11, -2e10, 3e6, 11000, 22000, -330, 250.0, 6.1e10, "99942 Apophis (2004 MN4)"},
    // The same with the marker in lower case: it counts without regard to case.
    {"ephemeris_soe_klein.txt", 1e11, -2e10, 3e6, 11000, 22000, -330, 250.0, 6.1e10, "99942 Apophis (2004 MN4)"},
    // No radius or mass line: the small-body defaults; a name without "{"
    // gives an empty name; no trailing comma on the record.
    {"ephemeris_ohne_kopf.txt", 1e11, -2e10, 3e6, 11000, 22000, -330, 300.0, 1e10, ""},
    // The simulator's keys are no keys for this reader: mass default 1e10.
    {"ephemeris_simulator.txt", 1e11, -2e10, 3e6, 11000, 22000, -330, 1737400.0, 1e10, "Moon (301)"},
    // A mass line whose two characters after the key are no integer is passed
    // over; the next one counts, its mantissa cut after the first blank.
    {"ephemeris_masse_zweite_zeile.txt", 1e11, -2e10, 3e6, 11000, 22000, -330, 300.0, 2.5e12, ""},
};

void pruefe_gut(const Gut& g) {
    SCOPED_TRACE(g.datei);
    Himmelskoerper k = geladen();
    std::string fehler = "x";
    ASSERT_TRUE(EphemeridenDateiLesen(datei(g.datei), k, &fehler));
    EXPECT_EQ(fehler, "");
    EXPECT_DOUBLE_EQ(k.Px, g.px);
    EXPECT_DOUBLE_EQ(k.Py, g.py);
    EXPECT_DOUBLE_EQ(k.Pz, g.pz);
    EXPECT_DOUBLE_EQ(k.vx, g.vx);
    EXPECT_DOUBLE_EQ(k.vy, g.vy);
    EXPECT_DOUBLE_EQ(k.vz, g.vz);
    EXPECT_DOUBLE_EQ(k.Radius, g.radius);
    EXPECT_DOUBLE_EQ(k.Masse, g.masse);
    EXPECT_EQ(k.Name, g.name);
    EXPECT_DOUBLE_EQ(k.GM, -1.0);  // fields the reader does not set keep their values
}

}  // namespace

TEST(Ephemeriden, GuteDateien) {
    for (const auto& g : gute_dateien) pruefe_gut(g);
}

TEST(Ephemeriden, FehlerLassenDenKoerperUnveraendert) {
    const char* schlechte[] = {
        "ephemeris_kein_soe.txt",       // marker with a leading blank is no marker: no body at the Sun's centre
        "ephemeris_felder_fehlen.txt",  // fewer than ten fields
        "ephemeris_muell.txt",          // "1.1E+0x"
        "ephemeris_nan.txt",            // non-finite value
        "ephemeris_masse_muell.txt",    // mass mantissa "abc"
        "ephemeris_soe_am_ende.txt",    // "$$SOE" is the last line: no record
        "ephemeris_leeres_feld.txt",    // two commas in a row: an empty Y field
        "ephemeris_ueberlauf.txt",      // Z of 1e306 km: infinite in m
        "ephemeris_radius_ueberlauf.txt",  // radius of 1e306 km: infinite in m
        "ephemeris_plusminus.txt",      // X "+-1.5E+08": no number (was read as -1.5e8, the body mirrored)
        "ephemeris_zu_gross.txt",       // VY 2e12 km/s: beyond the limit of typed numbers
        "ephemeris_masse_zu_gross.txt", // mass 6.1 x 10^99 kg: beyond the limit of a typed body mass
        "gibt_es_nicht.txt",            // missing file
    };
    for (const char* name : schlechte) {
        SCOPED_TRACE(name);
        Himmelskoerper k = geladen();
        std::string fehler;
        EXPECT_FALSE(EphemeridenDateiLesen(datei(name), k, &fehler));
        EXPECT_FALSE(fehler.empty());
        EXPECT_EQ(k.Name, "Alt");
        EXPECT_EQ(k.Px, 5.0);
        EXPECT_EQ(k.vy, 7.0);
        EXPECT_EQ(k.Masse, 42.0);
        EXPECT_EQ(k.Radius, 3.0);
    }
}

// A value that overflows once km become m, a second sign or a value beyond
// the limit of typed numbers fails the simulator's reader too.
TEST(Ephemeriden, UeberlaufNachUmrechnungWirdAbgewiesen) {
    for (const char* name : {"ephemeris_ueberlauf.txt", "ephemeris_radius_ueberlauf.txt", "ephemeris_plusminus.txt",
                             "ephemeris_zu_gross.txt"}) {
        SCOPED_TRACE(name);
        Himmelskoerper k = geladen();
        std::string fehler;
        EXPECT_EQ(KoerperDateiLesen(datei(name), k, &fehler), KoerperDateiStatus::Fehler);
        EXPECT_NE(fehler.find("gültige Zahl"), std::string::npos) << fehler;
        EXPECT_EQ(k.Name, "Alt");
        EXPECT_EQ(k.Pz, 0.0);
        EXPECT_EQ(k.Radius, 3.0);
    }
}

// The message names the file, the field and the text that was refused.
TEST(Ephemeriden, MeldungNenntDateiUndFeld) {
    struct Fall {
        const char* datei;
        std::vector<std::string> teile;
    } const faelle[] = {
        {"ephemeris_plusminus.txt", {"ephemeris_plusminus.txt", "Feld X", "\"+-1.5E+08\"", "höchstens 1.000.000.000.000 km)"}},
        {"ephemeris_zu_gross.txt", {"ephemeris_zu_gross.txt", "Feld VY", "\"2.0E+12\"", "km/s"}},
        {"ephemeris_masse_zu_gross.txt", {"ephemeris_masse_zu_gross.txt", "Masse", "höchstens 1E32 kg"}},
    };
    for (const Fall& f : faelle) {
        Himmelskoerper k = geladen();
        std::string fehler;
        EXPECT_FALSE(EphemeridenDateiLesen(datei(f.datei), k, &fehler));
        for (const std::string& t : f.teile) EXPECT_NE(fehler.find(t), std::string::npos) << t << " / " << fehler;
    }
}

// Files the reader must not take: a named pipe without a writer (it used to
// block the window thread), a device without end and a file beyond the size
// cap; each is refused at once with a German message and the record kept.
TEST(Ephemeriden, NurGewoehnlicheDateienBisZurGrenze) {
    const std::string ordner = testenv::make_temp_dir("ephem");
    const std::string rohr = ordner + "/rohr.txt";
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    const std::string gross = ordner + "/gross.txt";
    {
        // Sparse: 65 MB of zero bytes that take no disk space.
        std::ofstream(gross).put('x');
        std::filesystem::resize_file(gross, 65u << 20);
    }
    struct Fall {
        std::string pfad;
        const char* meldung;
    };
    const Fall faelle[] = {{rohr, "keine gewöhnliche Datei"}, {"/dev/zero", "keine gewöhnliche Datei"},
                           {gross, "zu groß"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad);
        Himmelskoerper k = geladen();
        std::string fehler;
        auto lauf = std::async(std::launch::async, [&] { return EphemeridenDateiLesen(f.pfad, k, &fehler); });
        // The refusal comes without waiting for the file; only a reader that
        // blocks on it outlasts this guard (three minutes: hung, not slow).
        if (lauf.wait_for(std::chrono::minutes(3)) != std::future_status::ready) {
            ADD_FAILURE() << "Der Leser wartet auf die Datei.";
            // Free the blocked reader: a writer that closes at once gives it the end of the file.
            ::close(::open(rohr.c_str(), O_WRONLY | O_NONBLOCK));
        }
        EXPECT_FALSE(lauf.get());
        EXPECT_NE(fehler.find(f.meldung), std::string::npos) << fehler;
        EXPECT_EQ(k.Name, "Alt");
        EXPECT_EQ(k.Px, 5.0);
    }
}

TEST(Ephemeriden, DeutscheLocaleAendertNichts) {
    const char* alt = std::setlocale(LC_ALL, nullptr);
    const std::string vorher = alt ? alt : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "Locale de_DE.UTF-8 ist nicht installiert";
    for (const auto& g : gute_dateien) pruefe_gut(g);
    std::setlocale(LC_ALL, vorher.c_str());
}

TEST(Ephemeriden, SimulatorLeser) {
    Himmelskoerper k = geladen();
    std::string fehler;
    ASSERT_EQ(KoerperDateiLesen(datei("ephemeris_simulator.txt"), k, &fehler), KoerperDateiStatus::Gelesen);
    EXPECT_DOUBLE_EQ(k.Masse, 7.349e22);   // "Mass (10^22 kg) = 7.349"
    EXPECT_DOUBLE_EQ(k.Radius, 1737400.0);
    EXPECT_EQ(k.GM, 0.0);                  // record emptied first
    EXPECT_EQ(k.Minimum, 1e20);

    // Its keys differ: "MASS x10^" is no mass line (default 1e12 kg); the
    // radius key "radius " is case-sensitive.
    k = geladen();
    ASSERT_EQ(KoerperDateiLesen(datei("ephemeris_planet.txt"), k, &fehler), KoerperDateiStatus::Gelesen);
    EXPECT_DOUBLE_EQ(k.Masse, 1e12);
    EXPECT_DOUBLE_EQ(k.Radius, 0.0);

    // Radius and mass on one line, in either order: the mantissa follows the
    // "=" behind the mass key, not the radius's "=" (which gave 1737.4e22 kg).
    for (const char* name : {"ephemeris_radius_und_masse.txt", "ephemeris_masse_und_radius.txt"}) {
        SCOPED_TRACE(name);
        k = geladen();
        ASSERT_EQ(KoerperDateiLesen(datei(name), k, &fehler), KoerperDateiStatus::Gelesen);
        EXPECT_DOUBLE_EQ(k.Masse, 7.349e22);
        EXPECT_DOUBLE_EQ(k.Radius, 1737400.0);
    }

    k = geladen();
    EXPECT_EQ(KoerperDateiLesen(datei("ephemeris_kein_soe.txt"), k, &fehler), KoerperDateiStatus::KeinStart);
    EXPECT_EQ(k.Name, "Alt");
    EXPECT_EQ(KoerperDateiLesen(datei("ephemeris_muell.txt"), k, &fehler), KoerperDateiStatus::Fehler);
    EXPECT_EQ(k.Name, "Alt");
    EXPECT_FALSE(fehler.empty());
}
