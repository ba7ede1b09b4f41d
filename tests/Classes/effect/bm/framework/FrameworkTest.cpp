#include "Classes/effect/bm/BmLog.h"
#include "Classes/effect/bm/fileformat/EffectFile.h"
#include "Classes/effect/bm/framework/Framework.h"
#include "Classes/effect/bm/gxd/Device.h"
#include "Classes/effect/bm/node_tree/Root.h"
#include "tests/support/EffectTestHost.h"
#include "tests/support/GLTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fw = ml::bm::framework;
using testsupport::BmbFile;
using testsupport::BmbNode;
using testsupport::EffectTestHost;

using FrameworkTest = testsupport::EffectRuntimeTest;

TEST_F(FrameworkTest, InitialisationNeedsTheAllocatorAndTheShaderPack)
{
    fw::Finalize();
    host->unregister(EffectTestHost::Load::ShaderPack);
    EXPECT_FALSE(fw::Initialize(fw::InitializeParam{4}));
    fw::Finalize();
    host->registerAll();
    host->failAllocationAt(1); // the probe
    EXPECT_FALSE(fw::Initialize(fw::InitializeParam{4}));
    fw::Finalize();
    EXPECT_EQ(host->liveAllocations(), 0u);
    ASSERT_TRUE(fw::Initialize(fw::InitializeParam{4}));
    EXPECT_NE(fw::GetFrameworkSystem().device, nullptr);
    EXPECT_NE(fw::GetFrameworkSystem().shaderPack.data, nullptr);
    EXPECT_EQ(fw::GetFrameworkSystem().device->SceneUniformTable().count, 14u);
    EXPECT_EQ(fw::GetFrameworkSystem().device->MaterialUniformTable().count, 7u);
}

TEST_F(FrameworkTest, TwoAnimationsOfOneFileLoadItOnceAndUnloadItAfterTheSecond)
{
    host->writeEffect("bloom", massFile(30, false));
    fw::Animation* a = create("bloom");
    fw::Animation* b = create("bloom");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->entity, b->entity);
    EXPECT_EQ(host->loads("bloom"), 1);
    fw::DestroyAnimation(a);
    EXPECT_EQ(host->unloads("bloom"), 0);
    fw::DestroyAnimation(b);
    EXPECT_EQ(host->unloads("bloom"), 1);
    EXPECT_EQ(fw::CacheSize(false), 0u);
    EXPECT_EQ(host->liveAllocations(), baseline);
}

TEST_F(FrameworkTest, TheEntityAfterTheLastIsRefusedAndHoldsNoCacheReference)
{
    host->writeEffect("bloom", massFile(30, false));
    std::vector<fw::Animation*> animations;
    for (int i = 0; i < 128; ++i) {
        animations.push_back(create("bloom"));
        ASSERT_NE(animations.back(), nullptr) << i;
    }
    EXPECT_EQ(create("bloom"), nullptr);
    ASSERT_NE(fw::GetFrameworkSystem().effectCache, nullptr);
    EXPECT_EQ(fw::GetFrameworkSystem().effectCache->refCount, 128);
    for (fw::Animation* a : animations) fw::DestroyAnimation(a);
    EXPECT_EQ(host->loads("bloom"), 1);
    EXPECT_EQ(host->unloads("bloom"), 1);
    EXPECT_EQ(host->liveAllocations(), baseline);
}

TEST_F(FrameworkTest, AFailedCreationFreesEverythingAtEveryAllocation)
{
    BmbFile f = massFile(30, false);
    f.names[0] = {"sky"};
    f.names[1] = {"rock"};
    f.names[3] = {"spark"};
    host->writeEffect("bloom", f);
    host->writeEffect("spark", massFile(5, false));
    host->writeModel("rock", testsupport::writeM3r({testsupport::m3rStrip(1)}).bytes);
    host->writeTexture("sky", 2, 2, 0xFF00FF00u);
    bool created = false;
    for (std::size_t n = 1; n < 64 && !created; ++n) {
        host->failAllocationAt(n);
        fw::Animation* a = create("bloom");
        host->failAllocationAt(0);
        if (a == nullptr) {
            EXPECT_EQ(host->liveAllocations(), baseline) << "failing allocation " << n;
            EXPECT_EQ(fw::CacheSize(false) + fw::CacheSize(true), 0u) << n;
            EXPECT_EQ(fw::GetFrameworkSystem().device->TextureCount(), 0u) << n;
            continue;
        }
        created = true;
        fw::DestroyAnimation(a);
    }
    EXPECT_TRUE(created);
    EXPECT_EQ(host->liveAllocations(), baseline);
}

TEST_F(FrameworkTest, CreationFailsForNamesTheGameCannotSupply)
{
    host->writeEffect("bloom", massFile(30, false));
    host->writeEffectBytes("broken", testsupport::EffectBytes(200, 7));
    EXPECT_EQ(create(nullptr), nullptr);
    EXPECT_EQ(create("absent"), nullptr);
    EXPECT_EQ(create("broken"), nullptr);
    host->failingLoads.insert("bloom");
    EXPECT_EQ(create("bloom"), nullptr);
    host->failingLoads.clear();
    host->unregister(EffectTestHost::Load::Effect);
    EXPECT_EQ(create("bloom"), nullptr);
    EXPECT_EQ(fw::CacheSize(false), 0u);
    EXPECT_EQ(host->unloads("broken"), 1);
    EXPECT_EQ(host->liveAllocations(), baseline);
}

TEST_F(FrameworkTest, ALongNameKeepsItsFirst127Characters)
{
    const std::string name(200, 'q');
    host->writeEffect(name, massFile(30, false));
    fw::Animation* a = create(name.c_str());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(std::string(a->name), name.substr(0, 127));
    fw::DestroyAnimation(a);
    EXPECT_EQ(host->unloads(name.substr(0, 127)), 1); // the cache entry keeps the same 127
}

TEST_F(FrameworkTest, ModelsAndReferencedEffectsResolveThroughTheCachesAndAreGivenBack)
{
    BmbFile outer = massFile(30, false);
    outer.names[1] = {"rock"};
    outer.names[3] = {"spark", "missing"};
    BmbFile inner = massFile(10, false);
    inner.names[1] = {"rock", "pebble"};
    host->writeEffect("outer", outer);
    host->writeEffect("spark", inner);
    host->writeModel("rock", testsupport::writeM3r({testsupport::m3rStrip(2)}).bytes);
    host->writeModel("pebble", testsupport::EffectBytes(16, 1)); // refused by the model check
    fw::Animation* a = create("outer");
    fw::Animation* b = create("outer");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(host->loads("rock"), 1);
    EXPECT_EQ(host->loads("spark"), 1);
    // What could not be had is asked for again by the next creation, never kept.
    EXPECT_EQ(host->loads("missing"), 2);
    EXPECT_EQ(host->loads("pebble"), 2);
    EXPECT_EQ(host->unloads("pebble"), 2);
    EXPECT_EQ(fw::CacheSize(true), 1u);

    const fw::AnimationEntity* e = fw::FindEntity(a);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->holder.referencedHolders, nullptr);
    const fw::NameRequest* spark = fw::FindName(e->holder.effectTable, ml::bm::fileformat::bmb::TextHash("spark"));
    ASSERT_NE(spark, nullptr);
    const fw::ResourceHolder& child = e->holder.referencedHolders->holders[spark - e->holder.effectTable->entries];
    EXPECT_EQ(child.built, 1);
    EXPECT_NE(fw::FindModel(&child, ml::bm::fileformat::bmb::TextHash("rock")), nullptr);
    EXPECT_EQ(fw::FindModel(&child, ml::bm::fileformat::bmb::TextHash("pebble")), nullptr);
    EXPECT_NE(fw::FindModel(&e->holder, ml::bm::fileformat::bmb::TextHash("rock")), nullptr);

    fw::DestroyAnimation(a);
    EXPECT_EQ(host->unloads("rock"), 0);
    fw::DestroyAnimation(b);
    EXPECT_EQ(host->unloads("rock"), 1);
    EXPECT_EQ(host->unloads("spark"), 1);
    EXPECT_EQ(host->liveAllocations(), baseline);
}

TEST_F(FrameworkTest, TexturesLoadOnceAndTheSpecialPrefixIsNeverLoaded)
{
    BmbFile f = massFile(30, false);
    f.names[0] = {"sky", "@backbuffer", "nowhere"};
    host->writeEffect("bloom", f);
    host->writeTexture("sky", 4, 4, 0xFF0000FFu);
    fw::Animation* a = create("bloom");
    fw::Animation* b = create("bloom");
    ASSERT_TRUE(a && b);
    ml::gxd::Device* device = fw::GetFrameworkSystem().device;
    EXPECT_EQ(device->TextureCount(), 1u);
    EXPECT_EQ(host->loads("sky"), 1);
    EXPECT_EQ(host->loads("backbuffer") + host->loads("@backbuffer"), 0);
    EXPECT_EQ(host->loads("nowhere"), 2); // a texture that is not there is asked for again
    ml::gxd::Texture* sky = fw::FindTexture(&fw::FindEntity(a)->holder, ml::bm::fileformat::bmb::TextHash("sky"));
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->refCount, 2);
    EXPECT_TRUE(glIsTexture(sky->glName));
    const fw::NameRequest* special = fw::FindName(fw::FindEntity(a)->holder.textureTable, ml::bm::fileformat::bmb::TextHash("backbuffer"));
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->request.special, 1);
    fw::DestroyAnimation(a);
    EXPECT_EQ(host->textureUnloads(), 0);
    fw::DestroyAnimation(b);
    EXPECT_EQ(host->textureUnloads(), 1);
    EXPECT_EQ(device->TextureCount(), 0u);
}

TEST_F(FrameworkTest, StopRequestStopsGenerationForOneUpdate)
{
    host->writeEffect("bloom", massFile(100, true));
    fw::Animation* a = create("bloom");
    ASSERT_NE(a, nullptr);
    ml::bm::prim::Root* root = fw::FindEntity(a)->root;
    a->stopRequest = 1;
    fw::UpdateAnimation(a);
    EXPECT_EQ(root->stopGeneration, 1);
    a->stopRequest = 0;
    fw::UpdateAnimation(a);
    EXPECT_EQ(root->stopGeneration, 0);
    fw::DestroyAnimation(a);
}

TEST_F(FrameworkTest, UpdateDrawAndExpiryFollowTheEffectsLife)
{
    host->writeEffect("bloom", massFile(100, false, 3));
    fw::Animation* a = create("bloom");
    ASSERT_NE(a, nullptr);
    a->position[0] = 5;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(fw::IsAnimationExpired(a)) << frame;
        fw::UpdateAnimation(a);
        fw::BeginDraw();
        fw::DrawAnimation(a);
        fw::EndDraw();
    }
    EXPECT_FLOAT_EQ(fw::FindEntity(a)->root->coord.matrix.at(3, 0), 5.0f);
    EXPECT_EQ(a->drawParity, 1u);
    fw::UpdateAnimation(a); // the fourth frame passes a life of 3
    EXPECT_TRUE(fw::IsAnimationExpired(a));
    fw::ResetAnimation(a);
    EXPECT_FALSE(fw::IsAnimationExpired(a));
    fw::DestroyAnimation(a); // while playing, as while expired
    EXPECT_EQ(host->liveAllocations(), baseline);

    // An index outside the table: nothing happens and it is not expired.
    fw::Animation stray;
    stray.entity = 1000;
    fw::UpdateAnimation(&stray);
    fw::ResetAnimation(&stray);
    EXPECT_FALSE(fw::IsAnimationExpired(&stray));
    EXPECT_EQ(fw::DrawAnimation(&stray), 0u);
}

TEST_F(FrameworkTest, TheBuiltInProjectionUsesTheScreensAspect)
{
    fw::FrameworkSystem s;
    s.screenWidth = 640;
    s.screenHeight = 1136;
    ml::bm::Matrix44 m;
    fw::BuiltInProjection(s, m);
    const double f = 1.0 / std::tan(22.5 * 3.14159265358979 / 180.0);
    EXPECT_NEAR(m.m[0], f / (640.0 / 1136.0), 1e-5);
    EXPECT_NEAR(m.m[5], f, 1e-5);
    EXPECT_FLOAT_EQ(m.m[10], 10000.0f / (1.0f - 10000.0f));
    EXPECT_FLOAT_EQ(m.m[11], -1.0f);
    EXPECT_FLOAT_EQ(m.m[14], 10000.0f / (1.0f - 10000.0f));
}

TEST_F(FrameworkTest, TheSeedCounterStartsAgainAfterShutdown)
{
    EXPECT_EQ(ml::bm::NextRandomSeed(), 427229987u);
    EXPECT_EQ(ml::bm::NextRandomSeed(), 427229988u);
    fw::Finalize();
    EXPECT_EQ(ml::bm::NextRandomSeed(), 427229987u);
    ASSERT_TRUE(fw::Initialize(fw::InitializeParam{2}));
}

} // namespace

#ifndef NDEBUG
namespace {

using FrameworkThreadDeathTest = testsupport::EffectRuntimeTest;

TEST_F(FrameworkThreadDeathTest, EntryPointsAssertTheMainThread)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(std::thread([] { fw::BeginDraw(); }).join(), "main thread");
}

} // namespace
#endif
