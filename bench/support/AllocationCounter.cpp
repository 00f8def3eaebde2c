/*
 * Replaces the plain global new and delete to keep two running totals: Allocate writes the
 * requested size in front of the block, and Free reads it back to lower the live bytes.
 */
#include "bench/support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t g_allocations = 0;
std::size_t g_liveBytes = 0;

// Each block carries its size in front, for the count of live bytes.
constexpr std::size_t Header = alignof(std::max_align_t);

void* Allocate(std::size_t size) {
    // If Header is 16, a request for 100 bytes takes 116 and returns the address 16 bytes in,
    // which keeps malloc's alignment.
    auto* block = static_cast<unsigned char*>(std::malloc(size + Header));
    if (!block) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    ++g_allocations;
    g_liveBytes += size;
    return block + Header;
}

void Free(void* memory) {
    if (!memory) return;
    unsigned char* block = static_cast<unsigned char*>(memory) - Header;
    g_liveBytes -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { Free(memory); }
void operator delete[](void* memory) noexcept { Free(memory); }
// The size passed in is ignored, as Free reads it from the block.
void operator delete(void* memory, std::size_t) noexcept { Free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Free(memory); }

namespace Fendra::Bench {

std::size_t AllocationCount() { return g_allocations; }
std::size_t LiveBytes() { return g_liveBytes; }

} // namespace Fendra::Bench
