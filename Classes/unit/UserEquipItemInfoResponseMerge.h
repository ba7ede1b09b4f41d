#pragma once
// Merges the compact list of tag "w83oV9uP" into the player's equipment records, item by item as
// the item part does.

#include "Classes/item/UserItemInfoResponseMerge.h"

class UserEquipItemInfoResponseMerge : public UserItemInfoResponseMerge {
public:
    UserEquipItemInfoResponseMerge() = default;
    UserItemInfo* createRecord() override;
    void addRecord(UserItemInfo* record) override;

    static void registerTag();
};
