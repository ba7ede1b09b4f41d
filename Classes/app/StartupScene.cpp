#include "Classes/app/StartupScene.h"

#include "Classes/app/PostStartupScene.h"
#include "Classes/app/SceneFactory.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/SS5PlayerList.h"
#include "Classes/ui/SceneControlHelpers.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/UICacheTable.h"
#include "engine/CCFileUtils.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionProperty.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"

namespace {
constexpr int kStartupFillZ = 2;
constexpr int kStartupLogoZ = 3;
constexpr int kStartupCoverZ = 10;
const engine::ccColor3B kStartupWhite{255, 255, 255};
const engine::ccColor3B kStartupBlack{0, 0, 0};

engine::CCPoint startupCentre()
{
    return engine::CCPoint(static_cast<float>(getWinWidth() / 2), static_cast<float>(getWinHeight() / 2));
}

// Runs the card's sequence and takes its first step (which counts no time) at once: the card's
// time starts in the frame it appears, so a card of 4.5 s lasts 270 frames at 60 fps, not one
// more, and the cards without a tap add up to 750 frames.
void startupRunCard(engine::CCNode* card, engine::CCActionInterval* sequence)
{
    if (card == nullptr || sequence == nullptr)
        return;
    card->runAction(sequence);
    sequence->step(0.0f);
}

// Whether the content holds the file (in the bound archives or as a plain file): a card whose
// image the content lacks is left out quietly, so the cards pass without it.
bool startupHasFile(const std::string& path)
{
    if (FileManager::shared()->existsInArchive(path))
        return true;
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    return files->isFileExist(files->fullPathForFilename(path.c_str()));
}

engine::CCNode* startupFullScreenFill(const engine::ccColor3B& colour, int zOrder)
{
    return addFillSprite(StartupScene::kCardLayer, colour, zOrder, 255, 0.0f, 0.0f,
                         static_cast<float>(getScreenWidth()), static_cast<float>(getUsableWinHeight()));
}
}  // namespace

StartupScene::StartupScene(bool createdAfterNotice, bool noticeVariant)
    : m_createdAfterNotice(createdAfterNotice), m_noticeVariant(noticeVariant)
{
    m_enableHeader = false;
    m_enableFooter = false;
}

StartupScene* StartupScene::create(bool createdAfterNotice, bool noticeVariant)
{
    return new StartupScene(createdAfterNotice, noticeVariant);
}

void StartupScene::registerWithFactory()
{
    setSceneCreator(kSceneId, []() -> GameScene* { return StartupScene::create(); });
    // The notices that restart the game build the scene with their flags.
    GameScene::setRestartSceneCreator([](bool createdAfterNotice, bool noticeVariant) -> GameScene* {
        return StartupScene::create(createdAfterNotice, noticeVariant);
    });
}

StartupScene::~StartupScene()
{
    // The screens of the game that starts again build their caches anew.
    UICacheTable::shared()->clear();
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->removeAllSpriteFrames();
    SS5PlayerList::shared()->removeAllPlayers();
}

void StartupScene::onSceneStart()
{
    GameScene::onSceneStart();
    setFadeIn(false);
    GameLayer::shared()->clearAllLayers();
}

void StartupScene::releaseLayers()
{
    GameScene::releaseLayers();
    // The records of the header, the footer and its ticker let go of their nodes too: a
    // restart builds them anew, and detached nodes kept there would be refreshed unseen.
    releaseHeaderAndFooter();
    // Every shared layer but the system bar's; the cards go with layer 2.
    GameLayer::shared()->clearLayers(0, GameLayer::kSystemBarLayer - 1, true);
    m_publisherLogo = m_studioLogo = m_middlewareLogo = m_fadeCover = nullptr;
}

void StartupScene::loadSceneResources()
{
    m_resLoadWanted = false;
    if (startupHasFile(kTitleSheetPlist) && startupHasFile(kTitleSheetImage))
        FileManager::shared()->addSpriteFrames(kTitleSheetPlist, kTitleSheetImage);
}

bool StartupScene::checkServerMessage()
{
    return !showServerMessage();
}

void StartupScene::onNoticeClosed(int noticeId)
{
    if (noticeId == kRestartNoticeId)
        changeSceneById(kSceneId);
}

bool StartupScene::isCardFinished(engine::CCNode* card)
{
    return card == nullptr || card->getRunningActionCount() == 0;
}

void StartupScene::dropCard(engine::CCNode*& card)
{
    if (card == nullptr)
        return;
    card->stopAllActions();
    card->removeFromParentAndCleanup(true);
    card = nullptr;
}

void StartupScene::addWhiteCard()
{
    startupFullScreenFill(kStartupWhite, kStartupFillZ);
}

engine::CCNode* StartupScene::addCentredImage(const char* path)
{
    engine::CCTexture2D* texture = startupHasFile(path) ? FileManager::shared()->loadTexture(path) : nullptr;
    GameSprite* sprite = texture ? GameSprite::createWithTexture(texture) : nullptr;
    if (sprite == nullptr)
        return nullptr;
    sprite->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
    sprite->setPosition(startupCentre());
    GameLayer::shared()->addChildToLayer(kCardLayer, kStartupLogoZ, sprite);
    return sprite;
}

void StartupScene::showPublisherLogo()
{
    engine::CCSpriteBatchNode* batch =
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->getSpriteFrameByName(kPublisherLogoFrame)
            ? LayoutCacheUtil::getBatchNodeWithLoader(kTitleSheetImage, nullptr, kCardLayer, kStartupLogoZ, 0)
            : nullptr;
    const engine::CCPoint centre = startupCentre();
    GameSprite* logo = batch ? addSprite(batch, kPublisherLogoFrame, 0, engine::CCPoint(0.5f, 0.5f), centre.x, centre.y)
                             : nullptr;
    m_publisherLogo = logo;
    if (logo == nullptr)
        return;
    logo->setOpacity(0);
    startupRunCard(logo, engine::CCSequence::create(engine::CCDelayTime::create(0.5f), engine::CCFadeIn::create(1.0f),
                                                    engine::CCDelayTime::create(2.0f), engine::CCFadeOut::create(1.0f)));
}

void StartupScene::showStudioLogo(bool fromTap)
{
    dropCard(m_publisherLogo);
    addWhiteCard();
    if (startupHasFile(kTitleSheetImage)) {
        if (engine::CCSpriteBatchNode* batch =
                LayoutCacheUtil::getBatchNodeWithLoader(kTitleSheetImage, nullptr, kCardLayer, kStartupLogoZ, 0))
            batch->removeAllChildrenWithCleanup(true);
    }
    engine::CCNode* logo = addCentredImage(kStudioLogoImage);
    m_studioLogo = logo;
    if (logo == nullptr)
        return;
    auto* sprite = static_cast<GameSprite*>(logo);
    if (fromTap) {
        sprite->setOpacity(255);
        startupRunCard(logo, engine::CCSequence::create(engine::CCDelayTime::create(2.0f), engine::CCFadeOut::create(1.0f)));
    } else {
        sprite->setOpacity(0);
        startupRunCard(logo, engine::CCSequence::create(engine::CCFadeIn::create(1.0f), engine::CCDelayTime::create(2.0f),
                                                        engine::CCFadeOut::create(1.0f)));
    }
}

void StartupScene::showMiddlewareLogo()
{
    dropCard(m_studioLogo);
    addWhiteCard();
    m_middlewareLogo = addCentredImage(kMiddlewareImage);
    // The credits stay opaque; the cover reveals them and hides them again.
    m_fadeCover = startupFullScreenFill(kStartupBlack, kStartupCoverZ);
    startupRunCard(m_fadeCover, engine::CCSequence::create(engine::CCFadeOut::create(1.0f),
                                                           engine::CCDelayTime::create(2.0f), engine::CCFadeIn::create(1.0f)));
}

void StartupScene::goToPostStartup()
{
    if (m_fadeCover)
        m_fadeCover->stopAllActions();
    changeScene(PostStartupScene::create(), true);
    m_state = 5;
}

void StartupScene::updateEvent()
{
    if (m_state == 0)
        m_state = 1;
    if (m_state == 1) {
        showPublisherLogo();
        m_state = 2;
    }
    switch (m_state) {
    case 2:
        if (isCardFinished(m_publisherLogo)) {
            showStudioLogo(false);
            m_state = 3;
        }
        break;
    case 3:
        if (isCardFinished(m_studioLogo)) {
            showMiddlewareLogo();
            m_state = 4;
        }
        break;
    case 4:
        if (isCardFinished(m_fadeCover))
            goToPostStartup();
        break;
    default:
        break;
    }
}

bool StartupScene::onTouchEnded(engine::CCTouch* touch, engine::CCEvent*)
{
    if (m_state < 2 || !isTouchInScreen(touch))
        return false;
    if (m_state == 2) {
        showStudioLogo(true);
        m_state = 3;
        return true;
    }
    goToPostStartup();
    return true;
}
