#include "Classes/home/LoginScene.h"

#include "Classes/app/EdgeAnimeList.h"
#include "Classes/app/download/BkgdDownloadNoticeScene.h"
#include "Classes/app/download/InitialDownloadScene.h"
#include "Classes/data/BackgroundDownloader.h"
#include "Classes/data/CriFileInstaller.h"
#include "Classes/data/DataMstManager.h"
#include "Classes/data/DefineMst.h"
#include "Classes/data/DownloadMstFileList.h"
#include "Classes/data/DownloadResourceList.h"
#include "Classes/data/ResourceMstList.h"
#include "Classes/data/mst/DiamondMstList.h"
#include "Classes/data/mst/FunctionMst.h"
#include "Classes/data/mst/FunctionMstList.h"
#include "Classes/data/sound/VemraSoundPlayer.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/gacha/GachaBannerDownloader.h"
#include "Classes/home/CreateUserScene.h"
#include "Classes/home/LoginResumeRoutes.h"
#include "Classes/home/RoutineHomeUpdateRequest.h"
#include "Classes/home/zvHomeMarqueeInfoRequest.h"
#include "Classes/mission/GetReinforcementInfoRequest.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/UserSwitchInfo.h"
#include "Classes/net/UserTeamInfo.h"
#include "Classes/net/VemraAnalytics.h"
#include "Classes/net/requests/GetUserInfoRequest.h"
#include "Classes/net/requests/RequestData.h"
#include "Classes/net/requests/UpdateSwitchInfoRequest.h"
#include "Classes/shop/PaymentUtil.h"
#include "Classes/shop/ProductPriceTable.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/SS5Player.h"
#include "Classes/ui/SS5PlayerList.h"
#include "Classes/ui/UICacheTable.h"
#include "Classes/util/debug/DebugLog.h"
#include "Classes/data/DownloadMstFile.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"
#include "platform/idle_timer/IdleTimer.h"
#include "platform/offer_wall/OfferWall.h"

#include <vector>

namespace {

constexpr const char* kLoginLoadingProject = "spritestudio/common_animation/common_animation.ssbp";
constexpr const char* kLoginLoadingAnimation = "common_loading/anime";
// The time limit given to the banner downloads the login starts.
constexpr float kBannerDownloadSeconds = 60.0f;

// The titles and messages of the resume questions by popup id.
struct LoginQuestion {
    int popupId;
    const char* title;
    const char* message;
};
const LoginQuestion kLoginQuestions[] = {
    {1, "RESTART_MISSION_CONFIRM_TITLE", "RESTART_MISSION_CONFIRM_TEXT"},
    {3, "ZV_CONFIRM_RUNNING_MISSION_TITLE", "ZV_CONFIRM_RUNNING_MISSION_MSG"},
    {4, "ZV_CONFIRM_NO_MISSION_TITLE", "ZV_CONFIRM_NO_MISSION_MSG"},
    {5, "ZV_CONFIRM_NO_TOWN_TITLE", "ZV_CONFIRM_NO_TOWN_MSG"},
    {6, "ZV_CONFIRM_NO_RUNNING_MISSION_TITLE", "ZV_CONFIRM_NO_RUNNING_MISSION_MSG"},
};

bool loginTutorialGachaOff()
{
    return UserSwitchInfo::shared()->isSwitchOff(DefineMst::shared()->getInt("TUTORIAL_GACHA_SWITCH_ID"));
}

}  // namespace

LoginScene::LoginScene()
    : m_requestedResources(new engine::CCDictionary()), m_requestQueue(new engine::CCArray())
{
    ::platform::IdleTimer::shared().setDisabled(true);
    UICacheTable::shared()->clear();
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->removeAllSpriteFrames();
    engine::CCTextureCache::sharedTextureCache()->removeUnusedTextures();
}

LoginScene::~LoginScene()
{
    m_requestQueue->release();
    hideLoading();
    releaseOwnedPlayer(m_loadingAnimation);
    m_requestedResources->release();
    ::platform::IdleTimer::shared().setDisabled(false);
}

void LoginScene::onSceneStart()
{
    GameScene::onSceneStart();
    if (!isInitialized())
        GameLayer::shared()->clearAllLayers();
}

void LoginScene::initialize()
{
    if (checkAppVersionUp())
        return;
    // One observer of the payment queue for the rest of the process.
    static PaymentUtil* payment = nullptr;
    if (!payment) {
        payment = new PaymentUtil();
        payment->addObjsever();
    }
    payment->checkIncompleteTransactions();
#ifndef NDEBUG
    DebugLog::shared();
#endif
}

void LoginScene::releaseLayers()
{
    GameScene::releaseLayers();
    GameLayer* layers = GameLayer::shared();
    layers->clearLayer(kLoadingLayer, true);
    layers->clearAllLayers();
}

void LoginScene::appendRequest(RequestData* request)
{
    if (!request) return;
    m_requestQueue->addObject(request);
    request->release();
}

void LoginScene::sendNextRequest()
{
    if (m_requestQueue->count() == 0) return;
    auto* head = static_cast<RequestData*>(m_requestQueue->objectAtIndex(0));
    // The queue keeps its reference until the answer is handled; the connection takes its own.
    head->retain();
    sendLoginRequest(head);
}

unsigned int LoginScene::getQueuedRequestCount() const
{
    return m_requestQueue->count();
}

void LoginScene::sendInitialRequest()
{
    setUseConnectScene(true);
    if (UserInfo::shared()->hasUserId()) {
        appendRequest(new GetUserInfoRequest());
        appendRequest(new GetReinforcementInfoRequest());
        sendNextRequest();
        setState(0);
    } else {
        checkFirstDownloads();
    }
    appendRequest(new zvHomeMarqueeInfoRequest());
    m_countdown = kWaitFrames;
}

void LoginScene::pushDownloadScreen(int mode)
{
    InitialDownloadScene* download = new InitialDownloadScene();
    download->setMode(mode, true);
    download->setParentScene(this);
    pushScene(download, false);
}

void LoginScene::checkFirstDownloads()
{
    DownloadMstFileList* list = DownloadMstFileList::shared();
    if (loginTutorialGachaOff()) {
        engine::CCArray* missing = DataMstManager::shared()->collectMissingFiles();
        engine::CCArray* tutorial = ResourceMstList::shared()->getGroupResources("TUTO", &isResourceMissing);
        setState(1);
        if (missing->count() == 0 && tutorial->count() == 0)
            return;
        BackgroundDownloader* downloader = BackgroundDownloader::shared();
        downloader->queueMstFiles(missing, false, false);
        downloader->queueResources(tutorial, false);
        downloader->kick();
        if (downloader->isBusy())
            pushDownloadScreen(2);
        return;
    }
    setState(2);
    m_resourcesWanted = true;
    engine::CCArray* missing = DataMstManager::shared()->collectMissingFiles();
    for (unsigned int i = 0; i < missing->count(); ++i) {
        auto* file = static_cast<DownloadMstFile*>(missing->objectAtIndex(i));
        if (!list->contains(file->getKey(), false)) list->addFile(file->getKey(), file->getNewVersion(), 0, false);
    }
    if (startMstFileDownloads(true) > 0 && hasPendingInstalls())
        pushDownloadScreen(2);
}

void LoginScene::finishFirstDownloads()
{
    if (hasPendingInstalls() || BackgroundDownloader::shared()->isBusy())
        return;
    if (engine::CCDirector::sharedDirector()->getRunningScene() != this)
        return;
    setState(3);
    m_countdown = kWaitFrames;
    DownloadMstFileList::shared()->commitDownloads(false);
    DownloadMstFileList::shared()->clear(false);
}

void LoginScene::showLoading()
{
    if (!m_loadingRunner) {
        if (EdgeAnime* runner = createLoadingRunnerAnime()) {
            runner->retain();
            m_loadingRunner = runner;
            showLoadingRunner(runner);
        }
    }
    if (m_loadingAnimation) {
        m_loadingAnimation->setVisible(true);
        return;
    }
    // One try: content without the animation leaves the running creature alone, and the
    // loader is not asked again every frame of the wait.
    if (m_loadingAnimationTried)
        return;
    m_loadingAnimationTried = true;
    SS5PlayerList* players = SS5PlayerList::shared();
    const std::string project = players->ensureResource(kLoginLoadingProject);
    m_loadingAnimation = players->createPlayer(project, kLoginLoadingAnimation, kLoadingLayer,
                                               static_cast<float>(getScreenWidth()) / 2.0f,
                                               static_cast<float>(getUsableWinHeight()) / 2.0f, 9, 0, 0);
    if (m_loadingAnimation) m_loadingAnimation->retain();
}

void LoginScene::hideLoading()
{
    if (m_loadingRunner) {
        hideLoadingRunner(m_loadingRunner);
        m_loadingRunner->release();
        m_loadingRunner = nullptr;
    }
    if (m_loadingAnimation) m_loadingAnimation->setVisible(false);
}

bool LoginScene::isResumePending() const
{
    return LoginResumeRoutes::anyPending();
}

void LoginScene::loadMasterData()
{
    if (!isResumePending() && UserInfo::shared()->hasUserId()) {
        RoutineHomeUpdateRequest::setAnswered(false);
        sendLoginRequest(new RoutineHomeUpdateRequest(1));
    }
    if (DataMstManager::shared()->loadAll()) {
        setState(5);
        return;
    }
    hideLoading();
    showNotice(kMstLoadFailedNotice, "MST_LOAD_FAILED");
}

void LoginScene::offerBackgroundDownload()
{
    hideLoading();
    BackgroundDownloader* downloader = BackgroundDownloader::shared();
    // Background downloads are offered only while the tutorial's gacha has not run.
    if (!UserInfo::shared()->isTutorialRunning() || !loginTutorialGachaOff()) {
        setState(6);
        return;
    }
    engine::CCArray* files = DownloadMstFileList::shared()->getFiles(true);
    if (downloader->isAsked() || !files || files->count() == 0) {
        setState(9);
        return;
    }
    downloader->queueMstFiles(files, true, false);
    pushScene(new BkgdDownloadNoticeScene(this, kBackgroundOfferPopup), false);
}

void LoginScene::countContentDownloads()
{
    showLoading();
    ResourceMstList* resources = ResourceMstList::shared();
    engine::CCArray* keys = resources->allKeys();
    for (unsigned int i = 0; keys && i < keys->count(); ++i) {
        const int id = static_cast<engine::CCInteger*>(keys->objectAtIndex(i))->getValue();
        if (ResourceMst* record = resources->getResourceMst(id))
            m_resourceDownloadCount += requestResourceDownload(record, true) ? 1 : 0;
    }
    if (static_cast<int>(m_requestedResources->count()) >= m_resourceDownloadCount) {
        setState(9);
        return;
    }
    m_installer->startInstall();
    setState(7);
    VemraAnalytics::shared()->logEvent("DLC Started", 0);
}

void LoginScene::openContentDownload()
{
    if (hasPendingInstalls()) {
        hideLoading();
        pushDownloadScreen(1);
    }
    setState(8);
}

void LoginScene::waitContentDownloads()
{
    if (isPushPending() || hasPendingInstalls())
        return;
    setState(9);
    VemraAnalytics::shared()->logEvent("DLC Completed", 0);
    VemraSoundPlayer::shared()->releaseInAppSheets();
}

void LoginScene::finishContentDownloads()
{
    DownloadResourceList* list = DownloadResourceList::shared();
    if (list->getPending()->count() + list->getMapPending()->count() > 0) {
        DataMstManager::shared()->saveParentResourceVersion();
        list->clear();
    }
    hideLoading();
    setState(10);
}

void LoginScene::checkTutorialData()
{
    if (!UserInfo::shared()->hasUserId()) {
        setState(16);
        return;
    }
    if (UserInfo::shared()->isTutorialRunning() && DataMstManager::shared()->collectMissingFiles()->count() > 0) {
        if (!dynamic_cast<InitialDownloadScene*>(engine::CCDirector::sharedDirector()->getRunningScene()))
            pushDownloadScreen(2);
        return;
    }
    setState(17);
}

void LoginScene::setNewPlayerSwitches()
{
    UserSwitchInfo* switches = UserSwitchInfo::shared();
    const int newUser = DefineMst::shared()->getInt("NEW_USER_SWITCH_ID");
    const int tutorialEnd = DefineMst::shared()->getInt("TUTORIAL_END_SWITCH_ID");
    bool changed = false;
    if (switches->isSwitchOff(newUser)) changed = switches->turnOnSwitch(newUser) || changed;
    if (switches->isSwitchOff(tutorialEnd) && FunctionMstList::shared()->isEnabled("FUNCTION_REEL_DIMENSION"))
        changed = switches->turnOnSwitch(tutorialEnd) || changed;
    if (!changed) {
        setState(16);
        return;
    }
    appendRequest(new UpdateSwitchInfoRequest());
    sendNextRequest();
    setState(18);
}

void LoginScene::requestStoreProducts()
{
    std::vector<std::string> productIds;
    engine::CCArray* keys = DiamondMstList::shared()->allKeys();
    for (unsigned int i = 0; keys && i < keys->count(); ++i)
        if (DiamondMst* pack = DiamondMstList::shared()->objectForKey(
                static_cast<engine::CCString*>(keys->objectAtIndex(i))->getCString()))
            productIds.push_back(pack->getProductId());
    requestProductPrices(ProductPriceTable::shared(), productIds);
    setState(11);
    m_countdown = kWaitFrames;
}

void LoginScene::prepareBannerImages()
{
    if (!isResumePending() && UserInfo::shared()->hasUserId()) {
        if (!RoutineHomeUpdateRequest::isAnswered() && m_countdown-- > 1)
            return;
        m_countdown = 0;
        setState(14);
        // The bundles' banner images; the login bonus and the gacha schedules add theirs once
        // those features keep their records.
        GachaBannerDownloader* banners = GachaBannerDownloader::shared();
        banners->addBundleImages();
        banners->start(kBannerDownloadSeconds);
        return;
    }
    setState(14);
}

void LoginScene::askResume(int popupId)
{
    for (const LoginQuestion& q : kLoginQuestions) {
        if (q.popupId != popupId) continue;
        TextManager* texts = TextManager::shared();
        showConfirmPopup(popupId, texts->getText(q.title), texts->getText(q.message), "", "", false, true, 0, 0);
        return;
    }
}

void LoginScene::confirmOrRoute()
{
    if (m_resumeDeclined) {
        if (m_declinedKind >= 1 && m_declinedKind <= 3) {
            setFadeIn(false);
            askResume(m_declinedKind + 3);
        }
        return;
    }
    routeAfterLogin();
}

void LoginScene::routeAfterLogin()
{
    UserInfo* user = UserInfo::shared();
    if (!user->hasUserId()) {
        changeScene(new CreateUserScene(), true);
        return;
    }
    SaveData::shared()->saveAccountBackup();
    ::platform::OfferWall::shared().setUserId(user->getUserId());
    setFadeIn(false);
    VemraAnalytics::shared()->setUserId(user->getUserId());
    if (const int level = UserTeamInfo::shared()->getLevel(); level >= 1)
        VemraAnalytics::shared()->setRank(level);
    if (const LoginResumeRoute* route = LoginResumeRoutes::firstPending()) {
        route->route(*this);
        return;
    }
    SaveData* saved = SaveData::shared();
    if (saved->getDeepLinkScene() != "gacha") {
        goHome();
        return;
    }
    if (!user->isTutorialRunning()) {
        changeSceneById(kGachaSceneId);
        return;
    }
    changeSceneById(kHomeSceneId);
    saved->setDeepLinkScene("none");
}

void LoginScene::goHome()
{
    changeSceneById(kHomeSceneId);
}

void LoginScene::updateEvent()
{
    if (m_state == 1 || m_state == 2) finishFirstDownloads();
    if (m_state == 0 && isConnectionIdle() && m_requestQueue->count() > 0) sendNextRequest();
    if (m_state == 3) {
        showLoading();
        if (m_countdown-- <= 1) setState(4);
    }
    if (m_state == 4) loadMasterData();
    if (m_state == 5) offerBackgroundDownload();
    if (m_state == 6) countContentDownloads();
    if (m_state == 8) {
        waitContentDownloads();
    } else if (m_state == 7) {
        openContentDownload();
        return;
    }
    if (m_state == 9) finishContentDownloads();
    if (m_state == 10) checkTutorialData();
    if (m_state == 11) prepareBannerImages();
    if (m_state == 13 && isConnectionIdle() && m_requestQueue->count() > 0) sendNextRequest();
    if (m_state == 14) confirmOrRoute();
    if (m_state == 16) requestStoreProducts();
    if (m_state == 15) {
        BackgroundDownloader::shared()->kick();
        setState(9);
        return;
    }
    if (m_state == 17) setNewPlayerSwitches();
}

bool LoginScene::checkServerMessage()
{
    if (showServerMessage())
        return false;
    switch (m_state) {
    case 0:
        if (m_requestQueue->count() > 0) m_requestQueue->removeObjectAtIndex(0);
        if (m_requestQueue->count() == 0) checkFirstDownloads();
        return true;
    case 13:
        if (m_requestQueue->count() > 0) m_requestQueue->removeObjectAtIndex(0);
        if (m_requestQueue->count() > 0) return true;
        goHome();
        return true;
    case 14: goHome(); return true;
    case 18:
        if (m_requestQueue->count() > 0) m_requestQueue->removeObjectAtIndex(0);
        setState(16);
        return true;
    default: return true;
    }
}

void LoginScene::onConfirmYes(int popupId)
{
    if (popupId == kBackgroundOfferPopup) {
        setState(15);
        BackgroundDownloader::shared()->answerPopup(true);
        return;
    }
    LoginResumeRoutes::answerYes(*this, popupId);
}

void LoginScene::onConfirmNo(int popupId)
{
    switch (popupId) {
    case 1:
    case 2:
    case 3:
        m_resumeDeclined = true;
        m_declinedKind = popupId;
        break;
    case 4:
    case 5:
    case 6: m_resumeDeclined = false; break;
    case kBackgroundOfferPopup:
        setState(9);
        BackgroundDownloader::shared()->answerPopup(false);
        BackgroundDownloader::shared()->cancel();
        break;
    default: break;
    }
}

void LoginScene::onNoticeClosed(int popupId)
{
    if (popupId == 0 || popupId == 1 || popupId == -4000)
        changeSceneById(kTitleSceneId);
}

