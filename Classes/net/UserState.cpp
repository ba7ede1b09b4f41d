#include "Classes/net/UserState.h"

#include "Classes/net/SelectItemInfo.h"
#include "Classes/util/MainThread.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "Classes/util/text/ConvertHelpers.h"
#include "engine/CCArray.h"

namespace {

UserState::WorldTypeLookup& userStateWorldTypeLookup()
{
    static UserState::WorldTypeLookup lookup;
    return lookup;
}

}  // namespace

UserState* UserState::shared()
{
    static UserState* state = new UserState();
    return state;
}

UserState::UserState()
{
    reset();
}

UserState::~UserState()
{
    if (m_selectedItems != nullptr) m_selectedItems->release();
}

void UserState::setSelectedItems(engine::CCArray* items)
{
    ASSERT_MAIN_THREAD("UserState::setSelectedItems");
    if (items != nullptr) items->retain();
    if (m_selectedItems != nullptr) m_selectedItems->release();
    m_selectedItems = items;
}

void UserState::reset()
{
    m_resumingFromSuspend = false;
    m_gachaId = 0;
    m_gachaEntryId = 0;
    m_gachaCountKind = 0;
    m_gachaOption = 0;
    m_raidRouteText.clear();
    m_pushToken.clear();
    m_homeNoticeCount = 0;
    m_storeBusy = false;
    setSelectedItems(engine::CCArray::create());
    m_missionId = 0;
    m_dungeonId = 0;
    m_areaId = 0;
    m_landId = 0;
    m_worldId = 0;
    m_townId = 0;
    m_placeKind = 1;
    m_lastWorldId = getLastWorldId();
    m_lastLandId = 0;
    m_lastDungeonId = 0;
    m_lastAreaId = 0;
    m_lastWorld2DungeonId = 0;
    m_lastWorld2AreaId = 0;
    m_homeEventValue = 0;
    m_mapEventId = 0;
    m_mapEventActive = false;
    m_openedFromTown = false;
    m_switchSyncPending = false;
    m_battleInProgress = false;
    m_playbackChapterId = 0;
    m_playbackDungeonId = 0;
    m_playbackMissionId = 0;
    m_playbackEntryId = 0;
    m_missionResultFlag = false;
    m_supportFlag = false;
    m_purchaseInProgress = false;
    m_pendingProductText.clear();
}

int UserState::getLastWorldId()
{
    const std::optional<std::string> stored = loadUserDefault("last_world_id");
    if (stored) {
        const int world = StrToInt(*stored);
        if (world != 2) return world;
    }
    saveUserDefault("last_world_id", "1");
    return 1;
}

void UserState::setWorldTypeLookup(WorldTypeLookup lookup)
{
    userStateWorldTypeLookup() = std::move(lookup);
}

bool UserState::isMainWorld(int worldId)
{
    const WorldTypeLookup& lookup = userStateWorldTypeLookup();
    int type = 0;
    if (!lookup || !lookup(worldId, type)) return true;
    return type == 1;
}

void UserState::setMissionPlace(int missionId, int dungeonId, int areaId, int landId, int worldId)
{
    m_missionId = missionId;
    m_dungeonId = dungeonId;
    m_areaId = areaId;
    m_landId = landId;
    m_worldId = worldId;
    m_placeKind = 1;
    if (isMainWorld(worldId)) {
        m_lastWorldId = worldId;
        m_lastLandId = landId;
        m_lastAreaId = areaId;
        m_lastDungeonId = dungeonId;
        m_townId = 0;
    } else if (worldId == 2) {
        m_lastWorld2AreaId = areaId;
        m_lastWorld2DungeonId = dungeonId;
    }
}

void UserState::setTownPlace(int townId, int areaId, int landId, int worldId)
{
    m_townId = townId;
    m_areaId = areaId;
    m_landId = landId;
    m_worldId = worldId;
    m_placeKind = 2;
    if (isMainWorld(worldId)) m_lastDungeonId = 0;
}

void UserState::setLandPlace(int landId, int worldId)
{
    m_missionId = 0;
    m_dungeonId = 0;
    m_areaId = 0;
    m_landId = landId;
    m_worldId = worldId;
    m_placeKind = 0;
    if (isMainWorld(worldId)) {
        m_lastWorldId = worldId;
        m_lastLandId = landId;
    }
}

void UserState::addSelectedItem(int itemId, int count, int extra)
{
    for (unsigned int i = 0; i < m_selectedItems->count(); ++i) {
        auto* entry = dynamic_cast<SelectItemInfo*>(m_selectedItems->objectAtIndex(i));
        if (entry != nullptr && entry->getItemId() == itemId) {
            entry->setCount(entry->getCount() + count);
            return;
        }
    }
    m_selectedItems->addObject(SelectItemInfo::create(itemId, count, extra));
}
