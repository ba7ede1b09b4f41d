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
    if (mission->getId() == DefineMst::shared()->getInt("TUTORIAL_MISSION_ID")) return;
    const std::string category = mission->getAnalyticsCategory();
    if (category.empty()) return;
    AnalyticsParams params = {
        {"ID", std::to_string(mission->getId())},
        {"Dungeon ID", std::to_string(mission->getDungeonId())},
        {"Area ID", std::to_string(mission->getAreaId())},
        {"World ID", std::to_string(mission->getWorldId())},
        {"Land ID", std::to_string(mission->getLandId())},
        {"Type", category},
        {"Mission", missionAnalyticsText("MST_MISSION_NAME_", mission->getId())},
        {"Dungeon", missionAnalyticsText("MST_DUNGEONS_NAME_", mission->getDungeonId())},
        {"Area", missionAnalyticsText("MST_AREA_NAME_", mission->getAreaId())},
        // The world is named by the dungeon-name texts under the world id.
        {"World", missionAnalyticsText("MST_DUNGEONS_NAME_", mission->getWorldId())},
        {"Land", missionAnalyticsText("MST_LAND_NAME_", mission->getLandId())},
    };
    VemraAnalytics::shared()->logEvent("Dungeon " + suffix, params, 0);
}

void trackMissionStart(const MissionMst* mission)
{
    reportMissionEvent("Start", mission);
    if (mission == nullptr || mission->getEnergyCost() == 0) return;
    if (UserTeamInfo::shared()->getLevel() < DefineMst::shared()->getInt("DUNGEON_NO_COST_LV")) return;
    const std::string category = mission->getAnalyticsCategory();
    if (category.empty()) return;
    VemraAnalytics::shared()->trackSpend(category, RewardType::kEnergy, 0, mission->getEnergyCost(), nullptr);
}
