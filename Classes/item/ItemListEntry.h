#pragma once
// One element of an item list: the item it shows and whether the list leaves it out when it
// rebuilds itself (a filter or a screen hid it).

#include "engine/CCObject.h"

class ItemListEntry : public engine::CCObject {
public:
    // A new visible entry, autoreleased.
    static ItemListEntry* create(int itemId);

    int getItemId() const { return m_itemId; }
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden) { m_hidden = hidden; }

private:
    explicit ItemListEntry(int itemId) : m_itemId(itemId) {}
    int m_itemId;
    bool m_hidden = false;
};
