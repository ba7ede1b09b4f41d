#include "Classes/ui/ClientReset.h"

#include "Classes/data/DataMstManager.h"
#include "Classes/data/DownloadMstFileList.h"
#include "Classes/data/DownloadResourceList.h"
#include "Classes/data/UserLevelMstList.h"
#include "Classes/data/sound/VemraSoundPlayer.h"
#include "Classes/data/text/MessageState.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/UserDiamondInfo.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/UserState.h"
#include "Classes/net/UserTeamInfo.h"
#include "Classes/ui/FooterTicker.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/UIFooter.h"
#include "Classes/ui/UIHeader.h"

#include <vector>

namespace {

std::vector<std::function<void()>>& clientResetHooks(ClientResetStage stage)
{
    static std::vector<std::function<void()>> s_lists;
    static std::vector<std::function<void()>> s_holders;
    return stage == ClientResetStage::kLists ? s_lists : s_holders;
}

void runClientResetHooks(ClientResetStage stage)
{
    // A copy: a step may register or clear steps.
    const std::vector<std::function<void()>> hooks = clientResetHooks(stage);
    for (const std::function<void()>& hook : hooks)
        hook();
}

} // namespace

void addClientResetHook(ClientResetStage stage, std::function<void()> hook)
{
    if (hook)
        clientResetHooks(stage).push_back(std::move(hook));
}

void clearClientResetHooks()
{
    clientResetHooks(ClientResetStage::kLists).clear();
    clientResetHooks(ClientResetStage::kHolders).clear();
}

void resetClientState()
{
    VemraSoundPlayer::shared()->stopBgm(true);
    MessageState::shared()->clear();

    UserInfo::shared()->resetForTitle();
    UserState::shared()->reset();
    UserTeamInfo::shared()->reset();
    UserDiamondInfo::shared()->clear();
    DownloadMstFileList::shared()->clear(false);
    DownloadMstFileList::shared()->clear(true);
    DownloadResourceList::shared()->clear();

    UserLevelMstList::shared()->clear();
    runClientResetHooks(ClientResetStage::kLists);

    UIHeader::shared()->clear();
    FooterTicker::shared()->releaseNodes();
    UIFooter::shared()->clear();
    LayoutCacheList::shared()->removeAll();

    DataMstManager* manager = DataMstManager::shared();
    manager->loadParentResourceVersion();
    manager->loadParentMstVersion();
    manager->registerLoaders();
    SaveData* saveData = SaveData::shared();
    saveData->loadFacebookBind();
    saveData->loadBrowsedBundles();
    saveData->syncAccountBackup();

    runClientResetHooks(ClientResetStage::kHolders);
}
