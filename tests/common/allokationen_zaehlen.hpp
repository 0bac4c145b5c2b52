#pragma once
// Counts every allocation of the test program through its own operator new,
// to show that step loops allocate nothing. Include it in exactly one source
// file of a test program: it replaces the global operator new and delete.

#include <atomic>
#include <cstdlib>
#include <new>

namespace allokationen_detail {
inline std::atomic<long> zaehler{0};
}  // namespace allokationen_detail

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    ++allokationen_detail::zaehler;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    ++allokationen_detail::zaehler;
    return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

// Allocations made while `lauf` runs.
inline long zaehle(const auto& lauf) {
    const long vorher = allokationen_detail::zaehler.load();
    lauf();
    return allokationen_detail::zaehler.load() - vorher;
}
