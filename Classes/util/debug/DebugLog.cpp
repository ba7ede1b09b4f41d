#include "Classes/util/debug/DebugLog.h"

#include "engine/CCDictionary.h"

DebugLog* DebugLog::shared()
{
    static DebugLog* log = new DebugLog();
    return log;
}

DebugLog::DebugLog() : m_entries(engine::CCDictionary::create())
{
    m_entries->retain();
}
