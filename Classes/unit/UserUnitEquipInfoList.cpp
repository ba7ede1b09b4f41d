#include "Classes/unit/UserUnitEquipInfoList.h"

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
    UserUnitEquipInfoList*& held = userUnitEquipInfoListHeld();
    if (list != nullptr) list->retain();
    if (held != nullptr) held->release();
    held = list;
    return list;
}

UserUnitEquipInfoList* getUserUnitEquipInfoList()
{
    return userUnitEquipInfoListHeld();
}
