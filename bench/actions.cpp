// Per-frame cost of the action manager stepping one running action on each of n nodes (a mix
// of moves, fades, sequences and eased moves), beside a bare loop that interpolates the same
// properties of the same kind of nodes through the same setters from one flat array. At 1k,
// 10k and 100k actions, so that the ratios between sizes show how the cost grows.

#include "engine/CCNodeRGBA.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionManager.h"
#include "engine/actions/CCActionProperty.h"

#include <benchmark/benchmark.h>

#include "RatioReport.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Long enough that no action of a non-repeating run ends within a benchmark run.
constexpr float kLongRun = 1.0e4f;
// A repeating run restarts twice a second.
constexpr float kShortRun = 0.5f;

// The i-th action of the mix, one run lasting `runSeconds`.
CCActionInterval* mixedAction(int i, float runSeconds)
{
    switch (i % 4) {
    case 0:
        return CCMoveBy::create(runSeconds, CCPoint(100.0f, 50.0f));
    case 1:
        return CCFadeTo::create(runSeconds, 40);
    case 2:
        return CCSequence::create(CCMoveBy::create(runSeconds / 2, CCPoint(10.0f, 0.0f)),
                                  CCFadeOut::create(runSeconds / 4), CCFadeIn::create(runSeconds / 4));
    default:
        return CCEaseInOut::create(CCMoveBy::create(runSeconds, CCPoint(0.0f, 30.0f)), 2.0f);
    }
}

std::vector<CCNodeRGBA*> makeNodes(int count)
{
    std::vector<CCNodeRGBA*> nodes;
    nodes.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        CCNodeRGBA* node = new CCNodeRGBA();
        node->init();
        nodes.push_back(node);
    }
    return nodes;
}

// Every node has left its starting state (position 0,0 and full opacity): the steps reached
// all of them.
bool allNodesChanged(const std::vector<CCNodeRGBA*>& nodes)
{
    for (CCNodeRGBA* node : nodes) {
        const CCPoint& p = node->getPosition();
        if (p.x == 0.0f && p.y == 0.0f && node->getOpacity() == 255)
            return false;
    }
    return true;
}

void releaseNodes(std::vector<CCNodeRGBA*>& nodes)
{
    for (CCNodeRGBA* node : nodes)
        node->release();
    nodes.clear();
}

void BM_ActionManagerFrame(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const bool repeating = state.range(1) != 0;
    std::vector<CCNodeRGBA*> nodes = makeNodes(count);
    CCActionManager* manager = new CCActionManager();
    for (int i = 0; i < count; ++i) {
        if (repeating)
            manager->addAction(CCRepeatForever::create(mixedAction(i, kShortRun)), nodes[size_t(i)], false);
        else
            manager->addAction(mixedAction(i, kLongRun), nodes[size_t(i)], false);
    }
    manager->update(kFrame);  // every action's first tick

    for (auto _ : state)
        manager->update(kFrame);

    unsigned int running = 0;
    for (CCNode* node : nodes)
        running += manager->numberOfRunningActionsInTarget(node);
    if (running != unsigned(count))
        state.SkipWithError("actions ended or were lost");
    else if (!allNodesChanged(nodes))
        state.SkipWithError("a node was never changed by its action");
    state.counters["actions"] = double(count);
    manager->release();
    releaseNodes(nodes);
}

// The same interpolation as the mix, by hand: one record per node in one array. Moves add
// up with whatever else moves the node, as the actions' moves do, so they read the node's
// position before they place it.
struct BareTween {
    CCNodeRGBA* node;
    int kind;
    float elapsed;
    CCPoint start;
    CCPoint placed;
    float rate;  // the ease's, as data: the eased action holds it too

    void place(const CCPoint& offset)
    {
        start = start + (node->getPosition() - placed);
        placed = start + offset;
        node->setPosition(placed);
    }
};

void stepBareTween(BareTween& w, float runSeconds, bool repeating)
{
    w.elapsed += kFrame;
    if (repeating && w.elapsed >= runSeconds) {
        // A new run starts where the last one left the node.
        w.elapsed -= runSeconds;
        w.start = w.placed = w.node->getPosition();
    }
    const float t = std::min(1.0f, w.elapsed / runSeconds);
    switch (w.kind) {
    case 0:
        w.place(CCPoint(100.0f, 50.0f) * t);
        break;
    case 1:
        w.node->setOpacity(static_cast<uint8_t>(255.0f + (40.0f - 255.0f) * t));
        break;
    case 2:
        if (t < 0.5f)
            w.place(CCPoint(10.0f, 0.0f) * (t * 2.0f));
        else if (t < 0.75f)
            w.node->setOpacity(static_cast<uint8_t>(255.0f * (1.0f - (t - 0.5f) * 4.0f)));
        else
            w.node->setOpacity(static_cast<uint8_t>(255.0f * (t - 0.75f) * 4.0f));
        break;
    default: {
        const float u = t * 2.0f;
        const float eased = u < 1.0f ? 0.5f * powf(u, w.rate) : 1.0f - 0.5f * powf(2.0f - u, w.rate);
        w.place(CCPoint(0.0f, 30.0f) * eased);
    }
    }
}

void BM_BareTweenFrame(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const bool repeating = state.range(1) != 0;
    const float runSeconds = repeating ? kShortRun : kLongRun;
    std::vector<CCNodeRGBA*> nodes = makeNodes(count);
    std::vector<BareTween> tweens;
    tweens.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        tweens.push_back(BareTween{nodes[size_t(i)], i % 4, 0.0f, nodes[size_t(i)]->getPosition(),
                                   nodes[size_t(i)]->getPosition(), 2.0f});

    for (auto _ : state) {
        for (BareTween& w : tweens)
            stepBareTween(w, runSeconds, repeating);
    }

    if (!allNodesChanged(nodes))
        state.SkipWithError("a node was never changed by its tween");
    state.counters["actions"] = double(count);
    releaseNodes(nodes);
}

void actionSizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"actions", "repeating"});
    for (int n : {1000, 10000, 100000})
        b->Args({n, 0});
    b->Args({10000, 1});
    b->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_ActionManagerFrame)->Apply(actionSizes);
BENCHMARK(BM_BareTweenFrame)->Apply(actionSizes);

BENCH_RATIOS(
    {"actions 1k: manager / bare loop", "BM_ActionManagerFrame/actions:1000/repeating:0",
     "BM_BareTweenFrame/actions:1000/repeating:0", 2.0},
    {"actions 10k: manager / bare loop", "BM_ActionManagerFrame/actions:10000/repeating:0",
     "BM_BareTweenFrame/actions:10000/repeating:0", 2.0},
    {"actions 100k: manager / bare loop", "BM_ActionManagerFrame/actions:100000/repeating:0",
     "BM_BareTweenFrame/actions:100000/repeating:0", 2.0},
    {"actions 10k repeating: manager / bare loop", "BM_ActionManagerFrame/actions:10000/repeating:1",
     "BM_BareTweenFrame/actions:10000/repeating:1", 2.0},
    {"manager scaling 10k / 1k", "BM_ActionManagerFrame/actions:10000/repeating:0",
     "BM_ActionManagerFrame/actions:1000/repeating:0", 12.0},
    {"manager scaling 100k / 10k", "BM_ActionManagerFrame/actions:100000/repeating:0",
     "BM_ActionManagerFrame/actions:10000/repeating:0", 12.0},
    {"bare loop scaling 10k / 1k", "BM_BareTweenFrame/actions:10000/repeating:0",
     "BM_BareTweenFrame/actions:1000/repeating:0", 12.0},
    {"bare loop scaling 100k / 10k", "BM_BareTweenFrame/actions:100000/repeating:0",
     "BM_BareTweenFrame/actions:10000/repeating:0", 12.0},
    // What the machine's caches add at larger sizes, the bare loop pays too.
    {"manager growth over bare loop's, 1k to 100k", "BM_ActionManagerFrame/actions:100000/repeating:0",
     "BM_ActionManagerFrame/actions:1000/repeating:0", 1.2, "BM_BareTweenFrame/actions:100000/repeating:0",
     "BM_BareTweenFrame/actions:1000/repeating:0"});

} // namespace
