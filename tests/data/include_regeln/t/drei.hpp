/*
 * Gives Farbe an 8-bit underlying type where t/eins.hpp uses int.
 */
#pragma once
#include <cstdint>

enum class Farbe : std::uint8_t { gruen };

template <class T>
struct Behaelter {};
