#include "Classes/app/GameScene.h"

#include "Classes/app/LocalizationManager.h"
#include "Classes/app/SceneFactory.h"
#include "Classes/app/SceneLayoutXml.h"
#include "Classes/data/files/CriUtilFileLoader.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/data/sound/VemraSoundPlayer.h"
#include "Classes/net/GameResponseParser.h"
#include "Classes/net/HttpConnector.h"
#include "Classes/net/UrlSettings.h"
#include "Classes/net/requests/RequestData.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerNodeBuilders.h"
#include "Classes/ui/LayoutBuilders.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/LayoutControl.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/StringLabel.h"
#include "Classes/ui/StringLabelList.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/UICacheTable.h"
#include "Classes/util/LayerUtils.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/ParamList.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCString.h"
#include "engine/CCSet.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionManager.h"
#include "engine/actions/CCActionProperty.h"
#include "engine/layers_scenes/CCLayerColor.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "engine/touch_dispatcher/CCTouch.h"

#include <cmath>
#include <vector>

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

// ---- Layout tables, scene layouts and the sub-header ----

GameScene::OwnedDictionary::OwnedDictionary() : dict(new engine::CCDictionary()) {}

GameScene::OwnedDictionary::~OwnedDictionary()
{
    dict->release();
}

GameScene::RetainedNode::~RetainedNode()
{
    set(nullptr);
}

void GameScene::RetainedNode::set(engine::CCNode* next)
{
    if (next)
        next->retain();
    if (node)
        node->release();
    node = next;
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

void GameScene::addLayoutRows(engine::CCArray* rows, float dx, float dy)
{
    if (!rows)
        return;
    LayoutCacheList* list = getLayoutCacheList();
    const unsigned int count = rows->count();
    for (unsigned int i = 0; i < count; ++i) {
        auto* line = dynamic_cast<engine::CCString*>(rows->objectAtIndex(i));
        if (!line)
            continue;
        auto* row = new LayoutControl();
        row->parse(line->getCString());
        if (row->hasName()) {
            addLayoutControl(row);
            row->setX(std::trunc(dx + row->getX()));
            row->setY(std::trunc(dy + row->getY()));
            list->addEntry(*row);
        }
        row->release();
    }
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
    m_sceneLayoutNodes.dict->removeObjectForKey(key);
    if (object)
        m_sceneLayoutNodes.dict->setObjectForKey(object, key);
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
} // namespace

int GameScene::getLastSubHeaderLayer()
{
    return g_gameSceneLastSubHeaderLayer;
}

StringLabelList* GameScene::createQuestSubHeader(const std::string& title, int layerIndex, int backButtonId,
                                                 int showBack, int backDisabled, float yOverride)
{
    (void)backButtonId;
    (void)backDisabled;
    GameLayer::shared()->clearLayer(layerIndex, true);
    loadLayout("layout/header/layout_header");
    FileManager* files = FileManager::shared();
    files->addSpriteFramesWithTexture("image/ui/common/common.plist", files->loadTexture("image/ui/common/common.png"));
    files->addSpriteFramesWithTexture("image/ui/quest/quest.plist", files->loadTexture("image/ui/quest/quest.png"));
    engine::CCSpriteBatchNode* questBatch = LayoutCacheUtil::getBatchNodeWithLoader(
        "image/ui/quest/quest.png", CriUtilFileLoader::shared(), layerIndex, 0, 0);
    getOrCreateBatchNode("image/ui/common/common.png", "subheader_batch", layerIndex, 0, 0);

    LayoutCacheList* list = getLayoutCacheList();
    const LayoutCache* plate = list->getObject("sub_header");
    const LayoutCache* back = list->getObject("sub_header_back_btn");
    const LayoutCache* box = list->getObject("sub_header_label");
    const float shift = gameSceneSubHeaderShift(back, yOverride);
    if (plate && questBatch)
        m_subHeaderTitle.set(addSpriteFromFrame(questBatch, "locationnamebg.png", 0, engine::CCPoint(0, 1),
                                                plate->getX(), plate->getY() + shift, -1, -1));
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
    m_subHeaderLabel.set(label);
    g_gameSceneLastSubHeaderLayer = layerIndex;
    return label;
}

void GameScene::createSubHeader(const std::string& title, int layerIndex, int backButtonId, bool withBack, bool greyed,
                                float x, float y)
{
    (void)backButtonId;
    (void)withBack;
    (void)x;
    loadLayout("layout/header/layout_header");
    FileManager::shared()->addSpriteFrames("image/ui/common/common.plist", "image/ui/common/common.png");
    createSubHeaderTitle(layerIndex);
    createSubHeaderLabel(title, layerIndex);
    // Another y moves the back button there; plate and label keep their distance to it.
    const float shift = gameSceneSubHeaderShift(getLayoutCacheList()->getObject("sub_header_back_btn"), y);
    if (auto* plate = dynamic_cast<GameSprite*>(m_subHeaderTitle.node))
        plate->setPositionY(plate->getPositionY() + shift);
    if (auto* label = dynamic_cast<StringLabel*>(m_subHeaderLabel.node))
        label->setPositionByAlignment(label->getX(), label->getY() + shift);
    setSubHeaderTitleGray(greyed);
}

void GameScene::createSubHeaderTitle(int layerIndex)
{
    const LayoutCache* plate = getLayoutCacheList()->getObject("sub_header");
    m_subHeaderTitle.set(plate ? addSpriteAt(plate->getImageName(), layerIndex, 1, plate->getX(), plate->getY())
                               : nullptr);
}

void GameScene::createSubHeaderLabel(const std::string& text, int layerIndex)
{
    const LayoutCache* box = getLayoutCacheList()->getObject("sub_header_label");
    if (!box) {
        m_subHeaderLabel.set(nullptr);
        return;
    }
    const char* font = LocalizationManager::shared()->getFontName();
    const engine::CCPoint centre = box->getAlignedPoint(5);
    m_subHeaderLabel.set(addStringLabelWithFont(layerIndex, text, font ? font : "", engine::ccColor3B{255, 255, 255},
                                                5, kGameSceneSubHeaderFontSize, 0, centre.x, centre.y));
}

void GameScene::setSubHeaderTitleGray(bool gray)
{
    for (engine::CCNode* part : {m_subHeaderTitle.node, m_subHeaderLabel.node}) {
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
