// Animations and the animation cache: both file versions, copies, and damaged files.

#include "tests/engine/sprites/SpriteTestFixture.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCString.h"
#include "engine/sprite_nodes/CCAnimation.h"
#include "engine/sprite_nodes/CCAnimationFrame.h"
#include "engine/sprite_nodes/CCSpriteFrame.h"

using namespace engine;
using namespace spritetest;

namespace {

class AnimationCacheTest : public SpriteTest {
protected:
    void SetUp() override
    {
        SpriteTest::SetUp();
        cache = CCAnimationCache::sharedAnimationCache();
        CCTexture2D* texture = straightTexture(Pixels(8, 8, kWhite));
        for (const char* name : {"f1", "f2", "f3"})
            CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithDictionary(framesDict(name), texture);
    }

    // A sheet dictionary holding one frame of the name.
    static CCDictionary* framesDict(const char* name)
    {
        CCDictionary* frame = CCDictionary::create();
        frame->setObjectForKey(CCString::create("{{0,0},{4,4}}"), "frame");
        CCDictionary* frames = CCDictionary::create();
        frames->setObjectForKey(frame, name);
        CCDictionary* metadata = CCDictionary::create();
        metadata->setObjectForKey(CCString::create("1"), "format");
        CCDictionary* sheet = CCDictionary::create();
        sheet->setObjectForKey(frames, "frames");
        sheet->setObjectForKey(metadata, "metadata");
        return sheet;
    }

    static std::string version2(const std::string& animations, const std::string& properties = "")
    {
        return plist(key("animations", dict(animations)) +
                     key("properties", dict(key("format", integer(2)) + properties)));
    }
    static std::string entry(const char* frame, float units)
    {
        return dict(key("spriteframe", str(frame)) + key("delayUnits", real(units)));
    }

    CCAnimationCache* cache = nullptr;
};

CCAnimationFrame* frameAt(CCAnimation* a, unsigned int i)
{
    return static_cast<CCAnimationFrame*>(a->getFrames()->objectAtIndex(i));
}

} // namespace

TEST_F(AnimationCacheTest, VersionOneSkipsMissingFrames)
{
    writeResource("walk.plist",
                  plist(key("animations", dict(key("walk", dict(key("frames", array(str("f1") + str("nope") + str("f2"))) +
                                                                key("delay", real(0.25f)))) +
                                               key("ghost", dict(key("frames", array(str("nope")))))))));
    cache->addAnimationsWithFile("walk.plist");
    CCAnimation* walk = cache->animationByName("walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->getFrames()->count(), 2u);
    EXPECT_EQ(frameAt(walk, 0)->getDelayUnits(), 1.0f);
    EXPECT_FLOAT_EQ(walk->getDuration(), 0.5f);
    EXPECT_EQ(walk->getLoops(), 1u);
    EXPECT_FALSE(walk->getRestoreOriginalFrame());
    EXPECT_EQ(cache->animationByName("ghost"), nullptr) << "no frame found: nothing stored";
}

TEST_F(AnimationCacheTest, VersionTwoReadsUnitsLoopsAndUserInfo)
{
    const std::string noted = dict(key("spriteframe", str("f2")) + key("delayUnits", real(2)) +
                                   key("notification", dict(key("sound", str("step")))));
    writeResource("v2.plist",
                  version2(key("run", dict(key("frames", array(entry("f1", 1) + noted + entry("gone", 9))) +
                                           key("delayPerUnit", real(0.1f)) + key("loops", integer(3)) +
                                           key("restoreOriginalFrame", plistBoolean(true)))) +
                           key("once", dict(key("frames", array(entry("f3", 1))) + key("delayPerUnit", real(1)))) +
                           key("never", dict(key("frames", array(entry("f3", 1))) + key("loops", integer(0)))) +
                           key("empty", dict(key("frames", array(entry("gone", 1)))))));
    cache->addAnimationsWithFile("v2.plist");

    CCAnimation* run = cache->animationByName("run");
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(run->getFrames()->count(), 2u);
    EXPECT_FLOAT_EQ(run->getTotalDelayUnits(), 3.0f);
    EXPECT_FLOAT_EQ(run->getDuration(), 0.3f);
    EXPECT_EQ(run->getLoops(), 3u);
    EXPECT_TRUE(run->getRestoreOriginalFrame());
    ASSERT_NE(frameAt(run, 1)->getUserInfo(), nullptr);
    EXPECT_STREQ(frameAt(run, 1)->getUserInfo()->valueForKey("sound")->getCString(), "step");

    EXPECT_EQ(cache->animationByName("once")->getLoops(), 1u) << "no loops entry: once";
    EXPECT_EQ(cache->animationByName("never")->getLoops(), 0u);
    ASSERT_NE(cache->animationByName("empty"), nullptr) << "stored even without frames";
    EXPECT_EQ(cache->animationByName("empty")->getFrames()->count(), 0u);
}

TEST_F(AnimationCacheTest, LaterFileReplacesAnAnimationOfTheSameName)
{
    writeResource("a.plist", version2(key("jump", dict(key("frames", array(entry("f1", 1)))))));
    writeResource("b.plist", version2(key("jump", dict(key("frames", array(entry("f1", 1) + entry("f2", 1)))))));
    cache->addAnimationsWithFile("a.plist");
    cache->addAnimationsWithFile("b.plist");
    EXPECT_EQ(cache->animationByName("jump")->getFrames()->count(), 2u);
}

TEST_F(AnimationCacheTest, SheetsAreLoadedBesideTheFileAndKeptInsideTheResources)
{
    writePNG("anim/sheet.png", Pixels(8, 8, kWhite));
    writeResource("anim/sheet.plist",
                  plist(key("frames", dict(key("local", dict(key("frame", str("{{0,0},{4,4}}")))))) +
                        key("metadata", dict(key("format", integer(1))))));
    writeResource("anim/hero.plist",
                  version2(key("idle", dict(key("frames", array(entry("local", 1))))),
                           key("spritesheets", array(str("sheet.plist") + str("../../../../../../../etc/passwd")))));
    cache->addAnimationsWithFile("anim/hero.plist");
    EXPECT_NE(CCSpriteFrameCache::sharedSpriteFrameCache()->getSpriteFrameByName("local"), nullptr);
    ASSERT_NE(cache->animationByName("idle"), nullptr);
    EXPECT_EQ(cache->animationByName("idle")->getFrames()->count(), 1u);
}

TEST_F(AnimationCacheTest, UnknownVersionStillLoadsItsSheets)
{
    writePNG("s.png", Pixels(8, 8, kWhite));
    writeResource("s.plist", plist(key("frames", dict(key("s1", dict(key("frame", str("{{0,0},{4,4}}")))))) +
                                   key("metadata", dict(key("format", integer(1))))));
    writeResource("v9.plist", plist(key("animations", dict(key("x", dict(key("frames", array(str("f1"))))))) +
                                    key("properties", dict(key("format", integer(9)) +
                                                           key("spritesheets", array(str("s.plist")))))));
    cache->addAnimationsWithFile("v9.plist");
    EXPECT_EQ(cache->animationByName("x"), nullptr);
    EXPECT_NE(CCSpriteFrameCache::sharedSpriteFrameCache()->getSpriteFrameByName("s1"), nullptr);
}

TEST_F(AnimationCacheTest, DamagedFilesAddNothing)
{
    const std::string good = version2(key("ok", dict(key("frames", array(entry("f1", 1))))));
    const std::vector<std::pair<std::string, std::string>> damaged = {
        {"truncated", good.substr(0, good.size() - 30)},
        {"binary junk", std::string("bplist00\xff\xff\xff", 11)},
        {"animations not a dictionary", plist(key("animations", array(str("ok"))))},
        {"description not a dictionary", plist(key("animations", dict(key("ok", str("x")))))},
        {"frames not an array", version2(key("ok", dict(key("frames", str("f1")))))},
    };
    for (const auto& [what, text] : damaged) {
        writeResource("bad.plist", text);
        cache->addAnimationsWithFile("bad.plist");
        EXPECT_EQ(cache->animationByName("ok"), nullptr) << what;
    }
    // Entries of the wrong kind inside a good list are passed over.
    writeResource("mixed.plist", version2(key("ok", dict(key("frames", array(str("f1") + entry("f2", 1)))))));
    cache->addAnimationsWithFile("mixed.plist");
    ASSERT_NE(cache->animationByName("ok"), nullptr);
    EXPECT_EQ(cache->animationByName("ok")->getFrames()->count(), 1u);
}

TEST_F(AnimationCacheTest, AnimationsHoldCopiesOfTheirFrames)
{
    CCSpriteFrame* sprite = CCSpriteFrameCache::sharedSpriteFrameCache()->getSpriteFrameByName("f1");
    CCArray* frames = CCArray::create();
    for (float units : {1.f, 2.f, 3.f}) {
        auto* f = new CCAnimationFrame();
        f->initWithSpriteFrame(sprite, units, nullptr);
        frames->addObject(f);
        f->release();
    }
    CCAnimation* animation = CCAnimation::create(frames, 0.1f, 1);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.6f);

    static_cast<CCAnimationFrame*>(frames->objectAtIndex(0))->setDelayUnits(10);
    EXPECT_EQ(frameAt(animation, 0)->getDelayUnits(), 1.0f);
    EXPECT_FLOAT_EQ(animation->getTotalDelayUnits(), 6.0f);
    EXPECT_NE(frameAt(animation, 0)->getSpriteFrame(), sprite) << "the sprite frame is copied too";

    auto* copy = static_cast<CCAnimation*>(animation->copy());
    animation->setRestoreOriginalFrame(true);
    frameAt(animation, 1)->setDelayUnits(20);
    EXPECT_EQ(frameAt(copy, 1)->getDelayUnits(), 2.0f);
    EXPECT_FLOAT_EQ(copy->getTotalDelayUnits(), 6.0f);
    EXPECT_FALSE(copy->getRestoreOriginalFrame());
    copy->release();
}
