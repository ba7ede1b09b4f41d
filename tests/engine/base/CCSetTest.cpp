#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/CCDataVisitor.h"
#include "engine/CCSet.h"
#include "TestObjects.h"

using engine::CCObject;
using engine::CCSet;
using testobjects::Tracked;

namespace {

// Three objects sorted by address: lo < mid < hi.
struct Three {
    CCObject* lo;
    CCObject* mid;
    CCObject* hi;
    Three()
    {
        CCObject* o[3] = {new CCObject(), new CCObject(), new CCObject()};
        std::sort(o, o + 3, std::less<CCObject*>());
        lo = o[0];
        mid = o[1];
        hi = o[2];
    }
    ~Three()
    {
        lo->release();
        mid->release();
        hi->release();
    }
};

} // namespace

TEST(CCSet, AddRetainsOnceAndIgnoresMembersAndNull)
{
    Three t;
    CCSet* s = new CCSet();
    EXPECT_EQ(0, s->count());
    s->addObject(t.hi);
    s->addObject(t.lo);
    EXPECT_EQ(2, s->count());
    EXPECT_EQ(2u, t.lo->retainCount());
    s->addObject(t.lo);
    EXPECT_EQ(2, s->count());
    EXPECT_EQ(2u, t.lo->retainCount());
    s->addObject(nullptr);
    EXPECT_EQ(2, s->count());
    EXPECT_TRUE(s->containsObject(t.lo));
    EXPECT_FALSE(s->containsObject(t.mid));
    s->release();
    EXPECT_EQ(1u, t.lo->retainCount());
    EXPECT_EQ(1u, t.hi->retainCount());
}

TEST(CCSet, RemoveReleasesMembersOnly)
{
    Three t;
    CCSet* s = new CCSet();
    s->addObject(t.lo);
    s->addObject(t.hi);
    s->removeObject(t.mid);
    EXPECT_EQ(1u, t.mid->retainCount());
    EXPECT_EQ(2, s->count());
    s->removeObject(t.lo);
    EXPECT_EQ(1u, t.lo->retainCount());
    EXPECT_EQ(1, s->count());
    s->removeObject(nullptr);
    EXPECT_EQ(1, s->count());
    s->release();
}

TEST(CCSet, IterationAndAnyObjectFollowAddressOrder)
{
    Three t;
    CCSet* s = new CCSet();
    EXPECT_EQ(nullptr, s->anyObject());
    s->addObject(t.hi);
    s->addObject(t.mid);
    s->addObject(t.lo);
    EXPECT_EQ(t.lo, s->anyObject());
    std::vector<CCObject*> order(s->begin(), s->end());
    EXPECT_EQ((std::vector<CCObject*>{t.lo, t.mid, t.hi}), order);
    s->release();
}

TEST(CCSet, CopyIsShallowAndNotAutoreleased)
{
    Three t;
    CCSet* s = new CCSet();
    s->addObject(t.lo);
    s->addObject(t.mid);
    CCSet* c = s->copy();
    CCSet* m = s->mutableCopy();
    EXPECT_NE(s, c);
    EXPECT_EQ(2, c->count());
    EXPECT_TRUE(c->containsObject(t.lo));
    EXPECT_EQ(4u, t.lo->retainCount());
    EXPECT_EQ(1u, c->retainCount());
    EXPECT_EQ(0u, c->autoreleaseCount());
    c->release();
    m->release();
    s->release();
    EXPECT_EQ(1u, t.lo->retainCount());
    EXPECT_EQ(1u, t.mid->retainCount());
}

TEST(CCSet, DestructorReleasesMembersInAddressOrder)
{
    std::vector<CCObject*> order;
    class Logged : public CCObject {
    public:
        explicit Logged(std::vector<CCObject*>* log) : m_log(log) {}
        ~Logged() override { m_log->push_back(this); }
        std::vector<CCObject*>* m_log;
    };
    CCSet* s = new CCSet();
    std::vector<CCObject*> made;
    for (int i = 0; i < 5; ++i) {
        CCObject* o = new Logged(&order);
        made.push_back(o);
        s->addObject(o);
        o->release();
    }
    s->release();
    std::sort(made.begin(), made.end(), std::less<CCObject*>());
    EXPECT_EQ(made, order);
}

TEST(CCSet, RemoveAllObjectsReleasesEveryMember)
{
    bool destroyed = false;
    CCSet* s = new CCSet();
    Tracked* o = new Tracked(&destroyed);
    s->addObject(o);
    o->release();
    s->removeAllObjects();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(0, s->count());
    s->release();
}

namespace {
class SetVisitor : public testobjects::LoggingVisitor {
public:
    using testobjects::LoggingVisitor::visit;
    void visit(const CCSet* p) override { log += "set" + std::to_string(const_cast<CCSet*>(p)->count()) + ";"; }
};
} // namespace

TEST(CCSet, AcceptVisitorCallsTheSetVisit)
{
    CCSet* s = new CCSet();
    SetVisitor v;
    s->acceptVisitor(v);
    EXPECT_EQ("set0;", v.log);
    testobjects::LoggingVisitor fallback; // the set visit falls back to visitObject
    s->acceptVisitor(fallback);
    EXPECT_EQ("object;", fallback.log);
    s->release();
}
