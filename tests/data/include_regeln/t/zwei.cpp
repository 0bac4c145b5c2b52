/*
 * Derives n::Doppelt from the global Eigen, a type separate from m::Eigen.
 */
#include "t/eins.hpp"

class Vorwaerts;
// String content only; it declares no type.
const char* const text = "struct Text { };";

namespace n {
struct Doppelt final : Eigen {
    double b;
};
}  // namespace n

namespace {
struct Lokal {};
}  // namespace

namespace m {
struct Eigen {
    struct Innen {};
};
}  // namespace m

void f()
{
    struct Text {};
}
