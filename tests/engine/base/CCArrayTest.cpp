#include <gtest/gtest.h>

#include "engine/CCArray.h"
#include "engine/CCDataVisitor.h"
#include "TestObjects.h"

using engine::CCArray;
using engine::CCObject;
using testobjects::PoolTest;
using testobjects::Text;
using testobjects::Tracked;

using CCArrayTest = PoolTest;

TEST_F(CCArrayTest, NewArrayHasCapacityOneAndGrowsByDoubling)
{
    CCArray* a = new CCArray();
    EXPECT_EQ(1u, a->capacity());
    EXPECT_EQ(0u, a->count());
    CCObject* o = new CCObject();
    a->addObject(o);
    a->addObject(o);
    a->addObject(o);
    EXPECT_EQ(4u, a->capacity());
    EXPECT_EQ(4u, o->retainCount());
    a->removeAllObjects();
    EXPECT_EQ(4u, a->capacity());
    EXPECT_EQ(0u, a->count());
    EXPECT_EQ(1u, o->retainCount());
    o->release();
    a->release();
}

TEST_F(CCArrayTest, ConstructWithCapacity)
{
    CCArray* a = new CCArray(0);
    EXPECT_EQ(1u, a->capacity());
    a->release();
    a = new CCArray(7);
    EXPECT_EQ(7u, a->capacity());
    a->release();
}

TEST_F(CCArrayTest, AddingAWholeArrayGrowsInOneCall)
{
    CCArray* a = new CCArray();
    CCArray* b = new CCArray();
    CCObject* o = new CCObject();
    for (int i = 0; i < 3; ++i) a->addObject(o);
    for (int i = 0; i < 5; ++i) b->addObject(o);
    ASSERT_EQ(4u, a->capacity());
    a->addObjectsFromArray(b);
    EXPECT_EQ(8u, a->capacity());
    EXPECT_EQ(8u, a->count());
    EXPECT_EQ(14u, o->retainCount()); // 1 + 3 + 5 in b + 5 more in a
    a->release();
    b->release();
    EXPECT_EQ(1u, o->retainCount());
    o->release();
}

TEST_F(CCArrayTest, EmptyArrayQueries)
{
    CCArray* a = new CCArray();
    CCObject* o = new CCObject();
    EXPECT_EQ(4294967295u, a->indexOfObject(o));
    EXPECT_EQ(nullptr, a->lastObject());
    a->removeLastObject();
    EXPECT_EQ(0u, a->count());
    EXPECT_EQ(1u, a->capacity());
    EXPECT_FALSE(a->containsObject(o));
    o->release();
    a->release();
}

TEST_F(CCArrayTest, ObjectAddedTwiceHasTwoPositions)
{
    CCArray* a = new CCArray();
    CCObject* o = new CCObject();
    CCObject* p = new CCObject();
    a->addObject(o);
    a->addObject(p);
    a->addObject(o);
    EXPECT_EQ(3u, o->retainCount());
    EXPECT_EQ(0u, a->indexOfObject(o));
    EXPECT_EQ(o, a->lastObject());
    a->removeObject(o);
    ASSERT_EQ(2u, a->count());
    EXPECT_EQ(p, a->objectAtIndex(0));
    EXPECT_EQ(o, a->objectAtIndex(1));
    EXPECT_EQ(2u, o->retainCount());
    a->release();
    EXPECT_EQ(1u, o->retainCount());
    o->release();
    p->release();
}

TEST_F(CCArrayTest, RemoveObjectsInArrayRemovesOneOccurrencePerListing)
{
    CCArray* a = new CCArray();
    CCArray* minus = new CCArray();
    CCObject* o = new CCObject();
    CCObject* p = new CCObject();
    a->addObject(o);
    a->addObject(p);
    a->addObject(o);
    minus->addObject(o);
    a->removeObjectsInArray(minus);
    ASSERT_EQ(2u, a->count());
    EXPECT_EQ(p, a->objectAtIndex(0));
    EXPECT_EQ(o, a->objectAtIndex(1));
    a->release();
    minus->release();
    EXPECT_EQ(1u, o->retainCount());
    o->release();
    p->release();
}

TEST_F(CCArrayTest, ReplaceKeepsCountAndReleasesTheOldElement)
{
    CCArray* a = new CCArray();
    CCObject* x = new CCObject();
    CCObject* y = new CCObject();
    CCObject* z = new CCObject();
    a->addObject(x);
    a->addObject(y);
    a->replaceObjectAtIndex(0, z);
    ASSERT_EQ(2u, a->count());
    EXPECT_EQ(z, a->objectAtIndex(0));
    EXPECT_EQ(y, a->objectAtIndex(1));
    EXPECT_EQ(1u, x->retainCount());
    EXPECT_EQ(2u, z->retainCount());
    // The flag does not keep the old element's reference.
    a->replaceObjectAtIndex(1, x, false);
    EXPECT_EQ(1u, y->retainCount());
    EXPECT_EQ(x, a->objectAtIndex(1));
    a->release();
    x->release();
    y->release();
    z->release();
}

TEST_F(CCArrayTest, RemoveWithoutReleaseHandsOverTheReference)
{
    CCArray* a = new CCArray();
    bool destroyed = false;
    Tracked* o = new Tracked(&destroyed);
    a->addObject(o);
    o->release(); // the array is the only owner
    a->removeObject(o, false);
    EXPECT_EQ(0u, a->count());
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(1u, o->retainCount());
    o->release();
    EXPECT_TRUE(destroyed);
    a->release();
}

TEST_F(CCArrayTest, RemoveAtIndexAndLastAndInsert)
{
    CCArray* a = new CCArray();
    CCObject* o[3] = {new CCObject(), new CCObject(), new CCObject()};
    a->addObject(o[0]);
    a->addObject(o[2]);
    a->insertObject(o[1], 1);
    ASSERT_EQ(3u, a->count());
    EXPECT_EQ(o[1], a->objectAtIndex(1));
    a->removeObjectAtIndex(0);
    EXPECT_EQ(1u, o[0]->retainCount());
    EXPECT_EQ(o[1], a->objectAtIndex(0));
    a->removeLastObject();
    EXPECT_EQ(1u, o[2]->retainCount());
    a->removeLastObject(false);
    EXPECT_EQ(2u, o[1]->retainCount());
    o[1]->release();
    EXPECT_EQ(0u, a->count());
    for (CCObject* p : o) p->release();
    a->release();
}

TEST_F(CCArrayTest, CopyIsDeepAndInitWithArrayIsShallow)
{
    CCArray* src = new CCArray();
    Text* s1 = new Text("one");
    Text* s2 = new Text("two");
    src->addObject(s1);
    src->addObject(s2);

    CCObject* copied = src->copy();
    CCArray* c = static_cast<CCArray*>(copied);
    ASSERT_EQ(2u, c->count());
    EXPECT_EQ(2u, c->capacity());
    EXPECT_EQ(1u, c->retainCount());
    EXPECT_NE(s1, c->objectAtIndex(0));
    EXPECT_NE(s2, c->objectAtIndex(1));
    EXPECT_TRUE(s1->isEqual(c->objectAtIndex(0)));
    EXPECT_TRUE(s2->isEqual(c->objectAtIndex(1)));
    EXPECT_EQ(1u, c->objectAtIndex(0)->retainCount()); // the copy is its only owner
    // Equal content is not identity.
    EXPECT_FALSE(c->containsObject(s1));

    CCArray* shallow = new CCArray();
    shallow->initWithArray(src);
    ASSERT_EQ(2u, shallow->count());
    EXPECT_EQ(2u, shallow->capacity());
    EXPECT_EQ(s1, shallow->objectAtIndex(0));
    EXPECT_EQ(s2, shallow->objectAtIndex(1));
    EXPECT_EQ(3u, s1->retainCount());

    shallow->release();
    c->release();
    src->release();
    EXPECT_EQ(1u, s1->retainCount());
    s1->release();
    s2->release();
}

TEST_F(CCArrayTest, InitReplacesTheStorage)
{
    CCArray* a = new CCArray();
    bool destroyed = false;
    Tracked* o = new Tracked(&destroyed);
    a->addObject(o);
    a->addObject(o);
    o->release();
    EXPECT_TRUE(a->initWithCapacity(5));
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(0u, a->count());
    EXPECT_EQ(5u, a->capacity());
    EXPECT_TRUE(a->init());
    EXPECT_EQ(1u, a->capacity());
    a->release();
}

TEST_F(CCArrayTest, CreateFunctionsAreAutoreleased)
{
    manager()->push();
    CCObject* a = new CCObject();
    CCObject* b = new CCObject();

    CCArray* empty = CCArray::create();
    EXPECT_EQ(1u, empty->capacity());
    EXPECT_EQ(1u, empty->autoreleaseCount());

    CCArray* ab = CCArray::create(a, b, nullptr);
    ASSERT_NE(nullptr, ab);
    ASSERT_EQ(2u, ab->count());
    EXPECT_EQ(a, ab->objectAtIndex(0));
    EXPECT_EQ(b, ab->objectAtIndex(1));
    EXPECT_EQ(1u, ab->autoreleaseCount());

    EXPECT_EQ(nullptr, CCArray::create(nullptr));
    EXPECT_EQ(nullptr, CCArray::create(nullptr, a, nullptr));
    CCArray* stops = CCArray::create(a, nullptr, b);
    ASSERT_NE(nullptr, stops);
    EXPECT_EQ(1u, stops->count());

    CCArray* sized = CCArray::createWithCapacity(0);
    EXPECT_EQ(1u, sized->capacity());
    EXPECT_EQ(9u, CCArray::createWithCapacity(9)->capacity());

    CCArray* texts = new CCArray();
    Text* t = new Text("t");
    texts->addObject(t);
    CCArray* deep = CCArray::createWithArray(texts);
    ASSERT_EQ(1u, deep->count());
    EXPECT_NE(t, deep->objectAtIndex(0));
    EXPECT_EQ(1u, deep->autoreleaseCount());
    texts->release();
    t->release();

    manager()->pop();
    EXPECT_EQ(1u, a->retainCount());
    EXPECT_EQ(1u, b->retainCount());
    a->release();
    b->release();
}

TEST_F(CCArrayTest, WalkingVisitsEveryElementInOrder)
{
    CCArray* a = new CCArray();
    CCObject* o[3] = {new CCObject(), new CCObject(), new CCObject()};
    for (CCObject* p : o) a->addObject(p);

    std::vector<CCObject*> forward;
    CCObject* it = nullptr;
    CCARRAY_FOREACH(a, it) { forward.push_back(it); }
    EXPECT_EQ((std::vector<CCObject*>{o[0], o[1], o[2]}), forward);

    std::vector<CCObject*> backward;
    CCARRAY_FOREACH_REVERSE(a, it) { backward.push_back(it); }
    EXPECT_EQ((std::vector<CCObject*>{o[2], o[1], o[0]}), backward);

    std::vector<CCObject*> ranged(a->begin(), a->end());
    EXPECT_EQ(forward, ranged);

    CCArray* none = nullptr;
    int visits = 0;
    CCARRAY_FOREACH(none, it) { ++visits; }
    CCArray* empty = new CCArray();
    CCARRAY_FOREACH(empty, it) { ++visits; }
    EXPECT_EQ(0, visits);

    empty->release();
    a->release();
    for (CCObject* p : o) p->release();
}

namespace {
class ArrayVisitor : public testobjects::LoggingVisitor {
public:
    using testobjects::LoggingVisitor::visit;
    void visit(const CCArray* p) override { log += "array" + std::to_string(p->count()) + ";"; }
};
} // namespace

TEST_F(CCArrayTest, AcceptVisitorCallsTheArrayVisit)
{
    CCArray* a = new CCArray();
    CCObject* o = new CCObject();
    a->addObject(o);
    o->release();
    ArrayVisitor v;
    a->acceptVisitor(v);
    EXPECT_EQ("array1;", v.log);
    testobjects::LoggingVisitor fallback; // the array visit falls back to visitObject
    a->acceptVisitor(fallback);
    EXPECT_EQ("object;", fallback.log);
    a->release();
}
