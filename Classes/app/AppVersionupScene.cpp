#include "Classes/app/AppVersionupScene.h"

#include "Classes/data/AppVersionInfo.h"
#include "Classes/net/UrlSettings.h"
#include "Classes/ui/ExternalLinks.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/util/ScreenDataHelpers.h"

AppVersionupScene::AppVersionupScene()
{
    m_enableHeader = false;
    m_enableFooter = false;
}

void AppVersionupScene::sendInitialRequest()
{
    m_useConnectScene = false;
}

void AppVersionupScene::checkResourceDownload()
{
    GameScene::checkResourceDownload();
    m_useDownloadScene = false;
}

void AppVersionupScene::onSceneStart()
{
    GameScene::onSceneStart();
    if (!isInitialized())
        GameLayer::shared()->clearAllLayers();
}

void AppVersionupScene::initialize()
{
    openNotice(0, AppVersionInfo::shared()->getMessage(), true);
}

void AppVersionupScene::onNoticeClosed(int)
{
    const std::string& url = AppVersionInfo::shared()->getStoreUrl();
    if (isFullUrl(url))
        openUrl(url);
    quitApplication(1);
}
