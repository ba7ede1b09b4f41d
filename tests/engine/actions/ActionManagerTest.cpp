#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CCDirector.h"
#include "engine/CCNode.h"
#include "engine/actions/CCActionManager.h"
#include "engine/actions/CCActionProperty.h"

using namespace engine;

namespace {

using Trace = std::vector<std::string>;

// An action whose step runs a script; it writes its steps, isDone questions, stops and
// destruction into a trace. It is done once `done` is set.
class Scripted : public CCAction {
public:
    Scripted(std::string name, Trace* trace) : name(std::move(name)), trace(trace) {}
    ~Scripted() override { trace->push_back(name + " destroyed"); }

    void step(float) override
    {
        trace->push_back(name);
        if (script) {
            script();
        }
    }
    bool isDone() override
    {
        trace->push_back(name + "?");
        return done;
    }
    void stop() override
    {
        trace->push_back(name + " stop");
        if (stopScript) {
            stopScript();
        }
        CCAction::stop();
    }

    std::string name;
    Trace* trace;
    std::function<void()> script;
    std::function<void()> stopScript;
    bool done = false;
};

// A node that reports its destruction.
class WatchedNode : public CCNode {
public:
    explicit WatchedNode(bool* destroyed) : destroyed(destroyed) {}
    ~WatchedNode() override { *destroyed = true; }
    bool* destroyed;
};

class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override { manager = new CCActionManager(); }
    void TearDown() override
    {
        manager->release();
        for (CCObject* o : owned) {
            o->release();
        }
        CCDirector::sharedDirector()->purgeDirector();
    }

    CCNode* node()
    {
        CCNode* n = new CCNode();
        n->init();
        owned.push_back(n);
        return n;
    }
    // An autoreleased action.
    Scripted* action(const std::string& name)
    {
        Scripted* a = new Scripted(name, &trace);
        a->autorelease();
        return a;
    }
    // Adds a fresh action that the manager alone holds.
    Scripted* add(const std::string& name, CCNode* target, bool paused = false)
    {
        Scripted* a = new Scripted(name, &trace);
        manager->addAction(a, target, paused);
        a->release();
        return a;
    }

    CCActionManager* manager = nullptr;
    std::vector<CCObject*> owned;
    Trace trace;
};

TEST_F(ManagerTest, StartsStepsStopsAndReleasesAnAction)
{
    CCNode* n = node();
    const unsigned int nodeRefs = n->retainCount();
    Scripted* a = add("A", n);
    EXPECT_EQ(a->getTarget(), n);
    EXPECT_EQ(a->getOriginalTarget(), n);
    EXPECT_EQ(n->retainCount(), nodeRefs + 1);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(n), 1u);

    manager->update(0.1f);
    a->done = true;
    manager->update(0.1f);
    EXPECT_EQ(trace, (Trace{"A", "A?", "A", "A?", "A stop", "A destroyed"}));
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(n), 0u);
    EXPECT_EQ(n->retainCount(), nodeRefs);
}

TEST_F(ManagerTest, ActionRemovingItselfDuringItsStepLivesUntilTheStepReturns)
{
    CCNode* n = node();
    Scripted* a = add("A", n);
    add("B", n);
    a->script = [&] {
        manager->removeAllActionsFromTarget(n);
        trace.push_back("A still alive");
    };
    manager->update(0.1f);
    // Neither asked whether it is done nor stopped; B went with it and is not stepped.
    EXPECT_EQ(trace, (Trace{"A", "B destroyed", "A still alive", "A destroyed"}));
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(n), 0u);
}

struct RemovalCase {
    const char* removed;  // removed by B during its first step, in this order
    Trace firstUpdate;
    Trace secondUpdate;
};

TEST_F(ManagerTest, RemovalDuringUpdateNeitherSkipsNorRepeats)
{
    const RemovalCase cases[] = {
        {"A", {"A", "A?", "B", "A destroyed", "B?", "C", "C?", "D", "D?"}, {"B", "B?", "C", "C?", "D", "D?"}},
        {"B", {"A", "A?", "B", "B destroyed", "C", "C?", "D", "D?"}, {"A", "A?", "C", "C?", "D", "D?"}},
        {"C", {"A", "A?", "B", "C destroyed", "B?", "D", "D?"}, {"A", "A?", "B", "B?", "D", "D?"}},
        // Itself, the one before (the index moves back before the first) and a later one:
        // C, which moved to the front, is still stepped.
        {"BAD", {"A", "A?", "B", "A destroyed", "D destroyed", "B destroyed", "C", "C?"}, {"C", "C?"}},
    };
    for (const RemovalCase& c : cases) {
        SCOPED_TRACE(c.removed);
        CCNode* n = node();
        Scripted* actions[4];
        const char* names[4] = {"A", "B", "C", "D"};
        for (int i = 0; i < 4; ++i) {
            actions[i] = add(names[i], n);
        }
        std::vector<Scripted*> victims;
        for (const char* v = c.removed; *v != '\0'; ++v) {
            victims.push_back(actions[*v - 'A']);
        }
        bool removed = false;
        actions[1]->script = [this, victims, &removed] {
            if (!removed) {
                removed = true;
                for (Scripted* victim : victims) {
                    manager->removeAction(victim);
                }
            }
        };
        trace.clear();
        manager->update(0.1f);
        EXPECT_EQ(trace, c.firstUpdate);
        trace.clear();
        manager->update(0.1f);
        EXPECT_EQ(trace, c.secondUpdate);
        manager->removeAllActionsFromTarget(n);
    }
}

// A finished action's stop may take it out itself (as a node stopping its own actions): it
// stays alive through the stop, the manager does not remove it a second time, and it is
// released once.
TEST_F(ManagerTest, FinishedActionThatRemovesItselfInItsStopIsReleasedOnce)
{
    CCNode* n = node();
    Scripted* a = add("A", n);
    add("B", n);
    a->done = true;
    a->stopScript = [&] {
        manager->removeAction(a);
        trace.push_back("A still alive");
    };
    manager->update(0.1f);
    EXPECT_EQ(trace, (Trace{"A", "A?", "A stop", "A still alive", "A destroyed", "B", "B?"}));
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(n), 1u);
}

TEST_F(ManagerTest, ActionsAddedDuringUpdateAreSteppedInTheSameUpdate)
{
    CCNode* first = node();
    CCNode* fresh = node();
    Scripted* a = add("A", first);
    add("B", first);
    a->script = [&] {
        Scripted* c = add("C", first);
        EXPECT_EQ(c->getTarget(), first);  // started when added
        add("X", fresh);
        a->script = nullptr;
    };
    manager->update(0.1f);
    EXPECT_EQ(trace, (Trace{"A", "A?", "B", "B?", "C", "C?", "X", "X?"}));
}

TEST_F(ManagerTest, EmptiedEntryThatGetsANewActionInTheSameTurnSurvives)
{
    CCNode* n = node();
    Scripted* a = add("A", n);
    a->script = [&] {
        manager->removeAllActionsFromTarget(n);
        add("N", n);
    };
    manager->update(0.1f);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(n), 1u);
    trace.clear();
    manager->update(0.1f);
    EXPECT_EQ(trace, (Trace{"N", "N?"}));
}

TEST_F(ManagerTest, TargetReleasedDuringItsOwnStepLivesUntilTheEndOfItsTurn)
{
    bool destroyed = false;
    WatchedNode* n = new WatchedNode(&destroyed);
    n->init();
    CCNode* other = node();
    // The node's stopAllActions goes to this manager.
    n->setActionManager(manager);
    Scripted* a = add("A", n);
    add("O", other);
    a->script = [&] {
        // As a node removed from its parent with cleanup during its own action.
        n->stopAllActions();
        n->release();
        trace.push_back(destroyed ? "node gone" : "node alive");
    };
    manager->update(0.1f);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(trace, (Trace{"A", "node alive", "A destroyed", "O", "O?"}));
}

// An update started from inside a step (as an instant action that runs the frame's actions
// once more) walks over the entry the outer walk stands on. Its removals there must leave
// that entry, its node and the outer walk's current action alive until the outer turn ends.
TEST_F(ManagerTest, NestedUpdateRemovingTheOuterWalksEntryLeavesTheOuterWalkIntact)
{
    bool destroyed = false;
    WatchedNode* n = new WatchedNode(&destroyed);
    n->init();
    CCNode* other = node();
    Scripted* a = add("A", n);
    add("B", n);
    add("O", other);
    int depth = 0;
    a->script = [&] {
        if (++depth == 1) {
            manager->update(0.1f);
            trace.push_back(destroyed ? "node gone" : "node alive");
        } else {
            manager->removeAllActionsFromTarget(n);
            n->release();
        }
        --depth;
    };
    manager->update(0.1f);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(trace, (Trace{"A", "A", "B destroyed", "O", "O?", "node alive", "A destroyed", "O", "O?"}));
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(other), 1u);

    // Every walk has ended: the next update steps what is left, once.
    trace.clear();
    manager->update(0.1f);
    EXPECT_EQ(trace, (Trace{"O", "O?"}));
}

TEST_F(ManagerTest, RemovingAnotherNodesActionsDuringUpdate)
{
    CCNode* first = node();
    CCNode* second = node();
    CCNode* third = node();
    Scripted* a = add("A", first);
    add("B", second);
    add("C", third);
    a->script = [&] { manager->removeAllActionsFromTarget(second); };
    manager->update(0.1f);
    EXPECT_EQ(trace, (Trace{"A", "B destroyed", "A?", "C", "C?"}));
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(second), 0u);
}

// The walk order is the order in which nodes got their first action, through removals made
// outside an update (which close up the walk's array once most of it is holes) and inside
// one (a node emptied and given a new action during the walk goes last and is stepped in
// the same update).
TEST_F(ManagerTest, NodesAreSteppedInTheOrderTheyGotTheirFirstActionThroughRemovals)
{
    std::vector<CCNode*> nodes;
    for (int i = 0; i < 6; ++i) {
        nodes.push_back(node());
        add(std::to_string(i), nodes.back());
    }
    for (int i = 1; i <= 4; ++i) {
        manager->removeAllActionsFromTarget(nodes[size_t(i)]);
    }
    add("1b", nodes[1]);
    Scripted* first = static_cast<Scripted*>(manager->getActionByTag(kCCActionTagInvalid, nodes[0]));
    ASSERT_NE(first, nullptr);
    first->script = [&] {
        manager->removeAllActionsFromTarget(nodes[5]);
        add("5b", nodes[5]);
    };
    trace.clear();
    manager->update(0.1f);
    Trace steps;
    for (const std::string& entry : trace) {
        if (entry.find_first_of("? ") == std::string::npos) {
            steps.push_back(entry);
        }
    }
    EXPECT_EQ(steps, (Trace{"0", "1b", "5b"}));

    // The next update walks the closed-up order again.
    first->script = nullptr;
    trace.clear();
    manager->update(0.1f);
    EXPECT_EQ(trace, (Trace{"0", "0?", "1b", "1b?", "5b", "5b?"}));
}

TEST_F(ManagerTest, SameActionAddedTwiceIsSteppedTwice)
{
    CCNode* n = node();
    Scripted* a = action("A");
    manager->addAction(a, n, false);
    manager->addAction(a, n, false);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(n), 2u);
    manager->update(0.1f);
    EXPECT_EQ(trace, (Trace{"A", "A?", "A", "A?"}));
}

TEST_F(ManagerTest, ManyActionsOnOneNodeKeepTheirOrder)
{
    CCNode* n = node();
    Trace expected;
    Scripted* actions[9];
    for (int i = 0; i < 9; ++i) {
        std::string name(1, static_cast<char>('a' + i));
        actions[i] = add(name, n);
        expected.push_back(name);
        expected.push_back(name + "?");
    }
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(n), 9u);
    manager->update(0.1f);
    EXPECT_EQ(trace, expected);

    manager->removeAction(actions[0]);
    actions[8]->setTag(1);
    EXPECT_EQ(manager->getActionByTag(1, n), actions[8]);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(n), 8u);
}

TEST_F(ManagerTest, TagLookupAndCounts)
{
    CCNode* n = node();
    Scripted* first = add("first", n);
    Scripted* second = add("second", n);
    first->setTag(4);
    second->setTag(4);
    EXPECT_EQ(manager->getActionByTag(4, n), first);
    EXPECT_EQ(manager->getActionByTag(5, n), nullptr);
    EXPECT_EQ(manager->getActionByTag(4, node()), nullptr);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node()), 0u);

    // Removals that find nothing are ignored.
    manager->removeAction(nullptr);
    manager->removeAction(action("loose"));
    manager->removeAllActionsFromTarget(nullptr);
    manager->removeAllActionsFromTarget(node());
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(n), 2u);
}

TEST_F(ManagerTest, PausedEntriesKeepTheirActionsWithoutSteppingThem)
{
    CCNode* n = node();
    add("A", n, true);
    // An existing entry keeps its own flag.
    add("B", n, false);
    manager->update(0.1f);
    EXPECT_TRUE(trace.empty());
    manager->resumeTarget(n);
    manager->update(0.1f);
    EXPECT_EQ(trace, (Trace{"A", "A?", "B", "B?"}));
    manager->pauseTarget(n);
    trace.clear();
    manager->update(0.1f);
    EXPECT_TRUE(trace.empty());

    // A node without actions keeps no paused state.
    CCNode* m = node();
    manager->pauseTarget(m);
    add("C", m, false);
    manager->update(0.1f);
    EXPECT_EQ(trace, (Trace{"C", "C?"}));
}

TEST_F(ManagerTest, DestructorReleasesEveryNodeOnceWithoutStoppingActions)
{
    CCNode* first = node();
    CCNode* second = node();
    const unsigned int refs = first->retainCount();
    add("A", first);
    add("B", second);
    add("C", first);
    manager->release();
    manager = new CCActionManager();
    EXPECT_EQ(first->retainCount(), refs);
    EXPECT_EQ(second->retainCount(), refs);
    EXPECT_EQ(trace, (Trace{"C destroyed", "A destroyed", "B destroyed"}));
}

// ---------------------------------------------------------------------------------------
// Through nodes and the director's frame

class NodeActionTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (CCNode* n : nodes) {
            n->release();
        }
        CCDirector::sharedDirector()->purgeDirector();
    }
    CCNode* node()
    {
        CCNode* n = new CCNode();
        n->init();
        nodes.push_back(n);
        return n;
    }
    void tick(float dt) { CCDirector::sharedDirector()->getScheduler()->update(dt); }

    std::vector<CCNode*> nodes;
};

TEST_F(NodeActionTest, ActionsFollowTheNodesLifecycle)
{
    CCNode* n = node();
    CCAction* move = n->runAction(CCMoveBy::create(1.0f, CCPoint(100.0f, 0.0f)));
    move->setTag(3);
    EXPECT_EQ(n->getActionByTag(3), move);
    EXPECT_EQ(n->getRunningActionCount(), 1u);

    // Not running: added paused.
    tick(0.0f);
    tick(0.5f);
    EXPECT_EQ(n->getPosition().x, 0.0f);

    n->onEnter();
    tick(0.0f);
    tick(0.5f);
    EXPECT_FLOAT_EQ(n->getPosition().x, 50.0f);

    n->onExit();
    tick(0.25f);
    EXPECT_FLOAT_EQ(n->getPosition().x, 50.0f);

    n->onEnter();
    tick(0.5f);
    EXPECT_FLOAT_EQ(n->getPosition().x, 100.0f);
    EXPECT_EQ(n->getRunningActionCount(), 0u);

    n->runAction(CCMoveBy::create(1.0f, CCPoint(1.0f, 0.0f)));
    n->runAction(CCMoveBy::create(1.0f, CCPoint(1.0f, 0.0f)));
    n->stopAction(n->getActionByTag(kCCActionTagInvalid));
    EXPECT_EQ(n->getRunningActionCount(), 1u);
    n->cleanup();
    EXPECT_EQ(n->getRunningActionCount(), 0u);
    n->onExit();
}

TEST_F(NodeActionTest, ChangingTheManagerTakesTheActionsOutOfTheOldOne)
{
    CCNode* n = node();
    CCActionManager* old = n->getActionManager();
    n->runAction(CCMoveBy::create(1.0f, CCPoint(1.0f, 0.0f)));
    CCActionManager* other = new CCActionManager();
    n->setActionManager(other);
    EXPECT_EQ(old->numberOfRunningActionsInTarget(n), 0u);
    n->runAction(CCMoveBy::create(1.0f, CCPoint(1.0f, 0.0f)));
    EXPECT_EQ(other->numberOfRunningActionsInTarget(n), 1u);
    n->setActionManager(old);
    other->release();
}

} // namespace
