#include "Classes/app/GameScene.h"

#include "Classes/app/AppVersionupScene.h"
#include "Classes/app/BmDataList.h"
#include "Classes/app/InterfaceLayer.h"
#include "Classes/app/SceneFactory.h"
#include "Classes/app/SceneHelpers.h"
#include "Classes/app/SceneLayoutXml.h"
#include "Classes/app/StepScene.h"
#include "Classes/app/TouchInfo.h"
#include "Classes/app/download/DownloadScene.h"
#include "Classes/data/AppVersionInfo.h"
#include "Classes/data/CriFileInstaller.h"
#include "Classes/data/CriFsInstallerPool.h"
#include "Classes/data/DataMstManager.h"
#include "Classes/data/DownloadMstFile.h"
#include "Classes/data/DownloadMstFileList.h"
#include "Classes/data/DownloadResourceList.h"
#include "Classes/data/MapResourceMstList.h"
#include "Classes/data/ResourceDownload.h"
#include "Classes/data/ResourceMstBase.h"
#include "Classes/data/ResourceMstList.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/data/files/CriFileLoader.h"
#include "Classes/data/files/CriUtilFileLoader.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/data/sound/VemraSoundPlayer.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/data/text/MessageState.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/net/GameResponseParser.h"
#include "Classes/net/HttpConnector.h"
#include "Classes/net/ServerTimeInfo.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/UrlSettings.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/UserState.h"
#include "Classes/net/requests/RequestData.h"
#include "Classes/ui/ConfirmScene.h"
#include "Classes/ui/ExternalLinks.h"
#include "Classes/ui/FooterTicker.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerNodeBuilders.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/LayoutBuilders.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/LayoutControl.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/NodeStatus.h"
#include "Classes/ui/NoticeScene.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/StringLabel.h"
#include "Classes/ui/StringLabelList.h"
#include "Classes/ui/SystemBar.h"
#include "Classes/ui/TouchObject.h"
#include "Classes/ui/UICacheTable.h"
#include "Classes/ui/UIFooter.h"
#include "Classes/ui/UIHeader.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/ParamList.h"
#include "Classes/util/ScreenDataHelpers.h"
#include "Classes/util/debug/UserDebugInfo.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCInteger.h"
#include "engine/CCSet.h"
#include "engine/CCString.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionManager.h"
#include "engine/actions/CCActionProperty.h"
#include "engine/layers_scenes/CCLayerColor.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "engine/touch_dispatcher/CCTouch.h"
#include "extensions/json/JsonValueReader.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include <vector>

using engine::CCArray;
using engine::CCNode;

namespace {
constexpr int kGameSceneCoverLayer = 75;
constexpr int kGameSceneCoverSettleFrames = 3;
constexpr float kGameSceneFirstPushDelay = 0.1f;
constexpr float kGameScenePopDelay = 0.08f;
int g_gameSceneBackgroundId = -1;

bool gameSceneRunsAction(CCNode* node)
{
    return node && node->getActionManager()->numberOfRunningActionsInTarget(node) > 0;
}

// Every slide-enabled work layer but the sub-header's moves between its place and x = the
// screen width + 100: in from there (easing out at 3.5), or out to there after `delay`.
void gameSceneSlideWorkLayers(int subHeaderLayer, bool inward, float delay)
{
    GameLayer* layers = GameLayer::shared();
    const float edgeX = static_cast<float>(getScreenWidth()) + 100.0f;
    for (int i = 2; i <= 69; ++i) {
        ScrlLayer* layer = layers->getLayer(i);
        if (i == subHeaderLayer || !layer->isSlideEnabled())
            continue;
        const engine::CCPoint at = layer->getOffsetPosition();
        const engine::CCPoint from = inward ? engine::CCPoint(edgeX, at.y) : at;
        const engine::CCPoint to = inward ? engine::CCPoint(0.0f, at.y) : engine::CCPoint(edgeX, at.y);
        layers->moveLayerFromTo(i, from, to, slideDuration(from, to) * 0.125f, delay, 0.0f, inward ? 3.5f : 1.0f);
    }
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
    // Resources whose earlier download failed verification are asked for again through the
    // running screen.
    CriFileInstaller::setResourceRequester([](ResourceMst* record) {
        if (auto* scene = dynamic_cast<GameScene*>(engine::CCDirector::sharedDirector()->getRunningScene()))
            scene->requestResourceDownload(record, true);
    });
    FileManager::setCpkLoadErrorHandler([](const std::string&) {
        showCpkLoadError(dynamic_cast<GameScene*>(engine::CCDirector::sharedDirector()->getRunningScene()));
    });
    BaseScene::onEnter();
    if (m_clearSceneParams)
        ParamList::shared()->removeAllObjects();
}

void GameScene::onSceneStart()
{
    m_workLayersSlid = false;
    if (m_initialized) {
        setupHeader();
        if (workLayersDisplaced()) {
            if (m_workLayerSlideFlg)
                slideInContentFromRight();
            playPushSlideIn();
        }
        refreshChromeOnReentry();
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
    if (m_workLayerSlideFlg) {
        m_fadeInEnabled = false;
        slideInContentFromRight();
    }
    playPushSlideIn();
    refreshHeaderAndFooter();
}

// The next scene comes in under an opaque black cover that fades out.
void GameScene::startCoverIn()
{
    m_fadeInEnabled = false;
    m_fadeInRunning = false;
    // Whatever a leaving scene left on the cover layer goes; the system bar stays uncovered.
    GameLayer::shared()->clearLayer(kGameSceneCoverLayer, true);
    // A scene that came in under the cover neither slides its content in nor out.
    m_workLayerSlideFlg = false;
    m_subHeaderSlideFlg = false;
    removeCover(m_coverInNode);
    engine::CCLayerColor* cover = engine::CCLayerColor::create(
        engine::ccc4(0, 0, 0, 255), static_cast<float>(getScreenWidth()), static_cast<float>(getUsableWinHeight()));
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
    gameSceneSlideWorkLayers(m_subHeaderLayer, false, m_slideDelay);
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
    if ((!m_pushPending || m_pushSlideEnable) && m_subHeaderSlideFlg)
        playSlideOutToLeft();
    for (unsigned int i = 0; i < m_actionNodes->count(); ++i)
        static_cast<CCNode*>(m_actionNodes->objectAtIndex(i))->stopAllActions();
}

void GameScene::releaseLayers()
{
    GameLayer::shared()->clearLayer(m_subHeaderLayer, true);
    m_heldTime = -1.0f;
    m_pressedButton.reset(nullptr);
    removeCover(m_coverOutNode);
    removeCover(m_coverInNode);
}

void GameScene::loadDownloadedMst()
{
    DownloadMstFileList* list = DownloadMstFileList::shared();
    if (m_mstDataWanted && list->hasPendingReload(false)) {
        if (!list->reloadAndCommit(false))
            showNotice(DownloadMstFileList::kMstLoadFailedCode, DownloadMstFileList::kMstLoadFailedMessage);
        m_mstLoadWanted = true;
    }
    m_mstDataWanted = false;
}

void GameScene::finishResourceDownload()
{
    if (m_resourcesWanted && m_resourceDownloadCount > 0) {
        DataMstManager::shared()->saveParentResourceVersion();
        // The announced version of each map resource fetched is now on the device: the next
        // announcement of the same version queues nothing.
        for (const auto& fetched : m_mapVersionsRequested)
            SaveData::shared()->setMapResourceVersion(fetched.first, fetched.second);
        DownloadResourceList::shared()->clear();
        m_resourceDownloadCount = 0;
    }
    m_mapVersionsRequested.clear();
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
    return routeTouchBegan(touch, event);
}

void GameScene::touchMoved(engine::CCTouch* touch, engine::CCEvent* event)
{
    if (isInputEnabled())
        routeTouchMoved(touch, event);
}

void GameScene::touchEnded(engine::CCTouch* touch, engine::CCEvent* event)
{
    if (isInputEnabled())
        routeTouchEnded(touch, event);
}

void GameScene::touchCancelled(engine::CCTouch* touch, engine::CCEvent* event)
{
    routeTouchCancelled(touch, event);
}

void GameScene::touchesBegan(engine::CCSet* touches, engine::CCEvent* event)
{
    if (isInputEnabled() && touches && touches->count() == 1)
        routeTouchBegan(static_cast<engine::CCTouch*>(touches->anyObject()), event);
    else if (isInputEnabled())
        onTouchesBegan(touches, event);
}

void GameScene::touchesMoved(engine::CCSet* touches, engine::CCEvent* event)
{
    if (isInputEnabled() && touches && touches->count() == 1)
        routeTouchMoved(static_cast<engine::CCTouch*>(touches->anyObject()), event);
    else if (isInputEnabled())
        onTouchesMoved(touches, event);
}

void GameScene::touchesEnded(engine::CCSet* touches, engine::CCEvent* event)
{
    if (isInputEnabled() && touches && touches->count() == 1)
        routeTouchEnded(static_cast<engine::CCTouch*>(touches->anyObject()), event);
    else if (isInputEnabled())
        onTouchesEnded(touches, event);
}

void GameScene::touchesCancelled(engine::CCSet* touches, engine::CCEvent* event)
{
    if (touches && touches->count() == 1)
        routeTouchCancelled(static_cast<engine::CCTouch*>(touches->anyObject()), event);
    else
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
    if (!acceptsPush(next))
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
        background->setPosition(engine::CCPoint(getScreenWidth() / 2.0f, getUsableWinHeight() / 2.0f + 18.0f));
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
    updateSystemBar();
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
    UserDebugInfo::shared();
    BmDataList::shared()->update(getDeltaTime());
    updateChrome();
    updateHeldButtonRepeat();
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
    // A breadcrumb of which notice opened where: its id only, since the text may come from
    // the server and carry player data.
    LogSink::write(getSceneName() + ": notice " + std::to_string(popupId));
    openNotice(popupId, textKey, false);
}

void GameScene::showCpkLoadError(GameScene* scene)
{
    if (scene)
        scene->showNotice(kRestartPopupId, "CPK_LOAD_ERROR");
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

namespace {
// The sub-header slides 424 points in a sixth of the straight travel time.
constexpr float kGameSceneSubHeaderTravel = 424.0f;
constexpr float kGameSceneSubHeaderSlideDuration = kGameSceneSubHeaderTravel * 0.002f / 6.0f;
// A held button swallows moves of less than this many points up or down.
constexpr float kGameSceneHeldMoveSlack = 20.0f;

// Moves the layer from `from` to `to` (both before the layer's screen offset), after `delay`,
// easing out at `rate`; any layer, slide-enabled or not.
void gameSceneSlideLayer(int index, const engine::CCPoint& from, const engine::CCPoint& to, float duration,
                         float delay, float rate)
{
    ScrlLayer* layer = GameLayer::shared()->getLayer(index);
    if (!layer)
        return;
    layer->stopAllActions();
    layer->setNodePosition(from);
    engine::CCFiniteTimeAction* move =
        engine::CCEaseOut::create(engine::CCMoveTo::create(duration, layer->toScreenPoint(to)), rate);
    layer->runAction(engine::CCSequence::create(engine::CCDelayTime::create(delay), move, nullptr));
}

engine::CCNode* gameSceneFindTouchObject(engine::CCNode* parent, const std::function<bool(engine::CCNode*)>& hits)
{
    engine::CCArray* children = parent ? parent->getChildren() : nullptr;
    if (!children)
        return nullptr;
    for (unsigned int i = 0; i < children->count(); ++i) {
        auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
        if (!child)
            break;
        if (child->getTag() == -1 || child->getTag() == 0) {
            if (engine::CCNode* found = gameSceneFindTouchObject(child, hits))
                return found;
        } else if (hits(child)) {
            return child;
        }
    }
    return nullptr;
}
} // namespace

void GameScene::startMstDownload()
{
    if (m_mstDataWanted && DownloadMstFileList::shared()->getFileCount(false) > 0)
        startMstFileDownloads(true);
}

int GameScene::startMstFileDownloads(bool showProgress)
{
    DownloadMstFileList* list = DownloadMstFileList::shared();
    DataMstManager* manager = DataMstManager::shared();
    int queued = 0;
    for (unsigned int i = 0; i < list->getFileCount(false); ++i) {
        DownloadMstFile* file = list->getFile(i, false);
        const std::string name = file ? file->getLocalFileName() : std::string();
        // A listing that reports every table (the title asks as if it had none) fetches only
        // what the device lacks: the file of that version is fetched once.
        if (name.empty() || !DownloadMstFile::isFileMissing(file))
            continue;
        std::string folder;
        manager->getMstServerDir(file->getKey(), folder);
        m_installer->addRequest(getWritableFilePath(name), getResourceBaseUrl() + folder + name, "", 0, 0, 0);
        ++queued;
    }
    m_installer->startInstall();
    m_mstDownloadWanted = showProgress;
    m_checkWanted = showProgress;
    return queued;
}

void GameScene::startResourceDownload()
{
    engine::CCDictionary* pending = DownloadResourceList::shared()->getPending();
    engine::CCDictionary* mapPending = DownloadResourceList::shared()->getMapPending();
    const unsigned int queued = (pending ? pending->count() : 0) + (mapPending ? mapPending->count() : 0);
    if (!m_resourcesWanted || queued == 0)
        return;
    m_resDownloadWanted = true;
    engine::CCArray* keys = pending ? pending->allKeys() : nullptr;
    for (unsigned int i = 0; keys && i < keys->count(); ++i) {
        const int id = static_cast<engine::CCInteger*>(keys->objectAtIndex(i))->getValue();
        ResourceMst* record = ResourceMstList::shared()->getResourceMst(id);
        if (record && requestResourceDownload(record, true))
            ++m_resourceDownloadCount;
    }
    // Map resources announced with a new version: their files by the map version table.
    engine::CCArray* mapKeys = mapPending ? mapPending->allKeys() : nullptr;
    for (unsigned int i = 0; mapKeys && i < mapKeys->count(); ++i) {
        const int id = static_cast<engine::CCInteger*>(mapKeys->objectAtIndex(i))->getValue();
        MapResourceMst* record = MapResourceMstList::shared()->getResourceMst(id);
        if (record && requestResourceDownload(record, true)) {
            ++m_resourceDownloadCount;
            auto* entry = static_cast<ResourceVersionMstBase*>(mapPending->objectForIntKey(id));
            m_mapVersionsRequested.emplace_back(id, entry->getVersion());
        }
    }
    if (m_resourceDownloadCount > 0) {
        m_installer->startInstall();
        m_resLoadWanted = true;
    }
}

bool GameScene::requestResourceDownload(ResourceMstBase* resource, bool skipIfPresent)
{
    ResourceFileChoice choice;
    if (!decideResourceDownload(resource, skipIfPresent, choice))
        return false;
    m_installer->addRequest(getResourceLocalPath(choice), getResourceRemoteUrl(choice), "", 0, resource->getId(), 0);
    return true;
}

bool GameScene::needsResourceDownload(ResourceMstBase* resource)
{
    if (!resource || !UserInfo::shared()->isTutorialRunning() || dynamic_cast<MapResourceMst*>(resource))
        return false;
    const std::vector<int>& tutorial = ResourceMstList::shared()->getGroupResourceIds("tuto");
    return std::find(tutorial.begin(), tutorial.end(), resource->getId()) == tutorial.end();
}

void GameScene::playPushSlideIn()
{
    ScrlLayer* layer = GameLayer::shared()->getLayer(m_subHeaderLayer);
    if (!m_subHeaderSlideFlg || !layer || !layer->isVisible() || layer->getChildrenCount() == 0)
        return;
    const float y = layer->getOffsetPosition().y;
    gameSceneSlideLayer(m_subHeaderLayer, engine::CCPoint(-kGameSceneSubHeaderTravel, y), engine::CCPoint(0.0f, y),
                        kGameSceneSubHeaderSlideDuration, 0.0f, 3.5f);
}

void GameScene::playSlideOutToLeft()
{
    ScrlLayer* layer = GameLayer::shared()->getLayer(m_subHeaderLayer);
    if (!layer || layer->getChildrenCount() == 0)
        return;
    const engine::CCPoint at = layer->getOffsetPosition();
    gameSceneSlideLayer(m_subHeaderLayer, at, engine::CCPoint(at.x - kGameSceneSubHeaderTravel, at.y),
                        kGameSceneSubHeaderSlideDuration, m_slideDelay, 1.0f);
}

void GameScene::slideInContentFromRight()
{
    gameSceneSlideWorkLayers(m_subHeaderLayer, true, 0.0f);
}

void GameScene::slideOutContentToRight()
{
    slideOutWorkLayers();
}

bool GameScene::workLayersDisplaced() const
{
    GameLayer* layers = GameLayer::shared();
    for (int i = 2; i <= 69; ++i) {
        ScrlLayer* layer = layers->getLayer(i);
        if (layer->isSlideEnabled() && layer->getOffsetPosition().x != 0.0f)
            return true;
    }
    return false;
}

void GameScene::popSceneWithCover()
{
    m_coverFade = true;
    popScene(true, true);
}

void GameScene::removeCoverRects()
{
    removeCover(m_coverOutNode);
    removeCover(m_coverInNode);
}

bool GameScene::isLayerAnimating(int layerIndex)
{
    return GameLayer::shared()->hasRunningActions(layerIndex);
}

bool GameScene::onLayerTouchBegan(engine::CCTouch* touch, engine::CCEvent* event, int layerIndex)
{
    return GameLayer::shared()->touchBeganOnLayer(touch, event, layerIndex);
}

bool GameScene::onLayerTouchMoved(engine::CCTouch* touch, engine::CCEvent* event, int layerIndex)
{
    if (isButtonHeld() && touch &&
        std::fabs(touch->getLocation().y - touch->getStartLocation().y) < kGameSceneHeldMoveSlack)
        return false;
    return GameLayer::shared()->touchMovedOnLayer(touch, event, layerIndex);
}

bool GameScene::onLayerTouchEnded(engine::CCTouch* touch, engine::CCEvent* event, int layerIndex)
{
    return GameLayer::shared()->touchEndedOnLayer(touch, event, layerIndex);
}

engine::CCNode* GameScene::findTouchObjectInLayer(int layerIndex, engine::CCTouch* touch)
{
    if (!touch)
        return nullptr;
    return gameSceneFindTouchObject(GameLayer::shared()->getLayer(layerIndex),
                                    [this, touch](CCNode* node) { return isTouchOnObject(node, touch); });
}

bool GameScene::isTouchOnObject(CCNode* node, engine::CCTouch* touch)
{
    CCNode* parent = node->getParent();
    if (!parent)
        return false;
    const engine::CCPoint point = parent->convertToNodeSpace(touch->getLocation());
    if (auto* area = dynamic_cast<TouchObject*>(node)) {
        const engine::CCPoint& origin = area->getPosition();
        return engine::CCRect(origin.x, origin.y, area->getWidth(), area->getHeight()).containsPoint(point);
    }
    return node->getBoundingBox().containsPoint(point);
}

void GameScene::resetLayerScroll(int layerIndex)
{
    InterfaceLayer::shared()->setDragEnabled(false);
    ScrlLayer* layer = GameLayer::shared()->getLayer(layerIndex);
    if (layer && layer->getScrollBar())
        layer->init();
}

// ---- Popups, notices, step changes and the common chrome ----

namespace {
GameScene::StorageLookup g_gameSceneStorage;
GameScene::TownExitHook g_gameSceneTownExit = nullptr;
// Whether the missing hook was reported since it was last set.
bool g_gameSceneStorageMissingLogged = false;
bool g_gameSceneTownExitMissingLogged = false;
constexpr int kGameSceneTownHomePopupId = -1996;
constexpr int kGameSceneTownExitSceneId = 10051;


// The popup id of a pending server message, by its code and kind.
int gameSceneServerMessagePopupId(const MessageState* message)
{
    if (message->getCode() == 3 || message->getKind() == 4)
        return -3999;
    switch (message->getKind()) {
    case 2: return -4000;
    case 3: return -3998;
    case 5: return -3996;
    case 8: return -3994;
    case 9: return -3993;
    case 10: return -3992;
    case 11: return const_cast<MessageState*>(message)->getSubKind() <= 5 ? -3997 : -3992;
    case 12: return -3990;
    case 13: return -3989;
    default: return 0;
    }
}

// Notice texts come from the server. They are parsed without recursion and refused above a
// size and a nesting depth, so that no text can exhaust the stack or the memory; a notice is
// a flat object of texts by language, far below both caps.
constexpr size_t kNoticeTextMaxBytes = 64 * 1024;
constexpr int kNoticeJsonMaxDepth = 16;

} // namespace

// The JSON object's member of the language, else "en", else empty; a text that is no JSON
// object is a message key. A text over the caps shows nothing.
std::string GameScene::noticeMessage(const std::string& text)
{
    if (text.size() > kNoticeTextMaxBytes) {
        LogSink::write("notice: text of " + std::to_string(text.size()) + " bytes refused");
        return std::string();
    }
    if (engine::extension::JsonValueReader::nestsDeeperThan(text.data(), text.size(), kNoticeJsonMaxDepth)) {
        LogSink::write("notice: text nests deeper than " + std::to_string(kNoticeJsonMaxDepth) + " levels; refused");
        return std::string();
    }
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject()) {
        const size_t first = text.find_first_not_of(" \t\r\n");
        if (first != std::string::npos && (text[first] == '{' || text[first] == '['))
            // The text may be private: only where it broke.
            LogSink::write("notice: text is no JSON object (error at offset " +
                           std::to_string(document.GetErrorOffset()) + "); shown as a message key");
        return TextManager::shared()->getText(text);
    }
    const engine::extension::JsonValueReader* reader = engine::extension::JsonValueReader::sharedJsonValueReader();
    const std::string language = LocalizationManager::shared()->getLanguageCode();
    std::string message = reader->getStringValue(document, language.c_str(), "");
    if (message.empty())
        message = reader->getStringValue(document, "en", "");
    return message;
}

void GameScene::setStorageLookup(const StorageLookup& lookup)
{
    g_gameSceneStorage = lookup;
    g_gameSceneStorageMissingLogged = false;
}

void GameScene::setTownExitHook(TownExitHook hook)
{
    g_gameSceneTownExit = hook;
    g_gameSceneTownExitMissingLogged = false;
}

void GameScene::dispatchPopupResult(GameScene* parent, int popupId, bool yes)
{
    if (!parent)
        return;
    if (popupId == kGameSceneTownHomePopupId && yes) {
        UserState* state = UserState::shared();
        if (!state->getTownEntered())
            return;
        parent->onLeaveMenu();
        if (g_gameSceneTownExit)
            g_gameSceneTownExit();
        else
            LogSink::writeOnce(g_gameSceneTownExitMissingLogged,
                               "GameScene: no town-exit hook installed; the town is left without its release");
        state->setTownEntered(false);
        parent->goToStepScene(kGameSceneTownExitSceneId, true, 0);
        return;
    }
    if (yes)
        parent->onConfirmYes(popupId);
    else
        parent->onConfirmNo(popupId);
}

namespace {
GameScene::RestartSceneCreator g_gameSceneRestartCreator = nullptr;
} // namespace

void GameScene::setRestartSceneCreator(RestartSceneCreator creator)
{
    g_gameSceneRestartCreator = creator;
}

void GameScene::dispatchNoticeClosed(GameScene* opener, int popupId)
{
    if (!opener)
        return;
    switch (popupId) {
    case kOpenLinkPopupId: {
        const std::string link = std::move(opener->m_serverMessageLink);
        opener->m_serverMessageLink.clear();
        if (isFullUrl(link))
            openUrl(link);
        return;
    }
    case kConnectErrorPopupId:
        if (opener->hasConnectionError())
            opener->m_connector->retry();
        if (CriFsInstallerPool::shared()->isFailed())
            opener->m_installer->retry();
        break;
    case kDropAccountAndQuitPopupId:
        SaveData::shared()->deleteAccountBackup();
        quitApplication(1);
        return;
    case kQuitPopupId:
    case kQuitSecondPopupId:
        quitApplication(1);
        return;
    case kCoverFadePopupId:
        opener->setCoverFade(true);
        return;
    case kDropAccountToTitlePopupId:
        SaveData::shared()->deleteAccountBackup();
        opener->changeSceneById(kTitleSceneId);
        return;
    case kTitleBackPopupId:
        opener->changeSceneById(kTitleSceneId);
        return;
    case kRestartPopupId:
    case kRestartVariantPopupId: {
        const bool variant = popupId == kRestartVariantPopupId;
        GameScene* next = g_gameSceneRestartCreator ? g_gameSceneRestartCreator(true, variant)
                                                    : createSceneById(kStartupSceneId);
        opener->changeScene(next, true);
        return;
    }
    default:
        break;
    }
    opener->onNoticeClosed(popupId);
}

bool GameScene::checkServerMessage()
{
    const bool noMessage = !showServerMessage();
    onServerMessageChecked(noMessage);
    return noMessage;
}

bool GameScene::showServerMessage()
{
    MessageState* message = MessageState::shared();
    if (!message->hasMessage())
        return false;
    const int popupId = gameSceneServerMessagePopupId(message);
    if (popupId == -3999)
        engine::CCDirector::sharedDirector()->setConnectionErrorShown(true);
    const std::string key = message->getMessageKey();
    // The second text of a link message is its address; it is gone from the message state
    // once the notice shows, so the scene keeps it for the notice's closing.
    m_serverMessageLink = popupId == kOpenLinkPopupId ? message->getTitle() : std::string();
    message->clear();
    openNotice(popupId, key, true);
    return true;
}

NoticeScene* GameScene::openNotice(int popupId, const std::string& text, bool disableBack)
{
    NoticeScene* notice = new NoticeScene();
    ConfirmSettings settings;
    settings.noLabel.clear();
    settings.message = noticeMessage(text);
    notice->setSettings(settings);
    notice->setOpener(this, popupId);
    notice->setBackDisabled(disableBack);
    if (disableBack)
        setHeaderButtonEnabled(true);
    pushScene(notice, false);
    return notice;
}

void GameScene::showNoticeText(const std::string& text, bool disableBack)
{
    openNotice(0, text, disableBack);
}

void GameScene::showConfirmPopup(int popupId, const std::string& title, const std::string& message,
                                 const std::string& yesLabel, const std::string& noLabel, bool mask, bool withNo,
                                 std::int64_t fontSizeAndAlignment, int flags)
{
    ConfirmSettings settings;
    settings.title = title;
    settings.message = message;
    if (!yesLabel.empty())
        settings.yesLabel = yesLabel;
    if (!withNo)
        settings.noLabel.clear();
    else if (!noLabel.empty())
        settings.noLabel = noLabel;
    settings.mask = mask;
    if (fontSizeAndAlignment != 0) {
        settings.fontSize = static_cast<std::int32_t>(fontSizeAndAlignment & 0xFFFFFFFF);
        settings.messageAlignment = static_cast<std::int32_t>(fontSizeAndAlignment >> 32);
    }
    settings.redYes = (flags & 0xFF) != 0;
    settings.noUsesDecideSound = ((flags >> 8) & 0xFF) != 0;
    openConfirmScene(popupId, settings);
}

ConfirmScene* GameScene::openConfirmScene(int popupId, const ConfirmSettings& settings)
{
    ConfirmScene* confirm = new ConfirmScene();
    confirm->setSettings(settings);
    confirm->setOpener(this, popupId);
    pushScene(confirm, false);
    setHeaderButtonEnabled(true);
    return confirm;
}

void GameScene::showYesNoPopup(int popupId, const std::string& message)
{
    showConfirmPopup(popupId, "", message, "", "", true, true, 0, 0);
}

namespace {
struct GameSceneStorageCheck {
    int kind;
    int subKind;
    std::function<int()> count;  // empty while the feature has not installed its count
    const char* titleKey;
    const char* messageKey;
    const char* noLabel;
};

// Without a capacity or a count nothing can be full: the check answers "not full" and the
// missing look-up is logged once.
bool gameSceneStorageFull(const GameSceneStorageCheck& check, bool adding)
{
    if (!g_gameSceneStorage.capacity || !check.count) {
        LogSink::writeOnce(g_gameSceneStorageMissingLogged,
                           "GameScene: no storage look-up installed; storage counts as not full");
        return false;
    }
    const int capacity = g_gameSceneStorage.capacity(check.kind, check.subKind);
    const int count = check.count();
    return adding ? count >= capacity : count > capacity;
}

std::function<int()> gameSceneCount(int (*f)())
{
    return f ? std::function<int()>(f) : std::function<int()>();
}
} // namespace

bool GameScene::checkUnitOverCap(int popupId, bool adding)
{
    const GameSceneStorageCheck unit{10, 0, gameSceneCount(g_gameSceneStorage.unitCount), "ERROR_UNIT_OVER_CAP",
                                     "ERROR_UNIT_OVER_MSG", "middlebutton_label_unit.png"};
    if (!gameSceneStorageFull(unit, adding))
        return false;
    TextManager* texts = TextManager::shared();
    showConfirmPopup(popupId, texts->getText(unit.titleKey), texts->getText(unit.messageKey),
                     "middlebutton_label_increase.png", unit.noLabel, true, true, 0, 0x100);
    return true;
}

bool GameScene::checkItemOverCap(int popupId, bool adding)
{
    int (*const slots)(int) = g_gameSceneStorage.itemSlotCount;
    auto slotCount = [slots](std::function<int()> count) { return slots ? count : std::function<int()>(); };
    const GameSceneStorageCheck checks[] = {
        {20, 1, slotCount([slots] { return slots(1); }), "ERROR_ITEM_OVER_CAP", "ERROR_ITEM_OVER_MSG",
         "middlebutton_label_item.png"},
        {20, 2, slotCount([slots] { return slots(2) + slots(3); }), "ERROR_MATERIAL_ITEM_OVER_CAP",
         "ERROR_MATERIAL_ITEM_OVER_MSG", "middlebutton_label_item.png"},
        {21, 0, gameSceneCount(g_gameSceneStorage.equipCount), "ERROR_EQUIP_ITEM_OVER_CAP",
         "ERROR_EQUIP_ITEM_OVER_MSG", "middlebutton_label_item.png"},
        {22, 0, gameSceneCount(g_gameSceneStorage.materiaCount), "ERROR_AC_OVER_CAP", "ERROR_AC_OVER_MSG",
         "middlebutton_label_item.png"},
    };
    for (const GameSceneStorageCheck& check : checks) {
        if (!gameSceneStorageFull(check, adding))
            continue;
        TextManager* texts = TextManager::shared();
        showConfirmPopup(popupId, texts->getText(check.titleKey), texts->getText(check.messageKey),
                         "middlebutton_label_increase.png", check.noLabel, true, true, 0, 0x100);
        return true;
    }
    return false;
}

void GameScene::setHeaderButtonEnabled(bool disabled)
{
    if (SpriteButton* back = getBackButton())
        back->setEnabled(!disabled);
}

void GameScene::setHeaderGrayed(bool grayed)
{
    setHeaderButtonEnabled(grayed);
    setSubHeaderTitleGray(grayed);
    if (StringLabel* label = dynamic_cast<StringLabel*>(getSubHeaderLabel()))
        label->setOpacity(grayed ? 96 : 255);
}

StepScene* GameScene::goToStepScene(int nextSceneId, bool clearLayers, int fallbackSceneId)
{
    StepScene* step = new StepScene();
    step->setClearLayersOnChange(clearLayers);
    step->setNextSceneId(nextSceneId);
    step->setErrorSceneId(fallbackSceneId);
    changeScene(step, clearLayers);
    return step;
}

StepScene* GameScene::goToStepSceneWithCover(int nextSceneId)
{
    StepScene* step = new StepScene();
    step->setNextSceneId(nextSceneId);
    step->setCoverOnChange(true);
    changeScene(step, false);
    return step;
}

StepScene* GameScene::changeSceneViaStep(GameScene* next, bool keepCovered)
{
    StepScene* step = new StepScene();
    step->setNextSceneObject(next);
    step->setKeepCovered(keepCovered);
    changeScene(step, false);
    return step;
}

StepScene* GameScene::changeSceneViaStepWithCover(GameScene* next, bool cover)
{
    StepScene* step = new StepScene();
    step->setClearLayersOnChange(true);
    step->setNextSceneObject(next);
    m_coverFade = cover;
    changeScene(step, true);
    return step;
}

namespace {
constexpr int kGameSceneFooterTags[UIFooter::kButtonCount] = {-1996, -1995, -1994, -1993, -1992, -1991};
const char* const kGameSceneHomeBgm = "wq003_mypage_normal1.acb";
} // namespace

void GameScene::updateHeader(bool withName)
{
    UIHeader::shared()->refresh(withName);
}

void GameScene::refreshFooter()
{
    if (!GameLayer::shared()->hasFooter())
        return;
    enableFooterButtons(m_enableFooter);
    UIFooter::shared()->refreshBadges([this] { loadLayout("layout/footer/layout_footer"); });
}

void GameScene::setupFooter()
{
    UIFooter::setSlidOut(false);
    if (GameLayer::shared()->hasFooter())
        refreshFooter();
    else
        createFooter();
}

void GameScene::createFooter()
{
    loadLayout("layout/footer/layout_footer");
    const int* t = kGameSceneFooterTags;
    UIFooter* footer = UIFooter::shared();
    footer->build(t[0], t[1], t[2], t[3], t[4], t[5]);
    for (int i = 0; i < UIFooter::kButtonCount; ++i)
        registerButton(footer->getButton(i), 0);
}

void GameScene::enableFooterButtons(bool enable)
{
    UIFooter* footer = UIFooter::shared();
    footer->setButtonsEnabled(enable);
    if (!enable)
        return;
    for (int i = 0; i < UIFooter::kButtonCount; ++i)
        registerButton(footer->getButton(i), 0);
}

void GameScene::setFooterEnabled(bool enable)
{
    m_enableFooter = enable;
    refreshFooter();
}

void GameScene::showFooterTicker()
{
    if (GameLayer::shared()->hasFooter())
        FooterTicker::shared()->start();
}

void GameScene::setTickerVisible(bool visible)
{
    FooterTicker::shared()->setVisible(visible);
}

void GameScene::clearHeaderAndFooter()
{
    releaseHeaderAndFooter();
    GameLayer::shared()->clearLayers(0, GameLayer::kLayerCount - 1, true);
}

void GameScene::releaseHeaderAndFooter()
{
    UIHeader::shared()->clear();
    UIFooter::shared()->clear();
    FooterTicker::shared()->releaseNodes();
}

bool GameScene::handleFooterMenu(SpriteButton* button)
{
    if (!button || !m_enableFooter || UIFooter::isSlidOut() || !GameLayer::shared()->hasFooter() || !m_initialized ||
        m_pushPending)
        return false;
    UIFooter* footer = UIFooter::shared();
    int slot = -1;
    for (int i = 0; i < UIFooter::kButtonCount && slot < 0; ++i)
        if (footer->getButton(i) == button)
            slot = i;
    if (slot < 0)
        return false;
    static const char* const badgeKeys[UIFooter::kButtonCount] = {
        nullptr, "FOOTER_MENU_UNIT", "FOOTER_MENU_ITEM", "FOOTER_MENU_SHOP", "FOOTER_MENU_SUMMONS",
        "FOOTER_MENU_FRIEND"};
    if (const char* key = badgeKeys[slot]) {
        const UIFooter::Sources& sources = UIFooter::sources();
        if (sources.isEventBadgeShown && sources.isEventBadgeShown(key)) {
            if (sources.markEventBadgeViewed)
                sources.markEventBadgeViewed(key);
            footer->updateEventBadge(key);
        }
    }
    static const int targets[UIFooter::kButtonCount] = {100, 200, 500, 800, 0, 400};
    UserState* state = UserState::shared();
    if (slot == 0)
        state->setOpenedFromTown(false);  // the keep-music flag: home plays its own music
    else if (slot == 1)
        setUnitReturnSceneId(100);
    else if (slot == 2)
        setItemReturnSceneId(100);
    else if (slot == 5)
        requestFriendRefresh();
    const bool homeUnderCover = slot == 0 && isCoverFadeIn();
    if (homeUnderCover)
        goToStepSceneWithCover(100);
    else if (slot == 4)
        changeSceneViaStepWithCover(createSceneById(706), false);
    else
        goToStepScene(targets[slot], true, 0);
    playDecideSe();
    onLeaveMenu();
    VemraSoundPlayer* sound = VemraSoundPlayer::shared();
    if (sound->getLastBgmName() != kGameSceneHomeBgm && !state->getOpenedFromTown())
        sound->playBgm(kGameSceneHomeBgm);
    resetAfterFooterMenu();
    if (!homeUnderCover) {
        GameLayer::shared()->clearLayer(1, true);
        resetCommonBackgroundId();
        showCommonBackground(0);
        UIHeader::slideIn(-1.0f);
        setupFooter();
        UIFooter::slideIn(-1.0f);
    }
    return true;
}

void GameScene::updateSystemBar()
{
    if (isSystemBarEnabled())
        SystemBar::shared()->refresh();
}

void GameScene::updateChrome()
{
    UIHeader::shared()->updateStamina();
    FooterTicker* ticker = FooterTicker::shared();
    if (GameLayer::shared()->hasFooter() && ticker->isScrollFinished())
        ticker->startScroll();
}

void GameScene::refreshHeaderAndFooter()
{
    updateHeader(m_enableHeader);
    refreshFooter();
}

void GameScene::refreshChromeOnReentry()
{
    refreshFooter();
    setHeaderButtonEnabled(false);
}

// Buttons and touch routing ----------------------------------------------------------------

namespace {
constexpr int kGameSceneOwnButtonLayer = 70;
constexpr float kGameSceneEdgeZone = 30.0f;
constexpr float kGameSceneRepeatFlash = 0.15f;

bool gameSceneLayerTakesTouches(int layerIndex)
{
    ScrlLayer* layer = GameLayer::shared()->getLayer(layerIndex);
    return layer && layer->isScrollEnabled() && layer->isVisible();
}
} // namespace

void GameScene::registerButton(SpriteButton* button, std::uint16_t userValue)
{
    if (!button)
        return;
    button->setUserValue(userValue);
    button->setTapEffectKind(SpriteButton::kEffectHidePressed);
    const int layerIndex = button->getLayerIndex();
    if (layerIndex > kGameSceneOwnButtonLayer) {
        if (!m_ownButtons.get())
            m_ownButtons.reset(CCArray::create());
        CCArray* own = m_ownButtons.get();
        for (unsigned int i = 0; i < own->count(); ++i) {
            auto* held = static_cast<SpriteButton*>(own->objectAtIndex(i));
            if (held->getButtonId() == button->getButtonId()) {
                own->replaceObjectAtIndex(i, button);
                return;
            }
        }
        own->addObject(button);
        return;
    }
    ScrlLayer::setButtonPriorityReader(&SpriteButton::touchPriorityOf);
    // Taken out and put back so that the list is ordered by the new priority.
    GameLayer::shared()->removeTouchObject(button, layerIndex);
    GameLayer::shared()->addTouchObject(button, layerIndex);
    if (std::find(m_buttonLayers.begin(), m_buttonLayers.end(), layerIndex) == m_buttonLayers.end())
        m_buttonLayers.push_back(layerIndex);
}

SpriteButton* GameScene::addSpriteButton(int layerIndex, int buttonId, CCNode* normal, CCNode* overlay,
                                         CCNode* highlight, CCNode* flash, int tag, float x, float y)
{
    SpriteButton* button = createSpriteButton(layerIndex, buttonId, 0, normal, overlay, highlight, flash, x, y);
    if (!button)
        return nullptr;
    button->attachToLayer();
    registerButton(button, static_cast<std::uint16_t>(tag));
    return button;
}

SpriteButton* GameScene::addLabeledSpriteButton(int layerIndex, int buttonId, CCNode* normal, CCNode* overlay,
                                                CCNode* highlight, CCNode* flash, int tag, float x, float y)
{
    return addSpriteButton(layerIndex, buttonId, normal, overlay, highlight, flash, tag, x, y);
}

bool GameScene::pressButtonAtTouch(engine::CCTouch* touch)
{
    if (m_pressedButton.get())
        cancelPressedButton();
    SpriteButton* hit = nullptr;
    for (int index : m_buttonLayers) {
        if (!gameSceneLayerTakesTouches(index))
            continue;
        hit = findTouchedButton(GameLayer::shared()->getLayer(index)->getButtons(), touch);
        if (hit)
            break;
    }
    if (!hit)
        hit = findTouchedButton(m_ownButtons.get(), touch);
    m_pressedButton.reset(hit);
    return hit != nullptr;
}

SpriteButton* GameScene::findTouchedButton(CCArray* buttons, engine::CCTouch* touch)
{
    if (!buttons || !touch)
        return nullptr;
    for (unsigned int i = 0; i < buttons->count(); ++i) {
        auto* button = dynamic_cast<SpriteButton*>(buttons->objectAtIndex(i));
        if (!button)
            break;
        if (!button->isEnabled() || !button->isVisible())
            continue;
        const int layerIndex = button->getLayerIndex();
        if (!isTouchInLayerView(touch, layerIndex) || !isTouchOnButton(button->getTouchArea(), layerIndex, touch))
            continue;
        button->showPressed();
        return button;
    }
    return nullptr;
}

bool GameScene::releaseButtonAtTouch(engine::CCTouch* touch, bool handled)
{
    SpriteButton* button = m_pressedButton.get();
    if (!button)
        return handled;
    if (handled) {
        cancelPressedButton();
        return handled;
    }
    // Held here so that a screen dropping the button inside its handler cannot free it.
    button->retain();
    bool tapped = false;
    const int layerIndex = button->getLayerIndex();
    if (isTouchInLayerView(touch, layerIndex) && isTouchOnButton(button->getTouchArea(), layerIndex, touch) &&
        button->isPressed()) {
        playButtonFeedback(button);
        if (!handleFooterMenu(button))
            onButtonPressed(button);
        tapped = true;
    } else {
        button->hidePressed();
    }
    if (m_pressedButton.get() == button)
        releasePressedButton();
    button->release();
    return tapped;
}

void GameScene::cancelPressedButtonOnMove(engine::CCTouch*, bool handled)
{
    if (handled && m_pressedButton.get())
        cancelPressedButton();
}

void GameScene::cancelPressedButton()
{
    if (SpriteButton* button = m_pressedButton.get())
        button->hidePressed();
    releasePressedButton();
}

void GameScene::releasePressedButton()
{
    m_pressedButton.reset(nullptr);
    m_heldTime = -1.0f;
}

bool GameScene::isButtonTapped(int buttonId, engine::CCTouch* touch)
{
    SpriteButton* button = m_pressedButton.get();
    if (!button || !button->isPressed() || button->getButtonId() != buttonId)
        return false;
    if (!isTouchOnButton(button->getTouchArea(), button->getLayerIndex(), touch))
        return false;
    playButtonFeedback(button);
    return true;
}

bool GameScene::isTouchOnButton(TouchObject* area, int layerIndex, engine::CCTouch* touch)
{
    if (!touch)
        return false;
    const engine::CCPoint& p = touch->getLocationInView();
    return isTouchObjectHitAt(area, layerIndex, p.x, p.y);
}

bool GameScene::isTouchObjectHitAt(TouchObject* object, int layerIndex, float x, float y)
{
    if (!object || m_settleFrames > 0 || m_nextScene || !object->isVisible())
        return false;
    float layerX = 0.0f;
    float layerY = 0.0f;
    if (layerIndex >= 0 && layerIndex < GameLayer::kLayerCount) {
        ScrlLayer* layer = GameLayer::shared()->getLayer(layerIndex);
        if (!layer->isScrollEnabled() || !layer->isVisible())
            return false;
        layerX = layer->getPositionX();
        layerY = layer->getPositionY();
    }
    return isPointInTouchObject(object, x, y, layerX, layerY, 0.0f, 0.0f);
}

bool GameScene::isTouchObjectHit(int tag, engine::CCTouch* touch, float dx, float dy)
{
    if (!touch)
        return false;
    int layerIndex = -1;
    auto* object = dynamic_cast<TouchObject*>(GameLayer::shared()->findNodeByTag(tag, &layerIndex));
    if (!object)
        return false;
    const engine::CCPoint& p = touch->getLocationInView();
    return isTouchObjectHitAt(object, layerIndex, p.x + dx, p.y + dy);
}

bool GameScene::isTouchObjectHitAtLast(TouchObject* object, int layerIndex)
{
    return isTouchObjectHitAt(object, layerIndex, m_lastTouchPoint.x, m_lastTouchPoint.y);
}

bool GameScene::isTouchInfoOnButton(TouchObject* area, int layerIndex, TouchInfo* record)
{
    if (!record)
        return false;
    const engine::CCPoint p = record->getLastPoint();
    return isTouchObjectHitAt(area, layerIndex, p.x, p.y);
}

TouchObject* GameScene::findHitTouchObject(int layerIndex, CCNode* container, engine::CCTouch* touch)
{
    if (!container || !touch || !container->getChildren())
        return nullptr;
    CCArray* children = container->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i) {
        auto* child = static_cast<CCNode*>(children->objectAtIndex(i));
        if (child->getTag() == -1 || child->getTag() == 0) {
            if (TouchObject* inner = findHitTouchObject(layerIndex, child, touch))
                return inner;
            continue;
        }
        auto* object = dynamic_cast<TouchObject*>(child);
        if (object && isTouchOnButton(object, layerIndex, touch))
            return object;
    }
    return nullptr;
}

void GameScene::playButtonSound(SpriteButton* button)
{
    const unsigned int id = button->playSound();
    if (id == 0)
        return;
    if (m_buttonSoundId != 0)
        AdxPlayer::stopPlayback(m_buttonSoundId);
    m_buttonSoundId = id;
}

void GameScene::playButtonFeedback(SpriteButton* button)
{
    if (!button)
        return;
    playButtonSound(button);
    button->playTapEffect();
}

void GameScene::playRepeatFeedback(SpriteButton* button)
{
    if (!button)
        return;
    playButtonSound(button);
    if (CCNode* flash = button->getFlashImage())
        flash->runAction(engine::CCSequence::create(engine::CCShow::create(),
                                                    engine::CCDelayTime::create(kGameSceneRepeatFlash),
                                                    engine::CCHide::create()));
}

bool GameScene::isEdgeSwipe(engine::CCTouch* touch)
{
    if (!touch)
        return false;
    const engine::CCPoint start = touch->getStartLocation();
    const engine::CCPoint now = touch->getLocation();
    const float height = static_cast<float>(static_cast<int>(engine::CCDirector::sharedDirector()->getWinSize().height));
    const bool fromEdge = start.y <= kGameSceneEdgeZone || start.y >= height - kGameSceneEdgeZone;
    return fromEdge && std::fabs(now.y - start.y) >= kGameSceneEdgeZone;
}

NodeStatus* GameScene::findNodeByTag(int tag)
{
    return GameLayer::shared()->findNodeStatusByTag(tag);
}

bool GameScene::cancelAndBack()
{
    cancelPressedButton();
    onBack();
    return true;
}

void GameScene::onTouchHold(TouchInfo* record)
{
    if (!isInputEnabled() || !record)
        return;
    SpriteButton* button = m_pressedButton.get();
    if (!button || !button->getUserFlag())
        return;
    if (isTouchInfoOnButton(button->getTouchArea(), button->getLayerIndex(), record)) {
        // Small moves do not turn a long-pressable press into a drag.
        record->setDragging(false);
        record->setEnded(false);
        return;
    }
    record->setEnded(true);
    cancelPressedButton();
}

void GameScene::onLongPress(TouchInfo* record)
{
    SpriteButton* button = m_pressedButton.get();
    if (button && button->getUserFlag()) {
        button->retain();
        playButtonFeedback(button);
        onButtonLongPressed(button);
        if (button->getUserFlag2() && m_pressedButton.get() == button)
            m_heldTime = 0.0f;
        else
            releasePressedButton();
        button->release();
    }
    onLongPressed(record);
}

bool GameScene::routeTouchBegan(engine::CCTouch* touch, engine::CCEvent* event)
{
    m_heldTime = -1.0f;
    m_lastTouchPoint = touch->getLocationInView();
    bool handled = false;
    try {
        handled = onTouchBegan(touch, event);
    } catch (const std::string& text) {
        handleException(text);
    }
    const bool pressed = pressButtonAtTouch(touch);
    return handled || pressed;
}

void GameScene::routeTouchMoved(engine::CCTouch* touch, engine::CCEvent* event)
{
    m_lastTouchPoint = touch->getLocationInView();
    bool used = false;
    try {
        used = onTouchMoved(touch, event);
    } catch (const std::string& text) {
        handleException(text);
    }
    cancelPressedButtonOnMove(touch, used);
}

bool GameScene::routeTouchEnded(engine::CCTouch* touch, engine::CCEvent* event)
{
    m_lastTouchPoint = touch->getLocationInView();
    if (m_heldTime >= 0.0f) {
        releasePressedButton();
        return true;
    }
    if (isEdgeSwipe(touch)) {
        cancelPressedButton();
        return false;
    }
    try {
        const bool handled = onTouchEnded(touch, event);
        return releaseButtonAtTouch(touch, handled) || handled;
    } catch (const std::string& text) {
        handleException(text);
    }
    cancelPressedButton();
    return false;
}

void GameScene::routeTouchCancelled(engine::CCTouch* touch, engine::CCEvent* event)
{
    cancelPressedButton();
    GameLayer* layers = GameLayer::shared();
    for (int i = 0; i < GameLayer::kLayerCount; ++i)
        layers->getLayer(i)->onTouchCancelled(touch);
    onTouchCancelled(touch, event);
}

void GameScene::updateHeldButtonRepeat()
{
    SpriteButton* button = m_pressedButton.get();
    if (!button || m_heldTime < 0.0f || !button->getUserFlag2() || !isInputEnabled())
        return;
    if (!isTouchObjectHitAtLast(button->getTouchArea(), button->getLayerIndex())) {
        releasePressedButton();
        return;
    }
    m_heldTime += getDeltaTime();
    button->retain();
    while (m_heldTime >= m_repeatInterval && m_pressedButton.get() == button) {
        m_heldTime -= m_repeatInterval;
        playRepeatFeedback(button);
        updatePressedButton(button);
    }
    button->release();
}

void clearParsedFileCache()
{
    CriFileLoader::clearCsvTables();
}

// ---- Layout tables, scene layouts and the sub-header ----

GameScene::OwnedDictionary::OwnedDictionary() : dict(new engine::CCDictionary()) {}

GameScene::OwnedDictionary::~OwnedDictionary()
{
    dict->release();
}

LayoutCacheList* GameScene::getLayoutCacheList() const
{
    return LayoutCacheList::shared();
}

namespace {
CriFileLoader* gameSceneLayoutLoader(CriFileLoader* loader)
{
    if (loader)
        return loader;
    FileManager::shared();
    return CriUtilFileLoader::shared();
}
} // namespace

void GameScene::loadLayout(const std::string& basePath, CriFileLoader* loader)
{
    loadLayoutWithOffset(getLayoutFileName(basePath), 0.0f, 0.0f, loader);
}

void GameScene::loadLayoutAt(const std::string& fileName, const std::string& anchorName, CriFileLoader* loader)
{
    float dx = 0.0f;
    float dy = 0.0f;
    if (const LayoutCache* anchor = getLayoutCacheList()->getObject(anchorName)) {
        dx = static_cast<float>(static_cast<int>(anchor->getX()));
        dy = static_cast<float>(static_cast<int>(anchor->getY()));
    }
    loadLayoutWithOffset(fileName, dx, dy, loader);
}

void GameScene::loadLayoutWithOffset(const std::string& fileName, float dx, float dy, CriFileLoader* loader)
{
    if (isSafeResourceName(fileName))
        addLayoutRows(gameSceneLayoutLoader(loader)->loadCsvTable(fileName), dx, dy);
    else
        LogSink::write("Refused layout table name: " + fileName);
    applyMainCanvas();
}

engine::CCSpriteBatchNode* GameScene::addSceneBatchNode(const std::string& name, const std::string& textureFile,
                                                        int layerIndex, int zOrder)
{
    if (auto* known = dynamic_cast<engine::CCSpriteBatchNode*>(getSceneBatchNodes()->objectForKey(name)))
        return known;
    if (!isSafeResourceName(textureFile))
        return nullptr;
    engine::CCSpriteBatchNode* batch = createBatchNodeWithLoader(textureFile, 1);
    if (!batch)
        return nullptr;
    GameLayer::shared()->addChildToLayer(layerIndex, zOrder, batch);
    getSceneBatchNodes()->setObjectForKey(batch, name);
    return batch;
}

void GameScene::addLayoutRows(engine::CCArray* rows, float dx, float dy)
{
    getLayoutCacheList()->addRows(rows, dx, dy, [this](LayoutControl* row) { addLayoutControl(row); });
}

LayoutCache* GameScene::applyMainCanvas()
{
    LayoutCache* canvas = getLayoutCacheList()->getObject("main_canvas");
    m_canvasX = canvas ? static_cast<int>(canvas->getX()) : 0;
    m_canvasY = canvas ? static_cast<int>(canvas->getY()) : 0;
    return canvas;
}

bool GameScene::loadSceneLayoutXml(const std::string& fileName, bool fromPackedFiles)
{
    if (!isSafeResourceName(fileName)) {
        LogSink::write("Refused scene layout name: " + fileName);
        return false;
    }
    std::vector<unsigned char> bytes;
    if (fromPackedFiles) {
        std::size_t size = 0;
        unsigned char* data = gameSceneLayoutLoader(nullptr)->loadFile(fileName, &size);
        if (!data)
            return false;
        bytes.assign(data, data + size);
        CriFileLoader::freeBuffer(data);
    } else {
        engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
        const std::string fullPath = files->fullPathForFilename(fileName.c_str());
        if (!files->isPathInsideRoots(fullPath) || files->readFileData(fullPath.c_str(), bytes) != engine::platform::ReadStatus::Ok)
            return false;
    }
    return applySceneLayoutXml(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool GameScene::applySceneLayoutXml(const char* data, std::size_t size)
{
    return SceneLayoutXml::apply(*this, data, size);
}

void GameScene::readSceneElement(const tinyxml2::XMLElement* element)
{
    SceneLayoutXml::readSceneElement(*this, element);
}

void GameScene::readSubHeaderElement(const tinyxml2::XMLElement* element)
{
    SceneLayoutXml::readSubHeaderElement(*this, element);
}

void GameScene::readLayoutChildElement(const tinyxml2::XMLElement* element, engine::CCDictionary* context)
{
    SceneLayoutXml::readLayoutChildElement(*this, element, context);
}

void GameScene::setObjectForCompositeKey(const std::string& first, const std::string& second, engine::CCObject* object)
{
    const std::string key = first + "_" + second;
    if (object)
        m_sceneLayoutNodes.dict->setObjectForKey(object, key);  // replaces an older entry
    else
        m_sceneLayoutNodes.dict->removeObjectForKey(key);
}

engine::CCNode* GameScene::getLayoutNode(const std::string& groupName, const std::string& layoutName) const
{
    return dynamic_cast<engine::CCNode*>(m_sceneLayoutNodes.dict->objectForKey(groupName + "_" + layoutName));
}

namespace {
constexpr float kGameSceneSubHeaderLayoutY = 151.0f;
constexpr int kGameSceneSubHeaderFontSize = 24;
int g_gameSceneLastSubHeaderLayer = -1;

// How far an override moves the sub-header's parts: to put the back button's entry at y.
float gameSceneSubHeaderShift(const LayoutCache* back, float y)
{
    return (y != kGameSceneSubHeaderLayoutY && back) ? y - back->getY() : 0.0f;
}

// A sprite of a common sheet frame in the batch, left for a button to place.
engine::CCNode* gameSceneCommonImage(engine::CCSpriteBatchNode* batch, const char* frame)
{
    return addSpriteFromFrame(batch, frame, 0, engine::CCPoint(0, 1), 0, 0, -1, -1);
}
} // namespace

int GameScene::getLastSubHeaderLayer()
{
    return g_gameSceneLastSubHeaderLayer;
}

StringLabelList* GameScene::createQuestSubHeader(const std::string& title, int layerIndex, int backButtonId,
                                                 int showBack, int backDisabled, float yOverride)
{
    GameLayer::shared()->clearLayer(layerIndex, true);
    loadLayout("layout/header/layout_header");
    FileManager* files = FileManager::shared();
    files->addSpriteFramesWithTexture("image/ui/common/common.plist", files->loadTexture("image/ui/common/common.png"));
    files->addSpriteFramesWithTexture("image/ui/quest/quest.plist", files->loadTexture("image/ui/quest/quest.png"));
    engine::CCSpriteBatchNode* questBatch = LayoutCacheUtil::getBatchNodeWithLoader(
        "image/ui/quest/quest.png", CriUtilFileLoader::shared(), layerIndex, 0, 0);
    engine::CCSpriteBatchNode* commonBatch =
        getOrCreateBatchNode("image/ui/common/common.png", "subheader_batch", layerIndex, 0, 0);

    LayoutCacheList* list = getLayoutCacheList();
    const LayoutCache* plate = list->getObject("sub_header");
    const LayoutCache* back = list->getObject("sub_header_back_btn");
    const LayoutCache* box = list->getObject("sub_header_label");
    const float shift = gameSceneSubHeaderShift(back, yOverride);
    if (plate && questBatch)
        m_subHeaderTitle.reset(addSpriteFromFrame(questBatch, "locationnamebg.png", 0, engine::CCPoint(0, 1),
                                                plate->getX(), plate->getY() + shift, -1, -1));
    m_backButton.reset(nullptr);
    if (showBack && back && commonBatch) {
        SpriteButton* button = addLabeledSpriteButton(
            layerIndex, backButtonId, gameSceneCommonImage(commonBatch, "button_middle1.png"),
            gameSceneCommonImage(commonBatch, "middlebutton_label_return.png"),
            gameSceneCommonImage(commonBatch, "button_middle2.png"),
            gameSceneCommonImage(commonBatch, "middlebutton_label_return.png"), 0, std::trunc(back->getX()),
            std::trunc(shift != 0.0f ? yOverride : back->getY()));
        if (button && backDisabled)
            button->setEnabled(false);
        m_backButton.reset(button);
    }
    StringLabelList* label = nullptr;
    if (box) {
        // Without the back button the title is centred over its room and the label box together.
        const bool leftAligned = showBack || !back;
        const float x = leftAligned ? box->getX() : back->getX();
        const float width = leftAligned ? box->getWidth() : box->getWidth() + box->getX() - back->getX();
        const char* font = LocalizationManager::shared()->getFontName();
        label = createStringLabelWithFont(layerIndex, title, font ? font : "", engine::ccColor3B{255, 255, 255},
                                          leftAligned ? 4 : 5, kGameSceneSubHeaderFontSize, 0, 1, std::trunc(x),
                                          std::trunc(box->getY() + shift), std::trunc(width), box->getHeight(), 0,
                                          1);
    }
    m_subHeaderLabel.reset(label);
    g_gameSceneLastSubHeaderLayer = layerIndex;
    return label;
}

void GameScene::createSubHeader(const std::string& title, int layerIndex, int backButtonId, bool withBack, bool greyed,
                                float x, float y)
{
    (void)x;
    loadLayout("layout/header/layout_header");
    FileManager::shared()->addSpriteFrames("image/ui/common/common.plist", "image/ui/common/common.png");
    createSubHeaderTitle(layerIndex);
    m_backButton.reset(nullptr);
    if (withBack)
        createBackButton(layerIndex, backButtonId);
    createSubHeaderLabel(title, layerIndex);
    // Another y moves the back button there; plate and label keep their distance to it.
    const float shift = gameSceneSubHeaderShift(getLayoutCacheList()->getObject("sub_header_back_btn"), y);
    if (auto* plate = dynamic_cast<GameSprite*>(m_subHeaderTitle.get()))
        plate->setPositionY(plate->getPositionY() + shift);
    if (auto* label = dynamic_cast<StringLabel*>(m_subHeaderLabel.get()))
        label->setPositionByAlignment(label->getX(), label->getY() + shift);
    if (SpriteButton* back = m_backButton.get()) {
        if (shift != 0.0f)
            back->setButtonPosition(back->getX(), y);
        back->setEnabled(!greyed);
    }
    setSubHeaderTitleGray(greyed);
}

void GameScene::createSubHeaderTitle(int layerIndex)
{
    const LayoutCache* plate = getLayoutCacheList()->getObject("sub_header");
    m_subHeaderTitle.reset(plate ? addSpriteAt(plate->getImageName(), layerIndex, 1, plate->getX(), plate->getY())
                               : nullptr);
}

void GameScene::createSubHeaderLabel(const std::string& text, int layerIndex)
{
    const LayoutCache* box = getLayoutCacheList()->getObject("sub_header_label");
    if (!box) {
        m_subHeaderLabel.reset(nullptr);
        return;
    }
    const char* font = LocalizationManager::shared()->getFontName();
    const engine::CCPoint centre = box->getAlignedPoint(5);
    m_subHeaderLabel.reset(addStringLabelWithFont(layerIndex, text, font ? font : "", engine::ccColor3B{255, 255, 255},
                                                5, kGameSceneSubHeaderFontSize, 0, centre.x, centre.y));
}

void GameScene::setSubHeaderTitleGray(bool gray)
{
    for (engine::CCNode* part : {m_subHeaderTitle.get(), m_subHeaderLabel.get()}) {
        if (!part)
            continue;
        if (gray)
            grayOutNode(part);
        else
            restoreNodeColor(part);
    }
}

StringLabel* GameScene::getOrCreateCachedLabel(int layerIndex, const std::string& groupKey, const std::string& labelKey,
                                               const std::string& text, const engine::ccColor3B& color, int alignment,
                                               int fontSize)
{
    UICacheTable* table = UICacheTable::shared();
    auto* label = dynamic_cast<StringLabel*>(table->getEntry(groupKey, UICache::kLabels, labelKey));
    if (!label) {
        label = StringLabel::create("", color, alignment, StringLabel::getCurrentFontName(), fontSize, 0, 0, 0, 0);
        table->setEntry(groupKey, UICache::kLabels, labelKey, label);
        GameLayer::shared()->addToLayer(layerIndex, label->getZOrder(), label);
    }
    label->setColor(color);
    label->setString(text.c_str());
    label->setPositionByAlignment(label->getX(), label->getY());
    return label;
}

SpriteButton* GameScene::createBackButton(int layerIndex, int buttonId)
{
    const LayoutCache* entry = getLayoutCacheList()->getObject("sub_header_back_btn");
    engine::CCSpriteBatchNode* batch = LayoutCacheUtil::getBatchNodeWithLoader(
        "image/ui/common/common.png", CriUtilFileLoader::shared(), layerIndex, 2, 0);
    if (!entry || !batch)
        return nullptr;
    SpriteButton* button = addLabeledSpriteButton(
        layerIndex, buttonId, gameSceneCommonImage(batch, "button_middle1.png"),
        gameSceneCommonImage(batch, "middlebutton_label_return.png"), gameSceneCommonImage(batch, "button_middle2.png"),
        gameSceneCommonImage(batch, "middlebutton_label_return.png"), 0, entry->getX(), entry->getY());
    m_backButton.reset(button);
    return button;
}

SpriteButton* GameScene::addLayoutButton(int layerIndex, engine::CCNode* parent, int idOffset, bool enabled,
                                         const std::string& normalKey, const std::string& pressedKey,
                                         const std::string& labelKey)
{
    GameSprite* normal = addSpriteFromLayoutKey(normalKey, parent, 0);
    if (!normal)
        return nullptr;
    GameSprite* pressed = addSpriteFromLayoutKey(pressedKey, parent, 0);
    GameSprite* label = labelKey.empty() ? nullptr : addSpriteFromLayoutKey(labelKey, parent, 0);
    SpriteButton* button = addLabeledSpriteButton(layerIndex, idOffset + getButtonIdBase() + 1, normal, label, pressed,
                                                  nullptr, 0, normal->getPositionX(), normal->getPositionY());
    if (button)
        button->setEnabled(enabled);
    return button;
}

bool bindResourceCpk(const std::string& group)
{
    if (group.empty() || group.find('/') != std::string::npos || group.find("..") != std::string::npos) {
        LogSink::write("Refused resource group name: " + group);
        return false;
    }
    FileManager::shared()->bindCpkGroup(group);
    return FileManager::shared()->checkCpkBind();
}

engine::CCArray* loadCsvTableByName(const std::string& fileName)
{
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    const std::string fullPath = files->fullPathForFilename(fileName.c_str());
    if (!files->isPathInsideRoots(fullPath))
        return engine::CCArray::create();
    return CriFileLoader::loadCsvTableFromFile(fullPath);
}

BaseScene* GameScene::createDownloadScene()
{
    return new DownloadScene(nullptr);
}

// Scene resources, footer-menu jumps and the values they leave for other screens ------------

namespace {
GameScene::FooterMenuResets g_gameSceneFooterMenuResets;
bool g_gameSceneFriendRefresh = false;
int g_gameSceneUnitReturnSceneId = 100;
int g_gameSceneItemReturnSceneId = 100;

bool gameSceneLiesUnderResources(engine::CCObject* record)
{
    std::string path;
    if (auto* resource = dynamic_cast<ResourceMstBase*>(record))
        path = resource->getSubFolder() + "/" + resource->getFileName();
    else if (auto* text = dynamic_cast<engine::CCString*>(record))
        path = text->getCString();
    return path.find("resources") != std::string::npos;
}
} // namespace

void GameScene::releaseSceneResources()
{
    CCArray* resources = m_loadedResources.get();
    if (!resources)
        return;
    bool underResources = false;
    for (unsigned int i = 0; i < resources->count() && !underResources; ++i)
        underResources = gameSceneLiesUnderResources(resources->objectAtIndex(i));
    resources->removeAllObjects();
    m_loadedResources.reset(nullptr);
    if (underResources)
        unbindAllArchives();
}

void GameScene::setLoadedResources(CCArray* resources)
{
    m_loadedResources.reset(resources);
}

void GameScene::setFooterMenuResets(const FooterMenuResets& resets)
{
    g_gameSceneFooterMenuResets = resets;
}

void GameScene::resetModeStateForFooterMenu()
{
    const FooterMenuResets& resets = g_gameSceneFooterMenuResets;
    if (resets.homeState)
        resets.homeState();
    if (resets.rankingBattle)
        resets.rankingBattle();
    if (resets.gachaLists && !UserInfo::shared()->isTutorialRunning())
        resets.gachaLists();
    if (resets.colosseum)
        resets.colosseum();
    if (resets.equipmentGrowth)
        resets.equipmentGrowth();
}

void GameScene::requestFriendRefresh()
{
    g_gameSceneFriendRefresh = true;
}

bool GameScene::isFriendRefreshRequested()
{
    return g_gameSceneFriendRefresh;
}

void GameScene::clearFriendRefreshRequest()
{
    g_gameSceneFriendRefresh = false;
}

void GameScene::setUnitReturnSceneId(int sceneId)
{
    g_gameSceneUnitReturnSceneId = sceneId;
}

int GameScene::getUnitReturnSceneId()
{
    return g_gameSceneUnitReturnSceneId;
}

void GameScene::setItemReturnSceneId(int sceneId)
{
    g_gameSceneItemReturnSceneId = sceneId;
}

int GameScene::getItemReturnSceneId()
{
    return g_gameSceneItemReturnSceneId;
}

// ---- List screens' helpers: layout buttons, content slides and the stored selection ----

SpriteButton* GameScene::addLayoutButtonOnContentLayer(int k, engine::CCNode* parent, int idOffset, bool enabled,
                                                       const std::string& normalKey, const std::string& pressedKey,
                                                       const std::string& labelKey)
{
    return addLayoutButton(getLayerIndex(k), parent, idOffset, enabled, normalKey, pressedKey, labelKey);
}

SpriteButton* GameScene::addSingleImageLayoutButton(int layerIndex, engine::CCNode* parent, int idOffset, bool enabled,
                                                    const std::string& normalKey, int dx, int dy)
{
    const LayoutCache* entry = getLayoutCacheList()->getObject(normalKey);
    if (!entry)
        return nullptr;
    const float x = entry->getX() + static_cast<float>(dx);
    const float y = entry->getY() + static_cast<float>(dy);
    GameSprite* normal = addSpriteFromFrame(parent, entry->getImageName(), 0, engine::CCPoint(0, 1), x, y,
                                            entry->getWidth(), entry->getHeight());
    if (!normal)
        return nullptr;
    SpriteButton* button =
        addLabeledSpriteButton(layerIndex, idOffset + getButtonIdBase() + 1, normal, nullptr, nullptr, nullptr, 0, x, y);
    if (button)
        button->setEnabled(enabled);
    return button;
}

void GameScene::slideContentInFromLeft()
{
    const float width = engine::CCDirector::sharedDirector()->getWinSize().width;
    GameLayer::shared()->moveLayerFromTo(getLayerIndex(14), engine::CCPoint(-width, 0), engine::CCPoint(0, 0), 0.3f, 0,
                                         0, 1.0f);
}

void GameScene::storeSelectionIfAccepted(int a, int b, int c)
{
    if (checkSelection(a, b, c))
        return;
    m_storedSelection[0] = a;
    m_storedSelection[1] = b;
    m_storedSelection[2] = c;
}

// ---- Buttons of sprite frames at layout entries ----

SpriteButton* GameScene::addFrameButtonOfParts(int layerIndex, int buttonId, const std::string& layoutKey,
                                               const FrameButtonParts& parts)
{
    const LayoutCache* entry = getLayoutCacheList()->getObject(layoutKey);
    if (!entry || !parts.batch)
        return nullptr;
    const engine::CCPoint anchor(0, 1);
    const float x = entry->getX();
    const float y = entry->getY() - parts.dy;
    const float width = parts.stretched ? entry->getWidth() : -1.0f;
    const float height = parts.stretched ? entry->getHeight() : -1.0f;
    GameSprite* normal = addSpriteFromFrame(parts.batch, parts.normalFrame, 0, anchor, x, y, width, height);
    if (!normal)
        return nullptr;
    GameSprite* pressed = addSpriteFromFrame(parts.batch, parts.pressedFrame, 0, anchor, x, y, width, height);
    GameSprite* overlay = nullptr;
    GameSprite* flash = nullptr;
    if (!parts.labelFrame.empty() && parts.labelBatch) {
        overlay = addSpriteFromFrame(parts.labelBatch, parts.labelFrame, 0, anchor, x, y, -1, -1);
        flash = addSpriteFromFrame(parts.labelBatch, parts.labelFrame, 0, anchor, x, y, -1, -1);
    }
    return addLabeledSpriteButton(layerIndex, buttonId, normal, overlay, pressed, flash, 0, x, y);
}

SpriteButton* GameScene::addFrameButtonAtLayout(engine::CCSpriteBatchNode* batch, int layerIndex, int buttonId,
                                                const std::string& layoutKey, const std::string& normalFrame,
                                                const std::string& pressedFrame)
{
    return addFrameButtonOfParts(layerIndex, buttonId, layoutKey,
                                 FrameButtonParts{batch, nullptr, normalFrame, pressedFrame, "", false, 0.0f});
}

SpriteButton* GameScene::addNumberedFrameButton(engine::CCSpriteBatchNode* batch, int layerIndex, int buttonId,
                                                const std::string& layoutKey, const std::string& prefix)
{
    return addFrameButtonAtLayout(batch, layerIndex, buttonId, layoutKey, prefix + "1.png", prefix + "2.png");
}

SpriteButton* GameScene::addLabeledNumberedFrameButton(engine::CCSpriteBatchNode* batch,
                                                       engine::CCSpriteBatchNode* labelBatch, int layerIndex,
                                                       int buttonId, const std::string& layoutKey,
                                                       const std::string& prefix, const std::string& labelFrame)
{
    return addLabeledFrameButton(batch, labelBatch, layerIndex, buttonId, layoutKey, labelFrame, prefix + "1.png",
                                 prefix + "2.png");
}

SpriteButton* GameScene::addStretchedFrameButton(engine::CCSpriteBatchNode* batch, int layerIndex, int buttonId,
                                                 const std::string& layoutKey, const std::string& normalFrame,
                                                 const std::string& pressedFrame)
{
    return addFrameButtonOfParts(layerIndex, buttonId + getButtonIdBase() + 1, layoutKey,
                                 FrameButtonParts{batch, nullptr, normalFrame, pressedFrame, "", true, 0.0f});
}

SpriteButton* GameScene::addLabeledFrameButton(engine::CCSpriteBatchNode* batch,
                                               engine::CCSpriteBatchNode* labelBatch, int layerIndex, int buttonId,
                                               const std::string& layoutKey, const std::string& labelFrame,
                                               const std::string& normalFrame, const std::string& pressedFrame)
{
    return addFrameButtonOfParts(layerIndex, buttonId, layoutKey,
                                 FrameButtonParts{batch, labelBatch, normalFrame, pressedFrame, labelFrame, false, 0.0f});
}

SpriteButton* GameScene::addLabeledFrameButtonInRow(engine::CCSpriteBatchNode* batch,
                                                    engine::CCSpriteBatchNode* labelBatch, int layerIndex,
                                                    int buttonId, const std::string& layoutKey,
                                                    const std::string& labelFrame, const std::string& normalFrame,
                                                    const std::string& pressedFrame, float dy)
{
    // A screen of four rows or more lays each row past the third 40 points lower.
    const float rowShift = m_layoutRowCount >= 4 ? static_cast<float>(m_layoutRowCount - 3) * 40.0f : 0.0f;
    return addFrameButtonOfParts(
        layerIndex, buttonId, layoutKey,
        FrameButtonParts{batch, labelBatch, normalFrame, pressedFrame, labelFrame, false, dy - rowShift});
}

bool GameScene::isTouchInMenuArea(engine::CCTouch* touch) const
{
    const LayoutCache* entry = getLayoutCacheList()->getObject("menu_area");
    if (!entry || !touch)
        return false;
    const engine::CCPoint position = getTouchPosition(touch);
    const engine::CCPoint tablePoint(position.x, static_cast<float>(getWinHeight()) - position.y);
    return entry->getRect().containsPoint(tablePoint);
}

// ---- Header, layer and request helpers of the screens ----

namespace {
int g_gameSceneHeaderLayer = -1;
} // namespace

void GameScene::createHeader(const std::string& title, int layerIndex, int backButtonId, bool withBack, bool greyed,
                             float x, float y)
{
    GameLayer::shared()->clearLayer(layerIndex, true);
    createSubHeader(title, layerIndex, backButtonId, withBack, greyed, x, y);
    g_gameSceneHeaderLayer = layerIndex;
}

int GameScene::getHeaderLayer()
{
    return g_gameSceneHeaderLayer;
}

void GameScene::removeLayerNode(const std::string& name)
{
    GameLayer::shared()->removeNamedNode(name);
}

std::string GameScene::formatText(const std::string& key, int value)
{
    return TextManager::shared()->formatText(key, value);
}

bool GameScene::hasConnectionError() const
{
    return m_connector && m_connector->getCurrent() && m_connector->hasError();
}

std::string getMissionName(int missionId)
{
    return TextManager::shared()->getSubText("MST_MISSION_NAME_" + std::to_string(missionId));
}

std::int64_t getRemainingSeconds(std::int64_t endTime)
{
    return endTime - getServerTime();
}

void GameScene::addLayoutRowsAndCanvas(engine::CCArray* rows)
{
    addLayoutRows(rows, 0.0f, 0.0f);
    applyMainCanvas();
}

void GameScene::answerAndClose()
{
    dispatchPopupResult(m_answerTarget, m_answerPopupId, false);
    popScene(false, true);
}

void GameScene::resetSelectionAndClose()
{
    m_selectionFlags[0] = false;
    m_selectionFlags[1] = false;
    popScene(false, true);
}

bool GameScene::checkAppVersionUp()
{
    if (!AppVersionInfo::shared()->isUpdateRequired())
        return false;
    changeScene(new AppVersionupScene(), false);
    return true;
}

namespace {
GameScene::PictureTutorialCreator& gameScenePictureTutorialCreator()
{
    static GameScene::PictureTutorialCreator creator = nullptr;
    return creator;
}
constexpr int kGameScenePictureTutorialDimLayer = 76;
} // namespace

void GameScene::setPictureTutorialCreator(PictureTutorialCreator creator)
{
    gameScenePictureTutorialCreator() = creator;
}

BaseScene* GameScene::showPictureTutorial(engine::CCObject* record, int page)
{
    // A change already on its way would drop the push and leave the window dimmed.
    if (isPushPending() || getNextScene())
        return nullptr;
    PictureTutorialCreator creator = gameScenePictureTutorialCreator();
    BaseScene* tutorial = record && creator ? creator(record, page) : nullptr;
    if (!tutorial)
        return nullptr;
    addDimRect(kGameScenePictureTutorialDimLayer, 0, 0.0f, 0.0f, static_cast<float>(getWindowWidth()),
               static_cast<float>(getUsableWinHeight()));
    pushScene(tutorial, false);
    releasePressedButton();
    return tutorial;
}

GameScene::AttachedRecord* GameScene::AttachedRecord::create()
{
    auto* record = new AttachedRecord();
    record->autorelease();
    return record;
}

void GameScene::finishAttachedAndPop()
{
    AttachedRecord* record = m_attachedRecord.get();
    if (!record)
        return;
    record->setDone(true);
    popScene(false, true);
}
