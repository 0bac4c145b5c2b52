#pragma once
// Built-in data of the Sun, the planets and 73 moons and ring edges.
// Constant data compiled into the program; rows are reached by index
// (Planetnamen, Mondnamen, or a list position equal to the index).

#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>

// Rows of the planet table. Row 3 is the Earth.
enum class Planetnamen : unsigned char {
    TheSonne, Merkur, Venus, Erde, Mars, Jupiter, Saturn, Uranus, Neptun, Pluto, Objekt
};

// One planet row.
struct Planettyp {
    std::string_view Name;
    double Masse;           // kg
    int Radius;             // mean radius, km
    double Abstand;         // mean distance from the Sun (semi-major axis), km; the Sun's row 1 AU
    double GMdurch4Pi2;     // G*M/(4*pi^2), m^3/s^2
    double Exzentrizitaet;
    double Inklination;     // degrees
    double Perihellaenge;   // longitude of perihelion, degrees
    double Rotationsdauer;  // s; 0 where none is given (treat as no rotation)
};

// Rows of the moon table. The identifiers are names only: rows 7 and 8 show
// "Amalthea" and "Thebe" while the identifiers run Thebe, Amalthea.
enum class Mondnamen : unsigned char {
    Erdmond,
    Phobos,
    Deimos,
    JRing_I,
    JRingO,
    Metis,
    Adastrea,
    Thebe,
    Amalthea,
    Io,
    Europa,
    Ganymed,
    Kallisto,
    Leda,
    Himalia,
    Lysithea,
    Elara,
    Ananke,
    Carme,
    Pasipae,
    Sinope,
    SRing_I,
    SRingO,
    Pan,
    Atlas,
    Prometheus,
    Pandora,
    Epimetheus,
    Janus,
    Mimas,
    Pallene,
    Enceladus,
    Tethys,
    Calypso,
    Telesto,
    Dione,
    Polydeuces,
    Helene,
    Rhea,
    Titan,
    Hyperion,
    Iapetus,
    Phoebe,
    Uring_I,
    Uring_O,
    Cordelia,
    Opelia,
    Bianca,
    Cressida,
    Desdemona,
    Juliet,
    Portia,
    Rosalind,
    Belinda,
    Puck,
    Miranda,
    Ariel,
    Umbriel,
    Titania,
    Oberon,
    NringI,
    NringA,
    N6,
    N5,
    N3,
    N4,
    N2,
    N1,
    Triton,
    Nereide,
    Styx,
    Kerberos,
    Charon
};

// One moon (or ring-edge) row.
struct Mondtyp {
    std::string_view Bezeich;
    double Masse;           // kg (0 for ring rows)
    double Radius;          // km
    double Abstand;         // distance from the planet's centre, km
    double Exzent;
    double Inklinat;        // degrees
    double Knoten;          // longitude of the ascending node, degrees
    Planetnamen Planet;     // the planet the body belongs to
    double Rotationsdauer;  // s (only the Moon has one)
};

// A constant table indexed by its enumeration or by a list position.
template <typename Zeile, typename Index, std::size_t N>
struct KonstanteTabelle {
    std::array<Zeile, N> zeilen;
    constexpr const Zeile& operator[](Index i) const { return zeilen[static_cast<std::size_t>(i)]; }
    template <std::integral I>
    constexpr const Zeile& operator[](I i) const { return zeilen[static_cast<std::size_t>(i)]; }
    static constexpr std::size_t size() { return N; }
    constexpr auto begin() const { return zeilen.begin(); }
    constexpr auto end() const { return zeilen.end(); }
};

inline constexpr KonstanteTabelle<Planettyp, Planetnamen, 11> Planetentabelle{{{
    {"Sonne", 1.9891e30, 696265, 149592870.0, 3.3612e18, 0.0, 0.0, 0.0, 0.0},  // TheSonne
    {"Merkur", 3.3022e23, 2439, 57910000.0, 5.5813e11, 0.205631, 7.045, 77.185, 5067500.0},  // Merkur
    {"Venus", 4.8689e24, 6052, 108210000.0, 8.62293e12, 0.006781, 3.394, 131.267, 21000000.0},  // Venus
    {"Erde", 5.9722e24, 6378, 149592870.0, 10100978102287.0, 0.016716, 0.0, 102.641, 86164.1},  // Erde
    {"Mars", 6.4191e23, 3397, 227940000.0, 1084932528000.0, 0.093389, 1.845, 335.739, 88620.0},  // Mars
    {"Jupiter", 1.899e27, 71400, 778340000.0, 3209669528000000.0, 0.0481, 1.305, 15.44, 35730.0},  // Jupiter
    {"Saturn", 5.684e26, 60660, 1427010000.0, 960703612300000.0, 0.0511, 2.486, 92.74, 37980.0},  // Saturn
    {"Uranus", 8.6831e25, 25600, 2869600000.0, 145735883300000.0, 0.0468, 0.774, 176.27, 62064.0},  // Uranus
    {"Neptun", 1.0243e26, 24760, 4496700000.0, 173751462600000.0, 0.0074, 1.77, 44.48, 57479.0},  // Neptun
    {"Pluto", 1.272e22, 1152, 5900000000.0, 17637836140.0, 0.2522, 17.1407, 223.0, 551232.0},  // Pluto
    {"Objekt", 1.272e22, 1152, 5900000000.0, 17637836140.0, 0.2522, 17.1407, 223.0, 0.0},  // Objekt
}}};

// The ring rows give the inner and outer ring edge as distance, mass 0 and a
// nominal radius; rows 3 and 4, the rings listed among Jupiter's moons, name
// Saturn as their planet.
inline constexpr KonstanteTabelle<Mondtyp, Mondnamen, 73> Mondtabelle{{{
    {"Mond", 7.38e22, 1738.0, 384400.0, 0.0549, 5.1454, 0.0, Planetnamen::Erde, 2360448.0},  // 0 Erdmond
    {"Phobos", 1.08e16, 14.0, 9380.0, 0.0549, 1.02, 0.0, Planetnamen::Mars, 0.0},  // 1 Phobos
    {"Deimos", 1.8e15, 8.0, 23460.0, 0.00052, 1.82, 0.0, Planetnamen::Mars, 0.0},  // 2 Deimos
    {"Ringe innen", 0.0, 110.0, 92000.0, 0.0, 0.0, 0.0, Planetnamen::Saturn, 0.0},  // 3 JRing_I
    {"Ringe außen", 0.0, 110.0, 130000.0, 0.0, 0.0, 0.0, Planetnamen::Saturn, 0.0},  // 4 JRingO
    {"Metis", 1.25e17, 21.5, 128200.0, 0.0, 0.0, 0.0, Planetnamen::Jupiter, 0.0},  // 5 Metis
    {"Adastrea", 6.93e15, 16.4, 128500.0, 0.0, 0.0, 0.0, Planetnamen::Jupiter, 0.0},  // 6 Adastrea
    {"Amalthea", 7.17e19, 140.0, 181300.0, 0.003, 3.0, 0.4, Planetnamen::Jupiter, 0.0},  // 7 Thebe
    {"Thebe", 7.77e17, 40.0, 221700.0, 0.0, 0.0, 0.0, Planetnamen::Jupiter, 0.0},  // 8 Amalthea
    {"Io", 8.94e22, 1816.0, 421600.0, 0.0001, 0.0, 0.0, Planetnamen::Jupiter, 0.0},  // 9 Io
    {"Europa", 4.8e22, 1563.0, 670900.0, 0.0001, 0.5, 0.0, Planetnamen::Jupiter, 0.0},  // 10 Europa
    {"Ganymed", 1.482e23, 2638.0, 1070000.0, 0.0014, 0.2, 0.0, Planetnamen::Jupiter, 0.0},  // 11 Ganymed
    {"Kallisto", 1.076e23, 2410.0, 1883000.0, 0.0074, 0.2, 0.0, Planetnamen::Jupiter, 0.0},  // 12 Kallisto
    {"Leda", 5.68e15, 8.0, 11100000.0, 0.1478, 26.7, 0.0, Planetnamen::Jupiter, 0.0},  // 13 Leda
    {"Himalia", 9.56e18, 93.0, 11470000.0, 0.158, 28.0, 0.0, Planetnamen::Jupiter, 0.0},  // 14 Himalia
    {"Lysithea", 7.79e15, 10.0, 11710000.0, 0.1074, 29.0, 0.0, Planetnamen::Jupiter, 0.0},  // 15 Lysithea
    {"Elara", 4.98e18, 40.0, 11743000.0, 0.2072, 28.0, 0.0, Planetnamen::Jupiter, 0.0},  // 16 Elara
    {"Ananke", 7.79e15, 10.0, 20700000.0, 0.169, 147.0, 0.0, Planetnamen::Jupiter, 0.0},  // 17 Ananke
    {"Carme", 2.63e16, 15.0, 22350000.0, 0.207, 163.0, 0.0, Planetnamen::Jupiter, 0.0},  // 18 Carme
    {"Pasipae", 6.23e16, 20.0, 23300000.0, 0.41, 148.0, 0.0, Planetnamen::Jupiter, 0.0},  // 19 Pasipae
    {"Sinope", 7.79e15, 15.0, 23700000.0, 0.275, 157.0, 0.0, Planetnamen::Jupiter, 0.0},  // 20 Sinope
    {"Ringe innen", 0.0, 110.0, 66900.0, 0.0, 0.0, 0.0, Planetnamen::Saturn, 0.0},  // 21 SRing_I
    {"Ringe außen", 0.0, 110.0, 154000.0, 0.0, 0.0, 0.0, Planetnamen::Saturn, 0.0},  // 22 SRingO
    {"Pan", 7.79e15, 10.0, 133600.0, 0.0, 0.0, 0.0, Planetnamen::Saturn, 0.0},  // 23 Pan
    {"Atlas", 1.5e17, 20.0, 137670.0, 0.002, 0.3, 0.0, Planetnamen::Saturn, 0.0},  // 24 Atlas
    {"Prometheus", 1.9e18, 70.0, 139353.0, 0.004, 1.1, 0.0, Planetnamen::Saturn, 0.0},  // 25 Prometheus
    {"Pandora", 9.24e17, 55.0, 141700.0, 0.004, 0.0, 0.0, Planetnamen::Saturn, 0.0},  // 26 Pandora
    {"Epimetheus", 1.9e17, 70.0, 151422.0, 0.007, 0.1, 0.0, Planetnamen::Saturn, 0.0},  // 27 Epimetheus
    {"Janus", 7.39e18, 110.0, 151472.0, 0.009, 0.3, 0.0, Planetnamen::Saturn, 0.0},  // 28 Janus
    {"Mimas", 3.7493e19, 198.3, 185500.0, 0.02, 1.52, 60.0, Planetnamen::Saturn, 0.0},  // 29 Mimas
    {"Pallene", 1.87e13, 2.0, 210000.0, 0.0, 1.1, 0.0, Planetnamen::Saturn, 0.0},  // 30 Pallene
    {"Enceladus", 1.0822e20, 252.2, 238100.0, 0.0045, 0.02, 0.0, Planetnamen::Saturn, 0.0},  // 31 Enceladus
    {"Tethys", 6.17e20, 530.0, 294700.0, 0.0, 1.1, 0.0, Planetnamen::Saturn, 0.0},  // 32 Tethys
    {"Calypso", 2.98e16, 18.0, 294700.0, 0.0, 1.1, 60.0, Planetnamen::Saturn, 0.0},  // 33 Calypso
    {"Telesto", 2.98e16, 18.0, 294700.0, 0.0, 1.1, 300.0, Planetnamen::Saturn, 0.0},  // 34 Telesto
    {"Dione", 1.096e21, 560.0, 377400.0, 0.0022, 0.02, 0.0, Planetnamen::Saturn, 0.0},  // 35 Dione
    {"Polydeuces", 2.34e15, 8.0, 378000.0, 0.005, 0.03, 60.0, Planetnamen::Saturn, 0.0},  // 36 Polydeuces
    {"Helene", 3.24e16, 18.0, 378060.0, 0.01, 1.04, 300.0, Planetnamen::Saturn, 0.0},  // 37 Helene
    {"Rhea", 2.3816e21, 785.0, 527200.0, 0.001, 0.35, 0.0, Planetnamen::Saturn, 0.0},  // 38 Rhea
    {"Titan", 1.35e23, 2575.0, 1221600.0, 0.0292, 0.33, 0.0, Planetnamen::Saturn, 0.0},  // 39 Titan
    {"Hyperion", 1.08e20, 200.0, 1483000.0, 0.1042, 0.6, 0.0, Planetnamen::Saturn, 0.0},  // 40 Hyperion
    {"Iapetus", 1.806e21, 720.0, 3560000.0, 0.0283, 14.72, 0.0, Planetnamen::Saturn, 0.0},  // 41 Iapetus
    {"Phoebe", 4e18, 110.0, 12950000.0, 0.1633, 150.0, 16.0, Planetnamen::Saturn, 0.0},  // 42 Phoebe
    {"Ringe innen", 0.0, 110.0, 32000.0, 0.0, 0.0, 0.0, Planetnamen::Uranus, 0.0},  // 43 Uring_I
    {"Ringe außen", 0.0, 110.0, 103000.0, 0.0, 0.0, 0.0, Planetnamen::Uranus, 0.0},  // 44 Uring_O
    {"Cordelia", 3.64e15, 8.0, 49770.0, 0.0, 0.0, 0.0, Planetnamen::Uranus, 0.0},  // 45 Cordelia
    {"Opelia", 7.1e15, 10.0, 53800.0, 0.0, 0.0, 0.0, Planetnamen::Uranus, 0.0},  // 46 Opelia
    {"Bianca", 1.91e17, 30.0, 59200.0, 0.0, 0.0, 0.0, Planetnamen::Uranus, 0.0},  // 47 Bianca
    {"Cressida", 3.05e17, 35.0, 61750.0, 0.0, 0.0, 0.0, Planetnamen::Uranus, 0.0},  // 48 Cressida
    {"Desdemona", 1.11e17, 25.0, 62700.0, 0.0, 0.0, 0.0, Planetnamen::Uranus, 0.0},  // 49 Desdemona
    {"Juliet", 3.05e17, 35.0, 64350.0, 0.0, 0.0, 0.0, Planetnamen::Uranus, 0.0},  // 50 Juliet
    {"Portia", 6.47e17, 45.0, 66090.0, 0.0, 0.0, 0.0, Planetnamen::Uranus, 0.0},  // 51 Portia
    {"Rosalind", 1.11e17, 25.0, 69920.0, 0.0, 0.0, 0.0, Planetnamen::Uranus, 0.0},  // 52 Rosalind
    {"Belinda", 1.11e17, 25.0, 75300.0, 0.0, 0.0, 0.0, Planetnamen::Uranus, 0.0},  // 53 Belinda
    {"Puck", 4.36e18, 85.0, 85980.0, 0.0, 0.0, 0.0, Planetnamen::Uranus, 0.0},  // 54 Puck
    {"Miranda", 6.59e19, 242.0, 129783.0, 0.017, 0.0, 0.0, Planetnamen::Uranus, 0.0},  // 55 Miranda
    {"Ariel", 1.35e21, 580.0, 191739.0, 0.0028, 0.0, 0.0, Planetnamen::Uranus, 0.0},  // 56 Ariel
    {"Umbriel", 1.17e21, 595.0, 265969.0, 0.0035, 0.0, 0.0, Planetnamen::Uranus, 0.0},  // 57 Umbriel
    {"Titania", 3.526e21, 805.0, 435844.0, 0.0024, 0.0, 0.0, Planetnamen::Uranus, 0.0},  // 58 Titania
    {"Oberon", 3.01e21, 775.0, 582596.0, 0.0007, 0.0, 0.0, Planetnamen::Uranus, 0.0},  // 59 Oberon
    {"Ringe innen", 0.0, 2000.0, 41900.0, 0.0, 0.0, 0.0, Planetnamen::Neptun, 0.0},  // 60 NringI
    {"Ringe außen", 0.0, 50.0, 62333.0, 0.0, 0.0, 0.0, Planetnamen::Neptun, 0.0},  // 61 NringA
    {"Naiade", 4.96e17, 27.0, 48200.0, 0.0, 0.0, 0.0, Planetnamen::Neptun, 0.0},  // 62 N6
    {"Thalassa", 8.5e16, 40.0, 50070.0, 0.0, 0.0, 0.0, Planetnamen::Neptun, 0.0},  // 63 N5
    {"Despina", 1.87e18, 90.0, 52530.0, 0.0, 0.0, 0.0, Planetnamen::Neptun, 0.0},  // 64 N3
    {"Galathea", 2.79e18, 75.0, 61950.0, 0.0, 0.0, 0.0, Planetnamen::Neptun, 0.0},  // 65 N4
    {"Larissa", 5.44e18, 95.0, 73550.0, 0.0, 4.5, 0.0, Planetnamen::Neptun, 0.0},  // 66 N2
    {"Proteus", 5.04e19, 200.0, 117640.0, 0.01, 1.0, 0.0, Planetnamen::Neptun, 0.0},  // 67 N1
    {"Triton", 2.1408e22, 1353.0, 354800.0, 0.0, 159.9, 0.0, Planetnamen::Neptun, 0.0},  // 68 Triton
    {"Nereide", 2.87e19, 170.0, 5513400.0, 0.749, 27.7, 0.0, Planetnamen::Neptun, 0.0},  // 69 Nereide
    {"Styx", 7.5e15, 7.5, 42000.0, 0.0, 105.0, 12.3, Planetnamen::Pluto, 0.0},  // 70 Styx
    {"Kerberos", 1.65e16, 10.0, 57783.0, 0.0, 105.0, 12.3, Planetnamen::Pluto, 0.0},  // 71 Kerberos
    {"Charon", 1.85e21, 615.0, 19840.0, 0.0, 105.0, 12.3, Planetnamen::Pluto, 0.0},  // 72 Charon
}}};
