// The effect runtime's files. Relocate: check and relocate a builder-made effect of 2,000 nodes
// (quads, particles and null nodes with curves, names and lists), beside a bare walk over the
// same image that turns the same offsets into pointers without any check.

#include "RatioReport.h"

#include "Classes/effect/bm/fileformat/EffectFile.h"
#include "Classes/effect/bm/fileformat/EffectFileLayout.h"
#include "tests/support/EffectFileWriter.h"

#include <benchmark/benchmark.h>

#include <cstring>

using namespace ml::bm::fileformat::bmb;
using namespace testsupport;

namespace {

// 40 null nodes of 49 children each (quads and particles in turn) under the root: 2,001 records.
const BmbImage& twoThousandNodes()
{
    static const BmbImage image = [] {
        BmbFile f;
        f.names[0] = {"sky", "ember", "@backbuffer"};
        f.names[1] = {"rock"};
        for (int n = 0; n < 40; ++n) {
            BmbNode null;
            null.curves[584] = {bmbKey1(0, 1), bmbKey1(1, 2)};
            for (int c = 0; c < 49; ++c) {
                BmbNode child;
                child.kind = c % 2 == 0 ? 2 : 3;
                const BmbKindFields& fields = bmbFieldsOf(child.kind);
                child.strings[fields.strings[4]] = c % 3 == 0 ? "sky" : "ember";
                for (std::size_t d = 0; d < fields.data.size(); d += 3) {
                    if (fields.data[d].second == 1) child.curves[fields.data[d].first] = {bmbKey1(0, 0), bmbKey1(0.5f, 1), bmbKey1(1, 0)};
                    if (fields.data[d].second == 3)
                        child.curves[fields.data[d].first] = {BmbKey{{1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, 0}};
                }
                child.list = {{"tint", 3, "", EffectBytes(16, 1), 0}};
                null.children.push_back(child);
            }
            f.root.children.push_back(null);
        }
        return BmbWriter::write(f);
    }();
    return image;
}

inline void bareRelocate(unsigned char* field, unsigned char* base)
{
    std::int64_t offset;
    std::memcpy(&offset, field, 8);
    const std::uint64_t address = offset == -1 ? 0 : std::uint64_t(reinterpret_cast<std::uintptr_t>(base + offset));
    std::memcpy(field, &address, 8);
}

std::uint64_t bareWalk(unsigned char* node, unsigned char* strings, unsigned char* tables)
{
    std::int32_t kind, size;
    std::uint32_t count;
    std::memcpy(&kind, node, 4);
    std::memcpy(&size, node + 4, 4);
    std::memcpy(&count, node + 8, 4);
    const NodeLayout& layout = LayoutOfKind(kind);
    bareRelocate(node + 24, tables);
    for (std::size_t i = 0; i < layout.stringCount; ++i) bareRelocate(node + layout.strings[i], strings);
    for (std::size_t i = 0; i < layout.dataCount; ++i) bareRelocate(node + layout.data[i].offset, tables);
    if (layout.propertyList >= 0) {
        unsigned char* head = node + layout.propertyList;
        bareRelocate(head + 8, tables);
        std::uint64_t entries;
        std::uint32_t n;
        std::memcpy(&entries, head + 8, 8);
        std::memcpy(&n, head, 4);
        for (std::uint32_t e = 0; e < n; ++e) {
            unsigned char* entry = reinterpret_cast<unsigned char*>(entries) + 24 * e;
            bareRelocate(entry, strings);
            std::int32_t tag;
            std::memcpy(&tag, entry + 8, 4);
            if (tag == 3 || tag == 4) bareRelocate(entry + 16, tables);
        }
    }
    std::uint64_t table;
    std::memcpy(&table, node + 24, 8);
    std::uint64_t length = std::uint64_t(size);
    for (std::uint32_t c = 0; c < count; ++c) {
        unsigned char* child = node + length;
        const std::uint64_t address = std::uint64_t(reinterpret_cast<std::uintptr_t>(child));
        std::memcpy(reinterpret_cast<unsigned char*>(table) + 8 * c, &address, 8);
        length += bareWalk(child, strings, tables);
    }
    return length;
}

void BM_EffectRelocate(benchmark::State& state)
{
    const EffectBytes& source = twoThousandNodes().bytes;
    EffectBytes image(source.size());
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(image.data(), source.data(), source.size());
        state.ResumeTiming();
        if (!RelocateEffectFile(image.data(), image.size())) state.SkipWithError("refused");
        benchmark::DoNotOptimize(image.data());
    }
}
BENCHMARK(BM_EffectRelocate)->Unit(benchmark::kMicrosecond);

void BM_BareRelocate(benchmark::State& state)
{
    const BmbImage& built = twoThousandNodes();
    EffectBytes image(built.bytes.size());
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(image.data(), built.bytes.data(), built.bytes.size());
        state.ResumeTiming();
        unsigned char* base = image.data();
        benchmark::DoNotOptimize(bareWalk(base + 96, base + built.stringArea, base + built.dataArea));
    }
}
BENCHMARK(BM_BareRelocate)->Unit(benchmark::kMicrosecond);

BENCH_RATIOS({"Relocate 2,000 nodes: check and relocate / bare walk", "BM_EffectRelocate", "BM_BareRelocate", 1.5});

} // namespace
