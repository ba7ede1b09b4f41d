#include "engine/TypeInfo.h"
#include "engine/actions/CCActionInstant.h"
#include "tests/engine/actions/ActionTestSupport.h"

using namespace engine;
using namespace actiontest;

namespace {

class InstantTest : public ActionTest {};

// The object whose member operations the call actions invoke.
class Receiver : public CCObject {
public:
    void plain() { ++calls; }
    void withNode(CCNode* node)
    {
        ++calls;
        lastNode = node;
    }
    void withObject(CCObject* object)
    {
        ++calls;
        lastObject = object;
    }
    int calls = 0;
    CCNode* lastNode = reinterpret_cast<CCNode*>(1);
    CCObject* lastObject = nullptr;
};

TEST_F(InstantTest, InstantActionActsOnceInItsOnlyStep)
{
    Receiver* r = new Receiver();
    CCCallFunc* call = CCCallFunc::create(r, callfunc_selector(Receiver::plain));
    EXPECT_EQ(call->getDuration(), 0.0f);
    EXPECT_TRUE(call->isDone());
    call->startWithTarget(nullptr);
    EXPECT_EQ(r->calls, 0);  // nothing happens at start
    call->step(123.0f);
    EXPECT_EQ(r->calls, 1);
    r->release();
}

TEST_F(InstantTest, CallActionsCallTheirSelectorWithTheirArgument)
{
    Receiver* r = new Receiver();
    CCObject* payload = new CCObject();

    CCCallFuncN* callN = CCCallFuncN::create(r, callfuncN_selector(Receiver::withNode));
    callN->startWithTarget(nullptr);
    callN->execute();
    EXPECT_EQ(r->calls, 1);
    EXPECT_EQ(r->lastNode, nullptr);  // the node the action runs on

    CCCallFuncO* callO = CCCallFuncO::create(r, callfuncO_selector(Receiver::withObject), payload);
    callO->update(1.0f);
    EXPECT_EQ(r->calls, 2);
    EXPECT_EQ(r->lastObject, payload);

    // A null selector does nothing.
    CCCallFunc::create(r, nullptr)->execute();
    CCCallFuncN::create(r, nullptr)->execute();
    CCCallFuncO::create(r, nullptr, payload)->execute();
    EXPECT_EQ(r->calls, 2);

    payload->release();
    r->release();
}

TEST_F(InstantTest, CallActionsHoldTheirSelectorTargetAndObject)
{
    Receiver* r = new Receiver();
    CCObject* payload = new CCObject();
    CCCallFuncO* call = new CCCallFuncO();
    call->initWithTarget(r, callfuncO_selector(Receiver::withObject), payload);
    EXPECT_EQ(r->retainCount(), 2u);
    EXPECT_EQ(payload->retainCount(), 2u);

    // A copy holds its own references to both and calls the same member with the same object.
    CCCallFuncO* copy = static_cast<CCCallFuncO*>(call->copy());
    EXPECT_EQ(r->retainCount(), 3u);
    EXPECT_EQ(payload->retainCount(), 3u);
    call->release();
    EXPECT_EQ(r->retainCount(), 2u);
    EXPECT_EQ(payload->retainCount(), 2u);
    copy->execute();
    EXPECT_EQ(r->calls, 1);
    EXPECT_EQ(r->lastObject, payload);
    copy->release();
    EXPECT_EQ(r->retainCount(), 1u);
    EXPECT_EQ(payload->retainCount(), 1u);

    // Re-targeting releases the previous selector target.
    Receiver* other = new Receiver();
    CCCallFunc* plain = new CCCallFunc();
    plain->initWithTarget(r);
    plain->initWithTarget(other);
    EXPECT_EQ(r->retainCount(), 1u);
    EXPECT_EQ(other->retainCount(), 2u);
    plain->release();
    other->release();
    payload->release();
    r->release();
}

TEST_F(InstantTest, CallActionsReverseIntoEqualCopies)
{
    Receiver* r = new Receiver();
    CCCallFunc* call = CCCallFunc::create(r, callfunc_selector(Receiver::plain));
    call->setTag(9);
    CCFiniteTimeAction* reversed = call->reverse();
    ASSERT_NE(dynamic_cast<CCCallFunc*>(reversed), nullptr);
    EXPECT_NE(reversed, call);
    EXPECT_EQ(reversed->getTag(), 9);
    reversed->step(0.0f);
    EXPECT_EQ(r->calls, 1);

    CCFiniteTimeAction* reversedN = CCCallFuncN::create(r, callfuncN_selector(Receiver::withNode))->reverse();
    ASSERT_NE(dynamic_cast<CCCallFuncN*>(reversedN), nullptr);
    reversedN->step(0.0f);
    EXPECT_EQ(r->calls, 2);
    r->release();
}

TEST_F(InstantTest, CallNodeAndObjectVariantsShareTheCallFamilyClassId)
{
    Receiver* r = new Receiver();
    const uint32_t expected = getHashCodeByString("N6engine10CCCallFuncE");
    EXPECT_EQ(CCCallFuncN::create(r, nullptr)->getClassTypeInfo(), expected);
    EXPECT_EQ(CCCallFuncO::create(r, nullptr, nullptr)->getClassTypeInfo(), expected);
    r->release();
}

} // namespace
