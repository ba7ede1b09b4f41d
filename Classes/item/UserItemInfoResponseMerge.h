#pragma once
// Merges the compact item list of tag "4rC0aLkA" into the player's items: each item is
// "id:count"; an item with a count of 0 or less is skipped, any other is added as a new record.
// The materia and equipment parts derive from it and only change the record and the list.

#include "Classes/net/responses/BaseMergeInfoResponse.h"

class UserItemInfo;

class UserItemInfoResponseMerge : public BaseMergeInfoResponse {
public:
    UserItemInfoResponseMerge() = default;
    bool mergeItem(const std::string& item) override;
    // A new empty record (reference count 1) and the adding of it to the list.
    virtual UserItemInfo* createRecord();
    virtual void addRecord(UserItemInfo* record);

    static void registerTag();
};
