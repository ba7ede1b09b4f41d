#include "Classes/mission/MissionStartRequest.h"

#include "Classes/mission/QuestMstList.h"
#include "Classes/mission/QuestSubMstList.h"
#include "Classes/mission/UserQuestInfoList.h"
#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"
#include "Classes/net/UserSwitchInfo.h"

#include <cstdio>

void MissionStartRequest::buildParams()
{
    addStartedQuests();
    addCommonParams();
}

void MissionStartRequest::addStartedQuests()
{
    JsonGroup* group = nullptr;
    for (const QuestMst& quest : QuestMstList::shared()->getQuests()) {
        if (quest.startKind != 0 || quest.startedByMission != 1 || quest.startMissionId != missionId) continue;
        if (UserQuestInfoList::shared()->hasQuest(quest.questId) ||
            !UserSwitchInfo::shared()->areSwitchesOn(quest.startSwitchList))
            continue;
        const std::vector<const QuestSubMst*> subQuests = QuestSubMstList::shared()->getSubQuests(quest.questId);
        if (subQuests.empty()) continue;
        if (!group) group = newGroup("1sGiqV9T");
        char text[32];
        std::snprintf(text, sizeof text, "%d:%d", quest.questId, subQuests.front()->subQuestId);
        group->newNode()->setTextWord("i9han5Sz", text);
    }
}
