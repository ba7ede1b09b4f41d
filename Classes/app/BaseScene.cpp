#include "Classes/app/BaseScene.h"

#include "Classes/app/ConnectScene.h"
#include "Classes/app/EdgeAnimeList.h"
#include "Classes/app/InterfaceLayer.h"
#include "Classes/app/LoadingScene.h"
#include "Classes/app/SceneHelpers.h"
#include "Classes/app/debug/DebugTool.h"
#include "Classes/data/CriFileInstaller.h"
#include "Classes/data/CriFsInstallerPool.h"
#include "Classes/data/DownloadResourceList.h"
#include "Classes/data/files/TextureLoader.h"
#include "Classes/data/sound/SoundRequestList.h"
#include "Classes/data/sound/VemraSoundPlayer.h"
#include "Classes/net/HttpConnector.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/util/LogSink.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/actions/CCActionManager.h"
#include "engine/textures/CCTextureCache.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>
#include <vector>

using engine::CCArray;
using engine::CCDirector;
using engine::CCNode;

BaseScene::BaseScene()
    : m_installer(CriFileInstaller::shared()),
      m_connector(HttpConnector::shared()),
      m_backgroundConnector(HttpConnectorBkgd::shared()),
      m_pausedNodes(new CCArray())
{
    init();
    GameLayer::shared()->attachToScene(this);
    TextureLoader* loader = TextureLoader::shared();
    if (loader->getParent())
        loader->getParent()->removeChild(loader, false);
    addChild(loader);
    scheduleUpdateWithPriority(0);
    autorelease();
}

BaseScene::~BaseScene()
{
    if (!m_popPending)
        engine::CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    if (!m_popPending)
        DebugTool::purgeCachesIfRequested();
    if (m_nextScene)
        m_nextScene->release();
    m_pausedNodes->release();
}

std::string BaseScene::getSceneName() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
}

void BaseScene::leaveCrashBreadcrumb(const std::string& text)
{
    LogSink::breadcrumb(text);
}

// A scene that comes back after a pushed scene was popped holds the shared layers in its child
// list already; the popped scene gave them up, so they are claimed again before the entry.
void BaseScene::reclaimSharedLayers()
{
    GameLayer* layers = GameLayer::shared();
    for (int i = 0; i < GameLayer::kLayerCount; ++i) {
        CCNode* layer = layers->getLayer(i);
        if (layer->getParent() == this)
            continue;
        if (m_children && m_children->containsObject(layer))
            layer->setParent(this);
        else
            addChild(layer, i);
    }
}

bool BaseScene::allowsLocalizedResourceCheck()
{
    engine::CCScene* running = engine::CCDirector::sharedDirector()->getRunningScene();
    if (running == nullptr)
        return false;
    // The real running scene decides: the start-up and login scenes load the resource versions
    // themselves and fetch what they name.
    const auto* scene = dynamic_cast<const BaseScene*>(running);
    const std::string name = scene != nullptr ? scene->getSceneName() : std::string();
    return name != "StartupScene" && name != "LoginScene";
}

void BaseScene::onEnter()
{
    // Every scene entry installs the check's gate, so the check runs from the first scene on.
    setResourceRefreshGate(&BaseScene::allowsLocalizedResourceCheck);
    leaveCrashBreadcrumb(getSceneName());
    reclaimSharedLayers();
    engine::CCScene::onEnter();
    runEntryGuarded();
}

void BaseScene::runEntryGuarded()
{
    try {
        runEntryPipeline();
    } catch (const std::string& text) {
        handleException(text);
    }
}

void BaseScene::onExit()
{
    engine::CCScene::onExit();
    if (m_pushPending)
        return;
    // The shared layers belong to the next scene already: they leave without clean-up, and
    // those the next scene took over are only dropped from this list.
    // The registries may be gone already when the director is purged at shutdown.
    if (GameLayer::hasShared())
        GameLayer::shared()->removeAllLayersFromScene(this);
    if (TextureLoader::hasShared() && TextureLoader::shared()->getParent() == this)
        removeChild(TextureLoader::shared(), false);
    if (m_children) {
        std::vector<CCNode*> own;
        for (unsigned int i = 0; i < m_children->count(); ++i) {
            CCNode* child = static_cast<CCNode*>(m_children->objectAtIndex(i));
            if (child->getParent() == this)
                own.push_back(child);
        }
        for (CCNode* child : own)
            removeChild(child, true);
        m_children->removeAllObjects();
    }
    if (m_attachInputLayer && InterfaceLayer::hasShared())
        InterfaceLayer::shared()->detach();
    // At shutdown the layer registry is gone already; it is not made again for a scene that
    // leaves.
    if (GameLayer::hasShared())
        releaseLayers();
    if (m_unbindOnExit)
        unbindAllArchives();
}

bool BaseScene::hasRunningForegroundRequests() const
{
    return m_connector->getQueueSize() > 0 && !m_connector->isAllFinished();
}

bool BaseScene::hasPendingInstalls() const
{
    const bool queued = !m_installer->getPrimaryList().empty() || !m_installer->getSecondaryList().empty();
    return queued && m_installer->isBusy();
}

bool BaseScene::pushDownloadScene(bool fade)
{
    if (!hasPendingInstalls())
        return false;
    BaseScene* download = createDownloadScene();
    if (!download)
        return false;
    pushScene(download, fade);
    return true;
}

BaseScene* BaseScene::createConnectScene()
{
    ConnectScene* scene = new ConnectScene();
    scene->setParentScene(this);
    return scene;
}

BaseScene* BaseScene::createLoadingScene()
{
    return new LoadingScene();
}

void BaseScene::runEntryPipeline()
{
    onSceneStart();
    m_pushPending = false;
    m_popPending = false;
    m_leaveStarted = false;
    if (m_attachInputLayer)
        InterfaceLayer::shared()->attach(this);

    if (!m_requestStageDone) {
        sendInitialRequest();
        m_requestStageDone = true;
        if (m_connecting && m_useConnectScene && hasRunningForegroundRequests()) {
            pushScene(createConnectScene(), false);
            return;
        }
    }
    if (!m_mstDownloadStageDone) {
        startMstDownload();
        m_mstDownloadStageDone = true;
        if (m_mstDownloadWanted && pushDownloadScene(m_mstStageFade))
            return;
    }
    if (!m_mstLoadStageDone) {
        loadDownloadedMst();
        m_mstLoadStageDone = true;
        if (m_mstLoadWanted) {
            pushScene(createLoadingScene(), m_mstStageFade);
            return;
        }
    }
    if (!m_resDownloadStageDone) {
        startResourceDownload();
        m_resDownloadStageDone = true;
        if (m_resDownloadWanted && pushDownloadScene(m_resStageFade))
            return;
    }
    if (!m_resLoadStageDone) {
        finishResourceDownload();
        m_resLoadStageDone = true;
        if (m_resLoadWanted) {
            pushScene(createLoadingScene(), m_resStageFade);
            return;
        }
    }
    if (!m_checkStageDone) {
        checkResourceDownload();
        m_checkStageDone = true;
        if (m_checkWanted && m_useDownloadScene && pushDownloadScene(true))
            return;
    }
    if (!m_loadStageDone) {
        loadSceneResources();
        if (m_checkWanted && m_useDownloadScene && pushDownloadScene(true))
            return;
        m_loadStageDone = true;
    }
    if (!m_initialized) {
        if (!m_skipMessageCheck && m_connecting && !checkServerMessage())
            return;
        m_connecting = false;
        if (m_nextScene)
            return;
        initialize();
        onInitialized();
        GameLayer* layers = GameLayer::shared();
        layers->recordTargetOpacities();
        if (m_coverFadeIn) {
            m_fadeInEnabled = false;
        } else if (m_fadeInEnabled) {
            for (int i = 0; i < GameLayer::kSystemBarLayer; ++i)
                if (!isUnfadedLayer(i))
                    layers->hideLayerForFadeIn(i);
        }
        m_initialized = true;
    }
    if (m_fadeInEnabled && GameLayer::shared()->needsFadeIn()) {
        m_fadeInRunning = true;
        m_fadeInFrames = 0;
    }
    resumePausedNodes();
    m_settleFrames = 5;
}

void BaseScene::setFadeIn(bool on)
{
    m_fadeInEnabled = on;
    m_fadeInStep = 20;
}

void BaseScene::resumePausedNodes()
{
    for (unsigned int i = 0; i < m_pausedNodes->count(); ++i)
        static_cast<CCNode*>(m_pausedNodes->objectAtIndex(i))->resumeSchedulerAndActions();
}

bool BaseScene::stepFadeIn()
{
    GameLayer* layers = GameLayer::shared();
    bool done = true;
    for (int i = 0; i < GameLayer::kLayerCount; ++i)
        if (!isUnfadedLayer(i))
            done = layers->fadeInLayerStep(i, m_fadeInStep) && done;
    return done;
}

void BaseScene::update(float dt)
{
    m_deltaTime = dt;
    try {
        runFrame(dt);
    } catch (const std::string& text) {
        handleException(text);
    }
}

void BaseScene::runFrame(float dt)
{
    m_connector->update();
    m_backgroundConnector->update();
    VemraSoundPlayer::shared();
    if (m_nextScene || m_popPending) {
        runLeaveTransition();
        return;
    }
    if (m_fadeInRunning) {
        if (stepFadeIn())
            m_fadeInRunning = false;
        else
            ++m_fadeInFrames;
    }
    if (!m_initialized)
        return;
    InterfaceLayer::shared()->updateTimedGestures();
    if (!m_fadeInRunning)
        updateScene();
    if (!m_noEdgeAnimUpdate)
        EdgeAnimeList::shared()->update(dt);
    SoundRequestList::shared()->process();
    stepInstalls();
    if (m_settleFrames >= 1)
        --m_settleFrames;
}

void BaseScene::setNextScene(BaseScene* next, bool fade, int fadeOutStep)
{
    if (m_nextScene || next == nullptr)
        return;
    next->retain();
    m_nextScene = next;
    m_fadeOutStep = fadeOutStep;
    m_fadeOutOnLeave = fade && !m_coverFade;
    if (!m_fadeOutOnLeave) {
        m_fadeInEnabled = false;
        next->m_fadeInEnabled = false;
    }
}

bool BaseScene::acceptsPush(BaseScene* next)
{
    if (m_pushPending || next == nullptr)
        return false;
    if (m_nextScene) {
        LogSink::write(getSceneName() + ": push of " + next->getSceneName() + " refused: a change to " +
                       m_nextScene->getSceneName() + " is pending");
        return false;
    }
    return true;
}

void BaseScene::pushScene(BaseScene* next, bool fade)
{
    if (!acceptsPush(next))
        return;
    next->m_unbindOnExit = false;
    next->m_pausedNodes->addObjectsFromArray(m_pausedNodes);
    setNextScene(next, fade, 20);
    if (!m_coverFade && fade)
        m_fadeInEnabled = true;
    m_pushPending = true;
}

bool BaseScene::isLeaveTransitionDone()
{
    if (!m_fadeOutOnLeave)
        return true;
    GameLayer* layers = GameLayer::shared();
    bool done = true;
    for (int i = 0; i < GameLayer::kLayerCount; ++i) {
        if (isUnfadedLayer(i))
            continue;
        done = layers->fadeOutLayerStep(i, m_fadeOutStep) && done;
        done = done && !layers->hasRunningActions(i);
    }
    return done;
}

void BaseScene::runLeaveTransition()
{
    onBeforeLeave();
    if (!m_leaveStarted) {
        startLeaveTransition();
        m_leaveStarted = true;
        if (m_fadeOutOnLeave) {
            GameLayer* layers = GameLayer::shared();
            for (int i = 0; i < GameLayer::kLayerCount; ++i)
                if (!isUnfadedLayer(i))
                    layers->hideParticles(i);
        }
    }
    if (!isLeaveTransitionDone())
        return;
    if (m_coverFade && m_nextScene)
        m_nextScene->setCoverFadeIn(true);
    CCDirector* director = CCDirector::sharedDirector();
    if (m_popPending) {
        if (m_popHandedOver)
            return;
        if (m_coverFade && m_previousScene)
            m_previousScene->setCoverFadeIn(true);
        m_popHandedOver = true;
        director->popScene();
        return;
    }
    if (m_pushPending) {
        onBeforePush();
        m_nextScene->m_previousScene = this;
        director->pushScene(m_nextScene);
    } else {
        if (m_nextScene->allowsEdgeAnimReset())
            EdgeAnimeList::shared()->removeAll();
        director->replaceScene(m_nextScene);
    }
    m_nextScene->release();
    m_nextScene = nullptr;
}

void BaseScene::stepInstalls()
{
    if (CriFsInstallerPool::shared()->isPaused())
        return;
    m_installer->update(m_deltaTime);
}
