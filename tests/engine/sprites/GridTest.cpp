#include "engine/effects/CCGrabber.h"
#include "engine/effects/CCGridBase.h"
#include "engine/layers_scenes/CCLayerColor.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "tests/engine/sprites/SpriteTestFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace spritetest;

namespace {

class GridTest : public SpriteTest {
protected:
    void SetUp() override
    {
        SpriteTest::SetUp();
        CCDirector* director = CCDirector::sharedDirector();
        director->setWinSizeInPoints(CCSize(kWidth, kHeight));
        director->setProjection(kCCDirectorProjection2D);
        buildTree();
    }

    // root -> holder (moved) -> a colour layer behind, a sprite, and a batch of two sprites.
    void buildTree()
    {
        root = CCNode::create();
        root->setPosition(CCPoint(3, 2));
        holder = CCNode::create();
        holder->setPosition(CCPoint(4, 6));
        root->addChild(holder);
        holder->addChild(CCLayerColor::create(ccc4(200, 40, 40, 255), 20, 10), -1);

        Pixels quarters(8, 8, kGreen);
        quarters.fill(0, 0, 4, 4, kBlue);
        quarters.fill(4, 4, 4, 4, kWhite);
        CCSprite* sprite = CCSprite::createWithTexture(straightTexture(quarters));
        sprite->setPosition(CCPoint(30, 12));
        sprite->setRotation(30);
        holder->addChild(sprite);

        batch = CCSpriteBatchNode::createWithTexture(straightTexture(quarters));
        batch->setPosition(CCPoint(10, 30));
        for (int i = 0; i < 2; ++i) {
            CCSprite* s = CCSprite::createWithTexture(batch->getTexture());
            s->setPosition(CCPoint(5.0f + 12 * i, 5));
            s->setScale(1.5f);
            batch->addChild(s);
        }
        holder->addChild(batch);
    }

    unsigned drawsOf(CCNode* node)
    {
        const unsigned before = g_uNumberOfDraws;
        render(node);
        return g_uNumberOfDraws - before;
    }

    CCNode* root = nullptr;
    CCNode* holder = nullptr;
    CCSpriteBatchNode* batch = nullptr;
};

int differingPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    int count = 0;
    for (size_t i = 0; i < a.size(); i += 4)
        for (size_t c = 0; c < 4; ++c)
            if (std::abs(int(a[i + c]) - int(b[i + c])) > 1) {
                ++count;
                break;
            }
    return count;
}

} // namespace

TEST_F(GridTest, AnActiveGridDrawsTheTreeItCapturesAsItWouldBeDrawnWithoutOne)
{
    const std::vector<uint8_t> plain = render(root);
    const unsigned plainDraws = drawsOf(root);
    EXPECT_EQ(at(plain, 3 + 4 + 1, 2 + 6 + 1), (RGBA{200, 40, 40, 255}));  // the layer is there
    EXPECT_EQ(at(plain, 3 + 4 + 10 + 2, 2 + 6 + 30 + 8), kBlue);             // and the batch

    CCGridBase* grid = CCGridBase::create();
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->isActive());
    EXPECT_EQ(grid->getTexture()->getContentSizeInPixels().width, kWidth);
    holder->setGrid(grid);
    EXPECT_EQ(grid->retainCount(), 2u);
    EXPECT_EQ(differingPixels(render(root), plain), 0) << "an inactive grid changes nothing";
    EXPECT_EQ(drawsOf(root), plainDraws);

    grid->setActive(true);
    EXPECT_EQ(drawsOf(root), plainDraws + 1);  // the captured picture is drawn once
    GLfloat clear[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_FLOAT_EQ(clear[3], 1.0f);  // the capture put the frame's opaque clear colour back
    GLint bound = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(differingPixels(render(root), plain), 0);

    // A batch node takes the grid steps in its own visit.
    holder->setGrid(nullptr);
    EXPECT_EQ(grid->retainCount(), 1u);
    batch->setGrid(grid);
    EXPECT_EQ(drawsOf(root), plainDraws + 1);
    EXPECT_EQ(differingPixels(render(root), plain), 0);
}

TEST_F(GridTest, WhatTheGridDrawsIsTheCapturedPicture)
{
    // A grid whose blit draws nothing shows that the tree went into its texture, not the frame.
    class HiddenGrid : public CCGridBase {
    public:
        static HiddenGrid* create()
        {
            auto* grid = new HiddenGrid();
            grid->init();
            grid->autorelease();
            return grid;
        }
        void blit() override {}
    };
    HiddenGrid* grid = HiddenGrid::create();
    grid->setActive(true);
    holder->setGrid(grid);
    const std::vector<uint8_t> frame = render(root);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(at(frame, x, y), kBlack) << x << "," << y;
}
