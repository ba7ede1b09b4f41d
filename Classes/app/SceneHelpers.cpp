#include "Classes/app/SceneHelpers.h"

#include "Classes/app/GameScene.h"
#include "Classes/data/CriFsInstallerPool.h"
#include "Classes/data/files/CriUtilFileLoader.h"
#include "Classes/data/files/TextureLoader.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/requests/InitializeRequest.h"
#include "Classes/ui/PopupScene.h"
#include "Classes/util/LogSink.h"

#include "engine/CCArray.h"
#include "engine/CCString.h"
#include "engine/textures/CCTextureCache.h"

void unbindAllArchives()
{
    if (!CriUtilFileLoader::hasShared())
        return;
    CriUtilFileLoader* loader = CriUtilFileLoader::shared();
    for (const auto& bind : loader->getBinds())
        LogSink::write("CriUtilFileLoader unbinding " + bind.first);
    loader->unbindAll();
}

bool isTextureLoadPending()
{
    return TextureLoader::hasShared() && !TextureLoader::shared()->isAllLoaded();
}

std::string getRaidInfoImage(int kind)
{
    return kind == 1 || kind == 2 ? "quest_raid_info.png" : "home_raid_info.png";
}

std::string getTextOrZero(const std::string& key, const std::map<std::string, std::string>& values)
{
    auto found = values.find(key);
    return found == values.end() ? std::string("0") : found->second;
}

bool isNestedScene(GameScene* scene)
{
    return scene && scene->getLayerIndex(0) > 2;
}

void sendInitializeRequest(GameScene* scene)
{
    if (!scene)
        return;
    UserInfo::shared()->setInitializeRequested(1);
    scene->sendRequest(new InitializeRequest());
}

int pollArchiveInstalls()
{
    CriFsInstallerPool* pool = CriFsInstallerPool::shared();
    if (pool->isFailed())
        return 2;
    return pool->isPrimaryFinished() && pool->isSecondaryFinished() ? 1 : 0;
}

void closeAndPop(PopupScene* popup)
{
    if (!popup)
        return;
    popup->setFlag(false);
    popup->popScene(false, true);
}
