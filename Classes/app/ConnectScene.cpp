#include "Classes/app/ConnectScene.h"

#include "Classes/app/EdgeAnimeList.h"
#include "Classes/net/HttpConnector.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/SS5PlayerList.h"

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

ConnectScene::~ConnectScene()
{
    if (m_runnerAnime) {
        hideLoadingRunner(m_runnerAnime);
        m_runnerAnime->release();
    }
    // The connecting animation (unless leaving the layers took it already) and its project go
    // with the screen; the next connecting screen loads the project again.
    SS5PlayerList* players = SS5PlayerList::shared();
    players->removePlayerIfHeld(m_connectingPlayer);
    players->unloadResource(kAnimationName);
}

void ConnectScene::initialize()
{
    setFadeIn(false);
    m_runnerAnime = createLoadingRunnerAnime();
    m_runnerAnime->retain();
    SS5PlayerList* players = SS5PlayerList::shared();
    const std::string project =
        players->loadResource(kAnimationName, "spritestudio/common_animation/common_animation.ssbp");
    m_connectingPlayer = players->createPlayer(project, "common_connecting/anime", kConnectSceneIndicatorLayer,
                                               static_cast<float>(getScreenWidth() / 2),
                                               static_cast<float>(getUsableWinHeight() / 2), 9, 0, 0);
    showLoadingRunner(m_runnerAnime);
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
    if (m_runnerAnime)
        hideLoadingRunner(m_runnerAnime);
    SS5PlayerList::shared()->removePlayerIfHeld(m_connectingPlayer);
    m_connectingPlayer = nullptr;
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
