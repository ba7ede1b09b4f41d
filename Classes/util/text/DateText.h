#pragma once
// Durations and the date texts the server writes ("2024-05-01 12:00:00", local time).

#include <cstdint>
#include <functional>
#include <vector>

// [total days, total hours, total minutes] of the seconds, each truncated toward zero.
std::vector<int> splitDuration(int seconds);

// The local date text "%Y-%m-%d %H:%M:%S" as seconds since the epoch (daylight saving off);
// fields the text lacks stay zero. -1 for an empty text or null.
std::int64_t parseDateTime(const char* text);

// As parseDateTime, less the server's clock offset (server clock minus device clock), so the
// result is on the device's clock. -1 for an empty text or null.
std::int64_t parseServerDateTime(const char* text);

// Where the server clock offset comes from: the server-time record registers itself at
// start-up. Until then (or with null) the offset is 0.
void setServerTimeOffsetSource(std::function<std::int64_t()> source);
