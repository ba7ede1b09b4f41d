#include "Classes/home/HomeFeature.h"

#include "Classes/app/SceneFactory.h"
#include "Classes/home/CreateUserScene.h"
#include "Classes/home/HomeScene.h"
#include "Classes/home/InitializeScene.h"
#include "Classes/home/LoginScene.h"
#include "Classes/home/TitleScene.h"
#include "Classes/home/zvHomeMarqueeManager.h"
#include "Classes/ui/UserPolicyStartScene.h"

void registerHomeFeature()
{
    TitleScene::registerWithFactory();
    // The game settings' marquee switch reaches the marquee through the handler it installs.
    zvHomeMarqueeManager::installFeatureSwitch();
    setSceneCreator(InitializeScene::kSceneId, []() -> GameScene* { return new InitializeScene(); });
    setSceneCreator(LoginScene::kSceneId, []() -> GameScene* { return new LoginScene(); });
    setSceneCreator(HomeScene::kSceneId, []() -> GameScene* { return new HomeScene(); });
    UserPolicyStartScene::setCreateUserSceneCreator([]() -> GameScene* { return new CreateUserScene(); });
}
