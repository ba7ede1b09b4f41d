#include "Classes/app/PostStartupScene.h"

#include "Classes/app/SceneFactory.h"
#include "Classes/app/download/InitialDownloadScene.h"
#include "Classes/data/BackgroundDownloader.h"
#include "Classes/data/DownloadMstFile.h"
#include "Classes/data/DownloadMstFileList.h"
#include "Classes/data/ResourceMstList.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/requests/GameSettingRequest.h"
#include "Classes/net/requests/GetBackgroundDownloadInfoRequest.h"

#include "engine/CCArray.h"

PostStartupScene::PostStartupScene()
{
    m_enableHeader = false;
    m_enableFooter = false;
}

PostStartupScene::~PostStartupScene()
{
    m_downloader = nullptr;
}

PostStartupScene* PostStartupScene::create()
{
    return new PostStartupScene();
}

void PostStartupScene::sendInitialRequest()
{
    setUseConnectScene(true);
    sendRequest(new GameSettingRequest());
    m_state = 1;
}

void PostStartupScene::loadSceneResources()
{
    m_resLoadWanted = false;
    // Set before the first answer is examined.
    m_downloader = BackgroundDownloader::shared();
}

bool PostStartupScene::checkServerMessage()
{
    const bool noMessage = GameScene::checkServerMessage();
    if (!noMessage || m_state != 2)
        return noMessage;
    DownloadMstFileList* list = DownloadMstFileList::shared();
    engine::CCArray* missing = list->getFiles(&DownloadMstFile::isFileMissing);
    list->reloadStartupFiles(list->getFiles(&DownloadMstFile::isFilePresent));
    if (missing->count() == 0) {
        m_state = 4;
        return noMessage;
    }
    m_downloader->queueMstFiles(missing, false, true);
    m_downloader->kick();
    m_state = 3;
    openInitialDownload();
    return noMessage;
}

void PostStartupScene::updateEvent()
{
    switch (m_state) {
    case 1:
        sendRequest(new GetBackgroundDownloadInfoRequest());
        m_state = 2;
        break;
    case 4: {
        engine::CCArray* missing = ResourceMstList::shared()->getGroupResources(kPreTutorialGroup, &isResourceMissing);
        if (missing->count() == 0) {
            m_state = 6;
            break;
        }
        m_downloader->queueResources(missing, false);
        m_downloader->kick();
        m_state = 5;
        openInitialDownload();
        break;
    }
    case 6:
        goToNextScene();
        m_state = 0;
        break;
    default:
        break;
    }
}

void PostStartupScene::releaseSceneResources()
{
    GameScene::releaseSceneResources();
    if (m_state == 3)
        m_state = 4;
    else if (m_state == 5)
        m_state = 6;
}

void PostStartupScene::openInitialDownload()
{
    auto* download = new InitialDownloadScene();
    download->setMode(2, false);
    download->setParentScene(this);
    pushScene(download, false);
}

void PostStartupScene::goToNextScene()
{
    if (SaveData::shared()->getDeepLinkScene() == "gacha") {
        changeSceneById(kInitializeSceneId);
        return;
    }
    // The factory gives the title its reset on entry.
    if (GameScene* title = createSceneById(kTitleSceneId))
        changeScene(title, false);
}
