#include "Classes/mission/MissionEndRequest.h"

#include "Classes/mission/MissionMstList.h"
#include "Classes/mission/MissionResultInfo.h"
#include "Classes/mission/TimeMissionMstList.h"
#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/UserState.h"
#include "Classes/net/VemraAnalytics.h"

#include <cstdlib>
#include <map>

namespace {

const char* const kMissionEndStatListKeys[4][6] = {
    {"xF9Sr1a6", "JHMit30L", "Sp7fF6I9", "02aARqrv", "Z7G0yxXe", "EWmQy52k"},
    {"81fnjKLw", "3imo7rf4", "Iyx9Bos7", "VZ8DSco1", "Mh1BA4uv", "XMgu7qE0"},
    {"34pqHBIC", "0w6yHTEz", "E6kmo39Q", "ypU1T0kR", "30u6XYiB", "1Z2TD5ai"},
    {"Z6yB9eYd", "aqH0nm3Y", "3ueDCf8Y", "2LqvowY8", "95JxZzuG", "7rA9WGQe"},
};
const int kMissionEndStatListKinds[6] = {0, 1, 2, 3, 5, 6};

}  // namespace

JsonGroup* buildMissionStatisticsGroup(const MissionResultInfo* info)
{
    JsonGroup* group = new JsonGroup("09HRWXDf");
    JsonNode* node = group->newNode();
    const MissionMst* mission = MissionMstList::shared()->find(info->missionId);
    if (mission && (TimeMissionMstList::shared()->contains(info->missionId) || mission->isType2()))
        node->setInt("GQ0Jowm2", info->timedValue);
    node->setInt("S4U09svH", info->getStat(99, 0, 0, 0));
    node->setInt("ZGSr7T06", info->getStat(99, 0, 19, 0));
    node->setInt("Wdi3MAs2", info->getStat(30, 0, 0, 0));
    node->setInt("Syar71nw", info->getStat(30, 0, 2, 0));
    node->setInt("8CfoLQv5", std::abs(info->getStat(30, 0, 4, 0)));
    node->setInt("wQhu9G7n", info->getStat(30, 0, 19, 0));
    std::string text;
    text.reserve(256);
    for (int category = 0; category < 4; ++category) {
        for (int k = 0; k < 6; ++k) {
            info->writeStatList(text, 20 + category, kMissionEndStatListKinds[k]);
            node->setString(kMissionEndStatListKeys[category][k], text);
        }
    }
    info->writeStatList(text, 60, 5);
    node->setString("R1kg3EBA", text);
    info->writeCategory10List(text);
    node->setString("2U05aV9Z", text);
    node->setInt("7a1Ugx4e", info->getStat(80, 0, 0, 0));
    node->setInt("t4v2o0zM", info->getStat(80, 0, 16, 0));
    // The same key twice: a reader that keeps the last one sees kind 18.
    node->setInt("PB3vLE2r", info->getStat(80, 0, 13, 0));
    node->setInt("PB3vLE2r", info->getStat(80, 0, 18, 0));
    node->setInt("aK4k1PvY", info->getStat(80, 0, 15, 0));
    node->setInt("NCFk6Zv1", info->getStat(80, 0, 14, 0));
    info->writeItems(text);
    node->setString("V59rxm82", text);
    info->writeNamedCounts(text);
    node->setString("A90DrNfp", text);
    info->writeSecondIntList(text);
    node->setString("dvM0tR42", text);
    info->writeIdList(text);
    node->setString("nar74pDu", text);
    info->writeIntList(text);
    node->setString("Dq4V7FtU", text);
    info->writeIdCounts(text);
    node->setString("f6M1cJgk", text);
    info->writeNameList(text);
    node->setString("uU21m4ry", text);
    return group;
}

JsonGroup* buildShortStatisticsGroup(const MissionResultInfo* info)
{
    JsonGroup* group = new JsonGroup("09HRWXDf");
    JsonNode* node = group->newNode();
    std::string text;
    info->writeIdList(text);
    node->setString("nar74pDu", text);
    info->writeIntList(text);
    node->setString("Dq4V7FtU", text);
    return group;
}

void MissionEndRequest::addResultCount(BaseRequest* request)
{
    request->newGroup("L4i4418y")->newNode()->setInt("6q35TL07", MissionResultInfo::shared()->resultCount);
}

void MissionEndRequest::reportTutorialStep(VemraAnalytics* analytics, int missionId)
{
    if (!analytics || !analytics->isStepReportPending()) return;
    const char* name = nullptr;
    int step = -1;
    if (missionId == 1110101) {
        name = "Basic Tutorial";
        step = 10;
    } else if (missionId == 1110103) {
        name = "Skill Tutorial";
        step = 15;
    }
    if (name) analytics->reportTutorialComplete(name, step);
    analytics->setStepReportPending(false);
}

void MissionEndRequest::buildParams()
{
    addGroup(buildMissionStatisticsGroup(MissionResultInfo::shared()));
    addResultCount(this);
    addCommonParams();
    reportTutorialStep(VemraAnalytics::shared(), UserState::shared()->getMissionId());
}
