#pragma once
// The player's equipment record in the least form the merge part needs (id and count).

#include "Classes/item/UserItemInfo.h"

class UserEquipItemInfo : public UserItemInfo {
public:
    UserEquipItemInfo() = default;
};
