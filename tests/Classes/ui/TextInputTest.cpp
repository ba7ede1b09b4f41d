// Input fields: the character-class filter byte for byte, the field's text bookkeeping through
// the edit-box callbacks, the touch routing that opens a field, and the input screen base's
// keyboard cover.

#include "Classes/app/InterfaceLayer.h"
#include "Classes/ui/EditBoxCommon.h"
#include "Classes/ui/EditBoxGameScene.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/RotateMenuList.h"
#include "Classes/ui/TextInputFilter.h"
#include "Classes/ui/TouchObject.h"
#include "engine/CCArray.h"
#include "engine/label_nodes/CCLabelTTF.h"
#include "extensions/GUI/CCControlExtension/CCScale9Sprite.h"
#include "tests/Classes/ui/LayerTestSupport.h"
#include "tests/extensions/edit_box/EditBoxTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FilterCase {
    std::string in;
    int max;
    int cls;
    std::string out;
};

TEST(TextInputFilter, KeepsEachClassByteForByte)
{
    const std::string bom = "\xEF\xBB\xBF";
    const std::vector<FilterCase> cases = {
        // class 2: ASCII digits only, the full-width three (U+FF13) is dropped
        {"12ab\xEF\xBC\x93" "4", 99, 2, "124"},
        // class 1 keeps letters, digits and the Japanese letters; class 3 only the ASCII ones
        {"Ab 1!\xE3\x81\x82\xE3\x82\xA2\xE6\xBC\xA2", 99, 1, "Ab1\xE3\x81\x82\xE3\x82\xA2\xE6\xBC\xA2"},
        {"Ab 1!\xE3\x81\x82\xE3\x82\xA2\xE6\xBC\xA2", 99, 3, "Ab1"},
        {"a,b:c", 99, 6, "abc"},
        {"a,b:c", 99, 4, "ab:c"},
        {"a,b:c", 99, 0, "a,b:c"},
        // an emoji and the ellipsis U+2026 go in every class
        {"x\xF0\x9F\x98\x80y\xE2\x80\xA6", 99, 0, "xy"},
        {"x\xF0\x9F\x98\x80y\xE2\x80\xA6", 99, 4, "xy"},
        {"x\xF0\x9F\x98\x80y\xE2\x80\xA6", 99, 5, "xy"},
        {"x\xF0\x9F\x98\x80y\xE2\x80\xA6", 99, 6, "xy"},
        {"x\xF0\x9F\x98\x80y\xE2\x80\xA6", 99, 1, "xy"},
        // other four-byte characters stay in the wide classes
        {"\xF0\xA0\x80\x8B", 99, 0, "\xF0\xA0\x80\x8B"},
        {"\xF0\xA0\x80\x8B", 99, 1, ""},
        // the maximum counts characters, not bytes; rejected ones do not count
        {"abcdef", 3, 0, "abc"},
        {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88", 3, 1, "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86"},
        {"a!b!c!d", 3, 3, "abc"},
        {"abc", 0, 0, ""},
        // a leading byte-order mark is skipped; a trailing partial sequence is dropped
        {bom + "ab", 99, 0, "ab"},
        {"ab\xE3\x81", 99, 0, "ab"},
        {"ab\xF0\xA0\x80", 99, 0, "ab"},
        {"ab\xC3", 99, 0, "ab"},
        // class 5: no punctuation and no space, but control characters and DEL pass
        {"a b.c\td\x7F" "e#", 99, 5, "abc\td\x7F" "e"},
        {"\xC3\xA9", 99, 5, "\xC3\xA9"},
        {"\xC3\xA9", 99, 1, ""},
        // the signs every class 1 to 5 drops
        {"#'*,<>a", 99, 4, "a"},
        {"#'*,<>a", 99, 0, "#'*,<>a"},
        {"\"#;a", 99, 6, "#a"},
        // ideographic space, comma, full stop: wide classes only; U+3003 never
        {"\xE3\x80\x80\xE3\x80\x82\xE3\x80\x83", 99, 0, "\xE3\x80\x80\xE3\x80\x82"},
        {"\xE3\x80\x80\xE3\x80\x82\xE3\x80\x83", 99, 1, ""},
        // U+3094 is dropped in classes 1 to 5, kept in 0 and 6; U+3100 never
        {"\xE3\x82\x94\xE3\x84\x80", 99, 0, "\xE3\x82\x94"},
        {"\xE3\x82\x94\xE3\x84\x80", 99, 4, ""},
        {"\xE3\x82\x94", 99, 6, "\xE3\x82\x94"},
        // U+2E80 and above in the wide classes only
        {"\xE2\xBA\x80", 99, 0, "\xE2\xBA\x80"},
        {"\xE2\xBA\x80", 99, 1, ""},
        // full-width A, a, half-width katakana; the full-width exclamation follows the base
        {"\xEF\xBC\xA1\xEF\xBD\x81\xEF\xBD\xB1\xEF\xBE\x9D\xEF\xBC\x81", 99, 1,
         "\xEF\xBC\xA1\xEF\xBD\x81\xEF\xBD\xB1\xEF\xBE\x9D"},
        {"\xEF\xBC\xA1\xEF\xBC\x81", 99, 0, "\xEF\xBC\xA1\xEF\xBC\x81"},
        {"\xEF\xBC\xA1", 99, 3, ""},
        // a stray continuation byte is one character of the wide classes
        {"a\x80" "b", 99, 0, "a\x80" "b"},
        {"a\x80" "b", 99, 3, "ab"},
        // variation selectors arrive as "?", which the wide classes keep
        {"a\xEF\xB8\x8F", 99, 0, "a?"},
        {"a\xEF\xB8\x8F", 99, 3, "a"},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(filterInputText(c.in, c.max, c.cls), c.out) << "class " << c.cls << " on \"" << c.in << "\"";
    EXPECT_EQ(filterText("12ab", 99, 2), "12");
}

TEST(TextInputFilter, VariationSelectorsBecomeQuestionMarks)
{
    std::string text = "a\xEF\xB8\x8F" "b\xEF\xB7\xBE\xEF\xB8\x80\xEF\xB8\x90";
    removeVariationSelectors(text);
    EXPECT_EQ(text, "a?b??\xEF\xB8\x90"); // U+FE10 is not a selector
    EXPECT_EQ(replaceUnsupportedChars("\xEF\xB7\xBF"), "?");
}

TEST(RotateMenuListTest, DefaultsAndStartOffset)
{
    engine::CCPoolManager::sharedPoolManager()->push();
    RotateMenuList* list = RotateMenuList::create();
    EXPECT_FLOAT_EQ(list->getSetting1(), 0.8f);
    EXPECT_FLOAT_EQ(list->getSetting2(), 0.92f);
    EXPECT_FALSE(list->isVertical());
    EXPECT_FALSE(list->getSecondFlag());
    EXPECT_EQ(list->getAreaWidth() + list->getAreaHeight() + list->getItemWidth() + list->getItemHeight() +
                  list->getStartOffset(),
              0.0f);
    list->setAreaWidth(640);
    for (int i = 0; i < 3; ++i)
        list->getItems()->addObject(engine::CCArray::create());
    list->layoutItems();
    EXPECT_FLOAT_EQ(list->getStartOffset(), 0.0f);
    for (int i = 0; i < 3; ++i)
        list->getItems()->addObject(engine::CCArray::create());
    list->layoutItems();
    EXPECT_FLOAT_EQ(list->getStartOffset(), 160.0f);
    engine::CCPoolManager::sharedPoolManager()->pop();
}

// A screen's field list that records its hooks.
class RecordingFields : public EditBoxCommon {
public:
    void onEditBoxBegin(int index) override { calls.push_back("begin " + std::to_string(index)); }
    void onEditBoxEnd(int index, const std::string& text) override
    {
        calls.push_back("end " + std::to_string(index) + " " + text);
    }
    std::vector<std::string> calls;
};

class EditBoxFieldTest : public editboxtest::EditBoxTest {
protected:
    void SetUp() override
    {
        EditBoxTest::SetUp();
        engine::PlatformSettings::setSystemVersion(7.0f);
    }
    void TearDown() override
    {
        // The gesture layer leaves the touch dispatcher before the director goes.
        if (InterfaceLayer::hasShared())
            engine::CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(InterfaceLayer::shared());
        InterfaceLayer::purgeShared();
        // Its touch handler waits in the pool: let it go while the director still stands.
        if (engine::CCAutoreleasePool* pool = engine::CCPoolManager::sharedPoolManager()->getCurReleasePool())
            pool->clear();
        EditBoxTest::TearDown();
    }

    // Outlives the boxes, which may still report to it while the keyboard closes.
    RecordingFields fields;

    // A field with a display label, a live label and (for a non-zero id) a touch area.
    int addField(const std::string& text, int maxLength, int cls, bool allowEmpty,
                 int touchId = 0)
    {
        EditBoxParams params;
        params.text = text;
        params.maxLength = maxLength;
        params.filterType = static_cast<uint8_t>(cls);
        params.allowEmpty = allowEmpty;
        params.touchId = touchId;
        TouchObject* area = nullptr;
        if (touchId) {
            area = TouchObject::create();
            scene->addChild(area);
        }
        auto* display = engine::CCLabelTTF::create(text.c_str(), "", 20);
        auto* live = engine::CCLabelTTF::create("", "", 20);
        scene->addChild(display);
        scene->addChild(live);
        return fields.addField(EditBoxWrapper::create(params, box(0, 100), area, display, live));
    }
};

TEST_F(EditBoxFieldTest, TypingShowsTheFilteredTextAndResendsTheNativeText)
{
    const int i = addField("old\xEF\xB8\x8F", 8, 0, false);
    EditBoxWrapper* field = fields.getField(i);
    engine::extension::CCEditBox* native = field->getEditBox();
    EXPECT_EQ(field->getText(), "old?");

    fields.editBoxEditingDidBegin(native);
    EXPECT_EQ(fields.calls, std::vector<std::string>{"begin 0"});
    EXPECT_STREQ(field->getEditLabel()->getString(), "old?");
    EXPECT_STREQ(native->getText(), "old?");
    EXPECT_TRUE(field->getEditLabel()->isVisible());
    EXPECT_FALSE(field->getDisplayLabel()->isVisible());

    // The ninth character never reaches the live label; the native field, which kept it, is
    // reset to the eight kept characters by the second change after it.
    native->setText("abcdefghi");
    fields.editBoxTextChanged(native, "abcdefghi");
    EXPECT_STREQ(field->getEditLabel()->getString(), "abcdefgh");
    fields.editBoxTextChanged(native, "abcdefghi");
    EXPECT_STREQ(native->getText(), "abcdefgh");

    // An emoji typed after the text is dropped.
    fields.editBoxTextChanged(native, "abc\xF0\x9F\x98\x80");
    EXPECT_STREQ(field->getEditLabel()->getString(), "abc");

    native->setText("new");
    InterfaceLayer::shared()->setBlocked(true);
    fields.editBoxReturn(native);
    EXPECT_EQ(fields.calls.back(), "end 0 new");
    EXPECT_EQ(field->getText(), "new");
    EXPECT_STREQ(field->getDisplayLabel()->getString(), "new");
    EXPECT_TRUE(fields.isChanged(i));
    EXPECT_TRUE(field->getDisplayLabel()->isVisible());
    EXPECT_FALSE(field->getEditLabel()->isVisible());
    EXPECT_FALSE(InterfaceLayer::shared()->isBlocked());
}

TEST_F(EditBoxFieldTest, BeforeSystemSevenTheNativeTextIsLeftAlone)
{
    engine::PlatformSettings::setSystemVersion(6.1f);
    EditBoxWrapper* field = fields.getField(addField("", 3, 0, false));
    engine::extension::CCEditBox* native = field->getEditBox();
    native->setText("abcd");
    for (int n = 0; n < 3; ++n)
        fields.editBoxTextChanged(native, "abcd");
    EXPECT_STREQ(field->getEditLabel()->getString(), "abc");
    EXPECT_STREQ(native->getText(), "abcd");
}

TEST_F(EditBoxFieldTest, AnEmptyCommitKeepsTheOldTextUnlessEmptyIsAllowed)
{
    const int strict = addField("keep", 10, 0, false);
    const int loose = addField("gone", 10, 0, true);
    for (int i : {strict, loose}) {
        engine::extension::CCEditBox* native = fields.getField(i)->getEditBox();
        fields.editBoxEditingDidBegin(native);
        native->setText("");
        fields.editBoxReturn(native);
    }
    EXPECT_EQ(fields.getField(strict)->getText(), "keep");
    EXPECT_STREQ(fields.getField(strict)->getEditLabel()->getString(), "keep");
    EXPECT_STREQ(fields.getField(strict)->getDisplayLabel()->getString(), "keep");
    EXPECT_FALSE(fields.isChanged(strict));
    EXPECT_EQ(fields.getField(loose)->getText(), "");
    EXPECT_STREQ(fields.getField(loose)->getDisplayLabel()->getString(), "");
    EXPECT_TRUE(fields.isChanged(loose));
}

TEST_F(EditBoxFieldTest, ATapOpensOnlyTheFieldPressedAndReleasedOn)
{
    const int first = addField("", 10, 0, false, 11);
    const int second = addField("", 10, 0, false, 12);
    const int hidden = addField("", 10, 0, false, 0);
    TouchObject* firstArea = fields.getField(first)->getTouchArea();
    TouchObject* secondArea = fields.getField(second)->getTouchArea();
    auto on = [](TouchObject* target) { return [target](TouchObject* area) { return area == target; }; };

    // Pressed on the first, released on the second: neither opens.
    EXPECT_TRUE(fields.onTouchBeganEditBox(on(firstArea)));
    EXPECT_FALSE(fields.onTouchEndedEditBox(on(secondArea)));
    EXPECT_EQ(fields.getState(), 0);
    EXPECT_FALSE(InterfaceLayer::shared()->isBlocked());
    // A field without a touch area is never hit.
    EXPECT_FALSE(fields.onTouchBeganEditBox([](TouchObject*) { return false; }));
    EXPECT_FALSE(fields.onTouchEndedEditBox([](TouchObject*) { return true; }));

    // Pressed and released on the second: it opens at the next frame and blocks the gestures.
    EXPECT_TRUE(fields.onTouchBeganEditBox(on(secondArea)));
    EXPECT_TRUE(fields.onTouchEndedEditBox(on(secondArea)));
    EXPECT_EQ(fields.getState(), 1);
    EXPECT_EQ(fields.getEditingIndex(), second);
    EXPECT_TRUE(InterfaceLayer::shared()->isBlocked());
    // While it is open other taps are ignored.
    EXPECT_FALSE(fields.onTouchBeganEditBox(on(firstArea)));
    EXPECT_EQ(fields.requestOpen(first), 3);
    EXPECT_EQ(fields.getEditingIndex(), second);
    fields.openPendingEditBox();
    EXPECT_EQ(fields.getState(), 2);
    EXPECT_TRUE(field(fields.getField(second)->getEditBox())->isFirstResponder());
    fields.editBoxReturn(fields.getField(second)->getEditBox());
    EXPECT_EQ(fields.getState(), 0);
    EXPECT_EQ(fields.getEditingIndex(), -1);
    EXPECT_FALSE(InterfaceLayer::shared()->isBlocked());

    // The field without a touch area opens only when the screen asks.
    fields.requestOpen(-1);
    EXPECT_EQ(fields.getState(), 0);
    fields.requestOpen(hidden);
    EXPECT_EQ(fields.getEditingIndex(), hidden);
    fields.openPendingEditBox();
    EXPECT_TRUE(field(fields.getField(hidden)->getEditBox())->isFirstResponder());
}

class ProbeInputScene : public EditBoxGameScene {
public:
    void initialize() override {}
    void updateEvent() override { openPendingEditBox(); }
    std::string getSceneName() const override { return "ProbeInputScene"; }
};

class EditBoxGameSceneTest : public layertest::LayerScreenTest {};

TEST_F(EditBoxGameSceneTest, ATapOpensTheFieldAndTheKeyboardCoversTheScreenUntilReturn)
{
    auto* scene = new ProbeInputScene();
    runScene(scene);
    frames(8); // the scene settles before it takes touches
    EditBoxParams params;
    params.layerIndex = 10;
    params.coverLayer = 12;
    params.touchId = 500;
    params.maxLength = 4;
    params.text = "abc";
    auto* box = engine::extension::CCEditBox::create(engine::CCSize(200, 60),
                                                     engine::extension::CCScale9Sprite::create());
    GameLayer::shared()->getLayer(10)->addChild(box);
    TouchObject* area = createTouchObject(10, 500, 100, 100, 200, 60);
    auto* live = engine::CCLabelTTF::create("", "", 20);
    GameLayer::shared()->getLayer(10)->addChild(live);
    const int index = scene->addField(EditBoxWrapper::create(params, box, area, nullptr, live));

    layertest::LooseTouch touch;
    EXPECT_FALSE(scene->onTouchBeganEditBox(touch.at(20, 20)));
    EXPECT_TRUE(scene->onTouchBeganEditBox(touch.at(150, 120)));
    EXPECT_TRUE(scene->onTouchEndedEditBox(touch.at(160, 130)));
    EXPECT_EQ(scene->getEditingIndex(), index);
    EXPECT_TRUE(InterfaceLayer::shared()->isBlocked());
    scene->updateEvent();
    EXPECT_EQ(scene->getState(), 2);

    auto covers = [] {
        int n = 0;
        engine::CCArray* children = GameLayer::shared()->getLayer(12)->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i)
            n += GameLayer::shared()->isFillRect(static_cast<engine::CCNode*>(children->objectAtIndex(i)));
        return n;
    };
    const int before = covers();
    box->getDelegate()->editBoxEditingDidBegin(box);
    EXPECT_EQ(covers(), before + 1);
    EXPECT_STREQ(live->getString(), "abc");
    box->setText("abcdef");
    box->getDelegate()->editBoxTextChanged(box, "abcdef");
    EXPECT_STREQ(live->getString(), "abcd");

    box->getDelegate()->editBoxReturn(box);
    EXPECT_EQ(covers(), 0);
    EXPECT_FALSE(InterfaceLayer::shared()->isBlocked());
    EXPECT_EQ(scene->getState(), 0);
    EXPECT_EQ(scene->getField(index)->getText(), "abcdef"); // the native text is committed as it stands
}

TEST_F(EditBoxGameSceneTest, AddEditBoxHidesTheNativeBoxAndShowsTheCleanedText)
{
    auto* scene = new ProbeInputScene();
    runScene(scene);
    frames(8);
    EditBoxParams params;
    params.displayLayer = 3;
    params.layerIndex = 5;
    params.x = 10;
    params.y = 20;
    params.width = 200;
    params.height = 30;
    params.zOrder = 1;
    params.maxLength = 200;
    params.nativeLimit128 = true;
    params.text = "host\xEF\xB8\x8F";
    params.fontSize = 16;
    params.alignment = 5;
    const int index = scene->addEditBox(params);
    ASSERT_EQ(index, 0);
    EditBoxWrapper* field = scene->getField(index);
    engine::extension::CCEditBox* box = field->getEditBox();
    EXPECT_EQ(box->getParent(), GameLayer::shared()->getLayer(5));
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->getMaxLength(), 128);
    EXPECT_EQ(box->getDelegate(), static_cast<engine::extension::CCEditBoxDelegate*>(scene));
    EXPECT_EQ(field->getTouchArea(), nullptr); // touch id 0: opened only through requestOpen
    EXPECT_EQ(field->getDisplayLabel()->getParent(), GameLayer::shared()->getLayer(3));
    EXPECT_STREQ(field->getDisplayLabel()->getString(), "host?");
    EXPECT_EQ(field->getEditLabel()->getZOrder(), 2);
    EXPECT_FALSE(field->getEditLabel()->isVisible());
    EXPECT_EQ(field->getText(), "host?");
    scene->requestOpen(index);
    scene->updateEvent();
    EXPECT_EQ(scene->getState(), 2);
}

} // namespace
