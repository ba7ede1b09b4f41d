#include "Classes/ui/GeometryUtils.h"
#include "Classes/util/ClockUtils.h"
#include "extensions/GUI/CCControlExtension/CCScale9Sprite.h"
#include "platform/clock/DeviceClock.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(GeometryUtilsTest, RotationAndDistance)
{
    float x = 1.0f, y = 0.0f;
    rotatePointAboutCentre(&x, &y, 0.0f, 0.0f, 90.0f);
    EXPECT_NEAR(x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    x = 3.0f, y = 2.0f;
    rotatePointAboutCentre(&x, &y, 2.0f, 2.0f, 180.0f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_NEAR(y, 2.0f, 1e-6f);
    EXPECT_FLOAT_EQ(pointDistance(0, 0, 3, 4), 5.0f);
}

TEST(GeometryUtilsTest, RectangleOverlapAndContainment)
{
    EXPECT_FALSE(rectsOverlap(0, 0, 10, 10, 10, 0, 5, 5));
    EXPECT_TRUE(rectsOverlap(0, 0, 10, 10, 9, 9, 5, 5));
    EXPECT_FALSE(rectsOverlap(0, 0, 10, 10, 0, 10, 5, 5));
    // Edges past the int range are summed without overflow.
    EXPECT_TRUE(rectsOverlap(INT_MAX - 5, 0, 10, 10, INT_MAX - 3, 0, 2, 2));
    EXPECT_TRUE(rectContains(INT_MAX - 5, 0, 10, 10, INT_MAX - 3, 0, 2, 2));
    EXPECT_TRUE(rectContains(0, 0, 10, 10, 0, 0, 10, 10));
    EXPECT_TRUE(rectContains(0, 0, 10, 10, 2, 2, 8, 8));
    EXPECT_FALSE(rectContains(0, 0, 10, 10, 2, 2, 9, 8));
    EXPECT_FALSE(rectContains(0, 0, 10, 10, -1, 0, 5, 5));
}

TEST(GeometryUtilsTest, PingPongWrapCodes)
{
    const struct {
        float value;
        float result;
        int code;
    } cases[] = {{5, 5, kPingPongRising}, {15, 5, kPingPongFalling}, {20, 0, kPingPongRising},
                 {-5, 5, kPingPongFalling}, {10, 10, kPingPongRising}, {45, 5, kPingPongRising}};
    for (const auto& c : cases) {
        int code = 0;
        EXPECT_FLOAT_EQ(pingPongWrap(&code, c.value, 0, 0, 10), c.result) << c.value;
        EXPECT_EQ(code, c.code) << c.value;
    }
    int code = 0;
    EXPECT_FLOAT_EQ(pingPongWrap(&code, 7, 2, 100, 10), 105.0f);
}

TEST(GeometryUtilsTest, CurvesPathsRowsAndGaugeFill)
{
    const engine::CCPoint p0(1, 2), p1(5, 9), p2(-3, 4), p3(7, -6);
    EXPECT_TRUE(bezierPoint(p0, p1, p2, p3, 0.0f).equals(p0));
    EXPECT_TRUE(bezierPoint(p0, p1, p2, p3, 1.0f).equals(p3));
    const engine::CCPoint mid = bezierPoint(p0, p1, p2, p3, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, (1 + 15 - 9 + 7) / 8.0f);
    EXPECT_FLOAT_EQ(mid.y, (2 + 27 + 12 - 6) / 8.0f);
    const engine::CCPoint onCircle = circlePoint(engine::CCPoint(3, 4), 0.0f, 10.0f, 0.0f, 2.0f);
    EXPECT_FLOAT_EQ(onCircle.x, 13.0f);
    EXPECT_FLOAT_EQ(onCircle.y, 4.0f);
    const engine::CCPoint quarter = circlePoint(engine::CCPoint(0, 0), 1.0f, 2.0f, 0.0f, 1.5707964f);
    EXPECT_NEAR(quarter.x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(quarter.y, 2.0f);

    const std::vector<engine::CCPoint> path = {{0, 0}, {3, 4}, {3, 10}};
    EXPECT_FLOAT_EQ(pathLength(path), 11.0f);
    EXPECT_FLOAT_EQ(lastSegmentLength(path), 6.0f);
    EXPECT_EQ(pathLength({{5, 5}}), 0.0f);
    EXPECT_EQ(lastSegmentLength({}), 0.0f);
    EXPECT_FLOAT_EQ(rowContentSize(0).width, 20.0f);
    EXPECT_FLOAT_EQ(rowContentSize(3).width, 305.0f);
    EXPECT_FLOAT_EQ(rowContentSize(3).height, 20.0f);
    EXPECT_FALSE(isInVisibleArea(true, engine::CCPoint(1, 1)));

    engine::extension::CCScale9Sprite* fill = engine::extension::CCScale9Sprite::create();
    updateGaugeFill(fill, 200.0f, 12.0f, 35.0f);
    EXPECT_FLOAT_EQ(fill->getPreferredSize().width, 70.0f);
    EXPECT_FLOAT_EQ(fill->getPreferredSize().height, 12.0f);
    updateGaugeFill(nullptr, 200.0f, 12.0f, 35.0f);
}

TEST(GeometryUtilsTest, AmountsScaledByPercent)
{
    const struct {
        int amount, percent, cap, result;
    } cases[] = {{50, 1, 999, 1}, {50, 100, 30, 30}, {0, 50, 10, 0}, {200, 50, 999, 100},
                 {50, 0, 10, 0},  {-40, 50, 999, 1}, {100, 100, 999, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(scaleAmountByPercent(c.amount, c.percent, c.cap), c.result) << c.amount << " " << c.percent;
    EXPECT_EQ(percentOfAmount(7, 50.0f), 3);
    EXPECT_EQ(percentOfAmount(-7, 50.0f), -3);
}

class ClockUtilsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        platform::DeviceClock::useRealClocks();
        platform::DeviceClock::setTimeZone("");
    }
};

struct FriendStub {
    std::int64_t lastLogin;
    std::int64_t getLastLoginTime() const { return lastLogin; }
};

struct ScheduleStub {
    std::int64_t start, end;
    std::int64_t getStartTime() const { return start; }
    std::int64_t getEndTime() const { return end; }
};

TEST_F(ClockUtilsTest, LoginAgesTruncateTowardZero)
{
    const std::int64_t now = 1800000000;
    platform::DeviceClock::setFixedTime(now);
    const struct {
        std::int64_t ago;
        int days;
    } cases[] = {{86399, 0}, {86400, 1}, {3 * 86400 + 5, 3}, {-86399, 0}, {-86400, -1}};
    for (const auto& c : cases) EXPECT_EQ(daysSinceLastLogin(FriendStub{now - c.ago}), c.days) << c.ago;
}

TEST_F(ClockUtilsTest, SchedulesIncludeBothEnds)
{
    platform::DeviceClock::setFixedTime(1000);
    EXPECT_TRUE(isWithinSchedule(ScheduleStub{1000, 2000}));
    EXPECT_TRUE(isWithinSchedule(ScheduleStub{0, 1000}));
    EXPECT_FALSE(isWithinSchedule(ScheduleStub{1001, 2000}));
    EXPECT_FALSE(isWithinSchedule(ScheduleStub{2000, 0}));
}

TEST_F(ClockUtilsTest, CalendarFieldsReadAsUtcInAnyZone)
{
    for (const char* zone : {"UTC0", "ABC-9", "XYZ+5"}) {
        platform::DeviceClock::setTimeZone(zone);
        struct tm epoch {};
        epoch.tm_year = 70;
        epoch.tm_mday = 1;
        EXPECT_EQ(calendarToEpochUtc(&epoch), 0) << zone;
        struct tm later {};
        later.tm_year = 100;
        later.tm_mday = 1;
        EXPECT_EQ(calendarToEpochUtc(&later), 946684800) << zone;
    }
}

TEST_F(ClockUtilsTest, MillisecondsNeverReachAThousand)
{
    TimeStampMs stamp;
    platform::DeviceClock::setFixedTime(5, 999999);
    EXPECT_EQ(currentTimeMs(stamp).milliseconds, 999u);
    EXPECT_EQ(stamp.seconds, 5u);
    for (int micros = 0; micros < 1000000; ++micros) {
        platform::DeviceClock::setFixedTime(5, micros);
        ASSERT_EQ(currentTimeMs(stamp).milliseconds, static_cast<std::uint64_t>(micros / 1000)) << micros;
    }
}

}  // namespace
