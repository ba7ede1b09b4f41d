// The effect runtime. Relocate: check and relocate a builder-made effect of 2,000 nodes
// (quads, particles and null nodes with curves, names and lists), beside a bare walk over the
// same image that turns the same offsets into pointers without any check. EmitterUpdate: one
// update of 64 quad emitters of N live primitives each with empty module lists, beside a bare
// loop that ages as many integer ages, walks the same rings and rebuilds the same live lists.

#include "RatioReport.h"

#include "Classes/effect/bm/fileformat/EffectFile.h"
#include "Classes/effect/bm/fileformat/EffectFileLayout.h"
#include "Classes/effect/bm/node_tree/ParticleEmitterNode.h"
#include "tests/support/EffectFileWriter.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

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

// --- emitter updates ------------------------------------------------------------------------

constexpr int kEffects = 64;
using QuadEmitter = ml::bm::node_tree::ParticleEmitterNode<ml::bm::prim::Root, ml::bm::node_tree::QuadTraits>;

// A relocated effect of one quad emitter that bursts `live` looping primitives at its start.
struct EmitterImage {
    EffectBytes bytes;
    const unsigned char* block = nullptr;
};

std::unique_ptr<EmitterImage> emitterImage(int live)
{
    const BmbEmitterFields& f = bmbEmitterFields(2);
    BmbNode quad = bmbEmitter(2);
    bmbPoke16(quad, f.emitCount, std::uint16_t(live));
    bmbPoke32(quad, f.lifeTime, 1000);
    bmbPoke8(quad, f.loopLife, 1);
    BmbFile file;
    file.root.children = {quad};
    auto out = std::make_unique<EmitterImage>();
    out->bytes = BmbWriter::write(file).bytes;
    if (!RelocateEffectFile(out->bytes.data(), out->bytes.size())) return nullptr;
    out->block = ml::bm::GetTopLevelNodes(out->bytes.data()).nodes[0];
    return out;
}

struct EmitterSet {
    std::unique_ptr<EmitterImage> image;
    ml::bm::prim::Root root;
    std::vector<std::vector<unsigned char>> blocks;
    std::vector<QuadEmitter*> nodes;
};

bool buildEmitters(EmitterSet& set, int live)
{
    set.image = emitterImage(live);
    if (set.image == nullptr) return false;
    for (int e = 0; e < kEffects; ++e) {
        ml::bm::InitializeContext ctx;
        const std::uint32_t need = QuadEmitter::ProfileRequirement(set.image->block, ctx) + sizeof(QuadEmitter) + 32;
        set.blocks.emplace_back(need);
        unsigned char* base = set.blocks.back().data();
        base += (16 - reinterpret_cast<std::uintptr_t>(base) % 16) % 16;
        auto* node = reinterpret_cast<QuadEmitter*>(base);
        ctx.cursor = base + ml::bm::CarveSize(sizeof(QuadEmitter));
        ctx.bytesLeft = need - 32 - ml::bm::CarveSize(sizeof(QuadEmitter));
        if (!node->Initialize(set.image->block, ctx)) return false;
        node->ActivateGenerator(&set.root);
        set.nodes.push_back(node);
    }
    ml::bm::UpdateContext ctx;
    ctx.deltaFrame = 1.0f;
    for (QuadEmitter* n : set.nodes) n->Update(ctx); // the burst; later updates only age
    return set.nodes.front()->activeCount == live;
}

void BM_EmitterUpdate(benchmark::State& state)
{
    EmitterSet set;
    if (!buildEmitters(set, int(state.range(0)))) {
        state.SkipWithError("emitters did not start");
        return;
    }
    ml::bm::UpdateContext ctx;
    ctx.deltaFrame = 1.0f;
    for (auto _ : state) {
        for (QuadEmitter* n : set.nodes) n->Update(ctx);
        benchmark::DoNotOptimize(set.nodes.front()->drawOrder);
    }
}
BENCHMARK(BM_EmitterUpdate)->Arg(16)->Arg(256)->Unit(benchmark::kMicrosecond);

// The same work without the runtime: ages of looping primitives, one ring per effect walked
// oldest first, the live list rebuilt.
struct BareRing {
    std::vector<std::int32_t> age, life, order;
    std::uint32_t next = 0;
};

void BM_BareEmitterUpdate(benchmark::State& state)
{
    const std::uint32_t n = std::uint32_t(state.range(0));
    std::vector<BareRing> rings(kEffects);
    for (BareRing& r : rings) {
        r.age.assign(n, 10000);
        r.life.assign(n, 10000000);
        r.order.resize(n);
    }
    const std::int32_t step = 10000;
    for (auto _ : state) {
        for (BareRing& r : rings) {
            std::uint32_t live = 0;
            auto visit = [&](std::uint32_t i) {
                std::int32_t& a = r.age[i];
                if (a <= r.life[i]) a += step;
                if (a > r.life[i]) a %= r.life[i];
                if (a >= 1) r.order[live++] = std::int32_t(i);
            };
            for (std::uint32_t i = r.next; i < n; ++i) visit(i);
            for (std::uint32_t i = 0; i < r.next; ++i) visit(i);
            benchmark::DoNotOptimize(live);
        }
        benchmark::DoNotOptimize(rings.front().order.data());
    }
}
BENCHMARK(BM_BareEmitterUpdate)->Arg(16)->Arg(256)->Unit(benchmark::kMicrosecond);

BENCH_RATIOS({"EmitterUpdate 64 x 256: emitters / bare loop", "BM_EmitterUpdate/256", "BM_BareEmitterUpdate/256", 1.5},
             {"EmitterUpdate 16 to 256 per effect: growth beside the bare loop's", "BM_EmitterUpdate/256", "BM_EmitterUpdate/16", 1.5,
              "BM_BareEmitterUpdate/256", "BM_BareEmitterUpdate/16"});

} // namespace
