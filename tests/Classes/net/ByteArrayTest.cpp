#include "Classes/net/ByteArray.h"
#include "engine/CCAutoreleasePool.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

using engine::CCPoolManager;

namespace {

class ByteArrayTest : public ::testing::Test {
protected:
    void SetUp() override { CCPoolManager::sharedPoolManager()->push(); }
    void TearDown() override
    {
        CCPoolManager::sharedPoolManager()->pop();
        CCPoolManager::purgePoolManager();
    }
    testsupport::TempDir dir;
};

TEST_F(ByteArrayTest, BuildingFromMemoryTakesTheBufferOver)
{
    std::unique_ptr<unsigned char[]> bytes(new unsigned char[4]{1, 2, 3, 4});
    const unsigned char* raw = bytes.get();
    ByteArray* array = new ByteArray(std::move(bytes), 4);
    EXPECT_EQ(bytes, nullptr);
    EXPECT_EQ(array->data.get(), raw);
    EXPECT_EQ(array->length, 4);
    EXPECT_EQ(array->position, 0);
    EXPECT_EQ(array->data[3], 4);
    array->release();
}

TEST_F(ByteArrayTest, NullOrNegativeLengthGivesAnEmptyBuffer)
{
    ByteArray* negative = new ByteArray(std::unique_ptr<unsigned char[]>(new unsigned char[8]()), -1);
    EXPECT_EQ(negative->length, 0);
    EXPECT_EQ(negative->data, nullptr);
    negative->release();
    ByteArray* null = new ByteArray(nullptr, 5);
    EXPECT_EQ(null->length, 0);
    null->release();
    ByteArray* empty = new ByteArray();
    EXPECT_EQ(empty->data, nullptr);
    EXPECT_EQ(empty->length, 0);
    empty->release();
}

TEST_F(ByteArrayTest, BuildingFromAFileReadsItWholeAndAutoreleases)
{
    const std::string path = dir.write("map.bin", std::string("\x00\x01\x02\xFFrest", 8));
    ByteArray* array = new ByteArray(path.c_str());
    EXPECT_EQ(array->length, 8);
    EXPECT_EQ(array->position, 0);
    EXPECT_EQ(std::memcmp(array->data.get(), "\x00\x01\x02\xFFrest", 8), 0);
    EXPECT_EQ(array->autoreleaseCount(), 1u);
}

TEST_F(ByteArrayTest, AMissingFileGivesLengthAndPositionZero)
{
    ByteArray* array = new ByteArray(dir.file("absent.bin").c_str());
    EXPECT_EQ(array->length, 0);
    EXPECT_EQ(array->position, 0);
    EXPECT_EQ(array->data, nullptr);
}

}  // namespace
