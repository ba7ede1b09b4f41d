#include "extensions/armature/CCTweenCurve.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::extension::CCTweenCurve;

namespace {

using Curve = float (*)(float);

TEST(CCTweenCurveTest, EveryCurveRunsFromZeroToOneButTheExponentials)
{
    const struct {
        const char* name;
        Curve curve;
    } curves[] = {
        {"quadraticIn", CCTweenCurve::quadraticIn}, {"quadraticOut", CCTweenCurve::quadraticOut},
        {"quadraticInOut", CCTweenCurve::quadraticInOut}, {"cubicIn", CCTweenCurve::cubicIn},
        {"cubicOut", CCTweenCurve::cubicOut}, {"cubicInOut", CCTweenCurve::cubicInOut},
        {"quarticIn", CCTweenCurve::quarticIn}, {"quarticOut", CCTweenCurve::quarticOut},
        {"quarticInOut", CCTweenCurve::quarticInOut}, {"quinticIn", CCTweenCurve::quinticIn},
        {"quinticOut", CCTweenCurve::quinticOut}, {"quinticInOut", CCTweenCurve::quinticInOut},
        {"sineIn", CCTweenCurve::sineIn}, {"sineOut", CCTweenCurve::sineOut},
        {"sineInOut", CCTweenCurve::sineInOut}, {"circularIn", CCTweenCurve::circularIn},
        {"circularOut", CCTweenCurve::circularOut}, {"backIn", CCTweenCurve::backIn},
        {"backOut", CCTweenCurve::backOut}, {"backInOut", CCTweenCurve::backInOut},
    };
    for (const auto& c : curves) {
        EXPECT_NEAR(c.curve(0.0f), 0.0f, 1e-6f) << c.name;
        EXPECT_NEAR(c.curve(1.0f), 1.0f, 1e-6f) << c.name;
    }
    for (Curve inOut : {CCTweenCurve::quadraticInOut, CCTweenCurve::cubicInOut, CCTweenCurve::quarticInOut,
                        CCTweenCurve::quinticInOut, CCTweenCurve::exponentialInOut, CCTweenCurve::backInOut})
        EXPECT_EQ(inOut(0.5f), 0.5f);
}

TEST(CCTweenCurveTest, ExponentialEndPoints)
{
    EXPECT_EQ(CCTweenCurve::exponentialIn(0.0f), 0.0f);
    EXPECT_EQ(CCTweenCurve::exponentialIn(1.0f), 1.0f - 0.001f);
    EXPECT_EQ(CCTweenCurve::exponentialOut(1.0f), 1.0f);
    EXPECT_EQ(CCTweenCurve::exponentialOut(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(CCTweenCurve::exponentialInOut(0.0f), 0.5f * std::exp2(-10.0f));
    EXPECT_FLOAT_EQ(CCTweenCurve::exponentialInOut(1.0f), 1.0f - 0.5f * std::exp2(-10.0f));
}

TEST(CCTweenCurveTest, OvershootAndUnclampedInputs)
{
    float lowest = 1.0f, at = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        const float v = CCTweenCurve::backIn(t);
        if (v < lowest) lowest = v, at = t;
    }
    EXPECT_NEAR(lowest, -0.1f, 0.002f);
    EXPECT_NEAR(at, 0.42f, 0.01f);
    EXPECT_GT(CCTweenCurve::backOut(0.6f), 1.0f);
    EXPECT_TRUE(std::isnan(CCTweenCurve::circularIn(1.0001f)));
    EXPECT_FLOAT_EQ(CCTweenCurve::quadraticIn(2.0f), 4.0f);
    EXPECT_FLOAT_EQ(CCTweenCurve::sineOut(0.5f), std::sin(0.5f * 1.5707964f));
}

}  // namespace
