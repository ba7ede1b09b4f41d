#include "app/GameFeatures.h"

#include "Classes/app/SceneFactory.h"
#include "Classes/home/HomeFeature.h"
#include "Classes/item/ItemDetailScene.h"
#include "Classes/item/ItemMasterLookups.h"
#include "Classes/item/ItemTopScene.h"
#include "Classes/item/UserItemInfoResponseMerge.h"
#include "Classes/map/field/MapMasterTables.h"
#include "Classes/map/field/MapStateTables.h"
#include "Classes/map/MapEventStartScene.h"
#include "Classes/mission/AreaMstList.h"
#include "Classes/mission/DungeonBonusMstList.h"
#include "Classes/mission/DungeonMstList.h"
#include "Classes/mission/DungeonScene.h"
#include "Classes/mission/GateMissionScene.h"
#include "Classes/mission/LandMstList.h"
#include "Classes/mission/LandScene.h"
#include "Classes/mission/MissionMstList.h"
#include "Classes/mission/WorldMstList.h"
#include "Classes/unit/BeastChangeScene.h"
#include "Classes/unit/PlayerInfoLeaderSource.h"
#include "Classes/unit/UnitListScene.h"
#include "Classes/unit/UnitMstList.h"
#include "Classes/unit/UserEquipItemInfoResponseMerge.h"
#include "Classes/unit/UserMateriaInfoResponseMerge.h"
#include "Classes/unit/UserUnitInfoList.h"

namespace {

// A screen comes autoreleased from its base's constructor, not entered.
template <class Scene>
GameScene* gameFeaturesCreateScene()
{
    return new Scene();
}

} // namespace

void registerGameFeatures()
{
    // Screens whose own class exists: the ids answer them in place of the placeholder, so that
    // a caller that sets a screen's parameters after creating it by id reaches the real class.
    setSceneCreator(210, &gameFeaturesCreateScene<UnitListScene>);
    setSceneCreator(500, &gameFeaturesCreateScene<ItemTopScene>);
    setSceneCreator(10001, &gameFeaturesCreateScene<LandScene>);
    setSceneCreator(10005, &gameFeaturesCreateScene<MapEventStartScene>);
    setSceneCreator(603, &gameFeaturesCreateScene<GateMissionScene>);
    setSceneCreator(1103, &gameFeaturesCreateScene<BeastChangeScene>);
    setSceneCreator(10003, &gameFeaturesCreateScene<DungeonScene>);
    // The title road: title (4, resetting the client on entry), initialisation (2), login (3),
    // home (100) and account creation.
    registerHomeFeature();

    // Answer parts that merge the player's possessions.
    UserItemInfoResponseMerge::registerTag();
    UserEquipItemInfoResponseMerge::registerTag();
    UserMateriaInfoResponseMerge::registerTag();

    // The reward texts and checks count the units the player holds.
    UserUnitInfoList::installRewardCountSource();

    // The item masters answer the reward names, icons and rarities; the item detail by id.
    installItemMasterLookups();
    setSceneCreator(503, &gameFeaturesCreateScene<ItemDetailScene>);

    // Unit illustrations take their scale and offsets from the unit masters.
    UnitMstList::installIllustMetricsSource();

    // The player-information screen shows the leader of the party in use.
    installPlayerInfoLeaderSource();

    // Dungeon bonus campaigns arrive in their answer part; the places ask the world table for
    // a world's kind; the place tables are read from their master files.
    DungeonBonusMstResponse::registerTag();
    WorldMstList::installWorldTypeLookup();
    WorldMstList::registerTable();
    LandMstList::registerTable();
    AreaMstList::registerTable();
    DungeonMstList::registerTable();
    MissionMstList::registerTable();

    // The field map's tables: harvest details and field treasures from answers, the encounter
    // fields from their master file.
    HarvestDetailInfoResponse::registerTag();
    FieldTreasureMstResponse::registerTag();
    EncountFieldMstList::registerTable();
    // Teleports, image replacements, extra map resources, map objects and routes.
    registerMapMasterTables();
}
