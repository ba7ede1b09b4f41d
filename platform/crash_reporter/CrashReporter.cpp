#include "platform/crash_reporter/CrashReporter.h"

namespace platform {

CrashReporter& CrashReporter::shared()
{
    static CrashReporter reporter;
    return reporter;
}

bool CrashReporter::start(const char* apiKey)
{
    if (!apiKey || !*apiKey)
        return false;
    if (m_failNextStart) {
        m_failNextStart = false;
        return false;
    }
    m_started = true;
    return true;
}

void CrashReporter::leaveBreadcrumb(const std::string& text)
{
    m_breadcrumbs.push_back(text);
}

void CrashReporter::log(const std::string& line)
{
    m_lines.push_back(line);
}

void CrashReporter::reset()
{
    m_started = false;
    m_mirror = false;
    m_failNextStart = false;
    m_breadcrumbs.clear();
    m_lines.clear();
}

}  // namespace platform
