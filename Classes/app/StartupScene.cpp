#include "Classes/app/StartupScene.h"

#include "Classes/app/SceneFactory.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/SS5PlayerList.h"
#include "Classes/ui/UICacheTable.h"
#include "engine/CCDirector.h"
#include "engine/layers_scenes/CCLayerColor.h"
#include "engine/layers_scenes/CCLayerGradient.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"


StartupScene* StartupScene::create()
{
    return new StartupScene();
}

void StartupScene::registerWithFactory()
{
    setSceneCreator(kSceneId, []() -> GameScene* { return StartupScene::create(); });
}

StartupScene::~StartupScene()
{
    // The screens of the game that starts again build their caches anew.
    UICacheTable::shared()->clear();
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->removeAllSpriteFrames();
    SS5PlayerList::shared()->removeAllPlayers();
}

void StartupScene::initialize()
{
    const engine::CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    engine::CCLayerColor* background = engine::CCLayerColor::create(kBackgroundColor, win.width, win.height);
    engine::CCLayerGradient* gradient = engine::CCLayerGradient::create(kGradientStartColor, kGradientEndColor, engine::CCPoint(0, -1));
    if (!background || !gradient)
        return;
    gradient->setContentSize(engine::CCSize(win.width / 2, win.height / 2));
    gradient->setPosition(engine::CCPoint(win.width / 4, win.height / 4));
    const int layer = getLayerIndex(0);
    GameLayer::shared()->addChildToLayer(layer, 0, background);
    GameLayer::shared()->addChildToLayer(layer, 1, gradient);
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
    // Every shared layer but the system bar's.
    GameLayer::shared()->clearLayers(0, GameLayer::kSystemBarLayer - 1, true);
}

void StartupScene::onNoticeClosed(int noticeId)
{
    if (noticeId == kRestartNoticeId)
        changeSceneById(kSceneId);
}
