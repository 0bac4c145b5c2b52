#pragma once
// Counts the heap use of a test program: the bytes in use (for tests that
// bound what a reader keeps) and the number of allocations (for tests that
// show that step loops allocate nothing). It replaces the global operator
// new and delete: include it (or allokationen_zaehlen.hpp) in exactly one
// test file of a program. Every block carries its size in a header of 16
// bytes (which keeps the alignment of operator new).
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace speicher {

inline std::atomic<std::size_t> g_belegt{0};
inline std::atomic<std::size_t> g_spitze{0};
inline std::atomic<long> g_allokationen{0};

inline void belegen(std::size_t n)
{
    ++g_allokationen;
    const std::size_t jetzt = g_belegt.fetch_add(n) + n;
    std::size_t spitze = g_spitze.load();
    while (jetzt > spitze && !g_spitze.compare_exchange_weak(spitze, jetzt)) {
    }
}

// The most bytes in use at once while f runs, above what was in use before.
template <typename F>
std::size_t Spitzenbedarf(F&& f)
{
    const std::size_t vorher = g_belegt.load();
    g_spitze.store(vorher);
    f();
    return g_spitze.load() - vorher;
}

// Bytes in use now.
inline std::size_t Belegt() { return g_belegt.load(); }

// Allocations made while f runs.
template <typename F>
long Allokationen(F&& f)
{
    const long vorher = g_allokationen.load();
    f();
    return g_allokationen.load() - vorher;
}

constexpr std::size_t kKopf = 16;

}  // namespace speicher

void* operator new(std::size_t n)
{
    void* p = std::malloc(n + speicher::kKopf);
    if (!p)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = n;
    speicher::belegen(n);
    return static_cast<char*>(p) + speicher::kKopf;
}

void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    try {
        return operator new(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* p) noexcept
{
    if (!p)
        return;
    char* block = static_cast<char*>(p) - speicher::kKopf;
    speicher::g_belegt.fetch_sub(*reinterpret_cast<std::size_t*>(block));
    std::free(block);
}

void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
