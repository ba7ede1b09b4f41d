// Armature files written to break the runtime: bone parents that loop or chain without end,
// armatures that show themselves. The armature is built from what is sound and plays.

#include "extensions/armature/utils/CCTweenFunction.h"
#include "tests/extensions/armature/ArmatureRuntimeFixture.h"
#include "tests/support/TempDir.h"

#include <filesystem>

namespace armaturetest {
namespace {

class ArmatureHostileTest : public ArmatureRuntimeTest {
protected:
    // Builds the armature, plays its first movement and steps a few frames.
    static CCArmature* buildAndPlay(const std::string& name)
    {
        CCArmature* a = CCArmature::create(name.c_str());
        if (a == nullptr)
            return nullptr;
        a->getAnimation()->playWithIndex(0);
        for (int i = 0; i < 4; ++i)
            a->update(1.0f / 60.0f);
        return a;
    }
};

TEST_F(ArmatureHostileTest, BonesWhoseParentsLoopAreLeftOut)
{
    ArmFile f;
    f.name = "tangle";
    f.bones = {armBone("root", "", {"red.png"}),     armBone("self", "self", {"red.png"}),
               armBone("ping", "pong", {"red.png"}), armBone("pong", "ping", {"red.png"}),
               armBone("hang", "ping", {"red.png"}), armBone("twig", "root", {"green.png"})};
    f.movements = {armMovement("hold", 4, true,
                               {armTrack("root", {armFrame(2), armFrame(2, 4)}), armTrack("self", {armFrame(4)}),
                                armTrack("twig", {armFrame(2), armFrame(2, 0, 4)})})};
    load(f);
    CCArmature* a = buildAndPlay("tangle");
    ASSERT_NE(a, nullptr);
    for (const char* gone : {"self", "ping", "pong", "hang"})
        EXPECT_EQ(a->getBone(gone), nullptr) << gone;
    ASSERT_NE(a->getBone("twig"), nullptr);
    EXPECT_EQ(a->getBone("twig")->getParentBone(), a->getBone("root"));
    EXPECT_EQ(a->getBoneDic()->count(), 2u);
}

TEST_F(ArmatureHostileTest, BoneChainsStopAtTheDepthLimit)
{
    // Declared leaf first as well as root first: the limit must not depend on the order.
    const int length = CCArmature::kMaxBoneDepth + 40;
    for (bool leafFirst : {false, true}) {
        ArmFile f;
        f.name = leafFirst ? "vine-down" : "vine-up";
        for (int i = 0; i < length; ++i) {
            const int k = leafFirst ? length - 1 - i : i;
            f.bones.push_back(armBone("b" + std::to_string(k), k == 0 ? "" : "b" + std::to_string(k - 1), {"red.png"}));
        }
        f.movements = {armMovement("hold", 2, true, {armTrack("b0", {armFrame(1), armFrame(1, 3)})})};
        load(f);
        CCArmature* a = buildAndPlay(f.name);
        ASSERT_NE(a, nullptr) << f.name;
        EXPECT_EQ(a->getBoneDic()->count(), unsigned(CCArmature::kMaxBoneDepth)) << f.name;
        EXPECT_NE(a->getBone(("b" + std::to_string(CCArmature::kMaxBoneDepth - 1)).c_str()), nullptr) << f.name;
        EXPECT_EQ(a->getBone(("b" + std::to_string(CCArmature::kMaxBoneDepth)).c_str()), nullptr) << f.name;
    }
}


TEST_F(ArmatureHostileTest, ArmaturesThatShowThemselvesGetAnEmptyDisplay)
{
    // "mirror" shows itself; "left" and "right" show each other; "frame" shows "left" sound.
    auto shows = [](const std::string& name, const std::string& shown) {
        ArmFile f;
        f.name = name;
        ArmBone bone = armBone("hinge", "", {"red.png"});
        ArmDisplay nested;
        nested.name = shown;
        nested.type = 1;
        bone.displays.push_back(nested);
        f.bones = {bone};
        f.movements = {armMovement("show", 2, true, {armTrack("hinge", {armFrame(1, 0, 0, 1), armFrame(1, 2, 0, 1)})})};
        return f;
    };
    for (const ArmFile& f : {shows("mirror", "mirror"), shows("left", "right"), shows("right", "left")}) load(f);

    CCArmature* mirror = buildAndPlay("mirror");
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->getBone("hinge")->getDisplayRenderNode(), nullptr);

    CCArmature* left = buildAndPlay("left");
    ASSERT_NE(left, nullptr);
    auto* right = dynamic_cast<CCArmature*>(left->getBone("hinge")->getDisplayRenderNode());
    ASSERT_NE(right, nullptr) << "one level of nesting is sound";
    EXPECT_EQ(right->getName(), "right");
    EXPECT_EQ(right->getBone("hinge")->getDisplayRenderNode(), nullptr) << "but not back into the outer armature";
}

TEST_F(ArmatureHostileTest, ACustomCurveWithFewParametersReadsTheMissingOnesAsZero)
{
    ArmFile f;
    f.name = "crook";
    f.version = 0.5f;
    f.bones = {armBone("stem", "", {"red.png"})};
    ArmFrame bent = armFrame(4, 0);
    bent.easing = CustomEasing;
    bent.easingParams = {1.0f};
    f.movements = {armMovement("bend", 8, true, {armTrack("stem", {bent, armFrame(4, 8)})})};
    load(f);
    CCFrameData* first = track("crook", "bend", "stem")->getFrameData(0);
    ASSERT_EQ(first->easingParamNumber, 1);
    CCArmature* a = buildAndPlay("crook");
    ASSERT_NE(a, nullptr);
    // Parameters 1, 3, 5 and 7 all 0: the curve stays at the first key frame.
    EXPECT_FLOAT_EQ(a->getBone("stem")->getTweenData()->x, 0.0f);
}

// Durations, z orders, scales and colours at the ends of the int range: read into their ranges,
// so that playing sums and converts them without overflow.
TEST_F(ArmatureHostileTest, ValuesAtTheEndsOfTheIntRangeAreBroughtIntoRange)
{
    const std::string frames = "{\"fi\":0,\"z\":2147483647,\"color\":{\"a\":-7,\"r\":100000,\"g\":0,\"b\":0}},"
                               "{\"fi\":2147483647,\"x\":5,\"color\":{\"a\":0,\"r\":-2147483648,\"g\":0,\"b\":0}}";
    const std::string text =
        "{\"armature_data\":[{\"name\":\"brim\",\"version\":1.5,\"bone_data\":[{\"name\":\"edge\","
        "\"z\":2147483647,\"display_data\":[{\"name\":\"red.png\"}]}]}],\"animation_data\":[{\"name\":"
        "\"brim\",\"mov_data\":[{\"name\":\"span\",\"dr\":2147483647,\"drTW\":2147483647,\"to\":-5,"
        "\"sc\":1e30,\"mov_bone_data\":[{\"name\":\"edge\",\"frame_data\":[" +
        frames + "]}]}]}]}";
    for (Form form : {Form::Json, Form::Csb}) {
        decode(form, form == Form::Json ? text : ArmatureWriter::csbFromJson(text));
        CCMovementData* span = manager()->getAnimationData("brim")->getMovement("span");
        ASSERT_NE(span, nullptr);
        EXPECT_EQ(span->duration, CCArmatureLimits::kMaxFrames);
        EXPECT_EQ(span->durationTo, 0);
        EXPECT_EQ(span->scale, CCArmatureLimits::kMaxScale);
        CCFrameData* first = span->getMovementBoneData("edge")->getFrameData(0);
        EXPECT_EQ(first->zOrder, CCArmatureLimits::kMaxZOrder);
        EXPECT_EQ(first->r, 255);
        EXPECT_EQ(first->a, 0);
        EXPECT_EQ(span->getMovementBoneData("edge")->getFrameData(1)->r, 0);

        CCArmature* a = CCArmature::create("brim");
        ASSERT_NE(a, nullptr);
        a->getAnimation()->play("span", -1, -1, 1);
        for (int i = 0; i < 4; ++i) a->update(0.5f);
        EXPECT_GE(a->getAnimation()->getCurrentFrameIndex(), 0);
        EXPECT_GE(a->getBone("edge")->getZOrder(), CCArmatureLimits::kMaxZOrder);
        CCArmatureDataManager::destroyInstance();
    }
}

// Particle files named by an armature file resolve inside the resource and data roots only.
TEST_F(ArmatureHostileTest, ParticleFilesOutsideTheRootsAreNotOpened)
{
    using namespace spritetest;
    const std::string emitter = plist(key("maxParticles", integer(3)) + key("duration", real(-1)) +
                                      key("particleLifespan", real(100)) + key("blendFuncSource", integer(1)) +
                                      key("blendFuncDestination", integer(771)));
    writeResource("folder/fx/spark.plist", emitter);
    testsupport::TempDir outside;
    const std::string stray = outside.write("stray.plist", emitter);
    const std::string climb =
        std::filesystem::relative(stray, std::filesystem::path(res.path()) / "folder").generic_string();
    ASSERT_EQ(climb.rfind("..", 0), 0u);

    const std::vector<std::string> names = {"fx/spark.plist", climb, "fx/../" + climb, stray};
    std::string displays;
    for (const std::string& name : names)
        displays += std::string(displays.empty() ? "" : ",") + "{\"displayType\":2,\"plist\":\"" + name + "\"}";
    const std::string text = "{\"armature_data\":[{\"name\":\"flare\",\"version\":1.5,\"bone_data\":[{\"name\":"
                             "\"wick\",\"display_data\":[" + displays + "]}]}],\"animation_data\":[{\"name\":\"flare\"}]}";
    for (Form form : {Form::Json, Form::Csb}) {
        decode(form, form == Form::Json ? text : ArmatureWriter::csbFromJson(text));
        CCArmature* a = CCArmature::create("flare");
        ASSERT_NE(a, nullptr);
        CCDisplayManager* displaysOfWick = a->getBone("wick")->getDisplayManager();
        ASSERT_EQ(displaysOfWick->getDecorativeDisplayList()->count(), names.size());
        EXPECT_NE(displaysOfWick->getDecorativeDisplayByIndex(0)->getDisplay(), nullptr) << "inside the folder";
        for (std::size_t i = 1; i < names.size(); ++i)
            EXPECT_EQ(displaysOfWick->getDecorativeDisplayByIndex(int(i))->getDisplay(), nullptr) << names[i];
        CCArmatureDataManager::destroyInstance();
    }

    // Display data given in code goes through the same check when its display is made.
    load(trellis());
    CCArmature* a = CCArmature::create("trellis");
    ASSERT_NE(a, nullptr);
    CCParticleDisplayData* data = CCParticleDisplayData::create();
    data->displayType = DisplayParticle;
    data->displayName = "folder/" + climb;
    a->getBone("bud")->addDisplay(data, 1);
    EXPECT_EQ(a->getBone("bud")->getDisplayManager()->getDecorativeDisplayByIndex(1)->getDisplay(), nullptr);
    data->displayName = "folder/fx/spark.plist";
    a->getBone("bud")->addDisplay(data, 2);
    EXPECT_NE(a->getBone("bud")->getDisplayManager()->getDecorativeDisplayByIndex(2)->getDisplay(), nullptr);
}

}  // namespace
}  // namespace armaturetest
