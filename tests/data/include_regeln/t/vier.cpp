/*
 * The unnamed namespace makes this Behaelter distinct from t/drei.hpp's global one.
 */
#include "t/drei.hpp"
#include "drei.hpp"

namespace {
template <class T>
struct Behaelter {};
void f() { struct Text { }; }
}  // namespace
