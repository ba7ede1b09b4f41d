#include "Classes/effect/bm/framework/Framework.h"
#include "Classes/effect/bm/node_tree/ParticleEmitterNode.h"
#include "Classes/effect/bm/node_tree/Root.h"
#include "tests/support/EffectTestHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

namespace fw = ml::bm::framework;
namespace nt = ml::bm::node_tree;
using ml::bm::InitializeContext;
using ml::bm::UpdateContext;
using ml::bm::prim::Root;
using testsupport::BmbFile;
using testsupport::BmbNode;
using testsupport::bmbEmitter;
using testsupport::bmbEmitterFields;
using testsupport::bmbKey1;
using testsupport::bmbPoke16;
using testsupport::bmbPoke32;
using testsupport::bmbPoke8;
using testsupport::bmbPokeFloat;

using QuadNode = nt::ParticleEmitterNode<Root, nt::QuadTraits>;
using StripeNode = nt::ParticleEmitterNode<Root, nt::StripeTraits>;
using ModelNode = nt::ParticleEmitterNode<Root, nt::ModelTraits>;

class EmitterTest : public testsupport::EffectRuntimeTest {
protected:
    void TearDown() override
    {
        for (fw::Animation* a : animations) fw::DestroyAnimation(a);
        animations.clear();
        EffectRuntimeTest::TearDown();
    }

    fw::Animation* play(const std::vector<BmbNode>& nodes, std::int32_t effectLife = 0, std::vector<std::string> textures = {})
    {
        BmbFile f;
        f.lifeFrames = effectLife;
        f.names[0] = textures;
        f.root.children = nodes;
        const std::string name = "fx" + std::to_string(animations.size());
        host->writeEffect(name, f);
        fw::Animation* a = create(name.c_str());
        if (a != nullptr) animations.push_back(a);
        return a;
    }

    template <typename Node = QuadNode>
    static Node* node(fw::Animation* a, std::uint32_t i = 0)
    {
        return static_cast<Node*>(fw::FindEntity(a)->root->nodeTable->entries[i].node);
    }

    static void step(fw::Animation* a, float frames = 1.0f)
    {
        a->frameStep = frames;
        fw::UpdateAnimation(a);
    }

    // Activations in each of `updates` one-frame updates.
    static std::vector<std::uint32_t> emissions(fw::Animation* a, int updates)
    {
        std::vector<std::uint32_t> out;
        for (int i = 0; i < updates; ++i) {
            const std::uint32_t before = node(a)->activationSerial;
            step(a);
            out.push_back(node(a)->activationSerial - before);
        }
        return out;
    }

    std::vector<fw::Animation*> animations;
};

const testsupport::BmbEmitterFields& Q = bmbEmitterFields(2);

BmbNode Quad(const std::function<void(BmbNode&)>& edit)
{
    BmbNode n = bmbEmitter(2);
    edit(n);
    return n;
}

void Interval(BmbNode& n, int count, int cycle, float interval, int cycles, int life, const testsupport::BmbEmitterFields& f = Q)
{
    bmbPoke16(n, f.emitCount, std::uint16_t(count));
    bmbPoke32(n, f.cycleLength, cycle);
    bmbPokeFloat(n, f.emitInterval, interval);
    bmbPoke32(n, f.cycleCount, cycles);
    bmbPoke32(n, f.lifeTime, life);
}

void Keys(BmbNode& n, std::vector<testsupport::BmbKey> keys, int repeats, int life)
{
    bmbPoke32(n, Q.generateMode, 1);
    bmbPoke32(n, Q.keyRepeatCount, repeats);
    bmbPoke32(n, Q.lifeTime, life);
    n.curves[Q.emitKeys] = std::move(keys);
}

// Emitters with inheritance (0, 1, 1), (1, 2, 2) and (0, 2, mixedScale).
std::vector<BmbNode> InheritanceTrio(std::int32_t mixedScale)
{
    return {Quad([](BmbNode&) {}), Quad([](BmbNode& n) {
                bmbPoke32(n, Q.translateInherit, 1);
                bmbPoke32(n, Q.rotateInherit, 2);
                bmbPoke32(n, Q.scaleInherit, 2);
            }),
            Quad([&](BmbNode& n) {
                bmbPoke32(n, Q.rotateInherit, 2);
                bmbPoke32(n, Q.scaleInherit, mixedScale);
            })};
}

// --- set-up -----------------------------------------------------------------------------------

TEST_F(EmitterTest, CapacityFollowsTheScheduleAndTheLives)
{
    struct Case {
        const char* what;
        std::function<void(BmbNode&)> edit;
        std::uint16_t capacity;
    };
    const Case cases[] = {
        {"overlapping cycles, bounded by the cycle count",
         [](BmbNode& n) {
             Interval(n, 3, 10, 2.5f, 2, 30);
             bmbPoke32(n, Q.lifeTimeRange, 5);
         },
         24},
        {"endless cycles take the overlaps",
         [](BmbNode& n) {
             Interval(n, 3, 10, 2.5f, 2, 30);
             bmbPoke32(n, Q.lifeTimeRange, 5);
             bmbPoke8(n, Q.endlessCycles, 1);
         },
         48},
        {"lives shorter than the period",
         [](BmbNode& n) {
             Interval(n, 5, 20, 1, 1, 6);
             bmbPoke32(n, Q.cyclePause, 10);
         },
         20},
        {"an interval longer than the cycle emits once: ceil(2 x 2 / 3)", [](BmbNode& n) { Interval(n, 2, 3, 10, 1, 2); }, 2},
        {"key values truncated and summed per pass",
         [](BmbNode& n) { Keys(n, {bmbKey1(0, 2.9f), bmbKey1(0.5f, 3.2f)}, 2, 10); }, 10},
        {"endless key repeats hold one",
         [](BmbNode& n) {
             Keys(n, {bmbKey1(0, 2.9f), bmbKey1(0.5f, 3.2f)}, 2, 10);
             bmbPoke8(n, Q.endlessKeyRepeat, 1);
         },
         1},
    };
    for (const Case& c : cases) {
        fw::Animation* a = play({Quad(c.edit)});
        ASSERT_NE(a, nullptr) << c.what;
        EXPECT_EQ(node(a)->capacity, c.capacity) << c.what;
        EXPECT_EQ(node(a)->generators[0].firstPrimitive, 0) << c.what;
        EXPECT_EQ(node(a)->generators[0].endPrimitive, c.capacity) << c.what;
    }
}

TEST_F(EmitterTest, AKeyTableWithoutKeysFailsTheAnimation)
{
    EXPECT_EQ(play({Quad([](BmbNode& n) { Keys(n, {}, 2, 10); })}), nullptr);
    EXPECT_EQ(host->liveAllocations(), baseline);
}

TEST_F(EmitterTest, CheckLifeTimeCountsCyclesPausesLivesAndDelays)
{
    fw::Animation* a = play({Quad([](BmbNode& n) {
                                 Interval(n, 1, 10, 1, 3, 20);
                                 bmbPoke32(n, Q.cyclePause, 5);
                                 bmbPoke32(n, Q.cyclePauseRange, 2);
                                 bmbPoke32(n, Q.lifeTimeRange, 4);
                                 bmbPoke32(n, Q.startDelay, 6);
                                 bmbPoke32(n, Q.startDelayRange, 1);
                             }),
                             Quad([](BmbNode& n) {
                                 Interval(n, 1, 10, 1, 3, 20);
                                 bmbPoke8(n, Q.endlessCycles, 1);
                             }),
                             Quad([](BmbNode& n) { Keys(n, {bmbKey1(0, 1), bmbKey1(0.5f, 1)}, 3, 40); })});
    ASSERT_NE(a, nullptr);
    InitializeContext ctx;
    EXPECT_EQ(QuadNode::CheckLifeTime(node(a, 0)->param, ctx), 76);
    EXPECT_EQ(QuadNode::CheckLifeTime(node(a, 1)->param, ctx), 0);
    EXPECT_EQ(QuadNode::CheckLifeTime(node(a, 2)->param, ctx), 140);
}

TEST_F(EmitterTest, InheritanceModesSizeTheParentStorage)
{
    fw::Animation* a = play(InheritanceTrio(1));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(node(a, 0)->parentMatrices, nullptr);
    ASSERT_NE(node(a, 1)->parentMatrices, nullptr);
    ASSERT_NE(node(a, 2)->parentMatrices, nullptr);
    // The profile grows by one Coord per primitive for a snapshot, two for a composed copy.
    auto bytes = [&](int i) {
        InitializeContext ctx;
        return QuadNode::ProfileRequirement(node(a, i)->param, ctx);
    };
    const std::uint32_t coord = ml::bm::CarveSize(sizeof(ml::bm::prim::Coord));
    EXPECT_EQ(bytes(1) - bytes(0), coord);
    EXPECT_EQ(bytes(2) - bytes(0), ml::bm::CarveSize(2 * sizeof(ml::bm::prim::Coord)));
}

TEST_F(EmitterTest, StrideFollowsShadingModeAndTextureNames)
{
    struct Case {
        std::int32_t shading;
        const char* name1;
        const char* name2;
        std::uint32_t stride;
    };
    const Case cases[] = {
        {0, "", "", 16}, {0, "bark", "", 40}, {3, "bark", "moss", 64}, {3, "bark", "", 16},
        {2, "bark", "", 16}, {5, "bark", "moss", 100}, {0, "", "moss", 16},
    };
    std::vector<BmbNode> nodes;
    for (const Case& c : cases)
        nodes.push_back(Quad([&](BmbNode& n) {
            bmbPoke32(n, Q.shadingMode, c.shading);
            if (c.name1[0] != 0) n.strings[Q.textureName1] = c.name1;
            if (c.name2[0] != 0) n.strings[Q.textureName2] = c.name2;
        }));
    BmbNode simple = bmbEmitter(4);
    simple.strings[bmbEmitterFields(4).textureName1] = "bark";
    nodes.push_back(simple);
    nodes.push_back(bmbEmitter(6));
    fw::Animation* a = play(nodes, 0, {"bark", "moss"});
    ASSERT_NE(a, nullptr);
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(node(a, i)->vertexStride, cases[i].stride) << i;
    EXPECT_EQ(node(a, std::size(cases))->vertexStride, 24u);
    EXPECT_EQ(node<ModelNode>(a, std::size(cases) + 1)->vertexStride, 0u);
}

TEST_F(EmitterTest, TexturesAreLookedUpWithTheSpecialPrefixSkipped)
{
    fw::Animation* a = play({Quad([](BmbNode& n) {
                                 n.strings[Q.textureName1] = "@bark";
                                 n.strings[Q.textureName2] = "fern";
                             }),
                             Quad([](BmbNode& n) { n.strings[Q.textureName2] = "bark"; })},
                            0, {"bark"});
    ASSERT_NE(a, nullptr);
    const fw::NameRequest& entry = fw::FindEntity(a)->holder.textureTable->entries[0];
    EXPECT_EQ(node(a, 0)->texture1, &entry.request.resolved);
    EXPECT_EQ(node(a, 0)->texture2, nullptr) << "a name not in the table";
    EXPECT_EQ(node(a, 1)->texture1, nullptr);
    EXPECT_EQ(node(a, 1)->texture2, nullptr) << "no second lookup without a first name";
    // Without a valid effect header the "@" is part of the key; "@" alone is the empty name.
    EXPECT_NE(nt::TextureKey("@bark", nullptr), nt::TextureKey("bark", nullptr));
    EXPECT_EQ(nt::TextureKey("@", fw::FindEntity(a)->holder.image), 2166136261u);

    // 16-bit names: the prefix is one unit (two bytes) and the name is hashed by units like the table.
    auto wide = [](const char* text) {
        std::string out;
        for (const char* c = text; *c != 0; ++c) out += std::string(1, *c) + "\x01";
        return out;
    };
    BmbFile f;
    f.wideNames = true;
    f.names[0] = {wide("bark")};
    f.root.children = {Quad([&](BmbNode& n) { n.strings[Q.textureName1] = wide("@bark"); })};
    host->writeEffect("wide", f);
    fw::Animation* w = create("wide");
    ASSERT_NE(w, nullptr);
    animations.push_back(w);
    EXPECT_EQ(node(w)->texture1, &fw::FindEntity(w)->holder.textureTable->entries[0].request.resolved);
}

TEST_F(EmitterTest, SeedsComeFromTheCounterUnlessFixed)
{
    const std::uint32_t before = ml::bm::NextRandomSeed();
    fw::Animation* a = play({Quad([](BmbNode& n) { bmbPoke32(n, Q.seedMode, 0); }), Quad([](BmbNode& n) {
                                 bmbPoke32(n, Q.randomSeed, 77);
                             }),
                             Quad([](BmbNode& n) { bmbPoke32(n, Q.seedMode, 0); })});
    ASSERT_NE(a, nullptr);
    ml::random r0(before + 1), r1(before + 2), r77(77);
    // ActivateGenerator drew the start delay: one step each.
    r0.Next(), r1.Next(), r77.Next();
    EXPECT_EQ(std::vector<std::uint32_t>(node(a, 0)->random.state, node(a, 0)->random.state + 4),
              std::vector<std::uint32_t>(r0.state, r0.state + 4));
    EXPECT_EQ(std::vector<std::uint32_t>(node(a, 1)->random.state, node(a, 1)->random.state + 4),
              std::vector<std::uint32_t>(r77.state, r77.state + 4));
    EXPECT_EQ(std::vector<std::uint32_t>(node(a, 2)->random.state, node(a, 2)->random.state + 4),
              std::vector<std::uint32_t>(r1.state, r1.state + 4));
}

TEST_F(EmitterTest, ProgramRequestsRunInReverseInitialisationOrder)
{
    fw::Animation* a = play({bmbEmitter(2), bmbEmitter(6), bmbEmitter(7), bmbEmitter(4)});
    ASSERT_NE(a, nullptr);
    std::vector<std::int32_t> kinds;
    const fw::RequestList& list = fw::FindEntity(a)->gpuRequests;
    for (const fw::Request* r = list.head.next; r != &list.head; r = r->next)
        if (r->kind == fw::RequestKind::ShaderProgram) kinds.push_back(r->primitiveKind);
    EXPECT_EQ(kinds, (std::vector<std::int32_t>{2, 5, 0})) << "the model asks for none of its own";
    EXPECT_EQ(node(a, 0)->programKey, &list.head.next->next->next->programKey);
}

TEST_F(EmitterTest, AGeneratorCapacityBeyondSixteenBitsFailsTheNode)
{
    fw::Animation* a = play({Quad([](BmbNode& n) { Interval(n, 40000, 1, 1, 1, 1); })});
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(node(a)->capacity, 40000);
    InitializeContext ctx;
    ctx.parentCount = 2;
    std::vector<unsigned char> block(QuadNode::ProfileRequirement(node(a)->param, ctx) + 64);
    ctx.cursor = block.data();
    ctx.bytesLeft = std::uint32_t(block.size());
    alignas(16) unsigned char storage[sizeof(QuadNode)];
    EXPECT_FALSE(reinterpret_cast<QuadNode*>(storage)->Initialize(node(a)->param, ctx));
}

// --- run time ---------------------------------------------------------------------------------

TEST_F(EmitterTest, StartDelaysHoldTheFirstEmission)
{
    fw::Animation* late = play({Quad([](BmbNode& n) { bmbPoke32(n, Q.startDelay, 3); })});
    fw::Animation* early = play({Quad([](BmbNode& n) { bmbPoke32(n, Q.startDelay, -2); })});
    ASSERT_NE(late, nullptr);
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(emissions(late, 3), (std::vector<std::uint32_t>{0, 0, 1}));
    EXPECT_EQ(emissions(early, 2), (std::vector<std::uint32_t>{1, 0}));
    EXPECT_EQ(node(late)->primitives[0].age, 10000) << "emitted at the start of the third frame";
}

TEST_F(EmitterTest, PrimitivesAgeThroughTheirLifeOrLoop)
{
    fw::Animation* a = play({Quad([](BmbNode& n) { bmbPoke32(n, Q.lifeTime, 2); }), Quad([](BmbNode& n) {
                                 bmbPoke32(n, Q.lifeTime, 2);
                                 bmbPoke8(n, Q.loopLife, 1);
                             })});
    ASSERT_NE(a, nullptr);
    std::vector<std::int32_t> ages[2];
    std::vector<int> live[2];
    for (int u = 0; u < 4; ++u) {
        step(a);
        for (int i = 0; i < 2; ++i) {
            ages[i].push_back(node(a, i)->primitives[0].age);
            live[i].push_back(node(a, i)->activeCount);
        }
    }
    EXPECT_EQ(ages[0], (std::vector<std::int32_t>{10000, 20000, 30000, 30000}));
    EXPECT_EQ(live[0], (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(ages[1], (std::vector<std::int32_t>{10000, 20000, 10000, 20000}));
    EXPECT_EQ(live[1], (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(fw::GetFrameworkSystem().lastUpdateStats[ml::bm::kCountQuad], 1);
    EXPECT_FALSE(fw::IsAnimationExpired(a)) << "the looping primitive lives on";
}

std::vector<float> s_moduleSteps;
void RecordStep(UpdateContext* ctx, const unsigned char*, void*, ml::random&) { s_moduleSteps.push_back(ctx->deltaFrame); }

TEST_F(EmitterTest, AnEmissionHalfWayThroughTheFrameStartsBelowZero)
{
    fw::Animation* a = play({Quad([](BmbNode& n) { Interval(n, 1, 2, 0.5f, 1, 10); })});
    ASSERT_NE(a, nullptr);
    node(a)->updateModules->entries[0] = RecordStep;
    s_moduleSteps.clear();
    EXPECT_EQ(emissions(a, 1), (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(node(a)->primitives[0].age, 10000);
    EXPECT_EQ(node(a)->primitives[1].age, 5000);
    EXPECT_EQ(s_moduleSteps, (std::vector<float>{1.0f, 0.5f}));
    EXPECT_EQ(emissions(a, 3), (std::vector<std::uint32_t>{2, 0, 0})) << "two per update until the cycle ends";
}

TEST_F(EmitterTest, TheRingReusesItsOldestSlotAndListsOldestFirst)
{
    fw::Animation* a = play({Quad([](BmbNode& n) { Interval(n, 1, 100, 1, 1, 4); })});
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(node(a)->capacity, 4);
    for (int i = 0; i < 5; ++i) step(a);
    QuadNode* q = node(a);
    EXPECT_EQ(std::vector<std::int32_t>(q->drawOrder, q->drawOrder + q->activeCount), (std::vector<std::int32_t>{1, 2, 3, 0}));
    EXPECT_EQ(q->primitives[0].age, 10000);
    EXPECT_EQ(q->generators[0].nextPrimitive, 1);

    // A burst of 3 from the last slot restarts the whole ring.
    q->generators[0].nextPrimitive = 3;
    const std::uint32_t serial = q->activationSerial;
    UpdateContext ctx;
    QuadNode::CallbackActivatePrimitive(q, &q->generators[0], ctx, 3);
    EXPECT_EQ(q->activationSerial - serial, 4u);
    EXPECT_EQ(q->generators[0].nextPrimitive, 2);
    EXPECT_EQ(q->generators[0].usedPrimitives, 4);
}

TEST_F(EmitterTest, NothingIsListedPastTheRootsLife)
{
    fw::Animation* a = play({Quad([](BmbNode& n) { bmbPoke8(n, Q.endlessCycles, 1); })}, 2);
    ASSERT_NE(a, nullptr);
    step(a);
    EXPECT_EQ(node(a)->activeCount, 1);
    step(a);
    EXPECT_EQ(node(a)->activeCount, 0);
    EXPECT_EQ(fw::GetFrameworkSystem().lastUpdateStats[ml::bm::kCountQuad], 0);
}

TEST_F(EmitterTest, ExpiryWaitsForGenerationAndTheLastPrimitive)
{
    fw::Animation* a = play({Quad([](BmbNode& n) { bmbPoke32(n, Q.lifeTime, 2); })});
    ASSERT_NE(a, nullptr);
    step(a);
    step(a);
    EXPECT_FALSE(fw::IsAnimationExpired(a));
    step(a);
    EXPECT_TRUE(fw::IsAnimationExpired(a));
    // A node that no parent has started never reports expired.
    node(a)->Reset();
    EXPECT_FALSE(node(a)->IsExpired());
}

TEST_F(EmitterTest, StoppedGenerationHaltsAndResumes)
{
    fw::Animation* a = play({Quad([](BmbNode& n) {
                                 Interval(n, 1, 10, 1, 1, 60);
                                 bmbPoke8(n, Q.endlessCycles, 1);
                             }),
                             Quad([](BmbNode& n) {
                                 Keys(n, {bmbKey1(0, 1), bmbKey1(0.5f, 1)}, 1, 10);
                                 bmbPoke8(n, Q.endlessKeyRepeat, 1);
                             })});
    ASSERT_NE(a, nullptr);
    a->stopRequest = 1;
    step(a);
    EXPECT_EQ(node(a, 0)->activationSerial, 0u);
    EXPECT_EQ(node(a, 1)->activationSerial, 0u);
    EXPECT_EQ(node(a, 0)->generators[0].schedule.halted, 1);
    EXPECT_EQ(node(a, 1)->generators[0].schedule.halted, 1);
    EXPECT_TRUE(fw::IsAnimationExpired(a)) << "halted generators and nothing live";
    a->stopRequest = 0;
    step(a);
    EXPECT_EQ(node(a, 0)->activationSerial, 1u);
    EXPECT_EQ(node(a, 1)->activationSerial, 1u);
}

TEST_F(EmitterTest, InheritanceModesChooseTheParentTransform)
{
    fw::Animation* a = play(InheritanceTrio(0));
    ASSERT_NE(a, nullptr);
    a->position[0] = 5;
    a->rotation[2] = 1.0f;
    step(a);
    a->position[0] = 9;
    a->rotation[2] = 0;
    a->scale[1] = 3;
    step(a);
    const Root* root = fw::FindEntity(a)->root;
    const auto& follow = node(a, 0)->primitives[0];
    EXPECT_EQ(follow.parentMatrix, &root->coord);
    EXPECT_FLOAT_EQ(follow.position.x, 9);
    const auto& kept = node(a, 1)->primitives[0];
    EXPECT_FLOAT_EQ(kept.parentMatrix->matrix.m[12], 5);
    EXPECT_FLOAT_EQ(kept.position.x, 5);
    const auto& mixed = node(a, 2)->primitives[0];
    EXPECT_FLOAT_EQ(mixed.parentMatrix->matrix.m[12], 9) << "translation follows";
    EXPECT_FLOAT_EQ(mixed.parentMatrix->matrix.m[0], mixed.generationMatrix->matrix.m[0]) << "rotation kept";
    EXPECT_NE(mixed.parentMatrix->matrix.m[0], root->coord.matrix.m[0]);
    EXPECT_FLOAT_EQ(mixed.parentMatrix->scale.y, 1.0f) << "the effect's global scale, not the parent's";
}

TEST_F(EmitterTest, ResetsReseedFromTheFixedSeedOrTheCounter)
{
    fw::Animation* a = play({Quad([](BmbNode&) {}), Quad([](BmbNode& n) { bmbPoke32(n, Q.seedMode, 0); })});
    ASSERT_NE(a, nullptr);
    std::vector<std::uint32_t> fixed[2], drawn[2];
    for (int i = 0; i < 2; ++i) {
        fw::ResetAnimation(a);
        step(a);
        fixed[i].assign(node(a, 0)->random.state, node(a, 0)->random.state + 4);
        drawn[i].assign(node(a, 1)->random.state, node(a, 1)->random.state + 4);
    }
    EXPECT_EQ(fixed[0], fixed[1]);
    EXPECT_NE(drawn[0], drawn[1]);
}

// --- schedules --------------------------------------------------------------------------------

TEST_F(EmitterTest, IntervalScheduleEmitsEveryIntervalOfTheCycle)
{
    fw::Animation* a = play({Quad([](BmbNode& n) { Interval(n, 1, 10, 2, 1, 60); })});
    fw::Animation* paused = play({Quad([](BmbNode& n) {
        Interval(n, 1, 2, 1, 2, 60);
        bmbPoke32(n, Q.cyclePause, 3);
    })});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(paused, nullptr);
    EXPECT_EQ(node(a)->generators[0].schedule.interval.emitLimit, 5);
    EXPECT_EQ(emissions(a, 12), (std::vector<std::uint32_t>{1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0}));
    EXPECT_FALSE(nt::IsGenerating(node(a)->generators[0].schedule, node(a)->param, nt::QuadTraits::kFields));
    // Cycles of 2 frames (emissions at 0 and 1), then a pause of 3 frames.
    EXPECT_EQ(emissions(paused, 8), (std::vector<std::uint32_t>{1, 1, 0, 0, 0, 1, 1, 0}));
}

TEST_F(EmitterTest, EndlessCyclesNeverStop)
{
    fw::Animation* a = play({Quad([](BmbNode& n) {
        Interval(n, 1, 1, 1, 1, 1);
        bmbPoke8(n, Q.endlessCycles, 1);
    })});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(emissions(a, 6), (std::vector<std::uint32_t>(6, 1)));
}

TEST_F(EmitterTest, KeyTableFiresKeysAsThePositionPassesThem)
{
    fw::Animation* full = play({Quad([](BmbNode& n) { Keys(n, {bmbKey1(0, 5), bmbKey1(0.5f, 3), bmbKey1(1, 0)}, 2, 10); })});
    fw::Animation* open = play({Quad([](BmbNode& n) { Keys(n, {bmbKey1(0, 5), bmbKey1(0.5f, 3)}, 2, 10); })});
    fw::Animation* frac = play({Quad([](BmbNode& n) { Keys(n, {bmbKey1(0, 2.9f)}, 1, 10); })});
    ASSERT_NE(full, nullptr);
    ASSERT_NE(open, nullptr);
    ASSERT_NE(frac, nullptr);
    auto at = [](const std::vector<std::uint32_t>& e) {
        std::vector<std::pair<int, std::uint32_t>> out;
        for (std::size_t i = 0; i < e.size(); ++i)
            if (e[i] != 0) out.push_back({int(i) + 1, e[i]});
        return out;
    };
    using P = std::vector<std::pair<int, std::uint32_t>>;
    EXPECT_EQ(at(emissions(full, 30)), (P{{1, 5}, {6, 3}, {11, 5}, {16, 3}}));
    EXPECT_EQ(at(emissions(open, 30)), (P{{1, 5}, {6, 3}, {16, 3}}));
    EXPECT_EQ(at(emissions(frac, 3)), (P{{1, 2}}));
}

TEST_F(EmitterTest, DegenerateSchedulesEmitNothingAndFinish)
{
    fw::Animation* a = play({Quad([](BmbNode& n) { bmbPoke16(n, Q.emitCount, 0); }),
                             Quad([](BmbNode& n) { bmbPokeFloat(n, Q.emitInterval, 0.00001f); }),
                             Quad([](BmbNode& n) { Keys(n, {bmbKey1(0, 1)}, 1, 0); })});
    ASSERT_NE(a, nullptr);
    step(a);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(node(a, i)->activationSerial, 0u) << i;
    EXPECT_TRUE(fw::IsAnimationExpired(a));
}

// --- sizing -----------------------------------------------------------------------------------

TEST_F(EmitterTest, QuadAndModelBufferSizes)
{
    fw::Animation* a = play({Quad([](BmbNode& n) {
                                 Interval(n, 1, 10, 1, 1, 60);
                                 n.strings[Q.textureName1] = "bark";
                             }),
                             bmbEmitter(6)},
                            0, {"bark"});
    ASSERT_NE(a, nullptr);
    for (int i = 0; i < 3; ++i) step(a);
    EXPECT_EQ(node(a)->capacity, 10);
    EXPECT_EQ(node(a)->AccumulateMaxVertexBufferSize(), 2400u);
    EXPECT_EQ(node(a)->AccumulateVertexBufferSize(), 720u);
    EXPECT_EQ(node<ModelNode>(a, 1)->AccumulateMaxVertexBufferSize(), 0u);
    EXPECT_EQ(node<ModelNode>(a, 1)->AccumulateVertexBufferSize(), 0u);
}

TEST_F(EmitterTest, StripeSizesCountTrailsOfStartedGenerators)
{
    const auto& S = bmbEmitterFields(7);
    BmbNode stripe = bmbEmitter(7);
    Interval(stripe, 5, 1, 1, 1, 60, S);
    fw::Animation* a = play({stripe});
    ASSERT_NE(a, nullptr);
    // Two generators of 5 slots each, as under a parent with two primitives.
    InitializeContext ctx;
    ctx.parentCount = 2;
    const std::uint32_t need = StripeNode::ProfileRequirement(node<StripeNode>(a)->param, ctx);
    EXPECT_EQ(ctx.vertexBytes, std::int32_t(16 * (24 * 10 + 2 + 4)));
    std::vector<unsigned char> block(need + 16);
    ctx.cursor = block.data() + (16 - reinterpret_cast<std::uintptr_t>(block.data()) % 16) % 16;
    ctx.bytesLeft = need;
    alignas(16) unsigned char storage[sizeof(StripeNode)];
    auto* s = reinterpret_cast<StripeNode*>(storage);
    ASSERT_TRUE(s->Initialize(node<StripeNode>(a)->param, ctx));
    EXPECT_EQ(ctx.bytesLeft, 0u) << "the profile reserves what the carving takes";
    EXPECT_EQ(s->AccumulateMaxVertexBufferSize(), 16u * (24 * 10 + 2 + 4));
    const Root* root = fw::FindEntity(a)->root;
    s->ActivateGenerator(root);
    s->ActivateGenerator(root);
    s->generators[1].startDelayLeft = -1000000000; // the second trail waits
    UpdateContext u;
    u.deltaFrame = 1;
    s->Update(u);
    EXPECT_EQ(s->activeCount, 5);
    EXPECT_EQ(s->AccumulateVertexBufferSize(), 16u * (24 * 5 + 2 + 2));
    EXPECT_EQ(u.counters[ml::bm::kCountStripe], 5);
}

TEST_F(EmitterTest, AModelDrawRecordAsksForWhatTheEmitterDoesNotReplace)
{
    testsupport::M3rMesh mesh = testsupport::m3rStrip(1, true);
    mesh.texture1 = "bark";
    mesh.texture2 = "moss";
    host->writeModel("rock", testsupport::writeM3r({mesh, mesh}).bytes);
    const auto& M = bmbEmitterFields(6);
    auto model = [&](const char* own1, const char* own2, const char* name = "rock") {
        BmbNode n = bmbEmitter(6);
        n.strings[M.modelName] = name;
        if (own1[0] != 0) n.strings[M.textureName1] = own1;
        if (own2[0] != 0) n.strings[M.textureName2] = own2;
        return n;
    };
    BmbFile f;
    f.names[1] = {"rock"};
    f.root.children = {model("", ""), model("fern", ""), model("fern", "moss"), model("", "", "pebble")};
    host->writeEffect("models", f);
    fw::Animation* a = create("models");
    ASSERT_NE(a, nullptr);
    animations.push_back(a);
    std::vector<std::uint32_t> counts;
    for (int i = 0; i < 3; ++i) {
        const auto* record = static_cast<const nt::ModelDrawRecord*>(node<ModelNode>(a, i)->instance);
        ASSERT_NE(record, nullptr) << i;
        counts.push_back(record->requestCount);
        EXPECT_EQ(record->commands->count, 4u) << "two commands per mesh";
        EXPECT_EQ(record->requests[2].kind, fw::RequestKind::ShaderProgram);
        EXPECT_EQ(record->requests[2].primitiveKind, 4);
    }
    EXPECT_EQ(counts, (std::vector<std::uint32_t>{10, 8, 6}));
    EXPECT_EQ(node<ModelNode>(a, 3)->instance, nullptr) << "a name the model table does not hold";
    std::uint32_t textures = 0;
    const fw::RequestList& list = fw::FindEntity(a)->gpuRequests;
    for (const fw::Request* r = list.head.next; r != &list.head; r = r->next)
        textures += r->kind == fw::RequestKind::Texture && r->name != nullptr && std::string(r->name) == "moss" ? 1 : 0;
    EXPECT_EQ(textures, 2u + 2u) << "second layers of the first two emitters, per mesh";
}

} // namespace
