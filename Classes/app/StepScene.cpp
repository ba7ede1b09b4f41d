#include "Classes/app/StepScene.h"

#include "Classes/net/UserInfo.h"
#include "Classes/net/VemraAnalytics.h"
#include "Classes/net/requests/ConnectRequestList.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/NodeHelpers.h"

#include "engine/CCNode.h"

namespace {
constexpr int kStepSceneCoverLayer = 83;
constexpr int kStepSceneContinuePopupId = -3997;
} // namespace

StepScene::StepScene()
{
    if (ConnectRequestList::shared()->getCount() > 0) {
        m_enableHeader = false;
        m_enableFooter = false;
    }
}

StepScene::~StepScene()
{
    if (!m_queueHandedOn)
        ConnectRequestList::shared()->clear();
    if (m_nextSceneObject)
        m_nextSceneObject->release();
}

void StepScene::setNextSceneObject(BaseScene* scene)
{
    if (scene)
        scene->retain();
    if (m_nextSceneObject)
        m_nextSceneObject->release();
    m_nextSceneObject = scene;
}

void StepScene::sendInitialRequest()
{
    m_useConnectScene = ConnectRequestList::shared()->getCount() > 0;
}

void StepScene::initialize()
{
    m_fadeInEnabled = false;
    m_fadeOutOnLeave = false;
    m_workLayerSlideFlg = false;
    if (!isKeepCovered() || ConnectRequestList::shared()->getCount() > 0)
        return;
    const float y = isSystemBarEnabled() ? GameLayer::kSystemBarHeight : 0.0f;
    m_coverNode = addFillSprite(kStepSceneCoverLayer, engine::ccc3(0, 0, 0), 0, 255, 0, y,
                                static_cast<float>(getWindowWidth()), static_cast<float>(getUsableWinHeight()));
}

void StepScene::releaseLayers()
{
    GameScene::releaseLayers();
    if (m_coverNode) {
        GameLayer::shared()->removeNode(m_coverNode);
        m_coverNode = nullptr;
    }
}

bool StepScene::checkServerMessage()
{
    if (showServerMessage()) {
        m_state = kStateHalted;
        return false;
    }
    // The item events gathered on the way here go out once the answers were accepted.
    VemraAnalytics::shared()->sendQueuedItemEvents();
    return true;
}

void StepScene::updateEvent()
{
    ConnectRequestList* queue = ConnectRequestList::shared();
    if (m_state == kStateWait) {
        // One request at a time: the next goes out in the frame after the connector fell idle.
        if (!isWaitingConnection()) {
            ++m_requestIndex;
            m_state = kStateSend;
        }
        return;
    }
    if (m_state != kStateSend)
        return;
    if (m_requestIndex < static_cast<int>(queue->getCount())) {
        BaseRequest* request = queue->getRequestAt(static_cast<unsigned int>(m_requestIndex));
        const char* id = request ? request->getRequestId() : nullptr;
        m_requestName = id ? id : "";
        m_state = kStateWait;
        // The creator's reference travels with the request; the queue keeps its own.
        sendRequest(request);
        return;
    }
    m_state = kStateDone;
    finishStep();
}

void StepScene::finishStep()
{
    if (!m_nextSceneObject && m_nextSceneId == 0) {
        popScene(false, true);
        return;
    }
    m_coverFade = m_coverOnChange;
    if (!m_nextSceneObject) {
        changeSceneByIdWithParam(m_nextSceneId, m_clearLayersOnChange);
        return;
    }
    changeScene(m_nextSceneObject, m_clearLayersOnChange);
    setNextSceneObject(nullptr);
}

void StepScene::retryStep()
{
    m_queueHandedOn = true;
    if (!m_nextSceneObject) {
        goToStepScene(m_nextSceneId, true, 0);
        return;
    }
    changeSceneViaStep(static_cast<GameScene*>(m_nextSceneObject), false);
    setNextSceneObject(nullptr);
}

void StepScene::onNoticeClosed(int popupId)
{
    if (UserInfo::shared()->isTutorialRunning())
        return;
    if (popupId == kStepSceneContinuePopupId)
        retryStep();
    else if (m_errorSceneId != 0)
        changeSceneById(m_errorSceneId);
}
