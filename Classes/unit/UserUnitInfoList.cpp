#include "Classes/unit/UserUnitInfoList.h"

#include "Classes/data/RewardFunctions.h"

UserUnitInfoList* UserUnitInfoList::shared()
{
    static UserUnitInfoList* list = new UserUnitInfoList();
    return list;
}

void UserUnitInfoList::installRewardCountSource()
{
    setPossessionCountSource(RewardType::kUnit, [](int unitId) { return countUnitsWithId(shared(), unitId); });
}

int countUnitsWithId(engine::CCDictionary* list, int unitId)
{
    if (list == nullptr) return 0;
    int count = 0;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(list, element)
    {
        auto* unit = dynamic_cast<UnitInfoBase*>(element->getObject());
        if (unit != nullptr && unit->getUnitId() == unitId) ++count;
    }
    return count;
}
