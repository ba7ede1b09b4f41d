#pragma once
// The quest table in table order, in the least form the map, quest and switch requests need.
// The quest screens fill and read the rest.

#include <string>
#include <vector>

struct QuestMst {
    int questId = 0;              // "Z34jU7ue"
    std::string startSwitchList;  // "juA0Z4m7"
    std::string switchList;       // "dIPkNn61"
    int startedByMission = 0;     // "Qvb5N1WT": 1 for quests a mission starts
    int startMissionId = 0;       // "Lxj5u3WB"
    int startKind = 0;            // "Z0EN6jSh": 0 for quests a mission may start
};

class QuestMstList {
public:
    static QuestMstList* shared();
    // In table order.
    const std::vector<QuestMst>& getQuests() const { return quests; }
    const QuestMst* find(int questId) const;
    void add(const QuestMst& quest) { quests.push_back(quest); }
    void clear() { quests.clear(); }

private:
    QuestMstList() = default;
    std::vector<QuestMst> quests;
};
