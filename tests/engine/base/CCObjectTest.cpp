#include <gtest/gtest.h>

#include "engine/CCDataVisitor.h"
#include "engine/CCObject.h"
#include "engine/script_support/CCScriptSupport.h"
#include "TestObjects.h"

using engine::CCObject;
using testobjects::PoolTest;
using testobjects::Text;
using testobjects::Tracked;

namespace {

// Made before any other static object of the program, so these are its first two objects.
struct FirstObjectIds {
    unsigned int first;
    unsigned int second;
    FirstObjectIds()
    {
        CCObject* a = new CCObject();
        CCObject* b = new CCObject();
        first = a->m_uID;
        second = b->m_uID;
        a->release();
        b->release();
    }
};
FirstObjectIds s_firstObjectIds __attribute__((init_priority(101)));

} // namespace

TEST(CCObject, FirstObjectsHaveIdsOneAndTwo)
{
    EXPECT_EQ(1u, s_firstObjectIds.first);
    EXPECT_EQ(2u, s_firstObjectIds.second);
}

TEST(CCObject, IdsIncreaseByOne)
{
    CCObject* a = new CCObject();
    CCObject* b = new CCObject();
    EXPECT_EQ(a->m_uID + 1, b->m_uID);
    a->release();
    b->release();
}

TEST(CCObject, NewObjectHasOneReferenceAndNoScriptId)
{
    CCObject* o = new CCObject();
    EXPECT_EQ(1u, o->retainCount());
    EXPECT_EQ(0u, o->autoreleaseCount());
    EXPECT_EQ(0, o->m_nScriptID);
    o->release();
}

TEST(CCObject, RetainAndReleaseCountAndDestroyAtZero)
{
    bool destroyed = false;
    Tracked* o = new Tracked(&destroyed);
    o->retain();
    EXPECT_EQ(2u, o->retainCount());
    o->release();
    EXPECT_EQ(1u, o->retainCount());
    EXPECT_FALSE(destroyed);
    o->release();
    EXPECT_TRUE(destroyed);
}

TEST(CCObject, IsEqualIsIdentityInTheBase)
{
    CCObject* a = new CCObject();
    CCObject* b = new CCObject();
    EXPECT_TRUE(a->isEqual(a));
    EXPECT_FALSE(a->isEqual(b));
    a->release();
    b->release();
}

TEST(CCObject, CopyOfNonCopyableClassIsNull)
{
    CCObject* o = new CCObject();
    EXPECT_EQ(nullptr, o->copy());
    EXPECT_EQ(nullptr, o->copyWithZone(nullptr));
    o->release();
}

TEST(CCObject, CopyOfCopyableClassIsNewOwnedObject)
{
    Text* t = new Text("abc");
    CCObject* c = t->copy();
    ASSERT_NE(nullptr, c);
    EXPECT_NE(t, c);
    EXPECT_TRUE(t->isEqual(c));
    EXPECT_EQ(1u, c->retainCount());
    EXPECT_EQ(0u, c->autoreleaseCount());
    c->release();
    t->release();
}

TEST(CCObject, UpdateDoesNothingInTheBase)
{
    CCObject* o = new CCObject();
    o->update(0.5f);
    EXPECT_EQ(1u, o->retainCount());
    o->release();
}

TEST(CCObject, AcceptVisitorCallsVisitObject)
{
    CCObject* o = new CCObject();
    testobjects::LoggingVisitor v;
    o->acceptVisitor(v);
    EXPECT_EQ("object;", v.log);
    o->release();
}

namespace {

class FakeScriptEngine : public engine::CCScriptEngineProtocol {
public:
    explicit FakeScriptEngine(engine::ccScriptType type) : m_type(type) {}
    engine::ccScriptType getScriptType() override { return m_type; }
    void removeScriptObjectByCCObject(CCObject* o) override { removed.push_back(o); }
    std::vector<CCObject*> removed;

private:
    engine::ccScriptType m_type;
};

class ScriptHookTest : public ::testing::Test {
protected:
    void TearDown() override { engine::CCScriptEngineManager::purgeSharedManager(); }
    void install(FakeScriptEngine* e) { engine::CCScriptEngineManager::sharedManager()->setScriptEngine(e); }
};

} // namespace

TEST_F(ScriptHookTest, NoEngineInstalledByDefault)
{
    EXPECT_EQ(nullptr, engine::CCScriptEngineManager::sharedManager()->getScriptEngine());
    CCObject* o = new CCObject();
    o->m_nScriptID = 7;
    o->release(); // nothing to ask
}

TEST_F(ScriptHookTest, ObjectWithScriptIdAsksTheEngine)
{
    FakeScriptEngine e(engine::kScriptTypeLua);
    install(&e);
    CCObject* withId = new CCObject();
    withId->m_nScriptID = 3;
    CCObject* withoutId = new CCObject();
    withId->release();
    withoutId->release();
    ASSERT_EQ(1u, e.removed.size());
    EXPECT_EQ(withId, e.removed[0]);
}

TEST_F(ScriptHookTest, ScriptTypeTwoAsksForEveryObject)
{
    FakeScriptEngine e(engine::kScriptTypeJavascript);
    install(&e);
    CCObject* o = new CCObject();
    o->release();
    ASSERT_EQ(1u, e.removed.size());
    EXPECT_EQ(o, e.removed[0]);
}
