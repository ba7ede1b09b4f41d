#pragma once
// The development log (debug builds only): a dictionary and a counter, made on first use.
// Nothing is recorded in it.

#ifndef NDEBUG

namespace engine {
class CCDictionary;
}

class DebugLog {
public:
    static DebugLog* shared();
    ~DebugLog();
    DebugLog(const DebugLog&) = delete;
    DebugLog& operator=(const DebugLog&) = delete;

    engine::CCDictionary* getEntries() const { return m_entries; }
    int getCount() const { return m_count; }

private:
    DebugLog();

    engine::CCDictionary* m_entries;  // owned
    int m_count = 0;
};

#endif
