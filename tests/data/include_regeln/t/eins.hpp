#pragma once
// Two files give n::Doppelt and Farbe a definition each: two findings.
// struct Kommentar { };
#include <functional>

class Vorwaerts;
enum class Farbe : int { rot };

namespace n {
struct Doppelt {
    int a;
};
}  // namespace n

namespace {
struct Lokal {};
}  // namespace

struct Eigen {
    struct Innen {};
};

template <>
struct std::hash<Eigen> {
    int operator()(const Eigen&) const { return 0; }
};
