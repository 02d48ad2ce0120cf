/*
 * Counts the heap a test holds by replacing the global operator new and delete with versions built
 * on malloc. Each block carries its requested size in a header in front, so a release subtracts
 * exactly what its allocation added. The totals are atomics: every allocation raises held, every
 * release lowers it, and peak follows held upward until ResetPeak restarts it.
 */
#include "tests/support/heap_peak.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Each block carries its requested size in front, kept aligned for any type.
constexpr size_t kHeader = alignof(std::max_align_t);

// What glibc's malloc takes for a request on a 64-bit system: the request and
// an 8-byte header rounded up to 16 bytes, and no less than 32.
constexpr size_t kMallocHeader = 8;
constexpr size_t kMallocAlignment = 16;
constexpr size_t kMallocMinimumChunk = 32;

size_t ChunkSize(size_t request) {
    // A request of 1 rounds to 16 and is raised to 32; 24 gives 32, 25 gives 48, and 100 gives
    // 112.
    const size_t rounded = (request + kMallocHeader + kMallocAlignment - 1) & ~(kMallocAlignment - 1);
    return rounded < kMallocMinimumChunk ? kMallocMinimumChunk : rounded;
}

std::atomic<size_t> held{0};
std::atomic<size_t> peak{0};

void* Allocate(size_t size) noexcept {
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (!block) return nullptr;
    *reinterpret_cast<size_t*>(block) = size;
    // The block is counted at its chunk size, without this file's own header. fetch_add returns
    // the total before the add, so adding the chunk size again gives the total this allocation
    // made.
    const size_t now = held.fetch_add(ChunkSize(size)) + ChunkSize(size);
    size_t seen = peak.load();
    while (now > seen && !peak.compare_exchange_weak(seen, now)) continue;
    return block + kHeader;
}

void Release(void* p) noexcept {
    if (!p) return;
    auto* block = static_cast<unsigned char*>(p) - kHeader;
    // The stored request size yields the same chunk size counted at allocation, so held returns to
    // its earlier value.
    held.fetch_sub(ChunkSize(*reinterpret_cast<size_t*>(block)));
    std::free(block);
}

void* AllocateOrThrow(size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace heap_peak {

size_t Held() { return held.load(); }
void ResetPeak() { peak.store(held.load()); }
size_t Peak() { return peak.load(); }

}  // namespace heap_peak

void* operator new(size_t size) { return AllocateOrThrow(size); }
void* operator new[](size_t size) { return AllocateOrThrow(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
// The sized forms ignore the size they are given and use the one stored in the header.
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
