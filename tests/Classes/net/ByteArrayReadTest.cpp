#include "Classes/net/ByteArray.h"
#include "engine/CCAutoreleasePool.h"

#include <gtest/gtest.h>

#include <cstring>

using engine::CCPoolManager;

namespace {

class ByteArrayReadTest : public ::testing::Test {
protected:
    void SetUp() override { CCPoolManager::sharedPoolManager()->push(); }
    void TearDown() override
    {
        CCPoolManager::sharedPoolManager()->pop();
        CCPoolManager::purgePoolManager();
    }
    static ByteArray* of(const std::string& bytes)
    {
        return ByteArray::createWithCopy(reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<int>(bytes.size()));
    }
};

TEST_F(ByteArrayReadTest, ReadsBigEndianWithSignsWhereTheFormatHasThem)
{
    ByteArray* a = of(std::string("\xFF\xFF\xFF\xFE\xFF\x9C\x80\x00\x03"
                                  "abc\x01",
                                  13));
    EXPECT_EQ(a->readInt(), -2);
    EXPECT_EQ(a->readShort(), -100);
    EXPECT_EQ(a->readByte(), 0x80);
    EXPECT_EQ(a->readString(), "abc");
    EXPECT_TRUE(a->readBool());
    EXPECT_FALSE(a->hasFailed());
    EXPECT_EQ(a->remaining(), 0);
}

TEST_F(ByteArrayReadTest, AReadPastTheEndAnswersZeroAndFailsUntilRewound)
{
    ByteArray* a = of(std::string("\x00\x02hi\x00\x05x", 7));
    EXPECT_EQ(a->readString(), "hi");
    EXPECT_FALSE(a->hasFailed());
    EXPECT_EQ(a->readString(), "");
    EXPECT_TRUE(a->hasFailed());
    EXPECT_EQ(a->readByte(), 'x') << "the flag is sticky, the reads still checked one by one";
    EXPECT_EQ(a->readInt(), 0);
    EXPECT_EQ(a->getPosition(), 7);
    EXPECT_FALSE(a->skip(1));
    EXPECT_FALSE(a->setPosition(8));
    EXPECT_TRUE(a->hasFailed());
    a->rewind();
    EXPECT_FALSE(a->hasFailed());
    EXPECT_EQ(a->getPosition(), 0);
    EXPECT_TRUE(a->skip(7));
    EXPECT_EQ(a->remaining(), 0);
    ByteArray* negative = of(std::string("\xFF\xFF", 2));
    EXPECT_EQ(negative->readString(), "");
    EXPECT_TRUE(negative->hasFailed()) << "a negative text length";
}

TEST_F(ByteArrayReadTest, ScriptBytesAreRefusedPastTheEnd)
{
    ByteArray* a = of(std::string("\x00\x00\x00\x02xy\x00\x00\x00\x00\x00\x00\x00\x09z", 15));
    int size = -1;
    const unsigned char* bytes = readScriptBytes(a, &size);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(size, 2);
    EXPECT_EQ(std::memcmp(bytes, "xy", 2), 0);
    ByteArray* empty = readScriptByteArray(a);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getLength(), 0);
    const int before = a->getPosition();
    EXPECT_EQ(readScriptBytes(a, &size), nullptr);
    EXPECT_TRUE(a->hasFailed());
    EXPECT_EQ(a->getPosition(), before);
    a->rewind();
    ByteArray* copy = readScriptByteArray(a);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getLength(), 2);
    EXPECT_EQ(copy->data[1], 'y');
    EXPECT_EQ(copy->autoreleaseCount(), 1u);
    ByteArray* negative = of(std::string("\xFF\xFF\xFF\xFF", 4));
    EXPECT_EQ(readScriptByteArray(negative), nullptr);
    EXPECT_EQ(readScriptBytes(nullptr), nullptr);
}

}  // namespace
