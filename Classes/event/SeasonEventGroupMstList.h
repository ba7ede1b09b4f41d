#pragma once
// The groups of the season events in the least form the ability checks need: a group's id, its
// season event and its target (kind 1 a dungeon, 2 a mission, anything else none). Filled by
// the game server's answer part or directly by tests. Main thread only.

#include "Classes/data/MstDataArray.h"
#include "engine/CCObject.h"

class SeasonEventGroupMst : public engine::CCObject {
public:
    static constexpr int kTargetDungeon = 1;
    static constexpr int kTargetMission = 2;

    // Autoreleased.
    static SeasonEventGroupMst* create(int groupId, int seasonEventId, int targetKind, int targetId);

    int getGroupId() const { return m_groupId; }
    int getSeasonEventId() const { return m_seasonEventId; }
    int getTargetKind() const { return m_targetKind; }
    int getTargetId() const { return m_targetId; }

private:
    SeasonEventGroupMst() = default;

    int m_groupId = 0;
    int m_seasonEventId = 0;
    int m_targetKind = 0;
    int m_targetId = 0;
};

class SeasonEventGroupMstList : public MstDataArray<SeasonEventGroupMst*> {
public:
    static SeasonEventGroupMstList* shared();

private:
    SeasonEventGroupMstList();
};
