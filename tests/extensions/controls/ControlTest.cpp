// The control base: target-action dispatch by event bit, removal, state and touch tests.

#include "tests/extensions/controls/ControlTestSupport.h"

#include "engine/CCArray.h"

using namespace engine;
using namespace engine::extension;
using namespace controltest;

namespace {

class ControlBaseTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        control = CCControl::create();
        ASSERT_NE(control, nullptr);
    }
    std::vector<std::string> handlerNames(CCControlEvent event)
    {
        std::vector<std::string> out;
        for (CCObject* o : *control->dispatchListForControlEvent(event)) {
            CCInvocation* inv = static_cast<CCInvocation*>(o);
            out.push_back(std::string(inv->getTarget() == log ? "log" : "other") + "." +
                          (inv->getAction() == cccontrol_selector(EventLog::first) ? "first" : "second"));
        }
        return out;
    }
    CCControl* control = nullptr;
};

} // namespace

TEST_F(ControlBaseTest, EventsGoOutLowestBitFirstEachInRegistrationOrder)
{
    control->addTargetWithActionForControlEvents(log, cccontrol_selector(EventLog::second),
                                                 CCControlEventTouchDown | CCControlEventTouchDragOutside);
    control->addTargetWithActionForControlEvents(log, cccontrol_selector(EventLog::first), CCControlEventTouchDown);
    control->addTargetWithActionForControlEvents(log, cccontrol_selector(EventLog::first), CCControlEventValueChanged);
    // Bits 9 and 10 are no events.
    control->sendActionsForControlEvents(CCControlEventValueChanged | CCControlEventTouchDragOutside |
                                         CCControlEventTouchDown | 512 | 1024);
    const std::vector<std::pair<std::string, unsigned>> expected = {
        {"second", 1}, {"first", 1}, {"second", 4}, {"first", 256}};
    EXPECT_EQ(log->calls, expected);
    EXPECT_EQ(log->lastSender, control);

    log->calls.clear();
    control->addTargetWithActionForControlEvents(log, cccontrol_selector(EventLog::first), 512 | 1024);
    control->sendActionsForControlEvents(512 | 1024);
    EXPECT_TRUE(log->calls.empty());
}

TEST_F(ControlBaseTest, RemovalMatchesWhatIsGiven)
{
    EventLog* other = new EventLog();
    struct Case {
        const char* what;
        CCObject* target;
        SEL_CCControlHandler action;
        std::vector<std::string> left;
    } cases[] = {
        {"everything", nullptr, nullptr, {}},
        {"one target", log, nullptr, {"other.first"}},
        {"one action", nullptr, cccontrol_selector(EventLog::first), {"log.second"}},
        {"one pair", log, cccontrol_selector(EventLog::first), {"log.second", "other.first"}},
    };
    for (const Case& c : cases) {
        control->removeTargetWithActionForControlEvents(nullptr, nullptr, CCControlEventTouchDragInside);
        control->addTargetWithActionForControlEvents(log, cccontrol_selector(EventLog::first), CCControlEventTouchDragInside);
        control->addTargetWithActionForControlEvents(log, cccontrol_selector(EventLog::second), CCControlEventTouchDragInside);
        control->addTargetWithActionForControlEvents(other, cccontrol_selector(EventLog::first), CCControlEventTouchDragInside);
        control->addTargetWithActionForControlEvents(log, cccontrol_selector(EventLog::first), CCControlEventTouchDragInside);
        control->removeTargetWithActionForControlEvents(c.target, c.action, CCControlEventTouchDragInside);
        EXPECT_EQ(handlerNames(CCControlEventTouchDragInside), c.left) << c.what;
    }
    // Removing from an event that never had handlers leaves an empty list behind.
    control->removeTargetWithActionForControlEvents(log, nullptr, CCControlEventTouchCancel);
    EXPECT_EQ(control->dispatchListForControlEvent(CCControlEventTouchCancel)->count(), 0u);
    other->release();
}

TEST_F(ControlBaseTest, EnablingSetsTheStateWhateverTheHighlight)
{
    EXPECT_EQ(control->getState(), CCControlStateNormal);
    EXPECT_TRUE(control->isEnabled());
    control->setHighlighted(true);
    control->setEnabled(false);
    EXPECT_EQ(control->getState(), CCControlStateDisabled);
    control->setEnabled(true);
    EXPECT_EQ(control->getState(), CCControlStateNormal);
    EXPECT_TRUE(control->isHighlighted());
    EXPECT_EQ(control->getTouchPriority(), 1);
}

TEST_F(ControlBaseTest, ATouchOnTheBoundingBoxEdgeIsInside)
{
    // A control layer ignores its anchor: it covers (100, 200) to (140, 220) in GL points.
    control->setContentSize(CCSize(40, 20));
    control->setPosition(CCPoint(100, 200));
    scene->addChild(control);
    CCTouch touch;
    struct Case {
        float x, y;  // view points
        bool inside;
    } cases[] = {
        {100, 280, true}, {140, 260, true}, {120, 270, true}, {99.5f, 270, false}, {120, 259.5f, false},
    };
    for (const Case& c : cases) {
        touch.setTouchInfo(0, c.x, c.y, 0);
        EXPECT_EQ(control->isTouchInside(&touch), c.inside) << c.x << ", " << c.y;
    }
    touch.setTouchInfo(0, 110, 275, 0);
    const CCPoint local = control->getTouchLocation(&touch);
    EXPECT_NEAR(local.x, 10, 1e-3);
    EXPECT_NEAR(local.y, 5, 1e-3);

    EXPECT_TRUE(controlRectUnion(CCRect(0, 0, 10, 10), CCRect(-5, 3, 4, 20)).equals(CCRect(-5, 0, 15, 23)));
}

namespace {

// A handler that rewrites the handlers of the event it hears and drops its reference to the
// control (a screen closing itself from a button), all in the middle of a send.
class Meddler : public CCObject {
public:
    void meddle(CCObject*, CCControlEvent event)
    {
        ++calls;
        if (!owned)
            return;
        owned->removeTargetWithActionForControlEvents(nullptr, nullptr, event);
        owned->addTargetWithActionForControlEvents(log, cccontrol_selector(EventLog::first), event);
        CCControl* control = owned;
        owned = nullptr;
        control->release();
    }
    CCControl* owned = nullptr;
    EventLog* log = nullptr;
    int calls = 0;
};

} // namespace

TEST_F(ControlTest, HandlersThatChangeTheListOrFreeTheControlFinishTheSendSafely)
{
    auto* control = new CCControl();  // owned by the meddler alone: no pool reference
    ASSERT_TRUE(control->init());
    Meddler meddler;
    meddler.owned = control;
    meddler.log = log;
    control->addTargetWithActionForControlEvents(&meddler, cccontrol_selector(Meddler::meddle), CCControlEventTouchDown);
    control->addTargetWithActionForControlEvents(log, cccontrol_selector(EventLog::second),
                                                 CCControlEventTouchDown | CCControlEventTouchUpInside);
    control->sendActionsForControlEvents(CCControlEventTouchDown | CCControlEventTouchUpInside);
    // The handlers the send began with all ran, with a live sender; the control was freed
    // at the end of the send, so the later event went nowhere.
    EXPECT_EQ(meddler.calls, 1);
    const std::vector<std::pair<std::string, unsigned>> expected = {{"second", CCControlEventTouchDown}};
    EXPECT_EQ(log->calls, expected);
}
