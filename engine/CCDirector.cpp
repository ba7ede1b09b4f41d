#include "engine/CCDirector.h"

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCConfiguration.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCRetireMarkerHook.h"
#include "engine/CCScene.h"
#include "engine/CCScheduler.h"
#include "engine/actions/CCActionManager.h"
#include "engine/draw_nodes/CCDrawingPrimitives.h"
#include "engine/keypad_dispatcher/CCKeypadDispatcher.h"
#include "engine/label_nodes/CCBMFontConfiguration.h"
#include "engine/label_nodes/CCLabelAtlas.h"
#include "engine/math/GL/matrix.h"
#include "engine/math/mat4.h"
#include "engine/math/vec3.h"
#include "engine/platform/CCAccelerometer.h"
#include "engine/platform/CCApplication.h"
#include "engine/platform/CCEGLView.h"
#include "engine/platform/MainRunLoop.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/sprite_nodes/CCAnimationCache.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"
#include "engine/touch_dispatcher/CCTouchDispatcher.h"
#include "engine/support/CCUserDefault.h"

#include <GLES2/gl2.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {

unsigned int g_uNumberOfDraws = 0;

namespace {

CCDisplayLinkDirector* s_sharedDirector = nullptr;

// Defaults of the settings read from the configuration, for absent keys.
constexpr double kDefaultFramesPerSecond = 60.0;
constexpr bool kDefaultDisplayStats = false;
constexpr ccDirectorProjection kDefaultProjection = kCCDirectorProjection2D;

// Paused, the director keeps drawing at four frames a second.
constexpr double kPausedAnimationInterval = 0.25;

float secondsBetween(const cc_timeval& earlier, const cc_timeval& later)
{
    return static_cast<float>(later.tv_sec - earlier.tv_sec) +
           static_cast<float>(later.tv_usec - earlier.tv_usec) / 1000000.0f;
}

} // namespace

CCDirector* CCDirector::sharedDirector()
{
    if (!s_sharedDirector) {
        s_sharedDirector = new CCDisplayLinkDirector();
        s_sharedDirector->setInvalid(false);
        s_sharedDirector->init();
    }
    return s_sharedDirector;
}

CCDirector::CCDirector() = default;

bool CCDirector::init()
{
    CCConfiguration* conf = CCConfiguration::sharedConfiguration();
    m_animationInterval = m_oldAnimationInterval = 1.0 / conf->getNumber("engine.fps", kDefaultFramesPerSecond);
    m_displayStats = conf->getBool("engine.display_fps", kDefaultDisplayStats);
    const char* projection = conf->getCString("engine.gl.projection", "2d");
    if (std::strcmp(projection, "3d") == 0) {
        m_projection = kCCDirectorProjection3D;
    } else if (std::strcmp(projection, "custom") == 0) {
        m_projection = kCCDirectorProjectionCustom;
    } else {
        m_projection = kDefaultProjection;
    }
    const char* pngFormat = conf->getCString("engine.texture.pixel_format_for_png", "rgba8888");
    if (std::strcmp(pngFormat, "rgba8888") == 0) {
        CCTexture2D::setDefaultAlphaPixelFormat(RGBA8888);
    } else if (std::strcmp(pngFormat, "rgba4444") == 0) {
        CCTexture2D::setDefaultAlphaPixelFormat(RGBA4444);
    } else if (std::strcmp(pngFormat, "rgba5551") == 0) {
        CCTexture2D::setDefaultAlphaPixelFormat(RGB5A1);
    }
    CCTexture2D::PVRImagesHavePremultipliedAlpha(
        conf->getBool("engine.texture.pvrv2_has_alpha_premultiplied", false));

    m_notificationNode = nullptr;
    m_runningScene = nullptr;
    m_nextScene = nullptr;

    m_scenesStack = new CCArray();
    m_scenesToClean = new CCArray();

    m_accumDt = 0.0f;
    m_frameRate = 0.0f;
    m_totalFrames = m_frames = 0;
    m_lastUpdate = new cc_timeval();
    m_secondsPerFrame = 0.0f;
    m_paused = false;
    m_purgeDirectorInNextLoop = false;
    m_winSizeInPoints = CCSize(0.0f, 0.0f);
    m_contentScaleFactor = 1.0f;

    m_scheduler = new CCScheduler();
    // Actions advance before every other update.
    m_actionManager = new CCActionManager();
    m_scheduler->scheduleUpdateForTarget(m_actionManager, kCCPrioritySystem, false);

    m_touchDispatcher = new CCTouchDispatcher();
    m_touchDispatcher->init();
    m_keypadDispatcher = new CCKeypadDispatcher();
    m_accelerometer = new CCAccelerometer();

    CCPoolManager::sharedPoolManager()->push();
    return true;
}

CCDirector::~CCDirector()
{
    releaseStatsLabels();
    if (m_runningScene)
        m_runningScene->release();
    if (m_notificationNode)
        m_notificationNode->release();
    if (m_scenesStack)
        m_scenesStack->release();
    if (m_scenesToClean)
        m_scenesToClean->release();
    if (m_scheduler)
        m_scheduler->release();
    if (m_actionManager)
        m_actionManager->release();
    if (m_touchDispatcher)
        m_touchDispatcher->release();
    if (m_keypadDispatcher)
        m_keypadDispatcher->release();
    delete m_accelerometer;

    CCPoolManager::sharedPoolManager()->pop();
    CCPoolManager::purgePoolManager();

    delete m_lastUpdate;
    if (s_sharedDirector == this)
        s_sharedDirector = nullptr;
}

uint32_t CCDirector::getClassTypeInfo()
{
    static const uint32_t id = getHashCodeByString(typeid(*this).name());
    return id;
}

CCScheduler* CCDirector::getScheduler() { return m_scheduler; }

CCActionManager* CCDirector::getActionManager() { return m_actionManager; }

void CCDirector::setActionManager(CCActionManager* actionManager)
{
    if (actionManager == m_actionManager)
        return;
    if (actionManager)
        actionManager->retain();
    if (m_actionManager)
        m_actionManager->release();
    m_actionManager = actionManager;
}

void CCDirector::setScheduler(CCScheduler* scheduler)
{
    if (scheduler == m_scheduler)
        return;
    if (scheduler)
        scheduler->retain();
    if (m_scheduler)
        m_scheduler->release();
    m_scheduler = scheduler;
}

CCTouchDispatcher* CCDirector::getTouchDispatcher() { return m_touchDispatcher; }

void CCDirector::setTouchDispatcher(CCTouchDispatcher* touchDispatcher)
{
    if (touchDispatcher == m_touchDispatcher)
        return;
    if (touchDispatcher)
        touchDispatcher->retain();
    if (m_touchDispatcher)
        m_touchDispatcher->release();
    m_touchDispatcher = touchDispatcher;
}

CCKeypadDispatcher* CCDirector::getKeypadDispatcher() { return m_keypadDispatcher; }

void CCDirector::setKeypadDispatcher(CCKeypadDispatcher* keypadDispatcher)
{
    if (keypadDispatcher)
        keypadDispatcher->retain();
    if (m_keypadDispatcher)
        m_keypadDispatcher->release();
    m_keypadDispatcher = keypadDispatcher;
}

CCAccelerometer* CCDirector::getAccelerometer() { return m_accelerometer; }

void CCDirector::setAccelerometer(CCAccelerometer* accelerometer)
{
    if (accelerometer == m_accelerometer)
        return;
    delete m_accelerometer;
    m_accelerometer = accelerometer;
}

float CCDirector::getDeltaTime() { return m_deltaTime; }
bool CCDirector::isConnectionErrorShown() { return m_connectionErrorShown; }
void CCDirector::setConnectionErrorShown(bool shown) { m_connectionErrorShown = shown; }
bool CCDirector::getTeamInfoFlag() { return m_teamInfoFlag; }
void CCDirector::setTeamInfoFlag(bool flag) { m_teamInfoFlag = flag; }

void CCDirector::setColosseumBattle(bool colosseumBattle)
{
    m_colosseumBattle = colosseumBattle;
    if (m_retireMarkerHook)
        m_retireMarkerHook->saveColosseumRetire(false);
}

void CCDirector::setNotificationNode(CCNode* node)
{
    if (node)
        node->retain();
    if (m_notificationNode)
        m_notificationNode->release();
    m_notificationNode = node;
}

CCSize CCDirector::getWinSizeInPixels() const
{
    return CCSize(m_winSizeInPoints.width * m_contentScaleFactor, m_winSizeInPoints.height * m_contentScaleFactor);
}

void CCDirector::setContentScaleFactor(float scaleFactor)
{
    if (scaleFactor == m_contentScaleFactor)
        return;
    m_contentScaleFactor = scaleFactor;
    createStatsLabel();
}

// ---------------------------------------------------------------------------------------
// GL view, projection and statistics

void CCDirector::setOpenGLView(CCEGLView* view)
{
    if (view == m_pobOpenGLView)
        return;
    // The start-up log shows what the GPU offers.
    CCConfiguration::sharedConfiguration()->gatherGPUInfo();
    CCConfiguration::sharedConfiguration()->dumpInfo();

    delete m_pobOpenGLView;
    m_pobOpenGLView = view;

    m_winSizeInPoints = view ? view->getDesignResolutionSize() : CCSize(0.0f, 0.0f);
    createStatsLabel();
    if (m_pobOpenGLView) {
        setGLDefaultValues();
        m_pobOpenGLView->setTouchDelegate(m_touchDispatcher);
        m_touchDispatcher->setDispatchEvents(true);
    }
}

void CCDirector::setGLDefaultValues()
{
    // Colours are premultiplied. Going through the cache and then re-applying it makes
    // sure a fresh context gets the state even when the cache already remembers it.
    ccGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    ccGLBlendResetToCache();
    glDisable(GL_DEPTH_TEST);
    setProjection(m_projection);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
}

void CCDirector::setViewport()
{
    if (m_pobOpenGLView)
        m_pobOpenGLView->setViewPortInPoints(0, 0, m_winSizeInPoints.width, m_winSizeInPoints.height);
}

void CCDirector::setProjection(ccDirectorProjection projection)
{
    const CCSize size = m_winSizeInPoints;
    setViewport();

    switch (projection) {
    case kCCDirectorProjection2D: {
        kmGLMatrixMode(KM_GL_PROJECTION);
        kmGLLoadIdentity();
        kmMat4 ortho;
        kmMat4OrthographicProjection(&ortho, 0, size.width, 0, size.height, -10000, 10000);
        kmGLMultMatrix(&ortho);
        kmGLMatrixMode(KM_GL_MODELVIEW);
        kmGLLoadIdentity();
        break;
    }
    case kCCDirectorProjection3D: {
        const float zeye = size.height / 1.1566f;
        kmGLMatrixMode(KM_GL_PROJECTION);
        kmGLLoadIdentity();
        kmMat4 perspective;
        kmMat4PerspectiveProjection(&perspective, 60, size.width / size.height, 0.1f, zeye * 2);
        kmGLMultMatrix(&perspective);
        kmGLMatrixMode(KM_GL_MODELVIEW);
        kmGLLoadIdentity();
        kmVec3 eye = {size.width / 2, size.height / 2, zeye};
        kmVec3 center = {size.width / 2, size.height / 2, 0.0f};
        kmVec3 up = {0.0f, 1.0f, 0.0f};
        kmMat4 lookAt;
        kmMat4LookAt(&lookAt, &eye, &center, &up);
        kmGLMultMatrix(&lookAt);
        break;
    }
    case kCCDirectorProjectionCustom:
        // Nothing in this system installs a projection delegate.
        break;
    default:
        break;
    }

    m_projection = projection;
    ccSetProjectionMatrixDirty();
}

double CCDirector::getAvailableMemory()
{
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages < 0 || pageSize < 0)
        return 0.0;
    return static_cast<double>(pages) * static_cast<double>(pageSize);
}

void CCDirector::purgeCachedData()
{
    FNTConfigRemoveCache();
    if (m_pobOpenGLView)
        CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    CCFileUtils::sharedFileUtils()->purgeCachedEntries();
}

namespace {

constexpr const char* kStatsTextureKey = "cc_fps_images";
constexpr int kStatsCellWidth = 12;
constexpr int kStatsCellHeight = 32;
// The cells run from '.' over '/' to '9'.
constexpr char kStatsFirstChar = '.';
constexpr int kStatsCells = '9' - kStatsFirstChar + 1;

// The overlay's character map, drawn here so the program carries no image file: white
// seven-segment digits, a dot and a slash on transparent cells, RGBA rows from the top.
std::vector<unsigned char> statsDigitImage()
{
    const int width = kStatsCellWidth * kStatsCells;
    std::vector<unsigned char> rgba(size_t(width) * kStatsCellHeight * 4, 0);
    auto fill = [&](int cell, int x0, int x1, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                std::fill_n(&rgba[(size_t(y) * width + cell * kStatsCellWidth + x) * 4], 4, 255);
    };
    // Segments a (top) to g (middle), clockwise from the top, as x and y ranges in a cell.
    // The glyphs keep to the lowest 16 rows of their cells, so the three labels, stacked
    // 17 cell rows apart, never overlap.
    const int segments[7][4] = {{2, 9, 14, 15}, {8, 9, 14, 22}, {8, 9, 21, 29}, {2, 9, 28, 29},
                                {2, 3, 21, 29}, {2, 3, 14, 22}, {2, 9, 21, 22}};
    const unsigned char digitSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    for (int digit = 0; digit < 10; ++digit) {
        const int cell = '0' + digit - kStatsFirstChar;
        for (int seg = 0; seg < 7; ++seg)
            if (digitSegments[digit] & (1 << seg))
                fill(cell, segments[seg][0], segments[seg][1], segments[seg][2], segments[seg][3]);
    }
    fill('.' - kStatsFirstChar, 5, 6, 28, 29);
    for (int y = 14; y <= 29; ++y) {
        const int x = 9 - (y - 14) * 7 / 15;
        fill('/' - kStatsFirstChar, x - 1, x, y, y);
    }
    return rgba;
}

} // namespace

void CCDirector::releaseStatsLabels()
{
    for (CCLabelAtlas** label : {&m_FPSLabel, &m_memoryLabel, &m_drawsLabel}) {
        if (*label)
            (*label)->release();
        *label = nullptr;
    }
}

void CCDirector::createStatsLabel()
{
    if (m_FPSLabel && m_memoryLabel) {
        releaseStatsLabels();
        CCTextureCache::sharedTextureCache()->removeTextureForKey(kStatsTextureKey);
        CCFileUtils::sharedFileUtils()->purgeCachedEntries();
    }
    // The labels are sized from the view's design height; without a view there is
    // nothing to draw them on.
    if (!m_pobOpenGLView)
        return;

    const CCTexture2DPixelFormat savedFormat = CCTexture2D::defaultAlphaPixelFormat();
    CCTexture2D::setDefaultAlphaPixelFormat(RGBA4444);

    const std::vector<unsigned char> pixels = statsDigitImage();
    CCImage* image = new CCImage();
    if (!image->initWithImageData(pixels.data(), static_cast<int>(pixels.size()), CCImage::kFormatRawData,
                                  kStatsCellWidth * kStatsCells, kStatsCellHeight, 8)) {
        image->release();
        CCTexture2D::setDefaultAlphaPixelFormat(savedFormat);
        return;
    }
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addUIImage(image, kStatsTextureKey);
    image->release();
    if (!texture) {
        CCTexture2D::setDefaultAlphaPixelFormat(savedFormat);
        return;
    }

    const float factor = m_pobOpenGLView->getDesignResolutionSize().height / 320.0f;
    auto makeLabel = [&](const char* text) -> CCLabelAtlas* {
        CCLabelAtlas* label = new CCLabelAtlas();
        label->setIgnoreContentScaleFactor(true);
        if (!label->initWithString(text, texture, kStatsCellWidth, kStatsCellHeight, kStatsFirstChar)) {
            label->release();
            return nullptr;
        }
        label->setScale(factor);
        return label;
    };
    m_FPSLabel = makeLabel("00.0");
    m_memoryLabel = makeLabel("0.000");
    m_drawsLabel = makeLabel("000");
    CCTexture2D::setDefaultAlphaPixelFormat(savedFormat);
    if (!m_FPSLabel || !m_memoryLabel || !m_drawsLabel) {
        releaseStatsLabels();
        return;
    }

    const CCPoint origin = m_pobOpenGLView->getVisibleOrigin();
    m_drawsLabel->setPosition(origin + CCPoint(0.0f, 34.0f * factor));
    m_memoryLabel->setPosition(origin + CCPoint(0.0f, 17.0f * factor));
    m_FPSLabel->setPosition(origin);
}

void CCDirector::showStats()
{
    m_frames++;
    m_accumDt += m_deltaTime;
    if (m_displayStats && m_FPSLabel && m_memoryLabel && m_drawsLabel) {
        if (m_accumDt > 0.5f) {
            char text[32];
            snprintf(text, sizeof text, "%.1f", getAvailableMemory() / 1024.0 / 1024.0);
            m_memoryLabel->setString(text);
            m_frameRate = static_cast<float>(m_frames) / m_accumDt;
            m_frames = 0;
            m_accumDt = 0.0f;
            snprintf(text, sizeof text, "%.1f", m_frameRate);
            m_FPSLabel->setString(text);
            snprintf(text, sizeof text, "%4lu", static_cast<unsigned long>(g_uNumberOfDraws));
            m_drawsLabel->setString(text);
        }
        m_drawsLabel->visit();
        m_FPSLabel->visit();
        m_memoryLabel->visit();
    }
    g_uNumberOfDraws = 0;
}

CCPoint CCDirector::convertToGL(const CCPoint& uiPoint)
{
    const CCSize& size = m_winSizeInPoints;
    // Without a window there is nothing to map onto.
    if (size.width == 0.0f || size.height == 0.0f)
        return uiPoint;

    kmMat4 projection, modelview, transform, inverse;
    kmMat4Identity(&inverse);
    kmGLGetMatrix(KM_GL_PROJECTION, &projection);
    kmGLGetMatrix(KM_GL_MODELVIEW, &modelview);
    kmMat4Multiply(&transform, &projection, &modelview);
    kmMat4Inverse(&inverse, &transform);

    const float zClip = transform.mat[14] / transform.mat[15];
    kmVec3 clip = {2.0f * uiPoint.x / size.width - 1.0f, 1.0f - 2.0f * uiPoint.y / size.height, zClip};
    kmVec3 glPoint;
    kmVec3TransformCoord(&glPoint, &clip, &inverse);
    return CCPoint(glPoint.x, glPoint.y);
}

CCPoint CCDirector::convertToUI(const CCPoint& glPoint)
{
    kmMat4 projection, modelview, transform;
    kmGLGetMatrix(KM_GL_PROJECTION, &projection);
    kmGLGetMatrix(KM_GL_MODELVIEW, &modelview);
    kmMat4Multiply(&transform, &projection, &modelview);

    kmVec3 point = {glPoint.x, glPoint.y, 0.0f};
    kmVec3 clip;
    kmVec3TransformCoord(&clip, &point, &transform);
    const CCSize& size = m_winSizeInPoints;
    return CCPoint(size.width * (clip.x * 0.5f + 0.5f), size.height * (0.5f - clip.y * 0.5f));
}

unsigned int CCDirector::getSceneCount() const
{
    return m_scenesStack->count();
}

// ---------------------------------------------------------------------------------------
// Time

void CCDirector::resetLastUpdate()
{
    cc_timeval now;
    if (m_clock->getTimeOfDay(now))
        *m_lastUpdate = now;
}

void CCDirector::calculateDeltaTime()
{
    cc_timeval now;
    if (!m_clock->getTimeOfDay(now)) {
        m_deltaTime = 0.0f;
        return;
    }
    m_deltaTime = secondsBetween(*m_lastUpdate, now);
    // A clock that steps backwards must not run time backwards.
    if (m_deltaTime < 0.0f)
        m_deltaTime = 0.0f;
    *m_lastUpdate = now;
}

// ---------------------------------------------------------------------------------------
// Scenes

void CCDirector::runWithScene(CCScene* scene)
{
    pushScene(scene);
    startAnimation();
}

void CCDirector::pushScene(CCScene* scene)
{
    m_sendCleanupToScene = false;
    m_scenesStack->addObject(scene);
    m_nextScene = scene;
}

void CCDirector::replaceScene(CCScene* scene)
{
    const unsigned int count = m_scenesStack->count();
    if (count == 0) {
        // Nothing to replace yet: the scene simply becomes the first one.
        pushScene(scene);
        return;
    }
    m_sendCleanupToScene = true;
    m_scenesStack->replaceObjectAtIndex(count - 1, scene);
    for (unsigned int i = 0; i + 1 < count; ++i)
        m_scenesToClean->addObject(m_scenesStack->objectAtIndex(i));
    m_nextScene = scene;
}

void CCDirector::popScene()
{
    m_scenesStack->removeLastObject();
    if (m_scenesStack->count() == 0) {
        m_purgeDirectorInNextLoop = true;
    } else {
        m_sendCleanupToScene = true;
        m_nextScene = static_cast<CCScene*>(m_scenesStack->lastObject());
    }
}

void CCDirector::setNextScene()
{
    // This engine has no transition scenes, so both of these are always false; they keep
    // the places where a transition would take over the exit and enter calls.
    const bool runningIsTransition = false;
    const bool newIsTransition = false;

    if (!newIsTransition && m_runningScene) {
        m_runningScene->onExitTransitionStarted();
        m_runningScene->onExit();
        if (m_sendCleanupToScene)
            m_runningScene->cleanup();
    }

    if (m_runningScene) {
        m_runningScene->release();
        const unsigned int n = m_scenesToClean->count();
        for (unsigned int i = n; i-- > 0;) {
            CCScene* scene = static_cast<CCScene*>(m_scenesToClean->objectAtIndex(i));
            m_scenesStack->removeObject(scene);
            scene->cleanup();
        }
        m_scenesToClean->removeAllObjects();
    }

    m_runningScene = m_nextScene;
    if (m_runningScene)
        m_runningScene->retain();
    m_nextScene = nullptr;

    if (!runningIsTransition && m_runningScene) {
        m_runningScene->onEnter();
        m_runningScene->onEnterTransitionFinished();
    }
}

// ---------------------------------------------------------------------------------------
// Frame

void CCDirector::drawScene()
{
    calculateDeltaTime();

    if (!m_paused)
        m_scheduler->update(m_deltaTime);

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (m_nextScene)
        setNextScene();

    kmGLPushMatrix();
    if (m_runningScene)
        m_runningScene->visit();
    if (m_notificationNode)
        m_notificationNode->visit();
    if (m_displayStats)
        showStats();
    kmGLPopMatrix();

    m_totalFrames++;

    if (m_pobOpenGLView)
        m_pobOpenGLView->swapBuffers();

    if (m_displayStats) {
        cc_timeval now;
        if (m_clock->getTimeOfDay(now))
            m_secondsPerFrame = secondsBetween(*m_lastUpdate, now);
    }
}

// ---------------------------------------------------------------------------------------
// Pause and resume

void CCDirector::pause()
{
    if (m_paused)
        return;

    if (m_retireMarkerHook) {
        if (!m_connectionErrorShown) {
            if (m_colosseumBattle)
                m_retireMarkerHook->saveColosseumRetire(true);
            if (m_rankingBattle)
                m_retireMarkerHook->saveRankingRetire(true);
        }
        m_retireMarkerHook->clearSuspendRestartFlag();
    }

    m_oldAnimationInterval = m_animationInterval;
    setAnimationInterval(kPausedAnimationInterval);
    m_paused = true;

    if (m_runningScene)
        m_runningScene->onDirectorPause();
}

void CCDirector::resume()
{
    if (!m_paused)
        return;

    if (m_retireMarkerHook && !m_connectionErrorShown) {
        if (m_colosseumBattle)
            m_retireMarkerHook->saveColosseumRetire(false);
        if (m_rankingBattle)
            m_retireMarkerHook->saveRankingRetire(false);
    }

    setAnimationInterval(m_oldAnimationInterval);
    resetLastUpdate();
    m_paused = false;
    m_deltaTime = 0.0f;

    if (m_runningScene)
        m_runningScene->onDirectorResume();
}

// ---------------------------------------------------------------------------------------
// End

void CCDirector::purgeDirector()
{
    m_scheduler->unscheduleAll();
    m_touchDispatcher->removeAllDelegates();

    if (m_runningScene) {
        m_runningScene->onExitTransitionStarted();
        m_runningScene->onExit();
        m_runningScene->cleanup();
        m_runningScene->release();
    }
    m_runningScene = nullptr;
    m_nextScene = nullptr;
    m_scenesStack->removeAllObjects();

    stopAnimation();
    releaseStatsLabels();

    // Then the caches, in an order where no cache outlives what it points into.
    FNTConfigRemoveCache();
    ccDrawFree();
    // Animations hold sprite frames, which hold textures.
    CCAnimationCache::purgeSharedAnimationCache();
    CCSpriteFrameCache::purgeSharedSpriteFrameCache();
    CCTextureCache::purgeSharedTextureCache();
    CCShaderCache::purgeSharedShaderCache();
    CCFileUtils::purgeFileUtils();
    CCConfiguration::purgeConfiguration();
    CCUserDefault::purgeSharedUserDefault();
    ccGLInvalidateStateCache();

    if (m_pobOpenGLView)
        m_pobOpenGLView->end();
    m_pobOpenGLView = nullptr;

    release();
}

// ---------------------------------------------------------------------------------------
// CCDisplayLinkDirector

void CCDisplayLinkDirector::setAnimationInterval(double interval)
{
    m_animationInterval = interval;
    if (!m_invalid) {
        stopAnimation();
        startAnimation();
    }
}

void CCDisplayLinkDirector::stopAnimation()
{
    m_invalid = true;
}

void CCDisplayLinkDirector::startAnimation()
{
    resetLastUpdate();
    m_invalid = false;
    // The application's display link follows the new pace. Without an application (a
    // director driven by hand) there is no link to pace.
    if (CCApplication* application = CCApplication::currentApplication())
        application->setAnimationInterval(m_animationInterval);
}

void CCDisplayLinkDirector::mainLoop()
{
    // Work handed over by other threads runs first, as the platform run loop would.
    MainRunLoop::drain();
    if (m_purgeDirectorInNextLoop) {
        m_purgeDirectorInNextLoop = false;
        purgeDirector();
        return;
    }
    if (!m_invalid) {
        drawScene();
        CCPoolManager::sharedPoolManager()->pop();
    }
}

} // namespace engine
