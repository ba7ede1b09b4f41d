// The text field through injected keyboard events: typing, backspace over multi-byte
// characters, the placeholder, return closing the keyboard, vetoes, secure entry and the
// placeholder's colour on screen.

#include "engine/text_input_node/CCTextFieldTTF.h"

#include "engine/text_input_node/CCIMEDispatcher.h"
#include "tests/engine/sprites/SpriteTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace spritetest;

namespace {

class TextFieldTest : public SpriteTest {
protected:
    void SetUp() override
    {
        SpriteTest::SetUp();
        field = CCTextFieldTTF::textFieldWithPlaceHolder("name", "DejaVu Sans", 17);
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->attachWithIME());
    }
    void type(const std::string& text) { ime()->dispatchInsertText(text.data(), int(text.size())); }
    static void backspace() { ime()->dispatchDeleteBackward(); }
    static CCIMEDispatcher* ime() { return CCIMEDispatcher::sharedDispatcher(); }
    // What the label shows.
    std::string shown() { return field->CCLabelTTF::getString(); }

    CCTextFieldTTF* field = nullptr;
};

struct Recorder : CCTextFieldDelegate {
    bool vetoInsert = false, vetoDelete = false, vetoDraw = false;
    std::vector<std::string> inserted, deleted;
    bool onTextFieldInsertText(CCTextFieldTTF*, const char* text, int length) override
    {
        inserted.emplace_back(text, size_t(length));
        return vetoInsert;
    }
    bool onTextFieldDeleteBackward(CCTextFieldTTF*, const char* text, int length) override
    {
        deleted.emplace_back(text, size_t(length));
        return vetoDelete;
    }
    bool onDraw(CCTextFieldTTF*) override { return vetoDraw; }
};

TEST_F(TextFieldTest, TypingAndBackspaceWorkInCharacters)
{
    EXPECT_EQ(shown(), "name");
    type("a");
    type("b");
    backspace();
    EXPECT_STREQ(field->getString(), "a");
    EXPECT_EQ(field->getCharCount(), 1);
    type("\xE2\x82\xAC"); // the euro sign, three bytes
    EXPECT_EQ(field->getCharCount(), 2);
    backspace();
    EXPECT_STREQ(field->getString(), "a") << "all three bytes go";
    backspace();
    EXPECT_STREQ(field->getString(), "");
    EXPECT_EQ(field->getCharCount(), 0);
    EXPECT_EQ(shown(), "name") << "the placeholder is back";
    backspace(); // nothing left: nothing happens
    EXPECT_STREQ(field->getContentText(), "");
}

TEST_F(TextFieldTest, ReturnInsertsWhatCameBeforeAndClosesTheKeyboard)
{
    type("abc\ndef");
    EXPECT_STREQ(field->getString(), "abc");
    EXPECT_EQ(ime()->getAttachedDelegate(), nullptr) << "detached";
    type("x");
    EXPECT_STREQ(field->getString(), "abc") << "a detached field takes no text";

    // A delegate vetoing the insertion also keeps the keyboard open.
    Recorder recorder;
    field->setDelegate(&recorder);
    ASSERT_TRUE(field->attachWithIME());
    recorder.vetoInsert = true;
    type("de\nf");
    EXPECT_STREQ(field->getString(), "abc");
    EXPECT_EQ(recorder.inserted, (std::vector<std::string>{"de"}));
    EXPECT_EQ(ime()->getAttachedDelegate(), field);

    // Allowed text, then the delegate hears the line feed and takes it.
    recorder.vetoInsert = false;
    type("d\n");
    EXPECT_STREQ(field->getString(), "abcd");
    EXPECT_EQ(recorder.inserted.back(), "\n");
    EXPECT_EQ(ime()->getAttachedDelegate(), nullptr) << "the delegate did not take the return";

    ASSERT_TRUE(field->attachWithIME());
    recorder.vetoDelete = true;
    backspace();
    EXPECT_STREQ(field->getString(), "abcd");
    EXPECT_EQ(recorder.deleted, (std::vector<std::string>{"d"}));
    field->setDelegate(nullptr);
}

TEST_F(TextFieldTest, SecureEntryShowsOneBulletPerByte)
{
    type("ab\xC3\xA9"); // two letters and a two-byte character
    EXPECT_EQ(field->getCharCount(), 3);
    field->setSecureTextEntry(true);
    const std::string bullet = "\xE2\x80\xA2";
    EXPECT_EQ(shown(), bullet + bullet + bullet + bullet);
    EXPECT_STREQ(field->getString(), "ab\xC3\xA9");
    field->setSecureTextEntry(false);
    EXPECT_EQ(shown(), "ab\xC3\xA9");
    field->setPlaceHolder("other");
    EXPECT_EQ(shown(), "ab\xC3\xA9") << "the placeholder shows only while empty";
}

TEST_F(TextFieldTest, ThePlaceholderDrawsInItsOwnColour)
{
    field->setAnchorPoint(CCPoint(0, 0));
    field->setColor(ccColor3B{255, 255, 255});
    field->setColorSpaceHolder(ccColor3B{0, 0, 255});
    std::vector<uint8_t> frame = render(field);
    int blue = 0, other = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const RGBA p = at(frame, x, y);
            blue += p.b > 200;
            other += p.r > 0 || p.g > 0;
        }
    EXPECT_GT(blue, 20);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(field->getColor().r, 255) << "the label's colour comes back after drawing";

    type("name");
    frame = render(field);
    int white = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) white += at(frame, x, y).r > 200;
    EXPECT_GT(white, 20);

    Recorder recorder;
    recorder.vetoDraw = true;
    field->setDelegate(&recorder);
    frame = render(field);
    int lit = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) lit += at(frame, x, y).r > 0;
    EXPECT_EQ(lit, 0) << "the delegate took the drawing";
    field->setDelegate(nullptr);
}

} // namespace
