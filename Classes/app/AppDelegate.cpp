#include "Classes/app/AppDelegate.h"

#include "Classes/app/LocalizationManager.h"
#include "Classes/app/StartupScene.h"
#include "Classes/app/TextLoaders.h"
#include "Classes/data/DataResponseParts.h"
#include "Classes/data/ResourceLocale.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/data/sound/VemraSoundPlayer.h"
#include "Classes/data/mst/MstResponseParts.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/PlayerStateResponses.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/VemraAnalytics.h"
#include "Classes/net/zvAdManager.h"
#include "Classes/util/text/ConvertHelpers.h"
#include "engine/CCDirector.h"
#include "engine/platform/CCEGLView.h"
#include "platform/download_task/TransferPump.h"
#include "platform/cri_atom/OpenAlSink.h"

using namespace engine;

namespace {

// The game is laid out for a 640-point-wide portrait screen: 960 points tall, or 1136 on
// the taller phones.
constexpr float kDesignWidth = 640.0f;
constexpr float kDesignHeight = 960.0f;
constexpr float kTallDesignHeight = 1136.0f;

struct DesignChoice {
    CCSize size;
    ResolutionPolicy policy;
};

DesignChoice chooseDesign(TargetPlatform platform, const CCSize& frame)
{
    // A tablet shows the whole phone layout with borders.
    if (platform == kTargetIpad || frame.width <= 0.0f)
        return {CCSize(kDesignWidth, kDesignHeight), kResolutionShowAll};
    const float aspect = frame.height / frame.width;
    // A 2:3 phone matches the layout exactly (up to rounding of its pixel size).
    if (aspect > 1.49f && aspect < 1.51f)
        return {CCSize(kDesignWidth, kDesignHeight), kResolutionExactFit};
    // Tall phones get the tall layout, filling the screen.
    if (aspect >= kTallDesignHeight / kDesignWidth - 0.01f)
        return {CCSize(kDesignWidth, kTallDesignHeight), kResolutionNoBorder};
    return {CCSize(kDesignWidth, kDesignHeight), kResolutionShowAll};
}

} // namespace

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

bool AppDelegate::applicationDidFinishLaunching()
{
    // Every key of the system, from the key file named by the setting.
    KeyTable::loadConfigured();
    // The answer parts of the master-data folder, the text tables in the master-data registry,
    // and the language folder of resource paths and page addresses.
    registerDataResponseParts();
    installTextLoaders();
    ResourceLocale::setLanguageFolderSource([] { return LocalizationManager::shared()->getLanguageCode(); });
    registerMstResponseParts();

    CCDirector* director = CCDirector::sharedDirector();
    CCEGLView* glView = CCEGLView::sharedEGLView();
    director->setOpenGLView(glView);
    // Every per-frame owner of transfers pumps them; the pump moves them once a frame.
    platform::TransferPump::setFrameSource([] { return CCDirector::sharedDirector()->getTotalFrames(); });
    // Pausing and resuming write the retire markers and clear the restart flag through it.
    SaveData::registerWithDirector();

    // The player's identity first, then the settings kept on the device.
    SaveData* saveData = SaveData::shared();
    saveData->syncAccountBackup();
    saveData->loadMapResourceRedownload();
    saveData->loadBrowsedBundles();
    saveData->loadPayingUser();
    saveData->loadTutorialStep();
    saveData->loadServerUrl();
    saveData->loadResourceUrl();
    registerPlayerStateResponses();
    // The packed-archive kit, before any resource file is read.
    FileManager::shared()->initializeFileSystem();
    // The analytics tutorial table, the home screen's advertising placement, and the sound
    // player with the saved volumes, heard through OpenAL when a device opens.
    VemraAnalytics::shared()->setupPictureTutorials();
    zvAdManager::shared()->setupAds();
    // Kept until the process ends, when it closes its device.
    static criatom::OpenAlSink audioOut;
    if (audioOut.isOpen()) criatom::setSink(&audioOut);
    VemraSoundPlayer::shared()->initialize();
    VemraSoundPlayer::shared()->scheduleAudioStep();
    if (std::optional<std::string> lastLogin = loadUserDefault("last_login_data"))
        UserInfo::shared()->setLastLoginDate(StrToInt(*lastLogin));

    DesignChoice design = chooseDesign(getTargetPlatform(), glView->getFrameSize());
    if (m_designOverride.width > 0.0f && m_designOverride.height > 0.0f)
        design = {m_designOverride, kResolutionShowAll};
    glView->setDesignResolutionSize(design.size.width, design.size.height, design.policy);
    // The game's images are made for design points, one pixel each.
    director->setContentScaleFactor(1.0f);

    director->setDisplayStats(false);
    director->setProjection(kCCDirectorProjection2D);
    director->setAnimationInterval(1.0 / 60);
    director->setContentScaleFactor(1.0f);

    director->runWithScene(StartupScene::create());
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    CCDirector::sharedDirector()->pause();
    CCDirector::sharedDirector()->stopAnimation();
    // The game's own services (sound, network) pause here once they exist.
}

void AppDelegate::applicationWillEnterForeground()
{
    CCDirector::sharedDirector()->resume();
    CCDirector::sharedDirector()->startAnimation();
    // The game's own services resume here once they exist.
}
