#include "Classes/net/FileCrypt.h"
#include "Classes/net/KeyTable.h"
#include "Classes/util/LogSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class FileCryptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(KeyTable::loadForTesting(dir.write("keys.tsv", "content\tfilecrypt\tRuleOfTest\n")));
    }
    void TearDown() override
    {
        KeyTable::clear();
        LogSink::clearSecrets();
    }
    testsupport::TempDir dir;
};

std::vector<unsigned char> sample(std::size_t n)
{
    std::vector<unsigned char> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<unsigned char>(i * 7 + 3);
    return v;
}

TEST_F(FileCryptTest, DecryptUndoesTheContentBuildersScrambleForEveryLength)
{
    for (std::size_t n = 0; n <= 400; ++n) {
        const std::vector<unsigned char> plain = sample(n);
        std::vector<unsigned char> bytes = plain;
        FileCrypt::shared()->encrypt(bytes.data(), n);
        if (n >= 16) {
            EXPECT_NE(bytes, plain);
        }
        EXPECT_EQ(FileCrypt::shared()->decrypt(bytes.data(), n), bytes.data());
        EXPECT_EQ(bytes, plain) << "length " << n;
    }
}

TEST_F(FileCryptTest, EachByteMovesByAnAmountOfItsPositionOnly)
{
    const std::size_t n = 300;
    std::vector<unsigned char> zeros(n, 0), other = sample(n);
    FileCrypt::shared()->decrypt(zeros.data(), n);
    const std::vector<unsigned char> before = other;
    FileCrypt::shared()->decrypt(other.data(), n);
    for (std::size_t i = 0; i < n; ++i) {
        // other[i] - before[i] == zeros[i] - 0, modulo 256.
        EXPECT_EQ(static_cast<unsigned char>(other[i] - before[i]), zeros[i]) << i;
    }
    // The same position in a shorter buffer moves by the same amount.
    std::vector<unsigned char> head(10, 0);
    FileCrypt::shared()->decrypt(head.data(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), zeros.begin()));
}

TEST_F(FileCryptTest, WithoutARuleTheBytesStay)
{
    KeyTable::clear();
    std::vector<unsigned char> bytes = sample(32);
    FileCrypt::shared()->decrypt(bytes.data(), bytes.size());
    EXPECT_EQ(bytes, sample(32));
    EXPECT_EQ(FileCrypt::shared()->decrypt(nullptr, 5), nullptr);
}

}  // namespace
