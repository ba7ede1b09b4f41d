// Drawing: quads batched per texture and blend, runs split by other textures, blends and
// particles, armatures sharing a batch node, and a hand-computed pose drawn headless.

#include "engine/particle_nodes/CCParticleSystemQuad.h"
#include "tests/extensions/armature/ArmatureRuntimeFixture.h"

#include <cmath>

namespace armaturetest {
namespace {

using testsupport::GLCallCounter;

class ArmatureDrawTest : public ArmatureRuntimeTest {
protected:
    // Bones b0.. in z order, each showing the named image, 9 points apart along x.
    static ArmFile strip(const std::string& name, const std::vector<std::string>& images)
    {
        ArmFile f;
        f.name = name;
        f.version = 0.3f;
        ArmMovement pose = armMovement("pose", 2, true, {});
        for (size_t i = 0; i < images.size(); ++i) {
            const std::string bone = "b" + std::to_string(i);
            f.bones.push_back(armBone(bone, "", {images[i]}, 0, 0, int(i)));
            pose.tracks.push_back(armTrack(bone, {armFrame(1, 4 + 9.0f * float(i), 4), armFrame(1, 4 + 9.0f * float(i), 4)}));
        }
        f.movements = {pose};
        return f;
    }
    CCArmature* posed(const std::string& name)
    {
        CCArmature* a = CCArmature::create(name.c_str());
        EXPECT_NE(a, nullptr);
        if (a)
            a->getAnimation()->play("pose", 0);
        return a;
    }
    static int drawCalls() { return GLCallCounter::count("glDrawElements") + GLCallCounter::count("glDrawArrays"); }
    int drawCallsOf(CCNode* node)
    {
        clear();
        GLCallCounter::reset();
        node->visit();
        return drawCalls();
    }
};

TEST_F(ArmatureDrawTest, OneDrawCallPerRunOfBonesOnOneTexture)
{
    struct Case {
        std::vector<std::string> images;
        int draws;
    };
    const Case cases[] = {
        {{"red.png", "green.png", "red.png"}, 1},
        {{"red.png", "green.png", "blue.png", "red.png"}, 3},
        {{"blue.png", "red.png", "blue.png"}, 3},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "strip" + std::to_string(n++);
        load(strip(name, c.images));
        CCArmature* a = posed(name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(drawCallsOf(a), c.draws) << name;
    }
}

TEST_F(ArmatureDrawTest, ABoneWithItsOwnBlendDrawsAlone)
{
    load(strip("blend", {"red.png", "green.png", "red.png"}));
    CCArmature* a = posed("blend");
    ASSERT_NE(a, nullptr);
    a->getBone("b1")->setBlendFunc(ccBlendFunc{GL_SRC_ALPHA, GL_ONE});
    EXPECT_EQ(drawCallsOf(a), 3);
    const auto frame = gl().readPixels();
    // Additive green over black is still green; its neighbours keep their colour.
    EXPECT_TRUE(testsupport::pixelNear(at(frame, 13, 4), spritetest::kGreen, 8));
    EXPECT_TRUE(testsupport::pixelNear(at(frame, 4, 4), spritetest::kRed, 8));
    EXPECT_TRUE(testsupport::pixelNear(at(frame, 22, 4), spritetest::kRed, 8));
}

TEST_F(ArmatureDrawTest, AParticleBoneSplitsTheRun)
{
    load(strip("spark", {"red.png", "red.png", "red.png"}));
    CCArmature* a = posed("spark");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(drawCallsOf(a), 1);
    CCBone* middle = a->getBone("b1");
    CCParticleSystemQuad* particles = CCParticleSystemQuad::create();
    ASSERT_NE(particles, nullptr);
    middle->addDisplay(particles, 1);
    middle->changeDisplayWithIndex(1, true);
    // The quads before the particles, the particles' own draw if any, then a fresh run.
    GLCallCounter::reset();
    clear();
    particles->visit();
    const int particleDraws = drawCalls();
    EXPECT_EQ(drawCallsOf(a), 2 + particleDraws);
}

TEST_F(ArmatureDrawTest, ArmaturesInABatchNodeShareOneFlushAndDrawAloneWhenTakenOut)
{
    load(strip("pair", {"red.png", "green.png"}));
    CCArmature* left = posed("pair");
    CCArmature* right = posed("pair");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    left->setPosition(CCPoint(0, 0));
    right->setPosition(CCPoint(0, 20));
    CCBatchNode* batch = CCBatchNode::create();
    batch->addChild(left);
    batch->addChild(right);
    left->update(0);
    right->update(0);
    // From the second frame on each armature remembers the shared atlas it ended with.
    drawCallsOf(batch);
    EXPECT_EQ(drawCallsOf(batch), 1);
    auto frame = gl().readPixels();
    // The anchor puts each armature's data origin at its position.
    const CCPoint origin = CCPointApplyAffineTransform(CCPointZero, right->nodeToParentTransform());
    EXPECT_FLOAT_EQ(origin.y, 20.0f);
    EXPECT_TRUE(testsupport::pixelNear(at(frame, 4, 4), spritetest::kRed, 8));
    EXPECT_TRUE(testsupport::pixelNear(at(frame, 13, 24), spritetest::kGreen, 8));

    right->retain();
    batch->removeChild(right, true);
    right->update(0);
    right->setPosition(CCPoint(30, 30));
    EXPECT_EQ(drawCallsOf(right), 1);
    frame = gl().readPixels();
    EXPECT_TRUE(testsupport::pixelNear(at(frame, 34, 34), spritetest::kRed, 8));
    EXPECT_TRUE(testsupport::pixelNear(at(frame, 43, 34), spritetest::kGreen, 8));
    EXPECT_TRUE(testsupport::pixelNear(at(frame, 4, 24), spritetest::kBlack, 8));
    right->release();
}

TEST_F(ArmatureDrawTest, ANestedArmatureFollowsItsBoneAndDrawsIntoTheOuterRun)
{
    ArmFile inner;
    inner.name = "seed";
    inner.version = 0.3f;
    inner.bones = {armBone("core", "", {"red.png"})};
    inner.movements = {armMovement("idle", 2, true, {armTrack("core", {armFrame(1, 0, 0), armFrame(1, 0, 0)})})};
    load(inner);
    ArmFile outer;
    outer.name = "pod";
    outer.version = 0.3f;
    outer.bones = {armBone("base", "", {"green.png"}), armBone("holder", "", {}, 0, 0, 1)};
    ArmDisplay nested;
    nested.name = "seed";
    nested.type = 1;
    outer.bones[1].displays.push_back(nested);
    outer.movements = {armMovement("carry", 11, true,
                                   {armTrack("base", {armFrame(10, 4, 4), armFrame(1, 4, 4)}),
                                    armTrack("holder", {armFrame(10, 4, 4), armFrame(1, 24, 4)})})};
    load(outer);

    CCArmature* pod = CCArmature::create("pod");
    ASSERT_NE(pod, nullptr);
    pod->getAnimation()->play("carry", 0);
    pod->update(5.5f / 60.0f);
    CCBone* holder = pod->getBone("holder");
    CCArmature* seed = holder->getChildArmature();
    ASSERT_NE(seed, nullptr);
    EXPECT_EQ(seed->getParentBone(), holder);
    EXPECT_EQ(holder->getDisplayRenderNodeType(), DisplayArmature);
    const CCAffineTransform core = seed->getBone("core")->getNodeToArmatureTransform();
    EXPECT_NEAR(core.tx, holder->getNodeToArmatureTransform().tx, 1e-3f);
    EXPECT_NEAR(core.tx, 14.0f, 1e-3f);

    // The nested armature's quads join the outer armature's atlas for the texture.
    drawCallsOf(pod);
    EXPECT_EQ(drawCallsOf(pod), 1);
    const auto frame = gl().readPixels();
    const CCPoint origin = CCPointApplyAffineTransform(CCPoint(14, 4), pod->nodeToParentTransform());
    EXPECT_TRUE(testsupport::pixelNear(at(frame, int(origin.x), int(origin.y)), spritetest::kRed, 8));
}

// A stem turned a quarter (a pure rotation) sliding along x, and a leaf whose offset turns
// with it, played to a chosen frame: the world transforms are computed by hand, and the
// picture is compared with a golden image drawn by hand.
TEST_F(ArmatureDrawTest, APosedArmatureMatchesHandComputedTransformsAndItsGoldenImage)
{
    const float quarter = 1.5707964f;
    ArmFile f;
    f.name = "vane";
    f.version = 0.3f;
    f.bones = {armBone("stem", "", {"red.png"}), armBone("leaf", "stem", {"green.png"}, 0, 0, 1)};
    ArmFrame turned0 = armFrame(10, 0, 0), turned1 = armFrame(1, 20, 0);
    turned0.kX = turned1.kX = quarter;
    turned0.kY = turned1.kY = -quarter;
    f.movements = {armMovement("turn", 11, true,
                               {armTrack("stem", {turned0, turned1}), armTrack("leaf", {armFrame(10, 8, 8), armFrame(1, 8, 8)})})};
    f.textures = {ArmTexture{"red", 8, 8, 0.5f, 0.5f, {}}, ArmTexture{"green", 8, 8, 0.5f, 0.5f, {}}};
    load(f);
    CCArmature* a = CCArmature::create("vane");
    ASSERT_NE(a, nullptr);
    a->setPosition(CCPoint(20, 20));
    a->getAnimation()->play("turn", 0);
    // 5.5 of 11 frames: the play head is at key-frame time 5 of 10, halfway.
    a->update(5.5f / 60.0f);

    struct Expected {
        const char* bone;
        float a, b, c, d, tx, ty;
    };
    for (const Expected& e : {Expected{"stem", 0, -1, 1, 0, 10, 0}, Expected{"leaf", 0, -1, 1, 0, 18, -8}}) {
        const CCAffineTransform t = a->getBone(e.bone)->getNodeToArmatureTransform();
        EXPECT_NEAR(t.a, e.a, 1e-5f) << e.bone;
        EXPECT_NEAR(t.b, e.b, 1e-5f) << e.bone;
        EXPECT_NEAR(t.c, e.c, 1e-5f) << e.bone;
        EXPECT_NEAR(t.d, e.d, 1e-5f) << e.bone;
        EXPECT_NEAR(t.tx, e.tx, 1e-3f) << e.bone;
        EXPECT_NEAR(t.ty, e.ty, 1e-3f) << e.bone;
    }

    // Pixels x 24..43, y 25 down to 6; r red, g green, . background. Each channel within 8.
    const char* const golden[] = {
        "....................", "....................", "..rrrrrrrr..........", "..rrrrrrrr..........",
        "..rrrrrrrr..........", "..rrrrrrrr..........", "..rrrrrrrr..........", "..rrrrrrrr..........",
        "..rrrrrrrr..........", "..rrrrrrrr..........", "..........gggggggg..", "..........gggggggg..",
        "..........gggggggg..", "..........gggggggg..", "..........gggggggg..", "..........gggggggg..",
        "..........gggggggg..", "..........gggggggg..", "....................", "....................",
    };
    const auto frame = render(a);
    int mismatches = 0;
    for (int row = 0; row < 20; ++row) {
        for (int col = 0; col < 20; ++col) {
            const char c = golden[row][col];
            const testsupport::RGBA expected = c == 'r' ? spritetest::kRed : c == 'g' ? spritetest::kGreen : spritetest::kBlack;
            if (!testsupport::pixelNear(at(frame, 24 + col, 25 - row), expected, 8))
                ++mismatches;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace armaturetest
