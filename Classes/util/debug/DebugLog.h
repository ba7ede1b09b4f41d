#pragma once
// The process-wide debug log: a dictionary of entries and a counter, both empty at first. This
// build records nothing in it; it exists for the places that ask for it. Main thread only.

namespace engine {
class CCDictionary;
} // namespace engine

class DebugLog {
public:
    // The one log, created on first use and kept for the whole process.
    static DebugLog* shared();

    engine::CCDictionary* getEntries() const { return m_entries; }
    int getCount() const { return m_count; }

private:
    DebugLog();
    DebugLog(const DebugLog&) = delete;
    DebugLog& operator=(const DebugLog&) = delete;

    engine::CCDictionary* m_entries;  // retained
    int m_count = 0;
};
