#include "Classes/unit/PlayerInfoLeaderSource.h"

#include "Classes/ui/MenuPlayerInfo.h"
#include "Classes/unit/UnitInfoBase.h"
#include "Classes/unit/UnitMstList.h"
#include "Classes/unit/UserPartyDeckList.h"

bool fillPlayerInfoLeader(UnitInfoBase* unit, PlayerInfoLeader& leader)
{
    if (!unit)
        return false;
    leader.unitId = unit->getUnitId();
    const UnitMst* record = UnitMstList::shared()->get(leader.unitId);
    leader.name = record ? record->getName() : std::string();
    leader.rarity = unit->getRarity();
    leader.level = unit->getLevel();
    // Without battle parameters the stored maximum HP is the best total there is.
    leader.hp = unit->getBattleUnit() ? unit->getHp() + unit->getHpBonus() : unit->getMaxHp();
    leader.atk = unit->getTotalAtk();
    leader.intelligence = unit->getInt();
    leader.mp = unit->getTotalMp();
    leader.def = unit->getTotalDef();
    leader.mnd = unit->getMnd();
    // No limit-burst master is kept on this client yet: the screen leaves the three parts out.
    leader.hasLimitBurst = false;
    return true;
}

void installPlayerInfoLeaderSource()
{
    MenuPlayerInfo::setLeaderSource([](PlayerInfoLeader& leader) {
        UserPartyDeckList* decks = UserPartyDeckList::shared();
        if (!decks)
            return false;
        for (unsigned int i = 0; i < decks->count(); ++i)
            if (auto* unit = dynamic_cast<UnitInfoBase*>(decks->objectAtIndex(i)))
                return fillPlayerInfoLeader(unit, leader);
        return false;
    });
}
