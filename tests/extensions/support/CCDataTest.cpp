#include "extensions/support/CCData.h"

#include "engine/CCAutoreleasePool.h"

#include <gtest/gtest.h>

#include <cstring>

using engine::extension::CCData;

TEST(CCData, OwnsACopyOfItsBytes)
{
    unsigned char bytes[] = {1, 2, 3, 4};
    CCData data(bytes, sizeof bytes);
    bytes[0] = 9;
    ASSERT_EQ(data.getSize(), 4u);
    EXPECT_EQ(data.getBytes()[0], 1);

    CCData copy(&data);
    EXPECT_EQ(copy.getSize(), 4u);
    EXPECT_NE(copy.getBytes(), data.getBytes());
    EXPECT_EQ(std::memcmp(copy.getBytes(), data.getBytes(), 4), 0);

    CCData empty(nullptr, 10);
    EXPECT_EQ(empty.getSize(), 0u);
    EXPECT_EQ(empty.getBytes(), nullptr);
    CCData none(static_cast<const CCData*>(nullptr));
    EXPECT_EQ(none.getSize(), 0u);
}

TEST(CCData, CreateAutoreleases)
{
    engine::CCPoolManager::sharedPoolManager()->push();
    const unsigned char bytes[] = {7};
    CCData* data = CCData::create(bytes, 1);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->autoreleaseCount(), 1u);
    EXPECT_EQ(data->getBytes()[0], 7);
    engine::CCPoolManager::sharedPoolManager()->pop();
}
