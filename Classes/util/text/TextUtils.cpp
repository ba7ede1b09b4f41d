#include "Classes/util/text/TextUtils.h"

#include "platform/social/SocialPlugin.h"

#include <cstring>
#include <vector>

namespace {

int textUtilsStandardValue(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return 0;
}

int textUtilsNumericFirstValue(unsigned char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 36;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return 0;
}

template <int (*Value)(unsigned char)>
std::int64_t textUtilsDigits(const char* text)
{
    // Unsigned arithmetic: overflow wraps instead of being undefined.
    std::uint64_t result = 0;
    if (text != nullptr)
        for (const char* p = text; *p != '\0'; ++p)
            result = result * 64u + static_cast<std::uint64_t>(Value(static_cast<unsigned char>(*p)));
    return static_cast<std::int64_t>(result);
}

}  // namespace

std::int64_t base64DigitsToInteger(const char* text)
{
    return textUtilsDigits<textUtilsStandardValue>(text);
}

std::int64_t radix64DigitsToInteger(const char* text)
{
    return textUtilsDigits<textUtilsNumericFirstValue>(text);
}

bool isCombiningSoundMark(const std::string& text)
{
    return text == "\xE3\x82\x99" || text == "\xE3\x82\x9A";
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return std::strncmp(text.c_str(), prefix.c_str(), std::strlen(prefix.c_str())) == 0;
}

bool ensurePublishPermission()
{
    static const char kPublishPermission[] = "publish_actions";
    platform::SocialPlugin& plugin = platform::SocialPlugin::shared();
    bool granted = false;
    for (const std::string& name : plugin.grantedPermissions())
        if (name == kPublishPermission) granted = true;
    if (granted) return true;
    plugin.requestPermissions(std::vector<std::string>{kPublishPermission});
    return false;
}
