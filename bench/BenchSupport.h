#pragma once
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/AllocationCounter.h"

// How the benchmarks measure a frame's heap allocations. Include it in exactly one .cpp of a
// program, as AllocationCounter.h (it counts every allocation of the program).
namespace bench {

// Reports the heap allocations of the measured frames as the counter "allocs_per_frame".
inline void ReportAllocationsPerFrame(benchmark::State& state, std::size_t allocations, double frames) {
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / (frames > 0 ? frames : 1);
}

// Runs `frame` once per timed iteration and reports its allocations per frame; everything it
// allocates counts, so warm up before calling.
template <typename Frame>
void MeasureFrames(benchmark::State& state, Frame&& frame) {
    const std::size_t before = Allocations();
    std::size_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    ReportAllocationsPerFrame(state, Allocations() - before, static_cast<double>(frames));
}

}  // namespace bench
