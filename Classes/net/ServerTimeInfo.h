#pragma once
// The server's clock. Game rules never read the device clock directly: the server's time part
// (tag "s4IVuXZ4") gives the difference between the server's clock and the device's, and
// between the server's wall clock and the device's time zone, and the functions below answer
// "now" and "today" on the server's terms.

#include "engine/CCObject.h"

#include <cstdint>
#include <string>

class ServerTimeInfo : public engine::CCObject {
public:
    // The one record; on creation it becomes the clock offset that server date texts use.
    static ServerTimeInfo* shared();

    // Server wall-clock time (as the device's local-time conversion reads it) minus server
    // epoch time.
    virtual std::int64_t getZoneOffset() const { return m_zoneOffset; }
    virtual void setZoneOffset(std::int64_t value) { m_zoneOffset = value; }
    // Server epoch time minus device epoch time.
    virtual std::int64_t getClockOffset() const { return m_clockOffset; }
    virtual void setClockOffset(std::int64_t value) { m_clockOffset = value; }

    // The server epoch time of a server wall-clock text "%Y-%m-%d %H:%M:%S"; -1 for "".
    static std::int64_t parseServerDateTime(const std::string& text);

private:
    ServerTimeInfo() = default;

    std::int64_t m_zoneOffset = 0;
    std::int64_t m_clockOffset = 0;
};

// The device clock in whole seconds since 1970.
std::int64_t getDeviceTime();
// The server's clock: the device clock plus the clock offset.
std::int64_t getServerTime();
// The device clock in milliseconds plus the clock offset.
double getServerTimeMillis();
// The server's calendar date as year * 10000 + month * 100 + day.
int getServerDate();
