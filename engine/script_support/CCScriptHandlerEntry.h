#pragma once
// A script callback a node keeps: the script engine's handle and an id unique in the
// process. With no script engine installed the handle is never called.

#include "engine/CCObject.h"

namespace engine {

class CCScriptHandlerEntry : public CCObject {
public:
    static CCScriptHandlerEntry* create(int handler);
    ~CCScriptHandlerEntry() override;

    int getHandler() const { return m_handler; }
    int getEntryId() const { return m_entryId; }

protected:
    explicit CCScriptHandlerEntry(int handler);

    int m_handler = 0;
    int m_entryId = 0;
};

} // namespace engine
