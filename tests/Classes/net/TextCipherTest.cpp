#include "Classes/net/Base64.h"
#include "Classes/net/TextCipher.h"
#include "Classes/util/LogSink.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Vector {
    std::string key, plain, cipher;
};

std::vector<Vector> pinnedVectors()
{
    std::ifstream in(std::string(TEST_DATA_DIR) + "/cipher_vectors.tsv");
    std::vector<Vector> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto a = line.find('\t');
        const auto b = line.find('\t', a + 1);
        out.push_back({line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)});
    }
    return out;
}

std::size_t cipherBytes(const std::string& base64Text) { return base64::decode(base64Text).size(); }

const char* const kKey = "madeupk8";

TEST(TextCipher, PinnedVectorsFromTheOpensslCommandLine)
{
    const auto vectors = pinnedVectors();
    ASSERT_GE(vectors.size(), 6u);
    bool sawEight = false, sawTen = false;
    for (const Vector& v : vectors) {
        sawEight |= v.key.size() == 8;
        sawTen |= v.key.size() == 10;
        std::string out = "stale";
        encryptAes256Base64(v.plain.c_str(), v.key.c_str(), out);
        EXPECT_EQ(out, v.cipher) << "plain text " << v.plain;
        ASSERT_TRUE(decryptBase64Aes256(v.cipher.c_str(), v.key.c_str(), out));
        EXPECT_EQ(out, v.plain);
    }
    EXPECT_TRUE(sawEight);
    EXPECT_TRUE(sawTen);
}

TEST(TextCipher, CipherLengthsFollowThePadding)
{
    std::string out;
    encryptAes256Base64("", kKey, out);
    EXPECT_EQ(out.size(), 24u);
    EXPECT_EQ(cipherBytes(out), 16u);
    encryptAes256Base64(std::string(15, 'a').c_str(), kKey, out);
    EXPECT_EQ(cipherBytes(out), 16u);
    encryptAes256Base64(std::string(16, 'a').c_str(), kKey, out);
    EXPECT_EQ(cipherBytes(out), 32u);
    EXPECT_EQ(out.find_first_of("\r\n"), std::string::npos);
}

TEST(TextCipher, OnlyTheFirstSixteenKeyBytesCount)
{
    std::string a, b, c;
    encryptAes256Base64("same plain text", "abcdefghijklmnopFIRST", a);
    encryptAes256Base64("same plain text", "abcdefghijklmnopSECOND", b);
    encryptAes256Base64("same plain text", "abcdefghijklmnoq", c);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // A short key is the same key zero-padded.
    std::vector<unsigned char> shortKey, padded;
    const unsigned char block[] = "0123456789abcdef";
    ASSERT_TRUE(AES256EncryptWithKey(block, 16, "abc", shortKey));
    std::string withZeros("abc\0\0\0", 6);
    ASSERT_TRUE(AES256EncryptWithKey(block, 16, withZeros.c_str(), padded));
    EXPECT_EQ(shortKey, padded);
}

TEST(TextCipher, AWrongKeyFailsAndLeavesTheOutputEmpty)
{
    int failures = 0;
    for (int i = 0; i < 64; ++i) {
        std::string cipher, out = "stale";
        encryptAes256Base64(("plain text number " + std::to_string(i)).c_str(), kKey, cipher);
        const std::string wrong = "wrongkey" + std::to_string(i);
        if (!decryptBase64Aes256(cipher.c_str(), wrong.c_str(), out)) {
            ++failures;
            EXPECT_TRUE(out.empty());
        }
    }
    // Bad padding or invalid UTF-8 catch nearly every wrong key; a chance pass of both is rare.
    EXPECT_GE(failures, 60);
}

TEST(TextCipher, LineBreaksAndBlanksInsideTheBase64ChangeNothing)
{
    std::string cipher, out;
    encryptAes256Base64("a text long enough to span three cipher blocks, more or less", kKey, cipher);
    std::string broken;
    for (std::size_t i = 0; i < cipher.size(); ++i) {
        broken += cipher[i];
        if (i % 10 == 9) broken += (i % 20 == 19) ? "\r\n" : "\n ";
    }
    ASSERT_TRUE(decryptBase64Aes256(broken.c_str(), kKey, out));
    EXPECT_EQ(out, "a text long enough to span three cipher blocks, more or less");
}

TEST(TextCipher, AnEmptyPlainTextIsAFailure)
{
    std::string cipher, out = "stale";
    encryptAes256Base64("", kKey, cipher);
    EXPECT_FALSE(decryptBase64Aes256(cipher.c_str(), kKey, out));
    EXPECT_TRUE(out.empty());
}

TEST(TextCipher, EveryFailureLeavesTheOutputEmpty)
{
    std::string out = "stale";
    EXPECT_FALSE(decryptBase64Aes256("", kKey, out));
    EXPECT_TRUE(out.empty());
    out = "stale";
    EXPECT_FALSE(decryptBase64Aes256("not base64 of a block!", kKey, out));
    EXPECT_TRUE(out.empty());
    out = "stale";
    EXPECT_FALSE(decryptBase64Aes256(nullptr, kKey, out));
    EXPECT_TRUE(out.empty());
    // Truncated cipher text: no longer a multiple of 16 bytes.
    std::string cipher;
    encryptAes256Base64("a plain text of some thirty bytes", kKey, cipher);
    out = "stale";
    EXPECT_FALSE(decryptBase64Aes256(cipher.substr(0, cipher.size() - 6).c_str(), kKey, out));
    EXPECT_TRUE(out.empty());
}

TEST(TextCipher, PlainTextsThatAreNotUtf8AreRefused)
{
    std::string out = "stale";
    encryptAes256Base64("bad \xC3\x28 bytes", kKey, out);
    EXPECT_TRUE(out.empty());
    // A cipher text whose plain bytes are not UTF-8 decrypts to false, not to partial text.
    const unsigned char latin1[] = {'c', 'a', 'f', 0xE9};
    std::vector<unsigned char> cipher;
    ASSERT_TRUE(AES256EncryptWithKey(latin1, sizeof latin1, kKey, cipher));
    out = "stale";
    EXPECT_FALSE(decryptBase64Aes256(base64::encode(cipher.data(), cipher.size()).c_str(), kKey, out));
    EXPECT_TRUE(out.empty());
    // Nor is a plain text with a zero byte handed back cut short.
    const unsigned char withZero[] = {'a', 'b', 0, 'c'};
    ASSERT_TRUE(AES256EncryptWithKey(withZero, sizeof withZero, kKey, cipher));
    EXPECT_FALSE(decryptBase64Aes256(base64::encode(cipher.data(), cipher.size()).c_str(), kKey, out));
    EXPECT_TRUE(out.empty());
}

TEST(TextCipher, KeysLongerThanThirtyTwoBytesAreRefused)
{
    const std::string longest(32, 'k');
    const std::string tooLong(33, 'k');
    std::string cipher, out = "stale";
    encryptAes256Base64("text", tooLong.c_str(), out);
    EXPECT_TRUE(out.empty());
    encryptAes256Base64("text", nullptr, out);
    EXPECT_TRUE(out.empty());
    encryptAes256Base64("text", longest.c_str(), cipher);
    ASSERT_FALSE(cipher.empty());
    EXPECT_FALSE(decryptBase64Aes256(cipher.c_str(), tooLong.c_str(), out));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(decryptBase64Aes256(cipher.c_str(), longest.c_str(), out));
    EXPECT_EQ(out, "text");
}

class CipherLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LogSink::clearSecrets();
        LogSink::setListener([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override { LogSink::setListener(nullptr); }
    std::vector<std::string> lines;
};

// The key here is registered nowhere, so the sink masks nothing: whatever reaches the log is
// exactly what the cipher wrote.
TEST_F(CipherLogTest, TheLogOfAFailingCipherCallHoldsNoKey)
{
    const std::string key = "unlistedkey7";
    const std::string other = "anotherkey42";
    const std::string tooLong(40, 'q');
    std::string cipher, out;
    encryptAes256Base64("the plain text", key.c_str(), cipher);
    EXPECT_FALSE(decryptBase64Aes256(cipher.c_str(), other.c_str(), out));
    EXPECT_FALSE(decryptBase64Aes256("c2hvcnQ=", key.c_str(), out));
    EXPECT_FALSE(decryptBase64Aes256(cipher.c_str(), tooLong.c_str(), out));
    encryptAes256Base64("the plain text", tooLong.c_str(), out);
    ASSERT_GE(lines.size(), 4u);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(key), std::string::npos);
        EXPECT_EQ(line.find(other), std::string::npos);
        EXPECT_EQ(line.find("qqqqqqqq"), std::string::npos);
        EXPECT_EQ(line.find(cipher), std::string::npos);
        EXPECT_EQ(line.find("the plain text"), std::string::npos);
    }
}

TEST(Base64, RoundTripsAndSkipsBytesOutsideTheAlphabet)
{
    std::vector<unsigned char> bytes;
    for (int n = 0; n < 200; ++n) {
        EXPECT_EQ(base64::decode(base64::encode(bytes.data(), bytes.size())), bytes);
        bytes.push_back(static_cast<unsigned char>(n * 37 + 11));
    }
    const unsigned char foobar[] = {'f', 'o', 'o', 'b', 'a', 'r'};
    EXPECT_EQ(base64::encode(foobar, 1), "Zg==");
    EXPECT_EQ(base64::encode(foobar, 2), "Zm8=");
    EXPECT_EQ(base64::encode(foobar, 6), "Zm9vYmFy");
    EXPECT_EQ(base64::decode(std::string("Zm9v\r\nYm Fy==\t?")), std::vector<unsigned char>(foobar, foobar + 6));
}

TEST(Base64, TheLineFormBreaksAfterEverySixtyFourCharacters)
{
    const std::vector<unsigned char> bytes(100, 0xAB);
    const std::string text = base64::encode(bytes.data(), bytes.size(), true);
    EXPECT_EQ(text.find("\r\n"), 64u);
    EXPECT_EQ(text.find("\r\n", 66), 130u);
    EXPECT_EQ(base64::decode(text), bytes);
}

}  // namespace
