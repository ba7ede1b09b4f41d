#include "engine/particle_nodes/CCParticleSystem.h"

#include "engine/CCAutoreleasePool.h"
#include "engine/CCDictionary.h"
#include "engine/CCString.h"
#include "engine/platform/PlatformPlist.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/TempDir.h"

#include <GLES2/gl2.h>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Records what the drawing subclass would receive.
class RecordingSystem : public CCParticleSystem {
public:
    void updateQuadWithParticle(tCCParticle* particle, const CCPoint& position) override
    {
        positions.push_back(position);
        sizes.push_back(particle->size);
    }
    void postStep() override { ++steps; }

    std::vector<CCPoint> positions;
    std::vector<float> sizes;
    int steps = 0;
};

using Keys = std::map<std::string, std::string>;

CCDictionary* particleDictionaryOf(const Keys& keys)
{
    CCDictionary* d = CCDictionary::create();
    for (const auto& [key, value] : keys) d->setObjectForKey(CCString::create(value), key);
    return d;
}

// A still emitter: zero variances, no motion, no texture.
Keys baseKeys()
{
    return {{"maxParticles", "64"}, {"particleLifespan", "2"}, {"duration", "-1"},
            {"startParticleSize", "8"}, {"finishParticleSize", "8"}, {"emitterType", "0"}};
}

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCPoolManager::sharedPoolManager()->push();
        std::srand(7);
    }
    void TearDown() override
    {
        CCPoolManager::sharedPoolManager()->pop();
        CCPoolManager::purgePoolManager();
    }

    RecordingSystem* systemWith(const Keys& keys)
    {
        auto* s = new RecordingSystem();
        s->autorelease();
        EXPECT_TRUE(s->initWithDictionary(particleDictionaryOf(keys), nullptr));
        return s;
    }
};

TEST_F(ParticleSystemTest, CountsFollowEmissionRateDurationAndLife)
{
    Keys keys = baseKeys();
    keys["duration"] = "1";
    RecordingSystem* s = systemWith(keys);
    EXPECT_FLOAT_EQ(s->getEmissionRate(), 32.0f);  // 64 particles over a 2 s life

    // Frames of 1/8 s, exact in binary: one emission period is 1/32 s, and a particle is
    // emitted only once the counter exceeds a whole period, so the first frame gives 3 and
    // each later one 4. Emission ends in the frame that passes the 1 s duration.
    std::vector<unsigned int> counts;
    for (int frame = 1; frame <= 25; ++frame) {
        s->update(0.125f);
        counts.push_back(s->getParticleCount());
        if (frame == 9) {
            EXPECT_FALSE(s->isActive());
            EXPECT_FLOAT_EQ(s->getDuration(), 1.0f);
        }
    }
    const std::vector<unsigned int> expected = {3,  7,  11, 15, 19, 23, 27, 31, 35, 35, 35, 35, 35,
                                                35, 35, 32, 28, 24, 20, 16, 12, 8,  4,  0,  0};
    EXPECT_EQ(counts, expected);  // each particle lives 16 frames: exactly its 2 s
    EXPECT_EQ(s->steps, 25);

    Keys fifty = baseKeys();
    fifty["maxParticles"] = "100";
    EXPECT_FLOAT_EQ(systemWith(fifty)->getEmissionRate(), 50.0f);
}

TEST_F(ParticleSystemTest, LargeFramesEmitSeveralButNeverMoreThanTheTotal)
{
    Keys keys = baseKeys();
    keys["maxParticles"] = "10";
    keys["particleLifespan"] = "100";  // 0.1 per second
    RecordingSystem* s = systemWith(keys);
    s->setEmissionRate(4.0f);
    s->update(1.0f);
    EXPECT_EQ(s->getParticleCount(), 3u);
    s->update(50.0f);
    EXPECT_EQ(s->getParticleCount(), 10u);

    // Without emission the living particles still age and draw.
    s->setEmissionRate(0.0f);
    s->resetSystem();
    s->update(0.0f);
    EXPECT_EQ(s->getParticleCount(), 0u);  // reset kills them at the next update
    s->update(10.0f);
    EXPECT_EQ(s->getParticleCount(), 0u);
    s->addParticle();
    s->positions.clear();
    s->update(1.0f);
    EXPECT_EQ(s->getParticleCount(), 1u);
    EXPECT_EQ(s->positions.size(), 1u);
}

TEST_F(ParticleSystemTest, GravityModeMovesByVelocityGravityAndAccelerations)
{
    RecordingSystem* s = systemWith(baseKeys());
    s->setEmissionRate(0.0f);
    s->setLife(100.0f);
    s->setSpeed(10.0f);
    s->setGravity(CCPoint(0, -10));
    s->addParticle();
    s->update(0.5f);
    s->update(0.5f);
    ASSERT_EQ(s->positions.size(), 2u);
    EXPECT_FLOAT_EQ(s->positions[0].x, 5.0f);  // dir (10, -5) for half a second
    EXPECT_FLOAT_EQ(s->positions[0].y, -2.5f);
    EXPECT_FLOAT_EQ(s->positions[1].x, 10.0f);  // dir (10, -10)
    EXPECT_FLOAT_EQ(s->positions[1].y, -7.5f);

    // Radial and tangential acceleration push away from and around the emitter, except for a
    // particle exactly at the emitter, which has no direction to push along.
    RecordingSystem* r = systemWith(baseKeys());
    r->setEmissionRate(0.0f);
    r->setLife(100.0f);
    r->setRadialAccel(100.0f);
    r->setTangentialAccel(100.0f);
    r->addParticle();
    r->setSourcePosition(CCPoint(10, 0));
    r->addParticle();
    r->update(0.5f);
    ASSERT_EQ(r->positions.size(), 2u);
    EXPECT_FLOAT_EQ(r->positions[0].x, 0.0f);
    EXPECT_FLOAT_EQ(r->positions[0].y, 0.0f);
    EXPECT_FLOAT_EQ(r->positions[1].x, 35.0f);  // dir (50, 50) for half a second
    EXPECT_FLOAT_EQ(r->positions[1].y, 25.0f);
}

TEST_F(ParticleSystemTest, RadiusModeOrbitsAndShrinks)
{
    Keys keys = baseKeys();
    keys["emitterType"] = "1";
    keys["maxRadius"] = "100";
    keys["minRadius"] = "-1";
    keys["rotatePerSecond"] = "90";
    keys["particleLifespan"] = "4";
    RecordingSystem* kept = systemWith(keys);
    EXPECT_EQ(kept->getEmitterMode(), kCCParticleModeRadius);
    keys["minRadius"] = "20";
    RecordingSystem* shrinking = systemWith(keys);
    for (RecordingSystem* s : {kept, shrinking}) {
        s->setEmissionRate(0.0f);
        s->addParticle();
        s->update(1.0f);
        s->update(1.0f);
    }
    // After 1 s the angle is 90 degrees: (-cos, -sin) x radius.
    EXPECT_NEAR(kept->positions[0].x, 0.0f, 1e-4);
    EXPECT_NEAR(kept->positions[0].y, -100.0f, 1e-4);
    EXPECT_NEAR(kept->positions[1].x, 100.0f, 1e-4);  // -1 keeps the start radius
    EXPECT_NEAR(kept->positions[1].y, 0.0f, 1e-4);
    EXPECT_NEAR(shrinking->positions[0].y, -80.0f, 1e-4);  // 100 to 20 over 4 s
    EXPECT_NEAR(shrinking->positions[1].x, 60.0f, 1e-4);
}

TEST_F(ParticleSystemTest, SizeAndColourBlendOverLife)
{
    Keys keys = baseKeys();
    keys["finishParticleSize"] = "-1";
    RecordingSystem* same = systemWith(keys);
    keys["finishParticleSize"] = "0";
    keys["startColorRed"] = "1";
    keys["startColorAlpha"] = "1";
    keys["finishColorBlue"] = "2";  // clamped to 1
    RecordingSystem* fading = systemWith(keys);
    for (RecordingSystem* s : {same, fading}) {
        s->setEmissionRate(0.0f);
        s->addParticle();
        s->update(0.5f);
    }
    EXPECT_FLOAT_EQ(same->sizes[0], 8.0f);
    EXPECT_FLOAT_EQ(fading->sizes[0], 6.0f);
    const ccColor4F c = fading->getParticles()[0].color;
    EXPECT_FLOAT_EQ(c.r, 0.75f);
    EXPECT_FLOAT_EQ(c.b, 0.25f);
    EXPECT_FLOAT_EQ(c.a, 0.75f);
}

TEST_F(ParticleSystemTest, PositionTypesDecideWhatParticlesFollow)
{
    struct Case {
        tCCPositionType type;
        CCPoint worldAfterEmitterMoves;
        CCPoint worldAfterParentMoves;
    } cases[] = {
        {kCCPositionTypeFree, CCPoint(10, 0), CCPoint(10, 0)},      // stay in the world
        {kCCPositionTypeRelative, CCPoint(10, 0), CCPoint(10, 50)},  // follow the parent
        {kCCPositionTypeGrouped, CCPoint(30, 0), CCPoint(30, 50)},   // move with the emitter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        CCNode* parent = CCNode::create();
        RecordingSystem* s = systemWith(baseKeys());
        parent->addChild(s);
        s->setEmissionRate(0.0f);
        s->setPositionType(c.type);
        s->setPosition(CCPoint(10, 0));
        s->addParticle();

        s->setPosition(CCPoint(30, 0));
        s->update(0.0f);
        CCPoint world = parent->convertToWorldSpace(s->getPosition() + s->positions.back());
        EXPECT_TRUE(world.equals(c.worldAfterEmitterMoves)) << world.x << ", " << world.y;

        parent->setPosition(CCPoint(0, 50));
        s->update(0.0f);
        world = parent->convertToWorldSpace(s->getPosition() + s->positions.back());
        EXPECT_TRUE(world.equals(c.worldAfterParentMoves)) << world.x << ", " << world.y;
    }
}

TEST_F(ParticleSystemTest, AutoRemoveOnFinishLeavesTheParentOnce)
{
    CCNode* parent = CCNode::create();
    Keys keys = baseKeys();
    keys["duration"] = "0.3";
    keys["particleLifespan"] = "0.5";
    keys["maxParticles"] = "4";
    RecordingSystem* s = systemWith(keys);
    s->setAutoRemoveOnFinish(true);
    parent->addChild(s);
    s->retain();
    for (int i = 0; i < 10 && s->getParent() != nullptr; ++i) s->update(0.125f);
    EXPECT_EQ(s->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    s->release();
}

TEST_F(ParticleSystemTest, RefusesMalformedLists)
{
    auto badZlib = [] {
        testsupport::Bytes z = testsupport::zlibBytes(testsupport::Bytes(64, 'x'));
        z[z.size() / 2] ^= 0x5A;
        return testsupport::base64Encode(z);
    };
    struct Case {
        const char* what;
        const char* key;
        std::string value;
        const char* log;
    } cases[] = {
        {"unknown emitter type", "emitterType", "2", "emitterType"},
        {"no particles", "maxParticles", "0", "maxParticles"},
        {"negative count", "maxParticles", "-5", "maxParticles"},
        {"beyond 16-bit indices", "maxParticles", "16385", "maxParticles"},
        {"bad Base64", "textureImageData", "QUFBQ=", "embedded texture"},
        {"bad zlib", "textureImageData", badZlib(), "embedded texture"},
        {"not an image", "textureImageData", testsupport::base64Encode(testsupport::gzipBytes(testsupport::Bytes(100, 7))),
         "embedded texture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Keys keys = baseKeys();
        keys[c.key] = c.value;
        auto* s = new RecordingSystem();
        testing::internal::CaptureStdout();
        EXPECT_FALSE(s->initWithDictionary(particleDictionaryOf(keys), nullptr));
        EXPECT_NE(testing::internal::GetCapturedStdout().find(c.log), std::string::npos);
        s->release();
    }
    Keys limit = baseKeys();
    limit["maxParticles"] = "16384";
    EXPECT_EQ(systemWith(limit)->getTotalParticles(), 16384u);
}

TEST_F(ParticleSystemTest, ALifespanOfZeroLetsParticlesLiveOnTheirVariance)
{
    struct Case {
        const char* life;
        const char* variance;
        float rate;
    } cases[] = {
        {"0", "1", 64.0f},      // the rate follows the longest life
        {"-1", "3", 32.0f},
        {"", "0.5", 128.0f},    // a missing lifespan reads as 0
        {"0", "0", 0.0f},       // particles that cannot live: nothing is emitted
        {"-2", "1", 0.0f},
        {"nan", "1", 0.0f},
        {"inf", "0", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.life) + " +- " + c.variance);
        Keys keys = baseKeys();
        keys["particleLifespan"] = c.life;
        keys["particleLifespanVariance"] = c.variance;
        RecordingSystem* s = systemWith(keys);
        EXPECT_FLOAT_EQ(s->getEmissionRate(), c.rate);
        s->update(0.25f);
        EXPECT_LE(s->getParticleCount(), 64u);
        if (c.rate == 0.0f) {
            EXPECT_EQ(s->getParticleCount(), 0u);
        }
    }

    // Particles live between 0 and the variance: some are drawn, none outlives it.
    Keys keys = baseKeys();
    keys["particleLifespan"] = "0";
    keys["particleLifespanVariance"] = "1";
    RecordingSystem* s = systemWith(keys);
    s->update(0.125f);
    s->update(0.125f);
    EXPECT_GT(s->getParticleCount(), 0u);
    EXPECT_FALSE(s->positions.empty());
    s->stopSystem();
    s->update(0.5f);
    s->update(0.5f);
    EXPECT_EQ(s->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, InitWithFileReadsThePropertyList)
{
    testsupport::TempDir dir;
    Keys keys = baseKeys();
    keys["sourcePositionx"] = "12";
    keys["speed"] = "3";
    keys["rotationIsDir"] = "true";
    keys["blendFuncSource"] = "770";
    keys["blendFuncDestination"] = "1";
    ASSERT_TRUE(platform::writeDictionaryToFile(particleDictionaryOf(keys), dir.file("fire.plist")));
    auto* s = new RecordingSystem();
    ASSERT_TRUE(s->initWithFile(dir.file("fire.plist").c_str()));
    EXPECT_EQ(s->getPlistFile(), dir.file("fire.plist"));
    EXPECT_FLOAT_EQ(s->getPosition().x, 12.0f);
    EXPECT_FLOAT_EQ(s->getSpeed(), 3.0f);
    EXPECT_TRUE(s->getRotationIsDir());
    EXPECT_TRUE(s->isBlendAdditive());
    s->release();

    dir.write("broken.plist", "<plist><dict><key>maxParticles</key>");
    auto* broken = new RecordingSystem();
    EXPECT_FALSE(broken->initWithFile(dir.file("broken.plist").c_str()));
    broken->release();
}

}  // namespace
