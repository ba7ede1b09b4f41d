#include "engine/script_support/CCScriptHandlerEntry.h"

#include "engine/script_support/CCScriptSupport.h"

namespace engine {

namespace {
int s_entryCounter = 0;
}

CCScriptHandlerEntry::CCScriptHandlerEntry(int handler)
    : m_handler(handler)
    , m_entryId(++s_entryCounter)
{
}

CCScriptHandlerEntry::~CCScriptHandlerEntry()
{
    if (m_handler != 0) {
        if (CCScriptEngineProtocol* engine = CCScriptEngineManager::installedScriptEngine())
            engine->removeScriptHandler(m_handler);
        m_handler = 0;
    }
}

CCScriptHandlerEntry* CCScriptHandlerEntry::create(int handler)
{
    CCScriptHandlerEntry* entry = new CCScriptHandlerEntry(handler);
    entry->autorelease();
    return entry;
}

} // namespace engine
