#pragma once
// A script touch callback with the way it wants touches: one by one or as sets, its
// priority and whether it swallows.

#include "engine/script_support/CCScriptHandlerEntry.h"

namespace engine {

class CCTouchScriptHandlerEntry : public CCScriptHandlerEntry {
public:
    static CCTouchScriptHandlerEntry* create(int handler, bool isMultiTouches, int priority, bool swallowsTouches);

    bool isMultiTouches() const { return m_isMultiTouches; }
    int getPriority() const { return m_priority; }
    bool getSwallowsTouches() const { return m_swallowsTouches; }

private:
    explicit CCTouchScriptHandlerEntry(int handler) : CCScriptHandlerEntry(handler) {}

    bool m_isMultiTouches = false;
    int m_priority = 0;
    bool m_swallowsTouches = false;
};

} // namespace engine
