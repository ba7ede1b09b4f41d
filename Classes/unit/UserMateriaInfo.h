#pragma once
// The player's materia record in the least form the merge part needs (id and count).

#include "Classes/item/UserItemInfo.h"

class UserMateriaInfo : public UserItemInfo {
public:
    UserMateriaInfo() = default;
};
