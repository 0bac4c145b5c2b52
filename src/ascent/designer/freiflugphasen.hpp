#pragma once
// What the coast-phase dialog (freiflugphasen_dialog.hpp) computes: the
// label and state of its end value.

#include <string>

// Label and state of the coast-phase end value for end rule `art`.
struct TZiellabel {
    std::string text;
    bool aktiv;
};
TZiellabel Ziellabel(int art);
