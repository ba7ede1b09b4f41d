#include <functional>
#include <typeinfo>

#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionEaseEx.h"
#include "tests/engine/actions/ActionTestSupport.h"

using namespace engine;
using namespace engine::extension;
using namespace actiontest;

namespace {

class EaseTest : public ActionTest {
protected:
    // The progress the inner action receives when the ease is at t.
    float shaped(CCActionEase* ease, float t)
    {
        ease->startWithTarget(nullptr);
        ease->update(t);
        return static_cast<Probe*>(ease->getInnerAction())->last;
    }
    Probe* inner() { return Probe::create("A", 2.0f, &trace); }
};

using Make = std::function<CCActionEase*(CCActionInterval*)>;

struct CurveCase {
    const char* name;
    Make make;
    float t;
    float expected;
};

TEST_F(EaseTest, CurvesShapeTheProgress)
{
    const CurveCase cases[] = {
        {"In 2", [](CCActionInterval* a) { return CCEaseIn::create(a, 2.0f); }, 0.5f, 0.25f},
        {"Out 2", [](CCActionInterval* a) { return CCEaseOut::create(a, 2.0f); }, 0.5f, 0.70710677f},
        {"InOut 2", [](CCActionInterval* a) { return CCEaseInOut::create(a, 2.0f); }, 0.25f, 0.125f},
        {"InOut 2", [](CCActionInterval* a) { return CCEaseInOut::create(a, 2.0f); }, 0.75f, 0.875f},
        {"ExpIn", [](CCActionInterval* a) { return CCEaseExponentialIn::create(a); }, 0.0f, 0.0f},
        {"ExpIn", [](CCActionInterval* a) { return CCEaseExponentialIn::create(a); }, 1.0f, 0.999f},
        {"ExpOut", [](CCActionInterval* a) { return CCEaseExponentialOut::create(a); }, 0.0f, 0.0f},
        {"ExpOut", [](CCActionInterval* a) { return CCEaseExponentialOut::create(a); }, 1.0f, 1.0f},
        {"ExpOut", [](CCActionInterval* a) { return CCEaseExponentialOut::create(a); }, 0.1f, 0.5f},
        {"ExpInOut", [](CCActionInterval* a) { return CCEaseExponentialInOut::create(a); }, 0.0f, 0.00048828125f},
        {"ExpInOut", [](CCActionInterval* a) { return CCEaseExponentialInOut::create(a); }, 1.0f, 0.99951171875f},
        {"SineIn", [](CCActionInterval* a) { return CCEaseSineIn::create(a); }, 0.5f, 0.29289323f},
        {"SineIn", [](CCActionInterval* a) { return CCEaseSineIn::create(a); }, 1.0f, 1.0f},
        {"SineOut", [](CCActionInterval* a) { return CCEaseSineOut::create(a); }, 0.5f, 0.70710677f},
        {"SineInOut", [](CCActionInterval* a) { return CCEaseSineInOut::create(a); }, 0.5f, 0.5f},
        {"ElasticIn", [](CCActionInterval* a) { return CCEaseElasticIn::create(a); }, 0.0f, 0.0f},
        {"ElasticIn", [](CCActionInterval* a) { return CCEaseElasticIn::create(a); }, 1.0f, 1.0f},
        {"ElasticIn", [](CCActionInterval* a) { return CCEaseElasticIn::create(a); }, 0.9f, -0.25f},
        {"ElasticOut", [](CCActionInterval* a) { return CCEaseElasticOut::create(a, 0.3f); }, 0.0f, 0.0f},
        {"ElasticOut", [](CCActionInterval* a) { return CCEaseElasticOut::create(a, 0.3f); }, 1.0f, 1.0f},
        {"ElasticOut", [](CCActionInterval* a) { return CCEaseElasticOut::create(a, 0.3f); }, 0.1f, 1.25f},
        {"ElasticInOut", [](CCActionInterval* a) { return CCEaseElasticInOut::create(a); }, 0.5f, 0.5f},
        {"ElasticInOut", [](CCActionInterval* a) { return CCEaseElasticInOut::create(a); }, 1.0f, 1.0f},
        {"BounceOut", [](CCActionInterval* a) { return CCEaseBounceOut::create(a); }, 1.0f, 1.0f},
        {"BounceOut", [](CCActionInterval* a) { return CCEaseBounceOut::create(a); }, 0.5f, 0.765625f},
        {"BounceOut", [](CCActionInterval* a) { return CCEaseBounceOut::create(a); }, 0.2f, 0.3025f},
        {"BounceOut", [](CCActionInterval* a) { return CCEaseBounceOut::create(a); }, 0.8f, 0.94f},
        {"BounceIn", [](CCActionInterval* a) { return CCEaseBounceIn::create(a); }, 0.5f, 0.234375f},
        {"BounceInOut", [](CCActionInterval* a) { return CCEaseBounceInOut::create(a); }, 0.25f, 0.1171875f},
        {"BounceInOut", [](CCActionInterval* a) { return CCEaseBounceInOut::create(a); }, 0.75f, 0.8828125f},
        {"BackIn", [](CCActionInterval* a) { return CCEaseBackIn::create(a); }, 0.5f, -0.0876975f},
        {"BackOut", [](CCActionInterval* a) { return CCEaseBackOut::create(a); }, 0.5f, 1.0876975f},
        {"BackInOut", [](CCActionInterval* a) { return CCEaseBackInOut::create(a); }, 0.25f, -0.09968184f},
        {"BackInOut", [](CCActionInterval* a) { return CCEaseBackInOut::create(a); }, 0.75f, 1.0996818f},
        {"Plain", [](CCActionInterval* a) { return CCActionEase::create(a); }, 0.3f, 0.3f},
        {"QuadIn", [](CCActionInterval* a) { return CCEaseQuadraticActionIn::create(a); }, 0.5f, 0.25f},
        {"QuadOut", [](CCActionInterval* a) { return CCEaseQuadraticActionOut::create(a); }, 0.5f, 0.75f},
        {"QuadInOut", [](CCActionInterval* a) { return CCEaseQuadraticActionInOut::create(a); }, 0.25f, 0.125f},
        {"QuadInOut", [](CCActionInterval* a) { return CCEaseQuadraticActionInOut::create(a); }, 0.75f, 0.875f},
        {"CubicIn", [](CCActionInterval* a) { return CCEaseCubicActionIn::create(a); }, 0.5f, 0.125f},
        {"CubicOut", [](CCActionInterval* a) { return CCEaseCubicActionOut::create(a); }, 0.5f, 0.875f},
        // The cubic and circle in-out members pass the progress through unchanged.
        {"CubicInOut", [](CCActionInterval* a) { return CCEaseCubicActionInOut::create(a); }, 0.25f, 0.25f},
        {"CubicInOut", [](CCActionInterval* a) { return CCEaseCubicActionInOut::create(a); }, 0.75f, 0.75f},
        {"QuartIn", [](CCActionInterval* a) { return CCEaseQuarticActionIn::create(a); }, 0.5f, 0.0625f},
        {"QuartOut", [](CCActionInterval* a) { return CCEaseQuarticActionOut::create(a); }, 0.5f, 0.9375f},
        {"QuartInOut", [](CCActionInterval* a) { return CCEaseQuarticActionInOut::create(a); }, 0.25f, 0.03125f},
        {"QuartInOut", [](CCActionInterval* a) { return CCEaseQuarticActionInOut::create(a); }, 0.75f, 0.96875f},
        {"QuintIn", [](CCActionInterval* a) { return CCEaseQuinticActionIn::create(a); }, 0.5f, 0.03125f},
        {"QuintOut", [](CCActionInterval* a) { return CCEaseQuinticActionOut::create(a); }, 0.5f, 0.96875f},
        {"QuintInOut", [](CCActionInterval* a) { return CCEaseQuinticActionInOut::create(a); }, 0.25f, 0.015625f},
        {"QuintInOut", [](CCActionInterval* a) { return CCEaseQuinticActionInOut::create(a); }, 0.75f, 0.984375f},
        {"CircleIn", [](CCActionInterval* a) { return CCEaseCircleActionIn::create(a); }, 0.5f, 0.13397460f},
        {"CircleOut", [](CCActionInterval* a) { return CCEaseCircleActionOut::create(a); }, 0.5f, 0.8660254f},
        {"CircleInOut", [](CCActionInterval* a) { return CCEaseCircleActionInOut::create(a); }, 0.25f, 0.25f},
        {"CircleInOut", [](CCActionInterval* a) { return CCEaseCircleActionInOut::create(a); }, 0.75f, 0.75f},
        {"CircleInOut", [](CCActionInterval* a) { return CCEaseCircleActionInOut::create(a); }, 1.0f, 1.0f},
        {"Bezier unset", [](CCActionInterval* a) { return CCEaseBezierAction::create(a); }, 0.7f, 0.0f},
        {"Bezier 0011",
         [](CCActionInterval* a) {
             CCEaseBezierAction* b = CCEaseBezierAction::create(a);
             b->setBezierParameters(0.0f, 0.0f, 1.0f, 1.0f);
             return b;
         },
         0.5f, 0.5f},
        {"Bezier 0111",
         [](CCActionInterval* a) {
             CCEaseBezierAction* b = CCEaseBezierAction::create(a);
             b->setBezierParameters(0.0f, 1.0f, 1.0f, 1.0f);
             return b;
         },
         0.5f, 0.875f},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " at " << c.t);
        CCActionEase* ease = c.make(inner());
        EXPECT_FLOAT_EQ(ease->getDuration(), 2.0f);
        EXPECT_NEAR(shaped(ease, c.t), c.expected, 2e-7f);
    }
}

TEST_F(EaseTest, ExactEndValues)
{
    // Elastic curves hit their ends exactly; the exponential ones stop just short.
    EXPECT_EQ(shaped(CCEaseElasticOut::create(inner(), 0.3f), 0.0f), 0.0f);
    EXPECT_EQ(shaped(CCEaseElasticOut::create(inner(), 0.3f), 1.0f), 1.0f);
    EXPECT_EQ(shaped(CCEaseBounceOut::create(inner()), 1.0f), 1.0f);
    EXPECT_EQ(shaped(CCEaseExponentialIn::create(inner()), 1.0f), 1.0f - 0.001f);
    EXPECT_EQ(shaped(CCEaseExponentialInOut::create(inner()), 0.0f), 0.00048828125f);
    EXPECT_EQ(shaped(CCEaseExponentialInOut::create(inner()), 1.0f), 0.99951171875f);
}

TEST_F(EaseTest, ElasticOutOvershootsOnTheWay)
{
    CCActionEase* ease = CCEaseElasticOut::create(inner());
    float highest = 0.0f;
    for (int i = 1; i < 100; ++i) {
        highest = std::max(highest, shaped(ease, i / 100.0f));
    }
    EXPECT_GT(highest, 1.0f);
}

TEST_F(EaseTest, ElasticInOutReplacesAZeroPeriodAtItsFirstInnerUpdate)
{
    CCEaseElasticInOut* ease = CCEaseElasticInOut::create(inner(), 0.0f);
    shaped(ease, 0.0f);
    shaped(ease, 1.0f);
    EXPECT_EQ(ease->getPeriod(), 0.0f);
    shaped(ease, 0.3f);
    EXPECT_EQ(ease->getPeriod(), 0.3f * 1.5f);
    EXPECT_FLOAT_EQ(ease->getPeriod(), 0.45000002f);

    CCEaseElasticInOut* copy = static_cast<CCEaseElasticInOut*>(ease->copy());
    EXPECT_EQ(copy->getPeriod(), ease->getPeriod());
    copy->release();
    EXPECT_EQ(static_cast<CCEaseElasticInOut*>(ease->reverse())->getPeriod(), ease->getPeriod());
}

struct ReverseCase {
    const char* name;
    Make make;
    const std::type_info& reversed;
};

TEST_F(EaseTest, ReversesPairTheCurvesAroundTheReversedInnerAction)
{
    const ReverseCase cases[] = {
        {"Plain", [](CCActionInterval* a) { return CCActionEase::create(a); }, typeid(CCActionEase)},
        {"InOut", [](CCActionInterval* a) { return CCEaseInOut::create(a, 2.0f); }, typeid(CCEaseInOut)},
        {"ExpIn", [](CCActionInterval* a) { return CCEaseExponentialIn::create(a); }, typeid(CCEaseExponentialOut)},
        {"ExpOut", [](CCActionInterval* a) { return CCEaseExponentialOut::create(a); }, typeid(CCEaseExponentialIn)},
        {"ExpInOut", [](CCActionInterval* a) { return CCEaseExponentialInOut::create(a); },
         typeid(CCEaseExponentialInOut)},
        {"SineIn", [](CCActionInterval* a) { return CCEaseSineIn::create(a); }, typeid(CCEaseSineOut)},
        {"SineOut", [](CCActionInterval* a) { return CCEaseSineOut::create(a); }, typeid(CCEaseSineIn)},
        {"SineInOut", [](CCActionInterval* a) { return CCEaseSineInOut::create(a); }, typeid(CCEaseSineInOut)},
        {"ElasticIn", [](CCActionInterval* a) { return CCEaseElasticIn::create(a, 0.4f); }, typeid(CCEaseElasticOut)},
        {"ElasticOut", [](CCActionInterval* a) { return CCEaseElasticOut::create(a, 0.4f); }, typeid(CCEaseElasticIn)},
        {"BounceIn", [](CCActionInterval* a) { return CCEaseBounceIn::create(a); }, typeid(CCEaseBounceOut)},
        {"BounceOut", [](CCActionInterval* a) { return CCEaseBounceOut::create(a); }, typeid(CCEaseBounceIn)},
        {"BounceInOut", [](CCActionInterval* a) { return CCEaseBounceInOut::create(a); }, typeid(CCEaseBounceInOut)},
        {"BackIn", [](CCActionInterval* a) { return CCEaseBackIn::create(a); }, typeid(CCEaseBackOut)},
        {"BackOut", [](CCActionInterval* a) { return CCEaseBackOut::create(a); }, typeid(CCEaseBackIn)},
        {"BackInOut", [](CCActionInterval* a) { return CCEaseBackInOut::create(a); }, typeid(CCEaseBackInOut)},
        {"QuadOut", [](CCActionInterval* a) { return CCEaseQuadraticActionOut::create(a); },
         typeid(CCEaseQuadraticActionOut)},
        {"CircleInOut", [](CCActionInterval* a) { return CCEaseCircleActionInOut::create(a); },
         typeid(CCEaseCircleActionInOut)},
    };
    for (const ReverseCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCActionEase* reversed = dynamic_cast<CCActionEase*>(c.make(inner())->reverse());
        ASSERT_NE(reversed, nullptr);
        EXPECT_EQ(typeid(*reversed), c.reversed);
        trace.clear();
        reversed->startWithTarget(nullptr);
        EXPECT_EQ(trace, (Trace{"A' start"}));
        EXPECT_EQ(dynamic_cast<CCEaseElastic*>(reversed) ? static_cast<CCEaseElastic*>(reversed)->getPeriod() : 0.4f,
                  0.4f);
    }

    EXPECT_FLOAT_EQ(static_cast<CCEaseIn*>(CCEaseIn::create(inner(), 3.0f)->reverse())->getRate(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(static_cast<CCEaseOut*>(CCEaseOut::create(inner(), 3.0f)->reverse())->getRate(), 1.0f / 3.0f);
    EXPECT_EQ(CCEaseBackIn::create(OneWay::create(1.0f))->reverse(), nullptr);
    EXPECT_EQ(CCEaseQuinticActionIn::create(OneWay::create(1.0f))->reverse(), nullptr);
}

TEST_F(EaseTest, BezierReverseRunsTheCurveBackwards)
{
    CCEaseBezierAction* ease = CCEaseBezierAction::create(inner());
    ease->setBezierParameters(0.1f, 0.8f, 0.3f, 0.9f);
    CCEaseBezierAction* reversed = static_cast<CCEaseBezierAction*>(ease->reverse());
    for (float t : {0.0f, 0.2f, 0.5f, 0.9f}) {
        EXPECT_NEAR(shaped(reversed, t), shaped(ease, 1.0f - t), 1e-6f) << t;
    }
    CCEaseBezierAction* copy = static_cast<CCEaseBezierAction*>(ease->copy());
    EXPECT_FLOAT_EQ(shaped(copy, 0.4f), shaped(ease, 0.4f));
    copy->release();
}

TEST_F(EaseTest, ConcreteCopiesDropTheTagThePlainEaseKeepsIt)
{
    CCEaseInOut* inOut = CCEaseInOut::create(inner(), 3.0f);
    inOut->setTag(5);
    CCEaseInOut* copy = static_cast<CCEaseInOut*>(inOut->copy());
    EXPECT_EQ(copy->getTag(), kCCActionTagInvalid);
    EXPECT_EQ(copy->getRate(), 3.0f);
    EXPECT_FLOAT_EQ(copy->getDuration(), 2.0f);
    EXPECT_NE(copy->getInnerAction(), inOut->getInnerAction());
    copy->release();

    CCActionEase* plain = CCActionEase::create(inner());
    plain->setTag(5);
    CCActionEase* plainCopy = static_cast<CCActionEase*>(plain->copy());
    EXPECT_EQ(typeid(*plainCopy), typeid(CCActionEase));
    EXPECT_EQ(plainCopy->getTag(), 5);
    plainCopy->release();

    CCEaseCubicActionInOut* ex = CCEaseCubicActionInOut::create(inner());
    ex->setTag(5);
    CCObject* exCopy = ex->copy();
    EXPECT_EQ(typeid(*exCopy), typeid(CCEaseCubicActionInOut));
    EXPECT_EQ(static_cast<CCAction*>(exCopy)->getTag(), kCCActionTagInvalid);
    exCopy->release();
}

TEST_F(EaseTest, EaseStartsStepsAndStopsItsInnerActionWithItself)
{
    CCActionEase* ease = CCEaseIn::create(inner(), 2.0f);
    EXPECT_EQ(drive(ease, {0.0f, 1.0f, 1.0f}), 3);
    EXPECT_EQ(trace, (Trace{"A start", "A 0", "A 0.25", "A 1", "A stop"}));
}

} // namespace
