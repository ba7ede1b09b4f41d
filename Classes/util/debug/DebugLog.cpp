#include "Classes/util/debug/DebugLog.h"

#ifndef NDEBUG

#include "engine/CCDictionary.h"

DebugLog* DebugLog::shared()
{
    static DebugLog* s_log = new DebugLog();
    return s_log;
}

DebugLog::DebugLog() : m_entries(new engine::CCDictionary()) {}

DebugLog::~DebugLog()
{
    m_entries->release();
}

#endif
