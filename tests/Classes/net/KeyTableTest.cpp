#include "Classes/net/KeyTable.h"
#include "Classes/net/TextCipher.h"
#include "Classes/util/LogSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// A value of `n` random letters and digits: test keys are made here, never taken from the
// project's key file.
std::string randomValue(std::size_t n)
{
    static const char kAlnum[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 rng{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, 61);
    std::string v;
    for (std::size_t i = 0; i < n; ++i) v += kAlnum[pick(rng)];
    return v;
}

class KeyTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LogSink::clearSecrets();
        LogSink::setListener([this](const std::string& line) { lines.push_back(line); });
        KeyTable::clear();
        requestKey = randomValue(8);
        expeditionKey = randomValue(10);
        fileKey = randomValue(16);
        recordKey = randomValue(12);
        sdkKey = randomValue(40);
        rows = "# generated test key file\n"
               "request\tAbCd1234\t" + requestKey + "\n"
               "request  Ex12345678  " + expeditionKey + "\r\n"
               "\n"
               "file\tF_TEAM_LV_MST\t" + fileKey + "\n"
               "record\tmission_reinforcement\t" + recordKey + "\n"
               "sdk\tanalytics\t" + sdkKey + "\n";
    }
    void TearDown() override
    {
        LogSink::setListener(nullptr);
        KeyTable::clear();
        LogSink::clearSecrets();
    }
    bool load(const std::string& text) { return KeyTable::loadForTesting(dir.write("keys.tsv", text)); }
    bool logHolds(const std::string& value) const
    {
        for (const auto& line : lines)
            if (line.find(value) != std::string::npos) return true;
        return false;
    }

    testsupport::TempDir dir;
    std::vector<std::string> lines;
    std::string requestKey, expeditionKey, fileKey, recordKey, sdkKey, rows;
};

TEST_F(KeyTableTest, LoadsEveryRowByRoleAndName)
{
    ASSERT_TRUE(load(rows));
    EXPECT_TRUE(KeyTable::has(KeyRole::Request, "AbCd1234"));
    EXPECT_TRUE(KeyTable::has(KeyRole::Request, "Ex12345678"));
    EXPECT_TRUE(KeyTable::has(KeyRole::File, "F_TEAM_LV_MST"));
    EXPECT_TRUE(KeyTable::has(KeyRole::Record, "mission_reinforcement"));
    EXPECT_TRUE(KeyTable::has(KeyRole::Sdk, "analytics"));
    EXPECT_FALSE(KeyTable::has(KeyRole::File, "AbCd1234"));
    EXPECT_FALSE(KeyTable::has(KeyRole::Request, "missing0"));
}

TEST_F(KeyTableTest, EncryptsUnderTheNamedKeyOnly)
{
    ASSERT_TRUE(load(rows));
    std::string viaTable, direct, back;
    KeyTable::encryptText(KeyRole::File, "F_TEAM_LV_MST", "{\"a\":\"1\"}", viaTable);
    encryptAes256Base64("{\"a\":\"1\"}", fileKey.c_str(), direct);
    EXPECT_EQ(viaTable, direct);
    ASSERT_TRUE(KeyTable::decryptText(KeyRole::File, "F_TEAM_LV_MST", viaTable.c_str(), back));
    EXPECT_EQ(back, "{\"a\":\"1\"}");
    // Another key of the table does not open it; an unknown name gives nothing.
    back = "stale";
    EXPECT_FALSE(KeyTable::decryptText(KeyRole::Request, "AbCd1234", viaTable.c_str(), back));
    EXPECT_TRUE(back.empty());
    KeyTable::encryptText(KeyRole::Request, "unknown1", "text", back);
    EXPECT_TRUE(back.empty());
    // SDK keys never reach the cipher.
    KeyTable::encryptText(KeyRole::Sdk, "analytics", "text", back);
    EXPECT_TRUE(back.empty());
}

TEST_F(KeyTableTest, HandsSdkKeysToTheBridgeOnly)
{
    ASSERT_TRUE(load(rows));
    std::string seen;
    EXPECT_TRUE(KeyTable::handToSdk("analytics", [&](const char* value) { seen = value; }));
    EXPECT_EQ(seen, sdkKey);
    EXPECT_FALSE(KeyTable::handToSdk("AbCd1234", [&](const char*) { ADD_FAILURE(); }));
}

TEST_F(KeyTableTest, RegistersEveryLoadedValueWithTheLogSink)
{
    ASSERT_TRUE(load(rows));
    for (const std::string& v : {requestKey, expeditionKey, fileKey, recordKey, sdkKey})
        EXPECT_EQ(LogSink::redact("value " + v + " end"), "value **** end");
}

TEST_F(KeyTableTest, TheLogOfAFailingCipherCallHoldsNoKey)
{
    ASSERT_TRUE(load(rows));
    std::string cipher, out;
    KeyTable::encryptText(KeyRole::Record, "mission_reinforcement", "suspend record", cipher);
    EXPECT_FALSE(KeyTable::decryptText(KeyRole::File, "F_TEAM_LV_MST", cipher.c_str(), out));
    EXPECT_FALSE(KeyTable::decryptText(KeyRole::Record, "mission_reinforcement", "AAAA", out));
    EXPECT_FALSE(KeyTable::decryptText(KeyRole::Record, "not_loaded", cipher.c_str(), out));
    ASSERT_GE(lines.size(), 3u);
    for (const std::string& v : {requestKey, expeditionKey, fileKey, recordKey, sdkKey})
        EXPECT_FALSE(logHolds(v));
    // Nothing had to be masked: the lines never held a key in the first place.
    EXPECT_FALSE(logHolds("****"));
}

TEST_F(KeyTableTest, RefusesBadRowsWholeAndKeepsTheTableItHad)
{
    ASSERT_TRUE(load(rows));
    const std::vector<std::string> bad = {
        "request\tAbCd9999\t" + randomValue(9) + "\n",           // request keys: 8 or 10
        "request\tAbCd9999\t" + randomValue(12) + "\n",
        "file\tF_X_MST\t" + randomValue(7) + "\n",               // file keys: 8 to 16
        "file\tF_X_MST\t" + randomValue(17) + "\n",
        "content\tfilecrypt\t" + randomValue(33) + "\n",         // never past 32 bytes
        "mystery\tname\t" + randomValue(8) + "\n",               // unknown role
        "file\tF_X_MST\n",                                       // missing value
        "file\tF_X_MST\t" + randomValue(8) + "\textra\n",        // a fourth field
        "file\tF_X_MST\t" + randomValue(8) + "\nfile\tF_X_MST\t" + randomValue(8) + "\n",  // twice
    };
    for (const std::string& row : bad) {
        const std::string good = "file\tF_GOOD_MST\t" + randomValue(8) + "\n";
        lines.clear();
        EXPECT_FALSE(load(good + row)) << lines.size();
        EXPECT_FALSE(KeyTable::has(KeyRole::File, "F_GOOD_MST"));
        EXPECT_TRUE(KeyTable::has(KeyRole::Request, "AbCd1234"));
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find("refused"), std::string::npos);
    }
}

TEST_F(KeyTableTest, AMissingFileLoadsNothing)
{
    EXPECT_FALSE(KeyTable::loadForTesting(dir.file("absent.tsv")));
    EXPECT_FALSE(KeyTable::has(KeyRole::Request, "AbCd1234"));
}

TEST_F(KeyTableTest, TheConfiguredKeyFileOfTheBuildTreeLoads)
{
    ASSERT_TRUE(KeyTable::loadConfigured());
    EXPECT_TRUE(KeyTable::has(KeyRole::Content, "filecrypt"));
}

}  // namespace
