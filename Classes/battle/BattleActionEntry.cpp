#include "Classes/battle/BattleActionEntry.h"

BattleActionEntry* BattleActionEntry::create(int actionId, int count)
{
    BattleActionEntry* entry = new BattleActionEntry(actionId, count);
    entry->autorelease();
    return entry;
}
