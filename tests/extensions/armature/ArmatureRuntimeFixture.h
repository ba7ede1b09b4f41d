#pragma once
// Armatures in a headless context: a generated sprite sheet of flat-coloured 8x8 images on two
// textures, armature files written in the JSON form and decoded into the data manager, and a
// small bone tree used by most tests.

#include "extensions/armature/CCArmature.h"
#include "extensions/armature/CCBatchNode.h"
#include "extensions/armature/CCBone.h"
#include "extensions/armature/animation/CCArmatureAnimation.h"
#include "extensions/armature/animation/CCTween.h"
#include "extensions/armature/datas/CCDatas.h"
#include "extensions/armature/display/CCDecorativeDisplay.h"
#include "extensions/armature/display/CCDisplayManager.h"
#include "extensions/armature/display/CCSkin.h"
#include "extensions/armature/physics/CCColliderDetector.h"
#include "extensions/armature/utils/CCArmatureDataManager.h"
#include "tests/engine/sprites/SpriteTestFixture.h"
#include "tests/extensions/armature/ArmatureTestSupport.h"

#include <string>
#include <utility>
#include <vector>

namespace armaturetest {

using namespace engine;
using namespace engine::extension;
using spritetest::Pixels;
using testsupport::ArmBone;
using testsupport::ArmDisplay;
using testsupport::ArmFile;
using testsupport::ArmFrame;
using testsupport::ArmMovement;
using testsupport::ArmTexture;
using testsupport::ArmTrack;
using testsupport::ArmatureWriter;

// A key frame of the given length at (x, y) showing display 0 (or the given index).
inline ArmFrame armFrame(int duration, float x = 0, float y = 0, int displayIndex = 0, const std::string& event = "")
{
    ArmFrame f;
    f.duration = duration;
    f.x = x;
    f.y = y;
    f.displayIndex = displayIndex;
    f.event = event;
    return f;
}

inline ArmTrack armTrack(const std::string& bone, std::vector<ArmFrame> frames)
{
    ArmTrack t;
    t.name = bone;
    t.frames = std::move(frames);
    return t;
}

inline ArmMovement armMovement(const std::string& name, int duration, bool loop, std::vector<ArmTrack> tracks,
                               int durationTo = 0, int durationTween = 0)
{
    ArmMovement m;
    m.name = name;
    m.duration = duration;
    m.loop = loop;
    m.durationTo = durationTo;
    m.durationTween = durationTween;
    m.tracks = std::move(tracks);
    return m;
}

inline ArmBone armBone(const std::string& name, const std::string& parent, std::vector<std::string> displays,
                       float x = 0, float y = 0, int z = 0)
{
    ArmBone b;
    b.name = name;
    b.parent = parent;
    b.x = x;
    b.y = y;
    b.z = z;
    for (const std::string& d : displays) {
        ArmDisplay display;
        display.name = d;
        b.displays.push_back(display);
    }
    return b;
}

class ArmatureRuntimeTest : public spritetest::SpriteTest {
protected:
    void SetUp() override
    {
        SpriteTest::SetUp();
        makeSheets();
    }
    void TearDown() override
    {
        SpriteTest::TearDown();
        CCArmatureDataManager::destroyInstance();
    }

    // Sheet "warm": red and green side by side on one texture; sheet "cool": blue, alone.
    void makeSheets()
    {
        Pixels warm(16, 8, spritetest::kRed);
        warm.fill(8, 0, 8, 8, spritetest::kGreen);
        writePNG("warm.png", warm);
        writeResource("warm.plist", sheet(frame("red.png", 0) + frame("green.png", 8)));
        writePNG("cool.png", Pixels(8, 8, spritetest::kBlue));
        writeResource("cool.plist", sheet(frame("blue.png", 0)));
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("warm.plist");
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("cool.plist");
    }
    static std::string frame(const std::string& name, int x)
    {
        using namespace spritetest;
        return key(name, dict(key("frame", str("{{" + std::to_string(x) + ",0},{8,8}}")) + key("offset", str("{0,0}")) +
                              key("sourceSize", str("{8,8}"))));
    }
    static std::string sheet(const std::string& frames)
    {
        using namespace spritetest;
        return plist(key("frames", dict(frames)) + key("metadata", dict(key("format", integer(1)))));
    }

    static void load(const ArmFile& f) { decode(Form::Json, ArmatureWriter::json(f)); }

    static CCMovementBoneData* track(const char* animation, const char* movement, const char* bone)
    {
        CCAnimationData* a = manager()->getAnimationData(animation);
        if (a == nullptr || a->getMovement(movement) == nullptr)
            return nullptr;
        return a->getMovement(movement)->getMovementBoneData(bone);
    }

    // "trellis": stem at (10, 0) with red, leaf (child of stem) at (0, 20) with green then
    // blue, bud at (0, 0) with blue. Movement "sway" moves the stem from x 0 to 10 over 10
    // frames; "rest" holds every bone.
    static ArmFile trellis()
    {
        ArmFile f;
        f.name = "trellis";
        f.bones = {armBone("stem", "", {"red.png"}, 10, 0), armBone("leaf", "stem", {"green.png", "blue.png"}, 0, 20, 1),
                   armBone("bud", "", {"blue.png"}, 0, 0, 2)};
        f.movements = {
            armMovement("sway", 11, true,
                        {armTrack("stem", {armFrame(10, 0, 0), armFrame(1, 10, 0)}),
                         armTrack("leaf", {armFrame(10, 0, 20), armFrame(1, 0, 20)}),
                         armTrack("bud", {armFrame(10, 0, 0), armFrame(1, 0, 0)})}),
            armMovement("rest", 11, false,
                        {armTrack("stem", {armFrame(10, 5, 0), armFrame(1, 5, 0)}),
                         armTrack("leaf", {armFrame(10, 0, 20), armFrame(1, 0, 20)})}),
        };
        f.textures = {ArmTexture{"red", 8, 8, 0.5f, 0.5f, {}}, ArmTexture{"green", 8, 8, 0.5f, 0.5f, {}},
                      ArmTexture{"blue", 8, 8, 0.5f, 0.5f, {}}};
        return f;
    }
};

}  // namespace armaturetest
