#pragma once
// The player's list of one kind of possession record, one shared list per record class.

#include "Classes/data/GenericArray.h"

template <class T>
class UserItemInfoListCommon : public GenericArray<T*> {
public:
    static UserItemInfoListCommon* shared()
    {
        static UserItemInfoListCommon* list = new UserItemInfoListCommon();
        return list;
    }
};

class UserItemInfo;
class UserEquipItemInfo;
class UserMateriaInfo;

// The player's item stacks, equipment and materia.
using UserItemInfoList = UserItemInfoListCommon<UserItemInfo>;
using UserEquipItemInfoList = UserItemInfoListCommon<UserEquipItemInfo>;
using UserMateriaInfoList = UserItemInfoListCommon<UserMateriaInfo>;
