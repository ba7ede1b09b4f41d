#include "Classes/app/ConnectScene.h"

#include "Classes/net/HttpConnector.h"
#include "Classes/ui/GameLayer.h"

#include "engine/CCDirector.h"

namespace {
constexpr int kConnectSceneIndicatorLayer = 82;
}

ConnectScene::ConnectScene()
{
    m_skipMessageCheck = true;
    m_enableHeader = false;
    m_enableFooter = false;
}

void ConnectScene::initialize()
{
    setFadeIn(false);
}

void ConnectScene::onSceneStart()
{
    GameScene::onSceneStart();
    GameLayer::shared()->setLayerVisible(kConnectSceneIndicatorLayer, true);
}

void ConnectScene::startLeaveTransition()
{
    GameLayer::shared()->setLayerVisible(kConnectSceneIndicatorLayer, false);
}

void ConnectScene::releaseLayers()
{
    GameScene::releaseLayers();
    GameLayer::shared()->clearLayer(kConnectSceneIndicatorLayer, true);
}

void ConnectScene::updateEvent()
{
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    if (!m_connector->hasError()) {
        director->setConnectionErrorShown(false);
        if (m_connector->isAllFinished())
            popScene(false, false);
        return;
    }
    m_errorWait += getDeltaTime();
    if (m_errorWait < 1.0f)
        return;
    m_errorWait = 0.0f;
    director->setConnectionErrorShown(true);
    showNotice(kConnectErrorPopupId, m_connector->getRetryCount() > 2 ? "CONNECT_ERROR2" : "CONNECT_ERROR");
}
