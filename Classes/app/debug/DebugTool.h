#pragma once
// Development support kept in every build: the cache-purge request that the next scene
// destruction honours, and hooks the application, the scene base and the layout loader call
// at fixed points (all of them do nothing). The debug switch is always off.

#include <string>

class DebugTool {
public:
    static DebugTool* shared();
    virtual ~DebugTool() = default;

    virtual bool isCachePurgeRequested() const { return m_cachePurgeRequested; }
    // Only the low bit counts: 2 stores false.
    virtual void setCachePurgeRequested(int requested) { m_cachePurgeRequested = (requested & 1) != 0; }

    // Called by the scene base when a scene is destroyed: when a purge was requested, the
    // sprite frames, the UI cache groups and the sprite-animation players are dropped and the
    // request is cleared.
    static void purgeCachesIfRequested();

    void onAppLaunch() {}
    void onAppBackground() {}
    int onFrame() { return 0; }
    void onSceneEnter(const std::string& sceneName) { (void)sceneName; }
    void onSceneChange() {}
    void onScenePush() {}
    void onScenePop() {}
    void onLayoutLoaded(const std::string& fileName) { (void)fileName; }

private:
    DebugTool() = default;

    bool m_cachePurgeRequested = false;
};

// The build's debug switch: always off, so the debug-only resets it guards never run.
inline bool isDebugEnabled()
{
    return false;
}
