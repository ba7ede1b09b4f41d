// Edit boxes driven through the stand-in text field: opening, the length limit, the
// reported events, the at-rest labels, the keyboard traits and where the field is placed.

#include "tests/extensions/edit_box/EditBoxTestSupport.h"

#include "engine/label_nodes/CCLabelTTF.h"

using namespace engine;
using namespace engine::extension;
using namespace editboxtest;

namespace {

const std::string kEmoji = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
const std::string kDot = "\xE2\x97\x8F";        // "●"

} // namespace

TEST_F(EditBoxTest, ATapOpensTheFieldOverTheBoxAndReturnEndsTheEdit)
{
    CCEditBox* b = box(0, 0, CCSize(200, 30));
    CustomUITextField* f = field(b);
    EXPECT_TRUE(f->isHidden());
    // The box's top-left corner, in the field's terms (y down).
    EXPECT_FLOAT_EQ(f->frame().origin.x, 0);
    EXPECT_FLOAT_EQ(f->frame().origin.y, 480 - 30);
    EXPECT_TRUE(f->frame().size.equals(CCSize(200, 30)));
    EXPECT_EQ(f->delegate(), impl(b)->getSystemControl());

    tapBox(b);
    EXPECT_FALSE(f->isHidden());
    EXPECT_TRUE(f->isFirstResponder());
    EXPECT_EQ(f->superview(), view);
    EXPECT_TRUE(view->isKeyboardOpening());
    EXPECT_TRUE(b->getEditBoxImpl()->isEditing());
    EXPECT_FALSE(impl(b)->getPlaceholderLabel()->isVisible());

    EXPECT_TRUE(f->typeText("hi"));
    f->pressReturn();
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"begin", "change h", "change hi", "end", "return"}));
    EXPECT_EQ(delegate.boxes.front(), b);
    EXPECT_STREQ(b->getText(), "hi");  // return inserted nothing
    EXPECT_FALSE(f->isFirstResponder());
    EXPECT_FALSE(view->isKeyboardOpening());
    EXPECT_FALSE(b->getEditBoxImpl()->isEditing());
    EXPECT_TRUE(f->isHidden());
    EXPECT_TRUE(impl(b)->getLabel()->isVisible());
    EXPECT_STREQ(impl(b)->getLabel()->getString(), "hi");
    // The field stays on the view until the box leaves the scene.
    EXPECT_EQ(f->superview(), view);
    b->removeFromParentAndCleanup(true);
    EXPECT_EQ(f->superview(), nullptr);
}

TEST_F(EditBoxTest, ADragOutBeforeLiftingDoesNotOpenTheBox)
{
    CCEditBox* b = box(50, 100);
    finger.began(150, 365);
    finger.moved(150, 200);
    finger.ended(150, 200);
    EXPECT_FALSE(field(b)->isFirstResponder());
    EXPECT_TRUE(field(b)->isHidden());
    EXPECT_TRUE(delegate.calls.empty());
}

TEST_F(EditBoxTest, TheMaximumLengthCountsUtf16Units)
{
    CCEditBox* b = box(0, 0);
    CustomUITextField* f = field(b);
    tapBox(b);
    struct Case {
        int maxLength;
        std::string start;
        const char* how;  // "type", "paste" or "replace"
        std::string text;
        bool allowed;
        std::string after;
    } cases[] = {
        {5, "abc", "paste", "de", true, "abcde"},
        {5, "abc", "paste", "def", false, "abc"},
        {5, "abc", "type", "def", false, "abcde"},  // one key at a time: the third is refused
        {5, "abc", "replace", "wxyz", true, "awxyz"},
        {5, "abcd", "paste", "xy", false, "abcd"},
        {5, "abcd", "replace", "xy", true, "axyd"},
        {-1, "abc", "paste", std::string(300, 'z'), true, "abc" + std::string(300, 'z')},
        {3, "a", "paste", kEmoji, true, "a" + kEmoji},
        {2, "a", "paste", kEmoji, false, "a"},
    };
    for (const Case& c : cases) {
        b->setMaxLength(c.maxLength);
        f->setText(c.start);
        bool allowed = false;
        if (std::string(c.how) == "type")
            allowed = f->typeText(c.text);
        else if (std::string(c.how) == "paste")
            allowed = f->paste(c.text);
        else
            allowed = f->replaceRange(1, 2, c.text);
        EXPECT_EQ(allowed, c.allowed) << c.maxLength << " " << c.start << " " << c.how << " " << c.text;
        EXPECT_EQ(f->text(), c.after) << c.maxLength << " " << c.start << " " << c.how;
    }
    EXPECT_EQ(CustomUITextField::utf16Length(kEmoji), 2u);
    EXPECT_EQ(b->getMaxLength(), 2);
}

TEST_F(EditBoxTest, TheLabelsShowTextPlaceholderOrDotsAtRest)
{
    CCEditBox* b = box(0, 0);
    CCLabelTTF* label = impl(b)->getLabel();
    CCLabelTTF* placeholder = impl(b)->getPlaceholderLabel();
    b->setPlaceHolder("name");
    EXPECT_STREQ(placeholder->getString(), "name");
    EXPECT_EQ(field(b)->placeholder(), "name");
    EXPECT_TRUE(placeholder->isVisible());
    EXPECT_FALSE(label->isVisible());

    b->setText("word");
    EXPECT_TRUE(label->isVisible());
    EXPECT_FALSE(placeholder->isVisible());
    b->setText("");
    EXPECT_FALSE(label->isVisible());
    EXPECT_TRUE(placeholder->isVisible());
    EXPECT_STREQ(b->getText(), "");

    // Variation selectors cannot be shown: an emoji keeps its face, the selector becomes "?".
    b->setText((kEmoji + "\xEF\xB8\x8F" + "x\xEF\xB7\xBE").c_str());
    EXPECT_EQ(std::string(b->getText()), kEmoji + "?x?");
    EXPECT_EQ(std::string(label->getString()), kEmoji + "?x?");
    b->setText(nullptr);
    EXPECT_EQ(std::string(b->getText()), kEmoji + "?x?");

    // Secure entry: a dot per byte, and a later flag does not take it back.
    b->setInputFlag(kEditBoxInputFlagPassword);
    b->setInputFlag(kEditBoxInputFlagInitialCapsSentence);
    EXPECT_TRUE(field(b)->isSecureTextEntry());
    EXPECT_EQ(field(b)->autocapitalizationType(), 2);
    b->setText("ab");
    EXPECT_EQ(std::string(label->getString()), kDot + kDot);
    b->setText("\xC3\xA9");  // one two-byte character
    EXPECT_EQ(std::string(label->getString()), kDot + kDot);
    EXPECT_STREQ(b->getText(), "\xC3\xA9");
}

TEST_F(EditBoxTest, TheFontIsForwardedOnlyWithBothNameAndSize)
{
    CCEditBox* b = box(0, 0, CCSize(200, 30));
    CustomUITextField* f = field(b);
    // At first the system font's face at two thirds of the box height.
    EXPECT_EQ(f->fontName(), CustomUITextField::systemFontName());
    EXPECT_FLOAT_EQ(f->fontSize(), 20);

    b->setFontSize(14);
    EXPECT_FLOAT_EQ(f->fontSize(), 20);
    b->setFontName("DejaVu Sans");
    EXPECT_FALSE(f->usesSystemFont());
    EXPECT_EQ(f->fontName(), "DejaVu Sans");
    EXPECT_FLOAT_EQ(f->fontSize(), 14);
    EXPECT_FLOAT_EQ(impl(b)->getLabel()->getFontSize(), 14);

    // An unknown name falls back to the system font; the labels keep the name.
    b->setFont("No Such Face Anywhere", 16);
    EXPECT_TRUE(f->usesSystemFont());
    EXPECT_FLOAT_EQ(f->fontSize(), 16);
    EXPECT_STREQ(impl(b)->getLabel()->getFontName(), "No Such Face Anywhere");

    // A null name still stores the size for the next name.
    b->setFont(nullptr, 11);
    EXPECT_FLOAT_EQ(f->fontSize(), 16);
    b->setFontName("DejaVu Sans");
    EXPECT_FLOAT_EQ(f->fontSize(), 11);

    // Placeholder fonts wait for both as well, and the platform keeps its own.
    b->setPlaceholderFontName("DejaVu Sans");
    b->setPlaceholderFontColor(ccColor3B{1, 2, 3});
    EXPECT_EQ(impl(b)->getPlaceholderLabel()->getColor().b, 3);
    b->setFontColor(ccColor3B{255, 0, 51});
    EXPECT_EQ(f->textColor(), (UIColor{1, 0, 0.2f, 1}));
    EXPECT_EQ(impl(b)->getLabel()->getColor().b, 51);
}

TEST_F(EditBoxTest, InputModesAndReturnTypesBecomeThePlatformsNumbers)
{
    CCEditBox* b = box(0, 0);
    CustomUITextField* f = field(b);
    const std::pair<EditBoxInputMode, int> modes[] = {
        {kEditBoxInputModeAny, 0},   {kEditBoxInputModeEmailAddress, 7}, {kEditBoxInputModeNumeric, 2},
        {kEditBoxInputModePhoneNumber, 5}, {kEditBoxInputModeUrl, 3},    {kEditBoxInputModeDecimal, 8},
        {kEditBoxInputModeSingleLine, 0},
    };
    for (const auto& m : modes) {
        b->setInputMode(m.first);
        EXPECT_EQ(f->keyboardType(), m.second) << m.first;
    }
    const std::pair<int, int> keys[] = {{1, 9}, {2, 7}, {3, 6}, {4, 1}, {0, 1}, {7, 0}};
    for (const auto& k : keys) {
        b->setReturnType(static_cast<KeyboardReturnType>(k.first));
        EXPECT_EQ(f->returnKeyType(), k.second) << k.first;
    }
    b->setInputFlag(kEditBoxInputFlagSensitive);
    EXPECT_EQ(f->autocorrectionType(), 1);
    b->setInputFlag(static_cast<EditBoxInputFlag>(9));
    EXPECT_EQ(f->autocorrectionType(), 1);
    EXPECT_FALSE(f->isSecureTextEntry());
}

TEST_F(EditBoxTest, OnlyTheEditedBoxLiftsTheViewAboveTheKeyboard)
{
    // The keyboard covers design y 0..216. Lowered by 4, this box overlaps it by 30.
    CCEditBox* covered = box(0, 190);
    CCEditBox* clear = box(0, 221);

    keyboard(engine::UIKeyboardWillShowNotification);
    EXPECT_FLOAT_EQ(view->frame().origin.y, 0);  // nobody is editing

    tapBox(clear);
    keyboard(engine::UIKeyboardWillShowNotification);
    keyboard(engine::UIKeyboardDidShowNotification);
    EXPECT_FLOAT_EQ(view->frame().origin.y, 0);
    keyboard(engine::UIKeyboardWillHideNotification);
    keyboard(engine::UIKeyboardDidHideNotification);
    field(clear)->resign();

    delegate.calls.clear();
    tapBox(covered);
    keyboard(engine::UIKeyboardWillShowNotification);
    EXPECT_FLOAT_EQ(covered->getAdjustHeight(), 30);
    EXPECT_FLOAT_EQ(view->frame().origin.y, -30);  // the view moves up the screen
    EXPECT_FLOAT_EQ(view->lastAnimationDuration(), 0.25f);
    keyboard(engine::UIKeyboardDidShowNotification);

    // A tap on the game while the keyboard is up only closes it.
    view->touchesBegan({engine::UITouch{1, CCPoint(10, 10), false, 0}});
    EXPECT_FALSE(field(covered)->isFirstResponder());
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"begin", "end", "return"}));
    keyboard(engine::UIKeyboardWillHideNotification);
    EXPECT_FLOAT_EQ(view->frame().origin.y, 0);
}

TEST_F(EditBoxTest, ASecondBoxTappedWhileTheKeyboardIsUpReplaysItsShowNextTurn)
{
    CCEditBox* first = box(0, 300);
    CCEditBox* second = box(0, 190);
    tapBox(first);
    keyboard(engine::UIKeyboardWillShowNotification);
    keyboard(engine::UIKeyboardDidShowNotification);
    EXPECT_FLOAT_EQ(view->frame().origin.y, 0);

    delegate.calls.clear();
    delegate.boxes.clear();
    tapBox(second);
    EXPECT_TRUE(field(second)->isFirstResponder());
    EXPECT_FALSE(field(first)->isFirstResponder());
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"begin", "end", "return"}));
    EXPECT_EQ(delegate.boxes[0], second);
    EXPECT_EQ(delegate.boxes[1], first);
    EXPECT_FLOAT_EQ(view->frame().origin.y, 0);

    EXPECT_EQ(MainRunLoop::drain(), 1);
    EXPECT_FLOAT_EQ(view->frame().origin.y, -30);
}

TEST_F(EditBoxTest, ANarrowBoxClipsItsTextOnTheRight)
{
    CCEditBox* b = box(0, 0, CCSize(40, 30));
    b->setFontColor(ccColor3B{255, 255, 255});
    b->setText("wwwwwwwwwwwwwwww");
    CCLabelTTF* label = impl(b)->getLabel();
    EXPECT_FLOAT_EQ(label->getTextureRect().size.width, 30);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 30);
    EXPECT_FLOAT_EQ(label->getScaleX(), 1.0f);

    CCDirector::sharedDirector()->drawScene();
    const std::vector<unsigned char> pixels = view->readFramePixels();
    ASSERT_EQ(pixels.size(), 320u * 480u * 4u);
    int inside = 0, beyond = 0;
    for (int y = 480 - 30; y < 480; ++y)
        for (int x = 0; x < 100; ++x) {
            const unsigned char* p = &pixels[(size_t(y) * 320 + x) * 4];
            const bool lit = p[0] > 64;
            (x < 35 ? inside : beyond) += lit;
        }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(beyond, 0);
}

TEST_F(EditBoxTest, PressedAndDisabledBackgroundsBelongToTheirStates)
{
    CCScale9Sprite* normal = CCScale9Sprite::create();
    CCScale9Sprite* pressed = CCScale9Sprite::create();
    CCScale9Sprite* disabled = CCScale9Sprite::create();
    CCEditBox* b = CCEditBox::create(CCSize(120, 40), normal, pressed, disabled);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getBackgroundSpriteForState(CCControlStateNormal), normal);
    EXPECT_EQ(b->getBackgroundSpriteForState(CCControlStateHighlighted), pressed);
    EXPECT_EQ(b->getBackgroundSpriteForState(CCControlStateDisabled), disabled);
    EXPECT_TRUE(pressed->getContentSize().equals(CCSize(120, 40)));
    EXPECT_FALSE(b->getZoomOnTouchDown());
    EXPECT_EQ(CCEditBox::create(CCSize(10, 10), nullptr), nullptr);
}

TEST_F(EditBoxTest, ABoxDestroyedWhileEditingTellsNobody)
{
    // Leaving the scene closes the keyboard the usual way.
    CCEditBox* b = box(0, 0);
    tapBox(b);
    delegate.calls.clear();
    b->removeFromParentAndCleanup(true);
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"end", "return"}));

    // A box freed while its field still has the keyboard ends the edit silently.
    CCEditBox* owned = new CCEditBox();
    ASSERT_TRUE(owned->initWithSizeAndBackgroundSprite(CCSize(100, 30), CCScale9Sprite::create()));
    owned->setDelegate(&delegate);
    owned->touchDownAction(nullptr, CCControlEventTouchUpInside);
    ASSERT_TRUE(field(owned)->isFirstResponder());
    delegate.calls.clear();
    owned->release();
    EXPECT_TRUE(delegate.calls.empty());
    EXPECT_EQ(CustomUITextField::currentFirstResponder(), nullptr);
}

namespace {

// Closes the popup the box sits in from one of its hooks: the box leaves the scene, which
// was its only owner.
class ClosingDelegate : public editboxtest::RecordingDelegate {
public:
    void editBoxEditingDidEnd(CCEditBox* box) override
    {
        RecordingDelegate::editBoxEditingDidEnd(box);
        if (closeOn == "end")
            box->removeFromParentAndCleanup(true);
    }
    void editBoxReturn(CCEditBox* box) override
    {
        RecordingDelegate::editBoxReturn(box);
        if (closeOn == "return")
            box->removeFromParentAndCleanup(true);
    }
    std::string closeOn;
};

} // namespace

TEST_F(EditBoxTest, AHookThatClosesTheBoxLetsTheEndOfTheEditFinish)
{
    for (const char* closeOn : {"end", "return"}) {
        ClosingDelegate closing;
        closing.closeOn = closeOn;
        auto* b = new CCEditBox();
        ASSERT_TRUE(b->initWithSizeAndBackgroundSprite(CCSize(200, 30), CCScale9Sprite::create()));
        b->setDelegate(&closing);
        scene->addChild(b);
        b->release();  // the scene owns it now
        b->touchDownAction(nullptr, CCControlEventTouchUpInside);
        CustomUITextField* f = field(b);
        ASSERT_TRUE(f->isFirstResponder());
        ASSERT_TRUE(f->typeText("x"));
        closing.calls.clear();
        f->retain();  // to ask it afterwards
        f->pressReturn();
        EXPECT_EQ(closing.calls, (std::vector<std::string>{"end", "return"})) << closeOn;
        EXPECT_FALSE(f->isFirstResponder()) << closeOn;
        EXPECT_EQ(CustomUITextField::currentFirstResponder(), nullptr) << closeOn;
        EXPECT_EQ(scene->getChildrenCount(), 0u) << closeOn;
        f->release();
    }
}
