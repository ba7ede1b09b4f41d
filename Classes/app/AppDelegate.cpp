#include "Classes/app/AppDelegate.h"

#include "Classes/app/GameCenter.h"
#include "Classes/app/NativeCallbackHandler.h"
#include "Classes/app/SceneFactory.h"
#include "Classes/app/StartupScene.h"
#include "Classes/data/CriFsInstaller.h"
#include "Classes/data/DataResponseParts.h"
#include "Classes/data/ResourceLocale.h"
#include "Classes/data/RewardFunctions.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/data/mst/MstResponseParts.h"
#include "Classes/data/sound/VemraSoundPlayer.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/data/text/TextLoaders.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/PlayerStateResponses.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/UserState.h"
#include "Classes/net/VemraAnalytics.h"
#include "Classes/net/zvAdManager.h"
#include "Classes/net/zvAnalyticsItemData.h"
#include "Classes/ui/DisplayResolutionManager.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/MenuPlayerInfo.h"
#include "Classes/ui/MenuTopScene.h"
#include "Classes/util/ScreenDataHelpers.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "Classes/util/text/ConvertHelpers.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCScheduler.h"
#include "engine/EngineVersion.h"
#include "engine/audio/CDAudioManager.h"
#include "engine/platform/CCEGLView.h"
#include "platform/cri_atom/CriAtom.h"
#include "platform/cri_atom/OpenAlSink.h"
#include "platform/cri_fs/CriFs.h"
#include "platform/customer_support/CustomerSupport.h"
#include "platform/download_task/TransferPump.h"
#include "platform/local_notifications/LocalNotifications.h"
#include "platform/social/SocialPlugin.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>


namespace {

constexpr float kAppDelegateDesignWidth = 640.0f;
constexpr int kAppDelegateSoundAttempts = 3;

struct AppDelegateDesign {
    float height;
    engine::ResolutionPolicy policy;
    int screenKind;
};

// Engine system-language codes (English, Chinese, French, Italian, German, Spanish, Dutch,
// Russian, Korean, Japanese, Hungarian, Portuguese) to game language ids; later codes give 0.
const int kAppDelegateLanguageIds[] = {0, 6, 1, 3, 2, 5, 0, 0, 7, 0, 0, 4};

} // namespace

void AppDelegate::onAudioKitError(const char* message)
{
    criatom::defaultErrorOutput(message);
    // A report while the library starts fails that attempt.
    VemraSoundPlayer* player = VemraSoundPlayer::shared();
    if (player->getLibraryState() == VemraSoundPlayer::kStateInitialising)
        player->setLibraryState(VemraSoundPlayer::kStateFailed);
}

void AppDelegate::suspendAudioOutput()
{
    criatom::pauseSoundProcessing(true);
    criatom::stopAudioGraph();
}

void AppDelegate::resumeAudioOutput()
{
    if (!criatom::isAudioGraphRunning())
        criatom::startAudioGraph();
    criatom::pauseSoundProcessing(false);
}

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate()
{
    shutdown();
}

void AppDelegate::shutdown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    // The engine's audio manager closes its device.
    engine::CDAudioManager::end();
    // The sound player with the audio kit, then the file-system kit with its archive loader.
    VemraSoundPlayer::purgeShared();
    if (criatom::isInitialized())
        criatom::finalizeLibrary();
    FileManager::purgeShared();
    if (crifs::isInitialized())
        crifs::finalizeLibrary();
}

void AppDelegate::setExitHook(std::function<void(int status)> hook)
{
    setQuitApplicationHook(std::move(hook));
}

void AppDelegate::setupResolution()
{
    engine::CCFileUtils::sharedFileUtils()->setSearchPaths(std::vector<std::string>());
    engine::CCEGLView* glView = engine::CCEGLView::sharedEGLView();
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    const engine::CCSize frame = glView->getFrameSize();
    const float w = frame.width;
    const float h = frame.height;

    AppDelegateDesign design{960.0f, engine::kResolutionExactFit, 4};
    const engine::TargetPlatform platform = getTargetPlatform();
    if (platform == engine::kTargetIphone) {
        if (h <= 480.0f) {
            design = {960.0f, engine::kResolutionShowAll, 4};
        } else {
            director->setContentScaleFactor(1.0f);
            if (h <= 960.0f)
                design = {960.0f, engine::kResolutionExactFit, 4};
            else if (h <= 1920.0f)
                design = {1136.0f, engine::kResolutionNoBorder, 3};
            else
                design = {1136.0f, engine::kResolutionShowAll, 3};
        }
    } else if (platform == engine::kTargetIpad) {
        design = {960.0f, engine::kResolutionExactFit, 4};
    } else {
        const int ratio = w > 0.0f ? static_cast<int>(h / w * 100.0f) : 0;
        switch (ratio) {
        case 133: design = {960.0f, engine::kResolutionExactFit, 4}; break;
        case 160: design = {1024.0f, engine::kResolutionShowAll, 9}; break;
        case 177: design = {1136.0f, engine::kResolutionExactFit, 3}; break;
        case 185:
        case 200: design = {1136.0f, engine::kResolutionShowAll, 3}; break;
        default: design = {960.0f, h >= 1136.0f ? engine::kResolutionExactFit : engine::kResolutionShowAll, 4}; break;
        }
    }
    if (m_designOverride.width > 0.0f && m_designOverride.height > 0.0f)
        glView->setDesignResolutionSize(m_designOverride.width, m_designOverride.height, engine::kResolutionShowAll);
    else
        glView->setDesignResolutionSize(kAppDelegateDesignWidth, design.height, design.policy);
    UserState::shared()->setScreenKind(design.screenKind);
}

void AppDelegate::setupLanguage(LocalizationManager* manager)
{
    int id = 0;
    const std::optional<std::string> stored = loadUserDefault(LocalizationManager::kLanguageDefaultsKey);
    if (stored && !stored->empty()) {
        id = manager->languageForIdText(*stored);
    } else {
        const int code = static_cast<int>(getCurrentLanguage());
        const int count = static_cast<int>(sizeof kAppDelegateLanguageIds / sizeof kAppDelegateLanguageIds[0]);
        id = code >= 0 && code < count ? kAppDelegateLanguageIds[code] : 0;
    }
    // Ids without a table entry select English.
    manager->setLanguage(id);
    manager->saveLanguage();
}

bool AppDelegate::startSound()
{
    VemraSoundPlayer* player = VemraSoundPlayer::shared();
    for (int attempt = 0; attempt < kAppDelegateSoundAttempts && !player->isReady(); ++attempt)
        player->initializeAudio();
    if (!player->isReady()) {
        quitApplication(1);
        return false;
    }
    player->initialize();
    player->scheduleAudioStep();
    return true;
}

bool AppDelegate::applicationDidFinishLaunching()
{
    // The answer parts of the master-data folder, the text tables in the master-data registry,
    // and the language folder of resource paths and page addresses.
    registerDataResponseParts();
    // The tracked-item table joins the master-data loaders before they are installed.
    zvAnalyticsItemData::registerLoader();
    installTextLoaders();
    ResourceLocale::setLanguageFolderSource([] { return LocalizationManager::shared()->getLanguageCode(); });
    registerMstResponseParts();
    registerPlayerStateResponses();
    StartupScene::registerWithFactory();
    MenuTopScene::registerWithFactory();
    MenuPlayerInfo::registerWithFactory();

    ::platform::SocialPlugin::shared().initialize();

    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    director->setOpenGLView(engine::CCEGLView::sharedEGLView());
    setupResolution();
    director->setDisplayStats(false);
    director->setProjection(engine::kCCDirectorProjection2D);
    director->setAnimationInterval(1.0 / 60);
    // Files that fail their install check are listed and asked for again.
    setInstallVerification(true);
    // Every per-frame owner of transfers pumps them; the pump moves them once a frame.
    ::platform::TransferPump::setFrameSource([] { return engine::CCDirector::sharedDirector()->getTotalFrames(); });
    // Pausing and resuming write the retire markers and clear the restart flag through it.
    SaveData::registerWithDirector();

    // The player's identity first, then the settings kept on the device.
    SaveData* saveData = SaveData::shared();
    saveData->syncAccountBackup();
    saveData->loadSortFilter();
    saveData->loadConfig();
    saveData->loadMapResourceRedownload();
    saveData->loadFacebookBind();
    saveData->loadBrowsedBundles();
    saveData->loadPayingUser();
    saveData->loadTutorialStep();
    saveData->loadServerUrl();
    saveData->loadResourceUrl();

    // The customer-support SDK: its key, domain and app id are the key table's.
    const std::map<std::string, std::string> supportOptions{
        {"sdkType", "engine"}, {"pluginVersion", "1.5.0"}, {"runtimeVersion", engine::engineVersion()}};
    std::string supportDomain;
    std::string supportAppId;
    KeyTable::handToSdk("support_domain", [&](const char* value) { supportDomain = value; });
    KeyTable::handToSdk("support_app_id", [&](const char* value) { supportAppId = value; });
    const bool supportKey = KeyTable::handToSdk("support_api", [](const char*) {});
    ::platform::CustomerSupport::shared().install(supportKey, supportDomain, supportAppId, supportOptions);

    setupLanguage(LocalizationManager::shared());
    // SD images cover the points of their HD variants at a scale of not quite 2.
    director->setContentScaleFactor(DisplayResolutionManager::shared()->isHD() ? DisplayResolutionManager::kSdInHdScale
                                                                               : 1.0f);
    saveData->loadTabData();

    UserInfo* userInfo = UserInfo::shared();
    userInfo->getFriendId();
    userInfo->setLastLoginDate(SaveData::loadInt("last_login_data"));

    criatom::setErrorCallback(&AppDelegate::onAudioKitError);
    criatom::setErrorNotificationLevel(0);
    // The packed-archive kit, before any resource file is read.
    FileManager::shared()->initializeFileSystem();
    // Heard through OpenAL when a device opens; kept until the process ends.
    static criatom::OpenAlSink audioOut;
    if (audioOut.isOpen())
        criatom::setSink(&audioOut);
    if (!startSound())
        return false;

    if (isSystemBarEnabled())
        GameLayer::shared()->ensureSystemBarBackground();
    director->getScheduler()->scheduleUpdateForTarget(NativeCallbackHandler::shared(), 0, false);
    ::platform::LocalNotifications::shared().setBadgeNumber(0);

    // The first screen comes from the factory like every other, so that id 1's registered
    // class is the one that runs.
    GameScene* scene = createSceneById(1);
    // The analytics trackers with the tutorial table, and the home screen's advertising placement.
    VemraAnalytics::shared()->setupTrackers();
    installRewardAnalyticsSources();
    // The engine's audio stops what it plays when the app resigns and resumes it afterwards.
    engine::CDAudioManager::sharedManager()->setResignBehavior(engine::kAMResignStopAndResume, true);
    zvAdManager::shared()->setupAds();
    GameCenter::shared()->start();

    director->runWithScene(scene);
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    engine::CCDirector::sharedDirector()->pause();
    engine::CCDirector::sharedDirector()->stopAnimation();
    suspendAudioOutput();
}

void AppDelegate::applicationWillEnterForeground()
{
    engine::CCDirector::sharedDirector()->resume();
    engine::CCDirector::sharedDirector()->startAnimation();
    resumeAudioOutput();
}
