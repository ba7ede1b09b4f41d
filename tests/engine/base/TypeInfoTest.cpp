#include <gtest/gtest.h>

#include "engine/TypeInfo.h"

using engine::getHashCodeByString;

namespace {

uint32_t reference(const char* s)
{
    uint32_t id = 0;
    for (; *s; ++s) {
        id = id * 16777619u;
        id ^= static_cast<uint32_t>(std::toupper(static_cast<unsigned char>(*s)) & 0xff);
    }
    return id;
}

class Director : public engine::TypeInfo {
public:
    uint32_t getClassTypeInfo() override { return engine::classTypeId<Director>(); }
};

} // namespace

TEST(TypeInfo, EmptyTextHashesToZero)
{
    EXPECT_EQ(0u, getHashCodeByString(""));
}

TEST(TypeInfo, HashIsCaseInsensitiveMultiplyThenXor)
{
    // 'A' = 0x41: 0 * p ^ 0x41 = 0x41; then 0x41 * 16777619 ^ 0x42.
    EXPECT_EQ(0x41u, getHashCodeByString("a"));
    EXPECT_EQ((0x41u * 16777619u) ^ 0x42u, getHashCodeByString("ab"));
    EXPECT_EQ(getHashCodeByString("AB"), getHashCodeByString("ab"));
    EXPECT_EQ(reference("N6engine10CCDirectorE"), getHashCodeByString("N6engine10CCDirectorE"));
}

TEST(TypeInfo, ClassIdComesFromTheTypeNameAndIsStable)
{
    Director d;
    const uint32_t id = d.getClassTypeInfo();
    EXPECT_EQ(getHashCodeByString(typeid(Director).name()), id);
    EXPECT_EQ(id, d.getClassTypeInfo());
}
