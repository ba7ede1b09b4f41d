#include "Classes/app/EdgeAnimeList.h"

#include "engine/CCNode.h"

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

} // namespace
