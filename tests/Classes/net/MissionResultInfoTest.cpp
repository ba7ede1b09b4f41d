#include "Classes/net/MissionResultInfo.h"
#include "engine/CCAutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

TEST(MissionResultInfoTest, CountsFromKeyValueText)
{
    MissionResultInfo* info = MissionResultInfo::shared();
    info->readIdCounts("10:3, 20:7,30:1 40:2, 10:5");
    EXPECT_EQ(info->getIdCounts()->count(), 4u);
    EXPECT_EQ(info->getIdCount(10), 5);  // a later piece of an id replaces
    EXPECT_EQ(info->getIdCount(30), 1);
    EXPECT_EQ(info->getIdCount(40), 2);

    // A piece with one number is skipped; extra numbers are ignored; the counts start anew.
    info->readIdCounts("7, 8:9:10, x:2");
    EXPECT_EQ(info->getIdCounts()->count(), 2u);
    EXPECT_EQ(info->getIdCount(8), 9);
    EXPECT_EQ(info->getIdCount(0), 2);
    EXPECT_EQ(info->getIdCount(7), 0);

    info->readIdCounts("");
    EXPECT_EQ(info->getIdCounts()->count(), 0u);
    engine::CCPoolManager::sharedPoolManager()->pop();
}

}  // namespace
