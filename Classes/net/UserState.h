#pragma once
// Where the player is and what the current screens are doing: the place of the current
// position and of the last visit to each kind of world, the gacha about to run, the items
// picked for selling, the replay being watched, the device's push token and screen kind, and
// one-shot flags that screens hand to each other across a scene change. Screens, requests and
// a few response parts write it; the title flow resets most of it. Main thread only.

#include "engine/CCObject.h"

#include <functional>
#include <string>

namespace engine {
class CCArray;
}

#define USER_STATE_FIELD(Type, Name, member) \
    virtual Type get##Name() const { return member; } \
    virtual void set##Name(Type value) { member = value; }

class UserState : public engine::CCObject {
public:
    static UserState* shared();
    ~UserState() override;

    USER_STATE_FIELD(bool, ResumingFromSuspend, m_resumingFromSuspend)
    // The resume flag of the suspend flow under its own names: set while suspended play is on
    // its way back; the map and battle scenes clear it once they used (or missed) the records.
    bool isResuming() const { return getResumingFromSuspend(); }
    void setResuming(bool resuming) { setResumingFromSuspend(resuming); }
    // Set while the player replays past story chapters: suspend slots are then not written.
    virtual bool isReplayMode() const { return m_replayMode; }
    virtual void setReplayMode(bool replayMode) { m_replayMode = replayMode; }
    USER_STATE_FIELD(std::string, GachaPendingText, m_gachaPendingText)
    USER_STATE_FIELD(int, UnitResponseValue, m_unitResponseValue)
    USER_STATE_FIELD(std::string, UnitResponseText, m_unitResponseText)
    USER_STATE_FIELD(bool, TownEntered, m_townEntered)
    USER_STATE_FIELD(int, GachaId, m_gachaId)
    USER_STATE_FIELD(int, GachaEntryId, m_gachaEntryId)
    USER_STATE_FIELD(int, GachaCountKind, m_gachaCountKind)
    USER_STATE_FIELD(int, GachaOption, m_gachaOption)
    USER_STATE_FIELD(int, BattleItemId, m_battleItemId)
    USER_STATE_FIELD(int, BattleItemTarget, m_battleItemTarget)
    virtual const std::string& getRaidRouteText() const { return m_raidRouteText; }
    virtual void setRaidRouteText(std::string value) { m_raidRouteText = std::move(value); }
    USER_STATE_FIELD(bool, EventMapFlag, m_eventMapFlag)
    USER_STATE_FIELD(std::string, PushToken, m_pushToken)
    USER_STATE_FIELD(int, HomeNoticeCount, m_homeNoticeCount)
    // A product request to the store is running.
    USER_STATE_FIELD(bool, StoreBusy, m_storeBusy)
    virtual engine::CCArray* getSelectedItems() const { return m_selectedItems; }
    // Retains the new array before releasing the old one.
    virtual void setSelectedItems(engine::CCArray* items);
    USER_STATE_FIELD(int, MissionId, m_missionId)
    USER_STATE_FIELD(int, DungeonId, m_dungeonId)
    USER_STATE_FIELD(int, AreaId, m_areaId)
    USER_STATE_FIELD(int, LandId, m_landId)
    USER_STATE_FIELD(int, WorldId, m_worldId)
    USER_STATE_FIELD(int, TownId, m_townId)
    USER_STATE_FIELD(int, PlaceKind, m_placeKind)
    // The field as kept (see getLastWorldId below for the stored setting).
    virtual int getLastWorldIdValue() const { return m_lastWorldId; }
    virtual void setLastWorldId(int value) { m_lastWorldId = value; }
    USER_STATE_FIELD(int, LastLandId, m_lastLandId)
    USER_STATE_FIELD(int, LastDungeonId, m_lastDungeonId)
    USER_STATE_FIELD(int, LastAreaId, m_lastAreaId)
    USER_STATE_FIELD(int, LastWorld2DungeonId, m_lastWorld2DungeonId)
    USER_STATE_FIELD(int, LastWorld2AreaId, m_lastWorld2AreaId)
    USER_STATE_FIELD(int, HomeEventValue, m_homeEventValue)
    USER_STATE_FIELD(int, MapEventId, m_mapEventId)
    USER_STATE_FIELD(bool, MapEventActive, m_mapEventActive)
    USER_STATE_FIELD(bool, OpenedFromTown, m_openedFromTown)
    USER_STATE_FIELD(int, ScreenKind, m_screenKind)
    // The device's layout flag: unit illustration icons sit further left and higher.
    USER_STATE_FIELD(bool, IllustLayoutFlag, m_illustLayoutFlag)
    USER_STATE_FIELD(bool, SwitchSyncPending, m_switchSyncPending)
    USER_STATE_FIELD(bool, BattleInProgress, m_battleInProgress)
    USER_STATE_FIELD(int, PlaybackChapterId, m_playbackChapterId)
    USER_STATE_FIELD(int, PlaybackDungeonId, m_playbackDungeonId)
    USER_STATE_FIELD(int, PlaybackMissionId, m_playbackMissionId)
    USER_STATE_FIELD(int, PlaybackEntryId, m_playbackEntryId)
    USER_STATE_FIELD(bool, MissionResultFlag, m_missionResultFlag)
    USER_STATE_FIELD(bool, SupportFlag, m_supportFlag)
    USER_STATE_FIELD(bool, PurchaseInProgress, m_purchaseInProgress)
    USER_STATE_FIELD(std::string, PendingProductText, m_pendingProductText)

    // The fields of the reset column back at their start values; the other fields keep theirs.
    void reset();

    // The stored "last_world_id": world 2 is never the remembered world, so a stored 2 (or
    // nothing) is rewritten as "1" and read as 1. A text that is not a number reads as 0.
    static int getLastWorldId();

    // The place of a mission (its id, dungeon, area, land and world).
    void setMissionPlace(int missionId, int dungeonId, int areaId, int landId, int worldId);
    // The same for any mission record.
    template <class MissionRecord>
    void setMissionPlace(const MissionRecord& mission)
    {
        setMissionPlace(mission.getId(), mission.getDungeonId(), mission.getAreaId(), mission.getLandId(),
                        mission.getWorldId());
    }
    void setTownPlace(int townId, int areaId, int landId, int worldId);
    void setLandPlace(int landId, int worldId);

    // Adds to the entry of the item, or appends a new entry.
    void addSelectedItem(int itemId, int count, int extra);

    // How the places learn a world's type: the world table registers it at start-up and
    // answers false for a world it has no record of. Without it every world counts as one of
    // the main kind (type 1), as a world without a record does.
    using WorldTypeLookup = std::function<bool(int worldId, int& type)>;
    static void setWorldTypeLookup(WorldTypeLookup lookup);
    static bool isMainWorld(int worldId);

private:
    UserState();

    bool m_resumingFromSuspend = false;
    bool m_replayMode = false;
    std::string m_gachaPendingText;
    int m_unitResponseValue = 0;
    std::string m_unitResponseText;
    bool m_townEntered = false;
    int m_gachaId = 0;
    int m_gachaEntryId = 0;
    int m_gachaCountKind = 0;
    int m_gachaOption = 0;
    int m_battleItemId = 0;
    int m_battleItemTarget = 0;
    std::string m_raidRouteText;
    bool m_eventMapFlag = false;
    std::string m_pushToken;
    int m_homeNoticeCount = 0;
    bool m_storeBusy = false;
    engine::CCArray* m_selectedItems = nullptr;
    int m_missionId = 0;
    int m_dungeonId = 0;
    int m_areaId = 0;
    int m_landId = 0;
    int m_worldId = 0;
    int m_townId = 0;
    int m_placeKind = 1;
    int m_lastWorldId = 0;
    int m_lastLandId = 0;
    int m_lastDungeonId = 0;
    int m_lastAreaId = 0;
    int m_lastWorld2DungeonId = 0;
    int m_lastWorld2AreaId = 0;
    int m_homeEventValue = 0;
    int m_mapEventId = 0;
    bool m_mapEventActive = false;
    bool m_openedFromTown = false;
    int m_screenKind = -1;
    bool m_illustLayoutFlag = false;
    bool m_switchSyncPending = false;
    bool m_battleInProgress = false;
    int m_playbackChapterId = 0;
    int m_playbackDungeonId = 0;
    int m_playbackMissionId = 0;
    int m_playbackEntryId = 0;
    bool m_missionResultFlag = false;
    bool m_supportFlag = false;
    bool m_purchaseInProgress = false;
    std::string m_pendingProductText;
};

#undef USER_STATE_FIELD
