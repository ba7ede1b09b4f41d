#include "Classes/unit/UserUnitEquipInfoList.h"

#include "Classes/util/RetainedSlot.h"

namespace {

UserUnitEquipInfoList*& userUnitEquipInfoListHeld()
{
    static UserUnitEquipInfoList* held = nullptr;
    return held;
}

}  // namespace

UserUnitEquipInfoList* UserUnitEquipInfoList::create()
{
    auto* list = new UserUnitEquipInfoList();
    list->autorelease();
    return list;
}

UserUnitEquipInfoList* setUserUnitEquipInfoList(UserUnitEquipInfoList* list)
{
    replaceRetained(userUnitEquipInfoListHeld(), list);
    return list;
}

UserUnitEquipInfoList* getUserUnitEquipInfoList()
{
    return userUnitEquipInfoListHeld();
}
