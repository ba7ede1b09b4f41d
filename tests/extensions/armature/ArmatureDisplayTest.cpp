// Bone displays: sprite-frame names, missing frames, switching, skins, particles and
// collision contours.

#include "engine/particle_nodes/CCParticleSystemQuad.h"
#include "engine/sprite_nodes/CCSpriteFrame.h"
#include "engine/textures/CCTextureAtlas.h"
#include "tests/extensions/armature/ArmatureRuntimeFixture.h"

#include <cmath>
#include <utility>

namespace armaturetest {
namespace {

class ArmatureDisplayTest : public ArmatureRuntimeTest {
protected:
    // One bone "stem" with the given displays and no movement: nothing is shown at first.
    static ArmFile bare(std::vector<std::string> displays)
    {
        ArmFile f;
        f.name = "bare";
        f.version = 0.3f;
        f.bones = {armBone("stem", "", std::move(displays))};
        return f;
    }
    static CCNode* displayAt(CCBone* bone, int index)
    {
        return bone->getDisplayManager()->getDecorativeDisplayByIndex(index)->getDisplay();
    }
};

TEST_F(ArmatureDisplayTest, DisplayNamesLookUpPngFramesAndMissingFramesShowNothing)
{
    load(bare({"red.png", "red.jpg", "red", "", "grey.png"}));
    CCArmature* a = CCArmature::create("bare");
    ASSERT_NE(a, nullptr);
    CCBone* stem = a->getBone("stem");
    EXPECT_EQ(stem->getDisplayRenderNode(), nullptr);

    CCSpriteFrame* red = CCSpriteFrameCache::sharedSpriteFrameCache()->getSpriteFrameByName("red.png");
    for (int i = 0; i < 3; ++i) {
        auto* skin = dynamic_cast<CCSkin*>(displayAt(stem, i));
        ASSERT_NE(skin, nullptr) << i;
        EXPECT_EQ(skin->getDisplayName(), "red.png") << i;
        EXPECT_EQ(skin->getTexture(), red->getTexture()) << i;
    }
    auto* empty = dynamic_cast<CCSkin*>(displayAt(stem, 3));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getDisplayName(), "");
    EXPECT_EQ(displayAt(stem, 4), nullptr);

    stem->changeDisplayWithIndex(0, false);
    EXPECT_EQ(stem->getDisplayRenderNodeType(), DisplaySprite);
    stem->changeDisplayWithIndex(4, false);
    EXPECT_EQ(stem->getDisplayRenderNode(), nullptr);
    EXPECT_EQ(stem->getDisplayRenderNodeType(), DisplayNone);
}

TEST_F(ArmatureDisplayTest, IndexesOutsideTheListAreHandledWithoutShowing)
{
    load(bare({"red.png", "green.png"}));
    CCArmature* a = CCArmature::create("bare");
    ASSERT_NE(a, nullptr);
    CCDisplayManager* displays = a->getBone("stem")->getDisplayManager();

    displays->changeDisplayWithIndex(-1, true);
    EXPECT_EQ(displays->getCurrentDisplayIndex(), -1);
    EXPECT_TRUE(displays->isForceChangeDisplay());
    EXPECT_EQ(displays->getDisplayRenderNode(), nullptr);

    displays->changeDisplayWithIndex(1, false);
    displays->changeDisplayWithIndex(2, false);  // beyond the list: ignored
    displays->changeDisplayWithIndex(7, false);
    EXPECT_EQ(displays->getCurrentDisplayIndex(), 1);
    EXPECT_EQ(static_cast<CCSkin*>(displays->getDisplayRenderNode())->getDisplayName(), "green.png");

    displays->changeDisplayWithName("red.png", false);
    EXPECT_EQ(displays->getCurrentDisplayIndex(), 0);
    displays->changeDisplayWithIndex(-1, false);
    EXPECT_EQ(displays->getDisplayRenderNode(), nullptr);
}

TEST_F(ArmatureDisplayTest, SkinSkewsBecomeNodeRotations)
{
    CCSkin* skin = CCSkin::create();
    ASSERT_NE(skin, nullptr);
    CCBaseData data;
    data.skewX = 0.5f;
    data.skewY = 0.5f;
    data.x = 3;
    skin->setSkinData(data);
    EXPECT_NEAR(skin->getRotationX(), 28.64789f, 1e-4f);
    EXPECT_NEAR(skin->getRotationY(), -28.64789f, 1e-4f);
    EXPECT_FLOAT_EQ(skin->getSkinTransform().tx, 3.0f);
}

TEST_F(ArmatureDisplayTest, AnInvisibleSkinStillTakesAQuadAndOneWithoutAnAtlasTakesNone)
{
    CCSkin* hidden = CCSkin::createWithSpriteFrameName("red.png");
    CCSkin* loose = CCSkin::createWithSpriteFrameName("red.png");
    ASSERT_NE(hidden, nullptr);
    ASSERT_NE(loose, nullptr);
    CCTextureAtlas* atlas = CCTextureAtlas::create(hidden->getTexture(), 4);
    hidden->setTextureAtlas(atlas);
    hidden->setVisible(false);
    hidden->updateTransform();
    ASSERT_EQ(atlas->getTotalQuads(), 1u);
    const ccV3F_C4B_T2F_Quad& q = atlas->getQuads()[0];
    for (const ccVertex3F& v : {q.bl.vertices, q.br.vertices, q.tl.vertices, q.tr.vertices}) {
        EXPECT_EQ(v.x, 0.0f);
        EXPECT_EQ(v.y, 0.0f);
    }

    CCBaseData at;
    at.x = 10;
    loose->setSkinData(at);
    loose->updateTransform();
    EXPECT_EQ(atlas->getTotalQuads(), 1u);
    // Centred on its pivot at (10, 0).
    EXPECT_FLOAT_EQ(loose->getQuad().tr.vertices.x, 14.0f);
    EXPECT_FLOAT_EQ(loose->getQuad().tr.vertices.y, 4.0f);
}

TEST_F(ArmatureDisplayTest, AParticleDisplayFollowsPositionAndScaleButNotRotation)
{
    load(bare({"red.png"}));
    CCArmature* a = CCArmature::create("bare");
    ASSERT_NE(a, nullptr);
    CCBone* stem = a->getBone("stem");
    CCParticleSystemQuad* particles = CCParticleSystemQuad::create();
    ASSERT_NE(particles, nullptr);
    stem->addDisplay(particles, 1);
    stem->changeDisplayWithIndex(1, true);
    EXPECT_EQ(stem->getDisplayRenderNodeType(), DisplayParticle);
    EXPECT_EQ(particles->getParent(), a);

    stem->setPosition(CCPoint(7, 9));
    stem->setScale(2.0f);
    stem->setRotation(30.0f);
    stem->setTransformDirty(true);
    a->update(1.0f / 60.0f);
    EXPECT_NEAR(particles->getPositionX(), 7.0f, 1e-4f);
    EXPECT_NEAR(particles->getPositionY(), 9.0f, 1e-4f);
    EXPECT_NEAR(particles->getScaleX(), 2.0f, 1e-4f);
    EXPECT_NEAR(particles->getScaleY(), 2.0f, 1e-4f);
    EXPECT_EQ(particles->getRotation(), 0.0f);
}

TEST_F(ArmatureDisplayTest, APlainNodeDisplayTakesTheBonesWholeTransform)
{
    load(bare({"red.png"}));
    CCArmature* a = CCArmature::create("bare");
    ASSERT_NE(a, nullptr);
    CCBone* stem = a->getBone("stem");
    CCNode* plain = CCNode::create();
    plain->setPosition(CCPoint(1, 2));
    stem->addDisplay(plain, 1);
    EXPECT_EQ(stem->getDisplayManager()->getDecorativeDisplayByIndex(1)->getDisplayData()->displayType, DisplayNone);
    stem->changeDisplayWithIndex(1, true);
    EXPECT_EQ(stem->getDisplayRenderNode(), plain);
    EXPECT_EQ(stem->getDisplayRenderNodeType(), DisplayNone);

    stem->setPosition(CCPoint(7, 9));
    stem->setRotation(90.0f);
    stem->setTransformDirty(true);
    a->update(1.0f / 60.0f);
    // The node's own placement comes first, then the bone's.
    const CCAffineTransform bone = stem->getNodeToArmatureTransform();
    const CCAffineTransform t = plain->nodeToParentTransform();
    EXPECT_NEAR(bone.tx, 7.0f, 1e-4f);
    EXPECT_NEAR(bone.ty, 9.0f, 1e-4f);
    for (auto [got, want] : {std::pair{t.a, bone.a}, {t.b, bone.b}, {t.c, bone.c}, {t.d, bone.d}})
        EXPECT_NEAR(got, want, 1e-4f);
    const CCPoint placed = CCPointApplyAffineTransform(CCPoint(1, 2), bone);
    EXPECT_NEAR(t.tx, placed.x, 1e-4f);
    EXPECT_NEAR(t.ty, placed.y, 1e-4f);
}

TEST_F(ArmatureDisplayTest, OnlyTheShownDisplaysContoursFollowTheBone)
{
    ArmFile f = bare({"red.png", "green.png"});
    f.textures = {ArmTexture{"red", 8, 8, 0.5f, 0.5f, {{0, 0}, {4, 0}, {0, 4}}},
                  ArmTexture{"green", 8, 8, 0.5f, 0.5f, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}}};
    f.movements = {armMovement("slide", 11, true, {armTrack("stem", {armFrame(10, 0), armFrame(1, 10)})})};
    load(f);
    CCArmature* a = CCArmature::create("bare");
    ASSERT_NE(a, nullptr);
    CCBone* stem = a->getBone("stem");
    CCDisplayManager* displays = stem->getDisplayManager();
    CCColliderDetector* redDetector = displays->getDecorativeDisplayByIndex(0)->getColliderDetector();
    CCColliderDetector* greenDetector = displays->getDecorativeDisplayByIndex(1)->getColliderDetector();
    ASSERT_NE(redDetector, nullptr);
    ASSERT_NE(greenDetector, nullptr);
    auto points = [](CCColliderDetector* d) {
        std::vector<std::pair<float, float>> out;
        for (CCObject* body : *d->getColliderBodyList())
            for (CCObject* v : *static_cast<ColliderBody*>(body)->getCalculatedVertexList())
                out.emplace_back(static_cast<CCContourVertex2*>(v)->x, static_cast<CCContourVertex2*>(v)->y);
        return out;
    };
    ASSERT_EQ(points(redDetector).size(), 3u);
    const auto greenBefore = points(greenDetector);
    ASSERT_EQ(greenBefore.size(), 4u);
    for (const auto& p : greenBefore)
        EXPECT_EQ(p, std::make_pair(0.0f, 0.0f));

    a->getAnimation()->play("slide", 0);
    a->update(5.5f / 60.0f);
    EXPECT_EQ(stem->getColliderBodyList(), redDetector->getColliderBodyList());
    const auto red = points(redDetector);
    // Halfway the bone stands at x 5; contour points are taken from the pivot, in armature space.
    const CCAffineTransform armature = a->nodeToParentTransform();
    EXPECT_NEAR(red[1].first - red[0].first, 4.0f * armature.a, 1e-3f);
    EXPECT_NEAR(red[0].first, 5.0f * armature.a + armature.tx, 1e-3f);
    EXPECT_EQ(points(greenDetector), greenBefore);
}

}  // namespace
}  // namespace armaturetest
