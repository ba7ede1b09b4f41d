#include "Classes/app/EdgeAnimeList.h"
#include "Classes/app/EdgeAnimeCgs.h"

#include "engine/CCArray.h"
#include "engine/CCNode.h"
#include "engine/CCString.h"
#include "engine/actions/CCActionInterval.h"

#include <gtest/gtest.h>

namespace {

class EdgeAnimePartsProbe : public EdgeAnime {
public:
    void advance(float) override {}
};

class EdgeAnimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent = engine::CCNode::create();
        parent->retain();
        other = engine::CCNode::create();
        other->retain();
        anime = new EdgeAnimePartsProbe();
        anime->setParentNode(parent);
        for (engine::CCNode*& part : parts) {
            part = engine::CCNode::create();
            part->retain();
            anime->addPartSprite(part);
        }
    }
    void TearDown() override
    {
        EdgeAnimeList::purgeShared();
        anime->release();
        for (engine::CCNode* part : parts)
            part->release();
        other->release();
        parent->release();
    }
    engine::CCNode* parent = nullptr;
    engine::CCNode* other = nullptr;
    EdgeAnimePartsProbe* anime = nullptr;
    engine::CCNode* parts[2] = {};
};

TEST_F(EdgeAnimeTest, ChangedZOrderReaddsThePartsAtTheNextUpdateOnly)
{
    anime->setLayerZOrder(0);
    EXPECT_FALSE(anime->needsReattach()) << "the same z-order marks nothing";

    anime->setLayerZOrder(7);
    EXPECT_TRUE(anime->needsReattach());
    EXPECT_EQ(parts[0]->getZOrder(), 0) << "nothing moves before the update";

    EdgeAnimeList::shared()->add(anime);
    EdgeAnimeList::shared()->update(0.016f);
    EXPECT_FALSE(anime->needsReattach());
    for (engine::CCNode* part : parts) {
        EXPECT_EQ(part->getParent(), parent);
        EXPECT_EQ(part->getZOrder(), 7);
    }
    EXPECT_EQ(parent->getChildrenCount(), 2u) << "re-adding never doubles a part";
}

TEST_F(EdgeAnimeTest, DetachTakesOnlyItsOwnChildrenAndOnlyWhileTheParentIsVisible)
{
    parent->setVisible(false);
    anime->detachSprites();
    EXPECT_EQ(parent->getChildrenCount(), 2u) << "a hidden parent keeps its parts";

    parent->setVisible(true);
    parts[1]->removeFromParentAndCleanup(false);
    other->addChild(parts[1]);
    anime->detachSprites();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(parts[0]->getParent(), nullptr);
    EXPECT_EQ(parts[1]->getParent(), other) << "a part moved elsewhere stays where it is";
    EXPECT_EQ(anime->getPartSpriteCount(), 2u);
}

// A one-frame sequence.
EdgeAnimeCgs* edgeAnimeTestSequence()
{
    engine::CCArray* rows = engine::CCArray::create();
    rows->addObject(engine::CCString::create("0,0,0,1"));
    return EdgeAnimeCgs::create(rows);
}

TEST_F(EdgeAnimeTest, SetAnimationSwitchesOnlyToAnotherKnownSequenceAndFramesAreKept)
{
    ASSERT_TRUE(anime->setCgs(1, edgeAnimeTestSequence(), 0));
    ASSERT_TRUE(anime->setCgs(2, edgeAnimeTestSequence(), 0));
    anime->setCurrentFrame(7);
    EXPECT_FLOAT_EQ(anime->getCurrentFrame(), 7.0f);
    // The current sequence goes on without a restart; an unknown id changes nothing.
    anime->setAnimation(1);
    anime->setAnimation(9);
    EXPECT_EQ(anime->getCurrentAnimationId(), 1);
    EXPECT_EQ(anime->getFrameIndex(), 7);
    anime->setAnimation(2);
    EXPECT_EQ(anime->getCurrentAnimationId(), 2);
    EXPECT_EQ(anime->getCurrentCgs(), anime->getCgs(2));
    EXPECT_EQ(anime->getFrameIndex(), 0);
    anime->setCurrentFrame(3);
    anime->playAnimation(2, true, 5);
    EXPECT_EQ(anime->getFrameIndex(), 5);
}

TEST_F(EdgeAnimeTest, ActionsRunOnTheParentNodeWithoutASprite)
{
    engine::CCAction* action = engine::CCDelayTime::create(1.0f);
    EXPECT_EQ(anime->runAction(action), action);
    EXPECT_EQ(action->getTarget(), parent);
    EXPECT_EQ(anime->runAction(nullptr), nullptr);
    anime->setParentNode(nullptr);
    EXPECT_EQ(anime->runAction(engine::CCDelayTime::create(1.0f)), nullptr);
    parent->stopAllActions();
}

} // namespace

TEST(EdgeAnimeCggTest, RowsGiveGroupsOfPartsWithTheirFlipsBlendOpacityAndRectangles)
{
    engine::CCArray* rows = engine::CCArray::create();
    rows->addObject(engine::CCString::create("0,1,10,20,3,1,50,90,0,0,32,16,0"));
    // Consecutive commas count as one; a part the row has no columns for reads 0.
    rows->addObject(engine::CCString::create("7,,2,-4.5,6,2,0,100,180,8,4,12,10,1"));
    EdgeAnimeCgg* sheet = EdgeAnimeCgg::create(rows);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->getGroups().size(), 2u);
    EXPECT_TRUE(sheet->isAdditive());

    const EdgeAnimeCggPart& first = sheet->getGroup(0)->at(0);
    EXPECT_FLOAT_EQ(first.x, 10.0f);
    EXPECT_FLOAT_EQ(first.y, 20.0f);
    EXPECT_TRUE(first.flipX);
    EXPECT_TRUE(first.flipY);
    EXPECT_EQ(first.blend, 1);
    EXPECT_EQ(first.opacityPercent, 50);
    EXPECT_FLOAT_EQ(first.rotation, 90.0f);
    EXPECT_FLOAT_EQ(first.width, 32.0f);
    EXPECT_FLOAT_EQ(first.height, 16.0f);
    EXPECT_EQ(first.textureIndex, 0);

    const std::vector<EdgeAnimeCggPart>& second = *sheet->getGroup(1);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].groupId, 7);
    EXPECT_FLOAT_EQ(second[0].x, -4.5f);
    EXPECT_FALSE(second[0].flipX);
    EXPECT_TRUE(second[0].flipY);
    EXPECT_FLOAT_EQ(second[0].textureX, 8.0f);
    EXPECT_EQ(second[0].textureIndex, 1);
    EXPECT_EQ(second[1].opacityPercent, 0);
    EXPECT_FLOAT_EQ(second[1].width, 0.0f);
    EXPECT_EQ(sheet->getGroup(2), nullptr);
    EXPECT_EQ(sheet->getGroup(-1), nullptr);
}
