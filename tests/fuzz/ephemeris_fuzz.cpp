// Fuzz harness of the ephemeris readers (core/ephemeris): any file is read
// by both readers without a crash; a refused file leaves the caller's record
// exactly as it was and gives a message; a file read gives finite values
// (NaN and infinite values are refused), the same state from both readers,
// keeps the fields the near-Earth reader does not set, and a name of at most
// 255 bytes. Both readers take the mass mantissa by the same rule (after the
// first "=" behind their key): the file with the simulator's key written as
// the near-Earth reader's key gives that reader the simulator's mass.
#include "fuzz/fuzz_hilfe.hpp"

#include "core/ephemeris.hpp"

#include <bit>
#include <cmath>

namespace {

Himmelskoerper markiert()
{
    Himmelskoerper k;
    double* felder[] = {&k.ax, &k.ay, &k.az, &k.vx, &k.vy, &k.vz, &k.Px, &k.Py, &k.Pz, &k.GM, &k.Currentdistance,
                        &k.Radius, &k.Masse, &k.Minimum, &k.Maximum, &k.Inklination, &k.Zeit};
    double w = 1.25;
    for (double* f : felder)
        *f = (w *= -3.5);
    k.Name = "Markierung";
    return k;
}

// The text with every "MASS X10^" (any case) made unreadable and every
// "Mass (10^" written as "MASS X10^" (both nine characters): the near-Earth
// reader then finds its mass where the simulator's reader finds its own.
std::string schluessel_getauscht(std::string_view text)
{
    std::string s(text);
    const std::string neo = "MASS X10^";
    for (std::size_t i = 0; i + neo.size() <= s.size(); ++i) {
        bool treffer = true;
        for (std::size_t j = 0; j < neo.size() && treffer; ++j) {
            char c = s[i + j];
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
            treffer = c == neo[j];
        }
        if (treffer)
            s[i + 4] = '_';
    }
    for (std::size_t p = s.find("Mass (10^"); p != std::string::npos; p = s.find("Mass (10^", p + 1))
        s.replace(p, neo.size(), neo);
    return s;
}

bool gleich(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool gleich(const Himmelskoerper& a, const Himmelskoerper& b)
{
    return gleich(a.ax, b.ax) && gleich(a.ay, b.ay) && gleich(a.az, b.az) && gleich(a.vx, b.vx) && gleich(a.vy, b.vy) &&
           gleich(a.vz, b.vz) && gleich(a.Px, b.Px) && gleich(a.Py, b.Py) && gleich(a.Pz, b.Pz) && gleich(a.GM, b.GM) &&
           gleich(a.Currentdistance, b.Currentdistance) && gleich(a.Radius, b.Radius) && gleich(a.Masse, b.Masse) &&
           gleich(a.Minimum, b.Minimum) && gleich(a.Maximum, b.Maximum) && gleich(a.Inklination, b.Inklination) &&
           gleich(a.Zeit, b.Zeit) && a.Name == b.Name;
}

void pruefe_gelesen(const Himmelskoerper& k, const char* leser)
{
    for (double v : {k.Px, k.Py, k.Pz, k.vx, k.vy, k.vz, k.Radius, k.Masse})
        FUZZ_PRUEFE(std::isfinite(v), std::string(leser) + " read a value that is not finite: " + fuzz::zeige(v));
    FUZZ_PRUEFE(k.Name.size() <= 255, std::string(leser) + " read a name of " + std::to_string(k.Name.size()) + " bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string pfad =
        fuzz::datei("ephemeris.txt", std::string_view(reinterpret_cast<const char*>(daten), groesse));
    const Himmelskoerper vorher = markiert();

    Himmelskoerper neo = vorher;
    std::string fehler = "alt";
    const bool neo_ok = EphemeridenDateiLesen(pfad, neo, &fehler);
    if (!neo_ok) {
        FUZZ_PRUEFE(gleich(neo, vorher), "the near-Earth reader refused the file but changed the record");
        FUZZ_PRUEFE(!fehler.empty() && fehler != "alt", "the near-Earth reader refused the file without a message");
    } else {
        FUZZ_PRUEFE(fehler.empty(), "message on success: " + fehler);
        pruefe_gelesen(neo, "the near-Earth reader");
        Himmelskoerper rest = neo;  // the fields it sets, put back
        rest.Px = vorher.Px, rest.Py = vorher.Py, rest.Pz = vorher.Pz;
        rest.vx = vorher.vx, rest.vy = vorher.vy, rest.vz = vorher.vz;
        rest.Radius = vorher.Radius, rest.Masse = vorher.Masse, rest.Name = vorher.Name;
        FUZZ_PRUEFE(gleich(rest, vorher), "the near-Earth reader changed a field it does not read");
    }

    Himmelskoerper sim = vorher;
    fehler = "alt";
    const KoerperDateiStatus s = KoerperDateiLesen(pfad, sim, &fehler);
    if (s != KoerperDateiStatus::Gelesen) {
        FUZZ_PRUEFE(gleich(sim, vorher), "the simulator's reader refused the file but changed the record");
        if (s == KoerperDateiStatus::Fehler)
            FUZZ_PRUEFE(!fehler.empty() && fehler != "alt", "the simulator's reader failed without a message");
    } else {
        FUZZ_PRUEFE(fehler.empty(), "message on success: " + fehler);
        pruefe_gelesen(sim, "the simulator's reader");
    }
    // Both take the state from the same record.
    if (neo_ok && s == KoerperDateiStatus::Gelesen)
        FUZZ_PRUEFE(gleich(neo.Px, sim.Px) && gleich(neo.Py, sim.Py) && gleich(neo.Pz, sim.Pz) &&
                        gleich(neo.vx, sim.vx) && gleich(neo.vy, sim.vy) && gleich(neo.vz, sim.vz),
                    "the two readers read different states");
    // The same mass from the near-Earth reader when the keys are swapped
    // (unless neither found a usable mass line and each kept its default).
    if (s == KoerperDateiStatus::Gelesen) {
        const std::string getauscht = fuzz::datei(
            "ephemeris_getauscht.txt",
            schluessel_getauscht(std::string_view(reinterpret_cast<const char*>(daten), groesse)));
        Himmelskoerper neo2 = vorher;
        if (EphemeridenDateiLesen(getauscht, neo2))
            FUZZ_PRUEFE(gleich(neo2.Masse, sim.Masse) || (sim.Masse == 1e12 && neo2.Masse == 1e10),
                        "the readers took different masses from the same line: " + fuzz::zeige(sim.Masse) +
                            " and " + fuzz::zeige(neo2.Masse));
    }
    return 0;
}
