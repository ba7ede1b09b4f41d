#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/keypad_dispatcher/CCKeypadDelegate.h"
#include "engine/keypad_dispatcher/CCKeypadDispatcher.h"
#include "engine/keypad_dispatcher/CCKeypadHandler.h"
#include "engine/script_support/CCScriptSupport.h"
#include "engine/script_support/CCTouchScriptHandlerEntry.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

class KeyReceiver : public CCObject, public CCKeypadDelegate {};

void drainPool()
{
    CCPoolManager::sharedPoolManager()->getCurReleasePool()->clear();
}

TEST(KeypadDispatcherTest, NullDelegatesAreIgnoredAndATwiceAddedDelegateLosesOneHandlerPerRemoval)
{
    CCKeypadDispatcher* dispatcher = new CCKeypadDispatcher();
    KeyReceiver* receiver = new KeyReceiver();

    dispatcher->addDelegate(nullptr);
    dispatcher->removeDelegate(nullptr);
    EXPECT_EQ(dispatcher->getDelegates()->count(), 0u);

    dispatcher->addDelegate(receiver);
    dispatcher->addDelegate(receiver);
    drainPool();
    EXPECT_EQ(dispatcher->getDelegates()->count(), 2u);
    EXPECT_EQ(receiver->retainCount(), 3u) << "each handler keeps the receiver alive";

    dispatcher->removeDelegate(receiver);
    EXPECT_EQ(dispatcher->getDelegates()->count(), 1u);
    EXPECT_EQ(receiver->retainCount(), 2u);

    dispatcher->release();
    EXPECT_EQ(receiver->retainCount(), 1u);
    receiver->release();
}

class RecordingScriptEngine : public CCScriptEngineProtocol {
public:
    void removeScriptObjectByCCObject(CCObject*) override {}
    void removeScriptHandler(int handler) override { released.push_back(handler); }
    std::vector<int> released;
};

TEST(ScriptHandlerEntryTest, IdsCountUpAndTheHandleIsHandedBackToAnInstalledEngine)
{
    RecordingScriptEngine engine;
    CCScriptEngineManager::sharedManager()->setScriptEngine(&engine);

    CCScriptHandlerEntry* first = CCScriptHandlerEntry::create(7);
    CCTouchScriptHandlerEntry* second = CCTouchScriptHandlerEntry::create(9, true, -3, true);
    first->retain();
    second->retain();
    drainPool();
    EXPECT_GE(first->getEntryId(), 1);
    EXPECT_EQ(second->getEntryId(), first->getEntryId() + 1);
    EXPECT_TRUE(second->isMultiTouches());
    EXPECT_EQ(second->getPriority(), -3);
    EXPECT_TRUE(second->getSwallowsTouches());

    first->release();
    second->release();
    EXPECT_EQ(engine.released, (std::vector<int>{7, 9}));

    // With no engine installed the release of a handle is skipped.
    CCScriptEngineManager::sharedManager()->removeScriptEngine();
    CCScriptHandlerEntry::create(11);
    drainPool();
    EXPECT_EQ(engine.released.size(), 2u);
}

} // namespace
