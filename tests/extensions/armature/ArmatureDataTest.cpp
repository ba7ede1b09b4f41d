// The armature definition records, the tween dispatcher and the transform conversions.

#include "extensions/armature/datas/CCDatas.h"
#include "extensions/armature/utils/CCArmatureNumberText.h"
#include "extensions/armature/utils/CCTransformHelp.h"
#include "extensions/armature/utils/CCTweenFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

TEST(TweenFunctionTest, EndPointsAndDefaults)
{
    EXPECT_FLOAT_EQ(CCTweenFunction::tweenTo(1.0f, ExpoEaseIn, nullptr, 0), 0.999f);
    EXPECT_EQ(CCTweenFunction::tweenTo(0.0f, ExpoEaseIn, nullptr, 0), 0.0f);
    EXPECT_EQ(CCTweenFunction::tweenTo(1.0f, ExpoEaseOut, nullptr, 0), 1.0f);
    EXPECT_FLOAT_EQ(CCTweenFunction::tweenTo(1.0f, BounceEaseOut, nullptr, 0), 1.0f);
    for (float t : {0.1f, 0.37f, 0.8f}) {
        EXPECT_EQ(CCTweenFunction::tweenTo(t, CustomEasing, nullptr, 0), t) << "no parameters: linear";
        EXPECT_EQ(CCTweenFunction::tweenTo(t, Linear, nullptr, 0), t);
        const float sine = CCTweenFunction::tweenTo(t, SineEaseInOut, nullptr, 0);
        EXPECT_EQ(CCTweenFunction::tweenTo(t, 31, nullptr, 0), sine) << "unknown numbers act as sine in-out";
        EXPECT_EQ(CCTweenFunction::tweenTo(t, -2, nullptr, 0), sine);
        EXPECT_EQ(CCTweenFunction::tweenTo(t, TweenEasingNone, nullptr, 0), sine);
    }
}

TEST(TweenFunctionTest, DispatchesToTheSharedCurvesAndTheParameterisedOnes)
{
    // Values computed from the formulas by hand.
    const struct {
        int type;
        float t;
        float expected;
    } cases[] = {
        {QuadEaseIn, 0.5f, 0.25f},
        {CubicEaseOut, 0.5f, 0.875f},
        {QuartEaseInOut, 0.25f, 0.03125f},
        {CircEaseInOut, 0.25f, 0.0669873f},
        {CircEaseInOut, 0.75f, 0.9330127f},
        {BounceEaseIn, 0.5f, 0.234375f},
        {BounceEaseInOut, 0.25f, 0.1171875f},
        {BackEaseIn, 1.0f, 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CCTweenFunction::tweenTo(c.t, c.type, nullptr, 0), c.expected, 1e-5f) << c.type << " at " << c.t;

    // The Bezier reads elements 1, 3, 5 and 7 only.
    const float bezier[8] = {99, 0, 99, 0, 99, 1, 99, 1};
    EXPECT_NEAR(CCTweenFunction::tweenTo(0.5f, CustomEasing, bezier, 8), 0.5f, 1e-6f);
    EXPECT_NEAR(CCTweenFunction::tweenTo(0.25f, CustomEasing, bezier, 8), 3 * 0.0625f * 0.75f + 0.015625f, 1e-6f);
    // Fewer parameters than the curve reads: the missing ones are 0.
    EXPECT_NEAR(CCTweenFunction::tweenTo(0.25f, CustomEasing, bezier, 6), 3 * 0.0625f * 0.75f, 1e-6f);
    EXPECT_EQ(CCTweenFunction::tweenTo(0.25f, CustomEasing, bezier, 1), 0.0f);
}

TEST(TweenFunctionTest, ElasticPeriods)
{
    const float t = 0.3f;
    const float u = 2 * t - 1;
    auto inOut = [&](float period) {
        return -0.5f * std::exp2(10 * u) * std::sin((u - period / 4) * 2 * 3.1415927f / period);
    };
    EXPECT_NEAR(CCTweenFunction::tweenTo(t, ElasticEaseInOut, nullptr, 0), inOut(0.3f), 1e-6f);
    const float zero[1] = {0.0f};
    EXPECT_NEAR(CCTweenFunction::tweenTo(t, ElasticEaseInOut, zero, 1), inOut(0.45f), 1e-6f);
    const float given[1] = {0.6f};
    EXPECT_NEAR(CCTweenFunction::tweenTo(t, ElasticEaseInOut, given, 1), inOut(0.6f), 1e-6f);
    for (int type : {ElasticEaseIn, ElasticEaseOut, ElasticEaseInOut}) {
        EXPECT_EQ(CCTweenFunction::tweenTo(0.0f, type, nullptr, 0), 0.0f);
        EXPECT_EQ(CCTweenFunction::tweenTo(1.0f, type, nullptr, 0), 1.0f);
    }
}

TEST(ArmatureRecordTest, NewRecordsHoldTheirInitialValues)
{
    CCFrameData frame;
    EXPECT_EQ(frame.duration, 1);
    EXPECT_EQ(frame.tweenEasing, Linear);
    EXPECT_TRUE(frame.isTween);
    EXPECT_EQ(frame.displayIndex, 0);
    EXPECT_EQ(frame.blendFunc.src, 1u);
    EXPECT_EQ(frame.blendFunc.dst, 0x0303u);
    EXPECT_EQ(frame.scaleX, 1.0f);
    EXPECT_EQ(frame.a, 255);

    CCTextureData texture;
    EXPECT_EQ(texture.pivotX, 0.5f);
    EXPECT_EQ(CCArmatureData().dataVersion, 0.1f);
    EXPECT_EQ(CCSpriteDisplayData().displayType, DisplaySprite);
    EXPECT_EQ(CCArmatureDisplayData().displayType, DisplayArmature);
    EXPECT_EQ(CCParticleDisplayData().displayType, DisplayParticle);
    EXPECT_EQ(CCDisplayData().displayType, DisplayNone);
}

TEST(ArmatureRecordTest, SubtractLimitsSkewsAndAddsTurns)
{
    CCBaseData from;
    CCBaseData to;
    to.x = 5, to.skewX = 4.0f, to.skewY = -4.0f, to.scaleX = 3;
    CCBaseData delta;
    delta.subtract(&from, &to, false);
    EXPECT_EQ(delta.skewX, 4.0f);
    EXPECT_EQ(delta.skewY, -4.0f);
    EXPECT_EQ(delta.x, 5.0f);
    EXPECT_EQ(delta.scaleX, 2.0f);

    delta.subtract(&from, &to, true);
    EXPECT_NEAR(delta.skewX, -2.2831855f, 1e-5f);
    EXPECT_NEAR(delta.skewY, 2.2831855f, 1e-5f);

    to.skewX = 0.5f, to.skewY = 0.25f, to.tweenRotate = 1;
    delta.subtract(&from, &to, true);
    EXPECT_NEAR(delta.skewX, 0.5f + 2 * M_PI, 1e-5f);
    EXPECT_NEAR(delta.skewY, 0.25f - 2 * M_PI, 1e-5f);
}

TEST(ArmatureRecordTest, SubtractColours)
{
    CCBaseData from;
    CCBaseData to;
    CCBaseData delta;
    delta.r = 7;
    delta.subtract(&from, &to, false);
    EXPECT_FALSE(delta.isUseColorInfo);
    EXPECT_EQ(delta.r, 0);
    EXPECT_EQ(delta.a, 0);

    to.isUseColorInfo = true;
    to.r = 55, to.a = 0;
    delta.subtract(&from, &to, false);
    EXPECT_TRUE(delta.isUseColorInfo);
    EXPECT_EQ(delta.r, -200);
    EXPECT_EQ(delta.a, -255);
    EXPECT_EQ(delta.g, 0);
}

TEST(ArmatureRecordTest, ColourTruncatesToEightBits)
{
    CCBaseData data;
    data.r = 256, data.g = 300, data.b = -1, data.a = 12;
    const ccColor4B c = data.getColor();
    EXPECT_EQ(c.r, 0);
    EXPECT_EQ(c.g, 44);
    EXPECT_EQ(c.b, 255);
    EXPECT_EQ(c.a, 12);
    data.setColor(ccColor4B{1, 2, 3, 4});
    EXPECT_EQ(data.r, 1);
    EXPECT_EQ(data.a, 4);
}

TEST(ArmatureRecordTest, FrameCopyTakesTimingAndFreshParameters)
{
    CCFrameData source;
    source.x = 3, source.duration = 7, source.tweenEasing = CustomEasing, source.displayIndex = 2;
    source.isTween = false, source.blendFunc = {0x0302, 1}, source.frameID = 40, source.strEvent = "chime";
    source.easingParamNumber = 2;
    source.easingParams = new float[2]{0.25f, 0.75f};

    CCFrameData copy;
    copy.copy(&source);
    EXPECT_EQ(copy.x, 3.0f);
    EXPECT_EQ(copy.duration, 7);
    EXPECT_EQ(copy.tweenEasing, CustomEasing);
    EXPECT_EQ(copy.displayIndex, 2);
    EXPECT_FALSE(copy.isTween);
    EXPECT_EQ(copy.blendFunc.src, 0x0302u);
    EXPECT_EQ(copy.frameID, 0) << "frame IDs are not copied";
    EXPECT_TRUE(copy.strEvent.empty()) << "texts are not copied";
    ASSERT_NE(copy.easingParams, nullptr);
    EXPECT_NE(copy.easingParams, source.easingParams);
    EXPECT_EQ(copy.easingParams[1], 0.75f);

    CCFrameData plain;
    copy.copy(&plain);
    EXPECT_EQ(copy.easingParamNumber, 0);
    EXPECT_EQ(copy.easingParams, nullptr) << "no parameters: the old array is freed";

    // From a base record only the transform is taken.
    CCBaseData base;
    base.y = 9;
    copy.duration = 5;
    copy.copy(&base);
    EXPECT_EQ(copy.y, 9.0f);
    EXPECT_EQ(copy.duration, 5);
}

TEST(ArmatureRecordTest, ContainersOwnTheirRecords)
{
    auto* armature = new CCArmatureData();
    auto* bone = new CCBoneData();
    bone->init();
    bone->name = "spine";
    auto* display = new CCSpriteDisplayData();
    display->skinData.x = 4;
    bone->addDisplayData(display);
    display->release();
    armature->addBoneData(bone);
    bone->release();
    auto* second = new CCBoneData();
    second->name = "spine";
    armature->addBoneData(second);
    second->release();
    EXPECT_EQ(armature->getBoneData("spine"), second) << "a later bone of the same name replaces the first";
    EXPECT_EQ(armature->getBoneData("tail"), nullptr);
    armature->release();

    CCSpriteDisplayData copied;
    copied.copy(display = new CCSpriteDisplayData());
    display->release();

    CCAnimationData animation;
    auto* walk = new CCMovementData();
    walk->name = "walk";
    animation.addMovement(walk);
    animation.addMovement(walk);
    walk->release();
    EXPECT_EQ(animation.movementNames.size(), 2u) << "names listed as added, duplicates kept";
    EXPECT_EQ(animation.getMovementCount(), 1);
    EXPECT_EQ(animation.getMovement("walk"), walk);

    CCContourData contour;
    contour.addVertex(CCPoint(1, 2));
    ASSERT_EQ(contour.vertexList.count(), 1u);
    auto* vertex = static_cast<CCContourVertex2*>(contour.vertexList.objectAtIndex(0));
    EXPECT_EQ(vertex->y, 2.0f);
    EXPECT_EQ(vertex->retainCount(), 1u) << "held by the list only, not autoreleased";
}

TEST(TransformHelpTest, FromParentUndoesToParent)
{
    CCBaseData parent;
    parent.x = 10, parent.y = -4, parent.skewX = 0.5f, parent.skewY = 0.5f, parent.scaleX = 2, parent.scaleY = 0.5f;
    CCBaseData node;
    node.x = 3, node.y = 7, node.skewX = 0.2f, node.skewY = 0.2f;
    CCBaseData moved;
    moved.copy(&node);
    CCTransformHelp::transformToParent(moved, parent);
    EXPECT_GT(std::fabs(moved.x - node.x), 1.0f);
    CCTransformHelp::transformFromParent(moved, parent);
    EXPECT_NEAR(moved.x, node.x, 1e-4f);
    EXPECT_NEAR(moved.y, node.y, 1e-4f);
    EXPECT_NEAR(moved.skewX, node.skewX, 1e-5f);
    EXPECT_NEAR(moved.skewY, node.skewY, 1e-5f);
    EXPECT_NEAR(moved.scaleX, 1.0f, 1e-5f);

    // A quarter turn: the unit x axis goes to y.
    CCBaseData quarter;
    quarter.skewX = quarter.skewY = 1.5707964f;
    const CCAffineTransform m = CCTransformHelp::nodeToMatrix(quarter);
    EXPECT_NEAR(m.a, 0.0f, 1e-6f);
    EXPECT_NEAR(m.b, 1.0f, 1e-6f);
}

}  // namespace

namespace {

TEST(ArmatureNumberTextTest, PlainDecimalsReadAsTheLibraryReadsThem)
{
    using engine::extension::CCArmatureNumberText;
    for (const char* text : {"0", "-0", "12", "-7.25", "0.1", "3.14159265", "16777217", "0.0000001", "1.5707964",
                             "123456.789", "-0.017453292", "99999999.5", "0.572957798", "33554431.5",
                             "1.00000006", "5.", ".5", "-.5"}) {
        float viaDouble = 0;
        ASSERT_TRUE(CCArmatureNumberText::toFloatViaDouble(text, viaDouble)) << text;
        EXPECT_EQ(viaDouble, static_cast<float>(std::strtod(text, nullptr))) << text;
        float direct = 0;
        if (CCArmatureNumberText::toFloat(text, direct)) {
            EXPECT_EQ(direct, std::strtof(text, nullptr)) << text;
        }
    }
    float nine = 0;
    EXPECT_TRUE(CCArmatureNumberText::toFloat("0.572957798", nine)) << "nine digits take the fast way";
    // Many decimals of up to 15 digits, the point anywhere: the fast way agrees with the library.
    unsigned long long state = 12345;
    for (int n = 0; n < 200000; ++n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        std::string digits = std::to_string((state >> 11) % 1000000000000000ull);
        const std::size_t point = (state >> 3) % (digits.size() + 1);
        std::string text = (state & 1 ? "-" : "") + digits.substr(0, point) + "." + digits.substr(point);
        if (point == 0) text.insert(text.find('.'), "0");
        float fast = 0;
        if (CCArmatureNumberText::toFloat(text.c_str(), fast)) {
            ASSERT_EQ(fast, std::strtof(text.c_str(), nullptr)) << text;
        }
        ASSERT_TRUE(CCArmatureNumberText::toFloatViaDouble(text.c_str(), fast)) << text;
        ASSERT_EQ(fast, static_cast<float>(std::strtod(text.c_str(), nullptr))) << text;
    }
    // Exactly halfway between two floats: left to the library.
    float tie = 0;
    EXPECT_FALSE(CCArmatureNumberText::toFloat("16777217", tie));
    int i = 0;
    EXPECT_TRUE(CCArmatureNumberText::toInt("-123456789", i));
    EXPECT_EQ(i, -123456789);
    float f = 5;
    for (const char* other : {"", "-", ".", "1e5", " 1", "+1", "0x10", "1.2.3", "12abc", "nan", "1234567890123456789012",
                              "18446744073709551621", "0.00000000000000000001", "-.", "5.-"})
        EXPECT_FALSE(CCArmatureNumberText::toFloatViaDouble(other, f)) << other;
    EXPECT_FALSE(CCArmatureNumberText::toInt("1.5", i));
    EXPECT_FALSE(CCArmatureNumberText::toInt("1234567890", i)) << "ten digits may not fit";
    EXPECT_EQ(f, 5.0f) << "untouched when refused";
}

}  // namespace
