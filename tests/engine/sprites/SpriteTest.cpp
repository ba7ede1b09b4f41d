// Sprites: rectangles, frames, flips, trimming and colour, drawn headless and read back.

#include "tests/engine/sprites/SpriteTestFixture.h"

#include "engine/CCArray.h"
#include "engine/sprite_nodes/CCAnimation.h"
#include "engine/sprite_nodes/CCAnimationFrame.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteFrame.h"

#include <cmath>

using namespace engine;
using namespace spritetest;

namespace {

class SpriteDrawTest : public SpriteTest {
protected:
    // A sprite of the texture's rect, scaled up and placed with its bottom-left at (x, y).
    CCSprite* placed(CCTexture2D* texture, const CCRect& rect, float scale, float x, float y, bool rotated = false)
    {
        CCSprite* sprite = CCSprite::createWithTexture(texture, rect);
        if (rotated)
            sprite->setTextureRect(rect, true, rect.size);
        sprite->setAnchorPoint(CCPoint(0, 0));
        sprite->setScale(scale);
        sprite->setPosition(CCPoint(x, y));
        return sprite;
    }
};

void expectTexCoords(const ccTex2F& actual, float u, float v, const char* corner)
{
    EXPECT_FLOAT_EQ(actual.u, u) << corner;
    EXPECT_FLOAT_EQ(actual.v, v) << corner;
}

} // namespace

TEST_F(SpriteDrawTest, TextureCoordinatesAreInsetByHalfATexel)
{
    CCTexture2D* texture = straightTexture(Pixels(256, 128));
    CCSprite* sprite = CCSprite::createWithTexture(texture, CCRect(8, 4, 32, 16));
    const float left = 17.f / 512, right = left + 62.f / 512, top = 9.f / 256, bottom = top + 30.f / 256;
    const ccV3F_C4B_T2F_Quad& q = sprite->getQuad();
    expectTexCoords(q.bl.texCoords, left, bottom, "bl");
    expectTexCoords(q.tr.texCoords, right, top, "tr");

    sprite->setTextureRect(CCRect(8, 4, 32, 16), true, CCSize(32, 16));
    const float rRight = left + 30.f / 512, rBottom = top + 62.f / 256;
    expectTexCoords(q.bl.texCoords, left, top, "rotated bl");
    expectTexCoords(q.br.texCoords, left, rBottom, "rotated br");
    expectTexCoords(q.tl.texCoords, rRight, top, "rotated tl");
    expectTexCoords(q.tr.texCoords, rRight, rBottom, "rotated tr");
}

TEST_F(SpriteDrawTest, SubRectangleShowsWithoutBleedingItsNeighbours)
{
    // Red on the left half of the sheet, green on the right; smooth sampling, scaled 8x.
    Pixels sheet(8, 8, kGreen);
    sheet.fill(0, 0, 4, 8, kRed);
    CCSprite* sprite = placed(straightTexture(sheet), CCRect(0, 0, 4, 8), 8, 0, 0);
    const auto frame = render(sprite);
    for (int y = 0; y < 64; y += 3)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(at(frame, x, y), kRed) << x << "," << y;
    EXPECT_EQ(at(frame, 40, 10), kBlack);
}

TEST_F(SpriteDrawTest, FramesRotatedInTheSheetLandUpright)
{
    // A 2x1 image (red, blue) stored turned clockwise: a column with red above blue.
    Pixels sheet(8, 8, kWhite);
    sheet.set(3, 2, kRed);
    sheet.set(3, 3, kBlue);
    CCTexture2D* texture = straightTexture(sheet);
    texture->setAliasTexParameters();
    CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(texture, CCRect(3, 2, 2, 1), true, CCPointZero,
                                                            CCSize(2, 1));
    CCSprite* sprite = CCSprite::createWithSpriteFrame(frame);
    sprite->setAnchorPoint(CCPoint(0, 0));
    sprite->setScale(16);
    EXPECT_EQ(sprite->getContentSize().width, 2.0f);

    auto pixels = render(sprite);
    EXPECT_EQ(at(pixels, 8, 8), kRed);
    EXPECT_EQ(at(pixels, 24, 8), kBlue);

    sprite->setFlipX(true);
    pixels = render(sprite);
    EXPECT_EQ(at(pixels, 8, 8), kBlue) << "flipping swaps the texture coordinates";
    EXPECT_EQ(at(pixels, 24, 8), kRed);
    EXPECT_EQ(sprite->getQuad().bl.vertices.x, 0.0f) << "not the vertices";
}

TEST_F(SpriteDrawTest, FlippedUprightFrame)
{
    Pixels sheet(2, 2, kRed);
    sheet.set(1, 0, kBlue);  // top right
    sheet.set(1, 1, kBlue);
    sheet.set(0, 0, kGreen);  // top left
    CCTexture2D* texture = straightTexture(sheet);
    texture->setAliasTexParameters();
    CCSprite* sprite = placed(texture, CCRect(0, 0, 2, 2), 16, 0, 0);
    auto pixels = render(sprite);
    EXPECT_EQ(at(pixels, 8, 24), kGreen);
    EXPECT_EQ(at(pixels, 8, 8), kRed);
    EXPECT_EQ(at(pixels, 24, 8), kBlue);

    sprite->setFlipY(true);
    pixels = render(sprite);
    EXPECT_EQ(at(pixels, 8, 8), kGreen);
    EXPECT_EQ(at(pixels, 8, 24), kRed);
}

TEST_F(SpriteDrawTest, TrimmedFrameSitsAtItsOffset)
{
    CCTexture2D* texture = straightTexture(Pixels(64, 64, kWhite));
    CCSpriteFrame* frame =
        CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, 60, 40), false, CCPoint(5, -3), CCSize(100, 100));
    CCSprite* sprite = CCSprite::createWithSpriteFrame(frame);
    EXPECT_EQ(sprite->getOffsetPosition().x, 25.0f);
    EXPECT_EQ(sprite->getOffsetPosition().y, 27.0f);
    EXPECT_EQ(sprite->getContentSize().width, 100.0f);
    sprite->setFlipX(true);
    EXPECT_EQ(sprite->getOffsetPosition().x, 15.0f);
    EXPECT_EQ(sprite->getOffsetPosition().y, 27.0f);

    // Drawn: an 8x8 image trimmed from 16x16 with offset (4, 4) fills (8..16, 8..16).
    CCSpriteFrame* small =
        CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, 8, 8), false, CCPoint(4, 4), CCSize(16, 16));
    CCSprite* trimmed = CCSprite::createWithSpriteFrame(small);
    trimmed->setAnchorPoint(CCPoint(0, 0));
    const auto pixels = render(trimmed);
    EXPECT_EQ(at(pixels, 12, 12), kWhite);
    EXPECT_EQ(at(pixels, 6, 6), kBlack);
    EXPECT_EQ(at(pixels, 17, 12), kBlack);
}

TEST_F(SpriteDrawTest, OpacityColourBytes)
{
    CCSprite* sprite = CCSprite::createWithTexture(straightTexture(Pixels(2, 2, kWhite)));
    sprite->setOpacity(128);
    EXPECT_EQ(sprite->getQuad().tl.colors, (ccColor4B{255, 255, 255, 128})) << "straight texture";
    sprite->setOpacityModifyRGB(true);
    EXPECT_EQ(sprite->getQuad().tl.colors, (ccColor4B{128, 128, 128, 128}));
}

TEST_F(SpriteDrawTest, PremultipliedAndStraightTexturesBlendAlikeAtHalfOpacity)
{
    // Half-transparent red texels over opaque black, drawn at opacity 128: a quarter red.
    Pixels half(4, 4, RGBA{255, 0, 0, 128});
    CCTexture2D* straight = straightTexture(half);
    CCTexture2D* premultiplied = fileTexture("half.png", half);
    ASSERT_NE(premultiplied, nullptr);
    ASSERT_TRUE(premultiplied->hasPremultipliedAlpha());
    ASSERT_FALSE(straight->hasPremultipliedAlpha());

    for (CCTexture2D* texture : {straight, premultiplied}) {
        CCSprite* sprite = placed(texture, CCRect(0, 0, 4, 4), 8, 0, 0);
        sprite->setOpacity(128);
        // Colour only: the two blend functions treat the frame's own alpha differently.
        RGBA seen = at(render(sprite), 16, 16);
        seen.a = 255;
        EXPECT_TRUE(testsupport::pixelNear(seen, RGBA{64, 0, 0, 255}, 2))
            << (texture == straight ? "straight" : "premultiplied");
    }
}

TEST_F(SpriteDrawTest, NullTextureIsTheSharedWhiteTexture)
{
    CCSprite* first = CCSprite::create();
    ASSERT_NE(first, nullptr);
    CCTexture2D* white = first->getTexture();
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->getPixelsWide(), 2u);
    CCSprite* second = CCSprite::createWithTexture(straightTexture(Pixels(2, 2)));
    second->setTexture(nullptr);
    EXPECT_EQ(second->getTexture(), white);
    EXPECT_EQ(second->getBlendFunc(), (white->hasPremultipliedAlpha() ? ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA}
                                                                      : ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}));

    second->setTextureRect(CCRect(0, 0, 16, 16));
    second->setAnchorPoint(CCPoint(0, 0));
    EXPECT_EQ(at(render(second), 8, 8), kWhite);
}

TEST_F(SpriteDrawTest, MissingFilesGiveNoSprite)
{
    EXPECT_EQ(CCSprite::create("missing.png"), nullptr);
    EXPECT_EQ(CCSprite::createWithSpriteFrameName("missing"), nullptr);
    EXPECT_EQ(CCSprite::createWithSpriteFrame(nullptr), nullptr);

    writePNG("present.png", Pixels(4, 2, kWhite));
    CCSprite* sprite = CCSprite::create("present.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize().width, 4.0f);
}

TEST_F(SpriteDrawTest, SelfRenderedSpriteDrawsOnceAndHasChildrenSticks)
{
    CCTexture2D* texture = straightTexture(Pixels(2, 2, kWhite));
    CCSprite* parent = CCSprite::createWithTexture(texture);
    CCSprite* child = CCSprite::createWithTexture(texture);
    parent->addChild(child);
    parent->removeChild(child, true);
    EXPECT_TRUE(parent->hasChildren()) << "only removing all children clears it";
    parent->removeAllChildrenWithCleanup(true);
    EXPECT_FALSE(parent->hasChildren());

    render(parent);
    EXPECT_EQ(g_uNumberOfDraws, 1u);
}

TEST_F(SpriteDrawTest, DisplayFrameRoundTrip)
{
    CCTexture2D* texture = straightTexture(Pixels(64, 64, kWhite));
    CCSpriteFrame* frame =
        CCSpriteFrame::createWithTexture(texture, CCRect(2, 4, 30, 60), true, CCPoint(1, 2), CCSize(40, 70));
    CCSprite* sprite = CCSprite::createWithSpriteFrame(frame);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));
    CCSpriteFrame* shown = sprite->getDisplayFrame();
    EXPECT_TRUE(shown->getRect().equals(frame->getRect()));
    EXPECT_TRUE(shown->isRotated());
    EXPECT_TRUE(shown->getOffset().equals(CCPoint(1, 2)));
    EXPECT_TRUE(shown->getOriginalSize().equals(CCSize(40, 70)));

    CCSpriteFrame* other = CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, 8, 8));
    EXPECT_FALSE(sprite->isFrameDisplayed(other));

    // Stepping through a cached animation by hand.
    CCArray* frames = CCArray::create();
    auto* step = new CCAnimationFrame();
    step->initWithSpriteFrame(other, 1, nullptr);
    frames->addObject(step);
    step->release();
    CCAnimationCache::sharedAnimationCache()->addAnimation(CCAnimation::create(frames, 0.1f, 1), "walk");
    sprite->setDisplayFrameWithAnimationName("walk", 0);
    EXPECT_TRUE(sprite->isFrameDisplayed(other));
}
