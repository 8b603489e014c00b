#pragma once
// Benchmarks count allocations with the tests' counter, always on in the benchmark's thread.
// Include in exactly one benchmark source file: it replaces the global operator new.

#include <benchmark/benchmark.h>

#include "../tests/support/CountingAllocator.h"

namespace bench {
// Reads like an atomic counter for the benchmarks: `bench::allocations.load()`.
struct AllocationCount {
    AllocationCount() { alloc_count::counting = true; }
    long load() const { return alloc_count::allocations; }
};
inline AllocationCount allocations;

// Runs `body` once per benchmark iteration and reports its heap allocations per run as
// `counter` ("allocs_per_frame", "allocs_per_call", ...). Only `body` is counted, not the
// benchmark's own bookkeeping between runs.
template <class Body>
void MeasureAllocations(benchmark::State& state, const char* counter, Body&& body) {
    long counted = 0;
    for (auto _ : state) {
        const long start = allocations.load();
        body();
        counted += allocations.load() - start;
    }
    state.counters[counter] =
        static_cast<double>(counted) / static_cast<double>(state.iterations());
}
}  // namespace bench
