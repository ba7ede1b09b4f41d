#include "Classes/util/text/TextUtils.h"
#include "platform/social/SocialPlugin.h"

#include <gtest/gtest.h>

namespace {

TEST(TextUtilsTest, DigitTextsInBothAlphabets)
{
    const struct {
        const char* text;
        std::int64_t standard;
        std::int64_t numericFirst;
    } cases[] = {
        {"BA", 64, 37 * 64 + 36}, {"/", 63, 0}, {"A=", 0, 36 * 64}, {"", 0, 0},
        {"10", 53 * 64 + 52, 64}, {"_", 0, 63}, {"Z", 25, 61},     {"z", 51, 35},
        {"\xC3\xA9", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base64DigitsToInteger(c.text), c.standard) << c.text;
        EXPECT_EQ(radix64DigitsToInteger(c.text), c.numericFirst) << c.text;
    }
    // Twelve digits overflow 64 bits and wrap instead of failing.
    EXPECT_EQ(base64DigitsToInteger("BAAAAAAAAAAA"), 0);
}

TEST(TextUtilsTest, SoundMarksAndPrefixes)
{
    EXPECT_TRUE(isCombiningSoundMark("\xE3\x82\x99"));
    EXPECT_TRUE(isCombiningSoundMark("\xE3\x82\x9A"));
    EXPECT_FALSE(isCombiningSoundMark("\xE3\x81\x8C"));  // precomposed kana with its mark
    EXPECT_FALSE(isCombiningSoundMark("\xE3\x81\x8B\xE3\x82\x99"));
    EXPECT_TRUE(startsWith("abc", "ab"));
    EXPECT_FALSE(startsWith("ab", "abc"));
    EXPECT_TRUE(startsWith("abc", ""));
}

TEST(TextUtilsTest, PublishPermissionIsAskedForOncePerCallUntilGranted)
{
    platform::SocialPlugin& plugin = platform::SocialPlugin::shared();
    plugin.reset();
    EXPECT_FALSE(ensurePublishPermission());
    EXPECT_FALSE(ensurePublishPermission());
    ASSERT_EQ(plugin.requestCount(), 2);
    EXPECT_EQ(plugin.requests()[0], std::vector<std::string>{"publish_actions"});

    plugin.grant("email");
    plugin.grant("publish_actions");
    EXPECT_TRUE(ensurePublishPermission());
    EXPECT_EQ(plugin.requestCount(), 2);
    plugin.reset();
}

}  // namespace
