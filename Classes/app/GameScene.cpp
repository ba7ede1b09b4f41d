#include "Classes/app/GameScene.h"

#include "Classes/app/SceneFactory.h"
#include "Classes/data/DownloadScene.h"
#include "Classes/data/sound/VemraSoundPlayer.h"
#include "Classes/net/GameResponseParser.h"
#include "Classes/net/HttpConnector.h"
#include "Classes/net/UrlSettings.h"
#include "Classes/net/requests/RequestData.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/UICacheTable.h"
#include "Classes/util/LayerUtils.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/ParamList.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCSet.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionManager.h"
#include "engine/actions/CCActionProperty.h"
#include "engine/layers_scenes/CCLayerColor.h"
#include "engine/touch_dispatcher/CCTouch.h"

using engine::CCArray;
using engine::CCNode;

namespace {
constexpr int kGameSceneCoverLayer = 75;
constexpr int kGameSceneCoverSettleFrames = 3;
constexpr float kGameSceneFirstPushDelay = 0.1f;
constexpr float kGameScenePopDelay = 0.08f;
// The straight slide of the work layers takes 0.125 of this.
constexpr float kGameSceneStraightSlideDuration = 2.0f;
int g_gameSceneBackgroundId = -1;

bool gameSceneRunsAction(CCNode* node)
{
    return node && node->getActionManager()->numberOfRunningActionsInTarget(node) > 0;
}
} // namespace

GameScene::GameScene() : m_actionNodes(new CCArray()), m_extraNodes(new CCArray()) {}

GameScene::~GameScene()
{
    m_actionNodes->release();
    m_extraNodes->release();
    if (m_coverInNode)
        m_coverInNode->release();
    if (m_coverOutNode)
        m_coverOutNode->release();
}

void GameScene::onEnter()
{
    BaseScene::onEnter();
    if (m_clearSceneParams)
        ParamList::shared()->removeAllObjects();
}

void GameScene::onSceneStart()
{
    m_workLayersSlid = false;
    if (m_initialized) {
        setupHeader();
        m_coverFade = false;
    } else {
        m_subHeaderLayer = 71;
    }
    if (m_coverFadeIn)
        startCoverIn();
}

void GameScene::onInitialized()
{
    setupHeader();
}

// The next scene comes in under an opaque black cover that fades out.
void GameScene::startCoverIn()
{
    m_fadeInEnabled = false;
    m_fadeInRunning = false;
    removeCover(m_coverInNode);
    engine::CCLayerColor* cover = engine::CCLayerColor::create(
        engine::ccc4(0, 0, 0, 255), static_cast<float>(getScreenWidth()), static_cast<float>(getScreenHeight()));
    cover->retain();
    m_coverInNode = cover;
    GameLayer::shared()->addChildToLayer(kGameSceneCoverLayer, 0, cover);
    cover->runAction(engine::CCFadeTo::create(m_coverFadeDuration, 0));
    m_coverFadeIn = false;
}

void GameScene::startCoverOut()
{
    m_workLayerSlideFlg = false;
    m_fadeOutOnLeave = false;
    removeCover(m_coverOutNode);
    engine::CCLayerColor* cover = engine::CCLayerColor::create(
        engine::ccc4(0, 0, 0, 0), static_cast<float>(getScreenWidth()), static_cast<float>(getScreenHeight()));
    cover->retain();
    m_coverOutNode = cover;
    m_coverSettleFrames = kGameSceneCoverSettleFrames;
    GameLayer::shared()->addChildToLayer(kGameSceneCoverLayer, 0, cover);
    cover->runAction(engine::CCFadeTo::create(m_coverFadeDuration, 255));
}

void GameScene::removeCover(CCNode*& cover)
{
    if (!cover)
        return;
    cover->stopAllActions();
    cover->setVisible(false);
    cover->removeFromParentAndCleanup(true);
    cover->release();
    cover = nullptr;
}

void GameScene::slideOutWorkLayers()
{
    GameLayer* layers = GameLayer::shared();
    const float targetX = static_cast<float>(getScreenWidth()) + 100.0f;
    for (int i = 2; i <= 69; ++i) {
        ScrlLayer* layer = layers->getLayer(i);
        if (i == m_subHeaderLayer || !layer->isSlideEnabled())
            continue;
        const engine::CCPoint from = layer->getPosition();
        layers->moveLayerFromTo(i, from, engine::CCPoint(targetX, from.y), kGameSceneStraightSlideDuration * 0.125f,
                                m_slideDelay, 0.0f, 1.0f);
    }
    m_workLayersSlid = true;
}

void GameScene::startLeaveTransition()
{
    if (m_coverFade)
        startCoverOut();
    if ((!m_pushPending || m_pushSlideEnable) && m_workLayerSlideFlg) {
        m_fadeOutOnLeave = false;
        slideOutWorkLayers();
    }
    for (unsigned int i = 0; i < m_actionNodes->count(); ++i)
        static_cast<CCNode*>(m_actionNodes->objectAtIndex(i))->stopAllActions();
}

void GameScene::releaseLayers()
{
    GameLayer::shared()->clearLayer(m_subHeaderLayer, true);
    m_heldTime = -1.0f;
    removeCover(m_coverOutNode);
    removeCover(m_coverInNode);
}

void GameScene::loadDownloadedMst()
{
    m_mstDataWanted = false;
}

void GameScene::finishResourceDownload()
{
    if (m_resourcesWanted)
        m_resourceDownloadCount = 0;
    m_resourcesWanted = false;
}

void GameScene::checkResourceDownload()
{
    m_useDownloadScene = false;
}

bool GameScene::touchBegan(engine::CCTouch* touch, engine::CCEvent* event)
{
    if (!isInputEnabled())
        return false;
    m_lastTouchPoint = touch->getLocation();
    return onTouchBegan(touch, event);
}

void GameScene::touchMoved(engine::CCTouch* touch, engine::CCEvent* event)
{
    if (isInputEnabled())
        onTouchMoved(touch, event);
}

void GameScene::touchEnded(engine::CCTouch* touch, engine::CCEvent* event)
{
    if (isInputEnabled())
        onTouchEnded(touch, event);
}

void GameScene::touchCancelled(engine::CCTouch* touch, engine::CCEvent* event)
{
    onTouchCancelled(touch, event);
}

void GameScene::touchesBegan(engine::CCSet* touches, engine::CCEvent* event)
{
    if (isInputEnabled())
        onTouchesBegan(touches, event);
}

void GameScene::touchesMoved(engine::CCSet* touches, engine::CCEvent* event)
{
    if (isInputEnabled())
        onTouchesMoved(touches, event);
}

void GameScene::touchesEnded(engine::CCSet* touches, engine::CCEvent* event)
{
    if (isInputEnabled())
        onTouchesEnded(touches, event);
}

void GameScene::touchesCancelled(engine::CCSet* touches, engine::CCEvent* event)
{
    onTouchesCancelled(touches, event);
}

bool GameScene::onTouchesBegan(engine::CCSet* touches, engine::CCEvent* event)
{
    if (!touches || touches->count() != 1)
        return false;
    engine::CCTouch* touch = static_cast<engine::CCTouch*>(touches->anyObject());
    m_heldTime = -1.0f;
    m_lastTouchPoint = touch->getLocation();
    return onTouchBegan(touch, event);
}

bool GameScene::onTouchesMoved(engine::CCSet* touches, engine::CCEvent* event)
{
    if (!touches || touches->count() != 1)
        return false;
    return onTouchMoved(static_cast<engine::CCTouch*>(touches->anyObject()), event);
}

bool GameScene::onTouchesEnded(engine::CCSet* touches, engine::CCEvent* event)
{
    if (!touches || touches->count() != 1)
        return false;
    return onTouchEnded(static_cast<engine::CCTouch*>(touches->anyObject()), event);
}

bool GameScene::isLayerActionRunning()
{
    GameLayer* layers = GameLayer::shared();
    for (int i = 2; i <= 69; ++i)
        if (layers->hasRunningActions(i))
            return true;
    return false;
}

bool GameScene::isInputEnabled()
{
    if (m_connecting && m_useConnectScene && !m_connector->isAllFinished() && !m_connector->isCurrentBackground())
        return false;
    if (gameSceneRunsAction(m_coverInNode) || gameSceneRunsAction(m_coverOutNode))
        return false;
    if (isLayerActionRunning())
        return false;
    return !(m_pushPending || m_popPending || m_nextScene);
}

void GameScene::pushScene(BaseScene* next, bool fade)
{
    if (m_pushPending || next == nullptr)
        return;
    if (m_pushDelay == 0.0f) {
        m_pushDelay = kGameSceneFirstPushDelay;
        runAction(engine::CCDelayTime::create(m_pushDelay));
    } else if (m_pushDelay > 0.0f) {
        runAction(engine::CCDelayTime::create(m_pushDelay));
    }
    BaseScene::pushScene(next, fade);
}

void GameScene::setNextScene(BaseScene* next, bool fade, int fadeOutStep)
{
    if (m_nextScene || next == nullptr)
        return;
    if (m_pushDelay > 0.0f && !m_pushPending && !gameSceneRunsAction(this))
        runAction(engine::CCDelayTime::create(m_pushDelay));
    BaseScene::setNextScene(next, fade, fadeOutStep);
}

bool GameScene::isLeaveTransitionDone()
{
    if (m_workLayerSlideFlg || m_workLayersSlid) {
        GameLayer* layers = GameLayer::shared();
        for (int i = 2; i <= 68; ++i)
            if (layers->hasRunningActions(i))
                return false;
    }
    if (m_coverOutNode) {
        if (gameSceneRunsAction(m_coverOutNode))
            return false;
        if (m_coverSettleFrames > 0) {
            --m_coverSettleFrames;
            return false;
        }
    }
    if (m_pushDelay > 0.0f && gameSceneRunsAction(this))
        return false;
    return BaseScene::isLeaveTransitionDone();
}

void GameScene::popScene(bool fade, bool delayed)
{
    if (delayed) {
        m_pushDelay = kGameScenePopDelay;
        runAction(engine::CCDelayTime::create(kGameScenePopDelay));
    }
    requestPopScene(fade);
}

void GameScene::requestPopScene(bool fade)
{
    m_fadeOutOnLeave = fade;
    m_popPending = true;
}

void GameScene::changeSceneById(int sceneId)
{
    changeSceneByIdWithParam(sceneId, true);
}

void GameScene::changeSceneByIdWithParam(int sceneId, bool fade)
{
    changeScene(createSceneById(sceneId), fade);
}

void GameScene::requestDataLoad(bool showProgress)
{
    m_mstDataWanted = true;
    m_resourcesWanted = true;
    m_mstStageFade = showProgress;
    m_resStageFade = showProgress;
}

void GameScene::showCommonBackground(int backgroundId)
{
    GameLayer* layers = GameLayer::shared();
    if (backgroundId == g_gameSceneBackgroundId && layers->getLayer(1)->getChildrenCount() > 0)
        return;
    layers->clearLayer(1, true);
    engine::CCTexture2D* texture = loadTextureFromFile("image/ui/common/common_bg.png");
    if (GameSprite* background = texture ? GameSprite::createWithTexture(texture) : nullptr) {
        background->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
        background->setPosition(engine::CCPoint(getScreenWidth() / 2.0f, getScreenHeight() / 2.0f + 18.0f));
        layers->addChildToLayer(1, 0, background);
    }
    g_gameSceneBackgroundId = backgroundId;
}

void GameScene::resetCommonBackgroundId()
{
    g_gameSceneBackgroundId = -1;
}

void GameScene::updateScene()
{
    if (m_initialized && m_connecting) {
        if (m_connectWaiting || m_backgroundConnecting) {
            if (!m_useConnectScene && m_connector->getCurrent() && !m_connector->isRunning() &&
                (m_connector->hasError() || m_connector->isCurrentBackground()))
                m_connector->removeCurrent();
            if (m_connector->isAllFinished()) {
                const bool shown = checkServerMessage();
                onConnectFinished(shown);
                m_connecting = false;
                m_connectWaiting = false;
            }
        } else {
            if (m_useConnectScene)
                pushScene(createConnectScene(), false);
            m_connectWaiting = true;
        }
        if (m_useConnectScene)
            return;
    }
    updateEvent();
}

void GameScene::handleException(const std::string& text)
{
    const std::string line = getSceneName() + ": " + text;
    LogSink::write(line);
    LogSink::crashReportLog(line);
}

void GameScene::playDecideSe()
{
    VemraSoundPlayer::shared()->playDecideSe(true);
}

void GameScene::playCancelSe()
{
    VemraSoundPlayer::shared()->playCancelSe(true);
}

void GameScene::playDeniedSe()
{
    VemraSoundPlayer::shared()->playDeniedSe();
}

void GameScene::removeFillRects(int layerIndex)
{
    GameLayer::shared()->removeFillRects(layerIndex);
}

void GameScene::showNotice(int popupId, const std::string& textKey)
{
    LogSink::write(getSceneName() + ": notice " + std::to_string(popupId) + " " + textKey);
}

void GameScene::sendRequest(RequestData* request)
{
    sendRequestTo(getApiBaseUrl(), request);
}

void GameScene::sendRequestTo(const std::string& baseUrl, RequestData* request)
{
    if (request == nullptr)
        return;
    const char* path = request->getUrlPath();
    startConnection(baseUrl, path ? path : "", request);
}

void GameScene::startConnection(const std::string& baseUrl, const std::string& path, RequestData* request)
{
    m_connecting = true;
    m_backgroundConnecting = request != nullptr && request->isBackground();
    m_connector->enqueue(baseUrl, path, request, GameResponseParser::shared());
}

std::string GameScene::getApiBaseUrl()
{
    return UrlSettings::getGameServerAppBase() + "/";
}

std::string GameScene::getApiHostPath()
{
    return UrlSettings::gameServerHost() + "/vemraProd/app";
}

engine::CCNode* GameScene::getCachedNode(const std::string& group, const std::string& key) const
{
    return ::getCachedNode(UICacheTable::shared(), group, key.empty() ? "cache_batch" : key);
}

BaseScene* GameScene::createDownloadScene()
{
    return new DownloadScene(nullptr);
}
