#pragma once
// Every benchmark program compares the engine with a bare baseline doing the same work in the
// same run, since only ratios measured side by side hold still on a loaded machine. A program
// names its pairs with BENCH_RATIOS; the shared main runs the benchmarks as usual and then
// prints one line per pair: the median time per iteration of the first over that of the second
// (over all repetitions, --benchmark_repetitions=N), beside the goal. The time is CPU time, or
// real time for benchmarks that use it (UseRealTime).

#include <initializer_list>

namespace benchratio {

struct Ratio {
    const char* label;        // what the line says, e.g. "actions 10k: engine / bare loop"
    const char* numerator;    // full benchmark names, e.g. "BM_Actions/10000"
    const char* denominator;
    double goal;              // the largest ratio that passes
    // When set, the ratio is divided by the ratio of these two: how a cost grows beside how
    // the bare baseline's grows on the same machine. The line then also prints both raw
    // growths, since both sides may grow far faster than their sizes while their ratio holds.
    const char* baseNumerator = nullptr;
    const char* baseDenominator = nullptr;
};

// Registers pairs to print after the run; returns a value so that it can initialise a static.
int add(std::initializer_list<Ratio> ratios);

} // namespace benchratio

#define BENCH_RATIOS_CAT2(a, b) a##b
#define BENCH_RATIOS_CAT(a, b) BENCH_RATIOS_CAT2(a, b)
#define BENCH_RATIOS(...)                                                                          \
    static const int BENCH_RATIOS_CAT(s_benchRatios, __LINE__) = ::benchratio::add({__VA_ARGS__})
