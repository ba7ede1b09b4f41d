#include "Classes/home/HomeFeature.h"

#include "Classes/app/SceneFactory.h"
#include "Classes/home/CreateUserScene.h"
#include "Classes/home/HomeScene.h"
#include "Classes/home/InitializeScene.h"
#include "Classes/home/LoginScene.h"
#include "Classes/home/NoticeMst.h"
#include "Classes/home/TickerLogInfo.h"
#include "Classes/home/TitleScene.h"
#include "Classes/home/UserNoticeInfo.h"
#include "Classes/home/zvHomeMarqueeInfoResponse.h"
#include "Classes/home/zvHomeMarqueeManager.h"
#include "Classes/ui/UserPolicyStartScene.h"

void registerHomeFeature()
{
    TitleScene::registerWithFactory();
    // The game settings' marquee switch reaches the marquee through the handler it installs.
    zvHomeMarqueeManager::installFeatureSwitch();
    // Notices of the four kinds, the read flags and the ticker's log lines arrive with answers.
    NoticeMstResponse::registerTags();
    UserNoticeInfoResponse::registerTag();
    TickerLogInfoResponse::registerTag();
    TickerLogInfoList::installTickerSources();
    zvHomeMarqueeInfoResponse::registerTag();
    setSceneCreator(InitializeScene::kSceneId, []() -> GameScene* { return new InitializeScene(); });
    setSceneCreator(LoginScene::kSceneId, []() -> GameScene* { return new LoginScene(); });
    setSceneCreator(HomeScene::kSceneId, []() -> GameScene* { return new HomeScene(); });
    UserPolicyStartScene::setCreateUserSceneCreator([]() -> GameScene* { return new CreateUserScene(); });
}
