// Text labels drawn headless: line layout measured against the test font, placement codes,
// colours and shadows read back from pixels, and actions run on a whole list.

#include "Classes/ui/CustomLabelTTF.h"
#include "Classes/ui/StringLabel.h"
#include "Classes/ui/MarqueeText.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/StringLabelList.h"
#include "Classes/ui/TaggedTextLayout.h"
#include "Classes/util/debug/UserDebugInfo.h"

#include "tests/Classes/ui/labels/LabelTestSupport.h"

#include "engine/CCArray.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionProperty.h"
#include "engine/layers_scenes/CCLayerColor.h"

#include <algorithm>
#include <string>

using engine::ccColor3B;
using labeltest::LabelScreenTest;
using testsupport::RGBA;

namespace {

class LabelRenderTest : public LabelScreenTest {
protected:
    void SetUp() override
    {
        LabelScreenTest::SetUp();
        runScene();
    }
    static float heightOf(const std::string& text, int size)
    {
        return StringLabel::create(text, ccColor3B{255, 255, 255}, 1, StringLabel::getCurrentFontName(), size, 0,
                                   0, 0, 0)
            ->getContentSize()
            .height;
    }
    static void draw() { engine::CCDirector::sharedDirector()->drawScene(); }
};

} // namespace

TEST_F(LabelRenderTest, EmptyLineIsAsTallAsTheLineBeforeIt)
{
    TaggedTextLayout layout;
    layout.text = "a<br><br>b";
    layout.fontSize = 20;
    layout.width = 200;
    std::vector<StringLabel*> runs = layout.layout();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(layout.lineCount, 3);
    const float h = layout.lines[0].height;
    EXPECT_GT(h, 0.f);
    EXPECT_FLOAT_EQ(layout.totalHeight, 3 * h);
    EXPECT_FLOAT_EQ(runs[1]->getLineY(), 3 * h);
}

TEST_F(LabelRenderTest, RunsSetTheirLineHeightAndAlignment)
{
    TaggedTextLayout sized;
    sized.text = "ab<size=30>cd</size>ef";
    sized.fontSize = 12;
    sized.width = 300;
    sized.layout();
    EXPECT_FLOAT_EQ(sized.lines[0].height, heightOf("cd", 30));

    // A centred run in a left-aligned label is centred in the box.
    TaggedTextLayout centred;
    centred.text = "<center>mid</center>";
    centred.fontSize = 16;
    centred.width = 200;
    centred.alignment = 1;
    std::vector<StringLabel*> runs = centred.layout();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FLOAT_EQ(runs[0]->getLineX(), (200 - runs[0]->getContentSize().width) * 0.5f);

    // Alignment 8: centred horizontally, the block at the bottom of the box.
    TaggedTextLayout bottom;
    bottom.text = "low";
    bottom.fontSize = 16;
    bottom.width = 200;
    bottom.height = 100;
    bottom.alignment = 8;
    runs = bottom.layout();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FLOAT_EQ(runs[0]->getLineX(), (200 - runs[0]->getContentSize().width) * 0.5f);
    EXPECT_FLOAT_EQ(runs[0]->getLineY(), 100.f);
}

TEST_F(LabelRenderTest, StringLabelSitsOnTheBoxPointOfItsAlignment)
{
    StringLabel* label = StringLabel::create("Vorn", ccColor3B{255, 255, 255}, 1,
                                             StringLabel::getCurrentFontName(), 20, 100, 200, 0, 0);
    const float w = label->getContentSize().width;
    const float h = label->getContentSize().height;
    struct Case {
        int code;
        float cx, cy; // expected centre in design coordinates
    };
    const Case cases[] = {{1, 100 + w / 2, 200 + h / 2}, {2, 100, 200 + h / 2}, {3, 100 - w / 2, 200 + h / 2},
                          {4, 100 + w / 2, 200},         {5, 100, 200},         {6, 100 - w / 2, 200},
                          {7, 100 + w / 2, 200 - h / 2}, {8, 100, 200 - h / 2}, {9, 100 - w / 2, 200 - h / 2},
                          {0, 100, 200}};
    for (const Case& c : cases) {
        label->setAlignment(c.code);
        label->setPosition(100, 200);
        // The screen maps design y downward onto GL y upward.
        EXPECT_NEAR(label->getPosition().x, c.cx, 0.01) << c.code;
        EXPECT_NEAR(label->getPosition().y, layertest::kScreenHeight - c.cy, 0.01) << c.code;
    }
}

TEST_F(LabelRenderTest, CustomLabelTakesAnchorAndPointFromItsTable)
{
    struct Case {
        int code;
        float ax, ay, px, py;
    };
    // Rectangle (10, 20, 101 x 41): halves are truncated.
    const Case cases[] = {{2, 0.5f, 1, 60, 20},  {3, 1, 1, 111, 20},     {4, 0, 0.5f, 10, 40},
                          {5, 0.5f, 0.5f, 60, 40}, {6, 1, 0.5f, 111, 40}, {7, 0, 0, 10, 61},
                          {8, 0.5f, 0, 60, 61},  {9, 1, 0, 111, 61},     {1, 0, 1, 10, 20}};
    for (const Case& c : cases) {
        CustomLabelTTF* label =
            CustomLabelTTF::create(0, "Tal", StringLabel::getCurrentFontName(), engine::CCRect(10, 20, 101, 41), c.code, 14);
        EXPECT_FLOAT_EQ(label->getAnchorPoint().x, c.ax) << c.code;
        EXPECT_FLOAT_EQ(label->getAnchorPoint().y, c.ay) << c.code;
        const engine::CCPoint expected = designToLayerPoint(0, c.px, c.py);
        EXPECT_FLOAT_EQ(label->getPosition().x, expected.x) << c.code;
        EXPECT_FLOAT_EQ(label->getPosition().y, expected.y) << c.code;
        EXPECT_FLOAT_EQ(label->getRect().origin.y, 20.f);
    }
}

TEST_F(LabelRenderTest, TaggedColourAndBlackShadowAreDrawn)
{
    GameLayer::shared()->addChildToLayer(0, 0, engine::CCLayerColor::create(engine::ccc4(255, 255, 255, 255), 320, 480));
    // A filled square in red, with and without a shadow; the font size gives fontStyle - 4.
    const std::string square = "<color=255:0:0>\xE2\x96\xA0</color>";
    StringLabelList* shaded = createStringLabelList(1, square, ccColor3B{0, 0, 255}, 1, 44, 0, true, false, 40, 40, 0, 0);
    StringLabelList* plain = createStringLabelList(1, square, ccColor3B{0, 0, 255}, 1, 44, 0, false, false, 160, 40, 0, 0);
    ASSERT_EQ(shaded->getLines().size(), 2u);
    ASSERT_EQ(plain->getLines().size(), 1u);
    draw();

    // Bounding box of the pure red pixels of each square, in design coordinates.
    auto redBox = [](int x0, int x1, int& minX, int& maxX, int& minY, int& maxY) {
        minX = minY = 1000;
        maxX = maxY = -1;
        for (int y = 30; y < 120; ++y)
            for (int x = x0; x < x1; ++x) {
                const RGBA p = pixel(x, y);
                if (p.r > 240 && p.g < 20 && p.b < 20) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
            }
    };
    int minX, maxX, minY, maxY;
    redBox(30, 150, minX, maxX, minY, maxY);
    ASSERT_GT(maxX - minX, 8) << "no red square drawn";
    const int midY = (minY + maxY) / 2;
    const int midX = (minX + maxX) / 2;
    // One point right of and one below the square: its black twin; left and above: white.
    EXPECT_LT(pixel(maxX + 1, midY).g, 60) << pixel(maxX + 1, midY);
    EXPECT_LT(pixel(midX, maxY + 1).g, 60) << pixel(midX, maxY + 1);
    EXPECT_GT(pixel(minX - 2, midY).g, 200) << pixel(minX - 2, midY);
    EXPECT_GT(pixel(midX, minY - 2).g, 200) << pixel(midX, minY - 2);

    redBox(150, 300, minX, maxX, minY, maxY);
    ASSERT_GT(maxX - minX, 8);
    EXPECT_GT(pixel(maxX + 2, (minY + maxY) / 2).g, 200) << "no shadow without the flag";
}

TEST_F(LabelRenderTest, ActionOnListMovesFadesAndScalesAllRunsThenTheProxyLeaves)
{
    StringLabelList* list =
        createStringLabelList(1, "ab<br>cd", ccColor3B{255, 255, 255}, 1, 20, 0, true, false, 10, 10, 0, 0);
    ASSERT_EQ(list->getLines().size(), 4u);
    list->runListAction(engine::CCSpawn::create(engine::CCMoveTo::create(0.1f, engine::CCPoint(50, 60)),
                                                engine::CCFadeTo::create(0.1f, 100),
                                                engine::CCScaleTo::create(0.1f, 2.0f)));
    EXPECT_TRUE(list->hasRunningProxy());
    for (int i = 0; i < 12; ++i) {
        frames(1);
        draw();
    }
    EXPECT_FALSE(list->hasRunningProxy());
    EXPECT_EQ(list->getActionProxy(), nullptr);
    EXPECT_FLOAT_EQ(list->getX(), 50.f);
    EXPECT_FLOAT_EQ(list->getY(), 60.f);
    for (StringLabel* line : list->getLines()) {
        EXPECT_FLOAT_EQ(line->getX(), line->getLineX() + 50);
        EXPECT_FLOAT_EQ(line->getY(), line->getLineY() + 60);
        EXPECT_EQ(line->getOpacity(), 100);
        EXPECT_FLOAT_EQ(line->getScale(), 2.0f);
    }
    // The lines stay once the proxy is gone.
    draw();
    EXPECT_FLOAT_EQ(list->getLines()[0]->getX(), list->getLines()[0]->getLineX() + 50);
    EXPECT_EQ(list->getJoinedText(), "abcd");
}

TEST_F(LabelRenderTest, WrappedListBreaksToItsBoxAndFitsItsHeight)
{
    StringLabelList* list = createStringLabelList(1, "dara voss kelm tiran uvo pelt ansa morrow", ccColor3B{255, 255, 255},
                                                  1, 20, 0, false, true, 0, 0, 120, 0);
    ASSERT_GT(list->getLines().size(), 1u);
    for (StringLabel* line : list->getLines()) EXPECT_LE(line->getContentSize().width, 120.f) << line->getString();
    // Breaks replace spaces; no word is cut.
    std::string joined = list->getJoinedText();
    std::string words = "dara voss kelm tiran uvo pelt ansa morrow";
    EXPECT_LT(joined.size(), words.size());
    auto squeeze = [](std::string s) {
        s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
        return s;
    };
    EXPECT_EQ(squeeze(joined), squeeze(words));

    StringLabelList* fitted = StringLabelList::create(1, "", "dara voss kelm tiran uvo pelt ansa morrow",
                                                      ccColor3B{255, 255, 255}, 1, 30, 3, 0, 0, 0, 120, 40, true);
    EXPECT_LE(fitted->getContentSize().height, 40.f);
    EXPECT_LT(fitted->getFontSize(), 30 - 4 + 1);
    EXPECT_EQ(fitted->getZOrder(), 3);
}

TEST_F(LabelRenderTest, DebugOptionOutlinesTheTextBoxByWrapMode)
{
    UserDebugInfo::shared()->setShowLabelBounds(true);
    createStringLabelList(1, "", ccColor3B{255, 255, 255}, 1, 20, 0, false, true, 20, 30, 100, 50);
    createStringLabelList(1, "", ccColor3B{255, 255, 255}, 1, 20, 0, false, false, 180, 30, 100, 50);
    draw();
    UserDebugInfo::shared()->setShowLabelBounds(false);
    // Somewhere along the top edge of each box, its colour.
    auto edgeHas = [](int x0, bool (*match)(const RGBA&)) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int x = x0 + 10; x < x0 + 90; ++x)
                if (match(pixel(x, 30 + dy))) return true;
        return false;
    };
    EXPECT_TRUE(edgeHas(20, [](const RGBA& p) { return p.b > 200 && p.g > 180 && p.r < 80; }));
    EXPECT_TRUE(edgeHas(180, [](const RGBA& p) { return p.r > 200 && p.g < 120 && p.b < 80; }));
}

TEST_F(LabelRenderTest, LinesMoveIntoAnotherNodeAtXZero)
{
    StringLabelList* list =
        createStringLabelList(1, "ab<br>cd", ccColor3B{255, 255, 255}, 1, 20, 0, false, false, 40, 50, 0, 0);
    engine::CCNode* holder = engine::CCNode::create();
    moveLinesIntoNode(holder, list);
    EXPECT_EQ(list->getLines().size(), 0u);
    ASSERT_EQ(holder->getChildrenCount(), 2u);
    auto* second = static_cast<StringLabel*>(holder->getChildren()->objectAtIndex(1));
    EXPECT_FLOAT_EQ(second->getX(), 0.f);
    EXPECT_FLOAT_EQ(second->getY(), second->getLineY() + 50);
}

TEST_F(LabelRenderTest, CreateTriesAgainUntilTheLabelHoldsTheTextAtMostSixTimes)
{
    struct Case {
        int refusals;
        int attempts;
        std::string shown;
    };
    for (const Case& c : {Case{0, 1, "fennel"}, Case{2, 3, "fennel"}, Case{9, 6, "fenn"}}) {
        SCOPED_TRACE(c.refusals);
        int attempts = 0;
        StringLabel::setInitializer([&](StringLabel* label, const std::string& text, const std::string& font,
                                        float size, const engine::CCSize& box) {
            // A refusing attempt keeps only part of the text.
            const std::string taken = attempts++ < c.refusals ? text.substr(0, 4) : text;
            label->initWithString(taken.c_str(), font.c_str(), size, box, engine::kCCTextAlignmentLeft);
        });
        StringLabel* label = StringLabel::create("fennel", engine::ccc3(255, 255, 255), 1, "", 20, 10, 10, 0, 0);
        StringLabel::setInitializer(nullptr);
        EXPECT_EQ(attempts, c.attempts);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(std::string(label->getString()), c.shown);
        EXPECT_EQ(label->getAlignment(), 1);
    }
}

TEST_F(LabelRenderTest, AListKeepsItsOwnerWithoutRetainingIt)
{
    StringLabelList* list = createStringLabelList(7, "moss", engine::ccc3(255, 255, 255), 1, 24, 0, false, true, 0,
                                                  0, 100, 40);
    engine::CCNode* owner = engine::CCNode::create();
    const unsigned int count = owner->retainCount();
    EXPECT_EQ(list->getOwner(), nullptr);
    list->setOwner(owner);
    EXPECT_EQ(list->getOwner(), owner);
    EXPECT_EQ(owner->retainCount(), count);
}

TEST_F(LabelRenderTest, AMarqueeEntersFromTheRightRestsAndScrollsToItsEnd)
{
    runScene();
    StringLabel* label = showMarqueeText("a long line of drifting words", 9, 20, 100, 100, 30, 20);
    ASSERT_NE(label, nullptr);
    const float w = label->getContentSize().width;
    ASSERT_GT(w, 100.0f);
    EXPECT_EQ(GameLayer::shared()->getLayer(9)->getClipRect().size.width, 100.0f);
    const float home = label->getPosition().x;
    frames(1);
    EXPECT_GT(label->getPosition().x, home + 90.0f);
    frames(91);  // past the 1.5 s entry
    EXPECT_FLOAT_EQ(label->getPosition().x, home);
    frames(170);  // resting within the 3 s
    EXPECT_FLOAT_EQ(label->getPosition().x, home);
    frames(10 + static_cast<int>(w * 0.05f * 60.0f) + 10);  // the scroll at 20 points a second
    EXPECT_NEAR(label->getPosition().x, home + 100.0f - w, 0.5f);
}
