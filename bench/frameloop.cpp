// Per-frame cost of the frame loop's two walks, each beside a bare loop doing the same work:
// one scheduler tick over n update targets and n timers, beside a loop calling the same
// member functions through pointers and advancing the same timers; and one visit (transform
// and sort, no GL drawing) of a node tree, beside a plain recursive walk that builds and
// multiplies the same 4 x 4 transforms. The "dirty" visit turns every node and gives every
// child a new z order each frame, so that every transform is rebuilt and every child list
// really sorted. At about 1k, 10k and 100k, so that the ratios between sizes show growth.

#include "engine/CCAffineTransform.h"
#include "engine/CCArray.h"
#include "engine/CCNode.h"
#include "engine/CCScheduler.h"
#include "engine/math/GL/matrix.h"
#include "engine/math/mat4.h"

#include <benchmark/benchmark.h>

#include "RatioReport.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <unordered_map>
#include <vector>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// --- scheduler ------------------------------------------------------------------------------

class Target : public CCObject {
public:
    void update(float dt) override
    {
        sum += dt;
        ++calls;
    }
    void tick(float elapsed)
    {
        sum += elapsed;
        ++calls;
    }
    float sum = 0.0f;
    long calls = 0;
};

struct Targets {
    std::vector<Target*> updated;
    std::vector<Target*> timed;

    explicit Targets(int count)
    {
        for (int i = 0; i < count; ++i) {
            updated.push_back(new Target());
            timed.push_back(new Target());
        }
    }
    ~Targets()
    {
        for (Target* t : updated)
            t->release();
        for (Target* t : timed)
            t->release();
    }
    // Every update and every timer ran exactly `calls` times.
    bool allCalled(long calls) const
    {
        for (const std::vector<Target*>* group : {&updated, &timed})
            for (const Target* t : *group)
                if (t->calls != calls)
                    return false;
        return true;
    }
};

// A spread of priorities over the three update lists.
int priorityOf(int i, int count)
{
    return (i * 7 / count) - 3;
}

void BM_SchedulerTick(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Targets targets(count);
    CCScheduler* scheduler = new CCScheduler();
    for (int i = 0; i < count; ++i) {
        scheduler->scheduleUpdateForTarget(targets.updated[size_t(i)], priorityOf(i, count), false);
        scheduler->scheduleSelector(schedule_selector(Target::tick), targets.timed[size_t(i)], 0.0f, false);
    }
    scheduler->update(kFrame);  // the timers' first tick only starts their clocks
    for (Target* t : targets.updated)
        t->calls = 0;

    for (auto _ : state)
        scheduler->update(kFrame);

    if (!targets.allCalled(static_cast<long>(state.iterations())))
        state.SkipWithError("an update or a timer was not called once per tick");
    state.counters["targets"] = double(count);
    scheduler->release();
}

// The bare twin: updates through a member pointer from one array, then timers that fire when
// their elapsed time reaches their interval, from another.
struct BareTimer {
    CCObject* target;
    SEL_SCHEDULE selector;
    float elapsed;
    float interval;
};

void BM_BareTick(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Targets targets(count);
    std::vector<CCObject*> updates(targets.updated.begin(), targets.updated.end());
    void (CCObject::*const update)(float) = &CCObject::update;
    std::vector<BareTimer> timers;
    for (Target* t : targets.timed)
        timers.push_back(BareTimer{t, schedule_selector(Target::tick), 0.0f, 0.0f});

    for (auto _ : state) {
        for (CCObject* target : updates)
            (target->*update)(kFrame);
        for (BareTimer& timer : timers) {
            timer.elapsed += kFrame;
            if (timer.elapsed >= timer.interval) {
                (timer.target->*timer.selector)(timer.elapsed);
                timer.elapsed = 0.0f;
            }
        }
    }

    if (!targets.allCalled(static_cast<long>(state.iterations())))
        state.SkipWithError("an update or a timer was not called once per tick");
    state.counters["targets"] = double(count);
}

void tickSizes(benchmark::internal::Benchmark* b)
{
    b->ArgName("targets")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_SchedulerTick)->Apply(tickSizes);
BENCHMARK(BM_BareTick)->Apply(tickSizes);

// --- visit ----------------------------------------------------------------------------------

// Keeps the model-view matrix it was drawn with: the visit's result, checked against the
// bare walk's.
class RecordingNode : public CCNode {
public:
    void draw() override { kmGLGetMatrix(KM_GL_MODELVIEW, &world); }
    kmMat4 world;
};

// A root with `fanout` children per node down to `depth` levels below it, parents before
// their children.
std::vector<RecordingNode*> buildTree(int fanout, int depth)
{
    std::vector<RecordingNode*> all{new RecordingNode()};
    size_t levelBegin = 0;
    for (int d = 0; d < depth; ++d) {
        const size_t levelEnd = all.size();
        for (size_t p = levelBegin; p < levelEnd; ++p) {
            for (int i = 0; i < fanout; ++i) {
                RecordingNode* child = new RecordingNode();
                child->setPosition(CCPoint(static_cast<float>(i), static_cast<float>(d)));
                child->setContentSize(CCSize(10.0f, 10.0f));
                child->setAnchorPoint(CCPoint(0.5f, 0.5f));
                all[p]->addChild(child, (i * 7) % 5 - 2);  // mixed z, negative ones too
                child->release();
                all.push_back(child);
            }
        }
        levelBegin = levelEnd;
    }
    return all;
}

// The z orders of one dirty frame: the same shuffled sequence for both walks.
struct ZShuffle {
    std::vector<int> values;
    explicit ZShuffle(size_t count) : values(count + 101)
    {
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> z(-5, 5);
        for (int& v : values)
            v = z(rng);
    }
    int at(size_t node, long frame) const { return values[(node + size_t(frame) * 13) % values.size()]; }
};

// The bare twin of a node: position, rotation, anchor and z, its affine transform when clean,
// and the world matrix it was drawn with.
struct BareNode {
    float x, y, rotation, ax, ay;
    int z;
    unsigned int arrival;
    bool transformDirty;
    bool childrenDirty;
    float a, b, c, d, tx, ty;
    kmMat4 world;
    BareNode* parent;
    std::vector<BareNode*> children;
};

constexpr float kDegrees = 0.017453292f;

void bareVisit(BareNode& n, const kmMat4& parent)
{
    if (n.transformDirty) {
        // Rotation about the anchor, as a node without scale or skew has it.
        const float r = -n.rotation * kDegrees;
        const float cs = n.rotation != 0.0f ? std::cos(r) : 1.0f;
        const float sn = n.rotation != 0.0f ? std::sin(r) : 0.0f;
        n.a = cs, n.b = sn, n.c = -sn, n.d = cs;
        n.tx = n.x + sn * n.ay - cs * n.ax;
        n.ty = n.y - sn * n.ax - cs * n.ay;
        n.transformDirty = false;
    }
    kmMat4 local = {{n.a, n.b, 0, 0, n.c, n.d, 0, 0, 0, 0, 1, 0, n.tx, n.ty, 0, 1}};
    kmMat4Multiply(&n.world, &parent, &local);
    if (n.childrenDirty) {
        std::sort(n.children.begin(), n.children.end(), [](const BareNode* l, const BareNode* r) {
            return l->z < r->z || (l->z == r->z && l->arrival < r->arrival);
        });
        n.childrenDirty = false;
    }
    for (BareNode* child : n.children)
        bareVisit(*child, n.world);
    n.arrival = 0;
}

// A bare tree holding the same state as the engine's, node for node.
std::vector<BareNode> mirror(const std::vector<RecordingNode*>& nodes)
{
    std::vector<BareNode> bare(nodes.size());
    std::unordered_map<const CCObject*, size_t> index;
    for (size_t i = 0; i < nodes.size(); ++i) {
        RecordingNode* n = nodes[i];
        bare[i] = BareNode{n->getPosition().x, n->getPosition().y, n->getRotation(), n->getAnchorPointInPoints().x,
                           n->getAnchorPointInPoints().y, n->getZOrder(), n->getOrderOfArrival(), true, true,
                           0, 0, 0, 0, 0, 0, kmMat4{}, nullptr, {}};
        index[n] = i;
    }
    // Children in the engine's current order.
    for (size_t i = 0; i < nodes.size(); ++i) {
        CCArray* children = nodes[i]->getChildren();
        for (unsigned int k = 0; children && k < children->count(); ++k) {
            BareNode* child = &bare[index.at(children->objectAtIndex(k))];
            child->parent = &bare[i];
            bare[i].children.push_back(child);
        }
    }
    return bare;
}

bool sameMatrix(const kmMat4& l, const kmMat4& r)
{
    for (int i = 0; i < 16; ++i)
        if (std::fabs(l.mat[i] - r.mat[i]) > 1e-3f * (1.0f + std::fabs(r.mat[i])))
            return false;
    return true;
}

int depthFor(benchmark::State& state)
{
    return static_cast<int>(state.range(1));
}

void BM_VisitTree(benchmark::State& state)
{
    const bool dirty = state.range(0) != 0;
    std::vector<RecordingNode*> all = buildTree(10, depthFor(state));
    RecordingNode* root = all[0];
    const ZShuffle shuffle(all.size());
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLLoadIdentity();
    root->visit();

    long frame = 0;
    for (auto _ : state) {
        if (dirty) {
            ++frame;
            const float angle = static_cast<float>(frame % 360);
            for (size_t i = 1; i < all.size(); ++i) {
                RecordingNode* n = all[i];
                n->setRotation(angle);
                n->getParent()->reorderChild(n, shuffle.at(i, frame));
            }
        }
        root->visit();
    }

    // The last frame again, from the same state, by the bare walk: the same matrices.
    std::vector<BareNode> check = mirror(all);
    kmMat4 identity;
    kmMat4Identity(&identity);
    bareVisit(check[0], identity);
    for (size_t i = 0; i < all.size(); ++i) {
        if (!sameMatrix(all[i]->world, check[i].world)) {
            state.SkipWithError("a node was drawn with a transform other than its own");
            break;
        }
    }
    state.counters["nodes"] = double(all.size());
    root->release();
}

void BM_BareVisit(benchmark::State& state)
{
    const bool dirty = state.range(0) != 0;
    std::vector<RecordingNode*> source = buildTree(10, depthFor(state));
    source[0]->visit();  // sorted once, as the engine's tree is before its timed frames
    std::vector<BareNode> all = mirror(source);
    source[0]->release();
    const ZShuffle shuffle(all.size());
    kmMat4 identity;
    kmMat4Identity(&identity);
    bareVisit(all[0], identity);

    long frame = 0;
    unsigned int arrival = 1;
    for (auto _ : state) {
        if (dirty) {
            ++frame;
            const float angle = static_cast<float>(frame % 360);
            for (size_t i = 1; i < all.size(); ++i) {
                BareNode& n = all[i];
                n.rotation = angle;
                n.transformDirty = true;
                n.z = shuffle.at(i, frame);
                n.arrival = arrival++;
                n.parent->childrenDirty = true;
            }
        }
        bareVisit(all[0], identity);
    }

    // Every child list in z order.
    for (const BareNode& n : all)
        for (size_t k = 1; k < n.children.size(); ++k)
            if (n.children[k - 1]->z > n.children[k]->z)
                state.SkipWithError("a child list is out of z order");
    state.counters["nodes"] = double(all.size());
}

void visitSizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"dirty", "depth"});
    for (int dirty : {0, 1})
        for (int depth : {3, 4, 5})  // 1,111, 11,111 and 111,111 nodes
            b->Args({dirty, depth});
    b->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_VisitTree)->Apply(visitSizes);
BENCHMARK(BM_BareVisit)->Apply(visitSizes);

BENCH_RATIOS(
    {"scheduler 10k: tick / bare loop", "BM_SchedulerTick/targets:10000", "BM_BareTick/targets:10000", 2.0},
    {"scheduler scaling 10k / 1k", "BM_SchedulerTick/targets:10000", "BM_SchedulerTick/targets:1000", 12.0},
    {"scheduler scaling 100k / 10k", "BM_SchedulerTick/targets:100000", "BM_SchedulerTick/targets:10000", 12.0},
    {"bare tick scaling 100k / 1k", "BM_BareTick/targets:100000", "BM_BareTick/targets:1000", 120.0},
    {"scheduler growth over bare tick's, 1k to 100k", "BM_SchedulerTick/targets:100000",
     "BM_SchedulerTick/targets:1000", 1.2, "BM_BareTick/targets:100000", "BM_BareTick/targets:1000"},
    {"scheduler growth over bare tick's, 10k to 100k", "BM_SchedulerTick/targets:100000",
     "BM_SchedulerTick/targets:10000", 1.2, "BM_BareTick/targets:100000", "BM_BareTick/targets:10000"},
    {"visit 11k clean: visit / bare walk", "BM_VisitTree/dirty:0/depth:4", "BM_BareVisit/dirty:0/depth:4", 2.0},
    {"visit 11k dirty: visit / bare walk", "BM_VisitTree/dirty:1/depth:4", "BM_BareVisit/dirty:1/depth:4", 2.0},
    {"visit clean scaling 11k / 1.1k", "BM_VisitTree/dirty:0/depth:4", "BM_VisitTree/dirty:0/depth:3", 12.0},
    {"visit clean scaling 111k / 11k", "BM_VisitTree/dirty:0/depth:5", "BM_VisitTree/dirty:0/depth:4", 12.0},
    {"visit dirty scaling 11k / 1.1k", "BM_VisitTree/dirty:1/depth:4", "BM_VisitTree/dirty:1/depth:3", 12.0},
    {"visit dirty scaling 111k / 11k", "BM_VisitTree/dirty:1/depth:5", "BM_VisitTree/dirty:1/depth:4", 12.0},
    {"visit clean growth over bare walk's, 1.1k to 111k", "BM_VisitTree/dirty:0/depth:5",
     "BM_VisitTree/dirty:0/depth:3", 1.2, "BM_BareVisit/dirty:0/depth:5", "BM_BareVisit/dirty:0/depth:3"},
    {"visit dirty growth over bare walk's, 1.1k to 111k", "BM_VisitTree/dirty:1/depth:5",
     "BM_VisitTree/dirty:1/depth:3", 1.2, "BM_BareVisit/dirty:1/depth:5", "BM_BareVisit/dirty:1/depth:3"});

} // namespace
