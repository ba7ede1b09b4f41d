#include "Classes/mission/MapUpdateRequest.h"

#include "Classes/data/SortedIntArray.h"
#include "Classes/data/mst/SwitchMstList.h"
#include "Classes/data/mst/SwitchTypeMstList.h"
#include "Classes/mission/QuestMstList.h"
#include "Classes/mission/QuestSubMstList.h"
#include "Classes/mission/UserQuestSubInfoList.h"
#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"
#include "Classes/net/UserSwitchInfo.h"

#include <cstdlib>

void MapUpdateRequest::setQuest(int quest, int subQuest)
{
    questId = quest;
    subQuestId = subQuest;
}

void MapUpdateRequest::buildParams()
{
    addCommonParams();
    buildOwnParams();
    addQuestGroup();
}

void MapUpdateRequest::addSwitch(std::string& list, int id)
{
    const SwitchMst* record = SwitchMstList::shared()->getSwitch(id);
    if (!record || !SwitchTypeMstList::shared()->isListedGroup(record->groupKey)) return;
    if (!list.empty()) list += ',';
    list += std::to_string(id);
    UserSwitchInfo::getPendingSwitches()->remove(id);
}

void MapUpdateRequest::addSwitchList(std::string& list, const std::string& text)
{
    if (text.empty() || text == "0") return;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!piece.empty()) addSwitch(list, std::atoi(piece.c_str()));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

std::string MapUpdateRequest::buildSwitchList()
{
    std::string list;
    const QuestMst* quest = QuestMstList::shared()->find(questId);
    const QuestSubMst* subQuest = QuestSubMstList::shared()->find(questId, subQuestId);
    if (questSubInfo) {
        if (!questCleared || !subQuest) return list;
        if (subQuest->targetKind == 3)
            for (int switchId : questSubInfo->getTargets()) addSwitch(list, switchId);
        addSwitchList(list, subQuest->switchList);
        if (quest && !QuestSubMstList::shared()->findNext(questId, subQuestId)) addSwitchList(list, quest->switchList);
        return list;
    }
    if (quest && subQuest) {
        UserSwitchInfo* switches = UserSwitchInfo::shared();
        if (switches->areSwitchesOn(quest->startSwitchList) && switches->areSwitchesOn(subQuest->startSwitchList)) {
            addSwitchList(list, quest->startSwitchList);
            addSwitchList(list, subQuest->startSwitchList);
        }
    }
    return list;
}

void MapUpdateRequest::addQuestGroup()
{
    if (questId == 0 && subQuestId == 0) return;
    questSubInfo = UserQuestSubInfoList::shared()->find(questId, subQuestId);
    if (questSubInfo) questCleared = questSubInfo->isCompleted(1, getUpdateKind() == 1);

    JsonNode* node = newGroup("1sGiqV9T")->newNode();
    std::string text;
    text.reserve(128);
    if (!questSubInfo) {
        text = std::to_string(questId) + ":" + std::to_string(subQuestId);
    } else if (questCleared) {
        if (const QuestSubMst* next = QuestSubMstList::shared()->findNext(questId, subQuestId))
            text = std::to_string(questId) + ":" + std::to_string(next->subQuestId);
    }
    node->setString("i9han5Sz", text);
    text.clear();
    if (questCleared) text = questSubInfo->getProgressText();
    node->setString("9YPZuB2i", text);
    node->setString("dIPkNn61", buildSwitchList());
}
