// The unit record's questions as screens ask them: clamped rates, the maximum level from the
// registered master source, maximum and missing MP.

#include "Classes/unit/UnitInfoBase.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(UnitInfoBaseTest, RatesClampLevelsAndMp)
{
    UnitInfoBase unit;
    unit.setRateParts(1, {30, 20, 10, 5});
    unit.setRateParts(2, {90, 30, 0, 0});
    unit.setRateParts(3, {-90, -30, 5, 0});
    unit.setRateParts(4, {INT_MAX, INT_MAX, INT_MAX, 1});
    const struct {
        int kind;
        int rate;
    } cases[] = {{1, 65}, {2, 100}, {3, -100}, {4, 100}, {9, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(unit.getClampedRate(c.kind), c.rate) << c.kind;

    unit.setMaxMp(120);
    unit.setMp(45);
    unit.setMaxHp(3000);
    EXPECT_EQ(unit.getMaxMp(), 120);
    EXPECT_EQ(unit.getMaxHp(), 3000);
    EXPECT_EQ(getMissingMp(unit), 75);
}

TEST(UnitInfoBaseTest, MaxLevelComesFromTheUnitMaster)
{
    UnitInfoBase* known = UnitInfoBase::create(100, 80);
    UnitInfoBase* unknown = UnitInfoBase::create(999, 0);
    EXPECT_FALSE(known->isMaxLevel()) << "no master source yet";
    UnitInfoBase::setMaxLevelSource([](int unitId) { return unitId == 100 ? 80 : 0; });
    EXPECT_TRUE(known->isMaxLevel());
    known->setLevel(79);
    EXPECT_FALSE(known->isMaxLevel());
    EXPECT_FALSE(unknown->isMaxLevel()) << "a unit without a master record is never at its maximum";
    UnitInfoBase::setMaxLevelSource(nullptr);
}

} // namespace
