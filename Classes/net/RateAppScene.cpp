#include "Classes/net/RateAppScene.h"

#include "Classes/net/RateAppManager.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/requests/RateAppRewardRequest.h"
#include "Classes/ui/LayerNodeBuilders.h"

#include "engine/CCDirector.h"

RateAppScene::RateAppScene()
{
    UserInfo::shared()->setRateAppPending(false);
}

void RateAppScene::initialize()
{
    buildUi();
}

void RateAppScene::buildUi()
{
    const engine::CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    addDimRect(getLayerIndex(0), kWindowZOrder, 0, 0, win.width, win.height);
}

void RateAppScene::onInitialized()
{
    GameScene::onInitialized();
    m_enableFooter = false;
}

void RateAppScene::onButtonTag(int tag)
{
    if (tag == tagBase + kRateTag)
        onRate();
    else if (tag == tagBase + kLaterTag)
        onLater();
}

void RateAppScene::onRate()
{
    if (!RateAppManager::shared()->canOpenReviewPage()) {
        onLater();
        return;
    }
    setConnectWaiting();
    sendRewardRequest();
    claimPending = true;
}

void RateAppScene::onLater()
{
    RateAppManager::shared()->resetPrompt();
    cancelAndBack();
}

bool RateAppScene::cancelAndBack()
{
    closeScene();
    return true;
}

void RateAppScene::sendRewardRequest()
{
    sendRequest(new RateAppRewardRequest());
}

bool RateAppScene::checkServerMessage()
{
    UserInfo* user = UserInfo::shared();
    if (!user->getRateAppPending() || !claimPending) return true;
    user->setRateAppPending(false);
    claimPending = false;
    if (user->getRateAppRewarded())
        RateAppManager::shared()->setReviewPending(true);
    else
        RateAppManager::shared()->resetPrompt();
    closeScene();
    return true;
}
