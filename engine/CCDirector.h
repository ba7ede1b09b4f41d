#pragma once
// The process-wide owner of the per-frame machinery: the scheduler, the action manager, the
// scene stack and the running scene. The display-link director is driven once per display refresh on the
// main thread; each turn computes the delta time, ticks the scheduler, switches to a
// pending scene and visits the running scene.
//
// Collaborators that join the engine later hook in at the marked places: the configuration
// (initial settings) and the statistics overlay.

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"
#include "engine/TypeInfo.h"
#include "engine/platform/CCClock.h"

namespace engine {

class CCActionManager;
class CCAccelerometer;
class CCArray;
class CCEGLView;
class CCKeypadDispatcher;
class CCLabelAtlas;
class CCNode;
class CCScene;
class CCScheduler;
class CCRetireMarkerHook;
class CCTouchDispatcher;

// Draw calls issued since the statistics overlay last read it: every draw call of the
// engine adds one.
extern unsigned int g_uNumberOfDraws;

enum ccDirectorProjection {
    kCCDirectorProjection2D = 0,
    kCCDirectorProjection3D = 1,
    kCCDirectorProjectionCustom = 2,
    kCCDirectorProjectionDefault = kCCDirectorProjection2D,
};

class CCDirector : public CCObject, public TypeInfo {
public:
    // The single director; made and initialised on first use.
    static CCDirector* sharedDirector();

    CCDirector();
    ~CCDirector() override;

    virtual bool init();
    uint32_t getClassTypeInfo() override;
    virtual void setAnimationInterval(double interval) = 0;
    virtual void stopAnimation() = 0;
    virtual void startAnimation() = 0;
    virtual void mainLoop() = 0;
    virtual CCScheduler* getScheduler();
    virtual void setScheduler(CCScheduler* scheduler);
    virtual CCActionManager* getActionManager();
    virtual void setActionManager(CCActionManager* actionManager);
    virtual CCTouchDispatcher* getTouchDispatcher();
    virtual void setTouchDispatcher(CCTouchDispatcher* touchDispatcher);
    virtual CCKeypadDispatcher* getKeypadDispatcher();
    virtual void setKeypadDispatcher(CCKeypadDispatcher* keypadDispatcher);
    virtual CCAccelerometer* getAccelerometer();
    // Takes ownership; the previous facade is deleted.
    virtual void setAccelerometer(CCAccelerometer* accelerometer);
    virtual float getDeltaTime();
    virtual bool isConnectionErrorShown();
    virtual void setConnectionErrorShown(bool shown);
    virtual bool getTeamInfoFlag();
    virtual void setTeamInfoFlag(bool flag);

    // Scene stack. Changes take effect at the next frame, after the scheduler tick and
    // before drawing.
    void runWithScene(CCScene* scene);
    void pushScene(CCScene* scene);
    void replaceScene(CCScene* scene);
    // Popping the last scene ends the director at the next main-loop turn.
    void popScene();

    // The application going to the background and coming back.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }

    // Draws one frame; the main loop calls it.
    void drawScene();
    // Ends the director: everything unscheduled, the running scene exited and cleaned
    // up, the director released. The next sharedDirector makes a new one.
    void purgeDirector();

    CCScene* getRunningScene() const { return m_runningScene; }
    CCScene* getNextScene() const { return m_nextScene; }
    unsigned int getSceneCount() const;
    bool isSendCleanupToScene() const { return m_sendCleanupToScene; }
    CCNode* getNotificationNode() const { return m_notificationNode; }
    void setNotificationNode(CCNode* node);

    double getAnimationInterval() const { return m_animationInterval; }
    unsigned int getTotalFrames() const { return m_totalFrames; }
    bool isDisplayStats() const { return m_displayStats; }
    void setDisplayStats(bool displayStats) { m_displayStats = displayStats; }
    float getSecondsPerFrame() const { return m_secondsPerFrame; }
    ccDirectorProjection getProjection() const { return m_projection; }

    // The GL view the director draws through: set up, projected and presented here. Not
    // reference counted; a replaced view is deleted.
    CCEGLView* getOpenGLView() const { return m_pobOpenGLView; }
    void setOpenGLView(CCEGLView* view);
    // Blending for premultiplied colours, no depth test, the projection and a black clear.
    void setGLDefaultValues();
    void setProjection(ccDirectorProjection projection);
    // The viewport over the whole window.
    void setViewport();

    // Free physical memory in bytes; 0 when it cannot be read.
    double getAvailableMemory();
    // Lets go of cached data that can be loaded again (memory warnings).
    void purgeCachedData();

    // Rebuilds the statistics overlay's labels for the current window.
    void createStatsLabel();
    // The overlay's labels (null while there is none): frame rate, free memory in MiB and
    // draw calls of the last frame.
    CCLabelAtlas* getFPSLabel() const { return m_FPSLabel; }
    CCLabelAtlas* getMemoryLabel() const { return m_memoryLabel; }
    CCLabelAtlas* getDrawsLabel() const { return m_drawsLabel; }

    const CCSize& getWinSize() const { return m_winSizeInPoints; }
    // The window in design points. The GL view sets it from its design resolution when it
    // is attached; until then the application (or a test) sets it here.
    void setWinSizeInPoints(const CCSize& size) { m_winSizeInPoints = size; }
    // View coordinates (origin top left, from touches) to GL coordinates (origin bottom
    // left) through the current projection and model-view matrices, and back.
    CCPoint convertToGL(const CCPoint& uiPoint);
    CCPoint convertToUI(const CCPoint& glPoint);
    CCSize getWinSizeInPixels() const;
    float getContentScaleFactor() const { return m_contentScaleFactor; }
    void setContentScaleFactor(float scaleFactor);
    // Game code divides frame counts by this.
    int getFramesPerSecond() const { return 60; }

    // Game flags.
    void setInBattle(bool inBattle) { m_inBattle = inBattle; }
    bool isInBattle() const { return m_inBattle; }
    // Also marks the colosseum battle as not retired, whatever the value.
    void setColosseumBattle(bool colosseumBattle);
    bool isColosseumBattle() const { return m_colosseumBattle; }
    void setRankingBattle(bool rankingBattle) { m_rankingBattle = rankingBattle; }
    bool isRankingBattle() const { return m_rankingBattle; }

    // The game's save data, registered at start-up; not owned.
    void setRetireMarkerHook(CCRetireMarkerHook* hook) { m_retireMarkerHook = hook; }
    CCRetireMarkerHook* getRetireMarkerHook() const { return m_retireMarkerHook; }

    // Where time comes from; not owned. Null restores the system clock.
    void setClock(CCClock* clock) { m_clock = clock ? clock : CCClock::systemClock(); }
    CCClock* getClock() const { return m_clock; }

protected:
    void calculateDeltaTime();
    void setNextScene();
    // The time of day into the last-update record (unchanged when the clock fails).
    void resetLastUpdate();
    // Counts the frame and, while the labels exist, refreshes them twice a second and
    // draws them; always zeroes the draw-call counter.
    void showStats();
    void releaseStatsLabels();

    CCScheduler* m_scheduler = nullptr;  // retained
    CCActionManager* m_actionManager = nullptr;  // retained
    CCEGLView* m_pobOpenGLView = nullptr;  // deleted when replaced
    CCTouchDispatcher* m_touchDispatcher = nullptr;    // retained
    CCKeypadDispatcher* m_keypadDispatcher = nullptr;  // retained
    CCAccelerometer* m_accelerometer = nullptr;        // owned
    float m_deltaTime = 0.0f;
    bool m_connectionErrorShown = false;
    bool m_teamInfoFlag = false;
    bool m_purgeDirectorInNextLoop = false;
    double m_animationInterval = 0.0;
    double m_oldAnimationInterval = 0.0;
    bool m_displayStats = false;
    float m_accumDt = 0.0f;
    float m_frameRate = 0.0f;
    bool m_paused = false;
    unsigned int m_totalFrames = 0;
    unsigned int m_frames = 0;
    float m_secondsPerFrame = 0.0f;
    CCScene* m_runningScene = nullptr;  // retained
    CCScene* m_nextScene = nullptr;     // not retained: the stack holds it
    bool m_sendCleanupToScene = false;
    CCArray* m_scenesStack = nullptr;
    CCArray* m_scenesToClean = nullptr;
    cc_timeval* m_lastUpdate = nullptr;
    ccDirectorProjection m_projection = kCCDirectorProjection2D;
    CCSize m_winSizeInPoints;
    float m_contentScaleFactor = 1.0f;
    CCNode* m_notificationNode = nullptr;  // retained
    CCLabelAtlas* m_FPSLabel = nullptr;     // retained
    CCLabelAtlas* m_memoryLabel = nullptr;  // retained
    CCLabelAtlas* m_drawsLabel = nullptr;   // retained
    bool m_inBattle = false;
    bool m_colosseumBattle = false;
    bool m_rankingBattle = false;

    CCRetireMarkerHook* m_retireMarkerHook = nullptr;
    CCClock* m_clock = CCClock::systemClock();
};

class CCDisplayLinkDirector : public CCDirector {
public:
    CCDisplayLinkDirector() = default;

    void setAnimationInterval(double interval) override;
    void stopAnimation() override;
    void startAnimation() override;
    void mainLoop() override;

    bool isInvalid() const { return m_invalid; }
    void setInvalid(bool invalid) { m_invalid = invalid; }

private:
    bool m_invalid = false;
};

} // namespace engine
