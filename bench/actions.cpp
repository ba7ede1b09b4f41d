// Per-frame cost of the action manager stepping 10k running actions over 10k nodes: a mix of
// moves, fades, sequences and eased actions, one per node.

#include "engine/CCDirector.h"
#include "engine/CCNodeRGBA.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionManager.h"
#include "engine/actions/CCActionProperty.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The i-th action of the mix. `runSeconds` is the length of one run: long runs keep every
// action in its first run, short ones wrapped in endless repeats restart all the time.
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

void BM_ActionManagerFrame(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const bool repeating = state.range(1) != 0;
    CCActionManager* manager = new CCActionManager();
    std::vector<CCNode*> nodes;
    nodes.reserve(count);
    for (int i = 0; i < count; ++i) {
        CCNodeRGBA* node = new CCNodeRGBA();
        node->init();
        nodes.push_back(node);
        if (repeating) {
            manager->addAction(CCRepeatForever::create(mixedAction(i, 0.5f)), node, false);
        } else {
            manager->addAction(mixedAction(i, 1.0e6f), node, false);
        }
    }
    manager->update(kFrame);  // every action's first tick

    for (auto _ : state)
        manager->update(kFrame);

    state.counters["actions"] = static_cast<double>(count);
    unsigned int running = 0;
    for (CCNode* node : nodes)
        running += manager->numberOfRunningActionsInTarget(node);
    state.counters["running"] = static_cast<double>(running);
    manager->release();
    for (CCNode* node : nodes)
        node->release();
}
BENCHMARK(BM_ActionManagerFrame)
    ->ArgNames({"actions", "repeating"})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace
