// Labels, text fields and rich text: length limits and masks on typed and set text, events on
// the frame after the keyboard acts, touch areas, fonts set late, and line wrapping.

#include "tests/extensions/widgets/WidgetTestSupport.h"

#include "engine/CCArray.h"
#include "engine/label_nodes/CCLabelBMFont.h"
#include "engine/label_nodes/CCLabelTTF.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/text_input_node/CCIMEDispatcher.h"
#include "extensions/GUI/widgets/Label.h"
#include "extensions/GUI/widgets/LabelAtlas.h"
#include "extensions/GUI/widgets/LabelBMFont.h"
#include "extensions/GUI/widgets/RichText.h"
#include "extensions/GUI/widgets/TextField.h"

#include <algorithm>
#include <cstring>
#include <fstream>

using namespace engine;
using namespace engine::ui;
using namespace widgettest;

namespace {

class FieldEvents : public CCObject {
public:
    void onField(CCObject*, TextFieldEventType type) { events.push_back(int(type)); }
    std::vector<int> events;
};

class TextWidgetsTest : public ImageWidgetTest {
protected:
    void SetUp() override
    {
        ImageWidgetTest::SetUp();
        listener = new FieldEvents();
        listener->autorelease();
    }
    TextField* field()
    {
        TextField* f = TextField::create();
        f->setPosition(CCPoint(32, 32));
        f->addEventListenerTextField(listener, textfieldeventselector(FieldEvents::onField));
        scene->addChild(f);
        return f;
    }
    static void type(const char* text) { CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(text, int(std::strlen(text))); }
    // What the text node shows, which differs from its input text when masked.
    static std::string shown(TextField* f) { return f->getTextFieldRenderer()->CCLabelTTF::getString(); }
    FieldEvents* listener = nullptr;
};

TEST_F(TextWidgetsTest, SetTextLimitCountsBothTextsAndCutsTheNewOne)
{
    TextField* f = field();
    EXPECT_STREQ(f->getPlaceHolder(), "input words here");
    EXPECT_EQ(f->getTextFieldRenderer()->getFontSize(), 20.0f);
    f->setMaxLengthEnabled(true);
    f->setMaxLength(5);
    struct Case { const char* current; const char* set; const char* kept; };
    for (Case c : {Case{"abc", "defgh", "defgh"}, Case{"abc", "defghij", "defgh"},
                   Case{"", "\xC3\xA4\xC3\xB6\xC3\xBCxyz", "\xC3\xA4\xC3\xB6\xC3\xBCxy"},
                   Case{"", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE6\x96\x87\xE5\xAD\x97\xE5\x88\x97",
                        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE6\x96\x87\xE5\xAD\x97"}}) {
        f->setMaxLengthEnabled(false);
        f->setText(c.current);
        f->setMaxLengthEnabled(true);
        f->setText(c.set);
        EXPECT_STREQ(f->getStringValue(), c.kept) << c.set;
    }
}

TEST_F(TextWidgetsTest, KeyboardEventsArriveOnTheNextFrame)
{
    TextField* f = field();
    f->setMaxLengthEnabled(true);
    f->setMaxLength(2);
    f->onTouchBegan(touchAt(32, 32));
    EXPECT_TRUE(listener->events.empty());
    frame();
    EXPECT_EQ(listener->events, (std::vector<int>{TextFieldEventAttachWithIME}));

    type("abc");
    EXPECT_STREQ(f->getStringValue(), "ab");
    EXPECT_EQ(listener->events.size(), 1u);
    frame();
    EXPECT_EQ(listener->events.back(), TextFieldEventInsertText);
    type("d");  // full: nothing, and no event
    frame();
    EXPECT_STREQ(f->getStringValue(), "ab");
    EXPECT_EQ(listener->events.size(), 2u);

    type("\n");  // return closes the keyboard even when full
    EXPECT_EQ(listener->events.size(), 2u);
    frame();
    EXPECT_EQ(listener->events.back(), TextFieldEventDetachWithIME);
    EXPECT_STREQ(f->getStringValue(), "ab");

    f->getTextFieldRenderer()->attachWithIME();
    CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
    EXPECT_STREQ(f->getStringValue(), "a");
    frame();
    EXPECT_EQ(listener->events, (std::vector<int>{0, 2, 1, 0, 3}));
    f->didNotSelectSelf();
}

TEST_F(TextWidgetsTest, MaskShowsStarsWhileTheTextStaysTyped)
{
    TextField* f = field();
    f->setPasswordEnabled(true);
    f->onTouchBegan(touchAt(32, 32));
    type("ab");
    type("c");
    EXPECT_STREQ(f->getStringValue(), "abc");
    EXPECT_EQ(shown(f), "***");
    for (const char* refused : {"ab", " ", "\x7f", ""}) {
        f->setPasswordStyleText(refused);
        EXPECT_EQ(shown(f), "***") << int(refused[0]);
    }
    f->setPasswordStyleText("#");
    EXPECT_EQ(shown(f), "###");
    EXPECT_STREQ(f->getStringValue(), "abc");
    f->didNotSelectSelf();
}

TEST_F(TextWidgetsTest, TouchAreaReplacesTheTextSizeInTheHitTest)
{
    useScreen(640, 64);
    TextField* f = field();
    f->setPosition(CCPoint(300, 32));
    f->setText("ab");
    const CCPoint right(390, 32);  // 90 points right of the anchor
    EXPECT_FALSE(f->hitTest(right));
    f->setTouchAreaEnabled(true);
    f->setTouchSize(CCSize(200, 60));
    EXPECT_TRUE(f->hitTest(right));
    EXPECT_TRUE(f->hitTest(CCPoint(400, 62)));   // edges count
    EXPECT_FALSE(f->hitTest(CCPoint(401, 32)));
}

TEST_F(TextWidgetsTest, LabelFitsItsTextOrItsSize)
{
    Label* label = Label::create();
    label->setText("word");
    const CCSize natural = label->getSize();
    EXPECT_GT(natural.width, 0.0f);
    label->setIgnoreSize(false);
    label->setSize(CCSize(natural.width * 2, natural.height));
    EXPECT_FLOAT_EQ(label->getLabelRenderer()->getScaleX(), 2.0f);
    label->setTouchScaleChangeEnabled(true);
    label->setBright(true);
    label->onTouchBegan(touchAt(label->getPositionX(), label->getPositionY()));
    label->onPressStatePressed();
    EXPECT_FLOAT_EQ(label->getLabelRenderer()->getScaleX(), 2.5f);
}

TEST_F(TextWidgetsTest, BitmapFontLabelShowsTextGivenBeforeItsFont)
{
    writeImage("glyphs.png", 64, 64, kGreen);
    std::ofstream(res.file("g.fnt")) << "common lineHeight=20 base=16 scaleW=64 scaleH=64 pages=1\n"
                                        "page id=0 file=\"glyphs.png\"\n"
                                        "char id=65 x=0 y=0 width=10 height=12 xoffset=0 yoffset=0 xadvance=11 page=0\n";
    LabelBMFont* label = LabelBMFont::create();
    label->setText("AAA");
    EXPECT_STREQ(label->getStringValue(), "AAA");
    label->setFntFile("");
    label->setFntFile("g.fnt");
    EXPECT_STREQ(label->getLabelRenderer()->getString(), "AAA");
    EXPECT_GT(label->getSize().width, 30.0f);
    label->setPosition(CCPoint(32, 32));
    scene->addChild(label);
    EXPECT_EQ(at(render(scene), 32, 32), kGreen);
}

TEST_F(TextWidgetsTest, AtlasLabelDrawsOnlyWithAMapAndFitsItsText)
{
    LabelAtlas* label = LabelAtlas::create();
    label->setPosition(CCPoint(32, 32));
    scene->addChild(label);
    EXPECT_EQ(at(render(scene), 32, 32), kBlack);  // no map yet: nothing drawn

    writeImage("digits.png", 40, 8, kBlue);
    label->setProperty("123", "digits.png", 8, 8, "0");
    EXPECT_FLOAT_EQ(label->getSize().width, 24.0f);
    std::vector<uint8_t> f = render(scene);
    EXPECT_EQ(at(f, 21, 32), kBlue);
    EXPECT_EQ(at(f, 42, 32), kBlue);
    EXPECT_EQ(at(f, 45, 32), kBlack);
    label->setStringValue("1");
    EXPECT_FLOAT_EQ(label->getSize().width, 8.0f);
    EXPECT_STREQ(label->getStringValue(), "1");
}

// ---- rich text ------------------------------------------------------------------------

class RichTextTest : public ImageWidgetTest {
protected:
    RichText* richText(float width, bool ignore = false)
    {
        RichText* text = RichText::create();
        text->setIgnoreSize(ignore);
        text->setSize(CCSize(width, 100));
        return text;
    }
    static RichElementText* run(const char* text)
    {
        return RichElementText::create(0, ccColor3B{255, 255, 255}, 255, text, "Thonburi", 20);
    }
    static float widthOf(const char* text) { return CCLabelTTF::create(text, "Thonburi", 20)->getContentSize().width; }
    // The renderers line by line (tag / 10), in order.
    static std::vector<std::vector<CCNode*>> lines(RichText* text)
    {
        std::vector<std::vector<CCNode*>> out;
        CCArray* children = text->getRenderersContainer()->getChildren();
        for (unsigned int i = 0; children && i < children->count(); ++i) {
            auto* node = static_cast<CCNode*>(children->objectAtIndex(i));
            const size_t line = size_t(node->getTag() / 10);
            out.resize(std::max(out.size(), line + 1));
            out[line].push_back(node);
        }
        return out;
    }
    static std::string textOf(CCNode* node)
    {
        auto* label = dynamic_cast<CCLabelTTF*>(node);
        return label ? label->getString() : std::string();
    }
};

TEST_F(RichTextTest, LongTextWrapsAtAboutTheShareThatFits)
{
    const char* words = "abcdefghijklmnopqrstuvwxy";  // 25 characters
    const float full = widthOf(words);
    RichText* text = richText(full * 0.4f);
    text->pushBackElement(run(words));
    EXPECT_EQ(text->getRenderersContainer()->getChildrenCount(), 0u);  // only at the next draw
    text->visit();
    auto got = lines(text);
    ASSERT_GE(got.size(), 3u);
    const size_t first = textOf(got[0][0]).size();
    EXPECT_GE(first, 9u);
    EXPECT_LE(first, 10u);
    std::string joined;
    for (auto& line : got)
        for (CCNode* n : line)
            joined += textOf(n);
    EXPECT_EQ(joined, words);
    EXPECT_GT(got[0][0]->getPositionY(), got[1][0]->getPositionY());
}

TEST_F(RichTextTest, MultiByteTextSplitsBetweenCharactersAndNarrowLinesEnd)
{
    // Nine three-byte characters.
    const std::string kana = "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A"
                             "\xE3\x81\x8B\xE3\x81\x8D\xE3\x81\x8F\xE3\x81\x91";
    for (float width : {widthOf(kana.c_str()) * 0.35f, 1.0f}) {
        RichText* text = richText(width);
        text->pushBackElement(run(kana.c_str()));
        text->formatText();
        std::string joined;
        for (auto& line : lines(text))
            for (CCNode* n : line) {
                const std::string part = textOf(n);
                EXPECT_EQ(part.size() % 3, 0u) << width;
                EXPECT_FALSE(part.empty());
                joined += part;
            }
        EXPECT_EQ(joined, kana) << width;
    }
    // A line narrower than any character takes one character per line.
    RichText* text = richText(1.0f);
    text->pushBackElement(run(kana.c_str()));
    text->formatText();
    EXPECT_EQ(lines(text).size(), 9u);
}

TEST_F(RichTextTest, ImagesMoveToANewLineWhenTheyDoNotFit)
{
    writeImage("wide.png", 30, 10, kRed);
    writeImage("huge.png", 80, 10, kBlue);
    RichText* text = richText(50);
    const ccColor3B white{255, 255, 255};
    text->pushBackElement(RichElementImage::create(1, white, 255, "wide.png"));
    text->pushBackElement(RichElementImage::create(2, white, 255, "missing.png"));  // places nothing
    text->pushBackElement(RichElementImage::create(3, white, 255, "wide.png"));
    text->pushBackElement(RichElementImage::create(4, white, 255, "huge.png"));
    text->formatText();
    auto got = lines(text);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].size(), 1u);
    EXPECT_EQ(got[1].size(), 1u);
    EXPECT_EQ(got[2].size(), 1u);
    EXPECT_FLOAT_EQ(got[2][0]->getContentSize().width, 80.0f);

    text->setIgnoreSize(true);  // nothing wraps
    text->formatText();
    got = lines(text);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].size(), 3u);
    EXPECT_FLOAT_EQ(text->getSize().width, 140.0f);
    EXPECT_FLOAT_EQ(got[0][2]->getPositionX(), 60.0f);
}

TEST_F(RichTextTest, CustomNodeIsDrawnAtTheTopLeft)
{
    writeImage("dot.png", 8, 8, RGBA{255, 255, 255, 255});
    RichText* text = richText(64);
    text->setSize(CCSize(64, 40));
    auto* node = CCSprite::create("dot.png");
    text->pushBackElement(RichElementCustomNode::create(0, ccColor3B{0, 255, 0}, 255, node));
    text->setPosition(CCPoint(32, 32));
    scene->addChild(text);
    std::vector<uint8_t> f = render(scene);
    // The first line starts at the top left of the 64 x 40 box centred on (32, 32), and a
    // custom node keeps its own colour.
    EXPECT_EQ(at(f, 3, 48), (RGBA{255, 255, 255, 255}));
    EXPECT_EQ(at(f, 12, 48), kBlack);
    EXPECT_EQ(at(f, 3, 40), kBlack);
}

} // namespace
