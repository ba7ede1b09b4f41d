// CCArray and the autorelease pool beside the same work on std::vector at 100k elements, and
// CCDictionary beside std::unordered_map at 1k to 100k keys.
// The std::vector side keeps the same ownership: it retains what it stores and releases what
// it drops, so both sides do the same reference counting.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCDictionary.h"
#include "engine/CCObject.h"

#include "RatioReport.h"

using engine::CCArray;
using engine::CCDictionary;
using engine::CCObject;
using engine::CCPoolManager;

namespace {

constexpr unsigned int kCount = 100000;

// kCount objects that live for the whole program run.
const std::vector<CCObject*>& objects()
{
    static const std::vector<CCObject*> all = [] {
        std::vector<CCObject*> v;
        v.reserve(kCount);
        for (unsigned int i = 0; i < kCount; ++i) {
            v.push_back(new CCObject());
        }
        return v;
    }();
    return all;
}

CCArray* filledArray()
{
    CCArray* a = new CCArray();
    for (CCObject* o : objects()) {
        a->addObject(o);
    }
    return a;
}

std::vector<CCObject*> filledVector()
{
    std::vector<CCObject*> v;
    for (CCObject* o : objects()) {
        o->retain();
        v.push_back(o);
    }
    return v;
}

void releaseAll(std::vector<CCObject*>& v)
{
    for (auto it = v.rbegin(); it != v.rend(); ++it) {
        (*it)->release();
    }
    v.clear();
}

// --- append -------------------------------------------------------------------------------

void BM_Append_CCArray(benchmark::State& state)
{
    for (auto _ : state) {
        CCArray* a = new CCArray();
        for (CCObject* o : objects()) {
            a->addObject(o);
        }
        benchmark::DoNotOptimize(a->data->arr);
        state.PauseTiming();
        if (a->count() != kCount)
            state.SkipWithError("the array lost objects");
        a->release();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Append_CCArray)->Unit(benchmark::kMicrosecond);

void BM_Append_StdVector(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<CCObject*> v;
        for (CCObject* o : objects()) {
            o->retain();
            v.push_back(o);
        }
        benchmark::DoNotOptimize(v.data());
        state.PauseTiming();
        if (v.size() != kCount)
            state.SkipWithError("the vector lost objects");
        releaseAll(v);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Append_StdVector)->Unit(benchmark::kMicrosecond);

// Reference only (not the same work): the vector sized in advance, so no growth at all. It
// shows how much of the std::vector append time is growth (fresh blocks and copies), which
// the array avoids by growing its block in place with realloc.
void BM_Append_StdVectorReserved(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<CCObject*> v;
        v.reserve(kCount);
        for (CCObject* o : objects()) {
            o->retain();
            v.push_back(o);
        }
        benchmark::DoNotOptimize(v.data());
        state.PauseTiming();
        releaseAll(v);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Append_StdVectorReserved)->Unit(benchmark::kMicrosecond);

// --- index --------------------------------------------------------------------------------

void BM_Index_CCArray(benchmark::State& state)
{
    CCArray* a = filledArray();
    for (auto _ : state) {
        for (unsigned int i = 0; i < a->count(); ++i) {
            CCObject* o = a->objectAtIndex(i);
            benchmark::DoNotOptimize(o);
        }
    }
    a->release();
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Index_CCArray)->Unit(benchmark::kMicrosecond);

void BM_Index_StdVector(benchmark::State& state)
{
    std::vector<CCObject*> v = filledVector();
    for (auto _ : state) {
        for (size_t i = 0; i < v.size(); ++i) {
            CCObject* o = v[i];
            benchmark::DoNotOptimize(o);
        }
    }
    releaseAll(v);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Index_StdVector)->Unit(benchmark::kMicrosecond);

// --- remove from the end ------------------------------------------------------------------

void BM_RemoveLast_CCArray(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        CCArray* a = filledArray();
        state.ResumeTiming();
        while (a->count() > 0) {
            a->removeLastObject();
        }
        state.PauseTiming();
        a->release();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_RemoveLast_CCArray)->Unit(benchmark::kMicrosecond);

void BM_RemoveLast_StdVector(benchmark::State& state)
{
    // Declared outside the loop so that freeing its block is not timed (the array's is not).
    std::vector<CCObject*> v;
    for (auto _ : state) {
        state.PauseTiming();
        v = filledVector();
        state.ResumeTiming();
        while (!v.empty()) {
            v.back()->release();
            v.pop_back();
        }
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_RemoveLast_StdVector)->Unit(benchmark::kMicrosecond);

// --- remove from the front (every removal shifts the whole tail) -----------------------------

void BM_RemoveFirst_CCArray(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        CCArray* a = filledArray();
        state.ResumeTiming();
        while (a->count() > 0) {
            a->removeObjectAtIndex(0);
        }
        state.PauseTiming();
        a->release();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_RemoveFirst_CCArray)->Unit(benchmark::kMillisecond);

void BM_RemoveFirst_StdVector(benchmark::State& state)
{
    std::vector<CCObject*> v;
    for (auto _ : state) {
        state.PauseTiming();
        v = filledVector();
        state.ResumeTiming();
        while (!v.empty()) {
            v.front()->release();
            v.erase(v.begin());
        }
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_RemoveFirst_StdVector)->Unit(benchmark::kMillisecond);

// --- fast enumeration ---------------------------------------------------------------------

void BM_Enumerate_CCArray(benchmark::State& state)
{
    CCArray* a = filledArray();
    for (auto _ : state) {
        CCObject* o = nullptr;
        CCARRAY_FOREACH(a, o)
        {
            benchmark::DoNotOptimize(o);
        }
    }
    a->release();
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Enumerate_CCArray)->Unit(benchmark::kMicrosecond);

void BM_Enumerate_StdVector(benchmark::State& state)
{
    std::vector<CCObject*> v = filledVector();
    for (auto _ : state) {
        for (CCObject* o : v) {
            benchmark::DoNotOptimize(o);
        }
    }
    releaseAll(v);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Enumerate_StdVector)->Unit(benchmark::kMicrosecond);

// --- 100k autoreleases drained by one pop -----------------------------------------------------
// Each side takes over the creator's reference of kCount new objects and gives it up at the
// end, destroying them; making the objects is not timed.

void BM_AutoreleasePop_Pool(benchmark::State& state)
{
    CCPoolManager* manager = CCPoolManager::sharedPoolManager();
    manager->push();
    std::vector<CCObject*> fresh(kCount);
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& o : fresh) {
            o = new CCObject();
        }
        state.ResumeTiming();
        for (CCObject* o : fresh) {
            o->autorelease();
        }
        manager->pop();
    }
    CCPoolManager::purgePoolManager();
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_AutoreleasePop_Pool)->Unit(benchmark::kMicrosecond);

void BM_AutoreleasePop_StdVector(benchmark::State& state)
{
    std::vector<CCObject*> fresh(kCount);
    // Kept across iterations, as the pool's list keeps its capacity across pops.
    std::vector<CCObject*> pool;
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& o : fresh) {
            o = new CCObject();
        }
        state.ResumeTiming();
        // The same registration and drain on a plain vector: append, then release last first.
        for (CCObject* o : fresh) {
            pool.push_back(o);
        }
        releaseAll(pool);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_AutoreleasePop_StdVector)->Unit(benchmark::kMicrosecond);

// CCDictionary beside std::unordered_map doing the same work: insertions into a fresh map and
// look-ups in a full one, by text key and by integer key, at 1k, 10k and 100k keys (the
// argument). Both sides hold one reference to each value. Look-ups visit the keys in a
// shuffled order: in insertion order the nodes of either map sit in allocation order, and the
// walk would measure the prefetcher rather than the table.

const std::vector<std::string>& textKeys()
{
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        k.reserve(kCount);
        for (unsigned int i = 0; i < kCount; ++i) {
            k.push_back("frame_" + std::to_string(i * 7919u) + ".png");
        }
        return k;
    }();
    return keys;
}

const std::vector<intptr_t>& intKeys()
{
    static const std::vector<intptr_t> keys = [] {
        std::vector<intptr_t> k;
        k.reserve(kCount);
        for (unsigned int i = 0; i < kCount; ++i) {
            k.push_back(static_cast<intptr_t>(i) * 2654435761u % 1000003u);
        }
        return k;
    }();
    return keys;
}

// The first n keys.
template <class Key>
std::vector<Key> firstKeys(const std::vector<Key>& keys, const benchmark::State& state)
{
    return std::vector<Key>(keys.begin(), keys.begin() + state.range(0));
}

template <class Key>
std::vector<Key> shuffled(std::vector<Key> keys)
{
    std::shuffle(keys.begin(), keys.end(), std::mt19937(12345));
    return keys;
}

CCObject* value()
{
    return objects()[0];
}

// The std twin of the dictionary: owns one reference per value.
template <class Key>
struct StdMap {
    std::unordered_map<Key, CCObject*> map;
    // One hash and one probe for a new key, as std's best form has it.
    void set(CCObject* o, const Key& k)
    {
        auto [it, inserted] = map.try_emplace(k, o);
        if (inserted) {
            o->retain();
        } else if (it->second != o) {
            o->retain();
            it->second->release();
            it->second = o;
        }
    }
    ~StdMap()
    {
        for (auto& kv : map) {
            kv.second->release();
        }
    }
};

void dictSizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Arg(static_cast<int64_t>(kCount))->Unit(benchmark::kMicrosecond);
}

void BM_DictInsertText_CCDictionary(benchmark::State& state)
{
    const std::vector<std::string> keys = firstKeys(textKeys(), state);
    for (auto _ : state) {
        CCDictionary* d = new CCDictionary();
        for (const std::string& k : keys) {
            d->setObjectForKey(value(), k);
        }
        benchmark::DoNotOptimize(d->count());
        const bool complete = d->count() == keys.size();
        d->release();
        if (!complete) {
            state.SkipWithError("the dictionary lost keys");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DictInsertText_CCDictionary)->Apply(dictSizes);

void BM_DictInsertText_StdUnorderedMap(benchmark::State& state)
{
    const std::vector<std::string> keys = firstKeys(textKeys(), state);
    for (auto _ : state) {
        StdMap<std::string> m;
        for (const std::string& k : keys) {
            m.set(value(), k);
        }
        benchmark::DoNotOptimize(m.map.size());
        if (m.map.size() != keys.size()) {
            state.SkipWithError("the map lost keys");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DictInsertText_StdUnorderedMap)->Apply(dictSizes);

void BM_DictLookupText_CCDictionary(benchmark::State& state)
{
    const std::vector<std::string> keys = firstKeys(textKeys(), state);
    CCDictionary* d = new CCDictionary();
    for (const std::string& k : keys) {
        d->setObjectForKey(value(), k);
    }
    const std::vector<std::string> order = shuffled(keys);
    for (auto _ : state) {
        for (const std::string& k : order) {
            benchmark::DoNotOptimize(d->objectForKey(k));
        }
    }
    for (const std::string& k : order) {
        if (d->objectForKey(k) != value()) {
            state.SkipWithError("a key was not found");
            break;
        }
    }
    d->release();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DictLookupText_CCDictionary)->Apply(dictSizes);

void BM_DictLookupText_StdUnorderedMap(benchmark::State& state)
{
    const std::vector<std::string> keys = firstKeys(textKeys(), state);
    StdMap<std::string> m;
    for (const std::string& k : keys) {
        m.set(value(), k);
    }
    const std::vector<std::string> order = shuffled(keys);
    for (auto _ : state) {
        for (const std::string& k : order) {
            auto it = m.map.find(k);
            benchmark::DoNotOptimize(it == m.map.end() ? nullptr : it->second);
        }
    }
    for (const std::string& k : order) {
        if (m.map.find(k) == m.map.end()) {
            state.SkipWithError("a key was not found");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DictLookupText_StdUnorderedMap)->Apply(dictSizes);

void BM_DictInsertInt_CCDictionary(benchmark::State& state)
{
    const std::vector<intptr_t> keys = firstKeys(intKeys(), state);
    for (auto _ : state) {
        CCDictionary* d = new CCDictionary();
        for (intptr_t k : keys) {
            d->setObjectForIntKey(value(), k);
        }
        benchmark::DoNotOptimize(d->count());
        const bool complete = d->count() == keys.size();
        d->release();
        if (!complete) {
            state.SkipWithError("the dictionary lost keys");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DictInsertInt_CCDictionary)->Apply(dictSizes);

void BM_DictInsertInt_StdUnorderedMap(benchmark::State& state)
{
    const std::vector<intptr_t> keys = firstKeys(intKeys(), state);
    for (auto _ : state) {
        StdMap<intptr_t> m;
        for (intptr_t k : keys) {
            m.set(value(), k);
        }
        benchmark::DoNotOptimize(m.map.size());
        if (m.map.size() != keys.size()) {
            state.SkipWithError("the map lost keys");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DictInsertInt_StdUnorderedMap)->Apply(dictSizes);

void BM_DictLookupInt_CCDictionary(benchmark::State& state)
{
    const std::vector<intptr_t> keys = firstKeys(intKeys(), state);
    CCDictionary* d = new CCDictionary();
    for (intptr_t k : keys) {
        d->setObjectForIntKey(value(), k);
    }
    const std::vector<intptr_t> order = shuffled(keys);
    for (auto _ : state) {
        for (intptr_t k : order) {
            benchmark::DoNotOptimize(d->objectForIntKey(k));
        }
    }
    for (intptr_t k : order) {
        if (d->objectForIntKey(k) != value()) {
            state.SkipWithError("a key was not found");
            break;
        }
    }
    d->release();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DictLookupInt_CCDictionary)->Apply(dictSizes);

void BM_DictLookupInt_StdUnorderedMap(benchmark::State& state)
{
    const std::vector<intptr_t> keys = firstKeys(intKeys(), state);
    StdMap<intptr_t> m;
    for (intptr_t k : keys) {
        m.set(value(), k);
    }
    const std::vector<intptr_t> order = shuffled(keys);
    for (auto _ : state) {
        for (intptr_t k : order) {
            auto it = m.map.find(k);
            benchmark::DoNotOptimize(it == m.map.end() ? nullptr : it->second);
        }
    }
    for (intptr_t k : order) {
        if (m.map.find(k) == m.map.end()) {
            state.SkipWithError("a key was not found");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DictLookupInt_StdUnorderedMap)->Apply(dictSizes);

BENCH_RATIOS({"append 100k: CCArray / std::vector", "BM_Append_CCArray", "BM_Append_StdVector", 2.0},
             {"index 100k: CCArray / std::vector", "BM_Index_CCArray", "BM_Index_StdVector", 2.0},
             {"remove last 100k: CCArray / std::vector", "BM_RemoveLast_CCArray", "BM_RemoveLast_StdVector", 2.0},
             {"remove first 100k: CCArray / std::vector", "BM_RemoveFirst_CCArray", "BM_RemoveFirst_StdVector", 2.0},
             {"enumerate 100k: CCArray / std::vector", "BM_Enumerate_CCArray", "BM_Enumerate_StdVector", 2.0},
             {"autorelease pop 100k: pool / std::vector", "BM_AutoreleasePop_Pool", "BM_AutoreleasePop_StdVector",
              2.0});
#define DICT_RATIOS(op, keys)                                                                                    \
    BENCH_RATIOS({"dictionary " #op " " #keys " 1k: CCDictionary / unordered_map",                              \
                  "BM_Dict" #op #keys "_CCDictionary/1000", "BM_Dict" #op #keys "_StdUnorderedMap/1000", 2.0},   \
                 {"dictionary " #op " " #keys " 10k: CCDictionary / unordered_map",                             \
                  "BM_Dict" #op #keys "_CCDictionary/10000", "BM_Dict" #op #keys "_StdUnorderedMap/10000", 2.0}, \
                 {"dictionary " #op " " #keys " 100k: CCDictionary / unordered_map",                            \
                  "BM_Dict" #op #keys "_CCDictionary/100000", "BM_Dict" #op #keys "_StdUnorderedMap/100000", 2.0})
DICT_RATIOS(Insert, Text);
DICT_RATIOS(Lookup, Text);
DICT_RATIOS(Insert, Int);
DICT_RATIOS(Lookup, Int);
#undef DICT_RATIOS

} // namespace
