#pragma once
// Every mission of the game, one row of "F_MISSION_MST" each. The file is large, so the table
// keeps an index from mission id to the row's place in the file, reads a row the first time a
// screen asks for its mission and keeps the record; beside the index it keeps each dungeon's
// mission ids in file order, saved after the index in the table's index cache. Main thread
// only.
//
// A record's pointer stays owned by the table's cache until the next master reload: a screen
// that keeps one across a reload retains it. A null record means no mission everywhere.

#include "Classes/data/GenericArray.h"
#include "Classes/data/SeekableMstGroupedList.h"
#include "engine/CCObject.h"

#include <cstdint>
#include <string>

class DungeonBonusMst;
class EventSetMst;

class MissionMst : public engine::CCObject {
public:
    MissionMst() = default;
    // Autoreleased, every field 0 or empty.
    static MissionMst* create();

    virtual int getKey() const { return m_id; }
    virtual int getId() const { return m_id; }
    virtual void setId(int id) { m_id = id; }
    // The localised sub-text "MST_MISSION_NAME_" + id; the row's own name is dropped.
    virtual std::string getName() const;
    virtual void setName(const std::string& name) { (void)name; }
    // Place inside the dungeon; the largest is the dungeon's last mission.
    virtual int getOrder() const { return m_order; }
    virtual void setOrder(int order) { m_order = order; }
    virtual int getWorldId() const { return m_worldId; }
    virtual void setWorldId(int id) { m_worldId = id; }
    virtual int getLandId() const { return m_landId; }
    virtual void setLandId(int id) { m_landId = id; }
    virtual int getAreaId() const { return m_areaId; }
    virtual void setAreaId(int id) { m_areaId = id; }
    virtual int getDungeonId() const { return m_dungeonId; }
    virtual void setDungeonId(int id) { m_dungeonId = id; }
    // 1 a sequence of wave battles, 2 (and any other value) a field-map mission.
    virtual int getBattleType() const { return m_battleType; }
    virtual void setBattleType(int type) { m_battleType = narrowSigned(type); }
    // 0 ordinary, 1 summon, 2 win animation, 3 raid operation, 4 alliance, 5 scenario.
    virtual int getMissionType() const { return m_missionType; }
    virtual void setMissionType(int type) { m_missionType = narrowSigned(type); }
    // Switch id lists, separated by ",": open when all are on, cleared when all are on, an open
    // mission hidden again when all are on.
    virtual std::string getOpenSwitches() const { return m_openSwitches; }
    virtual void setOpenSwitches(const std::string& list) { m_openSwitches = list; }
    virtual std::string getClearSwitches() const { return m_clearSwitches; }
    virtual void setClearSwitches(const std::string& list) { m_clearSwitches = list; }
    virtual std::string getCloseSwitches() const { return m_closeSwitches; }
    virtual void setCloseSwitches(const std::string& list) { m_closeSwitches = list; }
    // Map-resource ids the mission needs, separated by ",".
    virtual std::string getResourceIds() const { return m_resourceIds; }
    virtual void setResourceIds(const std::string& ids) { m_resourceIds = ids; }
    // 1: always the full energy cost (no free play, no reduction).
    virtual int getCostRule() const { return m_costRule; }
    virtual void setCostRule(int rule) { m_costRule = narrowSigned(rule); }
    virtual int getEnergyCost() const { return m_energyCost; }
    virtual void setEnergyCost(int cost) { m_energyCost = narrowUnsigned(cost); }
    virtual int getBattleBgId() const { return m_battleBgId; }
    virtual void setBattleBgId(int id) { m_battleBgId = id; }
    virtual int getMapSoundResourceId() const { return m_mapSoundResourceId; }
    virtual void setMapSoundResourceId(int id) { m_mapSoundResourceId = id; }
    virtual int getBattleSoundResourceId() const { return m_battleSoundResourceId; }
    virtual void setBattleSoundResourceId(int id) { m_battleSoundResourceId = id; }
    virtual int getContinueAllowed() const { return m_continueAllowed; }
    virtual void setContinueAllowed(int allowed) { m_continueAllowed = narrowSigned(allowed); }
    virtual int getGiveUpAllowed() const { return m_giveUpAllowed; }
    virtual void setGiveUpAllowed(int allowed) { m_giveUpAllowed = narrowSigned(allowed); }
    virtual int getRestrictionFlag() const { return m_restrictionFlag; }
    virtual void setRestrictionFlag(int flag) { m_restrictionFlag = narrowSigned(flag); }
    // The entry rule's id in decimal; empty for none.
    virtual std::string getRuleId() const { return m_ruleId; }
    virtual void setRuleId(const std::string& id) { m_ruleId = id; }
    // 0 no support unit, 1 a support unit, otherwise a switch id that allows one while on.
    virtual int getSupportSelection() const { return m_supportSelection; }
    virtual void setSupportSelection(int value) { m_supportSelection = value; }
    // Where a given-up mission leads: 1 dungeon, 2 area, 3 land, 4 and 5 world, 6 the town of
    // the return target, others the world.
    virtual int getExitKind() const { return m_exitKind; }
    virtual void setExitKind(int kind) { m_exitKind = narrowSigned(kind); }
    // Waves shown on the mission plates; 0 shows "-".
    virtual int getWaveCount() const { return m_waveCount; }
    virtual void setWaveCount(int count) { m_waveCount = narrowUnsigned(count); }
    virtual int getNewFlag() const { return m_newFlag; }
    virtual void setNewFlag(int flag) { m_newFlag = narrowSigned(flag); }
    // Restriction codes 1..7, separated by ":".
    virtual std::string getBattleRestrictions() const { return m_battleRestrictions; }
    virtual void setBattleRestrictions(const std::string& codes) { m_battleRestrictions = codes; }
    virtual int getSpecialCondition() const { return m_specialCondition; }
    virtual void setSpecialCondition(int flag) { m_specialCondition = narrowSigned(flag); }
    // Raid-event parameters, separated by ",".
    virtual std::string getRaidParams() const { return m_raidParams; }
    virtual void setRaidParams(const std::string& params) { m_raidParams = params; }
    // "map or town id:entry:x:y"; applies only with at least four values.
    virtual const std::string& getReturnTarget() const { return m_returnTarget; }
    virtual void setReturnTarget(const std::string& target) { m_returnTarget = target; }
    virtual int getAdventValue() const { return m_adventValue; }
    virtual void setAdventValue(int value) { m_adventValue = narrowSigned(value); }

    bool isType2() const { return m_missionType == 2; }
    bool isAllianceMission() const { return m_missionType == 4; }
    // The return target's four values (map or town, entry, x, y); false, and in debug builds
    // one log line, when the text holds fewer than four.
    bool getReturnPoint(int values[4]) const;

    // The energy the mission costs now: the full cost under cost rule 1; nothing while the team
    // level is below "DUNGEON_NO_COST_LV"; half rounded up while `reductionCampaign` covers the
    // mission or `dungeonBonus` is a running half-energy bonus (both ends of its period
    // included); else the full cost. Either may be null.
    int getEnergyCost(const DungeonBonusMst* dungeonBonus, const EventSetMst* reductionCampaign) const;
    // Whether the campaign runs (start included, end excluded) and its rules reduce this
    // mission; false for a null campaign.
    bool isEnergyReduced(const EventSetMst* reductionCampaign) const;
    // getEnergyCost with the dungeon's bonus and the running "ACTION_P_REDUCTION" campaign.
    int getCurrentEnergyCost() const;
    // 0 false, 1 true, otherwise whether the named switch is on.
    bool isSupportSelectable() const;
    // The category the analytics events name the mission by: "Vortex Daily" or "Vortex
    // Event" in world 2, else "Mission" for a wave mission and "Exploration" otherwise.
    std::string getAnalyticsCategory() const;

    // The width limits of the narrow fields: a value outside is held at the nearer limit.
    static int narrowSigned(int value);
    static int narrowUnsigned(int value);

private:
    int m_id = 0;
    int m_order = 0;
    int m_worldId = 0;
    int m_landId = 0;
    int m_areaId = 0;
    int m_dungeonId = 0;
    std::int8_t m_battleType = 0;
    std::int8_t m_missionType = 0;
    std::string m_openSwitches;
    std::string m_clearSwitches;
    std::string m_closeSwitches;
    std::string m_resourceIds;
    std::int8_t m_costRule = 0;
    std::uint8_t m_energyCost = 0;
    int m_battleBgId = 0;
    int m_mapSoundResourceId = 0;
    int m_battleSoundResourceId = 0;
    std::int8_t m_continueAllowed = 0;
    std::int8_t m_giveUpAllowed = 0;
    std::int8_t m_restrictionFlag = 0;
    std::string m_ruleId;
    int m_supportSelection = 0;
    std::int8_t m_exitKind = 0;
    std::uint8_t m_waveCount = 0;
    std::int8_t m_newFlag = 0;
    std::string m_battleRestrictions;
    std::int8_t m_specialCondition = 0;
    std::string m_raidParams;
    std::string m_returnTarget;
    std::int8_t m_adventValue = 0;
};

class MissionMstList : public SeekableMstGroupedList<MissionMst, int, SeekableMstCacheList<int, MissionMst>> {
public:
    static MissionMstList* shared();

    const char* getMstKey() override { return "F_MISSION_MST"; }
    const char* getFileName() override { return "24Eka6wL"; }
    const char* getDecodeKey() override { return "F_MISSION_MST"; }
    // Every field from its key; "fV4Jn13q" is split once into support selection, continue,
    // give up, restriction flag, an unread value and exit kind (missing positions read 0).
    // Narrow fields that do not fit are held at their limit, with one log line for the row.
    void setupObject(MissionMst* mission, const picojson::object& row) override;

    // The record, read on first use and kept; null for an id without a row.
    MissionMst* getMissionMst(int missionId) { return getObject(missionId); }
    // The index-th mission in ascending id, or null past the end.
    MissionMst* getMissionMstAt(int index);
    // The dungeon's records in file order, the file opened at most once; ids without a line
    // are skipped; empty, never null.
    GenericArray<MissionMst*>* getMissionsOfDungeon(int dungeonId);
    bool isAllianceMission(int missionId);
    // Held or indexed (a record held without a file counts).
    bool hasKey(const int& missionId) override;

    // The older names: `find` is getMissionMst; `setRecord` holds a record without a file under
    // the id (tests and answers that bring a mission with them).
    const MissionMst* find(int missionId) { return getMissionMst(missionId); }
    void setRecord(int missionId, MissionMst* record);
    // Empties the index, the records and the dungeon lists.
    void clear() { resetIndex(); }

    // Puts the table in the master-data manager's row of its file (start-up).
    static void registerTable();

private:
    MissionMstList();
};

// The running mission's test settings, shared by the start, battle and result screens.
class MissionInfo {
public:
    static MissionInfo* shared();
    const std::string& getText() const { return m_text; }
    void setText(const std::string& text) { m_text = text; }
    int getMode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }
    float getMultiplier() const { return m_multiplier; }
    void setMultiplier(float multiplier) { m_multiplier = multiplier; }
    const std::string& getTestText() const { return m_testText; }
    void setTestText(const std::string& text) { m_testText = text; }
    void clearMode() { m_mode = 0; }

private:
    MissionInfo() = default;
    std::string m_text;
    int m_mode = 0;
    float m_multiplier = 0.0f;
    std::string m_testText;
};
