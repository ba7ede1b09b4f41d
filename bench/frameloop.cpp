// Per-frame cost of the frame loop's two walks: one scheduler tick over many update
// targets and timers, and one visit (transform and sort, no GL drawing) of a node tree.

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCNode.h"
#include "engine/CCScheduler.h"
#include "engine/math/GL/matrix.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {

class Target : public CCObject {
public:
    void update(float dt) override { sum += dt; }
    void tick(float elapsed) { sum += elapsed; }
    float sum = 0.0f;
};

void BM_SchedulerTick(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    CCScheduler* scheduler = new CCScheduler();
    std::vector<Target*> targets;
    for (int i = 0; i < count; ++i) {
        Target* updated = new Target();
        // A spread of priorities over the three update lists.
        scheduler->scheduleUpdateForTarget(updated, (i % 7) - 3, false);
        Target* timed = new Target();
        scheduler->scheduleSelector(schedule_selector(Target::tick), timed, 0.0f, false);
        targets.push_back(updated);
        targets.push_back(timed);
    }
    scheduler->update(1.0f / 60.0f);  // the timers' first tick only starts their clocks

    for (auto _ : state)
        scheduler->update(1.0f / 60.0f);

    state.counters["targets"] = static_cast<double>(count);
    state.counters["timers"] = static_cast<double>(count);
    scheduler->release();
    for (Target* t : targets)
        t->release();
}
BENCHMARK(BM_SchedulerTick)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A root with `fanout` children per node down to `depth` levels below it.
CCNode* buildTree(int fanout, int depth, std::vector<CCNode*>& all)
{
    CCNode* root = new CCNode();
    std::vector<CCNode*> level{root};
    for (int d = 0; d < depth; ++d) {
        std::vector<CCNode*> next;
        for (CCNode* parent : level) {
            for (int i = 0; i < fanout; ++i) {
                CCNode* child = new CCNode();
                child->setPosition(CCPoint(static_cast<float>(i), static_cast<float>(d)));
                child->setContentSize(CCSize(10.0f, 10.0f));
                child->setAnchorPoint(CCPoint(0.5f, 0.5f));
                parent->addChild(child, (i * 7) % 5 - 2);  // mixed z, negative ones too
                child->release();
                next.push_back(child);
                all.push_back(child);
            }
        }
        level.swap(next);
    }
    return root;
}

void BM_VisitTree(benchmark::State& state)
{
    const bool dirtyEveryFrame = state.range(0) != 0;
    std::vector<CCNode*> all;
    CCNode* root = buildTree(10, 4, all);  // 10 + 100 + 1,000 + 10,000 nodes
    kmGLMatrixMode(KM_GL_MODELVIEW);
    root->visit();

    float angle = 0.0f;
    for (auto _ : state) {
        if (dirtyEveryFrame) {
            // Every transform rebuilt and every child list re-sorted.
            angle += 1.0f;
            for (CCNode* n : all)
                n->setRotation(angle);
            for (CCNode* n : all) {
                if (n->getChildrenCount() > 0) {
                    CCNode* first = static_cast<CCNode*>(n->getChildren()->objectAtIndex(0));
                    n->reorderChild(first, first->getZOrder());
                }
            }
            root->reorderChild(static_cast<CCNode*>(root->getChildren()->objectAtIndex(0)), 0);
        }
        root->visit();
    }

    state.counters["nodes"] = static_cast<double>(all.size());
    root->release();
}
BENCHMARK(BM_VisitTree)->ArgName("dirty")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
