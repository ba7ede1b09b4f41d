// Nine-slice sprites drawn headless and read back: corners that keep their pixels at any
// size, thirds, regions stored turned in their sheet, sizes below the corners, one draw call.

#include "tests/engine/sprites/SpriteTestFixture.h"

#include "extensions/GUI/CCControlExtension/CCScale9Sprite.h"

#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "engine/sprite_nodes/CCSpriteFrame.h"

using namespace engine;
using namespace engine::extension;
using namespace spritetest;

namespace {

constexpr RGBA kYellow{255, 255, 0, 255};
constexpr RGBA kCyan{0, 255, 255, 255};
constexpr RGBA kMagenta{255, 0, 255, 255};
constexpr RGBA kGrey{128, 128, 128, 255};

// A 12 x 12 image cut in thirds: four coloured 4 x 4 corners, grey edges, a white centre.
// Rows are listed top first, as the image is stored.
Pixels cornerImage(int w = 12, int h = 12)
{
    Pixels p(w, h, kGrey);
    p.fill(4, 4, w - 8, h - 8, kWhite);
    p.fill(0, 0, 4, 4, kRed);          // top left
    p.fill(w - 4, 0, 4, 4, kGreen);    // top right
    p.fill(0, h - 4, 4, 4, kBlue);     // bottom left
    p.fill(w - 4, h - 4, 4, 4, kYellow);  // bottom right
    return p;
}

// The same image stored turned a quarter clockwise, as sheet packers store it: image
// pixel (u, v) lands at (h - 1 - v, u) of the turned image.
Pixels turnedClockwise(const Pixels& p)
{
    Pixels out(p.height, p.width);
    for (int v = 0; v < p.height; ++v)
        for (int u = 0; u < p.width; ++u) {
            const uint8_t* s = &p.bytes[(size_t(v) * p.width + u) * 4];
            out.set(p.height - 1 - v, u, RGBA{s[0], s[1], s[2], s[3]});
        }
    return out;
}

class Scale9SpriteTest : public SpriteTest {
protected:
    CCScale9Sprite* cornerSprite()
    {
        CCTexture2D* texture = straightTexture(cornerImage());
        texture->setAliasTexParameters();
        CCScale9Sprite* sprite = CCScale9Sprite::createWithSpriteFrame(
            CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, 12, 12)));
        sprite->setAnchorPoint(CCPointZero);
        return sprite;
    }

    // The 4 x 4 block whose bottom-left pixel is (x, y) in GL rows (bottom up).
    static std::vector<RGBA> block(const std::vector<uint8_t>& frame, int x, int y)
    {
        std::vector<RGBA> out;
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i)
                out.push_back(at(frame, x + i, y + j));
        return out;
    }

    static CCRect cellRect(CCScale9Sprite* sprite, int tag)
    {
        return static_cast<CCSprite*>(sprite->getBatchNode()->getChildByTag(tag))->getTextureRect();
    }
};

} // namespace

TEST_F(Scale9SpriteTest, CornersKeepTheirPixelsAtEverySizeInOneDrawCall)
{
    CCScale9Sprite* sprite = cornerSprite();
    std::vector<std::vector<RGBA>> corners[4];
    for (const CCSize& size : {CCSize(12, 12), CCSize(30, 20), CCSize(60, 44)}) {
        sprite->setContentSize(size);
        g_uNumberOfDraws = 0;
        testsupport::GLCallCounter::reset();
        const auto frame = render(sprite);
        EXPECT_EQ(g_uNumberOfDraws, 1u);
        EXPECT_EQ(testsupport::GLCallCounter::count("glDrawElements") +
                      testsupport::GLCallCounter::count("glDrawArrays"),
                  1);
        const int w = int(size.width), h = int(size.height);
        corners[0].push_back(block(frame, 0, h - 4));      // top left
        corners[1].push_back(block(frame, w - 4, h - 4));  // top right
        corners[2].push_back(block(frame, 0, 0));          // bottom left
        corners[3].push_back(block(frame, w - 4, 0));      // bottom right
        // The stretched parts fill the rest: an edge and the centre.
        EXPECT_TRUE(testsupport::pixelNear(at(frame, w / 2, 1), kGrey, 0)) << size.width;
        EXPECT_TRUE(testsupport::pixelNear(at(frame, w / 2, h / 2), kWhite, 0)) << size.width;
        EXPECT_TRUE(testsupport::pixelNear(at(frame, w, h / 2), kBlack, 0)) << size.width;
    }
    const RGBA expected[4] = {kRed, kGreen, kBlue, kYellow};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(corners[c][0], corners[c][1]) << "corner " << c;
        EXPECT_EQ(corners[c][0], corners[c][2]) << "corner " << c;
        EXPECT_EQ(corners[c][0][5], expected[c]) << "corner " << c;
    }
}

TEST_F(Scale9SpriteTest, ZeroCapInsetsCutTheRegionInThirds)
{
    CCTexture2D* texture = straightTexture(cornerImage(16, 16));
    struct Case {
        CCRect region, capInsets;
        int tag;
        CCRect expected;
    } cases[] = {
        {CCRectZero, CCRectZero, 6, CCRect(0, 0, 16.f / 3, 16.f / 3)},              // whole texture, top left
        {CCRect(1, 2, 9, 12), CCRectZero, 6, CCRect(1, 2, 3, 4)},                   // top left
        {CCRect(1, 2, 9, 12), CCRectZero, 0, CCRect(4, 6, 3, 4)},                   // centre
        {CCRect(1, 2, 9, 12), CCRectZero, 7, CCRect(7, 10, 3, 4)},                  // bottom right
        {CCRect(1, 2, 9, 12), CCRect(2, 3, 5, 4), 3, CCRect(8, 5, 2, 4)},           // right, given insets
        {CCRect(1, 2, 9, 12), CCRect(2, 3, 5, 4), 4, CCRect(3, 9, 5, 5)},           // bottom, given insets
    };
    for (const Case& c : cases) {
        CCScale9Sprite* sprite = new CCScale9Sprite();
        sprite->autorelease();
        ASSERT_TRUE(sprite->initWithBatchNode(CCSpriteBatchNode::createWithTexture(texture, 9), c.region, c.capInsets));
        const CCRect r = cellRect(sprite, c.tag);
        EXPECT_NEAR(r.origin.x, c.expected.origin.x, 1e-4) << c.tag;
        EXPECT_NEAR(r.origin.y, c.expected.origin.y, 1e-4) << c.tag;
        EXPECT_NEAR(r.size.width, c.expected.size.width, 1e-4) << c.tag;
        EXPECT_NEAR(r.size.height, c.expected.size.height, 1e-4) << c.tag;
        EXPECT_TRUE(sprite->getContentSize().equals(c.region.equals(CCRectZero) ? CCSize(16, 16) : c.region.size));
    }
}

TEST_F(Scale9SpriteTest, ARegionTurnedInItsSheetDrawsLikeTheUpright)
{
    // The upright image at (0, 0) of one texture; the turned copy at (3, 1) of a sheet.
    const Pixels upright = cornerImage(12, 9);
    Pixels sheet(20, 20, kMagenta);
    const Pixels turned = turnedClockwise(upright);
    for (int y = 0; y < turned.height; ++y)
        for (int x = 0; x < turned.width; ++x) {
            const uint8_t* s = &turned.bytes[(size_t(y) * turned.width + x) * 4];
            sheet.set(3 + x, 1 + y, RGBA{s[0], s[1], s[2], s[3]});
        }
    CCTexture2D* uprightTexture = straightTexture(upright);
    CCTexture2D* sheetTexture = straightTexture(sheet);
    uprightTexture->setAliasTexParameters();
    sheetTexture->setAliasTexParameters();

    CCScale9Sprite* plain =
        CCScale9Sprite::createWithSpriteFrame(CCSpriteFrame::createWithTexture(uprightTexture, CCRect(0, 0, 12, 9)));
    // A turned frame keeps the upright size in its rect.
    CCScale9Sprite* rotated = CCScale9Sprite::createWithSpriteFrame(
        CCSpriteFrame::createWithTexture(sheetTexture, CCRect(3, 1, 12, 9), true, CCPointZero, CCSize(12, 9)));
    ASSERT_NE(rotated, nullptr);
    EXPECT_TRUE(rotated->isSpriteFrameRotated());
    // Top-left cell (0, 0, 4, 3): x = 3 + 9 - 3, y = 1 + 0.
    const CCRect topLeft = cellRect(rotated, 6);
    EXPECT_NEAR(topLeft.origin.x, 9, 1e-4);
    EXPECT_NEAR(topLeft.origin.y, 1, 1e-4);

    for (CCScale9Sprite* s : {plain, rotated}) {
        s->setAnchorPoint(CCPointZero);
        s->setContentSize(CCSize(40, 30));
    }
    const auto expected = render(plain);
    const auto actual = render(rotated);
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            differing += !testsupport::pixelNear(at(actual, x, y), at(expected, x, y), 0);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(at(actual, 1, 28), kRed);
    EXPECT_EQ(at(actual, 38, 1), kYellow);
}

TEST_F(Scale9SpriteTest, ASizeBelowTheCornersMirrorsTheMiddleInsteadOfClamping)
{
    CCScale9Sprite* sprite = cornerSprite();
    sprite->setContentSize(CCSize(6, 6));
    const auto frame = render(sprite);
    CCSprite* centre = static_cast<CCSprite*>(sprite->getBatchNode()->getChildByTag(0));
    EXPECT_FLOAT_EQ(centre->getScaleX(), -0.5f);
    EXPECT_FLOAT_EQ(centre->getScaleY(), -0.5f);
    EXPECT_FLOAT_EQ(static_cast<CCSprite*>(sprite->getBatchNode()->getChildByTag(1))->getScaleX(), -0.5f);
    // The right-hand corners start at 4 - 2 and overlap the left ones, drawn after them.
    EXPECT_FLOAT_EQ(sprite->getBatchNode()->getChildByTag(7)->getPositionX(), 2.0f);
    EXPECT_EQ(at(frame, 0, 0), kBlue);
    EXPECT_EQ(at(frame, 5, 0), kYellow);
    EXPECT_EQ(at(frame, 5, 5), kGreen);
    EXPECT_EQ(at(frame, 6, 0), kBlack);
}

TEST_F(Scale9SpriteTest, CapInsetsKeepTheContentSizeButResetThePreferredSize)
{
    CCScale9Sprite* sprite = cornerSprite();
    sprite->setPreferredSize(CCSize(30, 20));
    sprite->setOpacity(100);
    sprite->setCapInsets(CCRect(3, 3, 6, 6));
    EXPECT_TRUE(sprite->getContentSize().equals(CCSize(30, 20)));
    EXPECT_TRUE(sprite->getPreferredSize().equals(CCSize(12, 12)));
    EXPECT_TRUE(sprite->getCapInsets().equals(CCRect(3, 3, 6, 6)));
    // The rebuilt cells take the sprite's opacity again.
    EXPECT_EQ(static_cast<CCSprite*>(sprite->getBatchNode()->getChildByTag(0))->getOpacity(), 100);

    // Per-side insets build the same cut and keep the size too.
    sprite->setInsetLeft(2);
    EXPECT_TRUE(sprite->getCapInsets().equals(CCRect(2, 0, 10, 12)));
    EXPECT_TRUE(sprite->getContentSize().equals(CCSize(30, 20)));
}

TEST_F(Scale9SpriteTest, TurnedRegionsTakeTheirInsetsFromTheBottomAndLeft)
{
    CCTexture2D* texture = straightTexture(cornerImage(20, 20));
    CCScale9Sprite* sprite = CCScale9Sprite::createWithSpriteFrame(
        CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, 16, 12), true, CCPointZero, CCSize(16, 12)));
    sprite->setInsetBottom(3);
    sprite->setInsetLeft(2);
    EXPECT_TRUE(sprite->getCapInsets().equals(CCRect(3, 2, 14, 9)));
}

TEST_F(Scale9SpriteTest, WithoutAnImageThereIsNoSprite)
{
    EXPECT_EQ(CCScale9Sprite::create("missing.png"), nullptr);
    EXPECT_EQ(CCScale9Sprite::create(CCRect(1, 1, 2, 2), "missing.png"), nullptr);
    EXPECT_EQ(CCScale9Sprite::createWithSpriteFrameName("not-in-the-cache"), nullptr);
    EXPECT_EQ(CCScale9Sprite::createWithSpriteFrame(nullptr), nullptr);

    // A file that loads gives thirds of the whole image, centred on its position.
    writePNG("panel.png", cornerImage());
    CCScale9Sprite* fromFile = CCScale9Sprite::create("panel.png");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_TRUE(fromFile->getContentSize().equals(CCSize(12, 12)));
    EXPECT_TRUE(fromFile->getAnchorPoint().equals(CCPoint(0.5f, 0.5f)));

    // An empty sprite draws nothing and keeps no colour until it gets a frame.
    CCScale9Sprite* empty = CCScale9Sprite::create();
    ASSERT_NE(empty, nullptr);
    empty->setOpacity(10);
    EXPECT_EQ(empty->getOpacity(), 255);
    empty->setSpriteFrame(CCSpriteFrame::createWithTexture(straightTexture(cornerImage()), CCRect(0, 0, 12, 12)));
    EXPECT_TRUE(empty->getContentSize().equals(CCSize(12, 12)));
    EXPECT_TRUE(empty->getAnchorPoint().equals(CCPointZero));
}
