#pragma once
// The server's clock as the header of the last foreground answer reported it: the time as
// sent, and its date and time of day. One instance for the process. Main thread only.

#include <cstdint>
#include <string>

class ConnectTime {
public:
    static ConnectTime* shared();
    virtual ~ConnectTime() = default;

    virtual std::int64_t getTime() const { return m_time; }
    virtual void setTime(std::int64_t time) { m_time = time; }
    virtual int getYear() const { return m_year; }
    virtual void setYear(int year) { m_year = year; }
    virtual int getMonth() const { return m_month; }
    virtual void setMonth(int month) { m_month = month; }
    virtual int getDay() const { return m_day; }
    virtual void setDay(int day) { m_day = day; }
    virtual int getHour() const { return m_hour; }
    virtual void setHour(int hour) { m_hour = hour; }
    virtual int getMinute() const { return m_minute; }
    virtual void setMinute(int minute) { m_minute = minute; }
    virtual int getSecond() const { return m_second; }
    virtual void setSecond(int second) { m_second = second; }

    // A text such as "2017-03-05 12:34:56": the date's pieces split at "-", the time of day's
    // at ":"; fields the text does not provide keep their values.
    void setDateTime(const std::string& text);
    // The time becomes -1 (unset); the date fields stay.
    void reset() { m_time = -1; }

private:
    ConnectTime() = default;

    std::int64_t m_time = -1;
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
    int m_hour = 0;
    int m_minute = 0;
    int m_second = 0;
};
