#pragma once
// Base-64 digit texts read as numbers, the lone kana sound mark test, a prefix test, and the
// check that the player granted the social network's publishing permission.

#include <cstdint>
#include <string>

// Digits "A-Z a-z 0-9 + /" = 0..63; any other byte adds 0. Wraps past 64 bits.
std::int64_t base64DigitsToInteger(const char* text);
// Digits "0-9 a-z A-Z - _" = 0..63; any other byte adds 0. Wraps past 64 bits.
std::int64_t radix64DigitsToInteger(const char* text);
// Whether the text is exactly one combining (semi-)voiced sound mark, U+3099 or U+309A.
bool isCombiningSoundMark(const std::string& text);
// Whether the text begins with the prefix (compared as strncmp does).
bool startsWith(const std::string& text, const std::string& prefix);
// True when "publish_actions" is granted; otherwise asks the player for it (one request per
// call) and answers false. The answer arrives later through the plug-in.
bool ensurePublishPermission();
