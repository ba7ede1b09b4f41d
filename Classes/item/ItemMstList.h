#pragma once
// The item master ("F_ITEM_MST") in the least form the shared lookups need: per item id the
// item record with its rarity (the stars of a tradable item). Records are stored by the master
// reader or directly by tests. Main thread only.

#include "Classes/data/IdRecordTable.h"
#include "Classes/data/mst/BaseItem.h"

class ItemMst : public BaseItem {
public:
    // Autoreleased; possession limit 1, sort number 0, icon 0 until set.
    static ItemMst* create(int id, const std::string& name, int rarity);

    int getItemKind() const override { return RewardType::kItem; }
    int getRarity() const { return m_rarity; }
    void setRarity(int rarity) { m_rarity = rarity; }

private:
    ItemMst() = default;
    int m_rarity = 0;
};

// By item id.
class ItemMstList : public IdRecordTable<ItemMst, int, RecordIdKey> {
public:
    static ItemMstList* shared();
};
