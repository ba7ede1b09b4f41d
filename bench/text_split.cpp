// Cutting a 1 MB comma-separated text: the game's splitters beside a bare find loop.

#include "RatioReport.h"
#include "Classes/util/text/TextSplit.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::string& textSplitBenchInput()
{
    static const std::string text = [] {
        std::string t;
        unsigned seed = 12345;
        while (t.size() < 1024 * 1024) {
            seed = seed * 1103515245u + 12345u;
            const int length = 1 + static_cast<int>((seed >> 16) % 12);  // fields of 1 to 12 bytes
            for (int i = 0; i < length; ++i) {
                seed = seed * 1103515245u + 12345u;
                t.push_back(static_cast<char>('a' + (seed >> 16) % 26));
            }
            t.push_back(',');
        }
        return t;
    }();
    return text;
}

// Finding every comma, nothing else.
void BM_FindLoopOnly(benchmark::State& state)
{
    const std::string_view text = textSplitBenchInput();
    for (auto _ : state) {
        std::size_t count = 0;
        for (std::size_t at = text.find(','); at != std::string_view::npos; at = text.find(',', at + 1)) ++count;
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_FindLoopOnly);

// The same loop keeping the pieces, as any splitter must, in a vector sized once.
void BM_FindLoopCollect(benchmark::State& state)
{
    const std::string_view text = textSplitBenchInput();
    for (auto _ : state) {
        std::vector<std::string> pieces;
        pieces.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1);
        std::size_t start = 0;
        for (std::size_t at = text.find(','); at != std::string_view::npos; at = text.find(',', start)) {
            pieces.emplace_back(text.substr(start, at - start));
            start = at + 1;
        }
        pieces.emplace_back(text.substr(start));
        benchmark::DoNotOptimize(pieces.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_FindLoopCollect);

void BM_SplitToVector(benchmark::State& state)
{
    const std::string& text = textSplitBenchInput();
    for (auto _ : state) {
        std::vector<std::string> fresh;
        splitToVector(text, ",", fresh);
        benchmark::DoNotOptimize(fresh.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SplitToVector);

// A caller that keeps its output vector: no allocation after the first run.
void BM_SplitToVectorReused(benchmark::State& state)
{
    const std::string& text = textSplitBenchInput();
    std::vector<std::string> pieces;
    for (auto _ : state) {
        splitToVector(text, ",", pieces);
        benchmark::DoNotOptimize(pieces.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SplitToVectorReused);

void BM_Tokenize(benchmark::State& state)
{
    const std::string& text = textSplitBenchInput();
    for (auto _ : state) {
        std::vector<std::string> pieces = tokenize(text, ",");
        benchmark::DoNotOptimize(pieces.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Tokenize);

}  // namespace

BENCH_RATIOS({"splitToVector / bare find loop", "BM_SplitToVector", "BM_FindLoopOnly", 1.5},
             {"tokenize / bare find loop", "BM_Tokenize", "BM_FindLoopOnly", 1.5},
             {"splitToVector / find loop keeping the pieces", "BM_SplitToVector", "BM_FindLoopCollect", 1.5});
