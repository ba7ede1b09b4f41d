#pragma once
// An item list's elements and the rows it shows: `rebuild` takes every element in order except
// those whose hidden flag is set. Main thread only.

#include "Classes/data/GenericArray.h"
#include "Classes/item/ItemListEntry.h"

class ItemList : public engine::CCObject {
public:
    // An empty list, autoreleased.
    static ItemList* create();
    ~ItemList() override;

    // Appends the element (retained); null is ignored. Shown from the next rebuild.
    void addEntry(ItemListEntry* entry);
    GenericArray<ItemListEntry*>* getEntries() const { return m_entries; }
    // Rebuilds the shown rows from the elements, leaving hidden ones out.
    void rebuild();
    GenericArray<ItemListEntry*>* getShownEntries() const { return m_shown; }

private:
    ItemList();
    GenericArray<ItemListEntry*>* m_entries;  // retained
    GenericArray<ItemListEntry*>* m_shown;    // retained
};
