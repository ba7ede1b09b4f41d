#include "Classes/unit/PlayerInfoLeaderSource.h"

#include "Classes/net/UserActualInfo.h"
#include "Classes/ui/MenuPlayerInfo.h"
#include "Classes/unit/UnitInfoBase.h"
#include "Classes/unit/UnitMstList.h"
#include "Classes/unit/UserPartyDeck.h"
#include "Classes/unit/UserPartyDeckList.h"
#include "Classes/unit/UserUnitInfoList.h"
#include "Classes/util/CollectionHelpers.h"

#include <algorithm>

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
        UserPartyDeck* deck = decks ? decks->getPartyDeck(UserActualInfo::shared()->getPartyDeckId()) : nullptr;
        if (!deck)
            return false;
        const auto& members = deck->getMembers();
        const auto leaderMember = std::find_if(members.begin(), members.end(),
                                               [](const UserPartyDeck::Member& m) { return m.kind == 0; });
        if (leaderMember == members.end())
            return false;
        UnitInfoBase* unit = findInDictionaryWhere<UnitInfoBase>(
            UserUnitInfoList::shared(), [&](UnitInfoBase* u) { return u->getTextId() == leaderMember->unitId; });
        return fillPlayerInfoLeader(unit, leader);
    });
}
