#include "Classes/net/ServerTimeInfo.h"
#include "Classes/net/UpdateInfo.h"
#include "Classes/net/UserPointBase.h"
#include "Classes/util/text/DateText.h"
#include "tests/Classes/net/PlayerStateFixture.h"

#include <ctime>

namespace {

// Every clock case runs with the device in UTC and in a zone nine hours ahead of it.
class ServerClockTest : public PlayerStateFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        PlayerStateFixture::SetUp();
        platform::DeviceClock::setTimeZone(GetParam());
        ServerTimeInfo::shared()->setClockOffset(0);
        ServerTimeInfo::shared()->setZoneOffset(0);
    }
    void TearDown() override
    {
        ServerTimeInfo::shared()->setClockOffset(0);
        ServerTimeInfo::shared()->setZoneOffset(0);
        platform::DeviceClock::setTimeZone("");
        PlayerStateFixture::TearDown();
    }
    static void advanceSeconds(std::int64_t seconds) { platform::DeviceClock::advance(seconds * 1000000LL); }

    // The device's own wall-clock text of an epoch time.
    static std::string deviceWallText(std::int64_t epoch)
    {
        const std::time_t t = static_cast<std::time_t>(epoch);
        struct tm fields {};
        ::localtime_r(&t, &fields);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &fields);
        return text;
    }
};

INSTANTIATE_TEST_SUITE_P(DeviceZones, ServerClockTest, ::testing::Values("UTC0", "UTC-9"));

TEST_P(ServerClockTest, ACounterGainsAPointEachTimeItsRemainingTimeCrossesTheInterval)
{
    defines({{"RECOVER_TIME_COLOSSEUM_ORB", "60"}, {"RECOVER_TIME_ACTION", "0"}, {"RECOVER_TIME_EVENT_ORB", "45"}});
    UserPointBase orbs(1);
    orbs.setCount(3);
    orbs.setMaxCount(5);
    orbs.setRemainSeconds(120);
    orbs.setUpdatedAt(kNow);
    advanceSeconds(60);
    orbs.update();
    EXPECT_EQ(orbs.getCount(), 4);
    EXPECT_EQ(orbs.getRemainSeconds(), 60);
    advanceSeconds(59);
    orbs.update();
    EXPECT_EQ(orbs.getCount(), 4);
    EXPECT_EQ(orbs.getRemainSeconds(), 1);
    advanceSeconds(1);
    orbs.update();
    EXPECT_EQ(orbs.getCount(), 5);
    EXPECT_EQ(orbs.getRemainSeconds(), 0);
    EXPECT_EQ(orbs.getUpdatedAt(), kNow + 120);

    UserPointEventOrb eventOrbs;
    EXPECT_EQ(eventOrbs.getKind(), 3);
    EXPECT_EQ(eventOrbs.getRecoverySeconds(), 45);
    EXPECT_EQ(UserPointBase(0).getRecoverySeconds(), 0);
    EXPECT_EQ(UserPointBase(2).getRecoverySeconds(), 60);
    EXPECT_EQ(UserPointBase(7).getRecoverySeconds(), 0);
}

TEST_P(ServerClockTest, RecoveryStopsWithoutTimeLeftWithoutIntervalAndWhenTheClockGoesBack)
{
    struct Case {
        const char* name;
        int count, max, remain, interval;
        std::int64_t elapsed;
        int expectCount, expectRemain;
    };
    const Case cases[] = {
        {"no time left", 2, 5, 0, 60, 100000, 2, 0},
        {"no interval", 2, 5, 120, 0, 100000, 2, 120},
        {"clock set back", 2, 5, 120, 60, -3600, 2, 120},
        {"full counter", 5, 5, 90, 60, 10, 5, 0},
        {"far ahead in one step", 0, 1000000, 2000000000, 1, std::int64_t{1} << 40, 1000000, 0},
        {"partial", 0, 10, 300, 60, 150, 2, 150},
    };
    for (const Case& c : cases) {
        int count = c.count;
        int remain = c.remain;
        std::int64_t updatedAt = kNow;
        UserPointBase::advance(count, c.max, remain, updatedAt, c.interval, kNow + c.elapsed);
        EXPECT_EQ(count, c.expectCount) << c.name;
        EXPECT_EQ(remain, c.expectRemain) << c.name;
        EXPECT_EQ(updatedAt, kNow + c.elapsed) << c.name;
    }
}

// The one-step computation against the rule stated second by second.
TEST_P(ServerClockTest, TheOneStepRecoveryAgreesWithTheSecondBySecondRule)
{
    for (int count0 = 0; count0 <= 3; ++count0)
        for (int max = 0; max <= 4; ++max)
            for (int remain0 = 0; remain0 <= 25; ++remain0)
                for (int interval = 0; interval <= 5; ++interval)
                    for (int elapsed = 0; elapsed <= 30; ++elapsed) {
                        int count = count0;
                        int remain = remain0;
                        if (count >= max) {
                            if (elapsed != 0) remain = 0;
                        } else if (interval >= 1 && elapsed >= 1) {
                            for (int s = 0; s < elapsed; ++s) {
                                if (remain <= 0) continue;
                                --remain;
                                if (remain % interval == 0 && count < max) ++count;
                                if (count >= max) {
                                    remain = 0;
                                    break;
                                }
                            }
                        }
                        int fastCount = count0;
                        int fastRemain = remain0;
                        std::int64_t updatedAt = kNow;
                        UserPointBase::advance(fastCount, max, fastRemain, updatedAt, interval, kNow + elapsed);
                        ASSERT_EQ(fastCount, count) << count0 << " " << max << " " << remain0 << " " << interval << " " << elapsed;
                        ASSERT_EQ(fastRemain, remain) << count0 << " " << max << " " << remain0 << " " << interval << " " << elapsed;
                    }
}

TEST_P(ServerClockTest, TheServerClockFollowsTheServerWhateverTheDeviceZone)
{
    ASSERT_TRUE(answer("s4IVuXZ4", "{\"cnopoBWZ\":" + std::to_string(kNow + 100) + "}"));
    EXPECT_EQ(ServerTimeInfo::shared()->getClockOffset(), 100);
    EXPECT_EQ(getServerTime(), kNow + 100);
    EXPECT_DOUBLE_EQ(getServerTimeMillis(), (kNow + 100) * 1000.0);
    // Server date texts elsewhere in the game are taken onto the device clock with it.
    EXPECT_EQ(parseServerDateTime(deviceWallText(kNow + 100).c_str()), kNow);

    // The server's wall clock nine hours ahead of the device's, in the same answer.
    const std::int64_t serverNow = kNow + 100;
    ASSERT_TRUE(answer("s4IVuXZ4", "{\"cnopoBWZ\":" + std::to_string(serverNow) + ",\"vhjEjKXZ\":\"" +
                                       deviceWallText(serverNow + 32400) + "\"}"));
    EXPECT_EQ(ServerTimeInfo::shared()->getZoneOffset(), 32400);
    EXPECT_EQ(ServerTimeInfo::parseServerDateTime(deviceWallText(serverNow + 32400)), serverNow);
    EXPECT_EQ(ServerTimeInfo::parseServerDateTime(""), -1);

    // The server's date turns at the server's midnight: find it, then step over it.
    const std::time_t serverWall = static_cast<std::time_t>(serverNow + 32400);
    struct tm fields {};
    ::localtime_r(&serverWall, &fields);
    const int today = (fields.tm_year + 1900) * 10000 + (fields.tm_mon + 1) * 100 + fields.tm_mday;
    EXPECT_EQ(getServerDate(), today);
    const int untilMidnight = 86400 - (fields.tm_hour * 3600 + fields.tm_min * 60 + fields.tm_sec);
    advanceSeconds(untilMidnight - 1);
    EXPECT_EQ(getServerDate(), today);
    advanceSeconds(1);
    const std::time_t nextWall = serverWall + untilMidnight;
    ::localtime_r(&nextWall, &fields);
    EXPECT_EQ(fields.tm_hour * 3600 + fields.tm_min * 60 + fields.tm_sec, 0);
    EXPECT_EQ(getServerDate(), (fields.tm_year + 1900) * 10000 + (fields.tm_mon + 1) * 100 + fields.tm_mday);

    ASSERT_TRUE(answer("s4IVuXZ4", R"({"vhjEjKXZ":""})"));
    EXPECT_EQ(ServerTimeInfo::shared()->getZoneOffset(), -1 - getServerTime());
}

TEST_P(ServerClockTest, ARoutineIsDueOnceUntilItsMarginHasPassed)
{
    defines({{"HOME_ROUTINE_MARGIN_TIME", "30"}, {"RAID_MENU_ROUTINE_MARGIN_TIME", "10"}});
    ServerTimeInfo::shared()->setClockOffset(500);
    UpdateInfo* update = UpdateInfo::shared();
    update->setNextHomeRoutine(0);
    EXPECT_TRUE(update->isHomeRoutineDue());
    EXPECT_EQ(update->getNextHomeRoutine(), kNow + 500 + 30);
    EXPECT_FALSE(update->isHomeRoutineDue());
    advanceSeconds(29);
    EXPECT_FALSE(update->isHomeRoutineDue());
    advanceSeconds(1);
    EXPECT_TRUE(update->isHomeRoutineDue());

    update->setNextRaidMenuRoutine(5);
    EXPECT_EQ(update->getNextRaidMenuRoutine(), getServerTime() + 5);
    EXPECT_FALSE(update->isRaidMenuRoutineDue());
    advanceSeconds(5);
    EXPECT_TRUE(update->isRaidMenuRoutineDue());
    EXPECT_EQ(update->getNextRaidMenuRoutine(), getServerTime() + 10);
}

}  // namespace
