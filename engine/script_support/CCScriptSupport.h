#ifndef ENGINE_SCRIPT_SUPPORT_CCSCRIPTSUPPORT_H
#define ENGINE_SCRIPT_SUPPORT_CCSCRIPTSUPPORT_H

namespace engine {

class CCObject;

enum ccScriptType {
    kScriptTypeNone = 0,
    kScriptTypeLua,
    kScriptTypeJavascript,
};

// What the engine asks of an installed script engine. Nothing in the engine installs one.
class CCScriptEngineProtocol {
public:
    virtual ~CCScriptEngineProtocol() = default;
    virtual ccScriptType getScriptType() { return kScriptTypeNone; }
    // Drops the script object that stands for the given engine object.
    virtual void removeScriptObjectByCCObject(CCObject* pObj) = 0;
    // Frees a callback handle that a node, layer, menu item or handler entry held.
    virtual void removeScriptHandler(int handler) { (void)handler; }
};

// Process-wide holder of the optional script engine; null until one is installed.
class CCScriptEngineManager {
public:
    static CCScriptEngineManager* sharedManager();
    static void purgeSharedManager();

    CCScriptEngineProtocol* getScriptEngine() const { return m_pScriptEngine; }
    // The installed engine, or null; does not create the manager.
    static CCScriptEngineProtocol* installedScriptEngine();
    // Installs an engine (not owned); null uninstalls.
    void setScriptEngine(CCScriptEngineProtocol* pScriptEngine) { m_pScriptEngine = pScriptEngine; }
    void removeScriptEngine() { m_pScriptEngine = nullptr; }

private:
    CCScriptEngineManager() = default;
    CCScriptEngineProtocol* m_pScriptEngine = nullptr;
};

} // namespace engine

#endif
