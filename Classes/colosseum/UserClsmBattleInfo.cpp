#include "Classes/colosseum/UserClsmBattleInfo.h"

#include "Classes/util/CollectionHelpers.h"

UserClsmBattleInfo* UserClsmBattleInfo::create(int id, int roundId)
{
    auto* record = new UserClsmBattleInfo();
    record->m_id = id;
    record->m_roundId = roundId;
    record->autorelease();
    return record;
}

UserClsmBattleInfo* findClsmBattleInfo(engine::CCArray* records, int key)
{
    return findBySecondAccessor<UserClsmBattleInfo>(records, key,
                                                    [](UserClsmBattleInfo* record) { return record->getRoundId(); });
}
