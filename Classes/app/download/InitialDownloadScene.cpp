#include "Classes/app/download/InitialDownloadScene.h"

#include "Classes/app/EdgeAnimeList.h"
#include "Classes/app/download/DownloadScene.h"
#include "Classes/data/CriFileInstaller.h"
#include "Classes/data/CriFsInstallerPool.h"
#include "Classes/data/DownloadSupport.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/data/sound/VemraSoundPlayer.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/BitmapLabelUtil.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/LayoutBuilders.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/SS5PlayerList.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/util/text/ConvertHelpers.h"

#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionManager.h"
#include "engine/actions/CCActionProperty.h"

#include <cmath>

namespace {
constexpr int kInitialDownloadPercentFont = 15;
constexpr int kInitialDownloadBarZOrder = 12;
constexpr int kInitialDownloadTextZOrder = 13;
constexpr int kInitialDownloadLogoZOrder = 11;
// The two notice lines: centred in their entries, white, at the entry's font size (this size
// when the entry gives none).
constexpr int kInitialDownloadNoticeFont = 22;
const engine::ccColor3B kInitialDownloadNoticeColour{255, 255, 255};
// The characters' places, z-orders, scales and first run.
constexpr float kInitialDownloadCharacterX = 710.0f;
constexpr float kInitialDownloadCharacterY[] = {588.0f, 528.0f, 488.0f};
constexpr int kInitialDownloadCharacterZ[] = {6, 5, 4};
constexpr float kInitialDownloadCharacterScale[] = {1.1f, 0.95f, 0.85f};
constexpr float kInitialDownloadCharacterRun[] = {-350.0f, -450.0f, -560.0f};
// The exit run: delays before each character leaves, then 1.5 s over 800 points.
constexpr float kInitialDownloadExitDelay[] = {0.8f, 1.0f, 2.0f};
constexpr float kInitialDownloadExitSeconds = 1.5f;
constexpr float kInitialDownloadExitDistance = -800.0f;
}  // namespace

InitialDownloadScene::InitialDownloadScene()
{
    m_enableHeader = false;
    m_enableFooter = false;
}

InitialDownloadScene::~InitialDownloadScene()
{
    if (m_progressBar)
        m_progressBar->release();
    if (m_percentText)
        m_percentText->release();
    for (EdgeAnime*& character : m_characters) {
        if (character)
            character->release();
        character = nullptr;
    }
    if (m_loadingRunner)
        m_loadingRunner->release();
    if (m_layout)
        m_layout->release();
}

std::string InitialDownloadScene::percentText(int total, int done)
{
    return std::to_string(static_cast<int>(calcPercentage(static_cast<float>(total), static_cast<float>(done)))) + "%";
}

void InitialDownloadScene::loadSceneResources()
{
    m_resLoadWanted = false;
    if (!m_layout) {
        m_layout = LayoutCacheList::create();
        m_layout->retain();
    }
    m_layout->addTable(getLayoutFileName(kScreenLayout));
    // The common table is placed at the screen layout's logo offset.
    float dx = 0.0f;
    float dy = 0.0f;
    if (const LayoutCache* anchor = m_layout->getObject("download_logo_offset")) {
        dx = std::trunc(anchor->getX());
        dy = std::trunc(anchor->getY());
    }
    m_layout->addTable(kLayoutTable, dx, dy);
    FileManager::shared()->addSpriteFrames("image/ui/loading/loading.plist", "image/ui/loading/loading.png");
}

void InitialDownloadScene::initialize()
{
    GameLayer* layers = GameLayer::shared();
    layers->clearLayer(kLayer, true);
    layers->addFillRect("InitialDownloadScene", kFillLayer, engine::ccc3(0, 0, 0), 0, 255, 0.0f, 0.0f,
                        static_cast<float>(getScreenWidth()), static_cast<float>(getUsableWinHeight()));
    setFadeIn(false);
    if (m_mode == 7)
        m_installer->takeOverPoolInstalls();
    if (m_mode == 1 || m_mode == 7) {
        startDownloadAnimation();
        VemraSoundPlayer::shared()->playBundledBgm(kTitleMusic);
    } else if (m_mode == 2) {
        startLoadingAnimation();
    }
    m_total = static_cast<int>(m_installer->getPrimaryList().size());
    m_shown = m_installer->finishedCount();
    if (m_showProgress)
        buildProgress();
}

void InitialDownloadScene::buildProgress()
{
    engine::CCNode* layer = GameLayer::shared()->getLayer(kLayer);
    LayoutCacheList::createSpriteAtLayoutPoint(m_layout, layer, "download_bar_base", "loading_gaugebg.png", 0, 0,
                                               kInitialDownloadBarZOrder - 1, 1.0f);
    m_progressBar = LayoutCacheList::addGaugeSprite(m_layout, layer, "download_bar_gauge", "loading_bar.png", 0, 0,
                                                    kInitialDownloadBarZOrder,
                                                    calcPercentage(static_cast<float>(m_total), static_cast<float>(m_shown)));
    if (m_progressBar)
        m_progressBar->retain();
    LayoutCacheList::createSpriteAtLayoutPoint(m_layout, layer, "download_bar_frame", "loading_gauge.png", 0, 0,
                                               kInitialDownloadBarZOrder + 1, 1.0f);
    const struct {
        const char* entry;
        const char* textKey;
    } notices[] = {{"download_label_01", "INITIAL_DOWNLOAD_NOTICE1"}, {"download_label_02", "INITIAL_DOWNLOAD_NOTICE2"}};
    for (const auto& notice : notices) {
        const LayoutCache* box = m_layout ? m_layout->getObject(notice.entry) : nullptr;
        if (!box)
            continue;
        const int size = box->getFontSize() > 0 ? box->getFontSize() : kInitialDownloadNoticeFont;
        createStringLabelWithFont(kLayer, TextManager::shared()->getText(notice.textKey),
                                  LocalizationManager::shared()->getFontName(), kInitialDownloadNoticeColour, 5, size,
                                  kInitialDownloadTextZOrder, 1, box->getX(), box->getY(), box->getWidth(),
                                  box->getHeight(), 0, 0);
    }
    const LayoutCache* count = m_layout ? m_layout->getObject("download_count") : nullptr;
    m_percentText = createNumberLabel(kInitialDownloadPercentFont, kLayer, percentText(m_total, m_shown),
                                      engine::CCPoint(0.0f, 1.0f), kInitialDownloadTextZOrder,
                                      count ? count->getX() : 0.0f, count ? count->getY() : 0.0f, 1.0f);
    if (m_percentText)
        m_percentText->retain();
}

void InitialDownloadScene::startDownloadAnimation()
{
    m_showProgress = true;
    SS5PlayerList* players = SS5PlayerList::shared();
    const std::string project =
        players->loadResource("loading_animation", "spritestudio/loading_animation/loading_animation.ssbp");
    players->createPlayer(project, "back/anime", kLayer, 320.0f, 408.0f, 0, 0, 0);
    players->createPlayer(project, "front/anime", kLayer, 320.0f, 408.0f, 10, 0, 0);
    engine::CCNode* layer = GameLayer::shared()->getLayer(kLayer);
    for (int i = 0; i < kCharacterCount; ++i) {
        EdgeAnime* character = createLoadingRunnerAnime();
        character->retain();
        m_characters[i] = character;
        // Each character runs on a node of its own, which the run actions move.
        engine::CCNode* node = engine::CCNode::create();
        node->setPosition(engine::CCPoint(kInitialDownloadCharacterX, kInitialDownloadCharacterY[i]));
        layer->addChild(node, kInitialDownloadCharacterZ[i]);
        character->setParentNode(node);
        character->setScale(kInitialDownloadCharacterScale[i]);
        EdgeAnimeList::shared()->add(character);
        character->runAction(engine::CCSequence::create(
            engine::CCDelayTime::create(1.0f),
            engine::CCMoveBy::create(10.0f, engine::CCPoint(kInitialDownloadCharacterRun[i], 0.0f))));
    }
    for (const char* entry : {"download_logo", "download_under", "download_txt"}) {
        const LayoutCache* placed = m_layout ? m_layout->getObject(entry) : nullptr;
        if (placed)
            LayoutCacheList::createSpriteAtLayoutPoint(m_layout, layer, entry, placed->getImageName(), 0, 0,
                                                       kInitialDownloadLogoZOrder, 1.0f);
    }
}

void InitialDownloadScene::addDimRect()
{
    GameLayer::shared()->addDimRect("InitialDownloadScene", kDimLayer, 0, 0.0f, 0.0f,
                                    static_cast<float>(getScreenWidth()), static_cast<float>(getScreenHeight()));
}

void InitialDownloadScene::startLoadingAnimation()
{
    addDimRect();
    SS5PlayerList* players = SS5PlayerList::shared();
    const std::string project =
        players->loadResource("common_animation", "spritestudio/common_animation/common_animation.ssbp");
    players->createPlayer(project, "common_loading/anime", kLayer, static_cast<float>(getScreenWidth() / 2),
                          static_cast<float>(getScreenHeight() / 2), 9, 0, 0);
    m_loadingRunner = createLoadingRunnerAnime();
    m_loadingRunner->retain();
    showLoadingRunner(m_loadingRunner);
}

void InitialDownloadScene::runCharactersOut()
{
    int last = -1;
    for (int i = 0; i < kCharacterCount; ++i)
        if (m_characters[i])
            last = i;
    if (last < 0) {
        onCharactersOut();
        return;
    }
    for (int i = 0; i <= last; ++i) {
        if (!m_characters[i])
            continue;
        engine::CCNode* node = m_characters[i]->getParentNode();
        node->stopAllActions();
        engine::CCFiniteTimeAction* run =
            engine::CCMoveBy::create(kInitialDownloadExitSeconds, engine::CCPoint(kInitialDownloadExitDistance, 0.0f));
        if (i == last)
            node->runAction(engine::CCSequence::create(
                engine::CCDelayTime::create(kInitialDownloadExitDelay[i]), run,
                engine::CCCallFunc::create(this, callfunc_selector(InitialDownloadScene::onCharactersOut))));
        else
            node->runAction(engine::CCSequence::create(engine::CCDelayTime::create(kInitialDownloadExitDelay[i]), run));
    }
}

void InitialDownloadScene::onCharactersOut()
{
    m_finished = true;
    VemraSoundPlayer::shared()->fadeOutBgm(3000);
}

void InitialDownloadScene::updateEvent()
{
    if (m_parentScene)
        m_parentScene->updateEvent();
    if (m_finished) {
        if (m_closing)
            return;
        if (m_closeCountdown > 0) {
            --m_closeCountdown;
            return;
        }
        m_closing = true;
        if (m_parentScene)
            m_parentScene->releaseSceneResources();
        popScene(false, true);
        return;
    }
    bool error = CriFsInstallerPool::shared()->isFailed();
    if (isInstallerProgressing()) {
        m_stallTime = 0.0f;
    } else {
        m_stallTime += getDeltaTime();
        if (m_stallTime >= kStallSeconds) {
            m_stallTime = 0.0f;
            error = true;
        }
    }
    if (error) {
        GameLayer::shared()->removeAllFillRects();
        DownloadScene::showInstallErrorNotice(this);
        return;
    }
    const bool done = m_installer->getState() == CriFileInstaller::kDone;
    if (done && !m_completionSeen) {
        m_completionSeen = true;
        m_closeCountdown = kCloseFrames;
        if (m_mode == 1)
            runCharactersOut();
        else
            m_finished = true;
    }
    if (!m_showProgress)
        return;
    const int finished = done ? m_total : m_installer->finishedCount();
    if (finished != m_shown) {
        m_shown = finished;
        if (m_percentText)
            m_percentText->setString(percentText(m_total, finished));
    }
    if (m_progressBar)
        m_progressBar->setScaleX(calcPercentage(static_cast<float>(m_total), static_cast<float>(finished)) / 100.0f);
}

bool InitialDownloadScene::isInstallerProgressing() const
{
    for (const auto& installer : CriFsInstallerPool::shared()->getInstallers()) {
        if (installer->getSecondary() || installer->getState() == CriFsInstaller::kFinished)
            continue;
        if (installer->hasAdvanced())
            return true;
    }
    return false;
}

void InitialDownloadScene::onNoticeClosed(int popupId)
{
    if (m_mode == 2)
        addDimRect();
    if (popupId == DownloadScene::kConnectErrorPopupId)
        GameLayer::shared()->setLayerVisible(kLayer, true);
}

void InitialDownloadScene::onSceneStart()
{
    GameScene::onSceneStart();
    if (!m_initialized) {
        setScreenSleepAllowed(false);
        SS5PlayerList::shared()->removeAllPlayers();
        EdgeAnimeList::shared()->removeAll();
    }
    GameLayer::shared()->setLayerVisible(kLayer, true);
    if (m_mode == 2 || m_mode == 6)
        addDimRect();
}

void InitialDownloadScene::releaseLayers()
{
    GameScene::releaseLayers();
    setScreenSleepAllowed(true);
    GameLayer* layers = GameLayer::shared();
    if (m_mode == 1 || m_mode == 3) {
        for (EdgeAnime* character : m_characters)
            if (character && character->getParentNode())
                character->getParentNode()->removeFromParentAndCleanup(true);
    } else {
        layers->removeAllFillRects();
    }
    SS5PlayerList::shared()->removeAllPlayers();
    EdgeAnimeList::shared()->removeAll();
    layers->clearLayer(kLayer, true);
    layers->clearLayer(kFillLayer, true);
}
