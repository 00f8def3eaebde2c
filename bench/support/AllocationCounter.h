#pragma once
// Counts every heap allocation of the benchmark binary it is linked into, so that benchmarks can show
// that frames allocate nothing and that memory goes back to where it was.

#include <cstddef>

namespace Fendra::Bench {

// Allocations made since the process started.
std::size_t AllocationCount();
// Bytes allocated and not yet freed.
std::size_t LiveBytes();

} // namespace Fendra::Bench
