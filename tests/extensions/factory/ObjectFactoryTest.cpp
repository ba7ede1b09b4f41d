#include "extensions/factory/ObjectFactory.h"

#include "engine/CCAutoreleasePool.h"
#include "engine/CCComponent.h"
#include "engine/CCString.h"

#include <gtest/gtest.h>

using engine::CCObject;
using engine::extension::ObjectFactory;

namespace {

int g_made = 0;

CCObject* makePebble()
{
    ++g_made;
    return (new engine::CCString("pebble"))->autorelease();
}
CCObject* makeCobble()
{
    return (new engine::CCString("cobble"))->autorelease();
}
CCObject* makeComponent()
{
    return engine::CCComponent::create();
}

// Registered before main, as the classes of the readers do.
const ObjectFactory::TypeEntry s_staticPebble("StaticPebble", makePebble);

std::string textOf(CCObject* object)
{
    auto* text = dynamic_cast<engine::CCString*>(object);
    return text != nullptr ? text->getCString() : "<none>";
}

class ObjectFactoryTest : public ::testing::Test {
protected:
    void SetUp() override { engine::CCPoolManager::sharedPoolManager()->push(); }
    void TearDown() override
    {
        engine::CCPoolManager::sharedPoolManager()->pop();
        ObjectFactory::destroyInstance();
    }
};

TEST_F(ObjectFactoryTest, StaticEntriesRegisterBeforeMainAndSurviveARebuild)
{
    EXPECT_EQ(textOf(ObjectFactory::sharedFactory()->createObject("StaticPebble")), "pebble");

    ObjectFactory::sharedFactory()->registerType({});  // an unnamed empty entry changes nothing
    ObjectFactory::TypeEntry dynamicOnly;
    dynamicOnly._class = "Dynamic";
    dynamicOnly._fun = makeCobble;
    ObjectFactory::sharedFactory()->registerType(dynamicOnly);
    EXPECT_EQ(textOf(ObjectFactory::sharedFactory()->createObject("Dynamic")), "cobble");

    ObjectFactory::destroyInstance();
    ObjectFactory::destroyInstance();  // harmless twice
    EXPECT_EQ(textOf(ObjectFactory::sharedFactory()->createObject("StaticPebble")), "pebble");
    EXPECT_EQ(ObjectFactory::sharedFactory()->createObject("Dynamic"), nullptr);
}

TEST_F(ObjectFactoryTest, FirstRegistrationOfANameStays)
{
    ObjectFactory::TypeEntry first("Twice", makePebble);
    ObjectFactory::TypeEntry second("Twice", makeCobble);
    const int before = g_made;
    EXPECT_EQ(textOf(ObjectFactory::sharedFactory()->createObject("Twice")), "pebble");
    EXPECT_EQ(g_made, before + 1);
    // Each call makes a new object.
    EXPECT_NE(ObjectFactory::sharedFactory()->createObject("Twice"),
              ObjectFactory::sharedFactory()->createObject("Twice"));
}

TEST_F(ObjectFactoryTest, LookupBeforeRegistrationLeavesTheNameUncreatable)
{
    ObjectFactory* factory = ObjectFactory::sharedFactory();
    EXPECT_EQ(factory->createObject("Late"), nullptr);
    ObjectFactory::TypeEntry late("Late", makePebble);
    EXPECT_EQ(factory->createObject("Late"), nullptr);

    // Registered first, the same name works.
    ObjectFactory::TypeEntry early("Early", makePebble);
    EXPECT_EQ(textOf(factory->createObject("Early")), "pebble");
}

TEST_F(ObjectFactoryTest, ComponentsAreCreatedByTheirEditorNames)
{
    // The scene components register themselves where they are linked in; the render component
    // and a class that makes no component stand in here.
    ObjectFactory::TypeEntry render("CCComRender", makeComponent);
    ObjectFactory::TypeEntry scene("CCScene", makePebble);  // no component
    ObjectFactory* factory = ObjectFactory::sharedFactory();
    for (const char* name : {"CCSprite", "CCTMXTiledMap", "CCParticleSystemQuad", "CCArmature", "GUIComponent"}) {
        EXPECT_NE(factory->createComponent(name), nullptr) << name;
    }
    EXPECT_EQ(factory->createComponent("CCScene"), nullptr);      // not a component
    EXPECT_EQ(factory->createComponent("Pebble"), nullptr);       // no editor name, not registered
    EXPECT_EQ(factory->createComponent("CCComRender"), nullptr);  // no editor name
}

}  // namespace
