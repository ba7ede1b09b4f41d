#include "Classes/mission/MissionMstList.h"

#include "Classes/data/DefineMst.h"
#include "Classes/data/JsonMapInt.h"
#include "Classes/data/MstFileTable.h"
#include "Classes/data/mst/ReductionExtMstList.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/event/EventSetMstList.h"
#include "Classes/mission/DungeonBonusMstList.h"
#include "Classes/net/UserSwitchInfo.h"
#include "Classes/net/UserTeamInfo.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/text/ConvertHelpers.h"
#include "Classes/util/text/JsonMapString.h"

#include <algorithm>
#include <iterator>
#include <vector>

MissionMst* MissionMst::create()
{
    auto* record = new MissionMst();
    record->autorelease();
    return record;
}

std::string MissionMst::getName() const
{
    return TextManager::shared()->getSubText("MST_MISSION_NAME_" + std::to_string(m_id));
}

int MissionMst::narrowSigned(int value) { return std::clamp(value, -128, 127); }

int MissionMst::narrowUnsigned(int value) { return std::clamp(value, 0, 255); }

bool MissionMst::getReturnPoint(int values[4]) const
{
    const std::vector<int> parts = splitToInts(m_returnTarget, ":");
    if (parts.size() < 4 || m_returnTarget.empty()) {
#ifndef NDEBUG
        LogSink::write("P_RETURN_TARGET_INFO<br>dataSize " + std::to_string(m_returnTarget.empty() ? 0 : parts.size()) +
                       " < 4<br>" + m_returnTarget);
#endif
        return false;
    }
    std::copy_n(parts.begin(), 4, values);
    return true;
}

bool MissionMst::isEnergyReduced(const EventSetMst* reductionCampaign) const
{
    if (reductionCampaign == nullptr || !reductionCampaign->isRunning()) return false;
    return ReductionExtMstList::shared()->isReductionApplied(reductionCampaign->getParamText(), m_worldId, m_landId, m_areaId,
                                                    m_dungeonId, m_id);
}

int MissionMst::getEnergyCost(const DungeonBonusMst* dungeonBonus, const EventSetMst* reductionCampaign) const
{
    const int cost = m_energyCost;
    if (m_costRule == 1) return cost;
    if (UserTeamInfo::shared()->getLevel() < DefineMst::shared()->getInt("DUNGEON_NO_COST_LV")) return 0;
    const bool halfBonus = dungeonBonus != nullptr && dungeonBonus->getKind() == DungeonBonusMst::kKindHalfEnergy &&
                           dungeonBonus->isActive();
    if (halfBonus || isEnergyReduced(reductionCampaign)) return cost / 2 + cost % 2;
    return cost;
}

int MissionMst::getCurrentEnergyCost() const
{
    return getEnergyCost(DungeonBonusMstList::shared()->getBonus(m_dungeonId),
                         EventSetMstList::shared()->findActive("ACTION_P_REDUCTION"));
}

bool MissionMst::isSupportSelectable() const
{
    if (m_supportSelection == 0) return false;
    if (m_supportSelection == 1) return true;
    return UserSwitchInfo::shared()->isSwitchOn(m_supportSelection);
}

std::string MissionMst::getAnalyticsCategory() const
{
    if (m_worldId == 2) {
        static const int kDailyDungeons[] = {21110, 21102, 21103, 21104, 21105};
        for (int daily : kDailyDungeons)
            if (m_dungeonId == daily) return "Vortex Daily";
        return "Vortex Event";
    }
    return m_battleType == 1 ? "Mission" : "Exploration";
}

MissionMstList::MissionMstList() : SeekableMstGroupedList("qo3PECw6", "U9iHsau3") {}

MissionMstList* MissionMstList::shared()
{
    static MissionMstList* list = new MissionMstList();
    return list;
}

void MissionMstList::setupObject(MissionMst* mission, const picojson::object& row)
{
    auto number = [&row](const char* key) { return getJsonMapInt(nullptr, key, row); };
    auto text = [&row](const char* key) { return getJsonMapString(nullptr, key, row); };
    bool clipped = false;
    auto narrow = [&clipped](int value, int (*limit)(int)) {
        const int held = limit(value);
        clipped = clipped || held != value;
        return held;
    };
    auto s8 = [&](const char* key) { return narrow(number(key), &MissionMst::narrowSigned); };
    auto u8 = [&](const char* key) { return narrow(number(key), &MissionMst::narrowUnsigned); };

    mission->setId(number("qo3PECw6"));
    mission->setWorldId(number("9Pb24aSy"));
    mission->setLandId(number("Esxe71j3"));
    mission->setAreaId(number("uv60hgDW"));
    mission->setDungeonId(number("U9iHsau3"));
    mission->setOrder(number("Z0EN6jSh"));
    mission->setOpenSwitches(text("juA0Z4m7"));
    mission->setClearSwitches(text("dIPkNn61"));
    mission->setCloseSwitches(text("1C7GDEv4"));
    mission->setResourceIds(text("q4f9IdMs"));
    mission->setCostRule(s8("CQN15Hgr"));
    mission->setEnergyCost(u8("B6kyCQ9M"));
    mission->setMapSoundResourceId(number("bs60p4LC"));
    mission->setBattleSoundResourceId(number("6w4xiIsS"));
    mission->setBattleBgId(number("DYTx1Is3"));
    mission->setBattleType(s8("Y4VoF8yu"));
    // Split once: support selection, continue, give up, restriction flag, an unread value and
    // the exit kind; a missing position reads 0.
    const std::string settingsText = text("fV4Jn13q");
    std::vector<int> settings = settingsText.empty() ? std::vector<int>() : splitToInts(settingsText, ":");
    settings.resize(std::max<std::size_t>(settings.size(), 6), 0);
    mission->setSupportSelection(settings[0]);
    mission->setContinueAllowed(narrow(settings[1], &MissionMst::narrowSigned));
    mission->setGiveUpAllowed(narrow(settings[2], &MissionMst::narrowSigned));
    mission->setRestrictionFlag(narrow(settings[3], &MissionMst::narrowSigned));
    mission->setExitKind(narrow(settings[5], &MissionMst::narrowSigned));
    mission->setRuleId(text("Kn03YQLk"));
    mission->setWaveCount(u8("8xi6Xvyk"));
    mission->setMissionType(s8("gQR24kST"));
    mission->setNewFlag(s8("0VkYZx1a"));
    mission->setBattleRestrictions(text("0VCy3xHN"));
    mission->setSpecialCondition(s8("69fVGgcI"));
    mission->setRaidParams(text("MxLFKZ13"));
    mission->setReturnTarget(text("L4TfoBF9"));
    mission->setAdventValue(s8("1e6GAFXC"));
    if (clipped)
        LogSink::write("mission " + std::to_string(mission->getId()) + ": a narrow field out of range is held at its limit");
}

MissionMst* MissionMstList::getMissionMstAt(int index)
{
    if (index < 0) return nullptr;
    // Held records without a row count too, so the walk sees what getMissionMst sees.
    std::vector<int> ids;
    ids.reserve(this->index.size() + cache.size());
    for (const auto& entry : this->index) ids.push_back(entry.first);
    for (const auto& entry : cache)
        if (this->index.find(entry.first) == this->index.end()) ids.push_back(entry.first);
    if (static_cast<std::size_t>(index) >= ids.size()) return nullptr;
    std::nth_element(ids.begin(), ids.begin() + index, ids.end());
    return getMissionMst(ids[static_cast<std::size_t>(index)]);
}

GenericArray<MissionMst*>* MissionMstList::getMissionsOfDungeon(int dungeonId)
{
    return getObjects(getGroupIds(dungeonId));
}

bool MissionMstList::isAllianceMission(int missionId)
{
    const MissionMst* mission = getMissionMst(missionId);
    return mission != nullptr && mission->isAllianceMission();
}

bool MissionMstList::hasKey(const int& missionId)
{
    return SeekableMstGroupedList::hasKey(missionId) || cachedObject(missionId) != nullptr;
}

void MissionMstList::setRecord(int missionId, MissionMst* record)
{
    if (record == nullptr) return;
    record->setId(missionId);
    addToCache(missionId, record);
}

void MissionMstList::registerTable()
{
    MstFileTable::registerTable("F_MISSION_MST", [] { return static_cast<MstDataLoader*>(MissionMstList::shared()); });
}

MissionInfo* MissionInfo::shared()
{
    static MissionInfo* info = new MissionInfo();
    return info;
}
