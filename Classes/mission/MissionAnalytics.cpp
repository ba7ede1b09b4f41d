#include "Classes/mission/MissionAnalytics.h"

#include "Classes/data/DefineMst.h"
#include "Classes/data/RewardFunctions.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/net/UserTeamInfo.h"
#include "Classes/net/VemraAnalytics.h"

namespace {

std::string missionAnalyticsText(const std::string& prefix, int id)
{
    return TextManager::shared()->getMstText(prefix + std::to_string(id));
}

}  // namespace

void reportMissionEvent(const std::string& suffix, const MissionMst* mission)
{
    if (mission == nullptr) return;
    if (mission->id == DefineMst::shared()->getInt("TUTORIAL_MISSION_ID")) return;
    const std::string category = mission->getAnalyticsCategory();
    if (category.empty()) return;
    AnalyticsParams params = {
        {"ID", std::to_string(mission->id)},
        {"Dungeon ID", std::to_string(mission->dungeonId)},
        {"Area ID", std::to_string(mission->areaId)},
        {"World ID", std::to_string(mission->worldId)},
        {"Land ID", std::to_string(mission->landId)},
        {"Type", category},
        {"Mission", missionAnalyticsText("MST_MISSION_NAME_", mission->id)},
        {"Dungeon", missionAnalyticsText("MST_DUNGEONS_NAME_", mission->dungeonId)},
        {"Area", missionAnalyticsText("MST_AREA_NAME_", mission->areaId)},
        // The world is named by the dungeon-name texts under the world id.
        {"World", missionAnalyticsText("MST_DUNGEONS_NAME_", mission->worldId)},
        {"Land", missionAnalyticsText("MST_LAND_NAME_", mission->landId)},
    };
    VemraAnalytics::shared()->logEvent("Dungeon " + suffix, params, 0);
}

void trackMissionStart(const MissionMst* mission)
{
    reportMissionEvent("Start", mission);
    if (mission == nullptr || mission->energyCost == 0) return;
    if (UserTeamInfo::shared()->getLevel() < DefineMst::shared()->getInt("DUNGEON_NO_COST_LV")) return;
    const std::string category = mission->getAnalyticsCategory();
    if (category.empty()) return;
    VemraAnalytics::shared()->trackSpend(category, RewardType::kEnergy, 0, mission->energyCost, nullptr);
}
