#include "Classes/app/SceneFactory.h"

#include "Classes/app/ConnectScene.h"
#include "Classes/app/LoadingScene.h"
#include "Classes/ui/ConfirmScene.h"
#include "Classes/ui/NoticeScene.h"

#include <map>

namespace {

// A screen whose class has not been built yet: it initialises to nothing and only answers its
// class name.
class PlaceholderGameScene : public GameScene {
public:
    explicit PlaceholderGameScene(const char* className) : m_className(className) {}
    void initialize() override {}
    void updateEvent() override {}
    std::string getSceneName() const override { return m_className; }

private:
    std::string m_className;
};

struct SceneFactoryRow {
    int id;
    const char* className;
};

const SceneFactoryRow kSceneFactoryRows[] = {
    {1, "StartupScene"},
    {2, "InitializeScene"},
    {3, "LoginScene"},
    {4, "TitleScene"},
    {5, "TitleRecoverScene"},
    {6, "TitleInfoScene"},
    {7, "TitleContactScene"},
    {8, "TitleRecommendScene"},
    {9, "TitleNewsScene"},
    {10, "TitleInfoWebViewScene"},
    {65, "BattleMenuScene"},
    {82, "EncountBattleScene"},
    {84, "EncountBattleScene"},
    {100, "HomeScene"},
    {101, "HomeContactCheckScene"},
    {150, "InformationScene"},
    {151, "InformationDetailScene"},
    {152, "InformationListScene"},
    {200, "UnitTopScene"},
    {210, "UnitListScene"},
    {220, "UnitDetailScene"},
    {230, "UnitSellListScene"},
    {233, "BattleItemDetailScene"},
    {234, "BattleItemTargetSelectScene"},
    {235, "BattleSkillTargetSelectScene"},
    {236, "BattleSkillCutinScene"},
    {237, "BattlePartyEditScene"},
    {238, "BattleMagicMenuScene"},
    {260, "PartyDetailScene"},
    {280, "SublimationUnitListScene"},
    {300, "UnitMixSelectBaseUnitScene"},
    {310, "UnitMixMainScene"},
    {320, "UnitMixSelectMaterialUnitScene"},
    {330, "UnitMixPlayScene"},
    {331, "UnitMixDirectionScene"},
    {350, "UnitClassupSelectBaseUnitScene"},
    {360, "UnitClassupMainScene"},
    {370, "UnitClassupPlayScene"},
    {371, "UnitClassupDirectionScene"},
    {400, "FriendTopScene"},
    {401, "FriendListScene"},
    {402, "FriendRequestScene"},
    {403, "FriendSearchScene"},
    {404, "FriendDetailScene"},
    {405, "FriendSuggestScene"},
    {410, "GiftListScene"},
    {420, "GiftSendScene"},
    {430, "GiftSelectScene"},
    {500, "ItemTopScene"},
    {501, "ItemListScene"},
    {502, "ItemSellScene"},
    {503, "ItemDetailScene"},
    {504, "ItemCarrySelectScene"},
    {601, "GateScene"},
    {603, "GateMissionScene"},
    {700, "GachaTopScene"},
    {702, "GachaConnectScene"},
    {703, "GachaEffectScene"},
    {704, "GachaResultScene"},
    {706, "GachaEntryScene"},
    {800, "ShopTopScene"},
    {801, "ShopListScene"},
    {803, "ShopRecoveryListScene"},
    {804, "ShopOrbListScene"},
    {810, "ShopAgeInputScene"},
    {820, "ShopExchangeListScene"},
    {830, "ShopExtensionScene"},
    {841, "ShopPointGetScene"},
    {900, "MailTopScene"},
    {1000, "CraftTopScene"},
    {1001, "CraftCreatScene"},
    {1002, "CraftCompScene"},
    {1100, "BeastTopScene"},
    {1101, "BeastDetailScene"},
    {1102, "BeastBoardScene"},
    {1103, "BeastChangeScene"},
    {1104, "AllianceBeastChangeScene"},
    {1200, "MenuTopScene"},
    {1210, "MenuSettingScene"},
    {1220, "MenuPlayerInfo"},
    {1230, "LoginBonusSelectScene"},
    {1240, "Transfer"},
    {1241, "TransferInputScene"},
    {1242, "TransferConfirmScene"},
    {1243, "TransferRequestScene"},
    {1244, "TransferIssueScene"},
    {1245, "TransferIssueRequestScene"},
    {1250, "HowToPlay"},
    {1252, "MenuTutorial"},
    {1300, "LibraryTopScene"},
    {1301, "LibraryUnitScene"},
    {1302, "LibraryUnitDetailScene"},
    {1303, "LibraryMonsterScene"},
    {1304, "LibraryMonsterDetailScene"},
    {1305, "LibraryItemScene"},
    {1306, "LibraryEquipScene"},
    {1307, "LibraryMaterialScene"},
    {1308, "LibraryAbilityScene"},
    {1309, "LibraryRecipeScene"},
    {1310, "LibraryBeastScene"},
    {1320, "NewsScene"},
    {1321, "ContactScene"},
    {1322, "RecommendScene"},
    {1323, "UserPolicyScene"},
    {10000, "WorldScene"},
    {10001, "LandScene"},
    {10002, "AreaScene"},
    {10003, "DungeonScene"},
    {10004, "TownConfirmScene"},
    {10005, "MapEventStartScene"},
    {10006, "MapEventEndScene"},
    {10010, "ReadyForMissionScene"},
    {10011, "MissionStartScene"},
    {10012, "MissionEndScene"},
    {10013, "MissionResultScene"},
    {10014, "MissionGiveupScene"},
    {10015, "SupportSelectScene"},
    {10016, "ReadyForAllianceMissionScene"},
    {10051, "ExitTownScene"},
    {10100, "MapScene"},
    {10200, "MapMenuScene"},
    {10210, "MapMenuItemSelectScene"},
    {10211, "MapMenuItemUseScene"},
    {10220, "MapMenuMagicUnitScene"},
    {10221, "MapMenuMagicSelectScene"},
    {10222, "MapMenuMagicUseScene"},
    {10300, "TownMenuScene"},
    {11000, "ClsmVsCpuEntryScene"},
    {11001, "ClsmVsCpuMyPageScene"},
    {11003, "ClsmVsCpuSelectGradeScene"},
    {11004, "ClsmVsCpuSelectRankScene"},
    {11005, "ClsmVsCpuSelectRoundScene"},
    {11006, "ClsmVsCpuStartScene"},
    {11008, "ClsmVsCpuResultScene"},
    {11009, "ClsmVsCpuRewardScene"},
    {11010, "ClsmVsCpuDropItemScene"},
    {11011, "ClsmUnitTopScene"},
    {11012, "ClsmUnitListScene"},
    {11200, "RbEntryScene"},
    {11201, "RbRankingScene"},
    {11202, "RbRuleInfoScene"},
    {11203, "RbSelectRivalScene"},
    {11204, "RbStartScene"},
    {11205, "RbResultScene"},
    {11206, "RbResultPointScene"},
    {11207, "RbResultRewardScene"},
    {11208, "RbResultRewardUnitScene"},
    {11209, "RbResultRankingScene"},
    {11210, "RbRewardBoardListScene"},
    {11211, "RbRewardBoardScene"},
    {11213, "RbReStartScene"},
    {12000, "AwardTopScene"},
    {12001, "AwardDetailScene"},
    {12002, "AwardRewardListScene"},
    {12003, "AwardUpdateConnectScene"},
    {12004, "AwardDetailConfirmScene"},
    {12100, "TrophyConfirmScene"},
    {12101, "TrophyProgressConfirmScene"},
    {12102, "TrophyCollectionConfirmScene"},
    {12200, "ArchiveTopScene"},
    {12300, "EventPauseScene"},
    {13000, "RmEntryScene"},
    {13001, "RmAreaScene"},
    {13002, "RmDungeonChallengeScene"},
    {13003, "RmSupportSelectScene"},
    {13004, "RmReadyScene"},
    {13005, "RmDungeonStartScene"},
    {13006, "RmDungeonScene"},
    {13007, "RmDungeonEndScene"},
    {13008, "RmMissionStartScene"},
    {13009, "RmMissionEndScene"},
    {13010, "RmMissionChallengeScene"},
    {13011, "RmDungeonMenuScene"},
    {13012, "RmReadyMissionScene"},
    {13013, "RmMissionResultChallengeScene"},
    {13014, "RmDungeonResultChallengeScene"},
    {14002, "PlaybackDungeonScene"},
    {14004, "ReadyForPlaybackMissionScene"},
    {14005, "PlaybackMissionEndScene"},
    {14006, "PlaybackMapEventEndScene"},
    {14007, "PlaybackSupportSelectScene"},
    {15000, "SpChallengeListScene"},
    {16001, "ExploreTopScene"},
    {17000, "EquipGrowTopScene"},
    {17002, "EquipGrowSupportSelectScene"},
    {17003, "ReadyForEquipGrowMissionScene"},
    {17004, "EquipGrowPlayingInfoScene"},
    {17005, "EquipGrowMissionSelectScene"},
    {17006, "EquipGrowMissionEndScene"},
    {17007, "EquipGrowResultScene"},
    {80000, "ConfirmScene"},
    {80001, "ConnectScene"},
    {80002, "LoadingScene"},
    {80003, "NoticeScene"},
    {900000, "FacebookFriendListScene"},
    {911000, "zvClsmVsCpuHintScene"},
    {920000, "zvExpdTopScene"},
    {920001, "zvExpdQuestSelectScene"},
    {920002, "zvExpdUnitListScene"},
    {930000, "ShopBundlesScene"},
};

GameScene* sceneFactoryConnect()
{
    return new ConnectScene();
}

GameScene* sceneFactoryLoading()
{
    return new LoadingScene();
}

GameScene* sceneFactoryConfirm()
{
    return new ConfirmScene();
}

GameScene* sceneFactoryNotice()
{
    return new NoticeScene();
}

struct SceneFactoryTable {
    std::map<int, const char*> names;
    std::map<int, SceneCreator> creators;
    SceneFactoryTable()
    {
        for (const SceneFactoryRow& row : kSceneFactoryRows)
            names[row.id] = row.className;
        creators[80000] = sceneFactoryConfirm;
        creators[80001] = sceneFactoryConnect;
        creators[80002] = sceneFactoryLoading;
        creators[80003] = sceneFactoryNotice;
    }
};

SceneFactoryTable& sceneFactoryTable()
{
    static SceneFactoryTable table;
    return table;
}

} // namespace

GameScene* createSceneById(int sceneId)
{
    SceneFactoryTable& table = sceneFactoryTable();
    auto name = table.names.find(sceneId);
    if (name == table.names.end())
        return nullptr;
    auto creator = table.creators.find(sceneId);
    if (creator != table.creators.end() && creator->second)
        return creator->second();
    return createPlaceholderScene(name->second);
}

GameScene* createPlaceholderScene(const char* className)
{
    return new PlaceholderGameScene(className);
}

GameScene* createSceneForId(int sceneId)
{
    return createSceneById(sceneId);
}

std::string sceneClassNameForId(int sceneId)
{
    SceneFactoryTable& table = sceneFactoryTable();
    auto name = table.names.find(sceneId);
    return name == table.names.end() ? std::string() : std::string(name->second);
}

bool setSceneCreator(int sceneId, SceneCreator creator)
{
    SceneFactoryTable& table = sceneFactoryTable();
    if (table.names.find(sceneId) == table.names.end())
        return false;
    table.creators[sceneId] = creator;
    return true;
}

int sceneIdCount()
{
    return static_cast<int>(sceneFactoryTable().names.size());
}
