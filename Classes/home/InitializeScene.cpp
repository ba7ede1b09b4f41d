#include "Classes/home/InitializeScene.h"

#include "Classes/net/requests/InitializeRequest.h"
#include "Classes/ui/GameLayer.h"

void InitializeScene::onSceneStart()
{
    GameScene::onSceneStart();
    if (!isInitialized())
        GameLayer::shared()->clearAllLayers();
}

void InitializeScene::sendInitialRequest()
{
    setUseConnectScene(true);
    sendRequest(new InitializeRequest());
}

void InitializeScene::updateEvent()
{
    if (isPushPending() || getNextScene())
        return;
    changeSceneById(kLoginSceneId);
}

void InitializeScene::onNoticeClosed(int)
{
    changeSceneById(kSceneId);
}
