#include "Classes/app/PostStartupScene.h"

#include "Classes/app/SceneFactory.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/UserInfo.h"

#include <utility>

namespace {

std::function<void(GameScene*)>& postStartupTitleAccountSetter()
{
    static std::function<void(GameScene*)> setter;
    return setter;
}

} // namespace

PostStartupScene* PostStartupScene::create()
{
    return new PostStartupScene();
}

void PostStartupScene::setTitleAccountFlagSetter(std::function<void(GameScene* title)> setter)
{
    postStartupTitleAccountSetter() = std::move(setter);
}

void PostStartupScene::enterGame()
{
    if (SaveData::shared()->getDeepLinkScene() == "gacha") {
        changeSceneById(kInitializeSceneId);
        return;
    }
    GameScene* title = createSceneById(kTitleSceneId);
    if (!title)
        return;
    if (UserInfo::shared()->hasUserId() && postStartupTitleAccountSetter())
        postStartupTitleAccountSetter()(title);
    changeScene(title, false);
}
