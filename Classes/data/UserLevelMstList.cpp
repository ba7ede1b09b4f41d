#include "Classes/data/UserLevelMstList.h"

UserLevelMstList* UserLevelMstList::shared()
{
    static UserLevelMstList* list = new UserLevelMstList();
    return list;
}

int UserLevelMstList::getTotalExp(int level) const
{
    engine::CCInteger* total = objectForKey(level);
    return total != nullptr ? total->getValue() : -1;
}

void UserLevelMstList::setTotalExp(int level, int totalExp)
{
    setObject(engine::CCInteger::create(totalExp), level);
}

void UserLevelMstList::clear()
{
    removeAllObjects();
}
