// The widget base: hit test around the anchor, the touch sequence with focus, touch passing,
// enabling a subtree, percent sizes against an empty parent, ordering and cloning.

#include "tests/extensions/widgets/WidgetTestSupport.h"

#include "engine/CCArray.h"
#include "extensions/GUI/widgets/Layout.h"
#include "extensions/GUI/widgets/LayoutParameter.h"

#include <cmath>

using namespace engine;
using namespace engine::ui;
using namespace widgettest;

namespace {

class WidgetBaseTest : public WidgetTest {};

TEST_F(WidgetBaseTest, BrightStyleIsNoneBeforeInitAndNormalAfter)
{
    Widget* raw = new Widget();
    EXPECT_EQ(raw->getBrightStyle(), BrightStyleNone);
    EXPECT_TRUE(raw->init());
    EXPECT_EQ(raw->getBrightStyle(), BrightStyleNormal);
    EXPECT_FLOAT_EQ(raw->getAnchorPoint().x, 0.5f);
    EXPECT_TRUE(raw->isIgnoreContentAdaptWithSize());
    raw->release();
}

TEST_F(WidgetBaseTest, HitTestCoversTheSizeAroundTheAnchorEdgesIncluded)
{
    Widget* w = touchWidget(100, 40);
    w->setPosition(CCPoint(30, 30));
    scene->addChild(w);
    struct Case {
        float x, y;
        bool hit;
    } cases[] = {{-50, -20, true}, {50, 20, true}, {0, 0, true}, {51, 0, false}, {0, 21, false}, {-51, -20, false}};
    for (const Case& c : cases)
        EXPECT_EQ(w->hitTest(CCPoint(30 + c.x, 30 + c.y)), c.hit) << c.x << "," << c.y;
}

TEST_F(WidgetBaseTest, TouchEndsInsideOrOutsideAfterLeavingAndComingBack)
{
    useScreen(480, 480);
    struct Case {
        float liftX;
        int last;
    } cases[] = {{200, TouchEventEnded}, {400, TouchEventCanceled}};
    for (const Case& c : cases) {
        recorder->touches.clear();
        TouchGroup* g = group();
        Widget* w = touchWidget(100, 40);
        w->setPosition(CCPoint(200, 200));
        g->addWidget(w);

        began(200, 200);
        EXPECT_TRUE(w->isFocused());
        EXPECT_EQ(w->getBrightStyle(), BrightStyleHighlight);
        moved(400, 200);  // off the widget
        EXPECT_FALSE(w->isFocused());
        EXPECT_EQ(w->getBrightStyle(), BrightStyleNormal);
        moved(210, 205);  // back on it
        EXPECT_TRUE(w->isFocused());
        moved(c.liftX, 200);
        ended(c.liftX, 200);
        EXPECT_FALSE(w->isFocused());
        const std::vector<int> expected = {TouchEventBegan, TouchEventMoved, TouchEventMoved, TouchEventMoved, c.last};
        EXPECT_EQ(recorder->touchTypes(w), expected) << c.liftX;
        g->removeFromParent();
    }
}

TEST_F(WidgetBaseTest, TouchIsRefusedWhenTouchOrWidgetIsDisabled)
{
    for (int which = 0; which < 2; ++which) {
        Widget* w = touchWidget(20, 20);
        w->setPosition(CCPoint(30, 30));
        scene->addChild(w);
        if (which == 0)
            w->setTouchEnabled(false);
        else
            w->setEnabled(false);
        EXPECT_FALSE(w->onTouchBegan(touchAt(30, 30)));
        EXPECT_FALSE(w->isFocused());
        EXPECT_FALSE(w->isHitted());
        EXPECT_FLOAT_EQ(w->getTouchStartPos().x, 0.0f);
        EXPECT_TRUE(recorder->touches.empty());
    }
}

TEST_F(WidgetBaseTest, TouchPassedWidgetIsFocusedAndToldButDoesNotConsume)
{
    Widget* w = touchWidget(20, 20);
    w->setPosition(CCPoint(30, 30));
    w->setTouchPassed(true);
    scene->addChild(w);
    EXPECT_FALSE(w->onTouchBegan(touchAt(30, 30)));
    EXPECT_TRUE(w->isFocused());
    EXPECT_TRUE(w->isHitted());
    EXPECT_EQ(recorder->touchTypes(w), std::vector<int>{TouchEventBegan});
}

TEST_F(WidgetBaseTest, ClippingAncestorThatMissesThePointStopsTheHit)
{
    Layout* panel = Layout::create();
    panel->setSize(CCSize(20, 20));
    panel->setClippingType(ClippingTypeScissor);
    panel->setClippingEnabled(true);
    scene->addChild(panel);
    Widget* w = touchWidget(40, 40);
    w->setPosition(CCPoint(20, 20));  // reaches out to (40, 40)
    panel->addChild(w);
    EXPECT_FALSE(w->onTouchBegan(touchAt(30, 30)));
    EXPECT_TRUE(w->isAffectByClipping());
    EXPECT_TRUE(w->onTouchBegan(touchAt(15, 15)));
}

TEST_F(WidgetBaseTest, DisabledPanelDrawsNothingAndDisablesEveryDescendant)
{
    Layout* panel = Layout::create();
    panel->setSize(CCSize(32, 32));
    panel->setBackGroundColorType(BackGroundColorSolid);
    panel->setBackGroundColor(ccColor3B{255, 0, 0});
    Layout* inner = Layout::create();
    inner->setSize(CCSize(10, 10));
    inner->setPosition(CCPoint(40, 40));
    inner->setBackGroundColorType(BackGroundColorSolid);
    inner->setBackGroundColor(ccColor3B{0, 255, 0});
    Widget* leaf = Widget::create();
    inner->addChild(leaf);
    panel->addChild(inner);

    std::vector<uint8_t> shown = render(panel);
    EXPECT_EQ(at(shown, 10, 10), kRed);
    EXPECT_EQ(at(shown, 45, 45), kGreen);

    panel->setEnabled(false);
    EXPECT_FALSE(inner->isEnabled());
    EXPECT_FALSE(leaf->isEnabled());
    std::vector<uint8_t> hidden = render(panel);
    EXPECT_EQ(at(hidden, 10, 10), kBlack);
    EXPECT_EQ(at(hidden, 45, 45), kBlack);
}

TEST_F(WidgetBaseTest, PercentSizesAgainstAZeroWidthParentGiveZero)
{
    Layout* parent = Layout::create();
    parent->setSize(CCSize(0, 100));
    Widget* percent = Widget::create();
    percent->setIgnoreSize(false);
    percent->setSizeType(SizeTypePercent);
    percent->setSizePercent(CCPoint(0.5f, 0.5f));
    Widget* absolute = Widget::create();
    absolute->setIgnoreSize(false);
    absolute->setSize(CCSize(30, 40));
    absolute->setPosition(CCPoint(10, 10));
    parent->addChild(percent);
    parent->addChild(absolute);
    scene->addChild(parent);  // entering recomputes sizes against the parent

    EXPECT_FLOAT_EQ(percent->getSize().width, 0.0f);
    EXPECT_FLOAT_EQ(percent->getSize().height, 50.0f);
    EXPECT_FLOAT_EQ(absolute->getSizePercent().x, 0.0f);
    EXPECT_FLOAT_EQ(absolute->getSizePercent().y, 0.4f);
    EXPECT_FLOAT_EQ(absolute->getPositionPercent().x, 0.0f);
    EXPECT_FLOAT_EQ(absolute->getPositionPercent().y, 0.0f);  // (0, 0) when a side is empty
    EXPECT_FALSE(std::isnan(absolute->getSizePercent().x));
}

TEST_F(WidgetBaseTest, EqualZOrdersKeepTheirArrivalOrder)
{
    Widget* parent = Widget::create();
    Widget* a = Widget::create();
    Widget* b = Widget::create();
    Widget* c = Widget::create();
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    parent->sortAllChildren();
    CCArray* children = parent->getChildren();
    ASSERT_EQ(children->count(), 3u);
    EXPECT_EQ(children->objectAtIndex(0), b);
    EXPECT_EQ(children->objectAtIndex(1), a);
    EXPECT_EQ(children->objectAtIndex(2), c);
}

TEST_F(WidgetBaseTest, LookupsAndRemovalsOfMissingEntriesAnswerNullAndChangeNothing)
{
    Widget* w = Widget::create();
    EXPECT_EQ(w->getNodeByTag(3), nullptr);
    EXPECT_EQ(w->getChildByName("none"), nullptr);
    EXPECT_EQ(w->getLayoutParameter(LayoutParameterLinear), nullptr);
    Widget* child = Widget::create();
    child->setTag(1);
    w->addChild(child);
    w->removeChildByTag(2);
    EXPECT_EQ(w->getChildrenCount(), 1u);
    w->removeChildByTag(1);
    EXPECT_EQ(w->getChildrenCount(), 0u);
}

TEST_F(WidgetBaseTest, LayoutParametersAreKeptOnePerKind)
{
    Widget* w = Widget::create();
    LinearLayoutParameter* first = LinearLayoutParameter::create();
    LinearLayoutParameter* second = LinearLayoutParameter::create();
    RelativeLayoutParameter* relative = RelativeLayoutParameter::create();
    w->setLayoutParameter(first);
    w->setLayoutParameter(relative);
    w->setLayoutParameter(second);
    w->setLayoutParameter(nullptr);
    EXPECT_EQ(w->getLayoutParameter(LayoutParameterLinear), second);
    EXPECT_EQ(w->getLayoutParameter(LayoutParameterRelative), relative);

    CCObject* extra = new CCObject();
    w->setAttachedObject(extra);
    EXPECT_EQ(w->getAttachedObject(), extra);
    extra->release();  // the widget keeps it
    EXPECT_EQ(w->getAttachedObject()->retainCount(), 1u);
}

TEST_F(WidgetBaseTest, CloneCopiesWidgetChildrenWithTheirPropertiesButNotPlainNodes)
{
    Layout* panel = Layout::create();
    panel->setSize(CCSize(50, 60));
    panel->setLayoutType(LayoutTypeRelative);
    panel->setName("panel");
    panel->addNode(CCNode::create(), 0, 77);
    const char* names[] = {"first", "second"};
    for (int i = 0; i < 2; ++i) {
        Widget* child = Widget::create();
        child->setName(names[i]);
        child->setTag(10 + i);
        child->setActionTag(100 + i);
        auto* p = static_cast<RelativeLayoutParameter*>(child->getLayoutParameter(LayoutParameterRelative));
        if (!p) {
            p = RelativeLayoutParameter::create();
            child->setLayoutParameter(p);
        }
        p->setAlign(3 + i);
        p->setMargin(Margin(1, 2, 3, 4 + float(i)));
        p->setRelativeName(names[i]);
        panel->addChild(child);
    }

    auto* copy = dynamic_cast<Layout*>(panel->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->getName(), "panel");
    EXPECT_FLOAT_EQ(copy->getSize().width, 50.0f);
    EXPECT_EQ(copy->getLayoutType(), LayoutTypeRelative);
    EXPECT_EQ(copy->getNodes()->count(), 0u);
    EXPECT_EQ(copy->getNodeByTag(77), nullptr);
    ASSERT_EQ(copy->getChildrenCount(), 2u);
    for (unsigned int i = 0; i < 2; ++i) {
        auto* original = static_cast<Widget*>(panel->getChildren()->objectAtIndex(i));
        auto* cloned = static_cast<Widget*>(copy->getChildren()->objectAtIndex(i));
        EXPECT_NE(cloned, original);
        EXPECT_STREQ(cloned->getName(), names[i]);
        EXPECT_EQ(cloned->getTag(), int(10 + i));
        EXPECT_EQ(cloned->getActionTag(), int(100 + i));
        auto* p = dynamic_cast<RelativeLayoutParameter*>(cloned->getLayoutParameter(LayoutParameterRelative));
        ASSERT_NE(p, nullptr);
        EXPECT_NE(p, original->getLayoutParameter(LayoutParameterRelative));
        EXPECT_EQ(p->getAlign(), int(3 + i));
        EXPECT_STREQ(p->getRelativeName(), names[i]);
        EXPECT_FLOAT_EQ(p->getMargin().bottom, 4.0f + float(i));
    }
}

} // namespace
