// Bones: bind pose by data version, parent-to-child propagation, colour and z order; the
// armature's bone tree.

#include "tests/extensions/armature/ArmatureRuntimeFixture.h"

namespace armaturetest {
namespace {

class ArmatureBoneTest : public ArmatureRuntimeTest {};

TEST_F(ArmatureBoneTest, TheBindPoseIsAddedFromDataVersionThreeTenths)
{
    struct Case {
        float version;
        float expectedX;
    };
    for (const Case& c : {Case{0.2f, 5.0f}, Case{0.3f, 15.0f}, Case{0.5f, 15.0f}}) {
        ArmFile f;
        f.name = "knot" + std::to_string(int(c.version * 10));
        f.version = c.version;
        f.bones = {armBone("stem", "", {"red.png"}, 10, 0)};
        f.movements = {armMovement("hold", 2, true, {armTrack("stem", {armFrame(1, 5), armFrame(1, 5)})})};
        load(f);
        CCArmature* a = CCArmature::create(f.name.c_str());
        ASSERT_NE(a, nullptr) << c.version;
        a->getAnimation()->play("hold", 0);
        a->update(0.5f / 60.0f);
        EXPECT_FLOAT_EQ(a->getBone("stem")->getNodeToArmatureTransform().tx, c.expectedX) << c.version;
        EXPECT_FLOAT_EQ(a->getBone("stem")->getWorldInfo()->scaleX, 1.0f) << c.version;
    }
}

TEST_F(ArmatureBoneTest, MovingAParentMovesItsDescendantsInTheSameFrame)
{
    ArmFile f = trellis();
    f.movements.push_back(armMovement("lift", 11, true, {armTrack("stem", {armFrame(10, 0, 0), armFrame(1, 10, 0)})}));
    load(f);
    CCArmature* a = CCArmature::create("trellis");
    ASSERT_NE(a, nullptr);
    CCBone* leaf = a->getBone("leaf");
    leaf->setIgnoreMovementBoneData(true);
    a->getAnimation()->play("lift", 0);
    for (int frame = 1; frame <= 3; ++frame) {
        a->update(2.5f / 60.0f);
        const float stemX = a->getBone("stem")->getNodeToArmatureTransform().tx;
        EXPECT_GT(stemX, 0.0f);
        EXPECT_FLOAT_EQ(leaf->getNodeToArmatureTransform().tx, stemX) << frame;
        EXPECT_FLOAT_EQ(leaf->getNodeToArmatureTransform().ty, 20.0f) << frame;
    }
}

TEST_F(ArmatureBoneTest, AColourKeyFrameScalesTheCascadedOpacity)
{
    load(trellis());
    CCMovementBoneData* stemTrack = track("trellis", "sway", "stem");
    ASSERT_NE(stemTrack, nullptr);
    for (CCObject* o : stemTrack->frameList) {
        auto* frame = static_cast<CCFrameData*>(o);
        frame->isUseColorInfo = true;
        frame->a = 128;
        frame->g = 0;
    }
    CCArmature* a = CCArmature::create("trellis");
    ASSERT_NE(a, nullptr);
    a->getAnimation()->play("sway", 0);
    a->setOpacity(200);
    a->update(1.0f / 60.0f);
    auto* skin = static_cast<CCSkin*>(a->getBone("stem")->getDisplayRenderNode());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->getOpacity(), 200 * 128 / 255);
    EXPECT_EQ(skin->getColor().g, 0);
    EXPECT_EQ(skin->getColor().r, 255);
    // Bones without colour key frames show the cascaded opacity as it is.
    EXPECT_EQ(static_cast<CCSkin*>(a->getBone("bud")->getDisplayRenderNode())->getOpacity(), 200);
}

TEST_F(ArmatureBoneTest, SettingTheSameZOrderReordersNothing)
{
    load(trellis());
    CCArmature* a = CCArmature::create("trellis");
    ASSERT_NE(a, nullptr);
    CCBone* bud = a->getBone("bud");
    a->sortAllChildren();
    const unsigned int arrival = bud->getOrderOfArrival();
    bud->setZOrder(bud->getZOrder());
    EXPECT_EQ(bud->getOrderOfArrival(), arrival);
    bud->setZOrder(bud->getZOrder() - 5);
    EXPECT_NE(bud->getOrderOfArrival(), arrival);
}

TEST_F(ArmatureBoneTest, BonesAreBuiltParentsFirstAndCanBeDetached)
{
    load(trellis());
    CCArmature* a = CCArmature::create("trellis");
    ASSERT_NE(a, nullptr);
    CCBone* stem = a->getBone("stem");
    CCBone* leaf = a->getBone("leaf");
    EXPECT_EQ(leaf->getParentBone(), stem);
    EXPECT_EQ(a->getTopBoneList()->count(), 2u);
    EXPECT_EQ(a->getChildrenCount(), 3u);
    EXPECT_EQ(a->getBoneDic()->count(), 3u);

    // A detached bone is in no list and is no longer updated.
    a->getAnimation()->play("sway", 0);
    a->changeBoneParent(leaf, nullptr);
    EXPECT_EQ(leaf->getParentBone(), nullptr);
    EXPECT_FALSE(a->getTopBoneList()->containsObject(leaf));
    const CCAffineTransform before = leaf->getNodeToArmatureTransform();
    leaf->getTweenData()->y = 99;
    leaf->setTransformDirty(true);
    a->update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(leaf->getNodeToArmatureTransform().ty, before.ty);

    a->changeBoneParent(leaf, "bud");
    EXPECT_EQ(leaf->getParentBone(), a->getBone("bud"));
    a->removeBone(leaf, true);
    EXPECT_EQ(a->getBone("leaf"), nullptr);
    EXPECT_EQ(a->getChildrenCount(), 2u);
}

TEST_F(ArmatureBoneTest, UnknownNamesFailAndAnEmptyNameMakesANewArmature)
{
    load(trellis());
    EXPECT_EQ(CCArmature::create("nowhere"), nullptr);

    CCArmature* blank = CCArmature::create("");
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->getName(), "new_armature");
    EXPECT_EQ(blank->getBoneDic()->count(), 0u);
    EXPECT_NE(manager()->getArmatureData("new_armature"), nullptr);
    EXPECT_NE(manager()->getAnimationData("new_armature"), nullptr);
    EXPECT_EQ(CCArmature::create()->getName(), "new_armature");
}

}  // namespace
}  // namespace armaturetest

namespace armaturetest {
namespace {

TEST_F(ArmatureBoneTest, ArmaturesBuildAndPlayFromEveryFileForm)
{
    for (Form form : {Form::Xml, Form::Json, Form::Csb}) {
        const ArmFile f = trellis();
        const std::string json = ArmatureWriter::json(f);
        decode(form, form == Form::Xml ? ArmatureWriter::xml(f) : form == Form::Json ? json : ArmatureWriter::csbFromJson(json));
        CCArmature* a = CCArmature::create("trellis");
        ASSERT_NE(a, nullptr) << int(form);
        EXPECT_EQ(a->getBoneDic()->count(), 3u) << int(form);
        EXPECT_EQ(a->getBone("leaf")->getParentBone(), a->getBone("stem")) << int(form);
        a->getAnimation()->play("sway", 0);
        a->update(5.5f / 60.0f);
        EXPECT_NEAR(a->getBone("stem")->getNodeToArmatureTransform().tx, 5.0f, 1e-3f) << int(form);
        EXPECT_NE(a->getBone("leaf")->getDisplayRenderNode(), nullptr) << int(form);
        CCArmatureDataManager::destroyInstance();
    }
}

}  // namespace
}  // namespace armaturetest
