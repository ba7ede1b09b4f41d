#include "Classes/battle/BattleRewardInfo.h"

BattleRewardInfo* BattleRewardInfo::create(int kind, int first, int second)
{
    auto* info = new BattleRewardInfo();
    info->m_kind = kind;
    info->m_first = first;
    info->m_second = second;
    info->autorelease();
    return info;
}

engine::CCArray* collectRewardItemsOfKindOne(engine::CCArray* rewards)
{
    engine::CCArray* items = engine::CCArray::create();
    if (rewards == nullptr) return items;
    for (engine::CCObject* object : *rewards) {
        auto* reward = dynamic_cast<BattleRewardInfo*>(object);
        if (reward != nullptr && reward->getKind() == 1) items->addObject(reward);
    }
    return items;
}
