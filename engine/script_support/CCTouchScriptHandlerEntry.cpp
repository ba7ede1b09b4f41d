#include "engine/script_support/CCTouchScriptHandlerEntry.h"

namespace engine {

CCTouchScriptHandlerEntry* CCTouchScriptHandlerEntry::create(int handler, bool isMultiTouches, int priority, bool swallowsTouches)
{
    CCTouchScriptHandlerEntry* entry = new CCTouchScriptHandlerEntry(handler);
    entry->m_isMultiTouches = isMultiTouches;
    entry->m_priority = priority;
    entry->m_swallowsTouches = swallowsTouches;
    entry->autorelease();
    return entry;
}

} // namespace engine
