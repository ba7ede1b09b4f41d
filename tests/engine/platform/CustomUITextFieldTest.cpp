// The platform text field stand-in: changes offered to the delegate in UTF-16 units, one
// first responder at a time, editing-changed targets.

#include "engine/CCAutoreleasePool.h"
#include "engine/platform/CustomUITextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class Asker : public CustomUITextFieldDelegate {
public:
    bool textFieldShouldBeginEditing(CustomUITextField*) override { return log.push_back("begin?"), allowBegin; }
    bool textFieldShouldEndEditing(CustomUITextField*) override { return log.push_back("end?"), allowEnd; }
    bool textFieldShouldReturn(CustomUITextField*) override { return log.push_back("return?"), true; }
    bool textFieldShouldChangeCharactersInRange(CustomUITextField*, size_t location, size_t length,
                                                const std::string& replacement) override
    {
        log.push_back("change " + std::to_string(location) + "+" + std::to_string(length) + " " + replacement);
        return allowChange;
    }
    bool allowBegin = true, allowEnd = true, allowChange = true;
    std::vector<std::string> log;
};

// A surface view stand-in is not needed: a field only needs some superview to take the
// keyboard, which the view tells it through the subview hook.
class CustomUITextFieldTest : public ::testing::Test {
protected:
    void SetUp() override { CCPoolManager::sharedPoolManager()->push(); }
    void TearDown() override { CCPoolManager::sharedPoolManager()->pop(); }

    CustomUITextField* shownField(Asker* asker)
    {
        CustomUITextField* f = CustomUITextField::create(CCRect(0, 0, 100, 20));
        f->setDelegate(asker);
        f->didMoveToSuperview(reinterpret_cast<EAGLView*>(&fakeSuperview));
        return f;
    }
    int fakeSuperview = 0;
};

} // namespace

TEST_F(CustomUITextFieldTest, ChangesAreAskedForInUtf16UnitsAndOnlyWhileEditing)
{
    Asker asker;
    CustomUITextField* f = shownField(&asker);
    int changed = 0;
    f->addTarget([&] { ++changed; }, CustomUITextField::UIControlEventEditingChanged);
    EXPECT_FALSE(f->typeText("x"));  // not first responder yet
    ASSERT_TRUE(f->becomeFirstResponder());

    const std::string emoji = "\xF0\x9F\x98\x80";
    EXPECT_TRUE(f->typeText("a" + emoji));
    EXPECT_EQ(f->length(), 3u);
    EXPECT_TRUE(f->deleteBackward());  // the whole pair goes
    EXPECT_EQ(f->text(), "a");
    EXPECT_FALSE(f->replaceRange(2, 0, "z"));  // past the end: not even asked
    EXPECT_FALSE(f->paste("\xC3"));            // not UTF-8
    asker.allowChange = false;
    EXPECT_FALSE(f->paste("b"));
    EXPECT_EQ(f->text(), "a");
    EXPECT_EQ(changed, 3);
    EXPECT_EQ(asker.log, (std::vector<std::string>{"begin?", "change 0+0 a", "change 1+0 " + emoji,
                                                   "change 1+2 ", "change 1+0 b"}));
    f->pressReturn();
    EXPECT_EQ(asker.log.back(), "return?");
    EXPECT_EQ(f->text(), "a");
    f->didMoveToSuperview(nullptr);
}

TEST_F(CustomUITextFieldTest, OneFirstResponderAtATimeWithConsent)
{
    Asker first, second;
    CustomUITextField* a = shownField(&first);
    CustomUITextField* b = shownField(&second);
    CustomUITextField* detached = CustomUITextField::create(CCRect());
    EXPECT_FALSE(detached->becomeFirstResponder());

    ASSERT_TRUE(a->becomeFirstResponder());
    first.allowEnd = false;
    EXPECT_FALSE(b->becomeFirstResponder());
    EXPECT_TRUE(a->isFirstResponder());
    first.allowEnd = true;
    EXPECT_TRUE(b->becomeFirstResponder());
    EXPECT_FALSE(a->isFirstResponder());
    EXPECT_EQ(CustomUITextField::currentFirstResponder(), b);

    second.allowEnd = false;
    EXPECT_FALSE(b->resign());
    second.allowEnd = true;
    EXPECT_TRUE(b->resign());
    EXPECT_EQ(CustomUITextField::currentFirstResponder(), nullptr);
    second.allowBegin = false;
    EXPECT_FALSE(b->becomeFirstResponder());
    a->didMoveToSuperview(nullptr);
    b->didMoveToSuperview(nullptr);
}
