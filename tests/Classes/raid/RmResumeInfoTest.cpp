#include "Classes/raid/RmResumeInfo.h"

#include <gtest/gtest.h>

TEST(RmResumeInfo, OnlyStatesZeroOneAndThreeArePending)
{
    RmResumeInfo record;
    EXPECT_FALSE(record.isPending());  // no record
    const std::pair<int, bool> states[] = {{0, true}, {1, true}, {2, false}, {3, true}, {4, false}, {-1, false}};
    for (const auto& s : states) {
        record.setState(s.first);
        EXPECT_EQ(record.isPending(), s.second) << s.first;
    }
}
