#include "engine/script_support/CCScriptSupport.h"

namespace engine {

namespace {
CCScriptEngineManager* s_pSharedScriptEngineManager = nullptr;
}

CCScriptEngineManager* CCScriptEngineManager::sharedManager()
{
    if (s_pSharedScriptEngineManager == nullptr) {
        s_pSharedScriptEngineManager = new CCScriptEngineManager();
    }
    return s_pSharedScriptEngineManager;
}

CCScriptEngineProtocol* CCScriptEngineManager::installedScriptEngine()
{
    return s_pSharedScriptEngineManager != nullptr ? s_pSharedScriptEngineManager->m_pScriptEngine : nullptr;
}

void CCScriptEngineManager::purgeSharedManager()
{
    delete s_pSharedScriptEngineManager;
    s_pSharedScriptEngineManager = nullptr;
}

} // namespace engine
