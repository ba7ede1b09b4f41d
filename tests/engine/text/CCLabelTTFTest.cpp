// TrueType labels: their size from the rendered text, default alignments of the creators,
// when the texture is rebuilt, the rendering request at a content scale, and pixels.
// The test font is DejaVu Sans at 17 pixels, where "ooooo" measures 50 x 20.

#include "engine/label_nodes/CCLabelTTF.h"

#include "tests/engine/sprites/SpriteTestFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace spritetest;

namespace {

using LabelTTFTest = SpriteTest;

TEST_F(LabelTTFTest, CreatorsAlignAsDocumentedAndTheSizeIsTheRenderedText)
{
    CCLabelTTF* centred = CCLabelTTF::create("ooooo", "DejaVu Sans", 17);
    ASSERT_NE(centred, nullptr);
    EXPECT_EQ(centred->getHorizontalAlignment(), kCCTextAlignmentCenter);
    EXPECT_EQ(centred->getVerticalAlignment(), kCCVerticalTextAlignmentTop);
    EXPECT_FLOAT_EQ(centred->getContentSize().width, 50);
    EXPECT_FLOAT_EQ(centred->getContentSize().height, 20);

    CCLabelTTF* plain = CCLabelTTF::create();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getHorizontalAlignment(), kCCTextAlignmentLeft);
    EXPECT_STREQ(plain->getFontName(), "Helvetica");
    EXPECT_FLOAT_EQ(plain->getFontSize(), 12);
    CCTexture2D* blank = plain->getTexture();
    plain->setFontSize(30);
    EXPECT_EQ(plain->getTexture(), blank) << "the empty text renders nothing";
    EXPECT_FLOAT_EQ(plain->getContentSize().width, 0);

    auto* left = new CCLabelTTF();
    ASSERT_TRUE(left->initWithString("o", "DejaVu Sans", 17));
    EXPECT_EQ(left->getHorizontalAlignment(), kCCTextAlignmentLeft);
    left->release();
}

TEST_F(LabelTTFTest, TheTextureIsRebuiltOnlyOnEffectiveChanges)
{
    CCLabelTTF* label = CCLabelTTF::create("ooooo", "DejaVu Sans", 17);
    ASSERT_NE(label, nullptr);
    CCTexture2D* first = label->getTexture();
    label->setString("ooooo");
    label->setFontSize(17);
    label->setDimensions(CCSize());
    label->setFontName("DejaVu Sans");
    label->setHorizontalAlignment(kCCTextAlignmentCenter);
    EXPECT_EQ(label->getTexture(), first) << "nothing changed: nothing rendered";
    label->setDimensions(CCSize(64, 30));
    EXPECT_NE(label->getTexture(), first);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 64);

    CCLabelTTF* empty = CCLabelTTF::create("", "DejaVu Sans", 17);
    CCTexture2D* blank = empty->getTexture();
    empty->setFontSize(34);
    EXPECT_EQ(empty->getTexture(), blank) << "an empty label renders nothing on a new size";
    empty->setString("ooooo");
    EXPECT_FLOAT_EQ(empty->getContentSize().width,
                    CCLabelTTF::create("ooooo", "DejaVu Sans", 34)->getContentSize().width)
        << "and uses it at the next text";
    EXPECT_GT(empty->getContentSize().width, 90);
}

TEST_F(LabelTTFTest, TheRenderingRequestIsInPixelsOfTheContentScale)
{
    CCDirector::sharedDirector()->setContentScaleFactor(2);
    CCLabelTTF* label = CCLabelTTF::create("o", "DejaVu Sans", 8.75f, CCSize(10, 5), kCCTextAlignmentRight,
                                           kCCVerticalTextAlignmentBottom);
    ASSERT_NE(label, nullptr);
    const ccFontDefinition d = label->_prepareTextDefinition(true);
    EXPECT_EQ(d.fontSize, 17) << "the integer part of 17.5";
    EXPECT_EQ(d.fontName, "DejaVu Sans");
    EXPECT_EQ(d.alignment, 2);
    EXPECT_EQ(d.vertAlignment, 2);
    EXPECT_FLOAT_EQ(d.dimensions.width, 20);
    EXPECT_FLOAT_EQ(d.dimensions.height, 10);
    EXPECT_FALSE(d.shadowEnabled);
    EXPECT_FALSE(d.strokeEnabled);
    EXPECT_EQ(d.fontFillColor.g, 255);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 10) << "20 pixels are 10 points";
    CCDirector::sharedDirector()->setContentScaleFactor(1);
}

TEST_F(LabelTTFTest, TextDrawsInTheLabelsColour)
{
    CCLabelTTF* label = CCLabelTTF::create("ooooo", "DejaVu Sans", 17, CCSize(64, 64), kCCTextAlignmentCenter,
                                           kCCVerticalTextAlignmentCenter);
    ASSERT_NE(label, nullptr);
    label->setAnchorPoint(CCPoint(0, 0));
    label->setColor(ccColor3B{0, 255, 0});
    const std::vector<uint8_t> frame = render(label);
    int lit = 0, wrong = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const RGBA p = at(frame, x, y);
            if (p.g > 200) ++lit;
            if (p.r > 0 || p.b > 0) ++wrong;
            if (p.g > 0 && (x < 5 || x > 58 || y < 17 || y > 46)) ++wrong; // outside the centred text
        }
    EXPECT_GT(lit, 40);
    EXPECT_EQ(wrong, 0);
}

} // namespace
