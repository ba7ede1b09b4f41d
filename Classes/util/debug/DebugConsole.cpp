#include "Classes/util/debug/DebugConsole.h"

#include "engine/CCDictionary.h"

DebugConsole::DebugConsole()
    : m_entries(new engine::CCDictionary()), m_origin(8.0f, 8.0f)
{
}

DebugConsole::~DebugConsole()
{
    m_entries->release();
}
