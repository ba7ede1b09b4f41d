#include "engine/CCComponent.h"
#include "engine/CCComponentContainer.h"
#include "engine/CCDirector.h"
#include "engine/CCNode.h"
#include "engine/CCScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> g_log;

class LoggingComponent : public CCComponent {
public:
    explicit LoggingComponent(const char* name) { setName(name); }
    void onEnter() override { g_log.push_back(std::string(getName()) + ":onEnter"); }
    void onExit() override { g_log.push_back(std::string(getName()) + ":onExit"); }
    void update(float dt) override
    {
        g_log.push_back(std::string(getName()) + ":update");
        lastDt = dt;
    }
    float lastDt = 0.0f;
};

class ComponentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_log.clear();
        owner = new CCNode();
        owner->onEnter();
    }
    void TearDown() override
    {
        owner->onExit();
        owner->cleanup();
        owner->release();
        for (CCComponent* c : components)
            c->release();
        CCDirector::sharedDirector()->purgeDirector();
    }

    LoggingComponent* component(const char* name)
    {
        components.push_back(new LoggingComponent(name));
        return static_cast<LoggingComponent*>(components.back());
    }
    void tick(float dt) { CCDirector::sharedDirector()->getScheduler()->update(dt); }

    CCNode* owner = nullptr;
    std::vector<CCComponent*> components;
};

using Log = std::vector<std::string>;

TEST_F(ComponentTest, AddAttachesOnceByNameAndGetFindsIt)
{
    LoggingComponent* first = component("move");
    LoggingComponent* second = component("move");
    EXPECT_TRUE(owner->addComponent(first));
    EXPECT_FALSE(owner->addComponent(second));
    EXPECT_EQ(g_log, (Log{"move:onEnter"}));
    EXPECT_EQ(first->getOwner(), owner);
    EXPECT_EQ(second->getOwner(), nullptr);
    EXPECT_EQ(first->retainCount(), 2u);
    EXPECT_EQ(second->retainCount(), 1u);

    CCComponentContainer container(owner);
    EXPECT_EQ(container.get("move"), nullptr);
    EXPECT_EQ(container.get(nullptr), nullptr);
    EXPECT_TRUE(container.isEmpty());
}

TEST_F(ComponentTest, ComponentsUpdateOnlyWhileTheOwnerHasAnUpdateEntry)
{
    LoggingComponent* a = component("a");
    LoggingComponent* b = component("b");
    b->setEnabled(false);  // not consulted
    owner->addComponent(a);
    owner->addComponent(b);
    g_log.clear();
    tick(0.25f);
    EXPECT_TRUE(g_log.empty());

    owner->scheduleUpdate();
    tick(0.25f);
    tick(0.5f);
    EXPECT_EQ(g_log, (Log{"a:update", "b:update", "a:update", "b:update"}));
    EXPECT_EQ(a->lastDt, 0.5f);
}

TEST_F(ComponentTest, RemoveByNameAndByComponentDetachAndAnswerWhetherTheyDid)
{
    LoggingComponent* a = component("a");
    LoggingComponent* b = component("b");
    EXPECT_FALSE(owner->removeComponent("a"));  // nothing added yet
    EXPECT_FALSE(owner->removeComponent(a));
    owner->addComponent(a);
    owner->addComponent(b);
    g_log.clear();

    EXPECT_FALSE(owner->removeComponent("absent"));
    EXPECT_TRUE(owner->removeComponent("a"));
    EXPECT_EQ(a->getOwner(), nullptr);
    EXPECT_EQ(a->retainCount(), 1u);

    // A component that belongs to another node is not this container's to remove.
    CCNode* other = new CCNode();
    LoggingComponent* foreign = component("foreign");
    other->addComponent(foreign);
    g_log.clear();
    EXPECT_FALSE(owner->removeComponent(foreign));
    EXPECT_EQ(foreign->getOwner(), other);
    EXPECT_TRUE(g_log.empty());

    EXPECT_TRUE(owner->removeComponent(b));
    EXPECT_EQ(g_log, (Log{"b:onExit"}));
    other->release();
}

TEST_F(ComponentTest, RemoveAllDetachesInOrderAndEndsTheOwnersUpdate)
{
    owner->addComponent(component("a"));
    owner->addComponent(component("b"));
    owner->scheduleUpdate();
    EXPECT_EQ(owner->retainCount(), 2u);
    g_log.clear();
    owner->removeAllComponents();
    EXPECT_EQ(g_log, (Log{"a:onExit", "b:onExit"}));
    EXPECT_EQ(owner->retainCount(), 1u);
    for (CCComponent* c : components)
        EXPECT_EQ(c->retainCount(), 1u);
}

} // namespace
