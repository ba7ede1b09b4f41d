#ifndef ENGINE_SCRIPT_SUPPORT_CCSCRIPTSUPPORT_H
#define ENGINE_SCRIPT_SUPPORT_CCSCRIPTSUPPORT_H

namespace engine {

class CCObject;

enum ccScriptType {
    kScriptTypeNone = 0,
    kScriptTypeLua,
    kScriptTypeJavascript,
};

// Kinds of configuration text that readers hand to an installed script engine.
enum ccScriptConfigType {
    kScriptConfigTypeNone = 0,
    // The layout editor's data (a scene file's triggers), as compact JSON text.
    kScriptConfigTypeEditorData = 1,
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
    // Takes over a configuration that a reader would otherwise apply itself; the text is
    // zero-terminated. Answers 0 when it was taken.
    virtual int parseConfig(ccScriptConfigType type, const char* text)
    {
        (void)type;
        (void)text;
        return 0;
    }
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
