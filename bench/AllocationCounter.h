#pragma once
// Benchmarks count allocations with the tests' counter, always on in the benchmark's thread.
// Include in exactly one benchmark source file: it replaces the global operator new.

#include "../tests/support/CountingAllocator.h"

namespace bench {
// Reads like an atomic counter for the benchmarks: `bench::allocations.load()`.
struct AllocationCount {
    AllocationCount() { alloc_count::counting = true; }
    long load() const { return alloc_count::allocations; }
};
inline AllocationCount allocations;
}  // namespace bench
