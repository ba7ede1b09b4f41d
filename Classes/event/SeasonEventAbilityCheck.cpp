#include "Classes/event/SeasonEventAbilityCheck.h"

#include "Classes/event/SeasonEventAbilityMstList.h"
#include "Classes/event/SeasonEventAbilityTypeMstList.h"
#include "Classes/event/SeasonEventGroupAbilityMstList.h"
#include "Classes/event/SeasonEventGroupMstList.h"
#include "Classes/mission/DungeonMstList.h"
#include "Classes/mission/MissionMstList.h"
#include "Classes/net/UserState.h"
#include "Classes/unit/UnitMstList.h"

namespace {

bool seasonEventGroupTargets(const SeasonEventGroupMst* group, int dungeonId, int missionId)
{
    switch (group->getTargetKind()) {
    case SeasonEventGroupMst::kTargetDungeon: return group->getTargetId() == dungeonId;
    case SeasonEventGroupMst::kTargetMission: return group->getTargetId() == missionId;
    default: return false;
    }
}

bool seasonEventSetHasTypedAbility(const SeasonEventGroupAbilityMst* set)
{
    for (int abilityId : set->getAbilityIds()) {
        const SeasonEventAbilityMst* ability = SeasonEventAbilityMstList::shared()->findById(abilityId);
        if (ability != nullptr && SeasonEventAbilityTypeMstList::shared()->findById(ability->getTypeId()) != nullptr)
            return true;
    }
    return false;
}

} // namespace

bool hasSeasonEventAbility(int unitId, int missionId)
{
    if (missionId == -1) missionId = UserState::shared()->getMissionId();
    const UnitMst* unit = UnitMstList::shared()->get(unitId);
    const MissionMst* mission = MissionMstList::shared()->find(missionId);
    if (unit == nullptr || mission == nullptr) return false;
    const DungeonMst* dungeon = DungeonMstList::shared()->getObject(mission->getDungeonId());
    if (dungeon == nullptr) return false;

    SeasonEventGroupMstList* groups = SeasonEventGroupMstList::shared();
    for (unsigned int g = 0; g < groups->count(); ++g) {
        const SeasonEventGroupMst* group = groups->objectAtIndex(g);
        if (!seasonEventGroupTargets(group, dungeon->getDungeonId(), missionId)) continue;
        MstDataArray<SeasonEventGroupAbilityMst*>* sets =
            SeasonEventGroupAbilityMstList::shared()->findByGroup(group->getGroupId());
        for (unsigned int s = 0; s < sets->count(); ++s) {
            const SeasonEventGroupAbilityMst* set = sets->objectAtIndex(s);
            if (set->appliesTo(*unit) && seasonEventSetHasTypedAbility(set)) return true;
        }
    }
    return false;
}
