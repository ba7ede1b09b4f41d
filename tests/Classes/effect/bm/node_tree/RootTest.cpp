#include "Classes/effect/bm/fileformat/EffectFile.h"
#include "Classes/effect/bm/framework/Framework.h"
#include "Classes/effect/bm/node_tree/Root.h"
#include "tests/support/EffectTestHost.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace fw = ml::bm::framework;
using ml::bm::MassParticleNode;
using ml::bm::prim::Root;
using testsupport::BmbFile;
using testsupport::BmbNode;

using RootTest = testsupport::EffectRuntimeTest;

Root* RootOf(fw::Animation* a) { return fw::FindEntity(a)->root; }

MassParticleNode* MassNode(fw::Animation* a, std::uint32_t i = 0)
{
    return static_cast<MassParticleNode*>(RootOf(a)->nodeTable->entries[i].node);
}

void Step(fw::Animation* a, float frames)
{
    a->frameStep = frames;
    fw::UpdateAnimation(a);
}

TEST_F(RootTest, AnEffectWithoutLifeNeverExpiresByTime)
{
    host->writeEffect("endless", massFile(10, true));
    fw::Animation* a = create("endless");
    ASSERT_NE(a, nullptr);
    for (int i = 0; i < 50; ++i) Step(a, 4);
    EXPECT_FALSE(fw::IsAnimationExpired(a));
    EXPECT_EQ(RootOf(a)->time, 0); // time runs only for a limited life
    EXPECT_FLOAT_EQ(MassNode(a)->remaining, 10 - 200);
    fw::DestroyAnimation(a);
}

TEST_F(RootTest, ALifeOfLFramesStopsUpdatingOnceTimePassesIt)
{
    host->writeEffect("brief", massFile(100, true, 2));
    fw::Animation* a = create("brief");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(RootOf(a)->lifeTime, 20000);
    Step(a, 1);
    Step(a, 1);
    EXPECT_EQ(RootOf(a)->time, 20000);
    EXPECT_FALSE(fw::IsAnimationExpired(a));
    EXPECT_FLOAT_EQ(MassNode(a)->remaining, 98);
    Step(a, 0.25f);
    EXPECT_EQ(RootOf(a)->time, 22500);
    EXPECT_TRUE(fw::IsAnimationExpired(a));
    EXPECT_FLOAT_EQ(MassNode(a)->remaining, 98) << "the nodes are not updated past the life";
    fw::DestroyAnimation(a);
}

TEST_F(RootTest, AStepOfZeroOrLessChangesNothing)
{
    host->writeEffect("brief", massFile(100, false, 5));
    fw::Animation* a = create("brief");
    ASSERT_NE(a, nullptr);
    for (float step : {0.0f, -1.0f, -0.0001f}) {
        Step(a, step);
        EXPECT_EQ(RootOf(a)->time, 0) << step;
        EXPECT_FLOAT_EQ(MassNode(a)->remaining, 100) << step;
        EXPECT_EQ(MassNode(a)->updated, 0) << step;
    }
    fw::DestroyAnimation(a);
}

// Counts the steps that reach the node table and the frames each carried.
std::vector<float> s_steps;
void CountUpdate(void*, const unsigned char*, ml::bm::UpdateContext& ctx) { s_steps.push_back(ctx.deltaFrame); }

TEST_F(RootTest, APrerunOfFiveIsFiveOneFrameStepsOnlyWithAVersionFlag)
{
    struct Case {
        std::uint8_t v15, v16;
        std::vector<float> steps;
    };
    const Case cases[] = {{0, 0, {5}}, {1, 0, {1, 1, 1, 1, 1}}, {0, 1, {1, 1, 1, 1, 1}}};
    for (const Case& c : cases) {
        BmbFile f = massFile(100, false);
        f.prerunFrames = 5;
        f.version15 = c.v15;
        f.version16 = c.v16;
        host->writeEffect("warm", f);
        fw::Animation* a = create("warm");
        ASSERT_NE(a, nullptr);
        EXPECT_FLOAT_EQ(MassNode(a)->remaining, 95) << "the pre-run ran at creation";
        EXPECT_EQ(RootOf(a)->time, 0) << "the pre-run does not advance the root's time";
        RootOf(a)->nodeTable->entries[0].update = CountUpdate;
        s_steps.clear();
        fw::ResetAnimation(a); // a reset runs the pre-run again
        EXPECT_EQ(s_steps, c.steps) << int(c.v15) << int(c.v16);
        EXPECT_FLOAT_EQ(MassNode(a)->remaining, 95);
        fw::DestroyAnimation(a);
    }
}

TEST_F(RootTest, AResetAfterExpiryBringsTheEffectBackAndKeepsItsWorldMatrix)
{
    host->writeEffect("brief", massFile(100, false, 1));
    fw::Animation* a = create("brief");
    ASSERT_NE(a, nullptr);
    a->position[1] = 7;
    Step(a, 1);
    Step(a, 1);
    ASSERT_TRUE(fw::IsAnimationExpired(a));
    fw::ResetAnimation(a);
    EXPECT_FALSE(fw::IsAnimationExpired(a));
    EXPECT_EQ(RootOf(a)->time, 0);
    EXPECT_FLOAT_EQ(RootOf(a)->coord.matrix.at(3, 1), 7);
    EXPECT_FLOAT_EQ(MassNode(a)->remaining, 100);
    EXPECT_EQ(MassNode(a)->restart, 1);
    EXPECT_EQ(MassNode(a)->parent, &RootOf(a)->coord) << "activated again with the root as parent";
    fw::DestroyAnimation(a);
}

TEST_F(RootTest, StoppedGenerationResumesOnActivationAndOnReset)
{
    host->writeEffect("endless", massFile(10, true));
    fw::Animation* a = create("endless");
    ASSERT_NE(a, nullptr);
    Root* root = RootOf(a);
    root->stopGeneration = 1;
    Root::ActivateGeneration(root);
    EXPECT_EQ(root->stopGeneration, 0);
    root->stopGeneration = 1;
    fw::ResetAnimation(a);
    EXPECT_EQ(root->stopGeneration, 0);
    fw::DestroyAnimation(a);
}

TEST_F(RootTest, AnEffectWithoutPacketsIsExpiredAtOnce)
{
    BmbFile empty;
    BmbFile nulls;
    BmbNode null;
    null.children.resize(2);
    nulls.root.children = {null, BmbNode()};
    host->writeEffect("empty", empty);
    host->writeEffect("nulls", nulls);
    for (const char* name : {"empty", "nulls"}) {
        fw::Animation* a = create(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_TRUE(fw::IsAnimationExpired(a)) << name;
        EXPECT_EQ(RootOf(a)->nodeTable, nullptr);
        Step(a, 1);
        fw::ResetAnimation(a);
        EXPECT_EQ(fw::DrawAnimation(a), 0u);
        fw::DestroyAnimation(a);
    }
    EXPECT_EQ(host->liveAllocations(), baseline);
}

TEST_F(RootTest, KindsWithoutANodeClassAreRefusedAtTheTop)
{
    for (std::int32_t kind : {1, 8, 9, 12, 15, 16, 18, 40}) {
        BmbFile f = massFile(10, false); // a packet is needed for the kind to be looked at
        BmbNode n;
        n.kind = kind;
        f.root.children.push_back(n);
        host->writeEffect("odd", f);
        EXPECT_EQ(create("odd"), nullptr) << kind;
        EXPECT_EQ(host->liveAllocations(), baseline) << kind;
    }
}

TEST_F(RootTest, AMassParticleNodeExpiresAfterItsFramesUnlessItLoops)
{
    BmbFile f;
    BmbNode once = testsupport::bmbMassParticle(0, false);
    once.pokes[316] = testsupport::EffectBytes{2, 0, 0, 0}; // life is the sum of the five counts
    once.pokes[336] = testsupport::EffectBytes{1, 0, 0, 0};
    f.root.children = {once};
    host->writeEffect("once", f);
    host->writeEffect("loop", massFile(3, true));
    fw::Animation* a = create("once");
    fw::Animation* b = create("loop");
    ASSERT_TRUE(a && b);
    EXPECT_FLOAT_EQ(MassNode(a)->remaining, 3);
    for (int i = 0; i < 3; ++i) {
        Step(a, 1);
        Step(b, 1);
    }
    EXPECT_FALSE(fw::IsAnimationExpired(a)) << "remaining 0 is not yet below 0";
    Step(a, 0.5f);
    Step(b, 100);
    EXPECT_TRUE(fw::IsAnimationExpired(a));
    EXPECT_FALSE(fw::IsAnimationExpired(b));
    fw::DestroyAnimation(a);
    fw::DestroyAnimation(b);
}

TEST_F(RootTest, MassParticleNodesCarryTheirParentAndRequestTheirModels)
{
    BmbFile f;
    f.names[1] = {"rock"};
    f.sortByOrder = 1;
    f.root.children = {testsupport::bmbMassParticle(50, false, true, 9, "rock", "absent"),
                       testsupport::bmbMassParticle(50, false, true, 2)};
    host->writeEffect("pair", f);
    host->writeModel("rock", testsupport::writeM3r({testsupport::m3rStrip(1)}).bytes);
    fw::Animation* a = create("pair");
    ASSERT_NE(a, nullptr);
    fw::AnimationEntity* e = fw::FindEntity(a);
    std::vector<ml::bm::MassParticleRequest*> requests;
    for (fw::Request* r = e->gpuRequests.head.next; r != &e->gpuRequests.head; r = r->next)
        if (r->kind == fw::RequestKind::MassParticle) requests.push_back(r->massParticle);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]->model1, fw::FindModel(&e->holder, ml::bm::fileformat::bmb::TextHash("rock")));
    EXPECT_NE(requests[0]->model1, nullptr);
    EXPECT_EQ(requests[0]->model2, nullptr);

    a->scale[0] = 2;
    a->rotation[2] = 0.5f;
    Step(a, 1);
    EXPECT_FLOAT_EQ(MassNode(a)->scale, 2) << "the header's scale factor 1 times the animation's";
    EXPECT_FLOAT_EQ(MassNode(a)->matrix.at(0, 0), RootOf(a)->coord.matrix.at(0, 0));
    EXPECT_EQ(MassNode(a)->updated, 1);

    // No GPU particle object: nothing is drawn and the timing is kept.
    EXPECT_EQ(fw::DrawAnimation(a), 0u);
    EXPECT_EQ(MassNode(a)->updated, 1);
    // Once a back end supplies the objects, each node emits one packet, sorted by order.
    int gpuObject = 0;
    for (ml::bm::MassParticleRequest* r : requests) r->spare = &gpuObject;
    ASSERT_EQ(fw::DrawAnimation(a), 2u);
    const ml::gxd::DrawPacket* packets = RootOf(a)->packetBuffer;
    EXPECT_EQ(packets[0].order, 2);
    EXPECT_EQ(packets[1].order, 9);
    EXPECT_EQ(packets[0].kind, ml::gxd::kPacketMassParticle);
    EXPECT_EQ(packets[0].count, 1u);
    EXPECT_EQ(MassNode(a)->updated, 0);
    EXPECT_FLOAT_EQ(MassNode(a)->drawnElapsed, 1);
    fw::DestroyAnimation(a);
}

} // namespace
