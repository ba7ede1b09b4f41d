#pragma once
// The important-item master ("F_IMPORTANT_ITEM_MST"): per id a name and an icon. Important
// items have no rarity. Records are stored by the master reader or directly by tests. Main
// thread only.

#include "Classes/data/IdRecordTable.h"
#include "Classes/data/mst/BaseItem.h"

class ImportantItemMst : public BaseItem {
public:
    // Autoreleased.
    static ImportantItemMst* create(int id, const std::string& name);

    int getItemKind() const override { return RewardType::kImportantItem; }

private:
    ImportantItemMst() = default;
};

// By important-item id.
class ImportantItemMstList : public IdRecordTable<ImportantItemMst, int, RecordIdKey> {
public:
    static ImportantItemMstList* shared();
};
