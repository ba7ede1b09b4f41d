#include "Classes/app/download/TitleDownloadScene.h"

#include "Classes/data/CriFileInstaller.h"
#include "Classes/data/CriFsInstallerPool.h"

void TitleDownloadScene::onInstallError()
{
    CriFsInstallerPool::shared()->reset();
    m_installer->reset();
    finishWithCountdown();
}
