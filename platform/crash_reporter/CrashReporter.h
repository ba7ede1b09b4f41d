#pragma once
// The crash-reporting SDK. It keeps what the game hands it (breadcrumbs, log lines) in memory
// for the next crash report; here it only records them. It hears only what the game's log sink
// lets through, so nothing reaches it that the sink has not redacted.

#include <string>
#include <vector>

namespace platform {

class CrashReporter {
public:
    static CrashReporter& shared();

    /// Starts reporting with the application key (a setting; not kept here). Without a key
    /// (null or empty) the SDK does not start, as the real one refuses to. A test can make the
    /// start fail; the answer tells whether reporting runs.
    bool start(const char* apiKey);
    bool isStarted() const { return m_started; }

    void leaveBreadcrumb(const std::string& text);
    void log(const std::string& line);

    /// Whether the SDK also echoes its log lines to the console.
    void setMirrorsToConsole(bool mirror) { m_mirror = mirror; }
    bool mirrorsToConsole() const { return m_mirror; }

    const std::vector<std::string>& breadcrumbs() const { return m_breadcrumbs; }
    const std::vector<std::string>& lines() const { return m_lines; }

    /// Test controls: the next start fails; forget everything.
    void failNextStart() { m_failNextStart = true; }
    void reset();

private:
    bool m_started = false;
    bool m_mirror = false;
    bool m_failNextStart = false;
    std::vector<std::string> m_breadcrumbs;
    std::vector<std::string> m_lines;
};

}  // namespace platform
