#pragma once
// Colour table of the orbit charts: moon and planet series take
// Farbtabelle[index of the body in its table].
//
// Colour values are blue-green-red ($BBGGRR) as everywhere in the chart
// module; grafik_farbe_rgb() turns one into RGB.

#include <array>

// One named colour of CSS Color Module Level 3 (gray/grey taken once).
struct Farbkonstante {
    const char* name;
    int farbe;  // $BBGGRR
};

// The 140 named colours in alphabetical order.
extern const std::array<Farbkonstante, 140> Farbkonstanten;

// 266 colours: 0..139 the named colours sorted ascending as integers,
// 140..203 the values 64 r + 16384 g + 4194304 b for r, g, b = 1..4 (b
// innermost; a factor 4 carries into the next byte and stands as computed),
// 204..265 zero.
extern const std::array<int, 266> Farbtabelle;

// The 16 colours of charts with one series per vehicle or shot; the k-th
// series takes Serienfarben[k mod 16].
extern const std::array<int, 16> Serienfarben;
