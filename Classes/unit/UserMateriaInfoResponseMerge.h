#pragma once
// Merges the compact list of tag "aS39Eshy" into the player's materia records, item by item as
// the item part does.

#include "Classes/item/UserItemInfoResponseMerge.h"

class UserMateriaInfoResponseMerge : public UserItemInfoResponseMerge {
public:
    UserMateriaInfoResponseMerge() = default;
    UserItemInfo* createRecord() override;
    void addRecord(UserItemInfo* record) override;

    static void registerTag();
};
