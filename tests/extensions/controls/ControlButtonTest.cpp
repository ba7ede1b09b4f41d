// The titled button: events of a press and a drag, the zoom while pressed, sizing from the
// title, per-state look with the normal state as fallback, and what it refuses.

#include "tests/extensions/controls/ControlTestSupport.h"

#include "engine/CCString.h"
#include "engine/actions/CCActionInterval.h"
#include "extensions/GUI/CCControlExtension/CCControlButton.h"
#include "extensions/GUI/CCControlExtension/CCScale9Sprite.h"

using namespace engine;
using namespace engine::extension;
using namespace controltest;

namespace {

constexpr unsigned kAllEvents = 511;

// A 100 x 20 title with the default margins: a 116 x 24 button centred on (160, 240),
// covering view points (102..218, 228..252).
class ControlButtonTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        title = FixedLabel::create("Go", CCSize(100, 20));
        button = CCControlButton::create(title, CCScale9Sprite::create());
        ASSERT_NE(button, nullptr);
        button->setPosition(CCPoint(160, 240));
        button->addTargetWithActionForControlEvents(log, cccontrol_selector(EventLog::first), kAllEvents);
        scene->addChild(button);
    }
    FixedLabel* title = nullptr;
    CCControlButton* button = nullptr;
};

} // namespace

TEST_F(ControlButtonTest, ThePreferredSizeOrTheTitleSizesTheBackground)
{
    EXPECT_TRUE(button->getBackgroundSprite()->getContentSize().equals(CCSize(116, 24)));
    EXPECT_TRUE(button->getContentSize().equals(CCSize(116, 24)));

    button->setPreferredSize(CCSize(200, 50));
    EXPECT_TRUE(button->getBackgroundSprite()->getContentSize().equals(CCSize(200, 50)));
    title->setContentSize(CCSize(150, 30));
    button->needsLayout();
    EXPECT_TRUE(button->getBackgroundSprite()->getContentSize().equals(CCSize(200, 50)));

    // A background without a height of its own takes the title's.
    button->getBackgroundSprite()->setPreferredSize(CCSize(90, 0));
    button->needsLayout();
    EXPECT_TRUE(button->getBackgroundSprite()->getContentSize().equals(CCSize(90, 30)));
    EXPECT_TRUE(button->getContentSize().equals(CCSize(150, 30)));
}

TEST_F(ControlButtonTest, APressSendsDownThenUpInsideAndZoomsWhileHeld)
{
    finger.began(160, 240);
    EXPECT_EQ(log->events(), (std::vector<unsigned>{CCControlEventTouchDown}));
    EXPECT_EQ(button->getState(), CCControlStateHighlighted);
    CCActionInterval* zoom = static_cast<CCActionInterval*>(button->getActionByTag(CCControlButton::kZoomActionTag));
    ASSERT_NE(zoom, nullptr);
    EXPECT_FLOAT_EQ(zoom->getDuration(), 0.05f);
    advance(0.06f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);

    finger.ended(160, 240);
    EXPECT_EQ(log->events(), (std::vector<unsigned>{CCControlEventTouchDown, CCControlEventTouchUpInside}));
    EXPECT_EQ(button->getState(), CCControlStateNormal);
    advance(0.06f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);

    // Selected or disabled buttons do not zoom up; without zooming the scale is left alone.
    button->setSelected(true);
    finger.began(160, 240);
    advance(0.06f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    finger.ended(160, 240);
    button->setSelected(false);
    button->setZoomOnTouchDown(false);
    button->setScale(0.5f);
    finger.tap(160, 240);
    advance(0.06f);
    EXPECT_FLOAT_EQ(button->getScale(), 0.5f);
}

TEST_F(ControlButtonTest, DraggingOutAndBackSendsExitOutsideEnterInside)
{
    finger.began(160, 240);
    finger.moved(165, 240);  // inside
    finger.moved(300, 240);  // out
    finger.moved(310, 240);
    finger.moved(310, 100);
    finger.moved(160, 240);  // back
    finger.moved(161, 240);
    finger.ended(300, 240);
    EXPECT_EQ(log->events(),
              (std::vector<unsigned>{CCControlEventTouchDown, CCControlEventTouchDragInside,
                                     CCControlEventTouchDragExit, CCControlEventTouchDragOutside,
                                     CCControlEventTouchDragOutside, CCControlEventTouchDragEnter,
                                     CCControlEventTouchDragInside, CCControlEventTouchUpOutside}));

    log->calls.clear();
    finger.began(160, 240);
    finger.cancelled(160, 240);
    EXPECT_EQ(log->events(), (std::vector<unsigned>{CCControlEventTouchDown, CCControlEventTouchCancel}));
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ControlButtonTest, TouchesOutsideOrUnderAHiddenAncestorAreNotTaken)
{
    finger.tap(50, 50);
    EXPECT_TRUE(log->calls.empty());

    CCNode* holder = CCNode::create();
    button->retain();
    button->removeFromParentAndCleanup(false);
    holder->addChild(button);
    button->release();
    scene->addChild(holder);
    holder->setVisible(false);
    finger.tap(160, 240);
    EXPECT_TRUE(log->calls.empty());
    holder->setVisible(true);
    finger.tap(160, 240);
    EXPECT_EQ(log->events().size(), 2u);

    button->setEnabled(false);
    finger.tap(160, 240);
    EXPECT_EQ(log->events().size(), 2u);
    EXPECT_EQ(button->getState(), CCControlStateDisabled);
}

TEST_F(ControlButtonTest, AStateWithoutEntriesShowsTheNormalOnes)
{
    button->setTitleColorForState(ccColor3B{10, 20, 30}, CCControlStateNormal);
    finger.began(160, 240);
    EXPECT_STREQ(button->getCurrentTitle()->getCString(), "Go");
    EXPECT_EQ(button->getTitleLabel(), title);
    EXPECT_EQ(button->getCurrentTitleColor().g, 20);
    CCScale9Sprite* normalBackground = button->getBackgroundSprite();
    finger.ended(160, 240);

    // A title for the pressed state shows only while pressed.
    CCScale9Sprite* pressedBackground = CCScale9Sprite::create();
    button->setTitleForState(CCString::create("Hold"), CCControlStateHighlighted);
    button->setBackgroundSpriteForState(pressedBackground, CCControlStateHighlighted);
    EXPECT_STREQ(title->getString(), "Go");
    EXPECT_FALSE(pressedBackground->isVisible());
    finger.began(160, 240);
    EXPECT_STREQ(title->getString(), "Hold");
    EXPECT_EQ(button->getBackgroundSprite(), pressedBackground);
    EXPECT_TRUE(pressedBackground->isVisible());
    EXPECT_FALSE(normalBackground->isVisible());
    finger.ended(160, 240);
    EXPECT_STREQ(title->getString(), "Go");

    // The label is no TrueType label: no font name, no size.
    EXPECT_STREQ(button->getTitleTTFForState(CCControlStateNormal), "");
    EXPECT_FLOAT_EQ(button->getTitleTTFSizeForState(CCControlStateNormal), 0.0f);
    EXPECT_STREQ(button->getTitleBMFontForState(CCControlStateNormal), "");
}

TEST_F(ControlButtonTest, AnUnfitTitleOrNoBackgroundGivesNoButton)
{
    EXPECT_EQ(CCControlButton::create(CCNode::create(), CCScale9Sprite::create()), nullptr);
    EXPECT_EQ(CCControlButton::create(FixedLabel::create("x", CCSize(1, 1)), nullptr), nullptr);
}
