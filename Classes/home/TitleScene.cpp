#include "Classes/home/TitleScene.h"

#include "Classes/app/SceneFactory.h"
#include "Classes/app/download/TitleDownloadScene.h"
#include "Classes/data/CriFileInstaller.h"
#include "Classes/data/DataMstManager.h"
#include "Classes/data/DownloadMstFileList.h"
#include "Classes/data/MstDataLoader.h"
#include "Classes/data/ResourceMstList.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/data/sound/VemraSoundPlayer.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/home/InformationParameter.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/UrlSettings.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/VemraAnalytics.h"
#include "Classes/net/requests/GetTitleInfoRequest.h"
#include "Classes/ui/ClientReset.h"
#include "Classes/ui/DisplayResolutionManager.h"
#include "Classes/ui/ExternalLinks.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerNodeBuilders.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/SS5PlayerList.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/StringLabel.h"
#include "Classes/ui/UICacheTable.h"
#include "Classes/util/FileAccess.h"
#include "Classes/util/ScreenDataHelpers.h"
#include "Classes/util/platform/PlatformHelpers.h"

#include "engine/CCFileUtils.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionProperty.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/support/CCUserDefault.h"

#include <vector>

namespace {

constexpr int kTitleSheetZ = 2;
constexpr int kTitleLabelZ = 200;
constexpr int kTitleLogoAnimeZ = 100;
constexpr int kTitleTouchStartZ = 255;
constexpr int kTitleVersionFontSize = 20;
const engine::ccColor3B kTitleVersionColour{107, 134, 137};
constexpr float kTitleSupportDelay = 0.3f;

GameScene* titleSceneCreate()
{
    return new TitleScene(1);
}

const LayoutCache* titleEntry(const char* name)
{
    return LayoutCacheList::shared()->getObject(name);
}

engine::CCRect titleEntryRect(const char* name)
{
    const LayoutCache* entry = titleEntry(name);
    return entry ? engine::CCRect(entry->getX(), entry->getY(), entry->getWidth(), entry->getHeight())
                 : engine::CCRect();
}

engine::CCSpriteBatchNode* titleBatch(int layerIndex, int zOrder)
{
    return LayoutCacheUtil::getBatchNodeWithLoader(TitleScene::kSheetImage, nullptr, layerIndex, zOrder, 0);
}

// The entry's image (or the frame given) at the entry, anchor (0, 1); null when missing.
GameSprite* titleSpriteAtEntry(engine::CCSpriteBatchNode* batch, const char* entryName, const std::string& frame,
                               int zOrder)
{
    const LayoutCache* entry = titleEntry(entryName);
    if (!batch || !entry)
        return nullptr;
    const std::string name = frame.empty() ? entry->getImageName() : frame;
    if (name.empty())
        return nullptr;
    return addSpriteFromFrame(batch, name, zOrder, engine::CCPoint(0, 1), entry->getX(), entry->getY(), -1, -1);
}

} // namespace

TitleScene::TitleScene(int resetOnEntry) : m_resetOnEntry(resetOnEntry)
{
    m_enableHeader = false;
    m_enableFooter = false;
    UICacheTable::shared()->clear();
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->removeAllSpriteFrames();
}

TitleScene::~TitleScene()
{
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->removeAllSpriteFrames();
    SS5PlayerList::shared()->removeAllPlayers();
}

void TitleScene::registerWithFactory()
{
    setSceneCreator(kSceneId, &titleSceneCreate);
}

void TitleScene::sendInitialRequest()
{
    if (m_resetOnEntry)
        resetClientState();
    else
        DataMstManager::shared()->registerLoaders();
}

void TitleScene::loadSceneResources()
{
    loadLayout(kLayoutTable);
    FileManager::shared()->addSpriteFrames(kSheetPlist, kSheetImage);
}

void TitleScene::onSceneStart()
{
    GameScene::onSceneStart();
    if (!isInitialized()) {
        GameLayer::shared()->clearAllLayers();
        return;
    }
    // A download screen pushed by the sequence has closed.
    const int state = m_sequence.getState();
    if (state == kSeqMstDownload || state == kSeqResourceDownload) {
        m_sequence.setNextState(state == kSeqMstDownload ? kSeqResourceDownload : kSeqIdle);
        m_sequence.setCounter(kStepDone);
    }
}

void TitleScene::initialize()
{
    playLogoIntro();
    // Master files that are missing or do not load are queued for the sequence's download.
    for (const auto& [key, loader] : DataMstManager::shared()->getLoaders()) {
        (void)key;
        checkMstFile(loader);
    }
    m_sequence.setState(kSeqTitleInfo);
    m_sequence.setCounter(kStepEnter);
    m_sequence.setNextState(StateManageHelper::kNoState);
}

bool TitleScene::checkMstFile(MstDataLoader* loader)
{
    if (!loader || loader->getVersion() < 1)
        return false;
    const int version = loader->getVersion();
    const std::string name = MstDataLoader::makeMstFileName(loader->getFileName(), version);
    // A failed load deletes the file, so the download below fetches it afresh.
    if (writableFileExists(name) && loader->load() == 0)
        return true;
    DownloadMstFileList::shared()->addFile(loader->getMstKey(), version, 0, false);
    return false;
}

bool TitleScene::areMstFilesReady()
{
    DataMstManager* manager = DataMstManager::shared();
    return manager->areMasterFilesPresent(manager->getLoaders());
}

void TitleScene::playLogoIntro()
{
    addFillSprite(kTitleLayer, engine::ccColor3B{255, 255, 255}, 1, 255, 0, 0, static_cast<float>(getWindowWidth()),
                  static_cast<float>(getWinHeight()));
    GameSprite* logo = titleSpriteAtEntry(titleBatch(kTitleLayer, kTitleSheetZ), "zelk_logo", "zelk_logo.png", 0);
    if (logo) {
        logo->setOpacity(0);
        logo->runAction(engine::CCFadeIn::create(1.0f));
    }
    m_logoNode = logo;
    setOverlayLayerVisible(true);
    m_introPhase = 1;
}

void TitleScene::addLayoutImageButton(int buttonId, const std::string& entryName)
{
    const LayoutCache* entry = titleEntry(entryName.c_str());
    engine::CCSpriteBatchNode* batch = titleBatch(kTitleLayer, kTitleSheetZ);
    if (!entry || !batch || entry->getImageName().empty())
        return;
    const std::string frame = entry->getImageName();
    GameSprite* normal = addSpriteFromFrame(batch, frame, 0, engine::CCPoint(0, 1), 0, 0, -1, -1);
    GameSprite* pressed = addSpriteFromFrame(batch, frame, 0, engine::CCPoint(0, 1), 0, 0, -1, -1);
    if (!normal)
        return;
    if (pressed)
        pressed->setColor(engine::ccColor3B{160, 160, 160});
    addLabeledSpriteButton(kTitleLayer, buttonId, normal, nullptr, pressed, nullptr, 0, entry->getX(), entry->getY());
}

void TitleScene::buildLayout()
{
    // The scene file sets the screen's flags and batches; a missing file changes nothing.
    loadSceneLayoutXml(kSceneFile, false);
    engine::CCSpriteBatchNode* batch = titleBatch(kTitleLayer, kTitleSheetZ);

    addLayoutImageButton(kPublisherButton, "btn_vodl");
    titleSpriteAtEntry(batch, "img_copyright", "copyright.png", 1);
    addLayoutImageButton(kInfoButton, "btn_info");
    addLayoutImageButton(kRecoverButton, "btn_restore");
    addLayoutImageButton(kHelpButton, "btn_help");

    if (const LayoutCache* version = titleEntry("label_ver"))
        addStringLabelWithFont(kTitleLayer, getVersionText(), LocalizationManager::shared()->getFontName(), kTitleVersionColour, 6,
                               kTitleVersionFontSize, kTitleLabelZ, version->getX() + version->getWidth(),
                               version->getY() + version->getHeight() / 2);

    // The animations when their file is there; otherwise the start area's still image, which
    // says what to do.
    SS5PlayerList* players = SS5PlayerList::shared();
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    const bool animated = files->isFileExist(files->fullPathForFilename(kAnimationFile));
    const std::string project = animated ? players->ensureResource(kAnimationFile) : std::string();
    const LayoutCache* logo = titleEntry("zelk_logo");
    const LayoutCache* start = titleEntry("touch_start");
    if (logo && !project.empty())
        players->createPlayer(project, "title_logo/anime", kTitleLayer, logo->getX(), logo->getY(), kTitleLogoAnimeZ, 0,
                              0);
    ss::Player* startPlayer = nullptr;
    if (start && !project.empty())
        startPlayer = players->createPlayer(project, "title_touchstart/anime", kTitleLayer,
                                            start->getX() + start->getWidth() / 2,
                                            start->getY() + start->getHeight() / 2, kTitleTouchStartZ, 0, 0);
    if (start && !startPlayer)
        titleSpriteAtEntry(batch, "touch_start", "", 1);
    m_touchStartRect = titleEntryRect("touch_start");
    m_touchAreaRect = titleEntryRect("touch_area_start");
}

std::string TitleScene::getVersionText()
{
    return "ver." + getInfoPlistValue("CFBundleShortVersionString");
}

void TitleScene::updateEvent()
{
    m_updateStarted = true;
    runSequence();
    if (m_introPhase == 1 && (!m_logoNode || m_logoNode->getRunningActionCount() == 0)) {
        loadSceneResources();
        buildLayout();
        m_introPhase = 2;
    }
}

void TitleScene::runSequence()
{
    const int step = m_sequence.getCounter();
    switch (m_sequence.getState()) {
    case kSeqTitleInfo:
        if (step == kStepEnter) {
            m_sequence.setCounter(kStepRunning);
            sendRequest(new GetTitleInfoRequest());
        } else if (step == kStepDone) {
            m_sequence.advance();
        }
        break;
    case kSeqMstDownload:
        if (step == kStepEnter) {
            m_sequence.setCounter(kStepRunning);
            startMstFileDownloads(true);
            pushScene(new TitleDownloadScene(), false);
        } else if (step == kStepDone) {
            m_sequence.advance();
            DownloadMstFileList* list = DownloadMstFileList::shared();
            if (list->hasPendingReload(false)) {
                if (!list->reloadDownloaded(false))
                    m_refreshNeeded = true;
                list->commitDownloads(false);
            }
        }
        break;
    case kSeqResourceDownload:
        if (step == kStepEnter) {
            m_sequence.setCounter(kStepRunning);
            ResourceMstList* resources = ResourceMstList::shared();
            const std::vector<int> ids = resources->getGroupResourceIds("DEFINE");
            for (int id : ids)
                if (ResourceMst* record = resources->getResourceMst(id))
                    requestResourceDownload(record, true);
            m_installer->startInstall();
            pushScene(new TitleDownloadScene(), false);
        } else if (step == kStepDone) {
            m_sequence.advance();
            switch (m_pendingButton) {
            case kInfoButton: openTitleInfo(); break;
            case kRecoverButton: openDataRecovery(); break;
            default: break;
            }
        }
        break;
    default:
        break;
    }
}

bool TitleScene::checkServerMessage()
{
    const bool noMessage = GameScene::checkServerMessage();
    if (noMessage) {
        m_sequence.setNextState(kSeqMstDownload);
        m_sequence.setCounter(kStepDone);
    } else {
        m_sequence.setState(kSeqIdle);
        m_sequence.setCounter(kStepEnter);
        m_sequence.setNextState(StateManageHelper::kNoState);
    }
    return noMessage;
}

void TitleScene::restartSequence()
{
    m_refreshNeeded = false;
    m_sequence.setState(kSeqTitleInfo);
    m_sequence.setCounter(kStepEnter);
    m_sequence.setNextState(StateManageHelper::kNoState);
}

bool TitleScene::onTouchEnded(engine::CCTouch* touch, engine::CCEvent*)
{
    if (!isTouchInScreen(touch))
        return false;
    m_pendingButton = 0;
    if (m_introPhase != 2)
        return false;
    VemraSoundPlayer* sound = VemraSoundPlayer::shared();
    for (int button : {kInfoButton, kRecoverButton}) {
        if (!isButtonTapped(button, touch))
            continue;
        m_pendingButton = button;
        sound->playDecideSe(false);
        if (m_refreshNeeded)
            restartSequence();  // the button acts once the sequence has run
        else if (button == kInfoButton)
            openTitleInfo();
        else
            openDataRecovery();
        return true;
    }
    if (isButtonTapped(kPublisherButton, touch)) {
        m_pendingButton = kPublisherButton;
        const std::string url = UrlSettings::publisherSiteUrl();
        if (isFullUrl(url))
            openUrl(url);
        return true;
    }
    if (isButtonTapped(kHelpButton, touch)) {
        showSupportFaq();
        return true;
    }
    if (isTouchInRect(touch, m_touchStartRect) || isTouchInRect(touch, m_touchAreaRect)) {
        startGame();
        return true;
    }
    return false;
}

void TitleScene::openTitleInfo()
{
    pushSubScreen(kInfoSceneId);
}

void TitleScene::openDataRecovery()
{
    pushSubScreen(kRecoverSceneId);
}

void TitleScene::pushSubScreen(int sceneId)
{
    GameScene* next = createSceneById(sceneId);
    if (!next)
        return;
    // The sub-screens draw on the title's third and fourth content layers.
    next->setLayerRange(getLayerIndex(3), getLayerIndex(4));
    pushScene(next, false);
}

void TitleScene::showSupportFaq()
{
    runAction(engine::CCSequence::create(
        engine::CCDelayTime::create(kTitleSupportDelay),
        engine::CCCallFunc::create(this, static_cast<engine::SEL_CallFunc>(&TitleScene::openSupportFaqNow)), nullptr));
}

void TitleScene::openSupportFaqNow()
{
    supportShowFaqs();
}

void TitleScene::startGame()
{
    VemraAnalytics* analytics = VemraAnalytics::shared();
    const std::string& userId = UserInfo::shared()->getUserId();
    if (!userId.empty())
        analytics->setUserId(userId);
    analytics->setUserProperties({{"Login Type", UserInfo::shared()->getSocialLinked() >= 1 ? "Facebook" : "Guest"}});
    for (const char* name : {"Android Platform", "Free Vemra", "Paid Vemra"})
        analytics->unsetUserProperty(name);
    if (DisplayResolutionManager::shared()->isSelectable() &&
        !engine::CCUserDefault::sharedUserDefault()->getBoolForKey(kHdConfirmKey, false)) {
        TextManager* texts = TextManager::shared();
        showConfirmPopup(kHdPopup, texts->getText("HD_ASSETS_DOWNLOAD_TITLE"),
                         texts->getText("HD_ASSETS_DOWNLOAD_CONTENT"), "", "", true, true, 0, 0);
        analytics->logEvent(std::string("HD Download") + " Popup", 0);
        return;
    }
    leaveToInitialize();
    if (SaveData::shared()->getTutorialStep() < 0) {
        analytics->logEvent("Title Screen", 0);
        SaveData::shared()->setTutorialStep(0);
    }
}

void TitleScene::leaveToInitialize()
{
    VemraSoundPlayer::shared()->playBuiltinCue(2);
    setCoverFade(true);
    changeSceneById(kInitializeSceneId);
}

void TitleScene::answerHdQuestion(bool yes)
{
    engine::CCUserDefault::sharedUserDefault()->setBoolForKey(kHdConfirmKey, true);
    DisplayResolutionManager::shared()->setResolutionMode(yes);
    leaveToInitialize();
    VemraAnalytics::shared()->logEvent("HD Download", {{"Confirm", yes ? "YES" : "NO"}}, 0);
}

void TitleScene::onBack()
{
    if (!m_updateStarted || m_exitConfirmOpen)
        return;
    playCancelSe();
    m_exitConfirmOpen = true;
    showConfirmPopup(kExitPopup, "", TextManager::shared()->getText("TITLE_CONFIRM_APP_EXIT"),
                     "middlebutton_label_yes.png", "middlebutton_label_no.png", true, true, 0, 0);
}

void TitleScene::onConfirmYes(int popupId)
{
    if (popupId == kExitPopup)
        quitApplication(1);
    else if (popupId == kHdPopup)
        answerHdQuestion(true);
}

void TitleScene::onConfirmNo(int popupId)
{
    if (popupId == kExitPopup)
        m_exitConfirmOpen = false;
    else if (popupId == kHdPopup)
        answerHdQuestion(false);
}

void drawTitleBackdrop(GameScene* scene)
{
    if (!scene || InformationParameter::shared()->getMode() != 1)
        return;
    const int layer = scene->getLayerIndex(1);
    addFillSprite(layer, engine::ccColor3B{255, 255, 255}, 0, 255, 0, 0, static_cast<float>(getWindowWidth()),
                  static_cast<float>(getWinHeight()));
    engine::CCSpriteBatchNode* batch = titleBatch(layer, 0);
    titleSpriteAtEntry(batch, "zelk_logo", "zelk_logo.png", 1);
    titleSpriteAtEntry(batch, "btn_vodl", "vodl_button.png", 1);
    titleSpriteAtEntry(batch, "img_copyright", "copyright.png", 1);
    addDimRect(layer, 65535, 0, 0, static_cast<float>(getWindowWidth()), static_cast<float>(getWinHeight()));
}
