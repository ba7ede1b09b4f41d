#include "Classes/app/download/DownloadScene.h"

#include "Classes/app/EdgeAnimeList.h"
#include "Classes/data/CriFileInstaller.h"
#include "Classes/data/CriFsInstallerPool.h"
#include "Classes/data/DownloadSupport.h"
#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/SS5Player.h"
#include "Classes/ui/SS5PlayerList.h"

DownloadScene::DownloadScene(GameScene* owner) : m_ownerScene(owner)
{
    m_enableHeader = false;
    m_enableFooter = false;
}

DownloadScene::~DownloadScene()
{
    if (m_loadingRunner) {
        hideLoadingRunner(m_loadingRunner);
        m_loadingRunner->release();
    }
    if (m_counterLabel)
        m_counterLabel->release();
    SS5PlayerList::shared()->unloadResource(kProjectName);
}

void DownloadScene::setCounterLabel(BitmapLabelEx* label)
{
    if (label)
        label->retain();
    if (m_counterLabel)
        m_counterLabel->release();
    m_counterLabel = label;
}

void DownloadScene::initialize()
{
    GameLayer::shared()->clearLayer(kLayer, true);
    setFadeIn(false);
    m_loadingRunner = createLoadingRunnerAnime();
    m_loadingRunner->retain();
    SS5PlayerList* players = SS5PlayerList::shared();
    const std::string project = players->loadResource(kProjectName, kProjectPath);
    m_connectingPlayer = players->createPlayer(project, "common_connecting/anime", kLayer,
                                               static_cast<float>(getScreenWidth() / 2),
                                               static_cast<float>(getUsableWinHeight() / 2), 9, 0, 0);
    showLoadingRunner(m_loadingRunner);
}

void DownloadScene::releaseLayers()
{
    GameScene::releaseLayers();
    GameLayer::shared()->clearLayer(kLayer, true);
    setScreenSleepAllowed(true);
    if (m_loadingRunner)
        hideLoadingRunner(m_loadingRunner);
    SS5PlayerList::shared()->removePlayerIfHeld(m_connectingPlayer);
    m_connectingPlayer = nullptr;
}

void DownloadScene::onSceneStart()
{
    GameScene::onSceneStart();
    GameLayer::shared()->setLayerVisible(kLayer, true);
    setScreenSleepAllowed(false);
}

void DownloadScene::updateEvent()
{
    if (m_ownerScene)
        m_ownerScene->updateEvent();
    if (m_finished) {
        if (m_closeCountdown > 0) {
            --m_closeCountdown;
            return;
        }
        if (m_ownerScene)
            m_ownerScene->releaseSceneResources();
        popScene(false, false);
        return;
    }
    if (CriFsInstallerPool::shared()->isFailed())
        onInstallError();
    else if (m_installer->getState() == CriFileInstaller::kDone)
        finishWithCountdown();
    if (m_counterLabel)
        m_counterLabel->setString(std::to_string(m_installer->finishedCount()) + "/" +
                                  std::to_string(CriFsInstallerPool::shared()->getPrimaryList().size()));
}

void DownloadScene::onInstallError()
{
    showInstallErrorNotice(this);
}

int DownloadScene::showInstallErrorNotice(GameScene* scene)
{
    // Only an install error resets pool and queue; a connection failure is retried in place.
    const bool installError = !CriFileInstaller::shared()->clearOnInstallError();
    GameLayer::shared()->setLayerVisible(kLayer, false);
    const int popupId = installError ? kInstallErrorPopupId : kConnectErrorPopupId;
    scene->showNotice(popupId, installError ? "INSTALL_ERROR_TITLE_BACK" : "CONNECT_ERROR");
    return popupId;
}
