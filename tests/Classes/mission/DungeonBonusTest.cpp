// Dungeon bonuses: the answer part and its table, the inclusive bonus period against the
// exclusive event period, the reduction-event coverage, the device-calendar weekday, and
// campaign plates drawn and read back in pixels.

#include "tests/Classes/ui/SpriteScreenTest.h"

#include "Classes/data/mst/ReductionExtMstList.h"
#include "Classes/event/EventSetMstList.h"
#include "Classes/mission/DungeonBonusMstList.h"
#include "Classes/mission/DungeonCampaignPlate.h"
#include "Classes/mission/DungeonMstList.h"
#include "Classes/net/ResponseTagTable.h"
#include "Classes/net/ServerTimeInfo.h"
#include "Classes/raid/RaidWeekday.h"
#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/UICacheTable.h"

#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "platform/clock/DeviceClock.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// 2025-01-01 12:00:00 UTC, a Wednesday.
constexpr std::int64_t kWednesdayNoon = 1735732800;

using Row = std::vector<std::pair<const char*, const char*>>;

// Feeds rows to a new part of the bonus tag, as the answer parser does.
void readBonusAnswer(const std::vector<Row>& rows)
{
    ResponseData* part = createResponseForTag("19djzuNF", false);
    ASSERT_NE(part, nullptr) << "the bonus tag has a factory";
    part->onParseBegin(picojson::value());
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t f = 0; f < rows[r].size(); ++f)
            part->readParam(static_cast<int>(r), static_cast<int>(f), rows[r][f].first, rows[r][f].second,
                            f + 1 == rows[r].size());
    part->onParseEnd();
    part->release();
}

class DungeonBonusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::CCPoolManager::sharedPoolManager()->push();
        DungeonBonusMstResponse::registerTag();
        platform::DeviceClock::setTimeZone("UTC0");
        platform::DeviceClock::setFixedTime(kWednesdayNoon);
        ServerTimeInfo::shared()->setClockOffset(0);
    }
    void TearDown() override
    {
        DungeonBonusMstList::shared()->removeAllObjects();
        EventSetMstList::shared()->removeAllObjects();
        ReductionExtMstList::shared()->removeAllObjects();
        ServerTimeInfo::shared()->setClockOffset(0);
        platform::DeviceClock::useRealClocks();
        platform::DeviceClock::setTimeZone("");
        ResponseTagTable::unregisterFactory("DungeonBonusMstResponse");
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
};

TEST_F(DungeonBonusTest, AnswerRowsAreKeyedByDungeonAndASecondAnswerReplacesTheTable)
{
    readBonusAnswer({
        {{"T4uD8Lvk", "7"}, {"U9iHsau3", "30"}, {"f5De4ZpL", "100"}, {"qpUQ7cE8", "200"}, {"72aQA9wx", "2"},
         {"Wn03VJXT", "250"}, {"zzzzzzzz", "9"}},
        {{"U9iHsau3", "31"}, {"72aQA9wx", "one"}},
        {{"T4uD8Lvk", "8"}, {"U9iHsau3", "30"}, {"72aQA9wx", "3"}},
    });
    DungeonBonusMstList* table = DungeonBonusMstList::shared();
    ASSERT_EQ(table->count(), 2u);
    DungeonBonusMst* later = table->getBonus(30);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->getId(), 8) << "a later row of one dungeon replaces the earlier";
    EXPECT_EQ(later->getKey(), 30);
    EXPECT_EQ(later->getKind(), 3);
    EXPECT_EQ(later->getRate(), 0) << "missing keys keep 0";
    EXPECT_EQ(table->getBonus(31)->getKind(), 0) << "text that is not a number reads 0";

    readBonusAnswer({{{"U9iHsau3", "31"}, {"72aQA9wx", "1"}}});
    EXPECT_EQ(table->getBonus(30), nullptr) << "a dungeon missing from the second answer has no bonus";
    ASSERT_NE(table->getBonus(31), nullptr);
    EXPECT_EQ(table->getBonus(31)->getKind(), 1);
}

TEST_F(DungeonBonusTest, BonusPeriodHoldsBothEndsWhileTheEventEndIsExcluded)
{
    ServerTimeInfo::shared()->setClockOffset(50);
    const int now = static_cast<int>(kWednesdayNoon + 50);
    struct Case {
        int start, end;
        bool active;
    } cases[] = {{now, now + 10, true}, {now - 10, now, true}, {now + 1, now + 10, false}, {now - 10, now - 1, false}};
    for (const Case& c : cases) {
        DungeonBonusMst* bonus = DungeonBonusMst::create();
        bonus->setStartTime(c.start);
        bonus->setEndTime(c.end);
        EXPECT_EQ(bonus->isActive(), c.active) << c.start - now << ".." << c.end - now;
        EXPECT_EQ(bonus->getRemainingSeconds(), c.end - now);
    }

    EventSetMst* event = EventSetMst::create();
    event->setEventKey("ACTION_P_REDUCTION");
    event->setStartTime(now - 10);
    event->setEndTime(now);
    EventSetMstList::shared()->addEvent(event);
    EXPECT_FALSE(event->isRunning()) << "an event ending now is over";
    EXPECT_EQ(EventSetMstList::shared()->findActive("ACTION_P_REDUCTION"), nullptr);
    EventSetMst* running = EventSetMst::create();
    running->setEventKey("ACTION_P_REDUCTION");
    running->setStartTime(now);
    running->setEndTime(now + 1);
    EventSetMstList::shared()->addEvent(running);
    EXPECT_EQ(EventSetMstList::shared()->findActive("ACTION_P_REDUCTION"), running);
    EXPECT_EQ(EventSetMstList::shared()->findActive("OTHER"), nullptr);
}

TEST_F(DungeonBonusTest, ReductionEventCoversADungeonOnlyWhileRunningAndByItsRules)
{
    auto* rule = new ReductionExtMst();
    rule->setId(4);
    rule->setRuleType(2);
    rule->setCandidateKind(4);
    rule->setIdList("30,33");
    ReductionExtMstList::shared()->setObject(rule, 4);
    rule->release();

    DungeonMst* covered = DungeonMst::create(30, 5, 2, 1);
    DungeonMst* other = DungeonMst::create(31, 5, 2, 1);
    EventSetMst* event = EventSetMst::create();
    event->setParamText("4");
    event->setStartTime(kWednesdayNoon - 60);
    event->setEndTime(kWednesdayNoon + 60);

    EXPECT_TRUE(isDungeonReductionTarget(covered, event));
    EXPECT_FALSE(isDungeonReductionTarget(other, event));
    EXPECT_FALSE(isDungeonReductionTarget(nullptr, event));
    EXPECT_FALSE(isDungeonReductionTarget(covered, nullptr));
    event->setParamText("");
    EXPECT_FALSE(isDungeonReductionTarget(covered, event)) << "no rule ids";
    event->setParamText("4");
    event->setEndTime(kWednesdayNoon);
    EXPECT_FALSE(isDungeonReductionTarget(covered, event)) << "outside its period";
}

TEST_F(DungeonBonusTest, WeekdayFollowsTheDeviceCalendarInItsTimeZone)
{
    EXPECT_TRUE(isTodayWeekday(3));
    EXPECT_FALSE(isTodayWeekday(4));
    EXPECT_TRUE(isTodayWeekday(-1));
    EXPECT_TRUE(isTodayWeekday(7));
    // Thirteen hours west of UTC the same instant is still Tuesday.
    platform::DeviceClock::setTimeZone("ABC+13");
    EXPECT_TRUE(isTodayWeekday(2));
    EXPECT_FALSE(isTodayWeekday(3));
}

// Plates on a sheet whose frames have colours of their own.
constexpr spritescreen::RGBA kTitle{200, 0, 0, 255};
constexpr spritescreen::RGBA kSecond{0, 200, 0, 255};
constexpr spritescreen::RGBA kClock{0, 0, 200, 255};
constexpr spritescreen::RGBA kMinute{255, 255, 0, 255};
constexpr spritescreen::RGBA kHour{0, 255, 255, 255};
constexpr spritescreen::RGBA kDay{255, 0, 255, 255};
constexpr spritescreen::RGBA kFrame{90, 90, 90, 255};
constexpr int kLayer = 5;

class CampaignPlateTest : public spritescreen::SpriteScreenTest {
protected:
    void SetUp() override
    {
        SpriteScreenTest::SetUp();
        platform::DeviceClock::setTimeZone("UTC0");
        platform::DeviceClock::setFixedTime(kWednesdayNoon);
        const std::vector<std::pair<std::string, spritescreen::RGBA>> icons = {
            {"campaign_stamina.png", kTitle}, {"campaign_exp.png", kTitle},      {"campaign_half.png", kSecond},
            {"campaign_time_info.png", kClock}, {"campaign_time_min.png", kMinute}, {"campaign_time_hour.png", kHour},
            {"campaign_time_day.png", kDay}};
        const int width = static_cast<int>(icons.size()) * 10;
        std::vector<unsigned char> pixels;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < width; ++x) {
                const spritescreen::RGBA c = icons[x / 10].second;
                pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
            }
        writeImagePixels("image/ui/quest/quest_sheet.png", width, 10, pixels);
        std::vector<spritescreen::SheetFrame> frames;
        for (size_t i = 0; i < icons.size(); ++i) frames.push_back({icons[i].first, static_cast<int>(i) * 10, 0, 10, 10});
        writeSheetFrames("image/ui/quest/quest_sheet", frames);
        writeFont("font/campaign_time_num16", "0123456789", spritescreen::kWhite);
        writeFont("font/campaign_multi_num16", "x0123456789", spritescreen::kGreen);
        for (const char* part : {"right", "center", "left"})
            writeImage(std::string("image/ui/quest/campaign_frame_") + part + ".png", 4, 20, kFrame);
        runScene();
        sheet = LayoutCacheUtil::getBatchNode("image/ui/quest/quest_sheet.png", kLayer, 4, 0);
        ASSERT_NE(sheet, nullptr);
    }
    void TearDown() override
    {
        platform::DeviceClock::useRealClocks();
        platform::DeviceClock::setTimeZone("");
        SpriteScreenTest::TearDown();
    }

    static BitmapLabelEx* label(const char* prefix, const std::string& suffix)
    {
        return dynamic_cast<BitmapLabelEx*>(UICacheTable::shared()->getSprite(
            dungeonCampaignPlateGroup(suffix, kLayer), prefix + suffix + ":" + std::to_string(kLayer)));
    }
    // How many pixels of the colour the row holds.
    int countInRow(int y, spritescreen::RGBA colour)
    {
        int n = 0;
        for (int x = 0; x < static_cast<int>(layertest::kScreenWidth); ++x) n += isColour(pixel(x, y), colour);
        return n;
    }

    engine::CCSpriteBatchNode* sheet = nullptr;
};

TEST_F(CampaignPlateTest, TimeLeftShowsWholeDaysHoursOrMinutesWithTheirIcon)
{
    struct Case {
        int seconds;
        spritescreen::RGBA unit;
    } cases[] = {{59, kMinute}, {3600, kHour}, {90000, kDay}};
    int y = 20;
    for (const Case& c : cases) {
        const std::string suffix = std::to_string(c.seconds);
        addDungeonCampaignPlate(suffix, 1, 0, c.seconds, sheet, kLayer, 160, y,
                                DungeonCampaignPlateOptions::make(3, false, false, true), -1);
        ASSERT_NE(label("dungeonCamplaignTime", suffix), nullptr) << c.seconds;
        EXPECT_EQ(label("dungeonCamplaignTime", suffix)->getString(), "1") << c.seconds;
        y += 40;
    }
    draw();
    y = 25;
    for (const Case& c : cases) {
        EXPECT_EQ(countInRow(y, c.unit), 10) << c.seconds << " s: one unit icon of its own colour";
        EXPECT_EQ(countInRow(y, kTitle), 10);
        EXPECT_EQ(countInRow(y, kSecond), 10) << "the half icon of kind 1";
        EXPECT_EQ(countInRow(y, kClock), 10);
        y += 40;
    }
    // Centred on 160: W = 10 + 10 + 8 + 10 + 10 = 48, from 136 to 184.
    EXPECT_TRUE(isColour(pixel(136, 25), kTitle));
    EXPECT_FALSE(isColour(pixel(135, 25), kTitle));
    EXPECT_TRUE(isColour(pixel(183, 25), kMinute));
    EXPECT_TRUE(isColour(pixel(170, 32), spritescreen::kWhite)) << "the number centred at y + 12";
    EXPECT_TRUE(isColour(pixel(134, 25), kFrame)) << "the left frame part ends at x - W/2 + 2";
    EXPECT_FALSE(isColour(pixel(133, 25), kFrame));
}

TEST_F(CampaignPlateTest, RateKindsShowTheWholeMultiplierRightAlignedWithoutFrame)
{
    addDungeonCampaignPlate("30", 2, 250, 59, sheet, kLayer, 300, 100,
                            DungeonCampaignPlateOptions::make(3, true, false, false), -1);
    BitmapLabelEx* rate = label("dungeonCamplaignRatioLabel", "30");
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->getString(), "x2");
    draw();
    EXPECT_TRUE(isColour(pixel(299, 105), kMinute)) << "the unit icon ends at the right edge";
    EXPECT_FALSE(isColour(pixel(300, 105), kMinute));
    EXPECT_EQ(countInRow(105, kSecond), 0) << "kind 2 has no second icon";
    EXPECT_EQ(countInRow(112, spritescreen::kGreen), 16) << "two rate glyphs";
    EXPECT_EQ(countInRow(105, kFrame), 0) << "frames hidden";
    // W = 10 + 10 + 8 + 10 + 16 = 54: the title icon starts at 300 - 54.
    EXPECT_TRUE(isColour(pixel(246, 105), kTitle));
    EXPECT_FALSE(isColour(pixel(245, 105), kTitle));
}

TEST_F(CampaignPlateTest, NothingIsDrawnForBadKindsExpiredTimesOrAnotherWeekday)
{
    const std::uint64_t options = DungeonCampaignPlateOptions::make(3, false, false, true);
    addDungeonCampaignPlate("a", 0, 0, 59, sheet, kLayer, 160, 100, options, -1);
    addDungeonCampaignPlate("b", 6, 0, 59, sheet, kLayer, 160, 100, options, -1);
    addDungeonCampaignPlate("c", 2, 200, -1, sheet, kLayer, 160, 100, options, -1);
    addDungeonCampaignPlate("d", 1, 0, 59, sheet, kLayer, 160, 100, options, 4);
    for (const char* suffix : {"a", "b", "c", "d"})
        EXPECT_FALSE(UICacheTable::shared()->hasGroup(dungeonCampaignPlateGroup(suffix, kLayer))) << suffix;
    draw();
    EXPECT_EQ(countInRow(105, kTitle), 0);

    // Wednesday: a kind-1 plate of weekday 3 draws, as do -1 and 7; other kinds ignore the day.
    for (int weekday : {3, -1, 7}) {
        const std::string suffix = "w" + std::to_string(weekday);
        addDungeonCampaignPlate(suffix, 1, 0, 59, sheet, kLayer, 160, 100, options, weekday);
        EXPECT_TRUE(UICacheTable::shared()->hasGroup(dungeonCampaignPlateGroup(suffix, kLayer))) << weekday;
    }
    addDungeonCampaignPlate("g", 5, 300, 59, sheet, kLayer, 160, 100, options, 4);
    EXPECT_TRUE(UICacheTable::shared()->hasGroup(dungeonCampaignPlateGroup("g", kLayer)));
}

TEST_F(CampaignPlateTest, BuildingAPlateAgainReplacesItsNodes)
{
    const std::uint64_t options = DungeonCampaignPlateOptions::make(3, false, false, true);
    addDungeonCampaignPlate("30", 1, 0, 59, sheet, kLayer, 100, 100, options, -1);
    const std::string group = dungeonCampaignPlateGroup("30", kLayer);
    engine::CCNode* first = UICacheTable::shared()->getNode(group, "dungeonCamplaignTitle30:5");
    ASSERT_NE(first, nullptr);
    addDungeonCampaignPlate("30", 1, 0, 3600, sheet, kLayer, 200, 100, options, -1);
    engine::CCNode* second = UICacheTable::shared()->getNode(group, "dungeonCamplaignTitle30:5");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(label("dungeonCamplaignTime", "30")->getString(), "1");
    draw();
    EXPECT_EQ(countInRow(105, kTitle), 10) << "the earlier plate is gone";
    EXPECT_EQ(countInRow(105, kMinute), 0);
    EXPECT_EQ(countInRow(105, kHour), 10);
}

TEST_F(CampaignPlateTest, FadingPlatesStartTransparentAndArriveOpaque)
{
    addDungeonCampaignPlate("30", 1, 0, 59, sheet, kLayer, 160, 100,
                            DungeonCampaignPlateOptions::make(3, false, true, true), -1);
    draw();
    EXPECT_EQ(countInRow(105, kTitle), 0);
    EXPECT_EQ(countInRow(105, kFrame), 0);
    frames(30);
    draw();
    EXPECT_EQ(countInRow(105, kTitle), 10);
    EXPECT_GT(countInRow(105, kFrame), 0);
}

} // namespace
