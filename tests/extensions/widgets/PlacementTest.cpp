// Placement of a layout's children: linear vertical and horizontal with gravities and margins,
// relative alignments against the layout and against siblings placed in later passes,
// missing siblings and cycles.

#include "tests/extensions/widgets/WidgetTestSupport.h"

#include "extensions/GUI/widgets/Layout.h"
#include "extensions/GUI/widgets/LayoutParameter.h"

using namespace engine;
using namespace engine::ui;
using namespace widgettest;

namespace {

class PlacementTest : public WidgetTest {
protected:
    static Widget* box(float w, float h, CCPoint anchor = CCPoint(0.5f, 0.5f))
    {
        Widget* widget = Widget::create();
        widget->setIgnoreSize(false);
        widget->setSize(CCSize(w, h));
        widget->setAnchorPoint(anchor);
        return widget;
    }
    static Layout* layout(float w, float h, int type)
    {
        Layout* l = Layout::create();
        l->setSize(CCSize(w, h));
        l->setLayoutType(type);
        return l;
    }
    static LinearLayoutParameter* linear(Widget* w)
    {
        return static_cast<LinearLayoutParameter*>(w->getLayoutParameter(LayoutParameterLinear));
    }
    static RelativeLayoutParameter* relative(Widget* w)
    {
        return static_cast<RelativeLayoutParameter*>(w->getLayoutParameter(LayoutParameterRelative));
    }
};

TEST_F(PlacementTest, LinearVerticalStacksFromTheTopWithMargins)
{
    struct Case {
        const char* name;
        float height;
        CCPoint anchor;
        Margin first, second;
        float y1, y2;
    } cases[] = {
        {"centred anchors", 300, CCPoint(0.5f, 0.5f), Margin(), Margin(), 250, 175},
        {"top margin on the second", 300, CCPoint(0.5f, 0.5f), Margin(), Margin(0, 10, 0, 0), 250, 165},
        {"top and bottom margins, anchor 0", 100, CCPoint(0, 0), Margin(0, 10, 0, 5), Margin(0, 10, 0, 5), 70, 35},
    };
    for (const Case& c : cases) {
        Layout* l = layout(200, c.height, LayoutTypeLinearVertical);
        const bool small = c.height == 100;
        Widget* a = box(40, small ? 20 : 100, c.anchor);
        Widget* b = box(40, small ? 20 : 50, c.anchor);
        l->addChild(a);
        l->addChild(b);
        linear(a)->setMargin(c.first);
        linear(b)->setMargin(c.second);
        l->sortAllChildren();
        EXPECT_FLOAT_EQ(a->getPositionY(), c.y1) << c.name;
        EXPECT_FLOAT_EQ(b->getPositionY(), c.y2) << c.name;
        EXPECT_FALSE(l->isLayoutDirty());
    }
}

TEST_F(PlacementTest, LinearGravitiesPlaceAcrossTheStackAndMarginsMoveEveryGravity)
{
    struct Case {
        int type, gravity;
        float x, y;
    } cases[] = {
        // Vertical layout 200 x 100, child 40 x 20 anchor (0.5, 0.5), margin left 3 top 4.
        {LayoutTypeLinearVertical, LinearGravityNone, 23, 86},
        {LayoutTypeLinearVertical, LinearGravityLeft, 23, 86},
        {LayoutTypeLinearVertical, LinearGravityRight, 183, 86},
        {LayoutTypeLinearVertical, LinearGravityCenterHorizontal, 103, 86},
        // Horizontal layout: across is y.
        {LayoutTypeLinearHorizontal, LinearGravityNone, 23, 86},
        {LayoutTypeLinearHorizontal, LinearGravityBottom, 23, 6},
        {LayoutTypeLinearHorizontal, LinearGravityCenterVertical, 23, 46},
    };
    for (const Case& c : cases) {
        Layout* l = layout(200, 100, c.type);
        Widget* child = box(40, 20);
        l->addChild(child);
        linear(child)->setGravity(c.gravity);
        linear(child)->setMargin(Margin(3, 4, 0, 0));
        l->sortAllChildren();
        EXPECT_FLOAT_EQ(child->getPositionX(), c.x) << c.type << "/" << c.gravity;
        EXPECT_FLOAT_EQ(child->getPositionY(), c.y) << c.type << "/" << c.gravity;
    }
}

TEST_F(PlacementTest, LinearHorizontalStartsEachChildAfterThePreviousRightMargin)
{
    Layout* l = layout(300, 100, LayoutTypeLinearHorizontal);
    Widget* a = box(50, 20, CCPoint(0, 0));
    Widget* b = box(30, 20, CCPoint(0.5f, 0));
    l->addChild(a);
    l->addChild(b);
    linear(a)->setMargin(Margin(5, 0, 7, 0));
    l->sortAllChildren();
    EXPECT_FLOAT_EQ(a->getLeftInParent(), 5.0f);
    EXPECT_FLOAT_EQ(b->getLeftInParent(), a->getRightInParent() + 7.0f);

    // A child with no linear parameter is skipped; a later change re-places once dirty.
    Widget* loose = box(10, 10);
    loose->setPosition(CCPoint(1, 2));
    l->setLayoutType(LayoutTypeAbsolute);
    l->addChild(loose);
    l->setLayoutType(LayoutTypeLinearHorizontal);  // supplies the missing parameter
    EXPECT_NE(linear(loose), nullptr);
    EXPECT_TRUE(l->isLayoutDirty());
}

TEST_F(PlacementTest, RelativeAlignmentsToTheParentApplyTheirMargins)
{
    // Layout 200 x 100; child 40 x 20 anchor (0.5, 0.5); margin (1, 2, 3, 4).
    struct Case {
        int align;
        float x, y;
    } cases[] = {
        {RelativeAlignNone, 21, 88},
        {RelativeAlignParentTopLeft, 21, 88},
        {RelativeAlignParentTopCenterHorizontal, 100, 88},
        {RelativeAlignParentTopRight, 177, 88},
        {RelativeAlignParentLeftCenterVertical, 21, 50},
        {RelativeAlignCenterInParent, 100, 50},
        {RelativeAlignParentRightCenterVertical, 177, 50},
        {RelativeAlignParentLeftBottom, 21, 14},
        {RelativeAlignParentBottomCenterHorizontal, 100, 14},
        {RelativeAlignParentRightBottom, 177, 14},
        {22, 0, 0},
    };
    for (const Case& c : cases) {
        Layout* l = layout(200, 100, LayoutTypeRelative);
        Widget* child = box(40, 20);
        l->addChild(child);
        relative(child)->setAlign(c.align);
        relative(child)->setMargin(Margin(1, 2, 3, 4));
        l->sortAllChildren();
        EXPECT_FLOAT_EQ(child->getPositionX(), c.x) << c.align;
        EXPECT_FLOAT_EQ(child->getPositionY(), c.y) << c.align;
    }
}

TEST_F(PlacementTest, SiblingAlignmentWaitsForASiblingPlacedLater)
{
    Layout* l = layout(200, 100, LayoutTypeRelative);
    // Added first, but aligned to "middle", which is itself aligned to "corner".
    Widget* top = box(20, 10, CCPoint(0, 0));
    Widget* middle = box(30, 10, CCPoint(0, 0));
    Widget* corner = box(40, 10, CCPoint(0, 0));
    l->addChild(top);
    l->addChild(middle);
    l->addChild(corner);
    relative(corner)->setRelativeName("corner");
    relative(corner)->setAlign(RelativeAlignParentLeftBottom);
    relative(middle)->setRelativeName("middle");
    relative(middle)->setRelativeToWidgetName("corner");
    relative(middle)->setAlign(RelativeLocationAboveLeftAlign);
    relative(top)->setRelativeToWidgetName("middle");
    relative(top)->setAlign(RelativeLocationAboveRightAlign);
    relative(top)->setMargin(Margin(0, 0, 2, 3));
    l->sortAllChildren();

    EXPECT_FLOAT_EQ(corner->getPositionY(), 0.0f);
    EXPECT_FLOAT_EQ(middle->getPositionY(), 10.0f);  // above the corner
    EXPECT_FLOAT_EQ(middle->getPositionX(), 0.0f);
    // Above the middle one, right edges aligned: x = 30 - 20 - 2, y = 20 + 3.
    EXPECT_FLOAT_EQ(top->getPositionX(), 8.0f);
    EXPECT_FLOAT_EQ(top->getPositionY(), 23.0f);
}

TEST_F(PlacementTest, MissingSiblingPlacesAtTheMarginsAndCyclesEnd)
{
    Layout* l = layout(200, 100, LayoutTypeRelative);
    Widget* orphan = box(20, 10, CCPoint(0, 0));
    Widget* ping = box(20, 10, CCPoint(0, 0));
    Widget* pong = box(20, 10, CCPoint(0, 0));
    ping->setPosition(CCPoint(50, 60));
    pong->setPosition(CCPoint(70, 80));
    l->addChild(orphan);
    l->addChild(ping);
    l->addChild(pong);
    relative(orphan)->setRelativeToWidgetName("nobody");
    relative(orphan)->setAlign(RelativeLocationAboveLeftAlign);
    relative(orphan)->setMargin(Margin(6, 0, 0, 9));
    relative(ping)->setRelativeName("ping");
    relative(ping)->setRelativeToWidgetName("pong");
    relative(ping)->setAlign(RelativeLocationBelowCenter);
    relative(pong)->setRelativeName("pong");
    relative(pong)->setRelativeToWidgetName("ping");
    relative(pong)->setAlign(RelativeLocationRightOfCenter);
    l->sortAllChildren();  // returns: the pair waits on itself

    EXPECT_FLOAT_EQ(orphan->getPositionX(), 6.0f);
    EXPECT_FLOAT_EQ(orphan->getPositionY(), 9.0f);
    EXPECT_FLOAT_EQ(ping->getPositionX(), 50.0f);
    EXPECT_FLOAT_EQ(pong->getPositionY(), 80.0f);
    EXPECT_FALSE(relative(ping)->isPut());
    EXPECT_FALSE(l->isLayoutDirty());
}

TEST_F(PlacementTest, ParameterClonesCopyTheirKindOnly)
{
    RelativeLayoutParameter* source = RelativeLayoutParameter::create();
    source->setAlign(7);
    source->setRelativeName("one");
    source->setRelativeToWidgetName("two");
    source->setMargin(1, 2, 3, 4);
    source->setPut(true);
    auto* copy = dynamic_cast<RelativeLayoutParameter*>(source->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getAlign(), 7);
    EXPECT_STREQ(copy->getRelativeName(), "one");
    EXPECT_STREQ(copy->getRelativeToWidgetName(), "two");
    EXPECT_TRUE(copy->getMargin().equals(Margin(1, 2, 3, 4)));
    EXPECT_FALSE(copy->isPut());

    // A linear parameter filled from a relative one takes the margin only.
    LinearLayoutParameter* linearCopy = LinearLayoutParameter::create();
    linearCopy->setGravity(3);
    linearCopy->copyProperties(source);
    EXPECT_EQ(linearCopy->getGravity(), 3);
    EXPECT_FLOAT_EQ(linearCopy->getMargin().bottom, 4.0f);
    EXPECT_TRUE(MarginZero.equals(Margin()));
}

} // namespace
